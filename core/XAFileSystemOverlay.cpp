/*
 * Writes and reads clang virtual file-system overlays in the JSON form that XAOverlayText
 * produces. XAWriteEmptyFileOverlay lays one shared empty file over each given path and writes
 * both files through XAWriteFileIfChanged, which leaves a file that already holds the same text
 * untouched. XAOverlaidPaths reads the overlays named after "-ivfsoverlay" back into the set of
 * paths they cover.
 */
#include "core/XAFileSystemOverlay.h"

#include "core/XAFileKind.h"
#include "core/XAPaths.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

std::vector<std::string> XAWriteEmptyFileOverlay(const std::vector<std::string> &paths, const std::string &folder) {
    if (paths.empty()) {
        return {};
    }
    // Every path maps to this one file: two paths give two entries whose external-contents is
    // "<folder>/empty-file".
    const std::string empty = (std::filesystem::path(folder) / "empty-file").string();
    const std::string overlay = (std::filesystem::path(folder) / "files-not-regular-overlay.yaml").string();
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string &path : paths) {
        files.emplace_back(path, empty);
    }
    // If either write fails, no arguments are returned.
    if (!XAWriteFileIfChanged(empty, "") || !XAWriteFileIfChanged(overlay, XAOverlayText(files))) {
        return {};
    }
    return {"-ivfsoverlay", overlay};
}

std::string XAOverlayText(const std::vector<std::pair<std::string, std::string>> &files) {
    // The map groups files by parent folder and sorts the folders; within a folder the input order
    // is kept. So the same files in the same order always give the same text, which lets
    // XAWriteFileIfChanged skip the write. "/a/b.h" and "/a/c.h" become one root "/a" with two
    // entries.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> folders;
    for (const auto &[virtualPath, external] : files) {
        const std::filesystem::path path(virtualPath);
        folders[path.parent_path().string()].emplace_back(path.filename().string(), external);
    }
    nlohmann::json roots = nlohmann::json::array();
    for (const auto &[folder, contents] : folders) {
        nlohmann::json entries = nlohmann::json::array();
        for (const auto &[name, external] : contents) {
            entries.push_back({{"name", name}, {"type", "file"}, {"external-contents", external}});
        }
        roots.push_back({{"name", folder}, {"type", "directory"}, {"contents", entries}});
    }
    // A name that is not UTF-8 cannot stand in the overlay's JSON: it is written with U+FFFD and finds nothing.
    return nlohmann::json{{"version", 0}, {"use-external-names", false}, {"roots", roots}}.dump(
        1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::set<std::string> XAOverlaidPaths(const std::vector<std::string> &arguments) {
    std::set<std::string> paths;
    // The bound keeps a path after each flag; a trailing "-ivfsoverlay" is ignored.
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index] != "-ivfsoverlay") {
            continue;
        }
        // An unreadable overlay becomes an empty string. Parsing without exceptions turns it, or
        // any invalid JSON, into a discarded value that is not an object, so it is skipped.
        const nlohmann::json overlay = nlohmann::json::parse(
            XAContentsOfFile(arguments[index + 1], nullptr, XAFileKindPropertyList).value_or(""), nullptr, false);
        if (!overlay.is_object() || !overlay.contains("roots") || !overlay["roots"].is_array()) {
            continue;
        }
        for (const nlohmann::json &root : overlay["roots"]) {
            if (!root.is_object() || !root.value("name", nlohmann::json()).is_string() ||
                !root.value("contents", nlohmann::json()).is_array()) {
                continue;
            }
            for (const nlohmann::json &file : root["contents"]) {
                if (file.is_object() && file.value("type", "") == "file" && file.value("name", "") != "") {
                    paths.insert(xa_stringByStandardizingPath(root["name"].get<std::string>() + "/" +
                                                              file["name"].get<std::string>()));
                }
            }
        }
    }
    return paths;
}

bool XAWriteFileIfChanged(const std::string &path, const std::string &text) {
    // A link in the file's place is replaced, never read: the compiler would read what it leads to.
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) &&
        XAContentsOfFile(path, nullptr) == text) {
        return true;
    }
    // An error from create_directories is ignored here; the write that follows then fails and
    // returns false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return XAWriteFileAtomically(path, text, nullptr);
}
