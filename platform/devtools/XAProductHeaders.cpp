/*
 * Maps "<ProductName>/<header file name>" to each header's absolute, standardized path, for one
 * target's own headers and the non-project headers of every other target in the project.
 * productNameOf resolves a target's build settings to get its product name, and addHeaders filters
 * the headers and inserts them. Because addHeaders inserts with emplace, the first entry for a key
 * wins. The target's own headers are therefore added before any other target's.
 */
#include "platform/devtools/XAProductHeaders.h"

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
    // resolved is a local copy, so operator[] inserting an empty entry for a missing PRODUCT_NAME
    // changes nothing outside this call.
    const std::string &name = resolved.settings["PRODUCT_NAME"];
    // An empty or unset PRODUCT_NAME falls back to the target's name.
    return name.empty() ? target.name() : name;
}

void addHeaders(std::map<std::string, std::string> &headers, const std::string &productName,
                const std::vector<XATargetHeader> &targetHeaders, bool own) {
    for (const XATargetHeader &header : targetHeaders) {
        const std::optional<std::string> &path = header.file->pathOnDisk();
        // For the target itself (own) headers of every visibility pass; for other targets only
        // non-Project ones do. A header with no path on disk, or an empty one, is skipped.
        if ((own || header.visibility != XAHeaderVisibility::Project) && path && !path->empty()) {
            // The error code keeps std::filesystem::absolute from throwing on a path it cannot
            // make absolute.
            std::error_code ignored;
            const std::string absolute =
                xa_stringByStandardizingPath(std::filesystem::absolute(*path, ignored).string());
            // The key uses only the file name, for example product "Kit" and "/src/Kit/Kit.h" give
            // "Kit/Kit.h". emplace leaves an existing key untouched, so of two headers with the
            // same file name the first added stays.
            headers.emplace(productName + "/" + xa_lastPathComponent(absolute), absolute);
        }
    }
}

} // namespace

std::map<std::string, std::string> XAProductHeaders(const XAStandInProject &project, const XAProjectTarget &target,
                                                    const XATargetBuildSettingsInput &input) {
    std::map<std::string, std::string> headers;
    // The own headers go in first so that they win over any other target's header with the same
    // key.
    addHeaders(headers, productNameOf(project, target, input), XATargetHeaders(target), true);
    for (const auto &other : project.targets()) {
        // The target itself was already added above with its project headers included.
        if (other.get() == &target) {
            continue;
        }
        // Only a target with headers to offer is worth resolving the settings of.
        const std::vector<XATargetHeader> otherHeaders = XATargetHeaders(*other);
        if (!otherHeaders.empty()) {
            addHeaders(headers, productNameOf(project, *other, input), otherHeaders, false);
        }
    }
    return headers;
}
