/* NSScreen.h: the screens attached to the computer. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSGraphics.h>
#import <AppKit/NSColorSpace.h>
#import <AppKit/NSWindow.h>

@class NSColorSpace;

NS_ASSUME_NONNULL_BEGIN

@interface NSScreen : NSObject
@property (class, readonly, copy) NSArray<NSScreen *> *screens;
/* Nullable, so callers must handle the case where no screen can be reported; screens above is the
   full list. */
@property (class, readonly, nullable, strong) NSScreen *mainScreen;
/* In the global screen coordinates shared by all screens; visibleFrame below is the same area less
   the menu bar and Dock. */
@property (readonly) NSRect frame;
@property (readonly) NSRect visibleFrame;
/* Pixels per point. At 2.0, convertRectToBacking: turns a 100 by 50 point rect into 200 by 100
   pixels, and convertRectFromBacking: reverses it. */
@property (readonly) CGFloat backingScaleFactor API_AVAILABLE(macos(10.7));
@property (nullable, readonly, strong) NSColorSpace *colorSpace;
/* Component values above 1.0 are brighter than standard white. This is the current ceiling, which
   can change while the program runs; the two properties below give related ceilings for the same
   display. */
@property (readonly) CGFloat maximumExtendedDynamicRangeColorComponentValue API_AVAILABLE(macos(10.15));
@property (readonly) CGFloat maximumPotentialExtendedDynamicRangeColorComponentValue API_AVAILABLE(macos(10.15));
@property (readonly) CGFloat maximumReferenceExtendedDynamicRangeColorComponentValue API_AVAILABLE(macos(10.15));
@property (readonly, copy) NSString *localizedName API_AVAILABLE(macos(10.15));
@property (readonly, copy) NSDictionary<NSDeviceDescriptionKey, id> *deviceDescription;
@property (class, readonly, nullable, strong) NSScreen *deepestScreen;
@property (class, readonly) BOOL screensHaveSeparateSpaces API_AVAILABLE(macos(10.9));
@property (readonly) NSWindowDepth depth;
/* NS_RETURNS_INNER_POINTER: the array lives inside the screen object, so keep the screen alive
   while reading through the pointer. */
@property (readonly) const NSWindowDepth *supportedWindowDepths NS_RETURNS_INNER_POINTER;
- (BOOL)canRepresentDisplayGamut:(NSDisplayGamut)displayGamut API_AVAILABLE(macos(10.12));
- (NSRect)convertRectToBacking:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSRect)convertRectFromBacking:(NSRect)rect API_AVAILABLE(macos(10.7));
- (NSRect)backingAlignedRect:(NSRect)rect options:(NSAlignmentOptions)options API_AVAILABLE(macos(10.7));
/* Insets that keep content clear of screen areas that cannot show it, read together with the two
   auxiliary top areas that flank them. */
@property (readonly) NSEdgeInsets safeAreaInsets API_AVAILABLE(macos(12.0));
@property (readonly) NSRect auxiliaryTopLeftArea API_AVAILABLE(macos(12.0));
@property (readonly) NSRect auxiliaryTopRightArea API_AVAILABLE(macos(12.0));
@property (readonly) NSInteger maximumFramesPerSecond API_AVAILABLE(macos(12.0));
@property (readonly) CFTimeInterval minimumRefreshInterval API_AVAILABLE(macos(12.0));
@property (readonly) CFTimeInterval maximumRefreshInterval API_AVAILABLE(macos(12.0));
@property (readonly) CFTimeInterval displayUpdateGranularity API_AVAILABLE(macos(12.0));
@property (readonly) CFTimeInterval lastDisplayUpdateTimestamp API_AVAILABLE(macos(12.0));
- (CGFloat)userSpaceScaleFactor API_DEPRECATED("Use -convertRectToBacking: and -backingScaleFactor instead", macos(10.4, 10.7));
@end

APPKIT_EXTERN NSNotificationName const NSScreenColorSpaceDidChangeNotification API_AVAILABLE(macos(10.12));

NS_ASSUME_NONNULL_END
