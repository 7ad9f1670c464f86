/* SenTestCase_Macros.h: the assertion macros of a test case. Each evaluates its expressions once, inside @try, and
   on failure hands the running test (self) an exception made by NSException (SenTestFailureFactory) with the file,
   the line and the message composed from the description and its arguments. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/NSException_SenTestFailure.h>
#import <SenTestingKit/SenTestingUtilities.h>
#include <math.h>
#include <string.h>

/* The failures the assertions hand the running test, at the file and line of the assertion. */
#define _STFailCondition(expressionText, isTrueValue, description, ...)                                               \
    [self failWithException:[NSException failureInCondition:(expressionText)                                          \
                                                     isTrue:(isTrueValue)                                             \
                                                     inFile:[NSString stringWithUTF8String:__FILE__]                  \
                                                     atLine:__LINE__                                                  \
                                            withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]

/* Reports an exception caught while an assertion evaluated its operands. Every @try-wrapped
   assertion below uses it and passes two things: the caught object, and a text rebuilt from the
   operands' source, such as "(x) == nil". The composed message goes in as the argument of the
   fixed format "%@", so a percent sign inside the user's message is printed as is and not read as
   a format a second time. */
#define _STFailRaise(expressionText, raised, description, ...)                                                        \
    [self failWithException:[NSException failureInRaise:(expressionText)                                              \
                                              exception:(raised)                                                      \
                                                 inFile:[NSString stringWithUTF8String:__FILE__]                      \
                                                 atLine:__LINE__                                                      \
                                        withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]

/* Reports that an expression finished without raising the exception a Throws assertion looked for.
   Unlike the raise form it carries no exception object, so when some other exception was thrown
   and swallowed, the failure does not name it. */
#define _STFailNoRaise(expressionText, description, ...)                                                              \
    [self failWithException:[NSException failureInRaise:(expressionText)                                              \
                                                 inFile:[NSString stringWithUTF8String:__FILE__]                      \
                                                 atLine:__LINE__                                                      \
                                        withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]

/* Reports operands whose @encode strings differ, before either value is read or boxed. It carries
   no expression text, only the fixed prefix and the composed message. For example, comparing an
   int holding 1 with a double holding 1.0 fails here, because their encodings are "i" and "d",
   even though the numbers agree. */
#define _STFailTypeMismatch(description, ...)                                                                         \
    [self failWithException:[NSException failureInFile:[NSString stringWithUTF8String:__FILE__]                       \
                                                atLine:__LINE__                                                       \
                                       withDescription:@"Type mismatch -- %@",                                        \
                                                       STComposeString(description, ##__VA_ARGS__)]]

/* Reports two unequal values already boxed in NSValue, together with the boxed accuracy. The exact
   comparison passes nil for the accuracy. Both callers box only after the @encode check has
   passed, so the two values always carry one type; the accuracy form also boxes only once the
   difference exceeds the tolerance. */
#define _STFailInEquality(a1encoded, a2encoded, accuracyEncoded, description, ...)                                    \
    [self failWithException:[NSException failureInEqualityBetweenValue:(a1encoded)                                    \
                                                              andValue:(a2encoded)                                    \
                                                          withAccuracy:(accuracyEncoded)                              \
                                                                inFile:[NSString stringWithUTF8String:__FILE__]       \
                                                                atLine:__LINE__                                       \
                                                       withDescription:@"%@",                                         \
                                                                       STComposeString(description, ##__VA_ARGS__)]]

/* Evaluates a1 exactly once into an id, so the operand's side effects happen once even though its
   source text is used twice. A non-nil value fails with isTrue NO and the operand's text. An
   exception raised by the operand is caught and reported with the text "(a1) == nil". The
   do-while(0) wrapper makes the macro one statement that takes a trailing semicolon and binds
   correctly under an unbraced if. */
#define STAssertNil(a1, description, ...)                                                                             \
    do {                                                                                                              \
        @try {                                                                                                        \
            id a1value = (a1);                                                                                        \
            if (a1value != nil) {                                                                                     \
                _STFailCondition([NSString stringWithUTF8String:#a1], NO, description, ##__VA_ARGS__);                \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            _STFailRaise(([NSString stringWithFormat:@"(%s) == nil", #a1]), anException, description, ##__VA_ARGS__); \
        }                                                                                                             \
    } while (0)

/* Mirror of STAssertNil: only a nil value fails, reported with isTrue YES. An exception from the
   operand is reported with the text "(a1) != nil". */
#define STAssertNotNil(a1, description, ...)                                                                          \
    do {                                                                                                              \
        @try {                                                                                                        \
            id a1value = (a1);                                                                                        \
            if (a1value == nil) {                                                                                     \
                _STFailCondition([NSString stringWithUTF8String:#a1], YES, description, ##__VA_ARGS__);               \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            _STFailRaise(([NSString stringWithFormat:@"(%s) != nil", #a1]), anException, description, ##__VA_ARGS__); \
        }                                                                                                             \
    } while (0)

/* The condition holds (isTrue YES) or does not (NO); the "NoThrow" forms also fail on an exception it raises. */
#define _STAssertCondition(expr, isTrueValue, description, ...)                                                       \
    do {                                                                                                              \
        BOOL _evaluatedExpression = !!(expr);                                                                         \
        if (_evaluatedExpression != (isTrueValue)) {                                                                  \
            _STFailCondition([NSString stringWithUTF8String:#expr], (isTrueValue), description, ##__VA_ARGS__);       \
        }                                                                                                             \
    } while (0)

/* The double negation in _STAssertCondition maps any nonzero value to YES before the comparison.
   So a condition yielding 2, or a non-nil pointer, becomes 1 and passes instead of failing against
   YES. These plain forms have no @try: an exception from expr escapes the assertion, and the rest
   of the test method is skipped. */
#define STAssertTrue(expr, description, ...) _STAssertCondition(expr, YES, description, ##__VA_ARGS__)
/* Passes only when expr is zero, NO or nil. For example, expr 0 gives NO, which equals
   isTrueValue, so nothing is reported; expr 3 gives YES and fails. */
#define STAssertFalse(expr, description, ...) _STAssertCondition(expr, NO, description, ##__VA_ARGS__)

/* Runs the plain condition check inside @try. An exception from expr is then reported as a failure
   with the text "(expr)" instead of leaving the test method. */
#define _STAssertConditionNoThrow(expr, isTrueValue, description, ...)                                                \
    do {                                                                                                              \
        @try {                                                                                                        \
            _STAssertCondition(expr, isTrueValue, description, ##__VA_ARGS__);                                        \
        } @catch (id anException) {                                                                                   \
            _STFailRaise(([NSString stringWithFormat:@"(%s)", #expr]), anException, description, ##__VA_ARGS__);      \
        }                                                                                                             \
    } while (0)

/* Same as STAssertTrue, except that an exception from expr becomes a failure of this assertion. */
#define STAssertTrueNoThrow(expr, description, ...) _STAssertConditionNoThrow(expr, YES, description, ##__VA_ARGS__)
/* Counterpart for a condition expected to be false, with the same handling of exceptions. */
#define STAssertFalseNoThrow(expr, description, ...) _STAssertConditionNoThrow(expr, NO, description, ##__VA_ARGS__)

/* a1 is evaluated before a2, each once. The assertion passes when both are the same pointer, which
   covers both being nil, or when both are non-nil and a1value answers YES to isEqual:. So nil
   against an empty string fails without any message being sent. isEqual: goes only to the first
   operand, so the result follows that object's idea of equality. An exception from either operand
   or from isEqual: is reported with the text "(a1) == (a2)". */
#define STAssertEqualObjects(a1, a2, description, ...)                                                                \
    do {                                                                                                              \
        @try {                                                                                                        \
            id a1value = (a1);                                                                                        \
            id a2value = (a2);                                                                                        \
            if (a1value != a2value &&                                                                                 \
                !((a1value != nil) && (a2value != nil) && [(id)a1value isEqual:(id)a2value])) {                       \
                [self failWithException:[NSException failureInEqualityBetweenObject:a1value                           \
                                                                          andObject:a2value                           \
                                                                             inFile:[NSString stringWithUTF8String:__FILE__] \
                                                                             atLine:__LINE__                          \
                                                                    withDescription:@"%@",                            \
                                                                                    STComposeString(description,      \
                                                                                                    ##__VA_ARGS__)]]; \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            _STFailRaise(([NSString stringWithFormat:@"(%s) == (%s)", #a1, #a2]), anException, description,           \
                         ##__VA_ARGS__);                                                                              \
        }                                                                                                             \
    } while (0)

/* Scalars and structures of one @encode type, compared as the values NSValue boxes; a type mismatch fails. */
#define STAssertEquals(a1, a2, description, ...)                                                                      \
    do {                                                                                                              \
        @try {                                                                                                        \
            if (strcmp(@encode(__typeof__(a1)), @encode(__typeof__(a2))) != 0) {                                      \
                _STFailTypeMismatch(description, ##__VA_ARGS__);                                                      \
            } else {                                                                                                  \
                __typeof__(a1) a1value = (a1);                                                                        \
                __typeof__(a2) a2value = (a2);                                                                        \
                NSValue *a1encoded = [NSValue value:&a1value withObjCType:@encode(__typeof__(a1))];                   \
                NSValue *a2encoded = [NSValue value:&a2value withObjCType:@encode(__typeof__(a2))];                   \
                if (![a1encoded isEqualToValue:a2encoded]) {                                                          \
                    _STFailInEquality(a1encoded, a2encoded, nil, description, ##__VA_ARGS__);                         \
                }                                                                                                     \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            _STFailRaise(([NSString stringWithFormat:@"(%s) == (%s)", #a1, #a2]), anException, description,           \
                         ##__VA_ARGS__);                                                                              \
        }                                                                                                             \
    } while (0)

/* Two numbers of one @encode type whose difference is at most the accuracy. */
#define STAssertEqualsWithAccuracy(a1, a2, accuracy, description, ...)                                                \
    do {                                                                                                              \
        @try {                                                                                                        \
            if (strcmp(@encode(__typeof__(a1)), @encode(__typeof__(a2))) != 0) {                                      \
                _STFailTypeMismatch(description, ##__VA_ARGS__);                                                      \
            } else {                                                                                                  \
                __typeof__(a1) a1value = (a1);                                                                        \
                __typeof__(a2) a2value = (a2);                                                                        \
                __typeof__(accuracy) accuracyvalue = (accuracy);                                                      \
                if (fabs((double)a1value - (double)a2value) > (double)accuracyvalue) {                                \
                    NSValue *a1encoded = [NSValue value:&a1value withObjCType:@encode(__typeof__(a1))];               \
                    NSValue *a2encoded = [NSValue value:&a2value withObjCType:@encode(__typeof__(a2))];               \
                    NSValue *accuracyencoded = [NSValue value:&accuracyvalue                                          \
                                                 withObjCType:@encode(__typeof__(accuracy))];                         \
                    _STFailInEquality(a1encoded, a2encoded, accuracyencoded, description, ##__VA_ARGS__);             \
                }                                                                                                     \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            _STFailRaise(([NSString stringWithFormat:@"(%s) == (%s)", #a1, #a2]), anException, description,           \
                         ##__VA_ARGS__);                                                                              \
        }                                                                                                             \
    } while (0)

/* Fails unconditionally, with no expression text and no @try. It goes through the same
   failWithException: path as every other assertion here. */
#define STFail(description, ...)                                                                                      \
    [self failWithException:[NSException failureInFile:[NSString stringWithUTF8String:__FILE__]                       \
                                                atLine:__LINE__                                                       \
                                       withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]

/* Inside do-while(0), continue jumps to the loop test, which is false. A caught exception
   therefore leaves the macro and skips the failure below, which is reached only when expr
   completes without raising. The @catch (id) clause catches any thrown object, not only
   NSException. For example, asking an empty NSArray for objectAtIndex:5 raises, so the assertion
   passes. */
#define STAssertThrows(expr, description, ...)                                                                        \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (id anException) {                                                                                   \
            continue;                                                                                                 \
        }                                                                                                             \
        _STFailNoRaise([NSString stringWithUTF8String:#expr], description, ##__VA_ARGS__);                            \
    } while (0)

/* The first @catch matches an object of specificException or any subclass, because Objective-C
   matches @catch clauses by class membership, and leaves via continue. So passing NSException
   accepts every NSException subclass. Any other thrown object is caught by the empty second clause
   and falls through to the no-raise failure, exactly as if nothing had been thrown. */
#define STAssertThrowsSpecific(expr, specificException, description, ...)                                             \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (specificException * anException) {                                                                  \
            continue;                                                                                                 \
        } @catch (id anException) {                                                                                   \
        }                                                                                                             \
        _STFailNoRaise([NSString stringWithUTF8String:#expr], description, ##__VA_ARGS__);                            \
    } while (0)

/* An exception of the right class still fails unless its name equals aName. For example,
   objectAtIndex:5 on an empty NSArray passes with NSRangeException as aName and fails with
   NSInvalidArgumentException. If aName is nil, the isEqualToString: message to nil returns NO and
   the assertion fails. A name mismatch leaves the first @catch without continue and reaches the
   failure, as does any exception of another class. */
#define STAssertThrowsSpecificNamed(expr, specificException, aName, description, ...)                                 \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (specificException * anException) {                                                                  \
            if ([aName isEqualToString:[anException name]])                                                           \
                continue;                                                                                             \
        } @catch (id anException) {                                                                                   \
        }                                                                                                             \
        _STFailNoRaise([NSString stringWithUTF8String:#expr], description, ##__VA_ARGS__);                            \
    } while (0)

/* Any object thrown by expr fails the assertion, with the caught object attached. Unlike
   STAssertTrueNoThrow it checks no value: the expression's result is discarded, and nothing is
   reported when it completes. */
#define STAssertNoThrow(expr, description, ...)                                                                       \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (id anException) {                                                                                   \
            _STFailRaise([NSString stringWithUTF8String:#expr], anException, description, ##__VA_ARGS__);             \
        }                                                                                                             \
    } while (0)

/* Only an exception of specificException or a subclass fails. Any other thrown object is swallowed
   and the assertion passes, even though expr stopped at the throw. */
#define STAssertNoThrowSpecific(expr, specificException, description, ...)                                            \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (specificException * anException) {                                                                  \
            _STFailRaise([NSString stringWithUTF8String:#expr], anException, description, ##__VA_ARGS__);             \
        } @catch (id anythingElse) {                                                                                  \
        }                                                                                                             \
    } while (0)
