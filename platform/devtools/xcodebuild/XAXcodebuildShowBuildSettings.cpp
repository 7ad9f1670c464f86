/*
 * Answers a -showBuildSettings request in four steps: it locates the project, reads it, checks the
 * configuration and then chooses the targets. The first step that fails ends the request, with an
 * "xcodebuild: error:" line on standard error and that step's exit status. Each chosen target's
 * settings are resolved from one input shared by all targets and printed as one block, with a
 * blank line between blocks. Warnings from every target go to standard error, each distinct text
 * printed once, in the order first met.
 */
#include "platform/devtools/xcodebuild/XAXcodebuildShowBuildSettings.h"

#include "core/XAPaths.h"
#include "platform/devtools/support/XAStandInProject.h"
#include "platform/devtools/buildsettings/XATargetBuildSettings.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

namespace {

// Every failure leaves standard output empty; the message gets the prefix and a closing line
// break.
XAToolOutput failure(int status, const std::string &message) {
    return {status, "", "xcodebuild: error: " + message + "\n"};
}

// The project to read: the one named, else the only .xcodeproj in the working folder.
std::optional<std::string> projectPath(const XABuildSettingsRequest &request, const std::string &workingDirectory,
                                       XAToolOutput &output) {
    // Filled by locate only when it finds no project; they then become the output's exit status
    // and error text.
    int status = 0;
    std::string message;
    std::optional<std::string> path =
        XAStandInProject::locate(request.projectPath, workingDirectory, &status, &message);
    if (!path) {
        output = failure(status, message);
    }
    return path;
}

// The targets asked for, in the project's order for -alltargets and in the order given otherwise.
std::optional<std::vector<std::shared_ptr<XAProjectTarget>>>
chosenTargets(const XAStandInProject &project, const XABuildSettingsRequest &request, XAToolOutput &output) {
    const auto &targets = project.targets();
    if (request.allTargets) {
        return targets;
    }
    // With neither -alltargets nor any -target, only the project's first target is shown. A
    // project without targets yields an empty list, so nothing is printed and the status stays 0.
    if (request.targetNames.empty()) {
        return targets.empty() ? targets : std::vector<std::shared_ptr<XAProjectTarget>>{targets.front()};
    }
    std::vector<std::shared_ptr<XAProjectTarget>> chosen;
    // The first name the project lacks ends the request with status 65, even when earlier names
    // matched; a name given twice is shown twice.
    for (const std::string &name : request.targetNames) {
        auto found = std::find_if(targets.begin(), targets.end(),
                                  [&name](const auto &target) { return target->name() == name; });
        if (found == targets.end()) {
            output = failure(XAExitStatusDataError,
                             "The project '" + project.name() + "' does not contain a target named '" + name + "'.");
            return std::nullopt;
        }
        chosen.push_back(*found);
    }
    return chosen;
}

std::optional<std::string> configurationName(const XAStandInProject &project, const XABuildSettingsRequest &request,
                                             XAToolOutput &output) {
    // A named configuration must exist in the project. Otherwise the project's default
    // configuration is used, and a project that has none fails with status 65.
    if (request.configuration) {
        if (!project.buildConfigurationForName(*request.configuration)) {
            output = failure(XAExitStatusDataError, "The project '" + project.name() +
                                                        "' does not contain a build configuration named '" +
                                                        *request.configuration + "'.");
            return std::nullopt;
        }
        return request.configuration;
    }
    auto configuration = project.defaultBuildConfiguration();
    if (!configuration) {
        output = failure(XAExitStatusDataError, "The project '" + project.name() + "' has no build configurations.");
        return std::nullopt;
    }
    return configuration->name();
}

// Each line feed becomes the two characters backslash and n, and carriage returns are dropped. For
// example, a value "a", CR, LF, "b" prints as a\nb on one line.
std::string printableValue(const std::string &value) {
    std::string printable;
    printable.reserve(value.size());
    for (char character : value) {
        if (character == '\n') {
            printable += "\\n";
        } else if (character != '\r') {
            printable.push_back(character);
        }
    }
    return printable;
}

} // namespace

std::string XAFormatBuildSettings(const std::string &action, const std::string &targetName,
                                  const std::map<std::string, std::string> &settings) {
    std::string text = "Build settings for action " + action + " and target " + targetName + ":\n";
    // The settings come from a std::map, so they print sorted by key.
    for (const auto &[key, value] : settings) {
        text += "    " + printableValue(key) + " = " + printableValue(value) + "\n";
    }
    return text;
}

XAToolOutput XAShowBuildSettings(const XABuildSettingsRequest &request, const std::string &developerDirectory,
                                 const std::string &workingDirectory) {
    XAToolOutput output;
    std::optional<std::string> path = projectPath(request, workingDirectory, output);
    if (!path) {
        return output;
    }
    std::string readError;
    std::optional<XAStandInProject> project = XAStandInProject::read(*path, developerDirectory, &readError);
    if (!project) {
        return failure(XAExitStatusNoInput,
                       "Unable to read project '" + xa_lastPathComponent(*path) + "'.\n\tReason: " + readError);
    }
    std::optional<std::string> configuration = configurationName(*project, request, output);
    // The configuration is checked before the targets, so a request with both a wrong
    // configuration and a wrong target reports only the configuration. When the configuration
    // fails, output already holds that failure.
    std::optional<std::vector<std::shared_ptr<XAProjectTarget>>> targets =
        configuration ? chosenTargets(*project, request, output) : std::nullopt;
    if (!targets) {
        return output;
    }
    XATargetBuildSettingsInput input{request.action, *configuration, developerDirectory,
                                     request.sdk,    request.arch,   request.commandLineSettings};
    std::vector<std::string> warningsGiven;
    for (const auto &target : *targets) {
        XATargetBuildSettings settings = XAResolveTargetBuildSettings(*project, *target, input);
        for (const std::string &warning : settings.warnings) {
            if (std::find(warningsGiven.begin(), warningsGiven.end(), warning) == warningsGiven.end()) {
                output.standardError += "xcodebuild: warning: " + warning + "\n";
                warningsGiven.push_back(warning);
            }
        }
        // The header line makes every block non-empty, so the blank line goes before every block
        // but the first and none follows the last.
        if (!output.standardOutput.empty()) {
            output.standardOutput += "\n";
        }
        output.standardOutput += XAFormatBuildSettings(request.action, target->name(), settings.settings);
    }
    return output;
}
