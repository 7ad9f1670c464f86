/*
 * Builds the Swift sources for the entities of a Core Data model whose code is generated in Swift.
 * XACoreDataGeneratedSwiftFiles first indexes every entity by name, then runs a SwiftEntityWriter
 * for each entity that qualifies. The writer's files() gives a class file only for class
 * generation, and a properties file in every case. The writer holds references to its entity and
 * to the shared index, so both must outlive it. It looks up parent and destination entities
 * through the index to name their Swift classes, and falls back to NSManagedObject when an entity
 * has no class of its own.
 */
#include "platform/devtools/xcodebuild/XACoreDataSwiftFiles.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

// The class an entity's Swift code declares: its representedClassName without a module's prefix ("App.Order" and
// ".Order" are Order); empty for none of its own.
std::string swiftClassName(const XACoreDataEntity &entity) {
    // rfind gives npos when there is no dot, and npos + 1 wraps to 0, so the whole name is kept:
    // "Order" stays "Order", and both "App.Order" and ".Order" give "Order". A trailing dot
    // ("App.") leaves an empty name, which the identifier test turns away.
    const std::string name = entity.className.substr(entity.className.rfind('.') + 1);
    return XACoreDataIsIdentifier(name) ? name : std::string();
}

// A transformable value's custom class as a Swift type ("UIColor", "[String]", "[String: Int]"), else NSObject.
std::string transformableType(const std::string &customClassName) {
    // The first character must pass the one-character identifier test or be '['. Every character
    // must pass that test, be a digit, or be one of . [ ] : < > , and space. So "[String: Int]" is
    // kept, while an empty name, or one with any other character, gives NSObject.
    const bool typeLike = !customClassName.empty() &&
                          (XACoreDataIsIdentifier(customClassName.substr(0, 1)) || customClassName[0] == '[') &&
                          std::all_of(customClassName.begin(), customClassName.end(), [](char character) {
                              return XACoreDataIsIdentifier(std::string(1, character)) ||
                                     (character >= '0' && character <= '9') ||
                                     std::string_view(".[]:<>, ").find(character) != std::string_view::npos;
                          });
    return typeLike ? customClassName : "NSObject";
}

// An attribute's Swift type: numbers and Booleans that use scalar types are never optional.
std::string attributeType(const XACoreDataAttribute &attribute) {
    static const std::map<std::string, const char *> kScalars = {
        {"Integer 16", "Int16"}, {"Integer 32", "Int32"}, {"Integer 64", "Int64"},
        {"Double", "Double"},    {"Float", "Float"},      {"Boolean", "Bool"},
    };
    static const std::map<std::string, const char *> kObjects = {
        {"String", "String"}, {"Date", "Date"}, {"Decimal", "NSDecimalNumber"},    {"Binary", "Data"},
        {"UUID", "UUID"},     {"URI", "URL"},   {"ObjectID", "NSManagedObjectID"},
    };
    const std::string optional = attribute.optional ? "?" : "";
    // Lookups go in order: scalar types, then object types, then Transformable, with NSObject for
    // anything else.
    if (auto scalar = kScalars.find(attribute.type); scalar != kScalars.end()) {
        // With scalars the bare Swift type is used and never marked optional. Otherwise the value
        // is boxed: an optional "Integer 32" gives "Int32" as a scalar but "NSNumber?" without
        // one.
        return attribute.scalar ? scalar->second : "NSNumber" + optional;
    }
    if (auto object = kObjects.find(attribute.type); object != kObjects.end()) {
        return object->second + optional;
    }
    if (attribute.type == "Transformable") {
        return transformableType(attribute.customClassName) + optional;
    }
    return "NSObject" + optional; // an undefined (transient) value
}

const char *kImports = "import Foundation\nimport CoreData\n\n";

class SwiftEntityWriter {
public:
    SwiftEntityWriter(const XACoreDataEntity &entity, const std::map<std::string, const XACoreDataEntity *> &entities)
        : entity_(entity), entities_(entities), className_(swiftClassName(entity)) {}

    std::vector<XAGeneratedSourceFile> files() const {
        std::vector<XAGeneratedSourceFile> written;
        // Any other generation mode that reaches the writer gets only the properties file.
        if (entity_.codeGeneration == XACoreDataCodeGeneration::Class) {
            written.push_back({className_ + "+CoreDataClass.swift", classFile()});
        }
        written.push_back({className_ + "+CoreDataProperties.swift", propertiesFile()});
        return written;
    }

private:
    // The class of an entity of the model: NSManagedObject for one without a class of its own.
    std::string classOfEntity(const std::string &name) const {
        auto found = entities_.find(name);
        // An entity missing from the model, or one without a Swift class of its own, is typed as
        // NSManagedObject.
        const std::string className = found == entities_.end() ? std::string() : swiftClassName(*found->second);
        return className.empty() ? "NSManagedObject" : className;
    }

    std::string classFile() const {
        const std::string superclass =
            entity_.parentEntity.empty() ? "NSManagedObject" : classOfEntity(entity_.parentEntity);
        return XACoreDataFileComment(className_ + "+CoreDataClass.swift") + kImports + "@objc(" + className_ +
               ")\npublic class " + className_ + ": " + superclass + " {\n\n}\n";
    }

    static std::string managed(const std::string &name, const std::string &type) {
        return "    @NSManaged public var " + name + ": " + type + "\n";
    }

    std::string properties() const {
        std::string text;
        for (const XACoreDataAttribute &attribute : entity_.attributes) {
            text += managed(attribute.name, attributeType(attribute));
        }
        for (const XACoreDataRelationship &relationship : entity_.relationships) {
            // To-many relationships are typed as the set class whatever their destination is.
            // To-one relationships take the destination's class. Either gets "?" when optional,
            // while fetched properties are always NSArray?.
            const std::string type = relationship.toMany ? (relationship.ordered ? "NSOrderedSet" : "NSSet")
                                                         : classOfEntity(relationship.destinationEntity);
            text += managed(relationship.name, type + (relationship.optional ? "?" : ""));
        }
        for (const XACoreDataFetchedProperty &fetched : entity_.fetchedProperties) {
            text += managed(fetched.name, "NSArray?");
        }
        return text;
    }

    static std::string accessor(const std::string &selector, const std::string &declaration) {
        return "    @objc(" + selector + ")\n    @NSManaged public func " + declaration + "\n\n";
    }

    // The accessors of a to-many relationship, named for Objective-C as the Objective-C files name them.
    std::string accessors(const XACoreDataRelationship &relationship) const {
        // Suppose the capitalized name is "Items" and the destination's class is Item. Then
        // selector "addItemsObject:" becomes func addToItems(_ value: Item). Ordered relationships
        // get six index-based accessors ahead of the four common ones, and their set-valued pair
        // takes NSOrderedSet instead of NSSet.
        const std::string value = classOfEntity(relationship.destinationEntity);
        const std::string name = XACoreDataCapitalized(relationship.name);
        std::string text =
            "// MARK: Generated accessors for " + relationship.name + "\nextension " + className_ + " {\n\n";
        if (relationship.ordered) {
            text += accessor("insertObject:in" + name + "AtIndex:",
                             "insertInto" + name + "(_ value: " + value + ", at idx: Int)") +
                    accessor("removeObjectFrom" + name + "AtIndex:", "removeFrom" + name + "(at idx: Int)") +
                    accessor("insert" + name + ":atIndexes:",
                             "insertInto" + name + "(_ values: [" + value + "], at indexes: NSIndexSet)") +
                    accessor("remove" + name + "AtIndexes:", "removeFrom" + name + "(at indexes: NSIndexSet)") +
                    accessor("replaceObjectIn" + name + "AtIndex:withObject:",
                             "replace" + name + "(at idx: Int, with value: " + value + ")") +
                    accessor("replace" + name + "AtIndexes:with" + name + ":",
                             "replace" + name + "(at indexes: NSIndexSet, with values: [" + value + "])");
        }
        const std::string set = relationship.ordered ? "NSOrderedSet" : "NSSet";
        return text + accessor("add" + name + "Object:", "addTo" + name + "(_ value: " + value + ")") +
               accessor("remove" + name + "Object:", "removeFrom" + name + "(_ value: " + value + ")") +
               accessor("add" + name + ":", "addTo" + name + "(_ values: " + set + ")") +
               accessor("remove" + name + ":", "removeFrom" + name + "(_ values: " + set + ")") + "}\n\n";
    }

    std::string propertiesFile() const {
        // fetchRequest uses the entity's model name, not its class name. The to-many accessor
        // extensions follow in declaration order, and the Identifiable conformance comes last.
        std::string text = XACoreDataFileComment(className_ + "+CoreDataProperties.swift") + kImports + "\nextension " +
                           className_ + " {\n\n    @nonobjc public class func fetchRequest() -> " + "NSFetchRequest<" +
                           className_ + "> {\n        return NSFetchRequest<" + className_ + ">(entityName: \"" +
                           entity_.name + "\")\n    }\n\n" + properties() + "\n}\n\n";
        for (const XACoreDataRelationship &relationship : entity_.relationships) {
            if (relationship.toMany) {
                text += accessors(relationship);
            }
        }
        return text + "extension " + className_ + " : Identifiable {\n\n}\n";
    }

    const XACoreDataEntity &entity_;
    const std::map<std::string, const XACoreDataEntity *> &entities_;
    std::string className_;
};

} // namespace

std::vector<XAGeneratedSourceFile> XACoreDataGeneratedSwiftFiles(const XACoreDataModel &model) {
    // On a duplicate entity name, emplace keeps the first entity. The pointers stay valid because
    // model is read only and outlives the writers.
    std::map<std::string, const XACoreDataEntity *> entities;
    for (const XACoreDataEntity &entity : model.entities) {
        entities.emplace(entity.name, &entity);
    }
    std::vector<XAGeneratedSourceFile> files;
    for (const XACoreDataEntity &entity : model.entities) {
        // These entities produce no files. Files follow the model's entity order, with each class
        // file before its properties file.
        if (entity.objectiveC || entity.codeGeneration == XACoreDataCodeGeneration::None ||
            swiftClassName(entity).empty()) {
            continue;
        }
        for (XAGeneratedSourceFile &file : SwiftEntityWriter(entity, entities).files()) {
            files.push_back(std::move(file));
        }
    }
    return files;
}
