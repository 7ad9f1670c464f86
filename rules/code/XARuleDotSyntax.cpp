// Property accessors called with brackets, and methods that are not property accessors called with dot syntax.

#include "codemodel/clang/XACursorMacros.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XAMethodDeclarations.h"
#include "codemodel/clang/XAPropertyDeclarations.h"
#include "codemodel/clang/XASymbolPrefixes.h"
#include "codemodel/clang/XATypeQueries.h"
#include "engine/XARule.h"

#include <algorithm>

namespace {
// Option key, on by default. When on, a bracket send is reported only if it calls a declared
// property accessor, and dot syntax that calls a method that is not such an accessor is reported
// too.
constexpr const char *kOnlyForProperties = "onlyForProperties";
// Option key for an array of selectors that may always be sent with brackets. isAllowedMethod
// compares each entry with the whole message spelling, so a setter entry needs its colon, as in
// "setNeedsDisplay:".
constexpr const char *kAllowedMethods = "allowedMethods";
// Option key, on by default. When on, class methods whose name isFactoryMethodOfItsClass accepts
// for their own class are not reported.
constexpr const char *kAllowConstructors = "allowConstructors";
} // namespace

struct XARuleDotSyntax : XACursorRule<XARuleDotSyntax> {
    static XAXMLString ruleName() { return XAXMLString("Dot syntax usage"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("<p>Warns about <code>[obj foo]</code> or <code>[obj setFoo:x]</code> being used instead of "
                           "<code>obj.foo</code> or <code>obj.foo = x</code>.</p><p>The rule can also be configured to "
                           "enforce dot syntax only for accessors declared with the <code>@property</code> syntax, and "
                           "then also warns when dot syntax is used to invoke a method that is not such an "
                           "accessor.</p>");
    }
    static std::vector<std::string> tags() { return {"Style"}; }
    static std::vector<XARuleOption> options() {
        return {
            XARuleOption::ruleOptionWithName(kOnlyForProperties, "Enforce dot syntax only for properties",
                                             "Warn if the square bracket syntax is used to access a property, or if "
                                             "dot syntax is used to invoke a non-property accessor.",
                                             XAOptionValue(true), XAOptionValueTypeBool),
            XARuleOption::ruleOptionWithName(
                kAllowedMethods, "Square bracket syntax method whitelist",
                "Whitelist of Objective-C method names that are allowed to be called with the square bracket syntax.",
                XAOptionValue::stringArray({"new", "alloc", "release", "autorelease", "runModal", "retain",
                                            "setNeedsDisplay:", "becomeFirstResponder"}),
                XAOptionValueTypeStringArray),
            XARuleOption::ruleOptionWithName(kAllowConstructors, "Allow factory methods like +[NSArray array]",
                                             "Whitelist all class methods whose name is a suffix of the class name.",
                                             XAOptionValue(true), XAOptionValueTypeBool),
        };
    }
    // Message expressions are checked for bracket calls and member references for dot calls;
    // applyToCursor sends each kind to its own test.
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCMessageExpr, CXCursor_MemberRefExpr}; }

    // A member reference is reported only when dotSyntaxForNonPropertyInfo gives text, and that
    // text becomes the diagnostic's info. A message send is reported only when
    // bracketsCallAccessor holds, and it carries no info. Any other kind gives nothing. Both paths
    // then drop cursors that lie inside a macro expansion.
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        std::optional<XAXMLString> info;
        if (kind == CXCursor_MemberRefExpr) {
            info = dotSyntaxForNonPropertyInfo(cursor, context);
            if (!info) {
                return {};
            }
        } else if (kind != CXCursor_ObjCMessageExpr || !bracketsCallAccessor(cursor, context)) {
            return {};
        }
        if (XACursorIsInMacroExpansion(cursor)) {
            return {};
        }
        // The info is empty for bracket findings, since only the dot path sets it.
        return {diagnosticWithCursor(cursor, std::move(info), std::nullopt, XADiagnosticImpactStyle,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceMedium)};
    }

private:
    static bool isPropertyAccessor(CXCursor method) { return XAIsPropertyAccessor(method); }

    // The info of dot syntax that calls a method that accesses no declared property; no value for anything else.
    static std::optional<XAXMLString> dotSyntaxForNonPropertyInfo(CXCursor memberRef, const XARuleContext &context) {
        // With the option off, dot syntax is never reported, whatever it calls.
        if (!boolForOption(kOnlyForProperties, context)) {
            return std::nullopt;
        }
        const CXCursor method = XALibclang::fn().clang_getCursorReferenced(memberRef);
        // Only Objective-C method declarations go on. A dot that resolves to anything else is not
        // a method call.
        if (method.kind != CXCursor_ObjCInstanceMethodDecl && method.kind != CXCursor_ObjCClassMethodDecl) {
            return std::nullopt; // a declared property, a struct field
        }
        // Dot syntax that calls a property accessor is accepted in either mode.
        if (isPropertyAccessor(method)) {
            return std::nullopt;
        }
        return "Dot syntax used for non-property accessor <objcmethod>" +
               XAXMLString::text(XAMethodDeclDisplayName(method).value_or("")) + "</objcmethod>.";
    }

    // A bracket send of a getter- or setter-shaped method to an instance of a known class.
    static bool bracketsCallAccessor(CXCursor message, const XARuleContext &context) {
        const CXCursor method = XALibclang::fn().clang_getCursorReferenced(message);
        // The checks are cheap ones first. A whitelisted selector, a method in any method family,
        // and a method that is neither setter- nor getter-shaped are all passed over before the
        // receiver is looked at. For example, [obj setFoo:x] has the spelling "setFoo:". It passes
        // when it is not whitelisted, has no family and is setter-shaped.
        if (isAllowedMethod(XACursorSpelling(message).value_or(""), context) || XAObjCMethodFamily(method) ||
            !(XAIsSetterMethodDecl(method) || XAIsGetterMethodDecl(method))) {
            return false;
        }
        if (!receiverIsInstanceOfKnownClass(message)) {
            return false;
        }
        // In properties-only mode, a getter- or setter-shaped method with no @property behind it
        // may still be called with brackets.
        if (boolForOption(kOnlyForProperties, context) && !isPropertyAccessor(method)) {
            return false;
        }
        // The factory exemption applies only while kAllowConstructors is on. With it off, such
        // class methods are reported like any other accessor.
        return !(boolForOption(kAllowConstructors, context) && isFactoryMethodOfItsClass(method));
    }

    static bool isAllowedMethod(const std::string &selector, const XARuleContext &context) {
        // A missing option, or one whose value is not an array, gives no names, so nothing is
        // whitelisted. Entries that are not strings never match.
        const std::optional<XAOptionValue> allowed = valueForOption(kAllowedMethods, context);
        const XAOptionValue::Array *names = allowed ? allowed->array() : nullptr;
        return names && std::any_of(names->begin(), names->end(), [&](const XAOptionValue &name) {
                   return name.string() && *name.string() == selector;
               });
    }

    // Not a class named in the send ([NSBundle mainBundle], which libclang types as the interface), nor a receiver
    // typed id, Class or an unknown type.
    static bool receiverIsInstanceOfKnownClass(CXCursor message) {
        // Sends to a class named in the message are excluded here, before any type is looked at.
        if (XAMessageReceiverKind(message) == CXTessaryMessageReceiver_Class) {
            return false;
        }
        // Both the written type and its typedef target are checked. This way a typedef of id or of
        // Class also excludes the receiver, not only the bare type.
        const CXType type = XACursorType(XAExplicitMessageReceiver(message));
        const CXType underlying = XATypedefUnderlyingType(type);
        return !isIdOrUnknown(type) && !isIdOrUnknown(underlying) && type.kind != CXType_ObjCClass &&
               underlying.kind != CXType_ObjCClass;
    }

    // id, id<Protocol>, or a type libclang does not expose. The typedef step alone does not find id: libclang gives
    // the builtin typedef of id a pointer to an object type as its underlying type, so both are looked at.
    static bool isIdOrUnknown(CXType type) {
        // Bare id and unexposed types count as unknown at once. Only object pointers need the
        // pointee check below.
        if (type.kind == CXType_Unexposed || type.kind == CXType_ObjCId) {
            return true;
        }
        if (type.kind != CXType_ObjCObjectPointer) {
            return false;
        }
        const XALibclangFunctions &clang = XALibclang::fn();
        const CXType pointee = clang.clang_getPointeeType(type);
        // An unexposed pointee, or an object type whose base is id (as with id<Protocol>), counts
        // as id.
        return pointee.kind == CXType_Unexposed ||
               (pointee.kind == CXType_ObjCObject &&
                clang.clang_Type_getObjCObjectBaseType(pointee).kind == CXType_ObjCId);
    }

    // A class method named as a factory of the class (or category's class) that declares it: +[NSArray array].
    static bool isFactoryMethodOfItsClass(CXCursor method) {
        // Instance methods are never treated as factories.
        if (method.kind != CXCursor_ObjCClassMethodDecl) {
            return false;
        }
        CXCursor container = XAAncestorOfKinds(method, {CXCursor_ObjCInterfaceDecl, CXCursor_ObjCCategoryDecl});
        if (container.kind == CXCursor_ObjCCategoryDecl) {
            // For a category, its first child is taken as the class it extends, so the class name
            // is compared, not the category's name.
            container = XAChildAtIndex(container, 0);
        }
        return xa_isFactoryMethodNameForClassName(XACursorSpelling(method).value_or(""),
                                                  XACursorSpelling(container).value_or(""));
    }
};

// Registers the rule so that its cursorKinds, options and applyToCursor are used.
TESSARY_REGISTER_RULE(XARuleDotSyntax)
