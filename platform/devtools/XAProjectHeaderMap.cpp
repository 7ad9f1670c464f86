#include "platform/devtools/XAProjectHeaderMap.h"

#include "core/XAPaths.h"
#include "platform/devtools/XAStandInProject.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"
#include "project/XATargetHeaders.h"

#include <filesystem>

namespace {

std::string productNameOf(const XAStandInProject &project, const XAProjectTarget &target,
                          const XATargetBuildSettingsInput &input) {
    XATargetBuildSettings resolved = XAResolveTargetBuildSettings(project, target, input);
    const std::string &name = resolved.settings["PRODUCT_NAME"];
    return name.empty() ? target.name() : name;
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
                                             const XATargetBuildSettingsInput &input) {
    XAHeaderMapEntries entries;
    addProductHeaders(entries, productNameOf(project, target, input), XATargetHeaders(target), true);
    for (const auto &other : project.targets()) {
        // Only a target with headers to offer is worth resolving the settings of.
        const std::vector<XATargetHeader> otherHeaders =
            other.get() == &target ? std::vector<XATargetHeader>{} : XATargetHeaders(*other);
        if (!otherHeaders.empty()) {
            addProductHeaders(entries, productNameOf(project, *other, input), otherHeaders, false);
        }
    }
    for (const std::string &header : project.headerFiles()) {
        entries.emplace(xa_lastPathComponent(header), header);
    }
    return entries;
}
