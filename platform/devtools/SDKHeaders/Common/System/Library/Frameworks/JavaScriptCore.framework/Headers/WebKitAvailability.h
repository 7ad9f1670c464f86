/* WebKitAvailability.h: the availability macros of JavaScriptCore and WebKit: the WebKit versions that code compares
   with in #if, the JSC_ and WEBKIT_ macros that mark a declaration available, deprecated or unavailable on a system
   (macOS versions written 10_10, as in AvailabilityMacros.h), and the older per-version markers. */
#ifndef __WebKitAvailability__
#define __WebKitAvailability__

#include <AvailabilityMacros.h>
#include <os/availability.h>

/* WebKit's versions, for `#if WEBKIT_VERSION_MAX_ALLOWED >= WEBKIT_VERSION_3_0`. */
#define WEBKIT_VERSION_1_0 0x0100
#define WEBKIT_VERSION_1_1 0x0110
#define WEBKIT_VERSION_1_2 0x0120
#define WEBKIT_VERSION_1_3 0x0130
#define WEBKIT_VERSION_2_0 0x0200
#define WEBKIT_VERSION_3_0 0x0300
#define WEBKIT_VERSION_3_1 0x0310
#define WEBKIT_VERSION_4_0 0x0400
#define WEBKIT_VERSION_LATEST 0x9999

#ifndef WEBKIT_VERSION_MIN_REQUIRED
#define WEBKIT_VERSION_MIN_REQUIRED WEBKIT_VERSION_LATEST
#endif
#ifndef WEBKIT_VERSION_MAX_ALLOWED
#define WEBKIT_VERSION_MAX_ALLOWED WEBKIT_VERSION_LATEST
#endif

/* Every WebKit version that a supported system can run is there: the per-version markers say nothing. */
#define AVAILABLE_IN_WEBKIT_VERSION_4_0
#define DEPRECATED_IN_WEBKIT_VERSION_4_0 __attribute__((deprecated))
#define AVAILABLE_WEBKIT_VERSION_1_0_AND_LATER
#define AVAILABLE_WEBKIT_VERSION_1_1_AND_LATER
#define AVAILABLE_WEBKIT_VERSION_1_2_AND_LATER
#define AVAILABLE_WEBKIT_VERSION_1_3_AND_LATER
#define AVAILABLE_WEBKIT_VERSION_2_0_AND_LATER
#define AVAILABLE_WEBKIT_VERSION_3_0_AND_LATER
#define AVAILABLE_WEBKIT_VERSION_3_1_AND_LATER
#define AVAILABLE_WEBKIT_VERSION_4_0_AND_LATER

/* JavaScriptCore's markers take the platform list of API_AVAILABLE: JSC_API_AVAILABLE(macos(10.9), ios(7.0)). */
#define JSC_API_AVAILABLE(...) API_AVAILABLE(__VA_ARGS__)
#define JSC_CLASS_AVAILABLE(...) __attribute__((visibility("default"))) API_AVAILABLE(__VA_ARGS__)
#define JSC_API_DEPRECATED(...) API_DEPRECATED(__VA_ARGS__)
#define JSC_API_DEPRECATED_WITH_REPLACEMENT(...) API_DEPRECATED_WITH_REPLACEMENT(__VA_ARGS__)
#define JSC_API_UNAVAILABLE(...) API_UNAVAILABLE(__VA_ARGS__)

/* WebKit's macOS-only markers take versions written with underscores: WEBKIT_DEPRECATED_MAC(10_3, 10_14, "..."). A
   deprecation's message is left out of the attribute. */
#define WEBKIT_AVAILABLE_MAC(since) __attribute__((availability(macos, introduced = since)))
#define WEBKIT_CLASS_AVAILABLE_MAC(since)                                                                              \
    __attribute__((visibility("default"))) __attribute__((availability(macos, introduced = since)))
#define WEBKIT_ENUM_AVAILABLE_MAC(since) __attribute__((availability(macos, introduced = since)))
#define WEBKIT_DEPRECATED_MAC(since, until, ...) __attribute__((availability(macos, introduced = since, deprecated = until)))
#define WEBKIT_CLASS_DEPRECATED_MAC(since, until, ...)                                                                 \
    __attribute__((visibility("default"))) __attribute__((availability(macos, introduced = since, deprecated = until)))
#define WEBKIT_ENUM_DEPRECATED_MAC(since, until, ...)                                                                  \
    __attribute__((availability(macos, introduced = since, deprecated = until)))

#endif /* __WebKitAvailability__ */
