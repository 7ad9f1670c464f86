/* NSPredicateEditorRowTemplate.h: the templates of a predicate editor's rows: the expressions, operators and
   compound types a row offers, and the predicate it makes. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <CoreData/NSAttributeDescription.h>

@class NSPredicate, NSExpression, NSView, NSEntityDescription;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5))
@interface NSPredicateEditorRowTemplate : NSObject <NSCoding, NSCopying>
- (double)matchForPredicate:(NSPredicate *)predicate;
/* The template's views are read-only and copied, so callers get a snapshot and cannot add views
   through this array. */
@property (readonly, copy) NSArray<NSView *> *templateViews;
- (void)setPredicate:(NSPredicate *)predicate;
- (NSPredicate *)predicateWithSubpredicates:(nullable NSArray<NSPredicate *> *)subpredicates;
- (nullable NSArray<NSPredicate *> *)displayableSubpredicatesOfPredicate:(NSPredicate *)predicate;
- (instancetype)initWithLeftExpressions:(NSArray<NSExpression *> *)leftExpressions
                       rightExpressions:(NSArray<NSExpression *> *)rightExpressions
                               modifier:(NSComparisonPredicateModifier)modifier
                              operators:(NSArray<NSNumber *> *)operators
                                options:(NSUInteger)options;
- (instancetype)initWithLeftExpressions:(NSArray<NSExpression *> *)leftExpressions
           rightExpressionAttributeType:(NSAttributeType)attributeType
                               modifier:(NSComparisonPredicateModifier)modifier
                              operators:(NSArray<NSNumber *> *)operators
                                options:(NSUInteger)options;
- (instancetype)initWithCompoundTypes:(NSArray<NSNumber *> *)compoundTypes;
/* The configuration properties are read-only and set by the three initializers. Expressions and
   operators are nullable because the compound-types initializer takes neither, and compoundTypes
   is nullable because the expression initializers take none. */
@property (nullable, readonly, copy) NSArray<NSExpression *> *leftExpressions;
@property (nullable, readonly, copy) NSArray<NSExpression *> *rightExpressions;
/* The attribute type is a non-optional value. It is the argument of the initializer that takes a
   right-expression attribute type, in place of a list of right expressions. */
@property (readonly) NSAttributeType rightExpressionAttributeType;
@property (readonly) NSComparisonPredicateModifier modifier;
/* The operators and compound types are arrays of NSNumber because the Foundation enum values must
   be boxed to sit in an NSArray. */
@property (nullable, readonly, copy) NSArray<NSNumber *> *operators;
/* The options are a plain NSUInteger passed straight through from the initializers' options
   argument. */
@property (readonly) NSUInteger options;
@property (nullable, readonly, copy) NSArray<NSNumber *> *compoundTypes;
+ (NSArray<NSPredicateEditorRowTemplate *> *)templatesWithAttributeKeyPaths:(NSArray<NSString *> *)keyPaths
                                                        inEntityDescription:(NSEntityDescription *)entityDescription;
@end

NS_ASSUME_NONNULL_END
