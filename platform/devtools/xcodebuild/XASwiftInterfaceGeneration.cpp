#include "platform/devtools/xcodebuild/XASwiftInterfaceGeneration.h"

#include "platform/devtools/xcodebuild/XAObjCHeaderText.h"

#include "core/XAPaths.h"
#include "core/XAString.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <string_view>

namespace {

namespace fs = std::filesystem;

bool hasModuleMap(const std::string &framework) {
    std::error_code error;
    return fs::exists(framework + "/Modules/module.modulemap", error);
}

// The framework of a module with a module map in the first of the folders that has one, as -F finds it; empty when
// none has.
std::string moduleFramework(const std::string &module, const std::vector<std::string> &folders) {
    for (const std::string &folder : folders) {
        if (const std::string framework = folder + "/" + module + ".framework"; hasModuleMap(framework)) {
            return framework;
        }
    }
    return {};
}

// The project's headers, by file name.
std::map<std::string, std::vector<std::string>> headersByName(const std::vector<std::string> &folders) {
    constexpr std::size_t kMostHeaders = 20000;
    std::map<std::string, std::vector<std::string>> headers;
    std::size_t count = 0;
    for (const std::string &folder : folders) {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const std::string path = entry->path().string();
            std::error_code kind;
            if (entry->is_regular_file(kind) && xa_pathExtension(path) == "h" && ++count <= kMostHeaders) {
                headers[entry->path().filename().string()].push_back(path);
            }
        }
    }
    return headers;
}

// The project's headers that a header imports, itself and whatever they import in turn, found by file name.
std::set<std::string> headersImportedFrom(const std::string &root,
                                          const std::map<std::string, std::vector<std::string>> &headers) {
    std::set<std::string> reached;
    std::vector<std::string> pending{root};
    while (!pending.empty()) {
        const std::string path = std::move(pending.back());
        pending.pop_back();
        if (!reached.insert(path).second) {
            continue;
        }
        std::set<std::string> modules;
        std::set<std::string> imported;
        XAReadHeaderImports(XAContentsOfFile(path, nullptr).value_or(""), modules, imported);
        for (const std::string &name : imported) {
            if (auto found = headers.find(name); found != headers.end()) {
                pending.insert(pending.end(), found->second.begin(), found->second.end());
            }
        }
    }
    return reached;
}

// Adds what a header declares to what the interface knows; its enumerations are named where the interface imports
// the header.
void addHeaderDeclarations(const std::string &text, bool imported, XASwiftInterfaceOptions &options) {
    XAObjCHeaderDeclarations declarations;
    XAReadObjCHeaderDeclarations(text, declarations);
    options.objcClasses.merge(declarations.classes);
    options.objcSuperclasses.merge(declarations.superclasses);
    options.objcProtocols.merge(declarations.protocols);
    options.objcBlockTypes.merge(declarations.blockTypes);
    options.objcFunctionResults.merge(declarations.functionResults);
    for (auto &[name, members] : declarations.classMembers) {
        std::vector<std::string> &known = options.objcClassMembers[name];
        known.insert(known.end(), members.begin(), members.end());
    }
    for (auto &[name, members] : declarations.typedMembers) {
        std::vector<XAObjCTypedMember> &known = options.objcTypedMembers[name];
        known.insert(known.end(), std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    }
    for (const auto &[name, pointee] : declarations.typedefs) {
        if (imported) {
            options.objcTypedefs.emplace(name, pointee);
        } else {
            options.unimportedTypedefs.insert(name);
        }
    }
    for (const auto &[enumeration, type] : declarations.enumerations) {
        options.objcEnumerations.emplace(enumeration, type);
        if (imported) {
            options.namedEnumerations.insert(enumeration);
        }
    }
}

// What the project's headers declare; the enumerations of the headers the interface imports are named.
void collectProjectDeclarations(const std::vector<std::string> &folders, const std::string &importedHeader,
                                XASwiftInterfaceOptions &options) {
    const std::map<std::string, std::vector<std::string>> headers = headersByName(folders);
    const std::set<std::string> imported =
        importedHeader.empty() ? std::set<std::string>() : headersImportedFrom(importedHeader, headers);
    for (const auto &[name, paths] : headers) {
        for (const std::string &path : paths) {
            addHeaderDeclarations(XAContentsOfFile(path, nullptr).value_or(""), imported.contains(path), options);
        }
    }
}

// The header of the project that the interface imports and that brings in the Objective-C declarations its Swift code
// sees: an app's bridging header, a framework's umbrella header ("Kit/Kit.h", found among the project's headers).
std::string importedProjectHeader(const XASwiftInterfaceOptions &options, const std::vector<std::string> &folders) {
    if (!options.bridgingHeader.empty() || options.umbrellaHeader.empty()) {
        return options.bridgingHeader;
    }
    const std::string name = options.umbrellaHeader.substr(options.umbrellaHeader.rfind('/') + 1);
    for (const std::string &folder : folders) {
        std::error_code error;
        if (fs::is_regular_file(folder + "/" + name, error)) {
            return folder + "/" + name;
        }
    }
    return {};
}

// The SDK's frameworks that the given ones import through their umbrella headers, with them, as far as they go
// (Cocoa brings in AppKit and Foundation): the header folders of those that exist.
std::vector<std::string> sdkFrameworkHeaderFolders(std::set<std::string> modules, const std::string &sdkFrameworks) {
    std::vector<std::string> folders;
    std::set<std::string> visited;
    while (!modules.empty()) {
        const std::string module = *modules.begin();
        modules.erase(modules.begin());
        const std::string folder = sdkFrameworks + module + ".framework/Headers";
        std::error_code error;
        if (!visited.insert(module).second || !fs::is_directory(folder, error)) {
            continue;
        }
        folders.push_back(folder);
        std::set<std::string> imported;
        std::set<std::string> headers;
        XAReadHeaderImports(XAContentsOfFile(folder + "/" + module + ".h", nullptr).value_or(""), imported, headers);
        for (const std::string &next : imported) {
            if (!visited.contains(next)) {
                modules.insert(next);
            }
        }
    }
    return folders;
}

// What the frameworks outside the SDK that the Swift files import declare (the build's products, frameworks bundled
// with the project): the interface imports them, so their enumerations and typedefs are named, and their classes
// may be superclasses.
void collectFrameworkDeclarations(const std::vector<XASwiftSourceFile> &files, const std::vector<std::string> &folders,
                                  XASwiftInterfaceOptions &options) {
    std::set<std::string> read;
    for (const XASwiftSourceFile &file : files) {
        for (const std::string &module : file.imports) {
            const std::string framework = read.insert(module).second ? moduleFramework(module, folders) : std::string();
            std::error_code error;
            for (fs::directory_iterator entry(framework + "/Headers", error), end;
                 !framework.empty() && !error && entry != end; entry.increment(error)) {
                if (const std::string path = entry->path().string(); xa_pathExtension(path) == "h") {
                    addHeaderDeclarations(XAContentsOfFile(path, nullptr).value_or(""), true, options);
                }
            }
        }
    }
}

// What the SDK's frameworks declare. Those the interface imports (Foundation always, the frameworks the files import
// that Objective-C can import, and what their umbrella headers import) have their enumerations and typedefs named;
// the others' enumerations are written as their integer type and their typedefs leave their members out: none of
// them is taken for a class (CVTimeStamp, UIEditingInteractionConfiguration).
void collectSDKDeclarations(const std::vector<XASwiftSourceFile> &files, const std::string &sdkFrameworks,
                            XASwiftInterfaceOptions &options) {
    std::set<std::string> importedByInterface = {"Foundation"};
    for (const XASwiftSourceFile &file : files) {
        for (const std::string &module : file.imports) {
            if (options.importableModule(module)) {
                importedByInterface.insert(module);
            }
        }
    }
    const std::vector<std::string> imported = sdkFrameworkHeaderFolders(importedByInterface, sdkFrameworks);
    std::vector<std::string> others;
    std::error_code error;
    for (fs::directory_iterator entry(sdkFrameworks, error), end; !error && entry != end; entry.increment(error)) {
        const std::string folder = entry->path().string() + "/Headers";
        if (std::find(imported.begin(), imported.end(), folder) == imported.end()) {
            others.push_back(folder);
        }
    }
    for (const bool named : {true, false}) {
        for (const std::string &folder : named ? imported : others) {
            std::error_code listing;
            for (fs::directory_iterator entry(folder, listing), end; !listing && entry != end;
                 entry.increment(listing)) {
                const std::string path = entry->path().string();
                if (xa_pathExtension(path) == "h") {
                    addHeaderDeclarations(XAContentsOfFile(path, nullptr).value_or(""), named, options);
                }
            }
        }
    }
}

} // namespace

std::string XAGenerateSwiftInterface(const XASwiftInterfaceSources &sources, XASwiftInterfaceOptions options) {
    std::vector<XASwiftSourceFile> files(sources.paths.size() + sources.generated.size());
    tbb::parallel_for(std::size_t(0), files.size(), [&](std::size_t index) {
        if (index >= sources.paths.size()) {
            const auto &[path, text] = sources.generated[index - sources.paths.size()];
            files[index] = XAReadSwiftDeclarations(text, path, sources.conditions);
        } else if (const std::optional<std::string> text = XAContentsOfFile(sources.paths[index], nullptr)) {
            files[index] = XAReadSwiftDeclarations(*text, sources.paths[index], sources.conditions);
        }
    });
    const std::string sdkFrameworks = sources.sdkRoot + "/System/Library/Frameworks/";
    std::vector<std::string> otherFrameworkFolders = sources.frameworkFolders;
    if (!sources.productsFolder.empty()) {
        otherFrameworkFolders.insert(otherFrameworkFolders.begin(), sources.productsFolder);
    }
    options.importableModule = [sdkFrameworks, otherFrameworkFolders](const std::string &module) {
        return hasModuleMap(sdkFrameworks + module + ".framework") ||
               !moduleFramework(module, otherFrameworkFolders).empty();
    };
    collectProjectDeclarations(sources.headerFolders, importedProjectHeader(options, sources.headerFolders), options);
    collectFrameworkDeclarations(files, otherFrameworkFolders, options);
    collectSDKDeclarations(files, sdkFrameworks, options);
    return XASwiftObjCInterface(files, options);
}

std::string XASwiftInterfaceSubmodule(const std::string &moduleName, const std::string &headerName) {
    return "\nmodule " + moduleName + ".Swift {\n  header \"" + headerName + "\"\n  requires objc\n}\n";
}
