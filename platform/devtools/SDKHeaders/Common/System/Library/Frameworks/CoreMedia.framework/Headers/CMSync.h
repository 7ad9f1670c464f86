/* CMSync.h: clocks and the timebases that follow them, which set the pace of sample buffer renderers. */
#ifndef CMSYNC_H
#define CMSYNC_H

#include <CoreMedia/CMBase.h>
#include <CoreMedia/CMTime.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CM_BRIDGED_TYPE(id) OpaqueCMClock *CMClockRef;
/* A timebase follows a source clock or timebase. Its time equals the anchor time plus rate times
   the source time elapsed since the anchor. */
typedef struct CM_BRIDGED_TYPE(id) OpaqueCMTimebase *CMTimebaseRef;
/* Either kind of object may be held here. Tell them apart with CFGetTypeID compared against
   CMClockGetTypeID or CMTimebaseGetTypeID. */
typedef CFTypeRef CMClockOrTimebaseRef;

CM_EXPORT CFTypeID CMClockGetTypeID(void) API_AVAILABLE(macos(10.8), ios(6.0));
CM_EXPORT CMClockRef CMClockGetHostTimeClock(void) API_AVAILABLE(macos(10.8), ios(6.0));
CM_EXPORT CMTime CMClockGetTime(CMClockRef clock) API_AVAILABLE(macos(10.8), ios(6.0));
/* This converts a raw host-time count into a CMTime on the host clock's timeline. */
CM_EXPORT CMTime CMClockMakeHostTimeFromSystemUnits(uint64_t hostTime) API_AVAILABLE(macos(10.8), ios(6.0));

CM_EXPORT CFTypeID CMTimebaseGetTypeID(void) API_AVAILABLE(macos(10.8), ios(6.0));
CM_EXPORT OSStatus CMTimebaseCreateWithSourceClock(CFAllocatorRef CM_NULLABLE allocator, CMClockRef sourceClock,
                                                   CM_RETURNS_RETAINED_PARAMETER CMTimebaseRef CM_NULLABLE
                                                       *CM_NONNULL timebaseOut) API_AVAILABLE(macos(12.0), ios(15.0));
/* This older name creates the same kind of timebase as CMTimebaseCreateWithSourceClock. */
CM_EXPORT OSStatus CMTimebaseCreateWithMasterClock(CFAllocatorRef CM_NULLABLE allocator, CMClockRef masterClock,
                                                   CM_RETURNS_RETAINED_PARAMETER CMTimebaseRef CM_NULLABLE
                                                       *CM_NONNULL timebaseOut)
    API_DEPRECATED_WITH_REPLACEMENT("CMTimebaseCreateWithSourceClock", macos(10.8, 12.0), ios(6.0, 15.0));
CM_EXPORT CMTime CMTimebaseGetTime(CMTimebaseRef timebase) API_AVAILABLE(macos(10.8), ios(6.0));
/* Setting the time keeps the current rate. A rate of 0 pauses the timebase. */
CM_EXPORT OSStatus CMTimebaseSetTime(CMTimebaseRef timebase, CMTime time) API_AVAILABLE(macos(10.8), ios(6.0));
CM_EXPORT Float64 CMTimebaseGetRate(CMTimebaseRef timebase) API_AVAILABLE(macos(10.8), ios(6.0));
CM_EXPORT OSStatus CMTimebaseSetRate(CMTimebaseRef timebase, Float64 rate) API_AVAILABLE(macos(10.8), ios(6.0));
/* This sets the rate and anchor in one step. For example, with rate 2 and timebaseTime 10 s at
   source time 100 s, the timebase reads 16 s when the source reaches 103 s. */
CM_EXPORT OSStatus CMTimebaseSetRateAndAnchorTime(CMTimebaseRef timebase, Float64 rate, CMTime timebaseTime,
                                                  CMTime immediateSourceTime) API_AVAILABLE(macos(10.8), ios(6.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CMSYNC_H */
