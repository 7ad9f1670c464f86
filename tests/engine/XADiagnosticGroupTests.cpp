/*
 * Checks how diagnostics are split into groups and how a group orders, sorts and describes its
 * members. The local helpers build diagnostics at a chosen file and line, turn a group's members
 * into "path:line" strings for one matcher, and change the process's ICU default locale for one
 * test's scope. Most tests pass XATestDiagnostic values to groupsFromDiagnostics or
 * groupWithDiagnostics and check the result's order, representative or subtitle. The last test
 * reads two project fixtures with readPbxproj before asking each for its presentation's tab width.
 */
#include "engine/XADiagnosticGroup.h"

#include "XADiagnosticTestSupport.h"
#include "project/XAProject.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unicode/locid.h>

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

// Only path and line vary between diagnostics built here; columns are always 1 to 2 and byte
// offsets 0 to 1, and every other field keeps the XATestDiagnosticFields default.
XATestDiagnosticFields at(const std::string &path, std::uint64_t line) {
    XATestDiagnosticFields fields;
    fields.filePath = path;
    fields.start = XADiagnosticPosition{line, 1, 0};
    fields.end = XADiagnosticPosition{line, 2, 1};
    return fields;
}

std::vector<std::string> placesOf(const XADiagnosticGroup &group) {
    std::vector<std::string> places;
    for (const XADiagnostic &diagnostic : group.diagnostics()) {
        places.push_back(
            diagnostic.filePath().value_or("-") + ":" +
            (diagnostic.startPositionBytes() ? std::to_string(diagnostic.startPositionBytes()->line) : "-"));
    }
    return places;
}

// Sets the process's default locale for the test.
class XAScopedDefaultLocale {
public:
    // The current default is saved before it is replaced so the destructor can put it back. The
    // status from setDefault is not checked.
    explicit XAScopedDefaultLocale(const char *name) : saved_(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    // Restoring here keeps the locale change from reaching later tests that run in the same
    // process.
    ~XAScopedDefaultLocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved_, status);
    }

private:
    icu::Locale saved_;
};

} // namespace

// The default diagnostic and otherLine differ only in place, so they share one group of two. The
// low-confidence diagnostic forms the second group, which shows that confidence splits groups
// while file and line do not.
TEST(XADiagnosticGroupTest, DiagnosticsThatDifferInConfidenceFallIntoTwoGroups) {
    XATestDiagnosticFields low;
    low.confidence = XADiagnosticConfidenceLow;
    XATestDiagnosticFields otherLine = at("/p/b.m", 9);
    const auto groups = XADiagnosticGroup::groupsFromDiagnostics(
        {XATestDiagnostic(), XATestDiagnostic(low), XATestDiagnostic(otherLine)});
    ASSERT_THAT(groups, SizeIs(2));
    EXPECT_THAT(groups[0].diagnostics(), SizeIs(2));
    EXPECT_EQ(groups[1].representative()->confidence(), XADiagnosticConfidenceLow);
}

TEST(XADiagnosticGroupTest, AGroupIsOrderedByFileNameInByteOrderThenByLine) {
    XATestDiagnosticFields unplaced;
    unplaced.filePath = std::nullopt;
    const XADiagnosticGroup group = XADiagnosticGroup::groupWithDiagnostics(
        {XATestDiagnostic(at("/x/c.m", 7)), XATestDiagnostic(at("/y/a.m", 2)), XATestDiagnostic(at("/z/c.m", 1)),
         XATestDiagnostic(at("/a/b.m", 3)), XATestDiagnostic(at("/w/B.m", 5)), XATestDiagnostic(unplaced)});
    // Members are ordered by the last path component in byte order, so "B.m" (0x42) comes before
    // "a.m". Ties are broken by line, not by folder: the two c.m files give /z/c.m:1 before
    // /x/c.m:7. A missing path comes first.
    EXPECT_THAT(placesOf(group), ElementsAre("-:3", "/w/B.m:5", "/y/a.m:2", "/a/b.m:3", "/z/c.m:1", "/x/c.m:7"));
}

// Each sort descriptor pairs a key with an ascending flag. Descending severity puts the error
// group first and ascending puts the warning group first.
TEST(XADiagnosticGroupTest, GroupsSortByTheirFirstDiagnostics) {
    XATestDiagnosticFields error = at("/p/a.m", 1);
    error.severity = XADiagnosticSeverityError;
    auto groups = XADiagnosticGroup::groupsFromDiagnostics({XATestDiagnostic(), XATestDiagnostic(error)});
    groups = XADiagnosticGroup::sortedGroups(groups, {{"severity", false}});
    EXPECT_EQ(groups[0].representative()->severity(), XADiagnosticSeverityError);
    groups = XADiagnosticGroup::sortedGroups(groups, {{"severity", true}});
    EXPECT_EQ(groups[0].representative()->severity(), XADiagnosticSeverityWarning);
}

TEST(XADiagnosticGroupTest, TheSubtitleTellsWhatTheInstancesAre) {
    // A missing message clears the instance info instead of storing an empty string. This lets the
    // test cover groups whose members have no message at all.
    auto withMessage = [](std::optional<std::string> message, std::optional<std::string> identifier,
                          std::string path = "/p/a.m") {
        XATestDiagnosticFields fields = at(path, 1);
        fields.message = message.value_or("");
        fields.identifier = std::move(identifier);
        XADiagnostic diagnostic = XATestDiagnostic(fields);
        if (!message) {
            diagnostic.setInstanceInfo(std::nullopt);
        }
        return diagnostic;
    };
    // When all members share one message, the subtitle is that message with its markup removed,
    // and the two paragraphs are joined by two spaces.
    XADiagnostics sameMessage(3, withMessage("<p>one</p><p>two</p>", "x"));
    XADiagnostics sevenIdentifiers;
    // Seven distinct identifiers give a subtitle that lists them sorted, shows only the first five
    // and then an ellipsis.
    for (const std::string identifier : {"g", "f", "e", "d", "c", "b", "a"}) {
        sevenIdentifiers.push_back(withMessage("about " + identifier, identifier));
    }
    // With no identifiers, names come from file names, and the two b.m files become one name. The
    // subtitle puts "b.m" before "Z.m", unlike the byte order used for the members.
    const XADiagnostics fileNames = {withMessage("1", std::nullopt, "/p/Z.m"), withMessage("2", std::nullopt, "/p/b.m"),
                                     withMessage("3", std::nullopt, "/q/b.m")};
    // Both instance infos are cleared, so they count as the same, yet the subtitle still names the
    // identifiers.
    const XADiagnostics noMessages = {withMessage(std::nullopt, "y"), withMessage(std::nullopt, "x")};
    // One member has no identifier and the other has an empty one, both in the same file, so the
    // subtitle is only the count.
    const XADiagnostics nothingToName = {withMessage("1", std::nullopt), withMessage("2", "")};

    EXPECT_EQ(XADiagnosticGroup::groupWithDiagnostics(sameMessage).groupSubtitle().string(), "one  two");
    EXPECT_EQ(XADiagnosticGroup::groupWithDiagnostics(sevenIdentifiers).groupSubtitle().string(),
              "7 instances (a, b, c, d, e, \u2026)");
    EXPECT_EQ(XADiagnosticGroup::groupWithDiagnostics(fileNames).groupSubtitle().string(), "3 instances (b.m, Z.m)");
    const XADiagnosticGroup withoutMessages = XADiagnosticGroup::groupWithDiagnostics(noMessages);
    EXPECT_TRUE(withoutMessages.allDiagnosticsHaveSameInstanceInfo());
    EXPECT_EQ(withoutMessages.groupSubtitle().string(), "2 instances (x, y)");
    EXPECT_EQ(XADiagnosticGroup::groupWithDiagnostics(nothingToName).groupSubtitle().string(), "2 instances");
}

// The locale is set to en_US so that language names come out in English.
TEST(XADiagnosticGroupTest, LocalizationFilesAreNamedByTheirLanguages) {
    const XAScopedDefaultLocale english("en_US");
    XATestDiagnosticFields german = at("/p/de.lproj/Localizable.strings", 1);
    german.identifier = "k1";
    XATestDiagnosticFields french = at("/p/fr.lproj/Localizable.strings", 2);
    french.identifier = "k2";
    french.message = "other";
    const XADiagnosticGroup group =
        XADiagnosticGroup::groupWithDiagnostics({XATestDiagnostic(german), XATestDiagnostic(french)});
    EXPECT_TRUE(group.diagnosticFilePathsAreAllInLocalizationBundles());
    EXPECT_THAT(group.uniqueDiagnosticFilePathLocalizationBundleLanguageNames(), ElementsAre("German", "French"));
    EXPECT_EQ(group.groupSubtitle().string(), "2 instances (French, German)");
    // The default diagnostic's path, /p/App/main.m, is not inside an .lproj folder, so the group
    // is not all localization files.
    EXPECT_FALSE(XADiagnosticGroup::groupWithDiagnostics({XATestDiagnostic(german), XATestDiagnostic()})
                     .diagnosticFilePathsAreAllInLocalizationBundles());
}

TEST(XADiagnosticGroupTest, ThePresentationTakesTheProjectsTabWidth) {
    XAProject withTabWidth(XATestFixturePath("projects/MacApp/MacApp.xcodeproj"));
    XAProject withoutTabWidth(XATestFixturePath("projects/iOSApp/iOSApp.xcodeproj"));
    // Both pbxproj files must be read before presentationForProject can see a project's tab width.
    // A project without one falls back to 4.
    ASSERT_TRUE(withTabWidth.readPbxproj(nullptr) && withoutTabWidth.readPbxproj(nullptr));
    EXPECT_EQ(XADiagnosticPresentation::presentationForProject(withTabWidth).indentTabWidth(), 8);
    EXPECT_EQ(XADiagnosticPresentation::presentationForProject(withoutTabWidth).indentTabWidth(), 4);
    EXPECT_EQ(XAHTMLTemplateBodyClassesForOSXVersion(10, 10), "yosemite");
    EXPECT_EQ(XAHTMLTemplateBodyClassesForOSXVersion(10, 11), "");
}
