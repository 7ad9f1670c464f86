/* CLError.h: the errors of Core Location and their domain. */
#import <Foundation/Foundation.h>
#import <CoreLocation/CLAvailability.h>

/* The domain of NSError values whose codes are CLError cases. */
CL_EXTERN NSString *const kCLErrorDomain;

typedef NS_ENUM(NSInteger, CLError) {
    /* Cases count up from 0, so kCLErrorDenied is 1 and kCLErrorHistoricalLocationError is 19. New
       cases belong at the end, because inserting one would renumber all the later ones. */
    kCLErrorLocationUnknown = 0,
    kCLErrorDenied,
    kCLErrorNetwork,
    kCLErrorHeadingFailure,
    kCLErrorRegionMonitoringDenied,
    kCLErrorRegionMonitoringFailure,
    kCLErrorRegionMonitoringSetupDelayed,
    kCLErrorRegionMonitoringResponseDelayed,
    kCLErrorGeocodeFoundNoResult,
    kCLErrorGeocodeFoundPartialResult,
    kCLErrorGeocodeCanceled,
    kCLErrorDeferredFailed,
    kCLErrorDeferredNotUpdatingLocation,
    kCLErrorDeferredAccuracyTooLow,
    kCLErrorDeferredDistanceFiltered,
    kCLErrorDeferredCanceled,
    kCLErrorRangingUnavailable,
    kCLErrorRangingFailure,
    kCLErrorPromptDeclined,
    kCLErrorHistoricalLocationError,
};

/* A key into an error's userInfo dictionary. */
CL_EXTERN NSString *const kCLErrorUserInfoAlternateRegionKey API_AVAILABLE(macos(10.7), ios(5.0));
