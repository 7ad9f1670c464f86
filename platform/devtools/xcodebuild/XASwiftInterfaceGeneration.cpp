#include "platform/devtools/xcodebuild/XASwiftInterfaceGeneration.h"

#include "core/XAPaths.h"
#include "core/XAString.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cctype>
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

// The integer types that `typedef NSInteger Name NS_TYPED_EXTENSIBLE_ENUM;` (or NS_TYPED_ENUM) declares in a header's
// text, which Swift sees as structures nested in a class (NSControl.StateValue is NSControlStateValue).
void collectTypedEnumerations(const std::string &text, std::map<std::string, std::string> &enumerations) {
    for (const std::string_view macro : {"NS_TYPED_EXTENSIBLE_ENUM", "NS_TYPED_ENUM"}) {
        for (std::size_t found = text.find(macro); found != std::string::npos; found = text.find(macro, found + 1)) {
            const std::size_t typedefAt = text.rfind("typedef", found);
            const std::size_t statement = text.find_last_of(";{}", found);
            if (typedefAt == std::string::npos || (statement != std::string::npos && statement > typedefAt)) {
                continue;
            }
            const std::string declaration =
                xa_trimmed(std::string_view(text).substr(typedefAt + 7, found - typedefAt - 7));
            const std::size_t space = declaration.find_last_of(" \t\n");
            if (space == std::string::npos || declaration.find_first_of("*^()") != std::string::npos) {
                continue; // a string or object type, no integer
            }
            const std::string name = declaration.substr(space + 1);
            const std::string type = xa_trimmed(std::string_view(declaration).substr(0, space));
            if (!name.empty() && std::all_of(name.begin(), name.end(), isIdentifierCharacter)) {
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

std::size_t skipBlanks(const std::string &text, std::size_t position) {
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) {
        ++position;
    }
    return position;
}

std::size_t skipParentheses(const std::string &text, std::size_t position) {
    if (position >= text.size() || text[position] != '(') {
        return position;
    }
    for (int depth = 0; position < text.size(); ++position) {
        depth += text[position] == '(' ? 1 : text[position] == ')' ? -1 : 0;
        if (depth == 0) {
            return position + 1;
        }
    }
    return position;
}

std::size_t identifierEnd(const std::string &text, std::size_t position) {
    while (position < text.size() && isIdentifierCharacter(text[position])) {
        ++position;
    }
    return position;
}

// The selector of the method declaration that starts after its `-` or `+` (`webView:didFinishNavigation:`).
std::string declaredSelector(const std::string &text, std::size_t position) {
    position = skipParentheses(text, skipBlanks(text, position));
    std::string selector;
    while (true) {
        position = skipBlanks(text, position);
        const std::size_t end = identifierEnd(text, position);
        if (end == position) {
            return selector;
        }
        const std::string word = text.substr(position, end - position);
        position = skipBlanks(text, end);
        if (position >= text.size() || text[position] != ':') {
            return selector.empty() ? word : selector;
        }
        selector += word + ":";
        position = skipParentheses(text, skipBlanks(text, position + 1));
        position = identifierEnd(text, skipBlanks(text, position));
    }
}

// The name of the property a declaration after `@property` declares: the last identifier that is no macro, outside
// parentheses.
std::string declaredProperty(const std::string &text, std::size_t position, std::size_t end) {
    std::string name;
    for (position = skipParentheses(text, skipBlanks(text, position)); position < end;) {
        if (text[position] == '(') {
            position = skipParentheses(text, position);
        } else if (const std::size_t wordEnd = identifierEnd(text, position); wordEnd > position) {
            const std::string word = text.substr(position, wordEnd - position);
            if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
                name = word;
            }
            position = wordEnd;
        } else {
            ++position;
        }
    }
    return name;
}

// The protocols a header's text declares, with the selectors of their methods and the names of their properties.
void collectProtocols(const std::string &text, std::map<std::string, std::vector<std::string>> &protocols) {
    constexpr std::string_view kKeyword = "@protocol";
    for (std::size_t found = text.find(kKeyword); found != std::string::npos; found = text.find(kKeyword, found + 1)) {
        const std::size_t start = skipBlanks(text, found + kKeyword.size());
        const std::size_t nameEnd = identifierEnd(text, start);
        const std::size_t next = skipBlanks(text, nameEnd);
        const std::size_t end = text.find("@end", nameEnd);
        if (nameEnd == start || next >= text.size() || text[next] == ';' || text[next] == ',' ||
            end == std::string::npos) {
            continue; // a forward declaration
        }
        std::vector<std::string> requirements;
        for (std::size_t line = text.find('\n', nameEnd); line != std::string::npos && line < end;
             line = text.find('\n', line + 1)) {
            const std::size_t first = text.find_first_not_of(" \t", line + 1);
            if (first == std::string::npos || first >= end) {
                continue;
            }
            if (text[first] == '-' || text[first] == '+') {
                requirements.push_back(declaredSelector(text, first + 1));
            } else if (text.compare(first, 9, "@property") == 0) {
                const std::size_t semicolon = std::min(text.find(';', first), end);
                requirements.push_back(declaredProperty(text, first + 9, semicolon));
            }
        }
        std::erase(requirements, std::string());
        protocols.emplace(text.substr(start, nameEnd - start), std::move(requirements));
        found = end;
    }
}

// The names of the frameworks or modules that a header's text imports (`#import <AppKit/AppKit.h>`), and of the
// headers it imports by file name (`#import "Defines.h"`, `#include <Kit/Defines.h>`).
void collectImports(const std::string &text, std::set<std::string> &modules, std::set<std::string> &headers) {
    for (std::size_t found = text.find('#'); found != std::string::npos; found = text.find('#', found + 1)) {
        std::size_t position = text.find_first_not_of(" \t", found + 1);
        const bool directive = position != std::string::npos &&
                               (text.compare(position, 6, "import") == 0 || text.compare(position, 7, "include") == 0);
        if (!directive) {
            continue;
        }
        position = text.find_first_not_of(" \t", text.find_first_of(" \t<\"", position));
        if (position == std::string::npos || (text[position] != '<' && text[position] != '"')) {
            continue;
        }
        const std::size_t end = text.find_first_of(text[position] == '<' ? ">\n" : "\"\n", position + 1);
        if (end == std::string::npos) {
            continue;
        }
        const std::string named = text.substr(position + 1, end - position - 1);
        const std::size_t slash = named.find('/');
        if (slash != std::string::npos && text[position] == '<') {
            modules.insert(named.substr(0, slash));
        }
        headers.insert(named.substr(named.rfind('/') + 1));
    }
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
        collectImports(XAContentsOfFile(path, nullptr).value_or(""), modules, imported);
        for (const std::string &name : imported) {
            if (auto found = headers.find(name); found != headers.end()) {
                pending.insert(pending.end(), found->second.begin(), found->second.end());
            }
        }
    }
    return reached;
}

// The classes that `@interface Name : Superclass`, the enumerations that NS_ENUM and its kin and the block types
// that typedefs declare in the project's headers; the enumerations of the headers the interface imports are named.
void collectProjectDeclarations(const std::vector<std::string> &folders, const std::string &importedHeader,
                                XASwiftInterfaceOptions &options) {
    const std::map<std::string, std::vector<std::string>> headers = headersByName(folders);
    const std::set<std::string> imported =
        importedHeader.empty() ? std::set<std::string>() : headersImportedFrom(importedHeader, headers);
    for (const auto &[name, paths] : headers) {
        for (const std::string &path : paths) {
            const std::string text = XAContentsOfFile(path, nullptr).value_or("");
            collectInterfaces(text, options.objcClasses);
            collectProtocols(text, options.objcProtocols);
            std::map<std::string, std::string> enumerations;
            collectEnumerations(text, enumerations);
            collectTypedEnumerations(text, enumerations);
            collectBlockTypes(text, options.objcBlockTypes);
            for (const auto &[enumeration, type] : enumerations) {
                options.objcEnumerations.emplace(enumeration, type);
                if (imported.contains(path)) {
                    options.namedEnumerations.insert(enumeration);
                }
            }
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
        collectImports(XAContentsOfFile(folder + "/" + module + ".h", nullptr).value_or(""), imported, headers);
        for (const std::string &next : imported) {
            if (!visited.contains(next)) {
                modules.insert(next);
            }
        }
    }
    return folders;
}

// The enumerations and block types of the SDK's frameworks the files import, Foundation's always: their enumerations
// that Swift names as they are (UIEditingInteractionConfiguration) are enumerations, not classes, in the interface,
// named where the interface imports their framework (the frameworks Objective-C can import, and what their umbrella
// headers import), as their integer type elsewhere.
void collectSDKDeclarations(const std::vector<XASwiftSourceFile> &files, const std::string &sdkFrameworks,
                            XASwiftInterfaceOptions &options) {
    std::set<std::string> importedByInterface = {"Foundation"};
    std::set<std::string> others;
    for (const XASwiftSourceFile &file : files) {
        for (const std::string &module : file.imports) {
            (options.importableModule(module) ? importedByInterface : others).insert(module);
        }
    }
    for (const bool named : {true, false}) {
        for (const std::string &folder :
             sdkFrameworkHeaderFolders(named ? importedByInterface : others, sdkFrameworks)) {
            std::error_code error;
            for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
                const std::string path = entry->path().string();
                if (xa_pathExtension(path) != "h") {
                    continue;
                }
                const std::string text = XAContentsOfFile(path, nullptr).value_or("");
                std::map<std::string, std::string> enumerations;
                collectInterfaces(text, options.objcClasses);
                collectProtocols(text, options.objcProtocols);
                collectEnumerations(text, enumerations);
                collectTypedEnumerations(text, enumerations);
                collectBlockTypes(text, options.objcBlockTypes);
                for (const auto &[enumeration, type] : enumerations) {
                    if (options.objcEnumerations.emplace(enumeration, type).second && named) {
                        options.namedEnumerations.insert(enumeration);
                    }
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
    const std::string productsFolder = sources.productsFolder;
    options.importableModule = [sdkFrameworks, productsFolder](const std::string &module) {
        const std::string framework = module + ".framework";
        return hasModuleMap(sdkFrameworks + framework) ||
               (!productsFolder.empty() && hasModuleMap(productsFolder + "/" + framework));
    };
    collectProjectDeclarations(sources.headerFolders, importedProjectHeader(options, sources.headerFolders), options);
    collectSDKDeclarations(files, sdkFrameworks, options);
    return XASwiftObjCInterface(files, options);
}

std::string XASwiftInterfaceSubmodule(const std::string &moduleName, const std::string &headerName) {
    return "\nmodule " + moduleName + ".Swift {\n  header \"" + headerName + "\"\n  requires objc\n}\n";
}
