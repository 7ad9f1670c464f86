/*
 * Reads process and machine facts from Linux's /proc and /etc files and from system calls, and
 * edits the process environment through environ, setenv and unsetenv. The usable processor count
 * and the host UUID are worked out once and kept in function-local statics; the other values are
 * read afresh on each call. Parsing of /proc/cpuinfo and machine-id text sits in functions that
 * take the text, apart from the reads.
 */
#include "core/XAProcessInfo.h"

#include "core/XAString.h"

#include <tbb/info.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <mutex>
#include <sched.h>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

namespace {

// The names setenv cannot take: empty ones and those holding "=".
bool canBeEnvironmentName(const std::string &name) { return !name.empty() && name.find('=') == std::string::npos; }

std::optional<std::string> readSmallFile(const char *path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string text;
    // /proc and /etc files may report no size, so a fixed 4096-byte buffer is read and cut back to
    // gcount, the bytes actually read.
    text.resize(4096);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

// The value after the colon of a "key<tab>: value" line of /proc/cpuinfo when the key matches.
std::optional<std::string> cpuinfoValue(const std::string &line, std::string_view key) {
    const size_t colon = line.find(':');
    // Only the text before the first colon is trimmed and compared, so "core id\t: 3" matches the
    // key "core id" with the value "3".
    if (colon == std::string::npos || xa_trimmed(std::string_view(line).substr(0, colon)) != key) {
        return std::nullopt;
    }
    return xa_trimmed(std::string_view(line).substr(colon + 1));
}

} // namespace

std::optional<std::string> xa_executablePath() {
    std::vector<char> buffer(1024);
    // readlink neither terminates nor reports truncation, so a result that fills the buffer may be
    // cut; the buffer doubles from 1024 bytes, and after a try at 65536 the path counts as
    // unreadable.
    while (buffer.size() <= 65536) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<size_t>(length));
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::nullopt;
}

std::map<std::string, std::string> XAProcessEnvironment() {
    std::map<std::string, std::string> environment;
    for (char **entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const size_t equals = text.find('=');
        // Entries without "=" or with an empty name are skipped; for a repeated name emplace keeps
        // the first value.
        if (equals != std::string_view::npos && equals > 0) {
            environment.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
        }
    }
    return environment;
}

void xa_assignEnvironment(const std::map<std::string, std::string> &environment) {
    // The names are copied first: unsetenv changes the array that environ points to.
    std::vector<std::string> currentNames;
    for (char **entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        currentNames.emplace_back(text.substr(0, text.find('=')));
    }
    // A name the new environment keeps is not removed first; xa_addEnvironmentVariables overwrites
    // it.
    for (const std::string &name : currentNames) {
        if (canBeEnvironmentName(name) && !environment.contains(name)) {
            ::unsetenv(name.c_str());
        }
    }
    xa_addEnvironmentVariables(environment);
}

void xa_addEnvironmentVariables(const std::map<std::string, std::string> &variables) {
    for (const auto &[name, value] : variables) {
        if (canBeEnvironmentName(name)) {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
}

uint32_t XAPhysicalCoreCountFromCPUInfo(std::string_view cpuinfo) {
    std::set<std::pair<std::string, std::string>> cores;
    std::optional<std::string> physicalID;
    std::optional<std::string> coreID;
    // A blank line ends each processor block. A block with a core id but no physical id counts
    // under the id "", and a block without a core id adds nothing.
    const auto finishProcessor = [&] {
        if (coreID) {
            cores.emplace(physicalID.value_or(""), *coreID);
        }
        physicalID.reset();
        coreID.reset();
    };
    std::istringstream lines{std::string(cpuinfo)};
    // For example, blocks (0, 0), (0, 0) from two hardware threads and (0, 1) give the pairs (0,
    // 0) and (0, 1), so 2 cores.
    for (std::string line; std::getline(lines, line);) {
        if (xa_trimmed(line).empty()) {
            finishProcessor();
        } else if (std::optional<std::string> value = cpuinfoValue(line, "physical id")) {
            physicalID = std::move(value);
        } else if (std::optional<std::string> value = cpuinfoValue(line, "core id")) {
            coreID = std::move(value);
        }
    }
    // The last block may end without a blank line.
    finishProcessor();
    return static_cast<uint32_t>(cores.size());
}

uint32_t xa_numberOfCPUCores() {
    std::ifstream file("/proc/cpuinfo");
    const std::string cpuinfo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const uint32_t physicalCores = XAPhysicalCoreCountFromCPUInfo(cpuinfo);
    // hardware_concurrency may itself be 0, which is then the answer.
    return physicalCores > 0 ? physicalCores : std::thread::hardware_concurrency();
}

namespace {

// The processors of the affinity mask; 0 when it cannot be read. The mask is sized for every processor the system
// may have, which can be more than the fixed cpu_set_t holds.
uint32_t processorsOfAffinityMask() {
    const long configured = sysconf(_SC_NPROCESSORS_CONF);
    // sysconf returns -1 on failure; taking the larger of the two keeps the count positive and
    // never below the fixed set's size.
    const int count = static_cast<int>(std::max(configured, static_cast<long>(CPU_SETSIZE)));
    cpu_set_t *mask = CPU_ALLOC(count);
    if (!mask) {
        return 0;
    }
    const std::size_t size = CPU_ALLOC_SIZE(count);
    CPU_ZERO_S(size, mask);
    // The byte size of the allocated mask, not the processor count, goes to every call, as the
    // dynamically sized mask requires.
    const uint32_t allowed = sched_getaffinity(0, size, mask) == 0 ? static_cast<uint32_t>(CPU_COUNT_S(size, mask)) : 0;
    CPU_FREE(mask);
    return allowed;
}

} // namespace

uint32_t xa_numberOfUsableProcessors() {
    // Worked out once on first use, with thread-safe static initialisation; later changes to the
    // affinity mask are not seen.
    static const uint32_t usable = [] {
        uint32_t processors = processorsOfAffinityMask();
        if (processors == 0) {
            processors = std::thread::hardware_concurrency();
        }
        const int libraryLimit = tbb::info::default_concurrency();
        if (libraryLimit > 0) {
            // For example, a mask of 16 and a library limit of 8 give 8; an unreadable mask with
            // hardware_concurrency 0 takes the library limit as it is.
            processors = processors == 0 ? static_cast<uint32_t>(libraryLimit)
                                         : std::min(processors, static_cast<uint32_t>(libraryLimit));
        }
        // At least 1, so callers can size pools and divide by it.
        return std::max<uint32_t>(processors, 1);
    }();
    return usable;
}

namespace {

// The first (`resident` false: the whole address space) or second (the resident set) field of /proc/self/statm.
std::optional<std::uint64_t> statmBytes(bool resident) {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t totalPages = 0;
    std::uint64_t residentPages = 0;
    // Both fields are read even when one is wanted, so a file with fewer than two numbers gives no
    // value. The fields count pages: 1000 resident pages of 4096 bytes give 4096000 bytes.
    if (!(statm >> totalPages >> residentPages)) {
        return std::nullopt;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? std::optional((resident ? residentPages : totalPages) * static_cast<std::uint64_t>(pageSize))
                        : std::nullopt;
}

} // namespace

std::optional<std::uint64_t> xa_residentMemoryBytes() { return statmBytes(true); }

std::optional<std::uint64_t> xa_addressSpaceBytes() { return statmBytes(false); }

void xa_releaseFreeMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

std::optional<std::string> XAHostUUIDFromMachineID(std::string_view machineID) {
    const std::string digits = xa_trimmed(machineID);
    if (digits.size() != 32) {
        return std::nullopt;
    }
    std::string uuid;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(digits[i]))) {
            return std::nullopt;
        }
        // Dashes before digits 8, 12, 16 and 20 give groups of 8-4-4-4-12:
        // "0123456789abcdef0123456789abcdef" becomes "01234567-89AB-CDEF-0123-456789ABCDEF".
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            uuid += '-';
        }
        uuid += static_cast<char>(std::toupper(static_cast<unsigned char>(digits[i])));
    }
    return uuid;
}

std::optional<std::string> xa_hostUUID() {
    // call_once runs the reads exactly once even when the first calls are concurrent; a failed
    // read stays no value for the life of the process.
    static std::once_flag once;
    static std::optional<std::string> uuid;
    std::call_once(once, [] {
        for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            if (std::optional<std::string> text = readSmallFile(path)) {
                // A file that exists but holds no valid identifier leaves uuid empty, and the next
                // file is tried.
                if ((uuid = XAHostUUIDFromMachineID(*text))) {
                    return;
                }
            }
        }
    });
    return uuid;
}
