/* NSFontPanel.h: the font panel, and the protocol of the responders whose font it changes. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSPanel.h>

/* Forward declarations, so the protocol and panel interface can name these classes without
   importing their headers. */
@class NSFont, NSFontManager, NSFontPanel, NSView;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSFontPanelModeMask) {
    /* Bits 0 to 2 choose the main controls and bits 8 to 12 the effects. AllEffects, 0xFFF00,
       covers bits 8 through 19 and so holds all five effects; StandardModes, 0xFFFF, covers bits 0
       through 15 and holds every named bit. For example, Face | Size is 3: a panel with no
       collection list and no effects. */
    NSFontPanelModeMaskFace = 1 << 0,
    NSFontPanelModeMaskSize = 1 << 1,
    NSFontPanelModeMaskCollection = 1 << 2,
    NSFontPanelModeMaskUnderlineEffect = 1 << 8,
    NSFontPanelModeMaskStrikethroughEffect = 1 << 9,
    NSFontPanelModeMaskTextColorEffect = 1 << 10,
    NSFontPanelModeMaskDocumentColorEffect = 1 << 11,
    NSFontPanelModeMaskShadowEffect = 1 << 12,
    NSFontPanelModeMaskAllEffects = 0xFFF00,
    NSFontPanelModesMaskStandardModes = 0xFFFF,
    NSFontPanelModesMaskAllModes = 0xFFFFFFFF
};

/* These are older names for the same bits; each equals its NSFontPanelModeMask counterpart, so
   values from either set compare equal and can be mixed. */
enum {
    NSFontPanelFaceModeMask = 1 << 0,
    NSFontPanelSizeModeMask = 1 << 1,
    NSFontPanelCollectionModeMask = 1 << 2,
    NSFontPanelUnderlineEffectModeMask = 1 << 8,
    NSFontPanelStrikethroughEffectModeMask = 1 << 9,
    NSFontPanelTextColorEffectModeMask = 1 << 10,
    NSFontPanelDocumentColorEffectModeMask = 1 << 11,
    NSFontPanelShadowEffectModeMask = 1 << 12,
    NSFontPanelAllEffectsModeMask = 0xFFF00,
    NSFontPanelStandardModesMask = 0xFFFF,
    NSFontPanelAllModesMask = 0xFFFFFFFF
};

/* Both methods are optional: a responder implements changeFont: to restyle its text when the panel
   changes, and validModesForFontPanel: to return the NSFontPanelModeMask bits it supports. */
@protocol NSFontChanging <NSObject>
@optional
- (void)changeFont:(nullable NSFontManager *)sender;
- (NSFontPanelModeMask)validModesForFontPanel:(NSFontPanel *)fontPanel;
@end

@interface NSObject (NSFontPanelValidationAdditions)
- (NSFontPanelModeMask)validModesForFontPanel:(NSFontPanel *)fontPanel API_DEPRECATED("Use NSFontChanging", macos(10.3, 10.14));
@end

@interface NSFontPanel : NSPanel
@property (class, readonly, strong) NSFontPanel *sharedFontPanel;
/* Lets a caller test whether the shared panel exists without reading sharedFontPanel, which
   creates the panel on first access. */
@property (class, readonly) BOOL sharedFontPanelExists;
/* The reference is strong, so the panel keeps the accessory view alive until it is replaced or set
   to nil. */
@property (nullable, strong) NSView *accessoryView;
- (void)setPanelFont:(NSFont *)fontObj isMultiple:(BOOL)flag;
- (NSFont *)panelConvertFont:(NSFont *)fontObj;
@property (getter=isEnabled) BOOL enabled;
- (void)reloadDefaultFontFamilies;
@end

NS_ASSUME_NONNULL_END
