/*
 * Locates and records the developer tools a run needs. setUp checks that Xcode is reachable, finds
 * xcrun, settles the developer directory, builds a tools cache keyed by it, then finds xcodebuild
 * through xcrun and reads its version. Plain executables are searched on PATH and then fallback
 * folders; developer tools are found through `xcrun -find`. Each kind has its own keyed cache,
 * whose recorded errors are later appended to messages. The developer directory and bundle version
 * are computed once under std::call_once, other shared state sits behind stateMutex_, and the
 * xcodebuild help lines sit behind helpLinesMutex_.
 */
#include "project/XADevEnvironment.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProcessInfo.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "project/XADevEnvironmentSupport.h"
#include "project/XADeveloperToolsCache.h"

#include <unistd.h>

#include <sys/stat.h>

namespace {

constexpr const char *kInstallHint = "Make sure that you have Xcode and the command-line tools installed.";
constexpr const char *kTputPath = "/usr/bin/tput";
constexpr const char *kSystemXcrunPath = "/usr/bin/xcrun";
// Folders searched after PATH, for tools installed where a login shell's PATH may not reach.
constexpr const char *kFallbackExecutableFolders[] = {"/usr/local/bin"};

// An empty path is rejected before stat is called. Any kind of file or folder counts here, unlike
// in isExecutableFile.
bool pathExists(const std::string &path) {
    struct stat status;
    return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

// Both checks must pass: S_ISREG rejects a folder that has its execute bit set, and access checks
// execute permission for the current user.
bool isExecutableFile(const std::string &path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// An empty DEVELOPER_DIR names nothing, as for the developer tools themselves.
std::optional<std::string> developerDirFromEnvironment() {
    std::optional<std::string> value = XAEnvironmentValue("DEVELOPER_DIR");
    return value && !value->empty() ? value : std::nullopt;
}

// PATH searched the way which does it, in process. Only absolute folders count, since the result must be an absolute
// path.
std::optional<std::string> searchPath(const std::string &name) {
    // An unset PATH is searched as an empty string. For PATH "bin:/usr/bin" and the name "clang",
    // "bin/clang" is skipped because its folder is relative, and "/usr/bin/clang" is then tested.
    for (const std::string &folder : xa_componentsSeparatedByString(XAEnvironmentValue("PATH").value_or(""), ":")) {
        std::string candidate = xa_stringByAppendingPathComponent(folder, name);
        if (folder.starts_with("/") && isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Output made only of blanks, such as the "\n" a tool may print, counts as no answer at all.
std::optional<std::string> trimmedNonEmpty(const std::optional<std::string> &text) {
    if (!text) {
        return std::nullopt;
    }
    std::string trimmed = xa_trimmed(*text);
    return trimmed.empty() ? std::nullopt : std::optional<std::string>(trimmed);
}

std::optional<std::string> bundleVersionInPlist(const std::string &path) {
    if (!pathExists(path)) {
        return std::nullopt;
    }
    std::optional<XAValue> plist = XAPropertyListFromFile(path, nullptr);
    // A plist that fails to load, or that has no string CFBundleVersion, yields no version.
    const std::string *version = plist ? plist->stringForKey("CFBundleVersion") : nullptr;
    return version ? std::optional<std::string>(*version) : std::nullopt;
}

} // namespace

XADevEnvironment &XADevEnvironment::sharedEnvironment() {
    // The function-local static is built once, even when the first calls come from several threads
    // at the same time.
    static XADevEnvironment environment;
    return environment;
}

// Each cache is given a search that maps the absent key to no result, so a search only ever runs
// for a real name. The lambdas capture this, which ties each cache to this environment.
XADevEnvironment::XADevEnvironment()
    : executablePathsCache_([this](const std::optional<std::string> &name, XAError *error) {
          return name ? searchExecutable(*name, error) : std::nullopt;
      }),
      devExecutablePathsCache_([this](const std::optional<std::string> &name, XAError *error) {
          return name ? searchDevExecutable(*name, error) : std::nullopt;
      }) {}

bool XADevEnvironment::setUp() {
    if (!isXcodeInstalled()) {
        addError("Cannot find Xcode.");
        return false;
    }
    std::optional<std::string> xcrun = findXcrun();
    if (!xcrun) {
        addError("Cannot find the `xcrun` executable.");
        return false;
    }
    {
        // The lock is held only for the store itself. Later steps, such as searchDevExecutable,
        // take stateMutex_ again through the getters.
        std::lock_guard lock(stateMutex_);
        xcrunExecutablePath_ = xcrun;
    }
    // The developer directory comes before xcodebuild so that a DEVELOPER_DIR naming a missing folder is what the
    // user is told about, rather than xcrun's failure that follows from it.
    std::optional<std::string> developerDirectory = devDirRootPath();
    if (!developerDirectory) {
        return false;
    }
    // The cache is stored before the xcodebuild lookup so that searchDevExecutable can use it and
    // fill it. The xcode-select lookup inside devDirRootPath above runs before this point, so it
    // finds no cache.
    std::shared_ptr<XADeveloperToolsCache> cache = std::make_shared<XADeveloperToolsCache>(*developerDirectory, *xcrun);
    {
        std::lock_guard lock(stateMutex_);
        toolsCache_ = cache;
    }
    std::optional<std::string> xcodebuild = pathToDevExecutable("xcodebuild");
    if (!xcodebuild) {
        // The message gains the reason that the dev-tool search recorded for "xcodebuild", if
        // there is one.
        addError(withDevToolSearchError("Cannot find the `xcodebuild` executable.", "xcodebuild"));
        return false;
    }
    {
        std::lock_guard lock(stateMutex_);
        xcodebuildExecutablePath_ = xcodebuild;
    }
    // The version is read outside the lock because reading it may run xcodebuild. setupCompleted_
    // turns true only on this path, where every step succeeded.
    const std::string version = xcodebuildVersion(*xcodebuild, *cache);
    std::lock_guard lock(stateMutex_);
    xcodebuildVersionDescription_ = version;
    setupCompleted_ = true;
    return true;
}

// What `xcodebuild -version` says, from the cache while xcodebuild is unchanged; a failed run is not kept.
std::string XADevEnvironment::xcodebuildVersion(const std::string &xcodebuild, XADeveloperToolsCache &cache) {
    // The cache is keyed by the xcodebuild path, so a different xcodebuild misses the cache and is
    // run again.
    if (std::optional<std::string> cached = cache.xcodebuildVersion(xcodebuild)) {
        return *cached;
    }
    // This relies on xcodebuildExecutablePath_, which setUp stored just before calling here.
    XATaskResults versionResults = resultsOfXcodebuildInDir(std::nullopt, {"-version"});
    if (versionResults.exitStatus != 0 || versionResults.error) {
        // A failed run gets the description for no output, and it is not stored, so the next setUp
        // tries again.
        return XAXcodebuildVersionDescription(std::nullopt);
    }
    std::string version = XAXcodebuildVersionDescription(versionResults.standardOutput);
    cache.setXcodebuildVersion(xcodebuild, version);
    return version;
}

std::string XADevEnvironment::setUpFailureInstructions() const {
    return "Make sure that you have Xcode and the command-line tools installed. The command-line tools can be "
           "installed by running `xcode-select --install` in Terminal.\n\n"
           "For help on installing the Xcode command-line tools, see https://developer.apple.com/xcode/resources/.\n\n"
           "On Linux, start Tessary through its launcher (bin/tessary), which names the developer directory built "
           "with it.";
}

bool XADevEnvironment::setupCompleted() const {
    // Each getter returns a copy taken under stateMutex_, so a caller on another thread never
    // reads a half-written value.
    std::lock_guard lock(stateMutex_);
    return setupCompleted_;
}

std::optional<std::string> XADevEnvironment::xcrunExecutablePath() const {
    std::lock_guard lock(stateMutex_);
    return xcrunExecutablePath_;
}

std::optional<std::string> XADevEnvironment::xcodebuildExecutablePath() const {
    std::lock_guard lock(stateMutex_);
    return xcodebuildExecutablePath_;
}

std::optional<std::string> XADevEnvironment::xcodebuildVersionDescription() const {
    std::lock_guard lock(stateMutex_);
    return xcodebuildVersionDescription_;
}

std::vector<XAError> XADevEnvironment::errors() const {
    std::lock_guard lock(stateMutex_);
    return errors_;
}

std::optional<bool> XADevEnvironment::cached_diskIsFast() const {
    std::lock_guard lock(stateMutex_);
    return cachedDiskIsFast_;
}

// Passing nullopt clears the stored answer.
void XADevEnvironment::setCached_diskIsFast(std::optional<bool> diskIsFast) {
    std::lock_guard lock(stateMutex_);
    cachedDiskIsFast_ = diskIsFast;
}

void XADevEnvironment::addError(const std::string &message) {
    std::lock_guard lock(stateMutex_);
    errors_.emplace_back(message);
}

std::string XADevEnvironment::withDevToolSearchError(const std::string &message, const std::string &toolName) const {
    // For example: "Cannot find the `xcodebuild` executable. Error: <xcrun> returned status 1 and
    // stderr: <reason>".
    std::optional<XAError> searchError = devExecutablePathsCache_.latestErrorForKey(toolName);
    return searchError ? message + " Error: " + searchError->message : message;
}

// ---- Executable searches ----

// An empty name names no tool: it is looked up as no key, which the cache never stores.
std::optional<std::string> XADevEnvironment::pathToExecutable(const std::string &name) {
    return executablePathsCache_.objectForKey(name.empty() ? std::nullopt : std::optional(name));
}

std::optional<std::string> XADevEnvironment::pathToDevExecutable(const std::string &name) {
    return devExecutablePathsCache_.objectForKey(name.empty() ? std::nullopt : std::optional(name));
}

std::optional<std::string> XADevEnvironment::searchExecutable(const std::string &name, XAError * /*error*/) {
    // PATH comes first, so a tool found there wins over one in the fallback folders. The error
    // argument is never set.
    if (std::optional<std::string> found = searchPath(name)) {
        return found;
    }
    for (const char *folder : kFallbackExecutableFolders) {
        std::string candidate = xa_stringByAppendingPathComponent(folder, name);
        if (isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> XADevEnvironment::searchDevExecutable(const std::string &name, XAError *error) {
    // Before setUp stores xcrun, every dev-tool lookup fails here with this error.
    std::optional<std::string> xcrun = xcrunExecutablePath();
    if (!xcrun) {
        XASetError(error, "Cannot find the `xcrun` executable.");
        return std::nullopt;
    }
    std::shared_ptr<XADeveloperToolsCache> cache;
    {
        // The shared_ptr is copied under the lock, so the cache stays alive for this call even if
        // toolsCache_ is replaced meanwhile.
        std::lock_guard lock(stateMutex_);
        cache = toolsCache_;
    }
    if (std::optional<std::string> cached = cache ? cache->toolPath(name) : std::nullopt) {
        return cached;
    }
    XATaskResults results = XATask::xa_execute(*xcrun, {"-find", name});
    if (results.exitStatus != 0 || results.error) {
        // The reason is either the launch error or xcrun's trimmed standard error. The message is
        // both logged and handed back through error.
        std::string reason = results.error ? results.error->message : xa_trimmed(results.standardError.value_or(""));
        std::string message =
            *xcrun + " returned status " + std::to_string(results.exitStatus) + " and stderr: " + reason;
        XALog(XALogLevelError, message);
        XASetError(error, message);
        return std::nullopt;
    }
    // Empty output counts as not found and is not cached. Only a real path is stored, and only
    // when a tools cache exists.
    std::optional<std::string> found = trimmedNonEmpty(results.standardOutput);
    if (found && cache) {
        cache->setToolPath(name, *found);
    }
    return found;
}

std::optional<std::string> XADevEnvironment::findXcrun() {
    // /usr/bin/xcrun is preferred whenever anything exists at that path. Otherwise xcrun is
    // searched on PATH and the fallback folders.
    return pathExists(kSystemXcrunPath) ? std::optional<std::string>(kSystemXcrunPath) : pathToExecutable("xcrun");
}

// ---- Developer directory ----

std::optional<std::string> XADevEnvironment::devDirRootPath() {
    // The result is computed once, and a failure is kept as well: later calls return nullopt
    // without retrying, and the errors are added only once. The system path is set only on
    // success.
    std::call_once(devDirRootOnce_, [this] {
        devDirRootPath_ = computeDevDirRootPath();
        if (devDirRootPath_) {
            XASetSystemPathDeveloperDirectory(devDirRootPath_);
        }
    });
    return devDirRootPath_;
}

std::optional<std::string> XADevEnvironment::devDirPath(const std::string &relativePath) {
    std::optional<std::string> root = devDirRootPath();
    // For example, a root of "/Dev" and "usr/bin" give "/Dev/usr/bin". Without a root, no path is
    // returned.
    return root ? std::optional<std::string>(xa_stringByAppendingPathComponent(*root, relativePath)) : std::nullopt;
}

std::optional<std::string> XADevEnvironment::computeDevDirRootPath() {
    // A non-empty DEVELOPER_DIR takes precedence even when it names a missing folder. In that case
    // it is reported and xcode-select is never asked.
    if (std::optional<std::string> developerDir = developerDirFromEnvironment()) {
        if (pathExists(*developerDir)) {
            return developerDir;
        }
        addError("Cannot find Developer directory at path: '" + *developerDir +
                 "' (specified in the DEVELOPER_DIR environment variable). " + kInstallHint);
        return std::nullopt;
    }
    return devDirRootFromXcodeSelect();
}

std::optional<std::string> XADevEnvironment::devDirRootFromXcodeSelect() {
    std::optional<std::string> xcodeSelect = pathToDevExecutable("xcode-select");
    if (!xcodeSelect) {
        addError(withDevToolSearchError("Cannot find the `xcode-select` executable.", "xcode-select"));
        return std::nullopt;
    }
    XATaskResults results = XATask::xa_execute(*xcodeSelect, {"-print-path"});
    // results.error means xcode-select could not be run at all. A nonzero exit status is reported
    // separately below.
    if (results.error) {
        addError("Error when trying to run xcode-select at " + *xcodeSelect + ": " + results.error->message);
        return std::nullopt;
    }
    if (results.exitStatus != 0) {
        addError("Exit status " + std::to_string(results.exitStatus) + " when trying to run xcode-select at " +
                 *xcodeSelect);
        return std::nullopt;
    }
    // Trimming removes the trailing newline. Empty output fails pathExists and is reported with an
    // empty path.
    std::string root = xa_trimmed(results.standardOutput.value_or(""));
    if (pathExists(root)) {
        return root;
    }
    addError("Cannot find Developer dir at path: '" + root + "'. " + kInstallHint);
    return std::nullopt;
}

// ---- Running xcodebuild ----

bool XADevEnvironment::xcodebuildSupportsArgument(const std::string &option) {
    // The mutex is held while `xcodebuild -help` runs, so callers arriving at the same time wait
    // for that single run instead of starting their own.
    std::lock_guard lock(helpLinesMutex_);
    if (!helpLines_) {
        std::optional<std::string> xcodebuild = xcodebuildExecutablePath();
        if (!xcodebuild) {
            return false; // asked before setUp found xcodebuild; the lines are read once it has
        }
        XATaskResults results = XATask::xa_execute(*xcodebuild, {"-help"});
        // The help lines are parsed from standard error, not standard output.
        helpLines_ = XAXcodebuildHelpLines(results.standardError.value_or(""));
    }
    return XAXcodebuildHelpListsOption(*helpLines_, option);
}

XATaskResults XADevEnvironment::resultsOfXcodebuildInDir(const std::optional<std::string> &workingDirectory,
                                                         const std::vector<std::string> &arguments) {
    std::optional<std::string> xcodebuild = xcodebuildExecutablePath();
    if (!xcodebuild) {
        XATaskResults results;
        // A nonzero status together with error lets a caller that checks either field see the
        // failure.
        results.exitStatus = 127;
        results.error = XAError("Cannot find the `xcodebuild` executable.");
        XALog(XALogLevelFatal, "Error: exception when trying to run xcodebuild: %s", results.error->message.c_str());
        return results;
    }
    // A project opened by its bare name ("App.xcodeproj") has an empty folder: the current one.
    const std::optional<std::string> folder =
        workingDirectory && !workingDirectory->empty() ? workingDirectory : std::nullopt;
    // The child gets an environment derived from this process's environment by
    // XAEnvironmentForXcodebuild.
    XATaskResults raw = XATask::xa_execute(*xcodebuild, arguments, folder, std::nullopt, [](XATaskSetup &setup) {
        setup.environment = XAEnvironmentForXcodebuild(XAProcessEnvironment());
    });
    // A launch error or a nonzero exit status is logged, but the results are still returned for
    // the caller to judge.
    if (raw.error) {
        XALog(XALogLevelFatal, "Error: exception when trying to run xcodebuild: %s", raw.error->message.c_str());
    }
    if (raw.exitStatus != 0) {
        XALog(XALogLevelFatal, "Error: exit status %i when trying to run xcodebuild", raw.exitStatus);
        XALogLines(XALogLevelFatal, raw.standardError.value_or(""));
    }
    XATaskResults results = raw;
    if (raw.standardOutput) {
        // Only standard output is trimmed; standard error is passed on unchanged.
        results.standardOutput = xa_trimmed(*raw.standardOutput);
    }
    return results;
}

// ---- Terminal ----

std::optional<std::string> XADevEnvironment::terminfoCapability(const std::string &capability,
                                                                const std::string &terminalName) {
    // With an empty capability or terminal name, tput is never run.
    if (capability.empty() || terminalName.empty()) {
        return std::nullopt;
    }
    // This runs "tput -T <terminal> <capability>". Its output is returned untrimmed, and only when
    // the exit status is 0 and the run had no error.
    XATaskResults results = XATask::xa_execute(kTputPath, {"-T", terminalName, capability});
    if (results.exitStatus != 0 || results.error) {
        return std::nullopt;
    }
    return results.standardOutput;
}

bool XADevEnvironment::terminalSupportsColors() {
    std::optional<std::string> termProgram = XAEnvironmentValue("TERM_PROGRAM");
    std::optional<std::string> term = XAEnvironmentValue("TERM");
    std::optional<std::string> terminalName = XATerminalName(termProgram, term);
    // Without a terminal name, tput is not consulted, and the decision rests on TERM_PROGRAM and
    // TERM alone.
    std::optional<std::string> colors = terminalName ? terminfoCapability("colors", *terminalName) : std::nullopt;
    return XATerminalSupportsColors(colors, termProgram, term);
}

// ---- Xcode itself ----

bool XADevEnvironment::isXcodeInstalled() {
    // A non-empty DEVELOPER_DIR is enough here even if its folder is missing;
    // computeDevDirRootPath checks that later. Otherwise xcode-select must be found on PATH or in
    // a fallback folder.
    return developerDirFromEnvironment().has_value() || pathToExecutable("xcode-select").has_value();
}

std::optional<std::string> XADevEnvironment::xcodeBundleVersion() {
    // This is computed once, and the absence of a version is kept as well. version.plist is read
    // in the developer directory, then in its parent: for a root of "/A/Contents/Developer", that
    // is "/A/Contents/version.plist".
    std::call_once(bundleVersionOnce_, [this] {
        std::optional<std::string> root = devDirRootPath();
        if (!root) {
            return;
        }
        std::string developerDir = xa_stringByStandardizingPath(*root);
        bundleVersion_ = bundleVersionInPlist(xa_stringByAppendingPathComponent(developerDir, "version.plist"));
        if (!bundleVersion_) {
            std::string parent = xa_stringByDeletingLastPathComponent(developerDir);
            bundleVersion_ = bundleVersionInPlist(xa_stringByAppendingPathComponent(parent, "version.plist"));
        }
    });
    return bundleVersion_;
}
