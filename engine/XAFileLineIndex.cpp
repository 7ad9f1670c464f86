/*
 * Maps 1-based line numbers of a file to byte ranges, and caches these indexes by path while at
 * least one run is open. Each RunScope raises the open-run count for as long as it lives. While
 * the count is above zero, indexOfFile reuses a cached index whose file size and modification time
 * still match. When the last scope ends, the cache is emptied. Outside any run, every call reads
 * the file again.
 */
#include "engine/XAFileLineIndex.h"

#include "core/XAFileKind.h"
#include "core/XAPaths.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include <sys/stat.h>

namespace {

// What tells one version of a file from another cheaply.
struct FileVersion {
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileVersion &) const = default;
};

std::optional<FileVersion> versionOfFile(const std::string &path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // Nanoseconds separate writes made within the same second, and size catches rewrites with an
    // unchanged time.
    return FileVersion{status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

std::shared_ptr<const XAFileLineIndex> readIndex(const std::string &path) {
    // An unreadable file gives the index of empty text, which has no lines.
    return std::make_shared<const XAFileLineIndex>(XAContentsOfFile(path, nullptr, XAFileKindSourceFile).value_or(""));
}

// The indexes kept for the active runs.
class KeptIndexes {
public:
    static KeptIndexes &shared() {
        static KeptIndexes kept;
        return kept;
    }

    void beginRun() {
        std::unique_lock lock(mutex_);
        ++activeRuns_;
    }

    void endRun() {
        std::unique_lock lock(mutex_);
        if (--activeRuns_ == 0) {
            indexes_.clear();
        }
    }

    std::shared_ptr<const XAFileLineIndex> indexOfFile(const std::string &path) {
        const std::optional<FileVersion> version = versionOfFile(path);
        if (!version) {
            // A file that cannot be stat'ed shares one empty index, which is never cached.
            static const auto empty = std::make_shared<const XAFileLineIndex>("");
            return empty;
        }
        {
            std::shared_lock lock(mutex_);
            // With no run open, nothing is cached and the file is read on each call.
            if (activeRuns_ == 0) {
                return readIndex(path);
            }
            if (auto kept = indexes_.find(path); kept != indexes_.end() && kept->second.version == *version) {
                return kept->second.index;
            }
        }
        // Read without the lock: two threads may read the same file once each, and the later one's index is kept.
        std::shared_ptr<const XAFileLineIndex> index = readIndex(path);
        std::unique_lock lock(mutex_);
        // Checked again under the write lock, because the last run may have ended during the
        // unlocked read. Without this check, entries would reappear after endRun cleared them.
        if (activeRuns_ > 0) {
            indexes_.insert_or_assign(path, Kept{*version, index});
        }
        return index;
    }

private:
    struct Kept {
        FileVersion version;
        std::shared_ptr<const XAFileLineIndex> index;
    };

    std::shared_mutex mutex_;
    int activeRuns_ = 0;
    std::unordered_map<std::string, Kept> indexes_;
};

} // namespace

// Only bytes before the first NUL are indexed. Offset 0 and each byte after a '\n' start a line.
// For "ab\ncd\n", the starts are 0 and 3; the final '\n' starts no line, and lastLineEnd_ is 5.
XAFileLineIndex::XAFileLineIndex(std::string_view bytes) {
    const std::uint64_t textEnd = std::min(bytes.find('\0'), bytes.size());
    for (std::uint64_t index = 0; index < textEnd; ++index) {
        if (index == 0 || bytes[index - 1] == '\n') {
            lineStarts_.push_back(index);
        }
    }
    lastLineEnd_ = textEnd > 0 && bytes[textEnd - 1] == '\n' ? textEnd - 1 : textEnd;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> XAFileLineIndex::lineRange(std::uint64_t line) const {
    if (line == 0 || line > lineStarts_.size()) {
        return std::nullopt;
    }
    const std::uint64_t end = line < lineStarts_.size() ? lineStarts_[line] - 1 : lastLineEnd_;
    return std::pair(lineStarts_[line - 1], end);
}

std::shared_ptr<const XAFileLineIndex> XAFileLineIndex::indexOfFile(const std::string &path) {
    return KeptIndexes::shared().indexOfFile(path);
}

XAFileLineIndex::RunScope::RunScope() { KeptIndexes::shared().beginRun(); }

XAFileLineIndex::RunScope::~RunScope() { KeptIndexes::shared().endRun(); }
