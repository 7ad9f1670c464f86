/* NSPropertyDescription.h: a property of an entity: its name, optionality, validation and user info. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

@class NSEntityDescription;

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSPropertyDescription : NSObject <NSCoding, NSCopying>
@property (nonatomic, readonly, assign) NSEntityDescription *entity;
/* Copied on assignment, so editing the mutable string passed in afterwards leaves the name
   unchanged. */
@property (nonatomic, copy) NSString *name;
@property (getter=isOptional) BOOL optional;
@property (getter=isTransient) BOOL transient;
/* Read-only pair, set together by setValidationPredicates:withValidationWarnings:. Each warning is
   the message for the predicate at the same index, so both arrays need the same count. */
@property (readonly, strong) NSArray<NSPredicate *> *validationPredicates;
@property (readonly, strong) NSArray *validationWarnings;
- (void)setValidationPredicates:(nullable NSArray<NSPredicate *> *)validationPredicates withValidationWarnings:(nullable NSArray<NSString *> *)validationWarnings;
@property (nullable, nonatomic, strong) NSDictionary *userInfo;
/* Deprecated in favour of the indexes of NSEntityDescription, as its deprecation message names. */
@property (getter=isIndexed) BOOL indexed API_DEPRECATED("NSEntityDescription indexes", macos(10.5, 10.13), ios(3.0, 11.0));
@property (getter=isIndexedBySpotlight) BOOL indexedBySpotlight API_AVAILABLE(macos(10.6), ios(3.0));
@property (getter=isStoredInExternalRecord) BOOL storedInExternalRecord
    API_DEPRECATED("Spotlight integration is deprecated. Use CoreSpotlight integration instead.", macos(10.6, 10.13),
                   ios(3.0, 11.0));
@property (nullable, copy) NSData *versionHash;
/* Lets two properties with the same structure get different versionHash values, forcing a
   migration between them. */
@property (nullable, copy) NSString *versionHashModifier;
/* The property's earlier name, used to match it to its source property when a mapping is inferred
   after a rename. */
@property (nullable, copy) NSString *renamingIdentifier API_AVAILABLE(macos(10.6), ios(3.0));
@end

NS_ASSUME_NONNULL_END
