/* locale.h: the C locale categories and numeric formatting conventions. */
#ifndef _LOCALE_H_
#define _LOCALE_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/_types/_stddef.h>

/* The strings give numeric and monetary formatting conventions. Each char field is a small count
   or flag, where CHAR_MAX means the locale does not provide it. */
struct lconv {
    char *decimal_point;
    char *thousands_sep;
    char *grouping;
    char *int_curr_symbol;
    char *currency_symbol;
    char *mon_decimal_point;
    char *mon_thousands_sep;
    char *mon_grouping;
    char *positive_sign;
    char *negative_sign;
    char int_frac_digits;
    char frac_digits;
    char p_cs_precedes;
    char p_sep_by_space;
    char n_cs_precedes;
    char n_sep_by_space;
    char p_sign_posn;
    char n_sign_posn;
    char int_p_cs_precedes;
    char int_n_cs_precedes;
    char int_p_sep_by_space;
    char int_n_sep_by_space;
    char int_p_sign_posn;
    char int_n_sign_posn;
};

/* LC_ALL, which is 0, names every category at once. _LC_LAST is one past the highest category. */
#define LC_ALL 0
#define LC_COLLATE 1
#define LC_CTYPE 2
#define LC_MONETARY 3
#define LC_NUMERIC 4
#define LC_TIME 5
#define LC_MESSAGES 6
#define _LC_LAST 7

/* setlocale with a NULL locale queries the current setting without changing it, and returns NULL
   when a request cannot be honored. localeconv's result may be overwritten by later calls. */
__BEGIN_DECLS
struct lconv *localeconv(void);
char *setlocale(int category, const char *locale);
__END_DECLS

#endif /* _LOCALE_H_ */
