// Resource files whose names misspell the "@2x" resolution modifier or, on iOS, carry a device type modifier other
// than "iphone" or "ipad". The platform looks such files up by their exact names, and iOS devices have a
// case-sensitive file system, so a misspelt modifier leaves the file unused.

#include "core/XAPaths.h"
#include "core/XAString.h"
#include "engine/XARule.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <array>

namespace {

// These are the only device modifiers accepted, and they are compared exactly, so "iPad" counts as
// unknown; the description and the message list them in this order.
constexpr std::array<const char *, 2> kValidDeviceTypeModifiers = {"iphone", "ipad"};

// The pieces of the text between "~" characters, empty pieces kept ("e~" gives "e" and "").
std::vector<std::string> piecesBetweenTildes(const std::string &text) {
    // The list starts with one empty piece and each '~' opens a new one. Text without '~' gives
    // one piece (the whole text), empty text gives one empty piece, and "icon@2x~ipad" gives
    // "icon@2x" and "ipad".
    std::vector<std::string> pieces(1);
    for (char character : text) {
        if (character == '~') {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

} // namespace

struct XARuleUnknownResourceModifier : XAProjectRule<XARuleUnknownResourceModifier> {
    static XAXMLString ruleName() { return XAXMLString("Unknown resource file name modifier"); }
    // The description takes both modifiers from kValidDeviceTypeModifiers by index 0 and 1.
    static XAXMLString ruleDescription() {
        return "Device type modifiers for device-specific resource files (like <string>~" +
               XAXMLString::text(kValidDeviceTypeModifiers[0]) + "</string> or <string>~" +
               XAXMLString::text(kValidDeviceTypeModifiers[1]) +
               "</string>), as well as the resolution modifier <string>@2x</string>, must be spelled "
               "correctly (and case sensitively, due to the case-sensitive filesystem on iOS devices).";
    }
    static std::vector<std::string> tags() { return {"Recommended", "Resources"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("Resource Programming Guide: iOS Supports Device-Specific Resources",
                                              "https://developer.apple.com/library/archive/documentation/Cocoa/"
                                              "Conceptual/LoadingResources/Introduction/Introduction.html#//apple_ref/"
                                              "doc/uid/10000051i-CH1-SW2"),
                XAExternalLink::linkWithTitle("Resource Programming Guide: Specifying High-Resolution Images in iOS",
                                              "https://developer.apple.com/library/archive/documentation/Cocoa/"
                                              "Conceptual/LoadingResources/ImageSoundResources/"
                                              "ImageSoundResources.html#//apple_ref/doc/uid/10000051i-CH7-SW19")};
    }

    // For each resource file, the extension is cut from the last path component and the rest is
    // split at '~'. The first piece is checked for the resolution modifier on every platform, and
    // the second for a device modifier on iOS only.
    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        if (!context.projectTarget()) {
            return diagnostics;
        }
        const bool checksDeviceTypes = context.targetPlatform() == XAPlatformIOS;
        for (const std::shared_ptr<XAProjectFile> &file : context.projectTarget()->resourceFiles()) {
            // A file without a path on disk has no name to check and is skipped.
            if (!file->pathOnDisk()) {
                continue;
            }
            const std::string &path = *file->pathOnDisk();
            // For example, ".../logo@2X~iphone.png" gives "logo@2X~iphone", then the pieces
            // "logo@2X" and "iphone": the first is reported as a misspelt resolution modifier, and
            // the second is valid.
            const std::vector<std::string> pieces =
                piecesBetweenTildes(xa_stringByDeletingPathExtension(xa_lastPathComponent(path)));
            if (misspellsResolutionModifier(pieces.front())) {
                diagnostics.push_back(diagnostic(
                    path, XAXMLString("The <string>@2x</string> resolution modifier seems to be incorrectly spelled in "
                                      "the filename.")));
            }
            // Only the piece after the first '~' is checked, and only when such a piece exists;
            // any pieces after a second '~' are not examined.
            if (checksDeviceTypes && pieces.size() >= 2 && isUnknownDeviceTypeModifier(pieces[1])) {
                diagnostics.push_back(diagnostic(path, unknownDeviceTypeInfo(pieces[1])));
            }
        }
        return diagnostics;
    }

private:
    // The name before its device modifier ends in a resolution modifier with the "x" missing or in upper case.
    static bool misspellsResolutionModifier(const std::string &stem) {
        // Only these two endings are caught: "logo@2" and "logo@2X" are reported, while "logo@2x"
        // and "logo@3X" are not.
        return stem.ends_with("@2") || stem.ends_with("@2X");
    }

    // An empty modifier, as in "logo~" with its trailing '~', is not reported; any other modifier
    // must equal one of the valid names exactly.
    static bool isUnknownDeviceTypeModifier(const std::string &modifier) {
        return !modifier.empty() && std::none_of(kValidDeviceTypeModifiers.begin(), kValidDeviceTypeModifiers.end(),
                                                 [&](const char *valid) { return modifier == valid; });
    }

    // The escaped offending modifier comes first, followed by every valid modifier, comma
    // separated and in array order.
    static XAXMLString unknownDeviceTypeInfo(const std::string &modifier) {
        std::vector<XAXMLString> valid;
        for (const char *name : kValidDeviceTypeModifiers) {
            valid.push_back("<string>" + XAXMLString::text(name) + "</string>");
        }
        return "<string>" + XAXMLString::text(modifier) +
               "</string> is not a valid device type modifier. Valid "
               "values are: " +
               XAXMLString::joined(valid, ", ") + " (remember that iOS devices have a case sensitive filesystem).";
    }

    // Both kinds of finding share the same impact, error severity and high confidence, and pass
    // nothing in the slot where other rules pass a key.
    static XADiagnostic diagnostic(const std::string &path, const XAXMLString &info) {
        return diagnosticWithFile(path, info, std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityError,
                                  XADiagnosticConfidenceHigh);
    }
};

TESSARY_REGISTER_RULE(XARuleUnknownResourceModifier)
