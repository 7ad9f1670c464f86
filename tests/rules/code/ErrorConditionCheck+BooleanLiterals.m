#import <Foundation/Foundation.h>

@interface Store : NSObject
- (BOOL)save:(NSError **)error;
@end

//--- a stored result compared with NO or YES is tested, so the error test beside it is sound
@implementation Store
- (void)persist {
    NSError *error = nil;
    BOOL saved = [self save:&error];
    if (saved == NO && error != nil) {
        NSLog(@"%@", error);
    }
}
- (void)persistAgain {
    NSError *error = nil;
    BOOL saved = [self save:&error];
    if (YES != saved) {
        NSLog(@"%@", error);
    }
    if (error) {
        NSLog(@"%@", error);
    }
}
@end

//--- the call compared with NO is tested directly
@implementation Store
- (void)persist {
    NSError *error = nil;
    if ([self save:&error] == NO) {
        NSLog(@"failed");
    }
    if (error) {
        NSLog(@"%@", error);
    }
}
@end
