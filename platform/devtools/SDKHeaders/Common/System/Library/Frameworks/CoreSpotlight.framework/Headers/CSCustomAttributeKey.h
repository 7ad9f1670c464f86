/* CSCustomAttributeKey.h: attributes an app defines for its own items. */
#import <CoreSpotlight/CSSearchableItemAttributeSet.h>

/* Inside this region, unmarked pointers such as keyName must not be nil, yet both initializers are
   nullable and so may return nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSCustomAttributeKey : NSObject <NSCopying, NSSecureCoding>
- (nullable instancetype)initWithKeyName:(NSString *)keyName;
- (nullable instancetype)initWithKeyName:(NSString *)keyName
                              searchable:(BOOL)searchable
                     searchableByDefault:(BOOL)searchableByDefault
                                  unique:(BOOL)unique
                             multiValued:(BOOL)multiValued NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
/* All five properties are readonly, so a key's name and flags are fixed by the designated
   initializer. NSCopying and NSSecureCoding let keys be copied and archived. */
@property (readonly) NSString *keyName;
@property (readonly, getter=isSearchable) BOOL searchable;
@property (readonly, getter=isSearchableByDefault) BOOL searchableByDefault;
@property (readonly, getter=isUnique) BOOL unique;
@property (readonly, getter=isMultiValued) BOOL multiValued;
@end

@interface CSSearchableItemAttributeSet (CSCustomAttributes)
- (void)setValue:(nullable id<NSSecureCoding>)value forCustomKey:(CSCustomAttributeKey *)key;
- (nullable id<NSSecureCoding>)valueForCustomKey:(CSCustomAttributeKey *)key;
/* The value passed to setValue:forCustomKey: may be nil and must conform to NSSecureCoding, which
   is also the type valueForCustomKey: returns. */
@end

NS_ASSUME_NONNULL_END
