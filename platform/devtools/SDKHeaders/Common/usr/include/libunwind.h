/*
 * libunwind.h: unwinding the stack of the running thread: capturing the context, stepping from frame to frame,
 * and reading and writing each frame's registers and procedure information.
 */
#ifndef __LIBUNWIND__
#define __LIBUNWIND__
#pragma once

#include <sys/_types/_stdint.h>
#include <sys/_types/_stddef.h>
#include <sys/cdefs.h>

/* Results of the unw_ functions. UNW_ESUCCESS is zero and every error listed is negative, so a
   caller can test for a result below zero without naming each code. */
enum {
    UNW_ESUCCESS = 0,
    UNW_EUNSPEC = -6540,
    UNW_ENOMEM = -6541,
    UNW_EBADREG = -6542,
    UNW_EREADONLYREG = -6543,
    UNW_ESTOPUNWIND = -6544,
    UNW_EINVALIDIP = -6545,
    UNW_EBADFRAME = -6546,
    UNW_EINVAL = -6547,
    UNW_EBADVERSION = -6548,
    UNW_ENOINFO = -6549
};

/* Holds the registers that unw_getcontext captures. The caller allocates it, usually on the stack,
   and hands its address to unw_init_local, which starts a cursor at the frame that made the
   capture. */
struct unw_context_t {
    uint64_t data[167];
};
typedef struct unw_context_t unw_context_t;

struct unw_cursor_t {
    uint64_t data[283];
};
typedef struct unw_cursor_t unw_cursor_t;

typedef struct unw_addr_space *unw_addr_space_t;

typedef int unw_regnum_t;
typedef uintptr_t unw_word_t;
typedef double unw_fpreg_t;

/* Describes the procedure that holds the cursor's current instruction. start_ip and end_ip bound
   its code, and lsda and handler are what exception unwinding needs to find the frame's cleanup. */
struct unw_proc_info_t {
    unw_word_t start_ip;
    unw_word_t end_ip;
    unw_word_t lsda;
    unw_word_t handler;
    unw_word_t gp;
    unw_word_t flags;
    uint32_t format;
    uint32_t unwind_info_size;
    unw_word_t unwind_info;
    unw_word_t extra;
};
typedef struct unw_proc_info_t unw_proc_info_t;

/* Register numbers that unw_get_reg and unw_set_reg accept for the instruction pointer and stack
   pointer of the cursor's frame. */
enum {
    UNW_REG_IP = -1,
    UNW_REG_SP = -2
};

__BEGIN_DECLS

extern int unw_getcontext(unw_context_t *context);
extern int unw_init_local(unw_cursor_t *cursor, unw_context_t *context);
/* Moves the cursor one frame out, to the caller. It returns a positive value when it moved, zero
   at the outermost frame and a negative UNW_ code on error, so a walk loops while the result is
   above zero. */
extern int unw_step(unw_cursor_t *cursor);
extern int unw_get_reg(unw_cursor_t *cursor, unw_regnum_t regnum, unw_word_t *value);
extern int unw_get_fpreg(unw_cursor_t *cursor, unw_regnum_t regnum, unw_fpreg_t *value);
extern int unw_set_reg(unw_cursor_t *cursor, unw_regnum_t regnum, unw_word_t value);
extern int unw_set_fpreg(unw_cursor_t *cursor, unw_regnum_t regnum, unw_fpreg_t value);
extern int unw_resume(unw_cursor_t *cursor);
extern const char *unw_regname(unw_cursor_t *cursor, unw_regnum_t regnum);
extern int unw_get_proc_info(unw_cursor_t *cursor, unw_proc_info_t *info);
extern int unw_is_fpreg(unw_cursor_t *cursor, unw_regnum_t regnum);
extern int unw_is_signal_frame(unw_cursor_t *cursor);
extern int unw_get_proc_name(unw_cursor_t *cursor, char *buffer, size_t length, unw_word_t *offset);

extern unw_addr_space_t unw_local_addr_space;

__END_DECLS

#endif /* __LIBUNWIND__ */
