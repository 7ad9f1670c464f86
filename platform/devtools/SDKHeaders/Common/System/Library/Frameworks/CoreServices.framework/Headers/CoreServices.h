/*
 * CoreServices.h: the system services below the application frameworks: the uniform type identifiers and
 * CFNetwork, and on macOS the Carbon core (files, aliases, folders, resources, memory, errors), the Apple Event
 * Manager, Launch Services, icons, file system events, the keyboard layout utilities and the identities of users and
 * groups.
 */
#ifndef __CORESERVICES__
#define __CORESERVICES__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreServices/UTType.h>
#include <CoreServices/UTCoreTypes.h>
#include <CFNetwork/CFNetwork.h>
#include <TargetConditionals.h>
#if TARGET_OS_OSX
#include <AssertMacros.h> /* the Carbon core's debugging macros */
#include <CoreServices/MacErrors.h>
#include <CoreServices/Finder.h>
#include <CoreServices/TextCommon.h>
#include <CoreServices/Script.h>
#include <CoreServices/UTCUtils.h>
#include <CoreServices/MacMemory.h>
#include <CoreServices/Components.h>
#include <CoreServices/Math64.h>
#include <CoreServices/FixMath.h>
#include <CoreServices/Endian.h>
#include <CoreServices/DriverServices.h>
#include <CoreServices/Files.h>
#include <CoreServices/Aliases.h>
#include <CoreServices/Folders.h>
#include <CoreServices/Resources.h>
#include <CoreServices/IconsCore.h>
#include <CoreServices/AE.h>
#include <CoreServices/FSEvents.h>
#include <CoreServices/Gestalt.h>
#include <CoreServices/LaunchServices.h>
#include <CoreServices/UnicodeUtilities.h>
#include <CoreServices/Metadata.h>
#include <CoreServices/BackupCore.h>
#include <CoreServices/CSIdentityAuthority.h>
#include <CoreServices/CSIdentity.h>
#include <CoreServices/CSIdentityQuery.h>
#endif

#endif /* __CORESERVICES__ */
