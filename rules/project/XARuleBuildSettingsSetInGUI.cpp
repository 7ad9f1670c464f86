// For teams that keep every build setting in `.xcconfig` files: build configurations of the project or its targets
// that still store settings in the project file (set in Xcode's editor), apart from settings that are hard to set in
// `.xcconfig` files.

#include "core/XAString.h"
#include "engine/XARule.h"
#include "project/XABuildSettingValues.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

#include <algorithm>

namespace {
// Key of the list of settings allowed in the project file; it is read back through
// stringsForOption.
constexpr const char *kAllowedGUISettings = "allowedGUISettings";
}

struct XARuleBuildSettingsSetInGUI : XAProjectRule<XARuleBuildSettingsSetInGUI> {
    static XAXMLString ruleName() { return XAXMLString("Build settings set in Xcode GUI"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Enable this rule to keep all build configuration values in <code>.xcconfig</code> files "
                           "and be warned whenever something is set in the GUI by accident.");
    }
    // The rule applies only when there is a project and that project uses build configuration
    // files; all other contexts are skipped.
    static bool appliesToContext(XARuleContext &context) {
        return context.project() && context.project()->usesBuildConfigurationFiles();
    }
    static std::string applicationConditionDescription() {
        return "Applies to projects that use Xcode build configuration files.";
    }
    static std::vector<std::string> tags() { return {"Config"}; }
    // By default the two code-signing settings are allowed. If a user sets an empty list, every
    // stored setting is reported.
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(
            kAllowedGUISettings, "Which settings are allowed to be set in the GUI",
            "Some settings are difficult to set in .xcconfig files.",
            XAOptionValue::stringArray({"CODE_SIGN_IDENTITY", "PROVISIONING_PROFILE"}), XAOptionValueTypeStringArray)};
    }

    // Example: 1 gives "1 build setting is set" and 3 gives "3 build settings are set". Callers
    // never pass 0, because they skip empty name lists.
    static XAXMLString pluralizedInfoPrefix(std::size_t count) {
        return XAXMLString::text(count) +
               (count == 1 ? XAXMLString(" build setting is set") : XAXMLString(" build settings are set"));
    }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        diagnostics.reserve(10);
        if (!context.project()) {
            return diagnostics;
        }
        // Read once and used for the project's configurations and for every target's
        // configurations.
        const std::vector<std::string> allowed = stringsForOption(kAllowedGUISettings, context);
        // Each configuration with any disallowed setting produces one finding that lists all of
        // them, not one finding per setting.
        for (const auto &configuration : context.project()->buildConfigurations()) {
            const std::vector<std::string> names = settingsSetInGUI(*configuration, allowed);
            if (!names.empty()) {
                diagnostics.push_back(diagnosticForInfo(
                    pluralizedInfoPrefix(names.size()) + " in the project build configuration <buildconfig>" +
                    XAXMLString::text(configuration->name()) + "</buildconfig>: " + joinedNames(names)));
            }
        }
        for (const auto &target : context.project()->targets()) {
            for (const auto &configuration : target->buildConfigurations()) {
                const std::vector<std::string> names = settingsSetInGUI(*configuration, allowed);
                if (!names.empty()) {
                    diagnostics.push_back(diagnosticForInfo(
                        pluralizedInfoPrefix(names.size()) + " in the build configuration <buildconfig>" +
                        XAXMLString::text(configuration->name()) + "</buildconfig> for target <target>" +
                        XAXMLString::text(target->name()) + "</target>: " + joinedNames(names)));
                }
            }
        }
        return diagnostics;
    }

private:
    // The names of the configuration's stored settings, in project-file order, whose name without its condition is
    // not allowed.
    static std::vector<std::string> settingsSetInGUI(const XAProjectBuildConfiguration &configuration,
                                                     const std::vector<std::string> &allowed) {
        std::vector<std::string> names;
        for (const auto &[name, value] : configuration.buildSettings()) {
            // The base key must equal an allowed entry exactly, with case preserved. A conditional
            // CODE_SIGN_IDENTITY entry is therefore allowed by default, but when a name is
            // reported it is shown in full, condition included.
            if (std::find(allowed.begin(), allowed.end(), xa_baseBuildSettingKey(name)) == allowed.end()) {
                names.push_back(name);
            }
        }
        return names;
    }

    // Each name is escaped as text on its own before joining with ", ", so the names cannot add
    // markup to the message.
    static XAXMLString joinedNames(const std::vector<std::string> &names) {
        std::vector<XAXMLString> shown;
        for (const std::string &name : names) {
            shown.push_back(XAXMLString::text(name));
        }
        return XAXMLString::joined(shown, ", ");
    }

    // Findings carry no file and no context string, so the message text alone identifies the
    // configuration and target.
    static XADiagnostic diagnosticForInfo(const XAXMLString &info) {
        return diagnosticWithFile(std::nullopt, info, std::nullopt, XADiagnosticImpactMaintainability,
                                  XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute);
    }
};

TESSARY_REGISTER_RULE(XARuleBuildSettingsSetInGUI)
