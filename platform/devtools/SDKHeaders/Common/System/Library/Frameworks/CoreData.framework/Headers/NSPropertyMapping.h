/* NSPropertyMapping.h: how one property of a migrated entity is filled in. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5), ios(3.0))
@interface NSPropertyMapping : NSObject
@property (nullable, copy) NSString *name;
@property (nullable, strong) NSExpression *valueExpression;
@property (nullable, strong) NSDictionary *userInfo;
@end

NS_ASSUME_NONNULL_END
