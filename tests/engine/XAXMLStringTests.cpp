/*
 * Tests XAXMLString, whose markup comes either from literals or from run-time text escaped by
 * text(). It renders as plain text, as HTML and as styled runs. The tests cover paragraph and list
 * layout, per-tag HTML and styling, and escaping of anything that is not one of the checker's
 * tags. They also cover cutting of long quoted values, identity and hash by source, comparison,
 * one shared rendering under concurrent first use, and compile-time rules that keep run-time
 * strings from becoming markup. runsOf and textAttributes build the run lists that tests compare
 * against.
 */
#include "engine/XAXMLString.h"

#include "core/XAXMLText.h"

#include "engine/XAQuotedValueLength.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// The runs of a styled text as (text, attributes) pairs.
std::vector<std::pair<std::string, XATextAttributes>> runsOf(const XAAttributedString &styled) {
    std::vector<std::pair<std::string, XATextAttributes>> runs;
    for (const XAAttributeRun &run : styled.runs()) {
        // Each run's location and length are used directly as offsets into the std::string.
        runs.emplace_back(styled.string().substr(run.range.location, run.range.length), run.attributes);
    }
    return runs;
}

XATextAttributes textAttributes(XAFont font, std::optional<XAColor> color = std::nullopt) {
    // Only font and foreground colour are set; every other attribute keeps its default.
    XATextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    return attributes;
}

TEST(XAXMLStringTest, ParagraphsAreSeparatedByOneEmptyLine) {
    // Paragraphs are joined by one blank line, with no newline at either end.
    EXPECT_EQ(XAXMLString("<p>One</p><p>Two</p>").attributedString().string(), "One\n\nTwo");
    // White space between blocks in the source adds nothing.
    EXPECT_EQ(XAXMLString("<p>One</p>\n  <p>Two</p>\n").attributedString().string(), "One\n\nTwo");
}

TEST(XAXMLStringTest, ListItemsGetBullets) {
    const XAXMLString list("<ul><li>a</li><li>b</li></ul>");
    EXPECT_EQ(list.attributedString().string(), "\u2022 a\n\u2022 b");
    EXPECT_EQ(list.attributedStringOneLine().string(), "\u2022 a \u2022 b");
    EXPECT_EQ(list.htmlString(), "<ul><li>a</li><li>b</li></ul>");
    // Plain text drops bullets and separators, so two items give "ab".
    EXPECT_EQ(list.plainString(), "ab");
    // White space between the items, as list helpers write it, does not indent the items after the first.
    EXPECT_EQ(XAXMLString("<ul><li>a</li> <li>b</li>\n <li>c</li></ul>").attributedString().string(),
              "\u2022 a\n\u2022 b\n\u2022 c");
}

TEST(XAXMLStringTest, StringsAreGreenAndQuoted) {
    const XAXMLString text("<string>x</string>");
    EXPECT_EQ(text.plainString(), "x");
    EXPECT_EQ(text.htmlString(), "<code class=\"tessary-string\">x</code>");
    const XATextAttributes green = XATextAttributes::withForegroundColor(XAColor::greenColor());
    // The curly quotes carry only the green colour, while the quoted text also carries the
    // 12-point system font.
    EXPECT_EQ(runsOf(text.attributedString()), (std::vector<std::pair<std::string, XATextAttributes>>{
                                                   {"\u201C", green},
                                                   {"x", textAttributes(XAFont::systemFont(12), XAColor::greenColor())},
                                                   {"\u201D", green}}));
}

TEST(XAXMLStringTest, TagsChooseTheirHTMLElementAndStyle) {
    struct Case {
        const char *markup;
        const char *html;
        const char *styledText;
    };
    // A buildConfig value is shown between single quotes. Upper-case CODE passes into HTML
    // unchanged but gets no style, while an unknown lower-case tag is escaped. Attributes on
    // filepath are dropped. A stray closing tag is kept in HTML and adds nothing to the styled
    // text.
    const Case cases[] = {
        {"<buildConfig>Debug</buildConfig>", "<div class=\"tessary-buildConfig\">Debug</div>", "\u2018Debug\u2019"},
        {"<CODE>x</CODE>", "<CODE>x</CODE>", "x"},
        {"<objcmethod>-[A b]</objcmethod>", "<code class=\"tessary-objcmethod\">-[A b]</code>", "-[A b]"},
        {"<filepath a=\"1\">/p/a.m</filepath>", "<div class=\"tessary-filepath\">/p/a.m</div>", "/p/a.m"},
        {"<unknown>u</unknown>", "&lt;unknown&gt;u&lt;/unknown&gt;", "u"},
        {"a &amp; b", "a &amp; b", "a & b"},
        {"<p>closed twice</p></p> then text", "<p>closed twice</p></p> then text", "closed twice\n\n then text"},
    };
    for (const Case &c : cases) {
        const XAXMLString text = XAXMLString::withStoredMarkup(c.markup);
        EXPECT_EQ(text.htmlString(), c.html) << c.markup;
        EXPECT_EQ(text.attributedString().string(), c.styledText) << c.markup;
    }
    // Plain text keeps entities as written; decoding them is left to the caller, as done near the
    // end of this file.
    EXPECT_EQ(XAXMLString("a &amp; b").plainString(), "a &amp; b");
}

// Project texts reach pages through the HTML rendering: whatever a writer of markup left unescaped, only the
// checker's own tags become elements, with nothing but their class, and every other "<", ">" and "&" arrives as a
// reference.
TEST(XAXMLStringTest, OnlyTheCheckersTagsBecomeHTML) {
    struct Case {
        const char *markup;
        const char *html;
    };
    // Only the checker's own tags become elements, and they keep only their class. Anything inside
    // them, malformed tags, a bare "<" and an unknown entity are all escaped. Known references
    // such as &amp;, &#65; and &#x41; pass through, and a self-closing note becomes an empty div.
    const Case cases[] = {
        {"<string><img src=x onerror=alert(1)></string>",
         "<code class=\"tessary-string\">&lt;img src=x onerror=alert(1)&gt;</code>"},
        {"<codesymbol>\"><script>alert(1)</script></codesymbol>",
         "<code class=\"tessary-codesymbol\">\"&gt;&lt;script&gt;alert(1)&lt;/script&gt;</code>"},
        {"<x\"onmouseover=\"alert(1)>t</x>", "&lt;x\"onmouseover=\"alert(1)&gt;t&lt;/x&gt;"},
        {"<filepath onclick=\"alert(1)\">/a.m</filepath>", "<div class=\"tessary-filepath\">/a.m</div>"},
        {"<note/>", "<div class=\"tessary-note\"></div>"},
        {"a < b", "a &lt; b"},
        {"x &lt;y&gt; Tom&apos;s \"name\"", "x &lt;y&gt; Tom&apos;s \"name\""},
        {"AT&T &amp; &#65; &#x41; &bogus;", "AT&amp;T &amp; &#65; &#x41; &amp;bogus;"},
        {"<p>a <EM>b</EM></p>", "<p>a <EM>b</EM></p>"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(XAXMLString::withStoredMarkup(c.markup).htmlString(), c.html) << c.markup;
    }
}

TEST(XAXMLStringTest, NestedTagsMergeColoursAndFontTraits) {
    const XAXMLString text("<note>see <code>x</code> and <filepath><em>f</em></filepath></note>");
    const XAFont plain = XAFont::systemFont(12);
    XAFont code = plain;
    code.bold = code.fixedPitch = true;
    XAFont italic = plain;
    italic.italic = true;
    // The note's grey colour reaches every nested run except the file path, whose blue wins. code
    // adds bold and fixed pitch on top, and em adds italic to the file path's blue.
    EXPECT_EQ(runsOf(text.attributedString()), (std::vector<std::pair<std::string, XATextAttributes>>{
                                                   {"see ", textAttributes(plain, XAColor::grayColor())},
                                                   {"x", textAttributes(code, XAColor::grayColor())},
                                                   {" and ", textAttributes(plain, XAColor::grayColor())},
                                                   {"f", textAttributes(italic, XAColor::blueColor())}}));
    // An upper-case tag name has no style.
    EXPECT_EQ(runsOf(XAXMLString("<CODE>x</CODE>").attributedString()),
              (std::vector<std::pair<std::string, XATextAttributes>>{{"x", textAttributes(plain)}}));
}

// A value the styled text quotes is cut after XAQuotedValueLengthShown characters, with its whole length after it, so
// that a setting of a megabyte gives a message a reader can use; the plain text (machine-readable output) keeps it
// whole, and so does the prose around it, however long.
TEST(XAXMLStringTest, StyledTextCutsLongQuotedValues) {
    const std::string megabyte(1 << 20, 'a');
    // The value 1 << 20 is 1048576 characters long. It is shown as its first
    // XAQuotedValueLengthShown - 1 characters, then an ellipsis and its full length.
    const std::string cut = std::string(XAQuotedValueLengthShown - 1, 'a') + "\u2026 (1048576 characters in all)";
    const std::string prose(2000, 'b');
    struct Case {
        std::string markup;
        std::string styled;
    };
    const std::vector<Case> cases = {
        {"<p>The path <filepath>" + megabyte + "</filepath>.</p>", "The path " + cut + "."},
        {"<string>" + megabyte + "</string>", "\u201C" + cut + "\u201D"},
        {"<code>" + megabyte + "</code>", cut},
        {"<p>" + prose + "</p>", prose},
        {"<code>" + std::string(XAQuotedValueLengthShown, 'c') + "</code>", std::string(XAQuotedValueLengthShown, 'c')},
    };
    for (const Case &c : cases) {
        const XAXMLString text = XAXMLString::withStoredMarkup(c.markup);
        EXPECT_EQ(text.attributedString().string(), c.styled) << c.markup.substr(0, 40);
        // The plain text holds the whole megabyte exactly when the markup does.
        EXPECT_EQ(text.plainString().find(megabyte) != std::string::npos, c.markup.find(megabyte) != std::string::npos);
    }
}

TEST(XAXMLStringTest, IdentityIsTheSource) {
    EXPECT_EQ(XAXMLString("<code>a</code>"), XAXMLString("<code>a</code>"));
    EXPECT_EQ(XAXMLString("<code>a</code>").hash(), XAXMLString("<code>a</code>").hash());
    EXPECT_NE(XAXMLString("<code>a</code>"), XAXMLString("<em>a</em>"));
    // Length counts the source: 3 for "<p>", 2 for the emoji, 4 for "</p>", so 9, which counts the
    // emoji as two UTF-16 units.
    EXPECT_EQ(XAXMLString("<p>\U0001F600</p>").length(), 9u);
}

TEST(XAXMLStringTest, AnEmptySourceRendersEmpty) {
    const XAXMLString empty;
    EXPECT_EQ(empty.plainString(), "");
    EXPECT_EQ(empty.htmlString(), "");
    EXPECT_TRUE(empty.attributedString().empty());
    EXPECT_TRUE(empty.attributedStringOneLine().empty());
    EXPECT_EQ(empty.length(), 0u);
}

TEST(XAXMLStringTest, ComparesPlainTextsTheOtherFirst) {
    const XAXMLString a("<p>a</p>"), b("b");
    // compare works on the plain texts in reverse: a.compare(b) compares "b" with "a", so it is
    // positive. Markup does not count, so "<p>a</p>" equals "a".
    EXPECT_GT(a.compare(b), 0);
    EXPECT_LT(b.compare(a), 0);
    EXPECT_EQ(a.compare(XAXMLString("a")), 0);
}

TEST(XAXMLStringTest, ConcurrentFirstRequestsShareOneRendering) {
    const XAXMLString text("<p>shared <string>value</string></p>");
    std::vector<const XAAttributedString *> rendered(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        // Eight threads ask for the first rendering at once; all get the same address, so the
        // styled text is built once and then shared.
        threads.emplace_back([&, i] { rendered[i] = &text.attributedString(); });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    for (const XAAttributedString *styled : rendered) {
        EXPECT_EQ(styled, rendered[0]);
    }
    EXPECT_EQ(rendered[0]->string(), "shared \u201Cvalue\u201D");
}

// Only the checker's own literals are markup: a string made at run time is text, escaped on the way in, whatever it
// holds, and joining keeps each part as it is.
static_assert(std::is_constructible_v<XAXMLString, XAMarkupLiteral>);
// A literal reaches the constructor only as an XAMarkupLiteral; a const char * value or a
// std::string cannot, and a std::string does not convert to a literal either.
static_assert(!std::is_constructible_v<XAXMLString, const char *>);
static_assert(!std::is_constructible_v<XAXMLString, std::string>);
static_assert(!std::is_convertible_v<std::string, XAMarkupLiteral>);

TEST(XAXMLStringTest, TextFromElsewhereNeverBecomesMarkup) {
    const std::string hostile = "<img src=x onerror=alert(1)>\"><script><p><codesymbol>&amp;";
    // text escapes every "<", ">", quote and "&", so the "&amp;" already in the input becomes
    // "&amp;amp;" in the markup. Joining it with literal markup keeps both parts as they are.
    const XAXMLString message = "Name <codesymbol>" + XAXMLString::text(hostile) + "</codesymbol> is used";
    EXPECT_EQ(message.xmlString(),
              "Name <codesymbol>&lt;img src=x onerror=alert(1)&gt;&quot;&gt;&lt;script&gt;&lt;p&gt;"
              "&lt;codesymbol&gt;&amp;amp;</codesymbol> is used");
    EXPECT_EQ(message.htmlString(),
              "Name <code class=\"tessary-codesymbol\">&lt;img src=x onerror=alert(1)&gt;&quot;&gt;"
              "&lt;script&gt;&lt;p&gt;&lt;codesymbol&gt;&amp;amp;</code> is used");
    // The plain text still holds entities; decoding them gives back the exact input inside the
    // message.
    EXPECT_EQ(xa_stringByDecodingXMLEntities(message.plainString()), "Name " + hostile + " is used");
}

TEST(XAXMLStringTest, JoiningKeepsEachPartsMarkup) {
    XAXMLString list("<ul>");
    // += accepts markup built from literals and escaped text, and joined puts the separator only
    // between parts. An empty join is empty, and numbers go through text as their decimal form.
    list += "<li>" + XAXMLString::text("a<b") + "</li>";
    list += XAXMLString("<li>c</li>") + "</ul>";
    EXPECT_EQ(list.xmlString(), "<ul><li>a&lt;b</li><li>c</li></ul>");
    EXPECT_EQ(XAXMLString::joined({XAXMLString::text("x&y"), XAXMLString("<em>z</em>")}, ", ").xmlString(),
              "x&amp;y, <em>z</em>");
    EXPECT_EQ(XAXMLString::joined({}, ", ").xmlString(), "");
    EXPECT_EQ(XAXMLString::text(42).xmlString(), "42");
    EXPECT_EQ(XAXMLString::text(std::size_t(7)).xmlString(), "7");
    EXPECT_EQ(XAXMLString::withStoredMarkup("<p>kept</p>").htmlString(), "<p>kept</p>");
}

} // namespace
