/* strings.h: the BSD byte-string functions and case-insensitive comparison. */
#ifndef _STRINGS_H_
#define _STRINGS_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stddef.h>

/* C linkage, as in string.h. */
__BEGIN_DECLS

int bcmp(const void *left, const void *right, size_t size);
/* bcopy takes source first, the reverse of memcpy's order, and allows the ranges to overlap. */
void bcopy(const void *source, void *destination, size_t size);
void bzero(void *destination, size_t size);
char *index(const char *string, int character);
char *rindex(const char *string, int character);
/* ffs gives the 1-based index of the lowest set bit, and fls the highest; both give 0 for 0. For
   12 (binary 1100), ffs gives 3 and fls gives 4. */
int ffs(int value);
int ffsl(long value);
int fls(int value);
int strcasecmp(const char *left, const char *right);
int strncasecmp(const char *left, const char *right, size_t size);

__END_DECLS

#endif /* _STRINGS_H_ */
