/* libc.h: one include for the C library, the BSD system calls and Mach, as NeXT's tools wrote it and command-line
 * tools of the Mac still do. */
#ifndef _LIBC_H
#define _LIBC_H
#pragma once

#include <stdio.h>
#include <unistd.h>
#include <stdlib.h>
#include <string.h>

#ifndef _POSIX_SOURCE
#include <strings.h>
#include <sys/param.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/time.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <sys/file.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#endif

#include <mach/mach.h>

#endif /* _LIBC_H */
