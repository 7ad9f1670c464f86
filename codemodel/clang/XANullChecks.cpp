/*
 * Recognises null constants and nil tests in C and Objective-C conditions. XAIsNullConstantExpr
 * accepts __null, nullptr, a zero integer literal, or an object-pointer expression that reaches a
 * zero literal through casts and parentheses. XAMatchNilCheck uses it to match three forms: a bare
 * operand, !operand, and operand == or != a null constant. Through optional out-pointers it
 * reports the operand and whether the condition holds when the operand is null. The two public
 * wrappers only fix pointerOnly: pointers only, or pointers and booleans. No state is kept.
 */
#include "codemodel/clang/XANullChecks.h"

#include "codemodel/XALibclang.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XALiteralValues.h"
#include "codemodel/clang/XAOperators.h"
#include "codemodel/clang/XATypeQueries.h"

#include "platform/clangext/TessaryClangExtensions.h"

#include <cstdint>

namespace {

bool isNull(CXCursor cursor) { return XALibclang::fn().clang_Cursor_isNull(cursor); }

// A missing value reads as 0, as the literal's value is read as a 32-bit signed number.
bool isZeroLiteral(CXCursor literal) {
    return static_cast<std::int32_t>(XAIntegerLiteralValue(literal).value_or(0)) == 0;
}

// The expression under its parentheses and explicit casts.
CXCursor withoutParensAndCasts(CXCursor cursor) {
    // Unwraps nesting repeatedly: ((id)(x)) yields x. A cast's operand is taken as its last child,
    // after any type-reference child.
    for (;;) {
        if (cursor.kind == CXCursor_ParenExpr) {
            cursor = XAChildAtIndex(cursor, 0);
        } else if (cursor.kind == CXCursor_CStyleCastExpr) {
            cursor = XALastChild(cursor);
        } else {
            return cursor;
        }
    }
}

// The first integer literal below the cursor, looking only through casts and parentheses.
CXCursor castIntegerLiteralBelow(CXCursor cursor) {
    CXCursor literal = XALibclang::fn().clang_getNullCursor();
    // Only casts and parentheses are entered; any other child is skipped whole. So (id)(0) finds
    // 0, while (id)(a + 0) finds nothing.
    XAVisitChildren(cursor, [&](CXCursor child) {
        switch (child.kind) {
        case CXCursor_IntegerLiteral:
            literal = child;
            return CXChildVisit_Break;
        case CXCursor_CStyleCastExpr:
        case CXCursor_ParenExpr:
            return CXChildVisit_Recurse;
        default:
            return CXChildVisit_Continue;
        }
    });
    return literal;
}

bool counts(bool pointerOnly, CXCursor operand) {
    return pointerOnly ? XACursorHasPointerType(operand) : XACursorHasPointerOrBoolType(operand);
}

// Both out-pointers are optional; a null pointer means the caller does not want that result.
void write(CXCursor *outOperand, CXCursor operand) {
    if (outOperand) {
        *outOperand = operand;
    }
}

void write(bool *outIsNilTest, bool isNilTest) {
    if (outIsNilTest) {
        *outIsNilTest = isNilTest;
    }
}

} // namespace

bool XAIsNullConstantExpr(CXCursor cursor) {
    cursor = withoutParensAndCasts(cursor);
    if (isNull(cursor)) {
        return false;
    }
    // The GNU __null and nullptr checks also look through unexposed wrappers, which
    // withoutParensAndCasts keeps.
    const CXCursorKind strippedKind = XAStripParensCastsAndUnexposed(cursor).kind;
    if (strippedKind == CXCursor_GNUNullExpr || strippedKind == CXCursor_CXXNullPtrLiteralExpr) {
        return true;
    }
    // "0" gives true and "1" gives false.
    if (cursor.kind == CXCursor_IntegerLiteral) {
        return isZeroLiteral(cursor);
    }
    // An object subscript's key (list[0]) is no zero converted to a pointer.
    if (!XAIsObjCSubscriptExpr(cursor) &&
        XALibclang::fn().clang_getCanonicalType(XACursorType(cursor)).kind == CXType_ObjCObjectPointer) {
        const CXCursor literal = castIntegerLiteralBelow(cursor);
        return !isNull(literal) && isZeroLiteral(literal);
    }
    return false;
}

bool XAMatchNilCheck(bool pointerOnly, CXCursor *outOperand, bool *outIsNilTest, CXCursor cursor) {
    // A bare condition such as if (p) is a non-nil test: isNilTest is false, and the unstripped
    // cursor is reported as the operand.
    if (counts(pointerOnly, XAStripParensCastsAndUnexposed(cursor))) {
        write(outOperand, cursor);
        write(outIsNilTest, false);
        return true;
    }
    // !p is a nil test, and the child of the ! is reported as the operand.
    if (XAUnaryOperatorKind(cursor) == CXTessaryUnaryOperator_LNot) {
        const CXCursor negated = XAChildAtIndex(cursor, 0);
        if (counts(pointerOnly, XAStripParensCastsAndUnexposed(negated))) {
            write(outOperand, negated);
            write(outIsNilTest, true);
            return true;
        }
    }
    const int comparison = XABinaryOperatorKind(cursor);
    if (comparison != CXTessaryBinaryOperator_EQ && comparison != CXTessaryBinaryOperator_NE) {
        return false;
    }
    // This is written before either side is checked, so a false return after == or != can still
    // leave *outIsNilTest changed.
    write(outIsNilTest, comparison == CXTessaryBinaryOperator_EQ);
    const CXCursor left = XAStripParensCastsAndUnexposed(XAChildAtIndex(cursor, 0));
    const CXCursor right = XAStripParensCastsAndUnexposed(XAChildAtIndex(cursor, 1));
    // Both orders match: nil == p and p == nil. When both sides would qualify, the right side is
    // reported.
    if (XAIsNullConstantExpr(left) && counts(pointerOnly, right)) {
        write(outOperand, right);
        return true;
    }
    if (counts(pointerOnly, left) && XAIsNullConstantExpr(right)) {
        write(outOperand, left);
        return true;
    }
    return false;
}

bool XAMatchPointerNilCheck(CXCursor *outOperand, bool *outIsNilTest, CXCursor cursor) {
    return XAMatchNilCheck(true, outOperand, outIsNilTest, cursor);
}

bool XAMatchPointerOrBoolNilCheck(CXCursor *outOperand, bool *outIsNilTest, CXCursor cursor) {
    return XAMatchNilCheck(false, outOperand, outIsNilTest, cursor);
}
