/* ExceptionHandling.h: catching, logging and handling exceptions and system errors that the application raises. */
#import <ExceptionHandling/NSExceptionHandler.h>
