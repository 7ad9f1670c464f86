// Which resources a build puts into the target's bundle: the built bundle's listing, or what the build's steps, run
// scripts and the CocoaPods resource script copy into it.

#include "project/XAProject.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "core/XAString.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectTarget.h"
#include "project/XAResourceBuild.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

namespace {

// Steps whose arguments name a file copied into the bundle; any step named "Copy…File" counts as
// well.
constexpr std::array<std::string_view, 7> kCopyStepNames = {"ProcessInfoPlistFile",
                                                            "ConvertIconsetFile",
                                                            "DataModelVersionCompile",
                                                            "DataModelCompile",
                                                            "CpResource",
                                                            "Cp",
                                                            "PBXCp"};

bool isCopyStep(const XAResourceBuildStep &step) {
    // The prefix and suffix test takes in names such as "CopyStringsFile" or "CopyPNGFile".
    return std::ranges::find(kCopyStepNames, step.name) != kCopyStepNames.end() ||
           (step.name.starts_with("Copy") && step.name.ends_with("File"));
}

std::string trimmedOfBlanksAndSlashes(const std::string &text) {
    // Spaces and slashes are trimmed from both ends, e.g. " /a/b/ " gives "a/b"; text made only of
    // them gives an empty string.
    const std::size_t first = text.find_first_not_of(" /");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" /") - first + 1);
}

bool exists(const std::string &path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// Every path below a folder relative to it, folders included, as far as a folder of a project is walked; no value
// when some folder cannot be listed.
std::optional<std::vector<std::string>> subpathsOfFolder(const std::string &folder, XAError *error) {
    std::vector<std::string> paths;
    bool failed = false;
    // The trailing slash makes each reported path relative to the folder; a path without this
    // prefix is kept whole.
    const std::string prefix = xa_stringByStandardizingPath(folder) + "/";
    XAVisitProjectFolder(
        xa_stringByStandardizingPath(folder), 0, true,
        [&](const std::string &path, bool &) {
            paths.push_back(path.starts_with(prefix) ? path.substr(prefix.size()) : path);
        },
        [&](const std::string &, const XAError &walkError) {
            if (error) {
                *error = walkError;
            }
            failed = true;
            return false;
        });
    return failed ? std::nullopt : std::optional<std::vector<std::string>>(std::move(paths));
}

// The resource paths of a copy-like step: its destination, and for a copied folder reference everything in it.
void addCopyStepResources(const XAResourceBuildStep &step, const XAResourceBuild &build,
                          const std::string &projectFolder, std::vector<std::string> &paths) {
    const std::vector<std::string> &arguments = step.arguments;
    // The destination is the last argument whose trimmed form lies under the app bundle's build
    // folder; when none does, the first argument is taken.
    auto destination = std::find_if(arguments.rbegin(), arguments.rend(), [&build](const std::string &argument) {
        return build.pathIsUnderAppBundleBuildDir(trimmedOfBlanksAndSlashes(argument));
    });
    const std::string target = destination == arguments.rend() ? arguments.front() : *destination;
    paths.push_back(XAProject::pathFromAppBundleRoot(target));

    std::optional<std::string> source;
    // The source is another argument with the destination's file name, made absolute against the
    // project folder; of those that exist, the last one wins.
    for (const std::string &argument : arguments) {
        if (argument == target || xa_lastPathComponent(argument) != xa_lastPathComponent(target)) {
            continue;
        }
        const std::string candidate = xa_stringByStandardizingPath(
            xa_isAbsolutePath(argument) ? argument : xa_stringByAppendingPathComponent(projectFolder, argument));
        if (exists(candidate)) {
            source = candidate;
        }
    }
    // Only a CpResource step whose source is a folder, a folder reference, adds what the folder
    // holds.
    if (step.name != "CpResource" || !source || !xa_pathIsDirectory(*source)) {
        return;
    }
    XAError error;
    std::optional<std::vector<std::string>> contents = subpathsOfFolder(*source, &error);
    if (!contents) {
        XALog(XALogLevelError,
              "Cannot get contents of folder reference directory: " + *source + " -- the error is: " + error.message);
        return;
    }
    for (const std::string &relative : *contents) {
        // E.g. destination "…/My.app/Sounds" and entry "a/b.wav" give "Sounds/a/b.wav".
        paths.push_back(XAProject::pathFromAppBundleRoot(target + "/" + relative));
    }
}

// The output of a XIB or storyboard compile step: what ibtool's "--compile" names, else the source's file name.
void addInterfaceBuilderStepResource(const XAResourceBuildStep &step, std::vector<std::string> &paths) {
    for (const std::string &command : step.commands) {
        const std::vector<std::string> columns = xa_buildLogLineColumns(command);
        // The first command whose program ends in "/ibtool" decides, and the method returns after
        // it even when "--compile" or the value after it is missing.
        if (columns.empty() || !columns.front().ends_with("/ibtool")) {
            continue;
        }
        auto compile = std::ranges::find(columns, "--compile");
        if (compile != columns.end() && compile + 1 != columns.end()) {
            paths.push_back(XAProject::pathFromAppBundleRoot(*(compile + 1)));
        }
        return;
    }
    // Without an ibtool command only the file name of the first argument is recorded, not a path
    // from the bundle root.
    if (!step.arguments.empty()) {
        paths.push_back(xa_lastPathComponent(step.arguments.front()));
    }
}

bool runsCocoaPodsResourceScript(const XAProjectTarget &target) {
    return std::ranges::any_of(target.buildPhases(), [](const auto &phase) {
        return phase->phaseType() == XAProjectBuildPhaseTypeShellScript &&
               xa_containsSubstring(phase->shellScriptContents(), "Pods-resources.sh");
    });
}

void logProblem(const XAProgressMessage &message) {
    // Messages that are neither errors nor warnings are dropped.
    if (message.isError()) {
        XALog(XALogLevelError, "Error: " + message.message());
    } else if (message.isWarning()) {
        XALog(XALogLevelWarning, "Warning: " + message.message());
    }
}

// On OS X only "Contents/Resources" holds resources; the paths are taken relative to it.
std::vector<std::string> pathsInsideContentsResources(const std::vector<std::string> &paths) {
    std::vector<std::string> inside;
    for (const std::string &path : paths) {
        const std::vector<std::string> components = xa_pathComponents(path);
        // Only paths with at least one component below Contents/Resources are kept, e.g.
        // "Contents/Resources/en.lproj/Main.nib" gives "en.lproj/Main.nib"; Contents/Resources
        // itself and other paths are dropped.
        if (components.size() >= 3 && components[0] == "Contents" && components[1] == "Resources") {
            std::string relative = components[2];
            for (std::size_t index = 3; index < components.size(); ++index) {
                relative += "/" + components[index];
            }
            inside.push_back(std::move(relative));
        }
    }
    return inside;
}

} // namespace

std::string XAProject::pathFromAppBundleRoot(const std::string &path) {
    const std::vector<std::string> components = xa_pathComponents(path);
    // Everything after the first component ending in ".app", e.g.
    // ".../Debug/My.app/Base.lproj/Main.nib" gives "Base.lproj/Main.nib"; a path with no such
    // component gives an empty string.
    auto bundle = std::ranges::find_if(components, [](const std::string &c) { return c.ends_with(".app"); });
    std::string relative;
    for (auto component = bundle == components.end() ? bundle : bundle + 1; component != components.end();
         ++component) {
        relative += (relative.empty() ? "" : "/") + *component;
    }
    return relative;
}

std::vector<std::string> XAProject::resourcePathsFromRunScriptBuildPhasesInBuild(const XAResourceBuild &build) const {
    std::vector<std::string> paths;
    // Settings for the outputs cannot be resolved without both a target and a build configuration,
    // so no paths come back.
    if (!build.target() || !build.buildConfiguration()) {
        return paths;
    }
    auto settings = resolvedBuildSettingsForTarget(*build.target(), build.buildConfiguration()->name());
    // An empty settings set stands in when resolution gives none, so the references are still run
    // through the resolver.
    const XABuildSettings noSettings;
    // Each text once however often the phases name it: a reference to a long setting named many times would
    // otherwise be expanded as often.
    std::set<std::string> expanded;
    for (const auto &phase : build.target()->buildPhases()) {
        if (phase->phaseType() != XAProjectBuildPhaseTypeShellScript) {
            continue;
        }
        for (const std::string &output : phase->outputPaths()) {
            if (!expanded.insert(output).second) {
                continue;
            }
            const std::string resolved = XABuildSettingValueText(
                stringByResolvingBuildSettingReferencesInString(output, settings ? *settings : noSettings));
            // Only outputs that land under the app bundle's build folder count as resources.
            if (build.pathIsUnderAppBundleBuildDir(resolved)) {
                paths.push_back(pathFromAppBundleRoot(resolved));
            }
        }
    }
    return paths;
}

std::vector<std::string> XAProject::inferredResourcePathsInBuild(const XAResourceBuild &build) const {
    // The run-script outputs come first and are kept even when the build has no target or
    // configuration for the steps below.
    std::vector<std::string> paths = resourcePathsFromRunScriptBuildPhasesInBuild(build);
    if (!build.target() || !build.buildConfiguration()) {
        return paths;
    }
    const XAPlatform platform = platformForTarget(*build.target(), build.buildConfiguration()->name());
    const std::string projectFolder = projectDiskRootPath();
    for (const XAResourceBuildStep &step : build.resourceBuildSteps()) {
        if (isCopyStep(step) && !step.arguments.empty()) {
            addCopyStepResources(step, build, projectFolder, paths);
        } else if (step.name == "TiffUtil" && !step.arguments.empty()) {
            // On OS X the argument is put under Contents/Resources so that the final filter keeps
            // it, with that prefix stripped again.
            paths.push_back((platform == XAPlatformOSX ? "Contents/Resources/" : "") + step.arguments.front());
        } else if (step.compilesInterfaceBuilderFile) {
            addInterfaceBuilderStepResource(step, paths);
        }
    }
    if (usesCocoaPods() && runsCocoaPodsResourceScript(*build.target())) {
        // A failure is reported through logProblem and adds no paths.
        std::optional<std::vector<std::string>> pods = build.cocoaPodsResourcePathsWithProgress(logProblem);
        if (pods) {
            paths.insert(paths.end(), pods->begin(), pods->end());
        }
    }
    // On OS X every gathered path, the run-script ones included, goes through the
    // Contents/Resources filter.
    return platform == XAPlatformOSX ? pathsInsideContentsResources(paths) : paths;
}

std::optional<std::vector<std::string>>
XAProject::resourcePathsFromAppBundleAtPath(const std::optional<std::string> &bundlePath, XAPlatform platform) {
    // Only iOS and OS X bundles are listed; a missing bundle or any other platform gives no value,
    // and the caller then infers the paths.
    if (!bundlePath || !exists(*bundlePath) || (platform != XAPlatformIOS && platform != XAPlatformOSX)) {
        return std::nullopt;
    }
    // An OS X bundle keeps its resources in Contents/Resources; an iOS bundle keeps them at its
    // root.
    const std::string root = platform == XAPlatformOSX ? *bundlePath + "/Contents/Resources" : *bundlePath;
    if (!exists(root)) {
        return std::nullopt;
    }
    return subpathsOfFolder(root, nullptr);
}

std::vector<std::string> XAProject::resourcePathsInBuild(const XAResourceBuild &build) const {
    std::optional<std::vector<std::string>> listed;
    // The built bundle's listing is preferred; inference is used when the bundle was not built,
    // the build lacks a target or configuration, or the listing fails.
    if (build.appBundleWasSuccessfullyBuilt() && build.target() && build.buildConfiguration()) {
        const XAPlatform platform = platformForTarget(*build.target(), build.buildConfiguration()->name());
        listed = resourcePathsFromAppBundleAtPath(build.pathToBuiltAppBundle(), platform);
    }
    std::vector<std::string> paths = listed ? std::move(*listed) : inferredResourcePathsInBuild(build);
    if (build.target()) {
        // The products the target copies are in the bundle it makes even where the bundle looked at lacks them: a
        // build that links nothing, or whose other targets failed, copies no tool or bundle they would have made.
        const std::vector<std::string> products = build.target()->builtProductResourcePaths();
        paths.insert(paths.end(), products.begin(), products.end());
    }
    return paths;
}
