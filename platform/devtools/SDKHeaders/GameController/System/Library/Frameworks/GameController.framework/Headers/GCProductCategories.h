/* GCProductCategories.h: the product categories a device reports (GCDevice's productCategory). */
#import <Foundation/Foundation.h>
#import <GameController/GCExtern.h>

NS_ASSUME_NONNULL_BEGIN

GAMECONTROLLER_EXTERN NSString *const GCProductCategoryDualSense API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
/* Compare a device's productCategory with these constants to choose which profile class to expect,
   for example GCDualShockGamepad for DualShock4. */
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryDualShock4 API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryMFi API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryXboxOne API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0));
/* The Siri Remote and other remote categories, like DualSense, need macOS 11.3, iOS 14.5 or tvOS
   14.5. DualShock4, MFi and XboxOne need only 11.0 and 14.0. */
GAMECONTROLLER_EXTERN NSString *const GCProductCategorySiriRemote1stGen
    API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
GAMECONTROLLER_EXTERN NSString *const GCProductCategorySiriRemote2ndGen
    API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryControlCenterRemote
    API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryUniversalElectronicsRemote
    API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
/* A single category stands for several remotes combined into one device. */
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryCoalescedRemote
    API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
/* Mice and keyboards report categories as well, since they too conform to GCDevice. */
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryMouse API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));
GAMECONTROLLER_EXTERN NSString *const GCProductCategoryKeyboard API_AVAILABLE(macos(11.3), ios(14.5), tvos(14.5));

/* Each constant is an exported NSString, so compare it with isEqualToString: or by pointer
   identity to the constant itself. */
NS_ASSUME_NONNULL_END
