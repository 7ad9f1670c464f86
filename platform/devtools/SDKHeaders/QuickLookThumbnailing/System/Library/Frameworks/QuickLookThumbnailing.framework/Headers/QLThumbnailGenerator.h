/* QLThumbnailGenerator.h: the generator of the thumbnails of files, which delivers the best representation of a
 * request, or each one as it is made, or saves it to a file. */
#import <Foundation/Foundation.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>
#import <QuickLookThumbnailing/QLThumbnailRepresentation.h>
#import <QuickLookThumbnailing/QLThumbnailGenerationRequest.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(13.0), macos(10.15)) API_UNAVAILABLE(tvos, watchos)
@interface QLThumbnailGenerator : NSObject
@property (class, readonly) QLThumbnailGenerator *sharedGenerator;
/* Calls the handler once, with the best representation the request allows or with an error. */
- (void)generateBestRepresentationForRequest:(QLThumbnailGenerationRequest *)request
                           completionHandler:(void (^)(QLThumbnailRepresentation *_Nullable thumbnail,
                                                       NSError *_Nullable error))completionHandler;
/* Calls the handler for each representation as it is made, from the quickest to the best. */
- (void)generateRepresentationsForRequest:(QLThumbnailGenerationRequest *)request
                            updateHandler:(void (^_Nullable)(QLThumbnailRepresentation *_Nullable thumbnail,
                                                             QLThumbnailRepresentationType type,
                                                             NSError *_Nullable error))updateHandler;
- (void)cancelRequest:(QLThumbnailGenerationRequest *)request;
/* Saves the best representation to the file at the URL, as an image of the content type given. */
- (void)saveBestRepresentationForRequest:(QLThumbnailGenerationRequest *)request
                             toFileAtURL:(NSURL *)fileURL
                           asContentType:(UTType *)contentType
                       completionHandler:(void (^)(NSError *_Nullable error))completionHandler
    API_AVAILABLE(ios(14.0), macos(11.0));
- (void)saveBestRepresentationForRequest:(QLThumbnailGenerationRequest *)request
                             toFileAtURL:(NSURL *)fileURL
                         withContentType:(NSString *)contentType
                       completionHandler:(void (^)(NSError *_Nullable error))completionHandler
    API_DEPRECATED_WITH_REPLACEMENT("-saveBestRepresentationForRequest:toFileAtURL:asContentType:completionHandler:",
                                    ios(13.0, 15.0), macos(10.15, 12.0));
@end

NS_ASSUME_NONNULL_END
