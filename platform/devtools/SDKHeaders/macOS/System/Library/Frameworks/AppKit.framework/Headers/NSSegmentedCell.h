/* NSSegmentedCell.h: the cells of segmented controls. */
#import <AppKit/NSActionCell.h>
#import <AppKit/NSSegmentedControl.h>

/* Only NSImage, NSMenu and NSView are forward-declared. The two enum types used below come from
   NSSegmentedControl.h, which is imported in full. */
@class NSImage, NSMenu, NSView;

NS_ASSUME_NONNULL_BEGIN

@interface NSSegmentedCell : NSActionCell
@property NSInteger segmentCount;
/* Segments are addressed by an NSInteger index throughout, in this property and in every
   per-segment setter and getter below. */
@property NSInteger selectedSegment;
- (void)setLabel:(NSString *)label forSegment:(NSInteger)segment;
- (nullable NSString *)labelForSegment:(NSInteger)segment;
- (void)setImage:(nullable NSImage *)image forSegment:(NSInteger)segment;
- (nullable NSImage *)imageForSegment:(NSInteger)segment;
- (void)drawSegment:(NSInteger)segment inFrame:(NSRect)frame withView:(NSView *)controlView;
- (BOOL)selectSegmentWithTag:(NSInteger)tag;
- (void)makeNextSegmentKey;
- (void)makePreviousSegmentKey;
/* NSSegmentSwitchTracking is an enum from NSSegmentedControl.h. An enum cannot be forward-declared
   like a class, which is why that header is imported. */
@property NSSegmentSwitchTracking trackingMode;
- (void)setWidth:(CGFloat)width forSegment:(NSInteger)segment;
- (CGFloat)widthForSegment:(NSInteger)segment;
- (void)setImageScaling:(NSImageScaling)scaling forSegment:(NSInteger)segment API_AVAILABLE(macos(10.5));
- (NSImageScaling)imageScalingForSegment:(NSInteger)segment API_AVAILABLE(macos(10.5));
- (void)setMenu:(nullable NSMenu *)menu forSegment:(NSInteger)segment;
- (nullable NSMenu *)menuForSegment:(NSInteger)segment;
- (void)setSelected:(BOOL)selected forSegment:(NSInteger)segment;
- (BOOL)isSelectedForSegment:(NSInteger)segment;
- (void)setEnabled:(BOOL)enabled forSegment:(NSInteger)segment;
- (BOOL)isEnabledForSegment:(NSInteger)segment;
- (void)setTag:(NSInteger)tag forSegment:(NSInteger)segment;
- (NSInteger)tagForSegment:(NSInteger)segment;
- (void)setToolTip:(nullable NSString *)toolTip forSegment:(NSInteger)segment;
- (nullable NSString *)toolTipForSegment:(NSInteger)segment;
/* The style property is marked available from macOS 10.5 and uses the NSSegmentStyle enum from the
   same imported header. */
@property NSSegmentStyle segmentStyle API_AVAILABLE(macos(10.5));
- (NSBackgroundStyle)interiorBackgroundStyleForSegment:(NSInteger)segment API_AVAILABLE(macos(10.5));
@end

NS_ASSUME_NONNULL_END
