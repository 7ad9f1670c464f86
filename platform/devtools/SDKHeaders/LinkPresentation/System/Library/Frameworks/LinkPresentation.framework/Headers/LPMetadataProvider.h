/* LPMetadataProvider.h: fetches the metadata of a link from the page it names, once per provider. */
#import <LinkPresentation/LPFoundation.h>
#import <LinkPresentation/LPLinkMetadata.h>

/* Both start methods return metadata and an error as two nullable arguments, so a completion
   handler has to test which one it got. The NSURLRequest form needs macOS 12 or iOS 15. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.15), ios(13.0))
@interface LPMetadataProvider : NSObject
- (void)startFetchingMetadataForURL:(NSURL *)URL
                  completionHandler:(void (^)(LPLinkMetadata *_Nullable metadata, NSError *_Nullable error))
                                        completionHandler;
- (void)startFetchingMetadataForRequest:(NSURLRequest *)request
                      completionHandler:(void (^)(LPLinkMetadata *_Nullable metadata, NSError *_Nullable error))
                                            completionHandler API_AVAILABLE(macos(12.0), ios(15.0));
- (void)cancel;
@property (nonatomic) BOOL shouldFetchSubresources;
/* An NSTimeInterval, so the value is in seconds. */
@property (nonatomic) NSTimeInterval timeout;
@end

NS_ASSUME_NONNULL_END
