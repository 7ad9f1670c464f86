/* MDLAsset.h: a 3D asset loaded from or exported to a file, as the top-level objects of its hierarchy, and the time
 * span of its animation. */
#import <ModelIO/MDLObject.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), tvos(9.0))
@interface MDLAsset : NSObject <NSCopying, NSFastEnumeration>
- (instancetype)init;
- (instancetype)initWithURL:(NSURL *)URL;
+ (BOOL)canImportFileExtension:(NSString *)extension;
+ (BOOL)canExportFileExtension:(NSString *)extension;
- (BOOL)exportAssetToURL:(NSURL *)URL;
- (BOOL)exportAssetToURL:(NSURL *)URL error:(NSError *__nullable *__nullable)error;
/* Loads the textures the asset's materials refer to. */
- (void)loadTextures API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
- (nullable MDLObject *)objectAtPath:(NSString *)path API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
- (NSArray<MDLObject *> *)childObjectsOfClass:(Class)objectClass API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0));
- (void)addObject:(MDLObject *)object;
- (void)removeObject:(MDLObject *)object;
- (MDLObject *)objectAtIndex:(NSUInteger)index;
- (nullable MDLObject *)objectAtIndexedSubscript:(NSUInteger)index;
@property (nonatomic, readonly, retain) NSURL *URL API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0));
@property (nonatomic, readonly) NSUInteger count;
@property (nonatomic, readwrite) NSTimeInterval startTime;
@property (nonatomic, readwrite) NSTimeInterval endTime;
@property (nonatomic, readwrite) NSTimeInterval frameInterval;
@end

NS_ASSUME_NONNULL_END
