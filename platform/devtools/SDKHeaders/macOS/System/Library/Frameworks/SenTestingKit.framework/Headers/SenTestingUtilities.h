/* SenTestingUtilities.h: the framework's export marker and the message composer of the assertion macros. */
#import <Foundation/Foundation.h>

#if defined(__cplusplus)
#define SENTEST_EXPORT extern "C"
#else
#define SENTEST_EXPORT extern
#endif

/* The failure message of an assertion: the format and its arguments as one string (nil when there is no format). */
SENTEST_EXPORT NSString *STComposeString(NSString *format, ...) NS_FORMAT_FUNCTION(1, 2);

/* The default value and environment keys of the test rig. */
SENTEST_EXPORT NSString *const SenTestedUnitPath;
SENTEST_EXPORT NSString *const SenTestScopeKey;
SENTEST_EXPORT NSString *const SenTestScopeAll;
SENTEST_EXPORT NSString *const SenTestScopeNone;
SENTEST_EXPORT NSString *const SenTestScopeSelf;
