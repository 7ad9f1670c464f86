/* CFFileDescriptor.h: a file descriptor (a kqueue, say) as a Core Foundation object, with a run loop source that calls
   back when it can be read or written. */
#ifndef __COREFOUNDATION_CFFILEDESCRIPTOR__
#define __COREFOUNDATION_CFFILEDESCRIPTOR__ 1

#include <CoreFoundation/CFRunLoop.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef int CFFileDescriptorNativeDescriptor;

/* The type is not const: enabling callbacks and invalidating change the object in place. */
typedef struct __CFFileDescriptor *CFFileDescriptorRef;

/* The two flags can be ORed to request both the read and the write callback. */
CF_ENUM(CFOptionFlags) {
    kCFFileDescriptorReadCallBack = 1UL << 0,
    kCFFileDescriptorWriteCallBack = 1UL << 1
};

/* callBackTypes tells which event fired. A callback type is disabled once it fires, so it must be
   enabled again with CFFileDescriptorEnableCallBacks to hear the next event. */
typedef void (*CFFileDescriptorCallBack)(CFFileDescriptorRef f, CFOptionFlags callBackTypes, void *_Nullable info);

/* version must be 0. info is passed to each callback, retain and release manage info while the
   object holds it, and any function pointer may be NULL. */
typedef struct {
    CFIndex version;
    void *_Nullable info;
    void *_Nullable (*_Nullable retain)(void *_Nullable info);
    void (*_Nullable release)(void *_Nullable info);
    CFStringRef _Nullable (*_Nullable copyDescription)(void *_Nullable info);
} CFFileDescriptorContext;

CF_EXPORT CFTypeID CFFileDescriptorGetTypeID(void);
/* With closeOnInvalidate true, invalidation closes fd. No callback runs until a run loop source is
   made and added to a run loop, and the needed types are enabled. */
CF_EXPORT CFFileDescriptorRef _Nullable CFFileDescriptorCreate(CFAllocatorRef _Nullable allocator,
                                                               CFFileDescriptorNativeDescriptor fd,
                                                               Boolean closeOnInvalidate,
                                                               CFFileDescriptorCallBack _Nullable callout,
                                                               const CFFileDescriptorContext *_Nullable context);
CF_EXPORT CFFileDescriptorNativeDescriptor CFFileDescriptorGetNativeDescriptor(CFFileDescriptorRef f);
CF_EXPORT void CFFileDescriptorGetContext(CFFileDescriptorRef f, CFFileDescriptorContext *context);
/* This has to be called after each callback, because firing disables the type that fired. */
CF_EXPORT void CFFileDescriptorEnableCallBacks(CFFileDescriptorRef f, CFOptionFlags callBackTypes);
CF_EXPORT void CFFileDescriptorDisableCallBacks(CFFileDescriptorRef f, CFOptionFlags callBackTypes);
/* After this call no more callbacks arrive, and the descriptor is closed if closeOnInvalidate was
   set. */
CF_EXPORT void CFFileDescriptorInvalidate(CFFileDescriptorRef f);
CF_EXPORT Boolean CFFileDescriptorIsValid(CFFileDescriptorRef f);
/* order ranks this source against others in the same run loop. The source only works once
   CFRunLoopAddSource adds it. The caller releases the source. */
CF_EXPORT CFRunLoopSourceRef _Nullable CFFileDescriptorCreateRunLoopSource(CFAllocatorRef _Nullable allocator,
                                                                           CFFileDescriptorRef f, CFIndex order);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFFILEDESCRIPTOR__ */
