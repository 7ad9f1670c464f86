/*
 * term.h: the terminfo level of curses, as macOS ships it (ncurses 5.7): the terminal's description in memory
 * (booleans, numbers and strings in the order of the compiled terminfo format, then the extended capabilities),
 * setting it up for a terminal, looking capabilities up by name, formatting their parameters and writing them out,
 * and a macro for every predefined capability by its long name (key_backspace, cursor_address, columns, ...), which
 * reads it from the current terminal.
 */
#ifndef NCURSES_TERM_H_incl
#define NCURSES_TERM_H_incl 1

#include <termios.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef NCURSES_CONST
#define NCURSES_CONST /* nothing: the capability names are writable strings, as X/Open declares them */
#endif
#ifndef NCURSES_SBOOL
/* Each boolean capability takes one char, so Booleans is a byte array with one flag per capability
   rather than packed bits. */
#define NCURSES_SBOOL char
#endif
#ifndef NCURSES_TPARM_VARARGS
/* Being 1, this selects the variadic declaration of tparm below instead of the one with nine long
   parameters. */
#define NCURSES_TPARM_VARARGS 1
#endif
/* Being 1, this keeps the extended-capability fields in TERMTYPE and makes term_entry.h count
   capabilities from num_Booleans, num_Numbers and num_Strings rather than the fixed counts. */
#define NCURSES_XNAMES 1

/* TERMINAL keeps its terminal modes as struct termios values under this name. */
#define TTY struct termios

/* The predefined capabilities a compiled description writes, and the ones the library knows (with the obsolete
   termcap capabilities after them). */
#define BOOLWRITE 37
/* The long-name macros below cover exactly the written part: Booleans[0] to [36] is 37 entries,
   Numbers[0] to [32] is 33 and Strings[0] to [393] is 394. The rest up to each COUNT has no macro
   here: 7 booleans, 6 numbers and 20 strings. */
#define NUMWRITE 33
#define STRWRITE 394
#define BOOLCOUNT 44
#define NUMCOUNT 39
#define STRCOUNT 414

/* A terminal's description: the predefined capabilities first, then the extended ones, whose names ext_Names holds
   (the booleans', then the numbers', then the strings'). */
typedef struct termtype {
    char *term_names;
    char *str_table;
    /* Booleans, Numbers and Strings each hold the predefined capabilities first and the extended
       ones after them, so index 0 of each is the capability that the first macro of its kind below
       reads. */
    NCURSES_SBOOL *Booleans;
    short *Numbers;
    char **Strings;
#if NCURSES_XNAMES
    char *ext_str_table;
    char **ext_Names;
    /* num_Booleans, num_Numbers and num_Strings count every entry of their arrays, predefined and
       extended together; the ext_ fields below count only the extended tail. */
    unsigned short num_Booleans;
    unsigned short num_Numbers;
    unsigned short num_Strings;
    /* The extended entries of a kind start at its num_ count minus its ext_ count, and
       term_entry.h finds their names in ext_Names that way: with num_Booleans 46 and ext_Booleans
       2, boolean 44 maps to ext_Names[44 - 44] = ext_Names[0]. An extended number adds
       ext_Booleans to that offset, and an extended string adds ext_Booleans plus ext_Numbers. */
    unsigned short ext_Booleans;
    unsigned short ext_Numbers;
    unsigned short ext_Strings;
#endif
} TERMTYPE;

/* A terminal set up for output: its description, its file descriptor and its modes. */
typedef struct term {
    /* The description is embedded, not pointed to, so each TERMINAL carries its own set of array
       pointers, and CUR below reaches it as cur_term->type. */
    TERMTYPE type;
    short Filedes;
    TTY Ottyb, Nttyb;
    int _baudrate;
    char *_termname;
} TERMINAL;

/* Every capability macro below reads through this pointer, so a terminal must be set up (setupterm
   does it, set_curterm changes it) before any macro is used; with cur_term null, a macro
   dereferences a null pointer. */
extern TERMINAL *cur_term;

/* CUR ends in a dot, so CUR Booleans[0] expands to cur_term->type.Booleans[0]. The macros are
   lvalues, so assigning to one changes the current terminal's description. Because they are
   object-like macros with common words as names, any later identifier called lines, columns, tab,
   bell, newline or the like is replaced as well, including a caller's own variables and struct
   fields. */
#define CUR cur_term->type.

/* Boolean capabilities. */
#define auto_left_margin CUR Booleans[0]
/* A boolean macro reads one char, nonzero when the terminal has the capability. */
#define auto_right_margin CUR Booleans[1]
#define no_esc_ctlc CUR Booleans[2]
#define ceol_standout_glitch CUR Booleans[3]
#define eat_newline_glitch CUR Booleans[4]
#define erase_overstrike CUR Booleans[5]
#define generic_type CUR Booleans[6]
#define hard_copy CUR Booleans[7]
#define has_meta_key CUR Booleans[8]
#define has_status_line CUR Booleans[9]
#define insert_null_glitch CUR Booleans[10]
#define memory_above CUR Booleans[11]
#define memory_below CUR Booleans[12]
#define move_insert_mode CUR Booleans[13]
#define move_standout_mode CUR Booleans[14]
#define over_strike CUR Booleans[15]
#define status_line_esc_ok CUR Booleans[16]
#define dest_tabs_magic_smso CUR Booleans[17]
#define tilde_glitch CUR Booleans[18]
#define transparent_underline CUR Booleans[19]
#define xon_xoff CUR Booleans[20]
#define needs_xon_xoff CUR Booleans[21]
#define prtr_silent CUR Booleans[22]
#define hard_cursor CUR Booleans[23]
#define non_rev_rmcup CUR Booleans[24]
#define no_pad_char CUR Booleans[25]
#define non_dest_scroll_region CUR Booleans[26]
#define can_change CUR Booleans[27]
#define back_color_erase CUR Booleans[28]
#define hue_lightness_saturation CUR Booleans[29]
#define col_addr_glitch CUR Booleans[30]
#define cr_cancels_micro_mode CUR Booleans[31]
#define has_print_wheel CUR Booleans[32]
#define row_addr_glitch CUR Booleans[33]
#define semi_auto_right_margin CUR Booleans[34]
#define cpi_changes_res CUR Booleans[35]
/* lpi_changes_res at index 36 is the last boolean with a macro; indices 37 to 43 fill out
   BOOLCOUNT 44. */
#define lpi_changes_res CUR Booleans[36]

/* Numeric capabilities. */
#define columns CUR Numbers[0]
/* Numbers is an array of short, so each numeric capability fits in -32768 to 32767. */
#define init_tabs CUR Numbers[1]
#define lines CUR Numbers[2]
#define lines_of_memory CUR Numbers[3]
#define magic_cookie_glitch CUR Numbers[4]
#define padding_baud_rate CUR Numbers[5]
#define virtual_terminal CUR Numbers[6]
#define width_status_line CUR Numbers[7]
#define num_labels CUR Numbers[8]
#define label_height CUR Numbers[9]
#define label_width CUR Numbers[10]
#define max_attributes CUR Numbers[11]
#define maximum_windows CUR Numbers[12]
#define max_colors CUR Numbers[13]
#define max_pairs CUR Numbers[14]
#define no_color_video CUR Numbers[15]
#define buffer_capacity CUR Numbers[16]
#define dot_vert_spacing CUR Numbers[17]
#define dot_horz_spacing CUR Numbers[18]
#define max_micro_address CUR Numbers[19]
#define max_micro_jump CUR Numbers[20]
#define micro_col_size CUR Numbers[21]
#define micro_line_size CUR Numbers[22]
#define number_of_pins CUR Numbers[23]
#define output_res_char CUR Numbers[24]
#define output_res_line CUR Numbers[25]
#define output_res_horz_inch CUR Numbers[26]
#define output_res_vert_inch CUR Numbers[27]
#define print_rate CUR Numbers[28]
#define wide_char_size CUR Numbers[29]
#define buttons CUR Numbers[30]
#define bit_image_entwining CUR Numbers[31]
/* bit_image_type at index 32 is the last number with a macro; indices 33 to 38 fill out NUMCOUNT
   39. */
#define bit_image_type CUR Numbers[32]

/* String capabilities. */
#define back_tab CUR Strings[0]
/* Check a string macro for NULL before passing it to tparm or tputs, since the terminal may lack
   the capability. */
#define bell CUR Strings[1]
#define carriage_return CUR Strings[2]
#define change_scroll_region CUR Strings[3]
#define clear_all_tabs CUR Strings[4]
#define clear_screen CUR Strings[5]
#define clr_eol CUR Strings[6]
#define clr_eos CUR Strings[7]
#define column_address CUR Strings[8]
#define command_character CUR Strings[9]
/* cursor_address takes parameters, so it goes through tparm with the row first and the column
   second before tputs writes it; writing the raw string would send its % codes to the terminal. */
#define cursor_address CUR Strings[10]
#define cursor_down CUR Strings[11]
#define cursor_home CUR Strings[12]
#define cursor_invisible CUR Strings[13]
#define cursor_left CUR Strings[14]
#define cursor_mem_address CUR Strings[15]
#define cursor_normal CUR Strings[16]
#define cursor_right CUR Strings[17]
#define cursor_to_ll CUR Strings[18]
#define cursor_up CUR Strings[19]
#define cursor_visible CUR Strings[20]
#define delete_character CUR Strings[21]
#define delete_line CUR Strings[22]
#define dis_status_line CUR Strings[23]
#define down_half_line CUR Strings[24]
#define enter_alt_charset_mode CUR Strings[25]
#define enter_blink_mode CUR Strings[26]
#define enter_bold_mode CUR Strings[27]
#define enter_ca_mode CUR Strings[28]
#define enter_delete_mode CUR Strings[29]
#define enter_dim_mode CUR Strings[30]
#define enter_insert_mode CUR Strings[31]
#define enter_secure_mode CUR Strings[32]
#define enter_protected_mode CUR Strings[33]
#define enter_reverse_mode CUR Strings[34]
#define enter_standout_mode CUR Strings[35]
#define enter_underline_mode CUR Strings[36]
#define erase_chars CUR Strings[37]
#define exit_alt_charset_mode CUR Strings[38]
#define exit_attribute_mode CUR Strings[39]
#define exit_ca_mode CUR Strings[40]
#define exit_delete_mode CUR Strings[41]
#define exit_insert_mode CUR Strings[42]
#define exit_standout_mode CUR Strings[43]
#define exit_underline_mode CUR Strings[44]
#define flash_screen CUR Strings[45]
#define form_feed CUR Strings[46]
#define from_status_line CUR Strings[47]
#define init_1string CUR Strings[48]
#define init_2string CUR Strings[49]
#define init_3string CUR Strings[50]
#define init_file CUR Strings[51]
#define insert_character CUR Strings[52]
#define insert_line CUR Strings[53]
#define insert_padding CUR Strings[54]
/* The key_ strings are what the terminal sends when the key is pressed, used for matching input,
   not sequences to write. */
#define key_backspace CUR Strings[55]
#define key_catab CUR Strings[56]
#define key_clear CUR Strings[57]
#define key_ctab CUR Strings[58]
#define key_dc CUR Strings[59]
#define key_dl CUR Strings[60]
#define key_down CUR Strings[61]
#define key_eic CUR Strings[62]
#define key_eol CUR Strings[63]
#define key_eos CUR Strings[64]
#define key_f0 CUR Strings[65]
#define key_f1 CUR Strings[66]
/* key_f10 sits at 67 between key_f1 and key_f2, so key_fN is not Strings[65 + N] for N from 2 to
   9: key_f2 is 68, not 67. */
#define key_f10 CUR Strings[67]
#define key_f2 CUR Strings[68]
#define key_f3 CUR Strings[69]
#define key_f4 CUR Strings[70]
#define key_f5 CUR Strings[71]
#define key_f6 CUR Strings[72]
#define key_f7 CUR Strings[73]
#define key_f8 CUR Strings[74]
#define key_f9 CUR Strings[75]
#define key_home CUR Strings[76]
#define key_ic CUR Strings[77]
#define key_il CUR Strings[78]
#define key_left CUR Strings[79]
#define key_ll CUR Strings[80]
#define key_npage CUR Strings[81]
#define key_ppage CUR Strings[82]
#define key_right CUR Strings[83]
#define key_sf CUR Strings[84]
#define key_sr CUR Strings[85]
#define key_stab CUR Strings[86]
#define key_up CUR Strings[87]
#define keypad_local CUR Strings[88]
#define keypad_xmit CUR Strings[89]
#define lab_f0 CUR Strings[90]
#define lab_f1 CUR Strings[91]
/* lab_f10 likewise follows lab_f1 at 92, ahead of lab_f2 at 93. */
#define lab_f10 CUR Strings[92]
#define lab_f2 CUR Strings[93]
#define lab_f3 CUR Strings[94]
#define lab_f4 CUR Strings[95]
#define lab_f5 CUR Strings[96]
#define lab_f6 CUR Strings[97]
#define lab_f7 CUR Strings[98]
#define lab_f8 CUR Strings[99]
#define lab_f9 CUR Strings[100]
#define meta_off CUR Strings[101]
#define meta_on CUR Strings[102]
#define newline CUR Strings[103]
#define pad_char CUR Strings[104]
/* The parm_ strings take a count through tparm, so one write replaces a loop over the single-step
   capability, parm_dch for delete_character for example. */
#define parm_dch CUR Strings[105]
#define parm_delete_line CUR Strings[106]
#define parm_down_cursor CUR Strings[107]
#define parm_ich CUR Strings[108]
#define parm_index CUR Strings[109]
#define parm_insert_line CUR Strings[110]
#define parm_left_cursor CUR Strings[111]
#define parm_right_cursor CUR Strings[112]
#define parm_rindex CUR Strings[113]
#define parm_up_cursor CUR Strings[114]
#define pkey_key CUR Strings[115]
#define pkey_local CUR Strings[116]
#define pkey_xmit CUR Strings[117]
#define print_screen CUR Strings[118]
#define prtr_off CUR Strings[119]
#define prtr_on CUR Strings[120]
#define repeat_char CUR Strings[121]
#define reset_1string CUR Strings[122]
#define reset_2string CUR Strings[123]
#define reset_3string CUR Strings[124]
#define reset_file CUR Strings[125]
#define restore_cursor CUR Strings[126]
#define row_address CUR Strings[127]
#define save_cursor CUR Strings[128]
#define scroll_forward CUR Strings[129]
#define scroll_reverse CUR Strings[130]
/* set_attributes takes nine parameters, one per attribute, the most that any capability passes to
   tparm, which is why the fixed form of tparm below has nine. */
#define set_attributes CUR Strings[131]
#define set_tab CUR Strings[132]
#define set_window CUR Strings[133]
#define tab CUR Strings[134]
#define to_status_line CUR Strings[135]
#define underline_char CUR Strings[136]
#define up_half_line CUR Strings[137]
#define init_prog CUR Strings[138]
#define key_a1 CUR Strings[139]
#define key_a3 CUR Strings[140]
#define key_b2 CUR Strings[141]
#define key_c1 CUR Strings[142]
#define key_c3 CUR Strings[143]
#define prtr_non CUR Strings[144]
#define char_padding CUR Strings[145]
#define acs_chars CUR Strings[146]
#define plab_norm CUR Strings[147]
#define key_btab CUR Strings[148]
#define enter_xon_mode CUR Strings[149]
#define exit_xon_mode CUR Strings[150]
#define enter_am_mode CUR Strings[151]
#define exit_am_mode CUR Strings[152]
#define xon_character CUR Strings[153]
#define xoff_character CUR Strings[154]
#define ena_acs CUR Strings[155]
#define label_on CUR Strings[156]
#define label_off CUR Strings[157]
#define key_beg CUR Strings[158]
#define key_cancel CUR Strings[159]
#define key_close CUR Strings[160]
#define key_command CUR Strings[161]
#define key_copy CUR Strings[162]
#define key_create CUR Strings[163]
#define key_end CUR Strings[164]
#define key_enter CUR Strings[165]
#define key_exit CUR Strings[166]
#define key_find CUR Strings[167]
#define key_help CUR Strings[168]
#define key_mark CUR Strings[169]
#define key_message CUR Strings[170]
#define key_move CUR Strings[171]
#define key_next CUR Strings[172]
#define key_open CUR Strings[173]
#define key_options CUR Strings[174]
#define key_previous CUR Strings[175]
#define key_print CUR Strings[176]
#define key_redo CUR Strings[177]
#define key_reference CUR Strings[178]
#define key_refresh CUR Strings[179]
#define key_replace CUR Strings[180]
#define key_restart CUR Strings[181]
#define key_resume CUR Strings[182]
#define key_save CUR Strings[183]
#define key_suspend CUR Strings[184]
#define key_undo CUR Strings[185]
#define key_sbeg CUR Strings[186]
#define key_scancel CUR Strings[187]
#define key_scommand CUR Strings[188]
#define key_scopy CUR Strings[189]
#define key_screate CUR Strings[190]
#define key_sdc CUR Strings[191]
#define key_sdl CUR Strings[192]
#define key_select CUR Strings[193]
#define key_send CUR Strings[194]
#define key_seol CUR Strings[195]
#define key_sexit CUR Strings[196]
#define key_sfind CUR Strings[197]
#define key_shelp CUR Strings[198]
#define key_shome CUR Strings[199]
#define key_sic CUR Strings[200]
#define key_sleft CUR Strings[201]
#define key_smessage CUR Strings[202]
#define key_smove CUR Strings[203]
#define key_snext CUR Strings[204]
#define key_soptions CUR Strings[205]
#define key_sprevious CUR Strings[206]
#define key_sprint CUR Strings[207]
#define key_sredo CUR Strings[208]
#define key_sreplace CUR Strings[209]
#define key_sright CUR Strings[210]
#define key_srsume CUR Strings[211]
#define key_ssave CUR Strings[212]
#define key_ssuspend CUR Strings[213]
#define key_sundo CUR Strings[214]
#define req_for_input CUR Strings[215]
/* From key_f11 at 216 the function keys run in order, so key_fN for N from 11 to 63 is Strings[205
   + N]: key_f63 is 205 + 63 = 268. */
#define key_f11 CUR Strings[216]
#define key_f12 CUR Strings[217]
#define key_f13 CUR Strings[218]
#define key_f14 CUR Strings[219]
#define key_f15 CUR Strings[220]
#define key_f16 CUR Strings[221]
#define key_f17 CUR Strings[222]
#define key_f18 CUR Strings[223]
#define key_f19 CUR Strings[224]
#define key_f20 CUR Strings[225]
#define key_f21 CUR Strings[226]
#define key_f22 CUR Strings[227]
#define key_f23 CUR Strings[228]
#define key_f24 CUR Strings[229]
#define key_f25 CUR Strings[230]
#define key_f26 CUR Strings[231]
#define key_f27 CUR Strings[232]
#define key_f28 CUR Strings[233]
#define key_f29 CUR Strings[234]
#define key_f30 CUR Strings[235]
#define key_f31 CUR Strings[236]
#define key_f32 CUR Strings[237]
#define key_f33 CUR Strings[238]
#define key_f34 CUR Strings[239]
#define key_f35 CUR Strings[240]
#define key_f36 CUR Strings[241]
#define key_f37 CUR Strings[242]
#define key_f38 CUR Strings[243]
#define key_f39 CUR Strings[244]
#define key_f40 CUR Strings[245]
#define key_f41 CUR Strings[246]
#define key_f42 CUR Strings[247]
#define key_f43 CUR Strings[248]
#define key_f44 CUR Strings[249]
#define key_f45 CUR Strings[250]
#define key_f46 CUR Strings[251]
#define key_f47 CUR Strings[252]
#define key_f48 CUR Strings[253]
#define key_f49 CUR Strings[254]
#define key_f50 CUR Strings[255]
#define key_f51 CUR Strings[256]
#define key_f52 CUR Strings[257]
#define key_f53 CUR Strings[258]
#define key_f54 CUR Strings[259]
#define key_f55 CUR Strings[260]
#define key_f56 CUR Strings[261]
#define key_f57 CUR Strings[262]
#define key_f58 CUR Strings[263]
#define key_f59 CUR Strings[264]
#define key_f60 CUR Strings[265]
#define key_f61 CUR Strings[266]
#define key_f62 CUR Strings[267]
#define key_f63 CUR Strings[268]
#define clr_bol CUR Strings[269]
#define clear_margins CUR Strings[270]
#define set_left_margin CUR Strings[271]
#define set_right_margin CUR Strings[272]
#define label_format CUR Strings[273]
#define set_clock CUR Strings[274]
#define display_clock CUR Strings[275]
#define remove_clock CUR Strings[276]
#define create_window CUR Strings[277]
#define goto_window CUR Strings[278]
#define hangup CUR Strings[279]
#define dial_phone CUR Strings[280]
#define quick_dial CUR Strings[281]
#define tone CUR Strings[282]
#define pulse CUR Strings[283]
#define flash_hook CUR Strings[284]
#define fixed_pause CUR Strings[285]
#define wait_tone CUR Strings[286]
#define user0 CUR Strings[287]
#define user1 CUR Strings[288]
#define user2 CUR Strings[289]
#define user3 CUR Strings[290]
#define user4 CUR Strings[291]
#define user5 CUR Strings[292]
#define user6 CUR Strings[293]
#define user7 CUR Strings[294]
#define user8 CUR Strings[295]
#define user9 CUR Strings[296]
#define orig_pair CUR Strings[297]
#define orig_colors CUR Strings[298]
#define initialize_color CUR Strings[299]
#define initialize_pair CUR Strings[300]
#define set_color_pair CUR Strings[301]
/* set_foreground and set_background, like set_a_foreground and set_a_background further on, take a
   color number through tparm, from 0 to max_colors minus 1. */
#define set_foreground CUR Strings[302]
#define set_background CUR Strings[303]
#define change_char_pitch CUR Strings[304]
#define change_line_pitch CUR Strings[305]
#define change_res_horz CUR Strings[306]
#define change_res_vert CUR Strings[307]
#define define_char CUR Strings[308]
#define enter_doublewide_mode CUR Strings[309]
#define enter_draft_quality CUR Strings[310]
#define enter_italics_mode CUR Strings[311]
#define enter_leftward_mode CUR Strings[312]
#define enter_micro_mode CUR Strings[313]
#define enter_near_letter_quality CUR Strings[314]
#define enter_normal_quality CUR Strings[315]
#define enter_shadow_mode CUR Strings[316]
#define enter_subscript_mode CUR Strings[317]
#define enter_superscript_mode CUR Strings[318]
#define enter_upward_mode CUR Strings[319]
#define exit_doublewide_mode CUR Strings[320]
#define exit_italics_mode CUR Strings[321]
#define exit_leftward_mode CUR Strings[322]
#define exit_micro_mode CUR Strings[323]
#define exit_shadow_mode CUR Strings[324]
#define exit_subscript_mode CUR Strings[325]
#define exit_superscript_mode CUR Strings[326]
#define exit_upward_mode CUR Strings[327]
#define micro_column_address CUR Strings[328]
#define micro_down CUR Strings[329]
#define micro_left CUR Strings[330]
#define micro_right CUR Strings[331]
#define micro_row_address CUR Strings[332]
#define micro_up CUR Strings[333]
#define order_of_pins CUR Strings[334]
#define parm_down_micro CUR Strings[335]
#define parm_left_micro CUR Strings[336]
#define parm_right_micro CUR Strings[337]
#define parm_up_micro CUR Strings[338]
#define select_char_set CUR Strings[339]
#define set_bottom_margin CUR Strings[340]
#define set_bottom_margin_parm CUR Strings[341]
#define set_left_margin_parm CUR Strings[342]
#define set_right_margin_parm CUR Strings[343]
#define set_top_margin CUR Strings[344]
#define set_top_margin_parm CUR Strings[345]
#define start_bit_image CUR Strings[346]
#define start_char_set_def CUR Strings[347]
#define stop_bit_image CUR Strings[348]
#define stop_char_set_def CUR Strings[349]
#define subscript_characters CUR Strings[350]
#define superscript_characters CUR Strings[351]
#define these_cause_cr CUR Strings[352]
#define zero_motion CUR Strings[353]
#define char_set_names CUR Strings[354]
#define key_mouse CUR Strings[355]
#define mouse_info CUR Strings[356]
#define req_mouse_pos CUR Strings[357]
#define get_mouse CUR Strings[358]
#define set_a_foreground CUR Strings[359]
#define set_a_background CUR Strings[360]
#define pkey_plab CUR Strings[361]
#define device_type CUR Strings[362]
#define code_set_init CUR Strings[363]
#define set0_des_seq CUR Strings[364]
#define set1_des_seq CUR Strings[365]
#define set2_des_seq CUR Strings[366]
#define set3_des_seq CUR Strings[367]
#define set_lr_margin CUR Strings[368]
#define set_tb_margin CUR Strings[369]
#define bit_image_repeat CUR Strings[370]
#define bit_image_newline CUR Strings[371]
#define bit_image_carriage_return CUR Strings[372]
#define color_names CUR Strings[373]
#define define_bit_image_region CUR Strings[374]
#define end_bit_image_region CUR Strings[375]
#define set_color_band CUR Strings[376]
#define set_page_length CUR Strings[377]
#define display_pc_char CUR Strings[378]
#define enter_pc_charset_mode CUR Strings[379]
#define exit_pc_charset_mode CUR Strings[380]
#define enter_scancode_mode CUR Strings[381]
#define exit_scancode_mode CUR Strings[382]
#define pc_term_options CUR Strings[383]
#define scancode_escape CUR Strings[384]
#define alt_scancode_esc CUR Strings[385]
#define enter_horizontal_hl_mode CUR Strings[386]
#define enter_left_hl_mode CUR Strings[387]
#define enter_low_hl_mode CUR Strings[388]
#define enter_right_hl_mode CUR Strings[389]
#define enter_top_hl_mode CUR Strings[390]
#define enter_vertical_hl_mode CUR Strings[391]
#define set_a_attributes CUR Strings[392]
/* set_pglen_inch at 393 is the last string with a macro; indices 394 to 413 fill out STRCOUNT 414. */
#define set_pglen_inch CUR Strings[393]

/* The names of the predefined capabilities: terminfo's, termcap's and the long ones above, in the same order. */
extern NCURSES_CONST char *const boolnames[];
/* Each table lines up with the index the macros use: boolnames[0], boolcodes[0] and boolfnames[0]
   all name the capability that auto_left_margin reads, and strnames[10] names the one that
   cursor_address reads. */
extern NCURSES_CONST char *const boolcodes[];
extern NCURSES_CONST char *const boolfnames[];
extern NCURSES_CONST char *const numnames[];
extern NCURSES_CONST char *const numcodes[];
extern NCURSES_CONST char *const numfnames[];
extern NCURSES_CONST char *const strnames[];
extern NCURSES_CONST char *const strcodes[];
extern NCURSES_CONST char *const strfnames[];

/* Setting up a terminal: OK or ERR, with the reason in *errret (1 found, 0 not found or generic, -1 no database). */
extern int setupterm(NCURSES_CONST char *term, int filedes, int *errret);
/* For setupterm and restartterm alike, a null errret makes a failure print a message and exit the
   program instead of returning ERR. */
extern int restartterm(NCURSES_CONST char *term, int filedes, int *errret);
/* set_curterm makes nterm the current terminal and returns the previous one, so every capability
   macro reads nterm's description afterward; keeping the returned pointer lets the caller switch
   back. */
extern TERMINAL *set_curterm(TERMINAL *nterm);
/* After del_curterm on the current terminal, no capability macro may be used until another
   terminal is set up or made current. */
extern int del_curterm(TERMINAL *oterm);
extern char *termname(void);

/* Capabilities by name: -1 for a boolean or number the terminal lacks or that is no such capability; for a string,
   NULL when the terminal lacks it and (char *)-1 when it is no string capability. */
extern int tigetflag(NCURSES_CONST char *capname);
extern int tigetnum(NCURSES_CONST char *capname);
/* A tigetstr result has to be compared with (char *)-1 as well as NULL before it is dereferenced
   or handed to tparm or tputs. */
extern char *tigetstr(NCURSES_CONST char *capname);

/* Parameters put into a capability, and the result written out with its padding. */
#if NCURSES_TPARM_VARARGS
extern char *tparm(NCURSES_CONST char *str, ...);
#else
/* Without varargs, every call passes all nine longs, with the unused ones as 0. Either form
   returns a buffer that the next tparm call overwrites, so write or copy the result before calling
   tparm again. */
extern char *tparm(NCURSES_CONST char *str, long p1, long p2, long p3, long p4, long p5, long p6, long p7, long p8,
                   long p9);
#endif
/* tputs hands each character of str to putc and acts on padding such as $<5> along the way; affcnt
   is the number of lines affected, which scales padding given per line. */
extern int tputs(const char *str, int affcnt, int (*putc)(int));
/* putp is tputs of str with affcnt 1, writing through putchar to standard output. */
extern int putp(const char *str);

/* The termcap interface over the same database. */
extern int tgetent(char *bp, const char *name);
extern int tgetflag(NCURSES_CONST char *id);
extern int tgetnum(NCURSES_CONST char *id);
/* tgetstr takes the two-letter termcap code from strcodes, not the terminfo name. A non-null area
   points into the caller's buffer; the call copies the string there and advances the pointer. */
extern char *tgetstr(NCURSES_CONST char *id, char **area);
/* tgoto takes the column before the row, the reverse of passing row and column to tparm with
   cursor_address, so swapping them moves the cursor to the wrong place. */
extern char *tgoto(const char *cap, int col, int row);

#ifdef __cplusplus
}
#endif

#endif /* NCURSES_TERM_H_incl */
