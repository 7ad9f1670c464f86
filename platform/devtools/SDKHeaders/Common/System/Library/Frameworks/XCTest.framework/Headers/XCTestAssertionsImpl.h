/*
 * XCTestAssertionsImpl.h: the primitive forms of XCTest's assertions, which the macros of XCTestAssertions.h expand
 * to. Each takes the test that records a failure and the text of each expression beside the expression, so that code
 * can write assertions of its own that report as XCTest's do. Each evaluates its expressions once, inside an
 * exception handler: a false assertion records an expected failure of the test, an exception thrown while evaluating
 * records an unexpected one. The optional arguments after the expressions are a format string and its arguments, a
 * message added to the failure.
 */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

/* XCTestCase is only forward-declared, and the handlers below take test as id, so any object or
   class passed as self is accepted. test is pasted at several places in each expansion, so it
   should be an expression without side effects, as self is. */
@class XCTestCase;

/* Here filePath, the condition of _XCTFailureHandler and both strings of _XCTDescribeFailure are
   nonnull; the format arguments and the values array may be nil. The register macros always pass a
   format, @"" followed by the caller's message. __FILE__ and __LINE__ expand where the public
   assertion is written, so a failure points at the test's own line. An unexpected failure
   describes its exception by reason, or by name when reason is nil, because an array literal
   cannot hold nil. */
NS_ASSUME_NONNULL_BEGIN

/* Records a failure of a test at a file and line. The test is typed id because the assertions pass self, which in a
 * class method of a test case (a helper that asserts) is the class: Objective-C++ converts a Class to id, not to
 * XCTestCase *. */
XCT_EXPORT void _XCTFailureHandler(id test, BOOL expected, const char *filePath, NSUInteger lineNumber,
                                   NSString *condition, NSString *_Nullable format, ...) NS_FORMAT_FUNCTION(6, 7);

/* Ends the running test as skipped. */
XCT_EXPORT void _XCTSkipHandler(id test, const char *filePath, NSUInteger lineNumber,
                                NSString *_Nullable condition, NSString *_Nullable format, ...)
    NS_FORMAT_FUNCTION(5, 6) __attribute__((noreturn));

/* The condition text of a failed assertion: its name, the text of its expressions and their values. */
XCT_EXPORT NSString *_XCTDescribeFailure(NSString *assertion, NSString *expressions,
                                         NSArray<id> *_Nullable values);

/* Each primitive below passes its statements to _XCTEvaluateAssertion as the variadic tail,
   because statements containing commas would otherwise split into several macro arguments. The
   shared helpers paste their failsWhen argument into a body that declares _xct_value, _xct_equal,
   _xct_identical, _xct_left, _xct_right and _xct_within, and failsWhen names those locals.
   Renaming one means changing every primitive that uses it. A nil becomes NSNull in failure
   arrays, and _XCTBox boxes scalars from the address of the local copies, so each expression is
   evaluated once. */
NS_ASSUME_NONNULL_END

#define _XCTRegisterFailure(test, condition, ...)                                                                   \
    _XCTFailureHandler(test, YES, __FILE__, __LINE__, condition, @"" __VA_ARGS__)
#define _XCTRegisterUnexpectedFailure(test, condition)                                                              \
    _XCTFailureHandler(test, NO, __FILE__, __LINE__, condition, @"")

/* Runs the statements of an assertion; an exception thrown by them is an unexpected failure. Each assertion is a
   statement expression, so that it can stand as an operand of the conditional operator. */
#define _XCTEvaluateAssertion(test, assertion, expressions, ...)                                                    \
    ({                                                                                                               \
        @try {                                                                                                       \
            __VA_ARGS__                                                                                              \
        } @catch (NSException * _xct_exception) {                                                                    \
            _XCTRegisterUnexpectedFailure(                                                                           \
                test, _XCTDescribeFailure(assertion, expressions, @[ _xct_exception.reason ?: _xct_exception.name ])); \
        } @catch (...) {                                                                                             \
            _XCTRegisterUnexpectedFailure(test, _XCTDescribeFailure(assertion, expressions, nil));                  \
        }                                                                                                            \
    })

#define _XCTBox(boxed) [NSValue value:(const void *)&(boxed) withObjCType:@encode(__typeof__(boxed))]

/* The text of two expressions, for the description of a failure. */
#define _XCTExpressionsText(expressionStr1, expressionStr2)                                                        \
    [NSString stringWithFormat:@"%@, %@", (expressionStr1), (expressionStr2)]

/* Records the failure of an assertion of two expressions, with their values (an array, in parentheses). */
#define _XCTRegisterComparisonFailure(test, assertion, expressionStr1, expressionStr2, values, ...)                \
    _XCTRegisterFailure(test,                                                                                     \
                        _XCTDescribeFailure(assertion, _XCTExpressionsText(expressionStr1, expressionStr2), values),  \
                        __VA_ARGS__)

#define _XCTPrimitiveFail(test, ...) _XCTRegisterFailure(test, @"failed", __VA_ARGS__)

#define _XCTPrimitiveAssertNil(test, expression, expressionStr, ...)                                                \
    _XCTEvaluateAssertion(test, @"XCTAssertNil", expressionStr,                                                     \
                          id _xct_value = (expression);                                                              \
                          if (_xct_value != nil) {                                                                   \
                              _XCTRegisterFailure(test,                                                              \
                                                  _XCTDescribeFailure(@"XCTAssertNil", expressionStr, @[ _xct_value ]), \
                                                  __VA_ARGS__);                                                      \
                          })

#define _XCTPrimitiveAssertNotNil(test, expression, expressionStr, ...)                                             \
    _XCTEvaluateAssertion(test, @"XCTAssertNotNil", expressionStr,                                                  \
                          id _xct_value = (expression);                                                              \
                          if (_xct_value == nil) {                                                                   \
                              _XCTRegisterFailure(test, _XCTDescribeFailure(@"XCTAssertNotNil", expressionStr, nil), \
                                                  __VA_ARGS__);                                                      \
                          })

/* A condition: true when failsWhen is false of the boolean value of the expression, _xct_value. */
#define _XCTAssertCondition(test, assertion, failsWhen, expression, expressionStr, ...)                            \
    _XCTEvaluateAssertion(test, assertion, expressionStr,                                                           \
                          BOOL _xct_value = !!(expression);                                                          \
                          if (failsWhen) {                                                                           \
                              _XCTRegisterFailure(test, _XCTDescribeFailure(assertion, expressionStr, nil),          \
                                                  __VA_ARGS__);                                                      \
                          })

#define _XCTPrimitiveAssertTrue(test, expression, expressionStr, ...)                                               \
    _XCTAssertCondition(test, @"XCTAssertTrue", !_xct_value, expression, expressionStr, __VA_ARGS__)
#define _XCTPrimitiveAssertFalse(test, expression, expressionStr, ...)                                              \
    _XCTAssertCondition(test, @"XCTAssertFalse", _xct_value, expression, expressionStr, __VA_ARGS__)

/* Objects: equal when both are nil or -isEqual: says so. */
#define _XCTAssertObjects(test, assertion, failsWhen, expression1, expressionStr1, expression2, expressionStr2, ...) \
    _XCTEvaluateAssertion(test, assertion, _XCTExpressionsText(expressionStr1, expressionStr2),                     \
                          id _xct_left = (expression1);                                                              \
                          id _xct_right = (expression2);                                                             \
                          BOOL _xct_equal = _xct_left == _xct_right || [(id)_xct_left isEqual:_xct_right];          \
                          if (failsWhen) {                                                                           \
                              _XCTRegisterComparisonFailure(test, assertion, expressionStr1, expressionStr2,         \
                                                            (@[ _xct_left ?: [NSNull null],                         \
                                                                _xct_right ?: [NSNull null] ]),                      \
                                                            __VA_ARGS__);                                            \
                          })

#define _XCTPrimitiveAssertEqualObjects(test, expression1, expressionStr1, expression2, expressionStr2, ...)       \
    _XCTAssertObjects(test, @"XCTAssertEqualObjects", !_xct_equal, expression1, expressionStr1, expression2,        \
                      expressionStr2, __VA_ARGS__)
#define _XCTPrimitiveAssertNotEqualObjects(test, expression1, expressionStr1, expression2, expressionStr2, ...)    \
    _XCTAssertObjects(test, @"XCTAssertNotEqualObjects", _xct_equal, expression1, expressionStr1, expression2,      \
                      expressionStr2, __VA_ARGS__)

/* Objects: identical when both expressions are the same object, or both nil. */
#define _XCTAssertIdentity(test, assertion, failsWhen, expression1, expressionStr1, expression2, expressionStr2, ...) \
    _XCTEvaluateAssertion(test, assertion, _XCTExpressionsText(expressionStr1, expressionStr2),                     \
                          id _xct_left = (expression1);                                                              \
                          id _xct_right = (expression2);                                                             \
                          BOOL _xct_identical = _xct_left == _xct_right;                                            \
                          if (failsWhen) {                                                                           \
                              _XCTRegisterComparisonFailure(test, assertion, expressionStr1, expressionStr2,         \
                                                            (@[ _xct_left ?: [NSNull null],                         \
                                                                _xct_right ?: [NSNull null] ]),                      \
                                                            __VA_ARGS__);                                            \
                          })

#define _XCTPrimitiveAssertIdentical(test, expression1, expressionStr1, expression2, expressionStr2, ...)          \
    _XCTAssertIdentity(test, @"XCTAssertIdentical", !_xct_identical, expression1, expressionStr1, expression2,      \
                       expressionStr2, __VA_ARGS__)
#define _XCTPrimitiveAssertNotIdentical(test, expression1, expressionStr1, expression2, expressionStr2, ...)       \
    _XCTAssertIdentity(test, @"XCTAssertNotIdentical", _xct_identical, expression1, expressionStr1, expression2,    \
                       expressionStr2, __VA_ARGS__)

/* Scalars (and pointers) compared with an operator; the values keep their own types. */
#define _XCTAssertCompare(test, assertion, failsWhen, expression1, expressionStr1, expression2, expressionStr2, ...) \
    _XCTEvaluateAssertion(test, assertion, _XCTExpressionsText(expressionStr1, expressionStr2),                     \
                          __typeof__(expression1) _xct_left = (expression1);                                        \
                          __typeof__(expression2) _xct_right = (expression2);                                       \
                          if (failsWhen) {                                                                           \
                              _XCTRegisterComparisonFailure(test, assertion, expressionStr1, expressionStr2,         \
                                                            (@[ _XCTBox(_xct_left), _XCTBox(_xct_right) ]),         \
                                                            __VA_ARGS__);                                            \
                          })

#define _XCTPrimitiveAssertEqual(test, expression1, expressionStr1, expression2, expressionStr2, ...)              \
    _XCTAssertCompare(test, @"XCTAssertEqual", _xct_left != _xct_right, expression1, expressionStr1, expression2,   \
                      expressionStr2, __VA_ARGS__)
#define _XCTPrimitiveAssertNotEqual(test, expression1, expressionStr1, expression2, expressionStr2, ...)           \
    _XCTAssertCompare(test, @"XCTAssertNotEqual", _xct_left == _xct_right, expression1, expressionStr1, expression2, \
                      expressionStr2, __VA_ARGS__)
#define _XCTPrimitiveAssertGreaterThan(test, expression1, expressionStr1, expression2, expressionStr2, ...)        \
    _XCTAssertCompare(test, @"XCTAssertGreaterThan", !(_xct_left > _xct_right), expression1, expressionStr1,        \
                      expression2, expressionStr2, __VA_ARGS__)
#define _XCTPrimitiveAssertGreaterThanOrEqual(test, expression1, expressionStr1, expression2, expressionStr2, ...) \
    _XCTAssertCompare(test, @"XCTAssertGreaterThanOrEqual", !(_xct_left >= _xct_right), expression1, expressionStr1, \
                      expression2, expressionStr2, __VA_ARGS__)
#define _XCTPrimitiveAssertLessThan(test, expression1, expressionStr1, expression2, expressionStr2, ...)           \
    _XCTAssertCompare(test, @"XCTAssertLessThan", !(_xct_left < _xct_right), expression1, expressionStr1,           \
                      expression2, expressionStr2, __VA_ARGS__)
#define _XCTPrimitiveAssertLessThanOrEqual(test, expression1, expressionStr1, expression2, expressionStr2, ...)    \
    _XCTAssertCompare(test, @"XCTAssertLessThanOrEqual", !(_xct_left <= _xct_right), expression1, expressionStr1,   \
                      expression2, expressionStr2, __VA_ARGS__)

/* Within accuracy: the distance of the values is at most the accuracy (NaN never is). */
#define _XCTAssertAccuracy(test, assertion, failsWhen, expression1, expressionStr1, expression2, expressionStr2,   \
                           accuracy, ...)                                                                            \
    _XCTEvaluateAssertion(test, assertion, _XCTExpressionsText(expressionStr1, expressionStr2),                     \
                          __typeof__(expression1) _xct_left = (expression1);                                        \
                          __typeof__(expression2) _xct_right = (expression2);                                       \
                          __typeof__(accuracy) _xct_accuracy = (accuracy);                                           \
                          BOOL _xct_within = ((_xct_left > _xct_right) ? (_xct_left - _xct_right)                    \
                                                                       : (_xct_right - _xct_left)) <= _xct_accuracy; \
                          if (failsWhen) {                                                                           \
                              _XCTRegisterComparisonFailure(test, assertion, expressionStr1, expressionStr2,         \
                                                            (@[ _XCTBox(_xct_left), _XCTBox(_xct_right) ]),         \
                                                            __VA_ARGS__);                                            \
                          })

#define _XCTPrimitiveAssertEqualWithAccuracy(test, expression1, expressionStr1, expression2, expressionStr2,       \
                                             accuracy, accuracyStr, ...)                                             \
    _XCTAssertAccuracy(test, @"XCTAssertEqualWithAccuracy", !_xct_within, expression1, expressionStr1, expression2, \
                       expressionStr2, accuracy, __VA_ARGS__)
#define _XCTPrimitiveAssertNotEqualWithAccuracy(test, expression1, expressionStr1, expression2, expressionStr2,    \
                                                accuracy, accuracyStr, ...)                                          \
    _XCTAssertAccuracy(test, @"XCTAssertNotEqualWithAccuracy", _xct_within, expression1, expressionStr1,            \
                       expression2, expressionStr2, accuracy, __VA_ARGS__)

/* Exceptions: whether evaluating the expression throws (one of a class, of a name). */
#define _XCTPrimitiveAssertThrows(test, expression, expressionStr, ...)                                             \
    ({                                                                                                               \
        BOOL _xct_caught = NO;                                                                                       \
        @try {                                                                                                       \
            (void)(expression);                                                                                      \
        } @catch (...) {                                                                                             \
            _xct_caught = YES;                                                                                       \
        }                                                                                                            \
        if (!_xct_caught) {                                                                                          \
            _XCTRegisterFailure(test, _XCTDescribeFailure(@"XCTAssertThrows", expressionStr, nil), __VA_ARGS__);     \
        }                                                                                                            \
    })

#define _XCTPrimitiveAssertThrowsSpecific(test, expression, expressionStr, exception_class, ...)                    \
    ({                                                                                                               \
        BOOL _xct_caught = NO;                                                                                       \
        @try {                                                                                                       \
            (void)(expression);                                                                                      \
        } @catch (exception_class * _xct_exception) {                                                               \
            (void)_xct_exception;                                                                                    \
            _xct_caught = YES;                                                                                       \
        } @catch (...) {                                                                                             \
        }                                                                                                            \
        if (!_xct_caught) {                                                                                          \
            _XCTRegisterFailure(test, _XCTDescribeFailure(@"XCTAssertThrowsSpecific", expressionStr, nil),           \
                                __VA_ARGS__);                                                                        \
        }                                                                                                            \
    })

#define _XCTPrimitiveAssertThrowsSpecificNamed(test, expression, expressionStr, exception_class, exception_name, ...)    \
    ({                                                                                                               \
        BOOL _xct_caught = NO;                                                                                       \
        @try {                                                                                                       \
            (void)(expression);                                                                                      \
        } @catch (exception_class * _xct_exception) {                                                               \
            _xct_caught = [_xct_exception.name isEqualToString:(exception_name)];                                    \
        } @catch (...) {                                                                                             \
        }                                                                                                            \
        if (!_xct_caught) {                                                                                          \
            _XCTRegisterFailure(test, _XCTDescribeFailure(@"XCTAssertThrowsSpecificNamed", expressionStr, nil),      \
                                __VA_ARGS__);                                                                        \
        }                                                                                                            \
    })

#define _XCTPrimitiveAssertNoThrow(test, expression, expressionStr, ...)                                            \
    ({                                                                                                               \
        @try {                                                                                                       \
            (void)(expression);                                                                                      \
        } @catch (...) {                                                                                             \
            _XCTRegisterFailure(test, _XCTDescribeFailure(@"XCTAssertNoThrow", expressionStr, nil), __VA_ARGS__);    \
        }                                                                                                            \
    })

#define _XCTPrimitiveAssertNoThrowSpecific(test, expression, expressionStr, exception_class, ...)                   \
    ({                                                                                                               \
        @try {                                                                                                       \
            (void)(expression);                                                                                      \
        } @catch (exception_class * _xct_exception) {                                                               \
            (void)_xct_exception;                                                                                    \
            _XCTRegisterFailure(test, _XCTDescribeFailure(@"XCTAssertNoThrowSpecific", expressionStr, nil),          \
                                __VA_ARGS__);                                                                        \
        } @catch (...) {                                                                                             \
        }                                                                                                            \
    })

#define _XCTPrimitiveAssertNoThrowSpecificNamed(test, expression, expressionStr, exception_class, exception_name, ...)   \
    ({                                                                                                               \
        @try {                                                                                                       \
            (void)(expression);                                                                                      \
        } @catch (exception_class * _xct_exception) {                                                               \
            if ([_xct_exception.name isEqualToString:(exception_name)]) {                                            \
                _XCTRegisterFailure(test, _XCTDescribeFailure(@"XCTAssertNoThrowSpecificNamed", expressionStr, nil), \
                                    __VA_ARGS__);                                                                    \
            }                                                                                                        \
        } @catch (...) {                                                                                             \
        }                                                                                                            \
    })
