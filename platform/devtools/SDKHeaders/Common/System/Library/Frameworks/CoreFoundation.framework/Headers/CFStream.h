/* CFStream.h: read and write streams of bytes over memory, files and sockets, with run-loop clients. */
#ifndef __COREFOUNDATION_CFSTREAM__
#define __COREFOUNDATION_CFSTREAM__

#include <CoreFoundation/CFBase.h>
#include <CoreFoundation/CFString.h>
#include <CoreFoundation/CFDictionary.h>
#include <CoreFoundation/CFURL.h>
#include <CoreFoundation/CFRunLoop.h>
#include <CoreFoundation/CFError.h>
#include <CoreFoundation/CFSocket.h>
#include <dispatch/dispatch.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef CFStringRef CFStreamPropertyKey CF_EXTENSIBLE_STRING_ENUM;

/* The values run from 0 to 7 in the order listed. A stream starts NotOpen, goes through Opening to
   Open, shows Reading or Writing during a transfer, and ends AtEnd, Closed or Error. */
typedef CF_ENUM(CFIndex, CFStreamStatus) {
    kCFStreamStatusNotOpen = 0,
    kCFStreamStatusOpening,
    kCFStreamStatusOpen,
    kCFStreamStatusReading,
    kCFStreamStatusWriting,
    kCFStreamStatusAtEnd,
    kCFStreamStatusClosed,
    kCFStreamStatusError
};

/* Each flag is a separate bit to OR into the streamEvents mask of the SetClient functions; for
   example, asking for data, end and errors gives 2 | 16 | 8 = 26. */
typedef CF_OPTIONS(CFOptionFlags, CFStreamEventType) {
    kCFStreamEventNone = 0,
    kCFStreamEventOpenCompleted = 1,
    kCFStreamEventHasBytesAvailable = 2,
    kCFStreamEventCanAcceptBytes = 4,
    kCFStreamEventErrorOccurred = 8,
    kCFStreamEventEndEncountered = 16
};

/* version must be 0. info reaches every client callback. retain and release, when set, let the
   stream keep info alive while it holds it; leave them NULL to leave info unmanaged. */
typedef struct {
    CFIndex version;
    void *_Nullable info;
    void *_Nullable (*_Nullable retain)(void *_Nullable info);
    void (*_Nullable release)(void *_Nullable info);
    CFStringRef _Nullable (*_Nullable copyDescription)(void *_Nullable info);
} CFStreamClientContext;

/* Bridged, so a CFReadStreamRef can be cast to and from NSInputStream, and a CFWriteStreamRef to
   and from NSOutputStream. */
typedef struct CF_BRIDGED_MUTABLE_TYPE(NSInputStream) __CFReadStream *CFReadStreamRef;
typedef struct CF_BRIDGED_MUTABLE_TYPE(NSOutputStream) __CFWriteStream *CFWriteStreamRef;

/* Called once per event, with a single CFStreamEventType bit and the info from the context given
   to CFReadStreamSetClient. */
typedef void (*CFReadStreamClientCallBack)(CFReadStreamRef _Null_unspecified stream, CFStreamEventType type,
                                           void *_Null_unspecified clientCallBackInfo);
typedef void (*CFWriteStreamClientCallBack)(CFWriteStreamRef _Null_unspecified stream, CFStreamEventType type,
                                            void *_Null_unspecified clientCallBackInfo);

/* Copied from a stream made by CFWriteStreamCreateWithAllocatedBuffers, this gives the bytes
   written so far as a CFData. */
CF_EXPORT const CFStreamPropertyKey kCFStreamPropertyDataWritten;
/* Set to kCFBooleanTrue before opening a file write stream to append to the file instead of
   replacing it. */
CF_EXPORT const CFStreamPropertyKey kCFStreamPropertyAppendToFile;
CF_EXPORT const CFStreamPropertyKey kCFStreamPropertyFileCurrentOffset;
CF_EXPORT const CFStreamPropertyKey kCFStreamPropertySocketNativeHandle;
CF_EXPORT const CFStreamPropertyKey kCFStreamPropertySocketRemoteHostName;
CF_EXPORT const CFStreamPropertyKey kCFStreamPropertySocketRemotePortNumber;

CF_EXPORT CFTypeID CFReadStreamGetTypeID(void);
CF_EXPORT CFTypeID CFWriteStreamGetTypeID(void);
/* The bytes are not copied, so they must stay valid while the stream lives. bytesDeallocator frees
   them afterwards; kCFAllocatorNull leaves them with the caller. */
CF_EXPORT CFReadStreamRef _Null_unspecified CFReadStreamCreateWithBytesNoCopy(
    CFAllocatorRef _Null_unspecified alloc, const UInt8 *_Null_unspecified bytes, CFIndex length,
    CFAllocatorRef _Null_unspecified bytesDeallocator);
/* Writes go into the caller's buffer, at most bufferCapacity bytes in total. */
CF_EXPORT CFWriteStreamRef _Null_unspecified CFWriteStreamCreateWithBuffer(CFAllocatorRef _Null_unspecified alloc,
                                                                           UInt8 *_Null_unspecified buffer,
                                                                           CFIndex bufferCapacity);
/* The stream grows its own buffers from bufferAllocator; read the result back through
   kCFStreamPropertyDataWritten. */
CF_EXPORT CFWriteStreamRef _Null_unspecified CFWriteStreamCreateWithAllocatedBuffers(
    CFAllocatorRef _Null_unspecified alloc, CFAllocatorRef _Null_unspecified bufferAllocator);
CF_EXPORT CFReadStreamRef _Null_unspecified CFReadStreamCreateWithFile(CFAllocatorRef _Null_unspecified alloc,
                                                                       CFURLRef _Null_unspecified fileURL);
CF_EXPORT CFWriteStreamRef _Null_unspecified CFWriteStreamCreateWithFile(CFAllocatorRef _Null_unspecified alloc,
                                                                         CFURLRef _Null_unspecified fileURL);
/* Bytes written to *writeStream come out of *readStream, held in between in a transfer buffer of
   transferBufferSize bytes. */
CF_EXPORT void CFStreamCreateBoundPair(CFAllocatorRef _Null_unspecified alloc,
                                       CFReadStreamRef _Null_unspecified *_Null_unspecified readStream,
                                       CFWriteStreamRef _Null_unspecified *_Null_unspecified writeStream,
                                       CFIndex transferBufferSize);
/* Returns the two ends unopened; the connection to host and port starts when one of them is
   opened. */
CF_EXPORT void CFStreamCreatePairWithSocketToHost(CFAllocatorRef _Null_unspecified alloc,
                                                  CFStringRef _Null_unspecified host, UInt32 port,
                                                  CFReadStreamRef _Null_unspecified *_Null_unspecified readStream,
                                                  CFWriteStreamRef _Null_unspecified *_Null_unspecified writeStream);

CF_EXPORT CFStreamStatus CFReadStreamGetStatus(CFReadStreamRef _Null_unspecified stream);
CF_EXPORT CFStreamStatus CFWriteStreamGetStatus(CFWriteStreamRef _Null_unspecified stream);
/* Returns NULL when no error has occurred; otherwise the caller releases the error. */
CF_EXPORT CFErrorRef _Null_unspecified CFReadStreamCopyError(CFReadStreamRef _Null_unspecified stream);
CF_EXPORT CFErrorRef _Null_unspecified CFWriteStreamCopyError(CFWriteStreamRef _Null_unspecified stream);
/* Returns false when opening fails at once. An open that goes on in the background leaves the
   status at Opening until kCFStreamEventOpenCompleted. */
CF_EXPORT Boolean CFReadStreamOpen(CFReadStreamRef _Null_unspecified stream);
CF_EXPORT Boolean CFWriteStreamOpen(CFWriteStreamRef _Null_unspecified stream);
/* A closed stream cannot be opened again. */
CF_EXPORT void CFReadStreamClose(CFReadStreamRef _Null_unspecified stream);
CF_EXPORT void CFWriteStreamClose(CFWriteStreamRef _Null_unspecified stream);
CF_EXPORT Boolean CFReadStreamHasBytesAvailable(CFReadStreamRef _Null_unspecified stream);
/* Returns the number of bytes read, 0 at the end of the stream and -1 on error. Without bytes
   available it blocks until at least one arrives. */
CF_EXPORT CFIndex CFReadStreamRead(CFReadStreamRef _Null_unspecified stream, UInt8 *_Null_unspecified buffer,
                                   CFIndex bufferLength);
CF_EXPORT Boolean CFWriteStreamCanAcceptBytes(CFWriteStreamRef _Null_unspecified stream);
/* Returns the number of bytes written, 0 once a fixed buffer is full and -1 on error. It blocks
   while CFWriteStreamCanAcceptBytes would be false. */
CF_EXPORT CFIndex CFWriteStreamWrite(CFWriteStreamRef _Null_unspecified stream, const UInt8 *_Null_unspecified buffer,
                                     CFIndex bufferLength);
/* The caller releases the returned property value. */
CF_EXPORT CFTypeRef _Null_unspecified CFReadStreamCopyProperty(CFReadStreamRef _Null_unspecified stream,
                                                               CFStreamPropertyKey _Null_unspecified propertyName);
CF_EXPORT CFTypeRef _Null_unspecified CFWriteStreamCopyProperty(CFWriteStreamRef _Null_unspecified stream,
                                                                CFStreamPropertyKey _Null_unspecified propertyName);
/* Returns false when the stream does not accept that property. */
CF_EXPORT Boolean CFReadStreamSetProperty(CFReadStreamRef _Null_unspecified stream,
                                          CFStreamPropertyKey _Null_unspecified propertyName,
                                          CFTypeRef _Null_unspecified propertyValue);
CF_EXPORT Boolean CFWriteStreamSetProperty(CFWriteStreamRef _Null_unspecified stream,
                                           CFStreamPropertyKey _Null_unspecified propertyName,
                                           CFTypeRef _Null_unspecified propertyValue);
/* A NULL clientCB removes the client. Events arrive only after the stream is scheduled on a run
   loop or given a dispatch queue, and only those named in streamEvents. Returns false when the
   stream cannot notify asynchronously. */
CF_EXPORT Boolean CFReadStreamSetClient(CFReadStreamRef _Null_unspecified stream, CFOptionFlags streamEvents,
                                        CFReadStreamClientCallBack _Null_unspecified clientCB,
                                        CFStreamClientContext *_Null_unspecified clientContext);
CF_EXPORT Boolean CFWriteStreamSetClient(CFWriteStreamRef _Null_unspecified stream, CFOptionFlags streamEvents,
                                         CFWriteStreamClientCallBack _Null_unspecified clientCB,
                                         CFStreamClientContext *_Null_unspecified clientContext);
/* Callbacks then run only while that run loop runs in runLoopMode. */
CF_EXPORT void CFReadStreamScheduleWithRunLoop(CFReadStreamRef _Null_unspecified stream,
                                               CFRunLoopRef _Null_unspecified runLoop,
                                               CFRunLoopMode _Null_unspecified runLoopMode);
CF_EXPORT void CFWriteStreamScheduleWithRunLoop(CFWriteStreamRef _Null_unspecified stream,
                                                CFRunLoopRef _Null_unspecified runLoop,
                                                CFRunLoopMode _Null_unspecified runLoopMode);
CF_EXPORT void CFReadStreamUnscheduleFromRunLoop(CFReadStreamRef _Null_unspecified stream,
                                                 CFRunLoopRef _Null_unspecified runLoop,
                                                 CFRunLoopMode _Null_unspecified runLoopMode);
CF_EXPORT void CFWriteStreamUnscheduleFromRunLoop(CFWriteStreamRef _Null_unspecified stream,
                                                  CFRunLoopRef _Null_unspecified runLoop,
                                                  CFRunLoopMode _Null_unspecified runLoopMode);

/* Stream events delivered on a dispatch queue instead of a run loop (a NULL queue stops them). */
CF_EXPORT dispatch_queue_t _Nullable CFReadStreamCopyDispatchQueue(CFReadStreamRef stream)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));
/* Follows the copy rule, so the caller releases the returned queue. */
CF_EXPORT dispatch_queue_t _Nullable CFWriteStreamCopyDispatchQueue(CFWriteStreamRef stream)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));
CF_EXPORT void CFReadStreamSetDispatchQueue(CFReadStreamRef stream, dispatch_queue_t _Nullable q)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));
CF_EXPORT void CFWriteStreamSetDispatchQueue(CFWriteStreamRef stream, dispatch_queue_t _Nullable q)
    API_AVAILABLE(macos(10.9), ios(7.0), watchos(2.0), tvos(9.0));

/* Streams over a native socket, and the stream errors of the older, domain-and-code form. */
CF_EXPORT void CFStreamCreatePairWithSocket(CFAllocatorRef _Null_unspecified alloc, CFSocketNativeHandle sock,
                                            CFReadStreamRef _Null_unspecified *_Null_unspecified readStream,
                                            CFWriteStreamRef _Null_unspecified *_Null_unspecified writeStream);
CF_EXPORT void CFStreamCreatePairWithPeerSocketSignature(
    CFAllocatorRef _Null_unspecified alloc, const CFSocketSignature *_Null_unspecified signature,
    CFReadStreamRef _Null_unspecified *_Null_unspecified readStream,
    CFWriteStreamRef _Null_unspecified *_Null_unspecified writeStream);

/* MacOSStatus takes the next value, 2. With the POSIX domain, the error field holds an errno
   value. */
typedef CF_ENUM(CFIndex, CFStreamErrorDomain) {
    kCFStreamErrorDomainCustom = -1L,
    kCFStreamErrorDomainPOSIX = 1,
    kCFStreamErrorDomainMacOSStatus
};
/* domain holds a CFStreamErrorDomain value, and error is read within that domain. */
typedef struct {
    CFIndex domain;
    SInt32 error;
} CFStreamError;
/* Gives an error of 0 when the stream has no error. */
CF_EXPORT CFStreamError CFReadStreamGetError(CFReadStreamRef _Null_unspecified stream);
CF_EXPORT CFStreamError CFWriteStreamGetError(CFWriteStreamRef _Null_unspecified stream);
/* Lends up to maxBytesToRead bytes straight from the stream's own buffer, counted in numBytesRead,
   without copying. Returns NULL when the stream cannot lend its buffer, in which case use
   CFReadStreamRead. The pointer lasts only until the next operation on the stream. */
CF_EXPORT const UInt8 *_Null_unspecified CFReadStreamGetBuffer(CFReadStreamRef _Null_unspecified stream,
                                                               CFIndex maxBytesToRead,
                                                               CFIndex *_Null_unspecified numBytesRead);
CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFSTREAM__ */
