/*
 * AssertMacros.h: checks that jump to an exit label, or that only report, when a condition fails or an error code
 * is not zero: __Require, __Require_noErr, __Check, __Verify and their Quiet and Action forms. A failure is reported
 * through DEBUG_ASSERT_MESSAGE in debug builds (DEBUG_ASSERT_PRODUCTION_CODE 0) and silently otherwise.
 * __Check_Compile_Time checks a constant condition when compiling, as a static assertion where the language has one.
 * The same checks go by names without underscores too (verify_noerr, require_action, ...), unless the code defines
 * __ASSERT_MACROS_DEFINE_VERSIONS_WITHOUT_UNDERSCORES as 0 first.
 */
#ifndef __ASSERTMACROS__
#define __ASSERTMACROS__

#ifndef DEBUG_ASSERT_COMPONENT_NAME_STRING
/* This is only the default, used when nothing defined the name before this header was included.
   The default DEBUG_ASSERT_MESSAGE below ignores its name argument, so the value matters only to a
   replacement message macro. */
#define DEBUG_ASSERT_COMPONENT_NAME_STRING ""
#endif

#ifndef DEBUG_ASSERT_PRODUCTION_CODE
#if defined(DEBUG)
/* defined(DEBUG) tests whether DEBUG is defined at all, not its value, so even -DDEBUG=0 turns
   reporting on. Defining DEBUG_ASSERT_PRODUCTION_CODE beforehand overrides both branches. */
#define DEBUG_ASSERT_PRODUCTION_CODE 0
#else
/* Without DEBUG, the checks still run and the require forms still jump, but __ASSERT_MACROS_REPORT
   below expands to nothing, so failures are silent. */
#define DEBUG_ASSERT_PRODUCTION_CODE 1
#endif
#endif

#ifndef DEBUG_ASSERT_MESSAGE
#include <stdio.h>
#define DEBUG_ASSERT_MESSAGE(name, assertion, label, message, file, line, value)                                    \
    fprintf(stderr, "AssertMacros: %s, %s file: %s, line: %d, value: %ld\n", assertion, (message) != 0 ? message : "", \
            file, line, (long)(value))
#endif

/* A branch-prediction hint for GCC and Clang. It returns the condition's value unchanged, so it
   never alters which path is taken. */
#define __ASSERT_MACROS_EXPECT(condition, expected) __builtin_expect((condition), (expected))

#if DEBUG_ASSERT_PRODUCTION_CODE
/* Because this expands to nothing, the message and value arguments are not evaluated in production
   builds, so code must not rely on side effects inside them. The assertion or error code itself is
   evaluated before this point and still runs. */
#define __ASSERT_MACROS_REPORT(assertion, message, value)
#else
/* __FILE__ and __LINE__ expand where the check is written, because the whole chain of macros
   expands at the caller, so the report names the caller's file and line. The label passed on here
   is 0. */
#define __ASSERT_MACROS_REPORT(assertion, message, value)                                                           \
    DEBUG_ASSERT_MESSAGE(DEBUG_ASSERT_COMPONENT_NAME_STRING, assertion, 0, message, __FILE__, __LINE__, value)
#endif

/* !! turns any scalar, such as a pointer, into 0 or 1 so it can be compared with the expected
   value 1. The do { } while (0) wrapper makes the macro a single statement that takes a semicolon
   and works inside an unbraced if and else. */
#define __Check(assertion)                                                                                           \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            __ASSERT_MACROS_REPORT(#assertion, 0, 0);                                                                \
        }                                                                                                            \
    } while (0)
/* The error code is stored once in a long because it is used twice, in the test and in the report;
   check_noerr(close(fd)) therefore calls close only once. Any non-zero value counts as a failure,
   positive values included. */
#define __Check_noErr(errorCode)                                                                                     \
    do {                                                                                                             \
        long __evalOnceErrorCode = (errorCode);                                                                      \
        if (__ASSERT_MACROS_EXPECT(__evalOnceErrorCode != 0, 0)) {                                                   \
            __ASSERT_MACROS_REPORT(#errorCode " == 0 ", 0, __evalOnceErrorCode);                                     \
        }                                                                                                            \
    } while (0)
/* Same test as __Check, but in debug builds the message is printed after the assertion text. */
#define __Check_String(assertion, message)                                                                           \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            __ASSERT_MACROS_REPORT(#assertion, message, 0);                                                          \
        }                                                                                                            \
    } while (0)
/* Expands to __Check and behaves the same way. Because the expression is evaluated in every build,
   code that must always execute can go inside verify. */
#define __Verify(assertion) __Check(assertion)
#define __Verify_noErr(errorCode) __Check_noErr(errorCode)

/* The label must be in the same function. In C++, the goto must not jump past the initialisation
   of a variable that is still in scope at the label, so such variables are declared before the
   first require. */
#define __Require(assertion, exceptionLabel)                                                                         \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            __ASSERT_MACROS_REPORT(#assertion, 0, 0);                                                                \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* The action runs after the report and before the jump, inside its own braces, so it can be
   several statements separated by semicolons. A top-level comma would split the macro argument, so
   an expression containing commas needs parentheses, for example require_action(buf != NULL, exit,
   err = -1). */
#define __Require_Action(assertion, exceptionLabel, action)                                                          \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            __ASSERT_MACROS_REPORT(#assertion, 0, 0);                                                                \
            { action; }                                                                                              \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* Never reports, not even in debug builds; it suits failures that are expected and need no
   message. */
#define __Require_Quiet(assertion, exceptionLabel)                                                                   \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* On failure, the action runs and then the jump happens, with no report. */
#define __Require_Action_Quiet(assertion, exceptionLabel, action)                                                    \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            { action; }                                                                                              \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* Reports with the message in debug builds and then jumps; in production the message expression is
   not evaluated. */
#define __Require_String(assertion, exceptionLabel, message)                                                         \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            __ASSERT_MACROS_REPORT(#assertion, message, 0);                                                          \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* Like __Check_noErr, evaluates the error code once and reports its value, then jumps. A function
   that returns 0 on success and a status otherwise fits it directly, for example
   require_noerr(open_file(&f), fail). */
#define __Require_noErr(errorCode, exceptionLabel)                                                                   \
    do {                                                                                                             \
        long __evalOnceErrorCode = (errorCode);                                                                      \
        if (__ASSERT_MACROS_EXPECT(__evalOnceErrorCode != 0, 0)) {                                                   \
            __ASSERT_MACROS_REPORT(#errorCode " == 0 ", 0, __evalOnceErrorCode);                                     \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* On failure, the order is: report with the value, run the action, then jump. __evalOnceErrorCode
   is declared earlier in the same block, so the action can copy it into the caller's error
   variable. */
#define __Require_noErr_Action(errorCode, exceptionLabel, action)                                                    \
    do {                                                                                                             \
        long __evalOnceErrorCode = (errorCode);                                                                      \
        if (__ASSERT_MACROS_EXPECT(__evalOnceErrorCode != 0, 0)) {                                                   \
            __ASSERT_MACROS_REPORT(#errorCode " == 0 ", 0, __evalOnceErrorCode);                                     \
            { action; }                                                                                              \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* Uses errorCode only once, so it skips the copy into a long and compares in the expression's own
   type; nothing is reported. */
#define __Require_noErr_Quiet(errorCode, exceptionLabel)                                                             \
    do {                                                                                                             \
        if (__ASSERT_MACROS_EXPECT((errorCode) != 0, 0)) {                                                           \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* Same test as __Require_noErr_Quiet, with the action run before the jump. */
#define __Require_noErr_Action_Quiet(errorCode, exceptionLabel, action)                                              \
    do {                                                                                                             \
        if (__ASSERT_MACROS_EXPECT((errorCode) != 0, 0)) {                                                           \
            { action; }                                                                                              \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* The negated forms wrap the argument in !( ), which keeps ncheck(a || b) as !(a || b). Because #
   stringizes the argument as written, the report shows the negation: ncheck(p) fails with the text
   "!(p)". */
#define __nCheck(assertion) __Check(!(assertion))
/* Jumps when the condition is true, the reverse of __Require. */
#define __nRequire(assertion, exceptionLabel) __Require(!(assertion), exceptionLabel)
#define __nRequire_Quiet(assertion, exceptionLabel) __Require_Quiet(!(assertion), exceptionLabel)

/* The forms with a message or an action, made from those above. */
#define __Debug_String(message) __ASSERT_MACROS_REPORT("", message, 0)
/* The error-code check with a message; as in the other noerr forms, the value is stored once and
   printed with the report. */
#define __Check_noErr_String(errorCode, message)                                                                     \
    do {                                                                                                             \
        long __evalOnceErrorCode = (errorCode);                                                                      \
        if (__ASSERT_MACROS_EXPECT(__evalOnceErrorCode != 0, 0)) {                                                   \
            __ASSERT_MACROS_REPORT(#errorCode " == 0 ", message, __evalOnceErrorCode);                               \
        }                                                                                                            \
    } while (0)
#define __Verify_String(assertion, message) __Check_String(assertion, message)
#define __Verify_noErr_String(errorCode, message) __Check_noErr_String(errorCode, message)
/* Runs the action on failure but does not jump, so execution continues after the check, unlike the
   require forms. */
#define __Verify_Action(assertion, action)                                                                           \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            __ASSERT_MACROS_REPORT(#assertion, 0, 0);                                                                \
            { action; }                                                                                              \
        }                                                                                                            \
    } while (0)
/* Error-code version of __Verify_Action: it reports with the value, runs the action, and then
   carries on. */
#define __Verify_noErr_Action(errorCode, action)                                                                     \
    do {                                                                                                             \
        long __evalOnceErrorCode = (errorCode);                                                                      \
        if (__ASSERT_MACROS_EXPECT(__evalOnceErrorCode != 0, 0)) {                                                   \
            __ASSERT_MACROS_REPORT(#errorCode " == 0 ", 0, __evalOnceErrorCode);                                     \
            { action; }                                                                                              \
        }                                                                                                            \
    } while (0)
/* On failure, the order is: report with the message, run the action, then jump. */
#define __Require_Action_String(assertion, exceptionLabel, action, message)                                          \
    do {                                                                                                             \
        if (!__ASSERT_MACROS_EXPECT(!!(assertion), 1)) {                                                             \
            __ASSERT_MACROS_REPORT(#assertion, message, 0);                                                          \
            { action; }                                                                                              \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
#define __Require_noErr_String(errorCode, exceptionLabel, message)                                                   \
    do {                                                                                                             \
        long __evalOnceErrorCode = (errorCode);                                                                      \
        if (__ASSERT_MACROS_EXPECT(__evalOnceErrorCode != 0, 0)) {                                                   \
            __ASSERT_MACROS_REPORT(#errorCode " == 0 ", message, __evalOnceErrorCode);                               \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
/* The full form: the error code is stored once, then a failure reports the value and message, runs
   the action and jumps. */
#define __Require_noErr_Action_String(errorCode, exceptionLabel, action, message)                                    \
    do {                                                                                                             \
        long __evalOnceErrorCode = (errorCode);                                                                      \
        if (__ASSERT_MACROS_EXPECT(__evalOnceErrorCode != 0, 0)) {                                                   \
            __ASSERT_MACROS_REPORT(#errorCode " == 0 ", message, __evalOnceErrorCode);                               \
            { action; }                                                                                              \
            goto exceptionLabel;                                                                                     \
        }                                                                                                            \
    } while (0)
#define __nCheck_String(assertion, message) __Check_String(!(assertion), message)
/* Runs the action and jumps when the condition is true. */
#define __nRequire_Action(assertion, exceptionLabel, action) __Require_Action(!(assertion), exceptionLabel, action)
#define __nRequire_Action_Quiet(assertion, exceptionLabel, action)                                                   \
    __Require_Action_Quiet(!(assertion), exceptionLabel, action)
/* Jumps when the condition is true, printing the message in debug builds; the parameter is named
   string but is passed on as the message. */
#define __nRequire_String(assertion, exceptionLabel, string) __Require_String(!(assertion), exceptionLabel, string)

/* The names without underscores that older code uses (verify_noerr, require_action, ...), defined unless the code
   asks for the underscored ones alone by defining __ASSERT_MACROS_DEFINE_VERSIONS_WITHOUT_UNDERSCORES as 0. */
#ifndef __ASSERT_MACROS_DEFINE_VERSIONS_WITHOUT_UNDERSCORES
#define __ASSERT_MACROS_DEFINE_VERSIONS_WITHOUT_UNDERSCORES 1
#endif
#if __ASSERT_MACROS_DEFINE_VERSIONS_WITHOUT_UNDERSCORES
/* The short names are function-like macros, so any later call written as check(...), verify(...)
   or require(...), including a call to one of the program's own functions with such a name, is
   rewritten. Code with such names defines __ASSERT_MACROS_DEFINE_VERSIONS_WITHOUT_UNDERSCORES as 0
   before including this header. */
#define debug_string(message) __Debug_String(message)
#define check(assertion) __Check(assertion)
#define check_noerr(errorCode) __Check_noErr(errorCode)
#define check_string(assertion, message) __Check_String(assertion, message)
#define check_noerr_string(errorCode, message) __Check_noErr_String(errorCode, message)
#define ncheck(assertion) __nCheck(assertion)
#define ncheck_string(assertion, message) __nCheck_String(assertion, message)
/* check and verify expand to the same code, so verify also evaluates its assertion in production
   builds. */
#define verify(assertion) __Verify(assertion)
#define verify_noerr(errorCode) __Verify_noErr(errorCode)
#define verify_string(assertion, message) __Verify_String(assertion, message)
#define verify_noerr_string(errorCode, message) __Verify_noErr_String(errorCode, message)
#define verify_action(assertion, action) __Verify_Action(assertion, action)
#define verify_noerr_action(errorCode, action) __Verify_noErr_Action(errorCode, action)
/* require and the other lowercase jump forms keep the goto in production builds, so cleanup at the
   label runs whether or not reporting is compiled in. */
#define require(assertion, exceptionLabel) __Require(assertion, exceptionLabel)
#define require_action(assertion, exceptionLabel, action) __Require_Action(assertion, exceptionLabel, action)
#define require_quiet(assertion, exceptionLabel) __Require_Quiet(assertion, exceptionLabel)
#define require_action_quiet(assertion, exceptionLabel, action) __Require_Action_Quiet(assertion, exceptionLabel, action)
#define require_string(assertion, exceptionLabel, message) __Require_String(assertion, exceptionLabel, message)
#define require_action_string(assertion, exceptionLabel, action, message)                                            \
    __Require_Action_String(assertion, exceptionLabel, action, message)
/* The noerr forms treat only 0 as success. A call that returns a positive value on success, such
   as a byte count, needs require with an explicit comparison rather than require_noerr. */
#define require_noerr(errorCode, exceptionLabel) __Require_noErr(errorCode, exceptionLabel)
#define require_noerr_action(errorCode, exceptionLabel, action) __Require_noErr_Action(errorCode, exceptionLabel, action)
#define require_noerr_quiet(errorCode, exceptionLabel) __Require_noErr_Quiet(errorCode, exceptionLabel)
#define require_noerr_action_quiet(errorCode, exceptionLabel, action)                                                 \
    __Require_noErr_Action_Quiet(errorCode, exceptionLabel, action)
#define require_noerr_string(errorCode, exceptionLabel, message) __Require_noErr_String(errorCode, exceptionLabel, message)
#define require_noerr_action_string(errorCode, exceptionLabel, action, message)                                      \
    __Require_noErr_Action_String(errorCode, exceptionLabel, action, message)
/* nrequire and its variants jump when the condition holds, for code that bails out on a true
   condition. */
#define nrequire(assertion, exceptionLabel) __nRequire(assertion, exceptionLabel)
#define nrequire_action(assertion, exceptionLabel, action) __nRequire_Action(assertion, exceptionLabel, action)
#define nrequire_quiet(assertion, exceptionLabel) __nRequire_Quiet(assertion, exceptionLabel)
#define nrequire_action_quiet(assertion, exceptionLabel, action) __nRequire_Action_Quiet(assertion, exceptionLabel, action)
#define nrequire_string(assertion, exceptionLabel, string) __nRequire_String(assertion, exceptionLabel, string)
/* check_compile_time can be defined here, before __Check_Compile_Time, because macros expand only
   where they are used; the definition below is in place by then. */
#define check_compile_time(expr) __Check_Compile_Time(expr)
#endif

#ifndef __Check_Compile_Time
#if defined(__cplusplus) && __cplusplus >= 201103L
/* C++11 and later use static_assert with a fixed message string, so expr must be a constant
   expression. */
#define __Check_Compile_Time(expr) static_assert(expr, "__Check_Compile_Time")
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
/* C11 and later use _Static_assert in the same way. */
#define __Check_Compile_Time(expr) _Static_assert(expr, "__Check_Compile_Time")
#else
/* In other language versions, a true expr declares an extern int array of size 1, and a false one
   asks for size -1, which the compiler rejects. For example, check_compile_time(sizeof(int) == 4)
   gives int compile_time_assert_failed[1] where int is 4 bytes. Being extern, the array reserves
   no storage, and each use redeclares the same array with the same type, so many checks can share
   the name. */
#define __Check_Compile_Time(expr) extern int compile_time_assert_failed[(expr) ? 1 : -1] __attribute__((unused))
#endif
#endif

#endif /* __ASSERTMACROS__ */
