/* XCTActivity.h: the named activities that group the steps of a test in its results, with their attachments. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTAttachment.h>

NS_ASSUME_NONNULL_BEGIN

@protocol XCTActivity <NSObject>
@property (readonly, copy) NSString *name;
- (void)addAttachment:(XCTAttachment *)attachment API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
@end

NS_ASSUME_NONNULL_END
