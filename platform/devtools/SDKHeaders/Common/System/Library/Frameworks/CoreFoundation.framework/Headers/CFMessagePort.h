/* CFMessagePort.h: local and remote message ports, named in the bootstrap namespace, that carry CFData messages
   between processes (or threads), delivered through a run loop source or a dispatch queue. */
#ifndef __COREFOUNDATION_CFMESSAGEPORT__
#define __COREFOUNDATION_CFMESSAGEPORT__ 1

#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFRunLoop.h>
#include <CoreFoundation/CFData.h>
#include <dispatch/dispatch.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_MUTABLE_TYPE(NSMessagePort) __CFMessagePort *CFMessagePortRef;

CF_ENUM(SInt32) {
    kCFMessagePortSuccess = 0,
    kCFMessagePortSendTimeout = -1,
    kCFMessagePortReceiveTimeout = -2,
    kCFMessagePortIsInvalid = -3,
    kCFMessagePortTransportError = -4,
    kCFMessagePortBecameInvalidError = -5
};

typedef struct {
    CFIndex version;
    void *info;
    const void *_Nonnull (*_Nullable retain)(const void *info);
    void (*_Nullable release)(const void *info);
    CFStringRef _Nonnull (*_Nullable copyDescription)(const void *info);
} CFMessagePortContext;

/* The data of a message is valid until the callback returns (copy it to keep it); the port releases the data the
   callback returns, which is the reply. */
typedef CFDataRef _Nullable (*CFMessagePortCallBack)(CFMessagePortRef local, SInt32 msgid, CFDataRef data,
                                                     void *_Nullable info);
typedef void (*CFMessagePortInvalidationCallBack)(CFMessagePortRef ms, void *_Nullable info);

CF_EXPORT CFTypeID CFMessagePortGetTypeID(void);

CF_EXPORT CFMessagePortRef _Nullable CFMessagePortCreateLocal(CFAllocatorRef _Nullable allocator,
                                                              CFStringRef _Nullable name,
                                                              CFMessagePortCallBack _Nullable callout,
                                                              CFMessagePortContext *_Nullable context,
                                                              Boolean *_Nullable shouldFreeInfo);
CF_EXPORT CFMessagePortRef _Nullable CFMessagePortCreateRemote(CFAllocatorRef _Nullable allocator, CFStringRef name);

CF_EXPORT Boolean CFMessagePortIsRemote(CFMessagePortRef ms);
CF_EXPORT CFStringRef CFMessagePortGetName(CFMessagePortRef ms);
CF_EXPORT Boolean CFMessagePortSetName(CFMessagePortRef ms, CFStringRef newName);
CF_EXPORT void CFMessagePortGetContext(CFMessagePortRef ms, CFMessagePortContext *context);
CF_EXPORT void CFMessagePortInvalidate(CFMessagePortRef ms);
CF_EXPORT Boolean CFMessagePortIsValid(CFMessagePortRef ms);
CF_EXPORT CFMessagePortInvalidationCallBack _Nullable CFMessagePortGetInvalidationCallBack(CFMessagePortRef ms);
CF_EXPORT void CFMessagePortSetInvalidationCallBack(CFMessagePortRef ms,
                                                    CFMessagePortInvalidationCallBack _Nullable callout);

/* A NULL reply mode sends without waiting for a reply. */
CF_EXPORT SInt32 CFMessagePortSendRequest(CFMessagePortRef remote, SInt32 msgid, CFDataRef _Nullable data,
                                          CFTimeInterval sendTimeout, CFTimeInterval rcvTimeout,
                                          CFStringRef _Nullable replyMode,
                                          CFDataRef _Nullable *_Nullable returnData);

CF_EXPORT CFRunLoopSourceRef _Nullable CFMessagePortCreateRunLoopSource(CFAllocatorRef _Nullable allocator,
                                                                        CFMessagePortRef local, CFIndex order);

CF_EXPORT void CFMessagePortSetDispatchQueue(CFMessagePortRef ms, dispatch_queue_t _Nullable queue)
    API_AVAILABLE(macos(10.6), ios(4.0), watchos(2.0), tvos(9.0));

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFMESSAGEPORT__ */
