/* NSAccessibilityProtocols.h: the accessibility protocols that AppKit's views, windows and cells adopt and that custom
   elements implement: labels, values, frames, roles, children and actions. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSAccessibilityConstants.h>

/* Unannotated pointers up to the closing macro are nonnull, so accessibilityIdentifier in the
   element protocol promises a string, while the property of that name in NSAccessibility is marked
   nullable. */
NS_ASSUME_NONNULL_BEGIN

@protocol NSAccessibilityElement <NSObject>
@required
- (NSRect)accessibilityFrame;
- (nullable id)accessibilityParent;
/* Methods after this marker need not be implemented, so a caller holding an object known only by
   this protocol must check respondsToSelector: before sending isAccessibilityFocused or
   accessibilityIdentifier. */
@optional
- (BOOL)isAccessibilityFocused;
- (NSString *)accessibilityIdentifier;
@end

@protocol NSAccessibility <NSObject>
@required
@property (getter=isAccessibilityElement) BOOL accessibilityElement API_AVAILABLE(macos(10.10));
/* Everything in NSAccessibility is under @required, so a class declaring conformance must provide
   every member unless a superclass already does; this property has the same accessor as the
   required accessibilityFrame of the element protocol, so one method serves both protocols. */
@property NSRect accessibilityFrame API_AVAILABLE(macos(10.10));
/* The getter name matches the optional isAccessibilityFocused of the element protocol, so this
   property's getter also fulfils that method. */
@property (getter=isAccessibilityFocused) BOOL accessibilityFocused API_AVAILABLE(macos(10.10));
@property NSPoint accessibilityActivationPoint API_AVAILABLE(macos(10.10));
/* Weak, like the parent, window, focused window and title element below: the referenced object is
   not retained and reads as nil once it is deallocated, so an upward link cannot keep an ancestor
   alive. */
@property (nullable, weak) id accessibilityTopLevelUIElement API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSURL *accessibilityURL API_AVAILABLE(macos(10.10));
/* Typed id, so any object can be the value; the static text protocol below narrows the getter to a
   string. */
@property (nullable, strong) id accessibilityValue API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityValueDescription API_AVAILABLE(macos(10.10));
/* Array properties are copy: the setter stores a copy, so later edits to a mutable array passed in
   do not reach the element, though the objects inside the array are shared, not copied. */
@property (nullable, copy) NSArray *accessibilityVisibleChildren API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSAccessibilitySubrole accessibilitySubrole API_AVAILABLE(macos(10.10));
/* Title and label are separate copied strings; accessibilityTitleUIElement below refers to another
   element instead of holding text. */
@property (nullable, copy) NSString *accessibilityTitle API_AVAILABLE(macos(10.10));
@property (nullable, weak) id accessibilityTitleUIElement API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityNextContents API_AVAILABLE(macos(10.10));
@property NSAccessibilityOrientation accessibilityOrientation API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityOverflowButton API_AVAILABLE(macos(10.10));
/* Same accessor as the required accessibilityParent of the element protocol, here weak and
   nullable. */
@property (nullable, weak) id accessibilityParent API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityPlaceholderValue API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityPreviousContents API_AVAILABLE(macos(10.10));
/* Role and subrole use the NSAccessibilityRole and NSAccessibilitySubrole string types and are
   copied on set. */
@property (nullable, copy) NSAccessibilityRole accessibilityRole API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityRoleDescription API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilitySearchButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilitySearchMenu API_AVAILABLE(macos(10.10));
/* Boolean properties here use is-prefixed getters, so this one is read with
   isAccessibilitySelected and written with setAccessibilitySelected:. */
@property (getter=isAccessibilitySelected) BOOL accessibilitySelected API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilitySelectedChildren API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityServesAsTitleForUIElements API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityShownMenu API_AVAILABLE(macos(10.10));
/* Minimum and maximum are strong ids like the value itself, so they are retained and may be of any
   object type. */
@property (nullable, strong) id accessibilityMinValue API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityMaxValue API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityLinkedUIElements API_AVAILABLE(macos(10.10));
@property (nullable, weak) id accessibilityWindow API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityIdentifier API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityHelp API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityFilename API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityExpanded) BOOL accessibilityExpanded API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityEdited) BOOL accessibilityEdited API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityEnabled) BOOL accessibilityEnabled API_AVAILABLE(macos(10.10));
/* Copied like the other arrays; accessibilityChildrenInNavigationOrder below exists only from
   10.13, so code for earlier systems must not rely on it. */
@property (nullable, copy) NSArray *accessibilityChildren API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityChildrenInNavigationOrder API_AVAILABLE(macos(10.13));
@property (nullable, weak) id accessibilityFocusedWindow API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityHidden) BOOL accessibilityHidden API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityMain) BOOL accessibilityMain API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityMinimized) BOOL accessibilityMinimized API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityModal) BOOL accessibilityModal API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityRequired) BOOL accessibilityRequired API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityLabel API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityRows API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilitySelectedRows API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityColumns API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilitySelectedText API_AVAILABLE(macos(10.10));
/* An NSRange is a location and a length: {3, 2} covers the characters at indexes 3 and 4, and a
   length of 0 covers none. */
@property NSRange accessibilitySelectedTextRange API_AVAILABLE(macos(10.10));
@property NSInteger accessibilityNumberOfCharacters API_AVAILABLE(macos(10.10));
@property NSRange accessibilityVisibleCharacterRange API_AVAILABLE(macos(10.10));
@property NSInteger accessibilityInsertionPointLineNumber API_AVAILABLE(macos(10.10));
@property NSInteger accessibilityIndex API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityDisclosed) BOOL accessibilityDisclosed API_AVAILABLE(macos(10.10));
@property NSInteger accessibilityDisclosureLevel API_AVAILABLE(macos(10.10));
/* Available only from 10.13, as are children in navigation order and
   isAccessibilitySelectorAllowed:, while most other members start at 10.10. */
@property (nullable, copy) NSArray *accessibilityCustomActions API_AVAILABLE(macos(10.13));
@property (nullable, copy) NSArray *accessibilityAllowedValues API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityLabelUIElements API_AVAILABLE(macos(10.10));
/* The only float-typed property in this protocol; the other numeric properties use NSInteger or
   id. */
@property float accessibilityLabelValue API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityContents API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityHeader API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityHorizontalScrollBar API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityVerticalScrollBar API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityTabs API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilitySplitters API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityHandles API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityIncrementButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityDecrementButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityClearButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityWarningValue API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityCriticalValue API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityAlternateUIVisible) BOOL accessibilityAlternateUIVisible API_AVAILABLE(macos(10.10));
/* Available from 10.9, the only member here marked earlier than 10.10. */
@property (getter=isAccessibilityProtectedContent) BOOL accessibilityProtectedContent API_AVAILABLE(macos(10.9));
@property (nullable, strong) id accessibilityApplicationFocusedUIElement API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityFrontmost) BOOL accessibilityFrontmost API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityMainWindow API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityMenuBar API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityExtrasMenuBar API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityWindows API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityDocument API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityProxy API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityDefaultButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityCancelButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityCloseButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityZoomButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityMinimizeButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityToolbarButton API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityFullScreenButton API_AVAILABLE(macos(10.10));
@property (getter=isAccessibilityOrderedByRow) BOOL accessibilityOrderedByRow API_AVAILABLE(macos(10.10));
@property NSAccessibilitySortDirection accessibilitySortDirection API_AVAILABLE(macos(10.10));
/* Row and column counts are NSInteger; the index ranges below are NSRanges, so rows 10 through 19
   are {10, 10}. */
@property NSInteger accessibilityRowCount API_AVAILABLE(macos(10.10));
@property NSInteger accessibilityColumnCount API_AVAILABLE(macos(10.10));
@property NSRange accessibilityRowIndexRange API_AVAILABLE(macos(10.10));
@property NSRange accessibilityColumnIndexRange API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityVisibleRows API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityVisibleColumns API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilitySelectedColumns API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilitySelectedCells API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityVisibleCells API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityRowHeaderUIElements API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityColumnHeaderUIElements API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityColumnTitles API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityDisclosedByRow API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityDisclosedRows API_AVAILABLE(macos(10.10));
/* Typed as an array of NSValue because an NSArray holds only objects: each entry wraps one
   NSRange, e.g. [NSValue valueWithRange:NSMakeRange(0, 4)] for the first four characters. */
@property (nullable, copy) NSArray<NSValue *> *accessibilitySelectedTextRanges API_AVAILABLE(macos(10.10));
@property NSRange accessibilitySharedCharacterRange API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilitySharedTextUIElements API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilitySharedFocusElements API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSArray *accessibilityMarkerUIElements API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityMarkerValues API_AVAILABLE(macos(10.10));
@property (nullable, strong) id accessibilityMarkerGroupUIElement API_AVAILABLE(macos(10.10));
/* Units are an enum value with a separate copied string for their description; the horizontal and
   vertical pairs below follow the same split. */
@property NSAccessibilityUnits accessibilityUnits API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityUnitDescription API_AVAILABLE(macos(10.10));
@property NSAccessibilityRulerMarkerType accessibilityRulerMarkerType API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityMarkerTypeDescription API_AVAILABLE(macos(10.10));
@property NSAccessibilityUnits accessibilityHorizontalUnits API_AVAILABLE(macos(10.10));
@property NSAccessibilityUnits accessibilityVerticalUnits API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityHorizontalUnitDescription API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *accessibilityVerticalUnitDescription API_AVAILABLE(macos(10.10));
- (NSPoint)accessibilityLayoutPointForScreenPoint:(NSPoint)point API_AVAILABLE(macos(10.10));
- (NSSize)accessibilityLayoutSizeForScreenSize:(NSSize)size API_AVAILABLE(macos(10.10));
- (NSPoint)accessibilityScreenPointForLayoutPoint:(NSPoint)point API_AVAILABLE(macos(10.10));
- (NSSize)accessibilityScreenSizeForLayoutSize:(NSSize)size API_AVAILABLE(macos(10.10));
- (nullable NSAttributedString *)accessibilityAttributedStringForRange:(NSRange)range API_AVAILABLE(macos(10.10));
- (nullable NSData *)accessibilityRTFForRange:(NSRange)range API_AVAILABLE(macos(10.10));
- (NSRange)accessibilityRangeForPosition:(NSPoint)point API_AVAILABLE(macos(10.10));
- (NSRange)accessibilityRangeForIndex:(NSInteger)index API_AVAILABLE(macos(10.10));
- (NSRange)accessibilityStyleRangeForIndex:(NSInteger)index API_AVAILABLE(macos(10.10));
- (nullable NSString *)accessibilityStringForRange:(NSRange)range API_AVAILABLE(macos(10.10));
- (NSInteger)accessibilityLineForIndex:(NSInteger)index API_AVAILABLE(macos(10.10));
- (NSRange)accessibilityRangeForLine:(NSInteger)line API_AVAILABLE(macos(10.10));
- (NSRect)accessibilityFrameForRange:(NSRange)range API_AVAILABLE(macos(10.10));
- (nullable id)accessibilityCellForColumn:(NSInteger)column row:(NSInteger)row API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformCancel API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformConfirm API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformDecrement API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformDelete API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformIncrement API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformPick API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformPress API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformRaise API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformShowAlternateUI API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformShowDefaultUI API_AVAILABLE(macos(10.10));
- (BOOL)accessibilityPerformShowMenu API_AVAILABLE(macos(10.10));
- (BOOL)isAccessibilitySelectorAllowed:(SEL)selector API_AVAILABLE(macos(10.13));
/* Ends NSAccessibility; its trailing methods convert points and sizes between layout and screen
   space, answer text queries by range, index or line, look up a cell by column and row, and
   perform actions, each action method returning a BOOL. */
@end

@protocol NSAccessibilityButton <NSAccessibilityElement>
@required
- (nullable NSString *)accessibilityLabel;
- (BOOL)accessibilityPerformPress;
/* Inherits the required frame and parent from the element protocol and adds the label and press
   action, the same selectors NSAccessibility declares. */
@end

@protocol NSAccessibilityStaticText <NSAccessibilityElement>
@required
- (nullable NSString *)accessibilityValue;
/* Narrows accessibilityValue to a string, where NSAccessibility types it as id. */
@end

@protocol NSAccessibilityGroup <NSAccessibilityElement>
@end

@protocol NSAccessibilityImage <NSAccessibilityElement>
@required
- (nullable NSString *)accessibilityLabel;
/* The image protocol requires only a label beyond the element protocol, and the group protocol
   above adds nothing at all. */
@end

NS_ASSUME_NONNULL_END
