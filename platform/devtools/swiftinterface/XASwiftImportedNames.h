#pragma once

// The names under which Swift imports the members of Objective-C classes, as far as a chain of members in a Swift
// initial value needs them: a property by its name with a leading acronym in lower case (`URL` is `url`), a class
// property of the class's own type without the words that repeat the type (`defaultManager` of NSFileManager is
// `default`), a method by its selector's pieces as base name and argument labels (`fileExistsAtPath:` is
// `fileExists(atPath:)`, `URLByAppendingPathComponent:` of an NSURL is `appendingPathComponent(_:)`), and any of them
// as NS_SWIFT_NAME names it.

#include "platform/devtools/swiftinterface/XASwiftObjCInterface.h"

#include <string>
#include <vector>

// Whether Swift imports the member of `objcClass` under `name`, as a property (`call` false) or as a method called
// with these argument labels ("_" for none).
bool XASwiftImportsMemberAs(const XAObjCTypedMember &member, const std::string &objcClass, const std::string &name,
                            bool call, const std::vector<std::string> &labels);

// The pieces of a selector, each without its colon ("fileExistsAtPath:isDirectory:" gives "fileExistsAtPath" and
// "isDirectory"); a selector without arguments gives none.
std::vector<std::string> XASelectorPieces(const std::string &selector);
