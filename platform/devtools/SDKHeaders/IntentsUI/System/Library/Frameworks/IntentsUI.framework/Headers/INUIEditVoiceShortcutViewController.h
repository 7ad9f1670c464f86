/* INUIEditVoiceShortcutViewController.h: the sheet in which the user changes or deletes a voice shortcut, and the
   delegate told what the user did. */
#import <Intents/Intents.h>
#import <UIKit/UIKit.h>

NS_ASSUME_NONNULL_BEGIN

@protocol INUIEditVoiceShortcutViewControllerDelegate;

/* initWithVoiceShortcut: is the only way to build this sheet, since init and
   initWithNibName:bundle: are NS_UNAVAILABLE. The delegate is weak, so whoever presents the sheet
   must keep the delegate alive. */
API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface INUIEditVoiceShortcutViewController : UIViewController
@property (nonatomic, nullable, weak) id<INUIEditVoiceShortcutViewControllerDelegate> delegate;
- (instancetype)initWithVoiceShortcut:(INVoiceShortcut *)voiceShortcut;
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithNibName:(nullable NSString *)nibNameOrNil bundle:(nullable NSBundle *)nibBundleOrNil NS_UNAVAILABLE;
@end

API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(macos, watchos, tvos)
@protocol INUIEditVoiceShortcutViewControllerDelegate <NSObject>
- (void)editVoiceShortcutViewController:(INUIEditVoiceShortcutViewController *)controller
                 didUpdateVoiceShortcut:(nullable INVoiceShortcut *)voiceShortcut
                                  error:(nullable NSError *)error;
- (void)editVoiceShortcutViewController:(INUIEditVoiceShortcutViewController *)controller
    didDeleteVoiceShortcutWithIdentifier:(NSUUID *)deletedVoiceShortcutIdentifier;
- (void)editVoiceShortcutViewControllerDidCancel:(INUIEditVoiceShortcutViewController *)controller;
/* Update passes a voice shortcut and an error that are both nullable, so a handler must test each.
   Deletion passes only the nonnull NSUUID of the removed shortcut, not the object. */
@end

NS_ASSUME_NONNULL_END
