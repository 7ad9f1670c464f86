/* IOBluetoothDeviceInquiry.h: a search for the Bluetooth devices in range, and its delegate. */
#import <Foundation/Foundation.h>
#import <IOKit/IOKitLib.h>
#import <IOBluetooth/Bluetooth.h>

@class IOBluetoothDevice;
/* Declared ahead of the class, though the delegate property below is typed plain id and so is not
   checked against it. */
@protocol IOBluetoothDeviceInquiryDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4))
@interface IOBluetoothDeviceInquiry : NSObject
+ (instancetype)inquiryWithDelegate:(nullable id)delegate;
- (instancetype)initWithDelegate:(nullable id)delegate;
/* Weak, so the inquiry does not keep its delegate alive and the pointer becomes nil once the
   delegate is freed. */
@property (weak, nullable) id delegate;
- (IOReturn)start;
- (IOReturn)stop;
/* A uint8_t, so only 0 to 255 can be stored. */
@property (assign) uint8_t inquiryLength;
@property (assign) BOOL updateNewDeviceNames;
- (IOReturn)setSearchCriteria:(BluetoothServiceClassMajor)inServiceClassMajor majorDeviceClass:(BluetoothDeviceClassMajor)inMajorDeviceClass minorDeviceClass:(BluetoothDeviceClassMinor)inMinorDeviceClass;
- (nullable NSArray *)foundDevices;
- (void)clearFoundDevices;
/* foundDevices returns an untyped, nullable NSArray, so check for nil and cast its elements. */
@end

@protocol IOBluetoothDeviceInquiryDelegate <NSObject>
@optional
- (void)deviceInquiryStarted:(IOBluetoothDeviceInquiry *)sender;
- (void)deviceInquiryDeviceFound:(IOBluetoothDeviceInquiry *)sender device:(IOBluetoothDevice *)device;
- (void)deviceInquiryUpdatingDeviceNamesStarted:(IOBluetoothDeviceInquiry *)sender devicesRemaining:(uint32_t)devicesRemaining;
- (void)deviceInquiryDeviceNameUpdated:(IOBluetoothDeviceInquiry *)sender device:(IOBluetoothDevice *)device devicesRemaining:(uint32_t)devicesRemaining;
- (void)deviceInquiryComplete:(IOBluetoothDeviceInquiry *)sender error:(IOReturn)error aborted:(BOOL)aborted;
/* The devicesRemaining counts are uint32_t; the completion callback carries an IOReturn and a
   separate aborted BOOL. */
@end

NS_ASSUME_NONNULL_END
