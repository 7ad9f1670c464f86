#include "codemodel/XAModuleFilesRecord.h"

#include "core/XAHashing.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAUserFolders.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// How long ago a folder must have changed for its time to tell that nothing was renamed into it since it was looked
// into.
constexpr std::int64_t kSettledNanoseconds = 1'000'000'000;

std::int64_t nanosecondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// What identifies a module file as written: a new file (a new inode) or a write (size, status change time) changes it.
// The status change time, not the modification time: a tool that writes into the file can put the modification time
// back, but not the change time.
struct FileIdentity {
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t changed = 0; // nanoseconds since the epoch

    bool operator==(const FileIdentity &) const = default;
};

struct RecordedFile {
    FileIdentity identity;
    std::string hash;
};

std::optional<FileIdentity> identityOf(const std::string &path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_ino), static_cast<std::uint64_t>(status.st_size),
                        static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
}

// The contents' hash of the file as identified; none when it changed while it was read.
std::optional<std::string> hashOf(const std::string &path, const FileIdentity &identity) {
    std::optional<std::string> hash = xa_SHA256HashOfFileAtPath(path);
    return hash && identityOf(path) == identity ? hash : std::nullopt;
}

// One line per file: "<inode> <size> <status change time> <hash> <path in the cache>".
using Record = std::map<std::string, RecordedFile>;

Record parsedRecord(const std::string &text) {
    Record record;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        RecordedFile file;
        std::string path;
        if (fields >> file.identity.inode >> file.identity.size >> file.identity.changed >> file.hash &&
            fields.get() == ' ' && std::getline(fields, path) && !path.empty()) {
            record[path] = std::move(file);
        }
    }
    return record;
}

std::string recordText(const Record &record) {
    std::string text;
    for (const auto &[path, file] : record) {
        text += std::to_string(file.identity.inode) + " " + std::to_string(file.identity.size) + " " +
                std::to_string(file.identity.changed) + " " + file.hash + " " + path + "\n";
    }
    return text;
}

bool isModuleFileName(const fs::path &path) { return path.extension() == ".pcm"; }

// The folders Clang writes module files into: the cache and its context folders (one per set of options).
std::vector<std::string> moduleFolders(const std::string &cache) {
    std::vector<std::string> folders = {cache};
    std::error_code error;
    for (fs::directory_iterator entry(cache, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
            folders.push_back(entry->path().string());
        }
    }
    return folders;
}

std::vector<std::string> moduleFilesIn(const std::string &folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (isModuleFileName(entry->path())) {
            files.push_back(entry->path().string());
        }
    }
    return files;
}

// What the process knows of one cache's record.
struct CacheState {
    bool loaded = false;
    Record record;
    std::map<std::string, std::int64_t> folderTimes; // of the folders looked into for new files
    bool compared = false;                           // every recorded file, in this check
};

class Records {
public:
    static Records &shared() {
        static Records records;
        return records;
    }

    std::vector<XAModulesCacheRemoval> removeDamaged(const std::string &cache, XAModuleFilesScrutiny scrutiny) {
        std::lock_guard lock(lock_);
        return removeDamagedLocked(cache, scrutiny);
    }

    // The comparison of every recorded file, when not made in this check yet. A parse that comes while it is made
    // waits for it, so that it sees its removals.
    std::vector<XAModulesCacheRemoval> removeDamagedOnce(const std::string &cache) {
        std::lock_guard lock(lock_);
        if (std::exchange(loaded(cache).compared, true)) {
            return {};
        }
        return removeDamagedLocked(cache, XAModuleFilesScrutiny::everyRecordedFile);
    }

    void recordNew(const std::string &cache) {
        std::lock_guard lock(lock_);
        CacheState &state = loaded(cache);
        bool added = false;
        const std::int64_t now = nanosecondsSinceEpoch(std::chrono::system_clock::now());
        for (const std::string &folder : moduleFolders(cache)) {
            const std::optional<std::int64_t> time = folderTime(folder);
            if (!time || state.folderTimes[folder] == *time) {
                continue;
            }
            // A folder's time is taken from a coarse clock: a file renamed into it right after this look may leave it
            // the same, so a folder changed lately is looked into again next time.
            state.folderTimes[folder] = *time < now - kSettledNanoseconds ? *time : 0;
            for (const std::string &path : moduleFilesIn(folder)) {
                added = recordIfNew(cache, path, state.record) || added;
            }
        }
        if (added) {
            write(cache, state.record);
        }
    }

    void forgetBelow(const std::string &folder) {
        std::lock_guard lock(lock_);
        const fs::path root = fs::path(folder).lexically_normal();
        std::erase_if(caches_, [&root](const auto &cache) {
            const fs::path relative = fs::path(cache.first).lexically_normal().lexically_relative(root);
            return !relative.empty() && *relative.begin() != "..";
        });
    }

    std::uint64_t removals() const { return removals_; }

private:
    // Removes the damaged files, and forgets the files that are gone.
    std::vector<XAModulesCacheRemoval> removeDamagedLocked(const std::string &cache, XAModuleFilesScrutiny scrutiny) {
        CacheState &state = loaded(cache);
        std::vector<XAModulesCacheRemoval> removals;
        bool forgotten = false;
        for (auto recorded = state.record.begin(); recorded != state.record.end();) {
            const std::string path = (fs::path(cache) / recorded->first).string();
            const std::optional<FileIdentity> identity = identityOf(path);
            const bool damaged = identity && isDamaged(path, *identity, recorded->second, scrutiny);
            if (damaged) {
                std::error_code ignored;
                fs::remove(path, ignored);
                removals.push_back({path, "its contents changed since it was built"});
            }
            forgotten = forgotten || !identity;
            recorded = damaged || !identity ? state.record.erase(recorded) : std::next(recorded);
        }
        removals_ += removals.size();
        if (!removals.empty() || forgotten) {
            write(cache, state.record);
        }
        return removals;
    }

    CacheState &loaded(const std::string &cache) {
        CacheState &state = caches_[cache];
        if (!state.loaded) {
            state.loaded = true;
            const std::string path = XACacheFileOrNothing((fs::path(cache) / kXAModuleFilesRecordName).string());
            std::error_code error;
            if (fs::is_regular_file(path, error)) {
                state.record = parsedRecord(XAContentsOfFile(path, nullptr).value_or(""));
            }
        }
        return state;
    }

    static bool isDamaged(const std::string &path, const FileIdentity &identity, const RecordedFile &recorded,
                          XAModuleFilesScrutiny scrutiny) {
        if (identity.inode != recorded.identity.inode ||
            (scrutiny == XAModuleFilesScrutiny::writtenInPlace && identity == recorded.identity)) {
            return false; // built anew, or not written since recorded
        }
        const std::optional<std::string> hash = hashOf(path, identity);
        return hash && *hash != recorded.hash;
    }

    static std::optional<std::int64_t> folderTime(const std::string &folder) {
        struct stat status {};
        if (::stat(folder.c_str(), &status) != 0) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    }

    // A file of an inode the record does not hold is recorded; a recorded inode keeps its entry, whatever was written
    // into it since.
    static bool recordIfNew(const std::string &cache, const std::string &path, Record &record) {
        const std::optional<FileIdentity> identity = identityOf(path);
        const std::string key = fs::path(path).lexically_relative(cache).string();
        const auto recorded = record.find(key);
        if (!identity || (recorded != record.end() && recorded->second.identity.inode == identity->inode)) {
            return false;
        }
        std::optional<std::string> hash = hashOf(path, *identity);
        if (!hash) {
            return false;
        }
        record[key] = RecordedFile{*identity, std::move(*hash)};
        return true;
    }

    // Two checks on one cache each write it whole: what the other recorded is recorded again when a check looks into
    // the folder the file was built in.
    static void write(const std::string &cache, const Record &record) {
        XAError error;
        const std::string path = XACacheFileOrNothing((fs::path(cache) / kXAModuleFilesRecordName).string());
        if (!XAWriteFileAtomically(path, recordText(record), &error)) {
            XALog(XALogLevelDebug, "Could not write the record of module files: %s", error.message.c_str());
        }
    }

    std::mutex lock_;
    std::map<std::string, CacheState> caches_;
    std::atomic<std::uint64_t> removals_{0};
};

} // namespace

std::vector<XAModulesCacheRemoval> XARemoveModuleFilesDamagedSinceRecorded(const std::string &cache,
                                                                           XAModuleFilesScrutiny scrutiny,
                                                                           const XAProgressHandler &progress) {
    return XAReportedModulesCacheRemovals(Records::shared().removeDamaged(cache, scrutiny), progress);
}

void XARecordNewModuleFiles(const std::string &cache) { Records::shared().recordNew(cache); }

std::uint64_t XAModuleFilesVerification::removalsSoFar() { return Records::shared().removals(); }

bool XAModuleFilesVerification::removedSince(const std::vector<std::string> &caches, std::uint64_t removalsBefore,
                                             const XAProgressHandler &progress) {
    for (const std::string &cache : caches) {
        XAReportedModulesCacheRemovals(Records::shared().removeDamagedOnce(cache), progress);
    }
    return removalsSoFar() > removalsBefore;
}

void XAModuleFilesVerification::forgetCachesBelow(const std::string &folder) { Records::shared().forgetBelow(folder); }
