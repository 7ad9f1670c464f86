/* semaphore.h: POSIX semaphores (named ones; unnamed ones are declared but not supported on Darwin). */
#ifndef _BSD_SEMAPHORE_H
#define _BSD_SEMAPHORE_H
#pragma once

#include <sys/semaphore.h>

#endif /* _BSD_SEMAPHORE_H */
