#include "core/XAPathComponentNames.h"

std::string xa_pathComponentForName(std::string_view name) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const bool onlyDots = name == "." || name == "..";
    std::string component;
    component.reserve(name.size());
    for (std::size_t index = 0; index < name.size(); ++index) {
        const unsigned char byte = static_cast<unsigned char>(name[index]);
        const bool escaped = byte == '%' || byte == '/' || byte == '\0' || (index == 0 && (byte == '-' || onlyDots));
        if (escaped) {
            component += '%';
            component += kDigits[byte >> 4];
            component += kDigits[byte & 0xF];
        } else {
            component += static_cast<char>(byte);
        }
    }
    return component;
}
