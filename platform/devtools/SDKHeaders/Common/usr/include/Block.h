/* Block.h: copying blocks to the heap and releasing them (for code without automatic reference counting), and the
   classes of global and stack blocks, which code that lays out a block by hand (for a closure made at run time) names. */
#ifndef _Block_H_
#define _Block_H_
#pragma once

#include <sys/cdefs.h>

__BEGIN_DECLS
void *_Block_copy(const void *block);
void _Block_release(const void *block);

extern void *_NSConcreteGlobalBlock[32];
extern void *_NSConcreteStackBlock[32];
__END_DECLS

#define Block_copy(...) ((__typeof(__VA_ARGS__))_Block_copy((const void *)(__VA_ARGS__)))
#define Block_release(...) _Block_release((const void *)(__VA_ARGS__))

#endif /* _Block_H_ */
