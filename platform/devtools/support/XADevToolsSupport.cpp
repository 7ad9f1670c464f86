#include "platform/devtools/support/XADevToolsSupport.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProcessInfo.h"
#include "platform/devtools/support/XAStandInPlatforms.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

#include <sys/stat.h>

namespace {

// Empty text also passes, so a bare platform name such as "iphoneos" counts as having a version.
// "18.0" passes, while "18b" or "-sim" fail.
bool isVersionSuffix(std::string_view text) {
    for (char character : text) {
        if (!std::isdigit(static_cast<unsigned char>(character)) && character != '.') {
            return false;
        }
    }
    return true;
}

// Needs a regular file the current user may execute. A directory with its execute bit set fails
// the S_ISREG test.
bool isExecutableFile(const std::string &path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Gives no value for a null path or one realpath cannot resolve, for instance because it does not
// exist.
std::optional<std::string> resolvedPath(const char *path) {
    char resolved[PATH_MAX];
    if (!path || !::realpath(path, resolved)) {
        return std::nullopt;
    }
    return std::string(resolved);
}

} // namespace

std::optional<std::string> XAStandInDeveloperDirectory(const char *argv0) {
    const char *developerDir = std::getenv("DEVELOPER_DIR");
    if (developerDir && *developerDir) {
        return xa_absoluteCLIPath(developerDir);
    }
    std::optional<std::string> executable = xa_executablePath();
    // argv0 is used only when it holds a slash. A bare name was found through PATH, and resolving
    // it against the current folder would point elsewhere.
    if (!executable && argv0 && std::string_view(argv0).find('/') != std::string_view::npos) {
        executable = resolvedPath(argv0);
    }
    if (!executable) {
        return std::nullopt;
    }
    // /D/usr/bin/xcrun gives the bin folder /D/usr/bin, and two levels up from that is /D.
    std::string binFolder = xa_stringByDeletingLastPathComponent(*executable);
    return xa_stringByDeletingLastPathComponent(xa_stringByDeletingLastPathComponent(binFolder));
}

std::optional<std::string> XAStandInSDKPath(const std::string &developerDirectory, const std::string &sdkName) {
    // The first platform in the list's order whose name starts sdkName and leaves only a version
    // suffix wins. "iphoneos18.0" against "iphoneos" leaves "18.0" and gives
    // <dev>/Platforms/<folderName>.platform/Developer/SDKs/<folderName>.sdk.
    for (const XAStandInPlatform &platform : XAStandInPlatforms()) {
        if (sdkName.starts_with(platform.name) &&
            isVersionSuffix(std::string_view(sdkName).substr(platform.name.size()))) {
            return developerDirectory + "/Platforms/" + platform.folderName + ".platform/Developer/SDKs/" +
                   platform.folderName + ".sdk";
        }
    }
    return std::nullopt;
}

std::optional<std::string> XAStandInToolPath(const std::string &developerDirectory, const std::string &toolName) {
    // Names with a slash, "." or ".." are refused so the lookup cannot reach outside the two bin
    // folders.
    if (toolName.empty() || toolName == "." || toolName == ".." || toolName.find('/') != std::string::npos) {
        return std::nullopt;
    }
    for (const char *folder : {"usr/bin", "Toolchains/XcodeDefault.xctoolchain/usr/bin"}) {
        std::string candidate = developerDirectory + "/" + folder + "/" + toolName;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::vector<std::string> XAToolArguments(int argc, char **argv) {
    std::vector<std::string> arguments;
    // Index 0, the program path, is skipped. A null argv gives no arguments, and a null entry
    // becomes an empty string.
    for (int index = 1; argv && index < argc; ++index) {
        arguments.emplace_back(argv[index] ? argv[index] : "");
    }
    return arguments;
}

void XAPrintToolError(const std::string &toolName, const std::string &message) {
    XAWriteToStderr(toolName + ": error: " + message + "\n");
}
