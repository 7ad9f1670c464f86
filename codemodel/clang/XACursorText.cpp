/*
 * Turns cursors into text and positions: spellings, file paths, byte offsets, the source bytes
 * under an extent, debug descriptions and string keys. Positions come from expansion locations, so
 * a cursor written by a macro reports the place where the macro is used. The extent's start and
 * end give the file and byte offsets that the path, length, source-text and key functions build
 * on, and the range tests use expansion offsets too. Source text is read from the file on disk and
 * given only when it is valid UTF-8. Header tests go by file extension and the private-header name
 * test, and the public-header answer is memoised per translation unit and file.
 */
#include "codemodel/clang/XACursorText.h"

#include "codemodel/clang/XASymbolPrefixes.h"
#include "codemodel/clang/XATranslationUnitMemo.h"
#include "core/XAFileKind.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"

#include <algorithm>
#include <cinttypes>

#include <unistd.h>

namespace {

// Reports the location as expanded: inside a macro expansion this is the place of the macro use,
// not of its definition; libclang fills file, line, column and byte offset in one call.
XACursorPosition expansionPosition(CXSourceLocation location) {
    XACursorPosition position;
    XALibclang::fn().clang_getExpansionLocation(location, &position.file, &position.line, &position.column,
                                                &position.offset);
    return position;
}

// A location in no file has a null file, which gives no name rather than being passed to libclang.
std::optional<std::string> fileName(CXFile file) {
    return file ? XAStringFromCXString(XALibclang::fn().clang_getFileName(file)) : std::nullopt;
}

// Byte offsets of a range's start and end in expansion terms; the file each end lies in is
// dropped, so two spans only compare meaningfully within one file.
struct Span {
    unsigned start = 0;
    unsigned end = 0;
};

Span spanOfRange(CXSourceRange range) {
    const XALibclangFunctions &clang = XALibclang::fn();
    return {expansionPosition(clang.clang_getRangeStart(range)).offset,
            expansionPosition(clang.clang_getRangeEnd(range)).offset};
}

std::string positionText(const XACursorPosition &position) {
    return std::to_string(position.line) + ":" + std::to_string(position.column) + ":" +
           std::to_string(position.offset);
}

} // namespace

std::optional<std::string> XACursorKindSpelling(CXCursorKind kind) {
    return XAStringFromCXString(XALibclang::fn().clang_getCursorKindSpelling(kind));
}

std::optional<std::string> XACursorSpelling(CXCursor cursor) {
    return XAStringFromCXString(XALibclang::fn().clang_getCursorSpelling(cursor));
}

std::optional<std::string> XACursorDisplayName(CXCursor cursor) {
    return XAStringFromCXString(XALibclang::fn().clang_getCursorDisplayName(cursor));
}

XACursorPosition XACursorExtentStart(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    return expansionPosition(clang.clang_getRangeStart(clang.clang_getCursorExtent(cursor)));
}

XACursorPosition XACursorExtentEnd(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    return expansionPosition(clang.clang_getRangeEnd(clang.clang_getCursorExtent(cursor)));
}

std::optional<std::string> XACursorFilePath(CXCursor cursor) { return fileName(XACursorExtentStart(cursor).file); }

// True when the extent's start lies in a file for which a name could be found.
bool XACursorFile(CXCursor cursor) { return XACursorFilePath(cursor).has_value(); }

// Gives the expansion line of the extent's start, not a byte offset.
unsigned XACursorStartLocation(CXCursor cursor) { return XACursorExtentStart(cursor).line; }

std::optional<std::string> XAIncludedFilePath(CXCursor cursor) {
    return fileName(XALibclang::fn().clang_getIncludedFile(cursor));
}

// End offset minus start offset; for example, an extent from offset 120 to offset 135 is 15 bytes
// long.
unsigned XACursorExtentLength(CXCursor cursor) {
    return XACursorExtentEnd(cursor).offset - XACursorExtentStart(cursor).offset;
}

std::optional<std::string> XASourceTextInFileRange(const std::string &path, unsigned start, unsigned end) {
    // An empty or reversed range has no text.
    if (start >= end) {
        return std::nullopt;
    }
    // A named pipe that a parse read as an empty file (core/XAFilesNotRegular.h) is not opened here either.
    std::uintmax_t length = 0;
    const int descriptor = XAOpenFileOfKind(path, XAFileKindSourceFile, nullptr, &length);
    if (descriptor < 0) {
        return std::nullopt;
    }
    // The request is clipped to the file: with a 100-byte file, start 90 and end 120 read 10
    // bytes, and a start at or past the end leaves the buffer empty.
    std::string bytes(start < length ? std::min<uint64_t>(end, length) - start : 0, '\0');
    // An empty buffer counts as a failed read, so it fails the size check below and gives no text;
    // a short read gives none either.
    const ssize_t read = bytes.empty() ? -1 : ::pread(descriptor, bytes.data(), bytes.size(), start);
    ::close(descriptor);
    if (read != static_cast<ssize_t>(bytes.size())) {
        return std::nullopt;
    }
    std::string repaired;
    // XAValidUTF8 gives back a view of its input when nothing needed repair, so a view of other
    // memory (the repaired copy) means the bytes were not valid UTF-8.
    if (XAValidUTF8(bytes, repaired).data() != bytes.data()) {
        return std::nullopt; // the bytes needed repair: they are no valid UTF-8
    }
    return bytes;
}

std::optional<std::string> XACursorSourceText(CXCursor cursor) {
    const XACursorPosition start = XACursorExtentStart(cursor);
    const std::optional<std::string> path = fileName(start.file);
    if (!path) {
        return std::nullopt;
    }
    // Both offsets are read as offsets into the file of the extent's start.
    return XASourceTextInFileRange(*path, start.offset, XACursorExtentEnd(cursor).offset);
}

// True when either span lies wholly within the other, ends included: [10,20] and [12,20] pass,
// while [10,20] and [15,25] do not.
bool XASourceRangeToNSRange(CXSourceRange range1, CXSourceRange range2) {
    const Span first = spanOfRange(range1);
    const Span second = spanOfRange(range2);
    return (first.start <= second.start && second.end <= first.end) ||
           (second.start <= first.start && first.end <= second.end);
}

bool XASourceRangesIntersection(CXSourceRange range1, CXSourceRange range2) {
    const Span first = spanOfRange(range1);
    const Span second = spanOfRange(range2);
    // Half-open overlap: [0,5) and [5,9) share no byte, because the larger start, 5, is not below
    // the smaller end, 5.
    return std::max(first.start, second.start) < std::min(first.end, second.end);
}

// Besides equal extents, this is also true when one extent contains the other, once both cursors'
// file paths are equal.
bool XACursorsHaveSameExtent(CXCursor cursor1, CXCursor cursor2) {
    const XALibclangFunctions &clang = XALibclang::fn();
    return XACursorFilePath(cursor1) == XACursorFilePath(cursor2) &&
           XASourceRangeToNSRange(clang.clang_getCursorExtent(cursor1), clang.clang_getCursorExtent(cursor2));
}

// Built on the first call and shared afterwards by the header tests below.
const std::vector<std::string> &XAHeaderFileExtensions() {
    static const std::vector<std::string> extensions = {"h", "hh", "hpp"};
    return extensions;
}

bool XACursorIsInHeaderFile(CXCursor cursor) {
    const std::optional<std::string> path = XACursorFilePath(cursor);
    if (!path) {
        return false;
    }
    const std::vector<std::string> &extensions = XAHeaderFileExtensions();
    return std::find(extensions.begin(), extensions.end(), xa_pathExtension(*path)) != extensions.end();
}

bool XACursorIsInSystemHeader(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    return clang.clang_Location_isInSystemHeader(clang.clang_getRangeStart(clang.clang_getCursorExtent(cursor))) != 0;
}

bool XACursorIsInPrivateHeader(CXCursor cursor) {
    const std::optional<std::string> path = XACursorFilePath(cursor);
    return path && xa_isPrivateHeaderName(xa_lastPathComponent(*path));
}

// Rules ask this of every declaration of every header, once per file that includes the header; the answer is the
// header's, so it is worked out once per file of the unit while the unit is checked.
bool XACursorIsInPublicHeader(CXCursor cursor) {
    // The expansion start is used, so a declaration written by a macro is judged by the file where
    // the macro is used; a cursor in no file is in no public header.
    const CXFile file = XACursorExtentStart(cursor).file;
    if (!file) {
        return false;
    }
    return XAMemoisedFileAnswer<bool>(
        "public header", XALibclang::fn().clang_Cursor_getTranslationUnit(cursor), file, [file] {
            const std::optional<std::string> path = fileName(file);
            const std::vector<std::string> &extensions = XAHeaderFileExtensions();
            return path &&
                   std::find(extensions.begin(), extensions.end(), xa_pathExtension(*path)) != extensions.end() &&
                   !xa_isPrivateHeaderName(xa_lastPathComponent(*path));
        });
}

std::string XACursorDebugDescription(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    // The null cursor gets a fixed text instead of the positions of an empty extent.
    if (clang.clang_Cursor_isNull(cursor)) {
        return "<null cursor>";
    }
    const XACursorPosition start = XACursorExtentStart(cursor);
    const XACursorPosition end = XACursorExtentEnd(cursor);
    // Reads as "kind: spelling / display name [line:column:offset - line:column:offset in file]",
    // with placeholders where a part is missing.
    return XACursorKindSpelling(clang.clang_getCursorKind(cursor)).value_or("(null)") + ": " +
           XACursorSpelling(cursor).value_or("(null)") + " / " + XACursorDisplayName(cursor).value_or("(null)") + " [" +
           positionText(start) + " - " + positionText(end) + " in " + fileName(start.file).value_or("??") + "]";
}

void XALogCursor(CXCursor cursor) { XALog(XALogLevelDebug, XACursorDebugDescription(cursor)); }

std::optional<std::string> XACursorUniqueKey(CXCursor cursor) {
    const XALibclangFunctions &clang = XALibclang::fn();
    if (clang.clang_Cursor_isNull(cursor)) {
        return std::nullopt;
    }
    // Kind number, spelling, libclang's file unique ID words and the extent's offsets are joined;
    // for example, kind 8, spelling foo, ID words 1, 2 and 3 and offsets 40 to 52 give
    // 8__foo__1_2_3__40-52-.
    std::string key = std::to_string(static_cast<int>(clang.clang_getCursorKind(cursor))) + "__";
    key += XACursorSpelling(cursor).value_or("<unknown_spelling>") + "__";
    const XACursorPosition start = XACursorExtentStart(cursor);
    CXFileUniqueID fileID{};
    // clang_getFileUniqueID returns 0 on success; without a file or an ID, the key still differs
    // by kind, spelling and offsets.
    if (start.file && clang.clang_getFileUniqueID(start.file, &fileID) == 0) {
        for (unsigned long long word : fileID.data) {
            key += std::to_string(word) + "_";
        }
        key += "_";
    } else {
        key += "<nofileid>__";
    }
    key += std::to_string(start.offset) + "-" + std::to_string(XACursorExtentEnd(cursor).offset) + "-";
    return key;
}
