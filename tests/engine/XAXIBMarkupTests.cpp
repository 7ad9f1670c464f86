/*
 * Tests the markup that names XIB elements in messages. A view is shown as its class, then the
 * accessibility label if it is non-empty, otherwise its text, then its id. Text is cut to 49
 * characters plus an ellipsis once it passes 50. A missing class or id shows as "(null)", and XML
 * specials stay escaped. A class reference adds its superclass only when the file names a
 * non-empty one.
 */
#include "engine/XAXIBMarkup.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

TEST(XAXIBMarkupTest, AViewIsNamedByClassLabelOrTextAndIdentifier) {
    // The text of l3 is cut to its first 49 characters and an ellipsis; the 50 characters of l4
    // are kept whole. The empty text on b leaves out the quoted part. An element the markup does
    // not know gets no class.
    const struct {
        const char *xml;
        const char *markup;
    } cases[] = {
        {R"(<label id="l1" text="Hello"><accessibility key="accessibilityConfiguration" label="Greeting"/></label>)",
         "<objcclass>UILabel</objcclass> <string>Greeting</string> (id <string>l1</string>)"},
        {R"(<label id="l2" text="Hello"><accessibility key="accessibilityConfiguration" label=""/></label>)",
         "<objcclass>UILabel</objcclass> <string>Hello</string> (id <string>l2</string>)"},
        {R"(<label id="l3" text="A greeting that is far too long to show in one line of a report"/>)",
         "<objcclass>UILabel</objcclass> <string>A greeting that is far too long to show in one li…</string> "
         "(id <string>l3</string>)"},
        {R"(<label id="l4" text="Exactly fifty characters long, not one more or les"/>)",
         "<objcclass>UILabel</objcclass> <string>Exactly fifty characters long, not one more or les</string> "
         "(id <string>l4</string>)"},
        {R"(<gizmo text="Fish &amp; &lt;Chips&gt;"/>)",
         "<objcclass>(null)</objcclass> <string>Fish &amp; &lt;Chips&gt;</string> (id <string>(null)</string>)"},
        {R"(<button id="b" text=""/>)", "<objcclass>UIButton</objcclass> (id <string>b</string>)"},
    };
    for (const auto &c : cases) {
        // Each case is parsed as a document of its own, and its root element is the view.
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml)) << c.xml;
        EXPECT_EQ(XAXIBViewMarkup(XAXIBView(document.document_element())).xmlString(), c.markup) << c.xml;
    }
}

TEST(XAXIBMarkupTest, AClassReferenceNamesItsSuperclassWhenTheFileDoes) {
    XAXIBClassReference reference("XDView");
    EXPECT_EQ(XAXIBClassReferenceMarkup(reference).xmlString(), "<objcclass>XDView</objcclass>");
    // An empty superclass name is treated like none.
    reference.setSuperClassName("");
    EXPECT_EQ(XAXIBClassReferenceMarkup(reference).xmlString(), "<objcclass>XDView</objcclass>");
    // The angle brackets in the superclass name are escaped in the output.
    reference.setSuperClassName("UIView<Fancy>");
    EXPECT_EQ(XAXIBClassReferenceMarkup(reference).xmlString(),
              "<objcclass>XDView</objcclass> (superclass <objcclass>UIView&lt;Fancy&gt;</objcclass>)");
}

} // namespace
