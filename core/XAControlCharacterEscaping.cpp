#include "core/XAControlCharacterEscaping.h"

#include "core/XAString.h"

#include <cstdio>
#include <optional>

namespace {

bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Characters that escape as "\u": C1 controls, bidi controls and the Unicode line and paragraph separators.
bool escapesAsCodePoint(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || isBidiControl(c) || c == 0x2028 || c == 0x2029;
}

std::string hexEscape(const char *format, unsigned value) {
    char escape[16]; // room for any unsigned value, so no escape is ever cut
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

// The escape of a valid character; nothing for one that is shown as it is.
std::optional<std::string> escapeOf(char32_t c, XALineFeeds lineFeeds) {
    switch (c) {
    case '\n':
        return lineFeeds == XALineFeeds::Kept ? std::nullopt : std::optional<std::string>("\\n");
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F) {
        return hexEscape("\\x%02x", static_cast<unsigned>(c));
    }
    if (escapesAsCodePoint(c)) {
        return hexEscape("\\u%04x", static_cast<unsigned>(c));
    }
    return std::nullopt;
}

} // namespace

std::string xa_stringByEscapingControlCharacters(std::string_view text, XALineFeeds lineFeeds) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const XAUTF8Char character = XADecodeUTF8(text, offset);
        if (!character.valid) {
            // Each byte of an invalid sequence on its own, so that none is lost.
            result += hexEscape("\\x%02x", static_cast<unsigned char>(text[offset]));
            offset += 1;
            continue;
        }
        if (const std::optional<std::string> escape = escapeOf(character.codePoint, lineFeeds)) {
            result += *escape;
        } else {
            result.append(text.substr(offset, character.length));
        }
        offset += character.length;
    }
    return result;
}

std::string xa_lineByEscapingControlCharacters(std::string_view text, XALineFeeds lineFeeds) {
    const std::size_t end = text.find_last_not_of('\n') + 1;
    return xa_stringByEscapingControlCharacters(text.substr(0, end), lineFeeds) + std::string(text.substr(end));
}

XAAttributedString xa_attributedStringByEscapingControlCharacters(const XAAttributedString &text,
                                                                  XALineFeeds lineFeeds) {
    XAAttributedString escaped;
    for (const XAAttributeRun &run : text.runs()) {
        const std::string_view part = std::string_view(text.string()).substr(run.range.location, run.range.length);
        escaped.append(xa_stringByEscapingControlCharacters(part, lineFeeds), run.attributes);
    }
    return escaped;
}
