/* NSMetadata.h: Spotlight and iCloud queries of file metadata, their results, groups and value lists. */
#import <Foundation/NSObject.h>
#import <Foundation/NSArray.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSNotification.h>
#import <Foundation/NSDate.h>
#import <Foundation/NSMetadataAttributes.h>

/* Forward declarations; the three result classes are defined further down, so the query and its
   delegate protocol can name them first. */
@class NSString, NSURL, NSPredicate, NSOperationQueue, NSSortDescriptor;
@class NSMetadataItem, NSMetadataQueryAttributeValueTuple, NSMetadataQueryResultGroup;
@protocol NSMetadataQueryDelegate;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0))
@interface NSMetadataQuery : NSObject

- (instancetype)init NS_DESIGNATED_INITIALIZER;

/* Held weakly, so the query does not keep its delegate alive, and the property reads as nil once
   the delegate is deallocated. */
@property (nullable, weak) id<NSMetadataQueryDelegate> delegate;
@property (nullable, copy) NSPredicate *predicate;
/* sortDescriptors and valueListAttributes are declared nonnull, while predicate and
   groupingAttributes may be nil. */
@property (copy) NSArray<NSSortDescriptor *> *sortDescriptors;
/* Attribute names whose values are gathered into valueLists further down; groupingAttributes
   likewise shape groupedResults. */
@property (copy) NSArray<NSString *> *valueListAttributes;
@property (nullable, copy) NSArray<NSString *> *groupingAttributes;
/* An NSTimeInterval, so the value is in seconds. */
@property NSTimeInterval notificationBatchingInterval;
/* Untyped arrays: searchScopes can hold the scope strings declared below, while searchItems is
   nullable and only available from later releases. */
@property (copy) NSArray *searchScopes;
@property (nullable, copy) NSArray *searchItems API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));
/* A strong (retain) reference, unlike the weak delegate; nil is allowed. */
@property (nullable, retain) NSOperationQueue *operationQueue API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));

- (BOOL)startQuery;
- (void)stopQuery;

/* Read-only state flags, changed by the query itself as startQuery and stopQuery run. */
@property (readonly, getter=isStarted) BOOL started;
@property (readonly, getter=isGathering) BOOL gathering;
@property (readonly, getter=isStopped) BOOL stopped;

- (void)disableUpdates;
- (void)enableUpdates;

/* Results are read by index from 0 to resultCount - 1, through the enumeration methods, whose
   NS_NOESCAPE blocks are not kept after the call, or as the results array. Each result is typed id
   rather than NSMetadataItem because the delegate's replacementObjectForResultObject: may return
   any object in its place. */
@property (readonly) NSUInteger resultCount;
- (id)resultAtIndex:(NSUInteger)idx;
- (void)enumerateResultsUsingBlock:(void(NS_NOESCAPE ^)(id result, NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));
- (void)enumerateResultsWithOptions:(NSEnumerationOptions)opts
                         usingBlock:(void(NS_NOESCAPE ^)(id result, NSUInteger idx, BOOL *stop))block
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));
@property (readonly, copy) NSArray *results;
- (NSUInteger)indexOfResult:(id)result;

/* Maps each attribute name to an array of tuples, each tuple carrying one value of that attribute
   and a count. */
@property (readonly, copy) NSDictionary<NSString *, NSArray<NSMetadataQueryAttributeValueTuple *> *> *valueLists;
/* A tree: each NSMetadataQueryResultGroup has its own results and may have subgroups. */
@property (readonly, copy) NSArray<NSMetadataQueryResultGroup *> *groupedResults;

- (nullable id)valueOfAttribute:(NSString *)attrName forResultAtIndex:(NSUInteger)idx;

@end

@protocol NSMetadataQueryDelegate <NSObject>
@optional
- (id)metadataQuery:(NSMetadataQuery *)query replacementObjectForResultObject:(NSMetadataItem *)result;
- (id)metadataQuery:(NSMetadataQuery *)query replacementValueForAttribute:(NSString *)attrName value:(id)attrValue;
/* Both methods are optional; the first receives an NSMetadataItem and the second an attribute name
   with its value, and each returns an object of any type. */
@end

FOUNDATION_EXPORT NSNotificationName const NSMetadataQueryDidStartGatheringNotification
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSNotificationName const NSMetadataQueryGatheringProgressNotification
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSNotificationName const NSMetadataQueryDidFinishGatheringNotification
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0));
/* The user info of this notification is read with the three keys below, which became available in
   later releases than the notification itself. */
FOUNDATION_EXPORT NSNotificationName const NSMetadataQueryDidUpdateNotification
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0));

/* Keys of the user info of NSMetadataQueryDidUpdateNotification. */
FOUNDATION_EXPORT NSString *const NSMetadataQueryUpdateAddedItemsKey API_AVAILABLE(macos(10.9), ios(8.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSString *const NSMetadataQueryUpdateChangedItemsKey API_AVAILABLE(macos(10.9), ios(8.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSString *const NSMetadataQueryUpdateRemovedItemsKey API_AVAILABLE(macos(10.9), ios(8.0), watchos(2.0), tvos(9.0));

FOUNDATION_EXPORT NSString *const NSMetadataQueryResultContentRelevanceAttribute
    API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0));

/* Search scopes. */
FOUNDATION_EXPORT NSString *const NSMetadataQueryUserHomeScope API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, watchos, tvos);
/* These scopes exist only on macOS: API_UNAVAILABLE turns any use into an error when building for
   iOS, watchOS or tvOS, whereas the ubiquitous scopes below are available on all four. */
FOUNDATION_EXPORT NSString *const NSMetadataQueryLocalComputerScope API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, watchos, tvos);
FOUNDATION_EXPORT NSString *const NSMetadataQueryNetworkScope API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, watchos, tvos);
FOUNDATION_EXPORT NSString *const NSMetadataQueryIndexedLocalComputerScope API_AVAILABLE(macos(10.9)) API_UNAVAILABLE(ios, watchos, tvos);
FOUNDATION_EXPORT NSString *const NSMetadataQueryIndexedNetworkScope API_AVAILABLE(macos(10.9)) API_UNAVAILABLE(ios, watchos, tvos);
FOUNDATION_EXPORT NSString *const NSMetadataQueryUbiquitousDocumentsScope API_AVAILABLE(macos(10.7), ios(5.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSString *const NSMetadataQueryUbiquitousDataScope API_AVAILABLE(macos(10.7), ios(5.0), watchos(2.0), tvos(9.0));
FOUNDATION_EXPORT NSString *const NSMetadataQueryAccessibleUbiquitousExternalDocumentsScope
    API_AVAILABLE(macos(10.10), ios(8.0), watchos(2.0), tvos(9.0));

/* initWithURL: is nullable and available only on macOS from 10.9, so on the other platforms this
   initializer cannot be used. */
API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0))
@interface NSMetadataItem : NSObject
- (nullable instancetype)initWithURL:(NSURL *)url NS_DESIGNATED_INITIALIZER API_AVAILABLE(macos(10.9)) API_UNAVAILABLE(ios, watchos, tvos);
- (nullable id)valueForAttribute:(NSString *)key;
- (nullable NSDictionary<NSString *, id> *)valuesForAttributes:(NSArray<NSString *> *)keys;
/* valueForAttribute: and valuesForAttributes: are both declared nullable, so either can return
   nil. */
@property (readonly, copy) NSArray<NSString *> *attributes;
@end

API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0))
@interface NSMetadataQueryAttributeValueTuple : NSObject
@property (readonly, copy) NSString *attribute;
/* The tuple's value is nullable, unlike the value of NSMetadataQueryResultGroup, which is declared
   nonnull. */
@property (nullable, readonly, retain) id value;
@property (readonly) NSUInteger count;
@end

API_AVAILABLE(macos(10.4), ios(5.0), watchos(2.0), tvos(9.0))
@interface NSMetadataQueryResultGroup : NSObject
@property (readonly, copy) NSString *attribute;
@property (readonly, retain) id value;
/* Nullable: when it is nil, fast enumeration over it runs zero times and messaging it returns nil
   or 0, so a group without subgroups can be walked without a separate check. */
@property (nullable, readonly, copy) NSArray<NSMetadataQueryResultGroup *> *subgroups;
/* Like the query, a group offers its results by index below resultCount or as one array. */
@property (readonly) NSUInteger resultCount;
- (id)resultAtIndex:(NSUInteger)idx;
@property (readonly, copy) NSArray *results;
@end

NS_ASSUME_NONNULL_END
