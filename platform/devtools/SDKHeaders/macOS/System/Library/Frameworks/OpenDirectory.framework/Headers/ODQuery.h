/* ODQuery.h: a search of a node's records by type and attribute, synchronous or reported to a delegate. */
#import <Foundation/Foundation.h>
#import <CFOpenDirectory/CFOpenDirectoryConstants.h>

/* In this region, unmarked pointers are nonnull. Record types, query values and return attributes
   are typed id, and each takes a single value or a list, as their OrList names say. */
NS_ASSUME_NONNULL_BEGIN

@class ODNode, ODQuery, ODRecord;

/* The one required callback carries both results and errors, so each call must cope with a nil
   inResults or a nil inError. */
@protocol ODQueryDelegate <NSObject>
@required
- (void)query:(ODQuery *)inQuery foundResults:(nullable NSArray *)inResults error:(nullable NSError *)inError;
@end

@interface ODQuery : NSObject <NSCopying>

+ (nullable instancetype)queryWithNode:(nullable ODNode *)inNode
                        forRecordTypes:(nullable id)inRecordTypeOrList
                             attribute:(nullable ODAttributeType)inAttribute
                             matchType:(ODMatchType)inMatchType
                           queryValues:(nullable id)inQueryValueOrList
                      returnAttributes:(nullable id)inReturnAttributeOrList
                        maximumResults:(NSInteger)inMaximumResults
                                 error:(NSError **)outError;
- (nullable instancetype)initWithNode:(nullable ODNode *)inNode
                       forRecordTypes:(nullable id)inRecordTypeOrList
                            attribute:(nullable ODAttributeType)inAttribute
                            matchType:(ODMatchType)inMatchType
                          queryValues:(nullable id)inQueryValueOrList
                     returnAttributes:(nullable id)inReturnAttributeOrList
                       maximumResults:(NSInteger)inMaximumResults
                                error:(NSError **)outError;

- (nullable NSArray<ODRecord *> *)resultsAllowingPartial:(BOOL)inAllowPartialResults error:(NSError **)outError;

/* delegate is weak, so the query does not keep it alive; its owner must hold the delegate while
   results can still arrive. */
@property (nonatomic, weak, nullable) id<ODQueryDelegate> delegate;
/* Delegate callbacks are delivered through operationQueue or through a run loop added with
   scheduleInRunLoop. removeFromRunLoop takes the same loop and mode to undo that scheduling. */
@property (strong, nullable) NSOperationQueue *operationQueue;

- (void)scheduleInRunLoop:(NSRunLoop *)inRunLoop forMode:(NSString *)inMode;
- (void)removeFromRunLoop:(NSRunLoop *)inRunLoop forMode:(NSString *)inMode;
- (void)synchronize;

@end

NS_ASSUME_NONNULL_END
