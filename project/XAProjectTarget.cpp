/*
 * Builds a target's view of the project data when the target is constructed, and answers later
 * questions from that view. The constructor runs cacheData, which records the product type and
 * then fills member caches in a fixed order. The caches are build phases, configurations, the
 * synchronized-folder files that survive this target's exception sets, source files, resource
 * files, asset catalogs and finally flat resource paths. Each step reads what the steps before it
 * stored. The type predicates and display name come from a product-type table indexed by the
 * target type. The project's disk root path is the only value guarded by a mutex.
 */
#include "project/XAProjectTarget.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "core/XAString.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectFile.h"

#include <algorithm>
#include <array>
#include <set>

#include <unicode/locid.h>

namespace {

// One row of the product-type table: the identifier stored in the project file, a human-readable
// name, and whether the product is a bundle and whether it is an application.
struct XAProductTypeInfo {
    const char *productType;
    const char *displayName;
    bool isBundle;
    bool isApplication;
};

// Indexed by XAProjectTargetType - 1.
constexpr std::array<XAProductTypeInfo, 25> kProductTypes = {{
    {"com.apple.product-type.application", "Application", true, true},
    {"com.apple.product-type.application.shallow", "Application (Shallow Bundle)", true, true},
    {"com.apple.product-type.application.java", "Java Application", true, true},
    {"com.apple.product-type.bundle", "Bundle", true, false},
    {"com.apple.product-type.bundle.shallow", "Bundle (Shallow)", true, false},
    {"com.apple.product-type.bundle.unit-test", "Unit Test Bundle", true, false},
    {"com.apple.product-type.bundle.ocunit-test", "OCUnit Test Bundle", true, false},
    {"com.apple.product-type.framework", "Framework", true, false},
    {"com.apple.product-type.framework.shallow", "Framework (Shallow Bundle)", true, false},
    {"com.apple.product-type.framework.static", "Static Framework", false, false},
    {"com.apple.product-type.tool", "Command-line Tool", false, false},
    {"com.apple.product-type.tool.java", "Java Command-line Tool", false, false},
    {"com.apple.product-type.java.archive", "Java Library", false, false},
    {"com.apple.product-type.objfile", "Object File", false, false},
    {"com.apple.product-type.library.static", "Static Library", false, false},
    {"com.apple.product-type.library.dynamic", "Dynamic Library", false, false},
    {"com.apple.product-type.kernel-extension", "Kernel Extension", false, false},
    {"com.apple.product-type.kernel-extension.shallow", "Kernel Extension (Shallow)", false, false},
    {"com.apple.product-type.kernel-extension.iokit", "IOKit Kernel Extension", false, false},
    {"com.apple.product-type.kernel-extension.iokit.shallow", "IOKit Kernel Extension (Shallow)", false, false},
    {"com.apple.product-type.in-app-purchase-content", "In-App Purchase Content", true, false},
    {"com.apple.product-type.app-extension", "App Extension", true, false},
    {"com.apple.product-type.xpc-service", "XPC Service", true, false},
    {"com.apple.product-type.pluginkit-plugin", "PlugInKit PlugIn", true, false},
    {"com.apple.product-type.spotlight-importer", "Spotlight Importer", true, false},
}};

// XAProjectTargetTypeUnknown maps to nullptr. Any other type must lie between 1 and the table
// size, because it indexes the table directly.
const XAProductTypeInfo *productTypeInfo(XAProjectTargetType type) {
    return type == XAProjectTargetTypeUnknown ? nullptr : &kProductTypes[type - 1];
}

// A linear search that returns the row index plus one, matching the table's indexing. An unmatched
// or empty identifier is logged at debug level and gives XAProjectTargetTypeUnknown.
XAProjectTargetType targetTypeForProductType(const std::string &productType) {
    for (std::size_t index = 0; index < kProductTypes.size(); ++index) {
        if (productType == kProductTypes[index].productType) {
            return static_cast<XAProjectTargetType>(index + 1);
        }
    }
    XALog(XALogLevelDebug, "Unknown product type: %s", productType.c_str());
    return XAProjectTargetTypeUnknown;
}

// Uses full Unicode lowercasing with ICU's root locale, not ASCII folding, so the result does not
// depend on the user's locale.
std::string lowercased(std::string_view text) {
    icu::UnicodeString unicode = XAUnicodeStringFromUTF8(text);
    unicode.toLower(icu::Locale::getRoot());
    return XAUTF8FromUnicodeString(unicode);
}

} // namespace

XAProjectTarget::XAProjectTarget(std::string objectID, std::shared_ptr<const XAProjectData> projectData)
    : XAPbxprojElement(std::move(objectID), std::move(projectData)) {
    // Every cache is filled here, so accessors can be used straight after construction.
    cacheData();
}

const std::string *XAProjectTarget::ownString(const char *key) const {
    // Returns null when the target has no object of its own or the key does not hold a string.
    const XAValue *own = pbx_ownObject();
    return own ? own->stringForKey(key) : nullptr;
}

// name, productType and productName all return an empty string when the key is absent or not a
// string.
std::string XAProjectTarget::name() const {
    const std::string *value = ownString("name");
    return value ? *value : std::string();
}

std::string XAProjectTarget::productType() const {
    const std::string *value = ownString("productType");
    return value ? *value : std::string();
}

std::string XAProjectTarget::productName() const {
    const std::string *value = ownString("productName");
    return value ? *value : std::string();
}

std::string XAProjectTarget::projectDiskRootPath() const {
    // Returns a copy taken under the lock, so a concurrent setProjectDiskRootPath cannot tear the
    // string.
    std::lock_guard lock(rootPathMutex_);
    return projectDiskRootPath_;
}

void XAProjectTarget::setProjectDiskRootPath(std::string path) {
    std::lock_guard lock(rootPathMutex_);
    projectDiskRootPath_ = std::move(path);
}

// The order matters. Source and resource files read buildPhases_ and synchronizedFolderFiles_.
// Asset catalogs are filtered from resourceFiles_. Resource paths need resourceFiles_ and
// localizedFolderTables_, which cacheResourceFiles fills.
void XAProjectTarget::cacheData() {
    targetType_ = targetTypeForProductType(productType());
    cacheBuildPhases();
    cacheBuildConfigurations();
    cacheSynchronizedFolderFiles();
    cacheSourceFiles();
    cacheResourceFiles();
    cacheAssetCatalogs();
    cacheResourcePaths();
}

void XAProjectTarget::cacheBuildPhases() {
    const XAValue *own = pbx_ownObject();
    buildPhases_ = pbx_elementsOfClass<XAProjectBuildPhase>(own ? own->get("buildPhases") : nullptr);
}

void XAProjectTarget::cacheBuildConfigurations() {
    // Configurations come from the separate build configuration list object that the target names
    // by ID.
    const std::string *listID = ownString("buildConfigurationList");
    const XAValue *list = listID ? pbx_dictForID(*listID) : nullptr;
    buildConfigurations_ =
        pbx_elementsOfClass<XAProjectBuildConfiguration>(list ? list->get("buildConfigurations") : nullptr);
}

namespace {

void insertStrings(const XAValue *list, std::set<std::string> &into) {
    // A null list or a value that is not an array adds nothing. Entries that are not strings are
    // skipped.
    for (std::size_t index = 0; list && list->array() && index < list->array()->size(); ++index) {
        if (const std::string *text = (*list->array())[index].string()) {
            into.insert(*text);
        }
    }
}

} // namespace

// What the folder's exception sets for this target say, by path relative to the folder.
XAProjectTarget::SynchronizedFolderExceptions
XAProjectTarget::synchronizedFolderExceptions(const XAValue &folder) const {
    SynchronizedFolderExceptions exceptions;
    const XAValue *sets = folder.get("exceptions");
    for (std::size_t index = 0; sets && sets->array() && index < sets->array()->size(); ++index) {
        const std::string *setID = (*sets->array())[index].string();
        const XAValue *set = setID ? pbx_dictForID(*setID) : nullptr;
        const std::string *isa = set ? set->stringForKey("isa") : nullptr;
        const std::string *target = set ? set->stringForKey("target") : nullptr;
        // Only exception sets of the synchronized build-file class that name this target's object
        // ID apply. Sets for other targets, and IDs that resolve to nothing, are skipped.
        if (!isa || *isa != "PBXFileSystemSynchronizedBuildFileExceptionSet" || !target || objectID() != *target) {
            continue;
        }
        insertStrings(set->get("membershipExceptions"), exceptions.excluded);
        insertStrings(set->get("publicHeaders"), exceptions.publicHeaders);
        insertStrings(set->get("privateHeaders"), exceptions.privateHeaders);
        const XAValue *flags = set->get("additionalCompilerFlagsByRelativePath");
        // A missing or non-dictionary flags entry iterates an empty dictionary. Values that are
        // not strings are skipped, and a later set overwrites an earlier set's flags for the same
        // path.
        for (const auto &[path, value] : flags && flags->dictionary() ? *flags->dictionary() : XADictionary()) {
            if (const std::string *text = value.string()) {
                exceptions.compilerFlags[path] = *text;
            }
        }
    }
    return exceptions;
}

void XAProjectTarget::cacheSynchronizedFolderFiles() {
    auto data = projectData();
    const XAValue *own = pbx_ownObject();
    const XAValue *folders = own ? own->get("fileSystemSynchronizedGroups") : nullptr;
    // Folder contents come from the file lists already collected in the project data. A folder
    // whose ID resolves to no object, or that has no collected list, contributes nothing.
    for (std::size_t index = 0; data && folders && folders->array() && index < folders->array()->size(); ++index) {
        const std::string *folderID = (*folders->array())[index].string();
        const XAValue *folder = folderID ? pbx_dictForID(*folderID) : nullptr;
        auto found = folder ? data->synchronizedFolderFiles.find(*folderID) : data->synchronizedFolderFiles.end();
        if (found == data->synchronizedFolderFiles.end()) {
            continue;
        }
        const SynchronizedFolderExceptions exceptions = synchronizedFolderExceptions(*folder);
        for (const XASynchronizedFolderFile &entry : found->second) {
            const std::string &path = entry.relativePath;
            // A path is excluded when it equals an exception or lies under it. The exception
            // "Assets" drops "Assets" and "Assets/a.png", while the appended "/" keeps
            // "AssetsExtra/b.png".
            const bool excepted =
                std::any_of(exceptions.excluded.begin(), exceptions.excluded.end(), [&](const std::string &excluded) {
                    return path == excluded || path.starts_with(excluded + "/");
                });
            if (excepted) {
                continue;
            }
            synchronizedFolderFiles_.push_back(entry.file);
            XASynchronizedFileAttributes attributes;
            if (auto flags = exceptions.compilerFlags.find(path); flags != exceptions.compilerFlags.end()) {
                attributes.compilerFlags = flags->second;
            }
            attributes.publicHeader = exceptions.publicHeaders.contains(path);
            // A path listed as both public and private is treated as public only.
            attributes.privateHeader = !attributes.publicHeader && exceptions.privateHeaders.contains(path);
            // Only files with at least one attribute get an entry. The entry is keyed by object
            // ID, or by "" for a file without one.
            if (!attributes.compilerFlags.empty() || attributes.publicHeader || attributes.privateHeader) {
                synchronizedFileAttributes_[entry.file->objectID().value_or("")] = std::move(attributes);
            }
        }
    }
}

const XASynchronizedFileAttributes &XAProjectTarget::synchronizedFileAttributes(const XAProjectFile &file) const {
    // Files with no recorded attributes share this default-constructed value, which has no flags
    // and is neither public nor private.
    static const XASynchronizedFileAttributes kNone;
    auto found = synchronizedFileAttributes_.find(file.objectID().value_or(""));
    return found == synchronizedFileAttributes_.end() ? kNone : found->second;
}

void XAProjectTarget::cacheSourceFiles() {
    // From Sources phases, only files that are source code are kept. Synchronized files join only
    // when the target has at least one Sources phase.
    bool hasSourcesPhase = false;
    for (const auto &phase : buildPhases_) {
        if (phase->phaseType() != XAProjectBuildPhaseTypeSources) {
            continue;
        }
        hasSourcesPhase = true;
        for (auto &file : phase->phaseFiles()) {
            if (file->isSourceCodeFile()) {
                sourceFiles_.push_back(std::move(file));
            }
        }
    }
    for (const auto &file : synchronizedFolderFiles_) {
        // Xcode builds a synchronized folder's sources in the phase; its headers are no members of it.
        if (hasSourcesPhase && file->isSourceCodeFile() && !file->isHeaderFile() && !file->isPrefixHeader()) {
            sourceFiles_.push_back(file);
        }
    }
}

void XAProjectTarget::cacheResourceFiles() {
    // Phase files come first, each followed by the localized tables of its folder reference.
    // Synchronized resources are appended last, and only when the target has at least one
    // Resources phase.
    bool hasResourcesPhase = false;
    for (const auto &phase : buildPhases_) {
        if (phase->phaseType() == XAProjectBuildPhaseTypeResources) {
            hasResourcesPhase = true;
            for (auto &file : phase->phaseFiles()) {
                resourceFiles_.push_back(file);
                addLocalizedFolderTables(*file);
            }
        }
    }
    for (const auto &file : synchronizedFolderFiles_) {
        if (hasResourcesPhase && isSynchronizedResource(*file)) {
            synchronizedFolderResources_.push_back(file);
        }
    }
    resourceFiles_.insert(resourceFiles_.end(), synchronizedFolderResources_.begin(),
                          synchronizedFolderResources_.end());
}

// A localized folder reference is copied whole: its string tables are the localization's, as Xcode's own lproj
// folders would be. Its other files are left to the folder, as before.
void XAProjectTarget::addLocalizedFolderTables(const XAProjectFile &folder) {
    const auto data = projectData();
    // Without project data there are no walked folder contents to draw on.
    if (!data) {
        return;
    }
    const auto found = data->localizedFolderReferenceFiles.find(folder.objectID().value_or(""));
    if (found == data->localizedFolderReferenceFiles.end()) {
        return;
    }
    for (const XASynchronizedFolderFile &entry : found->second) {
        // Only .strings and .stringsdict files are added. They are recorded so that
        // cacheResourcePaths does not list them a second time.
        if (entry.file->isStringsFile() || entry.file->isStringsDictFile()) {
            resourceFiles_.push_back(entry.file);
            localizedFolderTables_.insert(entry.file.get());
        }
    }
}

// Xcode copies a synchronized folder's file into the bundle unless its type belongs to another phase (sources,
// headers and the models compiled with them; libraries and frameworks to link) or to none (build settings,
// entitlements, module maps, test plans, the prefix header, the target's Info.plist, which the build makes on its own).
bool XAProjectTarget::isSynchronizedResource(const XAProjectFile &file) {
    // Extensions are compared after ASCII lowercasing, so "Model.XCDATAMODELD" is excluded too.
    static const std::set<std::string, std::less<>> kExtensionsOfOtherPhases = {
        "docc",        "intentdefinition", "mlmodel",    "mlpackage",   "modulemap",      "tbd",
        "xcdatamodel", "xcdatamodeld",     "xcfilelist", "xcframework", "xcmappingmodel", "xctestplan"};
    if (file.isSourceCodeFile() || file.isHeaderFile() || file.isPrefixHeader() || file.isXcodeConfigFile() ||
        file.isEntitlementsFile() || file.isDylibFile() || file.isLibraryArchiveFile() || file.isFramework()) {
        return false;
    }
    // Only a file named exactly "Info.plist" is excluded by name. Other plists are copied.
    return file.basename() != "Info.plist" &&
           !kExtensionsOfOtherPhases.contains(xa_asciiLowercased(xa_pathExtension(file.basename())));
}

std::vector<std::string> XAProjectTarget::builtProductResourcePaths() const {
    std::vector<std::string> paths;
    for (const auto &phase : buildPhases_) {
        // A Resources phase places built products at the bundle root. A copy phase counts only
        // when resourcesFolderOfCopy names a folder, and its products go into that folder. Every
        // other phase is skipped.
        const std::optional<std::string> folder = phase->phaseType() == XAProjectBuildPhaseTypeResources
                                                      ? std::optional<std::string>("")
                                                      : phase->resourcesFolderOfCopy();
        if (!folder) {
            continue;
        }
        for (const auto &file : phase->phaseFiles()) {
            if (file->isBuiltProduct()) {
                paths.push_back(xa_stringByAppendingPathComponent(*folder, file->name()));
            }
        }
    }
    return paths;
}

void XAProjectTarget::cacheAssetCatalogs() {
    // The filter runs over resourceFiles_, so synchronized resources and localized tables count as
    // well.
    for (const auto &file : resourceFiles_) {
        if (file->isAssetCatalog()) {
            assetCatalogs_.push_back(file);
        }
    }
}

void XAProjectTarget::cacheResourcePaths() {
    // The reserve is only a capacity hint and sets no limit.
    resourcePaths_.reserve(500);
    // Strips leading and trailing slashes: "/Res/a.png/" becomes "Res/a.png". A path that is empty
    // or made only of slashes is stored as "".
    auto add = [this](const std::string &path) {
        std::size_t first = path.find_first_not_of('/');
        std::size_t last = path.find_last_not_of('/');
        resourcePaths_.push_back(first == std::string::npos ? std::string() : path.substr(first, last - first + 1));
    };
    for (const auto &file : resourceFiles_) {
        if (localizedFolderTables_.contains(file.get())) {
            continue; // the walk of its folder lists it
        }
        // Folders are expanded by walking the disk, and other files use pathAsResource. A folder
        // with no disk path, or a file with no resource path, adds nothing.
        if (file->isFolder()) {
            if (file->pathOnDisk()) {
                for (const std::string &path : resourceFilesInDirRecursive(*file->pathOnDisk())) {
                    add(path);
                }
            }
        } else if (file->pathAsResource()) {
            add(*file->pathAsResource());
        }
    }
}

// Matches names without regard to case using Unicode lowercasing, and returns the first match in
// list order. Returns nullptr when no name matches.
std::shared_ptr<XAProjectBuildConfiguration> XAProjectTarget::buildConfigurationForName(const std::string &name) const {
    const std::string wanted = lowercased(name);
    for (const auto &configuration : buildConfigurations_) {
        if (lowercased(configuration->name()) == wanted) {
            return configuration;
        }
    }
    return nullptr;
}

bool XAProjectTarget::targetTypeIsABundle() const {
    // A target of unknown type is neither a bundle nor an application.
    const XAProductTypeInfo *info = productTypeInfo(targetType_);
    return info && info->isBundle;
}

bool XAProjectTarget::targetTypeIsAnApplication() const {
    const XAProductTypeInfo *info = productTypeInfo(targetType_);
    return info && info->isApplication;
}

bool XAProjectTarget::targetTypeIsAnAppOrAppExtension() const {
    // App extensions are not applications in the table, so they are added here by type.
    return targetTypeIsAnApplication() || targetType_ == XAProjectTargetTypeAppExtension;
}

std::string XAProjectTarget::targetTypeDisplayName() const {
    const XAProductTypeInfo *info = productTypeInfo(targetType_);
    // Unknown types are shown as "Target".
    return info ? info->displayName : "Target";
}

std::map<std::string, std::vector<std::shared_ptr<XAProjectFile>>>
XAProjectTarget::resourcesGroupedByResourceBaseName() const {
    return XAProject::resourcesGroupedByBaseName(resourceFiles_);
}

// Returns paths relative to the folder's parent, so each keeps the folder's own name. For
// "/p/Res", the prefix is "/p" of length 2, and "/p/Res/a.png" becomes "/Res/a.png".
// cacheResourcePaths then strips the leading slash to give "Res/a.png". Hidden files are skipped,
// and enumeration errors are logged.
std::vector<std::string> XAProjectTarget::resourceFilesInDirRecursive(const std::string &folderPath) {
    std::vector<std::string> paths;
    const std::string folder = xa_stringByStandardizingPath(folderPath);
    const std::size_t prefixLength = xa_stringByStandardizingPath(xa_stringByDeletingLastPathComponent(folder)).size();
    auto visitor = [&](const std::string &path, bool &) {
        const std::string standardized = xa_stringByStandardizingPath(path);
        // A visited path no longer than the prefix is recorded as "".
        paths.push_back(standardized.size() > prefixLength ? standardized.substr(prefixLength) : std::string());
    };
    auto onError = [](const std::string &path, const XAError &error) {
        XALog(XALogLevelError, "Error enumerating files at url: %s : %s", path.c_str(), error.message.c_str());
        return true;
    };
    XAVisitProjectFolder(folder, XADirectoryEnumerationSkipsHiddenFiles, false, visitor, onError);
    return paths;
}

bool XATargetBuildsModuleFramework(const XAProjectTarget &target, const std::string &definesModule,
                                   const std::string &moduleMapFile) {
    // True only for framework and static framework targets that either have definesModule equal to
    // exactly "YES", which is case-sensitive, or name a module map file.
    const bool isFramework = target.targetType() == XAProjectTargetTypeFramework ||
                             target.targetType() == XAProjectTargetTypeStaticFramework;
    return isFramework && (definesModule == "YES" || !moduleMapFile.empty());
}
