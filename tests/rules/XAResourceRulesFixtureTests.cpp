// The rules that hold code against the resources and XIBs of a target, through whole checking runs of the fixture
// projects resources-ios (an app and a framework target, resources, an asset catalog, two XIBs and two libraries)
// and resources-mac (an app whose Resources and Copy Files phases copy the tools that two other targets build).

#include "XAFixtureCheckSupport.h"

#include "config/XAConfiguration.h"
#include "engine/XADiagnostic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::IsEmpty;

namespace {

const XARuleCaseSourceFile kLoadMissingImage{"Load.m", "#import <UIKit/UIKit.h>\n"
                                                       "UIImage *loadMissing(void) {\n"
                                                       "    return [UIImage imageNamed:@\"missing\"];\n"
                                                       "}\n"};

const XARuleCaseSourceFile kRunTools{"Tools.m", "#import <Cocoa/Cocoa.h>\n"
                                                "void runTools(void) {\n"
                                                "    [[NSBundle mainBundle] pathForResource:@\"helper\" ofType:nil];\n"
                                                "    [[NSBundle mainBundle] pathForResource:@\"agent\" ofType:nil\n"
                                                "                                inDirectory:@\"Tools\"];\n"
                                                "    [[NSBundle mainBundle] pathForResource:@\"agent\" ofType:nil];\n"
                                                "}\n"};

} // namespace

TEST(XAResourceRulesFixtureTest, AnUnknownResourceIsLikelierAfterAFullBuild) {
    struct Case {
        bool fullBuild;
        XADiagnosticConfidence confidence;
    };
    for (const Case &testCase : {Case{false, XADiagnosticConfidenceMedium}, Case{true, XADiagnosticConfidenceHigh}}) {
        SCOPED_TRACE(testCase.fullBuild ? "full build" : "dry run");
        XAScratchFolder scratch;
        const XAFixtureCheck check =
            XACheckFixture(scratch, "resources-ios", {"UnknownResourceCodeReference"}, {},
                           {{{XAConfiguration::kFullBuild, XAOptionValue(testCase.fullBuild)}}, {kLoadMissingImage}});
        ASSERT_EQ(check.findings.size(), 1u);
        EXPECT_EQ(check.findings.front().file, "CaseFiles/Load.m");
        EXPECT_EQ(check.findings.front().identifier, "missing");
        EXPECT_EQ(check.diagnostics.front().confidence(), testCase.confidence);
    }
}

// The stand-in's full build links no tool, so the bundle it lays out lacks the tools the app copies; a real build
// whose tool targets failed would lack them too. Either way the app's phases name them.
TEST(XAResourceRulesFixtureTest, ProductsCopiedAmongTheResourcesAreKnownWhetherOrNotTheBuildMadeThem) {
    for (const bool fullBuild : {false, true}) {
        SCOPED_TRACE(fullBuild ? "full build" : "dry run");
        XAScratchFolder scratch;
        const XAFixtureCheck check =
            XACheckFixture(scratch, "resources-mac", {"UnknownResourceCodeReference"}, {},
                           {{{XAConfiguration::kFullBuild, XAOptionValue(fullBuild)}}, {kRunTools}});
        ASSERT_EQ(check.findings.size(), 1u) << ::testing::PrintToString(check.findings);
        EXPECT_EQ(check.findings.front().line, 6u) << "the agent lies under Tools and among the executables only";
        EXPECT_EQ(check.findings.front().identifier, "agent");
    }
}

TEST(XAResourceRulesFixtureTest, TheRulesForAppsAreNotAppliedToAFramework) {
    XAScratchFolder scratch;
    const std::vector<std::string> appRules = {"UnknownResourceCodeReference", "UnnecessaryNibMethod"};
    const XAFixtureCheck kit = XACheckFixture(scratch, "resources-ios", appRules, {},
                                              {{{XAConfiguration::kTarget, XAOptionValue(std::string("Kit"))}}, {}});
    EXPECT_THAT(kit.findings, IsEmpty()) << "the framework's missing image and awakeFromNib are not looked at";
}
