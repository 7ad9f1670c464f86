/* ABPerson.h: a person of the address book: the properties people have and their types, vCards, the person's
   groups and image. */
#import <Foundation/Foundation.h>
#import <AddressBook/ABRecord.h>
#import <AddressBook/ABTypedefs.h>
#import <AddressBook/ABImageLoading.h>

/* Forward declarations for the group and search element types; ABGroup.h forward-declares ABPerson
   the same way. */
@class ABGroup, ABSearchElement;

/* Unannotated arrays, dictionaries and images here are declared nonnull; search label, key and
   value, image data and vCard results may be nil. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("use CNContact", macos(10.2, 10.11))
@interface ABPerson : ABRecord
- (NSArray<ABGroup *> *)parentGroups;
- (NSArray<ABPerson *> *)linkedPeople API_AVAILABLE(macos(10.6));
+ (NSInteger)addPropertiesAndTypes:(NSDictionary<NSString *, NSNumber *> *)properties;
+ (NSInteger)removeProperties:(NSArray<NSString *> *)properties;
+ (NSArray<NSString *> *)properties;
+ (ABPropertyType)typeOfProperty:(NSString *)property;
+ (ABSearchElement *)searchElementForProperty:(NSString *)property
                                        label:(nullable NSString *)label
                                          key:(nullable NSString *)key
                                        value:(nullable id)value
                                   comparison:(ABSearchComparison)comparison;
/* Property lists can be extended and trimmed at class level, and both calls return an NSInteger.
   The search-element factory matches ABGroup's signature. */
@end

@interface ABPerson (ABPersonImageAdditions)
- (BOOL)setImageData:(nullable NSData *)data;
- (nullable NSData *)imageData;
- (NSInteger)beginLoadingImageDataForClient:(id<ABImageClient>)client;
+ (void)cancelLoadingImageDataForTag:(NSInteger)tag;
/* beginLoadingImageDataForClient: returns an NSInteger tag. The same tag reaches the client's
   consumeImageData:forTag:, possibly with nil data, and is what cancelLoadingImageDataForTag:
   takes. setImageData: accepts nil. */
@end

@interface ABPerson (ABPerson_vCard)
- (nullable instancetype)initWithVCardRepresentation:(NSData *)vCardData;
- (nullable NSData *)vCardRepresentation;
/* Both the vCard initializer and vCardRepresentation are nullable, so unreadable vCard data must
   be handled as a nil result. */
@end

NS_ASSUME_NONNULL_END
