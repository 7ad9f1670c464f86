/*
 * Tests the reading of Core Data model folders and the Objective-C and Swift source files
 * generated from them. Each test writes a model into a TemporaryFolder with writeFile and reads it
 * through XAReadCoreDataModel. It then either checks the parsed entities, or passes the model to
 * XACoreDataGeneratedFiles or XACoreDataGeneratedSwiftFiles and compares file names or searches
 * each file's text for expected lines. One test goes further: it reads the generated Swift
 * declarations, turns them into an Objective-C interface header, and parses a small Objective-C
 * file that imports it. The helpers modelOf, generated and generatedInSwift chain these steps, so
 * each case supplies only entity XML and a language.
 */
#include "platform/XASDKStandInParsing.h"

#include "platform/devtools/swiftinterface/XASwiftObjCInterface.h"
#include "platform/devtools/xcodebuild/XACoreDataModel.h"
#include "platform/devtools/xcodebuild/XACoreDataSwiftFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace XAStagedPrograms;

namespace {

// The contents of a model of the language with the given entity elements.
std::string modelContents(const std::string &entities, const std::string &language = "Objective-C") {
    // The entities text is inserted as it is between the model tags, so callers pass whole entity
    // elements with their closing tags; kOrderRelationships closes an entity the caller opened. An
    // empty language leaves out the sourceLanguage attribute, so modelContents("", "") gives a
    // model with no entities and no language.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<model type=\"com.apple.IDECoreDataModeler.DataModel\" documentVersion=\"1.0\" "
           "minimumToolsVersion=\"Automatic\"" +
           (language.empty() ? std::string() : " sourceLanguage=\"" + language + "\"") + ">\n" + entities +
           "</model>\n";
}

// The .xccurrentversion property list names the version folder under the _XCCurrentVersionName
// key, and the reader is expected to take the current version from that string.
std::string currentVersionList(const std::string &version) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>_XCCurrentVersionName</key>"
           "<string>" +
           version + "</string></dict></plist>\n";
}

// A model whose version folders each hold one entity named after the version.
void writeVersions(const std::string &model, const std::vector<std::string> &versions) {
    // Each entity is named after its full version folder, such as "Shop 2.xcdatamodel", so a test
    // can tell which version was read from the first entity's name alone.
    for (const std::string &version : versions) {
        writeFile(model + "/" + version + "/contents",
                  modelContents("<entity name=\"" + version + "\" representedClassName=\"V\"/>\n"));
    }
}

// The names keep the order of the generated files, so the vector comparisons in the tests check
// the order as well as the content.
std::vector<std::string> fileNames(const std::vector<XAGeneratedSourceFile> &files) {
    std::vector<std::string> names;
    for (const XAGeneratedSourceFile &file : files) {
        names.push_back(file.name);
    }
    return names;
}

// The result points into `files` and is valid only while that vector lives unchanged. It is
// nullptr when no file has the name, and the first match wins if two files share one.
const XAGeneratedSourceFile *fileNamed(const std::vector<XAGeneratedSourceFile> &files, const std::string &name) {
    auto found = std::find_if(files.begin(), files.end(), [&](const auto &file) { return file.name == name; });
    return found == files.end() ? nullptr : &*found;
}

// The model whose current (only) version holds the entities.
XACoreDataModel modelOf(const std::string &entities, const std::string &language) {
    // The folder exists only within this call, so everything the generators need must come from
    // the returned value, not from files read later.
    TemporaryFolder folder;
    const std::string model = folder.path() + "/Shop.xcdatamodeld";
    writeFile(model + "/Shop.xcdatamodel/contents", modelContents(entities, language));
    std::string error;
    // On a failed read, EXPECT_TRUE records the error text and the test goes on with a
    // default-constructed model. The file checks then report mismatches instead of the test
    // stopping here.
    const std::optional<XACoreDataModel> read = XAReadCoreDataModel(model, &error);
    EXPECT_TRUE(read) << error;
    return read.value_or(XACoreDataModel{});
}

// The Objective-C files generated from such a model.
std::vector<XAGeneratedSourceFile> generated(const std::string &entities, const std::string &language = "Objective-C") {
    // The language defaults to Objective-C, so callers that give none get a model whose files come
    // from the Objective-C generator.
    return XACoreDataGeneratedFiles(modelOf(entities, language));
}

// The Swift files generated from such a model.
std::vector<XAGeneratedSourceFile> generatedInSwift(const std::string &entities,
                                                    const std::string &language = "Swift") {
    // The language defaults to Swift, the only model language for which most of the Swift cases
    // expect files.
    return XACoreDataGeneratedSwiftFiles(modelOf(entities, language));
}

// The end of an Order entity: a to-one, a to-many and an ordered to-many relationship, and a fetched property.
constexpr const char *kOrderRelationships = R"(
        <relationship name="customer" maxCount="1" destinationEntity="Customer"/>
        <relationship name="lines" optional="YES" toMany="YES" destinationEntity="Line"/>
        <relationship name="steps" optional="YES" toMany="YES" ordered="YES" destinationEntity="Step"/>
        <fetchedProperty name="similar" optional="YES"><fetchRequest name="request" entity="Order"/></fetchedProperty>
    </entity>
)";

} // namespace

// The current version of a model with versions: the one its .xccurrentversion names, else the only one, else the last
// in name order with numbers compared as numbers. A model without versions is read as it is.
TEST(CoreDataModelTest, ReadsTheCurrentVersion) {
    // Each case names the version folders to create, the folder to write into .xccurrentversion
    // (skipped when empty), and the folder expected to be read.
    struct Case {
        std::string label;
        std::vector<std::string> versions;
        std::string named; // in .xccurrentversion; none when empty
        std::string expected;
    };
    // "named" picks Shop 2 although Shop 10 would win by number, so the named version takes
    // precedence. In "last by number", 10 > 2 makes Shop 10 the last, while plain character order
    // would put "Shop 2" after "Shop 10". In "dotted numbers", 1.10 beats 1.9 because 10 > 9, and
    // 1.0-2 loses because 0 < 9.
    const std::vector<Case> cases = {
        {"named",
         {"Shop.xcdatamodel", "Shop 2.xcdatamodel", "Shop 10.xcdatamodel"},
         "Shop 2.xcdatamodel",
         "Shop 2.xcdatamodel"},
        {"last by number",
         {"Shop.xcdatamodel", "Shop 2.xcdatamodel", "Shop 10.xcdatamodel"},
         "",
         "Shop 10.xcdatamodel"},
        {"dotted numbers",
         {"Shop v1.9.xcdatamodel", "Shop v1.10.xcdatamodel", "Shop v1.0-2.xcdatamodel"},
         "",
         "Shop v1.10.xcdatamodel"},
        {"only", {"Shop.xcdatamodel"}, "", "Shop.xcdatamodel"},
    };
    for (const Case &testCase : cases) {
        // The label marks failures with their case, and each case gets a fresh folder so the
        // versions of earlier cases cannot be read.
        SCOPED_TRACE(testCase.label);
        TemporaryFolder folder;
        const std::string model = folder.path() + "/Shop.xcdatamodeld";
        writeVersions(model, testCase.versions);
        if (!testCase.named.empty()) {
            writeFile(model + "/.xccurrentversion", currentVersionList(testCase.named));
        }
        std::string error;
        const std::optional<XACoreDataModel> read = XAReadCoreDataModel(model, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->name, "Shop");
        // The version path is the model folder joined with the chosen version folder.
        EXPECT_EQ(read->versionPath, model + "/" + testCase.expected);
        ASSERT_EQ(read->entities.size(), 1u);
        EXPECT_EQ(read->entities.front().name, testCase.expected);
    }
    // A bare .xcdatamodel is read directly as its own version. The name drops the extension, so
    // "Settings.xcdatamodel" gives "Settings". A null error pointer is accepted, at least when the
    // read succeeds.
    TemporaryFolder folder;
    const std::string unversioned = folder.path() + "/Settings.xcdatamodel";
    writeFile(unversioned + "/contents", modelContents("<entity name=\"Setting\"/>\n"));
    const std::optional<XACoreDataModel> read = XAReadCoreDataModel(unversioned, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Settings");
    EXPECT_EQ(read->versionPath, unversioned);
}

TEST(CoreDataModelTest, ReadsEntitiesWithTheirPropertiesAndCodeGeneration) {
    TemporaryFolder folder;
    const std::string model = folder.path() + "/Shop.xcdatamodel";
    // The empty language leaves sourceLanguage out, which the check below expects to mean
    // Objective-C.
    writeFile(model + "/contents", modelContents(R"(
    <entity name="Order" representedClassName="SHOrder" parentEntity="Record" codeGenerationType="class">
        <attribute name="total" optional="YES" attributeType="Decimal"/>
        <attribute name="count" attributeType="Integer 16" usesScalarValueType="YES"/>
        <attribute name="extras" optional="YES" attributeType="Transformable" customClassName="NSDictionary"/>
        <relationship name="lines" optional="YES" toMany="YES" ordered="YES" destinationEntity="Line"/>
        <relationship name="customer" maxCount="1" destinationEntity="Customer"/>
        <fetchedProperty name="similar" optional="YES"><fetchRequest name="request" entity="Order"/></fetchedProperty>
        <userInfo><entry key="note" value="kept out"/></userInfo>
    </entity>
    <entity name="Line" representedClassName="SHLine" codeGenerationType="category"/>
    <entity name="Customer" representedClassName="NSManagedObject" codeGenerationType="class"/>
    <entity name="Record" representedClassName="SHRecord"/>
)",
                                                 ""));
    std::string error;
    const std::optional<XACoreDataModel> read = XAReadCoreDataModel(model, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->objectiveC) << "a model that names no language is generated in Objective-C";
    // Entities keep their order in the file: Order, Line, Customer, Record.
    ASSERT_EQ(read->entities.size(), 4u);
    const XACoreDataEntity &order = read->entities[0];
    EXPECT_EQ(order.name, "Order");
    EXPECT_EQ(order.className, "SHOrder");
    EXPECT_EQ(order.parentEntity, "Record");
    EXPECT_EQ(order.codeGeneration, XACoreDataCodeGeneration::Class);
    // Whether an attribute is scalar comes from usesScalarValueType. Whether it is optional comes
    // from optional="YES": count has neither optional attribute nor a YES, so it is required.
    ASSERT_EQ(order.attributes.size(), 3u);
    EXPECT_EQ(order.attributes[0].type, "Decimal");
    EXPECT_TRUE(order.attributes[0].optional);
    EXPECT_FALSE(order.attributes[0].scalar);
    EXPECT_TRUE(order.attributes[1].scalar);
    EXPECT_FALSE(order.attributes[1].optional);
    EXPECT_EQ(order.attributes[2].customClassName, "NSDictionary");
    // The userInfo entry is not counted as a property. Relationships keep their order in the file,
    // so lines comes first. The customer relationship has maxCount="1" and no toMany or optional
    // attribute, so it is a required to-one.
    ASSERT_EQ(order.relationships.size(), 2u);
    EXPECT_TRUE(order.relationships[0].toMany && order.relationships[0].ordered && order.relationships[0].optional);
    EXPECT_EQ(order.relationships[0].destinationEntity, "Line");
    EXPECT_FALSE(order.relationships[1].toMany || order.relationships[1].optional);
    ASSERT_EQ(order.fetchedProperties.size(), 1u);
    EXPECT_EQ(order.fetchedProperties[0].entity, "Order");
    EXPECT_EQ(read->entities[1].codeGeneration, XACoreDataCodeGeneration::Category);
    // A represented class of NSManagedObject is read as an empty class name, the same as having no
    // class at all.
    EXPECT_EQ(read->entities[2].className, "") << "NSManagedObject is no class of the model's own";
    // Record has no codeGenerationType attribute, so it is read with no generation.
    EXPECT_EQ(read->entities[3].codeGeneration, XACoreDataCodeGeneration::None);
}

TEST(CoreDataModelTest, AModelThatCannotBeReadSaysWhy) {
    // Each case lists the files to write below the model folder and the text the error message
    // must start with.
    struct Case {
        std::string label;
        std::vector<std::pair<std::string, std::string>> files; // below the model's folder
        std::string reason;
    };
    // "missing" writes nothing, so the model folder never exists. "named version missing" shows
    // that a named but absent version is an error, not a reason to fall back to Shop.xcdatamodel.
    // "no versions" and "no contents" create their folders only through an unrelated file. The "no
    // XML" text leaves its entity element unclosed.
    const std::vector<Case> cases = {
        {"missing", {}, "it is no folder"},
        {"named version missing",
         {{".xccurrentversion", currentVersionList("Shop 3.xcdatamodel")},
          {"Shop.xcdatamodel/contents", modelContents("")}},
         "its current version 'Shop 3.xcdatamodel' is missing"},
        {"no versions", {{"notes.txt", "-"}}, "it holds no model version"},
        {"no contents", {{"Shop.xcdatamodel/elements", "-"}}, "the version 'Shop.xcdatamodel' has no contents file"},
        {"no XML", {{"Shop.xcdatamodel/contents", "<model><entity></model>"}}, "its contents are no XML"},
        {"no model", {{"Shop.xcdatamodel/contents", "<plist/>"}}, "its contents hold no <model>"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        TemporaryFolder folder;
        const std::string model = folder.path() + "/Shop.xcdatamodeld";
        for (const auto &[path, contents] : testCase.files) {
            writeFile(model + "/" + path, contents);
        }
        std::string error;
        EXPECT_FALSE(XAReadCoreDataModel(model, &error));
        // The reason only has to be a prefix, so the reader may add detail after it.
        EXPECT_TRUE(error.starts_with(testCase.reason)) << error;
    }
}

// Classes with their properties for "class", the properties alone for "category" (the class is the project's own),
// nothing for entities without generation, without a class of their own, or with a class only Swift can name, nor for
// a model generated in Swift.
TEST(CoreDataModelTest, GeneratedFilesFollowEachEntitysCodeGeneration) {
    struct Case {
        std::string label;
        std::string entities;
        std::string language;
        std::vector<std::string> files;
    };
    const std::string properties = "SHOrder+CoreDataProperties.h";
    // The model is named Shop by modelOf's folder, which gives Shop+CoreDataModel.h. The expected
    // order puts class files before property files, with the model header last. A represented
    // class with a leading dot is a Swift module's class, so Objective-C generates nothing for it.
    // An entity's own sourceLanguage overrides the model's language.
    const std::vector<Case> cases = {
        {"class",
         R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class"/>)",
         "Objective-C",
         {"SHOrder+CoreDataClass.h", "SHOrder+CoreDataClass.m", "SHOrder+CoreDataProperties.h",
          "SHOrder+CoreDataProperties.m", "Shop+CoreDataModel.h"}},
        {"category",
         R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="category"/>)",
         "Objective-C",
         {"SHOrder+CoreDataProperties.h", "SHOrder+CoreDataProperties.m", "Shop+CoreDataModel.h"}},
        {"manual", R"(<entity name="Order" representedClassName="SHOrder"/>)", "Objective-C", {}},
        {"no class", R"(<entity name="Order" codeGenerationType="class"/>)", "Objective-C", {}},
        {"class of a Swift module",
         R"(<entity name="Order" representedClassName=".SHOrder" codeGenerationType="class"/>)",
         "Objective-C",
         {}},
        {"Swift", R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class"/>)", "Swift", {}},
        {"Swift entity of an Objective-C model",
         R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class" sourceLanguage="Swift"/>)",
         "Objective-C",
         {}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        // The whole vector is compared, so a missing, extra or reordered file fails the case.
        EXPECT_EQ(fileNames(generated(testCase.entities, testCase.language)), testCase.files);
    }
}

// The Swift files of the entities generated in Swift (by the model's language, or the entity's own): the class and
// its properties for "class", the properties alone for "category"; the class of a Swift module by its own name;
// nothing for entities without generation or without a class of their own, nor for those generated in Objective-C.
TEST(CoreDataModelTest, SwiftFilesFollowEachEntitysLanguageAndCodeGeneration) {
    struct Case {
        std::string label;
        std::string entities;
        std::string language;
        std::vector<std::string> files;
    };
    const std::vector<std::string> both = {"SHOrder+CoreDataClass.swift", "SHOrder+CoreDataProperties.swift"};
    // A leading dot or a module prefix such as "Shop." still gives files named by the bare class,
    // SHOrder. With no language the model falls to Objective-C, so no Swift files are expected. An
    // entity's sourceLanguage overrides the model's in both directions. No model header is
    // generated in Swift.
    const std::vector<Case> cases = {
        {"class", R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class"/>)", "Swift", both},
        {"category",
         R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="category"/>)",
         "Swift",
         {"SHOrder+CoreDataProperties.swift"}},
        {"class of the current module",
         R"(<entity name="Order" representedClassName=".SHOrder" codeGenerationType="class"/>)", "Swift", both},
        {"class of a named module",
         R"(<entity name="Order" representedClassName="Shop.SHOrder" codeGenerationType="class"/>)", "Swift", both},
        {"manual", R"(<entity name="Order" representedClassName="SHOrder"/>)", "Swift", {}},
        {"no class", R"(<entity name="Order" codeGenerationType="class"/>)", "Swift", {}},
        {"Objective-C",
         R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class"/>)",
         "Objective-C",
         {}},
        {"no language", R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class"/>)", "", {}},
        {"Swift entity of an Objective-C model",
         R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class" sourceLanguage="Swift"/>)",
         "Objective-C", both},
        {"Objective-C entity of a Swift model",
         R"(<entity name="Order" representedClassName="SHOrder" codeGenerationType="class"
                    sourceLanguage="Objective-C"/>)",
         "Swift",
         {}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.label);
        EXPECT_EQ(fileNames(generatedInSwift(testCase.entities, testCase.language)), testCase.files);
    }
}

// The Objective-C interface Swift's compiler writes for the generated classes declares each class with its superclass,
// its @NSManaged properties by their types (scalars as C values, optional ones nullable) and the accessors of its
// to-many relationships by the selectors the Objective-C files use; it leaves out the Swift-only fetch request. Code
// that uses them parses.
TEST(CoreDataModelTest, SwiftClassesAreDeclaredByTheModulesObjectiveCInterface) {
    // The mix covers both kinds of attribute. Count is a scalar Integer 64, while boxed has
    // usesScalarValueType="NO" and stays an object. Tags is a Swift array type and odd is a class
    // name no language can spell. Step has no class, so relationships to it are typed by
    // NSManagedObject.
    const std::vector<XAGeneratedSourceFile> files =
        generatedInSwift(R"(
    <entity name="Record" representedClassName="SHRecord" isAbstract="YES" codeGenerationType="class">
        <attribute name="created" optional="YES" attributeType="Date"/>
    </entity>
    <entity name="Order" representedClassName=".SHOrder" parentEntity="Record" codeGenerationType="class">
        <attribute name="count" optional="YES" attributeType="Integer 64" usesScalarValueType="YES"/>
        <attribute name="boxed" optional="YES" attributeType="Integer 32" usesScalarValueType="NO"/>
        <attribute name="flag" attributeType="Boolean" usesScalarValueType="YES"/>
        <attribute name="rating" attributeType="Float" usesScalarValueType="YES"/>
        <attribute name="name" attributeType="String"/>
        <attribute name="memo" optional="YES" attributeType="String"/>
        <attribute name="data" optional="YES" attributeType="Binary"/>
        <attribute name="total" optional="YES" attributeType="Decimal"/>
        <attribute name="tags" optional="YES" attributeType="Transformable" customClassName="[String]"/>
        <attribute name="odd" optional="YES" attributeType="Transformable" customClassName="Bad Name!"/>
)" + std::string(kOrderRelationships) +
                         R"(    <entity name="Customer" representedClassName="SHCustomer" codeGenerationType="class"/>
    <entity name="Line" representedClassName="SHLine" codeGenerationType="class"/>
    <entity name="Step" codeGenerationType="class"/>
)");
    // Each generated Swift file is read into declarations under its own file name, and those
    // declarations feed the interface writer.
    std::vector<XASwiftSourceFile> sources;
    for (const XAGeneratedSourceFile &file : files) {
        sources.push_back(XAReadSwiftDeclarations(file.contents, file.name));
    }
    // Only Foundation and CoreData count as importable modules, and the module is named Shop,
    // matching the model.
    XASwiftInterfaceOptions options;
    options.moduleName = "Shop";
    options.importableModule = [](const std::string &name) { return name == "Foundation" || name == "CoreData"; };
    const std::string header = XASwiftObjCInterface(sources, options);
    // Nullability follows optional: customer is required and therefore _Nonnull. The Objective-C
    // type falls back to NSObject for the unnameable custom class, and the to-many accessors take
    // NSSet or NSArray values. The index here is NSInteger, while the Objective-C generator's own
    // header below uses NSUInteger.
    for (const char *declaration : {
             "@interface SHRecord : NSManagedObject",
             "@interface SHOrder : SHRecord",
             "@property (nonatomic, copy) NSDate * _Nullable created;",
             "@property (nonatomic) int64_t count;",
             "@property (nonatomic, strong) NSNumber * _Nullable boxed;",
             "@property (nonatomic) BOOL flag;",
             "@property (nonatomic) float rating;",
             "@property (nonatomic, copy) NSString * _Nonnull name;",
             "@property (nonatomic, copy) NSString * _Nullable memo;",
             "@property (nonatomic, copy) NSData * _Nullable data;",
             "@property (nonatomic, strong) NSDecimalNumber * _Nullable total;",
             "NSArray<NSString *> * _Nullable tags;",
             "NSObject * _Nullable odd;",
             "@property (nonatomic, strong) SHCustomer * _Nonnull customer;",
             "@property (nonatomic, strong) NSSet * _Nullable lines;",
             "@property (nonatomic, strong) NSOrderedSet * _Nullable steps;",
             "- (void)addLinesObject:(SHLine * _Nonnull)value;",
             "- (void)removeLines:(NSSet * _Nonnull)values;",
             "- (void)insertObject:(NSManagedObject * _Nonnull)value inStepsAtIndex:(NSInteger)idx;",
             "- (void)replaceStepsAtIndexes:(NSIndexSet * _Nonnull)indexes withSteps:(NSArray<NSManagedObject *> * "
             "_Nonnull)values;",
         }) {
        // Each expected line is searched for as a substring, and the whole header is printed on
        // failure to show what was written.
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n---\n" << header;
    }
    // The Swift-only fetch request must not appear anywhere in the header.
    EXPECT_EQ(header.find("fetchRequest"), std::string::npos) << header;
    // This code imports the header through the name App-Swift.h and uses accessors, scalar
    // properties and object properties. Its parse fails if any of those declarations is missing or
    // mistyped.
    const std::string use = R"(#import <CoreData/CoreData.h>
#import "App-Swift.h"
NSString *describe(SHOrder *order, SHLine *line, NSManagedObject *step) {
    [order addLinesObject:line];
    [order insertObject:step inStepsAtIndex:0];
    order.flag = order.count > 0 && order.rating > 1;
    return [NSString stringWithFormat:@"%@ %@ %@ %@", order.name, order.memo, order.customer, order.created];
})";
    XASDKStandIn::TemporaryFolder folder;
    // The header is written under the name the code imports, and the -I argument below puts that
    // folder on the include path.
    writeFile(folder.path() + "/App-Swift.h", header);
    // The fields are the SDK name, the target triple and the language, then two flags, then extra
    // arguments, which here hold the include path.
    XASDKStandIn::ParseSettings settings{"MacOSX", "x86_64-apple-macos11.0", "objective-c", true,
                                         false,    {"-I" + folder.path()}};
    // Use.m is never written to disk; its text is given from `use` directly.
    XASDKStandIn::ParsedUnit unit(folder.path() + "/Use.m", settings, &use);
    // An empty list of problems means the generated header and the code using it parsed together.
    EXPECT_EQ(unit.problems(), std::vector<std::string>{}) << header;
}

// Each property as Xcode declares it: attributes by their type (numbers and Booleans as C values when they use
// scalar types), optional ones nullable; relationships as the destination's class or a set of it; the accessors of
// each to-many relationship; the superclass from the parent entity.
TEST(CoreDataModelTest, GeneratedDeclarationsFollowTheModel) {
    // Line uses category generation, so its properties header imports its class header, the
    // project's own. Step has no class, so it is typed as NSManagedObject and gets no files.
    // Transformable attributes without a class, or with a Swift-only one like "[String]", fall
    // back to NSObject.
    const std::vector<XAGeneratedSourceFile> files =
        generated(R"(
    <entity name="Record" representedClassName="SHRecord" isAbstract="YES" codeGenerationType="class">
        <attribute name="created" optional="YES" attributeType="Date"/>
    </entity>
    <entity name="Order" representedClassName="SHOrder" parentEntity="Record" codeGenerationType="class">
        <attribute name="a16" attributeType="Integer 16" usesScalarValueType="YES"/>
        <attribute name="a32" attributeType="Integer 32" usesScalarValueType="YES"/>
        <attribute name="a64" attributeType="Integer 64" usesScalarValueType="YES"/>
        <attribute name="boxed" optional="YES" attributeType="Integer 32" usesScalarValueType="NO"/>
        <attribute name="flag" attributeType="Boolean" usesScalarValueType="YES"/>
        <attribute name="boxedFlag" attributeType="Boolean" usesScalarValueType="NO"/>
        <attribute name="ratio" attributeType="Double" usesScalarValueType="YES"/>
        <attribute name="scale" optional="YES" attributeType="Float" usesScalarValueType="YES"/>
        <attribute name="total" optional="YES" attributeType="Decimal"/>
        <attribute name="name" attributeType="String"/>
        <attribute name="memo" optional="YES" attributeType="String"/>
        <attribute name="data" optional="YES" attributeType="Binary"/>
        <attribute name="uuid" optional="YES" attributeType="UUID"/>
        <attribute name="link" optional="YES" attributeType="URI"/>
        <attribute name="colour" optional="YES" attributeType="Transformable" customClassName="UIColor"/>
        <attribute name="anything" optional="YES" attributeType="Transformable"/>
        <attribute name="swiftValue" optional="YES" attributeType="Transformable" customClassName="[String]"/>
)" + std::string(kOrderRelationships) +
                  R"(    <entity name="Customer" representedClassName="SHCustomer" codeGenerationType="class"/>
    <entity name="Line" representedClassName="SHLine" codeGenerationType="category"/>
    <entity name="Step" codeGenerationType="class"/>
)");
    // Each expectation names a generated file and a text that must appear somewhere in it, so the
    // order of expectations does not matter.
    struct Expectation {
        std::string file;
        std::string text;
    };
    // Copy or retain follows the type: strings, numbers, UUIDs and URLs are copied, while data,
    // transformables and relationships are retained. Nullable appears only on optional items, so
    // boxedFlag, which is required, has none. Forward @class lines cover only the destinations
    // with classes of their own, not Step. The fetched property similar becomes a readonly array
    // of the class of its fetch request's entity, Order, which is SHOrder. The model header
    // imports class headers for class entities and the properties header for the category entity
    // Line, in entity order.
    const std::vector<Expectation> expectations = {
        {"SHOrder+CoreDataClass.h", "#import \"SHRecord+CoreDataClass.h\"\n"},
        {"SHOrder+CoreDataClass.h", "@interface SHOrder : SHRecord\n"},
        {"SHOrder+CoreDataClass.h", "#import \"SHOrder+CoreDataProperties.h\"\n"},
        {"SHRecord+CoreDataClass.h", "@interface SHRecord : NSManagedObject\n"},
        {"SHOrder+CoreDataClass.m", "@implementation SHOrder\n"},
        {"SHOrder+CoreDataProperties.h", "#import \"SHOrder+CoreDataClass.h\"\n"},
        {"SHOrder+CoreDataProperties.h", "@class SHCustomer;\n@class SHLine;\n\n"},
        {"SHOrder+CoreDataProperties.h", "@interface SHOrder (CoreDataProperties)\n"},
        {"SHOrder+CoreDataProperties.h",
         "+ (NSFetchRequest<SHOrder *> *)fetchRequest NS_SWIFT_NAME(fetchRequest());\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic) int16_t a16;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic) int32_t a32;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic) int64_t a64;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, copy) NSNumber *boxed;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic) BOOL flag;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic, copy) NSNumber *boxedFlag;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic) double ratio;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic) float scale;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, copy) NSDecimalNumber *total;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic, copy) NSString *name;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, copy) NSString *memo;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, retain) NSData *data;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, copy) NSUUID *uuid;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, copy) NSURL *link;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, retain) UIColor *colour;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, retain) NSObject *anything;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, retain) NSObject *swiftValue;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nonatomic, retain) SHCustomer *customer;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, retain) NSSet<SHLine *> *lines;\n"},
        {"SHOrder+CoreDataProperties.h",
         "@property (nullable, nonatomic, retain) NSOrderedSet<NSManagedObject *> *steps;\n"},
        {"SHOrder+CoreDataProperties.h", "@property (nullable, nonatomic, readonly) NSArray<SHOrder *> *similar;\n"},
        {"SHOrder+CoreDataProperties.h", "@interface SHOrder (CoreDataGeneratedAccessors)\n"},
        {"SHOrder+CoreDataProperties.h", "- (void)addLinesObject:(SHLine *)value;\n"},
        {"SHOrder+CoreDataProperties.h", "- (void)removeLinesObject:(SHLine *)value;\n"},
        {"SHOrder+CoreDataProperties.h", "- (void)addLines:(NSSet<SHLine *> *)values;\n"},
        {"SHOrder+CoreDataProperties.h", "- (void)removeLines:(NSSet<SHLine *> *)values;\n"},
        {"SHOrder+CoreDataProperties.h",
         "- (void)insertObject:(NSManagedObject *)value inStepsAtIndex:(NSUInteger)idx;\n"},
        {"SHOrder+CoreDataProperties.h",
         "- (void)replaceStepsAtIndexes:(NSIndexSet *)indexes withSteps:(NSArray<NSManagedObject *> *)values;\n"},
        {"SHOrder+CoreDataProperties.h", "- (void)addSteps:(NSOrderedSet<NSManagedObject *> *)values;\n"},
        {"SHOrder+CoreDataProperties.m", "@implementation SHOrder (CoreDataProperties)\n"},
        {"SHOrder+CoreDataProperties.m", "return [NSFetchRequest fetchRequestWithEntityName:@\"Order\"];\n"},
        {"SHOrder+CoreDataProperties.m", "@dynamic a16;\n"},
        {"SHOrder+CoreDataProperties.m", "@dynamic steps;\n"},
        {"SHOrder+CoreDataProperties.m", "@dynamic similar;\n"},
        {"SHLine+CoreDataProperties.h", "#import \"SHLine+CoreDataClass.h\"\n"},
        {"Shop+CoreDataModel.h", "#import \"SHRecord+CoreDataClass.h\"\n#import \"SHOrder+CoreDataClass.h\"\n#import "
                                 "\"SHCustomer+CoreDataClass.h\"\n#import \"SHLine+CoreDataProperties.h\"\n"},
    };
    for (const Expectation &expectation : expectations) {
        const XAGeneratedSourceFile *file = fileNamed(files, expectation.file);
        // ASSERT_NE ends the test at the first missing file, so the text checks after it never
        // touch a null pointer.
        ASSERT_NE(file, nullptr) << expectation.file;
        EXPECT_NE(file->contents.find(expectation.text), std::string::npos)
            << expectation.text << " in " << file->name << ":\n"
            << file->contents;
    }
    // A record without a parent, with no to-many relationship, has no superclass import and no accessors.
    const XAGeneratedSourceFile *record = fileNamed(files, "SHRecord+CoreDataProperties.h");
    ASSERT_NE(record, nullptr);
    // SHRecord has only one attribute and no to-many relationship, so its properties header must
    // not open an accessors category.
    EXPECT_EQ(record->contents.find("CoreDataGeneratedAccessors"), std::string::npos) << record->contents;
    // The superclass NSManagedObject is not one of the generated classes, so the class header must
    // not import a generated header for it.
    EXPECT_EQ(fileNamed(files, "SHRecord+CoreDataClass.h")->contents.find("#import \"NSManagedObject"),
              std::string::npos);
}
