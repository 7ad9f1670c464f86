/* unctrl.h: the printable form of a character, as curses shows control characters (^A, ^?). */
#ifndef NCURSES_UNCTRL_H_incl
#define NCURSES_UNCTRL_H_incl 1

#include <curses.h>

#ifdef __cplusplus
extern "C" {
#endif

extern NCURSES_CONST char *unctrl(chtype c);

#ifdef __cplusplus
}
#endif

#endif /* NCURSES_UNCTRL_H_incl */
