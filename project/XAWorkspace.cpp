/*
 * Reads an Xcode workspace bundle in two separate steps. readWorkspaceDataWithProgress sets the
 * display name, loads and parses "contents.xcworkspacedata", refuses documents that nest too deep,
 * and hands the document to gatherInfoFromXMLDocument. That walks "Group" and "FileRef" elements
 * recursively through fileRefPathsFromElement, resolving each location against the enclosing
 * group's path or the bundle's folder. gatherSchemeNamesWithProgress runs `xcodebuild -list` in
 * the bundle's folder and keeps the names under its "Schemes:" header.
 */
#include "project/XAWorkspace.h"

#include "core/XAFileKind.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XATaskFailure.h"
#include "project/XADevEnvironment.h"
#include "project/XAXMLNesting.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// An empty handler drops the message, so every read may be given no handler at all.
void send(const XAProgressHandler &progress, XAProgressMessageKind kind, const std::string &message) {
    if (progress) {
        progress(XAProgressMessage(kind, message));
    }
}

void sendError(const XAProgressHandler &progress, const std::string &message) {
    send(progress, XAProgressMessageKindError, message);
}

// Trimmed, then ASCII-lowercased, so " Group" and "group" compare equal, and an indented
// "Schemes:" header is still recognised.
std::string lowercasedKind(const std::string &kind) { return xa_asciiLowercased(xa_trimmed(kind)); }

// The scheme lines of `xcodebuild -list`: those indented by eight blanks right after the "Schemes:" line.
std::vector<std::string> schemeNamesFromListOutput(const std::string &output) {
    std::vector<std::string> names;
    // Turns true on the header line itself, so only the lines after it are read as names.
    bool inSchemes = false;
    for (const std::string &line : xa_lines(output)) {
        if (!inSchemes) {
            inSchemes = lowercasedKind(line) == "schemes:";
        } else if (line.starts_with("        ")) {
            const std::string name = xa_trimmed(line);
            // A repeated name keeps the place of its first appearance.
            if (std::ranges::find(names, name) == names.end()) {
                names.push_back(name);
            }
        } else {
            // The first line not indented by eight blanks, such as a blank line or the next
            // section's header, ends the list; "    Schemes:", "        App", "        App", ""
            // gives ["App"].
            break;
        }
    }
    return names;
}

} // namespace

XAWorkspace::XAWorkspace(std::string xcworkspacePath) : xcworkspacePath_(std::move(xcworkspacePath)) {}

void XAWorkspace::setXcodebuildRunnerForTesting(XAXcodebuildRunner runner) { xcodebuildRunner_ = std::move(runner); }

// The folder that holds the bundle: "/src/Shop.xcworkspace" gives "/src".
std::string XAWorkspace::containerFolder() const { return xa_stringByDeletingLastPathComponent(xcworkspacePath_); }

bool XAWorkspace::readWorkspaceDataWithProgress(const XAProgressHandler &progress) {
    if (xcworkspacePath_.empty()) {
        sendError(progress, "No path to xcworkspace given");
        return false;
    }
    const std::vector<std::string> components = xa_pathComponents(xcworkspacePath_);
    const std::string bundleName = xa_lastPathComponent(xcworkspacePath_);
    // "/src/App.xcodeproj/project.xcworkspace" gives "App (Project workspace)"; a bare
    // "project.xcworkspace" has one component and is named "project". The name is set before the
    // file is read, so it holds even when a later step fails.
    if (bundleName == "project.xcworkspace" && components.size() > 1) {
        workspaceName_ = xa_stringByDeletingPathExtension(components[components.size() - 2]) + " (Project workspace)";
    } else {
        workspaceName_ = xa_stringByDeletingPathExtension(bundleName);
    }
    XAError error;
    std::optional<std::string> data = XAContentsOfFile(
        xa_stringByAppendingPathComponent(xcworkspacePath_, "contents.xcworkspacedata"), &error, XAFileKindProjectFile);
    if (!data) {
        sendError(progress, "Could not read workspace data: " + error.message);
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(data->data(), data->size());
    if (!parsed) {
        sendError(progress, "Could not parse workspace data XML: " + std::string(parsed.description()));
        return false;
    }
    if (XAXMLNestsTooDeep(document)) { // its groups are read recursively
        sendError(progress, "Could not read workspace data XML: " + XAXMLTooDeepReason());
        return false;
    }
    return gatherInfoFromXMLDocument(document, progress);
}

bool XAWorkspace::gatherInfoFromXMLDocument(const pugi::xml_document &document, const XAProgressHandler &progress) {
    // Replaces the previous paths and returns true whatever was skipped, since bad elements are
    // only reported.
    fileReferencePaths_ = fileRefPathsFromElement(document.document_element(), containerFolder(), progress);
    return true;
}

std::vector<std::string> XAWorkspace::fileRefPathsFromElement(const pugi::xml_node &element,
                                                              const std::string &parentGroupPath,
                                                              const XAProgressHandler &progress) const {
    std::vector<std::string> paths;
    for (const pugi::xml_node &child : element.children()) {
        const std::string name = child.name();
        if (child.type() != pugi::node_element || (name != "Group" && name != "FileRef")) {
            continue;
        }
        const std::string location = child.attribute("location").value();
        // A path that itself holds a colon, "absolute:/a:b", splits into three parts and is
        // reported as an error.
        const std::vector<std::string> parts = xa_componentsSeparatedByString(location, ":");
        if (parts.size() != 2) {
            sendError(progress, "Unknown workspace " + name + " location format: " + location);
            continue;
        }
        const std::string kind = lowercasedKind(parts[0]);
        std::string path;
        if (kind == "absolute") {
            path = parts[1];
        } else if (kind == "group") {
            // The parent path is already resolved: with the bundle in "/src", "group:Apps" becomes
            // "/src/Apps", and a "group:Shop.xcodeproj" inside it becomes
            // "/src/Apps/Shop.xcodeproj". An unknown kind leaves the path empty.
            path = xa_stringByAppendingPathComponent(parentGroupPath, parts[1]);
        } else if (kind == "container") {
            path = xa_stringByAppendingPathComponent(containerFolder(), parts[1]);
        }
        path = xa_stringByStandardizingPath(path);
        if (path.empty()) {
            continue;
        }
        if (name == "Group") {
            // The group's own path is not checked on disk; its members are flattened in place, in
            // document order.
            std::vector<std::string> grouped = fileRefPathsFromElement(child, path, progress);
            paths.insert(paths.end(), grouped.begin(), grouped.end());
        } else if (std::error_code ignored; std::filesystem::exists(path, ignored)) {
            paths.push_back(path);
        } else {
            // A member that is not there yet is normal: a CocoaPods workspace names "Pods.xcodeproj" before
            // `pod install` has made it. A note, not an error.
            send(progress, XAProgressMessageKindInfo, "Workspace FileRef not found on disk: " + path);
        }
    }
    return paths;
}

bool XAWorkspace::gatherSchemeNamesWithProgress(const XAProgressHandler &progress) {
    // Only the bundle's name is passed, because the command runs in the bundle's folder.
    const std::vector<std::string> arguments = {"-workspace", xa_lastPathComponent(xcworkspacePath_), "-list"};
    const XATaskResults results =
        xcodebuildRunner_
            ? xcodebuildRunner_(containerFolder(), arguments)
            : XADevEnvironment::sharedEnvironment().resultsOfXcodebuildInDir(containerFolder(), arguments);
    // Either failure is reported and returns false, leaving the scheme names unchanged.
    if (results.exitStatus != 0 || results.error) {
        sendError(progress, XATaskFailureDescription("xcodebuild", results));
        return false;
    }
    // What it warns of (a scheme file it did not read) explains a scheme missing from the list.
    for (const std::string &line : xa_componentsSeparatedByString(results.standardError.value_or(""), "\n")) {
        if (!xa_trimmed(line).empty()) {
            send(progress, XAProgressMessageKindWarning, xa_trimmed(line));
        }
    }
    schemeNames_ = schemeNamesFromListOutput(results.standardOutput.value_or(""));
    return true;
}
