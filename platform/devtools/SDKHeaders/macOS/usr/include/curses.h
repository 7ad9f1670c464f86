/*
 * curses.h: the screen library of terminal programs, as macOS ships it (ncurses 5.7): windows of characters with
 * attributes and colours, keyboard and mouse input with the key codes, line drawing characters, and the terminal
 * modes. <ncurses.h> is the same header; the terminfo level lies in <term.h>.
 */
#ifndef __NCURSES_H
#define __NCURSES_H

/* CURSES and CURSES_H let code test with #ifdef which curses header it was given; nothing depends
   on the value 1 itself. */
#define CURSES 1
#define CURSES_H 1
#define NCURSES_VERSION_MAJOR 5
#define NCURSES_VERSION_MINOR 7
#define NCURSES_VERSION_PATCH 20081102
#define NCURSES_VERSION "5.7"
#define NCURSES_MOUSE_VERSION 1
#define NCURSES_EXT_FUNCS 20081102
#define NCURSES_EXT_COLORS 0
/* With NCURSES_OPAQUE at 0, the fields of struct _win_st below are declared in full, so callers
   can see them. The getcury, getbegx and other get* functions give the same positions through
   calls instead. */
#define NCURSES_OPAQUE 0
#define NCURSES_CONST /* nothing: the capability names are writable strings, as X/Open declares them */
#define NCURSES_INLINE inline
#define NCURSES_SBOOL char
#define NCURSES_COLOR_T short
#define NCURSES_SIZE_T short
/* Being 1, this turns on the variadic declaration of tparm near the end of the header. */
#define NCURSES_TPARM_VARARGS 1
/* NCURSES_EXPORT and NCURSES_EXPORT_VAR expand to the bare type, so the declarations get no added
   linkage or visibility attribute. */
#define NCURSES_EXPORT(type) type
#define NCURSES_EXPORT_VAR(type) type
#define NCURSES_ATTR_T int

#include <stdio.h>
#include <stdarg.h>
#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A character with its attributes and colour pair. */
#if defined(_LP64)
typedef unsigned chtype;
/* Under _LP64, unsigned long is 64 bits, so plain unsigned keeps chtype and mmask_t at 32 bits; on
   the other data model unsigned long already has that width. The highest attribute, A_VERTICAL, is
   bit 30 and the highest mouse bit, REPORT_MOUSE_POSITION, is bit 27, so both fit. */
typedef unsigned mmask_t;
#else
typedef unsigned long chtype;
typedef unsigned long mmask_t;
#endif
/* attr_t is the same type as chtype, so an attribute mask can be OR-ed with a character without
   conversion, as in 'x' | A_BOLD. */
typedef chtype attr_t;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
/* Calls that return an int status use ERR for failure and OK for success. getch also returns ERR
   when no key arrives within the timeout or in nodelay mode. */
#define ERR (-1)
#define OK (0)

/* These are the eight basic colour numbers for the foreground and background arguments of
   init_pair. COLORS tells how many the terminal has once start_color has run. */
#define COLOR_BLACK 0
#define COLOR_RED 1
#define COLOR_GREEN 2
#define COLOR_YELLOW 3
#define COLOR_BLUE 4
#define COLOR_MAGENTA 5
#define COLOR_CYAN 6
#define COLOR_WHITE 7

/* Attributes: the bits above the eight bits of the character; the colour pair takes the next eight. */
#define NCURSES_ATTR_SHIFT 8
/* NCURSES_BITS shifts a mask past the eight character bits: NCURSES_BITS(1U, 8) is 1 << 16, which
   is A_STANDOUT. */
#define NCURSES_BITS(mask, shift) ((mask) << ((shift) + NCURSES_ATTR_SHIFT))
/* A_NORMAL is zero, written as 1U - 1U so that it keeps an unsigned type like the other masks. */
#define A_NORMAL (1U - 1U)
/* A_ATTRIBUTES is ~0U << 8, that is 0xFFFFFF00: every bit above the character, the colour pair
   included. A_CHARTEXT is (1U << 8) - 1, that is 0xFF. */
#define A_ATTRIBUTES NCURSES_BITS(~(1U - 1U), 0)
#define A_CHARTEXT (NCURSES_BITS(1U, 0) - 1U)
/* A_COLOR is 0xFF << 8, that is 0xFF00, bits 8 to 15. The flags that follow therefore start at bit
   16 (A_STANDOUT) and end at bit 30 (A_VERTICAL). */
#define A_COLOR NCURSES_BITS(((1U) << 8) - 1U, 0)
#define A_STANDOUT NCURSES_BITS(1U, 8)
#define A_UNDERLINE NCURSES_BITS(1U, 9)
#define A_REVERSE NCURSES_BITS(1U, 10)
#define A_BLINK NCURSES_BITS(1U, 11)
#define A_DIM NCURSES_BITS(1U, 12)
#define A_BOLD NCURSES_BITS(1U, 13)
#define A_ALTCHARSET NCURSES_BITS(1U, 14)
#define A_INVIS NCURSES_BITS(1U, 15)
#define A_PROTECT NCURSES_BITS(1U, 16)
#define A_HORIZONTAL NCURSES_BITS(1U, 17)
#define A_LEFT NCURSES_BITS(1U, 18)
#define A_LOW NCURSES_BITS(1U, 19)
#define A_RIGHT NCURSES_BITS(1U, 20)
#define A_TOP NCURSES_BITS(1U, 21)
#define A_VERTICAL NCURSES_BITS(1U, 22)
/* COLOR_PAIR(3) is 3 << 8, that is 0x300. The mask with A_COLOR drops anything beyond eight bits,
   so COLOR_PAIR(256) gives 0, the default pair. PAIR_NUMBER reverses the step:
   PAIR_NUMBER(COLOR_PAIR(3) | A_BOLD) is 3. */
#define COLOR_PAIR(n) (NCURSES_BITS((chtype)(n), 0) & A_COLOR)
#define PAIR_NUMBER(a) ((int)(((a) & A_COLOR) >> NCURSES_ATTR_SHIFT))

/* Line drawing characters, looked up in the terminal's alternate character set. */
extern chtype acs_map[];
/* The cast to unsigned char keeps a char above 127 from giving a negative index. acs_map is filled
   when initscr or newterm sets up the terminal, so the ACS_ values mean something only after that. */
#define NCURSES_ACS(c) (acs_map[(unsigned char)(c)])
/* Each index is the character that draws the glyph in the VT100 alternate character set, such as
   'q' for a horizontal line or 'x' for a vertical one. acs_map turns that into what the current
   terminal needs. */
#define ACS_ULCORNER NCURSES_ACS('l')
#define ACS_LLCORNER NCURSES_ACS('m')
#define ACS_URCORNER NCURSES_ACS('k')
#define ACS_LRCORNER NCURSES_ACS('j')
#define ACS_LTEE NCURSES_ACS('t')
#define ACS_RTEE NCURSES_ACS('u')
#define ACS_BTEE NCURSES_ACS('v')
#define ACS_TTEE NCURSES_ACS('w')
#define ACS_HLINE NCURSES_ACS('q')
#define ACS_VLINE NCURSES_ACS('x')
#define ACS_PLUS NCURSES_ACS('n')
#define ACS_S1 NCURSES_ACS('o')
#define ACS_S9 NCURSES_ACS('s')
#define ACS_DIAMOND NCURSES_ACS('`')
#define ACS_CKBOARD NCURSES_ACS('a')
#define ACS_DEGREE NCURSES_ACS('f')
#define ACS_PLMINUS NCURSES_ACS('g')
#define ACS_BULLET NCURSES_ACS('~')
#define ACS_LARROW NCURSES_ACS(',')
#define ACS_RARROW NCURSES_ACS('+')
#define ACS_DARROW NCURSES_ACS('.')
#define ACS_UARROW NCURSES_ACS('-')
#define ACS_BOARD NCURSES_ACS('h')
#define ACS_LANTERN NCURSES_ACS('i')
#define ACS_BLOCK NCURSES_ACS('0')

/* Windows, screens and the terminal's size. */
typedef struct screen SCREEN;
/* struct screen is declared but not defined here, so a SCREEN is handled only through the pointers
   that newterm returns and set_term takes. */
typedef struct _win_st WINDOW;

/* Declaring struct ldat without a body lets _line point to per-line data whose layout callers
   cannot see. */
struct ldat;

/* Every position and size here is NCURSES_SIZE_T, a short, so window coordinates cannot go past
   32767. */
struct _win_st {
    NCURSES_SIZE_T _cury, _curx;
    NCURSES_SIZE_T _maxy, _maxx;
    /* _begy and _begx place the window's top-left cell on the screen; getbegyx reports them. */
    NCURSES_SIZE_T _begy, _begx;
    short _flags;
    attr_t _attrs;
    chtype _bkgd;
    bool _notimeout;
    bool _clear;
    bool _leaveok;
    bool _scroll;
    bool _idlok;
    bool _idcok;
    bool _immed;
    bool _sync;
    bool _use_keypad;
    /* _delay holds the input wait set by wtimeout and nodelay. As wtimeout defines it, a negative
       value blocks, 0 returns ERR at once, and a positive value waits that many milliseconds. */
    int _delay;
    struct ldat *_line;
    /* _regtop and _regbottom bound the scroll region set by wsetscrreg, the rows that wscrl and
       scrolling output move. */
    NCURSES_SIZE_T _regtop;
    NCURSES_SIZE_T _regbottom;
    /* For subwindows made by subwin or derwin, _parx and _pary give the offset inside _parent.
       getparyx reports them, and gives -1 for windows that are not subwindows. */
    int _parx;
    int _pary;
    WINDOW *_parent;
    struct pdat {
        NCURSES_SIZE_T _pad_y, _pad_x;
        NCURSES_SIZE_T _pad_top, _pad_left;
        NCURSES_SIZE_T _pad_bottom, _pad_right;
    } _pad;
    NCURSES_SIZE_T _yoffset;
};

/* stdscr, curscr and newscr stay null until initscr or newterm runs, and LINES and COLS are set at
   that point. Calls with no window argument act on stdscr; for example, addch is waddch on stdscr. */
extern WINDOW *stdscr;
extern WINDOW *curscr;
extern WINDOW *newscr;
extern int LINES;
extern int COLS;
extern int TABSIZE;
/* ESCDELAY is how many milliseconds getch waits after an ESC to see whether more bytes make up a
   key sequence; set_escdelay changes it. */
extern int ESCDELAY;
extern int COLORS;
extern int COLOR_PAIRS;
extern char ttytype[];

/* Starting and ending, terminal modes. */
extern WINDOW *initscr(void);
/* initscr has to come before the other curses calls, except setup calls such as filter, use_env
   and slk_init, which must precede it. endwin restores the terminal, a later refresh returns to
   curses mode, and isendwin tells which state holds. */
extern int endwin(void);
extern bool isendwin(void);
/* newterm takes the place of initscr when a given terminal type or other streams are needed. Each
   SCREEN it returns is made current with set_term and freed with delscreen after endwin. */
extern SCREEN *newterm(NCURSES_CONST char *type, FILE *outfd, FILE *infd);
extern SCREEN *set_term(SCREEN *screen);
extern void delscreen(SCREEN *screen);
/* cbreak hands each key over without waiting for a newline but keeps the interrupt and suspend
   characters as signals; raw passes those through as input as well. */
extern int cbreak(void);
extern int nocbreak(void);
extern int echo(void);
extern int noecho(void);
extern int raw(void);
extern int noraw(void);
extern int nl(void);
extern int nonl(void);
/* halfdelay is cbreak with reads that give up with ERR after tenths tenths of a second, from 1 to
   255. */
extern int halfdelay(int tenths);
extern int intrflush(WINDOW *win, bool bf);
/* With keypad(win, TRUE), wgetch turns the escape sequences of arrow and function keys into the
   KEY_ codes below; without it those keys arrive as separate bytes. */
extern int keypad(WINDOW *win, bool bf);
extern int meta(WINDOW *win, bool bf);
extern int nodelay(WINDOW *win, bool bf);
extern int notimeout(WINDOW *win, bool bf);
extern void timeout(int delay);
extern void wtimeout(WINDOW *win, int delay);
extern int typeahead(int fd);
/* curs_set takes 0 for invisible, 1 for normal and 2 for very visible, and returns the previous
   setting, or ERR when the terminal cannot do it. */
extern int curs_set(int visibility);
extern int def_prog_mode(void);
extern int def_shell_mode(void);
extern int reset_prog_mode(void);
extern int reset_shell_mode(void);
extern int resetty(void);
extern int savetty(void);
extern int napms(int ms);
extern int beep(void);
extern int flash(void);
extern int baudrate(void);
extern char erasechar(void);
extern char killchar(void);
extern char *longname(void);
extern char *termname(void);
extern chtype termattrs(void);
extern bool has_ic(void);
extern bool has_il(void);
extern void filter(void);
extern void use_env(bool bf);
extern int resizeterm(int nlines, int ncols);
extern int resize_term(int nlines, int ncols);
extern bool is_term_resized(int nlines, int ncols);
/* After use_default_colors, -1 as a foreground or background in init_pair stands for the
   terminal's own default colour. */
extern int use_default_colors(void);
extern int assume_default_colors(int fg, int bg);
extern int set_escdelay(int ms);
extern int set_tabsize(int cols);
extern const char *curses_version(void);
extern char *keyname(int c);
extern int define_key(const char *definition, int keycode);
extern int key_defined(const char *definition);
extern char *keybound(int keycode, int count);
extern int keyok(int keycode, bool enable);
extern int has_key(int keycode);

/* Windows and pads. */
extern WINDOW *newwin(int nlines, int ncols, int begin_y, int begin_x);
extern WINDOW *subwin(WINDOW *orig, int nlines, int ncols, int begin_y, int begin_x);
/* derwin takes begin_y and begin_x relative to orig, while subwin takes them as screen positions.
   Both share orig's cells, so delwin them before orig. */
extern WINDOW *derwin(WINDOW *orig, int nlines, int ncols, int begin_y, int begin_x);
extern WINDOW *dupwin(WINDOW *win);
/* A pad may be larger than the screen. prefresh and pnoutrefresh show the part starting at
   pminrow, pmincol in the screen rectangle from sminrow, smincol to smaxrow, smaxcol. */
extern WINDOW *newpad(int nlines, int ncols);
extern WINDOW *subpad(WINDOW *orig, int nlines, int ncols, int begin_y, int begin_x);
extern int delwin(WINDOW *win);
extern int mvwin(WINDOW *win, int y, int x);
extern int mvderwin(WINDOW *win, int par_y, int par_x);
extern int wresize(WINDOW *win, int nlines, int ncols);
extern int prefresh(WINDOW *pad, int pminrow, int pmincol, int sminrow, int smincol, int smaxrow, int smaxcol);
extern int pnoutrefresh(WINDOW *pad, int pminrow, int pmincol, int sminrow, int smincol, int smaxrow, int smaxcol);
extern int overlay(const WINDOW *srcwin, WINDOW *dstwin);
extern int overwrite(const WINDOW *srcwin, WINDOW *dstwin);
/* A nonzero overlay skips blank cells like overlay(); zero copies every cell like overwrite(). */
extern int copywin(const WINDOW *srcwin, WINDOW *dstwin, int sminrow, int smincol, int dminrow, int dmincol,
                   int dmaxrow, int dmaxcol, int overlay);
extern int getcurx(const WINDOW *win);
extern int getcury(const WINDOW *win);
extern int getbegx(const WINDOW *win);
extern int getbegy(const WINDOW *win);
extern int getmaxx(const WINDOW *win);
extern int getmaxy(const WINDOW *win);
extern int getparx(const WINDOW *win);
extern int getpary(const WINDOW *win);
/* The macros assign to y and x directly, so pass plain variables, not pointers. win is evaluated
   twice, so it must have no side effects. */
#define getyx(win, y, x) ((y) = getcury(win), (x) = getcurx(win))
#define getbegyx(win, y, x) ((y) = getbegy(win), (x) = getbegx(win))
#define getmaxyx(win, y, x) ((y) = getmaxy(win), (x) = getmaxx(win))
#define getparyx(win, y, x) ((y) = getpary(win), (x) = getparx(win))

/* Refreshing, moving, clearing and scrolling. */
extern int refresh(void);
extern int wrefresh(WINDOW *win);
/* wnoutrefresh only updates the virtual screen, and doupdate sends the changes to the terminal.
   Calling wnoutrefresh for several windows and then doupdate once gives a single update, while
   wrefresh does both steps for one window. */
extern int wnoutrefresh(WINDOW *win);
extern int doupdate(void);
extern int redrawwin(WINDOW *win);
extern int wredrawln(WINDOW *win, int beg_line, int num_lines);
/* touchwin marks every line changed so that the next refresh redraws them all, as is needed after
   an overlapping window has covered this one. */
extern int touchwin(WINDOW *win);
extern int touchline(WINDOW *win, int start, int count);
extern int untouchwin(WINDOW *win);
extern int wtouchln(WINDOW *win, int y, int n, int changed);
extern bool is_linetouched(WINDOW *win, int line);
extern bool is_wintouched(WINDOW *win);
extern int move(int y, int x);
extern int wmove(WINDOW *win, int y, int x);
extern int clear(void);
extern int wclear(WINDOW *win);
extern int erase(void);
extern int werase(WINDOW *win);
extern int clrtobot(void);
extern int wclrtobot(WINDOW *win);
extern int clrtoeol(void);
extern int wclrtoeol(WINDOW *win);
extern int clearok(WINDOW *win, bool bf);
extern int idlok(WINDOW *win, bool bf);
extern void idcok(WINDOW *win, bool bf);
extern void immedok(WINDOW *win, bool bf);
extern int leaveok(WINDOW *win, bool bf);
/* Unless scrollok is TRUE, output past the bottom line of the window or scroll region does not
   scroll it. */
extern int scrollok(WINDOW *win, bool bf);
extern int setscrreg(int top, int bot);
extern int wsetscrreg(WINDOW *win, int top, int bot);
extern int scroll(WINDOW *win);
extern int scrl(int n);
extern int wscrl(WINDOW *win, int n);
extern int insertln(void);
extern int winsertln(WINDOW *win);
extern int deleteln(void);
extern int wdeleteln(WINDOW *win);
extern int insdelln(int n);
extern int winsdelln(WINDOW *win, int n);

/* Output of characters and strings. */
extern int addch(const chtype ch);
extern int waddch(WINDOW *win, const chtype ch);
extern int mvaddch(int y, int x, const chtype ch);
extern int mvwaddch(WINDOW *win, int y, int x, const chtype ch);
extern int echochar(const chtype ch);
extern int wechochar(WINDOW *win, const chtype ch);
extern int addstr(const char *str);
extern int addnstr(const char *str, int n);
extern int waddstr(WINDOW *win, const char *str);
extern int waddnstr(WINDOW *win, const char *str, int n);
extern int mvaddstr(int y, int x, const char *str);
extern int mvaddnstr(int y, int x, const char *str, int n);
extern int mvwaddstr(WINDOW *win, int y, int x, const char *str);
extern int mvwaddnstr(WINDOW *win, int y, int x, const char *str, int n);
/* Unlike addstr, the addchstr family copies cells as given, attributes included, without moving
   the cursor or wrapping to the next line. */
extern int addchstr(const chtype *chstr);
extern int addchnstr(const chtype *chstr, int n);
extern int waddchstr(WINDOW *win, const chtype *chstr);
extern int waddchnstr(WINDOW *win, const chtype *chstr, int n);
extern int insch(chtype ch);
extern int winsch(WINDOW *win, chtype ch);
extern int mvinsch(int y, int x, chtype ch);
extern int mvwinsch(WINDOW *win, int y, int x, chtype ch);
extern int insstr(const char *str);
extern int winsstr(WINDOW *win, const char *str);
extern int delch(void);
extern int wdelch(WINDOW *win);
extern int mvdelch(int y, int x);
extern int mvwdelch(WINDOW *win, int y, int x);
/* format(printf, 1, 2) tells the compiler that argument 1 is the format and the checked arguments
   start at 2; mvwprintw's 4, 5 shift this past win, y and x. */
extern int printw(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
extern int wprintw(WINDOW *win, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
extern int mvprintw(int y, int x, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
extern int mvwprintw(WINDOW *win, int y, int x, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
extern int vwprintw(WINDOW *win, const char *fmt, va_list varglist);
extern int vw_printw(WINDOW *win, const char *fmt, va_list varglist);
extern chtype inch(void);
extern chtype winch(WINDOW *win);
extern chtype mvinch(int y, int x);
extern chtype mvwinch(WINDOW *win, int y, int x);
extern int instr(char *str);
extern int innstr(char *str, int n);
extern int winstr(WINDOW *win, char *str);
extern int winnstr(WINDOW *win, char *str, int n);

/* Borders and lines. */
extern int border(chtype ls, chtype rs, chtype ts, chtype bs, chtype tl, chtype tr, chtype bl, chtype br);
extern int wborder(WINDOW *win, chtype ls, chtype rs, chtype ts, chtype bs, chtype tl, chtype tr, chtype bl,
                   chtype br);
/* box(win, 0, 0) draws the border with the default ACS_VLINE and ACS_HLINE lines and ACS corners. */
extern int box(WINDOW *win, chtype verch, chtype horch);
extern int hline(chtype ch, int n);
extern int whline(WINDOW *win, chtype ch, int n);
extern int vline(chtype ch, int n);
extern int wvline(WINDOW *win, chtype ch, int n);
extern int mvhline(int y, int x, chtype ch, int n);
extern int mvwhline(WINDOW *win, int y, int x, chtype ch, int n);
extern int mvvline(int y, int x, chtype ch, int n);
extern int mvwvline(WINDOW *win, int y, int x, chtype ch, int n);

/* Attributes, colours and backgrounds. */
extern int attroff(int attrs);
extern int wattroff(WINDOW *win, int attrs);
/* attron, attroff and attrset take the colour pair inside the int mask via COLOR_PAIR; attr_on and
   attr_set take attr_t, with attr_set taking the pair as its own argument. */
extern int attron(int attrs);
extern int wattron(WINDOW *win, int attrs);
extern int attrset(int attrs);
extern int wattrset(WINDOW *win, int attrs);
extern int attr_get(attr_t *attrs, short *pair, void *opts);
extern int wattr_get(WINDOW *win, attr_t *attrs, short *pair, void *opts);
extern int attr_on(attr_t attrs, void *opts);
extern int wattr_on(WINDOW *win, attr_t attrs, void *opts);
extern int attr_off(attr_t attrs, void *opts);
extern int wattr_off(WINDOW *win, attr_t attrs, void *opts);
extern int attr_set(attr_t attrs, short pair, void *opts);
extern int wattr_set(WINDOW *win, attr_t attrs, short pair, void *opts);
/* chgat changes attributes and colour of n cells from the cursor without changing the characters;
   n of -1 runs to the end of the line. */
extern int chgat(int n, attr_t attr, short color, const void *opts);
extern int wchgat(WINDOW *win, int n, attr_t attr, short color, const void *opts);
extern int mvchgat(int y, int x, int n, attr_t attr, short color, const void *opts);
extern int mvwchgat(WINDOW *win, int y, int x, int n, attr_t attr, short color, const void *opts);
extern int color_set(short color_pair_number, void *opts);
extern int wcolor_set(WINDOW *win, short color_pair_number, void *opts);
extern int standend(void);
extern int wstandend(WINDOW *win);
extern int standout(void);
extern int wstandout(WINDOW *win);
/* start_color must run after initscr and before init_pair. Pairs for init_pair run from 1 to
   COLOR_PAIRS - 1, and pair 0 stays the default. */
extern int start_color(void);
extern bool has_colors(void);
extern bool can_change_color(void);
extern int init_pair(short pair, short f, short b);
/* init_color takes red, green and blue from 0 to 1000 and works only where can_change_color
   returns true. */
extern int init_color(short color, short r, short g, short b);
extern int color_content(short color, short *r, short *g, short *b);
extern int pair_content(short pair, short *f, short *b);
extern int bkgd(chtype ch);
extern int wbkgd(WINDOW *win, chtype ch);
extern void bkgdset(chtype ch);
extern void wbkgdset(WINDOW *win, chtype ch);
extern chtype getbkgd(WINDOW *win);

/* Input. */
extern int getch(void);
/* With keypad on, wgetch returns KEY_ codes; it returns ERR when no key comes in time. */
extern int wgetch(WINDOW *win);
extern int mvgetch(int y, int x);
extern int mvwgetch(WINDOW *win, int y, int x);
extern int ungetch(int ch);
/* getstr writes with no length bound, so getnstr, which stops after n characters, is the one to
   use with a fixed buffer. */
extern int getstr(char *str);
extern int getnstr(char *str, int n);
extern int wgetstr(WINDOW *win, char *str);
extern int wgetnstr(WINDOW *win, char *str, int n);
extern int scanw(NCURSES_CONST char *fmt, ...);
extern int wscanw(WINDOW *win, NCURSES_CONST char *fmt, ...);
extern int flushinp(void);

/* Key codes that getch returns with the keypad on. */
#define KEY_CODE_YES 0400
#define KEY_MIN 0401
#define KEY_BREAK 0401
/* The codes, not their order in this list, are what count: KEY_SRESET and KEY_RESET are 0530 and
   0531, placed here between KEY_BREAK and KEY_DOWN. */
#define KEY_SRESET 0530
#define KEY_RESET 0531
#define KEY_DOWN 0402
#define KEY_UP 0403
#define KEY_LEFT 0404
#define KEY_RIGHT 0405
#define KEY_HOME 0406
#define KEY_BACKSPACE 0407
#define KEY_F0 0410
/* KEY_F(1) is 0410 + 1, that is 0411 (265). KEY_DL at 0510 leaves 0100 codes, so F0 through F63. */
#define KEY_F(n) (KEY_F0 + (n))
#define KEY_DL 0510
#define KEY_IL 0511
#define KEY_DC 0512
#define KEY_IC 0513
#define KEY_EIC 0514
#define KEY_CLEAR 0515
#define KEY_EOS 0516
#define KEY_EOL 0517
#define KEY_SF 0520
#define KEY_SR 0521
#define KEY_NPAGE 0522
#define KEY_PPAGE 0523
#define KEY_STAB 0524
#define KEY_CTAB 0525
#define KEY_CATAB 0526
#define KEY_ENTER 0527
#define KEY_PRINT 0532
#define KEY_LL 0533
#define KEY_A1 0534
#define KEY_A3 0535
#define KEY_B2 0536
#define KEY_C1 0537
#define KEY_C3 0540
#define KEY_BTAB 0541
#define KEY_BEG 0542
#define KEY_CANCEL 0543
#define KEY_CLOSE 0544
#define KEY_COMMAND 0545
#define KEY_COPY 0546
#define KEY_CREATE 0547
#define KEY_END 0550
#define KEY_EXIT 0551
#define KEY_FIND 0552
#define KEY_HELP 0553
#define KEY_MARK 0554
#define KEY_MESSAGE 0555
#define KEY_MOVE 0556
#define KEY_NEXT 0557
#define KEY_OPEN 0560
#define KEY_OPTIONS 0561
#define KEY_PREVIOUS 0562
#define KEY_REDO 0563
#define KEY_REFERENCE 0564
#define KEY_REFRESH 0565
#define KEY_REPLACE 0566
#define KEY_RESTART 0567
#define KEY_RESUME 0570
#define KEY_SAVE 0571
#define KEY_SBEG 0572
#define KEY_SCANCEL 0573
#define KEY_SCOMMAND 0574
#define KEY_SCOPY 0575
#define KEY_SCREATE 0576
#define KEY_SDC 0577
#define KEY_SDL 0600
#define KEY_SELECT 0601
#define KEY_SEND 0602
#define KEY_SEOL 0603
#define KEY_SEXIT 0604
#define KEY_SFIND 0605
#define KEY_SHELP 0606
#define KEY_SHOME 0607
#define KEY_SIC 0610
#define KEY_SLEFT 0611
#define KEY_SMESSAGE 0612
#define KEY_SMOVE 0613
#define KEY_SNEXT 0614
#define KEY_SOPTIONS 0615
#define KEY_SPREVIOUS 0616
#define KEY_SPRINT 0617
#define KEY_SREDO 0620
#define KEY_SREPLACE 0621
#define KEY_SRIGHT 0622
#define KEY_SRSUME 0623
#define KEY_SSAVE 0624
#define KEY_SSUSPEND 0625
#define KEY_SUNDO 0626
#define KEY_SUSPEND 0627
#define KEY_UNDO 0630
/* KEY_MOUSE means getmouse has an event to read; KEY_RESIZE means the terminal size changed and
   LINES and COLS may differ. */
#define KEY_MOUSE 0631
#define KEY_RESIZE 0632
#define KEY_EVENT 0633
#define KEY_MAX 0777

/* The mouse: five buttons of six event bits each, then the modifiers. */
#define NCURSES_MOUSE_MASK(b, m) ((m) << (((b) - 1) * 6))
#define NCURSES_BUTTON_RELEASED 001L
#define NCURSES_BUTTON_PRESSED 002L
#define NCURSES_BUTTON_CLICKED 004L
#define NCURSES_DOUBLE_CLICKED 010L
#define NCURSES_TRIPLE_CLICKED 020L
#define NCURSES_RESERVED_EVENT 040L
/* NCURSES_MOUSE_MASK(b, m) is m << ((b - 1) * 6), giving BUTTON1_CLICKED 4, BUTTON2_CLICKED 4 << 6
   = 0400 and BUTTON4_CLICKED 4 << 18. Group 5, at shift 24, holds the modifiers. */
#define BUTTON1_RELEASED NCURSES_MOUSE_MASK(1, NCURSES_BUTTON_RELEASED)
#define BUTTON1_PRESSED NCURSES_MOUSE_MASK(1, NCURSES_BUTTON_PRESSED)
#define BUTTON1_CLICKED NCURSES_MOUSE_MASK(1, NCURSES_BUTTON_CLICKED)
#define BUTTON1_DOUBLE_CLICKED NCURSES_MOUSE_MASK(1, NCURSES_DOUBLE_CLICKED)
#define BUTTON1_TRIPLE_CLICKED NCURSES_MOUSE_MASK(1, NCURSES_TRIPLE_CLICKED)
#define BUTTON2_RELEASED NCURSES_MOUSE_MASK(2, NCURSES_BUTTON_RELEASED)
#define BUTTON2_PRESSED NCURSES_MOUSE_MASK(2, NCURSES_BUTTON_PRESSED)
#define BUTTON2_CLICKED NCURSES_MOUSE_MASK(2, NCURSES_BUTTON_CLICKED)
#define BUTTON2_DOUBLE_CLICKED NCURSES_MOUSE_MASK(2, NCURSES_DOUBLE_CLICKED)
#define BUTTON2_TRIPLE_CLICKED NCURSES_MOUSE_MASK(2, NCURSES_TRIPLE_CLICKED)
#define BUTTON3_RELEASED NCURSES_MOUSE_MASK(3, NCURSES_BUTTON_RELEASED)
#define BUTTON3_PRESSED NCURSES_MOUSE_MASK(3, NCURSES_BUTTON_PRESSED)
#define BUTTON3_CLICKED NCURSES_MOUSE_MASK(3, NCURSES_BUTTON_CLICKED)
#define BUTTON3_DOUBLE_CLICKED NCURSES_MOUSE_MASK(3, NCURSES_DOUBLE_CLICKED)
#define BUTTON3_TRIPLE_CLICKED NCURSES_MOUSE_MASK(3, NCURSES_TRIPLE_CLICKED)
#define BUTTON4_RELEASED NCURSES_MOUSE_MASK(4, NCURSES_BUTTON_RELEASED)
#define BUTTON4_PRESSED NCURSES_MOUSE_MASK(4, NCURSES_BUTTON_PRESSED)
#define BUTTON4_CLICKED NCURSES_MOUSE_MASK(4, NCURSES_BUTTON_CLICKED)
#define BUTTON4_DOUBLE_CLICKED NCURSES_MOUSE_MASK(4, NCURSES_DOUBLE_CLICKED)
#define BUTTON4_TRIPLE_CLICKED NCURSES_MOUSE_MASK(4, NCURSES_TRIPLE_CLICKED)
/* BUTTON_CTRL, BUTTON_SHIFT and BUTTON_ALT are 1, 2 and 4 shifted by 24, and REPORT_MOUSE_POSITION
   is 8 << 24, bit 27. ALL_MOUSE_EVENTS, one less, sets bits 0 to 26: every button event bit and
   the three modifiers, but not position reports. */
#define BUTTON_CTRL NCURSES_MOUSE_MASK(5, 0001L)
#define BUTTON_SHIFT NCURSES_MOUSE_MASK(5, 0002L)
#define BUTTON_ALT NCURSES_MOUSE_MASK(5, 0004L)
#define REPORT_MOUSE_POSITION NCURSES_MOUSE_MASK(5, 0010L)
#define ALL_MOUSE_EVENTS (REPORT_MOUSE_POSITION - 1)

/* getmouse fills this after getch returns KEY_MOUSE: x and y are screen cells, and bstate holds
   the BUTTON bits of what happened. */
typedef struct {
    short id;
    int x, y, z;
    mmask_t bstate;
} MEVENT;

extern int getmouse(MEVENT *event);
extern int ungetmouse(MEVENT *event);
/* mousemask returns the events actually granted, 0 if there is no mouse, and stores the previous
   mask through oldmask when that is not null. */
extern mmask_t mousemask(mmask_t newmask, mmask_t *oldmask);
extern bool wenclose(const WINDOW *win, int y, int x);
extern int mouseinterval(int erval);
/* wmouse_trafo converts between screen and window coordinates in the direction to_screen gives,
   and returns false if the point lies outside win. */
extern bool wmouse_trafo(const WINDOW *win, int *pY, int *pX, bool to_screen);
extern bool mouse_trafo(int *pY, int *pX, bool to_screen);
extern bool has_mouse(void);

/* Soft labels. */
extern int slk_init(int fmt);
/* Labels are numbered from 1. slk_init must run before initscr or newterm so that a screen line is
   set aside for them. */
extern int slk_set(int labnum, const char *label, int fmt);
extern int slk_refresh(void);
extern int slk_noutrefresh(void);
extern char *slk_label(int labnum);
extern int slk_clear(void);
extern int slk_restore(void);
extern int slk_touch(void);

/* The terminfo and termcap levels that curses programs reach as well. */
extern int tigetflag(NCURSES_CONST char *capname);
/* tigetflag returns -1 for a name that is not a boolean capability. tigetnum returns -2 for a
   non-numeric name and -1 for an absent one, and tigetstr returns (char *)-1 for a name that is
   not a string capability. */
extern int tigetnum(NCURSES_CONST char *capname);
extern char *tigetstr(NCURSES_CONST char *capname);
extern int putp(const char *str);
#if NCURSES_TPARM_VARARGS
/* tparm puts its arguments into a capability string; its result lies in a buffer that the next
   call overwrites. */
extern char *tparm(NCURSES_CONST char *str, ...);
#endif
extern int tgetent(char *bp, const char *name);
extern int tgetflag(NCURSES_CONST char *id);
extern int tgetnum(NCURSES_CONST char *id);
extern char *tgetstr(NCURSES_CONST char *id, char **area);
extern char *tgoto(const char *cap, int col, int row);
/* tputs sends str one character at a time through putc, such as putchar. affcnt is the number of
   lines affected and scales any padding. */
extern int tputs(const char *str, int affcnt, int (*putc)(int));
extern int vidattr(chtype attrs);
extern int vidputs(chtype attrs, int (*putc)(int));
extern int mvcur(int oldrow, int oldcol, int newrow, int newcol);

#ifdef __cplusplus
}
#endif

#include <unctrl.h>

#endif /* __NCURSES_H */
