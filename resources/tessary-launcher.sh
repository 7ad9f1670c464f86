#!/bin/sh
# Starts Tessary's command line beside the developer directory built with it. The developer directory is the one
# the user names in DEVELOPER_DIR, else the stand-in next to this script; its tools come first on PATH. Arguments are
# passed on exactly as given.
# Only the symbolic links need a program; the folders are cut off the resolved, absolute path by the shell itself.
self=$(readlink -f -- "$0") || exit 127
root=${self%/*}
root=${root%/*}
if [ -z "${DEVELOPER_DIR:-}" ]; then
    DEVELOPER_DIR="$root/Developer"
    export DEVELOPER_DIR
fi
# Usage texts name the command as the user typed it, unless PROGRAM_NAME says otherwise (even when empty).
if [ -z "${PROGRAM_NAME+set}" ]; then
    PROGRAM_NAME=${0##*/}
    export PROGRAM_NAME
fi
PATH="$root/Developer/usr/bin${PATH:+:$PATH}"
export PATH
# Lets the C library back large allocations with huge pages where the kernel offers them on request, and keep the
# memory of one parse for the next: a parse of a file that imports framework modules allocates and fills hundreds of
# megabytes at once, and with small pages most of its time went to that; blocks of up to 32 MiB come from the heap
# instead of mappings of their own, and a heap keeps up to 64 MiB it no longer uses, so that the next parse does not
# take the pages anew from the kernel (for many small files that had doubled the time of a check). A setting of the
# user's own comes after ours and wins.
# Under an address-space limit (ulimit -v, prlimit --as) the threads share a few heaps, and large blocks are mapped
# and unmapped on their own as the C library does by default: each heap the C library makes for a thread reserves
# 64 MiB of address space at a time, and blocks of up to 32 MiB kept in the heaps scatter free space there that the
# limit counts as used (a check of 701 files under 3 GiB ran out of address space with them, and ends without).
if [ "$(ulimit -v)" != unlimited ]; then
    GLIBC_TUNABLES="@TESSARY_ADDRESS_LIMIT_TUNABLES@${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
fi
GLIBC_TUNABLES="@TESSARY_ALLOCATOR_TUNABLES@${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"
export GLIBC_TUNABLES
# A build with AddressSanitizer (TESSARY_SANITIZE) runs only without the sanitizer's alternate signal stacks, since
# libclang installs stacks of its own; other builds do not read the variable. A setting of the user's own wins.
ASAN_OPTIONS="use_sigaltstack=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export ASAN_OPTIONS
exec "$root/libexec/Tessary" cli "$@"
