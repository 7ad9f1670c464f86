/*
 * mach/mach_host.h: the calls on the host: its information and statistics, its page size and its processors.
 */
#ifndef _mach_host_user_
#define _mach_host_user_
#pragma once

#include <string.h>
#include <sys/cdefs.h>
#include <mach/kern_return.h>
#include <mach/mach_types.h>
#include <mach/host_info.h>
#include <mach/processor_info.h>

__BEGIN_DECLS

kern_return_t host_info(host_t host, host_flavor_t flavor, host_info_t host_info_out,
                        mach_msg_type_number_t *host_info_outCnt);
kern_return_t host_page_size(host_t host, vm_size_t *out_page_size);
/* host_info_outCnt is in and out: on entry it gives the room in host_info_out, counted in
   integer_t words, and on return the number of words the kernel filled for this flavor. */
kern_return_t host_statistics(host_t host_priv, host_flavor_t flavor, host_info_t host_info_out,
                              mach_msg_type_number_t *host_info_outCnt);
/* Takes the same in-and-out count as host_statistics, but the buffer is host_info64_t, so counters
   that would wrap at 32 bits come back whole. */
kern_return_t host_statistics64(host_t host_priv, host_flavor_t flavor, host_info64_t host_info64_out,
                                mach_msg_type_number_t *host_info64_outCnt);
/* The kernel returns the array in the caller's address space; release it with vm_deallocate of
   out_processor_infoCnt * sizeof(integer_t) bytes. */
kern_return_t host_processor_info(host_t host, processor_flavor_t flavor, natural_t *out_processor_count,
                                  processor_info_array_t *out_processor_info,
                                  mach_msg_type_number_t *out_processor_infoCnt);
kern_return_t host_get_clock_service(host_t host, int clock_id, clock_serv_t *clock_serv);
kern_return_t processor_set_default(host_t host, processor_set_name_t *default_set);
kern_return_t host_processor_sets(host_priv_t host_priv, processor_set_name_array_t *processor_sets,
                                  mach_msg_type_number_t *processor_setsCnt);
kern_return_t host_processor_set_priv(host_priv_t host_priv, processor_set_name_t set_name,
                                      processor_set_t *set);

__END_DECLS

#endif /* _mach_host_user_ */
