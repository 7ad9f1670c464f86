/* NSFetchedPropertyDescription.h: a property of an entity whose value a fetch request computes. */
#import <CoreData/NSPropertyDescription.h>

@class NSFetchRequest;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSFetchedPropertyDescription : NSPropertyDescription
@property (nullable, strong) NSFetchRequest *fetchRequest;
@end

NS_ASSUME_NONNULL_END
