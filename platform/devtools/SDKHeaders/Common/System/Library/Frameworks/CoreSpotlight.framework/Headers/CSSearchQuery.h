/* CSSearchQuery.h: a query over the app's own items in the index, which hands over what it finds in batches. */
#import <CoreSpotlight/CSSearchableItem.h>

NS_ASSUME_NONNULL_BEGIN

CORESPOTLIGHT_EXPORT NSString *const CSSearchQueryErrorDomain API_AVAILABLE(macos(10.13), ios(10.0))
    API_UNAVAILABLE(tvos, watchos);

/* These codes go with CSSearchQueryErrorDomain. They occupy -2000 to -2003, apart from the -1 and
   -1000 to -1005 range of CSIndexErrorCode. */
typedef NS_ENUM(NSInteger, CSSearchQueryErrorCode) {
    CSSearchQueryErrorCodeUnknown = -2000,
    CSSearchQueryErrorCodeIndexUnreachable = -2001,
    CSSearchQueryErrorCodeInvalidQuery = -2002,
    CSSearchQueryErrorCodeCancelled = -2003,
} API_AVAILABLE(macos(10.13), ios(10.0)) API_UNAVAILABLE(tvos, watchos);

/* Plain init is unavailable, so a query always starts from a query string. A nil attributes array
   is allowed. */
API_AVAILABLE(macos(10.13), ios(10.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSSearchQuery : NSObject
- (instancetype)init NS_UNAVAILABLE;
- (instancetype)initWithQueryString:(NSString *)queryString attributes:(nullable NSArray<NSString *> *)attributes;
@property (readonly, getter=isCancelled) BOOL cancelled;
@property (readonly) NSUInteger foundItemCount;
/* Both handlers are copied blocks and must be set before start. foundItemsHandler receives one
   non-null array per batch, while completionHandler gets a nil or non-nil error at the end. */
@property (nullable, copy) void (^foundItemsHandler)(NSArray<CSSearchableItem *> *items);
@property (nullable, copy) void (^completionHandler)(NSError *_Nullable error);
/* protectionClasses is unavailable on macOS, like the protection-class initializer of
   CSSearchableIndex. */
@property (copy) NSArray<NSFileProtectionType> *protectionClasses API_UNAVAILABLE(macos);
- (void)start;
- (void)cancel;
@end

NS_ASSUME_NONNULL_END
