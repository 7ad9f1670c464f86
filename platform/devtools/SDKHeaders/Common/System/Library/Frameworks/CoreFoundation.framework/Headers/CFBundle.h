/* CFBundle.h: bundles: the main bundle, bundles by identifier or URL, their resources and Info.plist values. */
#ifndef __COREFOUNDATION_CFBUNDLE__
#define __COREFOUNDATION_CFBUNDLE__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFURL.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef struct CF_BRIDGED_TYPE(id) __CFBundle *CFBundleRef;

/* Keys of the Info.plist, for CFBundleGetValueForInfoDictionaryKey and the dictionary from
   CFBundleGetInfoDictionary. */
CF_EXPORT const CFStringRef kCFBundleInfoDictionaryVersionKey;
CF_EXPORT const CFStringRef kCFBundleExecutableKey;
CF_EXPORT const CFStringRef kCFBundleIdentifierKey;
CF_EXPORT const CFStringRef kCFBundleVersionKey;
CF_EXPORT const CFStringRef kCFBundleDevelopmentRegionKey;
CF_EXPORT const CFStringRef kCFBundleNameKey;
CF_EXPORT const CFStringRef kCFBundleLocalizationsKey;

/* Get rule: neither this nor the next result is owned by the caller. Both are NULL when no bundle
   matches, and CFBundleGetBundleWithIdentifier looks only among bundles already known to the
   process. */
CF_EXPORT CFBundleRef _Nullable CFBundleGetMainBundle(void);
CF_EXPORT CFBundleRef _Nullable CFBundleGetBundleWithIdentifier(CFStringRef bundleID);
/* Create rule: the caller releases the bundle; NULL when no bundle is found at the URL. */
CF_EXPORT CFBundleRef _Nullable CFBundleCreate(CFAllocatorRef _Nullable allocator, CFURLRef bundleURL);
CF_EXPORT CFTypeID CFBundleGetTypeID(void);
CF_EXPORT CFURLRef _Nullable CFBundleCopyBundleURL(CFBundleRef bundle);
CF_EXPORT CFURLRef _Nullable CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
CF_EXPORT CFURLRef _Nullable CFBundleCopyExecutableURL(CFBundleRef bundle);
CF_EXPORT CFStringRef _Nullable CFBundleGetIdentifier(CFBundleRef bundle);
CF_EXPORT UInt32 CFBundleGetVersionNumber(CFBundleRef bundle);
CF_EXPORT CFDictionaryRef _Nullable CFBundleGetInfoDictionary(CFBundleRef bundle);
/* Values from the bundle's localized InfoPlist.strings, for the current localization. */
CF_EXPORT CFDictionaryRef _Nullable CFBundleGetLocalInfoDictionary(CFBundleRef bundle);
/* Prefers a localized value, if one exists, to the raw Info.plist value. */
CF_EXPORT CFTypeRef _Nullable CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key);
/* Searches the resources directory and its localized subdirectories for the preferred
   localization; subDirName narrows the search to that subdirectory. */
CF_EXPORT CFURLRef _Nullable CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef resourceName,
                                                     CFStringRef _Nullable resourceType,
                                                     CFStringRef _Nullable subDirName);
CF_EXPORT CFArrayRef _Nullable CFBundleCopyResourceURLsOfType(CFBundleRef bundle, CFStringRef _Nullable resourceType,
                                                              CFStringRef _Nullable subDirName);
/* Looks key up in tableName, or Localizable when NULL. When the key is missing it returns value,
   or key if value is NULL or empty. The result is never NULL and the caller releases it. */
CF_EXPORT CFStringRef CFBundleCopyLocalizedString(CFBundleRef bundle, CFStringRef _Nullable key,
                                                  CFStringRef _Nullable value, CFStringRef _Nullable tableName)
    CF_FORMAT_ARGUMENT(2);
CF_EXPORT CFArrayRef CFBundleCopyBundleLocalizations(CFBundleRef bundle);
CF_EXPORT CFDictionaryRef _Nullable CFBundleCopyInfoDictionaryInDirectory(CFURLRef bundleURL);
CF_EXPORT CFDictionaryRef _Nullable CFBundleCopyInfoDictionaryForURL(CFURLRef url);
/* Fills the two four-character codes for the bundle's package type and creator. */
CF_EXPORT void CFBundleGetPackageInfo(CFBundleRef bundle, UInt32 *packageType, UInt32 *packageCreator);
CF_EXPORT Boolean CFBundleGetPackageInfoInDirectory(CFURLRef url, UInt32 *packageType, UInt32 *packageCreator);
/* Keeps from locArray those matching the user's preferred languages, best match first. */
CF_EXPORT CFArrayRef CFBundleCopyPreferredLocalizationsFromArray(CFArrayRef locArray);

/* The architectures of a bundle's executable, as the Mach-O CPU types (cpu_type_t) its slices are built for. */
enum {
    /* Each 64-bit value is its 32-bit counterpart plus 0x01000000, e.g. I386 0x00000007 and X86_64
       0x01000007. */
    kCFBundleExecutableArchitectureI386 = 0x00000007,
    kCFBundleExecutableArchitecturePPC = 0x00000012,
    kCFBundleExecutableArchitectureX86_64 = 0x01000007,
    kCFBundleExecutableArchitecturePPC64 = 0x01000012,
    kCFBundleExecutableArchitectureARM64 API_AVAILABLE(macos(11.0), ios(14.0)) = 0x0100000c,
};
/* An array of CFNumbers with the values above, one per architecture in the executable; NULL when
   there is no executable. */
CF_EXPORT CFArrayRef _Nullable CFBundleCopyExecutableArchitectures(CFBundleRef bundle) API_AVAILABLE(macos(10.5), ios(2.0));
CF_EXPORT CFArrayRef _Nullable CFBundleCopyExecutableArchitecturesForURL(CFURLRef url)
    API_AVAILABLE(macos(10.5), ios(2.0));

/* Loading a bundle's executable code and looking up its symbols by name. */
CF_EXPORT Boolean CFBundleLoadExecutable(CFBundleRef bundle);
/* True once CFBundleLoadExecutable, or a symbol lookup below that loads the code, has succeeded. */
CF_EXPORT Boolean CFBundleIsExecutableLoaded(CFBundleRef bundle);
/* Any pointer obtained from the lookups below is invalid after unloading. */
CF_EXPORT void CFBundleUnloadExecutable(CFBundleRef bundle);
CF_EXPORT void *_Nullable CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName);
/* ftbl needs one slot per name and is filled in the same order, with NULL for names not found. */
CF_EXPORT void CFBundleGetFunctionPointersForNames(CFBundleRef bundle, CFArrayRef functionNames, void *_Nullable ftbl[_Nonnull]);
CF_EXPORT void *_Nullable CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName);

/* The localised-string macros, read by the tools that extract strings files. */
#define CFCopyLocalizedString(key, comment) CFBundleCopyLocalizedString(CFBundleGetMainBundle(), (key), (key), NULL)
/* The comment argument is dropped from the expansion and serves only the extraction tools; key
   doubles as the default value, so a missing key yields the key itself. */
#define CFCopyLocalizedStringFromTable(key, tbl, comment)                                                            \
    CFBundleCopyLocalizedString(CFBundleGetMainBundle(), (key), (key), (tbl))
#define CFCopyLocalizedStringFromTableInBundle(key, tbl, bundle, comment)                                            \
    CFBundleCopyLocalizedString((bundle), (key), (key), (tbl))
/* Only this form gives a default value separate from the key. */
#define CFCopyLocalizedStringWithDefaultValue(key, tbl, bundle, value, comment)                                      \
    CFBundleCopyLocalizedString((bundle), (key), (value), (tbl))

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFBUNDLE__ */
