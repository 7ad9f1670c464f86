/* mach/error.h: how Mach error codes are composed of a system, a subsystem and a code. */
#ifndef _MACH_ERROR_H_
#define _MACH_ERROR_H_
#pragma once

#include <mach/kern_return.h>

#define err_none (mach_error_t)0
#define ERR_SUCCESS (mach_error_t)0
#define ERR_ROUTINE_NIL (mach_error_fn_t)0

/* Six bits of system go to bits 26 to 31 and twelve of subsystem to bits 14 to 25, leaving
   fourteen for the code; err_ipc | err_sub(1) | 5 is 0x0C004005, and err_get_system, err_get_sub
   and err_get_code give back 3, 1 and 5. */
#define err_system(x) ((signed)((((unsigned)(x)) & 0x3f) << 26))
#define err_sub(x) (((x) & 0xfff) << 14)
/* The mask after the shift keeps the result in 0 to 63 even when system 0x3f makes the error value
   negative. */
#define err_get_system(err) (((err) >> 26) & 0x3f)
#define err_get_sub(err) (((err) >> 14) & 0xfff)
#define err_get_code(err) ((err) & 0x3fff)

#define system_emask (err_system(0x3f))
#define sub_emask (err_sub(0xfff))
#define code_emask (0x3fff)

#define err_kern err_system(0x0)
#define err_us err_system(0x1)
#define err_server err_system(0x2)
#define err_ipc err_system(0x3)
#define err_mach_ipc err_system(0x4)
#define err_dipc err_system(0x7)
#define err_local err_system(0x3e)
#define err_ipc_compat err_system(0x3f)
#define err_max_system 0x3f

typedef kern_return_t mach_error_t;
typedef mach_error_t (*mach_error_fn_t)(void);

#endif /* _MACH_ERROR_H_ */
