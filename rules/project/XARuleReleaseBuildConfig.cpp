// Build settings of a release configuration whose resolved value is known to be wrong for what ships: profiling and
// test-coverage instrumentation on, optimisation off, the static analyser not run.

#include "engine/XARule.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"

namespace {

// Each entry pairs a build setting with the resolved values that make it a finding. A setting that
// is missing from the resolved settings, or that holds any other value, gives nothing. For
// example, GCC_OPTIMIZATION_LEVEL resolved to "0" is reported, but "1" or "s" is not, and "yes" in
// lower case would not match the "YES" entries.
struct ProblematicReleaseSetting {
    const char *name;
    std::vector<std::string> reportedValues; // compared with the resolved text exactly
    // Added after the standard sentence of the diagnostic only when its source text is non-empty.
    XAMarkupLiteral explanation;
};

// The table is built once, on the first call, as a function-local static and returned by
// reference, so the loop in applyWithContext walks the same entries each time without copying
// them.
const std::vector<ProblematicReleaseSetting> &problematicReleaseSettings() {
    static const std::vector<ProblematicReleaseSetting> settings = {
        {"GENERATE_PROFILING_CODE",
         {"YES"},
         "Profiling code is not needed in release builds. If you want test coverage reports, use a separate build "
         "configuration for tests."},
        {"GCC_GENERATE_TEST_COVERAGE_FILES",
         {"YES"},
         "Test coverage file generation is not needed in release builds. If you want test coverage reports, use a "
         "separate build configuration for tests."},
        {"GCC_INSTRUMENT_PROGRAM_FLOW_ARCS",
         {"YES"},
         "Program flow instrumentation is not needed in release builds. If you want test coverage reports, use a "
         "separate build configuration for tests."},
        {"GCC_OPTIMIZATION_LEVEL",
         {"0"},
         "Compiler optimizations make your program faster and are almost always safe."},
        {"RUN_CLANG_STATIC_ANALYZER", {"NO"}, "The static analyzer may find bugs in your program."},
    };
    return settings;
}

} // namespace

struct XARuleReleaseBuildConfig : XAProjectRule<XARuleReleaseBuildConfig> {
    static XAXMLString ruleName() { return XAXMLString("Problematic release build settings"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("<p>Warns about build setting values that are problematic in release builds.</p> <p>For "
                           "example: program flow instrumentation is enabled, the compiler optimization level is too "
                           "low, or the static analyzer is not run.</p>");
    }
    // The rule runs only when the context carries a build configuration that reports itself as a
    // release configuration. applyWithContext checks the configuration again because it also needs
    // the project and the target.
    static bool appliesToContext(XARuleContext &context) {
        return context.projectBuildConfig() && context.projectBuildConfig()->isReleaseConfiguration();
    }
    static std::string applicationConditionDescription() { return "Applies to release builds."; }
    static std::vector<std::string> tags() { return {"Recommended", "Config"}; }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        if (!context.project() || !context.projectTarget() || !context.projectBuildConfig()) {
            return diagnostics;
        }
        // The lookup uses the configuration's name, so the values checked are those resolved for
        // this one target in that configuration. A null result ends the rule with no findings.
        const std::shared_ptr<const XABuildSettings> resolved = context.project()->resolvedBuildSettingsForTarget(
            *context.projectTarget(), context.projectBuildConfig()->name());
        if (!resolved) {
            return diagnostics;
        }
        // This gives at most one diagnostic per table entry, emitted in the table's order.
        for (const ProblematicReleaseSetting &setting : problematicReleaseSettings()) {
            const auto value = resolved->find(setting.name);
            if (value == resolved->end() || std::find(setting.reportedValues.begin(), setting.reportedValues.end(),
                                                      value->second) == setting.reportedValues.end()) {
                continue;
            }
            // The setting's name and its resolved value are inserted through XAXMLString::text
            // rather than spliced in as raw markup.
            XAXMLString info = "The build setting <code>" + XAXMLString::text(setting.name) +
                               "</code> should not be set to the value <code>" + XAXMLString::text(value->second) +
                               "</code> for release builds.";
            if (!setting.explanation.source().empty()) {
                info += " " + XAXMLString(setting.explanation);
            }
            // No file is given, so the finding belongs to the configuration as a whole. It is
            // rated a maintainability concern with high confidence.
            diagnostics.push_back(diagnosticWithFile(std::nullopt, info, std::nullopt,
                                                     XADiagnosticImpactMaintainability, XADiagnosticSeverityConcern,
                                                     XADiagnosticConfidenceHigh));
        }
        return diagnostics;
    }
};

TESSARY_REGISTER_RULE(XARuleReleaseBuildConfig)
