/*
 * Parses one source file with the loaded libclang and prints its cursor tree and then its
 * diagnostics, with or without ANSI colours. XAClangASTDump builds the arguments with
 * XAClangASTDumpArguments, choosing macOS or iOS from whether the file name contains ".osx.". It
 * adapts them as a build-log line's would be, parses, and prints the SDK and Clang versions, the
 * tree from the translation unit cursor, and the diagnostics. Every printer writes through an
 * XADumpWriter and falls back to standard output when the writer is empty. The dump returns 1 when
 * the parse gives no translation unit, else 0.
 */
#include "codemodel/XAClangASTDump.h"

#include "codemodel/XAClangVersion.h"
#include "codemodel/XATranslationUnit.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XATypeQueries.h"
#include "core/XAANSIEscapes.h"
#include "core/XAControlCharacterEscaping.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XATask.h"
#include "project/XADevEnvironment.h"
#include "project/XAParsingArguments.h"

#include <memory>

namespace {

// Only the last path component is searched, so "View.osx.m" counts as a macOS file but a ".osx."
// in a parent folder does not.
bool isOSXFile(const std::string &filePath) {
    return xa_lastPathComponent(filePath).find(".osx.") != std::string::npos;
}

// The SDK folder that xcrun names; empty when it names none.
std::string sdkPath(bool osx) {
    // When the environment names no xcrun executable, the bare name "xcrun" is run instead.
    const std::string xcrun = XADevEnvironment::sharedEnvironment().xcrunExecutablePath().value_or("xcrun");
    const std::optional<std::string> output =
        XATask::xa_stdoutOf(xcrun, {"--sdk", osx ? "macosx" : "iphoneos", "--show-sdk-path"}, std::nullopt,
                            std::nullopt, nullptr, nullptr, nullptr, nullptr);
    // When the run gives no output value the result is an empty string; trimming drops surrounding
    // white space such as the line end.
    return xa_trimmed(output.value_or(""));
}

// The arguments adapted as the checking run adapts a build log's: the loaded LLVM's builtin headers and a target.
std::vector<std::string> adaptedArguments(const std::vector<std::string> &arguments, const std::string &filePath,
                                          bool osx) {
    // Only the file's folder, the platform setting, and the loaded libclang's resource and
    // developer directories are given. No architecture is set, because XAClangASTDumpArguments
    // already passes -arch.
    XAParsingArgumentsContext context;
    context.workingDirectory = xa_stringByDeletingLastPathComponent(filePath);
    context.buildSettings = {{"PLATFORM_NAME", osx ? "macosx" : "iphoneos"}};
    context.resourceDirectory = XALibclang::resourceDirectory();
    context.developerDirectory = XADevEnvironment::sharedEnvironment().devDirRootPath();
    return XAArgumentsAdaptedForLoadedClang(arguments, context);
}

// Notes and ignored diagnostics are gray, warnings yellow, and errors and fatal errors red. A
// severity outside these cases falls through to no colour.
std::optional<XAColor> diagnosticColor(CXDiagnosticSeverity severity) {
    switch (severity) {
    case CXDiagnostic_Ignored:
    case CXDiagnostic_Note:
        return XAColor::grayColor();
    case CXDiagnostic_Warning:
        return XAColor::yellowColor();
    case CXDiagnostic_Error:
    case CXDiagnostic_Fatal:
        return XAColor::redColor();
    }
    return std::nullopt;
}

// The text in the colour when the dump is coloured, else as it is.
std::string painted(const std::string &text, const std::optional<XAColor> &color, bool colored) {
    // Passing no colour when the dump is plain makes XAColoredFormat return the text untouched, so
    // no escape sequences reach uncoloured output.
    return XAColoredFormat(text, colored ? color : std::nullopt);
}

// Prints nothing, not even the banner, when the unit has no diagnostics.
void printDiagnostics(CXTranslationUnit unit, bool allDiagnostics, bool colored, const XADumpWriter &write) {
    const XALibclangFunctions &clang = XALibclang::fn();
    const unsigned count = clang.clang_getNumDiagnostics(unit);
    if (count == 0) {
        return;
    }
    const std::optional<XAColor> blue = XAColor::blueColor();
    write(painted("\n==================\n", blue, colored) + painted("Diagnostics:\n", blue, colored) +
          painted("==================\n", blue, colored));
    for (unsigned i = 0; i < count; ++i) {
        CXDiagnostic diagnostic = clang.clang_getDiagnostic(unit, i);
        const CXDiagnosticSeverity severity = clang.clang_getDiagnosticSeverity(diagnostic);
        const std::optional<std::string> text = XAFormattedDiagnosticWithChildren(diagnostic);
        // Without allDiagnostics only errors and fatal errors pass, because the comparison relies
        // on those two ranking highest in the severity ordering. A diagnostic whose formatted text
        // is absent is skipped.
        if (text && (allDiagnostics || severity >= CXDiagnostic_Error)) {
            write(painted("-----\n" + *text + "\n", diagnosticColor(severity), colored));
        }
        // Every fetched diagnostic is disposed, whether or not it was printed.
        clang.clang_disposeDiagnostic(diagnostic);
    }
}

// A named function, so that it can stand in for an empty XADumpWriter.
void writeToStdout(const std::string &text) { XAWriteToStdout(text); }

} // namespace

std::string XAColoredFormat(const std::string &text, const std::optional<XAColor> &color) {
    // With a colour, the text is rendered in the system font in that colour and then turned into
    // ANSI escapes.
    return color ? XAANSIEscapedString(xa_stringWithSystemFont(text, *color)) : text;
}

// Class and Objective-C container declarations are magenta, functions, properties and methods
// green, calls and message sends cyan, the translation unit red, and all else gray.
XAColor XACursorKindColor(CXCursorKind kind) {
    switch (kind) {
    case CXCursor_ClassDecl:
    case CXCursor_ObjCInterfaceDecl:
    case CXCursor_ObjCCategoryDecl:
    case CXCursor_ObjCProtocolDecl:
    case CXCursor_ObjCImplementationDecl:
    case CXCursor_ObjCCategoryImplDecl:
        return XAColor::magentaColor();
    case CXCursor_FunctionDecl:
    case CXCursor_ObjCPropertyDecl:
    case CXCursor_ObjCInstanceMethodDecl:
    case CXCursor_ObjCClassMethodDecl:
        return XAColor::greenColor();
    case CXCursor_CallExpr:
    case CXCursor_ObjCMessageExpr:
        return XAColor::cyanColor();
    case CXCursor_TranslationUnit:
        return XAColor::redColor();
    default:
        return XAColor::grayColor();
    }
}

// An extent on one line prints as [3:5-12]. One spanning lines prints as [3:5 - 7:2], with spaces
// around the dash.
std::string XACursorExtentDescription(unsigned startLine, unsigned startColumn, unsigned endLine, unsigned endColumn) {
    if (startLine != endLine) {
        return "[" + std::to_string(startLine) + ":" + std::to_string(startColumn) + " - " + std::to_string(endLine) +
               ":" + std::to_string(endColumn) + "]";
    }
    return "[" + std::to_string(startLine) + ":" + std::to_string(startColumn) + "-" + std::to_string(endColumn) + "]";
}

// Depth first, with each parent printed before its children and each level adding "|  " to the
// prefix. A non-null cursor in a system header or in a file other than filePath is skipped
// together with its whole subtree. A null cursor prints "<null cursor>".
void XAPrintCursorTree(const std::string &prefix, const std::string &filePath, CXCursor cursor, bool colored,
                       const XADumpWriter &write) {
    // The resolved writer is passed to every recursive call, so the fallback is chosen once, at
    // the top.
    const XADumpWriter &out = write ? write : writeToStdout;
    const XALibclangFunctions &clang = XALibclang::fn();
    const bool isNull = clang.clang_Cursor_isNull(cursor);
    if (!isNull && (XACursorIsInSystemHeader(cursor) || XACursorFilePath(cursor) != filePath)) {
        return;
    }
    std::string line = painted(prefix, XAColor::grayColor(), colored);
    if (isNull) {
        out(line + "<null cursor>\n");
        return;
    }
    const CXCursorKind kind = clang.clang_getCursorKind(cursor);
    const XACursorPosition start = XACursorExtentStart(cursor), end = XACursorExtentEnd(cursor);
    line += painted(XACursorKindSpelling(kind).value_or("") + " ", XACursorKindColor(kind), colored);
    // The spellings are the code's and its files' (a string literal, an included file's name, the file's own path).
    line += xa_stringByEscapingControlCharacters(XACursorSpelling(cursor).value_or("")) + " ";
    line +=
        painted("(" + xa_stringByEscapingControlCharacters(XATypeSpelling(XACursorType(cursor)).value_or("")) + ") ",
                XAColor::grayColor(), colored);
    line += painted(XACursorExtentDescription(start.line, start.column, end.line, end.column), XAColor::yellowColor(),
                    colored);
    out(line + "\n");
    // The visitor only gathers direct children, returning Continue rather than Recurse. Depth
    // comes from the recursion below, which runs after visiting has finished.
    std::vector<CXCursor> children;
    clang.clang_visitChildren(
        cursor,
        [](CXCursor child, CXCursor, CXClientData data) {
            static_cast<std::vector<CXCursor> *>(data)->push_back(child);
            return CXChildVisit_Continue;
        },
        &children);
    for (CXCursor child : children) {
        XAPrintCursorTree(prefix + "|  ", filePath, child, colored, out);
    }
}

std::vector<std::string> XAClangASTDumpArguments(const std::string &filePath, const std::string &sdkPath,
                                                 const std::optional<std::vector<std::string>> &extraArguments) {
    const bool osx = isOSXFile(filePath);
    std::vector<std::string> arguments = {"-isysroot",
                                          sdkPath,
                                          "-include",
                                          sdkPath +
                                              (osx ? "/System/Library/Frameworks/Cocoa.framework/Headers/Cocoa.h"
                                                   : "/System/Library/Frameworks/UIKit.framework/Headers/UIKit.h"),
                                          "-fmodules",
                                          "-arch",
                                          osx ? "x86_64" : "armv7"};
    if (extraArguments) {
        arguments.insert(arguments.end(), extraArguments->begin(), extraArguments->end());
    }
    return arguments;
}

int XAClangASTDump(const std::string &givenFilePath, const std::optional<std::vector<std::string>> &extraArguments,
                   bool allDiagnostics, bool colored, const XADumpWriter &write) {
    const XADumpWriter &out = write ? write : writeToStdout;
    const XALibclangFunctions &clang = XALibclang::fn();
    // Made absolute first, because XAPrintCursorTree compares it with each cursor's file path.
    const std::string filePath = xa_absoluteCLIPath(givenFilePath);
    const bool osx = isOSXFile(filePath);
    const std::string sdk = sdkPath(osx);
    const std::vector<std::string> arguments =
        adaptedArguments(XAClangASTDumpArguments(filePath, sdk, extraArguments), filePath, osx);
    // The unique_ptr disposes the index on both returns. The translation unit is disposed
    // explicitly before the index goes out of scope.
    std::unique_ptr<void, void (*)(CXIndex)> index(clang.clang_createIndex(0, 0), clang.clang_disposeIndex);
    XAError error;
    CXTranslationUnit unit =
        XAParseTranslationUnit(index.get(), filePath, arguments, CXTranslationUnit_DetailedPreprocessingRecord, &error);
    if (!unit) {
        // A parse failure is logged rather than sent to the writer, and nothing is dumped.
        XALog(XALogLevelError, "Error parsing TU: %s", error.message.c_str());
        return 1;
    }
    out(painted("Using SDK: " + xa_lastPathComponent(sdk) + "\n", XAColor::grayColor(), colored));
    out(painted("Using Clang: " + XAClangFullVersion().value_or("") + "\n", XAColor::grayColor(), colored));
    XAPrintCursorTree("", filePath, clang.clang_getTranslationUnitCursor(unit), colored, out);
    // Diagnostics follow the tree and are read before the unit that owns them is disposed.
    printDiagnostics(unit, allDiagnostics, colored, out);
    clang.clang_disposeTranslationUnit(unit);
    return 0;
}
