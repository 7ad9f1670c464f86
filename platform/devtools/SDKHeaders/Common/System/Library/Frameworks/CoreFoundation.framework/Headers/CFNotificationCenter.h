/* CFNotificationCenter.h: notification centers: posting notifications and observing them through callbacks. */
#ifndef __COREFOUNDATION_CFNOTIFICATIONCENTER__
#define __COREFOUNDATION_CFNOTIFICATIONCENTER__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDictionary.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef CFStringRef CFNotificationName CF_EXTENSIBLE_STRING_ENUM;
typedef struct CF_BRIDGED_MUTABLE_TYPE(id) __CFNotificationCenter *CFNotificationCenterRef;

/* The observer pointer given to CFNotificationCenterAddObserver comes back here unchanged, so it
   can carry the callback's context. The center gets a plain pointer with no retain callback, so
   whatever it points to must outlive the registration. */
typedef void (*CFNotificationCallback)(CFNotificationCenterRef center, void *_Nullable observer,
                                       CFNotificationName _Nullable name, const void *_Nullable object,
                                       CFDictionaryRef _Nullable userInfo);

/* Decides what happens to a notification that arrives while delivery is suspended. Drop discards
   it, Coalesce keeps only one of each name, Hold queues them all until delivery resumes, and
   DeliverImmediately delivers as if nothing were suspended. */
typedef CF_ENUM(CFIndex, CFNotificationSuspensionBehavior) {
    CFNotificationSuspensionBehaviorDrop = 1,
    CFNotificationSuspensionBehaviorCoalesce = 2,
    CFNotificationSuspensionBehaviorHold = 3,
    CFNotificationSuspensionBehaviorDeliverImmediately = 4
};

CF_EXPORT CFTypeID CFNotificationCenterGetTypeID(void);
CF_EXPORT CFNotificationCenterRef CFNotificationCenterGetLocalCenter(void);
CF_EXPORT CFNotificationCenterRef CFNotificationCenterGetDistributedCenter(void) API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT CFNotificationCenterRef CFNotificationCenterGetDarwinNotifyCenter(void);
/* A NULL name matches every notification name, and a NULL object matches every posting object.
   callBack then runs with this observer for each match. */
CF_EXPORT void CFNotificationCenterAddObserver(CFNotificationCenterRef center, const void *_Nullable observer,
                                               CFNotificationCallback callBack, CFStringRef _Nullable name,
                                               const void *_Nullable object,
                                               CFNotificationSuspensionBehavior suspensionBehavior);
CF_EXPORT void CFNotificationCenterRemoveObserver(CFNotificationCenterRef center, const void *_Nullable observer,
                                                  CFNotificationName _Nullable name, const void *_Nullable object);
/* Drops every registration of observer on this center, whatever its name and object. Call it
   before freeing what observer points to, since otherwise the center could still call back with a
   stale pointer. */
CF_EXPORT void CFNotificationCenterRemoveEveryObserver(CFNotificationCenterRef center, const void *_Nullable observer);
/* With deliverImmediately true, observers get the notification even while their delivery is
   suspended, whatever their suspension behavior. */
CF_EXPORT void CFNotificationCenterPostNotification(CFNotificationCenterRef center, CFNotificationName name,
                                                    const void *_Nullable object, CFDictionaryRef _Nullable userInfo,
                                                    Boolean deliverImmediately);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFNOTIFICATIONCENTER__ */
