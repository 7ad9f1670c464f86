#include "platform/devtools/XAProjectHeaderMap.h"

#include "core/XAPaths.h"
#include "platform/devtools/XAStandInProject.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"
#include "project/XATargetHeaders.h"

#include <filesystem>

namespace {

// What another target's map needs of a target's product: its name (the resolved PRODUCT_NAME, else the target's),
// whether it is a framework that defines a module, and its SDK.
struct TargetProduct {
    std::string name;
    bool isModuleFramework = false;
    std::string sdk;
};

TargetProduct productOf(const XAStandInProject &project, const XAProjectTarget &target,
                        const XATargetBuildSettingsInput &input) {
    XATargetBuildSettings resolved = XAResolveTargetBuildSettings(project, target, input);
    std::map<std::string, std::string> &settings = resolved.settings;
    return {settings["PRODUCT_NAME"].empty() ? target.name() : settings["PRODUCT_NAME"],
            XATargetBuildsModuleFramework(target, settings["DEFINES_MODULE"], settings["MODULEMAP_FILE"]),
            settings["SDKROOT"]};
}

void addProductHeaders(XAHeaderMapEntries &entries, const std::string &productName,
                       const std::vector<XATargetHeader> &targetHeaders, bool own) {
    for (const XATargetHeader &header : targetHeaders) {
        const std::optional<std::string> &path = header.file->pathOnDisk();
        if ((own || header.visibility != XAHeaderVisibility::Project) && path && !path->empty()) {
            std::error_code ignored;
            const std::string absolute =
                xa_stringByStandardizingPath(std::filesystem::absolute(*path, ignored).string());
            entries.emplace(productName + "/" + xa_lastPathComponent(absolute), absolute);
        }
    }
}

} // namespace

XAHeaderMapEntries XAProjectHeaderMapEntries(const XAStandInProject &project, const XAProjectTarget &target,
                                             const XATargetBuildSettingsInput &input,
                                             const std::set<const XAProjectTarget *> &builtTargets) {
    XAHeaderMapEntries entries;
    const TargetProduct own = productOf(project, target, input);
    addProductHeaders(entries, own.name, XATargetHeaders(target), true);
    for (const auto &other : project.targets()) {
        // Only a target with headers to offer is worth resolving the settings of.
        const std::vector<XATargetHeader> otherHeaders =
            other.get() == &target ? std::vector<XATargetHeader>{} : XATargetHeaders(*other);
        if (otherHeaders.empty()) {
            continue;
        }
        // A framework of the same SDK that defines a module and that the build builds is found through the framework
        // search path, inside its module, as the checker's maps leave it (an import in another letter case is then
        // completed as such).
        const TargetProduct product = productOf(project, *other, input);
        if (!product.isModuleFramework || product.sdk != own.sdk || !builtTargets.contains(other.get())) {
            addProductHeaders(entries, product.name, otherHeaders, false);
        }
    }
    for (const std::string &header : project.headerFiles()) {
        entries.emplace(xa_lastPathComponent(header), header);
    }
    return entries;
}
