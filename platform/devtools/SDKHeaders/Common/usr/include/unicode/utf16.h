/*
 * unicode/utf16.h: macros over UTF-16 strings: classifying code units, combining and splitting surrogate pairs,
 * and stepping through a string by code point.
 */
#ifndef UTF16_H
#define UTF16_H

#include <unicode/umachine.h>

/* The masks compare the top bits: 0xfc00 picks out one half of the surrogate range and 0xf800 both
   halves. Any unit outside 0xd800..0xdfff is single. */
#define U16_IS_SINGLE(c) (((c) & 0xfffff800) != 0xd800)
#define U16_IS_LEAD(c) (((c) & 0xfffffc00) == 0xd800)
#define U16_IS_TRAIL(c) (((c) & 0xfffffc00) == 0xdc00)
#define U16_IS_SURROGATE(c) (((c) & 0xfffff800) == 0xd800)
#define U16_IS_SURROGATE_LEAD(c) (((c) & 0x400) == 0)
#define U16_IS_SURROGATE_TRAIL(c) (((c) & 0x400) != 0)

/* Folds both surrogate bases and the 0x10000 plane offset into one constant, so a pair decodes
   with one shift, one add and one subtract. For example, lead 0xd83d and trail 0xde00 give
   0x360f400 + 0xde00 - 0x35fdc00 = 0x1f600. */
#define U16_SURROGATE_OFFSET ((0xd800 << 10UL) + 0xdc00 - 0x10000)
/* Does not check its inputs: lead must be a lead surrogate and trail a trail surrogate, or the
   result is not a code point. */
#define U16_GET_SUPPLEMENTARY(lead, trail) (((UChar32)(lead) << 10UL) + (UChar32)(trail) - U16_SURROGATE_OFFSET)
/* 0xd7c0 is 0xd800 minus 0x10000 >> 10 (0x40), so one add removes the plane offset and adds the
   lead base. For example, 0x1f600 >> 10 = 0x7d, and 0x7d + 0xd7c0 = 0xd83d. */
#define U16_LEAD(supplementary) (UChar)(((supplementary) >> 10) + 0xd7c0)
/* The low ten bits go under the trail base. For example, 0x1f600 & 0x3ff = 0x200, and 0x200 |
   0xdc00 = 0xde00. */
#define U16_TRAIL(supplementary) (UChar)(((supplementary) & 0x3ff) | 0xdc00)
#define U16_LENGTH(c) ((uint32_t)(c) <= 0xffff ? 1 : 2)
#define U16_MAX_LENGTH 2

/* Requires well-formed input: a lead unit takes the next unit as its trail without checking that
   unit or the end of the string. */
#define U16_NEXT_UNSAFE(s, i, c)                                                                                    \
    do {                                                                                                            \
        (c) = (s)[(i)++];                                                                                           \
        if (U16_IS_LEAD(c)) {                                                                                       \
            (c) = U16_GET_SUPPLEMENTARY((c), (s)[(i)++]);                                                           \
        }                                                                                                           \
    } while (0)

/* A lead unit that is not followed by a trail, or that sits at length, is left in c as a lone
   surrogate, with i just past it. With a negative length the i != length test never stops the
   read, so that works only on a NUL-terminated string, since NUL is not a trail. */
#define U16_NEXT(s, i, length, c)                                                                                   \
    do {                                                                                                            \
        (c) = (s)[(i)++];                                                                                           \
        if (U16_IS_LEAD(c)) {                                                                                       \
            uint16_t __c2;                                                                                          \
            if ((i) != (length) && U16_IS_TRAIL(__c2 = (s)[(i)])) {                                                 \
                ++(i);                                                                                              \
                (c) = U16_GET_SUPPLEMENTARY((c), __c2);                                                             \
            }                                                                                                       \
        }                                                                                                           \
    } while (0)

/* Writes one or two units with no capacity or validity check. The caller must leave room for two
   units and pass a value no larger than 0x10ffff. */
#define U16_APPEND_UNSAFE(s, i, c)                                                                                  \
    do {                                                                                                            \
        if ((uint32_t)(c) <= 0xffff) {                                                                              \
            (s)[(i)++] = (uint16_t)(c);                                                                             \
        } else {                                                                                                    \
            (s)[(i)++] = (uint16_t)(((c) >> 10) + 0xd7c0);                                                          \
            (s)[(i)++] = (uint16_t)(((c) & 0x3ff) | 0xdc00);                                                        \
        }                                                                                                           \
    } while (0)

/* A supplementary code point is written only when both units fit, that is when i + 1 < capacity.
   Otherwise, and for values above 0x10ffff or negative ones, nothing is written, i stays, and
   isError is set to TRUE. The macro never clears isError, so it accumulates over calls. A BMP
   value is written without a capacity test, so i must be below capacity. For example, capacity 4,
   i 3 and 0x1f600 fail. */
#define U16_APPEND(s, i, capacity, c, isError)                                                                      \
    do {                                                                                                            \
        if ((uint32_t)(c) <= 0xffff) {                                                                              \
            (s)[(i)++] = (uint16_t)(c);                                                                             \
        } else if ((uint32_t)(c) <= 0x10ffff && (i) + 1 < (capacity)) {                                             \
            (s)[(i)++] = (uint16_t)(((c) >> 10) + 0xd7c0);                                                          \
            (s)[(i)++] = (uint16_t)(((c) & 0x3ff) | 0xdc00);                                                        \
        } else {                                                                                                    \
            (isError) = TRUE;                                                                                       \
        }                                                                                                           \
    } while (0)

/* The increment sits inside the test, so i always moves by at least one unit. It moves by a second
   unit only when the first was a lead and a trail follows before length. */
#define U16_FWD_1(s, i, length)                                                                                     \
    do {                                                                                                            \
        if (U16_IS_LEAD((s)[(i)++]) && (i) != (length) && U16_IS_TRAIL((s)[(i)])) {                                 \
            ++(i);                                                                                                  \
        }                                                                                                           \
    } while (0)

/* Mirrors U16_FWD_1 backwards: i always drops by one unit. It drops by a second when that unit is
   a trail and the unit before it, at or after start, is a lead. i must be greater than start on
   entry. */
#define U16_BACK_1(s, start, i)                                                                                     \
    do {                                                                                                            \
        if (U16_IS_TRAIL((s)[--(i)]) && (i) > (start) && U16_IS_LEAD((s)[(i) - 1])) {                               \
            --(i);                                                                                                  \
        }                                                                                                           \
    } while (0)

#endif /* UTF16_H */
