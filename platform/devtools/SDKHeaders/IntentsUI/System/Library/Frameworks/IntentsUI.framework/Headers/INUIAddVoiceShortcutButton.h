/* INUIAddVoiceShortcutButton.h: the "Add to Siri" button for a shortcut, in its styles, and the delegate that presents
   the sheet the button asks for (adding the shortcut, or editing the voice shortcut it already has). */
#import <IntentsUI/INUIAddVoiceShortcutViewController.h>
#import <IntentsUI/INUIEditVoiceShortcutViewController.h>

/* Every pointer declared before the END marker counts as nonnull unless marked otherwise, so
   delegate and shortcut are the only values in this file that may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, INUIAddVoiceShortcutButtonStyle) {
    /* Styles are numbered by position from 0: WhiteOutline is 1, Black 2, BlackOutline 3,
       Automatic 4 and AutomaticOutline 5. The last two carry an iOS 13 mark, so code built for iOS
       12 gets an availability warning for them. */
    INUIAddVoiceShortcutButtonStyleWhite = 0,
    INUIAddVoiceShortcutButtonStyleWhiteOutline,
    INUIAddVoiceShortcutButtonStyleBlack,
    INUIAddVoiceShortcutButtonStyleBlackOutline,
    INUIAddVoiceShortcutButtonStyleAutomatic API_AVAILABLE(ios(13.0)),
    INUIAddVoiceShortcutButtonStyleAutomaticOutline API_AVAILABLE(ios(13.0)),
} API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(macos, watchos, tvos);

/* The forward declaration lets the delegate protocol name the button type before the button's
   interface appears. */
@class INUIAddVoiceShortcutButton;

API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(macos, watchos, tvos)
@protocol INUIAddVoiceShortcutButtonDelegate <NSObject>
- (void)presentAddVoiceShortcutViewController:(INUIAddVoiceShortcutViewController *)addVoiceShortcutViewController
                    forAddVoiceShortcutButton:(INUIAddVoiceShortcutButton *)addVoiceShortcutButton;
- (void)presentEditVoiceShortcutViewController:(INUIEditVoiceShortcutViewController *)editVoiceShortcutViewController
                     forAddVoiceShortcutButton:(INUIAddVoiceShortcutButton *)addVoiceShortcutButton;
@end

API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface INUIAddVoiceShortcutButton : UIButton
- (instancetype)initWithStyle:(INUIAddVoiceShortcutButtonStyle)style NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithCoder:(NSCoder *)aDecoder NS_UNAVAILABLE;
- (instancetype)initWithFrame:(CGRect)frame NS_UNAVAILABLE;
/* style is readonly here, and setStyle: adds a setter only from iOS 13. On iOS 12 the style is
   fixed by initWithStyle:, the one initializer left available. */
@property (nonatomic, readonly) INUIAddVoiceShortcutButtonStyle style;
- (void)setStyle:(INUIAddVoiceShortcutButtonStyle)style API_AVAILABLE(ios(13.0));
/* Weak: the button does not keep its delegate alive, and the property reads nil once the delegate
   is gone. */
@property (nonatomic, weak, nullable) id<INUIAddVoiceShortcutButtonDelegate> delegate;
@property (nonatomic, strong, nullable) INShortcut *shortcut;
@property (nonatomic, assign) CGFloat cornerRadius API_AVAILABLE(ios(13.0));
@end

NS_ASSUME_NONNULL_END
