#include "platform/devtools/xcodebuild/XALocalSwiftPackages.h"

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
        // A link is not followed, so that one to "/" cannot lead the search through the file system.
        if (entry->symlink_status(error).type() == fs::file_type::directory && !name.starts_with(".") &&
            !kSkippedFolders.contains(name) && entry->path().extension() != ".xcodeproj" &&
            entry->path().extension() != ".xcworkspace") {
            collectPackageFolders(entry->path(), depth - 1, found);
        }
    }
}

// The arguments of each call of `.<function>(` in a manifest, with what nested parentheses and brackets hold left
// out: only the call's own labels remain (a target's `path:`, not that of a product it depends on).
std::vector<std::string> manifestCallArguments(const std::string &manifest, const std::string &function) {
    std::vector<std::string> calls;
    const std::regex call("\\." + function + "\\s*\\(");
    for (std::sregex_iterator match(manifest.begin(), manifest.end(), call), end; match != end; ++match) {
        std::string arguments;
        int depth = 0;
        bool inString = false;
        for (std::size_t at = match->position() + match->length(); at < manifest.size(); ++at) {
            const char character = manifest[at];
            if (inString) {
                if (character == '\\' && at + 1 < manifest.size()) {
                    if (depth == 0) {
                        arguments += manifest.substr(at, 2);
                    }
                    ++at;
                    continue;
                }
                inString = character != '"';
            } else if (character == '"') {
                inString = true;
            } else if (character == '(' || character == '[') {
                ++depth;
            } else if (character == ')' || character == ']') {
                if (depth-- == 0) {
                    break;
                }
                continue;
            }
            if (depth == 0) {
                arguments += character;
            }
        }
        calls.push_back(arguments);
    }
    return calls;
}

// The string a call's argument with this label holds, if it has one.
std::optional<std::string> labelledString(const std::string &arguments, const std::string &label) {
    const std::regex argument("(?:^|[,(\\s])" + label + "\\s*:\\s*\"([^\"]*)\"");
    std::smatch match;
    if (std::regex_search(arguments, match, argument)) {
        return match[1].str();
    }
    return std::nullopt;
}

// A target that a package's manifest declares, with the folders its manifest gives it.
struct ManifestTarget {
    std::string name;
    std::optional<std::string> path;              // its sources, relative to the package; else Sources/<name>
    std::optional<std::string> publicHeadersPath; // relative to its sources; else include
};

std::string manifestOf(const fs::path &package) {
    return XAContentsOfFile((package / "Package.swift").string(), nullptr).value_or("");
}

std::vector<ManifestTarget> manifestTargets(const std::string &manifest) {
    std::vector<ManifestTarget> targets;
    for (const std::string &arguments : manifestCallArguments(manifest, "target")) {
        if (std::optional<std::string> name = labelledString(arguments, "name")) {
            targets.push_back(
                {*name, labelledString(arguments, "path"), labelledString(arguments, "publicHeadersPath")});
        }
    }
    return targets;
}

// The public header folder of a target the manifest declares: below its path, else below the first of the folders
// that SwiftPM looks in that holds a folder of the target's name.
fs::path publicHeaderFolder(const fs::path &package, const ManifestTarget &target) {
    fs::path sources = package / "Sources" / target.name;
    if (target.path) {
        sources = package / *target.path;
    } else {
        for (const char *root : {"Sources", "Source", "src", "srcs"}) {
            std::error_code error;
            if (fs::is_directory(package / root / target.name, error)) {
                sources = package / root / target.name;
                break;
            }
        }
    }
    return sources / target.publicHeadersPath.value_or("include");
}

// Whether the manifest names a library product or a target of that name.
bool manifestDeclares(const std::string &manifest, const std::string &product) {
    for (const char *function : {"library", "target"}) {
        for (const std::string &arguments : manifestCallArguments(manifest, function)) {
            if (labelledString(arguments, "name") == product) {
                return true;
            }
        }
    }
    return false;
}

// The folder of the local package that makes `product`, among the candidate package folders.
std::optional<fs::path> packageOfProduct(const std::vector<fs::path> &packages, const std::string &product) {
    for (const fs::path &package : packages) {
        std::error_code error;
        if (fs::is_directory(package / "Sources" / product / "include", error) ||
            manifestDeclares(manifestOf(package), product)) {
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
    const std::string manifest = manifestOf(package);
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
    std::set<std::string> ownFolders;
    const auto addModule = [&own, &ownFolders](const std::string &targetName, const fs::path &include) {
        XALocalPackageModule module = moduleOfHeaderFolder(targetName, include);
        if (ownFolders.insert(module.headerFolder).second) {
            own.push_back(module);
        }
    };
    // The targets the manifest declares, in the folders it gives them (`path:`, `publicHeadersPath:`), then any other
    // public header folder in the conventional place.
    for (const ManifestTarget &target : manifestTargets(manifestOf(package))) {
        const fs::path include = publicHeaderFolder(package, target);
        if (fs::is_directory(include, error)) {
            addModule(target.name, include);
        }
    }
    for (fs::directory_iterator entry(package / "Sources", error), end; !error && entry != end;
         entry.increment(error)) {
        if (fs::is_directory(entry->path() / "include", error)) {
            addModule(entry->path().filename().string(), entry->path() / "include");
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
