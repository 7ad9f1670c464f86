// Checks the macOS SDK stand-in against what long-lived desktop applications write: display links with Cocoa alone and
// images and colours on the pasteboard; the input-monitoring permission; an editor's view answering the spelling panel;
// script callbacks held as managed values and displays identified by UUID; image browser views with their data sources,
// cells and drop operations, and Quartz imported as a module; Core Data's model migration with mapping models and
// custom entity policies; documents run with the sheet-style delegate callbacks; rule editors' rows; control styles of
// earlier releases; the address book's people, their multi-values and the people picker; URL downloads; aggregate audio
// devices; Quartz Composer's plug-ins; AppleScript through the Open Scripting Architecture; property lists and
// collectables of the garbage-collected era; user identities, login items and executable architectures; bitmaps,
// pasteboards and selection rectangles of a cursor editor; audit tokens and path lengths through modules; icon
// families, path completion and keychain certificates of the CSSM era; classes available from the release of URL
// sessions; media keys and Now Playing; haptic feedback; head tracking of headphones; audio units' output and views;
// Quick Look's preview views, preview extensions (view-based, and data-based with their replies) and thumbnails;
// affine transforms boxed with Foundation alone; the open panel's sheets, secure input, icons in Quartz and the File
// Manager's parameter blocks and volume information of a notes application of the Tiger era; forms, menus searched
// by represented object and nibs found by path of a text editor of the Leopard era; a code editor's layout manager,
// text view and colour schemes in property-list streams; a feed reader's symbol images, floating rows and files
// named by type; and
// the download status of files in iCloud; an IRC client's certificate panels, cipher suites and script sink; a Git
// client's visible invisibles through the layout manager's glyph properties; a shortcut recorder's tool tips, key-view
// state, data assets and traces; a clipboard history's PICT pictures and text clipping icons; a Git client's
// Core Animation header, push buttons and screenshots attached to its UI tests; a radio player's audio file stream
// parsed into an audio queue; a package manager's toolbar over the sidebar and its badge controls sized; an IRC
// client's log scrolled through the legacy document model and its system SOCKS proxy; a DOS emulator's shaders,
// forward-compatible notifications and CMYK printing; a window manager's OCUnit test cases; a softphone's Contacts
// action plug-ins and the address book as a module; a Git client's generic password attributes, drag images and
// rich text; a fan controller's kernel interfaces; a notifier's calendar store of the Lion era; a launcher's exception
// handler with stack traces, string transforms, filtered pasteboards, context menus in a font, Apple event priorities
// and microsecond ticks, its alias files, hot-key modifiers and accelerated displays; a Core Data code generator's
// model flags and its template engine's guards on Foundation's version numbers; a plug-in manager's images by
// reference and archived class names; a simulator controller's processes on a volume, links by URL and capture
// codecs. Each case is a snippet
// written as such applications write it; it must parse without errors or warnings, the SDK's own headers included.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

struct MacApplicationCase {
    const char *name;
    ParseSettings settings;
    std::string code;
};

std::ostream &operator<<(std::ostream &stream, const MacApplicationCase &macCase) { return stream << macCase.name; }

ParseSettings onMac(const std::string &triple = "x86_64-apple-macosx10.14", bool arc = true) {
    return {"MacOSX", triple, "objective-c", arc, false, {}};
}

const char *const kBoxedAffineTransform = R"(
#import <Foundation/Foundation.h>

@interface NSValue (TDAnimation)
+ (NSValue *)td_valueWithCGAffineTransform:(CGAffineTransform)transform;
- (CGAffineTransform)td_CGAffineTransformValue;
@end

@implementation NSValue (TDAnimation)
+ (NSValue *)td_valueWithCGAffineTransform:(CGAffineTransform)transform {
    return [NSValue valueWithBytes:&transform objCType:@encode(CGAffineTransform)];
}
- (CGAffineTransform)td_CGAffineTransformValue {
    CGAffineTransform transform = CGAffineTransformIdentity;
    [self getValue:&transform];
    return CGAffineTransformIsIdentity(transform) ? CGAffineTransformMakeScale(1, 1) : transform;
}
@end
)";

// A Quartz Composer patch: ports as @dynamic input and output properties described by their attributes, ports added
// and removed at run time, image input read as a buffer and image output from one, and the settings pane's
// controller. Quartz Composer's headers carry no nullability annotations, so a plug-in passes NULL where it pleases.
const char *const kQuartzComposerPlugIn = R"(
#define GL_SILENCE_DEPRECATION 1
#import <Quartz/Quartz.h>
#import <OpenGL/CGLMacro.h>

@interface TDBlurPlugIn : QCPlugIn
@property (assign) double inputRadius;
@property (assign) CGColorRef inputTint;
@property (assign) id<QCPlugInInputImageSource> inputImage;
@property (strong) id<QCPlugInOutputImageProvider> outputImage;
@end

static void TDReleaseBuffer(const void *address, void *context) {}

@implementation TDBlurPlugIn
@dynamic inputRadius, inputTint, inputImage, outputImage;
+ (NSDictionary *)attributes {
    return @{QCPlugInAttributeNameKey : @"Blur", QCPlugInAttributeDescriptionKey : @"Blurs an image"};
}
+ (NSDictionary *)attributesForPropertyPortWithKey:(NSString *)key {
    if ([key isEqualToString:@"inputRadius"]) {
        return @{QCPortAttributeNameKey : @"Radius", QCPortAttributeDefaultValueKey : @1.0,
                 QCPortAttributeMinimumValueKey : @0.0, QCPortAttributeMaximumValueKey : @10.0};
    }
    return @{QCPortAttributeNameKey : @"Mode", QCPortAttributeMenuItemsKey : @[ @"Box", @"Gaussian" ]};
}
+ (NSArray *)sortedPropertyPortKeys { return @[ @"inputImage", @"inputRadius" ]; }
+ (QCPlugInExecutionMode)executionMode { return kQCPlugInExecutionModeProcessor; }
+ (QCPlugInTimeMode)timeMode { return kQCPlugInTimeModeNone; }
+ (NSArray *)plugInKeys { return @[ @"passes" ]; }
- (id)serializedValueForKey:(NSString *)key { return [super serializedValueForKey:key]; }
- (QCPlugInViewController *)createViewController {
    return [[QCPlugInViewController alloc] initWithPlugIn:self viewNibName:@"Settings"];
}
- (BOOL)execute:(id<QCPlugInContext>)context atTime:(NSTimeInterval)time withArguments:(NSDictionary *)arguments {
    if ([self didValueForInputKeyChange:@"inputRadius"] && self.inputRadius > 5) {
        [self addInputPortWithType:QCPortTypeStructure forKey:@"values0"
                    withAttributes:@{QCPortAttributeNameKey : @"Values", QCPortAttributeTypeKey : QCPortTypeNumber}];
        [self removeInputPortForKey:@"values0"];
    }
    id<QCPlugInInputImageSource> image = [self valueForInputKey:@"inputImage"];
    if (![image lockBufferRepresentationWithPixelFormat:QCPlugInPixelFormatARGB8 colorSpace:[context colorSpace]
                                              forBounds:[image imageBounds]]) {
        return NO;
    }
    CGColorSpaceRef space = [image bufferColorSpace];
    self.outputImage = [context outputImageProviderFromBufferWithPixelFormat:QCPlugInPixelFormatBGRA8
                                                                  pixelsWide:[image bufferPixelsWide]
                                                                  pixelsHigh:[image bufferPixelsHigh]
                                                                 baseAddress:[image bufferBaseAddress]
                                                                 bytesPerRow:[image bufferBytesPerRow]
                                                             releaseCallback:TDReleaseBuffer
                                                              releaseContext:NULL
                                                                  colorSpace:space
                                                            shouldColorMatch:YES];
    [image unlockBufferRepresentation];
    CGLContextObj cgl_ctx = [context CGLContextObj];
    glFlush();
    return cgl_ctx != NULL;
}
@end
)";

const std::vector<MacApplicationCase> &macApplicationCases() {
    static const std::vector<MacApplicationCase> cases = {
        // A terminal's instant replay: the shareable windows asked for, a stream of one window's frames with its
        // configuration and sample output, a screenshot of a display, and the recording played in AVKit's player
        // view with its controls, trimming and full-screen delegate.
        {"ScreenCaptureStreamsPlayedInAPlayerView", onMac("arm64-apple-macosx14.0"), R"(
#import <Cocoa/Cocoa.h>
#import <ScreenCaptureKit/ScreenCaptureKit.h>
#import <AVKit/AVKit.h>

@interface TDReplayRecorder : NSObject <SCStreamOutput, SCStreamDelegate, AVPlayerViewDelegate>
@property (nonatomic, strong) SCStream *stream;
@property (nonatomic, strong) AVPlayerView *playerView;
@property (nonatomic) NSInteger frames;
@end

@implementation TDReplayRecorder
- (void)recordWindowNumber:(CGWindowID)number {
    [SCShareableContent getShareableContentExcludingDesktopWindows:YES onScreenWindowsOnly:YES
                                                 completionHandler:^(SCShareableContent *content, NSError *error) {
        for (SCWindow *window in content.windows) {
            if (window.windowID != number || ![window.owningApplication.bundleIdentifier hasPrefix:@"com."]) {
                continue;
            }
            SCContentFilter *filter = [[SCContentFilter alloc] initWithDesktopIndependentWindow:window];
            SCStreamConfiguration *configuration = [[SCStreamConfiguration alloc] init];
            configuration.width = (size_t)CGRectGetWidth(window.frame) * 2;
            configuration.height = (size_t)CGRectGetHeight(window.frame) * 2;
            configuration.minimumFrameInterval = CMTimeMake(1, 30);
            configuration.pixelFormat = kCVPixelFormatType_32BGRA;
            configuration.showsCursor = NO;
            configuration.queueDepth = 5;
            self.stream = [[SCStream alloc] initWithFilter:filter configuration:configuration delegate:self];
            NSError *addError = nil;
            if (![self.stream addStreamOutput:self type:SCStreamOutputTypeScreen
                           sampleHandlerQueue:dispatch_get_main_queue() error:&addError]) {
                NSLog(@"%@ %@", addError, error);
                return;
            }
            [self.stream startCaptureWithCompletionHandler:^(NSError *startError) {
                if ([startError.domain isEqualToString:SCStreamErrorDomain] &&
                    startError.code == SCStreamErrorUserDeclined) {
                    NSLog(@"declined");
                }
            }];
        }
    }];
}

- (void)stream:(SCStream *)stream didOutputSampleBuffer:(CMSampleBufferRef)sampleBuffer ofType:(SCStreamOutputType)type {
    if (type != SCStreamOutputTypeScreen || !CMSampleBufferIsValid(sampleBuffer)) {
        return;
    }
    CFArrayRef attachments = CMSampleBufferGetSampleAttachmentsArray(sampleBuffer, false);
    NSDictionary *info = attachments ? (__bridge NSDictionary *)CFArrayGetValueAtIndex(attachments, 0) : nil;
    if ([info[SCStreamFrameInfoStatus] integerValue] == SCFrameStatusComplete) {
        self.frames += 1;
    }
}

- (void)stream:(SCStream *)stream didStopWithError:(NSError *)error {
    [self.stream stopCaptureWithCompletionHandler:nil];
}

- (void)screenshotOfDisplay:(SCDisplay *)display {
    SCContentFilter *filter = [[SCContentFilter alloc] initWithDisplay:display excludingWindows:@[]];
    [SCScreenshotManager captureImageWithFilter:filter configuration:[[SCStreamConfiguration alloc] init]
                              completionHandler:^(CGImageRef image, NSError *error) {
        NSLog(@"%zu x %zu %ld", image ? CGImageGetWidth(image) : 0, image ? CGImageGetHeight(image) : 0,
              (long)display.width);
    }];
}

- (void)playMovieAtURL:(NSURL *)url inView:(NSView *)container {
    self.playerView = [[AVPlayerView alloc] initWithFrame:container.bounds];
    self.playerView.player = [AVPlayer playerWithURL:url];
    self.playerView.controlsStyle = AVPlayerViewControlsStyleFloating;
    self.playerView.showsFrameSteppingButtons = YES;
    self.playerView.videoGravity = AVLayerVideoGravityResizeAspect;
    self.playerView.delegate = self;
    [container addSubview:self.playerView];
    if (self.playerView.canBeginTrimming) {
        [self.playerView beginTrimmingWithCompletionHandler:^(AVPlayerViewTrimResult result) {
            if (result == AVPlayerViewTrimOKButton) {
                [self.playerView flashChapterNumber:1 chapterTitle:@"Trimmed"];
            }
        }];
    }
}

- (void)playerViewDidExitFullScreen:(AVPlayerView *)playerView {
    [playerView.player pause];
}
@end
)"},
        // A terminal's browser panel: pages of its own URL scheme answered by a handler, and links that become
        // downloads, written where the download delegate decides.
        {"WebViewSchemeHandlerAndDownloads", onMac("arm64-apple-macosx12.0"), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>

@interface TDBrowserPanel : NSObject <WKURLSchemeHandler, WKNavigationDelegate, WKDownloadDelegate>
@property (nonatomic, strong) WKWebView *webView;
@property (nonatomic, strong) NSMutableArray<WKDownload *> *downloads;
@end

@implementation TDBrowserPanel
- (instancetype)init {
    if ((self = [super init])) {
        WKWebViewConfiguration *configuration = [[WKWebViewConfiguration alloc] init];
        [configuration setURLSchemeHandler:self forURLScheme:@"td-internal"];
        NSAssert([configuration urlSchemeHandlerForURLScheme:@"td-internal"] == self, @"registered");
        _webView = [[WKWebView alloc] initWithFrame:NSZeroRect configuration:configuration];
        _webView.navigationDelegate = self;
        _downloads = [NSMutableArray array];
    }
    return self;
}

- (void)webView:(WKWebView *)webView startURLSchemeTask:(id<WKURLSchemeTask>)urlSchemeTask {
    NSData *page = [@"<h1>Settings</h1>" dataUsingEncoding:NSUTF8StringEncoding];
    [urlSchemeTask didReceiveResponse:[[NSURLResponse alloc] initWithURL:urlSchemeTask.request.URL
                                                                MIMEType:@"text/html"
                                                   expectedContentLength:(NSInteger)page.length
                                                        textEncodingName:@"utf-8"]];
    [urlSchemeTask didReceiveData:page];
    [urlSchemeTask didFinish];
}

- (void)webView:(WKWebView *)webView stopURLSchemeTask:(id<WKURLSchemeTask>)urlSchemeTask {
}

- (void)webView:(WKWebView *)webView
    decidePolicyForNavigationAction:(WKNavigationAction *)navigationAction
                    decisionHandler:(void (^)(WKNavigationActionPolicy))decisionHandler {
    decisionHandler(navigationAction.shouldPerformDownload ? WKNavigationActionPolicyDownload
                                                           : WKNavigationActionPolicyAllow);
}

- (void)webView:(WKWebView *)webView
    navigationAction:(WKNavigationAction *)navigationAction
    didBecomeDownload:(WKDownload *)download {
    download.delegate = self;
    [self.downloads addObject:download];
}

- (void)download:(WKDownload *)download
    decideDestinationUsingResponse:(NSURLResponse *)response
                 suggestedFilename:(NSString *)suggestedFilename
                 completionHandler:(void (^)(NSURL *))completionHandler {
    NSURL *folder = [NSFileManager.defaultManager URLsForDirectory:NSDownloadsDirectory inDomains:NSUserDomainMask].firstObject;
    completionHandler([folder URLByAppendingPathComponent:suggestedFilename]);
}

- (void)download:(WKDownload *)download didFailWithError:(NSError *)error resumeData:(NSData *)resumeData {
    if (resumeData) {
        [self.webView resumeDownloadFromResumeData:resumeData completionHandler:^(WKDownload *resumed) {
            resumed.delegate = self;
        }];
    }
}

- (void)downloadDidFinish:(WKDownload *)download {
    [self.downloads removeObject:download];
    NSLog(@"%@ %f", download.originalRequest.URL, download.progress.fractionCompleted);
}
@end
)"},
        // A web-based Mac app's walk over the legacy document model, each class imported from its own header: the
        // attributes of a node as a named node map, their names and values, and the node kinds.
        {"LegacyDocumentModelAttributesFromTheirOwnHeaders", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/DOMNode.h>
#import <WebKit/DOMNamedNodeMap.h>
#import <WebKit/DOMAttr.h>
#import <WebKit/DOMElement.h>

NSDictionary<NSString *, NSString *> *TDAttributesOfNode(DOMNode *node) {
    NSMutableDictionary<NSString *, NSString *> *attributes = [NSMutableDictionary dictionary];
    if (node.nodeType != DOM_ELEMENT_NODE || ![node hasAttributes]) {
        return attributes;
    }
    DOMNamedNodeMap *map = node.attributes;
    for (unsigned index = 0; index < map.length; ++index) {
        DOMAttr *attribute = (DOMAttr *)[map item:index];
        attributes[attribute.name] = attribute.value;
    }
    DOMAttr *href = (DOMAttr *)[map getNamedItem:@"href"];
    if (href.ownerElement && [(DOMElement *)node getAttributeNode:@"href"] == href) {
        attributes[@"link"] = href.value;
    }
    return attributes;
}
)"},
        // A privacy monitor: it names the cameras and microphones from the headers of their classes, tells which
        // attributions came and went as ordered-collection differences, asks whether the device is in use, and
        // checks its own helper's security session and the restricted flag of its files.
        // A launcher's check for the screen-recording permission: a display stream created on a dispatch queue
        // returns NULL when the user has not granted it; the handler reads each frame's updated rectangles.
        {"ScreenRecordingPermissionProbedWithADisplayStream", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <CoreGraphics/CGDisplayStream.h>

BOOL TDCanRecordScreen(NSScreen *screen) {
    CGDirectDisplayID display = [screen.deviceDescription[@"NSScreenNumber"] unsignedIntValue];
    CGDisplayStreamRef stream = CGDisplayStreamCreateWithDispatchQueue(
        display, 1, 1, 'BGRA', nil, dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0),
        ^(CGDisplayStreamFrameStatus status, uint64_t displayTime, IOSurfaceRef frameSurface,
          CGDisplayStreamUpdateRef updateRef) {
            size_t count = 0;
            if (status == kCGDisplayStreamFrameStatusFrameComplete)
                CGDisplayStreamUpdateGetRects(updateRef, kCGDisplayStreamUpdateDirtyRects, &count);
        });
    if (stream == NULL) return NO;
    CGDisplayStreamStop(stream);
    CFRelease(stream);
    return YES;
}
)"},
        // The accessibility permission asked for with an options dictionary cast without a bridge: the functions of
        // the accessibility API are audited for ARC, so the cast is allowed as the argument of one.
        {"AccessibilityTrustAskedWithAnUnbridgedDictionary", onMac(), R"(
#import <Cocoa/Cocoa.h>

BOOL TDHasAccessibilityPermission(void) {
    NSDictionary *options = @{(__bridge id)kAXTrustedCheckOptionPrompt : @NO};
    return AXIsProcessTrustedWithOptions((CFDictionaryRef)options);
}
)"},
        // The input-monitoring permission of a scrolling utility: checked at once, or asked for off the main thread
        // because the request blocks until the user answers; both functions came with macOS 10.15.
        {"InputMonitoringAccessCheckedAndRequested", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <IOKit/hidsystem/IOHIDLib.h>

BOOL TDCanListenToInput(BOOL ask) {
    if (@available(macOS 10.15, *)) {
        const IOHIDRequestType request = kIOHIDRequestTypeListenEvent;
        if (ask) {
            dispatch_async(dispatch_get_global_queue(QOS_CLASS_USER_INITIATED, 0), ^{
                bool granted = IOHIDRequestAccess(request);
                NSLog(@"granted %d", granted);
            });
            return NO;
        }
        IOHIDAccessType access = IOHIDCheckAccess(request);
        return access == kIOHIDAccessTypeGranted && access != kIOHIDAccessTypeUnknown;
    }
    return YES;
}
)"},
        // A window manager scripted in JavaScript: an event handler keeps its callback as a managed value owned by
        // itself, so that the handler and the script's function do not keep each other alive; screens are told
        // apart across reconnections by the UUID ColorSync gives each display.
        {"ScriptCallbacksAsManagedValuesAndDisplaysByUUID", onMac("x86_64-apple-macosx10.12"), R"(
#import <Cocoa/Cocoa.h>
#import <JavaScriptCore/JavaScriptCore.h>

@interface TDHandler : NSObject
@property (strong) JSManagedValue *callback;
@end

@implementation TDHandler
- (instancetype)initWithCallback:(JSValue *)callback {
    if ((self = [super init])) {
        _callback = [JSManagedValue managedValueWithValue:callback andOwner:self];
        JSManagedValue *plain = [[JSManagedValue alloc] initWithValue:callback];
        [callback.context.virtualMachine addManagedReference:plain withOwner:self];
    }
    return self;
}
- (void)callWithArguments:(NSArray *)arguments {
    JSValue *function = self.callback.value;
    if (function != nil) [function callWithArguments:arguments];
}
@end

NSString *TDScreenIdentifier(NSScreen *screen) {
    CGDirectDisplayID display = [screen.deviceDescription[@"NSScreenNumber"] unsignedIntValue];
    CFUUIDRef uuid = CGDisplayCreateUUIDFromDisplayID(display);
    if (uuid == NULL) return nil;
    NSString *identifier = CFBridgingRelease(CFUUIDCreateString(kCFAllocatorDefault, uuid));
    BOOL same = CGDisplayGetDisplayIDFromUUID(uuid) == display;
    CFRelease(uuid);
    return same ? identifier : nil;
}
)"},
        // An editor plug-in's text view that answers the spelling panel itself (the word chosen in the panel, and a
        // word to ignore), and hands the messages on to a text view, which adopts both protocols.
        {"EditorViewAnswersTheSpellingPanel", onMac("x86_64-apple-macosx10.13"), R"(
#import <AppKit/AppKit.h>

@interface TDEditorView : NSView <NSTextInputClient, NSUserInterfaceValidations, NSChangeSpelling,
                                  NSIgnoreMisspelledWords>
@property (strong) NSTextView *backing;
@end

@implementation TDEditorView
- (void)changeSpelling:(id)sender {
    id<NSChangeSpelling> target = self.backing;
    [target changeSpelling:sender];
}
- (void)ignoreSpelling:(id)sender {
    id<NSIgnoreMisspelledWords> target = self.backing;
    [target ignoreSpelling:[sender selectedCell]];
}
- (BOOL)validateUserInterfaceItem:(id<NSValidatedUserInterfaceItem>)item {
    return item.action == @selector(changeSpelling:) || item.action == @selector(ignoreSpelling:);
}
- (void)insertText:(id)string replacementRange:(NSRange)range {}
- (void)doCommandBySelector:(SEL)selector {}
- (void)setMarkedText:(id)string selectedRange:(NSRange)selected replacementRange:(NSRange)range {}
- (void)unmarkText {}
- (NSRange)selectedRange { return NSMakeRange(NSNotFound, 0); }
- (NSRange)markedRange { return NSMakeRange(NSNotFound, 0); }
- (BOOL)hasMarkedText { return NO; }
- (NSAttributedString *)attributedSubstringForProposedRange:(NSRange)range actualRange:(NSRangePointer)actual {
    return nil;
}
- (NSArray<NSAttributedStringKey> *)validAttributesForMarkedText { return @[]; }
- (NSRect)firstRectForCharacterRange:(NSRange)range actualRange:(NSRangePointer)actual { return NSZeroRect; }
- (NSUInteger)characterIndexForPoint:(NSPoint)point { return NSNotFound; }
@end
)"},
        // A cursor editor's views with Cocoa alone: a clip view scrolls smoothly on a display link (Core Video comes
        // with AppKit, through Core Image), and an image view drags its image out as an object the pasteboard
        // writes, as it does colours.
        {"DisplayLinksWithCocoaAloneAndImagesOnThePasteboard", onMac("x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>

static CVReturn TDScrollStep(CVDisplayLinkRef link, const CVTimeStamp *now, const CVTimeStamp *outputTime,
                             CVOptionFlags flagsIn, CVOptionFlags *flagsOut, void *context) {
    return kCVReturnSuccess;
}

@interface TDClipView : NSClipView
@property (nonatomic, assign) CVDisplayLinkRef displayLink;
@end

@implementation TDClipView
- (void)viewDidMoveToWindow {
    [super viewDidMoveToWindow];
    if (_displayLink == NULL) {
        CVDisplayLinkCreateWithActiveCGDisplays(&_displayLink);
        CVDisplayLinkSetOutputCallback(_displayLink, &TDScrollStep, (__bridge void *)self);
    }
    CVDisplayLinkSetCurrentCGDisplay(_displayLink, kCGDirectMainDisplay);
    if (!CVDisplayLinkIsRunning(_displayLink)) CVDisplayLinkStart(_displayLink);
}
- (void)dealloc {
    CVDisplayLinkStop(_displayLink);
    CVDisplayLinkRelease(_displayLink);
}
@end

@interface TDImageView : NSImageView
@end

@implementation TDImageView
- (void)mouseDragged:(NSEvent *)event {
    NSDraggingItem *item = [[NSDraggingItem alloc] initWithPasteboardWriter:self.image];
    [item setDraggingFrame:self.bounds contents:self.image];
    [self beginDraggingSessionWithItems:@[ item ] event:event source:(id<NSDraggingSource>)self];
    NSArray<id<NSPasteboardWriting>> *objects = @[ self.image, [NSColor redColor] ];
    [[NSPasteboard generalPasteboard] writeObjects:objects];
    NSArray *read = [[NSPasteboard generalPasteboard] readObjectsForClasses:@[ [NSImage class], [NSColor class] ]
                                                                    options:nil];
    NSLog(@"%lu", (unsigned long)read.count);
}
@end

NSImage *TDFrameImage(CVPixelBufferRef frame, CVImageBufferRef still) {
    CIImage *image = frame != NULL ? [CIImage imageWithCVPixelBuffer:frame]
                                   : [[CIImage alloc] initWithCVImageBuffer:still];
    NSCIImageRep *representation = [NSCIImageRep imageRepWithCIImage:image];
    NSImage *result = [[NSImage alloc] initWithSize:representation.size];
    [result addRepresentation:representation];
    return result;
}
)"},
        // Apple event descriptors of AppleScript's own values (missing value, event identifiers, a script's parent)
        // coerced to the best type, and the scripting component's errors told apart.
        {"AppleScriptValuesTheirBestTypeAndScriptingErrors", onMac("x86_64-apple-macosx10.14", false), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

NSString *TDDescribeScriptValue(NSAppleEventDescriptor *descriptor, OSAError error) {
    switch (error) {
    case errOSACantCoerce: return @"cannot coerce";
    case errOSACorruptData: return @"corrupt data";
    default: break;
    }
    switch ([descriptor descriptorType]) {
    case cMissingValue: return @"missing value";
    case cEventIdentifier: return @"event";
    default: break;
    }
    NSAppleEventDescriptor *parent = [descriptor descriptorForKeyword:pASParent];
    return [[[descriptor coerceToDescriptorType:typeBest] stringValue] stringByAppendingString:parent ? @"^" : @""];
}
)"},
        {"CaptureDevicesAttributionsAndSessions", onMac("x86_64-apple-macosx10.15"), R"(
#import <Cocoa/Cocoa.h>
#import <AVFoundation/AVCaptureDevice.h>
#import <CoreAudio/CoreAudio.h>
#import <Security/AuthSession.h>
#import <sys/stat.h>

@interface TDMonitor : NSObject
@property (nonatomic, copy) NSArray<NSString *> *attributions;
@end

@implementation TDMonitor
- (void)update:(NSArray<NSString *> *)current {
    NSOrderedCollectionDifference<NSString *> *difference = [current differenceFromArray:self.attributions];
    if (!difference.hasChanges) {
        return;
    }
    for (NSOrderedCollectionChange<NSString *> *change in difference.insertions) {
        NSLog(@"started: %@ at %lu", change.object, (unsigned long)change.index);
    }
    for (NSOrderedCollectionChange<NSString *> *change in difference.removals) {
        NSLog(@"stopped: %@", change.object);
    }
    self.attributions = current;
    AVCaptureDevice *camera = [AVCaptureDevice defaultDeviceWithMediaType:AVMediaTypeVideo];
    NSLog(@"%@ (%@) %d", camera.localizedName, camera.manufacturer, camera.isInUseByAnotherApplication);
}

- (BOOL)isRunning:(AudioObjectID)device {
    UInt32 running = 0;
    UInt32 size = sizeof(running);
    AudioObjectPropertyAddress address = {kAudioDevicePropertyDeviceIsRunningSomewhere,
                                          kAudioObjectPropertyScopeGlobal, kAudioObjectPropertyElementMaster};
    return device != kAudioDeviceUnknown &&
           AudioObjectGetPropertyData(device, &address, 0, NULL, &size, &running) == noErr && running != 0;
}

- (BOOL)helperIsInGraphicSession:(NSString *)path {
    SecuritySessionId session = 0;
    SessionAttributeBits attributes = 0;
    struct stat info = {0};
    if (stat(path.fileSystemRepresentation, &info) != 0 || (info.st_flags & SF_RESTRICTED)) {
        return NO;
    }
    return SessionGetInfo(callerSecuritySession, &session, &attributes) == errSessionSuccess &&
           (attributes & sessionHasGraphicAccess) != 0;
}
@end
)"},
        // An app written for Mac OS X 10.5 that imports only Cocoa and keeps its clippings with Core Data, decodes an
        // old archive's values by their type encodings, composites images the way of that time and outlines glyphs.
        {"CocoaBringsCoreDataAndTheCompositingOfItsTime", onMac("x86_64-apple-macosx10.7", false), R"(
#import <Cocoa/Cocoa.h>

@interface TDClipping : NSManagedObject
@property (nonatomic, copy) NSString *title;
@end

@implementation TDClipping
@dynamic title;
@end

@interface TDSticky : NSObject <NSCoding> {
    int windowFlags;
    NSRect windowFrame;
    NSData *contents;
}
@end

@implementation TDSticky
- (id)initWithCoder:(NSCoder *)decoder {
    if ((self = [super init])) {
        contents = [[decoder decodeObject] retain];
        [decoder decodeValueOfObjCType:@encode(int) at:&windowFlags];
        [decoder decodeValueOfObjCType:@encode(NSRect) at:&windowFrame];
    }
    return self;
}
- (void)encodeWithCoder:(NSCoder *)coder {
    [coder encodeObject:contents];
}
@end

NSUInteger TDDraw(NSImage *image, NSRect rect, NSGlyph *glyphs, NSInteger count, NSManagedObjectContext *context) {
    [image compositeToPoint:rect.origin operation:NSCompositingOperationSourceOver fraction:0.5];
    [image compositeToPoint:rect.origin fromRect:NSZeroRect operation:NSCompositingOperationCopy];
    [image dissolveToPoint:rect.origin fromRect:NSZeroRect fraction:0.25];
    NSBezierPath *path = [NSBezierPath bezierPath];
    [path moveToPoint:rect.origin];
    [path appendBezierPathWithGlyphs:glyphs count:count inFont:[NSFont systemFontOfSize:12]];
    [path fill];
    NSFetchRequest *request = [[[NSFetchRequest alloc] init] autorelease];
    [request setEntity:[NSEntityDescription entityForName:@"Clipping" inManagedObjectContext:context]];
    return [[context executeFetchRequest:request error:NULL] count];
}
)"},
        // A VPN client's helper that trusts a file only when root owns it, it is immutable and no link leads to it,
        // sizes its password buffer from sysconf, and finds its images and toolbar settings in its bundle.
        {"PrivilegedHelperChecksOwnershipAndFindsImageResources", onMac("x86_64-apple-macosx10.10"), R"(
#import <Cocoa/Cocoa.h>
#include <fcntl.h>
#include <unistd.h>

BOOL TDIsSecure(NSString *path, NSWindow *window) {
    NSDictionary *attributes = [[NSFileManager defaultManager] attributesOfItemAtPath:path error:NULL];
    int fd = open(path.fileSystemRepresentation, O_RDONLY | O_NOFOLLOW_ANY);
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    window.showsToolbarButton = NO;
    [window useOptimizedDrawing:YES];
    NSString *iconPath = [[NSBundle mainBundle] pathForImageResource:@"connected"];
    NSURL *iconURL = [[NSBundle mainBundle] URLForImageResource:@"disconnected"];
    BOOL owned = [[attributes fileOwnerAccountID] unsignedIntValue] == 0 &&
                 [[attributes fileGroupOwnerAccountID] unsignedIntValue] == 0 &&
                 [[attributes fileGroupOwnerAccountName] isEqualToString:@"wheel"];
    return owned && [attributes fileIsImmutable] && ![attributes fileIsAppendOnly] && fd >= 0 && bufferSize > 0 &&
           iconPath != nil && iconURL != nil && [attributes fileSystemFileNumber] > 0;
}
)"},
        {"ImageBrowsersTheirCellsAndDropOperations", onMac(), R"(
#import <Quartz/Quartz.h>

// Applications add a drop operation of their own next to the browser's two.
typedef enum { IKImageBrowserDropNone = 2 } TDDropOperation;

@interface TDGridView : IKImageBrowserView
@property (assign) IKImageBrowserDropOperation draggingOperation;
@end

@implementation TDGridView
- (void)setUp {
    [self setCellsStyleMask:IKCellsStyleTitled | IKCellsStyleSubtitled];
    [self setIntercellSpacing:NSMakeSize(22, 29)];
    [self setValue:[NSColor clearColor] forKey:IKImageBrowserBackgroundColorKey];
    [self setAllowsReordering:YES];
    [self setAllowsDroppingOnItems:YES];
    [self setDropIndex:-1 dropOperation:IKImageBrowserDropOn];
    if ([self dropOperation] == IKImageBrowserDropBefore && [self indexAtLocationOfDroppedItem] != NSNotFound) {
        self.draggingOperation = (IKImageBrowserDropOperation)IKImageBrowserDropNone;
    }
    self.backgroundLayer = [CALayer layer];
    NSRect frame = [self itemFrameAtIndex:0];
    [self setZoomValue:[self zoomValue] * (float)NSWidth(frame)];
}
@end

@interface TDGridCell : IKImageBrowserCell
@end

@implementation TDGridCell
- (CALayer *)layerForType:(NSString *)type {
    if ([type isEqualToString:IKImageBrowserCellPlaceHolderLayer] && [self cellState] != IKImageStateReady) {
        return [CALayer layer];
    }
    NSRect container = [self imageContainerFrame];
    return NSIsEmptyRect(container) || [self opacity] < 0.5 ? nil : [super layerForType:type];
}
@end

@interface TDLibrary : NSObject <IKImageBrowserDataSource, IKImageBrowserDelegate>
@end

@implementation TDLibrary
- (NSUInteger)numberOfItemsInImageBrowser:(IKImageBrowserView *)aBrowser { return 1; }
- (id)imageBrowser:(IKImageBrowserView *)aBrowser itemAtIndex:(NSUInteger)index { return self; }
- (NSString *)imageUID { return @"game"; }
- (NSString *)imageRepresentationType { return IKImageBrowserNSURLRepresentationType; }
- (void)imageBrowserSelectionDidChange:(IKImageBrowserView *)aBrowser {
    [aBrowser setSelectionIndexes:[NSIndexSet indexSet] byExtendingSelection:NO];
    NSDictionary *group = @{IKImageBrowserGroupTitleKey : @"All", IKImageBrowserGroupStyleKey : @(IKGroupDisclosureStyle)};
    (void)group;
}
@end
)"},
        {"QuartzImportedAsAModule", {"MacOSX", "x86_64-apple-macosx10.14", "objective-c", true, true, {}}, R"(
@import Cocoa;
@import Quartz;

@interface TDGridCell : IKImageBrowserCell
@end

@implementation TDGridCell
- (CALayer *)layerForType:(NSString *)type {
    return [type isEqualToString:IKImageBrowserCellSelectionLayer] ? [CALayer layer] : nil;
}
@end

@interface TDPreview : NSObject <QLPreviewPanelDataSource>
@end

@implementation TDPreview
- (NSInteger)numberOfPreviewItemsInPreviewPanel:(QLPreviewPanel *)panel { return 0; }
- (id<QLPreviewItem>)previewPanel:(QLPreviewPanel *)panel previewItemAtIndex:(NSInteger)index { return nil; }
@end
)"},
        {"ModelMigrationWithMappingModelsAndEntityPolicies", onMac(), R"(
#import <CoreData/CoreData.h>

@interface TDRomMigrationPolicy : NSEntityMigrationPolicy
@end

@implementation TDRomMigrationPolicy
- (BOOL)createDestinationInstancesForSourceInstance:(NSManagedObject *)oldObject
                                      entityMapping:(NSEntityMapping *)mapping
                                            manager:(NSMigrationManager *)manager
                                              error:(NSError **)error {
    NSString *version = manager.sourceModel.versionIdentifiers.anyObject;
    for (NSPropertyMapping *property in mapping.attributeMappings) {
        if ([property.name isEqualToString:version]) property.valueExpression = [NSExpression expressionForConstantValue:@1];
    }
    NSManagedObject *newObject = [NSEntityDescription insertNewObjectForEntityForName:mapping.destinationEntityName
                                                               inManagedObjectContext:manager.destinationContext];
    [manager associateSourceInstance:oldObject withDestinationInstance:newObject forEntityMapping:mapping];
    return [super createDestinationInstancesForSourceInstance:oldObject entityMapping:mapping manager:manager error:error];
}
@end

BOOL TDMigrate(NSURL *source, NSURL *destination, NSManagedObjectModel *from, NSManagedObjectModel *to, NSError **error) {
    NSMappingModel *mapping = [NSMappingModel mappingModelFromBundles:nil forSourceModel:from destinationModel:to];
    if (mapping == nil) mapping = [NSMappingModel inferredMappingModelForSourceModel:from destinationModel:to error:error];
    if (mapping == nil) return NO;
    NSMigrationManager *manager = [[NSMigrationManager alloc] initWithSourceModel:from destinationModel:to];
    return [manager migrateStoreFromURL:source type:NSSQLiteStoreType options:nil withMappingModel:mapping
                       toDestinationURL:destination destinationType:NSSQLiteStoreType destinationOptions:nil error:error];
}
)"},
        {"DocumentsRunWithDelegateCallbacks", onMac(), R"(
#import <Cocoa/Cocoa.h>

@implementation NSDocument (TDCompletionHandlers)
- (void)td_duplicateWithHandler:(void (^)(NSDocument *document, BOOL didDuplicate))handler {
    [self duplicateDocumentWithDelegate:[self class] didDuplicateSelector:@selector(td_document:didRun:contextInfo:)
                            contextInfo:(__bridge_retained void *)[handler copy]];
}
- (void)td_pageLayoutWithHandler:(void (^)(NSDocument *document, BOOL accepted))handler {
    [self runModalPageLayoutWithPrintInfo:self.printInfo delegate:[self class]
                           didRunSelector:@selector(td_document:didRun:contextInfo:)
                              contextInfo:(__bridge_retained void *)[handler copy]];
}
- (void)td_print:(NSPrintOperation *)operation handler:(void (^)(NSDocument *document, BOOL printed))handler {
    [self runModalPrintOperation:operation delegate:[self class] didRunSelector:@selector(td_document:didRun:contextInfo:)
                     contextInfo:(__bridge_retained void *)[handler copy]];
}
+ (void)td_document:(NSDocument *)document didRun:(BOOL)flag contextInfo:(void *)contextInfo {
    void (^handler)(NSDocument *, BOOL) = (__bridge_transfer void (^)(NSDocument *, BOOL))contextInfo;
    handler(document, flag);
}
@end
)"},
        {"RuleEditorRowsAndTheirDelegate", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDFilterController : NSObject <NSRuleEditorDelegate>
@property (nonatomic) IBOutlet NSRuleEditor *editor;
@end

@implementation TDFilterController
- (NSInteger)ruleEditor:(NSRuleEditor *)editor
    numberOfChildrenForCriterion:(id)criterion
                     withRowType:(NSRuleEditorRowType)rowType {
    return criterion ? 0 : 1;
}
- (id)ruleEditor:(NSRuleEditor *)editor child:(NSInteger)index forCriterion:(id)criterion
     withRowType:(NSRuleEditorRowType)rowType {
    return @"name";
}
- (id)ruleEditor:(NSRuleEditor *)editor displayValueForCriterion:(id)criterion inRow:(NSInteger)row {
    return criterion;
}
- (void)toggle:(NSButton *)sender {
    NSInteger row = [self.editor rowForDisplayValue:sender];
    NSInteger parent = [self.editor parentRowForRow:row];
    if ([self.editor rowTypeForRow:parent] == NSRuleEditorRowTypeCompound) {
        [self.editor insertRowAtIndex:row + 1 withType:NSRuleEditorRowTypeSimple asSubrowOfRow:parent animate:YES];
    }
    NSIndexSet *subrows = [self.editor subrowIndexesForRow:parent];
    [self.editor removeRowsAtIndexes:subrows includeSubrows:YES];
}
@end

NSRange TDVisibleGlyphs(NSTextView *textView) {
    NSRect visible = textView.enclosingScrollView.contentView.documentVisibleRect;
    return [textView.layoutManager glyphRangeForBoundingRectWithoutAdditionalLayout:visible
                                                                    inTextContainer:textView.textContainer];
}
)"},
        {"ControlStylesOfEarlierReleasesAndFlippedRectAlignment", onMac("x86_64-apple-macosx10.10"), R"(
#import <Cocoa/Cocoa.h>

void TDStyle(NSButton *button, NSProgressIndicator *progress, NSView *view) {
    [button setBezelStyle:NSThickerSquareBezelStyle];
    if ([button bezelStyle] == NSThickSquareBezelStyle) [progress setStyle:NSProgressIndicatorSpinningStyle];
    else [progress setStyle:NSProgressIndicatorBarStyle];
    NSAlignmentOptions options = NSAlignAllEdgesNearest | NSAlignWidthOutward;
    if ([view isFlipped]) options |= NSAlignRectFlipped;
    [view setFrame:[view backingAlignedRect:[view frame] options:options]];
}
)"},
        {"AddressBookPeopleTheirMultiValuesAndThePeoplePicker", onMac("x86_64-apple-macosx10.6", false), R"(
#import <AddressBook/AddressBook.h>
#import <AddressBook/ABPerson.h>
#import <AddressBook/ABPeoplePickerView.h>

@interface TDContactImporter : NSObject <ABImageClient>
@end

@implementation TDContactImporter
- (void)consumeImageData:(NSData *)data forTag:(NSInteger)tag {
}
- (NSString *)summaryOf:(ABPerson *)person {
    NSMutableString *summary = [NSMutableString string];
    for (NSString *property in @[kABFirstNameProperty, kABEmailProperty, kABURLsProperty, kABJabberInstantProperty]) {
        id value = [person valueForProperty:property];
        ABPropertyType type = [ABPerson typeOfProperty:property];
        if (type == kABMultiStringProperty) {
            ABMultiValue *values = value;
            for (NSUInteger i = 0; i < [values count]; i++) {
                [summary appendFormat:@"%@: %@\n", ABLocalizedPropertyOrLabel([values labelAtIndex:i]),
                                      [values valueAtIndex:i]];
            }
        } else if (type == kABStringProperty) {
            [summary appendString:value];
        }
    }
    NSInteger flags = [[person valueForProperty:kABPersonFlags] integerValue];
    if ((flags & kABShowAsMask) == kABShowAsCompany) [summary appendString:[person valueForProperty:kABOrganizationProperty]];
    [person beginLoadingImageDataForClient:self];
    return summary;
}
- (void)addJabber:(NSString *)address to:(ABPerson *)person {
    ABMutableMultiValue *values = [[[person valueForProperty:kABJabberInstantProperty] mutableCopy] autorelease];
    if (!values) values = [[[ABMutableMultiValue alloc] init] autorelease];
    NSUInteger index = [values indexForIdentifier:@"primary"];
    if (index != NSNotFound) [values removeValueAndLabelAtIndex:index];
    [values addValue:address withLabel:kABJabberHomeLabel];
    [person setValue:values forProperty:kABJabberInstantProperty];
    ABAddressBook *book = [ABAddressBook sharedAddressBook];
    if (![book recordForUniqueId:[person uniqueId]]) [book addRecord:person];
    [book save];
}
- (void)configure:(ABPeoplePickerView *)picker {
    [picker setAllowsGroupSelection:NO];
    [picker setAllowsMultipleSelection:NO];
    [picker addProperty:kABEmailProperty];
    [picker setDisplayedProperty:kABEmailProperty];
    [picker setValueSelectionBehavior:ABSingleValueSelection];
    NSLog(@"%@ %@ %@", [picker properties], [picker selectedRecords], [picker selectedValues]);
}
@end
)"},
        {"URLDownloadsAndTheirDelegate", onMac("x86_64-apple-macosx10.10"), R"(
#import <Foundation/Foundation.h>

@interface TDXtraInstaller : NSObject <NSURLDownloadDelegate>
@property (nonatomic) NSURLDownload *download;
@property (nonatomic) long long received;
@end

@implementation TDXtraInstaller
- (void)installFrom:(NSURL *)url {
    self.download = [[NSURLDownload alloc] initWithRequest:[NSURLRequest requestWithURL:url] delegate:self];
    self.download.deletesFileUponFailure = YES;
}
- (void)download:(NSURLDownload *)download decideDestinationWithSuggestedFilename:(NSString *)filename {
    [download setDestination:[NSTemporaryDirectory() stringByAppendingPathComponent:filename] allowOverwrite:YES];
}
- (void)download:(NSURLDownload *)download didReceiveDataOfLength:(NSUInteger)length { self.received += length; }
- (BOOL)download:(NSURLDownload *)download shouldDecodeSourceDataOfMIMEType:(NSString *)encodingType { return NO; }
- (void)download:(NSURLDownload *)download didFailWithError:(NSError *)error { [download cancel]; }
- (void)downloadDidFinish:(NSURLDownload *)download { self.download = nil; }
@end
)"},
        {"AggregateAudioDevicesAndTheirComposition", onMac("x86_64-apple-macosx12.0"), R"(
#import <Foundation/Foundation.h>
#import <CoreAudio/CoreAudio.h>

BOOL TDIsPrivateAggregate(AudioObjectID deviceID) {
    AudioObjectPropertyAddress address = {kAudioAggregateDevicePropertyComposition, kAudioObjectPropertyScopeGlobal,
                                          kAudioObjectPropertyElementMain};
    CFDictionaryRef composition = NULL;
    UInt32 size = sizeof(CFDictionaryRef);
    if (AudioObjectGetPropertyData(deviceID, &address, 0, NULL, &size, &composition) != noErr || !composition) {
        return NO;
    }
    NSNumber *isPrivate = [(__bridge NSDictionary *)composition objectForKey:@kAudioAggregateDeviceIsPrivateKey];
    CFRelease(composition);
    return [isPrivate boolValue];
}

AudioObjectID TDCreateAggregate(NSString *uid) {
    NSDictionary *description = @{@kAudioAggregateDeviceUIDKey : uid, @kAudioAggregateDeviceNameKey : @"Mix",
                                  @kAudioAggregateDeviceIsPrivateKey : @YES};
    AudioObjectID device = kAudioObjectUnknown;
    AudioHardwareCreateAggregateDevice((__bridge CFDictionaryRef)description, &device);
    return device;
}
)"},
        {"QuartzComposerPlugInWithItsPortsAndImages", onMac(), kQuartzComposerPlugIn},
        // A module is built apart from the file's own definitions: the deprecation of OpenGL is silenced on the
        // command line.
        {"QuartzComposerPlugInThroughModules",
         {"MacOSX", "arm64-apple-macos11.0", "objective-c", true, true, {"-DGL_SILENCE_DEPRECATION"}},
         kQuartzComposerPlugIn},
        // What the completion of the SDK supplied for a plotting framework: the colour space's ICC profile of before
        // 10.13 and a string's paragraph bounds.
        {"ColorSpaceProfilesAndParagraphBounds", onMac("x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>
NSData *TDProfile(CGColorSpaceRef space) { return CFBridgingRelease(CGColorSpaceCopyICCProfile(space)); }
NSRange TDParagraph(NSString *text, NSUInteger location) {
    NSUInteger start = 0, end = 0, contentsEnd = 0;
    [text getParagraphStart:&start end:&end contentsEnd:&contentsEnd forRange:NSMakeRange(location, 0)];
    return NSMakeRange(start, contentsEnd - start);
}
)"},
        // The same plotting framework decodes a colour space from its ICC profile, and its Quartz Composer plug-in
        // draws a label with a font selected by name, as macOS 10.8 still let it.
        {"ColorSpacesFromICCProfilesAndFontsSelectedByName", onMac("x86_64-apple-macosx10.8"), R"(
#import <Cocoa/Cocoa.h>
CGColorSpaceRef TDColorSpace(NSData *iccProfile) {
    return CGColorSpaceCreateWithICCProfile((__bridge CFDataRef)iccProfile);
}
void TDDrawLabel(CGContextRef context, CGFloat height) {
    CGContextSelectFont(context, "Verdana", height / 4, kCGEncodingMacRoman);
    CGTextEncoding encoding = kCGEncodingFontSpecific;
    (void)encoding;
    CGContextShowTextAtPoint(context, 10, 10, "Plot", 4);
}
)"},
        // A player's media keys and Now Playing entry: remote commands answered through targets and handlers, a
        // seek to the position the event carries, the playing item's properties and artwork, and the playback state.
        {"MediaKeysAndNowPlayingInformation", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <MediaPlayer/MediaPlayer.h>

@interface TDMediaKeys : NSObject
@property (nonatomic) NSTimeInterval position;
@end

@implementation TDMediaKeys
- (void)start {
    MPRemoteCommandCenter *center = [MPRemoteCommandCenter sharedCommandCenter];
    [center.playCommand addTarget:self action:@selector(play:)];
    [center.changePlaybackPositionCommand addTarget:self action:@selector(seek:)];
    center.skipForwardCommand.preferredIntervals = @[ @15 ];
    [center.togglePlayPauseCommand addTargetWithHandler:^MPRemoteCommandHandlerStatus(MPRemoteCommandEvent *event) {
        return event.timestamp > 0 ? MPRemoteCommandHandlerStatusSuccess : MPRemoteCommandHandlerStatusCommandFailed;
    }];
}
- (MPRemoteCommandHandlerStatus)play:(MPRemoteCommandEvent *)event { return MPRemoteCommandHandlerStatusSuccess; }
- (MPRemoteCommandHandlerStatus)seek:(MPChangePlaybackPositionCommandEvent *)event {
    NSTimeInterval positionTime = event.positionTime;
    self.position = positionTime;
    return MPRemoteCommandHandlerStatusSuccess;
}
- (void)nowPlaying:(NSString *)title duration:(double)duration cover:(NSImage *)cover playing:(BOOL)playing {
    MPMediaItemArtwork *artwork = [[MPMediaItemArtwork alloc] initWithBoundsSize:cover.size
                                                                  requestHandler:^NSImage *(CGSize size) { return cover; }];
    NSMutableDictionary *info = [NSMutableDictionary dictionary];
    info[MPMediaItemPropertyTitle] = title;
    info[MPMediaItemPropertyPlaybackDuration] = @(duration);
    info[MPMediaItemPropertyArtwork] = artwork;
    info[MPMediaItemPropertyPersistentID] = @(title.hash);
    info[MPNowPlayingInfoPropertyElapsedPlaybackTime] = @(self.position);
    MPNowPlayingInfoCenter *center = [MPNowPlayingInfoCenter defaultCenter];
    center.nowPlayingInfo = info;
    center.playbackState = playing ? MPNowPlayingPlaybackStatePlaying : MPNowPlayingPlaybackStatePaused;
}
@end
)"},
        // Sliders that tick on a Force Touch trackpad as they pass a detent, and a playlist loader's Mach semaphore.
        {"HapticFeedbackOfSlidersAndMachSemaphores", onMac("arm64-apple-macos10.15"), R"(
#import <Cocoa/Cocoa.h>
#import <mach/mach.h>

@interface TDDetentSlider : NSSlider
@end

@implementation TDDetentSlider
- (void)setDoubleValue:(double)value {
    if (value == 1.0) {
        [[NSHapticFeedbackManager defaultPerformer] performFeedbackPattern:NSHapticFeedbackPatternGeneric
                                                           performanceTime:NSHapticFeedbackPerformanceTimeDefault];
    }
    [super setDoubleValue:value];
}
@end

@interface TDWaiter : NSObject {
    semaphore_t semaphore;
}
@end

@implementation TDWaiter
- (instancetype)init {
    if ((self = [super init])) {
        semaphore_create(mach_task_self(), &semaphore, SYNC_POLICY_FIFO, 0);
    }
    return self;
}
- (void)signalAll { semaphore_signal_all(semaphore); }
- (BOOL)waitSeconds:(unsigned int)seconds {
    mach_timespec_t timeout = {seconds, 0};
    return semaphore_timedwait(semaphore, timeout) == KERN_SUCCESS;
}
- (void)dealloc { semaphore_destroy(mach_task_self(), semaphore); }
@end
)"},
        // A player's output through an AUAudioUnit on a chosen device, with the render format set on its input bus
        // and an output provider; and a plug-in's window in Objective-C++: the unit's own Cocoa view through its
        // factory, else Core Audio Kit's generic view, and the view controller of a version 3 unit.
        {"AudioUnitOutputAndPlugInViews",
         {"MacOSX", "arm64-apple-macos10.15", "objective-c++", true, false, {"-std=c++17"}},
         R"(
#import <Cocoa/Cocoa.h>
#import <AVFoundation/AVFoundation.h>
#import <AudioToolbox/AudioToolbox.h>
#import <AudioUnit/AudioUnit.h>
#import <AudioUnit/AUCocoaUIView.h>
#include <AudioUnit/AudioUnitCarbonView.h>
#import <CoreAudioKit/AUGenericView.h>
#import <CoreAudioKit/AUViewController.h>
#include <stdlib.h>

@interface TDOutput : NSObject {
    AUAudioUnit *_au;
}
@end

@implementation TDOutput
- (BOOL)openDevice:(AudioObjectID)device {
    AudioComponentDescription desc = {kAudioUnitType_Output, kAudioUnitSubType_HALOutput, kAudioUnitManufacturer_Apple, 0, 0};
    NSError *err;
    _au = [[AUAudioUnit alloc] initWithComponentDescription:desc error:&err];
    [_au setDeviceID:device error:&err];
    AudioStreamBasicDescription renderFormat = *_au.outputBusses[0].format.streamDescription;
    AVAudioFormat *format = [[AVAudioFormat alloc]
        initWithStreamDescription:&renderFormat
                    channelLayout:[[AVAudioChannelLayout alloc] initWithLayoutTag:kAudioChannelLayoutTag_Stereo]];
    [_au.inputBusses[0] setFormat:format error:&err];
    _au.maximumFramesToRender = 512;
    _au.outputProvider = ^AUAudioUnitStatus(AudioUnitRenderActionFlags *_Nonnull actionFlags,
                                            const AudioTimeStamp *_Nonnull timestamp, AUAudioFrameCount frameCount,
                                            NSInteger inputBusNumber, AudioBufferList *_Nonnull inputData) {
        return noErr;
    };
    if (![_au allocateRenderResourcesAndReturnError:&err]) {
        return NO;
    }
    return [_au startHardwareAndReturnError:&err] && format.channelCount == 2 && format.sampleRate > 0;
}
- (void)close { [_au stopHardware]; }
@end

static NSView *TDViewOf(AVAudioUnit *node, NSSize size) {
    AudioUnit au = node.audioUnit;
    UInt32 dataSize = 0;
    Boolean writable = false;
    if (AudioUnitGetPropertyInfo(au, kAudioUnitProperty_CocoaUI, kAudioUnitScope_Global, 0, &dataSize, &writable) ==
        noErr) {
        AudioUnitCocoaViewInfo *info = (AudioUnitCocoaViewInfo *)malloc(dataSize);
        if (AudioUnitGetProperty(au, kAudioUnitProperty_CocoaUI, kAudioUnitScope_Global, 0, info, &dataSize) == noErr) {
            NSURL *bundle = (__bridge NSURL *)info->mCocoaAUViewBundleLocation;
            NSString *className = (__bridge NSString *)info->mCocoaAUViewClass[0];
            Class factoryClass = [[NSBundle bundleWithURL:bundle] classNamed:className];
            if ([factoryClass conformsToProtocol:@protocol(AUCocoaUIBase)]) {
                id<AUCocoaUIBase> factory = [[factoryClass alloc] init];
                NSView *view = [factory uiViewForAudioUnit:au withSize:size];
                CFRelease(info->mCocoaAUViewClass[0]);
                free(info);
                return view;
            }
        }
        free(info);
    }
    AUGenericView *generic = [[AUGenericView alloc] initWithAudioUnit:au];
    [generic setShowsExpertParameters:1];
    [node.AUAudioUnit requestViewControllerWithCompletionHandler:^(AUViewControllerBase *viewController) {}];
    return generic;
}

void TDInstantiate(AudioComponentDescription cd, NSSize size) {
    [AVAudioUnit instantiateWithComponentDescription:cd
                                             options:0
                                   completionHandler:^(AVAudioUnit *node, NSError *error) {
                                       if (node) {
                                           TDViewOf(node, size);
                                       }
                                   }];
}
)"},
        // A clipboard manager's menu bar icon of 10.9 without ARC: drawn by a delegate's selector and by a block,
        // redrawn when the system's colours change, and a Core Foundation locale handed over as of old.
        {"CustomImageRepsSystemColoursAndCollectableObjects", onMac("x86_64-apple-macosx10.9", false), R"(
#import <Cocoa/Cocoa.h>

@interface TDMenuIcon : NSObject
@end

@implementation TDMenuIcon
- (void)drawIcon:(NSCustomImageRep *)rep {
    [[NSColor controlTextColor] set];
    NSRectFill(NSMakeRect(0, 0, rep.size.width, rep.size.height));
}
- (NSImage *)icon {
    NSCustomImageRep *rep = [[[NSCustomImageRep alloc] initWithDrawSelector:@selector(drawIcon:) delegate:self] autorelease];
    [rep setSize:NSMakeSize(16, 16)];
    NSImage *image = [[[NSImage alloc] initWithSize:rep.size] autorelease];
    [image addRepresentation:rep];
    [image addRepresentation:[[[NSCustomImageRep alloc] initWithSize:NSMakeSize(32, 32) flipped:NO drawingHandler:^BOOL(NSRect dstRect) {
        return rep.drawSelector != NULL;
    }] autorelease]];
    return image;
}
- (void)watchColours:(NSMenu *)menu {
    [menu setMenuChangedMessagesEnabled:NO];
    [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(icon) name:NSSystemColorsDidChangeNotification object:nil];
}
- (NSLocale *)currentLocale {
    CFLocaleRef locale = CFLocaleCopyCurrent();
    return [(id)CFMakeCollectable(locale) autorelease];
}
@end
)"},
        // An AppleScript runner on the Open Scripting Architecture: a scripting component found and opened through the
        // Component Manager, its send and active procedures replaced, a script compiled, run and shown, and the
        // errors of scripts by their names.
        {"OpenScriptingComponentsCompilingAndRunningScripts", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

static OSErr TDSend(const AppleEvent *event, AppleEvent *reply, AESendMode mode, AESendPriority priority,
                    SInt32 timeout, AEIdleUPP idle, AEFilterUPP filter, SRefCon refCon) {
    return AESend(event, reply, mode, priority, timeout, idle, filter);
}
static OSErr TDActive(SRefCon refCon) { return noErr; }

@interface TDScriptRunner : NSObject {
    ComponentInstance instanceRecord;
    OSASendUPP defaultSendProcPtr;
    SRefCon defaultSendProcRefCon;
    OSAActiveProcPtr defaultActiveProcPtr;
    AEEventHandlerUPP defaultResumeProcPtr;
}
+ (Component)findNextComponent;
@end

@implementation TDScriptRunner
+ (Component)findNextComponent {
    ComponentDescription description = {kOSAComponentType, kOSAGenericScriptingComponentSubtype, 0, 0, 0};
    return FindNextComponent(NULL, &description);
}
- (instancetype)init {
    if ((self = [super init])) {
        instanceRecord = OpenDefaultComponent(kOSAComponentType, kAppleScriptSubtype);
        OSAGetSendProc(instanceRecord, &defaultSendProcPtr, &defaultSendProcRefCon);
        OSASetSendProc(instanceRecord, TDSend, NULL);
        OSASetActiveProc(instanceRecord, TDActive, NULL);
    }
    return self;
}
- (BOOL)run:(NSString *)source {
    NSData *data = [source dataUsingEncoding:NSUTF8StringEncoding];
    AEDesc text, shown;
    AECreateDesc(typeUTF8Text, data.bytes, (Size)data.length, &text);
    OSAID script = kOSANullScript, result = kOSANullScript;
    OSAError error = OSACompile(instanceRecord, &text, kOSAModeCompileIntoContext | kOSAModeCanInteract, &script);
    if (error == OSASyntaxError || error == errOSAScriptError) {
        AEDesc message;
        OSAScriptError(instanceRecord, kOSAErrorMessage, typeUTF8Text, &message);
        AEDisposeDesc(&message);
    }
    long isContext = 0;
    OSAGetScriptInfo(instanceRecord, script, kOSAScriptIsTypeScriptContext, &isContext);
    error = OSAExecute(instanceRecord, script, kOSANullScript, kOSAModeNull, &result);
    OSADisplay(instanceRecord, result, typeUTF8Text, kOSAModeDisplayForHumans, &shown);
    OSADispose(instanceRecord, script);
    AEDisposeDesc(&text);
    return error == noErr && isContext != 0;
}
- (void)dealloc { CloseComponent(instanceRecord); }
@end
)"},
        // A window manager of the garbage-collected era, without ARC: property lists read and written with an error
        // description, Core Foundation objects handed to the collector, and a pointer kept from it.
        {"PropertyListsAndCollectablesOfTheGarbageCollectedEra", onMac("x86_64-apple-macosx10.7", false), R"(
#import <Foundation/Foundation.h>

NSDictionary *TDLoadStatistics(NSString *path) {
    NSString *errorDescription = nil;
    NSPropertyListFormat format = NSPropertyListBinaryFormat_v1_0;
    NSData *data = [[NSFileManager defaultManager] contentsAtPath:path];
    NSDictionary *loaded = (NSDictionary *)[NSPropertyListSerialization propertyListFromData:data
                                                                           mutabilityOption:NSPropertyListMutableContainersAndLeaves
                                                                                     format:&format
                                                                           errorDescription:&errorDescription];
    NSData *written = [NSPropertyListSerialization dataFromPropertyList:loaded
                                                                 format:NSPropertyListBinaryFormat_v1_0
                                                       errorDescription:&errorDescription];
    if (written == nil) [errorDescription release];
    [[NSGarbageCollector defaultCollector] disableCollectorForPointer:loaded];
    NSString *name = NSMakeCollectable(CFStringCreateCopy(NULL, CFSTR("statistics")));
    CFRelease(CFMakeCollectable(CFStringCreateCopy(NULL, (CFStringRef)name)));
    [name release];
    return loaded;
}
)"},
        // A scanner of persistent software: the users of this computer found through Core Services' identity queries
        // and Collaboration's identities, a login item's launch told by its Apple event, the architectures of a
        // bundle's executable, bookmarks of alias records, protected segments of Mach-O files, and the restricted
        // flag of files that System Integrity Protection guards.
        {"UserIdentitiesLoginItemsAndExecutableArchitectures", onMac("x86_64-apple-macosx10.15"), R"(
#import <Cocoa/Cocoa.h>
#import <Collaboration/Collaboration.h>
#import <CoreServices/CoreServices.h>
#include <mach-o/loader.h>
#include <sys/stat.h>

NSArray<NSString *> *TDLocalUsers(void) {
    NSMutableArray<NSString *> *users = [NSMutableArray array];
    CSIdentityQueryRef query = CSIdentityQueryCreate(NULL, kCSIdentityClassUser, CSGetLocalIdentityAuthority());
    CFErrorRef error = NULL;
    if (!CSIdentityQueryExecute(query, kCSIdentityQueryIncludeHiddenIdentities, &error)) {
        CFRelease(query);
        return users;
    }
    CFArrayRef results = CSIdentityQueryCopyResults(query);
    for (CFIndex i = 0; i < CFArrayGetCount(results); i++) {
        CSIdentityRef found = (CSIdentityRef)CFArrayGetValueAtIndex(results, i);
        CBIdentity *identity = [CBIdentity identityWithCSIdentity:found];
        if (identity.posixName != nil && CSIdentityGetPosixID(found) >= 500) {
            [users addObject:[NSString stringWithFormat:@"%@ %@", identity.posixName, identity.UUIDString]];
        }
    }
    CFRelease(results);
    CFRelease(query);
    return users;
}

BOOL TDLaunchedAsLoginItem(void) {
    NSAppleEventDescriptor *event = [[NSAppleEventManager sharedAppleEventManager] currentAppleEvent];
    NSAppleEventDescriptor *property = [event paramDescriptorForKeyword:keyAEPropData];
    return property.enumCodeValue == keyAELaunchedAsLogInItem;
}

BOOL TDRunsOnAppleSilicon(NSURL *bundle) {
    NSArray *architectures = CFBridgingRelease(CFBundleCopyExecutableArchitecturesForURL((__bridge CFURLRef)bundle));
    if (@available(macOS 11, *)) {
        return [architectures containsObject:@(kCFBundleExecutableArchitectureARM64)];
    }
    return [architectures containsObject:@(kCFBundleExecutableArchitectureX86_64)];
}

NSURL *TDResolveAlias(NSData *alias) {
    CFDataRef bookmark = CFURLCreateBookmarkDataFromAliasRecord(NULL, (__bridge CFDataRef)alias);
    if (bookmark == NULL) return nil;
    Boolean stale = false;
    CFURLRef url = CFURLCreateByResolvingBookmarkData(NULL, bookmark,
                                                      kCFBookmarkResolutionWithoutUIMask |
                                                          kCFBookmarkResolutionWithoutMountingMask,
                                                      NULL, NULL, &stale, NULL);
    CFRelease(bookmark);
    return CFBridgingRelease(url);
}

BOOL TDProtectedSegment(const struct segment_command_64 *segment) {
    return (segment->flags & SG_PROTECTED_VERSION_1) != 0;
}

BOOL TDRestricted(const char *path) {
    struct stat info;
    return stat(path, &info) == 0 && (info.st_flags & SF_RESTRICTED) != 0;
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
NSArray *TDFolderContents(NSString *path) { return [[NSFileManager defaultManager] directoryContentsAtPath:path]; }
#pragma clang diagnostic pop
)"},
        // A mail sender of the first releases with streams: a socket's streams opened to a host, and the security
        // level negotiated before the greeting.
        {"SocketStreamsToAHostWithANegotiatedSecurityLevel", onMac("x86_64-apple-macosx10.8"), R"(
#import <Foundation/Foundation.h>

@interface TDSMTPConnection : NSObject <NSStreamDelegate>
@property (strong) NSInputStream *input;
@property (strong) NSOutputStream *output;
@end

@implementation TDSMTPConnection
- (BOOL)connectTo:(NSString *)address port:(NSInteger)port secure:(BOOL)secure {
    NSInputStream *input = nil;
    NSOutputStream *output = nil;
    [NSStream getStreamsToHost:[NSHost hostWithName:address] port:port inputStream:&input outputStream:&output];
    if (input == nil || output == nil) return NO;
    if (secure) {
        [input setProperty:NSStreamSocketSecurityLevelNegotiatedSSL forKey:NSStreamSocketSecurityLevelKey];
        [output setProperty:NSStreamSocketSecurityLevelNegotiatedSSL forKey:NSStreamSocketSecurityLevelKey];
    }
    self.input = input;
    self.output = output;
    input.delegate = self;
    [input scheduleInRunLoop:[NSRunLoop currentRunLoop] forMode:NSDefaultRunLoopMode];
    [input open];
    [output open];
    return YES;
}
@end
)"},
        // A text editor's own text view: a word's definition shown at the cell it is drawn in, a window's entry of
        // the Windows menu named after its file, and a layout manager's typesetting set glyph by glyph.
        {"EditorDefinitionsWindowsMenuItemsAndGlyphLayout", onMac("arm64-apple-macos11.0"), R"(
#import <Cocoa/Cocoa.h>

@interface TDTextView : NSView
@property (nonatomic, strong) NSLayoutManager *layoutManager;
@end

@implementation TDTextView
- (void)quickLookWithEvent:(NSEvent *)event {
    NSAttributedString *text = [[NSAttributedString alloc] initWithString:@"vim"];
    NSPoint baseline = [self convertPoint:event.locationInWindow fromView:nil];
    [self showDefinitionForAttributedString:text
                                      range:NSMakeRange(0, text.length)
                                    options:@{NSDefinitionPresentationTypeKey : NSDefinitionPresentationTypeOverlay}
                     baselineOriginProvider:^NSPoint(NSRange adjustedRange) {
                         return baseline;
                     }];
}
- (void)setDocumentPath:(NSString *)path {
    if (path.length) [NSApp changeWindowsItem:self.window title:path filename:YES];
    else [NSApp removeWindowsItem:self.window];
}
- (void)layOutGlyphs:(NSRange)glyphs inContainer:(NSTextContainer *)container lineHeight:(CGFloat)height {
    NSLayoutManager *layout = self.layoutManager;
    if (![layout isValidGlyphIndex:NSMaxRange(glyphs) - 1]) return;
    NSRect line = NSMakeRect(0, 0, container.size.width, height);
    [layout setTextContainer:container forGlyphRange:glyphs];
    [layout setLineFragmentRect:line forGlyphRange:glyphs usedRect:line];
    [layout setLocation:NSMakePoint(0, height * 0.8) forStartOfGlyphRange:glyphs];
    for (NSUInteger i = glyphs.location; i < NSMaxRange(glyphs); i++) {
        if ([layout CGGlyphAtIndex:i] == 0) [layout setNotShownAttribute:YES forGlyphAtIndex:i];
    }
    [layout setExtraLineFragmentRect:NSZeroRect usedRect:NSZeroRect textContainer:container];
}
@end
)"},
        // A cursor editor and its helper tool: AppKit loaded into a tool, bitmaps in the first releases' formats, the
        // main display, ordered sets sorted in place, images from the pasteboard and promised files dragged out, and
        // a text view's selection drawn from the layout manager's rectangles with a single underline.
        {"CursorEditorsBitmapsPasteboardsAndSelectionRectangles", onMac("x86_64-apple-macosx10.8"), R"(
#import <Cocoa/Cocoa.h>

@interface TDCursorView : NSView <NSPasteboardItemDataProvider>
@property (strong) NSMutableOrderedSet<NSImage *> *frames;
@end

@implementation TDCursorView
- (void)prepareFrames:(NSSet<NSImage *> *)images {
    NSApplicationLoad();
    self.frames = [NSMutableOrderedSet orderedSetWithSet:images copyItems:NO];
    [self.frames sortUsingComparator:^NSComparisonResult(NSImage *a, NSImage *b) {
        return a.size.width < b.size.width ? NSOrderedAscending : NSOrderedDescending;
    }];
    NSBitmapImageRep *rep = [[NSBitmapImageRep alloc] initWithBitmapDataPlanes:NULL
                                                                    pixelsWide:32
                                                                    pixelsHigh:32
                                                                 bitsPerSample:8
                                                               samplesPerPixel:4
                                                                      hasAlpha:YES
                                                                      isPlanar:NO
                                                                colorSpaceName:NSDeviceRGBColorSpace
                                                                  bitmapFormat:NSAlphaFirstBitmapFormat
                                                                   bytesPerRow:32 * 4
                                                                  bitsPerPixel:32];
    CGRect bounds = CGDisplayBounds(kCGDirectMainDisplay);
    rep.size = NSMakeSize(bounds.size.width / 100, bounds.size.height / 100);
}
- (BOOL)performDragOperation:(id<NSDraggingInfo>)sender {
    return [NSImage canInitWithPasteboard:[sender draggingPasteboard]];
}
- (void)mouseDragged:(NSEvent *)event {
    NSPasteboardItem *item = [[NSPasteboardItem alloc] init];
    [item setDataProvider:self
                 forTypes:@[ NSPasteboardTypePNG, (__bridge NSString *)kPasteboardTypeFileURLPromise ]];
}
- (void)pasteboard:(NSPasteboard *)pasteboard item:(NSPasteboardItem *)item provideDataForType:(NSString *)type {
    if ([type isEqualToString:(__bridge NSString *)kPasteboardTypeFileURLPromise]) {
        [item setString:@"file:///tmp/cursor.png" forType:type];
    }
}
- (void)underlineSelectionOf:(NSTextView *)textView {
    NSLayoutManager *layout = textView.layoutManager;
    NSUInteger count = 0;
    NSRectArray rects = [layout rectArrayForCharacterRange:textView.selectedRange
                              withinSelectedCharacterRange:NSMakeRange(NSNotFound, 0)
                                           inTextContainer:textView.textContainer
                                                 rectCount:&count];
    CGFloat fraction = 0;
    NSUInteger index = [layout characterIndexForPoint:rects[0].origin
                                      inTextContainer:textView.textContainer
             fractionOfDistanceBetweenInsertionPoints:&fraction];
    [textView.textStorage addAttribute:NSUnderlineStyleAttributeName
                                 value:@(NSSingleUnderlineStyle)
                                 range:NSMakeRange(index, count)];
}
@end
)"},
        // A firewall's app and extension: a process identified by its audit token through the name port of its task,
        // no relaunch at login, the output scope of an audio device, and a path buffer sized by MAXPATHLEN, which
        // Foundation's module brings (through the audit header of its XPC connections).
        {"AuditTokensRelaunchAtLoginAndPathLengthsThroughModules",
         {"MacOSX", "x86_64-apple-macosx10.15", "objective-c", true, true, {}},
         R"(
@import Cocoa;
@import CoreAudio;
#include <mach/mach.h>

NSData *TDAuditToken(pid_t pid) {
    mach_port_name_t task = MACH_PORT_NULL;
    audit_token_t token = {0};
    mach_msg_type_number_t size = TASK_AUDIT_TOKEN_COUNT;
    if (task_name_for_pid(mach_task_self(), pid, &task) != KERN_SUCCESS) return nil;
    kern_return_t status = task_info(task, TASK_AUDIT_TOKEN, (task_info_t)&token, &size);
    mach_port_deallocate(mach_task_self(), task);
    return status == KERN_SUCCESS ? [NSData dataWithBytes:&token length:sizeof(token)] : nil;
}

BOOL TDStartQuietly(AudioObjectID device) {
    [NSApp disableRelaunchOnLogin];
    AudioObjectPropertyAddress address = {kAudioDevicePropertyMute, kAudioDevicePropertyScopeOutput, 0};
    char path[MAXPATHLEN] = {0};
    return AudioObjectHasProperty(device, &address) && getcwd(path, MAXPATHLEN) != NULL;
}
)"},
        // An animation library's boxed values, written against Foundation alone: on macOS, Foundation's affine
        // transforms bring Core Graphics' own, so a category on NSValue can box a CGAffineTransform (as UIKit's
        // geometry does on iOS). In Objective-C++, as such a framework is written, and through modules.
        {"AffineTransformsBoxedWithFoundationAloneInObjectiveCPlusPlus",
         {"MacOSX", "x86_64-apple-macosx10.7", "objective-c++", true, false, {}},
         kBoxedAffineTransform},
        {"AffineTransformsBoxedWithFoundationAloneThroughModules",
         {"MacOSX", "x86_64-apple-macosx10.7", "objective-c", true, true, {}},
         kBoxedAffineTransform},
        // An app builder of the manual-memory era: an icon family written element by element in ARGB, standard
        // icons by their types, a path field that completes what is typed, a PostScript pasteboard, and the
        // certificates of a keychain search read as CSSM data.
        {"IconFamiliesPathCompletionAndKeychainCertificatesOfTheCSSMEra", onMac("x86_64-apple-macosx10.6", false), R"(
#import <Cocoa/Cocoa.h>
#import <Security/Security.h>

@interface TDPathField : NSTextField
@end

@implementation TDPathField
- (void)autocomplete {
    NSString *completed = nil;
    NSArray *matches = nil;
    NSString *path = [self.stringValue stringByExpandingTildeInPath];
    if ([path completePathIntoString:&completed caseSensitive:YES matchesIntoArray:&matches filterTypes:nil] > 0) {
        [self setStringValue:completed];
    }
}
@end

const OSType TDFamilyElements[] = {kIconServices512PixelDataARGB, kIconServices256PixelDataARGB,
                                   kIconServices128PixelDataARGB, kIconServices48PixelDataARGB,
                                   kIconServices32PixelDataARGB, kIconServices16PixelDataARGB};

size_t TDFamilyElementCount(void) { return sizeof(TDFamilyElements) / sizeof(TDFamilyElements[0]); }

NSImage *TDStandardIcon(BOOL missing) {
    IconRef icon = NULL;
    OSType types[] = {kQuestionMarkIcon, kHelpIcon, kUserIcon, kGenericCDROMIcon, kInternetLocationMailIcon};
    if (GetIconRef(kOnSystemDisk, kSystemIconsCreator, types[missing ? 0 : 1], &icon) != noErr) {
        return nil;
    }
    NSImage *image = [[[NSImage alloc] initWithIconRef:icon] autorelease];
    ReleaseIconRef(icon);
    return image;
}

void TDCopyPostScript(NSData *data) {
    NSPasteboard *pasteboard = [NSPasteboard generalPasteboard];
    [pasteboard declareTypes:@[ NSPostScriptPboardType, NSRulerPboardType, NSVCardPboardType ] owner:nil];
    [pasteboard setData:data forType:NSPostScriptPboardType];
}

NSArray *TDCertificates(SecKeychainSearchRef search) {
    NSMutableArray *certificates = [NSMutableArray array];
    SecKeychainItemRef item = NULL;
    while (SecKeychainSearchCopyNext(search, &item) != errSecItemNotFound) {
        SecKeychainAttributeList attributes = {0, NULL};
        CSSM_DATA data;
        if (SecKeychainItemCopyContent(item, NULL, &attributes, (UInt32 *)&data.Length, (void **)&data.Data) != noErr) {
            continue;
        }
        SecCertificateRef certificate = NULL;
        if (SecCertificateCreateFromData(&data, CSSM_CERT_X_509v3, CSSM_CERT_ENCODING_BER, &certificate) == noErr) {
            CSSM_CERT_TYPE type = CSSM_CERT_UNKNOWN;
            SecCertificateGetType(certificate, &type);
            [certificates addObject:(id)certificate];
            CFRelease(certificate);
        }
        SecKeychainItemFreeContent(&attributes, data.Data);
        CFRelease(item);
    }
    return certificates;
}
)"},
        // An updater framework's downloader, declared available with URL sessions by the release macro Foundation
        // defines for them.
        {"ClassesAvailableFromTheReleaseOfURLSessions", onMac("x86_64-apple-macosx10.11"), R"(
#import <Foundation/Foundation.h>

NS_CLASS_AVAILABLE(NSURLSESSION_AVAILABLE, 7_0)
@interface TDDownloaderSession : NSObject <NSURLSessionDownloadDelegate>
@property (strong) NSURLSession *session;
@end
)"},
        // A torrent client's data-based Quick Look extension, in Objective-C++: its provider replies with HTML whose
        // icons are attachments of UTType content, made when the preview is shown, or draws a summary into a context.
        {"QuickLookPreviewExtensionRepliesInObjectiveCPlusPlus",
         {"MacOSX", "arm64-apple-macos12.0", "objective-c++", true, false, {}},
         R"(
#import <Cocoa/Cocoa.h>
#import <Quartz/Quartz.h>
#include <string>

@interface PreviewProvider : QLPreviewProvider <QLPreviewingController>
@end

static NSString *TDIconSource(UTType *type, NSMutableDictionary<NSString *, QLPreviewReplyAttachment *> *attachments) {
    NSString *name = [NSString stringWithFormat:@"%@.tiff", type.identifier];
    if (!attachments[name]) {
        NSImage *icon = [NSWorkspace.sharedWorkspace iconForContentType:type];
        attachments[name] = [[QLPreviewReplyAttachment alloc] initWithData:icon.TIFFRepresentation
                                                               contentType:UTTypeTIFF];
    }
    return [@"cid:" stringByAppendingString:name];
}

@implementation PreviewProvider
- (void)providePreviewForFileRequest:(QLFilePreviewRequest *)request
                   completionHandler:(void (^)(QLPreviewReply *_Nullable reply, NSError *_Nullable error))handler {
    if ([request.fileURL.pathExtension isEqualToString:@"txt"]) {
        handler([[QLPreviewReply alloc] initWithFileURL:request.fileURL], nil);
        return;
    }
    QLPreviewReply *reply = [[QLPreviewReply alloc]
        initWithDataOfContentType:UTTypeHTML
                      contentSize:CGSizeMake(1200, 800)
                dataCreationBlock:^NSData *_Nullable(QLPreviewReply *_Nonnull replyToUpdate,
                                                     NSError *__autoreleasing _Nullable *_Nullable error) {
                    std::string const name = request.fileURL.lastPathComponent.UTF8String;
                    NSMutableDictionary<NSString *, QLPreviewReplyAttachment *> *attachments =
                        [NSMutableDictionary dictionary];
                    NSString *html = [NSString stringWithFormat:@"<html><body><img src=\"%@\"/>%s</body></html>",
                                                                TDIconSource(UTTypeFolder, attachments), name.c_str()];
                    replyToUpdate.attachments = attachments;
                    replyToUpdate.stringEncoding = NSUTF8StringEncoding;
                    replyToUpdate.title = @(name.c_str());
                    return [html dataUsingEncoding:NSUTF8StringEncoding];
                }];
    handler(reply, nil);
}

- (QLPreviewReply *)summaryOf:(QLFilePreviewRequest *)request {
    return [[QLPreviewReply alloc] initWithContextSize:CGSizeMake(640, 480)
                                              isBitmap:NO
                                          drawingBlock:^BOOL(CGContextRef context, QLPreviewReply *replyToUpdate,
                                                             NSError **error) {
                                              CGContextSetRGBFillColor(context, 1, 1, 1, 1);
                                              CGContextFillRect(context, CGRectMake(0, 0, 640, 480));
                                              return YES;
                                          }];
}
@end
)"},
        // A view-based Quick Look extension and an app's inline preview: the extension's view controller prepares the
        // preview of a file or of a Spotlight item in a compact preview view; the app's thumbnail extension draws with
        // AppKit into the current context, and its browser asks the generator for thumbnails as NSImages.
        // A terminal emulator: its settings read the tags of radio matrices, its windows keep extra state through
        // their delegate, its popup floats on glass where the system has it, and it counts the file ports of a
        // child process from the flavor's record size.
        {"TerminalSettingsRestorableWindowsGlassAndFilePorts", onMac("arm64-apple-macos13.0"), R"(
#import <Cocoa/Cocoa.h>
#import <libproc.h>
#import <sys/proc_info.h>

@interface TDSettingsController : NSWindowController <NSWindowDelegate>
@property (nonatomic, strong) IBOutlet NSMatrix *startupMatrix;
@property (nonatomic, copy) NSString *workingDirectory;
@end

@implementation TDSettingsController
- (NSInteger)startupMode {
    return self.startupMatrix.selectedTag;
}
- (void)window:(NSWindow *)window willEncodeRestorableState:(NSCoder *)state {
    [state encodeObject:self.workingDirectory forKey:@"cwd"];
}
- (void)window:(NSWindow *)window didDecodeRestorableState:(NSCoder *)state {
    self.workingDirectory = [state decodeObjectOfClass:[NSString class] forKey:@"cwd"];
}
@end

void TDRestore(NSWindow *window, NSCoder *coder) {
    id<NSWindowDelegate> delegate = window.delegate;
    if ([delegate respondsToSelector:@selector(window:didDecodeRestorableState:)]) {
        [delegate window:window didDecodeRestorableState:coder];
    }
}

NSView *TDPopupBackground(NSRect frame, NSView *content) {
    if (@available(macOS 26, *)) {
        NSGlassEffectView *glass = [[NSGlassEffectView alloc] initWithFrame:frame];
        glass.tintColor = [NSColor colorWithWhite:0.08 alpha:0.88];
        glass.cornerRadius = 12;
        glass.style = NSGlassEffectViewStyleRegular;
        glass.contentView = content;
        return glass;
    }
    NSVisualEffectView *visual = [[NSVisualEffectView alloc] initWithFrame:frame];
    [visual addSubview:content];
    return visual;
}

int TDFilePortCount(pid_t pid) {
    int bytes = proc_pidinfo(pid, PROC_PIDLISTFILEPORTS, 0, NULL, 0);
    if (bytes <= 0) {
        return 0;
    }
    struct proc_fileportinfo *ports = malloc(bytes);
    bytes = proc_pidinfo(pid, PROC_PIDLISTFILEPORTS, 0, ports, bytes);
    int count = bytes / (int)PROC_PIDLISTFILEPORTS_SIZE;
    for (int i = 0; i < count; i++) {
        if (ports[i].proc_fdtype == PROX_FDTYPE_VNODE) {
            NSLog(@"file port %u", ports[i].proc_fileport);
        }
    }
    free(ports);
    return count;
}
)"},
        {"HeadTrackingHeadphonesOfASpatialAudioFilter", onMac("arm64-apple-macos11.0"), R"(
#import <Foundation/Foundation.h>
#import <CoreMotion/CoreMotion.h>

API_AVAILABLE(macos(14.0)) static CMHeadphoneMotionManager *TDMotionManager = nil;

@interface TDHeadTracker : NSObject <CMHeadphoneMotionManagerDelegate>
@property (atomic) double yaw;
@end

@implementation TDHeadTracker
- (void)start API_AVAILABLE(macos(14.0)) {
    if ([CMHeadphoneMotionManager authorizationStatus] == CMAuthorizationStatusDenied) return;
    TDMotionManager = [CMHeadphoneMotionManager new];
    TDMotionManager.delegate = self;
    if (TDMotionManager.isDeviceMotionAvailable && !TDMotionManager.isDeviceMotionActive) {
        [TDMotionManager startDeviceMotionUpdatesToQueue:[NSOperationQueue mainQueue]
                                             withHandler:^(CMDeviceMotion *_Nullable motion, NSError *_Nullable error) {
            if (motion) self.yaw = motion.attitude.yaw;
        }];
    }
}
- (void)headphoneMotionManagerDidDisconnect:(CMHeadphoneMotionManager *)manager API_AVAILABLE(macos(14.0)) {
    [manager stopDeviceMotionUpdates];
}
@end

void TDStartTracking(TDHeadTracker *tracker) {
    if (@available(macOS 14, *)) [tracker start];
}
)"},
        // A notes application of the Tiger era: a slider naming its own cells, sheets of the open panel, secure input
        // for a password field, icons drawn into the current Quartz context, the creator code of its bundle, the File
        // Manager's parameter blocks and fork sizes, the creation date of a file's volume, File Manager dates as
        // absolute times, a device's file-event UUID, zlib's error texts, Word documents read and written, classes
        // renamed in old archives, cells updated by their control, and what an alias record knows of its target.
        {"NotesApplicationOfTheTigerEra", onMac("x86_64-apple-macosx10.4", false), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>
#include <string.h>
#include <zlib.h>

@interface TDDelaySliderCell : NSSliderCell
@end
@implementation TDDelaySliderCell
@end

@interface TDDelaySlider : NSSlider
@end
@implementation TDDelaySlider
+ (void)initialize {
    if (self == [TDDelaySlider class]) [TDDelaySlider setCellClass:[TDDelaySliderCell class]];
}
@end

@interface TDNotesController : NSObject
@end
@implementation TDNotesController
- (void)importIntoWindow:(NSWindow *)window {
    [[NSOpenPanel openPanel] beginSheetForDirectory:nil file:nil types:nil modalForWindow:window modalDelegate:self
                                     didEndSelector:@selector(openPanelDidEnd:returnCode:contextInfo:) contextInfo:NULL];
}
- (void)openPanelDidEnd:(NSOpenPanel *)panel returnCode:(int)code contextInfo:(void *)info {}
- (BOOL)discardDownloadAt:(NSString *)path {
    return [[NSFileManager defaultManager] removeFileAtPath:path handler:nil];
}
- (NSUInteger)glyphsOf:(NSLayoutManager *)layoutManager into:(NSGlyph *)glyphs range:(NSRange)range {
    return [layoutManager getGlyphs:glyphs range:range];
}
- (BOOL)isFocused:(NSView *)view { return [NSView focusView] == view; }
- (void)protectPassword:(BOOL)on {
    if (on) EnableSecureEventInput();
    else if (IsSecureEventInputEnabled()) DisableSecureEventInput();
}
- (OSStatus)drawIcon:(IconRef)icon inRect:(NSRect)frame {
    CGRect rect = NSRectToCGRect(frame);
    RGBColor label = {0xFFFF, 0, 0};
    return PlotIconRefInContext((CGContextRef)[[NSGraphicsContext currentContext] graphicsPort], &rect,
                                kAlignAbsoluteCenter, kTransformSelected, &label, kPlotIconRefNormalFlags, icon);
}
@end

OSType TDCreatorOfMainBundle(void) {
    UInt32 type = 0, creator = 0;
    CFBundleGetPackageInfo(CFBundleGetMainBundle(), &type, &creator);
    return creator;
}

OSErr TDLookUpName(const FSRef *folder, HFSUniStr255 *name, FSRef *found) {
    FSRefParam block;
    memset(&block, 0, sizeof block);
    block.ref = folder;
    block.name = name->unicode;
    block.nameLength = name->length;
    block.textEncodingHint = kTextEncodingUnknown;
    block.newRef = found;
    return PBMakeFSRefUnicodeSync(&block);
}

OSErr TDTruncateFork(FSIORefNum fork, SInt64 length) { return FSSetForkSize(fork, fsFromStart, length); }

NSString *TDPathOfAlias(AliasHandle alias) {
    CFStringRef path = NULL;
    FSAliasInfoBitmap which = kFSAliasInfoIsDirectory;
    FSAliasInfo info;
    if (FSCopyAliasInfo(alias, NULL, NULL, &path, &which, &info) != noErr) return nil;
    return info.isDirectory ? [(NSString *)path autorelease] : nil;
}

CFUUIDRef TDCopyUUIDOfVolumeCreation(const FSRef *file) {
    FSCatalogInfo fileInfo;
    FSVolumeInfo volumeInfo;
    if (FSGetCatalogInfo(file, kFSCatInfoVolume, &fileInfo, NULL, NULL, NULL) != noErr ||
        FSGetVolumeInfo(fileInfo.volume, 0, NULL, kFSVolInfoCreateDate | kFSVolInfoSizes, &volumeInfo, NULL, NULL) !=
            noErr) {
        return NULL;
    }
    volumeInfo.createDate.highSeconds = CFSwapInt16HostToBig(volumeInfo.createDate.highSeconds);
    volumeInfo.createDate.lowSeconds = CFSwapInt32HostToBig(volumeInfo.createDate.lowSeconds);
    volumeInfo.createDate.fraction = CFSwapInt16HostToBig(volumeInfo.createDate.fraction);
    CFUUIDBytes bytes = {0};
    memcpy(&bytes, &volumeInfo.createDate, sizeof volumeInfo.createDate);
    bytes.byte15 = (UInt8)(volumeInfo.totalBytes & 0xFF);
    return CFUUIDCreateFromUUIDBytes(NULL, bytes);
}

NSDate *TDModificationDateOfCatalogInfo(const FSCatalogInfo *info) {
    CFAbsoluteTime time = 0;
    if (UCConvertUTCDateTimeToCFAbsoluteTime(&info->contentModDate, &time) != noErr) return nil;
    return [NSDate dateWithTimeIntervalSinceReferenceDate:time];
}

OSStatus TDStampCatalogInfo(FSCatalogInfo *info, NSDate *date) {
    return UCConvertCFAbsoluteTimeToUTCDateTime([date timeIntervalSinceReferenceDate], &info->contentModDate);
}

NSString *TDEventsKeyOfDevice(dev_t device) {
    CFUUIDRef uuid = FSEventsCopyUUIDForDevice(device);
    if (!uuid) return nil;
    NSString *key = [(NSString *)CFUUIDCreateString(NULL, uuid) autorelease];
    CFRelease(uuid);
    return key;
}

NSString *TDInflateFailure(int status) { return [NSString stringWithUTF8String:zError(status)]; }

@interface TDLegacyImporter : NSObject
@end
@implementation TDLegacyImporter
- (NSAttributedString *)textOfWordDocument:(NSData *)data {
    return [[[NSMutableAttributedString alloc] initWithDocFormat:data documentAttributes:NULL] autorelease];
}
- (NSData *)wordDocumentOfText:(NSAttributedString *)text {
    return [text docFormatFromRange:NSMakeRange(0, [text length]) documentAttributes:[NSDictionary dictionary]];
}
- (id)notesOfOldArchive:(NSData *)data {
    [NSUnarchiver decodeClassName:@"NoteObjectV1" asClassName:@"TDNote"];
    NSUnarchiver *unarchiver = [[[NSUnarchiver alloc] initForReadingWithData:data] autorelease];
    [unarchiver decodeClassName:@"LabelObjectV1" asClassName:@"TDLabel"];
    return [unarchiver decodeObject];
}
- (void)refreshField:(NSTextField *)field {
    [field updateCell:[field cell]];
    [field updateCellInside:[field cell]];
}
@end
)"},
        // A text editor of the Leopard era: forms of labelled fields, documents opened by URL with an error, menus
        // searched by their represented objects, array controllers' selections, the menu highlight drawn by hand, the
        // text input protocol before NSTextInputClient, a framework's window nib found by path, and the processor's
        // speed asked of Gestalt.
        {"TextEditorOfTheLeopardEra", onMac("x86_64-apple-macosx10.6", false), R"(
#import <Cocoa/Cocoa.h>
#import <CoreServices/CoreServices.h>

@interface TDPreferences : NSWindowController {
    NSForm *accountForm;
    NSArrayController *bundles;
}
@end

@implementation TDPreferences
- (id)initInFramework:(NSBundle *)framework {
    NSString *path = [[[framework sharedFrameworksPath] stringByAppendingPathComponent:@"Editor.framework"]
        stringByAppendingPathComponent:@"Preferences.nib"];
    return [super initWithWindowNibPath:path owner:self];
}
- (void)windowDidLoad {
    NSFormCell *user = [accountForm addEntry:@"User"];
    [user setPlaceholderString:@"name"];
    [[accountForm cellAtIndex:0] setStringValue:@""];
    [accountForm selectTextAtIndex:[accountForm indexOfCellWithTag:1]];
    [self synchronizeWindowTitleWithDocumentName];
}
- (BOOL)selectBundle:(id)bundle inMenu:(NSMenu *)menu {
    if ([menu indexOfItemWithRepresentedObject:bundle] == -1) return NO;
    return [bundles setSelectedObjects:[NSArray arrayWithObject:bundle]];
}
- (id)open:(NSURL *)url {
    NSError *error = nil;
    return [[NSDocumentController sharedDocumentController] openDocumentWithContentsOfURL:url display:YES error:&error];
}
@end

@interface TDCommandItemView : NSView
@end

@implementation TDCommandItemView
- (void)drawRect:(NSRect)dirtyRect {
    if ([[self enclosingMenuItem] isHighlighted]) {
        [[NSColor selectedMenuItemColor] set];
        [NSBezierPath fillRect:[self bounds]];
    }
}
@end

NSAttributedString *TDWordAt(NSTextView *textView, NSRange range) {
    return [textView attributedSubstringFromRange:range];
}

double TDProcessorGigahertz(void) {
    SInt32 megahertz = 0;
    return Gestalt(gestaltProcClkSpeedMHz, &megahertz) == noErr ? megahertz / 1000.0 : 0;
}
)"},
        {"QuickLookPreviewViewsAndThumbnails", onMac("x86_64-apple-macosx10.15"), R"(
#import <Cocoa/Cocoa.h>
#import <Quartz/Quartz.h>
#import <QuickLookThumbnailing/QuickLookThumbnailing.h>

@interface TDPreviewViewController : NSViewController <QLPreviewingController>
@property (strong) QLPreviewView *previewView;
@end

@implementation TDPreviewViewController
- (void)loadView {
    self.previewView = [[QLPreviewView alloc] initWithFrame:NSMakeRect(0, 0, 480, 320) style:QLPreviewViewStyleCompact];
    self.previewView.autostarts = YES;
    self.previewView.shouldCloseWithWindow = NO;
    self.view = self.previewView;
}
- (void)preparePreviewOfFileAtURL:(NSURL *)url completionHandler:(void (^)(NSError *_Nullable))handler {
    self.previewView.previewItem = url;
    handler(nil);
}
- (void)preparePreviewOfSearchableItemWithIdentifier:(NSString *)identifier
                                         queryString:(NSString *)queryString
                                   completionHandler:(void (^)(NSError *_Nullable))handler {
    self.previewView.previewItem = [NSURL fileURLWithPath:identifier];
    [self.previewView refreshPreviewItem];
    handler(nil);
}
- (void)viewWillDisappear {
    id state = self.previewView.displayState;
    if (state) [self.previewView close];
}
@end

@interface TDThumbnailProvider : QLThumbnailProvider
@end

@implementation TDThumbnailProvider
- (void)provideThumbnailForFileRequest:(QLFileThumbnailRequest *)request
                     completionHandler:(void (^)(QLThumbnailReply *_Nullable, NSError *_Nullable))handler {
    NSImage *image = [[NSImage alloc] initWithContentsOfURL:request.fileURL];
    CGSize size = request.maximumSize;
    handler([QLThumbnailReply replyWithContextSize:size
                        currentContextDrawingBlock:^BOOL {
                            [image drawInRect:NSMakeRect(0, 0, size.width, size.height)];
                            return YES;
                        }],
            nil);
}
@end

void TDLoadThumbnail(NSURL *url, NSImageView *imageView) {
    QLThumbnailGenerationRequest *request =
        [[QLThumbnailGenerationRequest alloc] initWithFileAtURL:url
                                                           size:imageView.bounds.size
                                                          scale:imageView.window.backingScaleFactor
                                            representationTypes:QLThumbnailGenerationRequestRepresentationTypeAll];
    request.iconMode = YES;
    [QLThumbnailGenerator.sharedGenerator
        generateBestRepresentationForRequest:request
                           completionHandler:^(QLThumbnailRepresentation *thumbnail, NSError *error) {
                               if (error.code == QLThumbnailErrorRequestCancelled) return;
                               dispatch_async(dispatch_get_main_queue(), ^{
                                   imageView.image = thumbnail.NSImage;
                               });
                           }];
}
)"},
        // A code editor's text system: a layout manager that draws its own underlines and takes over another's
        // text storage, a text view kept horizontal, colour schemes kept as property lists in streams, scrolling
        // through the clip view, and table cell views made ready for reuse.
        {"CodeEditorTextSystem", onMac("x86_64-apple-macosx10.11"), R"(
#import <Cocoa/Cocoa.h>

@interface TDLayoutManager : NSLayoutManager
@property BOOL showsSquiggles;
@end

@implementation TDLayoutManager
- (void)drawUnderlineForGlyphRange:(NSRange)glyphRange
                     underlineType:(NSUnderlineStyle)underlineVal
                    baselineOffset:(CGFloat)baselineOffset
                  lineFragmentRect:(NSRect)lineRect
            lineFragmentGlyphRange:(NSRange)lineGlyphRange
                   containerOrigin:(NSPoint)containerOrigin {
    if (self.showsSquiggles) return;
    [super drawUnderlineForGlyphRange:glyphRange underlineType:underlineVal baselineOffset:baselineOffset
                     lineFragmentRect:lineRect lineFragmentGlyphRange:lineGlyphRange containerOrigin:containerOrigin];
}
- (void)textContainerChangedGeometry:(NSTextContainer *)container {
    [super textContainerChangedGeometry:container];
    [self invalidateDisplayForCharacterRange:NSMakeRange(0, self.textStorage.length)];
}
@end

@interface TDTextView : NSTextView
@end

@implementation TDTextView
- (void)setLayoutOrientation:(NSTextLayoutOrientation)orientation {
    [super setLayoutOrientation:NSTextLayoutOrientationHorizontal];
}
- (void)adoptLayoutManager:(TDLayoutManager *)layoutManager storage:(NSTextStorage *)storage {
    [self.textContainer replaceLayoutManager:layoutManager];
    [self.layoutManager replaceTextStorage:storage];
    if (self.textContainer.layoutOrientation == NSTextLayoutOrientationVertical) return;
}
- (void)scrollToLine:(CGFloat)y {
    NSScrollView *scrollView = self.enclosingScrollView;
    [scrollView scrollClipView:scrollView.contentView toPoint:NSMakePoint(0, y)];
    [scrollView reflectScrolledClipView:scrollView.contentView];
}
@end

BOOL TDWriteScheme(NSDictionary *scheme, NSURL *url, NSError **error) {
    NSOutputStream *stream = [NSOutputStream outputStreamWithURL:url append:NO];
    [stream open];
    NSInteger written = [NSPropertyListSerialization writePropertyList:scheme toStream:stream
                                                                format:NSPropertyListXMLFormat_v1_0 options:0 error:error];
    [stream close];
    return written > 0;
}

NSDictionary *TDReadScheme(NSURL *url, NSError **error) {
    NSInputStream *stream = [NSInputStream inputStreamWithURL:url];
    [stream open];
    id plist = [NSPropertyListSerialization propertyListWithStream:stream options:NSPropertyListImmutable format:nil
                                                             error:error];
    [stream close];
    return [plist isKindOfClass:[NSDictionary class]] ? plist : nil;
}

@interface TDSchemeCellView : NSTableCellView
@end

@implementation TDSchemeCellView
- (void)prepareForReuse {
    [super prepareForReuse];
    self.textField.stringValue = @"";
}
@end
)"},
        // A feed reader's sources list: symbol images sized to the text style, a header row that floats over the
        // scrolled list, and a folder icon written to a file named for its type.
        {"FeedReaderSourceList", {"MacOSX", "x86_64-apple-macosx11.0", "objective-c", true, true, {}}, R"(
@import Cocoa;
@import UniformTypeIdentifiers;

@interface TDFeedCellView : NSTableCellView
@end

@implementation TDFeedCellView
- (void)showSymbol:(NSString *)name forTextStyle:(NSFontTextStyle)style {
    self.imageView.image = [NSImage imageWithSystemSymbolName:name accessibilityDescription:nil];
    self.imageView.symbolConfiguration = [NSImageSymbolConfiguration configurationWithTextStyle:style];
    if (self.imageView.symbolConfiguration == nil) self.imageView.image = nil;
}
@end

void TDFloatHeader(NSScrollView *scrollView, NSView *header) {
    [scrollView addFloatingSubview:header forAxis:NSEventGestureAxisVertical];
}

NSURL *TDWriteFolderIcon(NSImage *icon, NSURL *folder, NSString *name) {
    NSURL *url = [folder URLByAppendingPathComponent:name conformingToType:UTTypeTIFF];
    NSString *path = [folder.path stringByAppendingPathComponent:name conformingToType:UTTypeTIFF];
    if (![url.path isEqualToString:path]) return nil;
    return [icon.TIFFRepresentation writeToURL:url atomically:YES] ? url : nil;
}
)"},
        // An IRC client's transcripts in iCloud: whether a file is here before it is read.
        {"UbiquitousFileDownloadStatus", onMac("x86_64-apple-macosx10.13"), R"(
#import <Foundation/Foundation.h>

BOOL TDIsDownloaded(NSURL *url) {
    NSError *error = nil;
    NSString *status = nil;
    if (![url getResourceValue:&status forKey:NSURLUbiquitousItemDownloadingStatusKey error:&error]) return NO;
    if (status == nil) return YES;
    return [status isEqualToString:NSURLUbiquitousItemDownloadingStatusDownloaded] ||
           [status isEqualToString:NSURLUbiquitousItemDownloadingStatusCurrent];
}

BOOL TDNeedsDownload(NSURL *url) {
    NSURLUbiquitousItemDownloadingStatus status = nil;
    [url getResourceValue:&status forKey:NSURLUbiquitousItemDownloadingStatusKey error:NULL];
    return [status isEqualToString:NSURLUbiquitousItemDownloadingStatusNotDownloaded];
}
)"},
        // An IRC client's certificates and the scripts of its legacy web view: a client identity chosen in a panel,
        // a server's trust asked about in a sheet, the cipher suites it offers over Secure Transport, and an object
        // that scripts call, implemented where everything is assumed nonnull (WebKit's legacy API says nothing of
        // nullability, so a nonnull implementation agrees with it).
        {"IRCClientCertificatesCiphersAndScriptSink", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>
#import <SecurityInterface/SFChooseIdentityPanel.h>
#import <SecurityInterface/SFCertificateTrustPanel.h>

NS_ASSUME_NONNULL_BEGIN

@interface TDScriptSink : NSObject
@end

@implementation TDScriptSink
+ (BOOL)isSelectorExcludedFromWebScript:(SEL)selector { return NO; }
+ (nullable NSString *)webScriptNameForSelector:(SEL)selector { return nil; }
- (id)invokeUndefinedMethodFromWebScript:(NSString *)name withArguments:(NSArray *)arguments {
    return @(arguments.count > 0);
}
@end

NS_ASSUME_NONNULL_END

@interface TDCertificatesController : NSObject
@property (strong) SFCertificateTrustPanel *trustPanel;
@end

@implementation TDCertificatesController
- (nullable SecIdentityRef)chooseIdentityFrom:(NSArray *)identities {
    SFChooseIdentityPanel *panel = [SFChooseIdentityPanel sharedChooseIdentityPanel];
    [panel setInformativeText:@"Choose the certificate to identify with."];
    [panel setAlternateButtonTitle:@"Cancel"];
    if ([panel runModalForIdentities:identities message:@"Client certificate"] != NSModalResponseOK) return NULL;
    return [panel identity];
}
- (void)askAboutTrust:(SecTrustRef)trust inWindow:(NSWindow *)window {
    self.trustPanel = [SFCertificateTrustPanel new];
    [self.trustPanel setDefaultButtonTitle:@"Continue"];
    [self.trustPanel setAlternateButtonTitle:nil];
    [self.trustPanel setInformativeText:@"The server's certificate is not trusted."];
    [self.trustPanel beginSheetForWindow:window
                           modalDelegate:self
                          didEndSelector:@selector(trustSheetDidEnd:returnCode:contextInfo:)
                             contextInfo:NULL
                                   trust:trust
                                 message:@"Trust this server?"];
}
- (void)trustSheetDidEnd:(NSWindow *)sheet returnCode:(NSInteger)returnCode contextInfo:(void *)contextInfo {
    self.trustPanel = nil;
}
@end

NSArray<NSNumber *> *TDCipherSuites(void) {
    return @[ @(TLS_DHE_DSS_WITH_AES_128_GCM_SHA256), @(TLS_DHE_DSS_WITH_AES_256_GCM_SHA384),
              @(TLS_DHE_DSS_WITH_AES_128_CBC_SHA256), @(TLS_DHE_DSS_WITH_AES_256_CBC_SHA256),
              @(TLS_DHE_DSS_WITH_AES_128_CBC_SHA), @(TLS_DHE_DSS_WITH_AES_256_CBC_SHA),
              @(TLS_DHE_RSA_WITH_3DES_EDE_CBC_SHA), @(TLS_DHE_DSS_WITH_3DES_EDE_CBC_SHA) ];
}
)"},
        // A Git client's diff view shows spaces and line breaks as visible glyphs: its layout manager is its own
        // delegate and rewrites the glyphs and their properties; its command-line tool starts from the working folder.
        {"InvisibleCharactersThroughGlyphPropertiesOfAGitClient", onMac("x86_64-apple-macosx10.13"), R"(
#import <AppKit/AppKit.h>
#include <sys/param.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

@interface TDLayoutManager : NSLayoutManager <NSLayoutManagerDelegate>
@end

@implementation TDLayoutManager
- (instancetype)init {
    if ((self = [super init])) {
        self.delegate = self;
    }
    return self;
}
- (NSUInteger)layoutManager:(NSLayoutManager *)layoutManager shouldGenerateGlyphs:(const CGGlyph *)glyphs
                 properties:(const NSGlyphProperty *)props characterIndexes:(const NSUInteger *)charIndexes
                       font:(NSFont *)aFont forGlyphRange:(NSRange)glyphRange {
    size_t propertySize = sizeof(NSGlyphProperty) * glyphRange.length;
    NSGlyphProperty *properties = malloc(propertySize);
    memcpy(properties, props, propertySize);
    for (NSUInteger i = 0; i < glyphRange.length; ++i) {
        if (properties[i] & NSGlyphPropertyControlCharacter) {
            properties[i] = NSGlyphPropertyNull;
        }
    }
    [self setGlyphs:glyphs properties:properties characterIndexes:charIndexes font:aFont forGlyphRange:glyphRange];
    free(properties);
    return glyphRange.length;
}
- (NSControlCharacterAction)layoutManager:(NSLayoutManager *)layoutManager
                          shouldUseAction:(NSControlCharacterAction)action
               forControlCharacterAtIndex:(NSUInteger)characterIndex {
    if (layoutManager.showsInvisibleCharacters && (action & NSControlCharacterActionLineBreak)) {
        [layoutManager setNotShownAttribute:NO
                            forGlyphAtIndex:[layoutManager glyphIndexForCharacterAtIndex:characterIndex]];
    }
    return [layoutManager propertyForGlyphAtIndex:0] == NSGlyphPropertyElastic ? NSControlCharacterActionWhitespace
                                                                              : action;
}
@end

NSString *TDWorkingFolder(void) {
    char buffer[MAXPATHLEN];
    return [NSString stringWithUTF8String:getwd(buffer)];
}
)"},
        // A shortcut recorder control: its tool tip falls back to the informal tool-tip owner method of its superclass,
        // it is a key view only with full keyboard access, its drawing style's metrics come from a data asset, and it
        // traces through the first release of unified logging, with a payload block on some messages.
        {"TracedShortcutRecorderControlWithDataAssets", onMac("x86_64-apple-macosx10.11"), R"(
#import <AppKit/AppKit.h>
#import <Carbon/Carbon.h>
#include <os/trace.h>

@interface TDRecorderControl : NSControl
@end

@implementation TDRecorderControl
- (NSString *)view:(NSView *)aView stringForToolTip:(NSToolTipTag)aTag point:(NSPoint)aPoint userData:(void *)aData {
    if (aTag == 1) return @"Click to record a shortcut";
    return [super view:aView stringForToolTip:aTag point:aPoint userData:aData];
}
- (BOOL)canBecomeKeyView {
    return super.canBecomeKeyView && NSApp.fullKeyboardAccessEnabled;
}
- (NSData *)metricsNamed:(NSString *)resourceName {
    os_trace_debug_with_payload("Fetching info", ^(xpc_object_t d) {
        xpc_dictionary_set_string(d, "name", resourceName.UTF8String);
    });
    NSData *data = [[NSDataAsset alloc] initWithName:resourceName bundle:[NSBundle bundleForClass:self.class]].data;
    if (!data) data = [[NSDataAsset alloc] initWithName:resourceName].data;
    if (!data) os_trace_error("#Error Unable to read %lu metrics", (unsigned long)resourceName.length);
    return data;
}
- (void)registerHotKey:(UInt32)identifier keyCode:(unsigned short)keyCode {
    os_trace("Registering Carbon hot key");
    if (os_trace_debug_enabled()) os_trace_debug("Key code %hu", keyCode);
    os_trace_with_payload("Registered Carbon hot key %u", identifier, ^(xpc_object_t d) {
        xpc_dictionary_set_uint64(d, "keyCode", keyCode);
    });
    os_trace_fault("Unexpected state");
}
@end
)"},
        // A clipboard history of the Leopard era keeps pictures copied in PICT as images and shows text clippings with
        // the Finder's clipping icon.
        {"PictureAndTextClippingsOfAClipboardHistory", onMac("x86_64-apple-macosx10.5", false), R"(
#import <Cocoa/Cocoa.h>

NSArray *TDImageTypes(void) {
    return [NSArray arrayWithObjects:NSTIFFPboardType, NSPICTPboardType, nil];
}

BOOL TDIsImageType(NSString *type) {
    return [type isEqualToString:NSTIFFPboardType] || [type isEqualToString:NSPICTPboardType];
}

NSImage *TDTextClippingIcon(void) {
    return [[NSWorkspace sharedWorkspace] iconForFileType:NSFileTypeForHFSTypeCode(kClippingTextTypeIcon)];
}
)"},
        // A Git client's history search animates its bar with Core Animation's header alone, its password prompt has
        // push buttons by the style names of macOS 14, and its UI tests attach screenshots to the test case itself.
        {"AnimatedSearchBarPasswordPromptAndScreenshotTestsOfAGitClient", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <QuartzCore/CoreAnimation.h>
#import <XCTest/XCTest.h>

void TDShowSearchBar(NSView *bar) {
    CABasicAnimation *fade = [CABasicAnimation animationWithKeyPath:@"opacity"];
    fade.fromValue = @0;
    fade.toValue = @1;
    [CATransaction begin];
    [bar.layer addAnimation:fade forKey:@"fade"];
    [CATransaction commit];
}

NSButton *TDPromptButton(NSString *title) {
    NSButton *button = [[NSButton alloc] initWithFrame:NSMakeRect(0, 0, 80, 24)];
    [button setTitle:title];
    [button setBezelStyle:NSBezelStylePush];
    return button;
}

@interface TDScreenshotTests : XCTestCase
@end

@implementation TDScreenshotTests
- (void)testMainWindow {
    XCUIApplication *app = [XCUIApplication new];
    [app launch];
    XCUIScreenshot *screenshot = app.windows.firstMatch.screenshot;
    XCTAttachment *attachment = [XCTAttachment attachmentWithScreenshot:screenshot];
    attachment.name = @"main window";
    attachment.lifetime = XCTAttachmentLifetimeKeepAlways;
    [self addAttachment:attachment];
    [self addAttachment:[XCTAttachment attachmentWithScreenshot:XCUIScreen.mainScreen.screenshot
                                                        quality:XCTImageQualityMedium]];
}
@end
)"},
        // A radio player's streamer: network data parsed as an audio file stream, whose property and packet callbacks
        // take flags as plain integers, seeks to a packet when the offset is not estimated, and the queue's current
        // time read without a timeline.
        {"AudioFileStreamParsedIntoAQueueOfARadioPlayer", onMac("x86_64-apple-macosx10.10"), R"(
#import <AudioToolbox/AudioToolbox.h>
#import <Foundation/Foundation.h>

static void TDPropertyListener(void *clientData, AudioFileStreamID stream, AudioFileStreamPropertyID propertyID,
                               UInt32 *ioFlags) {
    if (propertyID == kAudioFileStreamProperty_DataFormat) {
        AudioStreamBasicDescription format;
        UInt32 size = sizeof(format);
        AudioFileStreamGetProperty(stream, kAudioFileStreamProperty_DataFormat, &size, &format);
    } else if (propertyID == kAudioFileStreamProperty_MagicCookieData) {
        UInt32 cookieSize = 0;
        Boolean writable = false;
        AudioFileStreamGetPropertyInfo(stream, kAudioFileStreamProperty_MagicCookieData, &cookieSize, &writable);
    }
}

static void TDPackets(void *clientData, UInt32 numberBytes, UInt32 numberPackets, const void *inputData,
                      AudioStreamPacketDescription *packetDescriptions) {}

OSStatus TDOpenStream(void *streamer, AudioFileStreamID *stream, NSData *data, BOOL discontinuous) {
    OSStatus err = AudioFileStreamOpen(streamer, TDPropertyListener, TDPackets, kAudioFileMP3Type, stream);
    if (err) return err;
    return AudioFileStreamParseBytes(*stream, (UInt32)data.length, data.bytes,
                                     discontinuous ? kAudioFileStreamParseFlag_Discontinuity : 0);
}

SInt64 TDSeek(AudioFileStreamID stream, SInt64 packet) {
    UInt32 ioFlags = 0;
    SInt64 byteOffset = 0;
    OSStatus err = AudioFileStreamSeek(stream, packet, &byteOffset, &ioFlags);
    if (!err && !(ioFlags & kAudioFileStreamSeekFlag_OffsetIsEstimated)) return byteOffset;
    AudioFileStreamClose(stream);
    return -1;
}

double TDProgress(AudioQueueRef queue, double sampleRate) {
    AudioTimeStamp queueTime;
    Boolean discontinuity;
    if (AudioQueueGetCurrentTime(queue, NULL, &queueTime, &discontinuity) != noErr) return 0;
    return queueTime.mSampleTime / sampleRate;
}
)"},
        // A package manager's front end: its toolbar puts a separator over the sidebar's divider from macOS 11 on,
        // and its source list sizes a badge control's cell before laying out the row.
        {"SidebarTrackingToolbarAndBadgeSizingOfAPackageManager", onMac("x86_64-apple-macosx10.10"), R"(
#import <Cocoa/Cocoa.h>

@interface TDBadgeView : NSControl
@end
@implementation TDBadgeView
@end

@interface TDToolbarDelegate : NSObject <NSToolbarDelegate>
@end

@implementation TDToolbarDelegate
- (NSArray<NSToolbarItemIdentifier> *)toolbarDefaultItemIdentifiers:(NSToolbar *)toolbar {
    if (@available(macOS 11.0, *)) {
        return @[NSToolbarFlexibleSpaceItemIdentifier, NSToolbarSidebarTrackingSeparatorItemIdentifier, @"search"];
    }
    return @[NSToolbarFlexibleSpaceItemIdentifier, @"search"];
}
@end

void TDUpdateBadge(TDBadgeView *badge, NSInteger count) {
    badge.integerValue = count;
    [badge calcSize];
}
)"},
        // An IRC client's log, a legacy web view: kept scrolled to the bottom through the document's elements and
        // their layout boxes, its marks and rules told apart by their classes, the selection read as text; and its
        // connection asks the system's proxy settings whether SOCKS is on.
        {"LogScrolledThroughTheDocumentAndSystemSocksProxyOfAnIRCClient", onMac("x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#import <SystemConfiguration/SystemConfiguration.h>
#import <WebKit/WebKit.h>

BOOL TDIsScrolledToBottom(WebView *view) {
    DOMHTMLDocument *doc = (DOMHTMLDocument *)view.mainFrame.DOMDocument;
    DOMHTMLElement *body = doc.body;
    int viewHeight = (int)view.frame.size.height;
    return doc.documentElement.scrollTop + viewHeight >= body.scrollHeight - 20;
}

void TDScrollToMark(WebView *view) {
    DOMHTMLDocument *doc = (DOMHTMLDocument *)view.mainFrame.DOMDocument;
    DOMHTMLElement *e = (DOMHTMLElement *)[doc getElementById:@"mark"];
    int y = 0;
    for (DOMHTMLElement *t = e; t; t = (DOMHTMLElement *)t.parentNode) {
        if ([t isKindOfClass:[DOMHTMLElement class]]) y += t.offsetTop;
    }
    doc.documentElement.scrollTop = y - 20;
}

NSUInteger TDCountLines(DOMHTMLElement *body) {
    NSUInteger lines = 0;
    for (DOMHTMLElement *e = (DOMHTMLElement *)body.firstChild; e; e = (DOMHTMLElement *)e.nextSibling) {
        if ([e isKindOfClass:[DOMHTMLDivElement class]] && ![e isKindOfClass:[DOMHTMLHRElement class]]) lines++;
        if ([e isKindOfClass:[DOMHTMLBRElement class]] || [e isKindOfClass:[DOMHTMLAnchorElement class]]) continue;
    }
    DOMElement *after = [(DOMElement *)body.firstChild nextElementSibling];
    return after ? lines : 0;
}

NSString *TDSelection(WebView *view) {
    DOMRange *range = [view selectedDOMRange];
    return range ? [range toString] : nil;
}

BOOL TDSystemSocksEnabled(void) {
    CFDictionaryRef proxies = SCDynamicStoreCopyProxies(NULL);
    if (!proxies) return NO;
    NSNumber *enabled = (__bridge NSNumber *)CFDictionaryGetValue(proxies, kSCPropNetProxiesSOCKSEnable);
    BOOL result = [enabled intValue] != 0;
    CFRelease(proxies);
    return result;
}
)"},
        // A DOS emulator of the Lion era: it defines the full-screen and backing notifications itself for earlier
        // releases (as the SDK declares them, constant), renders through ARB shader objects after asking GLU for the
        // extension, reopens PDF documents through Quartz's umbrella, names the paper and prints in CMYK.
        {"ShadersForwardCompatibilityAndPrintingOfADOSEmulator", onMac("x86_64-apple-macosx10.8", false), R"(
#import <Cocoa/Cocoa.h>
#import <OpenGL/OpenGL.h>
#import <OpenGL/gl.h>
#import <OpenGL/glu.h>
#import <Quartz/Quartz.h>

NSString * const NSWindowDidChangeBackingPropertiesNotification = @"NSWindowDidChangeBackingPropertiesNotification";
NSString * const NSWindowWillEnterFullScreenNotification = @"NSWindowWillEnterFullScreenNotification";
NSString * const NSWindowDidExitFullScreenNotification = @"NSWindowDidExitFullScreenNotification";

@interface PDFDocument (TDPDFDocumentPrivate)
- (void)td_setPrintInfo:(NSPrintInfo *)printInfo;
@end

BOOL TDSupportsShaders(void) {
    const GLubyte *extensions = glGetString(GL_EXTENSIONS);
    return gluCheckExtension((const GLubyte *) "GL_ARB_shader_objects", extensions) &&
        gluCheckExtension((const GLubyte *) "GL_ARB_fragment_shader", extensions);
}

GLhandleARB TDCompileProgram(const GLcharARB *source, GLfloat width, GLfloat height) {
    GLhandleARB shader = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);
    glShaderSourceARB(shader, 1, &source, NULL);
    glCompileShaderARB(shader);
    GLint compiled = 0;
    glGetObjectParameterivARB(shader, GL_OBJECT_COMPILE_STATUS_ARB, &compiled);
    if (!compiled) {
        GLcharARB log[512];
        glGetInfoLogARB(shader, sizeof(log), NULL, log);
        glDeleteObjectARB(shader);
        return NULL;
    }
    GLhandleARB program = glCreateProgramObjectARB();
    glAttachObjectARB(program, shader);
    glLinkProgramARB(program);
    glUseProgramObjectARB(program);
    glUniform1iARB(glGetUniformLocationARB(program, "rubyTexture"), 0);
    glUniform2fARB(glGetUniformLocationARB(program, "rubyTextureSize"), width, height);
    glUseProgramObjectARB(NULL);
    return program;
}

CGColorRef TDCopyPrintColor(NSPrintInfo *printInfo, NSString **paperName) {
    *paperName = printInfo.localizedPaperName;
    NSColor *color = [NSColor colorWithDeviceCyan:1 magenta:0 yellow:0 black:0 alpha:1];
    return CGColorCreateGenericCMYK(color.cyanComponent, color.magentaComponent, color.yellowComponent,
                                    color.blackComponent, color.alphaComponent);
}
)"},
        // A window manager's unit tests of the OCUnit era: SenTestCase subclasses and the STAssert macros, scalars
        // and structures compared by their @encode type, objects by -isEqual:, exceptions expected or not.
        {"OCUnitTestCasesOfAWindowManager", onMac("x86_64-apple-macosx10.6", false), R"(
#import <Cocoa/Cocoa.h>
#import <SenTestingKit/SenTestingKit.h>

@interface TDTestExpressionPoint : SenTestCase {
  @private
    NSMutableArray *tokens;
}
@end

@implementation TDTestExpressionPoint
- (void)setUp {
    [super setUp];
    tokens = [[NSMutableArray alloc] initWithObjects:@"screenOriginX", @"+", @"10", nil];
}
- (void)tearDown {
    [tokens release];
    [super tearDown];
}
- (void)testPoints {
    NSPoint p = NSMakePoint(15, 50);
    float x = 15;
    STAssertEquals((float)p.x, x, @"x should be %f", x);
    STAssertEquals(p, NSMakePoint(15, 50), @"points compare by value");
    STAssertEqualsWithAccuracy(p.y, 50.0, 0.001, @"y should be 50");
    STAssertTrue(NSEqualPoints(p, NSMakePoint(15, 50)), @"equal points");
    STAssertFalse([tokens count] == 0, @"tokens were set up");
    STAssertNotNil(tokens, nil);
    STAssertNil([tokens firstObjectCommonWithArray:@[]], @"nothing in common");
    STAssertEqualObjects([tokens objectAtIndex:1], @"+", @"the operator");
    STAssertThrows([tokens objectAtIndex:10], @"out of range");
    STAssertThrowsSpecificNamed([tokens objectAtIndex:10], NSException, NSRangeException, @"a range error");
    STAssertNoThrow([tokens lastObject], @"in range");
    STAssertTrueNoThrow([tokens containsObject:@"10"], @"contains");
    if ([tokens count] > 3) STFail(@"too many tokens: %lu", (unsigned long)[tokens count]);
}
+ (NSArray *)td_testNames {
    NSMutableArray *names = [NSMutableArray array];
    for (NSInvocation *invocation in [self testInvocations]) [names addObject:NSStringFromSelector([invocation selector])];
    SenTestSuite *suite = [SenTestSuite testSuiteForTestCaseClass:self];
    SenTestRun *run = [suite run];
    return [run hasSucceeded] && [run totalFailureCount] == 0 ? names : nil;
}
@end
)"},
        // A softphone's Contacts action plug-ins, which import the address book alone and still reach AppKit's
        // workspace through it: the action informal protocol, the localized labels of the C interface, and the
        // framework imported as a module by the application.
        {"AddressBookActionPlugInOfASoftphone", onMac("x86_64-apple-macosx10.9"), R"(
#import <AddressBook/AddressBook.h>

@interface TDAddressBookPhonePlugIn : NSObject
@property (nonatomic, copy) NSString *lastPhoneNumber;
@end

@implementation TDAddressBookPhonePlugIn
- (NSString *)actionProperty { return kABPhoneProperty; }
- (NSString *)titleForPerson:(ABPerson *)person identifier:(NSString *)identifier { return @"Dial"; }
- (BOOL)shouldEnableActionForPerson:(ABPerson *)person identifier:(NSString *)identifier { return YES; }
- (void)performActionForPerson:(ABPerson *)person identifier:(NSString *)identifier {
    NSArray *running = [[NSWorkspace sharedWorkspace] runningApplications];
    NSPredicate *predicate = [NSPredicate predicateWithFormat:@"bundleIdentifier == 'com.example.phone'"];
    if ([[running filteredArrayUsingPredicate:predicate] count] == 0) {
        [[NSWorkspace sharedWorkspace] launchApplication:@"Phone"];
    }
    ABMultiValue *phones = [person valueForProperty:[self actionProperty]];
    self.lastPhoneNumber = [phones valueForIdentifier:identifier];
}
- (void)workspaceDidLaunchApplication:(NSNotification *)notification {
    NSRunningApplication *application = notification.userInfo[NSWorkspaceApplicationKey];
    (void)application.bundleIdentifier;
}
@end

NSString *TDLocalizedLabel(NSString *label) {
    if ([label isEqualToString:kABPhoneWorkFAXLabel]) return @"work fax";
    return (__bridge_transfer NSString *)ABCopyLocalizedPropertyOrLabel((__bridge CFStringRef)label);
}

NSInteger TDShowAs(ABPerson *person) {
    NSInteger flags = [[person valueForProperty:kABPersonFlags] integerValue];
    BOOL firstNameFirst = (flags & kABNameOrderingMask) == kABFirstNameFirst;
    return firstNameFirst ? (flags & kABShowAsMask) : kABShowAsPerson;
}
)"},
        // A Git client's password prompt of the Lion era: the attributes of a generic password looked up by its
        // record type, read with the item's data and freed again.
        {"GenericPasswordAttributesOfAGitClient", onMac("x86_64-apple-macosx10.7"), R"(
#import <Cocoa/Cocoa.h>
#import <Security/Security.h>

NSString *TDAccountOfItem(SecKeychainItemRef item) {
    SecKeychainAttributeInfo *attrInfo = NULL;
    OSStatus status = SecKeychainAttributeInfoForItemID(NULL, CSSM_DL_DB_RECORD_GENERIC_PASSWORD, &attrInfo);
    if (status != errSecSuccess) return nil;
    SecKeychainAttributeList *attributes = NULL;
    UInt32 length = 0;
    void *data = NULL;
    NSString *account = nil;
    status = SecKeychainItemCopyAttributesAndData(item, attrInfo, NULL, &attributes, &length, &data);
    if (status == errSecSuccess && attributes) {
        for (UInt32 i = 0; i < attributes->count; i++) {
            if (attributes->attr[i].tag == kSecAccountItemAttr) {
                account = [[NSString alloc] initWithBytes:attributes->attr[i].data
                                                   length:attributes->attr[i].length
                                                 encoding:NSUTF8StringEncoding];
            }
        }
        SecKeychainItemFreeAttributesAndData(attributes, data);
    }
    SecKeychainFreeAttributeInfo(attrInfo);
    BOOL internet = CSSM_DL_DB_RECORD_INTERNET_PASSWORD == CSSM_DB_RECORDTYPE_APP_DEFINED_START + 1;
    return internet ? account : nil;
}
)"},
        // A fan controller's sensor reader in C: the kernel's interfaces in one header beside the task's own port,
        // and the power management's sleep notifications.
        {"KernelInterfacesOfAFanController", onMac("x86_64-apple-macosx10.7", false), R"(
#include <mach/mach_interface.h>
#include <mach/mach_init.h>
#include <IOKit/pwr_mgt/IOPMLib.h>

kern_return_t TDResidentSize(mach_vm_size_t *size) {
    struct task_basic_info info;
    mach_msg_type_number_t count = TASK_BASIC_INFO_COUNT;
    kern_return_t result = task_info(mach_task_self(), TASK_BASIC_INFO, (task_info_t)&info, &count);
    if (result == KERN_SUCCESS) *size = info.resident_size;
    thread_act_array_t threads = NULL;
    mach_msg_type_number_t threadCount = 0;
    if (task_threads(mach_task_self(), &threads, &threadCount) == KERN_SUCCESS) {
        vm_deallocate(mach_task_self(), (vm_address_t)threads, threadCount * sizeof(thread_act_t));
    }
    semaphore_t semaphore;
    if (semaphore_create(mach_task_self(), &semaphore, SYNC_POLICY_FIFO, 0) == KERN_SUCCESS) {
        semaphore_destroy(mach_task_self(), semaphore);
    }
    return result;
}
)"},
        // The same Git client's history list: a custom drag image made from the table's own, and rich text read
        // into its text storage with the form of the Tiger era.
        {"DragImagesAndRichTextOfAGitClient", onMac("x86_64-apple-macosx10.7"), R"(
#import <Cocoa/Cocoa.h>

@interface TDHistoryOutlineView : NSOutlineView
@end

@implementation TDHistoryOutlineView
- (NSImage *)dragImageForRowsWithIndexes:(NSIndexSet *)dragRows
                            tableColumns:(NSArray *)tableColumns
                                   event:(NSEvent *)dragEvent
                                  offset:(NSPointPointer)dragImageOffset {
    NSImage *image = [super dragImageForRowsWithIndexes:dragRows tableColumns:tableColumns event:dragEvent
                                                 offset:dragImageOffset];
    dragImageOffset->x += 4;
    return image;
}
@end

BOOL TDLoadCredits(NSTextView *textView, NSData *rtf) {
    NSDictionary *attributes = nil;
    return [textView.textStorage readFromData:rtf options:@{} documentAttributes:&attributes];
}
)"},
        {"AddressBookImportedAsAModule", {"MacOSX", "x86_64-apple-macosx10.9", "objective-c", true, true, {}}, R"(
@import Foundation;
@import AddressBook;

@interface ABRecord (TDQuerying)
@property (nonatomic, readonly, copy) NSString *td_company;
@end

@implementation ABRecord (TDQuerying)
- (NSString *)td_company {
    NSInteger flags = [[self valueForProperty:kABPersonFlags] integerValue];
    return (flags & kABShowAsMask) == kABShowAsCompany ? [self valueForProperty:kABOrganizationProperty] : nil;
}
@end

CFIndex TDCountPeople(void) {
    CFArrayRef people = ABCopyArrayOfAllPeople(ABGetSharedAddressBook());
    CFIndex count = people ? CFArrayGetCount(people) : 0;
    if (people) CFRelease(people);
    return count;
}
)"},
        // A notifier of upcoming events and due to-do items of the Lion era (Growl's GrowlCal): the calendar store's
        // calendars, events and tasks fetched by predicate, and its notifications of changes made by other
        // applications.
        {"CalendarStoreEventsTasksAndExternalChangesOfANotifier", onMac("x86_64-apple-macosx10.7"), R"(
#import <Cocoa/Cocoa.h>
#import <CalendarStore/CalendarStore.h>

@interface TDCalendarWatcher : NSObject
@property (strong) CalCalendar *calendar;
@end

@implementation TDCalendarWatcher
- (void)start {
    CalCalendarStore *store = [CalCalendarStore defaultCalendarStore];
    NSNotificationCenter *center = [NSNotificationCenter defaultCenter];
    for (NSString *name in @[ CalCalendarsChangedExternallyNotification, CalEventsChangedExternallyNotification,
                              CalTasksChangedExternallyNotification ]) {
        [center addObserver:self selector:@selector(storeChanged:) name:name object:store];
    }
    self.calendar = [store calendarWithUID:[[[store calendars] lastObject] uid]];
}

- (NSArray *)upcomingItems {
    CalCalendarStore *store = [CalCalendarStore defaultCalendarStore];
    NSPredicate *events = [CalCalendarStore eventPredicateWithStartDate:[NSDate dateWithTimeIntervalSinceNow:-86400]
                                                                endDate:[NSDate dateWithTimeIntervalSinceNow:86400]
                                                              calendars:[store calendars]];
    NSMutableArray *items = [NSMutableArray array];
    for (CalEvent *event in [store eventsWithPredicate:events]) {
        if (!event.isAllDay && event.recurrenceRule.recurrenceType == CalRecurrenceWeekly &&
            [[event.startDate laterDate:[NSDate date]] isEqualToDate:event.startDate]) {
            [items addObject:event];
        }
        if ([[event notes] rangeOfString:@"quiet"].location == NSNotFound && event.calendar.color) {
            [items addObject:event.title];
        }
    }
    NSPredicate *tasks = [CalCalendarStore taskPredicateWithUncompletedTasksDueBefore:[NSDate distantFuture]
                                                                            calendars:[store calendars]];
    for (CalTask *task in [store tasksWithPredicate:tasks]) {
        if ([task isKindOfClass:[CalTask class]] && [task dueDate] && task.priority == CalPriorityHigh) {
            [items addObject:task];
        }
    }
    return items;
}

- (void)storeChanged:(NSNotification *)notification {
    NSArray *added = [[notification userInfo] valueForKey:CalInsertedRecordsKey];
    NSArray *changed = [[notification userInfo] valueForKey:CalUpdatedRecordsKey];
    NSArray *removed = [[notification userInfo] objectForKey:CalDeletedRecordsKey];
    NSLog(@"%lu %lu %lu", (unsigned long)added.count, (unsigned long)changed.count, (unsigned long)removed.count);
}
@end
)"},
        {"LauncherExceptionTracesTransformsAndFilteredPasteboards", onMac("x86_64-apple-macosx10.7", false), R"(
#import <Cocoa/Cocoa.h>
#import <CoreServices/CoreServices.h>
#import <ExceptionHandling/NSExceptionHandler.h>

@interface TDLauncher : NSObject
@end

@implementation TDLauncher
- (void)installExceptionHandler {
    NSExceptionHandler *handler = [NSExceptionHandler defaultExceptionHandler];
    [handler setExceptionHandlingMask:NSLogUncaughtExceptionMask | NSLogUncaughtSystemExceptionMask |
                                      NSLogUncaughtRuntimeErrorMask | NSLogTopLevelExceptionMask];
    [handler setDelegate:self];
}
- (BOOL)exceptionHandler:(NSExceptionHandler *)sender shouldLogException:(NSException *)exception mask:(NSUInteger)aMask {
    NSString *stack = [[exception userInfo] objectForKey:NSStackTraceKey];
    if ([[exception name] isEqualToString:NSUncaughtSystemExceptionException]) return YES;
    return stack != nil && (aMask & NSLogAndHandleEveryExceptionMask) != 0;
}
- (NSString *)searchableForm:(NSString *)name {
    NSString *latin = [name stringByApplyingTransform:NSStringTransformToLatin reverse:NO];
    return [latin stringByApplyingTransform:NSStringTransformStripDiacritics reverse:NO];
}
- (NSArray *)typesOfPasteboard:(NSPasteboard *)pasteboard {
    NSPasteboard *filtered = [NSPasteboard pasteboardByFilteringTypesInPasteboard:pasteboard];
    NSMutableArray *types = [NSMutableArray arrayWithArray:[filtered types]];
    if ([types containsObject:(__bridge NSString *)kUTTypeVCard]) [types removeObject:(__bridge NSString *)kUTTypeVCard];
    return types;
}
- (void)showMenu:(NSMenu *)menu forEvent:(NSEvent *)event inView:(NSView *)view matrix:(NSMatrix *)matrix {
    [matrix setValidateSize:YES];
    [NSMenu popUpContextMenu:menu withEvent:event forView:view withFont:[NSFont menuFontOfSize:11.0]];
}
- (AESendPriority)priorityForUrgentEvent:(BOOL)urgent {
    return urgent ? kAEHighPriority : kAENormalPriority;
}
@end

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
static unsigned long long TDMicrosecondsNow(void) {
    UnsignedWide ticks;
    Microseconds(&ticks);
    return ((unsigned long long)ticks.hi << 32) | ticks.lo;
}
#pragma clang diagnostic pop
unsigned long long TDLauncherStartTime(void) { return TDMicrosecondsNow(); }
)"},
        {"LauncherAliasFilesHotKeyModifiersAndDisplays", onMac("x86_64-apple-macosx10.7", false), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

static BOOL TDIsApplicationAlias(OSType aliasType) {
    return aliasType == kApplicationAliasType || aliasType == kAppPackageAliasType;
}

static OSType TDAliasTypeForURL(NSURL *url, BOOL isPackage, BOOL isVolume) {
    if (isVolume) return kContainerHardDiskAliasType;
    if (isPackage) return [[url pathExtension] isEqualToString:@"app"] ? kAppPackageAliasType : kPackageAliasType;
    return kContainerFolderAliasType;
}

static UInt32 TDCarbonModifiers(NSUInteger cocoaFlags) {
    UInt32 modifiers = 0;
    if (cocoaFlags & NSCommandKeyMask) modifiers |= cmdKey;
    if (cocoaFlags & NSNumericPadKeyMask) modifiers |= kEventKeyModifierNumLockMask;
    if (cocoaFlags & NSFunctionKeyMask) modifiers |= kEventKeyModifierFnMask;
    return modifiers;
}

BOOL TDCanUseEffects(NSURL *url) {
    return CGDisplayUsesOpenGLAcceleration(CGMainDisplayID()) && TDIsApplicationAlias(TDAliasTypeForURL(url, YES, NO)) &&
           TDCarbonModifiers(NSCommandKeyMask) != 0;
}
)"},
        // A Core Data code generator that copies an entity's Spotlight and external-record flags and its compound
        // indexes, and whose template engine declares NSNull itself unless Foundation's version numbers say that
        // Foundation has it (from Mac OS X 10.0 on).
        {"CoreDataModelFlagsAndFoundationVersionGuards", onMac("x86_64-apple-macosx10.11", false), R"(
#import <Foundation/Foundation.h>
#import <CoreData/CoreData.h>

#if defined(NSFoundationVersionNumber10_0) || defined(GNUSTEP)
#define TD_HAVE_NSNULL 1
#endif

#if TD_HAVE_NSNULL
#import <Foundation/NSNull.h>
#else
@interface NSNull : NSObject
+ (NSNull *)null;
@end
#endif

static BOOL TDIsLeopardOrLater(void) { return NSFoundationVersionNumber > NSFoundationVersionNumber10_4_11; }

@interface TDEntityWriter : NSObject
@end

@implementation TDEntityWriter
- (NSDictionary *)flagsOfEntity:(NSEntityDescription *)entity {
    NSMutableDictionary *flags = [NSMutableDictionary dictionary];
    for (NSAttributeDescription *attribute in [[entity attributesByName] allValues]) {
        [flags setObject:@{@"spotlight" : @([attribute isIndexedBySpotlight]),
                           @"external" : @([attribute isStoredInExternalRecord])}
                  forKey:[attribute name]];
    }
    [flags setObject:([entity compoundIndexes] ?: (id)[NSNull null]) forKey:@"indexes"];
    [flags setObject:[entity uniquenessConstraints] forKey:@"unique"];
    return TDIsLeopardOrLater() ? flags : nil;
}
- (void)copyFlagsOf:(NSAttributeDescription *)source to:(NSAttributeDescription *)copy in:(NSEntityDescription *)entity {
    [copy setIndexedBySpotlight:[source isIndexedBySpotlight]];
    [copy setStoredInExternalRecord:[source isStoredInExternalRecord]];
    [entity setCompoundIndexes:@[ @[ copy ] ]];
}
@end
)"},
        // A simulator controller that finds the processes holding files on a volume, links files by URL, and records
        // video through a capture session's connections, its codecs and a pixel buffer pool with an allocation
        // threshold.
        {"ProcessesOnAVolumeLinksByURLAndCaptureCodecs", onMac(), R"(
#import <AVFoundation/AVFoundation.h>
#import <CoreVideo/CoreVideo.h>
#include <libproc.h>

static int TDProcessesUsingVolume(const char *path, pid_t *pids, int capacity) {
    int bytes = proc_listpidspath(PROC_ALL_PIDS, 0, path, PROC_LISTPIDSPATH_PATH_IS_VOLUME | PROC_LISTPIDSPATH_EXCLUDE_EVTONLY,
                                  pids, capacity * (int)sizeof(pid_t));
    return bytes < 0 ? -1 : bytes / (int)sizeof(pid_t);
}

@interface TDVideoRecorder : NSObject
@end

@implementation TDVideoRecorder
- (BOOL)linkLog:(NSURL *)log to:(NSURL *)destination error:(NSError **)error {
    return [NSFileManager.defaultManager createSymbolicLinkAtURL:log withDestinationURL:destination error:error];
}
- (BOOL)canEncodeHEVCWith:(AVCaptureSession *)session output:(AVCaptureVideoDataOutput *)output {
    pid_t pids[16];
    return session.connections.count > 0 && [output.availableVideoCodecTypes containsObject:AVVideoCodecTypeHEVC] &&
           TDProcessesUsingVolume("/Volumes/Sim", pids, 16) >= 0;
}
- (NSDictionary *)auxiliaryAttributes {
    return @{(__bridge NSString *)kCVPixelBufferPoolAllocationThresholdKey : @8};
}
@end
)"},
        // A plug-in manager that shows a bundle's icon by reference to its file and reads its package list from an
        // archive written under another class name.
        {"ImagesByReferenceAndArchivedClassNames", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDPluginIcon : NSObject
@end

@implementation TDPluginIcon
+ (NSImage *)iconOfBundleAtURL:(NSURL *)url {
    return [[NSImage alloc] initByReferencingURL:[url URLByAppendingPathComponent:@"Contents/Resources/icon.icns"]];
}
+ (BOOL)readsPackagesOf:(NSKeyedUnarchiver *)unarchiver writtenBy:(NSKeyedArchiver *)archiver {
    Class packageClass = [NSKeyedUnarchiver classForClassName:@"ATZPackage"] ?: [unarchiver classForClassName:@"Package"];
    NSString *codedName = [NSKeyedArchiver classNameForClass:[NSString class]] ?: [archiver classNameForClass:[NSURL class]];
    return packageClass != Nil && codedName.length > 0;
}
@end
)"},
    };
    return cases;
}

class SDKStandInMacApplicationTest : public ::testing::TestWithParam<MacApplicationCase> {};

TEST_P(SDKStandInMacApplicationTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

std::string macApplicationCaseName(const ::testing::TestParamInfo<MacApplicationCase> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(MacApplications, SDKStandInMacApplicationTest, ::testing::ValuesIn(macApplicationCases()),
                         macApplicationCaseName);

} // namespace
