/*
 * Checks version-control detection and the Git repository wrapper against real folders built in
 * scratch space. A detection table lays out marker folders and files for several systems and
 * expects the system and root found from each start folder. The repository tests commit a small
 * Git repository and ask which paths are ignored or tracked and what the current revision is.
 * Projects are checked to detect their repository only once when several threads ask at the same
 * time. Repositories are checked never to block when files they read are named pipes, with a
 * helper that releases such a read and reports that it happened.
 */
#include "project/XAGitRepository.h"
#include "project/XAProject.h"
#include "project/XAVersionControl.h"

#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XATask.h"
#include "project/XAProjectModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

namespace {

// Runs git in a folder with a fixed identity and no user or system configuration; returns its standard output.
std::string git(const std::string &folder, std::vector<std::string> arguments) {
    // The -c options must come before the subcommand, where git takes global options; they give
    // commits an author without any configuration file.
    arguments.insert(arguments.begin(), {"-c", "user.name=Test", "-c", "user.email=test@example.com"});
    // The bare PATH and a HOME that does not exist keep per-user settings out, and
    // GIT_CONFIG_NOSYSTEM keeps out the system file.
    const XATaskResults results = XATask::xa_execute("git", arguments, folder, std::nullopt, [](XATaskSetup &setup) {
        setup.xa_addEnvironmentVariablesFromDictionary(
            {{"PATH", "/usr/bin:/bin"}, {"HOME", "/nonexistent"}, {"GIT_CONFIG_NOSYSTEM", "1"}});
    });
    // A failing command fails the calling test but still returns, so the test goes on; the message
    // carries git's standard error and any launch error.
    EXPECT_EQ(results.exitStatus, 0) << results.standardError.value_or("") << results.error.value_or(XAError()).message;
    // Trimmed so that output such as the commit ID from rev-parse compares equal without its
    // newline.
    return xa_trimmed(results.standardOutput.value_or(""));
}

void makeFolder(const std::string &path) { std::filesystem::create_directories(path); }

// Runs `work` on a thread of its own and waits for it a few seconds. Work that is still waiting then (on a named pipe
// that no one writes) is released by opening the pipe for writing and closing it, which gives its reader the end of
// the file, and the result says that it waited.
template <typename Work> bool finishesWithoutWaitingOn(const std::string &pipe, Work work) {
    // std::launch::async forces a real thread; with a deferred launch wait_for would report the
    // task as deferred and never run it.
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
        return true;
    }
    // Opening a pipe for writing without blocking fails while no reader has it open, so the loop
    // polls. Once the work opens it, opening and closing gives it end of file. The loop repeats
    // because the work may open the pipe again after the first release.
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    // Reached only after the work has returned, so captured results are complete either way.
    return false;
}

} // namespace

// Nearest marker wins, with Git searched above any Subversion stack: hg/inner reports its own
// .git, "both" reports Git over .hg, and gitsvn/s/p climbs to gitsvn. Subversion climbs only
// through unbroken .svn folders: svn/a/b reaches svn because svn/a and svn both have one, while
// svngap/x/y stays put because svngap/x has none.
TEST(XAVersionControl, DetectionTable) {
    XAScratchFolder folder;
    // Expected roots are built from the standardized scratch path because the paths found are
    // compared as standardized strings.
    const std::string root = xa_stringByStandardizingPath(folder.path());
    for (const char *marker : {"deep/.git", "hg/.hg", "hg/inner/.git", "both/.git", "both/.hg", "bzr/.bzr",
                               "fossil/_FOSSIL_", "fossil2/.fslckout", "svn/.svn", "svn/a/.svn", "svn/a/b/.svn",
                               "gitsvn/.git", "gitsvn/s/.svn", "gitsvn/s/p/.svn", "svngap/.svn", "svngap/x/y/.svn"}) {
        makeFolder(folder / marker);
    }
    // A .git file rather than a folder, pointing elsewhere, still makes its folder a Git root.
    folder.write("worktree/.git", "gitdir: /elsewhere/.git/worktrees/w\n");
    for (const char *plain : {"deep/a/b/c", "hg/inner/p", "worktree/p", "plain/p", "svngap/x/y"}) {
        makeFolder(folder / plain);
    }
    struct Case {
        std::string folder;
        XAVersionControlLocation expected;
    } cases[] = {
        {folder / "deep/a/b/c", {XAVersionControlSystemGit, root + "/deep"}},
        {folder / "deep", {XAVersionControlSystemGit, root + "/deep"}},
        {folder / "worktree/p", {XAVersionControlSystemGit, root + "/worktree"}},
        {folder / "hg/inner/p", {XAVersionControlSystemGit, root + "/hg/inner"}},
        {folder / "both", {XAVersionControlSystemGit, root + "/both"}},
        {folder / "bzr", {XAVersionControlSystemBazaar, root + "/bzr"}},
        {folder / "fossil", {XAVersionControlSystemFossil, root + "/fossil"}},
        {folder / "fossil2", {XAVersionControlSystemFossil, root + "/fossil2"}},
        {folder / "svn/a/b", {XAVersionControlSystemSubversion, root + "/svn"}},
        {folder / "gitsvn/s/p", {XAVersionControlSystemGit, root + "/gitsvn"}},
        {folder / "svngap/x/y", {XAVersionControlSystemSubversion, root + "/svngap/x/y"}},
        {folder / "plain/p", {}},
        {folder / "plain/p/../../deep/./a", {XAVersionControlSystemGit, root + "/deep"}},
        {"/", {}},
        {"", {}},
    };
    for (const Case &c : cases) {
        const XAVersionControlLocation found = XAVersionControlLocationOfFolder(c.folder);
        EXPECT_EQ(found.system, c.expected.system) << c.folder;
        EXPECT_EQ(found.rootPath, c.expected.rootPath) << c.folder;
    }
}

TEST(XAVersionControl, SystemNames) {
    // The supported names come in this order, and both 0 and 42 give the placeholder "?".
    EXPECT_THAT(XAProject::allSupportedVersionControlSystemNames(),
                ElementsAre("Git", "Mercurial", "Bazaar", "Subversion", "Fossil"));
    EXPECT_EQ(XAProject::nameForVersionControlSystem(0), "?");
    EXPECT_EQ(XAProject::nameForVersionControlSystem(42), "?");
}

class XAGitRepositoryTest : public ::testing::Test {
protected:
    // Commits one source file and an ignore file for *.log and build/; build is left empty, and
    // git records no empty folders.
    void SetUp() override {
        // Standardized so that paths built from root_ match the repository's own paths.
        root_ = xa_stringByStandardizingPath(folder_ / "repo");
        makeFolder(root_);
        git(root_, {"init", "-q"});
        folder_.write("repo/.gitignore", "*.log\nbuild/\n");
        folder_.write("repo/App/main.m", "int main(void) { return 0; }\n");
        makeFolder(root_ + "/build");
        git(root_, {"add", "."});
        git(root_, {"commit", "-q", "-m", "first"});
    }

    XAScratchFolder folder_;
    std::string root_;
};

// Relative paths resolve against the working folder, so "App/other.log" is ignored and
// "App/./main.m" is not. root_ + "2" shares root_ as a prefix but is another folder, and an empty
// path is never ignored.
TEST_F(XAGitRepositoryTest, AnswersIgnoreQuestionsInsideAndOutsideItsWorkingFolder) {
    XAGitRepository repository(root_);
    ASSERT_TRUE(repository.validateWithProgressHandler(nullptr));
    EXPECT_EQ(repository.versionControlSystemName(), "Git");
    struct Case {
        std::string path;
        bool ignored;
    } cases[] = {
        {root_ + "/App/debug.log", true}, {root_ + "/App/main.m", false},
        {root_ + "/build", true},         {"App/other.log", true},
        {"App/./main.m", false},          {root_ + "2/App/debug.log", false},
        {"/elsewhere/debug.log", false},  {"", false},
    };
    // Paths outside the working folder are never ignored, though their names match "*.log".
    for (const Case &c : cases) {
        EXPECT_EQ(repository.pathIsIgnored(c.path), c.ignored) << c.path;
    }
}

// build/kept.log is force-added past the build/ rule, so it and the folder build count as tracked.
// App counts because a file below it is tracked, App/new.m is written but never added, and "Ap", a
// mere prefix of App, does not count.
TEST_F(XAGitRepositoryTest, TracksCommittedFilesAndFoldersEvenWhereTheIgnoreRulesMatch) {
    folder_.write("repo/build/kept.log", "added on purpose\n");
    folder_.write("repo/App/new.m", "\n");
    git(root_, {"add", "-f", "build/kept.log"});
    XAGitRepository repository(root_);
    ASSERT_TRUE(repository.validateWithProgressHandler(nullptr));
    struct Case {
        std::string path;
        bool tracked;
    } cases[] = {
        {root_ + "/App/main.m", true},
        {"App/main.m", true},
        {root_ + "/build/kept.log", true},
        {root_ + "/build", true},
        {root_ + "/App", true},
        {root_ + "/App/new.m", false},
        {root_ + "/Ap", false},
        {root_ + "2/App/main.m", false},
        {"", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(repository.pathIsTracked(c.path), c.tracked) << c.path;
    }
}

TEST_F(XAGitRepositoryTest, CurrentRevisionIsTheCommitOfHEAD) {
    XAGitRepository repository(root_);
    ASSERT_TRUE(repository.validateWithProgressHandler(nullptr));
    // The revision must equal what git itself reports for HEAD.
    EXPECT_EQ(repository.currentRevision(), git(root_, {"rev-parse", "HEAD"}));

    const std::string empty = folder_ / "empty";
    makeFolder(empty);
    // A repository with no commits validates, but its HEAD names no commit.
    git(empty, {"init", "-q"});
    XAGitRepository emptyRepository(empty);
    ASSERT_TRUE(emptyRepository.validateWithProgressHandler(nullptr));
    XALogCapture log;
    EXPECT_EQ(emptyRepository.currentRevision(), std::nullopt);
    // The missing revision gives no value and exactly one log line, at level 4.
    EXPECT_THAT(log.lines(), ElementsAre(std::pair(4, "Error: Cannot get Git revision: HEAD is missing")));
}

// Before detection the project reports no system and its own folder as root. Four threads race to
// detect, and the later single call must keep the very same repository pointer rather than make
// another.
TEST_F(XAGitRepositoryTest, ProjectFindsItsRepositoryOnceAndKeepsIt) {
    XAProject project(root_ + "/App/App.xcodeproj");
    EXPECT_EQ(project.versionControlSystem(), XAVersionControlSystemNone);
    EXPECT_EQ(project.effectiveRootPath(), root_ + "/App");
    std::vector<std::thread> threads;
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back([&project] { project.determineAndCacheVCSInfoWithProgress(nullptr); });
    }
    for (auto &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(project.versionControlSystem(), XAVersionControlSystemGit);
    EXPECT_EQ(project.versionControlRootPath(), root_);
    EXPECT_EQ(project.effectiveRootPath(), root_);
    auto repository = project.versionControlRepository();
    ASSERT_TRUE(repository);
    EXPECT_TRUE(repository->pathIsIgnored(root_ + "/App/x.log"));
    project.determineAndCacheVCSInfoWithProgress(nullptr);
    EXPECT_EQ(project.versionControlRepository(), repository);
}

// The .git file points to a gitdir that does not exist, so the root is still found from the marker
// but opening fails. Four racing threads yet a single recorded error show that detection, and its
// failure, happened once and were kept.
TEST(XAVersionControl, AGitWorkingCopyWhoseRepositoryCannotBeOpenedKeepsItsRootButNoRepository) {
    XAScratchFolder folder;
    folder.write("broken/.git", "gitdir: /nonexistent/.git\n");
    makeFolder(folder / "broken/App");
    XAProject project(folder / "broken/App/App.xcodeproj");
    XAProgressRecorder recorder;
    std::vector<std::thread> threads;
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back([&] { project.determineAndCacheVCSInfoWithProgress(recorder.handler()); });
    }
    for (auto &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(project.versionControlSystem(), XAVersionControlSystemGit);
    EXPECT_EQ(project.versionControlRootPath(), xa_stringByStandardizingPath(folder / "broken"));
    EXPECT_EQ(project.versionControlRepository(), nullptr);
    const auto errors = recorder.texts(XAProgressMessageKindError);
    ASSERT_THAT(errors, SizeIs(1)); // detection ran once
    EXPECT_THAT(errors[0],
                HasSubstr("Cannot open Git repository at " + xa_stringByStandardizingPath(folder / "broken")));
}

// Files that libgit2 reads are named pipes: it would wait on each for ever. A repository file makes the repository
// unusable, an ignore file of the repository or its configuration turns the ignore rules off, a folder's .gitignore
// leaves the paths below it unignored; each is named, and nothing waits.
TEST_F(XAGitRepositoryTest, NamedPipesAmongTheFilesGitReadsAreNamedAndNeverWaitedOn) {
    // A second folder's ignore file stays readable when App/.gitignore is the pipe, so Other/x.tmp
    // is still expected to be ignored then.
    folder_.write("repo/Other/.gitignore", "*.tmp\n");
    const std::string excludes = folder_ / "excludes";
    // Written into the repository's own configuration, so that the excludes path, later made a
    // pipe, is one that libgit2 reads.
    git(root_, {"config", "core.excludesFile", excludes});
    struct Case {
        std::string pipe;
        bool opens;
        // opens is the expected result of validation; ignored lists paths with the answer expected
        // from pathIsIgnored.
        std::string namedIn; // "error", "warning" or "log"
        std::vector<std::pair<std::string, bool>> ignored;
    } cases[] = {
        {root_ + "/.git/config", false, "error", {}},
        {root_ + "/.git/HEAD", false, "error", {}},
        {root_ + "/.git/index", false, "error", {}},
        {root_ + "/.git/info/exclude", true, "warning", {{"App/debug.log", false}}},
        {excludes, true, "warning", {{"App/debug.log", false}}},
        {root_ + "/.gitignore", true, "log", {{"App/debug.log", false}, {root_ + "/build", false}}},
        {root_ + "/App/.gitignore", true, "log", {{"App/debug.log", false}, {"Other/x.tmp", true}, {"y.log", true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pipe);
        // Each case moves the real file aside, puts a pipe in its place and restores the file at
        // the end, so no case sees another's pipe.
        const std::string saved = folder_ / "saved";
        if (std::filesystem::exists(c.pipe)) {
            std::filesystem::rename(c.pipe, saved);
        }
        // The pipe's folder may not exist yet, as for the excludes file.
        makeFolder(xa_stringByDeletingLastPathComponent(c.pipe));
        ASSERT_EQ(::mkfifo(c.pipe.c_str(), 0644), 0);
        XALogCapture log;
        XAProgressRecorder recorder;
        XAGitRepository repository(root_);
        bool opened = false;
        std::vector<bool> answers;
        // All four kinds of queries run inside the guard, since any of them might read the pipe;
        // only that they return matters for the last two.
        EXPECT_TRUE(finishesWithoutWaitingOn(c.pipe, [&] {
            opened = repository.validateWithProgressHandler(recorder.handler());
            for (const auto &[path, ignored] : c.ignored) {
                answers.push_back(repository.pathIsIgnored(path));
            }
            repository.pathIsTracked(root_ + "/App/main.m");
            repository.currentRevision();
        }));
        EXPECT_EQ(opened, c.opens);
        for (std::size_t index = 0; index < answers.size(); ++index) {
            EXPECT_EQ(answers[index], c.ignored[index].second) << c.ignored[index].first;
        }
        std::string named;
        // Messages about folder ignore files go to the log; the others go to the recorder as
        // errors or warnings.
        if (c.namedIn == "log") {
            for (const auto &[level, line] : log.lines()) {
                named += line + "\n";
            }
        } else {
            for (const std::string &text :
                 recorder.texts(c.namedIn == "error" ? XAProgressMessageKindError : XAProgressMessageKindWarning)) {
                named += text + "\n";
            }
        }
        // Whichever channel is used, it must name the pipe's full path.
        EXPECT_THAT(named, HasSubstr(c.pipe + " is not read: it is a named pipe"));
        // The pipe is removed before the saved file is moved back into its place.
        std::filesystem::remove(c.pipe);
        if (std::filesystem::exists(saved)) {
            std::filesystem::rename(saved, c.pipe);
        }
    }
}
