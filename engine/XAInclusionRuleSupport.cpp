/*
 * Helpers for rules about included files. They tell whether a target's prefix header exists,
 * locate its bridging header, test whether a path lies in the build's custom products folder, find
 * the folder of a compilation's PCH, and give the normalized path of the file a directive
 * includes. The project-based helpers give false or nullopt when the context lacks a project,
 * target or build configuration.
 */
#include "engine/XAInclusionRuleSupport.h"

#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XAClangFilePaths.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"

#include <filesystem>

bool XATargetUsesPrefixHeader(const XARuleContext &context) {
    if (!context.project() || !context.projectTarget() || !context.projectBuildConfig()) {
        return false;
    }
    const std::optional<std::string> path =
        context.project()->pathToPrefixHeaderForTarget(*context.projectTarget(), context.projectBuildConfig()->name());
    std::error_code error;
    // A filesystem error counts as the header being absent.
    return path && std::filesystem::exists(*path, error);
}

std::optional<std::string> XABridgingHeaderPathOfTarget(const XARuleContext &context) {
    if (!context.project() || !context.projectTarget() || !context.projectBuildConfig()) {
        return std::nullopt;
    }
    const std::shared_ptr<const XABuildSettings> settings = context.project()->resolvedBuildSettingsForTarget(
        *context.projectTarget(), context.projectBuildConfig()->name());
    if (!settings) {
        return std::nullopt;
    }
    const auto setting = settings->find("SWIFT_OBJC_BRIDGING_HEADER");
    // The setting is trimmed, and a blank value counts as unset.
    const std::string path = setting == settings->end() ? std::string() : xa_trimmed(setting->second);
    if (path.empty()) {
        return std::nullopt;
    }
    // A relative path is taken from the project's disk root, and the result is standardized either
    // way.
    return xa_stringByStandardizingPath(
        xa_isAbsolutePath(path) ? path
                                : xa_stringByAppendingPathComponent(context.project()->projectDiskRootPath(), path));
}

bool XAFileIsMadeByBuild(const std::string &path, const XARuleContext &context) {
    const std::optional<std::string> products = context.build() ? context.build()->customSymrootPath() : std::nullopt;
    // Only the products folder is standardized here; `path` is compared as given. Without a build
    // or custom folder, nothing counts as made by the build.
    return products && XAPathIsInsideOrEqual(path, xa_stringByStandardizingPath(*products));
}

std::optional<std::string> XAPCHInclusionsFolderOfCompilation(const XACompilationInfo &compilationInfo) {
    if (!compilationInfo.pchPath()) {
        return std::nullopt;
    }
    // The folder that holds the PCH file, not the file itself.
    return xa_stringByDeletingLastPathComponent(*compilationInfo.pchPath());
}

std::optional<std::string> XANormalizedIncludedFilePath(CXCursor directive) {
    return XANormalizedFilePathOfClangFile(XALibclang::fn().clang_getIncludedFile(directive));
}
