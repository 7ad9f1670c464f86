/*
 * Checks the regular-expression helpers: free functions that match a text against a pattern
 * string, and the compiled XARegex type with its capture groups, flags, replacement, equality and
 * ordering. A pattern that fails to compile makes every helper report no match or nothing, and
 * XARegex::compile can also fill an XAError. Match ranges are byte offsets into the UTF-8 text.
 * One compiled expression is used from many threads at once. A search that backtracks too long is
 * cut off by a time limit, and linesLoggedDuring captures the single warning it logs.
 */
#include "core/XARegex.h"

#include "core/XALog.h"
#include "core/XARegexTimeLimit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <unicode/uregex.h>

using ::testing::HasSubstr;

// Each case is checked both ways. Anchored matching requires the match to begin at offset 0.
// "forgetFoo" contains "getF" only from byte 3, so it matches unanchored and fails anchored.
TEST(XARegexTests, MatchesAnywhereOrAnchoredAtTheStart) {
    struct Case {
        const char *text;
        const char *pattern;
        bool unanchored;
        bool anchored;
    };
    // The last case shows that an empty text still matches "^$" in both modes.
    const Case cases[] = {
        {"getFoo", "get\\p{Lu}", true, true},
        {"getfoo", "get\\p{Lu}", false, false},
        {"forgetFoo", "get\\p{Lu}", true, false},
        {"setFooBar", "^set[A-Z]", true, true}, // anchoring fixes the start, not the end
        {"/p/Pods/x.m", "Pods/", true, false},
        {"\u00E9l\u00E8ve", "^\\p{Ll}{3,}", true, true},
        {"anything", "(", false, false}, // an invalid pattern never matches
        {"", "^$", true, true},
    };
    for (const Case &c : cases) {
        // The text and pattern are streamed into the failure message so that a failing row can be
        // found.
        EXPECT_EQ(xa_matchesRegex(c.text, c.pattern), c.unanchored) << c.text << " ~ " << c.pattern;
        EXPECT_EQ(xa_matchesAnchoredRegex(c.text, c.pattern), c.anchored) << c.text << " ~ " << c.pattern;
    }
}

// Group 0 is the whole match. A group index past the count, a pattern that finds nothing and an
// invalid pattern all give nullopt rather than an empty string. The lazy "(.+?)" stops at the
// first " WITH", which yields "My App".
TEST(XARegexTests, SubstringOfCaptureGroup) {
    const std::string banner = "=== BUILD TARGET App OF PROJECT My App WITH CONFIGURATION Debug ===";
    EXPECT_EQ(xa_substringUsingRegex(banner, "OF PROJECT (.+?) WITH", 1), "My App");
    EXPECT_EQ(xa_substringUsingRegex(banner, "OF PROJECT (.+?) WITH", 0), "OF PROJECT My App WITH");
    EXPECT_EQ(xa_substringUsingRegex(banner, "OF PROJECT (.+?) WITH", 2), std::nullopt);
    EXPECT_EQ(xa_substringUsingRegex(banner, "OF WORKSPACE (.+)", 1), std::nullopt);
    EXPECT_EQ(xa_substringUsingRegex(banner, "(", 0), std::nullopt);
    EXPECT_EQ(xa_substringUsingRegex("b", "(a)|(b)", 1), std::nullopt); // the group took no part
    EXPECT_EQ(xa_substringUsingRegex("b", "(a)|(b)", 2), "b");
}

// On failure compile returns an empty optional and fills the error with the domain and a message
// that quotes the pattern. The same XAError is reused for the second call, so its message must be
// replaced, not kept from the first failure.
TEST(XARegexTests, InvalidPatternReportsAnError) {
    XAError error;
    EXPECT_FALSE(XARegex::compile("(unbalanced", 0, &error));
    EXPECT_EQ(error.domain, XAError::kDomain);
    EXPECT_THAT(error.message, HasSubstr("Invalid regular expression '(unbalanced'"));
    EXPECT_THAT(error.message, HasSubstr("parentheses"));

    EXPECT_FALSE(XARegex::compile("[z-a]", 0, &error));
    EXPECT_THAT(error.message, HasSubstr("'[z-a]'"));
}

TEST(XARegexTests, MatchRangesAreByteOffsets) {
    const std::optional<XARegex> digits = XARegex::compile("(\\d)(\\d)?");
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->captureGroupCount(), 2u);
    const std::string text = "\u00E91\u00FC22";
    const std::vector<XARegexMatch> matches = digits->allMatches(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].range(), (XAStringRange{2, 1}));
    EXPECT_EQ(matches[0].group(1), "1");
    // The optional second digit did not take part in the first match, so group 2 is nullopt rather
    // than an empty string.
    EXPECT_EQ(matches[0].group(2), std::nullopt);
    EXPECT_EQ(matches[1].range(), (XAStringRange{5, 2}));
    EXPECT_EQ(matches[1].ranges[2], (XAStringRange{6, 1}));
    EXPECT_EQ(matches[1].group(2), "2");
    // Group 3 is past the two groups the pattern has.
    EXPECT_EQ(matches[1].group(3), std::nullopt);

    const std::optional<XARegexMatch> first = digits->firstMatch(text);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->range(), (XAStringRange{2, 1}));
    EXPECT_FALSE(digits->firstMatch(text, XAMatchingOptions::Anchored));
}

TEST(XARegexTests, FlagsReplacementAndOptionalText) {
    // The flags are ICU uregex flags, passed through at compile time and kept with the expression.
    const std::optional<XARegex> word = XARegex::compile("tessary", UREGEX_CASE_INSENSITIVE);
    ASSERT_TRUE(word);
    EXPECT_TRUE(word->matches("TESSARY"));
    EXPECT_TRUE(xa_matchesString(*word, std::string("a Tessary b")));
    // An absent text never matches.
    EXPECT_FALSE(xa_matchesString(*word, std::nullopt));

    const std::optional<XARegex> tags = XARegex::compile("<([^>]+)>");
    ASSERT_TRUE(tags);
    // An empty replacement deletes each tag, and the UTF-8 after the last match is copied through
    // unchanged.
    EXPECT_EQ(tags->replacingMatches("<b>bold</b> \u00E9", ""), "bold \u00E9");
    // "$1" stands for capture group 1, so "<b>" becomes "[b]".
    EXPECT_EQ(tags->replacingMatches("<b>x", "[$1]"), "[b]x");
}

// Equality needs both the pattern and the flags to agree. Ordering compares patterns first, so "a"
// < "b". Equal patterns are then ordered by flags, and here the flagless "a" sorts before the
// case-insensitive one.
TEST(XARegexTests, EqualityAndOrderFollowPatternAndFlags) {
    const auto a = XARegex::compile("a");
    const auto b = XARegex::compile("b");
    const auto aInsensitive = XARegex::compile("a", UREGEX_CASE_INSENSITIVE);
    ASSERT_TRUE(a && b && aInsensitive);
    EXPECT_EQ(*a, *XARegex::compile("a"));
    EXPECT_FALSE(*a == *aInsensitive);
    EXPECT_TRUE(*a < *b);
    EXPECT_TRUE(*a < *aInsensitive);
    EXPECT_EQ(a->pattern(), "a");
}

// Eight threads each search 500 texts with the same compiled expression. For "thread3-42", group 2
// must be "42", and the free function must find "3-4". The counter is atomic because the threads
// increment it concurrently.
TEST(XARegexTests, OneExpressionServesManyThreadsAtOnce) {
    const std::optional<XARegex> regex = XARegex::compile("^(\\w+)-(\\d+)$");
    ASSERT_TRUE(regex);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is copied so that each thread keeps its own number. regex and wrong are taken by
        // reference, which holds because every thread is joined before they go out of scope.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                const std::string text = "thread" + std::to_string(t) + "-" + std::to_string(i);
                const std::optional<XARegexMatch> match = regex->firstMatch(text);
                if (!match || match->group(2) != std::to_string(i) || !xa_matchesRegex(text, "\\d-\\d")) {
                    ++wrong;
                }
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
}

namespace {

// The lines logged while `action` runs.
std::vector<std::string> linesLoggedDuring(const std::function<void()> &action) {
    // Collects into a local vector through a handler that holds a reference to it.
    std::vector<std::string> lines;
    // The current targets are saved so that logging is left as it was after the action.
    const int previousTargets = XALogTargets();
    // With only the notification target set, every logged line goes to the handler below.
    XASetLogTargets(XALogTargetNotification);
    XASetLogNotificationHandler([&lines](int, const std::string &line) { lines.push_back(line); });
    action();
    // The handler is cleared before `lines` is returned, so no later log call writes through the
    // captured reference.
    XASetLogNotificationHandler(nullptr);
    XASetLogTargets(previousTargets);
    return lines;
}

} // namespace

// An expression that backtracks without end on a text it cannot match runs out of its time: the search finds nothing
// within a bound, one warning names the expression and where it came from, and later searches end at once.
TEST(XARegexTests, ASearchThatBacktracksWithoutEndRunsOutOfTimeAndIsReportedOnce) {
    // The nested quantifiers over the same character class give an exponential number of ways to
    // split the path. The path contains no "Z", so every split has to be tried before the match
    // fails.
    const std::string pattern = "^(([a-zA-Z0-9/._ -])+)+Z$";
    // The registered origin is the wording that the warning must contain.
    XARegisterRegexOrigin(pattern, "the option 'fileExclusionRegexes'");
    // Dereferenced without a check because this pattern compiles.
    const XARegex regex = *XARegex::compile(pattern);
    const std::string path = "/Users/someone/Projects/Application/Sources/Controllers/a.m";
    std::vector<bool> found;
    const auto started = std::chrono::steady_clock::now();
    // All three search paths run on the same runaway expression, yet only one warning may appear
    // in total.
    const std::vector<std::string> lines = linesLoggedDuring([&] {
        found.push_back(regex.matches(path));
        found.push_back(regex.firstMatch(path).has_value());
        found.push_back(!regex.allMatches(path).empty());
    });
    // A generous bound: without the time limit the three searches would not finish within it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_EQ(found, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(XARegexRanOutOfTime(pattern));
    // Exactly one line is logged even though three searches ran out of time.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("'" + pattern + "' of the option 'fileExclusionRegexes' took too long"));
    EXPECT_THAT(lines[0], HasSubstr(path));
    // Other expressions match as before.
    EXPECT_TRUE(XARegex::compile("Controllers/[a-z]+\\.m$")->matches(path));
}
