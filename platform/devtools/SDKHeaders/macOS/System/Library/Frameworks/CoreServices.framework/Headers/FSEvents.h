/* FSEvents.h: streams of notifications about changes below folders of the file system. */
#ifndef __FSEVENTS__
#define __FSEVENTS__

#include <CoreFoundation/CoreFoundation.h>
#include <dispatch/dispatch.h>
#include <sys/types.h>

typedef UInt32 FSEventStreamCreateFlags;
typedef UInt32 FSEventStreamEventFlags;
/* Event IDs are 64-bit and grow over time on a device, so a stored ID can be passed back as
   sinceWhen to replay later events. */
typedef UInt64 FSEventStreamEventId;
typedef struct __FSEventStream *FSEventStreamRef;
/* The callback gets this const form, so it can read the stream's state but not change it. */
typedef const struct __FSEventStream *ConstFSEventStreamRef;

/* Options ORed together for FSEventStreamCreate; kFSEventStreamCreateFlagUseCFTypes decides the
   type behind the callback's eventPaths: a CFArrayRef of CFStringRef when set, and a char ** array
   of C strings otherwise. */
enum {
    kFSEventStreamCreateFlagNone = 0x00000000,
    kFSEventStreamCreateFlagUseCFTypes = 0x00000001,
    kFSEventStreamCreateFlagNoDefer = 0x00000002,
    kFSEventStreamCreateFlagWatchRoot = 0x00000004,
    kFSEventStreamCreateFlagIgnoreSelf = 0x00000008,
    kFSEventStreamCreateFlagFileEvents = 0x00000010,
    kFSEventStreamCreateFlagMarkSelf = 0x00000020,
    kFSEventStreamCreateFlagUseExtendedData = 0x00000040,
    kFSEventStreamCreateFlagFullHistory = 0x00000080
};

/* Bits reported per event and ORed together, for example 0x11100 is ItemCreated | ItemModified |
   ItemIsFile; MustScanSubDirs and the two dropped flags mean single changes were lost and the
   folder must be rescanned. */
enum {
    kFSEventStreamEventFlagNone = 0x00000000,
    kFSEventStreamEventFlagMustScanSubDirs = 0x00000001,
    kFSEventStreamEventFlagUserDropped = 0x00000002,
    kFSEventStreamEventFlagKernelDropped = 0x00000004,
    kFSEventStreamEventFlagEventIdsWrapped = 0x00000008,
    kFSEventStreamEventFlagHistoryDone = 0x00000010,
    kFSEventStreamEventFlagRootChanged = 0x00000020,
    kFSEventStreamEventFlagMount = 0x00000040,
    kFSEventStreamEventFlagUnmount = 0x00000080,
    kFSEventStreamEventFlagItemCreated = 0x00000100,
    kFSEventStreamEventFlagItemRemoved = 0x00000200,
    kFSEventStreamEventFlagItemInodeMetaMod = 0x00000400,
    kFSEventStreamEventFlagItemRenamed = 0x00000800,
    kFSEventStreamEventFlagItemModified = 0x00001000,
    kFSEventStreamEventFlagItemFinderInfoMod = 0x00002000,
    kFSEventStreamEventFlagItemChangeOwner = 0x00004000,
    kFSEventStreamEventFlagItemXattrMod = 0x00008000,
    kFSEventStreamEventFlagItemIsFile = 0x00010000,
    kFSEventStreamEventFlagItemIsDir = 0x00020000,
    kFSEventStreamEventFlagItemIsSymlink = 0x00040000,
    kFSEventStreamEventFlagOwnEvent = 0x00080000,
    kFSEventStreamEventFlagItemIsHardlink = 0x00100000,
    kFSEventStreamEventFlagItemIsLastHardlink = 0x00200000,
    kFSEventStreamEventFlagItemCloned = 0x00400000
};

/* All 64 bits set; passed as sinceWhen, it asks only for events that happen after the stream is
   created. */
enum { kFSEventStreamEventIdSinceNow = 0xFFFFFFFFFFFFFFFFULL };

/* version must be 0; info is handed to the callback as clientCallBackInfo, and retain and release,
   when not NULL, are called to manage its lifetime for the stream. */
typedef struct FSEventStreamContext {
    CFIndex version;
    void *info;
    CFAllocatorRetainCallBack retain;
    CFAllocatorReleaseCallBack release;
    CFAllocatorCopyDescriptionCallBack copyDescription;
} FSEventStreamContext;

/* eventPaths, eventFlags and eventIds are parallel arrays of numEvents entries, so index i of each
   describes the same event. */
typedef void (*FSEventStreamCallback)(ConstFSEventStreamRef streamRef, void *clientCallBackInfo, size_t numEvents,
                                      void *eventPaths, const FSEventStreamEventFlags eventFlags[],
                                      const FSEventStreamEventId eventIds[]);

CF_EXTERN_C_BEGIN
FSEventStreamRef FSEventStreamCreate(CFAllocatorRef allocator, FSEventStreamCallback callback,
                                     FSEventStreamContext *context, CFArrayRef pathsToWatch,
                                     FSEventStreamEventId sinceWhen, CFTimeInterval latency,
                                     FSEventStreamCreateFlags flags);
FSEventStreamRef FSEventStreamCreateRelativeToDevice(CFAllocatorRef allocator, FSEventStreamCallback callback,
                                                     FSEventStreamContext *context, dev_t deviceToWatch,
                                                     CFArrayRef pathsToWatchRelativeToDevice,
                                                     FSEventStreamEventId sinceWhen, CFTimeInterval latency,
                                                     FSEventStreamCreateFlags flags);
FSEventStreamEventId FSEventStreamGetLatestEventId(ConstFSEventStreamRef streamRef);
FSEventStreamEventId FSEventsGetCurrentEventId(void);
CFUUIDRef FSEventsCopyUUIDForDevice(dev_t dev);
FSEventStreamEventId FSEventsGetLastEventIdForDeviceBeforeTime(dev_t dev, CFAbsoluteTime time);
CFArrayRef FSEventStreamCopyPathsBeingWatched(ConstFSEventStreamRef streamRef);
void FSEventStreamRetain(FSEventStreamRef streamRef);
void FSEventStreamRelease(FSEventStreamRef streamRef);
/* A stream delivers nothing until it is either scheduled on a run loop or given a dispatch queue,
   and only then started; FSEventStreamStart returns false when it cannot begin. */
void FSEventStreamScheduleWithRunLoop(FSEventStreamRef streamRef, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void FSEventStreamUnscheduleFromRunLoop(FSEventStreamRef streamRef, CFRunLoopRef runLoop, CFStringRef runLoopMode);
void FSEventStreamSetDispatchQueue(FSEventStreamRef streamRef, dispatch_queue_t q);
/* Teardown goes FSEventStreamStop, then Invalidate, which unschedules the stream from every run
   loop or queue, then Release. */
void FSEventStreamInvalidate(FSEventStreamRef streamRef);
Boolean FSEventStreamStart(FSEventStreamRef streamRef);
/* Returns at once with the ID of the latest event queued, while FSEventStreamFlushSync blocks
   until pending events have been delivered to the callback. */
FSEventStreamEventId FSEventStreamFlushAsync(FSEventStreamRef streamRef);
void FSEventStreamFlushSync(FSEventStreamRef streamRef);
void FSEventStreamStop(FSEventStreamRef streamRef);
void FSEventStreamShow(ConstFSEventStreamRef streamRef);
CF_EXTERN_C_END

#endif /* __FSEVENTS__ */
