/* VTCompressionSession.h: sessions that encode image buffers into compressed sample buffers, handed to a callback or
 * a block, with the pool of pixel buffers the encoder prefers. */
#ifndef VTCOMPRESSIONSESSION_H
#define VTCOMPRESSIONSESSION_H

#include <CoreMedia/CoreMedia.h>
#include <CoreVideo/CoreVideo.h>
#include <VideoToolbox/VTBase.h>
#include <VideoToolbox/VTErrors.h>
#include <VideoToolbox/VTSession.h>

/* Here functions follow the Core Foundation create and get rules: outputs of Create are owned by
   the caller and released with CFRelease, results of Get are not. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CM_BRIDGED_TYPE(id) OpaqueVTCompressionSession *VTCompressionSessionRef;

/* Called for each submitted frame with the refcon given to Create and the sourceFrameRefCon given
   to EncodeFrame; sampleBuffer is NULL when status is an error or infoFlags has
   kVTEncodeInfo_FrameDropped. */
typedef void (*VTCompressionOutputCallback)(void *_Nullable outputCallbackRefCon, void *_Nullable sourceFrameRefCon,
                                            OSStatus status, VTEncodeInfoFlags infoFlags,
                                            CMSampleBufferRef _Nullable sampleBuffer);

typedef void (^VTCompressionOutputHandler)(OSStatus status, VTEncodeInfoFlags infoFlags,
                                           CMSampleBufferRef _Nullable sampleBuffer);

VT_EXPORT CFTypeID VTCompressionSessionGetTypeID(void) API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* width and height are the source frame size in pixels; returns 0 on success with the session in
   compressionSessionOut. Pass a NULL outputCallback to use the output handler variant. */
VT_EXPORT OSStatus VTCompressionSessionCreate(
    CFAllocatorRef _Nullable allocator, int32_t width, int32_t height, CMVideoCodecType codecType,
    CFDictionaryRef _Nullable encoderSpecification, CFDictionaryRef _Nullable sourceImageBufferAttributes,
    CFAllocatorRef _Nullable compressedDataAllocator, VTCompressionOutputCallback _Nullable outputCallback,
    void *_Nullable outputCallbackRefCon,
    CF_RETURNS_RETAINED VTCompressionSessionRef _Nullable *_Nonnull compressionSessionOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* Call before the last CFRelease; afterwards calls on the session fail with kVTInvalidSessionErr. */
VT_EXPORT void VTCompressionSessionInvalidate(VTCompressionSessionRef session)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
VT_EXPORT CVPixelBufferPoolRef _Nullable VTCompressionSessionGetPixelBufferPool(VTCompressionSessionRef session)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
VT_EXPORT OSStatus VTCompressionSessionPrepareToEncodeFrames(VTCompressionSessionRef session)
    API_AVAILABLE(macos(10.9), ios(8.0), tvos(10.2));
/* Presentation timestamps must increase from call to call; output can come later and, with frame
   reordering allowed, in decode order. */
VT_EXPORT OSStatus VTCompressionSessionEncodeFrame(VTCompressionSessionRef session, CVImageBufferRef imageBuffer,
                                                   CMTime presentationTimeStamp, CMTime duration,
                                                   CFDictionaryRef _Nullable frameProperties,
                                                   void *_Nullable sourceFrameRefcon,
                                                   VTEncodeInfoFlags *_Nullable infoFlagsOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
VT_EXPORT OSStatus VTCompressionSessionEncodeFrameWithOutputHandler(
    VTCompressionSessionRef session, CVImageBufferRef imageBuffer, CMTime presentationTimeStamp, CMTime duration,
    CFDictionaryRef _Nullable frameProperties, VTEncodeInfoFlags *_Nullable infoFlagsOut,
    VTCompressionOutputHandler outputHandler) API_AVAILABLE(macos(10.11), ios(9.0), tvos(10.2));
/* Blocks until every frame up to the given timestamp has been emitted; kCMTimeInvalid flushes all,
   as at end of stream before Invalidate. */
VT_EXPORT OSStatus VTCompressionSessionCompleteFrames(VTCompressionSessionRef session,
                                                      CMTime completeUntilPresentationTimeStamp)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* VTCOMPRESSIONSESSION_H */
