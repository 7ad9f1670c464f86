// The headers the stand-in generates from an intent definition: per intent its class, handling protocol, response codes
// and response; per custom type an INObject subclass, per enumeration an NS_ENUM, each with its resolution result. The
// handler of the fixture app, which imports the headers as Xcode's projects do, must parse with them.

#include "platform/XASDKStandInParsing.h"

#include "platform/devtools/xcodebuild/XAIntentDefinition.h"
#include "support/XATestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// Folder of the fixture app, holding both the intent definition and the handler that uses the
// generated headers.
const std::string kAppFolder = XATestFixturePath("projects/IntentsApp/IntentsApp");

// Reads the fixture's Base.lproj definition. A failed read fails the calling test through
// EXPECT_TRUE and returns an empty definition, so later size assertions fail instead of touching
// an empty optional.
XAIntentDefinition fixtureDefinition() {
    std::string error;
    const std::optional<XAIntentDefinition> definition =
        XAReadIntentDefinition(kAppFolder + "/Base.lproj/Intents.intentdefinition", &error);
    EXPECT_TRUE(definition) << error;
    return definition.value_or(XAIntentDefinition{});
}

// Finds a generated file by exact name; an unknown name gives an empty string, so every search in
// it fails and the failure prints an empty body.
std::string contentsOf(const std::vector<XAGeneratedSourceFile> &files, const std::string &name) {
    const auto file = std::find_if(files.begin(), files.end(), [&](const auto &each) { return each.name == name; });
    return file == files.end() ? std::string() : file->contents;
}

} // namespace

// Intents keep the file's order, RunScript first. Its parameters by position: 1 takes several
// values, 2 is of the custom type Script, and 3 is of the enumeration RunMode.
TEST(IntentDefinitionTest, ReadsIntentsTheirParametersResponsesTypesAndEnumerations) {
    const XAIntentDefinition definition = fixtureDefinition();
    ASSERT_EQ(definition.intents.size(), 2u);
    const XAIntent &run = definition.intents[0];
    EXPECT_EQ(run.name, "RunScript");
    ASSERT_EQ(run.parameters.size(), 4u);
    EXPECT_TRUE(run.parameters[1].multipleValues);
    EXPECT_EQ(run.parameters[2].objectType, "Script");
    EXPECT_EQ(run.parameters[3].enumType, "RunMode");
    ASSERT_EQ(run.responseCodes.size(), 4u);
    // Only response parameters are shown fields: scriptName is the intent's.
    EXPECT_EQ(run.responseCodes[0].shownFields, (std::vector<std::string>{"output", "seconds"}));
    // The third response code shows no fields at all.
    EXPECT_TRUE(run.responseCodes[2].shownFields.empty());
    EXPECT_TRUE(definition.intents[1].parameters.empty());
    ASSERT_EQ(definition.types.size(), 1u);
    ASSERT_EQ(definition.types[0].properties.size(), 2u) << "INObject's own properties are left out";
    EXPECT_EQ(definition.types[0].properties[0].name, "location");
    ASSERT_EQ(definition.enums.size(), 1u);
    // Enumeration cases carry their index; the last is 2, in line with RunMode.h, where cases
    // count up from RunModeUnknown = 0.
    EXPECT_EQ(definition.enums[0].cases.back().index, 2);
}

// Each expectation is a fragment that must appear in one generated file, so several fragments
// check one header piece by piece; a file that was not generated fails every fragment meant for
// it.
TEST(IntentDefinitionTest, HeadersDeclareWhatTheDefinitionDescribes) {
    const std::vector<XAGeneratedSourceFile> files = XAIntentDefinitionGeneratedHeaders(fixtureDefinition());
    struct Expectation {
        std::string file;
        std::string text;
    };
    // Property attributes follow the kind of value. Strings and arrays are copy and nullable, the
    // custom type is strong and nullable, and the enumeration is assign with no nullability. A
    // parameter of several values resolves with an array of results. The success constructor takes
    // output and seconds, the shown fields of the first response code. Custom codes start at 100,
    // after the standard ones that end with FailureRequiringAppLaunch = 6. StopScriptsIntent has
    // no parameters, so only blank lines stand between its @interface and @end.
    const std::vector<Expectation> expectations = {
        {"RunScriptIntent.h", "#import \"RunMode.h\"\n#import \"Script.h\"\n"},
        {"RunScriptIntent.h", "@interface RunScriptIntent : INIntent\n"},
        {"RunScriptIntent.h", "@property (readwrite, copy, nullable, nonatomic) NSString *scriptName;\n"},
        {"RunScriptIntent.h", "@property (readwrite, copy, nullable, nonatomic) NSArray<NSString *> *arguments;\n"},
        {"RunScriptIntent.h", "@property (readwrite, strong, nullable, nonatomic) Script *script;\n"},
        {"RunScriptIntent.h", "@property (readwrite, assign, nonatomic) RunMode mode;\n"},
        {"RunScriptIntent.h", "@protocol RunScriptIntentHandling <NSObject>\n"},
        {"RunScriptIntent.h", "- (void)handleRunScript:(RunScriptIntent *)intent completion:(void (^)("
                              "RunScriptIntentResponse *response))completion"},
        {"RunScriptIntent.h", "- (void)resolveArgumentsForRunScript:(RunScriptIntent *)intent withCompletion:(void "
                              "(^)(NSArray<INStringResolutionResult *> *resolutionResults))completion"},
        {"RunScriptIntent.h", "- (void)resolveScriptForRunScript:(RunScriptIntent *)intent withCompletion:(void "
                              "(^)(ScriptResolutionResult *resolutionResult))completion"},
        {"RunScriptIntent.h", "    RunScriptIntentResponseCodeFailureRequiringAppLaunch = 6,\n"
                              "    RunScriptIntentResponseCodeScriptMissing = 100,\n"
                              "    RunScriptIntentResponseCodeTimedOut = 101,\n};\n"},
        {"RunScriptIntent.h", "@interface RunScriptIntentResponse : INIntentResponse\n"},
        {"RunScriptIntent.h", "+ (instancetype)successIntentResponseWithOutput:(NSString *)output seconds:(NSNumber "
                              "*)seconds NS_SWIFT_NAME(success(output:seconds:));\n"},
        {"RunScriptIntent.h", "@property (readonly, NS_NONATOMIC_IOSONLY) RunScriptIntentResponseCode code;\n"},
        {"StopScriptsIntent.h", "@interface StopScriptsIntent : INIntent\n\n\n@end\n"},
        {"Script.h", "#import \"RunMode.h\"\n"},
        {"Script.h", "@interface Script : INObject\n\n@property (readwrite, copy, nullable, nonatomic) NSURL "
                     "*location;\n@property (readwrite, assign, nonatomic) RunMode preferredMode;\n"},
        {"Script.h", "@interface ScriptResolutionResult : INObjectResolutionResult\n"},
        {"RunMode.h", "typedef NS_ENUM(NSInteger, RunMode) {\n    RunModeUnknown = 0,\n    RunModeBackground = 1,\n"},
        {"RunMode.h", "@interface RunModeResolutionResult : INEnumResolutionResult\n"},
    };
    // On failure the fragment, the file name and the whole file are printed.
    for (const Expectation &expectation : expectations) {
        const std::string contents = contentsOf(files, expectation.file);
        EXPECT_NE(contents.find(expectation.text), std::string::npos)
            << expectation.text << "\n--- in " << expectation.file << " ---\n"
            << contents;
    }
    // displayString, one of INObject's own properties, is not redeclared by the subclass, just as
    // the reader leaves it out of the type's properties.
    EXPECT_EQ(contentsOf(files, "Script.h").find("displayString;"), std::string::npos);
}

// The fixture app's handler implements both handling protocols with the generated classes, codes and constructors.
TEST(IntentDefinitionTest, TheHandlerOfTheGeneratedClassesParses) {
    // All headers go into one folder passed with -iquote, so the handler's quoted imports find
    // them.
    TemporaryFolder folder;
    for (const XAGeneratedSourceFile &file : XAIntentDefinitionGeneratedHeaders(fixtureDefinition())) {
        std::ofstream(folder.path() + "/" + file.name) << file.contents;
    }
    // The handler must parse for both macOS and iOS; the SDK name is chosen from the triple.
    for (const char *triple : {"x86_64-apple-macos11.0", "arm64-apple-ios14.0"}) {
        SCOPED_TRACE(triple);
        const bool mac = std::string(triple).find("macos") != std::string::npos;
        ParseSettings settings{mac ? "MacOSX" : "iPhoneOS", triple, "objective-c", true, false,
                               {"-iquote", folder.path()}};
        ParsedUnit unit(kAppFolder + "/ScriptHandler.m", settings);
        EXPECT_EQ(unit.problems(folder.path()), std::vector<std::string>());
    }
}

// A definition that cannot be read says why, and an intent without a usable name is no definition.
TEST(IntentDefinitionTest, ADefinitionThatCannotBeReadSaysWhy) {
    // Every case overwrites the same file with its own contents.
    TemporaryFolder folder;
    struct Case {
        std::string contents;
        std::string reason;
    };
    // An unfinished plist may fail with any non-empty message. The other two must give exactly
    // their reason: a plist without INIntents, and an intent whose name holds a space and so
    // cannot name a class. Reasons count intents from 1.
    const std::vector<Case> cases = {
        {"<plist><dict><key>INIntents</key>", ""},
        {"<plist version=\"1.0\"><dict><key>INTypes</key><array/></dict></plist>",
         "it holds no list of intents (INIntents)"},
        {"<plist version=\"1.0\"><dict><key>INIntents</key><array><dict><key>INIntentName</key><string>Run "
         "Script</string></dict></array></dict></plist>",
         "intent 1 has no name that can name a class"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.contents);
        const std::string path = folder.path() + "/Intents.intentdefinition";
        std::ofstream(path, std::ios::trunc) << testCase.contents;
        std::string error;
        EXPECT_FALSE(XAReadIntentDefinition(path, &error));
        if (testCase.reason.empty()) {
            EXPECT_FALSE(error.empty());
        } else {
            EXPECT_EQ(error, testCase.reason);
        }
    }
    std::string error;
    // A file that does not exist is refused too, with a reason naming the file.
    EXPECT_FALSE(XAReadIntentDefinition(folder.path() + "/Missing.intentdefinition", &error));
    EXPECT_NE(error.find("Missing.intentdefinition"), std::string::npos) << error;
}
