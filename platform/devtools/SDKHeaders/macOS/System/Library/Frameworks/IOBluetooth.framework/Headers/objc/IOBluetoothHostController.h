/* IOBluetoothHostController.h: the computer's own Bluetooth controller: its address, name, power state and class. */
#import <Foundation/Foundation.h>
#import <IOKit/IOKitLib.h>
#import <IOBluetooth/Bluetooth.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(uint8_t, BluetoothHCIPowerState) {
    /* Stored in a uint8_t: 0x00 off, 0x01 on, and 0xFF for kBluetoothHCIPowerStateUnintialized, so
       a test powerState != kBluetoothHCIPowerStateOFF would treat 0xFF as on; compare with ON
       instead. */
    kBluetoothHCIPowerStateOFF = 0x00,
    kBluetoothHCIPowerStateON = 0x01,
    kBluetoothHCIPowerStateUnintialized = 0xFF
};

API_AVAILABLE(macos(10.2))
@interface IOBluetoothHostController : NSObject
+ (nullable instancetype)defaultController;
/* Weak: the controller does not retain its delegate, and the pointer becomes nil once the delegate
   is freed. */
@property (weak, nullable) id delegate;
@property (readonly) BluetoothHCIPowerState powerState;
- (BluetoothClassOfDevice)classOfDevice;
- (nullable NSString *)addressAsString;
- (nullable NSString *)nameAsString;
@end

NS_ASSUME_NONNULL_END
