/*
 * editline/readline.h: the readline interface of the system's line editor (libedit): reading a line with editing,
 * the history list and its file, and completion of the word before the cursor. <readline/readline.h> and
 * <readline/history.h> name this header too.
 */
#ifndef _READLINE_H_
#define _READLINE_H_

#include <sys/types.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* These are function types, not pointer types, so variables and parameters point to them, as
   rl_hook_func_t *rl_event_hook below does. */
typedef int Function(const char *, int);
typedef void VFunction(void);
typedef void rl_vcpfunc_t(char *);
typedef char **rl_completion_func_t(const char *, int, int);
typedef char *rl_compentry_func_t(const char *, int);
typedef int rl_command_func_t(int, int);
typedef int rl_hook_func_t(void);
typedef void *histdata_t;

/* line is the stored text and data a pointer the application keeps with it; free_history_entry
   hands data back so that the caller can release it. */
typedef struct _hist_entry {
    const char *line;
    histdata_t data;
} HIST_ENTRY;

typedef struct _hist_state {
    HIST_ENTRY **entries;
    int offset;
    int length;
    int size;
    int flags;
} HISTORY_STATE;

#define RUBOUT 0x7f
#define RL_READLINE_VERSION 0x0402
/* Wrapping a non-printing sequence, such as a colour escape, between these two bytes in the prompt
   keeps it out of the width used to place the cursor. */
#define RL_PROMPT_START_IGNORE '\1'
#define RL_PROMPT_END_IGNORE '\2'

/* Variables of the line being edited and of how it is read. */
extern const char *rl_library_version;
extern int rl_readline_version;
extern char *rl_readline_name;
extern FILE *rl_instream;
extern FILE *rl_outstream;
extern char *rl_line_buffer;
/* rl_point and rl_end are offsets into rl_line_buffer, the cursor and the end of the text, which
   hooks and completion functions read. */
extern int rl_point, rl_end;
extern char *rl_prompt;
extern int rl_done;
extern int rl_already_prompted;
extern char *rl_terminal_name;
extern int rl_catch_signals;
extern int rl_catch_sigwinch;
extern rl_hook_func_t *rl_event_hook;
extern rl_hook_func_t *rl_startup_hook;
extern rl_hook_func_t *rl_pre_input_hook;

/* History. */
extern int history_base, history_length;
extern int max_input_history;
extern char history_expansion_char;
extern char history_subst_char;
extern char *history_no_expand_chars;

/* Completion. */
extern char *rl_basic_word_break_characters;
extern char *rl_completer_word_break_characters;
extern char *rl_completer_quote_characters;
extern char *rl_special_prefixes;
/* Completion first calls rl_attempted_completion_function with the text and its start and end. If
   that returns NULL and rl_attempted_completion_over is not set, the generator in
   rl_completion_entry_function is used instead. */
extern rl_compentry_func_t *rl_completion_entry_function;
extern char *(*rl_completion_word_break_hook)(void);
extern rl_completion_func_t *rl_attempted_completion_function;
extern int rl_attempted_completion_over;
extern int rl_completion_type;
extern int rl_completion_query_items;
extern int rl_completion_append_character;
extern int rl_completion_suppress_append;
extern int rl_inhibit_completion;
extern int rl_filename_completion_desired;
extern int rl_ignore_completion_duplicates;

/* readline returns the line without its newline in memory the caller frees, or NULL at end of
   input; only add_history keeps it in the history. */
char *readline(const char *prompt);
int rl_initialize(void);

void using_history(void);
int add_history(const char *line);
void clear_history(void);
int stifle_history(int max);
int unstifle_history(void);
int history_is_stifled(void);
int where_history(void);
HIST_ENTRY *current_history(void);
HIST_ENTRY *history_get(int offset);
HIST_ENTRY *remove_history(int which);
HIST_ENTRY *replace_history_entry(int which, const char *line, histdata_t data);
histdata_t free_history_entry(HIST_ENTRY *entry);
HIST_ENTRY **history_list(void);
HISTORY_STATE *history_get_history_state(void);
int history_total_bytes(void);
int history_set_pos(int pos);
HIST_ENTRY *previous_history(void);
HIST_ENTRY *next_history(void);
int history_search(const char *text, int direction);
int history_search_prefix(const char *text, int direction);
int history_search_pos(const char *text, int direction, int pos);
int read_history(const char *filename);
int write_history(const char *filename);
int append_history(int count, const char *filename);
int history_truncate_file(const char *filename, int lines);
int history_expand(char *string, char **output);
char **history_tokenize(const char *string);
char *history_arg_extract(int first, int last, const char *string);

char *tilde_expand(char *string);
char *filename_completion_function(const char *text, int state);
char *username_completion_function(const char *text, int state);
int rl_complete(int ignore, int key);
/* The generator is called with state 0 first and nonzero after that, until it returns NULL. The
   NULL-terminated result holds the common prefix in element 0. */
char **rl_completion_matches(const char *text, rl_compentry_func_t *generator);
char **completion_matches(const char *text, rl_compentry_func_t *generator);
void rl_display_match_list(char **matches, int count, int width);

int rl_insert(int count, int key);
int rl_insert_text(const char *text);
int rl_delete_text(int start, int end);
void rl_replace_line(const char *text, int clearUndo);
int rl_bind_key(int key, rl_command_func_t *function);
int rl_add_defun(const char *name, rl_command_func_t *function, int key);
int rl_read_key(void);
int rl_getc(FILE *stream);
int rl_set_prompt(const char *prompt);
void rl_redisplay(void);
int rl_forced_update_display(void);
int rl_on_new_line(void);
int rl_crlf(void);
void rl_reset_terminal(const char *terminalName);
void rl_get_screen_size(int *rows, int *columns);
void rl_set_screen_size(int rows, int columns);
void rl_prep_terminal(int metaFlag);
void rl_deprep_terminal(void);
void rl_resize_terminal(void);
void rl_cleanup_after_signal(void);
void rl_free_line_state(void);
int rl_kill_text(int start, int end);
int rl_read_init_file(const char *filename);
int rl_parse_and_bind(const char *line);
int rl_variable_bind(const char *name, const char *value);

/* After install prints the prompt, call rl_callback_read_char whenever rl_instream is readable;
   handler receives each finished line, NULL at end of input. Calling remove undoes the install. */
void rl_callback_handler_install(const char *prompt, rl_vcpfunc_t *handler);
void rl_callback_read_char(void);
void rl_callback_handler_remove(void);

#ifdef __cplusplus
}
#endif

#endif /* _READLINE_H_ */
