/* AMAction.h: an action of an Automator workflow: its definition and parameters, and how it runs on its input. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, AMLogLevel) {
    /* The levels rise from 0 for Debug to 3 for Error, so levels can be compared numerically. */
    AMLogLevelDebug = 0,
    AMLogLevelInfo,
    AMLogLevelWarn,
    AMLogLevelError
} API_AVAILABLE(macos(10.11));

/* runWithInput:error: returns its output directly. A run started with runAsynchronouslyWithInput:
   ends when didFinishRunningWithError: is called, and its result is left in output. */
API_AVAILABLE(macos(10.4))
@interface AMAction : NSObject
- (nullable instancetype)initWithDefinition:(NSDictionary<NSString *, id> *)dict fromArchive:(BOOL)archived;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)fileURL error:(NSError **)outError API_AVAILABLE(macos(10.5));
@property (readonly, copy) NSString *name API_AVAILABLE(macos(10.5));
@property (readonly) BOOL ignoresInput API_AVAILABLE(macos(10.5));
@property (nullable, strong) NSMutableDictionary<NSString *, id> *parameters;
- (void)writeToDictionary:(NSMutableDictionary<NSString *, id> *)dictionary;
- (void)opened;
- (void)activated;
- (void)closed;
- (void)updateParameters;
- (void)parametersUpdated;
- (void)reset;
- (nullable id)runWithInput:(nullable id)input error:(NSError **)error API_AVAILABLE(macos(10.7));
- (void)runAsynchronouslyWithInput:(nullable id)input API_AVAILABLE(macos(10.5));
- (void)didFinishRunningWithError:(nullable NSError *)error API_AVAILABLE(macos(10.7));
@property (nullable, strong) id output API_AVAILABLE(macos(10.5));
- (void)stop API_AVAILABLE(macos(10.5));
/* Reports whether the action has been stopped, for example by a call to stop. */
@property (readonly, getter=isStopped) BOOL stopped API_AVAILABLE(macos(10.5));
- (void)logMessageWithLevel:(AMLogLevel)level format:(NSString *)format, ... NS_FORMAT_FUNCTION(2, 3)
    API_AVAILABLE(macos(10.11));
@end

NS_ASSUME_NONNULL_END
