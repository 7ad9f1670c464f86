/* SBApplication.h: a scriptable application, reached by bundle identifier, URL or process identifier. */
#import <Foundation/Foundation.h>
#import <ScriptingBridge/SBObject.h>

/* Declared ahead so the delegate property below can name it. */
@protocol SBApplicationDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef int32_t AESendMode;
/* Like AESendMode, a plain int32_t, so the compiler checks nothing about which flag values are
   passed. */
typedef int32_t SBLaunchFlags;

/* Each initializer and class factory is nullable, so callers check the result for nil before use. */
@interface SBApplication : SBObject <NSCoding>
- (nullable instancetype)initWithBundleIdentifier:(NSString *)ident;
- (nullable instancetype)initWithURL:(NSURL *)url;
- (nullable instancetype)initWithProcessIdentifier:(pid_t)pid;
+ (nullable __kindof SBApplication *)applicationWithBundleIdentifier:(NSString *)ident;
+ (nullable __kindof SBApplication *)applicationWithURL:(NSURL *)url;
+ (nullable __kindof SBApplication *)applicationWithProcessIdentifier:(pid_t)pid;
- (nullable Class)classForScriptingClass:(NSString *)className;
@property (readonly, getter=isRunning) BOOL running;
- (void)activate;
/* Held strongly, unlike QLPreviewPanel's weak delegate, so a delegate that keeps a reference to
   its application forms a retain cycle until one side lets go. */
@property (nullable, strong) id<SBApplicationDelegate> delegate;
@property AESendMode sendMode;
@property long timeout;
@end

@protocol SBApplicationDelegate
- (nullable id)eventDidFail:(const void *)event withError:(NSError *)error;
@end

@interface SBElementArray<ObjectType> : NSMutableArray<ObjectType>
- (nullable ObjectType)objectWithName:(NSString *)name;
- (nullable ObjectType)objectWithID:(id)identifier;
- (nullable ObjectType)objectAtLocation:(id)location;
- (NSArray *)arrayByApplyingSelector:(SEL)selector;
- (NSArray *)arrayByApplyingSelector:(SEL)aSelector withObject:(id)argument;
- (nullable NSArray *)get;
/* The three lookups and get are nullable, so the caller checks each result for nil. */
@end

NS_ASSUME_NONNULL_END
