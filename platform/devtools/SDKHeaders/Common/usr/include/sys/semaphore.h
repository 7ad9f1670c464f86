/* sys/semaphore.h: POSIX semaphores: named ones opened by a name shared between processes, posted and waited on. */
#ifndef _SYS_SEMAPHORE_H_
#define _SYS_SEMAPHORE_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>
#include <fcntl.h>

typedef int sem_t;

#define SEM_VALUE_MAX 32767
#define SEM_FAILED ((sem_t *)-1)

__BEGIN_DECLS
int sem_close(sem_t *);
int sem_destroy(sem_t *) __deprecated;
int sem_getvalue(sem_t *__restrict, int *__restrict) __deprecated;
int sem_init(sem_t *, int, unsigned int) __deprecated;
sem_t *sem_open(const char *, int, ...);
int sem_post(sem_t *);
int sem_trywait(sem_t *);
int sem_unlink(const char *);
int sem_wait(sem_t *);
__END_DECLS

#endif /* _SYS_SEMAPHORE_H_ */
