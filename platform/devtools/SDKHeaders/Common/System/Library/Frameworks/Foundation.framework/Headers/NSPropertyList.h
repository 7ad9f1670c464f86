/* NSPropertyList.h: converting between property lists (XML, binary) and Foundation objects. */
#import <Foundation/NSObject.h>
#include <CoreFoundation/CFBase.h>

@class NSData, NSString, NSError, NSInputStream, NSOutputStream;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSPropertyListMutabilityOptions) {
    /* Choose one value: 0 gives immutable containers and leaves, 1 mutable arrays and dictionaries
       with immutable leaves, 2 mutable strings and data as well. */
    NSPropertyListImmutable = 0,
    NSPropertyListMutableContainers = 1,
    NSPropertyListMutableContainersAndLeaves = 2
};

typedef NS_ENUM(NSUInteger, NSPropertyListFormat) {
    /* Readers accept all three formats and report the one they found through the format
       out-parameter, which may be NULL when not needed; writing in the OpenStep format is refused. */
    NSPropertyListOpenStepFormat = 1,
    NSPropertyListXMLFormat_v1_0 = 100,
    NSPropertyListBinaryFormat_v1_0 = 200
};

/* Read options are the mutability values above under another name. */
typedef NSPropertyListMutabilityOptions NSPropertyListReadOptions;
/* No named write options exist in this header; callers pass 0. */
typedef NSUInteger NSPropertyListWriteOptions;

/* Stateless class methods. Only NSData, NSString, NSArray, NSDictionary, NSDate and NSNumber
   objects, with string dictionary keys, form a valid property list;
   -propertyList:isValidForFormat: checks this without converting. The error-taking methods answer
   nil on failure and fill *error when error is not NULL. */
@interface NSPropertyListSerialization : NSObject
+ (BOOL)propertyList:(id)plist isValidForFormat:(NSPropertyListFormat)format;
+ (nullable NSData *)dataWithPropertyList:(id)plist
                                   format:(NSPropertyListFormat)format
                                  options:(NSPropertyListWriteOptions)opt
                                    error:(out NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable id)propertyListWithData:(NSData *)data
                            options:(NSPropertyListReadOptions)opt
                             format:(nullable NSPropertyListFormat *)format
                              error:(out NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
/* Writes to an open stream; answers the number of bytes written, 0 on failure. */
+ (NSInteger)writePropertyList:(id)plist
                      toStream:(NSOutputStream *)stream
                        format:(NSPropertyListFormat)format
                       options:(NSPropertyListWriteOptions)opt
                         error:(out NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable id)propertyListWithStream:(NSInputStream *)stream
                              options:(NSPropertyListReadOptions)opt
                               format:(nullable NSPropertyListFormat *)format
                                error:(out NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
/* The first releases' conversions, which describe a failure in a string instead of an error. */
+ (nullable NSData *)dataFromPropertyList:(id)plist
                                   format:(NSPropertyListFormat)format
                         errorDescription:(out __strong NSString *_Nullable *_Nullable)errorString
    API_DEPRECATED("Use dataWithPropertyList:format:options:error: instead.", macos(10.0, 10.10), ios(2.0, 8.0));
+ (nullable id)propertyListFromData:(NSData *)data
                   mutabilityOption:(NSPropertyListMutabilityOptions)opt
                             format:(nullable NSPropertyListFormat *)format
                   errorDescription:(out __strong NSString *_Nullable *_Nullable)errorString
    API_DEPRECATED("Use propertyListWithData:options:format:error: instead.", macos(10.0, 10.10), ios(2.0, 8.0));
@end

NS_ASSUME_NONNULL_END
