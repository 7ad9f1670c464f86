/* AUCustomViewPersistentData.h: the data a custom view of an audio unit keeps between its showings. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

@protocol AUCustomViewPersistentData
@property (nullable, retain) NSDictionary<NSString *, id> *customViewPersistentData;
@end

NS_ASSUME_NONNULL_END
