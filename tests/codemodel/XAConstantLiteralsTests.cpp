// Literal initialisers of globals that Xcode's compiler makes constants: their error does not count, any other error
// of an initialiser does.

#include "codemodel/XACodeSnippetSupport.h"
#include "codemodel/XAConstantLiterals.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs one global declaration with how many errors XANumberOfErrorDiagnostics must
// still count once errors on constant literals are excused.
struct XAConstantLiteralCase {
    const char *name;
    const char *declaration;
    unsigned countedErrors;
};

// The first three initialisers use only literals, including nested arrays, dictionaries, negative
// and fractional numbers and @YES/@NO, so nothing is counted; each later one holds a named
// constant, a call, a boxed expression or a message, and its one error counts.
const XAConstantLiteralCase kCases[] = {
    {"array of strings", "NSArray<NSString *> *const kNames = @[\n  @\"a\",\n  @\"b\",\n];", 0},
    {"nested dictionary", "NSDictionary *const kTable = @{@\"n\": @[@-2, @1.5, @YES], @\"m\": @{@\"k\": @NO}};", 0},
    {"number", "static NSNumber *kLimit = @42;", 0},
    {"element named by a constant", "extern NSString *const kName;\nNSArray *const kNames = @[kName];", 1},
    {"element from a call", "NSArray *const kNames = @[NSStringFromClass(NSObject.class)];", 1},
    {"boxed expression", "NSNumber *const kSum = @(1 + 2);", 1},
    {"message", "NSArray *const kNames = [NSArray array];", 1},
};

TEST(XAConstantLiteralsTest, OnlyInitialisersMadeOfLiteralsAreExcused) {
    for (const XAConstantLiteralCase &testCase : kCases) {
        // Foundation is imported first so the @-literals resolve, and the declaration is parsed as
        // the snippet's own file.
        const XAParsedSnippet snippet(std::string("#import <Foundation/Foundation.h>\n") + testCase.declaration + "\n");
        ASSERT_NE(snippet.unit(), nullptr) << testCase.name;
        // Upstream clang rejects every one of them.
        EXPECT_EQ(snippet.problems().size(), 1u) << testCase.name << ": " << testing::PrintToString(snippet.problems());
        EXPECT_EQ(XANumberOfErrorDiagnostics(snippet.unit()), testCase.countedErrors) << testCase.name;
    }
}

// A plain syntax error stays counted, and a null unit or null diagnostic gives false rather than
// an excuse.
TEST(XAConstantLiteralsTest, OtherErrorsAndNullInputsAreNotExcused) {
    const XAParsedSnippet snippet("int broken = ;\n");
    ASSERT_NE(snippet.unit(), nullptr);
    EXPECT_EQ(XANumberOfErrorDiagnostics(snippet.unit()), 1u);
    EXPECT_FALSE(XAIsErrorOnConstantLiteral(nullptr, nullptr));
    EXPECT_FALSE(XAIsErrorOnConstantLiteral(snippet.unit(), nullptr));
}

} // namespace
