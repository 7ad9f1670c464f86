/*
 * Builds the JSON text of a clang virtual file-system overlay: the pairs are grouped by the folder
 * of their virtual path, and each folder becomes a directory root that lists its files with their
 * paths on disk.
 */
#include "platform/devtools/XAFileSystemOverlay.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

std::string XAFileSystemOverlayText(const std::vector<std::pair<std::string, std::string>> &files, bool externalNames) {
    // A std::map, so the roots come out sorted by folder, files of one folder share a root, and a
    // path without a folder falls under the empty name.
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
    return nlohmann::json{{"version", 0}, {"use-external-names", externalNames}, {"roots", roots}}.dump(1);
}
