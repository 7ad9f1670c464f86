/* OSAScript.h: a script of an OSA language: compiled from source or read from a file, executed as a whole or one of
   its handlers at a time, and the keys of the error information it returns. */
#import <Foundation/Foundation.h>
#import <OSAKit/OSALanguage.h>

/* The forward declaration lets the rich-text methods below name NSAttributedString. */
@class NSAttributedString;

NS_ASSUME_NONNULL_BEGIN

extern NSString *const OSAScriptErrorMessageKey API_AVAILABLE(macos(10.10));
/* Like OSAScriptErrorMessageKey, these keys index the errorInfo dictionaries returned by the
   compile, execute and write methods, and each needs macOS 10.10. */
extern NSString *const OSAScriptErrorBriefMessageKey API_AVAILABLE(macos(10.10));
extern NSString *const OSAScriptErrorNumberKey API_AVAILABLE(macos(10.10));
extern NSString *const OSAScriptErrorPartialResultKey API_AVAILABLE(macos(10.10));
extern NSString *const OSAScriptErrorOffendingObjectKey API_AVAILABLE(macos(10.10));
extern NSString *const OSAScriptErrorExpectedTypeKey API_AVAILABLE(macos(10.10));
extern NSString *const OSAScriptErrorAppAddressKey API_AVAILABLE(macos(10.10));
extern NSString *const OSAScriptErrorAppNameKey API_AVAILABLE(macos(10.10));
extern NSString *const OSAScriptErrorRangeKey API_AVAILABLE(macos(10.10));
/* The names without the Key suffix carry no availability mark, so they are declared for every
   system version. */
extern NSString *const OSAScriptErrorMessage;
extern NSString *const OSAScriptErrorNumber;
extern NSString *const OSAScriptErrorAppName;
extern NSString *const OSAScriptErrorBriefMessage;
extern NSString *const OSAScriptErrorRange;
/* These strings are the type argument of writeToURL and compiledDataForType, choosing script,
   script bundle, application, application bundle or text output. */
extern NSString *const OSAStorageScriptType;
extern NSString *const OSAStorageScriptBundleType;
extern NSString *const OSAStorageApplicationType;
extern NSString *const OSAStorageApplicationBundleType;
extern NSString *const OSAStorageTextType;

typedef NS_OPTIONS(NSUInteger, OSAStorageOptions) {
    /* OSANull is the zero value, meaning no options. The others are distinct bits that can be
       ORed; for example, OSAStayOpenApplet | OSAShowStartupScreen gives 0x30000000. */
    OSANull = 0x00000000,
    OSAPreventGetSource = 0x00000001,
    OSACompileIntoContext = 0x00000002,
    OSADontSetScriptLocation = 0x01000000,
    OSAStayOpenApplet = 0x10000000,
    OSAShowStartupScreen = 0x20000000
};

/* Copies are supported through NSCopying. Errors arrive in two forms: the older methods write an
   NSDictionary keyed by the constants above, and the initializers marked 10.6 fill an NSError
   instead. */
@interface OSAScript : NSObject <NSCopying>
+ (nullable NSAppleEventDescriptor *)scriptDataDescriptorWithContentsOfURL:(NSURL *)url API_AVAILABLE(macos(10.6));
- (instancetype)initWithSource:(NSString *)source;
- (instancetype)initWithSource:(NSString *)source language:(nullable OSALanguage *)language;
- (instancetype)initWithSource:(NSString *)source fromURL:(nullable NSURL *)url languageInstance:(nullable OSALanguageInstance *)instance usingStorageOptions:(OSAStorageOptions)storageOptions API_AVAILABLE(macos(10.6));
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url error:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url languageInstance:(nullable OSALanguageInstance *)instance usingStorageOptions:(OSAStorageOptions)storageOptions error:(NSError **)errorInfo API_AVAILABLE(macos(10.6));
- (nullable instancetype)initWithCompiledData:(NSData *)data fromURL:(nullable NSURL *)url usingStorageOptions:(OSAStorageOptions)storageOptions error:(NSError **)errorInfo API_AVAILABLE(macos(10.6));
- (nullable instancetype)initWithScriptDataDescriptor:(NSAppleEventDescriptor *)data fromURL:(nullable NSURL *)url languageInstance:(nullable OSALanguageInstance *)instance usingStorageOptions:(OSAStorageOptions)storageOptions error:(NSError **)errorInfo API_AVAILABLE(macos(10.6));
/* source is nonnull and read-only, while url may be nil; language and languageInstance can be
   reassigned after creation. */
@property (readonly, copy) NSString *source;
@property (nullable, readonly, copy) NSURL *url;
@property (strong) OSALanguage *language;
@property (strong) OSALanguageInstance *languageInstance API_AVAILABLE(macos(10.6));
/* compiled is read-only. Every execute method may return nil, so the caller checks the result and
   reads errorInfo when it passed one. */
@property (readonly, getter=isCompiled) BOOL compiled;
- (BOOL)compileAndReturnError:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
- (nullable NSAppleEventDescriptor *)executeAndReturnError:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
- (nullable NSAppleEventDescriptor *)executeAppleEvent:(NSAppleEventDescriptor *)event error:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
- (nullable NSAppleEventDescriptor *)executeAndReturnDisplayValue:(NSAttributedString *_Nullable *_Nonnull)displayValue error:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
- (nullable NSAppleEventDescriptor *)executeHandlerWithName:(NSString *)name arguments:(NSArray *)arguments error:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
/* richTextSource may be nil. richTextFromDescriptor turns a descriptor, such as an execute result,
   into attributed text. */
@property (nullable, readonly, copy) NSAttributedString *richTextSource;
- (nullable NSAttributedString *)richTextFromDescriptor:(NSAppleEventDescriptor *)descriptor;
- (BOOL)writeToURL:(NSURL *)url ofType:(NSString *)type error:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
- (BOOL)writeToURL:(NSURL *)url ofType:(NSString *)type usingStorageOptions:(OSAStorageOptions)storageOptions error:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
- (nullable NSData *)compiledDataForType:(NSString *)type usingStorageOptions:(OSAStorageOptions)storageOptions error:(NSDictionary<NSString *, id> *_Nullable *_Nullable)errorInfo;
@end

NS_ASSUME_NONNULL_END
