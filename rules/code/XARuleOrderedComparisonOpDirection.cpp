// Reports ">" and ">=": comparisons read more easily with the smaller value on the left.

#include "codemodel/clang/XACursorMacros.h"
#include "codemodel/clang/XAOperators.h"
#include "engine/XARule.h"

// Runs on each binary operator cursor. The mirrored operator kind is both the filter and the
// suggestion: a kind with no mirror is never reported, and one with a mirror is named in the
// message as the operator to use.
struct XARuleOrderedComparisonOpDirection : XACursorRule<XARuleOrderedComparisonOpDirection> {
    static XAXMLString ruleName() { return XAXMLString("Direction of ordered comparison operators"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns if the <code>&gt;</code> or <code>&gt;=</code> operators are used (the "
                           "<code>&lt;</code> or <code>&lt;=</code> operators should be used instead). This is based "
                           "on the idea that it is easier to read comparisons where the smaller values are on the "
                           "left.");
    }
    static std::vector<std::string> tags() { return {"Style"}; }
    static std::vector<int> cursorKinds() { return {CXCursor_BinaryOperator}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind != CXCursor_BinaryOperator) { // the translation unit comes first
            return {};
        }
        const int op = XABinaryOperatorKind(cursor);
        // Zero here means the operator is not one this rule reports. Any other value is the
        // operator kind that the message proposes in its place.
        const int mirror = mirrorOperatorKind(op);
        // A comparison that comes from a macro's expansion is not reported. This holds even when
        // its operator has a mirror.
        if (mirror == 0 || XACursorIsInMacroExpansion(cursor)) {
            return {};
        }
        const XAXMLString message = "The <code>" + XAXMLString::text(*XABinaryOperatorSpelling(op)) +
                                    "</code> operator is used. Invert this comparison to use the <code>" +
                                    XAXMLString::text(*XABinaryOperatorSpelling(mirror)) + "</code> operator instead.";
        // The finding depends only on the operator kind, with no type or value consulted, so it is
        // graded with absolute confidence as a style concern.
        return {diagnosticWithCursor(cursor, message, std::nullopt, XADiagnosticImpactStyle,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute)};
    }

private:
    // "<" for ">", "<=" for ">="; 0 for every other operator.
    static int mirrorOperatorKind(int op) {
        constexpr int kLess = 10, kGreater = 11, kLessOrEqual = 12, kGreaterOrEqual = 13;
        // Example: op 11 yields 10 and op 13 yields 12. Every other kind yields 0, including 10
        // and 12 themselves, so "<" and "<=" stay quiet.
        return op == kGreater ? kLess : op == kGreaterOrEqual ? kLessOrEqual : 0;
    }
};

TESSARY_REGISTER_RULE(XARuleOrderedComparisonOpDirection)
