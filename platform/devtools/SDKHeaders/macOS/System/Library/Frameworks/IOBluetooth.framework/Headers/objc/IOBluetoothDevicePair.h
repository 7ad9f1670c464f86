/* IOBluetoothDevicePair.h: pairing with a Bluetooth device, and the delegate that answers its PIN code requests. */
#import <Foundation/Foundation.h>
#import <IOKit/IOKitLib.h>
#import <IOBluetooth/Bluetooth.h>

/* Only pointers to IOBluetoothDevice appear here, so a forward declaration suffices. */
@class IOBluetoothDevice;

/* Arguments not marked nullable are nonnull here, so pairWithDevice: needs a device and
   replyPINCode:PINCode: needs a PIN buffer. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4))
@interface IOBluetoothDevicePair : NSObject
@property (weak, nullable) id delegate;
+ (nullable instancetype)pairWithDevice:(IOBluetoothDevice *)device;
- (IOReturn)start;
- (void)stop;
- (nullable IOBluetoothDevice *)device;
- (void)setDevice:(nullable IOBluetoothDevice *)inDevice;
- (void)replyPINCode:(ByteCount)PINCodeSize PINCode:(BluetoothPINCode *)PINCode;
- (void)replyUserConfirmation:(BOOL)reply;
/* The delegate is weak and typed plain id, so it is not retained, becomes nil when freed, and is
   not checked against IOBluetoothDevicePairDelegate. */
@end

@protocol IOBluetoothDevicePairDelegate <NSObject>
@optional
- (void)devicePairingStarted:(id)sender;
- (void)devicePairingConnecting:(id)sender;
- (void)devicePairingPINCodeRequest:(id)sender;
- (void)devicePairingUserConfirmationRequest:(id)sender numericValue:(uint32_t)numericValue;
- (void)devicePairingUserPasskeyNotification:(id)sender passkey:(uint32_t)passkey;
- (void)devicePairingFinished:(id)sender error:(IOReturn)error;
- (void)deviceSimplePairingComplete:(id)sender status:(uint8_t)status;
/* Every callback passes the sender as plain id rather than as an IOBluetoothDevicePair pointer. */
@end

NS_ASSUME_NONNULL_END
