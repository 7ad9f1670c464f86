/* MTLBuffer.h: untyped memory that the CPU and GPU share. */
#import <Metal/MTLDefines.h>
#import <Metal/MTLResource.h>
#import <Metal/MTLPixelFormat.h>

/* Until NS_ASSUME_NONNULL_END, unannotated pointer and object types count as nonnull, so
   newTextureWithDescriptor:offset:bytesPerRow: is the one member here declared able to return nil. */
NS_ASSUME_NONNULL_BEGIN

@class MTLTextureDescriptor;
@protocol MTLTexture;

/* contents is marked NS_RETURNS_INNER_POINTER, so the pointer it returns is tied to the buffer
   object and must not be used after that object is gone. */
API_AVAILABLE(macos(10.11), ios(8.0))
@protocol MTLBuffer <MTLResource>
@property (readonly) NSUInteger length;
- (void *)contents NS_RETURNS_INNER_POINTER;
- (void)didModifyRange:(NSRange)range API_AVAILABLE(macos(10.11)) API_UNAVAILABLE(ios);
- (nullable id<MTLTexture>)newTextureWithDescriptor:(MTLTextureDescriptor *)descriptor
                                             offset:(NSUInteger)offset
                                        bytesPerRow:(NSUInteger)bytesPerRow API_AVAILABLE(macos(10.13), ios(8.0));
- (void)addDebugMarker:(NSString *)marker range:(NSRange)range API_AVAILABLE(macos(10.12), ios(10.0));
- (void)removeAllDebugMarkers API_AVAILABLE(macos(10.12), ios(10.0));
@property (readonly) uint64_t gpuAddress API_AVAILABLE(macos(13.0), ios(16.0));
@end

NS_ASSUME_NONNULL_END
