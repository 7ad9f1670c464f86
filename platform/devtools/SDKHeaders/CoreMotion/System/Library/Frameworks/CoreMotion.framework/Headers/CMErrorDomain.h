/* CMErrorDomain.h: the domain of Core Motion's errors, whose codes CMError lists. */
#import <CoreMotion/CMAvailability.h>

CM_EXTERN NSString *const CMErrorDomain API_AVAILABLE(ios(4.0), watchos(2.0), macos(10.15));
