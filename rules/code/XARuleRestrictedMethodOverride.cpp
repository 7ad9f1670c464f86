// Methods of the checked code that override a system method which must not be overridden: a method of the rule's
// table (such as -[NSManagedObject isEqual:]), or one whose documentation comment in the system headers says that
// subclasses should not override it. The comments of system headers are kept by the parser's arguments.

#include "codemodel/clang/XACodeSymbolRef.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "core/XAString.h"
#include "engine/XARule.h"

namespace {

// Same shape as the direct-call rule's row: isInstanceMethod defaults to true, and class-method
// rows pass false.
struct XAOverrideRestrictionRow {
    const char *className;
    const char *selector;
    bool isInstanceMethod = true;
};

// Rows with false are class methods, such as +[NSManagedObject alloc] and +[NSImage imageTypes].
// Matching is done per overridden cursor in diagnosticForOverride.
constexpr XAOverrideRestrictionRow kMethodsNotToOverride[] = {
    {"NSImage", "imageTypes", false},
    {"NSImage", "imageUnfilteredTypes", false},
    {"NSView", "contentCompressionResistancePriorityForOrientation:"},
    {"NSView", "contentHuggingPriorityForOrientation:"},
    {"NSView", "layoutSubtreeIfNeeded"},
    {"NSDocument", "invalidateRestorableState"},
    {"NSDocument", "presentError:"},
    {"NSDocument", "presentError:modalForWindow:delegate:didPresentSelector:contextInfo:"},
    {"NSPersistentDocument", "canAsynchronouslyWriteToURL:ofType:forSaveOperation:"},
    {"NSPersistentDocument", "hasUndoManager"},
    {"NSPersistentDocument", "setHasUndoManager:"},
    {"NSPersistentDocument", "setUndoManager:"},
    {"NSIncrementalStore", "newObjectIDForEntity:referenceObject:"},
    {"NSIncrementalStore", "referenceObjectForObjectID:"},
    {"NSAtomicStore", "objectIDForEntity:referenceObject:"},
    {"NSDocumentController", "presentError:"},
    {"NSDocumentController", "presentError:modalForWindow:delegate:didPresentSelector:contextInfo:"},
    {"NSPreferencePane", "replyToShouldUnselect:"},
    {"UIView", "sizeToFit"},
    {"UIView", "updateConstraintsIfNeeded"},
    {"UIView", "contentCompressionResistancePriorityForAxis:"},
    {"UIView", "setContentCompressionResistancePriority:forAxis:"},
    {"UIView", "setContentHuggingPriority:forAxis:"},
    {"NSTableView", "setFocusedColumn:"},
    {"IONetworkController", "handleOpen"},
    {"IONetworkController", "handleClose"},
    {"IONetworkController", "handleIsOpen"},
    {"IKImageBrowserView", "cellForItemAtIndex:"},
    {"IKImageBrowserCell", "frame"},
    {"IKImageBrowserCell", "imageBrowserView"},
    {"IKImageBrowserCell", "indexOfRepresentedItem"},
    {"IKImageBrowserCell", "isSelected"},
    {"IKImageBrowserCell", "representedItem"},
    {"NSManagedObject", "class", false},
    {"NSManagedObject", "alloc", false},
    {"NSManagedObject", "allocWithZone:", false},
    {"NSManagedObject", "new", false},
    {"NSManagedObject", "primitiveValueForKey:"},
    {"NSManagedObject", "setPrimitiveValue:forKey:"},
    {"NSManagedObject", "isEqual:"},
    {"NSManagedObject", "hash"},
    {"NSManagedObject", "superclass"},
    {"NSManagedObject", "self"},
    {"NSManagedObject", "isProxy"},
    {"NSManagedObject", "isKindOfClass:"},
    {"NSManagedObject", "isMemberOfClass:"},
    {"NSManagedObject", "conformsToProtocol:"},
    {"NSManagedObject", "respondsToSelector:"},
    {"NSManagedObject", "managedObjectContext"},
    {"NSManagedObject", "entity"},
    {"NSManagedObject", "objectID"},
    {"NSManagedObject", "isInserted"},
    {"NSManagedObject", "isUpdated"},
    {"NSManagedObject", "isDeleted"},
    {"NSManagedObject", "isFault"},
    {"NSManagedObject", "instancesRespondToSelector:"},
    {"NSManagedObject", "instanceMethodForSelector:"},
    {"NSManagedObject", "methodForSelector:"},
    {"NSManagedObject", "methodSignatureForSelector:"},
    {"NSManagedObject", "instanceMethodSignatureForSelector:"},
    {"NSManagedObject", "isSubclassOfClass:"},
};

// Searched for in the lowercased comment, so it must stay lowercase here. It then matches
// "Subclasses Should Not Override This Method" whatever the case.
constexpr const char *kRestrictionPhrase = "should not override this method";

} // namespace

struct XARuleRestrictedMethodOverride : XACursorRule<XARuleRestrictedMethodOverride> {
    static XAXMLString ruleName() { return XAXMLString("Restricted method override"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Some methods of system classes should not be overridden.");
    }
    static std::vector<std::string> tags() { return {"Recommended", "APIUsage"}; }
    // Both instance and class method declarations are visited, since the table holds both kinds.
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCInstanceMethodDecl, CXCursor_ObjCClassMethodDecl}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCInstanceMethodDecl && kind != CXCursor_ObjCClassMethodDecl) {
            return {};
        }
        // Each callback overwrites found and asks to stop once it holds a diagnostic. The first
        // overridden method that yields a finding is reported, and only one finding is made per
        // declaration.
        std::optional<XADiagnostic> found;
        XAOverriddenCursors(cursor, [&](CXCursor overridden, unsigned, bool &stop) {
            found = diagnosticForOverride(cursor, overridden);
            stop = found.has_value();
        });
        if (!found) {
            return {};
        }
        return {std::move(*found)};
    }

private:
    // The table is tried before the documentation comment. A listed method gives a high-confidence
    // finding; a phrase found only in the comment gives a medium-confidence one.
    static std::optional<XADiagnostic> diagnosticForOverride(CXCursor declaration, CXCursor overridden) {
        for (const XAOverrideRestrictionRow &row : kMethodsNotToOverride) {
            // The row's class, selector and instance flag are tested against the overridden
            // declaration, not the checked code's own method.
            if (XAMethodDeclIsMethod(row.className, row.selector, row.isInstanceMethod, overridden)) {
                return listedMethodDiagnostic(declaration, row);
            }
        }
        // The raw comment is taken from the overridden system declaration. A missing comment, or
        // one without the phrase, gives no finding.
        const std::optional<std::string> comment =
            XAStringFromCXString(XALibclang::fn().clang_Cursor_getRawCommentText(overridden));
        if (comment && xa_lowercased(*comment).find(kRestrictionPhrase) != std::string::npos) {
            return documentedRestrictionDiagnostic(declaration, overridden, *comment);
        }
        return std::nullopt;
    }

    // Builds the name from the row. For example, {"NSManagedObject", "isEqual:"} gives
    // "-[NSManagedObject isEqual:]", and {"NSImage", "imageTypes", false} gives "+[NSImage
    // imageTypes]".
    static XADiagnostic listedMethodDiagnostic(CXCursor declaration, const XAOverrideRestrictionRow &row) {
        const std::string displayName =
            std::string(row.isInstanceMethod ? "-" : "+") + "[" + row.className + " " + row.selector + "]";
        // Used only for the docs link. If appleRef has no value, the data-ref is empty.
        const XACodeSymbolRef symbol =
            XACodeSymbolRef::withObjCMethod(row.className, row.selector, row.isInstanceMethod);
        return diagnosticWithCursor(
            declaration,
            "<p>The <objcmethod>" + XAXMLString::text(displayName) +
                "</objcmethod> method should not be overridden.</p><p>See more about "
                "this from <docs data-ref=\"" +
                XAXMLString::text(symbol.appleRef().value_or("")) + "\">the documentation for this method</docs>.</p>",
            std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh);
    }

    // Quotes the whole raw comment, escaped, in a code element, and names the method by the
    // overridden cursor's display name; if that is missing, the name is empty.
    static XADiagnostic documentedRestrictionDiagnostic(CXCursor declaration, CXCursor overridden,
                                                        const std::string &comment) {
        return diagnosticWithCursor(
            declaration,
            "<p>The <objcmethod>" + XAXMLString::text(XACursorDisplayName(overridden).value_or("")) +
                "</objcmethod> method should not be overridden.</p><p>The "
                "documentation for this method says:</p> <code>" +
                XAXMLString::text(comment) + "</code>",
            std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityWarning, XADiagnosticConfidenceMedium);
    }
};

// Registers the rule so the engine runs it over method declarations.
TESSARY_REGISTER_RULE(XARuleRestrictedMethodOverride)
