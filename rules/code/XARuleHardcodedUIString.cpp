// String literals handed straight to user-interface APIs that show them (label texts, alert titles and buttons, bar
// item titles, mail subjects) instead of going through NSLocalizedString. Two fixed tables name those APIs: text
// properties, set by dot syntax or by their setter, and methods with the positions of their text arguments.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XALiteralValues.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XAObjCMethod.h"
#include "codemodel/clang/XAOperators.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "core/XAString.h"
#include "engine/XAResourceRuleSupport.h"
#include "engine/XARule.h"

#include <set>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

// A text property named by the class that declares it. textPropertyAssignment matches it against
// `obj.prop = @"..."`, and textMethods turns it into a setter row so that the message form is
// caught as well.
struct TextProperty {
    std::string className;
    std::string propertyName;
};

// A method together with the 0-based positions of its keyword arguments that hold text, counted
// from the first selector piece. For example, setTitle:forState: lists {0}, the title.
struct TextMethod {
    XAObjCMethod method;
    std::vector<std::uint64_t> textArgumentPositions;
    // The last listed position starts a nil-terminated list of further texts.
    bool lastPositionIsVariadic = false;
};

// Checked in table order by textPropertyAssignment. Each row also yields one setter row in
// textMethods.
const std::vector<TextProperty> &textProperties() {
    static const std::vector<TextProperty> properties = {
        {"UILabel", "text"},
        {"UIActionSheet", "title"},
        {"UIAlertView", "title"},
        {"UIAlertView", "message"},
        {"UITextView", "text"},
        {"UITextField", "text"},
        {"UITextField", "placeholder"},
        {"UISearchBar", "text"},
        {"UISearchBar", "placeholder"},
        {"UISearchBar", "prompt"},
        {"UITabBarItem", "badgeValue"},
        {"UIBarItem", "title"},
        {"UIViewController", "title"},
        {"UINavigationItem", "title"},
        {"UINavigationItem", "prompt"},
        {"UITableViewCell", "text"},
        {"UIMenuItem", "title"},
        {"MKShape", "title"},
        {"MKShape", "subtitle"},
        {"MKUserLocation", "title"},
        {"MKUserLocation", "subtitle"},
        {"MFMessageComposeViewController", "body"},
        {"GKTurnBasedMatch", "message"},
    };
    return properties;
}

// Every row built here is marked as an instance method (the true flag), so class methods with the
// same selector never match.
TextMethod instanceMethod(std::string className, std::string selector, std::vector<std::uint64_t> positions,
                          bool variadic = false) {
    return {XAObjCMethod::methodWithClassName(std::move(className), std::move(selector), true), std::move(positions),
            variadic};
}

// The methods with text arguments, then the setter of every text property. Made on first use, when libclang is
// loaded (a method's identity comes from libclang).
const std::vector<TextMethod> &textMethods() {
    static const std::vector<TextMethod> methods = [] {
        // For UIAlertView's initializer, {0, 1, 3, 4} are the title, message, cancelButtonTitle
        // and otherButtonTitles. Position 2 is the delegate, which is skipped. The variadic flag
        // makes 4 cover every literal in the nil-terminated list.
        std::vector<TextMethod> list = {
            instanceMethod("UIButton", "setTitle:forState:", {0}),
            instanceMethod("UIActionSheet",
                           "initWithTitle:delegate:cancelButtonTitle:destructiveButtonTitle:otherButtonTitles:",
                           {0, 2, 3, 4}, true),
            instanceMethod("UIActionSheet", "addButtonWithTitle:", {0}),
            instanceMethod("UIAlertView",
                           "initWithTitle:message:delegate:cancelButtonTitle:otherButtonTitles:", {0, 1, 3, 4}, true),
            instanceMethod("UIAlertView", "addButtonWithTitle:", {0}),
            instanceMethod("UIBarButtonItem", "initWithTitle:style:target:action:", {0}),
            instanceMethod("UITabBarItem", "initWithTitle:image:tag:", {0}),
            instanceMethod("UINavigationItem", "initWithTitle:", {0}),
            instanceMethod("UISegmentedControl", "setTitle:forSegmentAtIndex:", {0}),
            instanceMethod("UIMenuItem", "initWithTitle:action:", {0}),
            instanceMethod("MFMailComposeViewController", "setSubject:", {0}),
            instanceMethod("MFMailComposeViewController", "setMessageBody:isHTML:", {0}),
        };
        // Each property adds its setter with the text at position 0. For example, {"UILabel",
        // "text"} gives setText:, so `[label setText:@"Hi"]` is treated like `label.text = @"Hi"`.
        for (const TextProperty &property : textProperties()) {
            list.push_back(
                instanceMethod(property.className, "set" + xa_firstCharCapitalized(property.propertyName) + ":", {0}));
        }
        return list;
    }();
    return methods;
}

// The selectors of the methods above: most messages are none of them, and a selector is cheaper to compare than a
// method's identity.
const std::set<std::string> &textMethodSelectors() {
    // Built once on first call from textMethods, so this also triggers construction of that table.
    // Several rows share a selector (setTitle:, setText:, addButtonWithTitle:), and the set keeps
    // one copy of each.
    static const std::set<std::string> selectors = [] {
        std::set<std::string> names;
        for (const TextMethod &row : textMethods()) {
            names.insert(row.method.methodName());
        }
        return names;
    }();
    return selectors;
}

// Letters as the platform counts alphanumerics (letters, marks and numbers of every script), less the ten digits.
bool isLetter(UChar32 c) {
    // ASCII digits are excluded even though they are in the number category. Digits of other
    // scripts still count as letters here.
    if (c >= '0' && c <= '9') {
        return false;
    }
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// Decodes UTF-8 with ICU's U8_NEXT, which advances i by the byte length of each sequence, so the
// result holds one entry per code point rather than per byte.
std::vector<UChar32> codePointsOf(const std::string &text) {
    std::vector<UChar32> codePoints;
    const auto *bytes = reinterpret_cast<const uint8_t *>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        codePoints.push_back(c);
    }
    return codePoints;
}

} // namespace

// Looks at two shapes of code: assignments to the listed text properties, and message sends to the
// listed methods. Both end in UIStringIsWorthComplainingAbout.
struct XARuleHardcodedUIString : XACursorRule<XARuleHardcodedUIString> {
    static XAXMLString ruleName() { return XAXMLString("UI String not localized"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("All strings given to APIs that display them in the user interface should be routed "
                           "through <codesymbol>NSLocalizedString()</codesymbol> and its relatives.");
    }
    // The rule runs only in projects that XAAppliesToLocalizedProject accepts.
    static bool appliesToContext(XARuleContext &context) { return XAAppliesToLocalizedProject(context); }
    static std::string applicationConditionDescription() { return kXALocalizedProjectsCondition; }
    static std::vector<std::string> tags() { return {"Recommended", "Localization"}; }

    // Worth a finding when, with every non-letter trimmed from both ends, more than one character is left: "OK" and
    // "%d files" are, a single letter, a number, a lone format specifier or an ellipsis are not.
    static bool UIStringIsWorthComplainingAbout(const std::optional<std::string> &text) {
        // An absent value means the argument or right-hand side was not a string literal. Empty or
        // blank-only literals are also dropped before decoding.
        if (!text || xa_trimmed(*text).empty()) {
            return false;
        }
        const std::vector<UChar32> codePoints = codePointsOf(*text);
        auto first = codePoints.begin();
        auto last = codePoints.end();
        // The front and back scans meet but never cross. Example: "%d files" loses only the '%'
        // and leaves 7 code points. "%d" leaves just 'd', which is 1, so no finding. "..." leaves
        // 0.
        while (first != last && !isLetter(*first)) {
            ++first;
        }
        while (last != first && !isLetter(*(last - 1))) {
            --last;
        }
        // Counts code points, not bytes, so a two-character word in a non-Latin script is reported
        // like "OK".
        return last - first > 1;
    }

    static std::vector<int> cursorKinds() { return {CXCursor_ObjCMessageExpr, CXCursor_BinaryOperator}; }

    // cursorKinds admits only these two kinds; for any other kind the result stays empty.
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        std::optional<XADiagnostic> diagnostic;
        if (kind == CXCursor_BinaryOperator) {
            diagnostic = textPropertyAssignment(cursor);
        } else if (kind == CXCursor_ObjCMessageExpr) {
            diagnostic = textMethodMessage(cursor);
        }
        return diagnostic ? XADiagnostics{std::move(*diagnostic)} : XADiagnostics{};
    }

private:
    static std::optional<XADiagnostic> textPropertyAssignment(CXCursor assignment) {
        // Only the assignment operator kind goes on; every other binary operator is ignored.
        if (XABinaryOperatorKind(assignment) != CXTessaryBinaryOperator_Assign) {
            return std::nullopt;
        }
        // The left operand must be a member reference such as label.text. An assignment to a plain
        // variable or instance variable is never checked.
        const CXCursor target = XAChildAtIndex(assignment, 0);
        if (target.kind != CXCursor_MemberRefExpr) {
            return std::nullopt;
        }
        // The first row that the target refers to and that has a worthy literal produces the
        // finding. A non-literal right side leaves value empty and the loop moves on.
        for (const TextProperty &property : textProperties()) {
            if (!XAMemberRefIsProperty(property.className, property.propertyName, target)) {
                continue;
            }
            const std::optional<std::string> value = XAStringLiteralValue(XAChildAtIndex(assignment, 1));
            if (UIStringIsWorthComplainingAbout(value)) {
                return diagnosticWithCursor(assignment,
                                            "<objcproperty>" + XAXMLString::text(property.className) + "." +
                                                XAXMLString::text(property.propertyName) +
                                                "</objcproperty> value set to string <string>" +
                                                XAXMLString::text(*value) + "</string>",
                                            std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityError,
                                            XADiagnosticConfidenceHigh);
            }
        }
        return std::nullopt;
    }

    // Example: `initWithTitle:@"A" message:msg delegate:nil cancelButtonTitle:@"OK"
    // otherButtonTitles:@"Yes", @"No", nil` yields "A", nothing for msg, "OK", "Yes", "No". Any
    // value may be empty when that argument is not a literal.
    static std::vector<std::optional<std::string>> textArguments(const TextMethod &row, CXCursor message) {
        std::vector<std::optional<std::string>> texts;
        for (std::size_t i = 0; i < row.textArgumentPositions.size(); ++i) {
            const std::uint64_t position = row.textArgumentPositions[i];
            if (row.lastPositionIsVariadic && i + 1 == row.textArgumentPositions.size()) {
                if (const auto rest = XAStringLiteralArgumentsOfMessage(position, message)) {
                    texts.insert(texts.end(), rest->begin(), rest->end());
                }
            } else {
                texts.push_back(XAStringLiteralArgumentOfMessage(position, message));
            }
        }
        return texts;
    }

    // The selector set is a cheap first filter. matchesMethodDecl then tells apart rows that share
    // a selector, such as UIActionSheet's and UIAlertView's addButtonWithTitle:.
    static std::optional<XADiagnostic> textMethodMessage(CXCursor message) {
        const CXCursor method = XALibclang::fn().clang_getCursorReferenced(message);
        if (!textMethodSelectors().contains(XACursorSpelling(method).value_or(""))) {
            return std::nullopt;
        }
        for (const TextMethod &row : textMethods()) {
            if (!row.method.matchesMethodDecl(method)) {
                continue;
            }
            std::vector<XAXMLString> kept;
            for (const std::optional<std::string> &text : textArguments(row, message)) {
                if (UIStringIsWorthComplainingAbout(text)) {
                    kept.push_back("<string>" + XAXMLString::text(*text) + "</string>");
                }
            }
            // A matching row whose texts are all too short moves on to the next row instead of
            // ending the search.
            if (kept.empty()) {
                continue;
            }
            // Prefers the name as written at the message and falls back to the row's own display
            // name.
            const std::string methodName = XAMessageExprMethodDisplayName(message).value_or(row.method.displayName());
            return diagnosticWithCursor(message,
                                        "<objcmethod>" + XAXMLString::text(methodName) + "</objcmethod> called with " +
                                            (kept.size() == 1 ? XAXMLString("string ") : XAXMLString("strings ")) +
                                            XAXMLString::joined(kept, ", "),
                                        std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityError,
                                        XADiagnosticConfidenceHigh);
        }
        return std::nullopt;
    }
};

TESSARY_REGISTER_RULE(XARuleHardcodedUIString)
