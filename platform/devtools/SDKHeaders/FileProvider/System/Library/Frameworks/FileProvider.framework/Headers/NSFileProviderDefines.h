/* NSFileProviderDefines.h: what every header of the framework shares. */
#import <Foundation/Foundation.h>

#define FILEPROVIDER_API_AVAILABILITY_V2 API_AVAILABLE(ios(11.0), macos(10.15)) API_UNAVAILABLE(watchos, tvos)
