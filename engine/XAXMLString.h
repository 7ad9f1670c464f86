#pragma once

// Markup text: every text that a rule or the engine shows to a user (rule names, descriptions, warnings, diagnostic
// messages) is written in a small XML-like markup that says what a piece of text is (a file path, an Objective-C
// method, a string value, a note) rather than how it looks. Each output renders the same source its own way: plain
// text for sorting, searching, JSON and terminal output, HTML for the desktop pane and the rule pages, and styled
// text for the terminal printer and the desktop views.
//
// Tags: "<name ...>" opens a tag (whatever follows the first space is ignored) and "</name>" closes the innermost open
// tag, whatever name it carries. Text between tags may hold XML entity references.
//
// Markup is only what the checker itself writes: a markup text is made from string literals of the checker's code
// (XAMarkupLiteral), from text that is escaped on the way in (XAXMLString::text), by joining those, or from markup the
// checker wrote and stored before (XAXMLString::withStoredMarkup). No other string converts to it, so text read from
// a project ("<codesymbol>" + XAXMLString::text(name) + "</codesymbol>") cannot become a tag whatever a rule does.
//
// A markup text is immutable and cheap to copy (copies share the source and the renderings). Each rendering is made
// on its first request, once even when several threads ask at the same time, and kept.

#include "core/XAAttributedString.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Markup written in the checker's own code: only a string literal converts to it, and the conversion happens at
// compile time, so neither a runtime string nor a pointer to one can pass for markup.
class XAMarkupLiteral {
public:
    template <std::size_t N> consteval XAMarkupLiteral(const char (&literal)[N]) : source_(literal, N - 1) {}
    constexpr std::string_view source() const { return source_; }

private:
    std::string_view source_;
};

class XAXMLString {
public:
    // The empty markup text.
    XAXMLString();
    explicit XAXMLString(XAMarkupLiteral markup);
    // The text as markup that shows exactly it: "<", "&", quotes and the like are escaped (xa_escapedForXML), and its
    // control characters, line breaks included, are shown escaped (xa_stringByEscapingControlCharacters), so that a
    // quoted name keeps a message on its lines in every output and no terminal takes it as a command.
    static XAXMLString text(std::string_view plainText);
    // A whole number as text (a fraction is the caller's to format: it wants its own precision).
    template <typename Number>
    requires(std::is_integral_v<Number> && !std::is_same_v<Number, char> &&
             !std::is_same_v<Number, bool>) static XAXMLString text(Number number) {
        return text(std::string_view(std::to_string(number)));
    }
    // The markup texts one after the other, with the separator between each two.
    static XAXMLString joined(const std::vector<XAXMLString> &parts, XAMarkupLiteral separator);
    // Markup that the checker itself wrote and kept (its result caches, its own resources), read back as it was.
    // Never for text from a checked project: that goes through text().
    static XAXMLString withStoredMarkup(std::string markup);

    // Joining keeps each part's markup as it is.
    XAXMLString &operator+=(const XAXMLString &other);
    XAXMLString &operator+=(XAMarkupLiteral other);
    friend XAXMLString operator+(XAXMLString left, const XAXMLString &right) { return left += right; }
    friend XAXMLString operator+(XAXMLString left, XAMarkupLiteral right) { return left += right; }
    friend XAXMLString operator+(XAMarkupLiteral left, const XAXMLString &right) { return XAXMLString(left) += right; }

    // The markup source; it alone decides equality, hash and length.
    const std::string &xmlString() const;
    const std::string &description() const { return xmlString(); }

    // The source without its tags; entity references stay as written.
    const std::string &plainString() const;
    // The source as HTML: only the markup's own tags become elements (see the implementation); every other "<...>"
    // and all text arrive escaped, so a page never gets an element or attribute from a checked project.
    const std::string &htmlString() const;
    // The styled rendering: colours, font traits, quotation marks and bullets by tag, paragraph breaks between
    // blocks, entity references decoded, trimmed of white space at both ends.
    const XAAttributedString &attributedString() const;
    // The styled rendering with every line break replaced by a blank.
    const XAAttributedString &attributedStringOneLine() const;

    // The length of the source in UTF-16 units, tags included.
    std::size_t length() const;
    std::size_t hash() const;
    bool operator==(const XAXMLString &other) const { return xmlString() == other.xmlString(); }

    // The order of the other text's plain text against this one's (the other first): negative when it sorts before,
    // 0 when equal, positive after. A sort by it runs from the highest plain text to the lowest.
    int compare(const XAXMLString &other) const;

private:
    struct MarkupSource {};
    XAXMLString(std::string markup, MarkupSource);

    struct Renderings;
    std::shared_ptr<Renderings> renderings_;
};

template <> struct std::hash<XAXMLString> {
    std::size_t operator()(const XAXMLString &text) const { return text.hash(); }
};

// The markup rendered as styled text (the algorithm behind XAXMLString::attributedString).
XAAttributedString XAStyledTextFromMarkup(std::string_view markup);
