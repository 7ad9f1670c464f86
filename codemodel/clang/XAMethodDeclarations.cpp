/*
 * Answers questions about Objective-C method and property declarations given as libclang cursors:
 * the bracketed "-[Class selector]" name, whether a method is an IBAction, of the init family, a
 * getter or a setter, and where a class or its superclasses declare a selector.
 * XAAccessorCounterpart combines the getter and setter tests with the two name converters and then
 * searches the method's semantic parent through sibling. The two lookups climb the superclass
 * chain. XAFindMethodInInterface follows ObjCSuperClassRef children, while
 * XAFindInstanceMethodOfClass goes through interface definitions and known categories, bounded at
 * 100 classes. No state is kept, and every call goes through XALibclang::fn(), so libclang must be
 * loaded first.
 */
#include "codemodel/clang/XAMethodDeclarations.h"

#include "codemodel/clang/XAClassDeclarations.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XACursorTypeSupport.h"
#include "core/XAString.h"

namespace {

bool isMethodDecl(CXCursor cursor) {
    return cursor.kind == CXCursor_ObjCInstanceMethodDecl || cursor.kind == CXCursor_ObjCClassMethodDecl;
}

bool isASCIIUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The name of a method's or property's container: a category stands for its class.
std::optional<std::string> containerName(CXCursor container) {
    switch (container.kind) {
    case CXCursor_ObjCInterfaceDecl:
    case CXCursor_ObjCProtocolDecl:
    case CXCursor_ObjCImplementationDecl:
        return XACursorDisplayName(container);
    case CXCursor_ObjCCategoryDecl:
    case CXCursor_ObjCCategoryImplDecl:
        return XACursorDisplayName(XAChildAtIndex(container, 0)); // the class reference
    default:
        return std::nullopt;
    }
}

// The first direct child of the container of that kind and spelling.
CXCursor sibling(CXCursor container, CXCursorKind kind, std::string_view spelling) {
    // Starts as the null cursor so that no match returns null. Break stops at the first match, so
    // the earliest child in visit order wins.
    CXCursor found = XALibclang::fn().clang_getNullCursor();
    XAVisitChildren(container, [&](CXCursor child) {
        if (child.kind == kind && XACursorSpelling(child) == spelling) {
            found = child;
            return CXChildVisit_Break;
        }
        return CXChildVisit_Continue;
    });
    return found;
}

} // namespace

std::optional<std::string> XAMethodDeclDisplayName(CXCursor cursor) {
    if (!isMethodDecl(cursor) && cursor.kind != CXCursor_ObjCPropertyDecl) {
        return std::nullopt;
    }
    const std::optional<std::string> container = containerName(XALibclang::fn().clang_getCursorSemanticParent(cursor));
    // An empty container name is treated like none, so no "-[ selector]" is ever built.
    if (!container || container->empty()) {
        return std::nullopt;
    }
    const char *sign = cursor.kind == CXCursor_ObjCClassMethodDecl ? "+" : "-";
    // A method with no display name is written "(null)". A class method "new" in NSObject gives
    // "+[NSObject new]".
    return sign + ("[" + *container + " " + XACursorDisplayName(cursor).value_or("(null)") + "]");
}

bool XAIsIBActionMethod(CXCursor cursor) {
    return isMethodDecl(cursor) &&
           !XAIsNullCursor(XAFirstChildOfKind(cursor, CXCursor_IBActionAttr, CXChildVisit_Continue));
}

bool XAObjCMethodFamily(CXCursor cursor) {
    // True only for the init family; every other family, including none, gives false.
    return XALibclang::fn().clang_tessary_getObjCMethodFamily(cursor) == CXTessaryMethodFamily_Init;
}

bool XAIsSetterMethodDecl(CXCursor cursor) {
    // The canonical result type is compared, so a typedef of void still counts as void.
    if (!isMethodDecl(cursor) || xa_cursor_support::canonicalResultTypeKind(cursor) != CXType_Void ||
        XALibclang::fn().clang_Cursor_getNumArguments(cursor) != 1) {
        return false;
    }
    const std::string name = XACursorSpelling(cursor).value_or("");
    // "setName:" passes ('N' is upper-case); "settle:" fails on 't'; "set:" fails because name[3]
    // is ':'.
    return name.size() > 3 && name.compare(0, 3, "set") == 0 && isASCIIUpper(name[3]);
}

bool XAIsGetterMethodDecl(CXCursor cursor) {
    return isMethodDecl(cursor) && xa_cursor_support::canonicalResultTypeKind(cursor) != CXType_Void &&
           XALibclang::fn().clang_Cursor_getNumArguments(cursor) == 0;
}

std::string XAPropertyNameFromSetterName(std::string_view setterName) {
    // The min keeps names shorter than three characters from throwing: "se" becomes "".
    std::string_view name = setterName.substr(std::min<size_t>(3, setterName.size()));
    if (!name.empty() && name.back() == ':') {
        name.remove_suffix(1);
    }
    // A single upper-case letter is still lowered: "setX:" gives "X", which is shorter than 2, so
    // the result is "x".
    if (name.size() >= 2 && isASCIIUpper(name[0]) && isASCIIUpper(name[1])) {
        return std::string(name); // an acronym stays as it is: setURL: names the property URL
    }
    return xa_firstCharLowercased(name);
}

std::string XASetterNameForPropertyName(std::string_view propertyName) {
    return "set" + xa_firstCharCapitalized(propertyName) + ":";
}

CXCursor XAAccessorCounterpart(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const std::string name = XACursorSpelling(cursor).value_or("");
    std::string counterpartName;
    // Getter and setter are exclusive (non-void with no arguments versus void with one), so the
    // order of the tests does not change the result.
    if (XAIsGetterMethodDecl(cursor)) {
        counterpartName = XASetterNameForPropertyName(name);
    } else if (XAIsSetterMethodDecl(cursor)) {
        counterpartName = XAPropertyNameFromSetterName(name);
    } else {
        return clang.clang_getNullCursor();
    }
    // Only direct children of the same semantic parent and of the same method kind are searched. A
    // setter declared in another category of the class is not found.
    return sibling(clang.clang_getCursorSemanticParent(cursor), cursor.kind, counterpartName);
}

CXCursor XAFindMethodInInterface(CXCursor cursor, std::string_view selector) {
    const XALibclangFunctions &clang = XALibclang::fn();
    // The loop ends once the cursor is no longer an ObjCInterfaceDecl, which is what a missing or
    // unresolved superclass reference yields.
    for (CXCursor interface = cursor; interface.kind == CXCursor_ObjCInterfaceDecl;) {
        CXCursor found = clang.clang_getNullCursor();
        XAVisitChildren(interface, [&](CXCursor child) {
            // Instance and class methods both match here; the first in child order is taken.
            if (isMethodDecl(child) && XACursorSpelling(child) == selector) {
                found = child;
                return CXChildVisit_Break;
            }
            return CXChildVisit_Continue;
        });
        if (!XAIsNullCursor(found)) {
            return found;
        }
        interface = clang.clang_getCursorReferenced(
            XAFirstChildOfKind(interface, CXCursor_ObjCSuperClassRef, CXChildVisit_Continue));
    }
    return clang.clang_getNullCursor();
}

CXCursor XAFindInstanceMethodOfClass(CXCursor cursor, std::string_view selector) {
    constexpr int kMaximumClasses = 100;
    CXCursor found = XALibclang::fn().clang_getNullCursor();
    // Returns true while nothing is found. found always holds the result of the last container
    // searched, so a non-null found after the category visit means a match.
    const auto findIn = [&](CXCursor container) {
        found = sibling(container, CXCursor_ObjCInstanceMethodDecl, selector);
        return XAIsNullCursor(found);
    };
    for (int step = 0; step < kMaximumClasses && cursor.kind == CXCursor_ObjCInterfaceDecl; ++step) {
        const CXCursor definition = XAInterfaceDefinition(cursor);
        if (!findIn(definition)) {
            return found;
        }
        // Categories are narrowed by the selector's first part: "initWithFrame:style:" gives
        // "initWithFrame". A selector without ':' is passed whole, since find gives npos and
        // substr then takes everything.
        XAVisitKnownCategoriesOfInterfaceMentioning(std::string(selector.substr(0, selector.find(':'))), findIn,
                                                    definition);
        if (!XAIsNullCursor(found)) {
            return found;
        }
        // The next round searches the superclass. The loop stops at 100 steps or when no interface
        // remains, and found is then null.
        cursor = XASuperclassOfInterface(definition);
    }
    return found;
}
