/* IOBluetooth.h: Bluetooth on macOS: remote devices, inquiries, pairing, the Hands-Free Profile and the host controller. */
#ifndef _IOBLUETOOTH_H
#define _IOBLUETOOTH_H

#import <IOBluetooth/Bluetooth.h>
#if defined(__OBJC__)
#import <IOBluetooth/objc/IOBluetoothDevice.h>
#import <IOBluetooth/objc/IOBluetoothDeviceInquiry.h>
#import <IOBluetooth/objc/IOBluetoothDevicePair.h>
#import <IOBluetooth/objc/IOBluetoothHandsFree.h>
#import <IOBluetooth/objc/IOBluetoothHandsFreeDevice.h>
#import <IOBluetooth/objc/IOBluetoothHostController.h>
#endif

#endif /* _IOBLUETOOTH_H */
