/*
 * objc/NSObject.h: the NSObject protocol and the root class NSObject: allocation and initialisation, reference
 * counting, class and protocol queries, message forwarding, equality and description. As in the runtime's own
 * header, nothing here carries a nullability annotation: projects redeclare these methods (isEqual: above all)
 * inside their own nonnull regions, which must not clash with the root class.
 */
#ifndef _OBJC_NSOBJECT_H_
#define _OBJC_NSOBJECT_H_
#pragma once

#if defined(__OBJC__)

#include <objc/objc.h>
#include <objc/NSObjCRuntime.h>

/* These are forward declarations only: the methods below use pointers to these classes, so
   Foundation need not be included. */
@class NSString, NSMethodSignature, NSInvocation, Protocol;

/* The protocol is separate from the root class so that objects which do not inherit from NSObject,
   such as proxies, can still adopt these messages. */
@protocol NSObject

- (BOOL)isEqual:(id)object;
/* Objects that isEqual: reports as equal must return the same hash, or hashed collections will
   fail to find them. */
@property (readonly) NSUInteger hash;

/* This is nil for a root class. */
@property (readonly) Class superclass;
- (Class)class OBJC_SWIFT_UNAVAILABLE("use 'type(of: anObject)' instead");
- (instancetype)self;

- (id)performSelector:(SEL)aSelector;
- (id)performSelector:(SEL)aSelector withObject:(id)object;
- (id)performSelector:(SEL)aSelector withObject:(id)object1 withObject:(id)object2;

- (BOOL)isProxy;
- (BOOL)isKindOfClass:(Class)aClass;
- (BOOL)isMemberOfClass:(Class)aClass;
- (BOOL)conformsToProtocol:(Protocol *)aProtocol;
- (BOOL)respondsToSelector:(SEL)aSelector;

- (instancetype)retain OBJC_ARC_UNAVAILABLE;
- (oneway void)release OBJC_ARC_UNAVAILABLE;
- (instancetype)autorelease OBJC_ARC_UNAVAILABLE;
- (NSUInteger)retainCount OBJC_ARC_UNAVAILABLE;

- (struct _NSZone *)zone OBJC_ARC_UNAVAILABLE;

/* The value is copied because it is a readonly copy property, so a caller's later change to a
   mutable string cannot alter it. */
@property (readonly, copy) NSString *description;
/* Only what follows up to @end is optional. Before sending debugDescription to an object that
   adopts only the protocol, check it with respondsToSelector:. */
@optional
@property (readonly, copy) NSString *debugDescription;

/* Every member above @optional is required of any class that adopts the protocol. */
@end

OBJC_AVAILABLE(10.0, 2.0, 9.0, 1.0, 2.0)
OBJC_ROOT_CLASS
@interface NSObject <NSObject> {
    Class isa OBJC_ISA_AVAILABILITY;
}

+ (void)load;
+ (void)initialize;
- (instancetype)init __attribute__((objc_designated_initializer));

+ (instancetype)new OBJC_SWIFT_UNAVAILABLE("use object initializers instead");
+ (instancetype)allocWithZone:(struct _NSZone *)zone OBJC_SWIFT_UNAVAILABLE("use object initializers instead");
+ (instancetype)alloc OBJC_SWIFT_UNAVAILABLE("use object initializers instead");
- (void)dealloc OBJC_SWIFT_UNAVAILABLE("use 'deinit' to define a de-initializer");

- (void)finalize OBJC_DEPRECATED("Objective-C garbage collection is no longer supported");

- (id)copy;
- (id)mutableCopy;
+ (id)copyWithZone:(struct _NSZone *)zone OBJC_ARC_UNAVAILABLE;
+ (id)mutableCopyWithZone:(struct _NSZone *)zone OBJC_ARC_UNAVAILABLE;

+ (BOOL)instancesRespondToSelector:(SEL)aSelector;
+ (BOOL)conformsToProtocol:(Protocol *)protocol;
- (IMP)methodForSelector:(SEL)aSelector;
+ (IMP)instanceMethodForSelector:(SEL)aSelector;
- (void)doesNotRecognizeSelector:(SEL)aSelector;

- (id)forwardingTargetForSelector:(SEL)aSelector;
- (void)forwardInvocation:(NSInvocation *)anInvocation OBJC_SWIFT_UNAVAILABLE("");
- (NSMethodSignature *)methodSignatureForSelector:(SEL)aSelector OBJC_SWIFT_UNAVAILABLE("");
+ (NSMethodSignature *)instanceMethodSignatureForSelector:(SEL)aSelector OBJC_SWIFT_UNAVAILABLE("");

- (BOOL)allowsWeakReference __attribute__((unavailable));
- (BOOL)retainWeakReference __attribute__((unavailable));

+ (BOOL)isSubclassOfClass:(Class)aClass;

+ (BOOL)resolveClassMethod:(SEL)sel;
+ (BOOL)resolveInstanceMethod:(SEL)sel;

+ (NSUInteger)hash;
+ (Class)superclass;
+ (Class)class OBJC_SWIFT_UNAVAILABLE("use 'aClass.self' instead");
+ (NSString *)description;
+ (NSString *)debugDescription;

/* The class methods such as +hash, +class and +description mirror the protocol's instance methods,
   so class objects answer the same messages. */
@end

#endif /* __OBJC__ */

#endif /* _OBJC_NSOBJECT_H_ */
