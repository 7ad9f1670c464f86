/*
 * Checks the string helpers and XAScanner. The areas covered are trimming by character class,
 * lenient comparison, number parsing with overflow rejection, grapheme-aware reversal, case
 * changes, truncation and word wrap, safe formatting, splitting of escaped and quoted text,
 * substring enumeration and scanning with escapes. Ranges and scan locations are byte offsets into
 * UTF-8. Truncation lengths count UTF-16 units, and wrapping counts characters, not bytes. The
 * last group feeds malformed UTF-8 to the helpers, and checks the replacement performed by
 * XAValidUTF8 and the reversible escaping performed by XAUTF8RecordText.
 */
#include "core/XAScanner.h"
#include "core/XAString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::vector<std::string>;

// ---- Trimming and tests ----

struct TrimCase {
    // Each field is the expected result of one of the four trimming functions for the same input.
    std::string input, trimmed, ofWhitespace, fromStart, fromEnd;
};

// xa_trimmed and both one-ended variants strip whitespace and newlines, including U+2028 and
// U+0085. xa_trimmedOfWhitespace strips blanks only, so " \n " leaves "\n".
TEST(XAStringTrimming, TrimsTheRightCharacterClassesAtTheRightEnds) {
    const TrimCase cases[] = {
        {"  a b \n", "a b", "a b \n", "a b \n", "  a b"},
        {"\u00A0x\u3000", "x", "x", "x\u3000", "\u00A0x"}, // no-break and ideographic spaces
        {"\u2028x\r\n\u0085", "x", "\u2028x\r\n\u0085", "x\r\n\u0085", "\u2028x"},
        {"\t\xFF \xC3", "\xFF \xC3", "\xFF \xC3", "\xFF \xC3", "\t\xFF \xC3"}, // stray bytes are kept whole
        {"caf\u00E9 ", "caf\u00E9", "caf\u00E9", "caf\u00E9 ", "caf\u00E9"},
        {" \n ", "", "\n", "", ""},
        {"", "", "", "", ""},
    };
    for (const TrimCase &c : cases) {
        // Labels every failure with the input that caused it.
        SCOPED_TRACE(c.input);
        // "\xFF" and "\xC3" are not whitespace, so trimming stops at them and keeps them as whole
        // bytes.
        EXPECT_EQ(xa_trimmed(c.input), c.trimmed);
        EXPECT_EQ(xa_trimmedOfWhitespace(c.input), c.ofWhitespace);
        EXPECT_EQ(xa_trimmedFromStart(c.input), c.fromStart);
        EXPECT_EQ(xa_trimmedFromEnd(c.input), c.fromEnd);
    }
}

// Blanks include the no-break space. A newline makes the result false, and the empty string counts
// as true.
TEST(XAStringTests, OnlyWhitespaceCountsBlanksAndTabsButNotNewlines) {
    EXPECT_TRUE(xa_isOnlyWhitespace(""));
    EXPECT_TRUE(xa_isOnlyWhitespace(" \t\u00A0"));
    EXPECT_FALSE(xa_isOnlyWhitespace("\n"));
    EXPECT_FALSE(xa_isOnlyWhitespace("  a"));
}

// Case, diacritics and width are folded before comparing. Punctuation is not: "-" and "_" still
// differ, and a length difference still counts.
TEST(XAStringTests, LenientEqualityIgnoresCaseDiacriticsAndWidth) {
    EXPECT_TRUE(xa_isEqualToStringLenient("xcodeproj", "XcodeProj"));
    EXPECT_TRUE(xa_isEqualToStringLenient("r\u00E9sum\u00E9", "RESUME"));
    EXPECT_TRUE(xa_isEqualToStringLenient("\uFF41\uFF42\uFF43", "abc")); // full-width letters
    EXPECT_FALSE(xa_isEqualToStringLenient("abc", "abd"));
    EXPECT_FALSE(xa_isEqualToStringLenient("a-b", "a_b"));
    EXPECT_FALSE(xa_isEqualToStringLenient("abc", "abcd"));
}

TEST(XAStringTests, SubstringAndCharacterSetTests) {
    EXPECT_TRUE(xa_containsSubstring("abc", "bc"));
    EXPECT_FALSE(xa_containsSubstring("abc", "cb"));
    // This check confirms the helper answers false for an empty needle rather than true.
    EXPECT_FALSE(xa_containsSubstring("abc", "")); // an empty needle never occurs
    EXPECT_TRUE(xa_containsAnyCharacterInSet("na\u00EFve", XACharacterSetWithCharacters("\u00EF!")));
    EXPECT_FALSE(xa_containsAnyCharacterInSet("naive", XACharacterSetWithCharacters("\u00EF!")));
    EXPECT_TRUE(xa_containsAnyCharacterInSet("a\tb", XAWhitespaceCharacterSet()));
    // The whitespace set holds no newline, while the set with newlines does.
    EXPECT_FALSE(xa_containsAnyCharacterInSet("a\nb", XAWhitespaceCharacterSet()));
    EXPECT_TRUE(xa_containsAnyCharacterInSet("a\nb", XAWhitespaceAndNewlineCharacterSet()));
}

// An optional sign may be followed by blanks ("- 3"), and surrounding blanks are allowed. The
// point may end the number ("7."). Blanks between digits, a second point, a second sign or letters
// make the result false.
TEST(XAStringTests, NonEmptyNumericAcceptsOneOptionalPoint) {
    const std::pair<const char *, bool> cases[] = {
        {"-1.5", true}, {" 42 ", true}, {"- 3", true},  {"7.", true},   {"1.2.3", false},
        {"", false},    {"-", false},   {"4 2", false}, {"12a", false}, {"--1", false},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(xa_isNonEmptyNumeric(input), expected) << '"' << input << '"';
    }
}

// Leading whitespace and newlines are skipped, then an optional 0x or 0X, then hex digits up to
// the first other character, so "12g" reads 0x12. Sixteen f digits give the maximum. A seventeenth
// significant digit overflows and gives nullopt, and so does text with no digit.
TEST(XAStringTests, HexNumbersAreReadFromTheStartAndRejectOverflow) {
    const std::pair<const char *, std::optional<uint64_t>> cases[] = {
        {"ff", 255},
        {"0x1F", 31},
        {" \n 0Xa", 10},
        {"12g", 0x12},
        {"0x", 0}, // the zero is read, the "x" is what follows it
        {"0xffffffffffffffff", std::numeric_limits<uint64_t>::max()},
        {"0x10000000000000000", std::nullopt},
        {"zz", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(xa_numberFromHexString(input), expected) << '"' << input << '"';
    }
}

// Leading blanks are skipped, then an optional sign, then digits up to the first other character.
// Both int64 limits are accepted exactly, and one past either gives nullopt. A lone sign or a
// leading letter yields nothing.
TEST(XAStringTests, DecimalNumbersAreReadFromTheStartAndRejectOverflow) {
    const std::pair<const char *, std::optional<int64_t>> cases[] = {
        {"42", 42},
        {"  -17abc", -17},
        {"+5", 5},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"-", std::nullopt},
        {"x1", std::nullopt},
    };
    for (const auto &[input, expected] : cases) {
        EXPECT_EQ(xa_numberFromDecimalIntString(input), expected) << '"' << input << '"';
    }
}

// The bytes are: ' ' 0, '\t' 1, no-break space 2 and 3, "abc" 4 to 6, ' ' 7. From 0 the blank run
// spans 4 bytes. The range {1,2} ends inside the no-break space, so only the tab counts. At 4 the
// run is empty but found, and SIZE_MAX is clamped to the end.
TEST(XAStringTests, SequentialCharactersStartExactlyAtTheRangeAndStayInside) {
    const icu::UnicodeSet &blanks = XAWhitespaceCharacterSet();
    const std::string s = " \t\u00A0abc "; // the no-break space takes two bytes
    EXPECT_EQ(xa_rangeOfSequentialCharactersFromSet(s, &blanks, {0, s.size()}), (XAStringRange{0, 4}));
    EXPECT_EQ(xa_rangeOfSequentialCharactersFromSet(s, &blanks, {1, 2}), (XAStringRange{1, 1})); // no half character
    EXPECT_EQ(xa_rangeOfSequentialCharactersFromSet(s, &blanks, {4, 3}), (XAStringRange{4, 0}));
    EXPECT_EQ(xa_rangeOfSequentialCharactersFromSet(s, &blanks, {7, SIZE_MAX}), (XAStringRange{7, 1}));
    // A null set or a location past the end reports not found.
    EXPECT_FALSE(xa_rangeOfSequentialCharactersFromSet(s, nullptr, {0, 1}).found());
    EXPECT_FALSE(xa_rangeOfSequentialCharactersFromSet(s, &blanks, {99, 1}).found());
}

// Counting resumes after each match, so "aaaa" holds two "aa" and "aaa" one. An empty needle
// counts as zero.
TEST(XAStringTests, OccurrencesAreCountedWithoutOverlap) {
    EXPECT_EQ(xa_numberOfOccurrencesOf("aaaa", "aa"), 2u);
    EXPECT_EQ(xa_numberOfOccurrencesOf("aaa", "aa"), 1u);
    EXPECT_EQ(xa_numberOfOccurrencesOf("abcabc", "bc"), 2u);
    EXPECT_EQ(xa_numberOfOccurrencesOf("abc", ""), 0u);
}

// Whole grapheme clusters are reversed: "e" with its combining acute, the four-byte emoji and
// "\r\n" each move as one unit.
TEST(XAStringTests, ReversalKeepsUserPerceivedCharactersWhole) {
    EXPECT_EQ(xa_reversedString("abc"), "cba");
    EXPECT_EQ(xa_reversedString("e\u0301x"), "xe\u0301");
    EXPECT_EQ(xa_reversedString("a\U0001F600b"), "b\U0001F600a");
    EXPECT_EQ(xa_reversedString("a\r\nb"), "b\r\na");
    EXPECT_EQ(xa_reversedString(""), "");
}

// The indent also follows every newline, so a trailing newline gives a last line holding only the
// indent.
TEST(XAStringTests, IndentationGoesBeforeEveryLine) {
    EXPECT_EQ(xa_indentedWith("a\nb", "  "), "  a\n  b");
    EXPECT_EQ(xa_indentedWith("a\n", "> "), "> a\n> ");
    EXPECT_EQ(xa_indentedWith("a", ""), "a");
}

// Each newline character splits by itself, so "\r\n" yields an empty line between the parts. A
// trailing newline yields an empty last line, and empty text yields no lines at all.
TEST(XAStringTests, LinesSplitAtEveryNewlineCharacter) {
    EXPECT_THAT(xa_lines(""), IsEmpty());
    EXPECT_THAT(xa_lines("a\nb"), ElementsAre("a", "b"));
    EXPECT_THAT(xa_lines("a\r\nb"), ElementsAre("a", "", "b"));
    EXPECT_THAT(xa_lines("a\n"), ElementsAre("a", ""));
    EXPECT_THAT(xa_lines("a\u2028b\u0085c"), ElementsAre("a", "b", "c"));
}

TEST(XAStringTests, QuotingHelpers) {
    EXPECT_EQ(xa_stringByEscapingDoubleQuotes("say \"hi\""), "say \\\"hi\\\"");

    // Quotes are added only when needed: for empty text, blanks or a newline. Inner double quotes
    // are escaped, and a newline stays literal inside the quotes.
    EXPECT_EQ(xa_quotedForArgumentUsage("plain"), "plain");
    EXPECT_EQ(xa_quotedForArgumentUsage(""), "\"\"");
    EXPECT_EQ(xa_quotedForArgumentUsage("a b"), "\"a b\"");
    EXPECT_EQ(xa_quotedForArgumentUsage("say \"hi\""), "\"say \\\"hi\\\"\"");
    EXPECT_EQ(xa_quotedForArgumentUsage("two\nlines"), "\"two\nlines\"");

    // Only a matching pair of the same quote character is removed. A single quote, or a mismatched
    // pair such as "'a\"", is left as it is.
    const std::pair<const char *, const char *> unquoting[] = {
        {"'a'", "a"}, {"\"a b\"", "a b"}, {"\"\"", ""}, {"'a\"", "'a\""}, {"\"", "\""}, {"a", "a"}, {"'", "'"},
    };
    for (const auto &[input, expected] : unquoting) {
        EXPECT_EQ(xa_stringByRemovingSurroundingQuotes(input), expected) << input;
    }
}

TEST(XAStringTests, EscapeSequencesAreTranslated) {
    // "\\e" becomes the escape byte 0x1B. The literal is split so that the C++ hex escape does not
    // take the following "d" as one more digit.
    EXPECT_EQ(xa_stringByTranslatingEscapeSequences("a\\nb\\tc\\ed"), "a\nb\tc\x1B"
                                                                      "d");
    // An unknown escape is kept with its backslash.
    EXPECT_EQ(xa_stringByTranslatingEscapeSequences("\\x"), "\\x");
}

// The ends are trimmed first. Then every unit except ASCII letters, digits, blanks and hyphens
// becomes "_", so "." and the parentheses turn into underscores.
TEST(XAStringTests, FilesystemSafeStringReplacesEveryOtherUnit) {
    EXPECT_EQ(xa_filesystemSafeString(" a/b c "), "a_b c");
    EXPECT_EQ(xa_filesystemSafeString("Apple clang 15.0 (x-1)"), "Apple clang 15_0 _x-1_");
    EXPECT_EQ(xa_filesystemSafeString("\u00E9\U0001F600"), "___"); // one per UTF-16 unit
}

// ---- Case and words ----

TEST(XAStringCase, CapitalisationTests) {
    // Leading whitespace is skipped before the first letter is checked, so empty or blank text is
    // false.
    EXPECT_TRUE(xa_isCapitalized("Abc"));
    EXPECT_TRUE(xa_isCapitalized("  \u00C9cole"));
    EXPECT_FALSE(xa_isCapitalized("abc"));
    EXPECT_FALSE(xa_isCapitalized(""));
    EXPECT_FALSE(xa_isCapitalized("  "));

    // Non-letters are ignored. Text with no letter at all, as in the last two cases, is false.
    EXPECT_TRUE(xa_isAllUppercase("ABC 1"));
    EXPECT_TRUE(xa_isAllUppercase("\u00C9COLE"));
    EXPECT_FALSE(xa_isAllUppercase("AbC"));
    EXPECT_FALSE(xa_isAllUppercase(""));
    EXPECT_FALSE(xa_isAllUppercase(" \t"));
}

// Words are split at blanks and punctuation, and each word's first letter is raised while the rest
// is kept. The ",", "!" and extra blanks are dropped. The apostrophe inside "iPhone's" stays
// within its word.
TEST(XAStringCase, TitleCaseCapitalisesWordsAndDropsPunctuation) {
    EXPECT_EQ(xa_titleCase("Sparkle license"), "Sparkle License");
    EXPECT_EQ(xa_titleCase("hello,  world!"), "Hello World");
    EXPECT_EQ(xa_titleCase("NSString is iPhone's"), "NSString Is IPhone's");
    EXPECT_EQ(xa_titleCase(""), "");
}

TEST(XAStringCase, FirstCharacterChangesSkipLeadingWhitespace) {
    EXPECT_EQ(xa_firstCharCapitalized("text"), "Text");
    EXPECT_EQ(xa_firstCharCapitalized("  text"), "  Text");
    EXPECT_EQ(xa_firstCharCapitalized("\u00E9b\u00E8ne"), "\u00C9b\u00E8ne");
    EXPECT_EQ(xa_firstCharCapitalized("e\u0301x"), "E\u0301x");
    EXPECT_EQ(xa_firstCharCapitalized(""), "");
    EXPECT_EQ(xa_firstCharLowercased("UILabel"), "uILabel");
    EXPECT_EQ(xa_lowercased("NSLogUsed \u00C9T\u00C9"), "nslogused \u00E9t\u00E9");
    // The block receives the first non-blank character as a string. For text of blanks only, the
    // block's result is not used.
    EXPECT_EQ(xa_firstCharModifiedWithBlock(" ab", [](const std::string &c) { return "[" + c + "]"; }), " [a]b");
    EXPECT_EQ(xa_firstCharModifiedWithBlock("   ", [](const std::string &) { return "x"; }), "   ");
}

TEST(XAStringCase, WholeTextChangesCaseBeyondASCII) {
    EXPECT_EQ(xa_lowercased("\u00C9COLE \u0130"), "\u00E9cole i\u0307"); // dotted capital I: no Turkish rule
    EXPECT_EQ(xa_uppercased("tessary_ignored_in_file"), "TESSARY_IGNORED_IN_FILE");
    EXPECT_EQ(xa_uppercased("stra\u00DFe"), "STRASSE");
    EXPECT_EQ(xa_uppercased(""), "");
}

// A space is inserted only where an uppercase letter follows a lowercase one, so "ABCValue" stays
// together and "ABC" is unchanged. Non-ASCII letters count as cased.
TEST(XAStringCase, CamelCaseIsSplitBeforeCapitalsThatFollowLowerCase) {
    EXPECT_EQ(xa_camelCaseToSentenceCase("someABCValue"), "some ABCValue");
    EXPECT_EQ(xa_camelCaseToSentenceCase("ABC"), "ABC");
    EXPECT_EQ(xa_camelCaseToSentenceCase("\u00E9t\u00E9\u00C9t\u00E9"), "\u00E9t\u00E9 \u00C9t\u00E9");
    EXPECT_THAT(xa_camelCaseWords("initWithFrame:"), ElementsAre("init", "With", "Frame:"));
    // The ends are trimmed, then the text is split at each blank or tab, so a double blank yields
    // one empty word. Empty text yields one empty word.
    EXPECT_THAT(xa_sentenceWords("  a  b\tc \n"), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(xa_sentenceWords(""), ElementsAre(""));
}

// The position is zero-based: 0 is "first". Positions 0 to 9 are spelled out, and from 10 on the
// number position+1 is written with a suffix. 11 to 13 and 111 to 113 take "th". UINT64_MAX prints
// the value one past it rather than wrapping to zero.
TEST(XAStringCase, OrdinalsOfZeroBasedPositions) {
    const std::pair<uint64_t, const char *> cases[] = {
        {0, "first"},
        {2, "third"},
        {9, "tenth"},
        {10, "11th"},
        {11, "12th"},
        {12, "13th"},
        {19, "20th"},
        {20, "21st"},
        {21, "22nd"},
        {22, "23rd"},
        {23, "24th"},
        {100, "101st"},
        {110, "111th"},
        {111, "112th"},
        {112, "113th"},
        {121, "122nd"},
        {UINT64_MAX, "18446744073709551616th"},
    };
    for (const auto &[position, expected] : cases) {
        EXPECT_EQ(xa_wordForIndexedPosition(position), expected) << position;
    }
}

// ---- Formatting and layout ----

TEST(XAStringFormatting, TruncationKeepsTheMaximumLength) {
    const std::string letters = "abcdefgh";
    EXPECT_EQ(xa_truncatedToLength(letters, 5, XATruncation::End), "abcd\u2026");
    EXPECT_EQ(xa_truncatedToLength(letters, 5, XATruncation::Start), "\u2026efgh");
    EXPECT_EQ(xa_truncatedToLength(letters, 1, XATruncation::End), "a");
    EXPECT_EQ(xa_truncatedToLength(letters, 1, XATruncation::Start), "h");
    EXPECT_EQ(xa_truncatedToLength(letters, 0, XATruncation::End), "");
    EXPECT_EQ(xa_truncatedToLength(letters, 8, XATruncation::End), letters);
    EXPECT_EQ(xa_truncatedToLength(letters, 3, XATruncation::None), letters);
    EXPECT_EQ(xa_truncatedToLength(letters, 3, static_cast<XATruncation>(7)), letters);
    // Lengths count UTF-16 units; a surrogate pair that does not fit is dropped whole.
    const std::string emoji = "ab\U0001F600cd";
    EXPECT_EQ(xa_truncatedToLength(emoji, 5, XATruncation::End), "ab\U0001F600\u2026");
    EXPECT_EQ(xa_truncatedToLength(emoji, 4, XATruncation::End), "ab\u2026");
    EXPECT_EQ(xa_truncatedToLength(emoji, 4, XATruncation::Start), "\u2026cd");
    EXPECT_EQ(xa_truncatedToLength("\u00E9\u00E9\u00E9", 2, XATruncation::End), "\u00E9\u2026");
}

TEST(XAStringFormatting, WordWrapFillsLinesGreedily) {
    EXPECT_EQ(xa_wordWrapToLength("abc def ghi", 10), "abc def\nghi");
    EXPECT_EQ(xa_wordWrapToLength("abcdefghijkl mn", 10), "abcdefghijkl\nmn");
    EXPECT_EQ(xa_wordWrapToLength("a  b", 10), "a  b");
    EXPECT_EQ(xa_wordWrapToLength("\u00E9\u00E9\u00E9\u00E9 \u00E9\u00E9\u00E9\u00E9", 9), "\u00E9\u00E9\u00E9\u00E9 "
                                                                                           "\u00E9\u00E9\u00E9\u00E9");
    EXPECT_EQ(xa_wordWrapToLength("", 10), "");
}

// Existing line breaks are kept and each paragraph is wrapped by itself. "one two three" at 8
// gives "one two" (7) and "three", and "four five" (9) is split. "\r\n" and a trailing newline
// come through unchanged.
TEST(XAStringFormatting, WordWrapKeepsLineBreaksAsHardBreaks) {
    EXPECT_EQ(xa_wordWrapToLength("ab\ncd", 10), "ab\ncd");
    EXPECT_EQ(xa_wordWrapToLength("one two three\nfour five", 8), "one two\nthree\nfour\nfive");
    EXPECT_EQ(xa_wordWrapToLength("a\n\nb", 10), "a\n\nb") << "an empty paragraph stays";
    EXPECT_EQ(xa_wordWrapToLength("a b\r\nc\n", 10), "a b\r\nc\n");
}

// Only "%@" is accepted. Any other conversion, including "%%", or too few arguments gives nullopt.
// A lone "%" at the end is copied, and extra arguments are ignored.
TEST(XAStringFormatting, SafeFormatInsertsOnlyStrings) {
    EXPECT_EQ(xa_safeStringWithFormat("a%@b", Strings{"X"}), "aXb");
    EXPECT_EQ(xa_safeStringWithFormat("%@ and %@", Strings{"x", "y", "unused"}), "x and y");
    EXPECT_EQ(xa_safeStringWithFormat("50%", Strings{}), "50%");
    EXPECT_EQ(xa_safeStringWithFormat("%d", Strings{"x"}), std::nullopt);
    EXPECT_EQ(xa_safeStringWithFormat("%%", Strings{}), std::nullopt);
    EXPECT_EQ(xa_safeStringWithFormat("%@ %@", Strings{"x"}), std::nullopt);
    // Among XAValue arguments only strings are inserted, and a number fails the whole format.
    EXPECT_EQ(xa_safeStringWithFormat("%@", std::vector<XAValue>{XAValue("s")}), "s");
    EXPECT_EQ(xa_safeStringWithFormat("%@", std::vector<XAValue>{XAValue(3)}), std::nullopt);
}

// A backslash before the separator keeps it as text and is itself removed. Separators at either
// end give empty components, while empty input gives none. An absent or empty separator returns
// the input whole.
TEST(XAStringFormatting, SplittingHonoursEscapedSeparators) {
    struct Case {
        std::string input;
        std::optional<std::string> separator;
        Strings expected;
    };
    const Case cases[] = {
        {"a,b", ",", {"a", "b"}},
        {"a\\,b,c", ",", {"a,b", "c"}},
        {"a,", ",", {"a", ""}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {",", ",", {"", ""}},
        {"a\\,", ",", {"a,"}},
        {"", ",", {}},
        {"a::b::", "::", {"a", "b", ""}},
        {"a,b", std::nullopt, {"a,b"}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case &c : cases) {
        // The view refers to the case's own string, which outlives the call.
        const std::optional<std::string_view> separator =
            c.separator ? std::optional<std::string_view>(*c.separator) : std::nullopt;
        EXPECT_EQ(xa_componentsSeparatedByString(c.input, separator), c.expected) << c.input;
    }
}

// Columns are split at blanks and tabs. A quote groups only when it starts a token, and the
// closing quote ends the column, so "\"a\"b" gives "a" and "b". A backslash takes the next
// character literally, and a trailing backslash is dropped.
TEST(XAStringFormatting, ArgumentLineColumns) {
    const std::pair<std::string, Strings> cases[] = {
        {"", {}},
        {" \t ", {}},
        {"clang  -c\tfile.m ", {"clang", "-c", "file.m"}},
        {"-DX=\"a b\"", {"-DX=\"a", "b\""}},        // a quote inside a token does not group
        {"\"a b\"", {"a b"}},                       // a token that starts with a quote keeps its blanks
        {"\"\" x", {"", "x"}},                      // two quotes give one empty column
        {"a\\ b c", {"a b", "c"}},                  // an escaped blank joins words
        {"\"open to the end", {"open to the end"}}, // a missing closing quote runs to the end
        {"\"a\\\"b\" c", {"a\"b", "c"}},
        {"a\\\\b", {"a\\b"}}, // an escaped backslash stays
        {"end\\", {"end"}},
        {"\"a\"b", {"a", "b"}},
        {"one\ntwo three", {"one\ntwo", "three"}}, // newlines are ordinary characters
        {"-I\"/with space\"/x", {"-I\"/with", "space\"/x"}},
        {"caf\u00E9\\ \u00FC", {"caf\u00E9 \u00FC"}},
    };
    for (const auto &[line, expected] : cases) {
        EXPECT_EQ(xa_argumentLineColumns(line), expected) << line;
    }
}

namespace {

// Collects each reported range. The default SIZE_MAX lets enumeration run to the end.
std::vector<XAStringRange> rangesOf(std::string_view s, const Strings &needles, XAStringComparison comparison,
                                    size_t stopAfter = SIZE_MAX) {
    std::vector<XAStringRange> ranges;
    xa_enumerateRangesOfSubstrings(s, needles, comparison, [&](XAStringRange range, bool &stop) {
        ranges.push_back(range);
        // Setting the flag ends enumeration after this range, so 2 keeps the first two matches.
        stop = ranges.size() >= stopAfter;
    });
    return ranges;
}

} // namespace

TEST(XAStringFormatting, SubstringRangesAreLeftmostAndDoNotOverlap) {
    using R = XAStringRange;
    const auto literal = XAStringComparison::Literal;
    const auto ignoringCase = XAStringComparison::CaseInsensitive;
    EXPECT_THAT(rangesOf("one two one", {"two", "one"}, literal), ElementsAre(R{0, 3}, R{4, 3}, R{8, 3}));
    EXPECT_THAT(rangesOf("ab a", {"ab", "a"}, literal), ElementsAre(R{0, 2}, R{3, 1})); // the earlier needle wins
    EXPECT_THAT(rangesOf("ab a", {"a", "ab"}, literal), ElementsAre(R{0, 1}, R{3, 1}));
    EXPECT_THAT(rangesOf("aaa", {"aa"}, literal), ElementsAre(R{0, 2}));
    EXPECT_THAT(rangesOf("Foo foo FOO", {"foo"}, literal), ElementsAre(R{4, 3}));
    EXPECT_THAT(rangesOf("Foo foo FOO", {"foo"}, ignoringCase), ElementsAre(R{0, 3}, R{4, 3}, R{8, 3}));
    EXPECT_THAT(rangesOf("\u00C9T\u00C9 \u00E9t\u00E9", {"\u00E9t\u00E9"}, ignoringCase),
                ElementsAre(R{0, 5}, R{6, 5}));
    EXPECT_THAT(rangesOf("a a a", {"a"}, literal, 2), ElementsAre(R{0, 1}, R{2, 1}));
    EXPECT_THAT(rangesOf("abc", {}, literal), IsEmpty());
    EXPECT_THAT(rangesOf("abc", {""}, literal), IsEmpty());
}

// ---- Scanner ----

TEST(XAScannerTests, CharacterAtScanLocation) {
    XAScanner scanner("a\u00E9");
    EXPECT_EQ(scanner.characterAtScanLocation(), U'a');
    scanner.setScanLocation(1);
    EXPECT_EQ(scanner.characterAtScanLocation(), U'\u00E9');
    scanner.setScanLocation(100);
    EXPECT_TRUE(scanner.isAtEnd());
    EXPECT_EQ(scanner.characterAtScanLocation(), 0u);
}

// Characters are collected up to an unescaped stop character, which is not consumed. A backslash
// is dropped and the next character taken as it is, so "\\n" gives "n". In the first case the stop
// quote is at byte 5. An empty result still replaces "unchanged".
TEST(XAScannerTests, EscapedScanningResolvesEscapesAndStopsBeforeTheStopCharacter) {
    const icu::UnicodeSet quote = XACharacterSetWithCharacters("\"");
    struct Case {
        std::string text;
        size_t start;
        std::string expected;
        size_t endLocation;
    };
    const Case cases[] = {
        {"\"a\\\"b\" rest", 1, "a\"b", 5},
        {"\"a\\nb\\\\c\"", 1, "anb\\c", 8},
        {"\\\"x\"", 0, "\"x", 3}, // an escape at the very start is resolved too
        {"\"ab\\", 1, "ab", 4},   // a backslash at the end is dropped
        {"\"\"", 1, "", 1},
        {"\"\u00E9\\\u00FC\"", 1, "\u00E9\u00FC", 6},
    };
    for (const Case &c : cases) {
        XAScanner scanner(c.text);
        scanner.setScanLocation(c.start);
        std::string result = "unchanged";
        xa_scanIgnoringEscapedCharsUpToCharactersFromSet(scanner, quote, &result);
        EXPECT_EQ(result, c.expected) << c.text;
        EXPECT_EQ(scanner.scanLocation(), c.endLocation) << c.text;
    }
}

// A frozen, read-only ICU set works the same. In "a\\\"b\" rest" the unescaped quote sits at byte
// 4.
TEST(XAScannerTests, EscapedScanningHonoursEscapesWithAFrozenStopSet) {
    icu::UnicodeSet quote = XACharacterSetWithCharacters("\"");
    quote.freeze();
    XAScanner scanner("a\\\"b\" rest");
    std::string result;
    xa_scanIgnoringEscapedCharsUpToCharactersFromSet(scanner, quote, &result);
    EXPECT_EQ(result, "a\"b");
    EXPECT_EQ(scanner.scanLocation(), 4u);
}

// scanString consumes only a full match, so "==" fails and "= " advances. scanUpToString returns
// false when nothing lies before the target and then leaves the result empty.
TEST(XAScannerTests, PlainScanning) {
    XAScanner scanner("key = value;");
    std::string key;
    EXPECT_TRUE(scanner.scanUpToCharactersFromSet(XAWhitespaceCharacterSet(), &key));
    EXPECT_EQ(key, "key");
    EXPECT_TRUE(scanner.scanCharactersFromSet(XAWhitespaceCharacterSet()));
    EXPECT_FALSE(scanner.scanString("=="));
    EXPECT_TRUE(scanner.scanString("= "));
    std::string value;
    EXPECT_TRUE(scanner.scanUpToString(";", &value));
    EXPECT_EQ(value, "value");
    EXPECT_FALSE(scanner.scanUpToString(";", &value));
    EXPECT_EQ(value, "");
}

// ---- Bad input ----

namespace {

// Counts UTF-16 units by decoding: a valid code point at or above 0x10000 counts 2, and anything
// else, including an invalid sequence, counts 1. The loop relies on each decode advancing at least
// one byte.
size_t utf16Length(const std::string &s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        const XAUTF8Char ch = XADecodeUTF8(s, i);
        units += ch.valid && ch.codePoint >= 0x10000 ? 2 : 1;
        i += ch.length;
    }
    return units;
}

} // namespace

// Each input mixes cut, surrogate, overlong or out-of-range sequences and NUL bytes. The checks
// require that results never hold more bytes than the input, that ranges stay inside it, and that
// truncation stays within 2 units.
TEST(XAStringBadInput, MalformedUTF8IsHandledWithoutLosingOrSplittingBytes) {
    using namespace std::string_literals;
    const std::string inputs[] = {
        "\xC3",         "\xE2\x82",        "\xF0\x9F\x98", "\xED\xA0\x80\xED\xB0\x80", // a surrogate pair in UTF-8
        "\xFF\xFE a ",  "a\0b \0"s,        "\x80\x80\x80", "e\xCC\x81\xCC",            // a cut combining mark
        " \"\\\xC3\" ", "\xF4\x90\x80\x80"                                             // beyond U+10FFFF
    };
    for (const std::string &input : inputs) {
        SCOPED_TRACE(::testing::PrintToString(input));
        // The trimmed text must be found in the input, so trimming only cuts at the ends and never
        // rewrites bytes.
        EXPECT_NE(input.find(xa_trimmed(input)), std::string::npos);
        // Reversing twice must keep every byte, so invalid sequences are neither dropped nor
        // replaced.
        EXPECT_EQ(xa_reversedString(xa_reversedString(input)).size(), input.size());
        EXPECT_LE(utf16Length(xa_truncatedToLength(input, 2, XATruncation::End)), 2u);
        EXPECT_LE(utf16Length(xa_truncatedToLength(input, 2, XATruncation::Start)), 2u);
        // The result may hold only underscores, hyphens, blanks and ASCII letters and digits,
        // whatever bytes come in.
        EXPECT_EQ(xa_filesystemSafeString(input).find_first_not_of(
                      "_- abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
                  std::string::npos);
        size_t columnBytes = 0;
        for (const std::string &column : xa_argumentLineColumns(input)) {
            columnBytes += column.size();
        }
        EXPECT_LE(columnBytes, input.size());
        // These only have to survive: their results on such text are not specified.
        xa_titleCase(input);
        xa_firstCharCapitalized(input);
        xa_camelCaseWords(input);
        xa_isEqualToStringLenient(input, "a");
        xa_wordWrapToLength(input, 1);
        xa_numberFromHexString(input);
        xa_enumerateRangesOfSubstrings(input, {"a", "\xC3"}, XAStringComparison::CaseInsensitive,
                                       [&](XAStringRange range, bool &) { EXPECT_LE(range.end(), input.size()); });
        XAScanner scanner(input);
        // A null result pointer is accepted: the scanner only moves.
        xa_scanIgnoringEscapedCharsUpToCharactersFromSet(scanner, XACharacterSetWithCharacters("\""), nullptr);
        EXPECT_LE(scanner.scanLocation(), input.size());
    }
}

// Valid input comes back as it is. Each invalid sequence becomes one U+FFFD, so the cut "\xE2\x82"
// gives one. In the overlong pair "\xC0" can start no sequence, so each byte gives its own.
TEST(XAStringBadInput, ValidUTF8ReplacesEachInvalidSequenceOnce) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"plain ASCII", "plain ASCII"},
        {"caf\xC3\xA9 \xE2\x80\xA8", "caf\xC3\xA9 \xE2\x80\xA8"},
        {"a\x80z", "a\xEF\xBF\xBDz"},
        {"\xC3\xA9\xC3", "\xC3\xA9\xEF\xBF\xBD"},               // cut at the end
        {"\xE2\x82x", "\xEF\xBF\xBDx"},                         // a truncated sequence is one replacement
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},               // overlong
        {std::string("nul\0in", 6), std::string("nul\0in", 6)}, // NUL is valid UTF-8
    };
    for (const Case &testCase : cases) {
        std::string storage;
        EXPECT_EQ(XAValidUTF8(testCase.bytes, storage), testCase.text);
    }
    const std::string valid = "valid";
    std::string storage;
    // Equal data pointers show that valid input is returned without copying. Rewritten text is
    // kept in storage, which must outlive the result.
    EXPECT_EQ(XAValidUTF8(valid, storage).data(), valid.data()); // no copy when nothing changes
}

// A name of any bytes goes into a UTF-8 record and comes back as it was; a name in UTF-8 is written as it is.
TEST(XAStringBadInput, UTF8RecordTextCarriesAnyBytesAndRestoresThem) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const std::string nul(1, '\0');
    const std::vector<Case> cases = {
        {"", ""},
        {"Sources/caf\xC3\xA9 \n\t.m", "Sources/caf\xC3\xA9 \n\t.m"},
        {"App\xFF.m", std::string("App\0FF.m", 8)},
        {"\xE2\x82x", std::string("\0E2\082x", 7)}, // each byte of a truncated sequence
        {"nul" + nul, "nul" + nul + "00"},          // the escape itself is escaped
        {nul + "41", nul + "0041"},
        {"\xC0\xAF\xED\xA0\x80", std::string("\0C0\0AF\0ED\0A0\080", 15)}, // overlong, a surrogate
    };
    for (const Case &testCase : cases) {
        const std::string text = XAUTF8RecordText(testCase.bytes);
        EXPECT_EQ(text, testCase.text);
        std::string storage;
        // The record text is itself valid UTF-8, so XAValidUTF8 leaves it as it is.
        EXPECT_EQ(XAValidUTF8(text, storage), text) << "valid UTF-8";
        EXPECT_EQ(XABytesOfUTF8RecordText(text), testCase.bytes);
    }
    // A NUL followed by fewer than two hex digits is kept as it is when restoring.
    EXPECT_EQ(XABytesOfUTF8RecordText(std::string("cut\0F", 5)), std::string("cut\0F", 5)) << "no two digits";
}

// Characters in the Basic Multilingual Plane count 1 and supplementary ones count 2, so "a" plus
// the emoji is 3.
TEST(XAStringTest, UTF16LengthCountsSurrogatePairsAsTwo) {
    EXPECT_EQ(xa_utf16Length(""), 0u);
    EXPECT_EQ(xa_utf16Length("abc"), 3u);
    EXPECT_EQ(xa_utf16Length("\u00E9\u2022"), 2u);
    EXPECT_EQ(xa_utf16Length("a\U0001F600"), 3u);
    EXPECT_EQ(xa_utf16Length("a\xFF"), 2u); // an invalid byte counts as one replacement character
}

// The separator goes only between components, and an empty component is still separated.
TEST(XAStringFormatting, ComponentsJoinWithTheSeparatorBetweenThem) {
    EXPECT_EQ(xa_componentsJoinedByString({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(xa_componentsJoinedByString({}, ", "), "");
}
