/* sys/fcntl.h: the file-control flags and calls under the name the system's own headers include them by. */
#include <fcntl.h>
