// A method implemented in a category while another category of the same class has a method of the same name: which
// implementation the runtime uses is undefined. Conflicts with the frameworks' categories (seen in system headers,
// up the superclass chain; not the SDK completion's, which may stand for the class's own methods) are found file by
// file; conflicts between the project's own categories after the code, from the category methods every file
// recorded.

#include "codemodel/clang/XAClassDeclarations.h"
#include "codemodel/clang/XACodeModelRecords.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "engine/XADiagnosticPosition.h"
#include "engine/XARule.h"
#include "project/XASDKCompletionCriterion.h"

#include <map>
#include <tuple>

namespace {

constexpr const char *kRecordsKey = "possiblyConflictingCategoryMethods";

// Builds the warning text for both the file-by-file check and the after-code check, so that both
// report a conflict in the same words; every name and path goes through XAXMLString::text before
// it is put between the markup tags.
XAXMLString conflictText(const std::string &method, const std::string &className, const std::string &category,
                         const std::string &otherCategory, const std::string &otherFile) {
    return "The method <objcmethod>" + XAXMLString::text(method) + "</objcmethod> in <objcclass>" +
           XAXMLString::text(className) + "</objcclass> category <objccategory>" + XAXMLString::text(category) +
           "</objccategory> is in conflict with a method of the same name in category <objccategory>" +
           XAXMLString::text(otherCategory) + "</objccategory> (which is in file: <filepath>" +
           XAXMLString::text(otherFile) +
           "</filepath>). It is not defined which implementation of this method takes precedence at runtime.";
}

// Converts between the two position types: record stores positions as XASourcePosition in the
// category method record, and conflictDiagnostic turns them back with diagnosticPosition, keeping
// line, column and offset.
XASourcePosition sourcePosition(const XADiagnosticPosition &position) {
    return {unsigned(position.line), unsigned(position.column), unsigned(position.offset)};
}

XADiagnosticPosition diagnosticPosition(const XASourcePosition &position) {
    return XADiagnosticPosition::positionAtLine(position.line, position.column, position.offset);
}

// A missing name or path becomes the empty string, so two missing values compare equal to each
// other and to an empty name.
std::string textOf(const std::optional<std::string> &text) { return text.value_or(""); }

// One category method as the conflict search compares them: the class and the method, then the category and its
// file; a method recorded from several files or from its declaration and definition is one.
struct RecordedMethod {
    // Points into the records vector held by the state store, so it is valid only while that list
    // is left unchanged, which is the length of applyAfterCodeWithContext.
    const XACategoryMethodInfo *info;

    // The class and method are left out of the key because each set already holds a single class
    // and method name. A method visited at its declaration and at its definition is recorded twice
    // from the same definition, with the same category, file and start offset, so both copies give
    // one key. A record without positions uses a default position.
    auto key() const {
        const XASourcePosition start = info->cursorPositions() ? info->cursorPositions()->first() : XASourcePosition{};
        return std::make_tuple(textOf(info->categoryName()), textOf(info->cursorFilePath()), start.offset);
    }
    // std::set orders by this key and keeps only the first of two equal keys, which is how
    // duplicate records collapse into one entry.
    bool operator<(const RecordedMethod &other) const { return key() < other.key(); }
};

} // namespace

// applyToCursor adds each category method definition to a list in the state store and reports
// conflicts with system-header categories at once. applyAfterCodeWithContext reads that list back
// after every file has been checked and compares the project's categories with each other.
struct XARuleCategoryMethodConflict : XACursorRule<XARuleCategoryMethodConflict> {
    static XAXMLString ruleName() { return XAXMLString("Conflicting category methods"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("If the name of a method declared in a category is the same as a method in the original "
                           "class, or a method in another category on the same class (or even a superclass), the "
                           "behavior is undefined as to which method implementation is used at runtime.");
    }
    static std::vector<std::string> tags() { return {"Recommended"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {XAExternalLink::linkWithTitle("Programming with Objective-C: Customizing Existing Classes",
                                              "https://developer.apple.com/library/archive/documentation/Cocoa/"
                                              "Conceptual/ProgrammingWithObjectiveC/CustomizingExistingClasses/"
                                              "CustomizingExistingClasses.html")};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_ObjCInstanceMethodDecl, CXCursor_ObjCClassMethodDecl}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_ObjCInstanceMethodDecl && kind != CXCursor_ObjCClassMethodDecl) {
            return {};
        }
        const XALibclangFunctions &clang = XALibclang::fn();
        // The cursor may be a declaration in an @interface. The definition found here is what gets
        // recorded, and a method with no definition in this translation unit is neither recorded
        // nor checked.
        const CXCursor definition = clang.clang_getCursorDefinition(cursor);
        if (XAIsNullCursor(definition)) {
            return {};
        }
        // Only methods defined in a category implementation count. A class method named load is
        // left out, so several categories that each define +load never count as a conflict.
        const CXCursor implementation = clang.clang_getCursorSemanticParent(definition);
        if (implementation.kind != CXCursor_ObjCCategoryImplDecl ||
            (definition.kind == CXCursor_ObjCClassMethodDecl && XACursorSpelling(definition) == "load")) {
            return {};
        }
        // The record is stored before the extended class is resolved, so the cross-file comparison
        // still gets this method even when the system-header check below is skipped.
        context.stateStore().addValueToStateList(record(definition, implementation), kRecordsKey);
        // The first child of the category implementation refers to the extended class; if it does
        // not resolve to an @interface, there is no class to check against the frameworks'
        // categories.
        const CXCursor extendedClass = clang.clang_getCursorReferenced(XAChildAtIndex(implementation, 0));
        if (extendedClass.kind != CXCursor_ObjCInterfaceDecl) {
            return {};
        }
        return diagsForMethodDecl(cursor, implementation, extendedClass);
    }

    // Conflicts of the method with the frameworks' categories of the class, else of its nearest superclass that has
    // one. Only methods of the same kind conflict: an instance and a class method of one name never meet.
    static XADiagnostics diagsForMethodDecl(CXCursor method, CXCursor category, CXCursor classInterface) {
        const XALibclangFunctions &clang = XALibclang::fn();
        const std::string categoryName = textOf(XACursorSpelling(category));
        const std::optional<std::string> methodName = XACursorSpelling(method);
        const std::string className =
            textOf(XACursorDisplayName(clang.clang_getCursorReferenced(XAChildAtIndex(category, 0))));
        // Cuts the selector at its first colon, so "setValue:forKey:" gives "setValue". A selector
        // without a colon, such as "count", is kept whole because find returns npos. The result
        // narrows the search to categories that mention that part.
        const std::string selectorFirstPart = textOf(methodName).substr(0, textOf(methodName).find(':'));
        XADiagnostics conflicts;
        // Walks up the superclass chain until a null cursor is reached, and stops at the first
        // class whose categories produced a conflict.
        for (CXCursor interface = classInterface; !XAIsNullCursor(interface) && conflicts.empty();
             interface = XASuperclassOfInterface(interface)) {
            XAVisitKnownCategoriesOfInterfaceMentioning(
                selectorFirstPart,
                [&](CXCursor other) {
                    const std::string otherName = textOf(XACursorSpelling(other));
                    // Skips the method's own category, the SDK completion category and any
                    // category outside system headers, because the project's own categories are
                    // compared after the code instead. Returning true keeps the visit going.
                    if (otherName == categoryName || otherName == kSDKCompletionCategoryName ||
                        !XACursorIsInSystemHeader(other)) {
                        return true;
                    }
                    XAVisitChildren(other, [&](CXCursor otherMethod) {
                        // Matching on cursor kind keeps an instance method and a class method of
                        // the same name apart.
                        if (otherMethod.kind == method.kind && XACursorSpelling(otherMethod) == methodName) {
                            conflicts.push_back(diagnosticWithCursor(
                                method,
                                conflictText(textOf(XACursorDisplayName(method)), className, categoryName, otherName,
                                             textOf(XACursorFilePath(other))),
                                std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityWarning,
                                XADiagnosticConfidenceHigh));
                        }
                        return CXChildVisit_Continue;
                    });
                    return true;
                },
                interface);
        }
        return conflicts;
    }

    // Every recorded method whose class has a method of the same name in another category; the other side named is
    // the one with the smallest category name (then file), so that the text does not depend on the order of files.
    static XADiagnostics applyAfterCodeWithContext(XARuleContext &context) {
        // The list is used in place without copying, so it must not be changed while this method
        // runs. It is null when no file recorded a category method.
        const auto *records =
            context.stateStore().dangerousNonCopyingReferenceToObjectFromStateKey<std::vector<XACategoryMethodInfo>>(
                kRecordsKey);
        if (!records) {
            return {};
        }
        // Methods are grouped by class name and by the method name with its "+" or "-" sign, so an
        // instance method and a class method of one name fall into different groups. Each set is
        // sorted by category name and then file, so its first entry has the smallest category
        // name.
        std::map<std::pair<std::string, std::string>, std::set<RecordedMethod>> methodsByClassAndName;
        for (const XACategoryMethodInfo &info : *records) {
            methodsByClassAndName[{textOf(info.categoryClassName()), textOf(info.methodName())}].insert({&info});
        }
        XADiagnostics conflicts;
        for (const auto &[classAndName, methods] : methodsByClassAndName) {
            // Each set has at least one entry, because a map entry is created only by the
            // insertion that also fills it.
            const XACategoryMethodInfo &first = *methods.begin()->info;
            const auto otherCategory = std::find_if(methods.begin(), methods.end(), [&](const RecordedMethod &method) {
                return method.info->categoryName() != first.categoryName();
            });
            // Every entry has the same category name, for example one category split across two
            // files, so nothing in this group conflicts.
            if (otherCategory == methods.end()) {
                continue;
            }
            // Every method in a conflicting group is reported. With categories A, B and C, A's
            // method names B, the first entry whose category differs, while B's and C's methods
            // name A. A second file of the first category also names B.
            for (const RecordedMethod &method : methods) {
                const bool inFirstCategory = method.info->categoryName() == first.categoryName();
                conflicts.push_back(conflictDiagnostic(*method.info, inFirstCategory ? *otherCategory->info : first));
            }
        }
        return conflicts;
    }

private:
    // The class name comes from the canonical cursor of the class reference. The method name gets
    // a "+" or "-" prefix, so -description and +description are stored as different names.
    static XACategoryMethodInfo record(CXCursor definition, CXCursor implementation) {
        const XALibclangFunctions &clang = XALibclang::fn();
        XACategoryMethodInfo info;
        info.setCategoryClassName(
            XACursorDisplayName(clang.clang_getCanonicalCursor(XAChildAtIndex(implementation, 0))));
        info.setCategoryName(XACursorDisplayName(implementation));
        const std::string sign = definition.kind == CXCursor_ObjCClassMethodDecl ? "+" : "-";
        info.setMethodName(sign + textOf(XACursorDisplayName(definition)));
        info.setCursorFilePath(XACursorFilePath(definition));
        if (const auto positions = XADiagnosticPosition::startAndEndPositionsFromCursor(definition)) {
            info.setCursorPositions(XAPair(sourcePosition(positions->first()), sourcePosition(positions->second())));
        }
        return info;
    }

    // Builds a diagnostic from the file path and stored positions, because the recorded methods
    // have no cursors after the code. Without stored positions, start and end stay empty.
    static XADiagnostic conflictDiagnostic(const XACategoryMethodInfo &method, const XACategoryMethodInfo &other) {
        std::optional<XADiagnosticPosition> start;
        std::optional<XADiagnosticPosition> end;
        if (method.cursorPositions()) {
            start = diagnosticPosition(method.cursorPositions()->first());
            end = diagnosticPosition(method.cursorPositions()->second());
        }
        return diagnosticWithFile(
            method.cursorFilePath(), start, end, std::nullopt,
            conflictText(textOf(method.methodName()), textOf(method.categoryClassName()), textOf(method.categoryName()),
                         textOf(other.categoryName()), textOf(other.cursorFilePath())),
            std::nullopt, XADiagnosticImpactFunctionality, XADiagnosticSeverityWarning, XADiagnosticConfidenceHigh);
    }
};

TESSARY_REGISTER_RULE(XARuleCategoryMethodConflict)
