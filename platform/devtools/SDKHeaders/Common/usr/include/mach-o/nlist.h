/* mach-o/nlist.h: entries of a Mach-O symbol table. */
#ifndef _MACHO_NLIST_H_
#define _MACHO_NLIST_H_
#pragma once

#include <sys/_types/_stdint.h>

/* n_strx indexes the string table, n_sect is a section number counted from 1 or NO_SECT, and
   n_type is read with the masks below. */
struct nlist {
    union {
        uint32_t n_strx;
    } n_un;
    uint8_t n_type;
    uint8_t n_sect;
    int16_t n_desc;
    uint32_t n_value;
};

struct nlist_64 {
    union {
        uint32_t n_strx;
    } n_un;
    uint8_t n_type;
    uint8_t n_sect;
    uint16_t n_desc;
    uint64_t n_value;
};

/* A nonzero n_type & N_STAB makes the whole n_type one of the stab.h values; otherwise n_type &
   N_TYPE gives the kind and N_EXT marks the symbol external, so 0x0f is an external symbol defined
   in section n_sect. */
#define N_STAB 0xe0
#define N_PEXT 0x10
#define N_TYPE 0x0e
#define N_EXT 0x01
#define N_UNDF 0x0
#define N_ABS 0x2
#define N_SECT 0xe
#define N_PBUD 0xc
#define N_INDR 0xa
#define NO_SECT 0
#define MAX_SECT 255

/* The reference type of an undefined symbol, in the low bits of n_desc, and the other bits of n_desc. */
#define REFERENCE_TYPE 0x7
#define REFERENCE_FLAG_UNDEFINED_NON_LAZY 0
#define REFERENCE_FLAG_UNDEFINED_LAZY 1
#define REFERENCE_FLAG_DEFINED 2
#define REFERENCE_FLAG_PRIVATE_DEFINED 3
#define REFERENCE_FLAG_PRIVATE_UNDEFINED_NON_LAZY 4
#define REFERENCE_FLAG_PRIVATE_UNDEFINED_LAZY 5
#define REFERENCED_DYNAMICALLY 0x0010
/* The library ordinal is the high byte of n_desc, so 0x0200 gives ordinal 2; SET_LIBRARY_ORDINAL
   keeps the low byte as it was. */
#define GET_LIBRARY_ORDINAL(n_desc) (((n_desc) >> 8) & 0xff)
#define SET_LIBRARY_ORDINAL(n_desc, ordinal) ((n_desc) = (((n_desc) & 0x00ff) | (((ordinal) & 0xff) << 8)))
#define SELF_LIBRARY_ORDINAL 0x0
#define MAX_LIBRARY_ORDINAL 0xfd
#define DYNAMIC_LOOKUP_ORDINAL 0xfe
#define EXECUTABLE_ORDINAL 0xff
/* 0x0020 and 0x0080 each carry two names, and which one holds depends on whether the symbol is
   defined or undefined. */
#define N_NO_DEAD_STRIP 0x0020
#define N_DESC_DISCARDED 0x0020
#define N_WEAK_REF 0x0040
#define N_WEAK_DEF 0x0080
#define N_REF_TO_WEAK 0x0080
#define N_ARM_THUMB_DEF 0x0008
#define N_SYMBOL_RESOLVER 0x0100
#define N_ALT_ENTRY 0x0200
#define N_COLD_FUNC 0x0400

#endif /* _MACHO_NLIST_H_ */
