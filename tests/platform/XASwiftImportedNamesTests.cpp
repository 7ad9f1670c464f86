// The names under which Swift imports the members of Objective-C classes, as chains of members in Swift initial values
// name them.

#include "platform/devtools/swiftinterface/XASwiftImportedNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One expectation of XASwiftImportsMemberAs: the Objective-C member, the class the chain looks it
// up on, the Swift name used, whether the chain calls it and with which argument labels, and
// whether Swift imports that member under exactly that use. title is streamed when the result
// differs.
struct ImportCase {
    const char *title;
    XAObjCTypedMember member;
    std::string objcClass;
    std::string name;
    bool call;
    std::vector<std::string> labels;
    bool imported;
};

// Builds a property entry: the brace list fills the member's fields in order as name, swiftName,
// type, a false flag, isClass and a final true, which method() sets to false; swiftName carries an
// NS_SWIFT_NAME.
XAObjCTypedMember property(const char *name, const char *type, bool isClass = false, const char *swiftName = "") {
    return {name, swiftName, type, false, isClass, true};
}

// Builds a method entry from its selector; type is the result's type, which the "result's type"
// cases compare with the selector's first words.
XAObjCTypedMember method(const char *selector, const char *type, const char *swiftName = "") {
    return {selector, swiftName, type, false, false, false};
}

// Cases read as a rule followed by "..." refinements or counter-examples. For instance,
// defaultCenter on NSNotificationCenter imports as default.
// URLByAppendingPathComponent:isDirectory: on NSURL matches appendingPathComponent with labels _
// and isDirectory, but the same selector without isDirectory: fails with the label path, since the
// first argument there is unlabelled. stringByAppendingPathComponent: returning NSURL does not
// match, because "string" is not the result type's word. A property such as URL matches url only
// when not called.
TEST(SwiftImportedNames, MembersAreMatchedUnderTheNamesSwiftGivesThem) {
    const std::vector<ImportCase> cases = {
        {"a class property of its class's type loses the type's words",
         property("defaultManager", "NSFileManager", true),
         "NSFileManager",
         "default",
         false,
         {},
         true},
        {"... down to the last one that repeats",
         property("defaultCenter", "NSNotificationCenter", true),
         "NSNotificationCenter",
         "default",
         false,
         {},
         true},
        {"an instance property keeps them", property("bundleURL", "NSURL"), "NSBundle", "bundleURL", false, {}, true},
        {"an acronym starts in lower case", property("URL", "NSURL"), "NSURLComponents", "url", false, {}, true},
        {"... but for the capital that starts the next word",
         property("URLString", "NSString"),
         "XAItem",
         "urlString",
         false,
         {},
         true},
        {"NS_SWIFT_NAME names a property",
         property("xa_supportFolder", "NSURL", false, "supportFolder"),
         "NSFileManager",
         "supportFolder",
         false,
         {},
         true},
        {"a property is not called", property("URL", "NSURL"), "NSURLComponents", "url", true, {}, false},
        {"the result's type and By start a selector",
         method("URLByAppendingPathComponent:isDirectory:", "NSURL"),
         "NSURL",
         "appendingPathComponent",
         true,
         {"_", "isDirectory"},
         true},
        {"... or the result's type alone",
         method("colorWithAlphaComponent:", "NSColor"),
         "NSColor",
         "withAlphaComponent",
         true,
         {"_"},
         true},
        {"... only before an unlabelled argument",
         method("URLByAppendingPathComponent:", "NSURL"),
         "NSURL",
         "appendingPathComponent",
         true,
         {"path"},
         false},
        {"... only the words of the result's type",
         method("stringByAppendingPathComponent:", "NSURL"),
         "NSURL",
         "appendingPathComponent",
         true,
         {"_"},
         false},
        {"a label follows the base name",
         method("fileExistsAtPath:", "NSNumber"),
         "NSFileManager",
         "fileExists",
         true,
         {"atPath"},
         true},
        {"... or With", method("initWithName:", "XAItem"), "XAItem", "init", true, {"name"}, true},
        {"later pieces are the labels",
         method("objectForKey:inTable:", "NSString"),
         "XAItem",
         "object",
         true,
         {"forKey", "table"},
         false},
        {"a method without arguments is called without labels",
         method("copyOfURL", "NSURL"),
         "XAItem",
         "copyOfURL",
         true,
         {},
         true},
        {"NS_SWIFT_NAME names a method",
         method("xa_appending:", "NSURL", "appending(path:)"),
         "NSURL",
         "appending",
         true,
         {"path"},
         true},
        {"... with its labels only",
         method("xa_appending:", "NSURL", "appending(path:)"),
         "NSURL",
         "appending",
         true,
         {"_"},
         false},
    };
    // Each case is checked on its own, with EXPECT so that one failure does not stop the rest, and
    // with its title as the failure message.
    for (const ImportCase &importCase : cases) {
        EXPECT_EQ(XASwiftImportsMemberAs(importCase.member, importCase.objcClass, importCase.name, importCase.call,
                                         importCase.labels),
                  importCase.imported)
            << importCase.title;
    }
}

} // namespace
