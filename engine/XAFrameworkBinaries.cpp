/*
 * Finds the binaries that a target links through its Frameworks build phases and passes each one
 * to a visitor. The flag is true for dylibs and for files found inside frameworks, and false for
 * library archives. Phase file paths are resolved against the build's script environment. They are
 * skipped when absent, or when in a system path and not a resolved product of the build. Framework
 * bundles are walked by XAVisitFrameworkBinaries, which reports walk errors through the rule
 * context. After all phase files, reference-proxy paths of the same phases are visited when they
 * are existing, non-system .framework folders.
 */
#include "engine/XAFrameworkBinaries.h"

#include "codemodel/XABuild.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "core/XAString.h"
#include "engine/XARuleContext.h"
#include "project/XABuildSettingValues.h"
#include "project/XABuildSettingsOutput.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <filesystem>

namespace {

bool existsAt(const std::string &path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as existing. A failed status
    // call counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(path, error)) && !error;
}

std::vector<std::shared_ptr<XAProjectBuildPhase>> frameworksPhases(const XAProjectTarget &target) {
    std::vector<std::shared_ptr<XAProjectBuildPhase>> phases;
    for (const std::shared_ptr<XAProjectBuildPhase> &phase : target.buildPhases()) {
        if (phase->phaseType() == XAProjectBuildPhaseTypeFrameworks) {
            phases.push_back(phase);
        }
    }
    return phases;
}

// A linked file's path with its build-setting references resolved, and whether it lies in the build's own products
// folder (a product of the build, never a system library).
struct XALinkedPath {
    std::string path;
    bool isBuiltProduct = false;
};

XALinkedPath resolvedLinkedPath(const std::string &path, const XABuildSettings &environment,
                                const std::optional<std::string> &symroot) {
    // A path without references is used as it is and is never marked as a built product, even when
    // it lies under the products folder.
    if (!xa_containsUnresolvedXcodeVariables(path)) {
        return {path, false};
    }
    XALinkedPath linked{XABuildSettingValueText(stringByResolvingBuildSettingReferencesInString(path, environment))};
    // Only a resolved path is compared with the custom products folder, by plain prefix. A missing
    // or empty folder marks nothing as built.
    linked.isBuiltProduct = symroot && !symroot->empty() && linked.path.starts_with(*symroot);
    return linked;
}

void visitLinkedFile(const XAProjectFile &file, const std::string &path, const XARuleContext &context,
                     const XAFrameworkVisitor &visitor) {
    // Resolution may leave an empty path, which is ignored.
    if (path.empty()) {
        return;
    }
    // Files of any other kind are passed over silently.
    if (file.isDylibFile()) {
        visitor(true, path);
    } else if (file.isLibraryArchiveFile()) {
        visitor(false, path);
    } else if (file.isFramework()) {
        XAVisitFrameworkBinaries(path, context, visitor);
    }
}

} // namespace

void frameworkBinariesInBuildPhases(const XARuleContext &context, const XAFrameworkVisitor &visitor) {
    if (!context.projectTarget()) {
        return;
    }
    // Without a build, the environment and products folder are empty, so only paths without
    // references survive resolution unchanged.
    const XABuildSettings environment =
        context.build() ? context.build()->environmentVariablesForBuildScripts() : XABuildSettings{};
    const std::optional<std::string> symroot =
        context.build() ? context.build()->customSymrootPath() : std::optional<std::string>{};
    const std::vector<std::shared_ptr<XAProjectBuildPhase>> phases = frameworksPhases(*context.projectTarget());
    for (const std::shared_ptr<XAProjectBuildPhase> &phase : phases) {
        for (const std::shared_ptr<XAProjectFile> &file : phase->phaseFiles()) {
            if (!file->pathOnDisk()) {
                continue;
            }
            const XALinkedPath linked = resolvedLinkedPath(*file->pathOnDisk(), environment, symroot);
            if (!existsAt(linked.path) || (xa_isSystemPath(linked.path) && !linked.isBuiltProduct)) {
                continue;
            }
            visitLinkedFile(*file, linked.path, context, visitor);
        }
    }
    // A second pass, after every phase file has been visited, with the same visitor and
    // environment.
    for (const std::shared_ptr<XAProjectBuildPhase> &phase : phases) {
        for (const std::string &path : phase->referenceProxyFilePathsWithResolvedBuildSettings(environment)) {
            if (existsAt(path) && !xa_isSystemPath(path) && xa_pathExtension(path) == "framework") {
                XAVisitFrameworkBinaries(path, context, visitor);
            }
        }
    }
}

void XAVisitFrameworkBinaries(const std::string &frameworkPath, const XARuleContext &context,
                              const XAFrameworkVisitor &visitor) {
    // Visits files that are not symlinks, not hidden, and have a dylib extension or none. A
    // symlink is never passed to the visitor itself.
    const auto visitBinary = [&visitor](const std::string &path, bool &) {
        const std::string name = xa_lastPathComponent(path);
        const std::string extension = xa_pathExtension(path);
        if (!xa_pathIsSymlink(path) && !name.starts_with(".") && (extension == "dylib" || extension.empty())) {
            visitor(true, path);
        }
    };
    // Every error is reported against the framework path, not the entry that failed, with the
    // framework's folder name in the message.
    const auto reportError = [&](const std::string &, const XAError &error) {
        context.reportUnreadableFile(frameworkPath, "Error when checking framework '" +
                                                        xa_lastPathComponent(frameworkPath) +
                                                        "' contents: " + error.message);
        return true;
    };
    XAVisitProjectFolder(frameworkPath, 0, false, visitBinary, reportError);
}
