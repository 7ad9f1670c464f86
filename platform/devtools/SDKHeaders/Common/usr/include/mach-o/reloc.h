/* mach-o/reloc.h: the relocation entries of Mach-O object files, plain and scattered, and the generic relocation
 * types. */
#ifndef _MACHO_RELOC_H_
#define _MACHO_RELOC_H_
#pragma once

#include <sys/_types/_stdint.h>

struct relocation_info {
    int32_t r_address;
    uint32_t r_symbolnum : 24, r_pcrel : 1, r_length : 2, r_extern : 1, r_type : 4;
};
#define R_ABS 0

#define R_SCATTERED 0x80000000
struct scattered_relocation_info {
#ifdef __BIG_ENDIAN__
    uint32_t r_scattered : 1, r_pcrel : 1, r_length : 2, r_type : 4, r_address : 24;
    int32_t r_value;
#else
    uint32_t r_address : 24, r_type : 4, r_length : 2, r_pcrel : 1, r_scattered : 1;
    int32_t r_value;
#endif
};

enum reloc_type_generic {
    GENERIC_RELOC_VANILLA,
    GENERIC_RELOC_PAIR,
    GENERIC_RELOC_SECTDIFF,
    GENERIC_RELOC_PB_LA_PTR,
    GENERIC_RELOC_LOCAL_SECTDIFF,
    GENERIC_RELOC_TLV
};

#endif /* _MACHO_RELOC_H_ */
