/* SenTestRun.h: the record of one test's run: when it started and stopped, its failures and unexpected
   exceptions. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/SenTestingUtilities.h>

@class SenTest;

@interface SenTestRun : NSObject <NSCoding>
+ (id)testRunWithTest:(SenTest *)aTest;
- (id)initWithTest:(SenTest *)aTest;
- (NSTimeInterval)totalDuration;
- (NSTimeInterval)testDuration;
- (NSDate *)startDate;
- (NSDate *)stopDate;
- (SenTest *)test;
- (void)start;
- (void)stop;
- (unsigned int)testCaseCount;
- (unsigned int)failureCount;
- (unsigned int)unexpectedExceptionCount;
- (unsigned int)totalFailureCount;
- (BOOL)hasSucceeded;
@end
