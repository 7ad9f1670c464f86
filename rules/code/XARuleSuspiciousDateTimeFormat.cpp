// Date formats that use the week-year specifier (upper-case Y) where the calendar year (lower-case y) is most likely
// meant: the two differ around the turn of the year. A format that also has a week-of-year field uses the week-year
// on purpose. The per-cursor phase collects the findings; the phase after the code returns them.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XAOperators.h"
#include "codemodel/clang/XAPossibleStringValues.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "core/XADates.h"
#include "engine/XARule.h"

namespace {

// State-list key shared by the two phases: applyToCursor appends each finding under it, and
// applyAfterCodeWithContext copies the whole list back out.
constexpr const char *kProvisionalDiagnosticsKey = "SuspiciousDateTimeFormat_ProvisionalDiagnostics";
constexpr const char *kWebServiceBaseAddress = "https://tessary.quenby.org";

// One row pairs the upper-case run searched for in the format with the lower-case run that the
// diagnostic suggests in its place.
struct XASuspiciousSpecifier {
    const char *specifier;
    const char *replacement;
};

// Longest first, so that the whole run of "Y" is named.
constexpr XASuspiciousSpecifier kSuspiciousSpecifiers[] = {{"YYYY", "yyyy"}, {"YYY", "yyy"}, {"YY", "yy"}, {"Y", "y"}};

} // namespace

struct XARuleSuspiciousDateTimeFormat : XACursorRule<XARuleSuspiciousDateTimeFormat> {
    static XAXMLString ruleName() { return XAXMLString("Suspicious date-time format"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns about date-time formats that are likely to behave unintentionally, for example "
                           "‘week-year’ specifiers (upper-case <string>Y</string>) instead of ‘calendar year’ "
                           "specifiers (lower-case <string>y</string>).");
    }
    static std::vector<std::string> tags() { return {"Recommended", "APIUsage"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle(
                    "Data Formatting Guide: Date Formatters: Use Format Strings to Specify Custom Formats: Fixed "
                    "Formats",
                    "https://developer.apple.com/library/archive/documentation/Cocoa/Conceptual/DataFormatting/"
                    "Articles/dfDateFormatting10_4.html#//apple_ref/doc/uid/TP40002369-SW13"),
                XAExternalLink::linkWithTitle("Tessary Issue #53: Optional warning about using “Week Year” based year "
                                              "instead of “Calendar Year” date format strings",
                                              std::string(kWebServiceBaseAddress) + "/issues" + "/53")};
    }
    // Messages cover the setDateFormat: and dateFormatFromTemplate:options:locale: sends, and
    // binary operators cover assignments to the dateFormat property; formatExpression sorts out
    // which cursors carry a format.
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCMessageExpr, CXCursor_BinaryOperator}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCMessageExpr && kind != CXCursor_BinaryOperator) {
            return {};
        }
        // Parentheses, casts and unexposed wrappers are stripped, so a literal wrapped in a cast
        // reaches the string lookup as the literal itself.
        const CXCursor format = XAStripParensCastsAndUnexposed(formatExpression(cursor));
        if (XAIsNullCursor(format)) {
            return {};
        }
        // An expression may yield several possible strings, and each one is checked; when no value
        // can be worked out, the cursor is skipped rather than guessed at.
        const XAPossibleStrings values = XAPossibleStringValues(format);
        if (!values) {
            return {};
        }
        for (const std::string &value : *values) {
            // The search runs on the format without its literal parts, and that same text is what
            // the diagnostic quotes.
            const std::string withoutLiterals = xa_dateFormatWithoutLiteralParts(value);
            // A week-of-year field marks this value as using the week-year on purpose, so only
            // this value is skipped and the remaining possible values are still checked.
            if (withoutLiterals.find('w') != std::string::npos) {
                continue;
            }
            // The first matching row wins, which is why the table is longest first: for
            // "YYYY-MM-dd" the row "YYYY" matches before "Y", which every longer run also
            // contains.
            for (const XASuspiciousSpecifier &row : kSuspiciousSpecifiers) {
                if (withoutLiterals.find(row.specifier) != std::string::npos) {
                    // The finding is stored rather than returned, so applyToCursor itself always
                    // returns an empty list.
                    context.stateStore().addValueToStateList(diagnostic(cursor, withoutLiterals, row),
                                                             kProvisionalDiagnosticsKey);
                    // At most one finding is stored per cursor: the first suspicious value ends
                    // the search, even if other possible values also contain the week-year.
                    return {};
                }
            }
        }
        return {};
    }

    static XADiagnostics applyAfterCodeWithContext(XARuleContext &context) {
        // Every finding stored during the run is copied out of the state list and grouped by place
        // into the rule's result.
        return XAGatheredDiagnosticsByPlace(
            context.stateStore().copyOfStateList<XADiagnostic>(kProvisionalDiagnosticsKey));
    }

private:
    // The format a message or an assignment gives a date formatter; the null cursor for anything else.
    static CXCursor formatExpression(CXCursor cursor) {
        if (XAMessageCallsMethod("NSDateFormatter", "setDateFormat:", true, cursor) ||
            XAMessageCallsMethod("NSDateFormatter", "dateFormatFromTemplate:options:locale:", false, cursor)) {
            return XAMessageReceiver(cursor, 0);
        }
        // Only a plain assignment counts, not a compound one, and its left child must be the
        // dateFormat property of NSDateFormatter; the right child is the format.
        if (cursor.kind == CXCursor_BinaryOperator && XABinaryOperatorKind(cursor) == XABinaryOperatorKindAssign &&
            XAMemberRefIsProperty("NSDateFormatter", "dateFormat", XAChildAtIndex(cursor, 0))) {
            return XAChildAtIndex(cursor, 1);
        }
        // The null cursor makes applyToCursor stop at its XAIsNullCursor check.
        return XALibclang::fn().clang_getNullCursor();
    }

    // The quoted format is the text without its literal parts, not the source string as written.
    static XADiagnostic diagnostic(CXCursor cursor, const std::string &format, const XASuspiciousSpecifier &row) {
        return diagnosticWithCursor(
            cursor,
            "The date format <string>" + XAXMLString::text(format) +
                "</string> uses the ‘week-year’ specifier <string>" + XAXMLString::text(row.specifier) +
                "</string> which might not be desirable — perhaps <string>" + XAXMLString::text(row.replacement) +
                "</string> was meant instead. (For example, the ‘week-year’ specifier will yield ‘2015’ for "
                "the date of December 31, 2014.)",
            std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityWarning, XADiagnosticConfidenceMedium);
    }
};

TESSARY_REGISTER_RULE(XARuleSuspiciousDateTimeFormat)
