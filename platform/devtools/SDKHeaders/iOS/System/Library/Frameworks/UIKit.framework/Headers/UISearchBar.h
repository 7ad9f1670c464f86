/* UISearchBar.h: the text field of a search with its prompt, placeholder and buttons. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/UITextField.h>
#import <UIKit/UITextInputTraits.h>
#import <UIKit/UIBarCommon.h>
#import <UIKit/UIBarButtonItem.h>

/* Declared ahead so the delegate property of the bar can name the protocol, which is only defined
   after the class. */
@protocol UISearchBarDelegate;

/* Until the matching end macro, unannotated pointers count as nonnull, so nil is allowed only
   where a declaration says nullable or null_resettable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, UISearchBarStyle) {
    /* Raw values follow declaration order from 0: Default 0, Prominent 1, Minimal 2. The type is
       unsigned, unlike the icon enum below. */
    UISearchBarStyleDefault,
    UISearchBarStyleProminent,
    UISearchBarStyleMinimal
} API_AVAILABLE(ios(7.0));

typedef NS_ENUM(NSInteger, UISearchBarIcon) {
    /* Search is 0, Clear 1, Bookmark 2 and ResultsList 3. These values key the per-icon image and
       offset methods, and on tvOS only the search icon can be named because the other three are
       unavailable there. */
    UISearchBarIconSearch,
    UISearchBarIconClear API_UNAVAILABLE(tvos),
    UISearchBarIconBookmark API_UNAVAILABLE(tvos),
    UISearchBarIconResultsList API_UNAVAILABLE(tvos),
};

/* Two initializers are designated, so a subclass that adds its own designated initializer must
   override both initWithFrame: and initWithCoder: to be built from code and from archives alike. */
API_AVAILABLE(ios(2.0))
@interface UISearchBar : UIView <UIBarPositioning, UITextInputTraits>
- (instancetype)init;
- (instancetype)initWithFrame:(CGRect)frame NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (nonatomic) UISearchBarStyle searchBarStyle API_AVAILABLE(ios(7.0));
/* Held weakly: the bar never keeps its delegate alive, so something else must own it, and
   callbacks stop once it is freed and the property reads nil. */
@property (nullable, nonatomic, weak) id<UISearchBarDelegate> delegate;
/* Copied on set, so a mutable string passed in and changed later does not alter what the bar
   shows; prompt and placeholder behave the same way. */
@property (nullable, nonatomic, copy) NSString *text;
@property (nullable, nonatomic, copy) NSString *prompt;
@property (nullable, nonatomic, copy) NSString *placeholder;
@property (nonatomic) BOOL showsBookmarkButton;
@property (nonatomic) BOOL showsCancelButton;
/* Read-only and strongly held: the bar creates and owns this field, so it can be styled in place
   but not swapped for another. */
@property (nonatomic, readonly, strong) UITextField *searchTextField API_AVAILABLE(ios(13.0));
- (void)setShowsCancelButton:(BOOL)showsCancelButton animated:(BOOL)animated API_AVAILABLE(ios(3.0));
@property (nonatomic) BOOL showsSearchResultsButton API_AVAILABLE(ios(3.2));
/* Read through isSearchResultsButtonSelected because of the custom getter name, while the setter
   keeps the plain setSearchResultsButtonSelected: form. */
@property (nonatomic, getter=isSearchResultsButtonSelected) BOOL searchResultsButtonSelected API_AVAILABLE(ios(3.2));
@property (nonatomic) UIBarStyle barStyle;
/* null_resettable means assigning nil is allowed and returns the property to its default, so the
   getter never hands back nil. */
@property (null_resettable, nonatomic, strong) UIColor *tintColor;
/* Appearance-selector properties can be set once on the class's appearance proxy to style all
   search bars instead of each instance. */
@property (nullable, nonatomic, strong) UIColor *barTintColor API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
@property (nonatomic, assign, getter=isTranslucent) BOOL translucent API_AVAILABLE(ios(3.0));
/* Each title becomes one scope segment, and selectedScopeButtonIndex counts into this array from
   0. For example, titles All and Mine give indices 0 and 1, and the delegate hears of index
   changes through its selectedScopeButtonIndexDidChange method. */
@property (nullable, nonatomic, copy) NSArray<NSString *> *scopeButtonTitles API_AVAILABLE(ios(3.0));
@property (nonatomic) NSInteger selectedScopeButtonIndex API_AVAILABLE(ios(3.0));
@property (nonatomic) BOOL showsScopeBar API_AVAILABLE(ios(3.0));
- (void)setShowsScopeBar:(BOOL)show animated:(BOOL)animate API_AVAILABLE(ios(13.0));
@property (nullable, nonatomic, readwrite, strong) UIView *inputAccessoryView;
@property (nullable, nonatomic, strong) UIImage *backgroundImage API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@property (nullable, nonatomic, strong) UIImage *scopeBarBackgroundImage API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setBackgroundImage:(nullable UIImage *)backgroundImage
            forBarPosition:(UIBarPosition)barPosition
                barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
- (void)setSearchFieldBackgroundImage:(nullable UIImage *)backgroundImage
                             forState:(UIControlState)state API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setImage:(nullable UIImage *)iconImage
    forSearchBarIcon:(UISearchBarIcon)icon
               state:(UIControlState)state API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)imageForSearchBarIcon:(UISearchBarIcon)icon
                                      state:(UIControlState)state API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
/* A UIOffset moves content horizontally and then vertically, in points; for example {8, 0} shifts
   the typed text 8 points to the right. */
@property (nonatomic) UIOffset searchTextPositionAdjustment API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (void)setPositionAdjustment:(UIOffset)adjustment
             forSearchBarIcon:(UISearchBarIcon)icon API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (UIOffset)positionAdjustmentForSearchBarIcon:(UISearchBarIcon)icon API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)searchFieldBackgroundImageForState:(UIControlState)state
    API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
- (nullable UIImage *)backgroundImageForBarPosition:(UIBarPosition)barPosition
                                         barMetrics:(UIBarMetrics)barMetrics API_AVAILABLE(ios(7.0)) UI_APPEARANCE_SELECTOR;
- (void)setScopeBarButtonTitleTextAttributes:(nullable NSDictionary<NSAttributedStringKey, id> *)attributes
                                    forState:(UIControlState)state API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
/* Moves the field's background image by the given offset, independently of the text offset above. */
@property (nonatomic) UIOffset searchFieldBackgroundPositionAdjustment API_AVAILABLE(ios(5.0)) UI_APPEARANCE_SELECTOR;
@end

@protocol UISearchBarDelegate <UIBarPositioningDelegate>
@optional
- (void)searchBar:(UISearchBar *)searchBar textDidChange:(NSString *)searchText;
- (void)searchBarSearchButtonClicked:(UISearchBar *)searchBar;
- (void)searchBarCancelButtonClicked:(UISearchBar *)searchBar;
- (BOOL)searchBarShouldBeginEditing:(UISearchBar *)searchBar;
- (void)searchBarTextDidBeginEditing:(UISearchBar *)searchBar;
- (BOOL)searchBarShouldEndEditing:(UISearchBar *)searchBar;
- (void)searchBarTextDidEndEditing:(UISearchBar *)searchBar;
- (BOOL)searchBar:(UISearchBar *)searchBar
    shouldChangeTextInRange:(NSRange)range
            replacementText:(NSString *)text API_AVAILABLE(ios(3.0));
- (void)searchBarBookmarkButtonClicked:(UISearchBar *)searchBar;
- (void)searchBarResultsListButtonClicked:(UISearchBar *)searchBar API_AVAILABLE(ios(3.2));
- (void)searchBar:(UISearchBar *)searchBar selectedScopeButtonIndexDidChange:(NSInteger)selectedScope
    API_AVAILABLE(ios(3.0));
/* Every delegate method is optional. The three that return BOOL act as gates: returning NO from
   searchBarShouldBeginEditing: keeps editing from starting, and returning NO from
   shouldChangeTextInRange:replacementText: rejects that edit. */
@end

NS_ASSUME_NONNULL_END
