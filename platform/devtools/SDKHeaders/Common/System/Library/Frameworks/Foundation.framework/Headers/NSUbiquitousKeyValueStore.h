/* NSUbiquitousKeyValueStore.h: the small key-value store that iCloud keeps in step across a user's devices. */
#import <Foundation/NSObject.h>
#import <Foundation/NSNotification.h>

@class NSArray<ObjectType>, NSDictionary<KeyType, ObjectType>, NSData, NSString;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(5.0), watchos(9.0), tvos(9.0))
@interface NSUbiquitousKeyValueStore : NSObject

@property (class, readonly, strong) NSUbiquitousKeyValueStore *defaultStore;

- (nullable id)objectForKey:(NSString *)aKey;
- (void)setObject:(nullable id)anObject forKey:(NSString *)aKey;
- (void)removeObjectForKey:(NSString *)aKey;

- (nullable NSString *)stringForKey:(NSString *)aKey;
- (nullable NSArray *)arrayForKey:(NSString *)aKey;
- (nullable NSDictionary<NSString *, id> *)dictionaryForKey:(NSString *)aKey;
- (nullable NSData *)dataForKey:(NSString *)aKey;
- (long long)longLongForKey:(NSString *)aKey;
- (double)doubleForKey:(NSString *)aKey;
- (BOOL)boolForKey:(NSString *)aKey;

- (void)setString:(nullable NSString *)aString forKey:(NSString *)aKey;
- (void)setData:(nullable NSData *)aData forKey:(NSString *)aKey;
- (void)setArray:(nullable NSArray *)anArray forKey:(NSString *)aKey;
- (void)setDictionary:(nullable NSDictionary<NSString *, id> *)aDictionary forKey:(NSString *)aKey;
- (void)setLongLong:(long long)value forKey:(NSString *)aKey;
- (void)setDouble:(double)value forKey:(NSString *)aKey;
- (void)setBool:(BOOL)value forKey:(NSString *)aKey;

/* This is a snapshot of every key and value currently held in memory. Later changes to the store
   do not update the returned dictionary. */
@property (readonly, copy) NSDictionary<NSString *, id> *dictionaryRepresentation;

- (BOOL)synchronize;

@end

FOUNDATION_EXPORT NSNotificationName const NSUbiquitousKeyValueStoreDidChangeExternallyNotification
    API_AVAILABLE(macos(10.7), ios(5.0), watchos(9.0), tvos(9.0));
/* In the change notification's userInfo, this key maps to an NSNumber holding one of the reason
   values declared below, so compare its integerValue. */
FOUNDATION_EXPORT NSString *const NSUbiquitousKeyValueStoreChangeReasonKey
    API_AVAILABLE(macos(10.7), ios(5.0), watchos(9.0), tvos(9.0));
/* This key maps to an array of the string keys whose values changed; read those keys from the
   store again. */
FOUNDATION_EXPORT NSString *const NSUbiquitousKeyValueStoreChangedKeysKey
    API_AVAILABLE(macos(10.7), ios(5.0), watchos(9.0), tvos(9.0));

/* These reasons have no explicit values, so they count up from 0 in order. A server change comes
   from another device, and an initial sync is the first download. A quota violation means the
   store went over its size limit. An account change means the iCloud account changed, so held
   values may belong to another user. */
NS_ENUM(NSInteger) {
    NSUbiquitousKeyValueStoreServerChange API_AVAILABLE(macos(10.7), ios(5.0), watchos(9.0), tvos(9.0)),
    NSUbiquitousKeyValueStoreInitialSyncChange API_AVAILABLE(macos(10.7), ios(5.0), watchos(9.0), tvos(9.0)),
    NSUbiquitousKeyValueStoreQuotaViolationChange API_AVAILABLE(macos(10.7), ios(5.0), watchos(9.0), tvos(9.0)),
    NSUbiquitousKeyValueStoreAccountChange API_AVAILABLE(macos(10.8), ios(6.0), watchos(9.0), tvos(9.0))
};

NS_ASSUME_NONNULL_END
