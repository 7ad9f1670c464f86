#include "platform/devtools/xcodebuild/XAStandInScheme.h"

#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "platform/devtools/xcodebuild/XAStandInXMLFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <pwd.h>
#include <unistd.h>

namespace {

// The path a location such as "container:App.xcodeproj" stands for, against `folder`; no value for kinds that name
// no place in the file system ("developer:", "self:") or a malformed location.
std::optional<std::string> resolvedLocation(const std::string &location, const std::string &folder) {
    // The location splits at its first colon: "group:Sub/App.xcodeproj" gives kind "group" and
    // path "Sub/App.xcodeproj".
    const std::size_t colon = location.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const std::string kind = location.substr(0, colon);
    const std::string path = location.substr(colon + 1);
    if (kind == "absolute") {
        // "absolute:" with nothing after it names no place, so it gives no value.
        return path.empty() ? std::nullopt : std::optional(xa_stringByStandardizingPath(path));
    }
    if (kind == "container" || kind == "group") {
        // An absolute path under "container:" or "group:" ignores `folder` and is only
        // standardised.
        if (xa_isAbsolutePath(path)) {
            return xa_stringByStandardizingPath(path);
        }
        // An empty path stands for the folder itself. With folder "/w", "container:App.xcodeproj"
        // gives "/w/App.xcodeproj".
        return xa_stringByStandardizingPath(path.empty() ? folder : xa_stringByAppendingPathComponent(folder, path));
    }
    return std::nullopt;
}

// A missing attribute does not count as "NO", so callers default to building the entry.
bool attributeIsNo(const pugi::xml_attribute &attribute) { return attribute && std::string(attribute.value()) == "NO"; }

// The target that an element's BuildableReference names, built for every action; no value without one, or when its
// container names no place.
std::optional<XAStandInSchemeBuildEntry> buildableReference(const pugi::xml_node &element,
                                                            const std::string &containerFolder) {
    // Without a BuildableReference the ReferencedContainer value is empty and has no colon, so it
    // also resolves to no value. The check below covers both cases.
    const pugi::xml_node reference = element.child("BuildableReference");
    std::optional<std::string> projectPath =
        resolvedLocation(reference.attribute("ReferencedContainer").value(), containerFolder);
    if (!reference || !projectPath) {
        return std::nullopt;
    }
    // The identifier and the name are copied as they stand, so either may be empty.
    return XAStandInSchemeBuildEntry{reference.attribute("BlueprintIdentifier").value(),
                                     reference.attribute("BlueprintName").value(), *projectPath};
}

// The scheme files of one xcschemes folder, sorted by file name.
std::vector<std::string> schemeFilesIn(const std::string &folder) {
    std::vector<std::string> files;
    // A missing or unreadable folder ends the loop through `error`, which gives an empty list
    // instead of a failure.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".xcscheme" && entry->is_regular_file(error)) {
            files.push_back(entry->path().string());
        }
    }
    // All paths share one folder, so sorting the full paths orders them by file name, whatever
    // order the directory listing used.
    std::sort(files.begin(), files.end());
    return files;
}

// Walks a workspace's Group and FileRef elements depth first. A Group's resolved path becomes the
// base for its children. For example, Group "group:Libs" under "/w" gives "/w/Libs", and a FileRef
// "group:Net.xcodeproj" inside it gives "/w/Libs/Net.xcodeproj".
void collectProjectReferences(const pugi::xml_node &parent, const std::string &groupFolder,
                              const std::string &workspaceFolder, std::vector<std::string> &paths,
                              std::vector<std::string> &warnings) {
    for (const pugi::xml_node &element : parent.children()) {
        const std::string name = element.name();
        if (name != "Group" && name != "FileRef") {
            continue;
        }
        const std::string location = element.attribute("location").value();
        // "container:" locations always resolve against the workspace's folder, at any depth of
        // Group nesting.
        const bool containerKind = location.starts_with("container:");
        std::optional<std::string> path = resolvedLocation(location, containerKind ? workspaceFolder : groupFolder);
        // A Group whose location resolves nowhere is skipped together with everything inside it.
        if (!path) {
            continue;
        }
        if (name == "Group") {
            collectProjectReferences(element, *path, workspaceFolder, paths, warnings);
        } else if (xa_pathExtension(*path) == "xcodeproj") {
            std::error_code error;
            // A project counts as present only if its project.pbxproj exists. A missing one is
            // only a warning.
            if (!std::filesystem::exists(*path + "/project.pbxproj", error)) {
                warnings.push_back("The project '" + *path + "' that the workspace refers to does not exist.");
            } else if (std::find(paths.begin(), paths.end(), *path) == paths.end()) {
                paths.push_back(*path);
            }
        }
    }
}

} // namespace

std::optional<XAStandInScheme> XAReadStandInScheme(const std::string &path, const std::string &containerFolder,
                                                   bool shared, std::string *errorMessage) {
    pugi::xml_document document;
    const std::string failure = XALoadStandInXMLFile(document, path, XAFileKindProjectFile);
    const pugi::xml_node root = document.child("Scheme");
    // A file that loads but has no Scheme root element is also a failure, and the message says so.
    if (!failure.empty() || !root) {
        if (errorMessage) {
            *errorMessage = "The scheme file '" + path +
                            "' cannot be read: " + (failure.empty() ? std::string("it holds no scheme.") : failure);
        }
        return std::nullopt;
    }
    XAStandInScheme scheme;
    // "/p/App.xcodeproj/xcshareddata/xcschemes/App Tests.xcscheme" gives the name "App Tests".
    scheme.name = xa_stringByDeletingPathExtension(xa_lastPathComponent(path));
    scheme.path = path;
    scheme.shared = shared;
    const pugi::xml_node entries = root.child("BuildAction").child("BuildActionEntries");
    // Entries whose reference does not resolve are dropped without a warning.
    for (const pugi::xml_node &entry : entries.children("BuildActionEntry")) {
        if (std::optional<XAStandInSchemeBuildEntry> built = buildableReference(entry, containerFolder)) {
            // Each flag stays true unless its attribute is exactly "NO".
            built->buildForRunning = !attributeIsNo(entry.attribute("buildForRunning"));
            built->buildForTesting = !attributeIsNo(entry.attribute("buildForTesting"));
            scheme.buildEntries.push_back(std::move(*built));
        }
    }
    // The test action's testables are built for testing, those the build action lists among them where it lists them.
    const pugi::xml_node testables = root.child("TestAction").child("Testables");
    for (const pugi::xml_node &testable : testables.children("TestableReference")) {
        std::optional<XAStandInSchemeBuildEntry> tested = buildableReference(testable, containerFolder);
        if (!tested) {
            continue;
        }
        XAStandInSchemeBuildEntry &entry = *tested;
        // A testable added here is built only for testing.
        entry.buildForRunning = false;
        // A testable matches an existing entry only if its project path, name and identifier all
        // match.
        auto listed = std::find_if(scheme.buildEntries.begin(), scheme.buildEntries.end(), [&](const auto &known) {
            return known.projectPath == entry.projectPath && known.blueprintName == entry.blueprintName &&
                   known.blueprintIdentifier == entry.blueprintIdentifier;
        });
        if (listed == scheme.buildEntries.end()) {
            scheme.buildEntries.push_back(std::move(entry));
        } else {
            // A matching build entry is turned on for testing even if it said
            // buildForTesting="NO". Its buildForRunning is left unchanged.
            listed->buildForTesting = true;
        }
    }
    const pugi::xml_attribute launchConfiguration = root.child("LaunchAction").attribute("buildConfiguration");
    // An empty buildConfiguration leaves launchConfiguration unset rather than empty.
    if (launchConfiguration && *launchConfiguration.value()) {
        scheme.launchConfiguration = launchConfiguration.value();
    }
    return scheme;
}

std::optional<std::vector<std::string>> XAWorkspaceProjectPaths(const std::string &xcworkspacePath,
                                                                std::vector<std::string> &warnings,
                                                                std::string *errorMessage) {
    const std::string contentsPath = xcworkspacePath + "/contents.xcworkspacedata";
    pugi::xml_document document;
    const std::string failure = XALoadStandInXMLFile(document, contentsPath, XAFileKindProjectFile);
    if (!failure.empty()) {
        if (errorMessage) {
            *errorMessage = "The workspace file '" + contentsPath + "' cannot be read: " + failure;
        }
        return std::nullopt;
    }
    // The folder that holds the .xcworkspace is the base for both the "group:" and the
    // "container:" locations at the top level.
    const std::string folder = xa_stringByDeletingLastPathComponent(xcworkspacePath);
    std::vector<std::string> paths;
    collectProjectReferences(document.document_element(), folder, folder, paths, warnings);
    return paths;
}

std::optional<XAStandInSchemeContainer> XAStandInSchemeContainer::workspace(const std::string &xcworkspacePath,
                                                                            std::string *errorMessage) {
    XAStandInSchemeContainer container;
    container.isWorkspace_ = true;
    // The path is made absolute and standardised. schemes() uses it as a bundle path, and
    // autocreatesSchemes() builds the settings path from it.
    container.path_ = xa_stringByStandardizingPath(xa_absoluteCLIPath(xcworkspacePath));
    std::optional<std::vector<std::string>> projects =
        XAWorkspaceProjectPaths(container.path_, container.warnings_, errorMessage);
    // The error message is already filled in by XAWorkspaceProjectPaths. Warnings from a
    // successful read stay in the container.
    if (!projects) {
        return std::nullopt;
    }
    container.projectPaths_ = std::move(*projects);
    return container;
}

XAStandInSchemeContainer XAStandInSchemeContainer::project(const std::string &xcodeprojPath) {
    XAStandInSchemeContainer container;
    container.path_ = xa_stringByStandardizingPath(xa_absoluteCLIPath(xcodeprojPath));
    // A project container lists itself as its only project.
    container.projectPaths_ = {container.path_};
    return container;
}

std::string XAStandInSchemeContainer::name() const {
    // "/w/App.xcworkspace" gives "App".
    return xa_stringByDeletingPathExtension(xa_lastPathComponent(path_));
}

std::vector<XAStandInScheme> XAStandInSchemeContainer::schemes(
    const std::string &userName,
    const std::vector<std::pair<std::string, std::vector<std::string>>> &targetNamesByProject,
    std::vector<std::string> &warnings) const {
    std::vector<std::string> bundles;
    // The workspace bundle comes before its projects, so its schemes win any name clash within a
    // group.
    if (isWorkspace_) {
        bundles.push_back(path_);
    }
    bundles.insert(bundles.end(), projectPaths_.begin(), projectPaths_.end());

    std::vector<XAStandInScheme> schemes;
    std::set<std::string> names;
    std::set<std::string> bundlesWithSchemeFiles;
    // The shared pass runs first and `names` lasts across both passes, so a shared scheme shadows
    // a user scheme with the same name.
    for (const bool shared : {true, false}) {
        std::vector<XAStandInScheme> group;
        // An empty user name, or one holding "/", would not name a single xcuserdatad folder. The
        // loop then ends after the shared pass, since false is its last value.
        if (!shared && (userName.empty() || userName.find('/') != std::string::npos)) {
            break; // nobody's own schemes to read
        }
        for (const std::string &bundle : bundles) {
            const std::string folder = shared ? bundle + "/xcshareddata/xcschemes"
                                              : bundle + "/xcuserdata/" + userName + ".xcuserdatad/xcschemes";
            for (const std::string &file : schemeFilesIn(folder)) {
                // A bundle counts as having scheme files even when they all fail to read, and this
                // still stops automatic schemes for it.
                bundlesWithSchemeFiles.insert(bundle);
                std::string error;
                if (std::optional<XAStandInScheme> scheme =
                        XAReadStandInScheme(file, xa_stringByDeletingLastPathComponent(bundle), shared, &error)) {
                    group.push_back(std::move(*scheme));
                } else {
                    warnings.push_back(error);
                }
            }
        }
        // The stable sort keeps bundle order among schemes with the same name, so the first
        // bundle's scheme is the one kept below.
        std::stable_sort(group.begin(), group.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
        for (XAStandInScheme &scheme : group) {
            if (names.insert(scheme.name).second) {
                schemes.push_back(std::move(scheme));
            }
        }
    }
    if (!autocreatesSchemes()) {
        return schemes;
    }
    for (const auto &[projectPath, targetNames] : targetNamesByProject) {
        // Project paths are compared to the bundle paths as exact strings.
        if (bundlesWithSchemeFiles.contains(projectPath)) {
            continue;
        }
        for (const std::string &targetName : targetNames) {
            // A target whose name is already used by a scheme, or by an earlier target, gets no
            // scheme.
            if (names.insert(targetName).second) {
                XAStandInScheme scheme;
                scheme.name = targetName;
                // The made-up scheme has no path and no blueprint identifier. Its single entry
                // builds the target for running, and for testing by the field's default.
                scheme.buildEntries.push_back({"", targetName, projectPath, true});
                schemes.push_back(std::move(scheme));
            }
        }
    }
    return schemes;
}

bool XAStandInSchemeContainer::autocreatesSchemes() const {
    // A project keeps its settings in its embedded project.xcworkspace.
    const std::string settings =
        (isWorkspace_ ? path_ : path_ + "/project.xcworkspace") + "/xcshareddata/WorkspaceSettings.xcsettings";
    XAError error;
    const std::optional<XAValue> list = XAPropertyListFromFile(settings, &error);
    const XAValue *autocreate = list ? list->get("IDEWorkspaceSharedSettings_AutocreateContextsIfNeeded") : nullptr;
    // A missing or unreadable settings file, a missing key, or a value that boolean() gives
    // nothing for all mean schemes are made.
    return !autocreate || autocreate->boolean().value_or(true);
}

std::string XAStandInUserName() {
    // An empty USER counts as unset.
    if (const char *user = std::getenv("USER"); user && *user) {
        return user;
    }
    const struct passwd *entry = ::getpwuid(::getuid());
    // With no account entry the result is empty, and schemes() then skips the user's own schemes.
    return entry && entry->pw_name ? entry->pw_name : "";
}
