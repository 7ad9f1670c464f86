/* UITraitCollection.h: the traits of an interface environment: size classes, display scale, idiom, appearance. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIDevice.h>
#import <UIKit/UIContentSizeCategory.h>
#import <UIKit/UIImage.h>

/* Opens the nonnull region for every declaration until NS_ASSUME_NONNULL_END at the end of the
   file. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIUserInterfaceSizeClass) {
    /* Unspecified is 0, Compact 1 and Regular 2. Unspecified means the collection carries no value
       for this trait. When collections are combined with
       traitCollectionWithTraitsFromCollections:, a specified value wins over an unspecified one. */
    UIUserInterfaceSizeClassUnspecified = 0,
    UIUserInterfaceSizeClassCompact = 1,
    UIUserInterfaceSizeClassRegular = 2,
} API_AVAILABLE(ios(8.0));

typedef NS_ENUM(NSInteger, UIUserInterfaceStyle) {
    /* No explicit values are given, so Unspecified is 0, Light 1 and Dark 2. */
    UIUserInterfaceStyleUnspecified,
    UIUserInterfaceStyleLight,
    UIUserInterfaceStyleDark,
} API_AVAILABLE(ios(12.0));

typedef NS_ENUM(NSInteger, UITraitEnvironmentLayoutDirection) {
    /* Unspecified is set to -1 so that LeftToRight and RightToLeft keep the values 0 and 1. A test
       such as direction == 0 therefore never matches the unspecified case. */
    UITraitEnvironmentLayoutDirectionUnspecified = -1,
    UITraitEnvironmentLayoutDirectionLeftToRight = 0,
    UITraitEnvironmentLayoutDirectionRightToLeft = 1,
} API_AVAILABLE(ios(10.0));

typedef NS_ENUM(NSInteger, UIDisplayGamut) {
    /* Only Unspecified has a written value, -1, and the later cases count up from it: SRGB is 0
       and P3 is 1. The contrast, level and legibility-weight types below follow the same -1, 0, 1
       pattern. */
    UIDisplayGamutUnspecified = -1,
    UIDisplayGamutSRGB,
    UIDisplayGamutP3
} API_AVAILABLE(ios(10.0));

typedef NS_ENUM(NSInteger, UIAccessibilityContrast) {
    /* Normal is 0 and High is 1; Unspecified sits below them at -1. */
    UIAccessibilityContrastUnspecified = -1,
    UIAccessibilityContrastNormal,
    UIAccessibilityContrastHigh,
} API_AVAILABLE(ios(13.0));

typedef NS_ENUM(NSInteger, UIUserInterfaceLevel) {
    /* Base is 0 and Elevated is 1; Unspecified is -1. */
    UIUserInterfaceLevelUnspecified = -1,
    UIUserInterfaceLevelBase,
    UIUserInterfaceLevelElevated
} API_AVAILABLE(ios(13.0));

typedef NS_ENUM(NSInteger, UILegibilityWeight) {
    /* Regular is 0 and Bold is 1; Unspecified is -1. */
    UILegibilityWeightUnspecified = -1,
    UILegibilityWeightRegular,
    UILegibilityWeightBold
} API_AVAILABLE(ios(13.0));

typedef NS_ENUM(NSInteger, UIForceTouchCapability) {
    /* Unlike the types above, the unknown state here is 0 rather than -1: Unknown is 0,
       Unavailable 1 and Available 2. */
    UIForceTouchCapabilityUnknown = 0,
    UIForceTouchCapabilityUnavailable = 1,
    UIForceTouchCapabilityAvailable = 2
};

/* The traits of iOS 17's trait system: each is a class that names a trait, so that code can register for its changes
 * and set it. */
API_AVAILABLE(ios(17.0), tvos(17.0))
@protocol UITraitDefinition <NSObject>
@property (class, nonatomic, readonly, copy) NSString *identifier;
/* The requirements are class properties, so a trait is identified by a Class that conforms to this
   protocol, not by an instance. UITrait, declared just below, is that Class type. */
@property (class, nonatomic, readonly, copy) NSString *name;
@property (class, nonatomic, readonly) BOOL affectsColorAppearance;
@end

typedef Class<UITraitDefinition> UITrait API_AVAILABLE(ios(17.0), tvos(17.0));

/* These twelve classes declare nothing of their own. They exist to be listed as UITrait values in
   the arrays passed to registerForTraitChanges:, for example an array holding
   UITraitUserInterfaceStyle.class. */
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitUserInterfaceIdiom : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitUserInterfaceStyle : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitLayoutDirection : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitDisplayScale : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitHorizontalSizeClass : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitVerticalSizeClass : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitDisplayGamut : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitPreferredContentSizeCategory : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitAccessibilityContrast : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitUserInterfaceLevel : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitLegibilityWeight : NSObject <UITraitDefinition> @end
API_AVAILABLE(ios(17.0), tvos(17.0)) @interface UITraitImageDynamicRange : NSObject <UITraitDefinition> @end

API_AVAILABLE(ios(17.0), tvos(17.0))
@protocol UIMutableTraits <NSObject>
@property (nonatomic) UIUserInterfaceIdiom userInterfaceIdiom;
/* UIMutableTraits is the object handed to the mutations blocks of traitCollectionWithTraits: and
   traitCollectionByModifyingTraits:. Its eleven settable traits include neither display gamut nor
   force-touch capability, so among the declarations here those two are set only through their own
   traitCollectionWith... factories. */
@property (nonatomic) UIUserInterfaceStyle userInterfaceStyle;
@property (nonatomic) UITraitEnvironmentLayoutDirection layoutDirection;
@property (nonatomic) CGFloat displayScale;
@property (nonatomic) UIUserInterfaceSizeClass horizontalSizeClass;
@property (nonatomic) UIUserInterfaceSizeClass verticalSizeClass;
/* This is the only object-valued trait in the protocol, which is why it alone is declared copy. */
@property (nonatomic, copy) UIContentSizeCategory preferredContentSizeCategory;
@property (nonatomic) UIAccessibilityContrast accessibilityContrast;
@property (nonatomic) UIUserInterfaceLevel userInterfaceLevel;
@property (nonatomic) UILegibilityWeight legibilityWeight;
@property (nonatomic) UIImageDynamicRange imageDynamicRange;
@end

@protocol UITraitChangeRegistration <NSCopying, NSObject>
@end

API_AVAILABLE(ios(8.0))
@interface UITraitCollection : NSObject <NSCopying, NSSecureCoding>
+ (UITraitCollection *)traitCollectionWithHorizontalSizeClass:(UIUserInterfaceSizeClass)horizontalSizeClass;
+ (UITraitCollection *)traitCollectionWithVerticalSizeClass:(UIUserInterfaceSizeClass)verticalSizeClass;
+ (UITraitCollection *)traitCollectionWithDisplayScale:(CGFloat)scale;
+ (UITraitCollection *)traitCollectionWithUserInterfaceIdiom:(UIUserInterfaceIdiom)idiom;
+ (UITraitCollection *)traitCollectionWithUserInterfaceStyle:(UIUserInterfaceStyle)userInterfaceStyle
    API_AVAILABLE(ios(12.0));
+ (UITraitCollection *)traitCollectionWithTraitsFromCollections:(NSArray<UITraitCollection *> *)traitCollections;
+ (UITraitCollection *)traitCollectionWithPreferredContentSizeCategory:
    (UIContentSizeCategory)preferredContentSizeCategory API_AVAILABLE(ios(10.0));
+ (UITraitCollection *)traitCollectionWithLayoutDirection:(UITraitEnvironmentLayoutDirection)layoutDirection
    API_AVAILABLE(ios(10.0));
+ (UITraitCollection *)traitCollectionWithDisplayGamut:(UIDisplayGamut)displayGamut API_AVAILABLE(ios(10.0));
+ (UITraitCollection *)traitCollectionWithForceTouchCapability:(UIForceTouchCapability)capability
    API_AVAILABLE(ios(9.0));
+ (UITraitCollection *)traitCollectionWithAccessibilityContrast:(UIAccessibilityContrast)accessibilityContrast
    API_AVAILABLE(ios(13.0));
+ (UITraitCollection *)traitCollectionWithUserInterfaceLevel:(UIUserInterfaceLevel)userInterfaceLevel
    API_AVAILABLE(ios(13.0));
+ (UITraitCollection *)traitCollectionWithLegibilityWeight:(UILegibilityWeight)legibilityWeight
    API_AVAILABLE(ios(13.0));
+ (UITraitCollection *)traitCollectionWithImageDynamicRange:(UIImageDynamicRange)imageDynamicRange
    API_AVAILABLE(ios(17.0), tvos(17.0));
+ (UITraitCollection *)traitCollectionWithTraits:(void(NS_NOESCAPE ^)(id<UIMutableTraits> mutableTraits))mutations
    API_AVAILABLE(ios(17.0), tvos(17.0));
- (UITraitCollection *)traitCollectionByModifyingTraits:(void(NS_NOESCAPE ^)(id<UIMutableTraits> mutableTraits))mutations
    API_AVAILABLE(ios(17.0), tvos(17.0));
- (BOOL)containsTraitsInCollection:(nullable UITraitCollection *)trait;
- (BOOL)hasDifferentColorAppearanceComparedToTraitCollection:(nullable UITraitCollection *)traitCollection
    API_AVAILABLE(ios(13.0));
- (void)performAsCurrentTraitCollection:(void(NS_NOESCAPE ^)(void))actions API_AVAILABLE(ios(13.0));
/* Every trait property of UITraitCollection is readonly, so a collection is never changed in
   place. A different set of values always comes back as a collection returned from a factory
   method or from traitCollectionByModifyingTraits:. */
@property (nonatomic, readonly) UIForceTouchCapability forceTouchCapability API_AVAILABLE(ios(9.0));
@property (nonatomic, copy, readonly) UIContentSizeCategory preferredContentSizeCategory API_AVAILABLE(ios(10.0));
/* Reads -1 when the direction is unspecified, so code that compares the value with LeftToRight
   must handle a third case. */
@property (nonatomic, readonly) UITraitEnvironmentLayoutDirection layoutDirection API_AVAILABLE(ios(10.0));
@property (nonatomic, readonly) UIDisplayGamut displayGamut API_AVAILABLE(ios(10.0));
@property (nonatomic, readonly) UIAccessibilityContrast accessibilityContrast API_AVAILABLE(ios(13.0));
@property (nonatomic, readonly) UIUserInterfaceLevel userInterfaceLevel API_AVAILABLE(ios(13.0));
@property (nonatomic, readonly) UILegibilityWeight legibilityWeight API_AVAILABLE(ios(13.0));
@property (nonatomic, readonly) UIUserInterfaceIdiom userInterfaceIdiom;
@property (nonatomic, readonly) UIUserInterfaceStyle userInterfaceStyle API_AVAILABLE(ios(12.0));
@property (nonatomic, readonly) CGFloat displayScale;
@property (nonatomic, readonly) UIImageDynamicRange imageDynamicRange API_AVAILABLE(ios(17.0), tvos(17.0));
@property (nonatomic, readonly) UIUserInterfaceSizeClass horizontalSizeClass;
@property (nonatomic, readonly) UIUserInterfaceSizeClass verticalSizeClass;
/* This is the one settable, class-level trait value. performAsCurrentTraitCollection: makes the
   receiver current for the duration of its block, so lookups of the current collection inside the
   block see the receiver. */
@property (class, nonatomic, strong) UITraitCollection *currentTraitCollection API_AVAILABLE(ios(13.0));
@end

@protocol UITraitEnvironment <NSObject>
@property (nonatomic, readonly) UITraitCollection *traitCollection API_AVAILABLE(ios(8.0));
- (void)traitCollectionDidChange:(nullable UITraitCollection *)previousTraitCollection API_AVAILABLE(ios(8.0));
/* traitCollectionDidChange: receives the collection that was in effect before the change. The
   parameter is nullable, so an override must handle nil when there was no previous collection. */
@end

typedef void (^UITraitChangeHandler)(id<UITraitEnvironment> traitEnvironment, UITraitCollection *previousCollection)
    API_AVAILABLE(ios(17.0), tvos(17.0));

/* The three register methods differ only in how the callback is delivered: through a block,
   through a target and action, or through an action with no target given. Each returns a
   registration object, and that object is what unregisterForTraitChanges: takes to stop the
   callbacks. */
API_AVAILABLE(ios(17.0), tvos(17.0))
@protocol UITraitChangeObservable
- (id<UITraitChangeRegistration>)registerForTraitChanges:(NSArray<UITrait> *)traits
                                              withHandler:(UITraitChangeHandler)handler;
- (id<UITraitChangeRegistration>)registerForTraitChanges:(NSArray<UITrait> *)traits
                                               withTarget:(id)target
                                                   action:(SEL)action;
- (id<UITraitChangeRegistration>)registerForTraitChanges:(NSArray<UITrait> *)traits withAction:(SEL)action;
- (void)unregisterForTraitChanges:(id<UITraitChangeRegistration>)registration;
@end

NS_ASSUME_NONNULL_END
