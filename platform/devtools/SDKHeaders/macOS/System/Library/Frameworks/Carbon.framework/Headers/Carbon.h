/* Carbon.h: the Carbon umbrella: Core Services, Application Services, the Human Interface Toolbox, the Open
   Scripting Architecture and Apple Help. */
#ifndef __CARBON__
#define __CARBON__

#include <CoreServices/CoreServices.h>
#include <ApplicationServices/ApplicationServices.h>
#include <HIToolbox/HIToolbox.h>
#include <OpenScripting/OpenScripting.h>
#include <Help/Help.h>

/* Objective-C files that include Carbon alone still declare classes with Foundation's declaration macros
   (NS_DESIGNATED_INITIALIZER, NS_UNAVAILABLE, ...) and NSObject, as they can with the SDK's Carbon. */
#if defined(__OBJC__)
#import <Foundation/NSObjCRuntime.h>
#import <Foundation/NSObject.h>
#endif

#endif /* __CARBON__ */
