/* NSPathUtilities.h: path strings (components, extensions, tildes) and the standard folders of the system. */
#import <Foundation/NSString.h>
#import <Foundation/NSArray.h>

/* Until NS_ASSUME_NONNULL_END, every pointer not marked nullable is nonnull. The output parameters
   of completePathIntoString: are explicitly nullable. */
NS_ASSUME_NONNULL_BEGIN

@interface NSString (NSStringPathExtensions)

+ (NSString *)pathWithComponents:(NSArray<NSString *> *)components;
/* A leading slash becomes its own component, so "/tmp/scratch" gives "/", "tmp", "scratch". */
@property (readonly, copy) NSArray<NSString *> *pathComponents;
/* This is YES for paths starting with "/" or "~", and NO for relative ones such as "tmp/scratch". */
@property (readonly, getter=isAbsolutePath) BOOL absolutePath;
/* For "/tmp/scratch.tiff" this gives "scratch.tiff", and for "/" it gives "/". */
@property (readonly, copy) NSString *lastPathComponent;
/* For "/tmp/scratch.tiff" this gives "/tmp", and a path with a single component such as "scratch"
   gives an empty string. */
@property (readonly, copy) NSString *stringByDeletingLastPathComponent;
- (NSString *)stringByAppendingPathComponent:(NSString *)str;
/* For "/tmp/scratch.tiff" this gives "tiff", and it is an empty string when the last component has
   no dot. */
@property (readonly, copy) NSString *pathExtension;
/* For "/tmp/scratch.tiff" this gives "/tmp/scratch"; a path without an extension comes back
   unchanged. */
@property (readonly, copy) NSString *stringByDeletingPathExtension;
- (nullable NSString *)stringByAppendingPathExtension:(NSString *)str;
/* A path inside the home directory is shortened to start with "~". Paths outside it come back
   unchanged. */
@property (readonly, copy) NSString *stringByAbbreviatingWithTildeInPath;
/* A leading "~" becomes the current user's home directory, and "~name" becomes that user's home
   directory. */
@property (readonly, copy) NSString *stringByExpandingTildeInPath;
/* The tilde is expanded and "..", "." and redundant slashes are removed, purely as string work
   except where symlinks must be resolved. */
@property (readonly, copy) NSString *stringByStandardizingPath;
/* Unlike stringByStandardizingPath, this asks the file system, so a path that does not exist may
   come back only partly resolved. */
@property (readonly, copy) NSString *stringByResolvingSymlinksInPath;
- (NSArray<NSString *> *)stringsByAppendingPaths:(NSArray<NSString *> *)paths;
- (NSUInteger)completePathIntoString:(NSString *_Nullable *_Nullable)outputName
                      caseSensitive:(BOOL)flag
                   matchesIntoArray:(NSArray<NSString *> *_Nullable *_Nullable)outputArray
                        filterTypes:(nullable NSArray<NSString *> *)filterTypes;
/* The C string belongs to the receiver, so it must be copied before the string can be released.
   The getter raises if the string cannot be converted to the file system encoding. */
@property (readonly) const char *fileSystemRepresentation NS_RETURNS_INNER_POINTER;
- (BOOL)getFileSystemRepresentation:(char *)cname maxLength:(NSUInteger)max;

@end

@interface NSArray<ObjectType> (NSArrayPathExtensions)
- (NSArray<NSString *> *)pathsMatchingExtensions:(NSArray<NSString *> *)filterTypes;
@end

FOUNDATION_EXPORT NSString *NSUserName(void);
/* This returns the user's full name, while NSUserName returns the login name. */
FOUNDATION_EXPORT NSString *NSFullUserName(void);
FOUNDATION_EXPORT NSString *NSHomeDirectory(void);
/* This returns nil when no user with that name exists. */
FOUNDATION_EXPORT NSString *_Nullable NSHomeDirectoryForUser(NSString *_Nullable userName);
/* The returned directory belongs to the current user. Files left there can be removed by the
   system between launches. */
FOUNDATION_EXPORT NSString *NSTemporaryDirectory(void);
FOUNDATION_EXPORT NSString *NSOpenStepRootDirectory(void);

/* The constants have fixed numeric values, with gaps between 23 and 99 and after 102, so code must
   use the names rather than count through the range. */
typedef NS_ENUM(NSUInteger, NSSearchPathDirectory) {
    NSApplicationDirectory = 1,
    NSDemoApplicationDirectory,
    NSDeveloperApplicationDirectory,
    NSAdminApplicationDirectory,
    NSLibraryDirectory,
    NSDeveloperDirectory,
    NSUserDirectory,
    NSDocumentationDirectory,
    NSDocumentDirectory,
    NSCoreServiceDirectory,
    NSAutosavedInformationDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 11,
    NSDesktopDirectory = 12,
    NSCachesDirectory = 13,
    NSApplicationSupportDirectory = 14,
    NSDownloadsDirectory API_AVAILABLE(macos(10.5), ios(2.0)) = 15,
    NSInputMethodsDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 16,
    NSMoviesDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 17,
    NSMusicDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 18,
    NSPicturesDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 19,
    NSPrinterDescriptionDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 20,
    NSSharedPublicDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 21,
    NSPreferencePanesDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 22,
    NSApplicationScriptsDirectory API_AVAILABLE(macos(10.8)) API_UNAVAILABLE(ios) = 23,
    NSItemReplacementDirectory API_AVAILABLE(macos(10.6), ios(4.0)) = 99,
    NSAllApplicationsDirectory = 100,
    NSAllLibrariesDirectory = 101,
    NSTrashDirectory API_AVAILABLE(macos(10.8), ios(11.0)) = 102
};

/* These are bit flags that combine with OR; for example, NSUserDomainMask | NSLocalDomainMask is
   3. NSAllDomainsMask, 0x0ffff, covers every defined domain. */
typedef NS_OPTIONS(NSUInteger, NSSearchPathDomainMask) {
    NSUserDomainMask = 1,
    NSLocalDomainMask = 2,
    NSNetworkDomainMask = 4,
    NSSystemDomainMask = 8,
    NSAllDomainsMask = 0x0ffff
};

/* The result holds one path for each matching domain, in the order of the domains searched, and
   can be empty. The paths are not checked for existence. With expandTilde NO, user-domain paths
   keep their leading "~". */
FOUNDATION_EXPORT NSArray<NSString *> *NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                                           NSSearchPathDomainMask domainMask,
                                                                           BOOL expandTilde);

NS_ASSUME_NONNULL_END
