/* SLServiceTypes.h: the identifiers of the social services that requests and the compose sheet address. */
#import <Social/SocialDefines.h>

SOCIAL_EXTERN NSString *const SLServiceTypeTwitter API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
SOCIAL_EXTERN NSString *const SLServiceTypeFacebook API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
SOCIAL_EXTERN NSString *const SLServiceTypeSinaWeibo API_DEPRECATED("", macos(10.8, 10.13), ios(6.0, 11.0));
SOCIAL_EXTERN NSString *const SLServiceTypeTencentWeibo API_DEPRECATED("", macos(10.9, 10.13), ios(7.0, 11.0));
SOCIAL_EXTERN NSString *const SLServiceTypeLinkedIn API_DEPRECATED("", macos(10.9, 10.13)) API_UNAVAILABLE(ios);
