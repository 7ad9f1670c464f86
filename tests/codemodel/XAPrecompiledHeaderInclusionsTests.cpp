/*
 * Reads the lists of files that saved precompiled headers include, through libclang, and checks
 * them per folder. Each test writes headers under a scratch folder, saves a prefix header with
 * XASaveHeaderAsPrecompiled, calls XAReadPCHInclusions on the saved files and compares two maps
 * from folder to paths: every file included, and only those included directly. Further tests cover
 * the state keys, the normalising of paths, unreadable or absent saved headers, the list kept
 * beside a header, and which files a unit parsed on top of a saved header enters itself.
 */
#include "codemodel/clang/XAPrecompiledHeaderInclusions.h"

#include "codemodel/XALibclangTestSupport.h"
#include "codemodel/XASavedHeaderTestSupport.h"
#include "core/XALogTestSupport.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace {

// SetUp stops each test at the start if the staged libclang cannot be loaded; write returns the
// full path of the file it wrote, and `scratch_ / "..."` joins a relative path onto the scratch
// folder.
class XAPrecompiledHeaderInclusionsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(XALoadStagedLibclang()); }

    XAScratchFolder scratch_;
};

// Each key is a fixed prefix, then "--", then the folder exactly as given, so the two keys for one
// folder differ only in their prefix.
TEST_F(XAPrecompiledHeaderInclusionsTest, KeysNameTheFolder) {
    EXPECT_EQ(XAAllPCHInclusionsStateKey("/p/App"), "inclusionsInAllPCHs--/p/App");
    EXPECT_EQ(XADirectPCHInclusionsStateKey("/p/App"), "inclusionsInDirectPCHs--/p/App");
}

// App's prefix includes Models.h (which includes Deep.h) and Util.h, and Other's prefix includes
// only its own Util.h. Deep.h therefore appears in App's full list but not in its direct list. The
// two Util.h files have the same text but each is listed under its own folder, and Prefix.h itself
// is in neither map. The outer ElementsAre fixes App before Other, while the order within a folder
// is left open.
TEST_F(XAPrecompiledHeaderInclusionsTest, ASavedHeaderGivesItsDirectAndIndirectInclusionsPerFolder) {
    const std::string models = scratch_.write("App/Models.h", "#include \"Deep.h\"\nint models;\n");
    const std::string deep = scratch_.write("App/Deep.h", "#pragma once\nint deep;\n");
    const std::string util = scratch_.write("App/Util.h", "#pragma once\nint util;\n");
    const std::string otherUtil = scratch_.write("Other/Util.h", "#pragma once\nint util;\n");
    scratch_.write("App/Prefix.h", "#include \"Models.h\"\n#include \"Util.h\"\n");
    scratch_.write("Other/Prefix.h", "#include \"Util.h\"\n");
    const std::string appPCH = XASaveHeaderAsPrecompiled(scratch_ / "App/Prefix.h");
    const std::string otherPCH = XASaveHeaderAsPrecompiled(scratch_ / "Other/Prefix.h");

    const XAPCHInclusions inclusions = XAReadPCHInclusions({appPCH, otherPCH});

    const std::string app = scratch_ / "App";
    const std::string other = scratch_ / "Other";
    EXPECT_THAT(inclusions.allByFolder,
                ElementsAre(Pair(app, UnorderedElementsAre(models, deep, util)), Pair(other, ElementsAre(otherUtil))));
    EXPECT_THAT(inclusions.directByFolder,
                ElementsAre(Pair(app, UnorderedElementsAre(models, util)), Pair(other, ElementsAre(otherUtil))));
}

// "../App/./Near.h" seen from App is App/Near.h; both maps must hold the plain path that write
// returned, so "." and ".." are removed from the path before it is stored.
TEST_F(XAPrecompiledHeaderInclusionsTest, PathsAreLexicallyNormalised) {
    const std::string near = scratch_.write("App/Near.h", "#pragma once\nint near;\n");
    scratch_.write("App/Prefix.h", "#include \"../App/./Near.h\"\n");

    const XAPCHInclusions inclusions = XAReadPCHInclusions({XASaveHeaderAsPrecompiled(scratch_ / "App/Prefix.h")});

    EXPECT_THAT(inclusions.allByFolder, ElementsAre(Pair(scratch_ / "App", ElementsAre(near))));
    EXPECT_THAT(inclusions.directByFolder, ElementsAre(Pair(scratch_ / "App", ElementsAre(near))));
}

// The file has the saved header's name but holds plain text. Exactly one log line is expected, its
// first field equal to 4 and its text naming both the error and the path, and both maps stay
// empty.
TEST_F(XAPrecompiledHeaderInclusionsTest, AHeaderThatCannotBeLoadedIsLoggedAndAddsNothing) {
    const std::string damaged = scratch_.write("App/Prefix.h.pch", "not an AST file");
    XALogCapture log;
    const XAPCHInclusions inclusions = XAReadPCHInclusions({damaged});
    EXPECT_THAT(inclusions.allByFolder, IsEmpty());
    EXPECT_THAT(inclusions.directByFolder, IsEmpty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].first, 4);
    EXPECT_THAT(log.lines()[0].second, HasSubstr("ERROR: Error parsing precompiled header ("));
    EXPECT_THAT(log.lines()[0].second, HasSubstr(damaged));
}

// A header that was never saved (its prefix header is included as it is instead) adds nothing and is no error.
TEST_F(XAPrecompiledHeaderInclusionsTest, AHeaderThatWasNotSavedAddsNothingQuietly) {
    // No file exists at this path, so unlike the unreadable file above, not even a log line is
    // expected.
    XALogCapture log;
    const XAPCHInclusions inclusions = XAReadPCHInclusions({scratch_ / "App/Prefix.h.pch"});
    EXPECT_THAT(inclusions.allByFolder, IsEmpty());
    EXPECT_THAT(inclusions.directByFolder, IsEmpty());
    EXPECT_THAT(log.lines(), IsEmpty());
}

// The first read keeps the inclusions beside the header and later reads take them from there (shown by a list edited
// in between), until the header is made again.
TEST_F(XAPrecompiledHeaderInclusionsTest, InclusionsAreKeptBesideTheHeaderUntilItIsMadeAgain) {
    const std::string util = scratch_.write("App/Util.h", "#pragma once\nint util;\n");
    const std::string other = scratch_.write("App/Other.h", "#pragma once\nint other;\n");
    scratch_.write("App/Prefix.h", "#include \"Util.h\"\n");
    const std::string pch = XASaveHeaderAsPrecompiled(scratch_ / "App/Prefix.h");
    const std::string app = scratch_ / "App";

    EXPECT_THAT(XAReadPCHInclusions({pch}).allByFolder, ElementsAre(Pair(app, ElementsAre(util))));
    // The list the first read kept sits at this path. Every occurrence of Util.h's path in it is
    // swapped for "/kept/Edited.h" and the text is written back.
    const std::string list = XAPCHInclusionsListPath(pch);
    std::string kept = XAContentsOfFile(list, nullptr).value_or("");
    ASSERT_NE(kept.find(util), std::string::npos);
    // Each search starts again from the beginning of the text; the loop ends because the new text
    // never contains Util.h's path.
    for (std::size_t found = kept.find(util); found != std::string::npos; found = kept.find(util)) {
        kept.replace(found, util.size(), "/kept/Edited.h");
    }
    std::ofstream(list, std::ios::trunc) << kept;

    const XAPCHInclusions fromList = XAReadPCHInclusions({pch});
    EXPECT_THAT(fromList.allByFolder, ElementsAre(Pair(app, ElementsAre("/kept/Edited.h"))));
    EXPECT_THAT(fromList.directByFolder, ElementsAre(Pair(app, ElementsAre("/kept/Edited.h"))));

    // Saving again from a prefix that now includes Other.h makes the next read list Other.h, so
    // the edited list is not used once the header has been made again.
    scratch_.write("App/Prefix.h", "#include \"Other.h\"\n");
    XASaveHeaderAsPrecompiled(scratch_ / "App/Prefix.h");
    EXPECT_THAT(XAReadPCHInclusions({pch}).allByFolder, ElementsAre(Pair(app, ElementsAre(other))));
}

// A header that a precompiled header already brought in, and that is guarded, is not entered again by a unit built on
// that header; one without a guard is, and so are the unit's own files.
TEST_F(XAPrecompiledHeaderInclusionsTest, FilesEnteredByTheUnitItselfAreThoseItsOwnPreprocessingRead) {
    scratch_.write("App/Guarded.h", "#pragma once\nint guarded;\n");
    scratch_.write("App/Unguarded.h", "extern int unguarded;\n");
    scratch_.write("App/Local.h", "#pragma once\nint local;\n");
    scratch_.write("App/Prefix.h", "#include \"Guarded.h\"\n#include \"Unguarded.h\"\n");
    const std::string pch = XASaveHeaderAsPrecompiled(scratch_ / "App/Prefix.h");
    const std::string main =
        scratch_.write("App/main.c", "#include \"Guarded.h\"\n#include \"Unguarded.h\"\n#include \"Local.h\"\n");
    // main.c is parsed with -include-pch on the saved header and with a detailed preprocessing
    // record.
    XAClangIndexOwner index(XALibclang::fn().clang_createIndex(0, 0));
    XAError error;
    XATranslationUnitOwner unit(XAParseTranslationUnit(index.get(), main, {"-x", "c", "-include-pch", pch},
                                                       CXTranslationUnit_DetailedPreprocessingRecord, &error));
    ASSERT_TRUE(unit) << error.message;
    const auto file = [&](const char *name) {
        return XALibclang::fn().clang_getFile(unit.get(), (scratch_ / ("App/" + std::string(name))).c_str());
    };
    ASSERT_NE(file("Guarded.h"), nullptr);
    EXPECT_FALSE(XAFileIsEnteredByUnitItself(unit.get(), file("Guarded.h")));
    EXPECT_TRUE(XAFileIsEnteredByUnitItself(unit.get(), file("Unguarded.h")));
    EXPECT_TRUE(XAFileIsEnteredByUnitItself(unit.get(), file("Local.h")));
    EXPECT_TRUE(XAFileIsEnteredByUnitItself(unit.get(), file("main.c")));
}

} // namespace
