/*
 * objc/runtime.h: the Objective-C runtime's functions on classes, instances, methods, instance variables,
 * properties, protocols and selectors, associated objects and blocks as method implementations.
 */
#ifndef _OBJC_RUNTIME_H
#define _OBJC_RUNTIME_H
#pragma once

#include <objc/objc.h>
#include <stdarg.h>
#include <sys/_types/_stdint.h>
#include <sys/_types/_stddef.h>
#include <Availability.h>
#include <os/availability.h>
#include <TargetConditionals.h>

#pragma clang assume_nonnull begin

#if !OBJC_TYPES_DEFINED
/* Opaque handles: code reaches methods, ivars, categories and properties only through the
   functions below, never through their fields. */
typedef struct objc_method *Method;
typedef struct objc_ivar *Ivar;
typedef struct objc_category *Category;
typedef struct objc_property *objc_property_t;

/* A class: its members beyond isa exist in the legacy run-time only; Class is the type to use. */
struct objc_class {
    /* Every class object begins with isa, like any object, so a Class can be passed where an id is
       expected. */
    Class _Nonnull isa OBJC_ISA_AVAILABILITY;
#if !__OBJC2__
    /* These fields compile only where __OBJC2__ is false, and OBJC2_UNAVAILABLE rejects their use
       elsewhere, so portable code goes through class_getSuperclass, class_getName and the like. */
    Class _Nullable super_class OBJC2_UNAVAILABLE;
    const char *_Nonnull name OBJC2_UNAVAILABLE;
    long version OBJC2_UNAVAILABLE;
    long info OBJC2_UNAVAILABLE;
    long instance_size OBJC2_UNAVAILABLE;
    struct objc_ivar_list *_Nullable ivars OBJC2_UNAVAILABLE;
    struct objc_method_list *_Nullable *_Nullable methodLists OBJC2_UNAVAILABLE;
    struct objc_cache *_Nonnull cache OBJC2_UNAVAILABLE;
    struct objc_protocol_list *_Nullable protocols OBJC2_UNAVAILABLE;
#endif
} OBJC2_UNAVAILABLE;
#endif

#if defined(__OBJC__)
/* In Objective-C, Protocol is a class. Plain C sees it as a bare object struct, so both languages
   can pass Protocol pointers. */
@class Protocol;
#else
typedef struct objc_object Protocol;
#endif

/* A selector and its type encoding, returned by the protocol functions. Both fields are nullable,
   so check name before using a looked-up description. */
struct objc_method_description {
    SEL _Nullable name;
    char *_Nullable types;
};

/* One property attribute as a name/value pair; an int property's type attribute has name "T" and
   value "i", the _C_INT code. */
typedef struct {
    const char *name;
    const char *value;
} objc_property_attribute_t;

/* Instances */
OBJC_EXPORT id _Nullable object_copy(id _Nullable object, size_t size) OBJC_ARC_UNAVAILABLE;
OBJC_EXPORT id _Nullable object_dispose(id _Nullable object) OBJC_ARC_UNAVAILABLE;
/* When given a class, this returns its metaclass, because it reads the object's isa. */
OBJC_EXPORT Class _Nullable object_getClass(id _Nullable object);
/* Returns the class the object had before the change. */
OBJC_EXPORT Class _Nullable object_setClass(id _Nullable object, Class cls);
OBJC_EXPORT BOOL object_isClass(id _Nullable object);
/* Returns id, so it suits object-typed ivars; for scalars, add ivar_getOffset to the object's
   address instead. */
OBJC_EXPORT id _Nullable object_getIvar(id _Nullable object, Ivar ivar);
OBJC_EXPORT void object_setIvar(id _Nullable object, Ivar ivar, id _Nullable value);
/* Unlike object_setIvar, an ivar whose memory management is not recorded is treated as strong, so
   the value is retained. */
OBJC_EXPORT void object_setIvarWithStrongDefault(id _Nullable object, Ivar ivar, id _Nullable value);
OBJC_EXPORT Ivar _Nullable object_setInstanceVariable(id _Nullable obj, const char *name, void *_Nullable value)
    OBJC_ARC_UNAVAILABLE;
/* The ivar's value is written through outValue, and the matching Ivar is returned. */
OBJC_EXPORT Ivar _Nullable object_getInstanceVariable(id _Nullable obj, const char *name,
                                                      void *_Nullable *_Nullable outValue) OBJC_ARC_UNAVAILABLE;

/* Looking up classes */
OBJC_EXPORT Class _Nullable objc_getClass(const char *name);
OBJC_EXPORT Class _Nullable objc_getMetaClass(const char *name);
OBJC_EXPORT Class _Nullable objc_lookUpClass(const char *name);
/* Unlike objc_getClass, the return carries no _Nullable, so inside the assume_nonnull region it is
   declared never nil. */
OBJC_EXPORT Class objc_getRequiredClass(const char *name);
/* Fills at most bufferCount entries and returns an int count; buffer is nullable, so a caller can
   ask for the count before allocating. */
OBJC_EXPORT int objc_getClassList(Class _Nonnull *_Nullable buffer, int bufferCount);
/* The returned array is the caller's to free; its length goes through the nullable outCount. */
OBJC_EXPORT Class _Nonnull *_Nullable objc_copyClassList(unsigned int *_Nullable outCount);

/* Classes */
OBJC_EXPORT const char *class_getName(Class _Nullable cls);
OBJC_EXPORT BOOL class_isMetaClass(Class _Nullable cls);
OBJC_EXPORT Class _Nullable class_getSuperclass(Class _Nullable cls);
/* Deprecated on every listed platform in the release that introduced it. */
OBJC_EXPORT Class class_setSuperclass(Class cls, Class newSuper)
    API_DEPRECATED("not recommended", macos(10.5, 10.5), ios(2.0, 2.0), tvos(9.0, 9.0), watchos(1.0, 1.0));
OBJC_EXPORT int class_getVersion(Class _Nullable cls);
OBJC_EXPORT void class_setVersion(Class _Nullable cls, int version);
OBJC_EXPORT size_t class_getInstanceSize(Class _Nullable cls);
OBJC_EXPORT Ivar _Nullable class_getInstanceVariable(Class _Nullable cls, const char *name);
OBJC_EXPORT Ivar _Nullable class_getClassVariable(Class _Nullable cls, const char *name);
/* Like every class_copy…List function, this returns a caller-freed array and reports its length
   through the nullable outCount. */
OBJC_EXPORT Ivar _Nonnull *_Nullable class_copyIvarList(Class _Nullable cls, unsigned int *_Nullable outCount);
OBJC_EXPORT Method _Nullable class_getInstanceMethod(Class _Nullable cls, SEL name);
OBJC_EXPORT Method _Nullable class_getClassMethod(Class _Nullable cls, SEL name);
/* Returns the function that a message to an instance of cls with this selector would call. */
OBJC_EXPORT IMP _Nullable class_getMethodImplementation(Class _Nullable cls, SEL name);
OBJC_EXPORT BOOL class_respondsToSelector(Class _Nullable cls, SEL sel);
OBJC_EXPORT Method _Nonnull *_Nullable class_copyMethodList(Class _Nullable cls, unsigned int *_Nullable outCount);
OBJC_EXPORT BOOL class_conformsToProtocol(Class _Nullable cls, Protocol *_Nullable protocol);
OBJC_EXPORT Protocol *__unsafe_unretained _Nonnull *_Nullable class_copyProtocolList(
    Class _Nullable cls, unsigned int *_Nullable outCount);
OBJC_EXPORT objc_property_t _Nullable class_getProperty(Class _Nullable cls, const char *name);
OBJC_EXPORT objc_property_t _Nonnull *_Nullable class_copyPropertyList(Class _Nullable cls,
                                                                       unsigned int *_Nullable outCount);
/* Returns a BOOL, so failure (for example, a name already defined on the class itself) is reported
   rather than raised. To override an inherited method, add it here; to overwrite, use
   class_replaceMethod. */
OBJC_EXPORT BOOL class_addMethod(Class _Nullable cls, SEL name, IMP imp, const char *_Nullable types);
/* Returns the implementation that was replaced, which a caller keeps to forward to the old
   behavior. */
OBJC_EXPORT IMP _Nullable class_replaceMethod(Class _Nullable cls, SEL name, IMP imp, const char *_Nullable types);
/* Valid only between objc_allocateClassPair and objc_registerClassPair, because instance size is
   fixed at registration. alignment is the base-2 logarithm, e.g. 3 for an 8-byte pointer. */
OBJC_EXPORT BOOL class_addIvar(Class _Nullable cls, const char *name, size_t size, uint8_t alignment,
                               const char *_Nullable types);
OBJC_EXPORT BOOL class_addProtocol(Class _Nullable cls, Protocol *protocol);
/* attributes points to attributeCount pairs of the struct above, e.g. two entries for a type and
   an ownership attribute. */
OBJC_EXPORT BOOL class_addProperty(Class _Nullable cls, const char *name,
                                   const objc_property_attribute_t *_Nullable attributes, unsigned int attributeCount);
OBJC_EXPORT void class_replaceProperty(Class _Nullable cls, const char *name,
                                       const objc_property_attribute_t *_Nullable attributes,
                                       unsigned int attributeCount);
/* OBJC_RETURNS_RETAINED: the caller owns the new instance. extraBytes adds room after the ivars,
   reached through object_getIndexedIvars. */
OBJC_EXPORT id _Nullable class_createInstance(Class _Nullable cls, size_t extraBytes) OBJC_RETURNS_RETAINED;

/* Making classes */
OBJC_EXPORT Class _Nullable objc_allocateClassPair(Class _Nullable superclass, const char *name, size_t extraBytes);
/* Order of calls: allocate the pair, add ivars, methods and protocols, then register; only after
   registration is the class usable by name. */
OBJC_EXPORT void objc_registerClassPair(Class cls);
/* Disposes a pair from objc_allocateClassPair, and only while no instance or subclass of it
   exists. */
OBJC_EXPORT void objc_disposeClassPair(Class cls);

/* Methods */
OBJC_EXPORT SEL method_getName(Method m);
OBJC_EXPORT IMP method_getImplementation(Method m);
OBJC_EXPORT const char *_Nullable method_getTypeEncoding(Method m);
/* The count includes the receiver and the selector, so -(void)setX:(int)x gives 3. */
OBJC_EXPORT unsigned int method_getNumberOfArguments(Method m);
OBJC_EXPORT char *method_copyReturnType(Method m);
/* Indices start at the receiver. For -(void)setX:(int)x, index 0 is @, 1 is :, 2 is i. The
   returned string is the caller's to free. */
OBJC_EXPORT char *_Nullable method_copyArgumentType(Method m, unsigned int index);
/* Writes into the caller's buffer of dst_len bytes instead of allocating like
   method_copyReturnType. */
OBJC_EXPORT void method_getReturnType(Method m, char *dst, size_t dst_len);
OBJC_EXPORT struct objc_method_description *method_getDescription(Method m);
/* Returns the old implementation. Every class that shares this Method sees the change. */
OBJC_EXPORT IMP method_setImplementation(Method m, IMP imp);
/* Swaps the two implementations in one call, so no caller sees an intermediate state in which both
   are the same. */
OBJC_EXPORT void method_exchangeImplementations(Method m1, Method m2);

/* Instance variables */
OBJC_EXPORT const char *_Nullable ivar_getName(Ivar v);
OBJC_EXPORT const char *_Nullable ivar_getTypeEncoding(Ivar v);
/* Offset in bytes from the object's start, for scalars: (char *)obj + ivar_getOffset(v). */
OBJC_EXPORT ptrdiff_t ivar_getOffset(Ivar v);

/* Properties */
OBJC_EXPORT const char *property_getName(objc_property_t property);
/* One encoded string for all attributes; property_copyAttributeList splits it into name/value
   pairs. */
OBJC_EXPORT const char *_Nullable property_getAttributes(objc_property_t property);
OBJC_EXPORT objc_property_attribute_t *_Nullable property_copyAttributeList(objc_property_t property,
                                                                            unsigned int *_Nullable outCount);
/* Returns a caller-freed copy of one attribute's value, looked up by its name, e.g. "T". */
OBJC_EXPORT char *_Nullable property_copyAttributeValue(objc_property_t property, const char *attributeName);

/* Protocols */
OBJC_EXPORT Protocol *_Nullable objc_getProtocol(const char *name);
OBJC_EXPORT Protocol *__unsafe_unretained _Nonnull *_Nullable objc_copyProtocolList(unsigned int *_Nullable outCount);
OBJC_EXPORT BOOL protocol_conformsToProtocol(Protocol *_Nullable proto, Protocol *_Nullable other);
OBJC_EXPORT BOOL protocol_isEqual(Protocol *_Nullable proto, Protocol *_Nullable other);
OBJC_EXPORT const char *protocol_getName(Protocol *proto);
/* Returned by value; when nothing matches, check the nullable name field. */
OBJC_EXPORT struct objc_method_description protocol_getMethodDescription(Protocol *proto, SEL aSel,
                                                                         BOOL isRequiredMethod, BOOL isInstanceMethod);
OBJC_EXPORT objc_property_t _Nullable protocol_getProperty(Protocol *proto, const char *name,
                                                           BOOL isRequiredProperty, BOOL isInstanceProperty);
OBJC_EXPORT struct objc_method_description *_Nullable protocol_copyMethodDescriptionList(
    Protocol *proto, BOOL isRequiredMethod, BOOL isInstanceMethod, unsigned int *_Nullable outCount);
OBJC_EXPORT objc_property_t _Nonnull *_Nullable protocol_copyPropertyList(Protocol *proto,
                                                                          unsigned int *_Nullable outCount);
/* Unlike protocol_copyPropertyList, this filters by required/optional and instance/class. */
OBJC_EXPORT objc_property_t _Nonnull *_Nullable protocol_copyPropertyList2(Protocol *proto,
                                                                           unsigned int *_Nullable outCount,
                                                                           BOOL isRequiredProperty,
                                                                           BOOL isInstanceProperty)
    API_AVAILABLE(macos(10.12), ios(10.0), tvos(10.0), watchos(3.0));
OBJC_EXPORT Protocol *__unsafe_unretained _Nonnull *_Nullable protocol_copyProtocolList(
    Protocol *proto, unsigned int *_Nullable outCount);

/* Protocols made at run time: allocated, given methods, properties and protocols, then registered. */
OBJC_EXPORT Protocol *_Nullable objc_allocateProtocol(const char *name);
/* After registration the protocol cannot change, so every protocol_add… call comes before this
   one. */
OBJC_EXPORT void objc_registerProtocol(Protocol *proto);
OBJC_EXPORT void protocol_addMethodDescription(Protocol *proto, SEL name, const char *_Nullable types,
                                               BOOL isRequiredMethod, BOOL isInstanceMethod);
OBJC_EXPORT void protocol_addProtocol(Protocol *proto, Protocol *addition);
/* The attribute array is read in the same way as for class_addProperty. */
OBJC_EXPORT void protocol_addProperty(Protocol *proto, const char *name,
                                      const objc_property_attribute_t *_Nullable attributes,
                                      unsigned int attributeCount, BOOL isRequiredProperty, BOOL isInstanceProperty);

/* Images and selectors */
OBJC_EXPORT const char *_Nonnull *_Nullable objc_copyImageNames(unsigned int *_Nullable outCount);
/* Names the loaded image that defines the class; objc_copyImageNames lists all image names. */
OBJC_EXPORT const char *_Nullable class_getImageName(Class _Nullable cls);
OBJC_EXPORT const char *_Nonnull *_Nullable objc_copyClassNamesForImage(const char *image,
                                                                        unsigned int *_Nullable outCount);
/* Compares selectors; registered selectors with equal names are equal. */
OBJC_EXPORT BOOL sel_isEqual(SEL lhs, SEL rhs);

/* Fast enumeration */
OBJC_EXPORT void objc_enumerationMutation(id obj);
/* Replaces what objc_enumerationMutation does when a collection changes during fast enumeration;
   handler is nullable. */
OBJC_EXPORT void objc_setEnumerationMutationHandler(void (*_Nullable handler)(id _Nonnull));

/* Blocks as method implementations */
OBJC_EXPORT IMP imp_implementationWithBlock(id block);
/* The block's first argument is the receiver. No selector is passed, unlike an ordinary IMP. */
OBJC_EXPORT id _Nullable imp_getBlock(IMP anImp);
/* Releases the block behind an IMP made by imp_implementationWithBlock; the BOOL tells whether one
   was found. */
OBJC_EXPORT BOOL imp_removeBlock(IMP anImp);

/* Weak references (for code without automatic reference counting) */
OBJC_EXPORT id _Nullable objc_loadWeak(id _Nullable *_Nonnull location);
/* Returns obj; location must be accessed only through these two functions, so the runtime can
   clear it when obj is deallocated. */
OBJC_EXPORT id _Nullable objc_storeWeak(id _Nullable *_Nonnull location, id _Nullable obj);

/* Associated objects */
typedef enum : uintptr_t {
    /* Assign keeps the pointer without retaining it, so the value may dangle after release. */
    OBJC_ASSOCIATION_ASSIGN = 0,
    OBJC_ASSOCIATION_RETAIN_NONATOMIC = 1,
    OBJC_ASSOCIATION_COPY_NONATOMIC = 3,
    /* Octal literals; 01401 & 3 is 1 and 01403 & 3 is 3, so each atomic policy shares its low bits
       with its nonatomic counterpart. */
    OBJC_ASSOCIATION_RETAIN = 01401,
    OBJC_ASSOCIATION_COPY = 01403
} objc_AssociationPolicy;

/* Keys are compared by address, so a static variable's address makes a unique key. Setting nil
   clears the association. */
OBJC_EXPORT void objc_setAssociatedObject(id object, const void *key, id _Nullable value,
                                          objc_AssociationPolicy policy);
OBJC_EXPORT id _Nullable objc_getAssociatedObject(id object, const void *key);
/* Removes every association on the object, including those set by other code. */
OBJC_EXPORT void objc_removeAssociatedObjects(id object);

/* Type encodings */
#define _C_ID '@'
/* These codes combine: -(void)setX:(int)x encodes as v@:i, that is, void, receiver, selector, int. */
#define _C_CLASS '#'
#define _C_SEL ':'
#define _C_CHR 'c'
#define _C_UCHR 'C'
#define _C_SHT 's'
#define _C_USHT 'S'
#define _C_INT 'i'
#define _C_UINT 'I'
#define _C_LNG 'l'
#define _C_ULNG 'L'
#define _C_LNG_LNG 'q'
#define _C_ULNG_LNG 'Q'
#define _C_FLT 'f'
#define _C_DBL 'd'
#define _C_BFLD 'b'
#define _C_BOOL 'B'
#define _C_VOID 'v'
#define _C_UNDEF '?'
/* Prefixes a pointee's code: ^i is a pointer to int. */
#define _C_PTR '^'
#define _C_CHARPTR '*'
#define _C_ATOM '%'
/* An array code holds a count and the element code: [4i] is four ints. */
#define _C_ARY_B '['
#define _C_ARY_E ']'
#define _C_UNION_B '('
#define _C_UNION_E ')'
/* A struct holds a name, =, and the member codes: {P=dd} has two doubles. */
#define _C_STRUCT_B '{'
#define _C_STRUCT_E '}'
#define _C_VECTOR '!'
/* A qualifier prefix, so r* is a const char pointer. */
#define _C_CONST 'r'

/* The structures and functions of the legacy run-time (32-bit Intel and PowerPC Macs), which code written for both
   run-times still names behind OBJC_API_VERSION or __OBJC2__. */
#if !__OBJC2__

#define CLS_GETINFO(cls, infomask) ((cls)->info & (infomask))
/* The flags are OR-able bits in info; CLS_GETINFO(cls, CLS_CLASS | CLS_META) tests info & 0x3. */
#define CLS_SETINFO(cls, infomask) ((cls)->info |= (infomask))
#define CLS_CLASS 0x1
#define CLS_META 0x2
#define CLS_INITIALIZED 0x4
#define CLS_POSING 0x8
#define CLS_MAPPED 0x10
#define CLS_FLUSH_CACHE 0x20
#define CLS_GROW_CACHE 0x40
#define CLS_NEED_BIND 0x80
#define CLS_METHOD_ARRAY 0x100
#define CLS_JAVA_HYBRID 0x200
#define CLS_JAVA_CLASS 0x400
#define CLS_INITIALIZING 0x800
#define CLS_FROM_BUNDLE 0x1000
#define CLS_HAS_CXX_STRUCTORS 0x2000
#define CLS_NO_METHOD_ARRAY 0x4000
#define CLS_HAS_LOAD_METHOD 0x8000
#define CLS_CONSTRUCTING 0x10000
#define CLS_EXT 0x20000

/* Each trailing one-element array is followed by more entries in the same allocation: count
   entries need sizeof(the struct) plus count − 1 more elements. */
struct objc_method_description_list {
    int count;
    struct objc_method_description list[1];
};

struct objc_protocol_list {
    /* Lists chain through next; count entries are in the list at each link. */
    struct objc_protocol_list *_Nullable next;
    long count;
    __unsafe_unretained Protocol *_Nullable list[1];
};

struct objc_category {
    char *_Nonnull category_name OBJC2_UNAVAILABLE;
    char *_Nonnull class_name OBJC2_UNAVAILABLE;
    struct objc_method_list *_Nullable instance_methods OBJC2_UNAVAILABLE;
    struct objc_method_list *_Nullable class_methods OBJC2_UNAVAILABLE;
    struct objc_protocol_list *_Nullable protocols OBJC2_UNAVAILABLE;
} OBJC2_UNAVAILABLE;

/* On LP64, space fills what would otherwise be padding after the 4-byte offset, giving 24 bytes
   per entry. */
struct objc_ivar {
    char *_Nullable ivar_name OBJC2_UNAVAILABLE;
    char *_Nullable ivar_type OBJC2_UNAVAILABLE;
    int ivar_offset OBJC2_UNAVAILABLE;
#ifdef __LP64__
    int space OBJC2_UNAVAILABLE;
#endif
} OBJC2_UNAVAILABLE;

struct objc_ivar_list {
    int ivar_count OBJC2_UNAVAILABLE;
#ifdef __LP64__
    /* Makes the 4 bytes before the 8-byte-aligned ivar array explicit. */
    int space OBJC2_UNAVAILABLE;
#endif
    /* With ivar_count 3, the allocation is sizeof(struct objc_ivar_list) plus two more struct
       objc_ivar. */
    struct objc_ivar ivar_list[1] OBJC2_UNAVAILABLE; /* as many as ivar_count */
} OBJC2_UNAVAILABLE;

struct objc_method {
    SEL _Nonnull method_name OBJC2_UNAVAILABLE;
    char *_Nullable method_types OBJC2_UNAVAILABLE;
    IMP _Nonnull method_imp OBJC2_UNAVAILABLE;
} OBJC2_UNAVAILABLE;

struct objc_method_list {
    struct objc_method_list *_Nullable obsolete OBJC2_UNAVAILABLE;
    int method_count OBJC2_UNAVAILABLE;
#ifdef __LP64__
    int space OBJC2_UNAVAILABLE;
#endif
    /* Entries run from method_list[0] to method_list[method_count − 1]. */
    struct objc_method method_list[1] OBJC2_UNAVAILABLE; /* as many as method_count */
} OBJC2_UNAVAILABLE;

typedef struct objc_cache *Cache OBJC2_UNAVAILABLE;

/* With mask 7 there are 8 bucket slots, so the allocation holds 7 Method pointers beyond the
   declared one. */
struct objc_cache {
    unsigned int mask OBJC2_UNAVAILABLE; /* the number of buckets less one */
    unsigned int occupied OBJC2_UNAVAILABLE;
    Method _Nullable buckets[1] OBJC2_UNAVAILABLE;
};

/* Buckets are Method pointers into struct objc_method; a null bucket is empty, so
   CACHE_BUCKET_VALID is false for it. */
#define CACHE_BUCKET_NAME(B) ((B)->method_name)
#define CACHE_BUCKET_IMP(B) ((B)->method_imp)
#define CACHE_BUCKET_VALID(B) (B)

/* iterator is the caller's cursor, kept between calls to walk the class's method lists one at a
   time. */
OBJC_EXPORT struct objc_method_list *_Nullable class_nextMethodList(Class _Nullable cls,
                                                                    void *_Nullable *_Nullable iterator)
    OBJC2_UNAVAILABLE;
OBJC_EXPORT void class_addMethods(Class _Nullable cls, struct objc_method_list *_Nonnull methods) OBJC2_UNAVAILABLE;
OBJC_EXPORT void class_removeMethods(Class _Nullable cls, struct objc_method_list *_Nonnull methods)
    OBJC2_UNAVAILABLE;
OBJC_EXPORT IMP _Nullable class_lookupMethod(Class _Nullable cls, SEL _Nonnull sel) OBJC2_UNAVAILABLE;
OBJC_EXPORT BOOL class_respondsToMethod(Class _Nullable cls, SEL _Nonnull sel) OBJC2_UNAVAILABLE;

#else

/* Under the modern run-time the list struct is only named, so pointers to it still compile but its
   fields cannot be used. */
struct objc_method_list;

#endif

#pragma clang assume_nonnull end

#endif /* _OBJC_RUNTIME_H */
