/* CMFormatDescription.h: descriptions of media formats: media types, video dimensions and codecs, audio streams. */
#ifndef CMFORMATDESCRIPTION_H
#define CMFORMATDESCRIPTION_H

#include <CoreMedia/CMBase.h>
#include <CoreVideo/CoreVideo.h>
#include <CoreGraphics/CoreGraphics.h>
#include <CoreAudioTypes/CoreAudioTypes.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

typedef const struct CM_BRIDGED_TYPE(id) opaqueCMFormatDescription *CMFormatDescriptionRef;
/* The video and audio names are aliases of one opaque type, so the compiler cannot tell them
   apart. Which kind a reference holds is known only by calling CMFormatDescriptionGetMediaType. */
typedef CMFormatDescriptionRef CMVideoFormatDescriptionRef;
typedef CMFormatDescriptionRef CMAudioFormatDescriptionRef;

/* Media types, codec types and pixel format types are all FourCharCode, a 32-bit value. The
   multi-character literals below pack four characters into that value, and a code is always
   compared as a whole number. Trailing spaces, as in 'rle ' and 'dvc ', are therefore part of the
   value. */
typedef FourCharCode CMMediaType;
typedef FourCharCode CMVideoCodecType;
typedef FourCharCode CMPixelFormatType;

/* A description has exactly one of these media types, fixed when it is made. Every description
   built by the CMVideoFormatDescription creators below reports kCMMediaType_Video. */
enum {
    kCMMediaType_Video = 'vide',
    kCMMediaType_Audio = 'soun',
    kCMMediaType_Muxed = 'muxx',
    kCMMediaType_Text = 'text',
    kCMMediaType_ClosedCaption = 'clcp',
    kCMMediaType_Subtitle = 'sbtl',
    kCMMediaType_TimeCode = 'tmcd',
    kCMMediaType_Metadata = 'meta'
};

/* For a video description these codes are its media subtype, as returned by
   CMFormatDescriptionGetMediaSubType. The enum is anonymous, so the constants are plain ints and
   convert implicitly when passed as a CMVideoCodecType. */
enum {
    kCMVideoCodecType_JPEG = 'jpeg',
    kCMVideoCodecType_H264 = 'avc1',
    kCMVideoCodecType_HEVC = 'hvc1',
    kCMVideoCodecType_MPEG4Video = 'mp4v',
    kCMVideoCodecType_AppleProRes422 = 'apcn',
    kCMVideoCodecType_AppleProRes4444 = 'ap4h'
};

/* These codes join the ones above in the same codec space. Neither enum is checked against the
   other for duplicates by the compiler. */
enum {
    kCMVideoCodecType_422YpCbCr8 = '2vuy',
    kCMVideoCodecType_Animation = 'rle ',
    kCMVideoCodecType_Cinepak = 'cvid',
    kCMVideoCodecType_H263 = 'h263',
    kCMVideoCodecType_HEVCWithAlpha = 'muxa',
    kCMVideoCodecType_DolbyVisionHEVC = 'dvh1',
    kCMVideoCodecType_MPEG1Video = 'mp1v',
    kCMVideoCodecType_MPEG2Video = 'mp2v',
    kCMVideoCodecType_SorensonVideo = 'SVQ1',
    kCMVideoCodecType_SorensonVideo3 = 'SVQ3',
    kCMVideoCodecType_DVCNTSC = 'dvc ',
    kCMVideoCodecType_DVCPAL = 'dvcp',
    kCMVideoCodecType_AppleProRes4444XQ = 'ap4x',
    kCMVideoCodecType_AppleProRes422HQ = 'apch',
    kCMVideoCodecType_AppleProRes422LT = 'apcs',
    kCMVideoCodecType_AppleProRes422Proxy = 'apco',
    kCMVideoCodecType_AppleProResRAW = 'aprn',
    kCMVideoCodecType_AppleProResRAWHQ = 'aprh',
    kCMVideoCodecType_VP9 = 'vp09',
    kCMVideoCodecType_AV1 = 'av01'
};

/* Width and height are signed 32-bit pixel counts. They give the encoded size of the frames, while
   the clean aperture is kept separately as an extension. */
typedef struct {
    int32_t width;
    int32_t height;
} CMVideoDimensions;

/* This returns the media type given at creation. Check it before passing a reference to a
   video-only or audio-only function, because the typedefs at the top cannot enforce that. */
CM_EXPORT CMMediaType CMFormatDescriptionGetMediaType(CMFormatDescriptionRef desc) API_AVAILABLE(macos(10.7), ios(4.0));
/* For video this is the codec type passed at creation. For a description made from an image buffer
   it is the buffer's pixel format. For audio it is the stream description's mFormatID. */
CM_EXPORT FourCharCode CMFormatDescriptionGetMediaSubType(CMFormatDescriptionRef desc)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* The whole extensions dictionary is returned without a retain, and it is NULL when the
   description has none. Its keys are the kCMFormatDescriptionExtension_ constants declared below. */
CM_EXPORT CFDictionaryRef CM_NULLABLE CMFormatDescriptionGetExtensions(CMFormatDescriptionRef desc)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* This returns the encoded dimensions, not the clean aperture. A frame coded at 1920x1088 reports
   1088 even if only 1080 rows are meant to be shown. */
CM_EXPORT CMVideoDimensions CMVideoFormatDescriptionGetDimensions(CMVideoFormatDescriptionRef videoDesc)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* The boolean chooses the coordinate system of the returned rect. When it is true, y grows
   downward from the top-left corner. When it is false, y is measured from the bottom-left corner,
   as in CoreGraphics. */
CM_EXPORT CGRect CMVideoFormatDescriptionGetCleanAperture(CMVideoFormatDescriptionRef videoDesc, Boolean originIsAtTopLeft)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* The description is built from the image buffer's pixel format, size and attachments. On success
   the out parameter holds a retained reference and the status is noErr. The caller must release
   the reference when done. */
CM_EXPORT OSStatus CMVideoFormatDescriptionCreateForImageBuffer(
    CFAllocatorRef CM_NULLABLE allocator, CVImageBufferRef imageBuffer,
    CM_RETURNS_RETAINED_PARAMETER CMVideoFormatDescriptionRef CM_NULLABLE *CM_NONNULL formatDescriptionOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* Use this check before pairing a buffer with an existing description, because the image-buffer
   creators in CMSampleBuffer.h need the two to agree. */
CM_EXPORT Boolean CMVideoFormatDescriptionMatchesImageBuffer(CMVideoFormatDescriptionRef videoDesc,
                                                             CVImageBufferRef imageBuffer)
    API_AVAILABLE(macos(10.7), ios(4.0));

/* Compare this ID with CFGetTypeID of an arbitrary CFTypeRef before treating that reference as a
   format description. */
CM_EXPORT CFTypeID CMFormatDescriptionGetTypeID(void) API_AVAILABLE(macos(10.7), ios(4.0));
/* The comparison includes the extensions. Two descriptions that differ only in, say, a colour key
   are not equal. */
CM_EXPORT Boolean CMFormatDescriptionEqual(CMFormatDescriptionRef CM_NULLABLE formatDescription,
                                           CMFormatDescriptionRef CM_NULLABLE otherFormatDescription)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* This looks up one value by key and returns NULL when the key is absent. The value is a
   property-list object whose kind depends on the key, for example a CFString for the colour keys
   below. */
CM_EXPORT CFPropertyListRef CM_NULLABLE CMFormatDescriptionGetExtension(CMFormatDescriptionRef desc,
                                                                       CFStringRef extensionKey)
    API_AVAILABLE(macos(10.7), ios(4.0));

/* Video format descriptions made from a codec and dimensions, or from the parameter sets of an H.264 or HEVC stream
   (with the length of the NAL units' length headers), and those parameter sets read back. */
CM_EXPORT OSStatus CMVideoFormatDescriptionCreate(CFAllocatorRef CM_NULLABLE allocator, CMVideoCodecType codecType,
                                                  int32_t width, int32_t height, CFDictionaryRef CM_NULLABLE extensions,
                                                  CM_RETURNS_RETAINED_PARAMETER CMVideoFormatDescriptionRef CM_NULLABLE *CM_NONNULL formatDescriptionOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* The parameter sets come as parallel arrays, so entry i is parameterSetPointers[i] with length
   parameterSetSizes[i], for parameterSetCount entries. NALUnitHeaderLength is the byte width of
   the big-endian length prefix placed before each NAL unit in sample data. For example, with 4 a
   1000-byte unit is stored as 00 00 03 E8 followed by the unit itself. */
CM_EXPORT OSStatus CMVideoFormatDescriptionCreateFromH264ParameterSets(
    CFAllocatorRef CM_NULLABLE allocator, size_t parameterSetCount, const uint8_t *const CM_NONNULL *CM_NONNULL parameterSetPointers,
    const size_t *CM_NONNULL parameterSetSizes, int NALUnitHeaderLength,
    CM_RETURNS_RETAINED_PARAMETER CMFormatDescriptionRef CM_NULLABLE *CM_NONNULL formatDescriptionOut)
    API_AVAILABLE(macos(10.9), ios(7.0));
/* The HEVC form follows the same array contract and adds an optional extensions dictionary for the
   new description. */
CM_EXPORT OSStatus CMVideoFormatDescriptionCreateFromHEVCParameterSets(
    CFAllocatorRef CM_NULLABLE allocator, size_t parameterSetCount, const uint8_t *const CM_NONNULL *CM_NONNULL parameterSetPointers,
    const size_t *CM_NONNULL parameterSetSizes, int NALUnitHeaderLength, CFDictionaryRef CM_NULLABLE extensions,
    CM_RETURNS_RETAINED_PARAMETER CMFormatDescriptionRef CM_NULLABLE *CM_NONNULL formatDescriptionOut)
    API_AVAILABLE(macos(10.13), ios(11.0));
/* Every out pointer may be NULL. To read all the sets, first call with index 0 to get
   parameterSetCountOut, then loop over indices 0 to count-1. The returned pointer points into the
   description's own storage, so it is valid only while the description is retained. */
CM_EXPORT OSStatus CMVideoFormatDescriptionGetH264ParameterSetAtIndex(
    CMFormatDescriptionRef videoDesc, size_t parameterSetIndex,
    const uint8_t *CM_NULLABLE *CM_NULLABLE parameterSetPointerOut, size_t *CM_NULLABLE parameterSetSizeOut,
    size_t *CM_NULLABLE parameterSetCountOut, int *CM_NULLABLE NALUnitHeaderLengthOut)
    API_AVAILABLE(macos(10.9), ios(7.0));
/* This reads HEVC parameter sets with the same index, count and header-length contract as the
   H.264 reader above. */
CM_EXPORT OSStatus CMVideoFormatDescriptionGetHEVCParameterSetAtIndex(
    CMFormatDescriptionRef videoDesc, size_t parameterSetIndex,
    const uint8_t *CM_NULLABLE *CM_NULLABLE parameterSetPointerOut, size_t *CM_NULLABLE parameterSetSizeOut,
    size_t *CM_NULLABLE parameterSetCountOut, int *CM_NULLABLE NALUnitHeaderLengthOut)
    API_AVAILABLE(macos(10.13), ios(11.0));

/* Keys of a format description's extensions, and the values of its colour properties. */
#define CM_FORMAT_DESCRIPTION_KEY(name) CM_EXPORT const CFStringRef name API_AVAILABLE(macos(10.7), ios(4.0));
/* Both macros expand to an exported constant CFStringRef with availability attributes. The later
   form takes the first macOS and iOS versions that export the key. Both macros are #undef'd after
   the list, so they do not leak into any file that includes this header. */
#define CM_LATER_FORMAT_DESCRIPTION_KEY(name, macosVersion, iosVersion)                                                 \
    CM_EXPORT const CFStringRef name API_AVAILABLE(macos(macosVersion), ios(iosVersion));
/* The first group are extension keys. The ColorPrimaries, TransferFunction, YCbCrMatrix and
   ChromaLocation groups are values stored under the matching key, so
   kCMFormatDescriptionColorPrimaries_ITU_R_709_2 goes under
   kCMFormatDescriptionExtension_ColorPrimaries. Values are compared as CFStrings, so use the
   constants rather than copied text. */
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_OriginalCompressionSettings)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_SampleDescriptionExtensionAtoms)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_VerbatimSampleDescription)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_VerbatimISOSampleEntry)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_FormatName)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_Depth)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_FullRangeVideo)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_CleanAperture)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_FieldCount)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_FieldDetail)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_PixelAspectRatio)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_ColorPrimaries)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_TransferFunction)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_GammaLevel)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_YCbCrMatrix)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_ChromaLocationTopField)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_ChromaLocationBottomField)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_ICCProfile)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_BytesPerRow)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_Vendor)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_Version)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_RevisionLevel)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_TemporalQuality)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionExtension_SpatialQuality)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionColorPrimaries_ITU_R_709_2)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionColorPrimaries_EBU_3213)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionColorPrimaries_SMPTE_C)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionColorPrimaries_DCI_P3, 10.11, 9.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionColorPrimaries_P3_D65, 10.11, 9.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionColorPrimaries_ITU_R_2020, 10.11, 9.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionColorPrimaries_P22, 10.12, 10.0)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_ITU_R_709_2)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_SMPTE_240M_1995)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_UseGamma)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_ITU_R_2020, 10.11, 9.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_SMPTE_ST_428_1, 10.12, 10.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_SMPTE_ST_2084_PQ, 10.13, 11.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_ITU_R_2100_HLG, 10.13, 11.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_Linear, 10.14, 12.0)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionTransferFunction_sRGB, 13.0, 16.0)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionYCbCrMatrix_ITU_R_709_2)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionYCbCrMatrix_ITU_R_601_4)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionYCbCrMatrix_SMPTE_240M_1995)
CM_LATER_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionYCbCrMatrix_ITU_R_2020, 10.11, 9.0)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionChromaLocation_Left)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionChromaLocation_Center)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionChromaLocation_TopLeft)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionChromaLocation_Top)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionChromaLocation_BottomLeft)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionChromaLocation_Bottom)
CM_FORMAT_DESCRIPTION_KEY(kCMFormatDescriptionChromaLocation_DV420)
#undef CM_FORMAT_DESCRIPTION_KEY
#undef CM_LATER_FORMAT_DESCRIPTION_KEY

/* HDR metadata of a video format: the mastering display's colour volume and the content's light levels. */
CM_EXPORT const CFStringRef kCMFormatDescriptionExtension_MasteringDisplayColorVolume
    API_AVAILABLE(macos(10.13), ios(11.0));
/* Both HDR keys hold CFData. They are available only from the versions shown, so code deployed to
   earlier systems must check whether the weak-linked symbol is present before reading it. */
CM_EXPORT const CFStringRef kCMFormatDescriptionExtension_ContentLightLevelInfo API_AVAILABLE(macos(10.13), ios(11.0));

/* Audio format descriptions: their stream description, channel layout and magic cookie. */
CM_EXPORT OSStatus CMAudioFormatDescriptionCreate(CFAllocatorRef CM_NULLABLE allocator,
                                                  const AudioStreamBasicDescription *asbd, size_t layoutSize,
                                                  const AudioChannelLayout *CM_NULLABLE layout,
                                                  size_t magicCookieSize, const void *CM_NULLABLE magicCookie,
                                                  CFDictionaryRef CM_NULLABLE extensions,
                                                  CM_RETURNS_RETAINED_PARAMETER CMAudioFormatDescriptionRef CM_NULLABLE *CM_NONNULL formatDescriptionOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* The pointer refers to the description's own copy of the stream description and stays valid while
   the description is retained. It is NULL when the description is not audio. */
CM_EXPORT const AudioStreamBasicDescription *CM_NULLABLE CMAudioFormatDescriptionGetStreamBasicDescription(CMAudioFormatDescriptionRef desc)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* The returned layout ends in a variable array of channel descriptions, so sizeOut can exceed
   sizeof(AudioChannelLayout). The layoutSize passed at creation must count those trailing entries
   in the same way. For three descriptions that size is offsetof(AudioChannelLayout,
   mChannelDescriptions) + 3 * sizeof(AudioChannelDescription). */
CM_EXPORT const AudioChannelLayout *CM_NULLABLE CMAudioFormatDescriptionGetChannelLayout(CMAudioFormatDescriptionRef desc, size_t *CM_NULLABLE sizeOut)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* This returns the codec-specific bytes given at creation, with their length written through
   sizeOut. It is NULL when no magic cookie was supplied. */
CM_EXPORT const void *CM_NULLABLE CMAudioFormatDescriptionGetMagicCookie(CMAudioFormatDescriptionRef desc, size_t *CM_NULLABLE sizeOut)
    API_AVAILABLE(macos(10.7), ios(4.0));

CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CMFORMATDESCRIPTION_H */
