#include "platform/devtools/swiftinterface/XASwiftProtocolWitnesses.h"

#include "platform/devtools/swiftinterface/XASwiftImportedNames.h"
#include "platform/devtools/swiftinterface/XASwiftObjCTypes.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::string capitalized(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

// The name of the type an argument has, through optionals: its last component (WKNavigation of `WKNavigation?`).
std::string argumentTypeName(const XASwiftType &type) {
    if ((type.kind == XASwiftType::Kind::Optional || type.kind == XASwiftType::Kind::ImplicitlyUnwrapped) &&
        !type.arguments.empty()) {
        return argumentTypeName(type.arguments.front());
    }
    if (type.kind != XASwiftType::Kind::Named) {
        return {};
    }
    return type.name.substr(type.name.rfind('.') + 1);
}

// Whether what is left of a selector's piece after the label is nothing or the words that end the argument's type
// (NavigationAction of WKNavigationAction, Notification of Notification).
bool isTypeSuffix(const std::string &rest, const XASwiftType &type) {
    if (rest.empty()) {
        return true;
    }
    if (!std::isupper(static_cast<unsigned char>(rest[0]))) {
        return false;
    }
    const std::string name = argumentTypeName(type);
    if (name == "Any" || name == "AnyObject") {
        return rest == "Object"; // observeValue(forKeyPath:of:...) is observeValueForKeyPath:ofObject:...
    }
    return !name.empty() && (name.ends_with(rest) || XASwiftTypeBridge::objcNameOfForeignType(name).ends_with(rest));
}

// The words that end the name of an argument's type, each a candidate for the words Swift dropped from a piece
// (Point, CGPoint of CGPoint).
std::vector<std::string> typeWords(const XASwiftType &type) {
    const std::string name = XASwiftTypeBridge::objcNameOfForeignType(argumentTypeName(type));
    std::vector<std::string> words;
    for (std::size_t start = 0; start < name.size(); ++start) {
        const bool wordStart = std::isupper(static_cast<unsigned char>(name[start])) &&
                               (start == 0 || !std::isupper(static_cast<unsigned char>(name[start - 1])) ||
                                (start + 1 < name.size() && std::islower(static_cast<unsigned char>(name[start + 1]))));
        if (wordStart) {
            words.push_back(name.substr(start));
        }
    }
    return words;
}

// Whether the first piece is the base name with the argument type's words dropped from its middle
// (convertPointToBacking of convertToBacking(_ point: CGPoint)) or from its end with a preposition before them
// (setNeedsDisplayInRect: of setNeedsDisplay(_:) of an NSRect), or the base name alone where the label is a
// preposition Swift adds (mouseDown: of mouseDown(with:)).
bool firstPieceDropsWords(const std::string &piece, const std::string &baseName, const XASwiftParameter &parameter) {
    static const std::vector<std::string> kAddedLabels = {"with", "for", "at", "in", "from", "to"};
    if (piece == baseName) {
        return std::find(kAddedLabels.begin(), kAddedLabels.end(), parameter.label) != kAddedLabels.end();
    }
    if (parameter.label != "_" && !parameter.label.empty()) {
        return false;
    }
    for (const std::string &word : typeWords(parameter.type)) {
        for (std::size_t at = piece.find(word); at != std::string::npos; at = piece.find(word, at + 1)) {
            const std::size_t after = at + word.size();
            const bool wordEnds = after == piece.size() || std::isupper(static_cast<unsigned char>(piece[after]));
            if (at > 0 && wordEnds && piece.substr(0, at) + piece.substr(after) == baseName) {
                return true;
            }
            // With the preposition before them (setNeedsDisplayInRect: of setNeedsDisplay(_ invalidRect: NSRect)).
            for (const std::string_view preposition : {"In", "At", "For", "From", "To", "On", "Of", "By"}) {
                const std::string before = piece.substr(0, at);
                if (after == piece.size() && before.ends_with(preposition) &&
                    before.substr(0, before.size() - preposition.size()) == baseName) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Whether a piece is the label (capitalised after the base name, with or without "With") followed by the words of
// the argument's type.
bool pieceMatches(const std::string &piece, const std::string &label, const XASwiftType &type, bool afterBaseName) {
    if (label == "_" || label.empty()) {
        return isTypeSuffix(piece, type);
    }
    for (const std::string &written : afterBaseName
                                          ? std::vector<std::string>{capitalized(label), "With" + capitalized(label)}
                                          : std::vector<std::string>{label}) {
        if (piece.starts_with(written) && isTypeSuffix(piece.substr(written.size()), type)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool XASwiftMemberImplementsRequirement(const XASwiftMember &member, const std::string &requirement) {
    if (member.kind == XASwiftMember::Kind::Property) {
        return requirement == member.name;
    }
    if (member.kind != XASwiftMember::Kind::Method || member.throws || member.isAsync) {
        return false;
    }
    if (member.parameters.empty()) {
        return requirement == member.name;
    }
    const std::vector<std::string> pieces = XASelectorPieces(requirement);
    if (pieces.size() != member.parameters.size()) {
        return false;
    }
    const bool firstDropsWords = firstPieceDropsWords(pieces[0], member.name, member.parameters[0]);
    if (!firstDropsWords && !pieces[0].starts_with(member.name)) {
        return false;
    }
    for (std::size_t index = firstDropsWords ? 1 : 0; index < pieces.size(); ++index) {
        const XASwiftParameter &parameter = member.parameters[index];
        const std::string piece = index == 0 ? pieces[0].substr(member.name.size()) : pieces[index];
        if (!pieceMatches(piece, parameter.label, parameter.type, index == 0)) {
            return false;
        }
    }
    return true;
}
