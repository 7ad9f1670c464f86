/* XCUISiriService.h: Siri, driven by UI tests with recognised text. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(10.3)) API_UNAVAILABLE(macos, tvos, watchos)
@interface XCUISiriService : NSObject
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (void)activateWithVoiceRecognitionText:(NSString *)text;
@end

NS_ASSUME_NONNULL_END
