#include "platform/devtools/buildsettings/XATargetBuildSettings.h"

#include "core/XAPaths.h"
#include "core/XAString.h"
#include "platform/devtools/buildsettings/XABuildSettingsDefaults.h"
#include "platform/devtools/buildsettings/XABuildSettingsResolver.h"
#include "project/XABuildSettingValues.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"
#include "project/XAXcconfigFile.h"

#include <algorithm>
#include <set>

namespace {

// The levels above the defaults, in order of rising precedence.
class XASettingLevels {
public:
    XASettingLevels(const XAStandInProject &project, const XAProjectTarget &target,
                    const XATargetBuildSettingsInput &input, std::vector<std::string> &warnings)
        : input_(input), projectConfiguration_(project.buildConfigurationForName(input.configurationName)),
          targetConfiguration_(project.targetBuildConfiguration(target, input.configurationName)) {
        projectXcconfig_ = readBaseConfiguration(projectConfiguration_.get(), project, warnings);
        targetXcconfig_ = readBaseConfiguration(targetConfiguration_.get(), project, warnings);
    }

    void push(XABuildSettingsResolver &resolver) const {
        pushStatements(resolver, projectXcconfig_);
        if (projectConfiguration_) {
            resolver.pushBuildSettingsDictionary(projectConfiguration_->buildSettings());
        }
        pushStatements(resolver, targetXcconfig_);
        if (targetConfiguration_) {
            resolver.pushBuildSettingsDictionary(targetConfiguration_->buildSettings());
        }
        for (const auto &[key, value] : input_.commandLineSettings) {
            resolver.push(key, value);
        }
        if (input_.sdk) {
            resolver.push("SDKROOT", *input_.sdk);
        }
        if (input_.arch) {
            resolver.push("ARCHS", *input_.arch);
        }
    }

private:
    static std::vector<XCConfigFileStatement> readBaseConfiguration(const XAProjectBuildConfiguration *configuration,
                                                                    const XAStandInProject &project,
                                                                    std::vector<std::string> &warnings) {
        std::optional<std::string> path =
            configuration ? XAStandInProject::baseConfigurationPath(*configuration) : std::nullopt;
        if (!path) {
            return {};
        }
        auto statements = XAReadXcconfigStatements(*path, project.folder());
        if (!statements) {
            warnings.push_back("Unable to open base configuration reference file '" + *path + "'.");
            return {};
        }
        return std::move(*statements);
    }

    static void pushStatements(XABuildSettingsResolver &resolver,
                               const std::vector<XCConfigFileStatement> &statements) {
        for (const XCConfigFileStatement &statement : statements) {
            if (statement.xcValue) {
                resolver.push(statement.xcKey, *statement.xcValue);
            }
        }
    }

    const XATargetBuildSettingsInput &input_;
    std::shared_ptr<XAProjectBuildConfiguration> projectConfiguration_;
    std::shared_ptr<XAProjectBuildConfiguration> targetConfiguration_;
    std::vector<XCConfigFileStatement> projectXcconfig_;
    std::vector<XCConfigFileStatement> targetXcconfig_;
};

XABuildSettingConditionContext conditionContext(const XAStandInSDK *sdk, const std::string &rawSDKROOT,
                                                const std::string &arch, const std::string &configuration) {
    XABuildSettingConditionContext context;
    if (sdk) {
        context.sdkNames = {sdk->platform.name};
        if (!sdk->canonicalName.empty()) {
            context.sdkNames.push_back(sdk->canonicalName);
        }
        if (!rawSDKROOT.empty() && rawSDKROOT != sdk->platform.name) {
            context.sdkNames.push_back(rawSDKROOT);
        }
    }
    context.arch = arch;
    context.configuration = configuration;
    return context;
}

struct XAResolution {
    const XAStandInProject &project;
    const XAProjectTarget &target;
    const XATargetBuildSettingsInput &input;
    const XASettingLevels &levels;

    // A resolver of every level, for the SDK (none: before it is known) and the architecture ("" when unknown).
    XABuildSettingsResolver resolver(const XAStandInSDK &defaultsSDK, const XAStandInSDK *sdk,
                                     const std::string &rawSDKROOT, const std::string &arch) const {
        XABuildSettingsResolver resolver;
        XAPushDefaultBuildSettings(resolver, {input.action, project.xcodeprojPath(), project.developmentRegion(),
                                              target.name(), target.productType(), input.configurationName,
                                              input.developerDirectory, defaultsSDK});
        levels.push(resolver);
        resolver.setConditionContext(conditionContext(sdk, rawSDKROOT, arch, input.configurationName));
        if (sdk && sdk->located) {
            resolver.setFixedValue("SDKROOT", sdk->path);
        }
        return resolver;
    }
};

std::string firstWord(const std::string &text) {
    std::vector<std::string> words = xa_argumentLineColumns(text);
    return words.empty() ? std::string() : words.front();
}

// The architecture a build compiles for first: the first of ARCHS that a current SDK still builds. Old projects name
// only retired ones (PowerPC, 32-bit Intel and ARM); those build, with a warning, for the SDK's standard architecture
// instead, so that their code can still be checked.
std::string builtArchitecture(const std::string &archs, const XAStandInSDK &sdk, std::vector<std::string> &warnings) {
    static const std::set<std::string> kRetired = {"ppc",  "ppc64", "ppc7400", "ppc970",
                                                   "i386", "armv6", "armv7",   "armv7s"};
    const std::vector<std::string> words = xa_argumentLineColumns(archs);
    for (const std::string &word : words) {
        if (!kRetired.contains(word)) {
            return word;
        }
    }
    const std::string standard = firstWord(sdk.platform.standardArchitectures);
    if (words.empty() || standard.empty()) {
        return words.empty() ? std::string() : words.front();
    }
    warnings.push_back("None of the architectures in ARCHS (" + archs + ") is built by the " + sdk.platform.name +
                       " SDK; building for " + standard + ".");
    return standard;
}

bool givenOnCommandLine(const XATargetBuildSettingsInput &input, const std::string &key) {
    return std::any_of(input.commandLineSettings.begin(), input.commandLineSettings.end(),
                       [&key](const auto &setting) { return xa_baseBuildSettingKey(setting.first) == key; });
}

// The build folders that lie outside the roots, with their values.
std::vector<std::pair<std::string, std::string>> foldersOutside(const std::map<std::string, std::string> &settings,
                                                                const std::vector<std::string> &roots,
                                                                const XATargetBuildSettingsInput &input) {
    std::vector<std::pair<std::string, std::string>> outside;
    for (const auto &[key, builtIn] : XABuildFolderDefaults()) {
        auto found = settings.find(key);
        if (found == settings.end() || givenOnCommandLine(input, key)) {
            continue;
        }
        const std::string folder = xa_stringByStandardizingPath(found->second);
        if (std::none_of(roots.begin(), roots.end(), [&folder](const std::string &root) {
                return xa_isAbsolutePath(folder) && XAPathIsInsideOrEqual(folder, root);
            })) {
            outside.emplace_back(key, found->second);
        }
    }
    return outside;
}

// When the command line chooses the products and intermediates folders (SYMROOT, OBJROOT), everything the build
// writes lands below them, whatever the project says: a build folder the project points elsewhere
// (DERIVED_FILE_DIR = /some/path) takes its built-in value again, below the roots, and every setting that refers to
// it follows, so that the compile lines search the generated files where they are written.
void keepBuildFoldersBelowTheRoots(XABuildSettingsResolver &resolver, const XATargetBuildSettingsInput &input,
                                   std::map<std::string, std::string> &settings, std::vector<std::string> &warnings) {
    if (!givenOnCommandLine(input, "SYMROOT") && !givenOnCommandLine(input, "OBJROOT")) {
        return;
    }
    std::vector<std::string> roots;
    for (const char *root : {"SYMROOT", "OBJROOT"}) {
        if (const std::string folder = xa_stringByStandardizingPath(settings[root]); xa_isAbsolutePath(folder)) {
            roots.push_back(folder);
        }
    }
    std::map<std::string, std::string> moved; // key -> the project's value
    // Each round gives the folders found outside their built-in values; a built-in value that refers to a folder
    // moved in the same round (TARGET_TEMP_DIR for DERIVED_FILE_DIR) is right after it. The built-in values all lie
    // below the roots, so a few rounds settle every folder.
    for (int round = 0; round < 4; ++round) {
        const auto outside = foldersOutside(settings, roots, input);
        if (outside.empty()) {
            break;
        }
        for (const auto &[key, value] : outside) {
            moved.try_emplace(key, value);
            resolver.push(
                key,
                std::find_if(XABuildFolderDefaults().begin(), XABuildFolderDefaults().end(), [&key](const auto &entry) {
                    return entry.first == key;
                })->second);
        }
        settings = resolver.resolvedSettings();
    }
    for (const auto &[key, value] : foldersOutside(settings, roots, input)) {
        resolver.setFixedValue(key, roots.back() + "/Tessary-Confined/" + key);
        settings = resolver.resolvedSettings();
    }
    for (const auto &[key, value] : moved) {
        warnings.push_back("The build setting " + key + " names the folder '" + value +
                           "' outside the build's products and intermediates folders; the build uses '" +
                           settings[key] + "' instead.");
    }
}

} // namespace

XATargetBuildSettings XAResolveTargetBuildSettings(const XAStandInProject &project, const XAProjectTarget &target,
                                                   const XATargetBuildSettingsInput &input) {
    XATargetBuildSettings result;
    XASettingLevels levels(project, target, input, result.warnings);
    XAResolution resolution{project, target, input, levels};

    // SDKROOT first (it decides the platform), with no SDK and no architecture to test conditions against; then
    // the architecture for that SDK; then everything.
    const XAStandInSDK macOS = XALocateStandInSDK(input.developerDirectory, "macosx");
    const std::string rawSDKROOT = resolution.resolver(macOS, nullptr, "", "").valueForKey("SDKROOT").value_or("");
    const XAStandInSDK sdk = XALocateStandInSDK(input.developerDirectory, rawSDKROOT);
    if (!sdk.located) {
        result.warnings.push_back("SDK \"" + rawSDKROOT + "\" cannot be located.");
    }
    std::string arch = input.arch.value_or("");
    if (arch.empty()) {
        arch = builtArchitecture(resolution.resolver(sdk, &sdk, rawSDKROOT, "").valueForKey("ARCHS").value_or(""), sdk,
                                 result.warnings);
    }
    XABuildSettingsResolver resolver = resolution.resolver(sdk, &sdk, rawSDKROOT, arch);
    resolver.setFixedValue("CURRENT_ARCH", arch.empty() ? "undefined_arch" : arch);
    result.settings = resolver.resolvedSettings();
    keepBuildFoldersBelowTheRoots(resolver, input, result.settings, result.warnings);
    return result;
}
