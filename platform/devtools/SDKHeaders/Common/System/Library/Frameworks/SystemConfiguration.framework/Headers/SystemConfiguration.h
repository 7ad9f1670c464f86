/* SystemConfiguration.h: the network configuration of the system: status codes, errors and reachability; on macOS
   the dynamic store, its schema, preferences and network services too. */
#ifndef _SYSTEMCONFIGURATION_H
#define _SYSTEMCONFIGURATION_H

#include <Availability.h>
#include <sys/cdefs.h>
#include <CoreFoundation/CoreFoundation.h>

/* Success is 0 and the failures are numbered in blocks of a thousand, each starting at x001: 1001
   to 1007, 2001 to 2003, 3001 to 3006, 4001, and 5001 to 5002. */
enum {
    kSCStatusOK = 0,
    kSCStatusFailed = 1001,
    kSCStatusInvalidArgument = 1002,
    kSCStatusAccessError = 1003,
    kSCStatusNoKey = 1004,
    kSCStatusKeyExists = 1005,
    kSCStatusLocked = 1006,
    kSCStatusNeedLock = 1007,
    kSCStatusNoStoreSession = 2001,
    kSCStatusNoStoreServer = 2002,
    kSCStatusNotifierActive = 2003,
    kSCStatusNoPrefsSession = 3001,
    kSCStatusPrefsBusy = 3002,
    kSCStatusNoConfigFile = 3003,
    kSCStatusNoLink = 3004,
    kSCStatusStale = 3005,
    kSCStatusMaxLink = 3006,
    kSCStatusReachabilityUnknown = 4001,
    kSCStatusConnectionNoService = 5001,
    kSCStatusConnectionIgnore = 5002
};

CF_ASSUME_NONNULL_BEGIN

extern const CFStringRef kCFErrorDomainSystemConfiguration API_AVAILABLE(macos(10.5), ios(2.0));

/* __BEGIN_DECLS opens an extern "C" block when compiled as C++, so these C functions keep
   unmangled names. */
__BEGIN_DECLS
CFErrorRef _Nullable SCCopyLastError(void) API_AVAILABLE(macos(10.5), ios(2.0));
/* SCError returns the last status as an int, matched against the kSCStatus codes above, and
   SCErrorString turns such an int into a C string, e.g. SCErrorString(SCError()) after a failed
   call; SCCopyLastError gives the same as a CFError that can be nil. */
int SCError(void) API_AVAILABLE(macos(10.1), ios(2.0));
const char *SCErrorString(int status) API_AVAILABLE(macos(10.1), ios(2.0));
__END_DECLS

CF_ASSUME_NONNULL_END

#include <SystemConfiguration/SCNetwork.h>
#include <SystemConfiguration/SCNetworkReachability.h>
#if TARGET_OS_OSX
#include <SystemConfiguration/SCSchemaDefinitions.h>
#include <SystemConfiguration/SCDynamicStore.h>
#include <SystemConfiguration/SCDynamicStoreKey.h>
#include <SystemConfiguration/SCDynamicStoreCopyDHCPInfo.h>
#include <SystemConfiguration/SCPreferences.h>
#include <SystemConfiguration/SCPreferencesPath.h>
#include <SystemConfiguration/SCNetworkConfiguration.h>
#include <SystemConfiguration/SCNetworkConnection.h>
#endif

#endif /* _SYSTEMCONFIGURATION_H */
