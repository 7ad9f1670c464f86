/* sys/_types/_sa_family_t.h: the type of a socket address's family, for sockets and internet addresses alike. */
#ifndef _SA_FAMILY_T
#define _SA_FAMILY_T
#pragma once
#include <sys/_types/_stdint.h>
typedef uint8_t sa_family_t;
#endif /* _SA_FAMILY_T */
