/* CoreDataErrors.h: the error codes of Core Data and the keys of its errors' user info. */
#import <Foundation/Foundation.h>
#import <CoreData/CoreDataDefines.h>

NS_ASSUME_NONNULL_BEGIN

COREDATA_EXTERN NSString *const NSDetailedErrorsKey API_AVAILABLE(macos(10.4), ios(3.0));
/* Validation errors use this key and the three after it to name the object, the property key, the
   predicate and the value that failed. */
COREDATA_EXTERN NSString *const NSValidationObjectErrorKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSValidationKeyErrorKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSValidationPredicateErrorKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSValidationValueErrorKey API_AVAILABLE(macos(10.4), ios(3.0));
/* Store-level errors use these keys to name the stores and the objects involved, so a caller can
   tell which store or object to retry or report. */
COREDATA_EXTERN NSString *const NSAffectedStoresErrorKey API_AVAILABLE(macos(10.4), ios(3.0));
COREDATA_EXTERN NSString *const NSAffectedObjectsErrorKey API_AVAILABLE(macos(10.4), ios(3.0));
/* Pairs with NSPersistentStoreSaveConflictsError (134050): the value lists the conflicts that
   stopped the save. */
COREDATA_EXTERN NSString *const NSPersistentStoreSaveConflictsErrorKey API_AVAILABLE(macos(10.7), ios(5.0));
/* Errors in this domain carry SQLite's own result codes, which are a different numbering from the
   enum below. */
COREDATA_EXTERN NSString *const NSSQLiteErrorDomain API_AVAILABLE(macos(10.5), ios(3.0));

/* The enum is anonymous and NSInteger-typed, so each constant compares directly with -[NSError
   code]. Codes fall into ranges: 1550 to 1690 for validation, 132000s for locking, 133000s for
   object-graph integrity and merging, and 134000 to 134200 for stores, migration and import.
   Compare the domain as well as the code. */
enum : NSInteger {
    NSManagedObjectValidationError = 1550,
    NSManagedObjectConstraintValidationError = 1551,
    /* Appears when validation finds more than one problem; the separate failures are under
       NSDetailedErrorsKey. */
    NSValidationMultipleErrorsError = 1560,
    NSValidationMissingMandatoryPropertyError = 1570,
    NSValidationRelationshipLacksMinimumCountError = 1580,
    NSValidationRelationshipExceedsMaximumCountError = 1590,
    NSValidationRelationshipDeniedDeleteError = 1600,
    NSValidationNumberTooLargeError = 1610,
    NSValidationNumberTooSmallError = 1620,
    NSValidationDateTooLateError = 1630,
    NSValidationDateTooSoonError = 1640,
    NSValidationInvalidDateError = 1650,
    NSValidationStringTooLongError = 1660,
    NSValidationStringTooShortError = 1670,
    NSValidationStringPatternMatchingError = 1680,
    NSValidationInvalidURIError = 1690,
    NSManagedObjectContextLockingError = 132000,
    NSPersistentStoreCoordinatorLockingError = 132010,
    NSManagedObjectReferentialIntegrityError = 133000,
    NSManagedObjectExternalRelationshipError = 133010,
    NSManagedObjectMergeError = 133020,
    /* Sits one above NSManagedObjectMergeError (133020) and follows a uniqueness-constraint
       conflict on save. */
    NSManagedObjectConstraintMergeError = 133021,
    NSPersistentStoreInvalidTypeError = 134000,
    NSPersistentStoreTypeMismatchError = 134010,
    NSPersistentStoreIncompatibleSchemaError = 134020,
    NSPersistentStoreSaveError = 134030,
    NSPersistentStoreIncompleteSaveError = 134040,
    NSPersistentStoreSaveConflictsError = 134050,
    /* A general Core Data failure with no more specific code. */
    NSCoreDataError = 134060,
    NSPersistentStoreOperationError = 134070,
    NSPersistentStoreOpenError = 134080,
    NSPersistentStoreTimeoutError = 134090,
    NSPersistentStoreUnsupportedRequestTypeError = 134091,
    NSPersistentStoreIncompatibleVersionHashError = 134100,
    NSMigrationError = 134110,
    NSMigrationConstraintViolationError = 134111,
    NSMigrationCancelledError = 134120,
    NSMigrationMissingSourceModelError = 134130,
    NSMigrationMissingMappingModelError = 134140,
    NSMigrationManagerSourceStoreError = 134150,
    NSMigrationManagerDestinationStoreError = 134160,
    NSEntityMigrationPolicyError = 134170,
    /* The underlying SQLite failure, for errors whose cause lies in the SQLite store. */
    NSSQLiteError = 134180,
    NSInferredMappingModelError = 134190,
    NSExternalRecordImportError = 134200,
};

NS_ASSUME_NONNULL_END
