/* NSUserDefaults.h: the user's defaults database: values by key in the application's and shared domains. */
#import <Foundation/NSObject.h>
#import <Foundation/NSNotification.h>

/* Forward declarations let this header name these classes without importing their headers. The
   generic parameters allow typed uses such as NSArray<NSString *> in stringArrayForKey:. */
@class NSArray<ObjectType>, NSData, NSDictionary<KeyType, ObjectType>, NSMutableDictionary, NSString, NSURL;

/* Until NS_ASSUME_NONNULL_END, every pointer not marked nullable is non-null. So key arguments
   must not be nil, while getters like objectForKey: are marked nullable and may return nil for an
   absent key. */
NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSString *const NSGlobalDomain;
FOUNDATION_EXPORT NSString *const NSArgumentDomain;
/* registerDefaults: fills this domain, and lookups consult it last. Registered values therefore
   act as fallbacks that any value set with setObject:forKey: overrides. */
FOUNDATION_EXPORT NSString *const NSRegistrationDomain;

/* The scalar getters integerForKey:, floatForKey:, doubleForKey: and boolForKey: return 0, 0.0 or
   NO for an absent key, so an absent key cannot be told apart from a stored zero. Use
   objectForKey:, or register a fallback, when the difference matters. */
@interface NSUserDefaults : NSObject

@property (class, readonly, strong) NSUserDefaults *standardUserDefaults;
+ (void)resetStandardUserDefaults;

- (instancetype)init;
- (nullable instancetype)initWithSuiteName:(nullable NSString *)suitename API_AVAILABLE(macos(10.9), ios(7.0))
    NS_DESIGNATED_INITIALIZER;

- (nullable id)objectForKey:(NSString *)defaultName;
- (void)setObject:(nullable id)value forKey:(NSString *)defaultName;
- (void)removeObjectForKey:(NSString *)defaultName;

- (nullable NSString *)stringForKey:(NSString *)defaultName;
- (nullable NSArray *)arrayForKey:(NSString *)defaultName;
- (nullable NSDictionary<NSString *, id> *)dictionaryForKey:(NSString *)defaultName;
- (nullable NSData *)dataForKey:(NSString *)defaultName;
- (nullable NSArray<NSString *> *)stringArrayForKey:(NSString *)defaultName;
- (NSInteger)integerForKey:(NSString *)defaultName;
- (float)floatForKey:(NSString *)defaultName;
- (double)doubleForKey:(NSString *)defaultName;
- (BOOL)boolForKey:(NSString *)defaultName;
- (nullable NSURL *)URLForKey:(NSString *)defaultName API_AVAILABLE(macos(10.6), ios(4.0));

- (void)setInteger:(NSInteger)value forKey:(NSString *)defaultName;
- (void)setFloat:(float)value forKey:(NSString *)defaultName;
- (void)setDouble:(double)value forKey:(NSString *)defaultName;
- (void)setBool:(BOOL)value forKey:(NSString *)defaultName;
- (void)setURL:(nullable NSURL *)url forKey:(NSString *)defaultName API_AVAILABLE(macos(10.6), ios(4.0));

- (void)registerDefaults:(NSDictionary<NSString *, id> *)registrationDictionary;
- (void)addSuiteNamed:(NSString *)suiteName;
- (void)removeSuiteNamed:(NSString *)suiteName;
- (NSDictionary<NSString *, id> *)dictionaryRepresentation;
/* Volatile domains live only in memory for the life of the process, whereas persistent domains are
   stored. The copy attribute means the returned array is a snapshot that later domain changes do
   not alter. */
@property (readonly, copy) NSArray<NSString *> *volatileDomainNames;
- (NSDictionary<NSString *, id> *)volatileDomainForName:(NSString *)domainName;
- (void)setVolatileDomain:(NSDictionary<NSString *, id> *)domain forName:(NSString *)domainName;
- (void)removeVolatileDomainForName:(NSString *)domainName;
- (nullable NSDictionary<NSString *, id> *)persistentDomainForName:(NSString *)domainName;
- (void)setPersistentDomain:(NSDictionary<NSString *, id> *)domain forName:(NSString *)domainName;
- (void)removePersistentDomainForName:(NSString *)domainName;

/* Writes pending changes; no longer needed, as the system writes them itself. */
- (BOOL)synchronize;

- (BOOL)objectIsForcedForKey:(NSString *)key;

@end

FOUNDATION_EXPORT NSNotificationName const NSUserDefaultsDidChangeNotification;

/* Closes the non-null region opened before the forward-declared classes. */
NS_ASSUME_NONNULL_END
