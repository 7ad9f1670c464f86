/* SSReadingList.h: the user's Safari Reading List, to which an app adds pages. */
#import <SafariServices/SFFoundation.h>

NS_ASSUME_NONNULL_BEGIN

SF_EXTERN NSString *const SSReadingListErrorDomain API_AVAILABLE(ios(7.0));

/* Codes for errors in SSReadingListErrorDomain. The only value declared is 1, for a URL scheme
   that is not allowed. */
typedef NS_ENUM(NSInteger, SSReadingListErrorCode) {
    SSReadingListErrorURLSchemeNotAllowed = 1
} API_AVAILABLE(ios(7.0));

/* init is unavailable, so an instance comes from defaultReadingList. That method may return nil,
   so callers check the result before adding items. */
API_AVAILABLE(ios(7.0)) API_UNAVAILABLE(macos, watchos, tvos)
@interface SSReadingList : NSObject
+ (nullable SSReadingList *)defaultReadingList;
+ (BOOL)supportsURL:(NSURL *)URL;
- (BOOL)addReadingListItemWithURL:(NSURL *)URL
                            title:(nullable NSString *)title
                      previewText:(nullable NSString *)previewText
                            error:(NSError **)error;
- (instancetype)init NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
