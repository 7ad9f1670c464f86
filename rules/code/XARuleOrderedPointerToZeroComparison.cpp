// Reports a pointer compared with zero by "<", ">", "<=" or ">=", where an equality test was most likely meant.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XALiteralValues.h"
#include "codemodel/clang/XAOperators.h"
#include "codemodel/clang/XATypeQueries.h"
#include "engine/XARule.h"

// Runs on each binary operator cursor. All three conditions must hold together: the operator is
// ordered, exactly one operand has a pointer type, and the other operand is the integer literal
// zero.
struct XARuleOrderedPointerToZeroComparison : XACursorRule<XARuleOrderedPointerToZeroComparison> {
    static XAXMLString ruleName() { return XAXMLString("Ordered comparison of pointer and zero"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("<p>Warns whenever a pointer value is compared to zero using an ordered comparison "
                           "operator.</p> <p>The Clang compiler should warn about similar comparisons to values other "
                           "than zero.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended"}; }
    static std::vector<int> cursorKinds() { return {CXCursor_BinaryOperator}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind != CXCursor_BinaryOperator) { // the translation unit comes first
            return {};
        }
        const int op = XABinaryOperatorKind(cursor);
        if (op < 10 || op > 13) { // "<", ">", "<=", ">="
            return {};
        }
        // Child 0 is the left operand and child 1 the right one. Both pass through the same
        // stripping call, so the pointer test and the zero test look at the operands as that call
        // returns them.
        const CXCursor left = XAStripParensCastsAndUnexposed(XAChildAtIndex(cursor, 0));
        const CXCursor right = XAStripParensCastsAndUnexposed(XAChildAtIndex(cursor, 1));
        const bool leftIsPointer = XAIsPointerTypeKind(XACursorTypeKind(left));
        const bool rightIsPointer = XAIsPointerTypeKind(XACursorTypeKind(right));
        // Equal flags mean both operands are pointers or neither is, and neither case is this
        // finding. With exactly one pointer, the other side must be zero: "p > 0" is reported and
        // "p > 1" is not.
        if (leftIsPointer == rightIsPointer || !isLiteralZero(leftIsPointer ? right : left)) {
            return {};
        }
        // The pointer side's type is named in the message. If its spelling cannot be obtained, the
        // empty string is used and the diagnostic is still produced.
        const std::string type = XATypeSpelling(XACursorType(leftIsPointer ? left : right)).value_or("");
        const XAXMLString message = "<p><codesymbol>" + XAXMLString::text(type) +
                                    "</codesymbol> is compared to zero using an ordered comparison.</p> <p>If you "
                                    "want to check for <code>NULL</code> or <code>nil</code>, use the equality "
                                    "operator.</p>";
        // This is graded as a functionality warning with medium confidence, unlike the style-only
        // rule for operator direction.
        return {diagnosticWithCursor(cursor, message, std::nullopt, XADiagnosticImpactFunctionality,
                                     XADiagnosticSeverityWarning, XADiagnosticConfidenceMedium)};
    }

private:
    // The integer literal 0, also behind a macro that expands to it.
    static bool isLiteralZero(CXCursor operand) {
        // A macro expansion cursor is swapped for the cursor it references, so the kind test below
        // sees the referenced cursor rather than the expansion.
        if (XALibclang::fn().clang_getCursorKind(operand) == CXCursor_MacroExpansion) {
            operand = XALibclang::fn().clang_getCursorReferenced(operand);
        }
        if (XALibclang::fn().clang_getCursorKind(operand) != CXCursor_IntegerLiteral) {
            return false;
        }
        // The literal must yield a value, and that value must be zero. A literal whose value
        // cannot be read counts as not zero.
        const std::optional<std::uint64_t> value = XAIntegerLiteralValue(operand);
        return value && *value == 0;
    }
};

TESSARY_REGISTER_RULE(XARuleOrderedPointerToZeroComparison)
