/* IOBluetoothHandsFree.h: the Hands-Free Profile: the features either side supports, the connection to the other
   side and its audio (SCO) link, and the additions to IOBluetoothDevice that tell whether a device is a hands-free
   device or audio gateway. */
#import <Foundation/Foundation.h>
#import <IOKit/IOKitLib.h>
#import <IOBluetooth/Bluetooth.h>
#import <IOBluetooth/objc/IOBluetoothDevice.h>

/* Inside this region initWithDevice: needs a device, and indicator: and setIndicator:value: need
   an indicator name. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(uint32_t, IOBluetoothHandsFreeDeviceFeatures) {
    /* One bit per feature, bits 0 to 7, combined with |: ThreeWayCalling | VoiceRecognition is
       0x02 | 0x08 = 0x0A, and None (0) means no bit set. */
    IOBluetoothHandsFreeDeviceFeatureNone = 0,
    IOBluetoothHandsFreeDeviceFeatureECAndOrNRFunction = (1 << 0),
    IOBluetoothHandsFreeDeviceFeatureThreeWayCalling = (1 << 1),
    IOBluetoothHandsFreeDeviceFeatureCLIPresentation = (1 << 2),
    IOBluetoothHandsFreeDeviceFeatureVoiceRecognition = (1 << 3),
    IOBluetoothHandsFreeDeviceFeatureRemoteVolumeControl = (1 << 4),
    IOBluetoothHandsFreeDeviceFeatureEnhancedCallStatus = (1 << 5),
    IOBluetoothHandsFreeDeviceFeatureEnhancedCallControl = (1 << 6),
    IOBluetoothHandsFreeDeviceFeatureCodecNegotiation = (1 << 7),
} API_AVAILABLE(macos(10.7));

/* Bit positions differ from the device set: here ThreeWayCalling is bit 0 and 0x0A means
   ECAndOrNRFunction | InBandRingTone, so masks from the two enums must not be mixed. */
typedef NS_OPTIONS(uint32_t, IOBluetoothHandsFreeAudioGatewayFeatures) {
    IOBluetoothHandsFreeAudioGatewayFeatureNone = 0,
    IOBluetoothHandsFreeAudioGatewayFeatureThreeWayCalling = (1 << 0),
    IOBluetoothHandsFreeAudioGatewayFeatureECAndOrNRFunction = (1 << 1),
    IOBluetoothHandsFreeAudioGatewayFeatureVoiceRecognition = (1 << 2),
    IOBluetoothHandsFreeAudioGatewayFeatureInBandRingTone = (1 << 3),
    IOBluetoothHandsFreeAudioGatewayFeatureAttachedNumberToVoiceTag = (1 << 4),
    IOBluetoothHandsFreeAudioGatewayFeatureRejectCallCapability = (1 << 5),
    IOBluetoothHandsFreeAudioGatewayFeatureEnhancedCallStatus = (1 << 6),
    IOBluetoothHandsFreeAudioGatewayFeatureEnhancedCallControl = (1 << 7),
    IOBluetoothHandsFreeAudioGatewayFeatureExtendedErrorResultCodes = (1 << 8),
    IOBluetoothHandsFreeAudioGatewayFeatureCodecNegotiation = (1 << 9),
} API_AVAILABLE(macos(10.7));

@protocol IOBluetoothHandsFreeDelegate;

/* supportedFeatures is a plain uint32_t, not either options type, so the compiler accepts a mask
   from either set without complaint. */
API_AVAILABLE(macos(10.7))
@interface IOBluetoothHandsFree : NSObject
@property (assign) uint32_t supportedFeatures;
@property (assign) float inputVolume;
/* Getters are renamed, so the mute flags read as isInputMuted and isOutputMuted. */
@property (assign, getter=isInputMuted) BOOL inputMuted;
@property (assign) float outputVolume;
@property (assign, getter=isOutputMuted) BOOL outputMuted;
/* Readonly and retain: the object holds a strong reference to the device given at init. */
@property (readonly, retain) IOBluetoothDevice *device;
@property (readonly) uint32_t deviceSupportedFeatures;
@property (readonly) uint32_t deviceSupportedSMSServices;
@property (readonly) uint32_t deviceCallHoldModes;
@property (readonly, getter=isSMSEnabled) BOOL SMSEnabled;
/* Declared assign, not weak: the delegate is neither retained nor cleared when freed, so reset it
   to nil before the delegate goes away. */
@property (assign, nullable) id<IOBluetoothHandsFreeDelegate> delegate;
/* Readonly; the SCO link state is asked separately through isSCOConnected. */
@property (readonly, getter=isConnected) BOOL connected;
- (int)indicator:(NSString *)indicatorName;
- (void)setIndicator:(NSString *)indicatorName value:(int)indicatorValue;
- (nullable instancetype)initWithDevice:(IOBluetoothDevice *)device
                               delegate:(nullable id<IOBluetoothHandsFreeDelegate>)inDelegate;
- (void)connect;
- (void)disconnect;
- (void)connectSCO;
- (void)disconnectSCO;
- (BOOL)isSCOConnected;
/* connect, disconnect, connectSCO and disconnectSCO return void, so their outcome shows up later,
   in connected, isSCOConnected or the delegate's callbacks with an NSNumber status. */
@end

@interface IOBluetoothDevice (HandsFreeDeviceAdditions)
@property (readonly, getter=isHandsFreeAudioGateway) BOOL handsFreeAudioGateway API_AVAILABLE(macos(10.7));
/* The category adds these readonly flags to every IOBluetoothDevice; with the renamed getters they
   read as isHandsFreeAudioGateway and isHandsFreeDevice. */
@property (readonly, getter=isHandsFreeDevice) BOOL handsFreeDevice API_AVAILABLE(macos(10.7));
- (nullable NSDictionary *)handsFreeAudioGatewayDriverID API_AVAILABLE(macos(10.7));
- (io_service_t)handsFreeAudioGatewayService API_AVAILABLE(macos(10.7));
- (nullable NSDictionary *)handsFreeDeviceDriverID API_AVAILABLE(macos(10.7));
- (io_service_t)handsFreeDeviceService API_AVAILABLE(macos(10.7));
/* The service methods return an io_service_t handle, not an object, and the driver ID methods may
   return nil. */
@end

@protocol IOBluetoothHandsFreeDelegate <NSObject>
@optional
- (void)handsFree:(IOBluetoothHandsFree *)device connected:(NSNumber *)status;
- (void)handsFree:(IOBluetoothHandsFree *)device disconnected:(NSNumber *)status;
- (void)handsFree:(IOBluetoothHandsFree *)device scoConnectionOpened:(NSNumber *)status;
- (void)handsFree:(IOBluetoothHandsFree *)device scoConnectionClosed:(NSNumber *)status;
@end

NS_ASSUME_NONNULL_END
