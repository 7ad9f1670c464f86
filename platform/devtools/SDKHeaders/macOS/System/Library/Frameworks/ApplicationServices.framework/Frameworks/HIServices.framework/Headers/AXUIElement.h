/*
 * AXUIElement.h: elements of other applications' user interfaces: their attributes, actions and notifications,
 * and the trust an application needs to use them.
 */
#ifndef __AXUIELEMENT__
#define __AXUIELEMENT__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CoreGraphics.h>
#include <HIServices/AXError.h>
#include <sys/types.h>

/* The const struct makes AXUIElementRef an immutable Core Foundation reference. Elements from the
   Create and Copy calls follow the Create Rule, so the caller releases them with CFRelease. */
typedef const struct CF_BRIDGED_TYPE(id) __AXUIElement *AXUIElementRef;
typedef struct CF_BRIDGED_TYPE(id) __AXObserver *AXObserverRef;
/* With this bit set, AXUIElementCopyMultipleAttributeValues stops at the first attribute it cannot
   read instead of going on through the rest of the array. */
typedef CF_OPTIONS(UInt32, AXCopyMultipleAttributeOptions) {
    kAXCopyMultipleAttributeOptionStopOnError = 0x1
};

/* refcon is the pointer that was given to AXObserverAddNotification for this element and
   notification, passed back unchanged. */
typedef void (*AXObserverCallback)(AXObserverRef observer, AXUIElementRef element, CFStringRef notification,
                                   void *refcon);
/* An observer calls this form, with its extra info dictionary, only when it was made by
   AXObserverCreateWithInfoCallback. */
typedef void (*AXObserverCallbackWithInfo)(AXObserverRef observer, AXUIElementRef element,
                                           CFStringRef notification, CFDictionaryRef info, void *refcon);

/* Audited for ARC like Core Foundation: an Objective-C dictionary cast to CFDictionaryRef may be passed without a bridge. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
extern CFStringRef kAXTrustedCheckOptionPrompt;

Boolean AXAPIEnabled(void) API_DEPRECATED("no longer supported", macos(10.0, 10.9));
/* A dictionary holding kAXTrustedCheckOptionPrompt set to true lets the system ask the user to
   grant trust. The Boolean still reports trust as it stands at the time of the call. */
Boolean AXIsProcessTrustedWithOptions(CFDictionaryRef options) API_AVAILABLE(macos(10.9));
Boolean AXIsProcessTrusted(void);
CFTypeID AXUIElementGetTypeID(void);
AXError AXUIElementCopyAttributeNames(AXUIElementRef element, CFArrayRef *names);
AXError AXUIElementCopyAttributeValue(AXUIElementRef element, CFStringRef attribute, CFTypeRef *value);
/* Gives the length of an array-valued attribute, so its values can be read in slices with
   AXUIElementCopyAttributeValues. */
AXError AXUIElementGetAttributeValueCount(AXUIElementRef element, CFStringRef attribute, CFIndex *count);
/* index and maxValues pick a slice: index 10 with maxValues 5 yields at most the elements 10 to
   14. */
AXError AXUIElementCopyAttributeValues(AXUIElementRef element, CFStringRef attribute, CFIndex index,
                                       CFIndex maxValues, CFArrayRef *values);
/* Check this before AXUIElementSetAttributeValue, because not every attribute an element reports
   can be written. */
AXError AXUIElementIsAttributeSettable(AXUIElementRef element, CFStringRef attribute, Boolean *settable);
AXError AXUIElementSetAttributeValue(AXUIElementRef element, CFStringRef attribute, CFTypeRef value);
AXError AXUIElementCopyMultipleAttributeValues(AXUIElementRef element, CFArrayRef attributes,
                                               AXCopyMultipleAttributeOptions options, CFArrayRef *values);
AXError AXUIElementCopyParameterizedAttributeNames(AXUIElementRef element, CFArrayRef *names);
AXError AXUIElementCopyParameterizedAttributeValue(AXUIElementRef element, CFStringRef parameterizedAttribute,
                                                   CFTypeRef parameter, CFTypeRef *result);
AXError AXUIElementCopyActionNames(AXUIElementRef element, CFArrayRef *names);
AXError AXUIElementCopyActionDescription(AXUIElementRef element, CFStringRef action, CFStringRef *description);
AXError AXUIElementPerformAction(AXUIElementRef element, CFStringRef action);
/* Passing the system-wide element as application makes the hit test run across every application,
   not just one. */
AXError AXUIElementCopyElementAtPosition(AXUIElementRef application, float x, float y, AXUIElementRef *element);
AXUIElementRef AXUIElementCreateApplication(pid_t pid);
AXUIElementRef AXUIElementCreateSystemWide(void);
AXError AXUIElementGetPid(AXUIElementRef element, pid_t *pid);
AXError AXUIElementSetMessagingTimeout(AXUIElementRef element, float timeoutInSeconds);
AXError AXUIElementPostKeyboardEvent(AXUIElementRef application, CGCharCode keyChar, CGKeyCode virtualKey,
                                     Boolean keyDown) API_DEPRECATED("No longer supported", macos(10.0, 10.9));
CFTypeID AXObserverGetTypeID(void);
/* Callbacks arrive only after the source from AXObserverGetRunLoopSource is added to a run loop
   and notifications are registered with AXObserverAddNotification. */
AXError AXObserverCreate(pid_t application, AXObserverCallback callback, AXObserverRef *outObserver);
AXError AXObserverCreateWithInfoCallback(pid_t application, AXObserverCallbackWithInfo callback,
                                         AXObserverRef *outObserver);
AXError AXObserverAddNotification(AXObserverRef observer, AXUIElementRef element, CFStringRef notification,
                                  void *refcon);
/* Removes one registration, matched by the same element and notification that were added. */
AXError AXObserverRemoveNotification(AXObserverRef observer, AXUIElementRef element, CFStringRef notification);
/* A Get call: the caller does not own the returned source and must not release it. */
CFRunLoopSourceRef AXObserverGetRunLoopSource(AXObserverRef observer);
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __AXUIELEMENT__ */
