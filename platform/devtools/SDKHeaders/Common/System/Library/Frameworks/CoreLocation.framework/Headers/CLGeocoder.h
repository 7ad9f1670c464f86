/* CLGeocoder.h: converting between coordinates and user-readable addresses of places, through a network service. */
#import <Foundation/Foundation.h>
#import <CoreLocation/CLAvailability.h>
#import <CoreLocation/CLLocation.h>
#import <CoreLocation/CLRegion.h>
#import <CoreLocation/CLPlacemark.h>

/* Known only by name, from the Contacts framework, and used only by geocodePostalAddress. */
@class CNPostalAddress;

NS_ASSUME_NONNULL_BEGIN

typedef void (^CLGeocodeCompletionHandler)(NSArray<CLPlacemark *> *_Nullable placemarks, NSError *_Nullable error);

/* Every request is asynchronous and answers through the completion handler with placemarks or an
   error, both nullable, so check the error first. geocoding stays YES while a request is in
   progress. cancelGeocode ends the pending request, whose handler then receives
   kCLErrorGeocodeCanceled. The address-dictionary method is deprecated in favour of
   geocodePostalAddress. */
API_AVAILABLE(macos(10.8), ios(5.0))
@interface CLGeocoder : NSObject
@property (nonatomic, readonly, getter=isGeocoding) BOOL geocoding;
- (void)reverseGeocodeLocation:(CLLocation *)location completionHandler:(CLGeocodeCompletionHandler)completionHandler;
- (void)reverseGeocodeLocation:(CLLocation *)location
                 preferredLocale:(nullable NSLocale *)locale
               completionHandler:(CLGeocodeCompletionHandler)completionHandler API_AVAILABLE(macos(10.13), ios(11.0));
- (void)geocodeAddressDictionary:(NSDictionary *)addressDictionary
               completionHandler:(CLGeocodeCompletionHandler)completionHandler
    API_DEPRECATED("Use -geocodePostalAddress:completionHandler:", macos(10.8, 10.13), ios(5.0, 11.0));
- (void)geocodeAddressString:(NSString *)addressString completionHandler:(CLGeocodeCompletionHandler)completionHandler;
- (void)geocodeAddressString:(NSString *)addressString
                    inRegion:(nullable CLRegion *)region
           completionHandler:(CLGeocodeCompletionHandler)completionHandler;
- (void)geocodeAddressString:(NSString *)addressString
                    inRegion:(nullable CLRegion *)region
             preferredLocale:(nullable NSLocale *)locale
           completionHandler:(CLGeocodeCompletionHandler)completionHandler API_AVAILABLE(macos(10.13), ios(11.0));
- (void)geocodePostalAddress:(CNPostalAddress *)postalAddress
           completionHandler:(CLGeocodeCompletionHandler)completionHandler API_AVAILABLE(macos(10.13), ios(11.0));
- (void)cancelGeocode;
@end

NS_ASSUME_NONNULL_END
