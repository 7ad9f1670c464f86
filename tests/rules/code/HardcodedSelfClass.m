#import <Foundation/Foundation.h>

@interface Foo : NSObject
+ (instancetype)foo;
@end
@interface Bar : NSObject
@end

//--- a class allocating itself by name is reported
@implementation Foo
+ (instancetype)foo { return [↓[Foo alloc] init]; } // expect: id=Foo
- (id)twin { return ↓[Foo new]; }
@end

//--- self, the class message and other classes are not
@implementation Foo
+ (instancetype)foo { return [[self alloc] init]; }
- (id)twin { return [[[self class] alloc] init]; }
- (Class)kind { return [Foo class]; }
- (id)other { return [Bar new]; }
@end

//--- in a block that takes its own self, as a swizzled method's replacement does, the class can only be named
@implementation Foo
+ (void)swizzle {
    id (^replacement)(__unsafe_unretained id self, id delegate) = ^id(__unsafe_unretained id self, id delegate) {
        return [[Foo alloc] init];
    };
    void (^plain)(void) = ^{
        (void)↓[Foo new]; // expect: id=Foo
    };
    (void)replacement;
    plain();
}
@end

//--- +initialize, which a subclass without its own runs again with self the subclass, names the class it sets up
@implementation Foo
+ (void)initialize {
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        (void)[Foo new];
    });
    if (self == [Foo class]) {
        (void)[Foo new];
    }
}
+ (void)setUp { (void)↓[Foo new]; }
@end

//--- a category of the project's own class is reported, one of a system class is not
@implementation Foo (Copies)
- (id)another { return ↓[Foo new]; }
@end
@implementation NSString (Making)
+ (instancetype)made { return [NSString string]; }
@end

//--- a message that a macro writes is not reported (KIF's tests step their actors through its `system` macro)
#define FOOActor [Foo new]
@implementation Foo (Steps)
- (void)stepA { (void)FOOActor; }
- (id)stepB { return ↓[Foo new]; }
@end

//--- only allocations when asked
| options: {"warnOnlyAboutAlloc": true}
@implementation Foo
+ (instancetype)foo { return [↓[Foo alloc] init]; }
- (id)twin { return [Foo new]; }
@end

//--- only in class factory methods when asked
| options: {"checkOnlyFactoryMethods": true}
@implementation Foo
+ (instancetype)foo { return [↓[Foo alloc] init]; }
+ (instancetype)fooWithThing:(id)thing { return [↓[Foo alloc] init]; }
+ (void)setUp { (void)[Foo new]; }
- (id)twin { return [Foo new]; }
@end
