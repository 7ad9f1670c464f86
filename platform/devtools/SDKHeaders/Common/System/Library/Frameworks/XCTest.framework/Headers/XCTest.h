/* XCTest.h: the whole XCTest framework: test cases, suites, expectations, issues, observation, the assertion macros
 * and UI testing. */
#import <Foundation/Foundation.h>

#import <XCTest/XCTestDefines.h>
#import <XCTest/XCAbstractTest.h>
#import <XCTest/XCTestRun.h>
#import <XCTest/XCTSourceCodeContext.h>
#import <XCTest/XCTAttachment.h>
#import <XCTest/XCTIssue.h>
#import <XCTest/XCTActivity.h>
#import <XCTest/XCTContext.h>
#import <XCTest/XCTMetric.h>
#import <XCTest/XCTMeasureOptions.h>
#import <XCTest/XCTestCase.h>
#import <XCTest/XCTestSuite.h>
#import <XCTest/XCTestExpectation.h>
#import <XCTest/XCTWaiter.h>
#import <XCTest/XCTestCaseRun.h>
#import <XCTest/XCTestObservation.h>
#import <XCTest/XCTestObservationCenter.h>
#import <XCTest/XCTestAssertions.h>
#import <XCTest/XCUIElementTypes.h>
#import <XCTest/XCUIElementAttributes.h>
#import <XCTest/XCUIElementTypeQueryProvider.h>
#import <XCTest/XCUIKeyboardKeys.h>
#import <XCTest/XCUIScreenshot.h>
#import <XCTest/XCUICoordinate.h>
#import <XCTest/XCUIElement.h>
#import <XCTest/XCUIElementQuery.h>
#import <XCTest/XCUIApplication.h>
#import <XCTest/XCUIScreen.h>
#import <XCTest/XCUISystem.h>
#import <XCTest/XCUIDevice.h>
#import <XCTest/XCUIRemote.h>
