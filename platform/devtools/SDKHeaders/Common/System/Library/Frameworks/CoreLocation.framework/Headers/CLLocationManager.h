/* CLLocationManager.h: delivering location, heading, region and visit updates, and the authorisation to do so. */
#import <Foundation/Foundation.h>
#import <CoreLocation/CLAvailability.h>
#import <CoreLocation/CLLocation.h>
#import <CoreLocation/CLRegion.h>
#import <CoreLocation/CLHeading.h>
#import <CoreLocation/CLVisit.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(int, CLAuthorizationStatus) {
    /* The values run from NotDetermined at 0 up to AuthorizedWhenInUse at 4.
       kCLAuthorizationStatusAuthorized is only another name for AuthorizedAlways (3), so a switch
       that lists both fails to compile with a duplicate case. WhenInUse is absent on macOS. */
    kCLAuthorizationStatusNotDetermined = 0,
    kCLAuthorizationStatusRestricted,
    kCLAuthorizationStatusDenied,
    kCLAuthorizationStatusAuthorizedAlways API_AVAILABLE(macos(10.12), ios(8.0)),
    kCLAuthorizationStatusAuthorizedWhenInUse API_AVAILABLE(ios(8.0)) API_UNAVAILABLE(macos),
    kCLAuthorizationStatusAuthorized API_DEPRECATED("use kCLAuthorizationStatusAuthorizedAlways", ios(2.0, 8.0))
        API_AVAILABLE(macos(10.6)) = kCLAuthorizationStatusAuthorizedAlways
};

typedef NS_ENUM(NSInteger, CLActivityType) {
    /* Starts at 1, so the values run from Other at 1 to Airborne at 5, and a zero-filled value
       matches no case. */
    CLActivityTypeOther = 1,
    CLActivityTypeAutomotiveNavigation,
    CLActivityTypeFitness,
    CLActivityTypeOtherNavigation API_AVAILABLE(ios(6.0), macos(10.15)),
    CLActivityTypeAirborne API_AVAILABLE(ios(12.0), macos(10.15)),
};

typedef NS_ENUM(NSInteger, CLAccuracyAuthorization) {
    /* FullAccuracy is 0 and ReducedAccuracy is 1. */
    CLAccuracyAuthorizationFullAccuracy,
    CLAccuracyAuthorizationReducedAccuracy,
} API_AVAILABLE(ios(14.0), macos(11.0));

typedef NS_ENUM(int, CLDeviceOrientation) {
    /* The values run from Unknown at 0 to FaceDown at 6; headingOrientation takes them. */
    CLDeviceOrientationUnknown = 0,
    CLDeviceOrientationPortrait,
    CLDeviceOrientationPortraitUpsideDown,
    CLDeviceOrientationLandscapeLeft,
    CLDeviceOrientationLandscapeRight,
    CLDeviceOrientationFaceUp,
    CLDeviceOrientationFaceDown
};

/* Declared ahead so the delegate property can name the protocol, which is defined after the class.
   All of its methods are optional, so implement only the ones you need. */
@protocol CLLocationManagerDelegate;

/* Set the properties and request authorisation, then start the updates you need. Results and
   errors reach the delegate, and each start method has a matching stop. requestLocation asks for a
   single location instead of a continuous stream. */
API_AVAILABLE(macos(10.6), ios(2.0))
@interface CLLocationManager : NSObject
+ (BOOL)locationServicesEnabled API_AVAILABLE(ios(4.0), macos(10.7));
+ (CLAuthorizationStatus)authorizationStatus API_DEPRECATED_WITH_REPLACEMENT("-authorizationStatus", ios(4.2, 14.0), macos(10.7, 11.0));
/* Declared weak, so the manager does not keep its delegate alive and a strong reference must be
   kept elsewhere. Once the delegate is freed, the property reads nil and callbacks have nowhere to
   go. */
@property (weak, nonatomic, nullable) id<CLLocationManagerDelegate> delegate;
/* In metres; kCLDistanceFilterNone reports every movement. */
@property (assign, nonatomic) CLLocationDistance distanceFilter;
/* Takes one of the kCLLocationAccuracy constants. */
@property (assign, nonatomic) CLLocationAccuracy desiredAccuracy;
+ (BOOL)headingAvailable API_AVAILABLE(ios(4.0), macos(10.7));
+ (BOOL)significantLocationChangeMonitoringAvailable API_AVAILABLE(ios(4.0), macos(10.7));
+ (BOOL)isMonitoringAvailableForClass:(Class)regionClass API_AVAILABLE(ios(7.0), macos(10.10));
+ (BOOL)regionMonitoringAvailable API_DEPRECATED_WITH_REPLACEMENT("+isMonitoringAvailableForClass:", ios(4.0, 7.0), macos(10.8, 10.10));
+ (BOOL)isRangingAvailable API_AVAILABLE(ios(7.0), macos(10.15));
/* Replaces the deprecated class method of the same name; Objective-C allows the two alongside each
   other. */
@property (nonatomic, readonly) CLAuthorizationStatus authorizationStatus API_AVAILABLE(ios(14.0), macos(11.0));
/* Reduced accuracy can be raised for a time with
   requestTemporaryFullAccuracyAuthorizationWithPurposeKey. */
@property (nonatomic, readonly) CLAccuracyAuthorization accuracyAuthorization API_AVAILABLE(ios(14.0), macos(11.0));
@property (nonatomic, readonly, getter=isAuthorizedForWidgetUpdates) BOOL authorizedForWidgetUpdates
    API_AVAILABLE(ios(14.0), macos(11.0));
@property (copy, nonatomic, nullable) NSString *purpose
    API_DEPRECATED("Set the purpose string in Info.plist", ios(3.2, 6.0), macos(10.7, 10.11));
@property (assign, nonatomic) CLActivityType activityType API_AVAILABLE(ios(6.0), macos(10.15));
/* iOS only, as are the pause and resume delegate callbacks. */
@property (assign, nonatomic) BOOL pausesLocationUpdatesAutomatically API_AVAILABLE(ios(6.0)) API_UNAVAILABLE(macos);
@property (assign, nonatomic) BOOL allowsBackgroundLocationUpdates API_AVAILABLE(ios(9.0), macos(10.15));
@property (assign, nonatomic) BOOL showsBackgroundLocationIndicator API_AVAILABLE(ios(11.0)) API_UNAVAILABLE(macos);
/* Nullable: nil until a location is known. */
@property (readonly, nonatomic, copy, nullable) CLLocation *location;
/* In degrees; kCLHeadingFilterNone reports every change. */
@property (assign, nonatomic) CLLocationDegrees headingFilter API_AVAILABLE(ios(3.0), macos(10.15));
@property (assign, nonatomic) CLDeviceOrientation headingOrientation API_AVAILABLE(ios(4.0), macos(10.15));
@property (readonly, nonatomic, copy, nullable) CLHeading *heading API_AVAILABLE(ios(4.0), macos(10.15));
@property (readonly, nonatomic) CLLocationDistance maximumRegionMonitoringDistance API_AVAILABLE(ios(4.0), macos(10.8));
/* A copy of the set. __kindof lets its elements be assigned to CLRegion subclass pointers without
   a cast. */
@property (readonly, nonatomic, copy) NSSet<__kindof CLRegion *> *monitoredRegions API_AVAILABLE(ios(4.0), macos(10.8));
- (void)requestWhenInUseAuthorization API_AVAILABLE(ios(8.0), macos(10.15));
- (void)requestAlwaysAuthorization API_AVAILABLE(ios(8.0), macos(10.15));
- (void)requestTemporaryFullAccuracyAuthorizationWithPurposeKey:(NSString *)purposeKey
                                                     completion:(void (^_Nullable)(NSError *_Nullable))completion
    API_AVAILABLE(ios(14.0), macos(11.0));
- (void)startUpdatingLocation;
- (void)stopUpdatingLocation;
- (void)requestLocation API_AVAILABLE(ios(9.0), macos(10.14));
- (void)startUpdatingHeading API_AVAILABLE(ios(3.0), macos(10.15));
- (void)stopUpdatingHeading API_AVAILABLE(ios(3.0), macos(10.15));
- (void)dismissHeadingCalibrationDisplay API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos);
- (void)startMonitoringSignificantLocationChanges API_AVAILABLE(ios(4.0), macos(10.7));
- (void)stopMonitoringSignificantLocationChanges API_AVAILABLE(ios(4.0), macos(10.7));
- (void)startMonitoringForRegion:(CLRegion *)region API_AVAILABLE(ios(5.0), macos(10.8));
- (void)stopMonitoringForRegion:(CLRegion *)region API_AVAILABLE(ios(4.0), macos(10.8));
- (void)requestStateForRegion:(CLRegion *)region API_AVAILABLE(ios(7.0), macos(10.10));
- (void)startMonitoringVisits API_AVAILABLE(ios(8.0), macos(10.15));
- (void)stopMonitoringVisits API_AVAILABLE(ios(8.0), macos(10.15));
@end

@protocol CLLocationManagerDelegate <NSObject>
@optional
- (void)locationManager:(CLLocationManager *)manager didUpdateLocations:(NSArray<CLLocation *> *)locations API_AVAILABLE(ios(6.0), macos(10.9));
- (void)locationManager:(CLLocationManager *)manager
    didUpdateToLocation:(CLLocation *)newLocation
           fromLocation:(CLLocation *)oldLocation
    API_DEPRECATED("Implement -locationManager:didUpdateLocations: instead", ios(2.0, 6.0), macos(10.6, 10.9));
- (void)locationManager:(CLLocationManager *)manager didUpdateHeading:(CLHeading *)newHeading
    API_AVAILABLE(ios(3.0), macos(10.15));
- (BOOL)locationManagerShouldDisplayHeadingCalibration:(CLLocationManager *)manager
    API_AVAILABLE(ios(3.0), macos(10.15));
- (void)locationManager:(CLLocationManager *)manager didDetermineState:(CLRegionState)state forRegion:(CLRegion *)region
    API_AVAILABLE(ios(7.0), macos(10.10));
- (void)locationManager:(CLLocationManager *)manager didEnterRegion:(CLRegion *)region
    API_AVAILABLE(ios(4.0), macos(10.8));
- (void)locationManager:(CLLocationManager *)manager didExitRegion:(CLRegion *)region
    API_AVAILABLE(ios(4.0), macos(10.8));
- (void)locationManager:(CLLocationManager *)manager didFailWithError:(NSError *)error;
- (void)locationManager:(CLLocationManager *)manager
    monitoringDidFailForRegion:(nullable CLRegion *)region
                     withError:(NSError *)error API_AVAILABLE(ios(4.0), macos(10.8));
- (void)locationManager:(CLLocationManager *)manager didChangeAuthorizationStatus:(CLAuthorizationStatus)status
    API_DEPRECATED_WITH_REPLACEMENT("-locationManagerDidChangeAuthorization:", ios(4.2, 14.0), macos(10.7, 11.0));
- (void)locationManagerDidChangeAuthorization:(CLLocationManager *)manager API_AVAILABLE(ios(14.0), macos(11.0));
- (void)locationManager:(CLLocationManager *)manager didStartMonitoringForRegion:(CLRegion *)region
    API_AVAILABLE(ios(5.0), macos(10.8));
- (void)locationManagerDidPauseLocationUpdates:(CLLocationManager *)manager API_AVAILABLE(ios(6.0))
    API_UNAVAILABLE(macos);
- (void)locationManagerDidResumeLocationUpdates:(CLLocationManager *)manager API_AVAILABLE(ios(6.0))
    API_UNAVAILABLE(macos);
- (void)locationManager:(CLLocationManager *)manager didVisit:(CLVisit *)visit API_AVAILABLE(ios(8.0), macos(10.15));
@end

NS_ASSUME_NONNULL_END
