/*
 * Recognises the libclang error "initializer element is not a compile-time constant" when it falls
 * on an Objective-C literal made only of literal tokens. XAIsErrorOnConstantLiteral checks the
 * diagnostic first, then tokenises its first range and tests each token.
 */
#include "codemodel/XAConstantLiterals.h"

#include <set>
#include <string>

namespace {

constexpr const char *kNotConstantText = "initializer element is not a compile-time constant";

bool isLiteralToken(CXTokenKind kind, const std::string &spelling) {
    static const std::set<std::string> punctuation = {"@", "[", "]", "{", "}", ",", ":", "-"};
    static const std::set<std::string> names = {"YES", "NO", "true", "false", "__objc_yes", "__objc_no"};
    switch (kind) {
    case CXToken_Literal:
        return true;
    case CXToken_Punctuation:
        // "-" admits negative numbers such as @-1; "@" admits nested literals.
        return punctuation.contains(spelling);
    case CXToken_Identifier:
    case CXToken_Keyword:
        return names.contains(spelling);
    default:
        return false;
    }
}

// Whether the range holds an `@` literal made of literal tokens only.
bool rangeHoldsConstantLiteral(CXTranslationUnit translationUnit, CXSourceRange range) {
    const XALibclangFunctions &clang = XALibclang::fn();
    CXToken *tokens = nullptr;
    unsigned count = 0;
    clang.clang_tokenize(translationUnit, range, &tokens, &count);
    // An empty range or a lone "@" is not a literal. The first token must be "@" and each later
    // one a literal token: @[@"a", -1] yields @ [ @ "a" , - 1 ], all accepted.
    bool literal = count >= 2;
    for (unsigned index = 0; literal && index < count; ++index) {
        const CXTokenKind kind = clang.clang_getTokenKind(tokens[index]);
        const std::string spelling =
            XAStringFromCXString(clang.clang_getTokenSpelling(translationUnit, tokens[index])).value_or("");
        literal = index == 0 ? spelling == "@" : isLiteralToken(kind, spelling);
    }
    // Tokens are freed whether or not the loop stopped early.
    if (tokens != nullptr) {
        clang.clang_disposeTokens(translationUnit, tokens, count);
    }
    return literal;
}

} // namespace

bool XAIsErrorOnConstantLiteral(CXTranslationUnit translationUnit, CXDiagnostic diagnostic) {
    const XALibclangFunctions &clang = XALibclang::fn();
    // The null checks come first, so no libclang call gets a null handle. The spelling must match
    // exactly.
    if (translationUnit == nullptr || diagnostic == nullptr ||
        clang.clang_getDiagnosticSeverity(diagnostic) != CXDiagnostic_Error ||
        XAStringFromCXString(clang.clang_getDiagnosticSpelling(diagnostic)) != kNotConstantText ||
        clang.clang_getDiagnosticNumRanges(diagnostic) == 0) {
        return false;
    }
    return rangeHoldsConstantLiteral(translationUnit, clang.clang_getDiagnosticRange(diagnostic, 0));
}
