// Creating a view controller with a literal NIB name from outside the controller class's own implementation: the
// class should choose its NIB, and a mistyped name fails only when the app runs.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XALiteralValues.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "engine/XARule.h"

// Examines each Objective-C message send on its own, keeping no state between calls. A send is
// reported only when it resolves to initWithNibName:bundle: of UIViewController and its receiver
// is not super. The receiver's static class must also be an interface other than the one whose
// implementation encloses the send, and the first argument must be a string literal. The finding
// is placed on the message expression and names the receiver's class and the literal.
struct XARuleViewControllerInitWithNibName : XACursorRule<XARuleViewControllerInitWithNibName> {
    static XAXMLString ruleName() {
        return XAXMLString("Using <objcmethod>-[UIViewController initWithNibName:bundle:]</objcmethod> outside the "
                           "<objcclass>UIViewController</objcclass> implementation");
    }

    static XAXMLString ruleDescription() {
        return XAXMLString(
            "<p>It is not advisable to call <objcmethod>-[UIViewController initWithNibName:bundle:]</objcmethod> on a "
            "<objcclass>UIViewController</objcclass> subclass outside the implementation of that subclass.</p> "
            "<p>Doing so breaks encapsulation: the subclass itself should decide which NIB file it uses. A typo in "
            "the NIB name string, moreover, is only noticed when the app crashes at run time.</p>");
    }

    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCMessageExpr}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCMessageExpr ||
            !XAMessageCallsMethod("UIViewController", "initWithNibName:bundle:", true, cursor)) {
            return {};
        }
        // A send to super, as in a subclass's own initializer, is the class choosing its NIB
        // itself, so it is passed over.
        const int receiverKind = XAMessageReceiverKind(cursor);
        if (receiverKind == CXTessaryMessageReceiver_SuperClass ||
            receiverKind == CXTessaryMessageReceiver_SuperInstance) {
            return {};
        }
        // A receiver typed id has the typedef of id as its "class": only an interface names a class.
        const CXCursor receiverClass = XAMessageReceiverClassDecl(cursor);
        const XALibclangFunctions &clang = XALibclang::fn();
        // If the receiver's class is the one whose implementation holds the send, the class is
        // choosing its own NIB. For example, [[FooViewController alloc] initWithNibName:@"Foo"
        // bundle:nil] inside FooViewController's implementation is skipped, while the same send
        // inside another class's implementation goes on to the argument check.
        if (XAIsNullCursor(receiverClass) || clang.clang_getCursorKind(receiverClass) != CXCursor_ObjCInterfaceDecl ||
            clang.clang_equalCursors(receiverClass, XAEnclosingObjCImplementationCanonical(cursor))) {
            return {};
        }
        // Argument 0 is the NIB name. A name held in a variable or computed gives no literal
        // value, so that send is not reported.
        const std::optional<std::string> nibName = XAStringLiteralArgumentOfMessage(0, cursor);
        if (!nibName) {
            return {};
        }
        // A class whose display name cannot be read shows as empty tags instead of stopping the
        // report.
        const XAXMLString info = "Instantiating <objcclass>" +
                                 XAXMLString::text(XACursorDisplayName(receiverClass).value_or("")) +
                                 "</objcclass> outside its implementation with literal NIB name <string>" +
                                 XAXMLString::text(*nibName) + "</string>";
        return {diagnosticWithCursor(cursor, info, std::nullopt, XADiagnosticImpactMaintainability,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh)};
    }
};

TESSARY_REGISTER_RULE(XARuleViewControllerInitWithNibName)
