/* sys/kern_control.h: kernel control sockets (PF_SYSTEM, SYSPROTO_CONTROL): a control's name and identifier and the
 * address that connects to it. */
#ifndef _SYS_KERN_CONTROL_H_
#define _SYS_KERN_CONTROL_H_
#pragma once

#include <sys/types.h>
#include <sys/ioccom.h>

#define KEV_CTL_SUBCLASS 2
#define KEV_CTL_REGISTERED 1
#define KEV_CTL_DEREGISTERED 2

#define MAX_KCTL_NAME 96

struct ctl_info {
    u_int32_t ctl_id;
    char ctl_name[MAX_KCTL_NAME];
};

struct sockaddr_ctl {
    u_char sc_len;
    u_char sc_family;
    u_int16_t ss_sysaddr;
    u_int32_t sc_id;
    u_int32_t sc_unit;
    u_int32_t sc_reserved[5];
};

#define CTLIOCGCOUNT _IOR('N', 2, int)
#define CTLIOCGINFO _IOWR('N', 3, struct ctl_info)

#endif /* _SYS_KERN_CONTROL_H_ */
