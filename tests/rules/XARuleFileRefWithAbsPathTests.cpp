// The absolute file references of a fixture project, with system paths reported or allowed.

#include "engine/XARuleContext.h"
#include "engine/XARuleRegistry.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Runs FileRefWithAbsPath alone on the AbsoluteRefs fixture, with allowSystemPaths set from the
// argument. It returns each finding's file path in the rule's order, with an empty string for a
// finding that has none. If diagnostics is given, it also receives the findings so the caller can
// check their other fields.
std::vector<std::string> reportedPaths(bool allowSystemPaths, XADiagnostics *diagnostics = nullptr) {
    const XARuleDescriptor *rule = XARuleRegistry::shared().ruleWithShortName("FileRefWithAbsPath");
    EXPECT_NE(rule, nullptr);
    auto project = XAProject::projectWithXcodeproj(XATestFixturePath("projects/AbsoluteRefs/AbsoluteRefs.xcodeproj"));
    EXPECT_TRUE(project->readPbxproj(nullptr));
    XAConfiguration configuration;
    // The option is found on the rule by its long name and stored under the rule's short name.
    configuration.setValue(allowSystemPaths, *rule->optionWithLongName("allowSystemPaths"), rule->shortName);
    // No target is given, so the rule sees the project as a whole.
    XARuleContext context(project, nullptr, nullptr, configuration, nullptr, nullptr, {rule});
    const XADiagnostics found = rule->applyWithContext(context);
    std::vector<std::string> paths;
    for (const XADiagnostic &diagnostic : found) {
        paths.push_back(diagnostic.filePath().value_or(""));
    }
    if (diagnostics) {
        *diagnostics = found;
    }
    return paths;
}

} // namespace

TEST(XARuleFileRefWithAbsPathTest, EveryAbsoluteReferenceIsReportedByDefault) {
    XADiagnostics diagnostics;
    // allowSystemPaths is false here. Compared with SystemPathsMayBeAllowed, the /System and
    // Xcode.app paths count as system paths, but /Users and /usr/local do not.
    EXPECT_THAT(reportedPaths(false, &diagnostics),
                testing::UnorderedElementsAre("/Users/dev/Shared/Logo.png", "/System/Library/Frameworks/Foo.framework",
                                              "/usr/local/include/foo.h",
                                              "/Applications/Xcode.app/Contents/Developer/usr/include/bar.h"))
        << "a group-relative path that begins with a slash, and relative references, are not";
    for (const XADiagnostic &diagnostic : diagnostics) {
        EXPECT_EQ(diagnostic.severity(), XADiagnosticSeverityError);
        EXPECT_EQ(diagnostic.impact(), XADiagnosticImpactMaintainability);
        EXPECT_EQ(diagnostic.confidence(), XADiagnosticConfidenceAbsolute);
        // Every finding has the same advice, and no position because it concerns the whole
        // reference.
        EXPECT_EQ(diagnostic.instanceInfo()->plainString(), "Use a relative location for this file reference instead.");
        EXPECT_FALSE(diagnostic.hasStartPositionInfo());
        EXPECT_NE(diagnostic.exclusionResistance(), 0u) << "outside the project folder, so outside the working copy";
    }
}

TEST(XARuleFileRefWithAbsPathTest, SystemPathsMayBeAllowed) {
    EXPECT_THAT(reportedPaths(true),
                testing::UnorderedElementsAre("/Users/dev/Shared/Logo.png", "/usr/local/include/foo.h"));
}
