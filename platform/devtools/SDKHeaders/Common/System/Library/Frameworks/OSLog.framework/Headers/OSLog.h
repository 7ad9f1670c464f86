/*
 * OSLog.h: the unified logging system: writing (the os_log calls of <os/log.h>, which this framework brings) and
 * reading a store of log entries back.
 */
#import <Foundation/Foundation.h>
#include <os/log.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, OSLogEntryLogLevel) {
    /* No values are given, so Undefined is 0, Debug 1, Info 2, Notice 3, Error 4 and Fault 5; a
       test such as level >= OSLogEntryLogLevelError therefore selects both errors and faults. */
    OSLogEntryLogLevelUndefined,
    OSLogEntryLogLevelDebug,
    OSLogEntryLogLevelInfo,
    OSLogEntryLogLevelNotice,
    OSLogEntryLogLevelError,
    OSLogEntryLogLevelFault,
} API_AVAILABLE(macos(10.15), ios(15.0), tvos(15.0), watchos(8.0));

/* System reads the entries of the whole system, while CurrentProcessIdentifier reads only the
   entries of the calling process. */
typedef NS_ENUM(NSInteger, OSLogStoreScope) {
    OSLogStoreSystem = 0,
    OSLogStoreCurrentProcessIdentifier = 1,
} API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0), watchos(8.0));

/* Bit flags; Reverse (bit 0) walks entries from newest to oldest, and an options value of 0 walks
   them forward. */
typedef NS_OPTIONS(NSUInteger, OSLogEnumeratorOptions) {
    OSLogEnumeratorReverse = 0x01,
} API_AVAILABLE(macos(10.15), ios(15.0), tvos(15.0), watchos(8.0));

/* Opaque starting point for enumeration, obtained from the position methods of OSLogStore. */
API_AVAILABLE(macos(10.15), ios(15.0), tvos(15.0), watchos(8.0))
@interface OSLogPosition : NSObject
@end

API_AVAILABLE(macos(10.15), ios(15.0), tvos(15.0), watchos(8.0))
@interface OSLogEntry : NSObject <NSSecureCoding>
@property (nonatomic, readonly) NSString *composedMessage;
/* Time the entry was written, which is the value that positionWithDate: seeks by. */
@property (nonatomic, readonly) NSDate *date;
@property (nonatomic, readonly) NSUInteger storeCategory;
@end

API_AVAILABLE(macos(10.15), ios(15.0), tvos(15.0), watchos(8.0))
@interface OSLogEntryLog : OSLogEntry
@property (nonatomic, readonly) OSLogEntryLogLevel level;
/* The subsystem and category that the entry was logged under. */
@property (nonatomic, readonly) NSString *category;
@property (nonatomic, readonly) NSString *subsystem;
@property (nonatomic, readonly) NSString *process;
/* Process name and pid of the process that wrote the entry. */
@property (nonatomic, readonly) pid_t processIdentifier;
@property (nonatomic, readonly) NSString *sender;
/* 64-bit identifier of the thread that wrote the entry. */
@property (nonatomic, readonly) uint64_t threadIdentifier;
@end

API_AVAILABLE(macos(10.15), ios(15.0), tvos(15.0), watchos(8.0))
@interface OSLogEnumerator : NSEnumerator
@end

API_AVAILABLE(macos(10.15), ios(15.0), tvos(15.0), watchos(8.0))
@interface OSLogStore : NSObject
+ (nullable instancetype)localStoreAndReturnError:(NSError **)error API_AVAILABLE(macos(10.15))
    API_UNAVAILABLE(ios, tvos, watchos);
+ (nullable instancetype)storeWithScope:(OSLogStoreScope)scope
                                  error:(NSError **)error API_AVAILABLE(macos(12.0), ios(15.0), tvos(15.0), watchos(8.0));
+ (nullable instancetype)storeWithURL:(NSURL *)url error:(NSError **)error;
- (nullable OSLogEnumerator *)entriesEnumeratorWithOptions:(OSLogEnumeratorOptions)options
                                                  position:(nullable OSLogPosition *)position
                                                 predicate:(nullable NSPredicate *)predicate
                                                     error:(NSError **)error;
- (nullable OSLogEnumerator *)entriesEnumeratorAndReturnError:(NSError **)error;
- (OSLogPosition *)positionWithDate:(NSDate *)date;
- (OSLogPosition *)positionWithTimeIntervalSinceEnd:(NSTimeInterval)seconds;
- (OSLogPosition *)positionWithTimeIntervalSinceLatestBoot:(NSTimeInterval)seconds;
- (instancetype)init NS_UNAVAILABLE;
/* init is unavailable, so a store comes only from the class factories, each of which returns nil
   and fills *error on failure. For example, a position from positionWithDate: one hour ago, passed
   to entriesEnumeratorWithOptions:0 with a nil predicate, enumerates the entries of the last hour;
   localStoreAndReturnError: exists only on macOS. */
@end

NS_ASSUME_NONNULL_END
