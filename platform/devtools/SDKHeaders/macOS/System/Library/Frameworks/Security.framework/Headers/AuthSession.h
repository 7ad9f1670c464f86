/*
 * AuthSession.h: security sessions of macOS: the session of the caller or another process (a login session, an SSH
 * session, ...), what it has access to (the window server, a terminal), and creating a new session.
 */
#ifndef _SECURITY_AUTHSESSION_H_
#define _SECURITY_AUTHSESSION_H_

#include <Security/Authorization.h>

#if defined(__cplusplus)
extern "C" {
#endif

CF_ASSUME_NONNULL_BEGIN

typedef UInt32 SecuritySessionId;

/* No session, and the session of the calling process. */
enum {
    noSecuritySession = 0,
    callerSecuritySession = ((SecuritySessionId)-1)
};

typedef CF_OPTIONS(UInt32, SessionAttributeBits) {
    sessionIsRoot = 0x0001,
    sessionHasGraphicAccess = 0x0010,
    sessionHasTTY = 0x0020,
    sessionIsRemote = 0x1000
};

typedef CF_OPTIONS(UInt32, SessionCreationFlags) {
    sessionKeepCurrentBootstrap = 0x8000
};

enum {
    errSessionSuccess = 0,
    errSessionInvalidId = -60500,
    errSessionInvalidAttributes = -60501,
    errSessionAuthorizationDenied = -60502,
    errSessionValueNotSet = -60503,
    errSessionInternal = errAuthorizationInternal,
    errSessionInvalidFlags = errAuthorizationInvalidFlags
};

OSStatus SessionGetInfo(SecuritySessionId session, SecuritySessionId *__nullable sessionId,
                        SessionAttributeBits *__nullable attributes);
OSStatus SessionCreate(SessionCreationFlags flags, SessionAttributeBits attributes);

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* _SECURITY_AUTHSESSION_H_ */
