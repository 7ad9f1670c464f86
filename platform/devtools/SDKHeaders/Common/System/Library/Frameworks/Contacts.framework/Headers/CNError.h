/* CNError.h: the errors of the contact store: its domain, codes and the keys of their user info. */
#import <Contacts/ContactsDefines.h>

NS_ASSUME_NONNULL_BEGIN

CONTACTS_EXTERN NSString *const CNErrorDomain API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* The codes are grouped by hundreds: 1–2 for communication and data access, 100s for
   authorization, 200s for records, 300s for validation, 400 for predicates, 500 for policy, 600s
   for client identifiers and change history, 700s for vCard. For example, 205 falls in the record
   group. */
typedef NS_ENUM(NSInteger, CNErrorCode) {
    /* Errors carrying these codes are tested against CNErrorDomain, and several of the later codes
       have their own availability, so switching on them needs guards on older systems. */
    CNErrorCodeCommunicationError = 1,
    CNErrorCodeDataAccessError = 2,
    CNErrorCodeAuthorizationDenied = 100,
    CNErrorCodeNoAccessableWritableContainers API_AVAILABLE(macos(10.13.3), ios(11.3), watchos(4.3)) = 101,
    CNErrorCodeUnauthorizedKeys API_AVAILABLE(macos(13.0), ios(16.0), watchos(9.0)) = 102,
    CNErrorCodeFeatureDisabledByUser API_AVAILABLE(macos(13.0), ios(16.0), watchos(9.0)) = 103,
    CNErrorCodeFeatureNotAvailable API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0)) = 104,
    CNErrorCodeRecordDoesNotExist = 200,
    CNErrorCodeInsertedRecordAlreadyExists = 201,
    CNErrorCodeContainmentCycle = 202,
    CNErrorCodeContainmentScope = 203,
    CNErrorCodeParentRecordDoesNotExist = 204,
    CNErrorCodeRecordIdentifierInvalid = 205,
    CNErrorCodeRecordNotWritable API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0)) = 206,
    CNErrorCodeParentContainerNotWritable API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0)) = 207,
    CNErrorCodeValidationMultipleErrors = 300,
    CNErrorCodeValidationTypeMismatch = 301,
    CNErrorCodeValidationConfigurationError = 302,
    CNErrorCodePredicateInvalid = 400,
    CNErrorCodePolicyViolation = 500,
    CNErrorCodeClientIdentifierInvalid API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0)) = 600,
    CNErrorCodeClientIdentifierDoesNotExist API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0)) = 601,
    CNErrorCodeClientIdentifierCollision API_AVAILABLE(macos(12.0), ios(15.0), watchos(8.0)) = 602,
    CNErrorCodeChangeHistoryExpired API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0)) = 603,
    CNErrorCodeChangeHistoryInvalidAnchor API_AVAILABLE(macos(10.15), ios(13.0), watchos(6.0)) = 604,
    CNErrorCodeChangeHistoryInvalidFetchRequest API_AVAILABLE(macos(14.0), ios(17.0), watchos(10.0)) = 605,
    CNErrorCodeVCardMalformed API_AVAILABLE(macos(10.13), ios(11.0), watchos(4.0)) = 700,
    CNErrorCodeVCardSummarizationError API_AVAILABLE(macos(10.14), ios(12.0), watchos(5.0)) = 701
} API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

/* These keys read details from an error's userInfo: the affected records, their identifiers,
   nested validation errors and the key paths involved. */
CONTACTS_EXTERN NSString *const CNErrorUserInfoAffectedRecordsKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNErrorUserInfoAffectedRecordIdentifiersKey
    API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNErrorUserInfoValidationErrorsKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));
CONTACTS_EXTERN NSString *const CNErrorUserInfoKeyPathsKey API_AVAILABLE(macos(10.11), ios(9.0), watchos(2.0));

NS_ASSUME_NONNULL_END
