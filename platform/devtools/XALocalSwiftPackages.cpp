#include "platform/devtools/XALocalSwiftPackages.h"

#include "core/XAPaths.h"
#include "core/XAValue.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// How deep below the project's folder package folders are looked for, and which folders are never packages of it.
constexpr int kPackageSearchDepth = 3;
const std::set<std::string> kSkippedFolders = {"build", "Build", "DerivedData", "Pods", "Carthage", "node_modules"};

bool isPackageFolder(const fs::path &folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "Package.swift", error);
}

void collectPackageFolders(const fs::path &folder, int depth, std::vector<fs::path> &found) {
    if (isPackageFolder(folder)) {
        found.push_back(folder);
    }
    if (depth == 0) {
        return;
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (entry->is_directory(error) && !name.starts_with(".") && !kSkippedFolders.contains(name) &&
            entry->path().extension() != ".xcodeproj" && entry->path().extension() != ".xcworkspace") {
            collectPackageFolders(entry->path(), depth - 1, found);
        }
    }
}

// The folder of the local package that makes `product`, among the packages below the project's folder.
std::optional<fs::path> packageOfProduct(const std::vector<fs::path> &packages, const std::string &product) {
    for (const fs::path &package : packages) {
        std::error_code error;
        if (fs::is_directory(package / "Sources" / product / "include", error)) {
            return package;
        }
    }
    for (const fs::path &package : packages) {
        if (package.filename() == product) {
            return package;
        }
    }
    return std::nullopt;
}

// The local packages a manifest depends on: `.package(path: "../Other")`, relative to the package's folder.
std::vector<fs::path> manifestLocalDependencies(const fs::path &package) {
    const std::string manifest = XAContentsOfFile((package / "Package.swift").string(), nullptr).value_or("");
    static const std::regex kPathDependency(
        R"re(\.package\s*\(\s*(?:name\s*:\s*"[^"]*"\s*,\s*)?path\s*:\s*"([^"]+)")re");
    std::vector<fs::path> dependencies;
    for (std::sregex_iterator match(manifest.begin(), manifest.end(), kPathDependency), end; match != end; ++match) {
        dependencies.push_back(package / (*match)[1].str());
    }
    return dependencies;
}

void addPackageHeaderFolders(const fs::path &package, std::set<std::string> &visited,
                             std::vector<std::string> &folders) {
    const std::string key = xa_stringByStandardizingPath(package.string());
    if (!isPackageFolder(package) || !visited.insert(key).second) {
        return;
    }
    std::error_code error;
    std::vector<std::string> includes;
    for (fs::directory_iterator entry(package / "Sources", error), end; !error && entry != end;
         entry.increment(error)) {
        if (fs::is_directory(entry->path() / "include", error)) {
            includes.push_back(xa_stringByStandardizingPath((entry->path() / "include").string()));
        }
    }
    std::sort(includes.begin(), includes.end());
    folders.insert(folders.end(), includes.begin(), includes.end());
    for (const fs::path &dependency : manifestLocalDependencies(package)) {
        addPackageHeaderFolders(dependency, visited, folders);
    }
}

} // namespace

std::vector<std::string> XALocalPackageHeaderFolders(const XAProjectTarget &target, const std::string &projectFolder) {
    const XAValue *own = target.pbx_ownObject();
    const XAValue *list = own ? own->get("packageProductDependencies") : nullptr;
    const XAValue::Array *ids = list ? list->array() : nullptr;
    std::vector<std::string> folders;
    if (!ids || ids->empty()) {
        return folders;
    }
    std::optional<std::vector<fs::path>> packagesBelowProject; // looked for once, when needed
    std::set<std::string> visited;
    for (const XAValue &id : *ids) {
        const XAValue *dependency = id.string() ? target.pbx_dictForID(*id.string()) : nullptr;
        const std::string *product = dependency ? dependency->stringForKey("productName") : nullptr;
        if (!product) {
            continue;
        }
        const std::string *packageID = dependency->stringForKey("package");
        if (packageID) {
            const XAValue *reference = target.pbx_dictForID(*packageID);
            const std::string *isa = reference ? reference->stringForKey("isa") : nullptr;
            const std::string *path = reference ? reference->stringForKey("relativePath") : nullptr;
            if (isa && *isa == "XCLocalSwiftPackageReference" && path) {
                addPackageHeaderFolders(fs::path(projectFolder) / *path, visited, folders);
            }
            continue; // a remote package: a dependency the build would fetch
        }
        if (!packagesBelowProject) {
            packagesBelowProject.emplace();
            collectPackageFolders(projectFolder, kPackageSearchDepth, *packagesBelowProject);
            std::sort(packagesBelowProject->begin(), packagesBelowProject->end());
        }
        if (std::optional<fs::path> package = packageOfProduct(*packagesBelowProject, *product)) {
            addPackageHeaderFolders(*package, visited, folders);
        }
    }
    return folders;
}
