#include "XAClangExtModuleCategories.h"

#include "XAClangExtSupport.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace xa_clangext {

namespace {

bool isIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

std::size_t skipSpaces(const std::string &text, std::size_t offset) {
    while (offset < text.size() && std::isspace(static_cast<unsigned char>(text[offset]))) {
        ++offset;
    }
    return offset;
}

// The identifiers of a text, each once, sorted.
std::vector<std::string> identifiersIn(std::string_view text) {
    std::vector<std::string> identifiers;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!isIdentifierCharacter(text[offset])) {
            ++offset;
            continue;
        }
        const std::size_t start = offset;
        while (offset < text.size() && isIdentifierCharacter(text[offset])) {
            ++offset;
        }
        identifiers.emplace_back(text.substr(start, offset - start));
    }
    std::sort(identifiers.begin(), identifiers.end());
    identifiers.erase(std::unique(identifiers.begin(), identifiers.end()), identifiers.end());
    return identifiers;
}

// A category as a header's text declares it: where its "@interface" begins, and the identifiers up to its "@end".
struct CategoryText {
    unsigned offset;
    std::vector<std::string> identifiers;
};

// The categories a header's text declares, by class name.
std::multimap<std::string, std::shared_ptr<const CategoryText>> categoriesDeclaredIn(const std::string &text) {
    static const std::string keyword = "@interface";
    std::multimap<std::string, std::shared_ptr<const CategoryText>> categories;
    for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
        std::size_t offset = skipSpaces(text, at + keyword.size());
        const std::size_t nameStart = offset;
        while (offset < text.size() && isIdentifierCharacter(text[offset])) {
            ++offset;
        }
        const std::size_t nameEnd = offset;
        offset = skipSpaces(text, offset);
        if (nameEnd > nameStart && offset < text.size() && text[offset] == '(') {
            const std::size_t end = std::min(text.find("@end", offset), text.size());
            categories.emplace(
                text.substr(nameStart, nameEnd - nameStart),
                std::make_shared<const CategoryText>(CategoryText{
                    static_cast<unsigned>(at), identifiersIn(std::string_view(text).substr(at, end - at))}));
        }
    }
    return categories;
}

// Where a category of a class is declared in a header of a module's folder.
struct HeaderCategory {
    std::string header;
    std::shared_ptr<const CategoryText> text;

    bool mentions(const std::string &identifier) const {
        return std::binary_search(text->identifiers.begin(), text->identifiers.end(), identifier);
    }
};

// The categories that the headers of module header folders declare, by class name. Rules ask about every category
// method of every file, so a folder is listed and its headers read once, and afterwards looked at again only when its
// last look is older than kRevalidationInterval: then it is listed anew and a header whose modification time changed
// is read again, so that a check sees headers edited since an earlier one. Plain file contents, no cursors, so the
// index may outlive every translation unit.
class ModuleHeaderIndex {
public:
    // The categories of the class in the folder's headers, in the order of the headers' names, then of their text.
    std::vector<HeaderCategory> categoriesIn(const std::string &folder, const std::string &className) {
        const std::shared_ptr<const Folder> contents = folderContents(folder);
        std::vector<HeaderCategory> found;
        for (auto [category, end] = contents->categoriesByClass.equal_range(className); category != end; ++category) {
            found.push_back(category->second);
        }
        return found;
    }

private:
    static constexpr std::chrono::seconds kRevalidationInterval{1};

    struct Header {
        fs::file_time_type modified;
        std::multimap<std::string, std::shared_ptr<const CategoryText>> categories; // by class name
    };
    struct Folder {
        std::chrono::steady_clock::time_point lookedAt;
        std::map<std::string, std::shared_ptr<const Header>> headers; // by path
        std::multimap<std::string, HeaderCategory> categoriesByClass;
    };

    std::shared_ptr<const Folder> folderContents(const std::string &folder) {
        const auto now = std::chrono::steady_clock::now();
        std::shared_ptr<const Folder> known;
        {
            std::lock_guard lock(mutex_);
            if (auto found = folders_.find(folder); found != folders_.end()) {
                known = found->second;
            }
        }
        if (known && now - known->lookedAt < kRevalidationInterval) {
            return known;
        }
        // Read without the lock: two threads may look at one folder at once, and either look is kept.
        std::shared_ptr<const Folder> contents = lookAt(folder, known.get(), now);
        std::lock_guard lock(mutex_);
        folders_[folder] = contents;
        return contents;
    }

    // The folder's headers now, taking those of the earlier look whose modification time is unchanged.
    static std::shared_ptr<const Folder> lookAt(const std::string &folder, const Folder *earlier,
                                                std::chrono::steady_clock::time_point now) {
        auto contents = std::make_shared<Folder>();
        contents->lookedAt = now;
        std::error_code error;
        for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
            if (entry.path().extension() != ".h") {
                continue;
            }
            const std::string path = entry.path().string();
            std::error_code timeError;
            const fs::file_time_type modified = fs::last_write_time(path, timeError);
            std::shared_ptr<const Header> unchanged;
            if (earlier) {
                const auto previous = earlier->headers.find(path);
                if (previous != earlier->headers.end() && previous->second->modified == modified) {
                    unchanged = previous->second;
                }
            }
            contents->headers[path] = unchanged ? unchanged : readHeader(path, modified);
        }
        for (const auto &[path, header] : contents->headers) {
            for (const auto &[className, category] : header->categories) {
                contents->categoriesByClass.emplace(className, HeaderCategory{path, category});
            }
        }
        return contents;
    }

    static std::shared_ptr<const Header> readHeader(const std::string &path, fs::file_time_type modified) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return std::make_shared<const Header>(Header{modified, categoriesDeclaredIn(text.str())});
    }

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Folder>> folders_;
};

ModuleHeaderIndex &headerIndex() {
    static ModuleHeaderIndex index;
    return index;
}

std::string folderOf(CXFile file) { return fs::path(text(clang_getFileName(file))).parent_path().string(); }

// The header folder of each module map the unit loaded: the maps of every module it reads, also those imported by
// other modules (a framework imported through another one's umbrella header). A framework's map lies in its
// "Modules" folder beside "Headers"; other maps lie beside their headers.
void addLoadedModuleMapFolders(CXTranslationUnit unit, std::set<std::string> &folders) {
    clang_getInclusions(
        unit,
        [](CXFile file, CXSourceLocation *, unsigned, CXClientData data) {
            const fs::path path = text(clang_getFileName(file));
            if (path.extension() != ".modulemap" && path.filename() != "module.map") {
                return;
            }
            const fs::path folder = path.parent_path();
            const fs::path headers = folder.filename() == "Modules" ? folder.parent_path() / "Headers" : folder;
            static_cast<std::set<std::string> *>(data)->insert(headers.string());
        },
        &folders);
}

// The folders whose headers may declare the class's module categories: the class's own header folder, when that
// header comes from a module, the folders of the top-level headers of the modules the unit imports and the header
// folders of every module map it loaded.
std::set<std::string> moduleHeaderFolders(CXTranslationUnit unit, CXCursor interface) {
    std::set<std::string> folders;
    CXFile interfaceFile = nullptr;
    clang_getSpellingLocation(clang_getCursorLocation(interface), &interfaceFile, nullptr, nullptr, nullptr);
    if (interfaceFile && clang_getModuleForFile(unit, interfaceFile)) {
        folders.insert(folderOf(interfaceFile));
    }
    forEachTopLevelDeclaration(interface, [&](CXCursor declaration) {
        if (declaration.kind == CXCursor_ModuleImportDecl) {
            if (CXModule module = clang_Cursor_getModule(declaration)) {
                const unsigned count = clang_Module_getNumTopLevelHeaders(unit, module);
                for (unsigned index = 0; index < count; ++index) {
                    folders.insert(folderOf(clang_Module_getTopLevelHeader(unit, module, index)));
                }
            }
        }
        return true;
    });
    addLoadedModuleMapFolders(unit, folders);
    return folders;
}

} // namespace

bool forEachModuleCategoryNamed(CXCursor interface, const std::set<std::string> &seen,
                                const std::optional<std::string> &mentioning,
                                const std::function<bool(CXCursor)> &accept,
                                const std::function<bool(CXCursor)> &callback) {
    CXTranslationUnit unit = clang_Cursor_getTranslationUnit(interface);
    if (!unit) {
        return false;
    }
    const std::string className = spelling(interface);
    std::set<std::string> visited = seen;
    for (const std::string &folder : moduleHeaderFolders(unit, interface)) {
        for (const HeaderCategory &found : headerIndex().categoriesIn(folder, className)) {
            if (mentioning && !found.mentions(*mentioning)) {
                continue;
            }
            CXFile file = clang_getFile(unit, found.header.c_str());
            if (!file || !clang_getModuleForFile(unit, file)) {
                continue; // a header the unit never read, or read as text (its declarations are top-level ones)
            }
            CXCursor category = clang_getCursor(unit, clang_getLocationForOffset(unit, file, found.text->offset));
            if (accept(category) && visited.insert(usr(category)).second && !callback(category)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace xa_clangext
