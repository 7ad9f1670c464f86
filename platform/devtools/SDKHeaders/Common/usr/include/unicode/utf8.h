/*
 * unicode/utf8.h: macros over UTF-8 strings: classifying bytes, the length of a code point's encoding, and
 * stepping through a string by code point. The safe forms check their input: a malformed sequence gives U_SENTINEL
 * (or U+FFFD with the _OR_FFFD form) and leaves the index after its longest well-formed beginning.
 */
#ifndef UTF8_H
#define UTF8_H

#include <unicode/umachine.h>

/* A byte below 0x80 is a whole code point. */
#define U8_IS_SINGLE(c) (((c) & 0x80) == 0)
/* Lead bytes are 0xc2..0xf4. Subtracting 0xc2 and casting to uint8_t wraps lower bytes to large
   values, so one compare with 0x32 (0xf4 - 0xc2) checks both ends. As a result 0xc0, 0xc1 and
   0xf5..0xff never count as a lead. */
#define U8_IS_LEAD(c) ((uint8_t)((c) - 0xc2) <= 0x32)
/* Trail bytes are 0x80..0xbf, exactly the bytes that read as -128..-65 as int8_t, that is below
   -0x40. */
#define U8_IS_TRAIL(c) ((int8_t)(c) < -0x40)

/* Adds one for each threshold a valid lead passes, so 0xc2..0xdf give 1, 0xe0..0xef give 2 and
   0xf0..0xf4 give 3. For example, 0xe2 gives 1 + 0 + 1 = 2. ASCII, trail bytes and invalid leads
   give 0. */
#define U8_COUNT_TRAIL_BYTES(leadByte)                                                                              \
    (U8_IS_LEAD(leadByte) ? ((uint8_t)(leadByte) >= 0xe0) + ((uint8_t)(leadByte) >= 0xf0) + 1 : 0)
/* Does not validate the byte: 0xf5..0xff count 3, while 0xc0, 0xc1 and trail bytes count 0. */
#define U8_COUNT_TRAIL_BYTES_UNSAFE(leadByte)                                                                       \
    (((uint8_t)(leadByte) >= 0xc2) + ((uint8_t)(leadByte) >= 0xe0) + ((uint8_t)(leadByte) >= 0xf0))
/* Changes leadByte in place, keeping its low 6 - count bits. For count 2 the mask is (1 << 4) - 1
   = 0x0f, the payload bits of a 0xe0..0xef lead. */
#define U8_MASK_LEAD_BYTE(leadByte, countTrailBytes) ((leadByte) &= (1 << (6 - (countTrailBytes))) - 1)

/* Returns 0 for surrogates 0xd800..0xdfff, for values above 0x10ffff and, through the unsigned
   cast, for negative values. U8_APPEND relies on that 0 to reject them. */
#define U8_LENGTH(c)                                                                                                \
    ((uint32_t)(c) <= 0x7f                                                                                          \
         ? 1                                                                                                        \
         : ((uint32_t)(c) <= 0x7ff                                                                                  \
                ? 2                                                                                                 \
                : ((uint32_t)(c) <= 0xd7ff                                                                          \
                       ? 3                                                                                          \
                       : ((uint32_t)(c) <= 0xdfff || (uint32_t)(c) > 0x10ffff ? 0                                   \
                                                                              : ((uint32_t)(c) <= 0xffff ? 3 : 4)))))
/* The longest encoding, so a buffer of U8_MAX_LENGTH bytes holds any one code point. */
#define U8_MAX_LENGTH 4

/* Decodes the rest of a sequence whose lead byte was read: the trail bytes from *index on, up to length (none when
 * length is negative: the string then ends at a NUL byte, which is never a trail byte). */
static inline UChar32 __u8_next_body(const uint8_t *s, int32_t *index, int32_t length, UChar32 lead,
                                     UChar32 malformed) {
    /* Rejects bytes that cannot start a sequence: trail bytes, 0xc0 and 0xc1 (which could only
       encode ASCII in two bytes), and 0xf5 and above. index is not moved, so the caller's i stays
       just past the bad byte. */
    if (lead < 0xc2 || lead > 0xf4) {
        return malformed;
    }
    /* The number of trail bytes comes from the lead's range; for example, 0xe2 needs 2. */
    const int32_t trailBytes = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    /* 0x3f >> trailBytes is the lead's payload mask: 0x1f, 0x0f or 0x07 for 1, 2 or 3 trail bytes. */
    UChar32 value = lead & (0x3f >> trailBytes);
    for (int32_t position = 0; position < trailBytes; ++position) {
        /* Running out of input partway through a sequence is malformed. index then sits at length,
           past the trail bytes that were valid. */
        if (*index == length) {
            return malformed;
        }
        const uint8_t trail = s[*index];
        uint8_t lowest = 0x80, highest = 0xbf;
        if (position == 0) {
            /* No overlong forms, surrogates or code points beyond U+10FFFF. */
            lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
            /* For example, after 0xe0 the first trail must be 0xa0..0xbf, because 0x80..0x9f would
               encode values below U+0800. After 0xed it must be 0x80..0x9f, because 0xa0 and above
               would give surrogates. */
            highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        }
        /* The failing byte is not consumed, so the next decode starts on it. For example, 0xe2
           0x41 gives malformed with index on 0x41, and 0x41 then decodes on its own. */
        if (trail < lowest || trail > highest) {
            return malformed;
        }
        /* Each trail adds six bits. For example, 0xe2 0x82 0xac gives (((0x2 << 6) | 0x02) << 6) |
           0x2c = 0x20ac. */
        value = (value << 6) | (trail & 0x3f);
        ++*index;
    }
    return value;
}

/* Reads the byte at i as unsigned and steps past it. A non-ASCII byte goes to __u8_next_body
   through a local int32_t copy of i, and the copy is written back afterwards, so s may point to
   char or uint8_t and length must fit in int32_t. */
#define __U8_NEXT_OR(s, i, length, c, malformed)                                                                    \
    do {                                                                                                            \
        (c) = (uint8_t)(s)[(i)++];                                                                                  \
        if (!U8_IS_SINGLE(c)) {                                                                                     \
            int32_t __u8_index = (int32_t)(i);                                                                      \
            (c) = __u8_next_body((const uint8_t *)(s), &__u8_index, (int32_t)(length), (c), (malformed));          \
            (i) = __u8_index;                                                                                       \
        }                                                                                                           \
    } while (0)

/* Malformed input comes back as U_SENTINEL (-1), which no code point equals, so a caller can test
   c < 0. */
#define U8_NEXT(s, i, length, c) __U8_NEXT_OR(s, i, length, c, U_SENTINEL)
/* Decoding continues over malformed input with a replacement character, and c is then
   indistinguishable from a real U+FFFD in the input. */
#define U8_NEXT_OR_FFFD(s, i, length, c) __U8_NEXT_OR(s, i, length, c, 0xfffd)

/* Requires well-formed UTF-8: the lead's range alone picks 1, 2 or 3 following bytes, which are
   read without checking their values or the end of the string. Any non-ASCII byte below 0xe0,
   including a trail byte, takes one more byte, and 0xf0 and above take three. */
#define U8_NEXT_UNSAFE(s, i, c)                                                                                     \
    do {                                                                                                            \
        (c) = (uint8_t)(s)[(i)++];                                                                                  \
        if (!U8_IS_SINGLE(c)) {                                                                                     \
            if ((c) < 0xe0) {                                                                                       \
                (c) = (((c) & 0x1f) << 6) | ((s)[(i)++] & 0x3f);                                                    \
            } else if ((c) < 0xf0) {                                                                                \
                (c) = (((c) & 0x0f) << 12) | (((s)[(i)] & 0x3f) << 6) | ((s)[(i) + 1] & 0x3f);                      \
                (i) += 2;                                                                                           \
            } else {                                                                                                \
                (c) = (((c) & 0x07) << 18) | (((s)[(i)] & 0x3f) << 12) | (((s)[(i) + 1] & 0x3f) << 6) |             \
                      ((s)[(i) + 2] & 0x3f);                                                                        \
                (i) += 3;                                                                                           \
            }                                                                                                       \
        }                                                                                                           \
    } while (0)

/* Writes 1 to 4 bytes, chosen by the size of the value, with no capacity or validity check, so a
   surrogate is written as three bytes. The lead carries the high bits under its length marker
   (0xc0, 0xe0 or 0xf0), and each later byte carries six bits under 0x80. The nested branches share
   the final writes. For example, 0x20ac gives 0xe2, 0x82, 0xac. */
#define U8_APPEND_UNSAFE(s, i, c)                                                                                   \
    do {                                                                                                            \
        uint32_t __u8_code = (uint32_t)(c);                                                                         \
        if (__u8_code <= 0x7f) {                                                                                    \
            (s)[(i)++] = (uint8_t)__u8_code;                                                                        \
        } else {                                                                                                    \
            if (__u8_code <= 0x7ff) {                                                                               \
                (s)[(i)++] = (uint8_t)((__u8_code >> 6) | 0xc0);                                                    \
            } else {                                                                                                \
                if (__u8_code <= 0xffff) {                                                                          \
                    (s)[(i)++] = (uint8_t)((__u8_code >> 12) | 0xe0);                                               \
                } else {                                                                                            \
                    (s)[(i)++] = (uint8_t)((__u8_code >> 18) | 0xf0);                                               \
                    (s)[(i)++] = (uint8_t)(((__u8_code >> 12) & 0x3f) | 0x80);                                      \
                }                                                                                                   \
                (s)[(i)++] = (uint8_t)(((__u8_code >> 6) & 0x3f) | 0x80);                                           \
            }                                                                                                       \
            (s)[(i)++] = (uint8_t)((__u8_code & 0x3f) | 0x80);                                                      \
        }                                                                                                           \
    } while (0)

/* U8_LENGTH both validates and sizes. A length of 0 (surrogate, out of range or negative), or too
   little room, sets isError to TRUE, writes nothing and leaves i unchanged. isError is only ever
   set, never cleared. For example, capacity 10, i 8 and 0x20ac fail because 8 + 3 > 10. */
#define U8_APPEND(s, i, capacity, c, isError)                                                                       \
    do {                                                                                                            \
        const int32_t __u8_length = U8_LENGTH(c);                                                                   \
        if (__u8_length > 0 && (i) + __u8_length <= (capacity)) {                                                   \
            U8_APPEND_UNSAFE(s, i, c);                                                                              \
        } else {                                                                                                    \
            (isError) = TRUE;                                                                                       \
        }                                                                                                           \
    } while (0)

/* Skips the lead, then at most as many trail bytes as the lead calls for. It stops early at length
   or at any byte that is not in 0x80..0xbf, so ASCII or an invalid lead moves i by exactly one. It
   does not apply the narrower first-trail ranges that U8_NEXT checks. */
#define U8_FWD_1(s, i, length)                                                                                      \
    do {                                                                                                            \
        const uint8_t __u8_lead = (uint8_t)(s)[(i)++];                                                              \
        int32_t __u8_trail = U8_COUNT_TRAIL_BYTES(__u8_lead);                                                       \
        while (__u8_trail > 0 && (i) != (length) && U8_IS_TRAIL((s)[(i)])) {                                        \
            ++(i);                                                                                                  \
            --__u8_trail;                                                                                           \
        }                                                                                                           \
    } while (0)

/* Moves over up to n code points. A negative length means the string is NUL-terminated and the
   walk stops at the NUL; otherwise it stops at length. An n of zero or less does nothing. */
#define U8_FWD_N(s, i, length, n)                                                                                   \
    do {                                                                                                            \
        int32_t __u8_count = (int32_t)(n);                                                                          \
        while (__u8_count > 0 && ((length) < 0 ? (s)[(i)] != 0 : (i) < (length))) {                                 \
            U8_FWD_1(s, i, length);                                                                                 \
            --__u8_count;                                                                                           \
        }                                                                                                           \
    } while (0)

/* Moves back to the lead byte of the sequence that ends before i, when the trail bytes belong to it. */
#define U8_BACK_1(s, start, i)                                                                                      \
    do {                                                                                                            \
        if (U8_IS_TRAIL((s)[--(i)])) {                                                                              \
            int32_t __u8_back = (int32_t)(i);                                                                       \
            int32_t __u8_steps = 0;                                                                                 \
            while (__u8_back > (int32_t)(start) && __u8_steps < 3 && U8_IS_TRAIL((s)[__u8_back])) {                 \
                --__u8_back;                                                                                        \
                ++__u8_steps;                                                                                       \
            }                                                                                                       \
            if (U8_IS_LEAD((s)[__u8_back]) && U8_COUNT_TRAIL_BYTES((s)[__u8_back]) >= (int32_t)(i) - __u8_back) {   \
                (i) = __u8_back;                                                                                    \
            }                                                                                                       \
        }                                                                                                           \
    } while (0)

/* Calls U8_BACK_1 up to n times, stopping at start. Each call moves i back at least one byte and
   at most over one lead and three trails. For example, for e2 82 ac with i = 3, the call walks
   back to 0xe2, which announces 2 trails, at least the 2 that follow it, so i becomes 0. */
#define U8_BACK_N(s, start, i, n)                                                                                   \
    do {                                                                                                            \
        int32_t __u8_count = (int32_t)(n);                                                                          \
        while (__u8_count > 0 && (i) > (start)) {                                                                   \
            U8_BACK_1(s, start, i);                                                                                 \
            --__u8_count;                                                                                           \
        }                                                                                                           \
    } while (0)

/* When i sits on a trail byte, it steps one forward and lets U8_BACK_1 look for the lead. i then
   lands on the start of the sequence that contains it, or stays put when no lead claims it. s[i]
   is read, so i must be inside the string. */
#define U8_SET_CP_START(s, start, i)                                                                                \
    do {                                                                                                            \
        if (U8_IS_TRAIL((s)[(i)])) {                                                                                \
            ++(i);                                                                                                  \
            U8_BACK_1(s, start, i);                                                                                 \
        }                                                                                                           \
    } while (0)

/* Decodes the code point that ends just before i. U8_BACK_1 finds a candidate start, and U8_NEXT
   reads forward from it only up to the old i. When that read stops short of the old i, c becomes
   U_SENTINEL and i ends one byte below the old i. A malformed read that does reach the old i keeps
   c as U_SENTINEL with i at the candidate start. For example, for e2 82 with i = 2, i becomes 0
   and c becomes -1. i must be greater than start. */
#define U8_PREV(s, start, i, c)                                                                                     \
    do {                                                                                                            \
        const int32_t __u8_end = (int32_t)(i);                                                                      \
        U8_BACK_1(s, start, i);                                                                                     \
        int32_t __u8_at = (int32_t)(i);                                                                             \
        U8_NEXT(s, __u8_at, __u8_end, c);                                                                           \
        if (__u8_at != __u8_end) {                                                                                  \
            (c) = U_SENTINEL;                                                                                       \
            (i) = __u8_end - 1;                                                                                     \
        }                                                                                                           \
    } while (0)

/* Uses a copy of i, so i itself never moves. The copy goes back to the start of the sequence
   containing i, then U8_NEXT decodes forward to length from there. c is U_SENTINEL when the bytes
   there are malformed. */
#define U8_GET(s, start, i, length, c)                                                                              \
    do {                                                                                                            \
        int32_t __u8_at = (int32_t)(i);                                                                             \
        U8_SET_CP_START(s, start, __u8_at);                                                                         \
        U8_NEXT(s, __u8_at, length, c);                                                                             \
    } while (0)

#endif /* UTF8_H */
