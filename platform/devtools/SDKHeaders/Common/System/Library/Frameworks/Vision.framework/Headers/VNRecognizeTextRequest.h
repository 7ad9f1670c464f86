/* VNRecognizeTextRequest.h: the request that finds and recognises text in an image, fast or accurately, in the
 * languages it is given. */
#import <Vision/VNRequest.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, VNRequestTextRecognitionLevel) {
    /* Accurate is the zero value and Fast follows as 1. */
    VNRequestTextRecognitionLevelAccurate = 0,
    VNRequestTextRecognitionLevelFast,
} API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0));

/* As a VNImageBasedRequest it also has regionOfInterest. Its results narrow the results inherited
   from VNRequest to recognized-text observations. */
API_AVAILABLE(macos(10.15), ios(13.0), tvos(13.0))
@interface VNRecognizeTextRequest : VNImageBasedRequest
- (nullable NSArray<NSString *> *)supportedRecognitionLanguagesAndReturnError:(NSError **)error
    API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0));
@property (readwrite, nonatomic, copy) NSArray<NSString *> *recognitionLanguages;
@property (readwrite, nonatomic, copy) NSArray<NSString *> *customWords;
@property (readwrite, nonatomic, assign) VNRequestTextRecognitionLevel recognitionLevel;
@property (readwrite, nonatomic, assign) BOOL usesLanguageCorrection;
/* Needs macOS 13, iOS 16 or tvOS 16, later than the class itself. */
@property (readwrite, nonatomic, assign) BOOL automaticallyDetectsLanguage API_AVAILABLE(macos(13.0), ios(16.0), tvos(16.0));
@property (readwrite, nonatomic, assign) float minimumTextHeight;
/* Redeclares the inherited results with the element type VNRecognizedTextObservation, so callers
   need no cast; the array stays nullable. */
@property (readonly, copy, nullable) NSArray<VNRecognizedTextObservation *> *results;
@end

NS_ASSUME_NONNULL_END
