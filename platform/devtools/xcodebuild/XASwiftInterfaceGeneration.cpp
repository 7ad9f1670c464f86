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

// The classes that `@interface Name : Superclass` and the enumerations that NS_ENUM and its kin declare in the
// project's headers.
void collectObjCDeclarations(const std::vector<std::string> &folders, std::set<std::string> &classes,
                             std::map<std::string, std::string> &enumerations) {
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
            collectInterfaces(text, classes);
            collectEnumerations(text, enumerations);
        }
    }
}

} // namespace

std::string XAGenerateSwiftInterface(const XASwiftInterfaceSources &sources, XASwiftInterfaceOptions options) {
    std::vector<XASwiftSourceFile> files(sources.paths.size() + sources.generated.size());
    tbb::parallel_for(std::size_t(0), files.size(), [&](std::size_t index) {
        if (index >= sources.paths.size()) {
            const auto &[path, text] = sources.generated[index - sources.paths.size()];
            files[index] = XAReadSwiftDeclarations(text, path);
        } else if (const std::optional<std::string> text = XAContentsOfFile(sources.paths[index], nullptr)) {
            files[index] = XAReadSwiftDeclarations(*text, sources.paths[index]);
        }
    });
    const std::string sdkFrameworks = sources.sdkRoot + "/System/Library/Frameworks/";
    const std::string productsFolder = sources.productsFolder;
    options.importableModule = [sdkFrameworks, productsFolder](const std::string &module) {
        const std::string framework = module + ".framework";
        return hasModuleMap(sdkFrameworks + framework) ||
               (!productsFolder.empty() && hasModuleMap(productsFolder + "/" + framework));
    };
    collectObjCDeclarations(sources.headerFolders, options.objcClasses, options.objcEnumerations);
    return XASwiftObjCInterface(files, options);
}

std::string XASwiftInterfaceSubmodule(const std::string &moduleName, const std::string &headerName) {
    return "\nmodule " + moduleName + ".Swift {\n  header \"" + headerName + "\"\n  requires objc\n}\n";
}
