/*
 * NSExceptionHandler.h: the application-wide exception handler: which exceptions (uncaught, top-level, system
 * errors turned into exceptions) it logs with their stack traces and which it handles, and the delegate that may
 * veto either for a given exception.
 */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSString *const NSUncaughtSystemExceptionException;
FOUNDATION_EXPORT NSString *const NSUncaughtRuntimeErrorException;
FOUNDATION_EXPORT NSString *const NSStackTraceKey;

FOUNDATION_EXPORT void NSExceptionHandlerResume(void);

/* Each category has a log bit and a handle bit that are set together or apart: logging and
   handling uncaught exceptions is 1 | 2 = 3. */
enum {
    NSLogUncaughtExceptionMask = 1 << 0,
    NSHandleUncaughtExceptionMask = 1 << 1,
    NSLogUncaughtSystemExceptionMask = 1 << 2,
    NSHandleUncaughtSystemExceptionMask = 1 << 3,
    NSLogUncaughtRuntimeErrorMask = 1 << 4,
    NSHandleUncaughtRuntimeErrorMask = 1 << 5,
    NSLogTopLevelExceptionMask = 1 << 6,
    NSHandleTopLevelExceptionMask = 1 << 7,
    NSLogOtherExceptionMask = 1 << 8,
    NSHandleOtherExceptionMask = 1 << 9
};

/* All ten bits set, which is 0x3FF, or 1023. */
#define NSLogAndHandleEveryExceptionMask                                                                              \
    (NSLogUncaughtExceptionMask | NSLogUncaughtSystemExceptionMask | NSLogUncaughtRuntimeErrorMask |                  \
     NSHandleUncaughtExceptionMask | NSHandleUncaughtSystemExceptionMask | NSHandleUncaughtRuntimeErrorMask |         \
     NSLogTopLevelExceptionMask | NSHandleTopLevelExceptionMask | NSLogOtherExceptionMask | NSHandleOtherExceptionMask)

/* The masks set here are the same bit values as above, combined with a bitwise or. */
@interface NSExceptionHandler : NSObject
+ (NSExceptionHandler *)defaultExceptionHandler;
- (void)setExceptionHandlingMask:(NSUInteger)aMask;
- (NSUInteger)exceptionHandlingMask;
- (void)setExceptionHangingMask:(NSUInteger)aMask;
- (NSUInteger)exceptionHangingMask;
- (void)setDelegate:(nullable id)anObject;
- (nullable id)delegate;
@end

@interface NSObject (NSExceptionHandlerDelegate)
- (BOOL)exceptionHandler:(NSExceptionHandler *)sender shouldLogException:(NSException *)exception mask:(NSUInteger)aMask;
- (BOOL)exceptionHandler:(NSExceptionHandler *)sender
    shouldHandleException:(NSException *)exception
                     mask:(NSUInteger)aMask;
@end

NS_ASSUME_NONNULL_END
