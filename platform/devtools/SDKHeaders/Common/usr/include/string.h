/* string.h: byte-string and memory functions. */
#ifndef _STRING_H_
#define _STRING_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stddef.h>
#include <sys/types.h>

/* __BEGIN_DECLS opens an extern "C" block under C++ and expands to nothing in C, so these
   prototypes bind to the C library's unmangled symbols; __END_DECLS below closes it. */
__BEGIN_DECLS

void *memcpy(void *__restrict destination, const void *__restrict source, size_t size);
/* Unlike memcpy, whose pointers are restrict, memmove allows the two ranges to overlap, so it is
   the one to use when shifting bytes within a single buffer. */
void *memmove(void *destination, const void *source, size_t size);
void *memset(void *destination, int byte, size_t size);
int memcmp(const void *left, const void *right, size_t size);
void *memchr(const void *memory, int byte, size_t size);
void *memmem(const void *haystack, size_t haystack_size, const void *needle, size_t needle_size);
/* memccpy stops right after copying the first byte equal to byte; it returns the position just
   past that byte in destination, or null if no such byte occurs within size. */
void *memccpy(void *__restrict destination, const void *__restrict source, int byte, size_t size);
errno_t memset_s(void *destination, rsize_t destination_size, int byte, rsize_t size);
/* These fill size bytes by repeating a 4-, 8- or 16-byte pattern, and the last copy may be
   partial: filling 10 bytes with a 4-byte pattern writes it twice, then its first 2 bytes. */
void memset_pattern4(void *destination, const void *pattern, size_t size);
void memset_pattern8(void *destination, const void *pattern, size_t size);
void memset_pattern16(void *destination, const void *pattern, size_t size);

size_t strlen(const char *string);
size_t strnlen(const char *string, size_t maximum);
char *strcpy(char *__restrict destination, const char *__restrict source);
/* strncpy pads with NULs up to size, but if source is size bytes or longer it leaves destination
   unterminated. */
char *strncpy(char *__restrict destination, const char *__restrict source, size_t size);
/* stpcpy returns a pointer to the NUL it wrote in destination, so a further copy can append there
   without rescanning. */
char *stpcpy(char *__restrict destination, const char *__restrict source);
char *stpncpy(char *__restrict destination, const char *__restrict source, size_t size);
/* strlcpy returns strlen(source), so a return of size or more means truncation: with size 4 and
   "hello" it stores "hel" and a NUL, and returns 5. */
size_t strlcpy(char *__restrict destination, const char *__restrict source, size_t size);
/* strlcat returns the length it tried to make, the starting length of destination plus
   strlen(source), with the same truncation test. */
size_t strlcat(char *__restrict destination, const char *__restrict source, size_t size);
char *strcat(char *__restrict destination, const char *__restrict source);
char *strncat(char *__restrict destination, const char *__restrict source, size_t size);
int strcmp(const char *left, const char *right);
int strncmp(const char *left, const char *right, size_t size);
int strcoll(const char *left, const char *right);
size_t strxfrm(char *__restrict destination, const char *__restrict source, size_t size);
char *strchr(const char *string, int character);
char *strrchr(const char *string, int character);
char *strstr(const char *haystack, const char *needle);
char *strnstr(const char *haystack, const char *needle, size_t size);
char *strcasestr(const char *haystack, const char *needle);
char *strpbrk(const char *string, const char *characters);
size_t strspn(const char *string, const char *characters);
size_t strcspn(const char *string, const char *characters);
/* strtok keeps its place between calls in hidden shared state, so two tokenizations cannot
   interleave; strtok_r keeps that place in *state instead. */
char *strtok(char *__restrict string, const char *__restrict separators);
char *strtok_r(char *__restrict string, const char *__restrict separators, char **__restrict state);
/* strsep writes a NUL over the separator and moves *string past it, setting *string to null after
   the last token; two adjacent separators yield an empty token. */
char *strsep(char **string, const char *separators);
/* The __malloc__ attribute tells the compiler that the returned pointer aliases no other object;
   the caller frees the copy. */
char *strdup(const char *string) __attribute__((__malloc__));
char *strndup(const char *string, size_t size) __attribute__((__malloc__));
char *strerror(int error_number);
int strerror_r(int error_number, char *buffer, size_t size);
char *strsignal(int signal_number);
void strmode(int mode, char *buffer);

__END_DECLS

#include <strings.h>

#endif /* _STRING_H_ */
