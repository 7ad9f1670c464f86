/*
 * Gives rules one read-mostly view of a checking run. The constructor stores the run's shared
 * objects, resolves every rule's option values once from the configuration and, only when project,
 * target and build configuration are all present, caches the target's platform and minimum OS
 * version. Later methods only read these fields. Reports go to the progress handler when one is
 * set. The uninterpretable-XIB answer is computed on first use under a once flag.
 */
#include "engine/XARuleContext.h"

#include "engine/XARuleDescriptor.h"
#include "project/XADevEnvironment.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

XARuleContext::XARuleContext(std::shared_ptr<XAProject> project, std::shared_ptr<XAProjectTarget> target,
                             std::shared_ptr<XAProjectBuildConfiguration> buildConfig,
                             const XAConfiguration &configuration, std::shared_ptr<XABuild> build,
                             XAProgressHandler progressHandler, const std::vector<const XARuleDescriptor *> &rules)
    : projectWasFullyBuilt_(configuration.performFullBuild()), project_(std::move(project)),
      projectTarget_(std::move(target)), projectBuildConfig_(std::move(buildConfig)), build_(std::move(build)),
      progressHandler_(std::move(progressHandler)),
      systemDeveloperDirPath_(XADevEnvironment::sharedEnvironment().devDirRootPath()),
      resolvedOptions_(makeDictionaryOfResolvedFinalRuleOptionValues(configuration, rules)) {
    // Without any of the three, cachedPlatform_ stays XAPlatformOther and the minimum version
    // stays empty, so the deployment comparison answers XAOrderedSame.
    if (project_ && projectTarget_ && projectBuildConfig_) {
        cachedPlatform_ = project_->platformForTarget(*projectTarget_, projectBuildConfig_->name());
        cachedTargetMinOSVersion_ =
            project_->minDeploymentTargetVersionForTarget(*projectTarget_, projectBuildConfig_->name());
    }
}

XARuleContext::ResolvedRuleOptionValues
XARuleContext::makeDictionaryOfResolvedFinalRuleOptionValues(const XAConfiguration &configuration,
                                                             const std::vector<const XARuleDescriptor *> &rules) {
    ResolvedRuleOptionValues resolved;
    for (const XARuleDescriptor *rule : rules) {
        // operator[] creates the rule's map even when no option ends up with a value; two
        // descriptors with one short name share a single map.
        std::map<std::string, XAOptionValue> &values = resolved[rule->shortName];
        for (const XARuleOptionGroup &group : rule->optionGroups) {
            for (const XARuleOption &option : group.options) {
                // The lookup key is the group's short name, so rules that share a group read the
                // same configured value.
                std::optional<XAOptionValue> value =
                    configuration.valueOfRuleOption(group.shortName, option.longName());
                if (!value) {
                    value = option.defaultValue();
                }
                if (value && !value->isNull()) {
                    // When two groups of one rule hold an option of the same long name, the later
                    // group's value overwrites the earlier one.
                    values[option.longName()] = *value;
                }
            }
        }
    }
    return resolved;
}

std::optional<XAOptionValue> XARuleContext::resolvedValueForRuleOptionNamed(const std::string &optionName,
                                                                            const std::string &ruleShortName) const {
    const auto rule = resolvedOptions_.find(ruleShortName);
    if (rule == resolvedOptions_.end()) {
        return std::nullopt;
    }
    const auto value = rule->second.find(optionName);
    return value == rule->second.end() ? std::nullopt : std::optional(value->second);
}

XAComparisonResult XARuleContext::comparisonOfMinimumDeploymentTargetToiOSVersion(const std::string &iOSVersion,
                                                                                  const std::string &OSXVersion) const {
    // The cached minimum version is always the left operand. For example, a minimum of "8.0" on
    // iOS is compared with iOSVersion, and OSXVersion is ignored.
    switch (cachedPlatform_) {
    case XAPlatformIOS:
        return XACompareVersionStrings(cachedTargetMinOSVersion_, iOSVersion);
    case XAPlatformOSX:
        return XACompareVersionStrings(cachedTargetMinOSVersion_, OSXVersion);
    default:
        return XAOrderedSame;
    }
}

void XARuleContext::reportError(const std::string &text) const {
    if (progressHandler_) {
        progressHandler_(XAProgressMessage(XAProgressMessageKindError, text));
    }
}

void XARuleContext::reportUnreadableFile(const std::string &path, const std::string &text) const {
    if (progressHandler_) {
        progressHandler_(XAProgressMessage(XAProgressMessageKindError, text, XADictionary{{kUnreadableFileKey, path}}));
    }
}

void XARuleContext::reportDebuggingMessage(const std::string &text) const {
    if (progressHandler_) {
        progressHandler_(XAProgressMessage(XAProgressMessageKindDebug, text));
    }
}

XAXIBs XARuleContext::XIBsForCheckedTarget() const {
    if (!build_ || !project_ || !projectTarget_) {
        return {};
    }
    // The build is keyed by project name and target name; the found XIBs are copied out, so
    // callers never hold a pointer into the build.
    const XAXIBs *xibs = build_->XIBsForProjectName(project_->projectName(), projectTarget_->name());
    return xibs ? *xibs : XAXIBs{};
}

bool XARuleContext::buildContainsXIBsThatCannotBeInterpreted() const {
    // Concurrent first callers wait while one of them computes; every later call reads the stored
    // flag. Without a build the answer is false.
    std::call_once(uninterpretableXIBsOnce_,
                   [this] {
                       buildContainsUninterpretableXIBs_ =
                           build_ && (!build_->xcode4FormatXIBs().empty() || !build_->copiedNibPaths().empty());
                   });
    return buildContainsUninterpretableXIBs_;
}
