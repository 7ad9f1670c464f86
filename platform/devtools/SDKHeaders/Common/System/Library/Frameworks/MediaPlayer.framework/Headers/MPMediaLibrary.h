/* MPMediaLibrary.h: the device's media library and the authorisation to read it. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, MPMediaLibraryAuthorizationStatus) {
    /* Only NotDetermined is given a number; the rest follow in order, so Denied is 1, Restricted 2
       and Authorized 3. */
    MPMediaLibraryAuthorizationStatusNotDetermined = 0,
    MPMediaLibraryAuthorizationStatusDenied,
    MPMediaLibraryAuthorizationStatusRestricted,
    MPMediaLibraryAuthorizationStatusAuthorized,
} API_AVAILABLE(ios(9.3));

/* authorizationStatus reads the current state, while requestAuthorization: passes a resulting
   status to its block. beginGenerating… and endGenerating… are a pair that starts and stops
   library change notifications. */
API_AVAILABLE(ios(3.0)) API_UNAVAILABLE(macos)
@interface MPMediaLibrary : NSObject <NSSecureCoding>
+ (MPMediaLibrary *)defaultMediaLibrary;
+ (MPMediaLibraryAuthorizationStatus)authorizationStatus API_AVAILABLE(ios(9.3));
+ (void)requestAuthorization:(void (^)(MPMediaLibraryAuthorizationStatus status))handler API_AVAILABLE(ios(9.3));
@property (nonatomic, readonly) NSDate *lastModifiedDate;
- (void)beginGeneratingLibraryChangeNotifications;
- (void)endGeneratingLibraryChangeNotifications;
@end

NS_ASSUME_NONNULL_END
