/* XCTestObservation.h: observers told of the progress of a test run: bundles, suites and cases starting,
 * recording issues and finishing. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTIssue.h>

/* Forward declarations suffice because the protocol only passes pointers to these classes. */
@class XCTestSuite, XCTestCase;

/* Unannotated pointers are nonnull here, so only the deprecated callbacks' filePath may arrive as
   nil. */
NS_ASSUME_NONNULL_BEGIN

@protocol XCTestObservation <NSObject>
@optional
- (void)testBundleWillStart:(NSBundle *)testBundle;
- (void)testSuiteWillStart:(XCTestSuite *)testSuite;
- (void)testCaseWillStart:(XCTestCase *)testCase;
- (void)testCase:(XCTestCase *)testCase didRecordIssue:(XCTIssue *)issue API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0));
- (void)testSuite:(XCTestSuite *)testSuite didRecordIssue:(XCTIssue *)issue API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0));
- (void)testCase:(XCTestCase *)testCase
    didFailWithDescription:(NSString *)description
                    inFile:(nullable NSString *)filePath
                    atLine:(NSUInteger)lineNumber XCT_DEPRECATED_WITH_REPLACEMENT("-testCase:didRecordIssue:");
- (void)testSuite:(XCTestSuite *)testSuite
    didFailWithDescription:(NSString *)description
                    inFile:(nullable NSString *)filePath
                    atLine:(NSUInteger)lineNumber XCT_DEPRECATED_WITH_REPLACEMENT("-testSuite:didRecordIssue:");
- (void)testCaseDidFinish:(XCTestCase *)testCase;
- (void)testSuiteDidFinish:(XCTestSuite *)testSuite;
- (void)testBundleDidFinish:(NSBundle *)testBundle;
/* Every method is declared under @optional, so an observer implements only the events it handles;
   the deprecated failure callbacks are replaced by the didRecordIssue forms, which take an
   XCTIssue instead of a description, file and line. */
@end

NS_ASSUME_NONNULL_END
