#include "platform/devtools/XALocalSwiftPackages.h"

#include "core/XAPaths.h"
#include "core/XAValue.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <cctype>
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

// The folder of the local package that makes `product`, among the candidate package folders.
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

// The target's name as a C identifier, as the package's module is named: other characters become underscores, and a
// leading digit gets one in front.
std::string moduleName(const std::string &targetName) {
    std::string name = targetName;
    for (char &character : name) {
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '_') {
            character = '_';
        }
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) {
        name.insert(name.begin(), '_');
    }
    return name;
}

// Whether a folder holds anything but hidden files (.DS_Store, a placeholder that keeps it in version control).
bool hasVisibleEntries(const fs::path &folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->path().filename().string().starts_with(".")) {
            return true;
        }
    }
    return false;
}

// The module of a target's public header folder: the package's own module map, else the umbrella header the generated
// one names, else the folder itself as the umbrella; a folder with nothing but hidden files makes no module.
XALocalPackageModule moduleOfHeaderFolder(const std::string &targetName, const fs::path &include) {
    XALocalPackageModule module;
    module.name = moduleName(targetName);
    module.headerFolder = xa_stringByStandardizingPath(include.string());
    std::error_code error;
    if (fs::is_regular_file(include / "module.modulemap", error)) {
        module.ownModuleMap = module.headerFolder + "/module.modulemap";
        return module;
    }
    for (const fs::path &umbrella : {include / (module.name + ".h"), include / module.name / (module.name + ".h")}) {
        if (fs::is_regular_file(umbrella, error)) {
            module.umbrellaHeader = xa_stringByStandardizingPath(umbrella.string());
            return module;
        }
    }
    module.definesModule = hasVisibleEntries(include);
    return module;
}

void addPackageModules(const fs::path &package, std::set<std::string> &visited,
                       std::vector<XALocalPackageModule> &modules) {
    const std::string key = xa_stringByStandardizingPath(package.string());
    if (!isPackageFolder(package) || !visited.insert(key).second) {
        return;
    }
    std::error_code error;
    std::vector<XALocalPackageModule> own;
    for (fs::directory_iterator entry(package / "Sources", error), end; !error && entry != end;
         entry.increment(error)) {
        if (fs::is_directory(entry->path() / "include", error)) {
            own.push_back(moduleOfHeaderFolder(entry->path().filename().string(), entry->path() / "include"));
        }
    }
    std::sort(own.begin(), own.end(), [](const XALocalPackageModule &left, const XALocalPackageModule &right) {
        return left.headerFolder < right.headerFolder;
    });
    modules.insert(modules.end(), own.begin(), own.end());
    for (const fs::path &dependency : manifestLocalDependencies(package)) {
        addPackageModules(dependency, visited, modules);
    }
}

// The list an object holds under a key; an empty one when it holds none.
const XAValue::Array &listOf(const XAValue *object, const char *key) {
    static const XAValue::Array kNone;
    const XAValue *list = object ? object->get(key) : nullptr;
    return list && list->array() ? *list->array() : kNone;
}

// The package products the target uses: those its packageProductDependencies list, then those its Frameworks phases
// link through a build file's productRef (which Xcode links also where the list leaves them out), each once.
std::vector<std::string> productDependencyIDs(const XAProjectTarget &target) {
    std::vector<std::string> ids;
    const auto add = [&ids](const std::string *id) {
        if (id && std::find(ids.begin(), ids.end(), *id) == ids.end()) {
            ids.push_back(*id);
        }
    };
    for (const XAValue &id : listOf(target.pbx_ownObject(), "packageProductDependencies")) {
        add(id.string());
    }
    for (const auto &phase : target.buildPhases()) {
        if (phase->phaseType() != XAProjectBuildPhaseTypeFrameworks) {
            continue;
        }
        for (const XAValue &id : listOf(phase->pbx_ownObject(), "files")) {
            const XAValue *buildFile = id.string() ? target.pbx_dictForID(*id.string()) : nullptr;
            add(buildFile ? buildFile->stringForKey("productRef") : nullptr);
        }
    }
    return ids;
}

} // namespace

std::string XAGeneratedModuleMap(const XALocalPackageModule &module) {
    const std::string umbrella = module.umbrellaHeader.empty() ? "umbrella \"" + module.headerFolder + "\""
                                                               : "umbrella header \"" + module.umbrellaHeader + "\"";
    return "module " + module.name + " {\n    " + umbrella + "\n    export *\n}\n";
}

std::vector<XALocalPackageModule> XALocalPackageModules(const XAProjectTarget &target, const std::string &projectFolder,
                                                        const std::vector<std::string> &referencedPackageFolders) {
    std::vector<XALocalPackageModule> modules;
    std::optional<std::vector<fs::path>> candidatePackages; // looked for once, when needed
    std::set<std::string> visited;
    for (const std::string &id : productDependencyIDs(target)) {
        const XAValue *dependency = target.pbx_dictForID(id);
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
                addPackageModules(fs::path(projectFolder) / *path, visited, modules);
            }
            continue; // a remote package: a dependency the build would fetch
        }
        if (!candidatePackages) {
            std::vector<fs::path> below;
            collectPackageFolders(projectFolder, kPackageSearchDepth, below);
            std::sort(below.begin(), below.end());
            candidatePackages.emplace(referencedPackageFolders.begin(), referencedPackageFolders.end());
            candidatePackages->insert(candidatePackages->end(), below.begin(), below.end());
        }
        if (std::optional<fs::path> package = packageOfProduct(*candidatePackages, *product)) {
            addPackageModules(*package, visited, modules);
        }
    }
    return modules;
}
