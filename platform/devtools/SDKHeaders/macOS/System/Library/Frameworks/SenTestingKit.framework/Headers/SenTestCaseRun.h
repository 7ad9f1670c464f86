/* SenTestCaseRun.h: the run of one test case. */
#import <SenTestingKit/SenTestRun.h>

@interface SenTestCaseRun : SenTestRun
@end
