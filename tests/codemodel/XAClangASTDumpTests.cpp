/*
 * Checks the AST dump command in two ways. The extent, argument and colour helpers are checked on
 * their own. With the staged libclang loaded, whole dumps of scratch files are checked by
 * searching their printed text for exact coloured pieces. The dump helper below gathers everything
 * the printer hands over into one string and keeps the returned status beside it. A test can then
 * look for the SDK line, the tree's indentation bars, extents and the diagnostics section, escape
 * sequences included. A file that cannot be parsed is checked through the captured log instead,
 * since its dump prints nothing.
 */
#include "codemodel/XAClangASTDump.h"

#include "XALibclangTestSupport.h"
#include "core/XAPathsTestSupport.h"
#include "project/XAProjectModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The dump of a file, with every escape sequence kept.
struct Dump {
    // The value XAClangASTDump returns: the tests expect 0 after a parse and 1 when the file could
    // not be parsed.
    int status = 0;
    std::string text;
};

// Each dump builds its modules into a cache of its own (the library's default cache lies under XDG_CACHE_HOME): the
// tests run side by side, and libclang crashed once while they built the same module into one cache.
Dump dump(const std::string &path, bool allDiagnostics, const std::vector<std::string> &extra = {},
          bool colored = true) {
    // The folder is declared before the variable that points at it, so the variable goes out of
    // scope first and the folder after it, at the end of this call.
    const XAScratchFolder caches;
    const XAScopedEnvironmentVariable cacheHome("XDG_CACHE_HOME", caches.path());
    Dump result;
    // The printer may call back many times; appending keeps the pieces in order, so a searched
    // string may span several calls.
    result.status = XAClangASTDump(path, extra, allDiagnostics, colored,
                                   [&](const std::string &text) { result.text.append(text); });
    return result;
}

// The tests expect grey around the SDK line and the tree's bars, and kReset closes every coloured
// piece the dump prints.
const std::string kGrey = "\033[90m";
const std::string kReset = "\033[0m";

} // namespace

TEST(XAClangASTDump, ExtentsNameTheirLinesAndColumns) {
    // An extent on one line folds its end line away, so 12:1 to 12:20 prints as [12:1-20]. One
    // over several lines keeps both ends around a spaced dash, so 3:1 to 9:2 prints as [3:1 -
    // 9:2].
    EXPECT_EQ(XACursorExtentDescription(12, 1, 12, 20), "[12:1-20]");
    EXPECT_EQ(XACursorExtentDescription(3, 1, 9, 2), "[3:1 - 9:2]");
}

TEST(XAClangASTDump, ThePlatformFollowsTheFileName) {
    // An .osx part in the file name picks the Cocoa header and x86_64, and extra arguments come
    // last. In the second call .osx sits only in a folder name, so the file gets UIKit and armv7,
    // and no extras follow because none were given.
    EXPECT_EQ(XAClangASTDumpArguments("/p/Sample.osx.m", "/SDK", std::vector<std::string>{"-DX"}),
              (std::vector<std::string>{"-isysroot", "/SDK", "-include",
                                        "/SDK/System/Library/Frameworks/Cocoa.framework/Headers/Cocoa.h", "-fmodules",
                                        "-arch", "x86_64", "-DX"}));
    EXPECT_EQ(XAClangASTDumpArguments("/p.osx.d/Sample.m", "/SDK", std::nullopt),
              (std::vector<std::string>{"-isysroot", "/SDK", "-include",
                                        "/SDK/System/Library/Frameworks/UIKit.framework/Headers/UIKit.h", "-fmodules",
                                        "-arch", "armv7"}));
}

TEST(XAClangASTDump, KindsAndTextsGetTheirColours) {
    // A colour wraps the format in its escape and a reset; without one the format comes back
    // unchanged.
    EXPECT_EQ(XAColoredFormat("%s", XAColor::greenColor()), "\033[32m%s" + kReset);
    EXPECT_EQ(XAColoredFormat("plain", std::nullopt), "plain");
    EXPECT_EQ(XACursorKindColor(CXCursor_ObjCCategoryImplDecl), XAColor::magentaColor());
    EXPECT_EQ(XACursorKindColor(CXCursor_ObjCClassMethodDecl), XAColor::greenColor());
    EXPECT_EQ(XACursorKindColor(CXCursor_ObjCMessageExpr), XAColor::cyanColor());
    EXPECT_EQ(XACursorKindColor(CXCursor_TranslationUnit), XAColor::redColor());
    EXPECT_EQ(XACursorKindColor(CXCursor_IntegerLiteral), XAColor::grayColor());
}

TEST(XAClangASTDump, TheTreeShowsOnlyTheFilesOwnCursors) {
    ASSERT_TRUE(XALoadStagedLibclang());
    XAScratchFolder folder;
    folder.write("Local.h", "@interface LocalThing : NSObject\n@end\n");
    const std::string path = folder.write("Sample.m", "#import \"Local.h\"\n"
                                                      "@interface Greeter : NSObject\n"
                                                      "- (void)greet;\n"
                                                      "@end\n"
                                                      "int answer(void) { return 42; }\n");
    // Errors only and coloured; the snippet has no errors, so the dump must have no Diagnostics
    // section at all.
    const Dump result = dump(path, false);
    ASSERT_EQ(result.status, 0) << result.text;
    EXPECT_NE(result.text.find(kGrey + "Using SDK: iPhoneOS.sdk\n" + kReset), std::string::npos) << result.text;
    EXPECT_NE(result.text.find("\033[31mTranslationUnit " + kReset), std::string::npos) << result.text;
    EXPECT_NE(result.text.find("\033[35mObjCInterfaceDecl " + kReset + "Greeter "), std::string::npos) << result.text;
    // Two bars mark depth: the method sits under the interface, which sits under the translation
    // unit.
    EXPECT_NE(result.text.find(kGrey + "|  |  " + kReset + "\033[32mObjCInstanceMethodDecl " + kReset + "greet "),
              std::string::npos)
        << result.text;
    EXPECT_NE(result.text.find("\033[33m[2:1 - 4:5]" + kReset), std::string::npos) << result.text;
    EXPECT_NE(result.text.find("\033[33m[5:1-32]" + kReset), std::string::npos) << result.text;
    // Local.h is inside the scratch folder, yet its cursors still stay out: only the parsed file's
    // own cursors are printed.
    EXPECT_EQ(result.text.find("LocalThing"), std::string::npos) << "cursors of included headers are not printed";
    EXPECT_EQ(result.text.find("UIView"), std::string::npos) << "nor those of the SDK";
    EXPECT_EQ(result.text.find("Diagnostics:"), std::string::npos) << result.text;
}

TEST(XAClangASTDump, AnUncolouredDumpHasTheSameTextWithoutEscapes) {
    ASSERT_TRUE(XALoadStagedLibclang());
    XAScratchFolder folder;
    // The function lacks a semicolon, so the plain dump also gets a Diagnostics section under its
    // rule of equals signs.
    const std::string path = folder.write("Plain.m", "@interface Greeter : NSObject\n@end\nint f(void) { return 0 }\n");
    const Dump plain = dump(path, false, {}, false);
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.text.find('\x1b'), std::string::npos) << plain.text;
    EXPECT_NE(plain.text.find("Using SDK: iPhoneOS.sdk\n"), std::string::npos) << plain.text;
    // Without escapes the bars, the kind and the spelling run together as plain text.
    EXPECT_NE(plain.text.find("|  ObjCInterfaceDecl Greeter "), std::string::npos) << plain.text;
    EXPECT_NE(plain.text.find("==================\nDiagnostics:\n"), std::string::npos) << plain.text;
}

TEST(XAClangASTDump, WarningsArePrintedOnlyWhenAllDiagnosticsAreAsked) {
    ASSERT_TRUE(XALoadStagedLibclang());
    XAScratchFolder folder;
    // The .osx name selects the macOS SDK. The missing semicolon is an error, while the #warning
    // and the unused variable only warn.
    const std::string path = folder.write("Warn.osx.m", "int f(void) { int unused = 1; return 0 }\n"
                                                        "#warning look here\n");
    const Dump errorsOnly = dump(path, false);
    ASSERT_EQ(errorsOnly.status, 0);
    EXPECT_NE(errorsOnly.text.find(kGrey + "Using SDK: MacOSX.sdk\n"), std::string::npos) << errorsOnly.text;
    EXPECT_NE(errorsOnly.text.find("\033[34mDiagnostics:\n" + kReset), std::string::npos);
    // The error's rule carries the error colour. The #warning text stays out because only errors
    // were asked for.
    EXPECT_NE(errorsOnly.text.find("\033[31m-----\n"), std::string::npos) << "the missing semicolon";
    EXPECT_EQ(errorsOnly.text.find("look here"), std::string::npos);

    // -Wunused-variable reaches the parse through the extra arguments. With all diagnostics asked
    // for, warnings get their own coloured rule and the #warning text appears.
    const Dump all = dump(path, true, {"-Wunused-variable"});
    EXPECT_NE(all.text.find("\033[33m-----\n"), std::string::npos) << all.text;
    EXPECT_NE(all.text.find("look here"), std::string::npos);
}

TEST(XAClangASTDump, AFileThatCannotBeParsedIsLogged) {
    ASSERT_TRUE(XALoadStagedLibclang());
    XALogCapture log;
    XAScratchFolder folder;
    // The file is never written, so the parse must fail.
    const Dump result = dump(folder / "Missing.m", false);
    // On failure nothing is printed and the status is 1; the reason goes to the log as exactly one
    // error line.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.text, "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].first, XALogLevelError);
    // rfind from position 0 is a prefix test: the line must start with the parse error text.
    EXPECT_EQ(log.lines()[0].second.rfind("Error parsing TU: ", 0), 0u) << log.lines()[0].second;
}
