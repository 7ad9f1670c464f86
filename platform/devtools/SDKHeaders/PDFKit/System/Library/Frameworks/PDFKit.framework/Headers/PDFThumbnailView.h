/* PDFThumbnailView.h: a strip of the thumbnails of a PDF view's pages, laid out vertically or horizontally. */
#import <PDFKit/PDFView.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, PDFThumbnailLayoutMode) {
    PDFThumbnailLayoutModeVertical = 0,
    PDFThumbnailLayoutModeHorizontal = 1
} API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos);

API_AVAILABLE(macos(10.5), ios(11.0))
@interface PDFThumbnailView : PDFKitPlatformView <NSCoding>
@property (nonatomic, strong, nullable) PDFView *PDFView;
@property (nonatomic) PDFSize thumbnailSize;
@property (nonatomic) PDFThumbnailLayoutMode layoutMode API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos);
@property (nonatomic) PDFEdgeInsets contentInset API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos);
@property (nonatomic, readonly, strong, nullable) NSArray<PDFPage *> *selectedPages;
@end

NS_ASSUME_NONNULL_END
