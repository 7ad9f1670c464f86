#include "codemodel/XAModulesCache.h"

#include "codemodel/XAClangVersion.h"
#include "codemodel/XALibclang.h"
#include "codemodel/XAModulesCacheRepair.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "core/XAUserFolders.h"
#include "project/XADevEnvironment.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Beside the folder, not in it, so that removing the folder never removes the lock.
std::string lockFilePath() { return XAModulesCacheDir() + ".lock"; }

// The lock is a regular file of the caches: a link in its place, which would make the lock create or open a file
// elsewhere, or a named pipe, is removed and the file made anew.
int openLockFile() {
    const std::string path = lockFilePath();
    XAEnsureCacheFolder(xa_stringByDeletingLastPathComponent(path));
    int descriptor = -1;
    for (int attempt = 0; attempt < 2 && descriptor < 0; ++attempt) {
        descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        struct stat status {};
        if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(descriptor);
            descriptor = -1;
            errno = EINVAL;
        }
        if (descriptor < 0 && (errno == ELOOP || errno == EINVAL || errno == ENXIO || errno == EISDIR)) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
    if (descriptor < 0) {
        XALog(XALogLevelError, "ERROR: Could not open the modules cache lock at %s: %s", path.c_str(),
              std::strerror(errno));
    }
    return descriptor;
}

// Takes the lock, retrying when a signal interrupts the wait.
void lockShared(int descriptor) {
    while (flock(descriptor, LOCK_SH) != 0 && errno == EINTR) {
    }
}

// Each check that uses the caches holds a lock on a mark of its own beside them ("ModuleCaches.check-XXXXXX"), which
// it removes when its use ends. A mark that no one holds is that of a check that died: libclang ends the process when
// it reads lazily from a module file damaged without a trace in its size or times (by a failing disk), and would again
// in every check.
std::string checkMarkTemplate() { return XAModulesCacheDir() + ".check-XXXXXX"; }

// Removes the marks of checks that died; whether there were any.
bool removeMarksOfChecksThatDied() {
    const std::filesystem::path marks = checkMarkTemplate();
    const std::string prefix = marks.filename().string().substr(0, marks.filename().string().size() - 6);
    bool died = false;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(marks.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (!entry->path().filename().string().starts_with(prefix)) {
            continue;
        }
        const int descriptor = open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            died = true;
            unlink(entry->path().c_str());
        }
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    return died;
}

void removeFolder(const XAProgressHandler &progress) {
    const std::string folder = XAModulesCacheDir();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error && error != std::errc::no_such_file_or_directory && progress) {
        progress(XAProgressMessage(XAProgressMessageKindError,
                                   "Could not remove modules cache dir at '" + folder + "': " + error.message()));
    }
}

// Takes the exclusive lock on the descriptor when it can be had at once. False when another check uses the caches.
bool lockExclusivelyWhenUnused(int descriptor, const XAProgressHandler &progress) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (progress) {
        progress(
            XAProgressMessage(XAProgressMessageKindDebug, "Module caches are in use by another check: not cleared"));
    }
    return false;
}

// Inside the folder, so that clearing the caches removes their key with them.
std::string keyFilePath() { return xa_stringByAppendingPathComponent(XAModulesCacheDir(), "CacheKey"); }

std::string storedKey() { return XAContentsOfFile(keyFilePath(), nullptr).value_or(""); }

// The modification time of the path in nanoseconds and its inode number, "-" when it is missing.
std::string modificationTime(const std::string &path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return "-";
    }
    return std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + "#" +
           std::to_string(status.st_ino);
}

// The folders inside `folder` whose names end with `suffix`, sorted.
std::vector<std::string> foldersEndingWith(const std::string &folder, std::string_view suffix) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().ends_with(suffix) && entry.is_directory(error)) {
            found.push_back(entry.path().string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

std::string XAModulesCacheDir() { return XACachesDirectoryPath("ModuleCaches"); }

std::string XAModulesCachePathForVersions(const std::optional<std::string> &xcodeBundleVersion,
                                          const std::string &modulesCacheDirName) {
    return xa_stringByAppendingPathComponent(XAModulesCacheDir(), "Xcode_" + xcodeBundleVersion.value_or("(null)") +
                                                                      "_" + modulesCacheDirName);
}

std::string XAModulesCachePath() {
    const std::string libclangName = XALibclang::isLoaded() ? XAModulesCacheDirName() : "";
    const std::string path =
        XAModulesCachePathForVersions(XADevEnvironment::sharedEnvironment().xcodeBundleVersion(), libclangName);
    XAEnsureCacheFolder(path);
    if (!xa_pathIsDirectory(path)) {
        XALog(XALogLevelError, "ERROR: Could not create modules cache path at %s", path.c_str());
    }
    return path;
}

std::string XASDKLayoutStamp(const std::string &developerDirectory) {
    std::string stamp;
    for (const std::string &platform :
         foldersEndingWith(xa_stringByAppendingPathComponent(developerDirectory, "Platforms"), ".platform")) {
        for (const std::string &sdk :
             foldersEndingWith(xa_stringByAppendingPathComponent(platform, "Developer/SDKs"), ".sdk")) {
            stamp += sdk + " " + modificationTime(sdk) + " " +
                     modificationTime(xa_stringByAppendingPathComponent(sdk, "System/Library/Frameworks")) + " " +
                     modificationTime(xa_stringByAppendingPathComponent(sdk, "usr/include")) + "\n";
        }
    }
    return stamp;
}

std::string XAModulesCacheKey() {
    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    const std::optional<std::string> developerDirectory = environment.devDirRootPath();
    return "developer tools " + environment.xcodeBundleVersion().value_or("(null)") + "\nlibclang " +
           (XALibclang::isLoaded() ? XAClangFullVersion().value_or("") : "") + "\n" +
           (developerDirectory ? XASDKLayoutStamp(*developerDirectory) : "");
}

std::size_t XANumberOfBuiltModules(const std::string &folder) {
    std::size_t count = 0;
    std::size_t entries = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end && ++entries <= XAMaximumEntriesOfProjectFolder; entry.increment(error)) {
        count += entry->path().extension() == ".pcm" ? 1 : 0;
    }
    return count;
}

void XAClearModuleCaches(const XAProgressHandler &progress) {
    const int descriptor = openLockFile();
    if (descriptor < 0) {
        return;
    }
    if (lockExclusivelyWhenUnused(descriptor, progress)) {
        removeFolder(progress);
    }
    close(descriptor);
}

// What cannot be read back (a module file cut short, a link, a named pipe) is removed first and so built again: the
// folders on the way were made the checker's own (XAModulesCachePath), and now what is in them is.
XAModulesCacheUse::XAModulesCacheUse(std::string key, const XAProgressHandler &progress)
    : key_(std::move(key)), lockDescriptor_(openLockFile()) {
    const bool aCheckDied = removeMarksOfChecksThatDied();
    markPath_ = checkMarkTemplate();
    markDescriptor_ = mkostemp(markPath_.data(), O_CLOEXEC);
    if (markDescriptor_ >= 0) {
        flock(markDescriptor_, LOCK_EX);
    }
    XARepairModulesCache(XAModulesCacheDir(), progress,
                         aCheckDied ? XAModuleFilesScrutiny::everyRecordedFile : XAModuleFilesScrutiny::writtenInPlace);
    clearIfFilledUnderAnotherKey(progress);
}

XAModulesCacheUse::~XAModulesCacheUse() { end(); }

void XAModulesCacheUse::clearIfFilledUnderAnotherKey(const XAProgressHandler &progress) {
    if (lockDescriptor_ < 0) {
        return;
    }
    if (storedKey() == key_) {
        lockShared(lockDescriptor_);
        return;
    }
    // Asking for the exclusive lock gives up this use's shared one (Linux converts a lock by dropping it first), so
    // the shared lock is taken anew either way; nothing of this check is in the caches while it has none. The key is
    // read again under the lock: another check may have cleared the caches for the same key meanwhile.
    if (lockExclusivelyWhenUnused(lockDescriptor_, progress) && storedKey() != key_) {
        removeFolder(progress);
        XAError error;
        if (!XAWriteFileAtomically(keyFilePath(), key_, &error)) {
            XALog(XALogLevelError, "ERROR: Could not write the modules cache key: %s", error.message.c_str());
        }
    }
    lockShared(lockDescriptor_);
}

void XAModulesCacheUse::end() {
    if (markDescriptor_ >= 0) {
        unlink(markPath_.c_str());
        close(markDescriptor_);
        markDescriptor_ = -1;
    }
    if (lockDescriptor_ >= 0) {
        close(lockDescriptor_);
        lockDescriptor_ = -1;
    }
}
