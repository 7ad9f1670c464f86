/*
 * DriverServices.h: the Carbon time services of the Driver Services Library: the time since startup in the
 * processor's time base (AbsoluteTime), and conversions and arithmetic between it, nanoseconds and durations.
 * Deprecated: mach_absolute_time and mach_timebase_info replace them.
 */
#ifndef __DRIVERSERVICES__
#define __DRIVERSERVICES__

#include <MacTypes.h>
#include <Availability.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Marks each function as introduced in 10.0 and deprecated in 10.8, so the compiler warns on use
   when targeting those later releases. */
#define DRIVERSERVICES_DEPRECATED __attribute__((availability(macos, introduced = 10.0, deprecated = 10.8)))

/* AbsoluteTime counts ticks of the processor's time base, not nanoseconds, so values are converted
   with AbsoluteToNanoseconds before being compared with real intervals. */
extern AbsoluteTime UpTime(void) DRIVERSERVICES_DEPRECATED;
/* Writes a 64-bit count split across the high and low halves of an UnsignedWide. */
extern void Microseconds(UnsignedWide *microTickCount) DRIVERSERVICES_DEPRECATED;
extern Nanoseconds AbsoluteToNanoseconds(AbsoluteTime absoluteTime) DRIVERSERVICES_DEPRECATED;
extern Duration AbsoluteToDuration(AbsoluteTime absoluteTime) DRIVERSERVICES_DEPRECATED;
extern AbsoluteTime NanosecondsToAbsolute(Nanoseconds nanoseconds) DRIVERSERVICES_DEPRECATED;
extern AbsoluteTime DurationToAbsolute(Duration duration) DRIVERSERVICES_DEPRECATED;
extern AbsoluteTime AddAbsoluteToAbsolute(AbsoluteTime absoluteTime1, AbsoluteTime absoluteTime2)
    DRIVERSERVICES_DEPRECATED;
/* Returns left minus right, so the later time goes first to get a positive difference. */
extern AbsoluteTime SubAbsoluteFromAbsolute(AbsoluteTime leftAbsoluteTime, AbsoluteTime rightAbsoluteTime)
    DRIVERSERVICES_DEPRECATED;
extern AbsoluteTime AddNanosecondsToAbsolute(Nanoseconds nanoseconds, AbsoluteTime absoluteTime)
    DRIVERSERVICES_DEPRECATED;
extern AbsoluteTime AddDurationToAbsolute(Duration duration, AbsoluteTime absoluteTime) DRIVERSERVICES_DEPRECATED;
/* Unlike SubAbsoluteFromAbsolute, the amount comes first and the time second: the result is
   absoluteTime less nanoseconds. */
extern AbsoluteTime SubNanosecondsFromAbsolute(Nanoseconds nanoseconds, AbsoluteTime absoluteTime)
    DRIVERSERVICES_DEPRECATED;
extern AbsoluteTime SubDurationFromAbsolute(Duration duration, AbsoluteTime absoluteTime) DRIVERSERVICES_DEPRECATED;
/* Gives left minus right already converted, which saves a separate AbsoluteToNanoseconds call. */
extern Nanoseconds AbsoluteDeltaToNanoseconds(AbsoluteTime leftAbsoluteTime, AbsoluteTime rightAbsoluteTime)
    DRIVERSERVICES_DEPRECATED;
extern Duration AbsoluteDeltaToDuration(AbsoluteTime leftAbsoluteTime, AbsoluteTime rightAbsoluteTime)
    DRIVERSERVICES_DEPRECATED;
extern Nanoseconds DurationToNanoseconds(Duration theDuration) DRIVERSERVICES_DEPRECATED;
extern Duration NanosecondsToDuration(Nanoseconds theNanoseconds) DRIVERSERVICES_DEPRECATED;

#ifdef __cplusplus
}
#endif

#endif /* __DRIVERSERVICES__ */
