/* UIPrintPageRenderer.h: the object that draws the pages of a print job: headers, footers, content and the print
 * formatters placed on its pages. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>

/* UIPrintFormatter is forward-declared so formatter pointers can be named here without importing
   UIPrintFormatter.h, which itself forward-declares this renderer class. */
@class UIPrintFormatter;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UIPrintPageRenderer : NSObject
@property (nonatomic) CGFloat headerHeight;
/* The caller sets the header and footer heights, while paperRect, printableRect and numberOfPages
   are readonly and come from the renderer. */
@property (nonatomic) CGFloat footerHeight;
@property (nonatomic, readonly) CGRect paperRect;
@property (nonatomic, readonly) CGRect printableRect;
@property (nonatomic, readonly) NSInteger numberOfPages;
/* This is the only atomic property here, and it is copied, so a reader always gets a whole array.
   addPrintFormatter:startingAtPageAtIndex: adds one formatter beginning at a given page index. */
@property (nullable, atomic, copy) NSArray<UIPrintFormatter *> *printFormatters;
- (nullable NSArray<UIPrintFormatter *> *)printFormattersForPageAtIndex:(NSInteger)pageIndex;
- (void)addPrintFormatter:(UIPrintFormatter *)formatter startingAtPageAtIndex:(NSInteger)pageIndex;
- (void)prepareForDrawingPages:(NSRange)range;
- (void)drawPageAtIndex:(NSInteger)pageIndex inRect:(CGRect)printableRect;
- (void)drawPrintFormatter:(UIPrintFormatter *)printFormatter forPageAtIndex:(NSInteger)pageIndex;
- (void)drawHeaderForPageAtIndex:(NSInteger)pageIndex inRect:(CGRect)headerRect;
- (void)drawContentForPageAtIndex:(NSInteger)pageIndex inRect:(CGRect)contentRect;
- (void)drawFooterForPageAtIndex:(NSInteger)pageIndex inRect:(CGRect)footerRect;
@end

NS_ASSUME_NONNULL_END
