#include "project/XAGitRepository.h"

#include "core/XAFileKind.h"
#include "core/XAFilesNotRegular.h"
#include "core/XALog.h"
#include "core/XANamedPipeOpenWatch.h"
#include "core/XAPaths.h"
#include "core/XAString.h"

#include <cstdlib>
#include <filesystem>

#include <git2.h>

namespace {

// The largest file of a repository that is read.
constexpr XAFileKind kRepositoryFile{"version-control file", 1024 * XAMebibyte};

// Why the file at `path` (links followed) would block or never end when read: no value for a regular file within
// the bound, and for a missing one.
std::optional<std::string> reasonNotToRead(const std::string &path) {
    const std::optional<XAError> refusal = XAFileKindReadingError(path, kRepositoryFile);
    return refusal ? std::optional(refusal->message) : std::nullopt;
}

// The repository folder a working copy's ".git" names: the folder itself, or the one a ".git" file points at
// ("gitdir: <path>", relative to the working copy). No value when ".git" can be read as neither.
std::optional<std::string> repositoryFolder(const std::string &root, std::string &reason) {
    const std::string marker = xa_stringByAppendingPathComponent(root, ".git");
    if (xa_pathIsDirectory(marker)) {
        return marker;
    }
    XAError error;
    const std::optional<std::string> text = XAContentsOfFile(marker, &error, kRepositoryFile);
    if (!text) {
        reason = error.message;
        return std::nullopt;
    }
    std::string pointer = xa_trimmed(*text);
    if (!pointer.starts_with("gitdir:")) {
        return marker; // libgit2 refuses it itself
    }
    pointer = xa_trimmed(pointer.substr(7));
    return xa_stringByStandardizingPath(xa_isAbsolutePath(pointer) ? pointer
                                                                   : xa_stringByAppendingPathComponent(root, pointer));
}

// The excludes file Git reads when the configuration names none: $XDG_CONFIG_HOME/git/ignore or
// ~/.config/git/ignore.
std::optional<std::string> defaultExcludesFile() {
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return std::string(config) + "/git/ignore";
    }
    if (const char *home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.config/git/ignore";
    }
    return std::nullopt;
}

} // namespace

XAGitRepository::XAGitRepository(std::string rootPath) : XAVCSRepository(std::move(rootPath)) { git_libgit2_init(); }

XAGitRepository::~XAGitRepository() {
    git_repository_free(repository_);
    git_libgit2_shutdown();
}

bool XAGitRepository::validateWithProgressHandler(const XAProgressHandler &progress) {
    std::lock_guard guard(lock_);
    if (repository_) {
        return true;
    }
    const XANamedPipeOpenWatchScope watch; // a named pipe that the looks below miss would hold libgit2 for ever
    std::optional<std::string> refusal = repositoryFileNotRegular();
    if (!refusal && git_repository_open(&repository_, rootPath().c_str()) == 0) {
        if (const std::optional<std::string> ignoreFile = ignoreFileNotRegular()) {
            ignoreRulesAreRead_ = false;
            if (progress) {
                progress(XAProgressMessage(XAProgressMessageKindWarning,
                                           "Git's ignore rules of " + rootPath() + " are not applied: " + *ignoreFile));
            }
        }
        return true;
    }
    repository_ = nullptr;
    const git_error *error = git_error_last();
    const std::string reason = refusal ? *refusal : error && error->message ? error->message : "?";
    if (progress) {
        progress(XAProgressMessage(XAProgressMessageKindError,
                                   "Cannot open Git repository at " + rootPath() + ": " + reason));
    }
    return false;
}

std::optional<std::string> XAGitRepository::repositoryFileNotRegular() const {
    std::string reason;
    const std::optional<std::string> folder = repositoryFolder(rootPath(), reason);
    if (!folder) {
        return reason;
    }
    std::vector<std::string> files = {*folder};
    for (const char *name : {"config", "HEAD", "index", "commondir", "packed-refs", "gitdir"}) {
        files.push_back(xa_stringByAppendingPathComponent(*folder, name));
    }
    for (const std::string &file : files) {
        if (const std::optional<std::string> refusal = file == *folder ? std::nullopt : reasonNotToRead(file)) {
            return refusal;
        }
    }
    // The references, which resolving HEAD reads.
    const std::vector<XAFileNotRegular> references =
        XAFilesNotRegular({xa_stringByAppendingPathComponent(*folder, "refs")}, {});
    return references.empty() ? std::nullopt : std::optional(references.front().refusal.message);
}

std::optional<std::string> XAGitRepository::ignoreFileNotRegular() {
    std::vector<std::string> files = {
        xa_stringByAppendingPathComponent(git_repository_path(repository_), "info/exclude")};
    git_config *config = nullptr;
    git_buf configured = GIT_BUF_INIT;
    if (git_repository_config_snapshot(&config, repository_) == 0 &&
        git_config_get_path(&configured, config, "core.excludesfile") == 0 && configured.ptr) {
        files.emplace_back(configured.ptr);
    } else if (std::optional<std::string> fallback = defaultExcludesFile()) {
        files.push_back(std::move(*fallback));
    }
    git_buf_dispose(&configured);
    git_config_free(config);
    for (const std::string &file : files) {
        if (std::optional<std::string> refusal = reasonNotToRead(file)) {
            return refusal;
        }
    }
    return std::nullopt;
}

bool XAGitRepository::folderIgnoreFilesAreRegular(const std::string &relativePath) {
    const char *workdir = git_repository_workdir(repository_);
    if (!workdir) {
        return true;
    }
    // libgit2 reads the .gitignore of every folder from the working folder down to the path's own folder, and of the
    // path itself when it is a folder.
    std::string folder;
    const std::vector<std::string> components = xa_pathComponents(relativePath);
    for (std::size_t index = 0; index <= components.size(); ++index) {
        if (index > 0) {
            folder = folder.empty() ? components[index - 1] : folder + "/" + components[index - 1];
        }
        if (foldersWithRegularIgnores_.contains(folder)) {
            continue;
        }
        const std::string absolute = xa_stringByAppendingPathComponent(workdir, folder);
        if (index == components.size() && !xa_pathIsDirectory(absolute)) {
            break;
        }
        const std::string ignoreFile = xa_stringByAppendingPathComponent(absolute, ".gitignore");
        if (const std::optional<std::string> refusal = reasonNotToRead(ignoreFile)) {
            if (reportedIgnoreFiles_.insert(ignoreFile).second) {
                XALog(XALogLevelWarning, "Git's ignore rules below " + absolute + " are not applied: " + *refusal);
            }
            return false;
        }
        foldersWithRegularIgnores_.insert(folder);
    }
    return true;
}

std::optional<std::string> XAGitRepository::pathInWorkingFolder(const std::string &path) {
    if (path.empty() || !repository_) {
        return std::nullopt;
    }
    const std::string asked = xa_stringByStandardizingPath(path);
    if (!xa_isAbsolutePath(path)) {
        return asked;
    }
    const char *workdir = git_repository_workdir(repository_);
    const std::string workingFolder = workdir ? xa_stringByStandardizingPath(workdir) : std::string();
    if (workingFolder.empty() || !XAPathIsInsideOrEqual(asked, workingFolder)) {
        return std::nullopt; // libgit2 would match the name against the patterns wherever the file is
    }
    return xa_stringByStandardizingPath(xa_relativePathFromPath(asked, workingFolder));
}

bool XAGitRepository::pathIsIgnored(const std::string &path) {
    std::lock_guard guard(lock_);
    const XANamedPipeOpenWatchScope watch;
    const std::optional<std::string> asked = pathInWorkingFolder(path);
    int ignored = 0;
    return asked && ignoreRulesAreRead_ && folderIgnoreFilesAreRegular(*asked) &&
           git_ignore_path_is_ignored(&ignored, repository_, asked->c_str()) == 0 && ignored != 0;
}

bool XAGitRepository::pathIsTracked(const std::string &path) {
    std::lock_guard guard(lock_);
    const XANamedPipeOpenWatchScope watch;
    const std::optional<std::string> asked = pathInWorkingFolder(path);
    git_index *index = nullptr; // owned by the repository
    if (!asked || git_repository_index(&index, repository_) != 0) {
        return false;
    }
    std::size_t position = 0;
    const bool tracked = git_index_get_bypath(index, asked->c_str(), 0) != nullptr ||
                         git_index_find_prefix(&position, index, (*asked + "/").c_str()) == 0 ||
                         isInsideSubmodule(index, *asked);
    git_index_free(index);
    return tracked;
}

// A submodule is one index entry of its own (a commit, "gitlink"); the files inside it are tracked by the submodule's
// repository, so no entry of this index names them.
bool XAGitRepository::isInsideSubmodule(git_index *index, const std::string &relativePath) {
    for (std::size_t slash = relativePath.find('/'); slash != std::string::npos;
         slash = relativePath.find('/', slash + 1)) {
        const git_index_entry *entry = git_index_get_bypath(index, relativePath.substr(0, slash).c_str(), 0);
        if (entry && entry->mode == GIT_FILEMODE_COMMIT) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> XAGitRepository::currentRevision() {
    std::lock_guard guard(lock_);
    const XANamedPipeOpenWatchScope watch;
    if (!repository_) {
        return std::nullopt;
    }
    git_oid commit;
    const int code = git_reference_name_to_id(&commit, repository_, "HEAD");
    if (code == 0) {
        return std::string(git_oid_tostr_s(&commit));
    }
    if (code == GIT_ENOTFOUND) {
        XALog(XALogLevelError, "Error: Cannot get Git revision: HEAD is missing");
    } else {
        XALog(XALogLevelError, "Error: Cannot get Git revision: error code %d", code);
    }
    return std::nullopt;
}
