#include "platform/devtools/xcodebuild/XASwiftInterfaceGeneration.h"

#include "core/XAPaths.h"
#include "core/XAString.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

namespace fs = std::filesystem;

bool hasModuleMap(const std::string &framework) {
    std::error_code error;
    return fs::exists(framework + "/Modules/module.modulemap", error);
}

bool isIdentifierCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

// The names of `@interface Name : Superclass` in a header's text.
void collectInterfaces(const std::string &text, std::set<std::string> &classes) {
    constexpr std::string_view kKeyword = "@interface";
    for (std::size_t found = text.find(kKeyword); found != std::string::npos; found = text.find(kKeyword, found + 1)) {
        std::size_t position = text.find_first_not_of(" \t\r\n", found + kKeyword.size());
        const std::size_t start = position;
        while (position != std::string::npos && position < text.size() && isIdentifierCharacter(text[position])) {
            ++position;
        }
        if (start == std::string::npos || position == start) {
            continue;
        }
        const std::size_t colon = text.find_first_not_of(" \t\r\n", position);
        if (colon != std::string::npos && text[colon] == ':') {
            classes.insert(text.substr(start, position - start));
        }
    }
}

// The enumerations that NS_ENUM(Type, Name), NS_OPTIONS(Type, Name) and NS_CLOSED_ENUM(Type, Name) declare in a
// header's text, with their integer type.
void collectEnumerations(const std::string &text, std::map<std::string, std::string> &enumerations) {
    for (const std::string_view macro : {"NS_ENUM(", "NS_OPTIONS(", "NS_CLOSED_ENUM("}) {
        for (std::size_t found = text.find(macro); found != std::string::npos; found = text.find(macro, found + 1)) {
            const std::size_t close = text.find(')', found);
            const std::size_t comma = text.find(',', found);
            if (close == std::string::npos || comma == std::string::npos || comma > close) {
                continue;
            }
            const std::string type =
                xa_trimmed(std::string_view(text).substr(found + macro.size(), comma - found - macro.size()));
            const std::string name = xa_trimmed(std::string_view(text).substr(comma + 1, close - comma - 1));
            if (!type.empty() && !name.empty() && std::all_of(name.begin(), name.end(), isIdentifierCharacter) &&
                std::all_of(type.begin(), type.end(), [](char c) { return isIdentifierCharacter(c) || c == ' '; })) {
                enumerations.emplace(name, type);
            }
        }
    }
}

// The names of block types that `typedef Result (^Name)(Parameters)` declares in a header's text.
void collectBlockTypes(const std::string &text, std::set<std::string> &blockTypes) {
    constexpr std::string_view kCaret = "(^";
    for (std::size_t found = text.find(kCaret); found != std::string::npos; found = text.find(kCaret, found + 1)) {
        const std::size_t statement = text.find_last_of(";{}", found);
        const std::size_t typedefAt = text.rfind("typedef", found);
        if (typedefAt == std::string::npos || (statement != std::string::npos && statement > typedefAt)) {
            continue;
        }
        std::size_t start = text.find_first_not_of(" \t", found + kCaret.size());
        std::size_t end = start;
        while (end < text.size() && isIdentifierCharacter(text[end])) {
            ++end;
        }
        if (start != std::string::npos && end > start && text.find_first_not_of(" \t", end) < text.size() &&
            text[text.find_first_not_of(" \t", end)] == ')') {
            blockTypes.insert(text.substr(start, end - start));
        }
    }
}

// The classes that `@interface Name : Superclass`, the enumerations that NS_ENUM and its kin and the block types
// that typedefs declare in the project's headers.
void collectObjCDeclarations(const std::vector<std::string> &folders, XASwiftInterfaceOptions &options) {
    constexpr std::size_t kMostHeaders = 20000;
    std::size_t headers = 0;
    for (const std::string &folder : folders) {
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const std::string path = entry->path().string();
            std::error_code kind;
            if (!entry->is_regular_file(kind) || xa_pathExtension(path) != "h" || ++headers > kMostHeaders) {
                continue;
            }
            const std::string text = XAContentsOfFile(path, nullptr).value_or("");
            collectInterfaces(text, options.objcClasses);
            collectEnumerations(text, options.objcEnumerations);
            collectBlockTypes(text, options.objcBlockTypes);
        }
    }
}

// The header folders of the SDK's frameworks that the files import, Foundation's always: their enumerations that Swift
// names as they are (UIEditingInteractionConfiguration) are integers, not classes, in the interface.
std::vector<std::string> importedSDKHeaderFolders(const std::vector<XASwiftSourceFile> &files,
                                                  const std::string &sdkFrameworks) {
    std::set<std::string> modules = {"Foundation"};
    for (const XASwiftSourceFile &file : files) {
        modules.insert(file.imports.begin(), file.imports.end());
    }
    std::vector<std::string> folders;
    for (const std::string &module : modules) {
        std::error_code error;
        if (const std::string folder = sdkFrameworks + module + ".framework/Headers"; fs::is_directory(folder, error)) {
            folders.push_back(folder);
        }
    }
    return folders;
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
    const std::string productsFolder = sources.productsFolder;
    options.importableModule = [sdkFrameworks, productsFolder](const std::string &module) {
        const std::string framework = module + ".framework";
        return hasModuleMap(sdkFrameworks + framework) ||
               (!productsFolder.empty() && hasModuleMap(productsFolder + "/" + framework));
    };
    collectObjCDeclarations(sources.headerFolders, options);
    collectObjCDeclarations(importedSDKHeaderFolders(files, sdkFrameworks), options);
    return XASwiftObjCInterface(files, options);
}

std::string XASwiftInterfaceSubmodule(const std::string &moduleName, const std::string &headerName) {
    return "\nmodule " + moduleName + ".Swift {\n  header \"" + headerName + "\"\n  requires objc\n}\n";
}
