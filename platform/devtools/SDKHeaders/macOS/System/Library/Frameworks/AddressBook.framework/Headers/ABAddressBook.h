/* ABAddressBook.h: the shared address book: its people and groups, the current user, searches, adding, removing and
   saving records. */
#import <Foundation/Foundation.h>
#import <AddressBook/ABTypedefs.h>
#import <AddressBook/ABGlobals.h>
#import <AddressBook/ABRecord.h>
#import <AddressBook/ABPerson.h>
#import <AddressBook/ABGroup.h>
#import <AddressBook/ABMultiValue.h>
#import <AddressBook/ABSearchElement.h>
#import <AddressBook/ABImageLoading.h>

/* Inside this region, unannotated results such as people, groups and recordsMatchingSearchElement:
   are declared never nil. The nullable ones, such as sharedAddressBook, me and recordForUniqueId:,
   must be checked. The NSError ** variants follow the Cocoa convention of returning NO and filling
   the error. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("use CNContactStore", macos(10.2, 10.11))
@interface ABAddressBook : NSObject
+ (nullable ABAddressBook *)sharedAddressBook;
+ (nullable ABAddressBook *)addressBook API_AVAILABLE(macos(10.5));
- (NSArray *)recordsMatchingSearchElement:(ABSearchElement *)search;
- (BOOL)save;
- (BOOL)saveAndReturnError:(NSError **)error API_AVAILABLE(macos(10.5));
- (BOOL)hasUnsavedChanges;
- (nullable ABPerson *)me;
- (void)setMe:(nullable ABPerson *)moi;
- (nullable __kindof ABRecord *)recordForUniqueId:(NSString *)uniqueId API_AVAILABLE(macos(10.3));
- (BOOL)addRecord:(ABRecord *)record error:(NSError **)error API_AVAILABLE(macos(10.7));
- (BOOL)addRecord:(ABRecord *)record API_AVAILABLE(macos(10.3));
- (BOOL)removeRecord:(ABRecord *)record error:(NSError **)error API_AVAILABLE(macos(10.7));
- (BOOL)removeRecord:(ABRecord *)record API_AVAILABLE(macos(10.3));
- (NSArray<ABPerson *> *)people;
- (NSArray<ABGroup *> *)groups;
- (nullable NSString *)recordClassFromUniqueId:(NSString *)uniqueId API_AVAILABLE(macos(10.3));
- (nullable NSAttributedString *)formattedAddressFromDictionary:(NSDictionary *)address API_AVAILABLE(macos(10.3));
- (NSString *)defaultCountryCode API_AVAILABLE(macos(10.3));
- (NSInteger)defaultNameOrdering API_AVAILABLE(macos(10.3));
/* recordForUniqueId: returns __kindof ABRecord, so it can be assigned to ABPerson or ABGroup
   without a cast, but its real class must be checked, for example with recordClassFromUniqueId:.
   The deprecation macro covers the whole interface. */
@end

NS_ASSUME_NONNULL_END
