/* CIDetector.h: detectors of faces, rectangles, QR codes and text in images, and the options that tune them. */
#import <CoreImage/CoreImageDefines.h>

/* These types are declared only by name, because the interface below uses them solely as object
   pointers. */
@class CIImage, CIContext, CIFeature;

/* Until the matching end marker, every pointer is non-null unless marked. Only the context, the
   options dictionaries and the result of detectorOfType may be nil, so a detector that cannot be
   created comes back as nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(5.0))
@interface CIDetector : NSObject
+ (nullable CIDetector *)detectorOfType:(NSString *)type
                                context:(nullable CIContext *)context
                                options:(nullable NSDictionary<NSString *, id> *)options;
- (NSArray<CIFeature *> *)featuresInImage:(CIImage *)image;
- (NSArray<CIFeature *> *)featuresInImage:(CIImage *)image
                                  options:(nullable NSDictionary<NSString *, id> *)options API_AVAILABLE(macos(10.8), ios(5.0));
@end

CORE_IMAGE_EXPORT NSString *const CIDetectorTypeFace API_AVAILABLE(macos(10.7), ios(5.0));
/* These are values for the type argument of detectorOfType. All three need later systems than the
   face type, so code for older systems must check availability before using them. */
CORE_IMAGE_EXPORT NSString *const CIDetectorTypeRectangle API_AVAILABLE(macos(10.10), ios(8.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorTypeQRCode API_AVAILABLE(macos(10.10), ios(8.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorTypeText API_AVAILABLE(macos(10.11), ios(9.0));

/* Option keys for the options dictionaries; CIDetectorAccuracy takes CIDetectorAccuracyLow or
   CIDetectorAccuracyHigh as its value. */
CORE_IMAGE_EXPORT NSString *const CIDetectorAccuracy API_AVAILABLE(macos(10.7), ios(5.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorAccuracyLow API_AVAILABLE(macos(10.7), ios(5.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorAccuracyHigh API_AVAILABLE(macos(10.7), ios(5.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorTracking API_AVAILABLE(macos(10.8), ios(6.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorMinFeatureSize API_AVAILABLE(macos(10.8), ios(6.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorMaxFeatureCount API_AVAILABLE(macos(10.12), ios(10.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorNumberOfAngles API_AVAILABLE(macos(10.11), ios(9.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorImageOrientation API_AVAILABLE(macos(10.8), ios(5.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorEyeBlink API_AVAILABLE(macos(10.9), ios(7.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorSmile API_AVAILABLE(macos(10.9), ios(7.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorFocalLength API_AVAILABLE(macos(10.10), ios(8.0));
CORE_IMAGE_EXPORT NSString *const CIDetectorAspectRatio API_AVAILABLE(macos(10.10), ios(8.0));
/* It needs the same systems as CITextFeature and its subFeatures property. */
CORE_IMAGE_EXPORT NSString *const CIDetectorReturnSubFeatures API_AVAILABLE(macos(10.11), ios(9.0));

NS_ASSUME_NONNULL_END
