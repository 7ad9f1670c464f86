/* CNContactFetchRequest.h: which contacts to enumerate, with which keys, unified or not, and in which order. */
#import <Contacts/CNContact.h>
#import <Contacts/CNFetchRequest.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0))
@interface CNContactFetchRequest : CNFetchRequest <NSSecureCoding>
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
- (instancetype)initWithKeysToFetch:(NSArray<id<CNKeyDescriptor>> *)keysToFetch NS_DESIGNATED_INITIALIZER;
/* The predicate may be nil. keysToFetch is passed to the designated initializer and stays
   writable, as do the flags and sortOrder below, so a request can be adjusted before enumeration. */
@property (copy, nullable, nonatomic) NSPredicate *predicate;
@property (copy, nonatomic) NSArray<id<CNKeyDescriptor>> *keysToFetch;
@property (nonatomic) BOOL mutableObjects API_AVAILABLE(macos(10.12), ios(10.0), watchos(3.0));
/* unifyResults chooses whether the enumeration yields unified contacts or each stored contact
   separately. */
@property (nonatomic) BOOL unifyResults;
@property (nonatomic) CNContactSortOrder sortOrder;
@end

NS_ASSUME_NONNULL_END
