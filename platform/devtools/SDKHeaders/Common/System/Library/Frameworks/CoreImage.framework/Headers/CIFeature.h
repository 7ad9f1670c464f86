/* CIFeature.h: the features that detectors find: faces, rectangles, QR codes and text regions. */
#import <CoreImage/CoreImageDefines.h>

/* Known only by name, since it appears solely as the nullable symbolDescriptor pointer. */
@class CIQRCodeDescriptor;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(5.0))
@interface CIFeature : NSObject
@property (readonly, retain) NSString *type;
/* Held by value. Each subclass redeclares bounds with the same CGRect type, so reading it through
   a CIFeature pointer gives the same property. */
@property (readonly, assign) CGRect bounds;
@end

CORE_IMAGE_EXPORT NSString *const CIFeatureTypeFace API_AVAILABLE(macos(10.7), ios(5.0));
/* Compare these with the type property to tell which subclass a feature is before casting. Each
   has the same availability as its subclass. */
CORE_IMAGE_EXPORT NSString *const CIFeatureTypeRectangle API_AVAILABLE(macos(10.10), ios(8.0));
CORE_IMAGE_EXPORT NSString *const CIFeatureTypeQRCode API_AVAILABLE(macos(10.10), ios(8.0));
CORE_IMAGE_EXPORT NSString *const CIFeatureTypeText API_AVAILABLE(macos(10.11), ios(9.0));

API_AVAILABLE(macos(10.7), ios(5.0))
@interface CIFaceFeature : CIFeature
@property (readonly, assign) CGRect bounds;
/* Each position and tracking value is paired with a has flag, and the value should be read only
   when its flag is YES. */
@property (readonly, assign) BOOL hasLeftEyePosition;
@property (readonly, assign) CGPoint leftEyePosition;
@property (readonly, assign) BOOL hasRightEyePosition;
@property (readonly, assign) CGPoint rightEyePosition;
@property (readonly, assign) BOOL hasMouthPosition;
@property (readonly, assign) CGPoint mouthPosition;
@property (readonly, assign) BOOL hasTrackingID;
@property (readonly, assign) int trackingID;
@property (readonly, assign) BOOL hasTrackingFrameCount;
@property (readonly, assign) int trackingFrameCount;
@property (readonly, assign) BOOL hasFaceAngle;
@property (readonly, assign) float faceAngle;
/* hasSmile carries its answer itself, and the two eye-closed flags have no has partner. */
@property (readonly, assign) BOOL hasSmile;
@property (readonly, assign) BOOL leftEyeClosed;
@property (readonly, assign) BOOL rightEyeClosed;
@end

API_AVAILABLE(macos(10.10), ios(8.0))
@interface CIRectangleFeature : CIFeature
@property (readonly) CGRect bounds;
/* Four separate corners, unlike the axis-aligned bounds rectangle, so together they can describe a
   tilted or skewed shape. */
@property (readonly) CGPoint topLeft;
@property (readonly) CGPoint topRight;
@property (readonly) CGPoint bottomLeft;
@property (readonly) CGPoint bottomRight;
@end

API_AVAILABLE(macos(10.10), ios(8.0))
@interface CIQRCodeFeature : CIFeature <NSSecureCoding, NSCopying>
@property (readonly) CGRect bounds;
@property (readonly) CGPoint topLeft;
@property (readonly) CGPoint topRight;
@property (readonly) CGPoint bottomLeft;
@property (readonly) CGPoint bottomRight;
/* Both may be nil, and symbolDescriptor needs newer systems than the class itself. */
@property (nullable, readonly) NSString *messageString;
@property (nullable, readonly) CIQRCodeDescriptor *symbolDescriptor API_AVAILABLE(macos(10.13), ios(11.0));
@end

API_AVAILABLE(macos(10.11), ios(9.0))
@interface CITextFeature : CIFeature
@property (readonly) CGRect bounds;
@property (readonly) CGPoint topLeft;
@property (readonly) CGPoint topRight;
@property (readonly) CGPoint bottomLeft;
@property (readonly) CGPoint bottomRight;
/* Untyped and nullable, so check for nil and test each element's class before use. */
@property (nullable, readonly) NSArray *subFeatures;
@end

NS_ASSUME_NONNULL_END
