/* iconv.h: converting text between character encodings. */
#ifndef _ICONV_H_
#define _ICONV_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stddef.h>

typedef void *iconv_t;

/* Requests of iconvctl. */
#define ICONV_TRIVIALP 0
#define ICONV_GET_TRANSLITERATE 1
#define ICONV_SET_TRANSLITERATE 2
#define ICONV_GET_DISCARD_ILSEQ 3
#define ICONV_SET_DISCARD_ILSEQ 4

__BEGIN_DECLS
iconv_t iconv_open(const char *to_encoding, const char *from_encoding);
size_t iconv(iconv_t converter, char **__restrict input, size_t *__restrict input_left, char **__restrict output,
             size_t *__restrict output_left);
int iconv_close(iconv_t converter);
/* Queries and changes a converter's behaviour (an extension of the system's libiconv). */
int iconvctl(iconv_t converter, int request, void *argument);
__END_DECLS

#endif /* _ICONV_H_ */
