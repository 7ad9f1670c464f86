/* NSTextAttachment.h: attachments of attributed strings (images, files) and the cells that draw them. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSCell.h>
#import <AppKit/NSAttributedString.h>

/* Forward declarations avoid importing these classes' headers. */
@class NSFileWrapper, NSImage, NSLayoutManager, NSTextContainer, NSView, NSEvent;
@protocol NSTextAttachmentCell;

NS_ASSUME_NONNULL_BEGIN

enum {
    /* U+FFFC, the Unicode object replacement character, holds the attachment's place in the
       string. */
    NSAttachmentCharacter API_AVAILABLE(macos(10.0)) = 0xFFFC
};

/* During layout the attachment is asked for its bounds within the line fragment and for an image
   to draw at a given character index. */
@protocol NSTextAttachmentContainer <NSObject>
- (nullable NSImage *)imageForBounds:(NSRect)imageBounds
                       textContainer:(nullable NSTextContainer *)textContainer
                      characterIndex:(NSUInteger)charIndex API_AVAILABLE(macos(10.11));
- (NSRect)attachmentBoundsForTextContainer:(nullable NSTextContainer *)textContainer
                      proposedLineFragment:(NSRect)lineFrag
                             glyphPosition:(NSPoint)position
                            characterIndex:(NSUInteger)charIndex API_AVAILABLE(macos(10.11));
@end

@interface NSTextAttachment : NSObject <NSTextAttachmentContainer, NSSecureCoding>
- (instancetype)initWithData:(nullable NSData *)contentData ofType:(nullable NSString *)uti NS_DESIGNATED_INITIALIZER API_AVAILABLE(macos(10.11));
- (instancetype)initWithFileWrapper:(nullable NSFileWrapper *)fileWrapper;
/* Holds the raw data passed to initWithData:ofType:, with fileType as its type identifier. */
@property (nullable, copy) NSData *contents API_AVAILABLE(macos(10.11));
@property (nullable, copy) NSString *fileType API_AVAILABLE(macos(10.11));
@property (nullable, strong) NSImage *image API_AVAILABLE(macos(10.11));
/* The rectangle the attachment occupies, with its origin measured from the baseline, so a negative
   y lowers it. */
@property NSRect bounds API_AVAILABLE(macos(10.11));
@property (nullable, strong) NSFileWrapper *fileWrapper;
/* This is strong, while the cell's attachment property is weak, so the pair forms no retain cycle. */
@property (nullable, strong) id<NSTextAttachmentCell> attachmentCell;
@end

@interface NSAttributedString (NSAttributedStringAttachmentConveniences)
+ (NSAttributedString *)attributedStringWithAttachment:(NSTextAttachment *)attachment;
/* Builds a string around a single attachment character that carries the attachment. */
@end

@protocol NSTextAttachmentCell <NSObject>
- (void)drawWithFrame:(NSRect)cellFrame inView:(nullable NSView *)controlView;
- (BOOL)wantsToTrackMouse;
- (void)highlight:(BOOL)flag withFrame:(NSRect)cellFrame inView:(nullable NSView *)controlView;
- (BOOL)trackMouse:(NSEvent *)theEvent inRect:(NSRect)cellFrame ofView:(nullable NSView *)controlView untilMouseUp:(BOOL)flag;
- (NSSize)cellSize;
- (NSPoint)cellBaselineOffset;
/* This is weak, pointing back to the attachment that holds this cell strongly. */
@property (nullable, weak) NSTextAttachment *attachment;
- (void)drawWithFrame:(NSRect)cellFrame inView:(nullable NSView *)controlView characterIndex:(NSUInteger)charIndex;
- (void)drawWithFrame:(NSRect)cellFrame inView:(nullable NSView *)controlView characterIndex:(NSUInteger)charIndex layoutManager:(NSLayoutManager *)layoutManager;
- (BOOL)wantsToTrackMouseForEvent:(NSEvent *)theEvent inRect:(NSRect)cellFrame ofView:(nullable NSView *)controlView atCharacterIndex:(NSUInteger)charIndex;
- (BOOL)trackMouse:(NSEvent *)theEvent inRect:(NSRect)cellFrame ofView:(nullable NSView *)controlView atCharacterIndex:(NSUInteger)charIndex untilMouseUp:(BOOL)flag;
- (NSRect)cellFrameForTextContainer:(NSTextContainer *)textContainer proposedLineFragment:(NSRect)lineFrag glyphPosition:(NSPoint)position characterIndex:(NSUInteger)charIndex;
@end

@interface NSTextAttachmentCell : NSCell <NSTextAttachmentCell>
@end

@interface NSMutableAttributedString (NSMutableAttributedStringAttachmentConveniences)
- (void)updateAttachmentsFromPath:(NSString *)path;
@end

NS_ASSUME_NONNULL_END
