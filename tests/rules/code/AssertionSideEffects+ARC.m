| project: {"arc": true}
#import <Foundation/Foundation.h>

@interface Worker : NSObject
@property (nonatomic, readonly) NSString *name;
- (NSString *)claimNameFor:(id)owner;
@end

//--- with ARC, a condition that compares objects a getter or a const function returns is not reported
@implementation Worker
- (NSString *)name { return @"worker"; }
- (NSString *)claimNameFor:(id)owner { return @"next"; }
- (void)runOn:(dispatch_queue_t)queue {
    NSAssert(queue != dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), @"a concurrent queue");
    NSAssert(queue != dispatch_get_main_queue(), @"the main queue");
    NSParameterAssert(self.name != nil);
}
@end

//--- with ARC, a message that returns an object and may change state is reported
@implementation Worker
- (NSString *)name { return @"worker"; }
- (NSString *)claimNameFor:(id)owner { return @"next"; }
- (void)check {
    ↓NSAssert([self claimNameFor:self] != nil, @"no name to claim");
}
@end
