/*
 * mach/exc.h: the exception messages of Mach with 32-bit codes: the calls that raise them, and the layout of their
 * request and reply messages.
 */
#ifndef _exc_user_
#define _exc_user_
#pragma once

#include <string.h>
#include <sys/cdefs.h>
#include <mach/ndr.h>
#include <mach/boolean.h>
#include <mach/kern_return.h>
#include <mach/notify.h>
#include <mach/message.h>
#include <mach/port.h>
#include <mach/mach_types.h>
#include <mach/exception_types.h>

__BEGIN_DECLS

kern_return_t exception_raise(mach_port_t exception_port, mach_port_t thread, mach_port_t task,
                              exception_type_t exception, exception_data_t code, mach_msg_type_number_t codeCnt);
/* flavor and new_stateCnt are passed by pointer, so the flavor and word count of the state the
   handler sends back come out through them, while new_state receives the state itself. */
kern_return_t exception_raise_state(mach_port_t exception_port, exception_type_t exception, const exception_data_t code,
                                    mach_msg_type_number_t codeCnt, int *flavor, const thread_state_t old_state,
                                    mach_msg_type_number_t old_stateCnt, thread_state_t new_state,
                                    mach_msg_type_number_t *new_stateCnt);
/* Takes the thread and task ports as well as the states, joining the arguments of the two calls
   above. */
kern_return_t exception_raise_state_identity(mach_port_t exception_port, mach_port_t thread, mach_port_t task,
                                             exception_type_t exception, exception_data_t code,
                                             mach_msg_type_number_t codeCnt, int *flavor,
                                             thread_state_t old_state, mach_msg_type_number_t old_stateCnt,
                                             thread_state_t new_state, mach_msg_type_number_t *new_stateCnt);

__END_DECLS

#pragma pack(push, 4)

typedef struct {
    /* The body's descriptor count comes before the two port descriptors that carry the thread and
       task; the plain data starts at NDR. */
    mach_msg_header_t Head;
    mach_msg_body_t msgh_body;
    mach_msg_port_descriptor_t thread;
    mach_msg_port_descriptor_t task;
    NDR_record_t NDR;
    exception_type_t exception;
    mach_msg_type_number_t codeCnt;
    /* Room for two codes is fixed; codeCnt says how many of them are in use. */
    integer_t code[2];
} __Request__exception_raise_t;

/* Without thread and task ports this request has no body or descriptors, so NDR follows the header
   directly. */
typedef struct {
    mach_msg_header_t Head;
    NDR_record_t NDR;
    exception_type_t exception;
    mach_msg_type_number_t codeCnt;
    integer_t code[2];
    int flavor;
    mach_msg_type_number_t old_stateCnt;
    /* Sized for the largest state of the build's architecture; old_stateCnt gives how many words
       hold the state named by flavor. */
    natural_t old_state[THREAD_STATE_MAX];
} __Request__exception_raise_state_t;

typedef struct {
    mach_msg_header_t Head;
    mach_msg_body_t msgh_body;
    mach_msg_port_descriptor_t thread;
    mach_msg_port_descriptor_t task;
    NDR_record_t NDR;
    exception_type_t exception;
    mach_msg_type_number_t codeCnt;
    integer_t code[2];
    int flavor;
    mach_msg_type_number_t old_stateCnt;
    natural_t old_state[THREAD_STATE_MAX];
} __Request__exception_raise_state_identity_t;

typedef struct {
    mach_msg_header_t Head;
    NDR_record_t NDR;
    /* RetCode carries the handler's result back to the side that raised the exception. */
    kern_return_t RetCode;
} __Reply__exception_raise_t;

typedef struct {
    mach_msg_header_t Head;
    NDR_record_t NDR;
    kern_return_t RetCode;
    /* The handler names the flavor and word count of the state it returns, in the same layout as
       the request's old state. */
    int flavor;
    mach_msg_type_number_t new_stateCnt;
    natural_t new_state[THREAD_STATE_MAX];
} __Reply__exception_raise_state_t;

typedef struct {
    mach_msg_header_t Head;
    NDR_record_t NDR;
    kern_return_t RetCode;
    int flavor;
    mach_msg_type_number_t new_stateCnt;
    natural_t new_state[THREAD_STATE_MAX];
} __Reply__exception_raise_state_identity_t;

#pragma pack(pop)

#endif /* _exc_user_ */
