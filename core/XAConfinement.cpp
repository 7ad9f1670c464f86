#include "core/XAConfinement.h"

#include "core/XAPaths.h"
#include "core/XATask.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

namespace {

namespace fs = std::filesystem;

// Sets the limits of the confined command, from inside the confinement.
constexpr const char *kLimitingToolPath = "/usr/bin/prlimit";

// Folders a confined child must not see: where secrets, session sockets and other users' files live.
std::vector<std::string> hiddenFolders() {
    std::vector<std::string> folders = {"/home", "/root", "/tmp", "/var/tmp", "/run", "/mnt", "/media"};
    if (const char *home = std::getenv("HOME"); home && *home == '/' && std::string(home) != "/") {
        folders.emplace_back(xa_stringByStandardizingPath(home));
    }
    return folders;
}

// A real folder (not a link, which bubblewrap would follow) that exists.
bool isPlainFolder(const std::string &path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// Variables that make the dynamic loader, the C library or a shell load or run code of their own choosing.
const std::set<std::string> &unsafeVariableNames() {
    static const std::set<std::string> names = {
        // the C library's
        "GLIBC_TUNABLES", "GCONV_PATH", "GETCONF_DIR", "HOSTALIASES", "LOCALDOMAIN", "LOCPATH", "MALLOC_TRACE",
        "NIS_PATH", "NLSPATH", "RES_OPTIONS", "RESOLV_HOST_CONF", "TZDIR",
        // the shells'
        "BASH_ENV", "ENV", "SHELLOPTS", "BASHOPTS", "PS4", "IFS", "CDPATH", "PROMPT_COMMAND",
        // the interpreters' a script may start
        "PERL5OPT", "PERL5LIB", "PYTHONPATH", "PYTHONSTARTUP", "RUBYOPT", "NODE_OPTIONS"};
    return names;
}

// The variables of the confined command: bubblewrap starts from an empty environment and sets each one.
void appendEnvironmentArguments(const XAConfinement &confinement, std::vector<std::string> &arguments) {
    arguments.push_back("--clearenv");
    for (const auto &[name, value] : confinement.environment) {
        if (!name.empty() && name.find('=') == std::string::npos && name.find('\0') == std::string::npos &&
            value.find('\0') == std::string::npos && !XAConfinement::isUnsafeVariable(name)) {
            arguments.insert(arguments.end(), {"--setenv", name, value});
        }
    }
}

// The size of the empty memory file systems that hide folders: they are made read-only, nothing is written there.
constexpr const char *kHidingFolderSize = "65536";

// The arguments that set up the confinement, without the command.
std::vector<std::string> confinementArguments(const XAConfinement &confinement) {
    // The command keeps no capability, not even those a user namespace of its own gives root there, and can make no
    // namespace of its own: either would let it mount a memory file system of any size, or unmount the folders that
    // hide others.
    std::vector<std::string> arguments = {"--unshare-all", "--unshare-user", "--disable-userns", "--cap-drop", "ALL"};
    arguments.insert(arguments.end(),
                     {"--die-with-parent", "--new-session", "--ro-bind", "/", "/", "--dev", "/dev", "--proc", "/proc"});
    std::vector<std::string> hidden;
    for (const std::string &folder : hiddenFolders()) {
        if (isPlainFolder(folder)) {
            arguments.insert(arguments.end(), {"--size", kHidingFolderSize, "--tmpfs", folder});
            hidden.push_back(folder);
        }
    }
    for (const std::string &folder : confinement.readableFolders) {
        if (isPlainFolder(folder)) {
            arguments.insert(arguments.end(), {"--ro-bind", folder, folder});
        }
    }
    for (const std::string &folder : confinement.writableFolders) {
        if (confinement.writableAreaSize) {
            arguments.insert(arguments.end(),
                             {"--size", std::to_string(*confinement.writableAreaSize), "--tmpfs", folder});
        } else {
            arguments.insert(arguments.end(), {"--bind", folder, folder});
        }
    }
    for (const std::string &folder : confinement.foldersToMake) {
        arguments.insert(arguments.end(), {"--dir", folder});
    }
    // The empty folders that hide the others are made read-only last, once the folders shown inside them are mounted.
    for (const std::string &folder : hidden) {
        arguments.insert(arguments.end(), {"--remount-ro", folder});
    }
    // The device folder is a memory file system of no bounded size (its shm folder too): read-only, its devices still
    // work.
    arguments.insert(arguments.end(), {"--remount-ro", "/dev"});
    if (!confinement.writableFolders.empty()) {
        arguments.insert(arguments.end(), {"--chdir", confinement.writableFolders.front()});
    }
    appendEnvironmentArguments(confinement, arguments);
    return arguments;
}

std::mutex &defaultToolPathMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string &defaultToolPathStorage() {
    static std::string path = "/usr/bin/bwrap";
    return path;
}

} // namespace

std::string XAConfinement::defaultToolPath() {
    std::lock_guard lock(defaultToolPathMutex());
    return defaultToolPathStorage();
}

void XAConfinement::setDefaultToolPath(std::string path) {
    std::lock_guard lock(defaultToolPathMutex());
    defaultToolPathStorage() = std::move(path);
}

std::map<std::string, std::string> XAConfinement::launcherEnvironment() {
    return {{"PATH", "/usr/bin:/bin"}, {"LC_ALL", "C"}};
}

bool XAConfinement::isUnsafeVariable(const std::string &name) {
    return name.starts_with("LD_") || name.starts_with("BASH_FUNC_") || unsafeVariableNames().contains(name);
}

bool XAConfinement::isAvailable() const {
    static std::mutex mutex;
    static std::map<std::string, bool> answers;
    std::lock_guard lock(mutex);
    auto [answer, isNew] = answers.try_emplace(toolPath, false);
    if (isNew) {
        std::error_code error;
        XAConfinement probe;
        probe.toolPath = toolPath;
        probe.limits = Limits{std::uintmax_t(1) << 30, std::uintmax_t(1) << 20, 1024};
        const auto ownEnvironment = [](XATaskSetup &setup) { setup.environment = launcherEnvironment(); };
        answer->second =
            fs::is_regular_file(toolPath, error) &&
            XATask::xa_execute(toolPath, probe.commandLine({"/bin/true"}), std::nullopt, std::nullopt, ownEnvironment)
                    .exitStatus == 0;
    }
    return answer->second;
}

std::vector<std::string> XAConfinement::commandLine(const std::vector<std::string> &command) const {
    std::vector<std::string> arguments = confinementArguments(*this);
    arguments.push_back("--");
    if (limits) {
        arguments.insert(arguments.end(), {kLimitingToolPath, "--as=" + std::to_string(limits->addressSpace),
                                           "--fsize=" + std::to_string(limits->fileSize),
                                           "--nproc=" + std::to_string(limits->processes), "--"});
    }
    arguments.insert(arguments.end(), command.begin(), command.end());
    return arguments;
}
