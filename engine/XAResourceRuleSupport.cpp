/*
 * Implements the shared resource and translation helpers, keeping no state but the cached launch
 * image names. Readable `.strings` tables come through forEachReadableStringsTable and feed both
 * the entries by key and the translation groups. XAForEachTranslationBesideReference builds the
 * groups, chooses each one's reference with XAReferenceTranslationIndex and visits the other
 * translations. Border punctuation is cut out by XATranslationBorderPunctuation and then compared
 * by XABorderPunctuationEquals, which reduces each border to a normal form with
 * borderPunctuationMeaning.
 */
#include "engine/XAResourceRuleSupport.h"

#include "codemodel/clang/XASymbolIdentity.h"
#include "core/XALocales.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XATextOffsets.h"
#include "core/XAValue.h"
#include "core/XAXMLText.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

#include <algorithm>

#include <unicode/normalizer2.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

namespace {

// A value left for translators to fill in.
bool isPlaceholderTranslation(const std::string &value) {
    const std::string word = xa_lowercased(xa_trimmed(value));
    return word == "todo" || word == "fixme";
}

// Two starts plus 5 orientations × 2 gives 12 names, "@2x" doubles that to 24, and the two device
// suffixes add 48, for 72.
std::vector<std::string> makeLaunchImageNames() {
    const std::vector<std::string> starts = {"Default", "Default-568h"};
    std::vector<std::string> names = starts;
    for (const char *orientation :
         {"-PortraitUpsideDown", "-LandscapeLeft", "-LandscapeRight", "-Portrait", "-Landscape"}) {
        for (const std::string &start : starts) {
            names.push_back(start + orientation);
        }
    }
    // The size is taken before appending, so names added in this loop are not suffixed again.
    const std::size_t withoutScale = names.size();
    for (std::size_t index = 0; index < withoutScale; ++index) {
        names.push_back(names[index] + "@2x");
    }
    const std::size_t withoutDevice = names.size();
    for (const char *device : {"iphone", "ipad"}) {
        for (std::size_t index = 0; index < withoutDevice; ++index) {
            names.push_back(names[index] + "~" + device);
        }
    }
    return names;
}

// A part that the identifier's locale names must be the locale's; one it lacks matches any.
bool partMatches(const std::optional<std::string> &itemPart, const std::optional<std::string> &localePart) {
    // An empty part counts as absent, so it matches any locale part.
    return !itemPart || itemPart->empty() || itemPart == localePart;
}

// Calls the visitor with each `.strings` resource of the target and its table, in the target's order; files that
// cannot be read are left out, since the rule on unreadable strings files reports them.
template <typename Visitor> void forEachReadableStringsTable(const XAProjectTarget &target, Visitor &&visit) {
    for (const std::shared_ptr<XAProjectFile> &file : target.resourceFiles()) {
        if (!file->isStringsFile()) {
            continue;
        }
        // A table whose value is not a dictionary is skipped as well.
        const std::optional<XAValue> table = file->stringsFileDictionary(nullptr);
        if (table && table->dictionary()) {
            visit(file, *table->dictionary());
        }
    }
}

// Punctuation of other scripts and the character it means: the ideographic full stop and comma (also in their
// half-width forms), and the Greek question mark, which Unicode makes the same as the semicolon.
constexpr std::pair<UChar32, UChar> kPunctuationOfOtherScripts[] = {
    {0x3002, u'.'}, {0xFF61, u'.'}, {0x3001, u','}, {0xFF64, u','}, {0x037E, u';'}};

// The text without the white space that stands between two other characters: French typography puts a space before
// ":", "!", "?" and "…" ("Et alors… ?"), German before "…", which changes nothing of the punctuation. White space at
// either end stays: a trailing blank is a difference of its own.
icu::UnicodeString withoutInnerWhitespace(const icu::UnicodeString &text) {
    const icu::UnicodeSet &whitespace = XAWhitespaceAndNewlineCharacterSet();
    // `start` is the length of the leading white space and `end` is where the trailing white space
    // begins; for text that is empty or all white space, start >= end and the text comes back
    // unchanged.
    const int32_t start = whitespace.span(text, 0, USET_SPAN_CONTAINED);
    const int32_t end = whitespace.spanBack(text, text.length(), USET_SPAN_CONTAINED);
    if (start >= end) {
        return text;
    }
    icu::UnicodeString result(text, 0, start);
    // Steps by code point, so a surrogate pair is never split.
    for (int32_t index = start; index < end; index = text.moveIndex32(index, 1)) {
        if (!whitespace.contains(text.char32At(index))) {
            result.append(text.char32At(index));
        }
    }
    return result.append(text, end, text.length() - end);
}

// What a border means in the language of the locale, as a text to compare.
std::string borderPunctuationMeaning(const std::string &border, const std::string &localeIdentifier) {
    // Full-width forms such as "？" become "?"; when the transform fails, the border is kept as it
    // is.
    icu::UnicodeString form = icu::UnicodeString::fromUTF8(
        xa_stringByApplyingTransform(border, "Fullwidth-Halfwidth", false).value_or(border));
    for (const auto &[character, meaning] : kPunctuationOfOtherScripts) {
        form.findAndReplace(icu::UnicodeString(character), icu::UnicodeString(meaning));
    }
    // Only Greek turns ";" into "?". U+037E has already become ";" from the table, so Greek "Τι;"
    // and English "What?" both give "?". In other languages ";" stays a semicolon.
    if (xa_languageCode(xa_localeWithLocaleIdentifier(localeIdentifier)) == "el") {
        form.findAndReplace(icu::UnicodeString(u';'), icu::UnicodeString(u'?')); // the Greek question mark
    }
    // White space is removed after the replacements. Case folding and NFC follow, so neither case
    // nor composition counts; if NFC is not available, the form is compared unnormalised.
    form = withoutInnerWhitespace(form);
    form.foldCase();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        form = nfc->normalize(form, status);
    }
    std::string meaning;
    return form.toUTF8String(meaning);
}

} // namespace

const std::vector<std::string> &resourceNameVariants() {
    // Built on the first call only; the initialisation of a function-local static runs once even
    // with several threads.
    static const std::vector<std::string> names = makeLaunchImageNames();
    return names;
}

XAStringsFileEntriesByKeyMap XAStringsFileEntriesByKey(const XAProjectTarget &target) {
    XAStringsFileEntriesByKeyMap entriesByKey;
    // Unlike the translation groups, every table's entries with the same key share one list, and
    // values that are not strings are kept.
    forEachReadableStringsTable(target, [&](const std::shared_ptr<XAProjectFile> &file, const XADictionary &table) {
        for (const auto &[key, value] : table) {
            entriesByKey[key].emplace_back(file, value);
        }
    });
    return entriesByKey;
}

bool XAAppliesToLocalizedProject(const XARuleContext &context) {
    return context.project() && context.project()->isLocalized();
}

std::vector<XATranslationGroup> XATranslationGroupsOfTarget(const XAProjectTarget &target) {
    std::vector<XATranslationGroup> groups;
    // Maps (table, key) to the group's position, so lookups go through the map while `groups`
    // keeps the order of first appearance.
    std::map<std::pair<std::string, std::string>, std::size_t> groupIndexes;
    forEachReadableStringsTable(target, [&](const std::shared_ptr<XAProjectFile> &file, const XADictionary &table) {
        const std::string tableName = xa_stringByDeletingPathExtension(file->basename());
        for (const auto &[key, value] : table) {
            const std::string *text = value.string();
            if (!text || isPlaceholderTranslation(*text)) {
                continue;
            }
            // Inserts only when absent, with groups.size() as the index the new group is about to
            // take.
            auto [found, added] = groupIndexes.try_emplace({tableName, key}, groups.size());
            if (added) {
                groups.push_back({tableName, key, {}});
            }
            groups[found->second].translations.emplace_back(file, *text);
        }
    });
    return groups;
}

std::optional<std::size_t> XAReferenceTranslationIndex(const XATranslationGroup &group, const XAProject &project) {
    const auto firstIndexWhere = [&](auto &&predicate) -> std::optional<std::size_t> {
        for (std::size_t index = 0; index < group.translations.size(); ++index) {
            if (predicate(*group.translations[index].first)) {
                return index;
            }
        }
        return std::nullopt;
    };
    // Development-region files are searched across every translation first, so a later
    // development-region file wins over an earlier Base file.
    if (std::optional<std::size_t> index =
            firstIndexWhere([&](const XAProjectFile &file) { return project.resourceFileIsDevRegionFile(file); })) {
        return index;
    }
    // An exact "Base", unlike XALocaleIdentifierMatchesLocale, which compares in lowercase.
    return firstIndexWhere([](const XAProjectFile &file) { return file.localeIdentifier() == "Base"; });
}

void XAForEachTranslationBesideReference(
    const XAProjectTarget &target, const XAProject &project,
    const std::function<void(const XATranslationGroup &group, const XATranslation &reference,
                             const XATranslation &translation)> &visit) {
    for (const XATranslationGroup &group : XATranslationGroupsOfTarget(target)) {
        const std::optional<std::size_t> referenceIndex =
            group.translations.size() < 2 ? std::nullopt : XAReferenceTranslationIndex(group, project);
        if (!referenceIndex) {
            continue;
        }
        for (std::size_t index = 0; index < group.translations.size(); ++index) {
            if (index != *referenceIndex) {
                // A group of n translations with a reference makes n − 1 calls.
                visit(group, group.translations[*referenceIndex], group.translations[index]);
            }
        }
    }
}

std::string XATranslationRegionName(const XAProjectFile &file) {
    return file.humanReadableRegionCode().value_or("global");
}

XAXMLString XATranslationKeyMarkup(const std::string &key) {
    // The key, passed through XAXMLString::text, goes inside a code tag between U+201C and U+201D
    // quotation marks.
    return "\u201C<code>" + XAXMLString::text(key) + "</code>\u201D";
}

std::pair<std::string, std::string> XATranslationBorderPunctuation(const std::string &translation,
                                                                   const std::string &punctuationChars) {
    // With punctuationChars ".?", the set gets U+3002 and U+FF61 because "." is in it; U+037E
    // joins only when ";" is. A failed transform adds nothing.
    icu::UnicodeSet border = XACharacterSetWithCharacters(punctuationChars);
    border.addAll(XACharacterSetWithCharacters(
        xa_stringByApplyingTransform(punctuationChars, "Fullwidth-Halfwidth", true).value_or("")));
    for (const auto &[character, meaning] : kPunctuationOfOtherScripts) {
        if (border.contains(meaning)) {
            border.add(character);
        }
    }
    border.addAll(XAWhitespaceAndNewlineCharacterSet());
    const auto length = static_cast<int32_t>(translation.size());
    // Both spans are byte offsets in the UTF-8 text, which substr uses as they are. For a text
    // made only of border characters, prefixEnd is the whole length and suffixStart is 0, so both
    // parts are the whole text before trimming.
    const auto prefixEnd = static_cast<std::size_t>(border.spanUTF8(translation.data(), length, USET_SPAN_CONTAINED));
    const auto suffixStart =
        static_cast<std::size_t>(border.spanBackUTF8(translation.data(), length, USET_SPAN_CONTAINED));
    // Only the inner sides are trimmed: "  ¿Qué?" with "¿?" gives "  ¿" and "?".
    return {xa_trimmedFromEnd(translation.substr(0, prefixEnd)), xa_trimmedFromStart(translation.substr(suffixStart))};
}

bool XABorderPunctuationEquals(const std::string &border, const std::string &localeIdentifier, const std::string &other,
                               const std::string &otherLocaleIdentifier) {
    // Each border is normalised with its own locale, so a Greek ";" equals an English "?".
    return borderPunctuationMeaning(border, localeIdentifier) == borderPunctuationMeaning(other, otherLocaleIdentifier);
}

XAResourcesByBaseNameAndDeviceTypeMap XAResourcesByBaseNameAndDeviceType(const XAProjectTarget &target) {
    XAResourcesByBaseNameAndDeviceTypeMap resources;
    for (const auto &[baseName, files] : target.resourcesGroupedByResourceBaseName()) {
        for (const std::shared_ptr<XAProjectFile> &file : files) {
            // "(null)" stands in for a missing name or device type. Files of different base-name
            // groups that share a key end up in one list.
            const std::string key =
                file->baseResourceName().value_or("(null)") + "~" + file->deviceTypeSpecifier().value_or("(null)");
            resources[key].push_back(file);
        }
    }
    return resources;
}

std::optional<std::vector<std::string>> XAImageFileExtensionsForPlatform(XAPlatform platform) {
    // Only these two platforms have a list; any other gets no value, which is not the same as an
    // empty list.
    switch (platform) {
    case XAPlatformIOS:
        return std::vector<std::string>{"png"};
    case XAPlatformOSX:
        return std::vector<std::string>{"png",  "jpg", "jpeg", "tiff", "tif",  "gif", "bmp",
                                        "bmpf", "ico", "cur",  "xbm",  "icns", "pdf"};
    default:
        return std::nullopt;
    }
}

bool XAIsImplicitlyUsedResourcePath(const std::string &path, XAPlatform platform, bool checkSystemIcons) {
    // The system icon check comes before the platform test, so it holds on every platform.
    if (checkSystemIcons && XAProject::resourcePathIsSystemProvidedIconNameOnPlatform(path, platform)) {
        return true;
    }
    if (platform != XAPlatformIOS) {
        return false;
    }
    const std::vector<std::string> components = xa_pathComponents(path);
    const std::string lastComponent = xa_lastPathComponent(path);
    // Any component counts, as in "App/_CodeSignature/CodeResources".
    return xa_pathExtension(path) == "mobileprovision" ||
           std::ranges::find(components, "_CodeSignature") != components.end() ||
           lastComponent == "ResourceRules.plist" || lastComponent == "PkgInfo";
}

bool XALocaleIdentifierMatchesLocale(const std::string &identifier, const icu::Locale &locale) {
    // A blank identifier, or "base" in any case such as "BASE", serves every locale.
    if (xa_trimmed(identifier).empty() || xa_lowercased(identifier) == "base") {
        return true;
    }
    const icu::Locale itemLocale = xa_localeWithLocaleIdentifier(identifier);
    // Languages must be equal. A country, script or variant the identifier names must equal the
    // locale's, so "en_GB" fails for "en_US" and "en_US" fails for a locale without a country.
    return xa_languageCode(itemLocale) == xa_languageCode(locale) &&
           partMatches(xa_countryCode(itemLocale), xa_countryCode(locale)) &&
           partMatches(xa_scriptCode(itemLocale), xa_scriptCode(locale)) &&
           partMatches(xa_variantCode(itemLocale), xa_variantCode(locale));
}

bool XAIsMainBundleExprInAppTarget(const XARuleContext &context, CXCursor cursor) {
    // The target must exist and be an application before the cursor is examined.
    return context.projectTarget() && context.projectTarget()->targetTypeIsAnApplication() &&
           XAIsMainBundleExpr(cursor);
}
