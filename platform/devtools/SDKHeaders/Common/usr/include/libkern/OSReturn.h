/* libkern/OSReturn.h: the return codes of the kernel library (libkern), composed as Mach error codes. */
#ifndef _OS_OSRETURN_H
#define _OS_OSRETURN_H
#pragma once

#include <sys/cdefs.h>
#include <mach/error.h>

/* Gives the declarations up to __END_DECLS C linkage in C++. */
__BEGIN_DECLS

typedef kern_return_t OSReturn;

/* sys_libkern and the sub_libkern values fill the system and subsystem fields of a Mach error
   code; the two helper macros OR them with a code number. */
#define sys_libkern err_system(0x37)
#define sub_libkern_common err_sub(0)
#define sub_libkern_metaclass err_sub(1)
#define sub_libkern_reserved err_sub(-1)
#define libkern_common_err(return) (sys_libkern | sub_libkern_common | (return))
#define libkern_metaclass_err(return) (sys_libkern | sub_libkern_metaclass | (return))

/* Success is KERN_SUCCESS, zero; every other code here carries the sys_libkern bits and is
   therefore nonzero. */
#define kOSReturnSuccess KERN_SUCCESS
#define kOSReturnError libkern_common_err(1)
/* Metaclass codes 1 to 11 share subsystem 1, so they stay distinct from kOSReturnError, which is
   code 1 in subsystem 0. */
#define kOSMetaClassInternal libkern_metaclass_err(1)
#define kOSMetaClassHasInstances libkern_metaclass_err(2)
#define kOSMetaClassNoInit libkern_metaclass_err(3)
#define kOSMetaClassNoTempData libkern_metaclass_err(4)
#define kOSMetaClassNoDicts libkern_metaclass_err(5)
#define kOSMetaClassNoKModSet libkern_metaclass_err(6)
#define kOSMetaClassNoInsKModSet libkern_metaclass_err(7)
#define kOSMetaClassNoSuper libkern_metaclass_err(8)
#define kOSMetaClassInstNoSuper libkern_metaclass_err(9)
#define kOSMetaClassDuplicateClass libkern_metaclass_err(10)
#define kOSMetaClassNoKext libkern_metaclass_err(11)

__END_DECLS

#endif /* _OS_OSRETURN_H */
