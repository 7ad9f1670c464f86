/*
 * Checks the build-settings resolver in two ways. It checks it directly, by pushing assignments
 * into an XABuildSettingsResolver and reading back expand, valueForKey and resolvedSettings, and
 * end to end, by running the staged xcodebuild tool on fixture projects and parsing its
 * -showBuildSettings text. In the direct tests, assignments are pushed in rising precedence, so
 * the last push of a key is the top level, and a condition context chosen afterwards decides which
 * bracketed keys apply. The end-to-end helpers turn the tool's output into per-target maps,
 * checking its layout as they read it, and expectSettings then compares only the keys each test
 * names. One death test resolves a value in a child process whose address space is capped.
 */
#include "platform/XAStagedProgramSupport.h"

#include "platform/devtools/buildsettings/XABuildSettingConditions.h"
#include "platform/devtools/buildsettings/XABuildSettingOperators.h"
#include "platform/devtools/buildsettings/XABuildSettingsResolver.h"
#include "platform/devtools/xcodebuild/XAXcodebuildArguments.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildCompiler.h"
#include "support/XATestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace XAStagedPrograms;

namespace {

using Settings = std::map<std::string, std::string>;

// Pushes the pairs in vector order, so a later pair for the same key sits above an earlier one.
// The context is set only after every push and is moved in. The default empty context has no SDK,
// architecture or configuration, so no bracketed condition can hold under it.
XABuildSettingsResolver resolverWith(const std::vector<std::pair<std::string, std::string>> &assignments,
                                     XABuildSettingConditionContext context = {}) {
    XABuildSettingsResolver resolver;
    for (const auto &[key, value] : assignments) {
        resolver.push(key, value);
    }
    resolver.setConditionContext(std::move(context));
    return resolver;
}

// Lists both the bare SDK name and the versioned one, so a pattern such as iphoneos* can match,
// and arm64 lets [arch=arm64] keys hold. Callers vary only the configuration, which is Debug
// unless they say otherwise.
XABuildSettingConditionContext deviceContext(const std::string &configuration = "Debug") {
    XABuildSettingConditionContext context;
    context.sdkNames = {"iphoneos", "iphoneos17.0"};
    context.arch = "arm64";
    context.configuration = configuration;
    return context;
}

} // namespace

// ---- References and operators ----

TEST(BuildSettingsResolverTest, ExpandsTheThreeReferenceFormsAndLeavesOtherDollarsAlone) {
    // PATHS holds all three reference forms, so expanding $(PATHS) also checks that references
    // found inside a referenced value are expanded in turn: "$(A)/x ${A}/y $A/z" becomes "a/x a/y
    // a/z".
    XABuildSettingsResolver resolver = resolverWith({{"A", "a"},
                                                     {"A_B", "ab"},
                                                     {"CONFIG", "Debug"},
                                                     {"FLAGS_Debug", "-O0"},
                                                     {"EMPTY", ""},
                                                     {"PATHS", "$(A)/x ${A}/y $A/z"}});
    struct Case {
        std::string text;
        std::string expected;
    };
    // The inner reference of "$(FLAGS_$(CONFIG))" is expanded first: CONFIG gives Debug, which
    // names FLAGS_Debug and yields -O0. A doubled dollar yields one literal dollar, so "$$(A)"
    // stays "$(A)". A dollar followed by a digit, a sign or nothing, or by an unclosed or
    // mismatched bracket, is copied as written.
    const std::vector<Case> cases = {
        {"$(A)/x", "a/x"},
        {"${A}/x", "a/x"},
        {"$A/x", "a/x"},
        {"$A_B/x", "ab/x"}, // a bare name runs over letters, digits and "_"
        {"$(FLAGS_$(CONFIG))", "-O0"},
        {"$(MISSING)/$(A)", "/a"}, // an undefined setting is empty and does not stop later references
        {"$(EMPTY)x", "x"},
        {"$$(A)", "$(A)"},
        {"cost: 5$", "cost: 5$"},
        {"$1 and $-", "$1 and $-"},
        {"$(A", "$(A"}, // unterminated
        {"${A)", "${A)"},
        {"$(PATHS)", "a/x a/y a/z"},
    };
    for (const Case &testCase : cases) {
        // Streaming the input text after the check names the failing case in the test output.
        EXPECT_EQ(resolver.expand(testCase.text), testCase.expected) << testCase.text;
    }
}

TEST(BuildSettingsResolverTest, AppliesOperatorsFromLeftToRight) {
    struct Case {
        std::string value;
        std::string operators;
        std::string expected;
    };
    // Operators run left to right, each on the previous result. For "/x/My App.app" with
    // file:base:rfc1034identifier:lower, file gives "My App.app", base drops the suffix to give
    // "My App", rfc1034identifier turns the blank into "-", and lower gives "my-app". An operator
    // the resolver does not know leaves the value as it was.
    const std::vector<Case> cases = {
        {"My App_1.x", "rfc1034identifier", "My-App-1.x"},
        {"3D Touch-Kit", "c99extidentifier", "_3D_Touch_Kit"},
        {"Grüße", "c99extidentifier", "Grüße"},
        {"Grüße", "identifier", "Gr__e"},
        {"ÄrgerNis", "lower", "ärgernis"},
        {"straße", "upper", "STRASSE"},
        {"/tmp/test.txt", "base", "test"},
        {"/tmp/test.txt", "dir", "/tmp/"},
        {"test.txt", "dir", "./"},
        {"/tmp/test.txt", "file", "test.txt"},
        {"/tmp/test.txt", "suffix", ".txt"},
        {"/tmp/Makefile", "suffix", ""},
        {"/a/./b/../c//d", "standardizepath", "/a/c/d"},
        {"a b\"c", "quote", "a\\ b\\\"c"},
        {"", "default=fallback", "fallback"},
        {"set", "default=fallback", "set"},
        {"/x/My App.app", "file:base:rfc1034identifier:lower", "my-app"},
        {"Value", "nosuchoperator", "Value"},
    };
    for (const Case &testCase : cases) {
        // Each case gets its own resolver holding only V, and the operator chain is appended after
        // a colon inside $(V:...).
        XABuildSettingsResolver resolver = resolverWith({{"V", testCase.value}});
        EXPECT_EQ(resolver.expand("$(V:" + testCase.operators + ")"), testCase.expected)
            << testCase.value << " :" << testCase.operators;
    }
    // Operator names and default values may themselves hold references. In ${NAME:$(OP)}, OP
    // expands to upper before it is applied. In $(MISSING:default=$(NAME)), the default is used
    // because MISSING has no assignment.
    XABuildSettingsResolver resolver = resolverWith({{"NAME", "My App"}, {"OP", "upper"}});
    EXPECT_EQ(resolver.expand("${NAME:$(OP)}"), "MY APP");
    EXPECT_EQ(resolver.expand("$(MISSING:default=$(NAME))"), "My App");
}

// ---- Conditions ----

TEST(BuildSettingConditionsTest, WildcardsMatchAnyRunOfCharacters) {
    struct Case {
        std::string pattern;
        std::string text;
        bool matches;
    };
    // A "*" matches any run of characters, including none, so "a*b" matches "ab" and "abXb" but
    // not "abX", whose text must still end in b. Without a "*", the whole text must equal the
    // pattern, so arm64 does not match arm64e.
    const std::vector<Case> cases = {
        {"iphoneos*", "iphoneos17.0", true},
        {"iphoneos*", "iphoneos", true},
        {"iphoneos*", "iphonesimulator17.0", false},
        {"*simulator*", "iphonesimulator17.0", true},
        {"a*b*c", "aXXbYc", true},
        {"a*b", "ab", true},
        {"a*b", "abXb", true},
        {"a*b", "abX", false},
        {"arm64", "arm64e", false},
        {"*", "", true},
        {"", "", true},
        {"", "x", false},
    };
    for (const Case &testCase : cases) {
        // The pattern is the first argument and the text the second.
        EXPECT_EQ(XAWildcardMatches(testCase.pattern, testCase.text), testCase.matches)
            << testCase.pattern << " ~ " << testCase.text;
    }
}

TEST(BuildSettingConditionsTest, ParsesConditionsInSeparateOrSharedBrackets) {
    // The conditions are kept as name and value pairs in the order they are written. The test
    // below shows that a single bracket with comma-separated conditions parses to the same vector
    // as separate brackets.
    XABuildSettingKey separate = XAParseBuildSettingKey("OTHER_CFLAGS[sdk=iphoneos*][arch=arm64]");
    EXPECT_TRUE(separate.wellFormed);
    EXPECT_EQ(separate.name, "OTHER_CFLAGS");
    EXPECT_EQ(separate.conditions, (std::vector<XABuildSettingCondition>{{"sdk", "iphoneos*"}, {"arch", "arm64"}}));
    XABuildSettingKey shared = XAParseBuildSettingKey("OTHER_CFLAGS[sdk=iphoneos*,arch=arm64]");
    EXPECT_EQ(shared.conditions, separate.conditions);
    EXPECT_TRUE(XAParseBuildSettingKey("PLAIN").conditions.empty());
    // The five keys fail in these ways: an unclosed bracket, a condition without "=", text after
    // the last bracket, no setting name before the bracket, and an empty parameter name. Each must
    // be reported through wellFormed rather than by a throw.
    for (const char *malformed : {"KEY[sdk=iphoneos*", "KEY[sdk]", "KEY[sdk=a]junk", "[sdk=a]", "KEY[=a]"}) {
        EXPECT_FALSE(XAParseBuildSettingKey(malformed).wellFormed) << malformed;
    }
}

TEST(BuildSettingsResolverTest, ConditionalAssignmentsApplyOnlyWhereAllConditionsHold) {
    // The seven keys are pushed in this order, so the Release assignment sits above the device
    // one, and the device one above the simulator one.
    const std::vector<std::pair<std::string, std::string>> assignments = {
        {"FLAGS", "plain"},
        {"FLAGS[sdk=iphonesimulator*]", "simulator"},
        {"FLAGS[sdk=iphoneos*][arch=arm64]", "device-arm64"},
        {"FLAGS[config=Rel*]", "$(inherited) release"},
        {"ONLY_IF[arch=x86_64]", "yes"},
        {"ODD[platform=iphoneos]", "never"},
        {"BROKEN[sdk=iphoneos*", "never"},
    };
    // In the Debug device context, FLAGS takes "device-arm64": that assignment's sdk and arch
    // conditions both hold, the simulator one fails on sdk, and config=Rel* fails on Debug.
    // ONLY_IF needs x86_64, so the setting is absent from the map rather than present with an
    // empty value.
    Settings device = resolverWith(assignments, deviceContext()).resolvedSettings();
    EXPECT_EQ(device["FLAGS"], "device-arm64");
    EXPECT_EQ(device.count("ONLY_IF"), 0u);
    EXPECT_EQ(device.count("ODD"), 0u); // a condition on an unknown parameter never holds
    EXPECT_EQ(device.count("BROKEN"), 0u);

    // In Release, the config=Rel* assignment applies as well, and its $(inherited) takes the
    // device assignment directly below it, giving "device-arm64 release".
    EXPECT_EQ(resolverWith(assignments, deviceContext("Release")).valueForKey("FLAGS"), "device-arm64 release");

    // Here the sdk=iphonesimulator* assignment holds and the device one fails on both conditions.
    // The x86_64 architecture also makes ONLY_IF apply.
    XABuildSettingConditionContext simulator;
    simulator.sdkNames = {"iphonesimulator", "iphonesimulator17.0"};
    simulator.arch = "x86_64";
    simulator.configuration = "Debug";
    Settings onSimulator = resolverWith(assignments, simulator).resolvedSettings();
    EXPECT_EQ(onSimulator["FLAGS"], "simulator");
    EXPECT_EQ(onSimulator["ONLY_IF"], "yes");

    XABuildSettingConditionContext unknown; // no SDK, no architecture: only unconditional assignments apply
    EXPECT_EQ(resolverWith(assignments, unknown).valueForKey("FLAGS"), "plain");
}

TEST(BuildSettingsResolverTest, ConditionalKeysOfAProjectLevelOverrideItsPlainKeyWhateverTheirOrder) {
    // The conditional key is set in the dictionary before the plain one, so this checks that the
    // ordering of keys inside one level does not decide which of them wins.
    XADictionary settings;
    settings.set("ARCHS[sdk=iphoneos*]", XAValue("arm64"));
    settings.set("ARCHS", XAValue("armv7 arm64"));
    XABuildSettingsResolver resolver;
    resolver.pushBuildSettingsDictionary(settings);
    resolver.setConditionContext(deviceContext());
    // Under the device context, the sdk=iphoneos* value replaces the plain one.
    EXPECT_EQ(resolver.valueForKey("ARCHS"), "arm64");
    // The context can be changed on an existing resolver, and later lookups follow the new one.
    // Under the empty context, only the plain ARCHS applies.
    resolver.setConditionContext({});
    EXPECT_EQ(resolver.valueForKey("ARCHS"), "armv7 arm64");
}

// ---- Levels, inheritance, overrides ----

TEST(BuildSettingsResolverTest, InheritsThroughEveryLevelInOrder) {
    // Defaults, project .xcconfig, project, target .xcconfig, target, command line.
    XABuildSettingsResolver resolver = resolverWith({
        {"DEFS", "DEFAULT=1"},
        {"DEFS", "$(inherited) PROJECT_XCCONFIG=1"},
        {"DEFS", "PROJECT=1 $(inherited)"},
        {"OTHER", "o"}, // another setting between the levels does not interrupt the chain
        {"DEFS", "$(inherited) TARGET_XCCONFIG=1"},
        {"DEFS[config=Release]", "$(inherited) NOT_USED=1"},
        {"DEFS", "$(inherited) TARGET=1"},
        {"DEFS", "$(inherited) COMMAND_LINE=1"},
    });
    // The context is Debug, so the DEFS[config=Release] level is passed over and the chain
    // continues through it to the level below.
    resolver.setConditionContext(deviceContext());
    // The chain builds up level by level: DEFAULT=1, then "DEFAULT=1 PROJECT_XCCONFIG=1", then the
    // project level puts its own word first, giving "PROJECT=1 DEFAULT=1 PROJECT_XCCONFIG=1". The
    // remaining levels each append after $(inherited).
    EXPECT_EQ(resolver.valueForKey("DEFS"),
              "PROJECT=1 DEFAULT=1 PROJECT_XCCONFIG=1 TARGET_XCCONFIG=1 TARGET=1 COMMAND_LINE=1");
    EXPECT_EQ(resolver.expand("$(inherited)"), ""); // outside any setting there is nothing to inherit
}

TEST(BuildSettingsResolverTest, ASettingNamingItselfTakesTheValueBelowAsInheritedDoes) {
    struct Case {
        std::string label;
        std::vector<std::pair<std::string, std::string>> assignments; // rising precedence
        std::string expected;
    };
    // A self-reference takes only the value of the level directly below the one being read. In the
    // second case, the target .xcconfig therefore sees "PROJECT=1", and DEFAULT=1 is lost. In the
    // last case nothing lies below, so the reference adds nothing and no leading blank remains.
    const std::vector<Case> cases = {
        {"an .xcconfig above the defaults",
         {{"DEFS", "DEFAULT=1"}, {"DEFS", "$(DEFS) XCCONFIG=1"}},
         "DEFAULT=1 XCCONFIG=1"},
        {"a target's .xcconfig above the project level",
         {{"DEFS", "DEFAULT=1"}, {"DEFS", "PROJECT=1"}, {"DEFS", "${DEFS} TARGET_XCCONFIG=1"}},
         "PROJECT=1 TARGET_XCCONFIG=1"},
        {"the project and target levels, each naming itself",
         {{"DEFS", "DEFAULT=1"}, {"DEFS", "$(DEFS) PROJECT=1"}, {"DEFS", "$DEFS TARGET=1"}},
         "DEFAULT=1 PROJECT=1 TARGET=1"},
        {"mixed with $(inherited)",
         {{"DEFS", "DEFAULT=1"}, {"DEFS", "$(inherited) PROJECT=1"}, {"DEFS", "$(DEFS) TARGET=1"}},
         "DEFAULT=1 PROJECT=1 TARGET=1"},
        {"a conditional assignment",
         {{"DEFS", "DEFAULT=1"}, {"DEFS[config=Debug]", "$(DEFS) DEBUG=1"}, {"DEFS[config=Release]", "$(DEFS) NO=1"}},
         "DEFAULT=1 DEBUG=1"},
        {"through an operator", {{"NAME", "app"}, {"NAME", "$(NAME:upper)-x"}}, "APP-x"},
        {"a scalar setting", {{"PREFIX", "ab"}, {"PREFIX", "$(PREFIX)cd"}}, "abcd"},
        {"nothing below", {{"DEFS", "$(DEFS) ONLY=1"}}, "ONLY=1"},
    };
    for (const Case &testCase : cases) {
        XABuildSettingsResolver resolver = resolverWith(testCase.assignments, deviceContext());
        // The setting name is the last key cut at its first "[". "DEFS[config=Release]" gives
        // "DEFS", and for a key without brackets find returns npos and substr keeps the whole key.
        const std::string key =
            testCase.assignments.back().first.substr(0, testCase.assignments.back().first.find('['));
        EXPECT_EQ(resolver.valueForKey(key), testCase.expected) << testCase.label;
    }
}

TEST(BuildSettingsResolverTest, ListWordsKeepBlanksThatReferencesBringIn) {
    XABuildSettingsResolver resolver = resolverWith({
        {"SRCROOT", "/tmp/My Project"},
        {"SEARCH", "/usr/include"},
        {"HEADER_SEARCH_PATHS", "$(inherited) $(SRCROOT)/include \"$(SRCROOT)/quoted\" $(SEARCH)"},
        {"EXTRA", "$(SRCROOT)"},
        {"OTHER_CFLAGS", "$(EXTRA) -DX=1"},
    });
    // The context decides no value here. It is set so that resolution runs as it would for a
    // device build.
    resolver.setConditionContext(deviceContext());
    // A word with a reference inside stays one word; a whole reference brings its own words.
    EXPECT_EQ(resolver.valueForKey("HEADER_SEARCH_PATHS"),
              "\"/tmp/My Project/include\" \"/tmp/My Project/quoted\" /usr/include");
    // $(EXTRA) is a whole word, so it brings its value in as its own words, without the quotes
    // that the $(SRCROOT)/include word of HEADER_SEARCH_PATHS receives. The leading $(inherited)
    // of that setting has no level below it and leaves no leading blank.
    EXPECT_EQ(resolver.valueForKey("OTHER_CFLAGS"), "/tmp/My Project -DX=1");
    // A folder name with an apostrophe as well as a blank stays one word.
    XABuildSettingsResolver apostrophe = resolverWith({
        {"SRCROOT", "/tmp/Jo's Project"},
        {"HEADER_SEARCH_PATHS", "$(SRCROOT)/include"},
    });
    apostrophe.setConditionContext(deviceContext());
    // The expanded word holds both a blank and an apostrophe, and the result wraps it in double
    // quotes, keeping the apostrophe literal inside them.
    EXPECT_EQ(apostrophe.valueForKey("HEADER_SEARCH_PATHS"), "\"/tmp/Jo's Project/include\"");
}

// Hammerspoon's target .xcconfig makes every search path it inherits (the project's and CocoaPods') recursive with
// `$(inherited)/**`: the inherited words stay words, the text after the reference joins the last of them.
TEST(BuildSettingsResolverTest, ListsReferencedInsideAWordKeepTheirWords) {
    XABuildSettingsResolver resolver = resolverWith({
        {"SRCROOT", "/tmp/My Project"},
        {"HEADER_SEARCH_PATHS", "$(SRCROOT)/Pods/** /opt/include"},
        {"HEADER_SEARCH_PATHS", "$(inherited) \"$(SRCROOT)/Headers/Public\""},
        {"HEADER_SEARCH_PATHS", "$(inherited)/** /usr/include/libxml2"},
        {"USER_HEADER_SEARCH_PATHS", "$(HEADER_SEARCH_PATHS)"},
        {"USER_HEADER_SEARCH_PATHS", "$(inherited)/**"},
        {"FRAMEWORK_SEARCH_PATHS", "/a /b"},
        {"LIBRARY_SEARCH_PATHS", "x$(FRAMEWORK_SEARCH_PATHS)/lib $(SRCROOT)/lib"},
    });
    resolver.setConditionContext(deviceContext());
    const std::string headerPaths =
        "\"/tmp/My Project/Pods/**\" /opt/include \"/tmp/My Project/Headers/Public\"/** /usr/include/libxml2";
    EXPECT_EQ(resolver.valueForKey("HEADER_SEARCH_PATHS"), headerPaths);
    EXPECT_EQ(resolver.valueForKey("USER_HEADER_SEARCH_PATHS"), headerPaths + "/**");
    // In "x$(FRAMEWORK_SEARCH_PATHS)/lib", the leading "x" joins the first referenced word, /a,
    // and the trailing "/lib" joins the last one, /b. The separate $(SRCROOT)/lib word is quoted
    // for its blank.
    EXPECT_EQ(resolver.valueForKey("LIBRARY_SEARCH_PATHS"), "x/a /b/lib \"/tmp/My Project/lib\"");
}

TEST(BuildSettingsResolverTest, LaterLevelsOverrideAndReferencesSeeTheFinalValue) {
    // PRODUCT_NAME is pushed twice, once on each side of WRAPPER_NAME. References are resolved
    // against the final value of each setting, not against the value it had when the referring
    // assignment was pushed.
    XABuildSettingsResolver resolver = resolverWith({
        {"PRODUCT_NAME", "$(TARGET_NAME)"},
        {"TARGET_NAME", "App"},
        {"WRAPPER_NAME", "$(PRODUCT_NAME).app"},
        {"PRODUCT_NAME", "Shipped App"},      // target level
        {"CODE_SIGNING_ALLOWED", "YES"},      // default
        {"CODE_SIGNING_ALLOWED", "NO"},       // command line
        {"INHERITS_NOTHING", "$(inherited)"}, // the only assignment of its setting
    });
    // resolvedSettings yields every setting at once, keyed by name, in a std::map.
    Settings settings = resolver.resolvedSettings();
    EXPECT_EQ(settings["WRAPPER_NAME"], "Shipped App.app");
    // The later push wins outright, because the NO assignment does not mention $(inherited).
    EXPECT_EQ(settings["CODE_SIGNING_ALLOWED"], "NO");
    // An $(inherited) with nothing below expands to nothing, yet the setting still appears in the
    // map.
    EXPECT_EQ(settings["INHERITS_NOTHING"], "");
}

TEST(BuildSettingsResolverTest, FixedValuesStandAboveEveryAssignment) {
    XABuildSettingsResolver resolver = resolverWith({{"SDKROOT", "iphoneos"}, {"SDK_DIR", "$(SDKROOT)"}});
    // The fixed value outranks the pushed SDKROOT, even though it is set after the pushes. Any
    // reference to SDKROOT then sees the fixed value.
    resolver.setFixedValue("SDKROOT", "/Developer/SDKs/iPhoneOS.sdk");
    EXPECT_EQ(resolver.valueForKey("SDK_DIR"), "/Developer/SDKs/iPhoneOS.sdk");
}

// ---- Arrays and lists ----

TEST(BuildSettingsResolverTest, ArrayValuesAreJoinedWithBlanksQuotingElementsWithBlanks) {
    XADictionary projectLevel;
    // The $(inherited) element pulls in the .xcconfig level pushed before this dictionary, giving
    // "DEBUG=1 SHARED=1". That level's own $(inherited) finds nothing below it.
    projectLevel.set("GCC_PREPROCESSOR_DEFINITIONS", XAValue(XAValue::Array{"DEBUG=1", "$(inherited)"}));
    // The first element gets a blank from SRCROOT's "/p" plus " Headers" and is therefore quoted.
    // The empty element produces no word at all.
    projectLevel.set("HEADER_SEARCH_PATHS", XAValue(XAValue::Array{"$(SRCROOT)/My Headers", "", "/usr/include"}));
    // A literal element with an inner double blank is kept whole inside quotes, with both blanks.
    projectLevel.set("CUSTOM_LIST", XAValue(XAValue::Array{"one", "two  words"}));
    // Elements that quote or escape are shell words already, as Xcode's editor writes them.
    projectLevel.set("OTHER_CFLAGS", XAValue(XAValue::Array{"\"-Dnil=((id\\ _Nullable)__DARWIN_NULL)\"",
                                                            "-DNAME=\\\"a\\\"", "'-DTITLE=My App'", "-Wall"}));
    // A boolean becomes YES, and a 64-bit integer its decimal text.
    projectLevel.set("FLAG", XAValue(true));
    projectLevel.set("NUMBER", XAValue(std::int64_t(2)));
    XABuildSettingsResolver resolver;
    // SRCROOT is pushed first, at the lowest level, and is visible to the dictionary's $(SRCROOT)
    // reference.
    resolver.push("SRCROOT", "/p");
    resolver.push("GCC_PREPROCESSOR_DEFINITIONS", "$(inherited) SHARED=1"); // an .xcconfig with nothing below
    resolver.pushBuildSettingsDictionary(projectLevel);
    Settings settings = resolver.resolvedSettings();
    EXPECT_EQ(settings["GCC_PREPROCESSOR_DEFINITIONS"], "DEBUG=1 SHARED=1");
    EXPECT_EQ(settings["HEADER_SEARCH_PATHS"], "\"/p/My Headers\" /usr/include");
    EXPECT_EQ(settings["CUSTOM_LIST"], "one \"two  words\"");
    // XABuildSettingWords splits the joined value back into words, removing the quotes and
    // backslash escapes the elements already carried. This checks that each element comes back as
    // a shell would read it and is not quoted a second time.
    EXPECT_EQ(
        XABuildSettingWords(settings["OTHER_CFLAGS"]),
        (std::vector<std::string>{"-Dnil=((id _Nullable)__DARWIN_NULL)", "-DNAME=\"a\"", "-DTITLE=My App", "-Wall"}));
    EXPECT_EQ(settings["FLAG"], "YES");
    EXPECT_EQ(settings["NUMBER"], "2");
}

TEST(BuildSettingsResolverTest, ListValuesKeepTheirWordsAsWritten) {
    struct Case {
        std::string value;
        std::string expected;
    };
    // XANormalizedListValue trims blanks and tabs at both ends and reduces each run between words
    // to one blank. Quoted runs and backslash escapes are copied as written, blanks included. A
    // value with an unclosed quote is returned unchanged.
    const std::vector<Case> cases = {
        {"  -a   -b\t-c  ", "-a -b -c"},
        {"\"My Path\"   x", "\"My Path\" x"},
        {"NAME=\\\"quoted value\\\"  Y=1", "NAME=\\\"quoted value\\\" Y=1"}, // escapes are kept, not consumed
        {"NAME=\\\"v\\\"", "NAME=\\\"v\\\""},
        {"'single  quoted'  z", "'single  quoted' z"},
        {"\"unterminated  ", "\"unterminated  "},
        {"", ""},
    };
    for (const Case &testCase : cases) {
        // The raw value is streamed after the check to name the failing case.
        EXPECT_EQ(XANormalizedListValue(testCase.value), testCase.expected) << testCase.value;
    }
}

// ---- Cycles and hostile values ----

TEST(BuildSettingsResolverTest, CyclesAreBrokenWithoutHanging) {
    XABuildSettingsResolver resolver = resolverWith({
        {"A", "a$(B)"},
        {"B", "b$(A)"},
        {"SELF", "x$(SELF)y"},
        {"UPPER", "$(UPPER:upper)"},
        {"LIST", "$(inherited) $(LIST)"},
    });
    // All five settings form cycles. The resolution must finish, and each cycle yields a value
    // with the looping reference cut out.
    Settings settings = resolver.resolvedSettings();
    EXPECT_EQ(settings["A"], "ab"); // the reference back to A, met while A is evaluated, is empty
    EXPECT_EQ(settings["B"], "b");  // B was met (and kept) while A was evaluated
    // SELF names itself, takes the level below, which does not exist, and so leaves only "x" and
    // "y".
    EXPECT_EQ(settings["SELF"], "xy");
    // The self-reference under upper finds nothing below, so upper is applied to nothing.
    EXPECT_EQ(settings["UPPER"], "");
    // Neither $(inherited) nor the self-reference finds a level below, and no leading blank
    // survives.
    EXPECT_EQ(settings["LIST"], "");
}

TEST(BuildSettingsResolverTest, DeepChainsAndExplodingValuesStayBounded) {
    XABuildSettingsResolver resolver;
    // Each CHAIN_n refers to CHAIN_n+1, so CHAIN_0 reaches "end" only through 5000 nested
    // references.
    const int chainLength = 5000;
    for (int index = 0; index < chainLength; ++index) {
        resolver.push("CHAIN_" + std::to_string(index), "$(CHAIN_" + std::to_string(index + 1) + ")");
    }
    resolver.push("CHAIN_" + std::to_string(chainLength), "end");
    for (int index = 0; index < 64; ++index) {
        // Each DOUBLE_n names DOUBLE_n+1 twice, so a full expansion of DOUBLE_0 would double 64
        // times from "xx", to 2^65 characters.
        resolver.push("DOUBLE_" + std::to_string(index),
                      "$(DOUBLE_" + std::to_string(index + 1) + ")$(DOUBLE_" + std::to_string(index + 1) + ")");
    }
    resolver.push("DOUBLE_64", "xx");
    const auto start = std::chrono::steady_clock::now();
    // CHAIN_4990 lies ten links from the end.
    EXPECT_EQ(resolver.valueForKey("CHAIN_4990"), "end"); // short enough to finish
    // For the 5000-link chain, the test asserts only that some value comes back, not which one.
    std::optional<std::string> chainStart = resolver.valueForKey("CHAIN_0");
    ASSERT_TRUE(chainStart.has_value());
    std::optional<std::string> doubled = resolver.valueForKey("DOUBLE_0");
    ASSERT_TRUE(doubled.has_value());
    // The doubled value must stay at or below 1 << 20 bytes, which is 1,048,576.
    EXPECT_LE(doubled->size(), std::size_t(1) << 20);
    // The clock started before the first lookup, so all three lookups together must finish within
    // 20 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang reports sanitizers through __has_feature. The check is nested because an #if using an
// undefined function-like macro is an error on compilers without it.
#define XA_TESTS_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC defines these macros instead. Either route sets the same flag, and defining it twice with
// the same value is allowed.
#define XA_TESTS_UNDER_SANITIZER 1
#endif

// Resolves a list setting whose one word holds many references to a long value, with an address space of 512 MiB
// more than the process uses; ends the process with status 0 when the value comes out at the bound.
[[noreturn]] void resolveManyReferencesInOneWordWithinALimit() {
    // The 2048 references are joined with no blank between them, so they form one word. At 524,288
    // bytes each, unbounded, that word would reach 1 GiB (1,073,741,824 bytes), twice the 512 MiB
    // of headroom granted below.
    std::string word;
    for (int reference = 0; reference < 2048; ++reference) {
        word += "$(HALF)";
    }
    XABuildSettingsResolver resolver = resolverWith({{"HALF", std::string(512 * 1024, 'x')}, {"OTHER_CFLAGS", word}});
    // The first field of /proc/self/statm is the process's total size in pages. That makes this
    // measurement Linux-only.
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    // The limit is the current size (pages times page size) plus 512 << 20 (536,870,912) bytes. It
    // is taken after the resolver and its 512 KiB value already exist.
    const rlim_t limit =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t(512) << 20);
    // Soft and hard limits are equal, so the child cannot raise its own ceiling.
    const rlimit addressSpace{limit, limit};
    ::setrlimit(RLIMIT_AS, &addressSpace);
    const std::optional<std::string> value = resolver.valueForKey("OTHER_CFLAGS");
    // std::_Exit skips destructors and atexit handlers. The exit status is 0 only when a value
    // came back and its length is exactly 1 << 20.
    std::_Exit(value && value->size() == (std::size_t(1) << 20) ? 0 : 1);
}

// Many references in one word of a list setting (no blank between them) would each add their value to the word before
// the list is cut at the bound: resolved within a small address space, the value still comes out, at the bound.
TEST(BuildSettingsResolverDeathTest, ManyReferencesInOneWordOfAListStayWithinTheBound) {
#ifdef XA_TESTS_UNDER_SANITIZER
    GTEST_SKIP() << "a sanitizer reserves more address space than the limit leaves";
#endif
    // EXPECT_EXIT runs the function in a child process, so the address-space cap never reaches the
    // rest of the test binary. The empty pattern accepts any standard error output.
    EXPECT_EXIT(resolveManyReferencesInOneWordWithinALimit(), ::testing::ExitedWithCode(0), "");
}

// ---- Command line of the stand-in ----

TEST(XcodebuildArgumentsTest, ReadsTheBuildSettingsRequestOfTheProjectLoader) {
    // This mixes an action word, options with values, bare options, KEY=VALUE assignments and a
    // repeated -target, in the shape a project loader sends.
    XAXcodebuildRequest request = XAParseXcodebuildArguments(
        {"clean", "-project", "My App.xcodeproj", "-configuration", "Release", "-alltargets", "-showBuildSettings",
         "CODE_SIGNING_ALLOWED=NO", "CODE_SIGNING_REQUIRED=NO", "OTHER_CFLAGS[arch=arm64]=-DX=1", "-arch", "x86_64",
         "-sdk", "iphonesimulator", "-target", "A", "-target", "B"});
    // ASSERT stops the test here, since the buildSettings fields are meaningful only for this
    // kind.
    ASSERT_EQ(request.kind, XAXcodebuildRequestKind::ShowBuildSettings);
    const XABuildSettingsRequest &settings = request.buildSettings;
    EXPECT_EQ(settings.action, "clean");
    EXPECT_EQ(settings.projectPath, "My App.xcodeproj");
    EXPECT_EQ(settings.configuration, "Release");
    EXPECT_TRUE(settings.allTargets);
    EXPECT_EQ(settings.arch, "x86_64");
    EXPECT_EQ(settings.sdk, "iphonesimulator");
    EXPECT_EQ(settings.targetNames, (std::vector<std::string>{"A", "B"}));
    // Assignments keep their order. The key keeps its brackets even though they contain "=", and
    // the value keeps its own "=" after the split, as in "OTHER_CFLAGS[arch=arm64]" with "-DX=1".
    EXPECT_EQ(settings.commandLineSettings,
              (std::vector<std::pair<std::string, std::string>>{{"CODE_SIGNING_ALLOWED", "NO"},
                                                                {"CODE_SIGNING_REQUIRED", "NO"},
                                                                {"OTHER_CFLAGS[arch=arm64]", "-DX=1"}}));
    // When no action word is given, the action is build.
    EXPECT_EQ(XAParseXcodebuildArguments({"-showBuildSettings"}).buildSettings.action, "build");
}

TEST(XcodebuildArgumentsTest, TellsSimpleInvalidAndUnsupportedRequestsApart) {
    struct Case {
        std::vector<std::string> arguments;
        XAXcodebuildRequestKind kind;
    };
    // The table separates four outcomes. An option missing its value, an unknown option, an
    // unknown action word or an assignment with no key is Invalid. Combinations that parse but are
    // not handled, such as a workspace with -showBuildSettings or -list with it, are Unsupported.
    // An empty list means Build.
    const std::vector<Case> cases = {
        {{"-version"}, XAXcodebuildRequestKind::Version},
        {{"-help"}, XAXcodebuildRequestKind::Help},
        {{"-usage"}, XAXcodebuildRequestKind::Usage},
        {{}, XAXcodebuildRequestKind::Build},
        {{"build"}, XAXcodebuildRequestKind::Build},
        {{"-workspace", "W.xcworkspace", "-scheme", "S", "-n", "build"}, XAXcodebuildRequestKind::Build},
        {{"clean"}, XAXcodebuildRequestKind::Unsupported},
        {{"-list"}, XAXcodebuildRequestKind::List},
        {{"-list", "-showBuildSettings"}, XAXcodebuildRequestKind::Unsupported},
        {{"-scheme"}, XAXcodebuildRequestKind::Invalid},
        {{"-version", "-sdk", "iphoneos"}, XAXcodebuildRequestKind::Unsupported},
        {{"-workspace", "W.xcworkspace", "-scheme", "S", "-showBuildSettings"}, XAXcodebuildRequestKind::Unsupported},
        {{"-showBuildSettings", "-project"}, XAXcodebuildRequestKind::Invalid},
        {{"-showBuildSettings", "-bogus"}, XAXcodebuildRequestKind::Invalid},
        {{"-showBuildSettings", "frobnicate"}, XAXcodebuildRequestKind::Invalid},
        {{"-showBuildSettings", "=value"}, XAXcodebuildRequestKind::Invalid},
    };
    for (const Case &testCase : cases) {
        XAXcodebuildRequest request = XAParseXcodebuildArguments(testCase.arguments);
        // Argument lists cannot be streamed directly, so the list's size labels the failing case.
        EXPECT_EQ(request.kind, testCase.kind) << testCase.arguments.size();
        // An error message appears exactly for the Invalid kind. Unsupported requests carry none.
        EXPECT_EQ(request.errorMessage.empty(), testCase.kind != XAXcodebuildRequestKind::Invalid);
    }
}

// ---- The staged xcodebuild on fixture projects ----

namespace {

// Holds the raw task results, the target headings in output order, each target's key to value map,
// and the action word each heading names.
struct ShownSettings {
    XATaskResults results;
    std::vector<std::string> targetOrder;
    std::map<std::string, Settings> targets;
    std::map<std::string, std::string> headingActions; // the action each heading names
};

std::string fixtureFolder(const std::string &relativePath) {
    // std::filesystem::canonical requires the path to exist and throws otherwise. The returned
    // path has symbolic links resolved, and the expected directory values in these tests are
    // compared against it.
    return std::filesystem::canonical(XATestSourcePath(relativePath)).string();
}

std::string sdkPath(const std::string &platform) {
    // For "iPhoneOS" this gives developerDir() +
    // "/Platforms/iPhoneOS.platform/Developer/SDKs/iPhoneOS.sdk".
    return developerDir() + "/Platforms/" + platform + ".platform/Developer/SDKs/" + platform + ".sdk";
}

// Runs the staged xcodebuild in `folder` and reads its settings blocks, checking their shape on the way: a heading
// per target, four blanks before every setting, keys in sorted order, one blank line between targets.
ShownSettings showBuildSettings(const std::string &folder, const std::vector<std::string> &arguments) {
    ShownSettings shown;
    Environment environment = cleanEnvironment();
    // The lambda captures the environment by reference. This works because the environment
    // outlives the xa_execute call that applies it.
    shown.results = XATask::xa_execute(developerTool("xcodebuild"), arguments, folder, std::nullopt,
                                       [&environment](XATaskSetup &setup) { setup.environment = environment; });
    const std::string output = standardOutput(shown.results);
    const std::string heading = "Build settings for action ";
    std::string previousKey;
    std::size_t start = 0;
    // Each pass takes one line. When no line break is left, the rest is still read as a final line
    // and the loop ends.
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "the output ends without a line break";
        std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? output.size() : end + 1;
        // rfind with position 0 tests only whether the line starts with the heading text.
        if (line.rfind(heading, 0) == 0) {
            // start now sits just past this heading's line break, so the two characters at start -
            // line.size() - 3 are the two that precede the heading. They must both be line breaks,
            // meaning a blank line. The first heading is exempt.
            EXPECT_TRUE(shown.targetOrder.empty() || output.substr(start - line.size() - 3, 2) == "\n\n")
                << "no blank line before " << line;
            std::size_t targetAt = line.find(" and target ");
            EXPECT_EQ(line.back(), ':');
            // " and target " is 12 characters long, so the name starts 12 past targetAt and is 13
            // characters shorter than the remainder, which drops the colon. For example, "...clean
            // and target iOSApp:" gives iOSApp.
            std::string target = line.substr(targetAt + 12, line.size() - targetAt - 13);
            shown.targetOrder.push_back(target);
            // The action is the text between the heading prefix and " and target ", such as clean.
            shown.headingActions[target] = line.substr(heading.size(), targetAt - heading.size());
            // Clearing the key starts the sorted-order check afresh for each target.
            previousKey.clear();
        } else if (!line.empty()) {
            // A setting line must follow some heading and be indented by exactly four blanks. A
            // fifth blank at index 4 fails the check.
            EXPECT_TRUE(!shown.targetOrder.empty() && line.rfind("    ", 0) == 0 && line[4] != ' ')
                << "unexpected line: " << line;
            std::size_t equals = line.find(" = ");
            EXPECT_NE(equals, std::string::npos) << line;
            // Malformed lines are reported above but not stored, and reading carries on with the
            // next line.
            if (shown.targetOrder.empty() || equals == std::string::npos) {
                continue;
            }
            std::string key = line.substr(4, equals - 4);
            // The comparison is strict, so a repeated key fails as well as an out-of-order one.
            EXPECT_LT(previousKey, key) << "keys out of order";
            previousKey = key;
            // The value is everything after " = ", which may be empty, as with
            // EFFECTIVE_PLATFORM_NAME on macOS.
            shown.targets[shown.targetOrder.back()][key] = line.substr(equals + 3);
        }
    }
    return shown;
}

// Only the expected keys are checked, and extra settings in the output are ignored. A missing key
// is reported as missing rather than compared as an empty value.
void expectSettings(const Settings &actual, const Settings &expected, const std::string &label) {
    for (const auto &[key, value] : expected) {
        auto found = actual.find(key);
        if (found == actual.end()) {
            ADD_FAILURE() << label << ": " << key << " is missing";
        } else {
            EXPECT_EQ(found->second, value) << label << ": " << key;
        }
    }
}

// Builds the arguments of a loader request for every target, with code signing turned off on the
// command line.
const std::vector<std::string> kLoaderArguments(const std::string &project, const std::string &configuration) {
    return {"clean",
            "-project",
            project,
            "-configuration",
            configuration,
            "-alltargets",
            "-showBuildSettings",
            "CODE_SIGNING_ALLOWED=NO",
            "CODE_SIGNING_REQUIRED=NO"};
}

} // namespace

TEST(XcodebuildShowBuildSettingsTest, ResolvesEveryTargetOfTheIOSFixture) {
    const std::string dir = fixtureFolder("tests/fixtures/projects/iOSApp");
    ShownSettings shown = showBuildSettings(dir, kLoaderArguments("iOSApp.xcodeproj", "Debug"));
    ASSERT_EQ(shown.results.exitStatus, 0) << standardError(shown.results);
    EXPECT_EQ(standardError(shown.results), "");
    // This is an ASSERT, because the checks below index the map by these target names.
    ASSERT_EQ(shown.targetOrder, (std::vector<std::string>{"iOSApp", "iOSAppTests"}));
    EXPECT_EQ(shown.headingActions["iOSAppTests"], "clean");
    // This is the products folder for a Debug build against the device SDK, under the project's
    // build folder.
    const std::string products = dir + "/build/Debug-iphoneos";
    expectSettings(shown.targets["iOSApp"],
                   {
                       {"ACTION", "clean"},
                       {"SDKROOT", sdkPath("iPhoneOS")},
                       {"SDK_NAME", "iphoneos18.0"},
                       {"SDK_VERSION", "18.0"},
                       {"PLATFORM_NAME", "iphoneos"},
                       {"EFFECTIVE_PLATFORM_NAME", "-iphoneos"},
                       {"ARCHS", "arm64"},
                       {"CURRENT_ARCH", "arm64"},
                       {"PROJECT_NAME", "iOSApp"},
                       {"PROJECT_DIR", dir},
                       {"SRCROOT", dir},
                       {"SOURCE_ROOT", dir},
                       {"TARGET_NAME", "iOSApp"},
                       {"TARGETNAME", "iOSApp"},
                       {"PRODUCT_NAME", "iOSApp"},
                       {"CONFIGURATION", "Debug"},
                       {"SYMROOT", dir + "/build"},
                       {"OBJROOT", dir + "/build"},
                       {"BUILD_DIR", dir + "/build"},
                       {"CONFIGURATION_BUILD_DIR", products},
                       {"BUILT_PRODUCTS_DIR", products},
                       {"TARGET_BUILD_DIR", products},
                       {"PROJECT_TEMP_DIR", dir + "/build/iOSApp.build"},
                       {"TARGET_TEMP_DIR", dir + "/build/iOSApp.build/Debug-iphoneos/iOSApp.build"},
                       {"WRAPPER_NAME", "iOSApp.app"},
                       {"FULL_PRODUCT_NAME", "iOSApp.app"},
                       {"EXECUTABLE_NAME", "iOSApp"},
                       {"EXECUTABLE_PATH", "iOSApp.app/iOSApp"},
                       {"CONTENTS_FOLDER_PATH", "iOSApp.app"},
                       {"UNLOCALIZED_RESOURCES_FOLDER_PATH", "iOSApp.app"},
                       {"INFOPLIST_PATH", "iOSApp.app/Info.plist"},
                       {"INFOPLIST_FILE", "iOSApp/iOSApp-Info.plist"},
                       {"GCC_PREFIX_HEADER", "iOSApp/iOSApp-Prefix.pch"},
                       {"GCC_PRECOMPILE_PREFIX_HEADER", "YES"},
                       {"CLANG_ENABLE_OBJC_ARC", "YES"},
                       {"IPHONEOS_DEPLOYMENT_TARGET", "12.0"},
                       {"DEPLOYMENT_TARGET_SETTING_NAME", "IPHONEOS_DEPLOYMENT_TARGET"},
                       {"LLVM_TARGET_TRIPLE_OS_VERSION", "ios12.0"},
                       {"TARGETED_DEVICE_FAMILY", "1,2"},
                       // Shared.xcconfig below the project level and again, through App.xcconfig, below the target.
                       {"GCC_PREPROCESSOR_DEFINITIONS", "DEBUG=1 SHARED=1 SHARED=1"},
                       {"WARNING_CFLAGS", "-Wall"},
                       {"OTHER_CFLAGS", "-DRUNS_ON_DEVICE=1 -DAPP_DEBUG=1"},
                       {"HEADER_SEARCH_PATHS", dir + "/Vendor/include"},
                       {"PRODUCT_BUNDLE_IDENTIFIER", "org.fixtures.iOSApp"},
                       {"CODE_SIGNING_ALLOWED", "NO"},
                       {"CODE_SIGNING_REQUIRED", "NO"},
                       {"DEVELOPMENT_LANGUAGE", "English"},
                       {"DEVELOPER_DIR", developerDir()},
                       {"DT_TOOLCHAIN_DIR", developerDir() + "/Toolchains/XcodeDefault.xctoolchain"},
                   },
                   "iOSApp");
    expectSettings(shown.targets["iOSAppTests"],
                   {
                       {"WRAPPER_NAME", "iOSAppTests.xctest"},
                       {"EXECUTABLE_PATH", "iOSAppTests.xctest/iOSAppTests"},
                       {"BUNDLE_LOADER", products + "/iOSApp.app/iOSApp"},
                       {"TEST_HOST", products + "/iOSApp.app/iOSApp"},
                       {"PRODUCT_BUNDLE_IDENTIFIER", "org.fixtures.tests.iOSAppTests"},
                       {"OTHER_CFLAGS", "-DRUNS_ON_DEVICE=1"},
                       {"GCC_PRECOMPILE_PREFIX_HEADER", "NO"},
                       {"INFOPLIST_FILE", "iOSAppTests/iOSAppTests-Info.plist"},
                       {"TARGET_TEMP_DIR", dir + "/build/iOSApp.build/Debug-iphoneos/iOSAppTests.build"},
                   },
                   "iOSAppTests");
    // The test target sets no prefix header, so the setting must be absent rather than empty.
    EXPECT_EQ(shown.targets["iOSAppTests"].count("GCC_PREFIX_HEADER"), 0u);
}

TEST(XcodebuildShowBuildSettingsTest, ConfigurationSDKArchitectureAndCommandLineChangeTheResult) {
    const std::string dir = fixtureFolder("tests/fixtures/projects/iOSApp");
    struct Case {
        std::string label;
        std::vector<std::string> arguments;
        Settings expected;
    };
    // The architecture cases show that ARCHS keeps the written or expanded list, while
    // CURRENT_ARCH is the first entry the SDK builds, or else the SDK's standard architecture. The
    // x86_64 case also drops -DRUNS_ON_DEVICE=1 from OTHER_CFLAGS. In the command-line case, the
    // blank in "Renamed App" becomes "-" in the bundle identifier.
    const std::vector<Case> cases = {
        {"Release",
         {"-configuration", "Release"},
         {{"GCC_PREPROCESSOR_DEFINITIONS", "SHARED=1 SHARED=1"},
          {"OTHER_CFLAGS", "-DRUNS_ON_DEVICE=1"},
          {"VALIDATE_PRODUCT", "YES"},
          {"BUILT_PRODUCTS_DIR", dir + "/build/Release-iphoneos"}}},
        {"simulator",
         {"-configuration", "Debug", "-sdk", "iphonesimulator"},
         {{"SDKROOT", sdkPath("iPhoneSimulator")},
          {"SDK_NAME", "iphonesimulator18.0"},
          {"PLATFORM_NAME", "iphonesimulator"},
          {"ARCHS", "arm64 x86_64"},
          {"CURRENT_ARCH", "arm64"},
          {"OTHER_CFLAGS", "-DRUNS_IN_SIMULATOR=1 -DAPP_DEBUG=1"},
          {"LLVM_TARGET_TRIPLE_SUFFIX", "-simulator"},
          {"BUILT_PRODUCTS_DIR", dir + "/build/Debug-iphonesimulator"}}},
        {"the host's architecture, as projects that build for it alone name it",
         {"-configuration", "Debug", "ARCHS=$(NATIVE_ARCH_ACTUAL)"},
         {{"ARCHS", "arm64"}, {"CURRENT_ARCH", "arm64"}, {"NATIVE_ARCH", "arm64"}}},
        {"the 32-bit set that older projects name, which a current SDK builds for its 64-bit architectures",
         {"-configuration", "Debug", "ARCHS=$(ARCHS_STANDARD_32_BIT)"},
         {{"ARCHS", "arm64"}, {"CURRENT_ARCH", "arm64"}}},
        {"the universal set of the first iPad projects, likewise built for the SDK's 64-bit architectures",
         {"-configuration", "Debug", "ARCHS=$(ARCHS_UNIVERSAL_IPHONE_OS)"},
         {{"ARCHS", "arm64"}, {"CURRENT_ARCH", "arm64"}}},
        {"the standard set under the name Xcode 5 gave it",
         {"-configuration", "Debug", "ARCHS=$(ARCHS_STANDARD_INCLUDING_64_BIT)"},
         {{"ARCHS", "arm64"}, {"CURRENT_ARCH", "arm64"}}},
        {"retired architectures first: the first that the SDK builds",
         {"-configuration", "Debug", "ARCHS=armv7 arm64"},
         {{"ARCHS", "armv7 arm64"}, {"CURRENT_ARCH", "arm64"}}},
        {"retired architectures only: the SDK's standard one",
         {"-configuration", "Debug", "ARCHS=ppc i386"},
         {{"ARCHS", "ppc i386"}, {"CURRENT_ARCH", "arm64"}}},
        {"the universal SDK of Mac OS X 10.4 by its path, with its architectures: the macOS SDK's standard one",
         {"-configuration", "Debug", "SDKROOT=/Developer/SDKs/MacOSX10.4u.sdk", "ARCHS=ppc i386"},
         {{"PLATFORM_NAME", "macosx"}, {"ARCHS", "ppc i386"}, {"CURRENT_ARCH", "arm64"}}},
        {"x86_64 on the device SDK",
         {"-configuration", "Debug", "-arch", "x86_64"},
         {{"ARCHS", "x86_64"}, {"CURRENT_ARCH", "x86_64"}, {"OTHER_CFLAGS", "-DAPP_DEBUG=1"}}},
        {"command-line settings",
         {"-configuration", "Debug", "SYMROOT=/tmp/Products", "PRODUCT_NAME=Renamed App", "OTHER_CFLAGS=-DCLI=1"},
         {{"BUILT_PRODUCTS_DIR", "/tmp/Products/Debug-iphoneos"},
          {"TARGET_TEMP_DIR", "/tmp/Products/iOSApp.build/Debug-iphoneos/iOSApp.build"},
          {"WRAPPER_NAME", "Renamed App.app"},
          {"EXECUTABLE_PATH", "Renamed App.app/Renamed App"},
          {"PRODUCT_BUNDLE_IDENTIFIER", "org.fixtures.Renamed-App"},
          {"OTHER_CFLAGS", "-DCLI=1"}}},
    };
    for (const Case &testCase : cases) {
        // Every case pins the iOSApp target and then appends its own options and assignments.
        std::vector<std::string> arguments = {"clean",   "-project", "iOSApp.xcodeproj",
                                              "-target", "iOSApp",   "-showBuildSettings"};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        ShownSettings shown = showBuildSettings(dir, arguments);
        // The case label is streamed into each assertion, so that one loop can report which case
        // failed.
        ASSERT_EQ(shown.results.exitStatus, 0) << testCase.label << ": " << standardError(shown.results);
        ASSERT_EQ(shown.targetOrder, std::vector<std::string>{"iOSApp"}) << testCase.label;
        expectSettings(shown.targets["iOSApp"], testCase.expected, testCase.label);
    }
}

TEST(XcodebuildShowBuildSettingsTest, ResolvesTheMacFixtureWithItsDefaultsAndDeepBundleLayout) {
    const std::string dir = fixtureFolder("tests/fixtures/projects/MacApp");
    // No project and no configuration named: the folder's only project and its default configuration.
    ShownSettings shown = showBuildSettings(dir, {"-showBuildSettings"});
    ASSERT_EQ(shown.results.exitStatus, 0) << standardError(shown.results);
    ASSERT_EQ(shown.targetOrder, std::vector<std::string>{"MacApp"});
    EXPECT_EQ(shown.headingActions["MacApp"], "build");
    expectSettings(shown.targets["MacApp"],
                   {
                       {"ACTION", "build"},
                       {"SDKROOT", sdkPath("MacOSX")},
                       {"SDK_VERSION", "15.0"},
                       {"PLATFORM_NAME", "macosx"},
                       {"EFFECTIVE_PLATFORM_NAME", ""},
                       {"MACOSX_DEPLOYMENT_TARGET", "10.13"},
                       {"LLVM_TARGET_TRIPLE_OS_VERSION", "macos10.13"},
                       {"ARCHS", "arm64 x86_64"},
                       {"ARCHS_STANDARD_32_64_BIT", "arm64 x86_64"}, // of older projects: 64-bit only
                       {"SYSTEM_LIBRARY_DIR", "/System/Library"},
                       {"CONFIGURATION", "Debug"},
                       {"BUILT_PRODUCTS_DIR", dir + "/build/Debug"},
                       {"CONTENTS_FOLDER_PATH", "MacApp.app/Contents"},
                       {"EXECUTABLE_PATH", "MacApp.app/Contents/MacOS/MacApp"},
                       {"INFOPLIST_PATH", "MacApp.app/Contents/Info.plist"},
                       {"UNLOCALIZED_RESOURCES_FOLDER_PATH", "MacApp.app/Contents/Resources"},
                       {"FRAMEWORKS_FOLDER_PATH", "MacApp.app/Contents/Frameworks"},
                       {"DEVELOPMENT_LANGUAGE", "German"},
                       {"PRODUCT_BUNDLE_IDENTIFIER", "org.fixtures.MacApp"},
                       {"LIBRARY_SEARCH_PATHS", ""},
                       {"COMBINE_HIDPI_IMAGES", "YES"},
                   },
                   "MacApp");
    // The macOS target must not carry the device-family setting at all.
    EXPECT_EQ(shown.targets["MacApp"].count("TARGETED_DEVICE_FAMILY"), 0u);
}

TEST(XcodebuildShowBuildSettingsTest, ResolvesTheExampleProjectInBothConfigurations) {
    const std::string dir = fixtureFolder("examples/TessaryDemo");
    struct Case {
        std::string configuration;
        Settings app;
        Settings tests;
    };
    const std::string debugProducts = dir + "/build/Debug-iphoneos";
    const std::vector<Case> cases = {
        {"Debug",
         {{"GCC_PREPROCESSOR_DEFINITIONS", "DEBUG=1 TESSARY_DEMO=1"},
          {"GCC_OPTIMIZATION_LEVEL", "0"},
          {"DEBUG_INFORMATION_FORMAT", "dwarf"},
          {"ONLY_ACTIVE_ARCH", "YES"}},
         {{"BUNDLE_LOADER", debugProducts + "/TessaryDemo.app/TessaryDemo"}}},
        {"Release",
         {{"GCC_PREPROCESSOR_DEFINITIONS", "TESSARY_DEMO=1"},
          {"GCC_OPTIMIZATION_LEVEL", "s"},
          {"DEBUG_INFORMATION_FORMAT", "dwarf-with-dsym"},
          {"ONLY_ACTIVE_ARCH", "NO"}},
         {{"BUNDLE_LOADER", dir + "/build/Release-iphoneos/TessaryDemo.app/TessaryDemo"}}},
    };
    for (const Case &testCase : cases) {
        // Each configuration runs the tool separately with the same loader arguments.
        ShownSettings shown = showBuildSettings(dir, kLoaderArguments("TessaryDemo.xcodeproj", testCase.configuration));
        ASSERT_EQ(shown.results.exitStatus, 0) << standardError(shown.results);
        ASSERT_EQ(shown.targetOrder, (std::vector<std::string>{"TessaryDemo", "TessaryDemoTests"}));
        // The case supplies the values that differ by configuration. insert then adds the shared
        // ones, and it does not overwrite keys the case already holds.
        Settings app = testCase.app;
        app.insert({{"WARNING_CFLAGS", "-Wno-unused-parameter"},
                    {"CLANG_WARN_OBJC_IMPLICIT_RETAIN_SELF", "YES"},
                    {"PRODUCT_BUNDLE_IDENTIFIER", "org.quenby.TessaryDemo"},
                    {"DEVELOPMENT_LANGUAGE", "en"},
                    {"LOCALIZED_RESOURCES_FOLDER_PATH", "TessaryDemo.app/en.lproj"},
                    {"IPHONEOS_DEPLOYMENT_TARGET", "15.0"},
                    {"CLANG_ENABLE_OBJC_ARC", "YES"},
                    {"GCC_PREFIX_HEADER", "TessaryDemo/TessaryDemo-Prefix.pch"},
                    {"TARGETED_DEVICE_FAMILY", "1,2"}});
        expectSettings(shown.targets["TessaryDemo"], app, "TessaryDemo " + testCase.configuration);
        Settings tests = testCase.tests;
        // TEST_HOST is expected to equal the case's BUNDLE_LOADER. That value is read before
        // insert runs, and every case supplies it.
        tests.insert({{"TEST_HOST", tests["BUNDLE_LOADER"]},
                      {"PRODUCT_BUNDLE_IDENTIFIER", "org.quenby.TessaryDemoTests"},
                      {"WRAPPER_EXTENSION", "xctest"},
                      {"TARGETED_DEVICE_FAMILY", "1"}});
        expectSettings(shown.targets["TessaryDemoTests"], tests, "TessaryDemoTests " + testCase.configuration);
    }
}

TEST(XcodebuildShowBuildSettingsTest, MissingOrUnreadableProjectsEndWithStatus66) {
    TemporaryFolder folder;
    // The project file is cut off mid-dictionary, so the project cannot be parsed.
    writeFile(folder.path() + "/Broken.xcodeproj/project.pbxproj", "{ objects = ");
    // This project folder holds no project.pbxproj.
    std::filesystem::create_directories(folder.path() + "/Empty.xcodeproj");
    // This folder has no project in it for the tool to pick.
    std::filesystem::create_directories(folder.path() + "/NoProjectHere");
    struct Case {
        std::string folder;
        std::vector<std::string> arguments;
        std::string errorStart;
    };
    const std::vector<Case> cases = {
        {folder.path(), {"-project", "Missing.xcodeproj"}, "xcodebuild: error: 'Missing.xcodeproj' does not exist.\n"},
        {folder.path(),
         {"-project", "Broken.xcodeproj"},
         "xcodebuild: error: Unable to read project 'Broken.xcodeproj'."},
        {folder.path(),
         {"-project", "Empty.xcodeproj"},
         "xcodebuild: error: Unable to read project 'Empty.xcodeproj'."},
        {folder.path() + "/NoProjectHere", {}, "xcodebuild: error: The directory "},
    };
    for (const Case &testCase : cases) {
        std::vector<std::string> arguments = testCase.arguments;
        // The options are appended after any -project pair. The NoProjectHere case passes none, so
        // the tool must look for a project itself.
        arguments.insert(arguments.end(), {"-configuration", "Debug", "-alltargets", "-showBuildSettings"});
        ShownSettings shown = showBuildSettings(testCase.folder, arguments);
        EXPECT_EQ(shown.results.exitStatus, 66) << testCase.errorStart;
        // An unreadable or missing project must print no settings at all.
        EXPECT_EQ(standardOutput(shown.results), "");
        // Only the start of the message is compared, because the directory message goes on with
        // the folder's path.
        EXPECT_EQ(standardError(shown.results).rfind(testCase.errorStart, 0), 0u) << standardError(shown.results);
    }
}

TEST(XcodebuildShowBuildSettingsTest, UnknownConfigurationsAndTargetsEndWithStatus65) {
    const std::string dir = fixtureFolder("tests/fixtures/projects/iOSApp");
    ShownSettings configuration = showBuildSettings(dir, kLoaderArguments("iOSApp.xcodeproj", "Profile"));
    EXPECT_EQ(configuration.results.exitStatus, 65);
    EXPECT_EQ(standardOutput(configuration.results), "");
    // With an unknown configuration, nothing is printed to standard output, and the error is the
    // only text on standard error.
    EXPECT_EQ(standardError(configuration.results),
              "xcodebuild: error: The project 'iOSApp' does not contain a build configuration named 'Profile'.\n");
    // Configuration names are matched exactly, as Xcode matches them.
    EXPECT_EQ(showBuildSettings(dir, kLoaderArguments("iOSApp.xcodeproj", "debug")).results.exitStatus, 65);

    ShownSettings target =
        showBuildSettings(dir, {"-project", "iOSApp.xcodeproj", "-target", "Nope", "-showBuildSettings"});
    // An unknown target name also ends with status 65.
    EXPECT_EQ(target.results.exitStatus, 65);
    EXPECT_EQ(standardError(target.results),
              "xcodebuild: error: The project 'iOSApp' does not contain a target named 'Nope'.\n");
}

// A project of one command-line tool target whose build settings are the given text.
void writeToolProject(const std::string &path, const std::string &buildSettings) {
    // Writes a minimal project with one tool target named Tool. The given text is placed verbatim
    // inside the project-level Debug configuration's buildSettings, so callers pass assignments
    // each ending in ";". The target's own configuration list is empty.
    writeFile(path,
              "// !$*UTF8*$!\n{\n archiveVersion = 1;\n objectVersion = 46;\n objects = {\n"
              "  P1 = {isa = PBXProject; buildConfigurationList = L1; mainGroup = G1; targets = (T1); };\n"
              "  G1 = {isa = PBXGroup; children = (); sourceTree = \"<group>\"; };\n"
              "  L1 = {isa = XCConfigurationList; buildConfigurations = (C1); defaultConfigurationName = Debug; };\n"
              "  C1 = {isa = XCBuildConfiguration; buildSettings = {" +
                  buildSettings +
                  "}; name = Debug; };\n"
                  "  T1 = {isa = PBXNativeTarget; buildConfigurationList = L2; buildPhases = (); name = Tool;"
                  " productType = \"com.apple.product-type.tool\"; };\n"
                  "  L2 = {isa = XCConfigurationList; buildConfigurations = (); };\n"
                  " };\n rootObject = P1;\n}\n");
}

TEST(XcodebuildShowBuildSettingsTest, AnSDKTheDeveloperDirectoryLacksIsAWarningOnly) {
    TemporaryFolder folder;
    writeToolProject(folder.path() + "/Driver.xcodeproj/project.pbxproj",
                     "SDKROOT = driverkit; \"A[sdk=driverkit*]\" = d; ");
    ShownSettings shown = showBuildSettings(folder.path(), {"-showBuildSettings"});
    ASSERT_EQ(shown.results.exitStatus, 0) << standardError(shown.results);
    // Standard error must be exactly this one warning line, and the exit status stays 0.
    EXPECT_EQ(standardError(shown.results), "xcodebuild: warning: SDK \"driverkit\" cannot be located.\n");
    expectSettings(shown.targets["Tool"],
                   {{"SDKROOT", "driverkit"},
                    {"PLATFORM_NAME", "driverkit"},
                    {"A", "d"},
                    {"EXECUTABLE_PATH", "Tool"},
                    {"FULL_PRODUCT_NAME", "Tool"}},
                   "Tool");
}

TEST(XcodebuildShowBuildSettingsTest, WatchTVAndVisionSDKsGiveTheirPlatformArchitecturesAndTriples) {
    struct Case {
        std::string sdk;
        std::string deploymentSetting;
        Settings expected;
    };
    // Cases with no deployment setting take the triple's OS version from the SDK, as
    // watchsimulator gives watchos11.0. Cases that set one use it instead, as in watchos6.0 or
    // tvos12.0.
    const std::vector<Case> cases = {
        {"watchos",
         "WATCHOS_DEPLOYMENT_TARGET = 6.0;",
         {{"SDKROOT", sdkPath("WatchOS")},
          {"SDK_NAME", "watchos11.0"},
          {"PLATFORM_NAME", "watchos"},
          {"EFFECTIVE_PLATFORM_NAME", "-watchos"},
          {"ARCHS", "arm64_32 armv7k"},
          {"CURRENT_ARCH", "arm64_32"},
          {"DEPLOYMENT_TARGET_SETTING_NAME", "WATCHOS_DEPLOYMENT_TARGET"},
          {"LLVM_TARGET_TRIPLE_OS_VERSION", "watchos6.0"},
          {"LLVM_TARGET_TRIPLE_SUFFIX", ""}}},
        {"watchsimulator",
         "",
         {{"PLATFORM_NAME", "watchsimulator"},
          {"ARCHS", "arm64 x86_64"},
          {"LLVM_TARGET_TRIPLE_OS_VERSION", "watchos11.0"},
          {"LLVM_TARGET_TRIPLE_SUFFIX", "-simulator"}}},
        {"appletvos",
         "TVOS_DEPLOYMENT_TARGET = 12.0;",
         {{"SDKROOT", sdkPath("AppleTVOS")},
          {"PLATFORM_NAME", "appletvos"},
          {"ARCHS", "arm64"},
          {"LLVM_TARGET_TRIPLE_OS_VERSION", "tvos12.0"}}},
        {"appletvsimulator", "", {{"PLATFORM_NAME", "appletvsimulator"}, {"SDK_NAME", "appletvsimulator18.0"}}},
        {"xros",
         "",
         {{"SDKROOT", sdkPath("XROS")},
          {"PLATFORM_NAME", "xros"},
          {"PLATFORM_DISPLAY_NAME", "visionOS"},
          {"ARCHS", "arm64"},
          {"DEPLOYMENT_TARGET_SETTING_NAME", "XROS_DEPLOYMENT_TARGET"},
          {"LLVM_TARGET_TRIPLE_OS_VERSION", "xros2.0"}}},
        {"xrsimulator", "", {{"PLATFORM_NAME", "xrsimulator"}, {"ARCHS", "arm64"}}},
    };
    for (const Case &testCase : cases) {
        // Each case gets a fresh folder, so the tool finds exactly one project in it.
        TemporaryFolder folder;
        writeToolProject(folder.path() + "/Tool.xcodeproj/project.pbxproj",
                         "SDKROOT = " + testCase.sdk + "; " + testCase.deploymentSetting);
        ShownSettings shown = showBuildSettings(folder.path(), {"-showBuildSettings"});
        ASSERT_EQ(shown.results.exitStatus, 0) << testCase.sdk << ": " << standardError(shown.results);
        EXPECT_EQ(standardError(shown.results), "") << testCase.sdk;
        expectSettings(shown.targets["Tool"], testCase.expected, testCase.sdk);
    }
}

TEST(XcodebuildShowBuildSettingsTest, HelpListsTheBuildSettingsOptions) {
    // The help text is read from standard error, not standard output.
    XATaskResults results = run(developerTool("xcodebuild"), {"-help"}, cleanEnvironment());
    ASSERT_EQ(results.exitStatus, 0);
    std::vector<std::string> lines;
    std::string help = standardError(results);
    for (std::size_t start = 0; start < help.size();) {
        std::size_t end = help.find('\n', start);
        std::string line = help.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Leading blanks and tabs are stripped from each line. For an all-blank line,
        // find_first_not_of returns npos and std::min clamps it to the line's size, leaving an
        // empty line.
        lines.push_back(line.substr(std::min(line.size(), line.find_first_not_of(" \t"))));
        start = end == std::string::npos ? help.size() : end + 1;
    }
    for (const char *option :
         {"-project", "-target", "-alltargets", "-configuration", "-arch", "-sdk", "-showBuildSettings"}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [option](const std::string &line) {
            // Requiring a blank after the option makes the match whole, so -target does not match
            // a line beginning with -targets.
            return line.rfind(std::string(option) + " ", 0) == 0;
        })) << option;
    }
}

// The checker gives the build its own products and intermediates folders. A project that points a build folder
// elsewhere gets the folder's built-in value below them (with a warning), and the settings that refer to the folder
// follow it. The folder's own path, whatever characters its name holds, is never read as a reference.
TEST(XcodebuildShowBuildSettingsTest, BuildFoldersStayBelowTheGivenRootsAndTheProjectPathIsLiteral) {
    TemporaryFolder scratch;
    // The folder name holds reference forms in all three styles, quotes and non-ASCII letters.
    // PROJECT_DIR and SRCROOT must still come out as this exact text.
    const std::string folder = scratch.path() + "/dollar $(HOME) ${USER} $x 'q' \"d\" Ünï";
    std::filesystem::create_directories(folder);
    // With the recursive option, the fixture's contents are copied into the new folder, not the
    // fixture folder itself.
    std::filesystem::copy(fixtureFolder("tests/fixtures/projects/iOSApp"), folder,
                          std::filesystem::copy_options::recursive);
    const std::string pbxproj = folder + "/iOSApp.xcodeproj/project.pbxproj";
    std::string text;
    {
        std::ifstream stream(pbxproj);
        // Reads the whole project file into text. The inner scope closes the input stream before
        // the file is rewritten.
        text.assign(std::istreambuf_iterator<char>(stream), {});
    }
    const std::string anchor = "INFOPLIST_FILE = \"iOSApp/iOSApp-Info.plist\";";
    // The three assignments are inserted just before the INFOPLIST_FILE line, and the test relies
    // on that line being present. They point DERIVED_FILE_DIR outside the build roots, give
    // TARGET_TEMP_DIR a $(HOME) reference, and make a header path depend on DERIVED_FILE_DIR.
    text.replace(text.find(anchor), anchor.size(),
                 "DERIVED_FILE_DIR = /outside/Derived; TARGET_TEMP_DIR = \"$(HOME)/Temp\"; "
                 "HEADER_SEARCH_PATHS = \"$(DERIVED_FILE_DIR)/more\"; " +
                     anchor);
    // The temporary stream truncates the file, writes the edited text and closes at the end of the
    // statement, before the tool runs.
    std::ofstream(pbxproj) << text;
    const std::string products = scratch.path() + "/Products";
    ShownSettings shown = showBuildSettings(folder, {"clean", "-project", "iOSApp.xcodeproj", "-target", "iOSApp",
                                                     "-configuration", "Debug", "-showBuildSettings",
                                                     "SYMROOT=" + products, "OBJROOT=" + products + "/Objects"});
    ASSERT_EQ(shown.results.exitStatus, 0) << standardError(shown.results);
    // The expected temporary folder lies under OBJROOT, not under the $(HOME) path that the
    // project gave.
    const std::string temp = products + "/Objects/iOSApp.build/Debug-iphoneos/iOSApp.build";
    expectSettings(shown.targets["iOSApp"],
                   {{"PROJECT_DIR", folder},
                    {"SRCROOT", folder},
                    {"TARGET_TEMP_DIR", temp},
                    {"DERIVED_FILE_DIR", temp + "/DerivedSources"},
                    {"DERIVED_SOURCES_DIR", temp + "/DerivedSources"}},
                   "moved");
    // The header path refers to DERIVED_FILE_DIR, so it must follow that folder to its place under
    // the temporary folder.
    EXPECT_NE(shown.targets["iOSApp"]["HEADER_SEARCH_PATHS"].find(temp + "/DerivedSources/more"), std::string::npos)
        << shown.targets["iOSApp"]["HEADER_SEARCH_PATHS"];
    // The warning must quote the folder that the project named.
    EXPECT_NE(standardError(shown.results).find("DERIVED_FILE_DIR names the folder '/outside/Derived'"),
              std::string::npos)
        << standardError(shown.results);
}
