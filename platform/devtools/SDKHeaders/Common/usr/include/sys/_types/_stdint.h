/*
 * sys/_types/_stdint.h: stdint.h, included once for all system headers, so that building a module of many headers
 * enters the compiler's stdint.h once instead of once per header.
 */
#pragma once
#include <stdint.h>
