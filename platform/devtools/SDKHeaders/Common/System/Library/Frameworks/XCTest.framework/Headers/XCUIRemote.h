/* XCUIRemote.h: the Siri Remote of an Apple TV under a UI test. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

NS_ASSUME_NONNULL_BEGIN

#if TARGET_OS_TV
typedef NS_ENUM(NSUInteger, XCUIRemoteButton) {
    /* The values run from 0 to 7 and resume at 9, so code must not loop over buttons by adding
       one. The cases from PageUp onward need the tvOS versions given in their markers. */
    XCUIRemoteButtonUp = 0,
    XCUIRemoteButtonDown = 1,
    XCUIRemoteButtonLeft = 2,
    XCUIRemoteButtonRight = 3,
    XCUIRemoteButtonSelect = 4,
    XCUIRemoteButtonMenu = 5,
    XCUIRemoteButtonPlayPause = 6,
    XCUIRemoteButtonHome = 7,
    XCUIRemoteButtonPageUp API_AVAILABLE(tvos(17.0)) = 9,
    XCUIRemoteButtonPageDown API_AVAILABLE(tvos(17.0)) = 10,
    XCUIRemoteButtonGuide API_AVAILABLE(tvos(17.0)) = 11,
    XCUIRemoteButtonFourColors API_AVAILABLE(tvos(18.1)) = 12,
    XCUIRemoteButtonOneTwoThree API_AVAILABLE(tvos(18.1)) = 13,
    XCUIRemoteButtonTVProvider API_AVAILABLE(tvos(18.1)) = 14,
};

/* Used through the shared instance. The forDuration: variant holds the button down for that many
   seconds instead of giving a plain press. */
@interface XCUIRemote : NSObject
@property (class, readonly) XCUIRemote *sharedRemote;
- (void)pressButton:(XCUIRemoteButton)remoteButton;
- (void)pressButton:(XCUIRemoteButton)remoteButton forDuration:(NSTimeInterval)duration;
@end
#endif

NS_ASSUME_NONNULL_END
