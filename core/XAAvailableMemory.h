#pragma once

// How much memory this process may use: what the machine has available (MemAvailable of /proc/meminfo), or less
// where a limit of the process says so: the memory limit of its control group (cgroup v2 memory.max, cgroup v1
// memory.limit_in_bytes of the memory controller), of its own group or of any group above it, and its address-space
// limit (RLIMIT_AS, as `prlimit --as` sets it). The files are read through a reader, so that tests hand in their own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What sets the memory a process may use: the address-space limit counts every mapping (reserved, mapped from files or
// resident), the others count resident memory.
enum class XAMemoryBoundKind { memAvailable, controlGroup, addressSpace };

struct XAAvailableMemory {
    std::uint64_t bytes = 0;
    std::string bound; // what sets it: "MemAvailable", "the cgroup's memory.max", ... ("the address-space limit")
    XAMemoryBoundKind kind = XAMemoryBoundKind::memAvailable;
};

// A file's text, no value when it cannot be read.
using XAFileTextReader = std::function<std::optional<std::string>(const std::string &path)>;

// The least of MemAvailable, the cgroup limits and `addressSpaceLimit` (no value: none) with what sets it; the group
// is the one /proc/self/cgroup names, under /sys/fs/cgroup (v2) or /sys/fs/cgroup/memory (v1). No value when none of
// them is known.
std::optional<XAAvailableMemory> XAMemoryAvailableToProcess(const XAFileTextReader &read,
                                                            std::optional<std::uint64_t> addressSpaceLimit);

// The same from this machine's files and this process's address-space limit.
std::optional<XAAvailableMemory> xa_memoryAvailableToProcess();
