/* IOBluetoothHandsFreeDevice.h: the computer as the hands-free device of a phone (the audio gateway): calls, their
   state and the phone's indicators, and short messages. */
#import <Foundation/Foundation.h>
#import <IOBluetooth/objc/IOBluetoothHandsFree.h>

/* Nonnull region: dialNumber:, sendDTMF:, sendATCommand: and sendSMS:message: all need non-nil
   strings. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7))
@interface IOBluetoothHandsFreeDevice : IOBluetoothHandsFree
- (nullable instancetype)initWithDevice:(IOBluetoothDevice *)device delegate:(nullable id)inDelegate;
- (void)dialNumber:(NSString *)aNumber;
- (void)memoryDial:(int)memoryLocation;
- (void)redial;
- (void)endCall;
- (void)acceptCallOnPhone;
- (void)acceptCall;
- (void)placeAllOthersOnHold;
- (void)sendDTMF:(NSString *)character;
- (void)sendATCommand:(NSString *)atCommand;
- (void)sendATCommand:(NSString *)atCommand timeout:(float)timeout selector:(nullable SEL)selector target:(nullable id)target;
- (void)currentCallList;
- (void)subscriberNumber;
- (void)transferAudioToComputer;
- (void)transferAudioToPhone;
- (void)sendSMS:(NSString *)aNumber message:(NSString *)aMessage;
/* Inherits connection, volume and indicator handling from IOBluetoothHandsFree; its initializer
   loosens the delegate to plain id, every command returns void, and only the timed sendATCommand:
   variant takes a nullable selector and target. */
@end

@protocol IOBluetoothHandsFreeDeviceDelegate <IOBluetoothHandsFreeDelegate>
@optional
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device isServiceAvailable:(NSNumber *)isServiceAvailable;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device isCallActive:(NSNumber *)isCallActive;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device callSetupMode:(NSNumber *)callSetupMode;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device callHoldState:(NSNumber *)callHoldState;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device signalStrength:(NSNumber *)signalStrength;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device isRoaming:(NSNumber *)isRoaming;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device batteryCharge:(NSNumber *)batteryCharge;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device incomingCallFrom:(NSString *)number;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device ringAttempt:(NSNumber *)ringAttempt;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device currentCall:(NSDictionary *)currentCall;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device subscriberNumber:(NSString *)subscriberNumber;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device incomingSMS:(NSDictionary *)sms;
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device unhandledResultCode:(NSString *)resultCode;
/* Extends IOBluetoothHandsFreeDelegate, so a conforming object also receives the connection and
   SCO callbacks; scalar state comes wrapped in NSNumber, numbers and result codes as NSString,
   calls and messages as NSDictionary. */
@end

NS_ASSUME_NONNULL_END
