/*
 * Builds the markup that messages use to name XIB views and class references. Every text taken
 * from the file passes through XAXMLString::text, so a project string cannot add tags.
 */
#include "engine/XAXIBMarkup.h"

#include "core/XAString.h"

namespace {

// The longest view text that names a view; a longer one is cut.
constexpr std::size_t kMaximumViewTextLength = 50;

} // namespace

XAXMLString XAXIBViewMarkup(const XAXIBView &view) {
    XAXMLString markup = "<objcclass>" + XAXMLString::text(view.viewClassName().value_or("(null)")) + "</objcclass>";
    // A non-empty accessibility label wins, and an empty label falls through to the view's text.
    if (view.accessibilityLabel() && !view.accessibilityLabel()->empty()) {
        markup += " <string>" + XAXMLString::text(*view.accessibilityLabel()) + "</string>";
    } else if (view.text() && !view.text()->empty()) {
        // The view text is cut at its end to 50 characters.
        markup += " <string>" +
                  XAXMLString::text(xa_truncatedToLength(*view.text(), kMaximumViewTextLength, XATruncation::End)) +
                  "</string>";
    }
    return markup + " (id <string>" + XAXMLString::text(view.identifier().value_or("(null)")) + "</string>)";
}

XAXMLString XAXIBClassReferenceMarkup(const XAXIBClassReference &reference) {
    XAXMLString markup = "<objcclass>" + XAXMLString::text(reference.className()) + "</objcclass>";
    // An empty superclass name is left out, as is a missing one.
    if (reference.superClassName() && !reference.superClassName()->empty()) {
        markup += " (superclass <objcclass>" + XAXMLString::text(*reference.superClassName()) + "</objcclass>)";
    }
    return markup;
}
