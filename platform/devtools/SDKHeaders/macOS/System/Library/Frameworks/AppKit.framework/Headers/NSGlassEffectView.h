/* NSGlassEffectView.h: views that put their content on the Liquid Glass material, alone or merged with their
 * neighbours inside a container. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>

@class NSColor;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSGlassEffectViewStyle) {
    NSGlassEffectViewStyleRegular = 0,
    NSGlassEffectViewStyleClear = 1,
} API_AVAILABLE(macos(26.0));

API_AVAILABLE(macos(26.0))
@interface NSGlassEffectView : NSView
@property (nullable, strong) NSView *contentView;
@property CGFloat cornerRadius;
@property (nullable, copy) NSColor *tintColor;
@property NSGlassEffectViewStyle style;
@end

API_AVAILABLE(macos(26.0))
@interface NSGlassEffectContainerView : NSView
@property (nullable, strong) NSView *contentView;
@property CGFloat spacing;
@end

NS_ASSUME_NONNULL_END
