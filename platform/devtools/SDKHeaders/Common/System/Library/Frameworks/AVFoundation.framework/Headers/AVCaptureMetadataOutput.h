/* AVCaptureMetadataOutput.h: a capture output that detects metadata objects (faces, machine-readable codes) in a
 * rectangle of interest and hands them to its delegate on a queue. */
#import <AVFoundation/AVCapture.h>
#import <AVFoundation/AVMetadataObject.h>

/* This forward declaration lets setMetadataObjectsDelegate name the protocol before the protocol
   is declared below the interface. */
@protocol AVCaptureMetadataOutputObjectsDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(13.0), ios(6.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@interface AVCaptureMetadataOutput : AVCaptureOutput
- (instancetype)init;
+ (instancetype)new;
- (void)setMetadataObjectsDelegate:(nullable id<AVCaptureMetadataOutputObjectsDelegate>)objectsDelegate
                             queue:(nullable dispatch_queue_t)objectsCallbackQueue;
/* The delegate and its queue are readonly here and can only be set together through
   setMetadataObjectsDelegate:queue:. Either may be nil. */
@property (nonatomic, readonly, nullable) id<AVCaptureMetadataOutputObjectsDelegate> metadataObjectsDelegate;
@property (nonatomic, readonly, nullable) dispatch_queue_t metadataObjectsCallbackQueue;
@property (nonatomic, readonly) NSArray<AVMetadataObjectType> *availableMetadataObjectTypes;
/* null_resettable means callers may assign nil, but the getter never returns nil. The copy
   attribute means the assigned array is copied rather than shared with the caller. */
@property (nonatomic, copy, null_resettable) NSArray<AVMetadataObjectType> *metadataObjectTypes;
/* The rectOfInterest CGRect limits detection to part of the frame, as the header comment
   describes. */
@property (nonatomic) CGRect rectOfInterest API_AVAILABLE(ios(7.0));
@end

API_AVAILABLE(macos(13.0), ios(6.0), macCatalyst(14.0)) API_UNAVAILABLE(tvos)
@protocol AVCaptureMetadataOutputObjectsDelegate <NSObject>
@optional
- (void)captureOutput:(AVCaptureOutput *)output
    didOutputMetadataObjects:(NSArray<__kindof AVMetadataObject *> *)metadataObjects
              fromConnection:(AVCaptureConnection *)connection;
@end

NS_ASSUME_NONNULL_END
