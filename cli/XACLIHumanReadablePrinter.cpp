/*
 * Writes diagnostics and rule or tag descriptions as coloured terminal text through the printer's
 * print, printBold, printWrap and printWrapAttr calls and wrapWidthForIndent. printDiagnostics
 * groups and sorts the diagnostics, and printGroup prints a header for each group. It then passes
 * each diagnostic to printDiagnosticOfGroup, which prints location, context, snippet and info
 * under one indent. File paths, contexts, snippets and paragraphs are escaped of control
 * characters before they reach the terminal. Widths are counted in UTF-16 units, with cutting and
 * underlining done whole code point by code point.
 */
#include "cli/XACLIHumanReadablePrinter.h"

#include "core/XAControlCharacterEscaping.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XAXMLText.h"
#include "engine/XADiagnosticGroup.h"
#include "engine/XARuleRegistry.h"
#include "engine/XARuleTags.h"

#include <algorithm>
#include <map>

namespace {

const XAColor kGrey = XAColor::grayColor();

// The text cut after `width` UTF-16 units, never inside a character.
std::string prefixOfUTF16Length(const std::string &text, size_t width) {
    // A code point above U+FFFF counts as two units, a surrogate pair. For "a😀b", a width of 2
    // gives "a", since the emoji would make 3, and a width of 3 gives "a😀".
    size_t units = 0;
    size_t offset = 0;
    while (offset < text.size()) {
        const XAUTF8Char character = XADecodeUTF8(text, offset);
        units += character.codePoint > 0xFFFF ? 2 : 1;
        if (units > width) {
            break;
        }
        offset += character.length;
    }
    return text.substr(0, offset);
}

// A text that is present but has empty markup counts as empty, the same as a missing one.
bool isEmpty(const std::optional<XAXMLString> &text) { return !text || text->xmlString().empty(); }

std::vector<std::string> publicRulesWithTag(const std::string &tag) {
    std::vector<std::string> shortNames;
    // Tags compare without regard to case. A non-public rule is listed only when the tag asked for
    // is the experimental one, so hidden experimental rules still show under that tag. The order
    // follows allRules.
    const std::string lowercaseTag = xa_lowercased(tag);
    for (const XARuleDescriptor *rule : XARuleRegistry::shared().allRules()) {
        const bool hasTag = std::any_of(rule->tags.begin(), rule->tags.end(), [&](const std::string &ruleTag) {
            return xa_lowercased(ruleTag) == lowercaseTag;
        });
        if (hasTag && (rule->isPublic || lowercaseTag == xa_lowercased(XARuleTagExperimental))) {
            shortNames.push_back(rule->shortName);
        }
    }
    return shortNames;
}

} // namespace

void XACLIHumanReadablePrinter::printDiagnostics(const XADiagnostics &diagnostics, const XACheckingOperation *) {
    // The first presentation; the least severe groups first.
    const std::vector<XADiagnosticGroup> groups =
        XADiagnosticGroup::sortedGroups(XADiagnosticGroup::groupsFromDiagnostics(diagnostics),
                                        {{"severity", true}, {"confidence", true}, {"ruleShortName", true}});
    // The groups are ordered by severity, then confidence, then rule short name, each ascending.
    for (const XADiagnosticGroup &group : groups) {
        printGroup(group);
    }
}

void XACLIHumanReadablePrinter::printGroup(const XADiagnosticGroup &group) {
    const XADiagnostics &diagnostics = group.diagnostics();
    // The first diagnostic speaks for the whole group in the header, so a group must hold at least
    // one.
    const XADiagnostic &representative = diagnostics.front();
    const std::string severityText = xa_uppercased(representative.severityString().value_or(""));
    print(representative.severityColor(), severityText + ": " + representative.ruleName().plainString());
    print(kGrey, " [" + representative.ruleShortName() + "]\n");
    // The indent lines the body up under the text after "SEVERITY: ": "WARNING" gives 7 + 2 = 9
    // spaces.
    const std::string indent(xa_utf16Length(severityText) + 2, ' ');
    // When every diagnostic has the same info it is printed once here, and passing !sameInfo below
    // turns off the per-diagnostic copy.
    const bool sameInfo = group.allDiagnosticsHaveSameInstanceInfo();
    if (sameInfo && !isEmpty(representative.instanceInfo())) {
        printParagraph(std::nullopt, indent, representative.instanceInfo()->attributedString());
    }
    if (!isEmpty(representative.ruleWarning())) {
        printParagraph(XAColor::yellowColor(), indent, representative.ruleWarning()->attributedString());
    }
    for (const XADiagnostic &diagnostic : diagnostics) {
        printDiagnosticOfGroup(diagnostic, indent, !sameInfo);
    }
    print(std::nullopt, "\n");
}

void XACLIHumanReadablePrinter::printDiagnosticOfGroup(const XADiagnostic &diagnostic, const std::string &indent,
                                                       bool printInfo) {
    const size_t bodyWidth = wrapWidthForIndent(indent.size());
    if (diagnostic.filePath()) {
        // The path is standardized and escaped, then cut from its start when too wide, so the file
        // name and positions at its end stay visible.
        std::string location =
            xa_stringByEscapingControlCharacters(xa_stringByStandardizingPath(*diagnostic.filePath()));
        if (const std::string positions = diagnostic.filePositionsString(); !positions.empty()) {
            location += " " + positions;
        }
        print(XAColor::greenColor(), indent + xa_truncatedToLength(location, bodyWidth, XATruncation::Start) + "\n");
    }
    if (diagnostic.positionContext()) {
        // Markup is stripped from the context before it is escaped and printed.
        const std::string context = xa_stringByStrippingXMLTags(*diagnostic.positionContext());
        print(kGrey, indent + "(in: " + xa_stringByEscapingControlCharacters(context) + ")\n");
    }
    if (diagnostic.fileSnippet()) {
        printSnippetForDiagnostic(diagnostic, indent);
        print(std::nullopt, "\n");
    }
    if (printInfo && !isEmpty(diagnostic.instanceInfo())) {
        printParagraph(std::nullopt, indent, diagnostic.instanceInfo()->attributedString());
    }
}

// The paragraph's line breaks are the markup's layout; the project texts in it were escaped when it was made.
void XACLIHumanReadablePrinter::printParagraph(const std::optional<XAColor> &color, const std::string &indent,
                                               const XAAttributedString &text) {
    printWrapAttr(color, indent, xa_attributedStringByEscapingControlCharacters(text, XALineFeeds::Kept));
    // The check reads the text's own end: one newline closes a text that already ends in a line
    // break, two close one that does not, and either way one blank line follows.
    print(std::nullopt, text.string().ends_with('\n') ? "\n" : "\n\n");
}

void XACLIHumanReadablePrinter::printSnippetForDiagnostic(const XADiagnostic &diagnostic, const std::string &indent) {
    const size_t width = wrapWidthForIndent(indent.size());
    // The code of the finding's line is shown on one line, and the underline follows its escapes.
    const XAAttributedString snippet =
        xa_attributedStringByEscapingControlCharacters(diagnostic.fileSnippet()->trimmedMarkedSnippetMultiline(false));
    const std::string &text = snippet.string();
    // Only as many UTF-16 units as the width allows are shown.
    const std::string shown = prefixOfUTF16Length(text, width);
    print(std::nullopt, "\n" + xa_indentedWith(shown, indent) + "\n");
    // The marker range comes in byte offsets of the escaped text and is turned into UTF-16 units:
    // in "é = x" with "x" at byte 5, the start becomes 4, because "é" takes two bytes but one
    // unit.
    XAStringRange marked = xa_firstRangeOfAttribute(snippet, XAAttributeName::Marker);
    if (marked.found()) {
        const size_t start = xa_utf16Length(std::string_view(text).substr(0, marked.location));
        marked = {start, xa_utf16Length(std::string_view(text).substr(marked.location, marked.length))};
    }
    print(diagnostic.severityColor(), indent + XACLISnippetUnderline(text, marked, width) + "\n");
}

std::string XACLISnippetUnderline(const std::string &line, XAStringRange markedUTF16Range, size_t width) {
    // With nothing marked, the underline is a line of `width` spaces.
    if (!markedUTF16Range.found()) {
        return std::string(width, ' ');
    }
    std::string underline;
    size_t position = 0;
    // Emits one character per code point: a space before the marked start and "~" inside it,
    // stopping at the range's end or the width. For "ab cd" with {3, 2} and width 80 it gives "
    // ~~". A code point above U+FFFF advances the position by two but adds one mark.
    for (size_t offset = 0; offset < line.size() && position < markedUTF16Range.end() && position < width;) {
        const XAUTF8Char character = XADecodeUTF8(line, offset);
        underline += position < markedUTF16Range.location ? " " : "~";
        position += character.codePoint > 0xFFFF ? 2 : 1;
        offset += character.length;
    }
    return underline;
}

void XACLIHumanReadablePrinter::printDescriptionsOfRules(const std::vector<std::string> &ruleShortNames) {
    for (const std::string &shortName : ruleShortNames) {
        const XARuleDescriptor *rule = XARuleRegistry::shared().ruleWithShortName(shortName);
        // Unknown and non-public names are skipped without a message here.
        if (!rule || !rule->isPublic) {
            continue;
        }
        print(XAColor::greenColor(), rule->shortName + "\n");
        printBold(XAColor::greenColor(), rule->ruleName.plainString() + "\n");
        // A conditionally applied rule gets its condition, markup stripped, in parentheses.
        if (rule->isConditionallyApplied()) {
            printWrap(kGrey, "", "(" + xa_stringByStrippingXMLTags(rule->applicationConditionDescription()) + ")\n");
        }
        print(kGrey, "Tags: ");
        print(XAColor::blueColor(), xa_componentsJoinedByString(rule->tags, ", ") + "\n");
        if (!rule->ruleDescription.xmlString().empty()) {
            print(std::nullopt, "\n");
            printWrapAttr(std::nullopt, "", rule->ruleDescription.attributedString());
            print(std::nullopt, "\n");
        }
        if (!rule->externalLinks.empty()) {
            print(kGrey, "\nRead more:\n");
            for (const XAExternalLink &link : rule->externalLinks) {
                printWrapAttr(kGrey, "    ", xa_stringWithBoldSystemFont(link.linkTitle));
                print(std::nullopt, "\n");
                printWrap(kGrey, "    ", link.URL.value_or(""));
                print(std::nullopt, "\n\n");
            }
        }
        // The heading is printed just before the first option found, so a rule whose groups hold
        // no options shows no Options section.
        bool printedOptionsHeading = false;
        for (const XARuleOptionGroup &group : rule->optionGroups) {
            for (const XARuleOption &option : group.options) {
                if (!printedOptionsHeading) {
                    print(kGrey, "\nOptions:\n");
                    printedOptionsHeading = true;
                }
                // Each option is named by its group's short name and its long name joined by a
                // dot.
                printBold(kGrey, "    " + group.shortName + "." + option.longName());
                print(kGrey,
                      " (" + option.valueTypeDisplayName() + ". Default: " + option.defaultValueDisplayName() + ")\n");
                printWrap(kGrey, "        ", option.optionDescription());
                print(std::nullopt, "\n");
                if (option.optionInfo()) {
                    printWrap(kGrey, "        ", "(" + *option.optionInfo() + ")");
                    print(std::nullopt, "\n");
                }
            }
        }
        print(std::nullopt, "\n\n");
    }
}

void XACLIHumanReadablePrinter::printDescriptionsOfRuleTags(const std::vector<std::string> &tagNames) {
    for (const std::string &tag : tagNames) {
        printBold(XAColor::greenColor(), tag + "\n");
        // An empty description prints nothing, the same as a missing one.
        if (const std::optional<std::string> description = XARuleDescriptionForTag(tag);
            description && !description->empty()) {
            printWrap(std::nullopt, "", *description);
            print(std::nullopt, "\n");
        }
        // Rules are matched on the tag without regard to case, with the experimental exception of
        // publicRulesWithTag.
        const std::vector<std::string> shortNames = publicRulesWithTag(tag);
        if (shortNames.empty()) {
            printBold(kGrey, "No rules currently have this tag.\n");
        } else {
            printBold(kGrey, std::to_string(shortNames.size()) + " Rules have this tag:\n");
            for (const std::string &shortName : shortNames) {
                print(kGrey, "    " + shortName + "\n");
            }
        }
        print(std::nullopt, "\n\n");
    }
}
