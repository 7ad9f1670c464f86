/*
 * Exercises text that carries runs of attributes, each run a range with an XATextAttributes value,
 * through construction, editing, substrings, joining, trimming, replacing, word wrapping,
 * highlighting and colour changes. Runs are compared whole after each step, so the tests pin down
 * both where runs split and that neighbours with equal attributes merge. red() and marked() give
 * two attribute sets that differ from each other and from the empty default, which lets each run
 * be told apart by value. The HSB test at the end covers the colour conversion that the brightness
 * helpers rely on.
 */
#include "core/XAAttributedString.h"
#include "core/XACollections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

// Only a foreground colour; every other attribute stays unset.
XATextAttributes red() { return XATextAttributes::withForegroundColor(XAColor::redColor()); }
// Only the marker flag, so it can be merged with other attributes without overlap.
XATextAttributes marked() {
    XATextAttributes attributes;
    attributes.marker = true;
    return attributes;
}

} // namespace

// Each factory gives one run over the whole one-character text, {0, 1}; without a colour the text
// colour is used, and the system fonts are size 12.
TEST(XAAttributedString, FactoriesSetFontAndColourOverTheWholeText) {
    struct Case {
        XAAttributedString made;
        XAFont font;
        XAColor color;
    };
    const Case cases[] = {
        {xa_string("x", std::nullopt, std::nullopt), XAFont::systemFont(12), XAColor::textColor()},
        {xa_stringWithSystemFont("x", XAColor::blueColor()), XAFont::systemFont(12), XAColor::blueColor()},
        {xa_stringWithSystemFont("x"), XAFont::systemFont(12), XAColor::textColor()},
        {xa_stringWithBoldSystemFont("x", XAColor::grayColor()), XAFont::boldSystemFont(12), XAColor::grayColor()},
        {xa_stringWithBoldSystemFont("x"), XAFont::boldSystemFont(12), XAColor::textColor()},
        {xa_stringWithMonospaceFont("x"), XAFont{"Monaco", 11, false, false, true}, XAColor::textColor()},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(c.made.runs().size(), 1u);
        const XATextAttributes &attributes = c.made.runs()[0].attributes;
        EXPECT_EQ(attributes, XATextAttributes::withFontAndColor(c.font, c.color));
        EXPECT_EQ(c.made.runs()[0].range, (XAStringRange{0, 1}));
    }
}

// Inserting "big " at 6 pushes the red run from {6, 5} to {10, 5}; deleting {8, 5} then takes "g"
// from the marked run and "wor" from the red one, leaving {6, 2} and {8, 2}.
TEST(XAAttributedString, EditingKeepsRunsInStepWithTheText) {
    XAAttributedString s("hello world");
    s.addAttributes(red(), {6, 5});
    s.insert(6, XAAttributedString("big ", marked()));
    EXPECT_EQ(s.string(), "hello big world");
    EXPECT_EQ(s.runs(), (std::vector<XAAttributeRun>{{{0, 6}, {}}, {{6, 4}, marked()}, {{10, 5}, red()}}));

    s.deleteCharacters({8, 5}); // "g wor"
    EXPECT_EQ(s.string(), "hello bild");
    EXPECT_EQ(s.runs(), (std::vector<XAAttributeRun>{{{0, 6}, {}}, {{6, 2}, marked()}, {{8, 2}, red()}}));

    // A range past the end is accepted; once the marker goes, the first two runs are equal and
    // become one run {0, 8}.
    s.removeAttribute(XAAttributeName::Marker, {0, 100});
    EXPECT_EQ(s.runs(), (std::vector<XAAttributeRun>{{{0, 8}, {}}, {{8, 2}, red()}}))
        << "neighbouring runs with equal attributes merge";
}

// Index 1 keeps the font and green from the factory and gains the marker; its run is exactly {1,
// 1}. Index 3 equals the length, so it has no attributes and no range.
TEST(XAAttributedString, AddingAttributesKeepsTheOthers) {
    XAAttributedString s = xa_stringWithSystemFont("abc", XAColor::greenColor());
    s.addAttributes(marked(), {1, 1});
    XATextAttributes middle = XATextAttributes::withFontAndColor(XAFont::systemFont(), XAColor::greenColor());
    middle.marker = true;
    XAStringRange range;
    EXPECT_EQ(s.attributesAtIndex(1, &range), middle);
    EXPECT_EQ(range, (XAStringRange{1, 1}));
    EXPECT_TRUE(s.attributesAtIndex(3, &range).empty());
    EXPECT_FALSE(range.found());
}

TEST(XAAttributedString, SubstringsAndAppendsCarryTheirAttributes) {
    XAAttributedString s("ab", red());
    s.append("cd", marked());
    // Runs are clipped to the substring and shifted to start at 0.
    const XAAttributedString middle = s.attributedSubstring({1, 2});
    EXPECT_EQ(middle.string(), "bc");
    EXPECT_EQ(middle.runs(), (std::vector<XAAttributeRun>{{{0, 1}, red()}, {{1, 1}, marked()}}));
    EXPECT_EQ(s.attributedSubstring({3, 50}).string(), "d") << "a range past the end is clipped";
}

// With separator ", " the runs are ab {0, 2}, separator {2, 2}, c {4, 1}, separator {5, 2}, d {7,
// 1}; one component comes back unchanged and none gives an empty string.
TEST(XAAttributedString, JoiningPutsTheSeparatorBetweenComponentsOnly) {
    const std::vector<XAAttributedString> components{XAAttributedString("ab", red()), XAAttributedString("c"),
                                                     XAAttributedString("d", red())};
    const XAAttributedString joined =
        xa_attributedComponentsJoinedByAttributedString(components, XAAttributedString(", ", marked()));
    EXPECT_EQ(joined.string(), "ab, c, d");
    EXPECT_EQ(joined.runs(),
              (std::vector<XAAttributeRun>{
                  {{0, 2}, red()}, {{2, 2}, marked()}, {{4, 1}, {}}, {{5, 2}, marked()}, {{7, 1}, red()}}));
    EXPECT_EQ(xa_attributedComponentsJoinedByAttributedString(components, std::nullopt).string(), "abcd")
        << "no separator joins the components directly";
    EXPECT_EQ(
        xa_attributedComponentsJoinedByAttributedString({XAAttributedString("x", red())}, XAAttributedString(";")),
        XAAttributedString("x", red()));
    EXPECT_TRUE(xa_attributedComponentsJoinedByAttributedString({}, XAAttributedString(";")).empty());
}

// Text: "plain " at 0 to 5, "mark" at 6 to 9 marked, "ed" at 10 to 11 marked and red, then "
// tail". The marker range runs across both marked runs to {6, 6}, the colour covers only {10, 2},
// and an absent attribute gives {XANotFound, 0}.
TEST(XAAttributedString, FirstRangeOfAttributeSpansNeighbouringRunsWithTheSameValue) {
    XAAttributedString s("plain ");
    s.append("mark", marked());
    s.append("ed", [] {
        XATextAttributes both = marked();
        both.foregroundColor = XAColor::redColor();
        return both;
    }());
    s.append(" tail");
    EXPECT_EQ(xa_firstRangeOfAttribute(s, XAAttributeName::Marker), (XAStringRange{6, 6}));
    EXPECT_EQ(xa_firstRangeOfAttribute(s, XAAttributeName::ForegroundColor), (XAStringRange{10, 2}));
    EXPECT_EQ(xa_firstRangeOfAttribute(s, XAAttributeName::Link), (XAStringRange{XANotFound, 0}));
    EXPECT_EQ(xa_fullRange(s), (XAStringRange{0, s.length()}));
}

// The red blanks at both ends go with their runs, leaving the marked run shifted to 0, while the
// inner space stays. A no-break space counts as whitespace, and a null set trims nothing.
TEST(XAAttributedString, TrimmingRemovesSetCharactersAtBothEndsOnly) {
    XAAttributedString s(" \n", red());
    s.append("a b", marked());
    s.append("\t ", red());
    xa_trimCharactersInSet(s, &XAWhitespaceAndNewlineCharacterSet());
    EXPECT_EQ(s.string(), "a b");
    EXPECT_EQ(s.runs(), (std::vector<XAAttributeRun>{{{0, 3}, marked()}}));

    XAAttributedString onlySet(" \u00A0 \n");
    xa_trimCharactersInSet(onlySet, &XAWhitespaceAndNewlineCharacterSet());
    EXPECT_TRUE(onlySet.empty());

    XAAttributedString untouched(" x ");
    xa_trimCharactersInSet(untouched, nullptr);
    EXPECT_EQ(untouched.string(), " x ");
}

// Each "a" becomes "aa" once, giving six rather than looping on its own output; the six red
// characters form one run. An empty search string leaves the text alone.
TEST(XAAttributedString, ReplacingNeverSearchesTheInsertedText) {
    XAAttributedString s("aaa");
    xa_replaceOccurrencesOfString(s, "a", XAAttributedString("aa", red()));
    EXPECT_EQ(s.string(), "aaaaaa");
    EXPECT_EQ(s.runs(), (std::vector<XAAttributeRun>{{{0, 6}, red()}}));

    XAAttributedString lines("one\ntwo\n");
    xa_replaceOccurrencesOfString(lines, "\n", XAAttributedString(" "));
    EXPECT_EQ(lines.string(), "one two ");
    xa_replaceOccurrencesOfString(lines, "", XAAttributedString("x"));
    EXPECT_EQ(lines.string(), "one two ");
}

// Width counts characters; a break is added only where a line overflows, and the continuation
// takes the leading blanks and bullet width as its indent. Width 0 leaves the text unchanged.
TEST(XAAttributedStringWrap, BreaksAtSpacesWithAHangingIndentForBullets) {
    struct Case {
        std::string text;
        size_t width;
        std::string wrapped;
    };
    const Case cases[] = {
        {"\u2022 first second third", 10, "\u2022 first\n  second\n  third"},
        {"abcdefghijkl", 5, "abcde\nfghij\nkl"},          // a long word breaks inside at the width
        {"ab  cd ef", 5, "ab\ncd ef"},                    // the whole run of blanks gives way
        {"aaaa bbbb", 4, "aaaa\nbbbb"},                   // a space right at the width is the break
        {"ab\tcd ef", 8, "ab    cd\nef"},                 // a tab counts four
        {"\tab cd", 6, "    ab\n    cd"},                 // leading blanks indent the continuation
        {"abcde\nfghij\nk", 5, "abcde\nfghij\nk"},        // a line break of the text is kept, none added
        {"ab cd\nef gh ij", 5, "ab cd\nef gh\nij"},       // the column restarts after a line break
        {"abcde   \nx", 5, "abcde   \nx"},                // blanks before a line break never make an empty line
        {"  \u25E6 one two", 8, "  \u25E6 one\n    two"}, // indentation counts every blank and bullet
        {"\u00E9\u00E9\u00E9\u00E9 \u00E9\u00E9", 5, "\u00E9\u00E9\u00E9\u00E9\n\u00E9\u00E9"}, // characters, not bytes
        {"", 5, ""},
        {"a b", 0, "a b"},
    };
    for (const Case &c : cases) {
        XAAttributedString s(c.text);
        xa_wordWrapToWidth(s, c.width);
        EXPECT_EQ(s.string(), c.wrapped) << c.text << " at width " << c.width;
    }
}

// The space at 3 becomes a line break with empty attributes, splitting the red text into {0, 3}
// and {4, 3}.
TEST(XAAttributedStringWrap, InsertedBreaksCarryNoAttributes) {
    XAAttributedString s("one two", red());
    xa_wordWrapToWidth(s, 4);
    EXPECT_EQ(s.string(), "one\ntwo");
    EXPECT_EQ(s.runs(), (std::vector<XAAttributeRun>{{{0, 3}, red()}, {{3, 1}, {}}, {{4, 3}, red()}}));
}

// Replacing every occurrence gives the text and runs that replacing each in turn gives, wherever the occurrences lie
// among the runs: inside one, across two, at both ends, next to each other.
TEST(XAAttributedString, ReplacingEveryOccurrenceKeepsTheRunsAroundEach) {
    // Red covers {1, 4}, "..b.", and marked covers {6, 3}, "..d", so matches fall inside runs,
    // across their edges and at both ends of the text.
    XAAttributedString s("a..b.c..d..");
    s.addAttributes(red(), {1, 4});
    s.addAttributes(marked(), {6, 3});
    struct Case {
        std::string plain;
        XAAttributedString replacement;
    };
    const std::vector<Case> cases = {
        {".", XAAttributedString("-", marked())}, {"..", XAAttributedString()},
        {"..", XAAttributedString("~~~", red())}, {"a", XAAttributedString(">")},
        {"x", XAAttributedString("y")},
    };
    for (const Case &c : cases) {
        XAAttributedString inTurn = s;
        std::vector<size_t> found;
        // Matches are found left to right without overlap, each search starting past the last
        // match.
        for (size_t at = s.string().find(c.plain); at != std::string::npos;
             at = s.string().find(c.plain, at + c.plain.size())) {
            found.push_back(at);
        }
        // Replacing from the last match back keeps the offsets of the earlier matches valid.
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            inTurn.replaceCharacters({*it, c.plain.size()}, c.replacement);
        }
        XAAttributedString atOnce = s;
        xa_replaceOccurrencesOfString(atOnce, c.plain, c.replacement);
        EXPECT_EQ(atOnce.string(), inTurn.string()) << c.plain << " by " << c.replacement.string();
        EXPECT_EQ(atOnce.runs(), inTurn.runs()) << c.plain << " by " << c.replacement.string();
    }
}

// Wrapping and replacing grow with the text about as fast as the text (n log n, and a megabyte no longer fits the
// processor's caches): a megabyte quoted in a message (25,000 breaks of a line 40 columns wide) takes some thirty
// times as long as a tenth of it. Replacing break after break, each moving the rest of the text and its runs, took
// some three hundred times as long, and minutes for a few megabytes.
TEST(XAAttributedStringWrap, WrappingGrowsLinearlyWithTheText) {
    // Words with a line break after every seventh; the shortest of three runs is kept to damp
    // timing noise.
    const auto shortestTime = [](std::size_t bytes) {
        std::string text;
        for (int word = 0; text.size() < bytes; ++word) {
            text += "word" + std::to_string(word % 1000) + (word % 7 == 0 ? "\n" : " ");
        }
        double shortest = 1e9;
        for (int run = 0; run < 3; ++run) {
            XAAttributedString s(text, red());
            const auto start = std::chrono::steady_clock::now();
            xa_wordWrapToWidth(s, 40);
            xa_replaceOccurrencesOfString(s, "\n", XAAttributedString("\n    "));
            shortest =
                std::min(shortest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            EXPECT_GT(s.string().size(), text.size());
        }
        return shortest;
    };
    const double small = shortestTime(100'000);
    const double large = shortestTime(1'000'000);
    // Ten times the text may take up to a hundred times as long; the 0.1 ms floor keeps a very
    // fast small run from making the bound unreachable.
    EXPECT_LT(large, 100 * std::max(small, 1e-4)) << small << " s for 100 kB, " << large << " s for 1 MB";
}

// The case-insensitive search marks "Foo" at 0 and "foo" at 10 but not the text between, and the
// system font set by the factory survives.
TEST(XAAttributedString, HighlightingAddsAttributesAtEveryOccurrence) {
    XAAttributedString s = xa_stringWithSystemFont("Foo calls foo");
    xa_highlightSubstrings(s, {"foo"}, marked(), XAStringComparison::CaseInsensitive);
    EXPECT_EQ(xa_firstRangeOfAttribute(s, XAAttributeName::Marker), (XAStringRange{0, 3}));
    EXPECT_TRUE(s.attributesAtIndex(10).marker);
    EXPECT_FALSE(s.attributesAtIndex(4).marker);
    EXPECT_TRUE(s.attributesAtIndex(10).font.has_value()) << "the other attributes stay";
}

// Assigning brightness 0.5 and saturation 0.2 also gives uncoloured text a colour, which comes out
// as gray, while red keeps hue 0.
TEST(XAAttributedString, BrightnessChangesReachUncolouredText) {
    XAAttributedString s("plain ");
    s.append("red", red());
    xa_assignTextBrightness(s, 0.5, 0.2);
    const XAColor plain = *s.attributesAtIndex(0).foregroundColor;
    const XAHSBColor redHSB = XAHSBFromColor(*s.attributesAtIndex(6).foregroundColor);
    EXPECT_EQ(plain, XAColor::grayColor()) << "the text colour is black before the change";
    EXPECT_DOUBLE_EQ(redHSB.brightness, 0.5);
    EXPECT_DOUBLE_EQ(redHSB.saturation, 0.2);
    EXPECT_DOUBLE_EQ(redHSB.hue, 0);

    // Listing Font does not create a font; the missing background colour is given one, which
    // halving the brightness turns into gray.
    XAAttributedString background("x");
    xa_modifyHSBForAttributes(background, {XAAttributeName::Font, XAAttributeName::BackgroundColor},
                              [](double &, double &, double &b, double &) { b *= 0.5; });
    EXPECT_EQ(background.attributesAtIndex(0).backgroundColor, XAColor::grayColor());
    EXPECT_FALSE(background.attributesAtIndex(0).font.has_value());
}

// Converting to HSB and back returns each channel within 1e-9 and alpha exactly; green's hue is
// one third of the circle.
TEST(XAColor, HSBRoundTripsThroughRGB) {
    const XAColor colors[] = {XAColor::redColor(),  XAColor::greenColor(),       XAColor::blueColor(),
                              XAColor::cyanColor(), XAColor::rgb(0.2, 0.4, 0.9), XAColor::rgb(0.9, 0.3, 0.6, 0.5),
                              XAColor::white(0.3)};
    for (const XAColor &color : colors) {
        const XAColor back = XAColorFromHSB(XAHSBFromColor(color));
        EXPECT_NEAR(back.red, color.red, 1e-9);
        EXPECT_NEAR(back.green, color.green, 1e-9);
        EXPECT_NEAR(back.blue, color.blue, 1e-9);
        EXPECT_DOUBLE_EQ(back.alpha, color.alpha);
    }
    EXPECT_DOUBLE_EQ(XAHSBFromColor(XAColor::greenColor()).hue, 1.0 / 3);
}
