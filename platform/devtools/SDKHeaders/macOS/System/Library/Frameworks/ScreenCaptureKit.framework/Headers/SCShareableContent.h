/* SCShareableContent.h: the applications, windows and displays a stream can capture, and how to ask for them. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

/* Until the end marker pointers are nonnull unless marked; here only a window's title and owning
   application and the completion handlers' arguments are nullable. */
NS_ASSUME_NONNULL_BEGIN

@class SCContentFilter;

/* The kind of content a filter selects, read from SCShareableContentInfo's or SCContentFilter's
   style; counting from None at 0, Application is 3. */
typedef NS_ENUM(NSInteger, SCShareableContentStyle) {
    SCShareableContentStyleNone,
    SCShareableContentStyleWindow,
    SCShareableContentStyleDisplay,
    SCShareableContentStyleApplication
} API_AVAILABLE(macos(14.0));

/* A capturable application; its processID is the same pid_t type that SBApplication's
   initWithProcessIdentifier takes. */
API_AVAILABLE(macos(12.3))
@interface SCRunningApplication : NSObject
@property (readonly) NSString *bundleIdentifier;
@property (readonly) NSString *applicationName;
@property (readonly) pid_t processID;
@end

API_AVAILABLE(macos(12.3))
@interface SCWindow : NSObject
@property (readonly) CGWindowID windowID;
@property (readonly) CGRect frame;
/* Nullable, so code that lists or matches windows by title must handle windows that have none. */
@property (readonly, nullable) NSString *title;
@property (readonly) NSInteger windowLayer;
/* Nullable, so a window may have no owning application and code must check before reading its
   fields. */
@property (readonly, nullable) SCRunningApplication *owningApplication;
@property (readonly, getter=isOnScreen) BOOL onScreen;
/* Needs macOS 13.1, later than the class's 12.3, so reading it on 12.3 through 13.0 needs an
   availability check. */
@property (readonly, getter=isActive) BOOL active API_AVAILABLE(macos(13.1));
@end

API_AVAILABLE(macos(12.3))
@interface SCDisplay : NSObject
@property (readonly) CGDirectDisplayID displayID;
@property (readonly) NSInteger width;
@property (readonly) NSInteger height;
@property (readonly) CGRect frame;
@end

API_AVAILABLE(macos(14.0))
@interface SCShareableContentInfo : NSObject
@property (readonly) SCShareableContentStyle style;
@property (readonly) float pointPixelScale;
@property (readonly) CGRect contentRect;
@end

API_AVAILABLE(macos(12.3))
@interface SCShareableContent : NSObject
+ (void)getShareableContentWithCompletionHandler:(void (^)(SCShareableContent *_Nullable shareableContent,
                                                           NSError *_Nullable error))completionHandler;
+ (void)getShareableContentExcludingDesktopWindows:(BOOL)excludeDesktopWindows
                               onScreenWindowsOnly:(BOOL)onScreenWindowsOnly
                                 completionHandler:(void (^)(SCShareableContent *_Nullable shareableContent,
                                                             NSError *_Nullable error))completionHandler;
+ (void)getShareableContentExcludingDesktopWindows:(BOOL)excludeDesktopWindows
                    onScreenWindowsOnlyBelowWindow:(SCWindow *)window
                                 completionHandler:(void (^)(SCShareableContent *_Nullable shareableContent,
                                                             NSError *_Nullable error))completionHandler;
+ (void)getShareableContentExcludingDesktopWindows:(BOOL)excludeDesktopWindows
                    onScreenWindowsOnlyAboveWindow:(SCWindow *)window
                                 completionHandler:(void (^)(SCShareableContent *_Nullable shareableContent,
                                                             NSError *_Nullable error))completionHandler;
+ (void)getCurrentProcessShareableContentWithCompletionHandler:
    (void (^)(SCShareableContent *_Nullable shareableContent, NSError *_Nullable error))completionHandler
    API_AVAILABLE(macos(14.4));
+ (SCShareableContentInfo *)infoForFilter:(SCContentFilter *)filter API_AVAILABLE(macos(14.0));
/* The three arrays are nonnull, so a query that finds nothing of a kind gives an empty array
   rather than nil; which windows appear depends on the options of the class method that built the
   object. */
@property (readonly) NSArray<SCWindow *> *windows;
@property (readonly) NSArray<SCDisplay *> *displays;
@property (readonly) NSArray<SCRunningApplication *> *applications;
@end

NS_ASSUME_NONNULL_END
