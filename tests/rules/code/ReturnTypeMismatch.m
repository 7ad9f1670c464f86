#import <Foundation/Foundation.h>

@interface Namer : NSObject
- (NSString *)name;
- (NSString *)nothing;
- (NSString *)anything:(id)value;
- (id)object;
@end

//--- a subclass's object returned from a method with another object type is reported
@implementation Namer
- (NSString *)name {
    NSMutableString *name = [NSMutableString string];
    ↓return name;
// expect-info: Returning value of type NSMutableString * from method whose return type is NSString *
}
- (NSString *)nothing { return nil; }
- (NSString *)anything:(id)value { return value; }
- (id)object { return [NSMutableString string]; }
@end

//--- an integer returned from a block of another result type is reported as from a block
void withBlock(void) {
    BOOL (^check)(void) = ^BOOL(void) {
        ↓return 1;
// expect-info: Returning value of type int from block whose return type is BOOL
    };
    (void)check;
}

//--- a returned block is no routine of its own
typedef int (^Counter)(void);
Counter makeCounter(void) {
    return ^int(void) { return 1; };
}

//--- a message of the init family, new, alloc or one returning instancetype has the receiver's type
@interface Theme : NSObject
+ (instancetype)themeNamed:(NSString *)name;
+ (Theme *)defaultTheme;
+ (Theme *)freshTheme;
+ (Theme *)namedTheme;
+ (Theme *)allocatedTheme;
- (NSString *)title;
@end
@implementation Theme
+ (instancetype)themeNamed:(NSString *)name { return [[self alloc] init]; }
+ (Theme *)defaultTheme { return [[Theme alloc] init]; }
+ (Theme *)freshTheme { return [Theme new]; }
+ (Theme *)namedTheme { return [Theme themeNamed:@"x"]; }
+ (Theme *)allocatedTheme { return [Theme alloc]; }
- (NSString *)title {
    ↓return [[NSMutableString alloc] init];
// expect-info: Returning value of type NSMutableString * from method whose return type is NSString *
}
@end
NSMutableArray *makeList(void) { return [NSMutableArray new]; }

//--- an element of an unspecialised collection stands for id
NSString *firstIdentifier(NSArray *identifiers) { return [identifiers objectAtIndex:0]; }
NSString *displayName(NSDictionary *settings) { return [settings valueForKey:@"displayName"]; }

//--- an element of a specialised collection has the type argument
NSString *matchingName(NSArray<NSString *> *names) { return [names objectAtIndex:0]; }
NSString *firstNumber(NSArray<NSNumber *> *numbers) {
    ↓return [numbers objectAtIndex:0];
// expect-info: Returning value of type NSNumber * from function whose return type is NSString *
}
NSString *limit(NSDictionary<NSString *, NSNumber *> *limits) {
    ↓return [limits objectForKey:@"size"];
// expect-info: Returning value of type NSNumber * from function whose return type is NSString *
}

//--- a class's own type parameter stands for its bound
@interface Shelf<Item : NSString *> : NSObject {
    Item _front;
}
- (Item)front;
@end
@implementation Shelf
- (NSString *)front { return _front; }
- (NSNumber *)count {
    ↓return _front;
// expect-info: Returning value of type NSString * from method whose return type is NSNumber *
}
@end
NSString *frontOf(Shelf *shelf) { return [shelf front]; }

//--- a specialised collection returned as its unspecialised class is no mismatch
NSArray *allNames(NSArray<NSString *> *names) { return names; }

//--- firstObject read as a property of an unspecialised array stands for id
NSString *firstTitle(NSArray *titles) { return titles.firstObject; }

//--- firstObject read as a property of a specialised array has the type argument
NSString *firstWord(NSArray<NSString *> *words) { return words.firstObject; }
NSString *firstCount(NSArray<NSNumber *> *counts) {
    ↓return counts.firstObject;
// expect-info: Returning value of type NSNumber * from function whose return type is NSString *
}

//--- a subscript of an unspecialised collection stands for id
NSString *titleAt(NSArray *titles) { return titles[0]; }
NSString *titleFor(NSDictionary *titles) { return titles[@"title"]; }

//--- a subscript of a specialised collection has the type argument
NSString *wordAt(NSArray<NSString *> *words) { return words[0]; }
NSString *countAt(NSArray<NSNumber *> *counts) {
    ↓return counts[0];
// expect-info: Returning value of type NSNumber * from function whose return type is NSString *
}
NSString *countFor(NSDictionary<NSString *, NSNumber *> *counts) {
    ↓return counts[@"size"];
// expect-info: Returning value of type NSNumber * from function whose return type is NSString *
}

//--- a property of a project's own generic class has the receiver's type argument
@interface Box<Content> : NSObject
@property Content content;
@end
NSString *anyContent(Box *box) { return box.content; }
NSString *textContent(Box<NSString *> *box) { return box.content; }
NSString *numberContent(Box<NSNumber *> *box) {
    ↓return box.content;
// expect-info: Returning value of type NSNumber * from function whose return type is NSString *
}
NSString *numberContentSent(Box<NSNumber *> *box) {
    ↓return [box content];
// expect-info: Returning value of type NSNumber * from function whose return type is NSString *
}

//--- a void method returning a void message is no mismatch
@interface Verifier : NSObject
+ (void)beginAt:(int)place;
+ (void)beginAt:(int)place quantifier:(id)quantifier;
@end
@implementation Verifier
+ (void)beginAt:(int)place { return [self beginAt:place quantifier:nil]; }
+ (void)beginAt:(int)place quantifier:(id)quantifier {}
@end

//--- a subscript of a property of a class message
@interface Holder : NSObject
@property(class, readonly) Holder *current;
@property(readonly) NSMutableDictionary *values;
@end
@implementation Holder
+ (Holder *)current { return nil; }
- (NSMutableDictionary *)values { return nil; }
+ (Holder *)stored { return [Holder current].values[@"key"]; }
@end
