/* NSAnimationContext.h: grouped animations of views and layers: duration, timing and completion. */
#import <Foundation/Foundation.h>
#import <QuartzCore/CAMediaTimingFunction.h>
#import <AppKit/AppKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSAnimationContext : NSObject
#if defined(__BLOCKS__)
+ (void)runAnimationGroup:(void(NS_NOESCAPE ^)(NSAnimationContext *context))changes
        completionHandler:(nullable void (^)(void))completionHandler API_AVAILABLE(macos(10.7));
+ (void)runAnimationGroup:(void(NS_NOESCAPE ^)(NSAnimationContext *context))changes API_AVAILABLE(macos(10.12));
#endif
+ (void)beginGrouping;
+ (void)endGrouping;
/* A class property, read as NSAnimationContext.currentContext rather than from an instance. */
@property (class, readonly, strong) NSAnimationContext *currentContext;
/* NSTimeInterval, so the duration is in seconds, e.g. 0.25 for a quarter second. */
@property NSTimeInterval duration;
@property (nullable, strong) CAMediaTimingFunction *timingFunction API_AVAILABLE(macos(10.7));
#if defined(__BLOCKS__)
/* A copy property for a block, so the block is copied when stored; it is declared only when the
   compiler supports blocks. */
@property (nullable, copy) void (^completionHandler)(void) API_AVAILABLE(macos(10.7));
#endif
@property BOOL allowsImplicitAnimation API_AVAILABLE(macos(10.8));
@end

NS_ASSUME_NONNULL_END
