/*
 * term_entry.h: terminal descriptions as the terminfo compiler and readers handle them (ncurses 5.7): an entry with
 * the descriptions it uses, and the counts and names of a description's capabilities, the extended ones included.
 */
#ifndef NCURSES_TERM_ENTRY_H_incl
#define NCURSES_TERM_ENTRY_H_incl 1

#include <term.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MAX_USES 32
#define MAX_CROSSLINKS 16

/* A description being compiled or read: the capabilities, the other descriptions it names with use=, and its place
   in the source and in the list of entries. */
typedef struct entry {
    TERMTYPE tterm;
    unsigned nuses;
    struct {
        char *name;
        struct entry *link;
        long line;
    } uses[MAX_USES];
    int ncrosslinks;
    struct entry *crosslinks[MAX_CROSSLINKS];
    long cstart, cend;
    long startline;
    struct entry *next;
    struct entry *last;
} ENTRY;

/* How many booleans, numbers and strings a description has, predefined and extended. */
#if NCURSES_XNAMES
#define NUM_BOOLEANS(tp) (tp)->num_Booleans
#define NUM_NUMBERS(tp) (tp)->num_Numbers
#define NUM_STRINGS(tp) (tp)->num_Strings
#define EXT_NAMES(tp, i, limit, index, table) ((i) >= (limit)) ? (tp)->ext_Names[index] : (table)[i]
#else
#define NUM_BOOLEANS(tp) BOOLCOUNT
#define NUM_NUMBERS(tp) NUMCOUNT
#define NUM_STRINGS(tp) STRCOUNT
#define EXT_NAMES(tp, i, limit, index, table) (table)[i]
#endif
#define NUM_EXT_NAMES(tp) (unsigned)((tp)->ext_Booleans + (tp)->ext_Numbers + (tp)->ext_Strings)

#define for_each_boolean(n, tp) for (n = 0; n < NUM_BOOLEANS(tp); n++)
#define for_each_number(n, tp) for (n = 0; n < NUM_NUMBERS(tp); n++)
#define for_each_string(n, tp) for (n = 0; n < NUM_STRINGS(tp); n++)

/* The name of the i-th capability of a kind: from the table of predefined names (boolnames, numnames, strnames or
   their long forms), or past them from the description's extended names. */
#define ExtBoolname(tp, i, names) EXT_NAMES(tp, i, BOOLCOUNT, ((i) - ((tp)->num_Booleans - (tp)->ext_Booleans)), names)
#define ExtNumname(tp, i, names)                                                                                     \
    EXT_NAMES(tp, i, NUMCOUNT, ((i) - ((tp)->num_Numbers - (tp)->ext_Numbers)) + (tp)->ext_Booleans, names)
#define ExtStrname(tp, i, names)                                                                                     \
    EXT_NAMES(tp, i, STRCOUNT,                                                                                       \
              ((i) - ((tp)->num_Strings - (tp)->ext_Strings)) + ((tp)->ext_Numbers + (tp)->ext_Booleans), names)

extern ENTRY *_nc_head;
extern ENTRY *_nc_tail;
#define for_entry_list(qp) for (qp = _nc_head; qp; qp = qp->next)

#ifdef __cplusplus
}
#endif

#endif /* NCURSES_TERM_ENTRY_H_incl */
