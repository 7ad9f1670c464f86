/*
 * CFPreferences.h: preferences (the user defaults) by key, application and, on macOS, user and host: reading,
 * writing, synchronizing to disk, and the lists of keys and applications.
 */
#ifndef __COREFOUNDATION_CFPREFERENCES__
#define __COREFOUNDATION_CFPREFERENCES__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFString.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

/* The application whose preferences every application sees, and the user and host domains. */
CF_EXPORT const CFStringRef kCFPreferencesAnyApplication;
CF_EXPORT const CFStringRef kCFPreferencesCurrentApplication;
/* The user and host constants pair up to pick a domain. The Any forms name values shared by every
   user or host; the Current forms name those of the caller's own user or host. */
CF_EXPORT const CFStringRef kCFPreferencesAnyHost;
CF_EXPORT const CFStringRef kCFPreferencesCurrentHost;
CF_EXPORT const CFStringRef kCFPreferencesAnyUser;
CF_EXPORT const CFStringRef kCFPreferencesCurrentUser;

/* Returns a value the caller owns and must release, or NULL when the key is set in none of the
   domains searched. */
CF_EXPORT CFPropertyListRef _Nullable CFPreferencesCopyAppValue(CFStringRef key, CFStringRef applicationID);
/* Returns false both for a missing key and for a stored false, so pass keyExistsAndHasValidFormat
   to tell them apart. It is set false when the key is absent or not a boolean. */
CF_EXPORT Boolean CFPreferencesGetAppBooleanValue(CFStringRef key, CFStringRef applicationID,
                                                  Boolean *_Nullable keyExistsAndHasValidFormat);
/* Works like the boolean form, with 0 standing for a missing or unreadable value. */
CF_EXPORT CFIndex CFPreferencesGetAppIntegerValue(CFStringRef key, CFStringRef applicationID,
                                                  Boolean *_Nullable keyExistsAndHasValidFormat);
/* A NULL value removes the key. The change stays in memory until it is synchronized. */
CF_EXPORT void CFPreferencesSetAppValue(CFStringRef key, CFPropertyListRef _Nullable value,
                                        CFStringRef applicationID);
CF_EXPORT void CFPreferencesAddSuitePreferencesToApp(CFStringRef applicationID, CFStringRef suiteID);
CF_EXPORT void CFPreferencesRemoveSuitePreferencesFromApp(CFStringRef applicationID, CFStringRef suiteID);
/* Writes pending changes out and reads in changes made elsewhere, returning false when that fails. */
CF_EXPORT Boolean CFPreferencesAppSynchronize(CFStringRef applicationID);

CF_EXPORT CFPropertyListRef _Nullable CFPreferencesCopyValue(CFStringRef key, CFStringRef applicationID,
                                                             CFStringRef userName, CFStringRef hostName);
/* A NULL keysToFetch returns every key of the domain. Keys without a value are left out of the
   result, which the caller releases. */
CF_EXPORT CFDictionaryRef CFPreferencesCopyMultiple(CFArrayRef _Nullable keysToFetch, CFStringRef applicationID,
                                                    CFStringRef userName, CFStringRef hostName);
CF_EXPORT void CFPreferencesSetValue(CFStringRef key, CFPropertyListRef _Nullable value, CFStringRef applicationID,
                                     CFStringRef userName, CFStringRef hostName);
/* Sets every entry of keysToSet and removes every key in keysToRemove, all in one call on one
   domain. */
CF_EXPORT void CFPreferencesSetMultiple(CFDictionaryRef _Nullable keysToSet, CFArrayRef _Nullable keysToRemove,
                                        CFStringRef applicationID, CFStringRef userName, CFStringRef hostName);
CF_EXPORT Boolean CFPreferencesSynchronize(CFStringRef applicationID, CFStringRef userName, CFStringRef hostName);
CF_EXPORT CFArrayRef _Nullable CFPreferencesCopyApplicationList(CFStringRef userName, CFStringRef hostName)
    API_DEPRECATED("Unsupported API", macos(10.0, 10.9), ios(2.0, 7.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
CF_EXPORT CFArrayRef _Nullable CFPreferencesCopyKeyList(CFStringRef applicationID, CFStringRef userName,
                                                        CFStringRef hostName);
CF_EXPORT Boolean CFPreferencesAppValueIsForced(CFStringRef key, CFStringRef applicationID);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFPREFERENCES__ */
