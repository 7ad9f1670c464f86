/* VNTypes.h: the option keys of image request handlers and the confidence of observations. */
#import <Foundation/Foundation.h>

typedef float VNConfidence;

typedef NSString *VNImageOption NS_TYPED_ENUM API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
FOUNDATION_EXPORT VNImageOption const VNImageOptionProperties API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
FOUNDATION_EXPORT VNImageOption const VNImageOptionCameraIntrinsics API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
FOUNDATION_EXPORT VNImageOption const VNImageOptionCIContext API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
