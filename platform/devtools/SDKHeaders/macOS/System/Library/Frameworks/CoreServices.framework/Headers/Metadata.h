/* Metadata.h: Spotlight's metadata items, queries and schema. */
#ifndef __METADATA__
#define __METADATA__

#include <CoreServices/MDItem.h>
#include <CoreServices/MDQuery.h>
#include <CoreServices/MDSchema.h>

#endif /* __METADATA__ */
