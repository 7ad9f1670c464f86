/* AVMetadataObject.h: metadata that a capture detects in its frames: faces and machine-readable codes (QR codes,
 * barcodes), with their bounds, corners and decoded strings. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <CoreMedia/CoreMedia.h>

/* Pointers are nonnull up to the end macro unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *AVMetadataObjectType NS_TYPED_ENUM;
/* Object types are typed NSString constants; the face type is the oldest, available from macOS
   10.10 and iOS 6.0. */
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeFace API_AVAILABLE(macos(10.10), ios(6.0));
/* The body and salient object types need macOS 10.15 or iOS 13.0. */
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeHumanBody API_AVAILABLE(macos(10.15), ios(13.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeCatBody API_AVAILABLE(macos(10.15), ios(13.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeDogBody API_AVAILABLE(macos(10.15), ios(13.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeSalientObject API_AVAILABLE(macos(10.15), ios(13.0));
/* The code types date from iOS 7.0 or 8.0, but all of them need macOS 10.15, so on macOS no
   machine-readable code type exists before that release. */
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeUPCECode API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeCode39Code API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeCode39Mod43Code API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeEAN13Code API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeEAN8Code API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeCode93Code API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeCode128Code API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypePDF417Code API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeQRCode API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeAztecCode API_AVAILABLE(macos(10.15), ios(7.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeInterleaved2of5Code API_AVAILABLE(macos(10.15), ios(8.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeITF14Code API_AVAILABLE(macos(10.15), ios(8.0));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeDataMatrixCode API_AVAILABLE(macos(10.15), ios(8.0));
/* Codabar, GS1 DataBar and Micro QR need macOS 12.3 or iOS 15.4. */
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeCodabarCode API_AVAILABLE(macos(12.3), ios(15.4));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeGS1DataBarCode API_AVAILABLE(macos(12.3), ios(15.4));
FOUNDATION_EXTERN AVMetadataObjectType const AVMetadataObjectTypeMicroQRCode API_AVAILABLE(macos(12.3), ios(15.4));

/* init and new are unavailable, so callers can't make these objects themselves and only receive
   them. The class and its subclasses are unavailable on tvOS. */
API_AVAILABLE(macos(10.10), ios(6.0)) API_UNAVAILABLE(tvos)
@interface AVMetadataObject : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
/* time and duration place the detection on the media timeline of the frames it came from. */
@property (readonly) CMTime time;
@property (readonly) CMTime duration;
@property (readonly) CGRect bounds;
@property (readonly) AVMetadataObjectType type;
@end

API_AVAILABLE(macos(10.10), ios(6.0)) API_UNAVAILABLE(tvos)
@interface AVMetadataFaceObject : AVMetadataObject <NSCopying>
@property (readonly) NSInteger faceID;
/* rollAngle is meaningful only when hasRollAngle is YES, so read the flag first; likewise check
   hasYawAngle before reading yawAngle. */
@property (readonly) BOOL hasRollAngle;
@property (readonly) CGFloat rollAngle;
@property (readonly) BOOL hasYawAngle;
@property (readonly) CGFloat yawAngle;
@end

API_AVAILABLE(macos(10.15), ios(7.0)) API_UNAVAILABLE(tvos)
@interface AVMetadataMachineReadableCodeObject : AVMetadataObject
@property (readonly) NSArray<NSDictionary *> *corners;
/* stringValue is nullable, so a detected code may carry no decoded string. The corners array just
   above holds dictionaries, each a point to read with CGPointMakeWithDictionaryRepresentation. */
@property (readonly, nullable) NSString *stringValue;
@end

NS_ASSUME_NONNULL_END
