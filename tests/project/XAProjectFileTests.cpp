/*
 * Checks XAProjectFile, a handle on one file reference in a parsed project. It covers kind
 * predicates, resource and locale path parts, device suffixes, reading text and strings tables,
 * and parsing xcconfig files. Most cases build a project holding one object in memory through
 * fileWithReference, which sets exactly the reference dictionary and disk path each case needs.
 * Other cases read fixture projects from disk through XAReadPbxproj and XABuildProjectFileTree and
 * fetch files by object identifier from fileReferenceObjects. Temporary files cover binary, empty
 * and property-list tables, and each is removed after use.
 */
#include "project/XAProjectFile.h"

#include "core/XAPropertyList.h"
#include "core/XATemporaryFiles.h"
#include "project/XAPbxprojReader.h"
#include "project/XAProjectFileTree.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

namespace {

// A file whose reference object holds exactly `reference`, at `diskPath`.
std::shared_ptr<XAProjectFile> fileWithReference(XADictionary reference, std::optional<std::string> diskPath,
                                                 std::optional<std::string> resourcePath = std::nullopt) {
    // The project data holds only an objects table with the single entry F1, plus a rootObject.
    // The file is made under group path "Group" with source tree "<group>".
    auto record = std::make_shared<XAProjectData>();
    record->xcodeprojPath = "/p/App.xcodeproj";
    record->projectDict = std::make_shared<XAValue>(
        XADictionary{{"objects", XAValue(XADictionary{{"F1", XAValue(std::move(reference))}})}, {"rootObject", "R"}});
    return XAProjectFile::fileWithPbxObjectID("F1", record, std::string("Group"), std::move(diskPath),
                                              std::move(resourcePath), std::string("<group>"));
}

// Sets lastKnownFileType only when given, so cases passing nullopt test the fallback to the path's
// extension or name.
std::shared_ptr<XAProjectFile> fileOfType(std::optional<std::string> lastKnownFileType, const std::string &diskPath) {
    XADictionary reference{{"isa", "PBXFileReference"}};
    if (lastKnownFileType) {
        reference.set("lastKnownFileType", *lastKnownFileType);
    }
    return fileWithReference(std::move(reference), diskPath);
}

// Parses the pbxproj and builds the file tree. A parse failure is recorded with EXPECT_TRUE, which
// does not stop the test, and the tree is still built from the record. The lambda answers every
// call with no string.
std::shared_ptr<const XAProjectData> loadedTree(const std::string &xcodeprojPath) {
    XAError error;
    auto record = std::make_shared<XAProjectData>();
    record->xcodeprojPath = xcodeprojPath;
    record->projectDict = XAReadPbxproj(xcodeprojPath + "/project.pbxproj", &error);
    EXPECT_TRUE(record->projectDict) << error.message;
    return XABuildProjectFileTree(record, [] { return std::optional<std::string>(); });
}

// Returns nullptr when the identifier is not among fileReferenceObjects, so callers can check the
// result with ASSERT_NE.
std::shared_ptr<XAProjectFile> treeFile(const std::shared_ptr<const XAProjectData> &record, const std::string &id) {
    auto found = record->fileReferenceObjects.find(id);
    return found == record->fileReferenceObjects.end() ? nullptr : found->second;
}

using Predicate = bool (XAProjectFile::*)() const;

} // namespace

TEST(XAProjectFile, KindPredicatesUseFileTypeOrExtension) {
    struct Case {
        std::optional<std::string> type;
        const char *path;
        Predicate predicate;
        const char *predicateName;
        bool expected;
    } cases[] = {
        {"folder", "/p/Stuff", &XAProjectFile::isFolder, "isFolder", true},
        {"file.xib", "/p/V.xib", &XAProjectFile::isXIBType, "isXIBType", true},
        {"file.storyboard", "/p/Main.storyboard", &XAProjectFile::isStoryboard, "isStoryboard", true},
        {"file.storyboard", "/p/Main.storyboard", &XAProjectFile::isXIB, "isXIB", false},
        {std::nullopt, "/p/Font.TTF", &XAProjectFile::isFontFile, "isFontFile", true},
        {std::nullopt, "/p/Loc.strings", &XAProjectFile::isStringsFile, "isStringsFile", true},
        {"text.plist.strings", "/p/Loc.txt", &XAProjectFile::isStringsFile, "isStringsFile", true},
        {std::nullopt, "/p/Loc.STRINGS", &XAProjectFile::isStringsFile, "isStringsFile", false},
        {std::nullopt, "/p/Loc.stringsdict", &XAProjectFile::isStringsDictFile, "isStringsDictFile", true},
        {std::nullopt, "/p/App.xcconfig", &XAProjectFile::isXcodeConfigFile, "isXcodeConfigFile", true},
        {std::nullopt, "/p/App-Prefix.pch", &XAProjectFile::isPrefixHeader, "isPrefixHeader", true},
        {"sourcecode.c.objc", "/p/a.m", &XAProjectFile::isSourceCodeFile, "isSourceCodeFile", true},
        {"text", "/p/a.m", &XAProjectFile::isSourceCodeFile, "isSourceCodeFile", false},
        {std::nullopt, "/p/a.swift", &XAProjectFile::isSwiftSourceCodeFile, "isSwiftSourceCodeFile", true},
        {"text.plist.xml", "/p/Info.plist", &XAProjectFile::isPropertyListFile, "isPropertyListFile", true},
        {"compiled.mach-o.dylib", "/p/libz.dylib", &XAProjectFile::isDylibFile, "isDylibFile", true},
        {std::nullopt, "/p/libx.a", &XAProjectFile::isLibraryArchiveFile, "isLibraryArchiveFile", true},
        {"wrapper.framework", "/p/UIKit.framework", &XAProjectFile::isFramework, "isFramework", true},
        {std::nullopt, "/p/App.entitlements", &XAProjectFile::isEntitlementsFile, "isEntitlementsFile", true},
        {"folder.iconset", "/p/Icon.iconset", &XAProjectFile::isIconset, "isIconset", true},
        {std::nullopt, "/p/Assets.xcassets", &XAProjectFile::isAssetCatalog, "isAssetCatalog", true},
        {"image.png", "/p/picture", &XAProjectFile::isImage, "isImage", true},
        {std::nullopt, "/p/Photo.PNG", &XAProjectFile::isImage, "isImage", true},
        {std::nullopt, "/p/iTunesArtwork", &XAProjectFile::isImage, "isImage", true},
        {std::nullopt, "/p/notes.txt", &XAProjectFile::isImage, "isImage", false},
        {std::nullopt, "/p/Doc.pdf", &XAProjectFile::isVectorImage, "isVectorImage", true},
        {std::nullopt, "/p/Doc.PDF", &XAProjectFile::isVectorImage, "isVectorImage", false},
        {std::nullopt, "/p/Doc.PDF", &XAProjectFile::isImage, "isImage", true},
    };
    for (const auto &c : cases) {
        auto file = fileOfType(c.type, c.path);
        // Calls the member function through its pointer and names the predicate and path on
        // failure.
        EXPECT_EQ(((*file).*c.predicate)(), c.expected) << c.predicateName << " of " << c.path;
    }
}

// The disk path runs through en.lproj, so the locale is "en" with specificity 1, and the region
// reads English. resourceReferencePath drops the lproj folder that pathAsResource keeps.
TEST(XAProjectFile, FactoryWorksOutResourceAndLocalePaths) {
    auto strings =
        fileWithReference({{"isa", "PBXFileReference"}}, "/p/Sources/en.lproj/Main.strings", "en.lproj/Main.strings");
    EXPECT_EQ(strings->pathAsResource(), "en.lproj/Main.strings");
    EXPECT_EQ(strings->resourceReferencePath(), "Main.strings");
    EXPECT_EQ(strings->localeIdentifier(), "en");
    EXPECT_EQ(strings->localeSpecificity(), 1);
    EXPECT_EQ(strings->humanReadableRegionCode(), "English");
    // The group path ends in the file's name even when the caller's does not.
    EXPECT_EQ(strings->pathInXcode(), "Group/Main.strings");

    // No disk path and no lproj folder in any path give no locale, specificity -2 and no region.
    auto plain = fileWithReference({{"isa", "PBXFileReference"}, {"path", "Sub/icon.png"}}, std::nullopt, "icon.png");
    EXPECT_EQ(plain->localeIdentifier(), std::nullopt);
    EXPECT_EQ(plain->localeSpecificity(), -2);
    EXPECT_EQ(plain->humanReadableRegionCode(), std::nullopt);
    EXPECT_EQ(plain->resourceReferencePath(), "icon.png");
    // Without a disk path the name comes from the reference's "path".
    EXPECT_EQ(plain->name(), "icon.png");
    EXPECT_EQ(plain->pathInXcode(), "Group/icon.png");
}

// includeInIndex "0" turns indexing off. A missing lastKnownFileType prints as "(null)" in
// description, which ends with the file name taken from the disk path.
TEST(XAProjectFile, ReadsReferenceObjectAndDescribesItself) {
    auto product = fileWithReference({{"isa", "PBXFileReference"}, {"includeInIndex", "0"}, {"sourceTree", "SDKROOT"}},
                                     "/p/App.app");
    EXPECT_FALSE(product->isIncludedInXcodeIndex());
    EXPECT_EQ(product->sourceTree(), "SDKROOT");
    EXPECT_EQ(product->lastKnownFileType(), std::nullopt);
    EXPECT_EQ(product->description(), "XAProjectFile (pbx ID F1): (null) - App.app");

    // Without an includeInIndex entry the file counts as included.
    auto source = fileOfType("sourcecode.c.objc", "/p/a.m");
    EXPECT_TRUE(source->isIncludedInXcodeIndex());
    EXPECT_EQ(source->description(), "XAProjectFile (pbx ID F1): sourcecode.c.objc - a.m");

    // A handle made from an identifier alone has no paths and finds no name without a "path".
    XAProjectFile bare("F1", source->projectData());
    EXPECT_EQ(bare.pathOnDisk(), std::nullopt);
    EXPECT_EQ(bare.name(), "");
    EXPECT_FALSE(bare.isImage());
    // isEqual holds even though the bare handle has no paths, since both share the identifier F1
    // and the project data.
    EXPECT_TRUE(bare.isEqual(*source));
}

// Traces the ~device suffix. ~ipad and ~iphone are found before or after @2x. "Splash~ipadpro@2x"
// yields "ipad" and keeps the rest of the word, so the base name is Splashpro.png. An empty suffix
// (Odd~) or an unknown one (~mac) is no specifier and stays in the base name. A file with no
// specifier covers iphone; one marked ipad does not.
TEST(XAProjectFile, DeviceSpecifiersAndBaseResourceNames) {
    struct Case {
        const char *path;
        std::optional<std::string> device;
        const char *baseName;
        bool coversIPhone;
    } cases[] = {
        {"/p/Icon~ipad.png", "ipad", "Icon.png", false},
        {"/p/Icon@2x~iphone.png", "iphone", "Icon.png", true},
        {"/p/Icon@3x.png", std::nullopt, "Icon.png", true},
        {"/p/Splash~ipadpro@2x.png", "ipad", "Splashpro.png", false},
        {"/p/Odd~.png", std::nullopt, "Odd~.png", true},
        {"/p/Readme", std::nullopt, "Readme", true},
        {"/p/Launch~mac.png", std::nullopt, "Launch~mac.png", true},
    };
    for (const auto &c : cases) {
        auto file = fileOfType(std::nullopt, c.path);
        EXPECT_EQ(file->deviceTypeSpecifier(), c.device) << c.path;
        EXPECT_EQ(file->baseResourceName(), c.baseName) << c.path;
        EXPECT_EQ(file->coversDeviceTypeSpecifier("iphone"), c.coversIPhone) << c.path;
    }
}

// A source-code type reads the fixture's text. A missing file with no type gives nothing rather
// than an error.
TEST(XAProjectFile, TextContentsOnlyForTextFiles) {
    const std::string folder = XATestFixturePath("projects/FileTree/Sources");
    EXPECT_THAT(fileOfType("sourcecode.c.objc", folder + "/a.m")->textContentsIfTextFile().value_or(""),
                HasSubstr("return 42;"));
    // The kind decides before the disk is read.
    EXPECT_EQ(fileOfType("image.png", folder + "/a.m")->textContentsIfTextFile(), std::nullopt);
    EXPECT_EQ(fileOfType("folder", folder + "/a.m")->textContentsIfTextFile(), std::nullopt);
    EXPECT_EQ(fileOfType(std::nullopt, folder + "/missing.m")->textContentsIfTextFile(), std::nullopt);

    // With no type and no known extension, the contents decide: these 11 bytes are not taken as
    // text. The explicit length makes the string hold exactly these bytes.
    auto binary = XATemporaryFilePath("BinaryFile-XXXXXXXX");
    ASSERT_TRUE(binary);
    std::ofstream(*binary, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\xff\xfe\xfd", 11);
    EXPECT_EQ(fileOfType(std::nullopt, *binary)->textContentsIfTextFile(), std::nullopt);
    std::filesystem::remove(*binary);
}

// The example project's German table holds typographic quotes and umlauts, so the comparison
// checks that non-ASCII text comes through intact. The FileTree English table is compared whole.
TEST(XAProjectFile, StringsFileDictionaryReadsUTF8AndUTF16AndReportsErrors) {
    auto demo = loadedTree(XATestSourcePath("examples/TessaryDemo/TessaryDemo.xcodeproj"));
    XAError error;
    auto german = treeFile(demo, "A2000000000000000000000B");
    ASSERT_NE(german, nullptr);
    auto table = german->stringsFileDictionary(&error);
    ASSERT_TRUE(table) << error.message;
    ASSERT_NE(table->stringForKey("greeting.tapped"), nullptr);
    EXPECT_EQ(*table->stringForKey("greeting.tapped"), "Du hast \u201eGr\u00fc\u00dfen\u201c getippt");

    auto tree = loadedTree(XATestFixturePath("projects/FileTree/FileTree.xcodeproj"));
    auto english = treeFile(tree, "C000000000000000ENSTRING");
    ASSERT_NE(english, nullptr);
    table = english->stringsFileDictionary(&error);
    ASSERT_TRUE(table) << error.message;
    EXPECT_EQ(*table, XAValue(XADictionary{{"hello", "Hello"}}));

    // error is reset before each expected failure so the message checked is that call's own.
    error = XAError();
    EXPECT_FALSE(treeFile(tree, "C000000000000000DESTRING")->stringsFileDictionary(&error));
    EXPECT_THAT(error.message, HasSubstr("de.lproj/Main.strings"));

    error = XAError();
    // A missing file fails with its path in the message.
    EXPECT_FALSE(fileOfType(std::nullopt, "/nonexistent/x.strings")->stringsFileDictionary(&error));
    EXPECT_THAT(error.message, HasSubstr("/nonexistent/x.strings"));

    auto empty = XATemporaryFilePath("Empty-XXXXXXXX");
    ASSERT_TRUE(empty);
    // An empty file reads as an empty table, not as an error.
    table = fileOfType(std::nullopt, *empty)->stringsFileDictionary(&error);
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, XAValue(XADictionary{}));
    std::filesystem::remove(*empty);
}

// Foundation reads a strings table saved as an XML or binary property list as it reads a text one.
TEST(XAProjectFile, StringsTablesSavedAsPropertyListsAreReadAsSuch) {
    const XAValue expected(XADictionary{{"QSOpenAction", "Open"}, {"QSRevealAction", "Reveal"}});
    XAError writeError;
    const std::string xml = XAXMLPropertyListData(expected, &writeError).value_or("");
    const std::string binary = XABinaryPropertyListData(expected, &writeError).value_or("");
    ASSERT_FALSE(xml.empty() || binary.empty()) << writeError.message;
    // The same dictionary is written three ways. Leading blank lines must not stop XML from being
    // read as a property list.
    const struct {
        const char *label;
        std::string contents;
    } cases[] = {{"XML", xml}, {"XML after blank lines", "\n\n" + xml}, {"binary", binary}};
    for (const auto &c : cases) {
        auto path = XATemporaryFilePath("Table-XXXXXXXX");
        ASSERT_TRUE(path);
        std::ofstream(*path, std::ios::binary) << c.contents;
        auto file = fileOfType("text.plist.strings", *path);
        XAError error;
        auto table = file->stringsFileDictionary(&error);
        ASSERT_TRUE(table) << c.label << ": " << error.message;
        EXPECT_EQ(*table, expected) << c.label;
        // Entries are a text table's, with their lines; such a table has none to report duplicates by.
        EXPECT_EQ(file->stringsFileEntries(), std::nullopt) << c.label;
        std::filesystem::remove(*path);
    }

    // A cut-off XML property list is an error naming the file, not an empty or partly read table.
    auto broken = XATemporaryFilePath("Broken-XXXXXXXX");
    ASSERT_TRUE(broken);
    std::ofstream(*broken, std::ios::binary) << "<?xml version=\"1.0\"?>\n<plist><dict><key>a</key>";
    XAError error;
    EXPECT_FALSE(fileOfType("text.plist.strings", *broken)->stringsFileDictionary(&error));
    EXPECT_THAT(error.message, HasSubstr(*broken));
    std::filesystem::remove(*broken);
}

TEST(XAProjectFile, XcconfigStatementsFindIncludesInTheProjectFolder) {
    auto tree = loadedTree(XATestFixturePath("projects/FileTree/FileTree.xcodeproj"));
    auto config = treeFile(tree, "C000000000000000SRCROOTX");
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->isXcodeConfigFile());
    auto statements = config->xcConfigFileStatements();
    ASSERT_TRUE(statements);
    ASSERT_EQ(statements->size(), 4u);
    EXPECT_EQ((*statements)[0].xcFilePath, XATestFixturePath("projects/FileTree/Config/Base.xcconfig"));
    EXPECT_EQ((*statements)[2].xcKey, "PRODUCT_NAME");
    EXPECT_EQ((*statements)[2].xcLineNumber, 4u);
    EXPECT_THAT(config->xcConfigBuildSettings(), ElementsAre(Pair("OTHER_LDFLAGS[sdk=iphoneos*]", "-lz"),
                                                             Pair("PRODUCT_NAME", "App"), Pair("SWIFT_VERSION", "5")));

    // A missing file gives no statements and an empty settings map rather than an error.
    EXPECT_EQ(fileOfType("text.xcconfig", "/nonexistent/App.xcconfig")->xcConfigFileStatements(), std::nullopt);
    EXPECT_TRUE(fileOfType("text.xcconfig", "/nonexistent/App.xcconfig")->xcConfigBuildSettings().empty());
}

// The free function strips @Nx scales and ~device suffixes: "Icon@2x~iphone.png" and
// "Icon~ipad.png" share the base Icon.png. "a@2x@3x" loses both scales, and an empty name stays
// empty.
TEST(XAProjectFile, BaseResourceNameOfResourceFilename) {
    EXPECT_EQ(XABaseResourceNameOfResourceFilename("Icon@2x~ipad.png"), "Icon.png");
    EXPECT_EQ(XABaseResourceNameOfResourceFilename("Icon@2x~iphone.png"),
              XABaseResourceNameOfResourceFilename("Icon~ipad.png"));
    EXPECT_EQ(XABaseResourceNameOfResourceFilename("a@2x@3x"), "a");
    EXPECT_EQ(XABaseResourceNameOfResourceFilename(""), "");
}
