/* CMBlockBuffer.h: buffers of media data made of memory blocks: made empty, over a block of memory (allocated by the
 * buffer, by an allocator or by a custom source) or over part of another buffer, appended to, and read and written. */
#ifndef CMBLOCKBUFFER_H
#define CMBLOCKBUFFER_H

#include <CoreMedia/CMBase.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef struct CM_BRIDGED_TYPE(id) OpaqueCMBlockBuffer *CMBlockBufferRef;
/* A bit set built by OR-ing the flag values below, e.g. AssureMemoryNow | AlwaysCopyData = 1 | 2 =
   3. */
typedef uint32_t CMBlockBufferFlags;

enum {
    /* Errors run in steps of one from -12700 to -12708, and 0 is success. */
    kCMBlockBufferNoErr = 0,
    kCMBlockBufferStructureAllocationFailedErr = -12700,
    kCMBlockBufferBlockAllocationFailedErr = -12701,
    kCMBlockBufferBadCustomBlockSourceErr = -12702,
    kCMBlockBufferBadOffsetParameterErr = -12703,
    kCMBlockBufferBadLengthParameterErr = -12704,
    kCMBlockBufferBadPointerParameterErr = -12705,
    kCMBlockBufferEmptyBBufErr = -12706,
    kCMBlockBufferUnallocatedBlockErr = -12707,
    kCMBlockBufferInsufficientSpaceErr = -12708
};

enum {
    /* Each flag is a single bit, 1, 2, 4 and 8, so they combine freely in one CMBlockBufferFlags
       value. */
    kCMBlockBufferAssureMemoryNowFlag = (1L << 0),
    kCMBlockBufferAlwaysCopyDataFlag = (1L << 1),
    kCMBlockBufferDontOptimizeDepthFlag = (1L << 2),
    kCMBlockBufferPermitEmptyReferenceFlag = (1L << 3)
};

/* Where the memory of a block comes from when neither the default allocator nor a given one is to be used. */
typedef struct {
    /* Set to kCMBlockBufferCustomBlockSourceVersion, which is 0. */
    uint32_t version;
    /* Gets refCon and the byte count wanted and returns the new block, or NULL when it cannot
       provide one. */
    void *CM_NULLABLE (*CM_NULLABLE AllocateBlock)(void *CM_NULLABLE refcon, size_t sizeInBytes);
    void (*CM_NULLABLE FreeBlock)(void *CM_NULLABLE refcon, void *CM_NONNULL doomedMemoryBlock, size_t sizeInBytes);
    /* Passed as the first argument to AllocateBlock and FreeBlock, so they can reach their own
       state. */
    void *CM_NULLABLE refCon;
} CMBlockBufferCustomBlockSource;

enum {
    kCMBlockBufferCustomBlockSourceVersion = 0
};

CM_EXPORT CFTypeID CMBlockBufferGetTypeID(void) API_AVAILABLE(macos(10.7), ios(4.0));
/* Starts with no data; subBlockCapacity sets room for the blocks appended later with the Append
   functions. */
CM_EXPORT OSStatus CMBlockBufferCreateEmpty(CFAllocatorRef CM_NULLABLE structureAllocator, uint32_t subBlockCapacity,
                                            CMBlockBufferFlags flags,
                                            CM_RETURNS_RETAINED_PARAMETER CMBlockBufferRef CM_NULLABLE *CM_NONNULL blockBufferOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* When memoryBlock is NULL, a block of blockLength bytes comes from customBlockSource or
   blockAllocator, allocated at once only with kCMBlockBufferAssureMemoryNowFlag and otherwise
   later, such as by CMBlockBufferAssureBlockMemory. The data range must fit in the block: with
   1000 bytes and offsetToData 100, dataLength is at most 900. */
CM_EXPORT OSStatus CMBlockBufferCreateWithMemoryBlock(
    CFAllocatorRef CM_NULLABLE structureAllocator, void *CM_NULLABLE memoryBlock, size_t blockLength,
    CFAllocatorRef CM_NULLABLE blockAllocator, const CMBlockBufferCustomBlockSource *CM_NULLABLE customBlockSource,
    size_t offsetToData, size_t dataLength, CMBlockBufferFlags flags,
    CM_RETURNS_RETAINED_PARAMETER CMBlockBufferRef CM_NULLABLE *CM_NONNULL blockBufferOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* Refers to a range of bufferReference instead of copying its bytes, unless
   kCMBlockBufferAlwaysCopyDataFlag is set. */
CM_EXPORT OSStatus CMBlockBufferCreateWithBufferReference(
    CFAllocatorRef CM_NULLABLE structureAllocator, CMBlockBufferRef bufferReference, size_t offsetToData,
    size_t dataLength, CMBlockBufferFlags flags,
    CM_RETURNS_RETAINED_PARAMETER CMBlockBufferRef CM_NULLABLE *CM_NONNULL blockBufferOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* Yields a buffer whose requested range lies in one block, copying into a new block when the
   source range is split across blocks. */
CM_EXPORT OSStatus CMBlockBufferCreateContiguous(
    CFAllocatorRef CM_NULLABLE structureAllocator, CMBlockBufferRef sourceBuffer,
    CFAllocatorRef CM_NULLABLE blockAllocator, const CMBlockBufferCustomBlockSource *CM_NULLABLE customBlockSource,
    size_t offsetToData, size_t dataLength, CMBlockBufferFlags flags,
    CM_RETURNS_RETAINED_PARAMETER CMBlockBufferRef CM_NULLABLE *CM_NONNULL blockBufferOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT OSStatus CMBlockBufferAppendMemoryBlock(CMBlockBufferRef theBuffer, void *CM_NULLABLE memoryBlock,
                                                  size_t blockLength, CFAllocatorRef CM_NULLABLE blockAllocator,
                                                  const CMBlockBufferCustomBlockSource *CM_NULLABLE customBlockSource,
                                                  size_t offsetToData, size_t dataLength, CMBlockBufferFlags flags)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT OSStatus CMBlockBufferAppendBufferReference(CMBlockBufferRef theBuffer, CMBlockBufferRef targetBBuf,
                                                      size_t offsetToData, size_t dataLength, CMBlockBufferFlags flags)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT OSStatus CMBlockBufferAssureBlockMemory(CMBlockBufferRef theBuffer) API_AVAILABLE(macos(10.7), ios(4.0));
/* If the range is contiguous, returnedPointerOut points into the buffer; otherwise the bytes are
   copied into temporaryBlock, which must hold length bytes, and the pointer points there, so
   writes through it may not reach the buffer. */
CM_EXPORT OSStatus CMBlockBufferAccessDataBytes(CMBlockBufferRef theBuffer, size_t offset, size_t length,
                                                void *temporaryBlock, char *CM_NULLABLE *CM_NONNULL returnedPointerOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT OSStatus CMBlockBufferReplaceDataBytes(const void *sourceBytes, CMBlockBufferRef destinationBuffer,
                                                 size_t offsetIntoDestination, size_t dataLength)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT OSStatus CMBlockBufferFillDataBytes(char fillByte, CMBlockBufferRef destinationBuffer,
                                              size_t offsetIntoDestination, size_t dataLength)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* Knowing whether a range sits in one block lets a caller choose a direct pointer over a copy. */
CM_EXPORT Boolean CMBlockBufferIsRangeContiguous(CMBlockBufferRef theBuffer, size_t offset, size_t length)
    API_AVAILABLE(macos(10.7), ios(4.0));
CM_EXPORT Boolean CMBlockBufferIsEmpty(CMBlockBufferRef theBuffer) API_AVAILABLE(macos(10.7), ios(4.0));

CM_EXPORT size_t CMBlockBufferGetDataLength(CMBlockBufferRef theBuffer) API_AVAILABLE(macos(10.7), ios(4.0));
/* lengthAtOffsetOut gives the bytes contiguous from offset and totalLengthOut the whole data
   length; with two 100-byte blocks and offset 50 they are 50 and 200, so reading all the data
   means looping block by block. */
CM_EXPORT OSStatus CMBlockBufferGetDataPointer(CMBlockBufferRef theBuffer, size_t offset,
                                               size_t *CM_NULLABLE lengthAtOffsetOut, size_t *CM_NULLABLE totalLengthOut,
                                               char *CM_NULLABLE *CM_NULLABLE dataPointerOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* destination must have room for dataLength bytes. */
CM_EXPORT OSStatus CMBlockBufferCopyDataBytes(CMBlockBufferRef theSourceBuffer, size_t offsetToData, size_t dataLength,
                                              void *destination) API_AVAILABLE(macos(10.7), ios(4.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CMBLOCKBUFFER_H */
