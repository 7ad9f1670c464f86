/*
 * AvailabilityMacros.h: the macOS version constants MAC_OS_X_VERSION_10_x, the deployment target and SDK version
 * under their older names, and the AVAILABLE_MAC_OS_X_VERSION_..._AND_LATER family of attributes.
 */
#ifndef __AVAILABILITYMACROS__
#define __AVAILABILITYMACROS__
#pragma once

#include <Availability.h>

/* Gives each macOS release an integer constant that #if lines can compare. It also aliases the
   deployment target and SDK bounds as MAC_OS_X_VERSION_MIN_REQUIRED and MAX_ALLOWED. Last, it
   defines attribute macros that tag declarations with macOS availability. The constants and bounds
   are plain integers meant for preprocessor tests. The attribute macros expand to clang
   availability attributes that spell their own version tokens, so editing a constant changes no
   attribute and the reverse. The bounds come from the double-underscore macros when those are
   defined, and from fixed defaults otherwise. */
#define MAC_OS_X_VERSION_10_0 1000
/* Releases 10.0 to 10.9 use a four-digit form, 1000 plus ten times the minor number: 10.1 gives
   1010 and 10.9 gives 1090. The minor number has only one digit, so this form has no room for a
   patch number or a two-digit minor. */
#define MAC_OS_X_VERSION_10_1 1010
#define MAC_OS_X_VERSION_10_2 1020
#define MAC_OS_X_VERSION_10_3 1030
#define MAC_OS_X_VERSION_10_4 1040
#define MAC_OS_X_VERSION_10_5 1050
#define MAC_OS_X_VERSION_10_6 1060
#define MAC_OS_X_VERSION_10_7 1070
#define MAC_OS_X_VERSION_10_8 1080
#define MAC_OS_X_VERSION_10_9 1090
/* From 10.10 on the form is major times 10000, plus minor times 100, plus patch: 10*10000 + 10*100
   + 0 = 101000. Ordering still holds across the switch, since 1090 (10.9) is less than 101000, so
   >= tests rank 10.10 above 10.9. Arithmetic that splits a value into fields differs between the
   forms: 1090 / 100 is 10, but 101000 / 100 is 1010. */
#define MAC_OS_X_VERSION_10_10 101000
#define MAC_OS_X_VERSION_10_11 101100
#define MAC_OS_X_VERSION_10_12 101200
#define MAC_OS_X_VERSION_10_13 101300
#define MAC_OS_X_VERSION_10_14 101400
#define MAC_OS_X_VERSION_10_15 101500
/* 10.16 is 101600. That is below 110000 (11.0), so a test against MAC_OS_VERSION_11_0 stays false
   for it. */
#define MAC_OS_X_VERSION_10_16 101600
/* Patch releases fill the last two digits: 10.10.3 is 101003. A test such as MIN_REQUIRED >=
   MAC_OS_X_VERSION_10_10_3 accepts 101003, 101004 and everything from 101100 up, but rejects
   101000 through 101002. */
#define MAC_OS_X_VERSION_10_10_1 101001
#define MAC_OS_X_VERSION_10_10_2 101002
#define MAC_OS_X_VERSION_10_10_3 101003
#define MAC_OS_X_VERSION_10_10_4 101004
#define MAC_OS_X_VERSION_10_11_1 101101
#define MAC_OS_X_VERSION_10_11_2 101102
#define MAC_OS_X_VERSION_10_11_3 101103
#define MAC_OS_X_VERSION_10_11_4 101104
#define MAC_OS_X_VERSION_10_12_1 101201
#define MAC_OS_X_VERSION_10_12_2 101202
#define MAC_OS_X_VERSION_10_12_3 101203
#define MAC_OS_X_VERSION_10_12_4 101204
#define MAC_OS_X_VERSION_10_13_1 101301
#define MAC_OS_X_VERSION_10_13_2 101302
#define MAC_OS_X_VERSION_10_13_3 101303
#define MAC_OS_X_VERSION_10_13_4 101304
#define MAC_OS_X_VERSION_10_14_1 101401
#define MAC_OS_X_VERSION_10_14_2 101402
#define MAC_OS_X_VERSION_10_14_3 101403
#define MAC_OS_X_VERSION_10_14_4 101404
#define MAC_OS_X_VERSION_10_15_1 101501
#define MAC_OS_X_VERSION_10_15_2 101502
#define MAC_OS_X_VERSION_10_15_3 101503
#define MAC_OS_X_VERSION_10_15_4 101504
/* From 11 the names drop the X but keep the six-digit form with the major first. 11.3 is 11*10000
   + 3*100 = 110300. Every constant in this run ends in 00, because all of them are minor releases. */
#define MAC_OS_VERSION_11_0 110000
#define MAC_OS_VERSION_11_1 110100
#define MAC_OS_VERSION_11_2 110200
#define MAC_OS_VERSION_11_3 110300
#define MAC_OS_VERSION_11_4 110400
#define MAC_OS_VERSION_11_5 110500
#define MAC_OS_VERSION_12_0 120000
#define MAC_OS_VERSION_12_1 120100
#define MAC_OS_VERSION_12_2 120200
#define MAC_OS_VERSION_12_3 120300
#define MAC_OS_VERSION_12_4 120400
#define MAC_OS_VERSION_12_5 120500
#define MAC_OS_VERSION_13_0 130000
#define MAC_OS_VERSION_13_1 130100
#define MAC_OS_VERSION_13_2 130200
#define MAC_OS_VERSION_13_3 130300
#define MAC_OS_VERSION_13_4 130400
#define MAC_OS_VERSION_13_5 130500
#define MAC_OS_VERSION_14_0 140000
#define MAC_OS_VERSION_14_1 140100
#define MAC_OS_VERSION_14_2 140200
#define MAC_OS_VERSION_14_3 140300
#define MAC_OS_VERSION_14_4 140400
#define MAC_OS_VERSION_14_5 140500
/* The 15.x constants run to 150500, which is above the fixed maximum chosen further down for
   non-macOS builds. On such builds, a test against any 15.x constant after 15.0 comes out false. */
#define MAC_OS_VERSION_15_0 150000
#define MAC_OS_VERSION_15_1 150100
#define MAC_OS_VERSION_15_2 150200
#define MAC_OS_VERSION_15_3 150300
#define MAC_OS_VERSION_15_4 150400
#define MAC_OS_VERSION_15_5 150500

#if defined(__MAC_OS_X_VERSION_MIN_REQUIRED)
/* Only the minimum is tested here, and both names are aliased when it exists. Availability.h is
   included above because this #if is evaluated at this point in the file. */
#define MAC_OS_X_VERSION_MIN_REQUIRED __MAC_OS_X_VERSION_MIN_REQUIRED
/* This line relies on the double-underscore maximum being defined whenever the minimum is. An
   identifier that is not defined would read as 0 in a later #if. */
#define MAC_OS_X_VERSION_MAX_ALLOWED __MAC_OS_X_VERSION_MAX_ALLOWED
#else
/*
 * Other platforms have no macOS deployment target. As in the SDK, the minimum then depends on the architecture
 * (10.4 on Intel, 10.5 elsewhere) and the maximum is the SDK's macOS version, so that code testing these macros on
 * iOS takes the branch for current systems, as it does in Xcode.
 */
#if defined(__x86_64__) || defined(__i386__)
#define MAC_OS_X_VERSION_MIN_REQUIRED MAC_OS_X_VERSION_10_4
#else
/* Non-Intel builds without a macOS target get 1050. There, MIN_REQUIRED >= MAC_OS_X_VERSION_10_5
   is true (1050 >= 1050) and MIN_REQUIRED < MAC_OS_X_VERSION_10_6 is true (1050 < 1060). Intel
   builds get 1040 instead, so for them the 10_5 test is false. */
#define MAC_OS_X_VERSION_MIN_REQUIRED MAC_OS_X_VERSION_10_5
#endif
/* Fixed at 150000 on every non-macOS build, whatever SDK is in use. MAX_ALLOWED >=
   MAC_OS_VERSION_14_0 holds (150000 >= 140000), but MAX_ALLOWED >= MAC_OS_VERSION_15_1 does not
   (150000 < 150100). */
#define MAC_OS_X_VERSION_MAX_ALLOWED MAC_OS_VERSION_15_0
#endif

/* A weak-imported symbol that is missing at run time resolves to a null address instead of
   stopping the load. Code must test the address before it calls or reads through it. */
#define WEAK_IMPORT_ATTRIBUTE __attribute__((weak_import))
/* Warns at every use on every target, with no version compared, unlike the availability-based
   macros below. */
#define DEPRECATED_ATTRIBUTE __attribute__((deprecated))
/* Takes one argument, a string literal, which clang shows in the deprecation warning. */
#define DEPRECATED_MSG_ATTRIBUTE(s) __attribute__((deprecated(s)))
/* A declaration tagged with this may still be declared, but any use of it is a compile error. */
#define UNAVAILABLE_ATTRIBUTE __attribute__((unavailable))

/* The version is written with an underscore, 10_0, which clang parses as 10.0. These tokens are
   literal text, not the integer constants above. The attribute names only macos, so it places no
   limit on use when compiling for another platform. */
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER __attribute__((availability(macos, introduced = 10_0)))
/* Sets only a deprecation version, with no introduction. Clang warns when the deployment target is
   at or above that version, so the 10_0 form warns on every macOS target. */
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_0_AND_LATER __attribute__((availability(macos, deprecated = 10_0)))
/* Introduced and deprecated at the same version, so every target able to use the declaration also
   gets the deprecation warning. */
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_0, deprecated = 10_0)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER __attribute__((availability(macos, introduced = 10_1)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_1_AND_LATER __attribute__((availability(macos, deprecated = 10_1)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_1, deprecated = 10_1)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER __attribute__((availability(macos, introduced = 10_2)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_2_AND_LATER __attribute__((availability(macos, deprecated = 10_2)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_2, deprecated = 10_2)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER __attribute__((availability(macos, introduced = 10_3)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_3_AND_LATER __attribute__((availability(macos, deprecated = 10_3)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_3, deprecated = 10_3)))
/* With the 10_4 trio and a 10.3 deployment target, the declaration counts as introduced later than
   the target, and clang can flag an unguarded use. From target 10.4 up, the 10_4 forms that carry
   a deprecation also warn (10.4 >= 10.4). */
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER __attribute__((availability(macos, introduced = 10_4)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_4_AND_LATER __attribute__((availability(macos, deprecated = 10_4)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_4, deprecated = 10_4)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER __attribute__((availability(macos, introduced = 10_5)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_5_AND_LATER __attribute__((availability(macos, deprecated = 10_5)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_5, deprecated = 10_5)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER __attribute__((availability(macos, introduced = 10_6)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_6_AND_LATER __attribute__((availability(macos, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_6, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER __attribute__((availability(macos, introduced = 10_7)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_7_AND_LATER __attribute__((availability(macos, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_7, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER __attribute__((availability(macos, introduced = 10_8)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_8_AND_LATER __attribute__((availability(macos, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_8, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER __attribute__((availability(macos, introduced = 10_9)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_9_AND_LATER __attribute__((availability(macos, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_9, deprecated = 10_9)))
/* Clang compares attribute versions field by field, so 10_10 ranks after 10_9. Neither token
   passes through the integer encodings above. */
#define AVAILABLE_MAC_OS_X_VERSION_10_10_AND_LATER __attribute__((availability(macos, introduced = 10_10)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_10_AND_LATER __attribute__((availability(macos, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_10_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_10, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_11_AND_LATER __attribute__((availability(macos, introduced = 10_11)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_11_AND_LATER __attribute__((availability(macos, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_11_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_11, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_12_AND_LATER __attribute__((availability(macos, introduced = 10_12)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_12_AND_LATER __attribute__((availability(macos, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_12_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_12, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_13_AND_LATER __attribute__((availability(macos, introduced = 10_13)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_13_AND_LATER __attribute__((availability(macos, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_13_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_13, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_14_AND_LATER __attribute__((availability(macos, introduced = 10_14)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_14_AND_LATER __attribute__((availability(macos, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_14_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_14, deprecated = 10_14)))
/* This is the last 10.x trio. The next trios cover only the .0 release of each later major. */
#define AVAILABLE_MAC_OS_X_VERSION_10_15_AND_LATER __attribute__((availability(macos, introduced = 10_15)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_10_15_AND_LATER __attribute__((availability(macos, deprecated = 10_15)))
#define AVAILABLE_MAC_OS_X_VERSION_10_15_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 10_15, deprecated = 10_15)))
/* Even for 11 and later these names keep MAC_OS_X, while the integer constants above use
   MAC_OS_VERSION. A search for one spelling will not find the other. */
#define AVAILABLE_MAC_OS_X_VERSION_11_0_AND_LATER __attribute__((availability(macos, introduced = 11_0)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_11_0_AND_LATER __attribute__((availability(macos, deprecated = 11_0)))
#define AVAILABLE_MAC_OS_X_VERSION_11_0_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 11_0, deprecated = 11_0)))
/* 12_0 follows 11_0 directly, so no macro in this family gives an introduction version such as
   11.3. */
#define AVAILABLE_MAC_OS_X_VERSION_12_0_AND_LATER __attribute__((availability(macos, introduced = 12_0)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_12_0_AND_LATER __attribute__((availability(macos, deprecated = 12_0)))
#define AVAILABLE_MAC_OS_X_VERSION_12_0_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 12_0, deprecated = 12_0)))
#define AVAILABLE_MAC_OS_X_VERSION_13_0_AND_LATER __attribute__((availability(macos, introduced = 13_0)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_13_0_AND_LATER __attribute__((availability(macos, deprecated = 13_0)))
#define AVAILABLE_MAC_OS_X_VERSION_13_0_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 13_0, deprecated = 13_0)))
/* This is the last single-version trio, and no 15.x trio exists. Every deprecation version in the
   pair macros below is at most 10_15. */
#define AVAILABLE_MAC_OS_X_VERSION_14_0_AND_LATER __attribute__((availability(macos, introduced = 14_0)))
#define DEPRECATED_IN_MAC_OS_X_VERSION_14_0_AND_LATER __attribute__((availability(macos, deprecated = 14_0)))
/* Available from 14.0 but deprecated from the start, so any target of 14.0 or more gets the
   warning. */
#define AVAILABLE_MAC_OS_X_VERSION_14_0_AND_LATER_BUT_DEPRECATED __attribute__((availability(macos, introduced = 14_0, deprecated = 14_0)))
/* Introduced in one version and deprecated in a later one. */
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_1 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_1)))
/* Each pair macro names an introduction release and a later deprecation release, both within 10.0
   to 10.15: 120 macros, one for each earlier-later pair. For 10_0 to 10_2, target 10.1 gets no
   warning, while targets from 10.2 up are warned. Each definition continues on the next line after
   the backslash, so that break must stay. */
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_2 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_2)))
/* 10_0 to 10_3: targets 10.0 to 10.2 raise no deprecation warning, and 10.3 and later do. */
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_3 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_3)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_4 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_4)))
/* 10_0 to 10_5: with a 10.4 deployment target no warning appears, and raising the target to 10.5
   turns one on. */
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_5 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_5)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_6 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_7 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_14)))
/* This is the last 10_0 pair, and every 10_0 pair shares the same introduction, so only the
   deprecation release differs among them. 10_15 is the highest deprecation release in the whole
   pair family. */
#define AVAILABLE_MAC_OS_X_VERSION_10_0_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_0, deprecated = 10_15)))
/* The 10_1 pairs start at deprecation 10_2. No macro in the family gives equal or reversed
   versions, since same-version cases are the _BUT_DEPRECATED forms above. */
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_2 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_2)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_3 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_3)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_4 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_4)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_5 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_5)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_6 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_7 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_14)))
/* This ends the 10_1 group: introduced 10.1, deprecated 10.15, so targets 10.1 to 10.14 use it
   without a deprecation warning. */
#define AVAILABLE_MAC_OS_X_VERSION_10_1_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_1, deprecated = 10_15)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_3 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_3)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_4 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_4)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_5 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_5)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_6 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_7 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_2_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_2, deprecated = 10_15)))
/* The 10_3 group has twelve pairs, deprecations 10_4 through 10_15. Here, 10.3 is the only target
   warned of neither. */
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_4 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_4)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_5 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_5)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_6 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_7 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_3_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_3, deprecated = 10_15)))
/* 10_4 to 10_5: a 10.3 target meets the introduced-later case, 10.4 meets neither case, and 10.5
   and later get the deprecation warning. */
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_5 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_5)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_6 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_7 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_4_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_4, deprecated = 10_15)))
/* The 10_5 group starts here. Each group starts one release past its introduction and ends at
   10_15, so each group has one fewer pair than the one before. */
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_6 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_6)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_7 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_5, deprecated = 10_15)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_7 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_7)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_6_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_6, deprecated = 10_15)))
/* 10_7 to 10_8 leaves 10.7 as the only target with neither introduction nor deprecation flagged. */
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_8 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_8)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_7_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_7, deprecated = 10_15)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9 \
    __attribute__((availability(macos, introduced = 10_8, deprecated = 10_9)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_8, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_8, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_8, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_8, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_8, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_8_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_8, deprecated = 10_15)))
/* The 10_9 group pairs a one-digit minor with two-digit ones. Clang's version comparison still
   orders 10_9 before 10_10, which is why deprecation at 10.10 comes after introduction at 10.9. */
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_10 \
    __attribute__((availability(macos, introduced = 10_9, deprecated = 10_10)))
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_9, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_9, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_9, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_9, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_9_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_9, deprecated = 10_15)))
/* Both versions here have two-digit minors: introduced 10.10, deprecated 10.11. That leaves a
   single-release window, at target 10.10, with no warning. */
#define AVAILABLE_MAC_OS_X_VERSION_10_10_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_11 \
    __attribute__((availability(macos, introduced = 10_10, deprecated = 10_11)))
#define AVAILABLE_MAC_OS_X_VERSION_10_10_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_10, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_10_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_10, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_10_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_10, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_10_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_10, deprecated = 10_15)))
/* The 10_11 group has four pairs, deprecations 10_12 through 10_15. */
#define AVAILABLE_MAC_OS_X_VERSION_10_11_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_12 \
    __attribute__((availability(macos, introduced = 10_11, deprecated = 10_12)))
#define AVAILABLE_MAC_OS_X_VERSION_10_11_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_11, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_11_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_11, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_11_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_11, deprecated = 10_15)))
#define AVAILABLE_MAC_OS_X_VERSION_10_12_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_13 \
    __attribute__((availability(macos, introduced = 10_12, deprecated = 10_13)))
#define AVAILABLE_MAC_OS_X_VERSION_10_12_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_12, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_12_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_12, deprecated = 10_15)))
/* The 10_13 group has two pairs: deprecated at 10.14, or at 10.15. */
#define AVAILABLE_MAC_OS_X_VERSION_10_13_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_14 \
    __attribute__((availability(macos, introduced = 10_13, deprecated = 10_14)))
#define AVAILABLE_MAC_OS_X_VERSION_10_13_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_13, deprecated = 10_15)))
/* The only 10_14 pair and the last macro. Introduced 10.14 and deprecated 10.15, so only target
   10.14 uses it without a deprecation warning. */
#define AVAILABLE_MAC_OS_X_VERSION_10_14_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_15 \
    __attribute__((availability(macos, introduced = 10_14, deprecated = 10_15)))

#endif /* __AVAILABILITYMACROS__ */
