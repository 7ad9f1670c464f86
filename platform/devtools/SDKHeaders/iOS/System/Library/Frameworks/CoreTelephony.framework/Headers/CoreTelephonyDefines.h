/* CoreTelephonyDefines.h: the declaration macros of Core Telephony. */
#ifndef CORETELEPHONYDEFINES_H
#define CORETELEPHONYDEFINES_H

#include <TargetConditionals.h>
#include <Availability.h>
#include <os/availability.h>

#ifdef __cplusplus
/* Under C++ the declarations get C linkage, so their names are not mangled, and default visibility
   keeps them exported from the framework binary. */
#define CORETELEPHONY_EXTERN extern "C" __attribute__((visibility("default")))
#else
/* For C there is no linkage block, only extern with default visibility. */
#define CORETELEPHONY_EXTERN extern __attribute__((visibility("default")))
#endif
/* Class declarations need visibility only, so this macro has no extern. */
#define CORETELEPHONY_EXTERN_CLASS __attribute__((visibility("default")))

#endif /* CORETELEPHONYDEFINES_H */
