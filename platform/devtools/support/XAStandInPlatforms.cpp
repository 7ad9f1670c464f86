/*
 * Maps a value of SDKROOT to a row of a fixed platform table and, where it can, to an SDK folder
 * whose SDKSettings.plist is then read. XALocateStandInSDK takes either an absolute SDK path,
 * whose last component names the platform, or a name that XAStandInSDKPath turns into a folder.
 * Either way the name loses its trailing version before it is matched against XAStandInPlatforms,
 * and a name matching no row gets a platform built from that name alone. The settings file is read
 * last, and failing to read it sets `located` back to false.
 */
#include "platform/devtools/support/XAStandInPlatforms.h"

#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "platform/devtools/support/XADevToolsSupport.h"

#include <cctype>
#include <filesystem>
#include <vector>

namespace {

// The name without a version at its end: "iphoneos18.0" gives "iphoneos", and the universal SDK of Mac OS X 10.4,
// "macosx10.4u", gives "macosx".
std::string nameWithoutVersion(std::string name) {
    // A trailing 'u' is dropped only right after a digit, so "macosx10.4u" loses it but a name
    // such as "menu" keeps its last letter.
    if (name.size() > 1 && name.back() == 'u' && std::isdigit(static_cast<unsigned char>(name[name.size() - 2]))) {
        name.pop_back();
    }
    // Digits and dots are then stripped from the end: "iphoneos18.0" gives "iphoneos", and a name
    // made only of digits and dots ends empty.
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '.')) {
        name.pop_back();
    }
    return name;
}

// The match against the table is exact and case-sensitive; only the path branch of
// XALocateStandInSDK lowercases the name first.
XAStandInPlatform platformForName(const std::string &sdkName) {
    const std::string plainName = nameWithoutVersion(sdkName);
    for (const XAStandInPlatform &platform : XAStandInPlatforms()) {
        if (platform.name == plainName) {
            return platform;
        }
    }
    XAStandInPlatform unknown;
    // When stripping left nothing, the whole given name is kept, so the platform always has a
    // name; fields not set here keep their defaults (no deployment-target setting, shallow
    // bundles).
    unknown.name = plainName.empty() ? sdkName : plainName;
    unknown.folderName = unknown.name;
    unknown.displayName = unknown.name;
    // Follows the "-name" form of the non-macOS rows: "foo1.0" gives "-foo".
    unknown.effectiveName = "-" + unknown.name;
    return unknown;
}

void readSDKSettings(XAStandInSDK &sdk) {
    XAError error;
    std::optional<XAValue> settings = XAPropertyListFromFile(sdk.path + "/SDKSettings.plist", &error);
    // A plist that cannot be read marks the SDK as not located even though its folder was found,
    // so `located` ends up meaning the settings were read.
    if (!settings) {
        sdk.located = false;
        return;
    }
    // Keys that are absent or not strings leave these fields empty.
    if (const std::string *name = settings->stringForKey("CanonicalName")) {
        sdk.canonicalName = *name;
    }
    if (const std::string *version = settings->stringForKey("Version")) {
        sdk.version = *version;
    }
}

} // namespace

const std::vector<XAStandInPlatform> &XAStandInPlatforms() {
    // A function-local static, built on the first call and shared by reference after that; macOS
    // is the only row with an empty effective name and deep bundles.
    static const std::vector<XAStandInPlatform> platforms = {
        {"iphoneos", "iPhoneOS", "iOS", "-iphoneos", "IPHONEOS_DEPLOYMENT_TARGET", "ios", "", "arm64",
         "iphonesimulator iphoneos", false},
        {"iphonesimulator", "iPhoneSimulator", "iOS Simulator", "-iphonesimulator", "IPHONEOS_DEPLOYMENT_TARGET", "ios",
         "-simulator", "arm64 x86_64", "iphonesimulator iphoneos", false},
        {"macosx", "MacOSX", "macOS", "", "MACOSX_DEPLOYMENT_TARGET", "macos", "", "arm64 x86_64", "macosx", true},
        {"watchos", "WatchOS", "watchOS", "-watchos", "WATCHOS_DEPLOYMENT_TARGET", "watchos", "", "arm64_32 armv7k",
         "watchsimulator watchos", false},
        {"watchsimulator", "WatchSimulator", "watchOS Simulator", "-watchsimulator", "WATCHOS_DEPLOYMENT_TARGET",
         "watchos", "-simulator", "arm64 x86_64", "watchsimulator watchos", false},
        {"appletvos", "AppleTVOS", "tvOS", "-appletvos", "TVOS_DEPLOYMENT_TARGET", "tvos", "", "arm64",
         "appletvsimulator appletvos", false},
        {"appletvsimulator", "AppleTVSimulator", "tvOS Simulator", "-appletvsimulator", "TVOS_DEPLOYMENT_TARGET",
         "tvos", "-simulator", "arm64 x86_64", "appletvsimulator appletvos", false},
        {"xros", "XROS", "visionOS", "-xros", "XROS_DEPLOYMENT_TARGET", "xros", "", "arm64", "xrsimulator xros", false},
        {"xrsimulator", "XRSimulator", "visionOS Simulator", "-xrsimulator", "XROS_DEPLOYMENT_TARGET", "xros",
         "-simulator", "arm64", "xrsimulator xros", false},
    };
    return platforms;
}

XAStandInSDK XALocateStandInSDK(const std::string &developerDirectory, const std::string &sdkroot) {
    XAStandInSDK sdk;
    // `path` starts as the value itself, so an SDK that is not located still reports what was
    // asked for.
    const std::string name = sdkroot.empty() ? "macosx" : sdkroot;
    sdk.path = name;
    if (xa_isAbsolutePath(name)) {
        // "/SDKs/iPhoneOS18.0.sdk" gives "iphoneos18.0", and then the iphoneos row.
        std::string stem = xa_asciiLowercased(xa_lastPathComponent(name));
        if (stem.ends_with(".sdk")) {
            stem.resize(stem.size() - 4);
        }
        sdk.platform = platformForName(stem);
        std::error_code ignored;
        sdk.located = std::filesystem::is_regular_file(name + "/SDKSettings.plist", ignored);
    } else {
        sdk.platform = platformForName(name);
        // A name is resolved through the developer directory, and `path` is replaced only when
        // that folder exists.
        if (std::optional<std::string> path = XAStandInSDKPath(developerDirectory, name)) {
            std::error_code ignored;
            sdk.located = std::filesystem::is_directory(*path, ignored);
            if (sdk.located) {
                sdk.path = *path;
            }
        }
    }
    if (sdk.located) {
        readSDKSettings(sdk);
    }
    return sdk;
}
