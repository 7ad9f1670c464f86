/* VNRequest.h: an image analysis request: its completion handler, results and revision. */
#import <Foundation/Foundation.h>
#import <Vision/VNObservation.h>

NS_ASSUME_NONNULL_BEGIN

@class VNRequest;

/* The handler gets the request back, so it reads what was found from request.results; error is
   nullable. */
typedef void (^VNRequestCompletionHandler)(VNRequest *request, NSError *_Nullable error);

/* Only initWithCompletionHandler: is the designated initializer, so a subclass's designated
   initializers must end in it. */
API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface VNRequest : NSObject <NSCopying>
- (instancetype)init;
- (instancetype)initWithCompletionHandler:(nullable VNRequestCompletionHandler)completionHandler NS_DESIGNATED_INITIALIZER;
@property (readwrite, nonatomic) BOOL preferBackgroundProcessing;
@property (readwrite, nonatomic) BOOL usesCPUOnly;
/* __kindof lets an element be assigned to a pointer of a VNObservation subclass without a cast;
   subclasses such as VNRecognizeTextRequest narrow the type. */
@property (readonly, nonatomic, copy, nullable) NSArray<__kindof VNObservation *> *results;
@property (readonly, nonatomic, copy, nullable) VNRequestCompletionHandler completionHandler;
@property (readwrite, nonatomic, assign) NSUInteger revision;
- (void)cancel;
@end

API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface VNImageBasedRequest : VNRequest
@property (readwrite, nonatomic, assign) CGRect regionOfInterest;
@end

NS_ASSUME_NONNULL_END
