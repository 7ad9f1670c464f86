#include "engine/XAParseMemoryLimit.h"

#include <algorithm>

namespace {

// "12,345 MiB"
std::string mebibytes(std::uint64_t bytes) {
    std::string digits = std::to_string(bytes >> 20);
    for (int position = static_cast<int>(digits.size()) - 3; position > 0; position -= 3) {
        digits.insert(static_cast<std::size_t>(position), ",");
    }
    return digits + " MiB";
}

} // namespace

XAParseMemoryLimit XAParseMemoryLimitFor(const std::optional<XAAvailableMemory> &available) {
    const std::string prefix = "Parsing files while the check's resident memory leaves room for one more unit below ";
    if (!available) {
        return {kLeastParseMemoryLimitBytes,
                prefix + mebibytes(kLeastParseMemoryLimitBytes) + ", the least: the memory available is unknown"};
    }
    const std::uint64_t half = available->bytes / 2;
    const std::uint64_t bytes = std::max(half, kLeastParseMemoryLimitBytes);
    const std::string source = mebibytes(available->bytes) + " available (" + available->bound + ")";
    return {bytes, prefix + mebibytes(bytes) +
                       (bytes == half ? ": half of the " + source : ", the least: more than half of the " + source)};
}
