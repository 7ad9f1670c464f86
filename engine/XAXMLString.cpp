#include "engine/XAXMLString.h"

#include "core/XAControlCharacterEscaping.h"
#include "core/XAString.h"
#include "core/XAXMLText.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <regex>

namespace {

constexpr std::array<std::string_view, 9> kHTMLElementTags = {"p",      "code", "pre", "div", "em",
                                                              "strong", "ul",   "ol",  "li"};
constexpr std::array<std::string_view, 10> kHTMLCodeTags = {"string",       "codesymbol",  "cfunction",    "cmacro",
                                                            "typedef",      "objcclass",   "objccategory", "objcmethod",
                                                            "objcproperty", "objcprotocol"};
// The other tags that the checker writes, shown as div elements with a class.
constexpr std::array<std::string_view, 9> kHTMLClassTags = {"filename", "filepath",    "resourcepath", "note", "accent",
                                                            "target",   "buildconfig", "marker",       "docs"};

template <std::size_t N> bool contains(const std::array<std::string_view, N> &names, const std::string &name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One tag of the markup as the HTML rendering reads it: "<name ...>", "</name>" or "<name/>".
struct MarkupTag {
    std::string name; // as written
    bool isEnd = false;
    bool isEmpty = false;
};

// The tag inside the brackets, when its name is one that the checker writes. Anything else that looks like a tag
// (an HTML element, a quoted "<id>", a name with a quote in it) is text that came from elsewhere.
std::optional<MarkupTag> checkerTag(std::string_view inside) {
    MarkupTag tag;
    if (inside.starts_with('/')) {
        tag.isEnd = true;
        inside.remove_prefix(1);
    }
    const std::size_t nameEnd = std::min(inside.find_first_of(" \t\r\n/"), inside.size());
    tag.name = std::string(inside.substr(0, nameEnd));
    tag.isEmpty = !tag.isEnd && inside.ends_with('/');
    const std::string lower = xa_lowercased(tag.name);
    if (tag.name.empty() ||
        !(contains(kHTMLElementTags, lower) || contains(kHTMLCodeTags, lower) || contains(kHTMLClassTags, lower))) {
        return std::nullopt;
    }
    return tag;
}

std::string htmlTag(const std::string &name, bool isStart) {
    const std::string lower = xa_lowercased(name);
    if (contains(kHTMLElementTags, lower)) {
        return (isStart ? "<" : "</") + name + ">";
    }
    if (contains(kHTMLCodeTags, lower)) {
        return isStart ? "<code class=\"tessary-" + name + "\">" : "</code>";
    }
    return isStart ? "<div class=\"tessary-" + name + "\">" : "</div>";
}

// The length of the entity reference at the start of the text ("&amp;", "&#65;", "&#x41;"), or 0 for none.
std::size_t entityReferenceLength(std::string_view text) {
    static const std::regex reference(R"(^&(amp|lt|gt|quot|apos|#[0-9]+|#[xX][0-9a-fA-F]+);)");
    std::match_results<std::string_view::const_iterator> match;
    return std::regex_search(text.begin(), text.end(), match, reference) ? std::size_t(match.length(0)) : 0;
}

// Text of the markup as HTML element text: entity references stay as written, and every "<", ">" and "&" that is
// not part of one becomes a reference, whether or not the writer escaped it. (The text never stands in an
// attribute, so quotes may stay.)
std::string htmlText(std::string_view text) {
    std::string html;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '<') {
            html += "&lt;";
        } else if (c == '>') {
            html += "&gt;";
        } else if (c == '&') {
            const std::size_t length = entityReferenceLength(text.substr(index));
            html += length ? std::string(text.substr(index, length)) : std::string("&amp;");
            index += length ? length - 1 : 0;
        } else {
            html += c;
        }
    }
    return html;
}

// The HTML for pages. Only the tags that the checker writes become elements, with no attribute but their class;
// every other "<...>" (an "<img ...>" in a quoted string, a tag name with a quote in it) and a "<" without a ">" is
// shown as the text it is, and text is escaped afresh. So a page never gets an element or an attribute from a
// project, whether or not a rule escaped what it quoted.
std::string htmlFromMarkup(std::string_view markup) {
    std::string html;
    std::size_t position = 0;
    while (position < markup.size()) {
        const std::size_t start = markup.find('<', position);
        const std::size_t end = start == std::string_view::npos ? start : markup.find('>', start + 1);
        if (end == std::string_view::npos) {
            html += htmlText(markup.substr(position));
            break;
        }
        html += htmlText(markup.substr(position, start - position));
        position = end + 1;
        const std::optional<MarkupTag> tag = checkerTag(markup.substr(start + 1, end - start - 1));
        if (!tag) {
            html += htmlText(markup.substr(start, end + 1 - start));
            continue;
        }
        html += htmlTag(tag->name, !tag->isEnd);
        if (tag->isEmpty) {
            html += htmlTag(tag->name, false);
        }
    }
    return html;
}

} // namespace

struct XAXMLString::Renderings {
    explicit Renderings(std::string markup) : source(std::move(markup)) {}

    const std::string source;
    std::once_flag plainOnce, htmlOnce, styledOnce, oneLineOnce;
    std::string plain, html;
    XAAttributedString styled, oneLine;
};

XAXMLString::XAXMLString() : XAXMLString(std::string(), MarkupSource{}) {}

XAXMLString::XAXMLString(std::string markup, MarkupSource)
    : renderings_(std::make_shared<Renderings>(std::move(markup))) {}

XAXMLString::XAXMLString(XAMarkupLiteral markup) : XAXMLString(std::string(markup.source()), MarkupSource{}) {}

XAXMLString XAXMLString::text(std::string_view plainText) {
    return XAXMLString(xa_escapedForXML(xa_stringByEscapingControlCharacters(plainText)), MarkupSource{});
}

XAXMLString XAXMLString::joined(const std::vector<XAXMLString> &parts, XAMarkupLiteral separator) {
    std::string markup;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        markup += index ? std::string(separator.source()) : std::string();
        markup += parts[index].xmlString();
    }
    return XAXMLString(std::move(markup), MarkupSource{});
}

XAXMLString XAXMLString::withStoredMarkup(std::string markup) { return XAXMLString(std::move(markup), MarkupSource{}); }

// A markup text's source never changes once made (its renderings are shared by its copies), so joining makes a new
// one.
XAXMLString &XAXMLString::operator+=(const XAXMLString &other) {
    *this = XAXMLString(xmlString() + other.xmlString(), MarkupSource{});
    return *this;
}

XAXMLString &XAXMLString::operator+=(XAMarkupLiteral other) {
    *this = XAXMLString(xmlString() + std::string(other.source()), MarkupSource{});
    return *this;
}

const std::string &XAXMLString::xmlString() const { return renderings_->source; }

const std::string &XAXMLString::plainString() const {
    Renderings &r = *renderings_;
    std::call_once(r.plainOnce, [&r] { r.plain = xa_stringByStrippingXMLTags(r.source); });
    return r.plain;
}

const std::string &XAXMLString::htmlString() const {
    Renderings &r = *renderings_;
    std::call_once(r.htmlOnce, [&r] { r.html = htmlFromMarkup(r.source); });
    return r.html;
}

const XAAttributedString &XAXMLString::attributedString() const {
    Renderings &r = *renderings_;
    std::call_once(r.styledOnce, [&r] { r.styled = XAStyledTextFromMarkup(r.source); });
    return r.styled;
}

const XAAttributedString &XAXMLString::attributedStringOneLine() const {
    Renderings &r = *renderings_;
    std::call_once(r.oneLineOnce, [this, &r] {
        r.oneLine = attributedString();
        xa_replaceOccurrencesOfString(r.oneLine, "\n", XAAttributedString(" "));
    });
    return r.oneLine;
}

std::size_t XAXMLString::length() const { return xa_utf16Length(xmlString()); }

std::size_t XAXMLString::hash() const { return std::hash<std::string>{}(xmlString()); }

int XAXMLString::compare(const XAXMLString &other) const {
    const int order = other.plainString().compare(plainString());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
