/* IOBluetoothDevice.h: a remote Bluetooth device: its address, name and class, its baseband connection, pairing
   state, L2CAP and RFCOMM channels, and the notifications of its connections. */
#import <Foundation/Foundation.h>
#import <IOKit/IOKitLib.h>
#import <IOBluetooth/Bluetooth.h>

/* Used only as pointer types here, so forward declarations suffice. */
@class IOBluetoothL2CAPChannel, IOBluetoothRFCOMMChannel, IOBluetoothUserNotification;

/* Nothing below is marked nullable for them, so deviceWithAddress: and deviceWithAddressString:
   need non-NULL arguments, and getAddress returns a non-NULL pointer. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.2))
@interface IOBluetoothDevice : NSObject <NSCoding, NSSecureCoding>
+ (nullable instancetype)deviceWithAddress:(const BluetoothDeviceAddress *)address;
+ (nullable instancetype)deviceWithAddressString:(NSString *)address;
+ (nullable NSArray *)pairedDevices;
+ (nullable NSArray *)recentDevices:(NSUInteger)numDevices;
+ (nullable IOBluetoothUserNotification *)registerForConnectNotifications:(id)observer selector:(SEL)inSelector;
- (nullable IOBluetoothUserNotification *)registerForDisconnectNotification:(id)observer selector:(SEL)inSelector;
- (IOReturn)openConnection;
- (IOReturn)openConnection:(nullable id)target;
- (IOReturn)closeConnection;
- (BOOL)isConnected;
- (BOOL)isPaired;
- (BOOL)isFavorite;
- (IOReturn)addToFavorites;
- (IOReturn)removeFromFavorites;
- (IOReturn)remoteNameRequest:(nullable id)target;
- (IOReturn)performSDPQuery:(nullable id)target;
- (const BluetoothDeviceAddress *)getAddress;
- (nullable NSString *)getNameOrAddress;
- (nullable NSDate *)recentAccessDate;
- (IOReturn)openL2CAPChannelSync:(IOBluetoothL2CAPChannel *_Nullable *_Nullable)newChannel withPSM:(BluetoothL2CAPPSM)psm delegate:(nullable id)channelDelegate;
- (IOReturn)openL2CAPChannelAsync:(IOBluetoothL2CAPChannel *_Nullable *_Nullable)newChannel withPSM:(BluetoothL2CAPPSM)psm delegate:(nullable id)channelDelegate;
- (IOReturn)openRFCOMMChannelSync:(IOBluetoothRFCOMMChannel *_Nullable *_Nullable)rfcommChannel withChannelID:(BluetoothRFCOMMChannelID)channelID delegate:(nullable id)channelDelegate;
- (IOReturn)openRFCOMMChannelAsync:(IOBluetoothRFCOMMChannel *_Nullable *_Nullable)rfcommChannel withChannelID:(BluetoothRFCOMMChannelID)channelID delegate:(nullable id)channelDelegate;
/* name, nameOrAddress and addressString are all nullable, so each may be nil and must be checked
   before use. */
@property (readonly, copy, nullable) NSString *name;
@property (readonly, copy, nullable) NSString *nameOrAddress;
@property (readonly, copy, nullable) NSString *addressString;
/* The whole class value and its major, minor and service-class parts are separate readonly
   properties, all UInt32 underneath. */
@property (readonly) BluetoothClassOfDevice classOfDevice;
@property (readonly) BluetoothDeviceClassMajor deviceClassMajor;
@property (readonly) BluetoothDeviceClassMinor deviceClassMinor;
@property (readonly) BluetoothServiceClassMajor serviceClassMajor;
@property (readonly) BluetoothConnectionHandle connectionHandle;
@property (readonly, nullable) NSArray *services;
/* Both RSSI properties are int8_t, so readings fall between -128 and 127. */
@property (readonly) BluetoothHCIRSSIValue rawRSSI;
@property (readonly) BluetoothHCIRSSIValue RSSI;
/* The channel openers take a pointer to a pointer marked _Nullable twice, so NULL may be passed
   when the new channel object is not wanted, and the object written back may be nil; success is
   IOKit's kIOReturnSuccess (0). */
@end

NS_ASSUME_NONNULL_END
