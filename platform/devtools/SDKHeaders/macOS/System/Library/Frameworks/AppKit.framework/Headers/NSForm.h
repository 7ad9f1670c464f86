/* NSForm.h: a column of labelled text fields in one control, deprecated since macOS 10.10 in favour of text fields
 * laid out by a stack view. */
#import <AppKit/NSMatrix.h>

/* Forward declarations let this interface name NSFormCell and NSFont as return and parameter types
   without importing their headers. */
@class NSFormCell, NSFont;

/* Pointers below are nonnull unless marked; cellAtIndex: opts out with null_unspecified, so its
   result may be nil and callers should check it before use. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use NSTextField directly instead, and consider NSStackView for layout assistance", macos(10.0, 10.10))
@interface NSForm : NSMatrix
- (NSInteger)indexOfSelectedItem;
- (void)setEntryWidth:(CGFloat)width;
- (void)setInterlineSpacing:(CGFloat)spacing;
- (void)setBordered:(BOOL)flag;
- (void)setBezeled:(BOOL)flag;
- (void)setTitleAlignment:(NSTextAlignment)mode;
- (void)setTextAlignment:(NSTextAlignment)mode;
- (void)setTitleFont:(NSFont *)fontObj;
- (void)setTextFont:(NSFont *)fontObj;
- (null_unspecified id)cellAtIndex:(NSInteger)index;
- (void)drawCellAtIndex:(NSInteger)index;
- (NSFormCell *)addEntry:(NSString *)title;
- (NSFormCell *)insertEntry:(NSString *)title atIndex:(NSInteger)index;
- (void)removeEntryAtIndex:(NSInteger)index;
- (NSInteger)indexOfCellWithTag:(NSInteger)tag;
- (void)selectTextAtIndex:(NSInteger)index;
- (void)setFrameSize:(NSSize)newSize;
- (void)setTitleBaseWritingDirection:(NSWritingDirection)writingDirection;
- (void)setTextBaseWritingDirection:(NSWritingDirection)writingDirection;
- (void)setPreferredTextFieldWidth:(CGFloat)preferredWidth;
- (CGFloat)preferredTextFieldWidth;
@end

NS_ASSUME_NONNULL_END
