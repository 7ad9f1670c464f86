// Checks the header trees of the stand-in SDKs the way the checker uses them: by parsing code against them with
// libclang and the arguments a build would use. The example project and the fixture projects must parse without
// errors and without warnings from the SDK, snippets of common API uses must parse clean, the platform macros
// must answer for each SDK, the declarations' attributes must take effect, and SDK declarations must count as
// system declarations.

#include "platform/XASDKStandInParsing.h"
#include "support/XATestPaths.h"

#include <clang-c/Index.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace XAStagedPrograms;
using namespace XASDKStandIn;

namespace {

// ------------------------------------------------------------------------------------------------------------------
// The layout of each SDK

struct SDKLayoutCase {
    // The SDK folder's name. It is handed to sdkPath to find the SDK's root, and it labels every
    // failure of the case.
    const char *platform;
    // Paths relative to the SDK root that must be regular files. They are checked together with
    // the shared tree, so they list only what this SDK adds.
    std::vector<std::string> present;
    // Paths relative to the SDK root that must not exist at all. A file or a folder found there
    // fails the case, so an entry may name a whole framework folder.
    std::vector<std::string> absent;
};

// Each SDK is checked in three ways. Its required paths must be regular files, its forbidden paths
// must not exist in any form, and the compiler's builtin headers must be absent. A failure names
// the SDK through the trace and the relative path through the streamed message.
TEST(SDKStandInLayoutTest, EachSDKHoldsTheSharedTreeAndItsPlatformFrameworks) {
    // Every SDK must hold these. The loop below copies the list in front of each case's own
    // present list rather than repeating it in every case.
    const std::vector<std::string> shared = {
        "usr/include/TargetConditionals.h",
        "usr/include/objc/objc.h",
        "usr/include/objc/runtime.h",
        "usr/include/dispatch/dispatch.h",
        "usr/include/stdio.h",
        "usr/include/module.modulemap",
        "System/Library/Frameworks/Foundation.framework/Headers/Foundation.h",
        "System/Library/Frameworks/Foundation.framework/Modules/module.modulemap",
        "System/Library/Frameworks/CoreFoundation.framework/Headers/CoreFoundation.h",
        "System/Library/Frameworks/CoreGraphics.framework/Headers/CoreGraphics.h",
        "System/Library/Frameworks/QuartzCore.framework/Headers/QuartzCore.h",
        "System/Library/Frameworks/XCTest.framework/Headers/XCTest.h",
        "System/Library/Frameworks/XCTest.framework/Modules/module.modulemap",
    };
    // The framework prefixes end with a slash so that "Headers/…" or "Modules/…" can be appended
    // directly. A bare prefix, as used for Watch Connectivity in the tvOS absent list, names the
    // whole framework folder.
    const std::string uiKit = "System/Library/Frameworks/UIKit.framework/";
    const std::string watchKit = "System/Library/Frameworks/WatchKit.framework/";
    const std::string appKit = "System/Library/Frameworks/AppKit.framework/";
    // CGDirectDisplay.h is the one CoreGraphics header kept per platform. macOS must have it and
    // the iPhone device SDK must not. Neither the iPhone simulator nor the visionOS simulator
    // lists it either way, so it is left unchecked there.
    const std::string displays = "System/Library/Frameworks/CoreGraphics.framework/Headers/CGDirectDisplay.h";
    // Full paths rather than prefixes, because WebKit and MapKit are checked only through their
    // umbrella header.
    const std::string webKit = "System/Library/Frameworks/WebKit.framework/Headers/WebKit.h";
    const std::string mapKit = "System/Library/Frameworks/MapKit.framework/Headers/MapKit.h";
    // Core Motion and HealthKit: on every platform but tvOS.
    const std::string coreMotion = "System/Library/Frameworks/CoreMotion.framework/";
    // Used both as a prefix for the present entries and, with its umbrella header appended, in the
    // tvOS absent list.
    const std::string healthKit = "System/Library/Frameworks/HealthKit.framework/";
    // Appended to the watchOS, macOS and iOS-with-WebKit lists but never to plain iOS. tvOS uses
    // plain iOS, so tvOS is the one platform whose absent list forbids these headers.
    const std::vector<std::string> motionAndHealth = {
        coreMotion + "Headers/CoreMotion.h", coreMotion + "Modules/module.modulemap", healthKit + "Headers/HealthKit.h",
        healthKit + "Modules/module.modulemap"};
    // Model I/O: on every platform but watchOS.
    const std::string modelIO = "System/Library/Frameworks/ModelIO.framework/Modules/module.modulemap";
    // The base list shared by the iPhone, simulator and visionOS SDKs, and on its own the tvOS
    // list. Anything tvOS lacks must therefore be added to the copy at iOSWithWebKit, never here.
    const std::vector<std::string> iOS = {uiKit + "Headers/UIKit.h",
                                          uiKit + "Headers/UIImage.h",
                                          uiKit + "Headers/UIView.h",
                                          uiKit + "Modules/module.modulemap",
                                          mapKit,
                                          modelIO};
    // watchOS has UIKit's umbrella and UIImage but not UIView.h, which both watch cases list as
    // absent. The list stays non-const so the watch-only frameworks can be appended below.
    std::vector<std::string> watchOS = {uiKit + "Headers/UIKit.h", uiKit + "Headers/UIImage.h",
                                        uiKit + "Modules/module.modulemap", watchKit + "Headers/WatchKit.h",
                                        watchKit + "Modules/module.modulemap"};
    // Core Motion and HealthKit headers and module maps are added to the watch list.
    watchOS.insert(watchOS.end(), motionAndHealth.begin(), motionAndHealth.end());
    // Watch Connectivity: on iOS, watchOS and visionOS.
    const std::string watchConnectivity = "System/Library/Frameworks/WatchConnectivity.framework/";
    // On watchOS, Watch Connectivity must ship both its umbrella header and its module map. The
    // iPhone lists require only WCSession.h.
    watchOS.push_back(watchConnectivity + "Headers/WatchConnectivity.h");
    watchOS.push_back(watchConnectivity + "Modules/module.modulemap");
    // The macOS list holds AppKit and Cocoa, the display header and the frameworks it shares with
    // the iPhone SDK. It stays non-const for the appends below.
    std::vector<std::string> macOS = {appKit + "Headers/AppKit.h",
                                      "System/Library/Frameworks/Cocoa.framework/Headers/Cocoa.h",
                                      "System/Library/Frameworks/Cocoa.framework/Modules/module.modulemap",
                                      displays,
                                      mapKit,
                                      webKit,
                                      modelIO};
    // Core Motion and HealthKit are added for macOS as well.
    macOS.insert(macOS.end(), motionAndHealth.begin(), motionAndHealth.end());
    // PDFKit and Quick Look Thumbnailing: on iOS, macOS and visionOS.
    const std::string pdfKit = "System/Library/Frameworks/PDFKit.framework/Modules/module.modulemap";
    const std::string thumbnailing =
        "System/Library/Frameworks/QuickLookThumbnailing.framework/Headers/QuickLookThumbnailing.h";
    // PDFKit's module map and the thumbnailing umbrella go to macOS here and to the iPhone copy
    // further down. tvOS and watchOS forbid both.
    macOS.push_back(pdfKit);
    macOS.push_back(thumbnailing);
    // A copy is taken so that the plain iOS list stays unchanged for the tvOS case.
    std::vector<std::string> iOSWithWebKit = iOS;
    // WebKit, PDFKit and the thumbnailing header are what separate this list from tvOS's.
    iOSWithWebKit.push_back(webKit);
    iOSWithWebKit.push_back(pdfKit);
    iOSWithWebKit.push_back(thumbnailing);
    // Core Motion and HealthKit appear here but not in plain iOS, which keeps them out of the tvOS
    // requirements.
    iOSWithWebKit.insert(iOSWithWebKit.end(), motionAndHealth.begin(), motionAndHealth.end());
    // Only WCSession.h is required on the iPhone-family SDKs. Their umbrella and module map are
    // neither required nor forbidden.
    iOSWithWebKit.push_back(watchConnectivity + "Headers/WCSession.h");
    // The seven SDK folders. The device and simulator variants of a platform share a present list
    // and differ only in what they forbid. For example, the watch simulator forbids just UIView.h,
    // WebKit and MapKit, while the watch device also forbids AppKit, the display header, Model
    // I/O, PDFKit and thumbnailing.
    const std::vector<SDKLayoutCase> cases = {
        {"iPhoneOS", iOSWithWebKit, {appKit + "Headers/AppKit.h", watchKit + "Headers/WatchKit.h", displays}},
        {"iPhoneSimulator", iOSWithWebKit, {appKit + "Headers/AppKit.h", watchKit + "Headers/WatchKit.h"}},
        {"AppleTVOS",
         iOS,
         {appKit + "Headers/AppKit.h", watchKit + "Headers/WatchKit.h", webKit, coreMotion + "Headers/CoreMotion.h",
          healthKit + "Headers/HealthKit.h", pdfKit, thumbnailing, watchConnectivity}},
        {"XRSimulator", iOSWithWebKit, {appKit + "Headers/AppKit.h", watchKit + "Headers/WatchKit.h"}},
        {"WatchOS",
         watchOS,
         {uiKit + "Headers/UIView.h", appKit + "Headers/AppKit.h", displays, webKit, mapKit, modelIO, pdfKit,
          thumbnailing}},
        {"WatchSimulator", watchOS, {uiKit + "Headers/UIView.h", webKit, mapKit}},
        {"MacOSX", macOS, {uiKit + "Headers/UIKit.h", watchKit + "Headers/WatchKit.h", watchConnectivity}}};
    // Each SDK is checked independently, and a failing EXPECT does not stop the later SDKs.
    for (const SDKLayoutCase &layout : cases) {
        // Adds the platform name to every failure raised inside this iteration.
        SCOPED_TRACE(layout.platform);
        // Starts from a fresh copy of the shared tree each time, so the appended paths of one SDK
        // never leak into the next.
        std::vector<std::string> present = shared;
        // Requirements are not deduplicated. A path in both lists is just checked twice.
        present.insert(present.end(), layout.present.begin(), layout.present.end());
        for (const std::string &relative : present) {
            // is_regular_file rejects both a missing path and a folder standing where a header is
            // expected.
            EXPECT_TRUE(std::filesystem::is_regular_file(sdkPath(layout.platform) + "/" + relative)) << relative;
        }
        // No entry of an absent list appears in the same case's present list. A path named in both
        // would make the case fail whatever the SDK held.
        for (const std::string &relative : layout.absent) {
            // exists, not is_regular_file, so a leftover folder fails as surely as a file does.
            EXPECT_FALSE(std::filesystem::exists(sdkPath(layout.platform) + "/" + relative)) << relative;
        }
        // The compiler's own headers are used, never copies of them. (The SDK's limits.h holds only the system's
        // limits on paths and names, and its stdint.h the system's integer types; the compiler's headers of those
        // names include them.)
        for (const char *builtin : {"stddef.h", "stdarg.h", "stdbool.h", "float.h"}) {
            // The four builtin headers must never appear under usr/include of any SDK. Per the
            // comment above, only limits.h and stdint.h have SDK versions that the compiler's own
            // headers include.
            EXPECT_FALSE(std::filesystem::exists(sdkPath(layout.platform) + "/usr/include/" + builtin)) << builtin;
        }
    }
}

// ------------------------------------------------------------------------------------------------------------------
// The example project and the fixture projects

struct ProjectCase {
    // The test-name suffix and the printed form of the case. Googletest accepts only letters,
    // digits and underscores here, so these names contain no spaces.
    const char *name;
    // The folder scanned recursively for sources and header folders. It is also the base the
    // prefix header is joined to.
    std::string root;
    // The SDK folder name given to sdkPath and to ParseSettings.
    std::string platform;
    // The target triple, which carries both the architecture and the deployment target, e.g.
    // arm64-apple-ios12.0 for iOS 12.0 on 64-bit ARM.
    std::string triple;
    // Joined to root with a slash. An empty value both skips the -include and leaves the case out
    // of the prefix-header suite.
    std::string prefixHeader; // relative to the root, empty for none
    // Becomes the modules field of ParseSettings, so every project is exercised with and without
    // modules across its cases.
    bool modules;
};

// Googletest prints parameters in failure output. This makes it print the case's name instead of
// the struct's raw bytes.
std::ostream &operator<<(std::ostream &stream, const ProjectCase &project) { return stream << project.name; }

// The source files of a project folder, and the folders of its headers (Xcode finds project headers through a
// header map wherever they lie; the include paths stand in for it).
struct ProjectFiles {
    // Sorted full paths of every .m, .c and .mm file outside the skipped bundle folders.
    std::vector<std::string> sources;
    // Each folder that directly holds at least one .h file, deduplicated and in sorted order.
    std::vector<std::string> headerFolders;
};

// Walks the tree once and classifies each entry by its extension alone. Bundle-like folders are
// pruned, sources are collected, and header parents are gathered. The result's order does not
// depend on the filesystem's directory order.
ProjectFiles projectFiles(const std::string &root) {
    ProjectFiles files;
    // A set, so a folder holding many headers yields a single -I, and the folders come out in
    // sorted order.
    std::set<std::string> headerFolders;
    // end(it) is the default-constructed end iterator. The loop is written with an explicit
    // iterator because pruning needs the iterator itself.
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it); ++it) {
        const std::filesystem::path &path = it->path();
        const std::string extension = path.extension().string();
        // Project files, asset catalogs and localisation folders hold no code to parse.
        // disable_recursion_pending skips their contents, but only for the entry just reached, so
        // this must run before the increment.
        if (it->is_directory() && (extension == ".xcodeproj" || extension == ".xcassets" || extension == ".lproj")) {
            it.disable_recursion_pending();
        } else if (extension == ".m" || extension == ".c" || extension == ".mm") {
            files.sources.push_back(path.string());
        } else if (extension == ".h") {
            // Only the header's parent folder is kept. A header two levels deep contributes its
            // own folder, not its ancestors.
            headerFolders.insert(path.parent_path().string());
        }
    }
    // Directory iteration order is unspecified. Sorting keeps the parse order and the trace output
    // the same from run to run.
    std::sort(files.sources.begin(), files.sources.end());
    // Moves the already-sorted set into the vector.
    files.headerFolders.assign(headerFolders.begin(), headerFolders.end());
    return files;
}

// Chooses the parse language from the path's ending. A ".c" file parses as C and a ".mm" file as
// Objective-C++, and anything else, which here means ".m", falls through to Objective-C.
std::string languageOfSource(const std::string &path) {
    if (endsWith(path, ".c")) {
        return "c";
    }
    return endsWith(path, ".mm") ? "objective-c++" : "objective-c";
}

// Two fixtures over the same parameter type, so each can be instantiated with its own list: every
// project, or only those with a prefix header.
class SDKStandInProjectTest : public ::testing::TestWithParam<ProjectCase> {};
class SDKStandInPrefixHeaderTest : public ::testing::TestWithParam<ProjectCase> {};

// Parses every source of a project the way a build of it would. It enables ARC, uses the case's
// module setting, injects the prefix header, and adds one include folder per header folder. Any
// problem reported against the SDK fails that file.
TEST_P(SDKStandInProjectTest, EverySourceFileParsesWithoutErrorsOrSDKWarnings) {
    const ProjectCase &project = GetParam();
    const ProjectFiles files = projectFiles(project.root);
    // This assertion keeps a mistyped or missing root from passing vacuously with nothing parsed.
    ASSERT_FALSE(files.sources.empty()) << "no source files under " << project.root;
    // Each source gets its own settings and parse. Include folders and the prefix header are
    // rebuilt per file, and a failure in one file does not stop the rest.
    for (const std::string &source : files.sources) {
        // Puts the source path into every failure message from this iteration.
        SCOPED_TRACE(source);
        // The fields are platform, triple, language, the ARC flag (iOSDevice's arc), modules and
        // extra arguments. ARC is always on for the projects.
        ParseSettings settings{project.platform, project.triple, languageOfSource(source), true, project.modules, {}};
        // Mirrors a build's prefix header. Clang's -include makes the header act as if written at
        // the top of the source, ahead of its own imports.
        if (!project.prefixHeader.empty()) {
            settings.extraArguments.push_back("-include");
            settings.extraArguments.push_back(project.root + "/" + project.prefixHeader);
        }
        // Stands in for a header map. With the folders in sorted order, an import naming a header
        // that exists in two folders resolves to the first in that order.
        for (const std::string &folder : files.headerFolders) {
            settings.extraArguments.push_back("-I" + folder);
        }
        // Parses the source file from disk with the assembled arguments.
        ParsedUnit unit(source, settings);
        // Passes the SDK root to problems. The prefix-header test does the same, while the module
        // tests further down pass the module cache instead.
        const std::vector<std::string> problems = unit.problems(sdkPath(project.platform));
        // Prints the whole list of problems, so one failure shows every message for the file.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
}

// Parses the prefix header alone as an Objective-C header, with neither -include nor the project's
// include folders. It must therefore stand on the SDK alone.
TEST_P(SDKStandInPrefixHeaderTest, ParsesOnItsOwn) {
    const ProjectCase &project = GetParam();
    // objective-c-header makes clang treat the file as a header to compile, as precompiling a
    // prefix header does, rather than as a source.
    ParseSettings settings{project.platform, project.triple, "objective-c-header", true, project.modules, {}};
    ParsedUnit unit(project.root + "/" + project.prefixHeader, settings);
    const std::vector<std::string> problems = unit.problems(sdkPath(project.platform));
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// A function-local static, built on first call and then shared. Both instantiations and the prefix
// filter read the same six cases, so they can never disagree.
const std::vector<ProjectCase> &projectCases() {
    // Two cases each for the example project and the two fixture projects, spread across device
    // and simulator, Intel and ARM, and modules on or off. The two MacApp cases have no prefix
    // header.
    static const std::vector<ProjectCase> cases = {
        ProjectCase{"TessaryDemoOnDevice", XATestSourcePath("examples/TessaryDemo"), "iPhoneOS", "arm64-apple-ios15.0",
                    "TessaryDemo/TessaryDemo-Prefix.pch", true},
        ProjectCase{"TessaryDemoInSimulatorWithoutModules", XATestSourcePath("examples/TessaryDemo"), "iPhoneSimulator",
                    "arm64-apple-ios15.0-simulator", "TessaryDemo/TessaryDemo-Prefix.pch", false},
        ProjectCase{"iOSAppOnDevice", XATestFixturePath("projects/iOSApp"), "iPhoneOS", "arm64-apple-ios12.0",
                    "iOSApp/iOSApp-Prefix.pch", false},
        ProjectCase{"iOSAppInSimulatorWithModules", XATestFixturePath("projects/iOSApp"), "iPhoneSimulator",
                    "x86_64-apple-ios12.0-simulator", "iOSApp/iOSApp-Prefix.pch", true},
        ProjectCase{"MacAppOnIntel", XATestFixturePath("projects/MacApp"), "MacOSX", "x86_64-apple-macosx10.13", "",
                    false},
        ProjectCase{"MacAppOnAppleSiliconWithModules", XATestFixturePath("projects/MacApp"), "MacOSX",
                    "arm64-apple-macos11.0", "", true}};
    return cases;
}

// Only the four cases with a prefix header remain: both example cases and both iOSApp cases. The
// MacApp cases are dropped.
std::vector<ProjectCase> projectCasesWithPrefixHeaders() {
    std::vector<ProjectCase> cases;
    // Both iterator arguments call projectCases(), which returns a reference to the same static
    // vector, so begin and end belong to one container.
    std::copy_if(projectCases().begin(), projectCases().end(), std::back_inserter(cases),
                 [](const ProjectCase &project) { return !project.prefixHeader.empty(); });
    return cases;
}

// Names each instantiated test after the case, e.g.
// Projects/SDKStandInProjectTest.EverySourceFileParsesWithoutErrorsOrSDKWarnings/MacAppOnIntel.
std::string projectCaseName(const ::testing::TestParamInfo<ProjectCase> &info) { return info.param.name; }

// ValuesIn copies the cases into the generator, so the suite holds its own copies of the six
// cases.
INSTANTIATE_TEST_SUITE_P(Projects, SDKStandInProjectTest, ::testing::ValuesIn(projectCases()), projectCaseName);
// The same "Projects" prefix and naming as the suite above, over the four filtered cases.
INSTANTIATE_TEST_SUITE_P(Projects, SDKStandInPrefixHeaderTest, ::testing::ValuesIn(projectCasesWithPrefixHeaders()),
                         projectCaseName);

// ------------------------------------------------------------------------------------------------------------------
// Snippets of common API uses, each of which must parse without any error or warning

struct SnippetCase {
    // The case name, used both as the test-name suffix and as the printed parameter.
    const char *name;
    // The full parse settings. Most cases build them with iOSDevice or macOS, and a few spell them
    // out to pick another SDK, triple or extra argument.
    ParseSettings settings;
    // The whole translation unit's text. It holds no project headers, only SDK imports.
    std::string code;
};

// Lets googletest print a snippet case by its name rather than dumping the code.
std::ostream &operator<<(std::ostream &stream, const SnippetCase &snippet) { return stream << snippet.name; }

// iOS 15.0 on a 64-bit ARM device, in Objective-C with ARC by default and without modules. The
// parameter order is arc, modules, language, so iOSDevice(true, true) turns modules on, and
// selecting Objective-C++ needs all three arguments.
ParseSettings iOSDevice(bool arc = true, bool modules = false, const std::string &language = "objective-c") {
    return {"iPhoneOS", "arm64-apple-ios15.0", language, arc, modules, {}};
}

// The Intel macOS 10.13 counterpart, with the same defaults and parameter order. macOS(false)
// gives a manual reference-counting parse.
ParseSettings macOS(bool arc = true, bool modules = false, const std::string &language = "objective-c") {
    return {"MacOSX", "x86_64-apple-macosx10.13", language, arc, modules, {}};
}

// A driver of UI tests that performs gestures by name (WebDriverAgent's element commands).
const char *const kUIGestureSnippet = R"(
#import <XCTest/XCTest.h>

void TDGesture(XCUIElement *element, NSString *name) {
    if ([name isEqualToString:@"twoFingerTap"]) {
        [element twoFingerTap];
    } else if ([name isEqualToString:@"pinch"]) {
        [element pinchWithScale:2 velocity:1];
    } else if ([name isEqualToString:@"rotate"]) {
        [element rotate:M_PI_2 withVelocity:1];
    } else if ([name isEqualToString:@"taps"]) {
        [element tapWithNumberOfTaps:2 numberOfTouches:1];
    } else {
        [element adjustToNormalizedSliderPosition:0.5];
    }
#if TARGET_OS_IOS
    if (@available(iOS 17.0, *)) {
        [element typeKey:XCUIKeyboardKeyReturn modifierFlags:XCUIKeyModifierCommand | XCUIKeyModifierShift];
    }
#endif
}
)";

// A UI test as both platforms write it: the same queries and attributes, touches on iOS and the mouse on macOS.
const char *const kUITestSnippet = R"(
#import <XCTest/XCTest.h>

@interface TDLoginUITests : XCTestCase <XCTestObservation>
@property (nonatomic, strong) XCUIApplication *app;
@end

@implementation TDLoginUITests
- (void)setUp {
    self.continueAfterFailure = NO;
    self.app = [XCUIApplication new];
    self.app.launchArguments = @[ @"-UITests" ];
    self.app.launchEnvironment = @{@"MODE" : @"test"};
    [self.app launch];
    [[XCTestObservationCenter sharedTestObservationCenter] addTestObserver:self];
}

- (void)testLogin {
    XCUIElement *field = self.app.textFields[@"user"];
    XCTAssertTrue([field waitForExistenceWithTimeout:5]);
    [field typeText:@"name"];
    XCUIElementQuery *cells = [self.app.tables.firstMatch descendantsMatchingType:XCUIElementTypeCell];
    XCUIElement *last = [cells elementBoundByIndex:cells.count - 1];
    NSPredicate *hittable = [NSPredicate predicateWithFormat:@"hittable == YES"];
    XCUIElement *button = [[self.app.buttons matchingPredicate:hittable] elementMatchingType:XCUIElementTypeButton
                                                                                   identifier:@"go"];
    NSLog(@"%@ %@ %@ %lu %f", last.label, last.identifier, last.value, (unsigned long)last.elementType,
          button.frame.size.width);
    XCUICoordinate *start = [button coordinateWithNormalizedOffset:CGVectorMake(0.5, 0.5)];
    XCUICoordinate *end = [start coordinateWithOffset:CGVectorMake(0, 100)];
#if TARGET_OS_IOS
    [start pressForDuration:0.1 thenDragToCoordinate:end];
    [last swipeUp];
    [button tap];
    [XCUIDevice sharedDevice].orientation = UIDeviceOrientationLandscapeLeft;
    [[XCUIDevice sharedDevice] pressButton:XCUIDeviceButtonHome];
    [self.app resetAuthorizationStatusForResource:XCUIProtectedResourcePhotos];
#else
    NSLog(@"%@", end);
    [button click];
    [button typeKey:XCUIKeyboardKeyReturn modifierFlags:XCUIKeyModifierCommand];
#endif
    XCUIElement *slider = self.app.sliders.firstMatch;
    [slider adjustToNormalizedSliderPosition:0.9];
    XCTAssertGreaterThan(slider.normalizedSliderPosition, 0.8);
    (void)[XCTWaiter waitForExpectations:@[ [XCTestExpectation new] ] timeout:0.5];
    NSData *png = XCUIScreen.mainScreen.screenshot.PNGRepresentation;
    XCTAttachment *attachment = [XCTAttachment attachmentWithData:png];
    [XCTContext runActivityNamed:@"screen"
                           block:^(id<XCTActivity> activity) {
                               XCUIScreenshot *shot = XCUIScreen.mainScreen.screenshot;
                               [activity addAttachment:[XCTAttachment attachmentWithImage:shot.image]];
                           }];
    [self addUIInterruptionMonitorWithDescription:@"alerts"
                                          handler:^BOOL(XCUIElement *alert) {
                                              [alert.buttons[@"OK"].firstMatch typeText:@"\n"];
                                              return YES;
                                          }];
    XCTAssertTrue([self.app waitForState:XCUIApplicationStateRunningForeground timeout:3], @"%@", attachment);
}

- (void)testLaunchPerformance API_AVAILABLE(macos(10.15), ios(13.0)) {
    XCTMeasureOptions *options = [XCTMeasureOptions defaultOptions];
    options.iterationCount = 3;
    options.invocationOptions = XCTMeasurementInvocationManuallyStop;
    NSArray<id<XCTMetric>> *metrics = @[ [[XCTApplicationLaunchMetric alloc] init], [[XCTClockMetric alloc] init] ];
    [self measureWithMetrics:metrics
                     options:options
                       block:^{
                           [self.app launch];
                           [self stopMeasuring];
                       }];
    if (@available(macOS 13.3, iOS 16.4, *)) {
        [[XCUIDevice sharedDevice].system openURL:[NSURL URLWithString:@"app://home"]];
    }
}

- (void)testCase:(XCTestCase *)testCase didRecordIssue:(XCTIssue *)issue API_AVAILABLE(macos(10.15), ios(14.0)) {
    NSLog(@"%@ %@", testCase, issue.compactDescription);
}
@end
)";

// Each case is one self-contained translation unit that must parse with no diagnostic at all. Some
// texts are reused on several platforms, so that each conditional branch, such as TARGET_OS_IOS in
// the UI-test text, is taken on at least one platform.
const std::vector<SnippetCase> &snippetCases() {
    // Built once on first call. Both the instantiation and every test run read the same vector.
    static const std::vector<SnippetCase> cases = {
        // A file kept readable while the device is locked, and a URL's query taken out by its range (Bugsnag's file
        // protection and its network breadcrumbs).
        {"URLFileProtectionClassesAndComponentRanges", iOSDevice(), R"(
#import <Foundation/Foundation.h>

BOOL TDKeepReadableWhileLocked(NSURL *url) {
    NSURLFileProtectionType protection = nil;
    [url getResourceValue:&protection forKey:NSURLFileProtectionKey error:nil];
    if (protection == NSURLFileProtectionNone || protection == NSURLFileProtectionCompleteUntilFirstUserAuthentication)
        return YES;
    if (protection != NSURLFileProtectionComplete) return YES;
    return [url setResourceValue:NSURLFileProtectionCompleteUnlessOpen forKey:NSURLFileProtectionKey error:NULL];
}

NSString *TDWithoutQuery(NSURLComponents *components) {
    NSRange query = components.rangeOfQuery;
    if (query.location == NSNotFound || components.rangeOfHost.length == 0) return components.string;
    return [components.string substringToIndex:query.location - 1];
}
)"},
        {"FoundationWithARC", iOSDevice(), R"(
#import <Foundation/Foundation.h>

typedef NS_ENUM(NSInteger, TDShape) { TDShapeCircle, TDShapeSquare };
typedef NS_OPTIONS(NSUInteger, TDEdges) { TDEdgeTop = 1 << 0, TDEdgeBottom = 1 << 1 };

NS_ASSUME_NONNULL_BEGIN
@interface TDItem : NSObject <NSCopying, NSSecureCoding>
@property (nonatomic, copy) NSString *name;
@property (nonatomic, copy, nullable) NSArray<NSNumber *> *values;
@property (nonatomic) TDShape shape;
- (instancetype)initWithName:(NSString *)name NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
@end
NS_ASSUME_NONNULL_END

@implementation TDItem
+ (BOOL)supportsSecureCoding { return YES; }
- (instancetype)initWithName:(NSString *)name {
    if ((self = [super init])) { _name = [name copy]; }
    return self;
}
- (nullable instancetype)initWithCoder:(NSCoder *)coder {
    return [self initWithName:[coder decodeObjectOfClass:[NSString class] forKey:@"name"] ?: @""];
}
- (void)encodeWithCoder:(NSCoder *)coder { [coder encodeObject:self.name forKey:@"name"]; }
- (id)copyWithZone:(NSZone *)zone { return [[TDItem alloc] initWithName:self.name]; }
- (NSString *)summary {
    NSAssert(self.name.length > 0, @"an item needs a name, not %@", self.name);
    NSParameterAssert(self.values != nil);
    NSMutableArray<NSString *> *parts = [NSMutableArray array];
    for (NSNumber *value in self.values) { [parts addObject:value.stringValue]; }
    NSDictionary<NSString *, id> *info = @{@"name" : self.name, @"count" : @(parts.count), @"ok" : @YES};
    NSMutableDictionary *copy = [info mutableCopy];
    copy[@"first"] = parts.firstObject ?: [NSNull null];
    NSRange range = [self.name rangeOfString:@"x" options:NSCaseInsensitiveSearch];
    if (range.location != NSNotFound) { NSLog(@"found at %lu", (unsigned long)range.location); }
    switch (self.shape) { case TDShapeCircle: case TDShapeSquare: break; }
    TDEdges edges = TDEdgeTop | TDEdgeBottom;
    NSLog(@"%@ %@ %lu %@", info, copy, (unsigned long)edges, NSStringFromClass([self class]));
    return [NSString stringWithFormat:@"%@: %@", NSLocalizedString(@"item.title", @"A title"),
                                      [parts componentsJoinedByString:@", "]];
}
@end

static void TDCheck(NSInteger count) { NSCAssert(count >= 0, @"negative count %ld", (long)count); }

void TDUseFoundation(void) {
    TDCheck(1);
    NSError *error = nil;
    NSData *data = [NSJSONSerialization dataWithJSONObject:@[ @1, @"two" ] options:0 error:&error];
    id parsed = data ? [NSJSONSerialization JSONObjectWithData:data options:NSJSONReadingMutableContainers error:&error] : nil;
    NSURL *url = [NSURL fileURLWithPath:NSTemporaryDirectory()];
    BOOL isFolder = NO;
    [[NSFileManager defaultManager] fileExistsAtPath:url.path isDirectory:&isFolder];
    [[NSUserDefaults standardUserDefaults] setObject:parsed forKey:@"last"];
    [[NSNotificationCenter defaultCenter] postNotificationName:@"TDChanged" object:nil userInfo:@{@"k" : @2}];
    NSDateFormatter *formatter = [[NSDateFormatter alloc] init];
    formatter.dateFormat = @"yyyy-MM-dd";
    NSString *day = [formatter stringFromDate:[NSDate date]];
    NSScanner *scanner = [NSScanner scannerWithString:day];
    NSInteger year = 0;
    [scanner scanInteger:&year];
    NSPredicate *predicate = [NSPredicate predicateWithFormat:@"SELF BEGINSWITH %@", @"20"];
    NSIndexSet *indexes = [NSIndexSet indexSetWithIndexesInRange:NSMakeRange(0, 2)];
    NSAttributedString *text = [[NSAttributedString alloc] initWithString:day];
    NSLog(@"%d %ld %@ %@ %lu", [predicate evaluateWithObject:day], (long)year, indexes, text,
          (unsigned long)[NSProcessInfo processInfo].processorCount);
    @try {
        [NSException raise:NSInvalidArgumentException format:@"bad %@", day];
    } @catch (NSException *exception) {
        NSLog(@"%@", exception.reason);
    }
}
)"},
        {"FoundationWithoutARC", iOSDevice(false), R"(
#import <Foundation/Foundation.h>
#import <CoreFoundation/CoreFoundation.h>
#include <Block.h>

@interface TDHolder : NSObject {
    NSString *_name;
}
@property (nonatomic, retain) NSString *name;
@end

@implementation TDHolder
@synthesize name = _name;
- (void)dealloc {
    [_name release];
    [super dealloc];
}
@end

void TDUseReferenceCounting(void) {
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    TDHolder *holder = [[[TDHolder alloc] init] autorelease];
    holder.name = [[[NSString alloc] initWithFormat:@"%d", 3] autorelease];
    NSArray *array = [[NSArray alloc] initWithObjects:holder.name, nil];
    NSLog(@"%lu %@", (unsigned long)[array retainCount], array);
    [array release];
    CFStringRef string = CFStringCreateWithCString(kCFAllocatorDefault, "x", kCFStringEncodingUTF8);
    NSString *bridged = CFBridgingRelease(string);
    NSLog(@"%@", bridged);
    void (^block)(void) = Block_copy(^{ NSLog(@"copied"); });
    block();
    Block_release(block);
    [pool drain];
}
)"},
        {"ImportFoundationAsModule", iOSDevice(true, true), R"(
@import Foundation;
@import CoreGraphics;
@import Darwin;
@import ObjectiveC;

int main(void) {
    @autoreleasepool {
        NSLog(@"%@ %f %d", NSStringFromSelector(@selector(description)), CGRectGetWidth(CGRectZero), EXIT_SUCCESS);
    }
    return 0;
}
)"},
        {"ImportUIKitAsModule", iOSDevice(true, true), R"(
@import UIKit;
@import XCTest;
@import QuartzCore;

@interface TDTests : XCTestCase
@end
@implementation TDTests
- (void)testLayer {
    CALayer *layer = [CALayer layer];
    layer.frame = CGRectMake(0, 0, 10, 10);
    XCTAssertEqual(CGRectGetWidth(layer.frame), 10);
    XCTAssertNotNil([UIColor redColor]);
}
@end
)"},
        // UI tests written for Xcode 26 import the XCUI classes from their own framework, as a module too.
        {"UITestsImportXCUIAutomation", macOS(true, true), R"(
#import <XCTest/XCTest.h>
#import <XCUIAutomation/XCUIApplication.h>
@import XCUIAutomation;

NSString *TDStateName(XCUIApplicationState state) {
    return state == XCUIApplicationStateRunningForeground ? @"foreground" : @"other";
}

@interface TDScreenshotTests : XCTestCase
@end
@implementation TDScreenshotTests
- (void)testLaunch {
    XCUIApplication *app = [[XCUIApplication alloc] init];
    [app launch];
    XCUIElement *window = app.windows.firstMatch;
    XCTAssertTrue([window waitForExistenceWithTimeout:5]);
    NSLog(@"%@", TDStateName(app.state));
}
@end
)"},
        {"BlocksAndDispatch", iOSDevice(), R"(
#import <Foundation/Foundation.h>

@interface TDLoader : NSObject
@property (nonatomic, copy) void (^completion)(NSArray *results, NSError *error);
@end

@implementation TDLoader
+ (instancetype)sharedLoader {
    static TDLoader *shared;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{ shared = [[TDLoader alloc] init]; });
    return shared;
}
- (void)load {
    __weak typeof(self) weakSelf = self;
    __block NSUInteger count = 0;
    dispatch_queue_t queue = dispatch_queue_create("org.example.loader", DISPATCH_QUEUE_SERIAL);
    dispatch_group_t group = dispatch_group_create();
    dispatch_group_async(group, dispatch_get_global_queue(QOS_CLASS_UTILITY, 0), ^{ count += 1; });
    dispatch_group_notify(group, queue, ^{
        dispatch_async(dispatch_get_main_queue(), ^{
            if (weakSelf.completion) { weakSelf.completion(@[ @(count) ], nil); }
        });
    });
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, (int64_t)(0.5 * NSEC_PER_SEC)), dispatch_get_main_queue(), ^{
        NSLog(@"later");
    });
    dispatch_semaphore_t semaphore = dispatch_semaphore_create(0);
    dispatch_semaphore_signal(semaphore);
    dispatch_semaphore_wait(semaphore, DISPATCH_TIME_FOREVER);
    NSArray *sorted = [@[ @3, @1 ] sortedArrayUsingComparator:^NSComparisonResult(id a, id b) { return [a compare:b]; }];
    [sorted enumerateObjectsUsingBlock:^(id object, NSUInteger index, BOOL *stop) { *stop = index > 0; }];
}
@end
)"},
        {"ConcurrentSetEnumerationAndFiltering", iOSDevice(), R"(
#import <Foundation/Foundation.h>

// A category of block helpers over sets, as block-based collection libraries write it.
@interface NSSet<ObjectType> (TDBlocks)
- (void)td_apply:(void (^)(ObjectType object))block;
- (NSSet<ObjectType> *)td_select:(BOOL (^)(ObjectType object))block;
- (void)td_notify:(SEL)selector with:(id)argument;
@end

@implementation NSSet (TDBlocks)
- (void)td_apply:(void (^)(id object))block {
    [self enumerateObjectsWithOptions:NSEnumerationConcurrent usingBlock:^(id object, BOOL *stop) {
        block(object);
    }];
}
- (NSSet *)td_select:(BOOL (^)(id object))block {
    return [self objectsWithOptions:NSEnumerationConcurrent passingTest:^BOOL(id object, BOOL *stop) {
        return block(object);
    }];
}
- (void)td_notify:(SEL)selector with:(id)argument {
    [self makeObjectsPerformSelector:selector withObject:argument];
}
@end
)"},
        {"StringBytesIntoAFixedBuffer", iOSDevice(), R"(
#import <Foundation/Foundation.h>
#import <objc/runtime.h>

// Builds a setter's selector from a key, copying the key's bytes into a C buffer, as model frameworks do.
SEL TDSetterForKey(NSString *key) {
    NSUInteger keyLength = [key maximumLengthOfBytesUsingEncoding:NSUTF8StringEncoding];
    char selectorName[keyLength + 5];
    memcpy(selectorName, "set", 3);
    NSRange remaining = NSMakeRange(0, 0);
    BOOL success = [key getBytes:selectorName + 3
                       maxLength:keyLength
                      usedLength:&keyLength
                        encoding:NSUTF8StringEncoding
                         options:NSStringEncodingConversionAllowLossy
                           range:NSMakeRange(0, key.length)
                  remainingRange:&remaining];
    if (!success || remaining.length > 0) { return NULL; }
    selectorName[3] = (char)toupper(selectorName[3]);
    selectorName[keyLength + 3] = ':';
    selectorName[keyLength + 4] = '\0';
    return sel_registerName(selectorName);
}
)"},
        {"CoreFoundationAndBridging", iOSDevice(), R"(
#import <Foundation/Foundation.h>

void TDUseCoreFoundation(NSString *name) {
    CFStringRef constant = CFSTR("constant");
    CFStringRef copy = CFStringCreateCopy(kCFAllocatorDefault, (__bridge CFStringRef)name);
    CFIndex length = CFStringGetLength(copy) + CFStringGetLength(constant);
    CFTypeRef retained = CFBridgingRetain(name);
    CFRelease(retained);
    NSString *back = (__bridge_transfer NSString *)copy;
    CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
    CFArrayAppendValue(array, constant);
    NSArray *bridgedArray = CFBridgingRelease(array);
    CFBundleRef bundle = CFBundleGetMainBundle();
    CFAbsoluteTime now = CFAbsoluteTimeGetCurrent();
    NSLog(@"%@ %ld %@ %p %f", back, (long)length, bridgedArray, bundle, now);
    CFRetain(constant);
    CFRelease(constant);
}
)"},
        {"CoreGraphicsGeometry", iOSDevice(), R"(
#import <CoreGraphics/CoreGraphics.h>
#import <QuartzCore/QuartzCore.h>

CGFloat TDArea(CGRect rect) {
    CGRect inset = CGRectInset(CGRectStandardize(rect), 2, 2);
    CGPoint center = CGPointMake(CGRectGetMidX(inset), CGRectGetMidY(inset));
    CGSize size = CGSizeMake(CGRectGetWidth(inset), CGRectGetHeight(inset));
    if (CGRectIsEmpty(inset) || CGRectEqualToRect(inset, CGRectZero) || !CGRectContainsPoint(inset, center)) {
        return 0;
    }
    CGAffineTransform transform = CGAffineTransformMakeScale(2, 2);
    CATransform3D transform3D = CATransform3DMakeTranslation(1, 2, 3);
    return size.width * size.height * transform.a + (CGFloat)transform3D.m41 + CGFLOAT_MIN;
}
)"},
        {"XCTestIssuesSourceContextsAndAttachments", iOSDevice(), R"(
#import <XCTest/XCTest.h>

@interface TDIssueTests : XCTestCase
@property (nonatomic, copy) NSString *swallowedIssue;
@end

@implementation TDIssueTests
- (void)recordIssue:(XCTIssue *)issue {
    if (issue.type == XCTIssueTypeAssertionFailure && [issue.compactDescription hasPrefix:@"expected"]) {
        self.swallowedIssue = issue.compactDescription;
        return;
    }
    XCTMutableIssue *changed = [issue mutableCopy];
    changed.detailedDescription = [NSString stringWithFormat:@"%@ at %@:%ld", issue.detailedDescription,
                                   issue.sourceCodeContext.location.fileURL.path,
                                   (long)issue.sourceCodeContext.location.lineNumber];
    [super recordIssue:changed];
}

- (void)reportFailure:(NSString *)description inFile:(NSString *)file atLine:(NSUInteger)line {
    XCTSourceCodeLocation *location = [[XCTSourceCodeLocation alloc] initWithFilePath:file lineNumber:line];
    XCTSourceCodeContext *context = [[XCTSourceCodeContext alloc] initWithLocation:location];
    XCTIssue *issue = [[XCTIssue alloc] initWithType:XCTIssueTypeAssertionFailure
                                  compactDescription:description
                                 detailedDescription:nil
                                   sourceCodeContext:context
                                     associatedError:nil
                                         attachments:[NSArray array]];
    if ([self respondsToSelector:@selector(recordIssue:)]) {
        [self recordIssue:issue];
    }
    [XCTContext runActivityNamed:@"details" block:^(id<XCTActivity> activity) {
        XCTAttachment *attachment = [XCTAttachment attachmentWithString:description];
        attachment.lifetime = XCTAttachmentLifetimeDeleteOnSuccess;
        [activity addAttachment:attachment];
    }];
    XCTDarwinNotificationExpectation *posted =
        [[XCTDarwinNotificationExpectation alloc] initWithNotificationName:@"com.example.reported"];
    XCTNSPredicateExpectation *appeared =
        [[XCTNSPredicateExpectation alloc] initWithPredicate:[NSPredicate predicateWithFormat:@"exists == 1"]
                                                      object:self];
    appeared.handler = ^BOOL {
        return YES;
    };
    [self waitForExpectations:@[ posted, appeared ] timeout:1];
}
@end
)"},
        {"XCUITestsOnIOS", iOSDevice(), kUITestSnippet},
        {"XCUITestsOnMacOSWithModules", macOS(true, true), kUITestSnippet},
        // The Siri Remote's home button is a device button on tvOS too.
        {"XCUIDeviceHomeButtonOnTV", ParseSettings{"AppleTVOS", "arm64-apple-tvos12.0", "objective-c", true, false, {}},
         R"(
#import <XCTest/XCTest.h>

void TDGoHome(void) {
    [[XCUIDevice sharedDevice] pressButton:XCUIDeviceButtonHome];
    [[XCUIRemote sharedRemote] pressButton:XCUIRemoteButtonMenu];
}
)"},
        // A driver of UI tests that maps the names of the Siri Remote's buttons, the newer ones where the system has
        // them, and drives elements by gestures and sliders on every platform that has them.
        {"XCUIRemoteButtonsAndGesturesOnTV",
         ParseSettings{"AppleTVOS", "arm64-apple-tvos15.0", "objective-c", true, false, {}},
         R"(
#import <XCTest/XCTest.h>

NSDictionary<NSString *, NSNumber *> *TDRemoteButtons(void) {
    NSMutableDictionary *buttons = [NSMutableDictionary dictionary];
    buttons[@"select"] = @(XCUIRemoteButtonSelect);
    if (@available(tvOS 17.0, *)) {
        buttons[@"pageup"] = @(XCUIRemoteButtonPageUp);
        buttons[@"pagedown"] = @(XCUIRemoteButtonPageDown);
        buttons[@"guide"] = @(XCUIRemoteButtonGuide);
    }
    if (@available(tvOS 18.1, *)) {
        buttons[@"fourcolors"] = @(XCUIRemoteButtonFourColors);
        buttons[@"onetwothree"] = @(XCUIRemoteButtonOneTwoThree);
        buttons[@"tvprovider"] = @(XCUIRemoteButtonTVProvider);
    }
    return buttons;
}

void TDSlide(XCUIElement *element, CGFloat position) {
    if (element.elementType == XCUIElementTypeSlider && position != element.normalizedSliderPosition) {
        [element adjustToNormalizedSliderPosition:position];
    }
}
)"},
        // Gestures of UI tests on a watch, and keys with modifiers on an iPad.
        {"XCUIElementGesturesOnWatch",
         ParseSettings{"WatchOS", "arm64-apple-watchos8.0", "objective-c", true, false, {}}, kUIGestureSnippet},
        {"XCUIElementGesturesAndKeysOnIOS", iOSDevice(), kUIGestureSnippet},
        {"XCTestAssertions", iOSDevice(), R"(
#import <XCTest/XCTest.h>

@interface TDAssertionTests : XCTestCase
@end

@implementation TDAssertionTests
- (void)setUp {
    [super setUp];
    self.continueAfterFailure = NO;
}
- (void)testAssertions {
    NSInteger count = 3;
    NSUInteger size = 4;
    double ratio = 0.5;
    NSString *name = @"name";
    XCTAssert(count == 3);
    XCTAssertTrue(count > 0, @"count is %ld", (long)count);
    XCTAssertFalse(count < 0);
    XCTAssertNil(nil);
    XCTAssertNotNil(name, @"a name");
    XCTAssertEqual(count, 3);
    XCTAssertEqual(size, 4u, @"size");
    XCTAssertNotEqual(count, 4);
    XCTAssertEqualObjects(name, @"name");
    XCTAssertNotEqualObjects(name, @"other", @"differs from %@", @"other");
    XCTAssertEqualWithAccuracy(ratio, 0.5, 0.001);
    XCTAssertGreaterThan(count, 1);
    XCTAssertLessThanOrEqual(count, 3);
    XCTAssertThrows([NSException raise:NSGenericException format:@"thrown"]);
    XCTAssertThrowsSpecific([NSException raise:NSGenericException format:@"thrown"], NSException);
    XCTAssertThrowsSpecificNamed([NSException raise:NSGenericException format:@"thrown"], NSException,
                                 NSGenericException);
    // What projects' own assertion macros expand to.
    _XCTPrimitiveAssertThrowsSpecificNamed(self, [name length], @"[name length]", NSException,
                                           NSInternalInconsistencyException, @"asserts");
    XCTAssertNoThrow([name length]);
    XCTestExpectation *expectation = [self expectationWithDescription:@"callback"];
    dispatch_async(dispatch_get_main_queue(), ^{ [expectation fulfill]; });
    [self waitForExpectationsWithTimeout:1 handler:nil];
    if (count == 5) {
        XCTFail(@"count was %ld", (long)count);
    }
    [self measureBlock:^{ (void)[name uppercaseString]; }];
}
@end
)"},
        // Assertions as operands of the conditional operator, chosen by what a case expects, as in Xcode's XCTest
        // (Bugsnag's API client tests).
        {"XCTestAssertionsChosenByTheConditionalOperator", iOSDevice(true, false, "objective-c"), R"(
#import <XCTest/XCTest.h>

@interface TDDeliveryTests : XCTestCase
@end

@implementation TDDeliveryTests
- (void)testErrorsAsExpected {
    void (^check)(NSError *, BOOL) = ^(NSError *error, BOOL expectError) {
        expectError ? XCTAssertNotNil(error) : XCTAssertNil(error);
        expectError ? XCTAssertThrows([NSException raise:NSGenericException format:@"failed"])
                    : XCTAssertNoThrow([error description]);
        expectError ? XCTAssertTrue(error.code != 0) : XCTAssertEqual(error.code, 0);
    };
    check(nil, NO);
    check([NSError errorWithDomain:NSCocoaErrorDomain code:4 userInfo:nil], YES);
}
@end
)"},
        // Identity assertions: the same object, not merely an equal one.
        {"XCTestIdentityAssertions", iOSDevice(true, false, "objective-c"), R"(
#import <XCTest/XCTest.h>

@interface TDCacheTests : XCTestCase
@end

@implementation TDCacheTests
- (void)testSharedInstanceIsReused {
    NSObject *first = [NSObject new];
    NSObject *again = first;
    XCTAssertIdentical(first, again);
    XCTAssertIdentical(nil, nil, @"both nil");
    XCTAssertNotIdentical(first, [NSObject new], @"a new object for %@", first);
}
@end
)"},
        // Assertions of a project's own, written with XCTest's primitive forms, in Objective-C++: with and without a
        // message, and without the message's comma.
        {"XCTestPrimitiveAssertionsOfProjectMacros", iOSDevice(true, false, "objective-c++"), R"(
#import <XCTest/XCTestAssertionsImpl.h>
#import <XCTest/XCTest.h>
#import <UIKit/UIKit.h>

#define TDAssertEqualSizes(s0, s1, ...)                                                                              \
    _XCTPrimitiveAssertEqualObjects(self, NSStringFromCGSize(s0), @#s0, NSStringFromCGSize(s1), @#s1, __VA_ARGS__)
#define TDAssertInRange(value, min, max)                                                                             \
    _XCTPrimitiveAssertLessThanOrEqual(self, value, @#value, max, @#max);                                            \
    _XCTPrimitiveAssertGreaterThanOrEqual(self, value, @#value, min, @#min)

@interface TDLayoutTests : XCTestCase
@end

@implementation TDLayoutTests
- (void)testSizes {
    CGSize size = CGSizeMake(1, 2);
    TDAssertEqualSizes(size, CGSizeMake(1, 2));
    TDAssertEqualSizes(size, CGSizeMake(1, 2), @"sizes of %@", @"views");
    TDAssertInRange(size.width, 0.5, 1.5);
    _XCTPrimitiveAssertNotEqualWithAccuracy(self, size.height, @"size.height", 3.0, @"3.0", 0.1, @"0.1");
    _XCTPrimitiveAssertTrue(self, size.width > 0, @"size.width > 0");
    _XCTPrimitiveAssertNoThrowSpecificNamed(self, [@"a" length], @"[@\"a\" length]", NSException,
                                            NSRangeException);
    if (size.width > 2) {
        _XCTPrimitiveFail(self, @"wider than %d", 2);
    }
}
@end
)"},
        // A test case's class method that asserts for its tests, in Objective-C++ (a driver's C++ types under test):
        // self is the class there, which Objective-C++ passes as id but would not pass as XCTestCase *.
        {"XCTestAssertionsInAClassMethodInObjectiveCPlusPlus", macOS(false, false, "objective-c++"), R"(
#import <XCTest/XCTest.h>
#import <CoreAudio/AudioServerPlugIn.h>

struct TDClient {
    UInt32 mClientID;
    pid_t mProcessID;
    bool mIsNativeEndian;
    CFStringRef mBundleID;
    Float32 mRelativeVolume;
};

@interface TDClientMapTests : XCTestCase
@end

@implementation TDClientMapTests
+ (void)assertClient:(const TDClient *)client equals:(const AudioServerPlugInClientInfo *)info {
    XCTAssertEqual(client->mClientID, info->mClientID);
    XCTAssertEqual(client->mProcessID, info->mProcessID, @"pid %d", info->mProcessID);
    XCTAssertEqual(client->mIsNativeEndian, info->mIsNativeEndian);
    if (client->mBundleID == NULL) {
        XCTAssert(info->mBundleID == NULL);
    } else {
        XCTAssertTrue(CFEqual(client->mBundleID, info->mBundleID));
        XCTAssertNotNil((id)client->mBundleID);
    }
    XCTAssertEqualWithAccuracy(client->mRelativeVolume, 1.0f, 0.5f);
    if (client->mClientID == 0) {
        XCTFail(@"no client id");
    }
}
- (void)testClientConstruction {
    AudioServerPlugInClientInfo info = {1, 2, true, CFSTR("com.example.player")};
    TDClient client = {info.mClientID, info.mProcessID, static_cast<bool>(info.mIsNativeEndian), info.mBundleID, 1.0f};
    [TDClientMapTests assertClient:&client equals:&info];
}
@end
)"},
        {"ObjectiveCRuntime", iOSDevice(true, false, "objective-c"), R"(
#import <Foundation/Foundation.h>
#import <objc/runtime.h>
#import <objc/message.h>

static const void *TDTagKey = &TDTagKey;

@implementation NSObject (TDTagging)
- (NSString *)td_tag { return objc_getAssociatedObject(self, TDTagKey); }
- (void)td_setTag:(NSString *)tag { objc_setAssociatedObject(self, TDTagKey, tag, OBJC_ASSOCIATION_COPY_NONATOMIC); }
+ (void)td_swap {
    Class cls = objc_getClass("NSObject");
    Method first = class_getInstanceMethod(cls, @selector(td_tag));
    Method second = class_getInstanceMethod(cls, sel_registerName("description"));
    method_exchangeImplementations(first, second);
    id (*send)(id, SEL) = (id (*)(id, SEL))objc_msgSend;
    NSLog(@"%@ %s %s", send([self new], @selector(description)), class_getName(cls), sel_getName(@selector(td_swap)));
}
@end
)"},
        {"StrictMessageSendPrototypes",
         {"iPhoneOS", "arm64-apple-ios15.0", "objective-c", true, false, {"-DOBJC_OLD_DISPATCH_PROTOTYPES=0"}},
         R"(
#import <objc/message.h>
#import <Foundation/Foundation.h>

NSUInteger TDLength(NSString *string) {
    return ((NSUInteger (*)(id, SEL))objc_msgSend)(string, @selector(length));
}

// The forwarding entry point and method_invoke take the prototype of an IMP, so they stand as implementations.
BOOL TDForwardsLength(Class cls) {
    Method method = class_getInstanceMethod(cls, @selector(length));
    IMP previous = class_replaceMethod(cls, @selector(length), _objc_msgForward, method_getTypeEncoding(method));
    IMP invoke = method_invoke;
    return previous != _objc_msgForward && invoke != NULL;
}
)"},
        {"AvailabilityChecks", iOSDevice(), R"(
#import <Foundation/Foundation.h>

void TDNewer(void) API_AVAILABLE(ios(16.0), macos(13.0));
void TDOld(void) API_DEPRECATED("no longer needed", ios(2.0, 17.0));
@interface TDFeature : NSObject
- (void)run NS_AVAILABLE_IOS(16_0);
@end

void TDUseAvailability(TDFeature *feature) {
    if (@available(iOS 16.0, macOS 13.0, *)) {
        TDNewer();
        [feature run];
    }
#if __IPHONE_OS_VERSION_MIN_REQUIRED < __IPHONE_17_0
    TDOld();
#endif
}
)"},
        {"CLibrary", {"iPhoneOS", "arm64-apple-ios15.0", "c", true, false, {}}, R"(
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#include <time.h>
#include <errno.h>
#include <assert.h>
#include <ctype.h>
#include <unistd.h>
#include <fcntl.h>
#include <pthread.h>
#include <inttypes.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <mach/mach_time.h>
#include <dispatch/dispatch.h>
#include <os/log.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void *TDWork(void *argument) {
    pthread_mutex_lock(&lock);
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%" PRId64 " %s", (int64_t)mach_absolute_time(), (const char *)argument);
    pthread_mutex_unlock(&lock);
    return strdup(buffer);
}

int main(int argc, char *argv[]) {
    assert(argc > 0);
    pthread_t thread;
    pthread_create(&thread, NULL, TDWork, argv[0]);
    void *result = NULL;
    pthread_join(thread, &result);
    struct stat status;
    if (stat(argv[0], &status) != 0) { perror("stat"); return errno; }
    struct timeval now;
    gettimeofday(&now, NULL);
    printf("%s %f %d %ld\n", (char *)result, sqrt(2.0) * M_PI, toupper('a'), (long)now.tv_sec);
    free(result);
    dispatch_queue_t queue = dispatch_get_global_queue(QOS_CLASS_DEFAULT, 0);
    dispatch_async(queue, ^{ os_log(OS_LOG_DEFAULT, "done %{public}s", "now"); });
    return isnan(NAN) ? EXIT_SUCCESS : EXIT_FAILURE;
}
)"},
        {"UIKitApplication", iOSDevice(), R"(
#import <UIKit/UIKit.h>

@interface TDAppDelegate : UIResponder <UIApplicationDelegate>
@property (strong, nonatomic) UIWindow *window;
@end

@interface TDListController : UIViewController <UITableViewDataSource, UITableViewDelegate>
@property (weak, nonatomic) IBOutlet UITableView *tableView;
@property (weak, nonatomic) IBOutlet UIButton *button;
@end

@implementation TDListController
- (void)viewDidLoad {
    [super viewDidLoad];
    self.title = NSLocalizedString(@"list.title", nil);
    [self.tableView registerClass:[UITableViewCell class] forCellReuseIdentifier:@"cell"];
    [self.button addTarget:self action:@selector(add:) forControlEvents:UIControlEventTouchUpInside];
    UILabel *label = [[UILabel alloc] initWithFrame:CGRectMake(0, 0, 100, 20)];
    label.font = [UIFont systemFontOfSize:12 weight:UIFontWeightBold];
    label.textColor = [UIColor colorWithWhite:0.2 alpha:1];
    label.translatesAutoresizingMaskIntoConstraints = NO;
    [self.view addSubview:label];
    [NSLayoutConstraint activateConstraints:@[
        [label.leadingAnchor constraintEqualToAnchor:self.view.safeAreaLayoutGuide.leadingAnchor constant:8],
        [label.heightAnchor constraintEqualToConstant:20]
    ]];
    [UIView animateWithDuration:0.25 animations:^{ label.alpha = 0.5; } completion:nil];
}
- (IBAction)add:(id)sender {
    UIAlertController *alert = [UIAlertController alertControllerWithTitle:@"Add"
                                                                   message:nil
                                                            preferredStyle:UIAlertControllerStyleAlert];
    [alert addAction:[UIAlertAction actionWithTitle:@"OK" style:UIAlertActionStyleDefault handler:nil]];
    [self presentViewController:alert animated:YES completion:nil];
}
- (NSInteger)tableView:(UITableView *)tableView numberOfRowsInSection:(NSInteger)section { return 2; }
- (UITableViewCell *)tableView:(UITableView *)tableView cellForRowAtIndexPath:(NSIndexPath *)indexPath {
    UITableViewCell *cell = [tableView dequeueReusableCellWithIdentifier:@"cell" forIndexPath:indexPath];
    cell.accessoryType = UITableViewCellAccessoryDisclosureIndicator;
    cell.imageView.image = [UIImage imageNamed:@"Logo"];
    return cell;
}
- (void)tableView:(UITableView *)tableView didSelectRowAtIndexPath:(NSIndexPath *)indexPath {
    [tableView deselectRowAtIndexPath:indexPath animated:YES];
    [self.navigationController pushViewController:[[UIViewController alloc] initWithNibName:nil bundle:nil]
                                         animated:YES];
}
@end

@implementation TDAppDelegate
- (BOOL)application:(UIApplication *)application didFinishLaunchingWithOptions:(NSDictionary *)launchOptions {
    self.window = [[UIWindow alloc] initWithFrame:[[UIScreen mainScreen] bounds]];
    UIStoryboard *storyboard = [UIStoryboard storyboardWithName:@"Main" bundle:nil];
    self.window.rootViewController =
        [[UINavigationController alloc] initWithRootViewController:[storyboard instantiateInitialViewController]];
    [self.window makeKeyAndVisible];
    return YES;
}
@end

int main(int argc, char *argv[]) {
    @autoreleasepool {
        return UIApplicationMain(argc, argv, nil, NSStringFromClass([TDAppDelegate class]));
    }
}
)"},
        {"UIKitInObjectiveCPlusPlus", iOSDevice(true, false, "objective-c++"), R"(
#import <UIKit/UIKit.h>

@interface TDCell : UITableViewCell
@end
@implementation TDCell
- (void)prepareForReuse {
    [super prepareForReuse];
    constexpr UIViewAutoresizing masks[] = {UIViewAutoresizingFlexibleWidth, UIViewAutoresizingFlexibleHeight};
    UIViewAutoresizing combined = UIViewAutoresizingNone;
    for (auto mask : masks) { combined |= mask; }
    self.contentView.autoresizingMask = combined;
}
@end
)"},
        {"AppKitApplication", macOS(), R"(
#import <Cocoa/Cocoa.h>

@interface TDAppDelegate : NSObject <NSApplicationDelegate, NSWindowDelegate>
@property (strong) NSWindow *window;
@property (weak) IBOutlet NSTextField *field;
@end

@implementation TDAppDelegate
- (void)applicationDidFinishLaunching:(NSNotification *)notification {
    self.window = [[NSWindow alloc] initWithContentRect:NSMakeRect(0, 0, 480, 320)
                                              styleMask:NSWindowStyleMaskTitled | NSWindowStyleMaskClosable
                                                backing:NSBackingStoreBuffered
                                                  defer:NO];
    self.window.title = @"Tessary";
    self.window.delegate = self;
    NSButton *button = [NSButton buttonWithTitle:@"Go" target:self action:@selector(go:)];
    [self.window.contentView addSubview:button];
    NSMenu *menu = [[NSMenu alloc] initWithTitle:@"Main"];
    [menu addItem:[[NSMenuItem alloc] initWithTitle:@"Quit" action:@selector(terminate:) keyEquivalent:@"q"]];
    [NSApp setMainMenu:menu];
    self.window.backgroundColor = [NSColor colorWithCalibratedWhite:0.9 alpha:1];
    [self.window center];
    [self.window makeKeyAndOrderFront:nil];
}
- (IBAction)go:(id)sender {
    self.field.stringValue = @"clicked";
    NSImage *image = [NSImage imageNamed:@"Logo"];
    NSLog(@"%@ %@", image, NSStringFromRect(self.window.frame));
}
- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(NSApplication *)sender { return YES; }
@end

int main(int argc, const char *argv[]) { return NSApplicationMain(argc, argv); }
)"},
        {"AppKitWithoutARC", macOS(false), R"(
#import <Cocoa/Cocoa.h>

@interface TDController : NSViewController
@end
@implementation TDController
- (void)loadView {
    NSView *view = [[[NSView alloc] initWithFrame:NSMakeRect(0, 0, 10, 10)] autorelease];
    view.wantsLayer = YES;
    view.layer.backgroundColor = [NSColor redColor].CGColor;
    self.view = view;
}
@end
)"},
    };
    return cases;
}

// A parameterised fixture. Its only test hands the case to expectCleanParse.
class SDKStandInSnippetTest : public ::testing::TestWithParam<SnippetCase> {};

// All the checking lives in expectCleanParse. Each case becomes one test, so a failing snippet is
// reported under its own name.
TEST_P(SDKStandInSnippetTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Names each test after its case, e.g.
// CommonAPIUses/SDKStandInSnippetTest.ParsesWithoutErrorsOrWarnings/CLibrary.
INSTANTIATE_TEST_SUITE_P(CommonAPIUses, SDKStandInSnippetTest, ::testing::ValuesIn(snippetCases()),
                         [](const ::testing::TestParamInfo<SnippetCase> &info) {
                             // The name is a const char *, and gtest needs a std::string back.
                             return std::string(info.param.name);
                         });

// The checker parses with a detailed preprocessing record, which every module built for the parse serialises too.
// Were the C++ standard library modular, its several hundred small modules would each grow to hundreds of megabytes
// and an Objective-C++ file would take minutes and gigabytes to parse; its headers are included textually instead,
// beside the frameworks' modules.
TEST(SDKStandInLibcxxTest, ObjectiveCPlusPlusWithModulesIncludesTheStandardLibraryTextually) {
    // Gives this parse its own module cache. Every .pcm counted at the end is then found under
    // this folder, and the source path is placed here too.
    const TemporaryFolder moduleCache;
    // Modules stay off in the settings because the module flags are written by hand below, exactly
    // as the checker's arguments spell them.
    ParseSettings settings = iOSDevice(true, false, "objective-c++");
    // As the checker's arguments have it: the SDK's standard library, not the one beside the loaded libclang.
    settings.extraArguments = {"-fmodules", "-fcxx-modules", "-fmodules-cache-path=" + moduleCache.path(),
                               "-stdlib++-isystem", sdkPath(settings.platform) + "/usr/include/c++/v1"};
    // The text imports Foundation, which can come from a module, and includes three standard
    // library headers, which must arrive as text. Both kinds therefore show up in one parse.
    const std::string code = R"(
#import <Foundation/Foundation.h>
#include <memory>
#include <unordered_set>
#include <vector>

NSUInteger TDCountDistinct(NSArray<NSString *> *names) {
    std::unordered_set<std::string> distinct;
    for (NSString *name in names) { distinct.insert(name.UTF8String); }
    auto sizes = std::make_unique<std::vector<size_t>>(distinct.size());
    return sizes->size();
}
)";
    // Builds the same argument list the shared parsing code would use, so that the one flag can be
    // removed before the parse is made by hand.
    std::vector<std::string> arguments = compilerArguments(settings);
    // Builtin headers imported inside `extern "C"` in system headers are an error only where system headers warn,
    // which the checker does not ask for.
    std::erase(arguments, "-Wsystem-headers");
    // The pointers are taken only after the erase. Erasing shifts the strings in the vector, which
    // would have left earlier c_str pointers aimed at the wrong arguments.
    std::vector<const char *> pointers;
    // Each pointer stays valid while arguments lives unchanged, which holds until the end of the
    // test.
    for (const std::string &argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    // A path inside the cache folder with the .mm ending, so clang infers Objective-C++. It does
    // not end in .pcm, so it is never counted as a module.
    const std::string path = moduleCache.path() + "/Count.mm";
    // Supplies the source text for that path from memory. The length comes from size(), so the
    // text needs no trailing null to be read correctly.
    CXUnsavedFile unsaved{path.c_str(), code.c_str(), static_cast<unsigned long>(code.size())};
    // Both zero: declarations from precompiled headers are kept, and libclang does not print
    // diagnostics itself. They are read and reported below instead.
    CXIndex index = clang_createIndex(0, 0);
    CXTranslationUnit unit = nullptr;
    // Parsed with the detailed preprocessing record, as the checker parses. That record is what
    // makes each built module heavy, per the comment above the test.
    clang_parseTranslationUnit2(index, path.c_str(), pointers.data(), static_cast<int>(pointers.size()), &unsaved, 1,
                                CXTranslationUnit_DetailedPreprocessingRecord, &unit);
    // A null unit means the parse itself failed. The assertion ends the test before any diagnostic
    // or cleanup call could touch a null unit.
    ASSERT_NE(unit, nullptr);
    // Warnings and notes are allowed here. Only errors and fatal errors fail, each printed in
    // clang's usual format.
    for (unsigned i = 0; i < clang_getNumDiagnostics(unit); ++i) {
        CXDiagnostic diagnostic = clang_getDiagnostic(unit, i);
        EXPECT_LT(clang_getDiagnosticSeverity(diagnostic), CXDiagnostic_Error)
            << textOf(clang_formatDiagnostic(diagnostic, clang_defaultDiagnosticDisplayOptions()));
        // Each diagnostic fetched with clang_getDiagnostic is disposed in the same iteration.
        clang_disposeDiagnostic(diagnostic);
    }
    // The unit is disposed before its index, since libclang requires every unit created through an
    // index to be destroyed before the index is.
    clang_disposeTranslationUnit(unit);
    clang_disposeIndex(index);

    // Reads the cache only after the parse is disposed. Module files are written while the unit is
    // built.
    std::vector<std::string> modules;
    // Recursive, because clang keeps its built modules in subfolders of the cache path.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(moduleCache.path())) {
        if (entry.path().extension() == ".pcm") {
            // Keeps only the file name. Module files are named after their module, followed by a
            // dash and a hash, so a name test by prefix is enough.
            modules.push_back(entry.path().filename().string());
        }
    }
    // Proves the modules were really on. Without a Foundation module, the absence of a std module
    // below would show nothing.
    EXPECT_TRUE(std::any_of(modules.begin(), modules.end(), [](const std::string &name) {
        return startsWith(name, "Foundation-");
    })) << "the frameworks stay modules";
    // Any module file whose name begins with "std" counts as a modular standard library and fails
    // the test.
    EXPECT_FALSE(std::any_of(modules.begin(), modules.end(), [](const std::string &name) {
        return startsWith(name, "std");
    })) << "a module of the C++ standard library was built";
}

// ------------------------------------------------------------------------------------------------------------------
// The system module is cheap to build upon. With the detailed preprocessing record, which the checker asks for, a
// module keeps every conditional block the preprocessor skipped, and each module built on it copies those of all the
// modules it loads, so a block skipped once more at the bottom is copied down the whole chain of frameworks. A system
// header entered again skips its guarded body again; each SDK header is therefore entered once per module.

TEST(SDKStandInModuleTest, TheSystemModuleEntersEachOfItsHeadersOnce) {
    // iOS and Intel macOS in Objective-C, plus macOS in Objective-C++, since the C++ parse imports
    // Darwin under different language options.
    const std::vector<std::pair<std::string, ParseSettings>> cases = {
        {"iOS", iOSDevice(true, false)},
        {"macOS", macOS(true, false)},
        {"macOS, Objective-C++", macOS(true, false, "objective-c++")},
    };
    // Each case builds its modules from scratch, so a header's skipped blocks are counted once per
    // case.
    for (const auto &[name, baseSettings] : cases) {
        SCOPED_TRACE(name);
        // A separate cache per case. The Objective-C++ case can therefore never load a Darwin
        // module built for plain Objective-C.
        const TemporaryFolder moduleCache;
        // A copy, because the binding to the case is const and the extra arguments are replaced.
        ParseSettings settings = baseSettings;
        // As the checker's arguments have it (see the standard library's test above).
        settings.extraArguments = {"-fmodules",
                                   "-fcxx-modules",
                                   "-fmodules-cache-path=" + moduleCache.path(),
                                   "-stdlib++-isystem",
                                   sdkPath(settings.platform) + "/usr/include/c++/v1",
                                   "-Wno-system-headers"};
        // Importing Darwin alone builds the system module and nothing stacked on it, which
        // isolates the one module whose header entries are being counted.
        const std::string code = "@import Darwin;\n";
        // Passes the text by pointer together with the detailed-record option. Without that option
        // the list of skipped ranges read below would stay empty.
        ParsedUnit unit(snippetPath(settings.language), settings, &code, CXTranslationUnit_DetailedPreprocessingRecord);
        ASSERT_NE(unit.unit(), nullptr);
        // The check is run against the module cache path, while the failure message prints
        // problems() called with no argument.
        EXPECT_TRUE(unit.problems(moduleCache.path()).empty()) << ::testing::PrintToString(unit.problems());

        std::map<std::string, int> timesSkipped; // "file:first-last line" of each block skipped in an SDK header
        // Covers every file in the unit, module headers included, unlike the per-file query for
        // skipped ranges.
        CXSourceRangeList *ranges = clang_getAllSkippedRanges(unit.unit());
        for (unsigned index = 0; index < ranges->count; ++index) {
            CXFile file = nullptr;
            unsigned first = 0;
            unsigned last = 0;
            // The start gives both the file and the first line. The end needs only its line,
            // because a skipped block never spans two files.
            clang_getSpellingLocation(clang_getRangeStart(ranges->ranges[index]), &file, &first, nullptr, nullptr);
            clang_getSpellingLocation(clang_getRangeEnd(ranges->ranges[index]), nullptr, &last, nullptr, nullptr);
            // A range with no file maps to an empty path, which never starts with the SDK path and
            // is ignored.
            const std::string path = file ? textOf(clang_getFileName(file)) : std::string();
            // Only SDK headers count. Anything under a /c++/ folder is excluded, since the
            // standard library is included as text and has no place in the rule.
            if (startsWith(path, sdkPath(settings.platform)) && path.find("/c++/") == std::string::npos) {
                // Two distinct blocks in one header never collide, because the key includes both
                // lines.
                ++timesSkipped[path + ":" + std::to_string(first) + "-" + std::to_string(last)];
            }
        }
        // The list returned by clang_getAllSkippedRanges is freed with its own dispose call.
        clang_disposeSourceRangeList(ranges);
        // Without this guard the per-block loop would pass on an empty map, for instance if no
        // ranges had been recorded at all.
        EXPECT_FALSE(timesSkipped.empty()) << "the record holds no skipped block of the SDK at all";
        for (const auto &[block, times] : timesSkipped) {
            // Every skipped block of an SDK header must appear exactly once. Any count above one
            // names the block in the failure.
            EXPECT_EQ(times, 1) << block;
        }
    }
}

// The SDK's stdint.h, which the compiler's hands over to, takes every width from the compiler: it holds for 64-bit and
// 32-bit pointers alike, and its constant macros give the types of the widths they name.
TEST(SDKStandInModuleTest, StdintFitsEveryPointerWidth) {
    // Compile-time checks only, so a wrong width or type fails the parse with the message of the
    // assertion that broke. INT32_MIN is written as -2147483647 - 1 because 2147483648 does not
    // fit in an int. The _Generic lines check each constant macro's type as well as its value.
    const std::string code = R"(
#include <stdint.h>
#include <stddef.h>
#include <wchar.h>
_Static_assert(sizeof(intptr_t) == sizeof(void *) && sizeof(uintptr_t) == sizeof(void *), "pointer-sized");
_Static_assert(sizeof(int8_t) == 1 && sizeof(int16_t) == 2 && sizeof(int32_t) == 4 && sizeof(int64_t) == 8, "widths");
_Static_assert(sizeof(int_least16_t) >= 2 && sizeof(uint_fast32_t) >= 4 && sizeof(intmax_t) == 8, "least, fast");
_Static_assert(INT8_MIN == -128 && INT16_MIN == -32768 && INT32_MIN == -2147483647 - 1, "minimums");
_Static_assert(UINT8_MAX == 255 && UINT16_MAX == 65535 && UINT32_MAX == 4294967295u, "maximums");
_Static_assert(INT64_MAX == 9223372036854775807LL && UINT64_MAX == 18446744073709551615ULL, "64-bit limits");
_Static_assert(INTPTR_MAX == (intptr_t)(UINTPTR_MAX >> 1) && SIZE_MAX == (size_t)-1, "pointer limits");
_Static_assert(PTRDIFF_MIN < 0 && WCHAR_MIN < 0 && WINT_MIN < 0 && SIG_ATOMIC_MIN < 0, "signed limits");
_Static_assert(_Generic(INT64_C(1), int64_t: 1, default: 0) && _Generic(UINT64_C(1), uint64_t: 1, default: 0), "");
_Static_assert(_Generic(UINT32_C(1), uint32_t: 1, default: 0) && _Generic(INT32_C(1), int32_t: 1, default: 0), "");
_Static_assert(_Generic(INTMAX_C(1), intmax_t: 1, default: 0) && _Generic(UINTMAX_C(1), uintmax_t: 1, default: 0), "");
_Static_assert(INT64_C(1) << 62 > 0 && UINT8_C(200) == 200, "constants");
)";
    // The first two cases have 64-bit pointers. The two arm64_32 watch cases have 4-byte pointers
    // while int64_t stays 8 bytes, so intptr_t and intmax_t must differ in width there. The last
    // case repeats the watch parse with modules on.
    const std::vector<std::pair<std::string, ParseSettings>> cases = {
        {"iOS", ParseSettings{"iPhoneOS", "arm64-apple-ios15.0", "c", false, false, {}}},
        {"Intel Mac", ParseSettings{"MacOSX", "x86_64-apple-macosx10.13", "c", false, false, {}}},
        {"watch with 32-bit pointers", ParseSettings{"WatchOS", "arm64_32-apple-watchos6.0", "c", false, false, {}}},
        {"watch with 32-bit pointers, modules",
         ParseSettings{"WatchOS", "arm64_32-apple-watchos6.0", "c", false, true, {}}},
    };
    // Plain C with ARC off, so only the C headers are involved.
    for (const auto &[name, settings] : cases) {
        SCOPED_TRACE(name);
        // The same assertion text is parsed under each setting. Only the triple, and for one case
        // modules, change.
        ParsedUnit unit(snippetPath(settings.language), settings, &code);
        // Any problem reported fails the case, whatever its severity threshold inside problems()
        // may be.
        EXPECT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
    }
}

// ------------------------------------------------------------------------------------------------------------------
// The attributes of the declarations take effect: each snippet draws the one diagnostic that shows it

struct AttributeCase {
    // Labels the case in failure traces.
    const char *name;
    // The settings choose the deployment target that the attribute is measured against, e.g. iOS
    // 15.0 for the availability checks.
    ParseSettings settings;
    // A few lines that declare or use one attributed function or method, so that exactly the
    // attribute under test fires.
    std::string code;
    // Matched as a substring of a diagnostic's text, so clang's surrounding wording and location
    // are not part of the check.
    std::string expectedDiagnostic;
};

// Each case must draw a diagnostic that contains its expected text. Other diagnostics may appear
// alongside it and do not fail the case.
TEST(SDKStandInAttributeTest, DeclarationsCarryAttributesThatTheCompilerEnforces) {
    // Twelve cases. For example, "f" declared available from iOS 16.0 and called from code
    // deployed to iOS 15.0 must draw "'f' is only available on iOS 16.0 or newer". The underscore
    // form NS_AVAILABLE_IOS(16_0) must read as the same version.
    const std::vector<AttributeCase> cases = {
        {"API_AVAILABLE newer than the deployment target", iOSDevice(),
         "#import <Foundation/Foundation.h>\nvoid f(void) API_AVAILABLE(ios(16.0));\nvoid g(void) { f(); }\n",
         "'f' is only available on iOS 16.0 or newer"},
        {"API_DEPRECATED with a message", iOSDevice(),
         "#import <Foundation/Foundation.h>\nvoid f(void) API_DEPRECATED(\"use g\", ios(2.0, 9.0));\n"
         "void g(void) { f(); }\n",
         "'f' is deprecated: first deprecated in iOS 9.0 - use g"},
        {"API_UNAVAILABLE on the platform", macOS(),
         "#import <Foundation/Foundation.h>\nvoid f(void) API_UNAVAILABLE(macos);\nvoid g(void) { f(); }\n",
         "'f' is unavailable: not available on macOS"},
        {"NS_AVAILABLE_IOS with an underscore version", iOSDevice(),
         "#import <Foundation/Foundation.h>\nvoid f(void) NS_AVAILABLE_IOS(16_0);\nvoid g(void) { f(); }\n",
         "'f' is only available on iOS 16.0 or newer"},
        {"__OSX_AVAILABLE_STARTING with version constants", macOS(),
         "#import <Foundation/Foundation.h>\nvoid f(void) __OSX_AVAILABLE_STARTING(__MAC_10_15, __IPHONE_13_0);\n"
         "void g(void) { f(); }\n",
         "'f' is only available on macOS 10.15 or newer"},
        {"an SDK method newer than the deployment target",
         {"iPhoneOS", "arm64-apple-ios12.0", "objective-c", true, false, {}},
         "#import <UIKit/UIKit.h>\nUIColor *f(void) { return [UIColor systemBackgroundColor]; }\n",
         "'systemBackgroundColor' is only available on iOS 13.0 or newer"},
        {"NSLog checks its format", iOSDevice(),
         "#import <Foundation/Foundation.h>\nvoid f(void) { NSLog(@\"%d\", @\"x\"); }\n",
         "format specifies type 'int' but the argument has type 'NSString *'"},
        {"nil-terminated argument lists", iOSDevice(),
         "#import <Foundation/Foundation.h>\nid f(void) { return [NSArray arrayWithObjects:@\"a\", @\"b\"]; }\n",
         "missing sentinel in method dispatch"},
        {"non-null parameters", iOSDevice(),
         "#import <Foundation/Foundation.h>\nid f(void) { return [@\"a\" stringByAppendingString:nil]; }\n",
         "null passed to a callee that requires a non-null argument"},
        {"NS_REQUIRES_SUPER", iOSDevice(),
         "#import <UIKit/UIKit.h>\n@interface C : UITableViewCell\n@end\n@implementation C\n"
         "- (void)prepareForReuse {}\n@end\n",
         "method possibly missing a [super prepareForReuse] call"},
        {"dispatch objects are managed by ARC", iOSDevice(),
         "#include <dispatch/dispatch.h>\nvoid f(dispatch_queue_t q) { dispatch_release(q); }\n",
         "'dispatch_release' is unavailable: Can't be used with ARC"},
        {"deprecated C functions",
         {"iPhoneOS", "arm64-apple-ios16.0", "c", true, false, {}},
         "#include <stdio.h>\nvoid f(char *b) { sprintf(b, \"%d\", 1); }\n",
         "'sprintf' is deprecated"},
    };
    // Every case runs in the same test. The ASSERT below returns from the whole test, so a unit
    // that fails to parse stops the remaining cases.
    for (const AttributeCase &attribute : cases) {
        SCOPED_TRACE(attribute.name);
        // The code is handed over by pointer and stays alive in the case vector for the unit's
        // lifetime.
        ParsedUnit unit(snippetPath(attribute.settings.language), attribute.settings, &attribute.code);
        ASSERT_NE(unit.unit(), nullptr);
        std::vector<std::string> texts;
        // Collects the text of every diagnostic, whatever its severity, since the expected
        // messages include both warnings and errors.
        for (const ParseDiagnostic &diagnostic : unit.diagnostics()) {
            texts.push_back(diagnostic.text);
        }
        // Checks whether any text contains the expected string. Position and count do not matter.
        const bool found = std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
            return text.find(attribute.expectedDiagnostic) != std::string::npos;
        });
        // Prints every diagnostic text, so a changed wording can be seen beside the expected one.
        EXPECT_TRUE(found) << "expected \"" << attribute.expectedDiagnostic << "\" among "
                           << ::testing::PrintToString(texts);
    }
}

// Declarations first released with the systems of 2022 say so: each call below draws, at a deployment target one
// release earlier, the one availability warning that names the first release, and nothing when it is guarded by that
// release (a Mach-O reader's slice walk, an app's badge count).
TEST(SDKStandInAttributeTest, DeclarationsOfTheSystemsOf2022AreAvailableSinceThen) {
    // Calls the slice walker without any availability guard, passing a block whose parameters are
    // all voided so that no unused-parameter warning is added.
    const std::string machO =
        "#include <mach-o/utils.h>\n"
        "int f(const char *path) {\n"
        "  return macho_for_each_slice(path, ^(const struct mach_header *slice, uint64_t offset, size_t size,\n"
        "                                      bool *stop) { (void)slice, (void)offset, (void)size, (void)stop; });\n"
        "}\n";
    // Guards the call with the first releases on all four platforms, so the call draws nothing
    // even at deployment targets below them, such as macOS 11 and watchOS 7.
    const std::string guardedMachO = "#include <mach-o/utils.h>\n"
                                     "const char *f(int type) {\n"
                                     "  if (__builtin_available(macOS 13.0, iOS 16.0, tvOS 16.0, watchOS 8.0, *))\n"
                                     "    return macho_arch_name_for_cpu_type(type, 0);\n"
                                     "  return 0;\n"
                                     "}\n";
    // Calls the badge setter unguarded. It must warn on macOS 12 and stay silent on macOS 13 and
    // on watchOS 9.
    const std::string badge = "#import <UserNotifications/UserNotifications.h>\n"
                              "void f(void) {\n"
                              "  [UNUserNotificationCenter.currentNotificationCenter setBadgeCount:0\n"
                              "                                               withCompletionHandler:nil];\n"
                              "}\n";
    // A case type local to this test, since only this test needs the empty-means-silent rule.
    struct Case {
        // Labels the case in failure traces.
        const char *name;
        // The triple's version is one release before the first release for warning cases, e.g.
        // macosx12.0 for a macOS 13.0 declaration.
        ParseSettings settings;
        // One of the three texts above.
        std::string code;
        // When set, the text that exactly one warning must contain.
        std::string warning; // empty: no diagnostic at all
    };
    // Ten cases. The four unguarded slice cases each expect one warning naming their platform's
    // first release (macOS 13.0, iOS 16.0, tvOS 16.0, watchOS 8.0). macOS 13 itself and the
    // guarded cases expect nothing.
    const std::vector<Case> cases = {
        {"slices on macOS 12",
         {"MacOSX", "arm64-apple-macosx12.0", "c", false, false, {}},
         machO,
         "'macho_for_each_slice' is only available on macOS 13.0 or newer"},
        {"slices on iOS 15",
         {"iPhoneOS", "arm64-apple-ios15.0", "c", false, false, {}},
         machO,
         "'macho_for_each_slice' is only available on iOS 16.0 or newer"},
        {"slices on tvOS 15",
         {"AppleTVOS", "arm64-apple-tvos15.0", "c", false, false, {}},
         machO,
         "'macho_for_each_slice' is only available on tvOS 16.0 or newer"},
        {"slices on watchOS 7",
         {"WatchOS", "arm64_32-apple-watchos7.0", "c", false, false, {}},
         machO,
         "'macho_for_each_slice' is only available on watchOS 8.0 or newer"},
        {"slices on macOS 13", {"MacOSX", "arm64-apple-macosx13.0", "c", false, false, {}}, machO, ""},
        {"guarded architecture name on macOS 11",
         {"MacOSX", "x86_64-apple-macosx11.0", "c", false, false, {}},
         guardedMachO,
         ""},
        {"guarded architecture name on watchOS 7",
         {"WatchOS", "arm64_32-apple-watchos7.0", "c", false, false, {}},
         guardedMachO,
         ""},
        {"badge count on macOS 12",
         {"MacOSX", "arm64-apple-macosx12.0", "objective-c", true, false, {}},
         badge,
         "'setBadgeCount:withCompletionHandler:' is only available on macOS 13.0 or newer"},
        {"badge count on macOS 13", {"MacOSX", "arm64-apple-macosx13.0", "objective-c", true, false, {}}, badge, ""},
        {"badge count on watchOS 9", {"WatchOS", "arm64-apple-watchos9.0", "objective-c", true, false, {}}, badge, ""},
    };
    // All cases share one test. An ASSERT failure inside the loop ends the test and skips the
    // cases after it.
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The unit's language comes from the case, C for the Mach-O texts and Objective-C for the
        // badge text.
        ParsedUnit unit(snippetPath(testCase.settings.language), testCase.settings, &testCase.code);
        ASSERT_NE(unit.unit(), nullptr);
        std::vector<std::string> texts;
        for (const ParseDiagnostic &diagnostic : unit.diagnostics()) {
            // Keeps warnings, errors and fatal errors, and drops notes and ignored diagnostics.
            // This relies on the severity enumeration rising in that order.
            if (diagnostic.severity >= CXDiagnostic_Warning) {
                texts.push_back(diagnostic.text);
            }
        }
        if (testCase.warning.empty()) {
            // Silent cases compare against an empty vector, so googletest prints any stray warning
            // in full.
            EXPECT_EQ(texts, std::vector<std::string>());
        } else {
            // Exactly one warning is required. This ASSERT also returns from the test, so a second
            // warning stops the cases that follow.
            ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
            // The one warning must name the expected declaration and release.
            EXPECT_NE(texts.front().find(testCase.warning), std::string::npos) << texts.front();
        }
    }
}

// The frameworks whose APIs ask the user for access parse on their platforms, in modules as in headers, and what a
// platform lacks is unavailable there rather than missing.
TEST(SDKStandInDeclarationTest, FrameworksOfPrivacySensitiveAPIsParseOnTheirPlatforms) {
    // Imports common to both platforms. Intents is imported as a module while the rest come in
    // through headers, so both ways of reaching the frameworks are exercised.
    const std::string shared =
        "#import <Contacts/Contacts.h>\n#import <EventKit/EventKit.h>\n#import <Photos/Photos.h>\n"
        "#import <CoreBluetooth/CoreBluetooth.h>\n#import <Speech/Speech.h>\n"
        "#import <CoreLocation/CoreLocation.h>\n@import Intents;\n";
    // Adds the iOS-only frameworks, including HomeKit by module. It also sends a
    // location-authorisation request, reads a home manager's homes and sets a camera source type,
    // so that the declarations are used and not just imported.
    const std::string iOSCode =
        shared + "#import <AddressBook/AddressBook.h>\n#import <AddressBookUI/AddressBookUI.h>\n"
                 "#import <AssetsLibrary/AssetsLibrary.h>\n#import <AVFoundation/AVFoundation.h>\n"
                 "#import <MediaPlayer/MediaPlayer.h>\n@import HomeKit;\n#import <UIKit/UIKit.h>\n"
                 "void f(CLLocationManager *m, HMHomeManager *h) {\n"
                 "  [m requestWhenInUseAuthorization];\n  (void)h.homes;\n"
                 "  [[UIImagePickerController alloc] init].sourceType = UIImagePickerControllerSourceTypeCamera;\n"
                 "}\n";
    // Adds the macOS AddressBook UI header and uses a person view and the shared address book,
    // both declared only there.
    const std::string macOSCode =
        shared + "#import <AddressBook/AddressBook.h>\n#import <AddressBook/AddressBookUI.h>\n"
                 "void f(ABPersonView *v) { [v setEditing:YES]; [ABAddressBook sharedAddressBook]; }\n";
    // An array of an unnamed struct, destructured in the loop. The cases are used nowhere else.
    const struct {
        const char *name;
        ParseSettings settings;
        // Both cases turn modules on and silence deprecation warnings. Any other warning still
        // fails the case.
        std::string code;
    } cases[] = {
        {"iOS",
         {"iPhoneOS", "arm64-apple-ios15.0", "objective-c", true, true, {"-Wno-deprecated-declarations"}},
         iOSCode},
        {"macOS",
         {"MacOSX", "x86_64-apple-macos12.0", "objective-c", true, true, {"-Wno-deprecated-declarations"}},
         macOSCode},
    };
    // Runs the iOS case and then the macOS case, each parsed separately.
    for (const auto &[name, settings, code] : cases) {
        SCOPED_TRACE(name);
        ParsedUnit unit(snippetPath(settings.language), settings, &code);
        // A unit that fails to parse ends the test here. Any later case does not run.
        ASSERT_NE(unit.unit(), nullptr);
        // Each diagnostic must be a note or below, and the failure message shows the file each one
        // came from.
        for (const ParseDiagnostic &diagnostic : unit.diagnostics()) {
            EXPECT_LT(diagnostic.severity, CXDiagnostic_Warning) << diagnostic.file << ": " << diagnostic.text;
        }
    }
}

// ------------------------------------------------------------------------------------------------------------------
// The platform macros of each SDK

struct PlatformMacroCase {
    // Labels the case in failure traces.
    const char *name;
    // The SDK folder name for ParseSettings.
    std::string platform;
    // The triple whose platform, architecture and deployment version the macros must reflect.
    std::string triple;
    // Either empty or "-fno-define-target-os-macros", which makes the compiler leave the TARGET_OS
    // macros undefined so that the SDK's own header must derive them from the triple.
    std::vector<std::string> extraArguments;
    // Pairs of a macro name and its expected integer value, each turned into a static assertion.
    std::vector<std::pair<std::string, long>> expectedValues;
};

// Generates one static assertion per pair. For example, {"TARGET_OS_IOS", 1} becomes
// _Static_assert(TARGET_OS_IOS == 1L, "TARGET_OS_IOS"). The check runs in the compiler rather than
// the preprocessor, so an undefined macro is reported as an undeclared identifier rather than
// silently read as zero.
std::string staticAssertions(const std::vector<std::pair<std::string, long>> &expectedValues) {
    // The three headers that define the target-conditional and version macros checked below.
    std::string code = "#include <TargetConditionals.h>\n#include <Availability.h>\n#include <AvailabilityMacros.h>\n";
    for (const auto &[macro, value] : expectedValues) {
        // The L suffix gives every constant the type long, matching the long values of the pairs.
        code += "_Static_assert(" + macro + " == " + std::to_string(value) + "L, \"" + macro + "\");\n";
    }
    // The returned text contains only the three includes and the assertions.
    return code;
}

// Each triple is parsed once for every expected macro, so a single case can fail several
// assertions at once.
TEST(SDKStandInPlatformMacroTest, TargetConditionalsAndVersionsAnswerForTheTriple) {
    // Version macros count ten thousand per major release and a hundred per minor, so iOS 15.0 is
    // 150000. The newer macOS constants use the same scheme (10.13 gives 101300), while the older
    // MAC_OS_X_VERSION_10_9 form is 1090.
    const std::vector<std::pair<std::string, long>> device = {{"TARGET_OS_MAC", 1},
                                                              {"TARGET_OS_IPHONE", 1},
                                                              {"TARGET_OS_IOS", 1},
                                                              {"TARGET_OS_OSX", 0},
                                                              {"TARGET_OS_SIMULATOR", 0},
                                                              {"TARGET_IPHONE_SIMULATOR", 0},
                                                              {"TARGET_OS_WATCH", 0},
                                                              {"TARGET_OS_TV", 0},
                                                              {"TARGET_CPU_ARM64", 1},
                                                              {"TARGET_CPU_X86_64", 0},
                                                              {"TARGET_RT_64_BIT", 1},
                                                              {"TARGET_RT_LITTLE_ENDIAN", 1},
                                                              {"__IPHONE_OS_VERSION_MIN_REQUIRED", 150000},
                                                              {"__IPHONE_OS_VERSION_MAX_ALLOWED", 180000},
                                                              {"__IPHONE_15_0", 150000},
                                                              {"MAC_OS_X_VERSION_MIN_REQUIRED", 1050},
                                                              {"MAC_OS_X_VERSION_MAX_ALLOWED", 150000}};
    // The x86_64 simulator at iOS 12.1, so the minimum is 120100, the CPU macros flip from ARM to
    // Intel, and both simulator macros are 1.
    const std::vector<std::pair<std::string, long>> simulator = {{"TARGET_OS_IPHONE", 1},
                                                                 {"TARGET_OS_IOS", 1},
                                                                 {"TARGET_OS_OSX", 0},
                                                                 {"TARGET_OS_SIMULATOR", 1},
                                                                 {"TARGET_IPHONE_SIMULATOR", 1},
                                                                 {"TARGET_CPU_X86_64", 1},
                                                                 {"TARGET_CPU_ARM64", 0},
                                                                 {"__IPHONE_OS_VERSION_MIN_REQUIRED", 120100},
                                                                 {"MAC_OS_X_VERSION_MIN_REQUIRED", 1040},
                                                                 {"MAC_OS_X_VERSION_MAX_ALLOWED", 150000}};
    // Intel macOS 10.13: __MAC_OS_X_VERSION_MIN_REQUIRED and MAC_OS_X_VERSION_MIN_REQUIRED must
    // both read 101300.
    const std::vector<std::pair<std::string, long>> mac = {{"TARGET_OS_MAC", 1},
                                                           {"TARGET_OS_OSX", 1},
                                                           {"TARGET_OS_IPHONE", 0},
                                                           {"TARGET_OS_IOS", 0},
                                                           {"TARGET_OS_SIMULATOR", 0},
                                                           {"TARGET_CPU_X86_64", 1},
                                                           {"__MAC_OS_X_VERSION_MIN_REQUIRED", 101300},
                                                           {"MAC_OS_X_VERSION_MIN_REQUIRED", 101300},
                                                           {"MAC_OS_X_VERSION_MAX_ALLOWED", 150000},
                                                           {"__MAC_10_13", 101300},
                                                           {"MAC_OS_X_VERSION_10_9", 1090}};
    // One list serves both watch triples. armv7k and arm64_32 both have 32-bit pointers, so
    // TARGET_RT_64_BIT is 0 for each, and watchOS 6.0 gives 60000.
    const std::vector<std::pair<std::string, long>> watch = {{"TARGET_OS_IPHONE", 1},
                                                             {"TARGET_OS_WATCH", 1},
                                                             {"TARGET_OS_IOS", 0},
                                                             {"TARGET_OS_VISION", 0},
                                                             {"TARGET_OS_SIMULATOR", 0},
                                                             {"TARGET_RT_64_BIT", 0},
                                                             {"__WATCH_OS_VERSION_MIN_REQUIRED", 60000},
                                                             {"__WATCH_OS_VERSION_MAX_ALLOWED", 110000},
                                                             {"__IPHONE_OS_VERSION_MIN_REQUIRED", 90000},
                                                             {"__IPHONE_OS_VERSION_MAX_ALLOWED", 180000}};
    // The tvOS 12.0 simulator on x86_64 gives a minimum of 120000. __TVOS_17_0 must exist with
    // 170000 even though the target is older.
    const std::vector<std::pair<std::string, long>> tvSimulator = {{"TARGET_OS_TV", 1},
                                                                   {"TARGET_OS_IOS", 0},
                                                                   {"TARGET_OS_SIMULATOR", 1},
                                                                   {"TARGET_OS_OSX", 0},
                                                                   {"TARGET_CPU_X86_64", 1},
                                                                   {"__TV_OS_VERSION_MIN_REQUIRED", 120000},
                                                                   {"__TVOS_17_0", 170000},
                                                                   {"__IPHONE_OS_VERSION_MIN_REQUIRED", 90000},
                                                                   {"__IPHONE_OS_VERSION_MAX_ALLOWED", 180000}};
    // visionOS 1.0 gives 10000, and TARGET_OS_IPHONE stays 1 while TARGET_OS_IOS is 0.
    const std::vector<std::pair<std::string, long>> vision = {{"TARGET_OS_VISION", 1},
                                                              {"TARGET_OS_IPHONE", 1},
                                                              {"TARGET_OS_IOS", 0},
                                                              {"TARGET_OS_OSX", 0},
                                                              {"TARGET_OS_SIMULATOR", 0},
                                                              {"__VISION_OS_VERSION_MIN_REQUIRED", 10000},
                                                              {"__VISION_OS_VERSION_MAX_ALLOWED", 20000}};
    // Eleven cases. Every platform except the TV simulator runs twice, with compiler-defined and
    // with header-derived target macros, against the same expected list. The watch uses armv7k for
    // the first run and arm64_32 for the second.
    const std::vector<PlatformMacroCase> cases = {
        {"device", "iPhoneOS", "arm64-apple-ios15.0", {}, device},
        {"device, macros derived from the deployment target",
         "iPhoneOS",
         "arm64-apple-ios15.0",
         {"-fno-define-target-os-macros"},
         device},
        {"simulator", "iPhoneSimulator", "x86_64-apple-ios12.1-simulator", {}, simulator},
        {"simulator, macros derived from the deployment target",
         "iPhoneSimulator",
         "x86_64-apple-ios12.1-simulator",
         {"-fno-define-target-os-macros"},
         simulator},
        {"watch on 32-bit ARM", "WatchOS", "armv7k-apple-watchos6.0", {}, watch},
        {"watch on arm64_32, macros derived from the deployment target",
         "WatchOS",
         "arm64_32-apple-watchos6.0",
         {"-fno-define-target-os-macros"},
         watch},
        {"TV simulator", "AppleTVSimulator", "x86_64-apple-tvos12.0-simulator", {}, tvSimulator},
        {"visionOS", "XROS", "arm64-apple-xros1.0", {}, vision},
        {"visionOS, macros derived from the deployment target",
         "XROS",
         "arm64-apple-xros1.0",
         {"-fno-define-target-os-macros"},
         vision},
        {"macOS", "MacOSX", "x86_64-apple-macosx10.13", {}, mac},
        {"macOS, macros derived from the deployment target",
         "MacOSX",
         "x86_64-apple-macosx10.13",
         {"-fno-define-target-os-macros"},
         mac},
    };
    // Each case builds its assertions and parses them as C, so only the C headers contribute.
    for (const PlatformMacroCase &platformCase : cases) {
        SCOPED_TRACE(platformCase.name);
        // ARC on and modules off. The case's extra arguments pass through unchanged.
        ParseSettings settings{platformCase.platform,      platformCase.triple, "c", true, false,
                               platformCase.extraArguments};
        // A fresh text per case, since the expected lists differ.
        const std::string code = staticAssertions(platformCase.expectedValues);
        // Every case uses the same C snippet path, with the text supplied in memory.
        ParsedUnit unit(snippetPath("c"), settings, &code);
        // Any reported problem, most often a failed static assertion naming its macro, fails the
        // case.
        const std::vector<std::string> problems = unit.problems();
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }
}

// BOOL must be bool on ARM and on the 64-bit watch, and signed char on 32-bit Intel simulators and
// Intel Macs.
TEST(SDKStandInPlatformMacroTest, BOOLIsABooleanOnARMAndASignedCharOnIntelMacs) {
    // The same platform can expect both kinds. For example, macOS on arm64 gives bool and macOS on
    // x86_64 gives signed char, so the check depends on the triple rather than the SDK.
    const std::vector<std::tuple<std::string, std::string, CXTypeKind>> cases = {
        {"iPhoneOS", "arm64-apple-ios15.0", CXType_Bool},
        {"MacOSX", "arm64-apple-macos11.0", CXType_Bool},
        {"WatchOS", "armv7k-apple-watchos6.0", CXType_Bool},
        {"iPhoneSimulator", "i386-apple-ios9.0-simulator", CXType_SChar},
        {"MacOSX", "x86_64-apple-macosx10.13", CXType_SChar},
    };
    // Each triple is parsed on its own and traced by the triple.
    for (const auto &[platform, triple, expectedKind] : cases) {
        SCOPED_TRACE(triple);
        // Declares one BOOL variable named flag, so its declaration can be found by name below.
        const std::string code = "#import <objc/objc.h>\nBOOL flag = YES;\nid object = nil;\n";
        ParsedUnit unit(snippetPath("objective-c"), {platform, triple, "objective-c", true, false, {}}, &code);
        // A parse that reports problems ends the test before the cursor checks.
        ASSERT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
        // Selects variable declarations spelled "flag". Any other variable, such as object, is
        // filtered out.
        std::vector<CXCursor> flags = unit.cursors([](CXCursor cursor) {
            return cursor.kind == CXCursor_VarDecl && textOf(clang_getCursorSpelling(cursor)) == "flag";
        });
        // Exactly one declaration must match, or the index below would be meaningless.
        ASSERT_EQ(flags.size(), 1u);
        // BOOL is a typedef. The canonical type strips it down to bool or signed char, and only
        // the kind is compared.
        EXPECT_EQ(clang_getCanonicalType(clang_getCursorType(flags[0])).kind, expectedKind);
    }
}

// Dispatch and os objects are Objective-C objects from macOS 10.8 and iOS 6.0 on; code deployed to older systems
// (and C code) sees opaque C pointers and may release them itself, under automatic reference counting too.
TEST(SDKStandInPlatformMacroTest, SystemObjectsAreObjectiveCObjectsFromMacOS108AndIOS6) {
    // The switch happens between macOS 10.7 and 10.8 and between iOS 5.0 and 6.0. tvOS 9.0 and
    // watchOS 2.0 already give 1. C code gives 0 even on macOS 10.13, because the value also
    // depends on the language.
    const std::vector<std::tuple<std::string, std::string, std::string, int>> cases = {
        {"MacOSX", "x86_64-apple-macosx10.6", "objective-c", 0},
        {"MacOSX", "x86_64-apple-macosx10.7", "objective-c", 0},
        {"MacOSX", "x86_64-apple-macosx10.8", "objective-c", 1},
        {"MacOSX", "arm64-apple-macos11.0", "objective-c", 1},
        {"MacOSX", "x86_64-apple-macosx10.13", "c", 0},
        {"iPhoneOS", "armv7-apple-ios5.0", "objective-c", 0},
        {"iPhoneOS", "armv7-apple-ios6.0", "objective-c", 1},
        {"AppleTVOS", "arm64-apple-tvos9.0", "objective-c", 1},
        {"WatchOS", "armv7k-apple-watchos2.0", "objective-c", 1},
    };
    // The expected value sits in the code as text, so each case parses a differently asserted
    // snippet.
    for (const auto &[platform, triple, language, objects] : cases) {
        SCOPED_TRACE(triple + " " + language);
        // Asserts the macro's value. When it is 0, the snippet also defines a function that calls
        // dispatch_release under the settings' ARC, which must then parse without problems.
        const std::string code = "#include <dispatch/dispatch.h>\n"
                                 "_Static_assert(OS_OBJECT_USE_OBJC == " +
                                 std::to_string(objects) +
                                 ", \"OS_OBJECT_USE_OBJC\");\n"
                                 "#if !OS_OBJECT_USE_OBJC\n"
                                 "void TDFinish(dispatch_queue_t queue) { dispatch_release(queue); }\n"
                                 "#endif\n";
        // ARC is on for every case, including C, where the release call is still expected to parse
        // cleanly.
        ParsedUnit unit(snippetPath(language), {platform, triple, language, true, false, {}}, &code);
        // A wrong value fails the static assertion and shows up as a problem.
        EXPECT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
    }
}

// ------------------------------------------------------------------------------------------------------------------
// SDK declarations are system declarations; Interface Builder markers are attributes

TEST(SDKStandInDeclarationTest, SDKDeclarationsAreInSystemHeadersAndTheProjectsAreNot) {
    // Two project classes, one derived from an SDK root class and one from a UIKit view.
    const std::string code = "#import <UIKit/UIKit.h>\n"
                             "@interface TDModel : NSObject\n@end\n"
                             "@interface TDView : UIView\n@end\n";
    // Runs without and then with modules. Declarations that come from modules must still sit in
    // system headers and resolve to the same files.
    for (bool modules : {false, true}) {
        SCOPED_TRACE(modules ? "with modules" : "without modules");
        // Modules are the only setting that differs between the two runs.
        ParsedUnit unit(snippetPath("objective-c"), iOSDevice(true, modules), &code);
        ASSERT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
        // Superclass references point from each project class to the SDK class it extends.
        const std::vector<CXCursor> superclasses =
            unit.cursors([](CXCursor cursor) { return cursor.kind == CXCursor_ObjCSuperClassRef; });
        // Maps each superclass name to its declaring file. If a class were referenced twice, the
        // later file would replace the earlier one.
        std::map<std::string, std::string> declarationFiles;
        for (CXCursor reference : superclasses) {
            // The referenced cursor is the SDK's @interface declaration, not the reference in the
            // project's code.
            CXCursor declaration = clang_getCursorReferenced(reference);
            const std::string name = textOf(clang_getCursorSpelling(declaration));
            // clang marks a location as a system header by the include path it was found through.
            // The SDK's paths must therefore arrive as system paths.
            EXPECT_TRUE(clang_Location_isInSystemHeader(clang_getCursorLocation(declaration))) << name;
            declarationFiles[name] = cursorFile(declaration);
        }
        // Exactly two names, NSObject and UIView, must have been collected.
        ASSERT_EQ(declarationFiles.size(), 2u);
        // Both sides are made canonical, so symlinks or relative parts in the SDK path cannot make
        // equal files compare unequal. canonical throws if the path does not exist.
        const std::string sdk = std::filesystem::canonical(sdkPath("iPhoneOS")).string();
        // NSObject must come from the Objective-C runtime's own header, not from Foundation.
        EXPECT_EQ(std::filesystem::canonical(declarationFiles["NSObject"]).string(),
                  sdk + "/usr/include/objc/NSObject.h");
        // UIView must be declared in UIKit's UIView.h.
        EXPECT_EQ(std::filesystem::canonical(declarationFiles["UIView"]).string(),
                  sdk + "/System/Library/Frameworks/UIKit.framework/Headers/UIView.h");

        // Picks the project's two interfaces by the TD prefix.
        const std::vector<CXCursor> ownClasses = unit.cursors([](CXCursor cursor) {
            return cursor.kind == CXCursor_ObjCInterfaceDecl &&
                   startsWith(textOf(clang_getCursorSpelling(cursor)), "TD");
        });
        // Both project classes must be found.
        ASSERT_EQ(ownClasses.size(), 2u);
        for (CXCursor own : ownClasses) {
            // Project declarations must not be marked as system declarations, or the checker could
            // not tell them apart from the SDK's.
            EXPECT_FALSE(clang_Location_isInSystemHeader(clang_getCursorLocation(own)));
        }
    }
}

// IBOutlet, IBOutletCollection and IBAction must expand to attributes that libclang shows as
// attribute cursors, on iOS and on macOS alike.
TEST(SDKStandInDeclarationTest, InterfaceBuilderMarkersBecomeAttributes) {
    // One declaration of each marker per platform, on a UIKit or an AppKit view controller.
    const std::vector<std::pair<ParseSettings, std::string>> cases = {
        {iOSDevice(), "#import <UIKit/UIKit.h>\n@interface C : UIViewController\n"
                      "@property (weak, nonatomic) IBOutlet UILabel *label;\n"
                      "@property (strong, nonatomic) IBOutletCollection(UIButton) NSArray *buttons;\n"
                      "- (IBAction)tap:(id)sender;\n@end\n"},
        {macOS(), "#import <Cocoa/Cocoa.h>\n@interface C : NSViewController\n"
                  "@property (weak) IBOutlet NSTextField *label;\n"
                  "@property (strong) IBOutletCollection(NSButton) NSArray *buttons;\n"
                  "- (IBAction)tap:(id)sender;\n@end\n"},
    };
    for (const auto &[settings, code] : cases) {
        // The platform string names the case in failure traces.
        SCOPED_TRACE(settings.platform);
        ParsedUnit unit(snippetPath("objective-c"), settings, &code);
        // A parse with problems stops the test before any counting.
        ASSERT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
        // Captures the unit by reference and counts the cursors of one kind across it.
        auto countOf = [&](CXCursorKind kind) {
            return unit.cursors([kind](CXCursor cursor) { return cursor.kind == kind; }).size();
        };
        // One of each marker was written, so each attribute must appear exactly once. A marker
        // that expanded to nothing would give zero.
        EXPECT_EQ(countOf(CXCursor_IBOutletAttr), 1u);
        EXPECT_EQ(countOf(CXCursor_IBOutletCollectionAttr), 1u);
        EXPECT_EQ(countOf(CXCursor_IBActionAttr), 1u);
    }
}

// A message's selector as its receiver's class declares it: "property" when a @property declares it as its getter,
// "method" when a method declaration does, "missing" when neither does.
std::string declarationKind(CXCursor message) {
    // The declaration the message resolves to. Its semantic parent is the class, category or
    // protocol that declares it.
    const CXCursor method = clang_getCursorReferenced(message);
    // The message's selector, e.g. "fileReferenceURL". A message with arguments would include
    // colons, and none is sent here.
    const std::string selector = textOf(clang_getCursorSpelling(message));
    // State for the visitor. clang_visitChildren takes a plain function pointer, so the lambda
    // cannot capture, and the state travels through the client-data pointer.
    struct Search {
        std::string selector;
        std::string kind = "missing";
    } search{selector};
    // Only the direct children of the declaring container are visited, so a property declared in a
    // superclass or another category is not seen.
    clang_visitChildren(
        clang_getCursorSemanticParent(method),
        [](CXCursor child, CXCursor, CXClientData data) {
            // Restores the typed state from the client data.
            auto *state = static_cast<Search *>(data);
            // A property whose getter name matches the selector sets "property" whether or not a
            // method was seen first. A property whose getter was renamed matches under the new
            // name.
            if (child.kind == CXCursor_ObjCPropertyDecl &&
                textOf(clang_Cursor_getObjCPropertyGetterName(child)) == state->selector) {
                state->kind = "property";
            } else if ((child.kind == CXCursor_ObjCInstanceMethodDecl || child.kind == CXCursor_ObjCClassMethodDecl) &&
                       textOf(clang_getCursorSpelling(child)) == state->selector && state->kind == "missing") {
                // A matching method counts only while nothing has matched yet, so a "property" is
                // never turned back into a "method".
                state->kind = "method";
            }
            // Continue rather than Recurse keeps the walk at the container's own members.
            return CXChildVisit_Continue;
        },
        &search);
    // One of three strings. "missing" is returned when no member of the declaring container
    // matched.
    return search.kind;
}

// What the SDK declares as a method is a method in the stand-in too (a property would have dot syntax suggested for
// its messages), and what it declares as a property stays one.
TEST(SDKStandInDeclarationTest, AccessorsAreMethodsOrPropertiesAsTheSDKDeclaresThem) {
    // Seventeen unguarded sends across URLs, a protection space, the main bundle, the menu, print
    // info and a save panel. Each selector is used once, so the kinds map gets one entry per
    // selector.
    const std::string code =
        "#import <Cocoa/Cocoa.h>\n"
        "void f(NSURL *url, NSURLProtectionSpace *space, NSPrintInfo *info, NSSavePanel *panel) {\n"
        "  (void)[url fileReferenceURL]; (void)[url filePathURL]; (void)[url absoluteString];\n"
        "  (void)[url path]; (void)[url lastPathComponent]; (void)[url isFileURL];\n"
        "  (void)[[[NSBundle mainBundle] bundleURL] standardizedURL];\n"
        "  (void)[space isProxy]; (void)[space realm];\n"
        "  (void)[NSMenu menuBarVisible]; (void)[info dictionary]; (void)[info paperSize];\n"
        "  (void)[panel filename]; (void)[panel directory]; (void)[panel URL];\n"
        "}\n";
    // The expected kind of every selector sent. The chained line contributes three entries,
    // mainBundle, bundleURL and standardizedURL, each of which must be a property.
    const std::map<std::string, std::string> expected = {
        {"fileReferenceURL", "method"},
        {"filePathURL", "property"},
        {"absoluteString", "property"},
        {"path", "property"},
        {"lastPathComponent", "property"},
        {"isFileURL", "property"},
        {"mainBundle", "property"},
        {"bundleURL", "property"},
        {"standardizedURL", "property"},
        {"isProxy", "method"},
        {"realm", "property"},
        {"menuBarVisible", "method"},
        {"dictionary", "method"},
        {"paperSize", "property"},
        {"filename", "method"},
        {"directory", "method"},
        {"URL", "property"},
    };
    // The Intel macOS 10.13 settings with ARC on, through the Cocoa umbrella.
    ParsedUnit unit(snippetPath("objective-c"), macOS(), &code);
    // Only a failed parse stops the test. Diagnostics such as deprecation warnings are not checked
    // here.
    ASSERT_NE(unit.unit(), nullptr);
    // Keyed by selector, so a selector sent twice would keep only its later kind.
    std::map<std::string, std::string> kinds;
    // Every message expression in the unit, the inner sends of the chain included.
    for (CXCursor message : unit.cursors([](CXCursor cursor) { return cursor.kind == CXCursor_ObjCMessageExpr; })) {
        kinds[textOf(clang_getCursorSpelling(message))] = declarationKind(message);
    }
    // Whole-map equality. A selector missing from either side, or with the wrong kind, fails, and
    // googletest prints both maps.
    EXPECT_EQ(kinds, expected);
}

} // namespace
