/* storage/IOStorageDeviceCharacteristics.h: the keys of a storage device's "Device Characteristics" in the registry:
   vendor, product, revision, serial number and medium type. */
#ifndef _IOSTORAGE_DEVICE_CHARACTERISTICS_H_
#define _IOSTORAGE_DEVICE_CHARACTERISTICS_H_

#define kIOPropertyDeviceCharacteristicsKey "Device Characteristics"
#define kIOPropertyVendorNameKey "Vendor Name"
#define kIOPropertyProductNameKey "Product Name"
#define kIOPropertyProductRevisionLevelKey "Product Revision Level"
#define kIOPropertyProductSerialNumberKey "Serial Number"
#define kIOPropertyMediumTypeKey "Medium Type"
#define kIOPropertyMediumTypeRotationalKey "Rotational"
#define kIOPropertyMediumTypeSolidStateKey "Solid State"
#define kIOPropertyRotationRateKey "Rotation Rate"
#define kIOPropertyLogicalBlockSizeKey "Logical Block Size"
#define kIOPropertyPhysicalBlockSizeKey "Physical Block Size"

#endif /* _IOSTORAGE_DEVICE_CHARACTERISTICS_H_ */
