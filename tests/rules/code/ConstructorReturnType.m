#import <Foundation/Foundation.h>

//--- factory methods that return id are reported, in the interface and in the implementation
@interface XYWidget : NSObject
↓+ (id)widgetWithName:(NSString *)name; // expect: id=widgetWithName:
↓+ (id)widgetByCopying:(XYWidget *)other; // expect: id=widgetByCopying:
↓+ (id)widget; // expect: id=widget
@end
@implementation XYWidget
↓+ (id)widgetWithName:(NSString *)name { return [self new]; } // expect: id=widgetWithName:
↓+ (id)widgetByCopying:(XYWidget *)other { return [self new]; }
↓+ (id)widget { return [self new]; }
@end

//--- instancetype, the class's own type and methods not named as factories pass
@interface XYWidget : NSObject
+ (instancetype)widgetWithName:(NSString *)name;
+ (XYWidget *)widgetWithSize:(double)size;
+ (id)sharedWidget;
+ (id)widgets;
- (id)widgetWithName:(NSString *)name;
@end

//--- a factory method returning another class is reported
@interface XYWidget : NSObject
↓+ (NSObject *)widgetWithName:(NSString *)name;
@end

//--- init methods pass by default
@interface XYWidget : NSObject
- (id)initWithName:(NSString *)name;
- (XYWidget *)init;
@end

//--- init methods are reported when asked for, even when they name their own class
| options: {"checkInitMethods": true}
@interface XYWidget : NSObject
↓- (id)initWithName:(NSString *)name; // expect: id=initWithName:
↓- (XYWidget *)init; // expect: id=init
- (instancetype)initWithSize:(double)size;
- (id)initialValue;
+ (instancetype)widget;
@end

//--- a factory method in a category is judged against the class it extends
@interface XYWidget : NSObject
@end
@interface XYWidget (Making)
↓+ (id)widgetWithColor:(id)color; // expect: id=widgetWithColor:
+ (XYWidget *)widgetWithSize:(double)size;
@end
@implementation XYWidget (Making)
↓+ (id)widgetWithColor:(id)color { return [self new]; }
+ (XYWidget *)widgetWithSize:(double)size { return [self new]; }
@end

//--- a class method named like its class that makes an object of an unrelated class is a helper, not a factory
@interface XYWidget : NSObject
@end
@interface SHA256Digest : NSObject
+ (NSData *)digestBytes:(const void *)bytes length:(size_t)length;
+ (NSString *)digestDataAsString:(NSData *)data;
+ (XYWidget *)digestWidget;
↓+ (NSObject *)digestWithData:(NSData *)data; // expect: id=digestWithData:
↓+ (id)digest; // expect: id=digest
@end

//--- a class method named after its class that returns an unrelated class or an unadopted protocol is no factory method
@protocol XYSession <NSObject>
@end
@protocol XYDrawing <NSObject>
@end
@protocol XYShape <XYDrawing>
@end
@interface XYBase : NSObject <NSCopying>
@end
@interface XYWidget : XYBase <XYShape>
+ (id<XYSession>)widgetByPresentingRequest:(NSString *)request callback:(void (^)(XYWidget *widget))callback;
+ (NSArray *)widgetWithNames:(NSArray *)names;
+ (NSString *)widgetWithDescription:(NSString *)text;
↓+ (XYBase *)widgetWithBase:(XYBase *)base; // expect: id=widgetWithBase:
↓+ (id<NSCopying>)widgetWithCopy:(id)copy; // expect: id=widgetWithCopy:
↓+ (id<XYDrawing>)widgetWithDrawing:(id)drawing; // expect: id=widgetWithDrawing:
↓+ (id<NSSecureCoding>)widgetWithCoder:(NSCoder *)coder; // expect: id=widgetWithCoder:
@end
@interface XYWidget (Archiving) <NSSecureCoding>
@end

//--- a generic class's factory method that returns the class specialized names it, which instancetype cannot say
@interface XYTask<__covariant ResultType> : NSObject
+ (XYTask<NSNumber *> *)taskWithDelay:(int)millis;
+ (XYTask<ResultType> *)taskWithResult:(ResultType)result;
↓+ (id)taskWithName:(NSString *)name; // expect: id=taskWithName:
@end
@implementation XYTask
+ (XYTask<NSNumber *> *)taskWithDelay:(int)millis { return [self new]; }
+ (XYTask *)taskWithResult:(id)result { return [self new]; }
↓+ (id)taskWithName:(NSString *)name { return [self new]; }
@end
