#pragma once

// Core Data models as Xcode's build reads them to generate the classes of their entities (the DataModelCodegen step,
// momc's "generate" action), and the Objective-C files it generates.
//
// A model is a `.xcdatamodel` folder whose `contents` file is XML: a <model> element (its sourceLanguage says
// whether the classes are generated in Swift or in Objective-C, Objective-C when not given) holding an <entity>
// element per entity, with its name, its representedClassName (NSManagedObject when not given), its parentEntity and
// its codeGenerationType: "class" (Xcode generates the class and its properties), "category" (only the properties:
// the class is the project's own), anything else or nothing (no generation). Its <attribute>, <relationship> and
// <fetchedProperty> elements are the entity's properties. A `.xcdatamodeld` folder holds the versions of a model:
// the current one is the version its `.xccurrentversion` property list names (_XCCurrentVersionName), else the only
// one, else the last one in name order (numbers in names compared as numbers).
//
// For each entity of an Objective-C model that generates something, Xcode writes:
//
//   <Class>+CoreDataClass.h / .m         (class) the @interface <Class> : <the parent entity's class, else
//                                         NSManagedObject>, empty, and its @implementation; the header imports the
//                                         properties header at its end
//   <Class>+CoreDataProperties.h / .m    (class and category) the category <Class> (CoreDataProperties): +fetchRequest
//                                         returning NSFetchRequest<<Class> *> *, a property per attribute, relationship
//                                         and fetched property (optional ones nullable), @dynamic in the
//                                         implementation; and the category <Class> (CoreDataGeneratedAccessors) with
//                                         the accessors of each to-many relationship
//
// and once per model <Model>+CoreDataModel.h, which imports the class header of each generated class and the
// properties header of each category.

#include <optional>
#include <string>
#include <vector>

enum class XACoreDataCodeGeneration { None, Class, Category };

struct XACoreDataAttribute {
    std::string name;
    std::string type; // attributeType: "String", "Integer 32", "Boolean", "Transformable", ...
    bool optional = false;
    bool scalar = false;         // usesScalarValueType = YES: a number or a Boolean as a C value
    std::string customClassName; // of a transformable value
};

struct XACoreDataRelationship {
    std::string name;
    std::string destinationEntity;
    bool optional = false;
    bool toMany = false;
    bool ordered = false;
};

struct XACoreDataFetchedProperty {
    std::string name;
    std::string entity; // the entity its fetch request fetches
};

struct XACoreDataEntity {
    std::string name;
    std::string className; // representedClassName; empty for NSManagedObject
    std::string parentEntity;
    XACoreDataCodeGeneration codeGeneration = XACoreDataCodeGeneration::None;
    std::vector<XACoreDataAttribute> attributes;
    std::vector<XACoreDataRelationship> relationships;
    std::vector<XACoreDataFetchedProperty> fetchedProperties;
    bool objectiveC = true; // its classes are generated in Objective-C: its own sourceLanguage, else the model's
};

struct XACoreDataModel {
    std::string name;        // the model's file name without its extension ("Model" of Model.xcdatamodeld)
    std::string versionPath; // the `.xcdatamodel` folder read
    bool objectiveC = true;  // the classes are generated in Objective-C unless an entity says otherwise (else Swift)
    std::vector<XACoreDataEntity> entities;
};

// Reads the model at `path` (a `.xcdatamodeld` or a `.xcdatamodel`); no value, and the reason in `error`, when it or
// its current version cannot be found or its contents are no model.
std::optional<XACoreDataModel> XAReadCoreDataModel(const std::string &path, std::string *error);

struct XAGeneratedSourceFile {
    std::string name; // the file name
    std::string contents;
};

// The Objective-C files Xcode generates from a model, entity by entity in the model's order, then the model's header;
// none when nothing is generated (only entities generated in Swift, or no entity with a class of its own that
// generates something). XACoreDataSwiftFiles.h writes the Swift files of the others.
std::vector<XAGeneratedSourceFile> XACoreDataGeneratedFiles(const XACoreDataModel &model);

// ---- What the Objective-C and the Swift files share ----

// Whether a name can be a class's name in the generated code.
bool XACoreDataIsIdentifier(const std::string &text);

// The comment at the top of each generated file.
std::string XACoreDataFileComment(const std::string &fileName);

// A name with its first letter capitalised, as accessor names take a relationship's name.
std::string XACoreDataCapitalized(std::string name);
