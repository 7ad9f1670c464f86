/*
 * Runs the command-line program. XACLIMain sets up signal handling, crash capture, logging and the
 * human-readable printer, then parses the arguments with XACLIParseArgs and dispatches the command
 * through runCommand. Commands that need no developer tools run at once; the others first set up
 * the developer environment while libclang loads on another thread. XACLIParseArgs rejects a
 * command line with any parse error or any problem from XACLIProblemsOfArguments, and prints usage
 * for help and incomplete commands. The other entry points load a check's configuration and serve
 * the validateconfig, rules and tags commands, each logging its errors and returning a failing
 * result.
 */
#include "cli/XACLIMain.h"

#include "cli/XACLIArgumentCheck.h"
#include "cli/XACLICurrentPrinter.h"
#include "cli/XACLIDevCommands.h"
#include "cli/XACLIHumanReadablePrinter.h"
#include "cli/XACLISignals.h"
#include "codemodel/XALibclang.h"
#include "config/XAConfiguration.h"
#include "core/XACrashCapture.h"
#include "core/XALog.h"
#include "core/XAMessageQueue.h"
#include "core/XAPaths.h"
#include "core/XAUserDefaults.h"
#include "engine/XAConfigurationFileWriter.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleTags.h"
#include "project/XADevEnvironment.h"
#include "project/XAProject.h"

#include <cstdlib>
#include <future>
#include <set>

namespace {

// Set in the environment of every xcodebuild that Tessary runs; a Tessary started by such a build must not recurse.
constexpr const char *kAppActiveVariable = "TESSARY_APP_ACTIVE";

std::string programNameFor(const std::vector<std::string> &arguments) {
    // PROGRAM_NAME, when set, takes precedence over the invoked path; otherwise the last path
    // component of the first argument is used, and no arguments give an empty name.
    if (const char *name = std::getenv("PROGRAM_NAME")) {
        return name;
    }
    return arguments.empty() ? std::string() : xa_lastPathComponent(arguments.front());
}

bool startedInsideOwnBuild() {
    const char *value = std::getenv(kAppActiveVariable);
    // A variable set to the empty string counts as unset.
    return value && *value;
}

bool setUpDeveloperTools() {
    XADevEnvironment &environment = XADevEnvironment::sharedEnvironment();
    if (environment.setUp()) {
        return true;
    }
    std::string text = "Error initializing the development environment:\n";
    // Each set-up error gets its own bullet line, followed by the environment's instructions, and
    // the whole text goes to stderr in one write.
    for (const XAError &error : environment.errors()) {
        text += "  \u2022 Error: " + error.message + "\n";
    }
    text += environment.setUpFailureInstructions() + "\n\n";
    XAWriteToStderr(text);
    return false;
}

// Commands that read no project and run no developer tool, so that they start without asking xcrun and xcodebuild.
bool commandUsesDeveloperTools(const std::string &command) {
    static const std::set<std::string> withoutTools = {"version", "list-clang-versions", "docs",          "rules",
                                                       "tags",    "exampleconfig",       "validateconfig"};
    // Any command not listed, dev_ commands and project commands alike, sets up the developer
    // tools first.
    return !withoutTools.contains(command);
}

int runCommand(const XACLIEnvironment &environment, const std::string &programName) {
    const std::string command = environment.args().command().value_or("");
    // The dev_ prefix is tested before the named commands, so every dev_ word goes to
    // XACLIRunDevCommand, which reports the unknown ones.
    if (command.starts_with("dev_")) {
        return XACLIRunDevCommand(environment, programName);
    }
    const std::shared_ptr<XACLIOutputPrinter> printer = XACLICurrentPrinter();
    if (command == "version") {
        printer->printVersion(environment.args().boolValueOfNamedArg(XAConfiguration::kVerbose));
        return 0;
    }
    if (command == "list-clang-versions") {
        printer->printAvailableClangVersions();
        return 0;
    }
    if (command == "docs") {
        printer->printAppDocumentation();
        return 0;
    }
    if (command == "rules") {
        return XACLIPrintRules(environment.commandParameters());
    }
    if (command == "tags") {
        return XACLIPrintTags(environment.commandParameters());
    }
    if (command == "exampleconfig") {
        XAWriteToStdout(XAConfigurationFileWriter::exampleJSONConfigFile());
        return 0;
    }
    if (command == "validateconfig") {
        const std::vector<std::string> parameters = environment.commandParameters();
        // Only the first parameter is used as the file path; with none, the configuration is read
        // with no path.
        return XACLIValidateConfig(parameters.empty() ? std::nullopt : std::optional(parameters.front()),
                                   environment.args().boolValueOfNamedArg(XAConfiguration::kVerbose));
    }
    // Any command not matched above is treated as a project command.
    return XACLIRunProjectCommand(environment, command);
}

} // namespace

int XACLIMain(const std::vector<std::string> &arguments) {
    const std::string programName = programNameFor(arguments);
    XACLIInstallSignalHandlers();
    XACrashCaptureStart(XACrashCaptureMechanismSystemCrashLogs);
    XASetLogTargets(XALogTargetStandardError);
    XASetVerboseLogging(xa_uberVerboseLogging(XAUserDefaults::standard()));
    // The printer is installed before the first output, since the recursion notice and the usage
    // go through XACLICurrentPrinter.
    XACLISetCurrentPrinter(std::make_shared<XACLIHumanReadablePrinter>(XACLIOutputOptions::defaultOptions()));
    // This exit comes before any argument is read, whatever the command.
    if (startedInsideOwnBuild()) {
        XACLICurrentPrinter()->printProgressLine(std::string("The ") + kAppActiveVariable +
                                                 " environment variable is set. Exiting with status 0 in order to "
                                                 "avoid recursive invocation.");
        return 0;
    }
    // A single entry is only the program's path, with no command.
    if (arguments.size() <= 1) {
        // Without a command the set-up of the developer tools is what a first run checks, so it still happens.
        if (!setUpDeveloperTools()) {
            return 1;
        }
        XACLICurrentPrinter()->printShortUsage(programName);
        return 0;
    }
    int exitStatus = 0;
    // A parse that ends the run hands back its exit status: 0 after help, 1 after an error.
    const std::optional<XACLIEnvironment> environment = XACLIParseArgs(arguments, programName, exitStatus);
    if (!environment) {
        return exitStatus;
    }
    const std::string command = environment->args().command().value_or("");
    // The commands listed in commandUsesDeveloperTools skip both the set-up and the libclang load.
    if (!commandUsesDeveloperTools(command)) {
        return runCommand(*environment, programName);
    }
    // A command on a project parses: LLVM loads on another thread while the developer tools are set up and the
    // project is read, rather than within the check's preparation. The command waits for it before it ends.
    const std::future<bool> libclangLoading = std::async(std::launch::async, [] { return XALibclang::isLoaded(); });
    // A failed set-up returns 1, yet the future's destructor still waits for the loading thread
    // before the function returns.
    if (!setUpDeveloperTools()) {
        return 1;
    }
    return runCommand(*environment, programName);
}

std::optional<XACLIEnvironment> XACLIParseArgs(const std::vector<std::string> &arguments,
                                               const std::string &programName, int &exitStatus) {
    XACLIEnvironment environment(
        XACLIArgs::argsWithArguments(arguments, XAConfiguration::appOptions(), [](const XAProgressMessage &message) {
            if (message.isError()) {
                XALog(XALogLevelError, "Argument error: " + message.message());
            }
        }));
    const std::optional<std::string> command = environment.args().command();
    // dev_dump hands the entries after its file to the compiler as they are, so they are no options of ours.
    if (command != "dev_dump") {
        // Every problem of the arguments ends the run before anything is read or checked.
        const std::vector<std::string> problems = XACLIProblemsOfArguments(environment.args());
        for (const std::string &problem : problems) {
            XALog(XALogLevelError, "Argument error: " + problem);
        }
        // Every problem is logged before the run ends, parse errors through the handler above and
        // the rest here, followed by a single usage hint.
        if (!environment.args().errors().empty() || !problems.empty()) {
            XALog(XALogLevelError, "Run `" + programName + " help` for usage info.");
            exitStatus = 1;
            return std::nullopt;
        }
    }
    // A complete environment runs its command; help is kept out so that it reaches its usage
    // below.
    if (environment.isValid() && command != "help") {
        return environment;
    }
    if (XACLIArgs::commandIsValid(command)) {
        // A known command that lacks its project first logs what is missing, then prints the short
        // usage.
        if (XACLIArgs::commandNeedsProjectPath(command) && !environment.projectPath()) {
            XALog(XALogLevelError, "Missing argument: the " + *command + " command needs the path of an Xcode project");
        }
        if (command == "help") {
            XACLICurrentPrinter()->printLongUsage(programName);
        } else {
            XACLICurrentPrinter()->printShortUsage(programName);
        }
    } else {
        const std::vector<std::string> &positionals = environment.args().positionalArgs();
        XALog(XALogLevelError, "Unknown command: " + (positionals.empty() ? std::string("(none)") : positionals[0]));
        XALog(XALogLevelError, "Run `" + programName + " help` for usage info.");
    }
    // Only help on a valid command line exits with 0; every other path here is a usage error.
    exitStatus = environment.isValid() ? 0 : 1;
    return std::nullopt;
}

std::optional<XAConfiguration> XACLILoadConfiguration(const XACLIArgs &args, const XAProject &project) {
    bool hasErrors = false;
    const XAProgressHandler logErrors = [&hasErrors](const XAProgressMessage &message) {
        if (message.isError()) {
            XALog(XALogLevelError, "Error: " + message.message());
            hasErrors = true;
        }
    };
    // A config path from the arguments wins over the project's own file; with neither, the
    // configuration keeps its defaults.
    std::optional<std::string> path = args.configFilePath();
    if (!path) {
        path = project.primaryTessaryConfigFilePath();
    }
    XAConfiguration configuration;
    if (path) {
        configuration = XAConfiguration::configFromFile(path, logErrors);
    }
    // The argument values are applied after the file's values.
    configuration.applyValuesFromArgs(args.namedArgs(), logErrors);
    // The configuration problems go through the same handler and so set hasErrors too; every error
    // of the three stages is logged before the decision below.
    for (const std::string &problem : XACLIProblemsOfConfiguration(configuration, project)) {
        logErrors(XAProgressMessage(XAProgressMessageKindError, problem));
    }
    // A value that cannot be used would change what is checked without a word in the result.
    if (hasErrors) {
        XALog(XALogLevelError,
              "The configuration" + (path ? " in " + *path : std::string()) + " has errors; nothing was checked.");
        return std::nullopt;
    }
    return configuration;
}

int XACLIValidateConfig(const std::optional<std::string> &path, bool verbose) {
    XAMessageQueue queue;
    const XAConfiguration configuration = XAConfiguration::configFromFile(path, queue.progressHandler());
    // One line per error: a file's keys and values may hold line breaks and terminal escapes of their own.
    std::string errors;
    for (const XAProgressMessage &message : queue.errorProgressMessages()) {
        // Only the first bullet has no line break before it, so the text has no leading or
        // trailing blank line.
        errors += (errors.empty() ? "\u2022 " : "\n\u2022 ") + message.displayedText(message.logMessage());
    }
    // With verbose, the configuration's dump comes first, then a blank line; the status is 1
    // whenever any error was queued.
    XAWriteToStdout((verbose ? configuration.dump() + "\n\n" : "") + (errors.empty() ? "OK" : errors) + "\n");
    return errors.empty() ? 0 : 1;
}

int XACLIPrintRules(const std::vector<std::string> &ruleShortNames) {
    const XARuleRegistry &registry = XARuleRegistry::shared();
    std::vector<std::string> known;
    // No names means every public rule; given names are checked one by one, and an unknown one is
    // reported on stderr without stopping the known ones from printing.
    const std::vector<std::string> names = ruleShortNames.empty() ? registry.allPublicRuleShortNames() : ruleShortNames;
    for (const std::string &name : names) {
        if (registry.ruleWithShortName(name)) {
            known.push_back(name);
        } else {
            XAWriteToStderr("Unknown rule name: " + name + "\n");
        }
    }
    XACLICurrentPrinter()->printDescriptionsOfRules(known);
    // The status is 1 when any name was unknown.
    return known.size() == names.size() ? 0 : 1;
}

int XACLIPrintTags(const std::vector<std::string> &tagNames) {
    std::vector<std::string> known;
    const std::vector<std::string> names = tagNames.empty() ? XARulePublicTagNames() : tagNames;
    for (const std::string &name : names) {
        // A tag counts as known when it has a description entry, even an empty one.
        if (XARuleDescriptionForTag(name)) {
            known.push_back(name);
        } else {
            XAWriteToStderr("Unknown tag name: " + name + "\n");
        }
    }
    XACLICurrentPrinter()->printDescriptionsOfRuleTags(known);
    return known.size() == names.size() ? 0 : 1;
}
