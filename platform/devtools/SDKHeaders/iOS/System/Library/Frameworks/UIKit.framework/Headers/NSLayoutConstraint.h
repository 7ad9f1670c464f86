/* NSLayoutConstraint.h: Auto Layout constraints: relations between attributes of two items, with priorities. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>

/* A forward declaration with the generic parameter is enough for firstAnchor and secondAnchor,
   which only hold pointers. */
@class NSLayoutAnchor<AnchorType>;

NS_ASSUME_NONNULL_BEGIN

typedef float UILayoutPriority NS_TYPED_EXTENSIBLE_ENUM;
/* A priority is a float rather than a closed enum, and NS_TYPED_EXTENSIBLE_ENUM allows any value,
   so 751 or UILayoutPriorityDefaultHigh + 1 is valid. The named levels run 1000, 750, 510, 500,
   250 and 50, and 510 and 500 exist only for Mac Catalyst 13. */
static const UILayoutPriority UILayoutPriorityRequired API_AVAILABLE(ios(6.0)) = 1000;
static const UILayoutPriority UILayoutPriorityDefaultHigh API_AVAILABLE(ios(6.0)) = 750;
static const UILayoutPriority UILayoutPriorityDragThatCanResizeScene API_AVAILABLE(macCatalyst(13.0)) = 510;
static const UILayoutPriority UILayoutPrioritySceneSizeStayPut API_AVAILABLE(macCatalyst(13.0)) = 500;
static const UILayoutPriority UILayoutPriorityDefaultLow API_AVAILABLE(ios(6.0)) = 250;
static const UILayoutPriority UILayoutPriorityFittingSizeLevel API_AVAILABLE(ios(6.0)) = 50;

typedef NS_ENUM(NSInteger, UILayoutConstraintAxis) {
    UILayoutConstraintAxisHorizontal = 0,
    UILayoutConstraintAxisVertical = 1
};

typedef NS_ENUM(NSInteger, NSLayoutRelation) {
    /* Each value's sign matches its relation: −1 for less than or equal, 0 for equal, 1 for
       greater than or equal. */
    NSLayoutRelationLessThanOrEqual = -1,
    NSLayoutRelationEqual = 0,
    NSLayoutRelationGreaterThanOrEqual = 1,
};

typedef NS_ENUM(NSInteger, NSLayoutAttribute) {
    /* Values count up from Left = 1, giving Leading 5, Width 7, CenterY 10 and LastBaseline 11.
       Baseline is an alias that is also 11, so FirstBaseline takes 12 and the margin cases run
       from 13 to 20. NotAnAttribute is set explicitly to 0. */
    NSLayoutAttributeLeft = 1,
    NSLayoutAttributeRight,
    NSLayoutAttributeTop,
    NSLayoutAttributeBottom,
    NSLayoutAttributeLeading,
    NSLayoutAttributeTrailing,
    NSLayoutAttributeWidth,
    NSLayoutAttributeHeight,
    NSLayoutAttributeCenterX,
    NSLayoutAttributeCenterY,
    NSLayoutAttributeLastBaseline,
    NSLayoutAttributeBaseline = NSLayoutAttributeLastBaseline,
    NSLayoutAttributeFirstBaseline API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeLeftMargin API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeRightMargin API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeTopMargin API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeBottomMargin API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeLeadingMargin API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeTrailingMargin API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeCenterXWithinMargins API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeCenterYWithinMargins API_AVAILABLE(ios(8.0)),
    NSLayoutAttributeNotAnAttribute = 0
};

typedef NS_OPTIONS(NSUInteger, NSLayoutFormatOptions) {
    /* Each alignment flag is 1 shifted by its attribute's value: Left is 1 << 1 = 2, CenterX is 1
       << 9 = 512 and FirstBaseline is 1 << 12 = 4096. All of these fall within the 0xFFFF mask of
       bits 0 to 15. Direction uses bits 16 and 17 (LeftToRight 0x10000, RightToLeft 0x20000, mask
       0x30000), and spacing uses bit 19 (0x80000). LeadingToTrailing and EdgeToEdge are 0, so an
       option set has them whenever those bits are clear. */
    NSLayoutFormatAlignAllLeft = (1 << NSLayoutAttributeLeft),
    NSLayoutFormatAlignAllRight = (1 << NSLayoutAttributeRight),
    NSLayoutFormatAlignAllTop = (1 << NSLayoutAttributeTop),
    NSLayoutFormatAlignAllBottom = (1 << NSLayoutAttributeBottom),
    NSLayoutFormatAlignAllLeading = (1 << NSLayoutAttributeLeading),
    NSLayoutFormatAlignAllTrailing = (1 << NSLayoutAttributeTrailing),
    NSLayoutFormatAlignAllCenterX = (1 << NSLayoutAttributeCenterX),
    NSLayoutFormatAlignAllCenterY = (1 << NSLayoutAttributeCenterY),
    NSLayoutFormatAlignAllLastBaseline = (1 << NSLayoutAttributeLastBaseline),
    NSLayoutFormatAlignAllFirstBaseline API_AVAILABLE(ios(8.0)) = (1 << NSLayoutAttributeFirstBaseline),
    NSLayoutFormatAlignAllBaseline = NSLayoutFormatAlignAllLastBaseline,
    NSLayoutFormatAlignmentMask = 0xFFFF,
    NSLayoutFormatDirectionLeadingToTrailing = 0 << 16,
    NSLayoutFormatDirectionLeftToRight = 1 << 16,
    NSLayoutFormatDirectionRightToLeft = 2 << 16,
    NSLayoutFormatDirectionMask = 0x3 << 16,
    NSLayoutFormatSpacingEdgeToEdge API_AVAILABLE(ios(11.0)) = 0 << 19,
    NSLayoutFormatSpacingBaselineToBaseline API_AVAILABLE(ios(11.0)) = 1 << 19,
    NSLayoutFormatSpacingMask API_AVAILABLE(ios(11.0)) = 0x1 << 19,
};

/* The class needs iOS 6, but identifier needs 7, active with activateConstraints: and
   deactivateConstraints: need 8, and the anchor properties need 10. Code for older systems must
   check before using them. */
API_AVAILABLE(ios(6.0))
@interface NSLayoutConstraint : NSObject

+ (NSArray<NSLayoutConstraint *> *)constraintsWithVisualFormat:(NSString *)format
                                                       options:(NSLayoutFormatOptions)opts
                                                       metrics:(nullable NSDictionary<NSString *, id> *)metrics
                                                         views:(NSDictionary<NSString *, id> *)views;
+ (instancetype)constraintWithItem:(id)view1
                         attribute:(NSLayoutAttribute)attr1
                         relatedBy:(NSLayoutRelation)relation
                            toItem:(nullable id)view2
                         attribute:(NSLayoutAttribute)attr2
                        multiplier:(CGFloat)multiplier
                          constant:(CGFloat)c;

/* Properties without nonatomic are atomic. Only priority, shouldBeArchived, constant, active and
   identifier are settable here; the items, attributes, anchors, relation and multiplier are
   read-only. */
@property UILayoutPriority priority;
@property BOOL shouldBeArchived;
/* Weak, so the constraint doesn't keep its items alive, and each reads nil after its object is
   freed. secondItem is nullable, matching the nullable toItem of constraintWithItem:. */
@property (nullable, readonly, weak) id firstItem;
@property (nullable, readonly, weak) id secondItem;
@property (readonly) NSLayoutAttribute firstAttribute;
@property (readonly) NSLayoutAttribute secondAttribute;
/* firstAnchor is nonnull while secondAnchor may be nil, mirroring the nullable second item. */
@property (readonly, copy) NSLayoutAnchor *firstAnchor API_AVAILABLE(ios(10.0));
@property (readonly, copy, nullable) NSLayoutAnchor *secondAnchor API_AVAILABLE(ios(10.0));
@property (readonly) NSLayoutRelation relation;
@property (readonly) CGFloat multiplier;
@property CGFloat constant;
/* The getter is renamed to isActive; the setter stays setActive:. */
@property (getter=isActive) BOOL active API_AVAILABLE(ios(8.0));
+ (void)activateConstraints:(NSArray<NSLayoutConstraint *> *)constraints API_AVAILABLE(ios(8.0));
+ (void)deactivateConstraints:(NSArray<NSLayoutConstraint *> *)constraints API_AVAILABLE(ios(8.0));
@property (nullable, copy) NSString *identifier API_AVAILABLE(ios(7.0));

@end

/* A dictionary of variables by their names, for the views of a visual format: NSDictionaryOfVariableBindings(a, b). */
#define NSDictionaryOfVariableBindings(...) _NSDictionaryOfVariableBindings(@"" #__VA_ARGS__, __VA_ARGS__, nil)
UIKIT_EXTERN NSDictionary<NSString *, id> *_NSDictionaryOfVariableBindings(NSString *commaSeparatedKeysString,
                                                                  id _Nullable firstValue, ...);

/* This ends the region where unmarked pointers are nonnull, so _NSDictionaryOfVariableBindings
   takes a nonnull key string and only firstValue is _Nullable. The macro above stringizes its
   arguments, so NSDictionaryOfVariableBindings(a, b) passes @"" "a, b" as the key string, followed
   by a, b and a closing nil. */
NS_ASSUME_NONNULL_END
