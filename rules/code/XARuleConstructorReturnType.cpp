// Factory methods (class methods named after their class, +arrayWithObject: of NSArray) and, when asked, init
// methods whose declared return type is not instancetype: a precise return type lets the compiler check more. A class
// method whose declared result cannot be an instance of its class (another class that is not a superclass, or an
// id<P> of a protocol the class does not adopt) returns something else under that name, a session that delivers the
// instance later say, and is no factory method.

#include "codemodel/clang/XAClassDeclarations.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAMethodDeclarations.h"
#include "codemodel/clang/XASymbolPrefixes.h"
#include "codemodel/clang/XATypeQueries.h"
#include "engine/XARule.h"

#include <algorithm>
#include <set>
#include <string>

namespace {
constexpr const char *kCheckInitMethods = "checkInitMethods";
}

struct XARuleConstructorReturnType : XACursorRule<XARuleConstructorReturnType> {
    static XAXMLString ruleName() { return XAXMLString("Constructor return type"); }

    static XAXMLString ruleDescription() {
        return XAXMLString(
            "<p>Warns when the return type of an init or factory method is anything other than "
            "<codesymbol>instancetype</codesymbol>.</p> <p>A precise return type for factory methods lets the "
            "compiler catch more type errors. The compiler infers the return type of init methods even when they "
            "say <codesymbol>id</codesymbol>, but being explicit is still good.</p>");
    }

    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }

    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle(
            "Stack Overflow: Would it be beneficial to begin using instancetype instead of id?",
            "https://stackoverflow.com/questions/8972221/would-it-be-beneficial-to-begin-using-instancetype-instead-"
            "of-id")};
    }

    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(kCheckInitMethods, "Check init methods",
                                                 "Warn about init methods with a return type other than instancetype.",
                                                 XAOptionValue(false), XAOptionValueTypeBool)};
    }

    static std::vector<int> cursorKinds() { return {CXCursor_ObjCInstanceMethodDecl, CXCursor_ObjCClassMethodDecl}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        XADiagnosticConfidence confidence = XADiagnosticConfidenceNone;
        const bool isFactoryMethod = kind == CXCursor_ObjCClassMethodDecl;
        if (isFactoryMethod) {
            if (!xa_isFactoryMethodNameForClassName(XACursorSpelling(cursor).value_or(""),
                                                    containerClassName(cursor).value_or(""))) {
                return {};
            }
            confidence = XADiagnosticConfidenceMedium;
        } else if (kind == CXCursor_ObjCInstanceMethodDecl) {
            if (!XAObjCMethodFamily(cursor) || !boolForOption(kCheckInitMethods, context)) {
                return {};
            }
            confidence = XADiagnosticConfidenceHigh;
        } else {
            return {};
        }
        const CXType resultType = XAPlainType(XALibclang::fn().clang_getCursorResultType(cursor));
        if (resultType.kind == CXType_Typedef && XATypeSpelling(resultType) == "instancetype") {
            return {};
        }
        if (isFactoryMethod &&
            (returnsPointerToOwnClass(cursor, resultType) || returnsNoInstanceOfOwnClass(cursor, resultType))) {
            return {};
        }
        return {diagnosticWithCursor(cursor, std::nullopt, XACursorSpelling(cursor), XADiagnosticImpactFunctionality,
                                     XADiagnosticSeverityConcern, confidence)};
    }

private:
    // The class of the method's container; for a category (interface or implementation) the class it extends.
    static std::optional<std::string> containerClassName(CXCursor method) {
        CXCursor container = XAEnclosingObjCContainer(method);
        const CXCursorKind containerKind = XALibclang::fn().clang_getCursorKind(container);
        if (containerKind == CXCursor_ObjCCategoryDecl || containerKind == CXCursor_ObjCCategoryImplDecl) {
            container = XAChildAtIndex(container, 0);
        }
        return XACursorSpelling(container);
    }

    // A factory method may name its own class instead of instancetype: +(XYWidget *)widgetWithName:, and must where
    // it returns its generic class specialized, which instancetype cannot say: +(BFTask<BFVoid> *)taskWithDelay:.
    static bool returnsPointerToOwnClass(CXCursor method, CXType resultType) {
        const std::optional<std::string> className = containerClassName(method);
        if (!className || className->empty() || resultType.kind != CXType_ObjCObjectPointer) {
            return false;
        }
        const auto &lib = XALibclang::fn();
        CXType pointee = XAPlainType(lib.clang_getPointeeType(resultType));
        if (pointee.kind == CXType_ObjCObject && lib.clang_Type_getNumObjCTypeArgs(pointee) > 0 &&
            lib.clang_Type_getNumObjCProtocolRefs(pointee) == 0) {
            pointee = lib.clang_Type_getObjCObjectBaseType(pointee);
        }
        return XATypeSpelling(pointee) == *className;
    }

    // Whether an object pointer result names a class that is neither the method's class nor one of its superclasses,
    // or a protocol that the class (with its categories and superclasses) does not adopt.
    static bool returnsNoInstanceOfOwnClass(CXCursor method, CXType resultType) {
        if (resultType.kind != CXType_ObjCObjectPointer) {
            return false;
        }
        const CXCursor classDecl = XAInterfaceDefinition(XAClassOfObjCContainer(XAEnclosingObjCContainer(method)));
        if (XAIsNullCursor(classDecl)) {
            return false;
        }
        const auto &lib = XALibclang::fn();
        const CXType pointee = XAPlainType(lib.clang_getPointeeType(resultType));
        const CXType base = pointee.kind == CXType_ObjCObject ? lib.clang_Type_getObjCObjectBaseType(pointee) : pointee;
        if (base.kind == CXType_ObjCInterface) {
            const std::optional<std::string> named = XATypeSpelling(base);
            const std::vector<std::string> superclasses = XASuperclassNames(classDecl);
            if (named && *named != XACursorSpelling(classDecl).value_or("") &&
                std::find(superclasses.begin(), superclasses.end(), *named) == superclasses.end()) {
                return true;
            }
        }
        if (pointee.kind != CXType_ObjCObject) {
            return false;
        }
        const unsigned protocolCount = lib.clang_Type_getNumObjCProtocolRefs(pointee);
        if (protocolCount == 0) {
            return false;
        }
        const std::set<std::string> adopted = adoptedProtocols(classDecl);
        for (unsigned i = 0; i < protocolCount; ++i) {
            const std::optional<std::string> protocol =
                XACursorSpelling(lib.clang_Type_getObjCProtocolDecl(pointee, i));
            if (protocol && !adopted.contains(*protocol)) {
                return true;
            }
        }
        return false;
    }

    // The protocols a class adopts: those its interface, its known categories and its superclasses name, with the
    // protocols those inherit.
    static std::set<std::string> adoptedProtocols(CXCursor classDecl) {
        std::set<std::string> adopted;
        std::vector<CXCursor> pending;
        const auto collectRefs = [&pending](CXCursor container) {
            XAVisitChildren(container, [&pending](CXCursor child) {
                if (child.kind == CXCursor_ObjCProtocolRef) {
                    pending.push_back(XALibclang::fn().clang_getCursorReferenced(child));
                }
                return CXChildVisit_Continue;
            });
        };
        for (CXCursor current = classDecl; !XAIsNullCursor(current); current = XASuperclassOfInterface(current)) {
            const CXCursor definition = XAInterfaceDefinition(current);
            collectRefs(definition);
            XAVisitKnownCategoriesOfInterface(
                [&collectRefs](CXCursor category) {
                    collectRefs(category);
                    return true;
                },
                definition);
        }
        // Each protocol is visited once, so inheritance cycles in broken code end too.
        while (!pending.empty()) {
            const CXCursor protocol = pending.back();
            pending.pop_back();
            const std::optional<std::string> name = XACursorSpelling(protocol);
            if (!name || !adopted.insert(*name).second) {
                continue;
            }
            const CXCursor definition = XALibclang::fn().clang_getCursorDefinition(protocol);
            collectRefs(XAIsNullCursor(definition) ? protocol : definition);
        }
        return adopted;
    }
};

TESSARY_REGISTER_RULE(XARuleConstructorReturnType)
