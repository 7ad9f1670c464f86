/* WKWebViewConfiguration.h: how a web view is set up: preferences, media playback and data detection. */
#import <WebKit/WKFoundation.h>
#import <WebKit/WKWebpagePreferences.h>

/* Forward declarations for the strong properties below. */
@class WKPreferences, WKUserContentController, WKProcessPool, WKWebsiteDataStore;
/* Declared ahead for setURLSchemeHandler:forURLScheme:. */
@protocol WKURLSchemeHandler;

/* Non-null by default until the end marker. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, WKAudiovisualMediaTypes) {
    /* A bitmask: Audio is 1 and Video is 2, so Audio | Video is 3. All is NSUIntegerMax, with
       every bit set, which also covers any bit not named here. */
    WKAudiovisualMediaTypeNone = 0,
    WKAudiovisualMediaTypeAudio = 1 << 0,
    WKAudiovisualMediaTypeVideo = 1 << 1,
    WKAudiovisualMediaTypeAll = NSUIntegerMax
} API_AVAILABLE(macos(10.12), ios(10.0));

#if TARGET_OS_IPHONE
/* iOS-only mask with one bit per detector: PhoneNumber 1, Link 2, Address 4, up to
   LookupSuggestion 64. For example, PhoneNumber | Link is 3. */
typedef NS_OPTIONS(NSUInteger, WKDataDetectorTypes) {
    /* None is 0. SpotlightSuggestion is an alias equal to LookupSuggestion (64), so both names set
       the same bit. */
    WKDataDetectorTypeNone = 0,
    WKDataDetectorTypePhoneNumber = 1 << 0,
    WKDataDetectorTypeLink = 1 << 1,
    WKDataDetectorTypeAddress = 1 << 2,
    WKDataDetectorTypeCalendarEvent = 1 << 3,
    WKDataDetectorTypeTrackingNumber = 1 << 4,
    WKDataDetectorTypeFlightNumber = 1 << 5,
    WKDataDetectorTypeLookupSuggestion = 1 << 6,
    WKDataDetectorTypeAll = NSUIntegerMax,
    WKDataDetectorTypeSpotlightSuggestion API_DEPRECATED_WITH_REPLACEMENT("WKDataDetectorTypeLookupSuggestion",
                                                                          ios(10.0, 10.0)) =
        WKDataDetectorTypeLookupSuggestion
} API_AVAILABLE(ios(10.0));

/* iOS-only. Dynamic is 0 and Character is 1. */
typedef NS_ENUM(NSInteger, WKSelectionGranularity) {
    /* Dynamic is the first case, so its value is 0. */
    WKSelectionGranularityDynamic,
    WKSelectionGranularityCharacter
} API_AVAILABLE(ios(8.0));
#endif

/* NSCopying and NSSecureCoding let a configuration be copied and archived. */
WK_CLASS_AVAILABLE(macos(10.10), ios(8.0))
@interface WKWebViewConfiguration : NSObject <NSSecureCoding, NSCopying>
@property (nonatomic, strong) WKPreferences *preferences;
/* Strong: the configuration keeps the process pool alive. */
@property (nonatomic, strong) WKProcessPool *processPool;
/* Strong like the process pool. */
@property (nonatomic, strong) WKUserContentController *userContentController;
/* Strong reference to the data store. */
@property (nonatomic, strong) WKWebsiteDataStore *websiteDataStore API_AVAILABLE(macos(10.11), ios(9.0));
/* Copied and nullable. */
@property (nullable, nonatomic, copy) NSString *applicationNameForUserAgent API_AVAILABLE(macos(10.11), ios(9.0));
/* Settable flag. */
@property (nonatomic) BOOL suppressesIncrementalRendering;
/* Settable flag. */
@property (nonatomic) BOOL allowsAirPlayForMediaPlayback API_AVAILABLE(macos(10.11), ios(9.0));
/* Takes a WKAudiovisualMediaTypes mask. For example, Video (2) names only video. */
@property (nonatomic) WKAudiovisualMediaTypes mediaTypesRequiringUserActionForPlayback
    API_AVAILABLE(macos(10.12), ios(10.0));
#if TARGET_OS_IPHONE
/* Start of the iOS-only settings. */
@property (nonatomic) BOOL allowsInlineMediaPlayback API_AVAILABLE(ios(8.0));
/* Settable flag. */
@property (nonatomic) BOOL allowsPictureInPictureMediaPlayback API_AVAILABLE(ios(9.0));
/* Takes a WKDataDetectorTypes mask, such as 3 for phone numbers and links. */
@property (nonatomic) WKDataDetectorTypes dataDetectorTypes API_AVAILABLE(ios(10.0));
/* Takes one WKSelectionGranularity value, not a mask. */
@property (nonatomic) WKSelectionGranularity selectionGranularity;
/* Last of the iOS-only settings. */
@property (nonatomic) BOOL ignoresViewportScaleLimits API_AVAILABLE(ios(10.0));
#endif
/* Settable flag. */
@property (nonatomic) BOOL upgradeKnownHostsToHTTPS API_AVAILABLE(macos(11.3), ios(14.5));
/* Settable flag. */
@property (nonatomic) BOOL limitsNavigationsToAppBoundDomains API_AVAILABLE(macos(11.0), ios(14.0));
/* null_resettable: the setter accepts nil, but the getter never returns nil. */
@property (null_resettable, nonatomic, copy)
    WKWebpagePreferences *defaultWebpagePreferences API_AVAILABLE(macos(10.15), ios(13.0));
- (void)setURLSchemeHandler:(nullable id<WKURLSchemeHandler>)urlSchemeHandler
               forURLScheme:(NSString *)urlScheme API_AVAILABLE(macos(10.13), ios(11.0));
- (nullable id<WKURLSchemeHandler>)urlSchemeHandlerForURLScheme:(NSString *)urlScheme
    API_AVAILABLE(macos(10.13), ios(11.0));
/* Ends WKWebViewConfiguration. */
@end

NS_ASSUME_NONNULL_END
