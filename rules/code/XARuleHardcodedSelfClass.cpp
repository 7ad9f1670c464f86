// A class that sends messages to its own class object by name ([Foo alloc] inside Foo): a subclass then gets an
// instance of Foo where it expects one of its own, so self should receive the message.

#include "codemodel/clang/XACursorMacros.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XASymbolPrefixes.h"
#include "engine/XARule.h"

namespace {
constexpr const char *kWarnOnlyAboutAlloc = "warnOnlyAboutAlloc";
constexpr const char *kCheckOnlyFactoryMethods = "checkOnlyFactoryMethods";
} // namespace

struct XARuleHardcodedSelfClass : XACursorRule<XARuleHardcodedSelfClass> {
    static XAXMLString ruleName() { return XAXMLString("Hardcoded self class reference"); }
    static XAXMLString ruleDescription() {
        return XAXMLString(
            "<p>Warns if a class (or an instance of it) sends a message to its own class object through a hardcoded "
            "reference to the class, e.g. <code>[FOOThing alloc]</code>.</p><p>Use <codesymbol>self</codesymbol> "
            "instead (<code>[self alloc]</code> in a class method or <code>[[self class] alloc]</code> in an "
            "instance method), so that the message goes to the concrete class of the receiver and subclassing is not "
            "impeded.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("The pitfalls of hardcoding the class name in factory methods",
                                              "https://qualitycoding.org/factory-method/"),
                XAExternalLink::linkWithTitle("Adopting Modern Objective-C: instancetype",
                                              "https://developer.apple.com/library/archive/releasenotes/ObjectiveC/"
                                              "ModernizationObjC/AdoptingModernObjective-C/"
                                              "AdoptingModernObjective-C.html")};
    }
    static std::vector<XARuleOption> options() {
        return {
            XARuleOption::ruleOptionWithName(kWarnOnlyAboutAlloc, "Warn only about allocations",
                                             "Restrict these warnings to allocations of the \u2018self\u2019 class.",
                                             XAOptionValue(false), XAOptionValueTypeBool),
            XARuleOption::ruleOptionWithName(kCheckOnlyFactoryMethods, "Check only factory methods",
                                             "Enforce this rule only in factory methods.", XAOptionValue(false),
                                             XAOptionValueTypeBool)};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCMessageExpr}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCMessageExpr || XAMessageReceiverKind(cursor) != CXTessaryMessageReceiver_Class) {
            return {};
        }
        const std::string selector = XACursorSpelling(cursor).value_or("");
        if ((boolForOption(kWarnOnlyAboutAlloc, context) && selector != "alloc") || selector == "class") {
            return {};
        }
        const std::optional<std::string> className = ownClassNamedAsReceiver(cursor);
        // A message that a macro writes names the class for the macro's user, who does not write it (KIF's
        // `system` stands for [KIFSystemTestActor actorInFile:...], in its tests' categories of that actor too).
        if (!className || isInBlockThatRebindsSelf(cursor) || isInInitialize(cursor) ||
            XACursorIsInMacroExpansion(cursor)) {
            return {};
        }
        if (boolForOption(kCheckOnlyFactoryMethods, context) && !isInFactoryMethodOfClass(cursor, *className)) {
            return {};
        }
        return {diagnosticWithCursor(cursor, std::nullopt, *className, XADiagnosticImpactMaintainability,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh)};
    }

private:
    // The implemented class's name when the message names it as its receiver; categories on system classes are
    // exempt, since a project cannot subclass its way around them anyway.
    static std::optional<std::string> ownClassNamedAsReceiver(CXCursor message) {
        const CXCursor receiver = XAExplicitMessageReceiver(message);
        const std::string receiverClassName = XACursorSpelling(receiver).value_or("");
        if (receiver.kind == CXCursor_ObjCSelfExpr || receiverClassName.empty()) {
            return std::nullopt;
        }
        const CXCursor implementation = XAEnclosingObjCImplementation(message);
        const bool isCategory = implementation.kind == CXCursor_ObjCCategoryImplDecl;
        const CXCursor implementedClass =
            isCategory ? XAFirstChildOfKind(implementation, CXCursor_ObjCClassRef, CXChildVisit_Continue)
                       : implementation;
        const std::string className = XACursorSpelling(implementedClass).value_or("");
        if (className.empty() || className != receiverClassName) {
            return std::nullopt;
        }
        if (isCategory && XACursorIsInSystemHeader(XALibclang::fn().clang_getCursorReferenced(implementedClass))) {
            return std::nullopt;
        }
        return className;
    }

    // A block with a parameter named self (method swizzling libraries hand the receiver to a replacement block so)
    // rebinds self to that object: inside it the class can only be named. The scopes between the message and its
    // function or method are the blocks around it.
    static bool isInBlockThatRebindsSelf(CXCursor message) {
        const XALibclangFunctions &clang = XALibclang::fn();
        CXCursor scope = clang.clang_getCursorSemanticParent(message);
        for (int level = 0; level < 1000 && !XAIsNullCursor(scope) &&
                            !XAKindIsInList(clang.clang_getCursorKind(scope), XAFunctionLikeKinds);
             ++level, scope = clang.clang_getCursorSemanticParent(scope)) {
            for (unsigned index = 0; index < XAChildCount(scope); ++index) {
                const CXCursor child = XAChildAtIndex(scope, index);
                if (child.kind == CXCursor_ParmDecl && XACursorSpelling(child).value_or("") == "self") {
                    return true;
                }
            }
        }
        return false;
    }

    // +initialize runs once for the class and once more for each subclass that does not implement it, with self the
    // subclass: what it sets up for the class itself (its appearance, its defaults) must name the class.
    static bool isInInitialize(CXCursor message) {
        const CXCursor method =
            XAAncestorOfKinds(message, {CXCursor_ObjCInstanceMethodDecl, CXCursor_ObjCClassMethodDecl});
        return method.kind == CXCursor_ObjCClassMethodDecl && XACursorSpelling(method).value_or("") == "initialize";
    }

    static bool isInFactoryMethodOfClass(CXCursor message, const std::string &className) {
        const CXCursor method =
            XAAncestorOfKinds(message, {CXCursor_ObjCInstanceMethodDecl, CXCursor_ObjCClassMethodDecl});
        return method.kind == CXCursor_ObjCClassMethodDecl &&
               xa_isFactoryMethodNameForClassName(XACursorSpelling(method).value_or(""), className);
    }
};

TESSARY_REGISTER_RULE(XARuleHardcodedSelfClass)
