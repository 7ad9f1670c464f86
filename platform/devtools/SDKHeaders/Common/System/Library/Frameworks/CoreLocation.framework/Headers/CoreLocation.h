/* CoreLocation.h: geographic coordinates and locations, headings, regions, visits, geocoding and errors. */
#import <CoreLocation/CLAvailability.h>
#import <CoreLocation/CLLocation.h>
#import <CoreLocation/CLError.h>
#import <CoreLocation/CLHeading.h>
#import <CoreLocation/CLRegion.h>
#import <CoreLocation/CLVisit.h>
#import <CoreLocation/CLLocationManager.h>
#import <CoreLocation/CLPlacemark.h>
#import <CoreLocation/CLGeocoder.h>
