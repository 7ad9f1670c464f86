/* CNContactStore.h: the user's contacts database: the authorisation to reach it, fetching contacts, groups and
 * containers, and saving changes. */
#import <Contacts/CNContact.h>
#import <Contacts/CNGroup.h>
#import <Contacts/CNContainer.h>
#import <Contacts/CNContactFetchRequest.h>
#import <Contacts/CNSaveRequest.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, CNEntityType) {
    /* The only member is Contacts, with value 0. */
    CNEntityTypeContacts
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

typedef NS_ENUM(NSInteger, CNAuthorizationStatus) {
    /* Only NotDetermined has an explicit 0, so the rest count up: Restricted 1, Denied 2,
       Authorized 3, and Limited 4 on iOS alone. A switch on iOS must therefore handle Limited as
       well as Authorized. */
    CNAuthorizationStatusNotDetermined = 0,
    CNAuthorizationStatusRestricted,
    CNAuthorizationStatusDenied,
    CNAuthorizationStatusAuthorized,
    CNAuthorizationStatusLimited API_AVAILABLE(ios(18.0)) API_UNAVAILABLE(macos, watchos)
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* Callers read authorizationStatusForEntityType: first and call requestAccessForEntityType: when
   the status is NotDetermined. The fetch methods return nil and the BOOL methods return NO on
   failure, setting the NSError out-parameter. The Me-contact fetch is available only on macOS. */
API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContactStore : NSObject
+ (CNAuthorizationStatus)authorizationStatusForEntityType:(CNEntityType)entityType;
- (void)requestAccessForEntityType:(CNEntityType)entityType
                 completionHandler:(void (^)(BOOL granted, NSError *_Nullable error))completionHandler;
- (nullable NSArray<CNContact *> *)unifiedContactsMatchingPredicate:(NSPredicate *)predicate
                                                        keysToFetch:(NSArray<id<CNKeyDescriptor>> *)keys
                                                              error:(NSError **)error;
- (nullable CNContact *)unifiedContactWithIdentifier:(NSString *)identifier
                                         keysToFetch:(NSArray<id<CNKeyDescriptor>> *)keys
                                               error:(NSError **)error;
- (nullable CNContact *)unifiedMeContactWithKeysToFetch:(NSArray<id<CNKeyDescriptor>> *)keys
                                                  error:(NSError **)error API_AVAILABLE(macos(10.11))
    API_UNAVAILABLE(ios, watchos);
- (BOOL)enumerateContactsWithFetchRequest:(CNContactFetchRequest *)fetchRequest
                                    error:(NSError **)error
                               usingBlock:(void (^)(CNContact *contact, BOOL *stop))block;
- (nullable NSArray<CNGroup *> *)groupsMatchingPredicate:(nullable NSPredicate *)predicate error:(NSError **)error;
- (nullable NSArray<CNContainer *> *)containersMatchingPredicate:(nullable NSPredicate *)predicate
                                                           error:(NSError **)error;
- (BOOL)executeSaveRequest:(CNSaveRequest *)saveRequest error:(NSError **)error;
/* The history token is nullable data, so callers must handle nil before keeping it. */
@property (nonatomic, readonly, copy, nullable)
    NSData *currentHistoryToken API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0));
- (NSString *)defaultContainerIdentifier;
@end

CONTACTS_EXTERN NSString *const CNContactStoreDidChangeNotification API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
