/*
 * Tests how XALiteralValues reads constant values from cursors in one parsed Objective-C snippet.
 * It covers string literals in their Objective-C, CFSTR and C forms, integer literals, selector
 * expressions (including ones written through macros), and string-literal arguments of message
 * sends. The snippet is parsed once for the whole suite. Small helpers locate a variable's
 * initialiser or a message send by occurrence. Some expectations are for no value, where a cursor
 * holds a variable, a cast-free non-literal or another kind of literal.
 */
#include "codemodel/clang/XALiteralValues.h"

#include "codemodel/XACodeSnippetSupport.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Each variable's initialiser exercises one case. The three setTitle:forState: sends pass a
// literal, a variable and a parenthesised literal, in that order. The trailing void casts keep the
// variables used.
const char *const kLiteralsSnippet = R"(#import <UIKit/UIKit.h>
#define kTitle @"Macro" " title"
#define kResizeSelector @selector(sizeChanged:)
#define SELECTOR_OF(name) @selector(name)
void literals(UIButton *button, NSString *variable) {
    NSString *objc = @"abc";
    CFStringRef cf = CFSTR("abc");
    const char *c = "abc";
    NSString *joined = @"a" "b";
    NSString *held = objc;
    unsigned hex = 0x10;
    char character = 'a';
    double floating = 1.5;
    SEL selector = @selector(initWithFrame:style:);
    SEL simple = @selector(description);
    SEL fromMacro = kResizeSelector;
    SEL fromArgument = SELECTOR_OF(observeValueForKeyPath:ofObject:change:context:);
    NSString *macro = kTitle;
    [button setTitle:@"a" forState:UIControlStateNormal];
    [button setTitle:variable forState:UIControlStateNormal];
    [button setTitle:(@"p") forState:UIControlStateNormal];
    [button layoutIfNeeded];
    (void)cf; (void)c; (void)joined; (void)held; (void)hex; (void)character; (void)floating; (void)selector;
    (void)simple; (void)macro; (void)fromMacro; (void)fromArgument;
}
)";

// Parsing is done once per suite in the static hooks, because every test reads the same snippet.
class XALiteralValuesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held by a raw static pointer because the hooks are static; TearDownTestSuite deletes it
        // and clears the pointer.
        snippet_ = new XAParsedSnippet(kLiteralsSnippet);
        ASSERT_SNIPPET_PARSED(*snippet_);
    }
    static void TearDownTestSuite() {
        delete snippet_;
        snippet_ = nullptr;
    }

    // The initialiser of a variable, under its implicit conversions and casts.
    static CXCursor initializerOf(const char *name) {
        // The last child of a variable declaration is its initialiser; stripping casts exposes the
        // literal beneath an implicit conversion.
        return XAStripParensCastsAndUnexposed(XALastChild(snippet_->find(CXCursor_VarDecl, name)));
    }
    static CXCursor message(size_t occurrence) {
        // Occurrences 0 to 2 are the three setTitle:forState: sends in source order. Any higher
        // number maps to the only layoutIfNeeded send, found as occurrence 0.
        return snippet_->find(CXCursor_ObjCMessageExpr, occurrence < 3 ? "setTitle:forState:" : "layoutIfNeeded",
                              occurrence < 3 ? occurrence : 0);
    }

    static inline XAParsedSnippet *snippet_ = nullptr;
};

} // namespace

TEST_F(XALiteralValuesTest, StringLiteralsInTheirThreeForms) {
    EXPECT_EQ(initializerOf("objc").kind, CXCursor_ObjCStringLiteral);
    EXPECT_EQ(XAStringLiteralValue(initializerOf("objc")), "abc");
    EXPECT_EQ(XAStringLiteralValue(initializerOf("cf")), "abc");
    EXPECT_EQ(XAStringLiteralValue(initializerOf("c")), "abc");
    // Adjacent literals are joined, so @"a" "b" reads as "ab".
    EXPECT_EQ(XAStringLiteralValue(initializerOf("joined")), "ab");
    // A variable that holds a literal is not followed.
    EXPECT_EQ(XAStringLiteralValue(initializerOf("held")), std::nullopt);
    // An integer literal is not a string, so it gives no value.
    EXPECT_EQ(XAStringLiteralValue(initializerOf("hex")), std::nullopt);
}

TEST_F(XALiteralValuesTest, IntegerLiteralsAndSelectors) {
    EXPECT_EQ(XAIntegerLiteralValue(initializerOf("hex")), 16u);
    // A character literal and a floating literal are not integer literals, even though 'a' has a
    // numeric value.
    EXPECT_EQ(XAIntegerLiteralValue(initializerOf("character")), std::nullopt);
    EXPECT_EQ(XAIntegerLiteralValue(initializerOf("floating")), std::nullopt);
    EXPECT_EQ(XASelectorExprString(initializerOf("selector")), "initWithFrame:style:");
    EXPECT_EQ(XASelectorExprString(initializerOf("simple")), "description");
    // Written by macro expansions: the tokens lie in the definition, and in the argument.
    EXPECT_EQ(XASelectorExprString(initializerOf("fromMacro")), "sizeChanged:");
    EXPECT_EQ(XASelectorExprString(initializerOf("fromArgument")), "observeValueForKeyPath:ofObject:change:context:");
    // A string literal is not a selector expression.
    EXPECT_EQ(XASelectorExprString(initializerOf("objc")), std::nullopt);
}

TEST_F(XALiteralValuesTest, StringLiteralArgumentsOfMessages) {
    EXPECT_EQ(XAStringLiteralArgumentOfMessage(0, message(0)), "a");
    EXPECT_EQ(XAStringLiteralArgumentOfMessage(0, message(1)), std::nullopt);
    // The parentheses around @"p" are looked through.
    EXPECT_EQ(XAStringLiteralArgumentOfMessage(0, message(2)), "p");
    // The send has two arguments, so index 2 is past them and gives no value.
    EXPECT_EQ(XAStringLiteralArgumentOfMessage(2, message(0)), std::nullopt);
    EXPECT_EQ(XAStringLiteralArgumentOfMessage(0, initializerOf("objc")), std::nullopt);

    using Values = std::vector<std::optional<std::string>>;
    // One entry per argument from the given index on: @"a" and then UIControlStateNormal, which is
    // not a literal.
    EXPECT_EQ(XAStringLiteralArgumentsOfMessage(0, message(0)), (Values{"a", std::nullopt}));
    EXPECT_EQ(XAStringLiteralArgumentsOfMessage(1, message(0)), (Values{std::nullopt}));
    // A send with no arguments gives an empty list, whereas a cursor that is not a message send
    // gives no value at all.
    EXPECT_EQ(XAStringLiteralArgumentsOfMessage(0, message(3)), Values{});
    EXPECT_EQ(XAStringLiteralArgumentsOfMessage(0, initializerOf("objc")), std::nullopt);
}

TEST_F(XALiteralValuesTest, StringTextFromTheTokensWhereItIsSpelled) {
    EXPECT_EQ(XAStringLiteralTextFromTokens(initializerOf("objc")), "abc");
    EXPECT_EQ(XAStringLiteralTextFromTokens(initializerOf("joined")), "ab");
    // A macro use, and the literal it expands to, are read from the macro's definition.
    EXPECT_EQ(XAStringLiteralTextFromTokens(snippet_->find(CXCursor_MacroExpansion, "kTitle")), "Macro title");
    EXPECT_EQ(XAStringLiteralTextFromTokens(initializerOf("macro")), "Macro title");
    EXPECT_EQ(XAStringLiteralTextFromTokens(initializerOf("hex")), std::nullopt);
}
