/* VTBase.h: how Video Toolbox exports its functions and constants. */
#ifndef VTBASE_H
#define VTBASE_H

#include <Availability.h>
#include <CoreFoundation/CoreFoundation.h>
#include <TargetConditionals.h>

#ifdef __cplusplus
#define VT_EXPORT extern "C"
#else
#define VT_EXPORT extern
#endif

#endif /* VTBASE_H */
