#include "codemodel/XAModuleFilesRecord.h"

#include "codemodel/XAModuleFileTestSupport.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A cache with two whole module files, recorded as a parse that built them records them.
struct RecordedCache {
    RecordedCache() {
        scratch.write("cache/A1/Foundation-1.pcm", whole);
        scratch.write("cache/A1/CoreFoundation-2.pcm", whole);
        XARecordNewModuleFiles(cache);
    }

    XAScratchFolder scratch;
    const std::string cache = scratch / "cache";
    const std::string whole = XAModuleFileForTesting("CPCH", {6, 2});
    const std::string module = cache + "/A1/CoreFoundation-2.pcm";
    // The same size and blocks, other contents: the block check finds nothing.
    const std::string damaged = XAModuleFileForTesting("CPCH", {6, 2}, std::string(32, 'x'));
};

std::vector<std::string> removedPaths(const std::vector<XAModulesCacheRemoval> &removals) {
    std::vector<std::string> paths;
    for (const XAModulesCacheRemoval &removal : removals) {
        paths.push_back(removal.path);
        EXPECT_EQ(removal.reason, "its contents changed since it was built");
        EXPECT_FALSE(fs::exists(removal.path)) << removal.path;
    }
    return paths;
}

void laterTime(const std::string &path) {
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
}

} // namespace

// A module file whose contents changed in place is damaged (Clang renames a new file over an old one), found before a
// check by its size or status change time, which shows the write even when the modification time was put back. A file
// built anew, or only touched, stays.
TEST(XAModuleFilesRecordTest, RemovesTheFilesChangedInPlaceSinceRecorded) {
    struct Case {
        const char *what;
        std::function<void(const RecordedCache &)> change;
        bool removedBeforeACheck;
        bool removedComparingEveryFile;
    };
    const std::vector<Case> cases = {
        {"written over in place",
         [](const RecordedCache &cache) {
             cache.scratch.write("cache/A1/CoreFoundation-2.pcm", cache.damaged);
             laterTime(cache.module);
         },
         true, true},
        {"written over in place, its modification time put back",
         [](const RecordedCache &cache) {
             const fs::file_time_type written = fs::last_write_time(cache.module);
             cache.scratch.write("cache/A1/CoreFoundation-2.pcm", cache.damaged);
             fs::last_write_time(cache.module, written);
         },
         true, true},
        {"built anew, renamed over it",
         [](const RecordedCache &cache) {
             const std::string built = cache.scratch.write("cache/A1/CoreFoundation-2.pcm.tmp", cache.damaged);
             fs::rename(built, cache.module);
         },
         false, false},
        {"touched", [](const RecordedCache &cache) { laterTime(cache.module); }, false, false},
    };
    for (const Case &test : cases) {
        for (const XAModuleFilesScrutiny scrutiny :
             {XAModuleFilesScrutiny::writtenInPlace, XAModuleFilesScrutiny::everyRecordedFile}) {
            const bool removed = scrutiny == XAModuleFilesScrutiny::writtenInPlace ? test.removedBeforeACheck
                                                                                   : test.removedComparingEveryFile;
            SCOPED_TRACE(std::string(test.what) + (removed ? ", removed" : ", kept"));
            const RecordedCache cache;
            test.change(cache);
            // A parse after the change records what it built, but never takes in a change made in place.
            XARecordNewModuleFiles(cache.cache);
            const std::vector<std::string> expected =
                removed ? std::vector<std::string>{cache.module} : std::vector<std::string>{};
            EXPECT_EQ(removedPaths(XARepairModulesCache(cache.cache, nullptr, scrutiny)), expected);
            EXPECT_TRUE(fs::exists(cache.cache + "/A1/Foundation-1.pcm"));
            // Built again and recorded, the file stays.
            if (removed) {
                cache.scratch.write("cache/A1/CoreFoundation-2.pcm", cache.whole);
                XARecordNewModuleFiles(cache.cache);
                EXPECT_TRUE(
                    XARepairModulesCache(cache.cache, nullptr, XAModuleFilesScrutiny::everyRecordedFile).empty());
            }
        }
    }
}

// The parses of one check that cannot read their modules back compare the caches once: every parse that began before a
// removal is worth making again, one that began after it is not; the next check compares them again.
TEST(XAModuleFilesRecordTest, ComparesEveryRecordedFileOncePerCheck) {
    const RecordedCache cache;
    XARepairModulesCache(cache.cache); // the check begins
    const std::uint64_t beforeTheFirstParse = XAModuleFilesVerification::removalsSoFar();
    const fs::file_time_type written = fs::last_write_time(cache.module);
    cache.scratch.write("cache/A1/CoreFoundation-2.pcm", cache.damaged);
    fs::last_write_time(cache.module, written);
    std::vector<std::string> warnings;
    const XAProgressHandler progress = [&warnings](const XAProgressMessage &message) {
        warnings.push_back(message.message());
    };

    EXPECT_TRUE(XAModuleFilesVerification::removedSince({cache.cache}, beforeTheFirstParse, progress));
    EXPECT_FALSE(fs::exists(cache.module));
    EXPECT_EQ(warnings, std::vector<std::string>{
                            XAModulesCacheRemovalWarning({cache.module, "its contents changed since it was built"})});
    EXPECT_TRUE(XAModuleFilesVerification::removedSince({cache.cache}, beforeTheFirstParse, progress));
    const std::uint64_t afterTheRemoval = XAModuleFilesVerification::removalsSoFar();
    // Damaged again in this check: not compared again, so not found before the next check.
    cache.scratch.write("cache/A1/Foundation-1.pcm", cache.damaged);
    fs::last_write_time(cache.cache + "/A1/Foundation-1.pcm", written);
    EXPECT_FALSE(XAModuleFilesVerification::removedSince({cache.cache}, afterTheRemoval, progress));
    EXPECT_EQ(warnings.size(), 1u);

    XAModuleFilesVerification::forgetCachesBelow(cache.scratch.path()); // the next check
    EXPECT_TRUE(XAModuleFilesVerification::removedSince({cache.cache}, afterTheRemoval, progress));
    EXPECT_FALSE(fs::exists(cache.cache + "/A1/Foundation-1.pcm"));
}

// Two checks on one cache each write the record whole: each records the files the other built too, and a file that is
// gone leaves the record. (The other check is this process on the cache reached through a link, which it keeps
// apart.)
TEST(XAModuleFilesRecordTest, RecordsTheFilesEitherCheckBuiltAndForgetsTheFilesGone) {
    const RecordedCache cache;
    const std::string otherCheck = cache.scratch / "link";
    fs::create_directory_symlink(cache.cache, otherCheck);
    XARecordNewModuleFiles(otherCheck);
    cache.scratch.write("cache/A1/Metal-3.pcm", cache.whole);
    XARecordNewModuleFiles(otherCheck);
    fs::remove(cache.cache + "/A1/Foundation-1.pcm");
    cache.scratch.write("cache/A1/UIKit-4.pcm", cache.whole);
    XARecordNewModuleFiles(cache.cache);

    // Both files the checks built are recorded: each is removed once written over in place.
    for (const char *name : {"Metal-3.pcm", "UIKit-4.pcm"}) {
        cache.scratch.write(std::string("cache/A1/") + name, cache.damaged);
        laterTime(cache.cache + "/A1/" + name);
    }
    EXPECT_EQ(removedPaths(XARepairModulesCache(cache.cache)),
              (std::vector<std::string>{cache.cache + "/A1/Metal-3.pcm", cache.cache + "/A1/UIKit-4.pcm"}));
    const std::string record = XAContentsOfFile(cache.cache + "/" + kXAModuleFilesRecordName, nullptr).value_or("");
    EXPECT_NE(record.find("A1/CoreFoundation-2.pcm"), std::string::npos) << record;
    EXPECT_EQ(record.find("A1/Foundation-1.pcm"), std::string::npos) << record;
}
