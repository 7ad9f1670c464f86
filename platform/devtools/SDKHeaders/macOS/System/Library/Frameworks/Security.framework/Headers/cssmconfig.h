/*
 * cssmconfig.h: the fixed-width integer names of the Common Data Security Architecture (sint8 ... uint64), which
 * every header of its types builds on and which reach any file that imports Security, Foundation on macOS included.
 */
#ifndef _CSSMCONFIG_H_
#define _CSSMCONFIG_H_

#include <sys/_types/_stdint.h>
#include <sys/_types/_stddef.h>

typedef int64_t sint64;
typedef uint64_t uint64;
typedef int32_t sint32;
typedef int16_t sint16;
typedef int8_t sint8;
typedef uint32_t uint32;
typedef uint16_t uint16;
typedef uint8_t uint8;

typedef intptr_t CSSM_INTPTR;
typedef size_t CSSM_SIZE;

#define CSSMACI
#define CSSMAPI
#define CSSMCLI
#define CSSMCSPI
#define CSSMDLI
#define CSSMKRI
#define CSSMSPI
#define CSSMTPI

#endif /* _CSSMCONFIG_H_ */
