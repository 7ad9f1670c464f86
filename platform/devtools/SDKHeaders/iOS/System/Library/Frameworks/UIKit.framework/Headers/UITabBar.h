/* UITabBar.h: the bar of tab bar items at the bottom of a tab bar controller, its appearance and delegate. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/UIBarCommon.h>
#import <UIKit/UIBarAppearance.h>

@class UITabBarItem, UIImage, UIColor;
/* Declared ahead so the delegate property can name the protocol, which is defined after the class. */
@protocol UITabBarDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UITabBarItemPositioning) {
    /* Automatic 0, Fill 1, Centered 2; Automatic chooses the positioning from the user interface
       idiom. */
    UITabBarItemPositioningAutomatic,
    UITabBarItemPositioningFill,
    UITabBarItemPositioningCentered,
} API_AVAILABLE(ios(7.0));

typedef NS_ENUM(NSInteger, UITabBarItemAppearanceStyle) {
    /* Stacked 0, Inline 1, CompactInline 2; UITabBarAppearance keeps one item appearance for each
       of these layouts. */
    UITabBarItemAppearanceStyleStacked,
    UITabBarItemAppearanceStyleInline,
    UITabBarItemAppearanceStyleCompactInline,
} API_AVAILABLE(ios(13.0));

/* How a tab bar item looks in one state: its title's attributes and offset, its icon's colour, and its badge. */
API_AVAILABLE(ios(13.0))
@interface UITabBarItemStateAppearance : NSObject
@property (nonatomic, readwrite, copy) NSDictionary<NSAttributedStringKey, id> *titleTextAttributes;
/* Offsets are UIOffsets in points; for example {0, -2} lifts the title by 2 points. */
@property (nonatomic, readwrite, assign) UIOffset titlePositionAdjustment;
@property (nonatomic, readwrite, strong, nullable) UIColor *iconColor;
@property (nonatomic, readwrite, assign) UIOffset badgePositionAdjustment;
@property (nonatomic, readwrite, strong, nullable) UIColor *badgeBackgroundColor;
@property (nonatomic, readwrite, copy) NSDictionary<NSAttributedStringKey, id> *badgeTextAttributes;
@property (nonatomic, readwrite, assign) UIOffset badgeTitlePositionAdjustment;
@end

/* How the tab bar's items look in each of their states, for one layout of the bar. */
API_AVAILABLE(ios(13.0))
@interface UITabBarItemAppearance : NSObject <NSCopying, NSSecureCoding>
- (instancetype)init;
- (instancetype)initWithStyle:(UITabBarItemAppearanceStyle)style NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (instancetype)copy;
- (void)configureWithDefaultForStyle:(UITabBarItemAppearanceStyle)style;
/* The four states are read-only objects, so an item's look is changed by setting their properties
   in place rather than by assigning new ones. */
@property (nonatomic, readonly, strong) UITabBarItemStateAppearance *normal;
@property (nonatomic, readonly, strong) UITabBarItemStateAppearance *selected;
@property (nonatomic, readonly, strong) UITabBarItemStateAppearance *disabled;
@property (nonatomic, readonly, strong) UITabBarItemStateAppearance *focused;
@end

API_AVAILABLE(ios(13.0))
@interface UITabBarAppearance : UIBarAppearance
@property (nonatomic, readwrite, copy) UITabBarItemAppearance *stackedLayoutAppearance;
/* Properties of type UITabBarItemAppearance are copied on set, so changing an object after
   assigning it does not affect this appearance. */
@property (nonatomic, readwrite, copy) UITabBarItemAppearance *inlineLayoutAppearance;
@property (nonatomic, readwrite, copy) UITabBarItemAppearance *compactInlineLayoutAppearance;
/* The positioning, spacing and width below apply only to the stacked layout. */
@property (nonatomic, readwrite, assign) UITabBarItemPositioning stackedItemPositioning;
@property (nonatomic, readwrite, assign) CGFloat stackedItemSpacing;
@property (nonatomic, readwrite, assign) CGFloat stackedItemWidth;
@property (nonatomic, readwrite, copy, nullable) UIColor *selectionIndicatorTintColor;
@property (nonatomic, readwrite, strong, nullable) UIImage *selectionIndicatorImage;
@end

@interface UITabBar : UIView
@property (nullable, nonatomic, weak) id<UITabBarDelegate> delegate;
/* Copied, so later changes to the passed array are not seen; setting it is the unanimated form of
   setItems:animated:. */
@property (nullable, nonatomic, copy) NSArray<UITabBarItem *> *items;
/* Weak, since the items array already holds the items; the value should be one of items. */
@property (nullable, nonatomic, weak) UITabBarItem *selectedItem;
- (void)setItems:(nullable NSArray<UITabBarItem *> *)items animated:(BOOL)animated;
- (void)beginCustomizingItems:(NSArray<UITabBarItem *> *)items API_UNAVAILABLE(tvos);
- (BOOL)endCustomizingAnimated:(BOOL)animated API_UNAVAILABLE(tvos);
/* YES between beginCustomizingItems: and endCustomizingAnimated:; read through isCustomizing. */
@property (nonatomic, readonly, getter=isCustomizing) BOOL customizing API_UNAVAILABLE(tvos);
/* null_resettable, so setting nil restores the default tint and the getter never returns nil. */
@property (null_resettable, nonatomic, strong) UIColor *tintColor API_AVAILABLE(ios(5.0));
@property (nullable, nonatomic, strong) UIColor *barTintColor API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, readwrite, copy) UIColor *unselectedItemTintColor API_AVAILABLE(ios(10.0))
    UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong) UIImage *backgroundImage API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong) UIImage *selectionIndicatorImage API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong) UIImage *shadowImage API_AVAILABLE(ios(6.0)) UI_APPEARANCE_SELECTOR;
/* With centered positioning, itemWidth and itemSpacing set how wide the items are and how far
   apart they sit; 0 leaves the system value. */
@property (nonatomic) UITabBarItemPositioning itemPositioning API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nonatomic) CGFloat itemWidth API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nonatomic) CGFloat itemSpacing API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nonatomic) UIBarStyle barStyle API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nonatomic, getter=isTranslucent) BOOL translucent API_AVAILABLE(ios(7.0));
/* Copied on set, like the layout appearances; used while content is not scrolled to the bar's
   edge. */
@property (nonatomic, readwrite, copy) UITabBarAppearance *standardAppearance API_AVAILABLE(ios(13.0))
    UI_APPEARANCE_SELECTOR;
/* Used when scrolled content reaches the bar's edge; when nil, the bar derives its look from
   standardAppearance. */
@property (nonatomic, readwrite, copy, nullable) UITabBarAppearance *scrollEdgeAppearance API_AVAILABLE(ios(15.0))
    UI_APPEARANCE_SELECTOR;
@end

@protocol UITabBarDelegate <NSObject>
@optional
- (void)tabBar:(UITabBar *)tabBar didSelectItem:(UITabBarItem *)item;
- (void)tabBar:(UITabBar *)tabBar willBeginCustomizingItems:(NSArray<UITabBarItem *> *)items API_UNAVAILABLE(tvos);
- (void)tabBar:(UITabBar *)tabBar didBeginCustomizingItems:(NSArray<UITabBarItem *> *)items API_UNAVAILABLE(tvos);
- (void)tabBar:(UITabBar *)tabBar
    willEndCustomizingItems:(NSArray<UITabBarItem *> *)items
                    changed:(BOOL)changed API_UNAVAILABLE(tvos);
- (void)tabBar:(UITabBar *)tabBar
    didEndCustomizingItems:(NSArray<UITabBarItem *> *)items
                   changed:(BOOL)changed API_UNAVAILABLE(tvos);
/* Every delegate method is optional. The customizing callbacks arrive as will and did pairs around
   the beginning and end of customizing, and changed tells whether the order of the items was
   altered. */
@end

NS_ASSUME_NONNULL_END
