/* mach/ndr.h: the network data representation record that every message of the Mach interface generator carries. */
#ifndef _MACH_NDR_H_
#define _MACH_NDR_H_
#pragma once

#include <sys/_types/_stdint.h>
#include <sys/cdefs.h>
#include <libkern/OSByteOrder.h>

typedef struct {
    unsigned char mig_vers;
    unsigned char if_vers;
    unsigned char reserved1;
    unsigned char mig_encoding;
    unsigned char int_rep;
    unsigned char char_rep;
    unsigned char float_rep;
    unsigned char reserved2;
} NDR_record_t;

#define NDR_INT_BIG_ENDIAN 0
#define NDR_INT_LITTLE_ENDIAN 1
#define NDR_FLOAT_IEEE 0
#define NDR_CHAR_ASCII 0

__BEGIN_DECLS
extern NDR_record_t NDR_record;
__END_DECLS

#endif /* _MACH_NDR_H_ */
