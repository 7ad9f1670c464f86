/*
 * Tests how rule sets are built from tags, names and exclusions, and how rules rank for search
 * queries. testRules builds one static registry of described rules, shared by every test. build
 * passes a tag list, a name list and an exclusion list to ruleSetWithRulesWithTags against that
 * registry. It collects each error message reported along the way and the short names of the
 * resulting set in set order. The tests check the order of the selected rules, the set's name,
 * case handling, error messages with suggestions, whether clang is required, and relevance scores.
 */
#include "engine/XARuleSet.h"

#include "config/XAConfiguration.h"
#include "engine/XARuleIntroductionOrder.h"
#include "engine/XARuleSearch.h"
#include "engine/XATestRuleDescriptors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rules with the names of real ones, registered out of introduction order.
const XATestRules &testRules() {
    // The lambda is called once, on first use, and the resulting rules are kept for the rest of
    // the test program.
    static const XATestRules rules([] {
        std::vector<XATestRuleDefinition> definitions = {{"DotSyntax", {"Style"}},
                                                         {"NSLogUsed", {"Recommended", "BestPractice"}},
                                                         {"ObjCPointerComparison", {"Experimental", "Recommended"}},
                                                         {"FileRefWithAbsPath", {"Config", "Recommended"}}};
        // Index 1 is NSLogUsed and index 3 is FileRefWithAbsPath. The markup name and description
        // of NSLogUsed are what the search scores at the end match against. Because
        // FileRefWithAbsPath is not a cursor rule, a set holding only it needs no clang.
        definitions[1].ruleName = "<cfunction>NSLog</cfunction> used";
        definitions[1].ruleDescription = "Reports calls of the logging function in shipped code.";
        definitions[3].isCursorRule = false;
        definitions[3].ruleName = "File reference with absolute path";
        // The rules introduced last, from number 105 on.
        const std::vector<std::string> &table = XARuleShortNamesInOrderOfIntroduction();
        // Every short name from index 105 to the end of the introduction table is added with the
        // tag Pedantic. The new_since search test relies on these entries.
        for (std::size_t number = 105; number < table.size(); ++number) {
            definitions.emplace_back(table[number], std::vector<std::string>{"Pedantic"});
        }
        return definitions;
    }());
    return rules;
}

struct BuiltSet {
    XARuleSet set;
    std::vector<std::string> shortNames;
    std::vector<std::string> errors;
};

BuiltSet build(const std::vector<std::string> &tags, const std::vector<std::string> &names,
               const std::vector<std::string> &excluded) {
    BuiltSet built;
    built.set = XARuleSet::ruleSetWithRulesWithTags(
        tags, names, excluded,
        [&built](const XAProgressMessage &message) {
            // Every report is expected to be an error; any other kind fails the test but is still
            // recorded.
            EXPECT_EQ(message.kind(), XAProgressMessageKindError);
            built.errors.push_back(message.message());
        },
        testRules().registry());
    for (const XARuleDescriptor *rule : built.set.rules()) {
        built.shortNames.push_back(rule->shortName);
    }
    return built;
}

TEST(XARuleSetTest, TagsSelectPublicRulesInIntroductionOrderIgnoringCase) {
    // Tags match regardless of case. ObjCPointerComparison also carries Recommended, but its
    // Experimental tag makes it non-public, so it is left out. The name reads: count, the tags as
    // given, then the short names.
    BuiltSet built = build({"recommended"}, {}, {});
    EXPECT_THAT(built.shortNames, ElementsAre("NSLogUsed", "FileRefWithAbsPath"));
    EXPECT_EQ(built.set.name(), "2 Rules tagged [recommended]: NSLogUsed, FileRefWithAbsPath");
    EXPECT_THAT(built.errors, IsEmpty());
    EXPECT_EQ(build({"Recommended"}, {}, {}).shortNames, built.shortNames);
    // True because NSLogUsed is a cursor rule.
    EXPECT_TRUE(built.set.requiresClang());
}

TEST(XARuleSetTest, NamedRulesFollowOnceAndMayBeNonPublic) {
    // Named rules are appended after the tagged ones. Names match regardless of case, and a rule
    // already selected is not added again. A non-public rule is taken when it is named. Once names
    // are given, the set's name drops the "tagged" part.
    BuiltSet built = build({"Recommended"}, {"dotsyntax", "NSLogUsed", "ObjCPointerComparison"}, {});
    // NSLogUsed stays where its tag put it.
    EXPECT_THAT(built.shortNames, ElementsAre("NSLogUsed", "FileRefWithAbsPath", "DotSyntax", "ObjCPointerComparison"));
    EXPECT_EQ(built.set.name(), "4 Rules: NSLogUsed, FileRefWithAbsPath, DotSyntax, ObjCPointerComparison");
}

TEST(XARuleSetTest, UnknownNamesAreReportedWithASuggestionAndSkipped) {
    // A near miss gets a suggestion and is skipped without stopping the build, so DotSyntax still
    // makes it in.
    BuiltSet built = build({}, {"NSLogUse", "DotSyntax"}, {});
    EXPECT_THAT(built.errors, ElementsAre("Cannot find rule with name 'NSLogUse'. Did you mean 'NSLogUsed'?"));
    EXPECT_THAT(built.shortNames, ElementsAre("DotSyntax"));

    XARuleRegistry empty;
    std::vector<std::string> errors;
    XARuleSet::ruleSetWithRulesWithTags(
        {}, {"NSLogUsed"}, {}, [&errors](const XAProgressMessage &message) { errors.push_back(message.message()); },
        empty);
    // With an empty registry there is nothing to suggest; the message then ends in a period and a
    // space.
    EXPECT_THAT(errors, ElementsAre("Cannot find rule with name 'NSLogUsed'. "));
}

TEST(XARuleSetTest, AnUnrelatedRuleIsNoSuggestion) {
    EXPECT_THAT(build({}, {"NoSuchRule"}, {}).errors, ElementsAre("Cannot find rule with name 'NoSuchRule'. "));
}

TEST(XARuleSetTest, UnknownNamesOfTheRuleSelectionAreFoundBeforeASetIsBuilt) {
    XAConfiguration configuration;
    // The result of appOptionWithLongName is dereferenced, so each option named here must exist.
    const auto set = [&configuration](const char *option, std::vector<std::string> values) {
        configuration.setValue(XAOptionValue::stringArray(values), *XAConfiguration::appOptionWithLongName(option));
    };
    set(XAConfiguration::kRules, {"dotsyntax", "NSLogUse"});
    set(XAConfiguration::kOnlyRules, {"NoSuchRule"});
    set(XAConfiguration::kExcludedRules, {"nslogused", "FileRefWithAbsPath"});
    set(XAConfiguration::kRuleTags, {"style", "Experimental", "NoSuchTag"});
    std::vector<std::pair<std::string, std::string>> unknown;
    for (const XAUnknownRuleSelectionName &name :
         XARuleSet::unknownNamesInRuleSelection(configuration, testRules().registry())) {
        unknown.emplace_back(name.optionLongName, name.problem);
    }
    // Problems come in option order. "dotsyntax" in rules is not reported because rule names match
    // regardless of case there. "nslogused" in excludedRules is reported because exclusion
    // compares case-sensitively. Tags match regardless of case, so only NoSuchTag is reported.
    EXPECT_THAT(unknown,
                ElementsAre(std::pair("rules", "Unknown rule name: NSLogUse. Did you mean 'NSLogUsed'?"),
                            std::pair("onlyRules", "Unknown rule name: NoSuchRule"),
                            std::pair("excludedRules", "Unknown rule name: nslogused. Did you mean 'NSLogUsed'?"),
                            std::pair("ruleTags", "Unknown tag name: NoSuchTag")));
    EXPECT_THAT(XARuleSet::unknownNamesInRuleSelection(XAConfiguration(), testRules().registry()), IsEmpty());
}

TEST(XARuleSetTest, ExclusionIsCaseSensitive) {
    // A lower-case exclusion matches nothing, so both tagged rules stay.
    EXPECT_THAT(build({"Recommended"}, {}, {"nslogused"}).shortNames, ElementsAre("NSLogUsed", "FileRefWithAbsPath"));
    BuiltSet built = build({"Recommended"}, {}, {"NSLogUsed"});
    EXPECT_THAT(built.shortNames, ElementsAre("FileRefWithAbsPath"));
    // Only FileRefWithAbsPath is left, and it is not a cursor rule, so no clang is needed.
    EXPECT_FALSE(built.set.requiresClang());
}

TEST(XARuleSetTest, NothingMatchingGivesAnEmptyNamedSet) {
    BuiltSet built = build({"Nothing", "Else"}, {}, {});
    EXPECT_THAT(built.shortNames, IsEmpty());
    // An empty result keeps its tag-based name, which ends in ": " with nothing after it. A set
    // filled by hand has no tags, so its name is just the joined short names.
    EXPECT_EQ(built.set.name(), "0 Rules tagged [Nothing, Else]: ");
    XARuleSet unnamed;
    unnamed.rules().push_back(&testRules().rule("DotSyntax"));
    unnamed.rules().push_back(&testRules().rule("NSLogUsed"));
    EXPECT_EQ(unnamed.name(), "DotSyntax, NSLogUsed");
}

TEST(XARuleSearchTest, NewSinceFindsTheRulesIntroducedAfterTheNumber) {
    std::vector<std::uint64_t> found;
    for (const XARuleDescriptor *rule : testRules().registry().allRules()) {
        // A nonzero relevance counts as a match; only introduction numbers 111 through 119 pass
        // "new_since:110".
        if (XARuleRelevanceForSearchQuery(*rule, "new_since:110") != 0) {
            found.push_back(rule->introductionOrderNumber());
        }
    }
    EXPECT_THAT(found, ElementsAre(111, 112, 113, 114, 115, 116, 117, 118, 119));
    // The rule right after the number ranks first.
    const XARuleDescriptor &next = testRules().rule("SuspiciousDateTimeFormat");
    const XARuleDescriptor &last = testRules().rule("SourceFileHeaderComment");
    // The first argument ranks higher, so the result is 1; swapping the arguments gives -1.
    EXPECT_EQ(XARuleCompareUsingSearchRelevance(next, last, "new_since:110"), 1);
    EXPECT_EQ(XARuleCompareUsingSearchRelevance(last, next, "new_since:110"), -1);
}

TEST(XARuleSearchTest, ScoresNamesAboveShortNamesTagsAndDescriptions) {
    const XARuleDescriptor &nsLog = testRules().rule("NSLogUsed");
    const struct {
        const char *query;
        std::uint64_t relevance;
    } cases[] = {
        {"log used", 120},    // the plain rule name contains the query
        {"NSLogUse", 100},    // only the short name contains it
        {"bestpractice", 80}, // a tag
        {"used NSLog", 112},  // two words in common with the rule name
        {"shipped code", 20}, // only the description
        {"nothing similar", 0},
    };
    // Each failing case prints its query, so the failing row can be found.
    for (const auto &c : cases) {
        EXPECT_EQ(XARuleRelevanceForSearchQuery(nsLog, c.query), c.relevance) << c.query;
    }
}

TEST(XARuleSearchTest, BaseRelevanceCountsWordsInCommonUpToNine) {
    EXPECT_EQ(XARuleBaseRelevanceForString("Unused Method", "unused"), 20u);
    // Two shared words give 12 and eleven shared words give 19: the count above 10 grows by one
    // per shared word and stops at nine.
    EXPECT_EQ(XARuleBaseRelevanceForString("possibly unused method", "method  unused"), 12u);
    EXPECT_EQ(XARuleBaseRelevanceForString("a b c d e f g h i j k", "k j i h g f e d c b a"), 19u);
    EXPECT_EQ(XARuleBaseRelevanceForString("translation punctuation", "punct x"), 5u);
    EXPECT_EQ(XARuleBaseRelevanceForString("translation", "x y"), 0u);
}

} // namespace
