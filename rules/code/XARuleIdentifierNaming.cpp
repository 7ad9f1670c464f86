// Names of declarations and macros held against the regular expressions the project configures, one per kind of
// identifier. Only instance and local variables have patterns by default; every other kind is checked once its
// pattern is set.

#include "codemodel/clang/XACursorMacros.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "engine/XARule.h"
#include "engine/XAXMLString.h"

namespace {

// Option keys, one per kind of identifier. NamedKind carries the key from namedKindOfCursor to the
// option lookup in applyToCursor.
constexpr const char *kIvarNameFormat = "ivarNameFormat";
constexpr const char *kLocalVarNameFormat = "localVarNameFormat";
constexpr const char *kFunctionNameFormat = "functionNameFormat";
constexpr const char *kTypedefNameFormat = "typedefNameFormat";
constexpr const char *kMacroNameFormat = "macroNameFormat";
constexpr const char *kObjCMethodNameFormat = "objcMethodNameFormat";
constexpr const char *kObjCClassNameFormat = "objcClassNameFormat";
constexpr const char *kObjCCategoryNameFormat = "objcCategoryNameFormat";

// The option that holds the pattern of a kind of identifier, and the word that names the kind in the message.
struct NamedKind {
    // One of the option keys above.
    const char *option;
    // Inserted as markup into the message, for example "local variable".
    XAMarkupLiteral kindWord;
};

// Compiles a built-in default pattern. If compilation fails, the option gets a default-constructed
// value instead of a regex.
XAOptionValue patternValue(std::string_view pattern) {
    const std::optional<XARegex> regex = XARegex::compile(pattern);
    return regex ? XAOptionValue(*regex) : XAOptionValue();
}

} // namespace

struct XARuleIdentifierNaming : XACursorRule<XARuleIdentifierNaming> {
    static XAXMLString ruleName() { return XAXMLString("Identifier naming"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("This rule allows enforcing custom naming guidelines for different kinds of identifiers "
                           "via regular expressions.");
    }
    static std::vector<std::string> tags() { return {"Style"}; }
    static std::vector<XARuleOption> options() {
        // The two defaults: "^_.+" accepts `_count` but rejects `count` and a bare `_`, because .+
        // needs one more character. "^[^_].*" accepts `count` and rejects `_tmp`.
        return {regexOption(kIvarNameFormat, "Instance variable name format regex", std::nullopt, patternValue("^_.+")),
                regexOption(kLocalVarNameFormat, "Local variable name format regex",
                            "Local variable in a function or method.", patternValue("^[^_].*")),
                regexOption(kFunctionNameFormat, "Function name format regex"),
                regexOption(kTypedefNameFormat, "Typedef name format regex"),
                regexOption(kMacroNameFormat, "Macro name format regex"),
                regexOption(kObjCMethodNameFormat, "Objective-C method name format regex"),
                regexOption(kObjCClassNameFormat, "Objective-C class name format regex"),
                regexOption(kObjCCategoryNameFormat, "Objective-C category name format regex")};
    }
    // Every kind listed here is mapped to an option in namedKindOfCursor. A kind added here
    // without a case there yields no findings.
    static std::vector<int> cursorKinds() {
        return {CXCursor_ObjCIvarDecl,        CXCursor_VarDecl,           CXCursor_FunctionDecl,
                CXCursor_TypedefDecl,         CXCursor_MacroDefinition,   CXCursor_ObjCInstanceMethodDecl,
                CXCursor_ObjCClassMethodDecl, CXCursor_ObjCInterfaceDecl, CXCursor_ObjCCategoryDecl};
    }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        // An empty result means the cursor is not a kind this rule names, such as a global
        // variable.
        const std::optional<NamedKind> namedKind = namedKindOfCursor(cursor, kind);
        if (!namedKind) {
            return {};
        }
        // A pattern the configuration rejected is no expression: that kind stays unchecked.
        const std::optional<XAOptionValue> value = valueForOption(namedKind->option, context);
        // Names that come from a macro expansion are skipped, because the user did not write that
        // name at that spot.
        if (!value || !value->isRegex() || XACursorIsInMacroExpansion(cursor)) {
            return {};
        }
        // A cursor without a spelling never counts as matching, and it is reported with an empty
        // name.
        const std::optional<std::string> name = XACursorSpelling(cursor);
        if (name && value->regex()->matches(*name)) {
            return {};
        }
        // Example: "The name of the local variable <codesymbol>_tmp</codesymbol> must match the
        // regular expression <code>^[^_].*</code>."
        const XAXMLString text = "The name of the " + XAXMLString(namedKind->kindWord) + " <codesymbol>" +
                                 XAXMLString::text(name.value_or("")) +
                                 "</codesymbol> must match the regular expression <code>" +
                                 XAXMLString::text(value->regex()->pattern()) + "</code>.";
        return {diagnosticWithCursor(cursor, text, name, XADiagnosticImpactStyle, XADiagnosticSeverityConcern,
                                     XADiagnosticConfidenceAbsolute)};
    }

private:
    // Every option is a regex option. Without a default, its kind stays unchecked until the
    // configuration sets a pattern.
    static XARuleOption regexOption(const char *name, const char *title, std::optional<std::string> info = std::nullopt,
                                    std::optional<XAOptionValue> defaultValue = std::nullopt) {
        return XARuleOption::ruleOptionWithName(name, title, std::move(info), std::move(defaultValue),
                                                XAOptionValueTypeRegex);
    }

    // Global variables are not checked: only a variable inside a function or method is a local one.
    static std::optional<NamedKind> namedKindOfCursor(CXCursor cursor, int kind) {
        switch (kind) {
        case CXCursor_FunctionDecl:
            return NamedKind{kFunctionNameFormat, "function"};
        case CXCursor_VarDecl:
            if (XAIsNullCursor(XAEnclosingFunctionOrMethod(cursor))) {
                return std::nullopt;
            }
            return NamedKind{kLocalVarNameFormat, "local variable"};
        case CXCursor_ObjCIvarDecl:
            return NamedKind{kIvarNameFormat, "instance variable"};
        case CXCursor_TypedefDecl:
            return NamedKind{kTypedefNameFormat, "typedef"};
        case CXCursor_MacroDefinition:
            return NamedKind{kMacroNameFormat, "macro definition"};
        case CXCursor_ObjCInstanceMethodDecl:
        // Instance and class methods share one pattern.
        case CXCursor_ObjCClassMethodDecl:
            return NamedKind{kObjCMethodNameFormat, "method"};
        case CXCursor_ObjCCategoryDecl:
            return NamedKind{kObjCCategoryNameFormat, "Objective-C category"};
        case CXCursor_ObjCInterfaceDecl:
            return NamedKind{kObjCClassNameFormat, "Objective-C class"};
        default:
            return std::nullopt;
        }
    }
};

TESSARY_REGISTER_RULE(XARuleIdentifierNaming)
