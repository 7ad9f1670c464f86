// Checks AppKit's families in the SDK stand-in that desktop applications use beyond windows, views and the common
// controls: grid views and date pickers, OpenGL views and contexts, touches, swipes and tablet events, the Touch Bar's
// scrubbers and candidate lists, the text view with its delegate and input protocols, cells in full, bindings and
// menus, window restoration, toolbar item groups, segmented cells, predicate editors, scrollers, screens, typesetters
// and glyph generators, attributed strings' document formats and symbol images, the drawing functions of rectangle
// lists and bezels, glyph advances shown through Quartz; paragraph styles' tab stops and writing direction, speech
// recognizers, accessibility attributes of tables and text runs and elements of tab bars; tab view items' views and
// number formatters' whole numbers; layout managers as the glyph storage of their text, web frame views' document
// views, pictures in Apple event descriptors and XML read by expat; tree controllers' nodes and search fields' menus;
// the Carbon symbolic hot keys, CoreWLAN, USB device requests and HID elements, web navigation modifiers and script
// values of geometry; text fields marked as one-time codes and Apple Help's pages; the responder's standard key-binding
// actions named by selector; and WebKit's web view configuration on iOS. Each case is a snippet written as real
// applications write it; it must parse without errors or warnings, the SDK's own headers included.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// Describes one parameterised case. Its name becomes the test's name, so each name must be unique
// within the suite and may contain only letters, digits or underscores. Every shown name is a
// CamelCase run of letters, for example TemplateImagesReadAndSetThroughTheProperty. The settings
// say which SDK, target and language the code is parsed for. The code is the Objective-C or
// Objective-C++ snippet itself. Each case is built by brace initialisation in the order name,
// settings, code, so reordering the fields would break every entry in appKitCases.
struct AppKitCase {
    // Each case points this at a string literal, which has static storage, so the pointer stays
    // valid while gtest prints the case or asks for its name. A name built at run time would need
    // storage that outlives the vector.
    const char *name;
    // Built by onMac or onIOS, or spelled inline as six braced values. Inline settings are used
    // when a case needs Objective-C++, the fifth flag set, or extra strings in the last list.
    ParseSettings settings;
    // A raw string literal in almost every case, so backslashes and quotes in the snippet need no
    // escaping. The one escape in the snippets, inside the interval format, reaches the parser as
    // written.
    std::string code;
};

// Lets gtest print a case by its name in failure output. Without this, gtest has no printer for
// the struct and falls back to a raw byte dump of the whole AppKitCase, settings and code
// included.
std::ostream &operator<<(std::ostream &stream, const AppKitCase &appKitCase) { return stream << appKitCase.name; }

// Settings for a macOS snippet. The defaults give an x86_64 target with a 10.13 deployment version
// and ARC on. Cases pass another triple to raise or lower the deployment target, for example
// "arm64-apple-macos12.0" for code that names macOS 12 API. They pass false as the second argument
// for manual-reference-counting snippets that call retain, release or autorelease. For example,
// onMac("x86_64-apple-macosx10.7", false) yields {"MacOSX", "x86_64-apple-macosx10.7",
// "objective-c", false, false, {}}.
ParseSettings onMac(const std::string &triple = "x86_64-apple-macosx10.13", bool arc = true) {
    // The six values in order: the SDK name (the same string the header test hands to sdkPath),
    // the target triple, the language, the ARC flag, a flag left false here, and an empty list.
    // Among the inline settings, the case named for modules sets the fifth value to true. Others
    // put strings such as "-Wundeclared-selector" or "-Wno-deprecated-declarations" in the list.
    return {"MacOSX", triple, "objective-c", arc, false, {}};
}

// iOS settings are fixed: the iPhoneOS SDK, arm64 with a 12.0 deployment target, Objective-C, ARC
// on, the fifth flag off and no extra strings. Only the WKWebViewConfiguration case uses them;
// every other case is a macOS snippet.
ParseSettings onIOS() { return {"iPhoneOS", "arm64-apple-ios12.0", "objective-c", true, false, {}}; }

// A header that imports only AppKit names Quick Look's preview items, which its implementation then uses with Quartz.
std::string previewItemsCode() {
    // Shared by two cases so that the identical source is checked once as Objective-C++ and once
    // as Objective-C with the fifth settings flag on. The interface is declared before Quartz is
    // imported, so its id<QLPreviewItem> parameter must resolve from the AppKit import alone. The
    // implementation after the Quartz import then reads previewItemURL and calls
    // quickLookPreviewableItemsInRanges:, so both halves of the snippet must parse in each mode.
    return R"(
#import <AppKit/AppKit.h>

@interface TDInfoController : NSWindowController
- (NSRect)quickLookSourceFrameForPreviewItem:(id<QLPreviewItem>)item;
@end

#import <Quartz/Quartz.h>

@implementation TDInfoController
- (NSRect)quickLookSourceFrameForPreviewItem:(id<QLPreviewItem>)item {
    return item.previewItemURL.isFileURL ? self.window.frame : NSZeroRect;
}
- (NSArray<id<QLPreviewItem>> *)itemsOfTextView:(NSTextView *)textView {
    return [textView quickLookPreviewableItemsInRanges:@[ [NSValue valueWithRange:NSMakeRange(0, 1)] ]];
}
@end
)";
}

// Returns the full case list by const reference to a function-local static. The vector is built
// once, on the first call, and C++11 makes that first initialisation thread-safe.
// INSTANTIATE_TEST_SUITE_P calls this while tests are registered, before main runs any test. An
// entry added here becomes one more instantiated test, with no other change needed.
const std::vector<AppKitCase> &appKitCases() {
    // Each braced entry initialises one AppKitCase in field order. The test order follows this
    // vector's order, because ValuesIn walks the container from begin to end. An entry's settings
    // expression is either onMac(...), onIOS() or an inline six-value list; code is either a raw
    // string or previewItemsCode(). A duplicate name would be rejected by gtest when the suite is
    // instantiated, because the name generator returns names unchanged.
    static const std::vector<AppKitCase> cases = {
        // A window controller that keeps its window's frame as a persistable descriptor, typed as AppKit types it,
        // and restores it or the autosaved frame.
        {"WindowFramesKeptAsPersistableDescriptors", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDWindowController : NSWindowController
@end

@implementation TDWindowController

- (void)restoreFrame:(NSDictionary<NSString *, NSWindowPersistableFrameDescriptor> *)frames {
    NSWindowPersistableFrameDescriptor descriptor = frames[@"main"];
    if (descriptor) [self.window setFrameFromString:descriptor];
    else if (![self.window setFrameUsingName:@"TDMainWindow"]) [self.window center];
}

- (NSWindowPersistableFrameDescriptor)savedFrame {
    [self.window saveFrameUsingName:@"TDMainWindow"];
    [NSWindow removeFrameUsingName:@"TDOldMainWindow"];
    return self.window.stringWithSavedFrame;
}

@end
)"},
        {"KeyCharactersKeyboardTypesAndATextFieldsParagraphStyle", onMac("arm64-apple-macos12.0"), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

typedef enum : CGEventSourceKeyboardType {
    TDKeyboardTypeNull = 0,
    TDKeyboardTypeGenericANSI = gestaltThirdPartyANSIKbd,
    TDKeyboardTypeGenericISO = gestaltThirdPartyISOKbd,
    TDKeyboardTypeGenericJIS = gestaltThirdPartyJISKbd,
} TDKeyboardType;

static NSString *TDPlaceholderForCharacter(unichar c) {
    static NSString *placeholders[] = {
        [kNullCharCode] = @"<Null>",
        [kHomeCharCode] = @"<Home>",
        [kEnterCharCode] = @"<Enter>",
        [kHelpCharCode] = @"<Help>",
        [kBackspaceCharCode] = @"<Backspace>",
        [kVerticalTabCharCode | kPageUpCharCode] = @"<PageUp>",
        [kReturnCharCode] = @"<Return>",
        [kEscapeCharCode | kClearCharCode] = @"<Escape>",
        [kLeftArrowCharCode] = @"<Left>",
        [kSpaceCharCode] = @"<Space>",
        [kDeleteCharCode] = @"<Delete>",
        [kNonBreakingSpaceCharCode] = @"<NonBreakingSpace>",
    };
    return c < sizeof(placeholders) / sizeof(placeholders[0]) ? placeholders[c] : nil;
}

@interface TDKeyEquivalents : NSObject
@end

@implementation TDKeyEquivalents
+ (NSDictionary<NSString *, NSNumber *> *)namedKeys {
    return @{@"return" : @(kReturnCharCode), @"escape" : @(kEscapeCharCode), @"space" : @(kSpaceCharCode),
             @"up" : @(kUpArrowCharCode), @"type" : @(TDKeyboardTypeGenericISO), @"kbd" : @(gestaltKeyboardType)};
}

+ (NSAttributedString *)styledStringOfField:(NSTextField *)field {
    NSMutableParagraphStyle *style = [[NSMutableParagraphStyle alloc] init];
    style.alignment = field.alignment;
    style.baseWritingDirection = field.baseWritingDirection;
    style.lineBreakMode = field.lineBreakMode;
    style.allowsDefaultTighteningForTruncation = field.allowsDefaultTighteningForTruncation;
    style.lineBreakStrategy = field.lineBreakStrategy;
    NSMutableAttributedString *string = field.attributedStringValue.mutableCopy;
    [string addAttribute:NSParagraphStyleAttributeName value:style range:NSMakeRange(0, string.length)];
    return string;
}

+ (nullable id)decodedObjectOfClass:(Class)cls fromData:(NSData *)data {
    NSError *error;
    NSKeyedUnarchiver *decoder = [[NSKeyedUnarchiver alloc] initForReadingFromData:data error:&error];
    decoder.requiresSecureCoding = YES;
    decoder.decodingFailurePolicy = NSDecodingFailurePolicyRaiseException;
    id object = [decoder decodeObjectOfClass:cls forKey:NSKeyedArchiveRootObjectKey];
    [decoder finishDecoding];
    return TDPlaceholderForCharacter(kTabCharCode) ? object : nil;
}
@end
)"},
        // An older chat application's transcript in a legacy web view: the page's HTML document and its style sheet
        // link, the selected text of the document view, computed styles, downloads the user accepts or cancels, and the
        // custom drawing of its tabs and of its side outline view.
        {"LegacyWebDocumentsDownloadsAndCustomTabDrawing", onMac("x86_64-apple-macosx10.10"), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>

@interface TDStyleView : WebView
@property (strong) DOMHTMLDocument *domDocument;
@end

@implementation TDStyleView
- (void)setVariantStyleSheet:(NSURL *)location {
    DOMHTMLLinkElement *element = (DOMHTMLLinkElement *)[self.domDocument getElementById:@"variantStyle"];
    element.href = location ? location.absoluteString : @"";
}
- (void)webView:(WebView *)sender didFinishLoadForFrame:(WebFrame *)frame {
    self.domDocument = (DOMHTMLDocument *)[frame DOMDocument];
    DOMHTMLElement *body = self.domDocument.body;
    DOMCSSStyleDeclaration *style = [self computedStyleForElement:body pseudoElement:nil];
    NSString *selected = [(id<WebDocumentText>)[[frame frameView] documentView] selectedString];
    NSLog(@"%@ %@ %d", [style getPropertyValue:@"background-color"], selected, self.domDocument.height);
}
@end

@interface TDTransfers : NSObject <WebDownloadDelegate>
@end

@implementation TDTransfers
- (void)download:(NSURLDownload *)download decideDestinationWithSuggestedFilename:(NSString *)filename {
    WebDownload *webDownload = (WebDownload *)download;
    if (filename.length) {
        [webDownload setDestination:[NSTemporaryDirectory() stringByAppendingPathComponent:filename] allowOverwrite:YES];
    } else {
        [webDownload cancel];
    }
}
- (NSWindow *)downloadWindowForAuthenticationSheet:(WebDownload *)download {
    return [NSApp mainWindow];
}
@end

@interface TDTabCell : NSCell
@end

@implementation TDTabCell
- (NSRect)labelRectForTabViewItem:(NSTabViewItem *)tabViewItem inFrame:(NSRect)rect {
    NSSize labelSize = [tabViewItem sizeOfLabel:NO];
    NSRect labelRect = NSMakeRect(NSMinX(rect), NSMinY(rect), labelSize.width, labelSize.height);
    [tabViewItem drawLabel:YES inRect:labelRect];
    return labelRect;
}
@end

@interface TDSideOutlineView : NSOutlineView
@end

@implementation TDSideOutlineView
- (void)drawBackgroundInClipRect:(NSRect)clipRect {
    if ([super respondsToSelector:_cmd]) return [super drawBackgroundInClipRect:clipRect];
    [[NSColor controlBackgroundColor] set];
    NSRectFill(clipRect);
}
- (void)highlightSelectionInClipRect:(NSRect)clipRect {
    [super highlightSelectionInClipRect:clipRect];
    [self drawGridInClipRect:clipRect];
}
@end
)"},
        {"DrawersOfAnOlderApplication", onMac("x86_64-apple-macosx10.12"), R"(
#import <Cocoa/Cocoa.h>

@interface TDMembersDrawerController : NSObject <NSDrawerDelegate>
@property (nonatomic, strong) NSDrawer *drawer;
@end

@implementation TDMembersDrawerController
- (void)attachToWindow:(NSWindow *)window view:(NSView *)view {
    self.drawer = [[NSDrawer alloc] initWithContentSize:NSMakeSize(160, 300) preferredEdge:NSRectEdgeMaxX];
    self.drawer.parentWindow = window;
    self.drawer.contentView = view;
    self.drawer.delegate = self;
    self.drawer.minContentSize = NSMakeSize(100, 100);
    self.drawer.leadingOffset = 12;
    [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(drawerDidOpen:)
                                                 name:NSDrawerDidOpenNotification object:self.drawer];
}

- (IBAction)toggleMembers:(id)sender {
    NSInteger state = self.drawer.state;
    if (state == NSDrawerOpenState || state == NSDrawerOpeningState) {
        [self.drawer close];
    } else {
        [self.drawer openOnEdge:self.drawer.preferredEdge];
    }
}

- (NSSize)drawerWillResizeContents:(NSDrawer *)sender toSize:(NSSize)contentSize {
    return NSMakeSize(MAX(contentSize.width, 100), contentSize.height + sender.parentWindow.drawers.count * 0);
}

- (void)drawerDidOpen:(NSNotification *)notification {
}
@end
)"},
        {"OneShotNotificationPanelReleasedWhenClosed", onMac("x86_64-apple-macosx10.7", false), R"(
#import <Cocoa/Cocoa.h>

NSPanel *TDNotificationPanel(NSRect frame) {
    NSPanel *panel = [[NSPanel alloc] initWithContentRect:frame
                                                styleMask:NSBorderlessWindowMask | NSNonactivatingPanelMask
                                                  backing:NSBackingStoreBuffered
                                                    defer:YES];
    [panel setOneShot:YES];
    panel.releasedWhenClosed = ![panel isOneShot];
    if ([panel isReleasedWhenClosed] || panel.oneShot) [panel setHidesOnDeactivate:NO];
    return [panel autorelease];
}
)"},
        {"AccessibilityElementsForTheTabsOfATabBar", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDTab : NSObject
@property(nonatomic, readonly) NSAccessibilityElement *element;
@end

@implementation TDTab
- (NSAccessibilityElement *)elementInView:(NSView *)view frame:(NSRect)frame {
    NSAccessibilityElement *element = [NSAccessibilityElement accessibilityElementWithRole:NSAccessibilityRadioButtonRole
                                                                                     frame:frame
                                                                                     label:@"Tab"
                                                                                    parent:view];
    element.accessibilityFrameInParentSpace = frame;
    [element accessibilityAddChildElement:[[NSAccessibilityElement alloc] init]];
    return element;
}
@end
)"},
        {"TextStorageFontDisplayFadesAndFunctionsLookedUpInBundles", onMac("arm64-apple-macosx13.0", false), R"(
#import <Cocoa/Cocoa.h>

typedef CGError TDSetBlurRadius(int connection, int window, NSUInteger radius);

static void *TDFunctionNamed(CFBundleRef bundle, NSString *name) {
    void *function = NULL;
    if (CFBundleLoadExecutable(bundle)) {
        function = CFBundleGetFunctionPointerForName(bundle, (CFStringRef)name);
    }
    return function;
}

void TDShowOutput(NSTextView *view, NSFont *font, NSWindow *window, CFBundleRef skyLight) {
    [[view textStorage] setFont:font];
    view.textStorage.foregroundColor = [NSColor textColor];
    window.collectionBehavior |= NSWindowCollectionBehaviorPrimary | NSWindowCollectionBehaviorCanJoinAllApplications;
    TDSetBlurRadius *setBlurRadius = (TDSetBlurRadius *)TDFunctionNamed(skyLight, @"CGSSetWindowBackgroundBlurRadius");
    if (setBlurRadius) setBlurRadius(0, (int)window.windowNumber, 20);
    CGDisplayFadeReservationToken token;
    if (CGAcquireDisplayFadeReservation(kCGMaxDisplayReservationInterval, &token) == kCGErrorSuccess) {
        CGDisplayFade(token, 0.25, kCGDisplayBlendNormal, kCGDisplayBlendSolidColor, 0, 0, 0, true);
        CGReleaseDisplayFadeReservation(token);
    }
    NSUserDefaults *defaults = [NSUserDefaults standardUserDefaults];
    NSMutableDictionary *arguments = [[defaults volatileDomainForName:NSArgumentDomain] mutableCopy];
    [arguments removeObjectForKey:@"NSQuitAlwaysKeepsWindows"];
    [defaults setVolatileDomain:arguments forName:NSArgumentDomain];
    const CGFloat white[3] = {0.9642, 1.0, 0.8249};
    const CGFloat range[4] = {-128, 128, -128, 128};
    CGColorSpaceRelease(CGColorSpaceCreateLab(white, NULL, range));
    NSTouchBar *bar = [[NSTouchBar alloc] init];
    bar.defaultItemIdentifiers = @[ NSTouchBarItemIdentifierCharacterPicker, NSTouchBarItemIdentifierOtherItemsProxy ];
}
)"},
        {"ColorOfAnObjectTypedIdIsAnAppKitColorSinceCocoaBringsNoEmitterCells", onMac(), R"(
#import <Cocoa/Cocoa.h>

BOOL TDIsFavorite(NSArray *favorites, NSColor *color, NSView *view) {
    view.wantsLayer = YES;
    view.layer.cornerRadius = 4;
    [NSAnimationContext currentContext].timingFunction =
        [CAMediaTimingFunction functionWithName:kCAMediaTimingFunctionEaseInEaseOut];
    return [[favorites[0] color] isEqual:color] && [favorites.lastObject color].alphaComponent > 0;
}
)"},
        {"BufferOfAnObjectTypedIdIsTheProjectsSinceOpenGLLayersBringNoMetalTextures", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDChunkList : NSObject
- (BOOL)isEmpty;
@end
@interface TDNode : NSObject
- (TDChunkList *)buffer;
@end

BOOL TDNodeIsDrained(id previousNode, NSOpenGLLayer *layer) {
    (void)layer.asynchronous;
    return [[previousNode buffer] isEmpty];
}
)"},
        {"TemplateImagesReadAndSetThroughTheProperty", onMac(), R"(
#import <Cocoa/Cocoa.h>

BOOL TDToggleTemplate(NSImage *image) {
    image.template = !image.template;
    return image.isTemplate && [image isTemplate];
}
)"},
        {"TemplateImagesThroughTheirAccessorsInObjectiveCPlusPlus",
         {"MacOSX", "x86_64-apple-macosx10.13", "objective-c++", true, false, {}},
         R"(
#import <Cocoa/Cocoa.h>

template <typename T> T TDFirst(T value) { return value; }

BOOL TDMarkTemplate(NSImage *image) {
    [image setTemplate:TDFirst(YES)];
    return image.isTemplate && [image isTemplate];
}
)"},
        {"PreviewItemsNamedWhereOnlyAppKitIsImportedInObjectiveCPlusPlus",
         {"MacOSX", "arm64-apple-macosx12.0", "objective-c++", true, false, {}},
         previewItemsCode()},
        {"PreviewItemsNamedWhereOnlyAppKitIsImportedWithModules",
         {"MacOSX", "arm64-apple-macosx12.0", "objective-c", true, true, {}},
         previewItemsCode()},
        {"RadioButtonMatricesSelectByRowAndTag", onMac(), R"(
#import <Cocoa/Cocoa.h>

void TDChooseList(NSMatrix *sender, NSUserDefaults *defaults) {
    switch (sender.selectedRow) {
        case 0: [defaults setBool:NO forKey:@"BlockAsAllowlist"]; break;
        default: [defaults setBool:YES forKey:@"BlockAsAllowlist"]; break;
    }
    if (![sender selectCellWithTag:[defaults integerForKey:@"Mode"]]) [sender selectCellAtRow:0 column:sender.selectedColumn];
    [sender.selectedCell setEnabled:sender.cells.count > 1];
}
)"},
        {"TabViewItemsRememberTheSizeOfTheirViewsAndNumberFormattersTakeWholeNumbers", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDTabViewController : NSTabViewController
@property (strong) NSMutableDictionary *sizes;
@end

@implementation TDTabViewController
- (void)tabView:(NSTabView *)tabView willSelectTabViewItem:(NSTabViewItem *)tabViewItem {
    [super tabView:tabView willSelectTabViewItem:tabViewItem];
    if (tabViewItem.view) {
        self.sizes[tabViewItem.identifier] = @(tabViewItem.view.frame.size);
    }
}
@end

NSNumberFormatter *TDWholeNumberFormatter(void) {
    NSNumberFormatter *formatter = [NSNumberFormatter new];
    formatter.allowsFloats = NO;
    formatter.partialStringValidationEnabled = YES;
    formatter.paddingCharacter = @"0";
    formatter.paddingPosition = NSNumberFormatterPadBeforePrefix;
    formatter.plusSign = formatter.perMillSymbol;
    return formatter;
}
)"},
        // A table view that ends editing its own way calls the text delegate methods it implements on super; old
        // preference panes keep the 10.0 formatters with one format string, translucent colour wells, and a file
        // handle on a descriptor.
        {"TableViewsEndEditingOnSuperAndFormattersOfOneFormatString", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDEditingTableView : NSTableView
@end

@implementation TDEditingTableView
- (void)textDidEndEditing:(NSNotification *)notification {
    NSInteger movement = [notification.userInfo[@"NSTextMovement"] integerValue];
    [super textDidEndEditing:notification];
    if (movement == NSReturnTextMovement) [self.window makeFirstResponder:self];
}

- (BOOL)textShouldEndEditing:(NSText *)textObject {
    return textObject.string.length > 0 && [super textShouldEndEditing:textObject];
}
@end

NSNumberFormatter *TDIntervalFormatter(void) {
    NSNumberFormatter *formatter = [[NSNumberFormatter alloc] init];
    [formatter setLocalizesFormat:YES];
    [formatter setFormat:@"###0.0\u2009s"];
    formatter.hasThousandSeparators = NO;
    [NSColor setIgnoresAlpha:NO];
    return NSColor.ignoresAlpha ? nil : formatter;
}

NSFileHandle *TDStandardErrorHandle(void) {
    return [[NSFileHandle alloc] initWithFileDescriptor:STDERR_FILENO];
}
)"},
        {"ALayoutManagerIsTheGlyphStorageOfItsText", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDLayoutManager : NSLayoutManager
@end

@implementation TDLayoutManager
- (NSString *)visibleText {
    NSMutableAttributedString *copy = [[self attributedString] mutableCopy];
    return [copy string];
}
@end
)"},
        {"AWebFrameViewShowsItsDocumentInADocumentView", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>

void TDPrint(WebView *webView, id sender) {
    NSView<WebDocumentView> *documentView = [[[webView mainFrame] frameView] documentView];
    [documentView print:sender];
    NSScrollView *scrollView = [documentView enclosingScrollView];
    (void)scrollView;
}
)"},
        {"PicturesInAppleEventDescriptorsAndXMLReadByExpat", onMac("x86_64-apple-macosx10.13", false), R"(
#import <Cocoa/Cocoa.h>
#import <expat.h>

static void TDStart(void *data, const XML_Char *name, const XML_Char **attributes) {}
static void TDEnd(void *data, const XML_Char *name) {}
static void TDText(void *data, const XML_Char *text, int length) {}

NSData *TDTIFFData(NSAppleEventDescriptor *descriptor) {
    NSAppleEventDescriptor *tiff = [descriptor coerceToDescriptorType:typeTIFF];
    return tiff ? [tiff data] : [[NSAppleEventDescriptor descriptorWithDescriptorType:typeJPEG data:nil] data];
}

BOOL TDParse(NSData *xml, id owner) {
    XML_Parser parser = XML_ParserCreate(NULL);
    XML_SetUserData(parser, owner);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetElementHandler(parser, TDStart, TDEnd);
    XML_SetCharacterDataHandler(parser, TDText);
    const BOOL parsed = XML_Parse(parser, xml.bytes, (int)xml.length, 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}
)"},
        {"TreeControllersArrangeTreeNodes", onMac(), R"(
#import <Cocoa/Cocoa.h>

NSUInteger TDCountGroups(NSTreeController *presets) {
    NSUInteger groups = 0;
    for (NSTreeNode *node in presets.arrangedObjects.childNodes) {
        if (!node.isLeaf) groups++;
    }
    return groups + [presets.arrangedObjects descendantNodeAtIndexPath:[NSIndexPath indexPathWithIndex:0]].childNodes.count;
}
)"},
        {"SearchFieldMenusAndDeclaredDocumentTypes", onMac("arm64-apple-macosx11.0"), R"(
#import <Cocoa/Cocoa.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>

NSArray<UTType *> *TDPrepareFilter(NSSearchField *field, NSMenu *recents) {
    field.searchMenuTemplate = recents;
    field.recentsAutosaveName = @"TDRecentFilters";
    UTType *torrent = [UTType exportedTypeWithIdentifier:@"org.example.torrent" conformingToType:UTTypeData];
    UTType *magnet = [UTType importedTypeWithIdentifier:@"org.example.magnet" conformingToType:UTTypeURL];
    return field.searchMenuTemplate.numberOfItems > 0 ? @[ torrent, magnet ] : @[ torrent ];
}
)"},
        {"ViewControllersAndObjectControllersAreEditors", onMac(), R"(
#import <Cocoa/Cocoa.h>

@protocol TDPreferencesPane <NSObject>
@property (nonatomic, readonly) NSString *identifier;
@end

BOOL TDCommitPanes(NSArray<NSViewController<TDPreferencesPane> *> *panes, NSObjectController *objects) {
    for (NSViewController<TDPreferencesPane> *pane in panes) {
        if (![pane commitEditing]) return NO;
    }
    NSError *error = nil;
    [objects discardEditing];
    return [objects commitEditingAndReturnError:&error];
}

// A view controller that tells its document about editing, as bindings tell it.
@interface TDEditingController : NSViewController
@end
@implementation TDEditingController
- (void)objectDidBeginEditing:(id)editor {
    [self.view.window.windowController.document objectDidBeginEditing:editor];
    [super objectDidBeginEditing:editor];
}
- (void)objectDidEndEditing:(id)editor {
    [super objectDidEndEditing:editor];
}
@end
)"},
        {"ControlTintFollowsTheSystemAndOrderedActionsMove", onMac("x86_64-apple-macosx10.11"), R"(
#import <Cocoa/Cocoa.h>

@interface TDActionList : NSObject
@property (strong) NSMutableOrderedSet<NSString *> *actions;
@end
@implementation TDActionList
- (NSColor *)tint {
    NSControlTint tint = NSColor.currentControlTint;
    [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(tintChanged:)
                                                 name:NSControlTintDidChangeNotification object:nil];
    return tint == NSGraphiteControlTint ? [NSColor colorForControlTint:NSDefaultControlTint] : NSColor.blueColor;
}
- (void)tintChanged:(NSNotification *)note {}
- (void)moveEmptyActionsToFront {
    NSIndexSet *empty = [self.actions indexesOfObjectsPassingTest:^BOOL(NSString *action, NSUInteger idx, BOOL *stop) {
        return action.length == 0;
    }];
    [self.actions moveObjectsAtIndexes:empty toIndex:0];
    [self.actions removeObjectsAtIndexes:[NSIndexSet indexSetWithIndex:0]];
    [self.actions exchangeObjectAtIndex:0 withObjectAtIndex:self.actions.count - 1];
}
@end
)"},
        {"ClipViewsConstrainTheirScrollPoint", onMac("x86_64-apple-macosx10.8"), R"(
#import <AppKit/NSClipView.h>

void TDScroll(NSClipView *clipView, NSPoint offset) {
    [clipView scrollToPoint:[clipView constrainScrollPoint:offset]];
    clipView.contentInsets = NSEdgeInsetsMake(0, 0, 0, 0);
}
)"},
        {"GridViewsDatePickersAndButtonImages", onMac("x86_64-apple-macosx10.15"), R"(
#import <Cocoa/Cocoa.h>

@interface TDPreferences : NSViewController <NSDatePickerCellDelegate>
@property (nonatomic) NSDatePicker *picker;
@end

@implementation TDPreferences
- (void)loadView {
    NSButton *toggle = [NSButton checkboxWithTitle:@"Show week numbers" target:self action:@selector(toggle:)];
    toggle.imagePosition = NSImageLeading;
    toggle.imageScaling = NSImageScaleProportionallyDown;
    toggle.imageHugsTitle = YES;
    self.picker = [NSDatePicker new];
    self.picker.datePickerStyle = NSDatePickerStyleTextField;
    self.picker.datePickerElements = NSDatePickerElementFlagYearMonthDay | NSDatePickerElementFlagHourMinute;
    self.picker.bezeled = NO;
    self.picker.bordered = NO;
    self.picker.drawsBackground = NO;
    self.picker.locale = [NSLocale currentLocale];
    self.picker.dateValue = [NSDate date];
    self.picker.delegate = self;
    NSGridView *grid = [NSGridView gridViewWithViews:@[ @[ toggle ], @[ self.picker ] ]];
    grid.rowSpacing = 8;
    grid.rowAlignment = NSGridRowAlignmentFirstBaseline;
    [grid columnAtIndex:0].xPlacement = NSGridCellPlacementTrailing;
    [grid columnAtIndex:0].leadingPadding = 4;
    [grid columnAtIndex:0].width = NSGridViewSizeForContent;
    [grid rowAtIndex:1].height = 30;
    [grid rowAtIndex:1].hidden = YES;
    [grid cellForView:toggle].yPlacement = NSGridCellPlacementCenter;
    [grid mergeCellsInHorizontalRange:NSMakeRange(0, 1) verticalRange:NSMakeRange(0, 2)];
    [grid setContentHuggingPriority:NSLayoutPriorityDefaultHigh
                     forOrientation:NSLayoutConstraintOrientationHorizontal];
    NSSize size = grid.fittingSize;
    self.view = grid;
    NSLog(@"%@ %ld", NSStringFromSize(size), (long)toggle.imagePosition);
}

- (void)datePickerCell:(NSDatePickerCell *)datePickerCell
    validateProposedDateValue:(NSDate *_Nonnull *_Nonnull)proposedDateValue
                 timeInterval:(NSTimeInterval *)proposedTimeInterval {
    if (datePickerCell.datePickerMode == NSDatePickerModeSingle && datePickerCell.minDate) {
        *proposedDateValue = datePickerCell.minDate;
    }
}

- (void)toggle:(NSButton *)sender {}
@end
)"},
        {"OpenGLViewsContextsAndPixelFormats", onMac("x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>
#import <OpenGL/OpenGL.h>

@interface TDMovieView : NSOpenGLView
@end

@implementation TDMovieView
+ (NSOpenGLPixelFormat *)defaultPixelFormat {
    NSOpenGLPixelFormatAttribute attributes[] = {
        NSOpenGLPFADoubleBuffer, NSOpenGLPFAAccelerated, NSOpenGLPFANoRecovery,
        NSOpenGLPFAColorSize, 24, NSOpenGLPFAAlphaSize, 8, NSOpenGLPFADepthSize, 16,
        NSOpenGLPFAOpenGLProfile, NSOpenGLProfileVersion3_2Core, 0};
    return [[NSOpenGLPixelFormat alloc] initWithAttributes:attributes];
}

- (instancetype)initWithFrame:(NSRect)frame {
    self = [super initWithFrame:frame pixelFormat:[TDMovieView defaultPixelFormat]];
    self.wantsBestResolutionOpenGLSurface = YES;
    return self;
}

- (void)prepareOpenGL {
    [super prepareOpenGL];
    GLint swapInterval = 1;
    [[self openGLContext] setValues:&swapInterval forParameter:NSOpenGLCPSwapInterval];
    GLint opacity = 0;
    [self.openGLContext setValues:&opacity forParameter:NSOpenGLContextParameterSurfaceOpacity];
    CGLContextObj context = [[self openGLContext] CGLContextObj];
    CGLPixelFormatObj format = self.pixelFormat.CGLPixelFormatObj;
    GLint screens = self.pixelFormat.numberOfVirtualScreens;
    NSLog(@"%p %p %d", context, format, screens);
}

- (void)drawRect:(NSRect)dirtyRect {
    NSOpenGLContext *context = self.openGLContext;
    [context makeCurrentContext];
    [context flushBuffer];
    [NSOpenGLContext clearCurrentContext];
    if ([NSOpenGLContext currentContext] == nil) {
        [self reshape];
    }
}

- (void)shareWith:(NSOpenGLContext *)other {
    NSOpenGLContext *shared = [[NSOpenGLContext alloc] initWithFormat:self.pixelFormat shareContext:other];
    shared.view = self;
    [shared update];
    GLint major = 0, minor = 0;
    NSOpenGLGetVersion(&major, &minor);
}
@end
)"},
        {"SwipeTrackingTouchesAndTabletEventsUnderTheirOlderNames", onMac("x86_64-apple-macosx10.11"), R"(
#import <Cocoa/Cocoa.h>

@interface TDPageView : NSView
@property (nonatomic) NSMutableDictionary<id, NSTouch *> *touches;
@end

@implementation TDPageView
- (void)scrollWheel:(NSEvent *)event {
    if (![NSEvent isSwipeTrackingFromScrollEventsEnabled] || event.phase != NSEventPhaseBegan) {
        return;
    }
    [event trackSwipeEventWithOptions:NSEventSwipeTrackingLockDirection | NSEventSwipeTrackingClampGestureAmount
             dampenAmountThresholdMin:-1
                                  max:1
                         usingHandler:^(CGFloat gestureAmount, NSEventPhase phase, BOOL isComplete, BOOL *stop) {
        if (phase == NSEventPhaseCancelled || isComplete) {
            *stop = YES;
        }
        NSLog(@"%f", gestureAmount);
    }];
}

- (void)touchesBeganWithEvent:(NSEvent *)event {
    for (NSTouch *touch in [event touchesMatchingPhase:NSTouchPhaseBegan | NSTouchPhaseStationary inView:self]) {
        self.touches[touch.identity] = touch;
        NSLog(@"%@ %d %@", NSStringFromPoint(touch.normalizedPosition), touch.isResting,
              NSStringFromSize(touch.deviceSize));
    }
    if (event.allTouches.count > 2 && event.stage > 1 && event.pressureBehavior == NSPressureBehaviorPrimaryDeepClick) {
        [self.touches removeAllObjects];
    }
}

- (void)tabletPoint:(NSEvent *)event {
    if (event.type == NSTabletPoint && (event.buttonMask & NSPenTipMask)) {
        NSLog(@"%ld %ld %f %@ %lu", (long)event.absoluteX, (long)event.absoluteY, event.tangentialPressure,
              NSStringFromPoint(event.tilt), (unsigned long)event.pointingDeviceID);
    }
}

- (void)keyDown:(NSEvent *)event {
    unichar key = [event.charactersIgnoringModifiers characterAtIndex:0];
    switch (key) {
    case NSF21FunctionKey:
    case NSF35FunctionKey:
    case NSSysReqFunctionKey:
    case NSMenuFunctionKey:
    case NSUndoFunctionKey:
    case NSFindFunctionKey:
        return;
    default:
        [super keyDown:event];
    }
}
@end
)"},
        {"TextViewsDelegatesInputClientsAndTheFindPanel", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDTerminalView : NSView <NSTextInputClient>
@end

@implementation TDTerminalView
- (void)insertText:(id)string replacementRange:(NSRange)replacementRange {}
- (void)doCommandBySelector:(SEL)selector {}
- (void)setMarkedText:(id)string selectedRange:(NSRange)selectedRange replacementRange:(NSRange)replacementRange {}
- (void)unmarkText {}
- (NSRange)selectedRange { return NSMakeRange(NSNotFound, 0); }
- (NSRange)markedRange { return NSMakeRange(NSNotFound, 0); }
- (BOOL)hasMarkedText { return NO; }
- (NSAttributedString *)attributedSubstringForProposedRange:(NSRange)range actualRange:(NSRangePointer)actualRange {
    return nil;
}
- (NSArray<NSAttributedStringKey> *)validAttributesForMarkedText { return @[]; }
- (NSRect)firstRectForCharacterRange:(NSRange)range actualRange:(NSRangePointer)actualRange { return NSZeroRect; }
- (NSUInteger)characterIndexForPoint:(NSPoint)point { return NSNotFound; }
- (void)keyDown:(NSEvent *)event { [self.inputContext handleEvent:event]; }
@end

@interface TDEditor : NSObject <NSTextViewDelegate>
@property (nonatomic, strong) IBOutlet NSTextView *textView;
@property (nonatomic, weak) IBOutlet NSTextView *notesView; // text views support weak references
@end

@implementation TDEditor
- (void)awakeFromNib {
    [super awakeFromNib];
    NSTextView *view = self.textView;
    view.automaticDashSubstitutionEnabled = NO;
    view.automaticLinkDetectionEnabled = YES;
    view.enabledTextCheckingTypes = NSTextCheckingTypeLink;
    view.linkTextAttributes = @{NSForegroundColorAttributeName : [NSColor blueColor]};
    view.selectedTextAttributes = @{NSBackgroundColorAttributeName : [NSColor selectedTextBackgroundColor]};
    view.typingAttributes = @{NSFontAttributeName : [NSFont userFixedPitchFontOfSize:12]};
    view.defaultParagraphStyle = [NSParagraphStyle defaultParagraphStyle];
    view.smartInsertDeleteEnabled = NO;
    view.usesFindBar = YES;
    view.incrementalSearchingEnabled = YES;
    view.baseWritingDirection = NSWritingDirectionNatural;
    view.delegate = self;
    [view setSelectedRange:NSMakeRange(0, 0) affinity:NSSelectionAffinityDownstream stillSelecting:NO];
    if ([view shouldChangeTextInRange:view.rangeForUserTextChange replacementString:@""]) {
        [view.textStorage replaceCharactersInRange:view.rangeForUserTextChange withString:@""];
        [view didChangeText];
    }
    [view breakUndoCoalescing];
    NSMenuItem *find = [[NSMenuItem alloc] initWithTitle:@"Find" action:@selector(performFindPanelAction:)
                                           keyEquivalent:@"f"];
    find.tag = NSFindPanelActionShowFindPanel;
    NSLog(@"%@ %lu", view.selectedRanges, (unsigned long)view.selectionGranularity);
}

- (BOOL)textView:(NSTextView *)textView clickedOnLink:(id)link atIndex:(NSUInteger)charIndex { return NO; }

- (BOOL)textView:(NSTextView *)textView doCommandBySelector:(SEL)commandSelector {
    return commandSelector == @selector(insertNewline:);
}

- (NSArray<NSString *> *)textView:(NSTextView *)textView
                      completions:(NSArray<NSString *> *)words
              forPartialWordRange:(NSRange)charRange
              indexOfSelectedItem:(NSInteger *)index {
    return words;
}

- (void)textDidEndEditing:(NSNotification *)notification {
    NSInteger movement = [notification.userInfo[@"NSTextMovement"] integerValue];
    if (movement == NSTextMovementReturn || movement == NSReturnTextMovement) {
        [self.textView.window makeFirstResponder:nil];
    }
}
@end
)"},
        {"CellsInFullWithAttributesStyleMasksAndHitTesting", onMac("x86_64-apple-macosx10.13", false), R"(
#import <Cocoa/Cocoa.h>

@interface TDBadgeCell : NSButtonCell
@end

@implementation TDBadgeCell
- (instancetype)initTextCell:(NSString *)string {
    self = [super initTextCell:string];
    [self setButtonType:NSButtonTypeMomentaryChange];
    self.bezelStyle = NSBezelStyleRecessed;
    self.highlightsBy = NSContentsCellMask | NSPushInCellMask;
    self.showsStateBy = NSNoCellMask;
    self.imageScaling = NSImageScaleProportionallyDown;
    self.imageDimsWhenDisabled = NO;
    self.lineBreakMode = NSLineBreakByTruncatingTail;
    self.sendsActionOnEndEditing = YES;
    self.focusRingType = NSFocusRingTypeNone;
    [self setCellAttribute:NSCellLightsByContents to:1];
    [self sendActionOn:NSEventMaskLeftMouseUp];
    return self;
}

- (NSCellHitResult)hitTestForEvent:(NSEvent *)event inRect:(NSRect)cellFrame ofView:(NSView *)controlView {
    if ([self cellAttribute:NSCellDisabled]) {
        return NSCellHitNone;
    }
    return NSCellHitContentArea | NSCellHitTrackableArea;
}

- (BOOL)trackMouse:(NSEvent *)event inRect:(NSRect)cellFrame ofView:(NSView *)controlView untilMouseUp:(BOOL)flag {
    [self setRepresentedObject:[NSNumber numberWithInteger:self.integerValue + self.intValue]];
    return [super trackMouse:event inRect:cellFrame ofView:controlView untilMouseUp:flag];
}
@end

NSImageCell *TDImageCell(NSImage *image) {
    NSImageCell *cell = [[[NSImageCell alloc] initImageCell:image] autorelease];
    cell.imageAlignment = NSImageAlignTopLeft;
    cell.imageScaling = NSImageScaleProportionallyUpOrDown;
    cell.imageFrameStyle = NSImageFrameNone;
    return cell;
}
)"},
        {"BindingsMenusAndBaselineAlignedVisualFormats", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDInspector : NSViewController <NSMenuDelegate, NSEditor>
@property (nonatomic) IBOutlet NSObjectController *controller;
@property (nonatomic) IBOutlet NSPopUpButton *kind;
@property (nonatomic) IBOutlet NSTextField *name;
@property (nonatomic) IBOutlet NSTextField *label;
@end

@implementation TDInspector
- (void)viewDidLoad {
    [super viewDidLoad];
    [self.kind bind:NSSelectedTagBinding toObject:self.controller withKeyPath:@"selection.kind"
            options:@{NSConditionallySetsEditableBindingOption : @YES,
                      NSValidatesImmediatelyBindingOption : @YES,
                      NSMultipleValuesPlaceholderBindingOption : @"Several"}];
    [self.name bind:NSValueBinding toObject:self.controller withKeyPath:@"selection.name"
            options:@{NSNullPlaceholderBindingOption : @"Untitled", NSAllowsEditingMultipleValuesSelectionBindingOption : @NO}];
    [self.name bind:NSTextColorBinding toObject:self.controller withKeyPath:@"selection.colour" options:nil];
    self.label.allowsEditingTextAttributes = YES;
    self.label.importsGraphics = NO;
    if (NSIsControllerMarker(self.controller.selection) || self.controller.selection == NSNoSelectionMarker) {
        return;
    }
    NSDictionary *views = NSDictionaryOfVariableBindings(_name, _label);
    [self.view addConstraints:[NSLayoutConstraint constraintsWithVisualFormat:@"H:|[_label]-[_name]|"
        options:NSLayoutFormatAlignAllFirstBaseline | NSLayoutFormatDirectionLeadingToTrailing
        metrics:nil views:views]];
    NSLayoutFormatOptions alignment = NSLayoutFormatAlignAllBaseline & NSLayoutFormatAlignmentMask;
    NSLog(@"%lu", (unsigned long)(alignment | NSLayoutFormatAlignAllLastBaseline));
}

- (BOOL)commitEditing { return YES; }
- (void)discardEditing {}
- (void)commitEditingWithDelegate:(id)delegate didCommitSelector:(SEL)didCommitSelector contextInfo:(void *)contextInfo {}
- (BOOL)commitEditingAndReturnError:(NSError **)error { return YES; }

- (void)menuNeedsUpdate:(NSMenu *)menu {
    menu.showsStateColumn = NO;
    menu.minimumWidth = 200;
    for (NSMenuItem *item in menu.itemArray) {
        item.alternate = (item.keyEquivalentModifierMask & NSEventModifierFlagOption) != 0;
        item.indentationLevel = 1;
        item.onStateImage = [NSImage imageNamed:NSImageNameStatusAvailable];
    }
}

- (BOOL)menu:(NSMenu *)menu updateItem:(NSMenuItem *)item atIndex:(NSInteger)index shouldCancel:(BOOL)shouldCancel {
    return !shouldCancel;
}

- (void)menu:(NSMenu *)menu willHighlightItem:(NSMenuItem *)item {
    if (menu.highlightedItem.isHighlighted && [NSMenu menuBarVisible]) {
        [menu itemChanged:item];
    }
}

- (void)menuDidSendAction:(NSNotification *)notification {
    NSLog(@"%@ %f", notification.userInfo[@"MenuItem"], [NSApp mainMenu].menuBarHeight);
}
@end
)"},
        {"RestorationToolbarGroupsSegmentsPredicateEditorsAndWorkspaceTypes", onMac("x86_64-apple-macosx10.15"), R"(
#import <Cocoa/Cocoa.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>

@interface TDInfoWindowController : NSWindowController <NSWindowRestoration, NSToolbarDelegate, NSApplicationDelegate>
@property (nonatomic) IBOutlet NSSegmentedControl *tabs;
@property (nonatomic) IBOutlet NSPredicateEditor *filter;
@end

@implementation TDInfoWindowController
+ (void)restoreWindowWithIdentifier:(NSUserInterfaceItemIdentifier)identifier
                              state:(NSCoder *)state
                  completionHandler:(void (^)(NSWindow *, NSError *))completionHandler {
    completionHandler([[TDInfoWindowController alloc] initWithWindowNibName:@"Info"].window, nil);
}

- (void)windowDidLoad {
    [super windowDidLoad];
    self.window.restorable = YES;
    self.window.restorationClass = [self class];
    [self.window setContentBorderThickness:24 forEdge:NSRectEdgeMinY];
    [self.window setAutorecalculatesContentBorderThickness:NO forEdge:NSRectEdgeMinY];
    [self.tabs setTag:7 forSegment:0];
    [self.tabs setToolTip:@"General" forSegment:0];
    [self.tabs setImageScaling:NSImageScaleProportionallyDown forSegment:0];
    self.tabs.segmentDistribution = NSSegmentDistributionFillEqually;
    NSSegmentedCell *cell = self.tabs.cell;
    cell.trackingMode = NSSegmentSwitchTrackingSelectOne;
    NSLog(@"%ld %ld", (long)self.tabs.selectedTag, (long)[cell tagForSegment:0]);
    NSPredicateEditorRowTemplate *row = [[NSPredicateEditorRowTemplate alloc]
        initWithLeftExpressions:@[ [NSExpression expressionForKeyPath:@"name"] ]
               rightExpressions:@[ [NSExpression expressionForConstantValue:@"x"] ]
                       modifier:NSDirectPredicateModifier
                      operators:@[ @(NSEqualToPredicateOperatorType) ]
                        options:NSCaseInsensitivePredicateOption];
    self.filter.rowTemplates = @[ [[NSPredicateEditorRowTemplate alloc] initWithCompoundTypes:@[ @(NSAndPredicateType) ]], row ];
    [self.filter addRow:nil];
    NSLog(@"%@ %ld", [row predicateWithSubpredicates:nil], (long)self.filter.numberOfRows);
    NSTitlebarAccessoryViewController *accessory = self.window.titlebarAccessoryViewControllers.firstObject;
    accessory.hidden = !accessory.isHidden;
    [self.tabs sendActionOn:NSEventMaskLeftMouseDown];
}

- (NSToolbarItem *)toolbar:(NSToolbar *)toolbar itemForItemIdentifier:(NSToolbarItemIdentifier)itemIdentifier
    willBeInsertedIntoToolbar:(BOOL)flag {
    NSToolbarItemGroup *group = [NSToolbarItemGroup groupWithItemIdentifier:itemIdentifier
                                                                      titles:@[ @"Left", @"Right" ]
                                                               selectionMode:NSToolbarItemGroupSelectionModeSelectOne
                                                                      labels:nil
                                                                      target:self
                                                                      action:@selector(move:)];
    group.controlRepresentation = NSToolbarItemGroupControlRepresentationCollapsed;
    group.selectedIndex = 0;
    group.subitems.firstObject.visibilityPriority = NSToolbarItemVisibilityPriorityHigh;
    return group;
}

- (void)applicationDidFinishLaunching:(NSNotification *)notification {
    if (notification.userInfo[NSApplicationLaunchUserNotificationKey] || NSApp.occlusionState & NSApplicationOcclusionStateVisible) {
        NSApp.appearance = [NSAppearance appearanceNamed:NSAppearanceNameAqua];
        NSLog(@"%@", NSApp.effectiveAppearance.name);
    }
    [NSApp enumerateWindowsWithOptions:NSWindowListOrderedFrontToBack usingBlock:^(NSWindow *window, BOOL *stop) {
        [window invalidateRestorableState];
    }];
    if (@available(macOS 12.0, *)) {
        NSURL *editor = [[NSWorkspace sharedWorkspace] URLForApplicationToOpenContentType:UTTypePlainText];
        [[NSWorkspace sharedWorkspace] setDefaultApplicationAtURL:editor toOpenURLsWithScheme:@"td"
                                                completionHandler:^(NSError *error) {}];
    }
    if (@available(macOS 11.0, *)) {
        NSLog(@"%@", [[NSWorkspace sharedWorkspace] iconForContentType:UTTypeFolder]);
    }
}

- (void)application:(NSApplication *)application didDecodeRestorableState:(NSCoder *)coder {
    [NSApp extendStateRestoration];
    [NSApp completeStateRestoration];
}

- (void)move:(id)sender {}
@end
)"},
        {"GlyphGeneratorsOfALayoutManager", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDGlyphStorage : NSObject <NSGlyphStorage>
@property (nonatomic) NSAttributedString *attributedString;
@end

@implementation TDGlyphStorage
- (void)insertGlyphs:(const NSGlyph *)glyphs
                  length:(NSUInteger)length
    forStartingGlyphAtIndex:(NSUInteger)glyphIndex
             characterIndex:(NSUInteger)charIndex {}
- (void)setIntAttribute:(NSInteger)attributeTag value:(NSInteger)val forGlyphAtIndex:(NSUInteger)glyphIndex {}
- (NSUInteger)layoutOptions { return NSShowControlGlyphs | NSShowInvisibleGlyphs; }

- (void)generate:(NSLayoutManager *)layoutManager {
    NSUInteger glyphIndex = 0, characterIndex = 0;
    [[NSGlyphGenerator sharedGlyphGenerator] generateGlyphsForGlyphStorage:self
                                                 desiredNumberOfCharacters:self.attributedString.length
                                                                glyphIndex:&glyphIndex
                                                            characterIndex:&characterIndex];
    layoutManager.glyphGenerator = [NSGlyphGenerator sharedGlyphGenerator];
}
@end
)"},
        {"WebViewDataDetectorsAndSelectionOnIOS", onIOS(), R"(
#import <WebKit/WebKit.h>

WKWebViewConfiguration *TDConfiguration(void) {
    WKWebViewConfiguration *configuration = [[WKWebViewConfiguration alloc] init];
    configuration.dataDetectorTypes = WKDataDetectorTypeLink | WKDataDetectorTypePhoneNumber;
    configuration.selectionGranularity = WKSelectionGranularityCharacter;
    configuration.ignoresViewportScaleLimits = YES;
    if (configuration.dataDetectorTypes == WKDataDetectorTypeAll) {
        configuration.dataDetectorTypes = WKDataDetectorTypeNone;
    }
    return configuration;
}
)"},
        {"ScrollerPartsScreensAndTypesetters", onMac("x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>

@interface TDScroller : NSScroller
@end

@implementation TDScroller
- (void)drawKnobSlotInRect:(NSRect)slotRect highlight:(BOOL)flag {
    if (self.usableParts == NSAllScrollerParts && self.hitPart != NSScrollerKnobSlot) {
        NSRectFill([self rectForPart:NSScrollerKnob]);
    }
}
@end

CGFloat TDScrollerWidth(NSScreen *screen) {
    CGFloat width = [NSScroller scrollerWidthForControlSize:NSControlSizeRegular scrollerStyle:NSScrollerStyleLegacy];
    if ([NSScreen screensHaveSeparateSpaces] && [screen canRepresentDisplayGamut:NSDisplayGamutP3]) {
        NSNumber *number = screen.deviceDescription[@"NSScreenNumber"];
        NSValue *size = screen.deviceDescription[NSDeviceSize];
        NSLog(@"%@ %@ %@", number, size, NSStringFromRect([screen convertRectToBacking:screen.frame]));
    }
    if (@available(macOS 12.0, *)) {
        width += screen.safeAreaInsets.top;
    }
    return width + NSBitsPerPixelFromDepth(screen.depth);
}

CGFloat TDBaseline(NSLayoutManager *layoutManager) {
    NSTypesetter *typesetter = layoutManager.typesetter;
    typesetter.typesetterBehavior = NSTypesetterLatestBehavior;
    return [typesetter baselineOffsetInLayoutManager:layoutManager glyphIndex:0] +
           [[NSATSTypesetter sharedTypesetter] lineFragmentPadding];
}
)"},
        {"AttributedStringDocumentsFontTraitsAndActionTargets", onMac("x86_64-apple-macosx10.15"), R"(
#import <Cocoa/Cocoa.h>

NSAttributedString *TDReadDocument(NSURL *url, NSError **error) {
    NSDictionary<NSAttributedStringDocumentAttributeKey, id> *attributes = nil;
    NSAttributedString *text = [[NSAttributedString alloc]
               initWithURL:url
                   options:@{NSDocumentTypeDocumentOption : NSRTFTextDocumentType,
                             NSCharacterEncodingDocumentOption : @(NSUTF8StringEncoding)}
        documentAttributes:&attributes
                     error:error];
    if ([attributes[NSDocumentTypeDocumentAttribute] isEqual:NSHTMLTextDocumentType]) {
        return nil;
    }
    NSMutableAttributedString *copy = [text mutableCopy];
    [copy applyFontTraits:NSBoldFontMask | NSItalicFontMask range:NSMakeRange(0, copy.length)];
    [copy setAlignment:NSTextAlignmentCenter range:NSMakeRange(0, copy.length)];
    [copy fixAttributesInRange:NSMakeRange(0, copy.length)];
    NSData *rtf = [copy dataFromRange:NSMakeRange(0, copy.length)
                   documentAttributes:@{NSDocumentTypeDocumentAttribute : NSRTFTextDocumentType}
                                error:error];
    NSLog(@"%lu", (unsigned long)rtf.length);
    return copy;
}

void TDFocusSearch(id sender, NSPopover *popover) {
    [[NSApp targetForAction:@selector(performFindPanelAction:) to:nil from:sender] performFindPanelAction:sender];
    [[NSPasteboard generalPasteboard] prepareForNewContentsWithOptions:NSPasteboardContentsCurrentHostOnly];
    if (@available(macOS 14.0, *)) {
        popover.hasFullSizeContent = YES;
    }
}
)"},
        {"RectListsFilledWithColorsGraysAndBezels", onMac("x86_64-apple-macosx10.9", false), R"(
#import <Cocoa/Cocoa.h>

@interface TDPiecesView : NSView
@end

@implementation TDPiecesView
- (void)drawRect:(NSRect)dirtyRect {
    NSRect rects[2] = {NSMakeRect(0, 0, 4, 4), NSMakeRect(4, 0, 4, 4)};
    NSColor *colors[2] = {NSColor.redColor, NSColor.blueColor};
    NSRectFillListWithColors(rects, colors, 2);
    NSRectFillListWithColorsUsingOperation(rects, colors, 2, NSCompositingOperationSourceOver);
    CGFloat grays[2] = {NSWhite, NSDarkGray};
    NSRectFillListWithGrays(rects, grays, 2);
    NSRectFillListUsingOperation(rects, 2, NSCompositingOperationCopy);
    NSRectClipList(rects, 2);
    NSRectEdge sides[2] = {NSMaxYEdge, NSMinXEdge};
    NSRect inside = NSDrawTiledRects(self.bounds, dirtyRect, sides, grays, 2);
    NSDrawColorTiledRects(inside, dirtyRect, sides, colors, 2);
    NSDrawGrayBezel(inside, dirtyRect);
    NSDrawGroove(inside, dirtyRect);
    NSFrameRectWithWidthUsingOperation(inside, 1, NSCompositingOperationSourceOver);
    NSSetFocusRingStyle(NSFocusRingOnly);
    NSShowAnimationEffect(NSAnimationEffectPoof, NSZeroPoint, NSZeroSize, nil, NULL, NULL);
}
@end
)"},
        {"MenuItemViewsFlippedImageFocusAndScrollViewSizes", onMac("x86_64-apple-macosx10.6", false), R"(
#import <AppKit/AppKit.h>

NSSize TDLineCountingSize(NSView *view, NSImage *image, NSSize content) {
    NSMenuItem *item = view.enclosingMenuItem;
    [image lockFocusFlipped:YES];
    [image unlockFocus];
    NSColor *caret = NSColor.textColor;
    if (@available(macOS 14.0, *)) {
        caret = NSColor.textInsertionPointColor;
    }
    NSSize frame = [NSScrollView frameSizeForContentSize:content
                                   hasHorizontalScroller:NO
                                     hasVerticalScroller:YES
                                              borderType:NSNoBorder];
    NSSize inner = [NSScrollView contentSizeForFrameSize:frame
                                   hasHorizontalScroller:NO
                                     hasVerticalScroller:YES
                                              borderType:NSBezelBorder];
    NSLog(@"%@ %@", item.title, caret);
    return inner;
}
)"},
        {"GlyphAdvancesShownThroughQuartzAndAlternatingRowColors", onMac("x86_64-apple-macosx10.6", false), R"(
#import <Cocoa/Cocoa.h>

void TDDrawGlyphs(NSFont *font, const NSGlyph *glyphs, const CGGlyph *cgGlyphs, NSUInteger count, NSScrollView *scroll) {
    NSSize advances[8];
    [font getAdvancements:advances forGlyphs:glyphs count:count];
    CGContextRef context = [[NSGraphicsContext currentContext] graphicsPort];
    CGContextShowGlyphsWithAdvances(context, cgGlyphs, advances, count);
    CGContextShowGlyphsAtPoint(context, 0, 0, cgGlyphs, count);
    NSArray<NSColor *> *rows = [NSColor controlAlternatingRowBackgroundColors];
    if (@available(macOS 10.14, *)) {
        rows = NSColor.alternatingContentBackgroundColors;
    }
    [rows.firstObject setFill];
    if (@available(macOS 10.7, *)) {
        [scroll flashScrollers];
    }
}
)"},
        {"ServicesRequestorsHelpSearchHandlersAndHiddenViews", onMac("x86_64-apple-macosx10.9", false), R"(
#import <Cocoa/Cocoa.h>

@interface TDTerminalView : NSView <NSServicesMenuRequestor, NSUserInterfaceItemSearching, NSOutlineViewDataSource>
@end

@implementation TDTerminalView
- (BOOL)writeSelectionToPasteboard:(NSPasteboard *)pboard types:(NSArray<NSPasteboardType> *)types {
    return [pboard setString:@"selection" forType:NSPasteboardTypeString];
}
- (void)searchForItemsWithSearchString:(NSString *)searchString
                           resultLimit:(NSInteger)resultLimit
                    matchedItemHandler:(void (^)(NSArray *items))handleMatchedItems {
    handleMatchedItems(@[ searchString ]);
}
- (NSArray<NSString *> *)localizedTitlesForItem:(id)item { return @[ [item description] ]; }
- (void)viewDidHide { [super viewDidHide]; }
- (void)viewDidUnhide { [super viewDidUnhide]; }
- (void)outlineView:(NSOutlineView *)outlineView updateDraggingItemsForDrag:(id<NSDraggingInfo>)draggingInfo {}
@end

void TDRegister(TDTerminalView *view, NSButtonCell *cell, NSMutableAttributedString *text) {
    [NSApp registerUserInterfaceItemSearchHandler:view];
    NSCellStateValue state = cell.state;
    [text addAttribute:NSUnderlineStyleAttributeName
                 value:@(NSUnderlineStyleSingle | NSUnderlinePatternDot | NSUnderlineByWord)
                 range:NSMakeRange(0, text.length)];
    NSLog(@"%ld", (long)state);
}
)"},
        {"SymbolImagesAndTheirConfigurations", onMac("arm64-apple-macos11.0"), R"(
#import <Cocoa/Cocoa.h>

NSButton *TDSymbolButton(NSString *name) {
    NSImageSymbolConfiguration *configuration =
        [NSImageSymbolConfiguration configurationWithPointSize:13 weight:NSFontWeightMedium scale:NSImageSymbolScaleMedium];
    NSImage *image = [[NSImage imageWithSystemSymbolName:name accessibilityDescription:name]
        imageWithSymbolConfiguration:configuration];
    NSButton *button = [NSButton buttonWithImage:image target:nil action:nil];
    button.symbolConfiguration = [NSImageSymbolConfiguration configurationWithTextStyle:NSFontTextStyleBody];
    if (@available(macOS 12.0, *)) {
        button.symbolConfiguration = [configuration
            configurationByApplyingConfiguration:[NSImageSymbolConfiguration
                                                     configurationWithPaletteColors:@[ NSColor.redColor ]]];
    }
    return button;
}
)"},
        {"SymbolicHotKeysWhileRecordingAShortcut", onMac("x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

static void *TDHotKeyModeToken;

BOOL TDIsTakenBySystem(UInt16 keyCode, UInt32 modifiers) {
    CFArrayRef shortcuts = NULL;
    if (CopySymbolicHotKeys(&shortcuts) != noErr) return NO;
    BOOL taken = NO;
    for (CFIndex index = 0; index < CFArrayGetCount(shortcuts); index++) {
        CFDictionaryRef shortcut = (CFDictionaryRef)CFArrayGetValueAtIndex(shortcuts, index);
        if (kCFBooleanTrue != (CFBooleanRef)CFDictionaryGetValue(shortcut, kHISymbolicHotKeyEnabled)) continue;
        CFNumberRef code = (CFNumberRef)CFDictionaryGetValue(shortcut, kHISymbolicHotKeyCode);
        CFNumberRef flags = (CFNumberRef)CFDictionaryGetValue(shortcut, kHISymbolicHotKeyModifiers);
        long codeValue = 0, flagValue = 0;
        CFNumberGetValue(code, kCFNumberLongType, &codeValue);
        CFNumberGetValue(flags, kCFNumberLongType, &flagValue);
        taken = taken || (codeValue == keyCode && (UInt32)flagValue == modifiers);
    }
    CFRelease(shortcuts);
    return taken;
}

void TDBeginRecording(void) { TDHotKeyModeToken = PushSymbolicHotKeyMode(kHIHotKeyModeAllDisabled); }
void TDEndRecording(void) {
    if (GetSymbolicHotKeyMode() != kHIHotKeyModeAllEnabled) PopSymbolicHotKeyMode(TDHotKeyModeToken);
    PhysicalKeyboardLayoutType layout = KBGetLayoutType((SInt16)LMGetKbdType());
    NSLog(@"%d", layout == kKeyboardISO);
}
)"},
        {"WiFiInterfacesNetworksAndTheirEvents", onMac("x86_64-apple-macosx10.13"), R"(
#import <Foundation/Foundation.h>
#import <CoreWLAN/CoreWLAN.h>

@interface TDWiFiWatcher : NSObject <CWEventDelegate>
@end

@implementation TDWiFiWatcher
- (BOOL)watch:(NSError **)error {
    CWWiFiClient *client = [CWWiFiClient sharedWiFiClient];
    client.delegate = self;
    return [client startMonitoringEventWithType:CWEventTypeSSIDDidChange error:error] &&
           [client startMonitoringEventWithType:CWEventTypeLinkQualityDidChange error:error];
}
- (void)ssidDidChangeForWiFiInterfaceWithName:(NSString *)interfaceName {
    CWInterface *interface = [[CWWiFiClient sharedWiFiClient] interfaceWithName:interfaceName];
    CWChannel *channel = interface.wlanChannel;
    NSLog(@"%@ %@ %ld %ld %d %d", interface.ssid, interface.bssid, (long)interface.rssiValue,
          (long)channel.channelNumber, channel.channelBand == kCWChannelBand5GHz,
          interface.activePHYMode == kCWPHYMode11ac);
    for (CWNetworkProfile *profile in interface.configuration.networkProfiles) {
        NSLog(@"%@ %d", profile.ssid, profile.security == kCWSecurityWPA2Personal);
    }
}
- (void)linkQualityDidChangeForWiFiInterfaceWithName:(NSString *)name rssi:(NSInteger)rssi transmitRate:(double)rate {}
- (BOOL)join:(NSString *)name password:(NSString *)password error:(NSError **)error {
    CWInterface *interface = [CWWiFiClient sharedWiFiClient].interface;
    NSSet<CWNetwork *> *networks = [interface scanForNetworksWithName:name error:error];
    CWNetwork *network = networks.anyObject;
    if (!network || ![network supportsSecurity:kCWSecurityWPA2Personal]) return NO;
    return [interface associateToNetwork:network password:password error:error];
}
@end
)"},
        {"USBDeviceRequestsThroughPlugInsAndHIDElements", onMac("x86_64-apple-macosx10.12"), R"(
#import <Foundation/Foundation.h>
#include <IOKit/IOKitLib.h>
#include <IOKit/IOCFPlugIn.h>
#include <IOKit/usb/IOUSBLib.h>
#include <IOKit/hid/IOHIDLib.h>

IOReturn TDSendReport(io_service_t service, UInt8 *report, UInt16 length) {
    IOCFPlugInInterface **plugIn = NULL;
    SInt32 score = 0;
    kern_return_t result = IOCreatePlugInInterfaceForService(service, kIOUSBDeviceUserClientTypeID,
                                                             kIOCFPlugInInterfaceID, &plugIn, &score);
    if (result != kIOReturnSuccess || !plugIn) return result;
    IOUSBDeviceInterface **device = NULL;
    HRESULT queried = (*plugIn)->QueryInterface(plugIn, CFUUIDGetUUIDBytes(kIOUSBDeviceInterfaceID), (LPVOID *)&device);
    IODestroyPlugInInterface(plugIn);
    if (queried != S_OK || !device) return kIOReturnError;
    UInt16 vendor = 0;
    (*device)->GetDeviceVendor(device, &vendor);
    (*device)->USBDeviceOpen(device);
    IOUSBDevRequest request;
    request.bmRequestType = kIOUSBDeviceRequestDirectionOut | kIOUSBDeviceRequestTypeClass |
                            kIOUSBDeviceRequestRecipientValueInterface;
    request.bRequest = kIOUSBDeviceRequestSetConfiguration;
    request.wValue = 0x300;
    request.wIndex = 0;
    request.wLength = length;
    request.pData = report;
    result = (*device)->DeviceRequest(device, &request);
    (*device)->USBDeviceClose(device);
    (*device)->Release(device);
    return result;
}

io_iterator_t TDUSBDevices(void) {
    io_iterator_t devices = 0;
    IOServiceGetMatchingServices(kIOMasterPortDefault, IOServiceMatching(kIOUSBDeviceClassName), &devices);
    return devices;
}

void TDInputValue(void *context, IOReturn result, void *sender, IOHIDValueRef value) {
    IOHIDElementRef element = IOHIDValueGetElement(value);
    if (IOHIDElementGetUsagePage(element) == kHIDPage_Button && IOHIDElementGetType(element) == kIOHIDElementTypeInput_Button) {
        CFIndex pressed = IOHIDValueGetIntegerValue(value);
        IOHIDValueRef copy = IOHIDValueCreateWithIntegerValue(kCFAllocatorDefault, element, IOHIDValueGetTimeStamp(value), pressed);
        NSLog(@"%u %ld %f", IOHIDElementGetUsage(element), (long)pressed,
              IOHIDValueGetScaledValue(copy, kIOHIDValueScaleTypePhysical));
        CFRelease(copy);
    }
}
)"},
        {"ATADriveSMARTDataThroughPlugInsAndStorageCharacteristics", onMac("x86_64-apple-macosx10.12"), R"(
#import <Foundation/Foundation.h>
#include <IOKit/IOCFPlugIn.h>
#include <IOKit/IOKitLib.h>
#include <IOKit/storage/ata/ATASMARTLib.h>
#include <IOKit/storage/IOStorageDeviceCharacteristics.h>
#include <IOKit/storage/IOStorageProtocolCharacteristics.h>

BOOL TDIsExternal(io_object_t drive) {
    CFTypeRef characteristics = IORegistryEntryCreateCFProperty(drive, CFSTR(kIOPropertyProtocolCharacteristicsKey),
                                                                kCFAllocatorDefault, 0);
    if (!characteristics) return NO;
    CFTypeRef location = CFDictionaryGetValue((CFDictionaryRef)characteristics,
                                              CFSTR(kIOPropertyPhysicalInterconnectLocationKey));
    BOOL external = location && CFStringCompare((CFStringRef)location, CFSTR(kIOPropertyExternalKey), 0) == kCFCompareEqualTo;
    CFRelease(characteristics);
    return external;
}

UInt8 TDTemperature(io_object_t drive) {
    CFDictionaryRef match = (__bridge CFDictionaryRef)@{@kIOPropertySMARTCapableKey : @YES,
                                                        @kIOPropertyMediumTypeKey : @kIOPropertyMediumTypeSolidStateKey};
    (void)match;
    IOCFPlugInInterface **plugIn = NULL;
    SInt32 score = 0;
    if (IOCreatePlugInInterfaceForService(drive, kIOATASMARTUserClientTypeID, kIOCFPlugInInterfaceID, &plugIn, &score) != kIOReturnSuccess) {
        return 0;
    }
    IOATASMARTInterface **smart = NULL;
    (*plugIn)->QueryInterface(plugIn, CFUUIDGetUUIDBytes(kIOATASMARTInterfaceID), (LPVOID *)&smart);
    IODestroyPlugInInterface(plugIn);
    if (!smart) return 0;
    ATASMARTData data;
    bzero(&data, sizeof(ATASMARTData));
    UInt8 temperature = 0;
    if ((*smart)->SMARTEnableDisableOperations(smart, true) == kIOReturnSuccess &&
        (*smart)->SMARTReadData(smart, &data) == kIOReturnSuccess &&
        (*smart)->SMARTValidateReadData(smart, &data) == kIOReturnSuccess) {
        temperature = data.vendorSpecific1[2 + 12 * 9 + 5];
    }
    (*smart)->Release(smart);
    return temperature;
}
)"},
        {"AudioCDRippedThroughTheDrivesBSDDevice", onMac("x86_64-apple-macosx10.12"), R"(
#import <Foundation/Foundation.h>
#include <IOKit/storage/IOCDTypes.h>
#include <IOKit/storage/IOCDMediaBSDClient.h>
#include <IOKit/storage/IOCDMedia.h>
#include <util.h>

// The sizes of the other areas of a sector are the ripper's own.
enum { kCDSectorSizeQSubchannel = 16, kCDSectorSizeErrorFlags = 294 };

NSArray<NSNumber *> *TDTrackStarts(int fd) {
    uint8_t buffer[2048];
    dk_cd_read_toc_t readTOC;
    bzero(&readTOC, sizeof(readTOC));
    readTOC.format = kCDTOCFormatTOC;
    readTOC.buffer = buffer;
    readTOC.bufferLength = sizeof(buffer);
    if (ioctl(fd, DKIOCCDREADTOC, &readTOC) == -1) return nil;
    CDTOC *toc = (CDTOC *)buffer;
    NSMutableArray<NSNumber *> *starts = [NSMutableArray array];
    for (UInt32 i = 0; i < CDTOCGetDescriptorCount(toc); ++i) {
        CDTOCDescriptor *desc = &toc->descriptors[i];
        if (desc->point <= 0x63 && desc->adr == 1 && !(desc->control & 0x04) && desc->session >= toc->sessionFirst) {
            [starts addObject:@(CDConvertMSFToLBA(desc->p))];
        } else if (desc->point == 0xA2 && desc->session == toc->sessionLast) {
            CDMSF leadOut = CDConvertLBAToMSF(CDConvertMSFToLBA(desc->p));
            [starts addObject:@(CDConvertMSFToClippedLBA(leadOut))];
        }
    }
    return starts;
}

NSUInteger TDReadAudio(int fd, void *buffer, NSUInteger startSector, NSUInteger sectorCount, BOOL withErrors) {
    uint8_t areas = kCDSectorAreaUser | (withErrors ? kCDSectorAreaErrorFlags | kCDSectorAreaSubChannelQ : 0);
    NSUInteger blockSize = kCDSectorSizeCDDA + (withErrors ? kCDSectorSizeErrorFlags + kCDSectorSizeQSubchannel : 0);
    dk_cd_read_t read;
    bzero(&read, sizeof(read));
    read.offset = blockSize * startSector;
    read.sectorArea = areas;
    read.sectorType = kCDSectorTypeCDDA;
    read.buffer = buffer;
    read.bufferLength = (uint32_t)(blockSize * sectorCount);
    return ioctl(fd, DKIOCCDREAD, &read) == -1 ? 0 : read.bufferLength / blockSize;
}

NSString *TDCodes(int fd, UInt8 track, uint16_t speed) {
    dk_cd_read_isrc_t isrc;
    bzero(&isrc, sizeof(isrc));
    isrc.track = track;
    dk_cd_read_mcn_t mcn;
    bzero(&mcn, sizeof(mcn));
    if (speed < kCDSpeedMin || speed > kCDSpeedMax || ioctl(fd, DKIOCCDSETSPEED, &speed) == -1 ||
        ioctl(fd, DKIOCCDGETSPEED, &speed) == -1 || ioctl(fd, DKIOCCDREADISRC, &isrc) == -1 ||
        ioctl(fd, DKIOCCDREADMCN, &mcn) == -1) {
        return nil;
    }
    return [NSString stringWithFormat:@"%s %s %s %d", isrc.isrc, mcn.mcn, kIOCDMediaClass, opendev("disk1", 0, 0, NULL)];
}
)"},
        {"RSAThroughCommonDataSecurityContexts", onMac("x86_64-apple-macosx10.12"), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
CSSM_RETURN TDDecrypt(SecKeyRef key, const CSSM_DATA *encrypted, CSSM_DATA *clear) {
    const CSSM_KEY *cssmKey = NULL;
    CSSM_CSP_HANDLE provider = 0;
    SecKeyGetCSSMKey(key, &cssmKey);
    SecKeyGetCSPHandle(key, &provider);
    CSSM_ACCESS_CREDENTIALS credentials;
    memset(&credentials, 0, sizeof(CSSM_ACCESS_CREDENTIALS));
    CSSM_CC_HANDLE context;
    CSSM_RETURN status = CSSM_CSP_CreateAsymmetricContext(provider, cssmKey->KeyHeader.AlgorithmId, &credentials,
                                                          cssmKey, CSSM_PADDING_PKCS1, &context);
    if (status != CSSM_OK) return status;
    CSSM_CONTEXT_ATTRIBUTE attribute = {};
    attribute.AttributeType = CSSM_ATTRIBUTE_MODE;
    attribute.AttributeLength = sizeof(UInt32);
    attribute.Attribute.Uint32 = CSSM_ALGMODE_PUBLIC_KEY;
    status = CSSM_UpdateContextAttributes(context, 1, &attribute);
    CSSM_DATA remainder = {.Length = 0, .Data = NULL};
    CSSM_SIZE decrypted = 0;
    if (status == CSSM_OK) {
        status = CSSM_DecryptData(context, encrypted, 1, clear, 1, &decrypted, &remainder);
    }
    CSSM_DeleteContext(context);
    clear->Length = decrypted + remainder.Length;
    return status;
}
#pragma clang diagnostic pop
)"},
        {"ParagraphStylesTabStopsAndTransformedPaths", onMac("x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>

NSRect TDLayoutTable(NSAttributedString *text, NSBezierPath *path, NSSize size) {
    NSMutableParagraphStyle *style = [[NSParagraphStyle defaultParagraphStyle] mutableCopy];
    style.baseWritingDirection = [NSParagraphStyle defaultWritingDirectionForLanguage:nil];
    style.tighteningFactorForTruncation = 0.05f;
    style.headerLevel = 2;
    style.tabStops = @[ [[NSTextTab alloc] initWithType:NSLeftTabStopType location:40],
                        [[NSTextTab alloc] initWithType:NSDecimalTabStopType location:120] ];
    for (NSTextTab *tab in style.tabStops) {
        if (tab.tabStopType == NSRightTabStopType) NSLog(@"%f", tab.location);
    }
    NSAffineTransform *transform = [NSAffineTransform transform];
    [transform rotateByDegrees:90];
    [transform concat];
    NSBezierPath *rotated = [transform transformBezierPath:path];
    rotated.lineCapStyle = NSSquareLineCapStyle;
    rotated.lineJoinStyle = NSMiterLineJoinStyle;
    [rotated stroke];
    [text drawWithRect:NSMakeRect(0, 0, size.width, size.height) options:NSStringDrawingUsesLineFragmentOrigin];
    NSLog(@"%lu", (unsigned long)(NSUnderlineStyleSingle | NSUnderlineByWordMask));
    NSWindowStyleMask mask = NSWindowStyleMaskTitled | NSWindowStyleMaskTexturedBackground;
    NSLog(@"%lu", (unsigned long)mask);
    return [text boundingRectWithSize:size options:NSStringDrawingUsesLineFragmentOrigin];
}

@interface TDSearchField : NSTextField
@end

@implementation TDSearchField
- (void)textDidChange:(NSNotification *)notification {
    [super textDidChange:notification];
}
- (void)textDidEndEditing:(NSNotification *)notification {
    if ([super textShouldEndEditing:self.currentEditor]) [super textDidEndEditing:notification];
}
@end
)"},
        {"AccessibilityAttributesOfTablesRangesAndTextRuns", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <ApplicationServices/ApplicationServices.h>

NSArray *TDAttributeNames(void) {
    return @[ (__bridge NSString *)kAXRowCountAttribute, (__bridge NSString *)kAXColumnCountAttribute,
              (__bridge NSString *)kAXSelectedCellsAttribute, (__bridge NSString *)kAXVisibleCellsAttribute,
              (__bridge NSString *)kAXSortDirectionAttribute, (__bridge NSString *)kAXHorizontalScrollBarAttribute,
              (__bridge NSString *)kAXTitleUIElementAttribute, (__bridge NSString *)kAXIsEditableAttribute,
              (__bridge NSString *)kAXAscendingSortDirectionValue, (__bridge NSString *)kAXVerticalOrientationValue,
              (__bridge NSString *)kAXSelectedCellsChangedNotification, (__bridge NSString *)kAXFontTextAttribute,
              NSAccessibilityCustomTextAttribute, NSAccessibilityAnnotationTextAttribute,
              NSAccessibilityTextAlignmentAttribute, NSAccessibilityMarkedMisspelledTextAttribute ];
}

NSString *TDLineText(AXUIElementRef element, CFIndex line) {
    CFTypeRef range = NULL;
    CFTypeRef text = NULL;
    if (AXUIElementCopyParameterizedAttributeValue(element, kAXRangeForLineParameterizedAttribute,
                                                   (__bridge CFTypeRef)@(line), &range) != kAXErrorSuccess) {
        return nil;
    }
    AXUIElementCopyParameterizedAttributeValue(element, kAXStringForRangeParameterizedAttribute, range, &text);
    CFRelease(range);
    return CFBridgingRelease(text);
}
)"},
        {"SpeechRecognizersAndSynthesizerPhonemes", onMac("x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>

@interface TDVoiceControl : NSObject <NSSpeechRecognizerDelegate, NSSpeechSynthesizerDelegate>
@property (strong) NSSpeechRecognizer *recognizer;
@property (strong) NSSpeechSynthesizer *synthesizer;
@end

@implementation TDVoiceControl
- (void)listen {
    self.recognizer = [[NSSpeechRecognizer alloc] init];
    self.recognizer.commands = @[ @"open", @"close" ];
    self.recognizer.listensInForegroundOnly = NO;
    self.recognizer.blocksOtherRecognizers = YES;
    self.recognizer.delegate = self;
    [self.recognizer startListening];
}
- (void)speechRecognizer:(NSSpeechRecognizer *)sender didRecognizeCommand:(NSString *)command {
    NSString *phonemes = [self.synthesizer phonemesFromText:command];
    NSDictionary *status = [self.synthesizer objectForProperty:NSSpeechStatusProperty error:NULL];
    BOOL busy = [status[NSSpeechStatusOutputBusy] boolValue];
    NSLog(@"%@ %d %@", phonemes, busy, [self.synthesizer objectForProperty:NSSpeechRecentSyncProperty error:NULL]);
}
- (void)speechSynthesizer:(NSSpeechSynthesizer *)sender didEncounterSyncMessage:(NSString *)message {}
@end
)"},
        {"WebNavigationModifiersAndScriptGeometry", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>
#import <JavaScriptCore/JavaScriptCore.h>

@interface TDBrowser : NSObject <WKNavigationDelegate>
@property (strong) JSContext *context;
@end

@implementation TDBrowser
- (void)webView:(WKWebView *)webView
    decidePolicyForNavigationAction:(WKNavigationAction *)navigationAction
                    decisionHandler:(void (^)(WKNavigationActionPolicy))decisionHandler {
    BOOL newWindow = (navigationAction.modifierFlags & NSEventModifierFlagCommand) != 0 ||
                     navigationAction.buttonNumber == 2;
    decisionHandler(newWindow ? WKNavigationActionPolicyCancel : WKNavigationActionPolicyAllow);
}
- (CGRect)moved:(CGRect)frame by:(CGPoint)offset {
    JSValue *function = self.context[@"move"];
    JSValue *result = [function callWithArguments:@[ [JSValue valueWithRect:frame inContext:self.context],
                                                     [JSValue valueWithPoint:offset inContext:self.context] ]];
    NSRange range = [[JSValue valueWithRange:NSMakeRange(0, 1) inContext:self.context] toRange];
    CGSize size = [[JSValue valueWithSize:frame.size inContext:self.context] toSize];
    NSLog(@"%lu %f", (unsigned long)range.length, size.width);
    return [result toRect];
}
@end
)"},
        {"CatalogColorsCursorsRestingTouchesAndIconImages", onMac("x86_64-apple-macosx10.10"), R"(
#import <Cocoa/Cocoa.h>

@interface TDInspector : NSWindowController
@end

@implementation TDInspector
- (void)windowDidLoad {
    self.windowFrameAutosaveName = @"Inspector";
    NSColor *color = [NSColor colorWithCatalogName:@"System" colorName:@"controlColor"];
    if ([color.colorSpaceName isEqualToString:NSNamedColorSpace]) {
        NSLog(@"%@ %@", color.catalogNameComponent, color.colorNameComponent);
    } else if ([color.colorSpaceName isEqualToString:NSPatternColorSpace]) {
        NSLog(@"%@", color.patternImage);
    }
    [[NSCursor IBeamCursorForVerticalLayout] set];
    IconRef icon = NULL;
    if (GetIconRef(kOnSystemDisk, kSystemIconsCreator, kGenericFolderIcon, &icon) == noErr) {
        NSImage *image = [[NSImage alloc] initWithIconRef:icon];
        NSLog(@"%@", image);
        ReleaseIconRef(icon);
    }
}
- (void)touchesMovedWithEvent:(NSEvent *)event {
    for (NSTouch *touch in [event touchesMatchingPhase:NSTouchPhaseMoved inView:self.window.contentView]) {
        if (!touch.resting) NSLog(@"%f", touch.normalizedPosition.x);
    }
}
@end

void TDVolumeRenamed(NSNotification *note) {
    NSLog(@"%@ %@", note.userInfo[NSWorkspaceVolumeOldLocalizedNameKey], note.userInfo[NSWorkspaceVolumeOldURLKey]);
}
)"},
        {"ScriptsOfOpenScriptingLanguages", onMac("x86_64-apple-macosx10.10"), R"(
#import <Foundation/Foundation.h>
#import <OSAKit/OSAKit.h>

NSString *TDRunScript(NSString *source, NSString *languageName) {
    OSALanguage *language = [OSALanguage languageForName:languageName] ?: [OSALanguage defaultLanguage];
    OSAScript *script = [[OSAScript alloc] initWithSource:source language:language];
    NSDictionary<NSString *, id> *errorInfo = nil;
    if (![script compileAndReturnError:&errorInfo]) return errorInfo[OSAScriptErrorMessageKey];
    NSAppleEventDescriptor *result = [script executeAndReturnError:&errorInfo];
    if (!result) return [NSString stringWithFormat:@"%@ %@", errorInfo[OSAScriptErrorNumberKey], errorInfo[OSAScriptErrorRangeKey]];
    return result.stringValue;
}
)"},
        {"ScreenSessionsDisplayImagesRotationAndBatteries", onMac("x86_64-apple-macosx10.10"), R"(
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#include <IOKit/IOKitLib.h>
#include <IOKit/graphics/IOGraphicsLib.h>
#include <IOKit/pwr_mgt/IOPMLib.h>
#include <IOKit/hidsystem/IOHIDLib.h>

BOOL TDSessionIsOnConsole(void) {
    CFDictionaryRef session = CGSessionCopyCurrentDictionary();
    if (!session) return NO;
    BOOL onConsole = CFBooleanGetValue((CFBooleanRef)CFDictionaryGetValue(session, kCGSessionOnConsoleKey));
    NSLog(@"%@", CFDictionaryGetValue(session, kCGSessionUserNameKey));
    CFRelease(session);
    return onConsole;
}

CGImageRef TDCapture(CGDirectDisplayID display, CGRect rect) { return CGDisplayCreateImageForRect(display, rect); }

// The transform option is private to the IOKit (IOGraphicsTypesPrivate.h): code that rotates a screen defines it.
enum {
    kIOFBSetTransform = 0x00000400,
};

IOOptionBits TDRotation(int degrees) {
    switch (degrees) {
    case 90: return kIOFBSetTransform | (kIOScaleRotate90 << 16);
    case 180: return kIOFBSetTransform | (kIOScaleRotate180 << 16);
    case 270: return kIOFBSetTransform | (kIOScaleRotate270 << 16);
    default: return kIOFBSetTransform | (kIOScaleRotate0 << 16);
    }
}

NSArray *TDBatteries(io_connect_t *connection) {
    CFArrayRef info = NULL;
    if (IOPMCopyBatteryInfo(kIOMasterPortDefault, &info) != kIOReturnSuccess) return nil;
    io_service_t service = IOServiceGetMatchingService(kIOMasterPortDefault, IOServiceMatching(kIOHIDSystemClass));
    IOServiceOpen(service, mach_task_self(), kIOHIDParamConnectType, connection);
    return CFBridgingRelease(info);
}
)"},
        {"ProcessDictionariesOfTheProcessManager", onMac("x86_64-apple-macosx10.8", false), R"(
#import <Cocoa/Cocoa.h>
#import <ApplicationServices/ApplicationServices.h>

NSString *TDFrontBundleIdentifier(void) {
    ProcessSerialNumber process = {0, kNoProcess};
    if (GetFrontProcess(&process) != noErr) return nil;
    NSDictionary *info = (NSDictionary *)ProcessInformationCopyDictionary(&process, kProcessDictionaryIncludeAllInformationMask);
    NSString *identifier = [[info[(NSString *)kCFBundleIdentifierKey] copy] autorelease];
    [info release];
    if ([identifier isEqualToString:@"com.example.stuck"]) KillProcess(&process);
    return identifier;
}
)"},
        {"SearchToolbarItemsPageControllersAndComboButtons", onMac("arm64-apple-macos13.0"), R"(
#import <Cocoa/Cocoa.h>

@interface TDBrowserWindow : NSWindowController <NSToolbarDelegate, NSPageControllerDelegate>
@property (strong) NSPageController *pages;
@end

@implementation TDBrowserWindow
- (NSToolbarItem *)toolbar:(NSToolbar *)toolbar itemForItemIdentifier:(NSToolbarItemIdentifier)identifier
    willBeInsertedIntoToolbar:(BOOL)flag {
    NSSearchToolbarItem *search = [[NSSearchToolbarItem alloc] initWithItemIdentifier:identifier];
    search.searchField.placeholderString = @"Filter";
    search.preferredWidthForSearchField = 180;
    search.resignsFirstResponderWithCancel = YES;
    return search;
}
- (void)windowDidLoad {
    self.pages = [[NSPageController alloc] init];
    self.pages.transitionStyle = NSPageControllerTransitionStyleHorizontalStrip;
    self.pages.delegate = self;
    self.pages.arrangedObjects = @[ @"one", @"two" ];
    NSComboButton *button = [NSComboButton comboButtonWithTitle:@"Export" menu:[[NSMenu alloc] initWithTitle:@""]
                                                          target:self action:@selector(export:)];
    button.style = NSComboButtonStyleUnified;
    NSColor *color = [NSColor.controlAccentColor colorUsingType:NSColorTypeComponentBased];
    NSLog(@"%@ %d", button, color.type == NSColorTypeComponentBased);
}
- (NSPageControllerObjectIdentifier)pageController:(NSPageController *)pageController identifierForObject:(id)object {
    return object;
}
- (NSViewController *)pageController:(NSPageController *)pageController
         viewControllerForIdentifier:(NSPageControllerObjectIdentifier)identifier {
    return [[NSViewController alloc] init];
}
- (void)pageControllerDidEndLiveTransition:(NSPageController *)pageController { [pageController completeTransition]; }
- (void)export:(id)sender {}
@end
)"},
        {"TouchBarScrubbersOfTabsAndCandidateLists", onMac("x86_64-apple-macosx10.12.2", false), R"(
#import <Cocoa/Cocoa.h>

static NSString *const TDTabItemIdentifier = @"tab";

@interface TDTerminalWindow : NSWindowController <NSTouchBarDelegate, NSCandidateListTouchBarItemDelegate,
                                                  NSScrubberDelegate, NSScrubberDataSource,
                                                  NSScrubberFlowLayoutDelegate>
@property (nonatomic, retain) NSCandidateListTouchBarItem<NSString *> *candidates;
@property (nonatomic, retain) NSCustomTouchBarItem *tabsItem;
@property (nonatomic, copy) NSArray<NSString *> *titles;
@end

@implementation TDTerminalWindow
- (NSTouchBarItem *)touchBar:(NSTouchBar *)touchBar makeItemForIdentifier:(NSTouchBarItemIdentifier)identifier {
    if ([identifier isEqualToString:NSTouchBarItemIdentifierCandidateList]) {
        self.candidates = [[[NSCandidateListTouchBarItem alloc] initWithIdentifier:identifier] autorelease];
        self.candidates.delegate = self;
        self.candidates.customizationLabel = @"Suggestions";
        self.candidates.attributedStringForCandidate = ^NSAttributedString *(id candidate, NSInteger index) {
            return [[[NSAttributedString alloc] initWithString:candidate] autorelease];
        };
        [self.candidates setCandidates:@[ @"ls", @"cd" ] forSelectedRange:NSMakeRange(0, 0) inString:nil];
        return self.candidates;
    }
    NSScrubber *scrubber = [[[NSScrubber alloc] initWithFrame:NSMakeRect(0, 0, 320, 30)] autorelease];
    scrubber.delegate = self;
    scrubber.dataSource = self;
    scrubber.showsAdditionalContentIndicators = YES;
    [scrubber registerClass:[NSScrubberTextItemView class] forItemIdentifier:TDTabItemIdentifier];
    NSScrubberLayout *layout = [[[NSScrubberFlowLayout alloc] init] autorelease];
    scrubber.scrubberLayout = layout;
    scrubber.mode = NSScrubberModeFree;
    scrubber.selectionBackgroundStyle = [NSScrubberSelectionStyle outlineOverlayStyle];
    [scrubber reloadData];
    [scrubber setSelectedIndex:0];
    self.tabsItem = [[[NSCustomTouchBarItem alloc] initWithIdentifier:identifier] autorelease];
    self.tabsItem.view = scrubber;
    return self.tabsItem;
}
- (void)candidateListTouchBarItem:(NSCandidateListTouchBarItem *)anItem endSelectingCandidateAtIndex:(NSInteger)index {
    NSLog(@"%@", [anItem candidates][index]);
}
- (void)scrubber:(NSScrubber *)scrubber didSelectItemAtIndex:(NSInteger)selectedIndex {}
- (NSInteger)numberOfItemsForScrubber:(NSScrubber *)scrubber { return (NSInteger)self.titles.count; }
- (__kindof NSScrubberItemView *)scrubber:(NSScrubber *)scrubber viewForItemAtIndex:(NSInteger)index {
    NSScrubberTextItemView *itemView = [scrubber makeItemWithIdentifier:TDTabItemIdentifier owner:nil];
    itemView.textField.stringValue = self.titles[(NSUInteger)index];
    return itemView;
}
- (NSSize)scrubber:(NSScrubber *)scrubber layout:(NSScrubberFlowLayout *)layout sizeForItemAtIndex:(NSInteger)itemIndex {
    return NSMakeSize(80, 30);
}
@end
)"},
        {"ColourSpacesHeldWeaklyByACache", {"MacOSX", "arm64-apple-macos11.0", "objective-c++", true, false, {}}, R"(
#import <Cocoa/Cocoa.h>
#include <unordered_map>

class TDColorSpaceCache {
    struct Slot {
        NSColorSpace *__weak colorSpace;
        std::unordered_map<int, float> cache;
        Slot() : colorSpace(nil) {}
    };
    Slot _slot;

public:
    float valueFor(NSColorSpace *colorSpace, int key) {
        if (_slot.colorSpace != colorSpace) {
            _slot.colorSpace = colorSpace;
            _slot.cache.clear();
        }
        return _slot.cache[key];
    }
};

@interface TDSwatch : NSView
@property (nonatomic, weak) NSColorSpace *lastColorSpace;
@end

@implementation TDSwatch
- (void)viewDidChangeEffectiveAppearance {
    __weak NSColorSpace *space = self.window.colorSpace;
    self.lastColorSpace = space ?: [NSColorSpace sRGBColorSpace];
}
@end
)"},
        {"QuickLookPanelsFilePromisesAndMenuToolbarItems", onMac("arm64-apple-macos14.0"), R"(
#import <Cocoa/Cocoa.h>
#import <Quartz/Quartz.h>
#import <QuickLookUI/QuickLookUI.h>

@interface TDQueueController : NSViewController <QLPreviewPanelDataSource, QLPreviewPanelDelegate,
                                                 NSFilePromiseProviderDelegate>
@property (strong) NSArrayController *items;
@property (strong) NSPopover *popover;
@end

@implementation TDQueueController
- (void)togglePreview:(id)sender {
    if ([QLPreviewPanel sharedPreviewPanelExists] && [QLPreviewPanel sharedPreviewPanel].visible) {
        [[QLPreviewPanel sharedPreviewPanel] orderOut:nil];
    } else {
        [[QLPreviewPanel sharedPreviewPanel] makeKeyAndOrderFront:nil];
    }
}
- (BOOL)acceptsPreviewPanelControl:(QLPreviewPanel *)panel { return YES; }
- (void)beginPreviewPanelControl:(QLPreviewPanel *)panel {
    panel.dataSource = self;
    panel.delegate = self;
    [panel reloadData];
}
- (void)endPreviewPanelControl:(QLPreviewPanel *)panel {}
- (NSInteger)numberOfPreviewItemsInPreviewPanel:(QLPreviewPanel *)panel { return 1; }
- (id<QLPreviewItem>)previewPanel:(QLPreviewPanel *)panel previewItemAtIndex:(NSInteger)index {
    return [NSURL fileURLWithPath:@"/tmp/movie.mp4"];
}
- (BOOL)previewPanel:(QLPreviewPanel *)panel handleEvent:(NSEvent *)event { return NO; }
- (id<NSPasteboardWriting>)writerForItem:(NSString *)name {
    NSFilePromiseProvider *provider = [[NSFilePromiseProvider alloc] initWithFileType:@"public.mpeg-4" delegate:self];
    provider.userInfo = name;
    return provider;
}
- (NSString *)filePromiseProvider:(NSFilePromiseProvider *)filePromiseProvider fileNameForType:(NSString *)fileType {
    return filePromiseProvider.userInfo;
}
- (void)filePromiseProvider:(NSFilePromiseProvider *)filePromiseProvider writePromiseToURL:(NSURL *)url
          completionHandler:(void (^)(NSError *))completionHandler {
    completionHandler(nil);
}
- (void)removeSelected:(NSToolbarItem *)item {
    [self.items removeObjectsAtArrangedObjectIndexes:self.items.selectionIndexes];
    [self.view.subviews.lastObject removeFromSuperviewWithoutNeedingDisplay];
    NSMenuToolbarItem *menuItem = [[NSMenuToolbarItem alloc] initWithItemIdentifier:@"presets"];
    menuItem.menu = [[NSMenu alloc] initWithTitle:@"Presets"];
    menuItem.showsIndicator = YES;
    [self.popover showRelativeToToolbarItem:item];
}
@end
)"},
        // An Automator action that a launcher bundles: it reads a parameter of its view and its bundle's resources,
        // runs on its input, and a workflow of the application run from a file.
        {"AutomatorBundleActionsAndWorkflows", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <Automator/AMBundleAction.h>
#import <Automator/Automator.h>

@interface TDSendToLauncher : AMBundleAction
@end

@implementation TDSendToLauncher
- (id)runWithInput:(id)input error:(NSError **)error {
    NSString *mode = self.parameters[@"mode"];
    NSURL *script = [self.bundle URLForResource:@"send" withExtension:@"scpt"];
    if (!script || self.isStopped) {
        if (error) {
            *error = [NSError errorWithDomain:AMAutomatorErrorDomain code:AMActionExecutionError
                                     userInfo:@{AMActionErrorKey : self.name}];
        }
        return nil;
    }
    [self logMessageWithLevel:AMLogLevelInfo format:@"sending %@ in mode %@", input, mode];
    return input;
}
@end

id TDRunWorkflow(NSURL *url, NSArray<NSString *> *paths) {
    NSError *error = nil;
    AMWorkflow *workflow = [[AMWorkflow alloc] initWithContentsOfURL:url error:&error];
    [workflow setValue:@(paths.count) forVariableWithName:@"Count"];
    return workflow.actions.count ? [AMWorkflow runWorkflowAtURL:url withInput:paths error:&error] : nil;
}
)"},
        // A tab bar's spring-loaded drag that the space bar fires at once, read from the keyboard's key map, and a
        // big-endian length read from a file's header.
        {"KeyMapOfTheEventManagerAndBigEndianValues", onMac("x86_64-apple-macosx10.6", false), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

typedef struct {
    BigEndianOSType type;
    BigEndianUInt32 length;
} TDChunkHeader;

@interface TDTabBar : NSView
@property (retain) NSTimer *springTimer;
@end

@implementation TDTabBar
- (void)draggingUpdated {
    union {
        KeyMap keymap;
        char bits[16];
    } keys;
    GetKeys(keys.keymap);
    if (GetCurrentEventKeyModifiers() == 0 && (keys.bits[kVK_Space >> 3] & (1 << (kVK_Space & 7)))) {
        [self.springTimer setFireDate:[NSDate date]];
    }
}
- (UInt32)lengthOfChunk:(const TDChunkHeader *)header {
    return EndianU32_BtoN(header->length.bigEndianValue) + (Button() ? 0 : 0);
}
@end
)"},
        // A database client's print accessory, which summarises its settings in the print panel, with the spell
        // checker's completions of a partial word and a cell-based table's prepared cells.
        {"PrintPanelAccessoriesAndSpellCheckerCompletions", onMac("x86_64-apple-macosx10.8"), R"(
#import <Cocoa/Cocoa.h>

@interface TDPrintAccessory : NSViewController <NSPrintPanelAccessorizing>
@property (nonatomic) BOOL printsQueryResults;
@end

@implementation TDPrintAccessory
- (NSArray<NSDictionary<NSPrintPanelAccessorySummaryKey, NSString *> *> *)localizedSummaryItems {
    return @[ @{NSPrintPanelAccessorySummaryItemNameKey : @"Results",
                NSPrintPanelAccessorySummaryItemDescriptionKey : self.printsQueryResults ? @"On" : @"Off"} ];
}
- (NSSet<NSString *> *)keyPathsForValuesAffectingPreview { return [NSSet setWithObject:@"printsQueryResults"]; }
@end

@interface TDQueryEditor : NSTextView
@property (strong) NSTableView *resultsTable;
@end

@implementation TDQueryEditor
- (void)printResults:(id)sender {
    NSPrintOperation *operation = [NSPrintOperation printOperationWithView:self.resultsTable];
    TDPrintAccessory *accessory = [[TDPrintAccessory alloc] initWithNibName:nil bundle:nil];
    [operation.printPanel addAccessoryController:accessory];
    [[NSPageLayout pageLayout] addAccessoryController:accessory];
    operation.printPanel.options |= NSPrintPanelShowsPaperSize;
    [operation runOperation];
}
- (NSArray<NSString *> *)completionsForPartialWordRange:(NSRange)charRange indexOfSelectedItem:(NSInteger *)index {
    NSSpellChecker *checker = [NSSpellChecker sharedSpellChecker];
    NSArray<NSString *> *words = [checker completionsForPartialWordRange:charRange
                                                                inString:self.string
                                                                language:[checker language]
                                                  inSpellDocumentWithTag:[self spellCheckerDocumentTag]];
    [self.layoutManager setBackgroundLayoutEnabled:NO];
    NSCell *cell = [self.resultsTable preparedCellAtColumn:0 row:self.resultsTable.selectedRow];
    return cell ? [words arrayByAddingObject:cell.stringValue] : words;
}
@end
)"},
        // Code of the 10.6 era without ARC: a view snapshot and a document read the old way, a table's index path,
        // an instance variable looked up by name, a web view's selection, a legacy picture, a thread's cleanup
        // handler around its loop, and zlib's configuration header.
        {"LegacySnapshotsRuntimeIvarsAndThreadCleanup", onMac("x86_64-apple-macosx10.6", false), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>
#import <objc/runtime.h>
#import <pthread.h>
#import <sys/socket.h>
#include <zconf.h>

static void TDUnlockOnCleanup(void *lock) { pthread_mutex_unlock((pthread_mutex_t *)lock); }

static void *TDPingLoop(void *lock) {
    pthread_mutex_lock((pthread_mutex_t *)lock);
    pthread_cleanup_push(TDUnlockOnCleanup, lock);
    char address[SOCK_MAXADDRLEN];
    uInt length = (uInt)sizeof(address);
    (void)length;
    pthread_testcancel();
    pthread_cleanup_pop(1);
    return NULL;
}

@interface TDExporter : NSObject
@property (assign) WebView *webView;
@end

@implementation TDExporter
- (void)startPinging {
    static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_t thread;
    if (pthread_create(&thread, NULL, TDPingLoop, &lock) == 0) pthread_detach(thread);
    NSInvocationOperation *load = [[[NSInvocationOperation alloc] initWithTarget:self selector:@selector(snapshotOfView:)
                                                                          object:nil] autorelease];
    [load setThreadPriority:[NSThread threadPriority]];
    [NSThread currentThread].threadPriority = 0.5;
}
- (NSBitmapImageRep *)snapshotOfView:(NSView *)view {
    [view lockFocus];
    NSBitmapImageRep *rep = [[[NSBitmapImageRep alloc] initWithFocusedViewRect:view.bounds] autorelease];
    [view unlockFocus];
    return rep;
}
- (NSMutableAttributedString *)licenceAtPath:(NSString *)path {
    NSDictionary *attributes = nil;
    return [[[NSMutableAttributedString alloc] initWithPath:path documentAttributes:&attributes] autorelease];
}
- (NSUInteger)rowOfIndexPath:(NSIndexPath *)indexPath {
    NSUInteger indexes[2] = {0, 0};
    [indexPath getIndexes:indexes];
    return indexes[1];
}
- (id)ivarNamed:(const char *)name ofObject:(id)object {
    void *value = NULL;
    return object_getInstanceVariable(object, name, &value) ? (id)value : nil;
}
- (NSString *)selectedText {
    DOMRange *range = [self.webView selectedDOMRange];
    return range ? range.text : nil;
}
- (NSData *)pictureDataOf:(NSImage *)image {
    for (NSImageRep *rep in image.representations) {
        if ([rep isKindOfClass:[NSPICTImageRep class]]) return [(NSPICTImageRep *)rep PICTRepresentation];
    }
    return nil;
}
@end
)"},
        // A framework's umbrella header that imports its AppKit categories only where AppKit was imported before it,
        // by the include guard of AppKitDefines.h.
        {"CategoriesImportedWhereAppKitsDefinesWereImported", onMac(), R"(
#import <Cocoa/Cocoa.h>

#ifdef _APPKITDEFINES_H
@interface NSColor (TDHex)
+ (NSColor *)td_colorWithHex:(NSInteger)hex;
@end
#endif

NSColor *TDBackground(void) { return [NSColor td_colorWithHex:0xFFFFFF]; }
)"},
        // A window that is its own delegate and hands each delegate message on to a second delegate: where its sheets
        // appear, its zoomed frame, its undo manager.
        {"WindowForwardingItsDelegateMessages", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDAppStoreWindow : NSWindow <NSWindowDelegate>
@property (nonatomic, assign) id<NSWindowDelegate> secondaryDelegate;
@end

@implementation TDAppStoreWindow
- (NSRect)window:(NSWindow *)window willPositionSheet:(NSWindow *)sheet usingRect:(NSRect)rect {
    if ([self.secondaryDelegate respondsToSelector:_cmd]) {
        return [self.secondaryDelegate window:window willPositionSheet:sheet usingRect:rect];
    }
    rect.origin.y = NSHeight(window.frame) - 38;
    return rect;
}
- (NSRect)windowWillUseStandardFrame:(NSWindow *)window defaultFrame:(NSRect)newFrame {
    return [self.secondaryDelegate respondsToSelector:_cmd]
               ? [self.secondaryDelegate windowWillUseStandardFrame:window defaultFrame:newFrame]
               : newFrame;
}
- (void)windowDidEndSheet:(NSNotification *)notification {
    if ([self.secondaryDelegate respondsToSelector:_cmd]) [self.secondaryDelegate windowDidEndSheet:notification];
}
- (NSUndoManager *)windowWillReturnUndoManager:(NSWindow *)window {
    return [self.secondaryDelegate respondsToSelector:_cmd] ? [self.secondaryDelegate windowWillReturnUndoManager:window]
                                                             : nil;
}
@end
)"},
        // An alert controller presented over another: it redeclares the containment category's parentViewController
        // as a writable weak property of its own and reads the instance variable synthesized for it.
        {"ViewControllerRedeclaringItsParentWritable", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDAlertController : NSViewController
@property (nonatomic, weak) NSViewController *_Nullable parentViewController;
@property (nonatomic, weak) NSViewController *presentingViewController;
@end

@implementation TDAlertController
- (void)show {
    if (_parentViewController) {
        NSWindow *parentWindow = _parentViewController.view.window;
        [parentWindow addChildWindow:self.view.window ordered:NSWindowAbove];
    } else if (_presentingViewController) {
        [_presentingViewController presentViewControllerAsSheet:self];
    }
    [self.childViewControllers.firstObject removeFromParentViewController];
}
@end
)"},
        // An application that still supports macOS 10.9: it sets check boxes' states with the typed constants, which
        // need no newer system, and guards the placeholder colour by the release that brought it.
        {"StateConstantsAndPlaceholderColourOnAnOlderSystem",
         {"MacOSX", "x86_64-apple-macosx10.9", "objective-c", true, false, {}},
         R"(
#import <Cocoa/Cocoa.h>

@interface TDStatusController : NSObject
@property (nonatomic, strong) IBOutlet NSButton *trueViewCheckbox;
@property (nonatomic, strong) IBOutlet NSTextField *field;
@end

@implementation TDStatusController
- (void)disable {
    [self.trueViewCheckbox setState:NSControlStateValueOff];
    if (self.trueViewCheckbox.state == NSControlStateValueMixed) self.trueViewCheckbox.state = NSControlStateValueOn;
}
- (void)setPlaceholder:(NSString *)text {
    NSColor *color = NSColor.grayColor;
    if (@available(macOS 10.10, *)) color = NSColor.placeholderTextColor;
    self.field.placeholderAttributedString =
        [[NSAttributedString alloc] initWithString:text attributes:@{NSForegroundColorAttributeName : color}];
}
@end
)"},
        // A login window marks its token fields as one-time codes, so that the system offers the code it received,
        // and opens the help book at the page about tokens.
        {"OneTimeCodeFieldsAndTheirHelpPage", onMac("x86_64-apple-macosx10.10"), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

@interface TDLoginWindowController : NSWindowController
@property (nonatomic, strong) IBOutlet NSSecureTextField *securityToken;
@property (nonatomic, strong) IBOutlet NSTextField *visibleSecurityToken;
@property (nonatomic, strong) IBOutlet NSTextView *notes;
@end

@implementation TDLoginWindowController
- (void)windowDidLoad {
    if (@available(macOS 11.0, *)) {
        [self.securityToken setContentType:NSTextContentTypeOneTimeCode];
        self.visibleSecurityToken.contentType = NSTextContentTypeOneTimeCode;
        if ([self.notes.contentType isEqualToString:NSTextContentTypePassword]) self.notes.contentType = nil;
    }
}
- (IBAction)showTokenHelp:(id)sender {
    CFStringRef book = (__bridge CFStringRef)[NSBundle.mainBundle objectForInfoDictionaryKey:@"CFBundleHelpBookName"];
    OSStatus status = AHGotoPage(book, CFSTR("tokens.html"), CFSTR("one-time-codes"));
    if (status != noErr) AHSearch(book, CFSTR("token"));
}
@end
)"},
        // An old chat client makes its menus in the menus' zone and lists the image files it can open.
        {"MenusInTheirZoneAndImageFileTypesOnAnOlderSystem",
         {"MacOSX", "x86_64-apple-macosx10.6", "objective-c", false, false, {}},
         R"(
#import <Cocoa/Cocoa.h>

NSMenu *TDMakeMenu(NSString *title) {
    NSMenu *menu = [[NSMenu allocWithZone:[NSMenu menuZone]] initWithTitle:title];
    [NSMenu setMenuZone:NULL];
    return menu;
}

BOOL TDCanOpen(NSString *extension) {
    return [[NSImage imageFileTypes] containsObject:extension] ||
           [[NSImage imageUnfilteredFileTypes] containsObject:extension];
}
)"},
        // A system monitor's menu-bar window: colours of its own bundle's catalog, a radio matrix made of a cell class,
        // the cursor of a drag area, drawing into the window's own context, and the task of another process for its
        // memory figures.
        {"MonitorWindowWithBundleColorsAndAnotherProcessesTask",
         {"MacOSX", "x86_64-apple-macosx10.13", "objective-c", false, false, {"-Wno-deprecated-declarations"}},
         R"(
#import <Cocoa/Cocoa.h>
#import <mach/mach_traps.h>

NSMatrix *TDModeMatrix(NSRect frame) {
    NSColor *accent = [NSColor colorNamed:@"Accent" bundle:[NSBundle bundleForClass:[NSMatrix class]]];
    NSMatrix *matrix = [[NSMatrix alloc] initWithFrame:frame mode:NSRadioModeMatrix cellClass:[NSButtonCell class]
                                          numberOfRows:2 numberOfColumns:1];
    matrix.backgroundColor = accent ?: [NSColor windowBackgroundColor];
    return matrix;
}

void TDPrepareDragArea(NSWindow *window, NSCursor *cursor) {
    [cursor setOnMouseEntered:YES];
    if (!cursor.isSetOnMouseExited) [cursor setOnMouseExited:NO];
    CGContextRef context = [window.graphicsContext CGContext];
    CGContextFlush(context);
}

BOOL TDCanReadTaskOf(pid_t pid) {
    mach_port_name_t task = MACH_PORT_NULL;
    int owner = 0;
    return task_for_pid(mach_task_self(), pid, &task) == KERN_SUCCESS && pid_for_task(task, &owner) == KERN_SUCCESS;
}
)"},
        // template images.
        {"TouchBarButtonsToAddAndRemoveRows", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>

@interface TDDurationSettingsViewController : NSViewController
@property (nonatomic) NSButton *touchBarAddDurationButton;
@property (nonatomic) NSButton *touchBarRemoveDurationButton;
@end

@implementation TDDurationSettingsViewController
- (void)configureTouchBarButtons {
    self.touchBarAddDurationButton.image = [NSImage imageNamed:NSImageNameTouchBarAddTemplate];
    self.touchBarRemoveDurationButton.image = [NSImage imageNamed:NSImageNameTouchBarRemoveTemplate];
    self.touchBarRemoveDurationButton.enabled = NO;
}
@end
)"},
        // A window controller and a view controller whose superclasses take their text fields' editing notifications
        // pass them on to super: every object declares them, whatever protocols its class adopts.
        {"TextEditingNotificationsPassedOnToSuper", onMac("x86_64-apple-macosx10.14"), R"(
#import <Cocoa/Cocoa.h>

@interface TDTerminalWindowController : NSWindowController
@property (nonatomic) NSTextField *titleField;
@end

@implementation TDTerminalWindowController
- (void)controlTextDidChange:(NSNotification *)notification {
    if (notification.object != self.titleField) {
        [super controlTextDidChange:notification];
    }
}
@end

@interface TDPreferencesViewController : NSViewController
@end

@interface TDGeneralPreferencesViewController : TDPreferencesViewController <NSTextFieldDelegate>
@end

@implementation TDGeneralPreferencesViewController
- (void)controlTextDidBeginEditing:(NSNotification *)notification {
    [super controlTextDidBeginEditing:notification];
}
- (void)controlTextDidEndEditing:(NSNotification *)notification {
    [super controlTextDidEndEditing:notification];
}
@end
)"},
        // A keyboard-shortcut framework maps the standard key bindings to the responder's action methods by selector,
        // with undeclared selectors reported, and a text field's editor passes the visual movements on to super.
        {"StandardKeyBindingActionsNamedBySelector",
         {"MacOSX", "x86_64-apple-macosx10.13", "objective-c", true, false, {"-Wundeclared-selector"}},
         R"(
#import <Cocoa/Cocoa.h>

@interface TDShortcutMonitor : NSObject
- (void)addAction:(SEL)action forKeyEquivalent:(NSString *)keyEquivalent;
@end

void TDAddStandardShortcuts(TDShortcutMonitor *m) {
    [m addAction:@selector(moveToBeginningOfParagraphAndModifySelection:) forKeyEquivalent:@"⇧⌥↑"];
    [m addAction:@selector(moveToEndOfParagraphAndModifySelection:) forKeyEquivalent:@"⇧⌥↓"];
    [m addAction:@selector(pageDownAndModifySelection:) forKeyEquivalent:@"⇧⌃V"];
    [m addAction:@selector(pageUpAndModifySelection:) forKeyEquivalent:@"⇧⌥V"];
    [m addAction:@selector(moveParagraphForwardAndModifySelection:) forKeyEquivalent:@"⇧⌃↓"];
    [m addAction:@selector(moveParagraphBackwardAndModifySelection:) forKeyEquivalent:@"⇧⌃↑"];
    [m addAction:@selector(moveWordRightAndModifySelection:) forKeyEquivalent:@"⇧⌥→"];
    [m addAction:@selector(moveWordLeftAndModifySelection:) forKeyEquivalent:@"⇧⌥←"];
    [m addAction:@selector(moveToLeftEndOfLine:) forKeyEquivalent:@"⌘←"];
    [m addAction:@selector(moveToRightEndOfLine:) forKeyEquivalent:@"⌘→"];
    [m addAction:@selector(moveToLeftEndOfLineAndModifySelection:) forKeyEquivalent:@"⇧⌘←"];
    [m addAction:@selector(moveToRightEndOfLineAndModifySelection:) forKeyEquivalent:@"⇧⌘→"];
    [m addAction:@selector(insertContainerBreak:) forKeyEquivalent:@"⌃⌥↩"];
    [m addAction:@selector(insertSingleQuoteIgnoringSubstitution:) forKeyEquivalent:@"⌃'"];
    [m addAction:@selector(insertDoubleQuoteIgnoringSubstitution:) forKeyEquivalent:@"⌃\""];
    [m addAction:@selector(makeBaseWritingDirectionNatural:) forKeyEquivalent:@"⌃⌘N"];
    [m addAction:@selector(makeBaseWritingDirectionLeftToRight:) forKeyEquivalent:@"⌃⌘L"];
    [m addAction:@selector(makeBaseWritingDirectionRightToLeft:) forKeyEquivalent:@"⌃⌘R"];
    [m addAction:@selector(makeTextWritingDirectionNatural:) forKeyEquivalent:@"⌃⌥⌘N"];
    [m addAction:@selector(makeTextWritingDirectionLeftToRight:) forKeyEquivalent:@"⌃⌥⌘L"];
    [m addAction:@selector(makeTextWritingDirectionRightToLeft:) forKeyEquivalent:@"⌃⌥⌘R"];
    [m addAction:@selector(quickLookPreviewItems:) forKeyEquivalent:@"⌘Y"];
    [m addAction:@selector(moveWordRight:) forKeyEquivalent:@"⌥→"];
    [m addAction:@selector(cancelOperation:) forKeyEquivalent:@"⌘."];
}

@interface TDFieldEditor : NSTextView
@end

@implementation TDFieldEditor
- (void)moveToLeftEndOfLine:(id)sender {
    [super moveToLeftEndOfLine:sender];
}
- (void)moveWordRightAndModifySelection:(id)sender {
    [super moveWordRightAndModifySelection:sender];
}
- (void)pageUpAndModifySelection:(id)sender {
    [self.nextResponder pageUpAndModifySelection:sender];
}
@end
)"},
    };
    // The reference stays valid after the call, because the static vector lives until the program
    // exits.
    return cases;
}

// The fixture adds nothing to TestWithParam. GetParam() in the test body returns the AppKitCase
// for the current instantiation, and that value carries everything the check needs.
class SDKStandInAppKitTest : public ::testing::TestWithParam<AppKitCase> {};

// Runs once per case in appKitCases and hands the whole case to expectCleanParse: its name, its
// settings and its code. The suite's pass or fail for a given snippet is decided there. Errors or
// warnings are reported under that case's own test name, so one failing snippet does not hide the
// others.
TEST_P(SDKStandInAppKitTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Returns the case's own name as gtest's parameter name. For example, the entry named
// OpenGLViewsContextsAndPixelFormats runs as
// AppKit/SDKStandInAppKitTest.ParsesWithoutErrorsOrWarnings/OpenGLViewsContextsAndPixelFormats. A
// --gtest_filter can then select a snippet by the name written in the list rather than by its
// index.
std::string appKitCaseName(const ::testing::TestParamInfo<AppKitCase> &info) { return info.param.name; }

// The prefix AppKit is the first part of every generated test name. ValuesIn reads the vector
// returned by appKitCases, and appKitCaseName turns each element into the part after the slash.
INSTANTIATE_TEST_SUITE_P(AppKit, SDKStandInAppKitTest, ::testing::ValuesIn(appKitCases()), appKitCaseName);

// Real code imports single AppKit headers as well as the umbrella: each header brings what its declarations use.
TEST(SDKStandInAppKitHeaderTest, EachHeaderParsesOnItsOwn) {
    // Built by appending the framework's Headers directory to the SDK root that sdkPath returns
    // for "MacOSX", the same SDK name onMac puts in its settings. The string is converted to a
    // std::filesystem::path so it can be iterated.
    const std::filesystem::path headers = sdkPath("MacOSX") + "/System/Library/Frameworks/AppKit.framework/Headers";
    // Holds one line per problem, in the form "header: problem", so a single run reports every
    // header that fails instead of stopping at the first.
    std::vector<std::string> failing;
    // Walks only the top level of Headers. The entries "." and ".." are never yielded, and the
    // order is unspecified, so the order of the lines in the failure message can change between
    // systems. If the directory is missing, the iterator's constructor throws
    // std::filesystem::error; gtest catches it and reports the test as failed.
    for (const auto &entry : std::filesystem::directory_iterator(headers)) {
        // Imports the header by its framework path, the way application code spells it. For an
        // entry named NSClipView.h the snippet is "#import <AppKit/NSClipView.h>" followed by a
        // newline, so the unit holds exactly one complete line. Every entry in the directory is
        // imported this way, whatever its extension.
        const std::string code = "#import <AppKit/" + entry.path().filename().string() + ">\n";
        // Parses with the default macOS settings from onMac(): x86_64, a 10.13 deployment target,
        // Objective-C and ARC on. The snippet path is the one snippetPath gives for "objective-c".
        // The code string is declared earlier in the same loop body, so it lives at least as long
        // as the unit that receives its address.
        ParsedUnit unit(snippetPath("objective-c"), onMac(), &code);
        // Each string from problems() is kept. A header that yields none adds nothing, so a fully
        // clean SDK leaves failing empty.
        for (const std::string &problem : unit.problems()) {
            // Prefixes the header's file name, so a line reads like "NSClipView.h: " followed by
            // the problem text, and one header's several problems stay grouped under its name.
            failing.push_back(entry.path().filename().string() + ": " + problem);
        }
    }
    // PrintToString shows every collected line in a single failure message. EXPECT rather than
    // ASSERT makes no difference here, because this is the test's last statement.
    EXPECT_TRUE(failing.empty()) << ::testing::PrintToString(failing);
}

} // namespace
