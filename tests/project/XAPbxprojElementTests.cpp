/*
 * Tests walking a parsed project file through XAPbxprojElement handles, and the error messages of
 * XAReadPbxproj. loadData reads a file into an XAProjectData holding the dictionary and the
 * .xcodeproj folder. An element is a handle made of an object identifier and that shared data, and
 * it looks up its own object, its isa and the elements it refers to each time it is asked. The
 * tests follow references from the root object to targets, build phases and file references, and
 * check what dangling or missing references give. They also check how handles compare and hash,
 * and what malformed files report.
 */
#include "project/XAPbxprojElement.h"
#include "project/XAPbxprojReader.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <unordered_set>

using ::testing::HasSubstr;

namespace {

// Both paths are built during static initialisation; the fixtures path ends in a slash so that
// file names can be appended directly.
const std::string kExampleProject = XATestSourcePath("examples/TessaryDemo/TessaryDemo.xcodeproj/project.pbxproj");
const std::string kFixtures = XATestFixturePath("pbxproj/");

// A failed read is recorded as a test failure but still returns data with a null dictionary, so
// the caller's later checks fail too.
std::shared_ptr<XAProjectData> loadData(const std::string &path) {
    XAError error;
    auto dict = XAReadPbxproj(path, &error);
    EXPECT_TRUE(dict) << error.message;
    auto data = std::make_shared<XAProjectData>();
    // The parent of .../X.xcodeproj/project.pbxproj is the .xcodeproj folder itself.
    data->xcodeprojPath = std::filesystem::path(path).parent_path();
    data->projectDict = dict;
    return data;
}

std::vector<std::string> namesOf(const std::vector<std::shared_ptr<XAPbxprojElement>> &elements) {
    std::vector<std::string> names;
    for (const auto &element : elements) {
        // Elements with no object, or an object with no name, are listed as (none), so the result
        // has one entry per input.
        const std::string *name = element->pbx_ownObject() ? element->pbx_ownObject()->stringForKey("name") : nullptr;
        names.push_back(name ? *name : "(none)");
    }
    return names;
}

} // namespace

TEST(XAPbxprojElement, WalksFromTheRootObjectToTargetsAndBuildPhaseFiles) {
    auto data = loadData(kExampleProject);
    XAPbxprojElement project;
    project.setProjectData(data);
    // A default-constructed element has no identifier of its own, yet once given data it reaches
    // the root object.
    const XAValue *root = project.pbx_projectRootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(*root->stringForKey("isa"), "PBXProject");

    // pbx_elementsOfClass turns a list of identifiers into handles in list order, so index 0 is
    // the first listed target.
    auto targets = project.pbx_elementsOfClass<XAPbxprojElement>(root->get("targets"));
    EXPECT_THAT(namesOf(targets), ::testing::ElementsAre("TessaryDemo", "TessaryDemoTests"));
    EXPECT_EQ(*targets[0]->pbx_isa(), "PBXNativeTarget");

    auto phases = targets[0]->pbx_elementsOfClass<XAPbxprojElement>(targets[0]->pbx_ownObject()->get("buildPhases"));
    ASSERT_EQ(phases.size(), 3u);
    EXPECT_EQ(*phases[0]->pbx_isa(), "PBXSourcesBuildPhase");
    auto files = phases[0]->pbx_elementsOfClass<XAPbxprojElement>(phases[0]->pbx_ownObject()->get("files"));
    ASSERT_EQ(files.size(), 3u);
    // A build file refers to its file reference by identifier, and pbx_dictForID looks that
    // identifier up.
    const XAValue *fileRef = files[2]->pbx_dictForID(*files[2]->pbx_ownObject()->stringForKey("fileRef"));
    EXPECT_EQ(*fileRef->stringForKey("path"), "main.m");

    // description names the class and the element's identifier, followed by its object.
    EXPECT_THAT(targets[0]->description(), HasSubstr("XAPbxprojElement (pbx ID A50000000000000000000001): {"));
}

TEST(XAPbxprojElement, ProjectAttributesAreReadByKeyPathAndKeepNonASCIIText) {
    auto data = loadData(kExampleProject);
    XAPbxprojElement project;
    project.setProjectData(data);
    const XAValue &root = *project.pbx_projectRootObject();
    // xa_objectWithPath descends one dictionary key per dot-separated step; the identifier in the
    // third path is simply another key.
    ASSERT_NE(xa_objectWithPath(root, "attributes.ORGANIZATIONNAME"), nullptr);
    EXPECT_EQ(*xa_objectWithPath(root, "attributes.ORGANIZATIONNAME")->string(), "Quenby Demo Works \u00a9 2026");
    EXPECT_EQ(*xa_objectWithPath(root, "attributes.CLASSPREFIX")->string(), "TD");
    EXPECT_EQ(*xa_objectWithPath(root, "attributes.TargetAttributes.A50000000000000000000002.TestTargetID")->string(),
              "A50000000000000000000001");

    // Missing steps anywhere in the path give nothing.
    XAValue noAttributes(XADictionary{{"isa", XAValue("PBXProject")}});
    // Each path fails at some step: a key that is absent, a step into a string, an empty path, or
    // an empty component after or before a dot.
    for (const char *path : {"attributes.ORGANIZATIONNAME", "isa.more", "", "attributes.", ".isa"}) {
        EXPECT_EQ(xa_objectWithPath(noAttributes, path), nullptr) << path;
    }
    EXPECT_EQ(*xa_objectWithPath(noAttributes, "isa")->string(), "PBXProject");
}

TEST(XAPbxprojElement, DanglingIdentifiersAndMissingListsGiveNothing) {
    auto data = loadData(kExampleProject);
    // A handle may name an identifier that no object has. Every lookup through it then gives null,
    // and description prints (null) for the object.
    XAPbxprojElement dangling("FFFFFFFFFFFFFFFFFFFFFFFF", data);
    EXPECT_EQ(dangling.pbx_ownObject(), nullptr);
    EXPECT_EQ(dangling.pbx_isa(), nullptr);
    EXPECT_EQ(dangling.pbx_dictForID("nope"), nullptr);
    EXPECT_THAT(dangling.description(), HasSubstr("(pbx ID FFFFFFFFFFFFFFFFFFFFFFFF): (null)"));
    // Null, or a value that is not a list, gives an empty list rather than an error.
    EXPECT_TRUE(dangling.pbx_elementsOfClass<XAPbxprojElement>(nullptr).empty());
    XAValue notAList("A50000000000000000000001");
    EXPECT_TRUE(dangling.pbx_elementsOfClass<XAPbxprojElement>(&notAList).empty());

    XAPbxprojElement unloaded;
    EXPECT_EQ(unloaded.pbx_projectRootObject(), nullptr);
    EXPECT_EQ(unloaded.pbx_ownObject(), nullptr);
}

TEST(XAPbxprojElement, HandlesOfOneObjectAreEqualWhileIdentifierlessOnesAreOnlyThemselves) {
    auto data = loadData(kExampleProject);
    // Equality and hash follow the identifier alone, so b equals a even though b has no data.
    auto a = std::make_shared<XAPbxprojElement>("A20000000000000000000005", data);
    auto b = std::make_shared<XAPbxprojElement>("A20000000000000000000005", nullptr);
    auto c = std::make_shared<XAPbxprojElement>("A20000000000000000000004", data);
    EXPECT_TRUE(a->isEqual(*b));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->isEqual(*c));

    // Elements without an identifier equal only themselves, and never an identified element,
    // whichever side compares.
    auto project1 = std::make_shared<XAPbxprojElement>();
    auto project2 = std::make_shared<XAPbxprojElement>();
    EXPECT_TRUE(project1->isEqual(*project1));
    EXPECT_FALSE(project1->isEqual(*project2));
    EXPECT_FALSE(project1->isEqual(*a));
    EXPECT_FALSE(a->isEqual(*project1));

    std::unordered_set<std::shared_ptr<const XAPbxprojElement>, XAPbxprojElementHash, XAPbxprojElementEqual> set{
        a, b, c, project1, project2};
    // a and b fall into one entry, while project1 and project2 stay apart, so five inserts give
    // four entries.
    EXPECT_EQ(set.size(), 4u);
}

TEST(XAReadPbxproj, ReadsANewerProjectWithSynchronizedFolders) {
    auto data = loadData(kFixtures + "Synchronized77.pbxproj");
    XAPbxprojElement project;
    project.setProjectData(data);
    // objectVersion is read as a string, here 77.
    EXPECT_EQ(*data->projectDict->stringForKey("objectVersion"), "77");
    // Two temporary handles for one group: one supplies the children list, the other turns it into
    // elements.
    auto groups = XAPbxprojElement("C1A2B3C4D5E6F70000000003", data)
                      .pbx_elementsOfClass<XAPbxprojElement>(
                          XAPbxprojElement("C1A2B3C4D5E6F70000000003", data).pbx_ownObject()->get("children"));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(*groups[0]->pbx_isa(), "PBXFileSystemSynchronizedRootGroup");
    EXPECT_EQ(*groups[0]->pbx_ownObject()->stringForKey("path"), "Sync");
}

TEST(XAReadPbxproj, ErrorsNameTheFileAndWhatIsWrong) {
    // The folder is named after the process id, so parallel test processes do not share files; it
    // is removed at the end.
    const auto dir = std::filesystem::temp_directory_path() / ("tessary-pbxproj-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char *name;
        const char *contents;
        const char *expected;
    };
    // Each case breaks one requirement: the top level is not a dictionary, objects is missing or
    // is not a dictionary, rootObject is missing, or it names no object.
    const Case cases[] = {
        {"array.pbxproj", "( a, b )", "is not a dictionary"},
        {"noobjects.pbxproj", "{ rootObject = X; }", "no \"objects\" dictionary"},
        {"objectsarray.pbxproj", "{ objects = ( ); rootObject = X; }", "no \"objects\" dictionary"},
        {"noroot.pbxproj", "{ objects = { X = { isa = PBXProject; }; }; }", "no \"rootObject\""},
        {"danglingroot.pbxproj", "{ objects = { X = { isa = PBXProject; }; }; rootObject = Y; }",
         "\"rootObject\" Y is not among its objects"},
    };
    for (const auto &c : cases) {
        const auto path = (dir / c.name).string();
        std::ofstream(path) << c.contents;
        XAError error;
        EXPECT_EQ(XAReadPbxproj(path, &error), nullptr) << c.name;
        EXPECT_THAT(error.message, HasSubstr(path)) << c.name;
        EXPECT_THAT(error.message, HasSubstr(c.expected)) << c.name;
        // Every failure carries the reader's error domain.
        EXPECT_EQ(error.domain, "org.quenby.tessary");
    }
    // A file that does not exist also fails, with its name in the message.
    XAError missing;
    EXPECT_EQ(XAReadPbxproj((dir / "absent.pbxproj").string(), &missing), nullptr);
    EXPECT_THAT(missing.message, HasSubstr("absent.pbxproj"));
    std::filesystem::remove_all(dir);
}

TEST(XAReadPbxproj, AMergeConflictedFileSaysSoWithItsLine) {
    XAError error;
    // The message names the fixture and the line of its conflict, :53 here, together with the word
    // merge-conflict.
    EXPECT_EQ(XAReadPbxproj(kFixtures + "MergeConflict.pbxproj", &error), nullptr);
    EXPECT_THAT(error.message, HasSubstr("MergeConflict.pbxproj:53"));
    EXPECT_THAT(error.message, HasSubstr("merge-conflict"));
}
