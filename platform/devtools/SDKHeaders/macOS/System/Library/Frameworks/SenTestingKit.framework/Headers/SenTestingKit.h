/* SenTestingKit.h: OCUnit, the unit-testing framework of Xcode before XCTest: test cases, suites, their runs and
   the STAssert macros. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/SenTestingUtilities.h>
#import <SenTestingKit/SenTest.h>
#import <SenTestingKit/SenTestRun.h>
#import <SenTestingKit/SenTestCase.h>
#import <SenTestingKit/SenTestCaseRun.h>
#import <SenTestingKit/SenTestSuite.h>
#import <SenTestingKit/SenTestSuiteRun.h>
#import <SenTestingKit/NSException_SenTestFailure.h>
#import <SenTestingKit/SenTestCase_Macros.h>
