/*
 * Wraps one build phase object of the pbxproj and reads its kind, script, paths and copy
 * destination from that object's keys. phaseType maps the isa through kPhaseKinds, and the names
 * and display names build on that kind. phaseFiles resolves the phase's build file IDs into
 * project files once, under a mutex, and keeps the list. That resolution follows each fileRef
 * through the shared file reference map and expands variant groups; Swift package products, broken
 * references and unexpected kinds are logged rather than returned. Reference proxy paths are
 * worked out separately, against build settings the caller supplies.
 */
#include "project/XAProjectBuildPhase.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "project/XAProjectFile.h"

#include <array>
#include <utility>

namespace {

// An entry's index plus one is its XAProjectBuildPhaseType value, so the order here must match the
// enum; phaseType and phaseTypeName both rely on it.
constexpr std::array<std::pair<const char *, const char *>, 5> kPhaseKinds = {{
    {"PBXSourcesBuildPhase", "Compile Sources"},
    {"PBXFrameworksBuildPhase", "Link Binary with Libraries"},
    {"PBXResourcesBuildPhase", "Copy Bundle Resources"},
    {"PBXShellScriptBuildPhase", "Run Shell Script"},
    {"PBXCopyFilesBuildPhase", "Copy Files"},
}};

// Gives the printf-style log calls "(null)" in place of a missing string, so %s never receives a
// null pointer.
const char *textOrNull(const std::string *text) { return text ? text->c_str() : "(null)"; }

} // namespace

XAProjectBuildPhase::XAProjectBuildPhase(std::string objectID, std::shared_ptr<const XAProjectData> projectData)
    : XAPbxprojElement(std::move(objectID), std::move(projectData)) {}

XAProjectBuildPhaseType XAProjectBuildPhase::phaseType() const {
    const std::string *isa = pbx_isa();
    // The isa test in the loop condition makes a phase without an isa fall through to Unknown.
    for (std::size_t index = 0; isa && index < kPhaseKinds.size(); ++index) {
        if (*isa == kPhaseKinds[index].first) {
            // For example, "PBXResourcesBuildPhase" is at index 2 and gives 3,
            // XAProjectBuildPhaseTypeResources.
            return static_cast<XAProjectBuildPhaseType>(index + 1);
        }
    }
    return XAProjectBuildPhaseTypeUnknown;
}

std::string XAProjectBuildPhase::phaseTypeName() const {
    XAProjectBuildPhaseType type = phaseType();
    if (type == XAProjectBuildPhaseTypeUnknown) {
        return std::string("Unknown (") + textOrNull(pbx_isa()) + ")";
    }
    // Every value other than Unknown comes from index + 1 in phaseType, so type - 1 stays within
    // the table.
    return kPhaseKinds[type - 1].second;
}

// A missing key or a non-array value gives an empty list, and non-string elements are skipped.
std::vector<std::string> XAProjectBuildPhase::stringsOfKey(const char *key) const {
    std::vector<std::string> strings;
    const XAValue *own = pbx_ownObject();
    const XAValue *list = own ? own->get(key) : nullptr;
    if (const XAValue::Array *array = list ? list->array() : nullptr) {
        for (const XAValue &element : *array) {
            if (const std::string *text = element.string()) {
                strings.push_back(*text);
            }
        }
    }
    return strings;
}

std::vector<std::string> XAProjectBuildPhase::inputPaths() const { return stringsOfKey("inputPaths"); }

std::vector<std::string> XAProjectBuildPhase::outputPaths() const { return stringsOfKey("outputPaths"); }

std::string XAProjectBuildPhase::shellScriptContents() const {
    const XAValue *own = pbx_ownObject();
    const std::string *script = own ? own->stringForKey("shellScript") : nullptr;
    return script ? *script : std::string();
}

std::string XAProjectBuildPhase::displayName() const {
    const XAValue *own = pbx_ownObject();
    const std::string *name = own ? own->stringForKey("name") : nullptr;
    // An empty name counts as no name.
    if (name && !name->empty()) {
        return *name;
    }
    // An unnamed script phase is shown as "Run Script" rather than its kind name "Run Shell
    // Script".
    return phaseType() == XAProjectBuildPhaseTypeShellScript ? "Run Script" : phaseTypeName();
}

bool XAProjectBuildPhase::runsOnlyWhenInstalling() const {
    const XAValue *own = pbx_ownObject();
    const std::string *installOnly = own ? own->stringForKey("runOnlyForDeploymentPostprocessing") : nullptr;
    // Only the exact string "1" counts; "0", a missing key or a non-string value all give false.
    return installOnly && *installOnly == "1";
}

std::optional<std::string> XAProjectBuildPhase::resourcesFolderOfCopy() const {
    // The destination is compared as the string "7", not as a number.
    constexpr const char *kResourcesDestination = "7";
    const XAValue *own = pbx_ownObject();
    const std::string *destination = own ? own->stringForKey("dstSubfolderSpec") : nullptr;
    if (phaseType() != XAProjectBuildPhaseTypeCopyFiles || !destination || *destination != kResourcesDestination ||
        runsOnlyWhenInstalling()) {
        return std::nullopt;
    }
    // own is non-null here, because a non-null destination needed it. A missing dstPath gives "",
    // which means the resources folder itself.
    const std::string *subpath = own->stringForKey("dstPath");
    return subpath ? *subpath : std::string();
}

std::vector<std::shared_ptr<XAProjectFile>> XAProjectBuildPhase::phaseFiles() const {
    // The mutex makes concurrent first calls resolve the files only once. A copy of the cached
    // vector is returned, so callers hold nothing across the lock.
    std::lock_guard lock(phaseFilesMutex_);
    if (!phaseFileObjects_) {
        // The result is cached even when it is empty, and it is never recomputed for the life of
        // the object.
        phaseFileObjects_ = resolvePhaseFiles();
    }
    return *phaseFileObjects_;
}

std::vector<std::shared_ptr<XAProjectFile>> XAProjectBuildPhase::resolvePhaseFiles() const {
    std::vector<std::shared_ptr<XAProjectFile>> files;
    auto data = projectData();
    const XAValue *own = pbx_ownObject();
    const XAValue *buildFiles = own ? own->get("files") : nullptr;
    const XAValue::Array *buildFileIDs = buildFiles ? buildFiles->array() : nullptr;
    // A phase without project data or without a "files" array has no files.
    if (!data || !buildFileIDs) {
        return files;
    }
    const auto &fileObjects = data->fileReferenceObjects;
    auto knownFile = [&fileObjects](const std::string &id) {
        auto found = fileObjects.find(id);
        return found == fileObjects.end() ? nullptr : found->second;
    };
    files.reserve(buildFileIDs->size());
    for (const XAValue &idValue : *buildFileIDs) {
        const std::string *buildFileID = idValue.string();
        const XAValue *buildFile = buildFileID ? pbx_dictForID(*buildFileID) : nullptr;
        const std::string *fileRef = buildFile ? buildFile->stringForKey("fileRef") : nullptr;
        // productRef is read only when buildFile exists, and buildFile exists only when
        // buildFileID is non-null, so dereferencing buildFileID below is valid.
        if (!fileRef || fileRef->empty()) {
            // A product of a Swift package is linked by its package product ("productRef"), not by a file of the tree.
            if (const std::string *productRef = buildFile ? buildFile->stringForKey("productRef") : nullptr) {
                reportUnresolvedPackageProduct(*buildFileID, *productRef);
            } else {
                XALog(XALogLevelError, "ERROR: Missing fileRef for build file ID %s", textOrNull(buildFileID));
            }
            continue;
        }
        // Any ID already in the file reference map is taken directly; only unknown IDs are
        // examined by their isa.
        if (auto file = knownFile(*fileRef)) {
            files.push_back(std::move(file));
            continue;
        }
        const XAValue *referenced = pbx_dictForID(*fileRef);
        const std::string *isa = referenced ? referenced->stringForKey("isa") : nullptr;
        // A variant group stands for its children, in their order. A child that is missing from
        // the map is logged and skipped, and the group's other children are still kept.
        if (isa && *isa == "PBXVariantGroup") {
            const XAValue *children = referenced->get("children");
            const XAValue::Array *childIDs = children ? children->array() : nullptr;
            for (std::size_t index = 0; childIDs && index < childIDs->size(); ++index) {
                const std::string *childID = (*childIDs)[index].string();
                if (auto file = childID ? knownFile(*childID) : nullptr) {
                    files.push_back(std::move(file));
                } else {
                    XALog(XALogLevelError, "ERROR: Cannot find phase file %s referred to by variant group %s",
                          textOrNull(childID), fileRef->c_str());
                }
            }
        } else if (isa && (*isa == "XCVersionGroup" || *isa == "PBXReferenceProxy")) {
            // Core Data model versions and sub-project products are not files of this project's tree.
        } else if (isa && *isa == "PBXFileReference") {
            // A plain file reference missing from the map is treated as broken. The log names it
            // by its path, or by its name when there is no path.
            const std::string *path = referenced->stringForKey("path");
            XALog(XALogLevelWarning,
                  "Warning: Unexpected file reference in \u2018%s\u2019 build phase \u2014 probably a broken file "
                  "reference (ID %s): %s",
                  phaseTypeName().c_str(), fileRef->c_str(),
                  textOrNull(path ? path : referenced->stringForKey("name")));
        } else {
            // This branch also covers a fileRef that names no object at all; its isa is then
            // logged as "(null)".
            XALog(XALogLevelError, "ERROR: Unexpected isa type '%s' for ID %s", textOrNull(isa), fileRef->c_str());
        }
    }
    return files;
}

// Only logs; whatever it finds, the build file still adds nothing to the phase's files.
void XAProjectBuildPhase::reportUnresolvedPackageProduct(const std::string &buildFileID,
                                                         const std::string &productRef) const {
    const XAValue *product = pbx_dictForID(productRef);
    if (!product) {
        XALog(XALogLevelWarning, "Warning: Cannot find the Swift package product (ID %s) of build file ID %s",
              productRef.c_str(), buildFileID.c_str());
        return;
    }
    const std::string *productName = product->stringForKey("productName");
    // Without a package the product is one of a local package that the project's group tree holds.
    const std::string *packageID = product->stringForKey("package");
    // A product without a package gives no warning.
    if (!packageID) {
        return;
    }
    const XAValue *package = pbx_dictForID(*packageID);
    if (!package) {
        XALog(XALogLevelWarning, "Warning: Cannot find the Swift package (ID %s) of product '%s' in build file ID %s",
              packageID->c_str(), textOrNull(productName), buildFileID.c_str());
        return;
    }
    // A remote package is resolved by Xcode from its repository; a local one must be where the project says.
    const std::string *isa = package->stringForKey("isa");
    const std::string *relativePath = package->stringForKey("relativePath");
    const auto data = projectData();
    // Only a local package with a relativePath is checked on disk. Remote packages, and local ones
    // without a path, give no warning.
    if (isa && *isa == "XCLocalSwiftPackageReference" && relativePath && data) {
        // The folder is relativePath joined to the folder that holds the xcodeproj, then
        // standardized. For example, "/w/App/App.xcodeproj" and "../Pkg" join to "/w/App/../Pkg"
        // before standardizing.
        const std::string folder = xa_stringByStandardizingPath(xa_stringByAppendingPathComponent(
            xa_stringByDeletingLastPathComponent(data->xcodeprojPath), *relativePath));
        if (!xa_pathIsDirectory(folder)) {
            XALog(XALogLevelWarning,
                  "Warning: Cannot find the local Swift package '%s' (at %s) of product '%s' in build file ID %s",
                  relativePath->c_str(), folder.c_str(), textOrNull(productName), buildFileID.c_str());
        }
    }
}

// Nothing here is cached: the build files are walked again on every call, with the given settings.
std::vector<std::string>
XAProjectBuildPhase::referenceProxyFilePathsWithResolvedBuildSettings(const XABuildSettings &settings) const {
    std::vector<std::string> paths;
    const XAValue *own = pbx_ownObject();
    const XAValue *buildFiles = own ? own->get("files") : nullptr;
    const XAValue::Array *buildFileIDs = buildFiles ? buildFiles->array() : nullptr;
    // Any link in the chain that is missing or not a string (build file ID, build file, fileRef,
    // proxy or isa) makes this loop skip the entry.
    for (std::size_t index = 0; buildFileIDs && index < buildFileIDs->size(); ++index) {
        const std::string *buildFileID = (*buildFileIDs)[index].string();
        const XAValue *buildFile = buildFileID ? pbx_dictForID(*buildFileID) : nullptr;
        const std::string *fileRef = buildFile ? buildFile->stringForKey("fileRef") : nullptr;
        const XAValue *proxy = fileRef ? pbx_dictForID(*fileRef) : nullptr;
        const std::string *isa = proxy ? proxy->stringForKey("isa") : nullptr;
        if (!isa || *isa != "PBXReferenceProxy") {
            continue;
        }
        const std::string *sourceTree = proxy->stringForKey("sourceTree");
        std::string folder;
        // Any other source tree leaves folder empty, so that proxy is left out.
        if (sourceTree &&
            (*sourceTree == "BUILT_PRODUCTS_DIR" || *sourceTree == "SOURCE_ROOT" || *sourceTree == "DEVELOPER_DIR")) {
            auto found = settings.find(*sourceTree);
            folder = found == settings.end() ? std::string() : found->second;
        }
        // For example, sourceTree BUILT_PRODUCTS_DIR, the setting value "/b/Debug" and the path
        // "libFoo.a" give "/b/Debug/libFoo.a". A proxy without a path is joined with "".
        if (!folder.empty()) {
            const std::string *path = proxy->stringForKey("path");
            paths.push_back(xa_stringByAppendingPathComponent(folder, path ? *path : std::string()));
        }
    }
    return paths;
}
