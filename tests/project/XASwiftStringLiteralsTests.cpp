/*
 * Checks that the Swift scanner returns the decoded values of the fixed string literals in a
 * source text, in the order they appear. Each case gives a snippet and the exact list it must
 * yield, covering escapes, comments, raw, interpolated and multi-line literals, stray number signs
 * and unterminated literals.
 */
#include "project/XASwiftStringLiterals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LiteralCase {
    const char *name;
    std::string swift;
    std::vector<std::string> values;
};

// In the interpolation case only "first" and "none" come out: the fixed parts "icon-", "-" and
// ".png" around the interpolations are not returned.
TEST(XASwiftStringLiteralsTest, ReadsTheFixedValuesOfTheLiterals) {
    const std::vector<LiteralCase> cases = {
        {"literals in a call and an array", "let a = UIImage(named: \"logo\")\nlet b = [\"x\", \"y\"]\n",
         {"logo", "x", "y"}},
        {"escapes are decoded", R"(let a = "say \"hi\"\t\\ \u{E9}\u{1F600}")", {"say \"hi\"\t\\ \u00e9\U0001F600"}},
        {"line and nested block comments name nothing",
         "// \"one\"\n/* \"two\" /* \"three\" */ \"four\" */ let a = \"five\"\n", {"five"}},
        {"a raw literal keeps its backslashes and quotes", R"(let a = #"a\n "b""#)", {R"(a\n "b")"}},
        {"a raw literal's escape has its number signs", R"(let a = #"tab\#there"#)", {"tab\there"}},
        {"an interpolated literal gives the literals inside it only",
         R"(let a = "icon-\(names["first"] ?? "none")-\(n).png")", {"first", "none"}},
        {"a multi-line literal loses the indentation of its closing delimiter",
         "    let a = \"\"\"\n        one\n          two \\\n        three\n        \"\"\"\n",
         {"one\n  two three"}},
        {"a number sign that opens no literal is skipped", "#if DEBUG\nlet a = #selector(go)\n#endif\nlet b = \"c\"",
         {"c"}},
        {"an unterminated literal ends with its line", "let a = \"open\nlet b = \"closed\"\n", {"closed"}},
    };
    // In the multi-line case the closing delimiter has eight spaces, so "two" keeps two of its
    // ten, and the trailing backslash joins "two " and "three" into one line.
    for (const LiteralCase &literalCase : cases) {
        SCOPED_TRACE(literalCase.name);
        EXPECT_EQ(XASwiftStringLiteralValues(literalCase.swift), literalCase.values);
    }
}

} // namespace
