/* NSPredicate.h: logical conditions, parsed from a format string or given as a block, to evaluate and filter. */
#import <Foundation/NSObject.h>
#import <Foundation/NSArray.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSOrderedSet.h>
#include <stdarg.h>

@class NSDictionary<KeyType, ObjectType>, NSString;

NS_ASSUME_NONNULL_BEGIN

@interface NSPredicate : NSObject <NSSecureCoding, NSCopying>

+ (NSPredicate *)predicateWithFormat:(NSString *)predicateFormat argumentArray:(nullable NSArray *)arguments;
+ (NSPredicate *)predicateWithFormat:(NSString *)predicateFormat, ...;
+ (NSPredicate *)predicateWithFormat:(NSString *)predicateFormat arguments:(va_list)argList;
+ (nullable NSPredicate *)predicateFromMetadataQueryString:(NSString *)queryString API_AVAILABLE(macos(10.9))
    API_UNAVAILABLE(ios);
+ (NSPredicate *)predicateWithValue:(BOOL)value;
#if defined(__BLOCKS__)
+ (NSPredicate *)predicateWithBlock:(BOOL (^)(id _Nullable evaluatedObject,
                                              NSDictionary<NSString *, id> *_Nullable bindings))block
    API_AVAILABLE(macos(10.6), ios(4.0));
#endif
/* A format string that parses back, through +predicateWithFormat:, into an equivalent predicate,
   with any arguments already written into it. $NAME variables stay as they are until
   -predicateWithSubstitutionVariables: answers a new predicate with them replaced, or
   -evaluateWithObject:substitutionVariables: replaces them for one evaluation only. A predicate
   decoded through secure coding refuses evaluation until -allowEvaluation has been called. */
@property (readonly, copy) NSString *predicateFormat;
- (instancetype)predicateWithSubstitutionVariables:(NSDictionary<NSString *, id> *)variables;
- (BOOL)evaluateWithObject:(nullable id)object;
- (BOOL)evaluateWithObject:(nullable id)object
     substitutionVariables:(nullable NSDictionary<NSString *, id> *)bindings API_AVAILABLE(macos(10.5), ios(3.0));
- (void)allowEvaluation API_AVAILABLE(macos(10.9), ios(7.0));

@end

@interface NSArray<ObjectType> (NSPredicateSupport)
- (NSArray<ObjectType> *)filteredArrayUsingPredicate:(NSPredicate *)predicate;
/* The array filter answers a new array of the elements for which the predicate is YES, in their
   original order, and an empty array when none pass. */
@end

@interface NSMutableArray<ObjectType> (NSPredicateSupport)
- (void)filterUsingPredicate:(NSPredicate *)predicate;
/* Filters in place: elements for which the predicate is NO are removed and the rest keep their
   order. */
@end

@interface NSSet<ObjectType> (NSPredicateSupport)
- (NSSet<ObjectType> *)filteredSetUsingPredicate:(NSPredicate *)predicate API_AVAILABLE(macos(10.5), ios(3.0));
/* Answers a new set of the members that pass; the receiver is left unchanged. */
@end

@interface NSMutableSet<ObjectType> (NSPredicateSupport)
- (void)filterUsingPredicate:(NSPredicate *)predicate API_AVAILABLE(macos(10.5), ios(3.0));
@end

@interface NSOrderedSet<ObjectType> (NSPredicateSupport)
- (NSOrderedSet<ObjectType> *)filteredOrderedSetUsingPredicate:(NSPredicate *)p API_AVAILABLE(macos(10.7), ios(5.0));
/* Like the array forms, the ordered-set filters keep the surviving members in their original
   order. */
@end

@interface NSMutableOrderedSet<ObjectType> (NSPredicateSupport)
- (void)filterUsingPredicate:(NSPredicate *)p API_AVAILABLE(macos(10.7), ios(5.0));
@end

NS_ASSUME_NONNULL_END
