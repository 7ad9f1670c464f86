// Methods that the project's categories add to system classes without a prefix: a later version of the framework may
// add a method of the same name, and which one runs is then undefined.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAMethodDeclarations.h"
#include "core/XARegex.h"
#include "core/XAString.h"
#include "engine/XARule.h"

#include <algorithm>
#include <cctype>

namespace {

// These keys name the options declared in options() and are the same strings passed to
// stringsForOption and boolForOption when the rule runs, so a key renamed in one place and not the
// other would stop that option from being read.
constexpr const char *kPrefixes = "prefixes";
constexpr const char *kIgnoreSetters = "ignoreSetters";

// Three or more lower-case letters and an underscore: "tqx_trimmed", "abc_x".
constexpr const char *kLowercasePrefixPattern = "^\\p{Ll}{3,}_\\w+";

} // namespace

struct XARuleUnprefixedCategoryMethod : XACursorRule<XARuleUnprefixedCategoryMethod> {
    static XAXMLString ruleName() { return XAXMLString("Unprefixed category method"); }
    static XAXMLString ruleDescription() {
        return XAXMLString(
            "<p>Category methods on system classes must be prefixed in order to avoid name collisions.</p> <p>By "
            "default, this rule considers a method name prefixed if it begins with at least three lowercase "
            "characters (or the lowercase version of the ‘Class Prefix’ configured for the project), followed by an "
            "underscore.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle(
            "Programming with Objective-C: Customizing Existing Classes",
            "https://developer.apple.com/library/archive/documentation/Cocoa/Conceptual/ProgrammingWithObjectiveC/"
            "CustomizingExistingClasses/CustomizingExistingClasses.html")};
    }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(kPrefixes, "Allowed prefixes",
                                                 "Prefixes that may be used for category method names. Case sensitive.",
                                                 std::nullopt, XAOptionValueTypeStringArray),
                XARuleOption::ruleOptionWithName(kIgnoreSetters, "Ignore setters", "Do not warn about setter methods.",
                                                 XAOptionValue(true), XAOptionValueTypeBool)};
    }
    // Only category implementations are visited, so a category method that appears only in an
    // @interface of a category is never checked.
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCCategoryImplDecl}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCCategoryImplDecl) {
            return {};
        }
        // The first child of a category implementation is its class reference, resolved here to
        // the class's declaration. A null cursor, or a class declared outside a system header
        // (such as one of the project's own classes), ends the check with no findings.
        const CXCursor extendedClass = XALibclang::fn().clang_getCursorReferenced(XAChildAtIndex(cursor, 0));
        if (XAIsNullCursor(extendedClass) || !XACursorIsInSystemHeader(extendedClass)) {
            return {};
        }
        const std::string className = XACursorSpelling(extendedClass).value_or("");
        const std::vector<std::string> prefixes = allowedPrefixes(context);
        // ownPrefix is empty when there is no project or no class prefix, and hasPartOfOwnPrefix
        // then returns false at once. allowedPrefixes separately adds the same lower-cased prefix
        // with an underscore.
        const std::optional<std::string> classPrefix =
            context.project() ? context.project()->classPrefix() : std::nullopt;
        const std::string ownPrefix = classPrefix ? xa_lowercased(*classPrefix) : std::string();
        const bool ignoreSetters = boolForOption(kIgnoreSetters, context);
        XADiagnostics diagnostics;
        diagnostics.reserve(100);
        // Recursing visits every descendant of the implementation, but only instance and class
        // method declarations are tested.
        XAVisitChildren(cursor, [&](CXCursor child) {
            if (child.kind == CXCursor_ObjCInstanceMethodDecl || child.kind == CXCursor_ObjCClassMethodDecl) {
                // The setter test comes first, so with ignoreSetters on (its default), a setter is
                // skipped whatever its name.
                if (!(ignoreSetters && XAIsSetterMethodDecl(child)) && isUnprefixed(child, prefixes, ownPrefix)) {
                    diagnostics.push_back(diagnosticForMethod(child, className));
                }
            }
            return CXChildVisit_Recurse;
        });
        return diagnostics;
    }

private:
    // The configured prefixes, and the project's class prefix in lower case followed by an underscore.
    static std::vector<std::string> allowedPrefixes(const XARuleContext &context) {
        std::vector<std::string> prefixes = stringsForOption(kPrefixes, context);
        const std::optional<std::string> classPrefix =
            context.project() ? context.project()->classPrefix() : std::nullopt;
        if (classPrefix && !classPrefix->empty()) {
            prefixes.push_back(xa_lowercased(*classPrefix) + "_");
        }
        return prefixes;
    }

    static bool isUnprefixed(CXCursor method, const std::vector<std::string> &prefixes, const std::string &ownPrefix) {
        const std::string name = XACursorSpelling(method).value_or("");
        // A method named "load" is never reported, whether it is an instance or a class method.
        if (name == "load" || hasPartOfOwnPrefix(name, ownPrefix)) {
            return false;
        }
        // Configured prefixes are matched case-sensitively against the start of the selector: with
        // "tqx_" configured, "tqx_trimmed" passes but "TQX_trimmed" does not.
        for (const std::string &prefix : prefixes) {
            if (name.starts_with(prefix)) {
                return false;
            }
        }
        // This is the last test: "abc_x" matches and counts as prefixed, while "trimmed" (no
        // underscore), "ab_x" (only two letters) and "abc_" (nothing after the underscore) do not
        // match and are reported.
        return !xa_matchesRegex(name, kLowercasePrefixPattern);
    }

    // The project's class prefix in lower case, a part of the project's own that begins with a capital, and an
    // underscore: QMUI's "qmuiTbc_" for the methods of its table view cells, "qmuiTableCache_" for its height cache.
    static bool hasPartOfOwnPrefix(const std::string &name, const std::string &ownPrefix) {
        // Worked through with ownPrefix "qmui" and name "qmuiTbc_height": the name starts with
        // "qmui" and is longer, and name[4] is 'T', upper case. For "qmui_x", name[4] is '_' and
        // the function returns false here, but allowedPrefixes' "qmui_" already accepts that name.
        if (ownPrefix.empty() || !name.starts_with(ownPrefix) || name.size() <= ownPrefix.size() ||
            !std::isupper(static_cast<unsigned char>(name[ownPrefix.size()]))) {
            return false;
        }
        const std::size_t underscore = name.find('_', ownPrefix.size());
        // In the same example the underscore is at index 7 and 8 < 14, so something follows it.
        // "Tbc", the characters between the prefix and the underscore, are all alphanumeric, so
        // the result is true.
        return underscore != std::string::npos && underscore + 1 < name.size() &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(ownPrefix.size()),
                           name.begin() + static_cast<std::ptrdiff_t>(underscore),
                           [](char character) { return std::isalnum(static_cast<unsigned char>(character)) != 0; });
    }

    static XADiagnostic diagnosticForMethod(CXCursor method, const std::string &className) {
        // The identifier takes the form "-[NSString trimmed]" for an instance method and
        // "+[NSString trimmed]" for a class method, using the extended class's name and the
        // selector.
        const std::string sign = method.kind == CXCursor_ObjCInstanceMethodDecl ? "-" : "+";
        const std::string identifier = sign + "[" + className + " " + XACursorSpelling(method).value_or("") + "]";
        return diagnosticWithCursor(method, std::nullopt, identifier, XADiagnosticImpactFunctionality,
                                    XADiagnosticSeverityWarning, XADiagnosticConfidenceLow);
    }
};

TESSARY_REGISTER_RULE(XARuleUnprefixedCategoryMethod)
