#include "platform/devtools/xcodebuild/XAProjectHeaderMap.h"

#include "core/XAPaths.h"
#include "platform/devtools/support/XAStandInProject.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectHeaderChoice.h"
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
    struct OtherTarget {
        TargetProduct product;
        std::vector<XATargetHeader> headers;
    };
    std::vector<OtherTarget> others;
    // Frameworks of the same SDK that define a module and that the build builds are found through the framework
    // search path, inside their modules, as the checker's maps leave them (an import in another letter case is then
    // completed as such); so is a framework of another SDK under one of their product names (one framework target per
    // platform over the same headers), whose headers are the built framework's.
    std::set<std::string> productsOnTheSearchPath;
    for (const auto &other : project.targets()) {
        // Only a target with headers to offer is worth resolving the settings of.
        std::vector<XATargetHeader> headers =
            other.get() == &target ? std::vector<XATargetHeader>{} : XATargetHeaders(*other);
        if (headers.empty()) {
            continue;
        }
        TargetProduct product = productOf(project, *other, input);
        if (product.isModuleFramework && product.sdk == own.sdk && builtTargets.contains(other.get())) {
            productsOnTheSearchPath.insert(product.name);
        }
        others.push_back({std::move(product), std::move(headers)});
    }
    for (const OtherTarget &other : others) {
        if (!productsOnTheSearchPath.contains(other.product.name)) {
            addProductHeaders(entries, other.product.name, other.headers, false);
        }
    }
    std::vector<XAProjectHeader> projectHeaders;
    for (const std::string &header : project.headerFiles()) {
        projectHeaders.push_back({header, header});
    }
    XAAddProjectHeaders(entries, projectHeaders, XASourceFoldersOfTarget(target));
    return entries;
}
