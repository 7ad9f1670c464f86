#include "codemodel/XAHeaderMapStandIns.h"

#include "core/XAHashing.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAUserFolders.h"
#include "project/XAProject.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectHeaderChoice.h"
#include "project/XAProjectTarget.h"
#include "project/XATargetHeaders.h"

#include <array>
#include <filesystem>

namespace {

enum class XAHeaderMapKind { OwnTarget, AllTargets, ProjectHeaders, GeneratedFiles, Target };

struct XAHeaderMapSuffix {
    std::string_view suffix;
    XAHeaderMapKind kind;
};

constexpr std::array<XAHeaderMapSuffix, 4> kHeaderMapSuffixes = {{
    {"-own-target-headers.hmap", XAHeaderMapKind::OwnTarget},
    {"-all-target-headers.hmap", XAHeaderMapKind::AllTargets},
    {"-project-headers.hmap", XAHeaderMapKind::ProjectHeaders},
    {"-generated-files.hmap", XAHeaderMapKind::GeneratedFiles},
}};

// The kind of map a file name stands for, and the product name before its suffix.
std::pair<XAHeaderMapKind, std::string> kindOfHeaderMap(const std::string &fileName) {
    for (const XAHeaderMapSuffix &entry : kHeaderMapSuffixes) {
        if (fileName.ends_with(entry.suffix)) {
            return {entry.kind, fileName.substr(0, fileName.size() - entry.suffix.size())};
        }
    }
    return {XAHeaderMapKind::Target, xa_stringByDeletingPathExtension(fileName)};
}

// The file's path on disk, absolute (a project opened through a relative path has relative file paths).
std::optional<std::string> absolutePathOnDisk(const XAProjectFile &file) {
    if (!file.pathOnDisk() || file.pathOnDisk()->empty()) {
        return std::nullopt;
    }
    std::error_code ignored;
    return xa_stringByStandardizingPath(std::filesystem::absolute(*file.pathOnDisk(), ignored).string());
}

// What other targets' maps need to know of a target's product: its name (the resolved PRODUCT_NAME, else the target's
// name), whether it is a framework that defines a module, and the SDK it is built with.
struct TargetProduct {
    std::string name;
    bool isModuleFramework = false;
    std::string sdk;
};

TargetProduct productOfTarget(const XAProject &project, const XAProjectTarget &target,
                              const std::string &buildConfigurationName) {
    TargetProduct product{target.name(), false, {}};
    const auto settings = project.resolvedBuildSettingsForTarget(target, buildConfigurationName);
    auto setting = [&](const char *name) {
        const auto found = settings ? settings->find(name) : decltype(settings->end())();
        return settings && found != settings->end() ? found->second : std::string();
    };
    if (const std::string name = setting("PRODUCT_NAME"); !name.empty()) {
        product.name = name;
    }
    product.isModuleFramework =
        XATargetBuildsModuleFramework(target, setting("DEFINES_MODULE"), setting("MODULEMAP_FILE"));
    product.sdk = setting("SDKROOT");
    return product;
}

// A target's headers by file name and as <ProductName>/<Header>.h: in its own map all of them (its own sources import
// even its project headers so in Xcode), in the maps of the other targets only the public and private ones. Those of a
// framework that defines a module other targets find in the framework product's Headers folders, inside its module
// (an umbrella header's import that a map sent to the source file would land outside the module, its submodule would
// be missing, and a header imported both ways would be declared twice): their maps send the file name on as the
// framework include <ProductName>/<Header>.h, which clang looks up again through the remaining search paths, and have
// no <ProductName>/<Header>.h keys of their own. A target built with another SDK finds no such product beside its own
// (the framework is built for another platform), so its map sends both names to the source file.
struct TargetEntries {
    XAHeaderMapEntries own;
    XAHeaderMapEntries exported;
    XAHeaderMapEntries exportedToOtherSDKs;
    XAHeaderMapEntries exportedAsFrameworkIncludes; // of a module framework: each file name to its framework include
    // The module framework's public and private headers, by path, with the framework include that stands for them.
    std::map<std::string, std::string> frameworkIncludes;
};

TargetEntries entriesOfTarget(const XAProjectTarget &target, const TargetProduct &product) {
    TargetEntries entries;
    for (const XATargetHeader &header : XATargetHeaders(target)) {
        const std::optional<std::string> path = absolutePathOnDisk(*header.file);
        if (!path) {
            continue;
        }
        const std::string name = xa_lastPathComponent(*path);
        const std::string frameworkInclude = product.name + "/" + name;
        entries.own.emplace(name, *path);
        entries.own.emplace(frameworkInclude, *path);
        if (header.visibility == XAHeaderVisibility::Project) {
            entries.exported.emplace(name, *path);
        } else if (product.isModuleFramework) {
            entries.exported.emplace(name, frameworkInclude);
            entries.exportedAsFrameworkIncludes.emplace(name, frameworkInclude);
            entries.exportedToOtherSDKs.emplace(name, *path);
            entries.exportedToOtherSDKs.emplace(frameworkInclude, *path);
            entries.frameworkIncludes.emplace(*path, frameworkInclude);
        } else {
            entries.exported.emplace(name, *path);
            entries.exported.emplace(frameworkInclude, *path);
        }
    }
    return entries;
}

} // namespace

XAHeaderMapStandIns::XAHeaderMapStandIns(const XAProject &project, const std::string &buildConfigurationName,
                                         std::optional<std::string> defaultTargetName,
                                         std::optional<std::set<std::string>> builtTargetNames)
    : defaultTargetName_(std::move(defaultTargetName)), folder_(folderForProject(project)) {
    std::map<std::string, std::string> frameworkIncludes; // a module framework's header's path: its framework include
    for (const auto &target : project.targets()) {
        TargetHeaders headers;
        const TargetProduct product = productOfTarget(project, *target, buildConfigurationName);
        headers.productName = product.name;
        headers.sdk = product.sdk;
        headers.sourceFolders = XASourceFoldersOfTarget(*target);
        TargetEntries entries = entriesOfTarget(*target, product);
        headers.ownEntries = std::move(entries.own);
        allTargetEntries_.insert(entries.exported.begin(), entries.exported.end());
        frameworkIncludes.insert(entries.frameworkIncludes.begin(), entries.frameworkIncludes.end());
        if (!entries.exportedToOtherSDKs.empty()) {
            const bool built = !builtTargetNames || builtTargetNames->contains(target->name());
            moduleFrameworkEntries_.push_back({product.sdk, built, std::move(entries.exportedToOtherSDKs),
                                               std::move(entries.exportedAsFrameworkIncludes)});
        }
        targets_.emplace(target->name(), std::move(headers));
    }
    for (const auto &file : project.files()) {
        // Prefix headers are of a header type too, and an old prefix header imports another by its name alone.
        if (file && (file->isHeaderFile() || file->isPrefixHeader())) {
            if (const std::optional<std::string> path = absolutePathOnDisk(*file)) {
                const auto frameworkInclude = frameworkIncludes.find(*path);
                projectHeaders_.push_back(
                    {*path, frameworkInclude == frameworkIncludes.end() ? *path : frameworkInclude->second});
            }
        }
    }
}

std::string XAHeaderMapStandIns::folderForProject(const XAProject &project) {
    const std::string root = project.projectDiskRootPath();
    return XAEnsureCacheFolder(xa_stringByAppendingPathComponent(
        XACachesRootPath(), "HeaderMaps/" + project.projectName() + "-" + xa_SHA1Hash(root).substr(0, 12)));
}

const XAHeaderMapStandIns::TargetHeaders *
XAHeaderMapStandIns::targetOfHeaderMap(const std::string &loggedPath, const std::string &productPrefix) const {
    const std::string folder = xa_lastPathComponent(xa_stringByDeletingLastPathComponent(loggedPath));
    if (folder.ends_with(".build")) {
        if (auto named = targets_.find(folder.substr(0, folder.size() - 6)); named != targets_.end()) {
            return &named->second;
        }
    }
    for (const auto &[name, headers] : targets_) {
        if (headers.productName == productPrefix) {
            return &headers;
        }
    }
    auto fallback = defaultTargetName_ ? targets_.find(*defaultTargetName_) : targets_.end();
    return fallback == targets_.end() ? nullptr : &fallback->second;
}

std::optional<XAHeaderMapEntries> XAHeaderMapStandIns::entriesForHeaderMap(const std::string &loggedPath) const {
    const auto [kind, productPrefix] = kindOfHeaderMap(xa_lastPathComponent(loggedPath));
    const TargetHeaders *target = targetOfHeaderMap(loggedPath, productPrefix);
    switch (kind) {
    case XAHeaderMapKind::OwnTarget:
        return target ? target->ownEntries : XAHeaderMapEntries();
    case XAHeaderMapKind::AllTargets: {
        XAHeaderMapEntries entries = allTargetEntries_;
        auto reachedAtSources = [target](const ModuleFrameworkEntries &framework) {
            return !framework.built || (target && framework.sdk != target->sdk);
        };
        for (const ModuleFrameworkEntries &framework : moduleFrameworkEntries_) {
            if (reachedAtSources(framework)) {
                for (const auto &[name, path] : framework.entries) {
                    entries.insert_or_assign(name, path);
                }
            }
        }
        // A framework of the same name built for this SDK (the other platform's framework shares the headers) keeps
        // them inside its module: a header of the module reached at its source file would not be the module's.
        for (const ModuleFrameworkEntries &framework : moduleFrameworkEntries_) {
            if (!reachedAtSources(framework)) {
                for (const auto &[name, frameworkInclude] : framework.frameworkEntries) {
                    entries.insert_or_assign(name, frameworkInclude);
                    entries.erase(frameworkInclude);
                }
            }
        }
        return entries;
    }
    case XAHeaderMapKind::ProjectHeaders: {
        XAHeaderMapEntries entries;
        XAAddProjectHeaders(entries, projectHeaders_, target ? target->sourceFolders : std::vector<std::string>());
        return entries;
    }
    case XAHeaderMapKind::GeneratedFiles:
        return std::nullopt;
    case XAHeaderMapKind::Target: {
        XAHeaderMapEntries entries = target ? target->ownEntries : XAHeaderMapEntries();
        XAAddProjectHeaders(entries, projectHeaders_, target ? target->sourceFolders : std::vector<std::string>());
        return entries;
    }
    }
    return std::nullopt;
}

std::optional<std::string> XAHeaderMapStandIns::standInForHeaderMap(const std::string &loggedPath) {
    std::lock_guard lock(mutex_);
    if (auto known = written_.find(loggedPath); known != written_.end()) {
        return known->second;
    }
    std::optional<std::string> standIn;
    if (const std::optional<XAHeaderMapEntries> entries = entriesForHeaderMap(loggedPath)) {
        const std::string path = xa_stringByAppendingPathComponent(folder_, xa_SHA1Hash(loggedPath).substr(0, 12) +
                                                                                "-" + xa_lastPathComponent(loggedPath));
        XAError error;
        if (XAWriteHeaderMapFile(path, *entries, &error)) {
            standIn = path;
        } else {
            XALog(XALogLevelError, "Error: could not write a header map in place of %s: %s", loggedPath.c_str(),
                  error.message.c_str());
        }
    }
    written_.emplace(loggedPath, standIn);
    return standIn;
}
