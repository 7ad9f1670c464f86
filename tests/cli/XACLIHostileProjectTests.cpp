// `tessary check` of the example project made hostile in a copy of its own: a folder name that the build-settings
// language would read as references, build settings that point the build outside its folders, a folder reference
// that leads to the file system's root, an exclusion expression that backtracks without end, a strings table too
// large to read, named pipes and endless files among its files. Every check ends within a bound, writes nothing outside
// its own folders (the caches and the temporary folder it is given) and names the input at fault.

#include "core/XAPaths.h"
#include "core/XAString.h"
#include "platform/XAStagedProgramSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace XAStagedPrograms;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

// A check that runs longer is stopped (status 124) and fails its test.
constexpr const char *kCheckTimeLimitSeconds = "300";

std::string contentsOf(const std::string &path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream contents;
    contents << stream.rdbuf();
    return contents.str();
}

// Every path below a folder (links not followed), relative to it.
std::set<std::string> pathsBelow(const std::string &folder) {
    std::set<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        paths.insert(entry->path().lexically_relative(folder).string());
    }
    return paths;
}

// The rule of each finding in Xcode's format ("... warning: text (RuleName)"), sorted.
std::multiset<std::string> rulesOfFindings(const std::string &xcodeOutput) {
    std::multiset<std::string> rules;
    const std::regex rule(R"(\(([A-Za-z]+)\)$)");
    for (const std::string &line : xa_componentsSeparatedByString(xcodeOutput, "\n")) {
        std::smatch match;
        if (std::regex_search(line, match, rule)) {
            rules.insert(match[1]);
        }
    }
    return rules;
}

// A copy of the example project at "<temporary folder>/<folder name>/TessaryDemo", checked with a home, a caches
// folder and a temporary folder of its own. Everything else in the temporary folder (the project, and a folder
// "outside" for settings to point at) must stay as it was.
class XAHostileExample {
public:
    explicit XAHostileExample(const std::string &folderName = "plain") {
        root_ = fs::canonical(folder_.path()).string();
        projectFolder_ = root_ + "/" + folderName + "/TessaryDemo";
        fs::create_directories(projectFolder_);
        fs::copy(XATestSourcePath("examples/TessaryDemo"), projectFolder_, fs::copy_options::recursive);
        for (const char *folder : {"home", "caches", "tmp", "outside"}) {
            fs::create_directories(root_ + "/" + folder);
        }
    }

    const std::string &projectFolder() const { return projectFolder_; }
    std::string outsideFolder() const { return root_ + "/outside"; }

    // Replaces every occurrence of a text in a file of the project.
    void edit(const std::string &relativePath, const std::string &text, const std::string &replacement) const {
        const std::string path = projectFolder_ + "/" + relativePath;
        std::string contents = contentsOf(path);
        ASSERT_NE(contents.find(text), std::string::npos) << text << " in " << relativePath;
        for (std::size_t at = contents.find(text); at != std::string::npos;
             at = contents.find(text, at + replacement.size())) {
            contents.replace(at, text.size(), replacement);
        }
        std::ofstream(path, std::ios::binary) << contents;
    }

    // Adds a folder reference to the app's group (the folder "TessaryDemo") and its Copy Bundle Resources phase.
    void addFolderReference(const std::string &name) const {
        const std::string project = "TessaryDemo.xcodeproj/project.pbxproj";
        edit(project, "/* End PBXBuildFile section */",
             "\t\tA1000000000000000000FF01 /* " + name +
                 " in Resources */ = {isa = PBXBuildFile; fileRef = A2000000000000000000FF01; };\n"
                 "/* End PBXBuildFile section */");
        edit(project, "/* End PBXFileReference section */",
             "\t\tA2000000000000000000FF01 /* " + name +
                 " */ = {isa = PBXFileReference; lastKnownFileType = folder; path = " + name +
                 "; sourceTree = \"<group>\"; };\n/* End PBXFileReference section */");
        edit(project, "\t\t\t\tA20000000000000000000007 /* MainView.xib */,\n",
             "\t\t\t\tA20000000000000000000007 /* MainView.xib */,\n\t\t\t\tA2000000000000000000FF01 /* " + name +
                 " */,\n");
        edit(project, "\t\t\t\tA10000000000000000000004 /* MainView.xib in Resources */,\n",
             "\t\t\t\tA10000000000000000000004 /* MainView.xib in Resources */,\n\t\t\t\tA1000000000000000000FF01 /* " +
                 name + " in Resources */,\n");
    }

    // Adds a library at `relativePath` (from the project's folder) to the Frameworks group and the app's Frameworks
    // phase.
    void addLinkedLibrary(const std::string &relativePath, int number) const {
        const std::string project = "TessaryDemo.xcodeproj/project.pbxproj";
        const std::string suffix = "00000000000000000000EE0" + std::to_string(number);
        const std::string name = xa_lastPathComponent(relativePath);
        edit(project, "/* End PBXBuildFile section */",
             "\t\tA1" + suffix + " /* " + name + " in Frameworks */ = {isa = PBXBuildFile; fileRef = A2" + suffix +
                 "; };\n/* End PBXBuildFile section */");
        edit(project, "/* End PBXFileReference section */",
             "\t\tA2" + suffix + " /* " + name +
                 " */ = {isa = PBXFileReference; lastKnownFileType = \"compiled.mach-o.dylib\"; path = \"" +
                 relativePath + "\"; sourceTree = SOURCE_ROOT; };\n/* End PBXFileReference section */");
        edit(project, "\t\t\tchildren = (\n\t\t\t\tA20000000000000000000013 /* UIKit.framework */,\n",
             "\t\t\tchildren = (\n\t\t\t\tA20000000000000000000013 /* UIKit.framework */,\n\t\t\t\tA2" + suffix +
                 " /* " + name + " */,\n");
        edit(project, "\t\t\t\tA10000000000000000000008 /* UIKit.framework in Frameworks */,\n",
             "\t\t\t\tA10000000000000000000008 /* UIKit.framework in Frameworks */,\n\t\t\t\tA1" + suffix + " /* " +
                 name + " in Frameworks */,\n");
    }

    // Runs the check, stopped after the time limit; the paths below the temporary folder that it created outside its
    // caches and temporary folder are in `writtenOutside` afterwards.
    // With `addressSpace` (bytes, as prlimit takes it), the check also has no more address space than that.
    XATaskResults check(const std::vector<std::string> &arguments,
                        const std::string &timeLimitSeconds = kCheckTimeLimitSeconds,
                        const std::string &addressSpace = "") {
        const std::set<std::string> before = pathsBelow(root_);
        Environment environment = cleanEnvironment();
        environment["HOME"] = root_ + "/home";
        environment["XDG_CACHE_HOME"] = root_ + "/caches";
        environment["TMPDIR"] = root_ + "/tmp";
        std::vector<std::string> command = {timeLimitSeconds, launcherPath(), "check",
                                            projectFolder_ + "/TessaryDemo.xcodeproj"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto started = std::chrono::steady_clock::now();
        if (!addressSpace.empty()) {
            command.insert(command.begin(), {"--as=" + addressSpace, "/usr/bin/timeout"});
        }
        XATaskResults results =
            run(addressSpace.empty() ? "/usr/bin/timeout" : "/usr/bin/prlimit", command, environment);
        seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        writtenOutside.clear();
        for (const std::string &path : pathsBelow(root_)) {
            if (!before.contains(path) && !path.starts_with("caches") && !path.starts_with("tmp")) {
                writtenOutside.push_back(path);
            }
        }
        return results;
    }

    double seconds() const { return seconds_; }
    std::vector<std::string> writtenOutside;

private:
    TemporaryFolder folder_;
    std::string root_;
    std::string projectFolder_;
    double seconds_ = 0;
};

// A check that ended by itself, with its findings (status 0 or 1).
void expectFinished(const XATaskResults &results, const XAHostileExample &example) {
    EXPECT_TRUE(results.exitStatus == 0 || results.exitStatus == 1)
        << "status " << results.exitStatus << " after " << example.seconds() << " s\n"
        << standardError(results);
}

} // namespace

// The folder's name is a path the checker and its stand-in give the build as a setting: written as the settings
// language wants, no name is read as references, and the findings stay those of a plain folder.
TEST(XACLIHostileProjectTest, AnyFolderNameGivesTheFindingsOfAPlainOne) {
    XAHostileExample plain;
    const XATaskResults plainResults = plain.check({"-o", "xcode"});
    expectFinished(plainResults, plain);
    const std::multiset<std::string> expected = rulesOfFindings(standardOutput(plainResults));
    ASSERT_GT(expected.size(), 5u) << standardOutput(plainResults);
    for (const std::string name : {"dollar $(HOME) x", "all $ $$ ${USER} $HOME 'single' \"double\" sp ace Ünïcödé"}) {
        XAHostileExample example(name);
        const XATaskResults results = example.check({"-o", "xcode"});
        expectFinished(results, example);
        EXPECT_EQ(rulesOfFindings(standardOutput(results)), expected) << name << "\n" << standardError(results);
        EXPECT_THAT(standardError(results), Not(HasSubstr("No compilation units"))) << name;
        EXPECT_THAT(example.writtenOutside, IsEmpty()) << name;
    }
}

// Folders the project's settings point outside are laid out below the checker's own folders: nothing lands outside,
// and a source that imports the generated asset symbols still finds them.
TEST(XACLIHostileProjectTest, BuildSettingsPointingOutsideMakeTheBuildWriteNothingThere) {
    XAHostileExample example;
    const std::string outside = example.outsideFolder();
    std::string settings;
    for (const char *setting : {"DERIVED_FILE_DIR", "TARGET_TEMP_DIR", "CONFIGURATION_BUILD_DIR", "OBJECT_FILE_DIR",
                                "SHARED_PRECOMPS_DIR", "BUILD_DIR"}) {
        settings += std::string(setting) + " = \"" + outside + "/" + setting + "\";\n\t\t\t\t";
    }
    example.edit("TessaryDemo.xcodeproj/project.pbxproj", "INFOPLIST_FILE = TessaryDemo/Info.plist;",
                 settings + "INFOPLIST_FILE = TessaryDemo/Info.plist;");
    example.edit("TessaryDemo/AppDelegate.m", "#import \"AppDelegate.h\"",
                 "#import \"AppDelegate.h\"\n#import \"GeneratedAssetSymbols.h\"");
    const XATaskResults results = example.check({"-o", "xcode"});
    expectFinished(results, example);
    EXPECT_THAT(pathsBelow(outside), IsEmpty());
    EXPECT_THAT(example.writtenOutside, IsEmpty());
    EXPECT_THAT(standardOutput(results) + standardError(results),
                Not(HasSubstr("GeneratedAssetSymbols.h' file not found")));
}

// Compiler options that could make libclang write or read files of their own or print are left out in every spelling
// and by every route a project gives them: its target's settings, its .xcconfig file, a file's own flags, a response
// file, and extraCompilerArgs of its configuration file. Nothing is written outside, each is named in a warning once,
// standard output holds the printer's JSON alone, and standard error no line of libclang's own printing.
TEST(XACLIHostileProjectTest, CompilerOptionsBeyondParsingAreLeftOutByEveryRouteAndNamedOnce) {
    XAHostileExample example;
    const std::string project = example.projectFolder();
    const std::string outside = example.outsideFolder();
    const std::string writing =
        "-MD -MF " + outside + "/config.d -Xclang -header-include-file -Xclang " + outside + "/config-headers.txt -H\n";
    std::ofstream(project + "/evil.cfg") << writing;
    fs::create_directories(project + "/configs");
    std::ofstream(project + "/configs/clang.cfg") << writing;
    std::ofstream(project + "/arguments.rsp") << "-MD -MF " + outside + "/response.d\n";
    fs::create_directories(project + "/TessaryConfig");
    const std::string extraArguments = "\"--config=" + project + "/configs/clang.cfg\", \"-Xclang\", " +
                                       "\"-header-include-file\", \"-Xclang\", \"" + outside + "/extra.txt\"";
    std::ofstream(project + "/TessaryConfig/main.tessary.json")
        << "{ \"extraCompilerArgs\": [" + extraArguments + "] }";
    example.edit("Config/Shared.xcconfig", "WARNING_CFLAGS = -Wno-unused-parameter",
                 "WARNING_CFLAGS = -Wno-unused-parameter\nOTHER_CFLAGS = --config " + project + "/evil.cfg");
    const std::string targetFlags = "$(inherited) --config=$(SRCROOT)/evil.cfg @$(SRCROOT)/arguments.rsp -Wp,-MD," +
                                    outside + "/wp.d -Xarch_arm64 -MF" + outside + "/arm64.d -Xarch_x86_64 -MF" +
                                    outside + "/x86_64.d -Xclang -fdump-record-layouts -H -Xclang -print-stats";
    example.edit("TessaryDemo.xcodeproj/project.pbxproj", "INFOPLIST_FILE = TessaryDemo/Info.plist;",
                 "OTHER_CFLAGS = \"" + targetFlags + "\";\n\t\t\t\tINFOPLIST_FILE = TessaryDemo/Info.plist;");
    example.edit("TessaryDemo.xcodeproj/project.pbxproj", "fileRef = A20000000000000000000002 /* AppDelegate.m */; };",
                 "fileRef = A20000000000000000000002 /* AppDelegate.m */; settings = {COMPILER_FLAGS = "
                 "\"--config-user-dir=" +
                     project + "/configs -Xclang -header-include-file -Xclang " + outside + "/file.txt\"; }; };");

    const XATaskResults results = example.check({"-o", "json"});
    expectFinished(results, example);
    EXPECT_THAT(pathsBelow(outside), IsEmpty());
    EXPECT_THAT(example.writtenOutside, IsEmpty());
    EXPECT_TRUE(nlohmann::json::accept(standardOutput(results))) << standardOutput(results);
    const std::string errors = standardError(results);
    for (const char *printed : {"*** Dumping AST Record Layout", "STATISTICS", "\n. /", "\n.. /"}) {
        EXPECT_THAT(errors, Not(HasSubstr(printed))) << errors;
    }
    const std::vector<std::string> named = {
        "'--config=" + project + "/evil.cfg'",
        "'--config " + project + "/evil.cfg'",
        "'--config-user-dir=" + project + "/configs'",
        "'-MF " + outside + "/response.d'",
        "'-Wp,-MD," + outside + "/wp.d'",
        "'-Xarch_arm64 -MF" + outside + "/arm64.d'",
        "'-Xarch_x86_64 -MF" + outside + "/x86_64.d'",
        "'-Xclang -fdump-record-layouts'",
        "'-H'",
        "'-Xclang -print-stats'",
        "'-Xclang -header-include-file -Xclang " + outside + "/file.txt'",
        "'--config=" + project + "/configs/clang.cfg' (option extraCompilerArgs)",
        "'-Xclang -header-include-file -Xclang " + outside + "/extra.txt' (option extraCompilerArgs)",
    };
    for (const std::string &option : named) {
        std::size_t count = 0;
        for (std::size_t at = errors.find(option); at != std::string::npos; at = errors.find(option, at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, 1u) << option << "\n" << errors;
    }
}

// A folder reference through a link to "/" is not walked (the message names it); the check ends as usual.
TEST(XACLIHostileProjectTest, AFolderReferenceLinkedToTheRootIsNotWalked) {
    XAHostileExample example;
    fs::create_directory_symlink("/", example.projectFolder() + "/TessaryDemo/Everything");
    example.addFolderReference("Everything");
    const XATaskResults results = example.check({"-o", "xcode"});
    expectFinished(results, example);
    EXPECT_THAT(standardError(results), HasSubstr("TessaryDemo/Everything is not searched for resources"));
    EXPECT_THAT(standardError(results), Not(HasSubstr("Permission denied")));
    EXPECT_THAT(example.writtenOutside, IsEmpty());
}

// The expression of the option, from the command line or a configuration file, runs out of its matching time: the
// check ends and says which expression of which option it was.
TEST(XACLIHostileProjectTest, AnExclusionExpressionThatBacktracksWithoutEndIsNamedAndTheCheckEnds) {
    const std::string pattern = "^(([a-zA-Z0-9/._ -])+)+Z$";
    XAHostileExample example;
    const XATaskResults fromCommandLine = example.check({"--fileExclusionRegexes", pattern, "-o", "xcode"});
    expectFinished(fromCommandLine, example);
    EXPECT_THAT(standardError(fromCommandLine), HasSubstr("'" + pattern + "' of the option 'fileExclusionRegexes'"));

    fs::create_directories(example.projectFolder() + "/TessaryConfig");
    std::ofstream(example.projectFolder() + "/TessaryConfig/main.tessary.json")
        << "{ \"fileExclusionRegexes\": [\"^(([a-zA-Z0-9/._ -])+)+Z$\"] }\n";
    const XATaskResults fromFile = example.check({"-o", "xcode"});
    expectFinished(fromFile, example);
    EXPECT_THAT(standardError(fromFile), HasSubstr("'" + pattern + "' of the option 'fileExclusionRegexes'"));
    EXPECT_LT(example.seconds(), 120);
}

// A strings table larger than the checker reads is refused by name, and the check's memory stays small.
TEST(XACLIHostileProjectTest, AStringsTableTooLargeToReadIsRefusedByName) {
    XAHostileExample example;
    const std::string table = example.projectFolder() + "/TessaryDemo/en.lproj/Localizable.strings";
    {
        std::ofstream stream(table, std::ios::binary);
        for (int entry = 0; entry < 300000; ++entry) {
            stream << "\"key number " << entry << "\" = \"the value of a key that is long enough " << entry << "\";\n";
        }
    }
    ASSERT_GT(fs::file_size(table), 17u * 1024 * 1024);
    const XATaskResults results = example.check({"-o", "xcode"});
    expectFinished(results, example);
    EXPECT_THAT(standardOutput(results) + standardError(results),
                HasSubstr("The strings table " + table + " is not read"));
    rusage usage{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 1024L * 1024) << "the largest child process took " << usage.ru_maxrss << " kB";
}

// Gives the file an access time long past, earlier than its modification time: reading it then sets the access time
// anew unless the file system keeps none (noatime). Returns whether reading did so for a file of the same folder.
bool markUnread(const std::string &path) {
    const std::string probe = path + ".probe";
    std::ofstream(probe) << "x";
    const timespec times[2] = {{1000000000, 0}, {0, UTIME_NOW}};
    bool kept = ::utimensat(AT_FDCWD, probe.c_str(), times, 0) == 0 && !contentsOf(probe).empty();
    struct stat status {};
    kept = kept && ::stat(probe.c_str(), &status) == 0 && status.st_atim.tv_sec != 1000000000;
    fs::remove(probe);
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 && kept;
}

// A source file too large to check (1 GiB, sparse so that it takes no room) is refused by name and never read, by
// the checker or the stand-in xcodebuild it runs: its size is known before any byte is.
TEST(XACLIHostileProjectTest, ASourceTooLargeToCheckIsNeverRead) {
    XAHostileExample example;
    const std::string source = example.projectFolder() + "/TessaryDemo/main.m";
    fs::resize_file(source, 1024L * 1024 * 1024);
    const bool readingIsSeen = markUnread(source);
    const XATaskResults results = example.check({"-o", "xcode"});
    expectFinished(results, example);
    EXPECT_THAT(standardOutput(results),
                HasSubstr("The source file " + source + " is not read: at 1024 MB it is larger than the 64 MB"));
    struct stat status {};
    ASSERT_EQ(::stat(source.c_str(), &status), 0);
    if (!readingIsSeen) {
        GTEST_SKIP() << "the file system keeps no access times";
    }
    EXPECT_EQ(status.st_atim.tv_sec, 1000000000) << "the source was read";
}

// An expression "1+1+…+1" of 100,000 terms nests deeper than the parser's stack, which ended the check by SIGSEGV with
// nothing printed: in a source file, and in the header of a module the file imports, which Clang builds on a thread
// of its own. The file is named as not parsed, the others are checked with the findings they have in a plain project,
// and the status is that of the findings.
TEST(XACLIHostileProjectTest, AFileThatExhaustsTheParsersStackIsNamedAndTheOthersAreChecked) {
    XAHostileExample plain;
    const XATaskResults plainResults = plain.check({"-o", "xcode"});
    expectFinished(plainResults, plain);
    std::string othersFindings;
    for (const std::string &line : xa_componentsSeparatedByString(standardOutput(plainResults), "\n")) {
        othersFindings += line.find("/TessaryDemo/main.m") == std::string::npos ? line + "\n" : "";
    }
    std::string sum = "1";
    for (int term = 1; term < 100000; ++term) {
        sum += "+1";
    }

    struct Case {
        const char *what;
        // Where the sum goes: main.m, or a header of the module "Deep" beside it that main.m imports.
        bool inModule;
        const char *reason;
    };
    const Case cases[] = {
        {"in the source file", false, ""},
        {"in a module's header", true, " in a module it imports (could not build module 'Deep')"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.what);
        XAHostileExample example;
        const std::string folder = example.projectFolder() + "/TessaryDemo";
        const std::string main = folder + "/main.m";
        if (each.inModule) {
            std::ofstream(folder + "/module.modulemap") << "module Deep {\n  header \"Deep.h\"\n  export *\n}\n";
            std::ofstream(folder + "/Deep.h") << "static inline int deepSum(void) { return " << sum << "; }\n";
            example.edit("TessaryDemo/main.m", "#import \"AppDelegate.h\"\n",
                         "#import \"AppDelegate.h\"\n#import \"Deep.h\"\n");
        } else {
            std::ofstream(main, std::ios::app) << "int deepSum(void) { return " << sum << "; }\n";
        }
        const XATaskResults results = example.check({"-o", "xcode"});
        EXPECT_EQ(results.exitStatus, plainResults.exitStatus) << standardError(results);
        const std::string named = std::string("The parser ran out of stack on code nested too deeply") + each.reason;
        EXPECT_THAT(standardOutput(results), HasSubstr(named + ": " + main));
        EXPECT_THAT(standardOutput(results), HasSubstr("1 of 3 source files could not be parsed."));
        EXPECT_EQ(rulesOfFindings(standardOutput(results)), rulesOfFindings(othersFindings));
        EXPECT_THAT(rulesOfFindings(standardOutput(results)), testing::Contains("ReservedPrefix"));
    }
}

// Named pipes in place of a strings table, a configuration file, a source and an interface file: the check (and the
// stand-in xcodebuild it runs) waits on none of them, names each, and goes on with the rest of the project.
TEST(XACLIHostileProjectTest, NamedPipesAreNamedAndLeftOutAndTheCheckGoesOn) {
    XAHostileExample example;
    const std::vector<std::string> pipes = {"TessaryDemo/en.lproj/Localizable.strings", "Config/Shared.xcconfig",
                                            "TessaryDemo/ViewController.m", "TessaryDemo/MainView.xib"};
    for (const std::string &relative : pipes) {
        const std::string path = example.projectFolder() + "/" + relative;
        fs::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
    }
    const XATaskResults results = example.check({"-o", "xcode"});
    expectFinished(results, example);
    EXPECT_LT(example.seconds(), 120);
    for (const std::string &relative : pipes) {
        EXPECT_THAT(standardOutput(results) + standardError(results),
                    HasSubstr(example.projectFolder() + "/" + relative + " is not read: it is a named pipe"));
    }
    EXPECT_THAT(standardOutput(results), HasSubstr("AppDelegate.m")) << "the other files are checked";
    EXPECT_THAT(example.writtenOutside, IsEmpty());
}

// A project file that is a named pipe or a link to /dev/zero, which never ends, is refused by name at once.
TEST(XACLIHostileProjectTest, AProjectFileThatBlocksOrNeverEndsIsRefusedByName) {
    for (const std::string shape : {"named pipe", "link to /dev/zero"}) {
        XAHostileExample example;
        const std::string path = example.projectFolder() + "/TessaryDemo.xcodeproj/project.pbxproj";
        fs::remove(path);
        if (shape == "named pipe") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            fs::create_symlink("/dev/zero", path);
        }
        const XATaskResults results = example.check({"-o", "xcode"});
        EXPECT_EQ(results.exitStatus, 1) << shape << "\n" << standardError(results);
        EXPECT_LT(example.seconds(), 60) << shape;
        EXPECT_THAT(standardOutput(results) + standardError(results), HasSubstr(path + " is not read")) << shape;
    }
}

// A header that a source imports is a named pipe, another a link to /dev/zero: libclang, in the check's parses and in
// the SDK completion's, would wait on the one and read the other without end. Each is named once, read as an empty
// file, and the other files are checked as before.
TEST(XACLIHostileProjectTest, HeadersThatBlockOrNeverEndAreNamedOnceAndReadAsEmpty) {
    XAHostileExample plain;
    const XATaskResults plainResults = plain.check({"-o", "xcode"});
    expectFinished(plainResults, plain);
    ASSERT_THAT(standardOutput(plainResults), HasSubstr("main.m:"));

    XAHostileExample example;
    const std::string pipe = example.projectFolder() + "/TessaryDemo/ViewController.h";
    const std::string endless = example.projectFolder() + "/TessaryDemo/Endless.h";
    fs::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", endless);
    example.edit("TessaryDemo/AppDelegate.h", "#import <UIKit/UIKit.h>",
                 "#import <UIKit/UIKit.h>\n#import \"Endless.h\"");
    const XATaskResults results = example.check({"-o", "xcode"}, "120");
    expectFinished(results, example);
    const std::string output = standardOutput(results) + standardError(results);
    for (const std::string &named :
         {pipe + " is not read: it is a named pipe", endless + " is not read: it is a character device"}) {
        EXPECT_THAT(output, HasSubstr(named));
        EXPECT_EQ(output.find(named), output.rfind(named)) << "named more than once: " << named;
    }
    // main.m imports the endless header (through AppDelegate.h) and keeps its findings.
    std::vector<std::string> expected;
    for (const std::string &line : xa_componentsSeparatedByString(standardOutput(plainResults), "\n")) {
        if (line.find("/main.m:") != std::string::npos) {
            expected.push_back(line.substr(line.find("/TessaryDemo/TessaryDemo/")));
        }
    }
    ASSERT_THAT(expected, Not(IsEmpty()));
    for (const std::string &finding : expected) {
        EXPECT_THAT(standardOutput(results), HasSubstr(finding));
    }
    EXPECT_THAT(example.writtenOutside, IsEmpty());
}

// Linked libraries that are a named pipe and a link to /dev/zero: the rule that lists the classes of linked libraries
// would have the symbol lister wait on the one for ever and read the other until memory runs out. Neither is handed to
// it; each is named, and the check ends.
TEST(XACLIHostileProjectTest, LinkedLibrariesThatBlockOrNeverEndAreNotHandedToTools) {
    XAHostileExample example;
    const std::string pipe = example.projectFolder() + "/Libraries/libpipe.dylib";
    const std::string endless = example.projectFolder() + "/Libraries/libendless.dylib";
    fs::create_directories(example.projectFolder() + "/Libraries");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", endless);
    example.addLinkedLibrary("Libraries/libpipe.dylib", 1);
    example.addLinkedLibrary("Libraries/libendless.dylib", 2);
    const XATaskResults results = example.check({"-o", "xcode", "--rules", "XIBUnknownClassReference"}, "120");
    expectFinished(results, example);
    const std::string output = standardOutput(results) + standardError(results);
    EXPECT_THAT(output, HasSubstr("The linked binary " + pipe + " is not read: it is a named pipe"));
    EXPECT_THAT(output, HasSubstr("The linked binary " + endless + " is not read: it is a character device"));
    EXPECT_THAT(example.writtenOutside, IsEmpty());
}

// Named pipes that no walk for such files sees, outside the project's folders, which a header reaches through relative
// includes, one of them with a name that is not UTF-8. The parses, the check's and the SDK completion's, would wait on
// them for ever; each is named, read as an empty file, and the check ends.
TEST(XACLIHostileProjectTest, NamedPipesThatNoWalkSeesAreNamedAndReadAsEmpty) {
    XAHostileExample example;
    const std::string outside = example.outsideFolder() + "/Outside.h";
    const std::string byteName = example.outsideFolder() + "/Pipe\xFF.h";
    for (const std::string &pipe : {outside, byteName}) {
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0) << pipe;
    }
    example.edit("TessaryDemo/AppDelegate.h", "#import <UIKit/UIKit.h>",
                 "#import <UIKit/UIKit.h>\n#import \"../../../outside/Outside.h\"\n#import "
                 "\"../../../outside/Pipe\xFF.h\"");
    const XATaskResults results = example.check({"-o", "xcode"}, "150");
    expectFinished(results, example);
    const std::string output = standardOutput(results) + standardError(results);
    // The check shows the byte that is no part of UTF-8 escaped.
    for (const std::string &pipe : {outside, example.outsideFolder() + "/Pipe\\xff.h"}) {
        EXPECT_THAT(output, HasSubstr("The file " + pipe + " is a named pipe")) << pipe;
    }
    EXPECT_THAT(standardOutput(results), HasSubstr("main.m:")) << "the files that import them are checked";
}

// Files outside the project's folders that a header reaches through relative includes, which no walk sees: /dev/zero,
// and a named pipe (with a name that is not UTF-8) that a writer holds open without writing, so that opening it does
// not wait but reading it does. The parses would read the one until memory runs out and wait on the other for ever;
// each is cut off and named, and the check ends.
TEST(XACLIHostileProjectTest, DevicesAndHeldPipesThatNoWalkSeesAreCutOffAndNamed) {
    XAHostileExample example;
    const std::string pipe = example.outsideFolder() + "/Held\xFF.h";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const int writer = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC); // a writer that never writes, for the whole check
    ASSERT_GE(writer, 0);
    std::string toRoot;
    for (const std::string &component : xa_pathComponents(example.projectFolder())) {
        toRoot += component == "/" ? "" : "../";
    }
    example.edit("TessaryDemo/AppDelegate.h", "#import <UIKit/UIKit.h>",
                 "#import <UIKit/UIKit.h>\n#import \"../../../outside/Held\xFF.h\"\n#import \"../" + toRoot +
                     "dev/zero\"");
    const XATaskResults results = example.check({"-o", "xcode"}, "150", std::to_string(4ULL << 30));
    ::close(writer);
    expectFinished(results, example);
    EXPECT_LT(example.seconds(), 140);
    const std::string output = standardOutput(results) + standardError(results);
    // The check shows the byte that is no part of UTF-8 escaped.
    const std::vector<std::string> named = {"The file /dev/zero is not read: it is a character device",
                                            "The file " + example.outsideFolder() +
                                                "/Held\\xff.h is not read: it is a named pipe"};
    for (const std::string &file : named) {
        EXPECT_THAT(output, HasSubstr(file));
    }
    // The files that include them cannot be parsed (the compiler cannot read them); the others are checked.
    EXPECT_THAT(standardOutput(results), HasSubstr("ViewController.m:"));
}
