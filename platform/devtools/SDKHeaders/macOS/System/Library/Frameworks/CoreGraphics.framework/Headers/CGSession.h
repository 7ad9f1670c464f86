/* CGSession.h: the window server session of the logged-in user: its dictionary and keys. */
#ifndef CGSESSION_H_
#define CGSESSION_H_

#include <CoreGraphics/CGBase.h>
#include <CoreFoundation/CoreFoundation.h>

/* Implicit bridging and the nonnull default both apply until the matching END and DISABLED pair,
   so every pointer declared in between is nonnull unless it is marked _Nullable, as the copied
   session dictionary is. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

#define kCGSessionUserIDKey CFSTR("kCGSSessionUserIDKey")
#define kCGSessionUserNameKey CFSTR("kCGSSessionUserNameKey")
#define kCGSessionConsoleSetKey CFSTR("kCGSSessionConsoleSetKey")
#define kCGSessionOnConsoleKey CFSTR("kCGSSessionOnConsoleKey")
#define kCGSessionLoginDoneKey CFSTR("kCGSessionLoginDoneKey")

#define kCGNotifyGUIConsoleSessionChanged "com.apple.coregraphics.GUIConsoleSessionChanged"
#define kCGNotifyGUISessionUserChanged "com.apple.coregraphics.GUISessionUserChanged"

CG_EXTERN CFDictionaryRef _Nullable CGSessionCopyCurrentDictionary(void) API_AVAILABLE(macos(10.3)) API_UNAVAILABLE(ios, tvos, watchos);

/* These close in the reverse order of their openings, so the nonnull region stays nested inside
   the bridging region. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGSESSION_H_ */
