#include "project/XAGitRepository.h"

#include "core/XALog.h"
#include "core/XAPaths.h"

#include <git2.h>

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
    if (git_repository_open(&repository_, rootPath().c_str()) == 0) {
        return true;
    }
    repository_ = nullptr;
    const git_error *error = git_error_last();
    const std::string reason = error && error->message ? error->message : "?";
    if (progress) {
        progress(XAProgressMessage(XAProgressMessageKindError,
                                   "Cannot open Git repository at " + rootPath() + ": " + reason));
    }
    return false;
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
    const std::optional<std::string> asked = pathInWorkingFolder(path);
    int ignored = 0;
    return asked && git_ignore_path_is_ignored(&ignored, repository_, asked->c_str()) == 0 && ignored != 0;
}

bool XAGitRepository::pathIsTracked(const std::string &path) {
    std::lock_guard guard(lock_);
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
