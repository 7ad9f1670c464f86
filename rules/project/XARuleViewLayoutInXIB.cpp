// Views that Xcode marked as misplaced or as having an ambiguous layout in XIB and storyboard files that use auto
// layout. Only Xcode's own marks in the files are read: a view Xcode has not looked at yet is not found.

#include "core/XAString.h"
#include "engine/XARule.h"
#include "project/XAXIB.h"

namespace {

// The longest view text that names a view; a longer one is cut.
constexpr std::size_t kMaximumViewTextLength = 50;

// The view as a message names it: its class, then its accessibility label or else its text, then its identifier (the
// markup of XAXIBView::viewIdentifierForUser, built from escaped text).
XAXMLString viewMarkup(const XAXIBView &view) {
    XAXMLString markup = "<objcclass>" + XAXMLString::text(view.viewClassName().value_or("(null)")) + "</objcclass>";
    if (view.accessibilityLabel() && !view.accessibilityLabel()->empty()) {
        markup += " <string>" + XAXMLString::text(*view.accessibilityLabel()) + "</string>";
    } else if (view.text() && !view.text()->empty()) {
        markup += " <string>" +
                  XAXMLString::text(xa_truncatedToLength(*view.text(), kMaximumViewTextLength, XATruncation::End)) +
                  "</string>";
    }
    return markup + " (id <string>" + XAXMLString::text(view.identifier().value_or("(null)")) + "</string>)";
}

} // namespace

struct XARuleViewLayoutInXIB : XAProjectRule<XARuleViewLayoutInXIB> {
    static XAXMLString ruleName() { return XAXMLString("Erroneous view layout in XIB"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("<p>Warns about views that are marked as \u2018misplaced\u2019 or \u2018ambiguous\u2019 in "
                           "XIBs or storyboards that use auto layout.</p><p>This rule relies on annotations that "
                           "Xcode adds to the files, so views that Xcode has not annotated yet yield no "
                           "diagnostics.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended", "Config"}; }
    static std::vector<XAExternalLink> externalLinks() { return {}; }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        for (const std::shared_ptr<const XAXIB> &xib : context.XIBsForCheckedTarget()) {
            if (!xib->usesAutolayout()) {
                continue;
            }
            for (const std::shared_ptr<const XAXIBView> &view : xib->allViews()) {
                const XAXMLString description = viewMarkup(*view);
                if (view->isMisplaced()) {
                    diagnostics.push_back(
                        layoutDiagnostic(*xib, description,
                                         "Misplaced view: " + description +
                                             " \u2014 the frame of this view will be different at runtime."));
                }
                if (view->layoutIsAmbiguous()) {
                    diagnostics.push_back(
                        layoutDiagnostic(*xib, description,
                                         "Ambiguous view: " + description +
                                             " \u2014 the position and size of this view are ambiguous."));
                }
            }
        }
        return diagnostics;
    }

private:
    static XADiagnostic layoutDiagnostic(const XAXIB &xib, const XAXMLString &description, const XAXMLString &info) {
        return diagnosticWithFile(xib.filePath(), info, description.plainString(), XADiagnosticImpactMaintainability,
                                  XADiagnosticSeverityWarning, XADiagnosticConfidenceAbsolute);
    }
};

TESSARY_REGISTER_RULE(XARuleViewLayoutInXIB)
