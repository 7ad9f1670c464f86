/* CGLTypes.h: the types of the Core OpenGL (CGL) interface: its objects, pixel format attributes, context
   parameters and options, renderer properties and errors. */
#ifndef _CGLTYPES_H
#define _CGLTYPES_H

#include <OpenGL/OpenGLAvailability.h>
#include <sys/_types/_stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque handles: the structs are only declared, so code holds and passes these pointers but never
   reads their fields. */
typedef struct _CGLContextObject *CGLContextObj;
typedef struct _CGLPixelFormatObject *CGLPixelFormatObj;
typedef struct _CGLRendererInfoObject *CGLRendererInfoObj;
typedef struct _CGLPBufferObject *CGLPBufferObj;
typedef struct _CGLShareGroupObject *CGLShareGroupObj;

/* No attribute equals 0, so 0 ends the array given to CGLChoosePixelFormat. Flag attributes stand
   alone, while size attributes take the next element as their value, e.g. {kCGLPFADoubleBuffer,
   kCGLPFAColorSize, 24, kCGLPFADepthSize, 16, 0}. */
typedef enum _CGLPixelFormatAttribute {
    kCGLPFAAllRenderers = 1,
    kCGLPFATripleBuffer = 3,
    kCGLPFADoubleBuffer = 5,
    kCGLPFAStereo = 6,
    kCGLPFAAuxBuffers = 7,
    kCGLPFAColorSize = 8,
    kCGLPFAAlphaSize = 11,
    kCGLPFADepthSize = 12,
    kCGLPFAStencilSize = 13,
    kCGLPFAAccumSize = 14,
    kCGLPFAMinimumPolicy = 51,
    kCGLPFAMaximumPolicy = 52,
    kCGLPFAOffScreen = 53,
    kCGLPFAFullScreen = 54,
    kCGLPFASampleBuffers = 55,
    kCGLPFASamples = 56,
    kCGLPFAAuxDepthStencil = 57,
    kCGLPFAColorFloat = 58,
    kCGLPFAMultisample = 59,
    kCGLPFASupersample = 60,
    kCGLPFASampleAlpha = 61,
    kCGLPFARendererID = 70,
    kCGLPFASingleRenderer = 71,
    kCGLPFANoRecovery = 72,
    kCGLPFAAccelerated = 73,
    kCGLPFAClosestPolicy = 74,
    kCGLPFARobust = 75,
    kCGLPFABackingStore = 76,
    kCGLPFABackingVolatile = 77,
    kCGLPFAMPSafe = 78,
    kCGLPFAWindow = 80,
    kCGLPFAMultiScreen = 81,
    kCGLPFACompliant = 83,
    kCGLPFADisplayMask = 84,
    kCGLPFAPBuffer = 90,
    kCGLPFARemotePBuffer = 91,
    kCGLPFAAllowOfflineRenderers = 96,
    kCGLPFAAcceleratedCompute = 97,
    kCGLPFAOpenGLProfile = 99,
    kCGLPFASupportsAutomaticGraphicsSwitching = 101,
    kCGLPFAVirtualScreenCount = 128
} CGLPixelFormatAttribute;

/* Many properties share the number of the matching pixel format attribute; for example,
   kCGLRPRendererID and kCGLPFARendererID are both 70. A bare value therefore does not show which
   enum it came from. */
typedef enum _CGLRendererProperty {
    kCGLRPOffScreen = 53,
    kCGLRPFullScreen = 54,
    kCGLRPRendererID = 70,
    kCGLRPAccelerated = 73,
    kCGLRPRobust = 75,
    kCGLRPBackingStore = 76,
    kCGLRPMPSafe = 78,
    kCGLRPWindow = 80,
    kCGLRPMultiScreen = 81,
    kCGLRPCompliant = 83,
    kCGLRPDisplayMask = 84,
    /* The Modes properties return bit masks made from the kCGL...Bit values at the end of this
       file. */
    kCGLRPBufferModes = 100,
    kCGLRPColorModes = 103,
    kCGLRPAccumModes = 104,
    kCGLRPDepthModes = 105,
    kCGLRPStencilModes = 106,
    kCGLRPMaxAuxBuffers = 107,
    kCGLRPMaxSampleBuffers = 108,
    kCGLRPMaxSamples = 109,
    kCGLRPSampleModes = 110,
    kCGLRPSampleAlpha = 111,
    kCGLRPVideoMemory = 120,
    kCGLRPTextureMemory = 121,
    kCGLRPGPUVertProcCapable = 122,
    kCGLRPGPUFragProcCapable = 123,
    kCGLRPRendererCount = 128,
    kCGLRPOnline = 129,
    kCGLRPAcceleratedCompute = 130,
    kCGLRPVideoMemoryMegabytes = 131,
    kCGLRPTextureMemoryMegabytes = 132,
    kCGLRPMajorGLVersion = 133
} CGLRendererProperty;

/* These switches are turned on and off with CGLEnable and CGLDisable. kCGLCESwapRectangle and
   kCGLCESurfaceBackingSize pair with the parameters one number lower, which hold the values the
   switch applies. */
typedef enum _CGLContextEnable {
    kCGLCESwapRectangle = 201,
    kCGLCESwapLimit = 203,
    kCGLCERasterization = 221,
    kCGLCEStateValidation = 301,
    kCGLCESurfaceBackingSize = 305,
    kCGLCEDisplayListOptimization = 307,
    kCGLCEMPEngine = 313,
    kCGLCECrashOnRemovedFunctions = 316
} CGLContextEnable;

/* These are read and written through a GLint pointer with CGLGetParameter and CGLSetParameter.
   Some take several values; kCGLCPSwapRectangle, for example, holds four. */
typedef enum _CGLContextParameter {
    kCGLCPSwapRectangle = 200,
    kCGLCPSwapInterval = 222,
    kCGLCPDispatchTableSize = 224,
    kCGLCPClientStorage = 226,
    kCGLCPSurfaceTexture = 228,
    kCGLCPSurfaceOrder = 235,
    kCGLCPSurfaceOpacity = 236,
    kCGLCPSurfaceBackingSize = 304,
    kCGLCPSurfaceSurfaceVolatile = 306,
    kCGLCPReclaimResources = 308,
    kCGLCPCurrentRendererID = 309,
    kCGLCPGPUVertexProcessing = 310,
    kCGLCPGPUFragmentProcessing = 311,
    kCGLCPHasDrawable = 314,
    kCGLCPMPSwapsInFlight = 315
} CGLContextParameter;

/* Library-wide options. They are declared out of numeric order (504 and 505 come after 506), so
   code must not rely on the order of declaration. */
typedef enum _CGLGlobalOption {
    kCGLGOFormatCacheSize = 501,
    kCGLGOClearFormatCache = 502,
    kCGLGORetainRenderers = 503,
    kCGLGOUseBuildCache = 506,
    kCGLGOResetLibrary = 504,
    kCGLGOUseErrorHandler = 505
} CGLGlobalOption;

/* Values for kCGLPFAOpenGLProfile; kCGLOGLPVersion_GL3_Core is an alias with the same value as
   kCGLOGLPVersion_3_2_Core. */
typedef enum _CGLOpenGLProfile {
    kCGLOGLPVersion_Legacy = 0x1000,
    kCGLOGLPVersion_3_2_Core = 0x3200,
    kCGLOGLPVersion_GL3_Core = 0x3200,
    kCGLOGLPVersion_GL4_Core = 0x4100
} CGLOpenGLProfile;

/* kCGLNoError is 0, so a result can be tested as zero or nonzero. The errors run without gaps from
   10000 to 10017, and CGLErrorString gives their text. */
typedef enum _CGLError {
    kCGLNoError = 0,
    kCGLBadAttribute = 10000,
    kCGLBadProperty = 10001,
    kCGLBadPixelFormat = 10002,
    kCGLBadRendererInfo = 10003,
    kCGLBadContext = 10004,
    kCGLBadDrawable = 10005,
    kCGLBadDisplay = 10006,
    kCGLBadState = 10007,
    kCGLBadValue = 10008,
    kCGLBadMatch = 10009,
    kCGLBadEnumeration = 10010,
    kCGLBadOffScreen = 10011,
    kCGLBadFullScreen = 10012,
    kCGLBadWindow = 10013,
    kCGLBadAddress = 10014,
    kCGLBadCodeModule = 10015,
    kCGLBadAlloc = 10016,
    kCGLBadConnection = 10017
} CGLError;

/* Single-bit masks ORed into the Modes properties. kCGL0Bit and kCGLMonoscopicBit are both 0x1, so
   a mask is read only against the property it came from. For example, buffer modes 0x0C means
   single plus double buffering. */
#define kCGL0Bit 0x00000001
#define kCGL8Bit 0x00000020
#define kCGL16Bit 0x00000080
#define kCGL24Bit 0x00000200
#define kCGL32Bit 0x00000800
#define kCGLMonoscopicBit 0x00000001
#define kCGLStereoscopicBit 0x00000002
#define kCGLSingleBufferBit 0x00000004
#define kCGLDoubleBufferBit 0x00000008
#define kCGLTripleBufferBit 0x00000010

#ifdef __cplusplus
}
#endif

#endif /* _CGLTYPES_H */
