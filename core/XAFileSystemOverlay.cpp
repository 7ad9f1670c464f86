#include "core/XAFileSystemOverlay.h"

#include "core/XAPaths.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

std::vector<std::string> XAWriteEmptyFileOverlay(const std::vector<std::string> &paths, const std::string &folder) {
    if (paths.empty()) {
        return {};
    }
    const std::string empty = (std::filesystem::path(folder) / "empty-file").string();
    const std::string overlay = (std::filesystem::path(folder) / "files-not-regular-overlay.yaml").string();
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string &path : paths) {
        files.emplace_back(path, empty);
    }
    if (!XAWriteFileIfChanged(empty, "") || !XAWriteFileIfChanged(overlay, XAOverlayText(files))) {
        return {};
    }
    return {"-ivfsoverlay", overlay};
}

std::string XAOverlayText(const std::vector<std::pair<std::string, std::string>> &files) {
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

bool XAWriteFileIfChanged(const std::string &path, const std::string &text) {
    if (XAContentsOfFile(path, nullptr) == text) {
        return true;
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return XAWriteFileAtomically(path, text, nullptr);
}
