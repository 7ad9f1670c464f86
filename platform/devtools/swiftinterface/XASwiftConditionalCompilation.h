#pragma once

// Swift's conditional compilation (#if, #elseif, #else, #endif), as Swift's compiler resolves it before it reads any
// declaration: of each block, only the first branch whose condition holds is kept. The grammar of tree-sitter reads
// directives as statements of their own, so a class declared in two branches would be declared twice and a directive
// inside a declaration's body ends that body; the source text is therefore resolved first.

#include <set>
#include <string>

// What the conditions test: the platform of the build and its active compilation conditions.
struct XASwiftBuildConditions {
    std::string os;              // "iOS", "macOS", "tvOS", "watchOS", "visionOS"; empty when not known
    bool simulator = false;      // targetEnvironment(simulator)
    bool macCatalyst = false;    // targetEnvironment(macCatalyst)
    std::set<std::string> flags; // SWIFT_ACTIVE_COMPILATION_CONDITIONS ("DEBUG")

    // The conditions of a build for an SDK ("iphoneos", "iphonesimulator", "macosx", ...), with the settings' flags.
    static XASwiftBuildConditions forPlatform(const std::string &platformName, const std::string &activeConditions);
};

// The text with the lines of the branches that are not kept, and the directives themselves, blanked (their line
// breaks kept, so that positions by line stay). A condition that cannot be read holds, as does one that tests what
// is not known (the platform when `os` is empty, the version of Swift, whether a module can be imported).
std::string XAResolveSwiftConditionalCompilation(const std::string &text, const XASwiftBuildConditions &conditions);
