/* UIAlertView.h: the alert views of iOS before alert controllers: a title, a message and buttons. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>

/* UITextField appears only as the return type of textFieldAtIndex:, so a forward declaration
   suffices. */
@class UITextField;
/* Forward-declared so the class above can reference the delegate protocol defined at the end. */
@protocol UIAlertViewDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIAlertViewStyle) {
    /* The style sets how many text fields textFieldAtIndex: can return. Default has none.
       SecureTextInput and PlainTextInput have one each, at index 0. LoginAndPasswordInput has two:
       login at 0 and password at 1. */
    UIAlertViewStyleDefault = 0,
    UIAlertViewStyleSecureTextInput,
    UIAlertViewStylePlainTextInput,
    UIAlertViewStyleLoginAndPasswordInput
} API_UNAVAILABLE(tvos);

/* Every use warns once the deployment target reaches the last listed version, and the class is
   unavailable on tvOS. */
API_DEPRECATED("UIAlertView is deprecated. Use UIAlertController with a preferredStyle of UIAlertControllerStyleAlert "
               "instead",
               ios(2.0, 9.0))
API_UNAVAILABLE(tvos)
@interface UIAlertView : UIView
- (instancetype)initWithTitle:(nullable NSString *)title
                      message:(nullable NSString *)message
                     delegate:(nullable id)delegate
            cancelButtonTitle:(nullable NSString *)cancelButtonTitle
            otherButtonTitles:(nullable NSString *)otherButtonTitles, ... NS_REQUIRES_NIL_TERMINATION;
- (instancetype)initWithFrame:(CGRect)frame NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
/* Typed as plain id rather than id<UIAlertViewDelegate>, so the compiler does not check
   conformance to the protocol. Because it is weak, a freed delegate reads nil and receives no
   callbacks. */
@property (nullable, nonatomic, weak) id delegate;
@property (nonatomic, copy) NSString *title;
@property (nullable, nonatomic, copy) NSString *message;
- (NSInteger)addButtonWithTitle:(nullable NSString *)title;
- (nullable NSString *)buttonTitleAtIndex:(NSInteger)buttonIndex;
/* Buttons are indexed from 0 to numberOfButtons minus 1, and addButtonWithTitle: returns the new
   button's index. */
@property (nonatomic, readonly) NSInteger numberOfButtons;
/* Compare the clicked index with this property rather than assuming the cancel button's position. */
@property (nonatomic) NSInteger cancelButtonIndex;
@property (nonatomic, readonly) NSInteger firstOtherButtonIndex;
/* Read through the isVisible getter. It is YES while the alert is on screen. */
@property (nonatomic, readonly, getter=isVisible) BOOL visible;
- (void)show;
- (void)dismissWithClickedButtonIndex:(NSInteger)buttonIndex animated:(BOOL)animated;
@property (nonatomic, assign) UIAlertViewStyle alertViewStyle API_AVAILABLE(ios(5.0));
- (nullable UITextField *)textFieldAtIndex:(NSInteger)textFieldIndex API_AVAILABLE(ios(5.0));
@end

API_DEPRECATED("UIAlertView is deprecated. Use UIAlertController with a preferredStyle of UIAlertControllerStyleAlert "
               "instead",
               ios(2.0, 9.0))
API_UNAVAILABLE(tvos)
@protocol UIAlertViewDelegate <NSObject>
@optional
- (void)alertView:(UIAlertView *)alertView clickedButtonAtIndex:(NSInteger)buttonIndex;
- (void)alertViewCancel:(UIAlertView *)alertView;
- (void)willPresentAlertView:(UIAlertView *)alertView;
- (void)didPresentAlertView:(UIAlertView *)alertView;
- (void)alertView:(UIAlertView *)alertView willDismissWithButtonIndex:(NSInteger)buttonIndex;
- (void)alertView:(UIAlertView *)alertView didDismissWithButtonIndex:(NSInteger)buttonIndex;
- (BOOL)alertViewShouldEnableFirstOtherButton:(UIAlertView *)alertView;
@end

NS_ASSUME_NONNULL_END
