/*
 * Applies one build-setting operator to a value, chosen by comparing the operator text against the
 * names it knows. Helpers do the character-level work: mapCharacters walks the value by decoded
 * UTF-8 characters, and identifier, changedCase, folderPart and shellQuoted build the other
 * results. Path operators defer to the path helpers.
 */
#include "platform/devtools/buildsettings/XABuildSettingOperators.h"

#include "core/XAPathComponentNames.h"
#include "core/XAPaths.h"
#include "core/XAString.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <functional>

namespace {

// Deliberately ASCII-only, unlike u_isalnum, which also accepts letters and digits beyond ASCII.
bool isASCIIAlphanumeric(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The value with every character that `keep` refuses replaced by `replacement`.
std::string mapCharacters(std::string_view value, char replacement, const std::function<bool(char32_t)> &keep) {
    std::string result;
    result.reserve(value.size());
    for (std::size_t offset = 0; offset < value.size();) {
        XAUTF8Char character = XADecodeUTF8(value, offset);
        // A zero length from the decoder is treated as one byte so the loop always advances. A
        // refused or undecodable character becomes one replacement however many bytes it spans;
        // two-byte "é" under rfc1034identifier becomes a single "-".
        std::size_t length = character.length ? character.length : 1;
        if (character.valid && keep(character.codePoint)) {
            result.append(value.substr(offset, length));
        } else {
            result.push_back(replacement);
        }
        offset += length;
    }
    return result;
}

std::string identifier(std::string_view value, bool extended) {
    // Only the extended form keeps non-ASCII letters and digits: "Café" stays for c99extidentifier
    // but becomes "Caf_" for identifier.
    std::string result = mapCharacters(value, '_', [extended](char32_t c) {
        return isASCIIAlphanumeric(c) || c == '_' || (extended && c > 0x7F && u_isalnum(static_cast<UChar32>(c)));
    });
    // The test runs on the mapped result, so "3D Touch" becomes "3D_Touch" and then "_3D_Touch".
    // u_isdigit also catches a non-ASCII digit kept by the extended form.
    if (!result.empty() && u_isdigit(static_cast<UChar32>(XADecodeUTF8(result, 0).codePoint))) {
        result.insert(result.begin(), '_');
    }
    return result;
}

std::string changedCase(std::string_view value, bool upper) {
    icu::UnicodeString text = XAUnicodeStringFromUTF8(value);
    // The root locale makes case mapping independent of the user's locale, so for example "i"
    // upper-cases to "I" everywhere.
    return XAUTF8FromUnicodeString(upper ? text.toUpper(icu::Locale::getRoot()) : text.toLower(icu::Locale::getRoot()));
}

std::string folderPart(std::string_view value) {
    // A plain file name has no folder part, so it is given the current folder.
    if (value.find('/') == std::string_view::npos) {
        return "./";
    }
    std::string folder = xa_stringByDeletingLastPathComponent(value);
    // "/tmp/test.txt" gives "/tmp/", while "/test.txt" gives "/" rather than "//".
    return folder == "/" ? folder : folder + "/";
}

std::string shellQuoted(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (char character : value) {
        if (character == ' ' || character == '\t' || character == '"' || character == '\'' || character == '\\') {
            result.push_back('\\');
        }
        result.push_back(character);
    }
    return result;
}

} // namespace

std::string XAApplyBuildSettingOperator(std::string_view value, std::string_view operatorText) {
    if (operatorText.starts_with("default=")) {
        // Eight is the length of "default="; a non-empty value passes through unchanged.
        return value.empty() ? std::string(operatorText.substr(8)) : std::string(value);
    }
    if (operatorText == "lower" || operatorText == "upper") {
        return changedCase(value, operatorText == "upper");
    }
    if (operatorText == "rfc1034identifier") {
        return mapCharacters(value, '-', [](char32_t c) { return isASCIIAlphanumeric(c) || c == '-' || c == '.'; });
    }
    if (operatorText == "c99extidentifier" || operatorText == "identifier") {
        return identifier(value, operatorText == "c99extidentifier");
    }
    if (operatorText == "base") {
        return xa_stringByDeletingPathExtension(xa_lastPathComponent(value));
    }
    if (operatorText == "dir") {
        return folderPart(value);
    }
    if (operatorText == "file") {
        return xa_lastPathComponent(value);
    }
    if (operatorText == "suffix") {
        std::string extension = xa_pathExtension(value);
        // "a.tar.gz" gives whatever single extension xa_pathExtension returns, with a dot added.
        // No extension gives an empty result, not ".".
        return extension.empty() ? extension : "." + extension;
    }
    if (operatorText == "standardizepath") {
        return xa_stringByStandardizingPath(value);
    }
    if (operatorText == "quote") {
        return shellQuoted(value);
    }
    if (operatorText == "pathcomponent") {
        return xa_pathComponentForName(value);
    }
    // An unknown operator, including an empty one, returns the value unchanged.
    return std::string(value);
}
