/*
 * Tests of the checking operation. They cover how it picks a target, a build configuration and a
 * rule set, which files and diagnostics its filters let through, and how the per-file phase hands
 * cursors to rules and reports compiler messages. They also cover how a run ends after success,
 * failure or cancellation, and how the SDK completion changes compile lines. The small rules
 * defined below cancel or record through the file-scope globals gOperationToCancel and
 * gRecordedCalls, which the tests that use them set or clear before a run. A typical test builds
 * an XATestProject, takes an operation from it, runs it with XARunSynchronously and then reads the
 * diagnostics and the progress messages by kind.
 */
#include "engine/XACheckingOperation.h"

#include "XACheckingOperationTestSupport.h"
#include "codemodel/XABuild.h"
#include "codemodel/XAModulesCache.h"
#include "codemodel/XAProjectBuildLogCache.h"
#include "core/XAProcessInfo.h"
#include "engine/XADiagnosticSerialization.h"
#include "engine/XADiagnosticSuppression.h"
#include "engine/XAFileLineIndex.h"
#include "engine/XARule.h"
#include "engine/XARuleContext.h"
#include "project/XAProjectModelTestSupport.h"
#include "project/XAProjectTarget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

namespace {

// The operation the test rules cancel.
std::weak_ptr<XACheckingOperation> gOperationToCancel;

// Rules reach the operation through a weak pointer, so the global never keeps an operation alive.
// If the test's operation has already been released, lock() yields null and nothing is cancelled.
void cancelOperation() {
    if (std::shared_ptr<XACheckingOperation> operation = gOperationToCancel.lock()) {
        operation->cancel();
    }
}

// Reports every function declaration by name: what the walk shows the rules.
struct XARuleTestFunctionDeclarations : XACursorRule<XARuleTestFunctionDeclarations> {
    // The cursor kinds include compound statements only so that function bodies are walked and
    // counted as checked statements. CompilerWarningsAreReported expects one statement for a file
    // with one body.
    static XAXMLString ruleName() { return XAXMLString("Function declarations"); }
    static XAXMLString ruleDescription() { return XAXMLString("Reports every function declaration."); }
    // Function bodies too, which count as checked statements.
    static std::vector<int> cursorKinds() { return {CXCursor_FunctionDecl, CXCursor_CompoundStmt}; }
    // Compound statements return no diagnostic, so each finding stands for one declared function.
    // For example, `void a(void) {}` gives one finding with the identifier "a".
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind != CXCursor_FunctionDecl) {
            return {};
        }
        // The spelling of a function declaration cursor is the function's name. value_or("") turns
        // a missing spelling into an empty identifier instead of skipping the finding.
        const std::string name = XAStringFromCXString(XALibclang::fn().clang_getCursorSpelling(cursor)).value_or("");
        return {diagnosticWithCursor(cursor, std::nullopt, name, XADiagnosticImpactStyle, XADiagnosticSeverityConcern,
                                     XADiagnosticConfidenceHigh)};
    }
};

// Reports, once per file, the value of LANG (which compile lines export) that the process environment holds while
// the file is checked.
struct XARuleTestEnvironmentDuringWalk : XACursorRule<XARuleTestEnvironmentDuringWalk> {
    static XAXMLString ruleName() { return XAXMLString("Environment during the walk"); }
    static XAXMLString ruleDescription() { return XAXMLString("Reports LANG."); }
    static std::vector<int> cursorKinds() { return {CXCursor_FunctionDecl}; }
    // The rule asks only for function declarations but answers only the translation-unit call,
    // which each rule receives once per file. A checked file with at least one function therefore
    // yields one finding, whatever the number of its functions.
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind != CXCursor_TranslationUnit) {
            return {};
        }
        // getenv reads the process environment at the moment the file is walked. This is the value
        // TheProcessEnvironmentStaysAsItIs compares with the LANG that the compile lines export.
        // An unset variable is reported as "(unset)" rather than as a null string.
        const char *language = std::getenv("LANG");
        return {diagnosticWithCursor(cursor, std::nullopt, language ? language : "(unset)", XADiagnosticImpactStyle,
                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceHigh)};
    }
};

// Cancels the run at a call of cancelHere().
struct XARuleTestCancelsInWalk : XACursorRule<XARuleTestCancelsInWalk> {
    static XAXMLString ruleName() { return XAXMLString("Cancels in the walk"); }
    static XAXMLString ruleDescription() { return XAXMLString("Cancels the run."); }
    static std::vector<int> cursorKinds() { return {CXCursor_CallExpr}; }
    // The spelling of a call expression is the callee's name, so only a call of a function named
    // cancelHere triggers the cancel. The rule returns no diagnostics in either case and adds no
    // findings of its own.
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind == CXCursor_CallExpr &&
            XAStringFromCXString(XALibclang::fn().clang_getCursorSpelling(cursor)) == "cancelHere") {
            cancelOperation();
        }
        return {};
    }
};

// The calls that the recording rules got for Dispatched.m, in order: "rule kind spelling" ("rule TranslationUnit" for
// the translation unit).
std::mutex gRecordedCallsLock;
// Appended under gRecordedCallsLock because rules run on whatever thread the operation uses. The
// dispatch test clears it before each of its runs, so each run's sequence is compared on its own.
std::vector<std::string> gRecordedCalls;

void recordCall(const std::string &rule, CXCursor cursor, int kind, const XACompilationInfo &compilationInfo) {
    // Calls for any file other than Dispatched.m are dropped, so the recorded sequence depends
    // only on that file's four cursors. Matching "/Dispatched.m" with the slash keeps names such
    // as "XDispatched.m" out.
    if (!compilationInfo.filePath().ends_with("/Dispatched.m")) {
        return;
    }
    const XALibclangFunctions &clang = XALibclang::fn();
    // Each entry starts with the rule's label and libclang's spelling of the cursor kind, for
    // example "functions FunctionDecl". A kind that has no spelling reads "(no kind)".
    std::string call =
        rule + " " +
        XAStringFromCXString(clang.clang_getCursorKindSpelling(static_cast<CXCursorKind>(kind))).value_or("(no kind)");
    // The translation unit's spelling would be its file path, which changes with every scratch
    // folder. It is left out, so the entry stays "functions TranslationUnit", while other cursors
    // add their name, as in "variables VarDecl x".
    if (kind != CXCursor_TranslationUnit) {
        call += " " + XAStringFromCXString(clang.clang_getCursorSpelling(cursor)).value_or("");
    }
    // The entry is built before the lock is taken, so only the push_back runs under it.
    std::lock_guard lock(gRecordedCallsLock);
    gRecordedCalls.push_back(std::move(call));
}

// Records functions and calls; it names the function kind twice, which still makes one call per cursor.
struct XARuleTestRecordsFunctionsAndCalls : XACursorRule<XARuleTestRecordsFunctionsAndCalls> {
    static XAXMLString ruleName() { return XAXMLString("Records functions and calls"); }
    static XAXMLString ruleDescription() { return XAXMLString("Records the cursors it is handed."); }
    // FunctionDecl is listed twice on purpose. The sequences expected by the dispatch test hold
    // one "functions FunctionDecl" entry per declaration, so the engine hands each cursor to a
    // rule once, however often the rule names its kind.
    static std::vector<int> cursorKinds() { return {CXCursor_FunctionDecl, CXCursor_CallExpr, CXCursor_FunctionDecl}; }
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &info) {
        // The label "functions" is what the expected sequences use to tell this rule's calls apart
        // from those of the rule recording variables.
        recordCall("functions", cursor, kind, info);
        return {};
    }
};

// Records calls and variables.
struct XARuleTestRecordsCallsAndVariables : XACursorRule<XARuleTestRecordsCallsAndVariables> {
    static XAXMLString ruleName() { return XAXMLString("Records calls and variables"); }
    static XAXMLString ruleDescription() { return XAXMLString("Records the cursors it is handed."); }
    // This rule overlaps the other recording rule only in CallExpr. That makes the call of callee
    // the one cursor whose rules' order depends on the run's rule order.
    static std::vector<int> cursorKinds() { return {CXCursor_CallExpr, CXCursor_VarDecl}; }
    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &info) {
        recordCall("variables", cursor, kind, info);
        return {};
    }
};

// Findings about files of the project that are not code: one repeated, one in a folder the configuration excludes,
// one there that resists exclusion, and one in a folder whose files the rule's own option ignores.
struct XARuleTestProjectFindings : XAProjectRule<XARuleTestProjectFindings> {
    static XAXMLString ruleName() { return XAXMLString("Project findings"); }
    static XAXMLString ruleDescription() { return XAXMLString("Reports files."); }
    // The diagnostic gets an absolute path under the project's disk root, while its text and
    // identifier keep the relative name. identifiersOf therefore sorts names such as
    // "Excluded/b.png". A resistance of 0 lets the configuration's exclusion regexes drop the
    // finding. A resistance of 1 keeps it through those regexes, but not through the rule's
    // ignoredFileRegexes option.
    static XADiagnostic finding(const XARuleContext &context, const std::string &file, std::uint64_t resistance) {
        XADiagnostic diagnostic =
            diagnosticWithFile(context.project()->projectDiskRootPath() + "/" + file, XAXMLString::text(file), file,
                               XADiagnosticImpactStyle, XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh);
        diagnostic.setExclusionResistance(resistance);
        return diagnostic;
    }
    // Six entries come back: a.png twice, b.png, c.png, d.png and a null diagnostic.
    // ProjectRulesAloneRunNoCodePhases expects four identifiers for this rule, so the two equal
    // a.png findings are reported once.
    static XADiagnostics applyWithContext(XARuleContext &context) {
        return {finding(context, "Kept/a.png", 0),     finding(context, "Kept/a.png", 0),
                finding(context, "Excluded/b.png", 0), finding(context, "Excluded/c.png", 1),
                finding(context, "Ignored/d.png", 1),  XANullDiagnostic::nullDiagnostic()};
    }
};

// A project rule that cancels the run.
struct XARuleTestCancelsInProjectPass : XAProjectRule<XARuleTestCancelsInProjectPass> {
    static XAXMLString ruleName() { return XAXMLString("Cancels in the project pass"); }
    static XAXMLString ruleDescription() { return XAXMLString("Cancels the run."); }
    // The project pass comes before the per-file phase. ACancelDuringTheProjectPass therefore
    // expects that no file is ever started and that the forbidden-call rule finds nothing.
    static XADiagnostics applyWithContext(XARuleContext &) {
        cancelOperation();
        return {};
    }
};

// Applies only when the moon is blue.
struct XARuleTestNeverApplies : XAProjectRule<XARuleTestNeverApplies> {
    static XAXMLString ruleName() { return XAXMLString("Never applies"); }
    static XAXMLString ruleDescription() { return XAXMLString("Never applies."); }
    // Returning false keeps the rule from being applied. The run logs the next method's text as
    // the reason in a debug message of the form "Rule TestNeverApplies will not be applied: “the
    // moon is blue”".
    static bool appliesToContext(XARuleContext &) { return false; }
    // The text is quoted unchanged in that debug message. When this rule is the only one, the run
    // ends with the error that no rules apply.
    static std::string applicationConditionDescription() { return "the moon is blue"; }
    static XADiagnostics applyWithContext(XARuleContext &) { return {}; }
};

// Two rules are looked up by short name in the test registry on every call. The tests show that
// TestForbiddenCall reports calls such as abort, with the callee as identifier, and that
// TestUnprefixedClass reports classes, such as PCHThing, by name.
const XARuleDescriptor *forbiddenCall() { return XATestRuleRegistry().ruleWithShortName("TestForbiddenCall"); }
const XARuleDescriptor *unprefixedClass() { return XATestRuleRegistry().ruleWithShortName("TestUnprefixedClass"); }

// Only findings of the given rule are kept. A finding without an instance identifier is still
// counted, as "(none)". Sorting makes the result independent of the order in which files finished.
std::vector<std::string> identifiersOf(const XADiagnostics &diagnostics, const std::string &ruleShortName) {
    std::vector<std::string> identifiers;
    for (const XADiagnostic &diagnostic : diagnostics) {
        if (diagnostic.ruleShortName() == ruleShortName) {
            identifiers.push_back(diagnostic.instanceIdentifier().value_or("(none)"));
        }
    }
    std::sort(identifiers.begin(), identifiers.end());
    return identifiers;
}

// The "file" entry of each message's user info gives the file, reduced to its last path component.
// A message without a string there counts as "(none)". A kind with no messages gives an empty list
// rather than a failure.
std::vector<std::string> filesOfKind(const XACheckingOperation &operation, XAProgressMessageKind kind) {
    std::vector<std::string> files;
    for (const XAProgressMessage &message :
         operation.progressMessagesOfKind(kind).value_or(std::vector<XAProgressMessage>{})) {
        const XAValue *file = message.userInfo().get("file");
        files.push_back(file && file->string() ? xa_lastPathComponent(*file->string()) : "(none)");
    }
    // Sorting makes the comparison independent of the order in which the operation recorded the
    // messages.
    std::sort(files.begin(), files.end());
    return files;
}

// The looked-up option is dereferenced, so the name must be a known application option's long
// name, such as "target", "buildConfig", "onlyRules" or "fileExclusionRegexes".
XAConfiguration configurationWith(const std::string &option, XAOptionValue value) {
    XAConfiguration configuration;
    configuration.setValue(value, *XAConfiguration::appOptionWithLongName(option));
    return configuration;
}

// A project file with the targets and configurations the choice of inputs looks at.
std::shared_ptr<XAProject> projectForChoosing(const XAScratchFolder &folder,
                                              const std::vector<std::string> &targetConfigurations,
                                              const std::string &defaultConfiguration) {
    // The library target is listed before the application. When "App" is picked without a name,
    // the choice therefore follows the product type rather than the position. Both targets share
    // one configuration list, whose default name can be one that no configuration has, such as
    // "Missing", to force the fallback search. The project-level list holds only "Release".
    XATestProjectBuilder builder;
    std::vector<std::string> configurationIDs;
    for (const std::string &name : targetConfigurations) {
        // IDs are "TC" plus the name, for example "TCRelease", so each name passed in gets its own
        // configuration object.
        configurationIDs.push_back(builder.configuration("TC" + name, name));
    }
    const std::string targetList = builder.configurationList("TL", configurationIDs, defaultConfiguration);
    const std::string library =
        builder.target("T1", "Library", "com.apple.product-type.library.static", {}, targetList);
    const std::string app = builder.target("T2", "App", "com.apple.product-type.application", {}, targetList);
    const std::string projectList =
        builder.configurationList("PL", {builder.configuration("PC", "Release")}, defaultConfiguration);
    builder.project(builder.group("G", {}), {library, app}, projectList);
    // Only the project file is read (readPbxproj) and the project is not loaded. The choosing
    // tests need targets and configurations, not sources.
    auto project = XAProject::projectWithXcodeproj(builder.write(folder, "Demo"));
    EXPECT_TRUE(project->readPbxproj(nullptr));
    return project;
}

} // namespace

// ---- Choosing the inputs ----

TEST(XACheckingOperationInputsTest, TheFirstApplicationTargetIsChosenUnlessOneIsNamed) {
    // The static library is listed first, yet with no target named the application-type target is
    // chosen.
    const XAScratchFolder folder;
    const auto project = projectForChoosing(folder, {"Release"}, "Release");
    EXPECT_EQ(XACheckingOperation::determineTargetForProject(*project, {}, nullptr)->name(), "App");
    EXPECT_EQ(XACheckingOperation::determineTargetForProject(*project, configurationWith("target", "Library"), nullptr)
                  ->name(),
              "Library");

    // An unknown target name gives null and reports the error through the progress handler, with
    // the exact wording checked below.
    XAMessageQueue messages;
    EXPECT_EQ(XACheckingOperation::determineTargetForProject(*project, configurationWith("target", "Nope"),
                                                             messages.progressHandler()),
              nullptr);
    EXPECT_EQ(messages.formattedErrorMessages(), "• ERROR: Error: Cannot find specified target 'Nope'");
}

TEST(XACheckingOperationInputsTest, AConfigurationNamedLikeTheProjectComesBeforeRelease) {
    const XAScratchFolder folder;
    // The list's default "Missing" does not exist, so the fallback order decides. "Demo", the
    // project file's name, is tried before "Release", as the message in the next test lists.
    const auto project = projectForChoosing(folder, {"Release", "Demo"}, "Missing");
    const auto target = project->targetForName("App");
    EXPECT_EQ(XACheckingOperation::determineBuildConfigForProject(*project, target.get(), {}, nullptr)->name(), "Demo");
    EXPECT_EQ(XACheckingOperation::determineBuildConfigForProject(*project, target.get(),
                                                                  configurationWith("buildConfig", "Release"), nullptr)
                  ->name(),
              "Release");
}

TEST(XACheckingOperationInputsTest, TheMessageNamesTheConfigurationsTried) {
    const XAScratchFolder folder;
    // With only "Beta" present, none of the candidates matches. The message lists the candidates
    // in the order they were tried, starting with the project name "Demo", and points to
    // --buildConfig.
    const auto project = projectForChoosing(folder, {"Beta"}, "Missing");
    XAMessageQueue messages;
    EXPECT_EQ(XACheckingOperation::determineBuildConfigForProject(*project, project->targetForName("App").get(), {},
                                                                  messages.progressHandler()),
              nullptr);
    EXPECT_EQ(messages.formattedErrorMessages(),
              "• ERROR: Error: Cannot determine default build configuration (tried: \"Demo\", \"Release\", "
              "\"AppStore\", \"App Store\", \"App\", \"Application\", \"Debug\"). You can specify one with the "
              "--buildConfig argument.");
}

TEST(XACheckingOperationInputsTest, OnlyRulesWinOverTagsAndNames) {
    // A non-empty onlyRules replaces both the tag and the name selection. The unknown "Nope"
    // leaves zero rules and is the only name reported, while "Other" from --rules is not looked
    // at.
    XAConfiguration configuration = configurationWith("onlyRules", XAOptionValue::Array{"Nope"});
    configuration.setValue(XAOptionValue::Array{"Style"}, *XAConfiguration::appOptionWithLongName("ruleTags"));
    configuration.setValue(XAOptionValue::Array{"Other"}, *XAConfiguration::appOptionWithLongName("rules"));
    XAMessageQueue messages;
    auto ruleSet = XACheckingOperation::determineRuleSetWithConfiguration(configuration, messages.progressHandler());
    EXPECT_EQ(ruleSet->name(), "0 Rules: ");
    EXPECT_THAT(messages.formattedErrorMessages(), AllOf(HasSubstr("'Nope'"), Not(HasSubstr("'Other'"))));

    // Once onlyRules is emptied, the --rules names are looked up, so the unknown "Other" is
    // reported.
    configuration.setValue(XAOptionValue::Array{}, *XAConfiguration::appOptionWithLongName("onlyRules"));
    XAMessageQueue withoutOnlyRules;
    XACheckingOperation::determineRuleSetWithConfiguration(configuration, withoutOnlyRules.progressHandler());
    EXPECT_THAT(withoutOnlyRules.formattedErrorMessages(), HasSubstr("'Other'"));
}

// ---- File filters ----

TEST(XACheckingOperationFiltersTest, FilesOutsideTheVersionControlRootAreExcluded) {
    const XATestProject project({{"A.m", "void a(void) {}\n"}});
    // A ".hg" folder makes the project folder a version control root once the VCS information is
    // determined. A file in its parent folder then lies outside that root.
    std::filesystem::create_directory(project.path(".hg"));
    const auto operation = project.operation({forbiddenCall()});
    // The operation here is not prepared, so the VCS information is determined and cached
    // explicitly before the exclusion is asked for.
    operation->project()->determineAndCacheVCSInfoWithProgress(nullptr);
    const std::string outside = std::filesystem::path(project.folder()).parent_path().string() + "/Outside.m";
    EXPECT_TRUE(operation->filePathIsExcluded(outside));
    EXPECT_FALSE(operation->shouldFileAtPathBeChecked(outside));
    EXPECT_FALSE(operation->filePathIsExcluded(project.caseFile("A.m")));
}

TEST(XACheckingOperationFiltersTest, DiagnosticsInSourceFilesOutsideTheProjectAreNotAllowed) {
    const XATestProject project({{"A.m", "void a(void) {}\n"}});
    const auto operation = project.operation({forbiddenCall()});
    EXPECT_TRUE(operation->allowDiagnosticForFilePath(project.caseFile("A.m")));
    // A source file path inside the project folder that the project does not list is refused. A
    // non-source path such as a .png is allowed, as findings about non-code files, like those of
    // XARuleTestProjectFindings, need.
    EXPECT_FALSE(operation->allowDiagnosticForFilePath(project.path("NotInProject.m")));
    EXPECT_TRUE(operation->allowDiagnosticForFilePath(project.path("NotInProject.png")));
}

TEST(XACheckingOperationFiltersTest, ARuleWhoseConditionDoesNotHoldIsReportedAndNotApplied) {
    const XATestProject project({{"A.m", "void a(void) {}\n"}});
    const auto operation = project.operation({&XARuleTestNeverApplies::descriptor()});
    // A preparation that fails because no rule applies still calls the completion exactly once.
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    EXPECT_FALSE(operation->preparationSuccess());
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindDebug),
                Contains("Rule TestNeverApplies will not be applied: “the moon is blue”"));
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindError),
                ElementsAre("No rules that apply to the given [project, target, build configuration]."));
}

// ---- The per-file phase ----

TEST(XACheckingOperationPerFileTest, OnlyTheFirstFileOfAPrecompiledHeaderBringsItsDeclarations) {
    const XATestProject project({{"Other.m", "void other(void) {}\n"}}, "iOSApp");
    // The class is added to the fixture's prefix header, which every Objective-C file of the
    // target includes. The rule is still expected to report PCHThing once, from the first file
    // that brings it.
    project.append("iOSApp/iOSApp-Prefix.pch", "#ifdef __OBJC__\n@interface PCHThing : NSObject\n@end\n#endif\n");
    const auto operation = project.operation({unprefixedClass()});
    ASSERT_TRUE(operation->prepareOperationWithProgress(nullptr));
    EXPECT_THAT(operation->compilationInfosForFilesToCheck(), SizeIs(4)); // three Objective-C files and one C file
    auto context = operation->newRuleContextWithProgressHandler(nullptr);
    // The cursor rules are applied directly after preparation, without a run, to inspect what one
    // pass over all files finds.
    const std::optional<XADiagnostics> found =
        operation->applyCursorRules({unprefixedClass()}, *context, nullptr, nullptr);
    ASSERT_TRUE(found);
    EXPECT_THAT(identifiersOf(*found, "TestUnprefixedClass"), ElementsAre("PCHThing"));
}

TEST(XACheckingOperationPerFileTest, CompilerWarningsAreReportedAndCompilerErrorsKeepTheRulesAway) {
    // Warned.m compiles with a #warning, a compiler warning only. Broken.m has a syntax error.
    // Both call abort, so the findings show which file reached the rules.
    const XATestProject project({{"Warned.m", "#warning careful\n#include <stdlib.h>\nvoid a(void) { abort(); }\n"},
                                 {"Broken.m", "#include <stdlib.h>\nvoid b(void) { abort(); int broken = ; }\n"}});
    const auto operation = project.operation({forbiddenCall(), &XARuleTestFunctionDeclarations::descriptor()});
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    ASSERT_TRUE(operation->diagnostics());
    // Only Warned.m's abort is reported. The compiler error in Broken.m keeps the rules from its
    // walk.
    EXPECT_THAT(identifiersOf(*operation->diagnostics(), "TestForbiddenCall"), ElementsAre("abort"));
    // Declarations of system headers (abort among them) never reach the rules.
    EXPECT_THAT(identifiersOf(*operation->diagnostics(), "TestFunctionDeclarations"), ElementsAre("a"));
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindCompilerWarning), ElementsAre("Warned.m"));
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindCompilerError), ElementsAre("Broken.m"));
    // Broken.m is started but never finished. A file with compiler errors gets a FileStarted
    // message without a FileFinished one.
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileStarted), ElementsAre("Broken.m", "Warned.m"));
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileFinished), ElementsAre("Warned.m"));
    EXPECT_EQ(operation->numCheckedStatements(), 1u); // the body of a(); calls are expressions
    EXPECT_THAT(operation->formattedStatsMessage(), HasSubstr("Checked total 1 code statements in "));
}

// Xcode's compiler makes literal collections and numbers constants; the loaded libclang rejects them as
// initialisers of globals, which must neither be reported nor keep the rules away.
TEST(XACheckingOperationPerFileTest, GlobalsInitialisedWithLiteralsAreNoCompilerErrors) {
    const XATestProject project(
        {{"Constant.m", "#import <Foundation/Foundation.h>\n#include <stdlib.h>\n"
                        "NSArray<NSString *> *const kNames = @[@\"a\", @{@\"b\": @1}];\nvoid a(void) { abort(); }\n"},
         {"Computed.m", "#import <Foundation/Foundation.h>\nNSArray *const kObjects = @[NSNull.null];\n"}});
    // Constant.m holds only literals in its global initialiser and is checked normally. Computed.m
    // calls NSNull.null in its initialiser, so it stays a compiler error and is not finished.
    const auto operation = project.operation({forbiddenCall()});
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    ASSERT_TRUE(operation->diagnostics());
    EXPECT_THAT(identifiersOf(*operation->diagnostics(), "TestForbiddenCall"), ElementsAre("abort"));
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindCompilerError), ElementsAre("Computed.m"));
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileFinished), ElementsAre("Constant.m"));
}

TEST(XACheckingOperationPerFileTest, SuppressionMacrosAreCollectedThoughNoRuleAskedForMacros) {
    // The macro expands to nothing, so the file compiles. The marker names the rule in lower case,
    // and the recorded suppression names "TestForbiddenCall", so the rule name is matched
    // regardless of case.
    const std::string suppressed = "#define TESSARY_IGNORED_IN_FILE(...)\n"
                                   "#include <stdlib.h>\n"
                                   "TESSARY_IGNORED_IN_FILE(testforbiddencall)\n"
                                   "void a(void) { abort(); }\n";
    const XATestProject project(
        {{"Suppressed.m", suppressed}, {"Plain.m", "#include <stdlib.h>\nvoid b(void) { abort(); }\n"}});
    const auto operation = project.operation({forbiddenCall()});
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    ASSERT_TRUE(operation->diagnostics());
    // Only Plain.m's abort remains. The whole-file suppression removed Suppressed.m's finding,
    // though the only rule asked for no macros.
    ASSERT_THAT(*operation->diagnostics(), SizeIs(1));
    EXPECT_EQ(xa_lastPathComponent(*operation->diagnostics()->front().filePath()), "Plain.m");
    ASSERT_THAT(operation->diagnosticSuppressions(), SizeIs(1));
    EXPECT_THAT(operation->diagnosticSuppressions()[0].suppressedRuleShortNames(), ElementsAre("TestForbiddenCall"));
}

TEST(XACheckingOperationPerFileTest, ACancelDuringTheWalkDropsTheFileAndEndsTheRunOnce) {
    const XATestProject project({{"Cancelled.m", "#include <stdlib.h>\nvoid cancelHere(void);\n"
                                                 "void a(void) { cancelHere(); abort(); }\n"}});
    const auto operation = project.operation({&XARuleTestCancelsInWalk::descriptor(), forbiddenCall()});
    // The global is set before the run so the walk rule can reach this operation when it meets the
    // call of cancelHere.
    gOperationToCancel = operation;
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    EXPECT_TRUE(operation->isCancelled());
    EXPECT_FALSE(operation->isRunning());
    EXPECT_FALSE(operation->hasFailed());
    // The cancelled run keeps no diagnostics, not even the abort found in the same file after the
    // cancel.
    EXPECT_FALSE(operation->diagnostics());
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileStarted), ElementsAre("Cancelled.m"));
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileFinished), IsEmpty());
    // No after-code phase message is recorded, so the run ended at the cancel instead of going on
    // to the later phases.
    EXPECT_EQ(operation->progressMessagesOfKind(XAProgressMessageKindAfterCodePhase), std::nullopt);
}

// Each rule sees the translation unit and then only the kinds it asked for; the rules of a kind that several asked for
// are called in the run's order, whichever order that is.
TEST(XACheckingOperationPerFileTest, EachRuleIsHandedOnlyTheKindsItAskedForInTheRunsOrder) {
    // Dispatched.m yields, in source order, the declaration of callee, the declaration of caller,
    // the variable x and the call of callee.
    const XATestProject project({{"Dispatched.m", "void callee(void);\nvoid caller(void) { int x = 0; callee(); }\n"}});
    const XARuleDescriptor *functions = &XARuleTestRecordsFunctionsAndCalls::descriptor();
    const XARuleDescriptor *variables = &XARuleTestRecordsCallsAndVariables::descriptor();
    // In both orders, the translation-unit calls follow the rule order. FunctionDecl cursors go
    // only to the functions rule and the VarDecl only to the variables rule. Only the CallExpr,
    // asked for by both, flips between the rules with the order.
    const std::vector<std::pair<std::vector<const XARuleDescriptor *>, std::vector<std::string>>> cases = {
        {{functions, variables},
         {"functions TranslationUnit", "variables TranslationUnit", "functions FunctionDecl callee",
          "functions FunctionDecl caller", "variables VarDecl x", "functions CallExpr callee",
          "variables CallExpr callee"}},
        {{variables, functions},
         {"variables TranslationUnit", "functions TranslationUnit", "functions FunctionDecl callee",
          "functions FunctionDecl caller", "variables VarDecl x", "variables CallExpr callee",
          "functions CallExpr callee"}},
    };
    for (const auto &[rules, expected] : cases) {
        // Records left from the previous case are cleared here, so each case compares only its own
        // run's calls.
        gRecordedCalls.clear();
        const auto operation = project.operation(rules);
        EXPECT_EQ(XARunSynchronously(*operation), 1);
        EXPECT_EQ(gRecordedCalls, expected) << "first rule: " << rules.front()->shortName;
    }
}

TEST(XACheckingOperationPerFileTest, MixedWorkingDirectoriesAreNamedAndCommonVariablesRecorded) {
    const XATestProject project({{"A.m", "void a(void) {}\n"}});
    const auto operation = project.operation({forbiddenCall()});
    // Each info is built from a build-log compile step with a working directory and two exports.
    // SHARED=1 is in every step, while ONLY_A and ONLY_B are in only some.
    auto info = [&](const std::string &directory, const std::string &exports) {
        const XABuildStep step({"CompileC /o/x.o " + project.caseFile("A.m") + " normal x86_64 objective-c x",
                                "    cd " + directory, "    export SHARED=1", "    export " + exports,
                                "    /usr/bin/clang -x objective-c -c " + project.caseFile("A.m") + " -o /o/x.o"});
        return std::make_shared<const XAProjectFileCompilationInfo>(
            step, *operation->project(), XASharedBuildSettings(), std::nullopt, std::nullopt, nullptr);
    };
    // Two of the three infos use /B and one uses /A, so the directories differ. The warning below
    // names /B as the one used.
    const XACheckingOperation::CompilationInfos infos = {info("/A", "ONLY_A=1"), info("/B", "ONLY_B=1"),
                                                         info("/B", "ONLY_B=1")};
    XAMessageQueue messages;
    auto context = operation->newRuleContextWithProgressHandler(nullptr);
    operation->applyCursorRulesToCompilations(infos, {forbiddenCall()}, *context, nullptr, messages.progressHandler());
    std::vector<std::string> warnings;
    for (const XAProgressMessage &message : messages.allProgressMessages()) {
        if (message.kind() == XAProgressMessageKindWarning) {
            warnings.push_back(message.message());
        }
    }
    EXPECT_THAT(warnings, ElementsAre("Warning: The compilation working directories are not the same for all files. "
                                      "Using compilation working directory: /B"));

    // The environment is captured before the update, so the comparison below shows that the update
    // only fills the operation's parsing variables.
    const std::map<std::string, std::string> before = XAProcessEnvironment();
    operation->updateEnvironmentFromCompilationInfos(infos);
    // Only SHARED, exported by every info, is kept. ONLY_A and ONLY_B, missing from at least one
    // info, are dropped.
    EXPECT_EQ(operation->parsingEnvironmentVariables(), (std::map<std::string, std::string>{{"SHARED", "1"}}));
    EXPECT_EQ(XAProcessEnvironment(), before) << "the process environment is left alone";
}

TEST(XACheckingOperationPerFileTest, TheProcessEnvironmentStaysAsItIsWhileFilesAreChecked) {
    // LANG is set for the test's scope to a value that differs from what the compile lines export.
    const XAScopedEnvironmentVariable language("LANG", "C.UTF-8");
    const XATestProject project({{"A.m", "void a(void) {}\n"}});
    const auto operation = project.operation({&XARuleTestEnvironmentDuringWalk::descriptor()});
    ASSERT_EQ(XARunSynchronously(*operation), 1);
    ASSERT_TRUE(operation->diagnostics());
    // The compile lines export en_US.US-ASCII for parsing, but the rule, reading the process
    // environment during the walk, still sees C.UTF-8.
    EXPECT_EQ(operation->parsingEnvironmentVariables().at("LANG"), "en_US.US-ASCII") << "what the compile lines export";
    EXPECT_THAT(identifiersOf(*operation->diagnostics(), "TestEnvironmentDuringWalk"), ElementsAre("C.UTF-8"));
}

// ---- The run ----

TEST(XACheckingOperationRunTest, ProjectRulesAloneRunNoCodePhases) {
    // The project has no case files, so no code phase can start. The run should go through the
    // project rules alone.
    const XATestProject project({});
    const auto operation = project.operation({&XARuleTestProjectFindings::descriptor()});
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    ASSERT_TRUE(operation->diagnostics());
    // Four identifiers come from six results: the duplicate a.png appears once and the null
    // diagnostic adds none, sorted by name.
    EXPECT_THAT(identifiersOf(*operation->diagnostics(), "TestProjectFindings"),
                ElementsAre("Excluded/b.png", "Excluded/c.png", "Ignored/d.png", "Kept/a.png"));
    EXPECT_EQ(operation->progressMessagesOfKind(XAProgressMessageKindAfterCodePhase), std::nullopt);
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindBeforeCodePhase),
                ElementsAre("Applying rules before checking code"));
    EXPECT_EQ(operation->numCheckedStatements(), 0u);
    EXPECT_TRUE(operation->preparationSuccess());
    EXPECT_FALSE(operation->hasFailed());
}

TEST(XACheckingOperationRunTest, ExclusionResistanceBeatsExclusionsButNotSuppressions) {
    const XATestProject project({});
    // "/Excluded/" matches Excluded/b.png and Excluded/c.png. The rule's own option matches
    // Ignored/d.png.
    XAConfiguration configuration = configurationWith("fileExclusionRegexes", XAOptionValue::Array{"/Excluded/"});
    const XARuleDescriptor &rule = XARuleTestProjectFindings::descriptor();
    // The rule's option is set under its short name, so it applies to this rule alone.
    configuration.setValue(XAOptionValue::Array{"/Ignored/"}, *rule.optionWithLongName("ignoredFileRegexes"),
                           rule.shortName);
    const auto operation = project.operation({&rule}, configuration);
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    ASSERT_TRUE(operation->diagnostics());
    // b.png is excluded, c.png survives through its resistance of 1, d.png is ignored despite the
    // same resistance, and a.png stays. The ignored file becomes the single suppression checked
    // next.
    EXPECT_THAT(identifiersOf(*operation->diagnostics(), rule.shortName), ElementsAre("Excluded/c.png", "Kept/a.png"));
    ASSERT_THAT(operation->diagnosticSuppressions(), SizeIs(1));
}

TEST(XACheckingOperationRunTest, AFailedPreparationEndsTheRunOnceWithoutDiagnostics) {
    const XATestProject project({{"A.m", "void a(void) {}\n"}});
    const auto operation = project.operation({&XARuleTestNeverApplies::descriptor()});
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    EXPECT_FALSE(operation->preparationSuccess());
    // Unlike the rule-condition test, this one also checks that the run counts as failed and
    // produced no diagnostics.
    EXPECT_TRUE(operation->hasFailed());
    EXPECT_FALSE(operation->diagnostics());
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindDebug),
                Contains("Preparation failed → clearing build log caches"));
    EXPECT_TRUE(operation->shouldShowSuggestionsForFailedOperation());
    EXPECT_THAT(operation->suggestionsForFailedOperation(XAFrontEnd::CommandLine).front(),
                HasSubstr("Just try again — the project caches have now been cleared"));
    // Each front end names the options as its user sets them.
    EXPECT_THAT(operation->formattedSuggestionsForFailedOperation(XAFrontEnd::CommandLine),
                AllOf(HasSubstr("enable the '--fullBuild' option"),
                      HasSubstr("the '--workspace' and '--scheme' options"), Not(HasSubstr("could not be parsed"))));
    EXPECT_THAT(operation->formattedSuggestionsForFailedOperation(XAFrontEnd::Desktop),
                AllOf(HasSubstr("enable the 'Build project before checking' option"),
                      HasSubstr("the 'Xcode workspace to build project with' and 'Xcode scheme to build project with' "
                                "options")));
}

TEST(XACheckingOperationRunTest, ATargetWithoutFilesToCheckStillRunsTheProjectRulesAndKeepsTheCache) {
    struct Case {
        std::string title;
        std::optional<std::string> fixture;
        XAConfiguration configuration;
        std::vector<std::string> errors;
        std::vector<std::string> leftOut; // the debug messages naming compiled files left out
    };
    const std::vector<Case> cases = {
        // The bare application target has neither sources nor an Info.plist, which is reported and does not stop
        // the run.
        {"a target without sources",
         std::nullopt,
         {},
         {"Initialization: Error: Cannot find an Info.plist file. The build log shows no ProcessInfoPlistFile step for "
          "target 'RuleCase', and it sets no INFOPLIST_FILE."},
         {}},
        // Sources in an excluded group are compiled but not checked, which the run says, so that they are not taken
        // for files the build log lost.
        {"an app whose every source is excluded",
         "iOSApp",
         configurationWith("fileExclusionRegexes", XAOptionValue::Array{"\\.(m|c)$"}),
         {},
         {"Leaving out 3 of 3 compiled files: excluded by the configuration or outside version control."}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        // No case files are given. The first case is a bare target with no sources, and the second
        // is the fixture, whose compiled sources the configuration excludes.
        const XATestProject project({}, testCase.fixture);
        const auto operation =
            project.operation({&XARuleTestProjectFindings::descriptor(), forbiddenCall()}, testCase.configuration);
        EXPECT_EQ(XARunSynchronously(*operation), 1);
        EXPECT_TRUE(operation->preparationSuccess());
        EXPECT_FALSE(operation->hasFailed());
        ASSERT_TRUE(operation->diagnostics());
        // The project rule still runs and reports its four findings, even though there is no code
        // to check.
        EXPECT_THAT(identifiersOf(*operation->diagnostics(), "TestProjectFindings"), SizeIs(4));
        EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindDebug),
                    Contains("No compilation units found — no code to check."));
        std::vector<std::string> leftOut;
        for (const std::string &text : XARecordedTexts(*operation, XAProgressMessageKindDebug)) {
            // Only the "Leaving out" debug messages are collected. The first case expects none of
            // them, and the second expects the message counting 3 of 3 compiled files.
            if (text.starts_with("Leaving out ")) {
                leftOut.push_back(text);
            }
        }
        EXPECT_EQ(leftOut, testCase.leftOut);
        EXPECT_EQ(XARecordedTexts(*operation, XAProgressMessageKindError), testCase.errors);
        EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindAfterCodePhase),
                    ElementsAre("Applying rules after checking code"));
        // The build-log cache survives a run without code. This differs from a failed preparation,
        // which clears it.
        EXPECT_TRUE(XAHasAnyCachedBuildLogInfo(*operation->project())) << "the build log stays cached";
    }
}

TEST(XACheckingOperationRunTest, TwoChecksOfOneProjectAtOnceBothSucceed) {
    // With modules on, both checks build and read modules in the same caches while the other one starts.
    const XATestProject project({{"A.m", "#import <Foundation/Foundation.h>\n#include <stdlib.h>\n"
                                         "void a(void) { NSLog(@\"%@\", @\"x\"); abort(); }\n"}},
                                std::nullopt, XADictionary{{"modules", XAValue(true)}});
    // Three rounds increase the chance that the two runs overlap while building and reading
    // modules in the shared caches.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::shared_ptr<XACheckingOperation>> operations;
        for (int check = 0; check < 2; ++check) {
            operations.push_back(project.operation({forbiddenCall()}));
        }
        std::vector<std::thread> threads;
        for (const auto &operation : operations) {
            // Each thread runs its own operation synchronously, so the two runs overlap and the
            // join waits for both.
            threads.emplace_back([operation] { XARunSynchronously(*operation); });
        }
        for (std::thread &thread : threads) {
            thread.join();
        }
        for (const auto &operation : operations) {
            // The compiler errors are printed on failure, to show whether a module read by one run
            // while the other wrote it broke a parse.
            EXPECT_EQ(operation->progressMessagesOfKind(XAProgressMessageKindCompilerError), std::nullopt)
                << testing::PrintToString(XARecordedTexts(*operation, XAProgressMessageKindCompilerError));
            ASSERT_TRUE(operation->diagnostics()) << round;
            EXPECT_EQ(operation->diagnostics()->size(), 1u) << round;
        }
    }
}

TEST(XACheckingOperationRunTest, ACancelDuringTheProjectPassEndsTheRunOnceAfterIt) {
    const XATestProject project({{"A.m", "#include <stdlib.h>\nvoid a(void) { abort(); }\n"}});
    const auto operation = project.operation({&XARuleTestCancelsInProjectPass::descriptor(), forbiddenCall()});
    gOperationToCancel = operation;
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    EXPECT_TRUE(operation->isCancelled());
    EXPECT_FALSE(operation->diagnostics());
    EXPECT_EQ(operation->progressMessagesOfKind(XAProgressMessageKindFileStarted), std::nullopt);
}

TEST(XACheckingOperationRunTest, AnAsynchronousRunKeepsItsOperationUntilTheCompletion) {
    const XATestProject project({{"A.m", "#include <stdlib.h>\nvoid a(void) { abort(); }\n"}});
    std::promise<std::size_t> found;
    std::atomic<int> completions{0};
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id completedOn;
    {
        // The operation's only shared pointer ends with this block while the run goes on
        // asynchronously. The expected result shows that the run holds the operation until the
        // completion, which reads the operation through the raw pointer checked.
        auto operation = project.operation({forbiddenCall()});
        XACheckingOperation *checked = operation.get();
        operation->applyRulesWithProgress(
            nullptr,
            [&, checked] {
                completedOn = std::this_thread::get_id();
                // The promise gets the number of findings only on the first call with diagnostics
                // present, and 0 otherwise. A finding count of 1 thus also shows that the
                // completion ran once.
                found.set_value(++completions == 1 && checked->diagnostics() ? checked->diagnostics()->size() : 0);
            },
            false);
    }
    EXPECT_EQ(found.get_future().get(), 1u);
    // The asynchronous run's completion is called on a thread other than the one that started it.
    EXPECT_NE(completedOn, caller);
}

// The run's hold on the shared line indexes ends before its completion runs: a caller that the completion lets go on
// (and may end the process) finds nothing of the run left on the run's thread. Outside every run, each request reads
// the file afresh.
TEST(XACheckingOperationRunTest, TheCompletionComesAfterTheRunLetGoOfItsLineIndexes) {
    const XATestProject project({{"A.m", "#include <stdlib.h>\nvoid a(void) { abort(); }\n"}});
    const std::string file = project.caseFile("A.m");
    std::promise<bool> indexesKept;
    auto operation = project.operation({forbiddenCall()});
    operation->applyRulesWithProgress(
        nullptr,
        [&] { indexesKept.set_value(XAFileLineIndex::indexOfFile(file) == XAFileLineIndex::indexOfFile(file)); },
        false);
    EXPECT_FALSE(indexesKept.get_future().get());
}

TEST(XACheckingOperationRunTest, ACustomQueueRunsTheWorkAndASynchronousRunWaitsForIt) {
    const XATestProject project({{"A.m", "#include <stdlib.h>\nvoid a(void) { abort(); }\n"}});
    const auto operation = project.operation({forbiddenCall()});
    int submitted = 0;
    std::thread::id ranOn;
    // Each submitted piece of work runs on a new thread that is joined at once, so the submission
    // returns only after the work has finished.
    operation->setCustomQueue([&](std::function<void()> work) {
        ++submitted;
        std::thread([&, work = std::move(work)] {
            ranOn = std::this_thread::get_id();
            work();
        }).join();
    });
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    // The whole run goes through the custom queue as one submission, and the synchronous run waits
    // for it before returning.
    EXPECT_EQ(submitted, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    ASSERT_TRUE(operation->diagnostics());
    EXPECT_THAT(*operation->diagnostics(), SizeIs(1));
}

TEST(XACheckingOperationRunTest, TheExportNamesTheCheckedProjectTargetAndConfiguration) {
    const XATestProject project({{"A.m", "#include <stdlib.h>\nvoid a(void) { abort(); }\n"}});
    const auto operation = project.operation({forbiddenCall()});
    XARunSynchronously(*operation);
    ASSERT_TRUE(operation->diagnostics());
    const XADictionary root = XADiagnosticSerialization::rootObjectForOperation(
        operation.get(), XADiagnosticSerialization::dictionaryRepresentationsOfDiagnostics(*operation->diagnostics()));
    // The template project and its app target are both named "RuleCase", and with no configuration
    // given, "Debug" is chosen. The project has no version control, which shows as an empty system
    // name.
    EXPECT_EQ(*root.get("projectName")->string(), "RuleCase");
    EXPECT_EQ(*root.get("targetName")->string(), "RuleCase");
    EXPECT_EQ(*root.get("buildConfigurationName")->string(), "Debug");
    EXPECT_EQ(*root.get("projectPath")->string(), operation->project()->xcodeprojPath());
    EXPECT_EQ(*root.get("versionControlSystemName")->string(), "");
    const XAValue &diagnostic = root.get("diagnostics")->array()->at(0);
    EXPECT_EQ(*diagnostic.get("identifier")->string(), "abort");
    // Post-processing gave the positions in UTF-16 units and the snippet.
    EXPECT_EQ(*diagnostic.get("extent")->get("start")->get("utf16Column")->integer(), 15);
    EXPECT_THAT(*diagnostic.get("fileSnippet")->string(), HasSubstr("abort"));
}

// ---- The SDK completion, lazily ----

// A file that sends a message the UIKit stand-in does not declare, which ARC makes an error until it is completed,
// and a file without gaps; both call abort(), which the test rule reports.
const std::vector<XARuleCaseSourceFile> kGapAndCleanFiles = {
    {"A_Gap.m", "#import <UIKit/UIKit.h>\n#include <stdlib.h>\nvoid gap(UIView *v) { [v fancyPoke]; abort(); }\n"},
    {"B_Clean.m", "#include <stdlib.h>\nvoid clean(void) { abort(); }\n"}};

// The files of the findings, in the order of the list.
std::vector<std::string> findingFiles(const XACheckingOperation &operation) {
    // Unlike identifiersOf, the list is not sorted, so it shows the order of the findings
    // themselves. A finding without a path gives an empty name.
    std::vector<std::string> files;
    for (const XADiagnostic &diagnostic : operation.diagnostics().value_or(XADiagnostics{})) {
        files.push_back(xa_lastPathComponent(diagnostic.filePath().value_or("")));
    }
    return files;
}

// The record of the SDK completion of the operation's target, found below the build's products folder.
std::optional<std::filesystem::path> completionRecord(const XACheckingOperation &operation) {
    // The record is searched anywhere below the build's products folder. Any error from the
    // iterator ends the search, so a missing or empty products path gives nullopt rather than an
    // exception.
    const std::optional<std::string> products = operation.build()->customSymrootPath();
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(products.value_or(""), error);
         !error && entry != std::filesystem::end(entry); entry.increment(error)) {
        if (entry->path().filename() == "record.json") {
            return entry->path();
        }
    }
    return std::nullopt;
}

// A compile line counts as completed when one of its parsing arguments ends in "/SDKCompletion.h".
// Lines without that header are the ones the completion left unchanged.
bool namesCompletionHeader(const XACompilationInfo &info) {
    const auto &arguments = info.parsingCompilerArgs();
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string &argument) { return argument.ends_with("/SDKCompletion.h"); });
}

// A missing file throws, so the test fails there instead of reading a reference to nothing.
const XACompilationInfo &infoOf(const XACheckingOperation &operation, const std::string &name) {
    for (const auto &info : operation.compilationInfosForFilesToCheck()) {
        if (xa_lastPathComponent(info->filePath()) == name) {
            return *info;
        }
    }
    throw std::runtime_error("no compilation info of " + name);
}

TEST(XACheckingOperationSDKCompletionTest, AFileWithGapsIsCompletedLazilyAndItsFindingsKeepTheirPlace) {
    // The same project is checked with the completion done lazily during the check and done before
    // it. Both ways must give the same findings and messages.
    for (const bool lazily : {true, false}) {
        SCOPED_TRACE(lazily ? "lazily" : "before the check");
        const XATestProject project(kGapAndCleanFiles);
        const auto operation = project.operation({forbiddenCall()});
        operation->setCompletesSDKLazily(lazily);
        EXPECT_EQ(XARunSynchronously(*operation), 1);
        EXPECT_THAT(findingFiles(*operation), ElementsAre("A_Gap.m", "B_Clean.m"));
        EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindCompilerError), IsEmpty());
        EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileStarted), ElementsAre("A_Gap.m", "B_Clean.m"));
        EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileFinished), ElementsAre("A_Gap.m", "B_Clean.m"));
        const std::vector<std::string> debugTexts = XARecordedTexts(*operation, XAProgressMessageKindDebug);
        // Only the lazy mode logs "Completing the SDK", once. When the completion is done before
        // the check, no such debug message appears.
        EXPECT_EQ(std::count_if(debugTexts.begin(), debugTexts.end(),
                                [](const std::string &text) { return text.starts_with("Completing the SDK"); }),
                  lazily ? 1 : 0);
        // The build holds the completed lines: of the file with gaps only.
        EXPECT_TRUE(namesCompletionHeader(infoOf(*operation, "A_Gap.m")));
        EXPECT_FALSE(namesCompletionHeader(infoOf(*operation, "B_Clean.m")));
        // After the run no completion is left deferred on the build, in either mode.
        EXPECT_FALSE(operation->build()->deferredSDKCompletionFolder());
        const std::optional<std::filesystem::path> record = completionRecord(*operation);
        ASSERT_TRUE(record);
        const std::string text = XAContentsOfFile(record->string(), nullptr).value_or("");
        // The target's record counts both files and one completed file, A_Gap.m.
        EXPECT_THAT(text, AllOf(HasSubstr("\"files\": 2"), HasSubstr("\"filesCompleted\": 1")));

        // A second check of the unchanged project completes nothing and holds nothing back.
        const auto written = std::filesystem::last_write_time(*record);
        const auto second = project.operation({forbiddenCall()});
        EXPECT_EQ(XARunSynchronously(*second), 1);
        EXPECT_THAT(findingFiles(*second), ElementsAre("A_Gap.m", "B_Clean.m"));
        EXPECT_THAT(XARecordedTexts(*second, XAProgressMessageKindCompilerError), IsEmpty());
        EXPECT_THAT(XARecordedTexts(*second, XAProgressMessageKindDebug), Not(Contains(HasSubstr("Completing"))));
        EXPECT_EQ(std::filesystem::last_write_time(*record), written) << "the second check completed again";
    }
}

// A file held back for its errors that the completion cannot mend (a project header is missing) keeps its compile
// line, and its first parse stands: it is not parsed again, which the test shows by mending the file while the
// completion runs. The file with gaps is completed and parsed again.
TEST(XACheckingOperationSDKCompletionTest, AFileTheCompletionLeavesAsItWasIsNotParsedAgain) {
    std::vector<XARuleCaseSourceFile> files = kGapAndCleanFiles;
    files.push_back({"C_Blocked.m", "#import \"Missing.h\"\n#include <stdlib.h>\nvoid blocked(void) { abort(); }\n"});
    const XATestProject project(files);
    const auto operation = project.operation({forbiddenCall()});
    const std::string blocked = project.caseFile("C_Blocked.m");
    int completions = 0;
    // The progress handler rewrites C_Blocked.m without its missing import while the completion
    // runs. If the file were parsed again, its abort would appear among the findings.
    XARunSynchronously(*operation, [&](const XAProgressMessage &message) {
        if (message.kind() == XAProgressMessageKindDebug && message.message().starts_with("Completing the SDK")) {
            ++completions;
            std::ofstream(blocked) << "#include <stdlib.h>\nvoid blocked(void) { abort(); }\n";
        }
    });
    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(namesCompletionHeader(infoOf(*operation, "A_Gap.m")));
    // C_Blocked.m keeps its original compile line, because the completion cannot supply a missing
    // project header.
    EXPECT_FALSE(namesCompletionHeader(infoOf(*operation, "C_Blocked.m")));
    EXPECT_THAT(findingFiles(*operation), ElementsAre("A_Gap.m", "B_Clean.m"));
    // The missing header's error from the first parse stands, and C_Blocked.m is not finished.
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindCompilerError),
                ElementsAre(HasSubstr("'Missing.h' file not found")));
    EXPECT_THAT(filesOfKind(*operation, XAProgressMessageKindFileFinished), ElementsAre("A_Gap.m", "B_Clean.m"));
}

TEST(XACheckingOperationSDKCompletionTest, FilesWithoutGapsAreNotCompletedButTheTargetsRecordIsWritten) {
    const XATestProject project({kGapAndCleanFiles[1]});
    const auto operation = project.operation({forbiddenCall()});
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    EXPECT_THAT(findingFiles(*operation), ElementsAre("B_Clean.m"));
    const std::optional<std::filesystem::path> record = completionRecord(*operation);
    ASSERT_TRUE(record);
    EXPECT_THAT(XAContentsOfFile(record->string(), nullptr).value_or(""),
                AllOf(HasSubstr("\"files\": 1"), HasSubstr("\"filesWithErrors\": 0")));
    // The completion parsed no file.
    const std::string job = XAContentsOfFile((record->parent_path() / "job.json").string(), nullptr).value_or("");
    EXPECT_THAT(job, HasSubstr("\"sources\": []"));
}

// With no file held back, the target's completion is finished from what the build that deferred it knew: the log
// stays as it is, in the cache too, rather than the developer tools planning the whole target again for a log the
// check reads anew and caches again. A second check of the unchanged project reads that log from the cache with the
// target finished, so it holds back no file and asks the tools nothing, and finds what the first found.
TEST(XACheckingOperationSDKCompletionTest, ACheckWithoutGapsKeepsTheCachedLogAndTheSecondFindsTheTargetFinished) {
    const XATestProject project({kGapAndCleanFiles[1]});
    const auto first = project.operation({forbiddenCall()});
    std::mutex lock;
    std::optional<std::filesystem::file_time_type> cachedBeforeTheFiles;
    // The write time of the build's disk cache file tells whether the log was cached again after
    // the files started.
    const auto cacheWritten = [](const XACheckingOperation &operation) {
        return std::filesystem::last_write_time(operation.build()->diskCache()->diskCachePath());
    };
    // The handler runs under a lock because progress may arrive from several threads. The first
    // FileStarted message takes the cache's write time once, before the completion that follows
    // the files.
    XARunSynchronously(*first, [&](const XAProgressMessage &message) {
        std::lock_guard guard(lock);
        if (message.kind() == XAProgressMessageKindFileStarted && !cachedBeforeTheFiles) {
            cachedBeforeTheFiles = cacheWritten(*first);
        }
    });
    EXPECT_THAT(findingFiles(*first), ElementsAre("B_Clean.m"));
    EXPECT_FALSE(first->build()->deferredSDKCompletionFolder());
    ASSERT_TRUE(cachedBeforeTheFiles);
    // An unchanged write time shows that finishing the target kept the cached log as it was.
    EXPECT_EQ(cacheWritten(*first), *cachedBeforeTheFiles) << "the log was cached again";
    const std::optional<std::filesystem::path> record = completionRecord(*first);
    ASSERT_TRUE(record);
    const auto recorded = std::filesystem::last_write_time(*record);

    const auto second = project.operation({forbiddenCall()});
    std::optional<bool> deferredWhenTheFilesStarted;
    EXPECT_EQ(XARunSynchronously(
                  *second,
                  [&](const XAProgressMessage &message) {
                      std::lock_guard guard(lock);
                      if (message.kind() == XAProgressMessageKindFileStarted && !deferredWhenTheFilesStarted) {
                          // At the first FileStarted message of the second check, whether a
                          // completion was deferred is captured. The second check should find the
                          // target finished already.
                          deferredWhenTheFilesStarted = second->build()->deferredSDKCompletionFolder().has_value();
                      }
                  }),
              1);
    EXPECT_EQ(deferredWhenTheFilesStarted, std::optional<bool>(false)) << "the second check finished the target again";
    EXPECT_THAT(findingFiles(*second), ElementsAre("B_Clean.m"));
    EXPECT_THAT(XARecordedTexts(*second, XAProgressMessageKindWarning), IsEmpty());
    EXPECT_FALSE(second->build()->deferredSDKCompletionFolder());
    // The second check parses with the same compile lines as the first, read from the cached log.
    EXPECT_EQ(infoOf(*second, "B_Clean.m").parsingCompilerArgs(), infoOf(*first, "B_Clean.m").parsingCompilerArgs());
    EXPECT_EQ(std::filesystem::last_write_time(*record), recorded) << "the second check completed again";
}

// The compile information of each file as the build holds it, by file name.
std::map<std::string, std::shared_ptr<const XACompilationInfo>> buildInfos(const XACheckingOperation &operation) {
    // Keyed by file name, so infos taken before and after a run can be matched by name.
    std::map<std::string, std::shared_ptr<const XACompilationInfo>> infos;
    for (const auto &[path, info] : operation.build()->compilationInfosByFilePath()) {
        infos[xa_lastPathComponent(path)] = info;
    }
    return infos;
}

// The completion after the last file makes compile information anew only for the files whose lines it changed; the
// others keep what the check made of their lines before it, whether it completes files or only finishes the target.
TEST(XACheckingOperationSDKCompletionTest, TheCompletionAfterTheLastFileMakesCompileInformationOnlyForChangedLines) {
    struct Case {
        std::vector<XARuleCaseSourceFile> files;
        std::set<std::string> changed;
    };
    // Case one has a file with gaps and one without, and only A_Gap.m changes. Case two has only
    // the clean file, so the target is only finished and nothing changes.
    for (const Case &testCase : {Case{kGapAndCleanFiles, {"A_Gap.m"}}, Case{{kGapAndCleanFiles[1]}, {}}}) {
        SCOPED_TRACE(testCase.files.size());
        const XATestProject project(testCase.files);
        const auto operation = project.operation({forbiddenCall()});
        std::mutex lock;
        std::map<std::string, std::shared_ptr<const XACompilationInfo>> before;
        XARunSynchronously(*operation, [&](const XAProgressMessage &message) {
            std::lock_guard guard(lock);
            // The infos are captured at the first FileStarted message, before the completion that
            // follows the last file.
            if (message.kind() == XAProgressMessageKindFileStarted && before.empty()) {
                before = buildInfos(*operation);
            }
        });
        EXPECT_FALSE(operation->build()->deferredSDKCompletionFolder()) << "the target was not completed";
        const auto after = buildInfos(*operation);
        ASSERT_EQ(before.size(), testCase.files.size());
        ASSERT_EQ(after.size(), testCase.files.size());
        for (const auto &[name, info] : after) {
            // The infos are compared by pointer. A file whose lines changed gets a new info
            // object, while an unchanged file keeps the very object it had before.
            EXPECT_EQ(info != before.at(name), testCase.changed.contains(name)) << name;
        }
        for (const std::string &name : testCase.changed) {
            EXPECT_TRUE(namesCompletionHeader(*after.at(name))) << name;
        }
    }
}

// A prefix header with gaps would fail every file: they are completed before any is parsed, and the header's failed
// first attempt is not reported.
TEST(XACheckingOperationSDKCompletionTest, APrefixHeaderWithGapsIsCompletedBeforeTheFilesAreParsed) {
    const XATestProject project({kGapAndCleanFiles[1]}, "iOSApp");
    project.append("iOSApp/iOSApp-Prefix.pch",
                   "#ifdef __OBJC__\nstatic inline void prefixGap(UIView *v) { [v fancyPoke]; }\n#endif\n");
    const auto operation = project.operation({forbiddenCall()});
    EXPECT_EQ(XARunSynchronously(*operation), 1);
    EXPECT_THAT(findingFiles(*operation), ElementsAre("B_Clean.m"));
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindError), IsEmpty());
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindWarning),
                Not(Contains(HasSubstr("precompiled header"))));
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindCompilerError), IsEmpty());
    // No "Completing" debug message appears, so the prefix header was completed before parsing,
    // not lazily during the check.
    EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindDebug), Not(Contains(HasSubstr("Completing"))));
    // The clean file's line names the completion header because it includes the completed prefix
    // header.
    EXPECT_TRUE(namesCompletionHeader(infoOf(*operation, "B_Clean.m")));
}

// A macOS target with Clang modules, one of whose files imports an SDK header the stand-in lacks: the lines of the
// first check name the overlay of the SDK headers before the completion lays the header into it, so the modules that
// check built for the file without gaps (while the overlay was empty; MapKit only for it) serve the later checks,
// which build none, find what it found and parse every file with the lines it had.
TEST(XACheckingOperationSDKCompletionTest, TheModulesOfTheFirstCheckServeTheLaterOnesWhenTheCompletionMakesSDKHeaders) {
    const XATestProject project(
        {{"A_Header.m", "#import <Cocoa/Cocoa.h>\n#import <AppKit/NSFancyPanel.h>\n#include <stdlib.h>\n"
                        "void gap(NSFancyPanel *panel) { [panel fancyPoke]; abort(); }\n"},
         {"B_Clean.m", "@import MapKit;\n#include <stdlib.h>\n"
                       "void clean(MKMapView *view) { [view setNeedsDisplay:YES]; abort(); }\n"}},
        std::nullopt, XADictionary{{"platform", XAValue("macosx")}, {"modules", XAValue(true)}});
    // The arguments and the module count of check 1 are kept as the reference for checks 2 and 3.
    std::vector<std::vector<std::string>> firstArguments;
    std::size_t firstModules = 0;
    for (int check = 1; check <= 3; ++check) {
        SCOPED_TRACE("check " + std::to_string(check));
        const auto operation = project.operation({forbiddenCall()});
        EXPECT_EQ(XARunSynchronously(*operation), 1);
        EXPECT_THAT(findingFiles(*operation), ElementsAre("A_Header.m", "B_Clean.m"));
        EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindCompilerError), IsEmpty());
        EXPECT_THAT(XARecordedTexts(*operation, XAProgressMessageKindWarning), IsEmpty());
        EXPECT_TRUE(namesCompletionHeader(infoOf(*operation, "A_Header.m")));
        EXPECT_FALSE(namesCompletionHeader(infoOf(*operation, "B_Clean.m")));
        const std::vector<std::vector<std::string>> arguments = {infoOf(*operation, "A_Header.m").parsingCompilerArgs(),
                                                                 infoOf(*operation, "B_Clean.m").parsingCompilerArgs()};
        // Built modules are counted in the shared modules cache. An unchanged count after check 1
        // shows that the later checks built none.
        const std::size_t modules = XANumberOfBuiltModules(XAModulesCachePath());
        if (check == 1) {
            firstArguments = arguments;
            firstModules = modules;
            EXPECT_GT(modules, 0u);
        } else {
            EXPECT_EQ(arguments, firstArguments);
            EXPECT_EQ(modules, firstModules) << "a later check built modules again";
        }
    }
}

// A build that is not a checking run's completes the target before its files are parsed, even where a check that
// only prepared left a log of a build that deferred the completion in the cache.
TEST(XACheckingOperationSDKCompletionTest, ABuildThatDoesNotDeferCompletesThoughACheckLeftADeferredLog) {
    const XATestProject project(kGapAndCleanFiles);
    const auto operation = project.operation({forbiddenCall()});
    // Preparing alone leaves the build with a deferred completion, so A_Gap.m's line is not yet
    // completed.
    ASSERT_TRUE(operation->prepareOperationWithProgress(nullptr));
    ASSERT_TRUE(operation->build()->deferredSDKCompletionFolder());
    EXPECT_FALSE(namesCompletionHeader(infoOf(*operation, "A_Gap.m")));

    // A separate build over the same project, target and configuration reads the log that the
    // preparation left deferred, and completes the target itself.
    auto build = std::make_shared<XABuild>(operation->project(), operation->projectTarget(),
                                           operation->projectBuildConfig(), XAConfiguration());
    XAMessageQueue messages;
    // Passing false denies this build permission to process precompiled headers.
    ASSERT_TRUE(build->processBuildWithPermissionToProcessPCHs(false, messages.progressHandler()))
        << messages.formattedErrorMessages();
    EXPECT_FALSE(build->deferredSDKCompletionFolder());
    bool gapCompleted = false;
    for (const auto &[path, info] : build->compilationInfosByFilePath()) {
        if (path.ends_with("/A_Gap.m")) {
            gapCompleted = namesCompletionHeader(*info);
        }
    }
    EXPECT_TRUE(gapCompleted);
}

TEST(XACheckingOperationRunTest, EnoughFileErrorsAreAThirdOfTheFiles) {
    struct Case {
        std::size_t files;
        std::size_t broken;
        bool enough;
    };
    // The cases straddle one third: 1 of 2 is above it and enough, 2 of 9 is below it and not
    // enough, and 3 of 9 is exactly a third and enough, so the boundary counts.
    for (const Case &c : std::vector<Case>{{2, 1, true}, {9, 2, false}, {9, 3, true}}) {
        std::vector<XARuleCaseSourceFile> files;
        for (std::size_t index = 0; index < c.files; ++index) {
            const std::string name = "F" + std::to_string(index);
            // The first c.broken files get "int broken = ;", a compiler error, and the rest
            // compile cleanly.
            files.push_back(
                {name + ".m", "void " + name + "(void) { " + (index < c.broken ? "int broken = ;" : "") + " }\n"});
        }
        const XATestProject project(files);
        const auto operation = project.operation({forbiddenCall()});
        XARunSynchronously(*operation);
        EXPECT_EQ(operation->enoughFileCheckingErrors(), c.enough) << c.files << " files, " << c.broken << " broken";
    }
}

TEST(XACheckingOperationRunTest, DurationsAreFormattedAsHoursMinutesSecondsAndMilliseconds) {
    // 62.5 seconds is 0 hours, 1 minute, 2 seconds and 500 milliseconds.
    EXPECT_EQ(XACheckingOperation::formattedDuration(62.5), "00:01:02.500");
    EXPECT_EQ(XACheckingOperation::formattedDuration(0), "00:00:00.000");
    // Rounding 3599.9996 to milliseconds carries through seconds and minutes into the hour, giving
    // "01:00:00.000".
    EXPECT_EQ(XACheckingOperation::formattedDuration(3599.9996), "01:00:00.000");
    // 86401.25 seconds is one day plus 1.25 seconds, and the expected text shows the hours
    // wrapping after 24.
    EXPECT_EQ(XACheckingOperation::formattedDuration(86401.25), "00:00:01.250");
}
