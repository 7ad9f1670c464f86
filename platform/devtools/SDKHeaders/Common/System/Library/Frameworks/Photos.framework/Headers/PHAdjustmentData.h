/* PHAdjustmentData.h: the description of an edit of an asset, in the format of the app that made it, kept with the
 * asset so that the edit can be resumed. */
#import <Photos/PhotosTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(8), tvos(10))
@interface PHAdjustmentData : NSObject
- (instancetype)initWithFormatIdentifier:(NSString *)formatIdentifier
                           formatVersion:(NSString *)formatVersion
                                    data:(NSData *)data;
@property (readonly, copy) NSString *formatIdentifier;
@property (readonly, copy) NSString *formatVersion;
@property (readonly, strong) NSData *data;
@end

NS_ASSUME_NONNULL_END
