/* bsm/libbsm.h: the basic security module's library: what an audit token says about the process it names. */
#ifndef _LIBBSM_H_
#define _LIBBSM_H_
#pragma once

#include <Availability.h>
#include <sys/cdefs.h>
#include <sys/types.h>
#include <bsm/audit.h>
#include <mach/message.h>

__BEGIN_DECLS
pid_t audit_token_to_pid(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
int audit_token_to_pidversion(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
uid_t audit_token_to_auid(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
uid_t audit_token_to_euid(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
gid_t audit_token_to_egid(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
uid_t audit_token_to_ruid(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
gid_t audit_token_to_rgid(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
au_asid_t audit_token_to_asid(audit_token_t atoken) __API_AVAILABLE(macos(10.7), ios(6.0));
void audit_token_to_au32(audit_token_t atoken, uid_t *auidp, uid_t *euidp, gid_t *egidp, uid_t *ruidp, gid_t *rgidp,
                         pid_t *pidp, au_asid_t *asidp, au_tid_t *tidp);
__END_DECLS

#endif /* _LIBBSM_H_ */
