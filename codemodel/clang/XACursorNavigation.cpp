/*
 * Small helpers for walking libclang cursor trees: counting and indexing children, descending
 * through wrapper expressions, climbing to enclosing functions and Objective-C containers, and
 * enumerating overridden cursors, method arguments and attributes. Each child accessor runs a
 * fresh XAVisitChildren walk, so reaching child n costs a walk over the first n + 1 children.
 * Descents and ancestor climbs are capped by step counts, and the null cursor stands for an answer
 * that is not found.
 */
#include "codemodel/clang/XACursorNavigation.h"

#include "codemodel/clang/XACursorText.h"

#include <algorithm>

namespace {

// Caps the steps of XADescendThroughChildren, which then returns the cursor it has reached, and
// the levels XAAncestorOfKinds climbs, which then gives the null cursor.
constexpr int kMaximumDescentSteps = 1001;
constexpr int kMaximumAncestorLevels = 1000;

// The child that XADescendThroughChildren steps to.
CXCursor descentStep(CXCursor cursor) {
    // A C-style cast such as (NSString *)x has a type reference before its operand, so the step
    // goes to child 1. (int)x has only its operand, child 0.
    const bool castWithTypeReference = cursor.kind == CXCursor_CStyleCastExpr && XAChildCount(cursor) > 1;
    return XAChildAtIndex(cursor, castWithTypeReference ? 1 : 0);
}

// The semantic parent, or the lexical parent where there is none.
CXCursor parentOf(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXCursor semantic = clang.clang_getCursorSemanticParent(cursor);
    return XAIsNullCursor(semantic) ? clang.clang_getCursorLexicalParent(cursor) : semantic;
}

// The first of the cursor and its semantic parents whose kind is in the list.
CXCursor selfOrSemanticAncestorOfKinds(CXCursor cursor, XACursorKindList kinds) {
    const XALibclangFunctions &clang = XALibclang::fn();
    // The cursor itself is tested first. Only semantic parents are climbed, and the null cursor is
    // returned when none matches.
    while (!XAIsNullCursor(cursor) && !kinds.contains(clang.clang_getCursorKind(cursor))) {
        cursor = clang.clang_getCursorSemanticParent(cursor);
    }
    return cursor;
}

// Owns a list from clang_getOverriddenCursors.
class OverriddenCursors {
public:
    explicit OverriddenCursors(CXCursor cursor) {
        XALibclang::fn().clang_getOverriddenCursors(cursor, &cursors_, &count_);
    }
    // Only a list that libclang filled is disposed, and copying is deleted so that no list is
    // disposed twice.
    ~OverriddenCursors() {
        if (cursors_) {
            XALibclang::fn().clang_disposeOverriddenCursors(cursors_);
        }
    }
    OverriddenCursors(const OverriddenCursors &) = delete;
    OverriddenCursors &operator=(const OverriddenCursors &) = delete;

    unsigned size() const { return count_; }
    CXCursor operator[](unsigned index) const { return cursors_[index]; }

private:
    CXCursor *cursors_ = nullptr;
    unsigned count_ = 0;
};

} // namespace

bool XACursorKindList::contains(CXCursorKind kind) const {
    return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

unsigned XAChildCount(CXCursor cursor) {
    if (XAIsNullCursor(cursor)) {
        return 0;
    }
    unsigned count = 0;
    XAVisitChildren(cursor, [&](CXCursor) {
        ++count;
        return CXChildVisit_Continue;
    });
    return count;
}

CXCursor XAChildAtIndex(CXCursor cursor, uint64_t index) {
    CXCursor found = XALibclang::fn().clang_getNullCursor();
    if (XAIsNullCursor(cursor)) {
        return found;
    }
    uint64_t position = 0;
    XAVisitChildren(cursor, [&](CXCursor child) {
        // An index past the last child leaves the null cursor.
        if (position++ == index) {
            found = child;
            return CXChildVisit_Break;
        }
        return CXChildVisit_Continue;
    });
    return found;
}

CXCursor XALastChild(CXCursor cursor) {
    CXCursor last = XALibclang::fn().clang_getNullCursor();
    if (XAIsNullCursor(cursor)) {
        return last;
    }
    XAVisitChildren(cursor, [&](CXCursor child) {
        last = child;
        return CXChildVisit_Continue;
    });
    return last;
}

CXCursor XAFirstChildOfKind(CXCursor cursor, CXCursorKind kind, CXChildVisitResult visitResult) {
    CXCursor found = XALibclang::fn().clang_getNullCursor();
    if (XAIsNullCursor(cursor)) {
        return found;
    }
    XAVisitChildren(cursor, [&](CXCursor child) {
        if (XALibclang::fn().clang_getCursorKind(child) == kind) {
            found = child;
            return CXChildVisit_Break;
        }
        // Continue limits the search to direct children, while Recurse finds the first match in a
        // depth-first walk of all descendants.
        return visitResult;
    });
    return found;
}

CXCursor XACursorAfterLocation(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    CXFile file = nullptr;
    unsigned offset = 0;
    clang.clang_getExpansionLocation(clang.clang_getCursorLocation(cursor), &file, nullptr, nullptr, &offset);
    CXTranslationUnit unit = clang.clang_Cursor_getTranslationUnit(cursor);
    if (!unit || !file) {
        return clang.clang_getNullCursor();
    }
    // Gives the cursor at the byte after the cursor's expansion location, in the same file: for a
    // location at offset 40, whatever covers offset 41.
    return clang.clang_getCursor(unit, clang.clang_getLocationForOffset(unit, file, offset + 1));
}

CXCursor XADescendThroughChildren(CXCursor cursor, const std::function<bool(CXCursor)> &stop) {
    if (!stop || XAIsNullCursor(cursor)) {
        return XALibclang::fn().clang_getNullCursor();
    }
    // The starting cursor is never tested, because the first step always goes to a child. Each
    // step is tested after it is taken, so the result is the first child that stops the descent,
    // the null cursor when a child is missing, or the cursor reached at the 1001st step.
    for (int step = 1;; ++step) {
        cursor = descentStep(cursor);
        if (XAIsNullCursor(cursor) || stop(cursor) || step == kMaximumDescentSteps) {
            return cursor;
        }
    }
}

CXCursor XADescendThroughKinds(CXCursor cursor, XACursorKindList kinds) {
    // Descends while the children's kinds are in the list, and stops on the first child whose kind
    // is not.
    return XADescendThroughChildren(cursor, [&](CXCursor child) { return !kinds.contains(child.kind); });
}

bool XAKindIsInList(CXCursorKind kind, XACursorKindList kinds) { return kinds.contains(kind); }

CXCursor XAStripExprWrappersOfKinds(CXCursor cursor, XACursorKindList kinds) {
    // Unlike XADescendThroughChildren, this returns a cursor that is no wrapper as it is. A
    // subscript expression is unexposed yet stands for accessor messages, so neither it nor a
    // child that is one is stripped.
    if (!kinds.contains(XALibclang::fn().clang_getCursorKind(cursor)) || XAIsObjCSubscriptExpr(cursor)) {
        return cursor;
    }
    return XADescendThroughChildren(
        cursor, [&](CXCursor child) { return !kinds.contains(child.kind) || XAIsObjCSubscriptExpr(child); });
}

bool XAIsObjCSubscriptExpr(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    if (cursor.kind != CXCursor_UnexposedExpr) {
        return false;
    }
    // clang's name of the type of an expression that stands for accessor messages.
    constexpr std::string_view kPseudoObjectTypeSpelling = "<pseudo-object type>";
    const CXType type = clang.clang_getCursorType(cursor);
    // Recognised by an unexposed type spelled as a pseudo-object type together with exactly two
    // children.
    return type.kind == CXType_Unexposed && XAChildCount(cursor) == 2 &&
           XAStringFromCXString(clang.clang_getTypeSpelling(type)) == kPseudoObjectTypeSpelling;
}

CXCursor XAStripParensCastsAndUnexposed(CXCursor cursor) {
    return XAStripExprWrappersOfKinds(cursor, XAWrapperExprKinds);
}

CXCursor XAAncestorOfKinds(CXCursor cursor, XACursorKindList kinds) {
    const XALibclangFunctions &clang = XALibclang::fn();
    for (int level = 0; level < kMaximumAncestorLevels; ++level) {
        // Climbing starts at the parent, so the cursor itself never matches. parentOf falls back
        // on the lexical parent, which lets the climb go on where a cursor has no semantic parent.
        cursor = parentOf(cursor);
        if (XAIsNullCursor(cursor)) {
            break;
        }
        if (kinds.contains(clang.clang_getCursorKind(cursor))) {
            return cursor;
        }
    }
    return clang.clang_getNullCursor();
}

CXCursor XAEnclosingFunctionOrMethod(CXCursor cursor) { return XAAncestorOfKinds(cursor, XAFunctionLikeKinds); }

CXCursor XAEnclosingObjCImplementation(CXCursor cursor) {
    return selfOrSemanticAncestorOfKinds(cursor, XAObjCImplementationKinds);
}

CXCursor XAEnclosingObjCImplementationCanonical(CXCursor cursor) {
    return XALibclang::fn().clang_getCanonicalCursor(XAEnclosingObjCImplementation(cursor));
}

CXCursor XAEnclosingObjCContainer(CXCursor cursor) {
    return selfOrSemanticAncestorOfKinds(cursor, XAObjCContainerKinds);
}

CXCursor XAFindSameExtentInEnclosingFunction(CXCursor cursor, const std::function<bool(CXCursor)> &test) {
    CXCursor found = XALibclang::fn().clang_getNullCursor();
    const CXCursor function = XAEnclosingFunctionOrMethod(cursor);
    if (XAIsNullCursor(function)) {
        return found;
    }
    // A pre-order walk of the whole enclosing function. The test runs before the extent
    // comparison, and the first descendant that passes both is kept, which may be the cursor
    // itself.
    XAVisitChildren(function, [&](CXCursor descendant) {
        if (test(descendant) && XACursorsHaveSameExtent(descendant, cursor)) {
            found = descendant;
            return CXChildVisit_Break;
        }
        return CXChildVisit_Recurse;
    });
    return found;
}

void XAOverriddenCursors(CXCursor cursor, const XACursorEnumerator &block) {
    const OverriddenCursors overridden(cursor);
    bool stop = false;
    // Setting stop in the block ends the loop after the current cursor, and the list is disposed
    // when the function returns.
    for (unsigned index = 0; index < overridden.size() && !stop; ++index) {
        block(overridden[index], index, stop);
    }
}

CXCursor XAOverriddenCursorAtIndex(CXCursor cursor, uint32_t index) {
    const OverriddenCursors overridden(cursor);
    return index < overridden.size() ? overridden[index] : XALibclang::fn().clang_getNullCursor();
}

void XAMethodArguments(CXCursor cursor, const XACursorEnumerator &block) {
    const XALibclangFunctions &clang = XALibclang::fn();
    // libclang gives -1 for a cursor that is no function or method, so the loop does not run.
    const int count = clang.clang_Cursor_getNumArguments(cursor);
    bool stop = false;
    for (int index = 0; index < count && !stop; ++index) {
        block(clang.clang_Cursor_getArgument(cursor, static_cast<unsigned>(index)), static_cast<unsigned>(index), stop);
    }
}

void XAEnumerateAttributes(CXCursor cursor, const XACursorEnumerator &block) {
    const XALibclangFunctions &clang = XALibclang::fn();
    unsigned index = 0;
    bool stop = false;
    XAVisitChildren(cursor, [&](CXCursor child) {
        // Only direct children are looked at, and index counts attributes alone, so the first
        // attribute gets 0 whatever comes before it.
        if (clang.clang_isAttribute(clang.clang_getCursorKind(child))) {
            block(child, index++, stop);
        }
        return stop ? CXChildVisit_Break : CXChildVisit_Continue;
    });
}
