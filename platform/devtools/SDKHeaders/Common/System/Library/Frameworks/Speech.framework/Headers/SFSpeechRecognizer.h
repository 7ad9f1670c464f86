/* SFSpeechRecognizer.h: recognising speech in one locale, the authorisation to do so, and the delegate that hears
 * when the recogniser becomes available or not. */
#import <Foundation/Foundation.h>
#import <Speech/SFSpeechRecognitionRequest.h>
#import <Speech/SFSpeechRecognitionTask.h>

NS_ASSUME_NONNULL_BEGIN

@protocol SFSpeechRecognizerDelegate;

typedef NS_ENUM(NSInteger, SFSpeechRecognizerAuthorizationStatus) {
    SFSpeechRecognizerAuthorizationStatusNotDetermined,
    SFSpeechRecognizerAuthorizationStatusDenied,
    SFSpeechRecognizerAuthorizationStatusRestricted,
    SFSpeechRecognizerAuthorizationStatusAuthorized,
} API_AVAILABLE(ios(10.0), macos(10.15));

API_AVAILABLE(ios(10.0), macos(10.15))
@interface SFSpeechRecognizer : NSObject
+ (NSSet<NSLocale *> *)supportedLocales;
+ (SFSpeechRecognizerAuthorizationStatus)authorizationStatus;
+ (void)requestAuthorization:(void (^)(SFSpeechRecognizerAuthorizationStatus status))handler;
/* The recogniser of the user's current locale, nil where none is supported. */
- (nullable instancetype)init;
- (nullable instancetype)initWithLocale:(NSLocale *)locale NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readonly, getter=isAvailable) BOOL available;
@property (nonatomic, copy, readonly) NSLocale *locale;
@property (nonatomic) BOOL supportsOnDeviceRecognition API_AVAILABLE(ios(13.0));
@property (nonatomic, weak, nullable) id<SFSpeechRecognizerDelegate> delegate;
@property (nonatomic) SFSpeechRecognitionTaskHint defaultTaskHint;
/* The queue of the result handlers and delegate calls; the main queue by default. */
@property (nonatomic, strong) NSOperationQueue *queue;
- (SFSpeechRecognitionTask *)recognitionTaskWithRequest:(SFSpeechRecognitionRequest *)request
                                          resultHandler:(void (^)(SFSpeechRecognitionResult *_Nullable result,
                                                                  NSError *_Nullable error))resultHandler;
- (SFSpeechRecognitionTask *)recognitionTaskWithRequest:(SFSpeechRecognitionRequest *)request
                                               delegate:(id<SFSpeechRecognitionTaskDelegate>)delegate;
@end

API_AVAILABLE(ios(10.0), macos(10.15))
@protocol SFSpeechRecognizerDelegate <NSObject>
@optional
- (void)speechRecognizer:(SFSpeechRecognizer *)speechRecognizer availabilityDidChange:(BOOL)available;
@end

NS_ASSUME_NONNULL_END
