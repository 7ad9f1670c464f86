/* UIResponder.h: responders: the chain that events, actions and first-responder status travel along, with the
 * standard editing actions, key commands and the input views a responder shows. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIEvent.h>
#import <UIKit/UICommand.h>

// These forward declarations cover classes this header names only as pointer types.
@class UIView, UIPress, UIPressesEvent, UIInputViewController, UITextInputMode, UIKeyCommand, NSUndoManager;

NS_ASSUME_NONNULL_BEGIN

@protocol UIResponderStandardEditActions <NSObject>
@optional
- (void)cut:(nullable id)sender API_AVAILABLE(ios(3.0));
- (void)copy:(nullable id)sender API_AVAILABLE(ios(3.0));
- (void)paste:(nullable id)sender API_AVAILABLE(ios(3.0));
- (void)select:(nullable id)sender API_AVAILABLE(ios(3.0));
- (void)selectAll:(nullable id)sender API_AVAILABLE(ios(3.0));
- (void)delete:(nullable id)sender API_AVAILABLE(ios(3.2));
- (void)makeTextWritingDirectionLeftToRight:(nullable id)sender API_AVAILABLE(ios(5.0));
- (void)makeTextWritingDirectionRightToLeft:(nullable id)sender API_AVAILABLE(ios(5.0));
- (void)toggleBoldface:(nullable id)sender API_AVAILABLE(ios(6.0));
- (void)toggleItalics:(nullable id)sender API_AVAILABLE(ios(6.0));
- (void)toggleUnderline:(nullable id)sender API_AVAILABLE(ios(6.0));
- (void)increaseSize:(nullable id)sender API_AVAILABLE(ios(7.0));
- (void)decreaseSize:(nullable id)sender API_AVAILABLE(ios(7.0));
// Every edit action is optional and takes a nullable sender. UIResponder's
// canPerformAction:withSender: and targetForAction:withSender: are where a responder reports
// whether it handles one of these selectors, so adding an action here means answering for it there
// too.
@end

/* Whether the system's editing gestures (three-finger undo, redo, copy and paste) act on a responder. */
typedef NS_ENUM(NSInteger, UIEditingInteractionConfiguration) {
    // The values are explicit: None 0 turns the editing gestures off for the responder, and
    // Default 1 keeps them.
    UIEditingInteractionConfigurationNone = 0,
    UIEditingInteractionConfigurationDefault = 1
} API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(watchos);

// UIResponder adopts the edit-action protocol above, so each of those selectors can be asked about
// on any responder.
@interface UIResponder : NSObject <UIResponderStandardEditActions>

@property (nonatomic, readonly, nullable) UIResponder *nextResponder;
// canBecomeFirstResponder is readonly, so a subclass changes it by overriding the getter.
// becomeFirstResponder returns a BOOL that reports whether the responder actually took
// first-responder status.
@property (nonatomic, readonly) BOOL canBecomeFirstResponder;
- (BOOL)becomeFirstResponder;
// Resigning mirrors becoming: a readonly permission plus a BOOL result. isFirstResponder reads the
// current state.
@property (nonatomic, readonly) BOOL canResignFirstResponder;
- (BOOL)resignFirstResponder;
@property (nonatomic, readonly) BOOL isFirstResponder;

- (void)touchesBegan:(NSSet<UITouch *> *)touches withEvent:(nullable UIEvent *)event;
- (void)touchesMoved:(NSSet<UITouch *> *)touches withEvent:(nullable UIEvent *)event;
- (void)touchesEnded:(NSSet<UITouch *> *)touches withEvent:(nullable UIEvent *)event;
- (void)touchesCancelled:(NSSet<UITouch *> *)touches withEvent:(nullable UIEvent *)event;
- (void)touchesEstimatedPropertiesUpdated:(NSSet<UITouch *> *)touches API_AVAILABLE(ios(9.1));
- (void)pressesBegan:(NSSet<UIPress *> *)presses withEvent:(nullable UIPressesEvent *)event API_AVAILABLE(ios(9.0));
- (void)pressesChanged:(NSSet<UIPress *> *)presses withEvent:(nullable UIPressesEvent *)event API_AVAILABLE(ios(9.0));
- (void)pressesEnded:(NSSet<UIPress *> *)presses withEvent:(nullable UIPressesEvent *)event API_AVAILABLE(ios(9.0));
- (void)pressesCancelled:(NSSet<UIPress *> *)presses withEvent:(nullable UIPressesEvent *)event API_AVAILABLE(ios(9.0));
- (void)motionBegan:(UIEventSubtype)motion withEvent:(nullable UIEvent *)event API_AVAILABLE(ios(3.0));
- (void)motionEnded:(UIEventSubtype)motion withEvent:(nullable UIEvent *)event API_AVAILABLE(ios(3.0));
- (void)motionCancelled:(UIEventSubtype)motion withEvent:(nullable UIEvent *)event API_AVAILABLE(ios(3.0));
- (void)remoteControlReceivedWithEvent:(nullable UIEvent *)event API_AVAILABLE(ios(4.0));

- (BOOL)canPerformAction:(SEL)action withSender:(nullable id)sender API_AVAILABLE(ios(3.0));
- (nullable id)targetForAction:(SEL)action withSender:(nullable id)sender API_AVAILABLE(ios(7.0));

// The undo manager is nullable, so a responder may have none.
@property (nullable, nonatomic, readonly) NSUndoManager *undoManager API_AVAILABLE(ios(3.0));
// This property is readonly and takes its value from the two-case enum above; it needs iOS 13 and
// is not available on watchOS.
@property (nonatomic, readonly) UIEditingInteractionConfiguration editingInteractionConfiguration
    API_AVAILABLE(ios(13.0)) API_UNAVAILABLE(watchos);
@end

// The members below live in categories, as UIKit declares them: a subclass that declares a property of the same name
// (a view controller's `inputView` outlet) gets its own synthesized instance variable.
@interface UIResponder (UIResponderKeyCommands)
@property (nullable, nonatomic, readonly) NSArray<UIKeyCommand *> *keyCommands API_AVAILABLE(ios(7.0));
// keyCommands is readonly, so a subclass supplies its commands by overriding the getter. The array
// may be nil.
@end

@interface UIResponder (UIResponderInputViewAdditions)
@property (nullable, nonatomic, readonly, strong) __kindof UIView *inputView API_AVAILABLE(ios(3.2));
// __kindof UIView lets the returned view be assigned to a pointer of any UIView subclass without a
// cast.
@property (nullable, nonatomic, readonly, strong) __kindof UIView *inputAccessoryView API_AVAILABLE(ios(3.2));
// These are the view-controller forms of the two input views, available from iOS 8.
@property (nullable, nonatomic, readonly, strong) UIInputViewController *inputViewController API_AVAILABLE(ios(8.0));
@property (nullable, nonatomic, readonly, strong)
    UIInputViewController *inputAccessoryViewController API_AVAILABLE(ios(8.0));
@property (nullable, nonatomic, readonly, strong) UITextInputMode *textInputMode API_AVAILABLE(ios(7.0));
// textInputContextIdentifier is nullable, and the class method clearTextInputContextIdentifier:
// takes the same kind of string. reloadInputViews asks the responder to refresh its input views
// after the properties above change.
@property (nullable, nonatomic, readonly, strong) NSString *textInputContextIdentifier API_AVAILABLE(ios(7.0));
+ (void)clearTextInputContextIdentifier:(NSString *)identifier API_AVAILABLE(ios(7.0));
- (void)reloadInputViews API_AVAILABLE(ios(3.2));
@end

@interface UIResponder (ActivityContinuation)
@property (nullable, nonatomic, strong) NSUserActivity *userActivity API_AVAILABLE(ios(8.0));
- (void)updateUserActivityState:(NSUserActivity *)activity API_AVAILABLE(ios(8.0));
- (void)restoreUserActivityState:(NSUserActivity *)activity API_AVAILABLE(ios(8.0));
@end

NS_ASSUME_NONNULL_END
