// Globals and static variables that hold an instance of a class that is not safe to use from several threads: every
// thread shares the cached instance. Code of a UIKit or AppKit class runs on the main thread only and is exempt, as
// is a declaration guarded by @synchronized, and a static variable whose every use is guarded, in such code, in a block
// that a serial queue runs (the main queue, or one the file creates serial) or in the dispatch_once() that creates it;
// so is a static variable of a function that is filled inside the function's dispatch_once() and otherwise only read:
// returned as a type without the mutable class, subscripted without being assigned to, or sent messages and asked for
// properties that the mutable class does not declare itself (-containsObject: of NSSet), so never mutating ones (a
// table built once and then only read: reading from several threads is safe). The formatter classes are documented as
// thread safe from iOS 7, so they are reported only for iOS targets that still support an earlier version.

#include "codemodel/clang/XAClassDeclarations.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAMessageSends.h"
#include "codemodel/clang/XAOperators.h"
#include "codemodel/clang/XASymbolIdentity.h"
#include "codemodel/clang/XATypeQueries.h"
#include "codemodel/clang/XAVariableDeclarations.h"
#include "engine/XARule.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char *kClassNames = "classNames";

// A class and the first versions, per platform, from which it is documented as thread safe.
struct XAThreadSafetyVersions {
    const char *className;
    const char *iOSVersion;
    const char *OSXVersion; // empty: not thread safe in any version
};

constexpr XAThreadSafetyVersions kThreadSafetyVersions[] = {{"NSDateFormatter", "7.0", ""},
                                                            {"NSNumberFormatter", "7.0", ""}};

} // namespace

struct XARuleThreadUnsafeInstanceCaching : XACursorRule<XARuleThreadUnsafeInstanceCaching> {
    static XAXMLString ruleName() { return XAXMLString("Globally caching a thread-unsafe class instance"); }
    static XAXMLString ruleDescription() {
        return XAXMLString(
            "<p>Warns about variables with global storage (globals and static variables) whose type is an object "
            "pointer to a class that is known not to be thread safe: an instance cached there is shared by every "
            "thread. Consider caching one instance per thread in the thread’s dictionary instead (see "
            "<objcmethod>-[NSThread threadDictionary]</objcmethod>).</p><p>Code in subclasses of, or categories on, "
            "UIKit or AppKit classes is not reported, since it can be assumed to run on the main thread only.</p>");
    }
    static std::vector<std::string> tags() { return {"Recommended"}; }
    static std::vector<XAExternalLink> externalLinks() {
        return {
            XAExternalLink::linkWithTitle("Threading Programming Guide: Thread Safety Summary",
                                          "https://developer.apple.com/library/archive/documentation/Cocoa/"
                                          "Conceptual/Multithreading/ThreadSafetySummary/ThreadSafetySummary.html")};
    }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(
            kClassNames, "The thread-unsafe classes to warn about", std::nullopt,
            XAOptionValue::stringArray({"NSDateFormatter", "NSNumberFormatter", "NSMutableArray",
                                        "NSMutableAttributedString", "NSMutableCharacterSet", "NSMutableData",
                                        "NSMutableDictionary", "NSMutableSet", "NSMutableString"}),
            XAOptionValueTypeStringArray)};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_VarDecl}; }

    static XADiagnostics applyToCursor(CXCursor cursor, int kind, XARuleContext &context, const XACompilationInfo &) {
        if (kind != CXCursor_VarDecl || XALibclang::fn().clang_getCursorType(cursor).kind != CXType_ObjCObjectPointer ||
            !XAVarDeclStorageIs2Or4(cursor) || isExternDeclaration(cursor)) {
            return {};
        }
        const std::string className = XACursorSpelling(XAChildAtIndex(cursor, 0)).value_or("");
        const std::vector<std::string> unsafeClasses = stringsForOption(kClassNames, context);
        if (std::find(unsafeClasses.begin(), unsafeClasses.end(), className) == unsafeClasses.end() ||
            isGuardedBySynchronized(cursor) || isInCodeOfUIKitOrAppKitClass(cursor) || isOnlyUsedSafely(cursor) ||
            isBuiltOnceAndOnlyRead(cursor, className)) {
            return {};
        }
        XAXMLString note;
        for (const XAThreadSafetyVersions &versions : kThreadSafetyVersions) {
            if (className != versions.className) {
                continue;
            }
            if (context.comparisonOfMinimumDeploymentTargetToiOSVersion(versions.iOSVersion, versions.OSXVersion) !=
                XAOrderedAscending) {
                return {};
            }
            const XAPlatform platform = context.targetPlatform();
            note = "<objcclass>" + XAXMLString::text(className) + "</objcclass> is documented as thread safe since " +
                   XAXMLString::text(XAProject::displayNameForPlatform(platform)) + " " +
                   XAXMLString::text(platform == XAPlatformIOS ? versions.iOSVersion : versions.OSXVersion) +
                   ", but the minimum deployment target is " +
                   XAXMLString::text(context.targetMinOSVersion().value_or("")) + ".";
        }
        return {diagnosticWithCursor(cursor, note, std::nullopt, XADiagnosticImpactFunctionality,
                                     XADiagnosticSeverityWarning, XADiagnosticConfidenceMedium)};
    }

private:
    // `extern T *x;` holds nothing: the variable is reported where it is defined.
    static bool isExternDeclaration(CXCursor declaration) {
        const XALibclangFunctions &clang = XALibclang::fn();
        return clang.clang_Cursor_getStorageClass(declaration) == CX_SC_Extern &&
               !clang.clang_isCursorDefinition(declaration);
    }

    static bool isGuardedBySynchronized(CXCursor declaration) {
        return !XAIsNullCursor(XAFindSameExtentInEnclosingFunction(
            declaration, [](CXCursor candidate) { return candidate.kind == CXCursor_ObjCAtSynchronizedStmt; }));
    }

    // A static variable of a function that every use outside the function's dispatch_once() only returns or reads,
    // and that the function returns as a type that is not the variable's mutable class.
    static bool isBuiltOnceAndOnlyRead(CXCursor declaration, const std::string &className) {
        const XALibclangFunctions &clang = XALibclang::fn();
        const CXCursor function = XAEnclosingFunctionOrMethod(declaration);
        if (XAIsNullCursor(function)) {
            return false;
        }
        const CXType result = XAPlainType(clang.clang_getCursorResultType(function));
        if (result.kind == CXType_ObjCObjectPointer) {
            const CXType pointee = XAPlainType(clang.clang_getPointeeType(result));
            const CXType resultClass =
                pointee.kind == CXType_ObjCObject ? clang.clang_Type_getObjCObjectBaseType(pointee) : pointee;
            if (XATypeSpelling(resultClass) == className) {
                return false;
            }
        }
        UseWalk walk{declaration, className};
        walk.walkChildren(function, false, false);
        return walk.filledOnce && !walk.otherUse;
    }

    // Records, below a cursor, the uses of the variable inside a dispatch_once() call and the others that are neither
    // the whole value of a return statement nor a read of the variable's contents. An assignment whose left side
    // names the variable writes it.
    struct UseWalk {
        CXCursor variable;
        const std::string &className;
        bool filledOnce = false;
        bool otherUse = false;

        void walkChildren(CXCursor cursor, bool insideOnce, bool returned) {
            XAVisitChildren(cursor, [&](CXCursor child) {
                walk(child, insideOnce, returned);
                return otherUse ? CXChildVisit_Break : CXChildVisit_Continue;
            });
        }

        void walk(CXCursor child, bool insideOnce, bool returned) {
            const bool once = insideOnce || XAIsCallToFunction("_dispatch_once", true, child) ||
                              XAIsCallToFunction("dispatch_once", true, child);
            if (isReferenceTo(child, variable)) {
                filledOnce = filledOnce || once;
                otherUse = otherUse || (!once && !returned);
                return;
            }
            if (!once && XAIsAssignmentOperatorKind(XABinaryOperatorKind(child)) &&
                refersTo(XAChildAtIndex(child, 0), variable)) {
                otherUse = true;
                return;
            }
            if (!once && isReadOfContents(child, variable, className)) {
                // The receiver or the subscripted base is read; the arguments or the key are uses of their own.
                unsigned index = 0;
                XAVisitChildren(child, [&](CXCursor part) {
                    if (index++ > 0) {
                        walk(part, false, false);
                    }
                    return otherUse ? CXChildVisit_Break : CXChildVisit_Continue;
                });
                return;
            }
            const bool returnedValue =
                child.kind == CXCursor_ReturnStmt || (returned && XAKindIsInList(child.kind, XAWrapperExprKinds));
            walkChildren(child, once, returnedValue);
        }
    };

    // A message whose receiver is the variable, or a property of the variable, that a class other than the variable's
    // mutable class declares (NSSet's -containsObject: and count, NSDictionary's -objectForKey:) or a protocol; or a
    // subscript of the variable (libclang shows it as an unexposed expression of the base and the key). The caller has
    // not found them on the left side of an assignment.
    static bool isReadOfContents(CXCursor cursor, CXCursor variable, const std::string &className) {
        const XALibclangFunctions &clang = XALibclang::fn();
        if (cursor.kind == CXCursor_ObjCMessageExpr || cursor.kind == CXCursor_MemberRefExpr) {
            const CXCursor receiver =
                cursor.kind == CXCursor_ObjCMessageExpr ? XAExplicitMessageReceiver(cursor) : XAChildAtIndex(cursor, 0);
            if (!isReferenceTo(XAStripParensCastsAndUnexposed(receiver), variable)) {
                return false;
            }
            const CXCursor member = clang.clang_getCursorReferenced(cursor);
            if (member.kind != CXCursor_ObjCInstanceMethodDecl && member.kind != CXCursor_ObjCPropertyDecl) {
                return false;
            }
            const CXCursor container = clang.clang_getCursorSemanticParent(member);
            if (container.kind == CXCursor_ObjCProtocolDecl) {
                return true;
            }
            const CXCursor declaringClass = XAClassOfObjCContainer(container);
            return !XAIsNullCursor(declaringClass) && XACursorSpelling(declaringClass).value_or(className) != className;
        }
        return cursor.kind == CXCursor_UnexposedExpr && XAChildCount(cursor) == 2 &&
               isReferenceTo(XAStripParensCastsAndUnexposed(XAChildAtIndex(cursor, 0)), variable);
    }

    // The class or category implementation that holds the declaration in its text. A C function or a variable written
    // inside an implementation belongs to the translation unit, so the implementations are searched by place.
    static CXCursor implementationHolding(CXCursor declaration) {
        CXCursor found = XAEnclosingObjCImplementation(declaration);
        if (!XAIsNullCursor(found)) {
            return found;
        }
        const XALibclangFunctions &clang = XALibclang::fn();
        const XACursorPosition start = XACursorExtentStart(declaration);
        const CXCursor unit = clang.clang_getTranslationUnitCursor(clang.clang_Cursor_getTranslationUnit(declaration));
        XAVisitChildren(unit, [&](CXCursor child) {
            if (XAKindIsInList(child.kind, XAObjCImplementationKinds) &&
                XACursorExtentStart(child).file == start.file && XACursorExtentStart(child).offset <= start.offset &&
                start.offset < XACursorExtentEnd(child).offset) {
                found = child;
                return CXChildVisit_Break;
            }
            return CXChildVisit_Continue;
        });
        return found;
    }

    // In a class or category implementation of a class that descends from a UIKit or AppKit class.
    static bool isInCodeOfUIKitOrAppKitClass(CXCursor declaration) {
        return isImplementationOfUIKitOrAppKitClass(implementationHolding(declaration));
    }

    static bool isImplementationOfUIKitOrAppKitClass(CXCursor implementation) {
        const XALibclangFunctions &clang = XALibclang::fn();
        if (XAIsNullCursor(implementation) || !XAKindIsInList(implementation.kind, XAObjCImplementationKinds)) {
            return false;
        }
        const CXCursor classDecl = implementation.kind == CXCursor_ObjCCategoryImplDecl
                                       ? clang.clang_getCursorReferenced(XAChildAtIndex(implementation, 0))
                                       : clang.clang_getCanonicalCursor(implementation);
        return !XAIsNullCursor(classDecl) && XAInheritsFromAppKitOrUIKit(classDecl);
    }

    // A static variable declared outside a lock (at file scope, say) whose every use in its file lies inside
    // @synchronized, in a block that a serial queue runs, in a dispatch_once() or in code of a UIKit or AppKit class:
    // each thread that reaches the instance holds the lock, runs the queue's blocks one at a time, runs once or is the
    // main thread. A variable without any use is still reported.
    static bool isOnlyUsedSafely(CXCursor declaration) {
        const XALibclangFunctions &clang = XALibclang::fn();
        if (clang.clang_Cursor_getStorageClass(declaration) != CX_SC_Static) {
            return false;
        }
        const CXCursor variable = clang.clang_getCanonicalCursor(declaration);
        const CXFile file = XACursorExtentStart(declaration).file;
        const CXCursor unit = clang.clang_getTranslationUnitCursor(clang.clang_Cursor_getTranslationUnit(declaration));
        bool used = false;
        bool unsafeUse = false;
        XAVisitChildren(unit, [&](CXCursor child) {
            if (XACursorExtentStart(child).file != file) {
                return CXChildVisit_Continue;
            }
            if (isImplementationOfUIKitOrAppKitClass(child)) {
                used = used || refersTo(child, variable);
                return CXChildVisit_Continue;
            }
            XAVisitChildren(child, [&](CXCursor descendant) {
                if (descendant.kind == CXCursor_ObjCAtSynchronizedStmt || isCallOfOnce(descendant) ||
                    isSubmissionToSerialQueue(descendant, unit, file)) {
                    used = used || refersTo(descendant, variable);
                    return CXChildVisit_Continue;
                }
                if (isReferenceTo(descendant, variable)) {
                    unsafeUse = true;
                    return CXChildVisit_Break;
                }
                return CXChildVisit_Recurse;
            });
            return unsafeUse ? CXChildVisit_Break : CXChildVisit_Continue;
        });
        return used && !unsafeUse;
    }

    static bool isCallOfOnce(CXCursor cursor) {
        return XAIsCallToFunction("dispatch_once", true, cursor) || XAIsCallToFunction("_dispatch_once", true, cursor);
    }

    // A call that hands a block to a serial queue: dispatch_sync, dispatch_async, dispatch_after or their barrier forms
    // on the main queue or on a variable that holds only serial queues that the file creates.
    static bool isSubmissionToSerialQueue(CXCursor cursor, CXCursor unit, CXFile file) {
        static constexpr std::array<std::string_view, 5> submissions = {
            "dispatch_sync", "dispatch_async", "dispatch_barrier_sync", "dispatch_barrier_async", "dispatch_after"};
        const auto submission = std::find_if(submissions.begin(), submissions.end(), [&](std::string_view name) {
            return XAIsCallToFunction(name, true, cursor);
        });
        if (submission == submissions.end()) {
            return false;
        }
        const XALibclangFunctions &clang = XALibclang::fn();
        const unsigned queueIndex = *submission == "dispatch_after" ? 1 : 0;
        if (clang.clang_Cursor_getNumArguments(cursor) <= static_cast<int>(queueIndex)) {
            return false;
        }
        const CXCursor queue = XAStripParensCastsAndUnexposed(clang.clang_Cursor_getArgument(cursor, queueIndex));
        if (XAIsCallToFunction("dispatch_get_main_queue", true, queue)) {
            return true;
        }
        return queue.kind == CXCursor_DeclRefExpr &&
               holdsOnlySerialQueues(clang.clang_getCanonicalCursor(clang.clang_getCursorReferenced(queue)), unit,
                                     file);
    }

    // Whether every value the file gives the queue variable (in its declaration or by assignment) is a queue that
    // dispatch_queue_create makes serial (with a NULL or DISPATCH_QUEUE_SERIAL attribute), and there is one.
    static bool holdsOnlySerialQueues(CXCursor queueVariable, CXCursor unit, CXFile file) {
        const XALibclangFunctions &clang = XALibclang::fn();
        if (XAIsNullCursor(queueVariable) || queueVariable.kind != CXCursor_VarDecl) {
            return false;
        }
        bool created = false;
        bool other = false;
        const auto value = [&](CXCursor expression) {
            if (isCreationOfSerialQueue(XAStripParensCastsAndUnexposed(expression))) {
                created = true;
            } else {
                other = true;
            }
        };
        XAVisitChildren(unit, [&](CXCursor child) {
            if (XACursorExtentStart(child).file != file) {
                return CXChildVisit_Continue;
            }
            if (child.kind == CXCursor_VarDecl &&
                clang.clang_equalCursors(clang.clang_getCanonicalCursor(child), queueVariable)) {
                XAVisitChildren(child, [&](CXCursor initializer) {
                    if (clang.clang_isExpression(initializer.kind)) {
                        value(initializer);
                    }
                    return CXChildVisit_Continue;
                });
            } else if (child.kind == CXCursor_BinaryOperator &&
                       XABinaryOperatorKind(child) == XABinaryOperatorKindAssign &&
                       isReferenceTo(XAStripParensCastsAndUnexposed(XAChildAtIndex(child, 0)), queueVariable)) {
                value(XAChildAtIndex(child, 1));
            }
            return other ? CXChildVisit_Break : CXChildVisit_Recurse;
        });
        return created && !other;
    }

    static bool isCreationOfSerialQueue(CXCursor expression) {
        if (!XAIsCallToFunction("dispatch_queue_create", true, expression) ||
            XALibclang::fn().clang_Cursor_getNumArguments(expression) != 2) {
            return false;
        }
        const std::string attribute =
            XACursorSourceText(XALibclang::fn().clang_Cursor_getArgument(expression, 1)).value_or("");
        return attribute == "NULL" || attribute == "nil" || attribute == "0" || attribute == "DISPATCH_QUEUE_SERIAL";
    }

    // Whether the cursor is an expression that names the variable.
    static bool isReferenceTo(CXCursor cursor, CXCursor variable) {
        const XALibclangFunctions &clang = XALibclang::fn();
        return cursor.kind == CXCursor_DeclRefExpr &&
               clang.clang_equalCursors(clang.clang_getCanonicalCursor(clang.clang_getCursorReferenced(cursor)),
                                        clang.clang_getCanonicalCursor(variable));
    }

    // Whether an expression below the cursor refers to the variable.
    static bool refersTo(CXCursor cursor, CXCursor variable) {
        bool found = false;
        XAVisitChildren(cursor, [&](CXCursor descendant) {
            if (isReferenceTo(descendant, variable)) {
                found = true;
                return CXChildVisit_Break;
            }
            return CXChildVisit_Recurse;
        });
        return found;
    }
};

TESSARY_REGISTER_RULE(XARuleThreadUnsafeInstanceCaching)
