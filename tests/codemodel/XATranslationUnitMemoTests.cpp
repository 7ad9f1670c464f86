#include "codemodel/XACodeSnippetSupport.h"
#include "codemodel/clang/XAClassDeclarations.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAPropertyDeclarations.h"
#include "codemodel/clang/XATranslationUnitMemo.h"

namespace {

constexpr const char *kSource = R"(#import <Foundation/Foundation.h>
@protocol Named
@property (nonatomic, copy) NSString *name;
@end
@interface Widget : NSObject <Named>
@property (nonatomic) NSInteger count;
- (void)flush;
@end
@implementation Widget
@synthesize name = _name;
- (NSString *)name { return _name; }
- (void)setCount:(NSInteger)count {}
- (void)flush {}
@end
)";

// Counts how often the answer had to be worked out.
struct XACountingQuestion {
    int computed = 0;
    bool ask(CXCursor cursor) {
        return XAMemoisedAnswer<bool>("test question", cursor, [this] {
            ++computed;
            return true;
        });
    }
};

} // namespace

TEST(XATranslationUnitMemoTest, AnswersOnceWhileTheUnitIsOpen) {
    XAParsedSnippet snippet(kSource);
    ASSERT_SNIPPET_PARSED(snippet);
    const CXCursor flush = snippet.find(CXCursor_ObjCInstanceMethodDecl, "flush");
    XACountingQuestion question;
    {
        const XATranslationUnitMemo memo(snippet.unit());
        EXPECT_TRUE(question.ask(flush));
        EXPECT_TRUE(question.ask(flush));
        EXPECT_EQ(question.computed, 1);
        // Another cursor, and another question about the same cursor, are answers of their own.
        question.ask(snippet.find(CXCursor_ObjCInstanceMethodDecl, "count"));
        EXPECT_EQ(question.computed, 2);
        EXPECT_EQ(XAMemoisedAnswer<bool>("another question", flush, [] { return false; }), false);
    }
    // Closed: worked out each time.
    question.ask(flush);
    question.ask(flush);
    EXPECT_EQ(question.computed, 4);
}

TEST(XATranslationUnitMemoTest, CursorsOfAnotherUnitAreNotRemembered) {
    XAParsedSnippet snippet(kSource);
    XAParsedSnippet other(kSource);
    ASSERT_SNIPPET_PARSED(snippet);
    ASSERT_SNIPPET_PARSED(other);
    const XATranslationUnitMemo memo(snippet.unit());
    XACountingQuestion question;
    const CXCursor elsewhere = other.find(CXCursor_ObjCInstanceMethodDecl, "flush");
    question.ask(elsewhere);
    question.ask(elsewhere);
    EXPECT_EQ(question.computed, 2);
    {
        // A memo opened inside another one takes over until it closes.
        const XATranslationUnitMemo inner(other.unit());
        question.ask(elsewhere);
        question.ask(elsewhere);
        EXPECT_EQ(question.computed, 3);
    }
    question.ask(elsewhere);
    EXPECT_EQ(question.computed, 4);
}

// The accessor queries are remembered: an accessor declared by an adopted protocol, one of the class, and a method
// that is none give the same answers with the memo open as without, and the memo holds them.
TEST(XATranslationUnitMemoTest, PropertyAccessorAnswersAreRemembered) {
    XAParsedSnippet snippet(kSource);
    ASSERT_SNIPPET_PARSED(snippet);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"name", "name"}, {"setCount:", "count"}, {"flush", "(none)"}};
    const XATranslationUnitMemo memo(snippet.unit());
    for (const auto &[methodName, propertyName] : cases) {
        const CXCursor method = snippet.find(CXCursor_ObjCInstanceMethodDecl, methodName);
        for (int round = 0; round < 2; ++round) {
            const CXCursor property = XAPropertyDeclOfAccessor(method);
            EXPECT_EQ(XAIsNullCursor(property) ? "(none)" : XACursorSpelling(property).value_or("?"), propertyName)
                << methodName;
            EXPECT_EQ(XAIsPropertyAccessor(method), propertyName != "(none)") << methodName;
        }
        EXPECT_NE(memo.find("property of accessor", method), nullptr) << methodName;
    }
}

// Answers about files are kept per question and file while the file's unit has the open memo.
TEST(XATranslationUnitMemoTest, FileAnswersAreRememberedPerFileAndQuestionWhileTheUnitIsOpen) {
    XAParsedSnippet snippet(kSource);
    XAParsedSnippet other(kSource);
    ASSERT_SNIPPET_PARSED(snippet);
    ASSERT_SNIPPET_PARSED(other);
    const XALibclangFunctions &clang = XALibclang::fn();
    const CXFile main = clang.clang_getFile(snippet.unit(), snippet.path().c_str());
    const CXFile header =
        clang.clang_getIncludedFile(snippet.find(CXCursor_InclusionDirective, "Foundation/Foundation.h"));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(header, nullptr);
    int computed = 0;
    const auto ask = [&](CXTranslationUnit unit, CXFile file, std::string_view question = "file question") {
        return XAMemoisedFileAnswer<bool>(question, unit, file, [&] {
            ++computed;
            return file == header;
        });
    };
    {
        const XATranslationUnitMemo memo(snippet.unit());
        EXPECT_TRUE(ask(snippet.unit(), header));
        EXPECT_TRUE(ask(snippet.unit(), header));
        EXPECT_FALSE(ask(snippet.unit(), main));
        EXPECT_FALSE(ask(snippet.unit(), main));
        EXPECT_EQ(computed, 2);
        ask(snippet.unit(), header, "another file question");
        EXPECT_EQ(computed, 3);
        // A file of a unit whose memo is not open is worked out each time.
        ask(other.unit(), header);
        ask(other.unit(), header);
        EXPECT_EQ(computed, 5);
    }
    ask(snippet.unit(), header);
    EXPECT_EQ(computed, 6);
}

// The categories of a class are looked up once while the unit is checked: the memo holds them, in the unit's order,
// and a visitor that stops early stops the walk over the remembered list as it stops the lookup.
TEST(XATranslationUnitMemoTest, KnownCategoriesOfAClassAreRemembered) {
    XAParsedSnippet snippet(std::string(kSource) +
                            "@interface Widget (First)\n@end\n@interface Widget (Second)\n@end\n");
    ASSERT_SNIPPET_PARSED(snippet);
    const CXCursor widget = snippet.find(CXCursor_ObjCInterfaceDecl, "Widget");
    const auto categoryNames = [&](std::size_t limit) {
        std::vector<std::string> names;
        XAVisitKnownCategoriesOfInterface(
            [&](CXCursor category) {
                names.push_back(XACursorSpelling(category).value_or("?"));
                return names.size() < limit;
            },
            widget);
        return names;
    };
    const std::vector<std::string> withoutMemo = categoryNames(10);
    EXPECT_EQ(withoutMemo, (std::vector<std::string>{"First", "Second"}));
    const XATranslationUnitMemo memo(snippet.unit());
    EXPECT_EQ(categoryNames(10), withoutMemo);
    const XATranslationUnitMemo::Answer *remembered = memo.find("known categories of interface", widget);
    ASSERT_NE(remembered, nullptr);
    EXPECT_EQ(std::get<std::vector<CXCursor>>(*remembered).size(), 2u);
    EXPECT_EQ(categoryNames(10), withoutMemo);
    EXPECT_EQ(categoryNames(1), (std::vector<std::string>{"First"}));
}

// A value about the whole unit is built once while its memo is open, per question, and anew without the memo.
TEST(XATranslationUnitMemoTest, UnitValuesAreBuiltOncePerQuestionWhileTheUnitIsOpen) {
    XAParsedSnippet snippet(kSource);
    XAParsedSnippet other(kSource);
    ASSERT_SNIPPET_PARSED(snippet);
    ASSERT_SNIPPET_PARSED(other);
    int built = 0;
    const auto ask = [&](CXTranslationUnit unit, std::string_view question = "unit question") {
        return XAMemoisedUnitValue<std::vector<int>>(question, unit, [&] { return std::vector<int>{++built}; });
    };
    {
        const XATranslationUnitMemo memo(snippet.unit());
        const std::shared_ptr<const std::vector<int>> first = ask(snippet.unit());
        EXPECT_EQ(ask(snippet.unit()), first);
        EXPECT_EQ(*first, std::vector<int>{1});
        EXPECT_EQ(*ask(snippet.unit(), "another unit question"), std::vector<int>{2});
        EXPECT_EQ(*ask(other.unit()), std::vector<int>{3});
        EXPECT_EQ(*ask(other.unit()), std::vector<int>{4});
        // The same question asked for another type is built anew rather than read as the wrong type.
        EXPECT_EQ(*XAMemoisedUnitValue<std::string>("unit question", snippet.unit(), [] { return std::string("x"); }),
                  "x");
    }
    EXPECT_EQ(*ask(snippet.unit()), std::vector<int>{5});
}
