/* CFOpenDirectory.h: Open Directory's names and types, shared by its C and Objective-C interfaces. */
#ifndef __CFOPENDIRECTORY_H
#define __CFOPENDIRECTORY_H

#include <CoreFoundation/CoreFoundation.h>
#include <CFOpenDirectory/CFOpenDirectoryConstants.h>

CF_EXTERN_C_BEGIN
CF_EXPORT const CFStringRef kODErrorDomainFramework;
CF_EXTERN_C_END

#endif /* __CFOPENDIRECTORY_H */
