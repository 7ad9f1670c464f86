#include "core/XAConfinement.h"

#include "core/XAPaths.h"
#include "core/XATask.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

namespace {

namespace fs = std::filesystem;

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

// The arguments that set up the confinement, without the command.
std::vector<std::string> confinementArguments(const XAConfinement &confinement) {
    std::vector<std::string> arguments = {
        "--unshare-all", "--die-with-parent", "--new-session", "--ro-bind", "/", "/", "--dev", "/dev", "--proc",
        "/proc"};
    std::vector<std::string> hidden;
    for (const std::string &folder : hiddenFolders()) {
        if (isPlainFolder(folder)) {
            arguments.insert(arguments.end(), {"--tmpfs", folder});
            hidden.push_back(folder);
        }
    }
    for (const std::string &folder : confinement.readableFolders) {
        if (isPlainFolder(folder)) {
            arguments.insert(arguments.end(), {"--ro-bind", folder, folder});
        }
    }
    for (const std::string &folder : confinement.writableFolders) {
        arguments.insert(arguments.end(), {"--bind", folder, folder});
    }
    // The empty folders that hide the others are made read-only last, once the folders shown inside them are mounted.
    for (const std::string &folder : hidden) {
        arguments.insert(arguments.end(), {"--remount-ro", folder});
    }
    if (!confinement.writableFolders.empty()) {
        arguments.insert(arguments.end(), {"--chdir", confinement.writableFolders.front()});
    }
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

bool XAConfinement::isAvailable() const {
    static std::mutex mutex;
    static std::map<std::string, bool> answers;
    std::lock_guard lock(mutex);
    auto [answer, isNew] = answers.try_emplace(toolPath, false);
    if (isNew) {
        std::error_code error;
        XAConfinement probe;
        probe.toolPath = toolPath;
        answer->second = fs::is_regular_file(toolPath, error) &&
                         XATask::xa_execute(toolPath, probe.commandLine({"/bin/true"})).exitStatus == 0;
    }
    return answer->second;
}

std::vector<std::string> XAConfinement::commandLine(const std::vector<std::string> &command) const {
    std::vector<std::string> arguments = confinementArguments(*this);
    arguments.push_back("--");
    arguments.insert(arguments.end(), command.begin(), command.end());
    return arguments;
}
