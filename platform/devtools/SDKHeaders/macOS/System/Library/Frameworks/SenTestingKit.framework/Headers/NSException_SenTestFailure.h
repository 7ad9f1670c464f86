/* NSException_SenTestFailure.h: the exceptions that describe a failed assertion, with the file and line it was
   written at. */
#import <Foundation/Foundation.h>
#import <SenTestingKit/SenTestingUtilities.h>

SENTEST_EXPORT NSString *const SenTestFailureException;
SENTEST_EXPORT NSString *const SenFailureTypeKey;
SENTEST_EXPORT NSString *const SenConditionFailure;
SENTEST_EXPORT NSString *const SenRaiseFailure;
SENTEST_EXPORT NSString *const SenEqualityFailure;
SENTEST_EXPORT NSString *const SenUnconditionalFailure;
SENTEST_EXPORT NSString *const SenTestConditionKey;
SENTEST_EXPORT NSString *const SenTestEqualityLeftKey;
SENTEST_EXPORT NSString *const SenTestEqualityRightKey;
/* Only the NSValue equality factory takes an accuracy argument. */
SENTEST_EXPORT NSString *const SenTestEqualityAccuracyKey;
SENTEST_EXPORT NSString *const SenTestFilenameKey;
SENTEST_EXPORT NSString *const SenTestLineNumberKey;
SENTEST_EXPORT NSString *const SenTestDescriptionKey;

/* lineNumber hands back an NSNumber, while the factory methods below take the line as a plain int. */
@interface NSException (SenTestFailure)
- (NSString *)filename;
- (NSNumber *)lineNumber;
- (NSString *)filePathInProject;
@end

@interface NSException (SenTestFailureFactory)
+ (NSException *)failureInFile:(NSString *)filename
                        atLine:(int)lineNumber
               withDescription:(NSString *)formatString, ... NS_FORMAT_FUNCTION(3, 4);
+ (NSException *)failureInCondition:(NSString *)condition
                             isTrue:(BOOL)isTrue
                             inFile:(NSString *)filename
                             atLine:(int)lineNumber
                    withDescription:(NSString *)formatString, ... NS_FORMAT_FUNCTION(5, 6);
+ (NSException *)failureInEqualityBetweenObject:(id)left
                                      andObject:(id)right
                                         inFile:(NSString *)filename
                                         atLine:(int)lineNumber
                                withDescription:(NSString *)formatString, ... NS_FORMAT_FUNCTION(5, 6);
+ (NSException *)failureInEqualityBetweenValue:(NSValue *)left
                                      andValue:(NSValue *)right
                                  withAccuracy:(NSValue *)accuracy
                                        inFile:(NSString *)filename
                                        atLine:(int)lineNumber
                               withDescription:(NSString *)formatString, ... NS_FORMAT_FUNCTION(6, 7);
+ (NSException *)failureInRaise:(NSString *)expression
                         inFile:(NSString *)filename
                         atLine:(int)lineNumber
                withDescription:(NSString *)formatString, ... NS_FORMAT_FUNCTION(4, 5);
+ (NSException *)failureInRaise:(NSString *)expression
                      exception:(NSException *)exception
                         inFile:(NSString *)filename
                         atLine:(int)lineNumber
                withDescription:(NSString *)formatString, ... NS_FORMAT_FUNCTION(5, 6);
/* Each factory above treats its description as a format: in NS_FORMAT_FUNCTION(m, n), m is the
   position of the format parameter and n that of the first variadic one, counting from 1; filename
   1, lineNumber 2 and formatString 3 give (3, 4), so adding a parameter before the format means
   raising both numbers. */
@end
