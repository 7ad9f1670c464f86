/* VideoToolbox.h: hardware-accelerated video decoding and encoding: decompression and compression sessions, their
 * properties, errors and flags, and the conversion of pixel buffers to images. */
#include <VideoToolbox/VTBase.h>
#include <VideoToolbox/VTCompressionProperties.h>
#include <VideoToolbox/VTCompressionSession.h>
#include <VideoToolbox/VTDecompressionProperties.h>
#include <VideoToolbox/VTDecompressionSession.h>
#include <VideoToolbox/VTErrors.h>
#include <VideoToolbox/VTSession.h>
#include <VideoToolbox/VTUtilities.h>
