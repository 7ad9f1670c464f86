/* VNObservation.h: what a request found: an observation with its confidence, one within a bounding box, and the
 * text a text request recognised with its candidate strings. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <Vision/VNTypes.h>

/* Between this and NS_ASSUME_NONNULL_END, object pointers not marked nullable are declared
   nonnull. So uuid, string and the array from topCandidates: are typed as never nil, and only
   boundingBoxForRange:error: may return nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface VNObservation : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nonatomic, strong) NSUUID *uuid;
@property (readonly, nonatomic, assign) VNConfidence confidence;
@end

API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface VNDetectedObjectObservation : VNObservation
@property (readonly, nonatomic, assign) CGRect boundingBox;
@end

API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface VNRectangleObservation : VNDetectedObjectObservation
@property (readonly, nonatomic, assign) CGPoint topLeft;
/* The four corners are independent points, so they need not form an axis-aligned rectangle the way
   boundingBox, a CGRect, does. */
@property (readonly, nonatomic, assign) CGPoint topRight;
@property (readonly, nonatomic, assign) CGPoint bottomLeft;
@property (readonly, nonatomic, assign) CGPoint bottomRight;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0))
@interface VNRecognizedText : NSObject <NSCopying, NSSecureCoding>
@property (readonly, nonatomic, copy) NSString *string;
/* VNRecognizedText derives from NSObject, not VNObservation, so this confidence is declared anew
   and belongs to one candidate string. */
@property (readonly, nonatomic, assign) VNConfidence confidence;
- (nullable VNRectangleObservation *)boundingBoxForRange:(NSRange)range error:(NSError **)error;
@end

API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0))
@interface VNRecognizedTextObservation : VNRectangleObservation
- (NSArray<VNRecognizedText *> *)topCandidates:(NSUInteger)maxCandidateCount;
@end

NS_ASSUME_NONNULL_END
