#include "platform/devtools/swiftinterface/XASwiftImportedNames.h"

#include "core/XAString.h"

#include <algorithm>
#include <cctype>

namespace {

bool isUpper(char character) { return std::isupper(static_cast<unsigned char>(character)) != 0; }

// The number of capitals a name begins with.
std::size_t leadingCapitals(const std::string &name) {
    std::size_t run = 0;
    while (run < name.size() && isUpper(name[run])) {
        ++run;
    }
    return run;
}

// A name with its leading capitals in lower case, but for the one that starts the next word (URLString is urlString).
std::string withLowercaseStart(const std::string &name) {
    const std::size_t run = leadingCapitals(name);
    const std::size_t lowered = run == name.size() || run <= 1 ? run : run - 1;
    return xa_asciiLowercased(name.substr(0, lowered)) + name.substr(lowered);
}

// A class's name without its prefix of capitals (FileManager of NSFileManager, URL of NSURL).
std::string withoutPrefix(const std::string &name) {
    const std::size_t run = leadingCapitals(name);
    return run >= 3 && run < name.size() ? name.substr(run - 1) : name.substr(std::min<std::size_t>(run, 2));
}

// The camel-cased words of a name (File, Manager).
std::vector<std::string> words(const std::string &name) {
    std::vector<std::string> found;
    for (std::size_t start = 0; start < name.size();) {
        std::size_t end = start + 1;
        while (end < name.size() && !isUpper(name[end])) {
            ++end;
        }
        found.push_back(name.substr(start, end - start));
        start = end;
    }
    return found;
}

std::string propertyName(const XAObjCTypedMember &member, const std::string &objcClass) {
    if (!member.swiftName.empty()) {
        return member.swiftName.substr(0, member.swiftName.find('('));
    }
    std::string name = member.selector;
    if (member.isClass && member.type == objcClass) {
        const std::vector<std::string> typeWords = words(withoutPrefix(objcClass));
        for (std::size_t count = typeWords.size(); count > 0; --count) {
            std::string suffix;
            for (std::size_t index = typeWords.size() - count; index < typeWords.size(); ++index) {
                suffix += typeWords[index];
            }
            if (name.size() > suffix.size() && name.ends_with(suffix)) {
                name.resize(name.size() - suffix.size());
                break;
            }
        }
    }
    return withLowercaseStart(name);
}

// Whether a selector's first piece is what Swift makes of the base name and the first label: the base name itself
// before an unlabelled argument, or with the label after it (fileExistsAtPath), or after the words of the result's
// type, with or without "By" (URLByAppendingPathComponent of an NSURL is appendingPathComponent,
// colorWithAlphaComponent of an NSColor withAlphaComponent).
bool firstPieceMatches(const std::string &piece, const std::string &base, const std::string &label,
                       const std::string &resultType) {
    if (label != "_") {
        return piece == base + xa_firstCharCapitalized(label) ||
               piece == base + "With" + xa_firstCharCapitalized(label) ||
               withLowercaseStart(piece) == base + xa_firstCharCapitalized(label);
    }
    if (piece == base || withLowercaseStart(piece) == base) {
        return true;
    }
    for (const std::string &joined : {xa_firstCharCapitalized(base), "By" + xa_firstCharCapitalized(base)}) {
        if (piece.size() > joined.size() && piece.ends_with(joined) &&
            xa_asciiLowercased(withoutPrefix(resultType))
                .ends_with(xa_asciiLowercased(piece.substr(0, piece.size() - joined.size())))) {
            return true;
        }
    }
    return false;
}

bool methodMatches(const XAObjCTypedMember &member, const std::string &name, const std::vector<std::string> &labels) {
    if (!member.swiftName.empty()) {
        const std::size_t open = member.swiftName.find('(');
        if (open == std::string::npos || member.swiftName.substr(0, open) != name) {
            return false;
        }
        std::vector<std::string> given =
            XASelectorPieces(member.swiftName.substr(open + 1, member.swiftName.size() - open - 2));
        return given == labels;
    }
    if (member.selector.find(':') == std::string::npos) {
        return labels.empty() && withLowercaseStart(member.selector) == name;
    }
    const std::vector<std::string> pieces = XASelectorPieces(member.selector);
    return pieces.size() == labels.size() && firstPieceMatches(pieces[0], name, labels[0], member.type) &&
           std::equal(pieces.begin() + 1, pieces.end(), labels.begin() + 1);
}

} // namespace

bool XASwiftImportsMemberAs(const XAObjCTypedMember &member, const std::string &objcClass, const std::string &name,
                            bool call, const std::vector<std::string> &labels) {
    if (member.isProperty) {
        return !call && propertyName(member, objcClass) == name;
    }
    return call && methodMatches(member, name, labels);
}

std::vector<std::string> XASelectorPieces(const std::string &selector) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char character : selector) {
        if (character == ':') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += character;
        }
    }
    return pieces;
}
