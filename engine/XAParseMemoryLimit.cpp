/*
 * Derives the parse memory limit from the memory available and words it for the log. An
 * address-space bound gives available memory less a reserve, measured against the address space.
 * Other bounds give half the available memory, with a floor, measured against resident memory.
 * XANoRoomToParse() reports when an address-space limit leaves no room at all.
 */
#include "engine/XAParseMemoryLimit.h"

#include <algorithm>

namespace {

XAParseMemoryLimit addressSpaceLimit(const XAAvailableMemory &available) {
    // 8,192 MiB available gives a reserve of 4,096 and a limit of 4,096; anything at or below the
    // reserve gives 0.
    const std::uint64_t reserve = std::max(available.bytes / 2, kLeastAddressSpaceReserveBytes);
    const std::uint64_t bytes = available.bytes > reserve ? available.bytes - reserve : 0;
    return {bytes, true,
            "Parsing files while the check's address space leaves room for one more unit and the files it maps below " +
                XAMebibytesText(bytes) + ": the " + XAMebibytesText(available.bytes) + " of " + available.bound +
                " less " + XAMebibytesText(reserve) + " for a parse's passing needs"};
}

} // namespace

std::string XAMebibytesText(std::uint64_t bytes) {
    // The shift floors to whole MiB: 3,221,225,472 bytes gives "3,072 MiB". Commas go every three
    // digits from the right.
    std::string digits = std::to_string(bytes >> 20);
    for (int position = static_cast<int>(digits.size()) - 3; position > 0; position -= 3) {
        digits.insert(static_cast<std::size_t>(position), ",");
    }
    return digits + " MiB";
}

std::optional<std::string> XANoRoomToParse(const XAParseMemoryLimit &limit,
                                           std::optional<std::uint64_t> addressSpaceBytes) {
    // With usage measured, there is room while usage is below the limit; with usage unknown, there
    // is room when the limit is not zero. Only address-space limits can report no room.
    const bool fits = addressSpaceBytes ? *addressSpaceBytes < limit.bytes : limit.bytes > 0;
    if (!limit.measuresAddressSpace || fits) {
        return std::nullopt;
    }
    const std::string taken =
        addressSpaceBytes ? "the checker takes " + XAMebibytesText(*addressSpaceBytes) + " already" : "";
    return "ERROR: No file can be parsed within the address-space limit: parses may take up to " +
           XAMebibytesText(limit.bytes) + (taken.empty() ? "" : " and " + taken) +
           ". The code is not checked; raise the limit (ulimit -v) to check it.";
}

XAParseMemoryLimit XAParseMemoryLimitFor(const std::optional<XAAvailableMemory> &available) {
    const std::string prefix = "Parsing files while the check's resident memory leaves room for one more unit below ";
    // With nothing known, the floor is used and measured against resident memory.
    if (!available) {
        return {kLeastParseMemoryLimitBytes, false,
                prefix + XAMebibytesText(kLeastParseMemoryLimitBytes) + ", the least: the memory available is unknown"};
    }
    if (available->kind == XAMemoryBoundKind::addressSpace) {
        return addressSpaceLimit(*available);
    }
    // Inside a control group, the floor drops to three quarters of the group when that is smaller,
    // so it never asks for more than the group: 1,024 MiB caps it at 768.
    const std::uint64_t least = available->kind == XAMemoryBoundKind::controlGroup
                                    ? std::min(kLeastParseMemoryLimitBytes, available->bytes / 4 * 3)
                                    : kLeastParseMemoryLimitBytes;
    const std::uint64_t half = available->bytes / 2;
    const std::uint64_t bytes = std::max(half, least);
    const std::string source = XAMebibytesText(available->bytes) + " available (" + available->bound + ")";
    return {bytes, false,
            prefix + XAMebibytesText(bytes) +
                (bytes == half ? ": half of the " + source : ", the least: more than half of the " + source)};
}
