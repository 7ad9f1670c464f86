/*
 * CFUserNotification.h: alerts shown to the user by processes without a user interface of their own: notices,
 * alerts with buttons, text fields, pop-up menus and check boxes, and the response they return. macOS only.
 */
#ifndef __COREFOUNDATION_CFUSERNOTIFICATION__
#define __COREFOUNDATION_CFUSERNOTIFICATION__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFDate.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFURL.h>
#include <CoreFoundation/CFRunLoop.h>

/* Opens the regions that CF_ASSUME_NONNULL_END, CF_EXTERN_C_END and CF_IMPLICIT_BRIDGING_DISABLED
   close at the end, in reverse order. Inside them every pointer not marked _Nullable is taken to
   be non-null, and under C++ the functions get C linkage so the exported symbols keep their C
   names. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) __CFUserNotification *CFUserNotificationRef;

/* A run-loop callout receives the notification that was answered and the same response flags that
   CFUserNotificationReceiveResponse would report: the button in the low two bits and the check box
   and pop-up bits above them. */
typedef void (*CFUserNotificationCallBack)(CFUserNotificationRef userNotification, CFOptionFlags responseFlags);

CF_EXPORT CFTypeID CFUserNotificationGetTypeID(void) API_UNAVAILABLE(ios, watchos, tvos);
/* The alert is described by the dictionary, using the kCFUserNotification...Key strings declared
   below. The flags carry an alert level, optionally ORed with the button flags and the per-control
   bits. The error out-parameter is _Nullable, so a caller that only tests the returned reference
   may pass NULL. */
CF_EXPORT CFUserNotificationRef CFUserNotificationCreate(CFAllocatorRef _Nullable allocator, CFTimeInterval timeout,
                                                         CFOptionFlags flags, SInt32 *_Nullable error,
                                                         CFDictionaryRef dictionary)
    API_UNAVAILABLE(ios, watchos, tvos);
/* Waits up to timeout for the user's answer and returns a status code. responseFlags is _Nullable:
   pass NULL when only the status matters. */
CF_EXPORT SInt32 CFUserNotificationReceiveResponse(CFUserNotificationRef userNotification, CFTimeInterval timeout,
                                                   CFOptionFlags *_Nullable responseFlags)
    API_UNAVAILABLE(ios, watchos, tvos);
/* Reads one answer from the response. For keys whose value is a list, such as the text field
   values, idx picks the entry, with the first field at 0. */
CF_EXPORT CFStringRef _Nullable CFUserNotificationGetResponseValue(CFUserNotificationRef userNotification,
                                                                   CFStringRef key, CFIndex idx)
    API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT CFDictionaryRef _Nullable CFUserNotificationGetResponseDictionary(CFUserNotificationRef userNotification)
    API_UNAVAILABLE(ios, watchos, tvos);
/* Changes an alert that is already shown, taking the same timeout, flags and dictionary arguments
   as CFUserNotificationCreate, and returns a status code. */
CF_EXPORT SInt32 CFUserNotificationUpdate(CFUserNotificationRef userNotification, CFTimeInterval timeout,
                                          CFOptionFlags flags, CFDictionaryRef dictionary)
    API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT SInt32 CFUserNotificationCancel(CFUserNotificationRef userNotification) API_UNAVAILABLE(ios, watchos, tvos);
/* Instead of blocking in CFUserNotificationReceiveResponse, the answer can arrive through this
   source once it is added to a run loop; callout is then called with the response flags. order
   ranks the source against the other sources of that run loop. */
CF_EXPORT CFRunLoopSourceRef _Nullable CFUserNotificationCreateRunLoopSource(
    CFAllocatorRef _Nullable allocator, CFUserNotificationRef userNotification, CFUserNotificationCallBack callout,
    CFIndex order) API_UNAVAILABLE(ios, watchos, tvos);

/* Simpler calls: a notice with one button, and an alert with up to three whose choice is returned. */
CF_EXPORT SInt32 CFUserNotificationDisplayNotice(CFTimeInterval timeout, CFOptionFlags flags,
                                                 CFURLRef _Nullable iconURL, CFURLRef _Nullable soundURL,
                                                 CFURLRef _Nullable localizationURL, CFStringRef _Nullable alertHeader,
                                                 CFStringRef _Nullable alertMessage,
                                                 CFStringRef _Nullable defaultButtonTitle)
    API_UNAVAILABLE(ios, watchos, tvos);
/* Same flag layout as the full API, but responseFlags receives only the button the user chose, one
   of the four response values below. With a NULL alternate and other title only the default button
   remains. */
CF_EXPORT SInt32 CFUserNotificationDisplayAlert(CFTimeInterval timeout, CFOptionFlags flags,
                                                CFURLRef _Nullable iconURL, CFURLRef _Nullable soundURL,
                                                CFURLRef _Nullable localizationURL, CFStringRef _Nullable alertHeader,
                                                CFStringRef _Nullable alertMessage,
                                                CFStringRef _Nullable defaultButtonTitle,
                                                CFStringRef _Nullable alternateButtonTitle,
                                                CFStringRef _Nullable otherButtonTitle,
                                                CFOptionFlags *_Nullable responseFlags)
    API_UNAVAILABLE(ios, watchos, tvos);

/* The flags: the alert's level, and the response: which button, and which check boxes and pop-up item. */
CF_ENUM(CFOptionFlags) {
    /* The levels take values 0 to 3, the low two bits of the creation flags, so any bit above them
       can be ORed with a level without changing it. */
    kCFUserNotificationStopAlertLevel API_UNAVAILABLE(ios, watchos, tvos) = 0,
    kCFUserNotificationNoteAlertLevel API_UNAVAILABLE(ios, watchos, tvos) = 1,
    kCFUserNotificationCautionAlertLevel API_UNAVAILABLE(ios, watchos, tvos) = 2,
    kCFUserNotificationPlainAlertLevel API_UNAVAILABLE(ios, watchos, tvos) = 3
};

CF_ENUM(CFOptionFlags) {
    /* The button chosen shares the same low two bits of the response flags. Mask with 3 before
       comparing, because check box and pop-up bits may be set above them; for example, 0x402 & 3
       is 2, the other button. */
    kCFUserNotificationDefaultResponse API_UNAVAILABLE(ios, watchos, tvos) = 0,
    kCFUserNotificationAlternateResponse API_UNAVAILABLE(ios, watchos, tvos) = 1,
    kCFUserNotificationOtherResponse API_UNAVAILABLE(ios, watchos, tvos) = 2,
    kCFUserNotificationCancelResponse API_UNAVAILABLE(ios, watchos, tvos) = 3
};

CF_ENUM(CFOptionFlags) {
    /* Bit 5 is 0x20 and bit 6 is 0x40, clear of the level bits. For example, the caution level
       with no default button is 2 | 0x20 = 0x22. */
    kCFUserNotificationNoDefaultButtonFlag API_UNAVAILABLE(ios, watchos, tvos) = (1UL << 5),
    kCFUserNotificationUseRadioButtonsFlag API_UNAVAILABLE(ios, watchos, tvos) = (1UL << 6)
};

/* Check box i maps to bit 8 + i. For example, i = 2 gives 1 << 10 = 0x400. Indices 0 to 7 fill
   bits 8 to 15, below the first secure-text-field bit. */
CF_INLINE CFOptionFlags CFUserNotificationCheckBoxChecked(CFIndex i) API_UNAVAILABLE(ios, watchos, tvos) {
    return ((CFOptionFlags)(1UL << (8 + i)));
}
/* Text field i maps to bit 16 + i, so i = 0 gives 0x10000. Indices 0 to 7 fill bits 16 to 23,
   below the pop-up field at bit 24. */
CF_INLINE CFOptionFlags CFUserNotificationSecureTextField(CFIndex i) API_UNAVAILABLE(ios, watchos, tvos) {
    return ((CFOptionFlags)(1UL << (16 + i)));
}
/* Unlike the two helpers above, this one stores an index, not one bit per item. The selected
   item's number is shifted into bit 24 and up, so n = 3 gives 0x03000000. To read it back, shift
   the response flags right by 24. */
CF_INLINE CFOptionFlags CFUserNotificationPopUpSelection(CFIndex n) API_UNAVAILABLE(ios, watchos, tvos) {
    return ((CFOptionFlags)(n << 24));
}

/* The keys of the dictionary that describes the alert. */
CF_EXPORT const CFStringRef kCFUserNotificationIconURLKey API_UNAVAILABLE(ios, watchos, tvos);
/* With kCFUserNotificationIconURLKey above, the value is a URL, the same kind of argument that
   CFUserNotificationDisplayNotice takes for its sound. */
CF_EXPORT const CFStringRef kCFUserNotificationSoundURLKey API_UNAVAILABLE(ios, watchos, tvos);
/* Points to the bundle whose localized strings are looked up for the titles and messages, matching
   the localizationURL argument of the display functions. */
CF_EXPORT const CFStringRef kCFUserNotificationLocalizationURLKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationAlertHeaderKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationAlertMessageKey API_UNAVAILABLE(ios, watchos, tvos);
/* The three button-title keys match, in order, the default, alternate and other responses that
   come back in the low bits. */
CF_EXPORT const CFStringRef kCFUserNotificationDefaultButtonTitleKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationAlternateButtonTitleKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationOtherButtonTitleKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationProgressIndicatorValueKey API_UNAVAILABLE(ios, watchos, tvos);
/* The pop-up's item titles. The item chosen comes back in the response flags through
   CFUserNotificationPopUpSelection's bit-24 field, and kCFUserNotificationPopUpSelectionKey sets
   the item selected at first. */
CF_EXPORT const CFStringRef kCFUserNotificationPopUpTitlesKey API_UNAVAILABLE(ios, watchos, tvos);
/* Text field titles pair with kCFUserNotificationTextFieldValuesKey entries by index. A field is
   shown as secure when its CFUserNotificationSecureTextField bit is set in the flags. */
CF_EXPORT const CFStringRef kCFUserNotificationTextFieldTitlesKey API_UNAVAILABLE(ios, watchos, tvos);
/* Check box titles are matched by index to the CFUserNotificationCheckBoxChecked bits, so only the
   first eight boxes have their own bit below bit 16. */
CF_EXPORT const CFStringRef kCFUserNotificationCheckBoxTitlesKey API_UNAVAILABLE(ios, watchos, tvos);
/* Sets the initial field contents, and is also the key passed to
   CFUserNotificationGetResponseValue, with a field index, to read what was typed. */
CF_EXPORT const CFStringRef kCFUserNotificationTextFieldValuesKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationPopUpSelectionKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationAlertTopMostKey API_UNAVAILABLE(ios, watchos, tvos);
CF_EXPORT const CFStringRef kCFUserNotificationKeyboardTypesKey API_UNAVAILABLE(ios, watchos, tvos);

/* Closes the three regions opened after the includes, in the reverse order of opening. */
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFUSERNOTIFICATION__ */
