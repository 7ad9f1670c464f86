#include "core/XAFilesNotRegular.h"

#include "core/XAFileKind.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "core/XAString.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Folders that hold no headers and may hold many files.
bool entersFolderNamed(const std::string &name) {
    static const std::set<std::string> kVersionControl = {".git", ".svn", ".hg", ".bzr"};
    static const std::set<std::string> kNoHeaders = {"xcassets", "xcodeproj", "xcworkspace"};
    return !kVersionControl.contains(name) && !kNoHeaders.contains(xa_asciiLowercased(xa_pathExtension(name)));
}

struct XAFolderIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const XAFolderIdentity &) const = default;
};

// One walk over folders, collecting what is not a regular file.
class XAFilesNotRegularWalk {
public:
    // Records the file when what it leads to is neither a regular file nor a folder; the folder's status when it leads
    // to one.
    std::optional<struct stat> look(const std::string &path) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            return std::nullopt; // a link that leads nowhere: the compiler finds no file
        }
        if (S_ISDIR(status.st_mode)) {
            return status;
        }
        if (!S_ISREG(status.st_mode) && !found_.contains(path)) {
            found_.emplace(path, XAFileNotRegular{path, *XAFileKindStatusError(path, status, XAFileKindAny)});
        }
        return std::nullopt;
    }

    void walk(const std::string &root) {
        if (std::optional<std::string> refusal = XAReasonNotToWalkProjectFolder(root)) {
            XALog(XALogLevelDebug, *refusal);
            return;
        }
        std::size_t entries = 0;
        std::vector<std::pair<std::string, std::vector<XAFolderIdentity>>> pending = {{root, {}}};
        while (!pending.empty()) {
            auto [folder, ancestors] = std::move(pending.back());
            pending.pop_back();
            if (!readFolder(folder, ancestors, entries, pending)) {
                XALog(XALogLevelWarning, XAProjectFolderLimitMessage(root));
                return;
            }
        }
    }

    std::vector<XAFileNotRegular> found() const {
        std::vector<XAFileNotRegular> files;
        for (const auto &[path, file] : found_) {
            files.push_back(file);
        }
        return files;
    }

private:
    // Reads one folder, queueing its folders (with the folders it lies in); false when the entries reached the bound.
    bool readFolder(const std::string &folder, std::vector<XAFolderIdentity> ancestors, std::size_t &entries,
                    std::vector<std::pair<std::string, std::vector<XAFolderIdentity>>> &pending) {
        DIR *directory = ::opendir(folder.c_str());
        if (!directory) {
            return true;
        }
        struct stat own {};
        if (::fstat(::dirfd(directory), &own) == 0) {
            ancestors.push_back({own.st_dev, own.st_ino});
        }
        bool withinBound = true;
        while (const dirent *entry = ::readdir(directory)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            if (++entries > XAMaximumEntriesOfProjectFolder) {
                withinBound = false;
                break;
            }
            const std::string path = xa_stringByAppendingPathComponent(folder, name);
            if (entry->d_type == DT_REG) {
                continue;
            }
            if (entry->d_type == DT_DIR) {
                if (entersFolderNamed(name)) {
                    pending.emplace_back(path, ancestors);
                }
                continue;
            }
            // A link, something else, or a file system that does not tell the type.
            const std::optional<struct stat> target = look(path);
            if (target && entersFolderNamed(name) &&
                std::find(ancestors.begin(), ancestors.end(), XAFolderIdentity{target->st_dev, target->st_ino}) ==
                    ancestors.end()) {
                pending.emplace_back(path, ancestors);
            }
        }
        ::closedir(directory);
        return withinBound;
    }

    std::map<std::string, XAFileNotRegular> found_;
};

// The folders standardised, each once, without those inside another.
std::vector<std::string> outermostFolders(const std::vector<std::string> &folders) {
    std::vector<std::string> sorted;
    for (const std::string &folder : folders) {
        if (!folder.empty()) {
            sorted.push_back(xa_stringByStandardizingPath(folder));
        }
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> outermost;
    for (const std::string &folder : sorted) {
        if (outermost.empty() || !XAPathIsInsideOrEqual(folder, outermost.back())) {
            outermost.push_back(folder);
        }
    }
    return outermost;
}

} // namespace

std::vector<XAFileNotRegular> XAFilesNotRegular(const std::vector<std::string> &folders,
                                                const std::vector<std::string> &files) {
    XAFilesNotRegularWalk walk;
    for (const std::string &folder : outermostFolders(folders)) {
        walk.walk(folder);
    }
    for (const std::string &file : files) {
        walk.look(xa_stringByStandardizingPath(file));
    }
    return walk.found();
}
