#pragma once

// The Objective-C interface of a module's Swift code, as Swift's compiler writes it into <Module>-Swift.h: the
// classes that descend from an Objective-C class or are @objc, with their members that Objective-C sees (@objc,
// @objcMembers, @IBOutlet, @IBAction, @NSManaged, dynamic, overrides, and the members of extensions that adopt
// Objective-C protocols), @objc protocols, @objc enumerations with an integer raw type, and the extensions of
// Objective-C classes; the access that the module kind exposes (an app's or a test bundle's internal declarations
// and above, a framework's public and open ones). A member whose type has no Objective-C form is left out.
//
// The header is written from declarations alone, in an order of its own (enumerations, which C cannot declare before
// it defines them, then protocols, classes and extensions, each in the order of the files and of their declarations).
// Its preamble defines the macros it uses (SWIFT_CLASS, SWIFT_PROTOCOL, SWIFT_ENUM, SWIFT_EXTERN, the nullability and
// availability macros), each only where it is not defined yet, so that it parses in C, Objective-C and Objective-C++,
// with modules on and off; C and C++ see the preamble only.

#include "platform/devtools/swiftinterface/XASwiftDeclarations.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// A method or property of an Objective-C class whose value is an object of a class: what a chain of members in a
// Swift initial value (`FileManager.default.temporaryDirectory`) goes through.
struct XAObjCTypedMember {
    std::string selector;  // a property's name ("defaultManager"), a method's selector ("URLByAppendingPathComponent:")
    std::string swiftName; // what NS_SWIFT_NAME gives: "temporaryDirectory", "appending(path:)"; empty for none
    std::string type;      // the class of its value ("NSURL"); a result of instancetype is the declaring class
    bool nullable = false;
    bool isClass = false; // a class method or class property
    bool isProperty = false;
};

struct XASwiftInterfaceOptions {
    std::string moduleName;     // PRODUCT_MODULE_NAME
    bool publicOnly = false;    // a framework's interface: public and open declarations only
    std::string umbrellaHeader; // a mixed framework's umbrella header ("Kit/Kit.h"), imported before the classes
    // An app's bridging header (its absolute path), which declares the Objective-C classes its Swift classes may
    // descend from: imported before the classes, as Swift imports the header when its declarations use them.
    std::string bridgingHeader;
    // Whether Objective-C can import a module the Swift files import (an SDK framework with a module map, a built
    // framework of the project); modules it cannot import are not named.
    std::function<bool(const std::string &)> importableModule;
    // Classes the project's Objective-C headers declare, which Swift classes may descend from.
    std::set<std::string> objcClasses;
    // Enumerations and option sets the project's and the SDK's Objective-C headers declare (NS_ENUM, NS_OPTIONS), by
    // name, with their integer type.
    std::map<std::string, std::string> objcEnumerations;
    // Those of them that the interface's imports declare (the bridging header, the umbrella header, the imported
    // modules and what they import), which it names as Xcode's does; it writes the others as their integer type.
    std::set<std::string> namedEnumerations;
    // Block types the project's Objective-C headers declare (typedef void (^Name)(...)).
    std::set<std::string> objcBlockTypes;
    // The protocols the project's and the SDK's Objective-C headers declare, by name, with the selectors of their
    // methods and the names of their properties: the members of Swift classes that implement them are exposed with
    // those selectors.
    std::map<std::string, std::vector<std::string>> objcProtocols;
    // The superclasses of the Objective-C classes, and the selectors and property names the classes and their
    // categories declare: a Swift method that overrides one of them takes its selector.
    std::map<std::string, std::string> objcSuperclasses;
    // The typedefs of structures, scalars and pointers that the interface's imports declare, by name, with what a
    // pointer points to (empty for a value), which it names as they are; and the names of those that headers it does
    // not import declare, which are no classes either: a member using them is left out.
    std::map<std::string, std::string> objcTypedefs;
    std::set<std::string> unimportedTypedefs;
    std::map<std::string, std::vector<std::string>> objcClassMembers;
    // The members of the classes and their categories whose values are objects, by class.
    std::map<std::string, std::vector<XAObjCTypedMember>> objcTypedMembers;
    // The C functions the headers declare whose result is a type of one name, with that type
    // (VT100GridCoordMake gives a VT100GridCoord): a property whose initial value calls one has that type.
    std::map<std::string, std::string> objcFunctionResults;
};

std::string XASwiftObjCInterface(const std::vector<XASwiftSourceFile> &files, const XASwiftInterfaceOptions &options);

// The header's preamble: the macros the interface uses, each defined unless it already is.
const std::string &XASwiftObjCInterfacePreamble();
