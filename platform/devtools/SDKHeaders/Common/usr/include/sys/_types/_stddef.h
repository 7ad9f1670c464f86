/*
 * sys/_types/_stddef.h: the compiler's stddef.h, included once for all system headers. That header has no include
 * guard, so each system header that included it directly would enter it again, and every module built on them would
 * keep one more copy of its conditions.
 */
#pragma once
#include <stddef.h>
