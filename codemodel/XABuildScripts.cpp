// Build scripts of the checked target: the environment they see, and the CocoaPods resource script, which a dry run
// never runs, so that the resources it copies are known.

#include "codemodel/XABuild.h"

#include "core/XAConfinement.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "core/XATask.h"
#include "core/XATaskLimits.h"
#include "core/XATemporaryFiles.h"
#include "project/XAProjectBuildConfiguration.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <set>

namespace {

namespace fs = std::filesystem;

// The settings naming the bundle folders that the CocoaPods resource script copies into.
constexpr std::array<const char *, 11> kBundleFolderSettings = {"UNLOCALIZED_RESOURCES_FOLDER_PATH",
                                                                "LOCALIZED_RESOURCES_FOLDER_PATH",
                                                                "DOCUMENTATION_FOLDER_PATH",
                                                                "FRAMEWORKS_FOLDER_PATH",
                                                                "PLUGINS_FOLDER_PATH",
                                                                "PRIVATE_HEADERS_FOLDER_PATH",
                                                                "PUBLIC_HEADERS_FOLDER_PATH",
                                                                "SCRIPTS_FOLDER_PATH",
                                                                "SHARED_FRAMEWORKS_FOLDER_PATH",
                                                                "SHARED_SUPPORT_FOLDER_PATH",
                                                                "XPCSERVICES_FOLDER_PATH"};

// What a resource script may use: its build root holds at most this much (it lives in memory), each of its processes
// this much address space, and it may run this many processes.
constexpr std::uintmax_t kBuildScriptWritableBytes = std::uintmax_t(256) << 20;
constexpr std::uintmax_t kBuildScriptAddressSpace = std::uintmax_t(2) << 30;
constexpr std::uintmax_t kBuildScriptProcesses = 256;
// The most the listing of the bundle may take.
constexpr std::size_t kBuildScriptListingBytes = std::size_t(64) << 20;

// Runs the script ($1) with its output on standard error, then, when it succeeded, writes "listing" and every path
// below the folder $2 (folders included, links not followed) relative to it, each ended by NUL, on standard output.
// Nothing is listed when the folder does not exist.
constexpr const char *kScriptThenListing =
    "/bin/sh \"$1\" >&2 || exit; [ -n \"$2\" ] && [ -d \"$2\" ] || exit 0; cd \"$2\" || exit 0; "
    "printf 'listing\\0'; exec /usr/bin/find . -mindepth 1 -print0";

// The paths of the listing that kScriptThenListing writes, without their "./", at most as many as a walk of a
// project's folder takes; no value when nothing was listed. A name that climbs out of the bundle (which the script
// may have written into the listing itself) is left out.
std::optional<std::vector<std::string>> listedResourcePaths(const std::string &output) {
    static constexpr std::string_view kHeader("listing\0", 8);
    if (!output.starts_with(kHeader)) {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    for (std::size_t start = kHeader.size(); start < output.size() && paths.size() < XAMaximumEntriesOfProjectFolder;) {
        std::size_t end = output.find('\0', start);
        end = end == std::string::npos ? output.size() : end;
        std::string path = output.substr(start, end - start);
        start = end + 1;
        if (path.starts_with("./")) {
            path.erase(0, 2);
        }
        const std::vector<std::string> components = xa_pathComponents(path);
        if (!path.empty() && !xa_isAbsolutePath(path) &&
            std::find(components.begin(), components.end(), "..") == components.end()) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

// Exit statuses of timeout(1) for a command it stopped.
constexpr int kTimedOutStatus = 124;
constexpr int kKilledStatus = 128 + 9;

// Every occurrence of the value of `name` in every value replaced by `replacement`; nothing when it has no value.
void replaceSettingValue(XABuildSettings &settings, const std::string &name, const std::string &replacement) {
    auto found = settings.find(name);
    if (found == settings.end() || found->second.empty()) {
        return;
    }
    const std::string old = found->second;
    for (auto &[key, value] : settings) {
        for (std::size_t at = value.find(old); at != std::string::npos; at = value.find(old, at + replacement.size())) {
            value.replace(at, old.size(), replacement);
        }
    }
}

std::string settingValue(const XABuildSettings &settings, const std::string &name) {
    auto found = settings.find(name);
    return found == settings.end() ? std::string() : found->second;
}

void warn(const XAProgressHandler &progress, const std::string &message) {
    if (progress) {
        progress(XAProgressMessage(XAProgressMessageKindWarning, message));
    }
}

// Removes a folder and everything in it when it goes out of scope; a failure is ignored.
class XAFolderRemoval {
public:
    explicit XAFolderRemoval(std::string path) : path_(std::move(path)) {}
    ~XAFolderRemoval() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    XAFolderRemoval(const XAFolderRemoval &) = delete;
    XAFolderRemoval &operator=(const XAFolderRemoval &) = delete;

private:
    std::string path_;
};

// Without confinement the script is not run; that is said once per confinement tool, not once per target.
void warnOnceThatConfinementIsMissing(const XAProgressHandler &progress, const XAConfinement &confinement,
                                      const std::string &script) {
    static std::mutex mutex;
    static std::set<std::string> warned;
    std::lock_guard lock(mutex);
    if (warned.insert(confinement.toolPath).second) {
        warn(progress, "The CocoaPods resource script " + script +
                           " is not run, since this machine cannot confine it (" + confinement.toolPath +
                           " from the package bubblewrap is missing or not allowed to make namespaces): the resources "
                           "of the pods are not seen");
    }
}

} // namespace

std::vector<XAResourceBuildStep> XABuild::resourceBuildSteps() const {
    std::vector<XAResourceBuildStep> steps;
    steps.reserve(targetBuildSteps_.size());
    for (const XABuildStep &step : targetBuildSteps_) {
        const bool compilesInterfaceFile =
            step.kind() == XABuildStepKindCompileXIB || step.kind() == XABuildStepKindCompileStoryboard;
        steps.push_back({step.name(), compilesInterfaceFile, step.arguments(), step.commands()});
    }
    return steps;
}

bool XABuild::pathIsUnderAppBundleBuildDir(const std::string &path) const {
    return XABuildLogCache::pathIsUnderAppBundleBuildDir(path);
}

XABuildSettings XABuild::environmentVariablesForBuildScripts() const {
    XABuildSettings environment;
    if (auto settings = isComplete() ? targetBuildSettings() : nullptr) {
        environment = *settings;
    }
    if (std::optional<std::string> products = customSymrootPath(); products && !products->empty()) {
        replaceSettingValue(environment, "SYMROOT", *products);
    }
    environment["COMMAND_MODE"] = "legacy";
    environment["SCRIPT_INPUT_FILE_COUNT"] = "0";
    environment["SCRIPT_OUTPUT_FILE_COUNT"] = "0";
    return environment;
}

std::optional<std::vector<std::string>>
XABuild::cocoaPodsResourcePathsWithProgress(const XAProgressHandler &progress) const {
    const std::optional<std::string> pods = isComplete() ? project_->cocoaPodsFolderPath() : std::nullopt;
    const std::string script = pods ? xa_stringByAppendingPathComponent(*pods, "Pods-resources.sh") : std::string();
    if (std::error_code ignored; script.empty() || !fs::is_regular_file(script, ignored)) {
        return std::nullopt;
    }
    // The script is the project's own code: it runs confined, or not at all.
    XAConfinement confinement;
    confinement.readableFolders = {xa_stringByDeletingLastPathComponent(*pods), project_->projectDiskRootPath()};
    if (!confinement.isAvailable()) {
        warnOnceThatConfinementIsMissing(progress, confinement, script);
        return std::nullopt;
    }
    const std::optional<std::string> buildRoot = XATemporaryDirectoryPath("Tessary_CocoaPods_Resources.XXXXXXXX");
    if (!buildRoot) {
        warn(progress, "Cannot make a temporary build folder for the CocoaPods resource script " + script);
        return std::nullopt;
    }
    const XAFolderRemoval removal(*buildRoot);
    XABuildSettings environment = environmentVariablesForBuildScripts();
    replaceSettingValue(environment, "BUILD_ROOT", *buildRoot);
    const std::string productsFolder =
        xa_stringByStandardizingPath(settingValue(environment, "CONFIGURATION_BUILD_DIR"));
    if (!xa_isAbsolutePath(productsFolder) ||
        !XAPathIsInsideOrEqual(productsFolder, xa_stringByStandardizingPath(*buildRoot))) {
        warn(progress, "The CocoaPods resource script " + script + " is not run: its products folder '" +
                           productsFolder + "' lies outside the temporary build folder");
        return std::nullopt;
    }
    // The build root is a memory file system of its own inside the confinement, of a bounded size; the bundle
    // folders are made there, and what the script left in the bundle is listed there after it. The folder settings
    // are the project's: one that climbs out ("../..", a product name that does) is refused.
    confinement.writableFolders = {*buildRoot};
    confinement.writableAreaSize = kBuildScriptWritableBytes;
    confinement.limits =
        XAConfinement::Limits{kBuildScriptAddressSpace, kBuildScriptWritableBytes, kBuildScriptProcesses};
    for (const char *setting : kBundleFolderSettings) {
        const std::string folder = settingValue(environment, setting);
        const std::string path =
            xa_stringByStandardizingPath(xa_stringByAppendingPathComponent(productsFolder, folder));
        if (folder.empty()) {
            continue;
        }
        if (!XAPathIsInsideOrEqual(path, productsFolder)) {
            warn(progress, "The CocoaPods resource script " + script + " is not run: the bundle folder of " + setting +
                               " '" + path + "' lies outside the temporary build folder");
            return std::nullopt;
        }
        confinement.foldersToMake.push_back(path);
    }
    const std::string bundle = xa_stringByStandardizingPath(
        xa_stringByAppendingPathComponent(productsFolder, settingValue(environment, "WRAPPER_NAME")));
    if (!XAPathIsInsideOrEqual(bundle, productsFolder)) {
        warn(progress, "The resources of the CocoaPods resource script " + script + " are not read: the bundle '" +
                           bundle + "' lies outside the temporary build folder");
        return std::nullopt;
    }
    const XAPlatform platform = project_->platformForTarget(*target_, buildConfiguration_->name());
    const std::string listedFolder = platform == XAPlatformOSX   ? bundle + "/Contents/Resources"
                                     : platform == XAPlatformIOS ? bundle
                                                                 : std::string();
    const std::string seconds = std::to_string(buildScriptTimeLimit_.count());
    // The build settings reach the script inside the confinement only: timeout and bubblewrap run outside it, in an
    // environment of our own.
    confinement.environment = environment;
    std::vector<std::string> command = {"--kill-after=5", seconds, confinement.toolPath};
    for (std::string &argument :
         confinement.commandLine({"/bin/sh", "-c", kScriptThenListing, "sh", script, listedFolder})) {
        command.push_back(std::move(argument));
    }
    const XATaskResults results = XATaskExecuteWithinLimits(
        "/usr/bin/timeout", command, *buildRoot, std::nullopt,
        [](XATaskSetup &setup) { setup.environment = XAConfinement::launcherEnvironment(); },
        XATaskLimits{buildScriptTimeLimit_ + std::chrono::seconds(30), kBuildScriptListingBytes});
    if (results.error || results.exitStatus != 0) {
        const bool timedOut = results.exitStatus == kTimedOutStatus || results.exitStatus == kKilledStatus;
        warn(progress, "The CocoaPods resource script " + script +
                           (results.error ? " could not be run: " + results.error->message
                            : timedOut    ? " did not finish within " + seconds + " seconds"
                                          : " failed with exit status " + std::to_string(results.exitStatus) + ": " +
                                             results.standardError.value_or("")) +
                           "; its resources are not known");
        return std::nullopt;
    }
    return listedResourcePaths(results.standardOutput.value_or(""));
}
