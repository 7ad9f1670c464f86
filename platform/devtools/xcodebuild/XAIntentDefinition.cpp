/*
 * Reads an intent definition property list into the plain structs of its header, and writes
 * Objective-C headers from them. XAReadIntentDefinition walks INIntents, INTypes and INEnums
 * through readIntent, readFields and readEnum. It stops at the first intent, type or enumeration
 * whose name XACoreDataIsIdentifier rejects, but silently drops rejected fields, cases and
 * response codes. XAIntentDefinitionGeneratedHeaders then writes one header per enumeration, type
 * and intent, reading only the definition it is given. kindOf maps a field to its class and
 * resolution result; declaration and propertyDeclaration build on that, and XAFieldNeeds gathers
 * which of the definition's own enums and types a header must import or forward-declare.
 */
#include "platform/devtools/xcodebuild/XAIntentDefinition.h"

#include "core/XAPropertyList.h"
#include "core/XAString.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// The generated classes are available where custom intents are.
constexpr const char *kAvailability = "API_AVAILABLE(ios(12.0), macos(11.0), watchos(5.0)) API_UNAVAILABLE(tvos)\n";

// The codes of every response, numbered from 0; a definition's own codes follow from 100.
constexpr std::array<const char *, 7> kStandardResponseCodes = {
    "unspecified", "ready", "continueInApp", "inProgress", "success", "failure", "failureRequiringAppLaunch"};

// The properties every INObject has, which a type's definition lists as its defaults.
constexpr std::array<const char *, 5> kObjectProperties = {"identifier", "displayString", "pronunciationHint",
                                                           "subtitleString", "alternativeSpeakableMatches"};

// ---- Reading ----

std::string stringOf(const XAValue &entry, const std::string &key) {
    // A missing key, or one for which stringForKey gives null, yields an empty string instead of
    // failing.
    const std::string *text = entry.stringForKey(key);
    return text ? *text : std::string();
}

// A flag counts as set when the value reads as a true boolean or a nonzero integer, so both plist
// forms of a flag pass. An absent key, or a value neither reading gives, is unset.
bool isSet(const XAValue &entry, const std::string &key) {
    const XAValue *value = entry.get(key);
    return value && (value->boolean().value_or(false) || value->integer().value_or(0) != 0);
}

const XAValue::Array &entriesOf(const XAValue &owner, const char *key) {
    // The static empty array lets callers iterate the returned reference when the key is missing
    // or not an array; a local one would dangle once the function returned.
    static const XAValue::Array none;
    const XAValue *value = owner.get(key);
    const XAValue::Array *entries = value ? value->array() : nullptr;
    return entries ? *entries : none;
}

bool isObjectProperty(const std::string &name) {
    return std::find(kObjectProperties.begin(), kObjectProperties.end(), name) != kObjectProperties.end();
}

// The fields of a list whose keys begin with `prefix` ("INIntentParameter": INIntentParameterName, ...).
std::vector<XAIntentField> readFields(const XAValue &owner, const char *listKey, const std::string &prefix) {
    std::vector<XAIntentField> fields;
    for (const XAValue &entry : entriesOf(owner, listKey)) {
        XAIntentField field{stringOf(entry, prefix + "Name"), stringOf(entry, prefix + "Type"),
                            stringOf(entry, prefix + "ObjectType"), stringOf(entry, prefix + "EnumType"),
                            isSet(entry, prefix + "SupportsMultipleValues")};
        // A field is kept only when its name passes XACoreDataIsIdentifier and it is not flagged
        // Default, which is how the INObject defaults of a type are left out.
        if (XACoreDataIsIdentifier(field.name) && !isSet(entry, prefix + "Default")) {
            fields.push_back(std::move(field));
        }
    }
    return fields;
}

// The response parameters a code's texts show ("Ran ${script} in ${duration}"), each once, in order.
std::vector<std::string> shownFields(const XAValue &code, const std::vector<XAIntentField> &responseParameters) {
    std::vector<std::string> shown;
    // The full text is scanned before the concise one, so a name that appears only in the concise
    // text comes after every name from the full text.
    for (const char *key : {"INIntentResponseCodeFormatString", "INIntentResponseCodeConciseFormatString"}) {
        const std::string text = stringOf(code, key);
        // Each pass finds the next "${" and its closing brace. In "Ran ${script} in ${duration}",
        // start 4 and end 12 give "script"; the search resumes at 6, and start 17 with end 27
        // gives "duration".
        for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start + 2)) {
            const std::size_t end = text.find('}', start);
            // An unclosed "${" ends this text's scan, since no later placeholder can have a
            // closing brace either.
            if (end == std::string::npos) {
                break;
            }
            const std::string name = text.substr(start + 2, end - start - 2);
            // Placeholders naming no response parameter are ignored and repeats are kept once.
            // This check is what guarantees that responseConstructor's lookup of each shown name
            // finds a field.
            const bool known = std::any_of(responseParameters.begin(), responseParameters.end(),
                                           [&](const XAIntentField &field) { return field.name == name; });
            if (known && std::find(shown.begin(), shown.end(), name) == shown.end()) {
                shown.push_back(name);
            }
        }
    }
    return shown;
}

XAIntent readIntent(const XAValue &entry) {
    XAIntent intent;
    intent.name = stringOf(entry, "INIntentName");
    intent.parameters = readFields(entry, "INIntentParameters", "INIntentParameter");
    const XAValue *response = entry.get("INIntentResponse");
    // An intent without INIntentResponse keeps no response parameters or codes. Its header still
    // gets the seven standard codes and a response class without convenience constructors.
    if (!response) {
        return intent;
    }
    // Response parameters must be read before the codes, because shownFields matches each code's
    // placeholders against them.
    intent.responseParameters = readFields(*response, "INIntentResponseParameters", "INIntentResponseParameter");
    for (const XAValue &code : entriesOf(*response, "INIntentResponseCodes")) {
        const std::string name = stringOf(code, "INIntentResponseCodeName");
        // A code whose name fails the identifier check is dropped silently, whereas an unusable
        // intent name makes the whole read fail.
        if (XACoreDataIsIdentifier(name)) {
            intent.responseCodes.push_back({name, shownFields(code, intent.responseParameters)});
        }
    }
    return intent;
}

XAIntentEnum readEnum(const XAValue &entry) {
    XAIntentEnum enumeration{stringOf(entry, "INEnumName"), {}};
    for (const XAValue &value : entriesOf(entry, "INEnumValues")) {
        const std::string name = stringOf(value, "INEnumValueName");
        const XAValue *index = value.get("INEnumValueIndex");
        if (XACoreDataIsIdentifier(name)) {
            // A case without INEnumValueIndex, or whose index does not read as an integer, gets
            // index 0. Cases whose names fail the identifier check are dropped.
            enumeration.cases.push_back({name, index ? index->integer().value_or(0) : 0});
        }
    }
    return enumeration;
}

// ---- Writing ----

// The class of an object field's values and the resolution result of the field; no class for an enumeration.
struct XAFieldKind {
    // Empty for an enumeration field, which marks it as a scalar with no class.
    std::string objectClass;
    std::string resolutionResult;
    // Decides between copy and strong for a single-valued property in propertyDeclaration.
    bool copied = true; // values the property copies
};

// An enumType wins over type, so an enumeration field is never looked up among the builtins.
// "Object" maps to its custom type, or to INObject when none is named. Any unlisted type falls
// back to NSObject and INIntentResolutionResult. Example: type "Object" with objectType "Script"
// gives {"Script", "ScriptResolutionResult", not copied}.
XAFieldKind kindOf(const XAIntentField &field) {
    struct Builtin {
        const char *type;
        const char *objectClass;
        const char *resolutionResult;
        bool copied;
    };
    // Matched by exact type name; both "Date" and "DateComponents" map to NSDateComponents. A
    // false copied field makes single-valued properties strong.
    static const std::array<Builtin, 18> builtins = {{
        {"String", "NSString", "INStringResolutionResult", true},
        {"Integer", "NSNumber", "INIntegerResolutionResult", true},
        {"Boolean", "NSNumber", "INBooleanResolutionResult", true},
        {"Decimal", "NSNumber", "INDoubleResolutionResult", true},
        {"Duration", "NSNumber", "INTimeIntervalResolutionResult", true},
        {"Date", "NSDateComponents", "INDateComponentsResolutionResult", true},
        {"DateComponents", "NSDateComponents", "INDateComponentsResolutionResult", true},
        {"URL", "NSURL", "INURLResolutionResult", true},
        {"File", "INFile", "INFileResolutionResult", false},
        {"Person", "INPerson", "INPersonResolutionResult", false},
        {"Placemark", "CLPlacemark", "INPlacemarkResolutionResult", false},
        {"CurrencyAmount", "INCurrencyAmount", "INCurrencyAmountResolutionResult", false},
        {"Distance", "NSMeasurement<NSUnitLength *>", "INLengthResolutionResult", true},
        {"Temperature", "NSMeasurement<NSUnitTemperature *>", "INTemperatureResolutionResult", true},
        {"Mass", "NSMeasurement<NSUnitMass *>", "INMassResolutionResult", true},
        {"Volume", "NSMeasurement<NSUnitVolume *>", "INVolumeResolutionResult", true},
        {"Speed", "NSMeasurement<NSUnitSpeed *>", "INSpeedResolutionResult", true},
        {"Energy", "NSMeasurement<NSUnitEnergy *>", "INEnergyResolutionResult", true},
    }};
    if (!field.enumType.empty()) {
        return {"", field.enumType + "ResolutionResult", false};
    }
    if (field.type == "Object") {
        return field.objectType.empty() ? XAFieldKind{"INObject", "INObjectResolutionResult", false}
                                        : XAFieldKind{field.objectType, field.objectType + "ResolutionResult", false};
    }
    for (const Builtin &builtin : builtins) {
        if (field.type == builtin.type) {
            return {builtin.objectClass, builtin.resolutionResult, builtin.copied};
        }
    }
    return {"NSObject", "INIntentResolutionResult", false};
}

// The type of a field's value with its name: "NSString *name", "Colour colour", "NSArray<NSNumber *> *colours".
std::string declaration(const XAIntentField &field) {
    const XAFieldKind kind = kindOf(field);
    // Enumerations have no class, so an array of them holds NSNumber boxes: a multi-valued Colour
    // named colours gives "NSArray<NSNumber *> *colours".
    const std::string element = kind.objectClass.empty() ? "NSNumber" : kind.objectClass;
    if (field.multipleValues) {
        return "NSArray<" + element + " *> *" + field.name;
    }
    // A single enumeration value is a plain C scalar, written without a pointer star.
    return kind.objectClass.empty() ? field.enumType + " " + field.name : kind.objectClass + " *" + field.name;
}

std::string propertyDeclaration(const XAIntentField &field) {
    const XAFieldKind kind = kindOf(field);
    // A scalar enum property is assign and not nullable, since it cannot be nil. Every other
    // property is nullable: copy when its kind is copied or it holds an array, strong otherwise. A
    // single Person gives "@property (readwrite, strong, nullable, nonatomic) INPerson *person;".
    if (kind.objectClass.empty() && !field.multipleValues) {
        return "@property (readwrite, assign, nonatomic) " + declaration(field) + ";\n";
    }
    return std::string("@property (readwrite, ") + (kind.copied || field.multipleValues ? "copy" : "strong") +
           ", nullable, nonatomic) " + declaration(field) + ";\n";
}

// What a header's fields need declared: the headers of their enumerations, and their custom types (whose headers an
// intent's header imports and a type's header declares forward, since types may name each other).
// Only the definition's own have headers.
struct XAFieldNeeds {
    // Held by reference, so a XAFieldNeeds must not outlive the definition it was built with.
    const XAIntentDefinition &definition;
    // Sorted sets, so imports and @class lines come out in name order with each name once.
    std::set<std::string> enums;
    std::set<std::string> types;

    void add(const std::vector<XAIntentField> &fields) {
        for (const XAIntentField &field : fields) {
            // Names not defined in this definition add nothing, so a header imports only headers
            // this generator writes. The enumType is checked first, so an enumeration field's
            // objectType is never considered.
            if (!field.enumType.empty() && defines(definition.enums, field.enumType)) {
                enums.insert(field.enumType);
            } else if (field.type == "Object" && defines(definition.types, field.objectType)) {
                types.insert(field.objectType);
            }
        }
    }

    // Works for any list of structs with a name member; used for both the definition's enums and
    // its types.
    template <class Declaration>
    static bool defines(const std::vector<Declaration> &declared, const std::string &name) {
        return std::any_of(declared.begin(), declared.end(),
                           [&](const Declaration &declaration) { return declaration.name == name; });
    }
};

std::string fileStart(const std::string &fileName, const std::set<std::string> &imports) {
    // Every header imports Intents first, then each needed header as a quoted local import.
    std::string text = XACoreDataFileComment(fileName) + "#import <Intents/Intents.h>\n";
    for (const std::string &header : imports) {
        text += "#import \"" + header + ".h\"\n";
    }
    return text + "\n";
}

// The resolution result of a custom type: success, disambiguation and confirmation with values of the type.
std::string typeResolutionResult(const std::string &type) {
    // The lowercased name is only the stem of the argument names, such as the one ending in
    // sToDisambiguate; the selectors use the type name as given.
    const std::string value = xa_firstCharLowercased(type);
    return std::string(kAvailability) + "@interface " + type + "ResolutionResult : INObjectResolutionResult\n\n" +
           "+ (instancetype)successWithResolved" + type + ":(" + type + " *)resolved" + type +
           " NS_SWIFT_NAME(success(with:));\n" + "+ (instancetype)disambiguationWith" + type +
           "sToDisambiguate:(NSArray<" + type + " *> *)" + value +
           "sToDisambiguate NS_SWIFT_NAME(disambiguation(with:));\n" + "+ (instancetype)confirmationRequiredWith" +
           type + "ToConfirm:(nullable " + type + " *)" + value +
           "ToConfirm NS_SWIFT_NAME(confirmationRequired(with:));\n\n@end\n";
}

XAGeneratedSourceFile typeHeader(const XAIntentType &type, const XAIntentDefinition &definition) {
    XAFieldNeeds needs{definition, {}, {}};
    needs.add(type.properties);
    const std::string name = type.name + ".h";
    // A type header imports only enumeration headers; the custom types it uses get @class lines
    // instead.
    std::string text = fileStart(name, needs.enums);
    for (const std::string &other : needs.types) {
        // A property of the type's own class needs no @class, because its own @interface declares
        // the name before the properties.
        if (other != type.name) {
            text += "@class " + other + ";\n";
        }
    }
    text +=
        "\nNS_ASSUME_NONNULL_BEGIN\n\n" + std::string(kAvailability) + "@interface " + type.name + " : INObject\n\n";
    for (const XAIntentField &property : type.properties) {
        text += propertyDeclaration(property);
    }
    text += "\n@end\n\n" + typeResolutionResult(type.name) + "\nNS_ASSUME_NONNULL_END\n";
    return {name, std::move(text)};
}

XAGeneratedSourceFile enumHeader(const XAIntentEnum &enumeration) {
    const std::string &name = enumeration.name;
    std::string text = fileStart(name + ".h", {}) + "typedef NS_ENUM(NSInteger, " + name + ") {\n";
    // When no case has index 0, an <Name>Unknown = 0 case is added first. Cases red at 1 and green
    // at 2 get an Unknown case at 0 ahead of them.
    const bool hasZero = std::any_of(enumeration.cases.begin(), enumeration.cases.end(),
                                     [](const XAIntentEnumCase &value) { return value.index == 0; });
    if (!hasZero) {
        text += "    " + name + "Unknown = 0,\n";
    }
    // Cases keep the definition's order and their own indexes; nothing is sorted or renumbered.
    for (const XAIntentEnumCase &value : enumeration.cases) {
        text += "    " + name + XACoreDataCapitalized(value.name) + " = " + std::to_string(value.index) + ",\n";
    }
    const std::string value = xa_firstCharLowercased(name);
    text += "};\n\nNS_ASSUME_NONNULL_BEGIN\n\n" + std::string(kAvailability) + "@interface " + name +
            "ResolutionResult : INEnumResolutionResult\n\n+ (instancetype)successWithResolved" + name + ":(" + name +
            ")resolved" + name + " NS_SWIFT_NAME(success(with:));\n+ (instancetype)confirmationRequiredWith" + name +
            "ToConfirm:(" + name + ")" + value + "ToConfirm NS_SWIFT_NAME(confirmationRequired(with:));\n\n@end\n\n" +
            "NS_ASSUME_NONNULL_END\n";
    return {name + ".h", std::move(text)};
}

// The handling protocol: handle (required), confirm and a resolve method per parameter (optional).
std::string handlingProtocol(const XAIntent &intent) {
    const std::string intentClass = intent.name + "Intent";
    // One completion block type is shared by handle and confirm; both receive the intent's
    // response class.
    const std::string completion = "(void (^)(" + intentClass + "Response *response))completion";
    std::string text =
        std::string(kAvailability) + "@protocol " + intentClass + "Handling <NSObject>\n\n@required\n\n" +
        "- (void)handle" + intent.name + ":(" + intentClass + " *)intent completion:" + completion +
        " NS_SWIFT_NAME(handle(intent:completion:));\n\n@optional\n\n- (void)confirm" + intent.name + ":(" +
        intentClass + " *)intent completion:" + completion + " NS_SWIFT_NAME(confirm(intent:completion:));\n";
    for (const XAIntentField &parameter : intent.parameters) {
        // A multi-valued parameter's resolve completion takes an array of results, one per value;
        // a single-valued one takes one result of its kind's resolution class.
        const std::string result = kindOf(parameter).resolutionResult;
        const std::string argument =
            parameter.multipleValues ? "NSArray<" + result + " *> *resolutionResults" : result + " *resolutionResult";
        const std::string capitalized = XACoreDataCapitalized(parameter.name);
        text += "- (void)resolve" + capitalized + "For" + intent.name + ":(" + intentClass +
                " *)intent withCompletion:(void (^)(" + argument + "))completion NS_SWIFT_NAME(resolve" + capitalized +
                "(for:with:));\n";
    }
    return text + "\n@end\n";
}

std::string responseCodes(const XAIntent &intent) {
    const std::string prefix = intent.name + "IntentResponseCode";
    std::string text = "typedef NS_ENUM(NSInteger, " + prefix + ") {\n";
    // The standard codes take 0 to 6 in kStandardResponseCodes order.
    for (std::size_t index = 0; index < kStandardResponseCodes.size(); ++index) {
        text += "    " + prefix + XACoreDataCapitalized(kStandardResponseCodes[index]) + " = " + std::to_string(index) +
                ",\n";
    }
    // The definition's own codes count up from 100 in their order, skipping any named like a
    // standard code, which already has its value. Codes success, busy and timedOut give busy = 100
    // and timedOut = 101.
    int custom = 100;
    for (const XAIntentResponseCode &code : intent.responseCodes) {
        if (std::find(kStandardResponseCodes.begin(), kStandardResponseCodes.end(), code.name) ==
            kStandardResponseCodes.end()) {
            text += "    " + prefix + XACoreDataCapitalized(code.name) + " = " + std::to_string(custom++) + ",\n";
        }
    }
    return text + "};\n";
}

// A constructor per code whose texts show response parameters: +successIntentResponseWithResult:(...)result.
std::string responseConstructor(const XAIntent &intent, const XAIntentResponseCode &code) {
    // The first shown field is joined onto "With" capitalized, and later ones become plain labels.
    // Take code success showing result (String) and duration (Duration). It gives "+
    // (instancetype)successIntentResponseWithResult:(NSString *)result duration:(NSNumber
    // *)duration NS_SWIFT_NAME(success(result:duration:));".
    std::string selector = "+ (instancetype)" + code.name + "IntentResponseWith";
    std::string swiftName = code.name + "(";
    for (const std::string &name : code.shownFields) {
        const auto field = std::find_if(intent.responseParameters.begin(), intent.responseParameters.end(),
                                        [&](const XAIntentField &candidate) { return candidate.name == name; });
        // The dereference relies on shownFields having kept only names found among
        // responseParameters.
        const std::string declared = declaration(*field);
        // The type is what is left after cutting the name off the declaration's end. "NSString
        // *result" leaves "NSString *", and "Colour colour" leaves "Colour " before its trailing
        // space is dropped.
        const std::size_t nameStart = declared.size() - name.size();
        std::string type = declared.substr(0, nameStart);
        if (type.ends_with(' ')) {
            type.pop_back();
        }
        selector +=
            (name == code.shownFields.front() ? XACoreDataCapitalized(name) : " " + name) + ":(" + type + ")" + name;
        swiftName += name + ":";
    }
    return selector + " NS_SWIFT_NAME(" + swiftName + "));\n";
}

std::string responseClass(const XAIntent &intent) {
    const std::string responseClass = intent.name + "IntentResponse";
    std::string text = std::string(kAvailability) + "@interface " + responseClass +
                       " : INIntentResponse\n\n- (instancetype)init NS_UNAVAILABLE;\n\n- (instancetype)initWithCode:(" +
                       responseClass +
                       "Code)code userActivity:(nullable NSUserActivity *)userActivity "
                       "NS_DESIGNATED_INITIALIZER;\n\n";
    for (const XAIntentResponseCode &code : intent.responseCodes) {
        // Codes whose texts show no response parameters get no constructor; those responses are
        // built with initWithCode.
        if (!code.shownFields.empty()) {
            text += responseConstructor(intent, code);
        }
    }
    text += "\n";
    for (const XAIntentField &parameter : intent.responseParameters) {
        text += propertyDeclaration(parameter);
    }
    return text + "\n@property (readonly, NS_NONATOMIC_IOSONLY) " + responseClass + "Code code;\n\n@end\n";
}

XAGeneratedSourceFile intentHeader(const XAIntent &intent, const XAIntentDefinition &definition) {
    XAFieldNeeds needs{definition, {}, {}};
    needs.add(intent.parameters);
    needs.add(intent.responseParameters);
    // Unlike a type header, an intent header imports both enumeration and type headers; the set
    // merges names both parameter lists use.
    std::set<std::string> imports = needs.enums;
    imports.insert(needs.types.begin(), needs.types.end());
    const std::string name = intent.name + "Intent.h";
    std::string text = fileStart(name, imports) + "NS_ASSUME_NONNULL_BEGIN\n\n" + kAvailability + "@interface " +
                       intent.name + "Intent : INIntent\n\n";
    for (const XAIntentField &parameter : intent.parameters) {
        text += propertyDeclaration(parameter);
    }
    // The response class is forward-declared before the handling protocol, whose completion blocks
    // name it although its @interface comes later in the same header.
    text += "\n@end\n\n@class " + intent.name + "IntentResponse;\n\n" + handlingProtocol(intent) + "\n" +
            responseCodes(intent) + "\n" + responseClass(intent) + "\nNS_ASSUME_NONNULL_END\n";
    return {name, std::move(text)};
}

} // namespace

std::optional<XAIntentDefinition> XAReadIntentDefinition(const std::string &path, std::string *error) {
    // The reason is stored only when the caller passed an error string; every failure returns no
    // value.
    const auto fail = [&](std::string reason) -> std::optional<XAIntentDefinition> {
        if (error) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    XAError readError;
    const std::optional<XAValue> plist = XAPropertyListFromFile(path, &readError);
    if (!plist) {
        return fail(readError.message);
    }
    // Only INIntents is required, and it must be an array; missing INTypes or INEnums give empty
    // lists through entriesOf.
    if (!plist->dictionary() || !plist->get("INIntents") || !plist->get("INIntents")->array()) {
        return fail("it holds no list of intents (INIntents)");
    }
    XAIntentDefinition definition;
    for (const XAValue &entry : entriesOf(*plist, "INIntents")) {
        definition.intents.push_back(readIntent(entry));
        // The intent is appended before the check, so the list's size numbers it from 1 in the
        // message: a failing third intent reports "intent 3". Reading stops there, and nothing
        // partial is returned.
        if (!XACoreDataIsIdentifier(definition.intents.back().name)) {
            return fail("intent " + std::to_string(definition.intents.size()) + " has no name that can name a class");
        }
    }
    for (const XAValue &entry : entriesOf(*plist, "INTypes")) {
        definition.types.push_back({stringOf(entry, "INTypeName"), {}});
        // The reference to back() stays valid because only this type's properties are appended
        // before the next push_back.
        XAIntentType &type = definition.types.back();
        if (!XACoreDataIsIdentifier(type.name)) {
            return fail("type " + std::to_string(definition.types.size()) + " has no name that can name a class");
        }
        for (XAIntentField &property : readFields(entry, "INTypeProperties", "INTypeProperty")) {
            // INObject's own properties are also dropped by name here, besides those readFields
            // dropped for their Default flag.
            if (!isObjectProperty(property.name)) {
                type.properties.push_back(std::move(property));
            }
        }
    }
    for (const XAValue &entry : entriesOf(*plist, "INEnums")) {
        definition.enums.push_back(readEnum(entry));
        if (!XACoreDataIsIdentifier(definition.enums.back().name)) {
            return fail("enumeration " + std::to_string(definition.enums.size()) + " has no name that can name a type");
        }
    }
    return definition;
}

// The files come out as every enumeration header, then every type header, then every intent
// header, each in definition order.
std::vector<XAGeneratedSourceFile> XAIntentDefinitionGeneratedHeaders(const XAIntentDefinition &definition) {
    std::vector<XAGeneratedSourceFile> files;
    for (const XAIntentEnum &enumeration : definition.enums) {
        files.push_back(enumHeader(enumeration));
    }
    for (const XAIntentType &type : definition.types) {
        files.push_back(typeHeader(type, definition));
    }
    for (const XAIntent &intent : definition.intents) {
        files.push_back(intentHeader(intent, definition));
    }
    return files;
}
