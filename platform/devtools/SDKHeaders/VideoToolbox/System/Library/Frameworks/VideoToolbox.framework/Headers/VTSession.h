/* VTSession.h: the properties of any Video Toolbox session: listed, set one by one or together, and read. */
#ifndef VTSESSION_H
#define VTSESSION_H

#include <VideoToolbox/VTBase.h>

/* Inside this region, and until CF_IMPLICIT_BRIDGING_DISABLED, the functions follow the Core
   Foundation Create/Copy naming rule for the objects they hand back, so ARC and Swift can manage
   them. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef CFTypeRef VTSessionRef;

/* The caller owns the dictionary stored through the out pointer (CF_RETURNS_RETAINED) and must
   release it; it may be NULL. */
VT_EXPORT OSStatus VTSessionCopySupportedPropertyDictionary(
    VTSessionRef session, CF_RETURNS_RETAINED CFDictionaryRef _Nullable *_Nonnull supportedPropertyDictionaryOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* A NULL value is allowed. */
VT_EXPORT OSStatus VTSessionSetProperty(VTSessionRef session, CFStringRef propertyKey,
                                        CFTypeRef _Nullable propertyValue)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* The out pointer is untyped because each key has its own value type, so pass the address of a
   variable of the matching type. Under the Copy rule the caller owns what is stored there. */
VT_EXPORT OSStatus VTSessionCopyProperty(VTSessionRef session, CFStringRef propertyKey,
                                         CFAllocatorRef _Nullable allocator, void *_Nullable propertyValueOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* Applies every key and value pair in the dictionary. */
VT_EXPORT OSStatus VTSessionSetProperties(VTSessionRef session, CFDictionaryRef propertyDictionary)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* The caller owns and releases the dictionary stored here, as with the supported-property
   dictionary. */
VT_EXPORT OSStatus
VTSessionCopySerializableProperties(VTSessionRef session, CFAllocatorRef _Nullable allocator,
                                    CF_RETURNS_RETAINED CFDictionaryRef _Nullable *_Nonnull dictionaryOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));

/* Closes both regions in the reverse order they were opened. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* VTSESSION_H */
