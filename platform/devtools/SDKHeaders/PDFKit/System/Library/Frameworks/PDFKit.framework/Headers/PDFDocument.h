/* PDFDocument.h: a PDF document read from a URL or data: its pages, text search (synchronous or reported to the
 * delegate), locking, and writing it back out. */
#import <PDFKit/PDFPage.h>
#import <PDFKit/PDFSelection.h>

@protocol PDFDocumentDelegate;

NS_ASSUME_NONNULL_BEGIN

PDFKIT_EXTERN NSNotificationName const PDFDocumentDidBeginFindNotification API_AVAILABLE(macos(10.4), ios(11.0));
/* These three notification names mark the start of a find, its end, and each match. They carry the
   same macOS 10.4 and iOS 11 marks as the class. */
PDFKIT_EXTERN NSNotificationName const PDFDocumentDidEndFindNotification API_AVAILABLE(macos(10.4), ios(11.0));
PDFKIT_EXTERN NSNotificationName const PDFDocumentDidFindMatchNotification API_AVAILABLE(macos(10.4), ios(11.0));

/* There are three designated initializers. initWithURL: and initWithData: are nullable, so a
   failed read returns nil, and callers must check for it before use. */
API_AVAILABLE(macos(10.4), ios(11.0))
@interface PDFDocument : NSObject <NSCopying>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithURL:(NSURL *)url NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithData:(NSData *)data NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readonly, nullable) NSURL *documentURL;
/* documentRef is a readonly CGPDFDocumentRef that may be NULL. majorVersion and minorVersion are
   plain readonly integers. */
@property (nonatomic, readonly, nullable) CGPDFDocumentRef documentRef;
@property (nonatomic, copy, nullable) NSDictionary *documentAttributes;
@property (nonatomic, readonly) NSInteger majorVersion;
@property (nonatomic, readonly) NSInteger minorVersion;
/* isEncrypted and isLocked are separate flags. unlockWithPassword: returns a BOOL telling whether
   the unlock succeeded. */
@property (nonatomic, readonly) BOOL isEncrypted;
@property (nonatomic, readonly) BOOL isLocked;
- (BOOL)unlockWithPassword:(NSString *)password;
@property (nonatomic, readonly, nullable) NSString *string;
@property (nonatomic, weak, nullable) id<PDFDocumentDelegate> delegate;
- (nullable NSData *)dataRepresentation;
- (nullable NSData *)dataRepresentationWithOptions:(NSDictionary *)options API_AVAILABLE(macos(10.13), ios(11.0));
/* pageCount is unsigned. pageAtIndex: may return nil, while indexForPage:, removePageAtIndex:,
   insertPage:atIndex: and exchangePageAtIndex:withPageAtIndex: all take NSUInteger indexes. */
@property (nonatomic, readonly) NSUInteger pageCount;
- (nullable PDFPage *)pageAtIndex:(NSUInteger)index;
- (NSUInteger)indexForPage:(PDFPage *)page;
- (void)removePageAtIndex:(NSUInteger)index;
- (void)insertPage:(PDFPage *)page atIndex:(NSUInteger)index;
- (void)exchangePageAtIndex:(NSUInteger)indexA withPageAtIndex:(NSUInteger)indexB;
- (NSArray<PDFSelection *> *)findString:(NSString *)string withOptions:(NSStringCompareOptions)options;
- (void)beginFindString:(NSString *)string withOptions:(NSStringCompareOptions)options;
- (void)beginFindStrings:(NSArray<NSString *> *)strings withOptions:(NSStringCompareOptions)options API_AVAILABLE(macos(10.5), ios(11.0));
/* isFinding is readonly. findString:withOptions: returns its matches as an array, while the begin
   calls return nothing, and cancelFindString ends a find they started. */
@property (nonatomic, readonly) BOOL isFinding;
- (void)cancelFindString;
- (nullable PDFSelection *)selectionForEntireDocument;
- (BOOL)writeToFile:(NSString *)path;
- (BOOL)writeToURL:(NSURL *)url;
@end

API_AVAILABLE(macos(10.4), ios(11.0))
@protocol PDFDocumentDelegate <NSObject>
@optional
- (void)documentDidUnlock:(NSNotification *)notification;
- (void)documentDidBeginDocumentFind:(NSNotification *)notification;
- (void)documentDidEndDocumentFind:(NSNotification *)notification;
- (void)documentDidBeginPageFind:(NSNotification *)notification;
- (void)documentDidEndPageFind:(NSNotification *)notification;
- (void)documentDidFindMatch:(NSNotification *)notification;
- (void)didMatchString:(PDFSelection *)instance;
- (Class)classForPage API_AVAILABLE(macos(10.13), ios(11.0));
/* Every delegate method is optional. classForPage returns a Class rather than an instance and
   needs macOS 10.13 or iOS 11. */
@end

NS_ASSUME_NONNULL_END
