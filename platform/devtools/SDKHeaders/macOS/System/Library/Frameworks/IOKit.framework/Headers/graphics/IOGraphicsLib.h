/* graphics/IOGraphicsLib.h: displays as I/O Kit services: their information dictionaries and parameters. */
#ifndef _IOKIT_IOGRAPHICSLIB_H
#define _IOKIT_IOGRAPHICSLIB_H

#include <IOKit/IOKitLib.h>
#include <IOKit/graphics/IOGraphicsTypes.h>

/* Parameter names for IODisplayGetFloatParameter and the integer calls, passed as CFStrings. */
#define kIODisplayBrightnessKey "brightness"
#define kIODisplayContrastKey "contrast"
#define kIODisplayLinearBrightnessKey "linear-brightness"
#define kIODisplayUsableLinearBrightnessKey "usable-linear-brightness"
#define kIODisplayParametersKey "IODisplayParameters"
#define kIODisplayProductNameKey "DisplayProductName"
#define kIODisplayVendorIDKey "DisplayVendorID"
#define kIODisplayProductIDKey "DisplayProductID"
#define kIODisplaySerialNumberKey "DisplaySerialNumber"
#define kIODisplayEDIDKey "IODisplayEDID"
/* These are the same strings as the kIODisplay...Key names above, so either spelling finds the
   same entry. */
#define kDisplayVendorID "DisplayVendorID"
#define kDisplayProductID "DisplayProductID"
#define kDisplaySerialNumber "DisplaySerialNumber"
#define kDisplayProductName "DisplayProductName"

/* Distinct bits, so they can be OR'd together into one IOOptionBits value. */
enum {
    kIODisplayMatchingInfo = 0x00000100,
    kIODisplayOnlyPreferredName = 0x00000200,
    kIODisplayNoProductName = 0x00000400
};

__BEGIN_DECLS
CFDictionaryRef IODisplayCreateInfoDictionary(io_service_t framebuffer, IOOptionBits options);
/* Float form of a parameter. The integer range call below returns the current value with its min
   and max; for example, value 50 in 0..100 is halfway. */
IOReturn IODisplayGetFloatParameter(io_service_t service, IOOptionBits options, CFStringRef parameterName,
                                    float *value);
IOReturn IODisplaySetFloatParameter(io_service_t service, IOOptionBits options, CFStringRef parameterName,
                                    float value);
IOReturn IODisplayGetIntegerRangeParameter(io_service_t service, IOOptionBits options, CFStringRef parameterName,
                                           SInt32 *value, SInt32 *min, SInt32 *max);
IOReturn IODisplaySetIntegerParameter(io_service_t service, IOOptionBits options, CFStringRef parameterName,
                                      SInt32 value);
/* The caller releases *params. The result of IODisplayCreateInfoDictionary is likewise the
   caller's to release. */
IOReturn IODisplayCopyParameters(io_service_t service, IOOptionBits options, CFDictionaryRef *params);
__END_DECLS

#endif /* _IOKIT_IOGRAPHICSLIB_H */
