/* NSSegmentedControl.h: segmented controls: a row of segments, each with a label or image, selected one or several at a time. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSCell.h>
#import <AppKit/NSUserInterfaceLayout.h>

NS_ASSUME_NONNULL_BEGIN

@class NSImage, NSMenu;

/* The tracking enum uses NSUInteger, while the style and distribution enums below are signed
   NSInteger. */
typedef NS_ENUM(NSUInteger, NSSegmentSwitchTracking) {
    /* SelectOne is 0, SelectAny 1 and Momentary 2. MomentaryAccelerator has no explicit value, so
       it takes the next one, 3. */
    NSSegmentSwitchTrackingSelectOne = 0,
    NSSegmentSwitchTrackingSelectAny = 1,
    NSSegmentSwitchTrackingMomentary = 2,
    NSSegmentSwitchTrackingMomentaryAccelerator API_AVAILABLE(macos(10.10.3))
};

/* The declared order does not match the values. Sorted by value, they are Automatic 0, Rounded 1,
   TexturedRounded 2, RoundRect 3, TexturedSquare 4, Capsule 5, SmallSquare 6, Separated 8, and no
   member holds 7. Code that stores or switches on these should use the names, not their positions
   in the list. */
typedef NS_ENUM(NSInteger, NSSegmentStyle) {
    NSSegmentStyleAutomatic = 0,
    NSSegmentStyleRounded = 1,
    NSSegmentStyleRoundRect = 3,
    NSSegmentStyleTexturedSquare = 4,
    NSSegmentStyleSmallSquare = 6,
    NSSegmentStyleSeparated API_AVAILABLE(macos(10.10)) = 8,
    NSSegmentStyleTexturedRounded API_AVAILABLE(macos(10.5)) = 2,
    NSSegmentStyleCapsule API_AVAILABLE(macos(10.5)) = 5
};

/* Fit is 0, Fill 1, FillEqually 2 and FillProportionally 3. The whole enum is marked available
   from macOS 10.13. */
typedef NS_ENUM(NSInteger, NSSegmentDistribution) {
    NSSegmentDistributionFit = 0,
    NSSegmentDistributionFill,
    NSSegmentDistributionFillEqually,
    NSSegmentDistributionFillProportionally
} API_AVAILABLE(macos(10.13));

/* A control subclass whose per-segment setters and getters come in pairs, each keyed by a segment
   index, mirroring those of NSSegmentedCell. */
@interface NSSegmentedControl : NSControl
@property NSInteger segmentCount;
@property NSInteger selectedSegment;
- (BOOL)selectSegmentWithTag:(NSInteger)tag;
- (void)setWidth:(CGFloat)width forSegment:(NSInteger)segment;
- (CGFloat)widthForSegment:(NSInteger)segment;
- (void)setImage:(nullable NSImage *)image forSegment:(NSInteger)segment;
- (nullable NSImage *)imageForSegment:(NSInteger)segment;
- (void)setLabel:(NSString *)label forSegment:(NSInteger)segment;
- (nullable NSString *)labelForSegment:(NSInteger)segment;
- (void)setMenu:(nullable NSMenu *)menu forSegment:(NSInteger)segment;
- (nullable NSMenu *)menuForSegment:(NSInteger)segment;
- (void)setSelected:(BOOL)selected forSegment:(NSInteger)segment;
- (BOOL)isSelectedForSegment:(NSInteger)segment;
- (void)setEnabled:(BOOL)enabled forSegment:(NSInteger)segment;
- (BOOL)isEnabledForSegment:(NSInteger)segment;
- (void)setToolTip:(nullable NSString *)toolTip forSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
- (nullable NSString *)toolTipForSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
- (void)setTag:(NSInteger)tag forSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
- (NSInteger)tagForSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
@property NSSegmentStyle segmentStyle;
@property NSSegmentSwitchTracking trackingMode API_AVAILABLE(macos(10.10.3));
/* This double is readonly and is read for the selected segment only; there is no setter. */
@property (readonly) double doubleValueForSelectedSegment API_AVAILABLE(macos(10.10.3));
/* The bezel color is copied and nullable, so nil is an accepted value. */
@property (nullable, copy) NSColor *selectedSegmentBezelColor API_AVAILABLE(macos(10.12.2));
/* selectedTag is readonly. Tags are set per segment with setTag:forSegment:, and a segment can be
   selected by its tag with selectSegmentWithTag:. */
@property (readonly) NSInteger selectedTag API_AVAILABLE(macos(10.4));
- (void)setImageScaling:(NSImageScaling)scaling forSegment:(NSInteger)segment API_AVAILABLE(macos(10.5));
- (NSImageScaling)imageScalingForSegment:(NSInteger)segment API_AVAILABLE(macos(10.5));
- (void)setAlignment:(NSTextAlignment)alignment forSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
- (NSTextAlignment)alignmentForSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
- (void)setShowsMenuIndicator:(BOOL)showsMenuIndicator forSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
- (BOOL)showsMenuIndicatorForSegment:(NSInteger)segment API_AVAILABLE(macos(10.13));
/* Distribution is available from macOS 10.13, a later release than the style and tracking
   properties above it. */
@property NSSegmentDistribution segmentDistribution API_AVAILABLE(macos(10.13));
@property (getter=isSpringLoaded) BOOL springLoaded API_AVAILABLE(macos(10.10.3));
/* indexOfSelectedItem is readonly and is marked available from macOS 10.14, later than
   selectedSegment. */
@property (readonly) NSInteger indexOfSelectedItem API_AVAILABLE(macos(10.14));
+ (instancetype)segmentedControlWithImages:(NSArray<NSImage *> *)images
                              trackingMode:(NSSegmentSwitchTracking)trackingMode
                                    target:(nullable id)target
                                    action:(nullable SEL)action API_AVAILABLE(macos(10.12));
+ (instancetype)segmentedControlWithLabels:(NSArray<NSString *> *)labels trackingMode:(NSSegmentSwitchTracking)trackingMode target:(nullable id)target action:(nullable SEL)action API_AVAILABLE(macos(10.12));
@end

NS_ASSUME_NONNULL_END
