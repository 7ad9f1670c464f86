#include "core/XAControlCharacterEscaping.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    std::string text;
    std::string oneLine;
    std::string exceptLineFeeds;
};

// Names a project could give a file, each with what a line-oriented output shows of it.
const Case kCases[] = {
    {"plain text and other scripts stay", "Ünïcödé/日本語 $(HOME) 'q' \"d\" 😀.m",
     "Ünïcödé/日本語 $(HOME) 'q' \"d\" 😀.m", "Ünïcödé/日本語 $(HOME) 'q' \"d\" 😀.m"},
    {"line breaks", "a\nb\r\nc", "a\\nb\\r\\nc", "a\nb\\r\nc"},
    {"a forged Xcode line", "x.m\nfake.m:1:1: error: X", "x.m\\nfake.m:1:1: error: X", "x.m\nfake.m:1:1: error: X"},
    {"a tab", "a\tb", "a\\tb", "a\\tb"},
    {"clear screen", "\x1b[2Jx", "\\x1b[2Jx", "\\x1b[2Jx"},
    {"an OSC 8 link", "\x1b]8;;https://e.example\x1b\\x\x1b]8;;\x1b\\",
     "\\x1b]8;;https://e.example\\x1b\\x\\x1b]8;;\\x1b\\", "\\x1b]8;;https://e.example\\x1b\\x\\x1b]8;;\\x1b\\"},
    {"OSC 52 ended by BEL", "\x1b]52;c;ZXZpbA==\x07", "\\x1b]52;c;ZXZpbA==\\x07", "\\x1b]52;c;ZXZpbA==\\x07"},
    {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f", "a\\x00b\\x7f"},
    {"C1 controls: NEL and CSI", "a\u0085b\u009b2J", "a\\u0085b\\u009b2J", "a\\u0085b\\u009b2J"},
    {"bidi controls", "\u202Egnp.m\u202C \u2066x\u2069 \u200E\u200F\u061C",
     "\\u202egnp.m\\u202c \\u2066x\\u2069 \\u200e\\u200f\\u061c",
     "\\u202egnp.m\\u202c \\u2066x\\u2069 \\u200e\\u200f\\u061c"},
    {"line and paragraph separators", "a\u2028b\u2029c", "a\\u2028b\\u2029c", "a\\u2028b\\u2029c"},
    {"bytes that are no part of UTF-8", "a\xff\xe2\x80z", "a\\xff\\xe2\\x80z", "a\\xff\\xe2\\x80z"},
    {"an encoded surrogate is no UTF-8", "\xed\xa0\x80", "\\xed\\xa0\\x80", "\\xed\\xa0\\x80"},
    {"a backslash stays", "C:\\name\\x1b", "C:\\name\\x1b", "C:\\name\\x1b"},
    {"empty", "", "", ""},
};

} // namespace

TEST(XAControlCharacterEscaping, ControlCharactersOfATextAreShownEscaped) {
    for (const Case &c : kCases) {
        EXPECT_EQ(xa_stringByEscapingControlCharacters(c.text), c.oneLine) << c.name;
        EXPECT_EQ(xa_stringByEscapingControlCharacters(c.text, XALineFeeds::Kept), c.exceptLineFeeds) << c.name;
    }
}

// A text escaped where a message is made passes through a printer's escaping again: the second pass changes nothing.
TEST(XAControlCharacterEscaping, EscapingTwiceChangesNothing) {
    for (const Case &c : kCases) {
        const std::string once = xa_stringByEscapingControlCharacters(c.text);
        EXPECT_EQ(xa_stringByEscapingControlCharacters(once), once) << c.name;
        EXPECT_EQ(xa_stringByEscapingControlCharacters(once, XALineFeeds::Kept), once) << c.name;
        EXPECT_EQ(once.find_first_of(std::string("\n\r\t\x1b\x07\0", 6)), std::string::npos) << c.name;
    }
}

// Styled text keeps each run's attributes on its escaped text, so a marker or a colour still covers what it covered.
TEST(XAControlCharacterEscaping, StyledTextKeepsItsAttributesOnTheEscapedRuns) {
    XATextAttributes marked;
    marked.marker = true;
    XAAttributedString text("a\x1b[2J");
    text.append("b\nc", marked);
    text.append("\n\u202e");
    const XAAttributedString oneLine = xa_attributedStringByEscapingControlCharacters(text);
    EXPECT_EQ(oneLine.string(), "a\\x1b[2Jb\\nc\\n\\u202e");
    const XAStringRange markedRange = xa_firstRangeOfAttribute(oneLine, XAAttributeName::Marker);
    EXPECT_EQ(oneLine.string().substr(markedRange.location, markedRange.length), "b\\nc");
    EXPECT_EQ(xa_attributedStringByEscapingControlCharacters(text, XALineFeeds::Kept).string(),
              "a\\x1b[2Jb\nc\n\\u202e");
}

// A line for a log or a progress output: the line feeds that end it stay, those inside it are escaped unless kept.
TEST(XAControlCharacterEscaping, ALinesEndingLineFeedsStay) {
    const struct {
        const char *name;
        std::string text;
        std::string oneLine;
        std::string exceptLineFeeds;
    } cases[] = {
        {"one ending line feed", "a\x1b\n", "a\\x1b\n", "a\\x1b\n"},
        {"several ending line feeds", "a\nb\n\n", "a\\nb\n\n", "a\nb\n\n"},
        {"a carriage return before the end is escaped", "a\r\n", "a\\r\n", "a\\r\n"},
        {"no line end", "a\tb", "a\\tb", "a\\tb"},
        {"only line feeds", "\n\n", "\n\n", "\n\n"},
        {"empty", "", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(xa_lineByEscapingControlCharacters(c.text), c.oneLine) << c.name;
        EXPECT_EQ(xa_lineByEscapingControlCharacters(c.text, XALineFeeds::Kept), c.exceptLineFeeds) << c.name;
    }
}
