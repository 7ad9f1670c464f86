/* NSKeyedArchiver.h: keyed archives: archiving object graphs to data and reading them back. */
#import <Foundation/NSCoder.h>
#import <Foundation/NSPropertyList.h>

@class NSArray<ObjectType>, NSData, NSString, NSMutableData, NSSet<ObjectType>;

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSExceptionName const NSInvalidArchiveOperationException;
/* Raised by archiving and unarchiving calls that can't report through an NSError, for example the
   unarchiving methods without an error parameter given data that isn't a valid archive. */
FOUNDATION_EXPORT NSExceptionName const NSInvalidUnarchiveOperationException;
/* Key under which archivedDataWithRootObject: stores the root object, so decodeObjectForKey: with
   this key on an unarchiver reads the root back. */
FOUNDATION_EXPORT NSString *const NSKeyedArchiveRootObjectKey API_AVAILABLE(macos(10.9), ios(7.0));

@protocol NSKeyedArchiverDelegate, NSKeyedUnarchiverDelegate;

/* The delegate is held with assign, so the archiver doesn't keep it alive. A class name set on an
   instance applies to that archiver only and takes precedence over the class-wide one. */
@interface NSKeyedArchiver : NSCoder
@property (nullable, assign) id<NSKeyedArchiverDelegate> delegate;
/* Property list format of the archive, binary by default; set it before encoding begins. */
@property NSPropertyListFormat outputFormat;
+ (void)setClassName:(nullable NSString *)codedName forClass:(Class)cls;
- (void)setClassName:(nullable NSString *)codedName forClass:(Class)cls;
+ (nullable NSString *)classNameForClass:(Class)cls;
- (nullable NSString *)classNameForClass:(Class)cls;
+ (BOOL)archiveRootObject:(id)rootObject toFile:(NSString *)path
    API_DEPRECATED("Use +archivedDataWithRootObject:requiringSecureCoding:error: instead", macos(10.2, 10.14),
                   ios(2.0, 12.0));
- (instancetype)initRequiringSecureCoding:(BOOL)requiresSecureCoding API_AVAILABLE(macos(10.13), ios(11.0));
+ (nullable NSData *)archivedDataWithRootObject:(id)object
                          requiringSecureCoding:(BOOL)requiresSecureCoding
                                          error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
+ (NSData *)archivedDataWithRootObject:(id)rootObject
    API_DEPRECATED("Use +archivedDataWithRootObject:requiringSecureCoding:error: instead", macos(10.2, 10.14),
                   ios(2.0, 12.0));
/* Reading encodedData finishes encoding, so nothing more can be encoded after it. With
   initForWritingWithMutableData:, the data holds the archive only once finishEncoding has run. */
@property (readonly, strong) NSData *encodedData API_AVAILABLE(macos(10.12), ios(10.0));
- (instancetype)initForWritingWithMutableData:(NSMutableData *)data
    API_DEPRECATED("Use -initRequiringSecureCoding: instead", macos(10.2, 10.14), ios(2.0, 12.0));
- (void)finishEncoding;
/* When YES, encoding an object whose class doesn't adopt NSSecureCoding fails. */
@property BOOL requiresSecureCoding API_AVAILABLE(macos(10.8), ios(6.0));
@end

@interface NSKeyedUnarchiver : NSCoder
@property (nullable, assign) id<NSKeyedUnarchiverDelegate> delegate;
+ (void)setClass:(nullable Class)cls forClassName:(NSString *)codedName;
- (void)setClass:(nullable Class)cls forClassName:(NSString *)codedName;
+ (nullable Class)classForClassName:(NSString *)codedName;
- (nullable Class)classForClassName:(NSString *)codedName;
+ (nullable id)unarchiveObjectWithFile:(NSString *)path
    API_DEPRECATED("Use +unarchivedObjectOfClass:fromData:error: instead", macos(10.2, 10.14), ios(2.0, 12.0));
+ (nullable id)unarchiveTopLevelObjectWithData:(NSData *)data error:(NSError **)error
    API_DEPRECATED("Use +unarchivedObjectOfClass:fromData:error: instead", macos(10.11, 10.14), ios(9.0, 12.0));
- (nullable instancetype)initForReadingFromData:(NSData *)data
                                          error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
+ (nullable id)unarchivedObjectOfClass:(Class)cls
                              fromData:(NSData *)data
                                 error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
+ (nullable id)unarchivedObjectOfClasses:(NSSet<Class> *)classes
                                fromData:(NSData *)data
                                   error:(NSError **)error API_AVAILABLE(macos(10.13), ios(11.0));
+ (nullable NSArray *)unarchivedArrayOfObjectsOfClass:(Class)cls
                                             fromData:(NSData *)data
                                                error:(NSError **)error API_AVAILABLE(macos(11.0), ios(14.0));
+ (nullable NSArray *)unarchivedArrayOfObjectsOfClasses:(NSSet<Class> *)classes
                                               fromData:(NSData *)data
                                                  error:(NSError **)error API_AVAILABLE(macos(11.0), ios(14.0));
+ (nullable NSDictionary *)unarchivedDictionaryWithKeysOfClass:(Class)keyCls
                                                objectsOfClass:(Class)valueCls
                                                      fromData:(NSData *)data
                                                         error:(NSError **)error
    API_AVAILABLE(macos(11.0), ios(14.0));
+ (nullable id)unarchiveObjectWithData:(NSData *)data
    API_DEPRECATED("Use +unarchivedObjectOfClass:fromData:error: instead", macos(10.2, 10.14), ios(2.0, 12.0));
- (instancetype)initForReadingWithData:(NSData *)data
    API_DEPRECATED("Use -initForReadingFromData:error: instead", macos(10.2, 10.14), ios(2.0, 12.0));
- (void)finishDecoding;
/* The unarchivedObject… methods turn this on and allow only the listed classes, containers
   included. An array of strings needs both NSArray and NSString in the set, while
   unarchivedArrayOfObjectsOfClass: needs only NSString. */
@property BOOL requiresSecureCoding API_AVAILABLE(macos(10.8), ios(6.0));
/* The unarchiver's setter came with macOS 10.15 and iOS 13; the property keeps NSCoder's availability here, as an
   override introduced after the property it overrides draws a warning. */
@property (readwrite) NSDecodingFailurePolicy decodingFailurePolicy API_AVAILABLE(macos(10.11), ios(9.0));
@end

@protocol NSKeyedArchiverDelegate <NSObject>
@optional
- (nullable id)archiver:(NSKeyedArchiver *)archiver willEncodeObject:(id)object;
- (void)archiver:(NSKeyedArchiver *)archiver didEncodeObject:(nullable id)object;
- (void)archiver:(NSKeyedArchiver *)archiver willReplaceObject:(nullable id)object withObject:(nullable id)newObject;
- (void)archiverWillFinish:(NSKeyedArchiver *)archiver;
- (void)archiverDidFinish:(NSKeyedArchiver *)archiver;
/* For each object the archiver calls willEncodeObject:, whose return value is encoded in its
   place, with nothing encoded if it returns nil. It then calls willReplaceObject:withObject: if
   that value differs, and then didEncodeObject:. The two finish calls bracket finishEncoding. */
@end

@protocol NSKeyedUnarchiverDelegate <NSObject>
@optional
- (nullable Class)unarchiver:(NSKeyedUnarchiver *)unarchiver
    cannotDecodeObjectOfClassName:(NSString *)name
                  originalClasses:(NSArray<NSString *> *)classNames;
- (nullable id)unarchiver:(NSKeyedUnarchiver *)unarchiver didDecodeObject:(nullable id)NS_RELEASES_ARGUMENT object NS_RETURNS_RETAINED;
- (void)unarchiver:(NSKeyedUnarchiver *)unarchiver willReplaceObject:(id)object withObject:(id)newObject;
- (void)unarchiverWillFinish:(NSKeyedUnarchiver *)unarchiver;
- (void)unarchiverDidFinish:(NSKeyedUnarchiver *)unarchiver;
/* cannotDecodeObjectOfClassName: may return a class to decode with instead, or nil to fail.
   didDecodeObject: takes ownership of the object it receives and must return a retained object, so
   code without ARC that returns a substitute has to release the original. */
@end

@interface NSObject (NSKeyedArchiverObjectSubstitution)
@property (nullable, readonly) Class classForKeyedArchiver;
- (nullable id)replacementObjectForKeyedArchiver:(NSKeyedArchiver *)archiver;
+ (NSArray<NSString *> *)classFallbacksForKeyedArchiver;
/* classForKeyedArchiver names the class recorded in the archive, and
   replacementObjectForKeyedArchiver: lets an object have another object encoded in its place.
   classFallbacksForKeyedArchiver lists names an unarchiver may try when the recorded class isn't
   present. */
@end

@interface NSObject (NSKeyedUnarchiverObjectSubstitution)
+ (Class)classForKeyedUnarchiver;
/* The class an unarchiver uses to decode objects recorded under the receiving class. */
@end

NS_ASSUME_NONNULL_END
