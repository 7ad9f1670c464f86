/*
 * Keeps the printed log of the last build of one project, target and configuration in a
 * property-list file and decides whether it may be reused. The constructor only records names,
 * options and the Clang version. readFromDiskWithProgress loads the file into cachedData_, and
 * isValidForProject compares it with a fresh XABuildLogCacheProjectState, the current
 * xcodebuildSpec and Clang version, and the modification times of build-shaping files.
 * writeBuildLogToDisk stores those same values, so a read must come before any test or every test
 * fails. Path helpers derive the cache file and products folder from the project name, a hash of
 * its folder and the target/configuration pair.
 */
#include "codemodel/XABuildLogCache.h"

#include "core/XAHashing.h"
#include "core/XALog.h"
#include "core/XAPathComponentNames.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAUserFolders.h"
#include "project/XADevEnvironment.h"
#include "project/XADeveloperToolsCache.h"
#include "project/XAProject.h"
#include "project/XAResolvedBuildSettingsCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace {

// The record of the cached log's finished SDK completion, beside the log.
std::string finishedSDKCompletionRecordPath(const std::string &logPath) {
    // The record sits in the same target folder as BuildLogCache.plist, so clearing the project's
    // cache folder removes it together with the log.
    return xa_stringByDeletingLastPathComponent(logPath) + "/FinishedSDKCompletion";
}

// Reading and writing share these key texts; renaming one leaves that field empty for every file
// already written, and most empty fields then fail isValidForProject.
constexpr const char *kBuildLogKey = "BuildLog";
constexpr const char *kWasDryRunKey = "WasDryRun";
constexpr const char *kProjectHashKey = "PbxprojHash";
constexpr const char *kXcodebuildSpecKey = "xcodebuildSpec";
constexpr const char *kCacheDateKey = "CacheDate";
constexpr const char *kCacheVersionKey = "CacheVersion";
constexpr const char *kClangVersionKey = "ClangVersion";
constexpr const char *kDeveloperToolsStateKey = "DeveloperToolsState";
// Folder under the caches root that holds every project's products root; pathIsUnderBuildDir also
// tests paths against it.
constexpr const char *kSymrootsFolderName = "BuildSymroots";
// Seconds from 1970-01-01 to 2001-01-01, the reference date of property lists.
constexpr double kReferenceDateOffset = 978307200.0;

// Files whose change may change the build: configuration files, headers (prefix headers included), workspaces and
// project files.
// Swift files shape the build too: it writes the Objective-C interface of their code, which the sources import; so do
// the contents of Core Data models, whose classes it generates.
const std::vector<std::string> kBuildShapingExtensions = {
    "xcconfig", "pch", "h", "hh", "hpp", "swift", "xcworkspace", "xcworkspacedata", "xcodeproj", "pbxproj"};

// Every message is sent with the error kind; a null handler drops it silently.
void report(const XAProgressHandler &progress, const std::string &message) {
    if (progress) {
        progress(XAProgressMessage(XAProgressMessageKindError, message));
    }
}

// An absent value becomes "(null)" rather than "", so it still yields a visible path component and
// spec part; for example, no target gives "(null)_Debug"-style folder names.
std::string formattedOrNull(const std::optional<std::string> &value) { return value.value_or("(null)"); }

// The text is copied out of the dictionary so the result outlives the property list; a null result
// from stringForKey becomes an empty optional.
std::optional<std::string> stringOfKey(const XAValue &dictionary, const char *key) {
    const std::string *text = dictionary.stringForKey(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// Equal only when both are present: a value missing on either side never matches.
bool presentAndEqual(const std::optional<std::string> &a, const std::optional<std::string> &b) {
    // Example: both sides nullopt gives false, so a cache written without a Clang version never
    // validates, even when the current cache has none either.
    return a && b && *a == *b;
}

std::string symrootsBasePath() {
    // Standardized so that the prefix test in pathIsUnderBuildDir compares both paths in the same
    // form.
    return xa_stringByStandardizingPath(xa_stringByAppendingPathComponent(XACachesRootPath(), kSymrootsFolderName));
}

} // namespace

XADate XADateFromTimePoint(std::chrono::system_clock::time_point timePoint) {
    // Example: a Unix time of 978307200 s gives 0, and one second earlier gives -1; fractions of a
    // second are kept as far as a double allows.
    const double unixSeconds = std::chrono::duration<double>(timePoint.time_since_epoch()).count();
    return XADate{unixSeconds - kReferenceDateOffset};
}

std::chrono::system_clock::time_point XATimePointFromDate(XADate date) {
    // Dates come from files: keep them inside what the clock can represent (about 292 years around 1970).
    constexpr double kLimit = 9.0e9;
    double unixSeconds = date.secondsSinceReferenceDate + kReferenceDateOffset;
    // NaN maps to 1970 because clamp would pass it through unchanged and the conversion below
    // cannot hold it; plus or minus infinity clamps to plus or minus 9e9 s.
    unixSeconds = std::isnan(unixSeconds) ? 0.0 : std::clamp(unixSeconds, -kLimit, kLimit);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(unixSeconds)));
}

std::string XADeveloperToolsState() {
    const std::optional<std::string> root = XADevEnvironment::sharedEnvironment().devDirRootPath();
    // Without a developer directory the state is the fixed text "none", the same as when no
    // version.plist is found.
    if (!root) {
        return "none";
    }
    const std::string developerDir = xa_stringByStandardizingPath(*root);
    // The developer directory is tried first, then its parent, and the first regular file wins.
    // Example: with no version.plist in .../Contents/Developer, .../Contents/version.plist is
    // used.
    for (const std::string &folder : {developerDir, xa_stringByDeletingLastPathComponent(developerDir)}) {
        const std::string path = xa_stringByAppendingPathComponent(folder, "version.plist");
        std::error_code missing;
        // The error_code overload keeps a missing or unreadable path from throwing; such a path
        // just counts as not a file.
        if (std::filesystem::is_regular_file(path, missing)) {
            return XADeveloperToolsCache::fileState(path);
        }
    }
    return "none";
}

XABuildLogCacheProjectState XABuildLogCacheProjectStateOf(const XAProject &project) {
    // Headers beside the project folder but inside its working copy shape the build too.
    project.determineAndCacheVCSInfoWithProgress(nullptr);
    // The developer-tools state is read anew on every call, from the shared environment rather
    // than from the project.
    return {project.projectHash(), project.effectiveRootPath(), XADeveloperToolsState()};
}

XABuildLogCache::XABuildLogCache(std::string projectName, std::string projectDiskRootPath,
                                 std::optional<std::string> targetName,
                                 std::optional<std::string> buildConfigurationName, XABuildLogCacheOptions options,
                                 std::optional<std::string> clangVersion)
    : projectName_(std::move(projectName)), projectDiskRootPath_(std::move(projectDiskRootPath)),
      targetName_(std::move(targetName)), buildConfigurationName_(std::move(buildConfigurationName)),
      options_(std::move(options)), clangVersion_(std::move(clangVersion)) {}

// Names of the project become one path component each, which cannot leave the project's folders ("../..", "/x").
std::string XABuildLogCache::targetFolderName() const {
    // Example: target "App" with no configuration gives the component for "App", then "_", then
    // the component for "(null)".
    return xa_pathComponentForName(formattedOrNull(targetName_)) + "_" +
           xa_pathComponentForName(formattedOrNull(buildConfigurationName_));
}

std::string XABuildLogCache::projectDiskCachePath() const {
    // One folder per project holds every target's cache, so hasAnyDiskCacheForTheProject and
    // clearing act on all targets at once.
    return XAResolvedBuildSettingsCache::projectCachesFolderPath(projectName_, projectDiskRootPath_);
}

std::string XABuildLogCache::diskCachePath() const {
    return projectDiskCachePath() + "/" + targetFolderName() + "/BuildLogCache.plist";
}

std::string XABuildLogCache::symrootPathsProjectRoot() const {
    // The hash of the disk root keeps two projects with the same name in different folders apart.
    return xa_stringByAppendingPathComponent(symrootsBasePath(),
                                             projectName_ + "_" + xa_hashForFilePath(projectDiskRootPath_));
}

std::string XABuildLogCache::symrootPath() const {
    return xa_stringByAppendingPathComponent(symrootPathsProjectRoot(), targetFolderName());
}

std::string XABuildLogCache::xcodebuildSpec() const {
    std::string extraArguments;
    if (options_.extraXcodebuildArgs) {
        for (std::size_t index = 0; index < options_.extraXcodebuildArgs->size(); ++index) {
            // Example: arguments {"-a", "-b"} become "-a;;-b".
            extraArguments += (index ? ";;" : "") + (*options_.extraXcodebuildArgs)[index];
        }
    }
    const std::vector<std::string> parts = {
        extraArguments,
        options_.performFullBuild ? "fullBuild" : "noFullBuild",
        "workspace:" + formattedOrNull(options_.associatedWorkspacePath),
        "scheme:" + formattedOrNull(options_.associatedWorkspaceSchemeName),
    };
    std::string description;
    for (const std::string &part : parts) {
        if (part.empty()) {
            continue;
        }
        // Example: no arguments, no full build and no workspace give
        // "noFullBuild---workspace:(null)---scheme:(null)". The spec is compared verbatim, so any
        // change to this format invalidates every existing cache.
        description += description.empty() ? part : "---" + part;
    }
    return description;
}

bool XABuildLogCache::readFromDiskWithProgress(const XAProgressHandler &progress) {
    const std::string path = XACacheFileOrNothing(diskCachePath());
    std::error_code ignored;
    // A missing file returns false without a report; on every false return cachedData_ keeps its
    // earlier value.
    if (!std::filesystem::exists(path, ignored)) {
        return false;
    }
    XAError error;
    std::optional<XAValue> plist = XAPropertyListFromFile(path, &error);
    // A file that parses to something other than a dictionary is handled like an unreadable one.
    if (!plist || !plist->isDictionary()) {
        report(progress, "Error reading build log cache at: " + path);
        return false;
    }
    XABuildLogCacheData data;
    data.buildLog = stringOfKey(*plist, kBuildLogKey);
    // Only a boolean value overrides the default of true; a value of any other type leaves
    // wasDryRun true.
    if (const XAValue *dryRun = plist->get(kWasDryRunKey); dryRun && dryRun->boolean()) {
        data.wasDryRun = *dryRun->boolean();
    }
    data.projectHash = stringOfKey(*plist, kProjectHashKey);
    data.xcodebuildSpec = stringOfKey(*plist, kXcodebuildSpecKey);
    if (const XAValue *date = plist->get(kCacheDateKey)) {
        // A missing date leaves cacheDate empty, which isValidForProject treats as the earliest
        // time, so every build-shaping file then counts as changed.
        data.cacheDate = date->date();
    }
    data.cacheVersion = stringOfKey(*plist, kCacheVersionKey);
    data.clangVersion = stringOfKey(*plist, kClangVersionKey);
    data.developerToolsState = stringOfKey(*plist, kDeveloperToolsStateKey);
    // Assigned only after every field is read, so a failed read never leaves a half-filled record.
    cachedData_ = std::move(data);
    return true;
}

bool XABuildLogCache::writeBuildLogToDisk(const std::string &buildLog, const XABuildLogCacheProjectState &project,
                                          bool asDryRun, const XAProgressHandler &progress) const {
    // Without both names the file path would hold "(null)" components, so caches made only for
    // project-wide operations never write a log.
    if (!targetName_ || !buildConfigurationName_) {
        report(progress, "targetName and buildConfigurationName must be set for the cache!");
        return false;
    }
    const std::string path = diskCachePath();
    // Creates the target folder when it is missing, then checks that a directory really stands
    // there.
    if (!xa_pathIsDirectory(XAEnsureCacheFolder(xa_stringByDeletingLastPathComponent(path)))) {
        report(progress, "Cannot make the build log cache's folder " + xa_stringByDeletingLastPathComponent(path));
        return false;
    }
    std::error_code ignored;
    // Removed before the new file is written, so even a failed write leaves no stale record; a
    // record that does not exist is ignored.
    std::filesystem::remove(finishedSDKCompletionRecordPath(path), ignored); // it belongs to the log replaced
    XADictionary record;
    record.set(kBuildLogKey, XAValue(buildLog));
    record.set(kWasDryRunKey, XAValue(asDryRun));
    // A value that is not known is left out; it then never matches on reading.
    if (project.projectHash) {
        record.set(kProjectHashKey, XAValue(*project.projectHash));
    }
    // The spec stored is this object's current options, so a cache later built with other options
    // fails the spec comparison.
    record.set(kXcodebuildSpecKey, XAValue(xcodebuildSpec()));
    // Stored as seconds since 2001, like any property-list date; isValidForProject converts it
    // back through XATimePointFromDate.
    record.set(kCacheDateKey, XAValue(XADateFromTimePoint(std::chrono::system_clock::now())));
    record.set(kCacheVersionKey, XAValue(currentCacheVersion()));
    if (clangVersion_) {
        record.set(kClangVersionKey, XAValue(*clangVersion_));
    }
    // Always written, even as "none", so the plain equality test on reading can match it.
    record.set(kDeveloperToolsStateKey, XAValue(project.developerToolsState));
    XAError error;
    std::optional<std::string> data = XAXMLPropertyListData(XAValue(std::move(record)), &error);
    // When serialising fails nothing is written, and any earlier file stays as it was.
    if (!data || !XAWriteFileAtomically(path, *data, &error)) {
        report(progress, "Error writing build log to disk: " + path);
        return false;
    }
    return true;
}

bool XABuildLogCache::writeBuildLogToDisk(const std::string &buildLog, const XAProject &project, bool asDryRun,
                                          const XAProgressHandler &progress) const {
    // Computing the state may look up the project's version-control info before anything is
    // written.
    return writeBuildLogToDisk(buildLog, XABuildLogCacheProjectStateOf(project), asDryRun, progress);
}

bool XABuildLogCache::writeFinishedSDKCompletionFolder(const std::string &folder) const {
    std::error_code ignored;
    // The record is written only while a cache file exists, so it cannot name a completion for a
    // log that is absent; the folder text is stored verbatim.
    return std::filesystem::exists(diskCachePath(), ignored) &&
           XAWriteFileAtomically(finishedSDKCompletionRecordPath(diskCachePath()), folder, nullptr);
}

std::optional<std::string> XABuildLogCache::finishedSDKCompletionFolder() const {
    // Returns the record's whole text, untrimmed, exactly as writeFinishedSDKCompletionFolder
    // stored it.
    return XAContentsOfFile(XACacheFileOrNothing(finishedSDKCompletionRecordPath(diskCachePath())), nullptr);
}

bool XABuildLogCache::isValidForProject(const XABuildLogCacheProjectState &project,
                                        std::string *invalidationReason) const {
    auto invalid = [invalidationReason](const std::string &reason) {
        if (invalidationReason) {
            *invalidationReason = reason;
        }
        return false;
    };
    if (!cachedData_ || !cachedData_->buildLog) {
        // With no log the result is false and invalidationReason is not touched, so the caller's
        // string keeps its previous value.
        return false;
    }
    const XABuildLogCacheData &cached = *cachedData_;
    // The comparisons of stored values come before the file-system walk and the products-folder
    // check, and the first failing test alone sets the reason.
    if (!presentAndEqual(cached.cacheVersion, currentCacheVersion())) {
        return invalid("The build cache data model version is too old");
    }
    if (!presentAndEqual(project.projectHash, cached.projectHash)) {
        return invalid("The Xcode project has been modified since the last build cache");
    }
    if (!presentAndEqual(xcodebuildSpec(), cached.xcodebuildSpec)) {
        return invalid("Tessary configuration options affecting builds have changed since the last build cache");
    }
    if (!presentAndEqual(clangVersion_, cached.clangVersion)) {
        return invalid("The used Clang version has changed since the last build cache");
    }
    // A plain optional comparison: a file without this key holds nullopt, which never equals the
    // project's text, even "none".
    if (cached.developerToolsState != project.developerToolsState) {
        return invalid("The developer tools have changed since the last build cache");
    }
    // Without a cache date every file counts as changed since.
    const auto cacheDate =
        cached.cacheDate ? XATimePointFromDate(*cached.cacheDate) : std::chrono::system_clock::time_point::min();
    // Example: a cache written at 10:00:00.7 and a header saved at 10:00:00.9 both fall in the
    // same whole second, so the header does not count as changed.
    if (std::optional<std::string> changed =
            pathOfFirstFileChangedSince(cacheDate, project.effectiveRootPath, kBuildShapingExtensions)) {
        return invalid("The " + xa_lastPathComponent(*changed) + " file has been modified");
    }
    std::error_code ignored;
    // When the products have been removed from outside, the paths named in the log no longer
    // exist.
    if (!std::filesystem::exists(symrootPath(), ignored)) {
        return invalid("The build products temporary folder has been cleared");
    }
    return true;
}

bool XABuildLogCache::isValidForProject(const XAProject &project, std::string *invalidationReason) const {
    return isValidForProject(XABuildLogCacheProjectStateOf(project), invalidationReason);
}

bool XABuildLogCache::hasAnyDiskCacheForTheProject() const {
    // Creates the folder when it is missing, so for a new project the answer is false but an empty
    // folder is left behind.
    const std::string folder = XAEnsureCacheFolder(projectDiskCachePath());
    std::error_code error;
    // When the folder cannot be opened the iterator equals the end iterator, so the result is
    // false.
    return std::filesystem::directory_iterator(folder, error) != std::filesystem::directory_iterator();
}

bool XABuildLogCache::clearAllCachedBuildLogInfoWithProgress(const XAProgressHandler &progress) const {
    bool cleared = true;
    // Both folders are always attempted, even after a failure, and a folder that is already
    // missing counts as cleared.
    for (const std::string &folder : {projectDiskCachePath(), symrootPathsProjectRoot()}) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            report(progress, folder + ": " + error.message());
            cleared = false;
        }
    }
    return cleared;
}

std::optional<std::string> XABuildLogCache::pathOfFirstFileChangedSince(std::chrono::system_clock::time_point date,
                                                                        const std::string &rootPath,
                                                                        const std::vector<std::string> &extensions) {
    const long long threshold =
        std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count(); // cut toward zero
    std::optional<std::string> found;
    xa_visitFilesAtRoot(
        rootPath, XADirectoryEnumerationSkipsHiddenFiles, false,
        [&](const std::string &path, bool &stop) {
            // A Core Data model's contents: the classes the build generates from it, and their interfaces.
            const bool model = xa_lastPathComponent(path) == "contents" &&
                               xa_pathExtension(xa_stringByDeletingLastPathComponent(path)) == "xcdatamodel";
            // The extension match is exact and case-sensitive; a model's "contents" file is kept
            // whatever its extension.
            if (!model && std::find(extensions.begin(), extensions.end(), xa_pathExtension(path)) == extensions.end()) {
                return;
            }
            struct stat status;
            // A file that stat cannot read is skipped rather than counted as changed, and only the
            // whole-second part of its time is compared.
            if (::stat(path.c_str(), &status) == 0 && static_cast<long long>(status.st_mtim.tv_sec) > threshold) {
                // For a model the .xcdatamodel folder is reported, so the invalidation reason
                // names the model rather than "contents".
                found = model ? xa_stringByDeletingLastPathComponent(path) : path;
                stop = true;
            }
        },
        [](const std::string &, const XAError &error) {
            // Errors are only logged at debug level, so an unreadable folder never makes the
            // result non-empty by itself.
            XALog(XALogLevelDebug, "Error enumerating folders for cache invalidation: " + error.message);
            return true;
        });
    return found;
}

bool XABuildLogCache::pathIsUnderBuildDir(const std::string &path) {
    // Leading slashes are stripped on both sides, so "/x" and "x" compare alike; the test is a
    // plain text prefix.
    const std::string standardized = xa_pathWithoutLeadingSlash(xa_stringByStandardizingPath(path));
    if (standardized.starts_with(xa_pathWithoutLeadingSlash(symrootsBasePath()))) {
        return true;
    }
    // Tested on the raw path, not the standardized one, so only relative paths that begin with
    // "build/" match here.
    if (path.starts_with("build/")) {
        return true;
    }
    const std::vector<std::string> components = xa_pathComponents(path);
    auto has = [&components](const char *name) {
        return std::find(components.begin(), components.end(), name) != components.end();
    };
    // The two components may stand anywhere and in either order; "a/Build/DerivedData/x" also
    // matches.
    return has("DerivedData") && has("Build");
}

bool XABuildLogCache::pathIsUnderAppBundleBuildDir(const std::string &path) {
    if (!pathIsUnderBuildDir(path)) {
        return false;
    }
    const std::vector<std::string> components = xa_pathComponents(path);
    // Example: "build/Debug/My.app/Info.plist" gives true, while "build/Debug/lib.a" gives false.
    return std::any_of(components.begin(), components.end(),
                       [](const std::string &component) { return component.ends_with(".app"); });
}
