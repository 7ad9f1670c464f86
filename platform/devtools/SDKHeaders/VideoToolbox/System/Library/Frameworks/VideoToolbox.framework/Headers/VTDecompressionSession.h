/* VTDecompressionSession.h: sessions that decode compressed video frames into image buffers, handed to a callback
 * or a block, and whether the hardware decodes a codec. */
#ifndef VTDECOMPRESSIONSESSION_H
#define VTDECOMPRESSIONSESSION_H

#include <CoreMedia/CoreMedia.h>
#include <CoreVideo/CoreVideo.h>
#include <VideoToolbox/VTBase.h>
#include <VideoToolbox/VTErrors.h>
#include <VideoToolbox/VTSession.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CM_BRIDGED_TYPE(id) OpaqueVTDecompressionSession *VTDecompressionSessionRef;

/* Called once per frame given to DecodeFrame; imageBuffer is NULL when status is an error, the
   frame was dropped or kVTDecodeFrame_DoNotOutputFrame was set. */
typedef void (*VTDecompressionOutputCallback)(void *_Nullable decompressionOutputRefCon,
                                              void *_Nullable sourceFrameRefCon, OSStatus status,
                                              VTDecodeInfoFlags infoFlags, CVImageBufferRef _Nullable imageBuffer,
                                              CMTime presentationTimeStamp, CMTime presentationDuration);

/* Bundles the callback with its refcon so Create takes one pointer; pass NULL for the record to
   use the output handler variant. */
struct VTDecompressionOutputCallbackRecord {
    VTDecompressionOutputCallback _Nullable decompressionOutputCallback;
    void *_Nullable decompressionOutputRefCon;
};
typedef struct VTDecompressionOutputCallbackRecord VTDecompressionOutputCallbackRecord;

typedef void (^VTDecompressionOutputHandler)(OSStatus status, VTDecodeInfoFlags infoFlags,
                                             CVImageBufferRef _Nullable imageBuffer, CMTime presentationTimeStamp,
                                             CMTime presentationDuration);

VT_EXPORT CFTypeID VTDecompressionSessionGetTypeID(void) API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* videoFormatDescription describes the compressed stream and destinationImageBufferAttributes the
   wanted output, such as pixel format; the session comes back owned by the caller. */
VT_EXPORT OSStatus VTDecompressionSessionCreate(
    CFAllocatorRef _Nullable allocator, CMVideoFormatDescriptionRef videoFormatDescription,
    CFDictionaryRef _Nullable videoDecoderSpecification, CFDictionaryRef _Nullable destinationImageBufferAttributes,
    const VTDecompressionOutputCallbackRecord *_Nullable outputCallback,
    CF_RETURNS_RETAINED VTDecompressionSessionRef _Nullable *_Nonnull decompressionSessionOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
VT_EXPORT void VTDecompressionSessionInvalidate(VTDecompressionSessionRef session)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* With kVTDecodeFrame_EnableAsynchronousDecompression the call may return before the frame is
   decoded, which infoFlagsOut reports with kVTDecodeInfo_Asynchronous. */
VT_EXPORT OSStatus VTDecompressionSessionDecodeFrame(VTDecompressionSessionRef session, CMSampleBufferRef sampleBuffer,
                                                     VTDecodeFrameFlags decodeFlags, void *_Nullable sourceFrameRefCon,
                                                     VTDecodeInfoFlags *_Nullable infoFlagsOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
VT_EXPORT OSStatus VTDecompressionSessionDecodeFrameWithOutputHandler(VTDecompressionSessionRef session,
                                                                      CMSampleBufferRef sampleBuffer,
                                                                      VTDecodeFrameFlags decodeFlags,
                                                                      VTDecodeInfoFlags *_Nullable infoFlagsOut,
                                                                      VTDecompressionOutputHandler outputHandler)
    API_AVAILABLE(macos(10.11), ios(9.0), tvos(10.2));
/* Emits frames the decoder holds back for reordering, without waiting for them. */
VT_EXPORT OSStatus VTDecompressionSessionFinishDelayedFrames(VTDecompressionSessionRef session)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* True when the session can keep decoding after the stream switches to newFormatDesc; on false a
   new session is needed. */
VT_EXPORT Boolean VTDecompressionSessionCanAcceptFormatDescription(VTDecompressionSessionRef session,
                                                                   CMFormatDescriptionRef newFormatDesc)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* Returns only after every pending asynchronous frame has been output, so it belongs before
   Invalidate to drain the session. */
VT_EXPORT OSStatus VTDecompressionSessionWaitForAsynchronousFrames(VTDecompressionSessionRef session)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));
/* Gives a black frame in the session's output format, owned by the caller. */
VT_EXPORT OSStatus VTDecompressionSessionCopyBlackPixelBuffer(
    VTDecompressionSessionRef session, CF_RETURNS_RETAINED CVPixelBufferRef _Nullable *_Nonnull pixelBufferOut)
    API_AVAILABLE(macos(10.8), ios(8.0), tvos(10.2));

/* Whether the system decodes the codec in hardware. */
VT_EXPORT Boolean VTIsHardwareDecodeSupported(CMVideoCodecType codecType)
    API_AVAILABLE(macos(10.13), ios(11.0), tvos(11.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* VTDECOMPRESSIONSESSION_H */
