/*
 * Keeps project references in memory and mirrors them into a binary property list in the
 * application-support folder. Loading reads and parses the file on a global queue, prunes the icon
 * and bookmark caches there, and only then swaps the entries in on the GUI thread, guarded by a
 * weak pointer to the list's lifetime token. Adding and removing change the vector, fill or prune
 * the caches and rewrite the whole file through a temporary file.
 */
#include "app/shell/XAProjectList.h"

#include "app/shell/XADispatch.h"
#include "core/XALog.h"
#include "core/XAPropertyList.h"
#include "core/XAUserFolders.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Called with the references that remain after a load or a removal, so both caches follow the
// list's current entries.
void pruneCaches(const std::vector<XAProjectReference> &references) {
    XAProjectReference::removeUnusedCachedBookmarksWithProjectReferenceList(references);
    XAProjectReference::removeUnusedCachedIconsWithProjectReferenceList(references);
}

bool writeFileAtomically(const std::string &path, const std::string &bytes) {
    // The bytes go to "<path>.tmp" first and are renamed over the target, so a failed write leaves
    // the previous list file in place.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << bytes;
        // A failed flush returns false before the rename, so the target file is not touched.
        if (!stream.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace

XAProjectList::XAProjectList(std::string identifier, std::uint64_t maxLength)
    : identifier_(std::move(identifier)), maxLength_(maxLength) {}

XAProjectList &XAProjectList::recentProjectsList() {
    // Function-local static: built on first use and shared by every caller.
    static XAProjectList list("recentProjects", 30);
    return list;
}

std::string XAProjectList::diskPath() const {
    return XAApplicationSupportFilePath("ProjectList-" + identifier_ + ".plist");
}

XAProjectList::LoadResult XAProjectList::readListFile(const std::string &path) {
    LoadResult result;
    std::error_code existsError;
    // A missing file yields an empty list with prune left true, so a first start also clears cache
    // files that no entry uses.
    if (!std::filesystem::exists(path, existsError)) {
        return result;
    }
    XAError error;
    const std::optional<XAValue> list = XAPropertyListFromFile(path, &error);
    if (!list || !list->array()) {
        XALog(XALogLevelError, "Error reading project list %s: %s", path.c_str(),
              list ? "the file holds no array" : error.message.c_str());
        result.prune = false; // the entries are unknown, so every cache file may still be needed
        return result;
    }
    for (const XAValue &entry : *list->array()) {
        // Array elements that are not dictionaries are skipped; each dictionary becomes a
        // reference through its constructor.
        if (const XADictionary *form = entry.dictionary()) {
            result.references.emplace_back(*form);
        }
    }
    return result;
}

void XAProjectList::loadFromDiskForced(bool forced, std::function<void()> completion) {
    // Already loaded and not forced: the completion still runs later on the GUI thread, so callers
    // see the same ordering as after a real load.
    if (!forced && loadedFromDisk_) {
        XADispatchToMain([completion = std::move(completion)] {
            if (completion) {
                completion();
            }
        });
        return;
    }
    const std::string path = diskPath();
    // Only a weak pointer travels to the background, so the task does not keep the token alive;
    // `this` is dereferenced only after the expiry check on the GUI thread.
    std::weak_ptr<int> alive = lifetime_;
    XADispatchToGlobal([this, alive, path, completion = std::move(completion)] {
        // Held in a shared pointer so the GUI-thread task copies a pointer rather than the whole
        // result.
        auto result = std::make_shared<LoadResult>(readListFile(path));
        if (result->prune) {
            // Pruning runs on the background thread, before the entries are in place.
            pruneCaches(result->references);
        }
        XADispatchToMain([this, alive, result, completion] {
            if (alive.expired()) {
                return;
            }
            // Replaces whatever was in memory, including entries added while the read was running.
            projectReferences_ = std::move(result->references);
            loadedFromDisk_ = true;
            if (completion) {
                completion();
            }
        });
    });
}

std::vector<XADictionary> XAProjectList::projectReferenceSerializableForms() const {
    std::vector<XADictionary> forms;
    for (const XAProjectReference &reference : projectReferences_) {
        forms.push_back(reference.serializableForm());
    }
    return forms;
}

void XAProjectList::saveListToDisk() const {
    XAValue::Array entries;
    for (XADictionary &form : projectReferenceSerializableForms()) {
        entries.emplace_back(std::move(form));
    }
    XAError error;
    const std::optional<std::string> data = XABinaryPropertyListData(XAValue(std::move(entries)), &error);
    if (!data) {
        XALog(XALogLevelError, "Error generating project list %s plist: %s", identifier_.c_str(),
              error.message.c_str());
        return;
    }
    const std::string path = diskPath();
    if (!writeFileAtomically(path, *data)) {
        XALog(XALogLevelError, "Error writing project list %s to %s", identifier_.c_str(), path.c_str());
    }
}

void XAProjectList::addProjectWithPath(const std::string &path, const QImage &icon) {
    XAProjectReference reference(path, icon);
    // Dropping an entry of the same path first makes re-adding a project move it to the top
    // instead of duplicating it; paths are compared as exact strings.
    std::erase_if(projectReferences_, [&path](const XAProjectReference &entry) { return entry.pathOnDisk() == path; });
    reference.cacheIconOnDisk();
    reference.cacheBookmarkOnDisk();
    projectReferences_.insert(projectReferences_.begin(), std::move(reference));
    // Trimmed after the insert: with maxLength 30 and 30 entries, the new one makes 31 and the
    // last (oldest) is dropped; a maxLength of 0 leaves the list empty.
    if (projectReferences_.size() > maxLength_) {
        projectReferences_.resize(maxLength_);
    }
    saveListToDisk();
}

void XAProjectList::removeProjectAtIndex(std::uint64_t index) {
    if (index >= projectReferences_.size()) {
        return;
    }
    projectReferences_.erase(projectReferences_.begin() + static_cast<std::ptrdiff_t>(index));
    // Pruning against the remaining entries removes the cached files that no remaining entry uses.
    pruneCaches(projectReferences_);
    saveListToDisk();
}

void XAProjectList::removeProject(const XAProjectReference &reference) {
    for (std::size_t index = 0; index < projectReferences_.size(); ++index) {
        // Matches by path alone, like addProjectWithPath, and stops at the first hit.
        if (projectReferences_[index].pathOnDisk() == reference.pathOnDisk()) {
            removeProjectAtIndex(index);
            return;
        }
    }
}
