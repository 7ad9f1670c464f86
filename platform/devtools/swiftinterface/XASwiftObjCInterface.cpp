/*
 * Writes the Objective-C header of a Swift module from the declarations read from its source
 * files. XAInterfaceWriter::write first collects every declaration (nested ones under dotted
 * names), type alias and import. It then decides which classes Objective-C sees and fills the
 * module-type table that the type bridge consults; only after that does it turn protocols,
 * enumerations, classes and extensions into text. Each member goes through one path: whether it is
 * exposed (by attribute, by override, or by implementing an adopted protocol's requirement), what
 * type a stored property has when none is written (inferred through chains of members in the
 * module's and the headers' declarations), and then a property, subscript or method line. Its
 * selectors are recorded per class so that each is declared once.
 */
#include "platform/devtools/swiftinterface/XASwiftObjCInterface.h"

#include "platform/devtools/swiftinterface/XASwiftImportedNames.h"
#include "platform/devtools/swiftinterface/XASwiftObjCTypes.h"
#include "platform/devtools/swiftinterface/XASwiftProtocolWitnesses.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

using Kind = XASwiftTypeDeclaration::Kind;

// Only an ASCII lower-case first letter is raised; anything else comes back as it was.
std::string capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// The attributes that expose a member to Objective-C on their own.
bool exposedByAttribute(const XASwiftModifiers &modifiers) {
    // `dynamic` counts as well as the attributes, since the modifier alone is enough here.
    return modifiers.has("objc") || modifiers.has("IBOutlet") || modifiers.has("IBAction") ||
           modifiers.has("NSManaged") || modifiers.has("IBInspectable") || modifiers.has("GKInspectable") ||
           modifiers.has("IBSegueAction") || modifiers.isDynamic;
}

// An Objective-C class by Apple's naming: a prefix of capitals before a capitalised word (NSObject, UIViewController).
bool hasObjCClassPrefix(const std::string &name) {
    // Worked cases: "NSObject" has three capitals followed by 'b', which is true; "UIView" has U,
    // I, V followed by 'i', which is true; "URL" is all capitals and "MyView" has only one, so
    // both are false.
    std::size_t capitals = 0;
    while (capitals < name.size() && name[capitals] >= 'A' && name[capitals] <= 'Z') {
        ++capitals;
    }
    return capitals >= 3 && capitals < name.size() && name[capitals] >= 'a' && name[capitals] <= 'z';
}

// The first word of a camel-cased name, in lower case ("for" of forKey).
std::string firstWord(const std::string &name) {
    // The scan starts at 1, so a leading capital belongs to the first word: "forKey" stops at 'K'
    // and gives "for", and a name with no later capital gives the whole name in lower case.
    std::size_t end = 1;
    while (end < name.size() && !std::isupper(static_cast<unsigned char>(name[end]))) {
        ++end;
    }
    std::string word = name.substr(0, end);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

// The last word of a camel-cased name, in lower case ("from" of readFrom).
std::string lastWord(const std::string &name) {
    std::size_t start = name.size();
    // The scan walks back to just after the last capital: for "readFrom" it stops with start at 5,
    // and the word taken from 4 is "From", which gives "from"; a name without capitals gives the
    // whole name.
    while (start > 0 && !std::isupper(static_cast<unsigned char>(name[start - 1]))) {
        --start;
    }
    std::string word = name.substr(start > 0 ? start - 1 : 0);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

// The prepositions after which Swift's selectors take no "With".
bool isPreposition(const std::string &word) {
    static const std::set<std::string> kPrepositions = {
        "above", "after", "along", "alongside", "as",        "at",       "before",  "below",     "by",        "for",
        "from",  "given", "in",    "into",      "of",        "on",       "since",   "to",        "until",     "using",
        "via",   "when",  "with",  "within",    "including", "matching", "passing", "preceding", "following", "inside"};
    // The lookup is exact and case-sensitive, which is why callers lower-case the word first.
    return kPrepositions.contains(word);
}

std::string runtimeName(const char *prefix, const std::string &module, const std::string &name, const char *suffix) {
    // Each part is prefixed with its length: prefix "_TtC", module "App" and name "Widget" give
    // "_TtC3App6Widget".
    return std::string(prefix) + std::to_string(module.size()) + module + std::to_string(name.size()) + name + suffix;
}

// One declaration of the module with its name as other declarations name it.
struct XAModuleDeclaration {
    // Points into a source file's declarations held by files_, so those files must outlive the
    // writer.
    const XASwiftTypeDeclaration *declaration;
    std::string swiftName;
    // Set from an extension's written access modifier; every other declaration keeps Internal,
    // which is what its members fall back to when they write none.
    XASwiftAccess defaultMemberAccess = XASwiftAccess::Internal;
};

class XAInterfaceWriter {
public:
    // foreignProtocols_ and moduleTypes_ are declared before bridge_, so both exist when bridge_
    // is constructed. moduleTypes_ is still empty here; collect and classifyTypes fill it before
    // any member is bridged.
    XAInterfaceWriter(const std::vector<XASwiftSourceFile> &files, const XASwiftInterfaceOptions &options)
        : files_(files), options_(options), foreignProtocols_(protocolsThatAreNoClasses(options)),
          bridge_(moduleTypes_, options.objcEnumerations, options.objcBlockTypes, options.namedEnumerations,
                  foreignProtocols_, options.objcTypedefs, options.unimportedTypedefs, options.objcClasses) {
        // Header protocols that share a name with a header class are given to the bridge so that
        // it can tell which of the two a name means.
        std::set<std::string> namedLikeClasses;
        for (const auto &[name, requirements] : options.objcProtocols) {
            if (options.objcClasses.contains(name)) {
                namedLikeClasses.insert(name);
            }
        }
        bridge_.setProtocolsNamedLikeClasses(std::move(namedLikeClasses));
    }

    // The order of steps matters: the type table must be complete before any text is written,
    // because bridging a member's type and choosing printed classes both read it.
    std::string write() {
        collect();
        classifyTypes();
        std::string protocols;
        std::string enums;
        std::string classes;
        std::string extensions;
        // Extensions are written in this first loop, before any class, so a selector that an
        // extension declares enters declaredSelectors_ first and the class's own member of that
        // selector is then left out.
        for (const XAModuleDeclaration &entry : declarations_) {
            const XASwiftTypeDeclaration &declaration = *entry.declaration;
            switch (declaration.kind) {
            case Kind::Protocol:
                protocols += protocolText(entry);
                break;
            case Kind::Enum:
                enums += enumText(entry);
                break;
            case Kind::Extension:
                extensions += extensionText(entry);
                break;
            default:
                break;
            }
        }
        // Classes are written after the other declarations are gathered, ordered so that each
        // follows its module superclass; the output puts enumerations first, then protocols,
        // classes and extensions.
        for (const XAModuleDeclaration *entry : classesInOrder()) {
            classes += classText(*entry);
        }
        return header(enums + protocols + classes + extensions);
    }

private:
    // ---- The module's declarations ----

    void collect() {
        // Declarations, aliases and imports of every file go into one module-wide set, so a type
        // in one file can be named by members in another.
        for (const XASwiftSourceFile &file : files_) {
            for (const XASwiftTypeDeclaration &declaration : file.declarations) {
                collect(declaration, "");
            }
            for (const XASwiftTypeAlias &alias : file.typeAliases) {
                moduleTypes_.aliases.emplace(alias.name, alias.type);
            }
            for (const std::string &module : file.imports) {
                // Imports are kept once each, in the order they are first seen.
                if (std::find(imports_.begin(), imports_.end(), module) == imports_.end()) {
                    imports_.push_back(module);
                }
            }
        }
    }

    void collect(const XASwiftTypeDeclaration &declaration, const std::string &outer) {
        // A nested declaration gets its outer name joined by a dot, so `Outer.Inner`; a top-level
        // one keeps its own name.
        XAModuleDeclaration entry{&declaration, outer.empty() ? declaration.name : outer + "." + declaration.name};
        if (declaration.kind == Kind::Extension && declaration.modifiers.accessGiven) {
            entry.defaultMemberAccess = declaration.modifiers.access;
        }
        declarations_.push_back(entry);
        // A nested alias is named by its bare name inside its type, where its members use it.
        for (const XASwiftTypeAlias &alias : declaration.typeAliases) {
            moduleTypes_.aliases.emplace(entry.swiftName + "." + alias.name, alias.type);
            moduleTypes_.aliases.emplace(alias.name, alias.type);
        }
        // Types nested in an extension are named under the extended type, so `extension Foo {
        // class Bar }` gives "Foo.Bar".
        const std::string nestedOuter = declaration.kind == Kind::Extension ? declaration.name : entry.swiftName;
        for (const XASwiftTypeDeclaration &nested : declaration.nested) {
            collect(nested, nestedOuter);
        }
    }

    bool accessible(XASwiftAccess access) const {
        // The access enumeration is ordered from Private to Open, so with publicOnly both Public
        // and Open pass, and otherwise Internal does too.
        return access >= (options_.publicOnly ? XASwiftAccess::Public : XASwiftAccess::Internal);
    }

    // It finds the first non-extension declaration of that dotted or bare name in collection
    // order, of any kind and not only classes; callers check the kind themselves.
    const XAModuleDeclaration *moduleClass(const std::string &name) const {
        for (const XAModuleDeclaration &entry : declarations_) {
            if ((entry.swiftName == name || entry.declaration->name == name) &&
                entry.declaration->kind != Kind::Extension) {
                return &entry;
            }
        }
        return nullptr;
    }

    // Whether a name the module does not declare is an Objective-C class a Swift class may descend from.
    bool isForeignObjCClass(const std::string &name) const {
        // Swift-only and Objective-C protocols, generic names and dotted (nested) names can never
        // be an Objective-C superclass.
        if (XASwiftTypeBridge::isSwiftOnlyProtocol(name) || isObjCProtocol(name) ||
            name.find_first_of("<.") != std::string::npos) {
            return false;
        }
        // It accepts NSObject, a header class, a name the bridge renames for Objective-C, or a
        // name that merely looks like a prefixed class.
        return name == "NSObject" || options_.objcClasses.contains(name) ||
               XASwiftTypeBridge::objcNameOfForeignType(name) != name || hasObjCClassPrefix(name);
    }

    // The Objective-C superclass of a class declaration, when it has one.
    std::optional<std::string> superclass(const XASwiftTypeDeclaration &declaration) const {
        if (declaration.inherited.empty()) {
            return std::nullopt;
        }
        const std::string &first = declaration.inherited.front();
        const XAModuleDeclaration *own = moduleClass(first);
        // A type nested in another (Notifier.Trigger) is not the class of the headers that shares its name.
        if (own && own->swiftName != first && options_.objcClasses.contains(first)) {
            own = nullptr;
        }
        if (own) {
            // A module superclass that is not a class, or not yet exposed, gives none; this is why
            // classifyTypes repeats its pass until nothing changes.
            if (own->declaration->kind != Kind::Class || !exposed_.contains(own)) {
                return std::nullopt;
            }
            return objcName(*own);
        }
        // A foreign superclass is given under the Objective-C name the bridge has for it.
        return isForeignObjCClass(first) ? std::optional<std::string>(XASwiftTypeBridge::objcNameOfForeignType(first))
                                         : std::nullopt;
    }

    std::string objcName(const XAModuleDeclaration &entry) const {
        const XASwiftAttribute *objc = entry.declaration->modifiers.attribute("objc");
        // An @objc with an empty argument keeps the Swift name.
        return objc && !objc->argument.empty() ? objc->argument : entry.declaration->name;
    }

    // Which classes Objective-C sees: those with an Objective-C superclass (found again while the set grows, since a
    // class may descend from one declared after it) or marked @objc; then the table of the module's types.
    void classifyTypes() {
        // The loop repeats until a whole pass exposes nothing new. It ends because exposed_ only
        // grows and holds at most one entry per declaration. Generic classes are never exposed.
        for (bool grew = true; grew;) {
            grew = false;
            for (const XAModuleDeclaration &entry : declarations_) {
                const XASwiftTypeDeclaration &declaration = *entry.declaration;
                if (declaration.kind != Kind::Class || declaration.isGeneric || exposed_.contains(&entry)) {
                    continue;
                }
                if (superclass(declaration) || declaration.modifiers.has("objc") ||
                    declaration.modifiers.has("objcMembers")) {
                    exposed_.insert(&entry);
                    grew = true;
                }
            }
        }
        // The second pass gives every type other than an extension an entry under both its dotted
        // and its bare name; kinds start as SwiftOnly and are raised only when all their
        // conditions hold.
        for (const XAModuleDeclaration &entry : declarations_) {
            const XASwiftTypeDeclaration &declaration = *entry.declaration;
            XASwiftModuleTypes::Entry type{XASwiftModuleTypes::Kind::SwiftOnly, objcName(entry)};
            const bool visible = accessible(declaration.modifiers.access);
            if (declaration.kind == Kind::Extension) {
                continue;
            }
            // A nested class keeps a mangled runtime name unless @objc(...) names it: Objective-C has no name for it.
            const XASwiftAttribute *objc = declaration.modifiers.attribute("objc");
            const bool named = entry.swiftName == declaration.name || (objc && !objc->argument.empty());
            if (declaration.kind == Kind::Class && exposed_.contains(&entry) && visible && named) {
                type.kind = XASwiftModuleTypes::Kind::ExposedClass;
            } else if (declaration.kind == Kind::Protocol && declaration.modifiers.has("objc") && visible) {
                type.kind = XASwiftModuleTypes::Kind::ExposedProtocol;
            } else if (declaration.kind == Kind::Enum && enumRawType(declaration) && visible) {
                type.kind = XASwiftModuleTypes::Kind::ExposedEnum;
            }
            moduleTypes_.types.emplace(entry.swiftName, type);
            moduleTypes_.types.emplace(declaration.name, type);
        }
    }

    bool printedClass(const XAModuleDeclaration &entry) const {
        // A class is printed only when its table entry says ExposedClass, which also requires it
        // to be visible and named for Objective-C.
        const XASwiftModuleTypes::Entry *type = moduleTypes_.find(entry.swiftName);
        return entry.declaration->kind == Kind::Class && type && type->kind == XASwiftModuleTypes::Kind::ExposedClass;
    }

    // The printed classes, each after its superclass.
    std::vector<const XAModuleDeclaration *> classesInOrder() const {
        // This is a depth-first placement: an entry is marked placed before its superclass is
        // visited, so a cycle of inherited names cannot loop. A superclass that is not printed is
        // passed over, but its subclass is still placed.
        std::vector<const XAModuleDeclaration *> ordered;
        std::set<const XAModuleDeclaration *> placed;
        const std::function<void(const XAModuleDeclaration &)> place = [&](const XAModuleDeclaration &entry) {
            if (placed.contains(&entry) || !printedClass(entry)) {
                return;
            }
            placed.insert(&entry);
            if (!entry.declaration->inherited.empty()) {
                if (const XAModuleDeclaration *parent = moduleClass(entry.declaration->inherited.front())) {
                    place(*parent);
                }
            }
            ordered.push_back(&entry);
        };
        for (const XAModuleDeclaration &entry : declarations_) {
            place(entry);
        }
        return ordered;
    }

    // ---- Members ----

    XASwiftAccess memberAccess(const XASwiftMember &member, const XAModuleDeclaration &owner) const {
        // A member of a class or struct with no written access is Internal; in an extension it
        // takes the extension's written access.
        return member.modifiers.accessGiven ? member.modifiers.access : owner.defaultMemberAccess;
    }

    // ---- Protocol requirements ----

    // The protocols of the Objective-C headers whose names no class has (NSObject is a class to Swift).
    static std::set<std::string> protocolsThatAreNoClasses(const XASwiftInterfaceOptions &options) {
        // It is static so that it can run in the constructor's initialiser list before any member
        // exists. NSObject is left out because Swift takes that name for the class.
        std::set<std::string> protocols;
        for (const auto &[name, requirements] : options.objcProtocols) {
            if (!options.objcClasses.contains(name) && name != "NSObject") {
                protocols.insert(name);
            }
        }
        return protocols;
    }

    bool isObjCProtocol(const std::string &name) const {
        // A name counts when it looks like a protocol to the bridge, or when its Objective-C name
        // is a known header protocol that is not a class.
        return XASwiftTypeBridge::looksLikeProtocol(name) ||
               foreignProtocols_.contains(XASwiftTypeBridge::objcNameOfForeignType(name));
    }

    // The protocols a type adopts in its declaration and in the module's extensions of it.
    std::vector<std::string> protocolsAdoptedBy(const std::string &typeName) const {
        // It matches both bare and dotted names and collects the inherited lists of the
        // declaration and of every extension of it; a superclass name is collected too, but it
        // matches no protocol below.
        std::vector<std::string> protocols;
        for (const XAModuleDeclaration &entry : declarations_) {
            if (entry.declaration->name == typeName || entry.swiftName == typeName) {
                protocols.insert(protocols.end(), entry.declaration->inherited.begin(),
                                 entry.declaration->inherited.end());
            }
        }
        return protocols;
    }

    // The requirement of an adopted protocol that a member implements: its selector (empty when the member's own is
    // the requirement's), or none. `unknown` tells whether an adopted Objective-C protocol has requirements nobody
    // knows.
    std::optional<std::string> implementedRequirement(const XASwiftMember &member,
                                                      const std::vector<std::string> &protocols, bool &unknown) const {
        // Protocols are tried in order, and the first one with a matching requirement decides. A
        // module protocol matches by Swift name and labels and gives the requirement's @objc
        // selector, or an empty one; a header protocol matches by selector.
        for (const std::string &protocol : protocols) {
            if (const XAModuleDeclaration *own = moduleProtocol(protocol)) {
                for (const XASwiftMember &requirement : own->declaration->members) {
                    if (sameSwiftName(requirement, member)) {
                        const XASwiftAttribute *objc = requirement.modifiers.attribute("objc");
                        return objc ? objc->argument : std::string();
                    }
                }
                // A module protocol that lacks the member stops the search for that protocol
                // without touching `unknown`.
                continue;
            }
            const std::string objcName = XASwiftTypeBridge::objcNameOfForeignType(protocol);
            if (!foreignProtocols_.contains(objcName)) {
                // `unknown` is only ever set, never cleared, so across several calls it reports
                // whether any probed protocol looked like an Objective-C one without known
                // requirements.
                unknown =
                    unknown || (!moduleTypes_.find(protocol) && !XASwiftTypeBridge::isSwiftOnlyProtocol(protocol) &&
                                !options_.objcClasses.contains(objcName) &&
                                (hasObjCClassPrefix(protocol) || isObjCProtocol(protocol)));
                continue;
            }
            // at() cannot fail here, since foreignProtocols_ holds only names that are keys of
            // objcProtocols.
            for (const std::string &selector : options_.objcProtocols.at(objcName)) {
                if (XASwiftMemberImplementsRequirement(member, selector)) {
                    // A property gives an empty selector, so it keeps its own name, which is the
                    // getter's.
                    return member.kind == XASwiftMember::Kind::Property ? std::string() : selector;
                }
            }
        }
        return std::nullopt;
    }

    // The selector of the Objective-C method a member overrides, as the headers of the first Objective-C class above
    // the type (through the module's own classes) and its superclasses declare it (empty for a property); none when
    // no header declares it.
    std::optional<std::string> overriddenSelector(const XASwiftMember &member, const std::string &typeName) const {
        // The walk climbs through the module's own classes by their first inherited name, then
        // through header classes by objcSuperclasses, and the first header class that declares a
        // matching selector wins. The 64-step cap ends the walk on a cycle of superclass names.
        std::string name = typeName;
        for (int depth = 0; depth < 64 && !name.empty(); ++depth) {
            if (const XAModuleDeclaration *own = moduleClass(name)) {
                name = own->declaration->inherited.empty() ? std::string() : own->declaration->inherited.front();
                continue;
            }
            const std::string objcName = XASwiftTypeBridge::objcNameOfForeignType(name);
            if (auto members = options_.objcClassMembers.find(objcName); members != options_.objcClassMembers.end()) {
                for (const std::string &selector : members->second) {
                    if (XASwiftMemberImplementsRequirement(member, selector)) {
                        return member.kind == XASwiftMember::Kind::Property ? std::string() : selector;
                    }
                }
            }
            const auto superclass = options_.objcSuperclasses.find(objcName);
            name = superclass == options_.objcSuperclasses.end() ? std::string() : superclass->second;
        }
        return std::nullopt;
    }

    const XAModuleDeclaration *moduleProtocol(const std::string &name) const {
        // Only protocols that the table lists as exposed count, so a Swift-only protocol of the
        // module gives none.
        const XASwiftModuleTypes::Entry *type = moduleTypes_.find(name);
        if (!type || type->kind != XASwiftModuleTypes::Kind::ExposedProtocol) {
            return nullptr;
        }
        for (const XAModuleDeclaration &entry : declarations_) {
            if (entry.declaration->kind == Kind::Protocol &&
                (entry.swiftName == name || entry.declaration->name == name)) {
                return &entry;
            }
        }
        return nullptr;
    }

    static bool sameSwiftName(const XASwiftMember &requirement, const XASwiftMember &member) {
        // Kind, base name, parameter count and every argument label must agree; parameter types
        // are not compared.
        if (requirement.kind != member.kind || requirement.name != member.name ||
            requirement.parameters.size() != member.parameters.size()) {
            return false;
        }
        for (std::size_t index = 0; index < member.parameters.size(); ++index) {
            if (requirement.parameters[index].label != member.parameters[index].label) {
                return false;
            }
        }
        return true;
    }

    // ---- Members ----

    bool memberIsExposed(const XASwiftMember &member, const XAModuleDeclaration &owner, bool allMembers) const {
        // @nonobjc always hides a member, and so does an access below the writer's threshold.
        if (member.modifiers.has("nonobjc") || !accessible(memberAccess(member, owner))) {
            return false;
        }
        return allMembers || exposedByAttribute(member.modifiers) || member.modifiers.isOverride;
    }

    // The members Objective-C sees, each selector once per class (`declared` holds those of the class so far; none
    // for a protocol): those exposed on their own, and those that implement a requirement of a protocol the class
    // adopts, under the requirement's selector. Where an adopted protocol's requirements are unknown, every member of
    // a declaration that adopts it is taken for one.
    std::string membersText(const XAModuleDeclaration &owner, bool allMembers, bool inProtocol,
                            std::set<std::string> *declared = nullptr) {
        std::string text;
        std::string optional;
        // The scope is the extended type for an extension and the dotted name otherwise, so the
        // bridge reads names as the members' own type sees them.
        bridge_.setScope(owner.declaration->kind == Kind::Extension ? owner.declaration->name : owner.swiftName);
        // Inside a protocol, nothing implements a requirement, so no adopted protocols are looked
        // up.
        const std::vector<std::string> protocols =
            inProtocol ? std::vector<std::string>() : protocolsAdoptedBy(owner.declaration->name);
        bool unknownProtocol = false;
        for (const XASwiftMember &member : owner.declaration->members) {
            const XASwiftAttribute *objc = member.modifiers.attribute("objc");
            std::optional<std::string> requirement =
                inProtocol ? std::nullopt : implementedRequirement(member, protocols, unknownProtocol);
            // An override that implements no protocol requirement takes the selector a header
            // class declares for it, when one does.
            if (!requirement && member.modifiers.isOverride && !inProtocol) {
                requirement = overriddenSelector(member, owner.declaration->name);
            }
            if (objc && !objc->argument.empty()) {
                requirement = std::nullopt; // its own selector holds
            }
            // Outside a protocol, a member that implements a requirement or overrides a header
            // method is kept even when neither its attributes nor its access expose it; only
            // @nonobjc still hides it then.
            if (!inProtocol && !memberIsExposed(member, owner, allMembers) &&
                !(requirement && !member.modifiers.has("nonobjc"))) {
                continue;
            }
            std::vector<std::string> selectors;
            // Properties pass through typedByRequirement first, so an untyped one can take its
            // type from a module protocol; enumeration cases give no line.
            std::optional<std::string> line =
                member.kind == XASwiftMember::Kind::Property
                    ? propertyText(typedByRequirement(member, protocols), inProtocol, selectors)
                : member.kind == XASwiftMember::Kind::Subscript ? subscriptText(member, selectors)
                : member.kind == XASwiftMember::Kind::EnumCase
                    ? std::nullopt
                    : methodText(member, inProtocol, requirement.value_or(""), selectors);
            if (!line || (declared && std::any_of(selectors.begin(), selectors.end(), [&](const std::string &selector) {
                              return declared->contains(selector);
                          }))) {
                continue; // a selector the class declares already: Objective-C has one method of a name
            }
            if (declared) {
                declared->insert(selectors.begin(), selectors.end());
            }
            (inProtocol && member.modifiers.isOptional ? optional : text) += *line + "\n";
        }
        return optional.empty() ? text : text + "@optional\n" + optional;
    }

    // A stored property whose type is not written and cannot be told from its initial value (`= UUID().uuidString`)
    // has the type of the property of that name that one of the module's protocols the type adopts requires.
    XASwiftMember typedByRequirement(const XASwiftMember &member, const std::vector<std::string> &protocols) const {
        // A member keeps its own type when it has one and either no chain initialiser or a chain
        // whose type can be told.
        if (member.hasType && (!member.initializerChain || storedType(member))) {
            return member;
        }
        for (const std::string &protocol : protocols) {
            const XAModuleDeclaration *own = moduleProtocol(protocol);
            // When the protocol is not the module's, the loop runs over an empty vector and tries
            // the next protocol.
            for (const XASwiftMember &requirement : own ? own->declaration->members : std::vector<XASwiftMember>()) {
                if (requirement.kind == XASwiftMember::Kind::Property && requirement.name == member.name &&
                    requirement.hasType) {
                    XASwiftMember typed = member;
                    typed.type = requirement.type;
                    typed.hasType = true;
                    // The inference fields are cleared so that storedType takes the requirement's
                    // type as written and does not look at the initial value again.
                    typed.initializerMember.clear();
                    typed.initializerChain.reset();
                    typed.typeFromCall = false;
                    return typed;
                }
            }
        }
        return member;
    }

    // Whether every Objective-C protocol a declaration adopts has known requirements, so that only the members that
    // implement them are exposed with it.
    bool requirementsKnown(const XASwiftTypeDeclaration &declaration) const {
        bool unknown = false;
        // Each inherited name is probed with an empty member, so no requirement matches and only
        // the unknown flag matters; the loop stops at the first unknown protocol.
        const XASwiftMember none;
        for (std::size_t index = 0; index < declaration.inherited.size() && !unknown; ++index) {
            implementedRequirement(none, {declaration.inherited[index]}, unknown);
        }
        return !unknown;
    }

    // The type of the member that an untyped property's initial value names (`Type.member`): written, or inferred
    // in turn; a case of the module's enumeration is of that enumeration, a member of a type of the SDK taken for one
    // of that type (`Bundle.main`, `UIColor.red`).
    std::optional<XASwiftType> typeOfMember(const std::string &dotted, int depth = 0) const {
        // The split is at the last dot: "Theme.Colors.primary" gives owner "Theme.Colors" and
        // member "primary".
        const std::size_t dot = dotted.rfind('.');
        const std::string owner = dotted.substr(0, dot);
        const std::string name = dotted.substr(dot + 1);
        bool ownerDeclared = false;
        for (const XAModuleDeclaration &entry : declarations_) {
            if (entry.swiftName != owner && entry.declaration->name != owner) {
                continue;
            }
            // An extension (of NSRect, say) does not make the type the module's own.
            ownerDeclared = ownerDeclared || entry.declaration->kind != Kind::Extension;
            for (const XASwiftMember &member : entry.declaration->members) {
                if (member.name != name) {
                    continue;
                }
                if (member.kind == XASwiftMember::Kind::EnumCase) {
                    return XASwiftType{XASwiftType::Kind::Named, owner, {}};
                }
                if (member.kind == XASwiftMember::Kind::Property && member.hasType) {
                    // A typed property resolves through storedType, and nesting past depth 4 gives
                    // up, which ends chains of properties that name each other.
                    return depth < 4 ? storedType(member, depth + 1) : std::nullopt;
                }
            }
        }
        // The SDK fallback applies only to an undotted owner the module does not declare and the
        // interface knows, so `UIColor.red` is taken for a UIColor.
        if (ownerDeclared || owner.find('.') != std::string::npos || !isKnownType(owner)) {
            return std::nullopt;
        }
        return XASwiftType{XASwiftType::Kind::Named, owner, {}};
    }

    // Whether a name is a type the module or the headers declare, or one Swift bridges: not a function.
    bool isKnownType(const std::string &name) const {
        // The sources tried are the module's table and aliases, the standard bridging, the header
        // classes, typedefs and enumerations, and any name the bridge renames.
        return moduleTypes_.find(name) || moduleTypes_.aliases.contains(name) ||
               XASwiftTypeBridge::hasStandardBridging(name) ||
               options_.objcClasses.contains(XASwiftTypeBridge::objcNameOfForeignType(name)) ||
               XASwiftTypeBridge::objcNameOfForeignType(name) != name || options_.objcTypedefs.contains(name) ||
               options_.objcEnumerations.contains(name);
    }

    // The result of a C function the headers declare, where it is a type the interface knows.
    std::optional<XASwiftType> functionResult(const std::string &function) const {
        const auto found = options_.objcFunctionResults.find(function);
        // A C function whose result the interface does not know tells nothing.
        if (found == options_.objcFunctionResults.end() || !isKnownType(found->second)) {
            return std::nullopt;
        }
        return XASwiftType{XASwiftType::Kind::Named, found->second, {}};
    }

    // The type of a property: written, or told by its initial value (a member of a type, a call of a type or of a
    // C function, a chain of members and calls).
    std::optional<XASwiftType> storedType(const XASwiftMember &member, int depth = 0) const {
        // The order of sources is: a named member of a type; the result of a C function for a call
        // whose callee is not a known type; the written type, including `= Formatter()` with a
        // known Formatter; and last the chain, when none of these told a type.
        if (!member.hasType) {
            return std::nullopt;
        }
        std::optional<XASwiftType> type;
        if (!member.initializerMember.empty()) {
            type = typeOfMember(member.initializerMember, depth);
        } else if (member.typeFromCall && !isKnownType(member.type.name)) {
            type = functionResult(member.type.name);
        } else if (member.type.kind != XASwiftType::Kind::Other) {
            type = member.type;
        }
        // The chain is tried as a fallback too, and its depth is bounded like typeOfMember's.
        if (!type && member.initializerChain && depth < 4) {
            type = typeOfChain(*member.initializerChain, member.initializerLocals, depth + 1);
        }
        return type;
    }

    // ---- Chains of members ----

    using XALocals = std::vector<std::pair<std::string, XASwiftMemberChain>>;

    // The type of a chain of members and calls, link by link from a type, a value of a type made by calling it, or a
    // constant among the locals: each member's type as the module's Swift declarations write it or the headers
    // declare it. A member nobody declares, or a value that may be nil and goes on without `!`, tells none.
    std::optional<XASwiftType> typeOfChain(const XASwiftMemberChain &chain, const XALocals &locals, int depth) const {
        // Depth past 8 gives up, which bounds locals that refer to one another.
        if (chain.links.empty() || depth > 8) {
            return std::nullopt;
        }
        const XASwiftMemberChain::Link &root = chain.links.front();
        std::optional<XASwiftType> type;
        std::size_t next = 1;
        const auto local = std::find_if(locals.begin(), locals.end(), [&](const auto &entry) {
            // A local never resolves through the chain being resolved, so `let url = url!` cannot
            // recurse into itself.
            return entry.first == root.name && &entry.second != &chain;
        });
        if (local != locals.end() && !root.call) {
            type = typeOfChain(local->second, locals, depth + 1);
        } else if (root.call) {
            // A called root is either a type, giving a value of it, or a C function, giving its
            // declared result.
            type = isKnownType(root.name)
                       ? std::optional<XASwiftType>(XASwiftType{XASwiftType::Kind::Named, root.name, {}})
                       : functionResult(root.name);
        } else if (chain.links.size() >= 2 && isKnownType(root.name)) {
            type = memberType(root.name, chain.links[1], true, depth);
            next = 2;
        }
        // A `!` on the last link used so far unwraps: in `URLComponents().url!`, the root gives
        // URLComponents, and the link `url` gives an optional that `!` then removes.
        if (type && chain.links[next - 1].unwrapped) {
            type = unwrapped(*type);
        }
        for (std::size_t index = next; type && index < chain.links.size(); ++index) {
            if (type->kind != XASwiftType::Kind::Named) {
                return std::nullopt; // an optional's members need `?.` or `!`
            }
            type = memberType(type->name, chain.links[index], false, depth);
            if (type && chain.links[index].unwrapped) {
                type = unwrapped(*type);
            }
        }
        return type;
    }

    static std::optional<XASwiftType> unwrapped(const XASwiftType &type) {
        const bool optional =
            type.kind == XASwiftType::Kind::Optional || type.kind == XASwiftType::Kind::ImplicitlyUnwrapped;
        // An optional without a wrapped type, or a `!` on a type that is not optional, tells none.
        return optional ? (type.arguments.empty() ? std::nullopt : std::optional<XASwiftType>(type.arguments.front()))
                        : std::nullopt;
    }

    // The type of a member of a type, or of what calling it returns: from the module's declarations of the type, or
    // else from the headers' declarations of its Objective-C class and the classes above it.
    std::optional<XASwiftType> memberType(const std::string &typeName, const XASwiftMemberChain::Link &link,
                                          bool isStatic, int depth) const {
        // The module's declarations come first, matched by name and by static or instance; a
        // property resolves through storedType, and a method gives its written result when it is
        // not async and its labels match the call's.
        bool ownType = false;
        for (const XAModuleDeclaration &entry : declarations_) {
            if (entry.swiftName != typeName && entry.declaration->name != typeName) {
                continue;
            }
            ownType = ownType || entry.declaration->kind != Kind::Extension;
            for (const XASwiftMember &member : entry.declaration->members) {
                if (member.name != link.name || member.modifiers.isStatic != isStatic) {
                    continue;
                }
                if (member.kind == XASwiftMember::Kind::Property && !link.call) {
                    return storedType(member, depth + 1);
                }
                if (member.kind == XASwiftMember::Kind::Method && link.call && member.hasType && !member.isAsync &&
                    labelsOf(member) == link.labels) {
                    return member.type;
                }
            }
        }
        // When the module declares the type itself, not just an extension of it, the headers are
        // not asked; otherwise they are, under the type's Objective-C class.
        return ownType ? std::nullopt
                       : objcMemberType(XASwiftTypeBridge::objcClassOfSwiftType(typeName), link, isStatic);
    }

    static std::vector<std::string> labelsOf(const XASwiftMember &member) {
        std::vector<std::string> labels;
        for (const XASwiftParameter &parameter : member.parameters) {
            // Empty labels are read as "_", to compare with the labels a chain link records.
            labels.push_back(parameter.label.empty() ? "_" : parameter.label);
        }
        return labels;
    }

    // The member of an Objective-C class (or of a class above it) that Swift sees under the link's name and labels:
    // the type of its value, when one member of that name declares one.
    std::optional<XASwiftType> objcMemberType(std::string objcClass, const XASwiftMemberChain::Link &link,
                                              bool isStatic) const {
        // It climbs at most 64 classes. At each class, every member of the right class-or-instance
        // kind that Swift imports under the link's name is bridged back to a Swift type, wrapped
        // in an optional when nullable; the first class with matches decides.
        for (int depth = 0; depth < 64 && !objcClass.empty(); ++depth) {
            std::optional<XASwiftType> found;
            const auto members = options_.objcTypedMembers.find(objcClass);
            for (const XAObjCTypedMember &member :
                 members == options_.objcTypedMembers.end() ? std::vector<XAObjCTypedMember>() : members->second) {
                if (member.isClass != isStatic ||
                    !XASwiftImportsMemberAs(member, objcClass, link.name, link.call, link.labels)) {
                    continue;
                }
                XASwiftType type{XASwiftType::Kind::Named, XASwiftTypeBridge::swiftNameOfBridgedClass(member.type), {}};
                if (member.nullable) {
                    type = XASwiftType{XASwiftType::Kind::Optional, {}, {type}};
                }
                if (found && (found->kind != type.kind || found->name != type.name)) {
                    return std::nullopt; // two members of the name disagree
                }
                found = type;
            }
            if (found) {
                return found;
            }
            const auto superclass = options_.objcSuperclasses.find(objcClass);
            objcClass = superclass == options_.objcSuperclasses.end() ? std::string() : superclass->second;
        }
        return std::nullopt;
    }

    std::optional<std::string> propertyText(const XASwiftMember &member, bool inProtocol,
                                            std::vector<std::string> &selectors) {
        // A property whose type cannot be told or bridged gets no line, and its selectors are not
        // recorded.
        const std::optional<XASwiftType> swiftType = storedType(member);
        std::optional<XAObjCType> type = swiftType ? bridge_.bridge(*swiftType) : std::nullopt;
        if (!type) {
            return std::nullopt;
        }
        // Attributes keep this order: nonatomic, class, readonly, then at most one ownership
        // attribute. weak wins over unowned, which wins over copy and strong.
        std::vector<std::string> attributes{"nonatomic"};
        if (member.modifiers.isStatic) {
            attributes.push_back("class");
        }
        if (member.isLet || member.modifiers.setterRestricted || member.isReadOnlyComputed) {
            attributes.push_back("readonly");
        }
        if (member.modifiers.isWeak) {
            attributes.push_back("weak");
        } else if (member.modifiers.isUnowned) {
            attributes.push_back("unsafe_unretained");
        } else if (type->isCopied) {
            attributes.push_back("copy");
        } else if ((type->isObject || type->isBlock) && !type->isReference) {
            attributes.push_back("strong");
        }
        const XASwiftAttribute *objc = member.modifiers.attribute("objc");
        const std::string name = objc && !objc->argument.empty() ? objc->argument : member.name;
        const std::string kind = member.modifiers.isStatic ? "+" : "-";
        // A writable instance property `title` records "-title" and "-setTitle:"; a readonly one
        // records only the getter.
        selectors = {kind + name};
        if (std::find(attributes.begin(), attributes.end(), "readonly") == attributes.end()) {
            selectors.push_back(kind + "set" + capitalized(name) + ":");
        }
        std::string line = "@property (";
        for (std::size_t index = 0; index < attributes.size(); ++index) {
            line += (index ? ", " : "") + attributes[index];
        }
        line += ") ";
        if (member.modifiers.has("IBOutlet") && !inProtocol) {
            line += "IBOutlet ";
        }
        line += type->declare(name) + ";";
        // A class property's whole line is wrapped in SWIFT_CLASS_PROPERTY.
        return member.modifiers.isStatic ? "SWIFT_CLASS_PROPERTY(" + line + ")" : line;
    }

    // A subscript of one argument as Objective-C's subscripting methods: by index for an integer, by key for an
    // object, with the setter unless it is read-only. Its element must be an object.
    std::optional<std::string> subscriptText(const XASwiftMember &member, std::vector<std::string> &selectors) {
        // Only an instance subscript with one parameter and a written element type qualifies.
        if (member.parameters.size() != 1 || !member.hasType || member.modifiers.isStatic) {
            return std::nullopt;
        }
        const std::optional<XAObjCType> element = bridge_.bridge(member.type);
        const std::optional<XAObjCType> key = bridge_.bridge(member.parameters.front().type);
        if (!element || !element->isObject || !key) {
            return std::nullopt;
        }
        // A key that bridges to NSInteger makes an indexed subscript; any other key must be an
        // object, for a keyed one.
        const bool indexed = key->text == "NSInteger";
        if (!indexed && !key->isObject) {
            return std::nullopt;
        }
        const std::string kind = indexed ? "atIndexedSubscript" : "forKeyedSubscript";
        const std::string name = parameterName(member.parameters.front());
        // The getter's selector is recorded first; a writable subscript adds
        // -setObject:atIndexedSubscript: or -setObject:forKeyedSubscript: with the element as
        // newValue.
        selectors = {indexed ? "-objectAtIndexedSubscript:" : "-objectForKeyedSubscript:"};
        std::string text = "- (" + element->declare() + ")" +
                           (indexed ? "objectAtIndexedSubscript" : "objectForKeyedSubscript") + ":(" + key->declare() +
                           ")" + name + " SWIFT_WARN_UNUSED_RESULT;";
        if (!member.isReadOnlyComputed) {
            selectors.push_back("-setObject:" + kind + ":");
            text += "\n- (void)setObject:(" + element->declare() + ")newValue " + kind + ":(" + key->declare() + ")" +
                    name + ";";
        }
        return text;
    }

    // The selector's pieces, as Swift forms them from the base name and the argument labels, or as @objc(...) names
    // them.
    static std::vector<std::string> selectorPieces(const XASwiftMember &member,
                                                   std::optional<std::size_t> extraPosition,
                                                   const std::string &firstExtraLabel, const std::string &implemented) {
        const XASwiftAttribute *objc = member.modifiers.attribute("objc");
        // An @objc argument wins over the implemented requirement's selector, and it is split at
        // colons: "doIt:with:" gives "doIt" and "with", and "reset" with no colon gives the single
        // piece "reset".
        const std::string given = objc && !objc->argument.empty() ? objc->argument : implemented;
        if (!given.empty()) {
            std::vector<std::string> pieces;
            std::string piece;
            for (char character : given) {
                if (character == ':') {
                    pieces.push_back(piece);
                    piece.clear();
                } else {
                    piece += character;
                }
            }
            if (pieces.empty()) {
                pieces.push_back(piece);
            }
            return pieces;
        }
        // The argument labels in the order of the selector, the extra argument (an error, a completion handler) as
        // nullopt.
        std::vector<std::optional<std::string>> labels;
        for (const XASwiftParameter &parameter : member.parameters) {
            labels.emplace_back(parameter.label);
        }
        if (extraPosition) {
            // The extra argument goes at the same position methodText inserted it among the
            // arguments, so pieces and arguments line up.
            labels.insert(labels.begin() + static_cast<std::ptrdiff_t>(*extraPosition), std::nullopt);
        }
        std::vector<std::string> pieces;
        for (std::size_t index = 0; index < labels.size(); ++index) {
            if (!labels[index]) {
                // At the front it joins the base name, as in `load() async` becoming
                // loadWithCompletionHandler; further back it is the piece "error" or
                // "completionHandler".
                pieces.push_back(index == 0                            ? member.name + firstExtraLabel
                                 : firstExtraLabel == "AndReturnError" ? "error"
                                                                       : "completionHandler");
                continue;
            }
            const std::string &label = *labels[index];
            if (index == 0) {
                // "With" joins the name and the label unless either is a preposition where they meet
                // (copy(with:) is copyWith:, move(to:) moveTo:, readFrom(path:) readFromPath:).
                const bool joins = isPreposition(firstWord(label)) || isPreposition(lastWord(member.name));
                // `save(to:)` gives saveTo because "to" is a preposition, `fetch(record:)` gives
                // fetchWithRecord, and an unlabelled first argument keeps the bare name.
                pieces.push_back(member.name + (label == "_" || label.empty() ? ""
                                                : joins                       ? capitalized(label)
                                                                              : "With" + capitalized(label)));
            } else {
                // A later unlabelled argument gives an empty piece, so `f(_:_:)` becomes "f::".
                pieces.push_back(label == "_" ? "" : label);
            }
        }
        // A method without arguments is its bare name.
        if (pieces.empty()) {
            pieces.push_back(member.name);
        }
        return pieces;
    }

    // A parameter's name in Objective-C: one that C, C++ or Objective-C reserves takes an underscore after it
    // (`char` is `char_`).
    static std::string parameterName(const XASwiftParameter &parameter) {
        static const std::set<std::string> kReserved = {
            "auto",    "bool",     "break",    "case",      "catch",   "char",     "class",    "const",  "continue",
            "default", "delete",   "do",       "double",    "else",    "enum",     "explicit", "extern", "float",
            "for",     "friend",   "goto",     "id",        "if",      "inline",   "int",      "long",   "namespace",
            "new",     "operator", "private",  "protected", "public",  "register", "restrict", "return", "short",
            "signed",  "sizeof",   "static",   "struct",    "switch",  "template", "this",     "throw",  "try",
            "typedef", "union",    "unsigned", "using",     "virtual", "void",     "volatile", "while"};
        // A parameter without a name is called "argument".
        if (parameter.name.empty()) {
            return "argument";
        }
        return kReserved.contains(parameter.name) ? parameter.name + "_" : parameter.name;
    }

    // Where a throwing method's error argument goes: last, or before a closure that ends the parameters, as Swift
    // keeps a trailing block last.
    static std::size_t errorPosition(const XASwiftMember &member) {
        if (member.parameters.empty()) {
            return 0;
        }
        const XASwiftType &last = member.parameters.back().type;
        const bool optional =
            last.kind == XASwiftType::Kind::Optional || last.kind == XASwiftType::Kind::ImplicitlyUnwrapped;
        const bool closure =
            last.kind == XASwiftType::Kind::Function ||
            (optional && !last.arguments.empty() && last.arguments.front().kind == XASwiftType::Kind::Function);
        // With `run(x:completion:)` where completion is a closure, the position is 1, so the
        // pieces are runWithX, error and completion. Without parameters it is 0, so `run() throws`
        // is runAndReturnError:.
        return member.parameters.size() - (closure ? 1 : 0);
    }

    std::optional<std::string> returnText(const XASwiftMember &member, bool &warnUnused) {
        warnUnused = false;
        if (member.kind == XASwiftMember::Kind::Initializer) {
            // A failable or throwing initialiser may return nil, so its instancetype is nullable.
            return std::string(member.isFailable || member.throws ? "nullable instancetype" : "nonnull instancetype");
        }
        if (member.modifiers.has("IBAction")) {
            return std::string("IBAction");
        }
        const bool returnsNothing = !member.hasType || member.type.isVoid();
        // An async method returns void, since its result goes to the completion handler.
        if (member.isAsync) {
            return std::string("void");
        }
        if (returnsNothing) {
            // A throwing method without a result returns BOOL.
            return std::string(member.throws ? "BOOL" : "void");
        }
        std::optional<XAObjCType> type = bridge_.bridge(member.type);
        // A throwing method whose result is neither an object nor a block has no Objective-C form
        // and is left out; one that is gets a nullable result.
        if (!type || (member.throws && !(type->isObject || type->isBlock))) {
            return std::nullopt;
        }
        type->nullable = type->nullable || member.throws;
        // Only a real result is marked SWIFT_WARN_UNUSED_RESULT.
        warnUnused = true;
        return type->declare();
    }

    // The block an async method's completion handler is: its result, and an error when it throws.
    std::optional<XAObjCType> completionHandler(const XASwiftMember &member) {
        std::string parameters;
        if (member.hasType && !member.type.isVoid()) {
            std::optional<XAObjCType> result = bridge_.bridge(member.type);
            if (!result) {
                return std::nullopt;
            }
            // A throwing method's result is nullable in the block, next to its NSError argument.
            result->nullable = result->nullable || member.throws;
            parameters = result->declare();
        }
        if (member.throws) {
            parameters += (parameters.empty() ? "" : ", ") + std::string("NSError * _Nullable");
        }
        XAObjCType block;
        // The block has no named parameters; it takes void when there is neither a result nor an
        // error.
        block.text = "void (^%)(" + (parameters.empty() ? std::string("void") : parameters) + ")";
        block.isBlock = true;
        return block;
    }

    // A method's declaration, under the selector of the requirement it implements when one is given; `selectors`
    // gets its selector.
    std::optional<std::string> methodText(const XASwiftMember &member, bool inProtocol, const std::string &implemented,
                                          std::vector<std::string> &selectors) {
        if (member.name.empty()) {
            return std::nullopt;
        }
        bool warnUnused = false;
        const std::optional<std::string> result = returnText(member, warnUnused);
        if (!result) {
            return std::nullopt;
        }
        std::vector<std::pair<std::string, std::string>> arguments; // type, name
        for (const XASwiftParameter &parameter : member.parameters) {
            // Variadic and inout parameters have no form here, so the whole method is left out.
            std::optional<XAObjCType> type =
                parameter.variadic || parameter.inOut ? std::nullopt : bridge_.bridge(parameter.type);
            if (!type) {
                return std::nullopt;
            }
            arguments.emplace_back(type->declare(), parameterName(parameter));
        }
        std::string extraLabel;
        std::optional<std::size_t> extraPosition;
        // The completion handler always comes last, after every Swift parameter.
        if (member.isAsync) {
            std::optional<XAObjCType> handler = completionHandler(member);
            if (!handler) {
                return std::nullopt;
            }
            arguments.emplace_back(handler->declare(), "completionHandler");
            extraLabel = "WithCompletionHandler";
            extraPosition = member.parameters.size();
        } else if (member.throws) {
            extraPosition = errorPosition(member);
            // The error pointer is inserted at errorPosition, the same index given to
            // selectorPieces below.
            arguments.emplace(arguments.begin() + static_cast<std::ptrdiff_t>(*extraPosition),
                              "NSError * _Nullable * _Nullable", "error");
            extraLabel = "AndReturnError";
        }
        const std::vector<std::string> pieces = selectorPieces(member, extraPosition, extraLabel, implemented);
        // Without arguments the piece count is not checked, and the first piece is the whole
        // selector.
        if (!arguments.empty() && pieces.size() != arguments.size()) {
            return std::nullopt; // an @objc(...) selector that does not fit the parameters
        }
        std::string line = std::string(member.modifiers.isStatic ? "+ (" : "- (") + *result + ")";
        std::string selector = member.modifiers.isStatic ? "+" : "-";
        if (arguments.empty()) {
            line += pieces.front();
            selector += pieces.front();
        }
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            // The recorded selector is the method kind followed by every piece with its colon, as
            // in "-saveTo:".
            selector += pieces[index] + ":";
        }
        selectors = {selector};
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            line += (index ? " " : "") + pieces[index] + ":(" + arguments[index].first + ")" + arguments[index].second;
        }
        if (warnUnused) {
            line += " SWIFT_WARN_UNUSED_RESULT";
        }
        // Every initialiser of a class or extension that is not `convenience` is marked
        // designated.
        if (member.kind == XASwiftMember::Kind::Initializer && !member.modifiers.isConvenience && !inProtocol) {
            line += " OBJC_DESIGNATED_INITIALIZER";
        }
        return line + ";";
    }

    // ---- Declarations ----

    // The Objective-C protocols a declaration adopts, as they are written in the interface.
    std::vector<std::string> adoptedProtocols(const XASwiftTypeDeclaration &declaration, bool skipFirst) {
        std::vector<std::string> adopted;
        // For a class, the first inherited name is the superclass slot and is skipped.
        for (std::size_t index = skipFirst ? 1 : 0; index < declaration.inherited.size(); ++index) {
            const std::string &name = declaration.inherited[index];
            // A module type counts only as an exposed protocol, and a foreign name only as an
            // undotted one that looks like an Objective-C protocol or prefixed name; foreign ones
            // are forward-declared.
            if (const XASwiftModuleTypes::Entry *own = moduleTypes_.find(name)) {
                if (own->kind == XASwiftModuleTypes::Kind::ExposedProtocol) {
                    adopted.push_back(own->objcName);
                }
            } else if (const std::string protocol = bridge_.protocolNamedLikeClass(name); !protocol.empty()) {
                adopted.push_back(protocol);
                forwardProtocols_.insert(protocol);
            } else if (!XASwiftTypeBridge::isSwiftOnlyProtocol(name) && name.find('.') == std::string::npos &&
                       (hasObjCClassPrefix(name) || isObjCProtocol(name))) {
                adopted.push_back(XASwiftTypeBridge::objcNameOfForeignType(name));
                forwardProtocols_.insert(adopted.back());
            }
        }
        return adopted;
    }

    static std::string protocolList(const std::vector<std::string> &protocols) {
        if (protocols.empty()) {
            return "";
        }
        // Two protocols give " <A, B>"; none gives an empty string.
        std::string text = " <";
        for (std::size_t index = 0; index < protocols.size(); ++index) {
            text += (index ? ", " : "") + protocols[index];
        }
        return text + ">";
    }

    std::string classText(const XAModuleDeclaration &entry) {
        const XASwiftTypeDeclaration &declaration = *entry.declaration;
        const std::string name = objcName(entry);
        const XASwiftAttribute *objc = declaration.modifiers.attribute("objc");
        // A class without an @objc name is registered under its length-prefixed runtime name,
        // built from the module and the Swift name.
        std::string text =
            objc && !objc->argument.empty()
                ? "SWIFT_CLASS_NAMED(\"" + declaration.name + "\")\n"
                : "SWIFT_CLASS(\"" + runtimeName("_TtC", options_.moduleName, declaration.name, "") + "\")\n";
        // A class with no Objective-C superclass descends from NSObject here.
        text += "@interface " + name + " : " + superclass(declaration).value_or("NSObject") +
                protocolList(adoptedProtocols(declaration, true)) + "\n";
        // The selector set is the one extensions of this Objective-C class use, so members of the
        // class and of its extensions together declare each selector once.
        text += membersText(entry, declaration.modifiers.has("objcMembers"), false, &declaredSelectors_[name]);
        return text + "@end\n\n";
    }

    std::string protocolText(const XAModuleDeclaration &entry) {
        const XASwiftModuleTypes::Entry *type = moduleTypes_.find(entry.swiftName);
        if (!type || type->kind != XASwiftModuleTypes::Kind::ExposedProtocol) {
            return "";
        }
        const XASwiftAttribute *objc = entry.declaration->modifiers.attribute("objc");
        std::string text = objc && !objc->argument.empty()
                               ? "SWIFT_PROTOCOL_NAMED(\"" + entry.declaration->name + "\")\n"
                               : "SWIFT_PROTOCOL(\"" +
                                     runtimeName("_TtP", options_.moduleName, entry.declaration->name, "_") + "\")\n";
        text += "@protocol " + type->objcName + protocolList(adoptedProtocols(*entry.declaration, false)) + "\n";
        // Every member of an exposed protocol is written, and optional ones end up after
        // @optional; protocols keep no selector set.
        text += membersText(entry, true, true);
        return text + "@end\n\n";
    }

    static std::optional<std::string> enumRawType(const XASwiftTypeDeclaration &declaration) {
        static const std::map<std::string, std::string> kRawTypes = {
            {"Int", "NSInteger"},   {"UInt", "NSUInteger"}, {"Int8", "int8_t"},   {"Int16", "int16_t"},
            {"Int32", "int32_t"},   {"Int64", "int64_t"},   {"UInt8", "uint8_t"}, {"UInt16", "uint16_t"},
            {"UInt32", "uint32_t"}, {"UInt64", "uint64_t"}};
        // An enumeration's first inherited name must be exactly one of these Swift integer types;
        // a typealias of one does not count.
        if (!declaration.modifiers.has("objc") || declaration.inherited.empty()) {
            return std::nullopt;
        }
        auto found = kRawTypes.find(declaration.inherited.front());
        return found == kRawTypes.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

    std::string enumText(const XAModuleDeclaration &entry) {
        const XASwiftModuleTypes::Entry *type = moduleTypes_.find(entry.swiftName);
        const std::optional<std::string> rawType = enumRawType(*entry.declaration);
        if (!type || type->kind != XASwiftModuleTypes::Kind::ExposedEnum || !rawType) {
            return "";
        }
        std::string text = "typedef SWIFT_ENUM(" + *rawType + ", " + type->objcName + ", open) {\n";
        // A case's value is its raw value when written, else one past the previous case's: cases
        // a, b = 10 and c give 0, 10 and 11.
        long long next = 0;
        for (const XASwiftMember &member : entry.declaration->members) {
            if (member.kind != XASwiftMember::Kind::EnumCase) {
                continue;
            }
            long long value = next;
            if (!member.rawValue.empty()) {
                try {
                    // Base 0 reads a "0x" prefix as hexadecimal and a leading 0 as octal; a raw
                    // value that fails to parse falls back to the running value.
                    value = std::stoll(member.rawValue, nullptr, 0);
                } catch (...) {
                    value = next;
                }
            }
            const XASwiftAttribute *objc = member.modifiers.attribute("objc");
            const std::string name =
                objc && !objc->argument.empty() ? objc->argument : type->objcName + capitalized(member.name);
            text += "  " + name + " = " + std::to_string(value) + ",\n";
            next = value + 1;
        }
        return text + "};\n\n";
    }

    std::string extensionText(const XAModuleDeclaration &entry) {
        const XASwiftTypeDeclaration &declaration = *entry.declaration;
        std::string extended;
        bool allMembers = declaration.modifiers.has("objc");
        // An extension of a module class is written only when that class is printed, and it
        // inherits @objcMembers from it.
        if (const XAModuleDeclaration *own = moduleClass(declaration.name)) {
            if (!printedClass(*own)) {
                return "";
            }
            extended = objcName(*own);
            allMembers = allMembers || own->declaration->modifiers.has("objcMembers");
        } else if (isForeignObjCClass(declaration.name) && declaration.name.find('.') == std::string::npos) {
            extended = XASwiftTypeBridge::objcNameOfForeignType(declaration.name);
        } else {
            return "";
        }
        const std::vector<std::string> adopted = adoptedProtocols(declaration, false);
        // When an adopted protocol has unknown requirements, every accessible member of the
        // extension is written, so none that implements one is missed.
        const std::string members =
            membersText(entry, allMembers || (!adopted.empty() && !requirementsKnown(declaration)), false,
                        &declaredSelectors_[extended]);
        // An extension that adds neither members nor protocols gives no text.
        if (members.empty() && adopted.empty()) {
            return "";
        }
        return "@interface " + extended + " (SWIFT_EXTENSION(" + options_.moduleName + "))" + protocolList(adopted) +
               "\n" + members + "@end\n\n";
    }

    // ---- The header ----

    std::string guardName() const {
        std::string name;
        // Every character that is not an ASCII letter or digit becomes an underscore, and letters
        // are upper-cased: module "My-App" gives MY_APP_SWIFT_H.
        for (char character : options_.moduleName + "_SWIFT_H") {
            const bool alphanumeric = (character >= 'a' && character <= 'z') ||
                                      (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9');
            name += alphanumeric
                        ? static_cast<char>(character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character)
                        : '_';
        }
        return name;
    }

    std::string importsText() const {
        std::string modules;
        std::string headers;
        for (const std::string &module : imports_) {
            // The module's own name, and any module the importableModule predicate does not accept
            // (or every module when there is no predicate), are left out.
            if (module == options_.moduleName || !options_.importableModule || !options_.importableModule(module)) {
                continue;
            }
            // Each module is written twice: as @import for module builds and as a framework header
            // #import otherwise.
            modules += "@import " + module + ";\n";
            headers += "#import <" + module + "/" + module + ".h>\n";
        }
        std::string text = "#if defined(__OBJC__)\n#if __has_feature(modules)\n"
                           "#if __has_warning(\"-Watimport-in-framework-header\")\n"
                           "#pragma clang diagnostic ignored \"-Watimport-in-framework-header\"\n#endif\n" +
                           modules + "#else\n" + headers + "#endif\n";
        if (!options_.umbrellaHeader.empty()) {
            text += "#import <" + options_.umbrellaHeader + ">\n";
        }
        if (!options_.bridgingHeader.empty()) {
            text += "#import \"" + options_.bridgingHeader + "\"\n";
        }
        return text + "#endif\n\n";
    }

    std::string forwardDeclarations() const {
        std::string text;
        // The bridge's referenced names fill up while declarations are bridged, so this must run
        // after the declarations' text is made, as header does. The std::set containers sort the
        // names and hold each once.
        std::set<std::string> classes = bridge_.referencedClasses();
        std::set<std::string> protocols = bridge_.referencedProtocols();
        protocols.insert(forwardProtocols_.begin(), forwardProtocols_.end());
        // Every exposed class and protocol of the module is forward-declared, whether or not a
        // declaration refers to it.
        for (const auto &[name, type] : moduleTypes_.types) {
            if (type.kind == XASwiftModuleTypes::Kind::ExposedClass) {
                classes.insert(type.objcName);
            } else if (type.kind == XASwiftModuleTypes::Kind::ExposedProtocol) {
                protocols.insert(type.objcName);
            }
        }
        for (const std::string &name : classes) {
            text += "@class " + name + ";\n";
        }
        for (const std::string &name : protocols) {
            text += "@protocol " + name + ";\n";
        }
        return text.empty() ? text : text + "\n";
    }

    std::string header(const std::string &declarations) const {
        const std::string guard = guardName();
        // The guard spans the whole header, and the declarations are enclosed in `#if
        // defined(__OBJC__)` after the forward declarations.
        return "// " + options_.moduleName + "-Swift.h: the Objective-C interface of the Swift code of module " +
               options_.moduleName + ",\n// generated from its declarations by the developer-directory stand-in.\n" +
               "#ifndef " + guard + "\n#define " + guard + "\n" + XASwiftObjCInterfacePreamble() + "\n" +
               importsText() +
               "#pragma clang diagnostic ignored \"-Wproperty-attribute-mismatch\"\n"
               "#pragma clang diagnostic ignored \"-Wduplicate-method-arg\"\n"
               "#pragma clang diagnostic ignored \"-Wnullability\"\n"
               "#pragma clang diagnostic ignored \"-Wnullability-completeness\"\n\n"
               "#if defined(__OBJC__)\n" +
               forwardDeclarations() + declarations + "#endif\n#pragma clang diagnostic pop\n#endif\n";
    }

    const std::vector<XASwiftSourceFile> &files_;
    const XASwiftInterfaceOptions &options_;
    const std::set<std::string> foreignProtocols_;
    XASwiftModuleTypes moduleTypes_;
    XASwiftTypeBridge bridge_;
    std::vector<XAModuleDeclaration> declarations_;
    std::vector<std::string> imports_;
    // These point into declarations_, which collect fills completely before any pointer is taken
    // and which nothing grows later.
    std::set<const XAModuleDeclaration *> exposed_;
    std::set<std::string> forwardProtocols_;
    std::map<std::string, std::set<std::string>> declaredSelectors_; // by Objective-C class, "-name:" and "+name"
};

} // namespace

std::string XASwiftObjCInterface(const std::vector<XASwiftSourceFile> &files, const XASwiftInterfaceOptions &options) {
    return XAInterfaceWriter(files, options).write();
}
