/*
 * NSBundle.h: bundles (the application and its frameworks): their resources, Info.plist values and localised
 * strings, with the NSLocalizedString macros that look strings up in the bundle's .strings tables.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>
#import <Foundation/NSNotification.h>

/* The generic forms are declared so the properties below can carry element types, such as
   NSDictionary<NSString *, id>. */
@class NSString, NSURL, NSError, NSDictionary<KeyType, ObjectType>, NSArray<ObjectType>, NSNumber;

NS_ASSUME_NONNULL_BEGIN

@interface NSBundle : NSObject

@property (class, readonly, strong) NSBundle *mainBundle;

+ (nullable instancetype)bundleWithPath:(NSString *)path;
- (nullable instancetype)initWithPath:(NSString *)path NS_DESIGNATED_INITIALIZER;
+ (nullable instancetype)bundleWithURL:(NSURL *)url API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable instancetype)initWithURL:(NSURL *)url API_AVAILABLE(macos(10.6), ios(4.0));
+ (NSBundle *)bundleForClass:(Class)aClass;
+ (nullable NSBundle *)bundleWithIdentifier:(NSString *)identifier;
/* Both are copies taken at the call: allBundles holds the main bundle and the loaded bundles that
   are not frameworks, allFrameworks the framework bundles loaded so far. */
@property (class, readonly, copy) NSArray<NSBundle *> *allBundles;
@property (class, readonly, copy) NSArray<NSBundle *> *allFrameworks;

- (BOOL)load;
/* load returns YES when the code is already loaded; preflightAndReturnError: checks whether
   loading could succeed without loading, and loadAndReturnError: fills the error when loading
   fails. */
@property (readonly, getter=isLoaded) BOOL loaded;
- (BOOL)unload;
- (BOOL)preflightAndReturnError:(NSError **)error API_AVAILABLE(macos(10.5), ios(2.0));
- (BOOL)loadAndReturnError:(NSError **)error API_AVAILABLE(macos(10.5), ios(2.0));

/* Each URL has a path counterpart below; the nullable ones are nil when the bundle lacks that
   directory or executable, and appStoreReceiptURL may name a file that does not exist. */
@property (readonly, copy) NSURL *bundleURL API_AVAILABLE(macos(10.6), ios(4.0));
@property (nullable, readonly, copy) NSURL *resourceURL API_AVAILABLE(macos(10.6), ios(4.0));
@property (nullable, readonly, copy) NSURL *executableURL API_AVAILABLE(macos(10.6), ios(4.0));
@property (nullable, readonly, copy) NSURL *privateFrameworksURL API_AVAILABLE(macos(10.6), ios(4.0));
@property (nullable, readonly, copy) NSURL *builtInPlugInsURL API_AVAILABLE(macos(10.6), ios(4.0));
@property (nullable, readonly, copy) NSURL *appStoreReceiptURL API_AVAILABLE(macos(10.7), ios(7.0));
@property (readonly, copy) NSString *bundlePath;
@property (nullable, readonly, copy) NSString *resourcePath;
@property (nullable, readonly, copy) NSString *executablePath;
@property (nullable, readonly, copy) NSString *privateFrameworksPath;
@property (nullable, readonly, copy) NSString *sharedFrameworksPath;
@property (nullable, readonly, copy) NSString *sharedSupportPath;
@property (nullable, readonly, copy) NSString *builtInPlugInsPath;

- (nullable NSURL *)URLForAuxiliaryExecutable:(NSString *)executableName API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSString *)pathForAuxiliaryExecutable:(NSString *)executableName;

- (nullable NSURL *)URLForResource:(nullable NSString *)name
                     withExtension:(nullable NSString *)ext API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSURL *)URLForResource:(nullable NSString *)name
                     withExtension:(nullable NSString *)ext
                      subdirectory:(nullable NSString *)subpath API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSURL *)URLForResource:(nullable NSString *)name
                     withExtension:(nullable NSString *)ext
                      subdirectory:(nullable NSString *)subpath
                      localization:(nullable NSString *)localizationName API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSArray<NSURL *> *)URLsForResourcesWithExtension:(nullable NSString *)ext
                                                subdirectory:(nullable NSString *)subpath
    API_AVAILABLE(macos(10.6), ios(4.0));
- (nullable NSString *)pathForResource:(nullable NSString *)name ofType:(nullable NSString *)ext;
- (nullable NSString *)pathForResource:(nullable NSString *)name
                                ofType:(nullable NSString *)ext
                           inDirectory:(nullable NSString *)subpath;
- (nullable NSString *)pathForResource:(nullable NSString *)name
                                ofType:(nullable NSString *)ext
                           inDirectory:(nullable NSString *)subpath
                       forLocalization:(nullable NSString *)localizationName;
- (NSArray<NSString *> *)pathsForResourcesOfType:(nullable NSString *)ext inDirectory:(nullable NSString *)subpath;
+ (nullable NSString *)pathForResource:(nullable NSString *)name
                                ofType:(nullable NSString *)ext
                           inDirectory:(NSString *)bundlePath;
+ (NSArray<NSString *> *)pathsForResourcesOfType:(nullable NSString *)ext inDirectory:(NSString *)bundlePath;

/* The localised string for a key in a strings table (Localizable when tableName is nil), or value, or key. */
- (NSString *)localizedStringForKey:(NSString *)key
                              value:(nullable NSString *)value
                              table:(nullable NSString *)tableName NS_FORMAT_ARGUMENT(1);

/* Read from the Info.plist; nil when there is no identifier key or no Info.plist. */
@property (nullable, readonly, copy) NSString *bundleIdentifier;
/* infoDictionary holds the Info.plist keys, localizedInfoDictionary the values localised for the
   current language. objectForInfoDictionaryKey: returns the localised value when there is one and
   the plain one otherwise, so it is the lookup to use for names shown to the user. */
@property (nullable, readonly, copy) NSDictionary<NSString *, id> *infoDictionary;
@property (nullable, readonly, copy) NSDictionary<NSString *, id> *localizedInfoDictionary;
- (nullable id)objectForInfoDictionaryKey:(NSString *)key;
- (nullable Class)classNamed:(NSString *)className;
/* Loads the executable if needed; it is the class named by NSPrincipalClass in the Info.plist,
   else the first class loaded, or Nil when there is none. */
@property (nullable, readonly) Class principalClass;

/* localizations lists every localisation the bundle contains, preferredLocalizations those that
   match the user's language preferences, best first; developmentLocalization is the bundle's
   default language. The class methods do the same matching for a list the caller supplies. */
@property (readonly, copy) NSArray<NSString *> *preferredLocalizations;
@property (readonly, copy) NSArray<NSString *> *localizations;
@property (nullable, readonly, copy) NSString *developmentLocalization;
+ (NSArray<NSString *> *)preferredLocalizationsFromArray:(NSArray<NSString *> *)localizationsArray;
+ (NSArray<NSString *> *)preferredLocalizationsFromArray:(NSArray<NSString *> *)localizationsArray
                                          forPreferences:(nullable NSArray<NSString *> *)preferencesArray;

/* NSNumbers holding the values below, one per architecture in the executable; nil when there is no
   executable. */
@property (nullable, readonly, copy) NSArray<NSNumber *> *executableArchitectures API_AVAILABLE(macos(10.5), ios(2.0));

@end

/* The CPU types that executableArchitectures lists. */
enum {
    /* Each 64-bit type is its 32-bit type with 0x01000000 added: I386 0x00000007 plus that bit
       gives X86_64 0x01000007, and PPC gives PPC64 the same way. */
    NSBundleExecutableArchitectureI386 = 0x00000007,
    NSBundleExecutableArchitecturePPC = 0x00000012,
    NSBundleExecutableArchitectureX86_64 = 0x01000007,
    NSBundleExecutableArchitecturePPC64 = 0x01000012,
    NSBundleExecutableArchitectureARM64 API_AVAILABLE(macos(11.0), ios(14.0)) = 0x0100000c
};

/* Posted when a bundle loads its code; the userInfo entry under NSLoadedClasses is an array of the
   names of the classes just loaded. */
FOUNDATION_EXPORT NSNotificationName const NSBundleDidLoadNotification;
FOUNDATION_EXPORT NSString *const NSLoadedClasses;

/*
 * The localised-string macros. The comment is for the translators: tools that extract the keys into .strings
 * files read it; the code ignores it.
 */
#define NSLocalizedString(key, comment) [NSBundle.mainBundle localizedStringForKey:(key) value:@"" table:nil]
/* The table is the name of a .strings file without its extension, nil meaning Localizable. These
   macros pass @"" as value, so a missing key yields the key itself:
   NSLocalizedStringFromTable(@"Quit", @"Menu", ...) with no entry returns @"Quit". */
#define NSLocalizedStringFromTable(key, tbl, comment)                                                                \
    [NSBundle.mainBundle localizedStringForKey:(key) value:@"" table:(tbl)]
#define NSLocalizedStringFromTableInBundle(key, tbl, bundle, comment)                                                \
    [bundle localizedStringForKey:(key) value:@"" table:(tbl)]
/* Only this macro supplies a default: with val @"Quit Now", a key missing from the table returns
   @"Quit Now" instead of the key. */
#define NSLocalizedStringWithDefaultValue(key, tbl, bundle, val, comment)                                            \
    [bundle localizedStringForKey:(key) value:(val) table:(tbl)]

NS_ASSUME_NONNULL_END
