// The commands on a project: "clearcaches", "check" and "check-xcode".

#include "cli/XACLICurrentPrinter.h"
#include "cli/XACLIMain.h"
#include "codemodel/XAProjectBuildLogCache.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XACheckingOperation.h"
#include "engine/XARuleSet.h"
#include "config/XAConfiguration.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

#include <algorithm>

namespace {

// Returns null when loading fails. Loading progress goes to the current printer, and error
// messages are rebuilt under an "Error reading project file: " prefix.
std::shared_ptr<XAProject> loadedProject(const std::string &xcodeprojPath) {
    // A relative path from the command line is made absolute before the project is created.
    std::shared_ptr<XAProject> project = XAProject::projectWithXcodeproj(xa_absoluteCLIPath(xcodeprojPath));
    const bool loaded = project->loadProject([](const XAProgressMessage &message) {
        if (message.kind() == XAProgressMessageKindError) {
            XACLICurrentPrinter()->printProgress(
                XAProgressMessage(XAProgressMessageKindError, "Error reading project file: " + message.message()));
        } else {
            XACLICurrentPrinter()->printProgress(message);
        }
    });
    return loaded ? project : nullptr;
}

int clearCaches(const XAProject &project) {
    XACLICurrentPrinter()->printProgressLine("Clearing the caches for project " +
                                             xa_stringByEscapingControlCharacters(project.projectName()) + "...");
    // Exit status 1 when clearing the cached build log info reports failure.
    return XAClearAllCachedBuildLogInfo(project, XACLIPrintingProgressHandler()) ? 0 : 1;
}

std::unique_ptr<XACLIOutputPrinter> printerForConfiguration(const XAConfiguration &configuration) {
    // Always uses the default options, so the width is 79 and colours depend on the terminal,
    // whatever the printer that was current before had set.
    return XACLIOutputPrinterForFormat(configuration.cliOutputFormat(), XACLIOutputOptions::defaultOptions());
}

// 1 when a diagnostic reaches the minimum error severity (a minimum of 0 never fails), else 0.
int exitStatusForDiagnostics(const XADiagnostics &diagnostics, int minimumSeverity) {
    // A minimum severity of 0 means "never fail", so the diagnostics are not even scanned.
    if (minimumSeverity == 0) {
        return 0;
    }
    // With a minimum of 2 and severities {1, 3}, the 3 reaches it and the status is 1; with
    // severities {1, 1} the status is 0.
    const bool failing = std::any_of(diagnostics.begin(), diagnostics.end(), [&](const XADiagnostic &diagnostic) {
        return diagnostic.severity() >= minimumSeverity;
    });
    return failing ? 1 : 0;
}

void printResults(const XACheckingOperation &operation) {
    const std::shared_ptr<XACLIOutputPrinter> printer = XACLICurrentPrinter();
    const XADiagnostics none;
    // An empty list stands in when the operation produced none, so the printer still runs and the
    // total reads "Total 0 diagnostics.".
    const XADiagnostics &diagnostics = operation.diagnostics() ? *operation.diagnostics() : none;
    // Separators and totals go to the progress stream, so redirected data holds only what
    // printDiagnostics writes.
    printer->printProgressLine("------");
    printer->printDiagnostics(diagnostics, &operation);
    printer->printProgressLine("------");
    printer->printProgressLine(operation.formattedStatsMessage());
    printer->printProgressLine("Total " + std::to_string(diagnostics.size()) + " diagnostics.");
    if (operation.shouldShowSuggestionsForFailedOperation()) {
        // The suggestions are a list in the checker's own words.
        printer->printProgress(XAProgressMessage::withLaidOutLines(
            XAProgressMessageKindWarning, operation.formattedSuggestionsForFailedOperation(XAFrontEnd::CommandLine)));
    }
}

// The operation for the configuration's target, build configuration and rule set. One that cannot be determined is
// left out; the operation's preparation then fails and says which.
std::shared_ptr<XACheckingOperation> operationForConfiguration(const std::shared_ptr<XAProject> &project,
                                                               const XAConfiguration &configuration) {
    // Each of the three determinations reports its own problems through this handler and may give
    // null; the target found here feeds the build configuration lookup.
    const XAProgressHandler print = XACLIPrintingProgressHandler();
    std::shared_ptr<XAProjectTarget> target =
        XACheckingOperation::determineTargetForProject(*project, configuration, print);
    std::shared_ptr<XAProjectBuildConfiguration> buildConfig =
        XACheckingOperation::determineBuildConfigForProject(*project, target.get(), configuration, print);
    std::shared_ptr<const XARuleSet> ruleSet =
        XACheckingOperation::determineRuleSetWithConfiguration(configuration, print);
    // Project, target, configuration and rule set names come from project files, so their control
    // characters are escaped before printing.
    auto shown = [](const std::string &name) { return xa_stringByEscapingControlCharacters(name); };
    // A piece that could not be determined shows as an empty field after its label.
    XACLICurrentPrinter()->printProgressLine("Checking project: " + shown(project->projectName()) +
                                             "\n          target: " + (target ? shown(target->name()) : "") +
                                             "\n   configuration: " + (buildConfig ? shown(buildConfig->name()) : "") +
                                             "\n         ruleset: " + (ruleSet ? shown(ruleSet->name()) : "") + "\n");
    return XACheckingOperation::operationWithProject(project, std::move(target), std::move(buildConfig),
                                                     std::move(ruleSet), configuration);
}

int check(const XACLIEnvironment &environment, const std::shared_ptr<XAProject> &project, bool fromXcodeBuildPhase) {
    // A configuration error has already been logged by the loader, so the function only returns 1.
    std::optional<XAConfiguration> configuration = XACLILoadConfiguration(environment.args(), *project);
    if (!configuration) {
        return 1;
    }
    if (fromXcodeBuildPhase) {
        if (!environment.isRunningWithinAnXcodeBuildPhase()) {
            XACLICurrentPrinter()->printProgress(XAProgressMessage(
                XAProgressMessageKindWarning,
                "The check-xcode command was specified, but we do not seem to be running within an Xcode build "
                "phase. We cannot detect project path, target and build configuration from environment variables."));
        }
        // Applied even after the warning that no build phase was detected; what happens when the
        // variables are absent is left to that method.
        environment.modifyConfigurationFromXcodeEnvironmentVariables(*configuration);
    }
    // The printer is replaced only once the configuration is final, since the Xcode variables may
    // change the output format, and before any further output.
    XACLISetCurrentPrinter(printerForConfiguration(*configuration));
    if (configuration->verbose()) {
        XACLICurrentPrinter()->printProgressLine("Configuration:\n" + xa_indentedWith(configuration->dump(), "    ") +
                                                 "\n");
    }
    const std::shared_ptr<XACheckingOperation> operation = operationForConfiguration(project, *configuration);
    int exitStatus = 0;
    // Read up front so the completion needs only this local value.
    const int minimumSeverity = configuration->minimumErrorStatusSeverity();
    // The completion prints the results and writes exitStatus by reference, which the return then
    // reads.
    operation->applyRulesWithProgress(
        XACLIPrintingProgressHandler(),
        [&] {
            printResults(*operation);
            exitStatus = exitStatusForDiagnostics(operation->diagnostics().value_or(XADiagnostics()), minimumSeverity);
        },
        true);
    // A failed preparation gives 2 whatever the diagnostics. Otherwise the status set by the
    // completion is returned, which stays 0 if the completion never ran.
    return operation->preparationSuccess() ? exitStatus : 2;
}

} // namespace

int XACLIRunProjectCommand(const XACLIEnvironment &environment, const std::string &command) {
    // A missing project path becomes an empty string, which is left for loading to fail on.
    const std::shared_ptr<XAProject> project = loadedProject(environment.projectPath().value_or(""));
    if (!project) {
        return 1;
    }
    // Any command other than "clearcaches" is run as a check, and only "check-xcode" reads the
    // Xcode environment.
    if (command == "clearcaches") {
        return clearCaches(*project);
    }
    return check(environment, project, command == "check-xcode");
}
