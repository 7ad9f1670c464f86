// Reports two Objective-C objects compared by address where their values were most likely meant, and leaves alone
// the idioms in which identity is meant: setters, -isEqual: methods, classes, [NSNull null] and the dates that
// -earlierDate: and -laterDate: return.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XANullChecks.h"
#include "codemodel/clang/XAOperators.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "codemodel/clang/XATypeQueries.h"
#include "engine/XARule.h"

#include <array>

struct XARuleObjCPointerComparison : XACursorRule<XARuleObjCPointerComparison> {
    static XAXMLString ruleName() { return XAXMLString("Objective-C object pointer comparison"); }
    static XAXMLString ruleDescription() { return XAXMLString(""); }
    static std::vector<std::string> tags() { return {XARuleTagExperimental}; }
    static std::vector<int> cursorKinds() { return {CXCursor_BinaryOperator}; }

    // Only binary operators reach the comparison logic; a message in the report is built only
    // after both operands pass isObjectOperand and no identity idiom applies.
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind != CXCursor_BinaryOperator) { // the translation unit comes first
            return {};
        }
        const int op = XABinaryOperatorKind(cursor);
        // "!=" is the same mistake as "==".
        if (!XAIsOrderedComparisonOperatorKind(op) && op != kNotEqual) {
            return {};
        }
        const CXCursor left = XAChildAtIndex(cursor, 0);
        const CXCursor right = XAChildAtIndex(cursor, 1);
        // Both sides must be object-typed and non-null, so comparing an object with nil, NULL or 0
        // is never reported.
        if (!isObjectOperand(left) || !isObjectOperand(right) || comparisonIsAllowed(cursor, op, left, right)) {
            return {};
        }
        // The NSString suggestion applies only when both operands resolve to NSString; a mixed
        // pair such as NSString and NSNumber leaves both flags false and gets the generic
        // -isEqual: hint.
        const bool strings = XACursorIsClass("NSString", XAClassDeclOfCursorType(left)) &&
                             XACursorIsClass("NSString", XAClassDeclOfCursorType(right));
        const bool numbers = XACursorIsClass("NSNumber", XAClassDeclOfCursorType(left)) &&
                             XACursorIsClass("NSNumber", XAClassDeclOfCursorType(right));
        const XAXMLString message = "Comparing <code>" + typeSpelling(left) + "</code> to <code>" +
                                    typeSpelling(right) + "</code> using the <code>" +
                                    XAXMLString::text(XABinaryOperatorSpelling(op).value_or("")) + "</code> operator" +
                                    suggestion(op, strings, numbers);
        // Equality of two NSNumbers gets medium confidence and any other equality low; an ordered
        // comparison such as a < b on two objects gets high confidence.
        const XADiagnosticConfidence confidence =
            isEquality(op) ? (numbers ? XADiagnosticConfidenceMedium : XADiagnosticConfidenceLow)
                           : XADiagnosticConfidenceHigh;
        return {diagnosticWithCursor(cursor, message, std::nullopt, XADiagnosticImpactFunctionality,
                                     XADiagnosticSeverityWarning, confidence)};
    }

private:
    // These are the values of XABinaryOperatorKind that isEquality and applyToCursor test for.
    static constexpr int kEqual = 14, kNotEqual = 15;

    static bool isEquality(int op) { return op == kEqual || op == kNotEqual; }

    // An object, class or block that is not nil, NULL or 0.
    static bool isObjectOperand(CXCursor operand) {
        return XAIsObjCRetainableTypeKind(XACursorTypeKind(operand)) && !XAIsNullConstantExpr(operand);
    }

    static XAXMLString typeSpelling(CXCursor operand) {
        return XAXMLString::text(XATypeSpelling(XACursorType(operand)).value_or(""));
    }

    // An identity test that is meant: "==" or "!=" in a setter or an -isEqual... method, of two classes, or with an
    // object known to be unique.
    static bool comparisonIsAllowed(CXCursor cursor, int op, CXCursor left, CXCursor right) {
        // Ordered comparisons never fall under these idioms, since they can never express an
        // identity test.
        if (!isEquality(op)) {
            return false;
        }
        // A comparison inside a method whose display name starts with "set" or "isEqual" is taken
        // as a deliberate identity check, for example a setter skipping work when handed the value
        // it already holds.
        if (parentMethodOfCursorHasPrefix(cursor, "set") || parentMethodOfCursorHasPrefix(cursor, "isEqual")) {
            return true;
        }
        // Under ARC an operand may sit in more than one implicit conversion.
        left = XAStripExprWrappersOfKinds(left, {CXCursor_UnexposedExpr});
        right = XAStripExprWrappersOfKinds(right, {CXCursor_UnexposedExpr});
        // Two Class values, as in [a class] == [b class], are compared by identity.
        if (XACursorTypeKind(left) == CXType_ObjCClass && XACursorTypeKind(right) == CXType_ObjCClass) {
            return true;
        }
        // A single unique operand on either side is enough to allow the comparison.
        return isUniqueObject(left) || isUniqueObject(right);
    }

    static bool parentMethodOfCursorHasPrefix(CXCursor cursor, std::string_view prefix) {
        const CXCursor routine = XAEnclosingFunctionOrMethod(cursor);
        // A comparison outside any function or method has a null routine and never matches a
        // prefix.
        return !XAIsNullCursor(routine) && XACursorDisplayName(routine).value_or("").starts_with(prefix);
    }

    // The result of [NSNull null], -earlierDate: or -laterDate:, sent or (without arguments) read as a property.
    static bool isUniqueObject(CXCursor operand) {
        struct AllowedResult {
            const char *className;
            const char *selector;
            bool instance;
        };
        // Each row is the class, the selector and whether it is an instance method; +[NSNull null]
        // is the only class method.
        constexpr std::array<AllowedResult, 3> allowedResults = {
            {{"NSNull", "null", false}, {"NSDate", "earlierDate:", true}, {"NSDate", "laterDate:", true}}};
        // A property-style read such as NSNull.null shows up as a member reference rather than a
        // message send.
        const bool isMemberRef = XALibclang::fn().clang_getCursorKind(operand) == CXCursor_MemberRefExpr;
        for (const AllowedResult &allowed : allowedResults) {
            if (XAMessageCallsMethod(allowed.className, allowed.selector, allowed.instance, operand)) {
                return true;
            }
            // Only selectors without a colon can be read as properties, so in this table the
            // second check can match only the NSNull row.
            if (isMemberRef && std::string_view(allowed.selector).find(':') == std::string_view::npos &&
                XAMethodDeclIsMethod(allowed.className, allowed.selector, allowed.instance,
                                     XALibclang::fn().clang_getCursorReferenced(operand))) {
                return true;
            }
        }
        return false;
    }

    static XAXMLString suggestion(int op, bool strings, bool numbers) {
        if (isEquality(op)) {
            return " \u2014 perhaps you meant to use <objcmethod>" +
                   (strings ? XAXMLString("-isEqualToString:") : XAXMLString("-isEqual:")) + "</objcmethod>";
        }
        // An ordered comparison of objects that are not both strings or both numbers gets no
        // suggestion, and the message ends after the operator.
        if (strings || numbers) {
            return XAXMLString(
                " \u2014 perhaps you meant to use <objcmethod>-compare:</objcmethod>, or compare numeric values "
                "extracted from the objects (return values of e.g. <objcmethod>-integerValue</objcmethod> or "
                "<objcmethod>-floatValue</objcmethod>)");
        }
        return XAXMLString();
    }
};

TESSARY_REGISTER_RULE(XARuleObjCPointerComparison)
