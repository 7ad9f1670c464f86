/* ABPeoplePickerView.h: a view that lists the address book's people and groups for the user to choose from, with
   the properties it shows and how values are selected. */
#import <AppKit/AppKit.h>
#import <AddressBook/ABAddressBook.h>

/* Inside this region, selections and the property list are declared nonnull, while the displayed
   property, autosave name, accessory view, target and actions are nullable. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, ABPeoplePickerSelectionBehavior) {
    /* Explicit values: no value selection is 0, single is 1 and multiple is 2. */
    ABNoValueSelection = 0,
    ABSingleValueSelection = 1,
    ABMultipleValueSelection = 2,
};

/* The list of shown properties is readonly and copied; it changes only through addProperty: and
   removeProperty:. */
API_DEPRECATED("use CNContactPicker", macos(10.3, 10.11))
@interface ABPeoplePickerView : NSView
@property (readonly, copy) NSArray<NSString *> *properties;
- (void)addProperty:(NSString *)property;
- (void)removeProperty:(NSString *)property;
/* Nullable and copy, so nil is allowed and later changes to an assigned mutable string do not
   reach the view. */
@property (nullable, copy) NSString *displayedProperty;
@property (nullable, copy) NSString *autosaveName;
@property ABPeoplePickerSelectionBehavior valueSelectionBehavior;
@property BOOL allowsGroupSelection;
/* The only read-write property here declared nonatomic; the others are atomic by default. */
@property (nonatomic) BOOL allowsMultipleSelection;
/* Strong, so the view keeps its accessory view alive, unlike its weak target. */
@property (nullable, strong) NSView *accessoryView;
/* Selected groups and values are readonly and copy, while selectedRecords is readonly and
   nonatomic without copy. selectedIdentifiersForPerson: can return nil. */
@property (readonly, copy) NSArray<ABGroup *> *selectedGroups;
@property (nonatomic, readonly) NSArray<ABRecord *> *selectedRecords;
@property (readonly, copy) NSArray *selectedValues;
- (nullable NSArray<NSString *> *)selectedIdentifiersForPerson:(ABPerson *)person;
- (void)selectGroup:(nullable ABGroup *)group byExtendingSelection:(BOOL)extend;
- (void)selectRecord:(nullable ABRecord *)record byExtendingSelection:(BOOL)extend;
- (void)selectIdentifier:(NSString *)identifier forPerson:(ABPerson *)person byExtendingSelection:(BOOL)extend;
- (IBAction)deselectAll:(nullable id)sender;
- (IBAction)clearSearchField:(nullable id)sender;
- (IBAction)editInAddressBook:(nullable id)sender;
- (IBAction)selectInAddressBook:(nullable id)sender;
/* Weak target paired with nullable selectors sent on double clicks of a name or a group. */
@property (nullable, weak) id target;
@property (nullable) SEL nameDoubleAction;
@property (nullable) SEL groupDoubleAction;
@end

APPKIT_EXTERN NSString *const ABPeoplePickerGroupSelectionDidChangeNotification;
/* Names to observe for changes to the name selection, the value selection and the displayed
   property. */
APPKIT_EXTERN NSString *const ABPeoplePickerNameSelectionDidChangeNotification;
APPKIT_EXTERN NSString *const ABPeoplePickerValueSelectionDidChangeNotification;
APPKIT_EXTERN NSString *const ABPeoplePickerDisplayedPropertyDidChangeNotification;

/* Ends the nonnull region for the class and its notification names. */
NS_ASSUME_NONNULL_END
