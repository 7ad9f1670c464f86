/* NSFileManager.h: the file system: folder contents, file existence and attributes, copying, moving, removing. */
#import <Foundation/NSObject.h>
#import <Foundation/NSEnumerator.h>
#import <Foundation/NSError.h>
#import <Foundation/NSPathUtilities.h>
#import <Foundation/NSURL.h>
#import <Foundation/NSNotification.h>
#import <Foundation/NSDictionary.h>

/* NSDirectoryEnumerator and the delegate protocol are declared ahead because methods and the
   delegate property name them before their definitions near the end of this header. */
@class NSArray<ObjectType>, NSData, NSDate, NSDictionary<KeyType, ObjectType>, NSNumber, NSString;
@class NSDirectoryEnumerator<ObjectType>;
@protocol NSFileManagerDelegate;

/* In this region NSError ** parameters are still treated as nullable, so callers may pass NULL
   when they do not need the error. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSFileAttributeKey NS_TYPED_EXTENSIBLE_ENUM;
/* Attribute keys are an extensible set of strings, while the values stored under NSFileType and
   NSFileProtectionKey come from fixed sets of constants declared at the end. */
typedef NSString *NSFileAttributeType NS_TYPED_ENUM;
/* Values stored under NSFileProtectionKey; the four constants near the end are the whole set. */
typedef NSString *NSFileProtectionType NS_TYPED_ENUM;

/* Bits are combined with |. For example, SkipHiddenVolumes | ProduceFileReferenceURLs is 2 | 4 =
   6. Bit 0 is not used by this type. */
typedef NS_OPTIONS(NSUInteger, NSVolumeEnumerationOptions) {
    NSVolumeEnumerationSkipHiddenVolumes = 1UL << 1,
    NSVolumeEnumerationProduceFileReferenceURLs = 1UL << 2
} API_AVAILABLE(macos(10.6), ios(4.0));

/* A mask for the contents and enumerator calls. For example, SkipsSubdirectoryDescendants |
   SkipsHiddenFiles is 1 | 4 = 5, which lists only the visible entries of the top folder. With
   IncludesDirectoriesPostOrder, each directory is returned a second time after its contents, and
   isEnumeratingDirectoryPostOrder tells the two visits apart. */
typedef NS_OPTIONS(NSUInteger, NSDirectoryEnumerationOptions) {
    NSDirectoryEnumerationSkipsSubdirectoryDescendants = 1UL << 0,
    NSDirectoryEnumerationSkipsPackageDescendants = 1UL << 1,
    NSDirectoryEnumerationSkipsHiddenFiles = 1UL << 2,
    NSDirectoryEnumerationIncludesDirectoriesPostOrder API_AVAILABLE(macos(10.15), ios(13.0)) = 1UL << 3,
    NSDirectoryEnumerationProducesRelativePathURLs API_AVAILABLE(macos(10.15), ios(13.0)) = 1UL << 4,
} API_AVAILABLE(macos(10.6), ios(4.0));

/* Options for replaceItemAtURL:withItemAtURL:…; passing 0 selects neither behaviour. */
typedef NS_OPTIONS(NSUInteger, NSFileManagerItemReplacementOptions) {
    /* WithoutDeletingBackupItem keeps the backup named by backupItemName after the replacement
       instead of removing it. */
    NSFileManagerItemReplacementUsingNewMetadataOnly = 1UL << 0,
    NSFileManagerItemReplacementWithoutDeletingBackupItem = 1UL << 1
} API_AVAILABLE(macos(10.6), ios(4.0));

/* Most calls that can fail return NO or nil and fill *error when the pointer is non-NULL. Many
   operations come in a path form and a URL form, and the URL forms accept resource keys and
   options. */
@interface NSFileManager : NSObject

@property (class, readonly, strong) NSFileManager *defaultManager;
/* unsafe_unretained means the manager neither retains the delegate nor zeroes the pointer when the
   delegate is deallocated. The owner must clear it first. Since defaultManager is shared across
   the process, set a delegate on an instance you create. */
@property (nullable, unsafe_unretained) id<NSFileManagerDelegate> delegate;

- (nullable NSArray<NSURL *> *)contentsOfDirectoryAtURL:(NSURL *)url
                             includingPropertiesForKeys:(nullable NSArray<NSURLResourceKey> *)keys
                                                options:(NSDirectoryEnumerationOptions)mask
                                                  error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSArray<NSURL *> *)mountedVolumeURLsIncludingResourceValuesForKeys:(nullable NSArray<NSURLResourceKey> *)propertyKeys
                                                                       options:(NSVolumeEnumerationOptions)options
    API_AVAILABLE(macos(10.6), ios(4.0));
- (NSArray<NSURL *> *)URLsForDirectory:(NSSearchPathDirectory)directory
                             inDomains:(NSSearchPathDomainMask)domainMask API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSURL *)URLForDirectory:(NSSearchPathDirectory)directory
                           inDomain:(NSSearchPathDomainMask)domain
                  appropriateForURL:(nullable NSURL *)url
                             create:(BOOL)shouldCreate
                              error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSURL *)containerURLForSecurityApplicationGroupIdentifier:(NSString *)groupIdentifier
    API_AVAILABLE(macos(10.8), ios(7.0));

- (BOOL)setUbiquitous:(BOOL)flag
            itemAtURL:(NSURL *)url
       destinationURL:(NSURL *)destinationURL
                error:(NSError **)error API_AVAILABLE(macos(10.7), ios(5.0));
- (BOOL)isUbiquitousItemAtURL:(NSURL *)url API_AVAILABLE(macos(10.7), ios(5.0));
- (BOOL)startDownloadingUbiquitousItemAtURL:(NSURL *)url error:(NSError **)error API_AVAILABLE(macos(10.7), ios(5.0));
- (BOOL)evictUbiquitousItemAtURL:(NSURL *)url error:(NSError **)error API_AVAILABLE(macos(10.7), ios(5.0));
- (nullable NSURL *)URLForUbiquityContainerIdentifier:(nullable NSString *)containerIdentifier
    API_AVAILABLE(macos(10.7), ios(5.0));
- (nullable NSURL *)URLForPublishingUbiquitousItemAtURL:(NSURL *)url
                                         expirationDate:(NSDate *_Nullable *_Nullable)outDate
                                                  error:(NSError **)error API_AVAILABLE(macos(10.7), ios(5.0));
/* nil when no ubiquity account is available. The token conforms to NSCoding so it can be archived
   and compared with isEqual: on a later launch. Changes are announced by
   NSUbiquityIdentityDidChangeNotification. */
@property (nullable, readonly, copy) id<NSObject, NSCopying, NSCoding> ubiquityIdentityToken
    API_AVAILABLE(macos(10.8), ios(6.0));

- (BOOL)createDirectoryAtURL:(NSURL *)url
    withIntermediateDirectories:(BOOL)createIntermediates
                     attributes:(nullable NSDictionary<NSFileAttributeKey, id> *)attributes
                          error:(NSError **)error API_AVAILABLE(macos(10.7), ios(5.0));
- (BOOL)createDirectoryAtPath:(NSString *)path
    withIntermediateDirectories:(BOOL)createIntermediates
                     attributes:(nullable NSDictionary<NSFileAttributeKey, id> *)attributes
                          error:(NSError **)error API_AVAILABLE(macos(10.5), ios(2.0));
- (nullable NSArray<NSString *> *)contentsOfDirectoryAtPath:(NSString *)path error:(NSError **)error;
- (nullable NSArray<NSString *> *)subpathsOfDirectoryAtPath:(NSString *)path error:(NSError **)error;
- (nullable NSDictionary<NSFileAttributeKey, id> *)attributesOfItemAtPath:(NSString *)path error:(NSError **)error;
- (nullable NSDictionary<NSFileAttributeKey, id> *)attributesOfFileSystemForPath:(NSString *)path
                                                                           error:(NSError **)error;
- (BOOL)setAttributes:(NSDictionary<NSFileAttributeKey, id> *)attributes
         ofItemAtPath:(NSString *)path
                error:(NSError **)error;
- (BOOL)createSymbolicLinkAtPath:(NSString *)path withDestinationPath:(NSString *)destPath error:(NSError **)error;
- (BOOL)createSymbolicLinkAtURL:(NSURL *)url
            withDestinationURL:(NSURL *)destURL
                         error:(NSError **)error API_AVAILABLE(macos(10.7), ios(5.0));
- (nullable NSString *)destinationOfSymbolicLinkAtPath:(NSString *)path error:(NSError **)error;

- (BOOL)copyItemAtPath:(NSString *)srcPath toPath:(NSString *)dstPath error:(NSError **)error;
- (BOOL)moveItemAtPath:(NSString *)srcPath toPath:(NSString *)dstPath error:(NSError **)error;
- (BOOL)linkItemAtPath:(NSString *)srcPath toPath:(NSString *)dstPath error:(NSError **)error;
- (BOOL)removeItemAtPath:(NSString *)path error:(NSError **)error;
- (BOOL)copyItemAtURL:(NSURL *)srcURL toURL:(NSURL *)dstURL error:(NSError **)error;
- (BOOL)moveItemAtURL:(NSURL *)srcURL toURL:(NSURL *)dstURL error:(NSError **)error;
- (BOOL)removeItemAtURL:(NSURL *)URL error:(NSError **)error;
- (BOOL)trashItemAtURL:(NSURL *)url
      resultingItemURL:(NSURL *_Nullable *_Nullable)outResultingURL
                 error:(NSError **)error API_AVAILABLE(macos(10.8), ios(11.0));
- (BOOL)replaceItemAtURL:(NSURL *)originalItemURL
           withItemAtURL:(NSURL *)newItemURL
          backupItemName:(nullable NSString *)backupItemName
                 options:(NSFileManagerItemReplacementOptions)options
        resultingItemURL:(NSURL *_Nullable *_Nullable)resultingURL
                   error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));

/* The working directory belongs to the whole process, so changeCurrentDirectoryPath: alters how
   every relative path in any other call is resolved. */
@property (readonly, copy) NSString *currentDirectoryPath;
- (BOOL)changeCurrentDirectoryPath:(NSString *)path;

- (BOOL)fileExistsAtPath:(NSString *)path;
- (BOOL)fileExistsAtPath:(NSString *)path isDirectory:(nullable BOOL *)isDirectory;
- (BOOL)isReadableFileAtPath:(NSString *)path;
- (BOOL)isWritableFileAtPath:(NSString *)path;
- (BOOL)isExecutableFileAtPath:(NSString *)path;
- (BOOL)isDeletableFileAtPath:(NSString *)path;
- (BOOL)contentsEqualAtPath:(NSString *)path1 andPath:(NSString *)path2;
- (NSString *)displayNameAtPath:(NSString *)path;
- (nullable NSArray<NSString *> *)componentsToDisplayForPath:(NSString *)path;

- (nullable NSDirectoryEnumerator<NSString *> *)enumeratorAtPath:(NSString *)path;
#if defined(__BLOCKS__)
- (nullable NSDirectoryEnumerator<NSURL *> *)enumeratorAtURL:(NSURL *)url
                                  includingPropertiesForKeys:(nullable NSArray<NSURLResourceKey> *)keys
                                                     options:(NSDirectoryEnumerationOptions)mask
                                                errorHandler:(nullable BOOL (^)(NSURL *url, NSError *error))handler
    API_AVAILABLE(macos(10.6), ios(4.0));
#endif
- (nullable NSArray<NSString *> *)subpathsAtPath:(NSString *)path;

- (nullable NSData *)contentsAtPath:(NSString *)path;
- (BOOL)createFileAtPath:(NSString *)path
                contents:(nullable NSData *)data
              attributes:(nullable NSDictionary<NSFileAttributeKey, id> *)attr;
- (const char *)fileSystemRepresentationWithPath:(NSString *)path NS_RETURNS_INNER_POINTER;
- (NSString *)stringWithFileSystemRepresentation:(const char *)str length:(NSUInteger)len;

/* A per-user location for scratch files; the copy attribute gives callers their own NSURL. */
@property (readonly, copy) NSURL *temporaryDirectory API_AVAILABLE(macos(10.12), ios(10.0));
/* Unavailable on iOS, so code that reads it must be compiled only for macOS. */
@property (readonly, copy) NSURL *homeDirectoryForCurrentUser API_AVAILABLE(macos(10.12)) API_UNAVAILABLE(ios);

/* The path forms take NSString paths, which fileSystemRepresentationWithPath: converts to the C
   string the file system expects. That inner pointer lives only as long as the string it came
   from. */
@end

/* The first releases' methods, which report no error. */
@interface NSFileManager (NSDeprecated)
- (nullable NSDictionary *)fileAttributesAtPath:(NSString *)path
                                   traverseLink:(BOOL)yorn
    API_DEPRECATED("Use -attributesOfItemAtPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
- (BOOL)changeFileAttributes:(NSDictionary *)attributes
                      atPath:(NSString *)path
    API_DEPRECATED("Use -setAttributes:ofItemAtPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
- (nullable NSArray *)directoryContentsAtPath:(NSString *)path
    API_DEPRECATED("Use -contentsOfDirectoryAtPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
- (nullable NSDictionary *)fileSystemAttributesAtPath:(NSString *)path
    API_DEPRECATED("Use -attributesOfFileSystemForPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
- (nullable NSString *)pathContentOfSymbolicLinkAtPath:(NSString *)path
    API_DEPRECATED("Use -destinationOfSymbolicLinkAtPath:error:", macos(10.0, 10.5), ios(2.0, 2.0));
- (BOOL)createSymbolicLinkAtPath:(NSString *)path
                     pathContent:(NSString *)otherpath
    API_DEPRECATED("Use -createSymbolicLinkAtPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
- (BOOL)createDirectoryAtPath:(NSString *)path
                   attributes:(NSDictionary *)attributes
    API_DEPRECATED("Use -createDirectoryAtPath:withIntermediateDirectories:attributes:error: instead",
                   macos(10.0, 10.5), ios(2.0, 2.0));
- (BOOL)removeFileAtPath:(NSString *)path handler:(nullable id)handler
    API_DEPRECATED("Use -removeItemAtPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
- (BOOL)movePath:(NSString *)source toPath:(NSString *)destination handler:(nullable id)handler
    API_DEPRECATED("Use -moveItemAtPath:toPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
- (BOOL)copyPath:(NSString *)source toPath:(NSString *)destination handler:(nullable id)handler
    API_DEPRECATED("Use -copyItemAtPath:toPath:error: instead", macos(10.0, 10.5), ios(2.0, 2.0));
/* These report failure only by NO or nil, with no NSError; each deprecation message names the
   replacement above. */
@end

@protocol NSFileManagerDelegate <NSObject>
@optional
- (BOOL)fileManager:(NSFileManager *)fileManager shouldCopyItemAtPath:(NSString *)srcPath toPath:(NSString *)dstPath;
- (BOOL)fileManager:(NSFileManager *)fileManager shouldMoveItemAtPath:(NSString *)srcPath toPath:(NSString *)dstPath;
- (BOOL)fileManager:(NSFileManager *)fileManager shouldRemoveItemAtPath:(NSString *)path;
- (BOOL)fileManager:(NSFileManager *)fileManager
    shouldProceedAfterError:(NSError *)error
          removingItemAtPath:(NSString *)path;
/* Every method is optional. The manager asks before each copy, move or remove, and a NO answer
   skips that item. For a removal error, YES from shouldProceedAfterError lets the operation
   continue past the failing item. */
@end

@interface NSDirectoryEnumerator<ObjectType> : NSEnumerator<ObjectType>
@property (nullable, readonly, copy) NSDictionary<NSFileAttributeKey, id> *fileAttributes;
/* fileAttributes describe the item most recently returned by nextObject; directoryAttributes
   describe the directory the enumeration started from. */
@property (nullable, readonly, copy) NSDictionary<NSFileAttributeKey, id> *directoryAttributes;
/* YES only when IncludesDirectoriesPostOrder was requested and the current directory is being
   returned the second time, after its contents. */
@property (readonly) BOOL isEnumeratingDirectoryPostOrder API_AVAILABLE(macos(10.15), ios(13.0));
- (void)skipDescendents;
/* Depth of the current item below the root: an entry at a/b/c is at level 3. skipDescendents and
   skipDescendants are two spellings of one request: called after nextObject returns a directory,
   they stop the enumerator from descending into it. */
@property (readonly) NSUInteger level API_AVAILABLE(macos(10.6), ios(4.0));
- (void)skipDescendants API_AVAILABLE(macos(10.6), ios(4.0));
@end

@interface NSDictionary<KeyType, ObjectType> (NSFileAttributes)
- (unsigned long long)fileSize;
- (nullable NSDate *)fileModificationDate;
- (nullable NSString *)fileType;
- (NSUInteger)filePosixPermissions;
- (nullable NSString *)fileOwnerAccountName;
- (nullable NSString *)fileGroupOwnerAccountName;
- (NSInteger)fileSystemNumber;
- (NSUInteger)fileSystemFileNumber;
- (BOOL)fileExtensionHidden;
- (OSType)fileHFSCreatorCode;
- (OSType)fileHFSTypeCode;
- (BOOL)fileIsImmutable;
- (BOOL)fileIsAppendOnly;
- (nullable NSDate *)fileCreationDate;
- (nullable NSNumber *)fileOwnerAccountID;
- (nullable NSNumber *)fileGroupOwnerAccountID;
/* Typed readers over a dictionary from attributesOfItemAtPath:error:. The scalar ones have no nil
   result, so test the dictionary for the key when a missing key must be told apart from a zero
   value. */
@end
FOUNDATION_EXPORT NSNotificationName const NSUbiquityIdentityDidChangeNotification API_AVAILABLE(macos(10.8), ios(6.0));

/* The value is one of the NSFileAttributeType constants: directory, regular, symbolic link,
   socket, character special, block special or unknown. */
FOUNDATION_EXPORT NSFileAttributeKey const NSFileType;
FOUNDATION_EXPORT NSFileAttributeType const NSFileTypeDirectory;
FOUNDATION_EXPORT NSFileAttributeType const NSFileTypeRegular;
FOUNDATION_EXPORT NSFileAttributeType const NSFileTypeSymbolicLink;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileSize;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileModificationDate;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileCreationDate;
/* An NSNumber holding the mode bits. For example, octal 0644 is stored as 420 decimal (6·64 + 4·8
   + 4); filePosixPermissions reads it. */
FOUNDATION_EXPORT NSFileAttributeKey const NSFilePosixPermissions;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileOwnerAccountName;
FOUNDATION_EXPORT NSFileAttributeType const NSFileTypeSocket;
FOUNDATION_EXPORT NSFileAttributeType const NSFileTypeCharacterSpecial;
FOUNDATION_EXPORT NSFileAttributeType const NSFileTypeBlockSpecial;
FOUNDATION_EXPORT NSFileAttributeType const NSFileTypeUnknown;
/* The number of hard links to the item. */
FOUNDATION_EXPORT NSFileAttributeKey const NSFileReferenceCount;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileDeviceIdentifier;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileOwnerAccountID;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileGroupOwnerAccountName;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileGroupOwnerAccountID;
/* Together with NSFileSystemFileNumber, this identifies an item on the machine; two paths with
   equal pairs are the same file. */
FOUNDATION_EXPORT NSFileAttributeKey const NSFileSystemNumber;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileSystemFileNumber;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileExtensionHidden;
/* Four-character OSType codes, read through fileHFSCreatorCode and fileHFSTypeCode. */
FOUNDATION_EXPORT NSFileAttributeKey const NSFileHFSCreatorCode;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileHFSTypeCode;
/* The flags read by fileIsImmutable and fileIsAppendOnly; setting them with
   setAttributes:ofItemAtPath:error: changes what later writes may do. */
FOUNDATION_EXPORT NSFileAttributeKey const NSFileImmutable;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileAppendOnly;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileBusy;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileProtectionKey API_AVAILABLE(macos(10.15), ios(4.0));
/* These four keys come from attributesOfFileSystemForPath:error:, not from the per-item attributes
   call. Sizes are in bytes and nodes are counts of file entries. */
FOUNDATION_EXPORT NSFileAttributeKey const NSFileSystemSize;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileSystemFreeSize;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileSystemNodes;
FOUNDATION_EXPORT NSFileAttributeKey const NSFileSystemFreeNodes;
/* The full set of values for NSFileProtectionKey. */
FOUNDATION_EXPORT NSFileProtectionType const NSFileProtectionNone API_AVAILABLE(macos(10.15), ios(4.0));
FOUNDATION_EXPORT NSFileProtectionType const NSFileProtectionComplete API_AVAILABLE(macos(10.15), ios(4.0));
FOUNDATION_EXPORT NSFileProtectionType const NSFileProtectionCompleteUnlessOpen API_AVAILABLE(macos(10.15), ios(5.0));
FOUNDATION_EXPORT NSFileProtectionType const NSFileProtectionCompleteUntilFirstUserAuthentication
    API_AVAILABLE(macos(10.15), ios(5.0));

NS_ASSUME_NONNULL_END
