/* JSStringRef.h: JavaScript strings of UTF-16 characters: making them from characters or UTF-8, retaining, reading
   and comparing them. */
#ifndef JSStringRef_h
#define JSStringRef_h

#include <JavaScriptCore/JSBase.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One JSChar is one UTF-16 code unit, so a character outside the Basic Multilingual Plane takes
   two JSChars and counts as 2 in JSStringGetLength. */
typedef unsigned short JSChar;

/* Both Create functions hand the caller a string it owns. Each of those strings, like each
   JSStringRetain, needs one matching JSStringRelease. */
JS_EXPORT JSStringRef JSStringCreateWithCharacters(const JSChar *chars, size_t numChars);
JS_EXPORT JSStringRef JSStringCreateWithUTF8CString(const char *string);
JS_EXPORT JSStringRef JSStringRetain(JSStringRef string);
JS_EXPORT void JSStringRelease(JSStringRef string);
JS_EXPORT size_t JSStringGetLength(JSStringRef string);
JS_EXPORT const JSChar *JSStringGetCharactersPtr(JSStringRef string);
JS_EXPORT size_t JSStringGetMaximumUTF8CStringSize(JSStringRef string);
/* Size buffer with JSStringGetMaximumUTF8CStringSize; the result counts the bytes written, the
   terminating null included. */
JS_EXPORT size_t JSStringGetUTF8CString(JSStringRef string, char *buffer, size_t bufferSize);
JS_EXPORT bool JSStringIsEqual(JSStringRef a, JSStringRef b);
JS_EXPORT bool JSStringIsEqualToUTF8CString(JSStringRef a, const char *b);

#ifdef __cplusplus
}
#endif

#endif /* JSStringRef_h */
