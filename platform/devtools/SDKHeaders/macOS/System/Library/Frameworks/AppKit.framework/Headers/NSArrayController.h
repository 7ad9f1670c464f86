/* NSArrayController.h: controllers that bind a collection of objects to views: content, selection, sorting. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSKeyValueBinding.h>

/* Until NS_ASSUME_NONNULL_END, every unannotated object pointer here is nonnull, so only content,
   filterPredicate, the initWithContent: argument and the add:/remove: senders may be nil, and
   objectClass takes nil but promises a non-nil getter result. */
NS_ASSUME_NONNULL_BEGIN

@interface NSController : NSObject <NSCoding, NSEditor, NSEditorRegistration>
- (instancetype)init NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (BOOL)commitEditing;
- (void)discardEditing;
/* There is no public setter and the getter is named isEditing; the value pairs with commitEditing
   and discardEditing above. */
@property (readonly, getter=isEditing) BOOL editing;
@end

@interface NSObjectController : NSController
- (instancetype)initWithContent:(nullable id)content NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (nullable, strong) id content;
@property (readonly, strong) id selection;
@property (readonly, copy) NSArray *selectedObjects;
@property BOOL automaticallyPreparesContent;
/* null_resettable means assigning nil is allowed while reading it is promised to give a non-nil
   Class. */
@property (null_resettable, assign) Class objectClass;
- (id)newObject;
- (void)addObject:(id)object;
- (void)removeObject:(id)object;
- (void)add:(nullable id)sender;
- (void)remove:(nullable id)sender;
@property (getter=isEditable) BOOL editable;
@property (readonly) BOOL canAdd;
@property (readonly) BOOL canRemove;
@end

@interface NSArrayController : NSObjectController
- (void)rearrangeObjects;
@property BOOL automaticallyRearrangesObjects API_AVAILABLE(macos(10.5));
@property (copy) NSArray<NSSortDescriptor *> *sortDescriptors;
@property (nullable, strong) NSPredicate *filterPredicate;
- (NSArray *)arrangeObjects:(NSArray *)objects;
/* Typed id rather than NSArray; the AtArrangedObjectIndex methods below index into this arranged
   order, which can differ from the order of content once sortDescriptors or filterPredicate take
   effect. */
@property (readonly, strong) id arrangedObjects;
@property BOOL avoidsEmptySelection;
@property BOOL preservesSelection;
@property BOOL selectsInsertedObjects;
- (BOOL)setSelectionIndexes:(NSIndexSet *)indexes;
/* Read-only copy; change it with setSelectionIndexes:, whose BOOL result tells whether the
   selection was changed. */
@property (readonly, copy) NSIndexSet *selectionIndexes;
- (BOOL)setSelectionIndex:(NSUInteger)index;
@property (readonly) NSUInteger selectionIndex;
- (void)addObjects:(NSArray *)objects;
- (void)insertObject:(id)object atArrangedObjectIndex:(NSUInteger)index;
- (void)removeObjects:(NSArray *)objects;
- (void)removeObjectAtArrangedObjectIndex:(NSUInteger)index;
- (void)removeObjectsAtArrangedObjectIndexes:(NSIndexSet *)indexes;
- (void)insertObjects:(NSArray *)objects atArrangedObjectIndexes:(NSIndexSet *)indexes;
- (BOOL)setSelectedObjects:(NSArray *)objects;
- (BOOL)addSelectedObjects:(NSArray *)objects;
- (BOOL)removeSelectedObjects:(NSArray *)objects;
@end

NS_ASSUME_NONNULL_END
