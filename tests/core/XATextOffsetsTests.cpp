/*
 * Tests the conversion of offsets between UTF-8 bytes, code points and UTF-16 units, and the
 * grapheme-aware substring, counting, transform, escape-translation and code-point encoding
 * helpers built on them. Each conversion takes a whole batch of offsets and returns one result per
 * input, in the same order. Any offset at or past the end of the text comes back as XANotFound.
 * Several tests feed one conversion's output into the next, so the two must agree on where each
 * character starts.
 */
#include "core/XATextOffsets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Offsets = std::vector<std::size_t>;

const std::string kEAcuteX = "\xC3\xA9x";               // é x
const std::string kGrinningFaceX = "\xF0\x9F\x98\x80x"; // U+1F600 x

TEST(XATextOffsetsTests, AsciiOffsetsMapToThemselvesUpToTheEnd) {
    const std::string text = "abc";
    const Offsets offsets = {0, 1, 2, 3};
    // The offset equal to the text's length is past the last character, so it maps to XANotFound
    // rather than to the length.
    const Offsets expected = {0, 1, 2, XANotFound};
    EXPECT_EQ(xa_utf8ByteOffsetsToCodePointOffsets(text, offsets), expected);
    EXPECT_EQ(xa_codePointOffsetsToNSStringOffsets(text, offsets), expected);
}

TEST(XATextOffsetsTests, ByteOffsetsInsideACharacterMapToThatCharacter) {
    // The two bytes of the first character both map to code point 0; byte 2 is the 'x' (code point
    // 1), and byte 3 is the end.
    EXPECT_EQ(xa_utf8ByteOffsetsToCodePointOffsets(kEAcuteX, {0, 1, 2, 3}), (Offsets{0, 0, 1, XANotFound}));
    // U+1F600 takes four bytes: every one of them is code point 0.
    EXPECT_EQ(xa_utf8ByteOffsetsToCodePointOffsets(kGrinningFaceX, {0, 1, 2, 3, 4, 5}),
              (Offsets{0, 0, 0, 0, 1, XANotFound}));
}

TEST(XATextOffsetsTests, SupplementaryCharactersTakeTwoUTF16Units) {
    // Code point 1 (the 'x') lies after the two UTF-16 units of U+1F600, so it maps to 2; code
    // point 2 is the end.
    EXPECT_EQ(xa_codePointOffsetsToNSStringOffsets(kGrinningFaceX, {0, 1, 2}), (Offsets{0, 2, XANotFound}));
    // Two-byte and three-byte characters are one UTF-16 unit each.
    EXPECT_EQ(xa_codePointOffsetsToNSStringOffsets("\xC3\xA9\xE2\x82\xAC"
                                                   "a",
                                                   {0, 1, 2}),
              (Offsets{0, 1, 2}));
    // a, the same four-byte character as kGrinningFaceX, b, that character again, c: five code
    // points and seven UTF-16 units.
    const std::string twoFaces = "a\xF0\x9F\x98\x80"
                                 "b\xF0\x9F\x98\x80"
                                 "c";
    // Each four-byte character adds two units: code points 0,1,2,3,4 give 0,1,3,4,6, and code
    // point 5 is the end.
    EXPECT_EQ(xa_codePointOffsetsToNSStringOffsets(twoFaces, {0, 1, 2, 3, 4, 5}), (Offsets{0, 1, 3, 4, 6, XANotFound}));
}

TEST(XATextOffsetsTests, BatchesKeepOrderAndConvertEveryElement) {
    const std::string text = "a\xC3\xA9"
                             "b\xC3\xA9"
                             "c"; // a é b é c: 7 bytes, 5 code points
    // Bytes: a=0, é=1-2, b=3, é=4-5, c=6, so byte 6 gives code point 4, byte 3 gives 2 and byte 4
    // gives 3; 100 and XANotFound itself both stay XANotFound.
    EXPECT_EQ(xa_utf8ByteOffsetsToCodePointOffsets(text, {6, 100, 0, 3, XANotFound, 4}),
              (Offsets{4, XANotFound, 0, 2, XANotFound, 3}));
    EXPECT_EQ(xa_codePointOffsetsToNSStringOffsets(kGrinningFaceX, {1, 99, 0}), (Offsets{2, XANotFound, 0}));
    EXPECT_TRUE(xa_utf8ByteOffsetsToCodePointOffsets(text, {}).empty());
    EXPECT_TRUE(xa_codePointOffsetsToNSStringOffsets(text, {}).empty());
    // In an empty text even offset 0 is past the end.
    EXPECT_EQ(xa_utf8ByteOffsetsToCodePointOffsets("", {0}), (Offsets{XANotFound}));
}

TEST(XATextOffsetsTests, EmbeddedZeroBytesAreOrdinaryCharacters) {
    // The explicit length keeps the NUL byte, which would otherwise end the literal; bytes are
    // a=0, NUL=1, é=2-3, z=4.
    const std::string text("a\0\xC3\xA9z", 5);
    EXPECT_EQ(xa_utf8ByteOffsetsToCodePointOffsets(text, {1, 4}), (Offsets{1, 3}));
    EXPECT_EQ(xa_codePointLength(text), 4u);
}

TEST(XATextOffsetsTests, ChainedConversionsAgreeWithTheDecodedText) {
    // Byte offsets of each character start of a mixed text, and their UTF-16 offsets.
    const std::string text = "x\xC3\xA9\xF0\x9F\x98\x80\xE2\x82\xAC\xF0\x9F\x98\x80y";
    // Byte starts of x (1 byte), é (2), U+1F600 (4), a three-byte character, U+1F600 again and y.
    const Offsets bytes = {0, 1, 3, 7, 10, 14};
    // The same starts in UTF-16: each four-byte character takes two units, and all the others take
    // one.
    const Offsets utf16 = {0, 1, 2, 4, 5, 7};
    EXPECT_EQ(xa_codePointOffsetsToNSStringOffsets(text, xa_utf8ByteOffsetsToCodePointOffsets(text, bytes)), utf16);
}

TEST(XATextOffsetsTests, InvalidBytesAreSafeAndCountAsCodePoints) {
    // A truncated four-byte sequence and a lone continuation byte.
    const std::string text = "\xF0\x9F"
                             "a\x80"
                             "b";
    // The expected counts show that only bytes that are not continuation bytes start a code point:
    // the 0xF0 lead, 'a' and 'b' make 3, and the lone 0x80 belongs to 'a'.
    EXPECT_EQ(xa_codePointLength(text), 3u);
    // Byte 3 (the 0x80) maps to the same code point as the 'a' before it.
    EXPECT_EQ(xa_utf8ByteOffsetsToCodePointOffsets(text, {0, 2, 3, 4}), (Offsets{0, 1, 1, 2}));
    // The truncated sequence is not a surrogate pair.
    EXPECT_EQ(xa_codePointOffsetsToNSStringOffsets(text, {1, 2}), (Offsets{1, 2}));
}

TEST(XATextOffsetsTests, CodePointLength) {
    EXPECT_EQ(xa_codePointLength(""), 0u);
    EXPECT_EQ(xa_codePointLength(kEAcuteX), 2u);
    EXPECT_EQ(xa_codePointLength(kGrinningFaceX), 2u);
}

TEST(XATextOffsetsTests, SafeSubstringClipsAndRejectsLocationsPastTheEnd) {
    // Location and length are byte offsets; a length running past the end is clipped, and
    // XANotFound as a length means "to the end".
    EXPECT_EQ(xa_safeSubstringWithRange("hello", 1, 3), "ell");
    EXPECT_EQ(xa_safeSubstringWithRange("hello", 3, 100), "lo");
    EXPECT_EQ(xa_safeSubstringWithRange("hello", 3, XANotFound), "lo");
    // A location equal to the length is rejected even with a nonzero length, and so is location 0
    // in an empty string; a zero length inside the text gives an empty result.
    EXPECT_EQ(xa_safeSubstringWithRange("hello", 5, 1), std::nullopt);
    EXPECT_EQ(xa_safeSubstringWithRange("", 0, 0), std::nullopt);
    EXPECT_EQ(xa_safeSubstringWithRange("hello", 2, 0), "");
}

TEST(XATextOffsetsTests, SafeSubstringWidensToWholeCharacters) {
    const std::string eCombiningAcute = "e\xCC\x81";             // e + U+0301
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"; // regional indicators F R
    // Byte layout: a=0, e=1, combining mark=2-3, flag=4-11, b=12.
    const std::string text = "a" + eCombiningAcute + flag + "b";
    EXPECT_EQ(xa_safeSubstringWithRange(text, 1, 1), eCombiningAcute);
    // A range that starts on the combining mark is widened back to the 'e' it belongs to.
    EXPECT_EQ(xa_safeSubstringWithRange(text, 2, 1), eCombiningAcute); // starts on the combining mark
    // Byte 6 lies inside the first regional indicator, so the result grows to cover both
    // indicators.
    EXPECT_EQ(xa_safeSubstringWithRange(text, 6, 2), flag);            // starts inside a UTF-8 sequence
    EXPECT_EQ(xa_safeSubstringWithRange(text, 0, 2), "a" + eCombiningAcute);
    EXPECT_EQ(xa_graphemeClusterAtIndex(text, 0), "a");
    EXPECT_EQ(xa_graphemeClusterAtIndex(text, 9), flag);
    EXPECT_EQ(xa_graphemeClusterAtIndex(text, text.size()), std::nullopt);
    // The result is a byte range: location 1, length 3, the 'e' plus its two-byte mark.
    EXPECT_EQ(xa_rangeOfComposedCharacterSequences(text, 2, 1), (XAStringRange{1, 3}));
    EXPECT_EQ(xa_rangeOfComposedCharacterSequences(text, text.size(), 1), std::nullopt);
}

TEST(XATextOffsetsTests, GraphemeClusterLength) {
    EXPECT_EQ(xa_graphemeClusterLength(""), 0u);
    EXPECT_EQ(xa_graphemeClusterLength("abc"), 3u);
    // Three clusters: e with its combining mark, the two-indicator flag, and CR LF.
    EXPECT_EQ(xa_graphemeClusterLength("e\xCC\x81\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
                                       "\r\n"),
              3u);
    // Each of the two invalid bytes counts as a cluster of its own, and 'a' makes three.
    EXPECT_EQ(xa_graphemeClusterLength("\xFF\xFE"
                                       "a"),
              3u); // invalid bytes still count
}

TEST(XATextOffsetsTests, ContainsNonASCIICodePoints) {
    EXPECT_FALSE(xa_containsNonASCIICodePoints(""));
    // 0x7F is still ASCII; only values above it count.
    EXPECT_FALSE(xa_containsNonASCIICodePoints("plain ASCII\x7F"));
    EXPECT_TRUE(xa_containsNonASCIICodePoints("caf\xC3\xA9"));
}

TEST(XATextOffsetsTests, Transforms) {
    EXPECT_EQ(xa_stringByApplyingTransform("\xEF\xBC\xA1\xEF\xBC\x81", "Fullwidth-Halfwidth", false), "A!");
    EXPECT_EQ(xa_stringByApplyingTransform("A!", "Fullwidth-Halfwidth", true), "\xEF\xBC\xA1\xEF\xBC\x81");
    // An unknown transform name gives no result rather than the unchanged text.
    EXPECT_EQ(xa_stringByApplyingTransform("abc", "No-Such-Transform", false), std::nullopt);
}

TEST(XATextOffsetsTests, TranslatesUnicodeEscapes) {
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences("caf\\u00e9 \\u0041"), "caf\xC3\xA9 A");
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences("\\uD83D\\uDE00"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences("no escapes \\n \\u12"), "no escapes \\n \\u12");
}

// Text without escapes comes back as it is, and ill-formed UTF-8 has its ill-formed bytes replaced whether or not it
// holds escapes.
TEST(XATextOffsetsTests, TextWithoutUnicodeEscapesIsKeptAndIllFormedTextIsRepaired) {
    const std::string nul("a\0b", 3);
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences(""), "");
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences(nul), nul);
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences("\"k\" = \"caf\xC3\xA9 \xF0\x9F\x98\x80 \\U\";"),
              "\"k\" = \"caf\xC3\xA9 \xF0\x9F\x98\x80 \\U\";");
    // A lone lead byte becomes one three-byte replacement sequence.
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences("bad \xC3 end"), "bad \xEF\xBF\xBD end");
    // The encoded surrogate is not merged into one replacement: each of its three bytes is
    // replaced on its own.
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences("surrogate \xED\xA0\x80"),
              "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // Repair and escape translation both happen in one call.
    EXPECT_EQ(xa_stringByTranslatingUnicodeEscapeSequences("bad \xC3 \\u0041"), "bad \xEF\xBF\xBD A");
}

TEST(XATextOffsetsTests, StringFromUTF32Char) {
    EXPECT_EQ(xa_stringFromUTF32Char(0x41), "A");
    EXPECT_EQ(xa_stringFromUTF32Char(0xE9), "\xC3\xA9");
    EXPECT_EQ(xa_stringFromUTF32Char(0x1F600), "\xF0\x9F\x98\x80"); // UTF-16 D83D DE00
    EXPECT_EQ(xa_stringFromUTF32Char(0x10FFFF), "\xF4\x8F\xBF\xBF");
    // Zero is a real character and gives one NUL byte, not an empty string.
    EXPECT_EQ(xa_stringFromUTF32Char(0), std::string(1, '\0'));
    // Not characters: a lone surrogate, and values past U+10FFFF (whose low bits would name "A").
    EXPECT_EQ(xa_stringFromUTF32Char(0xD800), "\xEF\xBF\xBD");
    // The value is rejected as a whole, not masked down to its low bits.
    EXPECT_EQ(xa_stringFromUTF32Char(0x110041), "\xEF\xBF\xBD");
    EXPECT_EQ(xa_stringFromUTF32Char(0xFFFFFFFF), "\xEF\xBF\xBD");
}

} // namespace
