/*
 * Builds shared precompiled preambles for groups of parse requests. `prepare` reads each request's
 * file, takes the `#import <...>` lines it begins with (XAImportPreambleOfText), and groups
 * requests that share both those lines and their whole argument vector. Each group of two or more
 * is precompiled in parallel as `<folder>/<n>.h` and `.pch`, with its findings and the bytes an
 * empty file loads with it. Each member then points at that preamble, and XAArgumentsWithPreamble
 * swaps the request's `-include` options for `-include-pch`. The preambles are owned by
 * `preambles_` until the next `prepare`.
 */
#include "platform/devtools/completion/XACompletionPreambles.h"

#include "core/XAFileKind.h"
#include "core/XAParallelFor.h"
#include "core/XAPaths.h"
#include "core/XAPercentFreeOutput.h"
#include "platform/devtools/completion/XACompletionArguments.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

std::string trimmed(const std::string &line) {
    // When `first` is found, `last` is found too, so a line of only blanks is the only case that
    // yields an empty string.
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

// `#import <Header.h>` with nothing after it; `#include` is left out, as a header without a guard would be read twice.
bool isAngledImport(const std::string &line) {
    if (line.rfind("#import", 0) != 0) {
        return false;
    }
    // Skips the seven characters of "#import", so "#import<A/B.h>" passes as well as "#import
    // <A/B.h>".
    const std::string rest = trimmed(line.substr(7));
    // Needs text between the brackets, and the first '>' must be the last character: "<A.h> <B.h>"
    // and "<A.h> // x" are both rejected.
    return rest.size() > 2 && rest.front() == '<' && rest.back() == '>' && rest.find('>') == rest.size() - 1;
}

// The language of a preamble's parse: the header language of the file's.
std::vector<std::string> headerArguments(std::vector<std::string> arguments, const std::string &source) {
    // With `-x objective-c`, the language becomes "objective-c-header". Otherwise it is chosen by
    // extension, and any extension other than .m, .mm and .c falls to "c++-header".
    auto language = std::find(arguments.begin(), arguments.end(), "-x");
    if (language != arguments.end() && std::next(language) != arguments.end()) {
        *std::next(language) += "-header";
        return arguments;
    }
    const std::string extension = std::filesystem::path(source).extension().string();
    const std::string header = extension == ".m"    ? "objective-c-header"
                               : extension == ".mm" ? "objective-c++-header"
                               : extension == ".c"  ? "c-header"
                                                    : "c++-header";
    arguments.insert(arguments.begin(), {"-x", header});
    return arguments;
}

bool hasErrors(CXTranslationUnit unit) {
    for (unsigned index = 0, count = clang_getNumDiagnostics(unit); index < count; ++index) {
        CXDiagnostic diagnostic = clang_getDiagnostic(unit, index);
        // Fatal severity ranks above error, so fatal diagnostics count too.
        const bool error = clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error;
        clang_disposeDiagnostic(diagnostic);
        if (error) {
            return true;
        }
    }
    return false;
}

// What a file of the group that adds nothing to the preamble loads: an empty file in place of the group's first.
std::size_t loadedASTBytesOfEmptyFile(const XAParseRequest &request, const XAPreamble &preamble) {
    // An unsaved file with no contents replaces the group's first source, so the parse loads only
    // the preamble and what it imports.
    CXUnsavedFile empty{request.source.c_str(), "", 0};
    CXIndex index = clang_createIndex(1, 0);
    CXTranslationUnit unit =
        XACompletionParse(index, request.source, XAArgumentsWithPreamble(request.arguments, preamble),
                          CXTranslationUnit_KeepGoing, &empty);
    // A failed parse, or one with errors, gives 0 bytes.
    const std::size_t bytes = unit && !hasErrors(unit) ? XALoadedASTBytes(unit) : 0;
    if (unit) {
        clang_disposeTranslationUnit(unit);
    }
    clang_disposeIndex(index);
    return bytes;
}

// Parses the preamble's text as a header with the group's arguments and saves it precompiled; null when it has errors
// or cannot be saved.
std::unique_ptr<XAPreamble> precompile(const std::filesystem::path &stem, const std::string &text,
                                       const XAParseRequest &request) {
    const std::string header = stem.string() + ".h";
    if (!XAWriteFileAtomically(header, text, nullptr)) {
        return nullptr;
    }
    // clang_createIndex's first argument 0 keeps the header's declarations visible, so the reading
    // at `XAAnalyseTranslationUnit` sees them all.
    CXIndex index = clang_createIndex(0, 0);
    CXTranslationUnit unit = XACompletionParse(index, header, headerArguments(request.arguments, request.source),
                                               CXTranslationUnit_Incomplete | CXTranslationUnit_ForSerialization);
    std::unique_ptr<XAPreamble> preamble;
    if (unit && !hasErrors(unit)) {
        auto made = std::make_unique<XAPreamble>();
        made->pchPath = stem.string() + ".pch";
        XAPercentFreeOutput output(made->pchPath);
        // The preamble is kept only when both the save and the commit succeed; otherwise null is
        // returned.
        if (clang_saveTranslationUnit(unit, output.writablePath().c_str(), clang_defaultSaveOptions(unit)) ==
                CXSaveError_None &&
            output.commit(nullptr)) {
            // The header's parse is read with the context of the group's first request.
            made->findings = XAAnalyseTranslationUnit(unit, request.context);
            made->loadedASTBytes = loadedASTBytesOfEmptyFile(request, *made);
            preamble = std::move(made);
        }
    }
    if (unit) {
        clang_disposeTranslationUnit(unit);
    }
    clang_disposeIndex(index);
    return preamble;
}

} // namespace

std::size_t XALoadedASTBytes(CXTranslationUnit unit) {
    CXTUResourceUsage usage = clang_getCXTUResourceUsage(unit);
    std::size_t bytes = 0;
    // Only the external AST source's memory buffers, malloc'd or mapped, are summed, as they hold
    // the loaded precompiled files.
    for (unsigned index = 0; index < usage.numEntries; ++index) {
        const CXTUResourceUsageKind kind = usage.entries[index].kind;
        if (kind == CXTUResourceUsage_ExternalASTSource_Membuffer_Malloc ||
            kind == CXTUResourceUsage_ExternalASTSource_Membuffer_MMap) {
            bytes += usage.entries[index].amount;
        }
    }
    clang_disposeCXTUResourceUsage(usage);
    return bytes;
}

std::string XAImportPreambleOfText(const std::string &text) {
    std::string preamble;
    std::istringstream lines(text);
    bool inComment = false;
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (inComment) {
            inComment = line.find("*/") == std::string::npos;
        } else if (line.rfind("/*", 0) == 0) {
            inComment = line.find("*/", 2) == std::string::npos;
            if (!inComment && line.find("*/") + 2 != line.size()) {
                break; // code after the comment
            }
        } else if (isAngledImport(line)) {
            preamble += line + "\n";
        } else if (!line.empty() && line.rfind("//", 0) != 0) {
            break;
        }
    }
    return preamble;
}

bool XAImportsBeyondPreamble(const std::string &text, const std::string &preamble) {
    // Every preamble line is itself an import, so more directives in the whole text than preamble
    // lines means one lies beyond it. Example: a 2-line preamble and 3 matching lines gives true.
    // Each line is matched as text, so directives inside comments or false conditions count.
    const long preambleLines = std::count(preamble.begin(), preamble.end(), '\n');
    long directives = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.rfind("@import", 0) == 0) {
            ++directives;
        } else if (!line.empty() && line.front() == '#') {
            const std::string directive = trimmed(line.substr(1));
            // Trimming after '#' also matches "#  import". The bool adds 0 or 1.
            directives += directive.rfind("import", 0) == 0 || directive.rfind("include", 0) == 0 ||
                          directive.rfind("pragma clang module import", 0) == 0;
        }
    }
    return directives > preambleLines;
}

std::vector<std::string> XAArgumentsWithPreamble(const std::vector<std::string> &arguments,
                                                 const XAPreamble &preamble) {
    std::vector<std::string> result;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // Each "-include X" pair is dropped, since the preamble was built after those includes. A
        // trailing "-include" without an operand is kept.
        if (arguments[index] == "-include" && index + 1 < arguments.size()) {
            ++index; // inside the preamble
            continue;
        }
        result.push_back(arguments[index]);
    }
    result.insert(result.end(), {"-include-pch", preamble.pchPath});
    return result;
}

std::vector<XACompletionPreambles::XAPreambleOfRequest>
XACompletionPreambles::prepare(const std::vector<XAParseRequest> &requests) {
    // `importsOnlyThePreamble` is set for every request, including those that end up without a
    // preamble. An unreadable file counts as empty and joins no group.
    std::vector<XAPreambleOfRequest> result(requests.size());
    // Groups of requests by arguments and preamble text; only groups of several files gain from a preamble.
    std::map<std::pair<std::vector<std::string>, std::string>, std::vector<std::size_t>> groups;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const std::string contents =
            XAContentsOfFile(requests[index].source, nullptr, XAFileKindSourceFile).value_or("");
        std::string text = XAImportPreambleOfText(contents);
        result[index].importsOnlyThePreamble = !XAImportsBeyondPreamble(contents, text);
        if (!text.empty()) {
            groups[{requests[index].arguments, std::move(text)}].push_back(index);
        }
    }
    // Groups come in map order; a group's position `n` names its files `<n>.h` and `<n>.pch`.
    std::vector<std::pair<std::string, std::size_t>> shared; // (preamble text, first request)
    std::vector<const std::vector<std::size_t> *> members;
    for (const auto &[key, indices] : groups) {
        if (indices.size() > 1) {
            shared.emplace_back(key.second, indices.front());
            members.push_back(&indices);
        }
    }
    std::error_code error;
    // A failure here is ignored: `precompile` then fails at writing the header, and the group gets
    // no preamble.
    std::filesystem::create_directories(folder_, error);
    // Clearing destroys the earlier call's preambles, so pointers returned by that call no longer
    // point to live preambles.
    preambles_.clear();
    preambles_.resize(shared.size());
    // Each task writes only its own slot and precompiles with the first member's request.
    XAParallelFor(shared.size(), [&](std::size_t group) {
        preambles_[group] =
            precompile(folder_ / std::to_string(group), shared[group].first, requests[shared[group].second]);
    });
    for (std::size_t group = 0; group < members.size(); ++group) {
        for (std::size_t index : *members[group]) {
            // When precompilation failed, the slot is null and every member of that group is
            // parsed without a preamble.
            result[index].preamble = preambles_[group].get();
        }
    }
    return result;
}
