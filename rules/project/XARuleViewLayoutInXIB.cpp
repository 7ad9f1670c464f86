// Views that Xcode marked as misplaced or as having an ambiguous layout in XIB and storyboard files that use auto
// layout. Only Xcode's own marks in the files are read: a view Xcode has not looked at yet is not found.

#include "engine/XARule.h"
#include "engine/XAXIBMarkup.h"
#include "project/XAXIB.h"

// Only flags already present in the target's XIB and storyboard files are reported; the rule reads
// nothing but context.XIBsForCheckedTarget().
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

    // Unlike the other rules here, this one runs with no check of project or target first. Each
    // view can give up to two diagnostics, one for being misplaced and one for an ambiguous
    // layout.
    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        for (const std::shared_ptr<const XAXIB> &xib : context.XIBsForCheckedTarget()) {
            // Views in files that do not use auto layout are never checked.
            if (!xib->usesAutolayout()) {
                continue;
            }
            for (const std::shared_ptr<const XAXIBView> &view : xib->allViews()) {
                // The markup is built once per view and used both in the message text and, as
                // plain text, in layoutDiagnostic.
                const XAXMLString description = XAXIBViewMarkup(*view);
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
    // The finding is a maintainability warning with absolute confidence, placed at the XIB file,
    // and carries the plain text of the view's description where other rules pass a key or path.
    static XADiagnostic layoutDiagnostic(const XAXIB &xib, const XAXMLString &description, const XAXMLString &info) {
        return diagnosticWithFile(xib.filePath(), info, description.plainString(), XADiagnosticImpactMaintainability,
                                  XADiagnosticSeverityWarning, XADiagnosticConfidenceAbsolute);
    }
};

TESSARY_REGISTER_RULE(XARuleViewLayoutInXIB)
