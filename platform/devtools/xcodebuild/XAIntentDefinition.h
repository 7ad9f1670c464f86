#pragma once

// Intent definitions (`.intentdefinition` files) as Xcode's build reads them to generate the classes of their custom
// intents (the IntentDefinitionCodegen step), and the Objective-C headers it generates.
//
// A definition is a property list: INIntents holds a dictionary per intent (INIntentName, its parameters in
// INIntentParameters and its response in INIntentResponse, whose INIntentResponseCodes name its codes and whose
// INIntentResponseParameters are the response's properties), INTypes a dictionary per custom type (INTypeName, its
// properties in INTypeProperties) and INEnums one per enumeration (INEnumName, its cases in INEnumValues with their
// INEnumValueName and INEnumValueIndex). A parameter or property names its type (INIntentParameterType,
// INIntentResponseParameterType, INTypePropertyType: "String", "Integer", "Boolean", "Decimal", "URL", "Object", ...),
// the custom type of an object (…ObjectType) or the enumeration it takes its values from (…EnumType), and whether it
// holds several values (…SupportsMultipleValues).
//
// For each intent Xcode writes <Name>Intent.h (and an implementation, which the stand-in leaves out): the intent class
// (<Name>Intent : INIntent, a property per parameter), the handling protocol (<Name>IntentHandling: handle, confirm and
// a resolve method per parameter), the response code enumeration (<Name>IntentResponseCode: the codes every response
// has, then the definition's own from 100) and the response class (<Name>IntentResponse : INIntentResponse, a property
// per response parameter, a convenience constructor per code whose text shows parameters). Each custom type gets
// <Type>.h (an INObject subclass and its resolution result), each enumeration <Enum>.h (an NS_ENUM and its resolution
// result); the headers import those they use.

#include "platform/devtools/xcodebuild/XACoreDataModel.h"

#include <optional>
#include <string>
#include <vector>

// A parameter of an intent, a parameter of its response or a property of a custom type.
struct XAIntentField {
    std::string name;
    std::string type;       // "String", "Integer", "Object", ...
    std::string objectType; // the custom type of an object; empty for INObject
    std::string enumType;   // the enumeration whose values it takes; empty for none
    bool multipleValues = false;
};

struct XAIntentResponseCode {
    std::string name;                     // "success", "failure", or one of the definition's own
    std::vector<std::string> shownFields; // the response parameters its texts show ("${result}"), in order
};

struct XAIntent {
    std::string name; // "RunScript": the classes are RunScriptIntent, RunScriptIntentResponse, ...
    std::vector<XAIntentField> parameters;
    std::vector<XAIntentField> responseParameters;
    std::vector<XAIntentResponseCode> responseCodes;
};

struct XAIntentType {
    std::string name;
    std::vector<XAIntentField> properties; // its own, without those every INObject has
};

struct XAIntentEnumCase {
    std::string name;
    long long index = 0;
};

struct XAIntentEnum {
    std::string name;
    std::vector<XAIntentEnumCase> cases;
};

struct XAIntentDefinition {
    std::vector<XAIntent> intents;
    std::vector<XAIntentType> types;
    std::vector<XAIntentEnum> enums;
};

// Reads the definition at `path`; no value, and the reason in `error`, when it cannot be read or is no definition
// (no property list, no INIntents, or an intent, type or enumeration without a name that can name a class).
std::optional<XAIntentDefinition> XAReadIntentDefinition(const std::string &path, std::string *error);

// The Objective-C headers Xcode generates from a definition: each enumeration's, each type's, then each intent's.
std::vector<XAGeneratedSourceFile> XAIntentDefinitionGeneratedHeaders(const XAIntentDefinition &definition);
