#pragma once

// Paths looked up as a case-insensitive file system finds them (xa_existingPathIgnoringCase), for many lookups in the
// same folders: each folder is listed once, on its first lookup, and its listing kept while the object lives. A
// project's sources import their headers by names that exist in other folders far more often than in their own, so
// without the listings every import would list the importing file's folder again, and a folder of thousands of files
// would be listed thousands of times. Files made or removed after a folder was listed are not seen.

#include <map>
#include <optional>
#include <string>
#include <vector>

class XAPathsIgnoringCase {
public:
    // The answer of xa_existingPathIgnoringCase(path), with the folders' listings read once.
    std::optional<std::string> existingPath(const std::string &path);

private:
    // The item of `folder` named `name`, else the one item whose name differs from it in letter case only.
    std::optional<std::string> entry(const std::string &folder, const std::string &name);

    // Folder -> lower-cased name -> the names of its items with that lower-cased name.
    std::map<std::string, std::map<std::string, std::vector<std::string>>> listings_;
};
