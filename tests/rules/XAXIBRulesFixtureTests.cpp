// The rules that hold XIB and storyboard files against the bundle and the code, through whole checking runs of small
// fixture apps: xib-resources (images named by a storyboard and two XIBs, and a framework target with a XIB),
// xib-resources-mac, xib-layout (views Xcode marked, with and without auto layout), xib-outlets (a File's Owner of two
// XIBs, one source file compiled without ARC), xib-outlets-mac (a window controller's and a plain object's XIBs) and
// xib-attributes (runtime attributes on custom classes).

#include "XAFixtureCheckSupport.h"

#include "config/XAConfiguration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Maps each diagnostic, in order, to the plain string of its instance info, or to an empty string
// when it has none, so a diagnostic without info keeps its place and the list stays as long as the
// diagnostics.
std::vector<std::string> infosOf(const XADiagnostics &diagnostics) {
    std::vector<std::string> infos;
    for (const XADiagnostic &diagnostic : diagnostics) {
        infos.push_back(diagnostic.instanceInfo() ? diagnostic.instanceInfo()->plainString() : "");
    }
    return infos;
}

} // namespace

TEST(XAXIBRulesFixtureTest, UnknownXIBResourcesAreReportedPerFileWithASuggestion) {
    XAScratchFolder scratch;
    const XAFixtureCheck check = XACheckFixture(scratch, "xib-resources", {"UnknownResourceXIBReference"});
    EXPECT_THAT(
        check.findings,
        ElementsAre(XAFixtureFinding{"App/About.xib", 0, "missing.png",
                                     "XIB references unknown resource named missing.png (Image) Did you mean "
                                     "Logo.png?"},
                    XAFixtureFinding{"App/Main.storyboard", 0, "logo.png",
                                     "Storyboard references unknown resource named logo.png (Image) Did you mean "
                                     "Logo.png?"},
                    XAFixtureFinding{"App/Welcome.xib", 0, "missing.png",
                                     "XIB references unknown resource named missing.png (Image) Did you mean "
                                     "Logo.png?"}))
        << "not the extension-less icon found as icon.png, the provisioning profile or the empty name";
    // Each diagnostic of the check, not only the matched findings, is held to error severity and
    // functionality impact.
    for (const XADiagnostic &diagnostic : check.diagnostics) {
        EXPECT_EQ(diagnostic.severity(), XADiagnosticSeverityError);
        EXPECT_EQ(diagnostic.impact(), XADiagnosticImpactFunctionality);
    }
}

// The same fixture is checked with the full-build option off and then on. Only the confidence
// differs between the two: medium for a dry run, high after a full build.
TEST(XAXIBRulesFixtureTest, AnUnknownXIBResourceIsLikelierAfterAFullBuild) {
    struct Case {
        bool fullBuild;
        XADiagnosticConfidence confidence;
    };
    for (const Case &testCase : {Case{false, XADiagnosticConfidenceMedium}, Case{true, XADiagnosticConfidenceHigh}}) {
        SCOPED_TRACE(testCase.fullBuild ? "full build" : "dry run");
        XAScratchFolder scratch;
        // The fifth argument carries the app options as a map, here only kFullBuild; the fourth
        // argument is left empty.
        const XAFixtureCheck check =
            XACheckFixture(scratch, "xib-resources", {"UnknownResourceXIBReference"}, {},
                           {{{XAConfiguration::kFullBuild, XAOptionValue(testCase.fullBuild)}}, {}});
        // ASSERT ends the case when the count is wrong, so the loop below cannot pass over an
        // empty list without checking anything.
        ASSERT_EQ(check.diagnostics.size(), 3u);
        for (const XADiagnostic &diagnostic : check.diagnostics) {
            EXPECT_EQ(diagnostic.confidence(), testCase.confidence);
        }
    }
}

// The framework case expects no findings at all, so EXPECT_EQ against its empty vector fails on
// any finding the rule gives for the Kit target.
TEST(XAXIBRulesFixtureTest, XIBResourcesOfAFrameworkAreNotCheckedAndMacSystemIconsAreSkipped) {
    struct Case {
        std::string fixture;
        std::map<std::string, XAOptionValue> appOptions;
        std::vector<XAFixtureFinding> expected;
    };
    const std::vector<Case> cases = {
        // The framework's XIB names a missing image, but the rule is for application targets.
        {"xib-resources", {{XAConfiguration::kTarget, XAOptionValue(std::string("Kit"))}}, {}},
        // A system icon is skipped and an image found with one of the platform's extensions; the other is not.
        {"xib-resources-mac",
         {},
         {{"App/Toolbar.xib", 0, "sidebar",
           "XIB references unknown resource named sidebar (Image) Did you mean toolbar.png?"}}},
    };
    for (const Case &testCase : cases) {
        // Names the fixture in any failure message, so a failure shows which of the two cases
        // broke.
        SCOPED_TRACE(testCase.fixture);
        XAScratchFolder scratch;
        const XAFixtureCheck check =
            XACheckFixture(scratch, testCase.fixture, {"UnknownResourceXIBReference"}, {}, {testCase.appOptions, {}});
        EXPECT_EQ(check.findings, testCase.expected);
    }
}

TEST(XAXIBRulesFixtureTest, MarkedViewsOfAutoLayoutFilesAreReportedMisplacedFirst) {
    XAScratchFolder scratch;
    const XAFixtureCheck check = XACheckFixture(scratch, "xib-layout", {"ViewLayoutInXIB"});
    EXPECT_THAT(
        infosOf(check.diagnostics),
        ElementsAre(
            "Misplaced view: UILabel Title (id Layout-2) \u2014 the frame of this view will be different at runtime.",
            "Ambiguous view: UIButton (id Layout-3) \u2014 the position and size of this view are ambiguous.",
            "Misplaced view: UIImageView (id Layout-4) \u2014 the frame of this view will be different at runtime.",
            "Ambiguous view: UIImageView (id Layout-4) \u2014 the position and size of this view are ambiguous."))
        << "nothing of Legacy.xib, which does not use auto layout";
    // Checked before the code below indexes [2] and [3], so a short list fails here instead of
    // being read past its end.
    ASSERT_EQ(check.diagnostics.size(), 4u);
    // Both diagnostics of the view reported twice carry the same instance identifier. The XML form
    // of the info names the view's class in an objcclass element.
    const XADiagnostic &both = check.diagnostics[2];
    EXPECT_EQ(both.instanceIdentifier(), "UIImageView (id Layout-4)");
    EXPECT_EQ(check.diagnostics[3].instanceIdentifier(), both.instanceIdentifier());
    EXPECT_THAT(both.instanceInfo()->xmlString(), HasSubstr("<objcclass>UIImageView</objcclass>"));
    EXPECT_EQ(both.impact(), XADiagnosticImpactMaintainability);
    EXPECT_EQ(both.severity(), XADiagnosticSeverityWarning);
    EXPECT_EQ(both.confidence(), XADiagnosticConfidenceAbsolute);
}

// Three findings, one in the class extension's file and two at the same line of PanelController.m,
// one for each XIB that connects that outlet.
TEST(XAXIBRulesFixtureTest, NonOwningOutletsOfTheFilesOwnerToTopLevelObjectsAreReportedPerXIB) {
    XAScratchFolder scratch;
    const XAFixtureCheck check = XACheckFixture(scratch, "xib-outlets", {"WeakReferenceToTopLevelXIBObject"});
    // Asserted before findings[0] to findings[2] are indexed.
    ASSERT_EQ(check.findings.size(), 3u)
        << "not the strong or retained outlets, the outlet to a subview nor the helper object's outlet";
    // The class extension's weak outlet, once for each XIB that connects it.
    EXPECT_EQ(check.findings[0].file, "App/PanelController+Legacy.m");
    EXPECT_EQ(check.findings[0].line, 5u);
    // The info is matched from "/App/" on, so the scratch folder's absolute prefix of the XIB path
    // does not matter. This finding's advice is retain instead of assign, unlike the weak outlets'
    // strong instead of weak.
    EXPECT_THAT(check.findings[0].info, HasSubstr("/App/Panel.xib. Use the retain attribute (instead of assign)"));
    EXPECT_EQ(check.findings[1].file, "App/PanelController.m");
    EXPECT_EQ(check.findings[1].line, 4u);
    EXPECT_EQ(check.findings[2].file, "App/PanelController.m");
    EXPECT_EQ(check.findings[2].line, 4u);
    std::vector<std::string> weakInfos = {check.findings[1].info, check.findings[2].info};
    std::sort(weakInfos.begin(), weakInfos.end());
    EXPECT_THAT(weakInfos[0], HasSubstr("/App/Panel.xib. Use the strong attribute (instead of weak) to keep the "
                                        "object from being deallocated prematurely."));
    EXPECT_THAT(weakInfos[1], HasSubstr("/App/PanelCompact.xib. Use the strong attribute (instead of weak)"));
    // No diagnostic of this rule carries an instance identifier.
    for (const XADiagnostic &diagnostic : check.diagnostics) {
        EXPECT_EQ(diagnostic.severity(), XADiagnosticSeverityError);
        EXPECT_EQ(diagnostic.confidence(), XADiagnosticConfidenceHigh);
        EXPECT_FALSE(diagnostic.instanceIdentifier().has_value());
    }
}

// On macOS a window controller (a view controller, a document) keeps the top-level objects of the XIB it loads, so its
// weak outlets to them are sound; another owner's are not.
TEST(XAXIBRulesFixtureTest, OwnersThatKeepTheirXIBsTopLevelObjectsMayHoldThemWeakly) {
    XAScratchFolder scratch;
    // Only the plain object's outlet in main.m is reported. The window controller subclass's weak
    // outlet to a top-level object gives nothing.
    const XAFixtureCheck check = XACheckFixture(scratch, "xib-outlets-mac", {"WeakReferenceToTopLevelXIBObject"});
    ASSERT_EQ(check.findings.size(), 1u) << "not the outlet of the window controller's subclass";
    EXPECT_EQ(check.findings[0].file, "App/main.m");
    EXPECT_EQ(check.findings[0].line, 13u);
    EXPECT_THAT(check.findings[0].info, HasSubstr("/App/Sidebar.xib. Use the strong attribute (instead of weak)"));
}

// Each XIB's runtime attributes are held against the class of the object that sets them, so the
// same unknown key gives one finding per XIB, each naming its own object ID.
TEST(XAXIBRulesFixtureTest, RuntimeAttributesAreHeldAgainstTheClassInEachXIB) {
    XAScratchFolder scratch;
    const XAFixtureCheck check = XACheckFixture(scratch, "xib-attributes", {"XIBRuntimeAttributeMismatch"});
    EXPECT_THAT(
        check.findings,
        ElementsAre(
            XAFixtureFinding{"App/Badge.xib", 0, "icon",
                             "User-defined runtime attribute configured for BadgeView key path icon has type "
                             "\u201cboolean\u201d (and value YES) but the type expected in setter is UIImage *. This "
                             "runtime attribute is set for XIB object ID Badge-2."},
            XAFixtureFinding{
                "App/Badge.xib", 0, "rank",
                "User-defined runtime attribute configured for BadgeView key path rank has type "
                "\u201cstring\u201d (and value &lt;b&gt; &amp; co) but the type expected in setter is NSInteger. "
                "This runtime attribute is set for XIB object ID Badge-2."},
            XAFixtureFinding{"App/Badge.xib", 0, "shadowDepth",
                             "User-defined runtime attribute configured for unknown BadgeView key path shadowDepth. "
                             "This runtime attribute is set for XIB object ID Badge-2."},
            XAFixtureFinding{"App/BadgeList.xib", 0, "shadowDepth",
                             "User-defined runtime attribute configured for unknown BadgeView key path shadowDepth. "
                             "This runtime attribute is set for XIB object ID List-1."}))
        << "keys found in the class, its superclass, class extension and category, the dotted key and the "
           "unimplemented GhostView give nothing";
    // The plain form strips the markup's tags and keeps its entities: the value was escaped, not taken for a tag.
    for (const XADiagnostic &diagnostic : check.diagnostics) {
        // Each diagnostic of this rule has medium confidence and error severity.
        EXPECT_EQ(diagnostic.confidence(), XADiagnosticConfidenceMedium);
        EXPECT_EQ(diagnostic.severity(), XADiagnosticSeverityError);
        // The instance identifier is compared with the key path to pick out the rank finding. Its
        // XML form wraps the value, still escaped, in a code element.
        if (diagnostic.instanceIdentifier() == "rank") {
            EXPECT_THAT(diagnostic.instanceInfo()->xmlString(), HasSubstr("<code>&lt;b&gt; &amp; co</code>"));
        }
    }
}

// The tidy project's target has no XIBs at all.
TEST(XAXIBRulesFixtureTest, TheXIBProjectRulesAreSilentOnTheTidyProject) {
    XAScratchFolder scratch;
    // Both rules are run at once on the RuleCase fixture, and neither may report anything.
    EXPECT_THAT(XACheckFixture(scratch, "RuleCase", {"UnknownResourceXIBReference", "ViewLayoutInXIB"}).findings,
                IsEmpty());
}
