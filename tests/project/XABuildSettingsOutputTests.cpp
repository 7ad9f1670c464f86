/*
 * Checks two jobs: splitting captured `xcodebuild -showBuildSettings` output into a name-to-value
 * table for each requested target, and expanding `$(NAME)`, `${NAME}` and bare `$NAME` references
 * in a text. The parsing tests pass a whole output text, with headers and indented lines, plus the
 * list of wanted targets, and check which lines land under which target. The expansion tests go
 * through `expand` and its fixed table, through typed dictionaries, or through a lookup callable.
 * They check the text or list that comes back, including the limits on rounds and on length.
 */
#include "project/XABuildSettingsOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// The test expects these rules. Only lines indented by four blanks count, so the one-blank and
// unindented lines are dropped. A line splits at its first " = ", so `OTHER_CFLAGS` keeps "-DB =
// 2". A repeated name keeps its later value. A trailing " = " or no separator at all gives an
// empty value. A quoted target name in a header matches the bare name. "\r\n" endings are trimmed.
TEST(XABuildSettingsOutput, ParsesTheBlockOfEveryNamedTarget) {
    const std::string output = "Command line invocation:\n"
                               "    /usr/bin/xcodebuild clean -showBuildSettings\n"
                               "\n"
                               "Build settings for action clean and target \"My App\":\n"
                               "    SDKROOT = iphoneos\n"
                               "    PRODUCT_NAME = My App\n"
                               "    OTHER_CFLAGS = -DA=1 -DB = 2\n"
                               "    EMPTY_SETTING = \n"
                               "    SDKROOT = iphoneos17.0\n"
                               " ONE_BLANK = ignored\n"
                               "NO_BLANK = ignored\n"
                               "\n"
                               "Build settings for action clean and target Helper:\r\n"
                               "    ARCHS = arm64\r\n"
                               "    NO_SEPARATOR\r\n";
    // The targets are listed in a different order from the headers, and "Unlisted" has no header
    // at all.
    auto settings = XABuildSettingsByTargetFromXcodebuildOutput(output, {"Helper", "My App", "Unlisted"});

    EXPECT_THAT(settings["My App"],
                UnorderedElementsAre(Pair("SDKROOT", "iphoneos17.0"), Pair("PRODUCT_NAME", "My App"),
                                     Pair("OTHER_CFLAGS", "-DA=1 -DB = 2"), Pair("EMPTY_SETTING", "")));
    EXPECT_THAT(settings["Helper"], UnorderedElementsAre(Pair("ARCHS", "arm64"), Pair("NO_SEPARATOR", "")));
    // `count` is used here because `operator[]`, used above, would insert an empty entry and hide
    // a wrong result.
    EXPECT_EQ(settings.count("Unlisted"), 0u);
}

// Lines under a header for a target that was not asked for are dropped, not added to the block
// before them. "AppTests" is not taken for "App", though it begins with it.
TEST(XABuildSettingsOutput, HeadersOfOtherTargetsDropTheirLines) {
    const std::string output = "Build settings for action clean and target Elsewhere:\n"
                               "    SDKROOT = macosx\n"
                               "Build settings for action clean and target App:\n"
                               "    SDKROOT = iphoneos\n"
                               "Build settings for action clean and target AppTests:\n"
                               "    SDKROOT = iphonesimulator\n";
    auto settings = XABuildSettingsByTargetFromXcodebuildOutput(output, {"App", "AppTests"});
    EXPECT_THAT(settings, UnorderedElementsAre(Pair("App", ElementsAre(Pair("SDKROOT", "iphoneos"))),
                                               Pair("AppTests", ElementsAre(Pair("SDKROOT", "iphonesimulator")))));

    // Settings before any header, and a header without lines, give nothing.
    EXPECT_THAT(XABuildSettingsByTargetFromXcodebuildOutput(
                    "    A = 1\nBuild settings for action clean and target App:\n", {"App"}),
                IsEmpty());
    // Empty output gives an empty table, not an entry with no settings.
    EXPECT_THAT(XABuildSettingsByTargetFromXcodebuildOutput("", {"App"}), IsEmpty());
}

TEST(XABuildSettingsOutput, AHeaderBelongsToTheFirstTargetItNames) {
    // "target App:" occurs in neither header of the other targets, but a header may name two candidates.
    const std::string output = "Build settings for action clean and target \"A\": (target B: too)\n    X = 1\n";
    // The same header goes to whichever of the two candidates comes first in the list of names,
    // not in the header text.
    EXPECT_THAT(XABuildSettingsByTargetFromXcodebuildOutput(output, {"B", "A"}), ElementsAre(Pair("B", testing::_)));
    EXPECT_THAT(XABuildSettingsByTargetFromXcodebuildOutput(output, {"A", "B"}), ElementsAre(Pair("A", testing::_)));
}

namespace {

// In the fixed table, "AB" and "AB/x" tell whether a bare reference stops at "/" or at whitespace.
// "B" and "C" chain the two bracket spellings. "Xa" is reached only after an inner expansion.
// "SELF" and "TWICE" never stop growing. "EMPTY" checks that an empty value still replaces its
// reference.
XABuildSettingValue expand(const std::string &text) {
    static const XABuildSettings settings = {
        {"A", "a"},      {"AB", "wrong"}, {"AB/x", "bare"},     {"B", "$(A)/b"},
        {"C", "${B}/c"}, {"Xa", "inner"}, {"SELF", "$(SELF)x"}, {"TWICE", "$(TWICE)$(TWICE)"},
        {"EMPTY", ""},
    };
    return stringByResolvingBuildSettingReferencesInString(text, settings);
}

} // namespace

TEST(XABuildSettingReferenceExpansion, ExpandsEveryKnownReference) {
    struct Case {
        const char *text;
        const char *expanded;
    } cases[] = {
        {"$(A)/x", "a/x"},
        {"${A}/x", "a/x"},
        {"$AB/x", "bare"}, // a bare reference runs to the next whitespace
        {"$AB/x tail", "bare tail"},
        {"$A", "$A"},          // one character after a bare dollar sign is no reference
        {"$(C)", "a/b/c"},     // values are expanded in turn, whatever their spelling
        {"$(X$(A))", "inner"}, // the inner reference first
        {"$(MISSING) $(A)", "$(MISSING) a"},
        {"${MISSING}/$MISSING_TOO $(A)", "${MISSING}/$MISSING_TOO a"}, // unknown references keep their spelling
        {"$(EMPTY)x", "x"},
        {"cost $ 5 and $", "cost $ 5 and $"},
        {"$(", "$("},
        {"$()", "$()"},
        {"${A", "${A"},
        {"no references", "no references"},
        {"", ""},
    };
    // Each failure is tagged with the input text, since the cases share one test.
    for (const auto &c : cases) {
        EXPECT_EQ(expand(c.text), XABuildSettingValue(std::string(c.expanded))) << c.text;
    }
}

// Each round replaces `$(SELF)` with "$(SELF)x", adding one "x". After 100 rounds the reference is
// still in front, followed by exactly 100 x's.
TEST(XABuildSettingReferenceExpansion, SelfReferencesEndAfterAHundredRounds) {
    EXPECT_EQ(expand("$(SELF)"), XABuildSettingValue("$(SELF)" + std::string(100, 'x')));

    // A value that holds itself twice would double every round; the text stops growing at one mebibyte.
    const std::string twice = std::get<std::string>(expand("$(TWICE)"));
    // 1u << 20 is 1,048,576 characters. Doubling from 14 characters overshoots it well within the
    // hundred rounds, so this limit, not the round count, ends the expansion.
    EXPECT_EQ(twice.size(), 1u << 20);
}

// Many references to a long value would pass the bound many times over within one round: the text is cut at one
// mebibyte there too, whether the value is a text or a list, and the references after the cut are not expanded.
TEST(XABuildSettingReferenceExpansion, ManyReferencesToALongValueStopAtTheBoundWithinOneRound) {
    // `half` is 524,288 characters. Two references already reach the bound, so 64 of them would
    // ask for about 32 MiB before the separators.
    const std::string half(512 * 1024, 'x');
    const XADictionary settings{{"HALF", XAValue(half)},
                                {"HALVES", XAValue(XAValue::Array{XAValue(half), XAValue(half)})},
                                {"LATER", XAValue(std::string("later"))}};
    // "HALVES" is a list of two halves, and inside longer text a list is joined with a blank. One
    // reference to it therefore already passes the bound by one character.
    for (const std::string name : {"HALF", "HALVES"}) {
        std::string text;
        for (int reference = 0; reference < 64; ++reference) {
            text += "$(" + name + ")/";
        }
        text += "$(LATER)";
        const std::string expanded =
            XABuildSettingValueText(stringByResolvingBuildSettingReferencesInString(text, settings));
        EXPECT_EQ(expanded.size(), 1u << 20) << name;
        // `$(LATER)` sits after the cut, so finding "later" would mean expansion went on past the
        // bound.
        EXPECT_EQ(expanded.find("later"), std::string::npos) << name;
    }
}

// A reference standing alone, with only whitespace around it, returns the list value whole. Inside
// other text the list is joined with single blanks. A number is written in decimal, `true` as
// "YES", and a nested dictionary keeps its reference spelling.
TEST(XABuildSettingReferenceExpansion, ListValuesAreReturnedWholeOrJoined) {
    XADictionary settings{{"LIST", XAValue(XAValue::Array{XAValue("a b"), XAValue("c")})},
                          {"NUMBER", XAValue(std::int64_t(7))},
                          {"FLAG", XAValue(true)},
                          {"TEXT", XAValue("t")},
                          {"NESTED", XAValue(XADictionary{})}};
    using List = std::vector<std::string>;
    EXPECT_EQ(stringByResolvingBuildSettingReferencesInString("$(LIST)", settings),
              XABuildSettingValue(List{"a b", "c"}));
    EXPECT_EQ(stringByResolvingBuildSettingReferencesInString("  ${LIST}\n", settings),
              XABuildSettingValue(List{"a b", "c"}));
    EXPECT_EQ(stringByResolvingBuildSettingReferencesInString("-I $(LIST)", settings),
              XABuildSettingValue(std::string("-I a b c")));
    EXPECT_EQ(stringByResolvingBuildSettingReferencesInString("$(NUMBER) $(FLAG) $(TEXT) $(NESTED)", settings),
              XABuildSettingValue(std::string("7 YES t $(NESTED)")));
    // An empty list element still takes its place, so two blanks separate "x" and "y".
    EXPECT_EQ(XABuildSettingValueText(List{"x", "", "y"}), "x  y");
}

// The lookup records every name it is asked for. Returning `std::nullopt` counts as unset, so that
// reference keeps its spelling.
TEST(XABuildSettingReferenceExpansion, ALookupDecidesWhatIsSet) {
    std::vector<std::string> asked;
    XABuildSettingLookup lookup = [&asked](const std::string &name) -> std::optional<XABuildSettingValue> {
        asked.push_back(name);
        return name == "HOME" ? std::optional<XABuildSettingValue>("/home/u") : std::nullopt;
    };
    EXPECT_EQ(XAResolveBuildSettingReferences("${HOME}/$(UNSET)", lookup), XABuildSettingValue("/home/u/$(UNSET)"));
    // `Contains` is used because the test fixes neither the order nor the number of questions.
    EXPECT_THAT(asked, testing::Contains("UNSET"));
    // With no lookup at all, every reference counts as unset.
    EXPECT_EQ(XAResolveBuildSettingReferences("$(HOME)", nullptr), XABuildSettingValue("$(HOME)"));
}
