/* MobileCoreServices.h: the uniform type identifiers of iOS, tvOS, watchOS and visionOS (those of Core Services). */
#ifndef __MOBILECORESERVICES__
#define __MOBILECORESERVICES__

#include <MobileCoreServices/UTType.h>
#include <MobileCoreServices/UTCoreTypes.h>

#endif /* __MOBILECORESERVICES__ */
