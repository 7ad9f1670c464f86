/* ABAddressBookC.h: the C interface of the address book: the shared book, its people and groups, records' values,
   multi-values and the localized names of properties and labels. */
#include <CoreFoundation/CoreFoundation.h>
#include <AddressBook/ABTypedefs.h>

/* Implicit bridging lets ARC and Swift infer ownership from the Core Foundation Create Rule.
   Results of functions named Copy or Create are owned by the caller and must be released with
   CFRelease. Results of Get functions are not owned. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct __ABAddressBookRef *ABAddressBookRef;
/* A plain void pointer, so person and group refs pass as records without a cast, but the compiler
   does no type checking on them. */
typedef void *ABRecordRef;
typedef struct __ABPerson *ABPersonRef;
typedef struct __ABGroup *ABGroupRef;
typedef struct __ABSearchElementRef *ABSearchElementRef;
/* The immutable ref points to const while the mutable one does not. A mutable multi-value
   therefore converts implicitly where a read-only one is expected, but not the other way round. */
typedef const struct __ABMultiValue *ABMultiValueRef;
typedef struct __ABMultiValue *ABMutableMultiValueRef;

/* A Get function returning a nullable ref, so check for NULL and do not release it. */
extern ABAddressBookRef _Nullable ABGetSharedAddressBook(void);
/* Copy result, owned by the caller. It can be NULL, so check before use and release it only when
   non-NULL. */
extern CFArrayRef _Nullable ABCopyArrayOfMatchingRecords(ABAddressBookRef addressBook, ABSearchElementRef search);
extern bool ABSave(ABAddressBookRef addressBook);
extern bool ABHasUnsavedChanges(ABAddressBookRef addressBook);
extern ABPersonRef _Nullable ABGetMe(ABAddressBookRef addressBook);
extern void ABSetMe(ABAddressBookRef addressBook, ABPersonRef _Nullable moi);
/* ABCopyRecordTypeFromUniqueId and ABCopyRecordForUniqueId both return owned, nullable results. An
   unknown identifier must be handled as NULL. */
extern CFStringRef _Nullable ABCopyRecordTypeFromUniqueId(ABAddressBookRef addressBook, CFStringRef uniqueId);
extern ABRecordRef _Nullable ABCopyRecordForUniqueId(ABAddressBookRef addressBook, CFStringRef uniqueId);
/* Adding and removing report success as a bool; the changes are written only by ABSave, and
   ABHasUnsavedChanges reports whether any are pending. */
extern bool ABAddRecord(ABAddressBookRef addressBook, ABRecordRef record);
extern bool ABRemoveRecord(ABAddressBookRef addressBook, ABRecordRef record);
extern CFArrayRef _Nullable ABCopyArrayOfAllPeople(ABAddressBookRef addressBook);
extern CFArrayRef _Nullable ABCopyArrayOfAllGroups(ABAddressBookRef addressBook);
extern CFStringRef _Nullable ABCopyDefaultCountryCode(ABAddressBookRef addressBook);
extern CFStringRef _Nullable ABCopyLocalizedPropertyOrLabel(CFStringRef labelOrProperty);

/* The returned value is owned and nullable. Its CF type depends on the property, for example a
   multi-value for properties that hold several entries. */
extern CFTypeRef _Nullable ABRecordCopyValue(ABRecordRef record, CFStringRef property);
/* The value is nonnull here. Use ABRecordRemoveValue rather than passing NULL to clear a property. */
extern bool ABRecordSetValue(ABRecordRef record, CFStringRef property, CFTypeRef value);
extern bool ABRecordRemoveValue(ABRecordRef record, CFStringRef property);
/* These Copy results are nonnull but still owned by the caller. */
extern CFStringRef ABRecordCopyRecordType(ABRecordRef record);
extern CFStringRef ABRecordCopyUniqueId(ABRecordRef record);
extern bool ABRecordIsReadOnly(ABRecordRef record);

/* Create functions, so the new person or group is owned by the caller and must be released once no
   longer needed. */
extern ABPersonRef ABPersonCreate(void);
extern CFArrayRef _Nullable ABPersonCopyParentGroups(ABPersonRef person);
extern CFDataRef _Nullable ABPersonCopyImageData(ABPersonRef person);
/* Passing NULL for the image data is allowed by the declaration. */
extern bool ABPersonSetImageData(ABPersonRef person, CFDataRef _Nullable imageData);

extern ABGroupRef ABGroupCreate(void);
extern CFArrayRef _Nullable ABGroupCopyArrayOfAllMembers(ABGroupRef group);
/* Membership changes take a person ref, and each reports success as a bool. */
extern bool ABGroupAddMember(ABGroupRef group, ABPersonRef personToAdd);
extern bool ABGroupRemoveMember(ABGroupRef group, ABPersonRef personToRemove);

/* Valid indexes run from 0 to count minus 1. A count of 3 allows index values 0, 1 and 2 in the
   index-based accessors below. */
extern CFIndex ABMultiValueCount(ABMultiValueRef multiValue);
extern CFTypeRef _Nullable ABMultiValueCopyValueAtIndex(ABMultiValueRef multiValue, CFIndex index);
extern CFStringRef _Nullable ABMultiValueCopyLabelAtIndex(ABMultiValueRef multiValue, CFIndex index);
extern CFStringRef _Nullable ABMultiValueCopyPrimaryIdentifier(ABMultiValueRef multiValue);
/* Returns a CFIndex position for an identifier, linking the identifier accessors to the
   index-based ones. */
extern CFIndex ABMultiValueIndexForIdentifier(ABMultiValueRef multiValue, CFStringRef identifier);
extern CFStringRef _Nullable ABMultiValueCopyIdentifierAtIndex(ABMultiValueRef multiValue, CFIndex index);
extern ABPropertyType ABMultiValuePropertyType(ABMultiValueRef multiValue);
/* Create function, so the new mutable multi-value is owned by the caller. */
extern ABMutableMultiValueRef ABMultiValueCreateMutable(void);
/* outIdentifier may be NULL when the new entry's identifier is not needed. */
extern bool ABMultiValueAdd(ABMutableMultiValueRef multiValue, CFTypeRef value, CFStringRef label,
                            CFStringRef _Nullable *_Nullable outIdentifier);

/* Ends the nonnull region; implicit bridging is turned off right after it. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED
