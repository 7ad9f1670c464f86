/* XCTActivity.h: named activities that group the steps of a test in its results, and the attachments of each. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTAttachment.h>

NS_ASSUME_NONNULL_BEGIN

@protocol XCTActivity <NSObject>
@property (readonly, copy) NSString *name;
- (void)addAttachment:(XCTAttachment *)attachment API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));
@end

API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0))
@interface XCTContext : NSObject
- (instancetype)init NS_UNAVAILABLE;
#if defined(__BLOCKS__)
+ (id)runActivityNamed:(NSString *)name block:(id (NS_NOESCAPE ^)(id<XCTActivity> activity))block;
#endif
@end

NS_ASSUME_NONNULL_END
