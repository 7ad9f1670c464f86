/*
 * Wraps a parsed project.pbxproj, with its file tree built, and answers what build-setting
 * resolution asks of it. read builds the shared project record first, then reads targets and
 * project-level configurations through an XAPbxprojElement reader over that record. Later queries
 * each make a new reader over the same record instead of keeping one. locate does not need a read
 * project: it only picks the .xcodeproj a command line means. The file queries walk the record's
 * file references and gather absolute, standardised paths in a std::set, so results come sorted
 * and without repeats.
 */
#include "platform/devtools/support/XAStandInProject.h"

#include "core/XAPaths.h"
#include "project/XAPbxprojElement.h"
#include "project/XAPbxprojReader.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectFileTree.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// The object of a configuration list that `owner` names under "buildConfigurationList".
const XAValue *configurationList(const XAPbxprojElement &reader, const XAValue *owner) {
    // A null owner or a missing key gives null without any lookup, so callers can chain these
    // calls without checks.
    const std::string *listID = owner ? owner->stringForKey("buildConfigurationList") : nullptr;
    return listID ? reader.pbx_dictForID(*listID) : nullptr;
}

std::shared_ptr<XAProjectBuildConfiguration>
defaultOfList(const XAPbxprojElement &reader, const XAValue *owner,
              const std::vector<std::shared_ptr<XAProjectBuildConfiguration>> &configurations) {
    // Null unless the list names a default and one configuration has exactly that name
    // (case-sensitive).
    const XAValue *list = configurationList(reader, owner);
    const std::string *defaultName = list ? list->stringForKey("defaultConfigurationName") : nullptr;
    for (const auto &configuration : configurations) {
        if (defaultName && configuration->name() == *defaultName) {
            return configuration;
        }
    }
    return nullptr;
}

} // namespace

std::optional<XAStandInProject> XAStandInProject::read(const std::string &xcodeprojPath,
                                                       const std::string &developerDirectory,
                                                       std::string *errorMessage) {
    XAStandInProject project;
    // The path is made absolute before anything else, so the record, name() and folder() all use
    // one spelling.
    project.xcodeprojPath_ = xa_absoluteCLIPath(xcodeprojPath);
    auto record = std::make_shared<XAProjectData>();
    record->xcodeprojPath = project.xcodeprojPath_;
    XAError error;
    // On failure the reader's message is handed out, when asked for, and no project is returned.
    record->projectDict = XAReadPbxproj(project.xcodeprojPath_ + "/project.pbxproj", &error);
    if (!record->projectDict) {
        if (errorMessage) {
            *errorMessage = error.message;
        }
        return std::nullopt;
    }
    // The file tree takes the developer directory through a callable; this one always supplies the
    // directory given to read.
    XABuildProjectFileTree(*record, [developerDirectory]() { return std::optional<std::string>(developerDirectory); });
    // From here on the record is shared as const, and every later query reads this one record.
    project.data_ = std::move(record);

    XAPbxprojElement reader(std::string(), project.data_);
    const XAValue *root = reader.pbx_projectRootObject();
    // With no root object, null is passed on in place of the targets list.
    project.targets_ = reader.pbx_elementsOfClass<XAProjectTarget>(root ? root->get("targets") : nullptr);
    const XAValue *list = configurationList(reader, root);
    project.buildConfigurations_ =
        reader.pbx_elementsOfClass<XAProjectBuildConfiguration>(list ? list->get("buildConfigurations") : nullptr);
    return project;
}

std::optional<std::string> XAStandInProject::locate(const std::optional<std::string> &projectPath,
                                                    const std::string &workingDirectory, int *status,
                                                    std::string *errorMessage) {
    // Each failure sets the status and the message only where the caller asked for them.
    auto fail = [&](int code, std::string message) -> std::optional<std::string> {
        if (status) {
            *status = code;
        }
        if (errorMessage) {
            *errorMessage = std::move(message);
        }
        return std::nullopt;
    };
    std::error_code error;
    if (projectPath) {
        if (!std::filesystem::exists(*projectPath, error)) {
            // A given path only has to exist: it is returned as written, not made absolute and not
            // checked to be a project.
            return fail(66, "'" + *projectPath + "' does not exist.");
        }
        return projectPath;
    }
    std::vector<std::string> projects;
    // Stepped with error codes: a folder that cannot be listed holds no project, and nothing throws.
    for (std::filesystem::directory_iterator entry(workingDirectory, error), end; !error && entry != end;
         entry.increment(error)) {
        // Only the folder's direct entries are looked at; the search goes no deeper.
        if (entry->path().extension() == ".xcodeproj") {
            projects.push_back(entry->path().string());
        }
    }
    std::sort(projects.begin(), projects.end());
    if (projects.size() == 1) {
        return projects.front();
    }
    if (projects.empty()) {
        // 66 and 64 are the no-input and usage codes of sysexits.h.
        return fail(66, "The directory " + workingDirectory + " does not contain an Xcode project.");
    }
    return fail(64, "The directory " + workingDirectory + " contains " + std::to_string(projects.size()) +
                        " projects. Specify the project to use with the -project option.");
}

std::string XAStandInProject::name() const {
    // "/work/App.xcodeproj" gives "App", and folder() gives "/work".
    return xa_stringByDeletingPathExtension(xa_lastPathComponent(xcodeprojPath_));
}

std::string XAStandInProject::folder() const { return xa_stringByDeletingLastPathComponent(xcodeprojPath_); }

std::vector<std::string> XAStandInProject::headerFiles() const {
    std::set<std::string> files;
    for (const auto &[identifier, file] : data_->fileReferenceObjects) {
        // Xcode's project-headers map takes every file of a header type, prefix headers too: a prefix header can
        // import another by its name alone.
        if (file && (file->isHeaderFile() || file->isPrefixHeader()) && file->pathOnDisk() &&
            !file->pathOnDisk()->empty()) {
            // A relative disk path is resolved against the process's current directory; an error
            // there is ignored.
            std::error_code ignored;
            // The set drops a second reference to the same file and keeps the paths in byte order.
            files.insert(
                xa_stringByStandardizingPath(std::filesystem::absolute(*file->pathOnDisk(), ignored).string()));
        }
    }
    return {files.begin(), files.end()};
}

std::vector<std::string> XAStandInProject::referencedPackageFolders() const {
    std::set<std::string> folders;
    for (const auto &[identifier, file] : data_->fileReferenceObjects) {
        // A package folder is referenced as a folder (Xcode types it "wrapper" or "folder"); only those are looked at.
        const std::optional<std::string> type = file ? file->lastKnownFileType() : std::nullopt;
        if (!type || (*type != "wrapper" && *type != "folder") || !file->pathOnDisk() || file->pathOnDisk()->empty()) {
            continue;
        }
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::absolute(*file->pathOnDisk(), error);
        // A folder counts as a package only when it holds a regular Package.swift; a failed check
        // reads as false.
        if (std::filesystem::is_regular_file(folder / "Package.swift", error)) {
            folders.insert(xa_stringByStandardizingPath(folder.string()));
        }
    }
    // The local packages of the project's package references (relative to the project's folder): Xcode resolves a
    // product that names no package among them as well, wherever they lie.
    XAPbxprojElement reader(std::string(), data_);
    const XAValue *root = reader.pbx_projectRootObject();
    const XAValue *references = root ? root->get("packageReferences") : nullptr;
    // With no packageReferences, or a value that is not an array, the loop walks an empty array
    // and does nothing.
    static const XAValue::Array kNone;
    for (const XAValue &id : references && references->array() ? *references->array() : kNone) {
        // An entry that is not a string gives no reference, and the checks below then pass it
        // over.
        const XAValue *reference = id.string() ? reader.pbx_dictForID(*id.string()) : nullptr;
        const std::string *isa = reference ? reference->stringForKey("isa") : nullptr;
        const std::string *path = reference ? reference->stringForKey("relativePath") : nullptr;
        std::error_code error;
        const std::filesystem::path folder =
            path ? std::filesystem::path(this->folder()) / *path : std::filesystem::path();
        // Only local package references count; the isa check skips every other kind.
        if (isa && *isa == "XCLocalSwiftPackageReference" && path &&
            std::filesystem::is_regular_file(folder / "Package.swift", error)) {
            folders.insert(xa_stringByStandardizingPath(folder.string()));
        }
    }
    return {folders.begin(), folders.end()};
}

std::vector<std::string> XAStandInProject::headerFolders() const {
    std::set<std::string> folders;
    // Built from headerFiles(), so the same filters apply, and a folder holding several headers
    // appears once.
    for (const std::string &file : headerFiles()) {
        folders.insert(xa_stringByDeletingLastPathComponent(file));
    }
    return {folders.begin(), folders.end()};
}

std::string XAStandInProject::developmentRegion() const {
    XAPbxprojElement reader(std::string(), data_);
    const XAValue *root = reader.pbx_projectRootObject();
    const std::string *region = root ? root->stringForKey("developmentRegion") : nullptr;
    return region ? *region : std::string();
}

std::shared_ptr<XAProjectBuildConfiguration>
XAStandInProject::buildConfigurationForName(const std::string &name) const {
    for (const auto &configuration : buildConfigurations_) {
        if (configuration->name() == name) {
            return configuration;
        }
    }
    return nullptr;
}

std::shared_ptr<XAProjectBuildConfiguration> XAStandInProject::defaultBuildConfiguration() const {
    XAPbxprojElement reader(std::string(), data_);
    // The default name is read from the project's own configuration list, which is reached through
    // the root object.
    auto configuration = defaultOfList(reader, reader.pbx_projectRootObject(), buildConfigurations_);
    // With no usable default name, the first configuration in list order is used.
    if (!configuration && !buildConfigurations_.empty()) {
        configuration = buildConfigurations_.front();
    }
    return configuration;
}

std::shared_ptr<XAProjectBuildConfiguration> XAStandInProject::targetBuildConfiguration(const XAProjectTarget &target,
                                                                                        const std::string &name) const {
    // An exact name match wins, even over the target's default.
    for (const auto &configuration : target.buildConfigurations()) {
        if (configuration->name() == name) {
            return configuration;
        }
    }
    // The target serves as its own reader here, and its own object gives the list; the result is
    // null when that list names no default or none has that name.
    return defaultOfList(target, target.pbx_ownObject(), target.buildConfigurations());
}

std::optional<std::string> XAStandInProject::baseConfigurationPath(const XAProjectBuildConfiguration &configuration) {
    // No base file, or one without a disk path, gives no value.
    std::shared_ptr<XAProjectFile> file = configuration.configFile();
    return file ? file->pathOnDisk() : std::nullopt;
}
