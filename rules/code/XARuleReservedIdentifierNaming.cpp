// Names that the C standard reserves for any use (a leading underscore followed by a capital or another underscore)
// and type names that POSIX reserves (ending in "_t").

#include "codemodel/clang/XACursorMacros.h"
#include "codemodel/clang/XACursorText.h"
#include "engine/XARule.h"

namespace {

// Option keys read through boolForOption in applyToCursor; options() gives each a default of true,
// so both checks run unless turned off.
constexpr const char *kCheckCStandard = "checkCStandard";
constexpr const char *kCheckPOSIXStandard = "checkPOSIXStandard";

// Needs at least two characters and tests only ASCII 'A' to 'Z' for the capital. For example,
// "_Foo" and "__x" match, while "_foo", "_" and "a__b" do not.
bool isReservedByCStandard(const std::string &name) {
    return name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

} // namespace

struct XARuleReservedIdentifierNaming : XACursorRule<XARuleReservedIdentifierNaming> {
    static XAXMLString ruleName() { return XAXMLString("Reserved identifier name"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns when identifiers are named using conventions reserved by the C standard or POSIX.");
    }
    static std::vector<std::string> tags() { return {"Pedantic"}; }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(
                    kCheckCStandard, "Check for identifier names reserved by the C standard",
                    "Identifiers that begin with two underscores, or an underscore and an uppercase letter.",
                    XAOptionValue(true), XAOptionValueTypeBool),
                XARuleOption::ruleOptionWithName(
                    kCheckPOSIXStandard, "Check for identifier names reserved by the POSIX standard",
                    "Typedef identifiers that end in “_t”.", XAOptionValue(true), XAOptionValueTypeBool)};
    }
    // Every declaration kind, and macro definitions.
    static std::vector<int> cursorKinds() {
        std::vector<int> kinds;
        // Adds every integer from CXCursor_UnexposedDecl to CXCursor_CXXAccessSpecifier in turn.
        // applyToCursor still filters with clang_isDeclaration, so any value in this range that is
        // not a declaration kind is dropped there.
        for (int kind = CXCursor_UnexposedDecl; kind <= CXCursor_CXXAccessSpecifier; ++kind) {
            kinds.push_back(kind);
        }
        // Macro definitions lie outside that range, so they are appended on their own.
        kinds.push_back(CXCursor_MacroDefinition);
        return kinds;
    }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_MacroDefinition && !XALibclang::fn().clang_isDeclaration(CXCursorKind(kind))) {
            return {};
        }
        // A missing spelling becomes the empty string, which neither check matches: it is shorter
        // than two characters and does not end in "_t".
        const std::string name = XACursorSpelling(cursor).value_or("");
        // The C check runs first and returns, so a typedef such as "__foo_t" gets only the
        // C-standard finding. Each cursor yields at most one diagnostic.
        if (boolForOption(kCheckCStandard, context) && isReservedByCStandard(name)) {
            // A name produced by a macro expansion is skipped here without falling through to the
            // POSIX check.
            if (XACursorIsInMacroExpansion(cursor)) {
                return {};
            }
            return {finding(cursor, name,
                            "All identifiers that begin with an underscore and either an uppercase letter or another "
                            "underscore are always reserved for any use (the C99 standard §7.1.3)")};
        }
        // Only typedefs are checked for the POSIX suffix. For example, "size_t" and even a bare
        // "_t" match, but "_T" does not.
        if (kind == CXCursor_TypedefDecl && boolForOption(kCheckPOSIXStandard, context) && name.ends_with("_t") &&
            !XACursorIsInMacroExpansion(cursor)) {
            return {finding(cursor, name,
                            "POSIX reserves all names that end in <string>_t</string> for future use as types.")};
        }
        return {};
    }

private:
    // The name is escaped with XAXMLString::text before it goes inside the codesymbol tags. The
    // reason is a markup literal, so it may carry tags such as the string element in the POSIX
    // message.
    static XADiagnostic finding(CXCursor cursor, const std::string &name, XAMarkupLiteral reason) {
        const XAXMLString text =
            "An identifier is named <codesymbol>" + XAXMLString::text(name) + "</codesymbol>. " + reason;
        return diagnosticWithCursor(cursor, text, name, XADiagnosticImpactMaintainability, XADiagnosticSeverityConcern,
                                    XADiagnosticConfidenceAbsolute);
    }
};

TESSARY_REGISTER_RULE(XARuleReservedIdentifierNaming)
