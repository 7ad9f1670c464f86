#include "codemodel/clang/XAPrecompiledHeaderInclusions.h"

#include "codemodel/XALibclang.h"
#include "codemodel/XATranslationUnit.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "core/XAJSON.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"

#include <filesystem>
#include <optional>

#include <sys/stat.h>

namespace {

// The inclusions of one saved header.
struct HeaderInclusions {
    std::set<std::string> all;
    std::set<std::string> direct;
};

// Inclusion directives are children of the translation unit itself, never of a declaration, so the walk stays at the
// top level: going into every declaration of the headers would cost several times as much and find nothing more.
HeaderInclusions inclusionsOfUnit(CXTranslationUnit unit) {
    HeaderInclusions inclusions;
    const CXCursor unitCursor = XALibclang::fn().clang_getTranslationUnitCursor(unit);
    const std::string headerPath = xa_stringByStandardizingPath(XACursorFilePath(unitCursor).value_or(""));
    XAVisitChildren(unitCursor, [&](CXCursor cursor) {
        if (cursor.kind != CXCursor_InclusionDirective) {
            return CXChildVisit_Continue;
        }
        if (std::optional<std::string> included = XAIncludedFilePath(cursor)) {
            // As the rules compare the files that source files include: "App/../App/Util.h" is "App/Util.h".
            const std::string path = xa_stringByStandardizingPath(*included);
            inclusions.all.insert(path);
            if (xa_stringByStandardizingPath(XACursorFilePath(cursor).value_or("")) == headerPath) {
                inclusions.direct.insert(path);
            }
        }
        return CXChildVisit_Continue;
    });
    return inclusions;
}

// What tells one saved header file from another at the same path: device, inode, size and modification time.
std::optional<std::string> headerFileIdentity(const std::string &path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) +
           ":" + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
}

// The paths of a kept list, and a list to keep: written as UTF-8 record texts, since a file name need not be UTF-8.
std::set<std::string> stringSet(const XAValue *value) {
    std::set<std::string> strings;
    if (const XAValue::Array *array = value ? value->array() : nullptr) {
        for (const XAValue &element : *array) {
            if (const std::string *text = element.string()) {
                strings.insert(XABytesOfUTF8RecordText(*text));
            }
        }
    }
    return strings;
}

XAValue stringArray(const std::set<std::string> &strings) {
    XAValue::Array array;
    for (const std::string &text : strings) {
        array.emplace_back(XAUTF8RecordText(text));
    }
    return XAValue(std::move(array));
}

// The inclusions kept beside the header, while they were taken from this very file.
std::optional<HeaderInclusions> keptInclusions(const std::string &path, const std::string &identity) {
    XAError ignored;
    const std::optional<std::string> text = XAContentsOfFile(XAPCHInclusionsListPath(path), &ignored);
    const std::optional<XAValue> value = text ? XAValueFromJSON(*text, false, "inclusions", &ignored) : std::nullopt;
    const std::string *keptIdentity = value ? value->stringForKey("header") : nullptr;
    if (!keptIdentity || *keptIdentity != identity) {
        return std::nullopt;
    }
    return HeaderInclusions{stringSet(value->get("all")), stringSet(value->get("direct"))};
}

void keepInclusions(const std::string &path, const std::string &identity, const HeaderInclusions &inclusions) {
    XADictionary root;
    root.set("header", XAValue(identity));
    root.set("all", stringArray(inclusions.all));
    root.set("direct", stringArray(inclusions.direct));
    XAError error;
    if (!XAWriteFileAtomically(XAPCHInclusionsListPath(path), XAJSONString(XAValue(std::move(root)), false), &error)) {
        XALog(XALogLevelDebug, "The inclusions of a precompiled header are not kept: " + error.message);
    }
}

// The inclusions of the saved header at the path: those kept beside it, else read from the header (and then kept).
// A header that was not saved (its prefix header includes a file that cannot be found, so the compilations include
// the prefix header as it is) has none.
std::optional<HeaderInclusions> inclusionsOfSavedHeader(const std::string &path) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        return std::nullopt;
    }
    const std::optional<std::string> identity = headerFileIdentity(path);
    if (identity) {
        if (std::optional<HeaderInclusions> kept = keptInclusions(path, *identity)) {
            return kept;
        }
    }
    XAClangIndexOwner index(XALibclang::fn().clang_createIndex(0, 0));
    CXTranslationUnit unit = nullptr;
    const int code = XALibclang::fn().clang_createTranslationUnit2(index.get(), path.c_str(), &unit);
    XATranslationUnitOwner unitOwner(unit);
    if (!unit) {
        const std::string message = XAParseErrorMessage(code).value_or("libclang error " + std::to_string(code));
        XALog(4, "ERROR: Error parsing precompiled header (" + message + "): " + path);
        return std::nullopt;
    }
    HeaderInclusions inclusions = inclusionsOfUnit(unit);
    if (identity) {
        keepInclusions(path, *identity, inclusions);
    }
    return inclusions;
}

} // namespace

std::string XAAllPCHInclusionsStateKey(std::string_view folderPath) {
    return "inclusionsInAllPCHs--" + std::string(folderPath);
}

std::string XADirectPCHInclusionsStateKey(std::string_view folderPath) {
    return "inclusionsInDirectPCHs--" + std::string(folderPath);
}

std::string XAPCHInclusionsListPath(std::string_view pchPath) {
    return std::string(pchPath) + ".tessary-inclusions.json";
}

XAPCHInclusions XAReadPCHInclusions(const std::vector<std::string> &pchPaths) {
    XAPCHInclusions inclusions;
    for (const std::string &path : pchPaths) {
        const std::optional<HeaderInclusions> header = inclusionsOfSavedHeader(path);
        const std::string folder = xa_stringByDeletingLastPathComponent(path);
        if (header && !header->all.empty()) {
            inclusions.allByFolder[folder].insert(header->all.begin(), header->all.end());
        }
        if (header && !header->direct.empty()) {
            inclusions.directByFolder[folder].insert(header->direct.begin(), header->direct.end());
        }
    }
    return inclusions;
}

bool XAFileIsEnteredByUnitItself(CXTranslationUnit unit, CXFile file) {
    struct Search {
        CXFile file;
        bool found = false;
    } search{file};
    // A unit parsed from source has entries of its own, so libclang walks those alone, never the saved ones.
    XALibclang::fn().clang_getInclusions(
        unit,
        [](CXFile entered, CXSourceLocation *, unsigned, CXClientData data) {
            auto *search = static_cast<Search *>(data);
            search->found = search->found || XALibclang::fn().clang_File_isEqual(entered, search->file) != 0;
        },
        &search);
    return search.found;
}
