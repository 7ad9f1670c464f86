/* NSExpressionDescription.h: a property a fetch computes with an expression (a sum, a count, a maximum) and the
 * type of its result. */
#import <CoreData/NSPropertyDescription.h>
#import <CoreData/NSAttributeDescription.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.6), ios(3.0))
@interface NSExpressionDescription : NSPropertyDescription
@property (nullable, strong) NSExpression *expression;
@property NSAttributeType expressionResultType;
@end

NS_ASSUME_NONNULL_END
