// xcrun of the developer-directory stand-in: finds developer tools and SDKs in the developer directory and runs
// tools from it.

#include "platform/devtools/support/XADevToolsSupport.h"

#include "core/XALog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char *kToolName = "xcrun";
// Returned by main whenever parseArguments yields no request, with the usage on standard error.
constexpr int kUsageStatus = 64;

const char *const kUsage =
    "Usage: xcrun [-sdk <sdk name>] -find <tool name>\n"
    "       xcrun [-sdk <sdk name>] -show-sdk-path\n"
    "       xcrun [-sdk <sdk name>] <tool name> [<tool arguments>...]\n"
    "\n"
    "Options (also with two leading dashes):\n"
    "  -find <tool name>      print the full path of the tool in the developer directory\n"
    "  -sdk <sdk name>        the SDK: macosx, iphoneos, iphonesimulator, watchos, watchsimulator,\n"
    "                         appletvos, appletvsimulator, xros or xrsimulator, with an\n"
    "                         optional version (default: $SDKROOT, else macosx)\n"
    "  -show-sdk-path         print the path of the SDK\n"
    "  -help                  print this text\n";

// Filled by parseArguments; main acts on only one field, checked in the order help, toolToFind,
// showSDKPath, then toolCommand, so "-find cc -show-sdk-path" only finds.
struct XAXcrunRequest {
    std::optional<std::string> toolToFind;
    std::optional<std::string> sdkName;
    bool showSDKPath = false;
    bool help = false;
    // The tool to run and its arguments, from the first argument that is no option.
    std::vector<std::string> toolCommand;
};

// "-name" and "--name" are the same option.
bool isOption(const std::string &argument, const char *name) {
    // Both forms match: isOption("-sdk", "sdk") and isOption("--sdk", "sdk") are true, while a
    // bare "sdk" is not, so it falls to the tool-name branch.
    return argument == std::string("-") + name || argument == std::string("--") + name;
}

// Reads the arguments; no value (after a message on standard error) when they do not make a request.
std::optional<XAXcrunRequest> parseArguments(const std::vector<std::string> &arguments) {
    XAXcrunRequest request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string &argument = arguments[index];
        bool takesValue = isOption(argument, "find") || isOption(argument, "sdk");
        // Checked before the value is read, so a trailing "-sdk" reports an error instead of
        // reading past the end of the list.
        if (takesValue && index + 1 >= arguments.size()) {
            XAPrintToolError(kToolName, "option " + argument + " needs a value");
            return std::nullopt;
        }
        if (isOption(argument, "find")) {
            // A repeated -find or -sdk keeps the last value given.
            request.toolToFind = arguments[++index];
        } else if (isOption(argument, "sdk")) {
            request.sdkName = arguments[++index];
        } else if (isOption(argument, "show-sdk-path")) {
            request.showSDKPath = true;
        } else if (isOption(argument, "help") || argument == "-h") {
            request.help = true;
        } else if (argument.starts_with("-")) {
            XAPrintToolError(kToolName, "unknown option " + argument);
            return std::nullopt;
        } else {
            // The first non-option ends parsing: for "-sdk iphoneos clang -v" the command is
            // {"clang", "-v"}, and "-v" is passed on untouched.
            request.toolCommand.assign(arguments.begin() + static_cast<std::ptrdiff_t>(index), arguments.end());
            break;
        }
    }
    // An -sdk alone, such as "-sdk macosx", sets no action and yields no value without printing a
    // message, so main prints only the usage.
    bool hasAction = request.toolToFind || request.showSDKPath || request.help || !request.toolCommand.empty();
    return hasAction ? std::optional<XAXcrunRequest>(request) : std::nullopt;
}

int unableToFind(const std::string &toolName) {
    XAPrintToolError(kToolName, "unable to find utility \"" + toolName + "\", not a developer tool or in PATH");
    return 1;
}

std::string defaultSDKName() {
    const char *sdkRoot = std::getenv("SDKROOT");
    // An empty SDKROOT counts as unset and falls back to "macosx".
    return sdkRoot && *sdkRoot ? sdkRoot : "macosx";
}

// The SDK folder for the name (or for an absolute path to an SDK folder, as SDKROOT may hold), or no value after an
// error message.
std::optional<std::string> sdkPath(const std::string &developerDirectory, const std::string &sdkName) {
    // An absolute name is used as the path itself; any other name is resolved by XAStandInSDKPath;
    // either way it must then be an existing directory.
    std::optional<std::string> path =
        sdkName.starts_with("/") ? std::optional<std::string>(sdkName) : XAStandInSDKPath(developerDirectory, sdkName);
    struct stat status;
    if (!path || ::stat(path->c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        XAPrintToolError(kToolName, "SDK \"" + sdkName + "\" cannot be located");
        return std::nullopt;
    }
    return path;
}

// Replaces the process by the tool; returns only on failure.
int runTool(const std::string &developerDirectory, const XAXcrunRequest &request) {
    const std::string &toolName = request.toolCommand.front();
    std::optional<std::string> toolPath = XAStandInToolPath(developerDirectory, toolName);
    if (!toolPath) {
        return unableToFind(toolName);
    }
    // Only an explicit -sdk overwrites SDKROOT for the tool; without it the tool inherits whatever
    // SDKROOT the environment already has.
    if (request.sdkName) {
        std::optional<std::string> path = sdkPath(developerDirectory, *request.sdkName);
        if (!path) {
            return 1;
        }
        ::setenv("SDKROOT", path->c_str(), 1);
    }
    // The pointers point into request.toolCommand, which stays alive until execv replaces the
    // process; argv[0] is the tool name as typed, not its resolved path, and the list ends with
    // the null that execv needs.
    std::vector<char *> argv;
    for (const std::string &argument : request.toolCommand) {
        argv.push_back(const_cast<char *>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(toolPath->c_str(), argv.data());
    // Reached only when execv failed, with errno telling why.
    XAPrintToolError(kToolName, "cannot run " + *toolPath + ": " + std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    std::optional<XAXcrunRequest> request = parseArguments(XAToolArguments(argc, argv));
    if (!request) {
        XAWriteToStderr(kUsage);
        return kUsageStatus;
    }
    // Help is answered before the developer directory is looked up, so it works even when that
    // directory is missing.
    if (request->help) {
        XAWriteToStdout(kUsage);
        return 0;
    }
    std::optional<std::string> developerDirectory = XAStandInDeveloperDirectory(argc > 0 ? argv[0] : nullptr);
    struct stat status;
    // The directory must exist, checked with stat, but need not be a folder here; a lookup with no
    // value is reported as "(unknown)".
    if (!developerDirectory || ::stat(developerDirectory->c_str(), &status) != 0) {
        XAPrintToolError(kToolName, "missing developer directory: " + developerDirectory.value_or("(unknown)"));
        return 1;
    }
    // A -sdk given with -find is ignored: tools are looked up in the developer directory alone.
    if (request->toolToFind) {
        std::optional<std::string> toolPath = XAStandInToolPath(*developerDirectory, *request->toolToFind);
        if (!toolPath) {
            return unableToFind(*request->toolToFind);
        }
        XAWriteToStdout(*toolPath + "\n");
        return 0;
    }
    if (request->showSDKPath) {
        // The SDK is the -sdk value, else a non-empty SDKROOT, else "macosx".
        std::optional<std::string> path = sdkPath(*developerDirectory, request->sdkName.value_or(defaultSDKName()));
        if (!path) {
            return 1;
        }
        XAWriteToStdout(*path + "\n");
        return 0;
    }
    return runTool(*developerDirectory, *request);
}
