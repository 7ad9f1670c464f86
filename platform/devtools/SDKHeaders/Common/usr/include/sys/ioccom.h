/* sys/ioccom.h: how device control request numbers encode their direction, group, number and argument size. */
#ifndef _SYS_IOCCOM_H_
#define _SYS_IOCCOM_H_
#pragma once

#include <sys/types.h>

/* The argument length gets 13 bits starting at bit 16. IOCPARM_LEN pulls that length out of a
   request, and IOCBASECMD clears it and keeps the rest. */
#define IOCPARM_MASK 0x1fff
#define IOCPARM_LEN(x) (((x) >> 16) & IOCPARM_MASK)
#define IOCBASECMD(x) ((x) & ~(IOCPARM_MASK << 16))
#define IOCGROUP(x) (((x) >> 8) & 0xff)
#define IOCPARM_MAX (IOCPARM_MASK + 1)
#define IOC_VOID (__uint32_t)0x20000000
#define IOC_OUT (__uint32_t)0x40000000
#define IOC_IN (__uint32_t)0x80000000
#define IOC_INOUT (IOC_IN | IOC_OUT)
#define IOC_DIRMASK (__uint32_t)0xe0000000
/* The direction goes in the top three bits, the length from bit 16, the group in bits 8-15 and the
   number in the low byte. For example, _IO('f', 1) is IOC_VOID | ('f' << 8) | 1. */
#define _IOC(inout, group, num, len) (inout | ((len & IOCPARM_MASK) << 16) | ((group) << 8) | (num))
#define _IO(g, n) _IOC(IOC_VOID, (g), (n), 0)
#define _IOR(g, n, t) _IOC(IOC_OUT, (g), (n), sizeof(t))
#define _IOW(g, n, t) _IOC(IOC_IN, (g), (n), sizeof(t))
#define _IOWR(g, n, t) _IOC(IOC_INOUT, (g), (n), sizeof(t))

#endif /* _SYS_IOCCOM_H_ */
