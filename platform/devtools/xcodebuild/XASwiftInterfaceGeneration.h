#pragma once

// The Objective-C interface of a target's Swift sources, as the stand-in's build writes it before anything of the
// target compiles (XASwiftObjCInterface.h writes the text): the sources are read in parallel, and the modules their
// imports name are imported by the header only where Objective-C can import them (a framework with a module map in
// the SDK, among the build's products or on the target's framework search paths).

#include "platform/devtools/swiftinterface/XASwiftObjCInterface.h"

#include <string>
#include <utility>
#include <vector>

struct XASwiftInterfaceSources {
    std::vector<std::string> paths; // the target's Swift files, absolute
    // Swift files the build generates before it compiles (the classes of Core Data models), by path, with their text.
    std::vector<std::pair<std::string, std::string>> generated;
    std::string sdkRoot;
    std::string productsFolder; // BUILT_PRODUCTS_DIR, where the build's frameworks lie
    // The folders of the project's headers, whose @interface declarations tell which classes are Objective-C's.
    std::vector<std::string> headerFolders;
    XASwiftBuildConditions conditions; // what the conditional compilation of the sources tests
    // The target's framework search paths: the frameworks there (one bundled with the project's sources, say) are
    // modules the interface imports when the Swift files do, as Swift's compiler finds them through the same paths.
    std::vector<std::string> frameworkFolders;
};

// The header's text; files that cannot be read are left out.
std::string XAGenerateSwiftInterface(const XASwiftInterfaceSources &sources, XASwiftInterfaceOptions options);

// The module map's submodule through which `@import <Module>;` brings in the Swift interface of a framework.
std::string XASwiftInterfaceSubmodule(const std::string &moduleName, const std::string &headerName);
