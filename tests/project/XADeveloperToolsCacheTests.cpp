/*
 * Tests that developer-tool answers stored on disk by XADeveloperToolsCache reach a new cache
 * object only while everything they depend on is unchanged. The fixture writes a fake developer
 * directory and points XDG_CACHE_HOME at a scratch folder. SetUp records xcodebuild's path and
 * version through one short-lived cache object, and each test reads them back through fresh
 * objects from newCache, as a later process would. Changes to either tool, to the directory's
 * contents, or to PATH, SDKROOT or TOOLCHAINS must drop both answers.
 */
#include "project/XADeveloperToolsCache.h"

#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// A developer directory with an xcrun and an xcodebuild, and a caches root of its own; each cache object is new, as in
// a new process.
class XADeveloperToolsCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        xcrun_ = developer_.write("Dev/usr/bin/xcrun", "xcrun");
        xcodebuild_ = developer_.write("Dev/usr/bin/xcodebuild", "xcodebuild");
        // The answers are recorded through an object that ends with SetUp, so later reads can only
        // come from the file.
        XADeveloperToolsCache cache(developer_ / "Dev", xcrun_);
        cache.setToolPath("xcodebuild", xcodebuild_);
        cache.setXcodebuildVersion(xcodebuild_, "Xcode 99.0, Build version 99A1");
    }

    XADeveloperToolsCache newCache() const { return XADeveloperToolsCache(developer_ / "Dev", xcrun_); }

    // Gives the file new contents of another size, so that its state changes whatever the clock's resolution.
    static void rewrite(const std::string &path) { std::ofstream(path, std::ios::app) << " changed"; }

    XAScratchFolder developer_;
    XAScratchFolder caches_;
    // caches_ is declared before cacheHome_, and members are initialised in declaration order, so
    // the folder exists before its path is taken.
    XAScopedEnvironmentVariable cacheHome_{"XDG_CACHE_HOME", caches_.path()};
    // PATH is fixed because the stored answers depend on it.
    XAScopedEnvironmentVariable path_{"PATH", "/usr/bin:/bin"};
    std::string xcrun_;
    std::string xcodebuild_;
};

} // namespace

TEST_F(XADeveloperToolsCacheTest, AnswersOfUnchangedToolsAreKeptAcrossProcesses) {
    XADeveloperToolsCache cache = newCache();
    EXPECT_EQ(cache.filePath(), caches_ / "tessary/DeveloperTools.plist");
    EXPECT_EQ(cache.toolPath("xcodebuild"), xcodebuild_);
    EXPECT_EQ(cache.xcodebuildVersion(xcodebuild_), "Xcode 99.0, Build version 99A1");
    EXPECT_EQ(cache.toolPath("plutil"), std::nullopt) << "never asked";
    // Versions are kept per xcodebuild path, so another path has none.
    EXPECT_EQ(cache.xcodebuildVersion(developer_ / "Other/xcodebuild"), std::nullopt) << "another xcodebuild";
}

TEST_F(XADeveloperToolsCacheTest, AnyChangeToWhatTheAnswersDependOnAsksAgain) {
    struct Case {
        const char *name;
        std::function<void()> change;
        bool keepsToolPath;
        bool keepsVersion;
    };
    const std::vector<Case> cases = {
        {"xcodebuild changed", [&] { rewrite(xcodebuild_); }, false, false},
        {"xcodebuild removed", [&] { std::filesystem::remove(xcodebuild_); }, false, false},
        {"xcrun changed", [&] { rewrite(xcrun_); }, false, false},
        {"a tool added to the developer directory", [&] { developer_.write("Dev/usr/bin/plutil", ""); }, false, false},
        {"PATH changed", [] { ::setenv("PATH", "/bin:/usr/bin", 1); }, false, false},
        {"SDKROOT set", [] { ::setenv("SDKROOT", "macosx", 1); }, false, false},
        {"TOOLCHAINS set", [] { ::setenv("TOOLCHAINS", "swift", 1); }, false, false},
        {"an unrelated variable set", [] { ::setenv("TESSARY_UNRELATED", "1", 1); }, true, true},
    };
    // Each round starts afresh: the scoped variables unset SDKROOT, TOOLCHAINS and the unrelated
    // variable, reset PATH, and restore them all at the end of the round. The cache file is
    // deleted, and SetUp rewrites both tools (bringing back a removed xcodebuild) and records the
    // answers again.
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        XAScopedEnvironmentVariable sdkRoot("SDKROOT", std::nullopt);
        XAScopedEnvironmentVariable toolchains("TOOLCHAINS", std::nullopt);
        XAScopedEnvironmentVariable unrelated("TESSARY_UNRELATED", std::nullopt);
        XAScopedEnvironmentVariable path("PATH", "/usr/bin:/bin");
        std::filesystem::remove(caches_ / "tessary/DeveloperTools.plist");
        SetUp();
        testCase.change();
        XADeveloperToolsCache cache = newCache();
        EXPECT_EQ(cache.toolPath("xcodebuild").has_value(), testCase.keepsToolPath);
        EXPECT_EQ(cache.xcodebuildVersion(xcodebuild_).has_value(), testCase.keepsVersion);
    }
}

// Both directories share one cache file. The other directory finds no xcodebuild in the first
// directory's record, and its write replaces that record, so the first directory's answer is gone
// while the other's plutil stays.
TEST_F(XADeveloperToolsCacheTest, ARecordOfAnotherDeveloperDirectoryIsReplaced) {
    XAScratchFolder other;
    const std::string otherXcrun = other.write("Dev/usr/bin/xcrun", "xcrun");
    const std::string otherPlutil = other.write("Dev/usr/bin/plutil", "plutil");
    XADeveloperToolsCache otherCache(other / "Dev", otherXcrun);
    EXPECT_EQ(otherCache.toolPath("xcodebuild"), std::nullopt);
    otherCache.setToolPath("plutil", otherPlutil);
    EXPECT_EQ(newCache().toolPath("xcodebuild"), std::nullopt);
    EXPECT_EQ(XADeveloperToolsCache(other / "Dev", otherXcrun).toolPath("plutil"), otherPlutil);
}

TEST_F(XADeveloperToolsCacheTest, AnUnreadableFileCountsAsAbsent) {
    // Text that is not a property list reads as no record, and the next setter overwrites it with
    // a readable one.
    std::ofstream(newCache().filePath(), std::ios::trunc) << "not a property list";
    XADeveloperToolsCache cache = newCache();
    EXPECT_EQ(cache.toolPath("xcodebuild"), std::nullopt);
    cache.setToolPath("xcodebuild", xcodebuild_);
    EXPECT_EQ(newCache().toolPath("xcodebuild"), xcodebuild_);
}
