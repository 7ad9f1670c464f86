/*
 * Defines two small rules for engine tests and a shared registry that holds both. The
 * forbidden-call rule looks at call cursors and reports a callee whose spelling is one of the
 * names in its functionNames option, which defaults to just "abort". The unprefixed-class rule
 * reports once, before any code, when the project has no class prefix. It then reports each
 * Objective-C interface whose name does not begin with the prefix. XATestRuleRegistry builds the
 * registry on its first call and returns that same registry on every later call.
 */
#include "engine/XATestRules.h"

#include "codemodel/clang/XACursorText.h"

// ---- XARuleTestForbiddenCall ----

XAXMLString XARuleTestForbiddenCall::ruleName() { return XAXMLString("Forbidden function call"); }

XAXMLString XARuleTestForbiddenCall::ruleDescription() {
    return XAXMLString("Reports calls of the functions named in the option <code>functionNames</code>.");
}

std::vector<std::string> XARuleTestForbiddenCall::tags() { return {"Pedantic"}; }

std::vector<XARuleOption> XARuleTestForbiddenCall::options() {
    return {XARuleOption::ruleOptionWithName("functionNames", "Forbidden functions", std::nullopt,
                                             XAOptionValue(XAOptionValue::Array{"abort"}),
                                             XAOptionValueTypeStringArray)};
}

std::vector<int> XARuleTestForbiddenCall::cursorKinds() { return {CXCursor_CallExpr}; }

XADiagnostics XARuleTestForbiddenCall::applyToCursor(CXCursor cursor, int kind, XARuleContext &context,
                                                     const XACompilationInfo &) {
    // cursorKinds asks only for call expressions, but any other kind passed in is still ignored
    // here.
    if (kind != CXCursor_CallExpr) {
        return {};
    }
    const std::optional<std::string> callee = XACursorSpelling(cursor);
    const std::optional<XAOptionValue> forbidden = valueForOption("functionNames", context);
    // A cursor with no spelling, an option with no value, or a value that is not an array gives no
    // diagnostic.
    if (!callee || !forbidden || !forbidden->array()) {
        return {};
    }
    // The first matching string ends the search, so a name listed twice yields one diagnostic.
    // Entries that are not strings are skipped. The callee is escaped through text before it goes
    // into the markup.
    for (const XAOptionValue &name : *forbidden->array()) {
        if (name.string() && *name.string() == *callee) {
            return {diagnosticWithCursor(
                cursor, "<cfunction>" + XAXMLString::text(*callee) + "</cfunction> is forbidden", *callee,
                XADiagnosticImpactFunctionality, XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh)};
        }
    }
    return {};
}

// ---- XARuleTestUnprefixedClass ----

XAXMLString XARuleTestUnprefixedClass::ruleName() { return XAXMLString("Unprefixed class"); }

XAXMLString XARuleTestUnprefixedClass::ruleDescription() {
    return XAXMLString("Reports classes whose names lack the project's class prefix.");
}

std::vector<std::string> XARuleTestUnprefixedClass::tags() { return {"Style"}; }

std::vector<int> XARuleTestUnprefixedClass::cursorKinds() { return {CXCursor_ObjCInterfaceDecl}; }

XADiagnostics XARuleTestUnprefixedClass::applyBeforeCodeWithContext(XARuleContext &context) {
    // One file-less diagnostic is reported when there is no project, or its prefix is unset or
    // empty; a non-empty prefix reports nothing here.
    if (context.project() && !context.project()->classPrefix().value_or("").empty()) {
        return {};
    }
    return {diagnosticWithFile(std::nullopt, XAXMLString("The project has no class prefix."), "classPrefix",
                               XADiagnosticImpactStyle, XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute)};
}

XADiagnostics XARuleTestUnprefixedClass::applyToCursor(CXCursor cursor, int kind, XARuleContext &context,
                                                       const XACompilationInfo &) {
    if (kind != CXCursor_ObjCInterfaceDecl) {
        return {};
    }
    // With no project the prefix is empty, and an empty prefix reports no class, because that case
    // was already reported once before the code.
    const std::string prefix = context.project() ? context.project()->classPrefix().value_or("") : "";
    const std::string name = XACursorSpelling(cursor).value_or("");
    // The comparison is case-sensitive: with prefix "XA", "XAView" passes and "xaView" or "View"
    // is reported.
    if (prefix.empty() || name.starts_with(prefix)) {
        return {};
    }
    return {diagnosticWithCursor(
        cursor,
        "<objcclass>" + XAXMLString::text(name) + "</objcclass> lacks the class prefix " + XAXMLString::text(prefix),
        name, XADiagnosticImpactStyle, XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh)};
}

namespace {

XARuleRegistry *makeTestRuleRegistry() {
    // Reached only through the static initializer below, so both descriptors are registered once.
    static XARuleRegistry registry;
    registry.registerRule(XARuleTestForbiddenCall::descriptor());
    registry.registerRule(XARuleTestUnprefixedClass::descriptor());
    return &registry;
}

} // namespace

const XARuleRegistry &XATestRuleRegistry() {
    // A function-local static is initialized once, even if threads race on the first call, and
    // every call returns the same registry.
    static const XARuleRegistry *registry = makeTestRuleRegistry();
    return *registry;
}
