/* PDFView.h: the view that shows a PDF document: display mode and box, scaling, navigation between pages, the
 * current selection, and the conversion of points between the view and a page. */
#import <PDFKit/PDFDocument.h>

/* Declared ahead so that the delegate property can name the protocol, which is defined only after
   the class. */
@protocol PDFViewDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, PDFDisplayMode) {
    kPDFDisplaySinglePage = 0,
    kPDFDisplaySinglePageContinuous = 1,
    kPDFDisplayTwoUp = 2,
    kPDFDisplayTwoUpContinuous = 3
} API_AVAILABLE(macos(10.4), ios(11.0));

typedef NS_ENUM(NSInteger, PDFDisplayDirection) {
    kPDFDisplayDirectionVertical = 0,
    kPDFDisplayDirectionHorizontal = 1
} API_AVAILABLE(macos(10.13), ios(11.0));

/* Observers register for these names with NSNotificationCenter; PDFKIT_EXTERN gives them C linkage
   for C++ callers. */
PDFKIT_EXTERN NSNotificationName const PDFViewPageChangedNotification API_AVAILABLE(macos(10.4), ios(11.0));
PDFKIT_EXTERN NSNotificationName const PDFViewScaleChangedNotification API_AVAILABLE(macos(10.4), ios(11.0));

API_AVAILABLE(macos(10.4), ios(11.0))
@interface PDFView : PDFKitPlatformView
@property (nonatomic, retain, nullable) PDFDocument *document;
@property (nonatomic) PDFDisplayMode displayMode;
@property (nonatomic) PDFDisplayDirection displayDirection API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic) BOOL displaysPageBreaks;
@property (nonatomic) PDFEdgeInsets pageBreakMargins API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic) PDFDisplayBox displayBox;
@property (nonatomic) BOOL displaysAsBook;
/* Weak, so the view does not retain its delegate, and the property reads nil once the delegate is
   deallocated. */
@property (nonatomic, weak, nullable) id<PDFViewDelegate> delegate;
@property (nonatomic) CGFloat scaleFactor;
@property (nonatomic) CGFloat minScaleFactor API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic) CGFloat maxScaleFactor API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic) BOOL autoScales;
@property (nonatomic, readonly) CGFloat scaleFactorForSizeToFit API_AVAILABLE(macos(10.13), ios(11.0));
/* Nullable, so callers must check for nil before passing it to goToPage: or the convert methods,
   whose page parameters are nonnull. */
@property (nonatomic, readonly, nullable) PDFPage *currentPage;
@property (nonatomic, readonly, nullable) PDFKitPlatformView *documentView;
/* The copy attribute declares that the view keeps its own copy, so later changes to the selection
   passed in are not meant to reach it. */
@property (nonatomic, copy, nullable) PDFSelection *currentSelection;
- (void)setCurrentSelection:(nullable PDFSelection *)selection animate:(BOOL)animate;
- (void)clearSelection;
- (void)goToPage:(PDFPage *)page;
- (void)goToSelection:(PDFSelection *)selection;
- (void)goToFirstPage:(nullable id)sender;
- (void)goToLastPage:(nullable id)sender;
- (void)goToNextPage:(nullable id)sender;
- (void)goToPreviousPage:(nullable id)sender;
/* The go-to methods take a nullable sender so they can serve as target-action handlers; these
   flags tell whether such a move is possible. */
@property (nonatomic, readonly) BOOL canGoToNextPage;
@property (nonatomic, readonly) BOOL canGoToPreviousPage;
- (nullable PDFPage *)pageForPoint:(PDFPoint)point nearest:(BOOL)nearest;
- (PDFPoint)convertPoint:(PDFPoint)point toPage:(PDFPage *)page;
- (PDFRect)convertRect:(PDFRect)rect toPage:(PDFPage *)page;
- (PDFPoint)convertPoint:(PDFPoint)point fromPage:(PDFPage *)page;
- (PDFRect)convertRect:(PDFRect)rect fromPage:(PDFPage *)page;
- (void)layoutDocumentView;
@end

API_AVAILABLE(macos(10.4), ios(11.0))
@protocol PDFViewDelegate <NSObject>
@optional
- (void)PDFViewWillClickOnLink:(PDFView *)sender withURL:(NSURL *)url;
/* The protocol's only method is optional, so an object that conforms and implements no methods at
   all is a valid delegate. */
@end

NS_ASSUME_NONNULL_END
