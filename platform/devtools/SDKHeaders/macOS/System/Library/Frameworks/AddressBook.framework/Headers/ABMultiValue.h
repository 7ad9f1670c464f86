/* ABMultiValue.h: the values of a property that holds several (e-mail addresses, phone numbers), each with a label
   and an identifier. */
#import <Foundation/Foundation.h>
#import <AddressBook/ABTypedefs.h>

/* Inside this region, count-style and type results are plain values, while every accessor that can
   miss an entry returns nullable. */
NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("use CNLabeledValue", macos(10.2, 10.11))
@interface ABMultiValue : NSObject <NSCopying, NSMutableCopying, NSFastEnumeration>
- (NSUInteger)count;
- (nullable id)valueAtIndex:(NSUInteger)index;
- (nullable NSString *)labelAtIndex:(NSUInteger)index;
- (nullable NSString *)identifierAtIndex:(NSUInteger)index;
- (NSUInteger)indexForIdentifier:(NSString *)identifier;
- (nullable NSString *)primaryIdentifier;
- (ABPropertyType)propertyType;
- (nullable id)valueForIdentifier:(NSString *)identifier API_AVAILABLE(macos(10.7));
- (nullable NSString *)labelForIdentifier:(NSString *)identifier API_AVAILABLE(macos(10.7));
/* Entries can be reached by index, 0 to count minus 1, or by identifier, and indexForIdentifier:
   converts one to the other. NSFastEnumeration lets a for-in loop walk the entries. */
@end

API_DEPRECATED("use CNLabeledValue", macos(10.2, 10.11))
@interface ABMutableMultiValue : ABMultiValue
- (nullable NSString *)addValue:(id)value withLabel:(NSString *)label;
- (nullable NSString *)insertValue:(id)value withLabel:(NSString *)label atIndex:(NSUInteger)index;
- (BOOL)removeValueAndLabelAtIndex:(NSUInteger)index;
- (BOOL)replaceValueAtIndex:(NSUInteger)index withValue:(id)value;
- (BOOL)replaceLabelAtIndex:(NSUInteger)index withLabel:(NSString *)label;
- (BOOL)setPrimaryIdentifier:(NSString *)identifier;
/* Subclass of ABMultiValue, so it can be passed wherever the read-only type is expected. Adding
   and inserting return the new entry's identifier, which is nullable; the replace, remove and
   primary-identifier setters report success as a BOOL. */
@end

NS_ASSUME_NONNULL_END
