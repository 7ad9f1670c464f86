#include "codemodel/XABuild.h"

#include "codemodel/XAClangVersion.h"
#include "codemodel/XALibclang.h"
#include "codemodel/XAModulesCache.h"
#include "codemodel/XAModulesCacheRepair.h"
#include "codemodel/XAPrecompiledHeaders.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "core/XATemporaryFiles.h"
#include "core/XAUserFolders.h"
#include "project/XABuildSettingValues.h"
#include "project/XACompilerOptionAllowList.h"
#include "project/XADevEnvironment.h"
#include "project/XAOutputLocationArguments.h"
#include "project/XAParsingArguments.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Settings that keep xcodebuild from signing, analysing and optimising: none of it matters to a check, and a dry run
// must not fail for want of a signing identity.
constexpr std::array<const char *, 6> kFixedBuildSettings = {
    "CODE_SIGNING_ALLOWED=NO",         "CODE_SIGNING_REQUIRED=NO", "RUN_CLANG_STATIC_ANALYZER=NO",
    "GCC_TREAT_WARNINGS_AS_ERRORS=NO", "GCC_OPTIMIZATION_LEVEL=0", "OPTIMIZATION_LEVEL=0"};

// The folders of a build below its products folder (SYMROOT) in the caches.
std::string sharedPrecompsFolder(const std::string &products) {
    return xa_stringByAppendingPathComponent(products, "Tessary-PCH");
}
std::string intermediatesFolder(const std::string &products) {
    return xa_stringByAppendingPathComponent(products, "Tessary-ObjRoot");
}

// The products of a cached log, with the folders of their own: when a link (which would lead the parses' writes
// elsewhere) or anything but a folder stands in the place of one, it is removed with the products, and the log then
// counts as one whose products were cleared. The modules cache the build keeps there, when it uses none of the
// checker's own, loses what libclang could not read back (XAModulesCacheRepair.h).
void clearProductsLeadingElsewhere(const std::string &products, const XAProgressHandler &progress) {
    XACacheFolderOrNothing(products);
    for (const std::string &folder : {sharedPrecompsFolder(products), intermediatesFolder(products)}) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(folder, error);
        if (fs::exists(status) && !fs::is_directory(status)) {
            XACacheFolderOrNothing(folder);
            fs::remove_all(products, error);
            return;
        }
    }
    XARepairModulesCache(xa_stringByAppendingPathComponent(intermediatesFolder(products), "ModuleCache.noindex"),
                         progress);
}

// Extensions of the sources that xcodebuild compiles with a CompileC step.
constexpr std::array<std::string_view, 8> kCompiledSourceExtensions = {"c", "m", "mm", "cc", "cp", "cpp", "cxx", "c++"};

void send(const XAProgressHandler &progress, XAProgressMessageKind kind, const std::string &message) {
    if (progress) {
        progress(XAProgressMessage(kind, message));
    }
}

void send(const XAProgressHandler &progress, const XAProgressMessage &message) {
    if (progress) {
        progress(message);
    }
}

bool contains(const std::vector<std::string> &values, std::string_view value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isCompiledSourceFile(const XAProjectFile &file) {
    if (file.isSwiftSourceCodeFile()) {
        return false;
    }
    const std::optional<std::string> type = file.lastKnownFileType();
    if (type && (*type == "sourcecode.c.c" || *type == "sourcecode.c.objc" || *type == "sourcecode.cpp.cpp" ||
                 *type == "sourcecode.cpp.objcpp")) {
        return true;
    }
    const std::string extension = xa_asciiLowercased(xa_pathExtension(file.name()));
    return std::find(kCompiledSourceExtensions.begin(), kCompiledSourceExtensions.end(), extension) !=
           kCompiledSourceExtensions.end();
}

std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    return text && !text->empty() ? text : std::nullopt;
}

// The build settings that ask the developer tools' stand-in to defer the SDK completion, and to complete the files a
// request file names (XAXcodebuildSDKCompletion.h of the stand-in); other xcodebuilds ignore them.
constexpr const char *kDeferredCompletionSetting = "TESSARY_SDK_COMPLETION_DEFERRED";
constexpr const char *kCompletionRequestSetting = "TESSARY_SDK_COMPLETION_REQUEST";
constexpr std::string_view kDeferredCompletionStep = "DeferredSDKCompletion";

bool logDefersSDKCompletion(std::string_view log) {
    return log.starts_with(std::string(kDeferredCompletionStep) + " ") ||
           log.find("\n" + std::string(kDeferredCompletionStep) + " ") != std::string_view::npos;
}

// Whether the header of a precompiled header is made as it was: the same output from the same arguments.
bool samePCH(const XAPCHCompilationInfo &left, const XAPCHCompilationInfo &right) {
    return left.outputPath() == right.outputPath() && left.parsingCompilerArgs() == right.parsingCompilerArgs();
}

// A prefix header with SDK gaps fails every file that includes it: with the completion deferred, those files are
// completed before any is parsed, as a build that did not defer completes them, rather than each held back. The
// messages of a first attempt that the completion mends are not reported.
bool processPCHsCompletingDeferredGaps(XABuild &build, const XAProgressHandler &progress) {
    if (!build.deferredSDKCompletionFolder()) {
        return build.processPCHsWithCompilationInfos(build.pchCompilationInfos(), progress);
    }
    std::vector<XAProgressMessage> held;
    const bool ready = build.processPCHsWithCompilationInfos(
        build.pchCompilationInfos(), [&held](const XAProgressMessage &message) { held.push_back(message); });
    // A header that cannot be made has errors; one that is included as it is for files it cannot find reports its
    // errors as warnings (XAPrecompiledHeaders.h).
    const auto hasErrors = [](const XAProgressMessage &message) {
        return message.isError() || message.message().starts_with("Error when parsing precompiled header");
    };
    if (ready && std::none_of(held.begin(), held.end(), hasErrors)) {
        for (const XAProgressMessage &message : held) {
            send(progress, message);
        }
        return true;
    }
    std::vector<std::string> sources;
    for (const auto &[path, info] : build.compilationInfosByFilePath()) {
        if (info->pchPath()) {
            sources.push_back(path);
        }
    }
    // The completion makes the headers that changed; processing them all again reuses those and reports them.
    if (!sources.empty() && build.completeDeferredSDKCompletionForSources(sources, nullptr)) {
        return build.processPCHsWithCompilationInfos(build.pchCompilationInfos(), progress);
    }
    for (const XAProgressMessage &message : held) {
        send(progress, message);
    }
    return ready;
}

// The extra compiler arguments that every parse leaves out because they could do more than steer parsing, said once
// a build.
void reportExtraCompilerArgsLeftOut(const XAConfiguration &configuration, const XAProgressHandler &progress) {
    for (const std::string &argument : XAAdmittedCompilerArgumentsOf(configuration.extraCompilerArgs()).leftOut) {
        send(progress, XAProgressMessageKindWarning,
             "Leaving out the extra compiler argument '" + argument +
                 "' (option extraCompilerArgs): parses admit only options that steer parsing");
    }
}

// The names of a list of options, each once, in their first order: "'-H', '--config x'".
std::string quotedOnce(const std::vector<std::string> &options) {
    std::set<std::string> seen;
    std::string list;
    for (const std::string &option : options) {
        if (seen.insert(option).second) {
            list += (list.empty() ? "'" : ", '") + option + "'";
        }
    }
    return list;
}

} // namespace

XABuild::XABuild(std::shared_ptr<XAProject> project, std::shared_ptr<XAProjectTarget> target,
                 std::shared_ptr<XAProjectBuildConfiguration> buildConfig, XAConfiguration config)
    : project_(std::move(project)), target_(std::move(target)), buildConfiguration_(std::move(buildConfig)),
      configuration_(std::move(config)) {}

bool XABuild::isComplete() const { return project_ && target_ && buildConfiguration_; }

void XABuild::setXcodebuildRunnerForTesting(XAXcodebuildRunner runner) { xcodebuildRunner_ = std::move(runner); }

std::string XABuild::keyForProjectName(std::string_view projectName, std::string_view targetName) {
    return XABuildLogParser::keyForProjectName(projectName, targetName);
}

// ---- The driver ----

bool XABuild::processBuildWithPermissionToProcessPCHs(bool permission, const XAProgressHandler &progress) {
    if (!isComplete()) {
        const std::string message = "Cannot prepare the build without a project, a target and a build configuration.";
        send(progress, XAProgressMessageKindError, message);
        return false;
    }
    if (!requireLoadedLibclang(progress)) {
        return false;
    }
    modulesCacheUse_ = std::make_unique<XAModulesCacheUse>(XAModulesCacheKey(), progress);
    initializeAndLoadDiskCacheWithProgress(progress);

    if (!hasBuildLog()) {
        bool dryRun = !configuration_.performFullBuild();
        if (dryRun && project_->containsSwiftCode()) {
            dryRun = false;
            send(progress, XAProgressMessageKindDebug,
                 "Performing full build: required because project contains Swift code");
        }
        // A full build leaves the module caches as they are, those of this project and of every other one: what it
        // writes lies in this project's products folder, whose headers the parses reach as project headers, and Clang
        // rebuilds a module whose project headers changed; modules its compiler wrote into the caches are current or,
        // from another compiler, kept apart by the compiler version in their folder's hash (XAModulesCache.h).
        if (!performBuildAsDryRun(dryRun, progress)) {
            return false;
        }
        if (configuration_.saveBuildLogIntoDiskCache()) {
            diskCache_->writeBuildLogToDisk(buildLog_, *project_, dryRun, progress);
        }
    }

    pchPermission_ = permission;
    return processBuildLog(permission, progress);
}

bool XABuild::processBuildLog(bool permission, const XAProgressHandler &progress,
                              const XAEarlierCompilations *earlier) {
    send(progress, XAProgressMessageKindPreparationStep, "Processing build steps");
    buildStepsByTargetKey_ = XABuildLogParser::buildStepsByTargetKeyFromLog(buildLog_, *project_, progress);
    auto targetSteps = buildStepsByTargetKey_.find(keyForProjectName(project_->projectName(), target_->name()));
    if (targetSteps == buildStepsByTargetKey_.end()) {
        send(progress, XAProgressMessageKindError,
             "Could not determine build steps for specified target '" + target_->name() + "'");
        return false;
    }
    targetBuildSteps_ = targetSteps->second;
    if (!earlier && cachedLogsFinishedSDKCompletion_ &&
        deferredSDKCompletionFolder() == cachedLogsFinishedSDKCompletion_) {
        finishDeferredSDKCompletionAsLogged();
    }
    reportSwiftSources(progress);

    // The headers come first: the file infos name the headers they include.
    std::vector<XABuildStep> pchSearchSteps;
    if (configuration_.processOnlyTargetPCHs()) {
        pchSearchSteps = targetBuildSteps_;
    } else {
        for (const auto &[key, steps] : buildStepsByTargetKey_) {
            pchSearchSteps.insert(pchSearchSteps.end(), steps.begin(), steps.end());
        }
    }
    // One set of header maps serves every compilation of the build, written afresh for it, knowing which of the
    // project's targets the build built (whose products it laid out).
    std::set<std::string> builtTargetNames;
    for (const auto &target : project_->targets()) {
        if (buildStepsByTargetKey_.contains(keyForProjectName(project_->projectName(), target->name()))) {
            builtTargetNames.insert(target->name());
        }
    }
    if (!earlier || !headerMapStandIns_) {
        headerMapStandIns_ = std::make_shared<XAHeaderMapStandIns>(*project_, buildConfiguration_->name(),
                                                                   target_->name(), std::move(builtTargetNames));
    }
    if (!fileOverlayArguments_) {
        // Once per build: the lines of a completion's log look where the first ones did, and keep their overlay.
        fileOverlayArguments_ = layOverFilesNotRegular(pchSearchSteps, progress);
    }
    pchCompilationInfos_ = pchCompilationInfosFromBuildSteps(pchSearchSteps, progress);
    compilationInfosByFilePath_ = compilationInfosByFileFromBuildSteps(
        targetBuildSteps_, progress, earlier ? earlierCompilationInfo(*earlier) : nullptr);
    reportRejectedCompilerArgs(progress);

    readInfoPlist(progress);
    if (!checkTargetCompilations(progress)) {
        return false;
    }
    if (permission && configuration_.usePrecompiledHeader()) {
        return processPCHsCompletingDeferredGaps(*this, progress);
    }
    return true;
}

std::optional<std::string> XABuild::deferredSDKCompletionFolder() const {
    for (const XABuildStep &step : targetBuildSteps_) {
        if (step.name() == kDeferredCompletionStep && !step.arguments().empty()) {
            return step.arguments().front();
        }
    }
    return std::nullopt;
}

bool XABuild::completeDeferredSDKCompletionForSources(const std::vector<std::string> &sources,
                                                      const XAProgressHandler &progress) {
    const std::optional<std::string> folder = deferredSDKCompletionFolder();
    const std::optional<std::string> requestPath = XATemporaryFilePath("TessarySDKCompletionRequest-XXXXXXXXXX");
    if (!folder || !requestPath) {
        return false;
    }
    // The sources as the compile steps name them, which the stand-in compares with its own; each line is escaped as
    // the log's arguments are, so that a name with a line break takes one line.
    const std::set<std::string> requested(sources.begin(), sources.end());
    std::string request = xa_buildLogArgument(*folder) + "\n";
    for (const XABuildStep &step : targetBuildSteps_) {
        if (!requested.empty() && step.kind() == XABuildStepKindCompileC && step.inputPath() &&
            requested.count(XACompilationInfo::absoluteFilePathForCompilationBuildStep(step, *project_))) {
            request += xa_buildLogArgument(*step.inputPath()) + "\n";
        }
    }
    XAError error;
    std::optional<std::string> log;
    if (XAWriteFileAtomically(*requestPath, request, &error)) {
        std::vector<std::string> arguments = xcodebuildArgsForDryRun(buildWasDryRun_, customSymrootPath(), nullptr);
        arguments.push_back(std::string(kCompletionRequestSetting) + "=" + xa_buildSettingLiteral(*requestPath));
        // The reasons of a failure go to the log only: the check goes on with the lines it has.
        log = xcodebuildLogWithArgs(arguments, nullptr, buildAction_);
    }
    std::error_code ignored;
    fs::remove(*requestPath, ignored);
    if (log && requested.empty() && !logBuildsTarget(*log)) {
        finishDeferredSDKCompletionAsLogged();
        if (configuration_.saveBuildLogIntoDiskCache() && diskCache_) {
            diskCache_->writeFinishedSDKCompletionFolder(*folder);
        }
        return true;
    }
    if (!log || log->empty() || !logBuildsTarget(*log)) {
        send(progress, XAProgressMessageKindWarning,
             "Warning: The SDK completion of target '" + target_->name() + "' failed" +
                 (error.message.empty() ? "" : ": " + error.message) +
                 "; its files are checked with the compile lines they have.");
        return false;
    }
    const XAEarlierCompilations earlier{std::move(targetBuildSteps_), compilationInfosByFilePath_,
                                        pchCompilationInfos_};
    retiredCompilationInfos_.push_back(std::move(compilationInfosByFilePath_));
    XAPCHCompilationInfos oldPCHInfos = pchCompilationInfos_;
    retiredPCHCompilationInfos_.push_back(std::move(oldPCHInfos));
    buildLog_ = std::move(*log);
    // What the first processing reported holds for the new log as well: only what changed is made anew.
    processBuildLog(false, nullptr, &earlier);
    const XAPCHCompilationInfos &old = retiredPCHCompilationInfos_.back();
    XAPCHCompilationInfos changed;
    for (const auto &info : pchCompilationInfos_) {
        if (std::none_of(old.begin(), old.end(), [&](const auto &known) { return samePCH(*known, *info); })) {
            changed.push_back(info);
        }
    }
    completionChangedPCHs_ = !changed.empty();
    if (pchPermission_ && configuration_.usePrecompiledHeader()) {
        processPCHsWithCompilationInfos(changed, progress);
    }
    if (configuration_.saveBuildLogIntoDiskCache() && diskCache_) {
        diskCache_->writeBuildLogToDisk(buildLog_, *project_, buildWasDryRun_, progress);
    }
    return true;
}

void XABuild::finishDeferredSDKCompletionAsLogged() {
    const auto deferred = [](const XABuildStep &step) { return step.name() == kDeferredCompletionStep; };
    std::erase_if(targetBuildSteps_, deferred);
    const auto steps = buildStepsByTargetKey_.find(keyForProjectName(project_->projectName(), target_->name()));
    if (steps != buildStepsByTargetKey_.end()) {
        std::erase_if(steps->second, deferred);
    }
}

// A completion changes the compile lines of the files it completes (and, when it completes the prefix header, the
// lines that precompile it) and keeps the others as they were: on a target of thousands of files the infos of nearly
// all are taken again rather than made anew from their lines. None is taken when a precompiled header changed, which
// every file that includes it would parse differently with.
XABuild::XAEarlierCompilationInfo XABuild::earlierCompilationInfo(const XAEarlierCompilations &earlier) const {
    if (!std::equal(pchCompilationInfos_.begin(), pchCompilationInfos_.end(), earlier.pchInfos.begin(),
                    earlier.pchInfos.end(),
                    [](const auto &info, const auto &known) { return samePCH(*info, *known); })) {
        return nullptr;
    }
    // Each info with the step it was made from, of the architecture it was made for.
    auto stepsAndInfos = std::make_shared<
        std::map<std::string, std::pair<const XABuildStep *, std::shared_ptr<const XAProjectFileCompilationInfo>>>>();
    for (const XABuildStep &step : earlier.steps) {
        if (step.kind() != XABuildStepKindCompileC) {
            continue;
        }
        const auto info =
            earlier.infos.find(XACompilationInfo::absoluteFilePathForCompilationBuildStep(step, *project_));
        if (info != earlier.infos.end() &&
            info->second->architecture() == XACompilationInfo::architectureForCompilationBuildStep(step)) {
            (*stepsAndInfos)[info->first] = {&step, info->second};
        }
    }
    const XAProject &project = *project_;
    return [stepsAndInfos, &project](const XABuildStep &step) {
        const auto found =
            stepsAndInfos->find(XACompilationInfo::absoluteFilePathForCompilationBuildStep(step, project));
        return found != stepsAndInfos->end() && *found->second.first == step
                   ? found->second.second
                   : std::shared_ptr<const XAProjectFileCompilationInfo>();
    };
}

bool XABuild::parsesAsBeforeCompletion(const XACompilationInfo &before, const XACompilationInfo &after) const {
    return before.filePath() == after.filePath() && before.parsingCompilerArgs() == after.parsingCompilerArgs() &&
           before.pchPath() == after.pchPath() && !(before.pchPath() && completionChangedPCHs_);
}

// Swift files are not checked; what the checker sees of them is the Objective-C interface the build wrote.
void XABuild::reportSwiftSources(const XAProgressHandler &progress) const {
    const auto &sources = target_->sourceFiles();
    const auto count = std::count_if(sources.begin(), sources.end(),
                                     [](const auto &file) { return file && file->isSwiftSourceCodeFile(); });
    if (count == 0) {
        return;
    }
    const bool generated = std::any_of(targetBuildSteps_.begin(), targetBuildSteps_.end(),
                                       [](const XABuildStep &step) { return step.name() == "CompileSwiftSources"; });
    send(progress, XAProgressMessageKindInfo,
         "Target '" + target_->name() + "' has " + std::to_string(count) +
             (count == 1 ? " Swift file, which is not checked; " : " Swift files, which are not checked; ") +
             (generated ? "the build generated the Objective-C interface of their code"
                        : "the build log shows no generated Objective-C interface of their code"));
}

// Which options the parses go without, once for the build rather than once per file: those a parse does not admit
// as a warning, those the loaded libclang refuses when verbose.
void XABuild::reportRejectedCompilerArgs(const XAProgressHandler &progress) const {
    std::set<std::string> rejected;
    std::vector<std::string> leftOut;
    const auto collect = [&](const XACompilationInfo &info) {
        rejected.insert(info.rejectedCompilerArgs().begin(), info.rejectedCompilerArgs().end());
        leftOut.insert(leftOut.end(), info.leftOutCompilerArgs().begin(), info.leftOutCompilerArgs().end());
    };
    for (const auto &info : pchCompilationInfos_) {
        collect(*info);
    }
    for (const auto &[path, info] : compilationInfosByFilePath_) {
        collect(*info);
    }
    if (!leftOut.empty()) {
        send(progress, XAProgressMessageKindWarning,
             "Leaving out compiler options of target '" + target_->name() +
                 "' that could do more than steer parsing (write or read files of their own, or print): " +
                 quotedOnce(leftOut));
    }
    if (rejected.empty() || !configuration_.verbose()) {
        return;
    }
    std::string list;
    for (const std::string &arguments : rejected) {
        list += (list.empty() ? "" : ", ") + arguments;
    }
    send(progress, XAProgressMessageKindInfo,
         "Leaving out compiler options that the loaded libclang does not accept: " + list);
}

bool XABuild::requireLoadedLibclang(const XAProgressHandler &progress) const {
    if (XALibclang::isLoaded()) {
        return true;
    }
    send(progress, XAProgressMessageKindError,
         "Cannot prepare the build: no libclang library is loaded, so the compiler invocations cannot be read.");
    return false;
}

// A target whose sources the log shows no compilation of would be checked as if it had no code at all.
bool XABuild::checkTargetCompilations(const XAProgressHandler &progress) const {
    if (!compilationInfosByFilePath_.empty()) {
        return true;
    }
    const auto &sources = target_->sourceFiles();
    const auto compiled = static_cast<std::size_t>(std::count_if(
        sources.begin(), sources.end(), [](const auto &file) { return file && isCompiledSourceFile(*file); }));
    if (compiled == 0) {
        return true;
    }
    send(progress, XAProgressMessageKindError,
         "Could not determine how the source files of target '" + target_->name() +
             "' are compiled: the build log shows no compilation of any of its " + std::to_string(compiled) +
             (compiled == 1 ? " source file." : " source files."));
    return false;
}

void XABuild::readInfoPlist(const XAProgressHandler &progress) {
    infoPlistFilePath_ = nonEmpty(infoPlistFilePathFromBuildSteps(targetBuildSteps_));
    infoPlistDictionary_.reset();
    infoPlistProblem_.reset();
    if (!infoPlistFilePath_) {
        const std::optional<std::string> processed = processedInfoPlistPath(targetBuildSteps_);
        const std::optional<std::string> phase = processed ? scriptPhaseMakingFile(*processed) : std::nullopt;
        if (phase) {
            // Not the project's fault, and only the rules that read the Info.plist miss it: a warning.
            infoPlistProblem_ = "The Info.plist file " + *processed + " is made by the build phase '" + *phase +
                                "', which a check does not run, so the rules that read the Info.plist cannot read it.";
        } else {
            infoPlistProblem_ = missingInfoPlistReason();
        }
        if (target_->infoPlistIsExpectedToExist()) {
            send(progress, phase ? XAProgressMessageKindWarning : XAProgressMessageKindError,
                 (phase ? "Warning: " : "Error: Cannot find an Info.plist file. ") + *infoPlistProblem_);
        }
        return;
    }
    XAError error;
    std::optional<XAValue> plist = XAPropertyListFromFile(*infoPlistFilePath_, &error);
    if (plist && plist->dictionary()) {
        infoPlistDictionary_ = *plist->dictionary();
        return;
    }
    // The reader's errors name the file.
    infoPlistProblem_ = plist ? "The Info.plist file " + *infoPlistFilePath_ + " holds no dictionary." : error.message;
    send(progress, XAProgressMessageKindWarning, "Cannot read the Info.plist file: " + *infoPlistProblem_);
}

// Where the Info.plist was looked for: the file the build processes, or the setting that names none.
std::string XABuild::missingInfoPlistReason() const {
    if (const std::optional<std::string> processed = processedInfoPlistPath(targetBuildSteps_)) {
        return "There is no file at " + *processed + ", which the build log's ProcessInfoPlistFile step reads.";
    }
    const std::shared_ptr<const XABuildSettings> settings = targetBuildSettings();
    const std::optional<std::string> setting =
        settings && settings->contains("INFOPLIST_FILE") ? nonEmpty(settings->at("INFOPLIST_FILE")) : std::nullopt;
    return "The build log shows no ProcessInfoPlistFile step for target '" + target_->name() + "'" +
           (setting ? ", and its INFOPLIST_FILE setting names " + *setting + "." : ", and it sets no INFOPLIST_FILE.");
}

// The name of the target's script phase that writes the file at `path` (the build runs it; a check does not): one
// that names the file among its outputs, or whose script names the INFOPLIST_FILE setting or the file's path in the
// project's folder.
std::optional<std::string> XABuild::scriptPhaseMakingFile(const std::string &path) const {
    const std::shared_ptr<const XABuildSettings> settings = targetBuildSettings();
    const XABuildSettings noSettings;
    const std::string folder = project_->projectDiskRootPath();
    const std::string file = xa_stringByStandardizingPath(path);
    const std::string relative = xa_relativePathFromPath(file, folder);
    std::set<std::string> expanded; // each text once, however often the phases name it
    for (const auto &phase : target_->buildPhases()) {
        if (phase->phaseType() != XAProjectBuildPhaseTypeShellScript) {
            continue;
        }
        for (const std::string &output : phase->outputPaths()) {
            if (!expanded.insert(output).second) {
                continue;
            }
            const std::string resolved = XABuildSettingValueText(
                stringByResolvingBuildSettingReferencesInString(output, settings ? *settings : noSettings));
            if (xa_stringByStandardizingPath(xa_isAbsolutePath(resolved)
                                                 ? resolved
                                                 : xa_stringByAppendingPathComponent(folder, resolved)) == file) {
                return phase->displayName();
            }
        }
        const std::string script = phase->shellScriptContents();
        if (script.find("INFOPLIST_FILE") != std::string::npos ||
            (!relative.starts_with("../") && script.find(relative) != std::string::npos)) {
            return phase->displayName();
        }
    }
    return std::nullopt;
}

bool XABuild::initializeAndLoadDiskCacheWithProgress(const XAProgressHandler &progress) {
    if (!isComplete()) {
        return true;
    }
    XABuildLogCacheOptions options;
    options.extraXcodebuildArgs = configuration_.extraXcodebuildArgs();
    options.performFullBuild = configuration_.performFullBuild();
    options.associatedWorkspacePath = configuration_.associatedWorkspacePath();
    options.associatedWorkspaceSchemeName = configuration_.associatedWorkspaceSchemeName();
    diskCache_ =
        std::make_unique<XABuildLogCache>(project_->projectName(), project_->projectDiskRootPath(), target_->name(),
                                          buildConfiguration_->name(), std::move(options), XAClangVersionString());
    clearProductsLeadingElsewhere(diskCache_->symrootPath(), progress);
    if (!configuration_.useDiskCachedBuildLog() || !diskCache_->readFromDiskWithProgress(progress)) {
        return true;
    }
    const XABuildLogCacheData &cached = *diskCache_->cachedData();
    if (!cached.buildLog || cached.buildLog->empty()) {
        return true;
    }
    std::string reason;
    if (!defersSDKCompletion_ && logDefersSDKCompletion(*cached.buildLog)) {
        send(progress, XAProgressMessageKindDebug,
             "Discarding build step cache: its build deferred the SDK completion, which this build needs done");
    } else if (diskCache_->isValidForProject(*project_, &reason)) {
        send(progress, XAProgressMessageKindPreparationStep, "Reading cached build steps");
        buildLog_ = *cached.buildLog;
        buildWasDryRun_ = cached.wasDryRun;
        cachedLogsFinishedSDKCompletion_ = diskCache_->finishedSDKCompletionFolder();
    } else {
        send(progress, XAProgressMessageKindDebug, "Discarding build step cache: " + reason);
    }
    return true;
}

bool XABuild::performBuildAsDryRun(bool dryRun, const XAProgressHandler &progress) {
    if (!isComplete()) {
        return false;
    }
    buildAction_ = "build";
    send(progress, XAProgressMessageKindPreparationStep, dryRun ? "Determining build steps" : "Building the project");
    const std::optional<std::string> symroot = customSymrootPath();
    if (symroot) {
        std::error_code error;
        fs::remove_all(*symroot, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            send(progress, XAProgressMessageKindError,
                 "Could not delete symroot at path " + *symroot + ": " + error.message());
        }
        // The build writes below these folders as roots of its own: none of them may lead elsewhere.
        for (const std::string &folder : {*symroot, sharedPrecompsFolder(*symroot), intermediatesFolder(*symroot)}) {
            XAEnsureCacheFolder(folder);
        }
    }
    const std::vector<std::string> arguments = xcodebuildArgsForDryRun(dryRun, symroot, progress);
    reportExtraCompilerArgsLeftOut(configuration_, progress);
    std::optional<std::string> log = xcodebuildLogWithArgs(arguments, progress);
    if (log && !log->empty() && contains(arguments, "-scheme") && !logBuildsTarget(*log)) {
        // A scheme builds its test targets only for testing, as Xcode does before it runs the tests. A scheme without
        // a test action fails here quietly: the first log stands, and says that the target is not built.
        send(progress, XAProgressMessageKindDebug,
             "The scheme does not build target '" + target_->name() + "': determining the build steps for testing");
        std::optional<std::string> testing = xcodebuildLogWithArgs(arguments, nullptr, "build-for-testing");
        if (testing && logBuildsTarget(*testing)) {
            log = std::move(testing);
            buildAction_ = "build-for-testing";
        }
    }
    buildLog_ = log.value_or("");
    buildWasDryRun_ = dryRun;
    if (buildLog_.empty()) {
        if (log) {
            // A run that succeeds without a log leaves nothing to check; saying so beats failing silently.
            send(progress, XAProgressMessageKindError, "xcodebuild printed no build log.");
        }
        return false;
    }
    if (symroot) {
        // A dry run writes nothing; the folder marks the products of this run, which a cached log relies on.
        std::error_code ignored;
        fs::create_directories(*symroot, ignored);
    }
    return true;
}

// In this order: the workspace and scheme (both or neither); "-project" unless the workspace or the extra arguments
// name a workspace; "-target" unless they name a workspace or a scheme; "-configuration"; the fixed settings; the
// folders (shared precompiled headers, modules cache, products, intermediates); "-dry-run"; the extra arguments.
std::vector<std::string> XABuild::xcodebuildArgsForDryRun(bool dryRun, const std::optional<std::string> &symroot,
                                                          const XAProgressHandler &progress) const {
    if (!isComplete()) {
        return {};
    }
    std::vector<std::string> arguments;
    if (nonEmpty(configuration_.associatedWorkspacePath())) {
        if (const auto scheme = nonEmpty(configuration_.associatedWorkspaceSchemeName())) {
            arguments.insert(arguments.end(),
                             {"-workspace", *configuration_.associatedWorkspacePath(), "-scheme", *scheme});
        } else {
            send(progress, XAProgressMessageKindError,
                 "If the 'workspace' option is given, the 'scheme' option must be given as well.");
        }
    }
    // The checker chooses where its builds write: the extra arguments cannot move the folders below.
    std::vector<std::string> leftOut;
    const std::vector<std::string> extraArguments =
        XAXcodebuildArgumentsWithoutOutputLocations(configuration_.extraXcodebuildArgs(), &leftOut);
    for (const std::string &argument : leftOut) {
        send(progress, XAProgressMessageKindWarning,
             "Leaving out the extra xcodebuild argument '" + argument +
                 "' (option extraXcodebuildArgs): the checker chooses where its builds write");
    }
    std::vector<std::string> all = arguments;
    all.insert(all.end(), extraArguments.begin(), extraArguments.end());
    if (!contains(all, "-workspace")) {
        arguments.insert(arguments.end(), {"-project", xa_lastPathComponent(project_->xcodeprojPath())});
    }
    if (!contains(all, "-workspace") && !contains(all, "-scheme")) {
        arguments.insert(arguments.end(), {"-target", target_->name()});
    }
    arguments.insert(arguments.end(), {"-configuration", buildConfiguration_->name()});
    arguments.insert(arguments.end(), kFixedBuildSettings.begin(), kFixedBuildSettings.end());
    const std::optional<std::string> products = nonEmpty(symroot);
    // Without a products folder of our own, the shared precompiled headers would land in the project folder.
    if (products) {
        arguments.push_back("SHARED_PRECOMPS_DIR=" + xa_buildSettingLiteral(sharedPrecompsFolder(*products)));
    }
    if (configuration_.useOwnModulesCachePath()) {
        arguments.push_back("MODULE_CACHE_DIR=" + xa_buildSettingLiteral(modulesCachePath()));
    }
    if (products) {
        arguments.push_back("SYMROOT=" + xa_buildSettingLiteral(*products));
        arguments.push_back("OBJROOT=" + xa_buildSettingLiteral(intermediatesFolder(*products)));
    }
    if (defersSDKCompletion_) {
        arguments.push_back(std::string(kDeferredCompletionSetting) + "=YES");
    }
    if (dryRun) {
        arguments.push_back("-dry-run");
    }
    for (const std::string &argument : extraArguments) {
        if (!argument.empty()) {
            arguments.push_back(argument);
        }
    }
    return arguments;
}

bool XABuild::logBuildsTarget(std::string_view log) const {
    return XABuildLogParser::buildStepsByTargetKeyFromLog(log, *project_, nullptr)
        .contains(keyForProjectName(project_->projectName(), target_->name()));
}

std::optional<std::string> XABuild::xcodebuildLogWithArgs(const std::vector<std::string> &arguments,
                                                          const XAProgressHandler &progress,
                                                          const std::string &action) const {
    if (!isComplete()) {
        return std::nullopt;
    }
    std::vector<std::string> fullArguments = arguments;
    fullArguments.push_back(action);
    if (configuration_.verbose() && progress) {
        std::string line;
        for (const std::string &argument : fullArguments) {
            line += (line.empty() ? "" : " ") + xa_quotedForArgumentUsage(argument);
        }
        send(progress, XAProgressMessageKindInfo, "Building with xcodebuild arguments: [" + line + "]");
    }
    const std::string folder = project_->projectDiskRootPath();
    const XATaskResults results =
        xcodebuildRunner_ ? xcodebuildRunner_(folder, fullArguments)
                          : XADevEnvironment::sharedEnvironment().resultsOfXcodebuildInDir(folder, fullArguments);
    if (results.exitStatus == 0 && !results.error) {
        const std::string log = results.standardOutput.value_or("");
        XALogLines(XALogLevelDebug, log);
        return log;
    }
    std::string errorText = results.standardError.value_or("");
    if (results.error && errorText.empty()) {
        errorText = results.error->message;
    }
    // xcodebuild's output, shown with its lines.
    send(progress, XAProgressMessage::withLaidOutLines(XAProgressMessageKindError,
                                                       "xcodebuild returned exit status " +
                                                           std::to_string(results.exitStatus) + " when building:\n\n" +
                                                           results.standardOutput.value_or("") + "\n\n" + errorText));
    return std::nullopt;
}

std::optional<std::string> XABuild::customSymrootPath() const {
    if (!isComplete()) {
        return std::nullopt;
    }
    if (!configuration_.useOwnSymrootPathForXcodebuild()) {
        return std::nullopt;
    }
    if (diskCache_) {
        return diskCache_->symrootPath();
    }
    // The location depends on the names alone; asking before the driver made the cache is fine.
    return XABuildLogCache(project_->projectName(), project_->projectDiskRootPath(), target_->name(),
                           buildConfiguration_->name())
        .symrootPath();
}

// ---- Precompiled headers and module caches ----

std::string XABuild::modulesCacheDir() { return XAModulesCacheDir(); }

std::string XABuild::modulesCachePath() { return XAModulesCachePath(); }

void XABuild::clearModuleCachesWithProgress(const XAProgressHandler &progress) { XAClearModuleCaches(progress); }

void XABuild::endModulesCacheUse() { modulesCacheUse_.reset(); }

bool XABuild::processPCHsWithCompilationInfos(const XAPCHCompilationInfos &infos,
                                              const XAProgressHandler &progress) const {
    if (!isComplete() || (!infos.empty() && !requireLoadedLibclang(progress))) {
        return false;
    }
    XAPrecompiledHeaderProcessingOptions options;
    options.projectDiskRootPath = project_->projectDiskRootPath();
    options.width = static_cast<std::size_t>(configuration_.numberOfConcurrentFileCheckingJobs());
    return XAProcessPrecompiledHeaders(infos, options, progress);
}
