/* GCKeyboard.h: the keyboards attached, coalesced into one, and the notifications of their connection. */
#import <GameController/GCDevice.h>
#import <GameController/GCKeyboardInput.h>

NS_ASSUME_NONNULL_BEGIN

GAMECONTROLLER_EXTERN NSString *const GCKeyboardDidConnectNotification API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* The disconnect notification pairs with the connect notification above; observe both to track
   whether a keyboard is present. */
GAMECONTROLLER_EXTERN NSString *const GCKeyboardDidDisconnectNotification
    API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));

/* Conforms to GCDevice, so it carries the same device properties as controllers and mice, and to
   NSSecureCoding, so it can be archived. */
API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@interface GCKeyboard : NSObject <GCDevice, NSSecureCoding>
@property (nonatomic, strong, readonly, nullable) GCKeyboardInput *keyboardInput;
/* This is a class property marked atomic, so it can be read from any thread. It is nullable, so
   check it for nil before reading keyboardInput. */
@property (class, atomic, strong, readonly, nullable) GCKeyboard *coalescedKeyboard;
@end

NS_ASSUME_NONNULL_END
