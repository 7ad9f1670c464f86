// Functions and methods with more linearly independent paths than a configured threshold: hard to read and to test.

#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAExpressions.h"
#include "engine/XARule.h"

namespace {
// The same key names the option in options() and looks up its configured value in applyToCursor.
constexpr const char *kWarningThresholdCCN = "warningThresholdCCN";
}

struct XARuleCyclomaticComplexity : XACursorRule<XARuleCyclomaticComplexity> {
    static XAXMLString ruleName() { return XAXMLString("Cyclomatic complexity"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns if a routine has high cyclomatic complexity (that is, the number of linearly "
                           "independent paths through the routine\u2019s source code).");
    }
    static std::vector<std::string> tags() { return {"Pedantic"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("Wikipedia: Cyclomatic complexity",
                                              "https://en.wikipedia.org/wiki/Cyclomatic_complexity"),
                XAExternalLink::linkWithTitle("NIST Special Publication 500-235: Structured Testing: A Testing "
                                              "Methodology Using the Cyclomatic Complexity Metric",
                                              "https://nvlpubs.nist.gov/nistpubs/Legacy/SP/nistspecialpublication500-"
                                              "235.pdf")};
    }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(
            kWarningThresholdCCN, "Cyclomatic complexity number warning threshold",
            "Warn if a routine\u2019s cyclomatic complexity number exceeds this value.", XAOptionValue(10),
            XAOptionValueTypePositiveInteger)};
    }
    static std::vector<int> cursorKinds() {
        return {CXCursor_ObjCInstanceMethodDecl, CXCursor_ObjCClassMethodDecl, CXCursor_FunctionDecl};
    }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        // This repeats the filter of cursorKinds(), so only functions and methods reach the
        // measurement.
        if (kind != CXCursor_ObjCInstanceMethodDecl && kind != CXCursor_ObjCClassMethodDecl &&
            kind != CXCursor_FunctionDecl) {
            return {};
        }
        // An absent option or a non-integer value counts as 0.
        const std::optional<XAOptionValue> value = valueForOption(kWarningThresholdCCN, context);
        // Negative values are clamped to 0 before the unsigned conversion; -5, for example,
        // becomes a threshold of 0 rather than wrapping around to a huge number that would silence
        // the rule.
        const std::uint64_t threshold =
            std::uint64_t(std::max<std::int64_t>(value ? value->integer().value_or(0) : 0, 0));
        const std::uint64_t complexity = XACyclomaticComplexity(cursor);
        // The comparison is strict: with the default threshold of 10, a complexity of 10 passes
        // and 11 is reported.
        if (complexity <= threshold) {
            return {};
        }
        // Both numbers go into the message, so the reader sees how far the routine is over the
        // limit.
        const XAXMLString info = "The cyclomatic complexity number of this routine is " +
                                 XAXMLString::text(complexity) + ", which exceeds the configured threshold of " +
                                 XAXMLString::text(threshold) + ".";
        // The routine name is passed as the third argument, and the confidence is absolute because
        // the finding is a measured number compared with a fixed limit.
        return {diagnosticWithCursor(cursor, info, XACursorSpelling(cursor), XADiagnosticImpactMaintainability,
                                     XADiagnosticSeverityWarning, XADiagnosticConfidenceAbsolute)};
    }
};

TESSARY_REGISTER_RULE(XARuleCyclomaticComplexity)
