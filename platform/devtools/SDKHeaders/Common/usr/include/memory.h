/* memory.h: the historical name of the memory functions of <string.h>. */
#include <string.h>
