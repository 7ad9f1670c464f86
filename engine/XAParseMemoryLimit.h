#pragma once

// The limit of a check's parse memory gate (XAParseMemoryGate.h), chosen when the check starts from the memory the
// process may use then (XAAvailableMemory.h).
//
// Where resident memory is what counts (MemAvailable, a cgroup's limit), the gate bounds the resident memory by half of
// it, so that a machine with room parses on every job at once while what else runs keeps its share, and never by less
// than 1,750 MiB, the limit that keeps a check at 8 jobs of files importing the large framework modules under 2 GiB
// with room for a parse's passing needs (a small machine's check then parses fewer at a time, as it always did); under
// a cgroup's limit that least is at most three quarters of it, since the cgroup ends the process at its limit.
//
// Where the address-space limit (RLIMIT_AS) is the least, every mapping counts, resident or not: the module files each
// unit maps (hundreds of megabytes a unit that imports the framework modules, most of it never read), the heaps the C
// library reserves, the threads' stacks. The gate then bounds the address space, and a unit's room includes the files
// it maps, below half of the limit (the other half, at least 512 MiB, is kept for what a parse needs while it runs,
// building modules above all); there is no least, since no parse may pass the process's own limit. A limit that leaves
// nothing (`bytes` 0) lets no file be parsed.

#include "core/XAAvailableMemory.h"

#include <cstdint>
#include <optional>
#include <string>

struct XAParseMemoryLimit {
    std::uint64_t bytes = 0;
    bool measuresAddressSpace = false; // the gate counts the address space and the units' mapped files
    std::string description;           // the limit and why, for the verbose output
};

constexpr std::uint64_t kLeastParseMemoryLimitBytes = std::uint64_t{1750} << 20;
constexpr std::uint64_t kLeastAddressSpaceReserveBytes = std::uint64_t{512} << 20;

XAParseMemoryLimit XAParseMemoryLimitFor(const std::optional<XAAvailableMemory> &available);

// The error to report instead of parsing when the limit bounds the address space and the process's address space
// (`addressSpaceBytes`, no value when unknown) already reaches it, so that no parse fits; no value otherwise.
std::optional<std::string> XANoRoomToParse(const XAParseMemoryLimit &limit,
                                           std::optional<std::uint64_t> addressSpaceBytes);

// "12,345 MiB"
std::string XAMebibytesText(std::uint64_t bytes);
