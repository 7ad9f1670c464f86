/* UIPrintFormatter.h: the formatters that lay content out over printed pages: plain or attributed text, HTML
 * markup, and the content of a view. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/NSText.h>

/* These forward declarations let the header use UIPrintPageRenderer, UIFont and UIColor as pointer
   types without importing their headers. */
@class UIPrintPageRenderer, UIFont, UIColor;

/* Inside this region every object pointer is nonnull unless it is marked nullable. So text,
   attributedText, font, color and markupText may be nil, but the view of a UIViewPrintFormatter is
   declared never nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UIPrintFormatter : NSObject <NSCopying>
@property (nullable, nonatomic, readonly, weak) UIPrintPageRenderer *printPageRenderer API_UNAVAILABLE(tvos);
- (void)removeFromPrintPageRenderer API_UNAVAILABLE(tvos);
/* These are two CGFloat limits, height and width, on the area the formatter's content may fill,
   and each is set independently. */
@property (nonatomic) CGFloat maximumContentHeight;
@property (nonatomic) CGFloat maximumContentWidth;
/* This property is deprecated from iOS 10.0, with perPageContentInsets named as its replacement,
   so new code sets the property below instead. */
@property (nonatomic) UIEdgeInsets contentInsets
    API_DEPRECATED_WITH_REPLACEMENT("perPageContentInsets", ios(4.2, 10.0)) API_UNAVAILABLE(tvos);
@property (nonatomic) UIEdgeInsets perPageContentInsets;
/* startPage is writable but pageCount below is readonly, so a caller chooses where the formatter
   begins but cannot set how many pages its content takes. */
@property (nonatomic) NSInteger startPage API_UNAVAILABLE(tvos);
@property (nonatomic, readonly) NSInteger pageCount API_UNAVAILABLE(tvos);
- (CGRect)rectForPageAtIndex:(NSInteger)pageIndex API_UNAVAILABLE(tvos);
- (void)drawInRect:(CGRect)rect forPageAtIndex:(NSInteger)pageIndex API_UNAVAILABLE(tvos);
@end

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UISimpleTextPrintFormatter : UIPrintFormatter
- (instancetype)initWithText:(NSString *)text;
- (instancetype)initWithAttributedText:(NSAttributedString *)attributedText API_AVAILABLE(ios(7.0));
/* Both text properties are copied on assignment, so later changes to a mutable string that was
   passed in do not change what the formatter prints. */
@property (nullable, nonatomic, copy) NSString *text;
@property (nullable, nonatomic, copy) NSAttributedString *attributedText API_AVAILABLE(ios(7.0));
@property (nullable, nonatomic, strong) UIFont *font;
@property (nullable, nonatomic, strong) UIColor *color;
@property (nonatomic) NSTextAlignment textAlignment;
@end

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UIMarkupTextPrintFormatter : UIPrintFormatter
- (instancetype)initWithMarkupText:(NSString *)markupText;
@property (nullable, nonatomic, copy) NSString *markupText;
@end

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UIViewPrintFormatter : UIPrintFormatter
@property (nonatomic, readonly) UIView *view;
@end

@interface UIView (UIPrintFormatter)
- (UIViewPrintFormatter *)viewPrintFormatter API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos);
- (void)drawRect:(CGRect)rect
    forViewPrintFormatter:(UIViewPrintFormatter *)formatter API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos);
@end

NS_ASSUME_NONNULL_END
