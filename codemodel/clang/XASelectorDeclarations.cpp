#include "codemodel/clang/XASelectorDeclarations.h"

#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAHeaderMethodDeclarations.h"
#include "codemodel/clang/XATranslationUnitMemo.h"

#include <filesystem>
#include <set>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// Declarations keyed by the method's sign and selector: "-label", "+new".
using XASelectorIndex = std::unordered_map<std::string, std::vector<CXCursor>>;

std::string indexKey(bool classMethod, std::string_view selector) {
    return std::string(classMethod ? "+" : "-").append(selector);
}

// The methods that the walk of the unit reaches: those of the files it parsed itself, with the accessors of their
// properties, which libclang lists among a container's methods.
XASelectorIndex methodsOfUnitWalk(CXCursor unit) {
    XASelectorIndex index;
    XAVisitChildren(unit, [&](CXCursor declaration) {
        if (XAKindIsInList(declaration.kind, XAObjCContainerKinds) || declaration.kind == CXCursor_ObjCProtocolDecl) {
            XAVisitChildren(declaration, [&](CXCursor member) {
                if (member.kind == CXCursor_ObjCInstanceMethodDecl || member.kind == CXCursor_ObjCClassMethodDecl) {
                    if (const std::optional<std::string> selector = XACursorSpelling(member)) {
                        index[indexKey(member.kind == CXCursor_ObjCClassMethodDecl, *selector)].push_back(member);
                    }
                }
                return CXChildVisit_Continue;
            });
            return CXChildVisit_Continue;
        }
        // Objective-C declarations may stand inside extern "C" blocks.
        return declaration.kind == CXCursor_LinkageSpec ? CXChildVisit_Recurse : CXChildVisit_Continue;
    });
    return index;
}

struct IncludedHeader {
    CXFile file;
    std::shared_ptr<const XAHeaderMethodDeclarations> declarations;
};

struct UnitFiles {
    std::vector<CXFile> included;           // read as text, also by a precompiled header
    std::vector<std::string> moduleFolders; // header folders of the module maps the unit loaded
};

// A framework's module map lies in its "Modules" folder beside "Headers"; other maps lie beside their headers.
std::string headerFolderOfModuleMap(const fs::path &map) {
    const fs::path folder = map.parent_path();
    return (folder.filename() == "Modules" ? folder.parent_path() / "Headers" : folder).string();
}

UnitFiles filesOfUnit(CXTranslationUnit unit) {
    UnitFiles files;
    XALibclang::fn().clang_getInclusions(
        unit,
        [](CXFile included, CXSourceLocation *, unsigned depth, CXClientData data) {
            auto &files = *static_cast<UnitFiles *>(data);
            const fs::path path = XAStringFromCXString(XALibclang::fn().clang_getFileName(included)).value_or("");
            if (path.extension() == ".modulemap" || path.filename() == "module.map") {
                files.moduleFolders.push_back(headerFolderOfModuleMap(path));
            } else if (depth > 0) {
                files.included.push_back(included);
            }
        },
        &files);
    return files;
}

// The headers whose declarations the walk of the unit may not reach: every file it read but its main file, and the
// headers of its modules, which the unit's list of files leaves out.
std::vector<IncludedHeader> headersOfUnit(CXTranslationUnit unit) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const UnitFiles files = filesOfUnit(unit);
    std::set<std::string> paths;
    std::vector<IncludedHeader> headers;
    const auto add = [&](CXFile file, const std::string &path) {
        if (!paths.insert(path).second) {
            return;
        }
        if (std::shared_ptr<const XAHeaderMethodDeclarations> declarations =
                XAHeaderMethodDeclarations::ofHeader(path)) {
            headers.push_back({file, std::move(declarations)});
        }
    };
    for (const CXFile file : files.included) {
        add(file, XAStringFromCXString(clang.clang_getFileName(file)).value_or(""));
    }
    for (const std::string &folder : std::set<std::string>(files.moduleFolders.begin(), files.moduleFolders.end())) {
        std::error_code error;
        // A module map may name headers of its subfolders ("objc/NSObject.h" of usr/include's), one level down: a map
        // at the top of a project's folder is not a reason to walk the whole project.
        for (auto entry =
                 fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
             !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry.depth() >= 1) {
                entry.disable_recursion_pending();
            }
            const std::string path = entry->path().string();
            if (entry->path().extension() != ".h") {
                continue;
            }
            // Only a header that one of the unit's modules holds, not every header of a folder it knows.
            const CXFile file = clang.clang_getFile(unit, path.c_str());
            if (file && clang.clang_getModuleForFile(unit, file)) {
                add(file, path);
            }
        }
    }
    return headers;
}

// The names under which a header's text may declare the selector: its first part, and for a setter the property's
// name ("setURL:" for "URL", "setLabel:" for "label").
std::vector<std::string> namesOfSelector(const std::string &selector) {
    std::vector<std::string> names = {selector.substr(0, selector.find(':'))};
    if (selector.size() > 4 && selector.starts_with("set") && selector.find(':') == selector.size() - 1) {
        std::string property = selector.substr(3, selector.size() - 4);
        names.push_back(property);
        property[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(property[0])));
        names.push_back(property);
    }
    return names;
}

// Whether the declaration is a method of the selector and kind, or a property with such an accessor.
bool declaresSelector(CXCursor declaration, const std::string &selector, bool classMethod) {
    const XALibclangFunctions &clang = XALibclang::fn();
    if (declaration.kind == CXCursor_ObjCInstanceMethodDecl || declaration.kind == CXCursor_ObjCClassMethodDecl) {
        return (declaration.kind == CXCursor_ObjCClassMethodDecl) == classMethod &&
               XACursorSpelling(declaration) == selector;
    }
    if (declaration.kind != CXCursor_ObjCPropertyDecl) {
        return false;
    }
    const unsigned attributes = clang.clang_Cursor_getObjCPropertyAttributes(declaration, 0);
    if (((attributes & CXObjCPropertyAttr_class) != 0) != classMethod) {
        return false;
    }
    return XAStringFromCXString(clang.clang_Cursor_getObjCPropertyGetterName(declaration)) == selector ||
           ((attributes & CXObjCPropertyAttr_readonly) == 0 &&
            XAStringFromCXString(clang.clang_Cursor_getObjCPropertySetterName(declaration)) == selector);
}

// What the unit knows of its methods: the walk's index, built at once, and the headers it read, searched by selector
// as rules ask (remembered, so that each selector costs one search per unit).
class UnitMethods {
public:
    explicit UnitMethods(CXTranslationUnit unit)
        : unit_(unit), walked_(methodsOfUnitWalk(XALibclang::fn().clang_getTranslationUnitCursor(unit))),
          headers_(headersOfUnit(unit)) {}

    const std::vector<CXCursor> &declarations(const std::string &selector, bool classMethod) const {
        const std::string key = indexKey(classMethod, selector);
        auto [known, inserted] = found_.try_emplace(key);
        if (inserted) {
            if (const auto walked = walked_.find(key); walked != walked_.end()) {
                known->second = walked->second;
            }
            addHeaderDeclarations(selector, classMethod, known->second);
        }
        return known->second;
    }

private:
    // The declarations of the headers' texts, as libclang gives them at their places, each once.
    void addHeaderDeclarations(const std::string &selector, bool classMethod, std::vector<CXCursor> &found) const {
        const XALibclangFunctions &clang = XALibclang::fn();
        const std::vector<std::string> names = namesOfSelector(selector);
        for (const IncludedHeader &header : headers_) {
            for (const std::string &name : names) {
                for (const unsigned offset : header.declarations->offsetsOf(name)) {
                    const CXCursor declaration =
                        clang.clang_getCursor(unit_, clang.clang_getLocationForOffset(unit_, header.file, offset));
                    const bool known = std::any_of(found.begin(), found.end(), [&](CXCursor other) {
                        return clang.clang_equalCursors(other, declaration) != 0;
                    });
                    if (!known && declaresSelector(declaration, selector, classMethod)) {
                        found.push_back(declaration);
                    }
                }
            }
        }
    }

    CXTranslationUnit unit_;
    XASelectorIndex walked_;
    std::vector<IncludedHeader> headers_;
    // The memo that holds this object belongs to one thread.
    mutable XASelectorIndex found_;
};

} // namespace

std::vector<CXCursor> XAMethodDeclarationsOfSelector(CXCursor cursorOfUnit, const std::string &selector,
                                                     CXCursorKind kind) {
    const CXTranslationUnit unit = XALibclang::fn().clang_Cursor_getTranslationUnit(cursorOfUnit);
    if (!unit || selector.empty()) {
        return {};
    }
    const std::shared_ptr<const UnitMethods> methods =
        XAMemoisedUnitValue<UnitMethods>("Objective-C methods of the unit", unit, [&] { return UnitMethods(unit); });
    return methods->declarations(selector, kind == CXCursor_ObjCClassMethodDecl);
}
