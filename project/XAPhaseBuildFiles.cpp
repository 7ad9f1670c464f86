/*
 * Resolves the entries of a build phase's "files" list to what they name in the project's data. A
 * shared walker follows each listed identifier to its build-file dictionary and that dictionary's
 * "fileRef". The three public functions then look that reference up in one of three places: the
 * file-reference map, the version-group paths, or the raw object dictionaries for a name. Entries
 * that fail to resolve at any step are skipped, so results keep "files" order but may be shorter
 * than the list.
 */
#include "project/XAPhaseBuildFiles.h"

#include "core/XAPaths.h"
#include "project/XAProjectBuildPhase.h"

namespace {

// Calls `visit` with each build file the phase lists (in "files" order) that names a file reference, and that
// reference's identifier.
template <typename Visit> void forEachReferencingBuildFile(const XAProjectBuildPhase &phase, Visit visit) {
    const XAValue *own = phase.pbx_ownObject();
    const XAValue *list = own ? own->get("files") : nullptr;
    const XAValue::Array *ids = list ? list->array() : nullptr;
    // Testing ids in the loop condition means a phase with no own object, no "files" key or a
    // non-array value visits nothing. Entries that are not strings, are not found, or have no
    // "fileRef" are passed over.
    for (std::size_t index = 0; ids && index < ids->size(); ++index) {
        const std::string *id = (*ids)[index].string();
        const XAValue *buildFile = id ? phase.pbx_dictForID(*id) : nullptr;
        if (const std::string *fileRef = buildFile ? buildFile->stringForKey("fileRef") : nullptr) {
            visit(*buildFile, *fileRef);
        }
    }
}

} // namespace

std::vector<XAPhaseBuildFile> XAPhaseBuildFiles(const XAProjectBuildPhase &phase) {
    std::vector<XAPhaseBuildFile> files;
    // Without loaded project data there is no map to look references up in, so the result is
    // empty; the same holds in XAPhaseVersionGroupPaths.
    auto data = phase.projectData();
    if (!data) {
        return files;
    }
    forEachReferencingBuildFile(phase, [&](const XAValue &buildFile, const std::string &fileRef) {
        if (auto found = data->fileReferenceObjects.find(fileRef); found != data->fileReferenceObjects.end()) {
            files.push_back({found->second, buildFile.get("settings")});
        }
    });
    return files;
}

std::vector<std::string> XAPhaseVersionGroupPaths(const XAProjectBuildPhase &phase) {
    std::vector<std::string> paths;
    auto data = phase.projectData();
    if (!data) {
        return paths;
    }
    forEachReferencingBuildFile(phase, [&](const XAValue &, const std::string &fileRef) {
        if (auto found = data->versionGroupPaths.find(fileRef); found != data->versionGroupPaths.end()) {
            paths.push_back(found->second);
        }
    });
    return paths;
}

std::vector<XAPhaseBuildFileName> XAPhaseBuildFileNames(const XAProjectBuildPhase &phase) {
    std::vector<XAPhaseBuildFileName> names;
    forEachReferencingBuildFile(phase, [&](const XAValue &buildFile, const std::string &fileRef) {
        // Unlike the two functions above, this one reads the referenced object itself, so groups
        // count as well as files. An object with neither "name" nor "path" is left out; a name
        // wins over the path's last component.
        const XAValue *referenced = phase.pbx_dictForID(fileRef);
        const std::string *name = referenced ? referenced->stringForKey("name") : nullptr;
        const std::string *path = referenced ? referenced->stringForKey("path") : nullptr;
        if (name || path) {
            names.push_back({name ? *name : xa_lastPathComponent(*path), buildFile.get("settings")});
        }
    });
    return names;
}
