/*
 * Reads literal values out of cursors: string and integer literals, the selector of a @selector
 * expression, and string-literal arguments of Objective-C message sends. String and integer values
 * come from the clang_tessary_ calls on the literal cursor, while selector text and token text
 * come from source tokens. Where a macro wrote the code, the file-local helpers go to the place
 * where the code is spelled, or to the pretty-printed enclosing declaration, instead of the
 * expanded tokens. Each public function checks the cursor kind first and gives no value for a kind
 * it does not handle.
 */
#include "codemodel/clang/XALiteralValues.h"

#include "codemodel/XALibclang.h"
#include "codemodel/clang/XAClangToken.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XASymbolIdentity.h"

#include <cstdlib>

namespace {

// Bounds the argument loop in XAStringLiteralArgumentsOfMessage at 1000 values.
constexpr size_t kMaximumMessageArguments = 1000;

// The string literal a cursor stands for: itself, or the first one below an Objective-C literal or a CFSTR call.
CXCursor stringLiteralOf(CXCursor cursor) {
    if (cursor.kind == CXCursor_StringLiteral) {
        return cursor;
    }
    // CFSTR expands to a call of this builtin, and its string literal sits somewhere below the
    // call, hence the recursive search.
    if (cursor.kind == CXCursor_ObjCStringLiteral ||
        XAIsCallToFunction("__builtin___CFStringMakeConstantString", false, cursor)) {
        return XAFirstChildOfKind(cursor, CXCursor_StringLiteral, CXChildVisit_Recurse);
    }
    return XALibclang::fn().clang_getNullCursor();
}

// The cursor at the place where the start of the cursor is spelled; a macro use there stands for its definition.
CXCursor cursorWhereSpelled(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    CXFile file = nullptr;
    unsigned line = 0;
    unsigned column = 0;
    // The spelling location: for code a macro wrote, this is the place in the macro's definition
    // or argument rather than the place of use.
    clang.clang_getSpellingLocation(clang.clang_getRangeStart(clang.clang_getCursorExtent(cursor)), &file, &line,
                                    &column, nullptr);
    const CXTranslationUnit unit = clang.clang_Cursor_getTranslationUnit(cursor);
    // The cursor at that place; when it is itself a macro use, the macro's definition is taken
    // instead.
    CXCursor spelled = clang.clang_getCursor(unit, clang.clang_getLocation(unit, file, line, column));
    if (spelled.kind == CXCursor_MacroExpansion) {
        spelled = clang.clang_getCursorReferenced(spelled);
    }
    return spelled;
}

std::string withoutSurroundingQuotes(const std::string &literal) {
    // Drops every leading and trailing double quote: "abc" gives abc and "" gives the empty
    // string, while quotes inside are kept.
    const size_t start = literal.find_first_not_of('"');
    if (start == std::string::npos) {
        return {};
    }
    return literal.substr(start, literal.find_last_not_of('"') - start + 1);
}

// Whether the cursor's place is spelled elsewhere than where it stands: in a macro's definition or argument.
bool isWrittenByMacroExpansion(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXSourceLocation location = clang.clang_getCursorLocation(cursor);
    CXFile spellingFile = nullptr;
    CXFile expansionFile = nullptr;
    unsigned spellingOffset = 0;
    unsigned expansionOffset = 0;
    clang.clang_getSpellingLocation(location, &spellingFile, nullptr, nullptr, &spellingOffset);
    clang.clang_getExpansionLocation(location, &expansionFile, nullptr, nullptr, &expansionOffset);
    // A different offset or a different file marks text a macro produced; checking the file as
    // well catches equal offsets that lie in two different files.
    return spellingOffset != expansionOffset || !clang.clang_File_isEqual(spellingFile, expansionFile);
}

// The selector of a selector expression that a macro expansion wrote, whose tokens lie in the macro's definition
// (perhaps in another file) and its arguments: libclang prints a declaration with its body as the compiler read it,
// so it is the n-th "@selector(...)" of the printed routine (or other declaration) that holds it, n being its place
// among the selector expressions of that declaration.
std::optional<std::string> selectorOfPrintedHolder(CXCursor selectorExpr) {
    const XALibclangFunctions &clang = XALibclang::fn();
    // A selector outside any routine, such as one in a global initialiser, is searched for in its
    // semantic parent instead.
    CXCursor holder = XAEnclosingFunctionOrMethod(selectorExpr);
    if (XAIsNullCursor(holder)) {
        holder = clang.clang_getCursorSemanticParent(selectorExpr);
    }
    const CXSourceLocation location = clang.clang_getCursorLocation(selectorExpr);
    std::size_t index = 0;
    bool found = false;
    // Counts, in pre-order, the selector expressions before the one at the same location; for
    // example, the third one in the routine leaves index at 2 when the walk breaks.
    XAVisitChildren(holder, [&](CXCursor descendant) {
        if (descendant.kind == CXCursor_ObjCSelectorExpr) {
            found = clang.clang_equalLocations(clang.clang_getCursorLocation(descendant), location) != 0;
            index += found ? 0 : 1;
        }
        return found ? CXChildVisit_Break : CXChildVisit_Recurse;
    });
    if (!found) {
        return std::nullopt;
    }
    static constexpr std::string_view kSelectorStart = "@selector(";
    // The printed text is searched for the (index+1)-th "@selector(", which relies on the printer
    // listing them in the walk's order; a missing occurrence or closing parenthesis gives no
    // value.
    const std::string printed = XAStringFromCXString(clang.clang_getCursorPrettyPrinted(holder, nullptr)).value_or("");
    std::size_t start = printed.find(kSelectorStart);
    for (std::size_t skipped = 0; skipped < index && start != std::string::npos; ++skipped) {
        start = printed.find(kSelectorStart, start + kSelectorStart.size());
    }
    const std::size_t end = start == std::string::npos ? start : printed.find(')', start);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    start += kSelectorStart.size();
    // The text between "@selector(" and the next ")", such as setValue:forKey:.
    return printed.substr(start, end - start);
}

} // namespace

std::optional<std::string> XAStringLiteralValue(CXCursor cursor) {
    const CXCursor literal = stringLiteralOf(cursor);
    if (XALibclang::fn().clang_Cursor_isNull(literal)) {
        return std::nullopt;
    }
    // The returned buffer is owned by the caller and is released with free once it has been
    // copied.
    char *value = XALibclang::fn().clang_tessary_copyStringLiteralValue(literal);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::string text(value);
    std::free(value);
    return text;
}

std::optional<std::uint64_t> XAIntegerLiteralValue(CXCursor cursor) {
    if (cursor.kind != CXCursor_IntegerLiteral) {
        return std::nullopt;
    }
    int ok = 1;
    // A cleared ok flag means no value could be read, whatever number comes back.
    const unsigned long long value = XALibclang::fn().clang_tessary_getIntegerLiteralValue(cursor, &ok);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

std::optional<std::string> XASelectorExprString(CXCursor cursor) {
    if (cursor.kind != CXCursor_ObjCSelectorExpr) {
        return std::nullopt;
    }
    if (isWrittenByMacroExpansion(cursor)) {
        // A macro-written selector that cannot be matched in the printed holder gives the empty
        // string rather than no value.
        return selectorOfPrintedHolder(cursor).value_or("");
    }
    std::string selector;
    bool inParentheses = false;
    // Tokens up to and including the first "(" are skipped, and the rest up to ")" are joined
    // without spaces: @selector(setValue:forKey:) gives setValue:forKey:; a cursor with no tokens
    // gives the empty string.
    for (const XAClangToken &token : XATokensOfCursor(cursor).value_or(std::vector<XAClangToken>{})) {
        if (!inParentheses) {
            inParentheses = token.isKind(CXToken_Punctuation, "(");
        } else if (token.isKind(CXToken_Punctuation, ")")) {
            break;
        } else {
            selector += token.spelling().value_or("");
        }
    }
    return selector;
}

std::optional<std::string> XAStringLiteralArgumentOfMessage(uint64_t index, CXCursor cursor) {
    if (cursor.kind != CXCursor_ObjCMessageExpr) {
        return std::nullopt;
    }
    // XAMessageReceiver is asked for the given index, and parentheses around its result are peeled
    // one level at a time.
    CXCursor argument = XAMessageReceiver(cursor, index);
    while (argument.kind == CXCursor_ParenExpr) {
        argument = XAChildAtIndex(argument, 0);
    }
    return XAStringLiteralValue(argument);
}

std::optional<std::vector<std::optional<std::string>>> XAStringLiteralArgumentsOfMessage(uint64_t firstIndex,
                                                                                         CXCursor cursor) {
    if (cursor.kind != CXCursor_ObjCMessageExpr) {
        return std::nullopt;
    }
    const XALibclangFunctions &clang = XALibclang::fn();
    std::vector<std::optional<std::string>> values;
    // Stops at the first null cursor or after 1000 values; a value is empty when its argument is
    // not a string literal, and parentheses are not peeled here.
    for (uint64_t index = firstIndex; values.size() < kMaximumMessageArguments; ++index) {
        const CXCursor argument = XAMessageReceiver(cursor, index);
        if (clang.clang_Cursor_isNull(argument)) {
            break;
        }
        values.push_back(XAStringLiteralValue(argument));
    }
    return values;
}

std::optional<std::string> XAStringLiteralTextFromTokens(CXCursor cursor) {
    // For a macro use, the macro's definition is read instead, so a macro that stands for a
    // literal gives that literal's text.
    if (cursor.kind == CXCursor_MacroExpansion) {
        cursor = XALibclang::fn().clang_getCursorReferenced(cursor);
    } else if (cursor.kind != CXCursor_StringLiteral && cursor.kind != CXCursor_ObjCStringLiteral) {
        return std::nullopt;
    }
    const std::optional<std::vector<XAClangToken>> tokens = XATokensOfCursor(cursorWhereSpelled(cursor));
    if (!tokens) {
        return std::nullopt;
    }
    std::string text;
    for (const XAClangToken &token : *tokens) {
        // Every literal token counts, numbers included, and adjacent string pieces are joined:
        // "ab" "cd" gives abcd.
        if (token.kind() == CXToken_Literal) {
            text += withoutSurroundingQuotes(token.spelling().value_or(""));
        }
    }
    return text;
}
