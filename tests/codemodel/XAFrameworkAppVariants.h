#pragma once

// Variants of the FrameworkApp fixture (an iOS application App and the framework Kit it links), made by rewriting the
// project file of a copy.

#include "core/XAPaths.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

enum class XAFrameworkTwinOrder { MacFrameworkLast, MacFrameworkFirst };

// Rewrites the project file of the copy in `folder`: checks that it holds each of `anchors`, adds `objects` at the
// start of its object table, then lets `edit` change the rest.
inline void XARewriteFrameworkAppProject(const std::string &folder, const std::vector<std::string> &anchors,
                                         const std::string &objects, const std::function<void(std::string &)> &edit) {
    const std::string pbxproj = folder + "/FrameworkApp.xcodeproj/project.pbxproj";
    XAError error;
    std::optional<std::string> contents = XAContentsOfFile(pbxproj, &error);
    ASSERT_TRUE(contents) << error.message;
    const std::string table = "\tobjects = {\n";
    ASSERT_NE(contents->find(table), std::string::npos);
    for (const std::string &anchor : anchors) {
        ASSERT_NE(contents->find(anchor), std::string::npos) << anchor;
    }
    contents->insert(contents->find(table) + table.size(), objects);
    edit(*contents);
    std::ofstream(pbxproj) << *contents;
}

// Builds the framework once per platform: beside Kit, a macOS target KitMac of the same product name and over the same
// two headers, both made public. The order says where the project lists KitMac.
inline void XAAddMacFrameworkTwin(const std::string &folder, XAFrameworkTwinOrder order) {
    const std::string twin =
        "\t\t1D0000000000000000000030 /* KitWidget.h in Headers */ = {isa = PBXBuildFile; "
        "fileRef = 1F0000000000000000000002; settings = {ATTRIBUTES = (Public, ); }; };\n"
        "\t\t1D0000000000000000000031 /* KitInternal.h in Headers */ = {isa = PBXBuildFile; "
        "fileRef = 1F0000000000000000000003; settings = {ATTRIBUTES = (Public, ); }; };\n"
        "\t\t1B0000000000000000000032 /* Headers */ = {isa = PBXHeadersBuildPhase; buildActionMask = 2147483647; "
        "files = (1D0000000000000000000030, 1D0000000000000000000031, ); runOnlyForDeploymentPostprocessing = 0; };\n"
        "\t\t1A0000000000000000000033 /* KitMac */ = {isa = PBXNativeTarget; buildConfigurationList = "
        "170000000000000000000034; buildPhases = (1B0000000000000000000032, ); buildRules = (); dependencies = (); "
        "name = KitMac; productName = Kit; productType = \"com.apple.product-type.framework\"; };\n"
        "\t\t150000000000000000000035 /* Debug */ = {isa = XCBuildConfiguration; buildSettings = {PRODUCT_NAME = Kit; "
        "DEFINES_MODULE = YES; SDKROOT = macosx; }; name = Debug; };\n"
        "\t\t170000000000000000000034 = {isa = XCConfigurationList; buildConfigurations = "
        "(150000000000000000000035, ); defaultConfigurationName = Debug; };\n";
    const std::string targets = "\t\t\t\t1A0000000000000000000014,\n\t\t\t\t1A000000000000000000001B,\n";
    const std::string macTarget = "\t\t\t\t1A0000000000000000000033,\n";
    const std::string privateHeader = "Private,";
    XARewriteFrameworkAppProject(folder, {targets, privateHeader}, twin, [&](std::string &contents) {
        contents.replace(contents.find(targets), targets.size(),
                         order == XAFrameworkTwinOrder::MacFrameworkLast ? targets + macTarget : macTarget + targets);
        contents.replace(contents.find(privateHeader), privateHeader.size(), "Public,");
    });
}

// Gives the framework a header of its own named AppDelegate.h, as the application has one, listed before the
// application's in the project's file tree.
inline void XAAddFrameworkAppDelegateHeader(const std::string &folder) {
    const std::string reference =
        "\t\t1F0000000000000000000040 /* AppDelegate.h */ = {isa = PBXFileReference; "
        "lastKnownFileType = sourcecode.c.h; path = AppDelegate.h; sourceTree = \"<group>\"; };\n";
    const std::string kitGroupChildren = "\t\t\t\t1F0000000000000000000001,\n";
    XARewriteFrameworkAppProject(folder, {kitGroupChildren}, reference, [&](std::string &contents) {
        contents.insert(contents.find(kitGroupChildren), "\t\t\t\t1F0000000000000000000040,\n");
    });
    std::ofstream(folder + "/Kit/AppDelegate.h") << "// The framework's delegate of the application it serves.\n";
}
