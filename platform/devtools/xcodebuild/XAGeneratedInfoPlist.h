#pragma once

// The Info.plist Xcode generates for a bundle target that has no file of its own (GENERATE_INFOPLIST_FILE = YES
// without INFOPLIST_FILE): the bundle's standard keys from the target's settings, and a key for each INFOPLIST_KEY_
// setting.
//
// - CFBundleDevelopmentRegion (DEVELOPMENT_LANGUAGE), CFBundleExecutable (EXECUTABLE_NAME), CFBundleIdentifier
//   (PRODUCT_BUNDLE_IDENTIFIER), CFBundleInfoDictionaryVersion "6.0", CFBundleName (PRODUCT_NAME),
//   CFBundlePackageType (PRODUCT_BUNDLE_PACKAGE_TYPE, else APPL, FMWK or BNDL after the product type),
//   CFBundleShortVersionString (MARKETING_VERSION) and CFBundleVersion (CURRENT_PROJECT_VERSION), each where its
//   setting has a value;
// - INFOPLIST_KEY_<Key> gives <Key>: YES and NO as booleans, the interface orientations as an array of the value's
//   words, a suffix _iPad or _iPhone as the key's device modifier (~ipad, ~iphone); INFOPLIST_KEY_<Key>_Generation =
//   YES gives <Key> as an empty dictionary (the launch screen and scene manifest Xcode fills in).

#include <map>
#include <string>

// The property list as XML text.
std::string XAGeneratedInfoPlist(const std::map<std::string, std::string> &settings);
