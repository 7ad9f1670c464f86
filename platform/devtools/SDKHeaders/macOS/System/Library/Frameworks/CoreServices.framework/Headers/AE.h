/* AE.h: the Apple Event Manager: its data model, its standard events and their object specifiers. */
#ifndef __AE__
#define __AE__

#include <CoreServices/AEDataModel.h>
#include <CoreServices/AppleEvents.h>
#include <CoreServices/AEObjects.h>
#include <CoreServices/AEPackObject.h>
#include <CoreServices/AERegistry.h>
#include <CoreServices/AEHelpers.h>

#endif /* __AE__ */
