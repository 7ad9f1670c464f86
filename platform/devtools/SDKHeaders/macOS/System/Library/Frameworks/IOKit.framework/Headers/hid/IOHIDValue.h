/* hid/IOHIDValue.h: the value of a HID element at a moment: as an integer, scaled, or as the bytes of the report. */
#ifndef _IOKIT_HID_IOHIDVALUE_USER_H
#define _IOKIT_HID_IOHIDVALUE_USER_H

#include <math.h>
#include <IOKit/hid/IOHIDBase.h>

CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN
CFTypeID IOHIDValueGetTypeID(void);
IOHIDValueRef IOHIDValueCreateWithIntegerValue(CFAllocatorRef _Nullable allocator, IOHIDElementRef element,
                                               uint64_t timeStamp, CFIndex value);
IOHIDValueRef _Nullable IOHIDValueCreateWithBytes(CFAllocatorRef _Nullable allocator, IOHIDElementRef element,
                                                  uint64_t timeStamp, const uint8_t *bytes, CFIndex length);
IOHIDValueRef _Nullable IOHIDValueCreateWithBytesNoCopy(CFAllocatorRef _Nullable allocator, IOHIDElementRef element,
                                                        uint64_t timeStamp, const uint8_t *bytes, CFIndex length);
IOHIDElementRef IOHIDValueGetElement(IOHIDValueRef value);
uint64_t IOHIDValueGetTimeStamp(IOHIDValueRef value);
CFIndex IOHIDValueGetLength(IOHIDValueRef value);
const uint8_t *IOHIDValueGetBytePtr(IOHIDValueRef value);
CFIndex IOHIDValueGetIntegerValue(IOHIDValueRef value);
double_t IOHIDValueGetScaledValue(IOHIDValueRef value, IOHIDValueScaleType type);
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END

#endif /* _IOKIT_HID_IOHIDVALUE_USER_H */
