// Checks the stand-in SDKs against what real projects write: the language constructs that need exact SDK
// declarations (generic collections, literals, subscripts, boxing, availability checks, module imports), the
// frameworks real projects use, each as a small snippet that must parse without errors or warnings, and every
// framework of every SDK for the architectures and the oldest and newest deployment targets of its platform.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// One snippet that must parse cleanly. The list it belongs to decides its test suite, and its name
// becomes the last part of the test's full name.
struct UseCase {
    // Used as the gtest parameter name through useCaseName, so it may hold only letters, digits
    // and underscores. It must also differ from every other name in the same list, or the
    // instantiation fails.
    const char *name;
    // Selects the SDK folder, the target triple, the language, ARC and modules through
    // compilerArguments. The platform string must match a folder stem exactly, such as "AppleTVOS"
    // or "XROS", because sdkPath builds the path from it.
    ParseSettings settings;
    // Parsed as the contents of the file at snippetPath, so its #import lines resolve against the
    // SDK named in settings and nothing is written to disk.
    std::string code;
};

// Without this printer gtest would fall back to dumping the struct's bytes in failure messages;
// with it a failing case is reported by its name alone.
std::ostream &operator<<(std::ostream &stream, const UseCase &useCase) { return stream << useCase.name; }

// Shorthand for the most common settings: Objective-C with ARC on and no extra arguments. Cases
// that need another language, ARC off or extra flags spell out all six fields instead.
ParseSettings on(const std::string &platform, const std::string &triple, bool modules = false) {
    // Field order follows ParseSettings: platform, triple, language, arc, modules, extraArguments.
    return {platform, triple, "objective-c", true, modules, {}};
}

// Language constructs whose checking depends on exact SDK declarations. Each case fails if any
// error, or any warning (even one inside an SDK header), comes out of the parse.
const std::vector<UseCase> &constructCases() {
    // A function-local static, so the cases and their raw strings are built once on first call.
    // The returned reference stays valid for ValuesIn, which copies the elements when the suite is
    // instantiated.
    static const std::vector<UseCase> cases = {
        {"GenericCollectionsWithDotChains", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>

@class NSEnumerator<ObjectType>;

@interface TDCache<KeyType, ObjectType> : NSCache<KeyType, ObjectType>
- (nullable ObjectType)objectForKey:(KeyType)key;
@end
@implementation TDCache
- (id)objectForKey:(id)key { return [super objectForKey:key]; }
@end

NSUInteger TDLengths(NSArray<NSString *> *names, NSDictionary<NSString *, NSArray<NSNumber *> *> *groups,
                     NSSet<NSURL *> *urls, NSOrderedSet<NSString *> *ordered, NSMapTable<NSString *, NSDate *> *dates,
                     NSHashTable<NSString *> *table, TDCache<NSString *, NSData *> *cache) {
    NSUInteger total = names.firstObject.length + names.lastObject.uppercaseString.length;
    total += groups[@"a"].firstObject.unsignedIntegerValue + [groups objectForKey:@"b"].count;
    total += groups.allKeys.firstObject.length + groups.allValues.lastObject.count;
    total += urls.anyObject.path.length + [urls.allObjects.firstObject.host length];
    total += ordered.firstObject.length + ordered[0].length;
    total += (NSUInteger)[dates objectForKey:@"now"].timeIntervalSince1970 + table.anyObject.length;
    total += [cache objectForKey:@"k"].length + names.reverseObjectEnumerator.nextObject.length;
    NSEnumerator<NSString *> *enumerator = names.objectEnumerator;
    total += enumerator.allObjects.firstObject.length;
    NSMutableArray<NSMutableString *> *buffers = [NSMutableArray array];
    [buffers.firstObject appendString:@"x"];
    for (__kindof NSString *name in names) {
        total += name.length;
    }
    [names enumerateObjectsUsingBlock:^(NSString *name, NSUInteger index, BOOL *stop) { *stop = name.length > index; }];
    return total;
}
)"},
        {"LiteralsAndSubscripts", on("iPhoneSimulator", "x86_64-apple-ios9.0-simulator"), R"(
#import <Foundation/Foundation.h>

id TDLiterals(id anything, NSMutableDictionary *settings, NSMutableArray *items) {
    NSArray *numbers = @[ @YES, @NO, @'c', @42, @42U, @42L, @42UL, @42LL, @42ULL, @1.5F, @2.5, @(-1) ];
    BOOL flag = YES;
    unsigned short shortValue = 1;
    NSInteger integer = 2;
    NSUInteger unsignedInteger = 3;
    NSDictionary *boxed = @{
        @"flag" : @(flag), @"short" : @(shortValue), @"integer" : @(integer), @"unsigned" : @(unsignedInteger),
        @"string" : @("C string"), @"sum" : @(integer + 1.0)
    };
    settings[@"numbers"] = numbers;
    items[0] = boxed[@"flag"];
    anything[@"key"] = items[0];
    id element = anything[1];
    for (id key in boxed) {
        NSLog(@"%@ %@", key, boxed[key]);
    }
    for (id object in [NSSet setWithArray:numbers]) {
        NSLog(@"%@", object);
    }
    return element ?: settings[@"numbers"][0];
}
)"},
        {"BoxedGeometry", on("iPhoneOS", "arm64-apple-ios15.0"), R"(
#import <UIKit/UIKit.h>

NSArray<NSValue *> *TDBoxes(CGSize thumbnailSize, CGRect frame) {
    CGPoint origin = frame.origin;
    NSRange range = NSMakeRange(0, 1);
    UIEdgeInsets insets = UIEdgeInsetsMake(1, 2, 3, 4);
    CGAffineTransform transform = CGAffineTransformIdentity;
    NSArray<NSValue *> *values = @[ @(thumbnailSize), @(frame), @(origin), @(range), @(insets), @(transform) ];
    CGSize back = values.firstObject.CGSizeValue;
    NSLog(@"%f", back.width + values[1].CGRectValue.size.height);
    return values;
}
)"},
        {"BoxedGeometryOnMacOS", on("MacOSX", "x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>

NSValue *TDBoxSize(NSSize size) {
    NSValue *value = @(size);
    NSLog(@"%f %f", value.sizeValue.width, @(NSMakeRect(0, 0, 1, 1)).rectValue.size.height);
    return value;
}
)"},
        {"AvailabilityOnEveryPlatform", on("AppleTVOS", "arm64-apple-tvos12.0"), R"(
#import <UIKit/UIKit.h>

void TDNewer(void) API_AVAILABLE(ios(16.0), tvos(16.0), watchos(9.0), macos(13.0), visionos(1.0));
void TDReplaced(void) API_DEPRECATED_WITH_REPLACEMENT("TDNewer", ios(2.0, API_TO_BE_DEPRECATED),
                                                      tvos(9.0, API_TO_BE_DEPRECATED));
void TDNotOnTV(void) API_UNAVAILABLE(tvos);

void TDUseAvailability(void) {
    if (@available(iOS 16, tvOS 16, watchOS 9, macOS 13, visionOS 1, *)) {
        TDNewer();
    }
    if (__builtin_available(tvOS 16.0, *)) {
        TDNewer();
    }
    if (@available(tvOS 15, *)) {
    } else {
        NSLog(@"older");
    }
#if __TV_OS_VERSION_MIN_REQUIRED < __TVOS_13_0 && TARGET_OS_TV
    NSLog(@"%d", __TV_OS_VERSION_MAX_ALLOWED >= __TVOS_18_0);
#endif
}
)"},
        {"FrameworkModules", on("iPhoneOS", "arm64-apple-ios15.0", true), R"(
@import Foundation;
@import UIKit;
@import ImageIO;
@import CoreImage;
@import Security;
@import SystemConfiguration;
@import MobileCoreServices;
@import UniformTypeIdentifiers;
@import Accelerate;
@import CoreVideo;
@import WebKit;
@import MapKit;
@import CommonCrypto;
@import SQLite3;
@import Darwin.POSIX.sys.xattr;

size_t TDUseModules(NSData *data) {
    CGImageSourceRef source = CGImageSourceCreateWithData((__bridge CFDataRef)data, NULL);
    size_t count = source ? CGImageSourceGetCount(source) : 0;
    unsigned char digest[CC_SHA256_DIGEST_LENGTH];
    CC_SHA256(data.bytes, (CC_LONG)data.length, digest);
    return count + (size_t)sqlite3_libversion_number() + (size_t)SecCertificateGetTypeID();
}
)"},
        // A message to an id whose selector several classes declare takes the first declaration the compiler saw:
        // Foundation declares the net service's string type before the web socket message's enumerated one, so a
        // clipping's type read through an array passes as a string (the warning that several methods were found is
        // the project's to see, and left out here).
        {"FirstDeclaredOfSeveralMethodsOfOneSelector",
         {"MacOSX", "arm64-apple-macos11.0", "objective-c", false, false, {"-Wno-objc-multiple-method-names"}},
         R"(
#import <Foundation/Foundation.h>

@interface TDClipping : NSObject
- (NSString *)type;
@end

NSString *TDClippingType(NSArray *clippings, int index) {
    return [NSString stringWithString:[[clippings objectAtIndex:index] type]];
}
)"},
        {"FrameworkModulesOnMacOS", on("MacOSX", "arm64-apple-macos11.0", true), R"(
@import AppKit;
@import CoreServices;
@import WebKit;

NSString *TDDescribe(NSImage *image) { return [NSString stringWithFormat:@"%@", image.representations.firstObject]; }
)"},
    };
    // Eight cases so far; adding one means appending an entry with a new unique name, and it is
    // picked up by the instantiation below with no other change.
    return cases;
}

// A packet header whose layout is checked when compiling, as network code declares it (a ping's ICMP header).
std::string packetLayoutCode() {
    // The same code is reused by three cases, in Objective-C, Objective-C++ and C with gnu99, so
    // __Check_Compile_Time has to work in each language. The checks add up as follows: type at 0
    // and code at 1, each one byte; checksum at 2 and identifier at 4, each two bytes;
    // sequenceNumber at 6, giving a size of 8. A wrong typedef in stdint.h or stddef.h would
    // change these values and fail the build.
    return R"(
#include <AssertMacros.h>
#include <stddef.h>
#include <stdint.h>

struct TDICMPHeader {
    uint8_t type;
    uint8_t code;
    uint16_t checksum;
    uint16_t identifier;
    uint16_t sequenceNumber;
};
typedef struct TDICMPHeader TDICMPHeader;

__Check_Compile_Time(sizeof(TDICMPHeader) == 8);
__Check_Compile_Time(offsetof(TDICMPHeader, checksum) == 2);
__Check_Compile_Time(offsetof(TDICMPHeader, sequenceNumber) == 6);
)";
}

// Snippets shaped like real projects' use of particular frameworks, spread over iOS, macOS, tvOS,
// watchOS and visionOS SDKs. Several cases turn off ARC or switch language so that C, C++98 and
// Objective-C++ paths through the headers are parsed too.
const std::vector<UseCase> &frameworkCases() {
    // Built once on first call, like constructCases. The order of entries only sets the order in
    // which the tests are listed.
    static const std::vector<UseCase> cases = {
        // Ordered sets filtered by a predicate, into a new set and in place.
        {"OrderedSetsFilteredByAPredicate", on("iPhoneOS", "arm64-apple-ios12.0"), R"TD(
#import <Foundation/Foundation.h>

NSOrderedSet<NSString *> *TDVisibleTags(NSOrderedSet<NSString *> *tags, NSMutableOrderedSet<NSString *> *recent) {
    NSPredicate *visible = [NSPredicate predicateWithFormat:@"NOT (SELF BEGINSWITH %@)", @"."];
    [recent filterUsingPredicate:visible];
    NSOrderedSet<NSString *> *filtered = [tags filteredOrderedSetUsingPredicate:visible];
    return filtered.count > 0 ? filtered : recent;
}
)TD"},
        {"ImageIOAndCoreImage", on("iPhoneOS", "arm64-apple-ios13.0"), R"(
#import <UIKit/UIKit.h>
#import <ImageIO/ImageIO.h>
#import <CoreImage/CoreImage.h>

UIImage *TDDecode(NSData *data, CGFloat scale) {
    CGImageSourceRef source = CGImageSourceCreateWithData((__bridge CFDataRef)data, NULL);
    if (!source) {
        return nil;
    }
    NSDictionary *options = @{(__bridge NSString *)kCGImageSourceShouldCacheImmediately : @YES};
    CGImageRef image = CGImageSourceCreateImageAtIndex(source, 0, (__bridge CFDictionaryRef)options);
    NSDictionary *properties = CFBridgingRelease(CGImageSourceCopyPropertiesAtIndex(source, 0, NULL));
    NSNumber *orientation = properties[(__bridge NSString *)kCGImagePropertyOrientation];
    NSDictionary *gif = properties[(__bridge NSString *)kCGImagePropertyGIFDictionary];
    NSLog(@"%@ %@", orientation, gif[(__bridge NSString *)kCGImagePropertyGIFUnclampedDelayTime]);
    CGBitmapInfo info = CGImageGetBitmapInfo(image);
    BOOL hasAlpha = (info & kCGBitmapAlphaInfoMask) != kCGImageAlphaNone;
    CIImage *ciImage = [[CIImage imageWithCGImage:image] imageByApplyingCGOrientation:kCGImagePropertyOrientationUp];
    CIFilter *filter = [CIFilter filterWithName:@"CIGaussianBlur"];
    [filter setValue:ciImage forKey:kCIInputImageKey];
    CGImageRef blurred = [[CIContext context] createCGImage:filter.outputImage fromRect:ciImage.extent];
    UIImage *result = [[UIImage alloc] initWithCGImage:blurred scale:scale orientation:UIImageOrientationUp];
    NSLog(@"%d", hasAlpha);
    CGImageRelease(blurred);
    CGImageRelease(image);
    CFRelease(source);
    return result;
}
)"},
        {"URLSessionDelegateWithChallengesAndMetrics", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>

@interface TDDownload : NSOperation <NSURLSessionDataDelegate, NSProgressReporting>
@property (assign, nonatomic, getter=isExecuting) BOOL executing;
@property (assign, nonatomic, getter=isFinished) BOOL finished;
@property (strong, nonatomic) NSProgress *progress;
@end

@implementation TDDownload
@synthesize executing = _executing;
@synthesize finished = _finished;
- (void)URLSession:(NSURLSession *)session
                   task:(NSURLSessionTask *)task
    didReceiveChallenge:(NSURLAuthenticationChallenge *)challenge
      completionHandler:(void (^)(NSURLSessionAuthChallengeDisposition, NSURLCredential *))completionHandler {
    NSURLProtectionSpace *space = challenge.protectionSpace;
    if ([space.authenticationMethod isEqualToString:NSURLAuthenticationMethodServerTrust] && space.serverTrust) {
        completionHandler(NSURLSessionAuthChallengeUseCredential, [NSURLCredential credentialForTrust:space.serverTrust]);
    } else {
        completionHandler(NSURLSessionAuthChallengePerformDefaultHandling, nil);
    }
}
- (void)URLSession:(NSURLSession *)session
                          task:(NSURLSessionTask *)task
    didFinishCollectingMetrics:(NSURLSessionTaskMetrics *)metrics {
    NSLog(@"%f %@", metrics.taskInterval.duration, metrics.transactionMetrics.lastObject.response.URL);
}
- (void)URLSession:(NSURLSession *)session
             dataTask:(NSURLSessionDataTask *)dataTask
    willCacheResponse:(NSCachedURLResponse *)proposedResponse
    completionHandler:(void (^)(NSCachedURLResponse *))completionHandler {
    completionHandler(proposedResponse.storagePolicy == NSURLCacheStorageAllowed ? proposedResponse : nil);
}
@end

NSURLSession *TDSession(void) {
    NSURLSessionConfiguration *configuration = [NSURLSessionConfiguration defaultSessionConfiguration];
    configuration.URLCache = [[NSURLCache alloc] initWithMemoryCapacity:1 diskCapacity:1 diskPath:nil];
    configuration.HTTPShouldSetCookies = YES;
    configuration.HTTPCookieStorage = [NSHTTPCookieStorage sharedHTTPCookieStorage];
    NSMutableURLRequest *request = [NSMutableURLRequest requestWithURL:[NSURL URLWithString:@"https://example.org"]];
    request.HTTPBodyStream = [NSInputStream inputStreamWithData:[NSData data]];
    request.networkServiceType = NSURLNetworkServiceTypeDefault;
    NSURLSession *session = [NSURLSession sessionWithConfiguration:configuration delegate:nil delegateQueue:nil];
    [session getTasksWithCompletionHandler:^(NSArray *data, NSArray *upload, NSArray *download) {
        NSLog(@"%lu", (unsigned long)(data.count + upload.count + download.count));
    }];
    [[session uploadTaskWithStreamedRequest:request] resume];
    return session;
}
)"},
        {"ObjectsOfAnArrayCopiedOutWithTheOldCall", on("MacOSX", "x86_64-apple-macosx10.9"), R"(
#import <Foundation/Foundation.h>

BOOL TDFirstTwoAreEqual(NSArray<NSString *> *names) {
    __unsafe_unretained NSString *copied[2];
    [names getObjects:copied];
    return [copied[0] isEqualToString:copied[1]];
}
)"},
        {"SQLiteDatabase", on("MacOSX", "x86_64-apple-macosx10.9"), R"(
#import <Foundation/Foundation.h>
#import <sqlite3.h>

static void TDSquare(sqlite3_context *context, int argc, sqlite3_value **argv) {
    sqlite3_result_double(context, sqlite3_value_double(argv[0]) * sqlite3_value_double(argv[0]));
}

int TDQuery(NSString *path) {
    sqlite3 *db = NULL;
    if (sqlite3_open_v2(path.fileSystemRepresentation, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, NULL) != SQLITE_OK) {
        return sqlite3_errcode(db);
    }
    sqlite3_create_function(db, "square", 1, SQLITE_UTF8, NULL, TDSquare, NULL, NULL);
    sqlite3_stmt *statement = NULL;
    sqlite3_prepare_v2(db, "select ?", -1, &statement, NULL);
    sqlite3_bind_text(statement, 1, "x", -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        NSLog(@"%s %lld", (const char *)sqlite3_column_text(statement, 0), sqlite3_column_int64(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_wal_checkpoint_v2(db, NULL, SQLITE_CHECKPOINT_PASSIVE, NULL, NULL);
    return sqlite3_close(db);
}
)"},
        {"SecurityWithAssertMacros", on("MacOSX", "arm64-apple-macos11.0"), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>
#import <AssertMacros.h>

static NSData *TDKeyData(SecKeyRef key) {
    CFDataRef data = NULL;
    __Require_noErr_Quiet(SecItemExport(key, kSecFormatUnknown, kSecItemPemArmour, NULL, &data), _out);
    return (__bridge_transfer NSData *)data;
_out:
    return nil;
}

BOOL TDTrusts(SecTrustRef trust, NSData *certificate) {
    SecCertificateRef allowed = SecCertificateCreateWithData(NULL, (__bridge CFDataRef)certificate);
    __Require_Quiet(allowed != NULL, _out);
    SecTrustSetAnchorCertificates(trust, (__bridge CFArrayRef)@[ (__bridge id)allowed ]);
    SecTrustSetPolicies(trust, (__bridge CFArrayRef)@[ (__bridge_transfer id)SecPolicyCreateSSL(true, CFSTR("a")) ]);
    CFRelease(allowed);
    NSLog(@"%@", TDKeyData(SecTrustCopyKey(trust)));
    return SecTrustEvaluateWithError(trust, NULL);
_out:
    return NO;
}
)"},
        // Core Audio code of C++ (of C++98, as older audio apps build) that checks its results with the assertion
        // macros' older names, which Core Services brings along; a file that asks for the underscored names alone
        // keeps a function named check of its own.
        {"CoreAudioWithAssertMacrosWithoutUnderscoresInCPlusPlus",
         {"MacOSX", "arm64-apple-macos12.0", "c++", false, false, {"-std=gnu++98"}}, R"(
#include <CoreServices/CoreServices.h>
#include <CoreAudio/CoreAudio.h>

static OSStatus TDNominalRate(AudioObjectID device, Float64 *rate) {
    AudioObjectPropertyAddress address = {kAudioDevicePropertyNominalSampleRate, kAudioObjectPropertyScopeGlobal,
                                          kAudioObjectPropertyElementMain};
    UInt32 size = sizeof(*rate);
    OSStatus status = AudioObjectGetPropertyData(device, &address, 0, NULL, &size, rate);
    require_noerr(status, failed);
    verify_noerr(AudioObjectGetPropertyDataSize(device, &address, 0, NULL, &size));
    check(size == sizeof(Float64));
    verify_noerr_action(status, status = 0);
    require_action(*rate > 0, failed, status = -1);
    require_noerr_string(status, failed, "no rate");
    nrequire(*rate < 0, failed);
    return noErr;
failed:
    return status;
}
check_compile_time(sizeof(Float64) == 8);

OSStatus TDRate(AudioObjectID device) {
    Float64 rate = 0;
    return TDNominalRate(device, &rate);
}
)"},
        {"AssertMacrosUnderscoredAloneLeaveTheNameCheckToTheProject", on("MacOSX", "arm64-apple-macos11.0"), R"(
#define __ASSERT_MACROS_DEFINE_VERSIONS_WITHOUT_UNDERSCORES 0
#import <Foundation/Foundation.h>
#import <CoreServices/CoreServices.h>

static BOOL check(NSString *name) { return name.length > 0; }

BOOL TDValid(NSString *name) {
    __Check(name != nil);
    return check(name);
}
)"},
        {"PacketLayoutCheckedWhenCompilingInObjectiveC", on("MacOSX", "arm64-apple-macos11.0"), packetLayoutCode()},
        {"PacketLayoutCheckedWhenCompilingInObjectiveCPlusPlus",
         {"MacOSX", "arm64-apple-macos11.0", "objective-c++", true, false, {}},
         packetLayoutCode()},
        {"PacketLayoutCheckedWhenCompilingInC99",
         {"MacOSX", "arm64-apple-macos11.0", "c", false, false, {"-std=gnu99"}},
         packetLayoutCode()},
        {"NetworkReachability", on("AppleTVOS", "arm64-apple-tvos10.0"), R"(
#import <Foundation/Foundation.h>
#import <SystemConfiguration/SystemConfiguration.h>
#import <netinet/in.h>
#import <arpa/inet.h>

static void TDCallback(SCNetworkReachabilityRef target, SCNetworkReachabilityFlags flags, void *info) {
    BOOL reachable = (flags & kSCNetworkReachabilityFlagsReachable) != 0;
    BOOL needsConnection = (flags & kSCNetworkReachabilityFlagsConnectionRequired) != 0;
    NSLog(@"%d %d", reachable, needsConnection);
}

SCNetworkReachabilityRef TDReachability(void) {
    struct sockaddr_in6 address;
    bzero(&address, sizeof(address));
    address.sin6_len = sizeof(address);
    address.sin6_family = AF_INET6;
    SCNetworkReachabilityRef reachability =
        SCNetworkReachabilityCreateWithAddress(kCFAllocatorDefault, (const struct sockaddr *)&address);
    SCNetworkReachabilityContext context = {0, NULL, NULL, NULL, NULL};
    SCNetworkReachabilitySetCallback(reachability, TDCallback, &context);
    SCNetworkReachabilityScheduleWithRunLoop(reachability, CFRunLoopGetMain(), kCFRunLoopCommonModes);
    return reachability;
}
)"},
        {"VImageScaling", on("XROS", "arm64-apple-xros1.0"), R"(
#import <UIKit/UIKit.h>
#import <Accelerate/Accelerate.h>

CGImageRef TDScale(CGImageRef image, vImagePixelCount width, vImagePixelCount height) {
    vImage_CGImageFormat format = {
        .bitsPerComponent = 8,
        .bitsPerPixel = 32,
        .colorSpace = NULL,
        .bitmapInfo = kCGImageAlphaFirst | kCGBitmapByteOrder32Host,
        .version = 0,
        .decode = NULL,
        .renderingIntent = kCGRenderingIntentDefault,
    };
    vImage_Buffer source, destination;
    vImage_Error error = vImageBuffer_InitWithCGImage(&source, &format, NULL, image, kvImageNoFlags);
    if (error != kvImageNoError) {
        return NULL;
    }
    vImageBuffer_Init(&destination, height, width, format.bitsPerPixel, kvImageNoFlags);
    vImageScale_ARGB8888(&source, &destination, NULL, kvImageHighQualityResampling);
    Pixel_8888 background = {0, 0, 0, 0};
    vImageBoxConvolve_ARGB8888(&destination, &source, NULL, 0, 0, 3, 3, background, kvImageEdgeExtend);
    free(source.data);
    return vImageCreateCGImageFromBuffer(&destination, &format, NULL, NULL, kvImageNoAllocate, &error);
}
)"},
        {"WatchKitInterface", on("WatchOS", "arm64_32-apple-watchos6.0"), R"(
#import <WatchKit/WatchKit.h>

#define UIView WKInterfaceObject
#define UIImageView WKInterfaceImage

@interface TDController : WKInterfaceController
@property (weak, nonatomic) IBOutlet UIImageView *imageView;
@end

@implementation TDController
- (void)awakeWithContext:(id)context {
    [super awakeWithContext:context];
    CGFloat scale = [WKInterfaceDevice currentDevice].screenScale;
    UIImage *image = [UIImage imageWithData:[NSData data] scale:scale];
    [self.imageView setImage:image];
    [self.imageView startAnimating];
    NSLog(@"%@ %@", [WKInterfaceDevice currentDevice].systemVersion, [WKInterfaceDevice currentDevice].model);
}
@end

@interface TDExtension : NSObject <WKExtensionDelegate>
@end
@implementation TDExtension
- (void)applicationDidFinishLaunching {}
@end
)"},
        {"AppKitImageRepresentations", on("MacOSX", "x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>

@interface TDImageView : NSImageView
@end

@implementation TDImageView
- (NSUInteger)frameCountOfImage:(NSImage *)image {
    NSBitmapImageRep *rep = (NSBitmapImageRep *)[image bestRepresentationForRect:NSZeroRect context:nil hints:nil];
    [rep setProperty:NSImageCurrentFrame withValue:@0];
    self.imageScaling = NSImageScaleProportionallyUpOrDown;
    self.animates = YES;
    NSGraphicsContext *context = [NSGraphicsContext graphicsContextWithBitmapImageRep:rep];
    [NSGraphicsContext saveGraphicsState];
    NSGraphicsContext.currentContext = context;
    [[NSBezierPath bezierPathWithRoundedRect:NSMakeRect(0, 0, 1, 1) xRadius:1 yRadius:1] addClip];
    [NSGraphicsContext restoreGraphicsState];
    NSColor *color = [[NSColor redColor] colorUsingColorSpace:[NSColorSpace sRGBColorSpace]];
    NSLog(@"%@ %f", color, [NSScreen mainScreen].backingScaleFactor);
    return [[rep valueForProperty:NSImageFrameCount] unsignedIntegerValue];
}
@end
)"},
        // An editor plug-in's cursor column, its tab closing and word characters (XVim).
        {"AccessibilityRangesWindowTabGroupsAndMutableCharacterSets", on("MacOSX", "arm64-apple-macos11.0", true), R"(
@import Cocoa;

NSUInteger TDInsertionColumn(NSView *view) {
    NSRange columns = view.accessibilityColumnIndexRange;
    NSRange shared = view.accessibilitySharedCharacterRange;
    return columns.location + view.accessibilityRowIndexRange.length + shared.length +
           (NSUInteger)view.accessibilityRowCount;
}

void TDCloseSelectedTab(NSWindowController *controller) {
    NSWindowTabGroup *group = controller.window.tabGroup;
    [group.selectedWindow performClose:nil];
    NSLog(@"%@ %lu %d", group.identifier, (unsigned long)group.windows.count, group.isTabBarVisible);
}

NSCharacterSet *TDWordCharacters(void) {
    NSMutableCharacterSet *set = NSMutableCharacterSet.alphanumericCharacterSet;
    [set formUnionWithCharacterSet:[NSCharacterSet punctuationCharacterSet]];
    [[NSMutableCharacterSet characterSetWithCharactersInString:@"_"] invert];
    return set;
}
)"},
        {"WhatFoundationBringsAlong", on("iPhoneOS", "arm64-apple-ios14.0"), R"(
#import <Foundation/Foundation.h>

static const void *TDRetain(const void *info) { return Block_copy(info); }

id TDKeyOfCertificate(NSData *certificate) {
    char name[NAME_MAX + 1];
    name[0] = 0;
    SecCertificateRef allowed = SecCertificateCreateWithData(NULL, (__bridge CFDataRef)certificate);
    SecPolicyRef policy = SecPolicyCreateBasicX509();
    SecTrustRef trust = NULL;
    SecTrustCreateWithCertificates(allowed, policy, &trust);
    NSLog(@"%s %@ %p", name, @TRUE, TDRetain(NULL));
    return (__bridge_transfer id)SecTrustCopyKey(trust);
}
)"},
        {"LocksAndAtomics", on("iPhoneOS", "arm64-apple-ios10.0"), R"(
#import <Foundation/Foundation.h>
#import <os/lock.h>
#import <stdatomic.h>
#import <mach/mach.h>
#import <sys/sysctl.h>

static os_unfair_lock gLock = OS_UNFAIR_LOCK_INIT;
static atomic_flag gFlag = ATOMIC_FLAG_INIT;
static _Atomic(unsigned long) gCounter;

NSUInteger TDFreeMemory(void) {
    os_unfair_lock_lock(&gLock);
    atomic_fetch_add_explicit(&gCounter, 1, memory_order_relaxed);
    if (!atomic_flag_test_and_set_explicit(&gFlag, memory_order_acquire)) {
        atomic_flag_clear(&gFlag);
    }
    os_unfair_lock_unlock(&gLock);
    mach_port_t host = mach_host_self();
    mach_msg_type_number_t size = sizeof(vm_statistics_data_t) / sizeof(integer_t);
    vm_size_t pageSize;
    vm_statistics_data_t statistics;
    if (host_page_size(host, &pageSize) != KERN_SUCCESS ||
        host_statistics(host, HOST_VM_INFO, (host_info_t)&statistics, &size) != KERN_SUCCESS) {
        return 0;
    }
    size_t length = 0;
    sysctlbyname("hw.machine", NULL, &length, NULL, 0);
    return statistics.free_count * pageSize + length;
}
)"},
        // A time value declared after Foundation alone, a path's elements walked, AppKit's assertion macros, and
        // SQLite's UTF-16 text calls.
        {"TimeValuesPathElementsAndSQLiteUTF16", on("MacOSX", "x86_64-apple-macosx10.13"), R"(
#import <Cocoa/Cocoa.h>
#include <sqlite3.h>

NSTimeInterval TDSeconds(struct timeval time) { return time.tv_sec + time.tv_usec / (double)USEC_PER_SEC; }

NSInteger TDCurves(NSBezierPath *path) {
    NSPoint points[3];
    NSInteger curves = 0;
    for (NSInteger index = 0; index < path.elementCount; index++) {
        switch ([path elementAtIndex:index associatedPoints:points]) {
        case NSMoveToBezierPathElement:
        case NSLineToBezierPathElement:
        case NSClosePathBezierPathElement:
            break;
        case NSCurveToBezierPathElement:
            curves++;
            [path setAssociatedPoints:points atIndex:index];
            break;
        default:
            break;
        }
    }
    return curves + ([path elementAtIndex:0] == NSBezierPathElementMoveTo);
}

static void TDNeeded(void *context, sqlite3 *db, int encoding, const char *name) {
    (void)context, (void)db, (void)encoding, (void)name;
}

static void TDUpper(sqlite3_context *context, int count, sqlite3_value **values) {
    (void)count;
    const void *text = sqlite3_value_text16(values[0]);
    int bytes = sqlite3_value_bytes16(values[0]);
    if (NSHostByteOrder() == NS_BigEndian) {
        sqlite3_result_text16be(context, text, bytes, SQLITE_TRANSIENT);
    } else {
        sqlite3_result_text16le(context, text, bytes, SQLITE_TRANSIENT);
    }
}

// AppKit brings the Carbon core's assertion macros.
OSStatus TDPost(CGEventRef event) {
    __Require(event != NULL, CantPost);
    __Verify(CGEventGetType(event) != kCGEventNull);
    return noErr;
CantPost:
    return -1;
}

int TDOpen(sqlite3 *db) {
    sqlite3_create_function(db, "upper16", 1, SQLITE_UTF16, NULL, TDUpper, NULL, NULL);
    return sqlite3_collation_needed(db, NULL, TDNeeded);
}
)"},
    };
    // Every entry here and in constructCases is checked by expectCleanParse with no warning
    // folder. Any warning therefore fails the case, wherever it is raised.
    return cases;
}

// The two lists get separate fixture classes, so each becomes its own suite. A full name reads,
// for example,
// RealProjects/SDKStandInConstructTest.ParsesWithoutErrorsOrWarnings/LiteralsAndSubscripts.
class SDKStandInConstructTest : public ::testing::TestWithParam<UseCase> {};
// Same body as the construct suite; kept apart so that framework cases can be filtered or run on
// their own.
class SDKStandInFrameworkUseTest : public ::testing::TestWithParam<UseCase> {};

// expectCleanParse calls problems() with an empty folder, so every warning counts. Because
// compilerArguments adds -Wall and -Wsystem-headers, that includes warnings raised inside the
// SDK's own headers.
TEST_P(SDKStandInConstructTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }
// Same check as above, applied to each entry of frameworkCases.
TEST_P(SDKStandInFrameworkUseTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Turns each parameter into the suffix of its test name. gtest rejects the instantiation if two
// names in one suite match or a name holds characters other than letters, digits and underscores.
std::string useCaseName(const ::testing::TestParamInfo<UseCase> &info) { return info.param.name; }

// ValuesIn walks the vector returned by constructCases, whose static storage outlives the call.
INSTANTIATE_TEST_SUITE_P(RealProjects, SDKStandInConstructTest, ::testing::ValuesIn(constructCases()), useCaseName);
// Both instantiations share the prefix RealProjects; their fixture names keep the tests apart.
INSTANTIATE_TEST_SUITE_P(RealProjects, SDKStandInFrameworkUseTest, ::testing::ValuesIn(frameworkCases()), useCaseName);

// ------------------------------------------------------------------------------------------------------------------
// Every framework of every SDK, for each architecture and the oldest and newest deployment targets

// A file that imports the umbrella header of every framework the SDK holds, and the C headers real projects use.
std::string everyFrameworkOf(const std::string &platform) {
    // Framework imports come first and the system C headers after them, all in one translation
    // unit. Declarations that clash between any two of them therefore show up as errors.
    std::string code;
    // directory_iterator throws std::filesystem::filesystem_error if this folder does not exist.
    // The test then fails with that exception instead of parsing an empty file.
    const std::filesystem::path frameworks = sdkPath(platform) + "/System/Library/Frameworks";
    // The iteration order of directory_iterator is unspecified, so the order of the #import lines
    // follows the file system and may differ between machines.
    for (const auto &entry : std::filesystem::directory_iterator(frameworks)) {
        // stem() drops the extension: "Foundation.framework" gives "Foundation".
        const std::string name = entry.path().stem().string();
        // Only a framework with an umbrella header named after itself is imported. For example,
        // Foundation.framework/Headers/Foundation.h yields the line "#import
        // <Foundation/Foundation.h>". A framework without such a header is skipped silently.
        if (std::filesystem::is_regular_file(entry.path() / "Headers" / (name + ".h"))) {
            // Each import is written as its own line, ending in a newline so the next directive
            // starts on a fresh line.
            code += "#import <" + name + "/" + name + ".h>\n";
        }
    }
    // These are imported after every framework. A header that a framework has already pulled in is
    // not read twice, because #import includes a file once.
    static const char *const systemHeaders[] = {"sqlite3.h",
                                                "mach/mach.h",
                                                "os/lock.h",
                                                "os/activity.h",
                                                "pthread/sched.h",
                                                "os/log.h",
                                                "compression.h",
                                                "AssertMacros.h",
                                                "CommonCrypto/CommonCrypto.h",
                                                "sys/xattr.h",
                                                "sys/sysctl.h",
                                                "netinet/in.h",
                                                "arpa/inet.h",
                                                "netdb.h",
                                                "ifaddrs.h",
                                                "libkern/OSAtomic.h",
                                                "tgmath.h",
                                                "stdatomic.h",
                                                "objc/runtime.h",
                                                "Block.h",
                                                "dirent.h",
                                                "fts.h",
                                                "syslog.h",
                                                "asl.h",
                                                "termios.h",
                                                "xlocale.h",
                                                "zlib.h",
                                                "xpc/xpc.h",
                                                "notify.h",
                                                "execinfo.h",
                                                "mach-o/dyld.h",
                                                "mach-o/loader.h",
                                                "libkern/OSByteOrder.h",
                                                "malloc/malloc.h",
                                                "pthread/pthread.h",
                                                "sys/mman.h",
                                                "sys/event.h",
                                                "sys/mount.h",
                                                "sys/ioctl.h"};
    // Every entry is appended in array order, with no check that the header exists. A missing one
    // surfaces as an error from problems().
    for (const char *header : systemHeaders) {
        // Angle brackets make the compiler search the SDK given by -isysroot and the resource
        // folder, not the snippet's own folder.
        code += std::string("#import <") + header + ">\n";
    }
    // The result has one #import per line and no other code, so every problem comes from the
    // headers themselves.
    return code;
}

// One target to parse for: the SDK folder stem, the triple, and whether modules are on.
struct TargetCase {
    // Passed to sdkPath, so it must match an SDK folder stem such as "WatchSimulator".
    const char *platform;
    // Sets the architecture, OS, deployment target and, through a -simulator suffix, the
    // environment. The deployment target chooses which availability branches the headers take.
    const char *triple;
    // In the every-framework suite this switches on -fmodules with the shared cache folder. The
    // module suite sets modules in its settings regardless, so there the field only adds
    // "_modules" to the test name.
    bool modules;
};

// Failure messages name the target by its triple, which together with the modules flag is all that
// targetCaseName uses.
std::ostream &operator<<(std::ostream &stream, const TargetCase &target) { return stream << target.triple; }

// Parameterised by target, so each SDK and deployment target is parsed in its own test and a
// failure names the one that broke.
class SDKStandInEveryFrameworkTest : public ::testing::TestWithParam<TargetCase> {};

// Parses the output of everyFrameworkOf as one file for the given target.
TEST_P(SDKStandInEveryFrameworkTest, ParsesWithoutErrorsOrWarnings) {
    // GetParam returns a reference to the value gtest stores for this test, so it stays valid for
    // the whole body.
    const TargetCase &target = GetParam();
    // Read from disk at each test run, so frameworks added to or removed from an SDK folder are
    // covered without editing this file.
    const std::string code = everyFrameworkOf(target.platform);
    // Starts from the common Objective-C with ARC settings and takes the modules choice from the
    // target.
    ParseSettings settings = on(target.platform, target.triple, target.modules);
    // extraArguments are appended after -Wall by compilerArguments, and the later flag wins for
    // this warning. This flag therefore turns off only unused-function and leaves the rest of
    // -Wall in place.
    settings.extraArguments = {"-Wno-unused-function"}; // the compiler's <tgmath.h> defines static helpers
    // snippetPath("objective-c") gives a .m name in a temporary folder; the code is handed to
    // libclang as unsaved contents under that name.
    ParsedUnit unit(snippetPath("objective-c"), settings, &code);
    // No warning folder is given, so warnings from any header count as well as errors. If the
    // whole parse failed, a single message says so instead.
    const std::vector<std::string> problems = unit.problems();
    // PrintToString lists every problem in the failure message, so one run shows all clashes at
    // once.
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// Builds the test name from the triple plus "_modules" when modules are on. For example,
// "arm64-apple-ios18.0" with modules becomes "arm64_apple_ios18_0_modules".
std::string targetCaseName(const ::testing::TestParamInfo<TargetCase> &info) {
    // The platform is left out of the name. Two targets with the same triple and modules flag
    // would get the same name and make gtest reject the instantiation.
    std::string name = std::string(info.param.triple) + (info.param.modules ? "_modules" : "");
    // Each character of the name is checked in place through the reference.
    for (char &character : name) {
        // Cast to unsigned char because std::isalnum has undefined behaviour for negative char
        // values other than EOF.
        if (!std::isalnum(static_cast<unsigned char>(character))) {
            // gtest names allow only letters, digits and underscores, so dashes and dots become
            // underscores.
            character = '_';
        }
    }
    // For "x86_64-apple-ios5.0-simulator" without modules this returns
    // "x86_64_apple_ios5_0_simulator".
    return name;
}

// Thirteen targets. iPhoneOS, iPhoneSimulator, MacOSX and WatchOS each have two, while
// WatchSimulator, AppleTVOS, AppleTVSimulator, XROS and XRSimulator have one. Modules are on for
// six of them.
INSTANTIATE_TEST_SUITE_P(Platforms, SDKStandInEveryFrameworkTest,
                         ::testing::Values(TargetCase{"iPhoneOS", "armv7-apple-ios5.0", false},
                                           TargetCase{"iPhoneOS", "arm64-apple-ios18.0", true},
                                           TargetCase{"iPhoneSimulator", "x86_64-apple-ios5.0-simulator", false},
                                           TargetCase{"iPhoneSimulator", "arm64-apple-ios18.0-simulator", false},
                                           TargetCase{"MacOSX", "x86_64-apple-macosx10.6", false},
                                           TargetCase{"MacOSX", "arm64-apple-macos15.0", true},
                                           TargetCase{"WatchOS", "armv7k-apple-watchos2.0", false},
                                           TargetCase{"WatchOS", "arm64_32-apple-watchos11.0", true},
                                           TargetCase{"WatchSimulator", "x86_64-apple-watchos2.0-simulator", false},
                                           TargetCase{"AppleTVOS", "arm64-apple-tvos9.0", false},
                                           TargetCase{"AppleTVSimulator", "arm64-apple-tvos18.0-simulator", true},
                                           TargetCase{"XROS", "arm64-apple-xros1.0", false},
                                           TargetCase{"XRSimulator", "arm64-apple-xros2.0-simulator", true}),
                         targetCaseName);

// Objective-C++ with C++ modules holds the frameworks to C++'s rules: a header of a module sees the declarations of
// the module's other headers only through its own imports, a declaration repeated in one interface is an error, and
// the C++ library's headers that several modules include textually (through its math.h or stdlib.h) must merge
// between them. Each framework's module is built on its own, so that one fault does not hide those of the frameworks
// above it.
class SDKStandInFrameworkModuleTest : public ::testing::TestWithParam<TargetCase> {};

// Imports each framework with a module map in its own translation unit, and gathers the problems
// of all of them before judging.
TEST_P(SDKStandInFrameworkModuleTest, EachBuildsInObjectiveCPlusPlusWithCPlusPlusModules) {
    // The target's modules field is not read below, because these settings always turn modules on.
    const TargetCase &target = GetParam();
    // Objective-C++ with ARC and modules, plus C++ modules and C++20. -Wno-system-headers comes
    // after the -Wsystem-headers that compilerArguments adds, so SDK-header warnings are dropped
    // here while errors still count.
    ParseSettings settings{target.platform,
                           target.triple,
                           "objective-c++",
                           true,
                           true,
                           {"-fcxx-modules", "-std=c++20", "-Wno-system-headers"}};
    // Holds the framework names, taken from the folder stems, that will each be imported once.
    std::vector<std::string> frameworks;
    // Lists the same Frameworks folder that everyFrameworkOf reads, for this target's SDK; it
    // throws if the folder is missing.
    for (const auto &entry :
         std::filesystem::directory_iterator(sdkPath(target.platform) + "/System/Library/Frameworks")) {
        // Only a framework that ships Modules/module.modulemap can be the subject of @import; all
        // others are left out of this test.
        if (std::filesystem::is_regular_file(entry.path() / "Modules" / "module.modulemap")) {
            // stem() turns "UIKit.framework" into "UIKit", the name the @import line uses.
            frameworks.push_back(entry.path().stem().string());
        }
    }
    // Sorted because directory_iterator's order is unspecified. The imports then run, and the
    // failures are listed, in the same alphabetical order everywhere.
    std::sort(frameworks.begin(), frameworks.end());
    // Stops the test if ten or fewer frameworks were found, so a wrong or nearly empty SDK folder
    // cannot pass with almost nothing checked.
    ASSERT_GT(frameworks.size(), 10u);
    // Each entry is prefixed with its framework, so the final message shows which module each
    // problem belongs to.
    std::vector<std::string> failing;
    // Every framework is parsed even after one fails, so faults in later ones are still reported.
    for (const std::string &framework : frameworks) {
        // For example, "@import CoreVideo;\n" for the CoreVideo framework.
        const std::string code = "@import " + framework + ";\n";
        // A fresh unit per framework, destroyed at the end of each pass, which disposes its
        // translation unit and index. All of them write built modules into the one cache folder
        // that moduleCachePath shares across the test program.
        ParsedUnit unit(snippetPath("objective-c++"), settings, &code);
        // problems() with no folder gives errors from anywhere and the warnings that remain after
        // -Wno-system-headers. A unit that could not be parsed gives one message.
        for (const std::string &problem : unit.problems()) {
            // Stored as "Framework: message", for example "UIKit: " followed by the formatted
            // diagnostic with its location.
            failing.push_back(framework + ": " + problem);
        }
    }
    // The compiler reports only that a module could not be built; clang's command line with the same arguments
    // shows the errors inside it.
    EXPECT_TRUE(failing.empty()) << ::testing::PrintToString(failing);
}

// Four targets, two macOS, one iOS and one watchOS, each with modules set to true, so every test
// name ends in "_modules".
INSTANTIATE_TEST_SUITE_P(Platforms, SDKStandInFrameworkModuleTest,
                         ::testing::Values(TargetCase{"MacOSX", "arm64-apple-macos12.0", true},
                                           TargetCase{"MacOSX", "x86_64-apple-macosx10.13", true},
                                           TargetCase{"iPhoneOS", "arm64-apple-ios15.0", true},
                                           TargetCase{"WatchOS", "arm64_32-apple-watchos9.0", true}),
                         targetCaseName);

} // namespace
