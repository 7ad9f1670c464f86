/* XCTestCaseRun.h: the records of runs of test cases and suites, which record their issues. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTestRun.h>
#import <XCTest/XCTIssue.h>

/* Between this and the matching end macro, unannotated pointers are nonnull, so the deprecated
   failure record's file path is the only pointer here that may be nil. */
NS_ASSUME_NONNULL_BEGIN

@interface XCTestCaseRun : XCTestRun
- (void)recordIssue:(XCTIssue *)issue API_AVAILABLE(macos(10.15), ios(14.0), tvos(14.0));
- (void)recordFailureWithDescription:(NSString *)description
                              inFile:(nullable NSString *)filePath
                              atLine:(NSUInteger)lineNumber
                            expected:(BOOL)expected XCT_DEPRECATED_WITH_REPLACEMENT("-recordIssue:");
@end

@interface XCTestSuiteRun : XCTestRun
@property (readonly, copy) NSArray<XCTestRun *> *testRuns;
- (void)addTestRun:(XCTestRun *)testRun;
/* Child runs reach testRuns through addTestRun, because callers can only read the array. */
@end

NS_ASSUME_NONNULL_END
