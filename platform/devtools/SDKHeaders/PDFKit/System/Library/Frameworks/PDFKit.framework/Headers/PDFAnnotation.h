/* PDFAnnotation.h: an annotation on a page (ink, text, highlight, link...), with its bounds, color, border and the
 * paths of an ink annotation. */
#import <PDFKit/PDFKitPlatform.h>

/* PDFBorder is declared in full below. PDFPage is known here only by name, which is enough for the
   weak page pointer. */
@class PDFBorder, PDFPage;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *PDFAnnotationSubtype NS_STRING_ENUM;

/* Each subtype is an NSString constant typed as PDFAnnotationSubtype through NS_STRING_ENUM,
   passed as forType: to the initializer. All thirteen need macOS 10.13 or iOS 11. */
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeText API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeLink API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeFreeText API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeLine API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeSquare API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeCircle API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeHighlight API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeUnderline API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeStrikeOut API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeInk API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeStamp API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypePopup API_AVAILABLE(macos(10.13), ios(11.0));
PDFKIT_EXTERN PDFAnnotationSubtype const PDFAnnotationSubtypeWidget API_AVAILABLE(macos(10.13), ios(11.0));

typedef NS_ENUM(NSInteger, PDFBorderStyle) {
    /* The values are explicit, from Solid 0 through Underline 4, so they do not depend on the
       order of the cases. */
    kPDFBorderStyleSolid = 0,
    kPDFBorderStyleDashed = 1,
    kPDFBorderStyleBeveled = 2,
    kPDFBorderStyleInset = 3,
    kPDFBorderStyleUnderline = 4
} API_AVAILABLE(macos(10.4), ios(11.0));

API_AVAILABLE(macos(10.4), ios(11.0))
@interface PDFBorder : NSObject <NSCopying, NSCoding>
@property (nonatomic) PDFBorderStyle style;
/* lineWidth is a bare CGFloat. dashPattern is an untyped, nullable NSArray, so the compiler does
   not check its element type. */
@property (nonatomic) CGFloat lineWidth;
@property (nonatomic, copy, nullable) NSArray *dashPattern;
@end

API_AVAILABLE(macos(10.4), ios(11.0))
@interface PDFAnnotation : NSObject <NSCopying, NSCoding>
- (instancetype)initWithBounds:(PDFRect)bounds
                       forType:(PDFAnnotationSubtype)annotationType
                withProperties:(nullable NSDictionary *)properties NS_DESIGNATED_INITIALIZER API_AVAILABLE(macos(10.13), ios(11.0));
/* page is weak, so an annotation does not keep its page alive. type is readonly and set only
   through forType: at construction in this interface. */
@property (nonatomic, weak, nullable) PDFPage *page;
@property (nonatomic, readonly, nullable) NSString *type;
@property (nonatomic) PDFRect bounds;
@property (nonatomic, copy, nullable) NSString *contents;
/* color is copied and nonnull, with its class chosen per platform by PDFKitPlatform.h. border is
   strong and may be nil. */
@property (nonatomic, copy) PDFKitPlatformColor *color;
@property (nonatomic, strong, nullable) PDFBorder *border;
/* shouldDisplay and shouldPrint are independent flags, so an annotation can be shown on screen but
   left out of printing, or the reverse. */
@property (nonatomic) BOOL shouldDisplay;
@property (nonatomic) BOOL shouldPrint;
@property (nonatomic, copy, nullable) NSString *userName;
@property (nonatomic, copy, nullable) NSDate *modificationDate;
@end

@interface PDFAnnotation (PDFAnnotationUtilities)
@property (nonatomic, readonly, nullable) NSArray<PDFKitPlatformBezierPath *> *paths API_AVAILABLE(macos(10.13), ios(11.0));
- (void)addBezierPath:(PDFKitPlatformBezierPath *)path API_AVAILABLE(macos(10.13), ios(11.0));
- (void)removeBezierPath:(PDFKitPlatformBezierPath *)path API_AVAILABLE(macos(10.13), ios(11.0));
/* paths is readonly and nullable. It changes only through addBezierPath: and removeBezierPath:,
   both of which need macOS 10.13 or iOS 11. */
@end

NS_ASSUME_NONNULL_END
