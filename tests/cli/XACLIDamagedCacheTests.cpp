// `tessary check` of the example project after its caches ($XDG_CACHE_HOME/tessary) were damaged between checks: a
// module file cut short, or written over in its middle at the same size, a named pipe in the place of a cache entry, a
// folder of the caches replaced by a link to a folder elsewhere. Each check ends within a bound, names the entry it
// removed, writes nothing through a link and gives the findings of a check on clean caches; so does the check after it.

#include "core/XAString.h"
#include "platform/XAStagedProgramSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

using namespace XAStagedPrograms;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

// A check that runs longer is stopped (status 124) and fails its test: a named pipe read by libclang would wait for
// ever.
constexpr const char *kCheckTimeLimitSeconds = "180";

// A copy of the example project checked with a home, caches and temporary folder of its own, beside a folder
// "outside" that links in the caches lead to.
class XACachedExample {
public:
    XACachedExample() : root_(fs::canonical(folder_.path()).string()) {
        fs::copy(XATestSourcePath("examples/TessaryDemo"), root_ + "/TessaryDemo", fs::copy_options::recursive);
        for (const char *folder : {"home", "caches", "tmp", "outside", "aside"}) {
            fs::create_directories(root_ + "/" + folder);
        }
    }

    std::string caches() const { return root_ + "/caches/tessary"; }
    std::string outside() const { return root_ + "/outside"; }
    // Where a folder of the caches is kept while a link stands in its place.
    std::string aside() const { return root_ + "/aside"; }

    XATaskResults check() const {
        Environment environment = cleanEnvironment();
        environment["HOME"] = root_ + "/home";
        environment["XDG_CACHE_HOME"] = root_ + "/caches";
        environment["TMPDIR"] = root_ + "/tmp";
        return run("/usr/bin/timeout",
                   {kCheckTimeLimitSeconds, launcherPath(), "check", root_ + "/TessaryDemo/TessaryDemo.xcodeproj", "-o",
                    "xcode"},
                   environment);
    }

    // The one file below the caches whose name starts with `prefix` and ends with `suffix`.
    std::string cacheFile(const std::string &prefix, const std::string &suffix) const {
        std::vector<std::string> found;
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(caches())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix) && name.ends_with(suffix)) {
                found.push_back(entry.path().string());
            }
        }
        EXPECT_EQ(found.size(), 1u) << prefix << "*" << suffix;
        return found.empty() ? "" : found.front();
    }

    // The folders below the caches root, parents before their children.
    std::vector<std::string> cacheFolders() const {
        std::vector<std::string> folders;
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(caches())) {
            if (entry.is_directory() && !entry.is_symlink()) {
                folders.push_back(entry.path().lexically_relative(caches()).string());
            }
        }
        std::sort(folders.begin(), folders.end());
        return folders;
    }

private:
    TemporaryFolder folder_;
    std::string root_;
};

// The findings in Xcode's format ("<file>:<line>:<column>: warning: text (RuleName)"), sorted; the messages of the
// check, which that format prints too, are left out.
std::vector<std::string> findings(const XATaskResults &results) {
    std::vector<std::string> lines;
    for (const std::string &line : xa_componentsSeparatedByString(standardOutput(results), "\n")) {
        if (line.ends_with(")") && line.find(": warning: Warning:") == std::string::npos) {
            lines.push_back(line);
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

void expectFinished(const XATaskResults &results, const std::string &what) {
    EXPECT_TRUE(results.exitStatus == 0 || results.exitStatus == 1) << what << ": status " << results.exitStatus << "\n"
                                                                    << standardError(results);
}

std::string bothStreams(const XATaskResults &results) { return standardOutput(results) + standardError(results); }

void cutToHalf(const std::string &path) { fs::resize_file(path, fs::file_size(path) / 2); }

// Changes `count` bytes of the file in place from the given fraction of its size on, keeping its size and its block
// structure, which the block check before a check therefore does not see.
void changeBytes(const std::string &path, double from, std::size_t count, const std::function<char(char)> &change) {
    const auto start = static_cast<std::streamoff>(static_cast<double>(fs::file_size(path)) * from);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes(count, '\0');
    file.seekg(start);
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    std::transform(bytes.begin(), bytes.end(), bytes.begin(), change);
    file.seekp(start);
    file.write(bytes.data(), static_cast<std::streamsize>(count));
    ASSERT_TRUE(file.good()) << path;
}

// libclang reads back modules with this one, and gives up on the modules that import it (as the precompiled header
// does), which costs the macro-based findings.
void zerosOverTheMiddle(const std::string &path) {
    changeBytes(path, 0.5, 64 * 1024, [](char) { return '\0'; });
}

// libclang reads back modules with this one, and the check dies of it later, when the rules look at declarations
// read lazily from it.
void flippedBytesInTheFirstFifth(const std::string &path) {
    changeBytes(path, 0.2, 4096, [](char byte) { return static_cast<char>(~byte); });
}

// A tool that puts the modification time back after writing leaves the status change time changed.
void flippedBytesWithTheModificationTimePutBack(const std::string &path) {
    const fs::file_time_type written = fs::last_write_time(path);
    flippedBytesInTheFirstFifth(path);
    fs::last_write_time(path, written);
}

// A failing disk changes contents without a trace in the times: as if the record of module files had been written
// after the damage, the module's entry takes on its status change time now.
void recordedAsWritten(const std::string &module, const std::string &cache) {
    const fs::path record = fs::path(cache) / "TessaryModuleFilesRecord.txt";
    std::ifstream input(record);
    std::string text;
    bool found = false;
    for (std::string line; std::getline(input, line);) {
        std::istringstream fields(line);
        std::string inode, size, changed, hash, path;
        fields >> inode >> size >> changed >> hash;
        std::getline(fields >> std::ws, path);
        if (cache + "/" + path == module) {
            struct stat status {};
            ASSERT_EQ(::stat(module.c_str(), &status), 0);
            changed = std::to_string(static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 +
                                     status.st_ctim.tv_nsec);
            found = true;
        }
        text += inode + " " + size + " " + changed + " " + hash + " " + path + "\n";
    }
    ASSERT_TRUE(found) << module << " in " << record;
    input.close();
    std::ofstream(record, std::ios::trunc) << text;
}

void replaceByNamedPipe(const std::string &path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

} // namespace

// A module file cut short, or a named pipe in its place or the global index's, is removed before libclang reads it,
// named, and built again in the same check: its findings are those of clean caches (the macro-based rules among them),
// and so are the next check's, which finds nothing to remove. So is a module file written over in place at the same
// size: Clang never writes one in place, and its contents differ from those the checker recorded of it.
TEST(XACLIDamagedCacheTest, AModuleCacheEntryThatCannotBeReadBackIsRebuiltInTheSameCheck) {
    XACachedExample example;
    const XATaskResults clean = example.check();
    expectFinished(clean, "clean caches");
    const std::vector<std::string> expected = findings(clean);
    ASSERT_THAT(standardOutput(clean), HasSubstr("(UncommentedLocalizedString)"));

    struct Damage {
        const char *what;
        const char *prefix;
        const char *suffix;
        std::function<void(const std::string &)> damage;
    };
    const std::vector<Damage> damages = {
        {"a module cut to half", "CoreFoundation-", ".pcm", cutToHalf},
        {"zeros over the middle of a module", "CoreFoundation-", ".pcm", zerosOverTheMiddle},
        {"bytes in the first fifth of a module flipped", "CoreFoundation-", ".pcm", flippedBytesInTheFirstFifth},
        {"bytes of a module flipped, its modification time put back", "CoreFoundation-", ".pcm",
         flippedBytesWithTheModificationTimePutBack},
        {"a module replaced by a named pipe", "Foundation-", ".pcm", replaceByNamedPipe},
        {"the global module index replaced by a named pipe", "modules.idx", "", replaceByNamedPipe},
        {"a precompiled header cut to half", "TessaryDemo-Prefix.pch", ".pch", cutToHalf},
        {"a precompiled header replaced by a named pipe", "TessaryDemo-Prefix.pch", ".pch", replaceByNamedPipe},
    };
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.what);
        const std::string entry = example.cacheFile(damage.prefix, damage.suffix);
        ASSERT_FALSE(entry.empty());
        damage.damage(entry);
        const XATaskResults damaged = example.check();
        expectFinished(damaged, damage.what);
        EXPECT_EQ(findings(damaged), expected) << bothStreams(damaged);
        if (entry.ends_with(".pcm") || entry.ends_with(".idx")) {
            EXPECT_THAT(bothStreams(damaged), HasSubstr("Removed the module cache entry '" + entry + "'"));
        }
        const XATaskResults next = example.check();
        expectFinished(next, "the check after it");
        EXPECT_EQ(findings(next), expected) << bothStreams(next);
        EXPECT_THAT(bothStreams(next), Not(HasSubstr("Removed the module cache entry")));
    }
}

// A module file damaged without a trace in its size or times, as a failing disk leaves it, can make libclang end the
// check where it reads the module lazily, and would in every check: the check after one that did not end compares every
// module file with the record kept of it, removes the damaged one and gives the findings of clean caches.
TEST(XACLIDamagedCacheTest, TheCheckAfterOneThatDiedRebuildsAModuleDamagedWithoutATraceInItsTimes) {
    XACachedExample example;
    const XATaskResults clean = example.check();
    expectFinished(clean, "clean caches");
    const std::vector<std::string> expected = findings(clean);
    const std::string module = example.cacheFile("CoreFoundation-", ".pcm");
    ASSERT_FALSE(module.empty());
    flippedBytesWithTheModificationTimePutBack(module);
    recordedAsWritten(module, fs::path(module).parent_path().parent_path().string());

    const XATaskResults damaged = example.check(); // may die, or find nothing wrong
    const XATaskResults next = example.check();
    expectFinished(next, "the check after it");
    EXPECT_EQ(findings(next), expected) << bothStreams(next);
    EXPECT_THAT(bothStreams(damaged) + bothStreams(next), HasSubstr("Removed the module cache entry '" + module + "'"));
    const XATaskResults third = example.check();
    EXPECT_EQ(findings(third), expected) << bothStreams(third);
    EXPECT_THAT(bothStreams(third), Not(HasSubstr("Removed the module cache entry")));
}

// Each folder of the caches in turn replaced by a link to an empty folder outside: the check replaces the link by a
// folder of its own (or removes the products it belongs to) before it, its stand-in or libclang writes there, or
// leaves it where it writes nothing (a folder of a cached build's own), writes nothing through it, and finds what a
// check on clean caches finds. The folder's contents are put back afterwards, so that every check starts warm.
TEST(XACLIDamagedCacheTest, NoFolderOfTheCachesLeadsWritesElsewhere) {
    XACachedExample example;
    const XATaskResults clean = example.check();
    expectFinished(clean, "clean caches");
    const std::vector<std::string> expected = findings(clean);
    const std::vector<std::string> folders = example.cacheFolders();
    // The caches' own folders (modules, products and intermediates, build logs, header maps, SDK completions) and
    // those the build and libclang make inside them.
    for (const char *expectedFolder : {"ModuleCaches", "BuildSymroots", "HeaderMaps", "SDKCompletions"}) {
        EXPECT_NE(std::find(folders.begin(), folders.end(), expectedFolder), folders.end()) << expectedFolder;
    }
    EXPECT_GE(folders.size(), 14u);
    for (std::size_t index = 0; index < folders.size(); ++index) {
        SCOPED_TRACE(folders[index]);
        const std::string folder = example.caches() + "/" + folders[index];
        const std::string target = example.outside() + "/" + std::to_string(index);
        const std::string aside = example.aside() + "/" + std::to_string(index);
        fs::create_directories(target);
        fs::rename(folder, aside);
        fs::create_directory_symlink(target, folder);
        const XATaskResults results = example.check();
        expectFinished(results, folders[index]);
        EXPECT_TRUE(fs::is_empty(target))
            << "written through the link: " << fs::begin(fs::directory_iterator(target))->path();
        EXPECT_EQ(findings(results), expected) << bothStreams(results);
        fs::remove_all(folder);
        fs::create_directories(fs::path(folder).parent_path());
        fs::rename(aside, folder);
    }
}
