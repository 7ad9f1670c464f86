/* XCUIAutomation.h: UI testing (applications, elements and their queries, devices, screens), a framework of its own
 * since the XCTest of Xcode 26, whose XCTest.h imports it. Its headers are XCTest's headers of those names. */
#import <XCUIAutomation/XCUIElementTypes.h>
#import <XCUIAutomation/XCUIElementAttributes.h>
#import <XCUIAutomation/XCUIElementTypeQueryProvider.h>
#import <XCUIAutomation/XCUIKeyboardKeys.h>
#import <XCUIAutomation/XCUIScreenshot.h>
#import <XCUIAutomation/XCUICoordinate.h>
#import <XCUIAutomation/XCUIElement.h>
#import <XCUIAutomation/XCUIElementQuery.h>
#import <XCUIAutomation/XCUIApplication.h>
#import <XCUIAutomation/XCUIScreen.h>
#import <XCUIAutomation/XCUISystem.h>
#import <XCUIAutomation/XCUIDevice.h>
#import <XCUIAutomation/XCUIRemote.h>
#import <XCUIAutomation/XCUILocation.h>
#import <XCUIAutomation/XCUISiriService.h>
