/* NSFormCell.h: the cells of a form: a title beside an editable text, deprecated with NSForm since macOS 10.10. */
#import <AppKit/NSActionCell.h>

@class NSFont, NSAttributedString;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use NSTextField directly instead, and consider NSStackView for layout assistance", macos(10.0, 10.10))
@interface NSFormCell : NSActionCell
- (instancetype)initTextCell:(nullable NSString *)string NS_DESIGNATED_INITIALIZER;
- (CGFloat)titleWidth:(NSSize)size;
@property CGFloat titleWidth;
@property (copy) NSString *title;
@property (strong) NSFont *titleFont;
@property NSTextAlignment titleAlignment;
@property (readonly, getter=isOpaque) BOOL opaque;
@property (nullable, copy) NSString *placeholderString;
@property (nullable, copy) NSAttributedString *placeholderAttributedString;
@property NSWritingDirection titleBaseWritingDirection;
@property CGFloat preferredTextFieldWidth;
@end

NS_ASSUME_NONNULL_END
