/*
 * Measures a file against the strings-table size limit and builds the error naming it when it is
 * larger. A file that cannot be measured passes.
 */
#include "project/XAStringsTableLimit.h"

#include <filesystem>

std::optional<XAError> XAStringsTableSizeError(const std::string &path) {
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    if (ignored || size <= XAMaximumStringsTableSize) {
        return std::nullopt;
    }
    // Sizes are whole megabytes rounded down: a 20,000,000-byte file reads as 19 MB.
    return XAError("The strings table " + path + " is not read: at " + std::to_string(size / (1024 * 1024)) +
                   " MB it is larger than the " + std::to_string(XAMaximumStringsTableSize / (1024 * 1024)) +
                   " MB a strings table may have");
}
