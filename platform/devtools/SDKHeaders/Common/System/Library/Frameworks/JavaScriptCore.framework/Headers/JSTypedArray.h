/* JSTypedArray.h: JavaScript typed arrays and array buffers over memory of the caller's or of the engine's. */
#ifndef JSTypedArray_h
#define JSTypedArray_h

#include <JavaScriptCore/JSBase.h>
#include <JavaScriptCore/JSValueRef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* length counts elements, not bytes: a Float64Array of length 4 takes 32 bytes, which the engine
   allocates itself. */
JS_EXPORT JSObjectRef JSObjectMakeTypedArray(JSContextRef ctx, JSTypedArrayType arrayType, size_t length,
                                             JSValueRef *exception) API_AVAILABLE(macos(10.12), ios(10.0));
/* bytes are used in place, not copied. They must stay valid until the engine calls
   bytesDeallocator with them and deallocatorContext once the array is collected. */
JS_EXPORT JSObjectRef JSObjectMakeTypedArrayWithBytesNoCopy(JSContextRef ctx, JSTypedArrayType arrayType,
                                                            void *bytes, size_t byteLength,
                                                            JSTypedArrayBytesDeallocator bytesDeallocator,
                                                            void *deallocatorContext, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* The view spans the whole buffer, so the buffer's byte length must be a multiple of the element
   size, as with new Int32Array(buffer) in JavaScript. */
JS_EXPORT JSObjectRef JSObjectMakeTypedArrayWithArrayBuffer(JSContextRef ctx, JSTypedArrayType arrayType,
                                                            JSObjectRef buffer, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* byteOffset is in bytes and length in elements: an Int32Array at byteOffset 8 with length 3
   covers bytes 8 to 19, and byteOffset must be a multiple of 4. */
JS_EXPORT JSObjectRef JSObjectMakeTypedArrayWithArrayBufferAndOffset(JSContextRef ctx, JSTypedArrayType arrayType,
                                                                     JSObjectRef buffer, size_t byteOffset,
                                                                     size_t length, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
JS_EXPORT void *JSObjectGetTypedArrayBytesPtr(JSContextRef ctx, JSObjectRef object, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
JS_EXPORT size_t JSObjectGetTypedArrayLength(JSContextRef ctx, JSObjectRef object, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* Byte length is length times element size: the Int32Array above reports length 3, byte length 12
   and byte offset 8. */
JS_EXPORT size_t JSObjectGetTypedArrayByteLength(JSContextRef ctx, JSObjectRef object, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
JS_EXPORT size_t JSObjectGetTypedArrayByteOffset(JSContextRef ctx, JSObjectRef object, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* The buffer is shared with the view, so writes through either one show in both. */
JS_EXPORT JSObjectRef JSObjectGetTypedArrayBuffer(JSContextRef ctx, JSObjectRef object, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* Same ownership as the typed-array NoCopy maker: the memory stays the caller's, and must stay
   valid, until bytesDeallocator runs with deallocatorContext. */
JS_EXPORT JSObjectRef JSObjectMakeArrayBufferWithBytesNoCopy(JSContextRef ctx, void *bytes, size_t byteLength,
                                                             JSTypedArrayBytesDeallocator bytesDeallocator,
                                                             void *deallocatorContext, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
JS_EXPORT void *JSObjectGetArrayBufferBytesPtr(JSContextRef ctx, JSObjectRef object, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));
/* The whole buffer's size, whatever offset or length a view over it uses. */
JS_EXPORT size_t JSObjectGetArrayBufferByteLength(JSContextRef ctx, JSObjectRef object, JSValueRef *exception)
    API_AVAILABLE(macos(10.12), ios(10.0));

#ifdef __cplusplus
}
#endif

#endif /* JSTypedArray_h */
