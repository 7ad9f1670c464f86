/*
 * Keeps the developer tools' answers in DeveloperTools.plist, checked against a fingerprint built
 * when the object is made. record() reads the file at most once per object and adopts it only when
 * its stored fingerprint equals this one; otherwise it starts from a record holding just the
 * fingerprint. Each getter, under the mutex, accepts a stored answer only while the named file's
 * state matches what was recorded. Each setter records the file's current state with the answer
 * and rewrites the whole file.
 */
#include "project/XADeveloperToolsCache.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAUserFolders.h"
#include "project/XADevEnvironmentSupport.h"

#include <sys/stat.h>

namespace {

constexpr const char *kFileName = "DeveloperTools.plist";
constexpr const char *kFingerprintKey = "Fingerprint";
constexpr const char *kToolsKey = "Tools";
constexpr const char *kXcodebuildVersionKey = "XcodebuildVersion";
constexpr const char *kPathKey = "Path";
constexpr const char *kStateKey = "State";
constexpr const char *kVersionKey = "Version";
// Changed whenever the file's layout or the fingerprint's contents change.
constexpr const char *kCacheVersion = "1";
// What xcrun reads from the environment to choose where it searches.
constexpr const char *kSearchVariables[] = {"PATH", "SDKROOT", "TOOLCHAINS"};

XADictionary fingerprintOf(const std::string &developerDirectory, const std::string &xcrunPath) {
    XADictionary environment;
    for (const char *name : kSearchVariables) {
        // Unset variables are stored as empty strings, so an unset variable and one set to "" give
        // the same fingerprint.
        environment.set(name, XAValue(XAEnvironmentValue(name).value_or("")));
    }
    XADictionary fingerprint;
    fingerprint.set("CacheVersion", XAValue(std::string(kCacheVersion)));
    fingerprint.set("DeveloperDir", XAValue(developerDirectory));
    // A folder's modification time changes when entries are added to or removed from it, so tools
    // appearing or vanishing in usr/bin change the fingerprint.
    fingerprint.set("DeveloperToolsFolder", XAValue(XADeveloperToolsCache::fileState(developerDirectory + "/usr/bin")));
    // Path and state share one string, so moving or replacing xcrun changes the fingerprint.
    fingerprint.set("Xcrun", XAValue(xcrunPath + " " + XADeveloperToolsCache::fileState(xcrunPath)));
    fingerprint.set("Environment", XAValue(std::move(environment)));
    return fingerprint;
}

// A stored answer about the file at `path`: {Path, State, <more>}.
XADictionary answerAbout(const std::string &path) {
    return XADictionary{{kPathKey, XAValue(path)}, {kStateKey, XAValue(XADeveloperToolsCache::fileState(path))}};
}

// The answer when it is about the file at `path` (any file when no path is given) in its state of now.
const XADictionary *validAnswer(const XAValue *answer, const std::optional<std::string> &path) {
    const XADictionary *dictionary = answer ? answer->dictionary() : nullptr;
    const XAValue *storedPath = dictionary ? dictionary->get(kPathKey) : nullptr;
    const XAValue *storedState = dictionary ? dictionary->get(kStateKey) : nullptr;
    // A malformed entry, or one about a different path when a path is required, counts as no
    // answer.
    if (!storedPath || !storedPath->string() || !storedState || !storedState->string() ||
        (path && *storedPath->string() != *path)) {
        return nullptr;
    }
    const std::string state = XADeveloperToolsCache::fileState(*storedPath->string());
    // An answer whose file no longer exists is never used, even if "missing" was recorded when it
    // was stored.
    return state != "missing" && state == *storedState->string() ? dictionary : nullptr;
}

} // namespace

XADeveloperToolsCache::XADeveloperToolsCache(const std::string &developerDirectory, const std::string &xcrunPath)
    : filePath_(xa_stringByAppendingPathComponent(XACachesRootPath(), kFileName)),
      fingerprint_(fingerprintOf(developerDirectory, xcrunPath)) {}

std::string XADeveloperToolsCache::fileState(const std::string &path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return "missing";
    }
    // For example, tv_sec 5, tv_nsec 20 and size 100 give "5000000020 100".
    const long long nanoseconds = static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000LL +
                                  static_cast<long long>(status.st_mtim.tv_nsec);
    return std::to_string(nanoseconds) + " " + std::to_string(static_cast<long long>(status.st_size));
}

std::optional<std::string> XADeveloperToolsCache::toolPath(const std::string &toolName) {
    std::lock_guard lock(mutex_);
    const XAValue *tools = record().get(kToolsKey);
    // No path is required here, so any stored tool path is accepted while its file is unchanged.
    // The later get(kPathKey)->string() dereference relies on validAnswer having checked both.
    const XADictionary *answer = validAnswer(tools ? tools->get(toolName) : nullptr, std::nullopt);
    return answer ? std::optional<std::string>(*answer->get(kPathKey)->string()) : std::nullopt;
}

void XADeveloperToolsCache::setToolPath(const std::string &toolName, const std::string &path) {
    std::lock_guard lock(mutex_);
    XADictionary &stored = record();
    XAValue *tools = stored.getMutable(kToolsKey);
    // A "Tools" value that is not a dictionary is replaced by an empty one, dropping whatever was
    // there.
    if (!tools || !tools->dictionary()) {
        stored.set(kToolsKey, XAValue(XADictionary()));
        tools = stored.getMutable(kToolsKey);
    }
    tools->mutableDictionary()->set(toolName, XAValue(answerAbout(path)));
    write();
}

std::optional<std::string> XADeveloperToolsCache::xcodebuildVersion(const std::string &xcodebuildPath) {
    std::lock_guard lock(mutex_);
    // There is one version slot, so a version stored for another xcodebuild path is ignored here
    // and overwritten by the next setXcodebuildVersion.
    const XADictionary *answer = validAnswer(record().get(kXcodebuildVersionKey), xcodebuildPath);
    const XAValue *version = answer ? answer->get(kVersionKey) : nullptr;
    return version && version->string() ? std::optional<std::string>(*version->string()) : std::nullopt;
}

void XADeveloperToolsCache::setXcodebuildVersion(const std::string &xcodebuildPath, const std::string &version) {
    std::lock_guard lock(mutex_);
    XADictionary answer = answerAbout(xcodebuildPath);
    answer.set(kVersionKey, XAValue(version));
    record().set(kXcodebuildVersionKey, XAValue(std::move(answer)));
    write();
}

XADictionary &XADeveloperToolsCache::record() {
    if (record_) {
        return *record_;
    }
    // This fingerprint-only record stays when the file is absent, unreadable or from another
    // fingerprint, and the next write then replaces the old file as a whole. record_ is kept
    // either way, so the file is not read again.
    record_ = XADictionary{{kFingerprintKey, XAValue(fingerprint_)}};
    std::optional<XAValue> stored = XAPropertyListFromFile(XACacheFileOrNothing(filePath_), nullptr);
    const XADictionary *dictionary = stored ? stored->dictionary() : nullptr;
    const XAValue *storedFingerprint = dictionary ? dictionary->get(kFingerprintKey) : nullptr;
    if (storedFingerprint && *storedFingerprint == XAValue(fingerprint_)) {
        record_ = *dictionary;
    }
    return *record_;
}

void XADeveloperToolsCache::write() {
    XAError error;
    // Both setters call record() first, so record_ holds a value here. A failed write is only
    // logged; the answer stays in memory for this process.
    std::optional<std::string> data = XABinaryPropertyListData(XAValue(*record_), &error);
    XAEnsureCacheFolder(xa_stringByDeletingLastPathComponent(filePath_));
    if (!data || !XAWriteFileAtomically(filePath_, *data, &error)) {
        XALog(XALogLevelWarning, "Cannot cache the developer tools' answers at %s: %s", filePath_.c_str(),
              error.message.c_str());
    }
}
