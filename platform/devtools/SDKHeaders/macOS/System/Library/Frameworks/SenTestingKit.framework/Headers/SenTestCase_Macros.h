/* SenTestCase_Macros.h: the assertion macros of a test case. Each evaluates its expressions once, inside @try, and
   on failure hands the running test (self) an exception made by NSException (SenTestFailureFactory) with the file,
   the line and the message composed from the description and its arguments. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/NSException_SenTestFailure.h>
#import <SenTestingKit/SenTestingUtilities.h>
#include <math.h>
#include <string.h>

#define STAssertNil(a1, description, ...)                                                                             \
    do {                                                                                                              \
        @try {                                                                                                        \
            id a1value = (a1);                                                                                        \
            if (a1value != nil) {                                                                                     \
                NSString *_expression = [NSString stringWithUTF8String:#a1];                                          \
                [self failWithException:[NSException failureInCondition:_expression                                   \
                                                                 isTrue:NO                                            \
                                                                 inFile:[NSString stringWithUTF8String:__FILE__]      \
                                                                 atLine:__LINE__                                      \
                                                        withDescription:@"%@",                                        \
                                                                        STComposeString(description, ##__VA_ARGS__)]];\
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            [self failWithException:[NSException failureInRaise:[NSString stringWithFormat:@"(%s) == nil", #a1]     \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        }                                                                                                             \
    } while (0)

#define STAssertNotNil(a1, description, ...)                                                                          \
    do {                                                                                                              \
        @try {                                                                                                        \
            id a1value = (a1);                                                                                        \
            if (a1value == nil) {                                                                                     \
                NSString *_expression = [NSString stringWithUTF8String:#a1];                                          \
                [self failWithException:[NSException failureInCondition:_expression                                   \
                                                                 isTrue:YES                                           \
                                                                 inFile:[NSString stringWithUTF8String:__FILE__]      \
                                                                 atLine:__LINE__                                      \
                                                        withDescription:@"%@",                                        \
                                                                        STComposeString(description, ##__VA_ARGS__)]];\
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            [self failWithException:[NSException failureInRaise:[NSString stringWithFormat:@"(%s) != nil", #a1]     \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        }                                                                                                             \
    } while (0)

/* The condition holds (isTrue YES) or does not (NO); the "NoThrow" forms also fail on an exception it raises. */
#define _STAssertCondition(expr, isTrueValue, description, ...)                                                      \
    do {                                                                                                              \
        BOOL _evaluatedExpression = !!(expr);                                                                         \
        if (_evaluatedExpression != (isTrueValue)) {                                                                  \
            NSString *_expression = [NSString stringWithUTF8String:#expr];                                            \
            [self failWithException:[NSException failureInCondition:_expression                                       \
                                                             isTrue:(isTrueValue)                                     \
                                                             inFile:[NSString stringWithUTF8String:__FILE__]          \
                                                             atLine:__LINE__                                          \
                                                    withDescription:@"%@",                                            \
                                                                    STComposeString(description, ##__VA_ARGS__)]];    \
        }                                                                                                             \
    } while (0)

#define STAssertTrue(expr, description, ...) _STAssertCondition(expr, YES, description, ##__VA_ARGS__)
#define STAssertFalse(expr, description, ...) _STAssertCondition(expr, NO, description, ##__VA_ARGS__)

#define _STAssertConditionNoThrow(expr, isTrueValue, description, ...)                                               \
    do {                                                                                                              \
        @try {                                                                                                        \
            _STAssertCondition(expr, isTrueValue, description, ##__VA_ARGS__);                                        \
        } @catch (id anException) {                                                                                   \
            [self failWithException:[NSException failureInRaise:[NSString stringWithFormat:@"(%s)", #expr]          \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        }                                                                                                             \
    } while (0)

#define STAssertTrueNoThrow(expr, description, ...) _STAssertConditionNoThrow(expr, YES, description, ##__VA_ARGS__)
#define STAssertFalseNoThrow(expr, description, ...) _STAssertConditionNoThrow(expr, NO, description, ##__VA_ARGS__)

#define STAssertEqualObjects(a1, a2, description, ...)                                                                \
    do {                                                                                                              \
        @try {                                                                                                        \
            id a1value = (a1);                                                                                        \
            id a2value = (a2);                                                                                        \
            if (a1value != a2value &&                                                                                 \
                !((a1value != nil) && (a2value != nil) && [(id)a1value isEqual:(id)a2value])) {                      \
                [self failWithException:[NSException failureInEqualityBetweenObject:a1value                          \
                                                                          andObject:a2value                          \
                                                                             inFile:[NSString                        \
                                                                                       stringWithUTF8String:__FILE__] \
                                                                             atLine:__LINE__                         \
                                                                    withDescription:@"%@",                           \
                                                                                    STComposeString(description,      \
                                                                                                    ##__VA_ARGS__)]]; \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            [self failWithException:[NSException failureInRaise:[NSString stringWithFormat:@"(%s) == (%s)", #a1, #a2] \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        }                                                                                                             \
    } while (0)

/* Scalars and structures of one @encode type, compared as the values NSValue boxes; a type mismatch fails. */
#define STAssertEquals(a1, a2, description, ...)                                                                      \
    do {                                                                                                              \
        @try {                                                                                                        \
            if (strcmp(@encode(__typeof__(a1)), @encode(__typeof__(a2))) != 0) {                                      \
                [self failWithException:[NSException failureInFile:[NSString stringWithUTF8String:__FILE__]           \
                                                            atLine:__LINE__                                           \
                                                   withDescription:@"Type mismatch -- %@",                            \
                                                                   STComposeString(description, ##__VA_ARGS__)]];     \
            } else {                                                                                                  \
                __typeof__(a1) a1value = (a1);                                                                        \
                __typeof__(a2) a2value = (a2);                                                                        \
                NSValue *a1encoded = [NSValue value:&a1value withObjCType:@encode(__typeof__(a1))];                   \
                NSValue *a2encoded = [NSValue value:&a2value withObjCType:@encode(__typeof__(a2))];                   \
                if (![a1encoded isEqualToValue:a2encoded]) {                                                          \
                    [self failWithException:[NSException failureInEqualityBetweenValue:a1encoded                      \
                                                                              andValue:a2encoded                      \
                                                                          withAccuracy:nil                            \
                                                                                inFile:[NSString                      \
                                                                                           stringWithUTF8String:      \
                                                                                               __FILE__]              \
                                                                                atLine:__LINE__                       \
                                                                       withDescription:@"%@",                         \
                                                                                       STComposeString(description,   \
                                                                                                       ##__VA_ARGS__)]]; \
                }                                                                                                     \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            [self failWithException:[NSException failureInRaise:[NSString stringWithFormat:@"(%s) == (%s)", #a1, #a2] \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        }                                                                                                             \
    } while (0)

/* Two numbers of one @encode type whose difference is at most the accuracy. */
#define STAssertEqualsWithAccuracy(a1, a2, accuracy, description, ...)                                               \
    do {                                                                                                              \
        @try {                                                                                                        \
            if (strcmp(@encode(__typeof__(a1)), @encode(__typeof__(a2))) != 0) {                                      \
                [self failWithException:[NSException failureInFile:[NSString stringWithUTF8String:__FILE__]           \
                                                            atLine:__LINE__                                           \
                                                   withDescription:@"Type mismatch -- %@",                            \
                                                                   STComposeString(description, ##__VA_ARGS__)]];     \
            } else {                                                                                                  \
                __typeof__(a1) a1value = (a1);                                                                        \
                __typeof__(a2) a2value = (a2);                                                                        \
                __typeof__(accuracy) accuracyvalue = (accuracy);                                                      \
                if (fabs((double)a1value - (double)a2value) > (double)accuracyvalue) {                                \
                    NSValue *a1encoded = [NSValue value:&a1value withObjCType:@encode(__typeof__(a1))];               \
                    NSValue *a2encoded = [NSValue value:&a2value withObjCType:@encode(__typeof__(a2))];               \
                    NSValue *accuracyencoded = [NSValue value:&accuracyvalue                                          \
                                                 withObjCType:@encode(__typeof__(accuracy))];                         \
                    [self failWithException:[NSException failureInEqualityBetweenValue:a1encoded                      \
                                                                              andValue:a2encoded                      \
                                                                          withAccuracy:accuracyencoded                \
                                                                                inFile:[NSString                      \
                                                                                           stringWithUTF8String:      \
                                                                                               __FILE__]              \
                                                                                atLine:__LINE__                       \
                                                                       withDescription:@"%@",                         \
                                                                                       STComposeString(description,   \
                                                                                                       ##__VA_ARGS__)]]; \
                }                                                                                                     \
            }                                                                                                         \
        } @catch (id anException) {                                                                                   \
            [self failWithException:[NSException failureInRaise:[NSString stringWithFormat:@"(%s) == (%s)", #a1, #a2] \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        }                                                                                                             \
    } while (0)

#define STFail(description, ...)                                                                                      \
    [self failWithException:[NSException failureInFile:[NSString stringWithUTF8String:__FILE__]                       \
                                                atLine:__LINE__                                                       \
                                       withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]

#define STAssertThrows(expr, description, ...)                                                                        \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (id anException) {                                                                                   \
            continue;                                                                                                 \
        }                                                                                                             \
        [self failWithException:[NSException failureInRaise:[NSString stringWithUTF8String:#expr]                    \
                                                      inFile:[NSString stringWithUTF8String:__FILE__]                \
                                                      atLine:__LINE__                                                \
                                             withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]];   \
    } while (0)

#define STAssertThrowsSpecific(expr, specificException, description, ...)                                            \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (specificException * anException) {                                                                  \
            continue;                                                                                                 \
        } @catch (id anException) {                                                                                   \
        }                                                                                                             \
        [self failWithException:[NSException failureInRaise:[NSString stringWithUTF8String:#expr]                    \
                                                      inFile:[NSString stringWithUTF8String:__FILE__]                \
                                                      atLine:__LINE__                                                \
                                             withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]];   \
    } while (0)

#define STAssertThrowsSpecificNamed(expr, specificException, aName, description, ...)                                \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (specificException * anException) {                                                                  \
            if ([aName isEqualToString:[anException name]])                                                           \
                continue;                                                                                             \
        } @catch (id anException) {                                                                                   \
        }                                                                                                             \
        [self failWithException:[NSException failureInRaise:[NSString stringWithUTF8String:#expr]                    \
                                                      inFile:[NSString stringWithUTF8String:__FILE__]                \
                                                      atLine:__LINE__                                                \
                                             withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]];   \
    } while (0)

#define STAssertNoThrow(expr, description, ...)                                                                       \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (id anException) {                                                                                   \
            [self failWithException:[NSException failureInRaise:[NSString stringWithUTF8String:#expr]                \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        }                                                                                                             \
    } while (0)

#define STAssertNoThrowSpecific(expr, specificException, description, ...)                                           \
    do {                                                                                                              \
        @try {                                                                                                        \
            (expr);                                                                                                   \
        } @catch (specificException * anException) {                                                                  \
            [self failWithException:[NSException failureInRaise:[NSString stringWithUTF8String:#expr]                \
                                                      exception:anException                                          \
                                                         inFile:[NSString stringWithUTF8String:__FILE__]             \
                                                         atLine:__LINE__                                             \
                                                withDescription:@"%@", STComposeString(description, ##__VA_ARGS__)]]; \
        } @catch (id anythingElse) {                                                                                  \
        }                                                                                                             \
    } while (0)
