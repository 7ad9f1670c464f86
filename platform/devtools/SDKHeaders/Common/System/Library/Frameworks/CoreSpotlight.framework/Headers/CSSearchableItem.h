/* CSSearchableItem.h: one item of an app in the search index, and the activity that opens it. */
#import <CoreSpotlight/CoreSpotlightDefines.h>

NS_ASSUME_NONNULL_BEGIN

@class CSSearchableItemAttributeSet;

/* The type of the user activity an app receives when the user opens one of its items; the item's identifier is in
 * the activity's user info under CSSearchableItemActivityIdentifier. */
CORESPOTLIGHT_EXPORT NSString *const CSSearchableItemActionType API_AVAILABLE(macos(10.13), ios(9.0))
    API_UNAVAILABLE(tvos, watchos);
CORESPOTLIGHT_EXPORT NSString *const CSSearchableItemActivityIdentifier API_AVAILABLE(macos(10.13), ios(9.0))
    API_UNAVAILABLE(tvos, watchos);
/* The activity type and user-info key of a search the user continues in the app. */
CORESPOTLIGHT_EXPORT NSString *const CSQueryContinuationActionType API_AVAILABLE(macos(10.13), ios(10.0))
    API_UNAVAILABLE(tvos, watchos);
CORESPOTLIGHT_EXPORT NSString *const CSSearchQueryString API_AVAILABLE(macos(10.13), ios(10.0))
    API_UNAVAILABLE(tvos, watchos);

API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSSearchableItem : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithUniqueIdentifier:(nullable NSString *)uniqueIdentifier
                        domainIdentifier:(nullable NSString *)domainIdentifier
                            attributeSet:(CSSearchableItemAttributeSet *)attributeSet;
@property (copy) NSString *uniqueIdentifier;
@property (copy, nullable) NSString *domainIdentifier;
@property (copy, null_resettable) NSDate *expirationDate;
@property (strong) CSSearchableItemAttributeSet *attributeSet;
@property (assign) BOOL isUpdate API_AVAILABLE(macos(13.0), ios(16.0));
@end

NS_ASSUME_NONNULL_END
