#pragma once

// The declarations of Swift source files that their Objective-C interface is written from, as the Swift grammar of
// tree-sitter reads them: no types are checked and no bodies are kept. What cannot be read (a syntax error, a
// construct the grammar does not know) is left out of the declaration it stands in, never a failure.

#include "platform/devtools/swiftinterface/XASwiftConditionalCompilation.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A type as written: a name with its generic arguments (`Set<NSNumber>`, `UIView.ContentMode` as one dotted name),
// an optional, an array, a dictionary, a function (its parameters, then its result, in `arguments`), a composition
// (`NSView & Highlighting`, its parts in `arguments`) or something Objective-C has no form for (a tuple, an opaque
// type).
struct XASwiftType {
    enum class Kind { Named, Optional, ImplicitlyUnwrapped, Array, Dictionary, Function, Composition, Other };
    Kind kind = Kind::Other;
    std::string name; // Named: the name as written, dotted for a nested type
    std::vector<XASwiftType>
        arguments;            // generic arguments, the wrapped type, the element, key and value, function types
    bool cConvention = false; // a @convention(c) function: a C function pointer rather than a block

    bool isVoid() const;
};

enum class XASwiftAccess { Private, FilePrivate, Internal, Public, Open };

struct XASwiftAttribute {
    std::string name;     // "objc", "IBOutlet", ...
    std::string argument; // what its parentheses hold ("doIt:" of @objc(doIt:)), blanks removed
};

// The modifiers and attributes in front of a declaration.
struct XASwiftModifiers {
    std::vector<XASwiftAttribute> attributes;
    XASwiftAccess access = XASwiftAccess::Internal;
    bool accessGiven = false;      // an access modifier was written
    bool setterRestricted = false; // private(set), fileprivate(set), internal(set)
    bool isStatic = false;         // static or class
    bool isOverride = false;
    bool isDynamic = false;
    bool isOptional = false; // an optional requirement of a protocol
    bool isWeak = false;
    bool isUnowned = false;
    bool isConvenience = false;

    const XASwiftAttribute *attribute(const std::string &name) const;
    bool has(const std::string &name) const { return attribute(name) != nullptr; }
};

struct XASwiftParameter {
    std::string label; // the argument label; "_" when there is none
    std::string name;  // the name inside the function
    XASwiftType type;
    bool variadic = false;
    bool inOut = false;
};

// An expression that is a chain of members and calls (`FileManager.default.temporaryDirectory`,
// `URLComponents().url!`, `Foo.shared.bar(x)`): its first link names a type (a call of it makes a value of it) or a
// constant, each next link a member, called with argument labels or not, and unwrapped with `!` or not.
struct XASwiftMemberChain {
    struct Link {
        std::string name;
        bool call = false;
        std::vector<std::string> labels; // a call's argument labels, "_" for none
        bool unwrapped = false;
    };
    std::vector<Link> links;
};

struct XASwiftMember {
    enum class Kind { Property, Method, Initializer, Subscript, EnumCase };
    Kind kind = Kind::Method;
    std::string name; // a method's or property's base name; an enumeration case's name
    XASwiftModifiers modifiers;
    std::vector<XASwiftParameter> parameters;
    XASwiftType type;     // a property's type, a method's result (Other and empty for none), a subscript's element
    bool hasType = false; // a property with a written type, a method with a written result
    // An untyped stored property whose initial value names a member of a type (`= Dependencies.shared`): its type is
    // that member's, "Type.member", which only the module's declarations tell.
    std::string initializerMember;
    bool typeFromCall = false; // the type is the callee of the initial value (`= Formatter()`), which may be a function
    // An untyped stored property whose initial value is a chain of members and calls, or a closure called at once
    // that returns one (`= { var parts = URLComponents(); ...; return parts.url! }()`): its type is the last link's,
    // which the declarations of the module and of the headers tell. The closure's constants and variables whose
    // values are chains, by name, are in `initializerLocals`.
    std::optional<XASwiftMemberChain> initializerChain;
    std::vector<std::pair<std::string, XASwiftMemberChain>> initializerLocals;
    bool isLet = false;
    // A computed property or a subscript without a setter, a protocol property with `get` only.
    bool isReadOnlyComputed = false;
    bool throws = false;
    bool isAsync = false;
    bool isFailable = false; // init?
    std::string rawValue;    // an enumeration case's explicit integer raw value, as written
};

struct XASwiftTypeAlias {
    std::string name;
    XASwiftType type;
};

struct XASwiftTypeDeclaration {
    enum class Kind { Class, Struct, Enum, Protocol, Extension, Actor };
    Kind kind = Kind::Class;
    std::string name; // the declared name; for an extension the extended type's (dotted) name
    XASwiftModifiers modifiers;
    bool isGeneric = false;
    // The superclass (first, when there is one) and the protocols, as written; a generic one ends in "<>".
    std::vector<std::string> inherited;
    std::vector<XASwiftMember> members;
    std::vector<XASwiftTypeDeclaration> nested;
    std::vector<XASwiftTypeAlias> typeAliases;
};

struct XASwiftSourceFile {
    std::string path;
    std::vector<std::string> imports; // module names of `import` declarations (the first component)
    std::vector<XASwiftTypeDeclaration> declarations;
    std::vector<XASwiftTypeAlias> typeAliases; // those at the top level, which Objective-C sees as what they name
};

// Reads the declarations of one Swift source text, of the branches of its conditional compilation that a build under
// the conditions compiles.
XASwiftSourceFile XAReadSwiftDeclarations(const std::string &text, const std::string &path = {},
                                          const XASwiftBuildConditions &conditions = {});
