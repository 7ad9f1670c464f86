/*
 * Resolves Objective-C class relations through libclang cursors: the @interface that defines a
 * class, its superclass, the names along its superclass chain, the class a container belongs to,
 * and the categories the unit knows of a class. Superclass lookup goes through the defining
 * @interface, because a forward declaration holds no superclass reference. The full category list
 * is memoised per cursor, while the walk filtered by an identifier asks libclang again on each
 * call.
 */
#include "codemodel/clang/XAClassDeclarations.h"

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XATranslationUnitMemo.h"

namespace {

// Caps the superclass walk, so it ends after 100 steps even when the references never reach a root
// class.
constexpr int kMaximumSuperclassNames = 100;

CXCursor superClassReference(CXCursor interface) {
    // Continue looks only at the interface's direct children.
    return XAFirstChildOfKind(interface, CXCursor_ObjCSuperClassRef, CXChildVisit_Continue);
}

} // namespace

CXCursor XAInterfaceDefinition(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXCursor canonical = clang.clang_getCanonicalCursor(cursor);
    // A cursor without a canonical cursor is used as it is.
    const CXCursor interface = XAIsNullCursor(canonical) ? cursor : canonical;
    if (interface.kind != CXCursor_ObjCInterfaceDecl) {
        return clang.clang_getNullCursor();
    }
    // libclang shows a forward declaration as a reference to the class, whose referenced cursor is the definition.
    const CXCursor forwardReference = XAChildAtIndex(interface, 0);
    if (forwardReference.kind == CXCursor_ObjCClassRef) {
        const CXCursor definition = clang.clang_getCursorReferenced(forwardReference);
        // A reference that leads anywhere else leaves the forward declaration as the answer.
        return definition.kind == CXCursor_ObjCInterfaceDecl ? definition : interface;
    }
    return interface;
}

CXCursor XASuperclassOfInterface(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXCursor firstChild = XAChildAtIndex(XAInterfaceDefinition(cursor), 0);
    // The superclass reference, when there is one, is the definition's first child.
    if (firstChild.kind != CXCursor_ObjCSuperClassRef) {
        return clang.clang_getNullCursor();
    }
    return clang.clang_getCursorReferenced(firstChild);
}

CXCursor XAClassOfObjCContainer(CXCursor container) {
    const XALibclangFunctions &clang = XALibclang::fn();
    switch (container.kind) {
    case CXCursor_ObjCInterfaceDecl:
        return clang.clang_getCanonicalCursor(container);
    case CXCursor_ObjCImplementationDecl:
        // libclang gives an implementation's class interface as its canonical cursor.
        return clang.clang_getCanonicalCursor(clang.clang_getCanonicalCursor(container));
    case CXCursor_ObjCCategoryDecl:
    case CXCursor_ObjCCategoryImplDecl: {
        // The first child of a category or category implementation names its class; without that
        // reference there is no class.
        const CXCursor classReference = XAChildAtIndex(container, 0);
        return classReference.kind == CXCursor_ObjCClassRef
                   ? clang.clang_getCanonicalCursor(clang.clang_getCursorReferenced(classReference))
                   : clang.clang_getNullCursor();
    }
    default:
        return clang.clang_getNullCursor();
    }
}

std::vector<std::string> XASuperclassNames(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    std::vector<std::string> names;
    if (cursor.kind != CXCursor_ObjCInterfaceDecl) {
        return names;
    }
    for (int step = 0; step < kMaximumSuperclassNames && cursor.kind == CXCursor_ObjCInterfaceDecl; ++step) {
        const CXCursor reference = superClassReference(cursor);
        if (XAIsNullCursor(reference)) {
            break;
        }
        // The superclass found may be only a forward declaration, which has no superclass
        // reference, so the next step ends the walk.
        cursor = clang.clang_getCursorReferenced(reference);
        if (XAIsNullCursor(cursor)) {
            break;
        }
        // A superclass without a spelling is skipped, but the walk goes on past it.
        if (std::optional<std::string> name = XACursorSpelling(cursor); name && !name->empty()) {
            names.push_back(std::move(*name));
        }
    }
    return names;
}

// The unit's walk for a class's categories covers its top-level declarations and the headers of the modules it
// loaded, so the list is found once per class while the unit is checked (rules ask for every category method).
void XAVisitKnownCategoriesOfInterface(const std::function<bool(CXCursor category)> &visitor, CXCursor cursor) {
    if (!visitor) {
        return;
    }
    const std::vector<CXCursor> categories =
        XAMemoisedAnswer<std::vector<CXCursor>>("known categories of interface", cursor, [cursor] {
            std::vector<CXCursor> found;
            XALibclang::fn().clang_tessary_visitKnownCategoriesOfInterfaceDecl(
                cursor,
                [](CXCursor category, CXClientData data) -> unsigned {
                    // Returning 1 keeps libclang visiting, so every category is collected before
                    // any is handed to the visitor.
                    static_cast<std::vector<CXCursor> *>(data)->push_back(category);
                    return 1;
                },
                &found);
            return found;
        });
    // A visitor that stops early leaves the memoised list whole for later callers.
    for (CXCursor category : categories) {
        if (!visitor(category)) {
            return;
        }
    }
}

void XAVisitKnownCategoriesOfInterfaceMentioning(const std::string &identifier,
                                                 const std::function<bool(CXCursor category)> &visitor,
                                                 CXCursor cursor) {
    if (identifier.empty()) { // nothing to look for in a text: every category may declare the member
        XAVisitKnownCategoriesOfInterface(visitor, cursor);
        return;
    }
    if (!visitor) {
        return;
    }
    // Not memoised. The callback turns the visitor's true into 1 to go on and its false into 0 to
    // stop. The visitor travels as client data, cast from const only to fit the void pointer, and
    // is only called through it.
    XALibclang::fn().clang_tessary_visitKnownCategoriesOfInterfaceDeclMentioning(
        cursor, identifier.c_str(),
        [](CXCursor category, CXClientData data) -> unsigned {
            return (*static_cast<const std::function<bool(CXCursor)> *>(data))(category) ? 1 : 0;
        },
        const_cast<std::function<bool(CXCursor)> *>(&visitor));
}
