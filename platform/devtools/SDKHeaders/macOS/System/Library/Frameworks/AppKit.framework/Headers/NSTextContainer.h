/* NSTextContainer.h: the region that a layout manager lays text out into. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>

@class NSLayoutManager, NSTextView, NSBezierPath;

NS_ASSUME_NONNULL_BEGIN

/* The direction lines run in: horizontal lines stacked top to bottom, or vertical lines stacked right to left. */
typedef NS_ENUM(NSInteger, NSTextLayoutOrientation) {
    NSTextLayoutOrientationHorizontal = 0,
    NSTextLayoutOrientationVertical = 1
} API_AVAILABLE(macos(10.7));

@protocol NSTextLayoutOrientationProvider
@property (readonly) NSTextLayoutOrientation layoutOrientation API_AVAILABLE(macos(10.7));
@end

@interface NSTextContainer : NSObject <NSSecureCoding, NSTextLayoutOrientationProvider>
- (instancetype)initWithSize:(NSSize)size NS_DESIGNATED_INITIALIZER API_AVAILABLE(macos(10.11));
- (instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithContainerSize:(NSSize)aContainerSize;
@property (nullable, assign) NSLayoutManager *layoutManager;
- (void)replaceLayoutManager:(NSLayoutManager *)newLayoutManager;
@property (nullable, weak) NSTextView *textView;
@property NSSize size API_AVAILABLE(macos(10.11));
@property NSSize containerSize;
@property BOOL widthTracksTextView;
@property BOOL heightTracksTextView;
@property CGFloat lineFragmentPadding;
@property NSUInteger maximumNumberOfLines API_AVAILABLE(macos(10.11));
@property NSLineBreakMode lineBreakMode API_AVAILABLE(macos(10.11));
@property (copy) NSArray<NSBezierPath *> *exclusionPaths API_AVAILABLE(macos(10.11));
@end

NS_ASSUME_NONNULL_END
