/*
 * unicode/utf.h: code point classification (surrogates, noncharacters, planes) and the UTF-8 and UTF-16 macros.
 */
#ifndef UTF_H
#define UTF_H

#include <unicode/umachine.h>

/* Noncharacters are U+FDD0..U+FDEF plus the last two code points of each plane. Masking with
   0xfffe maps both xxFFFE and xxFFFF to 0xfffe; for example, 0x1ffff & 0xfffe = 0xfffe. */
#define U_IS_UNICODE_NONCHAR(c)                                                                                     \
    ((c) >= 0xfdd0 && ((c) <= 0xfdef || ((c) & 0xfffe) == 0xfffe) && (c) <= 0x10ffff)
/* The cast turns negative values into huge ones, so they fail the first test, and they also fail
   the signed 0xdfff < c test. The second branch rejects surrogates and noncharacters. */
#define U_IS_UNICODE_CHAR(c)                                                                                        \
    ((uint32_t)(c) < 0xd800 || (0xdfff < (c) && (c) <= 0x10ffff && !U_IS_UNICODE_NONCHAR(c)))
#define U_IS_BMP(c) ((uint32_t)(c) <= 0xffff)
/* Subtracting 0x10000 and comparing unsigned folds both bounds into one test. 0x10000..0x10ffff
   maps to 0..0xfffff, and anything lower wraps around to a huge value. */
#define U_IS_SUPPLEMENTARY(c) ((uint32_t)((c) - 0x10000) <= 0xfffff)
#define U_IS_LEAD(c) (((c) & 0xfffffc00) == 0xd800)
#define U_IS_TRAIL(c) (((c) & 0xfffffc00) == 0xdc00)
#define U_IS_SURROGATE(c) (((c) & 0xfffff800) == 0xd800)
/* Meaningful only once the value is known to be a surrogate: bit 0x400 tells a lead
   (0xd800..0xdbff) from a trail (0xdc00..0xdfff). */
#define U_IS_SURROGATE_LEAD(c) (((c) & 0x400) == 0)
#define U_IS_SURROGATE_TRAIL(c) (((c) & 0x400) != 0)

#include <unicode/utf8.h>
#include <unicode/utf16.h>

#endif /* UTF_H */
