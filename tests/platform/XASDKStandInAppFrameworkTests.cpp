// Checks the application frameworks of the SDK stand-in that apps and libraries of both platforms use beside their
// user interface: calendars (EventKit), Core Animation's constants, audio and video (AVFoundation, Core Media, Core
// Video), OpenGL, the I/O Kit's notifications, event masks and USB constants, force feedback, Bluetooth,
// JavaScriptCore's C API with Core Foundation strings (its classes of callbacks and static tables as well) and its BigInts, with
// WebKit's availability macros, Scripting Bridge, map snapshots, Core Data's stacks and models,
// Core Telephony, StoreKit, CloudKit's databases, zones, records, subscriptions and change fetches (with the
// options of iOS 10 and 11), dictionaries of shared key sets with SQLite's file control and mutexes, Accelerate's
// vImage, vDSP, BLAS and LAPACK, image properties, web authentication, Sign in with Apple, Safari inside an app,
// locations, regions and geocoding, AVKit's players, Core Motion's sensors, pedometer and activities, HealthKit's
// store, types, units and queries, Model I/O's assets in SceneKit, PDFKit's documents, views and annotations,
// Contacts' fetches, formatters, saves and vCards, live speech recognition, AVFoundation's audio engine (taps, player
// nodes, equalisers, files, offline rendering), speech synthesis, audio recorders, photo, movie and metadata
// capture, and Watch Connectivity's session between an iPhone app and its watch app. Each case is a snippet written as real projects write it; it must parse without errors or warnings, the
// SDK's own headers included.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// Holds one parameter of the suite: the printable name of the case, the settings it is parsed
// under, and the source of its snippet. Entries are brace-initialised in field order, as {name,
// settings, code}. Several entries share one snippet constant and differ only in settings, so the
// same source is parsed for two platforms, or with and without modules, under two different names.
struct FrameworkCase {
    // Serves both as the gtest parameter name, through frameworkCaseName, and as the printed
    // value, through operator<<. gtest accepts only letters, digits and underscores in such a name
    // and rejects two cases with the same one. Each entry therefore needs its own CamelCase
    // literal, which is why a snippet used twice carries a platform word in at least one of its
    // two names, as ScriptBridgeOfAClassWithStaticFunctionsThroughJavaScriptH and its OnIOS twin
    // do. It points at a string literal, so it lives for the whole run.
    const char *name;
    // Six fields, given in the same order by every entry. They are the name of the SDK (MacOSX,
    // iPhoneOS or WatchOS), a target triple whose OS version sets the deployment target, and the
    // language (objective-c, c or objective-c++). Next comes a flag that is true in every case
    // except two: the CloudKit one written without ARC and the hands-free one that sends release
    // itself. Then whether modules are enabled, and a last field every case leaves empty. Most
    // entries take these from the four helpers below; the rest spell them out for other targets or
    // languages.
    ParseSettings settings;
    // Built from a raw string literal or from one of the shared const char * snippets above, so
    // the vector owns its text and a snippet used by two cases is stored once per case. It is the
    // whole translation unit handed to the parser: every framework and system header the snippet
    // relies on is imported inside it, and nothing is added around it by the settings.
    std::string code;
};

// gtest prints a test's parameter with the operator<< it finds by argument-dependent lookup, which
// works here because this overload sits in the same anonymous namespace as FrameworkCase. Printing
// only the name keeps failure messages short. Without this overload gtest would fall back to
// dumping the object's bytes, and printing the code field would put a whole snippet, often dozens
// of lines, into every message about that case.
std::ostream &operator<<(std::ostream &stream, const FrameworkCase &frameworkCase) {
    // Inserts the name alone and returns the stream so insertions chain; the name appears in
    // messages exactly as it does at the end of the test's full name, which makes a printed
    // failure easy to match to its --gtest_filter pattern.
    return stream << frameworkCase.name;
}

// Settings for a Mac case at the older target: the MacOSX SDK, an x86_64 triple with deployment
// target 10.13, Objective-C with the flag set, and modules off unless the caller passes true. The
// snippets parsed with it reach newer API only inside @available checks, such as the calendar's
// full-access request guarded for macOS 14 and the BigInt calls guarded for macOS 15. This low
// target is therefore what puts those guards to work.
ParseSettings onMac(bool modules = false) {
    // The final {} leaves the last field empty. Two cases pass true for modules here:
    // MeContactPredicatesAndVCardsOnTheMac, whose snippet starts with @import, and
    // BigIntsAndWebKitAvailabilityMacrosOnMac, whose snippet uses #import and so reaches its
    // framework headers through their modules instead of textually. Every other Mac case built
    // from this helper keeps the default false.
    return {"MacOSX", "x86_64-apple-macosx10.13", "objective-c", true, modules, {}};
}

// Settings for an iPhone case at iOS 12.0 on arm64, with modules off by default. The cases whose
// snippets begin with @import pass true, as the reminders, the Core Motion recorders and the iOS
// script bridge do. The others, such as the player controllers, the camera writer, the map route
// and the Core Data stack, keep false and parse their #import lines textually.
ParseSettings onIOS(bool modules = false) {
    // The iOS BigInt case takes this helper without modules. Its @available(iOS 18.0) guard is
    // therefore checked at a deployment target six major versions lower than the API it protects,
    // with the same snippet that the Mac case parses at 10.13.
    return {"iPhoneOS", "arm64-apple-ios12.0", "objective-c", true, modules, {}};
}

// Settings for an iPhone case at iOS 13.4, modules off unless true is passed. The authentication
// snippet's class is marked available from iOS 13.0, which this target meets. Spotlight, the
// CloudKit module, the framework header, the Model I/O scene, PDFKit, Contacts, dictation, the
// audio engine, speech synthesis and capture also use it. The dictation snippet still guards
// speakingRate with @available(iOS 14.5), and the synthesis snippet guards AVAudioApplication with
// @available(iOS 17.0), both above this target.
ParseSettings onLaterIOS(bool modules = false) {
    // Every case built from this helper passes true except SpeechSynthesisAndAudioRecorder, whose
    // snippet imports UIKit and AVFoundation with #import and so is parsed without modules.
    return {"iPhoneOS", "arm64-apple-ios13.4", "objective-c", true, modules, {}};
}

// Settings for a Mac case at macOS 10.15.4 on x86_64, modules off unless true is passed. The
// authentication snippet's class is marked available from macOS 10.15, which this target meets.
// Spotlight, the PDF pages reader, the Core Location snippet with modules, and the offline
// rendering through the audio engine also use this target rather than the 10.13 of onMac.
ParseSettings onLaterMac(bool modules = false) {
    // LocationsRegionsVisitsAndGeocodingOnMacOS and AudioEngineOfflineRenderingOnTheMac pass true.
    // The second imports AVFoundation with @import, while the first parses the same #import text
    // that its iOS twin reads without modules at iOS 9.0.
    return {"MacOSX", "x86_64-apple-macosx10.15.4", "objective-c", true, modules, {}};
}

// An app's own items in the system's search: indexed with their attributes (a document's identifier, a place, the
// people of a message), batched, removed by domain, found again by a query, and opened from a user activity.
const char *const kSpotlightSnippet = R"(
#import <Foundation/Foundation.h>
#import <CoreSpotlight/CoreSpotlight.h>

@interface TDConnectionIndexer : NSObject <CSSearchableIndexDelegate>
@end

@implementation TDConnectionIndexer

- (void)indexServer:(NSString *)server nickname:(NSString *)nickname {
    CSSearchableItemAttributeSet *attributes =
        [[CSSearchableItemAttributeSet alloc] initWithItemContentType:@"public.text"];
    attributes.title = server;
    attributes.identifier = [NSString stringWithFormat:@"%@@%@", nickname, server];
    attributes.contentDescription = nickname;
    attributes.keywords = @[ server, nickname ];
    attributes.authors = @[ [[CSPerson alloc] initWithDisplayName:nickname handles:@[ nickname ] handleIdentifier:@"irc"] ];
    attributes.city = @"Lyon";
    attributes.supportsNavigation = @NO;
    CSCustomAttributeKey *port = [[CSCustomAttributeKey alloc] initWithKeyName:@"ircPort"];
    [attributes setValue:@6697 forCustomKey:port];
    CSSearchableItem *item = [[CSSearchableItem alloc] initWithUniqueIdentifier:attributes.identifier
                                                               domainIdentifier:@"connections"
                                                                   attributeSet:attributes];
    item.expirationDate = [NSDate distantFuture];
    if (![CSSearchableIndex isIndexingAvailable]) {
        return;
    }
    CSSearchableIndex *index = [CSSearchableIndex defaultSearchableIndex];
    index.indexDelegate = self;
    [index beginIndexBatch];
    [index indexSearchableItems:@[ item ] completionHandler:nil];
    [index endIndexBatchWithClientState:[NSData data]
                      completionHandler:^(NSError *error) {
                          if ([error.domain isEqualToString:CSIndexErrorDomain] &&
                              error.code == CSIndexErrorCodeQuotaExceeded) {
                              NSLog(@"%@", error);
                          }
                      }];
}

- (void)forgetEverything {
    [[CSSearchableIndex defaultSearchableIndex] deleteSearchableItemsWithDomainIdentifiers:@[ @"connections" ]
                                                                         completionHandler:^(NSError *error) {
                                                                             NSLog(@"%@", error);
                                                                         }];
}

- (CSSearchQuery *)queryForNickname:(NSString *)nickname {
    NSString *text = [NSString stringWithFormat:@"contentDescription == \"%@*\"c", nickname];
    CSSearchQuery *query = [[CSSearchQuery alloc] initWithQueryString:text attributes:@[ @"title" ]];
    query.foundItemsHandler = ^(NSArray<CSSearchableItem *> *items) {
        NSLog(@"%@", items.firstObject.attributeSet.title);
    };
    __weak CSSearchQuery *weakQuery = query;
    query.completionHandler = ^(NSError *error) {
        NSLog(@"%lu %@", (unsigned long)weakQuery.foundItemCount, error);
    };
    [query start];
    return query;
}

- (BOOL)continueActivity:(NSUserActivity *)activity {
    if (![activity.activityType isEqualToString:CSSearchableItemActionType]) {
        return NO;
    }
    NSLog(@"%@ %@", activity.userInfo[CSSearchableItemActivityIdentifier], activity.contentAttributeSet.title);
    return YES;
}

- (void)searchableIndex:(CSSearchableIndex *)searchableIndex
    reindexAllSearchableItemsWithAcknowledgementHandler:(void (^)(void))acknowledgementHandler {
    acknowledgementHandler();
}

- (void)searchableIndex:(CSSearchableIndex *)searchableIndex
    reindexSearchableItemsWithIdentifiers:(NSArray<NSString *> *)identifiers
                   acknowledgementHandler:(void (^)(void))acknowledgementHandler {
    acknowledgementHandler();
}

@end
)";

// A menu bar app's settings synchronised through its private CloudKit database, written without ARC as such apps were.
const char *const kCloudKitSyncSnippet = R"(
#import <Cocoa/Cocoa.h>
#import <CloudKit/CloudKit.h>

@interface TDCloudSync : NSObject {
    CKDatabase *privateDB;
    CKRecordZone *recordZone;
    CKRecordID *recordID;
    CKServerChangeToken *previousChangeToken;
}
@end

@implementation TDCloudSync
- (void)start {
    [[CKContainer defaultContainer] accountStatusWithCompletionHandler:^(CKAccountStatus accountStatus, NSError *error) {
        switch (accountStatus) {
        case CKAccountStatusAvailable: [self prepareZone]; break;
        case CKAccountStatusNoAccount:
        case CKAccountStatusRestricted:
        case CKAccountStatusCouldNotDetermine: break;
        default: break;
        }
    }];
}
- (void)prepareZone {
    CKContainer *container = [CKContainer containerWithIdentifier:@"iCloud.com.example.sync"];
    privateDB = container.privateCloudDatabase;
    CKRecordZoneID *zoneID = [[CKRecordZoneID alloc] initWithZoneName:@"Sync" ownerName:CKOwnerDefaultName];
    recordID = [[CKRecordID alloc] initWithRecordName:@"Defaults" zoneID:zoneID];
    recordZone = [[CKRecordZone alloc] initWithZoneID:zoneID];
    CKModifyRecordZonesOperation *operation = [[CKModifyRecordZonesOperation alloc] initWithRecordZonesToSave:@[ recordZone ]
                                                                                        recordZoneIDsToDelete:@[]];
    operation.modifyRecordZonesCompletionBlock = ^(NSArray *savedRecordZones, NSArray *deletedRecordZoneIDs, NSError *error) {
        NSLog(@"%@", ((CKRecordZone *)savedRecordZones[0]).zoneID.ownerName);
    };
    [privateDB addOperation:operation];
}
- (void)save:(NSDictionary *)values {
    [privateDB fetchRecordWithID:recordID completionHandler:^(CKRecord *record, NSError *error) {
        CKRecord *target = record ?: [[CKRecord alloc] initWithRecordType:@"Defaults" recordID:recordID];
        [values enumerateKeysAndObjectsUsingBlock:^(id key, id obj, BOOL *stop) {
            if ([target objectForKey:key] == nil || ![(NSString *)target[key] isEqual:obj]) {
                target[key] = obj;
            }
        }];
        NSLog(@"%@ %@", target.recordChangeTag, [target allKeys]);
        [privateDB saveRecord:target completionHandler:^(CKRecord *savedRecord, NSError *saveError) {}];
    }];
}
- (void)subscribe {
    CKQuerySubscription *subscription = [[CKQuerySubscription alloc]
        initWithRecordType:@"Defaults"
                 predicate:[NSPredicate predicateWithFormat:@"TRUEPREDICATE"]
            subscriptionID:@"Changes"
                   options:CKQuerySubscriptionOptionsFiresOnRecordCreation | CKQuerySubscriptionOptionsFiresOnRecordUpdate |
                           CKQuerySubscriptionOptionsFiresOnRecordDeletion];
    CKNotificationInfo *notification = [[CKNotificationInfo alloc] init];
    notification.shouldSendContentAvailable = YES;
    subscription.notificationInfo = notification;
    [privateDB fetchSubscriptionWithID:subscription.subscriptionID
                     completionHandler:^(CKSubscription *_Nullable existing, NSError *_Nullable error) {
                         if (existing == nil) {
                             [privateDB saveSubscription:subscription
                                       completionHandler:^(CKSubscription *_Nullable saved, NSError *_Nullable error) {}];
                         }
                     }];
    [privateDB deleteSubscriptionWithID:@"Old" completionHandler:^(NSString *_Nullable subscriptionID, NSError *_Nullable error) {}];
}
- (void)poll {
    CKFetchRecordChangesOperation *operation =
        [[CKFetchRecordChangesOperation alloc] initWithRecordZoneID:recordZone.zoneID
                                          previousServerChangeToken:previousChangeToken];
    operation.recordChangedBlock = ^(CKRecord *record) { NSLog(@"%@", record.recordID.zoneID.zoneName); };
    operation.fetchRecordChangesCompletionBlock = ^(CKServerChangeToken *_Nullable serverChangeToken,
                                                    NSData *_Nullable clientChangeTokenData, NSError *_Nullable operationError) {
        previousChangeToken = serverChangeToken;
    };
    [privateDB addOperation:operation];
}
@end
)";

// Web authentication and Sign in with Apple as both platforms write them, and Safari inside an iOS app.
const char *const kAuthenticationSnippet = R"(
#import <TargetConditionals.h>
#import <AuthenticationServices/AuthenticationServices.h>
#if TARGET_OS_IOS
#import <SafariServices/SafariServices.h>
#endif

API_AVAILABLE(macos(10.15), ios(13.0))
@interface TDAuthFlow : NSObject <ASWebAuthenticationPresentationContextProviding, ASAuthorizationControllerDelegate>
@property (nonatomic, strong) ASWebAuthenticationSession *session;
@property (nonatomic, strong) ASPresentationAnchor anchor;
@end

@implementation TDAuthFlow
- (BOOL)authorize:(NSURL *)url scheme:(NSString *)scheme {
    __weak TDAuthFlow *weakSelf = self;
    self.session = [[ASWebAuthenticationSession alloc] initWithURL:url callbackURLScheme:scheme
        completionHandler:^(NSURL *callbackURL, NSError *error) {
            if (error.code == ASWebAuthenticationSessionErrorCodeCanceledLogin &&
                [error.domain isEqualToString:ASWebAuthenticationSessionErrorDomain]) {
                return;
            }
            NSLog(@"%@ %@", weakSelf, callbackURL);
        }];
    self.session.presentationContextProvider = self;
    self.session.prefersEphemeralWebBrowserSession = YES;
    return self.session.canStart && [self.session start];
}
- (ASPresentationAnchor)presentationAnchorForWebAuthenticationSession:(ASWebAuthenticationSession *)session {
    return self.anchor;
}
- (void)signInWithApple {
    ASAuthorizationAppleIDRequest *request = [[[ASAuthorizationAppleIDProvider alloc] init] createRequest];
    request.requestedScopes = @[ ASAuthorizationScopeFullName, ASAuthorizationScopeEmail ];
    ASAuthorizationController *controller = [[ASAuthorizationController alloc] initWithAuthorizationRequests:@[ request ]];
    controller.delegate = self;
    [controller performRequests];
}
- (void)authorizationController:(ASAuthorizationController *)controller didCompleteWithAuthorization:(ASAuthorization *)authorization {
    if ([authorization.credential isKindOfClass:[ASAuthorizationAppleIDCredential class]]) {
        ASAuthorizationAppleIDCredential *credential = (ASAuthorizationAppleIDCredential *)authorization.credential;
        NSLog(@"%@ %@ %@", credential.user, credential.email, credential.fullName);
    }
}
#if TARGET_OS_IOS
- (void)openInSafari:(NSURL *)url from:(UIViewController *)presenter {
    SFSafariViewControllerConfiguration *configuration = [[SFSafariViewControllerConfiguration alloc] init];
    configuration.entersReaderIfAvailable = YES;
    SFSafariViewController *safari = [[SFSafariViewController alloc] initWithURL:url configuration:configuration];
    safari.dismissButtonStyle = SFSafariViewControllerDismissButtonStyleClose;
    safari.preferredControlTintColor = [UIColor redColor];
    [presenter presentViewController:safari animated:YES completion:nil];
    NSError *error = nil;
    [[SSReadingList defaultReadingList] addReadingListItemWithURL:url title:nil previewText:nil error:&error];
}
#endif
@end
)";

// Locations, regions, visits and geocoding, as an app of either platform follows its user.
const char *const kLocationSnippet = R"(
#import <CoreLocation/CoreLocation.h>

@interface TDLocator : NSObject <CLLocationManagerDelegate>
@property (nonatomic, strong) CLLocationManager *manager;
@property (nonatomic, strong) CLGeocoder *geocoder;
@end

@implementation TDLocator
- (void)start {
    self.manager = [[CLLocationManager alloc] init];
    self.manager.delegate = self;
    self.manager.desiredAccuracy = kCLLocationAccuracyHundredMeters;
    self.manager.activityType = CLActivityTypeFitness;
    if ([CLLocationManager isMonitoringAvailableForClass:[CLCircularRegion class]]) {
        CLCircularRegion *home = [[CLCircularRegion alloc] initWithCenter:CLLocationCoordinate2DMake(52.5, 13.4)
                                                                   radius:100
                                                               identifier:@"home"];
        home.notifyOnEntry = YES;
        [self.manager startMonitoringForRegion:home];
    }
    [self.manager startMonitoringSignificantLocationChanges];
    [self.manager requestLocation];
}
- (void)locationManager:(CLLocationManager *)manager didUpdateLocations:(NSArray<CLLocation *> *)locations {
    self.geocoder = self.geocoder ?: [[CLGeocoder alloc] init];
    [self.geocoder reverseGeocodeLocation:locations.lastObject
                        completionHandler:^(NSArray<CLPlacemark *> *placemarks, NSError *error) {
                            CLPlacemark *place = placemarks.firstObject;
                            if (error.code == kCLErrorGeocodeFoundNoResult) {
                                return;
                            }
                            NSLog(@"%@ %@ %@ %@", place.locality, place.ISOcountryCode, place.timeZone,
                                  place.location.floor);
                        }];
}
- (void)locationManager:(CLLocationManager *)manager didEnterRegion:(CLRegion *)region {
    if ([region isKindOfClass:[CLCircularRegion class]]) {
        NSLog(@"%@ %f", region.identifier, ((CLCircularRegion *)region).radius);
    }
}
- (void)locationManager:(CLLocationManager *)manager didFailWithError:(NSError *)error {
    if ([error.domain isEqualToString:kCLErrorDomain] && error.code == kCLErrorDenied) {
        [manager stopUpdatingLocation];
    }
}
- (void)locationManager:(CLLocationManager *)manager didVisit:(CLVisit *)visit {
    NSLog(@"%@ %@", visit.arrivalDate, visit.departureDate);
}
@end
)";

// Shared by the Mac case with modules and the iOS case without, both at targets far below the
// macOS 15 and iOS 18 that its BigInt calls are guarded for. The #error line turns the comparison
// of WebKit's version macros into a hard failure whenever WEBKIT_VERSION_MAX_ALLOWED compares
// below WEBKIT_VERSION_4_0. TDCounter's methods carry JavaScriptCore's own availability and
// deprecation markers, which must expand cleanly. TDSum returns INT64_MAX once left compares
// greater than or equal to its limit BigInt, and returns left alone when right is negative or
// compares undefined with 0.5.
const char *const kBigIntsAndWebKitAvailability = R"(
#import <Foundation/Foundation.h>
#import <JavaScriptCore/JavaScriptCore.h>
#import <JavaScriptCore/WebKitAvailability.h>

#if WEBKIT_VERSION_MAX_ALLOWED < WEBKIT_VERSION_4_0
#error "the SDK's WebKit is too old"
#endif

JSC_CLASS_AVAILABLE(macos(10.15), ios(13.0))
@interface TDCounter : NSObject
- (int64_t)total JSC_API_AVAILABLE(macos(15.0), ios(18.0));
- (void)reset JSC_API_DEPRECATED("use -total", macos(10.15, 15.0), ios(13.0, 18.0));
@end

int64_t TDSum(JSContextRef context, JSValueRef left, JSValueRef right, JSValueRef *exception) {
    if (@available(macOS 15.0, iOS 18.0, *)) {
        if (!JSValueIsBigInt(context, left)) {
            left = JSBigIntCreateWithDouble(context, JSValueToNumber(context, left, exception), exception);
        }
        JSValueRef limit = JSBigIntCreateWithString(context, JSStringCreateWithUTF8CString("9007199254740993"), exception);
        switch (JSValueCompare(context, left, limit, exception)) {
        case kJSRelationConditionGreaterThan:
        case kJSRelationConditionEqual:
            return INT64_MAX;
        case kJSRelationConditionLessThan:
        case kJSRelationConditionUndefined:
            break;
        }
        if (JSValueCompareInt64(context, right, 0, exception) == kJSRelationConditionLessThan ||
            JSValueCompareDouble(context, right, 0.5, exception) == kJSRelationConditionUndefined) {
            return JSValueToInt64(context, left, exception);
        }
        uint64_t sum = JSValueToUInt64(context, left, exception) + JSValueToUInt64(context, right, exception);
        JSValueRef total = JSBigIntCreateWithUInt64(context, sum, exception);
        return JSValueToInt32(context, JSBigIntCreateWithInt64(context, (int64_t)sum, exception), exception) +
               (int64_t)JSValueToUInt32(context, total, exception) + (JSValueCompareUInt64(context, total, 1, exception) == kJSRelationConditionEqual);
    }
    return (int64_t)JSValueToNumber(context, left, exception);
}

NSString *TDDescribe(JSContext *context, JSValue *value) {
    if (@available(macOS 15.0, iOS 18.0, *)) {
        if (value.isBigInt) {
            JSValue *big = [JSValue valueWithNewBigIntFromString:@"123456789012345678901234567890" inContext:context];
            JSValue *small = [JSValue valueWithNewBigIntFromInt64:-5 inContext:context];
            JSValue *unsignedValue = [JSValue valueWithNewBigIntFromUInt64:UINT64_MAX inContext:context];
            JSValue *fromDouble = [JSValue valueWithNewBigIntFromDouble:1e6 inContext:context];
            if ([value compareJSValue:big] == kJSRelationConditionLessThan && [value compareInt64:-5] != kJSRelationConditionEqual &&
                [value compareUInt64:[unsignedValue toUInt64]] != kJSRelationConditionGreaterThan &&
                [value compareDouble:[fromDouble toDouble]] != kJSRelationConditionUndefined) {
                return [NSString stringWithFormat:@"%lld %@", [value toInt64], small];
            }
        }
    }
    return [value toString];
}
)";

const char *const kScriptBridgeThroughJavaScriptH = R"(
#import <Foundation/Foundation.h>
#import <JavaScriptCore/JavaScript.h>
#import <JavaScriptCore/JSStringRefCF.h>
#import <JavaScriptCore/JSContext.h>
#import <JavaScriptCore/JSValue.h>

typedef struct {
    int calls;
} TDBridgeState;

static JSValueRef TDPostMessage(JSContextRef context, JSObjectRef function, JSObjectRef thisObject,
                                size_t argumentCount, const JSValueRef arguments[], JSValueRef *exception) {
    TDBridgeState *state = JSObjectGetPrivate(thisObject);
    if (state) state->calls++;
    if (argumentCount < 1 || !JSValueIsString(context, arguments[0])) return JSValueMakeUndefined(context);
    JSStringRef text = JSValueToStringCopy(context, arguments[0], exception);
    size_t size = JSStringGetMaximumUTF8CStringSize(text);
    char *buffer = malloc(size);
    JSStringGetUTF8CString(text, buffer, size);
    NSLog(@"%s", buffer);
    free(buffer);
    JSStringRelease(text);
    return JSValueMakeBoolean(context, true);
}

static void TDFinalize(JSObjectRef object) { free(JSObjectGetPrivate(object)); }

static const JSStaticFunction TDBridgeFunctions[] = {
    {"postMessage", TDPostMessage, kJSPropertyAttributeReadOnly | kJSPropertyAttributeDontDelete},
    {NULL, NULL, 0},
};

NSString *TDEvaluate(NSString *source, NSURL *url) {
    JSClassDefinition definition = kJSClassDefinitionEmpty;
    definition.className = "Bridge";
    definition.staticFunctions = TDBridgeFunctions;
    definition.finalize = TDFinalize;
    JSClassRef bridgeClass = JSClassCreate(&definition);
    JSContextGroupRef group = JSContextGroupCreate();
    JSGlobalContextRef context = JSGlobalContextCreateInGroup(group, NULL);
    JSObjectRef bridge = JSObjectMake(context, bridgeClass, calloc(1, sizeof(TDBridgeState)));
    JSStringRef name = JSStringCreateWithUTF8CString("bridge");
    JSObjectSetProperty(context, JSContextGetGlobalObject(context), name, bridge, kJSPropertyAttributeNone, NULL);
    JSStringRelease(name);
    JSObjectRef log = JSObjectMakeFunctionWithCallback(context, NULL, TDPostMessage);
    JSValueProtect(context, log);
    JSStringRef script = JSStringCreateWithCFString((__bridge CFStringRef)source);
    JSStringRef sourceURL = JSStringCreateWithCFString((__bridge CFStringRef)url.absoluteString);
    JSValueRef exception = NULL;
    NSString *result = nil;
    if (JSCheckScriptSyntax(context, script, sourceURL, 1, &exception)) {
        JSValueRef value = JSEvaluateScript(context, script, NULL, sourceURL, 1, &exception);
        if (value && !JSValueIsUndefined(context, value)) {
            JSStringRef text = JSValueToStringCopy(context, value, &exception);
            result = CFBridgingRelease(JSStringCopyCFString(kCFAllocatorDefault, text));
            JSStringRelease(text);
        }
    }
    JSPropertyNameArrayRef names = JSObjectCopyPropertyNames(context, JSContextGetGlobalObject(context));
    for (size_t i = 0; i < JSPropertyNameArrayGetCount(names); i++) {
        JSStringRef property = JSPropertyNameArrayGetNameAtIndex(names, i);
        (void)JSStringGetLength(property);
    }
    JSPropertyNameArrayRelease(names);
    JSValueUnprotect(context, log);
    JSStringRelease(script);
    JSStringRelease(sourceURL);
    JSGarbageCollect(context);
    JSGlobalContextRelease(context);
    JSContextGroupRelease(group);
    JSClassRelease(bridgeClass);
    return result;
}

JSValue *TDWrap(JSContext *context, JSValueRef value) {
    JSGlobalContextRef global = context.JSGlobalContextRef;
    return JSValueIsObject(global, value) ? [JSValue valueWithJSValueRef:value inContext:context] : nil;
}
)";

// Builds the table once, on the first call, as a function-local static; C++11 runs that
// initialisation only once even if two threads call together. A snippet parsed for two platforms
// is either a shared constant above or two raw strings that differ in platform types, as with the
// map snapshots (UIImage and NSImage) and the Core Data stacks. Settings no helper covers are
// written inline: iOS 8.0, 9.0 and 10.0, macOS 10.8 and 10.11 with the flag off, plain C on arm64
// macOS 10.15, Objective-C++ at iOS 12.0, watchOS 6.0 on arm64_32, and macOS 13.0 and 15.0.
const std::vector<FrameworkCase> &frameworkCases() {
    // Each raw string opens with a newline right after R"(, so the first import of every snippet
    // sits on the second line of the text handed to the parser. Entries that reuse a constant name
    // it directly instead of repeating its text, so a change to a shared snippet reaches both of
    // its cases.
    static const std::vector<FrameworkCase> cases = {
        {"PlayerViewControllersAndPictureInPicture", onIOS(), R"(
#import <AVKit/AVKit.h>

@interface TDMovieController : UIViewController <AVPlayerViewControllerDelegate, AVPictureInPictureControllerDelegate>
@property (nonatomic, strong) NSMutableArray<AVPlayerViewController *> *players;
@property (nonatomic, strong) AVPictureInPictureController *pictureInPicture;
@end

@implementation TDMovieController
- (void)playMovieAtURL:(NSURL *)url inFrame:(CGRect)frame {
    AVPlayerViewController *playerController = [[AVPlayerViewController alloc] init];
    playerController.player = [AVPlayer playerWithURL:url];
    playerController.videoGravity = AVLayerVideoGravityResizeAspect;
    playerController.showsPlaybackControls = YES;
    playerController.delegate = self;
    playerController.allowsPictureInPicturePlayback = YES;
    [self addChildViewController:playerController];
    playerController.view.frame = frame;
    [self.view addSubview:playerController.view];
    [playerController didMoveToParentViewController:self];
    [self.players addObject:playerController];
    __weak AVPlayer *weakPlayer = playerController.player;
    [weakPlayer play];
    if ([AVPictureInPictureController isPictureInPictureSupported]) {
        AVPlayerLayer *layer = [AVPlayerLayer playerLayerWithPlayer:weakPlayer];
        self.pictureInPicture = [[AVPictureInPictureController alloc] initWithPlayerLayer:layer];
        self.pictureInPicture.delegate = self;
    }
}
- (void)playerViewControllerDidStopPictureInPicture:(AVPlayerViewController *)playerViewController {
    [playerViewController.player pause];
}
@end
)"},
        {"LocationsRegionsVisitsAndGeocodingOnIOS",
         {"iPhoneOS", "arm64-apple-ios9.0", "objective-c", true, false, {}},
         kLocationSnippet},
        {"LocationsRegionsVisitsAndGeocodingOnMacOS", onLaterMac(true), kLocationSnippet},
        // A table kept up to date by a fetched results controller: its sections' counts and the delegate's
        // per-object changes.
        {"FetchedResultsControllerSectionsAndObjectChangesOnIOS", onIOS(), R"(
#import <CoreData/CoreData.h>
#import <UIKit/UIKit.h>

@interface TDRequestsController : UITableViewController <NSFetchedResultsControllerDelegate>
@property (nonatomic, strong) NSFetchedResultsController *results;
@end

@implementation TDRequestsController
- (NSInteger)numberOfSectionsInTableView:(UITableView *)tableView {
    return (NSInteger)self.results.sections.count;
}
- (NSInteger)tableView:(UITableView *)tableView numberOfRowsInSection:(NSInteger)section {
    id<NSFetchedResultsSectionInfo> info = self.results.sections[(NSUInteger)section];
    return (NSInteger)info.numberOfObjects;
}
- (void)controller:(NSFetchedResultsController *)controller
   didChangeObject:(id)anObject
       atIndexPath:(NSIndexPath *)indexPath
     forChangeType:(NSFetchedResultsChangeType)type
      newIndexPath:(NSIndexPath *)newIndexPath {
    switch (type) {
    case NSFetchedResultsChangeInsert:
        [self.tableView insertRowsAtIndexPaths:@[ newIndexPath ] withRowAnimation:UITableViewRowAnimationFade];
        break;
    case NSFetchedResultsChangeDelete:
        [self.tableView deleteRowsAtIndexPaths:@[ indexPath ] withRowAnimation:UITableViewRowAnimationFade];
        break;
    case NSFetchedResultsChangeMove:
    case NSFetchedResultsChangeUpdate:
        [self.tableView reloadData];
        break;
    }
}
@end
)"},
        {"CoreDataGroupedExpressionFetchesAndAsynchronousFetches",
         {"iPhoneOS", "arm64-apple-ios8.0", "objective-c", true, false, {}},
         R"(
#import <CoreData/CoreData.h>

NSNumber *TDSumOfAmounts(NSManagedObjectContext *context, NSString *entityName) {
    NSFetchRequest<NSDictionary *> *request = [NSFetchRequest fetchRequestWithEntityName:entityName];
    NSExpressionDescription *sum = [[NSExpressionDescription alloc] init];
    sum.name = @"total";
    sum.expression = [NSExpression expressionForFunction:@"sum:"
                                               arguments:@[ [NSExpression expressionForKeyPath:@"amount"] ]];
    sum.expressionResultType = NSDecimalAttributeType;
    request.resultType = NSDictionaryResultType;
    request.propertiesToFetch = @[ sum ];
    request.propertiesToGroupBy = @[ @"category" ];
    request.includesSubentities = NO;
    request.returnsDistinctResults = YES;
    request.fetchOffset = 10;
    NSError *error = nil;
    NSArray<NSDictionary *> *rows = [context executeFetchRequest:request error:&error];
    return rows.firstObject[@"total"];
}

void TDFetchInBackground(NSManagedObjectContext *context, NSFetchRequest<NSManagedObject *> *request) {
    request.returnsObjectsAsFaults = NO;
    request.includesPropertyValues = YES;
    request.relationshipKeyPathsForPrefetching = @[ @"owner" ];
    NSAsynchronousFetchRequest<NSManagedObject *> *asynchronous =
        [[NSAsynchronousFetchRequest alloc] initWithFetchRequest:request
                                                 completionBlock:^(NSAsynchronousFetchResult<NSManagedObject *> *result) {
                                                     NSLog(@"%lu %@", (unsigned long)result.finalResult.count,
                                                           result.operationError);
                                                 }];
    [context performBlock:^{
        NSError *error = nil;
        [context executeRequest:asynchronous error:&error];
    }];
    [[NSNotificationCenter defaultCenter] addObserverForName:NSPersistentStoreDidImportUbiquitousContentChangesNotification
                                                      object:nil
                                                       queue:nil
                                                  usingBlock:^(NSNotification *note) {
                                                      [context mergeChangesFromContextDidSaveNotification:note];
                                                  }];
}
)"},
        {"SpotlightIndexOfAnAppsItemsOnIOS", onLaterIOS(true), kSpotlightSnippet},
        {"SpotlightIndexOfAnAppsItemsOnMacOS", onLaterMac(), kSpotlightSnippet},
        {"WebAuthenticationSignInWithAppleAndSafariOnIOS", onLaterIOS(true), kAuthenticationSnippet},
        {"WebAuthenticationAndSignInWithAppleOnMacOS", onLaterMac(), kAuthenticationSnippet},
        // Settings kept in sync through a private CloudKit database as a menu bar app of 10.11 writes it: the account's
        // status, a zone of its own, a record saved through subscripts, a subscription to its changes, and the
        // polling of a zone's changes from a change token.
        {"PreferencesSyncedThroughAPrivateCloudDatabase",
         {"MacOSX", "x86_64-apple-macosx10.11", "objective-c", false, false, {}},
         kCloudKitSyncSnippet},
        // The same through the module, on iOS, with the fetch of several zones' changes that replaced the polling.
        {"ZoneChangesFetchedThroughTheCloudKitModule", onLaterIOS(true), R"(
@import CloudKit;

void TDFetchChanges(CKDatabase *database, CKRecordZoneID *zoneID, CKServerChangeToken *token) {
    CKFetchRecordZoneChangesOperation *operation =
        [[CKFetchRecordZoneChangesOperation alloc] initWithRecordZoneIDs:@[ zoneID ] configurationsByRecordZoneID:nil];
    operation.fetchAllChanges = YES;
    operation.recordChangedBlock = ^(CKRecord *record) { NSLog(@"%@", record.recordID.recordName); };
    operation.recordWithIDWasDeletedBlock = ^(CKRecordID *recordID, CKRecordType recordType) {};
    operation.recordZoneFetchCompletionBlock = ^(CKRecordZoneID *zone, CKServerChangeToken *serverChangeToken,
                                                 NSData *clientChangeTokenData, BOOL moreComing, NSError *error) {
        if (error.code == CKErrorChangeTokenExpired && [error.domain isEqualToString:CKErrorDomain]) {
            return;
        }
    };
    CKModifyRecordsOperation *save = [[CKModifyRecordsOperation alloc] initWithRecordsToSave:@[] recordIDsToDelete:nil];
    save.savePolicy = CKRecordSaveChangedKeys;
    [save addDependency:operation];
    [database addOperation:operation];
    [database addOperation:save];
    [[CKContainer defaultContainer].privateCloudDatabase
        performQuery:[[CKQuery alloc] initWithRecordType:@"Clipping" predicate:[NSPredicate predicateWithValue:YES]]
        inZoneWithID:zoneID
        completionHandler:^(NSArray<CKRecord *> *results, NSError *error) {}];
}
)"},
        // A database library's connection on iOS 10: change sets in dictionaries of one shared key set, the file
        // behind its SQLite connection and a fast mutex of its own, and the zone changes fetched with the options of
        // iOS 10 and 11 (YapDatabase and its CloudKit example).
        {"SharedKeySetsSQLiteFileControlAndZoneChangeOptions",
         {"iPhoneOS", "arm64-apple-ios10.0", "objective-c", true, false, {}}, R"(
#import <Foundation/Foundation.h>
#import <CloudKit/CloudKit.h>
#import <sqlite3.h>

@interface TDConnection : NSObject
@end

@implementation TDConnection {
    id _keySet;
    sqlite3 *_db;
    sqlite3_mutex *_mutex;
}
- (instancetype)initWithDatabase:(sqlite3 *)db {
    if ((self = [super init])) {
        _db = db;
        _keySet = [NSDictionary sharedKeySetForKeys:@[ @"inserted", @"removed" ]];
        _mutex = sqlite3_mutex_alloc(SQLITE_MUTEX_FAST);
    }
    return self;
}
- (NSMutableDictionary<NSString *, id> *)changeset {
    NSMutableDictionary<NSString *, id> *changeset = [NSMutableDictionary dictionaryWithSharedKeySet:_keySet];
    sqlite3_file *file = NULL;
    sqlite3_mutex_enter(_mutex);
    if (sqlite3_file_control(_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file) {
        changeset[@"inserted"] = @YES;
    }
    sqlite3_mutex_leave(_mutex);
    return changeset;
}
- (void)fetchChangesIn:(CKRecordZoneID *)zoneID since:(CKServerChangeToken *)token database:(CKDatabase *)database {
    CKFetchRecordZoneChangesOptions *options = [CKFetchRecordZoneChangesOptions new];
    options.previousServerChangeToken = token;
    CKFetchRecordZoneChangesOperation *operation =
        [[CKFetchRecordZoneChangesOperation alloc] initWithRecordZoneIDs:@[ zoneID ]
                                                    optionsByRecordZoneID:@{zoneID : options}];
    operation.fetchAllChanges = NO;
    [database addOperation:operation];
}
@end
)"},
        {"CalendarEventsOfAMenuBarCalendar", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <EventKit/EventKit.h>

@interface TDAgenda : NSObject
@property (nonatomic, strong) EKEventStore *store;
@end

@implementation TDAgenda
- (NSArray<EKEvent *> *)eventsFrom:(NSDate *)start to:(NSDate *)end {
    NSMutableArray<EKCalendar *> *calendars = [NSMutableArray array];
    for (EKCalendar *calendar in [self.store calendarsForEntityType:EKEntityTypeEvent]) {
        if (calendar.allowsContentModifications && calendar.type != EKCalendarTypeBirthday) {
            [calendars addObject:calendar];
        }
        NSColor *color = calendar.color;
        NSLog(@"%@ %@ %@ %ld", calendar.title, calendar.source.title, color, (long)calendar.source.sourceType);
    }
    NSPredicate *predicate = [self.store predicateForEventsWithStartDate:start endDate:end calendars:calendars];
    NSArray<EKEvent *> *events = [[self.store eventsMatchingPredicate:predicate]
        sortedArrayUsingSelector:@selector(compareStartDateWithEvent:)];
    for (EKEvent *event in events) {
        NSTimeInterval length = [event.endDate timeIntervalSinceDate:event.startDate];
        NSLog(@"%@ %@ %f %d %@", event.title, event.location, length, event.isAllDay, event.URL);
        for (EKParticipant *attendee in event.attendees) {
            NSLog(@"%@ %ld", attendee.name, (long)attendee.participantStatus);
        }
    }
    return events;
}

- (void)remove:(EKEvent *)event {
    NSError *error = nil;
    if (![self.store removeEvent:event span:EKSpanFutureEvents commit:YES error:&error]) {
        NSLog(@"%@", error);
    }
}

- (void)requestAccess {
    if ([EKEventStore authorizationStatusForEntityType:EKEntityTypeEvent] == EKAuthorizationStatusNotDetermined) {
        EKEventStoreRequestAccessCompletionHandler done = ^(BOOL granted, NSError *error) {
            [self.store reset];
            [self.store refreshSourcesIfNecessary];
        };
        if (@available(macOS 14.0, *)) {
            [self.store requestFullAccessToEventsWithCompletion:done];
        } else {
            [self.store requestAccessToEntityType:EKEntityTypeEvent completion:done];
        }
    }
    [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(changed:)
                                                 name:EKEventStoreChangedNotification object:self.store];
}

- (void)changed:(NSNotification *)notification {}
@end
)"},
        {"RemindersWithAlarmsAndRecurrence", onIOS(true), R"(
@import EventKit;

EKReminder *TDReminder(EKEventStore *store, NSString *title) {
    EKReminder *reminder = [EKReminder reminderWithEventStore:store];
    reminder.title = title;
    reminder.calendar = store.defaultCalendarForNewReminders;
    reminder.dueDateComponents = [[NSDateComponents alloc] init];
    reminder.priority = 1;
    [reminder addAlarm:[EKAlarm alarmWithRelativeOffset:-600]];
    EKRecurrenceEnd *end = [EKRecurrenceEnd recurrenceEndWithOccurrenceCount:3];
    [reminder addRecurrenceRule:[[EKRecurrenceRule alloc] initRecurrenceWithFrequency:EKRecurrenceFrequencyWeekly
                                                                             interval:1 end:end]];
    NSError *error = nil;
    [store saveReminder:reminder commit:YES error:&error];
    [store fetchRemindersMatchingPredicate:[store predicateForRemindersInCalendars:nil]
                                completion:^(NSArray<EKReminder *> *reminders) {
        NSLog(@"%lu %d", (unsigned long)reminders.count, reminder.isCompleted);
    }];
    CGColorRef color = reminder.calendar.CGColor;
    NSLog(@"%p", color);
    return reminder;
}
)"},
        {"ShapeLayersAndContentsFilters", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <QuartzCore/QuartzCore.h>

CAShapeLayer *TDRing(CGRect frame) {
    CAShapeLayer *ring = [CAShapeLayer layer];
    ring.frame = frame;
    ring.lineJoin = kCALineJoinBevel;
    ring.lineCap = kCALineCapSquare;
    ring.contentsGravity = kCAGravityTopLeft;
    ring.magnificationFilter = kCAFilterNearest;
    ring.minificationFilter = kCAFilterTrilinear;
    ring.edgeAntialiasingMask = kCALayerLeftEdge | kCALayerRightEdge;
    ring.allowsEdgeAntialiasing = YES;
    if ([ring.lineJoin isEqualToString:kCALineJoinMiter]) {
        ring.contentsFormat = kCAContentsFormatRGBA8Uint;
    }
    return ring;
}
)"},
        {"CameraFramesWrittenToAMovie", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>

@interface TDRecorder : NSObject <AVCaptureVideoDataOutputSampleBufferDelegate, AVCaptureAudioDataOutputSampleBufferDelegate>
@property (nonatomic, strong) AVCaptureSession *session;
@property (nonatomic, strong) AVAssetWriter *writer;
@property (nonatomic, strong) AVAssetWriterInputPixelBufferAdaptor *adaptor;
@property (nonatomic) CMTime start;
@end

@implementation TDRecorder
- (BOOL)startWithPosition:(AVCaptureDevicePosition)position URL:(NSURL *)url error:(NSError **)error {
    self.session = [[AVCaptureSession alloc] init];
    [self.session beginConfiguration];
    if ([self.session canSetSessionPreset:AVCaptureSessionPreset640x480]) {
        self.session.sessionPreset = AVCaptureSessionPreset640x480;
    }
    AVCaptureDevice *camera = [AVCaptureDevice defaultDeviceWithMediaType:AVMediaTypeVideo];
    if (camera.position != position || ![camera lockForConfiguration:error]) {
        return NO;
    }
    camera.focusMode = AVCaptureFocusModeContinuousAutoFocus;
    [camera unlockForConfiguration];
    AVCaptureDeviceInput *input = [AVCaptureDeviceInput deviceInputWithDevice:camera error:error];
    if (input && [self.session canAddInput:input]) {
        [self.session addInput:input];
    }
    AVCaptureVideoDataOutput *output = [[AVCaptureVideoDataOutput alloc] init];
    output.videoSettings = @{(id)kCVPixelBufferPixelFormatTypeKey : @(kCVPixelFormatType_32BGRA)};
    output.alwaysDiscardsLateVideoFrames = YES;
    [output setSampleBufferDelegate:self queue:dispatch_get_main_queue()];
    [self.session addOutput:output];
    AVCaptureConnection *connection = [output connectionWithMediaType:AVMediaTypeVideo];
    connection.videoOrientation = AVCaptureVideoOrientationLandscapeRight;
    [self.session commitConfiguration];

    self.writer = [AVAssetWriter assetWriterWithURL:url fileType:AVFileTypeQuickTimeMovie error:error];
    NSDictionary *settings = @{AVVideoCodecKey : AVVideoCodecTypeH264, AVVideoWidthKey : @640,
                               AVVideoHeightKey : @480,
                               AVVideoCompressionPropertiesKey : @{AVVideoAverageBitRateKey : @(1000000)}};
    AVAssetWriterInput *videoInput = [AVAssetWriterInput assetWriterInputWithMediaType:AVMediaTypeVideo
                                                                        outputSettings:settings];
    videoInput.expectsMediaDataInRealTime = YES;
    self.adaptor = [AVAssetWriterInputPixelBufferAdaptor assetWriterInputPixelBufferAdaptorWithAssetWriterInput:videoInput
                                                                                    sourcePixelBufferAttributes:nil];
    [self.writer addInput:videoInput];
    self.start = kCMTimeInvalid;
    [self.session startRunning];
    return [self.writer startWriting];
}

- (void)captureOutput:(AVCaptureOutput *)output didOutputSampleBuffer:(CMSampleBufferRef)sampleBuffer
       fromConnection:(AVCaptureConnection *)connection {
    CMTime time = CMSampleBufferGetPresentationTimeStamp(sampleBuffer);
    if (CMTIME_IS_INVALID(self.start)) {
        self.start = time;
        [self.writer startSessionAtSourceTime:time];
    }
    CMTime elapsed = CMTimeSubtract(time, self.start);
    CVImageBufferRef frame = CMSampleBufferGetImageBuffer(sampleBuffer);
    CVPixelBufferLockBaseAddress(frame, kCVPixelBufferLock_ReadOnly);
    CVPixelBufferRef copy = NULL;
    CVPixelBufferPoolCreatePixelBuffer(NULL, self.adaptor.pixelBufferPool, &copy);
    if (self.writer.status == AVAssetWriterStatusWriting && self.adaptor.assetWriterInput.readyForMoreMediaData) {
        [self.adaptor appendPixelBuffer:copy withPresentationTime:time];
    }
    CVPixelBufferUnlockBaseAddress(frame, kCVPixelBufferLock_ReadOnly);
    CVPixelBufferRelease(copy);
    CMVideoDimensions size = CMVideoFormatDescriptionGetDimensions(CMSampleBufferGetFormatDescription(sampleBuffer));
    CFStringRef text = CMTimeCopyDescription(kCFAllocatorDefault, elapsed);
    NSLog(@"%@ %f %d", (__bridge_transfer NSString *)text, CMTimeGetSeconds(elapsed), size.width);
}

- (void)finish {
    [self.writer finishWritingWithCompletionHandler:^{
        [self.session stopRunning];
    }];
}
@end
)"},
        {"MovieFramesReadAndPlayed", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <AVFoundation/AVFoundation.h>

@interface TDMovie : NSObject <AVPlayerItemOutputPullDelegate>
@property (nonatomic, strong) AVPlayer *player;
@property (nonatomic, strong) AVPlayerItemVideoOutput *output;
@end

@implementation TDMovie
- (void)open:(NSURL *)url inLayer:(CALayer *)host {
    AVURLAsset *asset = [AVURLAsset URLAssetWithURL:url
                                            options:@{AVURLAssetPreferPreciseDurationAndTimingKey : @YES}];
    [asset loadValuesAsynchronouslyForKeys:@[ @"tracks" ] completionHandler:^{
        NSError *error = nil;
        if ([asset statusOfValueForKey:@"tracks" error:&error] != AVKeyValueStatusLoaded) {
            return;
        }
        AVAssetTrack *track = [asset tracksWithMediaType:AVMediaTypeVideo].firstObject;
        AVAssetReader *reader = [AVAssetReader assetReaderWithAsset:asset error:&error];
        AVAssetReaderTrackOutput *frames = [AVAssetReaderTrackOutput assetReaderTrackOutputWithTrack:track
            outputSettings:@{(id)kCVPixelBufferPixelFormatTypeKey : @(kCVPixelFormatType_32BGRA)}];
        [reader addOutput:frames];
        [reader startReading];
        while (reader.status == AVAssetReaderStatusReading) {
            CMSampleBufferRef sample = [frames copyNextSampleBuffer];
            if (!sample) {
                break;
            }
            CMSampleBufferInvalidate(sample);
            CFRelease(sample);
        }
        NSLog(@"%f %@", track.nominalFrameRate, NSStringFromRect(AVMakeRectWithAspectRatioInsideRect(
                                                        track.naturalSize, host.bounds)));
    }];
    AVPlayerItem *item = [AVPlayerItem playerItemWithAsset:asset];
    self.output = [[AVPlayerItemVideoOutput alloc] initWithPixelBufferAttributes:nil];
    [self.output setDelegate:self queue:dispatch_get_main_queue()];
    [item addOutput:self.output];
    self.player = [AVPlayer playerWithPlayerItem:item];
    AVPlayerLayer *layer = [AVPlayerLayer playerLayerWithPlayer:self.player];
    layer.videoGravity = AVLayerVideoGravityResizeAspect;
    [host addSublayer:layer];
    AVPlayerItemVideoOutput *output = self.output;
    [self.player addPeriodicTimeObserverForInterval:CMTimeMake(1, 30) queue:NULL usingBlock:^(CMTime time) {
        if ([output hasNewPixelBufferForItemTime:time]) {
            CVPixelBufferRef frame = [output copyPixelBufferForItemTime:time itemTimeForDisplay:NULL];
            CVPixelBufferRelease(frame);
        }
    }];
    [self.player play];
}

- (void)outputMediaDataWillChange:(AVPlayerItemOutput *)sender {}
@end
)"},
        {"ScriptedCalendarApplication", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <ScriptingBridge/ScriptingBridge.h>

@interface TDCalendar : SBObject
@property (copy, readonly) NSString *name;
@end

@interface TDCalendarApplication : SBApplication
- (SBElementArray *)calendars;
- (SBElementArray<TDCalendar *> *)subscribedCalendars;
@end

void TDShowDate(NSDate *date) {
    TDCalendarApplication *calendar = [SBApplication applicationWithBundleIdentifier:@"com.apple.iCal"];
    if (!calendar.isRunning) {
        calendar.timeout = 30;
    }
    [calendar activate];
    NSArray *names = [[calendar calendars] arrayByApplyingSelector:@selector(description)];
    NSLog(@"%@ %@ %@", names, [calendar.calendars objectWithName:@"Home"], date);
    for (TDCalendar *subscribed in [calendar subscribedCalendars]) {
        NSLog(@"%@ %@", subscribed.name, [[calendar subscribedCalendars] objectWithName:@"Holidays"].name);
    }
}
)"},
        {"ScriptsRunThroughTheJavaScriptCoreCAPI", onMac(), R"(
#import <Foundation/Foundation.h>
#import <JavaScriptCore/JavaScriptCore.h>

static JSValueRef TDLog(JSContextRef context, JSObjectRef function, JSObjectRef thisObject, size_t count,
                        const JSValueRef arguments[], JSValueRef *exception) {
    return JSValueMakeUndefined(context);
}

NSString *TDRun(NSString *source) {
    JSGlobalContextRef context = JSGlobalContextCreate(NULL);
    JSStringRef name = JSStringCreateWithUTF8CString("log");
    JSObjectRef log = JSObjectMakeFunctionWithCallback(context, name, TDLog);
    JSObjectSetProperty(context, JSContextGetGlobalObject(context), name, log, kJSPropertyAttributeReadOnly, NULL);
    JSStringRelease(name);
    JSStringRef script = JSStringCreateWithCFString((__bridge CFStringRef)source);
    JSValueRef exception = NULL;
    JSValueRef result = JSEvaluateScript(context, script, NULL, NULL, 1, &exception);
    JSStringRelease(script);
    NSString *text = nil;
    if (JSValueGetType(context, result) == kJSTypeObject) {
        JSStringRef json = JSValueCreateJSONString(context, result, 2, &exception);
        text = (__bridge_transfer NSString *)JSStringCopyCFString(kCFAllocatorDefault, json);
        JSStringRelease(json);
    }
    JSGlobalContextRelease(context);
    return text;
}
)"},
        // BigInts across the bridge, on the C API and the Objective-C one, guarded by their systems; the WebKit version
        // macros a header compares, and JavaScriptCore's and legacy WebKit's availability markers on its own API.
        {"BigIntsAndWebKitAvailabilityMacrosOnMac", onMac(true), kBigIntsAndWebKitAvailability},
        {"BigIntsAndWebKitAvailabilityMacrosOnIOS", onIOS(), kBigIntsAndWebKitAvailability},
        {"LegacyWebKitAvailabilityHeaderOnMac", onMac(), R"(
#import <WebKit/WebKitAvailability.h>
#import <WebKit/WebKit.h>

WEBKIT_CLASS_DEPRECATED_MAC(10_3, 10_14, "use TDModernPage")
@interface TDLegacyPage : NSObject
- (void)reload WEBKIT_DEPRECATED_MAC(10_3, 10_14);
- (void)stop WEBKIT_AVAILABLE_MAC(10_5);
@end
)"},
        // An app's script bridge on the C API alone, through its own header: a class of static functions with a
        // finalizer, objects with private data, a context group, syntax checked before evaluation, the global object's
        // property names, and a value handed over to the Objective-C API.
        {"ScriptBridgeOfAClassWithStaticFunctionsThroughJavaScriptH", onMac(), kScriptBridgeThroughJavaScriptH},
        {"ScriptBridgeOfAClassWithStaticFunctionsThroughJavaScriptHOnIOS", onIOS(true), kScriptBridgeThroughJavaScriptH},
        {"SleepAndWakeNotificationsOfTheIOKit", onMac(), R"(
#import <Foundation/Foundation.h>
#include <IOKit/pwr_mgt/IOPMLib.h>
#include <IOKit/IOMessage.h>

static io_connect_t TDRootPort;

static void TDPowerChanged(void *context, io_service_t service, natural_t messageType, void *argument) {
    switch (messageType) {
    case kIOMessageCanSystemSleep:
    case kIOMessageSystemWillSleep:
        IOAllowPowerChange(TDRootPort, (long)argument);
        break;
    case kIOMessageSystemHasPoweredOn:
        NSLog(@"awake");
        break;
    default:
        break;
    }
}

void TDWatchPower(void) {
    IONotificationPortRef port = NULL;
    io_object_t notifier = IO_OBJECT_NULL;
    TDRootPort = IORegisterForSystemPower(NULL, &port, TDPowerChanged, &notifier);
    CFRunLoopAddSource(CFRunLoopGetCurrent(), IONotificationPortGetRunLoopSource(port), kCFRunLoopCommonModes);
}
)"},
        {"MapSnapshotsWithACameraOnIOS", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <MapKit/MapKit.h>

void TDSnapshot(CLLocation *location, MKCoordinateRegion region, CGSize size, void (^completion)(UIImage *)) {
    MKMapSnapshotOptions *options = [[MKMapSnapshotOptions alloc] init];
    options.region = region;
    options.size = size;
    options.scale = [UIScreen mainScreen].scale;
    options.camera = [MKMapCamera cameraLookingAtCenterCoordinate:location.coordinate fromEyeCoordinate:location.coordinate eyeAltitude:500];
    MKMapSnapshotter *snapshotter = [[MKMapSnapshotter alloc] initWithOptions:options];
    [snapshotter startWithQueue:dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0)
              completionHandler:^(MKMapSnapshot *snapshot, NSError *error) {
                  if (snapshot == nil) {
                      NSLog(@"%@", error);
                      return;
                  }
                  MKAnnotationView *pin = [[MKPinAnnotationView alloc] initWithAnnotation:nil reuseIdentifier:nil];
                  CGPoint point = [snapshot pointForCoordinate:location.coordinate];
                  point.x += pin.centerOffset.x;
                  completion(snapshot.image);
              }];
}
)"},
        {"MapSnapshotsWithACameraOnMac", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <MapKit/MapKit.h>

void TDSnapshot(CLLocation *location, MKCoordinateRegion region, CGSize size, void (^completion)(NSImage *)) {
    MKMapSnapshotOptions *options = [[MKMapSnapshotOptions alloc] init];
    options.region = region;
    options.size = size;

    options.camera = [MKMapCamera cameraLookingAtCenterCoordinate:location.coordinate fromEyeCoordinate:location.coordinate eyeAltitude:500];
    MKMapSnapshotter *snapshotter = [[MKMapSnapshotter alloc] initWithOptions:options];
    [snapshotter startWithQueue:dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0)
              completionHandler:^(MKMapSnapshot *snapshot, NSError *error) {
                  if (snapshot == nil) {
                      NSLog(@"%@", error);
                      return;
                  }
                  MKAnnotationView *pin = nil;
                  CGPoint point = [snapshot pointForCoordinate:location.coordinate];
                  point.x += pin.centerOffset.x;
                  completion(snapshot.image);
              }];
}
)"},
        {"CellularNetworkAndInAppPurchases", {"iPhoneOS", "arm64-apple-ios9.0", "objective-c", true, false, {}}, R"(
#import <UIKit/UIKit.h>
#import <CoreTelephony/CTTelephonyNetworkInfo.h>
#import <CoreTelephony/CTCarrier.h>
#import <StoreKit/StoreKit.h>

NSString *TDNetworkType(void) {
    CTTelephonyNetworkInfo *info = [[CTTelephonyNetworkInfo alloc] init];
    NSString *technology = info.currentRadioAccessTechnology;
    if ([technology isEqualToString:CTRadioAccessTechnologyLTE]) return @"4G";
    if ([@[CTRadioAccessTechnologyHSDPA, CTRadioAccessTechnologyWCDMA, CTRadioAccessTechnologyeHRPD] containsObject:technology]) return @"3G";
    CTCarrier *carrier = info.subscriberCellularProvider;
    return carrier.carrierName ?: CTRadioAccessTechnologyGPRS;
}

@interface TDStore : NSObject <SKPaymentTransactionObserver, SKProductsRequestDelegate>
@end

@implementation TDStore
- (void)load:(NSSet<NSString *> *)identifiers {
    [[SKPaymentQueue defaultQueue] addTransactionObserver:self];
    SKProductsRequest *request = [[SKProductsRequest alloc] initWithProductIdentifiers:identifiers];
    request.delegate = self;
    [request start];
}
- (void)productsRequest:(SKProductsRequest *)request didReceiveResponse:(SKProductsResponse *)response {
    for (SKProduct *product in response.products) {
        NSLog(@"%@ %@ %@", product.productIdentifier, product.price, product.priceLocale.localeIdentifier);
        [[SKPaymentQueue defaultQueue] addPayment:[SKPayment paymentWithProduct:product]];
    }
}
- (void)paymentQueue:(SKPaymentQueue *)queue updatedTransactions:(NSArray<SKPaymentTransaction *> *)transactions {
    for (SKPaymentTransaction *transaction in transactions) {
        switch (transaction.transactionState) {
            case SKPaymentTransactionStatePurchased:
            case SKPaymentTransactionStateRestored:
                [queue finishTransaction:transaction];
                break;
            case SKPaymentTransactionStateFailed:
                if (transaction.error.code != SKErrorPaymentCancelled) NSLog(@"%@", transaction.error);
                [queue finishTransaction:transaction];
                break;
            default:
                break;
        }
    }
}
@end
)"},
        {"AffineWarpsLinearAlgebraSignalsAndJPEGPropertiesOnIOS",
         {"iPhoneOS", "arm64-apple-ios9.0", "objective-c", true, false, {}},
         R"(
#import <UIKit/UIKit.h>
#import <Accelerate/Accelerate.h>
#import <ImageIO/ImageIO.h>

static int TDInvert(__CLPK_integer n, double *matrix) {
    __CLPK_integer error = 0;
    __CLPK_integer pivot[36];
    double workspace[36];
    dgetrf_(&n, &n, matrix, &n, pivot, &error);
    if (error == 0) dgetri_(&n, matrix, &n, pivot, workspace, &n, &error);
    return error;
}

vImage_Error TDWarp(const vImage_Buffer *source, const vImage_Buffer *destination, CGAffineTransform transform) {
    vImage_CGAffineTransform warp = {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    Pixel_8888 background = {0, 0, 0, 0};
    return vImageAffineWarpCG_ARGB8888(source, destination, NULL, &warp, background, kvImageBackgroundColorFill) + TDInvert(6, NULL);
}

float TDLoudness(const float *samples, vDSP_Length count) {
    float rms = 0, peak = 0;
    vDSP_rmsqv(samples, 1, &rms, count);
    vDSP_maxmgv(samples, 1, &peak, count);
    return rms + peak + cblas_sdot((int)count, samples, 1, samples, 1);
}

BOOL TDIsProgressive(CGImageSourceRef source) {
    NSDictionary *properties = CFBridgingRelease(CGImageSourceCopyPropertiesAtIndex(source, 0, NULL));
    NSDictionary *jfif = properties[(__bridge NSString *)kCGImagePropertyJFIFDictionary];
    return [jfif[(__bridge NSString *)kCGImagePropertyJFIFIsProgressive] boolValue];
}
)"},
        // card.io's prefix header includes <tgmath.h>, which brings <complex.h> and its macro I, before a file
        // imports Accelerate: no declaration of the framework may take I as a name.
        {"SignalsAfterTheComplexMacros",
         {"iPhoneOS", "arm64-apple-ios9.0", "objective-c", true, false, {}},
         R"(
#include <complex.h>
#import <UIKit/UIKit.h>
#import <Accelerate/Accelerate.h>

float TDLoudestSample(const float *samples, vDSP_Length count, vDSP_Length *index) {
    float peak = 0;
    vDSP_maxmgvi(samples, 1, &peak, index, count);
    return peak + (float)cabs(I);
}
)"},
        {"AffineWarpsLinearAlgebraSignalsAndJPEGPropertiesOnMac", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <Accelerate/Accelerate.h>
#import <ImageIO/ImageIO.h>

static int TDInvert(__CLPK_integer n, double *matrix) {
    __CLPK_integer error = 0;
    __CLPK_integer pivot[36];
    double workspace[36];
    dgetrf_(&n, &n, matrix, &n, pivot, &error);
    if (error == 0) dgetri_(&n, matrix, &n, pivot, workspace, &n, &error);
    return error;
}

vImage_Error TDWarp(const vImage_Buffer *source, const vImage_Buffer *destination, CGAffineTransform transform) {
    vImage_CGAffineTransform warp = {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    Pixel_8888 background = {0, 0, 0, 0};
    return vImageAffineWarpCG_ARGB8888(source, destination, NULL, &warp, background, kvImageBackgroundColorFill) + TDInvert(6, NULL);
}

float TDLoudness(const float *samples, vDSP_Length count) {
    float rms = 0, peak = 0;
    vDSP_rmsqv(samples, 1, &rms, count);
    vDSP_maxmgv(samples, 1, &peak, count);
    return rms + peak + cblas_sdot((int)count, samples, 1, samples, 1);
}

BOOL TDIsProgressive(CGImageSourceRef source) {
    NSDictionary *properties = CFBridgingRelease(CGImageSourceCopyPropertiesAtIndex(source, 0, NULL));
    NSDictionary *jfif = properties[(__bridge NSString *)kCGImagePropertyJFIFDictionary];
    return [jfif[(__bridge NSString *)kCGImagePropertyJFIFIsProgressive] boolValue];
}
)"},
        // An audio player's spectrum through discrete Fourier transforms of real input, and its equaliser as a
        // multichannel cascade of biquadratic sections.
        {"DiscreteFourierTransformsAndMultichannelBiquads",
         {"MacOSX", "arm64-apple-macos10.15", "c", true, false, {}},
         R"(
#include <Accelerate/Accelerate.h>
#include <stdlib.h>

typedef struct {
    vDSP_DFT_Setup forward;
    vDSP_DFT_SetupD inverse;
    DSPSplitComplex buffer;
} TDSpectrum;

void TDTransform(TDSpectrum *spectrum, float *samples, vDSP_Length count) {
    spectrum->forward = vDSP_DFT_zrop_CreateSetup(NULL, count, vDSP_DFT_FORWARD);
    spectrum->inverse = vDSP_DFT_zrop_CreateSetupD(NULL, count, vDSP_DFT_INVERSE);
    vDSP_ctoz((const DSPComplex *)samples, 2, &spectrum->buffer, 1, count / 2);
    vDSP_DFT_Execute(spectrum->forward, spectrum->buffer.realp, spectrum->buffer.imagp, spectrum->buffer.realp,
                     spectrum->buffer.imagp);
    vDSP_vrvrs(samples, 1, count);
    vDSP_DFT_DestroySetup(spectrum->forward);
    vDSP_DFT_DestroySetupD(spectrum->inverse);
}

void TDEqualize(float **buffers, vDSP_Length channels, vDSP_Length frames, const double *coefficients) {
    vDSP_biquadm_Setup setup = vDSP_biquadm_CreateSetup(coefficients, 10, channels);
    vDSP_biquadm_SetCoefficientsDouble(setup, coefficients, 0, 0, 10, channels);
    vDSP_biquadm(setup, (const float **)buffers, 1, buffers, 1, frames);
    vDSP_biquadm_ResetState(setup);
    vDSP_biquadm_DestroySetup(setup);
}

void TDDoubleComplex(const double *interleaved, DSPDoubleSplitComplex *split, vDSP_Length count) {
    vDSP_ctozD((const DSPDoubleComplex *)interleaved, 2, split, 1, count);
    vDSP_ztocD(split, 1, (DSPDoubleComplex *)interleaved, 2, count);
}
)"},
        // An audio library's convolution in the frequency domain, in C++ templates of an Objective-C++ file: split
        // complex spectra multiplied and copied, transforms out of place and in place, in single and double precision.
        {"SplitComplexFourierTransformsInCPlusPlusTemplates",
         {"iPhoneOS", "arm64-apple-ios12.0", "objective-c++", true, false, {}},
         R"(
#import <Foundation/Foundation.h>
#include <Accelerate/Accelerate.h>

namespace td {
template <typename T> struct FFT;

template <> struct FFT<float> {
    FFTSetup setup;
    static void convolve(FFTSetup setup, DSPSplitComplex *signal, DSPSplitComplex *kernel, DSPSplitComplex *result,
                         vDSP_Length log2n) {
        vDSP_fft_zrop(setup, signal, 1, result, 1, log2n, kFFTDirection_Forward);
        vDSP_zvmul(result, 1, kernel, 1, result, 1, vDSP_Length(1) << (log2n - 1), 1);
        vDSP_fft_zop(setup, result, 1, signal, 1, log2n, kFFTDirection_Inverse);
        vDSP_fft_zip(setup, signal, 1, log2n, kFFTDirection_Forward);
        vDSP_zvmov(signal, 1, result, 1, vDSP_Length(1) << log2n);
    }
};

template <> struct FFT<double> {
    static void convolve(FFTSetupD setup, DSPDoubleSplitComplex *signal, DSPDoubleSplitComplex *kernel,
                         DSPDoubleSplitComplex *result, vDSP_Length log2n) {
        vDSP_fft_zropD(setup, signal, 1, result, 1, log2n, kFFTDirection_Forward);
        vDSP_zvmulD(result, 1, kernel, 1, result, 1, vDSP_Length(1) << (log2n - 1), -1);
        vDSP_fft_zopD(setup, result, 1, signal, 1, log2n, kFFTDirection_Inverse);
        vDSP_fft_zipD(setup, signal, 1, log2n, kFFTDirection_Forward);
        vDSP_zvmovD(signal, 1, result, 1, vDSP_Length(1) << log2n);
    }
};
} // namespace td

// The older names of the same types and directions.
void TDSpectrumOf(FFTSetup setup, float *samples, COMPLEX_SPLIT *split, vDSP_Length log2n) {
    vDSP_ctoz((COMPLEX *)samples, 2, split, 1, vDSP_Length(1) << (log2n - 1));
    vDSP_fft_zrip(setup, split, 1, log2n, FFT_FORWARD);
    vDSP_fft_zrip(setup, split, 1, log2n, FFT_INVERSE);
    DOUBLE_COMPLEX_SPLIT wide = {nullptr, nullptr};
    (void)wide;
    (void)FFT_RADIX2;
}
)"},
        {"BitmapInfoFromItsParts", {"MacOSX", "arm64-apple-macos15.0", "objective-c", true, false, {}}, R"(
#import <Cocoa/Cocoa.h>

CGContextRef TDContext(size_t width, size_t height) {
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    const CGBitmapInfo info = CGBitmapInfoMake(kCGImageAlphaPremultipliedFirst, kCGImageComponentInteger,
                                               kCGImageByteOrder32Host, kCGImagePixelFormatPacked);
    CGContextRef context = CGBitmapContextCreate(NULL, width, height, 8, width * 4, space, info);
    CGColorSpaceRelease(space);
    return context;
}
)"},
        {"CoreDataStackModelIntrospectionAndPredicateRowsOnMac", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <CoreData/CoreData.h>

@interface TDStack : NSObject
@property (nonatomic, strong) NSManagedObjectContext *context;
@end

@implementation TDStack
- (BOOL)openAt:(NSURL *)url error:(NSError **)error {
    NSManagedObjectModel *model = [NSManagedObjectModel mergedModelFromBundles:nil];
    NSPersistentStoreCoordinator *coordinator = [[NSPersistentStoreCoordinator alloc] initWithManagedObjectModel:model];
    NSDictionary *options = @{NSMigratePersistentStoresAutomaticallyOption: @YES, NSInferMappingModelAutomaticallyOption: @YES};
    if (![coordinator addPersistentStoreWithType:NSSQLiteStoreType configuration:nil URL:url options:options error:error]) {
        return NO;
    }
    self.context = [[NSManagedObjectContext alloc] initWithConcurrencyType:NSMainQueueConcurrencyType];
    self.context.persistentStoreCoordinator = coordinator;
    self.context.mergePolicy = NSMergeByPropertyObjectTrumpMergePolicy;
    for (NSEntityDescription *entity in model.entities) {
        for (NSAttributeDescription *attribute in entity.attributesByName.allValues) {
            if (attribute.attributeType == NSStringAttributeType || attribute.attributeType == NSTransformableAttributeType) {
                NSLog(@"%@.%@", entity.name, attribute.name);
            }
        }
        for (NSRelationshipDescription *relationship in entity.relationshipsByName.allValues) {
            if (relationship.isToMany && relationship.deleteRule == NSCascadeDeleteRule) {
                NSLog(@"%@ -> %@", relationship.name, relationship.destinationEntity.name);
            }
        }
    }
    [self.context performBlockAndWait:^{
        NSError *saveError = nil;
        if (![self.context save:&saveError] && saveError.code == NSValidationMultipleErrorsError) {
            NSLog(@"%@", saveError.userInfo[NSDetailedErrorsKey]);
        }
    }];
    return YES;
}
@end

@interface TDAttributeRowTemplate : NSPredicateEditorRowTemplate
@end

@implementation TDAttributeRowTemplate
- (instancetype)initWithKeyPaths:(NSArray<NSExpression *> *)keyPaths {
    return [super initWithLeftExpressions:keyPaths rightExpressionAttributeType:NSStringAttributeType modifier:NSDirectPredicateModifier operators:@[@(NSContainsPredicateOperatorType)] options:NSCaseInsensitivePredicateOption];
}
@end
)"},
        {"CoreDataStackAndModelIntrospectionOnIOS", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <CoreData/CoreData.h>

@interface TDStack : NSObject
@property (nonatomic, strong) NSManagedObjectContext *context;
@end

@implementation TDStack
- (BOOL)openAt:(NSURL *)url error:(NSError **)error {
    NSManagedObjectModel *model = [NSManagedObjectModel mergedModelFromBundles:nil];
    NSPersistentStoreCoordinator *coordinator = [[NSPersistentStoreCoordinator alloc] initWithManagedObjectModel:model];
    NSDictionary *options = @{NSMigratePersistentStoresAutomaticallyOption: @YES, NSInferMappingModelAutomaticallyOption: @YES};
    if (![coordinator addPersistentStoreWithType:NSSQLiteStoreType configuration:nil URL:url options:options error:error]) {
        return NO;
    }
    self.context = [[NSManagedObjectContext alloc] initWithConcurrencyType:NSMainQueueConcurrencyType];
    self.context.persistentStoreCoordinator = coordinator;
    self.context.mergePolicy = NSMergeByPropertyObjectTrumpMergePolicy;
    for (NSEntityDescription *entity in model.entities) {
        for (NSAttributeDescription *attribute in entity.attributesByName.allValues) {
            if (attribute.attributeType == NSStringAttributeType || attribute.attributeType == NSTransformableAttributeType) {
                NSLog(@"%@.%@", entity.name, attribute.name);
            }
        }
        for (NSRelationshipDescription *relationship in entity.relationshipsByName.allValues) {
            if (relationship.isToMany && relationship.deleteRule == NSCascadeDeleteRule) {
                NSLog(@"%@ -> %@", relationship.name, relationship.destinationEntity.name);
            }
        }
    }
    [self.context performBlockAndWait:^{
        NSError *saveError = nil;
        if (![self.context save:&saveError] && saveError.code == NSValidationMultipleErrorsError) {
            NSLog(@"%@", saveError.userInfo[NSDetailedErrorsKey]);
        }
    }];
    return YES;
}
@end

)"},
        {"ModifierKeysUSBInterfacesForceFeedbackAndBluetoothPairing", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <IOKit/hid/IOHIDLib.h>
#import <IOKit/usb/USB.h>
#import <ForceFeedback/ForceFeedback.h>
#import <IOBluetooth/IOBluetooth.h>

BOOL TDRightShiftIsDown(NSEvent *event) {
    NSUInteger flags = event.modifierFlags;
    return (flags & NX_DEVICERSHIFTKEYMASK) != 0 || (flags & (NX_DEVICERCTLKEYMASK | NX_DEVICERCMDKEYMASK | NX_DEVICERALTKEYMASK)) != 0 ||
           (CGEventSourceFlagsState(kCGEventSourceStateCombinedSessionState) & kCGEventFlagMaskSecondaryFn) != 0;
}

BOOL TDIsHIDInterface(IOHIDDeviceRef device) {
    return [(__bridge NSNumber *)IOHIDDeviceGetProperty(device, CFSTR(kUSBInterfaceClass)) integerValue] == kUSBHIDClass;
}

FFEffectObjectReference TDRumble(io_service_t service, FFDeviceObjectReference *device) {
    if (FFIsForceFeedback(service) != FF_OK) return NULL;
    FFCreateDevice(service, device);
    FFCAPABILITIES capabilities;
    FFDeviceGetForceFeedbackCapabilities(*device, &capabilities);
    static LONG forces[2];
    static DWORD axes[2];
    static LONG direction[2];
    static FFCUSTOMFORCE custom = {2, 100 * 1000, 2, forces};
    static FFEFFECT effect;
    axes[0] = capabilities.ffAxes[0];
    effect.dwSize = sizeof(FFEFFECT);
    effect.dwFlags = FFEFF_OBJECTOFFSETS | FFEFF_SPHERICAL;
    effect.dwDuration = FF_INFINITE;
    effect.cAxes = capabilities.numFfAxes;
    effect.rgdwAxes = axes;
    effect.rglDirection = direction;
    effect.cbTypeSpecificParams = sizeof(FFCUSTOMFORCE);
    effect.lpvTypeSpecificParams = &custom;
    FFEffectObjectReference reference = NULL;
    FFDeviceCreateEffect(*device, kFFEffectType_CustomForce_ID, &effect, &reference);
    FFEffectSetParameters(reference, &effect, FFEP_TYPESPECIFICPARAMS);
    FFEffectStart(reference, 1, 0);
    return reference;
}

@interface TDPairing : NSObject <IOBluetoothDeviceInquiryDelegate, IOBluetoothDevicePairDelegate>
@property (nonatomic, strong) IOBluetoothDeviceInquiry *inquiry;
@end

@implementation TDPairing
- (void)search {
    if ([IOBluetoothHostController defaultController].powerState != kBluetoothHCIPowerStateON) return;
    self.inquiry = [IOBluetoothDeviceInquiry inquiryWithDelegate:self];
    self.inquiry.inquiryLength = 3;
    self.inquiry.updateNewDeviceNames = YES;
    if ([self.inquiry start] != kIOReturnSuccess) self.inquiry = nil;
}
- (void)deviceInquiryComplete:(IOBluetoothDeviceInquiry *)sender error:(IOReturn)error aborted:(BOOL)aborted {
    [[sender foundDevices] enumerateObjectsUsingBlock:^(IOBluetoothDevice *device, NSUInteger index, BOOL *stop) {
        if ([device.name hasPrefix:@"Nintendo"] && ![device isPaired]) {
            [device openConnection];
            IOBluetoothDevicePair *pair = [IOBluetoothDevicePair pairWithDevice:device];
            pair.delegate = self;
            [pair start];
        }
    }];
}
- (void)devicePairingPINCodeRequest:(IOBluetoothDevicePair *)sender {
    BluetoothPINCode code = {{0}};
    NSString *address = [[IOBluetoothHostController defaultController] addressAsString];
    code.data[0] = (UInt8)address.length;
    [sender replyPINCode:6 PINCode:&code];
    [[IOBluetoothDevice deviceWithAddressString:sender.device.addressString] closeConnection];
}
@end
)"},
        {"FilesOfAFolderSortedLikeTheFinderByUnicodeCollation", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <CoreServices/CoreServices.h>

static NSInteger TDCompareLikeFinder(id first, id second, void *context) {
    UniChar a[256], b[256];
    UniCharCount lengthA = MIN([first length], 256u), lengthB = MIN([second length], 256u);
    [first getCharacters:a range:NSMakeRange(0, lengthA)];
    [second getCharacters:b range:NSMakeRange(0, lengthB)];
    Boolean equivalent = false;
    SInt32 order = 0;
    UCCollateOptions options = kUCCollateStandardOptions | kUCCollateCaseInsensitiveMask | kUCCollateDigitsOverrideMask |
                               kUCCollateDigitsAsNumberMask | kUCCollatePunctuationSignificantMask;
    OSStatus status = context ? UCCompareTextNoLocale(options, a, lengthA, b, lengthB, &equivalent, &order)
                              : UCCompareTextDefault(options, a, lengthA, b, lengthB, NULL, &order);
    return status == noErr ? order : NSOrderedSame;
}

NSArray<NSString *> *TDSamplesInFolder(NSString *folder) {
    NSArray<NSString *> *paths = [NSBundle pathsForResourcesOfType:@"txt" inDirectory:folder];
    return [paths sortedArrayUsingFunction:TDCompareLikeFinder context:NULL];
}
)"},
        {"HandsFreeDeviceOfAPhoneWithItsCallsAndFeatures",
         {"MacOSX", "x86_64-apple-macosx10.8", "objective-c", false, false, {}},
         R"(
#import <Foundation/Foundation.h>
#import <IOBluetooth/IOBluetooth.h>

@interface TDPhone : NSObject <IOBluetoothHandsFreeDeviceDelegate>
@property (nonatomic, retain) IOBluetoothHandsFree *phone;
@end

@implementation TDPhone
- (void)connectTo:(IOBluetoothDevice *)device {
    if (!device.isHandsFreeAudioGateway || device.handsFreeAudioGatewayService == IO_OBJECT_NULL) return;
    IOBluetoothHandsFreeDevice *handsFree = [[IOBluetoothHandsFreeDevice alloc] initWithDevice:device delegate:self];
    handsFree.supportedFeatures = handsFree.supportedFeatures | IOBluetoothHandsFreeDeviceFeatureCLIPresentation;
    if (handsFree.deviceSupportedFeatures & IOBluetoothHandsFreeAudioGatewayFeatureInBandRingTone) handsFree.inputMuted = YES;
    [handsFree connect];
    self.phone = handsFree;
    [handsFree release];
}
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device incomingCallFrom:(NSString *)number {
    if (number.length > 0) [device acceptCall];
    else [device sendATCommand:@"AT+CHUP" timeout:2.5f selector:NULL target:nil];
}
- (void)handsFree:(IOBluetoothHandsFree *)device connected:(NSNumber *)status {
    if (status.intValue == kIOReturnSuccess && !device.isSCOConnected) [device connectSCO];
    [device setIndicator:@"service" value:[device indicator:@"signal"]];
}
- (void)handsFree:(IOBluetoothHandsFreeDevice *)device incomingSMS:(NSDictionary *)sms {
    [device sendSMS:@"+15550100" message:sms.description];
}
@end
)"},
        {"AudioBufferListsOfSampleBuffersStatusBarStyleAndTypeIdentifiers",
         {"iPhoneOS", "arm64-apple-ios8.0", "objective-c", true, false, {}},
         R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>
#import <MobileCoreServices/UTCoreTypes.h>

void TDProcessAudio(CMSampleBufferRef audioBuffer, void (^process)(SInt16 **samples, CMItemCount count)) {
    CMItemCount numSamplesInBuffer = CMSampleBufferGetNumSamples(audioBuffer);
    AudioBufferList audioBufferList;
    CMBlockBufferRef buffer = NULL;
    CMSampleBufferGetAudioBufferListWithRetainedBlockBuffer(audioBuffer, NULL, &audioBufferList, sizeof(audioBufferList), NULL, NULL,
                                                            kCMSampleBufferFlag_AudioBufferList_Assure16ByteAlignment, &buffer);
    for (UInt32 index = 0; index < audioBufferList.mNumberBuffers; index++) {
        SInt16 *samples = (SInt16 *)audioBufferList.mBuffers[index].mData;
        process(&samples, numSamplesInBuffer);
    }
    const AudioStreamBasicDescription *format = CMAudioFormatDescriptionGetStreamBasicDescription(CMSampleBufferGetFormatDescription(audioBuffer));
    NSLog(@"%f", format ? format->mSampleRate : 0.0);
    CFRelease(buffer);
}

void TDStyleAndTypes(void) {
    [UIApplication sharedApplication].statusBarStyle = UIStatusBarStyleLightContent;
    [UIApplication sharedApplication].statusBarHidden = NO;
    NSArray *types = @[(__bridge NSString *)kUTTypeJPEG, (__bridge NSString *)kUTTypeURL];
    NSLog(@"%@", types);
}
)"},
        {"MapWithPinsAndARoute", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <MapKit/MapKit.h>

@interface TDMapController : UIViewController <MKMapViewDelegate>
@property (nonatomic, strong) MKMapView *mapView;
@end

@implementation TDMapController
- (void)showRoute:(const CLLocationCoordinate2D *)points count:(NSUInteger)count {
    self.mapView.mapType = MKMapTypeStandard;
    self.mapView.showsUserLocation = YES;
    [self.mapView setUserTrackingMode:MKUserTrackingModeFollow animated:YES];
    MKPolyline *route = [MKPolyline polylineWithCoordinates:points count:count];
    [self.mapView addOverlay:route level:MKOverlayLevelAboveRoads];
    MKMapRect visible = MKMapRectNull;
    for (NSUInteger index = 0; index < count; index++) {
        MKMapPoint point = MKMapPointForCoordinate(points[index]);
        visible = MKMapRectUnion(visible, MKMapRectMake(point.x, point.y, 0.1, 0.1));
    }
    if (!MKMapRectIsNull(visible)) {
        [self.mapView setVisibleMapRect:visible edgePadding:UIEdgeInsetsMake(20, 20, 20, 20) animated:YES];
    }
    MKCoordinateRegion region = MKCoordinateRegionMakeWithDistance(points[0], 500, 500);
    [self.mapView setRegion:[self.mapView regionThatFits:region] animated:NO];
    MKPointAnnotation *start = [[MKPointAnnotation alloc] init];
    start.coordinate = points[0];
    [self.mapView addAnnotation:start];
    [self.mapView showAnnotations:self.mapView.annotations animated:YES];
}

- (MKAnnotationView *)mapView:(MKMapView *)mapView viewForAnnotation:(id<MKAnnotation>)annotation {
    if ([annotation isKindOfClass:[MKUserLocation class]]) {
        return nil;
    }
    MKPinAnnotationView *pin = (MKPinAnnotationView *)[mapView dequeueReusableAnnotationViewWithIdentifier:@"pin"];
    if (!pin) {
        pin = [[MKPinAnnotationView alloc] initWithAnnotation:annotation reuseIdentifier:@"pin"];
    }
    pin.pinTintColor = [MKPinAnnotationView greenPinColor];
    pin.animatesDrop = YES;
    pin.canShowCallout = YES;
    return pin;
}

- (MKOverlayRenderer *)mapView:(MKMapView *)mapView rendererForOverlay:(id<MKOverlay>)overlay {
    MKPolylineRenderer *renderer = [[MKPolylineRenderer alloc] initWithPolyline:(MKPolyline *)overlay];
    renderer.strokeColor = UIColor.blueColor;
    renderer.lineWidth = 3;
    renderer.lineJoin = kCGLineJoinRound;
    return renderer;
}

- (void)mapView:(MKMapView *)mapView regionDidChangeAnimated:(BOOL)animated {
    MKCoordinateSpan span = mapView.region.span;
    NSLog(@"%f %f", span.latitudeDelta, MKMapRectGetMidX(mapView.visibleMapRect));
}
@end
)"},
        {"AudioSessionThumbnailsAndReplicatedDots", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>

UIImage *TDThumbnail(NSURL *movie, CALayer *host) {
    NSError *error = nil;
    AVAudioSession *session = [AVAudioSession sharedInstance];
    [session setCategory:AVAudioSessionCategoryPlayback
             withOptions:AVAudioSessionCategoryOptionMixWithOthers | AVAudioSessionCategoryOptionDuckOthers
                   error:&error];
    [session setActive:YES withOptions:AVAudioSessionSetActiveOptionNotifyOthersOnDeactivation error:&error];
    AVAudioPlayer *player = [[AVAudioPlayer alloc] initWithContentsOfURL:movie error:&error];
    player.numberOfLoops = -1;
    [player prepareToPlay];

    CAReplicatorLayer *dots = [CAReplicatorLayer layer];
    dots.instanceCount = 3;
    dots.instanceDelay = 0.2;
    dots.instanceTransform = CATransform3DMakeTranslation(12, 0, 0);
    [host addSublayer:dots];

    AVAssetImageGenerator *generator = [AVAssetImageGenerator assetImageGeneratorWithAsset:[AVAsset assetWithURL:movie]];
    generator.appliesPreferredTrackTransform = YES;
    generator.maximumSize = CGSizeMake(160, 90);
    CGImageRef image = [generator copyCGImageAtTime:CMTimeMakeWithSeconds(1.0, 600) actualTime:NULL error:&error];
    UIImage *thumbnail = image ? [UIImage imageWithCGImage:image] : nil;
    CGImageRelease(image);
    NSValue *time = [NSValue valueWithCMTime:kCMTimeZero];
    NSLog(@"%@ %@", time, error);
    return thumbnail;
}
)"},
        // A study app's recorders: device motion and accelerometer samples pushed to a queue, the pedometer with
        // Core Motion's error codes, and the activity history, all through Core Motion's module.
        {"MotionRecordersPedometerAndActivityHistory", onIOS(true), R"(
@import Foundation;
@import CoreMotion;

@interface TDMotionRecorder : NSObject
@property (nonatomic, strong) CMMotionManager *motionManager;
@property (nonatomic, strong) CMMotionActivityManager *activityManager;
@property (nonatomic, strong) CMAttitude *referenceAttitude;
@end

@implementation TDMotionRecorder
- (void)start {
    self.motionManager = [[CMMotionManager alloc] init];
    if (!self.motionManager.deviceMotionAvailable || self.motionManager.deviceMotionActive) {
        return;
    }
    self.motionManager.deviceMotionUpdateInterval = 1.0 / 100.0;
    CMDeviceMotionHandler handler = ^(CMDeviceMotion *motion, NSError *error) {
        if (!self.referenceAttitude) {
            self.referenceAttitude = motion.attitude;
        }
        CMAttitude *attitude = [motion.attitude copy];
        [attitude multiplyByInverseOfAttitude:self.referenceAttitude];
        CMQuaternion q = attitude.quaternion;
        CMAcceleration user = motion.userAcceleration;
        CMRotationRate rate = motion.rotationRate;
        CMCalibratedMagneticField field = motion.magneticField;
        double magnitude = sqrt(user.x * user.x + user.y * user.y + user.z * user.z);
        NSLog(@"%f %f %f %f %d %f %@", motion.timestamp, q.w, rate.z, magnitude,
              field.accuracy == CMMagneticFieldCalibrationAccuracyHigh, field.field.x, error);
    };
    [self.motionManager startDeviceMotionUpdatesUsingReferenceFrame:CMAttitudeReferenceFrameXArbitraryZVertical
                                                            toQueue:[NSOperationQueue mainQueue]
                                                        withHandler:handler];
    if (self.motionManager.accelerometerAvailable) {
        self.motionManager.accelerometerUpdateInterval = 0.01;
        [self.motionManager startAccelerometerUpdatesToQueue:[[NSOperationQueue alloc] init]
                                                 withHandler:^(CMAccelerometerData *data, NSError *error) {
                                                     CMAcceleration a = data.acceleration;
                                                     NSLog(@"%f %f %@", data.timestamp, a.x, error);
                                                 }];
    }
}

- (void)stop {
    [self.motionManager stopDeviceMotionUpdates];
    [self.motionManager stopAccelerometerUpdates];
}

- (void)checkPedometer:(void (^)(BOOL granted))completion {
    if (![CMPedometer isStepCountingAvailable]) {
        completion(NO);
        return;
    }
    CMPedometer *pedometer = [CMPedometer new];
    [pedometer queryPedometerDataFromDate:[NSDate dateWithTimeIntervalSinceNow:-100]
                                   toDate:[NSDate date]
                              withHandler:^(CMPedometerData *data, NSError *error) {
                                  BOOL granted = YES;
                                  if ([error.domain isEqualToString:CMErrorDomain]) {
                                      switch (error.code) {
                                      case CMErrorMotionActivityNotAuthorized:
                                      case CMErrorNotAuthorized:
                                      case CMErrorNotAvailable:
                                      case CMErrorNotEntitled:
                                          granted = NO;
                                          break;
                                      default:
                                          break;
                                      }
                                  }
                                  NSLog(@"%@ %@ %@", data.numberOfSteps, data.distance, data.endDate);
                                  completion(granted);
                              }];
}

- (void)collectActivitiesSince:(NSDate *)start {
    if (![CMMotionActivityManager isActivityAvailable] ||
        CMMotionActivityManager.authorizationStatus == CMAuthorizationStatusDenied) {
        return;
    }
    self.activityManager = [[CMMotionActivityManager alloc] init];
    [self.activityManager queryActivityStartingFromDate:start
                                                 toDate:[NSDate date]
                                                toQueue:[NSOperationQueue mainQueue]
                                            withHandler:^(NSArray<CMMotionActivity *> *activities, NSError *error) {
                                                for (CMMotionActivity *activity in activities) {
                                                    BOOL moving = activity.walking || activity.running ||
                                                                  activity.automotive || activity.cycling;
                                                    NSLog(@"%@ %d %d", activity.startDate, moving,
                                                          activity.confidence == CMMotionActivityConfidenceHigh);
                                                }
                                            }];
}
@end
)"},
        // A survey's answers filled from the health store: characteristics, the latest sample of a quantity in the
        // unit the user prefers, anchored and observer queries, correlations and clinical records.
        {"HealthStoreCharacteristicsQueriesAndUnits", onIOS(), R"(
#import <Foundation/Foundation.h>
#import <HealthKit/HealthKit.h>

@interface TDHealthSource : NSObject
@property (nonatomic, strong) HKHealthStore *healthStore;
@property (nonatomic, copy) HKQueryAnchor *anchor;
@end

@interface HKUnit (TDLocalized)
- (NSString *)td_localizedName;
@end

@implementation TDHealthSource
- (instancetype)init {
    self = [super init];
    if (self && [HKHealthStore isHealthDataAvailable]) {
        _healthStore = [[HKHealthStore alloc] init];
        [[NSNotificationCenter defaultCenter] addObserver:self
                                                 selector:@selector(unitsChanged:)
                                                     name:HKUserPreferencesDidChangeNotification
                                                   object:_healthStore];
    }
    return self;
}

- (void)unitsChanged:(NSNotification *)notification {
}

- (void)requestAccess {
    NSSet<HKSampleType *> *share = [NSSet setWithObject:[HKQuantityType quantityTypeForIdentifier:HKQuantityTypeIdentifierBodyMass]];
    NSSet<HKObjectType *> *read = [NSSet setWithObjects:
        [HKObjectType characteristicTypeForIdentifier:HKCharacteristicTypeIdentifierBloodType],
        [HKObjectType categoryTypeForIdentifier:HKCategoryTypeIdentifierMenstrualFlow],
        [HKCorrelationType correlationTypeForIdentifier:HKCorrelationTypeIdentifierBloodPressure],
        [HKClinicalType clinicalTypeForIdentifier:HKClinicalTypeIdentifierAllergyRecord], nil];
    [self.healthStore getRequestStatusForAuthorizationToShareTypes:share
                                                         readTypes:read
                                                        completion:^(HKAuthorizationRequestStatus status, NSError *error) {
        if (status == HKAuthorizationRequestStatusShouldRequest) {
            [self.healthStore requestAuthorizationToShareTypes:share readTypes:read completion:^(BOOL success, NSError *e) {
                NSLog(@"%d %@", success, e);
            }];
        }
    }];
}

- (id)valueForCharacteristic:(HKCharacteristicType *)type error:(NSError **)error {
    if ([type.identifier isEqualToString:HKCharacteristicTypeIdentifierDateOfBirth]) {
        return [[NSCalendar currentCalendar] dateFromComponents:[self.healthStore dateOfBirthComponentsWithError:error]];
    }
    if ([type.identifier isEqualToString:HKCharacteristicTypeIdentifierBiologicalSex]) {
        HKBiologicalSexObject *sex = [self.healthStore biologicalSexWithError:error];
        return sex.biologicalSex == HKBiologicalSexNotSet ? nil : @(sex.biologicalSex == HKBiologicalSexFemale);
    }
    if ([type.identifier isEqualToString:HKCharacteristicTypeIdentifierFitzpatrickSkinType]) {
        HKFitzpatrickSkinTypeObject *skin = [self.healthStore fitzpatrickSkinTypeWithError:error];
        return skin.skinType == HKFitzpatrickSkinTypeNotSet ? nil : @(skin.skinType == HKFitzpatrickSkinTypeVI);
    }
    HKWheelchairUseObject *wheelchair = [self.healthStore wheelchairUseWithError:error];
    HKBloodTypeObject *blood = [self.healthStore bloodTypeWithError:error];
    return @(wheelchair.wheelchairUse == HKWheelchairUseYes && blood.bloodType == HKBloodTypeONegative);
}

- (void)latestValueOf:(HKQuantityType *)quantityType handler:(void (^)(NSNumber *value))handler {
    [self.healthStore preferredUnitsForQuantityTypes:[NSSet setWithObject:quantityType]
                                          completion:^(NSDictionary<HKQuantityType *, HKUnit *> *units, NSError *error) {
        HKUnit *unit = units[quantityType] ?: [HKUnit gramUnitWithMetricPrefix:HKMetricPrefixKilo];
        NSSortDescriptor *latest = [[NSSortDescriptor alloc] initWithKey:HKSampleSortIdentifierEndDate ascending:NO];
        HKSampleQuery *query = [[HKSampleQuery alloc] initWithSampleType:quantityType
                                                               predicate:nil
                                                                   limit:1
                                                         sortDescriptors:@[ latest ]
                                                          resultsHandler:^(HKSampleQuery *q, NSArray *results, NSError *e) {
            HKQuantitySample *sample = results.firstObject;
            handler(sample ? @([sample.quantity doubleValueForUnit:unit]) : nil);
        }];
        [self.healthStore executeQuery:query];
    }];
}

- (void)collect:(HKSampleType *)sampleType since:(NSDate *)start {
    NSPredicate *predicate = [HKQuery predicateForSamplesWithStartDate:start endDate:nil options:HKQueryOptionStrictStartDate];
    HKAnchoredObjectQuery *query = [[HKAnchoredObjectQuery alloc]
          initWithType:sampleType
             predicate:predicate
                anchor:self.anchor ?: [HKQueryAnchor anchorFromValue:HKAnchoredObjectQueryNoAnchor]
                 limit:HKObjectQueryNoLimit
        resultsHandler:^(HKAnchoredObjectQuery *q, NSArray<__kindof HKSample *> *samples,
                         NSArray<HKDeletedObject *> *deleted, HKQueryAnchor *newAnchor, NSError *error) {
            for (HKSample *sample in samples) {
                HKSource *source = sample.sourceRevision.source;
                NSLog(@"%@ %@ %@ %@ %@", sample.UUID, sample.sampleType.identifier, sample.startDate, source.name, sample.metadata);
            }
            self.anchor = newAnchor;
        }];
    [self.healthStore executeQuery:query];
    HKObserverQuery *observer = [[HKObserverQuery alloc] initWithSampleType:sampleType
                                                                  predicate:predicate
                                                              updateHandler:^(HKObserverQuery *q,
                                                                              HKObserverQueryCompletionHandler completion,
                                                                              NSError *error) {
        completion();
    }];
    [self.healthStore executeQuery:observer];
    [self.healthStore enableBackgroundDeliveryForType:sampleType
                                            frequency:HKUpdateFrequencyImmediate
                                       withCompletion:^(BOOL success, NSError *error) {
    }];
}

- (HKCorrelation *)bloodPressureAt:(NSDate *)date {
    HKUnit *mmHg = [HKUnit unitFromString:@"mmHg"];
    HKQuantityType *systolic = [HKQuantityType quantityTypeForIdentifier:HKQuantityTypeIdentifierBloodPressureSystolic];
    HKQuantityType *diastolic = [HKQuantityType quantityTypeForIdentifier:HKQuantityTypeIdentifierBloodPressureDiastolic];
    NSSet<HKSample *> *objects = [NSSet setWithObjects:
        [HKQuantitySample quantitySampleWithType:systolic quantity:[HKQuantity quantityWithUnit:mmHg doubleValue:120] startDate:date endDate:date],
        [HKQuantitySample quantitySampleWithType:diastolic quantity:[HKQuantity quantityWithUnit:mmHg doubleValue:80] startDate:date endDate:date], nil];
    HKCorrelation *correlation = [HKCorrelation correlationWithType:[HKCorrelationType correlationTypeForIdentifier:HKCorrelationTypeIdentifierBloodPressure]
                                                          startDate:date
                                                            endDate:date
                                                            objects:objects];
    HKUnit *beats = [[HKUnit countUnit] unitDividedByUnit:[HKUnit minuteUnit]];
    NSLog(@"%@ %@ %@", beats.unitString, [HKUnit percentUnit], [HKUnit meterUnitWithMetricPrefix:HKMetricPrefixCenti]);
    NSMassFormatter *formatter = [[NSMassFormatter alloc] init];
    formatter.forPersonMassUse = YES;
    NSLog(@"%@ %@", [formatter stringFromValue:70 unit:[HKUnit massFormatterUnitFromUnit:[HKUnit poundUnit]]],
          [HKUnit unitFromEnergyFormatterUnit:NSEnergyFormatterUnitKilocalorie]);
    for (HKSample *sample in correlation.objects) {
        if ([sample isKindOfClass:[HKCategorySample class]]) {
            NSLog(@"%ld", (long)((HKCategorySample *)sample).value);
        }
    }
    return correlation;
}

- (void)allergies {
    HKSampleQuery *query = [[HKSampleQuery alloc]
        initWithSampleType:[HKClinicalType clinicalTypeForIdentifier:HKClinicalTypeIdentifierAllergyRecord]
                 predicate:[HKQuery predicateForClinicalRecordsWithFHIRResourceType:HKFHIRResourceTypeAllergyIntolerance]
                     limit:HKObjectQueryNoLimit
           sortDescriptors:nil
            resultsHandler:^(HKSampleQuery *q, NSArray<__kindof HKSample *> *results, NSError *error) {
                for (HKClinicalRecord *record in results) {
                    NSLog(@"%@ %@", record.displayName, record.FHIRResource.data);
                }
            }];
    [self.healthStore executeQuery:query];
}
@end
)"},
        // A framework's public header that imports both frameworks, as an umbrella of a module does; the module build
        // must find them, and the classes extended there must be complete.
        {"HealthAndMotionInAFrameworkHeaderWithModules", onLaterIOS(true), R"(
#import <Foundation/Foundation.h>
#import <CoreMotion/CoreMotion.h>
#import <CoreMotion/CMDeviceMotion.h>
#import <HealthKit/HealthKit.h>

NS_ASSUME_NONNULL_BEGIN

@interface HKSample (TDJSONDictionary)
- (NSDictionary *)td_JSONDictionaryWithUnit:(nullable HKUnit *)unit;
@end

@interface CMMotionActivity (TDJSONDictionary)
- (NSDictionary *)td_JSONDictionary;
@end

@protocol TDCollectorDelegate <NSObject>
- (BOOL)collectedSamples:(NSArray<HKSample *> *)samples;
- (BOOL)collectedCorrelations:(NSArray<HKCorrelation *> *)correlations;
- (BOOL)collectedActivities:(NSArray<CMMotionActivity *> *)activities;
@end

@interface TDTask : NSObject
@property (nonatomic, copy, readonly, nullable) NSSet<HKObjectType *> *requestedHealthKitTypesForReading;
@property (nonatomic, strong, readonly) HKHealthStore *healthStore;
- (instancetype)initWithCharacteristicType:(HKCharacteristicType *)characteristicType;
- (void)deviceMotionDidUpdate:(CMDeviceMotion *)motion;
@end

NS_ASSUME_NONNULL_END

@implementation HKSample (TDJSONDictionary)
- (NSDictionary *)td_JSONDictionaryWithUnit:(HKUnit *)unit {
    NSMutableDictionary *dictionary = [NSMutableDictionary dictionary];
    dictionary[@"type"] = self.sampleType.identifier;
    dictionary[@"uuid"] = self.UUID.UUIDString;
    dictionary[@"unit"] = unit.unitString;
    if ([self isKindOfClass:[HKQuantitySample class]] && unit) {
        dictionary[@"value"] = @([((HKQuantitySample *)self).quantity doubleValueForUnit:(HKUnit *)unit]);
    }
    return dictionary;
}
@end

@implementation CMMotionActivity (TDJSONDictionary)
- (NSDictionary *)td_JSONDictionary {
    return @{@"stationary" : @(self.stationary), @"unknown" : @(self.unknown), @"timestamp" : @(self.timestamp)};
}
@end
)"},
        {"HealthKitAndDeviceMotionOnWatchOS",
         {"WatchOS", "arm64_32-apple-watchos6.0", "objective-c", true, true, {}},
         R"(
@import HealthKit;
@import CoreMotion;

void TDWatchReadings(HKHealthStore *store, CMMotionManager *manager) {
    HKQuantityType *heartRate = [HKQuantityType quantityTypeForIdentifier:HKQuantityTypeIdentifierHeartRate];
    HKAuthorizationStatus status = [store authorizationStatusForType:heartRate];
    [manager startDeviceMotionUpdatesToQueue:[NSOperationQueue mainQueue]
                                 withHandler:^(CMDeviceMotion *motion, NSError *error) {
                                     NSLog(@"%ld %f %f", (long)status, motion.gravity.z, motion.heading);
                                 }];
    HKWorkoutConfiguration *configuration = [[HKWorkoutConfiguration alloc] init];
    configuration.activityType = HKWorkoutActivityTypeWalking;
    configuration.locationType = HKWorkoutSessionLocationTypeOutdoor;
}
)"},
        // A wormhole between an iPhone app and its watch extension: the default session activated with a
        // delegate, messages with and without replies, the application context, files with metadata, and the
        // state callbacks only the iPhone side has.
        {"WatchSessionMessagesContextAndFilesOnIOS", onIOS(), R"(
#import <Foundation/Foundation.h>
#import <WatchConnectivity/WatchConnectivity.h>

@interface TDWormhole : NSObject <WCSessionDelegate>
@property (nonatomic, strong) WCSession *session;
@end

@implementation TDWormhole
- (instancetype)init {
    if ((self = [super init]) && [WCSession isSupported]) {
        _session = [WCSession defaultSession];
        _session.delegate = self;
        [_session activateSession];
    }
    return self;
}
- (void)passMessage:(NSDictionary<NSString *, id> *)message file:(NSURL *)fileURL {
    if (self.session.isPaired && self.session.isWatchAppInstalled && self.session.isReachable) {
        [self.session sendMessage:message
                     replyHandler:^(NSDictionary<NSString *, id> *reply) { NSLog(@"%@", reply); }
                     errorHandler:^(NSError *error) {
                         if ([error.domain isEqualToString:WCErrorDomain] && error.code == WCErrorCodeNotReachable) {
                             NSLog(@"gone");
                         }
                     }];
    }
    NSError *error = nil;
    NSMutableDictionary *context = [self.session.applicationContext mutableCopy];
    [context addEntriesFromDictionary:message];
    [self.session updateApplicationContext:context error:&error];
    WCSessionFileTransfer *transfer = [self.session transferFile:fileURL metadata:@{@"identifier" : @"m"}];
    NSLog(@"%d %@ %lu", transfer.isTransferring, transfer.file.fileURL,
          (unsigned long)self.session.outstandingUserInfoTransfers.count);
}
- (void)session:(WCSession *)session
    activationDidCompleteWithState:(WCSessionActivationState)activationState
                             error:(NSError *)error {
    NSLog(@"%d %@", activationState == WCSessionActivationStateActivated, session.receivedApplicationContext);
}
- (void)sessionDidBecomeInactive:(WCSession *)session {
}
- (void)sessionDidDeactivate:(WCSession *)session {
    [session activateSession];
}
- (void)session:(WCSession *)session didReceiveFile:(WCSessionFile *)file {
    NSLog(@"%@ %@", file.fileURL.path, file.metadata[@"identifier"]);
}
- (void)session:(WCSession *)session didReceiveUserInfo:(NSDictionary<NSString *, id> *)userInfo {
}
@end
)"},
        // The watch side, through the module: what the companion app offers and the user info queued for it.
        {"WatchSessionUserInfoOnWatchOS",
         {"WatchOS", "arm64_32-apple-watchos6.0", "objective-c", true, true, {}},
         R"(
@import WatchConnectivity;

void TDSendWorkout(NSDictionary<NSString *, id> *workout) {
    WCSession *session = WCSession.defaultSession;
    if (session.activationState == WCSessionActivationStateActivated && session.isCompanionAppInstalled) {
        WCSessionUserInfoTransfer *transfer = [session transferUserInfo:workout];
        NSLog(@"%@ %d", transfer.userInfo, session.hasContentPending);
    }
}
)"},
        {"HealthKitOnMacOS13", {"MacOSX", "arm64-apple-macosx13.0", "objective-c", true, true, {}}, R"(
@import HealthKit;

BOOL TDMacHasHealthData(void) {
    HKUnit *unit = [[HKUnit gramUnit] unitDividedByUnit:[HKUnit literUnitWithMetricPrefix:HKMetricPrefixDeci]];
    return [HKHealthStore isHealthDataAvailable] && [[HKQuantity quantityWithUnit:unit doubleValue:90] isCompatibleWithUnit:unit];
}
)"},
        // A 3D model read from a USDZ file into a SceneKit scene, through the modules of both frameworks.
        {"ModelAssetIntoSceneKitScene", onLaterIOS(true), R"(
@import ModelIO;
@import SceneKit;

@interface TDModelScene : SCNScene
- (instancetype)initWithAsset:(MDLAsset *)asset;
@end

@implementation TDModelScene
- (instancetype)initWithAsset:(MDLAsset *)asset {
    self = [TDModelScene sceneWithMDLAsset:asset];
    return self;
}
@end

TDModelScene *TDLoadModel(NSURL *url) {
    if (![MDLAsset canImportFileExtension:url.pathExtension]) {
        return nil;
    }
    MDLAsset *asset = [[MDLAsset alloc] initWithURL:url];
    [asset loadTextures];
    MDLObject *first = asset.count > 0 ? [asset objectAtIndex:0] : nil;
    SCNNode *node = first ? [SCNNode nodeWithMDLObject:first] : nil;
    TDModelScene *scene = [[TDModelScene alloc] initWithAsset:asset];
    if (node) {
        [scene.rootNode addChildNode:node];
    }
    return scene;
}
)"},
        // A PDF viewer with thumbnails, text search reported to the document's delegate, and ink annotations drawn
        // with the platform's bezier path in page coordinates.
        {"PDFViewerSearchAndInkAnnotations", onLaterIOS(true), R"(
@import UIKit;
@import PDFKit;

@interface TDPDFViewer : UIView <PDFDocumentDelegate, UISearchBarDelegate>
@end

@implementation TDPDFViewer {
    PDFView *_pdfView;
    PDFThumbnailView *_thumbnails;
    PDFKitPlatformBezierPath *_path;
}

- (void)showDocumentAtURL:(NSURL *)url {
    _pdfView = [PDFView new];
    _pdfView.document = [[PDFDocument alloc] initWithURL:url];
    _pdfView.document.delegate = self;
    _pdfView.autoScales = YES;
    _pdfView.displayMode = kPDFDisplaySinglePageContinuous;
    [_pdfView setScaleFactor:[_pdfView minScaleFactor]];
    _thumbnails = [PDFThumbnailView new];
    _thumbnails.layoutMode = PDFThumbnailLayoutModeVertical;
    _thumbnails.PDFView = _pdfView;
    [self addSubview:_pdfView];
    [self addSubview:_thumbnails];
}

- (void)searchBarSearchButtonClicked:(UISearchBar *)searchBar {
    [_pdfView.document beginFindString:searchBar.text withOptions:NSCaseInsensitiveSearch];
}

- (void)didMatchString:(PDFSelection *)instance {
    instance.color = UIColor.yellowColor;
    [_pdfView setCurrentSelection:instance animate:YES];
    [_pdfView goToSelection:instance];
}

- (void)strokeFrom:(CGPoint)start to:(CGPoint)end {
    PDFPage *page = _pdfView.currentPage;
    if (!page) {
        return;
    }
    CGRect pageBounds = [page boundsForBox:_pdfView.displayBox];
    _path = [PDFKitPlatformBezierPath bezierPath];
    [_path moveToPoint:[_pdfView convertPoint:start toPage:page]];
    [_path addLineToPoint:[_pdfView convertPoint:end toPage:page]];
    PDFAnnotation *ink = [[PDFAnnotation alloc] initWithBounds:pageBounds forType:PDFAnnotationSubtypeInk withProperties:nil];
    PDFBorder *border = [PDFBorder new];
    border.lineWidth = 2;
    ink.border = border;
    ink.color = UIColor.redColor;
    [ink addBezierPath:_path];
    [page addAnnotation:ink];
    NSData *data = [_pdfView.document dataRepresentation];
    NSLog(@"%lu %lu", (unsigned long)data.length, (unsigned long)_pdfView.document.pageCount);
}
@end
)"},
        {"PDFDocumentPagesOnMac", onLaterMac(), R"(
#import <Cocoa/Cocoa.h>
#import <PDFKit/PDFKit.h>

NSString *TDPDFText(NSURL *url, PDFView *view) {
    PDFDocument *document = [[PDFDocument alloc] initWithURL:url];
    NSMutableString *text = [NSMutableString string];
    for (NSUInteger index = 0; index < document.pageCount; index++) {
        PDFPage *page = [document pageAtIndex:index];
        NSRect box = [page boundsForBox:kPDFDisplayBoxMediaBox];
        [text appendFormat:@"%@ %f\n", page.string, NSWidth(box)];
    }
    view.document = document;
    NSPoint point = [view convertPoint:NSMakePoint(10, 10) toPage:[document pageAtIndex:0]];
    NSArray<PDFSelection *> *matches = [document findString:@"consent" withOptions:NSCaseInsensitiveSearch];
    NSLog(@"%f %lu", point.x, (unsigned long)matches.count);
    return text;
}
)"},
        // Contacts as an iOS app reads and writes them: the permission, a fetch request enumerated with keys and a
        // formatter's descriptor, labeled phone numbers and postal addresses, and a new contact saved; the address
        // type is the one Core Location's placemarks forward-declare, so both frameworks are imported.
        {"ContactsFetchedFormattedAndSaved", onLaterIOS(true), R"(
@import CoreLocation;
@import Contacts;

@interface TDAddressBook : NSObject
@property (nonatomic, copy, nullable) CNPostalAddress *postalAddress;
@end

@implementation TDAddressBook

- (void)loadWithStore:(CNContactStore *)store {
    if ([CNContactStore authorizationStatusForEntityType:CNEntityTypeContacts] != CNAuthorizationStatusAuthorized) {
        [store requestAccessForEntityType:CNEntityTypeContacts
                        completionHandler:^(BOOL granted, NSError *error) { NSLog(@"%d %@", granted, error); }];
        return;
    }
    NSArray<id<CNKeyDescriptor>> *keys = @[
        [CNContactFormatter descriptorForRequiredKeysForStyle:CNContactFormatterStyleFullName], CNContactPhoneNumbersKey,
        CNContactPostalAddressesKey, CNContactImageDataAvailableKey
    ];
    CNContactFetchRequest *request = [[CNContactFetchRequest alloc] initWithKeysToFetch:keys];
    request.sortOrder = [CNContactsUserDefaults sharedDefaults].sortOrder;
    NSError *error = nil;
    [store enumerateContactsWithFetchRequest:request
                                       error:&error
                                  usingBlock:^(CNContact *contact, BOOL *stop) {
                                      NSString *name = [CNContactFormatter stringFromContact:contact
                                                                                       style:CNContactFormatterStyleFullName];
                                      for (CNLabeledValue<CNPhoneNumber *> *number in contact.phoneNumbers) {
                                          NSLog(@"%@ %@: %@", name, [CNLabeledValue localizedStringForLabel:number.label],
                                                number.value.stringValue);
                                      }
                                      self.postalAddress = contact.postalAddresses.firstObject.value;
                                      *stop = self.postalAddress != nil;
                                  }];
    if (error.code == CNErrorCodeAuthorizationDenied) {
        return;
    }
    NSLog(@"%@", [CNPostalAddressFormatter stringFromPostalAddress:self.postalAddress
                                                              style:CNPostalAddressFormatterStyleMailingAddress]);
}

- (BOOL)saveNewContactInStore:(CNContactStore *)store error:(NSError **)error {
    CNMutableContact *contact = [CNMutableContact new];
    contact.givenName = @"Ada";
    contact.phoneNumbers = @[ [CNLabeledValue labeledValueWithLabel:CNLabelPhoneNumberMobile
                                                              value:[CNPhoneNumber phoneNumberWithStringValue:@"555"]] ];
    CNMutablePostalAddress *address = [CNMutablePostalAddress new];
    address.city = @"London";
    address.ISOCountryCode = @"gb";
    contact.postalAddresses = @[ [CNLabeledValue labeledValueWithLabel:CNLabelHome value:address] ];
    CNSaveRequest *save = [CNSaveRequest new];
    [save addContact:contact toContainerWithIdentifier:nil];
    return [store executeSaveRequest:save error:error];
}

@end
)"},
        // The Mac's own card, contacts found by a predicate, and contacts to and from vCards.
        {"MeContactPredicatesAndVCardsOnTheMac", onMac(true), R"(
@import Contacts;

NSData *TDExportCard(CNContactStore *store, NSString *name, NSError **error) {
    CNContact *me = [store unifiedMeContactWithKeysToFetch:@[ CNContactGivenNameKey ] error:error];
    NSPredicate *predicate = [CNContact predicateForContactsMatchingName:me.givenName ?: name];
    NSArray<CNContact *> *contacts =
        [store unifiedContactsMatchingPredicate:predicate
                                    keysToFetch:@[ [CNContactVCardSerialization descriptorForRequiredKeys] ]
                                          error:error];
    NSArray<CNGroup *> *groups = [store groupsMatchingPredicate:nil error:error];
    NSLog(@"%lu groups in %@", (unsigned long)groups.count, [store defaultContainerIdentifier]);
    return contacts ? [CNContactVCardSerialization dataWithContacts:contacts error:error] : nil;
}
)"},
        // Dictation as an app runs it: the permission, a live request fed with audio buffers, a task whose results
        // give segments, confidence and the speech's metadata, and the recogniser's availability heard by a delegate.
        {"LiveDictationWithSegmentsAndMetadata", onLaterIOS(true), R"(
@import Speech;

@interface TDDictation : NSObject <SFSpeechRecognizerDelegate, SFSpeechRecognitionTaskDelegate>
@end

@implementation TDDictation {
    SFSpeechRecognizer *_recognizer;
    SFSpeechAudioBufferRecognitionRequest *_request;
    SFSpeechRecognitionTask *_task;
}

- (void)start {
    [SFSpeechRecognizer requestAuthorization:^(SFSpeechRecognizerAuthorizationStatus status) {
        NSLog(@"%d", status == SFSpeechRecognizerAuthorizationStatusAuthorized);
    }];
    _recognizer = [[SFSpeechRecognizer alloc] initWithLocale:[NSLocale localeWithLocaleIdentifier:@"en-US"]];
    _recognizer.delegate = self;
    _request = [SFSpeechAudioBufferRecognitionRequest new];
    _request.shouldReportPartialResults = YES;
    _request.taskHint = SFSpeechRecognitionTaskHintDictation;
    _task = [_recognizer recognitionTaskWithRequest:_request
                                      resultHandler:^(SFSpeechRecognitionResult *result, NSError *error) {
                                          for (SFTranscriptionSegment *segment in result.bestTranscription.segments) {
                                              NSLog(@"%@ %f %f", segment.substring, segment.confidence, segment.timestamp);
                                          }
                                          if (result.isFinal) {
                                              if (@available(iOS 14.5, *)) {
                                              NSLog(@"%f", result.speechRecognitionMetadata.speakingRate);
                                              }
                                          }
                                      }];
}

- (void)append:(AVAudioPCMBuffer *)buffer {
    [_request appendAudioPCMBuffer:buffer];
}

- (void)stop {
    [_request endAudio];
    if (_task.state == SFSpeechRecognitionTaskStateRunning) {
        [_task finish];
    }
}

- (void)speechRecognizer:(SFSpeechRecognizer *)speechRecognizer availabilityDidChange:(BOOL)available {
    NSLog(@"%d", available);
}

- (void)speechRecognitionTask:(SFSpeechRecognitionTask *)task didFinishSuccessfully:(BOOL)successfully {
    NSLog(@"%@", task.error);
}

@end
)"},
        // A hearing test as an iOS app writes it with the audio engine: the session set for measurement with a route
        // sharing policy, the microphone's input node tapped and its samples read per channel, a tone buffer looped
        // through a player node and a parametric equaliser band into the main mixer, a file read into a buffer, and
        // the node's render time converted to seconds.
        {"AudioEngineTapEqualiserAndPlayerNode", onLaterIOS(true), R"(
@import AVFoundation;

@interface TDToneGenerator : NSObject
@property (nonatomic, strong) AVAudioEngine *engine;
@property (nonatomic, strong) AVAudioPlayerNode *player;
@property (nonatomic, strong) AVAudioUnitEQ *equaliser;
@property (nonatomic) float level;
@end

@implementation TDToneGenerator

- (instancetype)init {
    if ((self = [super init])) {
        _engine = [[AVAudioEngine alloc] init];
        _player = [[AVAudioPlayerNode alloc] init];
        _equaliser = [[AVAudioUnitEQ alloc] initWithNumberOfBands:1];
        AVAudioUnitEQFilterParameters *band = _equaliser.bands.firstObject;
        band.filterType = AVAudioUnitEQFilterTypeParametric;
        band.frequency = 1000.0;
        band.bandwidth = 0.5;
        band.gain = -6.0;
        band.bypass = NO;
        [_engine attachNode:_player];
        [_engine attachNode:_equaliser];
    }
    return self;
}

- (BOOL)startWithFrequency:(double)frequency error:(NSError **)error {
    AVAudioSession *session = [AVAudioSession sharedInstance];
    if (![session setCategory:AVAudioSessionCategoryPlayAndRecord
                         mode:AVAudioSessionModeMeasurement
           routeSharingPolicy:AVAudioSessionRouteSharingPolicyDefault
                      options:AVAudioSessionCategoryOptionAllowBluetoothA2DP
                        error:error]) {
        return NO;
    }
    if (session.recordPermission != AVAudioSessionRecordPermissionGranted) {
        return NO;
    }
    AVAudioFormat *format = [[AVAudioFormat alloc] initStandardFormatWithSampleRate:44100.0 channels:2];
    AVAudioPCMBuffer *buffer = [[AVAudioPCMBuffer alloc] initWithPCMFormat:format frameCapacity:44100];
    buffer.frameLength = buffer.frameCapacity;
    for (AVAudioChannelCount channel = 0; channel < format.channelCount; channel++) {
        float *samples = buffer.floatChannelData[channel];
        for (AVAudioFrameCount frame = 0; frame < buffer.frameLength; frame++) {
            samples[frame] = (float)sin(2.0 * M_PI * frequency * frame / format.sampleRate);
        }
    }
    [self.engine connect:self.player to:self.equaliser format:format];
    [self.engine connect:self.equaliser to:self.engine.mainMixerNode format:format];
    self.engine.mainMixerNode.outputVolume = 0.8f;
    self.player.pan = -1.0f;

    AVAudioInputNode *input = self.engine.inputNode;
    AVAudioFormat *recordingFormat = [input outputFormatForBus:0];
    __weak typeof(self) weakSelf = self;
    [input installTapOnBus:0
                bufferSize:1024
                    format:recordingFormat
                     block:^(AVAudioPCMBuffer *_Nonnull tapped, AVAudioTime *_Nonnull when) {
                         float sum = 0;
                         const float *data = tapped.floatChannelData[0];
                         for (AVAudioFrameCount i = 0; i < tapped.frameLength; i += tapped.stride) {
                             sum += data[i] * data[i];
                         }
                         weakSelf.level = sqrtf(sum / MAX(tapped.frameLength, 1u));
                         NSLog(@"%lld %f", when.sampleTime, [AVAudioTime secondsForHostTime:when.hostTime]);
                     }];
    [self.engine prepare];
    if (![self.engine startAndReturnError:error]) {
        return NO;
    }
    [self.player scheduleBuffer:buffer
                         atTime:nil
                        options:AVAudioPlayerNodeBufferLoops | AVAudioPlayerNodeBufferInterrupts
              completionHandler:nil];
    [self.player play];
    return YES;
}

- (NSTimeInterval)playedSeconds {
    AVAudioTime *nodeTime = self.player.lastRenderTime;
    AVAudioTime *playerTime = nodeTime ? [self.player playerTimeForNodeTime:nodeTime] : nil;
    return playerTime ? (double)playerTime.sampleTime / playerTime.sampleRate : 0;
}

- (void)playFileAtURL:(NSURL *)url {
    NSError *error = nil;
    AVAudioFile *file = [[AVAudioFile alloc] initForReading:url error:&error];
    AVAudioPCMBuffer *buffer = [[AVAudioPCMBuffer alloc] initWithPCMFormat:file.processingFormat
                                                             frameCapacity:(AVAudioFrameCount)file.length];
    if (buffer && [file readIntoBuffer:buffer error:&error]) {
        [self.player scheduleBuffer:buffer completionHandler:^{ NSLog(@"done"); }];
    }
}

- (void)stop {
    [self.engine.inputNode removeTapOnBus:0];
    [self.player stop];
    [self.engine stop];
    for (AVAudioNode *node in @[ self.player, self.equaliser ]) {
        [self.engine detachNode:node];
    }
}

@end
)"},
        // Spoken instructions and a voice recording in an iOS app: a synthesizer with its delegate speaking an
        // utterance at a slower rate in the current language's voice, stopped at a word boundary; a recorder with
        // settings, metering and a delegate; and the record permission asked through the application's audio state on
        // iOS 17 and through the session before.
        {"SpeechSynthesisAndAudioRecorder", onLaterIOS(), R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>

@interface TDVoicePrompter : NSObject <AVSpeechSynthesizerDelegate, AVAudioRecorderDelegate>
@property (nonatomic, strong) AVSpeechSynthesizer *synthesizer;
@property (nonatomic, strong) AVAudioRecorder *recorder;
@end

@implementation TDVoicePrompter

- (void)speak:(NSString *)text slowly:(BOOL)slowly {
    if (!self.synthesizer) {
        self.synthesizer = [[AVSpeechSynthesizer alloc] init];
        self.synthesizer.delegate = self;
    }
    if (self.synthesizer.isSpeaking) {
        [self.synthesizer stopSpeakingAtBoundary:AVSpeechBoundaryImmediate];
    }
    AVSpeechUtterance *utterance = [[AVSpeechUtterance alloc] initWithString:text];
    utterance.rate = slowly ? AVSpeechUtteranceDefaultSpeechRate / 2.5f
                            : MIN(AVSpeechUtteranceDefaultSpeechRate, AVSpeechUtteranceMaximumSpeechRate);
    utterance.voice = [AVSpeechSynthesisVoice voiceWithLanguage:[AVSpeechSynthesisVoice currentLanguageCode]];
    utterance.pitchMultiplier = 1.1f;
    utterance.preUtteranceDelay = 0.2;
    [self.synthesizer speakUtterance:utterance];
}

- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer didFinishSpeechUtterance:(AVSpeechUtterance *)utterance {
    UIAccessibilityPostNotification(UIAccessibilityAnnouncementNotification, utterance.speechString);
}

- (void)speechSynthesizer:(AVSpeechSynthesizer *)synthesizer
    willSpeakRangeOfSpeechString:(NSRange)characterRange
                       utterance:(AVSpeechUtterance *)utterance {
    NSLog(@"%@", [utterance.speechString substringWithRange:characterRange]);
}

- (void)askPermission:(void (^)(BOOL granted))completion {
    if (@available(iOS 17.0, *)) {
        if ([AVAudioApplication sharedInstance].recordPermission == AVAudioApplicationRecordPermissionUndetermined) {
            [AVAudioApplication requestRecordPermissionWithCompletionHandler:completion];
            return;
        }
    }
    [[AVAudioSession sharedInstance] requestRecordPermission:completion];
}

- (BOOL)recordToURL:(NSURL *)url error:(NSError **)error {
    NSDictionary<NSString *, id> *settings = @{
        AVFormatIDKey : @(kAudioFormatAppleLossless),
        AVNumberOfChannelsKey : @1,
        AVSampleRateKey : @44100.0,
        AVEncoderAudioQualityKey : @(AVAudioQualityMin),
        AVEncoderBitRateStrategyKey : AVAudioBitRateStrategy_Constant,
    };
    self.recorder = [[AVAudioRecorder alloc] initWithURL:url settings:settings error:error];
    self.recorder.delegate = self;
    self.recorder.meteringEnabled = YES;
    return [self.recorder prepareToRecord] && [self.recorder recordForDuration:10.0];
}

- (float)currentLevel {
    [self.recorder updateMeters];
    return [self.recorder averagePowerForChannel:0];
}

- (void)audioRecorderDidFinishRecording:(AVAudioRecorder *)recorder successfully:(BOOL)flag {
    NSLog(@"%@ %d %f", recorder.url, flag, recorder.currentTime);
}

- (void)audioRecorderEncodeErrorDidOccur:(AVAudioRecorder *)recorder error:(NSError *)error {
    [recorder deleteRecording];
}

@end
)"},
        // An iOS camera screen: the camera's active format's dimensions, still photos through a photo output with HEVC
        // or RAW settings and quality prioritisation, a movie file output on a stabilised connection with its
        // recording delegate, a QR code reader through a metadata output, and the session's interruption reasons.
        {"CapturePhotosMoviesAndCodes", onLaterIOS(true), R"(
@import AVFoundation;

@interface TDCamera : NSObject <AVCapturePhotoCaptureDelegate, AVCaptureFileOutputRecordingDelegate,
                                AVCaptureMetadataOutputObjectsDelegate>
@property (nonatomic, strong) AVCaptureSession *session;
@property (nonatomic, strong) AVCapturePhotoOutput *photoOutput;
@property (nonatomic, strong) AVCaptureMovieFileOutput *movieOutput;
@property (nonatomic, strong) AVCaptureMetadataOutput *codeOutput;
@end

@implementation TDCamera

- (void)configure {
    self.session = [AVCaptureSession new];
    [self.session beginConfiguration];
    self.session.sessionPreset = AVCaptureSessionPresetPhoto;
    AVCaptureDevice *camera = [AVCaptureDevice defaultDeviceWithMediaType:AVMediaTypeVideo];
    CMVideoDimensions dimensions = CMVideoFormatDescriptionGetDimensions(camera.activeFormat.formatDescription);
    NSLog(@"%d %d %f", dimensions.width, dimensions.height,
          camera.activeFormat.videoSupportedFrameRateRanges.firstObject.maxFrameRate);
    self.photoOutput = [[AVCapturePhotoOutput alloc] init];
    self.photoOutput.maxPhotoQualityPrioritization = AVCapturePhotoQualityPrioritizationQuality;
    if ([self.session canAddOutput:self.photoOutput]) {
        [self.session addOutput:self.photoOutput];
    }
    self.movieOutput = [AVCaptureMovieFileOutput new];
    self.movieOutput.maxRecordedDuration = CMTimeMakeWithSeconds(30, 600);
    [self.session addOutput:self.movieOutput];
    AVCaptureConnection *connection = [self.movieOutput connectionWithMediaType:AVMediaTypeVideo];
    if (connection.isVideoStabilizationSupported) {
        connection.preferredVideoStabilizationMode = AVCaptureVideoStabilizationModeAuto;
    }
    if ([self.movieOutput.availableVideoCodecTypes containsObject:AVVideoCodecTypeHEVC]) {
        [self.movieOutput setOutputSettings:@{AVVideoCodecKey : AVVideoCodecTypeHEVC} forConnection:connection];
    }
    self.codeOutput = [AVCaptureMetadataOutput new];
    [self.session addOutput:self.codeOutput];
    [self.codeOutput setMetadataObjectsDelegate:self queue:dispatch_get_main_queue()];
    if ([self.codeOutput.availableMetadataObjectTypes containsObject:AVMetadataObjectTypeQRCode]) {
        self.codeOutput.metadataObjectTypes = @[ AVMetadataObjectTypeQRCode, AVMetadataObjectTypeEAN13Code ];
    }
    [self.session commitConfiguration];
    [[NSNotificationCenter defaultCenter] addObserver:self
                                             selector:@selector(sessionWasInterrupted:)
                                                 name:AVCaptureSessionWasInterruptedNotification
                                               object:self.session];
}

- (void)sessionWasInterrupted:(NSNotification *)notification {
    AVCaptureSessionInterruptionReason reason =
        [notification.userInfo[AVCaptureSessionInterruptionReasonKey] integerValue];
    if (reason == AVCaptureSessionInterruptionReasonVideoDeviceNotAvailableWithMultipleForegroundApps) {
        NSLog(@"camera unavailable in split view");
    }
}

- (void)takePhotoRaw:(BOOL)raw {
    AVCapturePhotoSettings *settings;
    NSNumber *rawType = self.photoOutput.availableRawPhotoPixelFormatTypes.firstObject;
    if (raw && rawType) {
        settings = [AVCapturePhotoSettings photoSettingsWithRawPixelFormatType:(OSType)rawType.unsignedIntValue
                                                                processedFormat:@{AVVideoCodecKey : AVVideoCodecTypeJPEG}];
    } else if ([self.photoOutput.availablePhotoCodecTypes containsObject:AVVideoCodecTypeHEVC]) {
        settings = [AVCapturePhotoSettings photoSettingsWithFormat:@{AVVideoCodecKey : AVVideoCodecTypeHEVC}];
    } else {
        settings = [AVCapturePhotoSettings photoSettings];
    }
    if ([self.photoOutput.supportedFlashModes containsObject:@(AVCaptureFlashModeAuto)]) {
        settings.flashMode = AVCaptureFlashModeAuto;
    }
    settings.photoQualityPrioritization = AVCapturePhotoQualityPrioritizationBalanced;
    [self.photoOutput capturePhotoWithSettings:settings delegate:self];
}

- (void)captureOutput:(AVCapturePhotoOutput *)output
    didFinishProcessingPhoto:(AVCapturePhoto *)photo
                       error:(NSError *)error {
    NSData *data = photo.fileDataRepresentation;
    CMVideoDimensions size = photo.resolvedSettings.photoDimensions;
    NSLog(@"%lu %d %d %d", (unsigned long)data.length, size.width, size.height, photo.isRawPhoto);
}

- (void)captureOutput:(AVCapturePhotoOutput *)output
    didFinishCaptureForResolvedSettings:(AVCaptureResolvedPhotoSettings *)resolvedSettings
                                  error:(NSError *)error {
    NSLog(@"%lld", resolvedSettings.uniqueID);
}

- (void)startRecordingToURL:(NSURL *)url {
    if (!self.movieOutput.isRecording) {
        [self.movieOutput startRecordingToOutputFileURL:url recordingDelegate:self];
    }
}

- (void)captureOutput:(AVCaptureFileOutput *)output
    didFinishRecordingToOutputFileAtURL:(NSURL *)outputFileURL
                        fromConnections:(NSArray<AVCaptureConnection *> *)connections
                                  error:(NSError *)error {
    if (error && ![error.userInfo[AVErrorRecordingSuccessfullyFinishedKey] boolValue]) {
        NSLog(@"%@ %f", error, CMTimeGetSeconds(output.recordedDuration));
    }
}

- (void)captureOutput:(AVCaptureOutput *)output
    didOutputMetadataObjects:(NSArray<__kindof AVMetadataObject *> *)metadataObjects
              fromConnection:(AVCaptureConnection *)connection {
    for (AVMetadataObject *object in metadataObjects) {
        if ([object isKindOfClass:[AVMetadataMachineReadableCodeObject class]]) {
            NSLog(@"%@ %@", object.type, ((AVMetadataMachineReadableCodeObject *)object).stringValue);
        }
    }
}

@end
)"},
        // A Mac tool that renders an audio file offline through the engine: a player node through time pitch and
        // reverb units, manual rendering into PCM buffers written to a new file, and a source node generating noise.
        {"AudioEngineOfflineRenderingOnTheMac", onLaterMac(true), R"(
@import AVFoundation;

BOOL TDRenderSlowerWithReverb(NSURL *source, NSURL *destination, NSError **error) {
    AVAudioFile *input = [[AVAudioFile alloc] initForReading:source error:error];
    if (!input) {
        return NO;
    }
    AVAudioEngine *engine = [AVAudioEngine new];
    AVAudioPlayerNode *player = [AVAudioPlayerNode new];
    AVAudioUnitTimePitch *timePitch = [AVAudioUnitTimePitch new];
    timePitch.rate = 0.75f;
    timePitch.pitch = -200.0f;
    AVAudioUnitReverb *reverb = [AVAudioUnitReverb new];
    [reverb loadFactoryPreset:AVAudioUnitReverbPresetMediumHall];
    reverb.wetDryMix = 30.0f;
    for (AVAudioNode *node in @[ player, timePitch, reverb ]) {
        [engine attachNode:node];
    }
    AVAudioFormat *format = input.processingFormat;
    [engine connect:player to:timePitch format:format];
    [engine connect:timePitch to:reverb format:format];
    [engine connect:reverb to:engine.mainMixerNode format:format];
    [player scheduleFile:input atTime:nil completionHandler:nil];
    if (![engine enableManualRenderingMode:AVAudioEngineManualRenderingModeOffline
                                    format:format
                         maximumFrameCount:4096
                                     error:error] ||
        ![engine startAndReturnError:error]) {
        return NO;
    }
    [player play];
    AVAudioFile *output = [[AVAudioFile alloc] initForWriting:destination settings:input.fileFormat.settings error:error];
    AVAudioPCMBuffer *buffer = [[AVAudioPCMBuffer alloc] initWithPCMFormat:engine.manualRenderingFormat
                                                             frameCapacity:engine.manualRenderingMaximumFrameCount];
    while (engine.manualRenderingSampleTime < input.length) {
        AVAudioFrameCount frames = (AVAudioFrameCount)MIN((AVAudioFramePosition)buffer.frameCapacity,
                                                          input.length - engine.manualRenderingSampleTime);
        AVAudioEngineManualRenderingStatus status = [engine renderOffline:frames toBuffer:buffer error:error];
        if (status == AVAudioEngineManualRenderingStatusError || ![output writeFromBuffer:buffer error:error]) {
            break;
        }
    }
    [player stop];
    [engine stop];
    return YES;
}

AVAudioSourceNode *TDNoiseNode(void) {
    return [[AVAudioSourceNode alloc] initWithRenderBlock:^OSStatus(BOOL *isSilence, const AudioTimeStamp *timestamp,
                                                                    AVAudioFrameCount frameCount,
                                                                    AudioBufferList *outputData) {
        for (UInt32 b = 0; b < outputData->mNumberBuffers; b++) {
            float *samples = (float *)outputData->mBuffers[b].mData;
            for (AVAudioFrameCount i = 0; i < frameCount; i++) {
                samples[i] = (float)arc4random_uniform(1000) / 1000.0f - 0.5f;
            }
        }
        *isSilence = NO;
        return noErr;
    }];
}
)"},
    };
    // Returns a reference to the static, so every caller sees one vector. ValuesIn copies its
    // elements into gtest's generator when the parameterised tests are registered, and that copy
    // is what the tests read.
    return cases;
}

// Empty fixture: all the work is in the single TEST_P below, and TestWithParam supplies GetParam.
// Each FrameworkCase becomes one test instance, so a snippet that fails to parse fails only its
// own named test while the other cases still run and report.
class SDKStandInAppFrameworkTest : public ::testing::TestWithParam<FrameworkCase> {};

// Hands the whole case, with its name, settings and code together, to expectCleanParse from the
// parsing header. GetParam returns a const reference to gtest's stored element, so this line
// copies no snippet.
TEST_P(SDKStandInAppFrameworkTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Turns each case's name into the last part of its test's name, giving for example
// Frameworks/SDKStandInAppFrameworkTest.ParsesWithoutErrorsOrWarnings/SpotlightIndexOfAnAppsItemsOnIOS,
// which --gtest_filter can select. gtest checks what this returns: a name that is empty, repeats
// another case's, or holds a character other than a letter, digit or underscore stops the run with
// an error. The name must not be null, because it is turned into a std::string here.
std::string frameworkCaseName(const ::testing::TestParamInfo<FrameworkCase> &info) { return info.param.name; }

// Registers every case under the prefix Frameworks, with frameworkCaseName naming each instance.
// By default gtest runs the instances in the order of the table, so neighbouring Mac and iOS twins
// report next to each other.
INSTANTIATE_TEST_SUITE_P(Frameworks, SDKStandInAppFrameworkTest, ::testing::ValuesIn(frameworkCases()),
                         frameworkCaseName);

} // namespace
