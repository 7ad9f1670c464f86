// Questions about a target's resources: is a named resource in the bundle, which known name is closest to a
// mistyped one, and how resource names relate to each other.

#include "project/XAProject.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XAStringMatching.h"
#include "project/XAAssetCatalogSet.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"
#include "project/XAResourceBuild.h"

#include <algorithm>
#include <array>
#include <functional>

#include <unicode/normalizer2.h>

namespace {

// Extensions that mark a file name as an image. Callers compare them with the name's
// ASCII-lowercased extension, so "Icon.PNG" matches "png". PDF counts as an image here.
constexpr std::array<std::string_view, 13> kImageExtensions = {"png",  "jpg", "jpeg", "tiff", "tif",  "gif", "bmp",
                                                               "bmpf", "ico", "cur",  "xbm",  "icns", "pdf"};

// The names of AppKit's standard images, as its NSImageName constants hold them: each constant's name with
// "NSImageName" replaced by "NS".
constexpr std::array<std::string_view, 59> kAppKitImageNameSuffixes = {"QuickLookTemplate",
                                                                       "BluetoothTemplate",
                                                                       "IChatTheaterTemplate",
                                                                       "SlideshowTemplate",
                                                                       "ActionTemplate",
                                                                       "SmartBadgeTemplate",
                                                                       "IconViewTemplate",
                                                                       "ListViewTemplate",
                                                                       "ColumnViewTemplate",
                                                                       "FlowViewTemplate",
                                                                       "PathTemplate",
                                                                       "InvalidDataFreestandingTemplate",
                                                                       "LockLockedTemplate",
                                                                       "LockUnlockedTemplate",
                                                                       "GoRightTemplate",
                                                                       "GoLeftTemplate",
                                                                       "RightFacingTriangleTemplate",
                                                                       "LeftFacingTriangleTemplate",
                                                                       "AddTemplate",
                                                                       "RemoveTemplate",
                                                                       "RevealFreestandingTemplate",
                                                                       "FollowLinkFreestandingTemplate",
                                                                       "EnterFullScreenTemplate",
                                                                       "ExitFullScreenTemplate",
                                                                       "StopProgressTemplate",
                                                                       "StopProgressFreestandingTemplate",
                                                                       "RefreshTemplate",
                                                                       "RefreshFreestandingTemplate",
                                                                       "Bonjour",
                                                                       "Computer",
                                                                       "FolderBurnable",
                                                                       "FolderSmart",
                                                                       "Folder",
                                                                       "Network",
                                                                       "MobileMe",
                                                                       "MultipleDocuments",
                                                                       "UserAccounts",
                                                                       "PreferencesGeneral",
                                                                       "Advanced",
                                                                       "Info",
                                                                       "FontPanel",
                                                                       "ColorPanel",
                                                                       "User",
                                                                       "UserGroup",
                                                                       "Everyone",
                                                                       "UserGuest",
                                                                       "MenuOnStateTemplate",
                                                                       "MenuMixedStateTemplate",
                                                                       "ApplicationIcon",
                                                                       "TrashEmpty",
                                                                       "TrashFull",
                                                                       "HomeTemplate",
                                                                       "BookmarksTemplate",
                                                                       "Caution",
                                                                       "StatusAvailable",
                                                                       "StatusPartiallyAvailable",
                                                                       "StatusUnavailable",
                                                                       "StatusNone",
                                                                       "ShareTemplate"};
// These three are matched as whole names. They are not built as "NS" plus an entry of the suffix
// table.
constexpr std::array<std::string_view, 3> kOtherSystemImageNames = {"NSAscendingSortIndicator",
                                                                    "NSDescendingSortIndicator", "NSDotMac"};

// The test ignores case: "photo.JPEG" yields "JPEG", which is lowercased to "jpeg" and found in
// the table. A name whose extension is missing from the table answers false.
bool hasImageExtension(const std::string &name) {
    const std::string extension = xa_asciiLowercased(xa_pathExtension(name));
    return std::ranges::find(kImageExtensions, extension) != kImageExtensions.end();
}

// The path without its extension, then `suffix`, then the extension again.
std::string withSuffixBeforeExtension(const std::string &path, const std::string &suffix) {
    const std::string extension = xa_pathExtension(path);
    return xa_stringByDeletingPathExtension(path) + suffix + (extension.empty() ? "" : "." + extension);
}

// Calls `test` with each variant of `path` in turn until one answers true.
using XAVariantTest = std::function<bool(const std::string &)>;

// An image named without its extension may have a dot in its name ("star.fill" for star.fill@2x.png): the scale
// suffix then ends the name, before the extension that the later variants add.
bool anyScaleVariant(const std::string &path, bool isImage, const XAVariantTest &test) {
    // The name as written is always tried first, for images and other resources alike.
    if (test(path)) {
        return true;
    }
    // Only images have @2x variants. Any other resource stops after the exact name.
    if (!isImage) {
        return false;
    }
    const std::string beforeExtension = withSuffixBeforeExtension(path, "@2x");
    return test(beforeExtension) || (beforeExtension != path + "@2x" && test(path + "@2x"));
}

// Tries the plain name, then the iPhone and iPad variants with the suffix placed before the
// extension. "Main.storyboard" gives "Main~iphone.storyboard" and then "Main~ipad.storyboard".
bool anyDeviceVariant(const std::string &path, const XAVariantTest &test) {
    return test(path) || test(withSuffixBeforeExtension(path, "~iphone")) ||
           test(withSuffixBeforeExtension(path, "~ipad"));
}

// Tries the bundle root first, then each region's .lproj folder in the order given. With regions
// {"Base", "en"}, "Main.strings" is tried as "Main.strings", "Base.lproj/Main.strings" and
// "en.lproj/Main.strings". Every candidate is standardized the same way as the cached resource
// set, so the two compare like for like.
bool anyLocalizationVariant(const std::string &path, const std::vector<std::string> &regions,
                            const XAVariantTest &test) {
    if (test(XAProject::standardizedResourcePath(path))) {
        return true;
    }
    return std::ranges::any_of(regions, [&](const std::string &region) {
        return test(XAProject::standardizedResourcePath(region + ".lproj/" + path));
    });
}

// The exact path is tried first. Then each extension is appended in order, so "data" with {"json",
// "plist"} tries "data", "data.json" and "data.plist". A nullopt or empty list tries only the
// exact path.
bool anyExtensionVariant(const std::string &path, const std::optional<std::vector<std::string>> &extensions,
                         const XAVariantTest &test) {
    if (test(path)) {
        return true;
    }
    return extensions &&
           std::ranges::any_of(*extensions, [&](const std::string &extension) { return test(path + "." + extension); });
}

// A set named "Logo" matches "Logo" or "Logo.png". When the catalogs compile into a combined
// binary file, it also matches any "Logo.<ext>", because the extension is dropped for that
// comparison.
bool assetCatalogsHoldImage(const std::vector<std::string> &setNames, bool combined, const std::string &path) {
    const std::string withoutExtension = xa_stringByDeletingPathExtension(path);
    return std::ranges::any_of(setNames, [&](const std::string &name) {
        return name == path || name + ".png" == path || (combined && name == withoutExtension);
    });
}

// Keys each item by the base resource name of the last component of its path. Items with no path
// are skipped. An item that `same` finds equal to one already in its group is dropped, so the
// first occurrence wins and groups keep input order. The map sorts its keys. The duplicate check
// scans the whole group for each item.
template <typename Item, typename PathOf>
std::map<std::string, std::vector<Item>> groupedByBaseName(const std::vector<Item> &items, PathOf pathOf,
                                                           std::function<bool(const Item &, const Item &)> same) {
    std::map<std::string, std::vector<Item>> groups;
    for (const Item &item : items) {
        std::optional<std::string> path = pathOf(item);
        if (!path) {
            continue;
        }
        std::vector<Item> &group = groups[XABaseResourceNameOfResourceFilename(xa_lastPathComponent(*path))];
        if (std::ranges::none_of(group, [&](const Item &other) { return same(item, other); })) {
            group.push_back(item);
        }
    }
    return groups;
}

// Why the build's Info.plist names no development region, naming the file.
std::string developmentRegionProblem(const XAResourceBuild &build, const XAValue *developmentRegion) {
    // With no Info.plist dictionary, the build's own explanation is used if it has one, otherwise
    // a fixed sentence.
    if (!build.infoPlistDictionary()) {
        return build.infoPlistProblem().value_or("the build read no Info.plist file");
    }
    const std::string file = "the Info.plist file " + build.infoPlistFilePath().value_or("");
    // Separates an entry that is present but not a string from an entry that is absent.
    return developmentRegion ? "its value in " + file + " is no string" : file + " has no such entry";
}

} // namespace

// Standardizes the path, then composes it to Unicode NFC. Two spellings that differ only in
// composition, such as "é" as one code point or as "e" plus a combining accent, then become equal
// strings in set lookups. If ICU cannot provide the normalizer or normalizing fails, the
// standardized path is returned as is.
std::string XAProject::standardizedResourcePath(const std::string &path) {
    const std::string standardized = xa_stringByStandardizingPath(path);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return standardized;
    }
    const icu::UnicodeString composed = nfc->normalize(XAUnicodeStringFromUTF8(standardized), status);
    return U_SUCCESS(status) ? XAUTF8FromUnicodeString(composed) : standardized;
}

std::shared_ptr<const std::set<std::string>>
XAProject::standardizedCompleteResourcePathsInBuild(const XAResourceBuild &build) const {
    // With no target or configuration, a fresh empty set is returned and nothing is cached.
    if (!build.target() || !build.buildConfiguration()) {
        return std::make_shared<const std::set<std::string>>();
    }
    // The first caller computes the set (which may run the CocoaPods script) while the others wait for it.
    std::lock_guard guard(lock_);
    // The cache is keyed per target and configuration name, so each configuration of a target gets
    // its own set.
    const std::string key = cacheKeyForTargetName(build.target()->name(), build.buildConfiguration()->name());
    if (auto cached = cachedResourcePaths(key)) {
        return cached;
    }
    std::set<std::string> paths;
    // Each resource also adds every ancestor folder. "Res/img/a.png" inserts "Res", "Res/img" and
    // "Res/img/a.png", so a lookup naming a folder inside the bundle succeeds too.
    for (const std::string &path : resourcePathsInBuild(build)) {
        const std::string standardized = standardizedResourcePath(path);
        const std::vector<std::string> components = xa_pathComponents(standardized);
        std::string ancestor;
        for (std::size_t index = 0; index + 1 < components.size(); ++index) {
            ancestor = index == 0 ? components[0] : xa_stringByAppendingPathComponent(ancestor, components[index]);
            paths.insert(ancestor);
        }
        paths.insert(standardized);
    }
    // Removes the empty entry that a path made only of slashes, or an empty path, would leave
    // behind.
    paths.erase("");
    setCachedResourcePaths(key, std::move(paths));
    // The stored set is read back so that every caller shares the same cached object.
    return cachedResourcePaths(key);
}

std::shared_ptr<const std::vector<std::string>>
XAProject::assetCatalogSetNamesInBuild(const XAResourceBuild &build) const {
    // With no target or configuration, an empty list is returned uncached.
    if (!build.target() || !build.buildConfiguration()) {
        return std::make_shared<const std::vector<std::string>>();
    }
    std::lock_guard guard(lock_);
    const std::string key = cacheKeyForTargetName(build.target()->name(), build.buildConfiguration()->name());
    // operator[] creates an empty slot on a first miss. The slot is filled below and reused by
    // later calls under the same key.
    std::shared_ptr<const std::vector<std::string>> &names = assetCatalogSetNamesCache_[key];
    if (!names) {
        std::vector<std::string> read;
        // Names follow catalog order, then set order within each catalog. Duplicates across
        // catalogs are kept.
        for (const auto &catalog : build.target()->assetCatalogs()) {
            for (const auto &set : catalog->assetCatalogSets()) {
                read.push_back(set->basename());
            }
        }
        names = std::make_shared<const std::vector<std::string>>(std::move(read));
    }
    return names;
}

// Asset catalogs are checked first for images, then the bundle's files. The variant searches are
// nested scale, then device, then localization, then extension. For image "icon" with extensions
// {"png"} and region "en", the order begins "icon", "icon.png", "en.lproj/icon",
// "en.lproj/icon.png". It then moves on to "icon~iphone" and the other device variants, and ends
// with the "icon@2x" family.
bool XAProject::containsResourcePath(const std::string &path,
                                     const std::optional<std::vector<std::string>> &optionalExtensions,
                                     const XAResourceBuild &build, bool isImageResource) const {
    const std::string standardized = standardizedResourcePath(path);
    // A path that standardizes to empty, or a build with no target, is never found.
    if (standardized.empty() || !build.target()) {
        return false;
    }
    if (isImageResource && assetCatalogsHoldImage(*assetCatalogSetNamesInBuild(build),
                                                  build.compilesAssetCatalogsIntoCombinedBinaryFile(), standardized)) {
        return true;
    }
    // Regions are read before the resource set. resourceRegionsInBuild dereferences the target,
    // which was checked just above.
    const std::vector<std::string> regions = resourceRegionsInBuild(build);
    const std::shared_ptr<const std::set<std::string>> resources = standardizedCompleteResourcePathsInBuild(build);
    const XAVariantTest isKnown = [&resources](const std::string &candidate) { return resources->contains(candidate); };
    return anyScaleVariant(standardized, isImageResource, [&](const std::string &scaled) {
        return anyDeviceVariant(scaled, [&](const std::string &device) {
            return anyLocalizationVariant(device, regions, [&](const std::string &localized) {
                return anyExtensionVariant(localized, optionalExtensions, isKnown);
            });
        });
    });
}

// Returns "Base" when the project's known regions include it, followed by the development region
// from the built Info.plist. This gives at most two entries.
std::vector<std::string> XAProject::resourceRegionsInBuild(const XAResourceBuild &build) const {
    std::vector<std::string> regions;
    const std::vector<std::string> known = knownRegions();
    if (std::ranges::find(known, "Base") != known.end()) {
        regions.push_back("Base");
    }
    const XAValue *developmentRegion =
        build.infoPlistDictionary() ? build.infoPlistDictionary()->get("CFBundleDevelopmentRegion") : nullptr;
    // When there is no string entry, only "Base" (or nothing) is returned. The error is logged
    // only for targets that are expected to have an Info.plist.
    if (!developmentRegion || !developmentRegion->string()) {
        if (build.target()->infoPlistIsExpectedToExist()) {
            XALog(XALogLevelError,
                  "Cannot determine development region (attempt to read CFBundleDevelopmentRegion from info.plist): %s",
                  developmentRegionProblem(build, developmentRegion).c_str());
        }
        return regions;
    }
    // The Info.plist of a dry run is the unprocessed source, which names the region as "$(DEVELOPMENT_LANGUAGE)".
    auto settings = build.buildConfiguration()
                        ? resolvedBuildSettingsForTarget(*build.target(), build.buildConfiguration()->name())
                        : nullptr;
    regions.push_back(settings ? XABuildSettingValueText(stringByResolvingBuildSettingReferencesInString(
                                     *developmentRegion->string(), *settings))
                               : *developmentRegion->string());
    return regions;
}

// Candidates are the known names in the same folder as the mistyped path whose image-ness matches
// the request. For images, the non-empty asset catalog set names are added. Only last components
// are compared. For "img/lgo.png", the known "img/logo.png" becomes the candidate "logo.png",
// while "img/readme.txt" and "other/logo.png" are left out.
std::optional<std::string>
XAProject::suggestionForUnknownResourcePath(const std::string &path, const std::set<std::string> &buildResourcePaths,
                                            const std::vector<std::string> &assetCatalogSetNames,
                                            bool isImageResource) {
    if (path.empty()) {
        return std::nullopt;
    }
    const std::string standardized = xa_stringByStandardizingPath(path);
    const std::string folder = xa_stringByDeletingLastPathComponent(standardized);
    std::vector<std::string> candidates;
    for (const std::string &known : buildResourcePaths) {
        const std::string name = xa_lastPathComponent(known);
        if (xa_stringByDeletingLastPathComponent(known) == folder && hasImageExtension(name) == isImageResource) {
            candidates.push_back(name);
        }
    }
    if (isImageResource) {
        std::ranges::copy_if(assetCatalogSetNames, std::back_inserter(candidates),
                             [](const std::string &name) { return !name.empty(); });
    }
    // Sorting makes the candidate order independent of how the inputs were ordered.
    std::ranges::sort(candidates);
    return xa_closestMatchInArray(xa_lastPathComponent(standardized), candidates);
}

std::optional<std::string> XAProject::suggestionForUnknownResourcePath(const std::string &path,
                                                                       const XAResourceBuild &build,
                                                                       bool isImageResource) const {
    // With no target there is nothing to compare against.
    if (!build.target()) {
        return std::nullopt;
    }
    // The cached set includes ancestor folders, so folder names can also be suggested for
    // non-image lookups.
    return suggestionForUnknownResourcePath(path, *standardizedCompleteResourcePathsInBuild(build),
                                            *assetCatalogSetNamesInBuild(build), isImageResource);
}

std::string XAProject::baseResourceNameOfResourceFilename(const std::string &filename) {
    return XABaseResourceNameOfResourceFilename(filename);
}

std::map<std::string, std::vector<std::string>>
XAProject::resourcesGroupedByBaseName(const std::vector<std::string> &paths) {
    // Each string is its own path. Exact duplicates are dropped.
    return groupedByBaseName<std::string>(
        paths, [](const std::string &path) { return std::optional<std::string>(path); },
        [](const std::string &a, const std::string &b) { return a == b; });
}

std::map<std::string, std::vector<std::shared_ptr<XAProjectFile>>>
XAProject::resourcesGroupedByBaseName(const std::vector<std::shared_ptr<XAProjectFile>> &files) {
    // Null files and files with no path on disk are skipped before `same` runs, so isEqual never
    // sees a null pointer.
    return groupedByBaseName<std::shared_ptr<XAProjectFile>>(
        files, [](const auto &file) { return file ? file->pathOnDisk() : std::nullopt; },
        [](const auto &a, const auto &b) { return a->isEqual(*b); });
}

bool XAProject::resourceFileIsDevRegionFile(const XAProjectFile &file) const {
    // A file with no locale identifier never counts as a development-region file.
    return file.localeIdentifier() && localeIdentifierIsDevelopmentRegion(*file.localeIdentifier());
}

std::vector<std::shared_ptr<XAProjectFile>>
XAProject::resourceFilesSortedWithDevRegionFilesFirst(std::vector<std::shared_ptr<XAProjectFile>> files) const {
    // stable_partition keeps the original relative order within both halves. The vector is taken
    // by value and returned reordered. Each entry is dereferenced, so none may be null.
    std::ranges::stable_partition(files, [this](const auto &file) { return resourceFileIsDevRegionFile(*file); });
    return files;
}

bool XAProject::resourcePathIsSystemProvidedIconNameOnPlatform(const std::string &path, XAPlatform platform) {
    // Only macOS has these names, and only a bare name with no folder part can match.
    if (platform != XAPlatformOSX || xa_lastPathComponent(path) != path) {
        return false;
    }
    // Any name starting with "NSMenu" counts, whatever follows.
    if (path.starts_with("NSMenu") || std::ranges::find(kOtherSystemImageNames, path) != kOtherSystemImageNames.end()) {
        return true;
    }
    // Strips "NS" and looks up the rest: "NSAddTemplate" becomes "AddTemplate" and "NSFolder"
    // becomes "Folder", and both match.
    return path.starts_with("NS") && std::ranges::find(kAppKitImageNameSuffixes, std::string_view(path).substr(2)) !=
                                         kAppKitImageNameSuffixes.end();
}
