/* UTCoreTypes.h: the uniform type identifiers of the system's types (images, text, movies, URLs...), which iOS
   declares in Mobile Core Services and macOS in Core Services. */
#include <CoreServices/UTCoreTypes.h>
