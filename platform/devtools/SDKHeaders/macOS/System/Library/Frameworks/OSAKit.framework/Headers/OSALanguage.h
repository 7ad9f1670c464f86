/* OSALanguage.h: the installed scripting languages, and the instances of a language that scripts run in. */
#import <Foundation/Foundation.h>

/* In this region, object pointers with no nullability mark are nonnull; the nullable ones below
   are the values a caller must check for nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, OSALanguageFeatures) {
    /* Each flag is a single bit ORed into features, so test one as (features &
       OSASupportsCompiling) != 0. */
    OSASupportsCompiling = 0x0002,
    OSASupportsGetSource = 0x0004,
    OSASupportsAECoercion = 0x0008,
    OSASupportsAESending = 0x0010,
    OSASupportsRecording = 0x0020,
    OSASupportsConvenience = 0x0040,
    OSASupportsDialects = 0x0080,
    OSASupportsEventHandling = 0x0100
};

@class OSALanguageInstance;

/* The name and descriptor lookups, and defaultLanguage, may return nil when no language fits, so
   callers check before use. */
@interface OSALanguage : NSObject
+ (NSArray<OSALanguage *> *)availableLanguages;
+ (nullable OSALanguage *)languageForName:(NSString *)name;
+ (nullable OSALanguage *)languageForScriptDataDescriptor:(NSAppleEventDescriptor *)descriptor API_AVAILABLE(macos(10.6));
+ (nullable OSALanguage *)defaultLanguage;
+ (void)setDefaultLanguage:(OSALanguage *)defaultLanguage;
/* sharedLanguageInstance is nonnull, while name, info and version may be nil. */
@property (readonly, strong) OSALanguageInstance *sharedLanguageInstance API_AVAILABLE(macos(10.6));
@property (nullable, readonly, copy) NSString *name;
@property (nullable, readonly, copy) NSString *info;
@property (nullable, readonly, copy) NSString *version;
@property (readonly) OSType type;
@property (readonly) OSType subType;
@property (readonly) OSType manufacturer;
@property (readonly) OSALanguageFeatures features;
@property (readonly, getter=isThreadSafe) BOOL threadSafe API_AVAILABLE(macos(10.6));
@end

API_AVAILABLE(macos(10.6))
@interface OSALanguageInstance : NSObject
+ (instancetype)languageInstanceWithLanguage:(OSALanguage *)language;
- (instancetype)initWithLanguage:(OSALanguage *)language;
/* language is fixed at init, but defaultTarget can be replaced or set to nil at any time. */
@property (readonly, strong) OSALanguage *language;
@property (nullable, strong) NSAppleEventDescriptor *defaultTarget;
- (nullable NSAppleEventDescriptor *)richTextFromDescriptor:(NSAppleEventDescriptor *)descriptor API_AVAILABLE(macos(10.10));
@end

NS_ASSUME_NONNULL_END
