/*
 * Tests generating the Objective-C interface of a Swift module: Swift source is read into
 * declarations with XAReadSwiftDeclarations and turned into header text by XASwiftObjCInterface,
 * or by XAGenerateSwiftInterface when real files, project headers and the macOS SDK are involved.
 * Each test looks in the header for declarations it must hold and names it must not. It then
 * writes the header as App-Swift.h and parses Objective-C code that uses it against the SDK,
 * expecting no problems, so the header must both read right and compile. interfaceOf and
 * problemsUsing carry these two steps, a parameterised suite covers kinds of members, and single
 * tests cover options such as bridging headers, build conditions, search paths and protocol
 * selectors.
 */
#include "platform/XASDKStandInParsing.h"

#include "platform/devtools/swiftinterface/XASwiftObjCInterface.h"
#include "platform/devtools/xcodebuild/XASwiftInterfaceGeneration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// The interface of one Swift file of an app's or a framework's module, as Objective-C sees it.
std::string interfaceOf(const std::string &swift, bool framework = false, const std::string &module = "App") {
    // moduleName is the name that appears in category names such as SWIFT_EXTENSION(App);
    // publicOnly is set for a framework, so that only its public declarations appear.
    XASwiftInterfaceOptions options;
    options.moduleName = module;
    options.publicOnly = framework;
    // Only these three module names count as importable, so other imports in the Swift source are
    // judged by this predicate; cases that import AuthenticationServices or Cocoa rely on the use
    // code's own #import lines for those types.
    options.importableModule = [](const std::string &name) {
        return name == "Foundation" || name == "AppKit" || name == "CoreData";
    };
    // The interface is built from this one file, read under the name File.swift.
    return XASwiftObjCInterface({XAReadSwiftDeclarations(swift, "File.swift")}, options);
}

// Parses Objective-C code that imports the interface (written as App-Swift.h beside it) against the macOS SDK.
std::vector<std::string> problemsUsing(const std::string &header, const std::string &code, bool modules = false,
                                       const std::string &language = "objective-c",
                                       const std::vector<std::string> &moreArguments = {}) {
    // The folder and App-Swift.h inside it are removed when this function returns, after the parse
    // has run.
    TemporaryFolder folder;
    writeFile(folder.path() + "/App-Swift.h", header);
    // Picks the file extension from the language: "c" gives .c, "objective-c++" gives .mm, and
    // every other value gives .m; the language itself also goes into the settings.
    const std::string extension = language == "c" ? ".c" : language == "objective-c++" ? ".mm" : ".m";
    const std::string path = folder.path() + "/Use" + extension;
    // The SDK's own headers are judged by their own tests: under C++ with modules, its libc++ wrappers import modules
    // inside extern "C", which only -Wsystem-headers turns into an error.
    std::vector<std::string> arguments{"-I" + folder.path(), "-Wno-system-headers"};
    // Extra arguments come after the fixed ones, e.g. the -F framework folder of the search-path
    // test.
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    // Parses against the SDK named MacOSX for the x86_64 macOS 11.0 target, in the given language,
    // with modules on or off as asked, and with the -I folder so that #import "App-Swift.h" finds
    // the written header.
    ParseSettings settings{"MacOSX", "x86_64-apple-macos11.0", language, true, modules, arguments};
    // Use.m itself is never written here; the code is handed to the unit along with its path.
    ParsedUnit unit(path, settings, &code);
    // Callers compare this with an empty vector, so any problem found is printed in the failure
    // message.
    return unit.problems();
}

// One kind of member: every declaration must be found word for word in the header, and use must
// parse with no problems once the header is imported.
struct InterfaceCase {
    const char *title;
    const char *swift;
    std::vector<std::string> declarations; // lines the interface holds
    const char *use;                       // Objective-C that uses them and must parse
};

// Presence is all these cases check: members that should be hidden, such as hidden() and the
// private secret(), are simply not listed. The expected lines trace Swift's naming rules, e.g.
// load(url:completion:) becomes loadWithUrl:completion:, move(to:) becomes moveTo:, a throwing
// save() becomes saveAndReturnError:, an async fetch() gains a completionHandler: block, and
// Mood's sleepy follows angry = 4 with 5. Block, copy, weak and strong attributes follow the
// property's type, and initial values such as "9.26.0", true or DateFormatter() stand in for a
// written type.
const std::vector<InterfaceCase> kCases = {
    {"a class descending from NSObject with @objc members and selectors from its labels",
     R"(import Foundation
class Loader: NSObject {
    @objc var name: String = ""
    @objc let identifier: Int = 0
    @objc private(set) var count: Int = 0
    @objc weak var delegate: LoaderDelegate?
    @objc func load(url: URL, completion: @escaping (Bool, Error?) -> Void) {}
    @objc func cancel() {}
    @objc func move(to index: Int) {}
    @objc func readFrom(path: String) {}
    @objc func copy(with zone: NSZone? = nil) -> Any { self }
    @objc func remove(_ item: String, at index: Int) -> Bool { true }
    @objc class func shared() -> Loader { Loader() }
    @objc static var defaultTimeout: Double = 3
    func hidden() {}
    @objc private func secret() {}
}
@objc protocol LoaderDelegate: NSObjectProtocol {
    func loaderDidFinish(_ loader: Loader)
    @objc optional func loader(_ loader: Loader, didFail error: Error)
})",
     {"@interface Loader : NSObject", "@property (nonatomic, copy) NSString * _Nonnull name;",
      "@property (nonatomic, readonly) NSInteger identifier;", "@property (nonatomic, readonly) NSInteger count;",
      "@property (nonatomic, weak) id <LoaderDelegate> _Nullable delegate;",
      "- (void)loadWithUrl:(NSURL * _Nonnull)url completion:(void (^ _Nonnull)(BOOL, NSError * _Nullable))completion;",
      "- (void)cancel;", "- (void)moveTo:(NSInteger)index;", "- (void)readFromPath:(NSString * _Nonnull)path;",
      "- (id _Nonnull)copyWith:(NSZone * _Nullable)zone SWIFT_WARN_UNUSED_RESULT;",
      "- (BOOL)remove:(NSString * _Nonnull)item at:(NSInteger)index SWIFT_WARN_UNUSED_RESULT;",
      "+ (Loader * _Nonnull)shared SWIFT_WARN_UNUSED_RESULT;",
      "SWIFT_CLASS_PROPERTY(@property (nonatomic, class) double defaultTimeout;)",
      "@protocol LoaderDelegate <NSObject>", "- (void)loaderDidFinish:(Loader * _Nonnull)loader;", "@optional",
      "- (void)loader:(Loader * _Nonnull)loader didFail:(NSError * _Nonnull)error;"},
     R"(void use(Loader *loader) {
    loader.name = @"x";
    [loader loadWithUrl:[NSURL URLWithString:@"a:b"] completion:^(BOOL ok, NSError *error) { (void)ok; (void)error; }];
    [loader cancel];
    [loader moveTo:1];
    [loader readFromPath:@"/"];
    (void)[loader remove:@"a" at:1];
    (void)[Loader shared];
    (void)Loader.defaultTimeout;
    (void)loader.count;
})"},
    {"@objcMembers, @IBOutlet, @IBAction, @NSManaged, dynamic and overrides",
     R"(import AppKit
@objcMembers class Panel: NSViewController {
    var title2: String?
    var sizes: [NSNumber] = []
    var table: [String: Any] = [:]
    var tags: Set<String> = []
    var scale: CGFloat = 1
    var frameRect: CGRect = .zero
    var action: Selector?
    var range: NSRange = NSRange()
    var anything: Any?
    var items: [String]? = nil
    var callback: ((Int) -> String)?
    func pick(index: Int, animated: Bool) -> [Int] { [] }
}
class Editor: NSViewController {
    @IBOutlet weak var label: NSTextField!
    @IBAction func save(_ sender: Any) {}
    @NSManaged var stamp: Date?
    dynamic var level: Int = 0
    override func viewDidLoad() {}
    override init(nibName: NSNib.Name?, bundle: Bundle?) { super.init(nibName: nibName, bundle: bundle) }
    @objc init(panel: Panel) { super.init(nibName: nil, bundle: nil) }
    @objc convenience init?(named name: String) { nil }
    required init?(coder: NSCoder) { nil }
})",
     {"@interface Panel : NSViewController", "@property (nonatomic, copy) NSString * _Nullable title2;",
      "@property (nonatomic, copy) NSArray<NSNumber *> * _Nonnull sizes;",
      "@property (nonatomic, copy) NSDictionary<NSString *, id> * _Nonnull table;",
      "@property (nonatomic, copy) NSSet<NSString *> * _Nonnull tags;", "@property (nonatomic) CGFloat scale;",
      "@property (nonatomic) CGRect frameRect;", "@property (nonatomic) NSRange range;",
      "@property (nonatomic, strong) id _Nullable anything;",
      "@property (nonatomic, copy) NSString * _Nonnull (^ _Nullable callback)(NSInteger);",
      "- (NSArray<NSNumber *> * _Nonnull)pickWithIndex:(NSInteger)index animated:(BOOL)animated "
      "SWIFT_WARN_UNUSED_RESULT;",
      "@property (nonatomic, weak) IBOutlet NSTextField * _Nullable label;", "- (IBAction)save:(id _Nonnull)sender;",
      "@property (nonatomic, copy) NSDate * _Nullable stamp;", "@property (nonatomic) NSInteger level;",
      "- (void)viewDidLoad;",
      "- (nonnull instancetype)initWithPanel:(Panel * _Nonnull)panel OBJC_DESIGNATED_INITIALIZER;",
      "- (nullable instancetype)initWithNamed:(NSString * _Nonnull)name;",
      "- (nullable instancetype)initWithCoder:(NSCoder * _Nonnull)coder OBJC_DESIGNATED_INITIALIZER;"},
     R"(void use(Panel *panel, Editor *editor) {
    panel.sizes = @[@1];
    panel.callback = ^NSString *(NSInteger value) { return [NSString stringWithFormat:@"%ld", (long)value]; };
    (void)[panel pickWithIndex:1 animated:YES];
    editor.label.stringValue = @"x";
    [editor save:editor];
    (void)[[Editor alloc] initWithPanel:panel];
})"},
    {"@objc enumerations with an integer raw type, renamed members and extensions of Objective-C classes",
     R"(import Foundation
@objc enum Mood: Int { case calm, angry = 4, sleepy }
@objc(XYZTimer) class Countdown: NSObject {
    @objc(startWithSeconds:) func start(seconds: Int) {}
    @objc var mood: Mood = .calm
}
extension NSString {
    @objc func shouted() -> String { "" }
    func notExposed() {}
}
extension Countdown: NSCopying {
    func copy(with zone: NSZone? = nil) -> Any { self }
})",
     {"typedef SWIFT_ENUM(NSInteger, Mood, open) {", "MoodCalm = 0,", "MoodAngry = 4,", "MoodSleepy = 5,",
      "SWIFT_CLASS_NAMED(\"Countdown\")", "@interface XYZTimer : NSObject",
      "- (void)startWithSeconds:(NSInteger)seconds;", "@property (nonatomic) enum Mood mood;",
      "@interface NSString (SWIFT_EXTENSION(App))", "- (NSString * _Nonnull)shouted SWIFT_WARN_UNUSED_RESULT;",
      "@interface XYZTimer (SWIFT_EXTENSION(App)) <NSCopying>"},
     R"(void use(XYZTimer *timer) {
    [timer startWithSeconds:3];
    timer.mood = MoodAngry;
    (void)[@"a" shouted];
    Mood mood = MoodSleepy;
    (void)mood;
})"},
    {"throwing and asynchronous methods",
     R"(import Foundation
class Store: NSObject {
    @objc func save() throws {}
    @objc func read(name: String) throws -> Data { Data() }
    @objc func fetch() async -> String { "" }
    @objc func refresh(force: Bool) async throws {}
})",
     {"- (BOOL)saveAndReturnError:(NSError * _Nullable * _Nullable)error;",
      "- (NSData * _Nullable)readWithName:(NSString * _Nonnull)name error:(NSError * _Nullable * _Nullable)error "
      "SWIFT_WARN_UNUSED_RESULT;",
      "- (void)fetchWithCompletionHandler:(void (^ _Nonnull)(NSString * _Nonnull))completionHandler;",
      "- (void)refreshWithForce:(BOOL)force completionHandler:(void (^ _Nonnull)(NSError * _Nullable))"
      "completionHandler;"},
     R"(void use(Store *store) {
    NSError *error = nil;
    (void)[store saveAndReturnError:&error];
    (void)[store readWithName:@"a" error:&error];
    [store fetchWithCompletionHandler:^(NSString *text) { (void)text; }];
})"},
    {"pointers",
     R"(import Foundation
class Buffers: NSObject {
    @objc func fill(_ bytes: UnsafeMutablePointer<UInt8>, count: UnsafeMutablePointer<Int>?) {}
    @objc func queue(named label: UnsafePointer<CChar>) {}
    @objc func load(error: NSErrorPointer) -> Bool { false }
})",
     {"- (void)fill:(uint8_t * _Nonnull)bytes count:(NSInteger * _Nullable)count;",
      "- (void)queueWithNamed:(char const * _Nonnull)label;",
      "- (BOOL)loadWithError:(NSError * _Nullable * _Nullable)error SWIFT_WARN_UNUSED_RESULT;"},
     R"(void use(Buffers *buffers) {
    uint8_t bytes[4];
    NSInteger count = 0;
    NSError *error = nil;
    [buffers fill:bytes count:&count];
    [buffers queueWithNamed:"io.queue"];
    (void)[buffers loadWithError:&error];
})"},
    {"an enumeration that a protocol declared before it uses",
     R"(import Foundation
@objc protocol RateLimits: NSObjectProtocol {
    func isActive(_ category: DataCategory) -> Bool
}
@objc enum DataCategory: UInt { case all, error })",
     {"typedef SWIFT_ENUM(NSUInteger, DataCategory, open) {",
      "- (BOOL)isActive:(enum DataCategory)category SWIFT_WARN_UNUSED_RESULT;"},
     R"(BOOL use(id<RateLimits> limits) { return [limits isActive:DataCategoryError]; })"},
    {"a typedef of an object pointer of the SDK, which is no class",
     R"(import AuthenticationServices
class SignIn: NSObject, ASAuthorizationControllerPresentationContextProviding {
    @objc(presentationAnchorForController:)
    func presentationAnchor(for controller: ASAuthorizationController) -> ASPresentationAnchor { NSWindow() }
    @objc var anchors: [ASPresentationAnchor] = []
})",
     {"- (ASPresentationAnchor _Nonnull)presentationAnchorForController:(ASAuthorizationController * _Nonnull)"
      "controller SWIFT_WARN_UNUSED_RESULT;",
      "@property (nonatomic, copy) NSArray<ASPresentationAnchor> * _Nonnull anchors;"},
     R"(void use(SignIn *signIn, ASAuthorizationController *controller) {
    NSWindow *window = [signIn presentationAnchorForController:controller];
    signIn.anchors = @[window];
})"},
    {"a Core Data class with @NSManaged methods, which have no body",
     R"(import CoreData
@objc(Folder)
public class Folder: NSManagedObject {
    @NSManaged public var name: String?
    @objc(addFilesObject:)
    @NSManaged public func addToFiles(_ value: NSManagedObject)
    @objc(insertObject:inFilesAtIndex:) @NSManaged public func insertIntoFiles(_ value: NSManagedObject,
                                                                              at idx: Int)
    @NSManaged public func removeFromFiles(_ values: NSSet)
    @objc func touch() { name = name ?? "" }
})",
     {"@property (nonatomic, copy) NSString * _Nullable name;",
      "- (void)addFilesObject:(NSManagedObject * _Nonnull)value;",
      "- (void)insertObject:(NSManagedObject * _Nonnull)value inFilesAtIndex:(NSInteger)idx;",
      "- (void)removeFromFiles:(NSSet * _Nonnull)values;", "- (void)touch;"},
     R"(void use(Folder *folder) {
    [folder addFilesObject:folder];
    [folder insertObject:folder inFilesAtIndex:0];
    [folder touch];
})"},
    {"functions bound to C symbols by @_silgen_name, which have no body, before the classes",
     R"(import Cocoa
@_silgen_name("wrapper_call") func _style(_: UnsafeRawPointer) -> (Int)
@_silgen_name("wrapper_call2") func _select(
    _: UnsafeRawPointer,
    modifiers: Int
)
private let pointer = lookUp("symbol")
class ViewWrapper: NSObject {
    @objc var style: Int { 0 }
}
@_silgen_name("wrapper_call3") func _count(_: UnsafeRawPointer) -> (Int)
class SourceWrapper: NSObject {
    @objc func lineCount() -> Int { 0 }
})",
     {"@interface ViewWrapper : NSObject", "@property (nonatomic, readonly) NSInteger style;",
      "@interface SourceWrapper : NSObject", "- (NSInteger)lineCount SWIFT_WARN_UNUSED_RESULT;"},
     R"(void use(ViewWrapper *view, SourceWrapper *source) {
    (void)view.style;
    (void)[source lineCount];
})"},
    {"C function pointers, existential and aliased types, Dispatch's objects, types of initial values, and the "
     "error before a trailing closure",
     R"(import Foundation
typealias Finished = (Bool, (any Error)?) -> Void
enum Dependencies { static let queue: DispatchQueue = DispatchQueue.main }
@objc enum Level: Int { case low, high }
class Reporter: NSObject {
    @objc public var handler: (@convention(c) (NSException) -> Void)?
    @objc func send(completion: @escaping Finished) {}
    @objc func report(_ error: any Error) {}
    @objc static var version = "9.26.0"
    @objc static var count = -3
    @objc var enabled = true
    @objc var ratio = 0.5
    @objc var formatter = DateFormatter()
    @objc var queue = Dependencies.queue
    @objc var main = Bundle.main
    @objc var level = Level.high
    @objc var unknown = makeSomething()
    @objc func make(name: UnsafePointer<CChar>, attributes: __OS_dispatch_queue_attr?) {}
    @objc func load(path: String, then: @escaping (Data) -> Void) throws {}
    typealias Handler = () -> Void
    @objc func on(_ handler: @escaping Handler) {}
    @objc var character: UTF32Char = 0
    @objc func font(for char: UTF32Char, default: Bool) {}
})",
     {"@property (nonatomic) void (* _Nullable handler)(NSException * _Nonnull);",
      "- (void)sendWithCompletion:(void (^ _Nonnull)(BOOL, NSError * _Nullable))completion;",
      "- (void)report:(NSError * _Nonnull)error;",
      "SWIFT_CLASS_PROPERTY(@property (nonatomic, class, copy) NSString * _Nonnull version;)",
      "SWIFT_CLASS_PROPERTY(@property (nonatomic, class) NSInteger count;)", "@property (nonatomic) BOOL enabled;",
      "@property (nonatomic) double ratio;", "@property (nonatomic, strong) NSDateFormatter * _Nonnull formatter;",
      "@property (nonatomic, strong) dispatch_queue_t _Nonnull queue;",
      "@property (nonatomic, strong) NSBundle * _Nonnull main;", "@property (nonatomic) enum Level level;",
      "- (void)makeWithName:(char const * _Nonnull)name attributes:(dispatch_queue_attr_t _Nullable)attributes;",
      "- (BOOL)loadWithPath:(NSString * _Nonnull)path error:(NSError * _Nullable * _Nullable)error then:(void (^ "
      "_Nonnull)(NSData * _Nonnull))then;",
      "- (void)on:(void (^ _Nonnull)(void))handler;", "@property (nonatomic) UTF32Char character;",
      "- (void)fontFor:(UTF32Char)char_ default:(BOOL)default_;"},
     R"(static void onException(NSException *exception) { (void)exception; }
void use(Reporter *reporter) {
    reporter.handler = &onException;
    [reporter sendWithCompletion:^(BOOL ok, NSError *error) { (void)ok; (void)error; }];
    Reporter.version = @"1";
    Reporter.count = 2;
    reporter.queue = dispatch_get_main_queue();
    [reporter makeWithName:"io.queue" attributes:DISPATCH_QUEUE_SERIAL];
    NSError *error = nil;
    (void)[reporter loadWithPath:@"/" error:&error then:^(NSData *data) { (void)data; }];
    (void)[reporter.main bundlePath];
    [reporter on:^{}];
    [reporter fontFor:'a' default:NO];
})"},
    {"a nested enumeration named inside its class and its extensions, where another type has the same name",
     R"(import Foundation
class Request: NSObject {
    enum Status: String { case open }
    @objc var code: Int = 0
}
@objc(XYZCoordinate) class Coordinate: NSObject {
    @objc enum Status: Int { case valid, invalid }
    @objc var initial: Status = .valid
}
extension Coordinate {
    @objc var status: Status { .valid }
})",
     {"typedef SWIFT_ENUM(NSInteger, Status, open) {", "StatusInvalid = 1,",
      "@property (nonatomic) enum Status initial;", "@property (nonatomic, readonly) enum Status status;"},
     R"(BOOL use(XYZCoordinate *coordinate) { return coordinate.status == StatusValid && coordinate.initial != StatusInvalid; })"},
    {"compositions of a class and protocols, and of protocols alone",
     R"(import AppKit
@objc(XYZHighlighting) protocol Highlighting { func highlight() }
@objc protocol Fading {}
class Shortcut: NSObject {
    @objc var view: (NSView & Highlighting)?
    @objc var either: any Highlighting & Fading
    @objc var anyObject: AnyObject & Fading
    @objc func show(in view: NSView & Highlighting & Fading) {}
    init(either: any Highlighting & Fading) { self.either = either; self.anyObject = either }
})",
     {"@property (nonatomic, strong) NSView <XYZHighlighting> * _Nullable view;",
      "@property (nonatomic, strong) id <XYZHighlighting, Fading> _Nonnull either;",
      "@property (nonatomic, strong) id <Fading> _Nonnull anyObject;",
      "- (void)showIn:(NSView <XYZHighlighting, Fading> * _Nonnull)view;"},
     R"(void use(Shortcut *shortcut) {
    [shortcut.view highlight];
    [shortcut.view setNeedsDisplay:YES];
    [shortcut.either highlight];
    if (shortcut.view) { [shortcut showIn:(NSView<XYZHighlighting, Fading> *)shortcut.view]; }
})"},
    {"subscripts, a property typed by the protocol it implements, and members of extended SDK structures",
     R"(import AppKit
extension NSRect { var middle: NSPoint { .zero } }
@objc(XYZMarkReading) protocol MarkReading: AnyObject { var blockID: String { get } }
@objc(XYZMark) class Mark: NSObject, MarkReading {
    @objc var blockID = UUID().uuidString
    @objc var desiredFrame = NSRect.zero
    @objc var underline = XYZUnderline()
}
@objc(XYZCache) class Cache: NSObject {
    @objc subscript(line: Int) -> Mark? {
        get { nil }
        set {}
    }
    @objc subscript(key: String) -> Mark { Mark() }
    subscript(hidden: Int8) -> Mark { Mark() }
})",
     {"@property (nonatomic, copy) NSString * _Nonnull blockID;", "@property (nonatomic) NSRect desiredFrame;",
      "- (XYZMark * _Nullable)objectAtIndexedSubscript:(NSInteger)line SWIFT_WARN_UNUSED_RESULT;",
      "- (void)setObject:(XYZMark * _Nullable)newValue atIndexedSubscript:(NSInteger)line;",
      "- (XYZMark * _Nonnull)objectForKeyedSubscript:(NSString * _Nonnull)key SWIFT_WARN_UNUSED_RESULT;"},
     R"(void use(XYZCache *cache, XYZMark *mark) {
    cache[3] = mark;
    mark.blockID = cache[@"a"].blockID;
    mark.desiredFrame = NSMakeRect(0, 0, cache[3].desiredFrame.size.width, 1);
})"},
    {"POSIX's scalar types",
     R"(import Foundation
class ProcessInfo2: NSObject {
    @objc var controllingTTY: dev_t { 0 }
    @objc func owner(of path: String) -> uid_t { 0 }
    @objc var length: off_t = 0
})",
     {"@property (nonatomic, readonly) dev_t controllingTTY;",
      "- (uid_t)ownerOf:(NSString * _Nonnull)path SWIFT_WARN_UNUSED_RESULT;", "@property (nonatomic) off_t length;"},
     R"(int use(ProcessInfo2 *info) {
    const dev_t device = info.controllingTTY;
    info.length = (off_t)device;
    return (int)[info ownerOf:@"/"];
})"},
    {"notification names initialised without a written type",
     R"(import Foundation
class SessionSelector: NSObject {
    @objc static let statusDidChange = NSNotification.Name("SessionSelectorStatusDidChange")
    @objc static let didChange = Notification.Name(rawValue: "SessionSelectorDidChange")
    @objc let instanceName = Notification.Name("SessionSelectorInstance")
})",
     {"SWIFT_CLASS_PROPERTY(@property (nonatomic, class, readonly, copy) NSNotificationName _Nonnull "
      "statusDidChange;)",
      "SWIFT_CLASS_PROPERTY(@property (nonatomic, class, readonly, copy) NSNotificationName _Nonnull didChange;)",
      "@property (nonatomic, readonly, copy) NSNotificationName _Nonnull instanceName;"},
     R"(void use(SessionSelector *selector) {
    [NSNotificationCenter.defaultCenter postNotificationName:SessionSelector.statusDidChange object:nil];
    NSNotificationName name = SessionSelector.didChange;
    (void)name;
    (void)selector.instanceName.length;
})"},
    {"properties initialised by an empty collection of their elements' type",
     R"(import Foundation
class Chooser: NSObject {
    @objc var allowedNames = [String]()
    @objc var counts = [String: NSNumber]()
    @objc var urls = [URL]()
    @objc var table = [[String]]()
})",
     {"@property (nonatomic, copy) NSArray<NSString *> * _Nonnull allowedNames;",
      "@property (nonatomic, copy) NSDictionary<NSString *, NSNumber *> * _Nonnull counts;",
      "@property (nonatomic, copy) NSArray<NSURL *> * _Nonnull urls;"},
     R"(void use(Chooser *chooser) {
    chooser.allowedNames = @[@"a"];
    chooser.counts = @{@"a": @1};
    (void)chooser.urls.firstObject.path;
})"},
    {"SIMD vectors, as the preamble's vector types",
     R"(import simd
class Pill: NSObject {
    @objc func add(color: vector_float4, at point: simd_float2, scale: SIMD3<Double>) {}
    @objc var tint: SIMD4<Float> = .zero
})",
     {"- (void)addWithColor:(swift_float4)color at:(swift_float2)point scale:(swift_double3)scale;",
      "@property (nonatomic) swift_float4 tint;"},
     R"(#include <simd/simd.h>
void use(Pill *pill) {
    vector_float4 color = {1, 0, 0, 1};
    [pill addWithColor:color at:(simd_float2){0, 1} scale:(simd_double3){1, 1, 1}];
    pill.tint = color;
})"},
};

// Holds no state; each entry of kCases becomes one test instance.
class SwiftObjCInterfaceTest : public ::testing::TestWithParam<InterfaceCase> {};

// Two stages per case: the text of the header, then a parse of code that uses it.
TEST_P(SwiftObjCInterfaceTest, DeclaresWhatObjectiveCSeesAndParses) {
    const InterfaceCase &interfaceCase = GetParam();
    const std::string header = interfaceOf(interfaceCase.swift);
    for (const std::string &declaration : interfaceCase.declarations) {
        // Prints the missing declaration and then the whole header, so a near miss can be spotted.
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n---\n" << header;
    }
    // The use code imports AppKit, CoreData and AuthenticationServices before the generated
    // header, so the SDK types the cases use (NSViewController, NSManagedObject,
    // ASPresentationAnchor) are declared whatever the header imports; the SIMD case adds its own
    // <simd/simd.h>.
    const std::string use = std::string("#import <AppKit/AppKit.h>\n#import <CoreData/CoreData.h>\n"
                                        "#import <AuthenticationServices/AuthenticationServices.h>\n"
                                        "#import \"App-Swift.h\"\n") +
                            interfaceCase.use;
    // On failure the header is printed after the list of problems.
    EXPECT_EQ(problemsUsing(header, use), std::vector<std::string>{}) << header;
}

// ValuesIn turns each element of kCases into one instance of the suite under the prefix Kinds.
INSTANTIATE_TEST_SUITE_P(Kinds, SwiftObjCInterfaceTest, ::testing::ValuesIn(kCases));

// The Swift holds types Objective-C cannot express (a struct, a plain enum, a generic class, a
// class not descending from NSObject) and members of Shape that use them, an optional Int, a tuple
// or a variadic parameter; of Shape's members only size, a Double, is expected.
TEST(SwiftObjCInterface, MembersAndTypesObjectiveCCannotExpressAreLeftOut) {
    const std::string header = interfaceOf(R"(import Foundation
struct Point { var x = 0 }
enum Plain { case a }
class Generic<T>: NSObject {}
class Shape: NSObject {
    @objc var origin: Point = Point()
    @objc var maybe: Int? = nil
    @objc var pair: (Int, Int) = (0, 0)
    @objc func move(to point: Point) {}
    @objc func all(_ values: Int...) {}
    @objc func kind() -> Plain { .a }
    @objc var size: Double = 0
}
class Unexposed { @objc func f() {} })");
    // The preamble is the fixed text the header carries before the module's declarations; the
    // checks below look only past its end.
    const std::string &preamble = XASwiftObjCInterfacePreamble();
    const std::string declarations = header.substr(header.find(preamble) + preamble.size());
    EXPECT_NE(declarations.find("@property (nonatomic) double size;"), std::string::npos) << declarations;
    // Each name, of a member ("move", "all") or of a type ("Generic", "Point"), must be missing
    // from everything after the preamble.
    for (const char *left : {"origin", "maybe", "pair", "move", "all", "kind", "Generic", "Unexposed", "Point"}) {
        EXPECT_EQ(declarations.find(left), std::string::npos) << left << "\n" << declarations;
    }
    // Foundation alone suffices here, since the Swift imports nothing more.
    EXPECT_EQ(problemsUsing(header, "#import <Foundation/Foundation.h>\n#import \"App-Swift.h\"\n"
                                    "void use(Shape *shape) { shape.size = 2; }\n"),
              std::vector<std::string>{});
}

// A class descending from a generic Swift class and a nested class without an Objective-C name of its own have no
// Objective-C declaration; the enumerations of the project's headers are written as their integer types.
TEST(SwiftObjCInterface, ClassesObjectiveCCannotNameAreLeftOutAndProjectEnumerationsAreIntegers) {
    // objcEnumerations maps an enumeration of the project's headers to its integer type: with
    // RepeatMode mapped to NSInteger, initWithMode: takes an NSInteger rather than enum
    // RepeatMode.
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    options.objcEnumerations = {{"RepeatMode", "NSInteger"}};
    // AboutController descends from the generic NSHostingController, two structs each nest a class
    // named Coordinator, and RepeatTransformer's superclass must be written under its Objective-C
    // name NSValueTransformer; no file name is passed here, unlike interfaceOf.
    const std::string header = XASwiftObjCInterface({XAReadSwiftDeclarations(R"(import AppKit
import SwiftUI
class AboutController: NSHostingController<AboutView> {}
struct Picker: NSViewRepresentable {
    class Coordinator: NSObject { @objc func pick() {} }
}
struct Other: NSViewRepresentable {
    class Coordinator: NSObject {}
}
class RepeatTransformer: ValueTransformer {
    @objc init(mode: RepeatMode) { super.init() }
})")},
                                                    options);
    EXPECT_EQ(header.find("AboutController"), std::string::npos) << header;
    // No Coordinator appears, not even Picker's, which has an @objc method.
    EXPECT_EQ(header.find("Coordinator"), std::string::npos) << header;
    EXPECT_NE(header.find("@interface RepeatTransformer : NSValueTransformer"), std::string::npos) << header;
    EXPECT_NE(header.find("- (nonnull instancetype)initWithMode:(NSInteger)mode OBJC_DESIGNATED_INITIALIZER;"),
              std::string::npos)
        << header;
    // The use code declares RepeatMode itself as an NS_ENUM, and passing RepeatModeAll where
    // NSInteger is declared parses.
    EXPECT_EQ(problemsUsing(header,
                            "#import <AppKit/AppKit.h>\n#import \"App-Swift.h\"\n"
                            "typedef NS_ENUM(NSInteger, RepeatMode) { RepeatModeAll };\n"
                            "id make(void) { return [[RepeatTransformer alloc] initWithMode:RepeatModeAll]; }\n"),
              std::vector<std::string>{});
}

// publicOnly is on and the module is Kit: the open class and its public member appear, alsoShown
// appears because its extension is public, and the internal method and the internal class Hidden
// must not.
TEST(SwiftObjCInterface, AFrameworkShowsOnlyItsPublicDeclarations) {
    const std::string header = interfaceOf(R"(import Foundation
open class Visible: NSObject {
    @objc public func shown() {}
    @objc func internalOnly() {}
}
public extension Visible { @objc func alsoShown() {} }
class Hidden: NSObject { @objc func f() {} })",
                                           true, "Kit");
    // Checks the class's @interface, with no module prefix before its name.
    EXPECT_NE(header.find("@interface Visible : NSObject"), std::string::npos) << header;
    EXPECT_NE(header.find("- (void)shown;"), std::string::npos) << header;
    EXPECT_NE(header.find("- (void)alsoShown;"), std::string::npos) << header;
    EXPECT_EQ(header.find("internalOnly"), std::string::npos) << header;
    EXPECT_EQ(header.find("Hidden"), std::string::npos) << header;
}

// Of each conditional compilation block only the branch the build compiles counts: the first whose condition holds
// for the platform, the environment and the active compilation conditions; a condition the build cannot tell holds.
// Directives inside a class's body leave the body whole.
TEST(SwiftObjCInterface, OnlyTheBranchesTheBuildCompilesAreDeclared) {
    // The top-level #if/#elseif/#else declares Manager once per branch; inside Panel's body an #if
    // DEBUG holds a nested #if canImport(UIKit) and an #else, while always() stands outside every
    // block.
    const std::string swift = R"(import Foundation
#if targetEnvironment(macCatalyst)
@objc class Manager: NSObject { @objc func catalyst() {} }
#elseif os(macOS) || (os(iOS) && !targetEnvironment(simulator))
@objc class Manager: NSObject { @objc func device() {} }
#else
@objc class Manager: NSObject { @objc func other() {} }
#endif
class Panel: NSObject {
    #if DEBUG
    @objc func debugOnly() {}
    #if canImport(UIKit)
    @objc func nested() {}
    #endif
    #else
    @objc func releaseOnly() {}
    #endif
    @objc func always() {}
})";
    // label names the trace; conditions comes from XASwiftBuildConditions::forPlatform with a
    // platform and the active compilation conditions separated by spaces; declared must all appear
    // and left must not.
    struct Case {
        std::string label;
        XASwiftBuildConditions conditions;
        std::vector<std::string> declared;
        std::vector<std::string> left;
    };
    // iphoneos with DEBUG: macCatalyst fails, os(iOS) && !simulator holds, so device is kept;
    // DEBUG keeps debugOnly, and canImport(UIKit) holds, so nested is kept. iphonesimulator
    // without conditions: both Manager conditions fail, so other is kept, and releaseOnly replaces
    // the DEBUG branch. macosx: os(macOS) keeps device.
    const std::vector<Case> cases = {
        {"iOS device, debug",
         XASwiftBuildConditions::forPlatform("iphoneos", "DEBUG SENTRY"),
         {"- (void)device;", "- (void)debugOnly;", "- (void)nested;", "- (void)always;"},
         {"catalyst", "other", "releaseOnly"}},
        {"iOS simulator, release",
         XASwiftBuildConditions::forPlatform("iphonesimulator", ""),
         {"- (void)other;", "- (void)releaseOnly;", "- (void)always;"},
         {"catalyst", "device", "debugOnly", "nested"}},
        {"macOS", XASwiftBuildConditions::forPlatform("macosx", ""), {"- (void)device;"}, {"other"}},
    };
    for (const Case &testCase : cases) {
        // Tags every failure inside this iteration with the case's label.
        SCOPED_TRACE(testCase.label);
        XASwiftInterfaceOptions options;
        options.moduleName = "App";
        // Conditions are given to reading, not to interface generation, so the branches are chosen
        // while the source is read.
        const std::string header =
            XASwiftObjCInterface({XAReadSwiftDeclarations(swift, "File.swift", testCase.conditions)}, options);
        // find equals rfind only if Manager's interface appears at most once, i.e. one branch
        // alone was kept; which one is shown by the declared members.
        EXPECT_EQ(header.find("@interface Manager : NSObject"), header.rfind("@interface Manager : NSObject"))
            << header;
        for (const std::string &declaration : testCase.declared) {
            EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
        }
        for (const std::string &left : testCase.left) {
            EXPECT_EQ(header.find(left), std::string::npos) << left << "\n" << header;
        }
    }
}

// Names that are Swift keywords lose their backquotes; Core Foundation's time types are C values; the block types the
// project's headers declare are named as they are, copied as blocks are.
TEST(SwiftObjCInterface, KeywordNamesTimeTypesAndProjectBlockTypes) {
    // objcBlockTypes names block typedefs of the project's headers, so XARequestFinished is
    // written under its own name, and its property takes copy as other blocks do.
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    options.objcBlockTypes = {"XARequestFinished"};
    // `default` and `is` are keyword names in backquotes; @objc(XACategory) renames Category for
    // Objective-C; CFTimeInterval is Core Foundation's time type.
    const std::string header = XASwiftObjCInterface({XAReadSwiftDeclarations(R"(import Foundation
@objc(XACategory) public enum Category: UInt { case all, `default` }
class Requests: NSObject {
    @objc func `is`(inApp path: String?) -> Bool { false }
    @objc var delay: CFTimeInterval = 0
    @objc var finished: XARequestFinished?
    @objc func add(_ request: URLRequest, completionHandler: XARequestFinished?) {}
})")},
                                                    options);
    // XACategoryDefault is 1 because all comes first as 0; `is`(inApp:) becomes isInApp:, the base
    // name followed by the capitalised label.
    for (const char *declaration : {"XACategoryDefault = 1,", "- (BOOL)isInApp:(NSString * _Nullable)path",
                                    "@property (nonatomic) CFTimeInterval delay;",
                                    "@property (nonatomic, copy) XARequestFinished _Nullable finished;",
                                    "- (void)add:(NSURLRequest * _Nonnull)request completionHandler:"
                                    "(XARequestFinished _Nullable)completionHandler;"}) {
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
    }
    // No backquote may remain anywhere in the header.
    EXPECT_EQ(header.find('`'), std::string::npos) << header;
    // The use code declares XARequestFinished before importing the header, as the project's own
    // headers would.
    EXPECT_EQ(problemsUsing(header, "#import <Foundation/Foundation.h>\n"
                                    "typedef void (^XARequestFinished)(NSError *_Nullable error);\n"
                                    "#import \"App-Swift.h\"\n"
                                    "void use(Requests *requests) {\n"
                                    "    requests.finished = ^(NSError *error) { (void)error; };\n"
                                    "    (void)[requests isInApp:nil];\n"
                                    "    enum XACategory category = XACategoryDefault; (void)category;\n"
                                    "}\n"),
              std::vector<std::string>{});
}

// Names the headers declare that begin in lower case (iTerm2's iTermPromise) are classes and typedefs, not generic
// parameters; a generic class's parameters do not hide it. A protocol that shares its name with a class is named with
// "Protocol" after it in Swift (iXYMarkProtocol), and by its own name in Objective-C.
TEST(SwiftObjCInterface, ClassesTypedefsAndProtocolsTheHeadersDeclareInLowerCase) {
    // Bridge.h declares, all with lower-case names, a generic class iXYPromise<T>, a struct
    // typedef iXYColor, and a protocol and a class that are both named iXYMark.
    TemporaryFolder folder;
    writeFile(folder.path() + "/Headers/Bridge.h",
              "#import <Foundation/Foundation.h>\n@interface iXYPromise<T> : NSObject\n@end\n"
              "typedef struct { float r, g, b; } iXYColor;\n"
              "@class iXYMark;\n@protocol iXYMark <NSObject>\n- (void)mark;\n@end\n"
              "@interface iXYMark : NSObject <iXYMark>\n@end\n");
    // Swift calls the protocol iXYMarkProtocol because a class shares its name; wait(for:timeout:)
    // uses T, the generic parameter's name, as a type, and is expected to be left out.
    writeFile(folder.path() + "/Status.swift", R"(import Foundation
@objc protocol MarkReading: iXYMarkProtocol {}
class Status: NSObject {
    @objc var color: iXYColor { iXYColor(r: 0, g: 0, b: 0) }
    @objc func wait(for promise: iXYPromise<NSString>, timeout: T) {}
    @objc func present(promise: iXYPromise<NSString>?) {}
    @objc func mark(at line: Int) -> iXYMarkProtocol? { nil }
})");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    // The bridging header is what makes Bridge.h's names known to the interface.
    options.bridgingHeader = folder.path() + "/Headers/Bridge.h";
    // The brace list holds the Swift files, the SDK path from sdkPath("MacOSX") and, in its fifth
    // slot, the header search folder; the other slots stay empty here.
    const std::string header = XAGenerateSwiftInterface(
        {{folder.path() + "/Status.swift"}, {}, sdkPath("MacOSX"), "", {folder.path() + "/Headers"}, {}, {}}, options);
    // iXYPromise<NSString> is written as iXYPromise * without its argument, and iXYMarkProtocol as
    // id <iXYMark>.
    for (const char *declaration :
         {"@property (nonatomic, readonly) iXYColor color;",
          "- (void)presentWithPromise:(iXYPromise * _Nullable)promise;", "@protocol MarkReading <iXYMark>",
          "- (id <iXYMark> _Nullable)markAt:(NSInteger)line SWIFT_WARN_UNUSED_RESULT;"}) {
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
    }
    EXPECT_EQ(header.find("waitFor"), std::string::npos) << header;
    // Neither the Swift name of the protocol nor anything built on it may reach the header.
    EXPECT_EQ(header.find("iXYMarkProtocol"), std::string::npos) << header;
    // The use code imports nothing but App-Swift.h, so iXYPromise, iXYColor and iXYMark are known
    // only through what the header itself imports.
    EXPECT_EQ(problemsUsing(header, "#import \"App-Swift.h\"\n"
                                    "float use(Status *status, iXYPromise<NSString *> *promise) {\n"
                                    "    [status presentWithPromise:promise];\n"
                                    "    [[status markAt:1] mark];\n"
                                    "    return status.color.g;\n"
                                    "}\n"),
              std::vector<std::string>{});
}

// An app's Swift class may descend from a class its bridging header declares: the interface imports the bridging
// header, so that a file importing only the interface parses. A type that another type of the module nests under the
// same name (Notifier.Trigger) is not that class.
TEST(SwiftObjCInterface, AnAppsInterfaceImportsItsBridgingHeader) {
    TemporaryFolder folder;
    // The bridging header declares XASession with start and Trigger with fire.
    writeFile(folder.path() + "/Bridge/App-Bridging-Header.h",
              "#import <Foundation/Foundation.h>\n@interface XASession : NSObject\n- (void)start;\n@end\n"
              "@interface Trigger : NSObject\n- (void)fire;\n@end\n");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    options.bridgingHeader = folder.path() + "/Bridge/App-Bridging-Header.h";
    // objcClasses lists the classes the headers declare, here the two superclasses the Swift
    // classes descend from.
    options.objcClasses = {"XASession", "Trigger"};
    // Notifier nests an enum also named Trigger; FoldTrigger, renamed XAFoldTrigger, and
    // HighlightTrigger still descend from the bridging header's class.
    const std::string header = XASwiftObjCInterface({XAReadSwiftDeclarations(R"(import Foundation
class Mosh: XASession {
    @objc func stop() {}
}
struct Notifier {
    enum Trigger { case idle }
}
@objc(XAFoldTrigger)
class FoldTrigger: Trigger {
    @objc func fold() {}
}
class HighlightTrigger: Trigger {})")},
                                                    options);
    // The import uses the bridging header's path exactly as set in options and ends the line
    // there.
    EXPECT_NE(header.find("#import \"" + options.bridgingHeader + "\"\n"), std::string::npos) << header;
    // The trailing newline makes sure nothing, such as a protocol list, follows the superclass.
    EXPECT_NE(header.find("@interface XAFoldTrigger : Trigger\n"), std::string::npos) << header;
    EXPECT_NE(header.find("@interface HighlightTrigger : Trigger\n"), std::string::npos) << header;
    // Calling start and fire on the Swift subclasses parses only if their superclasses resolve to
    // the bridging header's classes.
    EXPECT_EQ(problemsUsing(header, "#import <Foundation/Foundation.h>\n#import \"App-Swift.h\"\n"
                                    "void use(Mosh *mosh, XAFoldTrigger *fold, HighlightTrigger *highlight) {\n"
                                    "    [mosh start]; [mosh stop];\n"
                                    "    [fold fire]; [fold fold]; [highlight fire];\n"
                                    "}\n"),
              std::vector<std::string>{});
}

// The build reads what the Swift files may name from the project's headers (block typedefs, enumerations) and from the
// headers of the SDK frameworks they import and what those import in turn (Cocoa brings in AppKit): an enumeration is
// named as Xcode names it where the interface's imports declare it (the SDK's, those of the headers the bridging header
// imports), written as its integer type elsewhere; other typedefs are named where imported and leave their members out
// elsewhere (CoreVideo's, which Cocoa does not import); neither they nor block types nor functions are classes, but a
// property whose initial value calls a function of the headers has the function's result type. A type Swift nests in
// a class may drop the class's name but its prefix (NSApplication.ModalResponse is NSModalResponse), and Foundation's
// enumerations drop their prefix (ComparisonResult is NSComparisonResult).
TEST(SwiftObjCInterface, TheBuildNamesTheEnumerationsTheInterfaceImports) {
    TemporaryFolder folder;
    // Defines.h holds a block typedef, a function pointer typedef, an NS_ENUM, a struct typedef
    // and a function returning it; the bridging header imports it.
    writeFile(folder.path() + "/Headers/Defines.h",
              "typedef void (^XAFinished)(NSError *_Nullable error);\ntypedef int (*XAFunction)(int);\n"
              "typedef NS_ENUM(NSInteger, XAReachedMode) { XAReachedModeOn };\n"
              "typedef struct {\n    int x, y;\n} XAGridCoord;\nXAGridCoord XAGridCoordMake(int x, int y);\n");
    // Hidden.h lies in the same folder but nothing imports it, so its enumeration and struct are
    // not declared where the interface's imports reach.
    writeFile(folder.path() + "/Headers/Hidden.h", "typedef NS_ENUM(NSInteger, XAHiddenMode) { XAHiddenModeOn };\n"
                                                   "typedef struct { int x; } XAHiddenCoord;\n");
    writeFile(folder.path() + "/Headers/App-Bridging-Header.h", "#import \"Defines.h\"\n");
    // XAHiddenMode must become NSInteger and hiddenCoord be left out; NSControl.StateValue becomes
    // NSControlStateValue, NSApplication.ModalResponse NSModalResponse, ComparisonResult
    // NSComparisonResult and NSData.WritingOptions NSDataWritingOptions; start takes
    // XAGridCoordMake's result type, and show(_:) names CoreVideo's CVTimeStamp, which Cocoa does
    // not import.
    writeFile(folder.path() + "/Editor.swift", R"(import Cocoa
class Editor: NSViewController {
    @objc var finished: XAFinished?
    @objc var reached: XAReachedMode = .on
    @objc var hidden: XAHiddenMode = .on
    @objc func validate(_ info: any NSDraggingInfo) -> NSDragOperation { [] }
    @objc func find(action: NSFindPanelAction) {}
    @objc var state: NSControl.StateValue = .on
    @objc var coord: XAGridCoord = XAGridCoord()
    @objc var hiddenCoord: XAHiddenCoord = XAHiddenCoord()
    @objc var start = XAGridCoordMake(0, 0)
    @objc var key: NSKeyValueChangeKey = .newKey
    @objc var attributes: [NSAttributedString.Key: Any] = [:]
    @objc func show(_ stamp: UnsafePointer<CVTimeStamp>) {}
    @objc var style: NSParagraphStyle = NSParagraphStyle()
    @objc func write(_ data: Data, options: NSData.WritingOptions, method: @escaping (String, NSErrorPointer) -> Bool)
        throws {}
    @objc func finish(handler: @escaping (NSApplication.ModalResponse) -> Void) {}
    @objc func sort(by compare: @escaping (NSObject, NSObject) -> ComparisonResult) {}
})");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    options.bridgingHeader = folder.path() + "/Headers/App-Bridging-Header.h";
    // The header search folder is the Headers folder, where both Defines.h and Hidden.h lie.
    const std::string header = XAGenerateSwiftInterface(
        {{folder.path() + "/Editor.swift"}, {}, sdkPath("MacOSX"), "", {folder.path() + "/Headers"}, {}, {}}, options);
    // write(_:options:method:) throws, so error: comes before method:, its closing block
    // parameter, as for load(path:then:) in kCases.
    for (const char *declaration :
         {"@property (nonatomic, copy) XAFinished _Nullable finished;", "@property (nonatomic) XAReachedMode reached;",
          "@property (nonatomic) NSInteger hidden;",
          "- (NSDragOperation)validate:(id <NSDraggingInfo> _Nonnull)info SWIFT_WARN_UNUSED_RESULT;",
          "- (void)findWithAction:(NSFindPanelAction)action;", "@property (nonatomic) NSControlStateValue state;",
          "@property (nonatomic) XAGridCoord coord;", "@property (nonatomic) XAGridCoord start;",
          "@property (nonatomic, strong) NSParagraphStyle * _Nonnull style;",
          "@property (nonatomic, copy) NSKeyValueChangeKey _Nonnull key;",
          "@property (nonatomic, copy) NSDictionary<NSAttributedStringKey, id> * _Nonnull attributes;",
          "- (BOOL)write:(NSData * _Nonnull)data options:(NSDataWritingOptions)options error:(NSError * _Nullable * "
          "_Nullable)error method:(BOOL (^ _Nonnull)(NSString * _Nonnull, NSError * _Nullable * _Nullable))method;",
          "- (void)finishWithHandler:(void (^ _Nonnull)(NSModalResponse))handler;",
          "- (void)sortBy:(NSComparisonResult (^ _Nonnull)(NSObject * _Nonnull, NSObject * _Nonnull))compare;"}) {
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
    }
    // None of these names may be forward-declared with @class, since each is a typedef, an
    // enumeration or a block type and no class.
    for (const char *name : {"XAFinished", "NSDragOperation", "NSFindPanelAction", "XAHiddenMode", "XAGridCoord"}) {
        EXPECT_EQ(header.find("@class " + std::string(name) + ";"), std::string::npos) << name << "\n" << header;
    }
    // The struct nobody imports, the function used only to type start, and CoreVideo's type must
    // all be absent.
    for (const char *left : {"XAHiddenCoord", "XAGridCoordMake", "CVTimeStamp"}) {
        EXPECT_EQ(header.find(left), std::string::npos) << left << "\n" << header;
    }
    // The use code imports Cocoa and the header; XAReachedModeOn and XAGridCoordMake come only
    // through the bridging header the header imports.
    EXPECT_EQ(
        problemsUsing(header,
                      "#import <Cocoa/Cocoa.h>\n#import \"App-Swift.h\"\n"
                      "BOOL use(Editor *editor, id<NSDraggingInfo> info, NSError **error) {\n"
                      "    editor.reached = XAReachedModeOn;\n"
                      "    editor.state = NSControlStateValueOn;\n"
                      "    editor.coord = XAGridCoordMake(1, 2);\n"
                      "    editor.attributes = @{NSFontAttributeName : @1};\n"
                      "    [editor findWithAction:NSFindPanelActionNext];\n"
                      "    [editor finishWithHandler:^(NSModalResponse response) { (void)response; }];\n"
                      "    [editor sortBy:^NSComparisonResult(NSObject *a, NSObject *b) { return NSOrderedSame; }];\n"
                      "    (void)([editor validate:info] & NSDragOperationCopy);\n"
                      "    return [editor write:[NSData data] options:NSDataWritingAtomic error:error\n"
                      "                  method:^BOOL(NSString *path, NSError **inner) { return NO; }];\n"
                      "}\n"),
        std::vector<std::string>{});
}

// A property without a written type whose initial value is a chain of members and calls, or a closure called at once
// that returns one, has the type of the chain's last member: as the module's Swift declarations write it, or as the
// headers declare it under the name Swift imports it by (a class property without the words of its class, a leading
// acronym in lower case, a method whose result's type and "By" start its selector, NS_SWIFT_NAME). A chain through a
// member nobody declares, an optional chain, or a closure that returns from inside a statement tells no type, and the
// property is left out.
TEST(SwiftObjCInterface, PropertiesInitialisedByChainsOfMembersAndClosuresTakeTheLastMembersType) {
    TemporaryFolder folder;
    writeFile(folder.path() + "/Headers/App-Bridging-Header.h", "#import \"NSFileManager+Paths.h\"\n");
    // A category on NSFileManager declares xa_supportFolder with NS_SWIFT_NAME(supportFolder), so
    // Swift reaches it as FileManager.default.supportFolder.
    writeFile(folder.path() + "/Headers/NSFileManager+Paths.h",
              "#import <Foundation/Foundation.h>\nNS_ASSUME_NONNULL_BEGIN\n@interface NSFileManager (Paths)\n"
              "@property (readonly, nonatomic) NSURL *xa_supportFolder\n    NS_SWIFT_NAME(supportFolder);\n@end\n"
              "NS_ASSUME_NONNULL_END\n");
    // settingsURL is a closure whose final return yields URL (the #available if holds no return);
    // stylesURL chains FileManager.default, the renamed supportFolder and
    // appendingPathComponent(_:isDirectory:); report takes makeReport's result from the module;
    // queue's closure writes its result type; home is an SDK property. makeSummary is declared
    // nowhere, maybe?.description is an optional chain, and branching returns inside an if, so
    // these three are left out.
    writeFile(folder.path() + "/Loader.swift", R"(import Foundation
class Report: NSObject {}
class Store: NSObject {
    static let shared = Store()
    var maybe: Report?
    func makeReport(named name: String) -> Report { Report() }
}
class Loader: NSObject {
    @objc static let settingsURL = {
        var parts = URLComponents()
        parts.scheme = "x-settings"
        if #available(macOS 13, *) {
            parts.path = "notifications"
        }
        return parts.url!
    }()
    @objc static var stylesURL = FileManager.default.supportFolder.appendingPathComponent("Styles", isDirectory: true)
    @objc let report = Store.shared.makeReport(named: "daily")
    @objc let queue = { () -> OperationQueue in OperationQueue() }()
    @objc let home = FileManager.default.homeDirectoryForCurrentUser
    @objc let undeclared = Store.shared.makeSummary()
    @objc let chained = Store.shared.maybe?.description
    @objc let branching = {
        if Bool.random() { return Report() }
        return Report()
    }()
})");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    options.bridgingHeader = folder.path() + "/Headers/App-Bridging-Header.h";
    const std::string header = XAGenerateSwiftInterface(
        {{folder.path() + "/Loader.swift"}, {}, sdkPath("MacOSX"), "", {folder.path() + "/Headers"}, {}, {}}, options);
    // Expected lines differ in nullability and readonly: settingsURL is a static let and nonnull,
    // stylesURL a static var and nullable.
    for (const char *declaration :
         {"SWIFT_CLASS_PROPERTY(@property (nonatomic, class, readonly, copy) NSURL * _Nonnull settingsURL;)",
          "SWIFT_CLASS_PROPERTY(@property (nonatomic, class, copy) NSURL * _Nullable stylesURL;)",
          "@property (nonatomic, readonly, strong) Report * _Nonnull report;",
          "@property (nonatomic, readonly, strong) NSOperationQueue * _Nonnull queue;",
          "@property (nonatomic, readonly, copy) NSURL * _Nonnull home;"}) {
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
    }
    // The names must be missing entirely, not only their declarations.
    for (const char *left : {"undeclared", "chained", "branching"}) {
        EXPECT_EQ(header.find(left), std::string::npos) << left << "\n" << header;
    }
    // Reads each kept property, class ones through the class, and uses their types' own members
    // (path, addOperationWithBlock:).
    EXPECT_EQ(problemsUsing(header, "#import <Foundation/Foundation.h>\n#import \"App-Swift.h\"\n"
                                    "NSString *use(Loader *loader) {\n"
                                    "    NSURL *settings = Loader.settingsURL;\n"
                                    "    [loader.queue addOperationWithBlock:^{}];\n"
                                    "    (void)loader.report;\n"
                                    "    return settings ? Loader.stylesURL.path : loader.home.path;\n}\n"),
              std::vector<std::string>{});
}

// An override takes the selector of the method Swift sees under its name: not one the headers mark unavailable
// (setNeedsDisplay: of a view that leaves it to a property), but the one whose type words and the preposition before
// them Swift drops (setNeedsDisplayInRect: is setNeedsDisplay(_:) of an NSRect).
TEST(SwiftObjCInterface, AnOverrideTakesTheSelectorSwiftSeesUnderItsName) {
    TemporaryFolder folder;
    writeFile(folder.path() + "/Headers/App-Bridging-Header.h", "#import \"XAView.h\"\n");
    // XAView marks NSView's setNeedsDisplay: unavailable.
    writeFile(folder.path() + "/Headers/XAView.h",
              "#import <AppKit/AppKit.h>\n@interface XAView : NSView\n"
              "- (void)setNeedsDisplay:(BOOL)needsDisplay NS_UNAVAILABLE;\n@end\n");
    // The override's Swift name setNeedsDisplay(_:) with an NSRect argument matches
    // setNeedsDisplayInRect:, once "InRect" is dropped, and not the unavailable setNeedsDisplay:.
    writeFile(folder.path() + "/View.swift", R"(import AppKit
extension XAView {
    override func setNeedsDisplay(_ invalidRect: NSRect) {}
})");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    options.bridgingHeader = folder.path() + "/Headers/App-Bridging-Header.h";
    const std::string header = XAGenerateSwiftInterface(
        {{folder.path() + "/View.swift"}, {}, sdkPath("MacOSX"), "", {folder.path() + "/Headers"}, {}, {}}, options);
    // The selector comes from the method Swift imports under that name; the Swift parameter name
    // invalidRect is kept.
    EXPECT_NE(header.find("- (void)setNeedsDisplayInRect:(NSRect)invalidRect;"), std::string::npos) << header;
    // The unavailable selector must not appear at all.
    EXPECT_EQ(header.find("setNeedsDisplay:"), std::string::npos) << header;
    EXPECT_EQ(problemsUsing(header, "#import \"App-Swift.h\"\nvoid use(XAView *view) {\n"
                                    "    [view setNeedsDisplayInRect:NSZeroRect];\n}\n"),
              std::vector<std::string>{});
}

// A Swift class may descend from a class of a framework the project bundles outside the SDK and its products, found
// on the target's framework search paths: the interface imports that framework's module, as Xcode's does, so that a
// file importing only the interface parses with modules on and off, and names the framework's enumerations.
TEST(SwiftObjCInterface, AFrameworkOnTheSearchPathsIsImportedForItsClasses) {
    TemporaryFolder folder;
    // The framework lies in Vendor, outside the SDK, with an umbrella header, a second header and
    // a module map.
    const std::string framework = folder.path() + "/Vendor/Wells.framework";
    writeFile(framework + "/Headers/Wells.h", "#import <Wells/WLColorWell.h>\n");
    writeFile(framework + "/Headers/WLColorWell.h",
              "#import <Foundation/Foundation.h>\ntypedef NS_ENUM(NSInteger, WLWellStyle) { WLWellStyleRound };\n"
              "@interface WLColorWell : NSObject\n@property(nonatomic) WLWellStyle wellStyle;\n@end\n");
    // The module map makes the folder a framework module named Wells, so @import Wells resolves
    // with modules on.
    writeFile(framework + "/Modules/module.modulemap",
              "framework module Wells {\n  umbrella header \"Wells.h\"\n  export *\n  module * { export * }\n}\n");
    writeFile(folder.path() + "/Well.swift", R"(import Foundation
import Wells
class SettingsWell: WLColorWell {
    @objc var preferred: WLWellStyle = .round
    @objc func bind(key: String) {}
})");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    // No bridging header and no header search folders; Vendor goes into the seventh slot as the
    // framework search folder.
    const std::string header = XAGenerateSwiftInterface(
        {{folder.path() + "/Well.swift"}, {}, sdkPath("MacOSX"), "", {}, {}, {folder.path() + "/Vendor"}}, options);
    // Both the module import and the umbrella header's #import must be present, besides the class
    // and its enumeration typed property.
    for (const char *declaration :
         {"@import Wells;", "#import <Wells/Wells.h>", "@interface SettingsWell : WLColorWell",
          "@property (nonatomic) WLWellStyle preferred;"}) {
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
    }
    // The same use code is parsed with modules off and on, with -F pointing at Vendor so that both
    // <Wells/Wells.h> and the module can be found.
    for (const bool modules : {false, true}) {
        SCOPED_TRACE(modules ? "with modules" : "without modules");
        // Using wellStyle from WLColorWell and preferred from SettingsWell checks both that the
        // superclass is known and that the enumeration is named WLWellStyle.
        EXPECT_EQ(problemsUsing(header,
                                "#import <Foundation/Foundation.h>\n#import \"App-Swift.h\"\n"
                                "void use(SettingsWell *well) {\n"
                                "    [well bindWithKey:@\"color\"];\n"
                                "    well.wellStyle = well.preferred;\n"
                                "}\n",
                                modules, "objective-c", {"-F" + folder.path() + "/Vendor"}),
                  std::vector<std::string>{});
    }
}

// A member that implements a requirement of a protocol its class adopts is exposed under the requirement's selector
// (the SDK's, as its headers declare it, or the module's own), and only such members of the declaration that adopts
// it; where a protocol's requirements are unknown, every member is, but a selector is declared once per class. An
// override takes the selector of the method it overrides, which Swift names without the words of its argument's type.
TEST(SwiftObjCInterface, MembersImplementingProtocolsTakeTheirSelectorsOnce) {
    TemporaryFolder folder;
    // Criteria adopts the module's PredicateConvertible in an extension that also holds three
    // initialisers; Browser adopts WKNavigationDelegate and the unknown XYZUnknownDelegate in two
    // extensions; Canvas overrides four NSView methods.
    writeFile(folder.path() + "/Browser.swift", R"(import Cocoa
import WebKit
@objc protocol PredicateConvertible { var predicate: NSPredicate { get } }
class Criteria: NSObject {}
extension Criteria: PredicateConvertible {
    @objc var predicate: NSPredicate { NSPredicate(value: true) }
    convenience init?(predicate: NSPredicate) { self.init() }
    @objc convenience init?(predicate: NSPredicate, notContains: Bool) { self.init() }
    convenience init?(predicate: NSComparisonPredicate, notContains: Bool) { self.init() }
}
class Browser: NSViewController {}
extension Browser: WKNavigationDelegate {
    func webView(_ webView: WKWebView, decidePolicyFor navigationAction: WKNavigationAction,
                 decisionHandler: @escaping (WKNavigationActionPolicy) -> Void) {}
    func webView(_ webView: WKWebView, decidePolicyFor navigationResponse: WKNavigationResponse,
                 decisionHandler: @escaping (WKNavigationResponsePolicy) -> Void) {}
    func webView(_ webView: WKWebView, didFinish navigation: WKNavigation!) {}
    func handleNavigationStart() {}
}
extension Browser: XYZUnknownDelegate {
    func open(item: String) {}
    func open(item: URL) {}
}
class Canvas: NSView {
    override func convertToBacking(_ point: CGPoint) -> CGPoint { point }
    override func convertToBacking(_ size: CGSize) -> CGSize { size }
    override func mouseDown(with event: NSEvent) {}
    override func menu(for event: NSEvent) -> NSMenu? { nil }
})");
    XASwiftInterfaceOptions options;
    options.moduleName = "App";
    // No header search folders: the selectors of WebKit's and AppKit's methods come from the SDK's
    // headers alone.
    const std::string header =
        XAGenerateSwiftInterface({{folder.path() + "/Browser.swift"}, {}, sdkPath("MacOSX"), "", {}, {}, {}}, options);
    // The two decidePolicyFor methods take the requirements' distinct selectors,
    // ...NavigationAction: and ...NavigationResponse:; didFinish becomes didFinishNavigation:;
    // convertToBacking(_:) becomes convertPointToBacking: or convertSizeToBacking: by its
    // argument's type, and mouseDown(with:) becomes mouseDown:.
    for (const char *declaration :
         {"@interface Browser (SWIFT_EXTENSION(App)) <WKNavigationDelegate>",
          "- (void)webView:(WKWebView * _Nonnull)webView decidePolicyForNavigationAction:(WKNavigationAction * "
          "_Nonnull)navigationAction decisionHandler:(void (^ _Nonnull)(WKNavigationActionPolicy))decisionHandler;",
          "decidePolicyForNavigationResponse:(WKNavigationResponse * _Nonnull)navigationResponse",
          " didFinishNavigation:(WKNavigation * _Nullable)navigation;",
          "@property (nonatomic, readonly, strong) "
          "NSPredicate * _Nonnull predicate;",
          "- (nullable instancetype)initWithPredicate:(NSPredicate * _Nonnull)predicate notContains:(BOOL)notContains;",
          "- (void)openWithItem:(NSString * _Nonnull)item;",
          "- (CGPoint)convertPointToBacking:(CGPoint)point SWIFT_WARN_UNUSED_RESULT;",
          "- (CGSize)convertSizeToBacking:(CGSize)size SWIFT_WARN_UNUSED_RESULT;",
          "- (void)mouseDown:(NSEvent * _Nonnull)event;",
          "- (NSMenu * _Nullable)menuForEvent:(NSEvent * _Nonnull)event SWIFT_WARN_UNUSED_RESULT;"}) {
        EXPECT_NE(header.find(declaration), std::string::npos) << declaration << "\n" << header;
    }
    // Both initWithPredicate:notContains: initialisers map to one selector, as do both open(item:)
    // members; find equals rfind only if each of these is declared once.
    for (const char *once : {"initWithPredicate:", "openWithItem:", "decidePolicyForNavigationAction:"}) {
        EXPECT_EQ(header.find(once), header.rfind(once)) << once << "\n" << header;
    }
    // handleNavigationStart is no requirement of WKNavigationDelegate and stays out;
    // decidePolicyFor:, convertToBacking: and mouseDownWith would be names built from Swift labels
    // instead of the requirements' or overridden methods' selectors.
    for (const char *left : {"handleNavigationStart", "decidePolicyFor:", "convertToBacking:", "mouseDownWith"}) {
        EXPECT_EQ(header.find(left), std::string::npos) << left << "\n" << header;
    }
    // The use code declares an empty XYZUnknownDelegate before the header, as nothing else
    // declares it.
    EXPECT_EQ(problemsUsing(header,
                            "#import <Cocoa/Cocoa.h>\n#import <WebKit/WebKit.h>\n"
                            "@protocol XYZUnknownDelegate <NSObject>\n@end\n"
                            "#import \"App-Swift.h\"\n"
                            "id use(Browser *browser, WKWebView *view, WKNavigationAction *action) {\n"
                            "    [browser webView:view decidePolicyForNavigationAction:action\n"
                            "      decisionHandler:^(WKNavigationActionPolicy policy) { (void)policy; }];\n"
                            "    [browser openWithItem:@\"a\"];\n"
                            "    return [[Criteria alloc] initWithPredicate:[NSPredicate predicateWithValue:YES]"
                            " notContains:NO];\n"
                            "}\n"),
              std::vector<std::string>{});
}

// The preamble and an interface parse in every language that may include the header, with modules on and off; C and
// C++ see only the preamble.
TEST(SwiftObjCInterface, ThePreambleParsesInEveryLanguageWithModulesOnAndOff) {
    // Level has an Int32 raw type and a negative case; of the three imports, Foundation and AppKit
    // are importable under interfaceOf's predicate and SwiftUI is not.
    const std::string header = interfaceOf(R"(import Foundation
import AppKit
import SwiftUI
@objc enum Level: Int32 { case low = -1, high }
class Thing: NSObject { @objc var level: Level = .high })");
    EXPECT_NE(header.find("@import AppKit;"), std::string::npos) << header;
    // SwiftUI must not be imported or mentioned at all, as C and Objective-C could not import it.
    EXPECT_EQ(header.find("SwiftUI"), std::string::npos) << header;
    // Four languages, each with modules off and on, make eight parses.
    for (const char *language : {"c", "objective-c", "c++", "objective-c++"}) {
        for (const bool modules : {false, true}) {
            SCOPED_TRACE(std::string(language) + (modules ? " with modules" : " without modules"));
            // Only the Objective-C languages can use Thing; C and C++ get one declaration built
            // from the preamble's macros.
            const bool objc = std::string(language).starts_with("objective");
            // The header is included twice, so it must tolerate being included again; SWIFT_EXTERN
            // and SWIFT_WARN_UNUSED_RESULT must be defined in every language for the C and C++
            // line to parse.
            const std::string use = std::string("#include \"App-Swift.h\"\n#include \"App-Swift.h\"\n") +
                                    (objc ? "void use(Thing *thing) { thing.level = LevelLow; }\n"
                                          : "SWIFT_EXTERN int counter(void) SWIFT_WARN_UNUSED_RESULT;\n");
            // The language is passed on, choosing both the file extension and the parser's
            // language.
            EXPECT_EQ(problemsUsing(header, use, modules, language), std::vector<std::string>{});
        }
    }
}

} // namespace
