/* PDFPage.h: a page of a PDF document: its boxes, rotation, text, annotations and thumbnail. */
#import <PDFKit/PDFKitPlatform.h>

/* Forward declarations suffice because the page names these classes only through pointers. */
@class PDFAnnotation, PDFDocument, PDFSelection;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, PDFDisplayBox) {
    /* The explicit values 0 to 4 select which of the page's boxes boundsForBox:, setBounds:forBox:
       and thumbnailOfSize:forBox: work on. */
    kPDFDisplayBoxMediaBox = 0,
    kPDFDisplayBoxCropBox = 1,
    kPDFDisplayBoxBleedBox = 2,
    kPDFDisplayBoxTrimBox = 3,
    kPDFDisplayBoxArtBox = 4
} API_AVAILABLE(macos(10.4), ios(11.0));

API_AVAILABLE(macos(10.4), ios(11.0))
@interface PDFPage : NSObject <NSCopying>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithImage:(PDFKitPlatformImage *)image API_AVAILABLE(macos(10.13), ios(11.0));
/* Weak, so a page does not keep its document alive, and this reads nil once the document is
   deallocated. */
@property (nonatomic, readonly, weak, nullable) PDFDocument *document;
@property (nonatomic, readonly, nullable) CGPDFPageRef pageRef;
@property (nonatomic, readonly, nullable) NSString *label;
- (PDFRect)boundsForBox:(PDFDisplayBox)box;
- (void)setBounds:(PDFRect)bounds forBox:(PDFDisplayBox)box;
@property (nonatomic) NSInteger rotation;
/* Read-only to callers; annotations are added and removed through the two methods below. */
@property (nonatomic, readonly) NSArray<PDFAnnotation *> *annotations;
@property (nonatomic) BOOL displaysAnnotations;
- (void)addAnnotation:(PDFAnnotation *)annotation;
- (void)removeAnnotation:(PDFAnnotation *)annotation;
- (nullable PDFAnnotation *)annotationAtPoint:(PDFPoint)point;
- (PDFKitPlatformImage *)thumbnailOfSize:(PDFSize)size forBox:(PDFDisplayBox)box API_AVAILABLE(macos(10.13), ios(11.0));
@property (nonatomic, readonly) NSUInteger numberOfCharacters;
/* Nullable, as is attributedString, so callers must handle nil instead of assuming every page
   yields text. */
@property (nonatomic, readonly, nullable) NSString *string;
@property (nonatomic, readonly, nullable) NSAttributedString *attributedString;
- (nullable PDFSelection *)selectionForRect:(PDFRect)rect;
/* Nullable, so callers must handle nil when the page yields no data. */
@property (nonatomic, readonly, nullable) NSData *dataRepresentation;
@end

NS_ASSUME_NONNULL_END
