/* NSDataAsset.h: data of a data set in an asset catalog, looked up by name in the main bundle or a given one. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSDataAssetName NS_SWIFT_BRIDGED_TYPEDEF;

API_AVAILABLE(macos(10.11))
@interface NSDataAsset : NSObject <NSCopying>
- (instancetype)init NS_UNAVAILABLE;
- (nullable instancetype)initWithName:(NSDataAssetName)name;
- (nullable instancetype)initWithName:(NSDataAssetName)name bundle:(NSBundle *)bundle NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) NSDataAssetName name;
@property (readonly, copy) NSData *data;
@property (readonly, copy) NSString *typeIdentifier;
@end

NS_ASSUME_NONNULL_END
