/* NSRuleEditor.h: a control that lets the user build rules (rows of criteria) such as search criteria, its rows,
   its delegate that supplies the criteria, and the parts of the predicate each row makes. */
#import <AppKit/NSControl.h>

/* Forward declarations for classes that appear only as pointer types in the interface below. */
@class NSIndexSet, NSPredicate, NSString;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSRuleEditorNestingMode) {
    /* Values follow declaration order, 0 to 3. Single allows one row, List a flat list of rows,
       Compound rows nested under compound rows, and Simple a single compound root with simple rows
       under it. */
    NSRuleEditorNestingModeSingle,
    NSRuleEditorNestingModeList,
    NSRuleEditorNestingModeCompound,
    NSRuleEditorNestingModeSimple
};

/* A simple row carries criteria; a compound row can also hold subrows, which is what
   subrowIndexesForRow: and parentRowForRow: report on. */
typedef NS_ENUM(NSUInteger, NSRuleEditorRowType) {
    NSRuleEditorRowTypeSimple,
    NSRuleEditorRowTypeCompound
};

/* Keys of the dictionary the delegate returns from its predicate-parts method; the editor combines
   the parts given for each criterion in a row into that row's predicate. */
typedef NSString *NSRuleEditorPredicatePartKey NS_TYPED_ENUM;
APPKIT_EXTERN NSRuleEditorPredicatePartKey const NSRuleEditorPredicateLeftExpression;
APPKIT_EXTERN NSRuleEditorPredicatePartKey const NSRuleEditorPredicateRightExpression;
APPKIT_EXTERN NSRuleEditorPredicatePartKey const NSRuleEditorPredicateComparisonModifier;
APPKIT_EXTERN NSRuleEditorPredicatePartKey const NSRuleEditorPredicateOptions;
APPKIT_EXTERN NSRuleEditorPredicatePartKey const NSRuleEditorPredicateOperatorType;
APPKIT_EXTERN NSRuleEditorPredicatePartKey const NSRuleEditorPredicateCustomSelector;
APPKIT_EXTERN NSRuleEditorPredicatePartKey const NSRuleEditorPredicateCompoundType;

/* Forward declaration so the delegate property can name the protocol, which is defined further
   down. */
@protocol NSRuleEditorDelegate;

API_AVAILABLE(macos(10.5))
@interface NSRuleEditor : NSControl
@property (nullable, weak) id<NSRuleEditorDelegate> delegate;
@property (nullable, copy) NSString *formattingStringsFilename;
@property (nullable, strong) NSDictionary<NSString *, NSString *> *formattingDictionary;
- (void)reloadCriteria;
@property NSRuleEditorNestingMode nestingMode;
@property CGFloat rowHeight;
@property (getter=isEditable) BOOL editable;
@property BOOL canRemoveAllRows;
/* Read-only and built from the rows; reloadPredicate rebuilds it after criteria or display values
   change. */
@property (nullable, readonly, strong) NSPredicate *predicate;
- (void)reloadPredicate;
- (nullable NSPredicate *)predicateForRow:(NSInteger)row;
/* Rows are addressed by index from 0 to numberOfRows minus 1, so inserting or removing a row
   shifts the indexes of the rows after it. */
@property (readonly) NSInteger numberOfRows;
- (NSIndexSet *)subrowIndexesForRow:(NSInteger)rowIndex;
- (NSArray *)criteriaForRow:(NSInteger)row;
- (NSArray *)displayValuesForRow:(NSInteger)row;
- (NSInteger)rowForDisplayValue:(id)displayValue;
- (NSRuleEditorRowType)rowTypeForRow:(NSInteger)rowIndex;
- (NSInteger)parentRowForRow:(NSInteger)rowIndex;
- (void)addRow:(nullable id)sender;
- (void)insertRowAtIndex:(NSInteger)rowIndex
                withType:(NSRuleEditorRowType)rowType
           asSubrowOfRow:(NSInteger)parentRow
                 animate:(BOOL)shouldAnimate;
- (void)setCriteria:(NSArray *)criteria andDisplayValues:(NSArray *)values forRowAtIndex:(NSInteger)rowIndex;
- (void)removeRowAtIndex:(NSInteger)rowIndex;
- (void)removeRowsAtIndexes:(NSIndexSet *)rowIndexes includeSubrows:(BOOL)includeSubrows;
@property (readonly, copy) NSIndexSet *selectedRowIndexes;
- (void)selectRowIndexes:(NSIndexSet *)indexes byExtendingSelection:(BOOL)extend;
/* null_resettable: assigning nil restores the default row class, so reading it does not yield nil.
   The four key paths below are applied to instances of this class to read a row's type, subrows,
   criteria and display values. */
@property (null_resettable, assign) Class rowClass;
@property (copy) NSString *rowTypeKeyPath;
@property (copy) NSString *subrowsKeyPath;
@property (copy) NSString *criteriaKeyPath;
@property (copy) NSString *displayValuesKeyPath;
@end

@protocol NSRuleEditorDelegate <NSObject>
@required
- (NSInteger)ruleEditor:(NSRuleEditor *)editor
    numberOfChildrenForCriterion:(nullable id)criterion
                     withRowType:(NSRuleEditorRowType)rowType;
- (id)ruleEditor:(NSRuleEditor *)editor
           child:(NSInteger)index
    forCriterion:(nullable id)criterion
     withRowType:(NSRuleEditorRowType)rowType;
- (id)ruleEditor:(NSRuleEditor *)editor displayValueForCriterion:(id)criterion inRow:(NSInteger)row;
/* Only the three methods above are required, and they describe the criteria tree: how many
   children a criterion has, each child, and the value shown for it. A nil criterion asks for the
   roots. */
@optional
- (nullable NSDictionary<NSRuleEditorPredicatePartKey, id> *)ruleEditor:(NSRuleEditor *)editor
                                            predicatePartsForCriterion:(id)criterion
                                                      withDisplayValue:(id)value
                                                                 inRow:(NSInteger)row;
- (void)ruleEditorRowsDidChange:(NSNotification *)notification;
@end

APPKIT_EXTERN NSNotificationName NSRuleEditorRowsDidChangeNotification;

NS_ASSUME_NONNULL_END
