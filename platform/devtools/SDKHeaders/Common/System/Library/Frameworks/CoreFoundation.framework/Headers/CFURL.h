/* CFURL.h: URLs (bridged to NSURL): creation from strings and file-system paths, and their parts. */
#ifndef __COREFOUNDATION_CFURL__
#define __COREFOUNDATION_CFURL__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFData.h>
#include <CoreFoundation/CFArray.h>
#include <CoreFoundation/CFError.h>
#include <CoreFoundation/CFString.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef CF_ENUM(CFIndex, CFURLPathStyle) {
    /* The style tells how file-system path strings are split: POSIX paths use '/' and Windows
       paths use '\' and drive letters. */
    kCFURLPOSIXPathStyle = 0,
    kCFURLHFSPathStyle CF_DEPRECATED(10_0, 10_9, 2_0, 7_0, "Carbon file paths are deprecated") = 1,
    kCFURLWindowsPathStyle = 2
};

typedef const struct CF_BRIDGED_TYPE(NSURL) __CFURL *CFURLRef;

CF_EXPORT CFTypeID CFURLGetTypeID(void);
/* Returns NULL when URLString is not a valid URL string. A relative string stays relative with
   baseURL attached, and CFURLCopyAbsoluteURL joins them. */
CF_EXPORT CFURLRef _Nullable CFURLCreateWithString(CFAllocatorRef _Nullable allocator, CFStringRef URLString,
                                                   CFURLRef _Nullable baseURL);
CF_EXPORT CFURLRef _Nullable CFURLCreateWithFileSystemPath(CFAllocatorRef _Nullable allocator, CFStringRef filePath,
                                                           CFURLPathStyle pathStyle, Boolean isDirectory);
/* buffer holds bufLen bytes of a file-system path and need not end in a NUL byte. */
CF_EXPORT CFURLRef _Nullable CFURLCreateFromFileSystemRepresentation(CFAllocatorRef _Nullable allocator,
                                                                     const UInt8 *buffer, CFIndex bufLen,
                                                                     Boolean isDirectory);
/* Writes a NUL-terminated path and returns false when it does not fit in maxBufLen bytes. With
   resolveAgainstBase false, a relative URL yields only its relative part. */
CF_EXPORT Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean resolveAgainstBase, UInt8 *buffer,
                                                   CFIndex maxBufLen);
/* Returns the string exactly as the URL holds it, relative part only and still percent-escaped. */
CF_EXPORT CFStringRef CFURLGetString(CFURLRef anURL);
/* NULL when the URL was made without a base. */
CF_EXPORT CFURLRef _Nullable CFURLGetBaseURL(CFURLRef anURL);
CF_EXPORT CFURLRef _Nullable CFURLCopyAbsoluteURL(CFURLRef relativeURL);
/* Unlike CFURLCopyPath, percent escapes are removed from the returned path. */
CF_EXPORT CFStringRef _Nullable CFURLCopyFileSystemPath(CFURLRef anURL, CFURLPathStyle pathStyle);
CF_EXPORT CFStringRef _Nullable CFURLCopyScheme(CFURLRef anURL);
CF_EXPORT CFStringRef _Nullable CFURLCopyHostName(CFURLRef anURL);
/* The path keeps its percent escapes, so a space stays "%20". */
CF_EXPORT CFStringRef _Nullable CFURLCopyPath(CFURLRef anURL);
CF_EXPORT CFStringRef _Nullable CFURLCopyLastPathComponent(CFURLRef url);
/* Returned without the dot; for .../b.tar.gz it is "gz", while CFURLCopyLastPathComponent gives
   "b.tar.gz". */
CF_EXPORT CFStringRef _Nullable CFURLCopyPathExtension(CFURLRef url);
/* Adds one component after the last slash; isDirectory true also adds a trailing slash. */
CF_EXPORT CFURLRef _Nullable CFURLCreateCopyAppendingPathComponent(CFAllocatorRef _Nullable allocator, CFURLRef url,
                                                                   CFStringRef pathComponent, Boolean isDirectory);
CF_EXPORT CFURLRef _Nullable CFURLCreateCopyDeletingLastPathComponent(CFAllocatorRef _Nullable allocator,
                                                                      CFURLRef url);

/* Percent escapes, as the older API made and removed them. */
CF_EXPORT CFStringRef _Nullable CFURLCreateStringByReplacingPercentEscapes(CFAllocatorRef _Nullable allocator,
                                                                           CFStringRef originalString,
                                                                           CFStringRef charactersToLeaveEscaped);
CF_EXPORT CFStringRef _Nullable CFURLCreateStringByReplacingPercentEscapesUsingEncoding(
    CFAllocatorRef _Nullable allocator, CFStringRef origString, CFStringRef _Nullable charsToLeaveEscaped,
    CFStringEncoding encoding) API_DEPRECATED("Use CFURLCreateStringByReplacingPercentEscapes", macos(10.0, 10.11),
                                              ios(2.0, 9.0));
/* charactersToLeaveUnescaped are kept even when they would normally be escaped, and
   legalURLCharactersToBeEscaped are escaped even though they are legal in a URL. */
CF_EXPORT CFStringRef CFURLCreateStringByAddingPercentEscapes(CFAllocatorRef _Nullable allocator,
                                                              CFStringRef originalString,
                                                              CFStringRef _Nullable charactersToLeaveUnescaped,
                                                              CFStringRef _Nullable legalURLCharactersToBeEscaped,
                                                              CFStringEncoding encoding)
    API_DEPRECATED("Use -[NSString stringByAddingPercentEncodingWithAllowedCharacters:]", macos(10.0, 10.11),
                   ios(2.0, 9.0));
/* The query is returned without its '?'. With NULL for charactersToLeaveEscaped, no escape
   sequences are replaced. */
CF_EXPORT CFStringRef _Nullable CFURLCopyQueryString(CFURLRef anURL, CFStringRef _Nullable charactersToLeaveEscaped);
CF_EXPORT CFStringRef _Nullable CFURLCopyFragment(CFURLRef anURL, CFStringRef _Nullable charactersToLeaveEscaped);
/* Returns -1 when the URL names no port. */
CF_EXPORT SInt32 CFURLGetPortNumber(CFURLRef anURL);
/* URLBytes are read in the given encoding, and percent escapes in them are decoded with it too. */
CF_EXPORT CFURLRef _Nullable CFURLCreateWithBytes(CFAllocatorRef _Nullable allocator, const UInt8 *URLBytes,
                                                  CFIndex length, CFStringEncoding encoding,
                                                  CFURLRef _Nullable baseURL);

/* Bookmarks: data that finds a file again after it moved or was renamed, also in a sandbox (security scope). */
typedef CF_OPTIONS(CFOptionFlags, CFURLBookmarkCreationOptions) {
    /* Flags are ORed together. A bookmark meant for CFURLWriteBookmarkDataToFile must be made with
       kCFURLBookmarkCreationSuitableForBookmarkFile, and the security-scope flags exist only on
       macOS. */
    kCFURLBookmarkCreationMinimalBookmarkMask = (1UL << 9),
    kCFURLBookmarkCreationSuitableForBookmarkFile = (1UL << 10),
    kCFURLBookmarkCreationWithSecurityScope API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos) = (1UL << 11),
    kCFURLBookmarkCreationSecurityScopeAllowOnlyReadAccess API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos) =
        (1UL << 12),
    kCFURLBookmarkCreationWithoutImplicitSecurityScope API_AVAILABLE(macos(11.2), ios(14.2)) = (1UL << 29),
    kCFURLBookmarkCreationPreferFileIDResolutionMask API_DEPRECATED("Not supported", macos(10.6, 10.9), ios(4.0, 7.0)) =
        (1UL << 8),
};
typedef CF_OPTIONS(CFOptionFlags, CFURLBookmarkResolutionOptions) {
    /* WithoutUI stops resolution from asking the user anything, and WithoutMounting stops it from
       mounting volumes. The kCFBookmark names have the same values as the kCFURLBookmark ones. */
    kCFURLBookmarkResolutionWithoutUIMask = (1UL << 8),
    kCFURLBookmarkResolutionWithoutMountingMask = (1UL << 9),
    kCFURLBookmarkResolutionWithSecurityScope API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos) = (1UL << 10),
    kCFURLBookmarkResolutionWithoutImplicitStartAccessing API_AVAILABLE(macos(11.2), ios(14.2)) = (1UL << 15),
    kCFBookmarkResolutionWithoutUIMask = kCFURLBookmarkResolutionWithoutUIMask,
    kCFBookmarkResolutionWithoutMountingMask = kCFURLBookmarkResolutionWithoutMountingMask,
};
typedef CFOptionFlags CFURLBookmarkFileCreationOptions;

/* error is set only when NULL is returned, and the caller then owns the CFError. */
CF_EXPORT CFDataRef _Nullable CFURLCreateBookmarkData(CFAllocatorRef _Nullable allocator, CFURLRef url,
                                                      CFURLBookmarkCreationOptions options,
                                                      CFArrayRef _Nullable resourcePropertiesToInclude,
                                                      CFURLRef _Nullable relativeToURL,
                                                      CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* The file can still be found when *isStale comes back true, but the bookmark should be made again
   with CFURLCreateBookmarkData. */
CF_EXPORT CFURLRef _Nullable CFURLCreateByResolvingBookmarkData(CFAllocatorRef _Nullable allocator, CFDataRef bookmark,
                                                                CFURLBookmarkResolutionOptions options,
                                                                CFURLRef _Nullable relativeToURL,
                                                                CFArrayRef _Nullable resourcePropertiesToInclude,
                                                                Boolean *_Nullable isStale,
                                                                CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* resourcePropertiesToReturn holds kCFURL...Key constants; values come from the bookmark itself
   and are read only if they were stored there. */
CF_EXPORT CFDictionaryRef _Nullable CFURLCreateResourcePropertiesForKeysFromBookmarkData(
    CFAllocatorRef _Nullable allocator, CFArrayRef resourcePropertiesToReturn, CFDataRef bookmark)
    API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT CFTypeRef _Nullable CFURLCreateResourcePropertyForKeyFromBookmarkData(CFAllocatorRef _Nullable allocator,
                                                                               CFStringRef resourcePropertyKey,
                                                                               CFDataRef bookmark)
    API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT CFDataRef _Nullable CFURLCreateBookmarkDataFromFile(CFAllocatorRef _Nullable allocator, CFURLRef fileURL,
                                                              CFErrorRef _Nullable *_Nullable errorRef)
    API_AVAILABLE(macos(10.6), ios(5.0));
/* Returns false and sets errorRef when the write fails. */
CF_EXPORT Boolean CFURLWriteBookmarkDataToFile(CFDataRef bookmarkRef, CFURLRef fileURL,
                                               CFURLBookmarkFileCreationOptions options,
                                               CFErrorRef _Nullable *_Nullable errorRef)
    API_AVAILABLE(macos(10.6), ios(5.0));
/* The bookmark of an alias record of the Alias Manager (macOS only). */
CF_EXPORT CFDataRef _Nullable CFURLCreateBookmarkDataFromAliasRecord(CFAllocatorRef _Nullable allocatorRef,
                                                                     CFDataRef aliasRecordDataRef)
    API_DEPRECATED("The Carbon Alias Manager is deprecated", macos(10.6, 11.0)) API_UNAVAILABLE(ios, watchos, tvos);
/* Each call that returns true needs one matching CFURLStopAccessingSecurityScopedResource call;
   after a false return, no Stop call is needed. */
CF_EXPORT Boolean CFURLStartAccessingSecurityScopedResource(CFURLRef url) API_AVAILABLE(macos(10.7), ios(8.0));
CF_EXPORT void CFURLStopAccessingSecurityScopedResource(CFURLRef url) API_AVAILABLE(macos(10.7), ios(8.0));

/* The resource properties of a file URL (its size, dates, kind and volume), read one by one or several at a time, and
   set; whether the resource can be reached; and file path and file reference URLs of a file URL. */
CF_EXPORT Boolean CFURLCopyResourcePropertyForKey(CFURLRef url, CFStringRef key, void *propertyValueTypeRefPtr,
                                                  CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* keys holds kCFURL...Key constants, and each result value has the same type that
   CFURLCopyResourcePropertyForKey gives. */
CF_EXPORT CFDictionaryRef _Nullable CFURLCopyResourcePropertiesForKeys(CFURLRef url, CFArrayRef keys,
                                                                      CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* Returns false and sets error when the value cannot be written. */
CF_EXPORT Boolean CFURLSetResourcePropertyForKey(CFURLRef url, CFStringRef key, CFTypeRef _Nullable propertyValue,
                                                 CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* Property values are cached in the URL object, so after the file changes, clear the cache to make
   the next read go back to the file system. */
CF_EXPORT void CFURLClearResourcePropertyCacheForKey(CFURLRef url, CFStringRef key) API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT void CFURLClearResourcePropertyCache(CFURLRef url) API_AVAILABLE(macos(10.6), ios(4.0));
/* Checks the file system directly; a false result sets error. */
CF_EXPORT Boolean CFURLResourceIsReachable(CFURLRef url, CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* Turns a file reference URL back into a path URL, so any rename since it was made shows in the
   path. */
CF_EXPORT CFURLRef _Nullable CFURLCreateFilePathURL(CFAllocatorRef _Nullable allocator, CFURLRef url,
                                                   CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* The result names the file by its identity on its volume rather than by its path, so it stays
   valid after a rename or move within that volume. */
CF_EXPORT CFURLRef _Nullable CFURLCreateFileReferenceURL(CFAllocatorRef _Nullable allocator, CFURLRef url,
                                                        CFErrorRef _Nullable *_Nullable error)
    API_AVAILABLE(macos(10.6), ios(4.0));
/* Keys for the property functions above. Names are CFStrings, Is keys give CFBooleans, date keys
   CFDates, size keys CFNumbers, and parent and volume URL keys CFURLs. */
CF_EXPORT const CFStringRef kCFURLNameKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLLocalizedNameKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsRegularFileKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsDirectoryKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsSymbolicLinkKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsVolumeKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsPackageKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsHiddenKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsReadableKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLIsWritableKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLCreationDateKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLContentAccessDateKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLContentModificationDateKey API_AVAILABLE(macos(10.6), ios(4.0));
/* The logical size in bytes; kCFURLFileAllocatedSizeKey counts whole blocks on disk, so it may be
   larger. */
CF_EXPORT const CFStringRef kCFURLFileSizeKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLFileAllocatedSizeKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLTotalFileSizeKey API_AVAILABLE(macos(10.7), ios(5.0));
CF_EXPORT const CFStringRef kCFURLTypeIdentifierKey
    API_DEPRECATED("Use kCFURLContentTypeKey", macos(10.6, 100000), ios(4.0, 100000));
CF_EXPORT const CFStringRef kCFURLParentDirectoryURLKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLVolumeURLKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLVolumeNameKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLVolumeAvailableCapacityKey API_AVAILABLE(macos(10.6), ios(4.0));
CF_EXPORT const CFStringRef kCFURLVolumeTotalCapacityKey API_AVAILABLE(macos(10.6), ios(4.0));
/* A CFBoolean that can be set with CFURLSetResourcePropertyForKey to keep the file out of backups. */
CF_EXPORT const CFStringRef kCFURLIsExcludedFromBackupKey API_AVAILABLE(macos(10.8), ios(5.1));

/* File-system references of the Carbon File Manager (FSRef is defined in CoreServices/Files.h of macOS). */
struct FSRef;
CF_EXPORT CFURLRef _Nullable CFURLCreateFromFSRef(CFAllocatorRef _Nullable allocator, const struct FSRef *fsRef)
    API_DEPRECATED("Not supported", macos(10.0, 10.9), ios(2.0, 7.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
CF_EXPORT Boolean CFURLGetFSRef(CFURLRef url, struct FSRef *fsRef)
    API_DEPRECATED("Not supported", macos(10.0, 10.9), ios(2.0, 7.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFURL__ */
