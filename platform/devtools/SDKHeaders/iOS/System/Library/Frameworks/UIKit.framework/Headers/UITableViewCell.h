/* UITableViewCell.h: table view cells: styles, content views and labels, accessories, selection and reuse. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIView.h>
#import <UIKit/UIBackgroundConfiguration.h>

/* Forward declarations let the properties below use these classes as pointer types without
   importing their headers; UIView's header is imported in full because UITableViewCell subclasses
   it. */
@class UIImage, UIColor, UILabel, UIImageView, UIButton, UITableView;

/* Until NS_ASSUME_NONNULL_END, unannotated object pointers in declarations are assumed nonnull, so
   only members marked nullable may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UITableViewCellStyle) {
    /* NS_ENUM numbers these from 0, so Default is 0, Value1 is 1, Value2 is 2 and Subtitle is 3; a
       style is passed to initWithStyle:reuseIdentifier:. */
    UITableViewCellStyleDefault,
    UITableViewCellStyleValue1,
    UITableViewCellStyleValue2,
    UITableViewCellStyleSubtitle
};

typedef NS_ENUM(NSInteger, UITableViewCellSeparatorStyle) {
    /* None is 0, SingleLine is 1 and SingleLineEtched is 2; the etched case remains in the enum
       but carries a deprecation attribute naming SingleLine as its replacement, so uses of it draw
       a warning. */
    UITableViewCellSeparatorStyleNone,
    UITableViewCellSeparatorStyleSingleLine,
    UITableViewCellSeparatorStyleSingleLineEtched API_DEPRECATED_WITH_REPLACEMENT("UITableViewCellSeparatorStyleSingleLine",
                                                                                ios(2.0, 11.0))
};

typedef NS_ENUM(NSInteger, UITableViewCellSelectionStyle) {
    /* Default takes the value 3, after None, Blue and Gray, and its availability attribute covers
       only that one constant. */
    UITableViewCellSelectionStyleNone,
    UITableViewCellSelectionStyleBlue,
    UITableViewCellSelectionStyleGray,
    UITableViewCellSelectionStyleDefault API_AVAILABLE(ios(7.0))
};

typedef NS_ENUM(NSInteger, UITableViewCellEditingStyle) {
    /* Values run from 0 to 2; editingStyle below is readonly, so a cell reports one of these but
       callers cannot assign it. */
    UITableViewCellEditingStyleNone,
    UITableViewCellEditingStyleDelete,
    UITableViewCellEditingStyleInsert
};

typedef NS_ENUM(NSInteger, UITableViewCellAccessoryType) {
    /* DetailButton is 4, after the four cases declared before it; accessoryType and
       editingAccessoryType both hold this type. */
    UITableViewCellAccessoryNone,
    UITableViewCellAccessoryDisclosureIndicator,
    UITableViewCellAccessoryDetailDisclosureButton,
    UITableViewCellAccessoryCheckmark,
    UITableViewCellAccessoryDetailButton API_AVAILABLE(ios(7.0))
};

/* NS_OPTIONS makes these bits that combine with OR: the edit control is 1, the delete confirmation
   is 2, both together are 3, and DefaultMask 0 means neither, so test a bit with & rather than ==;
   the mask is the argument of willTransitionToState: and didTransitionToState:. */
typedef NS_OPTIONS(NSUInteger, UITableViewCellStateMask) {
    UITableViewCellStateDefaultMask = 0,
    UITableViewCellStateShowingEditControlMask = 1 << 0,
    UITableViewCellStateShowingDeleteConfirmationMask = 1 << 1
};

typedef NS_ENUM(NSInteger, UITableViewCellFocusStyle) {
    UITableViewCellFocusStyleDefault,
    UITableViewCellFocusStyleCustom
} API_AVAILABLE(ios(9.0));

/* None is 0, Lifting is 1 and Dragging is 2; dragStateDidChange: receives one of these values. */
typedef NS_ENUM(NSInteger, UITableViewCellDragState) {
    UITableViewCellDragStateNone,
    UITableViewCellDragStateLifting,
    UITableViewCellDragStateDragging
} API_AVAILABLE(ios(11.0));

/* Both initializers are designated, so a subclass that adds its own initializer must call one of
   them on super. */
@interface UITableViewCell : UIView

- (instancetype)initWithStyle:(UITableViewCellStyle)style
              reuseIdentifier:(nullable NSString *)reuseIdentifier API_AVAILABLE(ios(3.0)) NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;

/* The cell owns these readonly views, and they may be nil; the deprecation attribute points to
   UIListContentConfiguration instead. */
@property (nonatomic, readonly, strong, nullable) UIImageView *imageView
    API_DEPRECATED("Use UIListContentConfiguration instead", ios(3.0, API_TO_BE_DEPRECATED));
@property (nonatomic, readonly, strong, nullable) UILabel *textLabel
    API_DEPRECATED("Use UIListContentConfiguration instead", ios(3.0, API_TO_BE_DEPRECATED));
@property (nonatomic, readonly, strong, nullable) UILabel *detailTextLabel
    API_DEPRECATED("Use UIListContentConfiguration instead", ios(3.0, API_TO_BE_DEPRECATED));
/* Readonly and nonnull inside the assume-nonnull region, so subviews can be added to contentView
   without a nil check. */
@property (nonatomic, readonly, strong) UIView *contentView;
/* The cell holds these views strongly and both accept nil, which removes the assigned view. */
@property (nonatomic, strong, nullable) UIView *backgroundView;
@property (nonatomic, strong, nullable) UIView *selectedBackgroundView;
/* Readonly and nullable, like the initializer's reuseIdentifier argument; because prepareForReuse
   is NS_REQUIRES_SUPER, an override that omits the call to super draws a compiler warning. */
@property (nonatomic, readonly, copy, nullable) NSString *reuseIdentifier;
- (void)prepareForReuse NS_REQUIRES_SUPER;

@property (nonatomic) UITableViewCellSelectionStyle selectionStyle;
/* The getter= attribute renames only the getter to isSelected and isHighlighted, while the setters
   remain setSelected: and setHighlighted:; the animated: variants below take the same flag plus an
   animation choice. */
@property (nonatomic, getter=isSelected) BOOL selected;
@property (nonatomic, getter=isHighlighted) BOOL highlighted;
- (void)setSelected:(BOOL)selected animated:(BOOL)animated;
- (void)setHighlighted:(BOOL)highlighted animated:(BOOL)animated;
@property (nonatomic, readonly) UITableViewCellEditingStyle editingStyle;
@property (nonatomic) BOOL showsReorderControl;
@property (nonatomic) BOOL shouldIndentWhileEditing;
@property (nonatomic) UITableViewCellAccessoryType accessoryType;
@property (nonatomic, strong, nullable) UIView *accessoryView;
@property (nonatomic) NSInteger indentationLevel;
@property (nonatomic) CGFloat indentationWidth;
@property (nonatomic) UIEdgeInsets separatorInset API_AVAILABLE(ios(7.0));
@property (nonatomic, getter=isEditing) BOOL editing;
- (void)setEditing:(BOOL)editing animated:(BOOL)animated;
@property (nonatomic) UITableViewCellAccessoryType editingAccessoryType;
@property (nonatomic, strong, nullable) UIView *editingAccessoryView;
@property (nonatomic, readonly) BOOL showingDeleteConfirmation;
- (void)willTransitionToState:(UITableViewCellStateMask)state API_AVAILABLE(ios(3.0));
- (void)didTransitionToState:(UITableViewCellStateMask)state API_AVAILABLE(ios(3.0));
@property (nonatomic, strong, nullable) UIView *multipleSelectionBackgroundView API_AVAILABLE(ios(5.0));
@property (nonatomic) UITableViewCellFocusStyle focusStyle API_AVAILABLE(ios(9.0));
@property (nonatomic) BOOL userInteractionEnabledWhileDragging API_AVAILABLE(ios(11.0));
- (void)dragStateDidChange:(UITableViewCellDragState)dragState API_AVAILABLE(ios(11.0));
- (void)setNeedsUpdateConfiguration API_AVAILABLE(ios(14.0));
/* Declared copy, so the cell stores its own copy and later edits to the caller's object do not
   reach it; after changing a configuration, assign it again. */
@property (nonatomic, copy, nullable) UIBackgroundConfiguration *backgroundConfiguration API_AVAILABLE(ios(14.0));
@property (nonatomic) BOOL automaticallyUpdatesBackgroundConfiguration API_AVAILABLE(ios(14.0));
@property (nonatomic) BOOL automaticallyUpdatesContentConfiguration API_AVAILABLE(ios(14.0));

@end

/* The content properties of iPhone OS 2, in a category: a subclass that declares a property of one of these names
 * gets its own instance variable for it. */
@interface UITableViewCell (UIDeprecated)
@property (nonatomic, copy, nullable) NSString *text API_DEPRECATED("Use the textLabel property instead", ios(2.0, 3.0));
@end

NS_ASSUME_NONNULL_END
