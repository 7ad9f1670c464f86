/*
 * Copies a fixture project into a scratch folder, at work/<projectFolderName>, and turns it into
 * the working copy a test asks for. XAPrepareWorkingCopy runs the steps in a fixed order: copy the
 * project, make the root marker, write the extra files, stage the tracked files, then add
 * submodules. Staging and submodule commits read files from disk, so they must come after the
 * files are written. Each libgit2 helper runs between git_libgit2_init and git_libgit2_shutdown,
 * except commitFolderAsRepository, which runs inside the span opened by addSubmodules. The result
 * is the path of the copied project's .xcodeproj.
 */
#include "XAWorkingCopySupport.h"
#include "support/XATestPaths.h"

#include <git2.h>

#include <filesystem>

namespace fs = std::filesystem;

// The eight patterns each end in a newline, so a test can append more patterns with + and each one
// starts on a line of its own.
const char *const kXARecommendedGitIgnore = "build/\nDerivedData/\n.DS_Store\n*.swp\n*.mode1v3\n*.mode2v3\n"
                                            "*.perspectivev3\n*.moved-aside\n";

namespace {

void makeGitRepository(const std::string &root) {
    git_libgit2_init();
    git_repository *repository = nullptr;
    // Flags 0 make a normal repository with a working directory, so root itself becomes the top of
    // the working copy.
    const int status = git_repository_init(&repository, root.c_str(), 0);
    EXPECT_EQ(status, 0) << "cannot make a Git repository at " << root;
    git_repository_free(repository);
    git_libgit2_shutdown();
}

void addToIndex(const std::string &root, const std::string &projectFolder, const std::vector<std::string> &files) {
    git_libgit2_init();
    git_repository *repository = nullptr;
    git_index *index = nullptr;
    ASSERT_EQ(git_repository_open(&repository, root.c_str()), 0) << "cannot open the Git repository at " << root;
    ASSERT_EQ(git_repository_index(&index, repository), 0);
    for (const std::string &file : files) {
        // Index paths are relative to the repository root and use forward slashes. With
        // rootAboveProject, the file App/a.m becomes <projectFolderName>/App/a.m.
        const std::string relative = fs::relative(projectFolder + "/" + file, root).generic_string();
        // git_index_add_bypath reads the file from the working directory, so the file must already
        // exist on disk.
        EXPECT_EQ(git_index_add_bypath(index, relative.c_str()), 0) << "cannot add " << relative << " to the index";
    }
    EXPECT_EQ(git_index_write(index), 0);
    git_index_free(index);
    git_repository_free(repository);
    git_libgit2_shutdown();
}

// Commits every file of the folder as a repository of its own; gives the commit.
git_oid commitFolderAsRepository(const std::string &folder) {
    // Needs an initialised libgit2, because it does not call git_libgit2_init itself.
    git_oid commit{};
    git_repository *repository = nullptr;
    git_index *index = nullptr;
    git_tree *tree = nullptr;
    git_signature *signature = nullptr;
    git_oid treeID{};
    EXPECT_EQ(git_repository_init(&repository, folder.c_str(), 0), 0) << "cannot make a Git repository at " << folder;
    EXPECT_EQ(git_repository_index(&index, repository), 0);
    // A null pathspec stages every file of the folder.
    EXPECT_EQ(git_index_add_all(index, nullptr, GIT_INDEX_ADD_DEFAULT, nullptr, nullptr), 0);
    EXPECT_EQ(git_index_write(index), 0);
    EXPECT_EQ(git_index_write_tree(&treeID, index), 0);
    EXPECT_EQ(git_tree_lookup(&tree, repository, &treeID), 0);
    // The signature time is fixed at 0, so the commit does not depend on the clock.
    EXPECT_EQ(git_signature_new(&signature, "Tessary Tests", "tests@example.org", 0, 0), 0);
    // Updating HEAD makes the commit the tip of the new repository's current branch.
    EXPECT_EQ(
        git_commit_create_v(&commit, repository, "HEAD", signature, signature, nullptr, "Submodule files", tree, 0), 0);
    git_signature_free(signature);
    git_tree_free(tree);
    git_index_free(index);
    git_repository_free(repository);
    return commit;
}

// Makes each folder a submodule of the working copy at `root`: its own repository, and a gitlink in the index.
void addSubmodules(const std::string &root, const std::string &projectFolder, const std::vector<std::string> &folders) {
    git_libgit2_init();
    git_repository *repository = nullptr;
    git_index *index = nullptr;
    ASSERT_EQ(git_repository_open(&repository, root.c_str()), 0) << "cannot open the Git repository at " << root;
    ASSERT_EQ(git_repository_index(&index, repository), 0);
    for (const std::string &folder : folders) {
        const std::string relative = fs::relative(projectFolder + "/" + folder, root).generic_string();
        git_index_entry entry{};
        // A commit mode makes the entry a gitlink to the commit, not a file, which is how Git
        // records a submodule in the parent's index.
        entry.mode = GIT_FILEMODE_COMMIT;
        // The pointer is only used until git_index_add below, and relative stays alive for the
        // whole loop body.
        entry.path = relative.c_str();
        entry.id = commitFolderAsRepository(projectFolder + "/" + folder);
        EXPECT_EQ(git_index_add(index, &entry), 0) << "cannot add the submodule " << relative << " to the index";
    }
    EXPECT_EQ(git_index_write(index), 0);
    git_index_free(index);
    git_repository_free(repository);
    git_libgit2_shutdown();
}

void makeMarker(XAWorkingCopyKind kind, const std::string &root) {
    switch (kind) {
    case XAWorkingCopyKind::Git:
        makeGitRepository(root);
        break;
    case XAWorkingCopyKind::BrokenGit:
        // The marker is a .git file rather than a folder, and its content is not a gitdir line, so
        // it looks like Git but cannot be opened.
        std::ofstream(root + "/.git") << "\x01\x7f garbage, not a gitdir line\n";
        break;
    case XAWorkingCopyKind::Mercurial:
        fs::create_directories(root + "/.hg");
        break;
    case XAWorkingCopyKind::None:
        break;
    }
}

std::string xcodeprojIn(const std::string &folder) {
    // If the folder holds several .xcodeproj bundles, which one is found first depends on the
    // directory iteration order.
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".xcodeproj") {
            return entry.path().string();
        }
    }
    // The test is marked failed, and a path that does not exist is returned so the caller can go
    // on and report its own failures.
    ADD_FAILURE() << "no .xcodeproj in " << folder;
    return folder + "/missing.xcodeproj";
}

} // namespace

std::string XAPrepareWorkingCopy(const XAScratchFolder &scratch, const std::string &fixture,
                                 const XAWorkingCopy &workingCopy) {
    // A path that starts with a slash is used as it is, like kTidyProject. Any other name is
    // looked up under the vcs fixtures.
    const std::string source = fixture.starts_with("/") ? fixture : XATestFixturePath("vcs/" + fixture);
    const std::string projectFolder = scratch / ("work/" + workingCopy.projectFolderName);
    std::error_code error;
    fs::create_directories(projectFolder, error);
    // With a folder as the source, recursive copy puts the source's contents into projectFolder
    // rather than a subfolder of that name.
    fs::copy(source, projectFolder, fs::copy_options::recursive, error);
    EXPECT_FALSE(error) << "cannot copy " << source << ": " << error.message();
    // With rootAboveProject, the repository sits at scratch/work, one level above the project.
    const std::string root = workingCopy.rootAboveProject ? scratch / "work" : projectFolder;
    makeMarker(workingCopy.kind, root);
    for (const auto &[relativePath, contents] : workingCopy.files) {
        // Paths are relative to the project folder. For example, ../.gitignore becomes
        // work/<name>/../.gitignore, which is the root above the project.
        scratch.write("work/" + workingCopy.projectFolderName + "/" + relativePath, contents);
    }
    // Staging and submodules open root as a Git repository, so they work only when kind is Git.
    if (!workingCopy.trackedFiles.empty()) {
        addToIndex(root, projectFolder, workingCopy.trackedFiles);
    }
    if (!workingCopy.submodules.empty()) {
        addSubmodules(root, projectFolder, workingCopy.submodules);
    }
    return xcodeprojIn(projectFolder);
}
