/*
 * CFOpenDirectoryConstants.h: the names of Open Directory's record types and attributes, and its match and node
 * types. In Objective-C the names are strings of Foundation.
 */
#ifndef __CFOPENDIRECTORYCONSTANTS_H
#define __CFOPENDIRECTORYCONSTANTS_H

#include <CoreFoundation/CoreFoundation.h>

#ifdef __OBJC__
@class NSString;
typedef NSString *ODRecordType;
typedef NSString *ODAttributeType;
#else
typedef CFStringRef ODRecordType;
typedef CFStringRef ODAttributeType;
#endif

typedef uint32_t ODMatchType;
enum {
    kODMatchAny = 0x0001,
    kODMatchEqualTo = 0x2001,
    kODMatchBeginsWith = 0x2002,
    kODMatchEndsWith = 0x2003,
    kODMatchContains = 0x2004,
    kODMatchGreaterThan = 0x2006,
    kODMatchLessThan = 0x2007,
};

typedef uint32_t ODNodeType;
enum {
    kODNodeTypeAuthentication = 0x2201,
    kODNodeTypeContacts = 0x2204,
    kODNodeTypeNetwork = 0x2205,
    kODNodeTypeLocalNodes = 0x2200,
    kODNodeTypeConfigure = 0x2202,
};

CF_EXTERN_C_BEGIN

CF_EXPORT const ODRecordType kODRecordTypeUsers;
CF_EXPORT const ODRecordType kODRecordTypeGroups;
CF_EXPORT const ODRecordType kODRecordTypeComputers;
CF_EXPORT const ODRecordType kODRecordTypeComputerGroups;
CF_EXPORT const ODRecordType kODRecordTypeHosts;
CF_EXPORT const ODRecordType kODRecordTypeMounts;
CF_EXPORT const ODRecordType kODRecordTypePeople;

CF_EXPORT const ODAttributeType kODAttributeTypeAllAttributes;
CF_EXPORT const ODAttributeType kODAttributeTypeStandardOnly;
CF_EXPORT const ODAttributeType kODAttributeTypeNativeOnly;
CF_EXPORT const ODAttributeType kODAttributeTypeMetaNodeLocation;
CF_EXPORT const ODAttributeType kODAttributeTypeRecordName;
CF_EXPORT const ODAttributeType kODAttributeTypeRecordType;
CF_EXPORT const ODAttributeType kODAttributeTypeFullName;
CF_EXPORT const ODAttributeType kODAttributeTypeUniqueID;
CF_EXPORT const ODAttributeType kODAttributeTypePrimaryGroupID;
CF_EXPORT const ODAttributeType kODAttributeTypeGUID;
CF_EXPORT const ODAttributeType kODAttributeTypeNFSHomeDirectory;
CF_EXPORT const ODAttributeType kODAttributeTypeUserShell;
CF_EXPORT const ODAttributeType kODAttributeTypePassword;
CF_EXPORT const ODAttributeType kODAttributeTypeEMailAddress;
CF_EXPORT const ODAttributeType kODAttributeTypeGroupMembership;
CF_EXPORT const ODAttributeType kODAttributeTypeGroupMembers;
CF_EXPORT const ODAttributeType kODAttributeTypeNestedGroups;
CF_EXPORT const ODAttributeType kODAttributeTypeComment;

CF_EXTERN_C_END

#endif /* __CFOPENDIRECTORYCONSTANTS_H */
