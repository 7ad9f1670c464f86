/*
 * Checks, before libclang parses, that each folder it will write into is writable and has room.
 * Every folder checked goes into one process-wide set guarded by a mutex, so that after a write
 * fails for want of room XAFullestParseOutputDisk can name the disk with the least free space
 * among them. XAModulesCacheFolders takes the cache folders out of compiler arguments, and the
 * precompiled-header code checks them with the header's own folder.
 */
#include "codemodel/XAParseOutputRoom.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// 64 MiB; a folder with less free space than this is reported as nearly full.
constexpr std::uint64_t kBytesNeededToWriteAParse = 64ull << 20;

// Every folder looked at, for naming the disk that filled when a later write fails.
struct FoldersWrittenByParses {
    std::mutex lock;
    std::set<std::string> folders;
};

// A function-local static, made on first use with thread-safe initialisation.
FoldersWrittenByParses &foldersWrittenByParses() {
    static FoldersWrittenByParses written;
    return written;
}

std::optional<std::uint64_t> availableBytes(const std::string &folder) {
    struct statvfs status {};
    if (::statvfs(folder.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // f_bavail counts the blocks free to unprivileged users in units of f_frsize, so the product
    // is in bytes.
    return static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
}

} // namespace

std::optional<std::string> XAFolderWriteProblem(const std::string &folder) {
    {
        // Recorded before the checks, so a folder that fails them is still among those
        // XAFullestParseOutputDisk compares.
        FoldersWrittenByParses &written = foldersWrittenByParses();
        std::lock_guard lock(written.lock);
        written.folders.insert(folder);
    }
    std::error_code error;
    // The error is ignored: a folder that could not be made fails the access check next, which
    // sets errno.
    std::filesystem::create_directories(folder, error);
    if (::access(folder.c_str(), W_OK) != 0) {
        return "the folder " + folder + " is not writable (" + std::strerror(errno) + ")";
    }
    const std::optional<std::uint64_t> available = availableBytes(folder);
    if (!available) {
        return "the free space in " + folder + " cannot be determined (" + std::strerror(errno) + ")";
    }
    if (*available < kBytesNeededToWriteAParse) {
        // Shifting by 20 rounds down to whole MiB, so 3.9 MiB free shows as 3.
        return "the disk holding " + folder + " is nearly full (" + std::to_string(*available >> 20) + " MiB free, " +
               std::to_string(kBytesNeededToWriteAParse >> 20) + " MiB needed)";
    }
    return std::nullopt;
}

std::string XAFullestParseOutputDisk() {
    FoldersWrittenByParses &written = foldersWrittenByParses();
    std::lock_guard lock(written.lock);
    std::optional<std::pair<std::uint64_t, std::string>> fullest;
    for (const std::string &folder : written.folders) {
        const std::optional<std::uint64_t> available = availableBytes(folder);
        // Of the folders on one disk, the shortest names it best.
        if (available &&
            (!fullest || std::pair(*available, folder.size()) < std::pair(fullest->first, fullest->second.size()))) {
            fullest.emplace(*available, folder);
        }
    }
    // Reached when no folder was recorded or none of their free spaces could be read.
    if (!fullest) {
        return "a disk that libclang writes to is full";
    }
    return "the disk holding " + fullest->second + " is full (" + std::to_string(fullest->first >> 20) + " MiB free)";
}

std::vector<std::string> XAModulesCacheFolders(const std::vector<std::string> &arguments) {
    constexpr std::string_view kModulesCacheOption = "-fmodules-cache-path=";
    std::vector<std::string> folders;
    for (const std::string &argument : arguments) {
        // Only the joined form is matched; the folder is everything after the '='.
        if (argument.starts_with(kModulesCacheOption)) {
            folders.push_back(argument.substr(kModulesCacheOption.size()));
        }
    }
    return folders;
}
