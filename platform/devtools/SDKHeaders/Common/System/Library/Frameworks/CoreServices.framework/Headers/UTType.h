/*
 * UTType.h: the C interface of uniform type identifiers: conversion from and to file name extensions and MIME
 * types, conformance and declarations. Replaced by the UTType class of UniformTypeIdentifiers.
 */
#ifndef __UTTYPE__
#define __UTTYPE__

#include <Availability.h>
#include <CoreFoundation/CoreFoundation.h>

/* Implicit bridging lets ARC code receive the CFStringRef, CFArrayRef, CFDictionaryRef and
   CFURLRef results below. The Core Foundation naming rule still applies: a function with Create or
   Copy in its name hands the caller a reference to release, as UTTypeCreateAllIdentifiersForTag
   and UTTypeCopyDeclaration do. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

#define __UTTYPE_DEPRECATED                                                                                          \
    API_DEPRECATED("Use the UTType class instead.", macos(10.3, 12.0), ios(3.0, 15.0), watchos(1.0, 8.0),            \
                   tvos(9.0, 15.0))

extern const CFStringRef kUTExportedTypeDeclarationsKey __UTTYPE_DEPRECATED;
/* These keys index the type-declaration dictionaries, the ones a bundle declares and the one
   UTTypeCopyDeclaration returns. */
extern const CFStringRef kUTImportedTypeDeclarationsKey __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTypeIdentifierKey __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTypeTagSpecificationKey __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTypeConformsToKey __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTypeDescriptionKey __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTypeIconFileKey __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTypeReferenceURLKey __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTypeVersionKey __UTTYPE_DEPRECATED;
/* Tag classes are the inTagClass argument of the tag functions below. A tag string such as "png"
   means something only together with a class saying whether it is a file name extension or a MIME
   type. */
extern const CFStringRef kUTTagClassFilenameExtension __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTagClassMIMEType __UTTYPE_DEPRECATED;
#if TARGET_OS_OSX
/* These two tag classes exist only when building for macOS, so code that names them must sit under
   the same TARGET_OS_OSX test. */
extern const CFStringRef kUTTagClassNSPboardType __UTTYPE_DEPRECATED;
extern const CFStringRef kUTTagClassOSType __UTTYPE_DEPRECATED;
#endif

/* When inConformingToUTI is non-NULL, candidates are limited to types conforming to it; NULL means
   no such filter. The caller owns a non-NULL result. */
extern CFStringRef _Nullable UTTypeCreatePreferredIdentifierForTag(CFStringRef inTagClass, CFStringRef inTag,
                                                                   CFStringRef _Nullable inConformingToUTI)
    __UTTYPE_DEPRECATED;
/* This is the array form of the preceding lookup, returning every matching identifier rather than
   one preferred identifier. */
extern CFArrayRef _Nullable UTTypeCreateAllIdentifiersForTag(CFStringRef inTagClass, CFStringRef inTag,
                                                             CFStringRef _Nullable inConformingToUTI)
    __UTTYPE_DEPRECATED;
/* This works the other way, from an identifier to a tag of the given class, and returns NULL when
   there is none. */
extern CFStringRef _Nullable UTTypeCopyPreferredTagWithClass(CFStringRef inUTI, CFStringRef inTagClass)
    __UTTYPE_DEPRECATED;
extern CFArrayRef _Nullable UTTypeCopyAllTagsWithClass(CFStringRef inUTI, CFStringRef inTagClass)
    __UTTYPE_DEPRECATED;
/* The result is Boolean, the Core Foundation byte type, rather than C bool. */
extern Boolean UTTypeEqual(CFStringRef inUTI1, CFStringRef inUTI2) __UTTYPE_DEPRECATED;
extern Boolean UTTypeConformsTo(CFStringRef inUTI, CFStringRef inConformsToUTI) __UTTYPE_DEPRECATED;
extern CFStringRef _Nullable UTTypeCopyDescription(CFStringRef inUTI) __UTTYPE_DEPRECATED;
extern Boolean UTTypeIsDeclared(CFStringRef inUTI) __UTTYPE_DEPRECATED;
/* UTTypeIsDynamic and UTTypeIsDeclared are separate queries, so code that cares must ask each one. */
extern Boolean UTTypeIsDynamic(CFStringRef inUTI) __UTTYPE_DEPRECATED;
extern CFDictionaryRef _Nullable UTTypeCopyDeclaration(CFStringRef inUTI) __UTTYPE_DEPRECATED;
extern CFURLRef _Nullable UTTypeCopyDeclaringBundleURL(CFStringRef inUTI) __UTTYPE_DEPRECATED;
#if TARGET_OS_OSX
/* Four-character OSTypes as the strings of kUTTagClassOSType tags. */
extern CFStringRef UTCreateStringForOSType(OSType inOSType)
    API_DEPRECATED("Use the UTType class instead.", macos(10.3, 12.0));
/* This is the inverse of UTCreateStringForOSType and returns a plain OSType with no nullable
   marker. */
extern OSType UTGetOSTypeFromString(CFStringRef inString)
    API_DEPRECATED("Use the UTType class instead.", macos(10.3, 12.0));
#endif

/* Every pointer declared since the begin marker without _Nullable is nonnull, for example inTag
   and inUTI. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __UTTYPE__ */
