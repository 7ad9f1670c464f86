/* UTType.h: uniform type identifiers: creating them from tags, comparing them, and their declarations, which iOS
   declares in Mobile Core Services and macOS in Core Services. */
#include <CoreServices/UTType.h>
