/*
 * Checks the allow list that splits a compiler command line into arguments passed on and arguments
 * left out. Each left-out option is reported as one entry: a joined value stays as written, and a
 * separate value is appended after one blank. `expectCases` frames every case between "-x
 * objective-c" and "-c /p/a.m", so each check also shows that the filter keeps the order and the
 * arguments around it. The second argument of `XAAdmittedCompilerArgumentsOf` names a modules
 * cache that may pass silently. `XAIsAdmittedCompilerOption` judges one argument either as the
 * driver reads it or as the front end reads it behind -Xclang.
 */
#include "project/XACompilerOptionAllowList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// `arguments` and `admitted` are the middle of the command line before and after filtering.
// `leftOut` is the expected report, one entry per option together with its value.
struct Case {
    Arguments arguments;
    Arguments admitted;
    Arguments leftOut;
};

void expectCases(const std::vector<Case> &cases) {
    for (const Case &testCase : cases) {
        // Prints the failing case's arguments, because one test runs many cases through this loop.
        SCOPED_TRACE(testing::PrintToString(testCase.arguments));
        // The frame is added to both the input and the expected result. A filter that took the
        // next argument as the value of a left-out option would eat "-c" and fail here.
        Arguments arguments = {"-x", "objective-c"};
        arguments.insert(arguments.end(), testCase.arguments.begin(), testCase.arguments.end());
        arguments.insert(arguments.end(), {"-c", "/p/a.m"});
        Arguments admitted = {"-x", "objective-c"};
        admitted.insert(admitted.end(), testCase.admitted.begin(), testCase.admitted.end());
        admitted.insert(admitted.end(), {"-c", "/p/a.m"});
        const XAAdmittedCompilerArguments result = XAAdmittedCompilerArgumentsOf(arguments);
        EXPECT_EQ(result.arguments, admitted);
        EXPECT_EQ(result.leftOut, testCase.leftOut);
    }
}

} // namespace

// Options that only steer parsing pass in each of their spellings, with their values joined or separate.
TEST(XACompilerOptionAllowListTest, OptionsThatSteerParsingAreAdmittedInEverySpelling) {
    // Every one of these must come back unchanged, with nothing reported. The list mixes joined
    // and separate values of the same option, and wrapper forms: -Xclang with a blank or "=",
    // -Xpreprocessor, -Xarch_<arch>, and -Wp with comma-joined parts.
    const std::vector<Arguments> admitted = {
        {"-DA=1"},
        {"-D", "A=1"},
        {"-UA"},
        {"-U", "A"},
        {"-I/p/include"},
        {"-I", "/p/include"},
        {"-iquote", "/p/q"},
        {"-iquote/p/q"},
        {"-isystem", "/p/s"},
        {"-isystem/p/s"},
        {"-idirafter", "/p/d"},
        {"-F/p/Frameworks"},
        {"-F", "/p/Frameworks"},
        {"-iframework", "/p/F"},
        {"-iframeworkwithsysroot", "/F"},
        {"-iwithprefixbefore", "/x"},
        {"-isysroot", "/SDK"},
        {"-isysroot/SDK"},
        {"--sysroot=/SDK"},
        {"--sysroot", "/SDK"},
        {"-include", "/p/Prefix.pch"},
        {"-imacros", "/p/m.h"},
        {"-fmodule-map-file=/p/module.modulemap"},
        {"-std=gnu11"},
        {"-stdlib=libc++"},
        {"-ObjC"},
        {"-ansi"},
        {"-xobjective-c++"},
        {"-target", "arm64-apple-ios12.0"},
        {"--target=arm64-apple-ios12.0"},
        {"-arch", "arm64"},
        {"-miphoneos-version-min=12.0"},
        {"-mmacosx-version-min=10.15"},
        {"-mios-simulator-version-min=13.0"},
        {"-mtargetos=ios14"},
        {"-Wall"},
        {"-Wno-unused-parameter"},
        {"-Werror=format"},
        {"-Weverything"},
        {"-w"},
        {"-pedantic"},
        {"-Wno-error=unknown-warning-option"},
        {"-fobjc-arc"},
        {"-fno-objc-arc"},
        {"-fobjc-weak"},
        {"-fblocks"},
        {"-fmodules"},
        {"-fcxx-modules"},
        {"-fmodule-name=App"},
        {"-fexceptions"},
        {"-fno-objc-exceptions"},
        {"-fobjc-runtime=ios-12.0"},
        {"-fms-extensions"},
        {"-fsigned-char"},
        {"-fvisibility=hidden"},
        {"-fstack-protector"},
        {"-ftrapv"},
        {"-fmessage-length=0"},
        {"-fdiagnostics-show-note-include-stack"},
        {"-fmacro-backtrace-limit=0"},
        {"-O0"},
        {"-Os"},
        {"-O"},
        {"-g"},
        {"-gmodules"},
        {"-o", "/DD/a.o"},
        {"-Xclang", "-fexperimental-optimized-noescape"},
        {"-Xclang", "-fobjc-arc"},
        {"-Xclang=-fblocks"},
        {"-Xpreprocessor", "-DA"},
        {"-Xarch_arm64", "-DARM=1"},
        {"-Wp,-DA=1,-UB"},
    };
    // Each admitted list becomes a case whose expected output equals its input and whose report is
    // empty.
    std::vector<Case> cases;
    for (const Arguments &arguments : admitted) {
        cases.push_back({arguments, arguments, {}});
    }
    expectCases(cases);
}

// Everything else is left out with the value that went with it, and named: configuration files, dependency and
// header lists, dumps and statistics, options passed on to tools or to the front end that are not on the list
// themselves, a joined value that spells another option, a response file no one expanded, standard input.
TEST(XACompilerOptionAllowListTest, EverythingElseIsLeftOutWithItsValueAndNamed) {
    // "-MD" and "-MF <path>" become two entries, one per option. A front-end option whose value
    // comes through a second -Xclang becomes one entry for all four arguments. "-Xclang -DA"
    // passes, but "-Xclang -D -Xclang A" does not. "-Wp,-DA,-MD,/x" is left out whole, though its
    // first part is admitted. "-std=" with an empty value and "-O9" are left out, while "-O0",
    // "-Os" and "-O" pass.
    const std::vector<Case> cases = {
        {{"--config=/p/evil.cfg"}, {}, {"--config=/p/evil.cfg"}},
        {{"--config", "/p/evil.cfg"}, {}, {"--config /p/evil.cfg"}},
        {{"--config-user-dir=/p"}, {}, {"--config-user-dir=/p"}},
        {{"--config-system-dir=/p", "-DA"}, {"-DA"}, {"--config-system-dir=/p"}},
        {{"-MD", "-MF", "/home/u/.bashrc"}, {}, {"-MD", "-MF /home/u/.bashrc"}},
        {{"-MF/home/u/x"}, {}, {"-MF/home/u/x"}},
        {{"-H"}, {}, {"-H"}},
        {{"-v", "-###"}, {}, {"-v", "-###"}},
        {{"-Xclang", "-header-include-file", "-Xclang", "/home/u/h", "-DA"},
         {"-DA"},
         {"-Xclang -header-include-file -Xclang /home/u/h"}},
        {{"-Xclang", "-fdump-record-layouts"}, {}, {"-Xclang -fdump-record-layouts"}},
        {{"-Xclang", "-print-stats"}, {}, {"-Xclang -print-stats"}},
        {{"-Xclang=-print-stats"}, {}, {"-Xclang=-print-stats"}},
        {{"-Xclang", "-DA"}, {"-Xclang", "-DA"}, {}},
        {{"-Xclang", "-D", "-Xclang", "A"}, {}, {"-Xclang -D -Xclang A"}},
        {{"-Xclang", "-o", "-Xclang", "/x"}, {}, {"-Xclang -o -Xclang /x"}},
        {{"-Xclang", "/p/other.m"}, {}, {"-Xclang /p/other.m"}},
        {{"-Wp,-MD,/home/u/d"}, {}, {"-Wp,-MD,/home/u/d"}},
        {{"-Wp,-DA,-MD,/x"}, {}, {"-Wp,-DA,-MD,/x"}},
        {{"-Xpreprocessor", "-MD"}, {}, {"-Xpreprocessor -MD"}},
        {{"-Xarch_x86_64", "-MF/home/u/x"}, {}, {"-Xarch_x86_64 -MF/home/u/x"}},
        {{"-Xarch_x86_64", "-fexperimental-optimized-noescape"},
         {},
         {"-Xarch_x86_64 -fexperimental-optimized-noescape"}},
        {{"-mllvm", "-info-output-file=/x"}, {}, {"-mllvm -info-output-file=/x"}},
        {{"-Xanalyzer", "-analyzer-output=html"}, {}, {"-Xanalyzer -analyzer-output=html"}},
        {{"-Xlinker", "-ObjC"}, {}, {"-Xlinker -ObjC"}},
        {{"-Wl,-ObjC"}, {}, {"-Wl,-ObjC"}},
        {{"-fexperimental-optimized-noescape"}, {}, {"-fexperimental-optimized-noescape"}},
        {{"-include-pch", "/x.pch"}, {}, {"-include-pch /x.pch"}},
        {{"-fmodules-cache-path=/home/u/cache"}, {}, {"-fmodules-cache-path=/home/u/cache"}},
        {{"-fbuild-session-file=/x", "-ftime-trace", "-save-temps"},
         {},
         {"-fbuild-session-file=/x", "-ftime-trace", "-save-temps"}},
        {{"-gen-cdb-fragment-path", "/x"}, {}, {"-gen-cdb-fragment-path /x"}},
        {{"-resource-dir", "/x", "-working-directory=/y"}, {}, {"-resource-dir /x", "-working-directory=/y"}},
        {{"-std="}, {}, {"-std="}},
        {{"-O9"}, {}, {"-O9"}},
        {{"@/p/args.rsp"}, {}, {"@/p/args.rsp"}},
        {{"-"}, {}, {"-"}},
    };
    expectCases(cases);
}

// Every spelling of an option that chooses where the compiler writes is left out and named, with the arguments that
// went with it: behind the wrappers of either form, with joined and separate values, and options that begin like an
// admitted one ("-objcmt-" like "-o").
TEST(XACompilerOptionAllowListTest, OptionsThatChooseWhereTheCompilerWritesAreLeftOutInEverySpelling) {
    // Each pair holds the arguments given and the report expected. Joined "-Xclang=" forms stay as
    // separate entries, unlike the blank-separated wrapper pairs.
    const std::vector<std::pair<Arguments, Arguments>> cases = {
        {{"-fmodules-cache-path=/z"}, {"-fmodules-cache-path=/z"}},
        {{"-Xclang", "-fmodules-cache-path=/z"}, {"-Xclang -fmodules-cache-path=/z"}},
        {{"-Xclang=-fmodules-cache-path=/z"}, {"-Xclang=-fmodules-cache-path=/z"}},
        {{"-Xclang", "-fmodules-cache-path", "-Xclang", "/z"}, {"-Xclang -fmodules-cache-path -Xclang /z"}},
        {{"-Xclang=-fmodules-cache-path", "-Xclang=/z"}, {"-Xclang=-fmodules-cache-path", "-Xclang=/z"}},
        {{"-Xpreprocessor", "-MF", "-Xpreprocessor", "/d.d"}, {"-Xpreprocessor -MF -Xpreprocessor /d.d"}},
        {{"-Xarch_arm64", "-MF/d.d"}, {"-Xarch_arm64 -MF/d.d"}},
        {{"-MF", "/d.d"}, {"-MF /d.d"}},
        {{"-MD"}, {"-MD"}},
        {{"-Wp,-MD,/d.d"}, {"-Wp,-MD,/d.d"}},
        {{"--serialize-diagnostics", "/a.dia"}, {"--serialize-diagnostics /a.dia"}},
        {{"-Xclang", "-serialize-diagnostic-file", "-Xclang", "/a.dia"},
         {"-Xclang -serialize-diagnostic-file -Xclang /a.dia"}},
        {{"-index-store-path", "/i"}, {"-index-store-path /i"}},
        {{"-Xclang", "-emit-pch"}, {"-Xclang -emit-pch"}},
        {{"-fmodule-output=/m.pcm"}, {"-fmodule-output=/m.pcm"}},
        {{"-ftime-trace=/t.json"}, {"-ftime-trace=/t.json"}},
        {{"-save-temps=obj"}, {"-save-temps=obj"}},
        {{"-fcrash-diagnostics-dir=/c"}, {"-fcrash-diagnostics-dir=/c"}},
        {{"-objcmt-migrate-literals"}, {"-objcmt-migrate-literals"}},
        {{"-objcmt-allowlist-dir-path=/p"}, {"-objcmt-allowlist-dir-path=/p"}},
        {{"-object-file-name=/o"}, {"-object-file-name=/o"}},
    };
    std::vector<Case> withKept;
    for (const auto &[arguments, leftOut] : cases) {
        Arguments given = arguments;
        // "-DKEPT" follows each left-out option. If the filter consumed one argument too many, it
        // would vanish from the admitted list.
        given.push_back("-DKEPT");
        withKept.push_back({given, {"-DKEPT"}, leftOut});
    }
    expectCases(withKept);
}

// The outputs of the compilation itself, beside its object file, and the build's own modules cache go without a
// word; the same options naming any other place are named.
TEST(XACompilerOptionAllowListTest, TheCompilationsOwnOutputsAreLeftOutSilently) {
    // This is a compilation whose outputs all sit under "/DD". The dependency file and the
    // diagnostics file share the object file's directory and stem.
    const Arguments line = {"-x",
                            "objective-c",
                            "-fmodules",
                            "-fmodules-cache-path=/DD/ModuleCache.noindex",
                            "-MMD",
                            "-MT",
                            "dependencies",
                            "-MF",
                            "/DD/Objects/a.d",
                            "--serialize-diagnostics",
                            "/DD/Objects/a.dia",
                            "-c",
                            "/p/a.m",
                            "-o",
                            "/DD/Objects/a.o"};
    // With the cache path given, the cache option and the -MMD, -MT, -MF and
    // --serialize-diagnostics options with their values are all dropped. Nothing is reported,
    // while "-o" and the object path stay.
    XAAdmittedCompilerArguments result = XAAdmittedCompilerArgumentsOf(line, "/DD/ModuleCache.noindex");
    EXPECT_EQ(result.arguments, (Arguments{"-x", "objective-c", "-fmodules", "-c", "/p/a.m", "-o", "/DD/Objects/a.o"}));
    EXPECT_THAT(result.leftOut, testing::IsEmpty());

    Arguments elsewhere = line;
    // Indices 8 and 10 are the values of -MF and --serialize-diagnostics. Counting from zero: "-x"
    // 0, "objective-c" 1, "-fmodules" 2, the cache option 3, "-MMD" 4, "-MT" 5, "dependencies" 6,
    // "-MF" 7.
    elsewhere[8] = "/home/u/.profile";
    elsewhere[10] = "/home/u/a.dia";
    // No cache path is passed, so the unchanged cache option is reported as well. "-MMD" and "-MT
    // dependencies" still do not appear in the report.
    result = XAAdmittedCompilerArgumentsOf(elsewhere);
    EXPECT_EQ(result.leftOut, (Arguments{"-fmodules-cache-path=/DD/ModuleCache.noindex", "-MF /home/u/.profile",
                                         "--serialize-diagnostics /home/u/a.dia"}));
}

// Behind -Xclang the front end reads an option: driver-only spellings and inputs are not admitted there.
TEST(XACompilerOptionAllowListTest, FrontEndOptionsAreJudgedAsTheFrontEndReadsThem) {
    // `true` judges the argument as the front end reads it behind -Xclang, and `false` as the
    // driver reads it.
    EXPECT_TRUE(XAIsAdmittedCompilerOption("-fobjc-arc", true));
    EXPECT_TRUE(XAIsAdmittedCompilerOption("-fexperimental-optimized-noescape", true));
    // This option passes only behind -Xclang.
    EXPECT_FALSE(XAIsAdmittedCompilerOption("-fexperimental-optimized-noescape", false));
    // "-o" is admitted for the driver but not for the front end.
    EXPECT_FALSE(XAIsAdmittedCompilerOption("-o/x.o", true));
    EXPECT_TRUE(XAIsAdmittedCompilerOption("-o/x.o", false));
    EXPECT_FALSE(XAIsAdmittedCompilerOption("-I", false)); // its value would be the next argument
    // A bare source path is not an option, so it is not admitted on its own.
    EXPECT_FALSE(XAIsAdmittedCompilerOption("/p/a.m", false));
}
