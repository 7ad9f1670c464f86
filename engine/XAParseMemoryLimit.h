#pragma once

// The limit of a check's parse memory gate (XAParseMemoryGate.h), chosen when the check starts: half of the memory the
// process may use then (XAAvailableMemory.h), so that a machine with room parses on every job at once while what
// else runs keeps its share, and never less than 1,750 MiB, the limit that keeps a check at 8 jobs of files importing
// the large framework modules under 2 GiB with room for a parse's passing needs (a small machine's check then parses
// fewer at a time, as it always did).

#include "core/XAAvailableMemory.h"

#include <cstdint>
#include <optional>
#include <string>

struct XAParseMemoryLimit {
    std::uint64_t bytes = 0;
    std::string description; // the limit and why, for the verbose output
};

constexpr std::uint64_t kLeastParseMemoryLimitBytes = std::uint64_t{1750} << 20;

XAParseMemoryLimit XAParseMemoryLimitFor(const std::optional<XAAvailableMemory> &available);
