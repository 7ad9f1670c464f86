/*
 * Reads the set folders of asset catalogs and finds them in a project folder. setWithPath picks a
 * set's kind from its folder's extension, then reads the images from the folder's listing for a
 * macOS icon set, or from "Contents.json" for any other kind. A set whose read fails is logged and
 * dropped. Case twins, folders whose names differ from the set's only in case, are searched for
 * files the set's own folder lacks. The project side walks the whole folder on each call, so every
 * kind getter reads every set again.
 */
#include "project/XAAssetCatalogSet.h"

#include "core/XAFileKind.h"
#include "core/XAJSON.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "project/XAProjectFile.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>

// The comparison is exact, so an "ImageSet" folder is of no kind.
XAAssetCatalogSetKind XAAssetCatalogSet::assetCatalogSetKindForPathExtension(const std::string &extension) {
    if (extension == "imageset") {
        return XAAssetCatalogSetKindImageSet;
    }
    if (extension == "appiconset") {
        return XAAssetCatalogSetKindAppIconSet;
    }
    if (extension == "launchimage") {
        return XAAssetCatalogSetKindLaunchImage;
    }
    if (extension == "iconset") {
        return XAAssetCatalogSetKindIconSet;
    }
    return XAAssetCatalogSetKindNone;
}

XAAssetCatalogSet::XAAssetCatalogSet(std::string pathOnDisk, std::vector<std::string> caseTwins)
    : pathOnDisk_(std::move(pathOnDisk)), caseTwins_(std::move(caseTwins)),
      setKind_(assetCatalogSetKindForPathExtension(xa_pathExtension(pathOnDisk_))) {}

std::shared_ptr<const XAAssetCatalogSet> XAAssetCatalogSet::setWithPath(const std::string &path,
                                                                        const std::vector<std::string> &caseTwins) {
    // The set's own path is dropped from its twins, so its folder is never searched twice.
    std::vector<std::string> twins;
    std::ranges::copy_if(caseTwins, std::back_inserter(twins),
                         [&path](const std::string &twin) { return twin != path; });
    auto set = std::make_shared<XAAssetCatalogSet>(path, std::move(twins));
    XAError error;
    // Every kind but an icon set, including none, reads "Contents.json", taken from the set's own
    // folder or else from the first twin that holds it.
    const bool read =
        set->setKind_ == XAAssetCatalogSetKindIconSet
            ? set->updateFromConventionBasedFilesInDirError(&error)
            : set->updateFromContentsJSONFile(
                  xa_stringByAppendingPathComponent(set->folderHoldingFile("Contents.json"), "Contents.json"), &error);
    if (!read) {
        XALog(XALogLevelError, "Error: " + error.message);
        return nullptr;
    }
    return set;
}

bool XAAssetCatalogSet::updateFromContentsJSONFile(const std::string &path, XAError *error) {
    XAError underlying;
    std::optional<std::string> text = XAContentsOfFile(path, &underlying, XAFileKindAssetCatalogDescription);
    // A file that cannot be read and one that cannot be parsed fail alike. Either way, the earlier
    // contents and images are kept, because they are replaced only after this check.
    std::optional<XAValue> contents = text ? XAValueFromJSON(*text, false, path, &underlying) : std::nullopt;
    if (!contents) {
        XASetError(error, "Cannot read asset catalog set " + pathOnDisk_ + ": " + underlying.message);
        return false;
    }
    contentsDictionary_ = std::move(contents);
    // A missing or non-array "images" still succeeds, with no images. An entry without a string
    // "filename" uses the set's own folder, and an entry that setImageWithDictionary rejects is
    // skipped.
    images_.clear();
    const XAValue *images = contentsDictionary_->get("images");
    if (const XAValue::Array *entries = images ? images->array() : nullptr) {
        for (const XAValue &entry : *entries) {
            const XAValue *filename = entry.isDictionary() ? entry.get("filename") : nullptr;
            const std::string folder =
                filename && filename->string() ? folderHoldingFile(*filename->string()) : pathOnDisk_;
            if (auto image = XAAssetCatalogSetImage::setImageWithDictionary(entry, folder)) {
                images_.push_back(std::move(*image));
            }
        }
    }
    return true;
}

bool XAAssetCatalogSet::updateFromConventionBasedFilesInDirError(XAError *error) {
    std::vector<XAAssetCatalogSetImage> images;
    // The set's folder is listed first, then its twins in the order given, and their files are
    // merged. A folder that cannot be listed fails the whole read and leaves the images unchanged.
    std::vector<std::string> folders = {pathOnDisk_};
    folders.insert(folders.end(), caseTwins_.begin(), caseTwins_.end());
    for (const std::string &folder : folders) {
        std::error_code listingError;
        for (std::filesystem::directory_iterator entry(folder, listingError), end; !listingError && entry != end;
             entry.increment(listingError)) {
            if (auto image = XAAssetCatalogSetImage::setImageWithConventionBasedFilePath(entry->path().string())) {
                images.push_back(std::move(*image));
            }
        }
        if (listingError) {
            XASetError(error, "Cannot list the icon set " + folder + ": " + listingError.message());
            return false;
        }
    }
    // Point count is compared first, so 16 points at scale 2 comes before 32 points at scale 1.
    // Ties keep the listing order because the sort is stable.
    std::ranges::stable_sort(images, [](const XAAssetCatalogSetImage &a, const XAAssetCatalogSetImage &b) {
        return a.pointCount() != b.pointCount() ? a.pointCount() < b.pointCount() : a.scale() < b.scale();
    });
    images_ = std::move(images);
    return true;
}

std::string XAAssetCatalogSet::folderHoldingFile(const std::string &name) const {
    // symlink_status tests the entry itself, so a link whose target is missing still counts as
    // holding the file; an error counts as absent.
    const auto holds = [&name](const std::string &folder) {
        std::error_code ignored;
        return std::filesystem::exists(
            std::filesystem::symlink_status(xa_stringByAppendingPathComponent(folder, name), ignored));
    };
    // The set's own folder wins, and twins are tried only when it lacks the file. When no folder
    // has the file, the set's own path is returned, so a later read error names it.
    if (!holds(pathOnDisk_)) {
        for (const std::string &twin : caseTwins_) {
            if (holds(twin)) {
                return twin;
            }
        }
    }
    return pathOnDisk_;
}

std::string XAAssetCatalogSet::basename() const {
    return xa_stringByDeletingPathExtension(xa_lastPathComponent(pathOnDisk_));
}

// ---- The sets of a project's asset catalog ----

bool XAProjectFile::folderAtPathLooksLikeAssetCatalogSet(const std::string &path) {
    return XAAssetCatalogSet::assetCatalogSetKindForPathExtension(xa_pathExtension(path)) != XAAssetCatalogSetKindNone;
}

std::vector<std::shared_ptr<const XAAssetCatalogSet>> XAProjectFile::assetCatalogSets() const {
    std::vector<std::shared_ptr<const XAAssetCatalogSet>> sets;
    // A project file without a path on disk has no sets.
    if (!pathOnDisk()) {
        return sets;
    }
    // Keyed by the first path of each group the walk reports, so only the folder visited under
    // that path gets the others as twins.
    std::map<std::string, std::vector<std::string>> caseTwins; // by the path the walk visits them under
    auto visitor = [&sets, &caseTwins](const std::string &path, bool &) {
        // The extension is tested before the disk, so only set-named paths are checked; a plain
        // file named like a set is skipped.
        if (folderAtPathLooksLikeAssetCatalogSet(path) && xa_pathIsDirectory(path)) {
            const auto twins = caseTwins.find(path);
            if (auto set = XAAssetCatalogSet::setWithPath(path, twins == caseTwins.end() ? std::vector<std::string>{}
                                                                                         : twins->second)) {
                sets.push_back(std::move(set));
            }
        }
    };
    auto onError = [this](const std::string &, const XAError &error) {
        XALog(XALogLevelError,
              "Error while searching for asset catalog sets under path " + *pathOnDisk() + ": " + error.message);
        return true;
    };
    // The visitor finds a folder's twins only when the walk has reported the folder's group before
    // visiting it.
    XAVisitProjectFolder(*pathOnDisk(), XADirectoryEnumerationSkipsHiddenFiles, true, visitor, onError,
                         [&caseTwins](const std::vector<std::string> &twins) { caseTwins[twins.front()] = twins; });
    return sets;
}

std::vector<std::shared_ptr<const XAAssetCatalogSet>> XAProjectFile::assetCatalogSetsOfKind(int kind) const {
    // Filters the result of a full walk, so each kind getter reads every set of the folder again.
    std::vector<std::shared_ptr<const XAAssetCatalogSet>> sets = assetCatalogSets();
    std::erase_if(sets, [kind](const auto &set) { return set->setKind() != kind; });
    return sets;
}

std::vector<std::shared_ptr<const XAAssetCatalogSet>> XAProjectFile::imageSets() const {
    return assetCatalogSetsOfKind(XAAssetCatalogSetKindImageSet);
}

std::vector<std::shared_ptr<const XAAssetCatalogSet>> XAProjectFile::appIcons() const {
    return assetCatalogSetsOfKind(XAAssetCatalogSetKindAppIconSet);
}

std::vector<std::shared_ptr<const XAAssetCatalogSet>> XAProjectFile::launchImages() const {
    return assetCatalogSetsOfKind(XAAssetCatalogSetKindLaunchImage);
}

std::vector<std::shared_ptr<const XAAssetCatalogSet>> XAProjectFile::OSXIcons() const {
    return assetCatalogSetsOfKind(XAAssetCatalogSetKindIconSet);
}
