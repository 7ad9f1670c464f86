/* NSCoder.h: the abstract coder that archives and unarchives objects and values by key. */
#import <Foundation/NSObject.h>

/* Forward declarations with generic parameters, so the collection types in the decoding methods
   can be written as NSSet<Class> and the like without importing their headers. */
@class NSString, NSData, NSSet<ObjectType>, NSError, NSArray<ObjectType>, NSDictionary<KeyType, ObjectType>;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSDecodingFailurePolicy) {
    /* Under the first policy a failed decode raises an exception. Under the second, failWithError:
       records the error and decoding returns nil or zero, so the caller must check the error
       property. */
    NSDecodingFailurePolicyRaiseException,
    NSDecodingFailurePolicySetErrorAndReturn,
} API_AVAILABLE(macos(10.11), ios(9.0));

/* An abstract base that declares both the positional (unkeyed) API and the key-based API, while a
   concrete subclass supplies the storage. A decoder must read values with the same types the
   encoder wrote, and for unkeyed values in the same order. */
@interface NSCoder : NSObject

- (void)encodeValueOfObjCType:(const char *)type at:(const void *)addr;
- (void)encodeDataObject:(NSData *)data;
- (nullable NSData *)decodeDataObject;
- (void)decodeValueOfObjCType:(const char *)type at:(void *)data size:(NSUInteger)size
    API_AVAILABLE(macos(10.13), ios(11.0));
- (void)decodeValueOfObjCType:(const char *)type at:(void *)data
    API_DEPRECATED_WITH_REPLACEMENT("decodeValueOfObjCType:at:size:", macos(10.0, 10.13), ios(2.0, 11.0));
- (NSInteger)versionForClassName:(NSString *)className;

@end

@interface NSCoder (NSUnkeyedCoding)
- (void)encodeBytes:(nullable const void *)byteaddr length:(NSUInteger)length;
- (nullable void *)decodeBytesWithReturnedLength:(NSUInteger *)lengthp NS_RETURNS_INNER_POINTER;
- (void)encodeValuesOfObjCTypes:(const char *)types, ...;
- (void)decodeValuesOfObjCTypes:(const char *)types, ...;
- (void)encodeArrayOfObjCType:(const char *)type count:(NSUInteger)count at:(const void *)array;
- (void)decodeArrayOfObjCType:(const char *)itemType count:(NSUInteger)count at:(void *)array;
- (void)encodeBycopyObject:(nullable id)anObject;
- (void)encodeByrefObject:(nullable id)anObject;
- (void)encodePropertyList:(id)aPropertyList;
- (nullable id)decodePropertyList;
- (nullable id)decodeObjectAndReturnError:(NSError **)error API_AVAILABLE(macos(10.11), ios(9.0));
/* Reports a system version: while encoding, the one in effect; while decoding, the one recorded
   when the data was written. */
@property (readonly) unsigned int systemVersion;
@end

@interface NSCoder (NSExtendedCoder)
- (void)encodeObject:(nullable id)object;
- (void)encodeRootObject:(id)rootObject;
- (void)encodeConditionalObject:(nullable id)object;
- (nullable id)decodeObject;
/* The keyed methods below are valid only when this is YES. A coder answering NO supports only the
   positional methods, so code shared by both kinds must branch on it. */
@property (readonly) BOOL allowsKeyedCoding;
- (void)encodeObject:(nullable id)object forKey:(NSString *)key;
- (void)encodeConditionalObject:(nullable id)object forKey:(NSString *)key;
- (void)encodeBool:(BOOL)value forKey:(NSString *)key;
- (void)encodeInt:(int)value forKey:(NSString *)key;
- (void)encodeInt32:(int32_t)value forKey:(NSString *)key;
- (void)encodeInt64:(int64_t)value forKey:(NSString *)key;
- (void)encodeFloat:(float)value forKey:(NSString *)key;
- (void)encodeDouble:(double)value forKey:(NSString *)key;
- (void)encodeBytes:(nullable const uint8_t *)bytes length:(NSUInteger)length forKey:(NSString *)key;
- (void)encodeInteger:(NSInteger)value forKey:(NSString *)key API_AVAILABLE(macos(10.5), ios(2.0));
- (BOOL)containsValueForKey:(NSString *)key;
- (nullable id)decodeObjectForKey:(NSString *)key;
- (nullable id)decodeTopLevelObjectForKey:(NSString *)key error:(NSError **)error API_AVAILABLE(macos(10.11), ios(9.0));
- (BOOL)decodeBoolForKey:(NSString *)key;
- (int)decodeIntForKey:(NSString *)key;
- (int32_t)decodeInt32ForKey:(NSString *)key;
- (int64_t)decodeInt64ForKey:(NSString *)key;
- (float)decodeFloatForKey:(NSString *)key;
- (double)decodeDoubleForKey:(NSString *)key;
- (nullable const uint8_t *)decodeBytesForKey:(NSString *)key
                               returnedLength:(nullable NSUInteger *)lengthp NS_RETURNS_INNER_POINTER;
- (NSInteger)decodeIntegerForKey:(NSString *)key API_AVAILABLE(macos(10.5), ios(2.0));
/* When YES, objects should be decoded with decodeObjectOfClass:forKey: or
   decodeObjectOfClasses:forKey:. A decoded object whose class is not in the given set is a
   decoding failure, handled according to decodingFailurePolicy. */
@property (readonly) BOOL requiresSecureCoding API_AVAILABLE(macos(10.8), ios(6.0));
- (nullable id)decodeObjectOfClass:(Class)aClass forKey:(NSString *)key API_AVAILABLE(macos(10.8), ios(6.0));
- (nullable id)decodeObjectOfClasses:(nullable NSSet<Class> *)classes
                              forKey:(NSString *)key API_AVAILABLE(macos(10.8), ios(6.0));
- (nullable id)decodeTopLevelObjectOfClass:(Class)aClass
                                    forKey:(NSString *)key
                                     error:(NSError **)error API_AVAILABLE(macos(10.11), ios(9.0));
- (nullable id)decodeTopLevelObjectOfClasses:(nullable NSSet<Class> *)classes
                                      forKey:(NSString *)key
                                       error:(NSError **)error API_AVAILABLE(macos(10.11), ios(9.0));
- (nullable id)decodePropertyListForKey:(NSString *)key API_AVAILABLE(macos(10.8), ios(6.0));
- (nullable NSArray *)decodeArrayOfObjectsOfClass:(Class)cls forKey:(NSString *)key API_AVAILABLE(macos(11.0), ios(14.0));
- (nullable NSDictionary *)decodeDictionaryWithKeysOfClass:(Class)keyCls
                                            objectsOfClass:(Class)objectCls
                                                    forKey:(NSString *)key API_AVAILABLE(macos(11.0), ios(14.0));
/* The classes permitted for the decode in progress, taken from the class arguments passed to the
   secure decoding methods. */
@property (nullable, readonly, copy) NSSet<Class> *allowedClasses API_AVAILABLE(macos(10.8), ios(6.0));
- (void)failWithError:(NSError *)error API_AVAILABLE(macos(10.11), ios(9.0));
/* failWithError: consults this to choose between raising the error and storing it. */
@property (readonly) NSDecodingFailurePolicy decodingFailurePolicy API_AVAILABLE(macos(10.11), ios(9.0));
/* Holds the error passed to failWithError: under the set-error policy. A non-nil value means
   decoding has already failed, and later results may be nil or zero; the decodeTopLevel methods
   hand such failures back through their error argument. */
@property (nullable, readonly, copy) NSError *error API_AVAILABLE(macos(10.11), ios(9.0));
@end

NS_ASSUME_NONNULL_END
