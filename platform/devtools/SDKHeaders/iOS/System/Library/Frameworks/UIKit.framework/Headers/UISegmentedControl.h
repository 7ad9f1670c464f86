/* UISegmentedControl.h: controls of mutually exclusive segments with titles or images. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIControl.h>
#import <UIKit/UIBarCommon.h>
#import <UIKit/UIGeometry.h>
#import <UIKit/NSAttributedString.h>

@class UIImage, UIColor;

NS_ASSUME_NONNULL_BEGIN

enum {
    /* A plain anonymous enum constant, -1, which selectedSegmentIndex holds when nothing is
       selected and which can be assigned to clear the selection. */
    UISegmentedControlNoSegment = -1
};

typedef NS_ENUM(NSInteger, UISegmentedControlSegment) {
    /* Picks which segments a content offset applies to: Any 0 means all, Left 1 the first, Center
       2 the inner ones, Right 3 the last, and Alone 4 the sole segment of a one-segment control.
       With three segments they are Left, Center and Right. */
    UISegmentedControlSegmentAny = 0,
    UISegmentedControlSegmentLeft = 1,
    UISegmentedControlSegmentCenter = 2,
    UISegmentedControlSegmentRight = 3,
    UISegmentedControlSegmentAlone = 4,
};

/* As a UIControl, it reports a user's change of selection to its targets through the value-changed
   control event. */
@interface UISegmentedControl : UIControl <NSCoding>
- (instancetype)initWithItems:(nullable NSArray *)items;
/* When YES, a touched segment is drawn selected only while it is being touched, so the control
   does not keep a visible selection. */
@property (nonatomic, getter=isMomentary) BOOL momentary;
/* Read-only; it changes only through the insert and remove methods. Valid indices run from 0 to
   this count minus one, so initWithItems: with three titles gives 3 and indices 0 to 2. */
@property (nonatomic, readonly) NSUInteger numberOfSegments;
- (void)insertSegmentWithTitle:(nullable NSString *)title atIndex:(NSUInteger)segment animated:(BOOL)animated;
- (void)insertSegmentWithImage:(nullable UIImage *)image atIndex:(NSUInteger)segment animated:(BOOL)animated;
- (void)removeSegmentAtIndex:(NSUInteger)segment animated:(BOOL)animated;
- (void)removeAllSegments;
- (void)setTitle:(nullable NSString *)title forSegmentAtIndex:(NSUInteger)segment;
- (nullable NSString *)titleForSegmentAtIndex:(NSUInteger)segment;
- (void)setEnabled:(BOOL)enabled forSegmentAtIndex:(NSUInteger)segment;
/* Signed, unlike the per-segment index parameters, so that it can hold
   UISegmentedControlNoSegment. */
@property (nonatomic) NSInteger selectedSegmentIndex;
- (void)setImage:(nullable UIImage *)image forSegmentAtIndex:(NSUInteger)segment;
- (nullable UIImage *)imageForSegmentAtIndex:(NSUInteger)segment;
- (void)setWidth:(CGFloat)width forSegmentAtIndex:(NSUInteger)segment;
- (CGFloat)widthForSegmentAtIndex:(NSUInteger)segment;
- (void)setContentOffset:(CGSize)offset forSegmentAtIndex:(NSUInteger)segment;
- (CGSize)contentOffsetForSegmentAtIndex:(NSUInteger)segment;
- (BOOL)isEnabledForSegmentAtIndex:(NSUInteger)segment;
/* When YES, segments whose width is left at 0 are sized to fit their content instead of sharing
   the width equally. */
@property (nonatomic) BOOL apportionsSegmentWidthsByContent API_AVAILABLE(ios(5.0));
@property (nullable, nonatomic, strong) UIColor *selectedSegmentTintColor API_AVAILABLE(ios(13.0)) UI_APPEARANCE_SELECTOR;
- (void)setBackgroundImage:(nullable UIImage *)backgroundImage
                  forState:(UIControlState)state
                barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)backgroundImageForState:(UIControlState)state
                                   barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setDividerImage:(nullable UIImage *)dividerImage
    forLeftSegmentState:(UIControlState)leftState
      rightSegmentState:(UIControlState)rightState
             barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)dividerImageForLeftSegmentState:(UIControlState)leftState
                                    rightSegmentState:(UIControlState)rightState
                                           barMetrics:(UIBarMetrics)barMetrics
    API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setTitleTextAttributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attributes
                      forState:(UIControlState)state API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable NSDictionary<NSAttributedStringKey, id> *)titleTextAttributesForState:(UIControlState)state
    API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setContentPositionAdjustment:(UIOffset)adjustment
                      forSegmentType:(UISegmentedControlSegment)leftCenterRightOrAlone
                          barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (UIOffset)contentPositionAdjustmentForSegmentType:(UISegmentedControlSegment)leftCenterRightOrAlone
                                         barMetrics:(UIBarMetrics)barMetrics
    API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
/* Divider images are keyed by the states of the two segments they separate. A divider between a
   selected left segment and a normal right one is set with UIControlStateSelected as leftState and
   UIControlStateNormal as rightState. */
@end

NS_ASSUME_NONNULL_END
