/* NSURL.h: URLs (file and network), their parts, resource values, and URL components and query items. */
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>
#import <Foundation/NSCharacterSet.h>

/* Forward declarations let the header use these classes as pointer types without importing their
   headers. The ObjectType and KeyType parameters allow the typed forms written below, such as
   NSArray<NSString *> and NSDictionary<NSURLResourceKey, id>. */
@class NSArray<ObjectType>, NSData, NSDictionary<KeyType, ObjectType>, NSError, NSNumber;

/* Up to the matching NS_ASSUME_NONNULL_END, every pointer without a nullable mark is nonnull. So
   the path passed to initFileURLWithPath: must not be nil, while baseURL and the nullable
   properties may be. A new declaration added here without nullable silently becomes nonnull. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSURLResourceKey NS_TYPED_EXTENSIBLE_ENUM;

/* This constant is a plain NSString because it names a URL scheme. The keys that follow use
   NSURLResourceKey, an NSString pointer typedef marked as an extensible enum, so other code may
   define further keys of the same type. Swift imports that type as a struct with these constants
   as static members. */
FOUNDATION_EXPORT NSString *const NSURLFileScheme;
/* Every key below is passed to getResourceValue:forKey:error:, resourceValuesForKeys:error:,
   setResourceValue:forKey:error: or setResourceValues:error:, or is listed in
   includingResourceValuesForKeys: when bookmark data is made. The value type that comes back
   depends on the key. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLNameKey;
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsRegularFileKey;
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsDirectoryKey;
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsSymbolicLinkKey;
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsHiddenKey;
FOUNDATION_EXPORT NSURLResourceKey const NSURLFileSizeKey;
FOUNDATION_EXPORT NSURLResourceKey const NSURLCreationDateKey;
FOUNDATION_EXPORT NSURLResourceKey const NSURLContentModificationDateKey;
/* API_AVAILABLE gives the first macOS and iOS release that has the symbol. Code whose deployment
   target is earlier, for example macOS 10.7 for this key, gets a compiler warning unless the use
   is wrapped in an @available check. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsExcludedFromBackupKey API_AVAILABLE(macos(10.8), ios(5.1));
FOUNDATION_EXPORT NSURLResourceKey const NSURLContentAccessDateKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLAttributeModificationDateKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLFileAllocatedSizeKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLTotalFileSizeKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLTotalFileAllocatedSizeKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLLocalizedNameKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLParentDirectoryURLKey API_AVAILABLE(macos(10.6), ios(4.0));
/* Any use of this key raises a deprecation warning carrying the quoted message, which points to
   NSURLContentTypeKey. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLTypeIdentifierKey
    API_DEPRECATED("Use NSURLContentTypeKey instead", macos(10.6, 100000), ios(4.0, 100000));
/* This replacement exists only from macOS 11.0 and iOS 14.0. Code that supports earlier releases
   must check with @available and fall back to NSURLTypeIdentifierKey on them. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLContentTypeKey API_AVAILABLE(macos(11.0), ios(14.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsPackageKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsApplicationKey API_AVAILABLE(macos(10.11), ios(9.0));
/* API_UNAVAILABLE(ios) turns any use in an iOS build into a compile error rather than a warning.
   The label, icon, quarantine and tag keys below carry the same mark. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLApplicationIsScriptableKey
    API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsSystemImmutableKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsUserImmutableKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLHasHiddenExtensionKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLLinkCountKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLLocalizedTypeDescriptionKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLLabelNumberKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLLabelColorKey API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSURLResourceKey const NSURLLocalizedLabelKey API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSURLResourceKey const NSURLEffectiveIconKey API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSURLResourceKey const NSURLCustomIconKey API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSURLResourceKey const NSURLFileResourceIdentifierKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIdentifierKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLPreferredIOBlockSizeKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsReadableKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsWritableKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsExecutableKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLFileSecurityKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLPathKey API_AVAILABLE(macos(10.8), ios(6.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLCanonicalPathKey API_AVAILABLE(macos(10.12), ios(10.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsMountTriggerKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLGenerationIdentifierKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLDocumentIdentifierKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLAddedToDirectoryDateKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLQuarantinePropertiesKey API_AVAILABLE(macos(10.10)) API_UNAVAILABLE(ios);
FOUNDATION_EXPORT NSURLResourceKey const NSURLFileResourceTypeKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsAliasFileKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsVolumeKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeURLKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLTagNamesKey API_AVAILABLE(macos(10.9)) API_UNAVAILABLE(ios);
/* The value for this key is one of the NSURLFileProtectionType constants declared just after it. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLFileProtectionKey API_AVAILABLE(macos(11.0), ios(9.0));
/* The protection classes a file's NSURLFileProtectionKey value names. */
typedef NSString *NSURLFileProtectionType NS_TYPED_ENUM;
/* NS_TYPED_ENUM marks this string type as a fixed set, unlike the extensible marking on
   NSURLResourceKey. Swift therefore imports it as a struct whose only expected values are these
   four constants. */
FOUNDATION_EXPORT NSURLFileProtectionType const NSURLFileProtectionNone API_AVAILABLE(macos(11.0), ios(9.0));
FOUNDATION_EXPORT NSURLFileProtectionType const NSURLFileProtectionComplete API_AVAILABLE(macos(11.0), ios(9.0));
FOUNDATION_EXPORT NSURLFileProtectionType const NSURLFileProtectionCompleteUnlessOpen API_AVAILABLE(macos(11.0), ios(9.0));
FOUNDATION_EXPORT NSURLFileProtectionType const NSURLFileProtectionCompleteUntilFirstUserAuthentication
    API_AVAILABLE(macos(11.0), ios(9.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeLocalizedFormatDescriptionKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeTotalCapacityKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeAvailableCapacityKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeMaximumFileSizeKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeResourceCountKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeSupportsPersistentIDsKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeSupportsSymbolicLinksKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeSupportsHardLinksKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeSupportsJournalingKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsJournalingKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeSupportsCaseSensitiveNamesKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeSupportsCasePreservedNamesKey API_AVAILABLE(macos(10.6), ios(4.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsEjectableKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsAutomountedKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsRemovableKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsInternalKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsLocalKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsReadOnlyKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsBrowsableKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeURLForRemountingKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeUUIDStringKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeNameKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeLocalizedNameKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsEncryptedKey API_AVAILABLE(macos(10.12), ios(10.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeIsRootFileSystemKey API_AVAILABLE(macos(10.12), ios(10.0));
/* The two capacity keys here need macOS 10.13 and iOS 11.0, later than
   NSURLVolumeAvailableCapacityKey, so code using them on older targets must keep the older key as
   a fallback. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeAvailableCapacityForImportantUsageKey
    API_AVAILABLE(macos(10.13), ios(11.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLVolumeAvailableCapacityForOpportunisticUsageKey
    API_AVAILABLE(macos(10.13), ios(11.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLIsUbiquitousItemKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLUbiquitousItemHasUnresolvedConflictsKey
    API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLUbiquitousItemIsDownloadingKey API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLUbiquitousItemIsUploadedKey API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLResourceKey const NSURLUbiquitousItemIsUploadingKey API_AVAILABLE(macos(10.7), ios(5.0));
/* The value for this key is one of the three NSURLUbiquitousItemDownloadingStatus constants
   declared next. */
FOUNDATION_EXPORT NSURLResourceKey const NSURLUbiquitousItemDownloadingStatusKey API_AVAILABLE(macos(10.9), ios(7.0));

/* The values of NSURLUbiquitousItemDownloadingStatusKey: not here, here in a version that may be old, here and current. */
typedef NSString *NSURLUbiquitousItemDownloadingStatus NS_TYPED_ENUM;
/* The statuses are NSString pointers, so compare a value read for the status key against them with
   isEqualToString: or the Swift struct's equality. */
FOUNDATION_EXPORT NSURLUbiquitousItemDownloadingStatus const NSURLUbiquitousItemDownloadingStatusNotDownloaded
    API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXPORT NSURLUbiquitousItemDownloadingStatus const NSURLUbiquitousItemDownloadingStatusDownloaded
    API_AVAILABLE(macos(10.9), ios(7.0));
FOUNDATION_EXPORT NSURLUbiquitousItemDownloadingStatus const NSURLUbiquitousItemDownloadingStatusCurrent
    API_AVAILABLE(macos(10.9), ios(7.0));

/* The values of NSURLFileResourceTypeKey. */
typedef NSString *NSURLFileResourceType NS_TYPED_ENUM;
/* These are the possible values of NSURLFileResourceTypeKey. Unknown covers an item that matches
   none of the other seven kinds. */
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeNamedPipe API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeCharacterSpecial
    API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeDirectory API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeBlockSpecial API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeRegular API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeSymbolicLink API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeSocket API_AVAILABLE(macos(10.7), ios(5.0));
FOUNDATION_EXPORT NSURLFileResourceType const NSURLFileResourceTypeUnknown API_AVAILABLE(macos(10.7), ios(5.0));

/* NS_OPTIONS makes a bitmask type, and each member is one distinct bit, so members combine with |
   without overlap. The values are 1UL<<8 = 256, <<9 = 512, <<10 = 1024, <<11 = 2048, <<12 = 4096
   and <<29 = 536870912. For example, MinimalBookmark | SuitableForBookmarkFile = 512 + 1024 =
   1536. The value is passed as the options of
   bookmarkDataWithOptions:includingResourceValuesForKeys:relativeToURL:error:. */
typedef NS_OPTIONS(NSUInteger, NSURLBookmarkCreationOptions) {
    /* This bit is deprecated from macOS 10.9 and iOS 7.0 with the message "Not supported". New
       code should leave it out of the options mask. */
    NSURLBookmarkCreationPreferFileIDResolution API_DEPRECATED("Not supported", macos(10.6, 10.9), ios(4.0, 7.0)) =
        (1UL << 8),
    NSURLBookmarkCreationMinimalBookmark = (1UL << 9),
    NSURLBookmarkCreationSuitableForBookmarkFile = (1UL << 10),
    NSURLBookmarkCreationWithSecurityScope API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos) = (1 << 11),
    NSURLBookmarkCreationSecurityScopeAllowOnlyReadAccess API_AVAILABLE(macos(10.7))
        API_UNAVAILABLE(ios, watchos, tvos) = (1 << 12),
    NSURLBookmarkCreationWithoutImplicitSecurityScope API_AVAILABLE(macos(11.2), ios(14.5), watchos(7.3), tvos(14.5)) =
        (1 << 29),
};

/* These resolution bits are 256, 512, 1024 and 1<<15 = 32768. They reuse bit positions of
   NSURLBookmarkCreationOptions, for example 256 in both, but they mean different things. A value
   of one type must not be passed where the other is expected. They go to
   initByResolvingBookmarkData:, URLByResolvingBookmarkData: and URLByResolvingAliasFileAtURL:. */
typedef NS_OPTIONS(NSUInteger, NSURLBookmarkResolutionOptions) {
    /* The security-scope bit is macOS only. The last bit, available from macOS 11.2 and iOS 14.5,
       lets resolution skip starting access to the resource. */
    NSURLBookmarkResolutionWithoutUI = (1UL << 8),
    NSURLBookmarkResolutionWithoutMounting = (1UL << 9),
    NSURLBookmarkResolutionWithSecurityScope API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos) = (1 << 10),
    NSURLBookmarkResolutionWithoutImplicitStartAccessing API_AVAILABLE(macos(11.2), ios(14.5), watchos(7.3),
                                                                        tvos(14.5)) = (1 << 15),
};

/* This is a plain NSUInteger with no named bits declared here. It is the options argument of
   writeBookmarkData:toURL:options:error:. */
typedef NSUInteger NSURLBookmarkFileCreationOptions;

/* Every property declared on NSURL in this header is readonly, so a URL's parts are fixed once it
   is made; NSURLComponents is the route for changing parts. The string initializers are nullable
   and yield nil for a string they cannot parse, while the file-path ones are nonnull. Subclasses
   must override the initializers marked NS_DESIGNATED_INITIALIZER. Methods that return BOOL or a
   nullable object along with an NSError ** report failure by returning NO or nil and filling
   *error. */
@interface NSURL : NSObject <NSSecureCoding, NSCopying>

- (nullable instancetype)initWithScheme:(NSString *)scheme
                                   host:(nullable NSString *)host
                                   path:(NSString *)path
    API_DEPRECATED("Use NSURLComponents instead", macos(10.0, 10.11), ios(2.0, 9.0));
- (instancetype)initFileURLWithPath:(NSString *)path
                        isDirectory:(BOOL)isDir
                      relativeToURL:(nullable NSURL *)baseURL API_AVAILABLE(macos(10.11), ios(9.0))
    NS_DESIGNATED_INITIALIZER;
- (instancetype)initFileURLWithPath:(NSString *)path
                      relativeToURL:(nullable NSURL *)baseURL API_AVAILABLE(macos(10.11), ios(9.0))
    NS_DESIGNATED_INITIALIZER;
- (instancetype)initFileURLWithPath:(NSString *)path isDirectory:(BOOL)isDir NS_DESIGNATED_INITIALIZER;
- (instancetype)initFileURLWithPath:(NSString *)path NS_DESIGNATED_INITIALIZER;
+ (NSURL *)fileURLWithPath:(NSString *)path isDirectory:(BOOL)isDir relativeToURL:(nullable NSURL *)baseURL
    API_AVAILABLE(macos(10.11), ios(9.0));
+ (NSURL *)fileURLWithPath:(NSString *)path relativeToURL:(nullable NSURL *)baseURL API_AVAILABLE(macos(10.11), ios(9.0));
+ (NSURL *)fileURLWithPath:(NSString *)path isDirectory:(BOOL)isDir;
+ (NSURL *)fileURLWithPath:(NSString *)path;
+ (NSURL *)fileURLWithPathComponents:(NSArray<NSString *> *)components;
+ (NSURL *)fileURLWithFileSystemRepresentation:(const char *)path
                                   isDirectory:(BOOL)isDir
                                 relativeToURL:(nullable NSURL *)baseURL API_AVAILABLE(macos(10.11), ios(9.0));

- (nullable instancetype)initWithString:(NSString *)URLString;
- (nullable instancetype)initWithString:(NSString *)URLString
                          relativeToURL:(nullable NSURL *)baseURL NS_DESIGNATED_INITIALIZER;
+ (nullable instancetype)URLWithString:(NSString *)URLString;
+ (nullable instancetype)URLWithString:(NSString *)URLString relativeToURL:(nullable NSURL *)baseURL;
+ (nullable instancetype)URLWithString:(NSString *)URLString
                encodingInvalidCharacters:(BOOL)encodingInvalidCharacters API_AVAILABLE(macos(14.0), ios(17.0));
+ (NSURL *)URLWithDataRepresentation:(NSData *)data relativeToURL:(nullable NSURL *)baseURL
    API_AVAILABLE(macos(10.11), ios(9.0));

/* These bytes are what URLWithDataRepresentation:relativeToURL: takes back to rebuild the URL. */
@property (readonly, copy) NSData *dataRepresentation API_AVAILABLE(macos(10.11), ios(9.0));
@property (nullable, readonly, copy) NSString *absoluteString;
@property (readonly, copy) NSString *relativeString;
/* baseURL is nil for a URL made without a base, in which case the relative and absolute forms
   coincide. */
@property (nullable, readonly, copy) NSURL *baseURL;
@property (nullable, readonly, copy) NSURL *absoluteURL;
@property (nullable, readonly, copy) NSString *scheme;
@property (nullable, readonly, copy) NSString *resourceSpecifier;
@property (nullable, readonly, copy) NSString *host;
/* The port is an NSNumber and is nil when the URL names no port. NSURLProtectionSpace, by
   contrast, keeps its port as an NSInteger. */
@property (nullable, readonly, copy) NSNumber *port;
@property (nullable, readonly, copy) NSString *user;
@property (nullable, readonly, copy) NSString *password;
/* path is taken after resolving against baseURL, whereas relativePath covers only the URL's own
   relative part. */
@property (nullable, readonly, copy) NSString *path;
@property (nullable, readonly, copy) NSString *fragment;
@property (nullable, readonly, copy) NSString *query;
@property (nullable, readonly, copy) NSString *relativePath;
/* hasDirectoryPath is YES when the path ends in a slash. File URLs made with isDirectory:YES get
   that slash. */
@property (readonly) BOOL hasDirectoryPath API_AVAILABLE(macos(10.11), ios(9.0));
/* NS_RETURNS_INNER_POINTER means the C string lives inside the URL object. ARC keeps the receiver
   alive only through the expression that reads it, so copy the bytes before the URL can be
   released, and never free them. */
@property (readonly) const char *fileSystemRepresentation NS_RETURNS_INNER_POINTER API_AVAILABLE(macos(10.9), ios(7.0));
/* The property is named fileURL, but its getter is isFileURL, so Objective-C calls it as [url
   isFileURL]. */
@property (readonly, getter=isFileURL) BOOL fileURL;
@property (nullable, readonly, copy) NSURL *standardizedURL;
/* filePathURL gives a path-based file URL, and the fileReferenceURL method that follows gives the
   reference form; isFileReferenceURL tells the two forms apart. The resource-value methods below
   cache values on the URL object. removeCachedResourceValueForKey: and
   removeAllCachedResourceValues drop those cached values, and setTemporaryResourceValue:forKey:
   stores a value in that cache only. */
@property (nullable, readonly, copy) NSURL *filePathURL;
- (nullable NSURL *)fileReferenceURL;

- (BOOL)checkResourceIsReachableAndReturnError:(NSError **)error;
- (BOOL)isFileReferenceURL;
- (BOOL)getResourceValue:(out id _Nullable *_Nonnull)value forKey:(NSURLResourceKey)key error:(NSError **)error;
- (nullable NSDictionary<NSURLResourceKey, id> *)resourceValuesForKeys:(NSArray<NSURLResourceKey> *)keys
                                                                 error:(NSError **)error;
- (BOOL)setResourceValue:(nullable id)value forKey:(NSURLResourceKey)key error:(NSError **)error;
- (BOOL)setResourceValues:(NSDictionary<NSURLResourceKey, id> *)keyedValues error:(NSError **)error;
- (void)removeCachedResourceValueForKey:(NSURLResourceKey)key API_AVAILABLE(macos(10.9), ios(7.0));
- (void)removeAllCachedResourceValues API_AVAILABLE(macos(10.9), ios(7.0));
- (void)setTemporaryResourceValue:(nullable id)value forKey:(NSURLResourceKey)key API_AVAILABLE(macos(10.9), ios(7.0));

- (nullable NSData *)bookmarkDataWithOptions:(NSURLBookmarkCreationOptions)options
              includingResourceValuesForKeys:(nullable NSArray<NSURLResourceKey> *)keys
                               relativeToURL:(nullable NSURL *)relativeURL
                                       error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable instancetype)initByResolvingBookmarkData:(NSData *)bookmarkData
                                             options:(NSURLBookmarkResolutionOptions)options
                                       relativeToURL:(nullable NSURL *)relativeURL
                                 bookmarkDataIsStale:(BOOL *_Nullable)isStale
                                               error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable instancetype)URLByResolvingBookmarkData:(NSData *)bookmarkData
                                            options:(NSURLBookmarkResolutionOptions)options
                                      relativeToURL:(nullable NSURL *)relativeURL
                                bookmarkDataIsStale:(BOOL *_Nullable)isStale
                                              error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable NSDictionary<NSURLResourceKey, id> *)resourceValuesForKeys:(NSArray<NSURLResourceKey> *)keys
                                                      fromBookmarkData:(NSData *)bookmarkData
    API_AVAILABLE(macos(10.6), ios(4.0));
+ (BOOL)writeBookmarkData:(NSData *)bookmarkData
                    toURL:(NSURL *)bookmarkFileURL
                  options:(NSURLBookmarkFileCreationOptions)options
                    error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable NSData *)bookmarkDataWithContentsOfURL:(NSURL *)bookmarkFileURL
                                             error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable instancetype)URLByResolvingAliasFileAtURL:(NSURL *)url
                                              options:(NSURLBookmarkResolutionOptions)options
                                                error:(NSError **)error API_AVAILABLE(macos(10.10), ios(8.0));
- (BOOL)startAccessingSecurityScopedResource API_AVAILABLE(macos(10.7), ios(8.0));
- (void)stopAccessingSecurityScopedResource API_AVAILABLE(macos(10.7), ios(8.0));

/* The bookmark methods form a chain: bookmarkDataWithOptions: produces NSData,
   writeBookmarkData:toURL: and bookmarkDataWithContentsOfURL: store and load it, and
   initByResolvingBookmarkData: turns it back into a URL while setting *isStale when it is not
   NULL. Each startAccessingSecurityScopedResource that returns YES should be matched by one
   stopAccessingSecurityScopedResource. */
@end

@interface NSURL (NSURLPathUtilities)
+ (nullable NSURL *)fileURLWithPathComponents:(NSArray<NSString *> *)components;
@property (nullable, readonly, copy) NSArray<NSString *> *pathComponents;
@property (nullable, readonly, copy) NSString *lastPathComponent;
@property (nullable, readonly, copy) NSString *pathExtension;
- (nullable NSURL *)URLByAppendingPathComponent:(NSString *)pathComponent;
- (nullable NSURL *)URLByAppendingPathComponent:(NSString *)pathComponent isDirectory:(BOOL)isDirectory;
@property (nullable, readonly, copy) NSURL *URLByDeletingLastPathComponent;
- (nullable NSURL *)URLByAppendingPathExtension:(NSString *)pathExtension;
/* Deleting the extension of f.tar.gz yields f.tar, so removing both suffixes takes two calls. */
@property (nullable, readonly, copy) NSURL *URLByDeletingPathExtension;
/* URLByStandardizingPath works on the path text alone, whereas URLByResolvingSymlinksInPath
   consults the file system to follow links. */
@property (nullable, readonly, copy) NSURL *URLByStandardizingPath;
@property (nullable, readonly, copy) NSURL *URLByResolvingSymlinksInPath;
@end

@interface NSString (NSURLUtilities)
- (nullable NSString *)stringByAddingPercentEncodingWithAllowedCharacters:(NSCharacterSet *)allowedCharacters
    API_AVAILABLE(macos(10.9), ios(7.0));
/* Adding percent encoding replaces each character outside the allowed set with %XX for each of its
   UTF-8 bytes, so "a b" with URLPathAllowedCharacterSet becomes "a%20b". Removing percent encoding
   is nullable and returns nil for a malformed escape. The two deprecated methods below take an
   explicit encoding instead. */
@property (nullable, readonly, copy) NSString *stringByRemovingPercentEncoding API_AVAILABLE(macos(10.9), ios(7.0));
- (nullable NSString *)stringByAddingPercentEscapesUsingEncoding:(NSStringEncoding)enc
    API_DEPRECATED("Use -stringByAddingPercentEncodingWithAllowedCharacters: instead", macos(10.0, 10.11),
                   ios(2.0, 9.0));
- (nullable NSString *)stringByReplacingPercentEscapesUsingEncoding:(NSStringEncoding)enc
    API_DEPRECATED("Use -stringByRemovingPercentEncoding instead", macos(10.0, 10.11), ios(2.0, 9.0));
@end

@interface NSCharacterSet (NSURLUtilities)
@property (class, readonly, copy) NSCharacterSet *URLUserAllowedCharacterSet API_AVAILABLE(macos(10.9), ios(7.0));
@property (class, readonly, copy) NSCharacterSet *URLPasswordAllowedCharacterSet API_AVAILABLE(macos(10.9), ios(7.0));
@property (class, readonly, copy) NSCharacterSet *URLHostAllowedCharacterSet API_AVAILABLE(macos(10.9), ios(7.0));
@property (class, readonly, copy) NSCharacterSet *URLPathAllowedCharacterSet API_AVAILABLE(macos(10.9), ios(7.0));
/* Each set fits one URL part, to be passed to stringByAddingPercentEncodingWithAllowedCharacters:.
   The query set still allows "&" and "=", so a single query value containing them needs a narrower
   set, or should be given to NSURLQueryItem and NSURLComponents instead. */
@property (class, readonly, copy) NSCharacterSet *URLQueryAllowedCharacterSet API_AVAILABLE(macos(10.9), ios(7.0));
@property (class, readonly, copy) NSCharacterSet *URLFragmentAllowedCharacterSet API_AVAILABLE(macos(10.9), ios(7.0));
@end

/* One name-value pair of a URL's query. */
API_AVAILABLE(macos(10.10), ios(8.0))
@interface NSURLQueryItem : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithName:(NSString *)name value:(nullable NSString *)value NS_DESIGNATED_INITIALIZER;
+ (instancetype)queryItemWithName:(NSString *)name value:(nullable NSString *)value;
/* name is never nil, but value may be. In "?a&b=" item a has a nil value and item b has an empty
   string, and the two forms produce different query text. */
@property (readonly) NSString *name;
@property (nullable, readonly) NSString *value;
@end

/* A URL taken apart, to be read or changed part by part. */
API_AVAILABLE(macos(10.9), ios(7.0))
@interface NSURLComponents : NSObject <NSCopying>
- (instancetype)init;
- (nullable instancetype)initWithURL:(NSURL *)url resolvingAgainstBaseURL:(BOOL)resolve;
+ (nullable instancetype)componentsWithURL:(NSURL *)url resolvingAgainstBaseURL:(BOOL)resolve;
- (nullable instancetype)initWithString:(NSString *)URLString;
+ (nullable instancetype)componentsWithString:(NSString *)URLString;
/* URL is nil when the current parts cannot form a valid URL, for example when a host is set but
   the path does not start with "/". */
@property (nullable, readonly, copy) NSURL *URL;
- (nullable NSURL *)URLRelativeToURL:(nullable NSURL *)baseURL;
@property (nullable, readonly, copy) NSString *string API_AVAILABLE(macos(10.10), ios(8.0));
/* The plain setters from scheme to fragment take decoded text and encode it as needed.
   percentEncodedPath and percentEncodedQuery take text that is already encoded. */
@property (nullable, copy) NSString *scheme;
@property (nullable, copy) NSString *user;
@property (nullable, copy) NSString *password;
@property (nullable, copy) NSString *host;
@property (nullable, copy) NSNumber *port;
@property (nullable, copy) NSString *path;
@property (nullable, copy) NSString *query;
@property (nullable, copy) NSString *fragment;
@property (nullable, copy) NSString *percentEncodedPath;
@property (nullable, copy) NSString *percentEncodedQuery;
/* Setting queryItems rewrites the query in order. For example, (a, "1") followed by (b, nil) gives
   "a=1&b". Duplicate names are kept as separate items, so "a=1&a=2" reads back as two items named
   a. */
@property (nullable, copy) NSArray<NSURLQueryItem *> *queryItems API_AVAILABLE(macos(10.10), ios(8.0));
/* Where each part lies in the string; a part that is absent has the location NSNotFound. */
@property (readonly) NSRange rangeOfScheme API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSRange rangeOfUser API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSRange rangeOfPassword API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSRange rangeOfHost API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSRange rangeOfPort API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSRange rangeOfPath API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSRange rangeOfQuery API_AVAILABLE(macos(10.11), ios(9.0));
@property (readonly) NSRange rangeOfFragment API_AVAILABLE(macos(10.11), ios(9.0));
@end

NS_ASSUME_NONNULL_END
