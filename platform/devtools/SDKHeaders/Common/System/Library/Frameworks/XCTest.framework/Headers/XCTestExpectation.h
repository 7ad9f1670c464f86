/* XCTestExpectation.h: expectations: conditions that asynchronous work fulfils and tests wait for. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

NS_ASSUME_NONNULL_BEGIN

@interface XCTestExpectation : NSObject
- (instancetype)initWithDescription:(NSString *)expectationDescription NS_DESIGNATED_INITIALIZER;
@property (copy) NSString *expectationDescription;
/* An inverted expectation fails when it is fulfilled. */
@property (getter=isInverted) BOOL inverted;
/* The expectation counts as fulfilled once fulfill has been called this many times; with a count
   of 3, the first two calls only count and the third fulfils it. */
@property NSUInteger expectedFulfillmentCount;
/* When YES, fulfill calls beyond expectedFulfillmentCount record a failure, so a fourth call on an
   expectation with a count of 3 fails. */
@property BOOL assertForOverFulfill;
- (void)fulfill;
@end

#if defined(__BLOCKS__)
typedef BOOL (^XCTKVOExpectationHandler)(id observedObject, NSDictionary *change);
#endif

/* The convenience initializers below must delegate to the designated one, which also takes the
   key-value observing options used to watch keyPath on object. */
@interface XCTKVOExpectation : XCTestExpectation
- (instancetype)initWithKeyPath:(NSString *)keyPath
                         object:(id)object
                  expectedValue:(nullable id)expectedValue
                        options:(NSKeyValueObservingOptions)options NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithKeyPath:(NSString *)keyPath object:(id)object expectedValue:(nullable id)expectedValue;
- (instancetype)initWithKeyPath:(NSString *)keyPath object:(id)object;
@property (readonly, copy) NSString *keyPath;
@property (readonly, strong) id observedObject;
@property (readonly, strong, nullable) id expectedValue;
@property (readonly) NSKeyValueObservingOptions options;
#if defined(__BLOCKS__)
/* When set, the handler judges each observed change: returning YES fulfils the expectation and NO
   keeps waiting; without a handler, expectedValue is compared instead. */
@property (nullable, copy) XCTKVOExpectationHandler handler;
#endif
@end

#if defined(__BLOCKS__)
typedef BOOL (^XCNotificationExpectationHandler)(NSNotification *notification);
/* Darwin notifications carry no payload, so this handler takes no arguments and can only answer
   YES or NO to fulfilling. */
typedef BOOL (^XCDarwinNotificationExpectationHandler)(void);
typedef BOOL (^XCPredicateExpectationHandler)(void);
#endif

@interface XCTNSNotificationExpectation : XCTestExpectation
- (instancetype)initWithName:(NSNotificationName)notificationName
                      object:(nullable id)object
          notificationCenter:(NSNotificationCenter *)notificationCenter NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithName:(NSNotificationName)notificationName object:(nullable id)object;
- (instancetype)initWithName:(NSNotificationName)notificationName;
@property (readonly, copy) NSNotificationName notificationName;
@property (readonly, strong, nullable) id observedObject;
@property (readonly, strong) NSNotificationCenter *notificationCenter;
#if defined(__BLOCKS__)
@property (nullable, copy) XCNotificationExpectationHandler handler;
#endif
@end

/* An expectation fulfilled by a notification of the Darwin notification centre (notify_post). */
@interface XCTDarwinNotificationExpectation : XCTestExpectation
- (instancetype)initWithNotificationName:(NSString *)notificationName NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) NSString *notificationName;
#if defined(__BLOCKS__)
@property (nullable, copy) XCDarwinNotificationExpectationHandler handler;
#endif
@end

@interface XCTNSPredicateExpectation : XCTestExpectation
- (instancetype)initWithPredicate:(NSPredicate *)predicate object:(nullable id)object NS_DESIGNATED_INITIALIZER;
@property (readonly, copy) NSPredicate *predicate;
@property (readonly, strong, nullable) id object;
#if defined(__BLOCKS__)
/* The predicate is evaluated against object until it holds; a handler, if set, then decides by
   returning YES whether that fulfils the expectation. */
@property (nullable, copy) XCPredicateExpectationHandler handler;
#endif
@end

NS_ASSUME_NONNULL_END
