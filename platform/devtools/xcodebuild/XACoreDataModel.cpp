/*
 * Reads a Core Data model folder into plain structs and renders its Objective-C entities as
 * generated source text. XAReadCoreDataModel picks the version folder (through currentVersion for
 * a `.xcdatamodeld`) and parses its `contents` XML with pugixml. readEntity then copies each
 * <entity> element and its property children into XACoreDataEntity values.
 * XACoreDataGeneratedFiles indexes the entities by name and builds an EntityWriter for each entity
 * that qualifies; the writer renders the class and properties files from the entity and that
 * index. It then appends one model header that imports them; nothing is written to disk, the
 * results are name and contents pairs.
 */
#include "platform/devtools/xcodebuild/XACoreDataModel.h"

#include "core/XAFileKind.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

// Only the exact text "YES" is true; a missing attribute reads as "" and so as false.
bool isYes(const pugi::xml_node &element, const char *attribute) {
    return std::string(element.attribute(attribute).value()) == "YES";
}

// Whether `left` comes before `right` in name order with the numbers in them compared as numbers, as the Finder
// orders them ("Model" before "Model 2" before "Model 10").
bool comesBeforeInNameOrder(const std::string &left, const std::string &right) {
    std::size_t l = 0;
    std::size_t r = 0;
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    while (l < left.size() && r < right.size()) {
        // Runs of digits on both sides compare as numbers: "Model 2" against "Model 10" compares
        // "2" with "10", and the shorter number comes first.
        if (isDigit(left[l]) && isDigit(right[r])) {
            std::size_t lEnd = l;
            std::size_t rEnd = r;
            while (lEnd < left.size() && isDigit(left[lEnd])) {
                ++lEnd;
            }
            while (rEnd < right.size() && isDigit(right[rEnd])) {
                ++rEnd;
            }
            std::string lNumber = left.substr(l, lEnd - l);
            std::string rNumber = right.substr(r, rEnd - r);
            // The min handles an all-zero run: find_first_not_of gives npos, the whole run is
            // erased, and "000" becomes "", equal to the "" that "0" becomes.
            lNumber.erase(0, std::min(lNumber.find_first_not_of('0'), lNumber.size()));
            rNumber.erase(0, std::min(rNumber.find_first_not_of('0'), rNumber.size()));
            if (lNumber.size() != rNumber.size()) {
                return lNumber.size() < rNumber.size();
            }
            if (lNumber != rNumber) {
                return lNumber < rNumber;
            }
            // Equal values with different padding, such as "07" and "7", count as equal, and the
            // comparison goes on after both runs.
            l = lEnd;
            r = rEnd;
        } else {
            // Other characters compare by their char value, so the order is case-sensitive and "Z"
            // comes before "a".
            if (left[l] != right[r]) {
                return left[l] < right[r];
            }
            ++l;
            ++r;
        }
    }
    // When one side runs out, the one with fewer characters left comes first ("Model" before
    // "Model 2"); equal names give false, as a strict order needs.
    return left.size() - l < right.size() - r;
}

// The version of a `.xcdatamodeld` to read: the one its .xccurrentversion names, else the only or last one.
std::optional<std::string> currentVersion(const std::string &path, std::string *error) {
    std::error_code ignored;
    // A missing `.xccurrentversion`, or one that does not read as a property list, leaves no list,
    // and the versions are then scanned instead.
    const std::optional<XAValue> list = fs::exists(path + "/.xccurrentversion", ignored)
                                            ? XAPropertyListFromFile(path + "/.xccurrentversion", nullptr)
                                            : std::nullopt;
    // A named version that is not a folder is an error, not a reason to fall back to scanning.
    if (const std::string *named = list ? list->stringForKey("_XCCurrentVersionName") : nullptr) {
        if (fs::is_directory(path + "/" + *named, ignored)) {
            return path + "/" + *named;
        }
        *error = "its current version '" + *named + "' is missing";
        return std::nullopt;
    }
    std::vector<std::string> versions;
    // The error_code form gives an empty iteration when the folder cannot be listed, which ends in
    // "it holds no model version"; entries are chosen by extension alone.
    for (const auto &entry : fs::directory_iterator(path, ignored)) {
        if (entry.path().extension() == ".xcdatamodel") {
            versions.push_back(entry.path().filename().string());
        }
    }
    if (versions.empty()) {
        *error = "it holds no model version";
        return std::nullopt;
    }
    // max_element under name order picks the last version, with the extensions removed first: of
    // "Model.xcdatamodel", "Model 2.xcdatamodel" and "Model 10.xcdatamodel" it returns "Model 10".
    return path + "/" +
           *std::max_element(versions.begin(), versions.end(), [](const std::string &left, const std::string &right) {
               return comesBeforeInNameOrder(xa_stringByDeletingPathExtension(left),
                                             xa_stringByDeletingPathExtension(right));
           });
}

// Any other codeGenerationType, including a missing one, means no generation.
XACoreDataCodeGeneration codeGeneration(const std::string &value) {
    if (value == "class") {
        return XACoreDataCodeGeneration::Class;
    }
    if (value == "category") {
        return XACoreDataCodeGeneration::Category;
    }
    return XACoreDataCodeGeneration::None;
}

// A missing sourceLanguage counts as Objective-C; any other value, such as "Swift", does not.
bool isObjectiveC(const std::string &language) { return language.empty() || language == "Objective-C"; }

XACoreDataEntity readEntity(const pugi::xml_node &element, bool modelObjectiveC) {
    XACoreDataEntity entity;
    const std::string language = element.attribute("sourceLanguage").value();
    // An entity's own sourceLanguage wins; only an empty one takes the model's.
    entity.objectiveC = language.empty() ? modelObjectiveC : isObjectiveC(language);
    entity.name = element.attribute("name").value();
    entity.className = element.attribute("representedClassName").value();
    // Stored empty, which fails XACoreDataIsIdentifier later, so such an entity gets no files of
    // its own and is named as NSManagedObject by others.
    if (entity.className == "NSManagedObject") {
        entity.className.clear();
    }
    entity.parentEntity = element.attribute("parentEntity").value();
    entity.codeGeneration = codeGeneration(element.attribute("codeGenerationType").value());
    for (const pugi::xml_node &child : element.children()) {
        const std::string kind = child.name();
        const std::string name = child.attribute("name").value();
        // Children without a name are skipped whatever their kind; children of other kinds are
        // ignored as well.
        if (name.empty()) {
            continue;
        }
        if (kind == "attribute") {
            entity.attributes.push_back({name, child.attribute("attributeType").value(), isYes(child, "optional"),
                                         isYes(child, "usesScalarValueType"),
                                         child.attribute("customClassName").value()});
        } else if (kind == "relationship") {
            entity.relationships.push_back({name, child.attribute("destinationEntity").value(),
                                            isYes(child, "optional"), isYes(child, "toMany"), isYes(child, "ordered")});
        } else if (kind == "fetchedProperty") {
            // A fetched property without a <fetchRequest> child gets an empty entity, which
            // classOfEntity turns into NSManagedObject.
            entity.fetchedProperties.push_back({name, child.child("fetchRequest").attribute("entity").value()});
        }
    }
    return entity;
}

// ---- The generated files ----

// A property's type as it is written before its name ("NSString *", "int32_t ") and its memory attribute; none
// for a C value.
struct PropertyType {
    std::string type;
    const char *ownership = nullptr;
};

std::string pointer(const std::string &className) { return className + " *"; }

PropertyType attributeType(const XACoreDataAttribute &attribute) {
    static const std::map<std::string, std::pair<const char *, const char *>> kNumbers = {
        {"Integer 16", {"int16_t", "NSNumber"}}, {"Integer 32", {"int32_t", "NSNumber"}},
        {"Integer 64", {"int64_t", "NSNumber"}}, {"Double", {"double", "NSNumber"}},
        {"Float", {"float", "NSNumber"}},        {"Boolean", {"BOOL", "NSNumber"}},
    };
    static const std::map<std::string, std::pair<const char *, const char *>> kObjects = {
        {"String", {"NSString", "copy"}},
        {"Date", {"NSDate", "copy"}},
        {"Decimal", {"NSDecimalNumber", "copy"}},
        {"Binary", {"NSData", "retain"}},
        {"UUID", {"NSUUID", "copy"}},
        {"URI", {"NSURL", "copy"}},
        {"ObjectID", {"NSManagedObjectID", "retain"}},
    };
    // Numbers and Booleans: scalar ones become a C type with no ownership (an optional scalar
    // "Integer 32" gives "@property (nonatomic) int32_t count;"), others "NSNumber *" with copy.
    if (auto number = kNumbers.find(attribute.type); number != kNumbers.end()) {
        return attribute.scalar ? PropertyType{std::string(number->second.first) + " ", nullptr}
                                : PropertyType{pointer(number->second.second), "copy"};
    }
    if (auto object = kObjects.find(attribute.type); object != kObjects.end()) {
        return {pointer(object->second.first), object->second.second};
    }
    // The custom class is used only when it is a valid identifier; otherwise the property is typed
    // NSObject *.
    if (attribute.type == "Transformable") {
        return {pointer(XACoreDataIsIdentifier(attribute.customClassName) ? attribute.customClassName : "NSObject"),
                "retain"};
    }
    // Every attributeType not in the tables above ends here.
    return {"id ", "retain"}; // an undefined (transient) value
}

class EntityWriter {
public:
    // The writer keeps references to the entity and the name index, so both must outlive it; only
    // the class name is copied.
    EntityWriter(const XACoreDataEntity &entity, const std::map<std::string, const XACoreDataEntity *> &entities)
        : entity_(entity), entities_(entities), className_(entity.className) {}

    std::vector<XAGeneratedSourceFile> files() const {
        std::vector<XAGeneratedSourceFile> written;
        // A Class entity yields four files in the order class .h, class .m, properties .h,
        // properties .m; a Category entity yields only the two properties files.
        if (entity_.codeGeneration == XACoreDataCodeGeneration::Class) {
            written.push_back({classFile("h"), classHeader()});
            written.push_back({classFile("m"), classImplementation()});
        }
        written.push_back({propertiesFile("h"), propertiesHeader()});
        written.push_back({propertiesFile("m"), propertiesImplementation()});
        return written;
    }

    std::string classFile(const char *extension) const { return className_ + "+CoreDataClass." + extension; }
    std::string propertiesFile(const char *extension) const { return className_ + "+CoreDataProperties." + extension; }

private:
    const XACoreDataEntity *entityNamed(const std::string &name) const {
        auto found = entities_.find(name);
        return found == entities_.end() ? nullptr : found->second;
    }

    // The class of an entity of the model: NSManagedObject for one without a class of its own.
    std::string classOfEntity(const std::string &name) const {
        const XACoreDataEntity *entity = entityNamed(name);
        // An unknown entity name, or an entity whose class is empty or not an identifier, resolves
        // to NSManagedObject.
        return entity && XACoreDataIsIdentifier(entity->className) ? entity->className : "NSManagedObject";
    }

    std::string classHeader() const {
        const std::string superclass =
            entity_.parentEntity.empty() ? "NSManagedObject" : classOfEntity(entity_.parentEntity);
        std::string text = XACoreDataFileComment(classFile("h")) +
                           "#import <Foundation/Foundation.h>\n#import <CoreData/CoreData.h>\n";
        // A superclass other than NSManagedObject needs its own class header imported;
        // NSManagedObject is declared by CoreData.h.
        if (superclass != "NSManagedObject") {
            text += "#import \"" + superclass + "+CoreDataClass.h\"\n";
        }
        // The properties header is imported after @end because it imports this class header
        // itself, so the class is declared before the category that extends it.
        return text + "\nNS_ASSUME_NONNULL_BEGIN\n\n@interface " + className_ + " : " + superclass +
               "\n\n@end\n\nNS_ASSUME_NONNULL_END\n\n#import \"" + propertiesFile("h") + "\"\n";
    }

    std::string classImplementation() const {
        return XACoreDataFileComment(classFile("m")) + "#import \"" + classFile("h") + "\"\n\n@implementation " +
               className_ + "\n\n@end\n";
    }

    // The classes the properties name that are declared nowhere else: each once, in the order of the properties.
    std::vector<std::string> forwardDeclarations() const {
        std::vector<std::string> classes;
        const auto add = [&](const std::string &name) {
            // The class itself, NSManagedObject and NSObject are declared by headers already
            // imported; the linear search keeps each name once in first-seen order.
            if (name != className_ && name != "NSManagedObject" && name != "NSObject" &&
                std::find(classes.begin(), classes.end(), name) == classes.end()) {
                classes.push_back(name);
            }
        };
        for (const XACoreDataAttribute &attribute : entity_.attributes) {
            if (attribute.type == "Transformable" && XACoreDataIsIdentifier(attribute.customClassName)) {
                add(attribute.customClassName);
            }
        }
        for (const XACoreDataRelationship &relationship : entity_.relationships) {
            add(classOfEntity(relationship.destinationEntity));
        }
        for (const XACoreDataFetchedProperty &property : entity_.fetchedProperties) {
            add(classOfEntity(property.entity));
        }
        return classes;
    }

    static std::string property(const std::string &attributes, const std::string &type, const std::string &name) {
        return "@property (" + attributes + ") " + type + name + ";\n";
    }

    std::string propertyDeclarations() const {
        std::string text;
        for (const XACoreDataAttribute &attribute : entity_.attributes) {
            const PropertyType type = attributeType(attribute);
            // Only object-typed properties can be nullable: an optional String gives "nullable,
            // nonatomic, copy", an optional scalar gives just "nonatomic".
            std::string attributes = type.ownership && attribute.optional ? "nullable, nonatomic" : "nonatomic";
            if (type.ownership) {
                attributes += std::string(", ") + type.ownership;
            }
            text += property(attributes, type.type, attribute.name);
        }
        for (const XACoreDataRelationship &relationship : entity_.relationships) {
            const std::string destination = classOfEntity(relationship.destinationEntity);
            // For a destination class Employee: ordered to-many gives "NSOrderedSet<Employee *>
            // *", unordered "NSSet<Employee *> *", to-one "Employee *".
            const std::string type =
                relationship.toMany
                    ? pointer((relationship.ordered ? "NSOrderedSet<" : "NSSet<") + pointer(destination) + ">")
                    : pointer(destination);
            text += property(relationship.optional ? "nullable, nonatomic, retain" : "nonatomic, retain", type,
                             relationship.name);
        }
        for (const XACoreDataFetchedProperty &fetched : entity_.fetchedProperties) {
            // Fetched properties are always nullable and readonly, typed as an array of the
            // fetched entity's class.
            text += property("nullable, nonatomic, readonly",
                             pointer("NSArray<" + pointer(classOfEntity(fetched.entity)) + ">"), fetched.name);
        }
        return text;
    }

    std::string generatedAccessors() const {
        std::string text;
        for (const XACoreDataRelationship &relationship : entity_.relationships) {
            // Only to-many relationships get accessors; with none the text stays empty and
            // propertiesHeader leaves out the accessors category.
            if (!relationship.toMany) {
                continue;
            }
            const std::string value = pointer(classOfEntity(relationship.destinationEntity));
            // The name is used capitalised inside selectors: "employees" gives
            // "addEmployeesObject:" and "removeEmployees:".
            const std::string name = XACoreDataCapitalized(relationship.name);
            const std::string set = pointer((relationship.ordered ? "NSOrderedSet<" : "NSSet<") + value + ">");
            // A blank line separates the accessors of consecutive relationships but never comes
            // before the first.
            text += text.empty() ? "" : "\n";
            // Ordered relationships get the index-based accessors in addition to the set-based
            // ones below.
            if (relationship.ordered) {
                const std::string array = pointer("NSArray<" + value + ">");
                text += "- (void)insertObject:(" + value + ")value in" + name +
                        "AtIndex:(NSUInteger)idx;\n"
                        "- (void)removeObjectFrom" +
                        name +
                        "AtIndex:(NSUInteger)idx;\n"
                        "- (void)insert" +
                        name + ":(" + array +
                        ")value atIndexes:(NSIndexSet *)indexes;\n"
                        "- (void)remove" +
                        name +
                        "AtIndexes:(NSIndexSet *)indexes;\n"
                        "- (void)replaceObjectIn" +
                        name + "AtIndex:(NSUInteger)idx withObject:(" + value +
                        ")value;\n"
                        "- (void)replace" +
                        name + "AtIndexes:(NSIndexSet *)indexes with" + name + ":(" + array + ")values;\n";
            }
            text += "- (void)add" + name + "Object:(" + value +
                    ")value;\n"
                    "- (void)remove" +
                    name + "Object:(" + value +
                    ")value;\n"
                    "- (void)add" +
                    name + ":(" + set +
                    ")values;\n"
                    "- (void)remove" +
                    name + ":(" + set + ")values;\n";
        }
        return text;
    }

    std::string fetchRequestDeclaration() const {
        return "+ (NSFetchRequest<" + pointer(className_) + "> *)fetchRequest";
    }

    std::string propertiesHeader() const {
        std::string text = XACoreDataFileComment(propertiesFile("h")) + "#import \"" + classFile("h") + "\"\n\n";
        const std::vector<std::string> classes = forwardDeclarations();
        for (const std::string &name : classes) {
            text += "@class " + name + ";\n";
        }
        // The blank line after the @class list is written only when there is a list.
        text += std::string(classes.empty() ? "" : "\n") + "NS_ASSUME_NONNULL_BEGIN\n\n@interface " + className_ +
                " (CoreDataProperties)\n\n" + fetchRequestDeclaration() + " NS_SWIFT_NAME(fetchRequest());\n\n" +
                propertyDeclarations() + "\n@end\n\n";
        // The accessors category is written only when at least one relationship is to-many.
        if (const std::string accessors = generatedAccessors(); !accessors.empty()) {
            text += "@interface " + className_ + " (CoreDataGeneratedAccessors)\n\n" + accessors + "\n@end\n\n";
        }
        return text + "NS_ASSUME_NONNULL_END\n";
    }

    std::string propertiesImplementation() const {
        // The fetch request is built from the entity's name, which may differ from its class name.
        std::string text = XACoreDataFileComment(propertiesFile("m")) + "#import \"" + propertiesFile("h") +
                           "\"\n\n@implementation " + className_ + " (CoreDataProperties)\n\n" +
                           fetchRequestDeclaration() + " {\n\treturn [NSFetchRequest fetchRequestWithEntityName:@\"" +
                           entity_.name + "\"];\n}\n\n";
        for (const XACoreDataAttribute &attribute : entity_.attributes) {
            text += "@dynamic " + attribute.name + ";\n";
        }
        for (const XACoreDataRelationship &relationship : entity_.relationships) {
            text += "@dynamic " + relationship.name + ";\n";
        }
        for (const XACoreDataFetchedProperty &fetched : entity_.fetchedProperties) {
            text += "@dynamic " + fetched.name + ";\n";
        }
        return text + "\n@end\n";
    }

    const XACoreDataEntity &entity_;
    const std::map<std::string, const XACoreDataEntity *> &entities_;
    std::string className_;
};

} // namespace

std::optional<XACoreDataModel> XAReadCoreDataModel(const std::string &path, std::string *error) {
    std::string reason;
    XACoreDataModel model;
    // The name is the last path component without its extension: ".../Model.xcdatamodeld" gives
    // "Model".
    model.name = xa_stringByDeletingPathExtension(xa_lastPathComponent(path));
    std::error_code ignored;
    // Each later step runs only while reason is still empty, so the first failure found is the one
    // reported.
    if (!fs::is_directory(path, ignored)) {
        reason = "it is no folder";
    } else if (xa_pathExtension(path) == "xcdatamodeld") {
        // On failure currentVersion fills reason and versionPath becomes empty, so the contents
        // read below is skipped.
        model.versionPath = currentVersion(path, &reason).value_or("");
    } else {
        model.versionPath = path;
    }
    pugi::xml_document document;
    if (reason.empty()) {
        const std::string contents = model.versionPath + "/contents";
        XAError readError;
        const std::optional<std::string> text = XAContentsOfFile(contents, &readError, XAFileKindInterfaceFile);
        // The XML is parsed only when the file was read; the default result is never consulted,
        // since !text is tested first.
        const pugi::xml_parse_result parsed =
            text ? document.load_buffer(text->data(), text->size()) : pugi::xml_parse_result();
        if (!text) {
            // A file that exists but cannot be read reports the read error; a missing one names
            // the version that lacks it.
            reason = fs::exists(contents, ignored)
                         ? readError.message
                         : "the version '" + xa_lastPathComponent(model.versionPath) + "' has no contents file";
        } else if (!parsed) {
            reason = std::string("its contents are no XML: ") + parsed.description();
        } else if (!document.child("model")) {
            reason = "its contents hold no <model>";
        }
    }
    if (!reason.empty()) {
        // `error` may be null, in which case the reason is dropped and only the empty result tells
        // the caller.
        if (error) {
            *error = reason;
        }
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("model");
    model.objectiveC = isObjectiveC(root.attribute("sourceLanguage").value());
    // Only direct <entity> children of <model> are read, in document order.
    for (const pugi::xml_node &entity : root.children("entity")) {
        model.entities.push_back(readEntity(entity, model.objectiveC));
    }
    return model;
}

std::vector<XAGeneratedSourceFile> XACoreDataGeneratedFiles(const XACoreDataModel &model) {
    std::vector<XAGeneratedSourceFile> files;
    std::map<std::string, const XACoreDataEntity *> entities;
    for (const XACoreDataEntity &entity : model.entities) {
        // emplace keeps the first entity of a repeated name in the index; later ones with that
        // name still get their own files.
        entities.emplace(entity.name, &entity);
    }
    std::string imports;
    for (const XACoreDataEntity &entity : model.entities) {
        // Skipped: entities generated in Swift, entities without generation, and class names that
        // are empty or not identifiers.
        if (!entity.objectiveC || entity.codeGeneration == XACoreDataCodeGeneration::None ||
            !XACoreDataIsIdentifier(entity.className)) {
            continue;
        }
        const EntityWriter writer(entity, entities);
        for (XAGeneratedSourceFile &file : writer.files()) {
            files.push_back(std::move(file));
        }
        // The model header imports the class header of a Class entity, which pulls in its
        // properties header at its end, and the properties header of a Category entity.
        imports += "#import \"" +
                   (entity.codeGeneration == XACoreDataCodeGeneration::Class ? writer.classFile("h")
                                                                             : writer.propertiesFile("h")) +
                   "\"\n";
    }
    // No model header is written when no entity produced files, so an all-Swift model gives an
    // empty list.
    if (!files.empty()) {
        const std::string name = model.name + "+CoreDataModel.h";
        files.push_back({name, XACoreDataFileComment(name) +
                                   "#import <Foundation/Foundation.h>\n#import <CoreData/CoreData.h>\n\n" + imports});
    }
    return files;
}

bool XACoreDataIsIdentifier(const std::string &text) {
    // Empty text and a leading digit are rejected; after that only ASCII letters, digits and
    // underscores pass: "_Item2" passes, "My Class" fails on its space.
    if (text.empty() || (text.front() >= '0' && text.front() <= '9')) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '_';
    });
}

std::string XACoreDataCapitalized(std::string name) {
    // Only an ASCII lowercase first letter changes: "items" becomes "Items", while "_x" and
    // "Items" stay as they are.
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') {
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    }
    return name;
}

std::string XACoreDataFileComment(const std::string &fileName) {
    // Only the file-name line varies between generated files; the rest is fixed text.
    return "//\n//  " + fileName +
           "\n//  \n//\n//  This file was automatically generated and should not be edited.\n//\n\n";
}
