/*
 * stdlib.h: memory allocation, process control, environment, number conversion, sorting and searching, and
 * random numbers.
 */
#ifndef _STDLIB_H_
#define _STDLIB_H_
#pragma once

#include <sys/cdefs.h>
#include <Availability.h>
#include <sys/_types/_stddef.h>
#include <sys/types.h>
#include <alloca.h>
#include <sys/wait.h>

/* __BEGIN_DECLS and __END_DECLS come from sys/cdefs.h and give every declaration between them C
   linkage when the header is compiled as C++. */
__BEGIN_DECLS

typedef struct {
    int quot;
    int rem;
} div_t;
typedef struct {
    long quot;
    long rem;
} ldiv_t;
typedef struct {
    long long quot;
    long long rem;
} lldiv_t;

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
/* rand() and random() return values from 0 to RAND_MAX inclusive. */
#define RAND_MAX 0x7fffffff
extern int __mb_cur_max;
/* MB_CUR_MAX reads __mb_cur_max at each use, so it follows the current locale. It is not a
   constant, so it cannot appear in #if or in a file-scope array size. */
#define MB_CUR_MAX ((size_t)__mb_cur_max)

/* __alloc_size names the argument that holds the block's size, which lets the compiler's
   object-size checks know how large the result is. __malloc__ tells it the returned pointer
   aliases no other object. */
void *malloc(size_t size) __attribute__((__malloc__)) __alloc_size(1);
/* Here the block's size is the product of both arguments, count * size. */
void *calloc(size_t count, size_t size) __attribute__((__malloc__)) __alloc_size(1, 2);
/* realloc has no __malloc__ because the block it returns may be the one passed in. */
void *realloc(void *pointer, size_t size) __alloc_size(2);
/* Unlike realloc, reallocf frees the original block when it fails. */
void *reallocf(void *pointer, size_t size) __alloc_size(2);
void *valloc(size_t size) __attribute__((__malloc__)) __alloc_size(1);
void *aligned_alloc(size_t alignment, size_t size) __attribute__((__malloc__)) __alloc_size(2);
int posix_memalign(void **pointer, size_t alignment, size_t size);
void free(void *pointer);

/* __dead2 marks these calls as never returning. __cold marks abort as an unlikely path. */
void abort(void) __dead2 __cold;
void exit(int status) __dead2;
void _Exit(int status) __dead2;
int atexit(void (*function)(void));
#if defined(__BLOCKS__)
int atexit_b(void (^block)(void));
#endif
char *getenv(const char *name);
int setenv(const char *name, const char *value, int overwrite);
int unsetenv(const char *name);
int putenv(char *string);
/* system is marked unavailable on iOS, watchOS and tvOS, so calling it there fails to compile. */
int system(const char *command) __attribute__((__availability__(ios, unavailable)))
    __attribute__((__availability__(watchos, unavailable))) __attribute__((__availability__(tvos, unavailable)));
const char *getprogname(void);
void setprogname(const char *name);
/* The name of a device under /dev from its number and kind (S_IFCHR or S_IFBLK). */
char *devname(dev_t device, mode_t type);
char *devname_r(dev_t device, mode_t type, char *buffer, int length);

int atoi(const char *string);
long atol(const char *string);
long long atoll(const char *string);
double atof(const char *string);
/* end receives the address after the last digit parsed. A base of 0 takes the base from the
   prefix, so "0x1f" gives 31 and "017" gives 15. */
long strtol(const char *__restrict string, char **__restrict end, int base);
unsigned long strtoul(const char *__restrict string, char **__restrict end, int base);
long long strtoll(const char *__restrict string, char **__restrict end, int base);
unsigned long long strtoull(const char *__restrict string, char **__restrict end, int base);
double strtod(const char *__restrict string, char **__restrict end);
float strtof(const char *__restrict string, char **__restrict end);
long double strtold(const char *__restrict string, char **__restrict end);

int abs(int value) __pure2;
long labs(long value) __pure2;
long long llabs(long long value);
div_t div(int numerator, int denominator) __pure2;
ldiv_t ldiv(long numerator, long denominator) __pure2;
lldiv_t lldiv(long long numerator, long long denominator);

int rand(void);
void srand(unsigned seed);
long random(void);
void srandom(unsigned seed);
void srandomdev(void);
void sranddev(void);
double drand48(void);
void srand48(long seed);
uint32_t arc4random(void);
/* arc4random_uniform returns a value from 0 to upper_bound - 1, without the bias of taking a
   remainder. */
uint32_t arc4random_uniform(uint32_t upper_bound);
void arc4random_buf(void *buffer, size_t size);

void qsort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *));
void *bsearch(const void *key, const void *base, size_t count, size_t size,
              int (*compare)(const void *, const void *));
/* The context pointer is passed to compare as its first argument, ahead of the two elements. */
void qsort_r(void *base, size_t count, size_t size, void *context, int (*compare)(void *, const void *, const void *));
int heapsort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *));
int mergesort(void *base, size_t count, size_t size, int (*compare)(const void *, const void *));
int radixsort(const unsigned char **base, int count, const unsigned char *table, unsigned endbyte);
int sradixsort(const unsigned char **base, int count, const unsigned char *table, unsigned endbyte);
#if defined(__BLOCKS__)
void qsort_b(void *base, size_t count, size_t size, int (^compare)(const void *, const void *));
int heapsort_b(void *base, size_t count, size_t size, int (^compare)(const void *, const void *));
int mergesort_b(void *base, size_t count, size_t size, int (^compare)(const void *, const void *));
void *bsearch_b(const void *key, const void *base, size_t count, size_t size, int (^compare)(const void *, const void *));
#endif

/* mkstemp overwrites the trailing X characters of template_path in place with the name it creates. */
int mkstemp(char *template_path);
int mkstemps(char *template_path, int suffix_length);
char *mkdtemp(char *template_path);
char *mktemp(char *template_path);
char *realpath(const char *__restrict path, char *__restrict resolved);
/* The system's load averages over the last 1, 5 and 15 minutes; the number of samples retrieved, or -1. */
int getloadavg(double loadavg[], int nelem);

int mblen(const char *string, size_t size);
size_t mbstowcs(wchar_t *__restrict destination, const char *__restrict source, size_t count);
int mbtowc(wchar_t *__restrict destination, const char *__restrict source, size_t size);
size_t wcstombs(char *__restrict destination, const wchar_t *__restrict source, size_t count);
int wctomb(char *string, wchar_t character);

__END_DECLS

#endif /* _STDLIB_H_ */
