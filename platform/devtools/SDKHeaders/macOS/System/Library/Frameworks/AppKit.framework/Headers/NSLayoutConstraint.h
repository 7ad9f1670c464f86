/* NSLayoutConstraint.h (AppKit): Auto Layout constraints: relations between attributes of two items. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSAnimation.h>

@class NSLayoutAnchor<AnchorType>;

/* Opens a region in which every object pointer in these declarations is nonnull unless it is
   marked nullable, such as the metrics dictionary, toItem and the bindings' first value. */
NS_ASSUME_NONNULL_BEGIN

typedef float NSLayoutPriority NS_TYPED_EXTENSIBLE_ENUM;
/* A constraint at this priority must be satisfied; any lower value makes it optional, and the
   solver then satisfies it as closely as it can without breaking constraints of higher priority. */
static const NSLayoutPriority NSLayoutPriorityRequired API_AVAILABLE(macos(10.7)) = 1000;
static const NSLayoutPriority NSLayoutPriorityDefaultHigh API_AVAILABLE(macos(10.7)) = 750;
/* Sits just above the window's stay-put value of 500, so a drag that may resize the window wins
   over the window keeping its size. */
static const NSLayoutPriority NSLayoutPriorityDragThatCanResizeWindow API_AVAILABLE(macos(10.7)) = 510;
static const NSLayoutPriority NSLayoutPriorityWindowSizeStayPut API_AVAILABLE(macos(10.7)) = 500;
/* Sits just below 500, so the window keeping its size wins over a drag that cannot resize it. */
static const NSLayoutPriority NSLayoutPriorityDragThatCannotResizeWindow API_AVAILABLE(macos(10.7)) = 490;
/* The priority type is a float extensible enum, so values between these levels, such as 251 or
   749, are valid and rank between them. */
static const NSLayoutPriority NSLayoutPriorityDefaultLow API_AVAILABLE(macos(10.7)) = 250;
/* Kept low so that when a fitting size is computed, the views are pulled as small as the
   higher-priority constraints allow. */
static const NSLayoutPriority NSLayoutPriorityFittingSizeCompression API_AVAILABLE(macos(10.7)) = 50;

/* Selects the horizontal or vertical axis when a priority or constraint set is queried for one
   direction. */
typedef NS_ENUM(NSInteger, NSLayoutConstraintOrientation) {
    NSLayoutConstraintOrientationHorizontal = 0,
    NSLayoutConstraintOrientationVertical = 1
};

/* The values are ordered -1, 0, 1, so the sign matches the comparison of the first item's
   attribute against the second side. */
typedef NS_ENUM(NSInteger, NSLayoutRelation) {
    NSLayoutRelationLessThanOrEqual = -1,
    NSLayoutRelationEqual = 0,
    NSLayoutRelationGreaterThanOrEqual = 1,
};

/* Numbering starts at 1 so that 0 can be NotAnAttribute, the second attribute of a constraint with
   no second item, such as a fixed width. Baseline is an alias of LastBaseline (11), so
   FirstBaseline takes 12. */
typedef NS_ENUM(NSInteger, NSLayoutAttribute) {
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
    NSLayoutAttributeFirstBaseline API_AVAILABLE(macos(10.11)),
    NSLayoutAttributeNotAnAttribute = 0
};

/* The options pack two fields: the low 16 bits hold alignment flags, one bit per attribute, and
   bits 16–17 hold a two-bit direction. For example, AlignAllTop | DirectionLeftToRight = (1 << 3)
   | (1 << 16) = 8 + 65536; masking that with DirectionMask (0x30000) leaves 0x10000. */
typedef NS_OPTIONS(NSUInteger, NSLayoutFormatOptions) {
    /* Each flag is 1 shifted by the attribute's value, so Left gives 1 << 1 = 2. Bit 0 stays
       unused because attribute 0 is NotAnAttribute. Width and Height get no alignment flag, and
       the highest flag, FirstBaseline at 1 << 12, still fits under the 0xFFFF alignment mask. */
    NSLayoutFormatAlignAllLeft = (1 << NSLayoutAttributeLeft),
    NSLayoutFormatAlignAllRight = (1 << NSLayoutAttributeRight),
    NSLayoutFormatAlignAllTop = (1 << NSLayoutAttributeTop),
    NSLayoutFormatAlignAllBottom = (1 << NSLayoutAttributeBottom),
    NSLayoutFormatAlignAllLeading = (1 << NSLayoutAttributeLeading),
    NSLayoutFormatAlignAllTrailing = (1 << NSLayoutAttributeTrailing),
    NSLayoutFormatAlignAllCenterX = (1 << NSLayoutAttributeCenterX),
    NSLayoutFormatAlignAllCenterY = (1 << NSLayoutAttributeCenterY),
    NSLayoutFormatAlignAllLastBaseline = (1 << NSLayoutAttributeLastBaseline),
    NSLayoutFormatAlignAllFirstBaseline API_AVAILABLE(macos(10.11)) = (1 << NSLayoutAttributeFirstBaseline),
    NSLayoutFormatAlignAllBaseline = NSLayoutFormatAlignAllLastBaseline,
    NSLayoutFormatAlignmentMask = 0xFFFF,
    NSLayoutFormatDirectionLeadingToTrailing = 0 << 16,
    NSLayoutFormatDirectionLeftToRight = 1 << 16,
    NSLayoutFormatDirectionRightToLeft = 2 << 16,
    NSLayoutFormatDirectionMask = 0x3 << 16,
};

/* Each constraint states firstItem.firstAttribute relation secondItem.secondAttribute × multiplier
   + constant. For example, an equal relation with multiplier 2 and constant 10 on widths makes the
   first item's width twice the second's plus 10. */
API_AVAILABLE(macos(10.7))
@interface NSLayoutConstraint : NSObject <NSAnimatablePropertyContainer>
+ (NSArray<NSLayoutConstraint *> *)constraintsWithVisualFormat:(NSString *)format
                                                       options:(NSLayoutFormatOptions)opts
                                                       metrics:(nullable NSDictionary<NSString *, NSNumber *> *)metrics
                                                         views:(NSDictionary<NSString *, id> *)views;
+ (instancetype)constraintWithItem:(id)view1
                         attribute:(NSLayoutAttribute)attr1
                         relatedBy:(NSLayoutRelation)relation
                            toItem:(nullable id)view2
                         attribute:(NSLayoutAttribute)attr2
                        multiplier:(CGFloat)multiplier
                          constant:(CGFloat)c;
/* Lowering an active required constraint to optional, or raising an optional one to required, is
   not allowed; adjust priority before activating. */
@property NSLayoutPriority priority;
@property BOOL shouldBeArchived;
/* Held weakly, so the constraint never keeps a view alive, and this reads nil once that view is
   gone. */
@property (nullable, readonly, weak) id firstItem;
/* Nil for a constraint on one item only, and then paired with NotAnAttribute as the second
   attribute. */
@property (nullable, readonly, weak) id secondItem;
@property (readonly) NSLayoutAttribute firstAttribute;
@property (readonly) NSLayoutAttribute secondAttribute;
@property (readonly) NSLayoutRelation relation;
/* Fixed at creation, like the items, attributes and relation; changing any of these means making a
   new constraint. */
@property (readonly) CGFloat multiplier;
/* The only writable term of the equation, so adjusting it changes layout without replacing the
   constraint. */
@property CGFloat constant;
/* Activating installs the constraint on the items' nearest common ancestor, and deactivating
   removes it. The class methods below do this for a whole array at once, which is cheaper than
   setting each constraint in turn. */
@property (getter=isActive) BOOL active API_AVAILABLE(macos(10.10));
+ (void)activateConstraints:(NSArray<NSLayoutConstraint *> *)constraints API_AVAILABLE(macos(10.10));
+ (void)deactivateConstraints:(NSArray<NSLayoutConstraint *> *)constraints API_AVAILABLE(macos(10.10));
/* A name shown in the constraint's description, so it can be spotted in logs of unsatisfiable
   layouts. */
@property (nullable, copy) NSString *identifier API_AVAILABLE(macos(10.7));
@end

/* A dictionary of variables by their names, for the views of a visual format: NSDictionaryOfVariableBindings(a, b). */
#define NSDictionaryOfVariableBindings(...) _NSDictionaryOfVariableBindings(@"" #__VA_ARGS__, __VA_ARGS__, nil)
APPKIT_EXTERN NSDictionary<NSString *, id> *_NSDictionaryOfVariableBindings(NSString *commaSeparatedKeysString,
                                                                  id _Nullable firstValue, ...);

/* Closes the nonnull region opened at the top of the header. */
NS_ASSUME_NONNULL_END
