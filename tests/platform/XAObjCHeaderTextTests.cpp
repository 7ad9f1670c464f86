/*
 * Feeds Objective-C header text to XAReadObjCHeaderDeclarations, which fills one
 * XAObjCHeaderDeclarations with classes, superclasses, selectors by class and protocol,
 * enumerations, block types, typedefs, function results and typed members, and checks what it
 * keeps and what it leaves out. XAReadHeaderImports is checked alongside; it splits import lines
 * into module names and header file names. Each test reads one raw string into a fresh
 * declarations object, so every expectation reflects that text alone.
 */
#include "platform/devtools/xcodebuild/XAObjCHeaderText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Declarations as headers write them: selectors over several lines, properties with attributes and macros, forward
// declarations that declare no protocol, categories that add to their class, generic classes, enumerations of both
// kinds, typedefs of values and pointers.
TEST(ObjCHeaderText, ReadsClassesProtocolsEnumerationsAndBlockTypes) {
    XAObjCHeaderDeclarations declarations;
    XAReadObjCHeaderDeclarations(R"(@protocol XAPlayerDelegate, XAOther;
@class XAPlayer;
typedef NS_ENUM(NSInteger, XAPlayerState) { XAPlayerStateIdle };
typedef CF_ENUM(int32_t, XAPlayerCap) { XAPlayerCapRound };
typedef NSInteger XAPlayerLevel NS_TYPED_EXTENSIBLE_ENUM;
typedef NSString *XAPlayerKey NS_TYPED_ENUM;
typedef void (^XAPlayerFinished)(BOOL finished);
typedef struct {
    int x; // the typedef's first field
} XAPoint API_AVAILABLE(macos(10.15));
// A typedef is no place for a class:
@class XAPlayerItem;
@protocol XAPlayerDelegate <NSObject>
- (void)player:(XAPlayer *)player
    didChangeState:(XAPlayerState)state API_AVAILABLE(macos(10.15));
@optional
@property (nonatomic, readonly, getter=isReady) BOOL ready NS_SWIFT_NAME(ready);
+ (instancetype)sharedDelegate;
@end
@interface XAPlayer : NSObject <XAPlayerDelegate>
- (void)playItem:(nullable id)item atTime:(NSTimeInterval)time;
@end
@interface XAPlayer (Seeking)
- (void)seekToTime:(NSTimeInterval)time;
- (void)setNeedsDisplay:(BOOL)needsDisplay NS_UNAVAILABLE;
- (void)seek NS_SWIFT_UNAVAILABLE("Use seekToTime:");
@end
NS_INLINE XAPoint XAPointMake(int x) {
    XAPoint point = {x};
    return point;
}
extern XAPlayerLevel XAPlayerLevelOf(XAPlayer *player);
@interface XAPromise<T> : NSObject
- (void)fulfill:(T)value;
@end
@interface XARenegablePromise<__covariant T, U>: XAPromise<T>
@end
)",
                                 declarations);
    // The @class lines for XAPlayer and XAPlayerItem add nothing of their own, a category does not
    // add its class a second time, and generic parameters are dropped from class names.
    EXPECT_EQ(declarations.classes, (std::set<std::string>{"XAPlayer", "XAPromise", "XARenegablePromise"}));
    EXPECT_EQ(declarations.superclasses.at("XAPlayer"), "NSObject");
    // The superclass is stored without its generic arguments, so `XAPromise<T>` becomes
    // "XAPromise", and the missing space before the colon still parses.
    EXPECT_EQ(declarations.superclasses.at("XARenegablePromise"), "XAPromise");
    EXPECT_EQ(declarations.classMembers.at("XAPromise"), std::vector<std::string>{"fulfill:"});
    // Category members are appended to the class's list in header order. The NS_UNAVAILABLE and
    // NS_SWIFT_UNAVAILABLE methods (setNeedsDisplay:, seek) are left out.
    EXPECT_EQ(declarations.classMembers.at("XAPlayer"), (std::vector<std::string>{"playItem:atTime:", "seekToTime:"}));
    // Exactly one protocol, because `@protocol XAPlayerDelegate, XAOther;` only forward-declares.
    ASSERT_EQ(declarations.protocols.size(), 1u);
    // The selector split over two lines is joined as "player:didChangeState:". The property counts
    // under its name "ready", not its getter isReady, and members after @optional are still
    // listed.
    EXPECT_EQ(declarations.protocols.at("XAPlayerDelegate"),
              (std::vector<std::string>{"player:didChangeState:", "ready", "sharedDelegate"}));
    // NS_ENUM, CF_ENUM and NS_TYPED_EXTENSIBLE_ENUM each map the type's name to its underlying
    // integer type.
    EXPECT_EQ(declarations.enumerations,
              (std::map<std::string, std::string>{
                  {"XAPlayerState", "NSInteger"}, {"XAPlayerLevel", "NSInteger"}, {"XAPlayerCap", "int32_t"}}));
    EXPECT_EQ(declarations.blockTypes, std::set<std::string>{"XAPlayerFinished"});
    // A pointer typedef maps to the class it points to. A value typedef and an anonymous struct
    // map to "". XAPlayerLevel sits both here and among the enumerations, while the block typedef
    // sits only in blockTypes.
    EXPECT_EQ(declarations.typedefs, (std::map<std::string, std::string>{
                                         {"XAPlayerKey", "NSString"}, {"XAPlayerLevel", ""}, {"XAPoint", ""}}));

    // Both an NS_INLINE definition and an extern declaration record their result type; the body of
    // XAPointMake adds no entry.
    EXPECT_EQ(declarations.functionResults,
              (std::map<std::string, std::string>{{"XAPointMake", "XAPoint"}, {"XAPlayerLevelOf", "XAPlayerLevel"}}));

    std::set<std::string> modules;
    std::set<std::string> headers;
    // An angled #import yields both a module name and the file name "AppKit.h". A quoted #include,
    // even with spaces after '#', yields only its file name. Per the expectations, `@import
    // Foundation` adds to neither set.
    XAReadHeaderImports("#import <AppKit/AppKit.h>\n#  include \"Defines.h\"\n@import Foundation;\n", modules, headers);
    EXPECT_EQ(modules, std::set<std::string>{"AppKit"});
    EXPECT_EQ(headers, (std::set<std::string>{"AppKit.h", "Defines.h"}));
}

// What a comment shows as an example, or a block under `#if 0` holds, is not declared; a string that holds `//` or
// `/*` hides nothing after it, and the `#else` branch of `#if 0` is read.
TEST(ObjCHeaderText, LeavesOutCommentsAndBlocksSwitchedOff) {
    XAObjCHeaderDeclarations declarations;
    XAReadObjCHeaderDeclarations(R"(#define XASite @"https://example.com/*"
#define XAQuote '"'
/* How the state looked before it became a class:
    ```
    typedef struct {
        NSInteger days;
    } XATrialState;
    ```
*/
// @interface XAOld : NSObject
#if 0
@interface XAOff : NSObject
#ifdef DEBUG
@end
#endif
typedef int XAOffLevel;
#else
@interface XAOn : NSObject
@end
#endif
#if 0 // kept for the old build
typedef int XAGone;
#endif
typedef struct { int x; } XAKept;
)",
                                 declarations);
    // Only XAOn is expected: the `#if 0` body is skipped, including the @end inside its nested
    // #ifdef, while the #else branch is read. The class named in a line comment is ignored.
    EXPECT_EQ(declarations.classes, std::set<std::string>{"XAOn"});
    EXPECT_EQ(declarations.typedefs, (std::map<std::string, std::string>{{"XAKept", ""}}));
}

// The members whose values are objects of a class, as a chain of Swift members goes through them: properties named by
// an acronym, class properties and methods, results of instancetype and of generic classes, nullability from the
// attributes or the type, NS_SWIFT_NAME; scalars, `id` and unavailable members are none.
TEST(ObjCHeaderText, ReadsTheClassesOfMembersThatHoldObjects) {
    XAObjCHeaderDeclarations declarations;
    XAReadObjCHeaderDeclarations(R"(NS_ASSUME_NONNULL_BEGIN
@interface XALibrary : NSObject
@property (class, readonly, strong) XALibrary *defaultLibrary;
@property (nullable, readonly, copy) NSURL *URL API_AVAILABLE(macos(10.10));
@property (readonly) NSArray<NSString *> *names;
@property (readonly) NSInteger count;
@property (readonly) id delegate;
- (instancetype)initWithName:(NSString *)name;
- (NSURL * _Nullable)URLByAppendingName:(NSString *)name isFolder:(BOOL)folder;
- (XALibrary *)legacyLibrary NS_UNAVAILABLE;
@end
@interface NSFileManager (XAPaths)
@property (readonly, nonatomic) NSURL *xa_supportFolder
    NS_SWIFT_NAME(supportFolder);
@end
NS_ASSUME_NONNULL_END
)",
                                 declarations);
    // Mirrors the fields of XAObjCTypedMember, plus the owning class, so found and expected
    // members compare field by field.
    struct Expected {
        std::string owner, selector, swiftName, type;
        bool nullable, isClass, isProperty;
    };
    // No entry for count (a scalar), delegate (`id`) or legacyLibrary (NS_UNAVAILABLE).
    // instancetype resolves to the owner, and generic arguments are dropped (NSArray). Nullability
    // comes from the `nullable` attribute or `_Nullable`; otherwise NS_ASSUME_NONNULL holds. The
    // category's property belongs to NSFileManager and takes its swiftName from the NS_SWIFT_NAME
    // on the next line.
    const std::vector<Expected> expected = {
        {"XALibrary", "defaultLibrary", "", "XALibrary", false, true, true},
        {"XALibrary", "URL", "", "NSURL", true, false, true},
        {"XALibrary", "names", "", "NSArray", false, false, true},
        {"XALibrary", "initWithName:", "", "XALibrary", false, false, false},
        {"XALibrary", "URLByAppendingName:isFolder:", "", "NSURL", true, false, false},
        {"NSFileManager", "xa_supportFolder", "supportFolder", "NSURL", false, false, true},
    };
    std::vector<Expected> found;
    // Flattens typedMembers, keyed by owner, into one list, so the lookups below ignore both map
    // order and member order.
    for (const auto &[owner, members] : declarations.typedMembers) {
        for (const XAObjCTypedMember &member : members) {
            found.push_back({owner, member.selector, member.swiftName, member.type, member.nullable, member.isClass,
                             member.isProperty});
        }
    }
    // Comparing sizes first makes an unexpected extra member fail, which the lookups alone would
    // not catch.
    ASSERT_EQ(found.size(), expected.size());
    for (const Expected &member : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const Expected &candidate) {
            return candidate.owner == member.owner && candidate.selector == member.selector;
        });
        ASSERT_NE(match, found.end()) << member.selector;
        EXPECT_EQ(match->swiftName, member.swiftName) << member.selector;
        EXPECT_EQ(match->type, member.type) << member.selector;
        EXPECT_EQ(match->nullable, member.nullable) << member.selector;
        EXPECT_EQ(match->isClass, member.isClass) << member.selector;
        EXPECT_EQ(match->isProperty, member.isProperty) << member.selector;
    }
}

} // namespace
