/*
 * Hex digests through OpenSSL's EVP interface: SHA-1, SHA-256 and MD5 of text held in memory, and
 * SHA-256 of a file's bytes. hexDigest runs a one-shot digest, while the file hash keeps a digest
 * context that each piece read updates before it is finished. Both turn the raw digest into
 * lowercase hex through hexOfBytes.
 */
#include "core/XAHashing.h"

#include "core/XAFileKind.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// Each byte becomes two digits, high nibble first: 0x3f gives "3f", so a 32-byte SHA-256 digest
// gives 64 characters.
std::string hexOfBytes(const unsigned char *bytes, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    return hex;
}

// Empty only if OpenSSL cannot run the digest at all, which a working installation never does.
std::string hexDigest(const EVP_MD *algorithm, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A null algorithm or a failed digest gives the empty string rather than a partial result.
    if (!algorithm || EVP_Digest(text.data(), text.size(), digest, &length, algorithm, nullptr) != 1) {
        return {};
    }
    return hexOfBytes(digest, length);
}

} // namespace

std::string xa_SHA1Hash(std::string_view text) { return hexDigest(EVP_sha1(), text); }

std::string xa_SHA256Hash(std::string_view text) { return hexDigest(EVP_sha256(), text); }

std::string xa_MD5Hash(std::string_view text) { return hexDigest(EVP_md5(), text); }

// Hashes the path's text, not the file's contents, so one path always gives the same 40-digit key.
std::string xa_hashForFilePath(std::string_view path) { return xa_SHA1Hash(path); }

std::optional<std::string> xa_SHA256HashOfFileAtPath(const std::string &path) {
    // The context is freed on every return path below.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digestContext(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!digestContext || EVP_DigestInit_ex(digestContext.get(), EVP_sha256(), nullptr) != 1) {
        return std::nullopt;
    }
    // Regular files only: a named pipe would block, a device might never end.
    const bool hashed = XAReadFileOfKind(path, XAFileKindAny, nullptr, [&digestContext](std::string_view piece) {
        return EVP_DigestUpdate(digestContext.get(), piece.data(), piece.size()) == 1;
    });
    if (!hashed) {
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(digestContext.get(), digest, &length) != 1) {
        return std::nullopt;
    }
    return hexOfBytes(digest, length);
}
