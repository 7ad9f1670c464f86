/* SenTestSuiteRun.h: the run of a suite, made of the runs of its tests. */
#import <SenTestingKit/SenTestRun.h>

@interface SenTestSuiteRun : SenTestRun
- (NSArray *)testRuns;
- (void)addTestRun:(SenTestRun *)aTestRun;
@end
