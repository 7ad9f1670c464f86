/* SCNetworkConnection.h: connecting and disconnecting a dial-up or VPN service (PPP, ...), its status and its
 * statistics (macOS). */
#ifndef _SCNETWORKCONNECTION_H
#define _SCNETWORKCONNECTION_H

#include <Availability.h>
#include <sys/cdefs.h>
#include <dispatch/dispatch.h>
#include <CoreFoundation/CoreFoundation.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef const struct CF_BRIDGED_TYPE(id) __SCNetworkConnection *SCNetworkConnectionRef;

/* Follows the usual Core Foundation context layout with version set to 0; info is what the callout
   receives as its last argument. */
typedef struct {
    CFIndex version;
    void *__nullable info;
    /* retain and release, when set, let the connection hold its own reference to info; left NULL,
       the caller must keep info alive while callbacks can fire. */
    const void *__nonnull (*__nullable retain)(const void *info);
    void (*__nullable release)(const void *info);
    /* copyDescription only supplies text describing info, such as in debug output. */
    CFStringRef __nonnull (*__nullable copyDescription)(const void *info);
} SCNetworkConnectionContext;

/* The coarse state of a connection, reported by SCNetworkConnectionGetStatus and passed to the
   callout. */
typedef CF_ENUM(int32_t, SCNetworkConnectionStatus) {
    /* Invalid is the only negative value, kept apart from the four states a working connection
       passes through. */
    kSCNetworkConnectionInvalid = -1,
    kSCNetworkConnectionDisconnected = 0,
    kSCNetworkConnectionConnecting = 1,
    kSCNetworkConnectionConnected = 2,
    kSCNetworkConnectionDisconnecting = 3
};

/* The finer PPP phases, numbered 0 through 13 on their own scale: 2 means ConnectingLink here but
   Connected in SCNetworkConnectionStatus, so never compare values across the two enums. */
typedef CF_ENUM(int32_t, SCNetworkConnectionPPPStatus) {
    kSCNetworkConnectionPPPDisconnected = 0,
    kSCNetworkConnectionPPPInitializing = 1,
    kSCNetworkConnectionPPPConnectingLink = 2,
    kSCNetworkConnectionPPPDialOnTraffic = 3,
    kSCNetworkConnectionPPPNegotiatingLink = 4,
    kSCNetworkConnectionPPPAuthenticating = 5,
    kSCNetworkConnectionPPPWaitingForCallBack = 6,
    kSCNetworkConnectionPPPNegotiatingNetwork = 7,
    kSCNetworkConnectionPPPConnected = 8,
    kSCNetworkConnectionPPPTerminating = 9,
    kSCNetworkConnectionPPPDisconnectingLink = 10,
    kSCNetworkConnectionPPPHoldingLinkOff = 11,
    kSCNetworkConnectionPPPSuspended = 12,
    kSCNetworkConnectionPPPWaitingForRedial = 13
};

/* info is the info field of the context given at creation, and status one of the coarse values
   above. */
typedef void (*SCNetworkConnectionCallBack)(SCNetworkConnectionRef connection, SCNetworkConnectionStatus status,
                                            void *__nullable info);

/* The keys of the statistics SCNetworkConnectionCopyStatistics() reports. */
#define kSCNetworkConnectionBytesIn CFSTR("BytesIn")
#define kSCNetworkConnectionBytesOut CFSTR("BytesOut")
#define kSCNetworkConnectionPacketsIn CFSTR("PacketsIn")
#define kSCNetworkConnectionPacketsOut CFSTR("PacketsOut")
#define kSCNetworkConnectionErrorsIn CFSTR("ErrorsIn")
#define kSCNetworkConnectionErrorsOut CFSTR("ErrorsOut")

/* Keys for the selectionOptions dictionary of SCNetworkConnectionCopyUserPreferences, naming the
   on-demand host and the retry setting. */
#define kSCNetworkConnectionSelectionOptionOnDemandHostName CFSTR("OnDemandHostName")
#define kSCNetworkConnectionSelectionOptionOnDemandRetry CFSTR("OnDemandRetry")

__BEGIN_DECLS

CFTypeID SCNetworkConnectionGetTypeID(void) API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
/* Both out-parameters may be NULL to skip them; what they receive follows the Copy rule, so the
   caller releases the service ID and options. */
Boolean SCNetworkConnectionCopyUserPreferences(CFDictionaryRef __nullable selectionOptions,
                                               CFStringRef __nonnull *__nullable serviceID,
                                               CFDictionaryRef __nonnull *__nullable userOptions)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
/* callout and context are optional; without a callout, status changes are only seen by polling
   SCNetworkConnectionGetStatus. */
SCNetworkConnectionRef __nullable SCNetworkConnectionCreateWithServiceID(CFAllocatorRef __nullable allocator,
                                                                         CFStringRef serviceID,
                                                                         SCNetworkConnectionCallBack __nullable callout,
                                                                         SCNetworkConnectionContext *__nullable context)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
CFStringRef __nullable SCNetworkConnectionCopyServiceID(SCNetworkConnectionRef connection)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
/* Returns an enum value rather than an object, so there is no NULL to test;
   kSCNetworkConnectionInvalid is the value set aside for no valid state. */
SCNetworkConnectionStatus SCNetworkConnectionGetStatus(SCNetworkConnectionRef connection)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
CFDictionaryRef __nullable SCNetworkConnectionCopyExtendedStatus(SCNetworkConnectionRef connection)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
CFDictionaryRef __nullable SCNetworkConnectionCopyStatistics(SCNetworkConnectionRef connection)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
/* userOptions may be NULL; linger and forceDisconnect are plain flags, and the Boolean result
   reports success. */
Boolean SCNetworkConnectionStart(SCNetworkConnectionRef connection, CFDictionaryRef __nullable userOptions,
                                 Boolean linger) API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
Boolean SCNetworkConnectionStop(SCNetworkConnectionRef connection, Boolean forceDisconnect)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
CFDictionaryRef __nullable SCNetworkConnectionCopyUserOptions(SCNetworkConnectionRef connection)
    API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios);
/* Callouts need an event source: either this run-loop scheduling, undone by
   SCNetworkConnectionUnscheduleFromRunLoop with the same runLoop and runLoopMode, or a dispatch
   queue. */
Boolean SCNetworkConnectionScheduleWithRunLoop(SCNetworkConnectionRef connection, CFRunLoopRef runLoop,
                                               CFStringRef runLoopMode) API_AVAILABLE(macos(10.3))
    API_UNAVAILABLE(ios);
Boolean SCNetworkConnectionUnscheduleFromRunLoop(SCNetworkConnectionRef connection, CFRunLoopRef runLoop,
                                                 CFStringRef runLoopMode) API_AVAILABLE(macos(10.3))
    API_UNAVAILABLE(ios);
Boolean SCNetworkConnectionSetDispatchQueue(SCNetworkConnectionRef connection, dispatch_queue_t __nullable queue)
    API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios);

__END_DECLS

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* _SCNETWORKCONNECTION_H */
