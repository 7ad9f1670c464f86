#include "codemodel/XAParseOutputRoom.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr std::uint64_t kBytesNeededToWriteAParse = 64ull << 20;

} // namespace

std::optional<std::string> XAFolderWriteProblem(const std::string &folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (::access(folder.c_str(), W_OK) != 0) {
        return "the folder " + folder + " is not writable (" + std::strerror(errno) + ")";
    }
    struct statvfs status {};
    if (::statvfs(folder.c_str(), &status) != 0) {
        return "the free space in " + folder + " cannot be determined (" + std::strerror(errno) + ")";
    }
    const std::uint64_t available = static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
    if (available < kBytesNeededToWriteAParse) {
        return "the disk holding " + folder + " is nearly full (" + std::to_string(available >> 20) + " MiB free, " +
               std::to_string(kBytesNeededToWriteAParse >> 20) + " MiB needed)";
    }
    return std::nullopt;
}

std::vector<std::string> XAModulesCacheFolders(const std::vector<std::string> &arguments) {
    constexpr std::string_view kModulesCacheOption = "-fmodules-cache-path=";
    std::vector<std::string> folders;
    for (const std::string &argument : arguments) {
        if (argument.starts_with(kModulesCacheOption)) {
            folders.push_back(argument.substr(kModulesCacheOption.size()));
        }
    }
    return folders;
}
