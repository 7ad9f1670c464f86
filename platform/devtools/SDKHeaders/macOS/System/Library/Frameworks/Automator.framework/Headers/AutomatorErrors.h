/* AutomatorErrors.h: the error domain of Automator, and the codes of its errors. */
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

FOUNDATION_EXPORT NSString *const AMAutomatorErrorDomain API_AVAILABLE(macos(10.4));
FOUNDATION_EXPORT NSString *const AMActionErrorKey API_AVAILABLE(macos(10.4));

enum {
    AMWorkflowNewerVersionError = -100,
    AMWorkflowPropertyListInvalidError = -101,
    AMUserCanceledError = -128,
    AMNoSuchActionError = -200,
    AMActionExecutionError = -212,
    AMActionExceptionError = -213
};

NS_ASSUME_NONNULL_END
