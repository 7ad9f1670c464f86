/* CVBuffer.h: the buffers of Core Video and the attachments they carry. */
#ifndef __COREVIDEO_CVBUFFER_H__
#define __COREVIDEO_CVBUFFER_H__

#include <CoreVideo/CVBase.h>
#include <CoreVideo/CVReturn.h>
#include <CoreFoundation/CFDictionary.h>

/* Pointer parameters and results between this line and the matching end are non-null unless marked
   _Nullable. */
CF_ASSUME_NONNULL_BEGIN

typedef struct CV_BRIDGED_TYPE(id) __CVBuffer *CVBufferRef;
/* An image buffer is the same pointer type as a buffer, so every call in this file also accepts
   image buffers and pixel buffers. */
typedef CVBufferRef CVImageBufferRef;

/* The mode decides whether CVBufferPropagateAttachments carries an attachment over to another
   buffer or leaves it on its own buffer. */
typedef CF_ENUM(uint32_t, CVAttachmentMode) {
    kCVAttachmentMode_ShouldNotPropagate = 0,
    kCVAttachmentMode_ShouldPropagate = 1
};

CV_EXPORT CVBufferRef _Nullable CVBufferRetain(CVBufferRef _Nullable buffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT void CVBufferRelease(CF_RELEASES_ARGUMENT CVBufferRef _Nullable buffer) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT void CVBufferSetAttachment(CVBufferRef buffer, CFStringRef key, CFTypeRef value,
                                     CVAttachmentMode attachmentMode) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT void CVBufferRemoveAttachment(CVBufferRef buffer, CFStringRef key) API_AVAILABLE(macos(10.4), ios(4.0));
CV_EXPORT void CVBufferRemoveAllAttachments(CVBufferRef buffer) API_AVAILABLE(macos(10.4), ios(4.0));
/* Returns the value without a retain, so the caller must retain it to keep it. The Copy form below
   returns it already retained. */
CV_EXPORT CFTypeRef _Nullable CVBufferGetAttachment(CVBufferRef buffer, CFStringRef key,
                                                   CVAttachmentMode *_Nullable attachmentMode)
    API_DEPRECATED("Use CVBufferCopyAttachment", macos(10.4, 12.0), ios(4.0, 15.0));
/* The caller owns the result and must release it. Pass NULL for attachmentMode when the stored
   mode is not needed. */
CV_EXPORT CFTypeRef _Nullable CVBufferCopyAttachment(CVBufferRef buffer, CFStringRef key,
                                                    CVAttachmentMode *_Nullable attachmentMode)
    CF_RETURNS_RETAINED API_AVAILABLE(macos(12.0), ios(15.0));
CV_EXPORT CFDictionaryRef _Nullable CVBufferGetAttachments(CVBufferRef buffer, CVAttachmentMode attachmentMode)
    API_DEPRECATED("Use CVBufferCopyAttachments", macos(10.4, 12.0), ios(4.0, 15.0));
/* Returns a retained dictionary of only the attachments stored with the given mode. */
CV_EXPORT CFDictionaryRef _Nullable CVBufferCopyAttachments(CVBufferRef buffer, CVAttachmentMode attachmentMode)
    CF_RETURNS_RETAINED API_AVAILABLE(macos(12.0), ios(15.0));
CV_EXPORT void CVBufferSetAttachments(CVBufferRef buffer, CFDictionaryRef theAttachments,
                                      CVAttachmentMode attachmentMode) API_AVAILABLE(macos(10.4), ios(4.0));
/* Copies the attachments marked kCVAttachmentMode_ShouldPropagate from sourceBuffer onto
   destinationBuffer. */
CV_EXPORT void CVBufferPropagateAttachments(CVBufferRef sourceBuffer, CVBufferRef destinationBuffer)
    API_AVAILABLE(macos(10.4), ios(4.0));

CF_ASSUME_NONNULL_END

#endif /* __COREVIDEO_CVBUFFER_H__ */
