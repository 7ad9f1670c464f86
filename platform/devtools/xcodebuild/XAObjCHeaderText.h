#pragma once

// What the Objective-C interface of Swift code needs to know of Objective-C headers, read from their text without a
// compiler (comments and blocks under `#if 0` left out): the classes with their superclasses and the selectors they and their categories declare, the protocols
// with theirs, the enumerations with their integer types, the block types; and what a header imports.

#include "platform/devtools/swiftinterface/XASwiftObjCInterface.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct XAObjCHeaderDeclarations {
    std::set<std::string> classes;                   // of `@interface Name : Superclass`
    std::map<std::string, std::string> superclasses; // by class
    // By class and by protocol: the selectors of their methods and the names of their properties.
    std::map<std::string, std::vector<std::string>> classMembers;
    // By class: the members whose values are objects of a class, with that class.
    std::map<std::string, std::vector<XAObjCTypedMember>> typedMembers;
    std::map<std::string, std::vector<std::string>> protocols;
    // NS_ENUM, NS_OPTIONS and NS_CLOSED_ENUM, and integer typedefs marked NS_TYPED_(EXTENSIBLE_)ENUM, with their type.
    std::map<std::string, std::string> enumerations;
    std::set<std::string> blockTypes; // typedef Result (^Name)(Parameters)
    // Other typedefs (of structures, scalars, pointers), by name: what a pointer points to ("NSString" of `typedef
    // NSString *Key;`), empty for a value.
    std::map<std::string, std::string> typedefs;
    // The C functions whose result is a type of one name (`VT100GridCoord VT100GridCoordMake(int x, int y);`), by
    // name, with that type: a Swift property whose initial value calls one has that type.
    std::map<std::string, std::string> functionResults;
};

// Adds what a header's text declares.
void XAReadObjCHeaderDeclarations(const std::string &text, XAObjCHeaderDeclarations &declarations);

// The names of the frameworks or modules that a header's text imports (`#import <AppKit/AppKit.h>`), and of the
// headers it imports by file name (`#import "Defines.h"`, `#include <Kit/Defines.h>`).
void XAReadHeaderImports(const std::string &text, std::set<std::string> &modules, std::set<std::string> &headers);
