/* SCError.h: the error domain and codes of ScreenCaptureKit's streams. */
#import <Foundation/Foundation.h>

/* Until the closing marker, pointers are nonnull unless marked, so SCStreamErrorDomain is declared
   as a nonnull string. */
NS_ASSUME_NONNULL_BEGIN

extern NSString *const SCStreamErrorDomain API_AVAILABLE(macos(12.3));

/* NS_ERROR_ENUM ties these codes to SCStreamErrorDomain, so an NSError of that domain holds one of
   them as its code. */
typedef NS_ERROR_ENUM(SCStreamErrorDomain, SCStreamErrorCode) {
    /* Each code is set explicitly, running down by one from -3801 to -3821;
       SCStreamErrorSystemStoppedStream, the 21st, is -3801 - 20 = -3821. */
    SCStreamErrorUserDeclined = -3801,
    SCStreamErrorFailedToStart = -3802,
    SCStreamErrorMissingEntitlements = -3803,
    SCStreamErrorFailedApplicationConnectionInvalid = -3804,
    SCStreamErrorFailedApplicationConnectionInterrupted = -3805,
    SCStreamErrorFailedNoMatchingApplicationContext = -3806,
    SCStreamErrorAttemptToStartStreamState = -3807,
    SCStreamErrorAttemptToStopStreamState = -3808,
    SCStreamErrorAttemptToUpdateFilterState = -3809,
    SCStreamErrorAttemptToConfigState = -3810,
    SCStreamErrorInternalError = -3811,
    SCStreamErrorInvalidParameter = -3812,
    SCStreamErrorNoWindowList = -3813,
    SCStreamErrorNoDisplayList = -3814,
    SCStreamErrorNoCaptureSource = -3815,
    SCStreamErrorRemovingStream = -3816,
    SCStreamErrorUserStopped = -3817,
    SCStreamErrorFailedToStartAudioCapture = -3818,
    SCStreamErrorFailedToStopAudioCapture = -3819,
    SCStreamErrorFailedToStartMicrophoneCapture = -3820,
    SCStreamErrorSystemStoppedStream = -3821,
} API_AVAILABLE(macos(12.3));

NS_ASSUME_NONNULL_END
