#include "core/XAPathComponentNames.h"

#include "core/XAHashing.h"

namespace {

// A component this long is cut and ends in a digest of the whole, so that with the suffixes a build appends
// ("-iphonesimulator", ".framework", "_<configuration>") it stays within the file system's 255 bytes.
constexpr std::size_t kMaximumLength = 120;

std::string escaped(std::string_view name) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const bool onlyDots = name == "." || name == "..";
    std::string component;
    component.reserve(name.size());
    for (std::size_t index = 0; index < name.size(); ++index) {
        const unsigned char byte = static_cast<unsigned char>(name[index]);
        const bool escape = byte == '%' || byte == '/' || byte == '\0' || (index == 0 && (byte == '-' || onlyDots));
        if (escape) {
            component += '%';
            component += kDigits[byte >> 4];
            component += kDigits[byte & 0xF];
        } else {
            component += static_cast<char>(byte);
        }
    }
    return component;
}

} // namespace

std::string xa_pathComponentForName(std::string_view name) {
    std::string component = escaped(name);
    if (component.size() <= kMaximumLength) {
        return component;
    }
    const std::string digest = "~" + xa_SHA1Hash(component);
    std::size_t cut = kMaximumLength - digest.size();
    // Not inside an escape, nor inside a UTF-8 character.
    if (const std::size_t percent = component.rfind('%', cut); percent != std::string::npos && percent + 3 > cut) {
        cut = percent;
    }
    while (cut > 0 && (static_cast<unsigned char>(component[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return component.substr(0, cut) + digest;
}
