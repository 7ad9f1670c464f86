// iOS resources with device-specific variants ("~iphone", "~ipad") that leave a device family of the target uncovered,
// such as image~iphone.png without image~ipad.png or a plain image.png, and image sets of asset catalogs without an
// image for a targeted family. On such a device the resource is simply not found.

#include "core/XACollections.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XAResourceRuleSupport.h"
#include "engine/XARule.h"
#include "project/XAAssetCatalogSet.h"
#include "project/XAAssetCatalogSetImage.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

// A targeted device family and the device type modifier of its resources.
struct XADeviceFamilyName {
    // The numeric family value from the project's targeted-family list; asset catalog images are
    // matched against it through coversDeviceFamily.
    std::int64_t family;
    // The modifier without its "~" ("iphone" or "ipad"). Loose files are matched against it
    // through coversDeviceTypeSpecifier, and it is the text listed in findings.
    std::string deviceType;
};

// Only the iPhone and iPad families have a modifier. Any other family yields nullopt, so
// targetedFamilies drops it and it can never be reported as missing.
std::optional<std::string> deviceTypeOfFamily(std::int64_t family) {
    switch (family) {
    case XADeviceFamilyIPhone:
        return "iphone";
    case XADeviceFamilyIPad:
        return "ipad";
    default:
        return std::nullopt;
    }
}

// The file name without its device type modifiers: image~iphone.png, image~ipad.png and image.png share image.png.
std::string groupKeyOfFileName(const std::string &name) {
    std::string key = name;
    for (const std::string modifier : {"~iphone", "~ipad"}) {
        // After an erase the search resumes at the same position, because the text that followed
        // has moved there. This also catches a modifier that directly follows a removed one.
        for (std::size_t found = key.find(modifier); found != std::string::npos; found = key.find(modifier, found)) {
            key.erase(found, modifier.size());
        }
    }
    return key;
}

// Each device type is escaped as text and wrapped in code tags, joined with ", ". For example,
// {"iphone", "ipad"} becomes "<code>iphone</code>, <code>ipad</code>".
XAXMLString codeList(const std::vector<std::string> &deviceTypes) {
    std::vector<XAXMLString> codes;
    for (const std::string &deviceType : deviceTypes) {
        codes.push_back("<code>" + XAXMLString::text(deviceType) + "</code>");
    }
    return XAXMLString::joined(codes, ", ");
}

} // namespace

struct XARuleMissingDeviceTypeResource : XAProjectRule<XARuleMissingDeviceTypeResource> {
    static XAXMLString ruleName() { return XAXMLString("Missing device type resource"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Warns if a device type is not covered by the variants of a resource file. E.g. if "
                           "<code>image~iphone.png</code> exists but <code>image~ipad.png</code> does not.");
    }
    // Device-type modifiers are checked for iOS targets only, as the description returned below
    // says.
    static bool appliesToContext(XARuleContext &context) { return context.targetPlatform() == XAPlatformIOS; }
    static std::string applicationConditionDescription() { return "Applies to iOS targets."; }
    static std::vector<std::string> tags() { return {"Recommended", "Resources"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("Resource Programming Guide: iOS Supports Device-Specific Resources",
                                              "https://developer.apple.com/library/archive/documentation/Cocoa/"
                                              "Conceptual/LoadingResources/Introduction/Introduction.html#//apple_ref/"
                                              "doc/uid/10000051i-CH1-SW2")};
    }

    // The project, target and build configuration are all needed, because the targeted families
    // are read for the configuration's name. Findings for loose resources come first, then
    // findings for asset catalogs.
    static XADiagnostics applyWithContext(XARuleContext &context) {
        if (!context.project() || !context.projectTarget() || !context.projectBuildConfig()) {
            return {};
        }
        const std::vector<XADeviceFamilyName> families = targetedFamilies(context);
        // A target that names neither the iPhone nor the iPad family has no family that could be
        // uncovered.
        if (families.empty()) {
            return {};
        }
        XADiagnostics diagnostics = applyToLooseResources(*context.projectTarget(), families);
        XADiagnostics catalogDiagnostics = applyToAssetCatalogs(*context.projectTarget(), families);
        diagnostics.insert(diagnostics.end(), catalogDiagnostics.begin(), catalogDiagnostics.end());
        return diagnostics;
    }

private:
    // The target's device families that have a device type, in the target's order.
    static std::vector<XADeviceFamilyName> targetedFamilies(const XARuleContext &context) {
        std::vector<XADeviceFamilyName> families;
        // Families come from the project for this target and build configuration name, and they
        // keep that order in the missing lists.
        for (std::int64_t family : context.project()->targetedDeviceFamiliesForTarget(
                 *context.projectTarget(), context.projectBuildConfig()->name())) {
            if (const std::optional<std::string> deviceType = deviceTypeOfFamily(family)) {
                families.push_back({family, *deviceType});
            }
        }
        return families;
    }

    // The resources by file name without device modifiers, groups in the order of their first file.
    static std::vector<std::pair<std::string, std::vector<std::shared_ptr<XAProjectFile>>>>
    groupsByKey(const XAProjectTarget &target) {
        std::vector<std::pair<std::string, std::vector<std::shared_ptr<XAProjectFile>>>> groups;
        std::unordered_map<std::string, std::size_t> indexByKey;
        for (const std::shared_ptr<XAProjectFile> &file : target.resourceFiles()) {
            const std::string key = groupKeyOfFileName(file->basename());
            // emplace stores groups.size() only for a new key. That value is the position of the
            // group appended just below. For a repeated key, found points at the existing group's
            // index.
            const auto [found, isNew] = indexByKey.emplace(key, groups.size());
            if (isNew) {
                groups.emplace_back(key, std::vector<std::shared_ptr<XAProjectFile>>{});
            }
            // Within a group, files keep the target's resource order, so files.front() is the
            // group's first file in the target.
            groups[found->second].second.push_back(file);
        }
        return groups;
    }

    static XADiagnostics applyToLooseResources(const XAProjectTarget &target,
                                               const std::vector<XADeviceFamilyName> &families) {
        XADiagnostics diagnostics;
        // A group is skipped when its key, without the extension, is one of the names from
        // resourceNameVariants().
        const std::set<std::string> launchImageNames(resourceNameVariants().begin(), resourceNameVariants().end());
        for (const auto &[key, files] : groupsByKey(target)) {
            if (launchImageNames.contains(xa_stringByDeletingPathExtension(key))) {
                continue;
            }
            std::vector<std::string> missing;
            for (const XADeviceFamilyName &family : families) {
                // "@3x" images exist for iPhones only.
                const bool needed = family.deviceType != "ipad" || !xa_containsSubstring(key, "@3x");
                // A family is missing when no file of the group covers its modifier. For example,
                // a group holding only image~iphone.png, with families iphone and ipad, reports
                // "ipad".
                if (needed && std::none_of(files.begin(), files.end(), [&](const auto &file) {
                        return file->coversDeviceTypeSpecifier(family.deviceType);
                    })) {
                    missing.push_back(family.deviceType);
                }
            }
            if (!missing.empty()) {
                // There is one finding per group. It points at the group's first file and uses the
                // modifier-free key as its identifier.
                diagnostics.push_back(
                    diagnostic(files.front()->pathOnDisk(),
                               "The variants of the resource <code>" + XAXMLString::text(key) +
                                   "</code> do not cover the following device types: " + codeList(missing) + ".",
                               key));
            }
        }
        return diagnostics;
    }

    static XADiagnostics applyToAssetCatalogs(const XAProjectTarget &target,
                                              const std::vector<XADeviceFamilyName> &families) {
        XADiagnostics diagnostics;
        for (const std::shared_ptr<XAProjectFile> &catalog : target.assetCatalogs()) {
            // Only image sets are examined; other set kinds in the catalog are skipped.
            for (const std::shared_ptr<const XAAssetCatalogSet> &set : catalog->assetCatalogSets()) {
                if (set->setKind() != XAAssetCatalogSetKindImageSet) {
                    continue;
                }
                // Images of other platforms (a Watch complication, a layer of a Vision app icon) are no
                // iPhone or iPad resources; a set of only those is none either.
                const std::vector<XAAssetCatalogSetImage> &images = set->images();
                if (std::none_of(images.begin(), images.end(),
                                 [](const auto &image) { return image.isForIOSDevice(); })) {
                    continue;
                }
                std::vector<std::string> missing;
                for (const XADeviceFamilyName &family : families) {
                    // An image counts only if its file exists on disk and it covers the family. A
                    // declared slot whose file is absent still leaves that family missing.
                    if (std::none_of(images.begin(), images.end(), [&](const auto &image) {
                            return image.existsOnDisk() && image.coversDeviceFamily(family.family);
                        })) {
                        missing.push_back(family.deviceType);
                    }
                }
                if (missing.empty()) {
                    continue;
                }
                // The identifier is the set folder's name without its extension, and the message
                // names the catalog without its extension.
                diagnostics.push_back(
                    diagnostic(set->pathOnDisk(),
                               "The variants of the asset catalog ‘" +
                                   XAXMLString::text(xa_stringByDeletingPathExtension(catalog->basename())) +
                                   "’ set ‘" + XAXMLString::text(set->basename()) +
                                   "’ do not cover the following device types: " + codeList(missing) + ".",
                               xa_stringByDeletingPathExtension(xa_lastPathComponent(set->pathOnDisk()))));
            }
        }
        return diagnostics;
    }

    // Both kinds of finding share the functionality impact, error severity and high confidence.
    static XADiagnostic diagnostic(const std::optional<std::string> &path, const XAXMLString &info,
                                   const std::string &identifier) {
        return diagnosticWithFile(path, info, identifier, XADiagnosticImpactFunctionality, XADiagnosticSeverityError,
                                  XADiagnosticConfidenceHigh);
    }
};

TESSARY_REGISTER_RULE(XARuleMissingDeviceTypeResource)
