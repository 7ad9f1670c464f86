/*
 * Converts text for URLs and bytes to Base64. Percent-encoding keeps only the bytes std::isalnum
 * accepts and -._~, and writes every other byte as %XX with upper-case hex digits. Decoding
 * reverses this and returns a result only when it is well-formed UTF-8. Base64 goes through
 * OpenSSL's EVP_EncodeBlock in bounded chunks.
 */
#include "core/XAURLEncoding.h"

#include "core/XATextOffsets.h"

#include <algorithm>
#include <cctype>

#include <openssl/evp.h>

namespace {

bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string xa_URLEncoded(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            result += c;
        } else {
            result += '%';
            // The high nibble comes first, then the low one: a space (0x20) becomes %20, and the
            // byte 0xE9 becomes %E9.
            result += kDigits[byte >> 4];
            result += kDigits[byte & 0xF];
        }
    }
    return result;
}

std::optional<std::string> xa_URLDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        // Each '%' needs two hex digits after it: "%41" gives 4*16+1 = 65, which is 'A'. A
        // trailing "%4" or a "%zz" makes the whole decoding fail.
        const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        result += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (!xa_isWellFormedUTF8(result)) {
        return std::nullopt;
    }
    return result;
}

std::string xa_base64String(std::span<const std::uint8_t> data) {
    std::string result;
    // EVP_EncodeBlock takes an int length, so long data goes in chunks of whole 3-byte groups.
    constexpr std::size_t kChunk = 3 * (1 << 20);
    // Four output characters for each started group of three bytes, so 4 bytes give (4+2)/3*4 = 8.
    result.reserve((data.size() + 2) / 3 * 4);
    // kChunk is 3 MiB, a whole number of 3-byte groups, so '=' padding can only come from the last
    // chunk, and the joined pieces equal one encoding of all the data.
    for (std::size_t offset = 0; offset < data.size(); offset += kChunk) {
        const std::size_t length = std::min(kChunk, data.size() - offset);
        // One byte more than the encoding, for the NUL that EVP_EncodeBlock writes; only the
        // returned count of characters is appended.
        std::string encoded((length + 2) / 3 * 4 + 1, '\0');
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(encoded.data()), data.data() + offset,
                                            static_cast<int>(length));
        result.append(encoded.data(), static_cast<std::size_t>(written));
    }
    return result;
}

std::string xa_base64String(std::string_view bytes) {
    return xa_base64String(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
}
