/* XCTestSuite.h: suites: named collections of tests run together. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCAbstractTest.h>

NS_ASSUME_NONNULL_BEGIN

@interface XCTestSuite : XCTest
+ (instancetype)defaultTestSuite;
+ (instancetype)testSuiteForBundlePath:(NSString *)path;
+ (instancetype)testSuiteForTestCaseWithName:(NSString *)name;
+ (instancetype)testSuiteForTestCaseClass:(Class)testCaseClass;
+ (instancetype)testSuiteWithName:(NSString *)name;
- (instancetype)initWithName:(NSString *)name NS_DESIGNATED_INITIALIZER;
- (void)addTest:(XCTest *)test;
/* Child tests, including any passed to addTest; __kindof lets elements be used as any XCTest
   subclass, such as XCTestCase or a nested XCTestSuite, without a cast. */
@property (readonly, copy) NSArray<__kindof XCTest *> *tests;
@end

NS_ASSUME_NONNULL_END
