#include "codemodel/XATranslationUnit.h"

#include "codemodel/XALibclangTestSupport.h"
#include "codemodel/XAModuleFileTestSupport.h"
#include "codemodel/XAModulesCacheRepair.h"
#include "core/XAFileKind.h"
#include "core/XAFileSystemOverlay.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string kTwoNotesPath = kXAParseFixturesDir + "/Diagnostics/TwoNotes.m";
const std::vector<std::string> kObjCArguments = {"-x", "objective-c", "-fobjc-arc", "-target", "arm64-apple-ios12.0"};

class XATranslationUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(XALoadStagedLibclang());
        index_.reset(XALibclang::fn().clang_createIndex(0, 0));
    }

    XATranslationUnitOwner parse(const std::optional<std::string> &path, const std::vector<std::string> &arguments,
                                 XAError *error = nullptr) {
        return XATranslationUnitOwner(XAParseTranslationUnit(index_.get(), path, arguments, 0, error));
    }

    XAClangIndexOwner index_;
};

} // namespace

TEST(XAParseErrorTest, CodesHaveTheirTexts) {
    const std::vector<std::pair<int, std::optional<std::string>>> cases = {
        {0, std::nullopt},
        {1, "Translation unit is NULL"},
        {2, "The Clang compiler crashed"},
        {3, "Arguments violate the function contract"},
        {4, "An AST deserialization error has occurred"},
        {5, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto &[code, text] : cases) {
        EXPECT_EQ(XAParseErrorMessage(code), text) << code;
        const std::optional<XAError> error = XAParseError(code);
        EXPECT_EQ(error.has_value(), code != 0) << code;
        if (error) {
            EXPECT_EQ(error->code, code);
            EXPECT_EQ(error->domain, "org.quenby.tessary");
            EXPECT_EQ(error->message, text.value_or("libclang error " + std::to_string(code)));
        }
    }
}

TEST_F(XATranslationUnitTest, FailedParsesGiveNoUnitAndTheirError) {
    // Options the loaded libclang does not know make it refuse the parse with a code that speaks of deserialisation;
    // the error names the option instead: a driver option with the value it takes for a second source file, and a
    // front-end option.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"-index-store-path", "/tmp/index"}, "-index-store-path /tmp/index"},
        {{"-Xclang", "-analyzer-tidy-checker=osx.cocoa.Loops"}, "-Xclang -analyzer-tidy-checker=osx.cocoa.Loops"},
    };
    XAError error;
    for (const auto &[options, named] : refused) {
        std::vector<std::string> arguments = kObjCArguments;
        arguments.insert(arguments.end(), options.begin(), options.end());
        EXPECT_EQ(parse(kTwoNotesPath, arguments, &error), nullptr);
        EXPECT_EQ(error.code, 4);
        EXPECT_EQ(error.message, "The compiler argument '" + named + "' is not accepted by libclang");
    }

    // No index violates the contract; without an error out-parameter only the null unit comes back.
    EXPECT_EQ(XAParseTranslationUnit(nullptr, kTwoNotesPath, kObjCArguments, 0, &error), nullptr);
    EXPECT_EQ(error.code, 3);
    EXPECT_EQ(error.message, "Arguments violate the function contract");
    EXPECT_EQ(XAParseTranslationUnit(nullptr, kTwoNotesPath, kObjCArguments, 0, nullptr), nullptr);
}

// A function returning "1+1+…+1": the parse nests a call per term. 30,000 terms fit the parse's stack; 100,000 exhaust
// it, which ended the process. The parse fails with its cause instead, and the process parses on as before.
TEST_F(XATranslationUnitTest, ACodeNestingTooDeeplyForTheStackFailsTheParseAlone) {
    XAScratchFolder folder;
    const auto sumOf = [&folder](std::size_t terms) {
        std::string sum = "1";
        for (std::size_t term = 1; term < terms; ++term) {
            sum += "+1";
        }
        return folder.write("sum" + std::to_string(terms) + ".c", "int f(void) { return " + sum + "; }\n");
    };
    const std::vector<std::string> arguments = {"-x", "c"};
    XAError error;
    EXPECT_NE(parse(sumOf(30'000), arguments, &error), nullptr) << error.message;

    error = XAError();
    EXPECT_EQ(parse(sumOf(100'000), arguments, &error), nullptr);
    EXPECT_EQ(error.code, CXError_Crashed);
    EXPECT_EQ(error.message, kXAParserRanOutOfStackMessage);

    EXPECT_NE(parse(kTwoNotesPath, kObjCArguments), nullptr);
}

TEST_F(XATranslationUnitTest, ASourceFileThatDoesNotExistIsNamedAsTheCause) {
    // A file a generator would write, compiled with a precompiled prefix header that was never made either: the
    // missing source is the cause, not the -include that no trial can accept without it.
    const std::string folder = kXAParseFixturesDir + "/Diagnostics";
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {folder + "/generated.c", {}},
        {"generated.c", {"-working-directory", folder}},
        {"generated.c", {"-working-directory=" + folder}},
    };
    for (const auto &[source, extra] : cases) {
        std::vector<std::string> arguments = {"-x", "c", "-include", folder + "/Missing-Prefix.pch"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        XAError error;
        EXPECT_EQ(parse(source, arguments, &error), nullptr) << source;
        EXPECT_EQ(error.code, 1) << source;
        EXPECT_EQ(error.message, "The source file '" + source + "' does not exist");
    }
    // A relative path that exists in the working folder parses.
    EXPECT_NE(parse("TwoNotes.m", {"-x", "objective-c", "-working-directory", folder}), nullptr);
}

TEST_F(XATranslationUnitTest, SourceMayComeFromTheArgumentsAndArgumentsMayBeNone) {
    std::vector<std::string> arguments = kObjCArguments;
    arguments.push_back(kTwoNotesPath);
    XATranslationUnitOwner fromArguments = parse(std::nullopt, arguments);
    ASSERT_NE(fromArguments, nullptr);
    EXPECT_EQ(XANumberOfErrorDiagnostics(fromArguments.get()), 1u);

    // Without arguments the file is plain Objective-C without ARC, where the same mismatch is a warning only.
    XATranslationUnitOwner withoutArguments = parse(kTwoNotesPath, {});
    ASSERT_NE(withoutArguments, nullptr);
    EXPECT_EQ(XANumberOfErrorDiagnostics(withoutArguments.get()), 0u);
    EXPECT_EQ(XAFormattedDiagnostics(withoutArguments.get()).size(), 1u);
}

TEST_F(XATranslationUnitTest, ADiagnosticIsFollowedByItsNotes) {
    XATranslationUnitOwner unit = parse(kTwoNotesPath, kObjCArguments);
    ASSERT_NE(unit, nullptr);
    const std::string error =
        kTwoNotesPath + ":7:39: error: multiple methods named 'value' found with mismatched result, parameter type "
                        "or attributes";
    EXPECT_EQ(XAFormattedDiagnosticsWithChildren(unit.get()),
              std::vector<std::string>{error + "\n\n  " + kTwoNotesPath + ":2:1: note: one possibility\n\n  " +
                                       kTwoNotesPath + ":5:1: note: also found"});
    EXPECT_EQ(XAFormattedDiagnostics(unit.get()), std::vector<std::string>{error});
    EXPECT_EQ(XANumberOfErrorDiagnostics(unit.get()), 1u);
}

TEST_F(XATranslationUnitTest, WarningsShowTheirOptionAndDoNotCountAsErrors) {
    XAScratchFolder folder;
    const std::string path = folder.write("Unused.c", "int f(void) { int unused; return 0; }\n");
    XATranslationUnitOwner unit = parse(path, {"-Wunused-variable"});
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(XAFormattedDiagnosticsWithChildren(unit.get()),
              std::vector<std::string>{path + ":1:19: warning: unused variable 'unused' [-Wunused-variable]"});
    EXPECT_EQ(XANumberOfErrorDiagnostics(unit.get()), 0u);
}

// A diagnostic of the compile line has no file: its text says that it is the compile line's and names the definitions
// whose macro names are no identifiers (which a project's GCC_PREPROCESSOR_DEFINITIONS can hold), while one in a file
// reads as before.
TEST_F(XATranslationUnitTest, ADiagnosticOfTheCompileLineNamesTheDefinitionsAtFault) {
    XAScratchFolder folder;
    const std::string path = folder.write("Undeclared.c", "int f(void) { return undeclared; }\n");
    const std::vector<std::string> arguments = {"-DGOOD=1", "-D>>>>", "-DF(x)=x", "-D", "1st=2", "-U$ok", "-Dnaïve"};
    XATranslationUnitOwner unit = parse(path, arguments);
    ASSERT_NE(unit, nullptr);
    std::vector<std::string> texts;
    const XALibclangFunctions &clang = XALibclang::fn();
    for (unsigned index = 0; index < clang.clang_getNumDiagnostics(unit.get()); ++index) {
        XADiagnosticOwner diagnostic(clang.clang_getDiagnostic(unit.get(), index));
        texts.push_back(XAFormattedDiagnosticWithChildren(diagnostic.get(), arguments).value_or(""));
    }
    const std::string ofTheCompileLine =
        "the compile line: error: macro name must be an identifier (at the definitions '-D>>>>', '-D 1st=2', whose "
        "names are no identifiers; they come from the build settings GCC_PREPROCESSOR_DEFINITIONS or OTHER_CFLAGS, "
        "or from the option extraCompilerArgs)";
    EXPECT_EQ(texts, (std::vector<std::string>{ofTheCompileLine, ofTheCompileLine,
                                               path + ":1:22: error: use of undeclared identifier 'undeclared'"}));
}

// A module file damaged where libclang reads it at once, without a trace in its size or its blocks, while a check runs
// (after the comparison before it): the parse that cannot read it back removes it, named, and the parse made again
// builds it anew, with the detailed preprocessing record as asked.
TEST_F(XATranslationUnitTest, AModuleFileDamagedSinceItWasBuiltIsBuiltAgainInTheSameParse) {
    XAScratchFolder folder;
    folder.write("Frameworks/Inner.framework/Modules/module.modulemap",
                 "framework module Inner {\n  umbrella header \"Inner.h\"\n  export *\n}\n");
    folder.write("Frameworks/Inner.framework/Headers/Inner.h",
                 "#define INNER_LIMIT 3\nstruct InnerPoint { int x; int y; };\n"
                 "static inline int InnerSum(struct InnerPoint p) { return p.x + p.y; }\n");
    const std::string path = folder.write(
        "Use.m", "@import Inner;\nint f(void) { struct InnerPoint p = {1, INNER_LIMIT}; return InnerSum(p); }\n");
    const std::string cache = folder / "ModuleCache";
    const std::vector<std::string> arguments = {"-x",
                                                "objective-c",
                                                "-resource-dir",
                                                XALibclang::resourceDirectory().value_or(""),
                                                "-fmodules",
                                                "-fmodules-cache-path=" + cache,
                                                "-F",
                                                folder / "Frameworks"};
    std::vector<std::string> warnings;
    const XAProgressHandler progress = [&warnings](const XAProgressMessage &message) {
        warnings.push_back(message.message());
    };
    const auto parse = [&] {
        XAError error;
        XAParseAttempt attempt = XAParseAttempt::withoutPreprocessingRecord;
        XATranslationUnitOwner unit(XAParseTranslationUnit(
            index_.get(), path, arguments, CXTranslationUnit_DetailedPreprocessingRecord, &error, &attempt, progress));
        EXPECT_NE(unit, nullptr) << error.message;
        EXPECT_EQ(XANumberOfErrorDiagnostics(unit.get()), 0u);
        EXPECT_EQ(attempt, XAParseAttempt::asAsked);
    };
    XARepairModulesCache(cache, progress); // the first check
    parse();
    std::string module;
    for (const std::filesystem::directory_entry &entry : std::filesystem::recursive_directory_iterator(cache)) {
        module = entry.path().extension() == ".pcm" ? entry.path().string() : module;
    }
    ASSERT_FALSE(module.empty());
    std::string bytes = XAContentsOfFile(module, nullptr).value_or("");
    const std::optional<std::pair<std::size_t, std::size_t>> mainBlock = XAModuleFileMainBlockContents(bytes);
    ASSERT_TRUE(mainBlock && mainBlock->second >= 1024) << module;
    for (std::size_t offset = mainBlock->first; offset < mainBlock->first + 1024; ++offset) {
        bytes[offset] = static_cast<char>(~bytes[offset]);
    }
    std::ofstream(module, std::ios::in | std::ios::out | std::ios::binary) << bytes;

    parse(); // a later file of the same check
    EXPECT_EQ(warnings, std::vector<std::string>{
                            XAModulesCacheRemovalWarning({module, "its contents changed since it was built"})});
    EXPECT_TRUE(std::filesystem::exists(module));
}

// LLVM 19 writes the modules of a parse with the detailed preprocessing record so that it cannot read them back when a
// chain of project modules leads into Cocoa. An Objective-C++ file that imports its modules with #import is parsed
// again with them read as headers; one with @import, and any Objective-C file, keeps its modules and is parsed without
// the record.
TEST_F(XATranslationUnitTest, FilesOnAChainOfModulesIntoCocoaParse) {
    XAScratchFolder folder;
    for (const std::string name : {"Inner", "Outer"}) {
        folder.write("Frameworks/" + name + ".framework/Modules/module.modulemap",
                     "framework module " + name + " {\n  umbrella header \"" + name +
                         ".h\"\n  export *\n  module * { export * }\n}\n");
    }
    folder.write("Frameworks/Inner.framework/Headers/Inner.h",
                 "#import <Cocoa/Cocoa.h>\n@interface InnerView : NSView\n@end\n");
    folder.write("Frameworks/Outer.framework/Headers/Outer.h",
                 "#import <Inner/Inner.h>\n@interface OuterView : InnerView\n@end\n");
    const std::string sdk = kXAStagedDeveloperDir + "/Platforms/MacOSX.platform/Developer/SDKs/MacOSX.sdk";
    const std::vector<std::string> objectiveCPlusPlus = {
        "-x",      "objective-c++",   "-std=c++20", "-stdlib++-isystem", sdk + "/usr/include/c++/v1", "-fcxx-modules",
        "-Xclang", "-fno-cxx-modules"};
    const std::vector<std::string> objectiveC = {"-x", "objective-c", "-std=gnu99"};
    struct Case {
        std::string file;
        std::vector<std::string> language;
        std::string import;
        XAParseAttempt fallback;
    };
    const std::vector<Case> cases = {
        {"View.mm", objectiveCPlusPlus, "#import <Outer/Outer.h>", XAParseAttempt::importsReadAsHeaders},
        {"View.mm", objectiveCPlusPlus, "@import Outer;", XAParseAttempt::withoutPreprocessingRecord},
        {"View.m", objectiveC, "#import <Outer/Outer.h>", XAParseAttempt::withoutPreprocessingRecord},
        {"View.m", objectiveC, "@import Outer;", XAParseAttempt::withoutPreprocessingRecord},
    };
    // The modules libclang cannot read back are whole as it wrote them: a later check does not take them for damaged,
    // and builds none of them again.
    const std::string cache = folder / "ModuleCache";
    std::vector<std::string> warnings;
    const XAProgressHandler progress = [&warnings](const XAProgressMessage &message) {
        warnings.push_back(message.message());
    };
    std::map<std::string, std::uintmax_t> builtModules;
    for (const char *check : {"the first check", "the next check"}) {
        XARepairModulesCache(cache, progress);
        for (const Case &test : cases) {
            const std::string title = std::string(check) + ": " + test.file + " " + test.import;
            const std::string path = folder.write(
                test.file, test.import + "\nNSView *TDMakeView(void) { return [[OuterView alloc] init]; }\n");
            std::vector<std::string> arguments = test.language;
            arguments.insert(arguments.end(), {"-target", "arm64-apple-macos13.0", "-isysroot", sdk, "-resource-dir",
                                               XALibclang::resourceDirectory().value_or(""), "-fobjc-arc", "-fmodules",
                                               "-fmodules-cache-path=" + cache, "-F", folder / "Frameworks"});
            XAError error;
            XAParseAttempt attempt = XAParseAttempt::asAsked;
            XATranslationUnitOwner unit(XAParseTranslationUnit(index_.get(), path, arguments,
                                                               CXTranslationUnit_DetailedPreprocessingRecord, &error,
                                                               &attempt, progress));
            ASSERT_NE(unit, nullptr) << title << ": " << error.message;
            EXPECT_EQ(XANumberOfErrorDiagnostics(unit.get()), 0u) << title;
            // A libclang that reads its modules back needs no second parse.
            EXPECT_TRUE(attempt == XAParseAttempt::asAsked || attempt == test.fallback) << title;
        }
        std::map<std::string, std::uintmax_t> modules;
        for (const std::filesystem::directory_entry &entry : std::filesystem::recursive_directory_iterator(cache)) {
            if (entry.path().extension() == ".pcm") {
                struct stat status {};
                ::stat(entry.path().c_str(), &status);
                modules[entry.path().string()] = status.st_ino;
            }
        }
        EXPECT_TRUE(builtModules.empty() || modules == builtModules) << check;
        builtModules = modules;
    }
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(XATranslationUnitTest, NullUnitsHaveNoDiagnostics) {
    EXPECT_TRUE(XAFormattedDiagnostics(nullptr).empty());
    EXPECT_TRUE(XAFormattedDiagnosticsWithChildren(nullptr).empty());
    EXPECT_EQ(XANumberOfErrorDiagnostics(nullptr), 0u);
    EXPECT_EQ(XAFormattedDiagnosticWithChildren(nullptr), std::nullopt);
}

TEST(XAClangWarningFlagsTest, DefaultOnFlagsAnswerWithAndWithoutTheirPrefix) {
    ASSERT_TRUE(XALoadStagedLibclang());
    const std::set<std::string> &flags = XAClangWarningFlagsEnabledByDefault();
    ASSERT_FALSE(flags.empty());
    EXPECT_EQ(&flags, &XAClangWarningFlagsEnabledByDefault());
    for (const char *flag : {"int-conversion", "-Wint-conversion"}) {
        EXPECT_TRUE(XAClangWarningFlagIsEnabledByDefault(flag)) << flag;
    }
    for (const char *flag : {"unused-variable", "-Wunused-variable", "-W", ""}) {
        EXPECT_FALSE(XAClangWarningFlagIsEnabledByDefault(flag)) << flag;
    }
    for (const std::string &flag : flags) {
        EXPECT_FALSE(flag.starts_with("-W")) << flag;
    }
}

TEST(XAClangDiagnosticCatalogueTest, PrintsTheCataloguesToStandardOutput) {
    ASSERT_TRUE(XALoadStagedLibclang());
    testing::internal::CaptureStdout();
    XAPrintAllClangDiagnostics();
    const std::string diagnostics = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    XAPrintAllClangDiagnosticGroups();
    const std::string groups = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(diagnostics.starts_with("Warnings (")) << diagnostics.substr(0, 200);
    EXPECT_NE(diagnostics.find("[-Wint-conversion]"), std::string::npos);
    EXPECT_TRUE(groups.starts_with("Warning groups (")) << groups.substr(0, 200);
}

// libclang opens a source itself and would wait on a named pipe until a writer comes, or read a device without end:
// such a source is never handed to it, and the error names it.
TEST_F(XATranslationUnitTest, ASourceThatIsNoRegularFileOrTooLargeIsNotParsed) {
    XAScratchFolder scratch;
    const std::string pipe = scratch / "Pipe.m";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string zero = scratch / "Zero.m";
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    const std::string large = scratch / "Large.m";
    std::ofstream(large).close();
    std::filesystem::resize_file(large, XAFileKindSourceFile.maximumSize + 1);
    const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases = {
        {pipe, {}, "it is a named pipe"},
        {"Pipe.m", {"-working-directory", scratch.path()}, "it is a named pipe"},
        {zero, {}, "it is a character device"},
        {large, {}, "larger than the 64 MB a source file may have"},
    };
    for (const auto &[source, extra, reason] : cases) {
        std::vector<std::string> arguments = kObjCArguments;
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        XAError error;
        bool blocked = false;
        const bool parsed = xa_readNamedPipeWithoutHanging<bool>(
            [&] { return parse(source, arguments, &error) != nullptr; }, pipe, blocked);
        EXPECT_FALSE(blocked) << source;
        EXPECT_FALSE(parsed) << source;
        EXPECT_NE(error.message.find(reason), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(scratch.path()), std::string::npos) << error.message;
    }
}

// A prefix header (-include) that is not a regular file is refused by name, unless the empty-file overlay of the files
// that are not regular lies over it: the compiler then reads the empty file, and the source parses. An overlay that
// lies over other files does not let it through.
TEST_F(XATranslationUnitTest, APrefixHeaderThatIsNoRegularFileParsesOnlyUnderTheOverlay) {
    XAScratchFolder scratch;
    const std::string source = scratch.write("main.m", "int main(void) { return 0; }\n");
    const std::string pipe = scratch / "Prefix.h";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::vector<std::string> overPrefixes = XAWriteEmptyFileOverlay({"/dev/zero", pipe}, scratch / "over");
    const std::vector<std::string> overOthers = XAWriteEmptyFileOverlay({scratch / "Other.h"}, scratch / "others");
    ASSERT_FALSE(overPrefixes.empty());
    struct Case {
        std::string prefixHeader;
        std::vector<std::string> overlay;
        std::string refusal; // empty when the source parses
    };
    const std::vector<Case> cases = {
        {"/dev/zero", {}, "/dev/zero is not read: it is a character device"},
        {"/dev/zero", overPrefixes, ""},
        {pipe, overPrefixes, ""},
        {"/dev/zero", overOthers, "/dev/zero is not read"},
        {pipe, {}, pipe + " is not read: it is a named pipe"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prefixHeader + (c.overlay.empty() ? "" : " with an overlay"));
        std::vector<std::string> arguments = kObjCArguments;
        arguments.insert(arguments.end(), {"-include", c.prefixHeader});
        arguments.insert(arguments.end(), c.overlay.begin(), c.overlay.end());
        XAError error;
        bool blocked = false;
        const bool parsed = xa_readNamedPipeWithoutHanging<bool>(
            [&] { return parse(source, arguments, &error) != nullptr; }, pipe, blocked);
        EXPECT_FALSE(blocked);
        EXPECT_EQ(parsed, c.refusal.empty()) << error.message;
        if (!c.refusal.empty()) {
            EXPECT_NE(error.message.find(c.refusal), std::string::npos) << error.message;
        }
    }
}
