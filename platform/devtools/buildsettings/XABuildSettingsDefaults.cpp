/*
 * Fills a build-settings resolver with default settings for one target, group by group: project
 * and target names, build folders, developer directory, host architectures, platform and SDK, the
 * product's layout, then compiler defaults. Most values are references such as
 * "$(PRODUCT_NAME:pathcomponent)", so one setting like PRODUCT_NAME or CONFIGURATION feeds many
 * derived paths. The product type selects a row of kProductKinds. That row decides which wrapper,
 * executable and folder settings are pushed.
 */
#include "platform/devtools/buildsettings/XABuildSettingsDefaults.h"

#include "core/XAPaths.h"

#include <cstdlib>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace {

// How a product is laid out on disk. Bundle and Framework share the wrapper settings; the library
// kinds share the "lib" prefix.
enum class XAProductLayout { Bundle, Framework, StaticLibrary, DynamicLibrary, Tool, Other };

struct XAProductKind {
    std::string_view productType;
    XAProductLayout layout;
    std::string_view wrapperExtension;
    std::string_view machOType;
};

// Looked up by exact product-type string. A type missing here, or an empty one, becomes Other.
constexpr XAProductKind kProductKinds[] = {
    {"com.apple.product-type.application", XAProductLayout::Bundle, "app", "mh_execute"},
    {"com.apple.product-type.application.shallow", XAProductLayout::Bundle, "app", "mh_execute"},
    {"com.apple.product-type.application.watchapp2", XAProductLayout::Bundle, "app", "mh_execute"},
    {"com.apple.product-type.app-extension", XAProductLayout::Bundle, "appex", "mh_execute"},
    {"com.apple.product-type.xpc-service", XAProductLayout::Bundle, "xpc", "mh_execute"},
    {"com.apple.product-type.bundle", XAProductLayout::Bundle, "bundle", "mh_bundle"},
    {"com.apple.product-type.bundle.shallow", XAProductLayout::Bundle, "bundle", "mh_bundle"},
    {"com.apple.product-type.bundle.unit-test", XAProductLayout::Bundle, "xctest", "mh_bundle"},
    {"com.apple.product-type.bundle.ui-testing", XAProductLayout::Bundle, "xctest", "mh_bundle"},
    {"com.apple.product-type.bundle.ocunit-test", XAProductLayout::Bundle, "octest", "mh_bundle"},
    {"com.apple.product-type.kernel-extension", XAProductLayout::Bundle, "kext", "mh_execute"},
    {"com.apple.product-type.framework", XAProductLayout::Framework, "framework", "mh_dylib"},
    {"com.apple.product-type.framework.static", XAProductLayout::Framework, "framework", "staticlib"},
    {"com.apple.product-type.library.static", XAProductLayout::StaticLibrary, "", "staticlib"},
    {"com.apple.product-type.library.dynamic", XAProductLayout::DynamicLibrary, "", "mh_dylib"},
    {"com.apple.product-type.tool", XAProductLayout::Tool, "", "mh_execute"},
};

// Linear search over the table. For an unknown type the returned kind has an empty Mach-O type, so
// no MACH_O_TYPE is pushed, and FULL_PRODUCT_NAME is the bare product name.
XAProductKind productKind(const std::string &productType) {
    for (const XAProductKind &kind : kProductKinds) {
        if (kind.productType == productType) {
            return kind;
        }
    }
    return {"", XAProductLayout::Other, "", ""};
}

// An empty USER variable counts as unset and falls through to the password database. If that also
// fails the result is empty and pushProjectAndTarget pushes no USER.
std::string userName() {
    if (const char *user = std::getenv("USER"); user && *user) {
        return user;
    }
    const struct passwd *entry = ::getpwuid(::getuid());
    return entry && entry->pw_name ? entry->pw_name : "";
}

void pushProjectAndTarget(XABuildSettingsResolver &resolver, const XABuildSettingsDefaultsInput &input) {
    resolver.pushLiteral("ACTION", input.action);
    // "/work/App.xcodeproj" gives PROJECT_NAME "App" and PROJECT_DIR "/work".
    resolver.pushLiteral("PROJECT_NAME", xa_stringByDeletingPathExtension(xa_lastPathComponent(input.xcodeprojPath)));
    resolver.push("PROJECT", "$(PROJECT_NAME)");
    resolver.pushLiteral("PROJECT_DIR", xa_stringByDeletingLastPathComponent(input.xcodeprojPath));
    resolver.pushLiteral("PROJECT_FILE_PATH", input.xcodeprojPath);
    resolver.push("SRCROOT", "$(PROJECT_DIR)");
    resolver.push("SOURCE_ROOT", "$(SRCROOT)");
    resolver.pushLiteral("TARGET_NAME", input.targetName);
    resolver.push("TARGETNAME", "$(TARGET_NAME)");
    resolver.pushLiteral("CONFIGURATION", input.configuration);
    // PRODUCT_TYPE is only set for a target that has a product type.
    if (!input.productType.empty()) {
        resolver.pushLiteral("PRODUCT_TYPE", input.productType);
    }
    // PRODUCT_NAME defaults to a reference to TARGET_NAME, and PRODUCT_MODULE_NAME derives from
    // it: "My-App" gives "My_App", and "2Go" gives "_2Go".
    resolver.push("PRODUCT_NAME", "$(TARGET_NAME)");
    resolver.push("PRODUCT_MODULE_NAME", "$(PRODUCT_NAME:c99extidentifier)");
    // An empty development region falls back to "en", which also names the ".lproj" folder of the
    // localized resources.
    resolver.push("DEVELOPMENT_LANGUAGE", input.developmentRegion.empty() ? "en" : input.developmentRegion);
    resolver.pushLiteral("HOME", XAHomeDirectoryPath());
    if (std::string user = userName(); !user.empty()) {
        resolver.pushLiteral("USER", user);
    }
}

void pushFolders(XABuildSettingsResolver &resolver) {
    // Every folder in XABuildFolderDefaults hangs off SYMROOT or OBJROOT, so by default all build
    // output lands under "<project folder>/build".
    resolver.push("SYMROOT", "$(PROJECT_DIR)/build");
    resolver.push("OBJROOT", "$(SYMROOT)");
    for (const auto &[key, value] : XABuildFolderDefaults()) {
        resolver.push(key, value);
    }
}

void pushDeveloperDirectory(XABuildSettingsResolver &resolver, const std::string &developerDirectory) {
    resolver.pushLiteral("DEVELOPER_DIR", developerDirectory);
    resolver.push("DEVELOPER_BIN_DIR", "$(DEVELOPER_DIR)/usr/bin");
    resolver.push("DEVELOPER_USR_DIR", "$(DEVELOPER_DIR)/usr");
    resolver.push("DEVELOPER_LIBRARY_DIR", "$(DEVELOPER_DIR)/Library");
    resolver.push("DEVELOPER_FRAMEWORKS_DIR", "$(DEVELOPER_DIR)/Library/Frameworks");
    // This always names the macOS platform's SDK folder, independent of the SDK passed to
    // pushPlatform.
    resolver.push("DEVELOPER_SDK_DIR", "$(DEVELOPER_DIR)/Platforms/MacOSX.platform/Developer/SDKs");
    resolver.push("DT_TOOLCHAIN_DIR", "$(DEVELOPER_DIR)/Toolchains/XcodeDefault.xctoolchain");
    resolver.push("TOOLCHAIN_DIR", "$(DT_TOOLCHAIN_DIR)");
    resolver.push("TOOLCHAINS", "com.apple.dt.toolchain.XcodeDefault");
    resolver.push("SYSTEM_LIBRARY_DIR", "/System/Library");
}

// The machine the build runs on, a Mac with Apple silicon as the platform's preferred architecture says: projects name
// it to build for the host only (ARCHS = $(NATIVE_ARCH_ACTUAL)).
void pushHost(XABuildSettingsResolver &resolver) {
    // Fixed values rather than a query of the running machine.
    resolver.push("NATIVE_ARCH", "arm64");
    resolver.push("NATIVE_ARCH_ACTUAL", "arm64");
    resolver.push("NATIVE_ARCH_64_BIT", "arm64");
    resolver.push("NATIVE_ARCH_32_BIT", "arm");
}

void pushPlatform(XABuildSettingsResolver &resolver, const XAStandInSDK &sdk) {
    const XAStandInPlatform &platform = sdk.platform;
    // SDKROOT is always "macosx" here, while the platform fields below come from the given SDK.
    resolver.push("SDKROOT", "macosx");
    resolver.push("PLATFORM_NAME", platform.name);
    resolver.push("EFFECTIVE_PLATFORM_NAME", platform.effectiveName);
    resolver.push("PLATFORM_DISPLAY_NAME", platform.displayName);
    // A platform whose folderName is "iPhoneOS" gets
    // "$(DEVELOPER_DIR)/Platforms/iPhoneOS.platform".
    resolver.push("PLATFORM_DIR", "$(DEVELOPER_DIR)/Platforms/" + platform.folderName + ".platform");
    resolver.push("PLATFORM_DEVELOPER_DIR", "$(PLATFORM_DIR)/Developer");
    resolver.push("SDK_DIR", "$(SDKROOT)");
    // SDK_NAME and SDK_NAMES are only defined when the SDK has a canonical name.
    if (!sdk.canonicalName.empty()) {
        resolver.push("SDK_NAME", sdk.canonicalName);
        resolver.push("SDK_NAMES", "$(SDK_NAME)");
    }
    if (!sdk.version.empty()) {
        resolver.push("SDK_VERSION", sdk.version);
    }
    if (!platform.supportedPlatforms.empty()) {
        resolver.push("SUPPORTED_PLATFORMS", platform.supportedPlatforms);
    }
    // Without standard architectures on the platform, this function pushes neither ARCHS nor
    // PLATFORM_PREFERRED_ARCH.
    if (!platform.standardArchitectures.empty()) {
        resolver.push("ARCHS_STANDARD", platform.standardArchitectures);
        resolver.push("ARCHS_STANDARD_64_BIT", "$(ARCHS_STANDARD)");
        // The name Xcode 5 gave the standard set once it held 64-bit architectures; projects of that time keep it.
        resolver.push("ARCHS_STANDARD_INCLUDING_64_BIT", "$(ARCHS_STANDARD)");
        // Older projects name the 32- and 64-bit set, or the 32-bit set alone; a current SDK builds no 32-bit
        // architecture, so either stands for its 64-bit ones (else such a project would have nothing to build).
        resolver.push("ARCHS_STANDARD_32_64_BIT", "$(ARCHS_STANDARD)");
        resolver.push("ARCHS_STANDARD_32_BIT", "$(ARCHS_STANDARD)");
        // The set of the first iPad projects (ARCHS = $(ARCHS_UNIVERSAL_IPHONE_OS)), likewise the 64-bit ones today.
        resolver.push("ARCHS_UNIVERSAL_IPHONE_OS", "$(ARCHS_STANDARD)");
        // ARCHS defaults to the platform's standard set.
        resolver.push("ARCHS", "$(ARCHS_STANDARD)");
        resolver.push("PLATFORM_PREFERRED_ARCH", "arm64");
    }
    // "normal" is the only variant; it matches OBJECT_FILE_DIR_normal among the folder defaults.
    resolver.push("CURRENT_VARIANT", "normal");
    resolver.push("BUILD_VARIANTS", "normal");
    if (!platform.deploymentTargetSetting.empty()) {
        // The deployment target defaults to the SDK version, under the setting name the platform
        // gives.
        resolver.push(platform.deploymentTargetSetting, sdk.version);
        resolver.push("DEPLOYMENT_TARGET_SETTING_NAME", platform.deploymentTargetSetting);
        resolver.push("SWIFT_PLATFORM_TARGET_PREFIX", platform.tripleOS);
        resolver.push("LLVM_TARGET_TRIPLE_VENDOR", "apple");
        // With tripleOS "ios" and a deployment target of "17.0" this resolves to "ios17.0".
        resolver.push("LLVM_TARGET_TRIPLE_OS_VERSION",
                      platform.tripleOS + "$(" + platform.deploymentTargetSetting + ")");
        resolver.push("LLVM_TARGET_TRIPLE_SUFFIX", platform.tripleSuffix);
    }
    if (platform.tripleOS == "ios") {
        // A default device family is set only for platforms whose triple OS is "ios".
        resolver.push("TARGETED_DEVICE_FAMILY", "1");
    }
}

void pushBundleLayout(XABuildSettingsResolver &resolver, XAProductLayout layout, bool deep) {
    // A shallow bundle keeps everything directly in the wrapper: "App.app" has its executable at
    // "App.app/App".
    if (!deep) {
        resolver.push("CONTENTS_FOLDER_PATH", "$(WRAPPER_NAME)");
        resolver.push("EXECUTABLE_FOLDER_PATH", "$(CONTENTS_FOLDER_PATH)");
        resolver.push("UNLOCALIZED_RESOURCES_FOLDER_PATH", "$(CONTENTS_FOLDER_PATH)");
        resolver.push("INFOPLIST_PATH", "$(CONTENTS_FOLDER_PATH)/Info.plist");
    } else if (layout == XAProductLayout::Framework) {
        resolver.push("FRAMEWORK_VERSION", "A");
        resolver.push("CONTENTS_FOLDER_PATH", "$(WRAPPER_NAME)/Versions/$(FRAMEWORK_VERSION)");
        resolver.push("EXECUTABLE_FOLDER_PATH", "$(CONTENTS_FOLDER_PATH)");
        resolver.push("UNLOCALIZED_RESOURCES_FOLDER_PATH", "$(CONTENTS_FOLDER_PATH)/Resources");
        resolver.push("INFOPLIST_PATH", "$(UNLOCALIZED_RESOURCES_FOLDER_PATH)/Info.plist");
    } else {
        resolver.push("CONTENTS_FOLDER_PATH", "$(WRAPPER_NAME)/Contents");
        resolver.push("EXECUTABLE_FOLDER_PATH", "$(CONTENTS_FOLDER_PATH)/MacOS");
        resolver.push("UNLOCALIZED_RESOURCES_FOLDER_PATH", "$(CONTENTS_FOLDER_PATH)/Resources");
        resolver.push("INFOPLIST_PATH", "$(CONTENTS_FOLDER_PATH)/Info.plist");
    }
    resolver.push("EXECUTABLE_PATH", "$(EXECUTABLE_FOLDER_PATH)/$(EXECUTABLE_NAME)");
    resolver.push("LOCALIZED_RESOURCES_FOLDER_PATH",
                  "$(UNLOCALIZED_RESOURCES_FOLDER_PATH)/$(DEVELOPMENT_LANGUAGE).lproj");
    resolver.push("INFOSTRINGS_PATH", "$(LOCALIZED_RESOURCES_FOLDER_PATH)/InfoPlist.strings");
    resolver.push("PKGINFO_PATH", "$(CONTENTS_FOLDER_PATH)/PkgInfo");
    resolver.push("DOCUMENTATION_FOLDER_PATH", "$(LOCALIZED_RESOURCES_FOLDER_PATH)/Documentation");
    resolver.push("SCRIPTS_FOLDER_PATH", "$(UNLOCALIZED_RESOURCES_FOLDER_PATH)/Scripts");
    resolver.push("JAVA_FOLDER_PATH", "$(UNLOCALIZED_RESOURCES_FOLDER_PATH)/Java");
    // Each "NAME=Folder" string is split at "="; for example FRAMEWORKS_FOLDER_PATH becomes
    // "$(CONTENTS_FOLDER_PATH)/Frameworks".
    for (const char *folder : {"FRAMEWORKS_FOLDER_PATH=Frameworks", "SHARED_FRAMEWORKS_FOLDER_PATH=SharedFrameworks",
                               "SHARED_SUPPORT_FOLDER_PATH=SharedSupport", "PLUGINS_FOLDER_PATH=PlugIns",
                               "XPCSERVICES_FOLDER_PATH=XPCServices", "EXECUTABLES_FOLDER_PATH=Executables",
                               "PUBLIC_HEADERS_FOLDER_PATH=Headers", "PRIVATE_HEADERS_FOLDER_PATH=PrivateHeaders",
                               "MODULES_FOLDER_PATH=Modules"}) {
        std::string_view entry = folder;
        std::size_t equals = entry.find('=');
        resolver.push(entry.substr(0, equals), "$(CONTENTS_FOLDER_PATH)/" + std::string(entry.substr(equals + 1)));
    }
}

void pushProduct(XABuildSettingsResolver &resolver, const XAProductKind &kind, bool deep) {
    // Both are empty by default; only libraries push a prefix and suffix below.
    resolver.push("EXECUTABLE_PREFIX", "");
    resolver.push("EXECUTABLE_SUFFIX", "");
    // The pathcomponent operator keeps a product name such as "../x" from leaving its folder.
    resolver.push("EXECUTABLE_NAME", "$(EXECUTABLE_PREFIX)$(PRODUCT_NAME:pathcomponent)$(EXECUTABLE_SUFFIX)");
    if (!kind.machOType.empty()) {
        resolver.push("MACH_O_TYPE", std::string(kind.machOType));
    }
    switch (kind.layout) {
    case XAProductLayout::Bundle:
    case XAProductLayout::Framework:
        resolver.push("WRAPPER_EXTENSION", std::string(kind.wrapperExtension));
        resolver.push("WRAPPER_SUFFIX", ".$(WRAPPER_EXTENSION)");
        // PRODUCT_NAME "App" with extension "app" gives WRAPPER_NAME and FULL_PRODUCT_NAME
        // "App.app".
        resolver.push("WRAPPER_NAME", "$(PRODUCT_NAME:pathcomponent)$(WRAPPER_SUFFIX)");
        resolver.push("FULL_PRODUCT_NAME", "$(WRAPPER_NAME)");
        pushBundleLayout(resolver, kind.layout, deep);
        break;
    case XAProductLayout::StaticLibrary:
    case XAProductLayout::DynamicLibrary: {
        const bool isStatic = kind.layout == XAProductLayout::StaticLibrary;
        // Product "Foo" gives "libFoo.a" for a static library and "libFoo.dylib" for a dynamic
        // one.
        resolver.push("EXECUTABLE_PREFIX", "lib");
        resolver.push("EXECUTABLE_EXTENSION", isStatic ? "a" : "dylib");
        resolver.push("EXECUTABLE_SUFFIX", ".$(EXECUTABLE_EXTENSION)");
        resolver.push("FULL_PRODUCT_NAME", "$(EXECUTABLE_NAME)");
        resolver.push("EXECUTABLE_PATH", "$(EXECUTABLE_NAME)");
        // Library headers use an absolute install folder, not a folder inside the product.
        resolver.push("PUBLIC_HEADERS_FOLDER_PATH", "/usr/local/include");
        resolver.push("PRIVATE_HEADERS_FOLDER_PATH", "/usr/local/include");
        break;
    }
    case XAProductLayout::Tool:
        resolver.push("FULL_PRODUCT_NAME", "$(EXECUTABLE_NAME)");
        resolver.push("EXECUTABLE_PATH", "$(EXECUTABLE_NAME)");
        break;
    // A product of unknown type gets no wrapper or executable path settings.
    case XAProductLayout::Other:
        resolver.push("FULL_PRODUCT_NAME", "$(PRODUCT_NAME:pathcomponent)");
        break;
    }
}

void pushCompilerDefaults(XABuildSettingsResolver &resolver) {
    // Fixed defaults that do not depend on the target, the SDK or the host.
    constexpr std::pair<const char *, const char *> kDefaults[] = {
        {"ALWAYS_SEARCH_USER_PATHS", "NO"},
        {"CLANG_CXX_LANGUAGE_STANDARD", "compiler-default"},
        {"CLANG_ENABLE_MODULES", "NO"},
        {"CLANG_ENABLE_OBJC_ARC", "NO"},
        {"CODE_SIGNING_ALLOWED", "YES"},
        {"CODE_SIGNING_REQUIRED", "YES"},
        {"DEBUG_INFORMATION_FORMAT", "dwarf"},
        {"GCC_C_LANGUAGE_STANDARD", "compiler-default"},
        {"GCC_OPTIMIZATION_LEVEL", "s"},
        {"GCC_PRECOMPILE_PREFIX_HEADER", "NO"},
        {"GCC_VERSION", "com.apple.compilers.llvm.clang.1_0"},
        {"INFOPLIST_EXPAND_BUILD_SETTINGS", "YES"},
        {"ONLY_ACTIVE_ARCH", "NO"},
        {"SKIP_INSTALL", "NO"},
        {"USE_HEADERMAP", "YES"},
        {"VALIDATE_PRODUCT", "NO"},
    };
    for (const auto &[key, value] : kDefaults) {
        resolver.push(key, std::string(value));
    }
}

} // namespace

// A function-local static built on the first call and returned by reference. With BUILD_DIR
// "/p/build", CONFIGURATION "Debug" and an effective platform name "-iphoneos",
// CONFIGURATION_BUILD_DIR resolves to "/p/build/Debug-iphoneos".
const std::vector<std::pair<std::string, std::string>> &XABuildFolderDefaults() {
    static const std::vector<std::pair<std::string, std::string>> defaults = {
        {"BUILD_DIR", "$(SYMROOT)"},
        {"BUILD_ROOT", "$(SYMROOT)"},
        {"CONFIGURATION_BUILD_DIR", "$(BUILD_DIR)/$(CONFIGURATION:pathcomponent)$(EFFECTIVE_PLATFORM_NAME)"},
        {"BUILT_PRODUCTS_DIR", "$(CONFIGURATION_BUILD_DIR)"},
        {"TARGET_BUILD_DIR", "$(CONFIGURATION_BUILD_DIR)"},
        {"PROJECT_TEMP_ROOT", "$(OBJROOT)"},
        {"PROJECT_TEMP_DIR", "$(PROJECT_TEMP_ROOT)/$(PROJECT_NAME).build"},
        {"CONFIGURATION_TEMP_DIR", "$(PROJECT_TEMP_DIR)/$(CONFIGURATION:pathcomponent)$(EFFECTIVE_PLATFORM_NAME)"},
        {"TARGET_TEMP_DIR", "$(CONFIGURATION_TEMP_DIR)/$(TARGET_NAME:pathcomponent).build"},
        {"TEMP_DIR", "$(TARGET_TEMP_DIR)"},
        {"DERIVED_FILE_DIR", "$(TARGET_TEMP_DIR)/DerivedSources"},
        {"DERIVED_SOURCES_DIR", "$(DERIVED_FILE_DIR)"},
        {"OBJECT_FILE_DIR", "$(TARGET_TEMP_DIR)/Objects"},
        {"OBJECT_FILE_DIR_normal", "$(OBJECT_FILE_DIR)-normal"},
        {"SHARED_PRECOMPS_DIR", "$(PROJECT_TEMP_ROOT)/PrecompiledHeaders"},
    };
    return defaults;
}

// The groups are pushed in a fixed order. The SDK's platform also decides, through deepBundles,
// between the shallow and the deep bundle layout.
void XAPushDefaultBuildSettings(XABuildSettingsResolver &resolver, const XABuildSettingsDefaultsInput &input) {
    pushProjectAndTarget(resolver, input);
    pushFolders(resolver);
    pushDeveloperDirectory(resolver, input.developerDirectory);
    pushHost(resolver);
    pushPlatform(resolver, input.sdk);
    pushProduct(resolver, productKind(input.productType), input.sdk.platform.deepBundles);
    pushCompilerDefaults(resolver);
}
