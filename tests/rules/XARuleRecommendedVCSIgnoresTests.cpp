// The repository's ignore rules held against what an Xcode project should ignore, on the tidy project in prepared
// Git working copies.

#include "XAWorkingCopyCheckSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Each case applies only this rule, so every finding below belongs to it.
const char *const kRule = "RecommendedVCSIgnores";
const std::string kTidyProject = XATestFixturePath("projects/RuleCase");
// Copied into a std::string so cases can append patterns to the recommended ignores with +.
const std::string kRecommended = kXARecommendedGitIgnore;

// A finding reduced to the group it names and its markup. With the defaulted == and PrintTo below,
// gMock can compare and print whole lists of findings.
struct ReportedGroup {
    std::string name;
    std::string markup; // the finding's info
    bool operator==(const ReportedGroup &) const = default;
};

// It is in the same namespace as ReportedGroup, so gtest finds it by argument-dependent lookup
// when printing a mismatch.
void PrintTo(const ReportedGroup &group, std::ostream *stream) { *stream << group.name << ": " << group.markup; }

// Builds the expected finding for a group that has paths which should be ignored but are not.
// listItems holds the <li> entries separated by single spaces, the way the rule joins them in the
// cases below.
ReportedGroup shouldBeIgnored(const std::string &name, const std::string &listItems) {
    return {name, "<strong>" + name +
                      "</strong> should be ignored in the version control system. The un-ignored "
                      "paths are: <ul>" +
                      listItems + "</ul>"};
}

// The opposite case: a group that has ignored paths which should be tracked. The markup stresses
// "not".
ReportedGroup shouldNotBeIgnored(const std::string &name, const std::string &listItems) {
    return {name, "<strong>" + name +
                      "</strong> should <strong>not</strong> be ignored in the version control "
                      "system. The ignored paths are: <ul>" +
                      listItems + "</ul>"};
}

// Turns each finding into its group name, taken from the instance identifier, and its info markup.
// Along the way it checks the fields every finding of this rule shares: no file path, concern
// severity, maintainability impact and high confidence.
std::vector<ReportedGroup> reportedGroups(const XAFixtureCheck &check) {
    std::vector<ReportedGroup> groups;
    for (const XADiagnostic &diagnostic : check.diagnostics) {
        groups.push_back({diagnostic.instanceIdentifier().value_or(""), diagnostic.instanceInfo()->xmlString()});
        EXPECT_EQ(diagnostic.filePath(), std::nullopt);
        EXPECT_EQ(diagnostic.severity(), XADiagnosticSeverityConcern);
        EXPECT_EQ(diagnostic.impact(), XADiagnosticImpactMaintainability);
        EXPECT_EQ(diagnostic.confidence(), XADiagnosticConfidenceHigh);
    }
    return groups;
}

} // namespace

TEST(XARuleRecommendedVCSIgnoresTest, GroupsWhoseIgnoreStateDiffersFromTheExpectation) {
    // Each case is a working copy to prepare, options for the rule, and the groups expected in the
    // order they are reported.
    struct Case {
        const char *name;
        XAWorkingCopy workingCopy;
        XAFixtureRuleOptions options;
        std::vector<ReportedGroup> expected;
    };
    // Folder patterns are listed as written, such as build/. Options can expect workspace data or
    // Pods to be ignored, but Podfile.lock and Cartfile.resolved stay tracked whatever the options
    // say. The AppCode group is only looked at when an .idea folder exists.
    const std::vector<Case> cases = {
        {"the recommended ignores", {.files = {{".gitignore", kRecommended}}}, {}, {}},
        {"build folders and swap files ignored, but not .DS_Store",
         {.files = {{".gitignore", "build/\nDerivedData/\n*.swp\n*.mode1v3\n*.mode2v3\n*.perspectivev3\n"
                                   "*.moved-aside\n"}}},
         {},
         {shouldBeIgnored("Temporary files", "<li><code>.DS_Store</code></li>")}},
        {"nothing ignored: each folder pattern shown as its folder",
         {},
         {},
         {shouldBeIgnored("The Xcode build folder", "<li><code>build/</code></li> <li><code>DerivedData/</code></li>"),
          shouldBeIgnored("Temporary files", "<li><code>.DS_Store</code></li> <li><code>*.swp</code></li>"),
          shouldBeIgnored("Xcode private settings files", "<li><code>*.mode1v3</code></li> "
                                                          "<li><code>*.mode2v3</code></li> "
                                                          "<li><code>*.perspectivev3</code></li>"),
          shouldBeIgnored("Xcode moved-aside files", "<li><code>*.moved-aside</code></li>")}},
        {"ignored workspace data",
         {.files = {{".gitignore", kRecommended + "RuleCase.xcodeproj/project.xcworkspace/\n"}}},
         {},
         {shouldNotBeIgnored("The Xcode workspace data",
                             "<li><code>RuleCase.xcodeproj/project.xcworkspace/contents.xcworkspacedata</code></li>")}},
        {"ignored workspace data that should be ignored",
         {.files = {{".gitignore", kRecommended + "RuleCase.xcodeproj/project.xcworkspace/\n"}}},
         {{kRule, {{"workspaceIgnored", true}}}},
         {}},
        {"workspace data that should be ignored but is not",
         {.files = {{".gitignore", kRecommended}}},
         {{kRule, {{"workspaceIgnored", true}}}},
         {shouldBeIgnored("The Xcode workspace data",
                          "<li><code>RuleCase.xcodeproj/project.xcworkspace/contents.xcworkspacedata</code></li>")}},
        {"an ignored Pods folder without a Podfile", {.files = {{".gitignore", kRecommended + "Pods/\n"}}}, {}, {}},
        {"an ignored Pods folder with a Podfile one level up",
         {.rootAboveProject = true,
          .files = {{"../.gitignore", kRecommended + "Pods/\n"}, {"../Podfile", "target 'RuleCase'\n"}}},
         {},
         {shouldNotBeIgnored("CocoaPods", "<li><code>Pods/</code></li> <li><code>Pods/Manifest.lock</code></li>")}},
        {"an ignored Podfile.lock, whatever the options say",
         {.files = {{".gitignore", kRecommended + "Podfile.lock\n"}, {"Podfile", ""}}},
         {{kRule, {{"cocoaPodsIgnored", true}}}},
         {shouldBeIgnored("CocoaPods", "<li><code>Pods/</code></li> <li><code>Pods/Manifest.lock</code></li>"),
          shouldNotBeIgnored("CocoaPods Podfile.lock", "<li><code>Podfile.lock</code></li>")}},
        {"an ignored Cartfile.resolved",
         {.files = {{".gitignore", kRecommended + "Carthage/Build/\nCartfile.resolved\n"}, {"Cartfile", ""}}},
         {},
         {shouldNotBeIgnored("Carthage Cartfile.resolved", "<li><code>Cartfile.resolved</code></li>")}},
        {"Carthage folders against their options",
         {.files = {{".gitignore", kRecommended + "Carthage/Checkouts/\n"}, {"Cartfile", ""}}},
         {{kRule, {{"carthageCheckoutsIgnored", true}, {"carthageBuildIgnored", false}}}},
         {}},
        {"no .idea folder: the AppCode group is not looked at", {.files = {{".gitignore", kRecommended}}}, {}, {}},
        {"one AppCode pattern of three not ignored",
         {.files = {{".gitignore", kRecommended + ".idea/workspace.xml\n.idea/*.iws\n"}, {".idea/misc.xml", ""}}},
         {},
         {shouldBeIgnored("User-specific AppCode data files", "<li><code>.idea/tasks.xml</code></li>")}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh scratch folder for each case, so no repository or ignore file carries over from
        // the case before.
        XAScratchFolder scratch;
        const std::string xcodeproj = XAPrepareWorkingCopy(scratch, kTidyProject, testCase.workingCopy);
        const XAFixtureCheck check = XACheckProject(xcodeproj, {kRule}, testCase.options);
        // The comparison is ordered, so a reordered group list fails even if its content matches.
        EXPECT_THAT(reportedGroups(check), ElementsAreArray(testCase.expected));
    }
}

TEST(XARuleRecommendedVCSIgnoresTest, NothingWithoutAUsableGitRepository) {
    // None of these three gives a Git repository that can be opened.
    for (XAWorkingCopyKind kind :
         {XAWorkingCopyKind::BrokenGit, XAWorkingCopyKind::Mercurial, XAWorkingCopyKind::None}) {
        // The enum class cannot be streamed, so the trace shows its number.
        SCOPED_TRACE(static_cast<int>(kind));
        XAScratchFolder scratch;
        const std::string xcodeproj = XAPrepareWorkingCopy(scratch, kTidyProject, {.kind = kind});
        const XAFixtureCheck check = XACheckProject(xcodeproj, {kRule});
        EXPECT_THAT(check.findings, IsEmpty());
        // A broken .git still counts as Git, so the rule runs and finds nothing. Mercurial and no
        // version control at all make it skip with the quoted reason.
        EXPECT_EQ(XARuleWasNotApplied(check, kRule, "Applies to projects under Git version control."),
                  kind != XAWorkingCopyKind::BrokenGit);
    }
}
