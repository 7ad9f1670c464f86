/*
 * Checks what makes two XADiagnostic values equal, their unique keys, the texts, colours and
 * images of the severity, confidence and impact scales, file display names, and sorting by place.
 * Each case builds a diagnostic from XATestDiagnosticFields with designated initializers, so only
 * the fields named differ from the defaults in the test support header. The null diagnostic is
 * checked as a shared instance that equals only itself and its copies.
 */
#include "engine/XADiagnosticTestSupport.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

// The identifier, position context and user info are left out of equality and the hash, so the set
// keeps only one of the two.
TEST(XADiagnosticTest, IdentityIgnoresIdentifierContextAndUserInfo) {
    XADiagnostic first = XATestDiagnostic({.identifier = "a", .positionContext = "-[A a]"});
    XADiagnostic second = XATestDiagnostic({.identifier = "b", .positionContext = std::nullopt});
    second.userInfo().set("key", XAValue("value"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.hash(), second.hash());
    std::unordered_set<XADiagnostic> set = {first, second};
    EXPECT_EQ(set.size(), 1u);
}

// Each entry changes one field from the defaults, and each change alone breaks equality. The
// unique key is printed on failure to show which part was affected.
TEST(XADiagnosticTest, IdentityTakesMessageFileScalesAndBytePositions) {
    const XADiagnostic base = XATestDiagnostic();
    // The start position differs from the default only in its byte offset, 40 against 41, which
    // shows that the byte offset is part of the identity.
    const XATestDiagnosticFields changes[] = {
        {.message = "other"},
        {.filePath = "/p/App/other.m"},
        {.start = XADiagnosticPosition{3, 5, 41}},
        {.end = std::nullopt},
        {.severity = XADiagnosticSeverityError},
        {.confidence = XADiagnosticConfidenceLow},
        {.impact = XADiagnosticImpactFunctionality},
    };
    for (const XATestDiagnosticFields &fields : changes) {
        EXPECT_NE(XATestDiagnostic(fields), base) << XATestDiagnostic(fields).uniqueKey();
    }
}

TEST(XADiagnosticTest, KeyOfADiagnosticWithoutPositionsEndsWithAnEmptyPart) {
    const XADiagnostic whole = XATestDiagnostic({.start = std::nullopt, .end = std::nullopt});
    // The parts are joined with " §§§ ". With no positions, the last part is empty, so the key
    // ends with a separator followed by a space.
    EXPECT_EQ(whole.uniqueKey(), "Test rule \u00A7\u00A7\u00A7 <codesymbol>x</codesymbol> is wrong \u00A7\u00A7\u00A7 "
                                 "/p/App/main.m \u00A7\u00A7\u00A7 5 \u00A7\u00A7\u00A7 8 \u00A7\u00A7\u00A7 3 "
                                 "\u00A7\u00A7\u00A7 ");
    EXPECT_EQ(whole.bytePositionsString(), "");
    EXPECT_FALSE(whole.hasFilePositionInfo());
    // The default start {3, 5, 40} and end {3, 9, 44} print as line:column:offset.
    EXPECT_EQ(XATestDiagnostic().bytePositionsString(), "[3:5:40 - 3:9:44]");
}

TEST(XADiagnosticTest, AChangedMessageKeepsTheIdentity) {
    XADiagnostic diagnostic = XATestDiagnostic();
    const XADiagnostic original = diagnostic;
    // Replacing the message keeps the diagnostic equal to its earlier copy. An empty message falls
    // back to the rule's own description.
    diagnostic.setInstanceInfo(XAXMLString("a new message"));
    EXPECT_EQ(diagnostic, original);
    EXPECT_EQ(diagnostic.diagnosticDescription(), XAXMLString("a new message"));
    diagnostic.setInstanceInfo(XAXMLString(""));
    EXPECT_EQ(diagnostic.diagnosticDescription(), XAXMLString("Finds <em>tests</em>"));
}

TEST(XADiagnosticTest, TheNullDiagnosticEqualsOnlyItself) {
    // nullDiagnostic returns the same instance every time.
    const XADiagnostic &null = XANullDiagnostic::nullDiagnostic();
    EXPECT_EQ(&null, &XANullDiagnostic::nullDiagnostic());
    EXPECT_TRUE(null.isNullDiagnostic());
    EXPECT_EQ(null.hash(), 1982u);
    const XADiagnostic real = XATestDiagnostic();
    EXPECT_NE(null, real);
    EXPECT_NE(real, null);
    EXPECT_EQ(null, XANullDiagnostic::nullDiagnostic());
    // A copy of the null diagnostic is still the null diagnostic.
    const XADiagnostic copy = null;
    EXPECT_EQ(copy, null);
}

TEST(XADiagnosticTest, SeverityNamesAreExact) {
    EXPECT_EQ(XADiagnostic::severityForName("Fatal"), 10);
    EXPECT_EQ(XADiagnostic::severityForName("Concern"), 3);
    // Name lookup is case-sensitive: "warning" and the unknown "None" both give 0. A value with no
    // name gives nullopt.
    EXPECT_EQ(XADiagnostic::severityForName("warning"), 0);
    EXPECT_EQ(XADiagnostic::severityForName("None"), 0);
    EXPECT_EQ(XADiagnostic::severityNames(), (std::vector<std::string>{"Concern", "Warning", "Error", "Fatal"}));
    EXPECT_EQ(XADiagnostic::nameOfSeverity(4), std::nullopt);
}

TEST(XADiagnosticTest, ScalesGiveTextsColoursAndImages) {
    // Zero on each scale: impact has an empty text and no image, while confidence reads "None".
    const XADiagnostic none = XATestDiagnostic({.severity = 0, .confidence = 0, .impact = 0});
    EXPECT_EQ(none.impactString(), "");
    EXPECT_EQ(none.impactImage(), std::nullopt);
    EXPECT_EQ(none.confidenceString(), "None");
    EXPECT_EQ(none.confidenceDescription(), "");
    EXPECT_EQ(none.confidenceColor(), XAColor::redColor());
    EXPECT_EQ(none.severityColor(), XAColor::whiteColor());
    EXPECT_EQ(none.severityImage(), std::nullopt);

    const XADiagnostic medium = XATestDiagnostic({.severity = 3, .confidence = 5, .impact = 2});
    EXPECT_EQ(medium.severityString(), "Concern");
    EXPECT_EQ(medium.severityImage(), "severity_concern");
    // The colour component is a floating-point value, so it is compared with a tolerance.
    EXPECT_NEAR(medium.severityColor()->red, 171.0 / 255, 1e-6);
    EXPECT_EQ(medium.confidenceDescription(), "This might be a false positive, but probably isn't.");
    EXPECT_EQ(medium.confidenceImage(), "confidence_medium");
    EXPECT_EQ(medium.impactString(), "Maintainability");
    EXPECT_EQ(medium.impactImage(), "impact_maintainability");
    // The key is the rule's short name, then severity, impact and confidence: here 3, 2 and 5.
    EXPECT_EQ(medium.collationKey(), "TestRule -- 3 2 5");

    // Values that no scale names give nullopt for both text and colour.
    const XADiagnostic unknown = XATestDiagnostic({.severity = 4, .confidence = 7, .impact = 9});
    EXPECT_EQ(unknown.severityString(), std::nullopt);
    EXPECT_EQ(unknown.severityColor(), std::nullopt);
    EXPECT_EQ(unknown.confidenceString(), std::nullopt);
    EXPECT_EQ(unknown.confidenceColor(), std::nullopt);
    EXPECT_EQ(unknown.impactString(), std::nullopt);
}

TEST(XADiagnosticTest, TheCombinedImageDrawsTheImpactOverTheSeverityOnce) {
    const XADiagnostic warning = XATestDiagnostic({.severity = 5, .confidence = 8, .impact = 2});
    const std::optional<std::string> combined = warning.impactAndSeverityImage();
    ASSERT_TRUE(combined);
    // Built for the same pair of values, the combined image must be the same string.
    EXPECT_EQ(combined, XADiagnostic::combinedImageForImpact(2, 5)) << "the picture of the pair, from the cache";
    EXPECT_EQ(
        combined->rfind(R"(<svg xmlns="http://www.w3.org/2000/svg" width="76" height="76" viewBox="0 0 76 76">)", 0),
        0u)
        << *combined;
    // The severity's picture (a yellow disc) first, the impact's (a ring around "M") painted over it, each filling
    // the square.
    const std::size_t severity = combined->find("#e6e600");
    const std::size_t impact = combined->find(">M</text>");
    ASSERT_NE(severity, std::string::npos) << *combined;
    ASSERT_NE(impact, std::string::npos) << *combined;
    EXPECT_LT(severity, impact);
    // The SVG is 76 by 76. The severity's picture comes before the impact's, so the impact is
    // painted over it.
    EXPECT_EQ(combined->find("width=\"18\""), std::string::npos) << "the pictures are scaled to the square";

    // Without a severity picture there is no combined image. Impact 0 yields only the severity's
    // picture, with no text element.
    EXPECT_EQ(XADiagnostic::combinedImageForImpact(2, 0), std::nullopt) << "no severity picture, no combination";
    const std::optional<std::string> withoutImpact = XADiagnostic::combinedImageForImpact(0, 9);
    ASSERT_TRUE(withoutImpact);
    EXPECT_EQ(withoutImpact->find("<text"), std::string::npos) << "only the severity's picture";
}

TEST(XADiagnosticTest, FileDisplayNameKeepsTheLocalizationFolder) {
    struct Case {
        std::optional<std::string> path;
        std::optional<std::string> displayName;
    };
    const Case cases[] = {
        {"/p/App/de.lproj/Main.strings", "de.lproj/Main.strings"},
        {"/p/App/en.lproj/Sub/Localizable.strings", "en.lproj/Sub/Localizable.strings"},
        {"/p/App/main.m", "main.m"},
        {std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        // Paths inside an .lproj folder keep that folder and any subfolders below it. Other paths
        // give only the file name, and a missing path gives nullopt.
        EXPECT_EQ(XATestDiagnostic({.filePath = c.path}).fileDisplayName(), c.displayName);
    }
}

} // namespace

// Findings gathered from files checked in parallel arrive in any order; sorted by place they come out alike.
TEST(XADiagnosticTest, SortingByPlaceOrdersByFileThenOffsetsAndKeepsTies) {
    // Only file, byte offsets and message are set. The message serves as a label for reading back
    // the order.
    const auto at = [](std::optional<std::string> file, std::uint64_t start, std::uint64_t end, std::string message) {
        XATestDiagnosticFields fields;
        fields.filePath = std::move(file);
        fields.start = XADiagnosticPosition{1, 1, start};
        fields.end = XADiagnosticPosition{1, 1, end};
        fields.message = std::move(message);
        return XATestDiagnostic(fields);
    };
    XADiagnostics diagnostics = {at("/p/b.m", 10, 20, "b10"),     at("/p/a.m", 50, 60, "a50"),
                                 at("/p/b.m", 10, 15, "b10-15"),  at(std::nullopt, 0, 0, "project"),
                                 at("/p/a.m", 5, 9, "a5 first"),  at("/p/a.m", 5, 9, "a5 second"),
                                 at("/p/a.h", 100, 110, "header")};
    XASortDiagnosticsByPlace(diagnostics);
    std::vector<std::string> order;
    for (const XADiagnostic &diagnostic : diagnostics) {
        order.push_back(diagnostic.instanceInfo()->xmlString());
    }
    // A missing file comes first, then files in byte order (a.h, a.m, b.m), then start offset,
    // then end offset, so b10-15 comes before b10. The two equal "a5" findings keep their input
    // order, so the sort is stable.
    EXPECT_EQ(order, (std::vector<std::string>{"project", "header", "a5 first", "a5 second", "a50", "b10-15", "b10"}));
}
