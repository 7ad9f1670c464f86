/* SenTest.h: what every test, a case or a suite, answers: its name, how many cases it holds and how it runs. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/SenTestingUtilities.h>

@class SenTestRun;

@interface SenTest : NSObject
- (unsigned int)testCaseCount;
- (BOOL)isEmpty;
- (NSString *)name;
- (Class)testRunClass;
- (void)performTest:(SenTestRun *)aRun;
- (SenTestRun *)run;
@end
