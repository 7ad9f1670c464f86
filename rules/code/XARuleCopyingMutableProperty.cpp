// Properties of common mutable NSCopying types declared copy: -copy of such an object returns an immutable copy in
// many cases, so the property holds an immutable object and the first attempt to mutate it crashes. NSMutableString
// is not among the types looked at.

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "engine/XARule.h"

#include <algorithm>

namespace {

constexpr const char *kMutableClassNames[] = {
    "NSMutableAttributedString", "NSMutableArray",    "NSMutableDictionary", "NSMutableSet",
    "NSMutableOrderedSet",       "NSMutableIndexSet", "NSMutableData"};

// Only the first child of the property cursor is examined, and only when it is a class reference;
// for any other first child the property is not matched.
bool hasMutableClassType(CXCursor property) {
    const CXCursor typeReference = XAChildAtIndex(property, 0);
    if (typeReference.kind != CXCursor_ObjCClassRef) {
        return false;
    }
    // A missing spelling becomes the empty string, which equals none of the listed names, so such
    // a property is not matched.
    const std::string className = XACursorSpelling(typeReference).value_or("");
    // The match is exact, so subclasses of the listed classes are not caught.
    return std::find(std::begin(kMutableClassNames), std::end(kMutableClassNames), className) !=
           std::end(kMutableClassNames);
}

} // namespace

struct XARuleCopyingMutableProperty : XACursorRule<XARuleCopyingMutableProperty> {
    static XAXMLString ruleName() {
        return XAXMLString("Copying property of mutable <objcprotocol>NSCopying</objcprotocol> type");
    }
    static XAXMLString ruleDescription() {
        return XAXMLString(
            "<p>Warns when copying semantics are specified in a property declaration for a common mutable "
            "<objcprotocol>NSCopying</objcprotocol> class type that has an immutable superclass (for example "
            "<objcclass>NSMutableArray</objcclass>).</p><p>In many cases <objcmethod>-copy</objcmethod> returns an "
            "immutable copy of such an object, which leads to a crash as soon as the property's value is "
            "mutated.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended", "BestPractice"}; }
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCPropertyDecl}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        // The mutable-type check comes first because it needs only the first child, and most
        // properties stop there.
        if (kind != CXCursor_ObjCPropertyDecl || !hasMutableClassType(cursor)) {
            return {};
        }
        // The attribute bitmask reflects what the declaration states: for @property (nonatomic,
        // copy) NSMutableArray *items the copy bit is set and a finding follows, while with strong
        // in its place the function returns nothing.
        const unsigned attributes = XALibclang::fn().clang_Cursor_getObjCPropertyAttributes(cursor, 0);
        if (!(attributes & CXObjCPropertyAttr_copy)) {
            return {};
        }
        // The property name is escaped through XAXMLString::text before it is placed inside the
        // markup, so characters in it cannot break the message.
        const XAXMLString info = "The <code>" + XAXMLString::text(XACursorSpelling(cursor).value_or("")) +
                                 "</code> property is declared with <code>copy</code> semantics. This should be "
                                 "<code>retain</code> or <code>strong</code> instead.";
        return {diagnosticWithCursor(cursor, info, std::nullopt, XADiagnosticImpactFunctionality,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh)};
    }
};

TESSARY_REGISTER_RULE(XARuleCopyingMutableProperty)
