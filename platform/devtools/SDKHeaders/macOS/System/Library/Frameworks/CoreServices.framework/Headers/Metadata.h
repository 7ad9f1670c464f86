/* Metadata.h: Spotlight's metadata items, queries and schema, and the interfaces of importer plug-ins. */
#ifndef __METADATA__
#define __METADATA__

#include <CoreServices/MDItem.h>
#include <CoreServices/MDQuery.h>
#include <CoreServices/MDSchema.h>
#include <CoreServices/MDImporter.h>

#endif /* __METADATA__ */
