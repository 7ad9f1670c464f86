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

// The folders of the operating system itself: what lies there is the machine's, never a project's, and the device
// and process folders hold files that a compiler must never open. xa_isSystemPath adds /usr, the SDKs and the
// developer folder.
bool isOperatingSystemFolder(const std::string &path) {
    static const std::vector<std::string> kFolders = {"/bin",   "/boot",   "/dev",  "/etc", "/lib",  "/lib32",
                                                      "/lib64", "/libx32", "/proc", "/run", "/sbin", "/sys"};
    return xa_isSystemPath(path) || std::ranges::any_of(kFolders, [&path](const std::string &folder) {
               return XAPathIsInsideOrEqual(path, folder);
           });
}

struct XAFolderIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const XAFolderIdentity &) const = default;
};

// One walk over folders, collecting what is not a regular file.
class XAFilesNotRegularWalk {
public:
    // `roots` are the folders the walk will cover, standardised.
    explicit XAFilesNotRegularWalk(const std::vector<std::string> &roots) {
        for (const std::string &root : roots) {
            std::error_code error;
            const std::filesystem::path real = std::filesystem::canonical(root, error);
            realRoots_.push_back(error ? root : real.string());
        }
    }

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
                    ancestors.end() &&
                followsLinkToFolder(path)) {
                pending.emplace_back(path, ancestors);
            }
        }
        ::closedir(directory);
        return withinBound;
    }

    // Whether the walk goes on through a link to a folder: not when the folder is the root of the file system, holds
    // a folder the walk covers (the walk would cover it again, and whatever lies beside it), or is a folder of the
    // operating system outside those the walk covers (a link to /lib or /dev leads to the machine's files, not the
    // project's). A link to a folder of shared sources beside the project is followed.
    bool followsLinkToFolder(const std::string &link) const {
        std::error_code error;
        const std::string real = std::filesystem::canonical(link, error).string();
        if (error) {
            return false;
        }
        const bool insideRoot = std::ranges::any_of(
            realRoots_, [&real](const std::string &root) { return XAPathIsInsideOrEqual(real, root); });
        const bool holdsRoot = std::ranges::any_of(
            realRoots_, [&real](const std::string &root) { return XAPathIsInsideOrEqual(root, real); });
        if (real == "/" || holdsRoot || (!insideRoot && isOperatingSystemFolder(real))) {
            XALog(XALogLevelDebug, "The link " + link + " to " + real +
                                       " is not followed in the search for files "
                                       "that are not regular files: it leads above the searched folders or into the "
                                       "system's own folders");
            return false;
        }
        return true;
    }

    std::vector<std::string> realRoots_;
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
    const std::vector<std::string> roots = outermostFolders(folders);
    XAFilesNotRegularWalk walk(roots);
    for (const std::string &folder : roots) {
        walk.walk(folder);
    }
    for (const std::string &file : files) {
        walk.look(xa_stringByStandardizingPath(file));
    }
    return walk.found();
}
