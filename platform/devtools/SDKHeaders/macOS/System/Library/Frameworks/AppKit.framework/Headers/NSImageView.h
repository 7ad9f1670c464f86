/* NSImageView.h: a control that shows an image, optionally animated, editable and with a frame. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSImageCell.h>
#import <AppKit/NSImage.h>

@class NSColor;

NS_ASSUME_NONNULL_BEGIN

@interface NSImageView : NSControl
+ (instancetype)imageViewWithImage:(NSImage *)image API_AVAILABLE(macos(10.12));
/* Nullable and strong: the view keeps the image alive, and nil may be assigned. */
@property (nullable, strong) NSImage *image;
@property (getter=isEditable) BOOL editable;
@property NSImageAlignment imageAlignment;
@property NSImageScaling imageScaling;
@property NSImageFrameStyle imageFrameStyle;
/* Copied on set and nullable. */
@property (nullable, copy) NSColor *contentTintColor API_AVAILABLE(macos(10.14));
@property (nullable, copy) NSImageSymbolConfiguration *symbolConfiguration API_AVAILABLE(macos(11.0));
@property BOOL animates;
@property BOOL allowsCutCopyPaste;
/* Preferred is the requested range and is read-write, while imageDynamicRange is readonly and
   reported separately; both use NSImageDynamicRange, where -1 is Unspecified. */
@property NSImageDynamicRange preferredImageDynamicRange API_AVAILABLE(macos(14.0));
@property (readonly) NSImageDynamicRange imageDynamicRange API_AVAILABLE(macos(14.0));
@end

NS_ASSUME_NONNULL_END
