/*
 * mach/policy.h: the scheduling policies of Mach threads (time sharing, round robin, first in first out) and the
 * base, limit and information records of each, as thread_info reports them.
 */
#ifndef _MACH_POLICY_H_
#define _MACH_POLICY_H_
#pragma once

#include <mach/boolean.h>
#include <mach/machine.h>
#include <mach/message.h>

/* The policy values are bit flags, 1, 2 and 4, so a set of policies fits in one int. */
typedef int policy_t;
/* The pointer types view each record as an integer_t array, the form that thread calls take
   alongside a *_COUNT. */
typedef integer_t *policy_info_t;
typedef integer_t *policy_base_t;
typedef integer_t *policy_limit_t;

#define POLICY_NULL 0
#define POLICY_TIMESHARE 1
#define POLICY_RR 2
#define POLICY_FIFO 4

/* POLICYCLASS_FIXEDPRI is 6: POLICY_RR & 6 and POLICY_FIFO & 6 are nonzero, while POLICY_TIMESHARE
   & 6 is 0. */
#define POLICYCLASS_FIXEDPRI (POLICY_RR | POLICY_FIFO)

/* The macro names its argument up to three times, so pass an expression without side effects;
   POLICY_NULL and combined values such as 6 both count as invalid. */
#define invalid_policy(policy)                                                                                       \
    ((policy) != POLICY_TIMESHARE && (policy) != POLICY_RR && (policy) != POLICY_FIFO)

struct policy_timeshare_base {
    integer_t base_priority;
};
struct policy_timeshare_limit {
    integer_t max_priority;
};
struct policy_timeshare_info {
    integer_t max_priority;
    integer_t base_priority;
    integer_t cur_priority;
    boolean_t depressed;
    integer_t depress_priority;
};
typedef struct policy_timeshare_base *policy_timeshare_base_t;
typedef struct policy_timeshare_limit *policy_timeshare_limit_t;
typedef struct policy_timeshare_info *policy_timeshare_info_t;
typedef struct policy_timeshare_base policy_timeshare_base_data_t;
typedef struct policy_timeshare_limit policy_timeshare_limit_data_t;
typedef struct policy_timeshare_info policy_timeshare_info_data_t;
/* The counts are sizes in integer_t words: 1 for the base and limit records and 5 for the info
   record, since boolean_t also fills one word here. */
#define POLICY_TIMESHARE_BASE_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_timeshare_base) / sizeof(integer_t)))
#define POLICY_TIMESHARE_LIMIT_COUNT                                                                                 \
    ((mach_msg_type_number_t)(sizeof(struct policy_timeshare_limit) / sizeof(integer_t)))
#define POLICY_TIMESHARE_INFO_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_timeshare_info) / sizeof(integer_t)))

struct policy_rr_base {
    integer_t base_priority;
    integer_t quantum;
};
struct policy_rr_limit {
    integer_t max_priority;
};
struct policy_rr_info {
    integer_t max_priority;
    integer_t base_priority;
    integer_t quantum;
    boolean_t depressed;
    integer_t depress_priority;
};
typedef struct policy_rr_base *policy_rr_base_t;
typedef struct policy_rr_limit *policy_rr_limit_t;
typedef struct policy_rr_info *policy_rr_info_t;
typedef struct policy_rr_base policy_rr_base_data_t;
typedef struct policy_rr_limit policy_rr_limit_data_t;
typedef struct policy_rr_info policy_rr_info_data_t;
/* The round-robin base has two words, priority and quantum, so its count is 2; the info record has
   5. */
#define POLICY_RR_BASE_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_rr_base) / sizeof(integer_t)))
#define POLICY_RR_LIMIT_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_rr_limit) / sizeof(integer_t)))
#define POLICY_RR_INFO_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_rr_info) / sizeof(integer_t)))

struct policy_fifo_base {
    integer_t base_priority;
};
struct policy_fifo_limit {
    integer_t max_priority;
};
struct policy_fifo_info {
    integer_t max_priority;
    integer_t base_priority;
    boolean_t depressed;
    integer_t depress_priority;
};
typedef struct policy_fifo_base *policy_fifo_base_t;
typedef struct policy_fifo_limit *policy_fifo_limit_t;
typedef struct policy_fifo_info *policy_fifo_info_t;
typedef struct policy_fifo_base policy_fifo_base_data_t;
typedef struct policy_fifo_limit policy_fifo_limit_data_t;
typedef struct policy_fifo_info policy_fifo_info_data_t;
/* Without a quantum, the FIFO info record is one word shorter, at 4. */
#define POLICY_FIFO_BASE_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_fifo_base) / sizeof(integer_t)))
#define POLICY_FIFO_LIMIT_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_fifo_limit) / sizeof(integer_t)))
#define POLICY_FIFO_INFO_COUNT ((mach_msg_type_number_t)(sizeof(struct policy_fifo_info) / sizeof(integer_t)))

/* The records of every policy side by side, for code that reads whichever policy a thread has. */
struct policy_bases {
    policy_timeshare_base_data_t ts;
    policy_rr_base_data_t rr;
    policy_fifo_base_data_t fifo;
};
struct policy_limits {
    policy_timeshare_limit_data_t ts;
    policy_rr_limit_data_t rr;
    policy_fifo_limit_data_t fifo;
};
/* This is a struct, not a union: all three records are present, 5 + 5 + 4 = 14 words, and the
   reader picks the one that matches the thread's policy. */
struct policy_infos {
    policy_timeshare_info_data_t ts;
    policy_rr_info_data_t rr;
    policy_fifo_info_data_t fifo;
};
/* Unlike the per-policy pairs, policy_base_data_t is this combined struct while policy_base_t
   points to integer_t, so the two are not a pointer and its target. */
typedef struct policy_bases policy_base_data_t;
typedef struct policy_limits policy_limit_data_t;
typedef struct policy_infos policy_info_data_t;

#endif /* _MACH_POLICY_H_ */
