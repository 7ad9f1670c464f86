/* NSScrubberItemView.h: the views a scrubber shows: the arranged-view base, the selection and highlight views, and
   the ready-made item views with a text or an image. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSImageCell.h>

@class NSTextField, NSImage, NSImageView, NSScrubberLayoutAttributes;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberArrangedView : NSView
@property (getter=isSelected) BOOL selected;
@property (getter=isHighlighted) BOOL highlighted;
- (void)applyLayoutAttributes:(__kindof NSScrubberLayoutAttributes *)layoutAttributes;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberSelectionView : NSScrubberArrangedView
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberItemView : NSScrubberArrangedView
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberTextItemView : NSScrubberItemView
@property (strong, readonly) NSTextField *textField;
@property (copy) NSString *title;
@end

API_AVAILABLE(macos(10.12.2))
@interface NSScrubberImageItemView : NSScrubberItemView
@property (strong, readonly) NSImageView *imageView;
@property (copy) NSImage *image;
@property NSImageAlignment imageAlignment;
@end

NS_ASSUME_NONNULL_END
