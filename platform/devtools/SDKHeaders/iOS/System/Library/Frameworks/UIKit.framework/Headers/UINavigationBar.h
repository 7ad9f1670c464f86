/* UINavigationBar.h: navigation bars and their items: titles, back buttons and bar button items. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/UIBarButtonItem.h>
#import <UIKit/UIBarCommon.h>
#import <UIKit/UIBarAppearance.h>

@class UINavigationItem, UIColor, UIImage, UISearchController;
@protocol UINavigationBarDelegate;

NS_ASSUME_NONNULL_BEGIN


typedef NS_ENUM(NSInteger, UINavigationItemLargeTitleDisplayMode) {
    /* Automatic follows the large-title choice of the item below in the stack, while Always and
       Never fix it for this item. None of them shows a large title unless the bar's
       prefersLargeTitles is YES. */
    UINavigationItemLargeTitleDisplayModeAutomatic,
    UINavigationItemLargeTitleDisplayModeAlways,
    UINavigationItemLargeTitleDisplayModeNever,
} API_AVAILABLE(ios(11.0));

@interface UINavigationBar : UIView <NSCoding, UIBarPositioning>
@property (nonatomic) UIBarStyle barStyle;
/* The delegate is weak, so the bar does not keep it alive. Its should methods can veto a push or a
   pop before it happens, and the did methods follow each one that completes. */
@property (nullable, nonatomic, weak) id<UINavigationBarDelegate> delegate;
@property (nonatomic, assign, getter=isTranslucent) BOOL translucent API_AVAILABLE(ios(3.0));
@property (nonatomic) BOOL prefersLargeTitles API_AVAILABLE(ios(11.0));
/* topItem is the last element of items and backItem is the one before it. With items [A, B, C],
   topItem is C and backItem is B; with a single item, backItem is nil. */
@property (nullable, nonatomic, readonly, strong) UINavigationItem *topItem;
@property (nullable, nonatomic, readonly, strong) UINavigationItem *backItem;
/* Setting this replaces the whole stack without animation, and setItems:animated: does the same
   with a transition. */
@property (nullable, nonatomic, copy) NSArray<UINavigationItem *> *items;
- (void)pushNavigationItem:(UINavigationItem *)item animated:(BOOL)animated;
- (nullable UINavigationItem *)popNavigationItemAnimated:(BOOL)animated;
@property (null_resettable, nonatomic, strong) UIColor *tintColor;
/* tintColor colours the bar button items and the back indicator, while this colours the bar's
   background. */
@property (nullable, nonatomic, strong) UIColor *barTintColor API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, copy) NSDictionary<NSAttributedStringKey, id> *titleTextAttributes
    API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, copy) NSDictionary<NSAttributedStringKey, id> *largeTitleTextAttributes
    API_AVAILABLE(ios(11.0)) UI_APPEARANCE_SELECTOR;
- (void)setItems:(nullable NSArray<UINavigationItem *> *)items animated:(BOOL)animated;
- (void)setBackgroundImage:(nullable UIImage *)backgroundImage
            forBarPosition:(UIBarPosition)barPosition
                barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)backgroundImageForBarPosition:(UIBarPosition)barPosition
                                         barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(7.0))
    UI_APPEARANCE_SELECTOR;
- (void)setBackgroundImage:(nullable UIImage *)backgroundImage
             forBarMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)backgroundImageForBarMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0))
    UI_APPEARANCE_SELECTOR;
/* The shadow image is only used when a custom background image has also been set through the
   background image setters above. */
@property (nullable, nonatomic, strong) UIImage *shadowImage API_AVAILABLE(ios(6.0)) UI_APPEARANCE_SELECTOR;
- (void)setTitleVerticalPositionAdjustment:(CGFloat)adjustment
                             forBarMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
/* This works together with backIndicatorTransitionMaskImage, whose mask clips the back title as it
   slides during a push or pop, so both should be set together. */
@property (nullable, nonatomic, strong) UIImage *backIndicatorImage API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong)
    UIImage *backIndicatorTransitionMaskImage API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
/* This is the fallback look: compactAppearance and scrollEdgeAppearance use it when they are nil. */
@property (nonatomic, readwrite, copy) UINavigationBarAppearance *standardAppearance API_AVAILABLE(ios(13.0))
    UI_APPEARANCE_SELECTOR;
@property (nonatomic, readwrite, copy, nullable)
    UINavigationBarAppearance *compactAppearance API_AVAILABLE(ios(13.0)) UI_APPEARANCE_SELECTOR;
/* This applies when the scroll view at the bar's edge is scrolled to that edge, for example at the
   top of a list. */
@property (nonatomic, readwrite, copy, nullable)
    UINavigationBarAppearance *scrollEdgeAppearance API_AVAILABLE(ios(13.0)) UI_APPEARANCE_SELECTOR;
@end

@protocol UINavigationBarDelegate <UIBarPositioningDelegate>
@optional
- (BOOL)navigationBar:(UINavigationBar *)navigationBar shouldPushItem:(UINavigationItem *)item;
- (BOOL)navigationBar:(UINavigationBar *)navigationBar shouldPopItem:(UINavigationItem *)item;
- (void)navigationBar:(UINavigationBar *)navigationBar didPushItem:(UINavigationItem *)item;
- (void)navigationBar:(UINavigationBar *)navigationBar didPopItem:(UINavigationItem *)item;
@end

typedef NS_ENUM(NSInteger, UINavigationItemBackButtonDisplayMode) {
    /* Default shows the previous item's title or its backButtonTitle. Generic shows a generic back
       label instead, and Minimal shows only the back indicator. */
    UINavigationItemBackButtonDisplayModeDefault = 0,
    UINavigationItemBackButtonDisplayModeGeneric = 1,
    UINavigationItemBackButtonDisplayModeMinimal = 2,
} API_AVAILABLE(ios(14.0));

/* An item describes what the bar shows while it is on top: its title, prompt and buttons. Its
   backBarButtonItem and backButtonTitle are used for the back button only when another item has
   been pushed above it, so they belong on the item below. */
@interface UINavigationItem : NSObject <NSCoding>
- (instancetype)initWithTitle:(NSString *)title NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (nullable, nonatomic, copy) NSString *title;
/* When this is set, it is shown in place of title. */
@property (nullable, nonatomic, strong) UIView *titleView;
@property (nullable, nonatomic, copy) NSString *prompt;
@property (nullable, nonatomic, strong) UIBarButtonItem *backBarButtonItem;
@property (nullable, nonatomic, copy) NSString *backButtonTitle API_AVAILABLE(ios(11.0));
@property (nonatomic, assign) UINavigationItemBackButtonDisplayMode backButtonDisplayMode API_AVAILABLE(ios(14.0));
@property (nonatomic, assign) BOOL hidesBackButton;
- (void)setHidesBackButton:(BOOL)hidesBackButton animated:(BOOL)animated;
@property (nullable, nonatomic, copy) NSArray<UIBarButtonItem *> *leftBarButtonItems API_AVAILABLE(ios(5.0));
@property (nullable, nonatomic, copy) NSArray<UIBarButtonItem *> *rightBarButtonItems API_AVAILABLE(ios(5.0));
@property (nullable, nonatomic, strong) UIBarButtonItem *leftBarButtonItem;
@property (nullable, nonatomic, strong) UIBarButtonItem *rightBarButtonItem;
- (void)setLeftBarButtonItem:(nullable UIBarButtonItem *)item animated:(BOOL)animated;
- (void)setRightBarButtonItem:(nullable UIBarButtonItem *)item animated:(BOOL)animated;
- (void)setLeftBarButtonItems:(nullable NSArray<UIBarButtonItem *> *)items animated:(BOOL)animated
    API_AVAILABLE(ios(5.0));
- (void)setRightBarButtonItems:(nullable NSArray<UIBarButtonItem *> *)items animated:(BOOL)animated
    API_AVAILABLE(ios(5.0));
/* With NO, left items hide the back button; with YES, they are placed after it. */
@property (nonatomic) BOOL leftItemsSupplementBackButton API_AVAILABLE(ios(5.0));
@property (nonatomic) UINavigationItemLargeTitleDisplayMode largeTitleDisplayMode API_AVAILABLE(ios(11.0));
/* The search bar of this controller is built into the bar while this item is on top. */
@property (nonatomic, retain, nullable) UISearchController *searchController API_AVAILABLE(ios(11.0));
@property (nonatomic) BOOL hidesSearchBarWhenScrolling API_AVAILABLE(ios(11.0));
/* These per-item appearances override the bar's own appearances of the same name while this item
   is the top item. */
@property (nonatomic, readwrite, copy, nullable) UINavigationBarAppearance *standardAppearance API_AVAILABLE(ios(13.0));
@property (nonatomic, readwrite, copy, nullable) UINavigationBarAppearance *compactAppearance API_AVAILABLE(ios(13.0));
@property (nonatomic, readwrite, copy, nullable)
    UINavigationBarAppearance *scrollEdgeAppearance API_AVAILABLE(ios(13.0));
@end

NS_ASSUME_NONNULL_END
