/* SenTestCase.h: a test case, whose methods named test... without arguments are its tests, each run on a fresh
   instance between -setUp and -tearDown. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/SenTest.h>

@interface SenTestCase : SenTest {
  @private
    NSInvocation *invocation;
    NSException *exception;
    unsigned int failureCount;
}
+ (id)testCaseWithInvocation:(NSInvocation *)anInvocation;
- (id)initWithInvocation:(NSInvocation *)anInvocation;
+ (id)testCaseWithSelector:(SEL)aSelector;
- (id)initWithSelector:(SEL)aSelector;
- (void)setInvocation:(NSInvocation *)anInvocation;
- (NSInvocation *)invocation;
- (SEL)selector;
+ (NSArray *)testInvocations;
+ (id)defaultTestSuite;
+ (void)setUp;
+ (void)tearDown;
- (void)setUp;
- (void)tearDown;
- (void)raiseAfterFailure;
- (void)continueAfterFailure;
- (void)failWithException:(NSException *)anException;
- (void)logException:(NSException *)anException;
@end
