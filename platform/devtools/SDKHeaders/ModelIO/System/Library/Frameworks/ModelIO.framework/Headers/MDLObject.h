/* MDLObject.h: a node of an asset's hierarchy, with its name, parent and path. */
#import <ModelIO/MDLTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), tvos(9.0))
@interface MDLObject : NSObject <MDLNamed>
@property (nonatomic, weak, nullable) MDLObject *parent;
@property (nonatomic, readonly) NSString *path API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
@property (nonatomic) BOOL hidden API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
- (void)addChild:(MDLObject *)child;
- (nullable MDLObject *)objectAtPath:(NSString *)path API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
@end

NS_ASSUME_NONNULL_END
