/* ncurses.h: the name of <curses.h> that programs written for ncurses include. */
#include <curses.h>
