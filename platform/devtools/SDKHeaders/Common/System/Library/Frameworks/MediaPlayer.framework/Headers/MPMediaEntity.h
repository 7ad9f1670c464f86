/* MPMediaEntity.h: an item or collection of the iOS media library, whose properties are read by key or by block. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef uint64_t MPMediaEntityPersistentID;

MP_EXTERN NSString *const MPMediaEntityPropertyPersistentID API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(macos);

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(macos)
@interface MPMediaEntity : NSObject <NSSecureCoding>
+ (BOOL)canFilterByProperty:(NSString *)property;
- (void)enumerateValuesForProperties:(NSSet<NSString *> *)properties
                          usingBlock:(void (^)(NSString *property, id value, BOOL *stop))block API_AVAILABLE(ios(4.0));
- (nullable id)objectForKeyedSubscript:(id)key API_AVAILABLE(ios(8.0));
- (nullable id)valueForProperty:(NSString *)property;
@property (nonatomic, readonly) MPMediaEntityPersistentID persistentID API_AVAILABLE(ios(7.0));
@end

NS_ASSUME_NONNULL_END
