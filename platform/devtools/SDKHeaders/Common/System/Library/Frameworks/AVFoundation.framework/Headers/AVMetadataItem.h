/* AVMetadataItem.h: one item of the metadata of an asset or a track, its key, identifier and typed values. */
#import <Foundation/Foundation.h>
#import <CoreMedia/CoreMedia.h>
#import <AVFoundation/AVAsset.h>
#import <AVFoundation/AVMetadataFormat.h>

/* Pointers up to the end macro are nonnull unless marked nullable, as most properties here are. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVMetadataItem : NSObject <AVAsynchronousKeyValueLoading, NSCopying, NSMutableCopying>
@property (readonly, copy, nullable) AVMetadataIdentifier identifier API_AVAILABLE(macos(10.10), ios(8.0));
/* extendedLanguageTag and locale label the item's language, which
   metadataItemsFromArray:filteredAndSortedAccordingToPreferredLanguages: uses to keep and order
   items. */
@property (readonly, copy, nullable) NSString *extendedLanguageTag API_AVAILABLE(macos(10.10), ios(8.0));
@property (readonly, copy, nullable) NSLocale *locale;
@property (readonly) CMTime time;
/* duration is available from iOS 4.2, a step after time and the rest of the class. */
@property (readonly) CMTime duration API_AVAILABLE(macos(10.7), ios(4.2));
@property (readonly, copy, nullable) NSString *dataType API_AVAILABLE(macos(10.10), ios(8.0));
/* value is typed only as a copyable object; the typed accessors below return nil when it cannot be
   given as that type. */
@property (readonly, copy, nullable) id<NSObject, NSCopying> value;
@property (readonly, copy, nullable) NSDictionary<AVMetadataExtraAttributeKey, id> *extraAttributes;
/* key is an object, not necessarily a string, so compare it with isEqual: and don't cast it to
   NSString. */
@property (readonly, copy, nullable) id<NSObject, NSCopying> key;
/* commonKey is nil when the key has no counterpart in the common key space. */
@property (readonly, copy, nullable) AVMetadataKey commonKey;
@property (readonly, copy, nullable) AVMetadataKeySpace keySpace;
/* startDate needs macOS 10.11 or iOS 9.0 and is nil for items that have no date. */
@property (readonly, nullable) NSDate *startDate API_AVAILABLE(macos(10.11), ios(9.0));

@property (readonly, nullable) NSString *stringValue;
@property (readonly, nullable) NSNumber *numberValue;
@property (readonly, nullable) NSDate *dateValue;
@property (readonly, nullable) NSData *dataValue;

+ (NSArray<AVMetadataItem *> *)metadataItemsFromArray:(NSArray<AVMetadataItem *> *)metadataItems
     filteredAndSortedAccordingToPreferredLanguages:(NSArray<NSString *> *)preferredLanguages
    API_AVAILABLE(macos(10.8), ios(6.0));
+ (NSArray<AVMetadataItem *> *)metadataItemsFromArray:(NSArray<AVMetadataItem *> *)metadataItems
                                 filteredByIdentifier:(AVMetadataIdentifier)identifier
    API_AVAILABLE(macos(10.10), ios(8.0));
+ (NSArray<AVMetadataItem *> *)metadataItemsFromArray:(NSArray<AVMetadataItem *> *)metadataItems
                                           withLocale:(NSLocale *)locale;
+ (NSArray<AVMetadataItem *> *)metadataItemsFromArray:(NSArray<AVMetadataItem *> *)metadataItems
                                              withKey:(nullable id)key
                                             keySpace:(nullable AVMetadataKeySpace)keySpace;
+ (nullable AVMetadataIdentifier)identifierForKey:(id)key keySpace:(AVMetadataKeySpace)keySpace
    API_AVAILABLE(macos(10.10), ios(8.0));
+ (nullable AVMetadataKeySpace)keySpaceForIdentifier:(AVMetadataIdentifier)identifier API_AVAILABLE(macos(10.10), ios(8.0));
+ (nullable id)keyForIdentifier:(AVMetadataIdentifier)identifier API_AVAILABLE(macos(10.10), ios(8.0));
@end

API_AVAILABLE(macos(10.7), ios(4.0))
@interface AVMutableMetadataItem : AVMetadataItem
+ (AVMutableMetadataItem *)metadataItem;
/* The mutable subclass redeclares the properties as readwrite. Because of the copy attribute,
   setting a mutable string or dictionary stores a copy, so later changes to the caller's object
   don't reach the item. */
@property (readwrite, copy, nullable) AVMetadataIdentifier identifier API_AVAILABLE(macos(10.10), ios(8.0));
@property (readwrite, copy, nullable) NSString *extendedLanguageTag API_AVAILABLE(macos(10.10), ios(8.0));
@property (readwrite, copy, nullable) NSLocale *locale;
/* time and duration are CMTime structs, stored by value with no copy attribute. */
@property (readwrite) CMTime time;
@property (readwrite) CMTime duration;
@property (readwrite, copy, nullable) NSString *dataType API_AVAILABLE(macos(10.10), ios(8.0));
/* value, like key, is copied when set, which is why it must conform to NSCopying. */
@property (readwrite, copy, nullable) id<NSObject, NSCopying> value;
@property (readwrite, copy, nullable) NSDictionary<AVMetadataExtraAttributeKey, id> *extraAttributes;
@property (readwrite, copy, nullable) AVMetadataKeySpace keySpace;
@property (readwrite, copy, nullable) id<NSObject, NSCopying> key;
@property (readwrite, copy, nullable) NSDate *startDate API_AVAILABLE(macos(10.11), ios(9.0));
@end

NS_ASSUME_NONNULL_END
