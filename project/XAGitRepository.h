#pragma once

#include "project/XAVersionControl.h"

#include <mutex>
#include <optional>
#include <set>
#include <string>

struct git_index;
struct git_repository;

// A Git working copy, read through libgit2. Every libgit2 call on one repository holds the repository's own lock,
// since rules ask it from several threads at once.
//
// libgit2 opens the files it reads without looking at what they are, and a named pipe in their place would keep it
// waiting for ever. So the repository's own files are looked at before it is opened (one that is not a regular file
// makes it unusable), and the ignore files before ignore questions are asked: the repository's exclusions and the
// excludes file its configuration names when it is opened (one that is not regular turns ignore rules off, with a
// warning), each folder's .gitignore on the way to an asked path (one that is not regular leaves the path unignored,
// with a warning naming it once).
class XAGitRepository : public XAVCSRepository {
public:
    explicit XAGitRepository(std::string rootPath);
    ~XAGitRepository() override;

    std::string versionControlSystemName() const override { return "Git"; }
    // Opens the repository at the root path (once); a failure sends "Cannot open Git repository at <root>: <reason>"
    // as an error to the handler, an ignore file that is not regular a warning that names it.
    bool validateWithProgressHandler(const XAProgressHandler &progress) override;
    // An absolute path inside the working folder (whole path components: "/repo2/x" is not inside "/repo") is asked
    // relative to it; a relative path is asked as it is. An absolute path outside the working folder is not ignored:
    // the repository's rules do not reach there (libgit2 would match its name against the patterns all the same).
    // False for an empty path, an unopened repository and whatever libgit2 cannot answer.
    bool pathIsIgnored(const std::string &path) override;
    // Whether the index holds the path, an entry inside it for a folder, or a submodule that holds it; asked like
    // pathIsIgnored. False for an unopened repository and whatever libgit2 cannot answer.
    bool pathIsTracked(const std::string &path) override;
    // The commit id of HEAD as 40 hexadecimal digits; no value (logged) when HEAD does not resolve, as in a repository
    // without commits ("HEAD is missing").
    std::optional<std::string> currentRevision() override;

private:
    // The first file that libgit2 would read to open the repository and is not a regular file (or a folder where
    // one is expected), with the reason; no value when there is none.
    std::optional<std::string> repositoryFileNotRegular() const;
    // The first of the repository-wide ignore files (its exclusions, the configured excludes file) that is not a
    // regular file, with the reason. Called with the lock held, after opening.
    std::optional<std::string> ignoreFileNotRegular();
    // Whether every folder's .gitignore from the working folder down to the relative path's folder is a regular file
    // or missing; the first that is not is logged once. Called with the lock held.
    bool folderIgnoreFilesAreRegular(const std::string &relativePath);
    // The path as libgit2 asks it: relative to the working folder; no value for an absolute path outside it. Called
    // with the lock held.
    std::optional<std::string> pathInWorkingFolder(const std::string &path);
    // Whether a folder above the path (relative to the working folder) is a submodule of the index.
    static bool isInsideSubmodule(git_index *index, const std::string &relativePath);

    std::recursive_mutex lock_;
    git_repository *repository_ = nullptr;
    bool ignoreRulesAreRead_ = true;                  // false when a repository-wide ignore file is not regular
    std::set<std::string> foldersWithRegularIgnores_; // relative folders whose .gitignore was looked at and is fine
    std::set<std::string> reportedIgnoreFiles_;
};
