#pragma once

// How Swift types are written in Objective-C, as Swift's compiler bridges them in the interface it generates: the
// standard library's and Foundation's value types as their Objective-C classes and scalars, collections with their
// element types, closures as blocks, optionals as nullable pointers, and the module's own exposed classes, protocols
// and enumerations by their Objective-C names. A type Objective-C cannot express has no form: the member using it is
// left out of the interface.

#include "platform/devtools/swiftinterface/XASwiftDeclarations.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

// What the module's own Swift code declares, by Swift name (nested types by their dotted names too).
struct XASwiftModuleTypes {
    enum class Kind { ExposedClass, ExposedProtocol, ExposedEnum, SwiftOnly };
    struct Entry {
        Kind kind = Kind::SwiftOnly;
        std::string objcName;
    };
    std::map<std::string, Entry> types;
    std::map<std::string, XASwiftType> aliases; // the module's type aliases, which Objective-C sees as what they name

    const Entry *find(const std::string &name) const;
};

// A type written in Objective-C: `text` holds a `%` where the declarator (a name, or nothing) goes, so that blocks
// can wrap it ("void (^%)(BOOL)"), and `nullability` where one belongs (pointers and blocks).
struct XAObjCType {
    std::string text;
    bool isObject = false; // a pointer to an object, `id`, or a block: takes a nullability and a memory attribute
    bool isBlock = false;
    bool isFunctionPointer = false; // a C function pointer: takes a nullability, but no memory attribute
    bool isReference =
        false;             // a Core Foundation style reference (CGColorRef): nullable, but not retained by properties
    bool isCopied = false; // strings, collections and blocks are copied by properties
    bool nullable = false;

    // The declaration of `name` (empty for an abstract type) of this type, with the nullability when it is an object.
    std::string declare(const std::string &name = {}) const;
};

class XASwiftTypeBridge {
public:
    // `foreignEnumerations`: the Objective-C enumerations Swift code may use, by name, with their integer type.
    // `namedEnumerations`: those of them whose declarations the interface's imports bring in, which it names as they
    // are; it writes the others as their integer type. `foreignBlockTypes`: the typedefs of block types it may use,
    // which the interface names as they are. `foreignProtocols`: the Objective-C protocols it may use.
    // `foreignTypedefs`: the other typedefs it may name, with what a pointer points to; `unimportedTypedefs`: those it
    // cannot name, which are no classes either. `foreignClasses`: the classes the headers declare, whatever their
    // names look like (NSParagraphStyle is no enumeration).
    XASwiftTypeBridge(const XASwiftModuleTypes &moduleTypes,
                      const std::map<std::string, std::string> &foreignEnumerations,
                      const std::set<std::string> &foreignBlockTypes, const std::set<std::string> &namedEnumerations,
                      const std::set<std::string> &foreignProtocols,
                      const std::map<std::string, std::string> &foreignTypedefs,
                      const std::set<std::string> &unimportedTypedefs, const std::set<std::string> &foreignClasses)
        : moduleTypes_(moduleTypes), foreignEnumerations_(foreignEnumerations), foreignBlockTypes_(foreignBlockTypes),
          namedEnumerations_(namedEnumerations), foreignProtocols_(foreignProtocols), foreignTypedefs_(foreignTypedefs),
          unimportedTypedefs_(unimportedTypedefs), foreignClasses_(foreignClasses) {}

    // The Objective-C form of a type in a declaration; none when it has no form. Names of classes and protocols it
    // uses that the module does not declare are added to `referencedClasses` and `referencedProtocols`.
    std::optional<XAObjCType> bridge(const XASwiftType &type);
    // The form of a type inside a collection or as a block's object: value types as their classes (Int as NSNumber).
    std::optional<XAObjCType> bridgeAsObject(const XASwiftType &type);

    // The type (its dotted Swift name) whose members are bridged next: a name used inside it means its own nested
    // type, or one of a type around it, before a type of that name elsewhere in the module (the `Status` of a class).
    void setScope(std::string scope) { scope_ = std::move(scope); }
    // The Objective-C protocols that share their name with a class (iTerm2's iTermMark), which Swift names with
    // "Protocol" after it (iTermMarkProtocol), as it names NSObject's protocol NSObjectProtocol.
    void setProtocolsNamedLikeClasses(std::set<std::string> protocols) {
        protocolsNamedLikeClasses_ = std::move(protocols);
    }
    // The Objective-C name of such a protocol ("iTermMark" of iTermMarkProtocol); empty for any other name.
    std::string protocolNamedLikeClass(const std::string &name) const;

    const std::set<std::string> &referencedClasses() const { return referencedClasses_; }
    const std::set<std::string> &referencedProtocols() const { return referencedProtocols_; }

    // The Objective-C name of a class, protocol or type that Swift renames (Bundle is NSBundle); the name otherwise.
    static std::string objcNameOfForeignType(const std::string &name);
    // The Objective-C class whose members a Swift type has: the class Foundation bridges a value type to (NSURL of
    // URL), the class a Swift name renames (NSFileManager of FileManager), or the name itself.
    static std::string objcClassOfSwiftType(const std::string &name);
    // The Swift value type Foundation bridges to an Objective-C class (URL of NSURL); the class's name otherwise.
    static std::string swiftNameOfBridgedClass(const std::string &objcName);
    // Whether a name that the module does not declare is taken for an Objective-C protocol rather than a class.
    static bool looksLikeProtocol(const std::string &name);
    // Whether a name is one of the types whose bridging the standard library and Foundation define (Int, String).
    static bool hasStandardBridging(const std::string &name);
    // Whether a name is one of the Swift standard library's protocols, which Objective-C does not see.
    static bool isSwiftOnlyProtocol(const std::string &name);

private:
    std::optional<XAObjCType> bridgeNamed(const XASwiftType &type);
    std::optional<XAObjCType> bridgeFunction(const XASwiftType &type);
    std::optional<XAObjCType> bridgeCollection(const XASwiftType &type);
    std::optional<XAObjCType> bridgeComposition(const XASwiftType &type);
    std::optional<XAObjCType> bridgeForeignEnumeration(const std::string &name) const;
    std::optional<XAObjCType> bridgeForeignNestedTypedef(const std::string &name) const;
    std::vector<std::string> objcNamesOfForeignType(const std::string &name) const;
    static XAObjCType bridgeTypedef(const std::string &name, const std::string &pointee);
    std::string scopedName(const std::string &name) const;

    const XASwiftModuleTypes &moduleTypes_;
    const std::map<std::string, std::string> &foreignEnumerations_;
    const std::set<std::string> &foreignBlockTypes_;
    const std::set<std::string> &namedEnumerations_;
    const std::set<std::string> &foreignProtocols_;
    const std::map<std::string, std::string> &foreignTypedefs_;
    const std::set<std::string> &unimportedTypedefs_;
    const std::set<std::string> &foreignClasses_;
    std::string scope_;
    std::set<std::string> protocolsNamedLikeClasses_;
    int aliasDepth_ = 0; // how many type aliases the type being bridged went through, against aliases of themselves
    std::set<std::string> referencedClasses_;
    std::set<std::string> referencedProtocols_;
};
