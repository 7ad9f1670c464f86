#import <UIKit/UIKit.h>

//--- a mutable collection in a global or a static variable is reported without instance text
↓static NSMutableDictionary *cache;
↓NSMutableArray *sharedItems;
@interface Store : NSObject
@end
@implementation Store
- (void)remember:(id)value {
    ↓static NSMutableDictionary *values;
    [values setObject:value forKey:@"last"];
}
@end

//--- an extern declaration caches nothing: the variable is reported where it is defined
extern NSMutableDictionary *alerts;
extern NSMutableDictionary *alerts;
↓NSMutableDictionary *alerts = nil;

//--- a static variable declared inside @synchronized is not reported
@interface Store : NSObject
@end
@implementation Store
- (void)remember:(id)value {
    @synchronized(self) {
        static NSMutableDictionary *values;
        [values setObject:value forKey:@"last"];
    }
}
@end

//--- automatic variables, id and classes that are not listed are not reported
static id anything;
static NSString *name;
void remember(id value) {
    NSMutableDictionary *values = [NSMutableDictionary dictionary];
    [values setObject:value forKey:name];
}

//--- a class added to the option is reported
| options: {"classNames": ["NSString"]}
↓static NSString *name;
static NSMutableDictionary *cache;

//--- code of a UIKit subclass runs on the main thread
@interface Controller : UIViewController
@end
@implementation Controller
- (void)viewDidLoad {
    static NSMutableDictionary *values;
    (void)values;
}
@end

//--- a date formatter is reported before iOS 7 with a note on its thread safety
| project: {"deploymentTarget": "6.1"}
↓static NSDateFormatter *formatter;
// expect-info: NSDateFormatter is documented as thread safe since iOS 7.0, but the minimum deployment target is 6.1.
↓static NSMutableSet *seen;

//--- a date formatter is not reported from iOS 7
| project: {"deploymentTarget": "7.0"}
static NSDateFormatter *formatter;
static NSNumberFormatter *numberFormatter;

//--- a static cache in a UIView subclass runs on the main thread; one in a plain class beside it is reported
@interface Badge : UIView
+ (UIImage *)imageNamed:(NSString *)name;
@end
@implementation Badge
static NSMutableDictionary *images;
+ (UIImage *)imageNamed:(NSString *)name {
    static NSMutableDictionary *cache;
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        cache = [NSMutableDictionary dictionary];
    });
    return cache[name] ?: images[name];
}
static NSMutableDictionary *sharedColours(void) {
    static NSMutableDictionary *colours;
    return colours;
}
@end
@interface Store : NSObject
@end
@implementation Store
- (void)remember:(id)value {
    ↓static NSMutableDictionary *values;
    [values setObject:value forKey:@"last"];
}
@end

//--- a static table filled in dispatch_once and only returned as an immutable type is not reported; one used after it is
@interface Mapping : NSObject
@end
@implementation Mapping
+ (NSDictionary<NSString *, NSString *> *)fieldMap {
    static NSMutableDictionary<NSString *, NSString *> *fieldMap;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        fieldMap = [NSMutableDictionary dictionary];
        fieldMap[@"state"] = @"_state";
    });
    return fieldMap;
}
+ (NSMutableDictionary *)mutableFieldMap {
    ↓static NSMutableDictionary *fieldMap;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        fieldMap = [NSMutableDictionary dictionary];
    });
    return fieldMap;
}
+ (NSArray *)names {
    ↓static NSMutableArray *names;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        names = [NSMutableArray array];
    });
    [names addObject:@"more"];
    return names;
}
@end

//--- a static table filled in dispatch_once and then only read by subscript or by the immutable class's messages is not reported; one written outside it is
@interface AttributeTable : NSObject
@end
@implementation AttributeTable
+ (NSInteger)kindOfAttribute:(NSString *)name {
    static NSMutableDictionary<NSString *, NSNumber *> *kinds;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        kinds = [NSMutableDictionary new];
        kinds[@"font"] = @1;
    });
    NSNumber *kind = kinds[name];
    return kind ? kind.integerValue : [kinds objectForKey:@"default"].integerValue;
}
+ (BOOL)canDrawAttribute:(NSString *)name {
    static NSMutableSet<NSString *> *failing;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        failing = [NSMutableSet new];
        [failing addObject:@"ruby"];
    });
    return ![failing containsObject:name] && failing.count < 10;
}
+ (void)rememberAttribute:(NSString *)name {
    ↓static NSMutableDictionary<NSString *, NSNumber *> *seen;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        seen = [NSMutableDictionary new];
    });
    if (!seen[name]) {
        seen[name] = @YES;
    }
}
+ (void)forgetAttribute:(NSString *)name {
    ↓static NSMutableSet<NSString *> *remembered;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        remembered = [NSMutableSet new];
    });
    if ([remembered containsObject:name]) {
        [remembered removeObject:name];
    }
}
+ (NSString *)describeAttribute:(NSString *)name {
    static NSMutableString *text;
    static dispatch_once_t onceToken;
    dispatch_once(&onceToken, ^{
        text = [NSMutableString new];
    });
    return [text stringByAppendingString:[text description]];
}
@end

//--- a static variable declared outside a lock whose every use is inside @synchronized is not reported
@interface Helper : NSObject
@end
@implementation Helper
static NSMutableSet<NSString *> *executedIdentifiers;
+ (BOOL)executeOncePerIdentifier:(NSString *)identifier {
    @synchronized(self) {
        if (!executedIdentifiers) {
            executedIdentifiers = [NSMutableSet set];
        }
        if ([executedIdentifiers containsObject:identifier]) {
            return NO;
        }
        [executedIdentifiers addObject:identifier];
        return YES;
    }
}
@end

//--- nor one used only in code of a UIKit class, wherever it is declared
static NSMutableArray *visibleToasts = nil;
@interface Toast : UIView
@end
@implementation Toast
- (void)show {
    if (!visibleToasts) {
        visibleToasts = [NSMutableArray array];
    }
    [visibleToasts addObject:self];
}
@end

//--- one use outside the lock is enough to report it
@interface Registry : NSObject
@end
@implementation Registry
↓static NSMutableDictionary *entries;
+ (void)registerValue:(id)value forKey:(NSString *)key {
    @synchronized(self) {
        if (!entries) {
            entries = [NSMutableDictionary dictionary];
        }
    }
    entries[key] = value;
}
@end

//--- one used only in its dispatch_once() and in blocks that serial queues run is not reported, one a concurrent queue uses is
@interface NonceStore : NSObject
@end
@implementation NonceStore
static dispatch_queue_t nonceQueue;
static NSMutableArray *nonces;
static dispatch_queue_t workQueue;
↓static NSMutableArray *jobs;
+ (void)initialize {
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        nonceQueue = dispatch_queue_create("nonces", NULL);
        nonces = [[NSMutableArray alloc] init];
        workQueue = dispatch_queue_create("work", DISPATCH_QUEUE_CONCURRENT);
        jobs = [[NSMutableArray alloc] init];
    });
}
+ (void)remember:(NSString *)nonce {
    dispatch_async(nonceQueue, ^{ [nonces addObject:nonce]; });
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, 1), nonceQueue, ^{ [nonces removeObject:nonce]; });
    dispatch_async(dispatch_get_main_queue(), ^{ [nonces removeAllObjects]; });
    dispatch_async(workQueue, ^{ [jobs addObject:nonce]; });
}
+ (BOOL)knows:(NSString *)nonce {
    __block BOOL known = NO;
    dispatch_sync(nonceQueue, ^{ known = [nonces containsObject:nonce]; });
    return known;
}
@end
