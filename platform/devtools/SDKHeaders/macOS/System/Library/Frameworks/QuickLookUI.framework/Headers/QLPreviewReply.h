/* QLPreviewReply.h: the reply of a data-based Quick Look preview extension: a drawing in a graphics context, a file,
 * or data of a content type (HTML with its attachments, plain or rich text, PDF, images, movies), made when the
 * preview is shown. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>

@class PDFDocument;

NS_ASSUME_NONNULL_BEGIN

/* A resource an HTML preview references with a "cid:" URL of its key in the reply's attachments. */
API_AVAILABLE(macos(12.0), ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@interface QLPreviewReplyAttachment : NSObject
@property (readonly) NSData *data;
@property (readonly) UTType *contentType;
- (instancetype)initWithData:(NSData *)data contentType:(UTType *)contentType;
@end

API_AVAILABLE(macos(12.0), ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@interface QLPreviewReply : NSObject
/* The encoding of text data (UTF-8 unless set). */
@property NSStringEncoding stringEncoding;
/* The attachments of an HTML preview, by the identifiers its "cid:" URLs name. */
@property (copy) NSDictionary<NSString *, QLPreviewReplyAttachment *> *attachments;
/* The title shown for the preview instead of the file's name. */
@property (copy) NSString *title;
/* A preview drawn into a context of the size given (a bitmap or a vector context) when it is shown; the block
 * returns NO and sets the error when it fails. */
- (instancetype)initWithContextSize:(CGSize)contextSize
                           isBitmap:(BOOL)isBitmap
                       drawingBlock:(BOOL (^)(CGContextRef context, QLPreviewReply *replyToUpdate,
                                              NSError **error))drawingBlock;
/* The preview of another file, of a type Quick Look shows natively. */
- (instancetype)initWithFileURL:(NSURL *)fileURL;
/* A preview of data of the content type (HTML, plain or rich text, PDF, an image, a movie, an audio file...), made by
 * the block when it is shown; the block returns nil and sets the error when it fails. */
- (instancetype)initWithDataOfContentType:(UTType *)contentType
                              contentSize:(CGSize)contentSize
                        dataCreationBlock:(NSData *_Nullable (^)(QLPreviewReply *replyToUpdate,
                                                                 NSError **error))dataCreationBlock;
@end

API_AVAILABLE(macos(12.0), ios(15.0)) API_UNAVAILABLE(tvos, watchos)
@interface QLPreviewReply (UI)
/* A PDF preview whose pages have the size given, from the document the block makes when it is shown. */
- (instancetype)initForPDFWithPageSize:(CGSize)defaultPageSize
                 documentCreationBlock:(PDFDocument *_Nullable (^)(QLPreviewReply *replyToUpdate,
                                                                   NSError **error))documentCreationBlock;
@end

NS_ASSUME_NONNULL_END
