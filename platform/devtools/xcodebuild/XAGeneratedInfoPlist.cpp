/*
 * Builds a generated Info.plist dictionary from a target's build settings and writes it as XML.
 * The standard bundle keys are set first. Then every INFOPLIST_KEY_ setting is applied in the
 * map's sorted order, so such a setting can replace a standard key of the same name.
 */
#include "platform/devtools/xcodebuild/XAGeneratedInfoPlist.h"

#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "core/XAValue.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kKeyPrefix = "INFOPLIST_KEY_";
constexpr std::string_view kGenerationSuffix = "_Generation";

// The key a setting's suffix names, with the device modifier its own suffix gives.
std::string infoPlistKey(std::string key) {
    // "UIStatusBarStyle_iPad" gives "UIStatusBarStyle~ipad". Only the first matching suffix is
    // replaced.
    for (const auto &[suffix, modifier] : {std::pair<std::string_view, std::string_view>{"_iPad", "~ipad"},
                                           std::pair<std::string_view, std::string_view>{"_iPhone", "~iphone"}}) {
        if (key.ends_with(suffix)) {
            return key.substr(0, key.size() - suffix.size()) + std::string(modifier);
        }
    }
    return key;
}

XAValue infoPlistValue(const std::string &key, const std::string &value) {
    // Only the exact uppercase words become booleans; "yes" stays a string.
    if (value == "YES" || value == "NO") {
        return XAValue(value == "YES");
    }
    // The prefix test also covers the keys that carry device modifiers. The value's empty words
    // are dropped from the array.
    if (key.starts_with("UISupportedInterfaceOrientations")) {
        XAValue::Array orientations;
        for (const std::string &word : xa_sentenceWords(value)) {
            if (!word.empty()) {
                orientations.emplace_back(word);
            }
        }
        return XAValue(std::move(orientations));
    }
    return XAValue(value);
}

// The package type of the bundle's product type, where no setting gives it.
std::string packageType(const std::map<std::string, std::string> &settings) {
    auto found = settings.find("PRODUCT_TYPE");
    const std::string productType = found == settings.end() ? std::string() : found->second;
    // Any product type with this prefix counts as an application.
    if (productType.starts_with("com.apple.product-type.application")) {
        return "APPL";
    }
    if (productType.starts_with("com.apple.product-type.framework")) {
        return "FMWK";
    }
    return "BNDL";
}

} // namespace

std::string XAGeneratedInfoPlist(const std::map<std::string, std::string> &settings) {
    XADictionary plist;
    auto setFrom = [&](const char *key, const char *setting) {
        auto found = settings.find(setting);
        if (found != settings.end() && !found->second.empty()) {
            plist.set(key, XAValue(found->second));
        }
    };
    setFrom("CFBundleDevelopmentRegion", "DEVELOPMENT_LANGUAGE");
    setFrom("CFBundleExecutable", "EXECUTABLE_NAME");
    setFrom("CFBundleIdentifier", "PRODUCT_BUNDLE_IDENTIFIER");
    plist.set("CFBundleInfoDictionaryVersion", XAValue("6.0"));
    setFrom("CFBundleName", "PRODUCT_NAME");
    setFrom("CFBundlePackageType", "PRODUCT_BUNDLE_PACKAGE_TYPE");
    // An explicit PRODUCT_BUNDLE_PACKAGE_TYPE takes precedence over the type derived from
    // PRODUCT_TYPE.
    if (!plist.contains("CFBundlePackageType")) {
        plist.set("CFBundlePackageType", XAValue(packageType(settings)));
    }
    setFrom("CFBundleShortVersionString", "MARKETING_VERSION");
    setFrom("CFBundleVersion", "CURRENT_PROJECT_VERSION");
    for (const auto &[setting, value] : settings) {
        if (!setting.starts_with(kKeyPrefix) || value.empty()) {
            continue;
        }
        const std::string name = setting.substr(kKeyPrefix.size());
        if (name.ends_with(kGenerationSuffix)) {
            // INFOPLIST_KEY_UILaunchScreen_Generation = YES gives UILaunchScreen as an empty
            // dictionary. Any other value adds nothing.
            if (value == "YES") {
                plist.set(name.substr(0, name.size() - kGenerationSuffix.size()), XAValue(XADictionary()));
            }
            continue;
        }
        const std::string key = infoPlistKey(name);
        plist.set(key, infoPlistValue(key, value));
    }
    // If the conversion to XML fails, the result is empty text.
    return XAPropertyListData(XAValue(std::move(plist)), XAPropertyListFormat::XML, nullptr).value_or("");
}
