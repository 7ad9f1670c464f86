// What the build derives from the steps of its log: compilation infos, the Info.plist, the built bundle and the XIB
// and storyboard files.

#include "codemodel/XABuild.h"

#include "codemodel/XALibclang.h"
#include "core/XACollections.h"
#include "core/XAFileKind.h"
#include "core/XAFileSystemOverlay.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XAVersionStrings.h"
#include "project/XAHeaderSearchLocations.h"
#include "project/XAParsingArguments.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"
#include "project/XAXIB.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

namespace {

bool exists(const std::string &path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// The path made absolute against the project folder when it is relative, standardised.
std::string absolutePath(const std::string &path, const std::string &projectFolder) {
    // A relative "Info/Info.plist" with the project folder "/p" becomes "/p/Info/Info.plist"; an
    // absolute path is only standardised.
    return xa_stringByStandardizingPath(
        xa_isAbsolutePath(path) ? path : xa_stringByAppendingPathComponent(projectFolder, path));
}

// The architecture most steps are compiled for; on a tie the one that occurs first; none without any.
std::optional<std::string> preferredArchitecture(const std::vector<const XABuildStep *> &compileSteps) {
    // Each architecture maps to its count and the index of its first step; std::map visits names
    // in sorted order, so the tie is broken by that stored index, not by the order of visiting.
    std::map<std::string, std::pair<std::size_t, std::size_t>> countAndFirstIndex;
    for (std::size_t index = 0; index < compileSteps.size(); ++index) {
        std::optional<std::string> architecture =
            XACompilationInfo::architectureForCompilationBuildStep(*compileSteps[index]);
        // Steps with no or an empty architecture are not counted, so a list where none has one
        // gives no value.
        if (architecture && !architecture->empty()) {
            // try_emplace keeps the index of the first occurrence on later ones, and the count is
            // raised for both. For arm64, x86_64, arm64 the entries are arm64 {2, 0} and x86_64
            // {1, 1}.
            auto [entry, inserted] = countAndFirstIndex.try_emplace(*architecture, 0, index);
            ++entry->second.first;
        }
    }
    std::optional<std::string> preferred;
    std::pair<std::size_t, std::size_t> best{0, 0};
    for (const auto &[architecture, entry] : countAndFirstIndex) {
        // The first entry is always taken through !preferred, so best's {0, 0} never decides. For
        // x86_64, arm64 both counts are 1; arm64 is visited first, but x86_64 wins with index 0
        // against 1.
        if (!preferred || entry.first > best.first || (entry.first == best.first && entry.second < best.second)) {
            preferred = architecture;
            best = entry;
        }
    }
    return preferred;
}

} // namespace

std::shared_ptr<const XABuildSettings> XABuild::targetBuildSettings() const {
    // Resolved for this build's target under the name of its configuration.
    return project_->resolvedBuildSettingsForTarget(*target_, buildConfiguration_->name());
}

XAParsingEnvironment XABuild::parsingEnvironment() const { return XAParsingEnvironment::current(); }

std::shared_ptr<XAHeaderMapStandIns> XABuild::headerMapStandIns() const {
    if (headerMapStandIns_) {
        return headerMapStandIns_;
    }
    return std::make_shared<XAHeaderMapStandIns>(*project_, buildConfiguration_->name(), target_->name());
}

XASharedBuildSettings XABuild::sharedBuildSettings() const {
    // The overlay arguments are empty when none were given to the build.
    XASharedBuildSettings settings =
        XASharedBuildSettings(targetBuildSettings())
            .withHeaderMapStandIns(headerMapStandIns())
            .withFileOverlayArguments(fileOverlayArguments_.value_or(std::vector<std::string>{}));
    // The build was given the checker's cache (MODULE_CACHE_DIR on xcodebuild's command line), which the target's
    // resolved settings do not show.
    return configuration_.useOwnModulesCachePath() ? settings.withBuildModulesCache(modulesCachePath()) : settings;
}

// A named pipe or a device where the compile lines look for headers would make libclang wait or read without end as
// soon as a file includes it: each is named once, and every parse of the build reads an empty file in its place.
std::vector<std::string> XABuild::layOverFilesNotRegular(const std::vector<XABuildStep> &steps,
                                                         const XAProgressHandler &progress) const {
    // One set of header search locations per CompileC or ProcessPCH step that has a compiler line.
    std::vector<XAHeaderSearchLocations> lines;
    for (const XABuildStep &step : steps) {
        if (step.kind() != XABuildStepKindCompileC && step.kind() != XABuildStepKindProcessPCH) {
            continue;
        }
        if (const std::optional<std::vector<std::string>> line = XACompilationInfo::compilerLineOfBuildStep(step)) {
            const std::string folder = XACompilationInfo::workingDirectoryOfBuildStep(step);
            // The first word of the line is the compiler itself; the rest are expanded from
            // response files relative to the step's working folder.
            const std::vector<std::string> arguments(line->begin() + 1, line->end());
            // A step without a working folder has its relative search paths resolved against the
            // project's root.
            lines.push_back(XAHeaderSearchLocationsOfCompileLine(
                XACompilationInfo::absoluteFilePathForCompilationBuildStep(step, *project_),
                XAExpandResponseFiles(arguments, folder), folder.empty() ? project_->projectDiskRootPath() : folder));
        }
    }
    const std::string projectFolder = project_->projectDiskRootPath();
    XASystemPathContext systemPaths;
    systemPaths.projectFolder = projectFolder;
    const std::shared_ptr<XAHeaderMapStandIns> standIns = headerMapStandIns();
    const std::vector<XAFileNotRegular> files =
        XAFilesNotRegularWhereCompilersLook(lines, {projectFolder}, systemPaths, [&standIns](const std::string &map) {
            // A map no build wrote is read as its stand-in.
            std::error_code error;
            return std::filesystem::exists(map, error)
                       ? XAHeaderMapEntriesOfFileContents(XAContentsOfFile(map, nullptr, XAFileKindAny).value_or(""))
                       : standIns->entriesForHeaderMap(map).value_or(XAHeaderMapEntries{});
        });
    std::vector<std::string> paths;
    // Every file found is overlaid whether or not a progress handler is given; only the report
    // depends on it.
    for (const XAFileNotRegular &file : files) {
        if (progress) {
            progress(XAProgressMessage(XAProgressMessageKindError,
                                       file.refusal.message + "; the compiler reads it as an empty file",
                                       XADictionary{{XAProgressMessageUnreadableFileKey, file.path}}));
        }
        paths.push_back(file.path);
    }
    return XAWriteEmptyFileOverlay(paths, XAHeaderMapStandIns::folderForProject(*project_));
}

std::optional<std::vector<std::string>> XABuild::extraCompilerArgs() const {
    return configuration_.extraCompilerArgs();
}

// ---- Compilation infos ----

XACompilationInfosByFilePath
XABuild::compilationInfosByFileFromBuildSteps(const std::vector<XABuildStep> &steps, const XAProgressHandler &progress,
                                              const XAEarlierCompilationInfo &earlierInfo) const {
    // Without a complete build or a loaded libclang nothing is parsed and the map is empty.
    if (!isComplete() || !XALibclang::isLoaded()) {
        return {};
    }
    // Pointers into steps, which stays alive for the whole call, including the parallel map; only
    // CompileC steps decide the preferred architecture.
    std::vector<const XABuildStep *> compileSteps;
    for (const XABuildStep &step : steps) {
        if (step.kind() == XABuildStepKindCompileC) {
            compileSteps.push_back(&step);
        }
    }
    const std::optional<std::string> preferred = preferredArchitecture(compileSteps);
    XALog(XALogLevelDebug, "Preferring architecture: %s", preferred.value_or("(null)").c_str());

    // Computed once before the parallel map, so every worker reads the same values through the
    // captured references instead of resolving settings per step.
    const XASharedBuildSettings buildSettings = sharedBuildSettings();
    const std::vector<std::string> headers = pchPaths();
    const XAParsingEnvironment environment = parsingEnvironment();
    const std::optional<std::vector<std::string>> extraArguments = extraCompilerArgs();

    const auto infos = fk::parallelMap(
        compileSteps, [&](const XABuildStep *step) -> std::shared_ptr<const XAProjectFileCompilationInfo> {
            // A step of another architecture gives no info; with no preferred architecture every
            // step gives none and the map is empty.
            if (!preferred || XACompilationInfo::architectureForCompilationBuildStep(*step) != preferred) {
                return nullptr;
            }
            // An info from the earlier build is reused when the callback returns one; otherwise
            // the step is parsed anew.
            if (earlierInfo) {
                if (auto info = earlierInfo(*step)) {
                    return info;
                }
            }
            return std::make_shared<const XAProjectFileCompilationInfo>(*step, *project_, buildSettings, headers,
                                                                        extraArguments, progress, environment);
        });

    XACompilationInfosByFilePath infosByPath;
    for (const auto &info : infos) {
        // Infos without a file path or for an ignored architecture are dropped; a file compiled by
        // several steps keeps the info that comes later in infos.
        if (info && !info->filePath().empty() && !info->isCompilationForIgnoredArchitecture()) {
            infosByPath.insert_or_assign(info->filePath(), info);
        }
    }
    return infosByPath;
}

XAPCHCompilationInfos XABuild::pchCompilationInfosFromBuildSteps(const std::vector<XABuildStep> &steps,
                                                                 const XAProgressHandler &progress) const {
    // The same guard as for the compile steps: no build or no libclang, no PCH infos.
    if (!isComplete() || !XALibclang::isLoaded()) {
        return {};
    }
    const XASharedBuildSettings buildSettings = sharedBuildSettings();
    const XAParsingEnvironment environment = parsingEnvironment();
    const std::optional<std::vector<std::string>> extraArguments = extraCompilerArgs();
    XAPCHCompilationInfos infos;
    // Run in step order, one at a time; a step for which compilationInfoWithBuildStep gives
    // nothing is skipped.
    for (const XABuildStep &step : steps) {
        if (step.kind() != XABuildStepKindProcessPCH) {
            continue;
        }
        if (auto info = XAPCHCompilationInfo::compilationInfoWithBuildStep(step, *project_, buildSettings,
                                                                           extraArguments, progress, environment)) {
            infos.push_back(std::move(info));
        }
    }
    return infos;
}

std::vector<std::string> XABuild::pchPaths() const {
    std::vector<std::string> paths;
    // Reads the stored PCH infos, not any steps passed in, so the paths are those of the last
    // stored set; infos without an output path or for an ignored architecture are skipped.
    for (const auto &info : pchCompilationInfos_) {
        if (!info->outputPath().empty() && !info->isCompilationForIgnoredArchitecture()) {
            paths.push_back(info->outputPath());
        }
    }
    return paths;
}

// ---- Info.plist and the built bundle ----

std::optional<std::string> XABuild::processedInfoPlistPath(const std::vector<XABuildStep> &steps) const {
    if (!isComplete()) {
        return std::nullopt;
    }
    // Only the first ProcessInfoPlistFile step counts; its input is its second argument
    // (XABuildStep::inputPath).
    auto processing = std::find_if(steps.begin(), steps.end(), [](const XABuildStep &step) {
        return step.kind() == XABuildStepKindProcessInfoPlistFile;
    });
    if (processing == steps.end()) {
        return std::nullopt;
    }
    const std::optional<std::string> input = processing->inputPath();
    if (!input || input->empty()) {
        return std::nullopt;
    }
    return absolutePath(*input, project_->projectDiskRootPath());
}

std::optional<std::string> XABuild::infoPlistFilePathFromBuildSteps(const std::vector<XABuildStep> &steps) const {
    const std::optional<std::string> processed = processedInfoPlistPath(steps);
    if (!processed) {
        return std::nullopt;
    }
    const std::string &path = *processed;
    const std::string projectFolder = project_->projectDiskRootPath();
    // A processed file that exists wins; only a missing one sends the search to the preprocessing
    // steps.
    if (exists(path)) {
        return path;
    }
    // A target that preprocesses its Info.plist: the processing step reads what a dry run never wrote, and the
    // preprocessing step that would write it names the source.
    for (const XABuildStep &step : steps) {
        if (step.kind() != XABuildStepKindPreprocess) {
            continue;
        }
        const std::optional<std::string> output = step.outputPath();
        const std::optional<std::string> source = step.inputPath();
        // The output must equal the standardised processed path exactly as a string, and only a
        // relative source is taken, made absolute against the project folder.
        if (output == path && source && !source->empty() && !xa_isAbsolutePath(*source)) {
            const std::string sourcePath = absolutePath(*source, projectFolder);
            if (exists(sourcePath)) {
                return sourcePath;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> XABuild::pathToBuiltAppBundle() const {
    if (!isComplete()) {
        return std::nullopt;
    }
    // Searches the target's own steps, not a list passed in; the first input ending in ".app"
    // under the app bundle build folder is the bundle.
    for (const XABuildStep &step : targetBuildSteps_) {
        if (step.arguments().empty()) {
            continue;
        }
        const std::optional<std::string> input = step.inputPath();
        if (input && input->ends_with(".app") && XABuildLogCache::pathIsUnderAppBundleBuildDir(*input)) {
            return absolutePath(*input, project_->projectDiskRootPath());
        }
    }
    return std::nullopt;
}

bool XABuild::appBundleWasSuccessfullyBuilt() const {
    // A dry run never counts as a built bundle, even when one lies on disk from another build.
    if (buildWasDryRun_) {
        return false;
    }
    const std::optional<std::string> bundle = pathToBuiltAppBundle();
    return bundle && exists(*bundle);
}

bool XABuild::compilesAssetCatalogsIntoCombinedBinaryFile() const {
    if (!isComplete()) {
        return false;
    }
    const std::string configurationName = buildConfiguration_->name();
    // Only iOS targets compile their asset catalogs into a combined file here; every other
    // platform gives false.
    if (project_->platformForTarget(*target_, configurationName) != XAPlatformIOS) {
        return false;
    }
    const std::optional<std::string> deploymentTarget =
        project_->minDeploymentTargetVersionForTarget(*target_, configurationName);
    // True unless the deployment target sorts below "7.0": "6.1" gives false, "7.0" and "8.0" give
    // true.
    return XACompareVersionStrings(deploymentTarget ? std::optional<std::string_view>(*deploymentTarget) : std::nullopt,
                                   "7.0") != XAOrderedAscending;
}

// ---- XIB and storyboard files ----

std::vector<std::string> XABuild::XIBFilePathsFromBuildSteps(const std::vector<XABuildStep> &steps) const {
    if (!isComplete()) {
        return {};
    }
    const std::string projectFolder = project_->projectDiskRootPath();
    std::vector<std::string> paths;
    for (const XABuildStep &step : steps) {
        // XIB and storyboard steps are handled alike; their input is their first argument.
        if (step.kind() != XABuildStepKindCompileXIB && step.kind() != XABuildStepKindCompileStoryboard) {
            continue;
        }
        const std::optional<std::string> input = step.inputPath();
        if (!input || input->empty()) {
            continue;
        }
        // An absolute input is taken as it stands, without looking at the commands.
        if (xa_isAbsolutePath(*input)) {
            paths.push_back(*input);
            continue;
        }
        // ibtool's command line names the file as the build saw it; its last argument is absolute where the step's
        // header is not.
        std::optional<std::string> fromCommand;
        const std::vector<std::string> &commands = step.commands();
        // Commands are searched from the last; the first ibtool line found decides, and when its
        // last argument is relative the search stops and the input is resolved against the project
        // folder instead.
        for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
            const std::vector<std::string> columns = xa_buildLogLineColumns(*command);
            if (!columns.empty() && xa_lastPathComponent(columns.front()) == "ibtool") {
                if (xa_isAbsolutePath(columns.back())) {
                    fromCommand = columns.back();
                }
                break;
            }
        }
        paths.push_back(fromCommand ? *fromCommand : absolutePath(*input, projectFolder));
    }
    return paths;
}

std::size_t XABuild::numberOfXIBs() const {
    // Counts the paths from the build steps on each call, so it does not need parseAndCacheXIBs to
    // have run.
    std::size_t count = 0;
    for (const auto &[key, steps] : buildStepsByTargetKey_) {
        count += XIBFilePathsFromBuildSteps(steps).size();
    }
    return count;
}

void XABuild::parseAndCacheXIBs() {
    std::map<std::string, XAXIBs> XIBsByTargetKey;
    for (const auto &[key, steps] : buildStepsByTargetKey_) {
        // The files of a target are parsed in parallel; the result of XIBWithFile is kept as it
        // is, which is why readers check each entry for null.
        XIBsByTargetKey[key] = fk::parallelMap(
            XIBFilePathsFromBuildSteps(steps),
            [](const std::string &path) -> std::shared_ptr<const XAXIB> { return XAXIB::XIBWithFile(path); });
    }
    // Built aside and moved in, so the stored map is replaced whole and targets no longer present
    // are dropped.
    XIBsByTargetKey_ = std::move(XIBsByTargetKey);
}

XAXIBs XABuild::allXIBs() const {
    XAXIBs all;
    for (const auto &[key, XIBs] : XIBsByTargetKey_) {
        all.insert(all.end(), XIBs.begin(), XIBs.end());
    }
    return all;
}

XAXIBs XABuild::xcode4FormatXIBs() const {
    XAXIBs archives;
    for (const auto &XIB : allXIBs()) {
        // Null entries left by files that did not parse are skipped.
        if (XIB && XIB->format() == XAXIBFormatArchive) {
            archives.push_back(XIB);
        }
    }
    return archives;
}

std::vector<std::string> XABuild::copiedNibPaths() const {
    std::vector<std::string> paths;
    for (const auto &[key, steps] : buildStepsByTargetKey_) {
        for (const XABuildStep &step : steps) {
            // Matched by name, since kindForName has no kind for CpResource; the first argument is
            // the source and is kept as written, not made absolute.
            if (step.name() != "CpResource") {
                continue;
            }
            const std::optional<std::string> source = step.argumentAtIndex(0);
            if (source && xa_pathExtension(*source) == "nib") {
                paths.push_back(*source);
            }
        }
    }
    return paths;
}

const XAXIBs *XABuild::XIBsForProjectName(std::string_view projectName, std::string_view targetName) const {
    auto found = XIBsByTargetKey_.find(keyForProjectName(projectName, targetName));
    // The pointer refers into the stored map and stays valid only until parseAndCacheXIBs replaces
    // it; an unknown project and target give nullptr.
    return found == XIBsByTargetKey_.end() ? nullptr : &found->second;
}
