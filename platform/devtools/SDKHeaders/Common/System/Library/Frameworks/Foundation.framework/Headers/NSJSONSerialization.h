/* NSJSONSerialization.h: converting between JSON data and Foundation objects. */
#import <Foundation/NSObject.h>

@class NSError, NSOutputStream, NSInputStream, NSData;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSJSONReadingOptions) {
    /* Read option bits: MutableContainers returns mutable arrays and dictionaries, and
       MutableLeaves returns mutable strings. FragmentsAllowed accepts a top-level value that isn't
       a container, so the data 42 reads as an NSNumber. AllowFragments is the same bit under a
       second name. */
    NSJSONReadingMutableContainers = (1UL << 0),
    NSJSONReadingMutableLeaves = (1UL << 1),
    NSJSONReadingFragmentsAllowed = (1UL << 2),
    NSJSONReadingJSON5Allowed API_AVAILABLE(macos(12.0), ios(15.0)) = (1UL << 3),
    NSJSONReadingTopLevelDictionaryAssumed API_AVAILABLE(macos(12.0), ios(15.0)) = (1UL << 4),
    NSJSONReadingAllowFragments = NSJSONReadingFragmentsAllowed,
} API_AVAILABLE(macos(10.7), ios(5.0));

typedef NS_OPTIONS(NSUInteger, NSJSONWritingOptions) {
    /* Write option bits: FragmentsAllowed lets the top-level object be a non-container, and
       WithoutEscapingSlashes writes a bare slash where the default escapes it. */
    NSJSONWritingPrettyPrinted = (1UL << 0),
    NSJSONWritingSortedKeys API_AVAILABLE(macos(10.13), ios(11.0)) = (1UL << 1),
    NSJSONWritingFragmentsAllowed = (1UL << 2),
    NSJSONWritingWithoutEscapingSlashes API_AVAILABLE(macos(10.15), ios(13.0)) = (1UL << 3),
} API_AVAILABLE(macos(10.7), ios(5.0));

/* Run isValidJSONObject: before writing, since an invalid object there raises an exception instead
   of filling *error. writeJSONObject:toStream: returns the number of bytes written, 0 on failure. */
API_AVAILABLE(macos(10.7), ios(5.0))
@interface NSJSONSerialization : NSObject

+ (BOOL)isValidJSONObject:(id)obj;
+ (nullable NSData *)dataWithJSONObject:(id)obj options:(NSJSONWritingOptions)opt error:(NSError **)error;
+ (nullable id)JSONObjectWithData:(NSData *)data options:(NSJSONReadingOptions)opt error:(NSError **)error;
+ (NSInteger)writeJSONObject:(id)obj
                     toStream:(NSOutputStream *)stream
                      options:(NSJSONWritingOptions)opt
                        error:(NSError **)error;
+ (nullable id)JSONObjectWithStream:(NSInputStream *)stream options:(NSJSONReadingOptions)opt error:(NSError **)error;

@end

NS_ASSUME_NONNULL_END
