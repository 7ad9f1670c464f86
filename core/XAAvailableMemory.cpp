/*
 * Estimates how many bytes the process may still use as the least of several bounds: MemAvailable
 * from /proc/meminfo, the cgroup v2 memory.max and v1 memory.limit_in_bytes of the process's group
 * and every group above it, and the address-space limit. Files are read through a passed-in
 * reader, so the logic can be fed any texts. The result names the winning bound and its kind, and
 * is empty when no bound is known.
 */
#include "core/XAAvailableMemory.h"

#include "core/XAPaths.h"
#include "core/XAString.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

#include <sys/resource.h>

namespace {

// v1 writes a page-rounded maximum of a signed 64-bit number for "no limit"; anything from 2^62 up is none.
constexpr std::uint64_t kNoLimit = std::uint64_t{1} << 62;

// The whole trimmed text must be an unsigned decimal: "536870912\n" gives 536870912, while "max"
// or values from 2^62 up give none.
std::optional<std::uint64_t> number(std::string_view untrimmed) {
    const std::string text = xa_trimmed(std::string(untrimmed));
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value >= kNoLimit) {
        return std::nullopt; // "max" of v2 too
    }
    return value;
}

// MemAvailable of a /proc/meminfo text, in bytes.
std::optional<std::uint64_t> memAvailable(const std::string &meminfo) {
    std::istringstream lines(meminfo);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("MemAvailable:")) {
            // 13 is the length of "MemAvailable:"; the figure is in kibibytes, so "MemAvailable:
            // 2048 kB" gives 2097152 bytes.
            std::istringstream fields(line.substr(13));
            std::uint64_t kibibytes = 0;
            return fields >> kibibytes ? std::optional(kibibytes * 1024) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The group of the controller in a /proc/self/cgroup text: "0::/a/b" for v2 (empty `controller`), "4:memory:/a/b"
// (or "4:cpu,memory:/a/b") for v1.
std::optional<std::string> cgroupPath(const std::string &selfCgroup, std::string_view controller) {
    std::istringstream lines(selfCgroup);
    for (std::string line; std::getline(lines, line);) {
        // Only the first two colons split the line, so the path may itself contain colons.
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        // Commas around the list make the search match whole names: ",cpu,memory," contains
        // ",memory,", while ",memory_x," does not.
        const std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
        const bool matches = controller.empty()
                                 ? line.starts_with("0::")
                                 : controllers.find("," + std::string(controller) + ",") != std::string::npos;
        if (matches) {
            return line.substr(second + 1);
        }
    }
    return std::nullopt;
}

// The least limit in `file` of the group and of every group above it, up to the mount's root (a container sees its
// own group as the root, whatever path /proc/self/cgroup names).
std::optional<std::uint64_t> leastGroupLimit(const XAFileTextReader &read, const std::string &mount, std::string group,
                                             const std::string &file) {
    // For "/a/b" it reads mount/a/b/file, mount/a/file, then mount/file; files that are missing or
    // not a number are skipped.
    std::optional<std::uint64_t> least;
    while (true) {
        const std::string folder = mount + (group == "/" ? "" : group);
        if (const std::optional<std::string> text = read(folder + "/" + file)) {
            if (const std::optional<std::uint64_t> limit = number(*text); limit && (!least || *limit < *least)) {
                least = limit;
            }
        }
        if (group.empty() || group == "/") {
            return least;
        }
        const std::size_t slash = group.rfind('/');
        // "/a" has its slash at 0 and steps to the root "/", which stands for the mount itself.
        group = slash == 0 || slash == std::string::npos ? "/" : group.substr(0, slash);
    }
}

void takeLower(std::optional<XAAvailableMemory> &least, std::optional<std::uint64_t> bytes, const char *bound,
               XAMemoryBoundKind kind) {
    // The strict comparison keeps the earlier bound on a tie, so the call order in
    // XAMemoryAvailableToProcess decides which bound is named.
    if (bytes && (!least || *bytes < least->bytes)) {
        least = XAAvailableMemory{*bytes, bound, kind};
    }
}

} // namespace

std::optional<XAAvailableMemory> XAMemoryAvailableToProcess(const XAFileTextReader &read,
                                                            std::optional<std::uint64_t> addressSpaceLimit) {
    std::optional<XAAvailableMemory> least;
    // A missing file reads as empty text and yields no bound.
    takeLower(least, memAvailable(read("/proc/meminfo").value_or("")), "MemAvailable", XAMemoryBoundKind::memAvailable);
    const std::string selfCgroup = read("/proc/self/cgroup").value_or("");
    // The v2 and v1 groups are both tried, so a host with both hierarchies counts both limits.
    if (const std::optional<std::string> group = cgroupPath(selfCgroup, "")) {
        takeLower(least, leastGroupLimit(read, "/sys/fs/cgroup", *group, "memory.max"), "the cgroup's memory.max",
                  XAMemoryBoundKind::controlGroup);
    }
    if (const std::optional<std::string> group = cgroupPath(selfCgroup, "memory")) {
        takeLower(least, leastGroupLimit(read, "/sys/fs/cgroup/memory", *group, "memory.limit_in_bytes"),
                  "the cgroup's memory.limit_in_bytes", XAMemoryBoundKind::controlGroup);
    }
    takeLower(least, addressSpaceLimit, "the address-space limit", XAMemoryBoundKind::addressSpace);
    return least;
}

std::optional<XAAvailableMemory> xa_memoryAvailableToProcess() {
    struct rlimit limit {};
    std::optional<std::uint64_t> addressSpace;
    // A failed call and an unlimited setting both leave the address space unbounded.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        addressSpace = static_cast<std::uint64_t>(limit.rlim_cur);
    }
    return XAMemoryAvailableToProcess([](const std::string &path) { return XAContentsOfFile(path, nullptr); },
                                      addressSpace);
}
