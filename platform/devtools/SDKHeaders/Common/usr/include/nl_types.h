/* nl_types.h: message catalogues of translated program messages. */
#ifndef _NL_TYPES_H_
#define _NL_TYPES_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

/* This is the set number to pass to catgets when the catalogue does not divide messages into sets. */
#define NL_SETD 1
#define NL_CAT_LOCALE 1

/* The handle is opaque: obtain it from catopen and release it with catclose. */
typedef struct __nl_cat_d *nl_catd;
typedef long nl_item;

__BEGIN_DECLS
nl_catd catopen(const char *name, int flag);
/* When the message cannot be found, catgets returns fallback instead. */
char *catgets(nl_catd catalogue, int set, int message, const char *fallback);
int catclose(nl_catd catalogue);
__END_DECLS

#endif /* _NL_TYPES_H_ */
