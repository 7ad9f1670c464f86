/* SenTestSuite.h: a named collection of tests: every test case class of a bundle, or those given. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/SenTest.h>

@interface SenTestSuite : SenTest <NSCoding>
+ (id)defaultTestSuite;
+ (id)testSuiteForBundlePath:(NSString *)bundlePath;
+ (id)testSuiteForTestCaseWithName:(NSString *)aName;
+ (id)testSuiteForTestCaseClass:(Class)aClass;
+ (id)testSuiteWithName:(NSString *)aName;
- (id)initWithName:(NSString *)aName;
- (void)addTest:(SenTest *)aTest;
- (void)addTestsEnumeratedBy:(NSEnumerator *)anEnumerator;
@end
