// Message sends that build collections, boxed numbers or strings, or read and write collection elements the long way,
// where an Objective-C literal, a boxed expression or a subscript would do.

#include "codemodel/clang/XACursorMacros.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XALiteralValues.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XAObjCMethod.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "codemodel/clang/XASymbolPrefixes.h"
#include "codemodel/clang/XATypeQueries.h"
#include "engine/XARule.h"

#include <unordered_map>

namespace {

// One key shared by the option declared in options() and the lookup in callCounts.
constexpr const char *kExpectLiteralSyntaxForMutableCollections = "expectLiteralSyntaxForMutableCollections";

constexpr XAMarkupLiteral kContainerLiteralSuggestion =
    "Consider using an Objective-C container literal expression instead.";
constexpr XAMarkupLiteral kSubscriptSuggestion = "Consider using an Objective-C subscript expression instead.";
constexpr XAMarkupLiteral kBoxedNumberSuggestion =
    "Consider using Objective-C literal notation (or a boxed expression) instead.";
// Attached to the variadic, nil-terminated constructors, where a nil argument ends the list early
// instead of raising an exception as it would inside a literal.
constexpr XAMarkupLiteral kNilTerminationNote =
    "While a nil value for any of the given values to this method will only terminate the argument list, a nil value "
    "in the literal container expression will result in a runtime exception.";

// The first OS X and iOS versions on which the replacing syntax works.
struct XAMinimumVersions {
    // Version strings, compared against the target's minimum OS version in syntaxIsAvailable.
    const char *OSX;
    const char *iOS;
};

// One method that modern syntax replaces.
struct XAVerboseCall {
    XAObjCMethod method;
    // Chooses the test callCounts uses to decide whether the receiver must be exactly the row's
    // class.
    bool isCollectionConstructor;
    XAMarkupLiteral suggestion;
    std::optional<XAMarkupLiteral> note;
    // Only subscript rows set this; literals and boxed numbers leave it empty.
    std::optional<XAMinimumVersions> minVersions; // none: works everywhere
};

// Builds 10 container-constructor rows, 4 element-access rows and 2 rows for each of the 15 number
// kinds, 44 rows in all.
std::vector<XAVerboseCall> makeVerboseCalls() {
    // The last argument is false here and true in instanceMethod, telling class methods from
    // instance methods.
    const auto classMethod = [](const char *className, const char *selector) {
        return XAObjCMethod::methodWithClassName(className, selector, false);
    };
    const auto instanceMethod = [](const char *className, const char *selector) {
        return XAObjCMethod::methodWithClassName(className, selector, true);
    };
    // Shared by the four subscript rows: 10.6 on OS X and 5.0 on iOS.
    const XAMinimumVersions subscripts{"10.6", "5.0"};
    std::vector<XAVerboseCall> calls = {
        {classMethod("NSArray", "array"), true, kContainerLiteralSuggestion, std::nullopt, std::nullopt},
        {classMethod("NSArray", "arrayWithObject:"), true, kContainerLiteralSuggestion, std::nullopt, std::nullopt},
        {classMethod("NSArray", "arrayWithObjects:"), true, kContainerLiteralSuggestion, kNilTerminationNote,
         std::nullopt},
        {instanceMethod("NSArray", "initWithObjects:"), true, kContainerLiteralSuggestion, kNilTerminationNote,
         std::nullopt},
        {classMethod("NSDictionary", "dictionary"), true, kContainerLiteralSuggestion, std::nullopt, std::nullopt},
        {classMethod("NSDictionary", "dictionaryWithObject:forKey:"), true, kContainerLiteralSuggestion, std::nullopt,
         std::nullopt},
        {classMethod("NSDictionary", "dictionaryWithObjects:forKeys:"), true, kContainerLiteralSuggestion, std::nullopt,
         std::nullopt},
        {classMethod("NSDictionary", "dictionaryWithObjectsAndKeys:"), true, kContainerLiteralSuggestion,
         kNilTerminationNote, std::nullopt},
        {instanceMethod("NSDictionary", "initWithObjects:forKeys:"), true, kContainerLiteralSuggestion, std::nullopt,
         std::nullopt},
        {instanceMethod("NSDictionary", "initWithObjectsAndKeys:"), true, kContainerLiteralSuggestion,
         kNilTerminationNote, std::nullopt},
        {instanceMethod("NSArray", "objectAtIndex:"), false, kSubscriptSuggestion, std::nullopt, subscripts},
        {instanceMethod("NSMutableArray", "replaceObjectAtIndex:withObject:"), false, kSubscriptSuggestion,
         std::nullopt, subscripts},
        {instanceMethod("NSDictionary", "objectForKey:"), false, kSubscriptSuggestion, std::nullopt, subscripts},
        {instanceMethod("NSMutableDictionary", "setObject:forKey:"), false, kSubscriptSuggestion, std::nullopt,
         subscripts},
    };
    // Each kind yields a class factory and an initializer; for example "Int" gives numberWithInt:
    // and initWithInt:.
    for (const char *numberKind :
         {"Bool", "Char", "Double", "Float", "Int", "Integer", "Long", "LongLong", "Short", "UnsignedChar",
          "UnsignedInt", "UnsignedInteger", "UnsignedLong", "UnsignedLongLong", "UnsignedShort"}) {
        // A std::string makes the selector concatenation possible; the char pointer alone cannot
        // be joined.
        const std::string kind = numberKind;
        calls.push_back({classMethod("NSNumber", ("numberWith" + kind + ":").c_str()), false, kBoxedNumberSuggestion,
                         std::nullopt, std::nullopt});
        calls.push_back({instanceMethod("NSNumber", ("initWith" + kind + ":").c_str()), false, kBoxedNumberSuggestion,
                         std::nullopt, std::nullopt});
    }
    return calls;
}

// The table, and its rows by the methods' resolution strings: every send is looked up once.
struct XAVerboseCallTable {
    // Declared before indexByUSR on purpose: members initialize in declaration order, and the
    // index lambda reads calls.
    std::vector<XAVerboseCall> calls = makeVerboseCalls();
    std::unordered_map<std::string, std::size_t> indexByUSR = [this] {
        std::unordered_map<std::string, std::size_t> index;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // A row whose method has no USR is left out of the index and can never be found; with
            // a duplicate USR, emplace keeps the first row.
            if (!calls[i].method.usr().empty()) {
                index.emplace(calls[i].method.usr(), i);
            }
        }
        return index;
    }();

    // Built once, on first use, and shared by every later lookup.
    static const XAVerboseCallTable &shared() {
        static const XAVerboseCallTable table;
        return table;
    }

    // Resolves the method the message refers to, takes its USR and looks it up, returning null
    // when the send is unresolved or is not in the table.
    const XAVerboseCall *callSentBy(CXCursor message) const {
        const std::optional<std::string> usr = XAStringFromCXString(
            XALibclang::fn().clang_getCursorUSR(XALibclang::fn().clang_getCursorReferenced(message)));
        // A missing or empty USR goes straight to end() so that it cannot match anything.
        const auto found = usr && !usr->empty() ? indexByUSR.find(*usr) : indexByUSR.end();
        return found == indexByUSR.end() ? nullptr : &calls[found->second];
    }
};

XAXMLString callInfo(const std::string &methodName, XAMarkupLiteral suggestion,
                     const std::optional<XAMarkupLiteral> &note) {
    // The method name is escaped as text, while the suggestion and note are trusted markup
    // literals.
    XAXMLString text = "<p><objcmethod>" + XAXMLString::text(methodName) + "</objcmethod> is called. " +
                       XAXMLString(suggestion) + "</p>";
    if (note) {
        // The note becomes a second paragraph after the suggestion.
        text += "<p>NOTE: there is a crucial difference between the current implementation and the suggestion here: " +
                XAXMLString(*note) + "</p>";
    }
    return text;
}

} // namespace

struct XARuleOldVerboseObjCSyntax : XACursorRule<XARuleOldVerboseObjCSyntax> {
    static XAXMLString ruleName() { return XAXMLString("Old, verbose Objective-C syntax"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("<p>Warns if Objective-C literals, boxed expressions and subscript notation are not used "
                           "whenever possible.</p><p>Xcode can convert existing code to the modern syntax "
                           "automatically: choose <em>Edit \u2192 Refactor \u2192 Convert To Modern Objective-C "
                           "Syntax\u2026</em>.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended", "BestPractice", "Style"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("Clang documentation: Objective-C Literals",
                                              "https://clang.llvm.org/docs/ObjectiveCLiterals.html"),
                XAExternalLink::linkWithTitle(
                    "WWDC 2012 Session videos (\u201cModern Objective-C\u201d and \u201cMigrating to Modern "
                    "Objective-C\u201d)",
                    "https://developer.apple.com/videos/wwdc2012/")};
    }
    // Off by default, so [NSMutableArray array] and the like are not reported unless the option is
    // turned on.
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(
            kExpectLiteralSyntaxForMutableCollections, "Expect literal syntax for mutable collections",
            "Warn if literal syntax is not used to initialize NSMutableArray and NSMutableDictionary.",
            XAOptionValue(false), XAOptionValueTypeBool)};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCMessageExpr}; }

    // Table sends are checked for whether they count, then for availability and macros; any send
    // that is not a counted table row falls through to the NSString conversion checks.
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCMessageExpr) {
            return {};
        }
        const XAVerboseCall *call = XAVerboseCallTable::shared().callSentBy(cursor);
        // A table send that does not count, such as one to an id receiver, still reaches
        // stringConversionDiagnostics, which reports nothing for table methods.
        if (call && callCounts(*call, cursor, context)) {
            if (!syntaxIsAvailable(*call, context) || XACursorIsInMacroExpansion(cursor)) {
                return {};
            }
            return {diagnostic(cursor, callInfo(call->method.displayName(), call->suggestion, call->note))};
        }
        return stringConversionDiagnostics(cursor);
    }

private:
    static XADiagnostic diagnostic(CXCursor cursor, const XAXMLString &info) {
        return diagnosticWithCursor(cursor, info, std::nullopt, XADiagnosticImpactStyle, XADiagnosticSeverityConcern,
                                    XADiagnosticConfidenceHigh);
    }

    // A send to an id-typed receiver does not count, nor one whose receiver must be exactly the row's class and is a
    // subclass: a mutable collection (unless literals are expected for them too) or an NSNumber subclass.
    static bool callCounts(const XAVerboseCall &call, CXCursor message, const XARuleContext &context) {
        // For an id-typed receiver the class cannot be known, so the call is not reported.
        const CXCursor receiver = XAStripParensCastsAndUnexposed(XAExplicitMessageReceiver(message));
        if (XACursorType(receiver).kind == CXType_ObjCId) {
            return false;
        }
        const std::string &className = *call.method.className();
        const std::string &selector = call.method.methodName();
        // For example [NSMutableArray array] resolves to the NSArray row; as a collection
        // constructor it needs the exact class unless the option is on, and "NSMutableArray"
        // differs from "NSArray", so it is skipped by default. Non-collection rows need the exact
        // class only for init or factory selectors.
        const bool mustBeExactClass =
            call.isCollectionConstructor
                ? !boolForOption(kExpectLiteralSyntaxForMutableCollections, context)
                : xa_isInitMethodName(selector) || xa_isFactoryMethodNameForClassName(selector, className);
        // The receiver's class declaration must be spelled exactly like the row's class name when
        // an exact class is required.
        return !mustBeExactClass || XACursorSpelling(XAMessageReceiverClassDecl(message)) == className;
    }

    // Subscripts need a minimum OS version; an unknown one is taken as too old.
    static bool syntaxIsAvailable(const XAVerboseCall &call, const XARuleContext &context) {
        // Rows without minimum versions are usable on any target.
        if (!call.minVersions) {
            return true;
        }
        const std::optional<std::string> &minOSVersion = context.targetMinOSVersion();
        if (!minOSVersion) {
            return false;
        }
        // Any platform other than OS X uses the iOS minimum.
        const char *required =
            context.targetPlatform() == XAPlatformOSX ? call.minVersions->OSX : call.minVersions->iOS;
        // The required version must not come after the target's minimum: with an iOS minimum of
        // "4.3" and "5.0" required, the comparison is descending, so nothing is reported.
        return XACompareVersionStrings(required, *minOSVersion) != XAOrderedDescending;
    }

    // NSString made from a UTF-8 C string, which a boxed C string expression makes too.
    static XADiagnostics stringConversionDiagnostics(CXCursor message) {
        // Code from a macro expansion is not reported, as in the table path.
        if (XACursorIsInMacroExpansion(message)) {
            return {};
        }
        if (makesStringFromUTF8CString(message)) {
            return {diagnostic(message, "<p><objcmethod>" +
                                            XAXMLString::text(XAMessageExprMethodDisplayName(message).value_or("")) +
                                            "</objcmethod> is called. Consider using an Objective-C boxed C string "
                                            "instead.</p>")};
        }
        // Only a class-method stringWithFormat: whose first argument is exactly the literal "%s"
        // is reported; any other format text is left alone.
        if (XAMessageCallsMethod("NSString", "stringWithFormat:", false, message) &&
            XAStringLiteralArgumentOfMessage(0, message) == "%s") {
            return {diagnostic(message, XAXMLString("<p>The <string>%s</string> format specifier is used to make an "
                                                    "<objcclass>NSString</objcclass> from an ASCII C string. Consider "
                                                    "using an Objective-C boxed C string instead.</p>"))};
        }
        return {};
    }

    static bool makesStringFromUTF8CString(CXCursor message) {
        if (XAMessageCallsMethod("NSString", "stringWithUTF8String:", false, message) ||
            XAMessageCallsMethod("NSString", "initWithUTF8String:", true, message)) {
            return true;
        }
        // The cString:encoding: forms count only when the cursor XAMessageReceiver returns at
        // index 1 is spelled NSUTF8StringEncoding; any other encoding is not reported.
        return (XAMessageCallsMethod("NSString", "stringWithCString:encoding:", false, message) ||
                XAMessageCallsMethod("NSString", "initWithCString:encoding:", true, message)) &&
               XACursorSpelling(XAMessageReceiver(message, 1)) == "NSUTF8StringEncoding";
    }
};

TESSARY_REGISTER_RULE(XARuleOldVerboseObjCSyntax)
