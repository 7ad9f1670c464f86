/* ABRecord.h: a record of the address book (a person or a group) and its properties. */
#import <Foundation/Foundation.h>

/* Forward declaration, so the initializer can name ABAddressBook without this header importing its
   interface. */
@class ABAddressBook;

/* Unannotated pointers in this region, such as the property name passed to valueForProperty:, are
   treated as nonnull. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("use the Contacts framework", macos(10.2, 10.11))
@interface ABRecord : NSObject
- (instancetype)init;
- (nullable instancetype)initWithAddressBook:(ABAddressBook *)addressBook API_AVAILABLE(macos(10.5));
- (nullable id)valueForProperty:(NSString *)property;
- (BOOL)setValue:(nullable id)value forProperty:(NSString *)property;
- (BOOL)setValue:(nullable id)value forProperty:(NSString *)property error:(NSError **)error API_AVAILABLE(macos(10.7));
- (BOOL)removeValueForProperty:(NSString *)property;
- (BOOL)isReadOnly API_AVAILABLE(macos(10.4));
@property (readonly, copy) NSString *uniqueId;
/* Available only from 10.7, later than the class itself, so code for earlier systems must check
   before reading it. */
@property (readonly, copy) NSString *displayName API_AVAILABLE(macos(10.7));
@end

NS_ASSUME_NONNULL_END
