/*
 * XCTestAssertions.h: the assertion macros of XCTest, each the primitive form of XCTestAssertionsImpl.h for the
 * running test (self) and the text of its expressions. The optional arguments after the expressions are a format
 * string and its arguments, a message added to the failure.
 */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCTestAssertionsImpl.h>

/* Records an expected failure with the condition "failed". The message is pasted after @"", so
   XCTFail() gives an empty format and XCTFail(@"got %d", n) becomes the literal @"got %d" with
   argument n. A first argument that is not a string literal does not compile. */
#define XCTFail(...) _XCTPrimitiveFail(self, __VA_ARGS__)

/* @ #expression turns the source text into an NSString literal, so XCTAssertNil(user.name) reports
   @"user.name" along with the non-nil value found. */
#define XCTAssertNil(expression, ...) _XCTPrimitiveAssertNil(self, expression, @ #expression, __VA_ARGS__)
/* Reports no value, since the only failing value is nil. */
#define XCTAssertNotNil(expression, ...) _XCTPrimitiveAssertNotNil(self, expression, @ #expression, __VA_ARGS__)
/* XCTAssert and XCTAssertTrue expand to the same primitive. The expression is reduced to a BOOL
   with !!, so any nonzero scalar or non-nil pointer passes. */
#define XCTAssert(expression, ...) _XCTPrimitiveAssertTrue(self, expression, @ #expression, __VA_ARGS__)
#define XCTAssertTrue(expression, ...) _XCTPrimitiveAssertTrue(self, expression, @ #expression, __VA_ARGS__)
/* Fails for any nonzero value; XCTAssertFalse(count) with count 2 fails. */
#define XCTAssertFalse(expression, ...) _XCTPrimitiveAssertFalse(self, expression, @ #expression, __VA_ARGS__)

/* Compares objects with -isEqual: after a pointer check that makes two nils equal; a nil side
   appears as NSNull in the failure values. */
#define XCTAssertEqualObjects(expression1, expression2, ...)                                                         \
    _XCTPrimitiveAssertEqualObjects(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
#define XCTAssertNotEqualObjects(expression1, expression2, ...)                                                      \
    _XCTPrimitiveAssertNotEqualObjects(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
/* Pointer identity only: two equal but distinct string objects fail here even when
   XCTAssertEqualObjects passes. */
#define XCTAssertIdentical(expression1, expression2, ...)                                                           \
    _XCTPrimitiveAssertIdentical(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
#define XCTAssertNotIdentical(expression1, expression2, ...)                                                        \
    _XCTPrimitiveAssertNotIdentical(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)

/* Each side keeps its own __typeof__, so == and != follow C's usual conversions, and both values
   are boxed in NSValue for the report. XCTAssertEqual(n, 3) with int n = 2 records a failure with
   the values 2 and 3. */
#define XCTAssertEqual(expression1, expression2, ...)                                                                \
    _XCTPrimitiveAssertEqual(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
#define XCTAssertNotEqual(expression1, expression2, ...)                                                             \
    _XCTPrimitiveAssertNotEqual(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
/* The failing test is !(left > right), so a NaN operand fails this and every other ordering
   assertion. */
#define XCTAssertGreaterThan(expression1, expression2, ...)                                                          \
    _XCTPrimitiveAssertGreaterThan(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
#define XCTAssertGreaterThanOrEqual(expression1, expression2, ...)                                                   \
    _XCTPrimitiveAssertGreaterThanOrEqual(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
#define XCTAssertLessThan(expression1, expression2, ...)                                                             \
    _XCTPrimitiveAssertLessThan(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)
#define XCTAssertLessThanOrEqual(expression1, expression2, ...)                                                      \
    _XCTPrimitiveAssertLessThanOrEqual(self, expression1, @ #expression1, expression2, @ #expression2, __VA_ARGS__)

/* Passes when the distance between the values is at most accuracy: 1.0 and 1.05 with accuracy 0.1
   have distance 0.05 and pass. A NaN side makes the distance NaN, so the assertion fails. */
#define XCTAssertEqualWithAccuracy(expression1, expression2, accuracy, ...)                                          \
    _XCTPrimitiveAssertEqualWithAccuracy(self, expression1, @ #expression1, expression2, @ #expression2, accuracy,   \
                                         @ #accuracy, __VA_ARGS__)
/* Fails when the distance is within accuracy, so a NaN operand passes. */
#define XCTAssertNotEqualWithAccuracy(expression1, expression2, accuracy, ...)                                       \
    _XCTPrimitiveAssertNotEqualWithAccuracy(self, expression1, @ #expression1, expression2, @ #expression2, accuracy, \
                                            @ #accuracy, __VA_ARGS__)

/* Passes if evaluating the expression throws anything. The exception is swallowed here, so it
   never becomes an unexpected failure. */
#define XCTAssertThrows(expression, ...) _XCTPrimitiveAssertThrows(self, expression, @ #expression, __VA_ARGS__)
/* Only an exception of exception_class or a subclass counts; one of another class is caught,
   discarded, and the assertion fails. */
#define XCTAssertThrowsSpecific(expression, exception_class, ...)                                                    \
    _XCTPrimitiveAssertThrowsSpecific(self, expression, @ #expression, exception_class, __VA_ARGS__)
/* Needs the class and an exact name match by isEqualToString:; an exception of the right class
   with another name fails. */
#define XCTAssertThrowsSpecificNamed(expression, exception_class, exception_name, ...)                               \
    _XCTPrimitiveAssertThrowsSpecificNamed(self, expression, @ #expression, exception_class, exception_name, __VA_ARGS__)
/* Any exception fails the assertion, recorded as an expected failure rather than through the
   unexpected-failure path. */
#define XCTAssertNoThrow(expression, ...) _XCTPrimitiveAssertNoThrow(self, expression, @ #expression, __VA_ARGS__)
/* Only exceptions of exception_class fail; exceptions of other classes are caught and dropped, and
   the assertion passes. */
#define XCTAssertNoThrowSpecific(expression, exception_class, ...)                                                   \
    _XCTPrimitiveAssertNoThrowSpecific(self, expression, @ #expression, exception_class, __VA_ARGS__)
/* Fails only for an exception of that class whose name matches; all others are swallowed. */
#define XCTAssertNoThrowSpecificNamed(expression, exception_class, exception_name, ...)                              \
    _XCTPrimitiveAssertNoThrowSpecificNamed(self, expression, @ #expression, exception_class, exception_name,          \
                                            __VA_ARGS__)

/* Skipping */
#define XCTSkip(...) _XCTSkipHandler(self, __FILE__, __LINE__, nil, @"" __VA_ARGS__)
/* do { } while (0) makes the macro a single statement, so it works after an unbraced if and takes
   a trailing semicolon. _XCTSkipHandler does not return, so code after a taken skip never runs. */
#define XCTSkipIf(expression, ...)                                                                                   \
    do {                                                                                                             \
        if ((expression)) {                                                                                          \
            _XCTSkipHandler(self, __FILE__, __LINE__, @ #expression, @"" __VA_ARGS__);                               \
        }                                                                                                            \
    } while (0)
/* Skips when the expression is false; the condition reported is the expression as written, not its
   negation. */
#define XCTSkipUnless(expression, ...)                                                                               \
    do {                                                                                                             \
        if (!(expression)) {                                                                                         \
            _XCTSkipHandler(self, __FILE__, __LINE__, @ #expression, @"" __VA_ARGS__);                               \
        }                                                                                                            \
    } while (0)
