/* NSVisualEffectView.h: views with the translucent, vibrant materials of sidebars, menus, popovers and title bars. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSView.h>
#import <AppKit/NSCell.h>

@class NSImage;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSVisualEffectMaterial) {
    /* The raw values are not contiguous. The current materials use 3 to 7, 10 to 13, 15, 17, 18,
       21 and 22, and the deprecated ones use 0 to 2, 8 and 9. Code that switches on or stores the
       raw number must not assume a dense range. */
    NSVisualEffectMaterialTitlebar = 3,
    NSVisualEffectMaterialSelection = 4,
    NSVisualEffectMaterialMenu API_AVAILABLE(macos(10.11)) = 5,
    NSVisualEffectMaterialPopover API_AVAILABLE(macos(10.11)) = 6,
    NSVisualEffectMaterialSidebar API_AVAILABLE(macos(10.11)) = 7,
    NSVisualEffectMaterialHeaderView API_AVAILABLE(macos(10.14)) = 10,
    NSVisualEffectMaterialSheet API_AVAILABLE(macos(10.14)) = 11,
    NSVisualEffectMaterialWindowBackground API_AVAILABLE(macos(10.14)) = 12,
    NSVisualEffectMaterialHUDWindow API_AVAILABLE(macos(10.14)) = 13,
    NSVisualEffectMaterialFullScreenUI API_AVAILABLE(macos(10.14)) = 15,
    NSVisualEffectMaterialToolTip API_AVAILABLE(macos(10.14)) = 17,
    NSVisualEffectMaterialContentBackground API_AVAILABLE(macos(10.14)) = 18,
    NSVisualEffectMaterialUnderWindowBackground API_AVAILABLE(macos(10.14)) = 21,
    NSVisualEffectMaterialUnderPageBackground API_AVAILABLE(macos(10.14)) = 22,
    NSVisualEffectMaterialAppearanceBased API_DEPRECATED("", macos(10.10, 10.14)) = 0,
    NSVisualEffectMaterialLight API_DEPRECATED("", macos(10.10, 10.14)) = 1,
    NSVisualEffectMaterialDark API_DEPRECATED("", macos(10.10, 10.14)) = 2,
    NSVisualEffectMaterialMediumLight API_DEPRECATED("", macos(10.11, 10.14)) = 8,
    NSVisualEffectMaterialUltraDark API_DEPRECATED("", macos(10.11, 10.14)) = 9,
} API_AVAILABLE(macos(10.10));

/* No values are written, so the cases take 0 and 1 in the order listed. */
typedef NS_ENUM(NSInteger, NSVisualEffectBlendingMode) {
    NSVisualEffectBlendingModeBehindWindow,
    NSVisualEffectBlendingModeWithinWindow,
} API_AVAILABLE(macos(10.10));

/* The implicit values are 0, 1 and 2, so FollowsWindowActiveState is the zero value that a
   zero-filled field reads as. */
typedef NS_ENUM(NSInteger, NSVisualEffectState) {
    NSVisualEffectStateFollowsWindowActiveState,
    NSVisualEffectStateActive,
    NSVisualEffectStateInactive,
} API_AVAILABLE(macos(10.10));

API_AVAILABLE(macos(10.10))
@interface NSVisualEffectView : NSView
@property NSVisualEffectMaterial material;
/* Read-only, so views inside it can query the style, but it cannot be set directly. */
@property (readonly) NSBackgroundStyle interiorBackgroundStyle;
@property NSVisualEffectBlendingMode blendingMode;
@property NSVisualEffectState state;
/* The retain attribute means the same as strong: the view keeps the image alive until it is
   replaced or set to nil. */
@property (nullable, retain) NSImage *maskImage;
/* The Boolean is read through isEmphasized, but it is set through setEmphasized:. */
@property (getter=isEmphasized) BOOL emphasized API_AVAILABLE(macos(10.12));
- (void)viewDidMoveToWindow NS_REQUIRES_SUPER;
- (void)viewWillMoveToWindow:(nullable NSWindow *)newWindow NS_REQUIRES_SUPER;
@end

NS_ASSUME_NONNULL_END
