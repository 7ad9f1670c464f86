/*
 * Exercises the declaration queries of the extension library on small Objective-C and
 * Objective-C++ snippets parsed through ParsedSnippet. The queries cover variable storage, method
 * families, property accessors and their backing instance variables, an interface's
 * implementation, and the categories known for a class. Most tests parse a snippet that begins
 * with kRootClass, find cursors by kind and spelling, and compare the extension's answer case by
 * case. The later tests build real module folders on disk with KitModule and parse with modules
 * both on and off. They check that categories from imported modules are found, that they can be
 * filtered by an identifier, and that a header edited between searches is read again.
 */
#include "XAClangExtTestSupport.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace xa_clangext_test;

namespace {

// One variable name and the storage kind it must report.
struct StorageCase {
    const char *variable;
    int expected;
};

// File statics and extern declarations, even block-scope ones, count as Global. Statics inside
// functions, blocks and methods count as StaticLocal, and __thread at any scope counts as
// ThreadLocal. register variables, block pointers and locals of blocks and methods count as
// Automatic. A function cursor and the null cursor give 0.
TEST(XAClangExtDeclarationTest, VariableStorage) {
    ParsedSnippet snippet(std::string(kRootClass) + R"(
        int global;
        static int fileStatic;
        extern int declaredElsewhere;
        __thread int threadGlobal;
        void function(void) {
            int automatic;
            static int staticLocal;
            extern int localExtern;
            static __thread int threadLocal;
            register int inRegister;
            void (^block)(void) = ^{ int inBlock; static int staticInBlock; };
        }
        @interface Cache : NSObject
        @end
        @implementation Cache
        - (void)method { int inMethod; static id sharedInMethod; }
        @end
    )");
    ASSERT_PARSED(snippet);
    const std::vector<StorageCase> cases = {
        {"global", CXTessaryVarDeclStorage_Global},
        {"fileStatic", CXTessaryVarDeclStorage_Global},
        {"declaredElsewhere", CXTessaryVarDeclStorage_Global},
        {"threadGlobal", CXTessaryVarDeclStorage_ThreadLocal},
        {"automatic", CXTessaryVarDeclStorage_Automatic},
        {"staticLocal", CXTessaryVarDeclStorage_StaticLocal},
        {"localExtern", CXTessaryVarDeclStorage_Global},
        {"threadLocal", CXTessaryVarDeclStorage_ThreadLocal},
        {"inRegister", CXTessaryVarDeclStorage_Automatic},
        {"block", CXTessaryVarDeclStorage_Automatic},
        {"inBlock", CXTessaryVarDeclStorage_Automatic},
        {"staticInBlock", CXTessaryVarDeclStorage_StaticLocal},
        {"inMethod", CXTessaryVarDeclStorage_Automatic},
        {"sharedInMethod", CXTessaryVarDeclStorage_StaticLocal},
    };
    for (const StorageCase &testCase : cases) {
        CXCursor variable = snippet.find(CXCursor_VarDecl, testCase.variable);
        // ASSERT here stops the test when a variable is not found, rather than querying a null
        // cursor and reporting a misleading mismatch.
        ASSERT_FALSE(clang_Cursor_isNull(variable)) << testCase.variable;
        EXPECT_EQ(clang_tessary_getVarDeclStorage(variable), testCase.expected) << testCase.variable;
    }
    EXPECT_EQ(clang_tessary_getVarDeclStorage(snippet.find(CXCursor_FunctionDecl, "function")), 0);
    EXPECT_EQ(clang_tessary_getVarDeclStorage(clang_getNullCursor()), 0);
}

TEST(XAClangExtDeclarationTest, StaticMembersAndNamespaceVariablesAreGlobal) {
    // The snippet is parsed as Objective-C++ with -std=c++17 so that namespaces, static data
    // members, thread_local and lambdas are all accepted.
    ParsedSnippet snippet(R"(
        namespace cache { int inNamespace; }
        struct Holder { static int member; };
        int Holder::member = 0;
        void f() { static thread_local int perThread; auto lambda = [] { int inLambda; }; }
    )",
                          "objective-c++", {"-std=c++17"});
    ASSERT_PARSED(snippet);
    EXPECT_EQ(clang_tessary_getVarDeclStorage(snippet.find(CXCursor_VarDecl, "inNamespace")),
              CXTessaryVarDeclStorage_Global);
    EXPECT_EQ(clang_tessary_getVarDeclStorage(snippet.find(CXCursor_VarDecl, "member")),
              CXTessaryVarDeclStorage_Global);
    EXPECT_EQ(clang_tessary_getVarDeclStorage(snippet.find(CXCursor_VarDecl, "perThread")),
              CXTessaryVarDeclStorage_ThreadLocal);
    EXPECT_EQ(clang_tessary_getVarDeclStorage(snippet.find(CXCursor_VarDecl, "inLambda")),
              CXTessaryVarDeclStorage_Automatic);
}

// One method and the family it must report. The selector is spelled with its colons, and the kind
// separates an instance method from a class method with the same selector, as with initialize.
struct FamilyCase {
    const char *selector;
    CXCursorKind kind;
    int expected;
};

TEST(XAClangExtDeclarationTest, MethodFamilies) {
    ParsedSnippet snippet(std::string(kRootClass) + R"(
        #define NS_METHOD_FAMILY(family) __attribute__((objc_method_family(family)))
        @interface Families : NSObject
        - (instancetype)initWithName:(id)name;
        - (id)_initPrivately;
        - (id)__copyDeep;
        - (id)copyWithZone:(void *)zone;
        - (id)mutableCopy;
        + (id)newThing;
        + (id)allocWithZone:(void *)zone;
        - (id)initialValue;
        - (id)copyright;
        - (id)newer;
        - (id)news;
        - (id)init_with:(int)x;
        - (void)initLater;
        + (id)initFromClass;
        - (int)copyCount;
        - (id)self;
        - (oneway void)release;
        - (id)retain;
        - (id)autorelease;
        - (unsigned long)retainCount;
        - (void)finalize;
        + (void)initialize;
        - (void)initialize;
        - (id)performSelector:(SEL)selector withObject:(id)object;
        - (NSObject *)performSelectorOnMainThread:(SEL)selector;
        - (id)performSelectorInBackground:(int)notASelector;
        - (id)makeNothing NS_METHOD_FAMILY(none);
        - (id)createFresh __attribute__((objc_method_family(new)));
        - (id)initButNot NS_METHOD_FAMILY(none);
        @end
    )");
    ASSERT_PARSED(snippet);
    const CXCursorKind instance = CXCursor_ObjCInstanceMethodDecl;
    const CXCursorKind classMethod = CXCursor_ObjCClassMethodDecl;
    // Selectors such as init, new, alloc, dealloc and release are not all declared in Families.
    // Because every lookup must succeed, the ones missing here are found in the kRootClass text
    // that starts the snippet.
    const std::vector<FamilyCase> cases = {
        {"init", instance, CXTessaryMethodFamily_Init},
        {"initWithName:", instance, CXTessaryMethodFamily_Init},
        {"_initPrivately", instance, CXTessaryMethodFamily_Init},
        {"__copyDeep", instance, CXTessaryMethodFamily_Copy},
        {"copyWithZone:", instance, CXTessaryMethodFamily_Copy},
        {"mutableCopy", instance, CXTessaryMethodFamily_MutableCopy},
        {"newThing", classMethod, CXTessaryMethodFamily_New},
        {"new", classMethod, CXTessaryMethodFamily_New},
        {"alloc", classMethod, CXTessaryMethodFamily_Alloc},
        {"allocWithZone:", classMethod, CXTessaryMethodFamily_Alloc},
        {"initialValue", instance, CXTessaryMethodFamily_None}, // "initial" is another word
        {"copyright", instance, CXTessaryMethodFamily_None},
        {"newer", instance, CXTessaryMethodFamily_None},
        {"news", instance, CXTessaryMethodFamily_None},
        {"init_with:", instance, CXTessaryMethodFamily_Init},
        {"initLater", instance, CXTessaryMethodFamily_None},        // returns no object
        {"initFromClass", classMethod, CXTessaryMethodFamily_None}, // init is for instance methods
        {"copyCount", instance, CXTessaryMethodFamily_None},        // returns no object
        {"self", instance, CXTessaryMethodFamily_Self},
        {"release", instance, CXTessaryMethodFamily_Release},
        {"retain", instance, CXTessaryMethodFamily_Retain},
        {"autorelease", instance, CXTessaryMethodFamily_Autorelease},
        {"retainCount", instance, CXTessaryMethodFamily_RetainCount},
        {"finalize", instance, CXTessaryMethodFamily_Finalize},
        {"dealloc", instance, CXTessaryMethodFamily_Dealloc},
        {"initialize", classMethod, CXTessaryMethodFamily_Initialize},
        {"initialize", instance, CXTessaryMethodFamily_None},
        {"performSelector:withObject:", instance, CXTessaryMethodFamily_PerformSelector},
        {"performSelectorOnMainThread:", instance, CXTessaryMethodFamily_None}, // returns no plain id
        {"performSelectorInBackground:", instance, CXTessaryMethodFamily_None}, // takes no selector
        {"makeNothing", instance, CXTessaryMethodFamily_None},
        {"createFresh", instance, CXTessaryMethodFamily_New},
        {"initButNot", instance, CXTessaryMethodFamily_None},
    };
    for (const FamilyCase &testCase : cases) {
        CXCursor method = snippet.find(testCase.kind, testCase.selector);
        ASSERT_FALSE(clang_Cursor_isNull(method)) << testCase.selector;
        EXPECT_EQ(clang_tessary_getObjCMethodFamily(method), testCase.expected) << testCase.selector;
    }
    // A cursor that is not a method gives family 0.
    EXPECT_EQ(clang_tessary_getObjCMethodFamily(snippet.find(CXCursor_ObjCInterfaceDecl, "Families")), 0);
}

// The @implementation copies carry no attribute, yet they report the family of their declaration.
// For example, initOnlyByName stays None even though its name starts with init.
TEST(XAClangExtDeclarationTest, ImplementedMethodKeepsTheFamilyOfItsDeclaration) {
    ParsedSnippet snippet(std::string(kRootClass) + R"(
        @interface Widget : NSObject
        - (id)initOnlyByName __attribute__((objc_method_family(none)));
        @end
        @implementation Widget
        - (instancetype)init { return self; }
        - (id)initOnlyByName { return 0; }
        @end
    )");
    ASSERT_PARSED(snippet);
    // The last argument picks a later match of the same name, here the definition inside
    // @implementation Widget.
    EXPECT_EQ(clang_tessary_getObjCMethodFamily(snippet.find(CXCursor_ObjCInstanceMethodDecl, "init", 1)),
              CXTessaryMethodFamily_Init);
    EXPECT_EQ(clang_tessary_getObjCMethodFamily(snippet.find(CXCursor_ObjCInstanceMethodDecl, "initOnlyByName", 1)),
              CXTessaryMethodFamily_None);
}

// A shared fixture with a protocol property, a superclass property, a getter declared by hand, a
// readonly property redeclared readwrite in the class extension, custom accessor names, a class
// property, an @synthesize onto a declared variable, an @dynamic and a category property. Its
// implementation writes some accessors by hand and leaves others to the compiler.
const char *const kPropertiesSnippet = R"(
    @protocol Named
    @property (nonatomic, copy) id name;
    @end
    @interface Base : NSObject
    @property (nonatomic) int inherited;
    @end
    @interface Person : Base <Named>
    {
        int _declaredIvar;
    }
    @property (nonatomic) int age;
    @property (nonatomic, readonly) int identifier;
    @property (nonatomic, getter=isAwake, setter=wakeUp:) int awake;
    @property (class, nonatomic) int population;
    @property (nonatomic) int manual;
    @property (nonatomic) int dynamicValue;
    - (int)age;
    - (void)setIdentifier:(int)identifier;
    - (void)notAnAccessor;
    @end
    @interface Person ()
    @property (nonatomic, readwrite) int identifier;
    @property (nonatomic) int secret;
    @end
    @interface Person (Extras)
    @property (nonatomic, readonly) int extra;
    @end
    @implementation Person
    @synthesize name = _name;
    @synthesize manual = _declaredIvar;
    @dynamic dynamicValue;
    - (int)age { return 1; }
    - (int)isAwake { return 0; }
    - (void)wakeUp:(int)awake {}
    - (int)secret { return 2; }
    - (void)setSecret:(int)secret {}
    - (void)setIdentifier:(int)identifier {}
    - (void)notAnAccessor {}
    - (void)helper {}
    - (int)inherited { return 3; }
    - (id)name { return 0; }
    + (int)population { return 4; }
    - (int)population { return 5; }
    @end
    @implementation Person (Extras)
    - (int)extra { return 6; }
    @end
)";

// One method, found below the named container, and the property it must be tied to.
struct AccessorCase {
    CXCursorKind containerKind; // where the method is declared or implemented
    const char *container;      // its name; empty for the class extension
    const char *selector;
    CXCursorKind kind;
    const char *property; // empty when the method accesses no property
};

// An accessor is tied to a property of its own class, the class extension, a category or an
// adopted protocol. The kind must match as well, so the instance method population is not the
// getter of the class property population. The superclass property inherited is left out unless
// asked for, as the next test shows.
TEST(XAClangExtDeclarationTest, PropertyAccessorsAndTheirProperties) {
    ParsedSnippet snippet(std::string(kRootClass) + kPropertiesSnippet);
    ASSERT_PARSED(snippet);
    const CXCursorKind instance = CXCursor_ObjCInstanceMethodDecl;
    const CXCursorKind interface = CXCursor_ObjCInterfaceDecl;
    const CXCursorKind implementation = CXCursor_ObjCImplementationDecl;
    const std::vector<AccessorCase> cases = {
        {interface, "Person", "age", instance, "age"},     // declared by hand beside the property
        {interface, "Person", "setAge:", instance, "age"}, // the compiler's implicit setter
        {implementation, "Person", "age", instance, "age"},
        {implementation, "Person", "isAwake", instance, "awake"}, // custom getter
        {implementation, "Person", "wakeUp:", instance, "awake"}, // custom setter
        {implementation, "Person", "secret", instance, "secret"}, // property of the class extension
        {implementation, "Person", "setSecret:", instance, "secret"},
        {interface, "Person", "setIdentifier:", instance, "identifier"}, // readwrite in the class extension
        {implementation, "Person", "setIdentifier:", instance, "identifier"},
        {implementation, "Person", "name", instance, "name"}, // property of an adopted protocol
        {CXCursor_ObjCCategoryImplDecl, "Extras", "extra", instance, "extra"},
        {implementation, "Person", "population", CXCursor_ObjCClassMethodDecl, "population"},
        {implementation, "Person", "population", instance, ""}, // an instance method named like a class property
        {interface, "Person", "notAnAccessor", instance, ""},
        {implementation, "Person", "notAnAccessor", instance, ""},
        {implementation, "Person", "helper", instance, ""},
        {implementation, "Person", "inherited", instance, ""}, // the superclass's property, not this class's
        {CXCursor_ObjCProtocolDecl, "Named", "setName:", instance, "name"},
    };
    for (const AccessorCase &testCase : cases) {
        CXCursor container = snippet.find(testCase.containerKind, testCase.container);
        CXCursor method = ParsedSnippet::findBelow(container, testCase.kind, testCase.selector);
        const std::string label = std::string(testCase.container) + " " + testCase.selector;
        ASSERT_FALSE(clang_Cursor_isNull(method)) << label;
        // The accessor flag and the property lookup must agree: a nonzero flag comes with a
        // property cursor, and a zero flag with a null cursor.
        const bool isAccessor = testCase.property[0] != '\0';
        EXPECT_EQ(clang_tessary_objCMethodDeclIsPropertyAccessor(method), isAccessor ? 1u : 0u) << label;
        // Passing 0 keeps the search to the method's own class and its extensions, categories and
        // protocols.
        CXCursor property = clang_tessary_getObjCMethodDeclPropertyDecl(method, 0);
        if (isAccessor) {
            EXPECT_EQ(property.kind, CXCursor_ObjCPropertyDecl) << label;
            EXPECT_EQ(spellingOf(property), testCase.property) << label;
        } else {
            EXPECT_TRUE(clang_Cursor_isNull(property)) << label;
        }
    }
}

TEST(XAClangExtDeclarationTest, SuperclassPropertiesCountOnlyWhenAskedFor) {
    ParsedSnippet snippet(std::string(kRootClass) + kPropertiesSnippet);
    ASSERT_PARSED(snippet);
    CXCursor override = ParsedSnippet::findBelow(snippet.find(CXCursor_ObjCImplementationDecl, "Person"),
                                                 CXCursor_ObjCInstanceMethodDecl, "inherited");
    ASSERT_FALSE(clang_Cursor_isNull(override));
    EXPECT_TRUE(clang_Cursor_isNull(clang_tessary_getObjCMethodDeclPropertyDecl(override, 0)));
    // Passing 1 lets the search reach Base, where the property inherited is declared, and the
    // cursor returned is that very declaration.
    CXCursor property = clang_tessary_getObjCMethodDeclPropertyDecl(override, 1);
    EXPECT_EQ(property.kind, CXCursor_ObjCPropertyDecl);
    EXPECT_TRUE(clang_equalCursors(property, snippet.find(CXCursor_ObjCPropertyDecl, "inherited")));
    // A property cursor is not itself an accessor, and the null cursor gives 0.
    EXPECT_EQ(clang_tessary_objCMethodDeclIsPropertyAccessor(snippet.find(CXCursor_ObjCPropertyDecl, "age")), 0u);
    EXPECT_EQ(clang_tessary_objCMethodDeclIsPropertyAccessor(clang_getNullCursor()), 0u);
}

// One property and the instance variable expected to back it.
struct IvarCase {
    const char *property;
    const char *ivar; // empty when there is none
};

// The cases expect a variable only when the implementation synthesizes one, either implicitly or
// through @synthesize, and the compiler still writes at least one accessor. Properties where
// nothing is synthesized give the null cursor.
TEST(XAClangExtDeclarationTest, BackingInstanceVariables) {
    ParsedSnippet snippet(std::string(kRootClass) + kPropertiesSnippet);
    ASSERT_PARSED(snippet);
    const std::vector<IvarCase> cases = {
        {"age", "_age"},               // synthesized implicitly: only the getter is written by hand
        {"identifier", "_identifier"}, // only the setter is written by hand
        {"manual", "_declaredIvar"},   // @synthesize to a declared variable
        {"name", ""},                  // a protocol's property: which adopting class's variable is not known
        {"awake", ""},                 // both accessors written by hand: nothing is synthesized
        {"secret", ""},                // the same, for a property of the class extension
        {"dynamicValue", ""},          // @dynamic
        {"population", ""},            // class properties are never synthesized
        {"extra", ""},                 // nor are category properties
        {"inherited", ""},             // Base has no implementation in the unit
    };
    for (const IvarCase &testCase : cases) {
        CXCursor property = snippet.find(CXCursor_ObjCPropertyDecl, testCase.property);
        ASSERT_FALSE(clang_Cursor_isNull(property)) << testCase.property;
        CXCursor ivar = clang_tessary_getObjCPropertyDeclIvarCursor(property);
        if (testCase.ivar[0] == '\0') {
            // The unexpected cursor's spelling is printed so that a wrong variable can be
            // identified in the failure message.
            EXPECT_TRUE(clang_Cursor_isNull(ivar)) << testCase.property << " gave " << spellingOf(ivar);
        } else {
            EXPECT_EQ(ivar.kind, CXCursor_ObjCIvarDecl) << testCase.property;
            EXPECT_EQ(spellingOf(ivar), testCase.ivar) << testCase.property;
        }
    }
    // The translation unit's root is not a property, so it gives the null cursor.
    EXPECT_TRUE(clang_Cursor_isNull(clang_tessary_getObjCPropertyDeclIvarCursor(snippet.root())));
}

TEST(XAClangExtDeclarationTest, ClassPropertyHasNoVariableBesideAnInstancePropertyOfTheSameName) {
    ParsedSnippet snippet(std::string(kRootClass) + R"(
        @interface Both : NSObject
        @property (nonatomic) int shared;
        @property (class, nonatomic) int shared;
        @end
        @implementation Both
        + (int)shared { return 0; }
        + (void)setShared:(int)shared {}
        @end
    )");
    ASSERT_PARSED(snippet);
    // The two same-named properties are told apart by their order of appearance in the snippet.
    CXCursor instanceProperty = snippet.find(CXCursor_ObjCPropertyDecl, "shared", 0);
    CXCursor classProperty = snippet.find(CXCursor_ObjCPropertyDecl, "shared", 1);
    // This guards that ordering assumption: if the second match were the instance property, the
    // checks below would be testing the wrong cursors.
    ASSERT_EQ(clang_Cursor_getObjCPropertyAttributes(classProperty, 0) & CXObjCPropertyAttr_class,
              unsigned(CXObjCPropertyAttr_class));
    // The instance property still gets the implicitly synthesized _shared even though the class
    // property's accessors are written by hand.
    EXPECT_EQ(spellingOf(clang_tessary_getObjCPropertyDeclIvarCursor(instanceProperty)), "_shared");
    EXPECT_TRUE(clang_Cursor_isNull(clang_tessary_getObjCPropertyDeclIvarCursor(classProperty)));
}

// Only an interface with an @implementation in the unit gives a result. Base has none, and an
// implementation cursor or the null cursor is not an interface, so all three give the null cursor.
TEST(XAClangExtDeclarationTest, ImplementationOfAnInterface) {
    ParsedSnippet snippet(std::string(kRootClass) + kPropertiesSnippet);
    ASSERT_PARSED(snippet);
    CXCursor implementation =
        clang_tessary_getInterfaceDeclImplementation(snippet.find(CXCursor_ObjCInterfaceDecl, "Person"));
    EXPECT_EQ(implementation.kind, CXCursor_ObjCImplementationDecl);
    EXPECT_EQ(spellingOf(implementation), "Person");
    EXPECT_TRUE(clang_Cursor_isNull(
        clang_tessary_getInterfaceDeclImplementation(snippet.find(CXCursor_ObjCInterfaceDecl, "Base"))));
    EXPECT_TRUE(clang_Cursor_isNull(
        clang_tessary_getInterfaceDeclImplementation(snippet.find(CXCursor_ObjCImplementationDecl, "Person"))));
    EXPECT_TRUE(clang_Cursor_isNull(clang_tessary_getInterfaceDeclImplementation(clang_getNullCursor())));
}

// Collects category names in the order they are visited. stopAfter sets how many names to take
// before asking the visit to stop; the default is far above any snippet's count.
struct CategoryVisit {
    std::vector<std::string> names;
    std::size_t stopAfter = 1000;
};

// The callback returns 1 to continue while fewer than stopAfter names are recorded, and 0 once the
// limit is reached. With stopAfter set to 1, the very first call returns 0.
unsigned recordCategory(CXCursor category, CXClientData data) {
    auto *visit = static_cast<CategoryVisit *>(data);
    visit->names.push_back(spellingOf(category));
    return visit->names.size() < visit->stopAfter ? 1 : 0;
}

// Categories of Shape are visited in the unit's order: the class extension appears as an empty
// name, Other's category of the same name is skipped, and the @implementation of Layout adds no
// second entry.
TEST(XAClangExtDeclarationTest, KnownCategoriesInTheUnitsOrder) {
    ParsedSnippet snippet(std::string(kRootClass) + R"(
        @class Forward;
        @interface Shape : NSObject
        @end
        @interface Other : NSObject
        @end
        @interface Shape (Drawing)
        @end
        @interface Other (Drawing)
        @end
        @interface Shape ()
        @end
        @interface Shape (Layout)
        @end
        @implementation Shape (Layout)
        @end
    )");
    ASSERT_PARSED(snippet);
    CXCursor shape = snippet.find(CXCursor_ObjCInterfaceDecl, "Shape");
    CategoryVisit all;
    // A visit that runs to the end returns 0.
    EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDecl(shape, recordCategory, &all), 0u);
    EXPECT_EQ(all.names, (std::vector<std::string>{"Drawing", "", "Layout"}));

    CategoryVisit first;
    first.stopAfter = 1;
    // A visit stopped by the callback returns 1, and the callback has been called exactly once.
    EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDecl(shape, recordCategory, &first), 1u);
    EXPECT_EQ(first.names, (std::vector<std::string>{"Drawing"}));

    // NSObject has no categories, a category cursor is not an interface, and a null visitor yields
    // 0 without any calls. The shared none therefore stays empty.
    CategoryVisit none;
    EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDecl(snippet.find(CXCursor_ObjCInterfaceDecl, "NSObject"),
                                                                recordCategory, &none),
              0u);
    EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDecl(snippet.find(CXCursor_ObjCCategoryDecl, "Drawing"),
                                                                recordCategory, &none),
              0u);
    EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDecl(shape, nullptr, &none), 0u);
    EXPECT_TRUE(none.names.empty());
}

} // namespace

namespace {

TEST(XAClangExtDeclarationTest, DeclarationFunctionsAnswerNothingForOtherCursors) {
    ParsedSnippet snippet(std::string(kRootClass) + "int value = 1;\n@protocol Empty\n@end\n");
    ASSERT_PARSED(snippet);
    // The cursors are the null cursor, the unit's root, a variable, that variable's
    // integer-literal initializer found beneath it, and a protocol. None of them is the kind any
    // of these queries expects.
    const std::vector<CXCursor> others = {clang_getNullCursor(), snippet.root(),
                                          snippet.find(CXCursor_VarDecl, "value"),
                                          snippet.findIn(CXCursor_VarDecl, "value", CXCursor_IntegerLiteral),
                                          snippet.find(CXCursor_ObjCProtocolDecl, "Empty")};
    for (CXCursor cursor : others) {
        EXPECT_EQ(clang_tessary_getObjCMethodFamily(cursor), 0) << cursor.kind;
        EXPECT_EQ(clang_tessary_objCMethodDeclIsPropertyAccessor(cursor), 0u) << cursor.kind;
        EXPECT_TRUE(clang_Cursor_isNull(clang_tessary_getObjCMethodDeclPropertyDecl(cursor, 1))) << cursor.kind;
        EXPECT_TRUE(clang_Cursor_isNull(clang_tessary_getObjCPropertyDeclIvarCursor(cursor))) << cursor.kind;
        EXPECT_TRUE(clang_Cursor_isNull(clang_tessary_getInterfaceDeclImplementation(cursor))) << cursor.kind;
        // This visitor would continue forever, so any call would keep going. The expected 0 with
        // no calls shows that non-interface cursors are rejected before visiting.
        EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDecl(
                      cursor, [](CXCursor, CXClientData) -> unsigned { return 1; }, nullptr),
                  0u)
            << cursor.kind;
        EXPECT_EQ(clang_tessary_areAllSwitchStmtEnumCasesCovered(cursor), 0u) << cursor.kind;
        EXPECT_EQ(clang_tessary_cursorHasAnnotationAttributes(cursor), 0u) << cursor.kind;
    }
}

// A module "Kit" whose headers declare the class Shape and its category Drawing, in a folder of its own; a module
// "Extras" with the category Extra of Shape, and a module "Toolbox" that imports both.
class KitModule {
public:
    // Kit's module map turns each header its umbrella includes into a submodule, while Extras and
    // Toolbox each get a module with a single umbrella header. Because arguments() adds -I for the
    // temporary folder, the headers are reached as <Kit/...>, <Extras/...> and <Toolbox/...>.
    KitModule() {
        const std::filesystem::path kit = folder_ / "Kit";
        std::filesystem::create_directories(kit);
        write(kit / "module.modulemap", "module Kit { umbrella header \"Kit.h\" export * module * { export * } }\n");
        write(kit / "Kit.h", "#import \"Shape.h\"\n#import \"Shape+Drawing.h\"\n");
        // objc_root_class lets Shape stand without a superclass and without the missing-root-class
        // warning.
        write(kit / "Shape.h", "__attribute__((objc_root_class))\n@interface Shape\n@end\n");
        write(kit / "Shape+Drawing.h", "#import \"Shape.h\"\n@interface Shape (Drawing)\n- (void)draw;\n@end\n");
        writeModule("Extras", "#import <Kit/Shape.h>\n@interface Shape (Extra)\n- (void)shine;\n@end\n");
        writeModule("Toolbox", "#import <Kit/Kit.h>\n#import <Extras/Extras.h>\n@interface Toolbox : Shape\n@end\n");
    }
    // Removes the whole temporary tree, including the module cache that arguments(true) places
    // inside it.
    ~KitModule() { std::filesystem::remove_all(folder_); }

    // Adds the category Paint of Shape to the header of the category Drawing.
    void addPaintCategory() const {
        // The whole header is rewritten, keeping Drawing and adding Paint after it.
        write(folder_ / "Kit" / "Shape+Drawing.h",
              "#import \"Shape.h\"\n@interface Shape (Drawing)\n- (void)draw;\n@end\n"
              "@interface Shape (Paint)\n- (void)paint;\n@end\n");
    }

    // With modules off, the #import lines are read as plain text. With modules on, the cache path
    // lies inside this object's folder, so each KitModule starts from an empty cache.
    std::vector<std::string> arguments(bool modules) const {
        std::vector<std::string> result = {"-I" + folder_.string()};
        if (modules) {
            result.insert(result.end(), {"-fmodules", "-fmodules-cache-path=" + (folder_ / "ModuleCache").string()});
        }
        return result;
    }

private:
    // The stream opens in truncating mode, so each write replaces the file's earlier contents.
    static void write(const std::filesystem::path &path, const std::string &text) { std::ofstream(path) << text; }
    void writeModule(const std::string &name, const std::string &umbrellaHeader) const {
        const std::filesystem::path folder = folder_ / name;
        std::filesystem::create_directories(folder);
        write(folder / "module.modulemap", "module " + name + " { umbrella header \"" + name + ".h\" export * }\n");
        write(folder / (name + ".h"), umbrellaHeader);
    }

    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the directory.
    // If it fails, an empty path is returned.
    static std::filesystem::path newFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-clangext-kit-XXXXXX").string();
        return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }

    // This default member initializer runs before the constructor body, so the folder exists by
    // the time the constructor writes into it.
    std::filesystem::path folder_ = newFolder();
};

// The names of every category a whole visit reaches, sorted: module headers are read in no defined order.
std::vector<std::string> sortedKnownCategories(CXCursor interface) {
    CategoryVisit all;
    // A whole visit is expected to run to the end and return 0.
    EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDecl(interface, recordCategory, &all), 0u);
    std::sort(all.names.begin(), all.names.end());
    return all.names;
}

TEST(XAClangExtDeclarationTest, CategoriesOfImportedModulesAreKnownAsWellAsTextualOnes) {
    const KitModule kit;
    // Both modes must give the same answer; SCOPED_TRACE labels any failure with the mode that
    // produced it.
    for (const bool modules : {true, false}) {
        SCOPED_TRACE(modules ? "modules on" : "modules off");
        ParsedSnippet snippet(R"(
            #import <Kit/Kit.h>
            @interface Shape (Local)
            @end
        )",
                              "objective-c", kit.arguments(modules), true);
        ASSERT_PARSED(snippet);
        CXCursor local = snippet.find(CXCursor_ObjCCategoryDecl, "Local");
        // Shape is reached through the category's class reference, so the cursor is the
        // declaration the unit actually sees in either mode.
        CXCursor shape = clang_getCursorReferenced(ParsedSnippet::findBelow(local, CXCursor_ObjCClassRef, "Shape"));
        ASSERT_EQ(shape.kind, CXCursor_ObjCInterfaceDecl);
        // Local comes from the unit and Drawing from the imported Kit headers.
        EXPECT_EQ(sortedKnownCategories(shape), (std::vector<std::string>{"Drawing", "Local"}));
    }
}

// Modules that an imported module imports bring their categories too, though the unit never names them and its walk
// does not enter modules.
TEST(XAClangExtDeclarationTest, CategoriesOfModulesImportedByOtherModulesAreKnown) {
    const KitModule kit;
    for (const bool modules : {true, false}) {
        SCOPED_TRACE(modules ? "modules on" : "modules off");
        ParsedSnippet snippet("#import <Toolbox/Toolbox.h>\n@interface Mine : Shape\n@end\n", "objective-c",
                              kit.arguments(modules), true);
        ASSERT_PARSED(snippet);
        CXCursor mine = snippet.find(CXCursor_ObjCInterfaceDecl, "Mine");
        // Mine's superclass reference leads to Shape, which this unit knows only through Toolbox.
        CXCursor shape = clang_getCursorReferenced(ParsedSnippet::findBelow(mine, CXCursor_ObjCSuperClassRef, "Shape"));
        ASSERT_EQ(shape.kind, CXCursor_ObjCInterfaceDecl);
        // Extra comes from Extras, which only Toolbox imports.
        EXPECT_EQ(sortedKnownCategories(shape), (std::vector<std::string>{"Drawing", "Extra"}));
    }
}

// A search for a member of one name passes over the module categories whose text never names it; the unit's own
// categories (and, without modules, every category) are visited whatever they declare.
TEST(XAClangExtDeclarationTest, CategoriesMentioningAnIdentifierLeaveOutModuleCategoriesThatDoNotNameIt) {
    const KitModule kit;
    struct Case {
        const char *identifier;
        bool modules;
        std::vector<std::string> expected;
    };
    // No header declares paint until addPaintCategory runs, and it never runs here. With modules
    // on, only the unit's own Local is visited; with modules off, every category is visited
    // whatever it declares.
    const std::vector<Case> cases = {
        {"shine", true, {"Extra", "Local"}},
        {"draw", true, {"Drawing", "Local"}},
        {"Shape", true, {"Drawing", "Extra", "Local"}}, // the class's name is in every category's text
        {"paint", true, {"Local"}},
        {"paint", false, {"Drawing", "Extra", "Local"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.identifier) + (c.modules ? ", modules on" : ", modules off"));
        ParsedSnippet snippet("#import <Toolbox/Toolbox.h>\n@interface Shape (Local)\n@end\n", "objective-c",
                              kit.arguments(c.modules), true);
        ASSERT_PARSED(snippet);
        CXCursor local = snippet.find(CXCursor_ObjCCategoryDecl, "Local");
        CXCursor shape = clang_getCursorReferenced(ParsedSnippet::findBelow(local, CXCursor_ObjCClassRef, "Shape"));
        ASSERT_EQ(shape.kind, CXCursor_ObjCInterfaceDecl);
        CategoryVisit visit;
        // The identifier is compared against each module category's text, so a name that appears
        // only in another category leaves the category out.
        EXPECT_EQ(clang_tessary_visitKnownCategoriesOfInterfaceDeclMentioning(shape, c.identifier, recordCategory,
                                                                              &visit),
                  0u);
        std::sort(visit.names.begin(), visit.names.end());
        EXPECT_EQ(visit.names, c.expected);
    }
}

// The module folders' headers are read once for all searches, and looked at again only after a while (a second),
// when a header edited since is read anew.
TEST(XAClangExtDeclarationTest, ModuleHeadersEditedSinceAnEarlierSearchAreReadAgain) {
    const KitModule kit;
    // Each call parses a new unit, so the second search starts from a fresh translation unit
    // against the same folders.
    const auto categoriesOfShape = [&] {
        ParsedSnippet snippet("#import <Kit/Kit.h>\n@interface Mine : Shape\n@end\n", "objective-c",
                              kit.arguments(true), true);
        // EXPECT is used rather than ASSERT because an ASSERT cannot return early from a lambda
        // that returns a value.
        EXPECT_TRUE(snippet.unit());
        CXCursor mine = snippet.find(CXCursor_ObjCInterfaceDecl, "Mine");
        return sortedKnownCategories(
            clang_getCursorReferenced(ParsedSnippet::findBelow(mine, CXCursor_ObjCSuperClassRef, "Shape")));
    };
    EXPECT_EQ(categoriesOfShape(), (std::vector<std::string>{"Drawing"}));
    // Waiting 1100 milliseconds goes past the one-second window, so the search after the edit
    // looks at the headers again and sees the newer write.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    kit.addPaintCategory();
    // Paint must now appear beside Drawing, read from the rewritten Shape+Drawing.h.
    EXPECT_EQ(categoriesOfShape(), (std::vector<std::string>{"Drawing", "Paint"}));
}

} // namespace
