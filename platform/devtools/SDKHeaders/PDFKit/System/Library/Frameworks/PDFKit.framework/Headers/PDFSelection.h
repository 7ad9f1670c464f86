/* PDFSelection.h: a run of text across the pages of a document, as selected or found. */
#import <PDFKit/PDFKitPlatform.h>

@class PDFPage;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4), ios(11.0))
@interface PDFSelection : NSObject <NSCopying>
@property (nonatomic, readonly) NSArray<PDFPage *> *pages;
@property (nonatomic, copy, nullable) PDFKitPlatformColor *color;
@property (nonatomic, readonly, nullable) NSString *string;
@property (nonatomic, readonly, nullable) NSAttributedString *attributedString;
- (PDFRect)boundsForPage:(PDFPage *)page;
- (void)addSelection:(PDFSelection *)selection;
- (NSArray<PDFSelection *> *)selectionsByLine;
@end

NS_ASSUME_NONNULL_END
