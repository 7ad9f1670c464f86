// Checks the SDK stand-in's frameworks of iOS, tvOS and watchOS apps as real projects use them: the photo library
// (Photos: assets, collections, fetches, image and video requests, change requests, change observers; the older assets
// library) and its views (PhotosUI: the Live Photo view, the photo picker), UIKit's members of screens, scenes, tables,
// text views laid out by TextKit 2, bars, segmented controls, sliders, search bars and tab bar appearances, document
// previews (QuickLook on iOS, its preview extensions and Quick Look Thumbnailing), cameras found by device type, audio
// engines (the audio session's modes, routes and notifications, the file player unit, graph interactions and inter-app
// audio, audio converters, vDSP's ramps), the accessibility traits that watchOS shares, the search display controller,
// the shortcuts bar of the iPad's keyboard, indexed collation, textured backgrounds and black status bars of older
// apps, and the contexts of app extensions (Today widgets' display modes, share extensions' items), and the results of
// an app's background fetches, and file provider extensions, and video exports, and game controllers with their
// haptics, mice and keyboards (also on tvOS and macOS), and the display mode, focused images and top shelf of tvOS, and
// the iPad's hardware keys, pointer and pencil hover, and Siri's messaging intents with their views and voice
// shortcuts, the advertising identifier and iOS 5's tweet sheet. Each case is a snippet written as real projects write
// it; it must parse without errors or warnings, the SDK's own headers included.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// One parameter of the parameterized suite below: a snippet, the settings it is parsed with, and
// the name it is reported under. Every field is filled by aggregate initialization in
// mobileCases(), in the order name, settings, code.
struct MobileCase {
    // Points at a string literal, so it stays valid for the whole run. mobileCaseName also returns
    // it as the test's name, so it must be unique within the list. It must hold only letters,
    // digits and underscores, which Google Test requires of parameter names; every entry is a
    // single CamelCase word.
    const char *name;
    // The platform, target triple and other options for the parse, built by on() or onIOS().
    // Several cases share one snippet and differ only here; for example, the game controller
    // snippet is parsed for iOS, tvOS, macOS and iOS with modules.
    ParseSettings settings;
    // A std::string rather than a pointer, so each case owns its text. A case written as an inline
    // raw literal and a case that names a shared const char* snippet are stored the same way. Each
    // of the cases that share a snippet holds its own copy.
    std::string code;
};

// Google Test finds this operator through argument-dependent lookup, because MobileCase and the
// operator share the anonymous namespace. When a case fails, the parameter is printed by its name
// instead of as a dump of its bytes, which would include the whole snippet. It writes the name
// alone, so settings and code never reach the output.
std::ostream &operator<<(std::ostream &stream, const MobileCase &mobileCase) { return stream << mobileCase.name; }

// Builds the settings from a platform name and a triple; modules is false unless a case asks for
// it. For example, on("AppleTVOS", "arm64-apple-tvos15.0") yields {"AppleTVOS",
// "arm64-apple-tvos15.0", "objective-c", true, false, {}}. Every snippet that writes @import
// passes true here, since clang accepts that syntax only with modules on. The game controller
// snippet is passed true once as well, although it uses #import.
ParseSettings on(const std::string &platform, const std::string &triple, bool modules = false) {
    // The language is fixed to "objective-c" for every case, and the fourth member is always true.
    // The last member is left empty by value-initialization. These arguments are positional, so
    // their order must match ParseSettings's members.
    return {platform, triple, "objective-c", true, modules, {}};
}

// Concatenates the version directly onto the triple: onIOS("13.0") gives "arm64-apple-ios13.0",
// onIOS("5.1") gives "arm64-apple-ios5.1", and onIOS() gives "arm64-apple-ios16.0". The platform
// is always "iPhoneOS" and modules stay off. The iOS cases that need modules therefore call on()
// directly with a triple such as "arm64-apple-ios14.0".
ParseSettings onIOS(const std::string &version = "16.0") { return on("iPhoneOS", "arm64-apple-ios" + version); }

// What a game streaming client does with the controllers attached (Moonlight): reads their extended profile and the
// inputs only some controllers have by name, drives their motors through Core Haptics, reads their motion sensors,
// light and battery, and takes the mouse's movement, buttons and scroll wheel and the keyboard's keys.
const char *const kGameControllerSnippet = R"(
#import <GameController/GameController.h>
#import <CoreHaptics/CoreHaptics.h>

@interface TDPad : NSObject
@property (nonatomic, strong) GCController *controller;
@property (nonatomic) GCAcceleration lastAcceleration;
@property (nonatomic) GCRotationRate lastRotation;
@property (nonatomic) GCDeviceBatteryState lastBatteryState;
@property (nonatomic, strong) CHHapticEngine *engine;
@property (nonatomic, strong) id<CHHapticPatternPlayer> player;
@end

@interface TDStreamViewController : GCEventViewController
@end
@implementation TDStreamViewController
@end

@implementation TDPad
- (void)watch {
    GCController *controller = self.controller;
    controller.playerIndex = GCControllerPlayerIndex1;
    controller.extendedGamepad.valueChangedHandler = ^(GCExtendedGamepad *gamepad, GCControllerElement *element) {
        GCPhysicalInputProfile *profile = gamepad.controller.physicalInputProfile;
        BOOL paddle = profile.buttons[GCInputXboxPaddleOne].pressed || profile.buttons[GCInputButtonShare].isPressed;
        GCControllerDirectionPad *touch = profile.dpads[GCInputDualShockTouchpadOne];
        float x = gamepad.leftThumbstick.xAxis.value + touch.yAxis.value + gamepad.rightTrigger.value;
        (void)element, (void)paddle, (void)x, (void)gamepad.buttonHome.pressed, (void)gamepad.leftThumbstickButton;
    };
    for (GCControllerElement *element in controller.physicalInputProfile.allElements) {
        element.preferredSystemGestureState = GCSystemGestureStateDisabled;
    }
    if ([controller.extendedGamepad isKindOfClass:[GCDualSenseGamepad class]]) {
        GCDualSenseGamepad *dualSense = (GCDualSenseGamepad *)controller.extendedGamepad;
        [dualSense.rightTrigger setModeFeedbackWithStartPosition:0.2f resistiveStrength:0.5f];
    } else if ([controller.extendedGamepad isKindOfClass:[GCXboxGamepad class]]) {
        (void)((GCXboxGamepad *)controller.extendedGamepad).paddleButton1;
    }
    GCMotion *motion = controller.motion;
    if (motion.sensorsRequireManualActivation) motion.sensorsActive = YES;
    if (motion.hasGravityAndUserAcceleration) self.lastAcceleration = motion.acceleration;
    if (motion.hasRotationRate) self.lastRotation = motion.rotationRate;
    controller.light.color = [[GCColor alloc] initWithRed:1 green:0.5f blue:0];
    self.lastBatteryState = controller.battery.batteryState;
    float level = controller.battery.batteryLevel;
    (void)level;
}

- (BOOL)startMotorWithAmplitude:(float)amplitude error:(NSError **)error {
    GCDeviceHaptics *haptics = self.controller.haptics;
    if (![haptics.supportedLocalities containsObject:GCHapticsLocalityHandles]) return NO;
    self.engine = [haptics createEngineWithLocality:GCHapticsLocalityLeftHandle];
    __weak typeof(self) weakSelf = self;
    self.engine.stoppedHandler = ^(CHHapticEngineStoppedReason reason) {
        if (reason == CHHapticEngineStoppedReasonGameControllerDisconnect) weakSelf.engine = nil;
    };
    self.engine.resetHandler = ^{ [weakSelf.engine startAndReturnError:nil]; };
    if (![self.engine startAndReturnError:error]) return NO;
    CHHapticEventParameter *intensity =
        [[CHHapticEventParameter alloc] initWithParameterID:CHHapticEventParameterIDHapticIntensity value:1.0f];
    CHHapticEvent *event = [[CHHapticEvent alloc] initWithEventType:CHHapticEventTypeHapticContinuous
                                                         parameters:@[ intensity ]
                                                       relativeTime:0
                                                           duration:GCHapticDurationInfinite];
    CHHapticPattern *pattern = [[CHHapticPattern alloc] initWithEvents:@[ event ] parameters:@[] error:error];
    self.player = [self.engine createPlayerWithPattern:pattern error:error];
    CHHapticDynamicParameter *control =
        [[CHHapticDynamicParameter alloc] initWithParameterID:CHHapticDynamicParameterIDHapticIntensityControl
                                                        value:amplitude
                                                 relativeTime:0];
    return [self.player sendParameters:@[ control ] atTime:CHHapticTimeImmediate error:error] &&
           [self.player startAtTime:0 error:error];
}

- (void)stop {
    [self.player cancelAndReturnError:nil];
    [self.engine stopWithCompletionHandler:nil];
}
@end

void TDWatchMiceAndKeyboards(void (^moved)(float dx, float dy)) {
    for (GCMouse *mouse in [GCMouse mice]) {
        mouse.mouseInput.mouseMovedHandler = ^(GCMouseInput *input, float deltaX, float deltaY) { moved(deltaX, deltaY); };
        mouse.mouseInput.leftButton.pressedChangedHandler = ^(GCControllerButtonInput *button, float value, BOOL pressed) {};
        mouse.mouseInput.scroll.yAxis.valueChangedHandler = ^(GCControllerAxisInput *axis, float value) {};
        if (mouse.mouseInput.auxiliaryButtons.count >= 1) mouse.mouseInput.auxiliaryButtons[0].pressedChangedHandler = nil;
    }
    GCKeyboard.coalescedKeyboard.keyboardInput.keyChangedHandler =
        ^(GCKeyboardInput *keyboard, GCControllerButtonInput *key, GCKeyCode keyCode, BOOL pressed) {
            if (keyCode == GCKeyCodeEscape && pressed) moved(0, 0);
        };
    NSNotificationCenter *center = [NSNotificationCenter defaultCenter];
    for (NSString *name in @[ GCControllerDidConnectNotification, GCControllerDidDisconnectNotification,
                              GCMouseDidConnectNotification, GCKeyboardDidConnectNotification ]) {
        [center addObserverForName:name object:nil queue:[NSOperationQueue mainQueue] usingBlock:^(NSNotification *note) {
            GCController *controller = note.object;
            (void)controller.extendedGamepad, (void)[GCController controllers].count;
        }];
    }
    [GCController startWirelessControllerDiscoveryWithCompletionHandler:nil];
}
)";

// What a streaming client does with the display and the keyboard (Moonlight): on tvOS it asks the window's display
// manager for the stream's refresh rate and dynamic range (through an initializer it declares itself) when the player
// can play HDR10; on iOS its text field keeps the system's editing gestures away from the stream.
// What an analytics library reports of the device (Mixpanel, IRCCloud): the advertising identifier, when the user
// did not limit ad tracking, as an app that still supports systems before App Tracking Transparency asks.
const char *const kAdvertisingIdentifierSnippet = R"(
#import <AdSupport/AdSupport.h>

NSString *TDAdvertisingIdentifier(void) {
    ASIdentifierManager *manager = [ASIdentifierManager sharedManager];
    return manager.isAdvertisingTrackingEnabled ? manager.advertisingIdentifier.UUIDString : nil;
}
)";

// Two cases share this snippet: the tvOS 13 display-mode case and the iOS 13 editing-gestures
// case. On tvOS, TARGET_OS_TV pulls in the extra AVKit and AVFoundation headers and compiles the
// display-manager body. On iOS, that body is replaced by casts to void, so no parameter or local
// is left unused and no warning is raised. The class extension on AVDisplayCriteria sits outside
// the conditional, so on iOS the class must already be declared by the UIKit and AVFoundation
// imports alone, or this case fails. The dynamic range argument is whatever the extension's own
// initializer accepts; the snippet passes either 2 or 0 depending on hdr.
const char *const kStreamDisplayAndKeyboardSnippet = R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>
#if TARGET_OS_TV
#import <AVFoundation/AVDisplayCriteria.h>
#import <AVKit/AVDisplayManager.h>
#import <AVKit/UIWindow.h>
#endif

@interface AVDisplayCriteria ()
@property (readonly) int videoDynamicRange;
@property (readonly, nonatomic) float refreshRate;
- (id)initWithRefreshRate:(float)refreshRate videoDynamicRange:(int)videoDynamicRange;
@end

@interface TDKeyboardInputField : UITextField
@end

@implementation TDKeyboardInputField
- (UIEditingInteractionConfiguration)editingInteractionConfiguration {
    return UIEditingInteractionConfigurationNone;
}
@end

void TDPreferDisplayMode(UIWindow *window, float refreshRate, BOOL streaming) {
    BOOL hdr = (AVPlayer.availableHDRModes & AVPlayerHDRModeHDR10) != 0;
#if TARGET_OS_TV
    AVDisplayManager *displayManager = [window avDisplayManager];
    if (streaming && displayManager.isDisplayCriteriaMatchingEnabled) {
        displayManager.preferredDisplayCriteria =
            [[AVDisplayCriteria alloc] initWithRefreshRate:refreshRate videoDynamicRange:hdr ? 2 : 0];
    } else {
        displayManager.preferredDisplayCriteria = nil;
    }
#else
    (void)window, (void)refreshRate, (void)streaming, (void)hdr;
#endif
}
)";

// Returns a reference to a function-local static. The vector is built once on the first call, when
// INSTANTIATE_TEST_SUITE_P evaluates ValuesIn, and lives until the program exits. Since C++11 that
// first initialization is also thread-safe. The shared snippets are namespace-scope const char*
// constants initialized from literals, so they already hold their text when this vector copies
// them into each case's code.
const std::vector<MobileCase> &mobileCases() {
    // The cases are listed by topic, not by platform. Any case may repeat a snippet with other
    // settings, as the game controller, display-mode and advertising-identifier entries do. Adding
    // a case only means appending an entry with a new unique name. The Google Test instantiation
    // below picks it up without further registration.
    static const std::vector<MobileCase> cases = {
        // An app that refreshes its content and cleans its store in the background, scheduled with the system's
        // task scheduler, and that trims its caches by the memory it may still allocate.
        {"BackgroundTasksAndTheMemoryLeftToTheApp", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>
#import <BackgroundTasks/BackgroundTasks.h>
#include <os/proc.h>

static NSString *const TDRefreshTask = @"org.example.refresh";

@interface TDScheduler : NSObject
@end

@implementation TDScheduler
- (void)registerTasks {
    [BGTaskScheduler.sharedScheduler registerForTaskWithIdentifier:TDRefreshTask
                                                        usingQueue:nil
                                                     launchHandler:^(__kindof BGTask *task) {
                                                         __weak BGTask *weakTask = task;
                                                         task.expirationHandler = ^{
                                                             [weakTask setTaskCompletedWithSuccess:NO];
                                                         };
                                                         [task setTaskCompletedWithSuccess:YES];
                                                     }];
}
- (BOOL)schedule:(NSError **)error {
    BGAppRefreshTaskRequest *refresh = [[BGAppRefreshTaskRequest alloc] initWithIdentifier:TDRefreshTask];
    refresh.earliestBeginDate = [NSDate dateWithTimeIntervalSinceNow:15 * 60];
    BGProcessingTaskRequest *cleanup = [[BGProcessingTaskRequest alloc] initWithIdentifier:@"org.example.cleanup"];
    cleanup.requiresExternalPower = YES;
    cleanup.requiresNetworkConnectivity = NO;
    NSError *submitError = nil;
    if (![BGTaskScheduler.sharedScheduler submitTaskRequest:refresh error:&submitError] &&
        submitError.code == BGTaskSchedulerErrorCodeNotPermitted && [submitError.domain isEqual:BGTaskSchedulerErrorDomain]) {
        if (error) {
            *error = submitError;
        }
        return NO;
    }
    return [BGTaskScheduler.sharedScheduler submitTaskRequest:cleanup error:error];
}
- (BOOL)shouldTrimCaches {
    return os_proc_available_memory() < 50 * 1024 * 1024;
}
@end
)"},
        // A share extension's compose sheet with a configuration item, and a notification service extension that
        // changes a remote notification's content before it is shown.
        {"ShareAndNotificationServiceExtensions", onIOS("12.0"), R"(
#import <UIKit/UIKit.h>
#import <Social/Social.h>
#import <UserNotifications/UserNotifications.h>

@interface TDShareViewController : SLComposeServiceViewController
@end

@implementation TDShareViewController
- (BOOL)isContentValid {
    self.charactersRemaining = @(140 - (NSInteger)self.contentText.length);
    return self.contentText.length > 0 && self.charactersRemaining.integerValue >= 0;
}
- (void)didSelectPost {
    NSExtensionItem *item = self.extensionContext.inputItems.firstObject;
    (void)item;
    [self.extensionContext completeRequestReturningItems:@[] completionHandler:nil];
}
- (NSArray *)configurationItems {
    SLComposeSheetConfigurationItem *folder = [[SLComposeSheetConfigurationItem alloc] init];
    folder.title = @"Folder";
    folder.value = @"Inbox";
    folder.tapHandler = ^{
        [self pushConfigurationViewController:[[UIViewController alloc] init]];
    };
    self.placeholder = @"Say something";
    self.textView.editable = YES;
    return @[folder];
}
@end

@interface TDNotificationService : UNNotificationServiceExtension
@property (nonatomic, copy) void (^contentHandler)(UNNotificationContent *content);
@property (nonatomic, strong) UNMutableNotificationContent *bestAttempt;
@end

@implementation TDNotificationService
- (void)didReceiveNotificationRequest:(UNNotificationRequest *)request
                   withContentHandler:(void (^)(UNNotificationContent *contentToDeliver))contentHandler {
    self.contentHandler = contentHandler;
    self.bestAttempt = [request.content mutableCopy];
    self.bestAttempt.title = [self.bestAttempt.title stringByAppendingString:@" - decrypted"];
    self.contentHandler(self.bestAttempt);
}
- (void)serviceExtensionTimeWillExpire {
    self.contentHandler(self.bestAttempt);
}
@end
)"},
        // A player's tracks read from the device's music library: songs and albums queried, filtered by property,
        // each item's properties read by key, by block and by property, local items only.
        {"MusicLibraryQueriedForSongsAndAlbums", onIOS("11.0"), R"(
#import <UIKit/UIKit.h>
#import <MediaPlayer/MediaPlayer.h>

NSArray<NSDictionary *> *TDLocalSongs(NSString *artist) {
    NSMutableArray<NSDictionary *> *songs = [NSMutableArray array];
    MPMediaQuery *query = [MPMediaQuery songsQuery];
    [query addFilterPredicate:[MPMediaPropertyPredicate predicateWithValue:artist
                                                               forProperty:MPMediaItemPropertyArtist
                                                            comparisonType:MPMediaPredicateComparisonContains]];
    for (MPMediaItem *item in [query items]) {
        if ([[item valueForProperty:MPMediaItemPropertyIsCloudItem] boolValue] || item.protectedAsset) {
            continue;
        }
        NSMutableDictionary *song = [NSMutableDictionary dictionary];
        [item enumerateValuesForProperties:[NSSet setWithObjects:MPMediaItemPropertyTitle, MPMediaItemPropertyAssetURL, nil]
                                usingBlock:^(NSString *property, id value, BOOL *stop) {
                                    song[property] = value;
                                }];
        song[@"artist"] = item[MPMediaItemPropertyArtist] ?: item.albumArtist;
        song[@"id"] = @(item.persistentID);
        song[@"length"] = @(item.playbackDuration);
        [songs addObject:song];
    }
    return songs;
}

NSUInteger TDAlbumTracks(void) {
    MPMediaQuery *albums = [MPMediaQuery albumsQuery];
    albums.groupingType = MPMediaGroupingAlbum;
    NSUInteger count = 0;
    for (MPMediaItemCollection *album in albums.collections) {
        count += album.count + (album.representativeItem.isCloudItem ? 0 : album.items.count);
    }
    return count + albums.collectionSections.count;
}
)"},
        // The movie player of an app of the iOS 8 era: played in a view of its own, scaled, repeated, shown full
        // screen, told of the end of playback and of load state changes, and presented by its view controller.
        {"MoviePlayerControllerOfAnOlderApp", onIOS("8.0"), R"(
#import <UIKit/UIKit.h>
#import <MediaPlayer/MediaPlayer.h>

@interface TDMovieViewController : UIViewController
@property (nonatomic, strong) MPMoviePlayerController *player;
@end

@implementation TDMovieViewController
- (void)playURL:(NSURL *)url {
    self.player = [[MPMoviePlayerController alloc] initWithContentURL:url];
    self.player.controlStyle = MPMovieControlStyleEmbedded;
    self.player.scalingMode = MPMovieScalingModeAspectFit;
    self.player.repeatMode = MPMovieRepeatModeOne;
    self.player.movieSourceType = MPMovieSourceTypeStreaming;
    self.player.shouldAutoplay = YES;
    self.player.view.frame = self.view.bounds;
    [self.view addSubview:self.player.view];
    [[NSNotificationCenter defaultCenter] addObserver:self
                                             selector:@selector(finished:)
                                                 name:MPMoviePlayerPlaybackDidFinishNotification
                                               object:self.player];
    [[NSNotificationCenter defaultCenter] addObserver:self
                                             selector:@selector(loadStateChanged:)
                                                 name:MPMoviePlayerLoadStateDidChangeNotification
                                               object:self.player];
    [self.player prepareToPlay];
    [self.player setFullscreen:YES animated:YES];
    [self.player play];
}
- (void)loadStateChanged:(NSNotification *)notification {
    if ((self.player.loadState & MPMovieLoadStatePlaythroughOK) && self.player.playbackState != MPMoviePlaybackStatePlaying) {
        self.player.currentPlaybackTime = self.player.initialPlaybackTime;
    }
}
- (void)finished:(NSNotification *)notification {
    MPMovieFinishReason reason = [notification.userInfo[MPMoviePlayerPlaybackDidFinishReasonUserInfoKey] integerValue];
    if (reason == MPMovieFinishReasonPlaybackError) {
        [self.player stop];
    }
}
- (void)presentURL:(NSURL *)url {
    MPMoviePlayerViewController *controller = [[MPMoviePlayerViewController alloc] initWithContentURL:url];
    controller.moviePlayer.scalingMode = MPMovieScalingModeAspectFill;
    [self presentMoviePlayerViewControllerAnimated:controller];
}
@end
)"},
        // An app delegate that fetches in the background and for remote notifications, and tells the system what
        // each fetch brought.
        {"BackgroundFetchResultsOfTheAppDelegate", onIOS("12.0"), R"(
#import <UIKit/UIKit.h>

@interface TDAppDelegate : UIResponder <UIApplicationDelegate>
@end

@implementation TDAppDelegate
- (void)application:(UIApplication *)application
    performFetchWithCompletionHandler:(void (^)(UIBackgroundFetchResult result))completionHandler {
    NSURLSessionDataTask *task = [NSURLSession.sharedSession
          dataTaskWithURL:[NSURL URLWithString:@"https://example.org/feed"]
        completionHandler:^(NSData *data, NSURLResponse *response, NSError *error) {
            completionHandler(error ? UIBackgroundFetchResultFailed
                                    : (data.length ? UIBackgroundFetchResultNewData : UIBackgroundFetchResultNoData));
        }];
    [task resume];
}
- (void)application:(UIApplication *)application
    didReceiveRemoteNotification:(NSDictionary *)userInfo
          fetchCompletionHandler:(void (^)(UIBackgroundFetchResult))completionHandler {
    completionHandler(userInfo.count ? UIBackgroundFetchResultNewData : UIBackgroundFetchResultNoData);
}
@end
)"},
        // A chat screen whose text view outlet is named like the responder's input view: UIKit declares the
        // responder's input views in a category, so the outlet gets its own instance variable (SocketRocket's
        // TestChat reads _inputView).
        {"OutletNamedLikeTheResponderInputView", onIOS("12.0"), R"(
#import <UIKit/UIKit.h>

@interface TDChatViewController : UITableViewController <UITextViewDelegate>
@property (nonatomic, strong) IBOutlet UITextView *inputView;
@end

@implementation TDChatViewController
- (void)viewDidAppear:(BOOL)animated {
    [super viewDidAppear:animated];
    _inputView.delegate = self;
    [_inputView becomeFirstResponder];
}
- (BOOL)textView:(UITextView *)textView shouldChangeTextInRange:(NSRange)range replacementText:(NSString *)text {
    if ([text isEqualToString:@"\n"]) {
        textView.text = @"";
        return NO;
    }
    return textView.inputAccessoryView == nil || self.textInputMode != nil;
}
@end
)"},
        // A view that refreshes its text colours after a theme change: a text view laid out by TextKit 2 has its
        // layout invalidated over the whole document (QMUI's theme support does this from iOS 16 on).
        {"TextKitTwoLayoutOfATextView", onIOS("16.0"), R"(
#import <UIKit/UIKit.h>

@interface TDThemedView : UIView
@property (nonatomic, strong) UITextView *textView;
@end

@implementation TDThemedView
- (void)themeDidChange {
    if (@available(iOS 16.0, *)) {
        NSTextLayoutManager *layoutManager = self.textView.textLayoutManager;
        NSTextRange *textRange = layoutManager.textContentManager.documentRange;
        if (textRange && !textRange.isEmpty) {
            [layoutManager invalidateLayoutForRange:textRange];
            [layoutManager ensureLayoutForRange:textRange];
        }
        NSTextContentStorage *storage = (NSTextContentStorage *)layoutManager.textContentManager;
        [storage performEditingTransactionUsingBlock:^{
            storage.attributedString = self.textView.attributedText;
        }];
        NSLog(@"%@", NSStringFromCGRect(layoutManager.usageBoundsForTextContainer));
    } else {
        [self.textView setNeedsDisplay];
    }
}
- (void)makeTextView {
    self.textView = [UITextView textViewUsingTextLayoutManager:YES];
    [self addSubview:self.textView];
}
@end
)"},
        {"SheetDetentsAndWebSocketMessages", onIOS("15.0"), R"(
#import <UIKit/UIKit.h>

@interface TDSocketViewController : UIViewController <NSURLSessionWebSocketDelegate>
@property(nonatomic) NSURLSessionWebSocketTask *socket;
@end

@implementation TDSocketViewController
- (void)viewWillAppear:(BOOL)animated {
    [super viewWillAppear:animated];
    UISheetPresentationController *sheet = self.sheetPresentationController;
    sheet.detents = @[ UISheetPresentationControllerDetent.mediumDetent, UISheetPresentationControllerDetent.largeDetent ];
    sheet.prefersScrollingExpandsWhenScrolledToEdge = NO;
    sheet.selectedDetentIdentifier = UISheetPresentationControllerDetentIdentifierLarge;
    sheet.largestUndimmedDetentIdentifier = UISheetPresentationControllerDetentIdentifierMedium;
    self.socket = [NSURLSession.sharedSession webSocketTaskWithURL:[NSURL URLWithString:@"wss://example.org/feed"]];
    [self.socket sendMessage:[[NSURLSessionWebSocketMessage alloc] initWithString:@"hello"]
           completionHandler:^(NSError *error) { (void)error; }];
    [self.socket receiveMessageWithCompletionHandler:^(NSURLSessionWebSocketMessage *message, NSError *error) {
        if (message.type == NSURLSessionWebSocketMessageTypeString) NSLog(@"%@", message.string);
        else NSLog(@"%lu bytes", (unsigned long)message.data.length);
    }];
    [self.socket resume];
}
- (void)URLSession:(NSURLSession *)session webSocketTask:(NSURLSessionWebSocketTask *)task
    didCloseWithCode:(NSURLSessionWebSocketCloseCode)code reason:(NSData *)reason {
    if (code != NSURLSessionWebSocketCloseCodeNormalClosure) [task cancelWithCloseCode:code reason:reason];
}
@end
)"},
        // Dynamic Type scaled for a custom font and a margin, and a colour that follows the appearance.
        // A drawing view that records Apple Pencil touches with their estimated properties and matches the later
        // updates of those estimates by the touch's estimation update index.
        // A library that marks whole headers at once: its old table models are deprecated in a region (one day, so
        // nothing warns yet), its newer helpers available from a version in another, and its tvOS-only part left
        // out of iOS in a third; the code that uses them builds as before.
        {"AvailabilityRegionsOverWholeHeaders", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>

API_DEPRECATED_BEGIN("Schedule time to migrate. "
                     "Use UICollectionView instead.",
                     ios(12, API_TO_BE_DEPRECATED))
@interface TDTableModel : NSObject <UITableViewDataSource>
@property (nonatomic, copy) NSArray<NSString *> *titles;
@end
typedef NS_ENUM(NSInteger, TDTableModelStyle) { TDTableModelStylePlain, TDTableModelStyleGrouped };
API_DEPRECATED_END

API_AVAILABLE_BEGIN(ios(13.0), tvos(13.0))
@interface TDSceneHelper : NSObject
+ (nullable UIWindowScene *)activeSceneOfApplication:(UIApplication *)application;
@end
API_AVAILABLE_END

API_UNAVAILABLE_BEGIN(ios, macCatalyst)
@interface TDFocusGuideHelper : NSObject
@end
API_UNAVAILABLE_END

@implementation TDTableModel
- (NSInteger)tableView:(UITableView *)tableView numberOfRowsInSection:(NSInteger)section {
    return (NSInteger)self.titles.count;
}
- (UITableViewCell *)tableView:(UITableView *)tableView cellForRowAtIndexPath:(NSIndexPath *)indexPath {
    UITableViewCell *cell = [tableView dequeueReusableCellWithIdentifier:@"cell" forIndexPath:indexPath];
    cell.textLabel.text = self.titles[(NSUInteger)indexPath.row];
    return cell;
}
@end

@implementation TDSceneHelper
+ (UIWindowScene *)activeSceneOfApplication:(UIApplication *)application {
    for (UIScene *scene in application.connectedScenes) {
        if (scene.activationState == UISceneActivationStateForegroundActive &&
            [scene isKindOfClass:[UIWindowScene class]]) {
            return (UIWindowScene *)scene;
        }
    }
    return nil;
}
@end

void TDShowTitles(UITableView *tableView, NSArray<NSString *> *titles, TDTableModelStyle style) {
    TDTableModel *model = [[TDTableModel alloc] init];
    model.titles = titles;
    tableView.dataSource = model;
    (void)style;
}
)"},
        {"PencilTouchesWithEstimatedPropertyUpdates", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>

@interface TDCanvas : UIView
@property (nonatomic, strong) NSMutableDictionary<NSNumber *, NSValue *> *pendingPoints;
@end

@implementation TDCanvas
- (void)touchesMoved:(NSSet<UITouch *> *)touches withEvent:(UIEvent *)event {
    for (UITouch *touch in [event coalescedTouchesForTouch:touches.anyObject]) {
        if (touch.type == UITouchTypePencil && (touch.estimatedPropertiesExpectingUpdates & UITouchPropertyForce) &&
            touch.estimationUpdateIndex) {
            self.pendingPoints[touch.estimationUpdateIndex] = [NSValue valueWithCGPoint:[touch preciseLocationInView:self]];
        }
    }
}

- (void)touchesEstimatedPropertiesUpdated:(NSSet<UITouch *> *)touches {
    for (UITouch *touch in touches) {
        NSNumber *index = touch.estimationUpdateIndex;
        if (index && self.pendingPoints[index]) {
            NSLog(@"%f %f", touch.force, touch.altitudeAngle);
            [self.pendingPoints removeObjectForKey:index];
        }
    }
}
@end
)"},
        // A cell subclass with a text property of its own: the cell's deprecated text property is a category's, so the
        // subclass's is synthesized with its instance variable.
        {"CellSubclassWithATextPropertyOfItsOwn", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>

@interface TDReviewCell : UITableViewCell
@property (nonatomic, copy) NSString *text;
@end

@implementation TDReviewCell
- (void)setText:(NSString *)text {
    _text = [text copy];
    self.textLabel.text = _text;
}
@end
)"},
        // A category that sets a button's font through the button's own font property of the first releases,
        // keeping the size it had (Chameleon's UIButton+Chameleon).
        {"ButtonFontOfTheFirstReleases", onIOS("8.0"), R"(
#import <UIKit/UIKit.h>

@interface UIButton (TDFonts)
- (void)td_setFontName:(NSString *)name;
@end

@implementation UIButton (TDFonts)
- (void)td_setFontName:(NSString *)name {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    self.font = [UIFont fontWithName:name size:self.font.pointSize];
    self.lineBreakMode = NSLineBreakByTruncatingTail;
    self.titleShadowOffset = CGSizeMake(0, -1);
#pragma clang diagnostic pop
}
@end
)"},
        {"ScaledFontsAndDynamicColors", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>

@interface TDTitleLabel : UILabel
@end

@implementation TDTitleLabel
- (instancetype)initWithFrame:(CGRect)frame {
    if ((self = [super initWithFrame:frame])) {
        UIFontMetrics *metrics = [UIFontMetrics metricsForTextStyle:UIFontTextStyleLargeTitle];
        self.font = [metrics scaledFontForFont:[UIFont boldSystemFontOfSize:34] maximumPointSize:60];
        self.adjustsFontForContentSizeCategory = YES;
        CGFloat margin = [UIFontMetrics.defaultMetrics scaledValueForValue:8];
        self.layoutMargins = UIEdgeInsetsMake(margin, margin, margin, margin);
        self.textColor = [[UIColor alloc] initWithDynamicProvider:^UIColor *(UITraitCollection *traits) {
            return traits.userInterfaceStyle == UIUserInterfaceStyleDark ? UIColor.whiteColor : UIColor.blackColor;
        }];
    }
    return self;
}
@end
)"},
        {"DefaultRegionFromTheContactsPreferences", onIOS("12.0"), R"(
#import <Foundation/Foundation.h>
#import <Contacts/Contacts.h>

NSString *TDDefaultRegionCode(void) {
    NSString *region = [[CNContactsUserDefaults sharedDefaults].countryCode uppercaseString];
    return region.length > 0 ? region : [[NSLocale currentLocale] objectForKey:NSLocaleCountryCode];
}
)"},
        {"PhotoLibraryAlbumsAssetsAndImageRequests", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>
#import <Photos/PHPhotoLibrary.h>
#import <Photos/PHCollection.h>
#import <Photos/PHFetchResult.h>
#import <Photos/PHAsset.h>
#import <Photos/PHFetchOptions.h>
#import <Photos/PHImageManager.h>

@interface TDAssetsGroup : NSObject
@property (nonatomic, strong) PHFetchResult *fetchResult;
@end

@implementation TDAssetsGroup
+ (NSArray<PHAssetCollection *> *)albumsShowingSmartAlbums:(BOOL)smart {
    NSMutableArray<PHAssetCollection *> *albums = [NSMutableArray array];
    PHFetchOptions *options = [[PHFetchOptions alloc] init];
    options.predicate = [NSPredicate predicateWithFormat:@"mediaType = %i", PHAssetMediaTypeImage];
    options.sortDescriptors = @[[NSSortDescriptor sortDescriptorWithKey:@"creationDate" ascending:NO]];
    PHFetchResult *fetchResult = [PHAssetCollection fetchAssetCollectionsWithType:PHAssetCollectionTypeSmartAlbum
                                                                          subtype:PHAssetCollectionSubtypeAny
                                                                          options:nil];
    for (NSInteger i = 0; i < fetchResult.count; i++) {
        PHCollection *collection = fetchResult[i];
        if ([collection isKindOfClass:[PHAssetCollection class]]) {
            PHAssetCollection *album = (PHAssetCollection *)collection;
            if (album.assetCollectionSubtype == PHAssetCollectionSubtypeSmartAlbumAllHidden) {
                continue;
            }
            if ([PHAsset fetchAssetsInAssetCollection:album options:options].count > 0) {
                [albums addObject:album];
            }
        }
    }
    for (PHCollection *collection in [PHCollectionList fetchTopLevelUserCollectionsWithOptions:nil]) {
        NSLog(@"%@ %@", collection.localizedTitle, collection.localIdentifier);
    }
    return albums;
}
- (PHImageRequestID)posterOfSize:(CGSize)size completion:(void (^)(UIImage *image))completion {
    PHAsset *asset = self.fetchResult.lastObject;
    if (asset.mediaSubtypes & PHAssetMediaSubtypePhotoLive) {
        NSLog(@"live photo of %lu x %lu", (unsigned long)asset.pixelWidth, (unsigned long)asset.pixelHeight);
    }
    PHImageRequestOptions *options = [[PHImageRequestOptions alloc] init];
    options.resizeMode = PHImageRequestOptionsResizeModeExact;
    options.networkAccessAllowed = YES;
    options.progressHandler = ^(double progress, NSError *error, BOOL *stop, NSDictionary *info) {
        NSLog(@"%f", progress);
    };
    PHCachingImageManager *manager = [[PHCachingImageManager alloc] init];
    [manager startCachingImagesForAssets:@[asset] targetSize:size contentMode:PHImageContentModeAspectFill options:options];
    return [manager requestImageForAsset:asset
                              targetSize:PHImageManagerMaximumSize
                             contentMode:PHImageContentModeAspectFill
                                 options:options
                           resultHandler:^(UIImage *result, NSDictionary *info) {
        BOOL cancelled = [info[PHImageCancelledKey] boolValue] || info[PHImageErrorKey];
        if (!cancelled && ![info[PHImageResultIsDegradedKey] boolValue]) {
            completion(result);
        }
    }];
}
- (void)playerItemOf:(PHAsset *)asset progress:(PHAssetVideoProgressHandler)progress {
    PHVideoRequestOptions *options = [[PHVideoRequestOptions alloc] init];
    options.progressHandler = progress;
    [[PHImageManager defaultManager] requestPlayerItemForVideo:asset options:options resultHandler:^(AVPlayerItem *item, NSDictionary *info) {
        NSLog(@"%@", item);
    }];
    PHLivePhotoRequestOptions *liveOptions = [[PHLivePhotoRequestOptions alloc] init];
    [[PHImageManager defaultManager] requestLivePhotoForAsset:asset targetSize:CGSizeZero contentMode:PHImageContentModeDefault options:liveOptions resultHandler:^(PHLivePhoto *livePhoto, NSDictionary *info) {
        NSLog(@"%@ %@", livePhoto, info[PHLivePhotoInfoIsDegradedKey]);
    }];
}
@end
)"},
        {"PhotoLibraryChangesAndObservers", onIOS("14.0"), R"(
#import <UIKit/UIKit.h>
#import <Photos/Photos.h>

@interface TDLibraryWatcher : NSObject <PHPhotoLibraryChangeObserver>
@property (nonatomic, strong) PHFetchResult<PHAsset *> *assets;
@end

@implementation TDLibraryWatcher
- (void)save:(UIImage *)image into:(PHAssetCollection *)album completion:(void (^)(BOOL success, NSDate *date, NSError *error))completion {
    if ([PHPhotoLibrary authorizationStatusForAccessLevel:PHAccessLevelReadWrite] == PHAuthorizationStatusDenied) {
        return;
    }
    __block NSDate *creationDate = nil;
    [[PHPhotoLibrary sharedPhotoLibrary] performChanges:^{
        PHAssetChangeRequest *request = [PHAssetChangeRequest creationRequestForAssetFromImage:image];
        request.creationDate = [NSDate date];
        creationDate = request.creationDate;
        if (album.assetCollectionType == PHAssetCollectionTypeAlbum) {
            PHAssetCollectionChangeRequest *albumRequest = [PHAssetCollectionChangeRequest changeRequestForAssetCollection:album];
            [albumRequest addAssets:@[request.placeholderForCreatedAsset]];
        }
        PHAssetCreationRequest *creation = [PHAssetCreationRequest creationRequestForAsset];
        [creation addResourceWithType:PHAssetResourceTypePhoto data:UIImagePNGRepresentation(image) options:nil];
    } completionHandler:^(BOOL success, NSError *error) {
        completion(success, creationDate, error);
    }];
    [[PHPhotoLibrary sharedPhotoLibrary] registerChangeObserver:self];
}
- (void)photoLibraryDidChange:(PHChange *)changeInstance {
    PHFetchResultChangeDetails<PHAsset *> *details = [changeInstance changeDetailsForFetchResult:self.assets];
    if (details.hasIncrementalChanges) {
        self.assets = details.fetchResultAfterChanges;
        [details enumerateMovesWithBlock:^(NSUInteger fromIndex, NSUInteger toIndex) {
            NSLog(@"%lu -> %lu", (unsigned long)fromIndex, (unsigned long)toIndex);
        }];
    }
    for (PHAssetResource *resource in [PHAssetResource assetResourcesForAsset:self.assets.firstObject]) {
        NSLog(@"%@ %ld", resource.originalFilename, (long)resource.type);
    }
}
@end
)"},
        {"PickerAccessibilityDelegateAndCustomActionsHeader", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>
#import <UIKit/UIAccessibilityCustomAction.h>

@interface TDPickerController : UIViewController <UIPickerViewDataSource, UIPickerViewAccessibilityDelegate>
@end

@implementation TDPickerController
- (NSInteger)numberOfComponentsInPickerView:(UIPickerView *)pickerView {
    return 2;
}
- (NSInteger)pickerView:(UIPickerView *)pickerView numberOfRowsInComponent:(NSInteger)component {
    return 10;
}
- (NSString *)pickerView:(UIPickerView *)pickerView accessibilityLabelForComponent:(NSInteger)component {
    return component == 0 ? @"Hours" : @"Minutes";
}
- (void)viewDidLoad {
    [super viewDidLoad];
    UIAccessibilityCustomAction *action = [[UIAccessibilityCustomAction alloc] initWithName:@"Reset"
                                                                               actionHandler:^BOOL(UIAccessibilityCustomAction *customAction) {
        return YES;
    }];
    self.view.accessibilityCustomActions = @[action];
}
@end
)"},
        {"EditMenuInteractionReplacingTheMenuController", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>

@interface TDCopyableLabel : UILabel <UIEditMenuInteractionDelegate, UIContextMenuInteractionDelegate>
@property (nonatomic, strong) id<UIInteraction> menuInteraction;
@end

@implementation TDCopyableLabel
- (void)didMoveToWindow {
    [super didMoveToWindow];
    if (@available(iOS 16.0, *)) {
        if (!self.menuInteraction) {
            UIEditMenuInteraction *interaction = [[UIEditMenuInteraction alloc] initWithDelegate:self];
            self.menuInteraction = interaction;
            [self addInteraction:interaction];
        }
    } else {
        [self addInteraction:[[UIContextMenuInteraction alloc] initWithDelegate:self]];
    }
    NSLog(@"%lu", (unsigned long)self.interactions.count);
}
- (void)showMenuAt:(CGPoint)point API_AVAILABLE(ios(16.0)) {
    UIEditMenuConfiguration *configuration = [UIEditMenuConfiguration configurationWithIdentifier:nil sourcePoint:point];
    configuration.preferredArrowDirection = UIEditMenuArrowDirectionDown;
    UIEditMenuInteraction *interaction = (UIEditMenuInteraction *)self.menuInteraction;
    [interaction presentEditMenuWithConfiguration:configuration];
}
- (UIMenu *)editMenuInteraction:(UIEditMenuInteraction *)interaction
           menuForConfiguration:(UIEditMenuConfiguration *)configuration
               suggestedActions:(NSArray<UIMenuElement *> *)suggestedActions API_AVAILABLE(ios(16.0)) {
    UIAction *copy = [UIAction actionWithTitle:@"Copy" image:nil identifier:nil handler:^(UIAction *action) {
        UIPasteboard.generalPasteboard.string = self.text;
        [interaction dismissMenu];
    }];
    return [UIMenu menuWithChildren:[suggestedActions arrayByAddingObject:copy]];
}
- (void)editMenuInteraction:(UIEditMenuInteraction *)interaction
    willDismissMenuForConfiguration:(UIEditMenuConfiguration *)configuration
                           animator:(id<UIEditMenuInteractionAnimating>)animator API_AVAILABLE(ios(16.0)) {
    [animator addCompletion:^{
        NSLog(@"%@ at %@", configuration.identifier, NSStringFromCGPoint(configuration.sourcePoint));
    }];
}
- (UIContextMenuConfiguration *)contextMenuInteraction:(UIContextMenuInteraction *)interaction
                        configurationForMenuAtLocation:(CGPoint)location {
    return nil;
}
@end
)"},
        {"VideoLayerAndLivePhotoEditsThroughPhotosUI", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>
#import <PhotosUI/PhotosUI.h>

@interface TDZoomVideoView : UIView
@property (nonatomic, weak, readonly) AVPlayerLayer *videoPlayerLayer;
@property (nonatomic, strong) AVPlayerItem *videoPlayerItem;
@end

@implementation TDZoomVideoView
- (void)play {
    AVPlayer *player = [AVPlayer playerWithPlayerItem:self.videoPlayerItem];
    AVPlayerLayer *layer = [AVPlayerLayer playerLayerWithPlayer:player];
    [self.layer addSublayer:layer];
    [player play];
}
- (void)muteLivePhotoOf:(PHAsset *)asset input:(PHContentEditingInput *)input {
    PHLivePhotoEditingContext *context = [[PHLivePhotoEditingContext alloc] initWithLivePhotoEditingInput:input];
    context.audioVolume = 0;
    context.frameProcessor = ^CIImage *(id<PHLivePhotoFrame> frame, NSError **error) {
        return frame.type == PHLivePhotoFrameTypePhoto ? frame.image : nil;
    };
    PHContentEditingOutput *output = [[PHContentEditingOutput alloc] initWithContentEditingInput:input];
    output.adjustmentData = [[PHAdjustmentData alloc] initWithFormatIdentifier:@"com.example.mute"
                                                                 formatVersion:@"1.0"
                                                                          data:[NSData data]];
    NSLog(@"%f %@ %@", CMTimeGetSeconds(context.photoTime), input.fullSizeImageURL, input.adjustmentData.formatIdentifier);
    [context saveLivePhotoToOutput:output options:nil completionHandler:^(BOOL success, NSError *error) {
        NSLog(@"%d %@ %@", success, error, output.renderedContentURL);
    }];
}
@end
)"},
        {"LivePhotoViewAndPhotoPicker", onIOS("14.0"), R"(
#import <PhotosUI/PhotosUI.h>

@interface TDZoomImageView : UIView <PHLivePhotoViewDelegate, PHPickerViewControllerDelegate>
@property (nonatomic, strong, readonly) PHLivePhotoView *livePhotoView;
@end

@implementation TDZoomImageView
@synthesize livePhotoView = _livePhotoView;
- (PHLivePhotoView *)livePhotoView {
    if (!_livePhotoView) {
        _livePhotoView = [[PHLivePhotoView alloc] init];
        _livePhotoView.delegate = self;
        _livePhotoView.hidden = YES;
    }
    return _livePhotoView;
}
- (void)show:(PHLivePhoto *)livePhoto {
    self.livePhotoView.livePhoto = livePhoto;
    self.livePhotoView.hidden = NO;
    [self.livePhotoView startPlaybackWithStyle:PHLivePhotoViewPlaybackStyleHint];
    UIImage *badge = [PHLivePhotoView livePhotoBadgeImageWithOptions:PHLivePhotoBadgeOptionsOverContent];
    NSLog(@"%@ %@", badge, NSStringFromCGSize(livePhoto.size));
}
- (void)livePhotoView:(PHLivePhotoView *)livePhotoView didEndPlaybackWithStyle:(PHLivePhotoViewPlaybackStyle)playbackStyle {
}
- (UIViewController *)picker {
    PHPickerConfiguration *configuration = [[PHPickerConfiguration alloc] initWithPhotoLibrary:[PHPhotoLibrary sharedPhotoLibrary]];
    configuration.selectionLimit = 3;
    configuration.filter = [PHPickerFilter anyFilterMatchingSubfilters:@[PHPickerFilter.imagesFilter, PHPickerFilter.livePhotosFilter]];
    PHPickerViewController *picker = [[PHPickerViewController alloc] initWithConfiguration:configuration];
    picker.delegate = self;
    return picker;
}
- (void)picker:(PHPickerViewController *)picker didFinishPicking:(NSArray<PHPickerResult *> *)results {
    NSLog(@"%@", results.firstObject.assetIdentifier);
}
@end
)"},
        {"PhotosThroughModules", on("iPhoneOS", "arm64-apple-ios14.0", true), R"(
@import Photos;
@import PhotosUI;

NSUInteger TDCountImages(void) {
    return [PHAsset fetchAssetsWithMediaType:PHAssetMediaTypeImage options:nil].count;
}
)"},
        {"PhotoLibraryOnTheMac", on("MacOSX", "x86_64-apple-macosx10.15"), R"(
#import <Cocoa/Cocoa.h>
#import <Photos/Photos.h>

void TDThumbnail(PHAsset *asset, void (^done)(NSImage *image)) {
    [[PHImageManager defaultManager] requestImageForAsset:asset targetSize:NSMakeSize(64, 64) contentMode:PHImageContentModeAspectFit options:nil resultHandler:^(NSImage *result, NSDictionary *info) {
        done(result);
    }];
}
)"},
        {"ScreenCoordinateSpacesModesAndScenes", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDOrientationHelper : NSObject
@end

@implementation TDOrientationHelper
+ (CGRect)fixedFrameOf:(UIView *)view {
    UIScreen *screen = view.window.windowScene.screen;
    CGRect frame = [view convertRect:view.bounds toCoordinateSpace:screen.coordinateSpace];
    return [screen.coordinateSpace convertRect:frame toCoordinateSpace:screen.fixedCoordinateSpace];
}
+ (void)describe:(UIScreen *)screen {
    for (UIScreenMode *mode in screen.availableModes) {
        NSLog(@"%@ %f", NSStringFromCGSize(mode.size), mode.pixelAspectRatio);
    }
    NSLog(@"%d %@ %@", screen.isCaptured, screen.mirroredScreen, screen.currentMode);
    CADisplayLink *link = [screen displayLinkWithTarget:self selector:@selector(tick:)];
    [link addToRunLoop:[NSRunLoop mainRunLoop] forMode:NSRunLoopCommonModes];
}
+ (void)tick:(CADisplayLink *)link {
}
+ (void)rotate:(UIViewController *)controller {
    UIWindowScene *scene = controller.view.window.windowScene;
    CGFloat statusBarHeight = CGRectGetHeight(scene.statusBarManager.statusBarFrame);
    NSLog(@"%f %d", statusBarHeight, scene.statusBarManager.isStatusBarHidden);
    UIWindowSceneGeometryPreferencesIOS *preferences = [[UIWindowSceneGeometryPreferencesIOS alloc] initWithInterfaceOrientations:UIInterfaceOrientationMaskLandscapeRight];
    [scene requestGeometryUpdateWithPreferences:preferences errorHandler:^(NSError *error) {
        NSLog(@"%@", error);
    }];
    [controller setNeedsUpdateOfSupportedInterfaceOrientations];
}
@end
)"},
        {"AppearanceOfTablesBarsAndControls", onIOS("15.0"), R"(
#import <UIKit/UIKit.h>

void TDApplyTheme(UITableView *tableView, UITableViewHeaderFooterView *header, UISegmentedControl *segmented,
                  UISlider *slider, UISearchBar *searchBar, UINavigationItem *item, UIBarButtonItem *barItem,
                  UITextField *field, UITabBar *tabBar) {
    tableView.sectionIndexColor = [UIColor darkGrayColor];
    tableView.sectionIndexBackgroundColor = [UIColor clearColor];
    tableView.sectionIndexTrackingBackgroundColor = [UIColor clearColor];
    tableView.sectionHeaderTopPadding = 0;
    CGRect headerRect = [tableView rectForHeaderInSection:0];
    header.backgroundView = [[UIView alloc] initWithFrame:headerRect];
    header.detailTextLabel.text = @"detail";
    [segmented setTitleTextAttributes:@{NSForegroundColorAttributeName: [UIColor whiteColor]} forState:UIControlStateSelected];
    [segmented setBackgroundImage:[UIImage new] forState:UIControlStateNormal barMetrics:UIBarMetricsDefault];
    [segmented setDividerImage:[UIImage new] forLeftSegmentState:UIControlStateNormal rightSegmentState:UIControlStateSelected barMetrics:UIBarMetricsDefault];
    [segmented setContentPositionAdjustment:UIOffsetMake(2, 0) forSegmentType:UISegmentedControlSegmentRight barMetrics:UIBarMetricsDefault];
    segmented.selectedSegmentTintColor = [UIColor blueColor];
    [slider setThumbImage:[UIImage new] forState:UIControlStateNormal];
    slider.thumbTintColor = slider.minimumTrackTintColor;
    UIOffset offset = [searchBar positionAdjustmentForSearchBarIcon:UISearchBarIconSearch];
    UIImage *fieldImage = [searchBar searchFieldBackgroundImageForState:UIControlStateNormal];
    NSLog(@"%f %@", offset.horizontal, fieldImage);
    item.backButtonDisplayMode = UINavigationItemBackButtonDisplayModeMinimal;
    [barItem setBackButtonTitlePositionAdjustment:UIOffsetMake(0, -60) forBarMetrics:UIBarMetricsDefault];
    NSMutableDictionary<NSAttributedStringKey, id> *attributes = [field.defaultTextAttributes mutableCopy];
    attributes[NSKernAttributeName] = @1;
    field.defaultTextAttributes = attributes;
    tableView.automaticallyAdjustsScrollIndicatorInsets = NO;
    UITabBarAppearance *appearance = [[UITabBarAppearance alloc] init];
    UITabBarItemAppearance *itemAppearance = [[UITabBarItemAppearance alloc] initWithStyle:UITabBarItemAppearanceStyleStacked];
    itemAppearance.normal.titleTextAttributes = @{NSFontAttributeName: [UIFont systemFontOfSize:10]};
    itemAppearance.selected.iconColor = [UIColor redColor];
    itemAppearance.normal.badgeBackgroundColor = [UIColor orangeColor];
    appearance.stackedLayoutAppearance = itemAppearance;
    appearance.inlineLayoutAppearance = itemAppearance;
    tabBar.standardAppearance = appearance;
}
)"},
        {"DocumentPreviewsWithQuickLookOnIOS", onIOS("13.0"), R"(
#import <QuickLook/QuickLook.h>
@interface TDPreview : NSObject <QLPreviewControllerDataSource, QLPreviewControllerDelegate>
@property (nonatomic, copy) NSArray<NSURL *> *files;
@end
@implementation TDPreview
- (UIViewController *)controller {
    QLPreviewController *preview = [[QLPreviewController alloc] init];
    preview.dataSource = self;
    preview.delegate = self;
    preview.currentPreviewItemIndex = 0;
    if ([QLPreviewController canPreviewItem:self.files.firstObject]) { [preview reloadData]; }
    return preview;
}
- (NSInteger)numberOfPreviewItemsInPreviewController:(QLPreviewController *)controller { return (NSInteger)self.files.count; }
- (id<QLPreviewItem>)previewController:(QLPreviewController *)controller previewItemAtIndex:(NSInteger)index { return self.files[(NSUInteger)index]; }
- (void)previewControllerDidDismiss:(QLPreviewController *)controller { NSLog(@"%@", controller.currentPreviewItem.previewItemURL); }
@end
)"},
        {"CameraDiscoveryByDeviceType", onIOS("13.0"), R"(
#import <AVFoundation/AVFoundation.h>

NSArray<AVCaptureDevice *> *TDCameras(void) {
    NSArray<AVCaptureDeviceType> *types = @[AVCaptureDeviceTypeBuiltInWideAngleCamera, AVCaptureDeviceTypeBuiltInDualCamera];
    AVCaptureDeviceDiscoverySession *session =
        [AVCaptureDeviceDiscoverySession discoverySessionWithDeviceTypes:types
                                                               mediaType:AVMediaTypeVideo
                                                                position:AVCaptureDevicePositionUnspecified];
    AVCaptureDevice *front = [AVCaptureDevice defaultDeviceWithDeviceType:AVCaptureDeviceTypeBuiltInWideAngleCamera
                                                                mediaType:AVMediaTypeVideo
                                                                 position:AVCaptureDevicePositionFront];
    NSLog(@"%@ %@", front.deviceType, front.localizedName);
    return session.devices;
}
)"},
        {"AudioSessionFilePlayerConverterAndRamps", onIOS("8.0"), R"(
#import <AVFoundation/AVFoundation.h>
#import <AudioToolbox/AudioToolbox.h>
#import <Accelerate/Accelerate.h>

@interface TDAudioEngine : NSObject
@property (nonatomic, assign) AudioUnit playerUnit;
@end

@implementation TDAudioEngine
- (void)start {
    AVAudioSession *session = [AVAudioSession sharedInstance];
    NSError *error = nil;
    [session setCategory:AVAudioSessionCategoryPlayAndRecord withOptions:AVAudioSessionCategoryOptionMixWithOthers error:&error];
    [session setMode:AVAudioSessionModeMeasurement error:&error];
    [session setPreferredSampleRate:44100.0 error:&error];
    [session setPreferredIOBufferDuration:0.005 error:&error];
    [session overrideOutputAudioPort:AVAudioSessionPortOverrideSpeaker error:&error];
    NSLog(@"%f %f %f %f %d", session.preferredSampleRate, session.IOBufferDuration, session.inputLatency,
          session.outputLatency, session.inputAvailable);
    for (AVAudioSessionPortDescription *port in session.currentRoute.outputs) {
        if ([port.portType isEqualToString:AVAudioSessionPortHeadphones]) {
            NSLog(@"%@", port.portName);
        }
    }
    [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(interruption:) name:AVAudioSessionInterruptionNotification object:nil];
    [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(routeChange:) name:AVAudioSessionRouteChangeNotification object:nil];
}
- (void)interruption:(NSNotification *)notification {
    if ([notification.userInfo[AVAudioSessionInterruptionTypeKey] unsignedIntegerValue] == AVAudioSessionInterruptionTypeBegan) {
        NSLog(@"interrupted");
    }
}
- (void)routeChange:(NSNotification *)notification {
    AVAudioSessionRouteChangeReason reason = [notification.userInfo[AVAudioSessionRouteChangeReasonKey] unsignedIntegerValue];
    NSLog(@"%lu", (unsigned long)reason);
}
- (void)play:(AudioFileID)file frames:(UInt32)frames {
    AudioFilePacketTableInfo packetInfo;
    UInt32 size = sizeof(packetInfo);
    if (AudioFileGetProperty(file, kAudioFilePropertyPacketTableInfo, &size, &packetInfo) == noErr) {
        frames = (UInt32)packetInfo.mNumberValidFrames;
    }
    AudioUnitSetProperty(_playerUnit, kAudioUnitProperty_ScheduledFileIDs, kAudioUnitScope_Global, 0, &file, sizeof(file));
    ScheduledAudioFileRegion region = {
        .mTimeStamp = { .mFlags = kAudioTimeStampSampleTimeValid, .mSampleTime = 0 },
        .mAudioFile = file,
        .mStartFrame = 0,
        .mFramesToPlay = frames,
    };
    AudioUnitSetProperty(_playerUnit, kAudioUnitProperty_ScheduledFileRegion, kAudioUnitScope_Global, 0, &region, sizeof(region));
    UInt32 prime = 0;
    AudioUnitSetProperty(_playerUnit, kAudioUnitProperty_ScheduledFilePrime, kAudioUnitScope_Global, 0, &prime, sizeof(prime));
    AudioUnitSetParameter(_playerUnit, kMultiChannelMixerParam_Volume, kAudioUnitScope_Input, 0, 1.0f, 0);
}
- (void)convert:(const AudioStreamBasicDescription *)from to:(const AudioStreamBasicDescription *)to {
    AudioConverterRef converter = NULL;
    if (AudioConverterNew(from, to, &converter) == noErr) {
        SInt32 channelMap[2] = {0, 0};
        AudioConverterSetProperty(converter, kAudioConverterChannelMap, sizeof(channelMap), channelMap);
        AudioConverterDispose(converter);
    }
}
- (BOOL)hasInputOn:(AUGraph)graph node:(AUNode)node unit:(AudioUnit)unit {
    UInt32 connected = 0;
    UInt32 size = sizeof(connected);
    AudioUnitGetProperty(unit, kAudioUnitProperty_IsInterAppConnected, kAudioUnitScope_Global, 0, &connected, &size);
    UInt32 count = 0;
    AUGraphCountNodeInteractions(graph, node, &count);
    AUNodeInteraction interactions[count];
    AUGraphGetNodeInteractions(graph, node, &count, interactions);
    for (UInt32 i = 0; i < count; i++) {
        if (interactions[i].nodeInteractionType == kAUNodeInteraction_Connection &&
            interactions[i].nodeInteraction.connection.destNode == node) {
            return YES;
        }
    }
    return connected != 0;
}
- (float)ramp:(float *)samples count:(vDSP_Length)count {
    float start = 0.0f, step = 0.01f, peak = 0.0f, mean = 0.0f;
    vDSP_Length peakIndex = 0;
    vDSP_vrampmul(samples, 1, &start, &step, samples, 1, count);
    vDSP_vrampmul2(samples, samples, 1, &start, &step, samples, samples, 1, count);
    vDSP_maxmgvi(samples, 1, &peak, &peakIndex, count);
    vDSP_meamgv(samples, 1, &mean, count);
    double doubles[4];
    vDSP_vspdp(samples, 1, doubles, 1, 4);
    return peak + mean + (float)doubles[0];
}
@end
)"},
        {"AccessibilityTraitsOnWatchOS", on("WatchOS", "arm64-apple-watchos10.0"), R"(
#import <UIKit/UIKit.h>

NSString *TDTraitName(UIAccessibilityTraits traits) {
    NSDictionary<NSNumber *, NSString *> *names = @{
        @(UIAccessibilityTraitButton): @"Button",
        @(UIAccessibilityTraitHeader): @"Header",
        @(UIAccessibilityTraitAdjustable): @"Adjustable",
        @(UIAccessibilityTraitToggleButton): @"ToggleButton",
    };
    UIAccessibilityPostNotification(UIAccessibilityAnnouncementNotification, @"changed");
    return names[@(traits)] ?: @"None";
}
)"},
        // The application object of a single-target watch app: whether it is in the foreground, and the notifications
        // of its life cycle (Bugsnag's run context on watchOS).
        {"WatchApplicationStateAndLifeCycleNotifications", on("WatchOS", "arm64_32-apple-watchos7.0"), R"(
#import <WatchKit/WatchKit.h>

@interface TDWatchDelegate : NSObject <WKApplicationDelegate>
@end

@implementation TDWatchDelegate
- (void)applicationDidBecomeActive {
    WKApplication *application = [WKApplication sharedApplication];
    if (application.applicationState == WKApplicationStateActive && !application.isApplicationRunningInDock) {
        [application registerForRemoteNotifications];
    }
}
- (void)observe {
    NSNotificationCenter *center = NSNotificationCenter.defaultCenter;
    for (NSNotificationName name in @[ WKApplicationDidBecomeActiveNotification, WKApplicationWillResignActiveNotification,
                                       WKApplicationWillEnterForegroundNotification,
                                       WKApplicationDidEnterBackgroundNotification ]) {
        [center addObserver:self selector:@selector(applicationDidBecomeActive) name:name object:nil];
    }
}
@end
)"},
        {"WatchComplicationsAndBackgroundRefreshTasks", on("WatchOS", "arm64_32-apple-watchos7.0"), R"(
#import <ClockKit/ClockKit.h>
#import <WatchKit/WatchKit.h>

@interface TDComplicationController : NSObject <CLKComplicationDataSource>
@end

@implementation TDComplicationController
- (void)getComplicationDescriptorsWithHandler:(void (^)(NSArray<CLKComplicationDescriptor *> *_Nonnull))handler {
    handler(@[[[CLKComplicationDescriptor alloc] initWithIdentifier:@"complication"
                                                         displayName:@"Steps"
                                                   supportedFamilies:CLKAllComplicationFamilies()]]);
}
- (void)getPrivacyBehaviorForComplication:(CLKComplication *)complication
                              withHandler:(void (^)(CLKComplicationPrivacyBehavior))handler {
    handler(CLKComplicationPrivacyBehaviorShowOnLockScreen);
}
- (void)getCurrentTimelineEntryForComplication:(CLKComplication *)complication
                                   withHandler:(void (^)(CLKComplicationTimelineEntry *_Nullable))handler {
    if (complication.family != CLKComplicationFamilyModularSmall) {
        handler(nil);
        return;
    }
    CLKComplicationTemplate *template = [[CLKComplicationTemplateModularSmallSimpleText alloc]
        initWithTextProvider:[CLKSimpleTextProvider textProviderWithText:@"42" shortText:@"4"]];
    handler([CLKComplicationTimelineEntry entryWithDate:[NSDate date] complicationTemplate:template]);
}
@end

@interface TDExtensionDelegate : NSObject <WKExtensionDelegate>
@end

@implementation TDExtensionDelegate
- (void)handleBackgroundTasks:(NSSet<WKRefreshBackgroundTask *> *)backgroundTasks {
    for (WKRefreshBackgroundTask *task in backgroundTasks) {
        if ([task isKindOfClass:[WKSnapshotRefreshBackgroundTask class]]) {
            WKSnapshotRefreshBackgroundTask *snapshotTask = (WKSnapshotRefreshBackgroundTask *)task;
            [snapshotTask setTaskCompletedWithDefaultStateRestored:YES
                                       estimatedSnapshotExpiration:[NSDate distantFuture]
                                                          userInfo:nil];
        } else if ([task isKindOfClass:[WKURLSessionRefreshBackgroundTask class]]) {
            NSLog(@"%@", ((WKURLSessionRefreshBackgroundTask *)task).sessionIdentifier);
            [task setTaskCompletedWithSnapshot:NO];
        } else {
            for (CLKComplication *complication in [CLKComplicationServer sharedInstance].activeComplications) {
                [[CLKComplicationServer sharedInstance] reloadTimelineForComplication:complication];
            }
            [task setTaskCompletedWithSnapshot:NO];
        }
    }
    [[WKExtension sharedExtension] scheduleBackgroundRefreshWithPreferredDate:[NSDate dateWithTimeIntervalSinceNow:900]
                                                                     userInfo:nil
                                                          scheduledCompletion:^(NSError *error) {}];
}
@end
)"},
        {"CollectionViewDelegateForwardingFocus", onIOS("11.0"), R"(
#import <UIKit/UIKit.h>

@interface TDAdapter : NSObject <UICollectionViewDelegate>
@property (nonatomic, weak) id<UICollectionViewDelegate> collectionViewDelegate;
@end

@implementation TDAdapter
- (BOOL)collectionView:(UICollectionView *)collectionView canFocusItemAtIndexPath:(NSIndexPath *)indexPath {
    return indexPath.item > 0;
}
- (NSIndexPath *)indexPathForPreferredFocusedViewInCollectionView:(UICollectionView *)collectionView {
    id<UICollectionViewDelegate> delegate = self.collectionViewDelegate;
    if ([delegate respondsToSelector:@selector(indexPathForPreferredFocusedViewInCollectionView:)]) {
        return [delegate indexPathForPreferredFocusedViewInCollectionView:collectionView];
    }
    return collectionView.remembersLastFocusedIndexPath ? nil : [NSIndexPath indexPathForItem:0 inSection:0];
}
@end
)"},
        {"TodayWidgetAndShareExtensionContexts", onIOS("10.0"), R"(
#import <UIKit/UIKit.h>
#import <NotificationCenter/NotificationCenter.h>

@interface TDTodayViewController : UIViewController <NCWidgetProviding>
@end

@implementation TDTodayViewController
- (void)viewDidLoad {
    [super viewDidLoad];
    if ([self.extensionContext respondsToSelector:@selector(setWidgetLargestAvailableDisplayMode:)]) {
        self.extensionContext.widgetLargestAvailableDisplayMode = NCWidgetDisplayModeExpanded;
    }
    CGSize compact = [self.extensionContext widgetMaximumSizeForDisplayMode:NCWidgetDisplayModeCompact];
    self.preferredContentSize = CGSizeMake(compact.width, 110);
}
- (void)widgetActiveDisplayModeDidChange:(NCWidgetDisplayMode)activeDisplayMode withMaximumSize:(CGSize)maxSize {
    self.preferredContentSize = activeDisplayMode == NCWidgetDisplayModeCompact ? maxSize : CGSizeMake(0, 300);
}
- (void)share {
    NSExtensionItem *item = self.extensionContext.inputItems.firstObject;
    NSLog(@"%@ %lu", item.attributedContentText.string, (unsigned long)item.attachments.count);
    NSExtensionItem *reply = [[NSExtensionItem alloc] init];
    reply.attributedTitle = [[NSAttributedString alloc] initWithString:@"done"];
    [self.extensionContext completeRequestReturningItems:@[reply] completionHandler:^(BOOL expired) {
        NSLog(@"expired %d", expired);
    }];
    [self.extensionContext openURL:[NSURL URLWithString:@"app://open"] completionHandler:nil];
}
@end
)"},
        {"SearchDisplayControllerOfOlderApps", onIOS("7.0"), R"(
#import <UIKit/UIKit.h>

@interface UIScrollView (TDEmptyState)
@property (nonatomic, weak) id emptyStateSource;
@end

@interface TDSearchViewController : UITableViewController <UISearchDisplayDelegate, UISearchBarDelegate>
@end

@implementation TDSearchViewController
- (void)viewDidLoad {
    [super viewDidLoad];
    self.searchDisplayController.searchResultsTableView.emptyStateSource = self;
    self.searchDisplayController.searchResultsTableView.tableFooterView = [UIView new];
    self.searchDisplayController.displaysSearchBarInNavigationBar = YES;
    UISearchBar *searchBar = self.searchDisplayController.searchBar;
    searchBar.placeholder = @"Search";
    [self.searchDisplayController setActive:NO animated:YES];
}
- (BOOL)searchDisplayController:(UISearchDisplayController *)controller
    shouldReloadTableForSearchString:(NSString *)searchString {
    return searchString.length > 0 && controller.isActive;
}
@end
)"},
        // A table of older apps indexed by the locale's collation, over the textured and flipside backgrounds and the
        // black status bar styles that iOS 7 retired.
        {"IndexedCollationTexturedBackgroundsAndBlackStatusBarsOfOlderApps", onIOS("6.0"), R"(
#import <UIKit/UIKit.h>

@interface TDIndexedTableController : UITableViewController
@property (nonatomic, copy) NSArray *sections;
@end

@implementation TDIndexedTableController
- (void)viewDidLoad {
    [super viewDidLoad];
    self.tableView.backgroundColor = [UIColor scrollViewTexturedBackgroundColor];
    self.view.superview.backgroundColor = [UIColor underPageBackgroundColor];
    self.navigationController.view.backgroundColor = [UIColor viewFlipsideBackgroundColor];
    [[UIApplication sharedApplication] setStatusBarStyle:UIStatusBarStyleBlackTranslucent];
    self.navigationController.navigationBar.barStyle = UIBarStyleBlack;
}
- (void)index:(NSArray *)names {
    UILocalizedIndexedCollation *collation = [UILocalizedIndexedCollation currentCollation];
    NSMutableArray *sections = [NSMutableArray arrayWithCapacity:collation.sectionTitles.count];
    for (NSUInteger i = 0; i < collation.sectionTitles.count; i++) {
        [sections addObject:[NSMutableArray array]];
    }
    for (NSString *name in names) {
        NSInteger section = [collation sectionForObject:name collationStringSelector:@selector(lowercaseString)];
        [sections[(NSUInteger)section] addObject:name];
    }
    self.sections = [collation sortedArrayFromArray:sections collationStringSelector:@selector(count)];
}
- (NSArray *)sectionIndexTitlesForTableView:(UITableView *)tableView {
    return [UILocalizedIndexedCollation currentCollation].sectionIndexTitles;
}
- (NSInteger)tableView:(UITableView *)tableView sectionForSectionIndexTitle:(NSString *)title atIndex:(NSInteger)index {
    return [[UILocalizedIndexedCollation currentCollation] sectionForSectionIndexTitleAtIndex:index];
}
- (UIStatusBarStyle)preferredStatusBarStyle {
    return UIStatusBarStyleBlackOpaque;
}
@end
)"},
        {"AlertViewAndActionSheetDelegatesWithLandscapeBarItems", onIOS("7.0"), R"(
#import <UIKit/UIKit.h>

@interface TDAlertDelegate : NSObject <UIAlertViewDelegate, UIActionSheetDelegate>
@property (nonatomic, copy) void (^willShow)(id view);
@property (nonatomic, copy) void (^didShow)(id view);
@end

@implementation TDAlertDelegate
- (void)willPresentAlertView:(UIAlertView *)alertView { if (self.willShow) { self.willShow(alertView); } }
- (void)didPresentAlertView:(UIAlertView *)alertView { if (self.didShow) { self.didShow(alertView); } }
- (void)alertView:(UIAlertView *)alertView willDismissWithButtonIndex:(NSInteger)buttonIndex {}
- (BOOL)alertViewShouldEnableFirstOtherButton:(UIAlertView *)alertView {
    return [alertView textFieldAtIndex:0].text.length > 0;
}
- (void)willPresentActionSheet:(UIActionSheet *)actionSheet { if (self.willShow) { self.willShow(actionSheet); } }
- (void)didPresentActionSheet:(UIActionSheet *)actionSheet { if (self.didShow) { self.didShow(actionSheet); } }
- (void)actionSheet:(UIActionSheet *)actionSheet willDismissWithButtonIndex:(NSInteger)buttonIndex {}
- (void)actionSheet:(UIActionSheet *)actionSheet didDismissWithButtonIndex:(NSInteger)buttonIndex {}
@end

@interface TDToolbarController : UIViewController <UIAlertViewDelegate>
@property (nonatomic, weak) id<UIAlertViewDelegate> realDelegate;
@end

@implementation TDToolbarController
- (void)viewDidLoad {
    [super viewDidLoad];
    UIBarButtonItem *share = [[UIBarButtonItem alloc] initWithImage:[UIImage imageNamed:@"share"]
                                                landscapeImagePhone:[UIImage imageNamed:@"share-small"]
                                                              style:UIBarButtonItemStylePlain
                                                             target:self
                                                             action:@selector(share:)];
    share.landscapeImagePhoneInsets = UIEdgeInsetsMake(2, 0, -2, 0);
    share.possibleTitles = [NSSet setWithObjects:@"Share", @"Sharing…", nil];
    NSDictionary *attributes = [share titleTextAttributesForState:UIControlStateNormal];
    if (attributes == nil) { [share setTitleTextAttributes:@{} forState:UIControlStateNormal]; }
    self.navigationItem.rightBarButtonItem = share;
}
- (void)share:(id)sender {}
- (void)willPresentAlertView:(UIAlertView *)alertView {
    if ([self.realDelegate respondsToSelector:_cmd]) { [self.realDelegate willPresentAlertView:alertView]; }
}
@end
)"},
        {"AssetsLibraryGroupsAssetsAndRepresentations", onIOS("8.0"), R"(
#import <UIKit/UIKit.h>
#import <AssetsLibrary/AssetsLibrary.h>

@interface TDAssetLoader : NSObject
@property (nonatomic, strong) ALAssetsLibrary *library;
@property (nonatomic, strong) NSMutableArray<UIImage *> *thumbnails;
@end

@implementation TDAssetLoader
- (void)load {
    self.library = [[ALAssetsLibrary alloc] init];
    self.thumbnails = [NSMutableArray array];
    NSMutableArray *urls = [NSMutableArray array];
    void (^assetEnumerator)(ALAsset *, NSUInteger, BOOL *) = ^(ALAsset *result, NSUInteger index, BOOL *stop) {
        NSString *assetType = [result valueForProperty:ALAssetPropertyType];
        if ([assetType isEqualToString:ALAssetTypePhoto] || [assetType isEqualToString:ALAssetTypeVideo]) {
            [urls addObject:[result valueForProperty:ALAssetPropertyURLs]];
            [self.thumbnails addObject:[UIImage imageWithCGImage:result.thumbnail]];
        }
    };
    [self.library enumerateGroupsWithTypes:ALAssetsGroupAll
        usingBlock:^(ALAssetsGroup *group, BOOL *stop) {
            [group setAssetsFilter:[ALAssetsFilter allPhotos]];
            NSLog(@"%@ has %ld", [group valueForProperty:ALAssetsGroupPropertyName], (long)group.numberOfAssets);
            [group enumerateAssetsWithOptions:NSEnumerationReverse usingBlock:assetEnumerator];
        }
        failureBlock:^(NSError *error) {
            NSLog(@"denied %d", error.code == ALAssetsLibraryAccessUserDeniedError);
        }];
}
- (void)representationOf:(NSURL *)url {
    [self.library assetForURL:url
        resultBlock:^(ALAsset *asset) {
            ALAssetRepresentation *representation = asset.defaultRepresentation;
            UIImage *image = [UIImage imageWithCGImage:representation.fullScreenImage
                                                 scale:representation.scale
                                           orientation:(UIImageOrientation)representation.orientation];
            NSLog(@"%@ %@ %lld", image, representation.url, representation.size);
        }
        failureBlock:nil];
    [self.library writeImageDataToSavedPhotosAlbum:[NSData data]
                                          metadata:nil
                                   completionBlock:^(NSURL *assetURL, NSError *error) {
                                       NSLog(@"%@", assetURL);
                                   }];
}
@end
)"},
        // A registration form's public header that names the password rules type, built as a module.
        {"PasswordRulesOfARegistrationFormInAModule", on("iPhoneOS", "arm64-apple-ios12.0", true), R"(
@import UIKit;

@interface TDRegistrationForm : NSObject
@property (nonatomic, copy, nullable) UITextInputPasswordRules *passwordRules;
@end

@implementation TDRegistrationForm
- (void)applyTo:(UITextField *)field {
    self.passwordRules = [UITextInputPasswordRules passwordRulesWithDescriptor:@"required: lower; minlength: 8;"];
    field.secureTextEntry = YES;
    field.passwordRules = self.passwordRules;
    NSLog(@"%@", field.passwordRules.passwordRulesDescriptor);
}
@end
)"},
        // A document app's Quick Look extensions: a data-based preview provider that replies with a PDF document or
        // an image file, a view controller that prepares previews of files and Spotlight items, a thumbnail extension
        // that draws into the context it is given, and the app's file list, which asks the generator for each
        // representation as it is made and saves the best one.
        {"QuickLookPreviewAndThumbnailExtensions", onIOS("15.0"), R"(
#import <UIKit/UIKit.h>
#import <QuickLook/QuickLook.h>
#import <QuickLookThumbnailing/QuickLookThumbnailing.h>
#import <PDFKit/PDFKit.h>

@interface PreviewProvider : QLPreviewProvider <QLPreviewingController>
@end

@implementation PreviewProvider
- (void)providePreviewForFileRequest:(QLFilePreviewRequest *)request
                   completionHandler:(void (^)(QLPreviewReply *_Nullable, NSError *_Nullable))handler {
    if ([request.fileURL.pathExtension isEqualToString:@"png"]) {
        handler([[QLPreviewReply alloc] initWithFileURL:request.fileURL], nil);
        return;
    }
    QLPreviewReply *reply = [[QLPreviewReply alloc]
         initForPDFWithPageSize:CGSizeMake(612, 792)
        documentCreationBlock:^PDFDocument *_Nullable(QLPreviewReply *replyToUpdate, NSError **error) {
            replyToUpdate.title = request.fileURL.lastPathComponent;
            return [[PDFDocument alloc] initWithURL:request.fileURL];
        }];
    handler(reply, nil);
}
@end

@interface TDPreviewViewController : UIViewController <QLPreviewingController>
@property (nonatomic, strong) UITextView *textView;
@end

@implementation TDPreviewViewController
- (void)preparePreviewOfFileAtURL:(NSURL *)url completionHandler:(void (^)(NSError *_Nullable))handler {
    NSError *error = nil;
    self.textView.text = [NSString stringWithContentsOfURL:url encoding:NSUTF8StringEncoding error:&error];
    handler(error);
}
- (void)preparePreviewOfSearchableItemWithIdentifier:(NSString *)identifier
                                         queryString:(NSString *)queryString
                                   completionHandler:(void (^)(NSError *_Nullable))handler {
    self.textView.text = queryString ?: identifier;
    handler(nil);
}
@end

@interface TDThumbnailProvider : QLThumbnailProvider
@end

@implementation TDThumbnailProvider
- (void)provideThumbnailForFileRequest:(QLFileThumbnailRequest *)request
                     completionHandler:(void (^)(QLThumbnailReply *_Nullable, NSError *_Nullable))handler {
    UIImage *image = [UIImage imageWithContentsOfFile:request.fileURL.path];
    QLThumbnailReply *reply = [QLThumbnailReply replyWithContextSize:request.maximumSize
                                                        drawingBlock:^BOOL(CGContextRef context) {
                                                            CGContextDrawImage(context,
                                                                               CGRectMake(0, 0, 64, 64),
                                                                               image.CGImage);
                                                            return image != nil;
                                                        }];
    reply.extensionBadge = @"TD";
    handler(reply, nil);
}
@end

@interface TDFileCell : UITableViewCell
@property (nonatomic, strong) QLThumbnailGenerationRequest *request;
@end

@implementation TDFileCell
- (void)showThumbnailOf:(NSURL *)url {
    self.request = [[QLThumbnailGenerationRequest alloc]
          initWithFileAtURL:url
                       size:CGSizeMake(44, 44)
                      scale:UIScreen.mainScreen.scale
        representationTypes:QLThumbnailGenerationRequestRepresentationTypeLowQualityThumbnail |
                            QLThumbnailGenerationRequestRepresentationTypeThumbnail];
    [QLThumbnailGenerator.sharedGenerator
        generateRepresentationsForRequest:self.request
                            updateHandler:^(QLThumbnailRepresentation *thumbnail, QLThumbnailRepresentationType type,
                                            NSError *error) {
                                dispatch_async(dispatch_get_main_queue(), ^{
                                    self.imageView.image = thumbnail.UIImage;
                                });
                            }];
}
- (void)saveThumbnailTo:(NSURL *)destination {
    [QLThumbnailGenerator.sharedGenerator saveBestRepresentationForRequest:self.request
                                                               toFileAtURL:destination
                                                             asContentType:UTTypePNG
                                                         completionHandler:^(NSError *error) {
                                                             NSLog(@"%@", error.domain == QLThumbnailErrorDomain ? error : nil);
                                                         }];
}
- (void)prepareForReuse {
    [super prepareForReuse];
    if (self.request) [QLThumbnailGenerator.sharedGenerator cancelRequest:self.request];
}
@end
)"},
        // A file provider extension that shows a folder tree of its own in the Files app (as iSH does): items that
        // adopt the item protocol, an enumerator that pages through a folder, the extension's actions with their
        // handlers, placeholders through the manager, and the framework's errors.
        {"FileProviderExtensionItemsAndEnumerators", onIOS("11.0"), R"(
#import <FileProvider/FileProvider.h>
#import <MobileCoreServices/MobileCoreServices.h>

@interface TDItem : NSObject <NSFileProviderItem>
- (instancetype)initWithPath:(NSString *)path;
@property (readonly) NSString *path;
@end

@implementation TDItem
- (instancetype)initWithPath:(NSString *)path {
    if ((self = [super init])) _path = [path copy];
    return self;
}
- (NSFileProviderItemIdentifier)itemIdentifier {
    return self.path.length ? self.path : NSFileProviderRootContainerItemIdentifier;
}
- (NSFileProviderItemIdentifier)parentItemIdentifier { return self.path.stringByDeletingLastPathComponent; }
- (NSString *)filename { return self.path.lastPathComponent; }
- (NSString *)typeIdentifier { return (__bridge NSString *)kUTTypeFolder; }
- (NSFileProviderItemCapabilities)capabilities {
    return NSFileProviderItemCapabilitiesAllowsContentEnumerating | NSFileProviderItemCapabilitiesAllowsAddingSubItems |
           NSFileProviderItemCapabilitiesAllowsRenaming | NSFileProviderItemCapabilitiesAllowsDeleting;
}
- (NSNumber *)documentSize { return @0; }
@end

@interface TDEnumerator : NSObject <NSFileProviderEnumerator>
@property (strong) TDItem *folder;
@end

@implementation TDEnumerator
- (void)invalidate {}
- (void)enumerateItemsForObserver:(id<NSFileProviderEnumerationObserver>)observer startingAtPage:(NSFileProviderPage)page {
    NSArray<NSString *> *names = [NSFileManager.defaultManager contentsOfDirectoryAtPath:self.folder.path error:nil];
    if (names == nil) {
        [observer finishEnumeratingWithError:[NSError errorWithDomain:NSFileProviderErrorDomain
                                                                 code:NSFileProviderErrorNoSuchItem
                                                             userInfo:nil]];
        return;
    }
    NSMutableArray<id<NSFileProviderItem>> *items = [NSMutableArray array];
    for (NSString *name in names) [items addObject:[[TDItem alloc] initWithPath:[self.folder.path stringByAppendingPathComponent:name]]];
    [observer didEnumerateItems:items];
    [observer finishEnumeratingUpToPage:nil];
}
- (void)enumerateChangesForObserver:(id<NSFileProviderChangeObserver>)observer fromSyncAnchor:(NSFileProviderSyncAnchor)anchor {
    [observer didDeleteItemsWithIdentifiers:@[]];
    [observer finishEnumeratingChangesUpToSyncAnchor:anchor moreComing:NO];
}
@end

@interface TDExtension : NSFileProviderExtension
@end

@implementation TDExtension
- (nullable NSFileProviderItem)itemForIdentifier:(NSFileProviderItemIdentifier)identifier error:(NSError *_Nullable *)error {
    if ([identifier isEqualToString:NSFileProviderRootContainerItemIdentifier]) return [[TDItem alloc] initWithPath:@""];
    if (error) *error = [NSError fileProviderErrorForNonExistentItemWithIdentifier:identifier];
    return nil;
}
- (nullable NSURL *)URLForItemWithPersistentIdentifier:(NSFileProviderItemIdentifier)identifier {
    NSURL *storage = NSFileProviderManager.defaultManager.documentStorageURL;
    return [[storage URLByAppendingPathComponent:self.domain.pathRelativeToDocumentStorage]
        URLByAppendingPathComponent:identifier];
}
- (nullable NSFileProviderItemIdentifier)persistentIdentifierForItemAtURL:(NSURL *)url {
    return url.lastPathComponent;
}
- (void)providePlaceholderAtURL:(NSURL *)url completionHandler:(void (^)(NSError *_Nullable))completionHandler {
    NSError *error = nil;
    NSFileProviderItem item = [self itemForIdentifier:[self persistentIdentifierForItemAtURL:url] error:&error];
    if (item) [NSFileProviderManager writePlaceholderAtURL:[NSFileProviderManager placeholderURLForURL:url] withMetadata:item error:&error];
    completionHandler(error);
}
- (void)startProvidingItemAtURL:(NSURL *)url completionHandler:(void (^)(NSError *_Nullable))completionHandler {
    completionHandler(nil);
}
- (void)createDirectoryWithName:(NSString *)directoryName
         inParentItemIdentifier:(NSFileProviderItemIdentifier)parentItemIdentifier
              completionHandler:(void (^)(NSFileProviderItem _Nullable, NSError *_Nullable))completionHandler {
    completionHandler([[TDItem alloc] initWithPath:[parentItemIdentifier stringByAppendingPathComponent:directoryName]], nil);
}
- (void)deleteItemWithIdentifier:(NSFileProviderItemIdentifier)itemIdentifier completionHandler:(void (^)(NSError *_Nullable))completionHandler {
    [NSFileProviderManager.defaultManager signalEnumeratorForContainerItemIdentifier:NSFileProviderWorkingSetContainerItemIdentifier
                                                                   completionHandler:^(NSError *error) { completionHandler(error); }];
}
- (nullable id<NSFileProviderEnumerator>)enumeratorForContainerItemIdentifier:(NSFileProviderItemIdentifier)containerItemIdentifier
                                                                         error:(NSError **)error {
    TDEnumerator *enumerator = [TDEnumerator new];
    enumerator.folder = (TDItem *)[self itemForIdentifier:containerItemIdentifier error:error];
    return enumerator.folder ? enumerator : nil;
}
@end
)"},
        // An image picker that exports a video of the photo library to a file (as TZImagePickerController does): the
        // presets an asset is compatible with, an export session with a video composition that turns the track
        // upright, the statuses it ends in, the session that Photos makes itself, and a player item sought back to
        // its start.
        {"VideoExportWithACompositionThatTurnsTheTrack", onIOS("10.0"), R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>
#import <Photos/Photos.h>

@interface TDVideoExporter : NSObject
@end

@implementation TDVideoExporter
- (AVMutableVideoComposition *)uprightCompositionOf:(AVAsset *)asset {
    AVMutableVideoComposition *composition = [AVMutableVideoComposition videoComposition];
    AVAssetTrack *track = [asset tracksWithMediaType:AVMediaTypeVideo].firstObject;
    composition.frameDuration = CMTimeMake(1, 30);
    composition.renderSize = CGSizeMake(track.naturalSize.height, track.naturalSize.width);
    AVMutableVideoCompositionInstruction *instruction = [AVMutableVideoCompositionInstruction videoCompositionInstruction];
    instruction.timeRange = CMTimeRangeMake(kCMTimeZero, asset.duration);
    AVMutableVideoCompositionLayerInstruction *layer =
        [AVMutableVideoCompositionLayerInstruction videoCompositionLayerInstructionWithAssetTrack:track];
    [layer setTransform:CGAffineTransformRotate(CGAffineTransformMakeTranslation(track.naturalSize.height, 0), M_PI_2)
                 atTime:kCMTimeZero];
    instruction.layerInstructions = @[layer];
    composition.instructions = @[instruction];
    return composition;
}
- (void)export:(AVURLAsset *)asset to:(NSURL *)url completion:(void (^)(NSError *error))completion {
    NSString *preset = AVAssetExportPresetMediumQuality;
    if (![[AVAssetExportSession exportPresetsCompatibleWithAsset:asset] containsObject:preset]) return;
    AVAssetExportSession *session = [[AVAssetExportSession alloc] initWithAsset:asset presetName:preset];
    session.shouldOptimizeForNetworkUse = YES;
    session.timeRange = CMTimeRangeMake(kCMTimeZero, CMTimeMake(10, 1));
    session.outputFileType = [session.supportedFileTypes containsObject:AVFileTypeMPEG4] ? AVFileTypeMPEG4
                                                                                         : session.supportedFileTypes.firstObject;
    session.outputURL = url;
    AVMutableVideoComposition *composition = [self uprightCompositionOf:asset];
    if (composition.renderSize.width) session.videoComposition = composition;
    [session exportAsynchronouslyWithCompletionHandler:^{
        switch (session.status) {
            case AVAssetExportSessionStatusCompleted: completion(nil); break;
            case AVAssetExportSessionStatusFailed:
            case AVAssetExportSessionStatusCancelled: completion(session.error); break;
            case AVAssetExportSessionStatusUnknown:
            case AVAssetExportSessionStatusWaiting:
            case AVAssetExportSessionStatusExporting: break;
        }
    }];
}
- (void)exportVideo:(PHAsset *)asset to:(NSURL *)url {
    [[PHImageManager defaultManager] requestExportSessionForVideo:asset
                                                          options:nil
                                                     exportPreset:AVAssetExportPresetHighestQuality
                                                    resultHandler:^(AVAssetExportSession *session, NSDictionary *info) {
        session.outputURL = url;
        session.outputFileType = AVFileTypeMPEG4;
        [session exportAsynchronouslyWithCompletionHandler:^{ NSLog(@"%f", session.progress); }];
    }];
}
- (void)rewind:(AVPlayer *)player {
    [player.currentItem seekToTime:CMTimeMake(0, 1)];
    [player.currentItem seekToTime:kCMTimeZero toleranceBefore:kCMTimeZero toleranceAfter:kCMTimeZero];
}
@end
)"},
        // A photo grid of an app with access to some photos only (as TZImagePickerController's is): the picker in
        // which the user changes which ones, and a poster frame of a video over its encoded pixels.
        {"LimitedLibraryPickerAndPosterFramesOfVideos", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>
#import <PhotosUI/PhotosUI.h>

@interface TDPhotoGridController : UIViewController
@end

@implementation TDPhotoGridController
- (void)addMorePhotos {
    if (@available(iOS 15, *)) {
        [[PHPhotoLibrary sharedPhotoLibrary] presentLimitedLibraryPickerFromViewController:self
                                                                         completionHandler:^(NSArray<NSString *> *identifiers) {
            NSLog(@"%lu", (unsigned long)identifiers.count);
        }];
    } else if (@available(iOS 14, *)) {
        [[PHPhotoLibrary sharedPhotoLibrary] presentLimitedLibraryPickerFromViewController:self];
    }
}
- (UIImage *)posterOf:(AVAsset *)asset {
    AVAssetImageGenerator *generator = [AVAssetImageGenerator assetImageGeneratorWithAsset:asset];
    generator.appliesPreferredTrackTransform = YES;
    generator.apertureMode = AVAssetImageGeneratorApertureModeEncodedPixels;
    CGImageRef image = [generator copyCGImageAtTime:CMTimeMake(0, 30) actualTime:NULL error:NULL];
    if (!image) return nil;
    UIImage *poster = [UIImage imageWithCGImage:image];
    CGImageRelease(image);
    return poster;
}
@end
)"},
        // A share sheet item that gives the sheet a rich preview (LinkPresentation's metadata, its image handed over
        // through an item provider that the image writes itself into), imported as a module, as the Kodi remote does;
        // the preview fetched from the page itself and shown in a link view.
        {"ShareSheetItemWithALinkPreview", on("iPhoneOS", "arm64-apple-ios13.0", true), R"(
@import UIKit;
@import LinkPresentation;

@interface TDSharedItem : NSObject <UIActivityItemSource>
@property (nonatomic, strong) NSURL *url;
@property (nonatomic, copy) NSString *title;
@property (nonatomic, strong) UIImage *thumbnail;
@end

@implementation TDSharedItem
- (id)activityViewControllerPlaceholderItem:(UIActivityViewController *)activityViewController {
    return self.url;
}
- (id)activityViewController:(UIActivityViewController *)activityViewController
         itemForActivityType:(UIActivityType)activityType {
    return self.url;
}
- (LPLinkMetadata *)activityViewControllerLinkMetadata:(UIActivityViewController *)activityViewController {
    __auto_type meta = [LPLinkMetadata new];
    meta.originalURL = self.url;
    meta.URL = meta.originalURL;
    meta.title = self.title;
    meta.imageProvider = [[NSItemProvider alloc] initWithObject:self.thumbnail];
    return meta;
}
- (void)showPreviewIn:(UIView *)container {
    LPMetadataProvider *provider = [[LPMetadataProvider alloc] init];
    provider.timeout = 5;
    [provider startFetchingMetadataForURL:self.url
                        completionHandler:^(LPLinkMetadata *metadata, NSError *error) {
                            if (error.code == LPErrorMetadataFetchTimedOut || metadata == nil) return;
                            dispatch_async(dispatch_get_main_queue(), ^{
                                [container addSubview:[[LPLinkView alloc] initWithMetadata:metadata]];
                            });
                        }];
}
@end
)"},
        // A Twitter client that signs its requests with the system's Twitter account, as STTwitter's OS adapter does:
        // access asked of the account store, the request built for the service, signed with the account, and either
        // performed or handed over as a prepared URL request with a multipart image part; and the compose sheet.
        {"TwitterRequestSignedWithTheSystemAccount", onIOS("9.0"), R"(
#import <UIKit/UIKit.h>
#import <Accounts/Accounts.h>
#import <Social/Social.h>

@interface TDTwitterClient : NSObject
@property (nonatomic, strong) ACAccountStore *accountStore;
@property (nonatomic, strong) ACAccount *account;
@end

@implementation TDTwitterClient
- (void)signInWithCompletion:(void (^)(NSString *username, NSError *error))completion {
    self.accountStore = [[ACAccountStore alloc] init];
    ACAccountType *type = [self.accountStore accountTypeWithAccountTypeIdentifier:ACAccountTypeIdentifierTwitter];
    ACAccountStoreRequestAccessCompletionHandler handler = ^(BOOL granted, NSError *error) {
        if (!granted || !type.accessGranted) {
            completion(nil, error ?: [NSError errorWithDomain:ACErrorDomain code:ACErrorPermissionDenied userInfo:nil]);
            return;
        }
        NSArray *accounts = [self.accountStore accountsWithAccountType:type];
        self.account = accounts.lastObject;
        completion(self.account.username, nil);
    };
    [self.accountStore requestAccessToAccountsWithType:type options:nil completion:handler];
}
- (NSURLRequest *)postStatus:(NSString *)status image:(NSData *)png {
    NSURL *url = [NSURL URLWithString:@"https://api.twitter.com/1.1/statuses/update_with_media.json"];
    SLRequest *request = [SLRequest requestForServiceType:SLServiceTypeTwitter
                                            requestMethod:SLRequestMethodPOST
                                                      URL:url
                                               parameters:@{@"status" : status}];
    request.account = self.account;
    [request addMultipartData:png withName:@"media[]" type:@"image/png" filename:@"image.png"];
    return request.requestMethod == SLRequestMethodPOST ? [request preparedURLRequest] : nil;
}
- (void)fetchTimeline:(void (^)(NSInteger statusCode))completion {
    SLRequest *request = [SLRequest requestForServiceType:SLServiceTypeTwitter
                                            requestMethod:SLRequestMethodGET
                                                      URL:[NSURL URLWithString:@"https://api.twitter.com/1.1/statuses/home_timeline.json"]
                                               parameters:nil];
    request.account = self.account;
    [request performRequestWithHandler:^(NSData *responseData, NSHTTPURLResponse *urlResponse, NSError *error) {
        completion(urlResponse.statusCode);
    }];
}
- (void)composeFrom:(UIViewController *)presenter {
    if (![SLComposeViewController isAvailableForServiceType:SLServiceTypeTwitter]) return;
    SLComposeViewController *sheet = [SLComposeViewController composeViewControllerForServiceType:SLServiceTypeTwitter];
    [sheet setInitialText:@"Hello"];
    [sheet addURL:[NSURL URLWithString:@"https://example.com"]];
    sheet.completionHandler = ^(SLComposeViewControllerResult result) {
        if (result == SLComposeViewControllerResultDone) [presenter dismissViewControllerAnimated:YES completion:nil];
    };
    [presenter presentViewController:sheet animated:YES completion:nil];
}
@end
)"},
        // A command-line Mac tool that reverse-authenticates through the system account with an OAuth credential
        // and watches the store, importing both frameworks as modules, as STTwitter's command-line demos do.
        {"MacToolAuthenticatesWithAnAccountCredential", on("MacOSX", "x86_64-apple-macosx10.10", true), R"(
@import Foundation;
@import Accounts;
@import Social;

ACAccount *TDAccountWithToken(ACAccountStore *store, NSString *token, NSString *secret) {
    ACAccountType *type = [store accountTypeWithAccountTypeIdentifier:ACAccountTypeIdentifierTwitter];
    ACAccount *account = [[ACAccount alloc] initWithAccountType:type];
    account.credential = [[ACAccountCredential alloc] initWithOAuthToken:token tokenSecret:secret];
    [store saveAccount:account withCompletionHandler:^(BOOL success, NSError *error) {
        if (!success) NSLog(@"%@ %@", account.identifier, error);
    }];
    [[NSNotificationCenter defaultCenter] addObserverForName:ACAccountStoreDidChangeNotification
                                                      object:store
                                                       queue:nil
                                                  usingBlock:^(NSNotification *note) {
                                                      [store renewCredentialsForAccount:account
                                                                             completion:^(ACAccountCredentialRenewResult result, NSError *error) {
                                                          if (result == ACAccountCredentialRenewResultRejected) NSLog(@"%@", error);
                                                      }];
                                                  }];
    NSURL *url = [NSURL URLWithString:@"https://api.twitter.com/oauth/request_token"];
    SLRequest *request = [SLRequest requestForServiceType:SLServiceTypeTwitter requestMethod:SLRequestMethodPOST
                                                      URL:url parameters:@{@"x_auth_mode" : @"reverse_auth"}];
    request.account = account;
    NSLog(@"%@ %@", request.URL, [request.preparedURLRequest allHTTPHeaderFields]);
    return account;
}
)"},
        // A share extension that reads what it was given through the item providers of its input items: a URL or
        // text by type identifier, an image as an object of a class that reads itself out of items.
        {"ShareExtensionLoadsAttachmentsThroughItemProviders", onIOS("11.0"), R"(
#import <UIKit/UIKit.h>

@interface TDShareViewController : UIViewController
@end

@implementation TDShareViewController
- (void)viewDidLoad {
    [super viewDidLoad];
    NSExtensionItem *item = self.extensionContext.inputItems.firstObject;
    for (NSItemProvider *provider in item.attachments) {
        if ([provider hasItemConformingToTypeIdentifier:@"public.url"]) {
            [provider loadItemForTypeIdentifier:@"public.url"
                                        options:nil
                              completionHandler:^(id<NSSecureCoding> loaded, NSError *error) {
                                  NSURL *url = (NSURL *)loaded;
                                  NSLog(@"%@ %@", url.absoluteString, error.domain == NSItemProviderErrorDomain ? @"!" : @"");
                              }];
        } else if ([provider canLoadObjectOfClass:[UIImage class]]) {
            [provider loadObjectOfClass:[UIImage class]
                      completionHandler:^(id<NSItemProviderReading> object, NSError *error) {
                          UIImage *image = (UIImage *)object;
                          NSLog(@"%@ %@", NSStringFromCGSize(image.size), provider.suggestedName);
                      }];
        } else {
            [provider loadDataRepresentationForTypeIdentifier:provider.registeredTypeIdentifiers.firstObject
                                            completionHandler:^(NSData *data, NSError *error) {
                                                NSLog(@"%lu", (unsigned long)data.length);
                                            }];
        }
    }
    NSItemProvider *reply = [[NSItemProvider alloc] initWithObject:@"done"];
    [reply registerObject:[NSURL URLWithString:@"https://example.org"]
               visibility:NSItemProviderRepresentationVisibilityAll];
}
@end
)"},
        // A remote's torch button that follows whether the torch can be lit and is lit (observed by key path), and
        // lights it at the brightest level the device allows.
        {"TorchAvailabilityAndLevelOfTheCamera", onIOS("12.0"), R"(
#import <UIKit/UIKit.h>
#import <AVFoundation/AVFoundation.h>

@interface TDTorchButton : UIButton
@property (nonatomic, strong) AVCaptureDevice *device;
@end

@implementation TDTorchButton
- (void)refresh {
    self.enabled = self.device.hasTorch && self.device.torchAvailable;
    self.selected = self.device.torchActive && self.device.torchLevel > 0;
}
- (void)toggle {
    NSError *error = nil;
    if (![self.device lockForConfiguration:&error]) return;
    if (self.device.isTorchActive) {
        self.device.torchMode = AVCaptureTorchModeOff;
    } else if (self.device.isTorchAvailable) {
        [self.device setTorchModeOnWithLevel:AVCaptureMaxAvailableTorchLevel error:&error];
    }
    [self.device unlockForConfiguration];
    [self refresh];
}
@end
)"},
        // Bar items that stand apart from the shared glass background of iOS 26, and a screen with its own swipes
        // that turns off the navigation controller's content pop gesture, both behind an availability check (the Kodi
        // remote).
        {"SharedBarBackgroundsAndTheContentPopGestureOfIOS26", onIOS("15.0"), R"(
#import <UIKit/UIKit.h>

@interface TDRemoteViewController : UIViewController
@end

@implementation TDRemoteViewController
- (void)viewDidLoad {
    [super viewDidLoad];
    UIBarButtonItem *item = [[UIBarButtonItem alloc] initWithTitle:@"Off"
                                                             style:UIBarButtonItemStylePlain
                                                            target:self
                                                            action:@selector(turnOff)];
    if (@available(iOS 26.0, *)) {
        item.hidesSharedBackground = YES;
        self.navigationController.interactiveContentPopGestureRecognizer.enabled = NO;
    }
    self.navigationItem.rightBarButtonItem = item;
}
- (void)turnOff {
}
@end
)"},
        // A nature observation app's dates told relative to now ("2 hr. ago") and the GPS dictionary it writes into
        // a photo's metadata, the altitude's reference (above or below sea level) included (iNaturalist).
        {"RelativeDatesAndTheGPSDictionaryOfAPhoto", onIOS("13.0"), R"(
#import <UIKit/UIKit.h>
#import <CoreLocation/CoreLocation.h>
#import <ImageIO/ImageIO.h>

NSString *TDRelativeDate(NSDate *date) {
    static NSRelativeDateTimeFormatter *formatter = nil;
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        formatter = [[NSRelativeDateTimeFormatter alloc] init];
        formatter.dateTimeStyle = NSRelativeDateTimeFormatterStyleNumeric;
        formatter.unitsStyle = NSRelativeDateTimeFormatterUnitsStyleShort;
    });
    if (fabs(date.timeIntervalSinceNow) < 60) return [formatter localizedStringFromTimeInterval:0];
    return [formatter localizedStringForDate:date relativeToDate:[NSDate date]];
}

NSDictionary *TDGPSDictionary(CLLocation *location) {
    NSMutableDictionary *gps = [NSMutableDictionary dictionary];
    gps[(NSString *)kCGImagePropertyGPSLatitude] = @(fabs(location.coordinate.latitude));
    gps[(NSString *)kCGImagePropertyGPSLatitudeRef] = location.coordinate.latitude > 0 ? @"N" : @"S";
    gps[(NSString *)kCGImagePropertyGPSAltitude] = @(fabs(location.altitude));
    gps[(NSString *)kCGImagePropertyGPSAltitudeRef] = location.altitude > 0 ? @(0) : @(1);
    return gps;
}
)"},
        // Game controllers and their haptics on every platform that has them, and as modules.
        {"GameControllersHapticsMiceAndKeyboardsOfAStreamingClientOnIOS", onIOS("15.0"), kGameControllerSnippet},
        {"GameControllersHapticsMiceAndKeyboardsOfAStreamingClientOnTVOS", on("AppleTVOS", "arm64-apple-tvos15.0"),
         kGameControllerSnippet},
        {"GameControllersHapticsMiceAndKeyboardsOfAStreamingClientOnMacOS", on("MacOSX", "arm64-apple-macos12.0"),
         kGameControllerSnippet},
        {"GameControllersHapticsMiceAndKeyboardsOfAStreamingClientAsModules",
         on("iPhoneOS", "arm64-apple-ios15.0", true), kGameControllerSnippet},
        // A streaming client's display mode on tvOS and its keyboard field on iOS.
        {"DisplayModeOfAStreamOnTVOS", on("AppleTVOS", "arm64-apple-tvos13.0"), kStreamDisplayAndKeyboardSnippet},
        {"EditingGesturesKeptFromAStreamOnIOS", onIOS("13.0"), kStreamDisplayAndKeyboardSnippet},
        // A streaming client's hardware keyboard, mouse pointer, pencil hover and display link on the iPad
        // (Moonlight): keys by HID usage with their modifiers, the pointer hidden over the video's region, the
        // buttons' masks, a hovering pencil's height and angles, and the display link's frame rate range.
        {"KeysPointerPencilHoverAndFrameRatesOfAStreamOnTheIPad", onIOS("17.5"), R"(
#import <UIKit/UIKit.h>
#import <QuartzCore/QuartzCore.h>

@interface TDStreamView : UIView <UIPointerInteractionDelegate>
@end

@implementation TDStreamView
- (void)setUp {
    [self addInteraction:[[UIPointerInteraction alloc] initWithDelegate:self]];
    UIHoverGestureRecognizer *hover = [[UIHoverGestureRecognizer alloc] initWithTarget:self action:@selector(hovered:)];
    [self addGestureRecognizer:hover];
    CADisplayLink *link = [CADisplayLink displayLinkWithTarget:self selector:@selector(frame:)];
    link.preferredFrameRateRange = CAFrameRateRangeMake(60, 120, 120);
}

- (void)frame:(CADisplayLink *)link {
}

- (void)hovered:(UIHoverGestureRecognizer *)recognizer {
    CGFloat height = recognizer.zOffset, altitude = recognizer.altitudeAngle;
    CGFloat azimuth = [recognizer azimuthAngleInView:self];
    (void)height, (void)altitude, (void)azimuth;
}

- (UIPointerRegion *)pointerInteraction:(UIPointerInteraction *)interaction
                       regionForRequest:(UIPointerRegionRequest *)request
                          defaultRegion:(UIPointerRegion *)defaultRegion {
    CGPoint location = request.location;
    return CGRectContainsPoint(self.bounds, location) ? [UIPointerRegion regionWithRect:self.bounds identifier:nil] : nil;
}

- (UIPointerStyle *)pointerInteraction:(UIPointerInteraction *)interaction styleForRegion:(UIPointerRegion *)region {
    return [UIPointerStyle hiddenPointerStyle];
}

- (void)touchesBegan:(NSSet<UITouch *> *)touches withEvent:(UIEvent *)event {
    BOOL secondary = (event.buttonMask & UIEventButtonMaskForButtonNumber(2)) != 0;
    (void)secondary;
}

- (void)pressesBegan:(NSSet<UIPress *> *)presses withEvent:(UIPressesEvent *)event {
    for (UIPress *press in presses) {
        UIKey *key = press.key;
        if (key == nil) continue;
        switch (key.keyCode) {
        case UIKeyboardHIDUsageKeyboardA:
        case UIKeyboardHIDUsageKeypad1:
        case UIKeyboardHIDUsageKeyboardF13:
        case UIKeyboardHIDUsageKeyboardRightGUI:
            break;
        default:
            if (key.modifierFlags & UIKeyModifierShift) NSLog(@"%@", key.charactersIgnoringModifiers);
        }
    }
}
@end
)"},
        // The headroom of the screen's extended dynamic range that an image library decodes for (SDWebImage), on tvOS
        // as on iOS.
        {"ScreenHeadroomOfAnImageLibraryOnTVOS", on("AppleTVOS", "arm64-apple-tvos12.0"), R"(
#import <UIKit/UIKit.h>

double TDScreenHeadroom(BOOL potential) {
    CGFloat headroom = 1.0;
    if (@available(iOS 16.0, tvOS 16.0, *)) {
        UIScreen *screen = [UIScreen mainScreen];
        headroom = potential ? screen.potentialEDRHeadroom : screen.currentEDRHeadroom;
    }
    return headroom;
}
)"},
        // A host list's icons on tvOS (Moonlight TV): each image grows and tilts with its cell's focus, keeps the focus
        // effect to its own shape, and carries a badge in the content that moves with it.
        {"FocusedImagesWithOverlaysOfAHostListOnTVOS", on("AppleTVOS", "arm64-apple-tvos12.0"), R"(
#import <UIKit/UIKit.h>

UIImageView *TDHostIcon(UIImage *image, UIImage *badge) {
    UIImageView *icon = [[UIImageView alloc] initWithImage:image];
    icon.adjustsImageWhenAncestorFocused = YES;
    icon.masksFocusEffectToContents = YES;
    UIImageView *overlay = [[UIImageView alloc] initWithImage:badge];
    overlay.masksFocusEffectToContents = YES;
    overlay.adjustsImageWhenAncestorFocused = NO;
    [icon.overlayContentView addSubview:overlay];
    [overlay.topAnchor constraintEqualToAnchor:icon.focusedFrameGuide.topAnchor].active = YES;
    return icon;
}
)"},
        // A terminal's keys on the iPad's shortcuts bar (Blink's smart keys): its own groups of bar button items in
        // place of the suggestions, and a key view whose width follows its height within limits.
        {"ShortcutsBarGroupsAndDimensionAnchorsOfATerminal", onIOS("12.0"), R"(
#import <UIKit/UIKit.h>

@interface TDTerminalView : UIView
@end

@implementation TDTerminalView
- (void)placeKeys:(NSArray<UIBarButtonItem *> *)keys more:(UIBarButtonItem *)more {
    UITextInputAssistantItem *item = self.inputAssistantItem;
    UIBarButtonItemGroup *group = [[UIBarButtonItemGroup alloc] initWithBarButtonItems:keys representativeItem:more];
    item.allowsHidingShortcuts = NO;
    item.leadingBarButtonGroups = @[];
    item.trailingBarButtonGroups = group.isDisplayingRepresentativeItem ? @[] : @[group];
    (void)keys.firstObject.buttonGroup.representativeItem;
}
- (void)sizeKey:(UIView *)key {
    [key.widthAnchor constraintGreaterThanOrEqualToAnchor:key.heightAnchor multiplier:0.5].active = YES;
    [key.widthAnchor constraintLessThanOrEqualToAnchor:key.heightAnchor multiplier:2 constant:8].active = YES;
    [key.heightAnchor constraintGreaterThanOrEqualToAnchor:self.heightAnchor multiplier:0.2 constant:1].active = YES;
    [key.heightAnchor constraintLessThanOrEqualToAnchor:self.heightAnchor multiplier:1].active = YES;
}
@end
)"},
        // A media player's top shelf extension on tvOS (VLC): a section of recently played items, each with its images
        // for both screen scales, its shape, its progress and the deep links that showing and playing it open; and a
        // carousel of the same items with their details.
        {"TopShelfContentOfAMediaPlayerOnTVOS", on("AppleTVOS", "arm64-apple-tvos13.0"), R"(
#import <TVServices/TVServices.h>

@interface TDTopShelfProvider : TVTopShelfContentProvider
@end

@implementation TDTopShelfProvider
- (void)loadTopShelfContentWithCompletionHandler:(void (^)(id<TVTopShelfContent> _Nullable))completionHandler {
    NSMutableArray<TVTopShelfSectionedItem *> *items = [NSMutableArray array];
    NSMutableArray<TVTopShelfCarouselItem *> *slides = [NSMutableArray array];
    for (NSString *identifier in @[@"1", @"2"]) {
        NSURL *link = [NSURL URLWithString:[@"vlc://topshelf?id=" stringByAppendingString:identifier]];
        TVTopShelfSectionedItem *item = [[TVTopShelfSectionedItem alloc] initWithIdentifier:identifier];
        item.title = identifier;
        item.imageShape = TVTopShelfSectionedItemImageShapeHDTV;
        item.playbackProgress = 0.5;
        [item setImageURL:link forTraits:TVTopShelfItemImageTraitScreenScale1x | TVTopShelfItemImageTraitScreenScale2x];
        item.playAction = [[TVTopShelfAction alloc] initWithURL:link];
        item.displayAction = [[TVTopShelfAction alloc] initWithURL:item.playAction.URL];
        [items addObject:item];
        TVTopShelfCarouselItem *slide = [[TVTopShelfCarouselItem alloc] initWithIdentifier:item.identifier];
        slide.contextTitle = @"Continue";
        slide.duration = 90.0;
        slide.namedAttributes = @[[[TVTopShelfNamedAttribute alloc] initWithName:@"Cast" values:@[@"A", @"B"]]];
        [slides addObject:slide];
    }
    TVTopShelfItemCollection<TVTopShelfSectionedItem *> *section = [[TVTopShelfItemCollection alloc] initWithItems:items];
    section.title = @"Recent";
    CGSize size = [TVTopShelfSectionedContent imageSizeForImageShape:section.items.firstObject.imageShape];
    id<TVTopShelfContent> content = size.width > 0 ? [[TVTopShelfSectionedContent alloc] initWithSections:@[section]]
        : [[TVTopShelfCarouselContent alloc] initWithStyle:TVTopShelfCarouselContentStyleDetails items:slides];
    completionHandler(content);
}
@end

void TDRecentItemsChanged(void) { [TVTopShelfContentProvider topShelfContentDidChange]; }
)"},
        // The top shelf of an older tvOS app, before content providers: a provider of sectioned content items whose
        // images, shapes and URLs it sets, and the notification that they changed.
        {"TopShelfItemsOfAnOlderProviderOnTVOS", on("AppleTVOS", "arm64-apple-tvos11.0"), R"(
#import <TVServices/TVServices.h>

@interface TDServiceProvider : NSObject <TVTopShelfProvider>
@end

@implementation TDServiceProvider
- (TVTopShelfContentStyle)topShelfStyle { return TVTopShelfContentStyleSectioned; }
- (NSArray<TVContentItem *> *)topShelfItems {
    TVContentIdentifier *sectionIdentifier = [[TVContentIdentifier alloc] initWithIdentifier:@"recent" container:nil];
    TVContentItem *section = [[TVContentItem alloc] initWithContentIdentifier:sectionIdentifier];
    section.title = @"Recent";
    TVContentIdentifier *identifier = [[TVContentIdentifier alloc] initWithIdentifier:@"1" container:sectionIdentifier];
    TVContentItem *item = [[TVContentItem alloc] initWithContentIdentifier:identifier];
    item.imageShape = TVContentItemImageShapeHDTV;
    [item setImageURL:[NSURL URLWithString:@"file:///poster.png"] forTraits:TVContentItemImageTraitScreenScale2x];
    item.displayURL = [NSURL URLWithString:@"app://show/1"];
    item.playURL = [NSURL URLWithString:@"app://play/1"];
    section.topShelfItems = @[item];
    CGSize size = TVTopShelfImageSizeForShape(item.imageShape, self.topShelfStyle);
    return size.width > 0 ? @[section] : @[];
}
- (void)itemsChanged {
    [[NSNotificationCenter defaultCenter] postNotificationName:TVTopShelfItemsDidChangeNotification object:nil];
}
@end
)"},
        // A chat client's messaging intents, as IRCCloud writes them: the intents extension's handler resolves the
        // recipients and content of a message and sends it (its attachments' files too), the app donates what the user
        // sent with the recipient's picture made from a UIKit image, offers an "Add to Siri" button and its sheets,
        // and reports the advertising identifier.
        {"MessagingIntentsDonatedAndHandledWithSiriViews", onIOS("14.0"), R"(
#import <UIKit/UIKit.h>
#import <UserNotifications/UserNotifications.h>
#import <IntentsUI/IntentsUI.h>
#import <AdSupport/AdSupport.h>

@interface INSendMessageAttachment (TDFileAttachments)
@property INFile *file;
@end

@interface TDSendMessageHandler : NSObject <INSendMessageIntentHandling>
@property (nonatomic, copy) void (^pending)(INSendMessageIntentResponse *response);
@end

@implementation TDSendMessageHandler
- (INSendMessageRecipientResolutionResult *)resolvePerson:(INPerson *)person {
    if ([person.customIdentifier hasPrefix:@"chat://"]) {
        INPersonResolutionResult *result = [INPersonResolutionResult successWithResolvedPerson:person];
        return [[INSendMessageRecipientResolutionResult alloc] initWithPersonResolutionResult:result];
    }
    INPersonHandle *handle = [[INPersonHandle alloc] initWithValue:person.displayName type:INPersonHandleTypeUnknown];
    INPerson *match = [[INPerson alloc] initWithPersonHandle:handle nameComponents:nil displayName:person.displayName
                                                       image:[INImage imageNamed:@"Avatar"] contactIdentifier:nil
                                            customIdentifier:@"chat://1/me"];
    if (match.personHandle.type == INPersonHandleTypeUnknown) {
        return (INSendMessageRecipientResolutionResult *)
            [INPersonResolutionResult disambiguationWithPeopleToDisambiguate:@[ match ]];
    }
    return [INSendMessageRecipientResolutionResult
        unsupportedForReason:INSendMessageRecipientUnsupportedReasonNoHandleForLabel];
}
- (void)resolveRecipientsForSendMessage:(INSendMessageIntent *)intent
                             completion:(void (^)(NSArray<INSendMessageRecipientResolutionResult *> *))completion {
    NSMutableArray *results = [NSMutableArray array];
    for (INPerson *person in intent.recipients) [results addObject:[self resolvePerson:person]];
    completion(results.count ? results : @[ [INSendMessageRecipientResolutionResult needsValue] ]);
}
- (void)resolveContentForSendMessage:(INSendMessageIntent *)intent
                      withCompletion:(void (^)(INStringResolutionResult *))completion {
    if (intent.attachments.count > 1) {
        completion([INStringResolutionResult unsupported]);
    } else {
        completion(intent.content.length ? [INStringResolutionResult successWithResolvedString:intent.content]
                                         : [INStringResolutionResult needsValue]);
    }
}
- (void)confirmSendMessage:(INSendMessageIntent *)intent completion:(void (^)(INSendMessageIntentResponse *))completion {
    int code = INSendMessageIntentResponseCodeReady;
    completion([[INSendMessageIntentResponse alloc] initWithCode:code userActivity:nil]);
}
- (void)handleSendMessage:(INSendMessageIntent *)intent completion:(void (^)(INSendMessageIntentResponse *))completion {
    INSendMessageAttachment *attachment = intent.attachments.firstObject;
    INFile *file = attachment.audioMessageFile ? attachment.audioMessageFile : attachment.file;
    NSLog(@"%@ %@ %lu", file.filename, file.typeIdentifier, (unsigned long)file.data.length);
    self.pending = completion;
    self.pending([[INSendMessageIntentResponse alloc] initWithCode:INSendMessageIntentResponseCodeSuccess
                                                      userActivity:nil]);
}
@end

@interface TDIntentHandler : INExtension
@end

@implementation TDIntentHandler
- (id)handlerForIntent:(INIntent *)intent {
    return [intent isKindOfClass:INSendMessageIntent.class] ? [[TDSendMessageHandler alloc] init] : nil;
}
@end

@interface TDChatViewController : UIViewController <INUIAddVoiceShortcutButtonDelegate,
                                                    INUIAddVoiceShortcutViewControllerDelegate,
                                                    INUIEditVoiceShortcutViewControllerDelegate>
@end

@implementation TDChatViewController
- (void)donateMessageTo:(NSString *)nick picture:(UIImage *)picture {
    INImage *image = [INImage imageWithUIImage:picture];
    INPerson *person = [[INPerson alloc]
        initWithPersonHandle:[[INPersonHandle alloc] initWithValue:nick type:INPersonHandleTypeUnknown]
              nameComponents:nil displayName:nick image:image contactIdentifier:nil
            customIdentifier:[NSString stringWithFormat:@"chat://%i/%@", 1, nick]];
    INSendMessageIntent *intent = [[INSendMessageIntent alloc] initWithRecipients:@[ person ]
                                                              outgoingMessageType:INOutgoingMessageTypeOutgoingMessageText
                                                                          content:nil
                                                               speakableGroupName:nil
                                                           conversationIdentifier:nick
                                                                      serviceName:nil
                                                                           sender:nil
                                                                      attachments:nil];
    [intent setImage:image forParameterNamed:@"speakableGroupName"];
    INInteraction *interaction = [[INInteraction alloc] initWithIntent:intent response:nil];
    interaction.direction = INInteractionDirectionOutgoing;
    [interaction donateInteractionWithCompletion:^(NSError *error) {
        if (error) NSLog(@"Intent donation failed: %@", error);
    }];
    UNNotificationCategory *category = [UNNotificationCategory categoryWithIdentifier:@"buffer_msg"
                                                                              actions:@[]
                                                                    intentIdentifiers:@[ INSendMessageIntentIdentifier ]
                                                                              options:UNNotificationCategoryOptionNone];
    (void)category;
}
- (void)viewDidLoad {
    [super viewDidLoad];
    INUIAddVoiceShortcutButton *button = [[INUIAddVoiceShortcutButton alloc] initWithStyle:INUIAddVoiceShortcutButtonStyleAutomatic];
    NSUserActivity *activity = [[NSUserActivity alloc] initWithActivityType:@"com.example.chat.open"];
    button.shortcut = [[INShortcut alloc] initWithUserActivity:activity];
    button.delegate = self;
    [self.view addSubview:button];
    NSLog(@"%@", [ASIdentifierManager sharedManager].advertisingIdentifier.UUIDString);
}
- (void)presentAddVoiceShortcutViewController:(INUIAddVoiceShortcutViewController *)controller
                    forAddVoiceShortcutButton:(INUIAddVoiceShortcutButton *)button {
    controller.delegate = self;
    [self presentViewController:controller animated:YES completion:nil];
}
- (void)presentEditVoiceShortcutViewController:(INUIEditVoiceShortcutViewController *)controller
                     forAddVoiceShortcutButton:(INUIAddVoiceShortcutButton *)button {
    controller.delegate = self;
    [self presentViewController:controller animated:YES completion:nil];
}
- (void)addVoiceShortcutViewController:(INUIAddVoiceShortcutViewController *)controller
            didFinishWithVoiceShortcut:(INVoiceShortcut *)voiceShortcut
                                 error:(NSError *)error {
    NSLog(@"%@ %@", voiceShortcut.invocationPhrase, voiceShortcut.identifier.UUIDString);
    [controller dismissViewControllerAnimated:YES completion:nil];
}
- (void)addVoiceShortcutViewControllerDidCancel:(INUIAddVoiceShortcutViewController *)controller {
    [controller dismissViewControllerAnimated:YES completion:nil];
}
- (void)editVoiceShortcutViewController:(INUIEditVoiceShortcutViewController *)controller
                 didUpdateVoiceShortcut:(INVoiceShortcut *)voiceShortcut
                                  error:(NSError *)error {
    [controller dismissViewControllerAnimated:YES completion:nil];
}
- (void)editVoiceShortcutViewController:(INUIEditVoiceShortcutViewController *)controller
    didDeleteVoiceShortcutWithIdentifier:(NSUUID *)identifier {
    [[INVoiceShortcutCenter sharedCenter] getAllVoiceShortcutsWithCompletion:^(NSArray<INVoiceShortcut *> *shortcuts,
                                                                                NSError *error) {
        NSLog(@"%lu left", (unsigned long)shortcuts.count);
    }];
}
- (void)editVoiceShortcutViewControllerDidCancel:(INUIEditVoiceShortcutViewController *)controller {
    [controller dismissViewControllerAnimated:YES completion:nil];
}
@end

@interface TDSiriSnippetViewController : UIViewController <INUIHostedViewControlling, INUIHostedViewSiriProviding>
@end

@implementation TDSiriSnippetViewController
- (BOOL)displaysMessage { return YES; }
- (void)configureViewForParameters:(NSSet<INParameter *> *)parameters
                     ofInteraction:(INInteraction *)interaction
               interactiveBehavior:(INUIInteractiveBehavior)interactiveBehavior
                           context:(INUIHostedViewContext)context
                        completion:(void (^)(BOOL, NSSet<INParameter *> *, CGSize))completion {
    INParameter *content = [INParameter parameterForClass:[INSendMessageIntent class] keyPath:@"content"];
    BOOL shown = [parameters containsObject:content] && context == INUIHostedViewContextSiriSnippet;
    completion(shown, shown ? [NSSet setWithObject:content] : [NSSet set], self.extensionContext.hostedViewMaximumAllowedSize);
}
@end
)"},
        // The tweet sheet and a signed request of an app written for iOS 5, before the Social framework.
        {"TweetSheetAndRequestOfAnIOS5App", onIOS("5.1"), R"(
#import <UIKit/UIKit.h>
#import <Twitter/Twitter.h>

@interface TDTweeter : NSObject
@end

@implementation TDTweeter
- (void)tweet:(NSString *)text image:(UIImage *)image from:(UIViewController *)presenter {
    if (![TWTweetComposeViewController canSendTweet]) return;
    TWTweetComposeViewController *sheet = [[TWTweetComposeViewController alloc] init];
    [sheet setInitialText:text];
    [sheet addImage:image];
    [sheet addURL:[NSURL URLWithString:@"https://example.com"]];
    sheet.completionHandler = ^(TWTweetComposeViewControllerResult result) {
        if (result == TWTweetComposeViewControllerResultDone) [presenter dismissModalViewControllerAnimated:YES];
    };
    [presenter presentModalViewController:sheet animated:YES];
}
- (void)timelineOf:(ACAccount *)account {
    NSURL *url = [NSURL URLWithString:@"https://api.twitter.com/1/statuses/home_timeline.json"];
    TWRequest *request = [[TWRequest alloc] initWithURL:url parameters:nil requestMethod:TWRequestMethodGET];
    request.account = account;
    [request performRequestWithHandler:^(NSData *data, NSHTTPURLResponse *response, NSError *error) {
        NSLog(@"%ld %@", (long)response.statusCode, [request signedURLRequest].URL);
    }];
}
@end
)"},
        // A text editor written before iOS 13 names the writing direction by UIKit's older name where the SDK's
        // declarations use NSWritingDirection: both are one type, and the older constants are values of it.
        {"OlderWritingDirectionNameOfATextEditor", onIOS("12.0"), R"(
#import <UIKit/UIKit.h>

@interface TDSelectionRect : UITextSelectionRect
@property (nonatomic) UITextWritingDirection writingDirection;
@end

@implementation TDSelectionRect
@synthesize writingDirection = _writingDirection;
@end

@interface TDTextView : UIView
@property (nonatomic) UITextWritingDirection baseDirection;
- (UITextWritingDirection)baseWritingDirectionForPosition:(UITextPosition *)position
                                              inDirection:(UITextStorageDirection)direction;
@end

@implementation TDTextView
- (UITextWritingDirection)baseWritingDirectionForPosition:(UITextPosition *)position
                                              inDirection:(UITextStorageDirection)direction {
    return self.baseDirection;
}
- (void)adoptDirectionOf:(UITextSelectionRect *)rect {
    NSWritingDirection direction = rect.writingDirection;
    switch (direction) {
    case UITextWritingDirectionRightToLeft:
        self.baseDirection = NSWritingDirectionRightToLeft;
        break;
    case UITextWritingDirectionLeftToRight:
    case UITextWritingDirectionNatural:
        self.baseDirection = direction;
        break;
    }
}
@end
)"},
        {"AdvertisingIdentifierOnTVOS", on("AppleTVOS", "arm64-apple-tvos13.0"), kAdvertisingIdentifierSnippet},
        {"AdvertisingIdentifierOnMacOS", on("MacOSX", "x86_64-apple-macosx10.14"), kAdvertisingIdentifierSnippet},
    };
    // Callers receive the same static vector every time; nothing here copies it, and the reference
    // stays valid for the life of the program.
    return cases;
}

// An empty fixture: each parameterized test gets its MobileCase only through GetParam(), and no
// state is shared between cases.
class SDKStandInMobileFrameworkTest : public ::testing::TestWithParam<MobileCase> {};

// Runs expectCleanParse once per entry of mobileCases(). The outcome of each case, a clean parse
// or a reported failure, rests on that helper, and the cases do not depend on one another.
TEST_P(SDKStandInMobileFrameworkTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Uses the case's own name as the parameter suffix instead of Google Test's default running index.
// A failure in, say, the tvOS game controller case is then reported as
// Mobile/SDKStandInMobileFrameworkTest.ParsesWithoutErrorsOrWarnings/GameControllersHapticsMiceAndKeyboardsOfAStreamingClientOnTVOS.
// Its name also keeps the same filter value however the list is reordered.
std::string mobileCaseName(const ::testing::TestParamInfo<MobileCase> &info) { return info.param.name; }

// The "Mobile" prefix becomes the first part of each generated test name. ValuesIn walks the
// vector from mobileCases() when tests are registered, before main runs the suite.
INSTANTIATE_TEST_SUITE_P(Mobile, SDKStandInMobileFrameworkTest, ::testing::ValuesIn(mobileCases()), mobileCaseName);

// PhotosUI's views are UIKit's: a Mac file that imports the iOS framework does not find it.
TEST(SDKStandInMobileFrameworkTest, PhotosUIIsNotPartOfTheMacSDK) {
    // The snippet holds nothing but the import, so any problem the parse reports can only come
    // from that one line.
    const std::string code = "#import <PhotosUI/PhotosUI.h>\n";
    // Uses the same Mac settings as the PhotoLibraryOnTheMac case, which imports Photos on macOS
    // 10.15 and must parse cleanly. Together the two cases show that Photos is present on the Mac
    // while PhotosUI is not. The address of code is passed; code is declared first, so it outlives
    // unit.
    ParsedUnit unit(snippetPath("objective-c"), on("MacOSX", "x86_64-apple-macosx10.15"), &code);
    // Takes the problems as a vector of strings. Its size and first entry are all the assertions
    // below look at.
    const std::vector<std::string> problems = unit.problems();
    // Requires exactly one problem, so a follow-on diagnostic after the missing header also fails
    // the test. ASSERT_EQ returns from the test on failure, so problems.front() below is never
    // called on an empty vector. PrintToString puts every problem into the failure message.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // Checks the text of the one problem, not just its count. find returns std::string::npos when
    // the quoted header and "file not found" are absent, so some other single error cannot pass.
    // The message quotes the path as clang does: 'PhotosUI/PhotosUI.h' file not found.
    EXPECT_NE(problems.front().find("'PhotosUI/PhotosUI.h' file not found"), std::string::npos) << problems.front();
}

// TVServices, the top shelf of tvOS, is in the tvOS SDK alone: an iOS file that imports it does not find it.
TEST(SDKStandInMobileFrameworkTest, TVServicesIsNotPartOfTheIOSSDK) {
    // As in the test above, the import is the only line, so the import alone can cause the
    // expected problem.
    const std::string code = "#import <TVServices/TVServices.h>\n";
    // onIOS() with no argument targets arm64-apple-ios16.0. The tvOS top shelf cases import
    // TVServices under tvOS 11 and tvOS 13 and must parse cleanly, so this test and those cases
    // bound the framework to tvOS from both sides.
    ParsedUnit unit(snippetPath("objective-c"), onIOS(), &code);
    // The problems of this parse alone; nothing carries over from the Mac test above, since each
    // test builds its own ParsedUnit.
    const std::vector<std::string> problems = unit.problems();
    // Exactly one problem must be reported. Stopping here on any other count keeps front() below
    // from touching an empty vector, and the printed list shows every problem that appeared.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // The single problem must name this header as not found; for example, a syntax error would
    // leave find returning std::string::npos and fail the expectation.
    EXPECT_NE(problems.front().find("'TVServices/TVServices.h' file not found"), std::string::npos) << problems.front();
}

// The Accounts, Social, IntentsUI and Twitter frameworks are not in the tvOS SDK: a tvOS file that imports them does
// not find them.
TEST(SDKStandInMobileFrameworkTest, SocialAccountsIntentsUIAndTwitterAreNotPartOfTheTVSDK) {
    // Each const char* in the braced list is copied into a fresh std::string per iteration, which
    // the concatenations below need. The same four frameworks parse cleanly elsewhere: Accounts
    // and Social in the iOS 9 and macOS Twitter cases, IntentsUI in the iOS 14 messaging case, and
    // Twitter in the iOS 5.1 case. An ASSERT failure inside the loop returns from the whole test,
    // so headers after the failing one go unchecked in that run.
    for (const std::string header :
         {"Accounts/Accounts.h", "Social/Social.h", "IntentsUI/IntentsUI.h", "Twitter/Twitter.h"}) {
        // Builds a one-line snippet per header, for example "#import <Social/Social.h>\n", so each
        // parse sees a single import and nothing else.
        const std::string code = "#import <" + header + ">\n";
        // A new unit per header, parsed for tvOS 13, the same target as the
        // AdvertisingIdentifierOnTVOS case. Each import is therefore judged on its own, and one
        // missing header cannot mask another. code is declared just before unit inside the loop
        // body, so it outlives unit on every iteration.
        ParsedUnit unit(snippetPath("objective-c"), on("AppleTVOS", "arm64-apple-tvos13.0"), &code);
        // Collected afresh for each header; a problem from an earlier iteration never appears
        // here.
        const std::vector<std::string> problems = unit.problems();
        // One problem per header: the missing file alone. Any second diagnostic fails the test,
        // and the failure message lists all of them.
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        // The expected text is built from the header, for example "'Social/Social.h' file not
        // found". The single problem must therefore name the very header this iteration imported,
        // not any of the other three.
        EXPECT_NE(problems.front().find("'" + header + "' file not found"), std::string::npos) << problems.front();
    }
}

} // namespace
