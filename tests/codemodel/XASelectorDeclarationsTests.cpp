/*
 * Tests that XAMethodDeclarationsOfSelector finds every declaration of a selector, of one method
 * kind, across a single parsed Objective-C snippet. describe turns each returned cursor into a
 * "Container.spelling" string, so each case's result can be compared as an ordered list. The first
 * test asks while an XATranslationUnitMemo is open on the snippet's unit. The second test looks
 * for NSObject's class method new, which comes from the system headers.
 */
#include "codemodel/XACodeSnippetSupport.h"
#include "codemodel/clang/XASelectorDeclarations.h"
#include "codemodel/clang/XATranslationUnitMemo.h"

namespace {

// glow is declared in the protocol, the interface, the NSObject category and the implementation.
// flicker is declared in the class extension and the implementation. dim is declared only in the
// implementation.
constexpr const char *kSource = R"(#import <Foundation/Foundation.h>
@protocol Lit
- (void)glow;
@property (class, readonly) NSInteger lampCount;
@end
@interface Lamp : NSObject <Lit>
@property (nonatomic) NSInteger brightness;
@property (nonatomic, readonly) NSString *label;
+ (instancetype)lamp;
- (void)glow;
@end
@interface Lamp ()
- (void)flicker;
@end
@interface NSObject (Lamps)
- (void)glow;
@end
@implementation Lamp
+ (NSInteger)lampCount { return 1; }
+ (instancetype)lamp { return [self new]; }
- (void)glow {}
- (void)flicker {}
- (void)dim {}
@end
)";

// Where each declaration stands: "Container.spelling" (a category as its class and name).
std::vector<std::string> describe(const std::vector<CXCursor> &declarations) {
    std::vector<std::string> descriptions;
    for (const CXCursor declaration : declarations) {
        // The semantic parent is the interface, protocol, category or implementation that holds
        // the declaration.
        const CXCursor container = XALibclang::fn().clang_getCursorSemanticParent(declaration);
        std::string containerName = XACursorDisplayName(container).value_or("?");
        // A category's display name is only its own name, so the class is read from its class
        // reference. A class extension has an empty name and so gives "Lamp()", while the Lamps
        // category gives "NSObject(Lamps)".
        if (container.kind == CXCursor_ObjCCategoryDecl) {
            containerName =
                XACursorSpelling(XAFirstChildOfKind(container, CXCursor_ObjCClassRef, CXChildVisit_Continue))
                    .value_or("?") +
                "(" + containerName + ")";
        }
        descriptions.push_back(containerName + "." + XACursorSpelling(declaration).value_or("?"));
    }
    return descriptions;
}

} // namespace

// The declarations of a selector: methods of interfaces, extensions, categories, protocols and implementations, and
// the accessors of properties (no setter of a read-only one), apart by instance and class methods.
TEST(XASelectorDeclarationsTest, FindsEveryDeclarationOfASelectorOfItsKind) {
    XAParsedSnippet snippet(kSource);
    ASSERT_SNIPPET_PARSED(snippet);
    const XATranslationUnitMemo memo(snippet.unit());
    // The search is given only this root cursor, so no cursor of a particular declaration is
    // needed to start it.
    const CXCursor anyCursor = snippet.root();
    // Each expected list is compared in order, and duplicates count. For example, "Lamp.lamp"
    // appears twice because the interface and the implementation each declare lamp.
    const struct {
        std::string selector;
        CXCursorKind kind;
        std::vector<std::string> expected;
    } cases[] = {
        {"glow", CXCursor_ObjCInstanceMethodDecl, {"Lit.glow", "Lamp.glow", "NSObject(Lamps).glow", "Lamp.glow"}},
        {"flicker", CXCursor_ObjCInstanceMethodDecl, {"Lamp().flicker", "Lamp.flicker"}},
        {"dim", CXCursor_ObjCInstanceMethodDecl, {"Lamp.dim"}},
        {"brightness", CXCursor_ObjCInstanceMethodDecl, {"Lamp.brightness"}},
        {"setBrightness:", CXCursor_ObjCInstanceMethodDecl, {"Lamp.setBrightness:"}},
        {"setLabel:", CXCursor_ObjCInstanceMethodDecl, {}},
        {"lampCount", CXCursor_ObjCClassMethodDecl, {"Lit.lampCount", "Lamp.lampCount"}},
        {"lampCount", CXCursor_ObjCInstanceMethodDecl, {}},
        {"lamp", CXCursor_ObjCClassMethodDecl, {"Lamp.lamp", "Lamp.lamp"}},
        {"lamp", CXCursor_ObjCInstanceMethodDecl, {}},
    };
    for (const auto &[selector, kind, expected] : cases) {
        // Streaming the selector names the failing case. The kind keeps class and instance methods
        // apart, so lampCount asked as an instance method finds nothing.
        EXPECT_EQ(describe(XAMethodDeclarationsOfSelector(anyCursor, selector, kind)), expected) << selector;
    }
}

// The system's declarations are there too, NSObject's class method new among them.
TEST(XASelectorDeclarationsTest, FindsTheDeclarationsOfTheSystemHeaders) {
    XAParsedSnippet snippet(kSource);
    ASSERT_SNIPPET_PARSED(snippet);
    const std::vector<std::string> found =
        describe(XAMethodDeclarationsOfSelector(snippet.root(), "new", CXCursor_ObjCClassMethodDecl));
    // Only presence is checked, since the system headers may declare new in other containers too.
    EXPECT_NE(std::find(found.begin(), found.end(), "NSObject.new"), found.end());
}
