/*
 * Checks how suppression annotations in source become XADiagnosticSuppression values: a file path,
 * a byte range and rule names, plus which diagnostics each one suppresses. The fixture parses
 * Objective-C snippets that begin with kPrelude and adds the staged annotations header as an extra
 * file. It finds suppression macro expansions that lie in the snippet folder and builds a
 * suppression from the single one found, collecting progress warnings into warnings_. Most tests
 * compare the suppression's byte range with the extent of the enclosing declaration cursor. Others
 * cover annotate attributes, the warning texts, and suppressions that match paths by regular
 * expression.
 */
#include "engine/XADiagnosticSuppression.h"

#include "codemodel/XACodeSnippetSupport.h"
#include "core/XAPaths.h"
#include "engine/XAClangFilePaths.h"
#include "engine/XATestRuleDescriptors.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What every snippet starts with: the staged annotations header is the one users copy into their projects.
const std::string kPrelude = "#import <Foundation/Foundation.h>\n#import \"TessaryAnnotations.h\"\n";

// The staged annotations header, the one users copy into their projects.
std::string annotationsHeader() {
    // If the file cannot be opened, nothing is inserted and an empty string is returned.
    std::ifstream file(XATestStagePath("share/tessary/TessaryAnnotations.h"));
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// A function-local static, so it is built once and shared by every test.
// ProblemsWithAnnotationsAreWarnings relies on ObjCPointerComparison being reported as unknown.
const XATestRules &testRules() {
    static const XATestRules rules(
        {{"NSLogUsed", {"Recommended"}}, {"DotSyntax", {"Style"}}, {"ObjCPointerComparison", {"Experimental"}}});
    return rules;
}

// A snippet that imports the annotations header, and what suppression makes of its cursors.
class XADiagnosticSuppressionTest : public testing::Test {
protected:
    // Each call replaces snippet_, which leaves any reference returned by an earlier call
    // dangling. For this reason, tests that parse a second time use *snippet_ afterwards. The
    // annotations header is appended after the caller's files.
    XAParsedSnippet &parse(const std::string &source, std::vector<std::pair<std::string, std::string>> files = {}) {
        XASnippetSettings settings;
        settings.otherFiles = std::move(files);
        settings.otherFiles.emplace_back("TessaryAnnotations.h", annotationsHeader());
        snippet_ = std::make_unique<XAParsedSnippet>(kPrelude + source, settings);
        return *snippet_;
    }

    // Cursors whose file lies outside the snippet folder are left out, even if they are
    // suppression macro expansions.
    std::vector<CXCursor> suppressionMacros() const {
        return XAParsedSnippet::findAll(snippet_->root(), [this](CXCursor cursor) {
            return snippet_->isInSnippetFolder(cursor) &&
                   XADiagnosticSuppression::cursorIsSuppressionMacroExpansion(cursor);
        });
    }

    // The suppression of the only suppression macro of the snippet, collecting the warnings.
    std::optional<XADiagnosticSuppression> suppressionOfTheMacro() {
        // Exactly one macro is expected. With none, nullopt lets the caller's ASSERT_TRUE fail
        // instead of calling front() on an empty vector. With several, the failure is recorded and
        // the first macro is used.
        std::vector<CXCursor> macros = suppressionMacros();
        EXPECT_EQ(macros.size(), 1u);
        if (macros.empty()) {
            return std::nullopt;
        }
        return XADiagnosticSuppression::suppressionFromSuppressionMacroCursor(macros.front(), collect(),
                                                                              testRules().registry());
    }

    // Every progress message must be a warning. Its text is appended to warnings_, which keeps
    // growing across parse calls until a test clears it.
    XAProgressHandler collect() {
        return [this](const XAProgressMessage &message) {
            EXPECT_EQ(message.kind(), XAProgressMessageKindWarning);
            warnings_.push_back(message.message());
        };
    }

    // The byte range of a cursor's extent.
    static std::pair<std::uint64_t, std::uint64_t> extentOf(CXCursor cursor) {
        // Plain byte offsets, so they can be compared directly with the suppression's
        // startByteOffset and endByteOffset.
        return {XACursorExtentStart(cursor).offset, XACursorExtentEnd(cursor).offset};
    }
    static std::pair<std::uint64_t, std::uint64_t> rangeOf(const XADiagnosticSuppression &suppression) {
        return {suppression.startByteOffset(), suppression.endByteOffset()};
    }

    std::string snippetPath() const {
        // Falls back to the snippet's own path when the root cursor yields no normalized path.
        // Both filePath() and the warning texts are compared against this value.
        return XANormalizedFilePathOfCursor(snippet_->root()).value_or(snippet_->path());
    }

    std::unique_ptr<XAParsedSnippet> snippet_;
    std::vector<std::string> warnings_;
};

XADiagnostic diagnostic(const std::string &rule, std::optional<std::string> path, std::uint64_t start,
                        std::uint64_t end) {
    // Line and column are 1 at both ends, so diagnostics built here differ only in rule, path and
    // byte offsets.
    return XARuleDiagnosticWithFile(testRules().rule(rule), std::move(path),
                                    XADiagnosticPosition::positionAtLine(1, 1, start),
                                    XADiagnosticPosition::positionAtLine(1, 1, end), std::nullopt, std::nullopt,
                                    std::nullopt, XADiagnosticImpactStyle, 5, 5);
}

// Camel case becomes upper case with underscores at word breaks, and upper case input is kept as
// is. "TessAryIgnored" also gives TESSARY_IGNORED, so the inner capital in the prefix does not
// create an extra break.
TEST(XADiagnosticSuppressionNames, MacroNamesAreStandardised) {
    const std::pair<const char *, const char *> cases[] = {{"TessaryIgnoredInFile", "TESSARY_IGNORED_IN_FILE"},
                                                           {"TESSARY_IGNORED_ON_LINE", "TESSARY_IGNORED_ON_LINE"},
                                                           {"tessaryIgnored", "TESSARY_IGNORED"},
                                                           {"TessAryIgnored", "TESSARY_IGNORED"}};
    for (const auto &[name, standardized] : cases) {
        EXPECT_EQ(XADiagnosticSuppression::standardizedSuppressionMacroNameFromName(name), standardized) << name;
    }
}

TEST_F(XADiagnosticSuppressionTest, RecognisesTheSuppressionMacrosOnly) {
    // TESSARY_IGNORED_IN_CLASS and TESSARY_IGNORED are not defined here; they come from the
    // annotations header.
    XAParsedSnippet &snippet = parse(R"(#define TESSARY_IGNORED_SOMEWHERE(...)
#define TessaryIgnoredOnLine(...)
#define TESS(...)
#define OTHER_MACRO(...)
void f(void) {
    TESSARY_IGNORED_SOMEWHERE(NSLogUsed)
    TessaryIgnoredOnLine(NSLogUsed)
    TESS(NSLogUsed)
    OTHER_MACRO(NSLogUsed)
    TESSARY_IGNORED_IN_CLASS(NSLogUsed, "text", 3, DotSyntax)
    TESSARY_IGNORED()
}
)");
    ASSERT_SNIPPET_PARSED(snippet);
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> arguments;
    for (CXCursor cursor : suppressionMacros()) {
        names.push_back(XACursorSpelling(cursor).value_or(""));
        arguments.push_back(XADiagnosticSuppression::argumentsOfSuppressionMacroCursor(cursor));
    }
    // TESSARY_IGNORED_SOMEWHERE has an unrecognised suffix, and TESS and OTHER_MACRO lack the full
    // prefix, so only the three known forms remain.
    EXPECT_THAT(names, ElementsAre("TessaryIgnoredOnLine", "TESSARY_IGNORED_IN_CLASS", "TESSARY_IGNORED"));
    // The string literal and the number are dropped from the arguments, only identifiers are kept,
    // and an empty argument list gives an empty vector.
    EXPECT_THAT(arguments, ElementsAre(ElementsAre("NSLogUsed"), ElementsAre("NSLogUsed", "DotSyntax"), IsEmpty()));
}

const char *kGreeter = R"(@interface Greeter : NSObject
- (void)greet;
@end
@implementation Greeter
- (void)greet {
    %MACRO%
    int x = 0;
    (void)x;
}
@end
void helper(void) {
    int y = 0;
    (void)y;
}
)";

std::string withMacro(const std::string &macro) {
    std::string source = kGreeter;
    // The placeholder is 7 characters long and is replaced only once.
    source.replace(source.find("%MACRO%"), 7, macro);
    return source;
}

// The spellings differ in rule-name case and a trailing semicolon, yet all resolve to NSLogUsed.
// All three cover the greet definition in @implementation, not its declaration in @interface.
// warnings_ is not cleared between iterations, so each IsEmpty check covers every macro tried so
// far.
TEST_F(XADiagnosticSuppressionTest, InMethodAndBareMacrosCoverTheMethod) {
    for (const char *macro : {"TESSARY_IGNORED_IN_METHOD(NSLogUsed)", "TESSARY_IGNORED_IN_FUNCTION(nslogused);",
                              "TESSARY_IGNORED(NSLOGUSED)"}) {
        XAParsedSnippet &snippet = parse(withMacro(macro));
        ASSERT_SNIPPET_PARSED(snippet);
        std::optional<XADiagnosticSuppression> suppression = suppressionOfTheMacro();
        ASSERT_TRUE(suppression) << macro;
        EXPECT_THAT(suppression->suppressedRuleShortNames(), ElementsAre("NSLogUsed"));
        EXPECT_FALSE(suppression->appliesToEntireFile());
        EXPECT_EQ(suppression->filePath(), snippetPath());
        CXCursor implementation = snippet.find(CXCursor_ObjCImplementationDecl, "Greeter");
        EXPECT_EQ(rangeOf(*suppression),
                  extentOf(snippet.findBelow(implementation, CXCursor_ObjCInstanceMethodDecl, "greet")))
            << macro;
        EXPECT_THAT(warnings_, IsEmpty());
    }
}

TEST_F(XADiagnosticSuppressionTest, InFunctionMacroCoversTheFunction) {
    // The macro sits after the first statement, yet the range is the whole function, not only the
    // lines after it.
    XAParsedSnippet &snippet = parse("void helper(void) {\n  int y = 0;\n  TESSARY_IGNORED_IN_FUNCTION(DotSyntax)\n"
                                     "  (void)y;\n}\n");
    ASSERT_SNIPPET_PARSED(snippet);
    std::optional<XADiagnosticSuppression> suppression = suppressionOfTheMacro();
    ASSERT_TRUE(suppression);
    EXPECT_EQ(rangeOf(*suppression), extentOf(snippet.find(CXCursor_FunctionDecl, "helper")));
}

TEST_F(XADiagnosticSuppressionTest, ClassMacrosCoverTheClass) {
    // Inside an interface, indented or in the first column, and inside an implementation between its methods.
    const std::pair<const char *, CXCursorKind> cases[] = {
        {"@interface Widget : NSObject\n    TESSARY_IGNORED(NSLogUsed)\n- (void)run;\n@end\n",
         CXCursor_ObjCInterfaceDecl},
        {"@interface Widget : NSObject\nTESSARY_IGNORED(NSLogUsed)\n- (void)run;\n@end\n", CXCursor_ObjCInterfaceDecl},
        {"@interface Widget : NSObject\n- (void)run;\n@end\n@implementation "
         "Widget\nTESSARY_IGNORED_IN_CLASS(NSLogUsed)\n"
         "- (void)run {}\n@end\n",
         CXCursor_ObjCImplementationDecl}};
    for (const auto &[source, kind] : cases) {
        XAParsedSnippet &snippet = parse(source);
        ASSERT_SNIPPET_PARSED(snippet);
        std::optional<XADiagnosticSuppression> suppression = suppressionOfTheMacro();
        ASSERT_TRUE(suppression) << source;
        // Each range must equal the extent of the Widget interface or implementation cursor that
        // contains the macro.
        EXPECT_EQ(rangeOf(*suppression), extentOf(snippet.find(kind, "Widget"))) << source;
        EXPECT_THAT(warnings_, IsEmpty());
    }
}

TEST_F(XADiagnosticSuppressionTest, InFileMacroCoversTheWholeFileAndOnLineItsLine) {
    XAParsedSnippet &snippet = parse(withMacro("TESSARY_IGNORED_IN_FILE(NSLogUsed, DotSyntax)"));
    ASSERT_SNIPPET_PARSED(snippet);
    std::optional<XADiagnosticSuppression> suppression = suppressionOfTheMacro();
    ASSERT_TRUE(suppression);
    EXPECT_TRUE(suppression->appliesToEntireFile());
    // Rule names are kept in the order they appear in the annotation.
    EXPECT_THAT(suppression->suppressedRuleShortNames(), ElementsAre("NSLogUsed", "DotSyntax"));
    EXPECT_TRUE(suppression->suppressesDiagnostic(diagnostic("DotSyntax", snippetPath(), 0, 1)));
    // A file-wide suppression accepts any offsets in its own file, but a diagnostic in another
    // file is not suppressed.
    EXPECT_FALSE(suppression->suppressesDiagnostic(diagnostic("DotSyntax", "/elsewhere/Other.m", 0, 1)));

    std::string source = withMacro("int z = 0; TESSARY_IGNORED_ON_LINE(NSLogUsed) (void)z;");
    parse(source);
    // parse replaced the snippet, so the earlier reference no longer points to a live object.
    ASSERT_SNIPPET_PARSED(*snippet_);
    suppression = suppressionOfTheMacro();
    ASSERT_TRUE(suppression);
    std::string text = kPrelude + source;
    // The search includes the four-space indent, so the line range starts at the line's first
    // byte. It ends at the newline itself, without including it.
    std::uint64_t lineStart = text.find("    int z");
    std::uint64_t lineEnd = text.find('\n', lineStart);
    EXPECT_EQ(rangeOf(*suppression), std::make_pair(lineStart, lineEnd));
}

TEST_F(XADiagnosticSuppressionTest, AMacroInTheFirstColumnOfTheFirstLineWorks) {
    parse("#include \"Part.h\"\n", {{"Part.h", "TESSARY_IGNORED_IN_FILE(NSLogUsed)\nvoid part(void);\n"}});
    ASSERT_SNIPPET_PARSED(*snippet_);
    std::optional<XADiagnosticSuppression> suppression = suppressionOfTheMacro();
    ASSERT_TRUE(suppression);
    EXPECT_TRUE(suppression->appliesToEntireFile());
    // The suppression belongs to the header where the macro expands, not to the snippet's main
    // file.
    EXPECT_EQ(suppression->filePath(), xa_stringByStandardizingPath(snippet_->folder() + "/Part.h"));
}

TEST_F(XADiagnosticSuppressionTest, ProblemsWithAnnotationsAreWarnings) {
    XAParsedSnippet &snippet =
        parse(withMacro("TESSARY_IGNORED_IN_METHOD(NoSuchRule, dotsyntax, ObjCPointerComparison)"));
    ASSERT_SNIPPET_PARSED(snippet);
    std::optional<XADiagnosticSuppression> suppression = suppressionOfTheMacro();
    ASSERT_TRUE(suppression);
    // Rules that are not public count as unknown; the known names still apply, in the rules' own spelling.
    EXPECT_THAT(suppression->suppressedRuleShortNames(), ElementsAre("DotSyntax"));
    // Both unknown names are gathered into one warning, quoted and in annotation order.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0], "Diagnostics suppression annotation in " + snippetPath() +
                                " [8:5]: Unknown rule names in annotation: \"NoSuchRule\", \"ObjCPointerComparison\"");

    // With no arguments, or only unknown ones, no suppression is made. "Nope" may first add an
    // unknown-name warning, so only the last warning is checked.
    for (const char *macro : {"TESSARY_IGNORED_IN_FILE()", "TESSARY_IGNORED_IN_FILE(Nope)"}) {
        warnings_.clear();
        parse(withMacro(macro));
        ASSERT_SNIPPET_PARSED(*snippet_);
        EXPECT_FALSE(suppressionOfTheMacro()) << macro;
        ASSERT_FALSE(warnings_.empty());
        EXPECT_EQ(warnings_.back(), "Diagnostics suppression annotation in " + snippetPath() +
                                        " [8:5]: No rule names found in annotation.");
    }

    warnings_.clear();
    parse("int counter;\n  TESSARY_IGNORED(NSLogUsed)\n");
    ASSERT_SNIPPET_PARSED(*snippet_);
    EXPECT_FALSE(suppressionOfTheMacro());
    EXPECT_THAT(warnings_, ElementsAre("Diagnostics suppression annotation TESSARY_IGNORED in " + snippetPath() +
                                       " [4:3]: Cannot determine which entity this annotation refers to. Position the "
                                       "annotation inside the code entity it should refer to."));
}

TEST_F(XADiagnosticSuppressionTest, ASuppressionCoversDiagnosticsThatLieWithinIt) {
    XAParsedSnippet &snippet = parse(withMacro("TESSARY_IGNORED_IN_METHOD(NSLogUsed)"));
    ASSERT_SNIPPET_PARSED(snippet);
    std::optional<XADiagnosticSuppression> suppression = suppressionOfTheMacro();
    ASSERT_TRUE(suppression);
    const auto [start, end] = rangeOf(*suppression);
    const std::string path = snippetPath();
    // Both ends are inclusive: a diagnostic exactly on the range, or inside it, is suppressed. One
    // byte past either end is not.
    EXPECT_TRUE(suppression->suppressesDiagnostic(diagnostic("NSLogUsed", path, start, end)));
    EXPECT_TRUE(suppression->suppressesDiagnostic(diagnostic("NSLogUsed", path, start + 10, end - 2)));
    EXPECT_FALSE(suppression->suppressesDiagnostic(diagnostic("NSLogUsed", path, start + 10, end + 1)));
    EXPECT_FALSE(suppression->suppressesDiagnostic(diagnostic("NSLogUsed", path, start - 1, end)));
    EXPECT_FALSE(suppression->suppressesDiagnostic(diagnostic("DotSyntax", path, start, end)));
    // A diagnostic without a path is never suppressed, even when its offsets fit.
    EXPECT_FALSE(suppression->suppressesDiagnostic(diagnostic("NSLogUsed", std::nullopt, start, end)));
    // This diagnostic has the same path and rule but no positions at all, and it is still not
    // suppressed by a ranged suppression.
    XADiagnostic wholeFile = XARuleDiagnosticWithFile(testRules().rule("NSLogUsed"), path, std::nullopt, std::nullopt,
                                                      std::nullopt, std::nullopt, std::nullopt, 1, 5, 5);
    EXPECT_FALSE(suppression->suppressesDiagnostic(wholeFile));
    EXPECT_EQ(suppression->description(), "XADiagnosticSuppression: [" + std::to_string(start) + " - " +
                                              std::to_string(end) + "] (NSLogUsed) " + path);
}

TEST_F(XADiagnosticSuppressionTest, AnnotatedDeclarationsAreCovered) {
    // Only annotations that start with "tessary:suppress:" count. "tessary:other" is ignored, and
    // the empty name after the prefix adds no warning, so only "Unknown" is reported.
    XAParsedSnippet &snippet = parse(R"(@interface Logger : NSObject
- (void)log __attribute__((annotate("tessary:suppress:nslogused"), annotate("tessary:other"),
                           annotate("tessary:suppress:"), annotate("tessary:suppress:Unknown")));
- (void)plain;
@end
)");
    ASSERT_SNIPPET_PARSED(snippet);
    CXCursor log = snippet.find(CXCursor_ObjCInstanceMethodDecl, "log");
    std::optional<XADiagnosticSuppression> suppression =
        XADiagnosticSuppression::suppressionFromAnnotatedCursor(log, collect(), testRules().registry());
    ASSERT_TRUE(suppression);
    // The lower-case "nslogused" resolves to the rule's own spelling.
    EXPECT_THAT(suppression->suppressedRuleShortNames(), ElementsAre("NSLogUsed"));
    EXPECT_EQ(rangeOf(*suppression), extentOf(log));
    EXPECT_EQ(suppression->filePath(), snippetPath());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_THAT(warnings_[0], HasSubstr("Unknown rule names in annotation: \"Unknown\""));
    // A declaration without annotations gives no suppression.
    EXPECT_FALSE(XADiagnosticSuppression::suppressionFromAnnotatedCursor(
        snippet.find(CXCursor_ObjCInstanceMethodDecl, "plain"), collect(), testRules().registry()));
}

TEST(XADiagnosticPathSuppressionTest, ExpressionsSilenceOneRuleInMatchingPaths) {
    // The expression is searched for within the diagnostic's path, so "/Vendor/" matches a folder
    // named Vendor but not one named Vendors.
    XADiagnosticSuppression suppression =
        XADiagnosticSuppression::suppressionForRuleShortName("NSLogUsed", {*XARegex::compile("/Vendor/")});
    EXPECT_TRUE(suppression.suppressesDiagnostic(diagnostic("NSLogUsed", "/p/App/Vendor/Lib.m", 4, 9)));
    EXPECT_FALSE(suppression.suppressesDiagnostic(diagnostic("NSLogUsed", "/p/App/Vendors/Lib.m", 4, 9)));
    EXPECT_FALSE(suppression.suppressesDiagnostic(diagnostic("DotSyntax", "/p/App/Vendor/Lib.m", 4, 9)));
    EXPECT_FALSE(suppression.suppressesDiagnostic(diagnostic("NSLogUsed", std::nullopt, 4, 9)));
    // With no rule name and no expressions, the suppression names no rules.
    EXPECT_TRUE(
        XADiagnosticSuppression::suppressionForRuleShortName(std::nullopt, {}).suppressedRuleShortNames().empty());
}

} // namespace
