/*
 * Finds what makes a command line or a loaded configuration unusable, returning one message line
 * per problem. XACLIProblemsOfArguments applies the arguments to a fresh XAConfiguration. It
 * gathers refused values and unknown rule or tag names, then files named by the arguments that are
 * not there, then stray or extra positional words. XACLIProblemsOfConfiguration runs once a
 * project is loaded: it adds unknown names and the workspace and scheme checks, which need the
 * project's folder and a listing of the workspace's schemes. The option-related messages share the
 * shape built by optionProblem.
 */
#include "cli/XACLIArgumentCheck.h"

#include "config/XAConfiguration.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XARuleSet.h"
#include "project/XAProject.h"
#include "project/XAWorkspace.h"

#include <algorithm>
#include <filesystem>

namespace {

// Builds the shared message shape: option "x", source "argument" and problem "y" give "Option 'x'
// in argument: y". An empty source drops the " in ..." part, as the configuration checks do.
std::string optionProblem(const std::string &option, const std::string &source, const std::string &problem) {
    return "Option '" + option + "'" + (source.empty() ? "" : " in " + source) + ": " + problem;
}

// The error_code overload keeps a failing file system query from throwing; such a failure, like an
// empty path, counts as nothing being there. Any kind of entry counts, a directory as much as a
// file.
bool somethingExistsAt(const std::string &path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// The values of the arguments as the configuration takes them: invalid ones, and names of rules and tags that do not
// exist. `configuration` receives the values.
std::vector<std::string> valueProblems(const XACLIArgs &args, XAConfiguration &configuration) {
    std::vector<std::string> problems;
    // Only error messages become problems; other progress messages are dropped. The values land in
    // `configuration` either way, and missingFileProblems reads them afterwards.
    configuration.applyValuesFromArgs(args.namedArgs(), [&problems](const XAProgressMessage &message) {
        if (message.isError()) {
            problems.push_back(message.message());
        }
    });
    // Unknown names are reported only for options actually present among the named arguments.
    for (const XAUnknownRuleSelectionName &unknown : XARuleSet::unknownNamesInRuleSelection(configuration)) {
        if (args.namedArgs().get(unknown.optionLongName)) {
            problems.push_back(optionProblem(unknown.optionLongName, "argument", unknown.problem));
        }
    }
    return problems;
}

// Files that the arguments name and that must be there before anything is read.
std::vector<std::string> missingFileProblems(const XACLIArgs &args, const XAConfiguration &configuration) {
    std::vector<std::string> problems;
    // The configuration file path is tested as given, so a relative one counts from the current
    // directory.
    if (const std::optional<std::string> path = args.configFilePath(); path && !somethingExistsAt(*path)) {
        problems.push_back(
            optionProblem(XAConfiguration::kConfigFile, "argument", "Cannot find configuration file: " + *path));
    }
    // The workspace is tested only when its option was given, through the configuration's copy of
    // the value, which valueProblems must have applied first. It must be a directory; here the
    // path is tested as the configuration holds it, not joined to a project folder, since this
    // function has no project.
    if (args.namedArgs().get(XAConfiguration::kWorkspace)) {
        if (const std::optional<std::string> path = configuration.associatedWorkspacePath();
            path && !xa_pathIsDirectory(*path)) {
            problems.push_back(
                optionProblem(XAConfiguration::kWorkspace, "argument", "Cannot find workspace: " + *path));
        }
    }
    return problems;
}

// A word that follows a bare boolean option stays positional. Where it names nothing and does not even look like a
// project, it was meant as the option's value.
bool looksLikeAProject(const std::string &word) {
    // After a boolean option, the word "foo" with no such file is refused, while "App.xcodeproj"
    // or "dir/x" count as projects even when nothing exists there.
    return somethingExistsAt(word) || word.find('/') != std::string::npos || word.ends_with(".xcodeproj");
}

std::vector<std::string> positionalProblems(const XACLIArgs &args) {
    // Only commands that take a project are checked; for any other command the positional words
    // are left alone.
    const std::string command = args.command().value_or("");
    if (!XACLIArgs::commandNeedsProjectPath(command) && command != "check-xcode") {
        return {};
    }
    std::vector<std::string> problems;
    std::vector<std::string> projects;
    const std::vector<std::string> &positionals = args.positionalArgs();
    // Index 0 is the command word, so the project candidates start at 1.
    // booleanOptionsBeforePositionals maps a positional's index to the boolean option it follows.
    for (std::size_t index = 1; index < positionals.size(); ++index) {
        const auto option = args.booleanOptionsBeforePositionals().find(index);
        if (option != args.booleanOptionsBeforePositionals().end() && !looksLikeAProject(positionals[index])) {
            problems.push_back("Argument " + option->second + " is followed by '" + positionals[index] +
                               "', which is neither a boolean value ('yes' or 'no') nor a project");
        } else {
            projects.push_back(positionals[index]);
        }
    }
    // An empty word is reported once, however many there are, and it still counts toward the
    // number of projects below.
    if (std::find(projects.begin(), projects.end(), "") != projects.end()) {
        problems.push_back("The " + command + " command is given an empty path as its project");
    }
    // The words "a" and "b" give "takes one project, but 2 are given: a, b". No project at all is
    // not a problem here.
    if (projects.size() > 1) {
        problems.push_back("The " + command + " command takes one project, but " + std::to_string(projects.size()) +
                           " are given: " + xa_componentsJoinedByString(projects, ", "));
    }
    return problems;
}

// The workspace as xcodebuild finds it: a relative path counts from the project's folder, where xcodebuild runs.
std::string workspacePathForProject(const std::string &path, const XAProject &project) {
    // For "App.xcworkspace" and a project folder "/src/App" the result is
    // "/src/App/App.xcworkspace"; an absolute path stays as it is.
    return xa_isAbsolutePath(path) ? path : xa_stringByAppendingPathComponent(project.projectDiskRootPath(), path);
}

std::vector<std::string> workspaceAndSchemeProblems(const XAConfiguration &configuration, const XAProject &project) {
    const std::optional<std::string> workspace = configuration.associatedWorkspacePath();
    const std::optional<std::string> scheme = configuration.associatedWorkspaceSchemeName();
    // Neither option set means there is no workspace to check.
    if (!workspace && !scheme) {
        return {};
    }
    // The build names the workspace and the scheme together or not at all.
    if (!workspace || !scheme) {
        // Whichever of the two is set is named as the option at fault, with its value quoted.
        const char *given = workspace ? XAConfiguration::kWorkspace : XAConfiguration::kScheme;
        const char *missing = workspace ? XAConfiguration::kScheme : XAConfiguration::kWorkspace;
        return {optionProblem(given, "",
                              "The '" + std::string(missing) + "' option must be given as well (value given: " +
                                  *(workspace ? workspace : scheme) + ")")};
    }
    // Each check from here returns at its first failure, so at most one workspace or scheme
    // problem is reported.
    const std::string path = workspacePathForProject(*workspace, project);
    if (!xa_pathIsDirectory(path)) {
        return {optionProblem(XAConfiguration::kWorkspace, "", "Cannot find workspace: " + path)};
    }
    XAWorkspace workspaceBundle(path);
    std::string listingError;
    std::vector<std::string> warnings; // of schemes xcodebuild could not read, say
    // Warnings are kept for the missing-scheme message; any other message becomes the listing
    // error, a later one replacing an earlier one. A false result ends the check with that error.
    if (!workspaceBundle.gatherSchemeNamesWithProgress([&](const XAProgressMessage &message) {
            if (message.kind() == XAProgressMessageKindWarning) {
                warnings.push_back(xa_trimmed(message.message()));
            } else {
                listingError = xa_trimmed(message.message());
            }
        })) {
        return {optionProblem(XAConfiguration::kScheme, "",
                              "Cannot list the schemes of workspace " + path + ": " + listingError)};
    }
    const std::vector<std::string> &schemes = workspaceBundle.schemeNames();
    // The scheme name must match exactly, case included. The message lists the schemes found, or
    // "none", and then the trimmed warnings after a semicolon.
    if (std::find(schemes.begin(), schemes.end(), *scheme) == schemes.end()) {
        return {optionProblem(
            XAConfiguration::kScheme, "",
            "The workspace " + xa_lastPathComponent(path) + " has no scheme named '" + *scheme + "' (its schemes: " +
                (schemes.empty() ? std::string("none") : xa_componentsJoinedByString(schemes, ", ")) + ")" +
                (warnings.empty() ? std::string() : "; " + xa_componentsJoinedByString(warnings, "; ")))};
    }
    return {};
}

} // namespace

std::vector<std::string> XACLIProblemsOfArguments(const XACLIArgs &args) {
    XAConfiguration configuration;
    // valueProblems runs first because it fills `configuration`, whose workspace path
    // missingFileProblems then tests. The order of the lists is also the order of the lines
    // reported.
    std::vector<std::string> problems = valueProblems(args, configuration);
    for (std::vector<std::string> more : {missingFileProblems(args, configuration), positionalProblems(args)}) {
        problems.insert(problems.end(), more.begin(), more.end());
    }
    return problems;
}

std::vector<std::string> XACLIProblemsOfConfiguration(const XAConfiguration &configuration, const XAProject &project) {
    std::vector<std::string> problems;
    // Unknown names are labelled as from the config file and come before the workspace and scheme
    // problems.
    for (const XAUnknownRuleSelectionName &unknown : XARuleSet::unknownNamesInRuleSelection(configuration)) {
        problems.push_back(optionProblem(unknown.optionLongName, "config file", unknown.problem));
    }
    std::vector<std::string> more = workspaceAndSchemeProblems(configuration, project);
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}
