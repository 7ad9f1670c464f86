/*
 * Builds the file maps of an XAProjectData by walking the group tree of its parsed project, first
 * from the main group and then from the products group. FileTreeWalk resolves each child's
 * "sourceTree" to a base folder and joins it with the child's "path". It recurses into groups,
 * records version groups, and makes an XAProjectFile for each file reference. Folders synchronized
 * with the file system, and ".lproj" folder references, are read from disk, and each visible entry
 * becomes a file with a composite identifier. When the walk ends, its maps are moved into the
 * record, which is cleared first so that a failed lookup of the root leaves it empty.
 */
#include "project/XAProjectFileTree.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAProjectFolderWalk.h"
#include "core/XAString.h"
#include "project/XADevEnvironment.h"
#include "project/XAProjectFile.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

namespace {

// Gives no value when the key is missing or its value is not a string.
std::optional<std::string> stringOfKey(const XAValue &object, std::string_view key) {
    const std::string *text = object.stringForKey(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// The file a reference's path names where Xcode would find it: projects live on file systems that ignore letter case,
// so a reference to "consts.h" finds "Consts.h" there. Paths under a build setting's folder stay as they are.
std::optional<std::string> onCaseInsensitiveDisk(const std::optional<std::string> &diskPath) {
    // A missing path stays missing, and a symbolic path stays as it is. When no path matching in
    // any letter case exists, the path is kept as written.
    if (!diskPath || diskPath->starts_with("${")) {
        return diskPath;
    }
    return xa_existingPathIgnoringCase(*diskPath).value_or(*diskPath);
}

// One walk over the groups of a project file, filling `files` by identifier.
class FileTreeWalk {
public:
    FileTreeWalk(const XAValue &objects, std::string projectDiskRootPath,
                 std::shared_ptr<const XAProjectData> filesRecord,
                 const XADeveloperDirectoryProvider &developerDirectory)
        : objects_(objects), projectDiskRootPath_(std::move(projectDiskRootPath)), filesRecord_(std::move(filesRecord)),
          developerDirectory_(developerDirectory) {}

    void walkGroup(const std::string &groupID, const std::optional<std::string> &diskPath,
                   const std::optional<std::string> &groupPath);

    // Identifier to file. A file reached twice overwrites its earlier entry, so the last walk to
    // reach it wins.
    std::map<std::string, std::shared_ptr<XAProjectFile>> files;
    std::map<std::string, std::vector<XASynchronizedFolderFile>> synchronizedFolderFiles;
    std::map<std::string, std::vector<XASynchronizedFolderFile>> localizedFolderReferenceFiles;
    std::map<std::string, std::string> versionGroupPaths;

private:
    std::optional<std::string> baseFolder(const std::optional<std::string> &sourceTree,
                                          const std::optional<std::string> &groupDiskPath);
    void addFile(const std::string &fileID, const XAValue &reference, const std::optional<std::string> &diskPath,
                 const std::optional<std::string> &groupPath);
    void walkChild(const std::string &childID, const std::optional<std::string> &groupDiskPath,
                   const std::optional<std::string> &groupPath);
    void walkSynchronizedFolder(const std::string &folderID, const XAValue &folder, const std::string &diskPath,
                                const std::string &groupPath);
    std::vector<XASynchronizedFolderFile> addFilesInFolder(const std::string &folderID, const std::string &diskPath,
                                                           const std::string &groupPath,
                                                           const std::string &resourcePrefix,
                                                           const std::set<std::string> &explicitFolders);

    // A project file is user input: a group that is its own ancestor would otherwise be walked without end.
    static constexpr size_t kMaximumGroupDepth = 512;

    const XAValue &objects_;
    std::string projectDiskRootPath_;
    std::shared_ptr<const XAProjectData> filesRecord_;
    const XADeveloperDirectoryProvider &developerDirectory_;
    // The outer optional records whether the developer directory has been asked for yet. The inner
    // optional is the answer, which may be none. This way the provider runs at most once per walk.
    std::optional<std::optional<std::string>> developerDirectoryPath_;
    // Identifiers of the groups on the current path from the root, used to spot a group nested in
    // itself.
    std::vector<std::string> groupChain_;
};

std::optional<std::string> FileTreeWalk::baseFolder(const std::optional<std::string> &sourceTree,
                                                    const std::optional<std::string> &groupDiskPath) {
    // A missing or empty source tree gives no base, and walkChild then uses the child's "path" as
    // it stands.
    if (!sourceTree || sourceTree->empty()) {
        return std::nullopt;
    }
    if (*sourceTree == "<group>") {
        return groupDiskPath;
    }
    if (*sourceTree == "<absolute>") {
        // An empty base makes XAJoinPath return the child's path alone.
        return std::string();
    }
    if (*sourceTree == "SOURCE_ROOT") {
        return projectDiskRootPath_;
    }
    if (*sourceTree == "DEVELOPER_DIR") {
        if (!developerDirectoryPath_) {
            developerDirectoryPath_ =
                developerDirectory_ ? developerDirectory_() : XADevEnvironment::sharedEnvironment().devDirRootPath();
        }
        return *developerDirectoryPath_;
    }
    // Any other tree stays symbolic. For example, "SDKROOT" gives "${SDKROOT}", and
    // onCaseInsensitiveDisk and walkChild leave such paths unresolved.
    return "${" + *sourceTree + "}";
}

void FileTreeWalk::addFile(const std::string &fileID, const XAValue &reference,
                           const std::optional<std::string> &diskPath, const std::optional<std::string> &groupPath) {
    const std::optional<std::string> path = stringOfKey(reference, "path");
    std::optional<std::string> resourcePath;
    if (path) {
        const auto components = xa_pathComponents(*path);
        const bool inLproj = !components.empty() && xa_pathExtension(components.front()) == "lproj";
        // "en.lproj/Main.strings" is kept whole, and "Sub/Icon.png" becomes "Icon.png".
        resourcePath = inLproj ? *path : xa_lastPathComponent(*path);
        // A reference that ends in "." or ".." (a folder reference "../../.." to the repository that holds the
        // project) lands in a bundle under the name of the folder it reaches.
        if ((*resourcePath == "." || *resourcePath == "..") && diskPath && xa_isAbsolutePath(*diskPath)) {
            resourcePath = xa_lastPathComponent(xa_stringByStandardizingPath(*diskPath));
        }
    }
    std::optional<std::string> fileGroupPath = groupPath;
    // With group path "App" and disk path "/P/App/main.m", the group path becomes "App/main.m".
    // Without a disk path the group path is passed unchanged, and fileWithPbxObjectID appends the
    // name.
    if (diskPath) {
        fileGroupPath = xa_stringByAppendingPathComponent(groupPath.value_or(""), xa_lastPathComponent(*diskPath));
    }
    const auto file = XAProjectFile::fileWithPbxObjectID(fileID, filesRecord_, fileGroupPath, diskPath, resourcePath,
                                                         stringOfKey(reference, "sourceTree"));
    files[fileID] = file;
    // A folder reference "de.lproj" lands whole in the bundle as that localization's folder.
    if (diskPath && file->isFolder() && xa_asciiLowercased(xa_pathExtension(*diskPath)) == "lproj") {
        const std::string folderName = xa_lastPathComponent(xa_stringByStandardizingPath(*diskPath));
        localizedFolderReferenceFiles[fileID] =
            addFilesInFolder(fileID, *diskPath, fileGroupPath.value_or(""), folderName, {});
    }
}

void FileTreeWalk::walkChild(const std::string &childID, const std::optional<std::string> &groupDiskPath,
                             const std::optional<std::string> &groupPath) {
    const XAValue *child = objects_.get(childID);
    // An identifier without an object, or one whose object is not a dictionary, is skipped.
    if (!child || !child->isDictionary()) {
        return;
    }
    const std::optional<std::string> path = stringOfKey(*child, "path");
    const std::optional<std::string> base = baseFolder(stringOfKey(*child, "sourceTree"), groupDiskPath);
    const std::optional<std::string> diskPath = base ? XAJoinPath(base, path) : path;
    const std::optional<std::string> isa = stringOfKey(*child, "isa");
    if (isa == "PBXFileReference") {
        addFile(childID, *child, onCaseInsensitiveDisk(diskPath), groupPath);
    } else if (isa == "PBXGroup" || isa == "PBXVariantGroup") {
        // A group is named by its "name", otherwise by its "path". A group with neither adds
        // nothing to the group path of its children.
        std::optional<std::string> name = stringOfKey(*child, "name");
        if (!name) {
            name = path;
        }
        walkGroup(childID, diskPath, name ? XAJoinPath(groupPath, name) : groupPath);
    } else if (isa == "XCVersionGroup") {
        if (const std::optional<std::string> folder = onCaseInsensitiveDisk(diskPath)) {
            // With emplace, the first disk path recorded for a version group reached twice is the
            // one kept.
            versionGroupPaths.emplace(childID, *folder);
        }
    } else if (isa == "PBXFileSystemSynchronizedRootGroup") {
        const std::optional<std::string> folder = onCaseInsensitiveDisk(diskPath);
        const std::optional<std::string> name = stringOfKey(*child, "name");
        const std::optional<std::string> folderGroupPath = XAJoinPath(groupPath, name ? name : path);
        // A synchronized folder whose path is unknown or symbolic cannot be listed, so it
        // contributes no files.
        if (folder && !folder->starts_with("${")) {
            walkSynchronizedFolder(childID, *child, *folder, folderGroupPath.value_or(""));
        }
    }
}

// The files of a folder synchronized with the file system. A folder named in "explicitFolders" is one item, as Xcode
// shows it.
void FileTreeWalk::walkSynchronizedFolder(const std::string &folderID, const XAValue &folder,
                                          const std::string &diskPath, const std::string &groupPath) {
    std::set<std::string> explicitFolders;
    // Only string entries are used. They are compared against paths relative to the folder.
    if (const XAValue *list = folder.get("explicitFolders"); list && list->array()) {
        for (const XAValue &entry : *list->array()) {
            if (const std::string *text = entry.string()) {
                explicitFolders.insert(*text);
            }
        }
    }
    synchronizedFolderFiles[folderID] = addFilesInFolder(folderID, diskPath, groupPath, "", explicitFolders);
}

// Every visible file under the folder becomes a file of the project, identified as "<folderID>/<relative path>",
// landing in a bundle under `resourcePrefix`/<relative path> from its first ".lproj" component on, else under its
// name. A folder with an extension other than ".lproj", or named in `explicitFolders`, is one item and is not entered.
std::vector<XASynchronizedFolderFile>
FileTreeWalk::addFilesInFolder(const std::string &folderID, const std::string &diskPath, const std::string &groupPath,
                               const std::string &resourcePrefix, const std::set<std::string> &explicitFolders) {
    std::vector<XASynchronizedFolderFile> found;
    std::error_code error;
    // The error code keeps an unreadable path from throwing.
    if (!std::filesystem::is_directory(diskPath, error)) {
        return found; // a folder the project names but the checkout lacks
    }
    if (std::optional<std::string> refusal = XAReasonNotToWalkProjectFolder(diskPath)) {
        XALog(XALogLevelWarning, *refusal);
        return found;
    }
    std::size_t visited = 0;
    std::filesystem::recursive_directory_iterator entries(diskPath, error);
    for (auto end = std::filesystem::recursive_directory_iterator(); !error && entries != end;
         entries.increment(error)) {
        // Every entry counts toward the limit, hidden and skipped ones included.
        if (++visited > XAMaximumEntriesOfProjectFolder) {
            XALog(XALogLevelWarning, XAProjectFolderLimitMessage(diskPath));
            break;
        }
        const std::filesystem::path &entryPath = entries->path();
        const std::string name = entryPath.filename().string();
        // Hidden entries are skipped, and a hidden folder is also not entered.
        if (name.starts_with(".")) {
            entries.disable_recursion_pending();
            continue;
        }
        const std::string relative = entryPath.lexically_relative(diskPath).generic_string();
        std::error_code ignored;
        if (entries->is_directory(ignored)) {
            const std::string extension = xa_pathExtension(name);
            // A plain folder with no extension, or a ".lproj" folder, is entered but not itself
            // added, unless it is listed as explicit. Any other folder, such as "Media.xcassets",
            // becomes one file whose contents are not walked.
            if ((extension.empty() || extension == "lproj") && !explicitFolders.contains(relative)) {
                continue;
            }
            entries.disable_recursion_pending();
        }
        const std::string fileID = folderID + "/" + relative;
        // With an empty prefix, "Sub/fr.lproj/Main.strings" gives "fr.lproj/Main.strings" and
        // "Sub/Icon.png" gives "Icon.png". With the prefix "de.lproj", "Help/A.html" gives
        // "de.lproj/Help/A.html".
        const auto components = xa_pathComponents(xa_stringByAppendingPathComponent(resourcePrefix, relative));
        auto lproj = std::find_if(components.begin(), components.end(),
                                  [](const std::string &component) { return xa_pathExtension(component) == "lproj"; });
        std::string resourcePath;
        // `relative` is never empty, so `components` has at least one element and `end() - 1` is
        // valid.
        for (auto component = lproj == components.end() ? components.end() - 1 : lproj; component != components.end();
             ++component) {
            resourcePath = xa_stringByAppendingPathComponent(resourcePath, *component);
        }
        auto file = XAProjectFile::fileWithPbxObjectID(fileID, filesRecord_,
                                                       xa_stringByAppendingPathComponent(groupPath, relative),
                                                       entryPath.string(), resourcePath, std::string("<group>"));
        files[fileID] = file;
        found.push_back({relative, std::move(file)});
    }
    // An iteration error stops the loop. The files found before it are still returned.
    if (error) {
        XALog(XALogLevelWarning, "Could not read the folder %s: %s", diskPath.c_str(), error.message().c_str());
    }
    // Sorting by byte order gives the path order described in XAProjectData, whatever order the
    // directory returned.
    std::sort(found.begin(), found.end(),
              [](const auto &left, const auto &right) { return left.relativePath < right.relativePath; });
    return found;
}

void FileTreeWalk::walkGroup(const std::string &groupID, const std::optional<std::string> &diskPath,
                             const std::optional<std::string> &groupPath) {
    const XAValue *group = objects_.get(groupID);
    const XAValue *children = group ? group->get("children") : nullptr;
    // A group without a children array returns before the cycle check and is never pushed onto the
    // chain.
    if (!children || !children->array()) {
        return;
    }
    if (std::find(groupChain_.begin(), groupChain_.end(), groupID) != groupChain_.end() ||
        groupChain_.size() >= kMaximumGroupDepth) {
        XALog(XALogLevelWarning, "Skipping group %s of the project file: it is nested in itself or too deeply",
              groupID.c_str());
        return;
    }
    // Pushing before the children and popping after them keeps groupChain_ equal to the current
    // ancestry. A group reached twice along separate branches is therefore still walked both
    // times.
    groupChain_.push_back(groupID);
    for (const XAValue &childID : *children->array()) {
        if (const std::string *id = childID.string()) {
            walkChild(*id, diskPath, groupPath);
        }
    }
    groupChain_.pop_back();
}

// Disk path to file; where two files share a path, the one with the smaller identifier is kept.
std::map<std::string, std::shared_ptr<XAProjectFile>>
filesByStandardizedPath(const std::map<std::string, std::shared_ptr<XAProjectFile>> &files) {
    std::map<std::string, std::shared_ptr<XAProjectFile>> byPath;
    // The map is visited in identifier order, and emplace keeps the first entry. If "A1" and "B2"
    // both resolve to "/P/x.h", "A1" is kept.
    for (const auto &[id, file] : files) {
        if (const auto &path = file->pathOnDisk()) {
            byPath.emplace(xa_stringByStandardizingPath(*path), file);
        }
    }
    return byPath;
}

} // namespace

std::optional<std::string> XAJoinPath(const std::optional<std::string> &first,
                                      const std::optional<std::string> &second) {
    // A missing or empty part gives the other part unchanged, which may also be missing.
    if (!first || first->empty()) {
        return second;
    }
    if (!second || second->empty()) {
        return first;
    }
    std::string joined = *first + "/" + *second;
    // Each pass removes one slash and searches again at the same spot, so "/P/" joined with "Sub"
    // gives "/P/Sub", and a run of slashes shrinks to one.
    for (size_t position = joined.find("//"); position != std::string::npos; position = joined.find("//", position)) {
        joined.erase(position, 1);
    }
    return joined;
}

void XABuildProjectFileTree(XAProjectData &record, const XADeveloperDirectoryProvider &developerDirectory) {
    record.fileReferenceObjects.clear();
    record.fileReferenceObjectsByStandardizedPath.clear();
    record.synchronizedFolderFiles.clear();
    record.localizedFolderReferenceFiles.clear();
    record.versionGroupPaths.clear();
    const XAValue *objects = record.projectDict ? record.projectDict->get("objects") : nullptr;
    const std::string *rootID = record.projectDict ? record.projectDict->stringForKey("rootObject") : nullptr;
    const XAValue *root = objects && rootID ? objects->get(*rootID) : nullptr;
    if (!root) {
        return;
    }
    // The files hold this separate record, which carries only the project path and the parsed
    // project, not the maps being filled here.
    auto filesRecord = std::make_shared<XAProjectData>();
    filesRecord->xcodeprojPath = record.xcodeprojPath;
    filesRecord->projectDict = record.projectDict;

    const std::string projectDiskRootPath =
        xa_stringByStandardizingPath(xa_stringByDeletingLastPathComponent(record.xcodeprojPath));
    FileTreeWalk walk(*objects, projectDiskRootPath, filesRecord, developerDirectory);
    // The products group is walked last, so product references keep the group path it gives them.
    for (const char *groupKey : {"mainGroup", "productRefGroup"}) {
        if (const std::string *groupID = root->stringForKey(groupKey)) {
            walk.walkGroup(*groupID, projectDiskRootPath, std::string());
        }
    }
    // This must run before walk.files is moved out below.
    record.fileReferenceObjectsByStandardizedPath = filesByStandardizedPath(walk.files);
    record.fileReferenceObjects = std::move(walk.files);
    record.synchronizedFolderFiles = std::move(walk.synchronizedFolderFiles);
    record.localizedFolderReferenceFiles = std::move(walk.localizedFolderReferenceFiles);
    record.versionGroupPaths = std::move(walk.versionGroupPaths);
}

std::shared_ptr<XAProjectData> XABuildProjectFileTree(std::shared_ptr<XAProjectData> record,
                                                      const XADeveloperDirectoryProvider &developerDirectory) {
    // A null record is passed back unchanged.
    if (record) {
        XABuildProjectFileTree(*record, developerDirectory);
    }
    return record;
}
