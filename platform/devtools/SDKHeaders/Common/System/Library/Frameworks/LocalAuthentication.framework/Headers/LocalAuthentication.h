/* LocalAuthentication.h: authenticating the device's owner with biometrics, the watch or the password. */
#import <LocalAuthentication/LAPublicDefines.h>
#import <LocalAuthentication/LAError.h>
#import <LocalAuthentication/LAContext.h>
