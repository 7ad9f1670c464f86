// The SDK completion: declarations derived from a target's own uses make files parse that lack them in the SDK
// stand-in, and nothing else is declared.

#include "core/XAHeaderMap.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"
#include "core/XATask.h"
#include "platform/XASDKStandInParsing.h"
#include "platform/devtools/completion/XACompletionPreambles.h"
#include "platform/devtools/completion/XACompletionRun.h"
#include "platform/devtools/support/XACompletionProjectNames.h"
#include "platform/devtools/support/XASDKCompletionStore.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuild.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

using namespace XASDKStandIn;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path &path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

void writeText(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A framework in `folder`, as a build lays it out beside the products or a project bundles it: its headers (name ->
// text) and a module map of the first as its umbrella header. The framework's folder.
fs::path writeFramework(const std::string &folder, const std::string &name,
                        const std::vector<std::pair<std::string, std::string>> &headers) {
    const fs::path framework = fs::path(folder) / (name + ".framework");
    for (const auto &[header, text] : headers) {
        writeText(framework / "Headers" / header, text);
    }
    writeText(framework / "Modules/module.modulemap",
              "framework module " + name + " {\n  umbrella header \"" + headers.front().first + "\"\n  export *\n}\n");
    return framework;
}

const ParseSettings &macSettings() {
    static const ParseSettings settings{"MacOSX", "x86_64-apple-macosx10.15", "objective-c", true, false, {}};
    return settings;
}

// The Mac settings with the frameworks of a folder on the framework search path, with or without modules.
ParseSettings macSettingsWithFrameworks(const std::string &folder, bool modules) {
    ParseSettings settings = macSettings();
    settings.modules = modules;
    settings.extraArguments = {"-F" + folder};
    return settings;
}

// A target of the given files (name -> text) in a temporary folder, completed as the build completes one.
class CompletedTarget {
public:
    // `settings`: how the files are compiled, the Mac SDK without modules when null; `outputFolder`: the completion's
    // folder, relative to the target's.
    explicit CompletedTarget(const std::map<std::string, std::string> &files, const ParseSettings *settings = nullptr,
                             const std::string &outputFolder = "SDKCompletion")
        : settings_(settings ? *settings : macSettings()), outputFolder_(folder_.path() + "/" + outputFolder) {
        XACompletionJob job;
        job.outputFolder = outputFolder_;
        for (const auto &[name, text] : files) {
            writeText(fs::path(folder_.path()) / name, text);
            if (!name.ends_with(".h")) {
                const ParseSettings settings = settingsOf(name);
                job.compilations.push_back({folder_.path() + "/" + name, folder_.path(), compilerArguments(settings),
                                            settings.language.find("objective-c") != std::string::npos,
                                            moduleCachePath()});
            }
        }
        outcome_ = XARunCompletion(job);
    }

    const XACompletionOutcome &outcome() const { return outcome_; }
    std::string header() const { return readText(outputFolder_ + "/SDKCompletion.h"); }
    bool hasCompletionFile(const std::string &name) const { return fs::exists(outputFolder_ + "/" + name); }
    const std::string &outputFolderPath() const { return outputFolder_; }
    nlohmann::json record() const {
        return nlohmann::json::parse(readText(outputFolder_ + "/record.json"), nullptr, false);
    }
    bool completes(const std::string &name) const {
        return outcome_.completedSources.count(folder_.path() + "/" + name) > 0;
    }

    // The compiler errors of a file parsed as its logged compile line has it, completion included.
    std::vector<std::string> errors(const std::string &name, bool withCompletion = true) const {
        return diagnostics(name, CXDiagnostic_Error, withCompletion);
    }

    // Its diagnostics of at least that severity.
    std::vector<std::string> diagnostics(const std::string &name, CXDiagnosticSeverity least,
                                         bool withCompletion = true) const {
        ParseSettings settings = settingsOf(name);
        const std::string path = folder_.path() + "/" + name;
        if (withCompletion) {
            std::vector<std::string> &arguments = settings.extraArguments;
            arguments.insert(arguments.end(), outcome_.targetArguments.begin(), outcome_.targetArguments.end());
            // As the build has it: before the prefix header when that uses what the completion declares.
            const auto prefix = std::find(arguments.begin(), arguments.end(), "-include");
            arguments.insert(outcome_.prefixHeaderCompleted ? prefix : arguments.end(), outcome_.arguments.begin(),
                             outcome_.arguments.end());
        }
        ParsedUnit unit(path, settings);
        std::vector<std::string> found;
        for (const ParseDiagnostic &diagnostic : unit.diagnostics()) {
            if (diagnostic.severity >= least) {
                found.push_back(diagnostic.file + ": " + diagnostic.text);
            }
        }
        return found;
    }

private:
    // A C file is compiled as C, as Xcode compiles it; any other as the target's settings have it.
    ParseSettings settingsOf(const std::string &name) const {
        ParseSettings settings = settings_;
        if (name.ends_with(".c")) {
            settings.language = "c";
        }
        return settings;
    }

    ParseSettings settings_;
    TemporaryFolder folder_;
    std::string outputFolder_;
    XACompletionOutcome outcome_;
};

std::string joined(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines) {
        text += line + "\n";
    }
    return text;
}

struct UseCase {
    const char *title;
    const char *code;     // after #import <Cocoa/Cocoa.h>
    const char *declared; // what the generated header must hold
};

TEST(SDKCompletionTest, EachKindOfUseGivesADeclarationThatMakesTheFileParse) {
    const std::vector<UseCase> cases = {
        {"a pointer to an unknown type is a class", "void f(void) { NSFancyGadget *gadget = nil; (void)gadget; }",
         "@interface NSFancyGadget : NSObject"},
        {"a pointer to a type that sizeof measures is a struct, with the members reached through the pointer",
         "long f(UInt32 size) { AudioFancyListItem *list = malloc(size); long channels = 0;\n"
         "for (UInt32 i = 0; i * sizeof(AudioFancyListItem) < size; i++) { channels += list[i].mFancyChannels; }\n"
         "free(list); return channels; }",
         "typedef struct XASDKCompletion_AudioFancyListItem { long mFancyChannels; } AudioFancyListItem;"},
        {"a pointer to a type whose members it reaches is a struct",
         "long f(NSFancyExtent *extent) { return extent->location + extent[1].length; }",
         "typedef struct XASDKCompletion_NSFancyExtent { long length; long location; } NSFancyExtent;"},
        {"a field of a completed struct read into a variable has the variable's type",
         "NSUInteger f(NSFancyRun *runs, long count) { NSUInteger total = 0;\n"
         "for (long i = 0; i < count; i++) { NSRange range = runs[i].fancyRange; total += range.length; }\n"
         "return total; }",
         "typedef struct XASDKCompletion_NSFancyRun { NSRange fancyRange; } NSFancyRun;"},
        {"a pointer to a type that sizeof measures, with no member reached, is an integer type",
         "void *f(void) { NSFancyCode *codes = calloc(4, sizeof(NSFancyCode)); codes[0] = 1; return codes; }",
         "typedef long NSFancyCode;"},
        {"a generic use gives a generic class", "NSFancyBox<NSString *> *box;",
         "@interface NSFancyBox<__covariant T0> : NSBox"},
        {"a class message to an unknown class gives a class method",
         "id f(void) { return [NSFancyGadget gadgetWithName:@\"x\" size:3]; }",
         "+ (id)gadgetWithName:(id)a0 size:(long)a1;"},
        {"a name in a protocol list is a protocol",
         "@interface Thing : NSObject <NSFancyDelegate>\n@end\n@implementation Thing\n@end",
         "@protocol NSFancyDelegate <NSObject>"},
        {"@protocol() and conformsToProtocol: give a protocol",
         "BOOL f(id x) { return [x conformsToProtocol:@protocol(NSFancyProtocol)]; }",
         "@protocol NSFancyProtocol <NSObject>"},
        {"a message a known SDK class lacks goes into a category, typed by its use",
         "CGFloat f(NSView *view) { [view setFancyLevel:3]; CGFloat width = [view fancyWidth]; return width; }",
         "- (CGFloat)fancyWidth;"},
        {"a selector sent to id goes into a protocol", "void f(id x) { [x fancyPoke:x]; }",
         "@protocol XASDKCompletionMessagesToId"},
        {"dot syntax gives a getter and a setter",
         "void f(NSWindow *w) { w.fancyTitle = @\"t\"; NSString *t = w.fancyTitle; (void)t; }",
         "- (void)setFancyTitle:(id)a0;"},
        {"an unknown constant is an extern constant of the type its use needs",
         "NSString *f(void) { return NSFancyChangedNotification; }",
         "extern NSString *const NSFancyChangedNotification;"},
        {"an unknown enumeration constant is an integer constant",
         "int f(NSInteger s) { switch (s) { case NSFancyStyleA: return 1; case NSFancyStyleB: return 2; } return 0; }",
         "NSFancyStyleB = "},
        {"a C function is declared from its call, returning what its use needs",
         "NSString *f(void) { NSString *name = FancyCopyName(1); return name; }", "NSString *FancyCopyName("},
        {"a typedef from its use as a type", "void f(void) { FancyFlags flags = 0; (void)flags; }",
         "typedef long FancyFlags;"},
        {"a header of a framework the stand-in lacks is an empty header",
         "#import <ServiceManagement/ServiceManagement.h>\nint f(void) { return SMFancyCall(1); }", "SMFancyCall("},
        {"a header of a tvOS framework the stand-in lacks is an empty header",
         "#import <TVUIKit/TVUIKit.h>\nint f(void) { return TVFancyCall(1); }", "TVFancyCall("},
        {"a missing header of a framework the stand-in has is an empty header",
         "#import <AppKit/NSFancyView.h>\nvoid f(void) {}", "SDK stand-in lacks"},
        {"a missing system header is an empty header",
         "#include <sys/fancy_event.h>\nint f(void) { return kqueue_fancy(); }", "kqueue_fancy("},
        {"a missing header of a library the SDK ships is an empty header, its functions the library's",
         "#include <libexslt/exsltfancy.h>\nint f(void) { return exsltFancyRegister(); }", "exsltFancyRegister("},
        {"a superclass the stand-in lacks derives from the SDK class its name ends with",
         "@interface MyPathControl : NSFancyPathControl\n@end\n@implementation MyPathControl\n"
         "- (void)f { [self setEnabled:YES]; }\n@end",
         "@interface NSFancyPathControl : NSPathControl"},
        {"a category of a class the stand-in lacks gives the class",
         "@interface NSFancyPasteboard (Mine)\n- (void)mine;\n@end", "@interface NSFancyPasteboard : NSPasteboard"},
        {"a class the stand-in only declares gets an interface",
         "@class NSFancyStorage;\nid f(void) { return [[NSFancyStorage alloc] init]; }",
         "@interface NSFancyStorage : NSObject"},
        {"a type in a method declaration is a typedef",
         "@interface Thing : NSObject\n- (void)setDirection:(UIFancyWritingDirection)direction;\n@end",
         "typedef long UIFancyWritingDirection;"},
        {"a value in a message argument is a value, not a type",
         "void f(NSView *v) { [v bind:NSFancyBinding toObject:v withKeyPath:@\"a\" options:@{}]; }",
         "const NSFancyBinding;"},
        {"fields of a completed struct come from member accesses",
         "CGFloat f(void) { NSFancyRect r; r.origin.x = 1; r.count = 2; return r.size.height; }",
         "typedef struct XASDKCompletion_NSFancyRect { long count; struct { long x; } origin; "
         "struct { long height; } size; } NSFancyRect;"},
        {"fields of a struct the SDK only declares come from member accesses",
         "struct ip_fancy_mreq;\nvoid f(void) { struct ip_fancy_mreq m; m.imr_interface.s_addr = 0; (void)m; }",
         "struct ip_fancy_mreq { struct { long s_addr; } imr_interface; };"},
        {"a lower-case function of an SDK family is declared", "long f(void) { return os_fancy_count(3); }",
         "os_fancy_count("},
        {"a struct's field set to NULL is a pointer, and the struct is declared once",
         "void f(void) { NSFancyAttributeList list; list.count = 0; list.attr = NULL; (void)list; }",
         "typedef struct XASDKCompletion_NSFancyAttributeList { void *attr; long count; } NSFancyAttributeList;"},
        {"a name in a case label is an enumeration constant, whatever other uses show",
         "NSData *f(NSBitmapImageRep *r, NSInteger t) { switch (t) { case NSFancy2000FileType: return nil; } "
         "return [r representationUsingType:NSFancy2000FileType properties:@{}]; }",
         "NSFancy2000FileType = "},
        {"a name in an array bound is an enumeration constant",
         "void f(void) { char buffer[NSFancyBufferSizeKey]; (void)buffer; }", "NSFancyBufferSizeKey = "},
        {"a name in an enumerator's value is an enumeration constant",
         "typedef NS_ENUM(NSInteger, MyKind) { MyKindFancy = NSFancyImageType, MyKindPlain };", "NSFancyImageType = "},
        {"a name in a bit-field's width is an enumeration constant",
         "struct MyFlags { unsigned kind : NSFancyWidthType; };", "NSFancyWidthType = 1,"},
        {"dot syntax on the id result of a completed method finds a property of an object",
         "void f(void) { [NSFancyCenter sharedFancyCenter].fancyLevel = 2; }",
         "+ (__kindof NSObject *)sharedFancyCenter;"},
        {"dot syntax on the id result of a completed getter finds a property of an object",
         "id f(NSView *v) { return v.fancyLayer.fancyContents; }", "- (__kindof NSObject *)fancyLayer;"},
        {"dot syntax chained on results of completed methods finds properties of objects",
         "id f(void) { return [NSFancyCenter sharedFancyCenter].fancyLayer.fancyContents; }",
         "- (__kindof NSObject *)fancyLayer;"},
        {"a type that a selector sent to id names is declared before the selector",
         "void f(id x) { NSFancyVector v; v.z = 1; [x fancyBoundsMin:&v]; }", "fancyBoundsMin:(NSFancyVector *)a0;"},
        {"(id) and (__bridge id) casts of completed values make them Core Foundation objects",
         "NSArray *f(void) { return @[(id)kFancyColorRef, (__bridge id)FancyCopyColor(1)]; }",
         "extern CFTypeRef const kFancyColorRef;"},
        {"a cast of a completed constant to an object type makes it the Core Foundation type bridged to it",
         "id f(NSDictionary *d) { return d[(NSString *)kFancyProxyTypeHTTPS]; }",
         "extern CFStringRef const kFancyProxyTypeHTTPS;"},
        {"a lower-case type of an SDK family that declares a variable is a typedef",
         "void f(void) { task_fancy_data_t info; task_fancy(&info); }", "typedef long task_fancy_data_t;"},
        {"a variable assigned a completed result, in a statement the error drops, types the result; &variable a "
         "parameter",
         "void f(NSLayoutManager *m) { NSRectArray rects; NSUInteger count; rects = [m fancyRectsWithCount:&count]; "
         "(void)rects; }",
         "- (NSRectArray)fancyRectsWithCount:(NSUInteger *)a0;"},
        {"a completed result given where a C pointer is needed is that pointer",
         "static void fill(NSRectArray rects) { (void)rects; }\nvoid f(NSLayoutManager *m) { fill([m fancyRects]); }",
         "- (NSRectArray)fancyRects;"},
        {"a boxed constant is a number, whatever its name shows",
         "NSDictionary *f(void) { return @{NSFontFeatureTypeIdentifierKey: @(kFancySpacingType)}; }",
         "kFancySpacingType = "},
        {"a boxed completed result is a number", "NSNumber *f(NSView *v) { return @([v fancyCount]); }",
         "- (long)fancyCount;"},
        {"a completed result a switch selects by is an integer",
         "int f(NSView *v) { switch ([v fancyKind]) { case 1: return 1; } return 0; }", "- (long)fancyKind;"},
        {"a completed result multiplied by an integer is an integer",
         "long f(NSView *v) { return [v fancyLevel] * 2; }", "- (long)fancyLevel;"},
        {"a completed result beside a floating-point operand is a double",
         "double f(NSView *v) { return 2.0 / [v fancyRatio]; }", "- (double)fancyRatio;"},
        {"a completed property beside a floating-point operand is a double",
         "CGFloat f(NSView *v, CGFloat scale) { return v.fancyScale * scale; }", "- (double)fancyScale;"},
        {"a completed result an integer is subtracted from is an integer",
         "long f(NSView *v) { long last = [v fancyCount] - 1; return last; }", "- (long)fancyCount;"},
        {"a completed enumeration constant given to a method of a completed class types its parameter",
         "id f(void) { return [[NSFancyPicker alloc] initWithFancyTypes:nil inMode:NSFancyPickerModeOpen]; }",
         "inMode:(long)a1;"},
        {"a type named only by a nullable property is a pointer type",
         "@interface Thing : NSObject\n@property (nullable, readonly) CFFancyMessageRef fancyHeaders;\n@end",
         "typedef struct __CFFancyMessageRef *CFFancyMessageRef;"},
        {"a lower-case value of an SDK family is a value",
         "void f(void) { IMP imp = (IMP)_objc_fancyForward; (void)imp; }", "_objc_fancyForward"},
        {"subscripts of an object of a completed class give its subscript methods",
         "void f(NSFancyFetchResult *r, id k) { id x = r[1]; r[2] = x; r[k] = r[k]; }",
         "- (id)objectAtIndexedSubscript:(NSUInteger)a0;"},
        {"a struct sent where another use showed an integer types the parameter with the struct",
         "void f(NSView *v, CGSize size) { [v fancyResizeTo:NSFancyDefaultSize]; [v fancyResizeTo:size]; }",
         "fancyResizeTo:(CGSize)a0;"},
        {"a completed typedef that a block is given for is the block's type",
         "void f(NSView *v) { NSFancyProgressHandler handler = ^(double progress, NSError *error) {}; "
         "[v fancyRequestWithHandler:handler]; [v fancyRequestWithHandler:^(double p, NSError *e) {}]; }",
         "typedef void (^NSFancyProgressHandler)(double, NSError *);"},
        {"a completed typedef that a typedef of a block is given for is the block's type",
         "typedef void (^MyHandler)(double progress);\n"
         "void f(MyHandler handler) { NSFancyVideoHandler videoHandler = handler; (void)videoHandler; }",
         "typedef void (^NSFancyVideoHandler)(double);"},
        {"dot syntax on a class finds a class method",
         "id f(void) { NSFancySession *session = NSFancySession.defaultFancySession; return session; }",
         "+ (id)defaultFancySession;"},
        {"a completed method's result read as a struct is the geometry struct its member names",
         "CGFloat f(NSView *v) { return [v fancyFrame].size.width + [v fancyRange].location; }",
         "- (CGRect)fancyFrame;"},
        {"an unknown name as an element of an array literal is an object constant",
         "NSArray *f(void) { return @[AVFancyDeviceTypeWideCamera, AVFancyDeviceTypeTele]; }",
         "extern id const AVFancyDeviceTypeWideCamera;"},
        {"an unknown name as a key or value of a dictionary literal is an object constant",
         "NSDictionary *f(void) { return @{kFancyPlain: @1, @\"level\": NSFancyLevelHigh}; }",
         "extern id const kFancyPlain;"},
        {"a completed function's result read as a struct is the geometry struct its member names",
         "CGFloat f(void) { return NSFancyGetRect(1).origin.x; }", "CGRect NSFancyGetRect("},
        {"a completed function's result read as another struct is a struct of its own with the members read",
         "long f(void) { return NSFancyGetTime(1).tv_fancy + NSFancyGetTime(2).tv_usec.low; }",
         "{ long tv_fancy; struct { long low; } tv_usec; } XASDKCompletionResult_NSFancyGetTime;"},
    };
    for (const UseCase &use : cases) {
        SCOPED_TRACE(use.title);
        CompletedTarget target({{"File.m", std::string("#import <Cocoa/Cocoa.h>\n") + use.code + "\n"}});
        ASSERT_FALSE(target.errors("File.m", false).empty()) << "the snippet parses without completion";
        EXPECT_TRUE(target.completes("File.m"));
        EXPECT_NE(target.header().find(use.declared), std::string::npos) << target.header();
        EXPECT_EQ(joined(target.errors("File.m")), "") << target.header();
    }
}

// A project class that adopts a completed protocol is asked for nothing: the selectors sent to `id` that completed
// protocols carry are optional.
TEST(SDKCompletionTest, AClassAdoptingACompletedProtocolIsNotAskedForTheSelectorsSentToId) {
    const CompletedTarget target({{"Provider.m", std::string("#import <Cocoa/Cocoa.h>\n") +
                                                     "@interface Provider : NSObject <NSFancyPreviewing>\n@end\n"
                                                     "@implementation Provider\n"
                                                     "- (void)show:(id)reply { [reply setFancyAttachments:nil]; }\n"
                                                     "@end\n"}});
    EXPECT_NE(target.header().find("setFancyAttachments:"), std::string::npos) << target.header();
    EXPECT_EQ(joined(target.diagnostics("Provider.m", CXDiagnostic_Warning)), "") << target.header();
}

// Without ARC a message to a method nobody declares is only a warning, its result taken as `id`: the completion
// declares the method all the same, typed by its use, whether or not the file has errors besides, and whatever warnings
// the compile line leaves out. Checked without -w: the warning is gone.
TEST(SDKCompletionTest, ATypeOfAnSDKLibraryOnTheProjectsHeaderSearchPathIsTheSDKs) {
    // libxml2's headers, reached as Xcode projects reach them: through -I$(SDKROOT)/usr/include/libxml2.
    ParseSettings settings = macSettings();
    settings.extraArguments.push_back("-I" + sdkPath("MacOSX") + "/usr/include/libxml2");
    const CompletedTarget target({{"Copy.m", "#import <Cocoa/Cocoa.h>\n#import <libxml/tree.h>\n"
                                             "xmlDtdPtr f(xmlDocPtr document) {\n"
                                             "    xmlDtdPtr copy = xmlFancyCopyDtd(xmlGetIntSubset(document));\n"
                                             "    return copy;\n}\n"}},
                                 &settings);
    EXPECT_NE(target.header().find("xmlDtdPtr xmlFancyCopyDtd("), std::string::npos) << target.header();
    EXPECT_EQ(joined(target.errors("Copy.m")), "");
}

TEST(SDKCompletionTest, AMethodThatAFileWithoutARCSendsIsCompletedThoughOnlyAWarningShowsIt) {
    struct Case {
        UseCase use;
        bool inhibitsWarnings; // -w on the compile line, as GCC_WARN_INHIBIT_ALL_WARNINGS gives it
    };
    const std::vector<Case> cases = {
        {{"a result given to a variable of a C type",
          "CGFloat f(NSView *v) { CGFloat width = [v fancyWidth]; return width; }", "- (CGFloat)fancyWidth;"},
         false},
        {{"a message whose only trace is a warning", "void f(NSView *v) { [v setFancyLevel:3]; }",
          "- (void)setFancyLevel:(long)a0;"},
         false},
        {{"a message whose only trace is a warning, warnings inhibited", "void f(NSView *v) { [v setFancyLevel:3]; }",
          "- (void)setFancyLevel:(long)a0;"},
         true},
        {{"a message to an object of a subclass of the project",
          "@interface MyView : NSView\n@end\nvoid f(MyView *v) { [v fancyRedraw]; }", "- (id)fancyRedraw;"},
         false},
        {{"a message to id", "void f(id x) { [x fancyPoke:x]; }", "- (id)fancyPoke:(id)a0;"}, false},
        {{"a class message", "id f(void) { return [NSView fancyViewWithName:@\"x\"]; }",
          "+ (id)fancyViewWithName:(id)a0;"},
         false},
        {{"a message whose types are the runtime's, which a header of the project declares again",
          "typedef struct objc_object *id;\nid f(void) { return [[NSBundle fancyPathsOfType:@\"x\"] objectEnumerator]; "
          "}",
          "+ (id)fancyPathsOfType:(id)a0;"},
         false},
    };
    auto missingMethods = [](const std::vector<std::string> &diagnostics) {
        std::vector<std::string> found;
        std::copy_if(diagnostics.begin(), diagnostics.end(), std::back_inserter(found), [](const std::string &text) {
            return text.find("' not found (return type") != std::string::npos;
        });
        return joined(found);
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.use.title);
        ParseSettings settings = macSettings();
        settings.arc = false;
        if (testCase.inhibitsWarnings) {
            settings.extraArguments = {"-w"};
        }
        CompletedTarget target({{"File.m", std::string("#import <Cocoa/Cocoa.h>\n") + testCase.use.code + "\n"}},
                               &settings);
        EXPECT_TRUE(target.completes("File.m"));
        EXPECT_NE(target.header().find(testCase.use.declared), std::string::npos) << target.header();
        EXPECT_EQ(joined(target.errors("File.m")), "") << target.header();
        if (!testCase.inhibitsWarnings) {
            EXPECT_NE(missingMethods(target.diagnostics("File.m", CXDiagnostic_Warning, false)), "");
            EXPECT_EQ(missingMethods(target.diagnostics("File.m", CXDiagnostic_Warning)), "") << target.header();
        }
    }
}

// A C file's completion lies outside the header's Objective-C part, and reaches the C headers that declare the types
// it names before the file includes them.
TEST(SDKCompletionTest, EachKindOfUseInACFileGivesADeclarationThatMakesItParse) {
    const std::vector<UseCase> cases = {
        {"a constant of a Core Foundation type", "CFStringRef f(void) { return kFancyNameKey; }",
         "extern CFStringRef const kFancyNameKey;"},
        {"a function returning a Core Foundation type",
         "CFStringRef f(void) { CFStringRef name = CFFancyCopyName(1); return name; }", "CFStringRef CFFancyCopyName("},
        {"an enumeration constant", "int f(int s) { switch (s) { case kFancyStyleA: return 1; } return 0; }",
         "kFancyStyleA = "},
        {"a function's result read as a struct is a struct of its own",
         "long f(void) { return CFFancyGetRange(1).fancyLocation + CFFancyGetRange(2).origin.x; }",
         "{ long fancyLocation; struct { long x; } origin; } XASDKCompletionResult_CFFancyGetRange;"},
    };
    for (const UseCase &use : cases) {
        SCOPED_TRACE(use.title);
        CompletedTarget target(
            {{"File.c", std::string("#include <CoreFoundation/CoreFoundation.h>\n") + use.code + "\n"}});
        ASSERT_FALSE(target.errors("File.c", false).empty()) << "the snippet parses without completion";
        EXPECT_TRUE(target.completes("File.c"));
        const std::string header = target.header();
        EXPECT_NE(header.find(use.declared), std::string::npos) << header;
        EXPECT_LT(header.find(use.declared), header.find("#ifdef __OBJC__")) << header;
        EXPECT_EQ(joined(target.errors("File.c")), "") << header;
    }
}

TEST(SDKCompletionTest, ModuleImportsOfSDKFrameworksAndOfTheProjectsOwnFrameworksResolve) {
    // The project's own framework, as a build lays it out beside the products, with a module map: its header uses an
    // SDK name the stand-in lacks, which a module's build would never see through -include.
    const TemporaryFolder products;
    writeFramework(products.path(), "Gadgets",
                   {{"Gadgets.h", "#import <Foundation/Foundation.h>\nNSFancyLevel GadgetLevel(void);\n"}});
    ParseSettings settings = macSettings();
    settings.modules = true;
    settings.extraArguments = {"-F" + products.path()};
    CompletedTarget target({{"Own.m", "#import <Gadgets/Gadgets.h>\nlong f(void) { return GadgetLevel(); }\n"},
                            {"Sdk.m", "@import Foundation;\n@import LatentSemanticMapping;\n"
                                      "long g(void) { return LSMFancyCount(2); }\n"}},
                           &settings);
    for (const char *file : {"Own.m", "Sdk.m"}) {
        SCOPED_TRACE(file);
        ASSERT_FALSE(target.errors(file, false).empty()) << "the file parses without completion";
        EXPECT_TRUE(target.completes(file));
        EXPECT_EQ(joined(target.errors(file)), "") << target.header();
    }
    EXPECT_NE(target.header().find("typedef long NSFancyLevel;"), std::string::npos) << target.header();
}

// A framework of the project whose module fails to build for want of nothing the completion declares (a release
// macro that the availability of a header the file does not import names): its module map read as empty completes
// the files that import another of its headers, though no declaration is completed.
TEST(SDKCompletionTest, AProjectModuleThatFailsToBuildCompletesItsImportersWithoutADeclaration) {
    const TemporaryFolder products;
    writeFramework(products.path(), "Gadgets",
                   {{"Gadgets.h", "#import <Gadgets/GadgetClock.h>\n#import <Gadgets/GadgetSession.h>\n"},
                    {"GadgetClock.h", "#import <Foundation/Foundation.h>\n@interface GadgetClock : NSObject\n@end\n"},
                    {"GadgetSession.h", "#import <Foundation/Foundation.h>\n"
                                        "NS_CLASS_AVAILABLE(GADGETS_FANCY_RELEASE, 7_0)\n"
                                        "@interface GadgetSession : NSObject\n@end\n"}});
    ParseSettings settings = macSettings();
    settings.modules = true;
    settings.extraArguments = {"-F" + products.path()};
    CompletedTarget target({{"Own.m", "#import <Gadgets/GadgetClock.h>\nGadgetClock *f(void) { return nil; }\n"}},
                           &settings);
    ASSERT_FALSE(target.errors("Own.m", false).empty()) << "the file parses without completion";
    EXPECT_TRUE(target.completes("Own.m"));
    EXPECT_EQ(joined(target.errors("Own.m")), "") << target.header();
    EXPECT_EQ(target.record()["filesCompleted"], 1);
}

// With modules, a declaration of an SDK module that another import loaded but did not make visible is an error of
// its own ("definition of 'ifaddrs' must be imported from module ..."): the header that declares it is imported, and
// nothing is declared again.
TEST(SDKCompletionTest, ADeclarationOfALoadedButUnimportedSDKModuleImportsItsHeader) {
    ParseSettings settings = macSettings();
    settings.modules = true;
    CompletedTarget target(
        {{"Interfaces.m", "@import Foundation;\n"
                          "unsigned f(void) { struct ifaddrs entry = {0}; return entry.ifa_flags; }\n"}},
        &settings);
    ASSERT_NE(joined(target.errors("Interfaces.m", false)).find("must be imported from module"), std::string::npos)
        << joined(target.errors("Interfaces.m", false));
    EXPECT_TRUE(target.completes("Interfaces.m"));
    EXPECT_EQ(joined(target.errors("Interfaces.m")), "") << target.header();
    EXPECT_NE(target.header().find("#import <ifaddrs.h>"), std::string::npos) << target.header();
    EXPECT_EQ(target.header().find("struct ifaddrs {"), std::string::npos) << target.header();
}

TEST(SDKCompletionTest, OptionsOfTheCompileLineThatLibclangRefusesAreLeftOutOfTheCompletionsParses) {
    ParseSettings settings = macSettings();
    settings.extraArguments = {"-Xclang", "-analyzer-tidy-checker=readability-braces-around-statements"};
    CompletedTarget target({{"File.m", "#import <Cocoa/Cocoa.h>\nvoid f(NSView *v) { [v fancyPoke]; }\n"}}, &settings);
    EXPECT_EQ(target.record()["filesBlocked"], 0);
    EXPECT_TRUE(target.completes("File.m"));
    EXPECT_NE(target.header().find("- (id)fancyPoke;"), std::string::npos) << target.header();
}

// A project that names the SDK of an earlier Xcode by its path (/Developer/SDKs/MacOSX10.4u.sdk) is parsed with the SDK
// stand-in, as the checker parses it: the SDK's own declarations are found there and never completed.
TEST(SDKCompletionTest, ACompileLineNamingAnSDKThatDoesNotExistIsParsedWithTheSDKStandIn) {
    const XAScopedEnvironmentVariable developerDirectory("DEVELOPER_DIR", developerDir());
    ParseSettings settings = macSettings();
    settings.extraArguments = {"-isysroot", "/Developer/SDKs/MacOSX10.4u.sdk"};
    CompletedTarget target({{"File.c", "#include <sys/types.h>\n#include <string.h>\n#include <stdio.h>\n"
                                       "void f(FILE *out, u_int16_t *v, size_t n) {\n"
                                       "    memset(v, 0, n); fprintf(out, \"%u\", v[0]);\n}\n"}},
                           &settings);
    EXPECT_FALSE(target.completes("File.c")) << target.header();
    EXPECT_EQ(target.header().find("memset"), std::string::npos) << target.header();
}

// After a fatal error clang skips the includes that follow: what their headers declare is undeclared in that parse,
// yet never a name to complete.
TEST(SDKCompletionTest, NamesTheSDKStandInDeclaresAreNeverCompletedAfterAFatalError) {
    const std::string uses = "NSApplicationActivationPolicy f(NSView *v) { [v fancyPoke]; (void)YES; "
                             "return NSApplicationActivationPolicyRegular; }\n";
    ParseSettings settings = macSettings();
    settings.extraArguments = {"-fmodule-map-file=/nonexistent/Fancy.modulemap"};
    const std::vector<std::pair<std::string, const ParseSettings *>> cases = {
        {"#import <AppKit/NSFancyThing.h>\n#import <Cocoa/Cocoa.h>\n", nullptr},
        {"#import <Cocoa/Cocoa.h>\n", &settings},
    };
    for (const auto &[imports, caseSettings] : cases) {
        SCOPED_TRACE(imports);
        CompletedTarget target({{"File.m", imports + uses}}, caseSettings);
        EXPECT_TRUE(target.completes("File.m"));
        const std::string header = target.header();
        EXPECT_NE(header.find("- (id)fancyPoke;"), std::string::npos) << header;
        for (const char *declared : {"NSApplicationActivationPolicyRegular", "YES"}) {
            EXPECT_EQ(header.find(declared), std::string::npos) << declared << "\n" << header;
        }
        if (!caseSettings) {
            EXPECT_EQ(joined(target.errors("File.m")), "") << header;
        }
    }
}

// One file lacks the SDK header that defines a macro and takes the macro's name for a type; another file's use of a
// type of that header (which a third file reaches) makes the generated header import it. The completed name is then
// the macro, and must be dropped, not break both.
TEST(SDKCompletionTest, ACompletedNameThatAnImportedSDKHeaderDefinesAsAMacroIsDropped) {
    CompletedTarget target({{"Stream.m", "#import <Cocoa/Cocoa.h>\nint f(z_stream *stream) { return stream != 0; }\n"},
                            {"Extern.m", "#import <Cocoa/Cocoa.h>\nZEXTERN int fancyCount;\n"},
                            {"Zlib.m", "#import <Cocoa/Cocoa.h>\n#import <zlib.h>\n"}});
    const std::string header = target.header();
    EXPECT_EQ(header.find("ZEXTERN"), std::string::npos) << header;
    EXPECT_EQ(joined(target.errors("Stream.m")), "") << header;
}

// The generated header comes before the project's headers: a completed method typed by a use with a class of the
// project is typed with `id` in its place.
TEST(SDKCompletionTest, ACompletedMethodNeverNamesAClassOfTheProject) {
    CompletedTarget target(
        {{"Gadget.h", "#import <Foundation/Foundation.h>\n@interface FancyGadget : NSObject\n@end\n"},
         {"Uses.m", "#import <Cocoa/Cocoa.h>\n#import \"Gadget.h\"\n"
                    "FancyGadget *f(NSView *v) { return [v fancyGadget]; }\n"
                    "void g(NSView *v, FancyGadget *gadget) { [v setFancyGadget:gadget]; }\n"}});
    const std::string header = target.header();
    EXPECT_EQ(header.find("FancyGadget *"), std::string::npos) << header;
    EXPECT_EQ(joined(target.errors("Uses.m")), "") << header;
}

// A prefix header that uses SDK names the stand-in lacks fails every file of its target: it is completed, before it,
// and what it declares itself is not.
TEST(SDKCompletionTest, APrefixHeaderIsCompletedButWhatItDeclaresIsNot) {
    const TemporaryFolder prefixFolder;
    const std::string prefix = prefixFolder.path() + "/Prefix.pch";
    writeText(prefix, "#import <Cocoa/Cocoa.h>\ntypedef long FancyOwnCount;\n"
                      "static inline NSFancyLevel FancyDefaultLevel(void) { return NSFancyLevelLow; }\n");
    ParseSettings settings = macSettings();
    settings.extraArguments = {"-include", prefix};
    CompletedTarget target({{"A.m", "FancyOwnCount a(void) { return FancyDefaultLevel(); }\n"},
                            {"B.m", "void b(NSView *v) { [v fancyPoke]; }\n"}},
                           &settings);
    EXPECT_TRUE(target.outcome().prefixHeaderCompleted);
    const std::string header = target.header();
    EXPECT_NE(header.find("typedef long NSFancyLevel;"), std::string::npos) << header;
    EXPECT_EQ(header.find("FancyOwnCount"), std::string::npos) << header;
    EXPECT_EQ(header.find("FancyDefaultLevel"), std::string::npos) << header;
    for (const char *file : {"A.m", "B.m"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(target.completes(file));
        EXPECT_EQ(joined(target.errors(file)), "") << header;
    }
}

TEST(SDKCompletionTest, APrefixHeaderWithoutGapsLeavesTheCompletionAfterIt) {
    const TemporaryFolder prefixFolder;
    const std::string prefix = prefixFolder.path() + "/Prefix.pch";
    writeText(prefix, "#import <Cocoa/Cocoa.h>\n");
    ParseSettings settings = macSettings();
    settings.extraArguments = {"-include", prefix};
    CompletedTarget target({{"B.m", "void b(NSView *v) { [v fancyPoke]; }\n"}}, &settings);
    EXPECT_TRUE(target.completes("B.m"));
    EXPECT_FALSE(target.outcome().prefixHeaderCompleted);
}

// A name before a declaration's type is an attribute's macro, which a file whose prefix header lacks its definition
// leaves undeclared: that is the project's state, and no typedef could stand for it. A type before a declarator and
// an attribute's macro is completed all the same.
TEST(SDKCompletionTest, AnUndefinedMacroBeforeADeclarationsTypeStaysAnError) {
    CompletedTarget target(
        {{std::string("File.m"),
          "#import <Cocoa/Cocoa.h>\nFANCY_EXPORT BOOL FancyIsValid(const char *text);\n"
          "FANCY_EXPORT NSString *FancyName(void);\nvoid f(NSView *v) { [v fancyPoke]; }\n"
          "@interface Thing : NSObject\n@property NSFancyMode mode API_AVAILABLE(macos(10.12));\n@end\n"}});
    const std::string header = target.header();
    EXPECT_NE(header.find("- (id)fancyPoke;"), std::string::npos) << header;
    EXPECT_EQ(header.find("FANCY_EXPORT"), std::string::npos) << header;
    EXPECT_NE(header.find("typedef long NSFancyMode;"), std::string::npos) << header;
    EXPECT_NE(joined(target.errors("File.m")).find("unknown type name 'FANCY_EXPORT'"), std::string::npos) << header;
}

// A member read through a `void *` (Sentry's sampling profiler, where a gap leaves an expression typed void) quotes
// `void` as the type that is not a structure: a keyword is never declared, or every file of the target would break on
// the declaration; the file keeps its error and the other files parse.
TEST(SDKCompletionTest, AKeywordThatADiagnosticQuotesAsATypeIsNeverDeclared) {
    for (const std::string name : {"File.c", "File.m"}) {
        SCOPED_TRACE(name);
        CompletedTarget target({{name, "#include <CoreFoundation/CoreFoundation.h>\n"
                                       "long f(void *p) { return p->count + p->origin.x; }\n"},
                                {"Other.c", "#include <CoreFoundation/CoreFoundation.h>\n"
                                            "CFStringRef g(void) { return kFancyNameKey; }\n"}});
        const std::string header = target.header();
        EXPECT_NE(header.find("kFancyNameKey"), std::string::npos) << header;
        EXPECT_EQ(header.find("XASDKCompletion_void"), std::string::npos) << header;
        EXPECT_EQ(header.find(" void;"), std::string::npos) << header;
        EXPECT_NE(joined(target.errors(name)).find("member reference base type 'void'"), std::string::npos) << header;
        EXPECT_EQ(joined(target.errors("Other.c")), "") << header;
    }
}

TEST(SDKCompletionTest, AMisspeltCallOfTheProjectsOwnFunctionStaysAnError) {
    const std::map<std::string, std::string> files = {
        {"File.m", "#import <Foundation/Foundation.h>\nstatic int countItems(void) { return 1; }\n"
                   "int f(void) { return countItem() + countItems(); }\n"}};
    CompletedTarget target(files);
    EXPECT_EQ(target.header().find("countItem"), std::string::npos) << target.header();
    EXPECT_NE(joined(target.errors("File.m")).find("countItem"), std::string::npos);
}

// A message to a class of the project for a selector that the class declares as a method of the other kind (an
// instance message in a class method through an `instancetype` result, a class message for an instance method) misses
// a method of the project: nothing is completed, on the class or an SDK superclass, and the file keeps its error,
// as it has in Xcode.
TEST(SDKCompletionTest, AMessageForAProjectMethodOfTheOtherKindStaysAnError) {
    struct Case {
        const char *title;
        const char *code;
        const char *selector;
    };
    const std::vector<Case> cases = {
        {"an instance message for a class method",
         "@interface NSObject (Trampoline)\n- (instancetype)onMainThread;\n@end\n"
         "@interface Sheets : NSObject\n+ (void)showSheetWithTitle:(NSString *)title;\n@end\n"
         "@implementation Sheets\n+ (void)showSheetWithTitle:(NSString *)title {\n"
         "    return [[self onMainThread] showSheetWithTitle:title];\n}\n@end\n",
         "showSheetWithTitle:"},
        {"a class message for an instance method of a superclass of the project",
         "@interface Base : NSObject\n- (NSInteger)rowCount;\n@end\n@interface Derived : Base\n@end\n"
         "NSInteger f(void) { return [Derived rowCount] + 1; }\n",
         "rowCount"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        ParseSettings settings = macSettings();
        settings.arc = false;
        CompletedTarget target({{"File.m", std::string("#import <Cocoa/Cocoa.h>\n") + testCase.code}}, &settings);
        EXPECT_EQ(target.header().find(testCase.selector), std::string::npos) << target.header();
        EXPECT_NE(joined(target.diagnostics("File.m", CXDiagnostic_Warning)).find(testCase.selector),
                  std::string::npos);
    }
}

// A message to a class of the project that descends from NSObject alone, whose selector the project's headers do not
// declare while they declare another method of its first keyword, calls the project's own API under a signature it
// no longer has: nothing is completed in NSObject, and the file keeps its error, as it has in Xcode. A selector of
// another first keyword, or one sent to a class that an SDK class other than NSObject stands above, is completed as
// an SDK gap.
TEST(SDKCompletionTest, AMessageForAChangedMethodOfTheProjectStaysAnError) {
    const TemporaryFolder headers;
    writeText(headers.path() + "/Core.h",
              "#import <Cocoa/Cocoa.h>\n"
              "@interface Core : NSObject\n- (void)scanURLs:(NSArray *)urls titleIndex:(NSUInteger)index;\n@end\n"
              "@interface RemoteCore : NSObject\n"
              "- (void)scanURL:(NSURL *)url titleIndex:(NSUInteger)index decoder:(BOOL)decoder;\n@end\n"
              "@interface Panel : NSView\n- (void)fancyScan:(NSURL *)url;\n@end\n");
    ParseSettings settings = macSettings();
    settings.extraArguments = {"-I" + headers.path()};
    struct Case {
        const char *title;
        const char *code;
        const char *selector;
        const char *declared; // what the generated header holds of the method; null: nothing
    };
    const std::vector<Case> cases = {
        {"a changed signature of the project's method",
         "void f(Core *core, NSURL *url) { [core scanURL:url titleIndex:0 previews:1]; }\n",
         "scanURL:titleIndex:previews:", nullptr},
        {"a class message of a changed signature",
         "void f(NSURL *url) { [Core scanURLs:@[url] titleIndex:0 previews:1]; }\n",
         "scanURLs:titleIndex:previews:", nullptr},
        {"a selector of a first keyword the project has not", "void f(Core *core) { [core fancyFlushCaches]; }\n",
         "fancyFlushCaches", "@interface NSObject (XASDKCompletion)\n- (id)fancyFlushCaches;"},
        {"a subclass of an SDK class other than NSObject",
         "void f(Panel *panel, NSURL *url) { [panel fancyScan:url animated:YES]; }\n",
         "fancyScan:animated:", "@interface NSView (XASDKCompletion)\n- (id)fancyScan:(NSURL *)a0 animated:(BOOL)a1;"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        CompletedTarget target({{"File.m", std::string("#import \"Core.h\"\n") + testCase.code}}, &settings);
        const std::string errors = joined(target.errors("File.m"));
        if (testCase.declared) {
            EXPECT_NE(target.header().find(testCase.declared), std::string::npos) << target.header();
            EXPECT_EQ(errors, "");
        } else {
            EXPECT_EQ(target.header().find("scanURL"), std::string::npos) << target.header();
            EXPECT_NE(errors.find(std::string("'") + testCase.selector + "'"), std::string::npos) << errors;
        }
    }
}

// A property read on the result of a completed method is completed in NSObject, where it is a method of every object:
// where the SDK declares its selector elsewhere, it takes the SDK's types (importing what declares them), never the
// `id` that the use alone suggests, which would shadow them (a collection's count compared with a number). A generic
// class's type parameter is `id`.
TEST(SDKCompletionTest, AMethodCompletedInNSObjectTakesTheTypesTheSDKGivesItsSelector) {
    const std::vector<UseCase> cases = {
        {"a count compared with a number", "BOOL f(NSView *v) { return v.fancyItems.count <= 1; }",
         "- (NSUInteger)count;"},
        {"a colour read and set, of a class the generated header imports",
         "NSColor *f(NSView *v) { v.fancyPanel.backgroundColor = NSColor.redColor; return "
         "v.fancyPanel.backgroundColor; }",
         "- (void)setBackgroundColor:(NSColor *)a0;"},
        {"the first object of a generic collection", "id f(NSView *v) { return v.fancyList.firstObject; }",
         "- (id)firstObject;"},
    };
    for (const UseCase &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        CompletedTarget target({{"File.m", std::string("#import <Cocoa/Cocoa.h>\n") + testCase.code}});
        const std::string header = target.header();
        const std::size_t category = header.find("@interface NSObject (XASDKCompletion)");
        ASSERT_NE(category, std::string::npos) << header;
        EXPECT_NE(header.find(testCase.declared, category), std::string::npos) << header;
        EXPECT_THAT(target.diagnostics("File.m", CXDiagnostic_Warning), IsEmpty());
    }
}

TEST(SDKCompletionTest, MissingProjectFilesAndDependenciesStayErrors) {
    const std::vector<std::string> imports = {"#import \"FancyHelpers.h\"", "#import \"MyApp-Swift.h\"",
                                              "#import <AFNetworking/AFNetworking.h>",
                                              "#import \"Pods/Fancy/Fancy.h\""};
    for (const std::string &import : imports) {
        SCOPED_TRACE(import);
        CompletedTarget target({{"File.m", "#import <Cocoa/Cocoa.h>\n" + import +
                                               "\nvoid f(void) { NSFancyGadget *g = nil; (void)g; }\n"}});
        EXPECT_FALSE(target.completes("File.m"));
        EXPECT_TRUE(target.outcome().arguments.empty());
        EXPECT_EQ(target.record()["filesBlocked"], 1);
        EXPECT_EQ(target.header().find("NSFancyGadget"), std::string::npos);
    }
}

// A file that a missing project file blocks is not completed, but an SDK header it imports first is laid out, so that
// its error names the missing file, as Xcode's would.
TEST(SDKCompletionTest, ABlockedFilesFirstErrorNamesWhatBlocksIt) {
    CompletedTarget target({{"File.m", std::string("#import <Cocoa/Cocoa.h>\n#import <AppKit/NSFancyPanel.h>\n") +
                                           "#import \"MyApp-Swift.h\"\nvoid f(void) { NSFancyGadget *g = nil; }\n"}});
    EXPECT_FALSE(target.completes("File.m"));
    EXPECT_EQ(target.record()["filesBlocked"], 1);
    EXPECT_EQ(target.header().find("NSFancyGadget"), std::string::npos);
    const std::string before = joined(target.errors("File.m", false));
    EXPECT_NE(before.find("'AppKit/NSFancyPanel.h' file not found"), std::string::npos) << before;
    const std::string after = joined(target.errors("File.m"));
    EXPECT_EQ(after.find("NSFancyPanel.h"), std::string::npos) << after;
    EXPECT_NE(after.find("'MyApp-Swift.h' file not found"), std::string::npos) << after;
}

// The headers that a blocked file needs are laid out though no round follows (the other file's error asks for nothing
// the completion declares): every file the compile lines name exists, and a file no round reached gets nothing.
TEST(SDKCompletionTest, ACompileLineNamesOnlyFilesTheCompletionWrote) {
    CompletedTarget target(
        {{"Blocked.m", "#import <Cocoa/Cocoa.h>\n#import <AppKit/NSFancyPanel.h>\n#import \"MyApp-Swift.h\"\n"},
         {"Broken.m", "#import <Cocoa/Cocoa.h>\nint f(void) { return ; }\n"}});
    ASSERT_FALSE(target.errors("Broken.m", false).empty());
    EXPECT_FALSE(target.completes("Broken.m"));
    EXPECT_EQ(target.record()["filesCompleted"], 0);
    EXPECT_EQ(target.record()["filesStillFailing"], 1);
    std::vector<std::string> arguments = target.outcome().arguments;
    arguments.insert(arguments.end(), target.outcome().targetArguments.begin(), target.outcome().targetArguments.end());
    ASSERT_FALSE(target.outcome().targetArguments.empty()) << "the blocked file's SDK header is laid out";
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == "-include" || arguments[index] == "-ivfsoverlay") {
            EXPECT_TRUE(fs::exists(arguments[index + 1])) << arguments[index + 1];
        }
    }
    EXPECT_EQ(joined(target.errors("Blocked.m")).find("NSFancyPanel.h"), std::string::npos);
}

// macOS's file systems ignore letter case: Xcode finds <Webkit/WebKit.h> as WebKit's header.
TEST(SDKCompletionTest, AnSDKFrameworkHeaderSpeltWithAnotherLetterCaseImportsTheSDKsHeader) {
    CompletedTarget target({{"File.m", std::string("#import <Cocoa/Cocoa.h>\n#import <Webkit/WebKit.h>\n") +
                                           "#import <Webkit/WebFancyScriptObject.h>\n"
                                           "void f(WKWebView *view, WebFancyScriptObject *object) { (void)view; }\n"}});
    ASSERT_FALSE(target.errors("File.m", false).empty()) << "the file parses without completion";
    EXPECT_TRUE(target.completes("File.m"));
    EXPECT_EQ(joined(target.errors("File.m")), "") << target.header();
    // The stand-in's WebKit declares the class; a header of a framework the stand-in lacks is completed as any is.
    EXPECT_EQ(target.header().find("WKWebView"), std::string::npos) << target.header();
    EXPECT_NE(target.header().find("@interface WebFancyScriptObject"), std::string::npos) << target.header();
}

// And <Appkit/Appkit.h> as AppKit's umbrella header (Lookin's toolkit headers import it so), <AppKit/nsview.h> as its
// NSView.h: the header's name is looked up in the framework's headers in any letter case as well.
TEST(SDKCompletionTest, AnSDKFrameworkHeaderNameSpeltWithAnotherLetterCaseImportsTheSDKsHeader) {
    CompletedTarget target({{"File.m", std::string("#import <Appkit/Appkit.h>\n#import <AppKit/nsview.h>\n") +
                                           "void f(NSWindow *window, NSView *view) { window.contentView = view; }\n"}});
    ASSERT_FALSE(target.errors("File.m", false).empty()) << "the file parses without completion";
    EXPECT_TRUE(target.completes("File.m"));
    EXPECT_EQ(joined(target.errors("File.m")), "") << target.header();
    // AppKit's own declarations are found, none is completed.
    EXPECT_EQ(target.header().find("NSWindow"), std::string::npos) << target.header();
    EXPECT_EQ(target.header().find("NSView"), std::string::npos) << target.header();
}

// And <Libproc.h> as the SDK's libproc.h, <Sys/Proc_info.h> as its sys/proc_info.h.
TEST(SDKCompletionTest, AnSDKSystemHeaderSpeltWithAnotherLetterCaseIncludesTheSDKsHeader) {
    CompletedTarget target(
        {{"File.m", std::string("#import <Foundation/Foundation.h>\n#import <Libproc.h>\n") +
                        "#include <Sys/Proc_info.h>\n"
                        "int f(pid_t pid, struct proc_bsdinfo *info) {\n"
                        "    char path[PROC_PIDPATHINFO_MAXSIZE];\n"
                        "    return proc_pidpath(pid, path, sizeof path) + (int)info->pbi_ppid;\n}\n"}});
    ASSERT_FALSE(target.errors("File.m", false).empty()) << "the file parses without completion";
    EXPECT_TRUE(target.completes("File.m"));
    EXPECT_EQ(joined(target.errors("File.m")), "") << target.header();
    EXPECT_EQ(target.record()["filesBlocked"], 0);
    EXPECT_EQ(target.header().find("proc_pidpath"), std::string::npos) << target.header();
}

// The same for a framework bundled with the project (found through a -F folder): its umbrella header spells its own
// name in another letter case (in a module's build, which shows the parse no error of its own), and so may a file of
// the project; a header the framework lacks stays a missing dependency, whatever its spelling.
TEST(SDKCompletionTest, AProjectFrameworkHeaderSpeltWithAnotherLetterCaseImportsTheFrameworksHeader) {
    const TemporaryFolder frameworks;
    const fs::path framework =
        writeFramework(frameworks.path(), "FancyLog",
                       {{"FancyLog.h", "#import <Foundation/Foundation.h>\n#import <FancyLOG/FLLogger.h>\n"},
                        {"FLLogger.h", "#import <Foundation/Foundation.h>\n@interface FLLogger : NSObject\n"
                                       "+ (void)log;\n@end\n"}});
    for (bool modules : {false, true}) {
        SCOPED_TRACE(modules ? "with modules" : "without modules");
        const ParseSettings settings = macSettingsWithFrameworks(frameworks.path(), modules);
        CompletedTarget target({{"Uses.m", "#import <FancyLog/FancyLog.h>\nvoid f(void) { [FLLogger log]; }\n"},
                                {"Spells.m", "#import <Foundation/Foundation.h>\n#import <FANCYLOG/FLLogger.h>\n"
                                             "void f(void) { [FLLogger log]; }\n"},
                                {"Lacks.m", "#import <FancyLog/FancyLog.h>\n#import <FancyLOG/FLMissing.h>\n"},
                                {"LacksToo.m", "#import <FancyLog/FancyLog.h>\n#import <FancyLog/FLMissing.h>\n"}},
                               &settings);
        for (const char *file : {"Uses.m", "Spells.m"}) {
            SCOPED_TRACE(file);
            ASSERT_FALSE(target.errors(file, false).empty()) << "the file parses without completion";
            EXPECT_EQ(joined(target.errors(file)), "") << target.header();
        }
        EXPECT_EQ(target.header().find("FLLogger"), std::string::npos) << target.header();
        EXPECT_EQ(target.record()["filesBlocked"], 2);
        EXPECT_FALSE(
            fs::exists(framework.parent_path() / "FancyLOG.framework")); // the project's folders stay as they are
    }
}

TEST(SDKCompletionTest, AFrameworkHeaderSpeltWithAnotherLetterCaseOfItsNameIsFound) {
    struct Case {
        const char *title;
        const char *umbrella; // what the framework's umbrella header imports after Foundation
        const char *source;   // the project's source file
    };
    const std::vector<Case> cases = {
        {"imported by the framework's umbrella header", "#import <Vault/NSString+VLTHexData.h>\n",
         "#import <Vault/Vault.h>\nNSData *f(NSString *s) { return [s vlt_dataFromHexString]; }\n"},
        {"imported by a source file of the project", "#import <Vault/NSString+VLTHexdata.h>\n",
         "#import <Vault/Vault.h>\n#import <Vault/NSString+VLTHexData.h>\n"
         "NSData *f(NSString *s) { return [s vlt_dataFromHexString]; }\n"},
        {"imported with quotes by the framework's umbrella header", "#import \"NSString+VLTHexData.h\"\n",
         "#import <Vault/Vault.h>\nNSData *f(NSString *s) { return [s vlt_dataFromHexString]; }\n"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        const TemporaryFolder frameworks;
        const fs::path framework = writeFramework(
            frameworks.path(), "Vault",
            {{"Vault.h", std::string("#import <Foundation/Foundation.h>\n") + testCase.umbrella},
             {"NSString+VLTHexdata.h", "#import <Foundation/Foundation.h>\n@interface NSString (VLTHexData)\n"
                                       "- (NSData *)vlt_dataFromHexString;\n@end\n"}});
        for (bool modules : {false, true}) {
            SCOPED_TRACE(modules ? "with modules" : "without modules");
            const ParseSettings settings = macSettingsWithFrameworks(frameworks.path(), modules);
            CompletedTarget target({{"Uses.m", testCase.source}}, &settings);
            ASSERT_FALSE(target.errors("Uses.m", false).empty()) << "the file parses without completion";
            EXPECT_EQ(joined(target.errors("Uses.m")), "") << target.header();
            EXPECT_FALSE(fs::exists(framework / "Headers/NSString+VLTHexData.h")); // the framework stays as it is
        }
    }
}

// A quoted import is looked for beside the importing file first, where macOS's file systems ignore letter case: a
// source's "Model.H" is its folder's Model.h, and that header's "base.h" the Base.h beside it; a file that is not
// there in any letter case stays missing.
TEST(SDKCompletionTest, AQuotedImportSpeltWithAnotherLetterCaseFindsTheFileBesideTheImporter) {
    CompletedTarget target(
        {{"Base.h", "#import <Foundation/Foundation.h>\n@interface TDBase : NSObject\n@end\n"},
         {"Views/Model.h", "#import \"../base.h\"\n@interface TDModel : TDBase\n+ (instancetype)shared;\n@end\n"},
         {"Views/Uses.m", "#import \"MODEL.H\"\n#import \"Model.h\"\nid f(void) { return [TDModel shared]; }\n"},
         {"Lacks.m", "#import \"Views/Model.h\"\n#import \"Missing.H\"\n"}});
    ASSERT_FALSE(target.errors("Views/Uses.m", false).empty()) << "the file parses without the overlay";
    EXPECT_EQ(joined(target.errors("Views/Uses.m")), "");
    EXPECT_NE(joined(target.errors("Lacks.m")).find("'Missing.H' file not found"), std::string::npos);
    EXPECT_EQ(target.record()["filesBlocked"], 1);
}

TEST(SDKCompletionTest, NamesTheProjectDeclaresAreNeverDeclared) {
    // Gadget.h declares the class; Uses.m uses it without importing the header, beside a real SDK gap.
    CompletedTarget target({
        {"Gadget.h", "#import <Foundation/Foundation.h>\n@interface NSFancyGadget : NSObject\n@end\n"
                     "typedef long FancyFlags;\nextern NSString *const FancyKey;\n"},
        {"Gadget.m", "#import \"Gadget.h\"\n@implementation NSFancyGadget\n@end\n"},
        {"Uses.m", "#import <Cocoa/Cocoa.h>\nvoid f(NSView *v) { NSFancyGadget *g = nil; FancyFlags flags = 0; "
                   "(void)g; (void)flags; (void)FancyKey; [v fancyPoke]; }\n"},
    });
    EXPECT_TRUE(target.completes("Uses.m"));
    EXPECT_FALSE(target.completes("Gadget.m"));
    const std::string header = target.header();
    EXPECT_NE(header.find("- (id)fancyPoke;"), std::string::npos) << header;
    for (const char *name : {"NSFancyGadget", "FancyFlags", "FancyKey"}) {
        EXPECT_EQ(header.find(name), std::string::npos) << name << "\n" << header;
    }
}

// A project header that a file reads only where the SDK has a header the stand-in lacks, which the completion
// provides: the type it declares, which another file uses without it, was completed meanwhile, and the project's
// declaration of it wins.
TEST(SDKCompletionTest, ACompletedTypedefThatAProjectHeaderReadLaterDeclaresIsDropped) {
    CompletedTarget target({
        {"Types.h", "typedef unsigned int NSFancyMode;\n"},
        {"Uses.m", "#import <Cocoa/Cocoa.h>\n#import <AppKit/NSFancyPanel.h>\n"
                   "void f(void) { NSFancyMode mode = 0; (void)mode; }\n"},
        {"Reads.m", "#import <Cocoa/Cocoa.h>\n#if __has_include(<AppKit/NSFancyPanel.h>)\n#import \"Types.h\"\n#endif\n"
                    "void g(NSView *v) { [v fancyPoke]; }\n"},
    });
    const std::string header = target.header();
    EXPECT_EQ(header.find("NSFancyMode"), std::string::npos) << header;
    EXPECT_NE(header.find("- (id)fancyPoke;"), std::string::npos) << header;
    EXPECT_TRUE(target.completes("Reads.m"));
    EXPECT_EQ(joined(target.errors("Reads.m")), "") << header;
}

// A file that only passes `Name *` around would make the name a class; another file that measures it with sizeof or
// reaches its members shows a C type, which wins whichever file is read first.
TEST(SDKCompletionTest, ATypeOneFileShowsToBeACTypeIsNoClassForTheFileThatOnlyPointsToIt) {
    const std::string passes = "#import <Cocoa/Cocoa.h>\nvoid TDKeep(AudioFancyPacket *packet);\n"
                               "void TDPass(AudioFancyPacket *packet) { TDKeep(packet); }\n";
    const std::string measures = "#import <Cocoa/Cocoa.h>\n"
                                 "long TDSize(AudioFancyPacket *packets, long count) {\n"
                                 "    return count * (long)sizeof(AudioFancyPacket) + packets->mFancyOffset;\n}\n";
    for (const auto &[first, second] : {std::pair{"A.m", "B.m"}, std::pair{"B.m", "A.m"}}) {
        SCOPED_TRACE(first);
        CompletedTarget target({{first, passes}, {second, measures}});
        const std::string header = target.header();
        EXPECT_EQ(header.find("@interface AudioFancyPacket"), std::string::npos) << header;
        EXPECT_NE(header.find("} AudioFancyPacket;"), std::string::npos) << header;
        EXPECT_EQ(joined(target.errors(first)) + joined(target.errors(second)), "") << header;
    }
}

// A class the stand-in lacks derives from the SDK class its name ends with from its first use on, so that what the
// superclass declares is inherited, never completed again with the types of a use.
TEST(SDKCompletionTest, ACompletedClassInheritsWhatItsSDKSuperclassDeclares) {
    CompletedTarget target(
        {{"Grid.m", std::string("#import <Cocoa/Cocoa.h>\n") +
                        "CGFloat f(void) {\n    NSFancyTileView *grid = [NSFancyTileView gridWithViews:@[]];\n"
                        "    [grid setFrame:NSZeroRect];\n"
                        "    return grid.fittingSize.height + [grid frame].size.width;\n}\n"}});
    const std::string header = target.header();
    EXPECT_NE(header.find("@interface NSFancyTileView : NSView"), std::string::npos) << header;
    for (const char *inherited : {"fittingSize", "frame", "setFrame:"}) {
        EXPECT_EQ(header.find(inherited), std::string::npos) << inherited << "\n" << header;
    }
    EXPECT_EQ(joined(target.errors("Grid.m")), "") << header;
}

// A framework bundled with the project (found through a -F folder) whose module fails to build, for its header uses
// an SDK name the stand-in lacks: no parse sees its class, which is the project's all the same, never an SDK gap.
TEST(SDKCompletionTest, NamesTheProjectsOwnFrameworksDeclareAreNeverDeclared) {
    const TemporaryFolder frameworks;
    writeFramework(
        frameworks.path(), "Fancy",
        {{"FNUpdater.h", "#import <Cocoa/Cocoa.h>\nFOUNDATION_EXPORT @interface FNUpdater : NSObject\n"
                         "+ (FNUpdater *)sharedUpdater;\n- (NSFancyChannel)channel;\n@end\n"
                         "@interface NSView (FNPoking)\n- (void)fn_nudge:(long)times;\n@end\n"
                         "typedef NS_ENUM(NSInteger, FNUpdateKind) { FNUpdateKindMajor, FNUpdateKindMinor };\n"}});
    ParseSettings settings = macSettings();
    settings.modules = true;
    settings.extraArguments = {"-F" + frameworks.path()};
    CompletedTarget target({{"Uses.m", std::string("#import <Cocoa/Cocoa.h>\n#import \"Fancy/FNUpdater.h\"\n") +
                                           "id f(NSView *v) { [v fancyPoke]; [v fn_nudge:2];\n"
                                           "  return [FNUpdater sharedUpdater]; }\n"
                                           "long g(void) { return FNUpdateKindMinor; }\n"}},
                           &settings);
    const std::string header = target.header();
    EXPECT_NE(header.find("- (id)fancyPoke;"), std::string::npos) << header;
    for (const char *name : {"FNUpdater", "FNUpdateKindMinor", "fn_nudge"}) {
        EXPECT_EQ(header.find(name), std::string::npos) << name << "\n" << header;
    }
    EXPECT_EQ(joined(target.errors("Uses.m")), "") << header;
}

// A framework whose module Swift sources make in part names its Swift classes with @class only: the Swift compiler
// writes their interface. They are never completed, and a file that sends them messages keeps its errors; a class
// that a framework of Objective-C alone names that way is completed as before.
TEST(SDKCompletionTest, ClassesThatAFrameworkWithSwiftSourcesOnlyNamesAreNeverDeclared) {
    EXPECT_EQ(XAClassesForwardDeclaredInHeaderText("@class MTExpectation, MTMatcher;\n@class MTBox<T>;\n"
                                                   "// @class MTInComment;\n@interface MTReal : NSObject\n@end\n"),
              (std::set<std::string>{"MTExpectation", "MTMatcher", "MTBox"}));
    for (const bool swift : {true, false}) {
        SCOPED_TRACE(swift ? "with Swift sources" : "Objective-C only");
        const TemporaryFolder frameworks;
        const fs::path framework =
            writeFramework(frameworks.path(), "Matching",
                           {{"Matching.h", "#import <Foundation/Foundation.h>\n@class MTExpectation;\n"
                                           "FOUNDATION_EXPORT MTExpectation *MTExpect(id value);\n"}});
        if (swift) {
            fs::create_directories(framework / "Modules/Matching.swiftmodule");
        }
        ParseSettings settings = macSettings();
        settings.extraArguments = {"-F" + frameworks.path()};
        CompletedTarget target({{"Checks.m", "#import <Matching/Matching.h>\n"
                                             "void expectOne(id value) { [MTExpect(value) toEqual:@1]; }\n"}},
                               &settings);
        const std::string header = target.header();
        EXPECT_EQ(header.find("- (id)toEqual:(id)a0;") != std::string::npos, !swift) << header;
        EXPECT_EQ(target.errors("Checks.m").empty(), !swift) << joined(target.errors("Checks.m")) << header;
    }
}

// A header that only the target's header map finds (in a folder no -I option names) is the project's as well.
TEST(SDKCompletionTest, TheProjectsHeadersAreThoseOfItsFoldersFrameworksAndHeaderMaps) {
    const TemporaryFolder folder;
    const fs::path root(folder.path());
    writeText(
        root / "Categories/NSArray+FancyEach.h",
        "#import <Foundation/Foundation.h>\n@interface NSArray (FancyEach)\n- (void)fancy_each:(id)block;\n@end\n");
    writeText(root / "Include/FancyTypes.h", "typedef long FancyCount;\n");
    writeText(root / "Frameworks/Fancy.framework/Headers/FancyKit.h", "extern int FancyKitVersion;\n");
    writeText(root / "Prefix.pch", "#define FANCY_PREFIXED 1\n");
    ASSERT_TRUE(XAWriteHeaderMapFile((root / "Target.hmap").string(),
                                     {{"NSArray+FancyEach.h", (root / "Categories/NSArray+FancyEach.h").string()}},
                                     nullptr));
    const XACompletionCompilation compilation{(root / "File.m").string(),
                                              root.string(),
                                              {"-I" + (root / "Target.hmap").string(), "-iquote", "Include",
                                               "-idirafter", "Late", "-F", "Frameworks", "-include", "Prefix.pch"},
                                              true,
                                              ""};
    writeText(root / "Late/FancyLate.h", "extern int FancyLateCount;\n");
    const std::set<std::string> names = XAProjectHeaderNames({compilation}, "");
    for (const char *name : {"-fancy_each:", "FancyCount", "FancyKitVersion", "FANCY_PREFIXED", "FancyLateCount"}) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
}

TEST(SDKCompletionTest, TheProjectsHeadersDeclareTheNamesTheyDefineNotThoseTheyUse) {
    const std::string header = R"(// A header.
#define FANCY_LIMIT 4
#import <Cocoa/Cocoa.h>
@class NSFancyUsed;
@protocol FancyForward;
@protocol FancyDelegate <NSObject>
- (void)fancyThing:(NSFancyUsed *)thing;
@end
API_AVAILABLE(macos(10.12)) @interface FancyView : NSView <NSFancyProtocolUsed>
@property NSFancyTypeUsed level;
@property (readonly, getter=isFancy) BOOL fancy API_AVAILABLE(macos(10.12));
@property (copy, setter=fancy_setHandler:) void (^fancy_handler)(NSFancyBlockArgumentUsed *argument);
+ (instancetype)fancyViewWithFrame:(NSRect)frame style:(long)style NS_SWIFT_NAME(init(frame:style:));
@end
@interface NSView (FancyCategory)
@end
typedef NS_OPTIONS(NSUInteger, FancyOptions) { FancyOptionA = 1 << 0, FancyOptionB = 1 << 1 };
typedef GPB_ENUM(FancyStatus) { FancyStatus_Ok = 0 };
typedef struct FancyPair { NSFancyFieldUsed first; long second; } FancyPair, *FancyPairRef;
typedef void (^FancyHandler)(NSFancyArgumentUsed value);
typedef id<NSObject, NSFastEnumeration>(^FancyFuture)(__kindof NSView *view);
typedef NSArray<NSFancyElementUsed *> FancyList;
@interface NSArray<T> (FancyFunctional)
- (NSArray *)fancyMapped;
@end
typedef long FancyCount;
enum { FancyLoose = 2 };
struct FancyTag { int x; };
extern NSString *const FancyKey API_AVAILABLE(macos(10.12));
FOUNDATION_EXPORT NSFancyResultUsed *FancyMake(NSFancyParameterUsed *p);
static inline int FancyTwice(int x) { return x * 2; }
extern int FancyTable[4];
EXTERN int (*fancy_char2len)(int c) INIT(= fancy_latin_char2len);
extern void FANCYFREE(char *);
/* @interface FancyInComment : NSObject */
)";
    const std::set<std::string> expected = {
        "FANCY_LIMIT", "FancyDelegate", "FancyView", "FancyOptions", "FancyOptionA", "FancyOptionB", "FancyStatus",
        "FancyStatus_Ok", "FancyPair", "FancyPairRef", "FancyHandler", "FancyFuture", "FancyList", "FancyCount",
        "FancyLoose", "FancyTag", "FancyKey", "FancyMake", "FancyTwice", "FancyTable", "fancy_char2len",
        // methods by their selectors, a property's getter and setter among them
        "-fancyThing:", "-level", "-setLevel:", "-fancy", "-setFancy:", "-isFancy", "-fancy_handler",
        "-setFancy_handler:", "-fancy_setHandler:", "+fancyViewWithFrame:style:", "-fancyMapped",
        // and those of a protocol or category, which can add them to a class of the SDK, under their category name
        XACategoryMethodName("-fancyThing:"), XACategoryMethodName("-fancyMapped")};
    EXPECT_EQ(XANamesDeclaredInHeaderText(header), expected);
}

TEST(SDKCompletionTest, MembersCompletedOnAnSDKClassLeaveSubclassPropertiesSynthesised) {
    CompletedTarget target({
        {"View.m", "#import <Cocoa/Cocoa.h>\n@interface FancyView : NSView\n@property NSInteger fancyLevel;\n@end\n"
                   "@implementation FancyView\n- (void)reset { _fancyLevel = 0; }\n@end\n"},
        {"Uses.m", "#import <Cocoa/Cocoa.h>\nNSInteger f(NSView *v) { v.fancyLevel = 2; return [v fancyLevel]; }\n"},
    });
    EXPECT_TRUE(target.completes("Uses.m"));
    EXPECT_FALSE(target.completes("View.m"));
    EXPECT_EQ(joined(target.errors("Uses.m")), "") << target.header();
    // Even with the completion on its line, the subclass's property is still synthesised.
    EXPECT_EQ(joined(target.errors("View.m")), "") << target.header();
}

TEST(SDKCompletionTest, TheRecordCountsFilesAndCompletedNames) {
    CompletedTarget target({
        {"A.m", "#import <Cocoa/Cocoa.h>\nid a(void) { return NSFancyChangedNotification; }\n"},
        {"B.m", "#import <Cocoa/Cocoa.h>\nid b(void) { return NSFancyChangedNotification; }\n"},
        {"C.m", "#import <Cocoa/Cocoa.h>\nvoid c(void) {}\n"},
    });
    const nlohmann::json record = target.record();
    EXPECT_EQ(record["files"], 3);
    EXPECT_EQ(record["filesWithErrors"], 2);
    EXPECT_EQ(record["filesCompleted"], 2);
    EXPECT_EQ(record["names"]["NSFancyChangedNotification"], 2);
    EXPECT_FALSE(target.completes("C.m"));
}

TEST(SDKCompletionTest, AResultTypeThatItsPlaceShowsIsCompletedInOneRound) {
    const std::map<std::string, std::string> files = {
        {"File.m", "#import <Cocoa/Cocoa.h>\nCGFloat f(NSView *v) {\n    CGFloat width = [v fancyWidth];\n"
                   "    return width;\n}\n@implementation NSView (Mine)\n- (NSRect)mine { return [self fancyRect]; }\n"
                   "@end\n"}};
    CompletedTarget target(files);
    const std::string header = target.header();
    EXPECT_NE(header.find("- (CGFloat)fancyWidth;"), std::string::npos) << header;
    EXPECT_NE(header.find("- (NSRect)fancyRect;"), std::string::npos) << header;
    EXPECT_EQ(joined(target.errors("File.m")), "") << header;
    EXPECT_EQ(target.record()["rounds"], 1) << "the results' types needed a round of their own";
}

// A round after the first reads a file that now parses only when another round follows: reading its names visits
// every declaration its modules hold. A file with gaps is read whole either way.
TEST(SDKCompletionTest, AParseWithoutGapsIsReadOnlyWhenAsked) {
    struct Case {
        std::string text;
        bool readsParseWithoutGaps;
        bool hasErrors;
        bool namesRead;
    };
    const std::string clean = "#import <Cocoa/Cocoa.h>\nvoid mine(NSView *v) { [v setNeedsDisplay:YES]; }\n";
    const std::string gap = "#import <Cocoa/Cocoa.h>\nvoid mine(NSView *v) { [v fancyPoke]; }\n";
    const std::vector<Case> cases = {
        {clean, true, false, true}, {clean, false, false, false}, {gap, true, true, true}, {gap, false, true, true}};
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/File.m";
    for (const Case &test : cases) {
        SCOPED_TRACE(test.text + (test.readsParseWithoutGaps ? " read whole" : " read when it has gaps"));
        const ParsedUnit unit(path, macSettings(), &test.text);
        ASSERT_TRUE(unit.unit());
        XAFileAnalysisContext context;
        context.objectiveC = true;
        context.readsParseWithoutGaps = test.readsParseWithoutGaps;
        const XAFileFindings findings = XAAnalyseTranslationUnit(unit.unit(), context);
        EXPECT_EQ(findings.hasErrors, test.hasErrors);
        EXPECT_EQ(findings.namesRead, test.namesRead);
        EXPECT_EQ(findings.projectNames.count("mine"), test.namesRead ? 1u : 0u);
        EXPECT_EQ(findings.sdkNames.count("NSView") + findings.classes.count("NSView") > 0, test.namesRead);
        EXPECT_EQ(findings.uses.empty(), !test.hasErrors);
    }
}

TEST(SDKCompletionTest, FilesThatBeginWithTheSameImportsShareOnePrecompiledPreamble) {
    std::map<std::string, std::string> files;
    for (const char *name : {"A.m", "B.m", "C.m"}) {
        files[name] = std::string("// ") + name + "\n#import <Cocoa/Cocoa.h>\n\nNSInteger f_" + name[0] +
                      "(NSView *v) {\n    NSInteger level = [v fancyLevel];\n    return level + NSFancyOffset;\n}\n";
    }
    files["D.m"] = "#define FANCY 1\n#import <Cocoa/Cocoa.h>\nvoid d(NSView *v) { [v fancyPoke]; }\n";
    CompletedTarget target(files);
    for (const auto &[name, text] : files) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(target.completes(name));
        EXPECT_EQ(joined(target.errors(name)), "") << target.header();
    }
    EXPECT_TRUE(target.hasCompletionFile("Preambles/0.pch"));
    EXPECT_FALSE(target.hasCompletionFile("Preambles/1.pch")) << "D.m defines a macro first: it has no preamble";
    // The category of NSView shows that the files' reading knew NSView from the preamble as an SDK class.
    EXPECT_NE(target.header().find("@interface NSView (XASDKCompletion)"), std::string::npos) << target.header();
}

// The completion's folder lies in the build's folders, which are named after targets and configurations ("/" written
// "%2F"): libclang, whose unique files read every "%" of their path as a pattern, still saves the shared preamble
// there.
TEST(SDKCompletionTest, APreambleIsSavedInAFolderWhoseNameHoldsPercentSigns) {
    std::map<std::string, std::string> files;
    for (const char *name : {"A.m", "B.m"}) {
        files[name] = std::string("#import <Cocoa/Cocoa.h>\n\nvoid f_") + name[0] + "(NSView *v) { [v fancyPoke]; }\n";
    }
    const CompletedTarget target(files, nullptr, "..%2Fescape_target_%2F..%2Fhostile.build/SDKCompletion");
    for (const auto &[name, text] : files) {
        EXPECT_TRUE(target.completes(name)) << name;
    }
    EXPECT_TRUE(target.hasCompletionFile("Preambles/0.pch"));
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(target.outputFolderPath() + "/Preambles")) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(names, ::testing::Not(::testing::Contains(::testing::HasSubstr(".tessary-output-"))))
        << "nothing is left under the writable name";
}

// With modules, a file that shares a preamble is read without the declarations of the preamble and its modules,
// which the preamble's reading holds; one that imports a module of its own (also through a directive that the scan
// of its text passes over) is read whole as before. A category of an SDK class still finds the type of a property
// that the class declares in the preamble's module.
TEST(SDKCompletionTest, AFileSharingAPreambleIsReadWholeWhereItsOwnDeclarationsDoNotTellEnough) {
    const std::string preamble = "#import <Cocoa/Cocoa.h>\n\n";
    const std::map<std::string, std::string> files = {
        {"Plain.m", preamble + "void plain(NSView *v) { [v fancyPoke]; }\n"},
        {"OwnModule.m", preamble + "void own(NSView *v);\n#import <WebKit/WebKit.h>\n"
                                   "void web(WKWebView *w) { [w fancyWebPoke]; }\n"},
        {"HiddenImport.m", preamble + "void hidden(NSView *v);\n#/* the map */ import <MapKit/MapKit.h>\n"
                                      "void map(MKMapView *m) { [m fancyMapPoke]; }\n"},
        {"Member.m", preamble + "@implementation NSView (Mine)\n"
                                "- (void)mine { [self fancyShade:self.alphaValue level:NSFancyLevelHigh]; }\n@end\n"}};
    ParseSettings settings = macSettings();
    settings.modules = true;
    const CompletedTarget target(files, &settings);
    for (const auto &[name, text] : files) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(target.completes(name));
        EXPECT_EQ(joined(target.errors(name)), "") << target.header();
    }
    EXPECT_TRUE(target.hasCompletionFile("Preambles/0.pch"));
    const std::string header = target.header();
    // The class of WebKit's module, which the preamble does not load, is known as an SDK class.
    EXPECT_NE(header.find("@interface WKWebView (XASDKCompletion)\n- (id)fancyWebPoke;"), std::string::npos) << header;
    EXPECT_NE(header.find("@interface MKMapView (XASDKCompletion)\n- (id)fancyMapPoke;"), std::string::npos) << header;
    // The property that NSView declares in the preamble's module gives the argument's type.
    EXPECT_NE(header.find("- (id)fancyShade:(CGFloat)a0 level:(long)a1;"), std::string::npos) << header;
}

TEST(SDKCompletionTest, APreambleIsTheImportsOfSDKHeadersAFileBeginsWith) {
    struct Case {
        std::string text;
        std::string preamble;
        bool importsBeyond; // an import or include besides the preamble's lines
    };
    const std::vector<Case> cases = {
        {"// Header comment\n/* and\n   more */\n#import <Cocoa/Cocoa.h>\n#import <WebKit/WebKit.h>\n\nint x;\n",
         "#import <Cocoa/Cocoa.h>\n#import <WebKit/WebKit.h>\n", false},
        {"#import <Cocoa/Cocoa.h>\n#import \"Mine.h\"\n#import <WebKit/WebKit.h>\n", "#import <Cocoa/Cocoa.h>\n", true},
        {"#define X 1\n#import <Cocoa/Cocoa.h>\n", "", true},
        {"#include <stdio.h>\n", "", true},
        {"#import <Cocoa/Cocoa.h> // with a comment\n", "", true},
        {"#if TARGET_OS_IOS\n#import <UIKit/UIKit.h>\n#endif\n", "", true},
        {"#import <Cocoa/Cocoa.h>\nint x;\n@import WebKit;\n", "#import <Cocoa/Cocoa.h>\n", true},
        {"#import <Cocoa/Cocoa.h>\nint x;\n  #  include_next <stdio.h>\n", "#import <Cocoa/Cocoa.h>\n", true},
        {"#import <Cocoa/Cocoa.h>\nint x;\n#pragma clang module import WebKit\n", "#import <Cocoa/Cocoa.h>\n", true},
        {"#import <Cocoa/Cocoa.h>\n#define IMPORTANT 1\n#pragma mark - import\n", "#import <Cocoa/Cocoa.h>\n", false},
    };
    for (const Case &test : cases) {
        const std::string preamble = XAImportPreambleOfText(test.text);
        EXPECT_EQ(preamble, test.preamble) << test.text;
        EXPECT_EQ(XAImportsBeyondPreamble(test.text, preamble), test.importsBeyond) << test.text;
    }
}

// ---- Through the xcodebuild stand-in ----

// A copy of a fixture project whose project file and first target bear the fixture's name.
class ProjectCopy {
public:
    explicit ProjectCopy(const std::string &fixture = "MacApp") : name_(fixture) {
        fs::copy(XATestFixturePath("projects/" + fixture), folder_.path(), fs::copy_options::recursive);
    }
    std::string path(const std::string &relative) const { return folder_.path() + "/" + relative; }
    std::string objroot() const { return products_.path() + "/Tessary-ObjRoot"; }

    XAToolOutput dryRun() const { return build(true); }

    XAToolOutput build(bool dryRun, const std::string &target = "") const {
        return build(dryRun, std::vector<std::string>{target.empty() ? name_ : target});
    }

    XAToolOutput build(bool dryRun, const std::vector<std::string> &targets) const {
        return build(dryRun, targets, products_.path());
    }

    // A dry run into other products and intermediates folders, as a build of another target checked on its own.
    XAToolOutput dryRunInto(const std::string &products) const { return build(true, {name_}, products); }

    // A dry run with more settings of the command line.
    XAToolOutput dryRunWith(const std::vector<std::pair<std::string, std::string>> &settings,
                            const std::vector<std::string> &targets = {}) const {
        return build(true, targets.empty() ? std::vector<std::string>{name_} : targets, products_.path(), settings);
    }

    std::vector<fs::path> records(const std::string &products = "") const {
        std::vector<fs::path> found;
        for (const auto &entry : fs::recursive_directory_iterator(products.empty() ? products_.path() : products)) {
            if (entry.path().filename() == "record.json") {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Builds with the developer directory at `path` instead of the staged one.
    void setDeveloperDirectory(const std::string &path) { developerDirectory_ = path; }

private:
    XAToolOutput build(bool dryRun, const std::vector<std::string> &targets, const std::string &products,
                       const std::vector<std::pair<std::string, std::string>> &settings = {}) const {
        XABuildSettingsRequest request;
        request.projectPath = path(name_ + ".xcodeproj");
        request.targetNames = targets;
        request.configuration = "Debug";
        request.dryRun = dryRun;
        request.commandLineSettings = {{"SYMROOT", products}, {"OBJROOT", products + "/Tessary-ObjRoot"}};
        request.commandLineSettings.insert(request.commandLineSettings.end(), settings.begin(), settings.end());
        return XARunXcodebuildBuild(request, developerDirectory_, folder_.path());
    }

    std::string name_;
    std::string developerDirectory_ = developerDir();
    TemporaryFolder folder_;
    TemporaryFolder products_;
};

// Whether the compile lines of a build's log include the completion header `header`: of main.m, and of any other file.
std::map<std::string, bool> completedCompileLines(const ProjectCopy &project, const std::string &log,
                                                  const std::string &header) {
    std::istringstream lines(log);
    std::map<std::string, bool> completedLines;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("-c " + project.path("MacApp/")) != std::string::npos) {
            const bool completed = line.find("-include " + header) != std::string::npos;
            completedLines[line.find("main.m") != std::string::npos ? "main.m" : "other"] |= completed;
        }
    }
    return completedLines;
}

TEST(SDKCompletionBuildTest, DryRunCompletesOnlyFilesThatNeedItAndAnUnchangedProjectIsNotCompletedAgain) {
    ProjectCopy project;
    std::ofstream(project.path("MacApp/main.m"), std::ios::app) << "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    const XAToolOutput first = project.dryRun();
    ASSERT_EQ(first.status, 0) << first.standardError;
    const std::vector<fs::path> records = project.records();
    ASSERT_EQ(records.size(), 1u);
    const std::string header = (records.front().parent_path() / "SDKCompletion.h").string();
    std::map<std::string, bool> completedLines = completedCompileLines(project, first.standardOutput, header);
    EXPECT_TRUE(completedLines["main.m"]);
    EXPECT_FALSE(completedLines["other"]);

    const fs::path folder = records.front().parent_path();
    const auto written = fs::last_write_time(records.front());
    const auto jobWritten = fs::last_write_time(folder / "job.json");
    const XAToolOutput second = project.dryRun();
    EXPECT_EQ(second.standardOutput, first.standardOutput);
    EXPECT_EQ(fs::last_write_time(records.front()), written) << "the second dry run completed again";
    EXPECT_EQ(fs::last_write_time(folder / "job.json"), jobWritten) << "the second dry run wrote a job";

    // A project header that changes may come to declare what was completed: the next dry run completes again.
    std::ofstream(project.path("MacApp/AppDelegate.h"), std::ios::app) << "\n// changed\n";
    ASSERT_EQ(project.dryRun().status, 0);
    EXPECT_NE(fs::last_write_time(records.front()), written) << "a changed header left the completion as it was";
}

// ---- Deferred to the checker ----

const std::pair<std::string, std::string> kDeferred{"TESSARY_SDK_COMPLETION_DEFERRED", "YES"};

// The completion folder that the log's deferred step names; empty without one.
std::string deferredFolder(const std::string &log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("DeferredSDKCompletion ")) {
            return line.substr(line.find(' ') + 1);
        }
    }
    return "";
}

// The files that the compile lines of a log name with -include and -ivfsoverlay and that do not exist.
std::vector<std::string> missingNamedFiles(const std::string &log) {
    std::vector<std::string> missing;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string previous;
        for (std::string word; words >> word; previous = word) {
            if ((previous == "-include" || previous == "-ivfsoverlay") && !fs::exists(word)) {
                missing.push_back(word);
            }
        }
    }
    return missing;
}

// Asks for the completion of the deferred target's folder for these sources.
XAToolOutput requestCompletion(const ProjectCopy &project, const std::string &folder,
                               const std::vector<std::string> &sources, const std::vector<std::string> &targets = {}) {
    std::string request = folder + "\n";
    for (const std::string &source : sources) {
        request += project.path(source) + "\n";
    }
    const std::string file = project.path("completion-request.txt");
    writeText(file, request);
    return project.dryRunWith({{"TESSARY_SDK_COMPLETION_REQUEST", file}}, targets);
}

// A record without its time, which no two runs share.
nlohmann::json timelessRecord(const fs::path &record) {
    nlohmann::json json = nlohmann::json::parse(readText(record), nullptr, false);
    json.erase("seconds");
    return json;
}

TEST(SDKCompletionDeferralTest, ADeferredTargetIsCompletedOnRequestAsABuildThatDidNotDeferCompletesIt) {
    const std::string gap = "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    ProjectCopy project;
    std::ofstream(project.path("MacApp/main.m"), std::ios::app) << gap;
    const XAToolOutput deferred = project.dryRunWith({kDeferred});
    ASSERT_EQ(deferred.status, 0) << deferred.standardError;
    const std::string folder = deferredFolder(deferred.standardOutput);
    ASSERT_FALSE(folder.empty()) << deferred.standardOutput;
    EXPECT_TRUE(project.records().empty()) << "the deferred build completed";
    EXPECT_EQ(deferred.standardOutput.find("SDKCompletion.h"), std::string::npos);
    EXPECT_THAT(missingNamedFiles(deferred.standardOutput), IsEmpty());

    const XAToolOutput requested = requestCompletion(project, folder, {"MacApp/main.m"});
    ASSERT_EQ(requested.status, 0) << requested.standardError;
    EXPECT_EQ(deferredFolder(requested.standardOutput), "");
    EXPECT_THAT(missingNamedFiles(requested.standardOutput), IsEmpty());
    const std::string header = folder + "/SDKCompletion.h";
    std::map<std::string, bool> completedLines = completedCompileLines(project, requested.standardOutput, header);
    EXPECT_TRUE(completedLines["main.m"]);
    EXPECT_FALSE(completedLines["other"]);

    // The same record and declarations as a build that completes before it prints its log.
    ProjectCopy eager;
    std::ofstream(eager.path("MacApp/main.m"), std::ios::app) << gap;
    ASSERT_EQ(eager.dryRun().status, 0);
    ASSERT_EQ(eager.records().size(), 1u);
    ASSERT_EQ(project.records().size(), 1u);
    EXPECT_EQ(timelessRecord(project.records().front()), timelessRecord(eager.records().front()));
    EXPECT_EQ(readText(header), readText(eager.records().front().parent_path() / "SDKCompletion.h"));

    // A later build, deferring or not, finds the target completed and completes nothing.
    const auto written = fs::last_write_time(project.records().front());
    const XAToolOutput again = project.dryRunWith({kDeferred});
    EXPECT_EQ(deferredFolder(again.standardOutput), "");
    EXPECT_EQ(completedCompileLines(project, again.standardOutput, header), completedLines);
    EXPECT_EQ(fs::last_write_time(project.records().front()), written) << "the later build completed again";
}

TEST(SDKCompletionDeferralTest, ARequestWithoutSourcesFinishesATargetWithoutGapsAsABuildThatDidNotDefer) {
    ProjectCopy project;
    const XAToolOutput deferred = project.dryRunWith({kDeferred});
    ASSERT_EQ(deferred.status, 0) << deferred.standardError;
    const std::string folder = deferredFolder(deferred.standardOutput);
    ASSERT_FALSE(folder.empty());
    const XAToolOutput requested = requestCompletion(project, folder, {});
    ASSERT_EQ(requested.status, 0) << requested.standardError;
    EXPECT_EQ(deferredFolder(requested.standardOutput), "");
    EXPECT_THAT(missingNamedFiles(requested.standardOutput), IsEmpty());
    // No file was parsed for it.
    const nlohmann::json job = nlohmann::json::parse(readText(folder + "/job.json"), nullptr, false);
    EXPECT_EQ(job["sources"], nlohmann::json::array());

    ProjectCopy eager;
    const XAToolOutput eagerOutput = eager.dryRun();
    ASSERT_EQ(eager.records().size(), 1u);
    ASSERT_EQ(project.records().size(), 1u);
    EXPECT_EQ(timelessRecord(project.records().front()), timelessRecord(eager.records().front()));
    EXPECT_EQ(timelessRecord(project.records().front())["filesWithErrors"], 0);
    EXPECT_EQ(deferredFolder(project.dryRunWith({kDeferred}).standardOutput), "");
}

// The staged developer directory, its SDK completion tool wrapped by a script that counts its runs.
class DeveloperDirectoryCountingCompletions {
public:
    DeveloperDirectoryCountingCompletions() {
        const fs::path staged = developerDir();
        const fs::path root = folder_.path();
        fs::create_directories(root / "usr" / "libexec");
        fs::create_directory_symlink(staged / "Platforms", root / "Platforms");
        fs::create_directory_symlink(staged / "usr" / "bin", root / "usr" / "bin");
        fs::create_symlink(staged / "version.plist", root / "version.plist");
        const fs::path tool = root / "usr" / "libexec" / "sdk-completion";
        writeText(tool, "#!/bin/sh\necho run >> '" + runsFile() + "'\nexec '" +
                            (staged / "usr" / "libexec" / "sdk-completion").string() + "' \"$@\"\n");
        fs::permissions(tool, fs::perms::owner_all);
    }
    std::string path() const { return folder_.path(); }
    std::size_t runs() const {
        const std::string text = fs::exists(runsFile()) ? readText(runsFile()) : "";
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

private:
    std::string runsFile() const { return folder_.path() + "/runs.txt"; }

    TemporaryFolder folder_;
};

// A request that names no file of the target has nothing parsed: the target's record and outcome are written without
// the completion tool, whose start and reading of every file would find nothing; one that names a file runs it.
TEST(SDKCompletionDeferralTest, OnlyARequestThatNamesFilesRunsTheCompletionTool) {
    struct Case {
        std::vector<std::string> sources;
        std::size_t runs;
        std::size_t filesWithErrors;
    };
    for (const Case &testCase : {Case{{}, 0, 0}, Case{{"MacApp/main.m"}, 1, 1}}) {
        SCOPED_TRACE(testCase.sources.empty() ? "no file" : testCase.sources.front());
        const DeveloperDirectoryCountingCompletions developer;
        ProjectCopy project;
        project.setDeveloperDirectory(developer.path());
        std::ofstream(project.path("MacApp/main.m"), std::ios::app) << "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
        const XAToolOutput deferred = project.dryRunWith({kDeferred});
        ASSERT_EQ(deferred.status, 0) << deferred.standardError;
        const std::string folder = deferredFolder(deferred.standardOutput);
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(developer.runs(), 0u);

        const XAToolOutput requested = requestCompletion(project, folder, testCase.sources);
        ASSERT_EQ(requested.status, 0) << requested.standardError;
        EXPECT_EQ(requested.standardError.find("warning"), std::string::npos) << requested.standardError;
        EXPECT_EQ(deferredFolder(requested.standardOutput), "");
        EXPECT_THAT(missingNamedFiles(requested.standardOutput), IsEmpty());
        EXPECT_EQ(developer.runs(), testCase.runs);
        ASSERT_EQ(project.records().size(), 1u);
        const nlohmann::json record = timelessRecord(project.records().front());
        EXPECT_EQ(record["files"], 2);
        EXPECT_EQ(record["filesWithErrors"], testCase.filesWithErrors);

        // A later build finds the target completed, with or without the tool.
        EXPECT_EQ(deferredFolder(project.dryRunWith({kDeferred}).standardOutput), "");
        EXPECT_EQ(developer.runs(), testCase.runs);
    }
}

// A request names one target's folder: another target of the build stays deferred, its lines as they are.
TEST(SDKCompletionDeferralTest, ARequestCompletesOnlyTheTargetItNames) {
    ProjectCopy project("FrameworkApp");
    const std::string gap = "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    std::ofstream(project.path("App/main.m"), std::ios::app) << gap;
    std::ofstream(project.path("Kit/KitWidget.m"), std::ios::app) << gap;
    const std::vector<std::string> targets = {"App", "Kit"};
    const XAToolOutput deferred = project.dryRunWith({kDeferred}, targets);
    ASSERT_EQ(deferred.status, 0) << deferred.standardError;
    // Each target's section ends with its own step; the first is the framework's, built first.
    const std::string kitFolder = deferredFolder(deferred.standardOutput);
    ASSERT_NE(kitFolder.find("/Kit.build/"), std::string::npos) << deferred.standardOutput;
    const XAToolOutput requested = requestCompletion(project, kitFolder, {"Kit/KitWidget.m"}, targets);
    ASSERT_EQ(requested.status, 0) << requested.standardError;
    ASSERT_EQ(project.records().size(), 1u);
    EXPECT_EQ(project.records().front().parent_path().string(), kitFolder);
    EXPECT_NE(deferredFolder(requested.standardOutput).find("/App.build/"), std::string::npos);
    EXPECT_THAT(missingNamedFiles(requested.standardOutput), IsEmpty());
}

// The compiler invocations of a log (of compile steps and of precompiled headers), in its order.
std::vector<std::string> compilerLines(const std::string &log) {
    std::vector<std::string> lines;
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(" -x objective-c") != std::string::npos || line.find(" -x c ") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// What a request that names no file needs, the deferring build leaves in the completion folder: the request finishes
// the target from that alone, without reading the project or planning the target (which on a large target costs more
// than the rest of the check's pause after its last file), and logs no target; the record and the outcome are those a
// planned request writes, so a later build finds the target completed.
TEST(SDKCompletionDeferralTest, ARequestWithoutSourcesFinishesFromWhatTheDeferringBuildLeftWithoutReadingTheProject) {
    ProjectCopy project;
    const XAToolOutput deferred = project.dryRunWith({kDeferred});
    ASSERT_EQ(deferred.status, 0) << deferred.standardError;
    const std::string folder = deferredFolder(deferred.standardOutput);
    ASSERT_FALSE(folder.empty());
    const std::string projectFile = project.path("MacApp.xcodeproj/project.pbxproj");
    const std::string projectText = readText(projectFile);
    writeText(projectFile, "// not a project\n");

    const XAToolOutput requested = requestCompletion(project, folder, {});
    ASSERT_EQ(requested.status, 0) << requested.standardError;
    EXPECT_EQ(requested.standardError.find("warning"), std::string::npos) << requested.standardError;
    EXPECT_THAT(compilerLines(requested.standardOutput), IsEmpty()) << requested.standardOutput;
    EXPECT_EQ(deferredFolder(requested.standardOutput), "");
    ASSERT_EQ(project.records().size(), 1u);
    EXPECT_EQ(timelessRecord(project.records().front())["files"], 2);
    EXPECT_EQ(timelessRecord(project.records().front())["filesWithErrors"], 0);
    const nlohmann::json job = nlohmann::json::parse(readText(folder + "/job.json"), nullptr, false);
    EXPECT_EQ(job["sources"], nlohmann::json::array());
    // Asked again, as a later check that reads the deferred log from its cache asks, it finds the target finished.
    const auto recorded = fs::last_write_time(project.records().front());
    EXPECT_EQ(requestCompletion(project, folder, {}).status, 0);
    EXPECT_EQ(fs::last_write_time(project.records().front()), recorded);

    writeText(projectFile, projectText);
    const XAToolOutput later = project.dryRunWith({kDeferred});
    EXPECT_EQ(deferredFolder(later.standardOutput), "");
    EXPECT_THAT(compilerLines(later.standardOutput), Not(IsEmpty()));
}

// The files below a folder, with their contents, by their paths relative to it.
std::map<std::string, std::string> filesBelow(const std::string &folder) {
    std::map<std::string, std::string> files;
    for (const auto &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(folder).string()] = readText(entry.path().string());
        }
    }
    return files;
}

// A link in the place of a deferred target's completion folder, which the build did not make, leads to a folder
// elsewhere that holds what the deferring build left: a request that names no file neither reads nor writes through
// it, and the build it plans instead refuses the folder as well.
TEST(SDKCompletionDeferralTest, ARequestFinishesNothingThroughALinkInThePlaceOfTheCompletionFolder) {
    ProjectCopy project;
    const XAToolOutput deferred = project.dryRunWith({kDeferred});
    ASSERT_EQ(deferred.status, 0) << deferred.standardError;
    const std::string folder = deferredFolder(deferred.standardOutput);
    ASSERT_FALSE(folder.empty());
    TemporaryFolder elsewhere;
    const std::string outside = elsewhere.path() + "/SDKCompletion";
    fs::copy(folder, outside, fs::copy_options::recursive);
    fs::remove_all(folder);
    fs::create_directory_symlink(outside, folder);
    const std::map<std::string, std::string> before = filesBelow(outside);
    ASSERT_TRUE(before.contains("deferred-finish.json"));

    const XAToolOutput requested = requestCompletion(project, folder, {});
    EXPECT_EQ(filesBelow(outside), before) << requested.standardError;
    EXPECT_THAT(requested.standardError, ::testing::HasSubstr("The SDK completion cannot start"));
}

// A compile line without what the completion adds to the line of a file it completed.
std::string withoutFileCompletion(std::string line, const std::string &folder) {
    for (const std::string &argument :
         {std::string(" -Wno-incomplete-umbrella"), " -include " + folder + "/SDKCompletion.h"}) {
        for (std::size_t found = line.find(argument); found != std::string::npos; found = line.find(argument)) {
            line.erase(found, argument.size());
        }
    }
    return line;
}

std::vector<std::string> withoutFileCompletion(std::vector<std::string> lines, const std::string &folder) {
    for (std::string &line : lines) {
        line = withoutFileCompletion(line, folder);
    }
    return lines;
}

// The files an overlay lays out, by their paths.
std::vector<std::string> overlaidPaths(const std::string &overlay) {
    std::vector<std::string> paths;
    const nlohmann::json json = nlohmann::json::parse(readText(overlay), nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << overlay;
    for (const nlohmann::json &root : json.value("roots", nlohmann::json::array())) {
        for (const nlohmann::json &entry : root.value("contents", nlohmann::json::array())) {
            paths.push_back(root.value("name", "") + "/" + entry.value("name", ""));
        }
    }
    return paths;
}

// The first, deferred build's lines already name the overlays of the completion that every later build names, so
// that the checker's first parses and its later ones share one context of the module cache: of the SDK headers the
// stand-in lacks (empty until the completion makes some, and when it makes none) and of a target's framework aliases.
// Besides that, a line of a file the completion completes gets only the file's own arguments. The completion leaves
// the aliases it found laid out as they are.
TEST(SDKCompletionDeferralTest, TheCompletionsOverlaysAreOnEveryLineFromTheFirstDeferredBuildOn) {
    struct Case {
        std::string name;
        std::string addedToMain;
        std::vector<std::string> requested;
        bool aliases;
        std::string sdkHeader; // that the completion lays out, or none
    };
    const std::vector<Case> cases = {
        {"a miscased import", "\n#import \"APPDELEGATE.h\"\n", {}, true, ""},
        {"an SDK header the stand-in lacks",
         "\n#import <AppKit/NSFancyPanel.h>\nvoid fancy(NSFancyPanel *panel) { [panel fancyPoke]; }\n",
         {"MacApp/main.m"},
         false,
         "AppKit.framework/Headers/NSFancyPanel.h"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ProjectCopy project;
        std::ofstream(project.path("MacApp/main.m"), std::ios::app) << testCase.addedToMain;
        const XAToolOutput deferred = project.dryRunWith({kDeferred});
        ASSERT_EQ(deferred.status, 0) << deferred.standardError;
        const std::string folder = deferredFolder(deferred.standardOutput);
        ASSERT_FALSE(folder.empty()) << deferred.standardOutput;
        EXPECT_THAT(missingNamedFiles(deferred.standardOutput), IsEmpty());
        const std::string sdkOverlay = folder + "/overlay.yaml";
        const std::string aliasOverlay = folder + "/framework-aliases-overlay.yaml";
        const std::vector<std::string> firstLines = compilerLines(deferred.standardOutput);
        ASSERT_FALSE(firstLines.empty()) << deferred.standardOutput;
        for (const std::string &line : firstLines) {
            EXPECT_NE(line.find("-ivfsoverlay " + sdkOverlay), std::string::npos) << line;
            EXPECT_EQ(line.find("-ivfsoverlay " + aliasOverlay) != std::string::npos, testCase.aliases) << line;
        }
        ASSERT_TRUE(fs::exists(sdkOverlay));
        EXPECT_THAT(overlaidPaths(sdkOverlay), IsEmpty());
        if (testCase.aliases) {
            EXPECT_NE(readText(aliasOverlay).find("\"APPDELEGATE.h\""), std::string::npos) << readText(aliasOverlay);
        }
        const auto sdkOverlayWritten = fs::last_write_time(sdkOverlay);
        const auto aliasOverlayWritten = testCase.aliases ? fs::last_write_time(aliasOverlay) : sdkOverlayWritten;

        const XAToolOutput requested = requestCompletion(project, folder, testCase.requested);
        ASSERT_EQ(requested.status, 0) << requested.standardError;
        EXPECT_EQ(deferredFolder(requested.standardOutput), "");
        EXPECT_THAT(missingNamedFiles(requested.standardOutput), IsEmpty());
        const std::vector<std::string> completedLines = compilerLines(requested.standardOutput);
        const std::vector<std::string> laterLines = compilerLines(project.dryRunWith({kDeferred}).standardOutput);
        if (testCase.requested.empty()) {
            // A request that names no file logs no target: the target's lines stay those the deferring build printed.
            EXPECT_THAT(completedLines, IsEmpty());
            EXPECT_EQ(laterLines, firstLines);
        } else {
            EXPECT_EQ(withoutFileCompletion(completedLines, folder), firstLines);
            EXPECT_EQ(laterLines, completedLines);
        }
        const std::vector<std::string> overlaid = overlaidPaths(sdkOverlay);
        if (testCase.sdkHeader.empty()) {
            EXPECT_THAT(overlaid, IsEmpty());
            EXPECT_EQ(fs::last_write_time(sdkOverlay), sdkOverlayWritten) << "the empty overlay was written again";
        } else {
            ASSERT_EQ(overlaid.size(), 1u);
            EXPECT_TRUE(overlaid.front().ends_with("/" + testCase.sdkHeader)) << overlaid.front();
            std::map<std::string, bool> completed =
                completedCompileLines(project, requested.standardOutput, folder + "/SDKCompletion.h");
            EXPECT_TRUE(completed["main.m"]);
            EXPECT_FALSE(completed["other"]);
        }
        if (testCase.aliases) {
            EXPECT_EQ(fs::last_write_time(aliasOverlay), aliasOverlayWritten)
                << "the completion wrote the overlay again";
        }
    }
}

TEST(SDKCompletionStoreTest, TheBuildsFoldersAreReplacedWholeAndTheInnermostFirst) {
    const XASDKCompletionStore store(
        "/unused", {"/p/Products/Obj/App.build/SDKCompletion", "/p/Products/Obj", "/p/Products", "/"});
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-include /p/Products/Obj/App.build/SDKCompletion/SDKCompletion.h",
         "-include @@SDKCompletionRoot0@@/SDKCompletion.h"},
        {"-I/p/Products/Obj/App.build/DerivedSources", "-I@@SDKCompletionRoot1@@/App.build/DerivedSources"},
        {"\"/p/Products\" -F/p/Products/Debug", "\"@@SDKCompletionRoot2@@\" -F@@SDKCompletionRoot2@@/Debug"},
        {"/p/Products2/Debug /p/Products.old", "/p/Products2/Debug /p/Products.old"},
    };
    for (const auto &[text, relocated] : cases) {
        EXPECT_EQ(store.relocated(text), relocated) << text;
    }
}

TEST(SDKCompletionBuildTest, ABuildIntoOtherFoldersReusesTheCompletionOfTheSameJob) {
    ProjectCopy project;
    std::ofstream(project.path("MacApp/main.m"), std::ios::app) << "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    const XAToolOutput first = project.dryRun();
    ASSERT_EQ(first.status, 0) << first.standardError;
    ASSERT_EQ(project.records().size(), 1u);
    const fs::path firstFolder = project.records().front().parent_path();

    const TemporaryFolder otherProducts;
    const XAToolOutput second = project.dryRunInto(otherProducts.path());
    ASSERT_EQ(second.status, 0) << second.standardError;
    const std::vector<fs::path> records = project.records(otherProducts.path());
    ASSERT_EQ(records.size(), 1u);
    const fs::path folder = records.front().parent_path();
    EXPECT_FALSE(fs::exists(folder / "job.json")) << "the build into other folders completed again";
    // Its lines name its own folders, where the completion now lies, with the same declarations.
    std::map<std::string, bool> completedLines =
        completedCompileLines(project, second.standardOutput, (folder / "SDKCompletion.h").string());
    EXPECT_TRUE(completedLines["main.m"]);
    EXPECT_FALSE(completedLines["other"]);
    EXPECT_EQ(second.standardOutput.find(firstFolder.string()), std::string::npos);
    EXPECT_EQ(XAContentsOfFile((folder / "SDKCompletion.h").string(), nullptr),
              XAContentsOfFile((firstFolder / "SDKCompletion.h").string(), nullptr));
    EXPECT_NE(XAContentsOfFile((folder / "outcome.json").string(), nullptr).value_or("").find(folder.string()),
              std::string::npos);
}

TEST(SDKCompletionBuildTest, AProjectThatEmptiesItsTemporaryFolderKeepsItsCompletionUnderTheIntermediatesFolder) {
    ProjectCopy project;
    const std::string pbxproj = project.path("MacApp.xcodeproj/project.pbxproj");
    std::string text = readText(pbxproj);
    const std::string settings = "buildSettings = {";
    for (std::size_t at = text.find(settings); at != std::string::npos; at = text.find(settings, at + 1)) {
        text.insert(at + settings.size(), "\n\t\t\t\tCONFIGURATION_TEMP_DIR = \"\";");
    }
    writeText(pbxproj, text);
    std::ofstream(project.path("MacApp/main.m"), std::ios::app) << "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    const XAToolOutput output = project.dryRun();
    ASSERT_EQ(output.status, 0) << output.standardError;
    const std::vector<fs::path> records = project.records();
    ASSERT_EQ(records.size(), 1u) << output.standardOutput;
    EXPECT_EQ(records.front().string().rfind(project.objroot() + "/", 0), 0u) << records.front();
}

// main.m imports the project header as `import` names it and uses an SDK name the stand-in lacks: the dry run's
// completion finds the header (the file is not blocked) and completes the file.
void expectImportedHeaderFound(const ProjectCopy &project, const std::string &import) {
    std::ofstream(project.path("MacApp/main.m"), std::ios::app)
        << "\n#import " << import << "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    const XAToolOutput output = project.dryRun();
    ASSERT_EQ(output.status, 0) << output.standardError;
    const std::vector<fs::path> records = project.records();
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json record = nlohmann::json::parse(readText(records.front()), nullptr, false);
    EXPECT_EQ(record["filesBlocked"], 0) << readText(records.front());
    EXPECT_EQ(record["filesCompleted"], 1) << readText(records.front());
}

TEST(SDKCompletionBuildTest, ProjectHeadersOutsideTheProjectFolderAreFoundAsTheHeaderMapsFindThem) {
    // The app delegate's header lives beside the project's folder, as sources of many projects do (the project in
    // a subfolder, the code in a sibling one): `#import "AppDelegate.h"` finds it through the header maps.
    ProjectCopy project;
    const TemporaryFolder shared;
    fs::rename(project.path("MacApp/AppDelegate.h"), shared.path() + "/AppDelegate.h");
    const std::string pbxproj = project.path("MacApp.xcodeproj/project.pbxproj");
    std::string text = readText(pbxproj);
    const std::string reference = "path = AppDelegate.h; sourceTree = \"<group>\";";
    ASSERT_NE(text.find(reference), std::string::npos);
    text.replace(text.find(reference), reference.size(),
                 "path = \"" + shared.path() + "/AppDelegate.h\"; sourceTree = \"<absolute>\";");
    writeText(pbxproj, text);
    expectImportedHeaderFound(project, "\"AppDelegate.h\"");
}

TEST(SDKCompletionBuildTest, ProjectHeadersAreFoundAsTheTargetsHeaderMapsFindThem) {
    // A dry run writes no header map, yet the completion must not take a header that the maps find for a missing
    // project file: a library's sources import their own headers as <Product/Header.h> (the header lies in a folder
    // of another name), and maps find a header whatever the case of its name.
    struct MapCase {
        const char *import;
        const char *visibility; // of the target's header AppDelegate.h
    };
    for (const MapCase &mapCase : {MapCase{"<MacApp/AppDelegate.h>", "Public"},
                                   MapCase{"<MacApp/AppDelegate.h>", "Project"}, MapCase{"\"APPDelegate.h\"", ""}}) {
        SCOPED_TRACE(mapCase.import + std::string(" ") + mapCase.visibility);
        ProjectCopy project;
        if (*mapCase.visibility) {
            const std::string pbxproj = project.path("MacApp.xcodeproj/project.pbxproj");
            std::string text = readText(pbxproj);
            const std::string objects = "objects = {\n";
            text.insert(text.find(objects) + objects.size(),
                        "\t\t2D00000000000000000000A1 = {isa = PBXBuildFile; fileRef = 2F0000000000000000000001; "
                        "settings = {ATTRIBUTES = (" +
                            std::string(mapCase.visibility) +
                            ", ); }; };\n\t\t2A00000000000000000000A1 = {isa = PBXHeadersBuildPhase; "
                            "buildActionMask = 2147483647; files = (2D00000000000000000000A1, ); "
                            "runOnlyForDeploymentPostprocessing = 0; };\n");
            const std::string phases = "buildPhases = (\n";
            text.insert(text.find(phases) + phases.size(), "\t\t\t\t2A00000000000000000000A1,\n");
            writeText(pbxproj, text);
        }
        expectImportedHeaderFound(project, mapCase.import);
    }
}

// A project header named as a header of the SDK (iSH's kernel/time.h) is found by quoted imports, as the project
// headers' map finds it, but does not hide the SDK's header from angled ones: the completion declares nothing that
// the SDK's <time.h> declares.
TEST(SDKCompletionBuildTest, AProjectHeaderNamedAsAnSDKHeaderDoesNotHideIt) {
    ProjectCopy project;
    writeText(project.path("MacApp/time.h"), "struct fancy_time { int ticks; };\n");
    const std::string pbxproj = project.path("MacApp.xcodeproj/project.pbxproj");
    std::string text = readText(pbxproj);
    const std::string reference = "path = AppDelegate.h;";
    ASSERT_NE(text.find(reference), std::string::npos);
    text.replace(text.find(reference), reference.size(), "path = time.h;");
    writeText(pbxproj, text);
    std::ofstream(project.path("MacApp/main.m"), std::ios::app)
        << "\n#include <time.h>\nlong fancyNow(void) {\n    struct timespec now;\n"
           "    clock_gettime(CLOCK_REALTIME, &now);\n    return now.tv_sec;\n}\n"
           "void fancy(NSView *v) { [v fancyPoke]; }\n";
    const XAToolOutput output = project.dryRun();
    ASSERT_EQ(output.status, 0) << output.standardError;
    const std::vector<fs::path> records = project.records();
    ASSERT_EQ(records.size(), 1u);
    const nlohmann::json record = nlohmann::json::parse(readText(records.front()), nullptr, false);
    EXPECT_EQ(record["filesCompleted"], 1) << readText(records.front());
    const std::string header = readText(records.front().parent_path() / "SDKCompletion.h");
    EXPECT_NE(header.find("fancyPoke"), std::string::npos) << header;
    for (const char *name : {"timespec", "clock_gettime", "CLOCK_REALTIME"}) {
        EXPECT_EQ(header.find(name), std::string::npos) << name << " in " << header;
    }
}

// The checker asks for a full build when a project holds Swift code: its log's compile lines are completed alike.
TEST(SDKCompletionBuildTest, AFullBuildCompletesAsADryRunDoes) {
    ProjectCopy project;
    std::ofstream(project.path("MacApp/main.m"), std::ios::app) << "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    const XAToolOutput output = project.build(false);
    ASSERT_EQ(output.status, 0) << output.standardError;
    const std::vector<fs::path> records = project.records();
    ASSERT_EQ(records.size(), 1u);
    const std::string header = (records.front().parent_path() / "SDKCompletion.h").string();
    std::map<std::string, bool> completedLines = completedCompileLines(project, output.standardOutput, header);
    EXPECT_TRUE(completedLines["main.m"]);
    EXPECT_FALSE(completedLines["other"]);
}

// A build of named targets completes only those: the framework the app depends on is built first, its lines as
// they are; a build of the framework itself completes its lines.
TEST(SDKCompletionBuildTest, ABuildOfNamedTargetsCompletesThemAndNotWhatTheyDependOn) {
    ProjectCopy project("FrameworkApp");
    const std::string gap = "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    std::ofstream(project.path("App/main.m"), std::ios::app) << gap;
    std::ofstream(project.path("Kit/KitWidget.m"), std::ios::app) << gap;
    auto completedTargets = [&] {
        std::set<std::string> targets;
        for (const fs::path &record : project.records()) {
            targets.insert(record.parent_path().parent_path().stem().string());
        }
        return targets;
    };
    const XAToolOutput app = project.build(true, "App");
    ASSERT_EQ(app.status, 0) << app.standardError;
    EXPECT_NE(app.standardOutput.find("KitWidget.m"), std::string::npos) << "the framework was not built first";
    EXPECT_EQ(completedTargets(), std::set<std::string>{"App"});
    const XAToolOutput kit = project.build(true, "Kit");
    ASSERT_EQ(kit.status, 0) << kit.standardError;
    EXPECT_EQ(completedTargets(), (std::set<std::string>{"App", "Kit"}));
}

// The targets of a build are completed in one run of the completion tool, side by side; each gets its own.
TEST(SDKCompletionBuildTest, TheTargetsOfABuildAreCompletedTogetherEachOnItsOwnLines) {
    ProjectCopy project("FrameworkApp");
    const std::string gap = "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    std::ofstream(project.path("App/main.m"), std::ios::app) << gap;
    std::ofstream(project.path("Kit/KitWidget.m"), std::ios::app) << gap;
    const XAToolOutput output = project.build(true, std::vector<std::string>{"App", "Kit"});
    ASSERT_EQ(output.status, 0) << output.standardError;
    std::map<std::string, std::string> headers; // target -> its completion header
    for (const fs::path &record : project.records()) {
        headers[record.parent_path().parent_path().stem().string()] =
            (record.parent_path() / "SDKCompletion.h").string();
    }
    ASSERT_EQ(headers.size(), 2u);
    std::istringstream lines(output.standardOutput);
    std::map<std::string, std::string> includes; // file -> the completion header its line includes
    for (std::string line; std::getline(lines, line);) {
        for (const char *file : {"App/main.m", "Kit/KitWidget.m"}) {
            if (line.find("-c " + project.path(file)) != std::string::npos) {
                for (const auto &[target, header] : headers) {
                    if (line.find("-include " + header) != std::string::npos) {
                        includes[file] = target;
                    }
                }
            }
        }
    }
    EXPECT_EQ(includes, (std::map<std::string, std::string>{{"App/main.m", "App"}, {"Kit/KitWidget.m", "Kit"}}));
}

// A job the completion tool cannot read fails alone: the tool completes the others and ends with the failure's status.
// A source's name, which need not be UTF-8, comes back in the outcome as it was.
TEST(SDKCompletionBuildTest, TheCompletionToolCompletesEveryJobItCanRead) {
    TemporaryFolder folder;
    const std::string source = folder.path() + "/ma\xFF\nin.m";
    writeText(source, "#import <Cocoa/Cocoa.h>\nvoid fancy(NSView *v) { [v fancyPoke]; }\n");
    XACompletionJob job;
    job.outputFolder = folder.path() + "/SDKCompletion";
    job.compilations.push_back({source, folder.path(), compilerArguments(macSettings()), true, moduleCachePath()});
    writeText(folder.path() + "/job.json", XACompletionJobText(job));
    const XATaskResults results =
        XATask::xa_execute(developerDir() + "/usr/libexec/sdk-completion",
                           {folder.path() + "/missing.json", folder.path() + "/missing-outcome.json",
                            folder.path() + "/job.json", folder.path() + "/outcome.json"});
    EXPECT_EQ(results.exitStatus, 65);
    EXPECT_NE(results.standardError.value_or("").find("missing.json"), std::string::npos);
    const std::optional<XACompletionOutcome> outcome =
        XACompletionOutcomeFromText(readText(folder.path() + "/outcome.json"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->completedSources, std::set<std::string>{source});
    EXPECT_FALSE(fs::exists(folder.path() + "/missing-outcome.json"));
}

// A prefix header that uses an SDK name the stand-in lacks: the completion comes before it, in the step that
// precompiles it or, when it is not precompiled, before it on every compile line.
TEST(SDKCompletionBuildTest, APrefixHeaderThatUsesSDKGapsIsCompletedBeforeItOnEveryLine) {
    for (const char *precompiled : {"YES", "NO"}) {
        SCOPED_TRACE(precompiled);
        ProjectCopy project;
        const std::string pbxproj = project.path("MacApp.xcodeproj/project.pbxproj");
        std::string text = readText(pbxproj);
        const std::string settings = "buildSettings = {";
        for (std::size_t at = text.find(settings); at != std::string::npos; at = text.find(settings, at + 1)) {
            text.insert(at + settings.size(), std::string("\n\t\t\t\tGCC_PREFIX_HEADER = MacApp/Prefix.pch;") +
                                                  "\n\t\t\t\tGCC_PRECOMPILE_PREFIX_HEADER = " + precompiled + ";");
        }
        writeText(pbxproj, text);
        writeText(project.path("MacApp/Prefix.pch"),
                  "#import <Cocoa/Cocoa.h>\nstatic inline NSFancyLevel FancyDefaultLevel(void) { return 0; }\n");
        const XAToolOutput output = project.dryRun();
        ASSERT_EQ(output.status, 0) << output.standardError;
        const std::vector<fs::path> records = project.records();
        ASSERT_EQ(records.size(), 1u) << output.standardOutput;
        const std::string include = "-include " + (records.front().parent_path() / "SDKCompletion.h").string();
        std::istringstream lines(output.standardOutput);
        int compileLines = 0;
        int precompileLines = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("-c " + project.path("MacApp/Prefix.pch")) != std::string::npos) {
                ++precompileLines;
                EXPECT_NE(line.find(include), std::string::npos) << line;
            } else if (line.find("-c " + project.path("MacApp/")) != std::string::npos) {
                ++compileLines;
                const std::size_t prefix = line.find("Prefix.pch");
                ASSERT_NE(prefix, std::string::npos) << line;
                if (std::string(precompiled) == "NO") {
                    EXPECT_LT(line.find(include), prefix) << line;
                }
            }
        }
        EXPECT_EQ(precompileLines, std::string(precompiled) == "YES" ? 1 : 0) << output.standardOutput;
        EXPECT_GT(compileLines, 1) << output.standardOutput;
    }
}

TEST(SDKCompletionBuildTest, DryRunWithoutAnIntermediatesFolderCompletesNothing) {
    ProjectCopy project;
    std::ofstream(project.path("MacApp/main.m"), std::ios::app) << "\nvoid fancy(NSView *v) { [v fancyPoke]; }\n";
    XABuildSettingsRequest request;
    request.projectPath = project.path("MacApp.xcodeproj");
    request.dryRun = true;
    const XAToolOutput output = XARunXcodebuildBuild(request, developerDir(), project.path(""));
    ASSERT_EQ(output.status, 0) << output.standardError;
    EXPECT_EQ(output.standardOutput.find("SDKCompletion"), std::string::npos);
    EXPECT_FALSE(fs::exists(project.path("build")));
    // Nor does it link a static library's public headers into the project's own build folder.
    TemporaryFolder library;
    fs::copy(XATestFixturePath("projects/StaticLibraryApp/Store"), library.path(), fs::copy_options::recursive);
    XABuildSettingsRequest libraryRequest;
    libraryRequest.projectPath = library.path() + "/Store.xcodeproj";
    libraryRequest.dryRun = true;
    const XAToolOutput libraryOutput = XARunXcodebuildBuild(libraryRequest, developerDir(), library.path());
    ASSERT_EQ(libraryOutput.status, 0) << libraryOutput.standardError;
    EXPECT_NE(libraryOutput.standardOutput.find("CompileC"), std::string::npos) << libraryOutput.standardOutput;
    EXPECT_FALSE(fs::exists(library.path() + "/build"));
}

} // namespace

// A C++ file's completed declarations reach the types they name: the compiler's own headers (uint64_t) and the SDK's
// C headers, which wrap their declarations in `extern "C"` (dispatch_fd_t).
TEST(SDKCompletionTest, ACPlusPlusFilesCompletionIncludesTheHeadersOfTheTypesItNames) {
    struct Case {
        const char *title;
        const char *code;
        const char *declared;
    };
    const std::vector<Case> cases = {
        {"a type of the compiler's headers",
         "#include <fcntl.h>\n#include <stdint.h>\n"
         "int f(int fd, uint64_t length) { FancyStore store; store.length = length; "
         "return fcntl(fd, F_FANCYALLOCATE, &store); }",
         "uint64_t length;"},
        {"a type declared in extern \"C\"",
         "#include <dispatch/dispatch.h>\n"
         "void f(dispatch_fd_t descriptor) { FancyChannel channel; channel.descriptor = descriptor; (void)channel; }",
         "dispatch_fd_t descriptor;"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.title);
        ParseSettings settings = macSettings();
        settings.language = "c++";
        const CompletedTarget target({{"File.cc", std::string(testCase.code) + "\n"}}, &settings);
        EXPECT_NE(target.header().find(testCase.declared), std::string::npos) << target.header();
        EXPECT_EQ(joined(target.errors("File.cc")), "") << target.header();
    }
}

// An SDK function that C++ code calls inside a namespace, a template's explicit specialisation or a template whose
// arguments depend on its parameters, in a header of an Objective-C++ file, is completed as a call of plain code is.
TEST(SDKCompletionTest, AnSDKFunctionCalledInANamespaceOrTemplateOfAnObjectiveCPlusPlusHeaderIsCompleted) {
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"in a namespace", "namespace dsp {\ninline void multiply(float *a, float *b, unsigned long n) {\n"
                           "    vDSP_fancy_multiply(a, 1, b, 1, a, 1, n);\n}\n}\n"},
        {"in a template's explicit specialisation",
         "namespace dsp {\ntemplate <typename T> struct Transform;\n"
         "template <> struct Transform<float> {\n"
         "    static void forward(float *a, unsigned long n) { vDSP_fancy_transform(a, 1, n); }\n};\n}\n"},
        {"in a template whose arguments depend on its parameters",
         "namespace dsp {\ntemplate <typename T> void forward(T *a, unsigned long n) { vDSP_fancy_transform(a, 1, n); "
         "}\n"
         "inline void run(float *a) { forward(a, 4); }\n}\n"},
    };
    for (const auto &[title, header] : cases) {
        SCOPED_TRACE(title);
        ParseSettings settings = macSettings();
        settings.language = "objective-c++";
        const CompletedTarget target(
            std::map<std::string, std::string>{
                {"DSP.h", std::string("#import <Accelerate/Accelerate.h>\n") + header},
                {"File.mm", "#import <Foundation/Foundation.h>\n#import \"DSP.h\"\n@interface Player : NSObject\n@end\n"
                            "@implementation Player\n@end\n"}},
            &settings);
        ASSERT_FALSE(target.errors("File.mm", false).empty()) << "the file parses without completion";
        EXPECT_TRUE(target.completes("File.mm"));
        EXPECT_EQ(joined(target.errors("File.mm")), "") << target.header();
    }
}

// A message that an SDK class does not declare is completed in the receiver's class though another class declares
// its selector: a class of the SDK (`-attributes` of NSGraphicsContext) or of the project. A selector that a category
// of the project declares stays an error: the file misses the project's header, not the SDK's.
TEST(SDKCompletionTest, ASelectorAnotherClassDeclaresIsCompletedOnTheSDKReceiversClass) {
    const TemporaryFolder headers;
    writeText(headers.path() + "/Model.h", "#import <Foundation/Foundation.h>\n@interface Model : NSObject\n"
                                           "@property (copy) NSArray *fancyAttributes;\n@end\n"
                                           "@interface NSView (Shaking)\n- (void)fancyShake;\n@end\n");
    ParseSettings settings = macSettings();
    settings.extraArguments = {"-I" + headers.path()};
    CompletedTarget target(
        {{"File.m", std::string("#import <Cocoa/Cocoa.h>\n") +
                        "NSArray *f(NSView *view) { [view fancyShake]; NSArray *a = [view attributes]; "
                        "return a ?: [view fancyAttributes]; }\n"}},
        &settings);
    ASSERT_FALSE(target.errors("File.m", false).empty()) << "the file parses without completion";
    EXPECT_NE(target.header().find("- (NSArray *)attributes;"), std::string::npos) << target.header();
    EXPECT_NE(target.header().find("fancyAttributes;"), std::string::npos) << target.header();
    const std::string errors = joined(target.errors("File.m"));
    EXPECT_NE(errors.find("'fancyShake'"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("ttributes"), std::string::npos) << errors;
}

// A completed member takes the type of the value given to it when that type is known: an integer for a completed
// enumeration constant (given to a setter by dot syntax or by a message, before or after the constant is completed),
// the variable's type for a variable.
TEST(SDKCompletionTest, ACompletedMemberTakesTheTypeOfTheValueGivenToIt) {
    const std::vector<UseCase> cases = {
        {"a completed constant given by dot syntax",
         "void f(NSFancyPlayer *player) { player.fancyScalingMode = NSFancyScalingModeAspectFit; }",
         "- (void)setFancyScalingMode:(long)a0;"},
        {"a completed constant given to a setter message",
         "void f(NSFancyPlayer *player) { [player setFancyScalingMode:NSFancyScalingModeAspectFit]; }",
         "- (void)setFancyScalingMode:(long)a0;"},
        {"a completed constant given by dot syntax to a known SDK class, after the constant is completed",
         "void f(NSView *view) { view.fancyScalingMode = NSFancyScalingModeAspectFit; }",
         "- (void)setFancyScalingMode:(int)a0;"},
        {"a variable given by dot syntax", "void f(NSView *view, NSRect frame) { view.fancyFrame = frame; }",
         "- (void)setFancyFrame:(NSRect)a0;"},
    };
    for (const UseCase &use : cases) {
        SCOPED_TRACE(use.title);
        CompletedTarget target({{"File.m", std::string("#import <Cocoa/Cocoa.h>\n") + use.code + "\n"}});
        ASSERT_FALSE(target.errors("File.m", false).empty()) << "the snippet parses without completion";
        EXPECT_NE(target.header().find(use.declared), std::string::npos) << target.header();
        EXPECT_EQ(joined(target.errors("File.m")), "") << target.header();
    }
}

// A completed member given, or giving, a C pointer that the project declares takes exactly that pointer, though the
// generated header comes before the project's headers: a pointer to a struct of the project through its tag,
// declared ahead; a pointer the header cannot name so as `void *`. The value is an instance variable (of the class
// or of its extension), a property, a local variable or the address of one, a field, or the result a method returns,
// and the receiver a class of the SDK or of the project.
TEST(SDKCompletionTest, ACompletedMemberTakesTheProjectsCPointerGivenToIt) {
    const std::string header = "#import <Cocoa/Cocoa.h>\n"
                               "typedef struct _fancy_group_t *FancyGroupRef;\n"
                               "typedef struct FancyPair { int first, second; } FancyPair;\n"
                               "typedef struct { int x; } *FancyAnonymousRef;\n"
                               "typedef struct FancyHolder { FancyGroupRef group; } FancyHolder;\n"
                               "@interface FancyController : NSObject\n@end\n";
    // Each use is in a class of its own (`Mixer` is replaced by its name), all in one target.
    const std::vector<UseCase> cases = {
        {"an instance variable given to a message of a project class",
         "@implementation Mixer { FancyGroupRef _group; FancyController *_controller; }\n"
         "- (void)mix { [_controller addFancyChannels:@[] toFancyGroup:_group]; }\n@end",
         "addFancyChannels:(id)a0 toFancyGroup:(struct _fancy_group_t *)a1;"},
        {"an instance variable of a class extension assigned the result",
         "@interface Mixer () { FancyGroupRef _group; }\n@end\n"
         "@implementation Mixer\n- (void)mix:(FancyController *)controller {\n"
         "    _group = [controller createFancyGroup];\n}\n@end",
         "- (struct _fancy_group_t *)createFancyGroup;"},
        {"an instance variable given by dot syntax to an SDK class",
         "@implementation Mixer { FancyGroupRef _group; }\n"
         "- (void)mix:(NSView *)view { view.fancyGroup = _group; }\n@end",
         "- (void)setFancyGroup:(struct _fancy_group_t *)a0;"},
        {"a property",
         "@interface Mixer ()\n@property (nonatomic) FancyGroupRef group;\n@end\n"
         "@implementation Mixer\n- (void)mix:(NSView *)view { [view setFancyPropertyGroup:self.group]; }\n@end",
         "- (void)setFancyPropertyGroup:(struct _fancy_group_t *)a0;"},
        {"the result a method returns",
         "@implementation Mixer\n- (FancyGroupRef)groupOf:(NSView *)view { return [view fancyReturnedGroup]; }\n@end",
         "- (struct _fancy_group_t *)fancyReturnedGroup;"},
        {"a field, whose type only the conversion error shows",
         "@implementation Mixer\n- (void)mix:(NSView *)view holder:(FancyHolder *)holder {\n"
         "    [view setFancyFieldGroup:holder->group];\n}\n@end",
         "- (void)setFancyFieldGroup:(struct _fancy_group_t *)a0;"},
        {"a local variable",
         "@implementation Mixer\n- (void)mix:(NSView *)view {\n"
         "    FancyGroupRef group = NULL;\n    [view setFancyLocalGroup:group];\n}\n@end",
         "- (void)setFancyLocalGroup:(struct _fancy_group_t *)a0;"},
        {"the address of a struct of the project",
         "@implementation Mixer\n- (void)mix:(NSView *)view {\n"
         "    FancyPair pair;\n    [view getFancyPair:&pair];\n}\n@end",
         "getFancyPair:(struct FancyPair *)a0;"},
        {"a pointer to an unnamed struct of the project",
         "@implementation Mixer\n- (void)mix:(NSView *)view {\n"
         "    FancyAnonymousRef anonymous = NULL;\n"
         "    [view setFancyAnonymous:anonymous];\n}\n@end",
         "- (void)setFancyAnonymous:(void *)a0;"},
    };
    std::string code = "#import \"Fancy.h\"\n";
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string name = "Mixer" + std::to_string(index);
        std::string use = cases[index].code;
        for (std::size_t at = 0; (at = use.find("Mixer", at)) != std::string::npos; at += name.size()) {
            use.replace(at, 5, name);
        }
        code += "@interface " + name + " : NSObject\n@end\n" + use + "\n";
    }
    CompletedTarget target({{"Fancy.h", header}, {"Mixers.m", code}});
    ASSERT_FALSE(target.errors("Mixers.m", false).empty()) << "the snippet parses without completion";
    for (const UseCase &use : cases) {
        EXPECT_NE(target.header().find(use.declared), std::string::npos) << use.title << "\n" << target.header();
    }
    EXPECT_EQ(joined(target.errors("Mixers.m")), "") << target.header();
}

// A framework header spelt with another letter case of its name (<Vault/Vault.H>) is found when a header of the
// project imports it, or the prefix header, as when a source file does: macOS's file systems find it.
TEST(SDKCompletionTest, AFrameworkHeaderSpeltWithAnotherLetterCaseInAProjectHeaderIsFound) {
    const TemporaryFolder frameworks;
    writeFramework(frameworks.path(), "Vault",
                   {{"Vault.h", "#import <Foundation/Foundation.h>\n@interface VLTVault : NSObject\n@end\n"}});
    const TemporaryFolder prefixFolder;
    const std::string prefix = prefixFolder.path() + "/Prefix.pch";
    writeText(prefix, "#import <Vault/Vault.H>\n");
    for (bool throughPrefixHeader : {false, true}) {
        SCOPED_TRACE(throughPrefixHeader ? "imported by the prefix header" : "imported by a header of the project");
        ParseSettings settings = macSettingsWithFrameworks(frameworks.path(), false);
        if (throughPrefixHeader) {
            settings.extraArguments.insert(settings.extraArguments.end(), {"-include", prefix});
        }
        CompletedTarget target({{"Helpers.h", "#import <Vault/Vault.H>\n"},
                                {"Uses.m", std::string(throughPrefixHeader ? "" : "#import \"Helpers.h\"\n") +
                                               "VLTVault *f(void) { return [[VLTVault alloc] init]; }\n"}},
                               &settings);
        ASSERT_FALSE(target.errors("Uses.m", false).empty()) << "the file parses without completion";
        EXPECT_EQ(joined(target.errors("Uses.m")), "");
    }
}
