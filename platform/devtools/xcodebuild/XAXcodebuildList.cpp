/*
 * Builds the result of an `xcodebuild -list` run as an XAToolOutput instead of printing it.
 * XAListXcodebuild rejects -workspace given with -project, then either lists the workspace or
 * locates and loads a project through one XAStandInProjectSet, which the scheme lookup also uses.
 * Both listings gather schemes with XAContainerSchemes, write its warnings once each to standard
 * error, and end standard output with a blank line. A failure returns early with a single error
 * line and no standard output.
 */
#include "platform/devtools/xcodebuild/XAXcodebuildList.h"

#include "platform/devtools/xcodebuild/XAStandInScheme.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildOrder.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <filesystem>

namespace {

// Standard output stays empty; for example, failure(XAExitStatusNoInput, "x") sets standard error
// to "xcodebuild: error: x\n".
XAToolOutput failure(int status, const std::string &message) {
    return {status, "", "xcodebuild: error: " + message + "\n"};
}

// The heading is indented four spaces and each name eight, so section("Targets", {"App"}) gives "
// Targets:\n        App\n". With no names, only the heading line is written.
std::string section(const std::string &heading, const std::vector<std::string> &names) {
    std::string text = "    " + heading + ":\n";
    for (const std::string &name : names) {
        text += "        " + name + "\n";
    }
    return text;
}

std::vector<std::string> schemeNames(const std::vector<XAStandInScheme> &schemes) {
    std::vector<std::string> names;
    for (const XAStandInScheme &scheme : schemes) {
        names.push_back(scheme.name);
    }
    return names;
}

// Keeps the first copy of each warning in its original order. The same text may be reported once
// per project a scheme touches.
void appendWarnings(XAToolOutput &output, const std::vector<std::string> &warnings) {
    std::vector<std::string> written;
    for (const std::string &warning : warnings) {
        if (std::find(written.begin(), written.end(), warning) == written.end()) {
            output.standardError += "xcodebuild: warning: " + warning + "\n";
            written.push_back(warning);
        }
    }
}

XAToolOutput listWorkspace(const std::string &path, XAStandInProjectSet &projects, const std::string &userName) {
    std::error_code error;
    // The error_code overload makes an unreadable path count as missing instead of throwing.
    if (!std::filesystem::exists(path, error)) {
        return failure(XAExitStatusNoInput, "'" + path + "' does not exist.");
    }
    std::string message;
    std::optional<XAStandInSchemeContainer> workspace = XAStandInSchemeContainer::workspace(path, &message);
    if (!workspace) {
        return failure(XAExitStatusNoInput, message);
    }
    std::vector<std::string> warnings;
    const std::vector<XAStandInScheme> schemes = XAContainerSchemes(*workspace, projects, userName, warnings);
    XAToolOutput output;
    appendWarnings(output, warnings);
    output.standardOutput = "Information about workspace \"" + workspace->name() + "\":\n";
    // An empty scheme list gets a sentence in place of an empty "Schemes:" heading.
    output.standardOutput += schemes.empty() ? "    There are no schemes in workspace \"" + workspace->name() + "\".\n"
                                             : section("Schemes", schemeNames(schemes));
    output.standardOutput += "\n";
    return output;
}

XAToolOutput listProject(const XAStandInProject &project, XAStandInProjectSet &projects, const std::string &userName) {
    std::vector<std::string> targets;
    for (const auto &target : project.targets()) {
        targets.push_back(target->name());
    }
    std::vector<std::string> configurations;
    for (const auto &configuration : project.buildConfigurations()) {
        configurations.push_back(configuration->name());
    }
    std::vector<std::string> warnings;
    // The scheme lookup uses the same project set, so projects that schemes name can be found
    // among those already loaded.
    const std::vector<XAStandInScheme> schemes =
        XAContainerSchemes(XAStandInSchemeContainer::project(project.xcodeprojPath()), projects, userName, warnings);
    XAToolOutput output;
    appendWarnings(output, warnings);
    std::string &text = output.standardOutput;
    text = "Information about project \"" + project.name() + "\":\n";
    text += section("Targets", targets) + "\n";
    text += section("Build Configurations", configurations) + "\n";
    // The sentence appears only when the project has a default configuration, and it is followed
    // by a blank line like the sections above it.
    if (auto defaultConfiguration = project.defaultBuildConfiguration()) {
        text += "    If no build configuration is specified and -scheme is not passed then \"" +
                defaultConfiguration->name() + "\" is used.\n\n";
    }
    text += schemes.empty() ? "    This project contains no schemes.\n" : section("Schemes", schemeNames(schemes));
    text += "\n";
    return output;
}

} // namespace

XAToolOutput XAListXcodebuild(const XABuildSettingsRequest &request, const std::string &developerDirectory,
                              const std::string &workingDirectory, const std::string &userName) {
    XAStandInProjectSet projects(developerDirectory);
    // This check comes before the workspace branch, so passing both options is a usage error
    // whatever the paths are.
    if (request.workspacePath && request.projectPath) {
        return failure(XAExitStatusUsage, "The -workspace and -project options cannot be used together.");
    }
    if (request.workspacePath) {
        return listWorkspace(*request.workspacePath, projects, userName);
    }
    int status = 0;
    std::string message;
    // With no -project, the project is looked for in the working directory. locate fills in status
    // and message, and they are passed through unchanged.
    std::optional<std::string> path =
        XAStandInProject::locate(request.projectPath, workingDirectory, &status, &message);
    if (!path) {
        return failure(status, message);
    }
    // A project that cannot be read returns null with a message and ends the run with the no-input
    // status.
    std::shared_ptr<const XAStandInProject> project = projects.project(*path, &message);
    if (!project) {
        return failure(XAExitStatusNoInput, message);
    }
    return listProject(*project, projects, userName);
}
