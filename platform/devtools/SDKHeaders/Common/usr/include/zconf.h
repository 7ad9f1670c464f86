/*
 * zconf.h: the configuration of the zlib compression library as the system builds it: the linkage and calling
 * macros, the memory and window limits, and the basic types that zlib.h declares its interface with.
 */
#ifndef ZCONF_H
#define ZCONF_H
#pragma once

#include <sys/types.h>
#include <limits.h>

#define ZEXTERN extern
#define ZEXPORT
#define ZEXPORTVA
#define OF(args) args
#define FAR
#define MAX_MEM_LEVEL 9
#define MAX_WBITS 15

typedef unsigned char Byte;
typedef unsigned int uInt;
typedef unsigned long uLong;
typedef Byte Bytef;
typedef char charf;
typedef int intf;
typedef uInt uIntf;
typedef uLong uLongf;
typedef void const *voidpc;
typedef void *voidpf;
typedef void *voidp;
typedef unsigned long z_crc_t;
typedef off_t z_off_t;
typedef off_t z_off64_t;
typedef size_t z_size_t;

#if defined(ZLIB_CONST) && !defined(z_const)
#define z_const const
#else
#define z_const
#endif

#endif /* ZCONF_H */
