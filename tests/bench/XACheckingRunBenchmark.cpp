// Whole checks against the bare parse of the same files, side by side: each round parses the files once with
// libclang on as many workers (no rule, no walk) and checks them once as the command line does, so that both meet the
// same load of a shared machine; "ratio" is the median over the rounds of the check's time over the parse's. Before
// the rounds one check fills the caches (the resolved settings, the build log and the module cache), so every timed
// check is a second check of an unchanged project.
//
// BM_ColdCheckOf300Files/completion: a cold check (the build-log cache cleared before each) of a generated project
// of 300 files, a third of which use SDK members the stand-in lacks, with the SDK completion of the xcodebuild
// stand-in (1) and without it (0): completion may cost at most half again as much. "cpu_ms": the median processor
// time of a check, the tools it runs (xcodebuild, the completion) included, which a busy machine stretches less.
//
// BM_ColdCheckAgainstBareParse/<files>/<gaps>: a first check (build-log, SDK completion and module caches empty) of a
// generated project whose target uses Clang modules, against the bare parse of its files with empty module caches, and
// a second check against a bare parse with the modules built: "cold_ratio" and "ratio", with the medians
// "cold_check_ms", "cold_parse_ms", "check_ms" and "parse_ms". With gaps 1 every third file uses SDK members the
// stand-in lacks, which the SDK completion of the first check declares.
//
// BM_FirstSecondAndThirdCheckOfAliasedTarget/<files>/<sdk_header_every>: a macOS target with Clang modules whose files
// import a header beside them with another letter case than it has, which the checker reads through the overlay of
// the target's framework aliases; with sdk_header_every N above 0, every N-th file instead uses Foundation alone and
// imports one of its headers that the stand-in lacks, which the SDK completion lays out through the overlay of the SDK
// headers (the modules of Cocoa are then built only for the files without gaps); each round empties every cache and
// times three checks: "first_check_ms", "second_check_ms", "third_check_ms" (medians) and "second_over_third", the
// median ratio, which stays near 1 when the first check's compile lines are those of the later ones (else the second
// check builds every module again), and "second_pause_ms", the second check's pause after its last file (medians).
//
// BM_CheckAgainstBareParse/<files>/<rules>: a generated project of Objective-C files, each importing the UIKit
// stand-in; rules 0 are the default rules of a check, 1 every public rule. BM_CheckWithCategoriesAgainstBareParse: the
// same with modules on and categories of NSString and UIView in every file, whose methods are looked up among the
// categories that the frameworks' modules declare. BM_CheckOfGivenProject does the same for the project at
// $TESSARY_BENCH_XCODEPROJ (with $TESSARY_BENCH_TARGET, else the default target), and is skipped without it; with
// $TESSARY_BENCH_PARSING_FILES_ONLY=YES, the files in which a first check meets compiler errors are excluded from
// both. All read the modules that the check before them built, as a second check of an unchanged
// project does; with $TESSARY_BENCH_COLD_MODULES=YES the module caches are cleared before each round's parse, which
// then builds the modules that its check reads. BM_CachedCheckPreparation: the preparation's part of a second check of
// a small project.
//
// BM_CheckOfPrefixedTarget/<files>: a framework-like target whose classes carry a two-character prefix, each in a
// header of its own with an include guard and macros (some with a framework's prefix), all imported by every file
// through one umbrella header; with ReservedPrefix alone (rules 0) and every public rule (1), against the bare parse.
// Each of its headers' macros is met once per file: the rule's cost must not grow with that.
//
// BM_FirstCheckOfGrownTarget/<files>: first checks (every cache empty) of a target of as many files and headers (500,
// 1,000 and 2,000), the headers in a folder of their own that the files import them from by name; the check parses one
// file in ten (the others excluded by the configuration), so that what is timed is what grows with the target:
// "preparation_ms" (from the operation's own dates) and "pause_ms", from the last file's end to the pass after the code
// (medians). BM_FirstSecondAndThirdCheckOfGrownTarget/<files>: the three checks of each round, as for the aliased
// target above, on such a target (1,000 and 2,000 files): the second costs what the third does.
//
// Counters: "files"; "check_ms" and "parse_ms" (medians); "ratio"; "preparation_share" (the preparation's part of the
// check, from the operation's own dates, as its statistics message says); "peak_rss_mib" (the process's peak resident
// memory so far); "check_cpu_ms", "parse_cpu_ms" and "cpu_ratio", the same for the processor time of all the process's
// threads, which other work on a busy machine stretches far less than the time on the clock. $TESSARY_BENCH_JOBS sets
// the number of jobs of both (default 4), $TESSARY_BENCH_ROUNDS the number of rounds (default 3).

#include "XABenchmarkEnvironment.h"
#include "XAObjectiveCSourceGenerator.h"

#include "codemodel/XABuild.h"
#include "codemodel/XAModulesCache.h"
#include "codemodel/XAProjectBuildLogCache.h"
#include "codemodel/XATranslationUnit.h"
#include "core/XALog.h"
#include "core/XAParallelFor.h"
#include "core/XARegex.h"
#include "core/XAString.h"
#include "core/XAUserFolders.h"
#include "engine/XACheckingOperation.h"
#include "engine/XACursorRuleDispatch.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleSet.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

#include <benchmark/benchmark.h>

#include <tbb/task_arena.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>

#include <sys/resource.h>

namespace {

int numberOfJobs() {
    const char *given = std::getenv("TESSARY_BENCH_JOBS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 4;
}

// Rounds of the side-by-side benchmarks: $TESSARY_BENCH_ROUNDS, default 3.
int numberOfRounds() {
    const char *given = std::getenv("TESSARY_BENCH_ROUNDS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 3;
}

// One Objective-C file with one class, and with categories of framework classes when asked.
std::string sourceText(int index, bool withCategories = false) {
    const std::string name = "XAChecked" + std::to_string(index);
    return "#import <UIKit/UIKit.h>\n\n" + XAGeneratedObjectiveCClass(name, index) +
           (withCategories ? XAGeneratedObjectiveCCategories(name) : "");
}

// A use of SDK members the SDK stand-in lacks, which the SDK completion declares.
std::string sdkGapText(int index) {
    return "\nstatic CGFloat XAUsesGaps" + std::to_string(index) +
           "(UIView *view, id sender) {\n"
           "    [view fancyPokeWithLevel:3];\n"
           "    [sender fancyNudge:view];\n"
           "    NSString *key = UIFancyChangedNotification;\n"
           "    (void)key;\n"
           "    return [view fancyWidth];\n"
           "}\n";
}

// What a generated project's files use besides one class each: nothing more, the frameworks imported as modules, or
// categories of framework classes with the frameworks imported as modules (CLANG_ENABLE_MODULES, set in the target's settings file).
enum class XAGeneratedCode { classes, classesWithModules, categoriesAndModules };

class XAGeneratedCheckedProject {
public:
    // Every `gapEvery`-th file (none for 0) also uses SDK members the stand-in lacks.
    explicit XAGeneratedCheckedProject(int files, int gapEvery = 0, XAGeneratedCode code = XAGeneratedCode::classes) {
        const bool categoriesAndModules = code == XAGeneratedCode::categoriesAndModules;
        const bool modules = categoriesAndModules || code == XAGeneratedCode::classesWithModules;
        std::filesystem::create_directories(folder_.path() / "App.xcodeproj");
        std::filesystem::create_directories(folder_.path() / "Sources");
        std::ofstream(folder_.path() / "App.xcodeproj/project.pbxproj") << XASourcesOnlyProjectText(
            XANumberedSourceFileNames("XAChecked", files), "", {}, modules ? "Settings.xcconfig" : "");
        if (modules) {
            std::ofstream(folder_.path() / "Sources/Settings.xcconfig") << "CLANG_ENABLE_MODULES = YES\n";
        }
        for (int index = 0; index < files; ++index) {
            std::ofstream(folder_.path() / "Sources" / ("XAChecked" + std::to_string(index) + ".m"))
                << sourceText(index, categoriesAndModules)
                << (gapEvery > 0 && index % gapEvery == 0 ? sdkGapText(index) : "");
        }
    }
    std::string xcodeprojPath() const { return folder_.path() / "App.xcodeproj"; }

private:
    XABenchmarkFolder folder_{"tessary-bench-check"};
};

// A macOS target of `files` files with Clang modules, each importing "XASHARED.h" for the XAShared.h beside it; every
// `sdkHeaderEvery`-th file (none for 0) instead uses Foundation alone and imports a header of it the stand-in lacks,
// which the SDK completion makes.
class XAGeneratedAliasedProject {
public:
    explicit XAGeneratedAliasedProject(int files, int sdkHeaderEvery = 0) {
        const std::filesystem::path sources = folder_.path() / "Sources";
        std::filesystem::create_directories(folder_.path() / "App.xcodeproj");
        std::filesystem::create_directories(sources);
        std::string project = XASourcesOnlyProjectText(XANumberedSourceFileNames("XAAliased", files), "",
                                                       {"XAShared.h"}, "Settings.xcconfig");
        for (std::size_t found = project.find("SDKROOT = iphoneos"); found != std::string::npos;
             found = project.find("SDKROOT = iphoneos", found)) {
            project.replace(found, 18, "SDKROOT = macosx");
        }
        std::ofstream(folder_.path() / "App.xcodeproj/project.pbxproj") << project;
        std::ofstream(sources / "Settings.xcconfig") << "CLANG_ENABLE_MODULES = YES\nMACOSX_DEPLOYMENT_TARGET = 11.0\n";
        std::ofstream(sources / "XAShared.h") << "#import <Cocoa/Cocoa.h>\n@interface XAShared : NSView\n"
                                                 "- (NSRect)sharedFrame;\n@end\n";
        for (int index = 0; index < files; ++index) {
            const std::string name = "XAAliased" + std::to_string(index);
            if (sdkHeaderEvery > 0 && index % sdkHeaderEvery == 0) {
                std::ofstream(sources / (name + ".m"))
                    << "#import <Foundation/Foundation.h>\n#import <Foundation/NSFancyRecord.h>\n\nvoid " << name
                    << "UsesRecord(NSFancyRecord *record) {\n    [record fancyPoke];\n}\n";
                continue;
            }
            std::ofstream(sources / (name + ".m"))
                << "#import <Cocoa/Cocoa.h>\n#import \"XASHARED.h\"\n\n@interface " << name
                << " : XAShared\n@end\n\n@implementation " << name
                << "\n- (void)drawRect:(NSRect)dirty {\n    [[NSColor redColor] set];\n    NSRectFill(dirty);\n"
                   "    if (NSWidth([self sharedFrame]) > 0) {\n        [self setNeedsDisplay:YES];\n    }\n}\n@end\n";
        }
    }
    std::string xcodeprojPath() const { return folder_.path() / "App.xcodeproj"; }

private:
    XABenchmarkFolder folder_{"tessary-bench-aliased"};
};

// A framework-like target of `files` classes named XYWidget<n>, each in a header of its own (with an include guard, and
// macros with the class's prefix and with a framework's) that an umbrella header imports for every file.
class XAGeneratedPrefixedProject {
public:
    explicit XAGeneratedPrefixedProject(int files) {
        const std::filesystem::path sources = folder_.path() / "Sources";
        std::filesystem::create_directories(folder_.path() / "App.xcodeproj");
        std::filesystem::create_directories(sources);
        std::vector<std::string> headers;
        std::string umbrella = "#ifndef XYKit_h\n#define XYKit_h\n";
        for (int index = 0; index < files; ++index) {
            const std::string name = "XYWidget" + std::to_string(index);
            headers.push_back(name + ".h");
            umbrella += "#import \"" + name + ".h\"\n";
            std::ofstream header(sources / (name + ".h"));
            header << "#ifndef " << name << "_h\n#define " << name << "_h\n\n#import <UIKit/UIKit.h>\n\n";
            for (int macro = 0; macro < 30; ++macro) {
                header << "// A limit of the widget.\n#define " << name << "Limit" << macro << " " << macro
                       << "\n#define NSWidget" << index << "Limit" << macro << " " << macro << "\n";
            }
            header << "\n@interface " << name << " : NSObject\n- (NSInteger)limit;\n@end\n\n#endif\n";
            std::ofstream(sources / (name + ".m")) << "#import \"XYKit.h\"\n\n@implementation " << name
                                                   << "\n- (NSInteger)limit { return " << name << "Limit1; }\n@end\n";
        }
        headers.push_back("XYKit.h");
        std::ofstream(sources / "XYKit.h") << umbrella << "#endif\n";
        std::ofstream(folder_.path() / "App.xcodeproj/project.pbxproj")
            << XASourcesOnlyProjectText(XANumberedSourceFileNames("XYWidget", files), "", headers);
    }
    std::string xcodeprojPath() const { return folder_.path() / "App.xcodeproj"; }

private:
    XABenchmarkFolder folder_{"tessary-bench-prefixed"};
};

// A framework-like target of `files` classes named XY<words><n>, each with a header of its own that an umbrella header
// imports into every file, so that every file meets every class's declarations. Each class declares properties and
// methods whose names are made of several words (a few misspelled), and implements private methods too, some of them
// called from the others and some never: many methods, many words, many references.
class XAGeneratedWordyProject {
public:
    explicit XAGeneratedWordyProject(int files) {
        const std::filesystem::path sources = folder_.path() / "Sources";
        std::filesystem::create_directories(folder_.path() / "App.xcodeproj");
        std::filesystem::create_directories(sources);
        std::vector<std::string> headers;
        std::string umbrella = "#import <Foundation/Foundation.h>\n";
        for (int index = 0; index < files; ++index) {
            const std::string name = className(index);
            headers.push_back(name + ".h");
            umbrella += "#import \"" + name + ".h\"\n";
            std::ofstream(sources / (name + ".h")) << headerText(index);
            std::ofstream(sources / (name + ".m")) << implementationText(index, files);
        }
        headers.push_back("XYKit.h");
        std::ofstream(sources / "XYKit.h") << umbrella;
        std::vector<std::string> implementations;
        for (int index = 0; index < files; ++index) {
            implementations.push_back(className(index) + ".m");
        }
        std::ofstream(folder_.path() / "App.xcodeproj/project.pbxproj")
            << XASourcesOnlyProjectText(implementations, "CLASSPREFIX = XY;", headers);
    }
    std::string xcodeprojPath() const { return folder_.path() / "App.xcodeproj"; }

private:
    static constexpr std::array<const char *, 40> kWords = {
        "Account",  "Balance", "Cache",   "Delivery", "Editor",   "Filter",  "Gallery",  "History",
        "Invoice",  "Journal", "Keyword", "Ledger",   "Message",  "Network", "Order",    "Payment",
        "Query",    "Record",  "Session", "Ticket",   "Upload",   "Vendor",  "Warning",  "Schedule",
        "Template", "Profile", "Request", "Response", "Shipment", "Storage", "Timeline", "Question",
        "Recieve",  "Adress",  "Widht",   "Lenght",   "Seperate", "Occured", "Untill",   "Calender"};
    static constexpr int kMethods = 8;

    static std::string word(int index) { return kWords[static_cast<std::size_t>(index) % kWords.size()]; }
    static std::string className(int index) { return "XY" + word(index) + word(index / 7 + 3) + std::to_string(index); }
    static std::string methodName(int index, int method) {
        return "update" + word(index + method) + "With" + word(index * 3 + method + 1) + word(method + 11);
    }
    static std::string privateMethodName(int index, int method) {
        return "recompute" + word(index + method * 5) + word(index + method + 17) + "Total";
    }

    static std::string headerText(int index) {
        const std::string name = className(index);
        std::string text = "#import <Foundation/Foundation.h>\n\n@interface " + name + " : NSObject\n";
        for (int property = 0; property < 4; ++property) {
            text += "@property (nonatomic, copy) NSString *" + xa_firstCharLowercased(word(index + property)) +
                    word(index + property + 9) + "Title;\n";
        }
        for (int method = 0; method < kMethods; ++method) {
            text += "- (void)" + methodName(index, method) + ":(NSInteger)value;\n";
        }
        return text + "+ (instancetype)shared" + word(index + 13) + ";\n@end\n";
    }

    // Each public method calls a private one and the next class's public method; the last private method is unused.
    static std::string implementationText(int index, int files) {
        const std::string name = className(index);
        const int next = (index + 1) % files;
        std::string text = "#import \"XYKit.h\"\n\n@interface " + name + " ()\n";
        for (int method = 0; method < kMethods; ++method) {
            text += "- (NSInteger)" + privateMethodName(index, method) + ";\n";
        }
        text += "@end\n\n@implementation " + name + "\n";
        for (int method = 0; method < kMethods; ++method) {
            text += "- (NSInteger)" + privateMethodName(index, method) + " {\n    return " + std::to_string(method) +
                    " + self." + xa_firstCharLowercased(word(index + method % 4)) + word(index + method % 4 + 9) +
                    "Title.length;\n}\n\n";
        }
        for (int method = 0; method < kMethods; ++method) {
            text += "- (void)" + methodName(index, method) + ":(NSInteger)value {\n";
            if (method + 1 < kMethods) {
                text += "    NSInteger total = [self " + privateMethodName(index, method) + "] + value;\n";
            } else {
                text += "    NSInteger total = value;\n";
            }
            text += "    if (total > 0) {\n        [[" + className(next) + " shared" + word(next + 13) + "] " +
                    methodName(next, method) + ":total - 1];\n    }\n}\n\n";
        }
        return text + "+ (instancetype)shared" + word(index + 13) + " {\n    return [[self alloc] init];\n}\n@end\n";
    }

    XABenchmarkFolder folder_{"tessary-bench-wordy"};
};

// A target of `files` files, each importing by name its own header and the one before it, which lie in the folder
// "Headers" beside the files (found through the project's header map).
class XAGeneratedGrownProject {
public:
    explicit XAGeneratedGrownProject(int files) {
        const std::filesystem::path sources = folder_.path() / "Sources";
        std::filesystem::create_directories(folder_.path() / "App.xcodeproj");
        std::filesystem::create_directories(sources / "Headers");
        std::vector<std::string> headers;
        for (int index = 0; index < files; ++index) {
            const std::string name = "XAGrown" + std::to_string(index);
            headers.push_back("Headers/" + name + ".h");
            std::ofstream(sources / "Headers" / (name + ".h"))
                << "#import <UIKit/UIKit.h>\n\n@interface " << name << " : UIView\n- (void)grow;\n@end\n";
            std::ofstream(sources / (name + ".m"))
                << "#import \"" << name << ".h\"\n#import \"XAGrown" << (index > 0 ? index - 1 : 0)
                << ".h\"\n\n@implementation " << name << "\n- (void)grow {\n    [self setNeedsLayout];\n}\n@end\n";
        }
        std::ofstream(folder_.path() / "App.xcodeproj/project.pbxproj")
            << XASourcesOnlyProjectText(XANumberedSourceFileNames("XAGrown", files), "", headers);
    }
    std::string xcodeprojPath() const { return folder_.path() / "App.xcodeproj"; }

private:
    XABenchmarkFolder folder_{"tessary-bench-grown"};
};

double peakResidentMiB() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Processor time so far, user and system, of every thread of the process (RUSAGE_SELF) or of the child processes
// it waited for and theirs (RUSAGE_CHILDREN: the tools a check runs).
double processorSeconds(int who = RUSAGE_SELF) {
    struct rusage usage {};
    ::getrusage(who, &usage);
    const auto seconds = [](const timeval &time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

enum class XABenchmarkRules { defaults, everyPublicRule, reservedPrefix };

XAConfiguration benchmarkConfiguration(const std::optional<std::string> &target = std::nullopt) {
    XAConfiguration configuration;
    configuration.setValue(XAOptionValue(numberOfJobs()),
                           *XAConfiguration::appOptionWithLongName(XAConfiguration::kNumConcurrentJobs));
    if (target) {
        configuration.setValue(XAOptionValue(*target),
                               *XAConfiguration::appOptionWithLongName(XAConfiguration::kTarget));
    }
    return configuration;
}

std::shared_ptr<const XARuleSet> ruleSetFor(XABenchmarkRules rules, const XAConfiguration &configuration) {
    if (rules == XABenchmarkRules::defaults) {
        return XACheckingOperation::determineRuleSetWithConfiguration(configuration, nullptr);
    }
    auto ruleSet = std::make_shared<XARuleSet>();
    for (const XARuleDescriptor *rule : XARuleRegistry::shared().allRules()) {
        if (rules == XABenchmarkRules::reservedPrefix ? rule->shortName == "ReservedPrefix" : rule->isPublic) {
            ruleSet->rules().push_back(rule);
        }
    }
    return ruleSet;
}

struct XACheckOutcome {
    std::optional<std::string> failure;
    double seconds = 0;
    double preparationShare = 0;
    double preparationSeconds = 0;
    double pauseSeconds = 0; // from the last file's end to the pass after the code
    std::vector<std::shared_ptr<const XACompilationInfo>> checkedFiles;
    std::set<std::string> filesWithCompilerErrors; // paths in Xcode
};

// A check as the command line runs one: load the project, choose, run.
XACheckOutcome check(const std::string &xcodeprojPath, XABenchmarkRules rules, const XAConfiguration &configuration) {
    XACheckOutcome outcome;
    std::string firstError;
    std::mutex compilerErrorsLock;
    std::chrono::steady_clock::time_point lastFileEnd, afterCode;
    const XAProgressHandler progress = [&](const XAProgressMessage &message) {
        if (message.kind() == XAProgressMessageKindFileFinished) {
            std::lock_guard lock(compilerErrorsLock);
            lastFileEnd = std::chrono::steady_clock::now();
        } else if (message.kind() == XAProgressMessageKindAfterCodePhase) {
            afterCode = std::chrono::steady_clock::now();
        } else if (message.kind() == XAProgressMessageKindCompilerError) {
            const XAValue *file = message.userInfo().get("file");
            std::lock_guard lock(compilerErrorsLock);
            outcome.filesWithCompilerErrors.insert(file && file->string() ? *file->string() : "");
        } else if (message.isError() && firstError.empty()) {
            firstError = message.logMessage();
        }
    };
    const auto start = std::chrono::steady_clock::now();
    auto project = XAProject::projectWithXcodeproj(xcodeprojPath);
    if (!project->loadProject(progress)) {
        outcome.failure = "the project did not load: " + firstError;
        return outcome;
    }
    auto target = XACheckingOperation::determineTargetForProject(*project, configuration, progress);
    auto buildConfig =
        XACheckingOperation::determineBuildConfigForProject(*project, target.get(), configuration, progress);
    auto operation = XACheckingOperation::operationWithProject(project, target, buildConfig,
                                                               ruleSetFor(rules, configuration), configuration);
    operation->applyRulesWithProgress(progress, nullptr, true);
    outcome.seconds = secondsSince(start);
    if (!operation->diagnostics()) {
        outcome.failure = "the check failed: " + firstError;
        return outcome;
    }
    outcome.preparationShare = operation->preparationDuration() / operation->operationDuration();
    outcome.preparationSeconds = operation->preparationDuration();
    outcome.pauseSeconds = std::chrono::duration<double>(afterCode - lastFileEnd).count();
    for (const auto &info : operation->compilationInfosForFilesToCheck()) {
        outcome.checkedFiles.push_back(info);
    }
    return outcome;
}

// The files parsed and disposed of with libclang, one index per file, on as many workers; no rule, no walk. With
// modules the first file is parsed alone first, as concurrent first builds of one module can fail.
double bareParseSeconds(const std::vector<std::shared_ptr<const XACompilationInfo>> &infos) {
    const auto parse = [&](std::size_t index) {
        XAClangIndexOwner libclangIndex(XALibclang::fn().clang_createIndex(0, 0));
        XAError error;
        XATranslationUnitOwner unit(XAParseTranslationUnit(libclangIndex.get(), infos[index]->filePath(),
                                                           infos[index]->parsingCompilerArgs(),
                                                           CXTranslationUnit_DetailedPreprocessingRecord, &error));
        benchmark::DoNotOptimize(unit.get());
    };
    const auto start = std::chrono::steady_clock::now();
    tbb::task_arena arena(numberOfJobs());
    arena.execute([&] {
        if (!infos.empty()) {
            parse(0);
        }
        XAParallelFor(infos.size() > 1 ? infos.size() - 1 : 0, [&](std::size_t index) { parse(index + 1); });
    });
    return secondsSince(start);
}

// Rounds of one bare parse and one check of the project, after one check that fills the caches.
void compareWithBareParse(benchmark::State &state, const std::string &xcodeprojPath, XABenchmarkRules rules,
                          const XAConfiguration &configuration) {
    XACheckOutcome outcome = check(xcodeprojPath, rules, configuration);
    if (outcome.failure) {
        state.SkipWithError(outcome.failure->c_str());
        return;
    }
    const char *coldModules = std::getenv("TESSARY_BENCH_COLD_MODULES");
    const bool parseWithColdModules = coldModules && std::string(coldModules) == "YES";
    std::vector<double> checks, parses, ratios, shares, checkProcessor, parseProcessor, processorRatios;
    for (auto _ : state) {
        if (parseWithColdModules) {
            XAClearModuleCaches(nullptr);
        }
        const double beforeParse = processorSeconds();
        const double parse = bareParseSeconds(outcome.checkedFiles);
        const double beforeCheck = processorSeconds();
        outcome = check(xcodeprojPath, rules, configuration);
        const double afterCheck = processorSeconds();
        if (outcome.failure) {
            state.SkipWithError(outcome.failure->c_str());
            return;
        }
        checks.push_back(outcome.seconds);
        parses.push_back(parse);
        ratios.push_back(outcome.seconds / parse);
        shares.push_back(outcome.preparationShare);
        checkProcessor.push_back(afterCheck - beforeCheck);
        parseProcessor.push_back(beforeCheck - beforeParse);
        processorRatios.push_back((afterCheck - beforeCheck) / (beforeCheck - beforeParse));
    }
    state.counters["files"] = static_cast<double>(outcome.checkedFiles.size());
    state.counters["check_ms"] = 1000 * median(checks);
    state.counters["parse_ms"] = 1000 * median(parses);
    state.counters["ratio"] = median(ratios);
    state.counters["preparation_share"] = median(shares);
    state.counters["peak_rss_mib"] = peakResidentMiB();
    state.counters["check_cpu_ms"] = 1000 * median(checkProcessor);
    state.counters["parse_cpu_ms"] = 1000 * median(parseProcessor);
    state.counters["cpu_ratio"] = median(processorRatios);
}

// state.range(0): the number of files; state.range(1): 0 for the default rules, 1 for every public rule.
void BM_CheckAgainstBareParse(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XAGeneratedCheckedProject generated(static_cast<int>(state.range(0)));
    compareWithBareParse(state, generated.xcodeprojPath(),
                         state.range(1) == 0 ? XABenchmarkRules::defaults : XABenchmarkRules::everyPublicRule,
                         benchmarkConfiguration());
}

// The same for a project whose files import the frameworks as modules and add categories to framework classes (the
// categories in the modules' headers are what a category method's conflicts are looked up among).
void BM_CheckWithCategoriesAgainstBareParse(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XAGeneratedCheckedProject generated(static_cast<int>(state.range(0)), 0,
                                              XAGeneratedCode::categoriesAndModules);
    compareWithBareParse(state, generated.xcodeprojPath(),
                         state.range(1) == 0 ? XABenchmarkRules::defaults : XABenchmarkRules::everyPublicRule,
                         benchmarkConfiguration());
}

// The configuration with the files of the project that the first check found compiler errors in excluded, so that
// the check and the parse cover only files that parse and reach the rules.
std::optional<std::string> excludeFilesWithCompilerErrors(const std::string &xcodeprojPath, XABenchmarkRules rules,
                                                          XAConfiguration &configuration) {
    const XACheckOutcome outcome = check(xcodeprojPath, rules, configuration);
    if (outcome.failure) {
        return outcome.failure;
    }
    XAOptionValue::Array exclusions;
    for (const auto &info : outcome.checkedFiles) {
        if (outcome.filesWithCompilerErrors.contains(XAPathInXcodeOfCompilation(*info))) {
            if (std::optional<XARegex> regex =
                    XARegex::compile("^\\Q" + xa_stringByStandardizingPath(info->filePath()) + "\\E$")) {
                exclusions.emplace_back(std::move(*regex));
            }
        }
    }
    configuration.setValue(XAOptionValue(std::move(exclusions)),
                           *XAConfiguration::appOptionWithLongName(XAConfiguration::kFileExclusionRegexes));
    return std::nullopt;
}

void BM_CheckOfGivenProject(benchmark::State &state) {
    const char *xcodeproj = std::getenv("TESSARY_BENCH_XCODEPROJ");
    if (!xcodeproj || !*xcodeproj) {
        state.SkipWithError("no project given in TESSARY_BENCH_XCODEPROJ");
        return;
    }
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XABenchmarkFolder caches("tessary-bench-given");
    const char *target = std::getenv("TESSARY_BENCH_TARGET");
    const XABenchmarkRules rules = state.range(0) == 0 ? XABenchmarkRules::defaults : XABenchmarkRules::everyPublicRule;
    XAConfiguration configuration =
        benchmarkConfiguration(target && *target ? std::optional<std::string>(target) : std::nullopt);
    const char *parsingOnly = std::getenv("TESSARY_BENCH_PARSING_FILES_ONLY");
    if (parsingOnly && std::string(parsingOnly) == "YES") {
        if (auto failure = excludeFilesWithCompilerErrors(xcodeproj, rules, configuration)) {
            state.SkipWithError(failure->c_str());
            return;
        }
    }
    compareWithBareParse(state, xcodeproj, rules, configuration);
}

// The preparation's part of second checks of a 70-file project with the default rules.
void BM_CachedCheckPreparation(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XAGeneratedCheckedProject generated(70);
    const XAConfiguration configuration = benchmarkConfiguration();
    XACheckOutcome outcome = check(generated.xcodeprojPath(), XABenchmarkRules::defaults, configuration);
    std::vector<double> shares;
    for (auto _ : state) {
        outcome = check(generated.xcodeprojPath(), XABenchmarkRules::defaults, configuration);
        if (outcome.failure) {
            state.SkipWithError(outcome.failure->c_str());
            return;
        }
        shares.push_back(outcome.preparationShare);
    }
    state.counters["files"] = static_cast<double>(outcome.checkedFiles.size());
    state.counters["preparation_share"] = median(shares);
}

// state.range(0): 1 with the SDK completion, 0 without it (TESSARY_SDK_COMPLETION=NO for the xcodebuild stand-in).
void BM_ColdCheckOf300Files(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const bool completion = state.range(0) == 1;
    XAGeneratedCheckedProject generated(300, 3);
    auto project = XAProject::projectWithXcodeproj(generated.xcodeprojPath());
    project->loadProject(nullptr);
    const XAConfiguration configuration = benchmarkConfiguration();
    std::size_t files = 0;
    std::vector<double> processor;
    for (auto _ : state) {
        state.PauseTiming();
        XAClearAllCachedBuildLogInfo(*project, nullptr);
        ::setenv("TESSARY_SDK_COMPLETION", completion ? "YES" : "NO", 1);
        state.ResumeTiming();
        const double processorBefore = processorSeconds() + processorSeconds(RUSAGE_CHILDREN);
        const XACheckOutcome outcome = check(generated.xcodeprojPath(), XABenchmarkRules::defaults, configuration);
        processor.push_back(processorSeconds() + processorSeconds(RUSAGE_CHILDREN) - processorBefore);
        if (outcome.failure) {
            state.SkipWithError(outcome.failure->c_str());
            break;
        }
        files = outcome.checkedFiles.size();
    }
    ::unsetenv("TESSARY_SDK_COMPLETION");
    state.counters["files"] = static_cast<double>(files);
    state.counters["cpu_ms"] = 1000 * median(processor);
}

// Empties the caches a first check of the project finds empty: its build-log cache and products (with the SDK
// completion's folder), the SDK completions kept for other builds, and the module caches.
void clearCachesOfFirstCheck(const XAProject &project) {
    XAClearAllCachedBuildLogInfo(project, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(XACachesRootPath() + "/SDKCompletions", ignored);
    XAClearModuleCaches(nullptr);
}

// state.range(0): the number of files; state.range(1): 1 when every third file uses SDK members the stand-in lacks.
// The target uses Clang modules. Each round times, side by side, a cold bare parse (module caches empty) and a first
// check (every cache empty), then a warm bare parse and a second check of the unchanged project.
void BM_ColdCheckAgainstBareParse(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XABenchmarkFolder caches("tessary-bench-cold");
    const XAGeneratedCheckedProject generated(static_cast<int>(state.range(0)), state.range(1) == 1 ? 3 : 0,
                                              XAGeneratedCode::classesWithModules);
    auto project = XAProject::projectWithXcodeproj(generated.xcodeprojPath());
    project->loadProject(nullptr);
    const XAConfiguration configuration = benchmarkConfiguration();
    // The files and arguments the bare parses take: those of a check, whose completion folder stays until the next
    // first check.
    XACheckOutcome outcome = check(generated.xcodeprojPath(), XABenchmarkRules::defaults, configuration);
    if (outcome.failure) {
        state.SkipWithError(outcome.failure->c_str());
        return;
    }
    std::vector<double> coldChecks, coldParses, coldRatios, warmChecks, warmParses, warmRatios;
    for (auto _ : state) {
        XAClearModuleCaches(nullptr);
        const double coldParse = bareParseSeconds(outcome.checkedFiles);
        clearCachesOfFirstCheck(*project);
        outcome = check(generated.xcodeprojPath(), XABenchmarkRules::defaults, configuration);
        if (outcome.failure) {
            state.SkipWithError(outcome.failure->c_str());
            return;
        }
        const double coldCheck = outcome.seconds;
        const double warmParse = bareParseSeconds(outcome.checkedFiles);
        outcome = check(generated.xcodeprojPath(), XABenchmarkRules::defaults, configuration);
        if (outcome.failure) {
            state.SkipWithError(outcome.failure->c_str());
            return;
        }
        coldChecks.push_back(coldCheck);
        coldParses.push_back(coldParse);
        coldRatios.push_back(coldCheck / coldParse);
        warmChecks.push_back(outcome.seconds);
        warmParses.push_back(warmParse);
        warmRatios.push_back(outcome.seconds / warmParse);
    }
    state.counters["files"] = static_cast<double>(outcome.checkedFiles.size());
    state.counters["cold_check_ms"] = 1000 * median(coldChecks);
    state.counters["cold_parse_ms"] = 1000 * median(coldParses);
    state.counters["cold_ratio"] = median(coldRatios);
    state.counters["check_ms"] = 1000 * median(warmChecks);
    state.counters["parse_ms"] = 1000 * median(warmParses);
    state.counters["ratio"] = median(warmRatios);
}

// Rounds of three checks of the project, every cache emptied before each round's first: the medians of their times,
// of the ratio of the second's over the third's, and of the second's pause after its last file.
void compareFirstSecondAndThirdChecks(benchmark::State &state, const std::string &xcodeprojPath,
                                      const XAConfiguration &configuration) {
    auto project = XAProject::projectWithXcodeproj(xcodeprojPath);
    project->loadProject(nullptr);
    std::vector<double> firsts, seconds, thirds, ratios, secondPauses;
    std::size_t files = 0;
    for (auto _ : state) {
        clearCachesOfFirstCheck(*project);
        std::vector<XACheckOutcome> outcomes;
        for (int round = 0; round < 3; ++round) {
            const XACheckOutcome &outcome =
                outcomes.emplace_back(check(xcodeprojPath, XABenchmarkRules::defaults, configuration));
            if (outcome.failure) {
                state.SkipWithError(outcome.failure->c_str());
                return;
            }
            if (!outcome.filesWithCompilerErrors.empty()) {
                state.SkipWithError(("compiler errors in " + *outcome.filesWithCompilerErrors.begin()).c_str());
                return;
            }
            files = outcome.checkedFiles.size();
        }
        firsts.push_back(outcomes[0].seconds);
        seconds.push_back(outcomes[1].seconds);
        thirds.push_back(outcomes[2].seconds);
        ratios.push_back(outcomes[1].seconds / outcomes[2].seconds);
        secondPauses.push_back(outcomes[1].pauseSeconds);
    }
    state.counters["files"] = static_cast<double>(files);
    state.counters["first_check_ms"] = 1000 * median(firsts);
    state.counters["second_check_ms"] = 1000 * median(seconds);
    state.counters["third_check_ms"] = 1000 * median(thirds);
    state.counters["second_over_third"] = median(ratios);
    state.counters["second_pause_ms"] = 1000 * median(secondPauses);
}

// state.range(0): the number of files.
void BM_FirstSecondAndThirdCheckOfAliasedTarget(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XABenchmarkFolder caches("tessary-bench-aliases");
    const XAGeneratedAliasedProject generated(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    compareFirstSecondAndThirdChecks(state, generated.xcodeprojPath(), benchmarkConfiguration());
}

// state.range(0): the number of classes; state.range(1): 0 for ReservedPrefix alone, 1 for every public rule.
void BM_CheckOfPrefixedTarget(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XAGeneratedPrefixedProject generated(static_cast<int>(state.range(0)));
    compareWithBareParse(state, generated.xcodeprojPath(),
                         state.range(1) == 0 ? XABenchmarkRules::reservedPrefix : XABenchmarkRules::everyPublicRule,
                         benchmarkConfiguration());
}

// Rounds of one check with the default rules and one with every public rule, side by side, after one check of each
// that fills the caches: the medians of their times on the clock and in the processor, and the median ratios of every
// rule's over the defaults'.
void compareEveryRuleWithDefaultRules(benchmark::State &state, const std::string &xcodeprojPath,
                                      const XAConfiguration &configuration) {
    // The checks log their rule profiler's ranking (with everything else at the debug level) when asked.
    const char *profile = std::getenv("TESSARY_BENCH_RULE_PROFILE");
    XASetVerboseLogging(profile && std::string(profile) == "YES");
    for (XABenchmarkRules rules : {XABenchmarkRules::defaults, XABenchmarkRules::everyPublicRule}) {
        if (const XACheckOutcome outcome = check(xcodeprojPath, rules, configuration); outcome.failure) {
            state.SkipWithError(outcome.failure->c_str());
            return;
        }
    }
    std::vector<double> defaults, everyRule, ratios, defaultProcessor, everyRuleProcessor, processorRatios;
    std::size_t files = 0;
    for (auto _ : state) {
        double seconds[2] = {}, processor[2] = {};
        for (XABenchmarkRules rules : {XABenchmarkRules::defaults, XABenchmarkRules::everyPublicRule}) {
            const std::size_t slot = rules == XABenchmarkRules::defaults ? 0 : 1;
            const double before = processorSeconds();
            const XACheckOutcome outcome = check(xcodeprojPath, rules, configuration);
            processor[slot] = processorSeconds() - before;
            if (outcome.failure) {
                state.SkipWithError(outcome.failure->c_str());
                return;
            }
            seconds[slot] = outcome.seconds;
            files = outcome.checkedFiles.size();
        }
        defaults.push_back(seconds[0]);
        everyRule.push_back(seconds[1]);
        ratios.push_back(seconds[1] / seconds[0]);
        defaultProcessor.push_back(processor[0]);
        everyRuleProcessor.push_back(processor[1]);
        processorRatios.push_back(processor[1] / processor[0]);
    }
    state.counters["files"] = static_cast<double>(files);
    state.counters["default_ms"] = 1000 * median(defaults);
    state.counters["every_rule_ms"] = 1000 * median(everyRule);
    state.counters["ratio"] = median(ratios);
    state.counters["default_cpu_ms"] = 1000 * median(defaultProcessor);
    state.counters["every_rule_cpu_ms"] = 1000 * median(everyRuleProcessor);
    state.counters["cpu_ratio"] = median(processorRatios);
}

// state.range(0): the number of classes of a generated framework-like target with many methods and words.
void BM_EveryRuleOverDefaultRules(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XAGeneratedWordyProject generated(static_cast<int>(state.range(0)));
    compareEveryRuleWithDefaultRules(state, generated.xcodeprojPath(), benchmarkConfiguration());
}

// The same for the project at $TESSARY_BENCH_XCODEPROJ (with $TESSARY_BENCH_TARGET, else the default target); skipped
// without it.
void BM_EveryRuleOverDefaultRulesOfGivenProject(benchmark::State &state) {
    const char *xcodeproj = std::getenv("TESSARY_BENCH_XCODEPROJ");
    if (!xcodeproj || !*xcodeproj) {
        state.SkipWithError("no project given in TESSARY_BENCH_XCODEPROJ");
        return;
    }
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XABenchmarkFolder caches("tessary-bench-given-rules");
    const char *target = std::getenv("TESSARY_BENCH_TARGET");
    compareEveryRuleWithDefaultRules(
        state, xcodeproj,
        benchmarkConfiguration(target && *target ? std::optional<std::string>(target) : std::nullopt));
}

// The configuration of a check of a grown target: one file in ten is checked, the others excluded.
XAConfiguration grownTargetConfiguration() {
    XAConfiguration configuration = benchmarkConfiguration();
    XAOptionValue::Array exclusions;
    exclusions.emplace_back(*XARegex::compile(".*/XAGrown[0-9]*[1-9]\\.m$"));
    configuration.setValue(XAOptionValue(std::move(exclusions)),
                           *XAConfiguration::appOptionWithLongName(XAConfiguration::kFileExclusionRegexes));
    return configuration;
}

// state.range(0): the number of files (and of headers).
void BM_FirstCheckOfGrownTarget(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XABenchmarkFolder caches("tessary-bench-grown-caches");
    const XAGeneratedGrownProject generated(static_cast<int>(state.range(0)));
    auto project = XAProject::projectWithXcodeproj(generated.xcodeprojPath());
    project->loadProject(nullptr);
    const XAConfiguration configuration = grownTargetConfiguration();
    std::vector<double> preparations, pauses, checks;
    std::size_t files = 0;
    for (auto _ : state) {
        clearCachesOfFirstCheck(*project);
        const XACheckOutcome outcome = check(generated.xcodeprojPath(), XABenchmarkRules::defaults, configuration);
        if (outcome.failure) {
            state.SkipWithError(outcome.failure->c_str());
            return;
        }
        if (!outcome.filesWithCompilerErrors.empty()) {
            state.SkipWithError(("compiler errors in " + *outcome.filesWithCompilerErrors.begin()).c_str());
            return;
        }
        preparations.push_back(outcome.preparationSeconds);
        pauses.push_back(outcome.pauseSeconds);
        checks.push_back(outcome.seconds);
        files = outcome.checkedFiles.size();
    }
    state.counters["files"] = static_cast<double>(files);
    state.counters["preparation_ms"] = 1000 * median(preparations);
    state.counters["pause_ms"] = 1000 * median(pauses);
    state.counters["check_ms"] = 1000 * median(checks);
}

// state.range(0): the number of files (and of headers).
void BM_FirstSecondAndThirdCheckOfGrownTarget(benchmark::State &state) {
    if (auto failure = XASetUpToolsAndLibclang()) {
        state.SkipWithError(failure->c_str());
        return;
    }
    const XABenchmarkFolder caches("tessary-bench-grown-caches");
    const XAGeneratedGrownProject generated(static_cast<int>(state.range(0)));
    compareFirstSecondAndThirdChecks(state, generated.xcodeprojPath(), grownTargetConfiguration());
}

} // namespace

BENCHMARK(BM_CheckOfPrefixedTarget)
    ->Args({72, 0})
    ->Args({72, 1})
    ->ArgNames({"files", "everyPublicRule"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_EveryRuleOverDefaultRules)
    ->Arg(40)
    ->ArgName("classes")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_EveryRuleOverDefaultRulesOfGivenProject)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_FirstCheckOfGrownTarget)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->ArgName("files")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_FirstSecondAndThirdCheckOfGrownTarget)
    ->Arg(1000)
    ->Arg(2000)
    ->ArgName("files")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_FirstSecondAndThirdCheckOfAliasedTarget)
    ->Args({60, 0})
    ->Args({60, 3})
    ->ArgNames({"files", "sdk_header_every"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_CheckAgainstBareParse)
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->ArgNames({"files", "everyPublicRule"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_CheckWithCategoriesAgainstBareParse)
    ->Args({300, 0})
    ->Args({300, 1})
    ->ArgNames({"files", "everyPublicRule"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_CheckOfGivenProject)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("everyPublicRule")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_CachedCheckPreparation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ColdCheckAgainstBareParse)
    ->Args({300, 0})
    ->Args({300, 1})
    ->ArgNames({"files", "gaps"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(numberOfRounds());
BENCHMARK(BM_ColdCheckOf300Files)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("completion")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
