/* libkern/OSKextLib.h: what user space shares with the kernel about kernel extensions: the kext error codes, the
   keys of a kext's information dictionary and of loaded-kext requests, and load tags. */
#ifndef _LIBKERN_OSKEXTLIB_H
#define _LIBKERN_OSKEXTLIB_H
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stdint.h>
#include <mach/kern_return.h>
#include <libkern/OSReturn.h>

/* The kext codes below are built like those of OSReturn.h: libkern_kext_err ORs sys_libkern,
   subsystem err_sub(2) (next to common 0 and metaclass 1) and the code, so kOSKextReturnNotFound
   is sys_libkern | err_sub(2) | 6, and the codes run from 0x1 to 0x1b with no gaps; the string
   constants that follow are dictionary keys and the values allowed for kOSBundleRequiredKey, which
   make sense only as exact strings. */
__BEGIN_DECLS

#define sub_libkern_kext err_sub(2)
#define libkern_kext_err(code) (sys_libkern | sub_libkern_kext | (code))

#define kOSKextReturnInternalError libkern_kext_err(0x1)
#define kOSKextReturnNoMemory libkern_kext_err(0x2)
#define kOSKextReturnNoResources libkern_kext_err(0x3)
#define kOSKextReturnNotPrivileged libkern_kext_err(0x4)
#define kOSKextReturnInvalidArgument libkern_kext_err(0x5)
#define kOSKextReturnNotFound libkern_kext_err(0x6)
#define kOSKextReturnBadData libkern_kext_err(0x7)
#define kOSKextReturnSerialization libkern_kext_err(0x8)
#define kOSKextReturnUnsupported libkern_kext_err(0x9)
#define kOSKextReturnDisabled libkern_kext_err(0xa)
#define kOSKextReturnNotAKext libkern_kext_err(0xb)
#define kOSKextReturnValidation libkern_kext_err(0xc)
#define kOSKextReturnAuthentication libkern_kext_err(0xd)
#define kOSKextReturnDependencies libkern_kext_err(0xe)
#define kOSKextReturnArchNotFound libkern_kext_err(0xf)
#define kOSKextReturnCache libkern_kext_err(0x10)
#define kOSKextReturnDeferred libkern_kext_err(0x11)
#define kOSKextReturnBootLevel libkern_kext_err(0x12)
#define kOSKextReturnNotLoadable libkern_kext_err(0x13)
#define kOSKextReturnLoadedVersionDiffers libkern_kext_err(0x14)
#define kOSKextReturnDependencyLoadError libkern_kext_err(0x15)
#define kOSKextReturnLinkError libkern_kext_err(0x16)
#define kOSKextReturnStartStopError libkern_kext_err(0x17)
#define kOSKextReturnInUse libkern_kext_err(0x18)
#define kOSKextReturnTimeout libkern_kext_err(0x19)
#define kOSKextReturnStopping libkern_kext_err(0x1a)
#define kOSKextReturnSystemPolicy libkern_kext_err(0x1b)

#define kOSBundleCompatibleVersionKey "OSBundleCompatibleVersion"
#define kOSBundleEnableKextLoggingKey "OSBundleEnableKextLogging"
#define kOSBundleIsInterfaceKey "OSBundleIsInterface"
#define kOSBundleLibrariesKey "OSBundleLibraries"
#define kOSBundleRequiredKey "OSBundleRequired"
#define kOSBundleAllowUserLoadKey "OSBundleAllowUserLoad"
#define kOSKernelResourceKey "OSKernelResource"
#define kIOKitPersonalitiesKey "IOKitPersonalities"
#define kIOPersonalityPublisherKey "IOPersonalityPublisher"

#define kOSBundleRequiredRoot "Root"
#define kOSBundleRequiredLocalRoot "Local-Root"
#define kOSBundleRequiredNetworkRoot "Network-Root"
#define kOSBundleRequiredSafeBoot "Safe Boot"
#define kOSBundleRequiredConsole "Console"

#define kOSBundlePathKey "OSBundlePath"
#define kOSBundleExecutablePathKey "OSBundleExecutablePath"
#define kOSBundleUUIDKey "OSBundleUUID"
#define kOSBundleStartedKey "OSBundleStarted"
#define kOSBundlePrelinkedKey "OSBundlePrelinked"
#define kOSBundleLoadTagKey "OSBundleLoadTag"
#define kOSBundleLoadAddressKey "OSBundleLoadAddress"
#define kOSBundleLoadSizeKey "OSBundleLoadSize"
#define kOSBundleWiredSizeKey "OSBundleWiredSize"
#define kOSBundleDependenciesKey "OSBundleDependencies"
#define kOSBundleRetainCountKey "OSBundleRetainCount"

typedef uint32_t OSKextLoadTag;

/* -1 converted to the unsigned 32-bit OSKextLoadTag is 0xFFFFFFFF, the largest tag value, which
   this header reserves as the invalid tag; compare tags against this constant. */
#define kOSKextInvalidLoadTag ((OSKextLoadTag)(-1))

/* Closes the C linkage block opened after the includes. */
__END_DECLS

#endif /* _LIBKERN_OSKEXTLIB_H */
