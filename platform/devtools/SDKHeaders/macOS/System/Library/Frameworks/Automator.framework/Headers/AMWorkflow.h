/* AMWorkflow.h: an Automator workflow: its actions, its variables, and running it on an input. */
#import <Foundation/Foundation.h>

/* A forward declaration is enough here because AMAction appears only through pointers. */
@class AMAction;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5))
@interface AMWorkflow : NSObject <NSCopying>
+ (nullable id)runWorkflowAtURL:(NSURL *)fileURL withInput:(nullable id)input error:(NSError **)error;
- (instancetype)init;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)fileURL error:(NSError **)outError;
- (BOOL)writeToURL:(NSURL *)fileURL error:(NSError **)outError;
- (BOOL)setValue:(nullable id)value forVariableWithName:(NSString *)variableName;
- (nullable id)valueForVariableWithName:(NSString *)variableName;
- (void)addAction:(AMAction *)action;
- (void)removeAction:(AMAction *)action;
- (void)insertAction:(AMAction *)action atIndex:(NSUInteger)index;
- (void)moveActionAtIndex:(NSUInteger)startIndex toIndex:(NSUInteger)endIndex;
@property (nullable, readonly, copy) NSURL *fileURL;
/* A copy, so changes go through addAction:, removeAction:, insertAction:atIndex: and
   moveActionAtIndex:toIndex:. */
@property (readonly, copy) NSArray<AMAction *> *actions;
@property (nullable, strong) id input;
@end

NS_ASSUME_NONNULL_END
