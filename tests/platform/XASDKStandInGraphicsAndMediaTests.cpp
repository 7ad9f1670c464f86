// Checks the SDK stand-in's graphics, media and device frameworks as real apps use them: SceneKit, simd, Core
// Animation's layers, Core Text's font features, OpenGL and Core OpenGL on macOS, OpenGL ES with its contexts and
// layers on iOS, GLKit's views and view controllers, GLKit's vectors, matrices, effects and texture loader on both
// platforms, IOSurface, Metal, MetalKit and Core Video's texture caches, Video Toolbox's decompression sessions over
// Core Media's block and sample buffers, Core Audio, Audio Toolbox (with the audio session of earlier iOS releases),
// audio units and their voice processing, the audio format services and converters of specific codecs, vForce and
// the resource properties of file URLs, the music player's sequences, tracks and event iterators, Core MIDI, sample
// buffer display layers, vImage's compositing, ColorSync's profiles, Core Image filters registered by an application,
// the IOKit's storage media and the transports of HID devices, System Configuration's dynamic store and preferences,
// SpriteKit's scenes, nodes, actions and physics (with its view but on watchOS), and the submodules that `@import`
// names (of the IOKit, Darwin, zlib and SQLite too). Each case is a snippet written as real projects write it; it must
// parse without errors or warnings, the SDK's own headers included.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// One parameterised case: the source to parse, the SDK and compiler settings to parse it with, and
// the label gtest shows for it. A snippet shared by several platforms appears in several MediaCase
// values that differ only in name and settings. For example, kSpriteKitSceneSnippet appears under
// iOS, tvOS, macOS 10.14 and iOS with modules, and kVideoDecodingSnippet appears under iOS, tvOS,
// macOS and macOS with modules.
struct MediaCase {
    // Points at a string literal, so it lives as long as the program. mediaCaseName hands it to
    // gtest unchanged as the test's suffix, which is why every name is a single CamelCase word.
    // gtest accepts only letters, digits and underscores in that suffix, and it rejects a name
    // that is empty or repeated within one instantiation.
    const char *name;
    // Aggregate-initialised in the field order that onMac and onIOS use: SDK directory name,
    // target triple, language, a flag, the modules flag, and an empty braced last member. Across
    // the shown cases the fourth member is false only for the two plain C cases (the simd program
    // on arm64 macOS 12.0 and the audio server plug-in). It is true for every Objective-C and
    // Objective-C++ case.
    ParseSettings settings;
    // Held as std::string so that a case can be built either from a shared const char* snippet or
    // from a raw-string literal written in place. Building the case copies the characters, so each
    // of the four cases built from one shared snippet holds its own copy of the text.
    std::string code;
};

// gtest prints a parameter in failure messages and in --gtest_list_tests output, and without a
// printer it falls back to dumping the object's bytes. This overload is declared in the same
// unnamed namespace as MediaCase, so argument-dependent lookup finds it. It prints only the name,
// which keeps the settings and the often long code out of the message.
std::ostream &operator<<(std::ostream &stream, const MediaCase &mediaCase) { return stream << mediaCase.name; }

// Settings for the macOS SDK on x86_64. The version is appended to the triple exactly as given:
// the default yields x86_64-apple-macosx10.13, and onMac(false, "10.6") yields
// x86_64-apple-macosx10.6. The first argument turns modules on. The language here is always
// objective-c, so Objective-C++, C and arm64 macOS cases write their settings out in full instead
// of calling this helper.
ParseSettings onMac(bool modules = false, const std::string &version = "10.13") {
    // Returned as a braced list, so the values fill ParseSettings in declaration order. The fourth
    // member is true, as for every Objective-C case, and the trailing {} leaves the last member
    // empty.
    return {"MacOSX", "x86_64-apple-macosx" + version, "objective-c", true, modules, {}};
}

// Settings for the iOS SDK on arm64 with a deployment target of 11.0. Only the modules flag can
// vary. Cases that need another target spell their settings out, as do the tvOS and watchOS cases.
// Examples are ios7.0 for the still-image pixel formats, ios9.0 for the Core Animation text
// layers, ios10.3 for the asset download tasks and ios13.0 for the Objective-C++ simd case.
ParseSettings onIOS(bool modules = false) {
    // true is passed by the cases whose snippet starts with @import, such as GLKitAsAModule and
    // OpenGLES3AsAModule. It is also passed by some whose snippets only #import:
    // SpriteKitGameSceneAsAModuleOnIOS parses the very snippet of SpriteKitGameSceneOnIOS,
    // differing from it only in this flag.
    return {"iPhoneOS", "arm64-apple-ios11.0", "objective-c", true, modules, {}};
}

// What a 2D game engine computes with GLKit's mathematics on both platforms, without GLKit's views: colours as
// vectors, points moved and interpolated, and the projection and transforms of its nodes as matrices.
const char *const kGLKitMathSnippet = R"(
#import <Foundation/Foundation.h>
#import <GLKit/GLKMath.h>

typedef struct TDVertex { GLKVector4 position; GLKVector2 texCoord; GLKVector4 color; } TDVertex;

static inline GLKVector2 TDPerp(GLKVector2 v) { return GLKVector2Make(-v.y, v.x); }

TDVertex TDTransformedVertex(TDVertex vertex, GLKMatrix4 transform) {
    vertex.position = GLKMatrix4MultiplyVector4(transform, vertex.position);
    vertex.color = GLKVector4Lerp(vertex.color, GLKVector4Make(1, 1, 1, vertex.color.a), 0.5f);
    return vertex;
}

GLKMatrix4 TDNodeTransform(GLKVector2 position, GLKVector2 anchor, float scale, float width, float height) {
    GLKMatrix4 projection = GLKMatrix4MakeOrtho(0, width, 0, height, -1024, 1024);
    GLKMatrix4 transform = GLKMatrix4Multiply(GLKMatrix4MakeTranslation(position.x, position.y, 0),
                                              GLKMatrix4MakeScale(scale, scale, 1));
    transform = GLKMatrix4Translate(transform, -anchor.x, -anchor.y, 0);
    bool invertible = false;
    GLKMatrix4 inverse = GLKMatrix4Invert(transform, &invertible);
    GLKVector3 corner = GLKMatrix4MultiplyAndProjectVector3(inverse, GLKVector3Make(1, 1, 0));
    GLKVector2 offset = GLKVector2Subtract(GLKVector2Add(position, TDPerp(anchor)), anchor);
    offset = GLKVector2Normalize(GLKVector2MultiplyScalar(GLKVector2Negate(offset), GLKVector2DotProduct(offset, anchor)));
    GLKMatrix3 normal = GLKMatrix3Make(1, 0, 0, 0, 1, 0, corner.x, corner.y, 1);
    GLKVector3 moved = GLKMatrix3MultiplyVector3(normal, GLKVector3Make(offset.x, offset.y, 1));
    GLKMatrix4 perspective = GLKMatrix4MakePerspective(GLKMathDegreesToRadians(60), 1.5f, 0.1f, 100);
    return invertible && moved.z > 0 ? GLKMatrix4Multiply(projection, transform)
                                     : GLKMatrix4Multiply(perspective, GLKMatrix4Identity);
}
)";

// An audio waveform drawn with GLKit's base effect on both platforms (EZAudio): a GLKView on iOS, an OpenGL 3 core
// view on macOS, whose vertex arrays come with GLKit's OpenGL; the effect's constant colour and model-view transform,
// and a texture loaded for its background.
const char *const kGLKitBaseEffectSnippet = R"(
#import <GLKit/GLKit.h>
#if TARGET_OS_IPHONE
#import <UIKit/UIKit.h>
@interface TDWaveformView : GLKView
#else
#import <Cocoa/Cocoa.h>
@interface TDWaveformView : NSOpenGLView
#endif
@property (nonatomic, strong) GLKBaseEffect *baseEffect;
@end

@implementation TDWaveformView {
    GLuint _vertexArray, _vertexBuffer;
}
- (void)setUpWithPoints:(const GLfloat *)points count:(GLsizei)count {
    self.baseEffect = [[GLKBaseEffect alloc] init];
    self.baseEffect.useConstantColor = GL_TRUE;
    self.baseEffect.constantColor = GLKVector4Make(0.2f, 0.4f, 0.8f, 1.0f);
    self.baseEffect.texture2d0.envMode = GLKTextureEnvModeModulate;
    self.baseEffect.light0.enabled = GL_FALSE;
#if !TARGET_OS_IPHONE
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
#endif
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, count * 2 * sizeof(GLfloat), points, GL_STREAM_DRAW);
    NSError *error = nil;
    GLKTextureInfo *background = [GLKTextureLoader textureWithContentsOfFile:@"/tmp/background.png"
                                                                     options:@{GLKTextureLoaderOriginBottomLeft : @YES}
                                                                       error:&error];
    self.baseEffect.texture2d0.name = background.name;
}
- (void)drawCount:(GLsizei)count mirrored:(BOOL)mirrored {
    GLKMatrix4 transform = GLKMatrix4Scale(GLKMatrix4MakeTranslation(-1.0f, 0.0f, 0.0f), 2.0f, 1.0f, 1.0f);
    self.baseEffect.transform.modelviewMatrix = transform;
    [self.baseEffect prepareToDraw];
    glEnableVertexAttribArray(GLKVertexAttribPosition);
    glVertexAttribPointer(GLKVertexAttribPosition, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(GLfloat), NULL);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
    if (mirrored) {
        self.baseEffect.transform.modelviewMatrix = GLKMatrix4Rotate(transform, (float)M_PI, 1.0f, 0.0f, 0.0f);
        [self.baseEffect prepareToDraw];
        glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
    }
}
@end
)";

// How a game streaming client decodes the video it receives (Moonlight): the H.264 parameter sets made a format
// description (or an AV1 one with HDR colour extensions), each frame's NAL units gathered in a block buffer, a sample
// buffer made ready from it, and a hardware decompression session that decodes it, when the hardware decodes the codec.
// What a streaming audio player does with the audio format services (StreamingKit): the formats an HE-AAC stream
// carries, whether a format is externally framed, Apple's hardware AAC decoder picked from the decoders of a format
// for a converter, a stream description completed from its format, and an N-band equaliser's bands.
const char *const kStreamingPlayerFormatSnippet = R"(
#import <Foundation/Foundation.h>
#import <AudioToolbox/AudioToolbox.h>

static BOOL TDHardwareDecoder(UInt32 formatId, AudioClassDescription *description) {
    UInt32 size;
    if (AudioFormatGetPropertyInfo(kAudioFormatProperty_Decoders, sizeof(formatId), &formatId, &size) != 0) return NO;
    UInt32 count = size / sizeof(AudioClassDescription);
    AudioClassDescription decoders[count];
    if (AudioFormatGetProperty(kAudioFormatProperty_Decoders, sizeof(formatId), &formatId, &size, decoders) != 0) return NO;
    for (UInt32 i = 0; i < count; i++) {
        if (decoders[i].mManufacturer == kAppleHardwareAudioCodecManufacturer) {
            *description = decoders[i];
            return YES;
        }
    }
    return NO;
}

static AudioConverterRef TDConverterFor(const AudioStreamBasicDescription *source, const void *cookie, UInt32 cookieSize) {
    AudioFormatInfo info = {.mASBD = *source, .mMagicCookie = cookie, .mMagicCookieSize = cookieSize};
    UInt32 listSize = 0;
    AudioFormatGetPropertyInfo(kAudioFormatProperty_FormatList, sizeof(info), &info, &listSize);
    AudioFormatListItem *formats = malloc(listSize);
    AudioFormatGetProperty(kAudioFormatProperty_FormatList, sizeof(info), &info, &listSize, formats);
    AudioStreamBasicDescription chosen = formats[0].mASBD;
    for (UInt32 i = 0; i * sizeof(AudioFormatListItem) < listSize; i++) {
        if (formats[i].mASBD.mFormatID == kAudioFormatMPEG4AAC_HE) chosen = formats[i].mASBD;
    }
    free(formats);
    UInt32 framed = 0, framedSize = sizeof(framed);
    AudioFormatGetProperty(kAudioFormatProperty_FormatIsExternallyFramed, sizeof(chosen), &chosen, &framedSize, &framed);
    AudioStreamBasicDescription aac = {.mFormatID = kAudioFormatMPEG4AAC, .mFormatFlags = kMPEG4Object_AAC_LC};
    UInt32 aacSize = sizeof(aac);
    AudioFormatGetProperty(kAudioFormatProperty_FormatInfo, 0, NULL, &aacSize, &aac);
    AudioStreamBasicDescription pcm = {.mFormatID = kAudioFormatLinearPCM, .mSampleRate = aac.mSampleRate};
    AudioConverterRef converter = NULL;
    AudioClassDescription decoder;
    if (TDHardwareDecoder(kAudioFormatMPEG4AAC, &decoder)) {
        AudioConverterNewSpecific(&chosen, &pcm, 1, &decoder, &converter);
    } else {
        AudioConverterNew(&chosen, &pcm, &converter);
    }
    return converter;
}

static OSStatus TDSetUpEqualiser(AudioUnit equaliser, const Float32 *frequencies, UInt32 bands) {
    OSStatus status = AudioUnitSetProperty(equaliser, kAUNBandEQProperty_NumberOfBands, kAudioUnitScope_Global, 0,
                                           &bands, sizeof(bands));
    for (UInt32 i = 0; i < bands && status == noErr; i++) {
        AudioUnitSetParameter(equaliser, kAUNBandEQParam_FilterType + i, kAudioUnitScope_Global, 0,
                              kAUNBandEQFilterType_Parametric, 0);
        AudioUnitSetParameter(equaliser, kAUNBandEQParam_Frequency + i, kAudioUnitScope_Global, 0, frequencies[i], 0);
        status = AudioUnitSetParameter(equaliser, kAUNBandEQParam_BypassBand + i, kAudioUnitScope_Global, 0, 0, 0);
    }
    return status;
}

void TDUseStreamingPlayerFormats(AudioUnit equaliser) {
    AudioStreamBasicDescription mp3 = {.mFormatID = kAudioFormatMPEGLayer3, .mSampleRate = 44100};
    AudioConverterRef converter = TDConverterFor(&mp3, NULL, 0);
    const Float32 frequencies[] = {50, 100, 200, 400};
    NSLog(@"%p %d", (void *)converter, (int)TDSetUpEqualiser(equaliser, frequencies, 4));
}
)";

// What a MIDI library does with the music player's sequences (MIKMIDI): walks a track's events with an iterator and
// reads each by its type, moves and copies events, reads and sets the track's loop, offset and solo properties,
// converts beats to seconds and bars, adds extended notes and user events whose callback it registers, and sends a
// track to a MIDI endpoint or picks a synthesiser's instrument.
const char *const kMIDISequenceSnippet = R"(
#import <Foundation/Foundation.h>
#import <AudioToolbox/AudioToolbox.h>
#import <CoreMIDI/CoreMIDI.h>

static void TDUserEvent(void *clientData, MusicSequence sequence, MusicTrack track, MusicTimeStamp time,
                        const MusicEventUserData *data, MusicTimeStamp start, MusicTimeStamp end) {
    NSLog(@"%u bytes at %f", (unsigned)data->length, time);
}

static NSUInteger TDCountNotes(MusicTrack track) {
    MusicEventIterator iterator = NULL;
    if (NewMusicEventIterator(track, &iterator) != noErr) return 0;
    NSUInteger notes = 0;
    Boolean hasNext = false;
    MusicEventIteratorHasCurrentEvent(iterator, &hasNext);
    while (hasNext) {
        MusicTimeStamp time = 0;
        MusicEventType type = kMusicEventType_NULL;
        const void *data = NULL;
        UInt32 size = 0;
        MusicEventIteratorGetEventInfo(iterator, &time, &type, &data, &size);
        if (type == kMusicEventType_MIDINoteMessage) notes++;
        if (type == kMusicEventType_ExtendedControl && time > kMusicTimeStamp_EndOfTrack) MusicEventIteratorDeleteEvent(iterator);
        MusicEventIteratorNextEvent(iterator);
        MusicEventIteratorHasNextEvent(iterator, &hasNext);
    }
    DisposeMusicEventIterator(iterator);
    return notes;
}

void TDEditSequence(MusicSequence sequence, MIDIEndpointRef destination, AudioUnit synthesizer) {
    MusicTrack track = NULL, copy = NULL;
    MusicSequenceGetIndTrack(sequence, 0, &track);
    MusicSequenceNewTrack(sequence, &copy);
    UInt32 index = 0;
    MusicSequenceGetTrackIndex(sequence, track, &index);
    MusicTrackLoopInfo loop = {.loopDuration = 4, .numberOfLoops = 0};
    MusicTrackSetProperty(track, kSequenceTrackProperty_LoopInfo, &loop, sizeof(loop));
    MusicTimeStamp offset = 0, length = 0;
    UInt32 size = sizeof(offset);
    MusicTrackGetProperty(track, kSequenceTrackProperty_OffsetTime, &offset, &size);
    size = sizeof(length);
    MusicTrackGetProperty(track, kSequenceTrackProperty_TrackLength, &length, &size);
    Boolean solo = true;
    MusicTrackSetProperty(track, kSequenceTrackProperty_SoloStatus, &solo, sizeof(solo));
    MusicTrackCopyInsert(track, 0, length, copy, 0);
    MusicTrackMoveEvents(copy, 0, length, 1);
    ExtendedNoteOnEvent note = {.instrumentID = 0, .groupID = 0, .duration = 1};
    note.extendedParams.argCount = 2;
    note.extendedParams.mPitch = 60;
    note.extendedParams.mVelocity = 100;
    MusicTrackNewExtendedNoteEvent(copy, 2, &note);
    MusicEventUserData marker = {.length = 1, .data = {7}};
    MusicTrackNewUserEvent(copy, 3, &marker);
    MusicSequenceSetUserCallback(sequence, TDUserEvent, NULL);
    Float64 seconds = 0;
    MusicSequenceGetSecondsForBeats(sequence, length, &seconds);
    CABarBeatTime bar;
    MusicSequenceBeatsToBarBeatTime(sequence, length, 480, &bar);
    MusicSequenceSetSequenceType(sequence, kMusicSequenceType_Beats);
    MusicTrackSetDestMIDIEndpoint(copy, destination);
    UInt32 instrument = 0;
    UInt32 instrumentSize = sizeof(instrument);
    AudioUnitGetProperty(synthesizer, kMusicDeviceProperty_InstrumentNumber, kAudioUnitScope_Global, 0, &instrument,
                         &instrumentSize);
    CFDataRef data = NULL;
    MusicSequenceFileCreateData(sequence, kMusicSequenceFile_MIDIType, kMusicSequenceFileFlags_EraseFile, 480, &data);
    NSLog(@"%lu %f %d %u %@", (unsigned long)TDCountNotes(copy), seconds, (int)bar.bar, (unsigned)instrument,
          MusicSequenceGetInfoDictionary(sequence));
    if (data) CFRelease(data);
}
)";

// Shared by four cases: iOS, tvOS, macOS, and macOS with modules. TDFormat builds a 3840x2160 AV1
// description in which hdr selects BT.2020 primaries with PQ transfer rather than BT.709.
// Otherwise it builds an H.264 description from two parameter sets with 4-byte length fields.
// TDSample copies each unit from offset 4 and writes the big-endian count of those bytes in front:
// a 10-byte unit gets 00 00 00 06. TDDecoder returns NULL when neither HEVC nor H.264 decodes in
// hardware. It invalidates and releases the session when decoding reports an invalid session or
// the format is refused.
const char *const kVideoDecodingSnippet = R"(
#import <Foundation/Foundation.h>
#import <VideoToolbox/VideoToolbox.h>

static void TDFrameDecoded(void *decoder, void *frame, OSStatus status, VTDecodeInfoFlags flags, CVImageBufferRef image,
                           CMTime presentationTime, CMTime duration) {
    if (status == noErr && !(flags & kVTDecodeInfo_FrameDropped) && image) CVPixelBufferGetWidth(image);
}

CMFormatDescriptionRef TDFormat(NSData *sps, NSData *pps, BOOL av1, BOOL hdr) {
    CMFormatDescriptionRef format = NULL;
    if (av1) {
        NSDictionary *extensions = @{
            (__bridge NSString *)kCMFormatDescriptionExtension_FormatName : @"av01",
            (__bridge NSString *)kCMFormatDescriptionExtension_ColorPrimaries :
                (__bridge NSString *)(hdr ? kCMFormatDescriptionColorPrimaries_ITU_R_2020 : kCMFormatDescriptionColorPrimaries_ITU_R_709_2),
            (__bridge NSString *)kCMFormatDescriptionExtension_TransferFunction :
                (__bridge NSString *)(hdr ? kCMFormatDescriptionTransferFunction_SMPTE_ST_2084_PQ : kCMFormatDescriptionTransferFunction_ITU_R_709_2),
            (__bridge NSString *)kCMFormatDescriptionExtension_YCbCrMatrix : (__bridge NSString *)kCMFormatDescriptionYCbCrMatrix_ITU_R_2020,
            (__bridge NSString *)kCMFormatDescriptionExtension_ChromaLocationTopField : (__bridge NSString *)kCMFormatDescriptionChromaLocation_TopLeft,
            (__bridge NSString *)kCMFormatDescriptionExtension_FullRangeVideo : @NO,
        };
        CMVideoFormatDescriptionCreate(kCFAllocatorDefault, kCMVideoCodecType_AV1, 3840, 2160,
                                       (__bridge CFDictionaryRef)extensions, &format);
        return format;
    }
    const uint8_t *sets[] = {sps.bytes, pps.bytes};
    const size_t sizes[] = {sps.length, pps.length};
    OSStatus status = CMVideoFormatDescriptionCreateFromH264ParameterSets(kCFAllocatorDefault, 2, sets, sizes, 4, &format);
    return status == noErr ? format : NULL;
}

CMSampleBufferRef TDSample(CMFormatDescriptionRef format, NSArray<NSData *> *units) {
    CMBlockBufferRef frame = NULL;
    if (CMBlockBufferCreateEmpty(NULL, 0, 0, &frame) != kCMBlockBufferNoErr) return NULL;
    for (NSData *unit in units) {
        CMBlockBufferRef block = NULL;
        CMBlockBufferCreateWithMemoryBlock(NULL, NULL, unit.length, kCFAllocatorDefault, NULL, 0, unit.length,
                                           kCMBlockBufferAssureMemoryNowFlag, &block);
        uint32_t length = CFSwapInt32HostToBig((uint32_t)unit.length - 4);
        CMBlockBufferReplaceDataBytes(&length, block, 0, 4);
        CMBlockBufferReplaceDataBytes((const uint8_t *)unit.bytes + 4, block, 4, unit.length - 4);
        CMBlockBufferAppendBufferReference(frame, block, 0, unit.length, 0);
        CFRelease(block);
    }
    CMSampleTimingInfo timing = {kCMTimeInvalid, CMTimeMake(0, 1000), kCMTimeInvalid};
    size_t size = CMBlockBufferGetDataLength(frame);
    CMSampleBufferRef sample = NULL;
    CMSampleBufferCreateReady(kCFAllocatorDefault, frame, format, 1, 1, &timing, 1, &size, &sample);
    CFRelease(frame);
    return sample;
}

VTDecompressionSessionRef TDDecoder(CMFormatDescriptionRef format, CMSampleBufferRef sample) {
    if (!VTIsHardwareDecodeSupported(kCMVideoCodecType_HEVC) && !VTIsHardwareDecodeSupported(kCMVideoCodecType_H264)) {
        return NULL;
    }
    NSDictionary *attributes = @{(__bridge NSString *)kCVPixelBufferPixelFormatTypeKey : @(kCVPixelFormatType_420YpCbCr8BiPlanarVideoRange)};
    VTDecompressionOutputCallbackRecord callback = {TDFrameDecoded, NULL};
    VTDecompressionSessionRef session = NULL;
    if (VTDecompressionSessionCreate(NULL, format, NULL, (__bridge CFDictionaryRef)attributes, &callback, &session) != noErr) {
        return NULL;
    }
    VTSessionSetProperty(session, kVTDecompressionPropertyKey_RealTime, kCFBooleanTrue);
    VTDecodeInfoFlags flags = 0;
    OSStatus status = VTDecompressionSessionDecodeFrame(session, sample, kVTDecodeFrame_EnableAsynchronousDecompression, NULL, &flags);
    if (status == kVTInvalidSessionErr || !VTDecompressionSessionCanAcceptFormatDescription(session, format)) {
        VTDecompressionSessionInvalidate(session);
        CFRelease(session);
        return NULL;
    }
    VTDecompressionSessionWaitForAsynchronousFrames(session);
    return session;
}
)";

// A SpriteKit game on every platform that has its view (2048's tiles, a bouncing ball): a scene that fills its view,
// with physics and contacts, shape, label, sprite and emitter nodes, actions in sequences and groups (moves, scales
// and waits timed in seconds), textures from an atlas, transitions between scenes, and the touches of iOS and tvOS or
// the mouse events of macOS located in the scene.
const char *const kSpriteKitSceneSnippet = R"(
#import <SpriteKit/SpriteKit.h>

static const uint32_t TDBallCategory = 1 << 0;
static const uint32_t TDWallCategory = 1 << 1;

@interface TDGameScene : SKScene <SKPhysicsContactDelegate>
@property (nonatomic, strong) SKShapeNode *ball;
@property (nonatomic, strong) SKLabelNode *scoreLabel;
@property (nonatomic) NSInteger score;
@end

@implementation TDGameScene

- (instancetype)initWithSize:(CGSize)size {
    if ((self = [super initWithSize:size])) {
        self.backgroundColor = [SKColor colorWithRed:0.1 green:0.1 blue:0.2 alpha:1.0];
        self.scaleMode = SKSceneScaleModeAspectFill;
        self.anchorPoint = CGPointMake(0.5, 0.5);
        self.physicsWorld.gravity = CGVectorMake(0, -4.9);
        self.physicsWorld.contactDelegate = self;
        self.physicsBody = [SKPhysicsBody bodyWithEdgeLoopFromRect:self.frame];
        self.physicsBody.categoryBitMask = TDWallCategory;
    }
    return self;
}

- (void)didMoveToView:(SKView *)view {
    self.ball = [SKShapeNode shapeNodeWithCircleOfRadius:12];
    self.ball.fillColor = [SKColor orangeColor];
    self.ball.strokeColor = [SKColor clearColor];
    self.ball.lineWidth = 0;
    self.ball.position = CGPointMake(CGRectGetMidX(self.frame), CGRectGetMidY(self.frame));
    SKPhysicsBody *body = [SKPhysicsBody bodyWithCircleOfRadius:12];
    body.restitution = 0.8;
    body.categoryBitMask = TDBallCategory;
    body.contactTestBitMask = TDWallCategory;
    body.collisionBitMask = TDWallCategory;
    body.usesPreciseCollisionDetection = YES;
    self.ball.physicsBody = body;
    [self addChild:self.ball];

    CGMutablePathRef path = CGPathCreateMutable();
    CGPathAddRoundedRect(path, NULL, CGRectMake(-40, -40, 80, 80), 8, 8);
    SKShapeNode *tile = [SKShapeNode node];
    tile.path = path;
    tile.glowWidth = 2;
    tile.name = @"tile";
    CGPathRelease(path);
    [self addChild:tile];

    self.scoreLabel = [SKLabelNode labelNodeWithFontNamed:@"Helvetica-Bold"];
    self.scoreLabel.fontSize = 24;
    self.scoreLabel.fontColor = [SKColor whiteColor];
    self.scoreLabel.horizontalAlignmentMode = SKLabelHorizontalAlignmentModeCenter;
    self.scoreLabel.verticalAlignmentMode = SKLabelVerticalAlignmentModeCenter;
    self.scoreLabel.text = @"0";
    self.scoreLabel.zPosition = 10;
    [self addChild:self.scoreLabel];

    SKSpriteNode *star = [SKSpriteNode spriteNodeWithImageNamed:@"star"];
    star.texture.filteringMode = SKTextureFilteringNearest;
    star.size = CGSizeMake(32, 32);
    [star setScale:0];
    SKAction *pop = [SKAction sequence:@[
        [SKAction scaleTo:1.1 duration:0.15], [SKAction scaleTo:1.0 duration:0.05],
        [SKAction group:@[ [SKAction moveBy:CGVectorMake(0, 20) duration:0.3], [SKAction fadeOutWithDuration:0.3] ]],
        [SKAction removeFromParent]
    ]];
    pop.timingMode = SKActionTimingEaseOut;
    [self addChild:star];
    [star runAction:pop completion:^{
        self.score += 1;
    }];
    [tile runAction:[SKAction repeatActionForever:[SKAction rotateByAngle:M_PI duration:1]] withKey:@"spin"];
    [self enumerateChildNodesWithName:@"tile" usingBlock:^(SKNode *node, BOOL *stop) {
        [node runAction:[SKAction moveTo:CGPointZero duration:0.2]];
    }];
    SKEmitterNode *sparks = [[SKEmitterNode alloc] init];
    sparks.particleBirthRate = 40;
    sparks.particleColorSequence = nil;
    sparks.targetNode = self;
    [self addChild:sparks];
}

- (void)didBeginContact:(SKPhysicsContact *)contact {
    SKPhysicsBody *other = contact.bodyA.categoryBitMask == TDBallCategory ? contact.bodyB : contact.bodyA;
    if (other.categoryBitMask & TDWallCategory) {
        self.score += 1;
        self.scoreLabel.text = [NSString stringWithFormat:@"%ld", (long)self.score];
        [self.ball.physicsBody applyImpulse:CGVectorMake(0, contact.collisionImpulse)];
        [self runAction:[SKAction playSoundFileNamed:@"bounce.caf" waitForCompletion:NO]];
    }
}

- (void)update:(NSTimeInterval)currentTime {
    if (self.ball.position.y < CGRectGetMinY(self.frame)) {
        SKTransition *transition = [SKTransition pushWithDirection:SKTransitionDirectionLeft duration:0.5];
        transition.pausesOutgoingScene = YES;
        [self.view presentScene:[TDGameScene sceneWithSize:self.size] transition:transition];
    }
}

#if TARGET_OS_OSX
- (void)mouseDown:(NSEvent *)event {
    CGPoint location = [event locationInNode:self];
#else
- (void)touchesBegan:(NSSet<UITouch *> *)touches withEvent:(UIEvent *)event {
    UITouch *touch = [touches anyObject];
    CGPoint location = [touch locationInNode:self];
    CGPoint previous = [touch previousLocationInNode:self];
    (void)previous;
#endif
    SKNode *touched = [self nodeAtPoint:location];
    if ([touched.name isEqualToString:@"tile"]) {
        [touched removeActionForKey:@"spin"];
        [touched runAction:[SKAction colorizeWithColor:[SKColor redColor] colorBlendFactor:1 duration:0.2]];
    }
    [self.ball.physicsBody applyForce:CGVectorMake(location.x, location.y)];
}

@end

#if TARGET_OS_OSX
@interface TDViewController : NSViewController
#else
@interface TDViewController : UIViewController
#endif
@end

@implementation TDViewController
- (void)viewDidLoad {
    [super viewDidLoad];
    SKView *view = (SKView *)self.view;
    view.showsFPS = YES;
    view.showsNodeCount = YES;
    view.showsPhysics = YES;
    view.ignoresSiblingOrder = YES;
    view.preferredFramesPerSecond = 60;
    TDGameScene *scene = [TDGameScene sceneWithSize:view.bounds.size];
    [view presentScene:scene];
    SKTexture *texture = [view textureFromNode:scene];
    SKTextureAtlas *atlas = [SKTextureAtlas atlasNamed:@"Sprites"];
    NSMutableArray<SKTexture *> *frames = [NSMutableArray array];
    for (NSString *name in [atlas.textureNames sortedArrayUsingSelector:@selector(compare:)]) {
        [frames addObject:[atlas textureNamed:name]];
    }
    SKAction *walk = [SKAction animateWithTextures:frames timePerFrame:0.1 resize:NO restore:YES];
    (void)texture, (void)walk;
}
@end
)";

// A watch face drawn by SpriteKit, which watchOS has without its view: a scene set up when it loads, a sprite that
// turns forever, a keyframe sequence counted and a tile map.
const char *const kSpriteKitWatchSceneSnippet = R"(
#import <SpriteKit/SpriteKit.h>
@interface TDWatchScene : SKScene <SKSceneDelegate>
@end
@implementation TDWatchScene
- (void)sceneDidLoad {
    SKSpriteNode *hand = [SKSpriteNode spriteNodeWithColor:[SKColor whiteColor] size:CGSizeMake(2, 40)];
    hand.anchorPoint = CGPointMake(0.5, 0);
    [hand runAction:[SKAction repeatActionForever:[SKAction rotateByAngle:-M_PI * 2 duration:60]]];
    [self addChild:hand];
    SKKeyframeSequence *sequence = [[SKKeyframeSequence alloc] initWithKeyframeValues:@[ @1, @2 ] times:@[ @0, @1 ]];
    NSUInteger frames = sequence.count;
    SKTileMapNode *map = [SKTileMapNode tileMapNodeWithTileSet:[SKTileSet tileSetNamed:@"Ground"] columns:8 rows:8 tileSize:CGSizeMake(16, 16)];
    (void)frames, (void)map;
}
@end
)";

// Built on first call and kept for the life of the program. The function-local static is
// constructed once, thread-safely, when gtest evaluates the generator given to
// INSTANTIATE_TEST_SUITE_P, so it does not depend on the order in which this file's
// namespace-scope objects are initialised. The snippet constants it reads are constant-initialised
// pointers to literals, ready before any code runs.
const std::vector<MediaCase> &graphicsCases() {
    // Snippets that branch on the platform reach each branch through separate cases.
    // kGLKitBaseEffectSnippet derives its view from GLKView under TARGET_OS_IPHONE and from
    // NSOpenGLView otherwise, where it also creates a vertex array. kSpriteKitSceneSnippet takes
    // mouseDown: on macOS but touchesBegan:withEvent: on iOS and tvOS. A case added here needs a
    // name not already used in this list, or gtest rejects the instantiation.
    static const std::vector<MediaCase> cases = {
        {"GLKitMathematicsOfAGameEngineOnIOS", onIOS(), kGLKitMathSnippet},
        {"GLKitMathematicsOfAGameEngineOnMacOS", onMac(), kGLKitMathSnippet},
        {"GLKitBaseEffectOfAnAudioPlotOnIOS", onIOS(), kGLKitBaseEffectSnippet},
        {"GLKitBaseEffectOfAnAudioPlotOnMacOS", onMac(), kGLKitBaseEffectSnippet},
        {"SpriteKitGameSceneOnIOS", onIOS(), kSpriteKitSceneSnippet},
        {"SpriteKitGameSceneOnTVOS",
         {"AppleTVOS", "arm64-apple-tvos12.0", "objective-c", true, false, {}},
         kSpriteKitSceneSnippet},
        {"SpriteKitGameSceneOnMacOS", onMac(false, "10.14"), kSpriteKitSceneSnippet},
        {"SpriteKitGameSceneAsAModuleOnIOS", onIOS(true), kSpriteKitSceneSnippet},
        {"SpriteKitWatchFaceOnWatchOS",
         {"WatchOS", "arm64-apple-watchos5.0", "objective-c", true, false, {}},
         kSpriteKitWatchSceneSnippet},
        {"GLKitAsAModuleOnMacOS", onMac(true), R"(
@import GLKit;

void TDPrepare(GLKBaseEffect *effect, GLKMatrix4 projection) {
    effect.transform.projectionMatrix = projection;
    effect.lightingType = GLKLightingTypePerPixel;
    [effect prepareToDraw];
}
)"},
        // The GPS dictionary of a photo's metadata written from a location (Blink's geo command): speed, course and
        // accuracy with their references, the version of the tags and the map datum.
        {"GPSMetadataOfALocationOnIOS", onIOS(), R"(
#import <Foundation/Foundation.h>
#import <ImageIO/ImageIO.h>

NSDictionary *TDGPSMetadata(double speed, double course, double accuracy) {
    NSMutableDictionary *gps = [NSMutableDictionary dictionary];
    gps[(NSString *)kCGImagePropertyGPSVersion] = @"2.2.0.0";
    gps[(NSString *)kCGImagePropertyGPSSpeedRef] = @"K";
    gps[(NSString *)kCGImagePropertyGPSSpeed] = @(speed * 3.6);
    gps[(NSString *)kCGImagePropertyGPSTrackRef] = @"T";
    gps[(NSString *)kCGImagePropertyGPSTrack] = @(course);
    gps[(NSString *)kCGImagePropertyGPSImgDirectionRef] = @"T";
    gps[(NSString *)kCGImagePropertyGPSImgDirection] = @(course);
    gps[(NSString *)kCGImagePropertyGPSDOP] = @(accuracy);
    gps[(NSString *)kCGImagePropertyGPSHPositioningError] = @(accuracy);
    gps[(NSString *)kCGImagePropertyGPSMapDatum] = @"WGS-84";
    gps[(NSString *)kCGImagePropertyGPSStatus] = @"A";
    gps[(NSString *)kCGImagePropertyGPSMeasureMode] = @"3";
    gps[(NSString *)kCGImagePropertyGPSDestBearing] = gps[(NSString *)kCGImagePropertyGPSDestDistance];
    return @{(NSString *)kCGImagePropertyGPSDictionary : gps};
}
)"},
        {"SceneKitNodesGeometryAndHitTestsInAUIKitView", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <SceneKit/SceneKit.h>

@interface TDSnapshotView : UIView
@property (nonatomic, readonly) SCNView *sceneView;
@end

@implementation TDSnapshotView
- (SCNNode *)borderOf:(SCNNode *)node color:(UIColor *)color {
    struct { SCNVector3 min, max; } bb;
    [node getBoundingBoxMin:&bb.min max:&bb.max];
    SCNVector3 vertices[2] = { SCNVector3Make(bb.min.x, bb.max.y, 0), bb.max };
    SCNGeometrySource *source = [SCNGeometrySource geometrySourceWithVertices:vertices count:2];
    int indices[] = {0, 1};
    NSData *data = [NSData dataWithBytes:indices length:sizeof(indices)];
    SCNGeometryElement *element = [SCNGeometryElement geometryElementWithData:data primitiveType:SCNGeometryPrimitiveTypeLine primitiveCount:1 bytesPerIndex:sizeof(int)];
    SCNGeometry *geometry = [SCNGeometry geometryWithSources:@[source] elements:@[element]];
    geometry.firstMaterial.diffuse.contents = color;
    geometry.firstMaterial.lightingModelName = SCNLightingModelConstant;
    return [SCNNode nodeWithGeometry:geometry];
}
- (void)show:(NSString *)title path:(UIBezierPath *)path {
    _sceneView.allowsCameraControl = YES;
    SCNScene *scene = [SCNScene new];
    SCNShape *shape = [SCNShape shapeWithPath:path extrusionDepth:0];
    SCNMaterial *material = [SCNMaterial new];
    material.doubleSided = YES;
    shape.materials = @[material];
    SCNText *text = [SCNText textWithString:title extrusionDepth:0];
    text.font = [UIFont boldSystemFontOfSize:13];
    SCNNode *node = [SCNNode nodeWithGeometry:shape];
    node.position = SCNVector3Make(1, 2, 3);
    node.hidden = !node.parentNode;
    [scene.rootNode addChildNode:node];
    [node addChildNode:[SCNNode nodeWithGeometry:text]];
    _sceneView.scene = scene;
    NSArray<SCNHitTestResult *> *results = [_sceneView hitTest:CGPointZero options:@{SCNHitTestBoundingBoxOnlyKey: @YES}];
    NSLog(@"%@ %f", results.firstObject.node.name, node.position.x);
    [node runAction:[SCNAction fadeOutWithDuration:0.25]];
}
@end
)"},
        // A buffer pool's header names the Metal device through Foundation and Core Graphics alone, before the
        // renderer that includes it imports Metal; with modules and without.
        {"MetalDeviceNamedThroughCoreGraphicsOnMac", onMac(true, "10.13"), R"(
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

@protocol MTLBuffer;

@interface TDBufferPool : NSObject
- (instancetype)initWithDevice:(id<MTLDevice>)device bufferSize:(size_t)bufferSize;
- (id<MTLBuffer>)requestBufferFromContext:(id)context;
@end

#import <Metal/Metal.h>

@implementation TDBufferPool {
    id<MTLDevice> _device;
    size_t _bufferSize;
}
- (instancetype)initWithDevice:(id<MTLDevice>)device bufferSize:(size_t)bufferSize {
    if ((self = [super init])) {
        _device = device ?: CGDirectDisplayCopyCurrentMetalDevice(CGMainDisplayID());
        _bufferSize = bufferSize;
    }
    return self;
}
- (id<MTLBuffer>)requestBufferFromContext:(id)context {
    return [_device newBufferWithLength:_bufferSize options:MTLResourceStorageModeShared];
}
@end
)"},
        {"MetalDeviceOfTheMainDisplayWithoutModules", onMac(false, "10.13"), R"(
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>

@interface TDDeviceProvider : NSObject
@property (nonatomic, readonly, nullable) id<MTLDevice> preferredDevice;
@end

@implementation TDDeviceProvider
- (id<MTLDevice>)preferredDevice {
    return CGDirectDisplayCopyCurrentMetalDevice(CGMainDisplayID());
}
@end
)"},
        {"SceneKitNodesGeometryAndHitTestsInAnAppKitView", onMac(false, "10.13"), R"(
#import <AppKit/AppKit.h>
#import <SceneKit/SceneKit.h>

@interface TDSnapshotView : NSView
@property (nonatomic, readonly) SCNView *sceneView;
@end

@implementation TDSnapshotView
- (SCNNode *)borderOf:(SCNNode *)node color:(NSColor *)color {
    struct { SCNVector3 min, max; } bb;
    [node getBoundingBoxMin:&bb.min max:&bb.max];
    SCNVector3 vertices[2] = { SCNVector3Make(bb.min.x, bb.max.y, 0), bb.max };
    SCNGeometrySource *source = [SCNGeometrySource geometrySourceWithVertices:vertices count:2];
    int indices[] = {0, 1};
    NSData *data = [NSData dataWithBytes:indices length:sizeof(indices)];
    SCNGeometryElement *element = [SCNGeometryElement geometryElementWithData:data primitiveType:SCNGeometryPrimitiveTypeLine primitiveCount:1 bytesPerIndex:sizeof(int)];
    SCNGeometry *geometry = [SCNGeometry geometryWithSources:@[source] elements:@[element]];
    geometry.firstMaterial.diffuse.contents = color;
    geometry.firstMaterial.lightingModelName = SCNLightingModelConstant;
    return [SCNNode nodeWithGeometry:geometry];
}
- (void)show:(NSString *)title path:(NSBezierPath *)path {
    _sceneView.allowsCameraControl = YES;
    SCNScene *scene = [SCNScene new];
    SCNShape *shape = [SCNShape shapeWithPath:path extrusionDepth:0];
    SCNMaterial *material = [SCNMaterial new];
    material.doubleSided = YES;
    shape.materials = @[material];
    SCNText *text = [SCNText textWithString:title extrusionDepth:0];
    text.font = [NSFont boldSystemFontOfSize:13];
    SCNNode *node = [SCNNode nodeWithGeometry:shape];
    node.position = SCNVector3Make(1, 2, 3);
    node.hidden = !node.parentNode;
    [scene.rootNode addChildNode:node];
    [node addChildNode:[SCNNode nodeWithGeometry:text]];
    _sceneView.scene = scene;
    NSArray<SCNHitTestResult *> *results = [_sceneView hitTest:CGPointZero options:@{SCNHitTestBoundingBoxOnlyKey: @YES}];
    NSLog(@"%@ %f", results.firstObject.node.name, node.position.x);
    [node runAction:[SCNAction fadeOutWithDuration:0.25]];
}
@end
)"},
        {"SimdVectorsMatricesAndQuaternionsInC", {"MacOSX", "arm64-apple-macos12.0", "c", false, false, {}}, R"(
#include <simd/simd.h>
#include <stdbool.h>
typedef struct { vector_float4 background; vector_uint2 size; packed_float2 p; } TDCell;
static float TDDot(vector_float3 x, vector_float3 y) { return simd_dot(x, y); }
int main(void) {
    TDCell a = { simd_make_float4(1, 2, 3, 4), simd_make_uint2(1, 2), {1, 2} };
    vector_float4 c = simd_mix(a.background, simd_make_float4(a.p, 0, 1), simd_make_float4(0.5f));
    simd_float4x4 m = matrix_identity_float4x4;
    simd_float4 v = simd_mul(m, c);
    simd_quatf q = simd_quaternion(1.0f, simd_make_float3(0, 0, 1));
    simd_float3 r = simd_act(q, v.xyz);
    bool same = simd_equal(a.background, c) && simd_all(v > 0) && simd_equal(m, matrix_identity_float4x4);
    return (int)(TDDot(r, simd_normalize(simd_cross(r, v.xyz))) + simd_length(v) + same + simd_clamp(1.0f, 0.0f, 2.0f));
}
)"},
        {"SimdVectorsInObjectiveCPlusPlus", {"iPhoneOS", "arm64-apple-ios13.0", "objective-c++", true, false, {}}, R"(
#include <simd/simd.h>
#include <stdbool.h>
typedef struct { vector_float4 background; vector_uint2 size; packed_float2 p; } TDCell;
static float TDDot(vector_float3 x, vector_float3 y) { return simd_dot(x, y); }
int main(void) {
    TDCell a = { simd_make_float4(1, 2, 3, 4), simd_make_uint2(1, 2), {1, 2} };
    vector_float4 c = simd_mix(a.background, simd_make_float4(a.p, 0, 1), simd_make_float4(0.5f));
    simd_float4x4 m = matrix_identity_float4x4;
    simd_float4 v = simd_mul(m, c);
    simd_quatf q = simd_quaternion(1.0f, simd_make_float3(0, 0, 1));
    simd_float3 r = simd_act(q, v.xyz);
    bool same = simd_equal(a.background, c) && simd_all(v > 0) && simd_equal(m, matrix_identity_float4x4);
    return (int)(TDDot(r, simd_normalize(simd_cross(r, v.xyz))) + simd_length(v) + same + simd_clamp(1.0f, 0.0f, 2.0f));
}
)"},
        {"SimdAsAModuleWithTheFirstReleasesConstructors", onMac(true, "10.15"), R"(
@import simd;
@import Metal;

static vector_float4 TDBlend(vector_float4 fg, vector_float4 bg) {
    vector_float3 rgb = simd_mix(bg.xyz, fg.xyz, vector3(fg.w, fg.w, fg.w));
    return vector4(rgb, 1.0f);
}

@interface TDRenderer : NSObject
- (instancetype)initWithDevice:(id<MTLDevice>)device;
@end

@implementation TDRenderer
- (instancetype)initWithDevice:(id<MTLDevice>)device {
    self = [super init];
    vector_float4 c = TDBlend(vector4(0.0f, 0.0f, 0.0f, 1.0f), vector4(vector2(1.0f, 1.0f), vector2(1.0f, 1.0f)));
    vector_double2 d = vector2(0.5, 0.25);
    NSLog(@"%@ %f %f", device.name, c.x, d.y);
    return self;
}
@end
)"},
        {"FirstReleasesSimdConstructorsInObjectiveCPlusPlus",
         {"MacOSX", "x86_64-apple-macosx10.14", "objective-c++", true, false, {}},
         R"(
#import <Foundation/Foundation.h>
#import <simd/simd.h>
#include <unordered_map>

@interface TDModelBuilder : NSObject
+ (NSData *)dataForImageWithForegroundColor:(vector_float4)foregroundColor backgroundColor:(vector_float4)backgroundColor;
@end

@implementation TDModelBuilder {
    std::unordered_map<int, int> *_indexToReferenceColor;
}
+ (NSData *)dataForImageWithForegroundColor:(vector_float4)foregroundColor backgroundColor:(vector_float4)backgroundColor {
    float values[8] = {foregroundColor.x, foregroundColor.y, foregroundColor.z, foregroundColor.w,
                       backgroundColor.x, backgroundColor.y, backgroundColor.z, backgroundColor.w};
    return [NSData dataWithBytes:values length:sizeof(values)];
}
- (instancetype)init {
    self = [super init];
    _indexToReferenceColor = new std::unordered_map<int, int>();
    NSData *data = [TDModelBuilder dataForImageWithForegroundColor:vector4(0.0f, 0.0f, 0.0f, 1.0f)
                                                   backgroundColor:vector4(1.0f, 1.0f, 1.0f, 1.0f)];
    (*_indexToReferenceColor)[0] = (int)data.length;
    return self;
}
@end
)"},
        {"PrivateWindowServerHeadersDefineTheirOwnExternCBlocks",
         {"MacOSX", "x86_64-apple-macosx10.14", "objective-c++", true, false, {}},
         R"(
#import <Cocoa/Cocoa.h>
#include <Carbon/Carbon.h>

#ifndef CG_EXTERN_C_BEGIN
#define CG_EXTERN_C_BEGIN
#define CG_EXTERN_C_END
#endif

CG_EXTERN_C_BEGIN
typedef int TDConnectionID;
CG_EXTERN TDConnectionID TDMainConnectionID(void);
CG_EXTERN_C_END

typedef int TDFilterID;
CG_EXTERN CGError TDReleaseFilter(TDConnectionID cid, TDFilterID filter);
CG_EXTERN_C_END

extern "C" {
void TDBlur(NSWindow *window) { TDReleaseFilter(TDMainConnectionID(), (TDFilterID)window.windowNumber); }
}
)"},
        {"CoreAnimationTextTiledAndEmitterLayersAndTransactionKeys",
         {"iPhoneOS", "arm64-apple-ios9.0", "objective-c", true, false, {}},
         R"(
#import <UIKit/UIKit.h>
#import <QuartzCore/QuartzCore.h>

@interface TDClockView : UIView
@property (nonatomic, strong) CADisplayLink *displayLink;
@end

@implementation TDClockView
- (void)start {
    CATextLayer *label = [CATextLayer layer];
    label.string = @"12:00";
    label.font = (__bridge CFTypeRef)@"Helvetica";
    label.fontSize = 17;
    label.alignmentMode = kCAAlignmentCenter;
    label.truncationMode = kCATruncationEnd;
    label.foregroundColor = UIColor.blackColor.CGColor;
    label.contentsScale = UIScreen.mainScreen.scale;
    [CATransaction begin];
    [CATransaction setValue:(id)kCFBooleanTrue forKey:kCATransactionDisableActions];
    [self.layer addSublayer:label];
    [CATransaction commit];
    CAEmitterLayer *emitter = [CAEmitterLayer layer];
    emitter.emitterShape = kCAEmitterLayerLine;
    emitter.emitterCells = @[[CAEmitterCell emitterCell]];
    CATiledLayer *tiles = [CATiledLayer layer];
    tiles.tileSize = CGSizeMake(256, 256);
    CABasicAnimation *spin = [CABasicAnimation animationWithKeyPath:@"transform"];
    spin.valueFunction = [CAValueFunction functionWithName:kCAValueFunctionRotateZ];
    CAKeyframeAnimation *orbit = [CAKeyframeAnimation animationWithKeyPath:@"position"];
    orbit.rotationMode = kCAAnimationRotateAuto;
    self.displayLink = [CADisplayLink displayLinkWithTarget:self selector:@selector(tick:)];
    self.displayLink.frameInterval = 2;
    [self.displayLink addToRunLoop:NSRunLoop.mainRunLoop forMode:NSRunLoopCommonModes];
}
- (void)tick:(CADisplayLink *)link {
}
@end
)"},
        {"LayerActionsAndPausedLayerTime", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDPieLayer : CALayer
@property (nonatomic, assign) CGFloat progress;
@end

@implementation TDPieLayer
@dynamic progress;
- (id<CAAction>)actionForKey:(NSString *)event {
    if ([event isEqualToString:@"progress"]) {
        CABasicAnimation *animation = [CABasicAnimation animationWithKeyPath:event];
        animation.fromValue = [self.presentationLayer valueForKey:event];
        return animation;
    }
    return [super actionForKey:event] ?: [CALayer defaultActionForKey:event];
}
- (void)pause {
    CFTimeInterval pausedTime = [self convertTime:CACurrentMediaTime() fromLayer:nil];
    self.speed = 0;
    self.timeOffset = pausedTime;
}
- (void)resume {
    CFTimeInterval pausedTime = self.timeOffset;
    self.speed = 1;
    self.timeOffset = 0;
    self.beginTime = 0;
    self.beginTime = [self convertTime:CACurrentMediaTime() toLayer:nil] - pausedTime;
}
@end
)"},
        // A paint program that supports macOS 10.9: its bucket fill composites with vImage, its colour profiles come
        // from ColorSync by way of AppKit, and a Core Image filter of its own registers its class as the constructor
        // and applies its kernel.
        {"PaintProgramCompositingProfilesAndAFilterOfItsOwn",
         {"MacOSX", "x86_64-apple-macosx10.9", "objective-c", true, false, {}},
         R"(
#import <Cocoa/Cocoa.h>
#import <Accelerate/Accelerate.h>
#import <CoreImage/CoreImage.h>

static bool TDProfileFound(CFDictionaryRef profileInfo, void *refCon) {
    NSDictionary *info = (__bridge NSDictionary *)profileInfo;
    if ([info[(__bridge NSString *)kColorSyncProfileClass] isEqualToString:@"mntr"]) {
        [(__bridge NSMutableArray *)refCon addObject:info[(__bridge NSString *)kColorSyncProfileURL]];
    }
    return true;
}

@interface TDAlphaFilter : CIFilter
@property (nonatomic, strong) CIImage *inputImage;
@property (nonatomic, strong) CIKernel *kernel;
@end

@implementation TDAlphaFilter
+ (void)initialize {
    [CIFilter registerFilterName:@"TDAlphaFilter" constructor:(id<CIFilterConstructor>)self
                 classAttributes:@{kCIAttributeFilterCategories : @[ kCICategoryColorEffect ]}];
}
+ (CIFilter *)filterWithName:(NSString *)name { return [[self alloc] init]; }
- (CIImage *)outputImage {
    CISampler *sampler = [CISampler samplerWithImage:self.inputImage];
    return [self apply:self.kernel, sampler, kCIApplyOptionExtent, @[ @0, @0, @64, @64 ], nil];
}
@end

@interface TDCanvas : NSObject
@property ColorSyncProfileRef profile;
@end

@implementation TDCanvas
- (void)fillOver:(vImage_Buffer *)overlay mask:(vImage_Buffer *)mask opacity:(Pixel_8)opacity {
    vImage_Buffer temporary;
    vImageBuffer_Init(&temporary, overlay->height, overlay->width, 32, kvImageNoFlags);
    Pixel_8888 color = {255, 0, 0, 0};
    vImageBufferFill_ARGB8888(&temporary, color, kvImageNoFlags);
    vImageOverwriteChannels_ARGB8888(mask, &temporary, &temporary, 0x8, kvImageNoFlags);
    vImageSelectChannels_ARGB8888(mask, &temporary, &temporary, 0x8, kvImageNoFlags);
    vImageAlphaBlend_ARGB8888(&temporary, overlay, &temporary, kvImageNoFlags);
    vImagePremultipliedConstAlphaBlend_ARGB8888(&temporary, opacity, overlay, overlay, kvImageNoFlags);
    free(temporary.data);
}
- (NSArray<NSURL *> *)installedMonitorProfiles {
    NSMutableArray<NSURL *> *found = [NSMutableArray array];
    NSDictionary *options = nil;
    if (@available(macOS 10.16, *)) {
        options = @{(__bridge id<NSCopying>)kColorSyncWaitForCacheReply : (__bridge NSNumber *)kCFBooleanTrue};
    }
    uint32_t seed = 0;
    ColorSyncIterateInstalledProfilesWithOptions(TDProfileFound, &seed, (__bridge void *)found,
                                                 (__bridge CFDictionaryRef)options, NULL);
    return found;
}
- (NSString *)descriptionOfScreen:(NSScreen *)screen {
    ColorSyncProfileRef screenProfile = (ColorSyncProfileRef)screen.colorSpace.colorSyncProfile;
    self.profile = ColorSyncProfileCreateWithURL((__bridge CFURLRef)self.installedMonitorProfiles.firstObject, NULL);
    return (__bridge_transfer NSString *)ColorSyncProfileCopyDescriptionString(screenProfile);
}
@end
)"},
        {"CoreAnimationConstraintLayoutOnMac", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <QuartzCore/QuartzCore.h>

void TDCentre(CALayer *container, CALayer *child) {
    container.layoutManager = [CAConstraintLayoutManager layoutManager];
    child.name = @"child";
    [child addConstraint:[CAConstraint constraintWithAttribute:kCAConstraintMidX relativeTo:@"superlayer" attribute:kCAConstraintMidX]];
    [child addConstraint:[CAConstraint constraintWithAttribute:kCAConstraintMaxY relativeTo:@"superlayer" attribute:kCAConstraintMaxY offset:-10]];
    [container addSublayer:child];
    [container.layoutManager layoutSublayersOfLayer:container];
    CAScrollLayer *scroller = [CAScrollLayer layer];
    scroller.scrollMode = kCAScrollVertically;
    [scroller scrollToPoint:CGPointZero];
}
)"},
        // A layer tree cloned property by property, and a text layer that draws flipped on the Mac (SVGKit's layer
        // clones and text layers).
        {"LayersClonedWithTheirDepthAnchorAndFlippedContents", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <QuartzCore/QuartzCore.h>

@interface TDTextLayer : CATextLayer
@end

@implementation TDTextLayer
- (BOOL)contentsAreFlipped {
    return !super.contentsAreFlipped;
}
@end

CALayer *TDClone(CALayer *layer) {
    CALayer *clone = [CALayer layer];
    clone.anchorPoint = layer.anchorPoint;
    clone.anchorPointZ = layer.anchorPointZ;
    clone.zPosition = layer.zPosition;
    if ([layer contentsAreFlipped]) clone.geometryFlipped = YES;
    return clone;
}
)"},
        {"CoreImageDetectorsFeaturesAndFiltersThroughUIKit", onIOS(), R"(
#import <UIKit/UIKit.h>

NSString *TDMessageInImage(UIImage *image, NSInteger orientation) {
    NSDictionary *options = [[NSDictionary alloc] initWithObjectsAndKeys:CIDetectorAccuracyHigh, CIDetectorAccuracy, nil];
    CIDetector *detector = [CIDetector detectorOfType:CIDetectorTypeQRCode context:nil options:options];
    CIImage *input = [CIImage imageWithCGImage:image.CGImage];
    for (CIFeature *feature in [detector featuresInImage:input options:@{CIDetectorImageOrientation: @(orientation)}]) {
        if ([feature.type isEqualToString:CIFeatureTypeQRCode]) {
            return ((CIQRCodeFeature *)feature).messageString;
        }
        if ([feature isKindOfClass:[CIFaceFeature class]] && ((CIFaceFeature *)feature).hasSmile) {
            return nil;
        }
    }
    CIFilter *sepia = [CIFilter filterWithName:@"CISepiaTone" keysAndValues:kCIInputImageKey, input, @"inputIntensity", @0.8, nil];
    NSMutableDictionary *contextOptions = [NSMutableDictionary dictionary];
    [contextOptions setObject:[NSNull null] forKey:kCIContextWorkingColorSpace];
    CIContext *context = [CIContext contextWithOptions:contextOptions];
    CGImageRef output = [context createCGImage:sepia.outputImage fromRect:input.extent];
    CGImageRelease(output);
    return nil;
}
)"},
        {"CoreImageAndCoreVideoThroughQuartzCoreOnMac", onMac(false, "10.9"), R"(
#import <Foundation/Foundation.h>
#import <QuartzCore/QuartzCore.h>

@interface TDContext : NSObject
@property (readonly) CVOpenGLTextureCacheRef textureCache;
@property (readonly) CIContext *imageContext;
@end

@implementation TDContext
- (NSArray<CIFeature *> *)facesIn:(CIImage *)image {
    CIDetector *detector = [CIDetector detectorOfType:CIDetectorTypeFace context:self.imageContext options:nil];
    return [detector featuresInImage:image];
}
@end
)"},
        {"FontFeatureTypesAndSelectorsOfCoreText", onMac(), R"(
#import <Cocoa/Cocoa.h>

NSFont *TDMonospacedDigits(NSFont *font) {
    NSArray *features = @[
        @{NSFontFeatureTypeIdentifierKey : @(kNumberSpacingType),
          NSFontFeatureSelectorIdentifierKey : @(kMonospacedNumbersSelector)},
        @{NSFontFeatureTypeIdentifierKey : @(kStylisticAlternativesType),
          NSFontFeatureSelectorIdentifierKey : @(kStylisticAltSixOnSelector)},
        @{NSFontFeatureTypeIdentifierKey : @(kLigaturesType),
          NSFontFeatureSelectorIdentifierKey : @(kCommonLigaturesOffSelector)},
        @{NSFontFeatureTypeIdentifierKey : @(kContextualAlternatesType),
          NSFontFeatureSelectorIdentifierKey : @(kContextualAlternatesOffSelector)},
    ];
    NSFontDescriptor *descriptor =
        [font.fontDescriptor fontDescriptorByAddingAttributes:@{NSFontFeatureSettingsAttribute : features}];
    int upper = kUpperCaseType * 100 + kUpperCaseSmallCapsSelector;
    NSLog(@"%d", upper);
    return [NSFont fontWithDescriptor:descriptor size:font.pointSize];
}
)"},
        {"LegacyOpenGLHeaderBringsFramebufferObjectsAlong", onMac(false, "10.6"), R"(
#import <Cocoa/Cocoa.h>
#import <OpenGL/OpenGL.h>
#import <OpenGL/gl.h>

void TDRenderIntoTexture(GLuint texture, GLsizei width, GLsizei height) {
    GLuint framebuffer, renderbuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    }
    glDeleteRenderbuffers(1, &renderbuffer);
    glDeleteFramebuffers(1, &framebuffer);
}
)"},
        {"OpenGLShadersFramebuffersAndCoreOpenGLContexts", onMac(), R"(
#define GL_SILENCE_DEPRECATION 1
#import <Foundation/Foundation.h>
#import <OpenGL/OpenGL.h>
#import <OpenGL/gl.h>
#import <OpenGL/glext.h>

static GLuint TDCompile(GLenum type, NSString *source) {
    GLuint shader = glCreateShader(type);
    const GLchar *text = source.UTF8String;
    glShaderSource(shader, 1, &text, NULL);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        GLchar *log = malloc((size_t)length);
        glGetShaderInfoLog(shader, length, &length, log);
        free(log);
    }
    return shader;
}

void TDDraw(CGLContextObj context, GLuint texture, GLsizei width, GLsizei height) {
    CGLLockContext(context);
    CGLSetCurrentContext(context);
    GLint swap = 1;
    CGLSetParameter(context, kCGLCPSwapInterval, &swap);
    GLuint framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_RECTANGLE_ARB, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
    glTexParameteri(GL_TEXTURE_RECTANGLE_EXT, GL_TEXTURE_STORAGE_HINT_APPLE, GL_STORAGE_CACHED_APPLE);
    glPixelStorei(GL_UNPACK_CLIENT_STORAGE_APPLE, GL_TRUE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, NULL);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glEnd();
    GLuint program = glCreateProgram();
    glAttachShader(program, TDCompile(GL_VERTEX_SHADER, @"void main() {}"));
    glLinkProgram(program);
    glUniform1i(glGetUniformLocation(program, "inputImageTexture"), 2);
    GLuint vertexArray;
    glGenVertexArraysAPPLE(1, &vertexArray);
    glBindVertexArrayAPPLE(vertexArray);
    CGLFlushDrawable(context);
    CGLUnlockContext(context);
    NSLog(@"%s %s", CGLErrorString(kCGLBadContext), glGetString(GL_VERSION));
}
)"},
        {"OpenGLCoreProfileAndIOSurfaceTextures", onMac(true), R"(
#define GL_SILENCE_DEPRECATION 1
@import Foundation;
@import IOSurface;
#import <OpenGL/OpenGL.h>
#import <OpenGL/gl3.h>
#import <OpenGL/gl3ext.h>

void TDCoreProfile(IOSurfaceRef surface) {
    CGLPixelFormatAttribute attributes[] = {kCGLPFAOpenGLProfile, (CGLPixelFormatAttribute)kCGLOGLPVersion_3_2_Core,
                                            kCGLPFAAccelerated, kCGLPFADoubleBuffer, 0};
    CGLPixelFormatObj format;
    GLint count;
    CGLChoosePixelFormat(attributes, &format, &count);
    CGLContextObj context;
    CGLCreateContext(format, NULL, &context);
    CGLReleasePixelFormat(format);
    GLuint vertexArray;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLint extensions;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint index = 0; index < extensions; index++) {
        NSLog(@"%s", glGetStringi(GL_EXTENSIONS, (GLuint)index));
    }
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
    IOSurfaceLock(surface, kIOSurfaceLockReadOnly, NULL);
    GLsizei width = (GLsizei)IOSurfaceGetWidth(surface), height = (GLsizei)IOSurfaceGetHeight(surface);
    IOSurfaceUnlock(surface, kIOSurfaceLockReadOnly, NULL);
    CGLTexImageIOSurface2D(context, GL_TEXTURE_RECTANGLE, GL_RGBA, width, height, GL_BGRA,
                           GL_UNSIGNED_INT_8_8_8_8_REV, surface, 0);
    IOSurface *object = (__bridge IOSurface *)surface;
    mach_port_t port = IOSurfaceCreateMachPort(surface);
    NSLog(@"%ld %u %d", (long)object.bytesPerRow, IOSurfaceGetID(surface), port);
    CGLDestroyContext(context);
}
)"},
        {"SharedSurfaceFramebuffersFlushedWithoutASwapInTheCoreProfile", onMac(), R"(
#define GL_SILENCE_DEPRECATION 1
#import <Foundation/Foundation.h>
#import <IOSurface/IOSurface.h>
#import <OpenGL/OpenGL.h>
#import <OpenGL/gl3.h>
#import <OpenGL/gl3ext.h>

IOSurfaceRef TDCreateSharedSurface(size_t width, size_t height) {
    NSDictionary<NSString *, id> *attributes = @{(NSString *)kIOSurfaceWidth: @(width),
                                                 (NSString *)kIOSurfaceHeight: @(height),
                                                 (NSString *)kIOSurfaceBytesPerElement: @4U};
    return IOSurfaceCreate((CFDictionaryRef)attributes);
}

void TDPublishFrame(CGLContextObj context, IOSurfaceRef surface, GLuint framebuffer, GLuint depth, BOOL floatDepth) {
    CGLSetCurrentContext(context);
    GLint previous;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, floatDepth ? GL_DEPTH32F_STENCIL8 : GL_DEPTH24_STENCIL8,
                          (GLsizei)IOSurfaceGetWidth(surface), (GLsizei)IOSurfaceGetHeight(surface));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    glFlushRenderAPPLE();
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)previous);
}
)"},
        {"LegacyFramebufferBlitsThroughCGLMacroFlushedWithoutASwap", onMac(false, "10.9"), R"(
#define GL_SILENCE_DEPRECATION 1
#import <Foundation/Foundation.h>
#import <OpenGL/OpenGL.h>
#import <OpenGL/CGLMacro.h>

void TDBlitIntoSurface(CGLContextObj cgl_ctx, GLuint framebuffer, GLint width, GLint height) {
    GLint previousRead, previousDraw;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &previousRead);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING_EXT, &previousDraw);
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, framebuffer);
    glBlitFramebufferEXT(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFlushRenderAPPLE();
    glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, (GLuint)previousRead);
    glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, (GLuint)previousDraw);
}
)"},
        {"OpenGLES1FixedFunctionDrawingIntoAFramebufferObject", onIOS(true), R"(
#import <UIKit/UIKit.h>
#import <QuartzCore/QuartzCore.h>
#import <OpenGLES/EAGL.h>
#import <OpenGLES/EAGLDrawable.h>
#import <OpenGLES/ES1/gl.h>
#import <OpenGLES/ES1/glext.h>

@interface TDLevelView : UIView
@end

@implementation TDLevelView {
    EAGLContext *_context;
    GLuint _framebuffer, _renderbuffer, _vertices, _indices;
}

+ (Class)layerClass { return [CAEAGLLayer class]; }

- (BOOL)setUpBuffers {
    _context = [[EAGLContext alloc] initWithAPI:kEAGLRenderingAPIOpenGLES1];
    [EAGLContext setCurrentContext:_context];
    glGenFramebuffersOES(1, &_framebuffer);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, _framebuffer);
    glGenRenderbuffersOES(1, &_renderbuffer);
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, _renderbuffer);
    [_context renderbufferStorage:GL_RENDERBUFFER_OES fromDrawable:(CAEAGLLayer *)self.layer];
    glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, _renderbuffer);
    return glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
}

- (void)drawLevels:(const GLfloat *)levels count:(GLsizei)count {
    static const GLuint order[] = {0, 1, 2, 3};
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, count * 2 * sizeof(GLfloat), levels, GL_STATIC_DRAW);
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(order), order, GL_STATIC_DRAW);
    glViewport(0, 0, (GLint)self.bounds.size.width, (GLint)self.bounds.size.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(0.5f, 0, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 0.5f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, NULL);
    glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_INT_OES, NULL);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, _renderbuffer);
    [_context presentRenderbuffer:GL_RENDERBUFFER_OES];
}

- (void)dealloc {
    glDeleteFramebuffersOES(1, &_framebuffer);
    glDeleteRenderbuffersOES(1, &_renderbuffer);
}
@end
)"},
        {"OpenGLESViewsWithEAGLContexts", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <QuartzCore/QuartzCore.h>
#import <OpenGLES/EAGL.h>
#import <OpenGLES/EAGLDrawable.h>
#import <OpenGLES/ES2/gl.h>
#import <OpenGLES/ES2/glext.h>

@interface TDGLView : UIView
@property (nonatomic, strong) EAGLContext *context;
@end

@implementation TDGLView {
    GLuint _framebuffer, _renderbuffer;
}
+ (Class)layerClass {
    return [CAEAGLLayer class];
}
- (void)setUp {
    CAEAGLLayer *layer = (CAEAGLLayer *)self.layer;
    layer.opaque = YES;
    layer.drawableProperties = @{kEAGLDrawablePropertyRetainedBacking : @NO,
                                 kEAGLDrawablePropertyColorFormat : kEAGLColorFormatRGBA8};
    self.context = [[EAGLContext alloc] initWithAPI:kEAGLRenderingAPIOpenGLES2];
    [EAGLContext setCurrentContext:self.context];
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffer);
    [self.context renderbufferStorage:GL_RENDERBUFFER fromDrawable:layer];
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderbuffer);
    GLint width;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG_EXT, width, width, 0, GL_RG_EXT, GL_HALF_FLOAT_OES, NULL);
    GLenum discards[] = {GL_COLOR_ATTACHMENT0};
    glDiscardFramebufferEXT(GL_FRAMEBUFFER, 1, discards);
    GLuint vertexArray;
    glGenVertexArraysOES(1, &vertexArray);
    glBindVertexArrayOES(vertexArray);
    glClearDepthf(1);
    [self.context presentRenderbuffer:GL_RENDERBUFFER];
    EAGLContext *shared = [[EAGLContext alloc] initWithAPI:kEAGLRenderingAPIOpenGLES2
                                                sharegroup:self.context.sharegroup];
    NSLog(@"%@", shared);
}
@end
)"},
        {"OpenGLES3AsAModule", onIOS(true), R"(
@import OpenGLES;
#import <OpenGLES/ES3/gl.h>
#import <OpenGLES/ES3/glext.h>

void TDDraw(void) {
    GLuint vertexArray;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLsync sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, 0);
    glPushGroupMarkerEXT(0, "draw");
    glPopGroupMarkerEXT();
}
)"},
        {"GLKitViewsDrawnByTheirDelegateAndViewController", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <GLKit/GLKit.h>

@interface TDDisplayController : GLKViewController <GLKViewControllerDelegate>
@property (nonatomic, strong) EAGLContext *openGLESContext;
@end

@implementation TDDisplayController {
    GLKView *_displayView;
}
- (void)viewDidLoad {
    [super viewDidLoad];
    self.openGLESContext = [[EAGLContext alloc] initWithAPI:kEAGLRenderingAPIOpenGLES2];
    _displayView = [[GLKView alloc] initWithFrame:self.view.bounds context:self.openGLESContext];
    _displayView.contentScaleFactor = [[UIScreen mainScreen] scale];
    _displayView.drawableDepthFormat = GLKViewDrawableDepthFormat24;
    _displayView.drawableMultisample = GLKViewDrawableMultisample4X;
    _displayView.delegate = self;
    [self.view addSubview:_displayView];
    self.delegate = self;
    self.preferredFramesPerSecond = 60;
    self.paused = NO;
}
- (void)glkView:(GLKView *)view drawInRect:(CGRect)rect {
    [view bindDrawable];
    glViewport(0, 0, (GLsizei)view.drawableWidth, (GLsizei)view.drawableHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
- (void)glkViewControllerUpdate:(GLKViewController *)controller {
    NSLog(@"%ld frames, %f s", (long)controller.framesDisplayed, controller.timeSinceLastUpdate);
}
- (void)glkViewController:(GLKViewController *)controller willPause:(BOOL)pause {
    UIImage *snapshot = pause ? _displayView.snapshot : nil;
    NSLog(@"%@", snapshot);
}
@end
)"},
        {"GLKitAsAModule", onIOS(true), R"(
@import GLKit;

void TDRedraw(GLKView *view) {
    view.enableSetNeedsDisplay = NO;
    view.drawableColorFormat = GLKViewDrawableColorFormatSRGBA8888;
    [view display];
    [view deleteDrawable];
}
)"},
        {"MetalRenderingIntoMetalKitViewsWithCoreVideoTextures", onMac(false, "10.15"), R"(
#import <Cocoa/Cocoa.h>
#import <Metal/Metal.h>
#import <MetalKit/MetalKit.h>
#import <QuartzCore/QuartzCore.h>
#import <CoreVideo/CoreVideo.h>

@interface TDRenderer : NSObject <MTKViewDelegate>
@end

@implementation TDRenderer {
    id<MTLDevice> _device;
    id<MTLCommandQueue> _queue;
    id<MTLRenderPipelineState> _pipeline;
    id<MTLBuffer> _vertices;
    CVMetalTextureCacheRef _textureCache;
}

- (instancetype)initWithView:(MTKView *)view {
    self = [super init];
    if (self) {
        NSArray<id<MTLDevice>> *devices = MTLCopyAllDevices();
        _device = devices.firstObject ?: MTLCreateSystemDefaultDevice();
        view.device = _device;
        view.colorPixelFormat = MTLPixelFormatBGRA8Unorm;
        view.clearColor = MTLClearColorMake(0, 0, 0, 1);
        view.delegate = self;
        _queue = [_device newCommandQueue];
        id<MTLLibrary> library = [_device newDefaultLibrary];
        MTLRenderPipelineDescriptor *descriptor = [[MTLRenderPipelineDescriptor alloc] init];
        descriptor.vertexFunction = [library newFunctionWithName:@"vertexShader"];
        descriptor.fragmentFunction = [library newFunctionWithName:@"fragmentShader"];
        descriptor.colorAttachments[0].pixelFormat = view.colorPixelFormat;
        descriptor.colorAttachments[0].blendingEnabled = YES;
        descriptor.colorAttachments[0].rgbBlendOperation = MTLBlendOperationAdd;
        descriptor.colorAttachments[0].sourceRGBBlendFactor = MTLBlendFactorOne;
        descriptor.colorAttachments[0].destinationRGBBlendFactor = MTLBlendFactorOneMinusSourceAlpha;
        NSError *error = nil;
        _pipeline = [_device newRenderPipelineStateWithDescriptor:descriptor error:&error];
        float quad[] = {0, 0, 1, 0, 0, 1, 1, 1};
        _vertices = [_device newBufferWithBytes:quad length:sizeof(quad) options:MTLResourceStorageModeShared];
        CVMetalTextureCacheCreate(kCFAllocatorDefault, NULL, _device, NULL, &_textureCache);
    }
    return self;
}

- (id<MTLTexture>)textureForPixelBuffer:(CVPixelBufferRef)pixelBuffer {
    CVMetalTextureRef texture = NULL;
    CVMetalTextureCacheCreateTextureFromImage(kCFAllocatorDefault, _textureCache, pixelBuffer, NULL,
                                              MTLPixelFormatBGRA8Unorm, CVPixelBufferGetWidth(pixelBuffer),
                                              CVPixelBufferGetHeight(pixelBuffer), 0, &texture);
    id<MTLTexture> result = CVMetalTextureGetTexture(texture);
    CFRelease(texture);
    return result;
}

- (id<MTLTexture>)textureWithBytes:(const void *)bytes width:(NSUInteger)width height:(NSUInteger)height {
    MTLTextureDescriptor *descriptor = [MTLTextureDescriptor texture2DDescriptorWithPixelFormat:MTLPixelFormatRGBA8Unorm
                                                                                         width:width
                                                                                        height:height
                                                                                     mipmapped:NO];
    descriptor.usage = MTLTextureUsageShaderRead | MTLTextureUsageRenderTarget;
    descriptor.storageMode = MTLStorageModeManaged;
    id<MTLTexture> texture = [_device newTextureWithDescriptor:descriptor];
    [texture replaceRegion:MTLRegionMake2D(0, 0, width, height) mipmapLevel:0 withBytes:bytes bytesPerRow:width * 4];
    return texture;
}

- (void)mtkView:(MTKView *)view drawableSizeWillChange:(CGSize)size {
}

- (void)drawInMTKView:(MTKView *)view {
    [self drawInView:view image:NULL];
}

- (void)drawInView:(MTKView *)view image:(CGImageRef)image {
    if (!image) return;
    id<MTLCommandBuffer> commandBuffer = [_queue commandBuffer];
    commandBuffer.label = @"Draw";
    MTLRenderPassDescriptor *pass = view.currentRenderPassDescriptor;
    pass.colorAttachments[0].loadAction = MTLLoadActionClear;
    pass.colorAttachments[0].storeAction = MTLStoreActionStore;
    id<MTLRenderCommandEncoder> encoder = [commandBuffer renderCommandEncoderWithDescriptor:pass];
    [encoder setRenderPipelineState:_pipeline];
    [encoder setViewport:(MTLViewport){0, 0, view.drawableSize.width, view.drawableSize.height, -1, 1}];
    [encoder setScissorRect:(MTLScissorRect){0, 0, 10, 10}];
    [encoder setVertexBuffer:_vertices offset:0 atIndex:0];
    uint32_t size[2] = {1, 1};
    [encoder setVertexBytes:size length:sizeof(size) atIndex:1];
    [encoder setFragmentTexture:nil atIndex:0];
    [encoder drawPrimitives:MTLPrimitiveTypeTriangleStrip vertexStart:0 vertexCount:4];
    [encoder endEncoding];
    id<MTLBlitCommandEncoder> blit = [commandBuffer blitCommandEncoder];
    [blit synchronizeResource:view.currentDrawable.texture];
    [blit endEncoding];
    [commandBuffer presentDrawable:view.currentDrawable];
    [commandBuffer addCompletedHandler:^(id<MTLCommandBuffer> buffer) {
        NSLog(@"%@ %lu", buffer.error, (unsigned long)buffer.status);
    }];
    [commandBuffer commit];
    MTLCaptureDescriptor *capture = [[MTLCaptureDescriptor alloc] init];
    capture.captureObject = _device;
    capture.destination = MTLCaptureDestinationGPUTraceDocument;
    [[MTLCaptureManager sharedCaptureManager] startCaptureWithDescriptor:capture error:nil];
    MTKTextureLoader *loader = [[MTKTextureLoader alloc] initWithDevice:_device];
    [loader newTextureWithCGImage:image options:@{MTKTextureLoaderOptionTextureStorageMode : @(MTLStorageModePrivate)} error:nil];
    CAMetalLayer *layer = [CAMetalLayer layer];
    layer.device = _device;
    layer.pixelFormat = MTLPixelFormatBGRA8Unorm;
    id<CAMetalDrawable> drawable = [layer nextDrawable];
    [drawable present];
}
@end
)"},
        {"CameraFramesAsOpenGLESTexturesThroughCoreVideo", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <CoreVideo/CoreVideo.h>
#import <OpenGLES/EAGL.h>
#import <OpenGLES/ES2/gl.h>
#import <OpenGLES/ES2/glext.h>

@interface TDFrameUploader : NSObject
@property (nonatomic, readonly) CVOpenGLESTextureCacheRef textureCache;
@end

@implementation TDFrameUploader
- (instancetype)initWithContext:(EAGLContext *)context {
    self = [super init];
    if (self) {
        CVReturn error = CVOpenGLESTextureCacheCreate(kCFAllocatorDefault, NULL, context, NULL, &_textureCache);
        NSAssert(error == kCVReturnSuccess, @"Error at CVOpenGLESTextureCacheCreate %d", error);
    }
    return self;
}

- (GLuint)uploadLuminanceOf:(CVPixelBufferRef)frame {
    CVPixelBufferLockBaseAddress(frame, kCVPixelBufferLock_ReadOnly);
    int width = (int)CVPixelBufferGetWidthOfPlane(frame, 0), height = (int)CVPixelBufferGetHeightOfPlane(frame, 0);
    CVOpenGLESTextureRef luminance = NULL;
    CVOpenGLESTextureCacheCreateTextureFromImage(kCFAllocatorDefault, self.textureCache, frame, NULL, GL_TEXTURE_2D,
                                                 GL_LUMINANCE, width, height, GL_LUMINANCE, GL_UNSIGNED_BYTE, 0,
                                                 &luminance);
    glBindTexture(CVOpenGLESTextureGetTarget(luminance), CVOpenGLESTextureGetName(luminance));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    GLuint name = CVOpenGLESTextureGetName(luminance);
    CFDictionaryRef attachments = CVBufferGetAttachments(frame, kCVAttachmentMode_ShouldPropagate);
    CGSize display = CVImageBufferGetDisplaySize(frame);
    NSLog(@"%@ %f %p", attachments, display.width, CVPixelBufferGetIOSurface(frame));
    CVPixelBufferUnlockBaseAddress(frame, kCVPixelBufferLock_ReadOnly);
    CFRelease(luminance);
    CVOpenGLESTextureCacheFlush(self.textureCache, 0);
    return name;
}
@end
)"},
    };
    // Returns a reference to the static list, which stays valid after the call. The vector is
    // never changed after construction, so every read through ::testing::ValuesIn sees the same
    // cases in the same order.
    return cases;
}

// Built the same way as graphicsCases: a function-local static list, read by the second
// instantiation. The two lists are independent. A name could repeat across them without clashing,
// because each instantiation forms its own suite.
const std::vector<MediaCase> &audioAndDeviceCases() {
    // The shared snippets are grouped at the end of the list. kVideoDecodingSnippet runs under iOS
    // 11.0, tvOS 12.0, macOS 10.13 and macOS 10.13 with modules. kStreamingPlayerFormatSnippet and
    // kMIDISequenceSnippet each run under macOS and iOS. Every other case carries its own
    // raw-string snippet. Cases that need a target or language the helpers do not give write their
    // settings out, as the ios7.0, ios10.3, C and objective-c++ entries do.
    static const std::vector<MediaCase> cases = {
        // A camera filter chain of the iOS 5 era (GPUImage): the still image output's pixel formats, the hardware's
        // sample rate from before iOS 6, a movie writer's metadata and the composition's render scale, and a table
        // of the Core Video pixel formats it converts from.
        {"StillImagesHardwareRateAndPixelFormatsOfAFilterChain",
         {"iPhoneOS", "arm64-apple-ios7.0", "objective-c", true, false, {}},
         R"(
#import <AVFoundation/AVFoundation.h>
#import <CoreVideo/CoreVideo.h>

static const OSType TDConvertedFormats[] = {
    kCVPixelFormatType_2Indexed, kCVPixelFormatType_4Indexed, kCVPixelFormatType_8Indexed,
    kCVPixelFormatType_1IndexedGray_WhiteIsZero, kCVPixelFormatType_2IndexedGray_WhiteIsZero,
    kCVPixelFormatType_4IndexedGray_WhiteIsZero, kCVPixelFormatType_8IndexedGray_WhiteIsZero,
    kCVPixelFormatType_16LE5551, kCVPixelFormatType_4444YpCbCrA8, kCVPixelFormatType_4444YpCbCrA8R,
    kCVPixelFormatType_4444AYpCbCr8, kCVPixelFormatType_4444AYpCbCr16, kCVPixelFormatType_444YpCbCr8,
    kCVPixelFormatType_422YpCbCr16, kCVPixelFormatType_422YpCbCr10, kCVPixelFormatType_444YpCbCr10,
    kCVPixelFormatType_420YpCbCr8Planar, kCVPixelFormatType_420YpCbCr8PlanarFullRange,
    kCVPixelFormatType_422YpCbCr_4A_8BiPlanar, kCVPixelFormatType_422YpCbCr8_yuvs,
    kCVPixelFormatType_422YpCbCr8FullRange, kCVPixelFormatType_TwoComponent8,
};

BOOL TDCapturesFullRangeYUV(AVCaptureStillImageOutput *output) {
    NSNumber *format = @(kCVPixelFormatType_420YpCbCr8BiPlanarFullRange);
    return !output.isCapturingStillImage && [output.availableImageDataCVPixelFormatTypes containsObject:format] &&
           output.availableImageDataCodecTypes.count > 0 && TDConvertedFormats[0] != 0;
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
double TDHardwareSampleRate(void) {
    AVAudioSession *session = [AVAudioSession sharedInstance];
    [session setPreferredHardwareSampleRate:44100 error:NULL];
    return session.inputIsAvailable && session.currentHardwareInputNumberOfChannels > 0
               ? session.currentHardwareSampleRate
               : session.preferredHardwareSampleRate + session.currentHardwareOutputNumberOfChannels;
}
#pragma clang diagnostic pop

void TDTagAndScale(AVAssetWriter *writer, AVMutableVideoComposition *composition, NSArray<AVMetadataItem *> *items) {
    writer.metadata = [writer.metadata arrayByAddingObjectsFromArray:items];
    composition.renderScale = composition.renderScale * 2.0f;
}
)"},
        // A movie drawn at the display link's pace (GPUImage's movie input on the Mac): the item's time for the link's
        // output time, or for the machine's absolute time.
        {"PlayerItemTimeForADisplayLinksTimeStamp", onMac(), R"(
#import <AVFoundation/AVFoundation.h>

CMTime TDItemTime(AVPlayerItemVideoOutput *output, const CVTimeStamp *outputTime, int64_t machTime) {
    CMTime linked = [output itemTimeForCVTimeStamp:*outputTime];
    return [output hasNewPixelBufferForItemTime:linked] ? linked : [output itemTimeForMachAbsoluteTime:machTime];
}
)"},
        {"PlayerItemTracksSwitchedOnAndOff", onMac(), R"(
#import <AVFoundation/AVFoundation.h>

NSUInteger TDEnableTracks(AVPlayer *player, NSString *mediaType, BOOL enabled) {
    NSUInteger changed = 0;
    for (AVPlayerItemTrack *track in player.currentItem.tracks) {
        if ([track.assetTrack.mediaType isEqualToString:mediaType] && track.isEnabled != enabled) {
            track.enabled = enabled;
            changed++;
        }
    }
    return changed;
}
)"},
        {"ArtworkAndTitlesFromTheMetadataOfAnAsset", onMac(), R"(
#import <AVFoundation/AVFoundation.h>

NSData *TDArtwork(NSURL *url, NSString **title) {
    AVAsset *asset = [AVAsset assetWithURL:url];
    NSArray<AVMetadataItem *> *titles = [AVMetadataItem metadataItemsFromArray:asset.commonMetadata
                                                                      withKey:AVMetadataCommonKeyTitle
                                                                     keySpace:AVMetadataKeySpaceCommon];
    *title = titles.firstObject.stringValue;
    for (AVMetadataItem *item in [asset metadataForFormat:AVMetadataFormatID3Metadata]) {
        if ([item.keySpace isEqualToString:AVMetadataKeySpaceID3] ||
            [item.keySpace isEqualToString:AVMetadataKeySpaceiTunes]) {
            NSData *data = [item dataValue];
            if (data != nil) return data;
        }
    }
    AVMetadataItem *artwork =
        [AVMetadataItem metadataItemsFromArray:asset.metadata filteredByIdentifier:AVMetadataCommonIdentifierArtwork]
            .firstObject;
    return artwork.numberValue != nil ? nil : (NSData *)artwork.value;
}
)"},
        // A network observer that leaves the download tasks of streamed assets alone: AVFoundation's URL session
        // tasks are told apart by class, the aggregate one only from iOS 11 on (FLEX's network observer).
        {"AssetDownloadTasksToldApartFromOtherSessionTasks",
         {"iPhoneOS", "arm64-apple-ios10.3", "objective-c", true, false, {}},
         R"(
#import <AVFoundation/AVFoundation.h>

BOOL TDShouldObserveTask(NSURLSessionTask *task) {
    if (@available(iOS 11.0, *)) {
        if ([task isKindOfClass:[AVAggregateAssetDownloadTask class]]) {
            return ((AVAggregateAssetDownloadTask *)task).URLAsset.URL.isFileURL;
        }
    }
    if ([task isKindOfClass:[AVAssetDownloadTask class]]) {
        AVAssetDownloadTask *download = (AVAssetDownloadTask *)task;
        return download.loadedTimeRanges.count == 0 && download.options[@"bitrate"] == nil;
    }
    return task.currentRequest != nil;
}
)"},
        // Audio Toolbox comes with AVFoundation: code that imports only the latter finds the audio components.
        {"AudioEffectComponentsThroughAVFoundationAlone", onMac(), R"(
#import <AVFoundation/AVFoundation.h>

NSArray<NSString *> *TDEffectNames(void) {
    AudioComponentDescription description = {kAudioUnitType_Effect, 0, 0, 0, 0};
    NSMutableArray<NSString *> *names = [NSMutableArray array];
    AudioComponent component = nil;
    while ((component = AudioComponentFindNext(component, &description))) {
        CFStringRef name = NULL;
        AudioComponentCopyName(component, &name);
        if (name != NULL) [names addObject:CFBridgingRelease(name)];
        AudioComponentInstance instance = NULL;
        if (AudioComponentInstanceNew(component, &instance) == noErr) AudioComponentInstanceDispose(instance);
    }
    return names;
}
)"},
        {"CameraDevicesAndTheirUseWatchedThroughCoreMediaIO", onMac(true), R"(
@import Foundation;
@import CoreMediaIO;

static CMIOObjectPropertyListenerBlock TDListener;

NSDictionary<NSString *, NSNumber *> *TDCamerasInUse(void) {
    CMIOObjectPropertyAddress devices = {kCMIOHardwarePropertyDevices, kCMIOObjectPropertyScopeGlobal,
                                         kCMIOObjectPropertyElementMaster};
    UInt32 size = 0, used = 0;
    NSMutableDictionary *result = [NSMutableDictionary dictionary];
    if (CMIOObjectGetPropertyDataSize(kCMIOObjectSystemObject, &devices, 0, NULL, &size) != kCMIOHardwareNoError) {
        return result;
    }
    UInt32 count = size / sizeof(CMIODeviceID);
    CMIODeviceID *ids = calloc(count, sizeof(CMIODeviceID));
    CMIOObjectGetPropertyData(kCMIOObjectSystemObject, &devices, 0, NULL, size, &used, ids);
    for (UInt32 index = 0; index < count; index++) {
        CMIOObjectPropertyAddress uid = {kCMIODevicePropertyDeviceUID, kCMIOObjectPropertyScopeWildcard,
                                         kCMIOObjectPropertyElementWildcard};
        CFStringRef name = NULL;
        CMIOObjectGetPropertyData(ids[index], &uid, 0, NULL, sizeof(name), &used, &name);
        CMIOObjectPropertyAddress running = {kCMIODevicePropertyDeviceIsRunningSomewhere,
                                             kCMIOObjectPropertyScopeWildcard, kCMIOObjectPropertyElementWildcard};
        UInt32 isRunning = 0;
        CMIOObjectGetPropertyData(ids[index], &running, 0, NULL, sizeof(isRunning), &used, &isRunning);
        if (name != NULL) result[CFBridgingRelease(name)] = @(isRunning != 0);
        TDListener = ^(UInt32 changes, const CMIOObjectPropertyAddress addresses[]) {
            CMIOObjectPropertySelector selector = addresses[0].mSelector;
            NSLog(@"%u %u", (unsigned)changes, (unsigned)selector);
        };
        CMIOObjectAddPropertyListenerBlock(ids[index], &running, dispatch_get_main_queue(), TDListener);
        CMIOObjectRemovePropertyListenerBlock(ids[index], &running, dispatch_get_main_queue(), TDListener);
    }
    free(ids);
    return result;
}
)"},
        {"DecodedFramesShownThroughASampleBufferDisplayLayer", onMac(true, "12.0"), R"(
@import AVFoundation;
@import AppKit;

@interface TDPreviewView : NSView
@property (nonatomic) AVSampleBufferDisplayLayer *displayLayer;
@end

@implementation TDPreviewView
- (void)showPixelBuffer:(CVPixelBufferRef)pixelBuffer {
    if (self.displayLayer == nil) {
        self.displayLayer = [AVSampleBufferDisplayLayer layer];
        self.displayLayer.anchorPoint = CGPointZero;
        self.displayLayer.videoGravity = AVLayerVideoGravityResize;
        if (@available(macOS 14.0, *)) {
            self.displayLayer.wantsExtendedDynamicRangeContent = NO;
        }
        self.displayLayer.preventsDisplaySleepDuringVideoPlayback = NO;
        [self.layer addSublayer:self.displayLayer];
    }
    CFDictionaryRef dimensions = CVBufferCopyAttachment(pixelBuffer, kCVImageBufferDisplayDimensionsKey, NULL);
    if (dimensions) {
        NSLog(@"%@", CFDictionaryGetValue(dimensions, kCVImageBufferDisplayWidthKey));
        CFRelease(dimensions);
    }
    CMVideoFormatDescriptionRef format = NULL;
    CMVideoFormatDescriptionCreateForImageBuffer(kCFAllocatorDefault, pixelBuffer, &format);
    CMSampleTimingInfo timing = {kCMTimeInvalid, kCMTimeZero, kCMTimeInvalid};
    CMSampleBufferRef sampleBuffer = NULL;
    CMSampleBufferCreateForImageBuffer(kCFAllocatorDefault, pixelBuffer, true, NULL, NULL, format, &timing,
                                       &sampleBuffer);
    CFArrayRef attachments = CMSampleBufferGetSampleAttachmentsArray(sampleBuffer, 1);
    if (attachments && CFArrayGetCount(attachments) > 0) {
        CFMutableDictionaryRef first = (CFMutableDictionaryRef)CFArrayGetValueAtIndex(attachments, 0);
        CFDictionarySetValue(first, kCMSampleAttachmentKey_DisplayImmediately, kCFBooleanTrue);
    }
    if (@available(macOS 14.0, *)) {
        [self.displayLayer.sampleBufferRenderer enqueueSampleBuffer:sampleBuffer];
    } else {
        [self.displayLayer enqueueSampleBuffer:sampleBuffer];
    }
    CFRelease(sampleBuffer);
    CFRelease(format);
}

- (void)clear {
    if (@available(macOS 14.0, *)) {
        [self.displayLayer.sampleBufferRenderer flushWithRemovalOfDisplayedImage:YES completionHandler:NULL];
    } else {
        [self.displayLayer flushAndRemoveImage];
    }
    CMTimebaseRef timebase = NULL;
    CMTimebaseCreateWithSourceClock(kCFAllocatorDefault, CMClockGetHostTimeClock(), &timebase);
    CMTimebaseSetRate(timebase, 1.0);
    self.displayLayer.controlTimebase = timebase;
    CFRelease(timebase);
}
@end
)"},
        {"DiscMediaFoundThroughTheIORegistry", onMac(), R"(
#import <Foundation/Foundation.h>
#include <IOKit/IOKitLib.h>
#include <IOKit/storage/IOMedia.h>
#include <IOKit/storage/IOCDMedia.h>
#include <IOKit/storage/IODVDMedia.h>
#include <IOKit/storage/IOBDMedia.h>

static BOOL TDIsWholeMedia(io_service_t service) {
    BOOL whole = NO;
    if (IOObjectConformsTo(service, kIOMediaClass)) {
        CFTypeRef value = IORegistryEntryCreateCFProperty(service, CFSTR(kIOMediaWholeKey), kCFAllocatorDefault, 0);
        if (value) {
            whole = CFBooleanGetValue((CFBooleanRef)value);
            CFRelease(value);
        }
    }
    return whole;
}

NSString *TDDiscKind(const char *bsdName) {
    io_service_t service = IOServiceGetMatchingService(kIOMasterPortDefault, IOBSDNameMatching(kIOMasterPortDefault, 0, bsdName));
    NSString *kind = @"none";
    if (TDIsWholeMedia(service)) {
        if (IOObjectConformsTo(service, kIOBDMediaClass)) {
            kind = @kIOBDMediaTypeROM;
        } else if (IOObjectConformsTo(service, kIODVDMediaClass)) {
            kind = @kIODVDMediaTypeROM;
        } else if (IOObjectConformsTo(service, kIOCDMediaClass)) {
            kind = @kIOCDMediaTypeROM;
        }
    }
    IOObjectRelease(service);
    return kind;
}
)"},
        // A virtual audio device as an audio server plug-in: the factory the Host calls, the driver's interface of
        // function pointers, the properties of its plug-in object, device, stream and volume control, and a Mach
        // semaphore for its own work queue.
        {"AudioServerPlugInDriverOfAVirtualDevice", {"MacOSX", "x86_64-apple-macosx10.13", "c", false, false, {}}, R"(
#include <CoreAudio/AudioServerPlugIn.h>
#include <mach/mach_init.h>
#include <mach/semaphore.h>
#include <mach/task.h>

enum { kTDDevice = 2, kTDStream = 3, kTDVolume = 4, kTDBox = 5, kTDClock = 6 };

static AudioServerPlugInHostRef TDHost = NULL;
static UInt32 TDRefCount = 0;
static Float32 TDVolume = 1.0f;
static semaphore_t TDWorkSemaphore = SEMAPHORE_NULL;

static HRESULT TDQueryInterface(void *driver, REFIID uuid, LPVOID *outInterface);
static ULONG TDAddRef(void *driver) { return ++TDRefCount; }
static ULONG TDRelease(void *driver) { return TDRefCount > 0 ? --TDRefCount : 0; }

static OSStatus TDInitialize(AudioServerPlugInDriverRef driver, AudioServerPlugInHostRef host) {
    TDHost = host;
    CFPropertyListRef saved = NULL;
    if (host->CopyFromStorage(host, CFSTR("volume"), &saved) == kAudioHardwareNoError && saved != NULL) {
        CFNumberGetValue((CFNumberRef)saved, kCFNumberFloat32Type, &TDVolume);
        CFRelease(saved);
    }
    return semaphore_create(mach_task_self(), &TDWorkSemaphore, SYNC_POLICY_FIFO, 0);
}

static Boolean TDHasProperty(AudioServerPlugInDriverRef driver, AudioObjectID objectID, pid_t clientPID,
                             const AudioObjectPropertyAddress *address) {
    switch (objectID) {
    case kAudioObjectPlugInObject:
        return address->mSelector == kAudioPlugInPropertyDeviceList ||
               address->mSelector == kAudioPlugInPropertyResourceBundle;
    case kTDDevice:
        return address->mSelector == kAudioDevicePropertyZeroTimeStampPeriod ||
               address->mSelector == kAudioObjectPropertyControlList ||
               address->mSelector == kAudioObjectPropertyCustomPropertyInfoList;
    case kTDStream:
        return address->mSelector == kAudioStreamPropertyTerminalType ||
               address->mSelector == kAudioStreamPropertyAvailablePhysicalFormats;
    case kTDVolume:
        return address->mSelector == kAudioLevelControlPropertyScalarValue ||
               address->mSelector == kAudioLevelControlPropertyDecibelRange;
    case kTDBox:
        switch (address->mSelector) {
        case kAudioBoxPropertyBoxUID: case kAudioBoxPropertyTransportType: case kAudioBoxPropertyHasAudio:
        case kAudioBoxPropertyHasVideo: case kAudioBoxPropertyHasMIDI: case kAudioBoxPropertyIsProtected:
        case kAudioBoxPropertyAcquired: case kAudioBoxPropertyAcquisitionFailed: case kAudioBoxPropertyDeviceList:
        case kAudioBoxPropertyClockDeviceList:
            return true;
        }
        return false;
    case kTDClock:
        return address->mSelector == kAudioClockDevicePropertyDeviceUID ||
               address->mSelector == kAudioClockDevicePropertyNominalSampleRate ||
               address->mSelector == kAudioClockDevicePropertyControlList;
    default:
        return false;
    }
}

static OSStatus TDGetPropertyData(AudioServerPlugInDriverRef driver, AudioObjectID objectID, pid_t clientPID,
                                  const AudioObjectPropertyAddress *address, UInt32 qualifierSize,
                                  const void *qualifier, UInt32 size, UInt32 *outSize, void *outData) {
    switch (address->mSelector) {
    case kAudioObjectPropertyClass:
        *(AudioClassID *)outData = objectID == kTDVolume ? kAudioVolumeControlClassID : kAudioDeviceClassID;
        *outSize = sizeof(AudioClassID);
        return kAudioHardwareNoError;
    case kAudioStreamPropertyTerminalType:
        *(UInt32 *)outData = kAudioStreamTerminalTypeSpeaker;
        *outSize = sizeof(UInt32);
        return kAudioHardwareNoError;
    case kAudioStreamPropertyAvailablePhysicalFormats: {
        AudioStreamRangedDescription *format = outData;
        format->mSampleRateRange.mMinimum = format->mSampleRateRange.mMaximum = 44100.0;
        format->mFormat.mSampleRate = 44100.0;
        *outSize = sizeof(AudioStreamRangedDescription);
        return kAudioHardwareNoError;
    }
    case kAudioObjectPropertyCustomPropertyInfoList: {
        AudioServerPlugInCustomPropertyInfo *info = outData;
        info->mSelector = 'appv';
        info->mPropertyDataType = kAudioServerPlugInCustomPropertyDataTypeCFPropertyList;
        info->mQualifierDataType = kAudioServerPlugInCustomPropertyDataTypeNone;
        *outSize = sizeof(AudioServerPlugInCustomPropertyInfo);
        return kAudioHardwareNoError;
    }
    case kAudioLevelControlPropertyScalarValue:
        *(Float32 *)outData = TDVolume;
        *outSize = sizeof(Float32);
        return kAudioHardwareNoError;
    default:
        return kAudioHardwareUnknownPropertyError;
    }
}

static OSStatus TDSetPropertyData(AudioServerPlugInDriverRef driver, AudioObjectID objectID, pid_t clientPID,
                                  const AudioObjectPropertyAddress *address, UInt32 qualifierSize,
                                  const void *qualifier, UInt32 size, const void *data) {
    if (objectID != kTDVolume || address->mSelector != kAudioLevelControlPropertyScalarValue) {
        return kAudioHardwareUnknownPropertyError;
    }
    TDVolume = *(const Float32 *)data;
    AudioObjectPropertyAddress changed = {kAudioLevelControlPropertyScalarValue, kAudioObjectPropertyScopeGlobal,
                                          kAudioObjectPropertyElementMaster};
    return TDHost->PropertiesChanged(TDHost, kTDVolume, 1, &changed);
}

static OSStatus TDAddDeviceClient(AudioServerPlugInDriverRef driver, AudioObjectID deviceID,
                                  const AudioServerPlugInClientInfo *client) {
    return client->mBundleID != NULL && client->mProcessID > 0 ? kAudioHardwareNoError
                                                               : kAudioHardwareIllegalOperationError;
}

static OSStatus TDWillDoIOOperation(AudioServerPlugInDriverRef driver, AudioObjectID deviceID, UInt32 clientID,
                                    UInt32 operationID, Boolean *willDo, Boolean *willDoInPlace) {
    *willDo = operationID == kAudioServerPlugInIOOperationWriteMix ||
              operationID == kAudioServerPlugInIOOperationReadInput;
    *willDoInPlace = true;
    return kAudioHardwareNoError;
}

static OSStatus TDDoIOOperation(AudioServerPlugInDriverRef driver, AudioObjectID deviceID, AudioObjectID streamID,
                                UInt32 clientID, UInt32 operationID, UInt32 frameSize,
                                const AudioServerPlugInIOCycleInfo *cycle, void *mainBuffer, void *secondaryBuffer) {
    if (operationID == kAudioServerPlugInIOOperationWriteMix && cycle->mOutputTime.mSampleTime >= 0) {
        semaphore_signal(TDWorkSemaphore);
    }
    return kAudioHardwareNoError;
}

static AudioServerPlugInDriverInterface TDInterface = {
    NULL, TDQueryInterface, TDAddRef, TDRelease, TDInitialize, NULL, NULL, TDAddDeviceClient, NULL, NULL, NULL,
    TDHasProperty, NULL, NULL, TDGetPropertyData, TDSetPropertyData, NULL, NULL, NULL, TDWillDoIOOperation, NULL,
    TDDoIOOperation, NULL};
static AudioServerPlugInDriverInterface *TDInterfacePointer = &TDInterface;

static HRESULT TDQueryInterface(void *driver, REFIID uuid, LPVOID *outInterface) {
    CFUUIDRef requested = CFUUIDCreateFromUUIDBytes(NULL, uuid);
    HRESULT result = E_NOINTERFACE;
    if (CFEqual(requested, IUnknownUUID) || CFEqual(requested, kAudioServerPlugInDriverInterfaceUUID)) {
        TDAddRef(driver);
        *outInterface = &TDInterfacePointer;
        result = S_OK;
    }
    CFRelease(requested);
    return result;
}

void *TDCreate(CFAllocatorRef allocator, CFUUIDRef requestedType) {
    return CFEqual(requestedType, kAudioServerPlugInTypeUUID) ? &TDInterfacePointer : NULL;
}
)"},
        // Core Audio's C++ utility classes: a property address made from a selector of the first Audio Hardware API
        // (C++ reads an undeclared one as a function declaration), the stream usage of an IOProc, a real-time
        // audio thread's Mach policies, and a dispatch source on the Host's port.
        {"AudioHardwareUtilityClassesInObjectiveCPlusPlus",
         {"MacOSX", "x86_64-apple-macosx10.13", "objective-c++", true, false, {}},
         R"(
#include <CoreAudio/CoreAudio.h>
#include <AudioToolbox/AudioHardwareService.h>
#include <dispatch/dispatch.h>
#include <mach/mach.h>
#include <pthread.h>
#include <stdlib.h>

struct TDPropertyAddress : public AudioObjectPropertyAddress {
    TDPropertyAddress(AudioObjectPropertySelector selector,
                      AudioObjectPropertyScope scope = kAudioObjectPropertyScopeGlobal) {
        mSelector = selector;
        mScope = scope;
        mElement = kAudioObjectPropertyElementMaster;
    }
};

static AudioObjectID TDDeviceForUID(CFStringRef uid) {
    AudioObjectID device = kAudioDeviceUnknown;
    AudioValueTranslation translation = {&uid, sizeof(CFStringRef), &device, sizeof(AudioObjectID)};
    TDPropertyAddress address(kAudioHardwarePropertyDeviceForUID);
    UInt32 size = sizeof(translation);
    AudioObjectGetPropertyData(kAudioObjectSystemObject, &address, 0, NULL, &size, &translation);
    TDPropertyAddress plugIn(kAudioHardwarePropertyPlugInForBundleID);
    TDPropertyAddress clockName(kAudioDevicePropertyClockSourceNameForIDCFString, kAudioObjectPropertyScopeOutput);
    TDPropertyAddress clockKind(kAudioDevicePropertyClockSourceKindForID, kAudioObjectPropertyScopeOutput);
    TDPropertyAddress destinations(kAudioDevicePropertyPlayThruDestinations, kAudioDevicePropertyScopeInput);
    TDPropertyAddress toDecibels(kAudioDevicePropertyVolumeScalarToDecibels, kAudioDevicePropertyScopeOutput);
    TDPropertyAddress volume(kAudioHardwareServiceDeviceProperty_VirtualMasterVolume, kAudioDevicePropertyScopeOutput);
    return AudioObjectHasProperty(device, &clockName) && AudioObjectHasProperty(device, &clockKind) &&
                   AudioObjectHasProperty(device, &destinations) && AudioObjectHasProperty(device, &toDecibels) &&
                   AudioHardwareServiceHasProperty(device, &volume) && plugIn.mSelector != 0
               ? device
               : kAudioObjectUnknown;
}

static void TDStreamUsage(AudioObjectID device, AudioDeviceIOProcID proc, UInt32 streams) {
    UInt32 size = sizeof(void *) + sizeof(UInt32) + streams * sizeof(UInt32);
    AudioHardwareIOProcStreamUsage *usage = static_cast<AudioHardwareIOProcStreamUsage *>(malloc(size));
    usage->mIOProc = reinterpret_cast<void *>(proc);
    usage->mNumberStreams = streams;
    TDPropertyAddress address(kAudioDevicePropertyIOProcStreamUsage, kAudioDevicePropertyScopeOutput);
    AudioObjectGetPropertyData(device, &address, 0, NULL, &size, usage);
    bool firstIsOn = usage->mStreamIsOn[0] != 0;
    free(usage);
    AudioTimeStamp start = {};
    start.mFlags = kAudioTimeStampHostTimeValid;
    if (firstIsOn && AudioDeviceGetNearestStartTime(device, &start, kAudioDeviceStartTimeIsInputFlag) == noErr) {
        AudioDeviceStartAtTime(device, proc, &start, kAudioDeviceStartTimeDontConsultDeviceFlag);
    }
}

static UInt32 TDScheduledPriority(pthread_t thread) {
    thread_basic_info_data_t basic;
    mach_msg_type_number_t count = THREAD_BASIC_INFO_COUNT;
    thread_info(pthread_mach_thread_np(thread), THREAD_BASIC_INFO, (thread_info_t)&basic, &count);
    policy_info_data_t policy;
    switch (basic.policy) {
    case POLICY_TIMESHARE:
        count = POLICY_TIMESHARE_INFO_COUNT;
        thread_info(pthread_mach_thread_np(thread), THREAD_SCHED_TIMESHARE_INFO, (thread_info_t)&policy.ts, &count);
        return static_cast<UInt32>(policy.ts.cur_priority);
    case POLICY_FIFO:
        count = POLICY_FIFO_INFO_COUNT;
        thread_info(pthread_mach_thread_np(thread), THREAD_SCHED_FIFO_INFO, (thread_info_t)&policy.fifo, &count);
        return static_cast<UInt32>(policy.fifo.depressed ? policy.fifo.depress_priority : policy.fifo.base_priority);
    case POLICY_RR:
        count = POLICY_RR_INFO_COUNT;
        thread_info(pthread_mach_thread_np(thread), THREAD_SCHED_RR_INFO, (thread_info_t)&policy.rr, &count);
        return static_cast<UInt32>(policy.rr.base_priority);
    }
    return 0;
}

static kern_return_t TDMakeRealTime(pthread_t thread, UInt32 period, UInt32 computation, UInt32 priority) {
    thread_extended_policy_data_t fixed = {false};
    thread_policy_set(pthread_mach_thread_np(thread), THREAD_EXTENDED_POLICY, (thread_policy_t)&fixed,
                      THREAD_EXTENDED_POLICY_COUNT);
    thread_precedence_policy_data_t precedence = {static_cast<integer_t>(priority - TDScheduledPriority(thread))};
    thread_policy_set(pthread_mach_thread_np(thread), THREAD_PRECEDENCE_POLICY, (thread_policy_t)&precedence,
                      THREAD_PRECEDENCE_POLICY_COUNT);
    thread_time_constraint_policy_data_t constraint;
    constraint.period = period;
    constraint.computation = computation;
    constraint.constraint = period;
    constraint.preemptible = true;
    return thread_policy_set(pthread_mach_thread_np(thread), THREAD_TIME_CONSTRAINT_POLICY,
                             (thread_policy_t)&constraint, THREAD_TIME_CONSTRAINT_POLICY_COUNT);
}

static dispatch_source_t TDWatchPort(mach_port_t port, dispatch_queue_t queue) {
    dispatch_source_t source = dispatch_source_create(DISPATCH_SOURCE_TYPE_MACH_SEND, port, DISPATCH_MACH_SEND_DEAD,
                                                      queue);
    dispatch_source_set_event_handler(source, ^{
        dispatch_source_cancel(source);
    });
    dispatch_resume(source);
    return source;
}

void TDStart(CFStringRef uid, AudioDeviceIOProcID proc) {
    AudioObjectID device = TDDeviceForUID(uid);
    TDStreamUsage(device, proc, 2);
    TDMakeRealTime(pthread_self(), 1000000, 100000, 63);
    TDWatchPort(MACH_PORT_NULL, dispatch_get_main_queue());
    AudioChannelLabel label = kAudioChannelLabel_Left + 1;
    (void)label;
}
)"},
        // A mouse utility: it posts scroll events with the phases of a trackpad's gesture and its momentum, and names
        // the HID services and devices it reads them from.
        {"TrackpadScrollPhasesAndHIDServiceClients", onMac(), R"(
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <IOKit/hid/IOHIDLib.h>
#import <IOKit/hidsystem/IOHIDServiceClient.h>

void TDPostScroll(int32_t delta, CGScrollPhase phase, CGMomentumScrollPhase momentum) {
    CGEventRef event = CGEventCreateScrollWheelEvent(NULL, kCGScrollEventUnitPixel, 1, delta);
    CGEventSetIntegerValueField(event, kCGScrollWheelEventScrollPhase, phase);
    CGEventSetIntegerValueField(event, kCGScrollWheelEventMomentumPhase, momentum);
    CGEventPost(kCGSessionEventTap, event);
    CFRelease(event);
}

NSString *TDDescribe(IOHIDServiceClientRef service, IOHIDDeviceRef device) {
    NSNumber *registryID = (__bridge NSNumber *)IOHIDServiceClientGetRegistryID(service);
    NSString *product = CFBridgingRelease(IOHIDServiceClientCopyProperty(service, CFSTR(kIOHIDProductKey)));
    NSNumber *uniqueID = (__bridge NSNumber *)IOHIDDeviceGetProperty(device, CFSTR(kIOHIDUniqueIDKey));
    BOOL isMouse = IOHIDServiceClientConformsTo(service, kHIDPage_GenericDesktop, kHIDUsage_GD_Mouse);
    TDPostScroll(10, kCGScrollPhaseBegan, kCGMomentumScrollPhaseNone);
    TDPostScroll(0, 0, kCGMomentumScrollPhaseEnd);
    return [NSString stringWithFormat:@"%@ %@ %@ %d %u", registryID, product, uniqueID, isMouse, kCGGesturePhaseEnded];
}
)"},
        // An emulator's game controller handlers switch to another protocol when the controller is plugged in by USB
        // rather than paired over Bluetooth, comparing the device's Transport property as a string literal.
        {"GameControllersTellUSBFromBluetoothByTheirTransport", onMac("x86_64-apple-macosx10.14"), R"(
#import <Foundation/Foundation.h>
#import <IOKit/hid/IOHIDLib.h>

BOOL TDIsUSB(IOHIDDeviceRef device) {
    NSString *transport = (__bridge NSString *)IOHIDDeviceGetProperty(device, CFSTR(kIOHIDTransportKey));
    return [transport isEqualToString:@kIOHIDTransportUSBValue];
}

BOOL TDIsBluetooth(IOHIDDeviceRef device) {
    CFStringRef transport = IOHIDDeviceGetProperty(device, CFSTR(kIOHIDTransportKey));
    return transport != NULL &&
           (CFStringCompare(transport, CFSTR(kIOHIDTransportBluetoothValue), 0) == kCFCompareEqualTo ||
            CFStringCompare(transport, CFSTR(kIOHIDTransportBluetoothLowEnergyValue), 0) == kCFCompareEqualTo);
}
)"},
        {"AudioDevicesUnitsGraphsQueuesFilesAndMIDI", onMac(), R"(
#import <Foundation/Foundation.h>
#import <CoreAudio/CoreAudio.h>
#import <AudioToolbox/AudioToolbox.h>
#import <AudioUnit/AudioUnit.h>
#import <CoreMIDI/CoreMIDI.h>

static OSStatus TDDevicesChanged(AudioObjectID object, UInt32 count, const AudioObjectPropertyAddress *addresses,
                                 void *context) {
    return noErr;
}

static void TDNotify(const MIDINotification *message, void *refCon) {
    if (message->messageID == kMIDIMsgObjectAdded) {
        const MIDIObjectAddRemoveNotification *added = (const MIDIObjectAddRemoveNotification *)message;
        NSLog(@"%u", (unsigned)added->child);
    }
}

static void TDRead(const MIDIPacketList *packets, void *readRefCon, void *sourceRefCon) {
    const MIDIPacket *packet = &packets->packet[0];
    for (UInt32 index = 0; index < packets->numPackets; index++) {
        NSLog(@"%llu %u", packet->timeStamp, packet->length);
        packet = MIDIPacketNext(packet);
    }
}

static void TDInput(void *userData, AudioQueueRef queue, AudioQueueBufferRef buffer, const AudioTimeStamp *start,
                    UInt32 packetCount, const AudioStreamPacketDescription *descriptions) {
    AudioQueueEnqueueBuffer(queue, buffer, 0, NULL);
}

void TDAudio(void) {
    AudioObjectPropertyAddress address = {kAudioHardwarePropertyDefaultOutputDevice, kAudioObjectPropertyScopeGlobal,
                                          kAudioObjectPropertyElementMaster};
    AudioDeviceID device = kAudioObjectUnknown;
    UInt32 size = sizeof(device);
    AudioObjectGetPropertyData(kAudioObjectSystemObject, &address, 0, NULL, &size, &device);
    AudioObjectAddPropertyListener(kAudioObjectSystemObject, &address, TDDevicesChanged, NULL);
    address.mSelector = kAudioHardwareServiceDeviceProperty_VirtualMasterVolume;
    address.mScope = kAudioObjectPropertyScopeOutput;
    if (AudioHardwareServiceHasProperty(device, &address)) {
        Float32 volume = 0;
        size = sizeof(volume);
        AudioHardwareServiceGetPropertyData(device, &address, 0, NULL, &size, &volume);
    }
    address.mSelector = kAudioDevicePropertyTransportType;
    UInt32 transport = 0;
    if (AudioObjectHasProperty(device, &address) &&
        AudioObjectGetPropertyData(device, &address, 0, NULL, &size, &transport) == kAudioHardwareNoError &&
        transport == kAudioDeviceTransportTypeBluetooth) {
        NSLog(@"bluetooth");
    }

    AUGraph graph;
    NewAUGraph(&graph);
    AudioComponentDescription description = {kAudioUnitType_MusicDevice, kAudioUnitSubType_Sampler,
                                             kAudioUnitManufacturer_Apple, 0, 0};
    AUNode samplerNode, outputNode;
    AUGraphAddNode(graph, &description, &samplerNode);
    description.componentType = kAudioUnitType_Output;
    description.componentSubType = kAudioUnitSubType_DefaultOutput;
    AUGraphAddNode(graph, &description, &outputNode);
    AUGraphOpen(graph);
    AUGraphConnectNodeInput(graph, samplerNode, 0, outputNode, 0);
    AudioUnit sampler;
    AUGraphNodeInfo(graph, samplerNode, NULL, &sampler);
    AUSamplerInstrumentData instrument = {(__bridge CFURLRef)[NSURL fileURLWithPath:@"/tmp/a.sf2"],
                                          kInstrumentType_SF2Preset, kAUSampler_DefaultMelodicBankMSB,
                                          kAUSampler_DefaultBankLSB, 0};
    AudioUnitSetProperty(sampler, kAUSamplerProperty_LoadInstrument, kAudioUnitScope_Global, 0, &instrument,
                         sizeof(instrument));
    AUGraphInitialize(graph);
    AUGraphStart(graph);
    MusicDeviceMIDIEvent(sampler, 0x90, 60, 127, 0);
    AudioComponent component = AudioComponentFindNext(NULL, &description);
    CFStringRef name = NULL;
    AudioComponentCopyName(component, &name);

    MusicSequence sequence;
    NewMusicSequence(&sequence);
    MusicTrack track;
    MusicSequenceNewTrack(sequence, &track);
    MIDINoteMessage note = {0, 60, 100, 0, 1.0};
    MusicTrackNewMIDINoteEvent(track, 0, &note);
    MusicSequenceSetAUGraph(sequence, graph);
    MusicPlayer player;
    NewMusicPlayer(&player);
    MusicPlayerSetSequence(player, sequence);
    MusicPlayerStart(player);

    AudioStreamBasicDescription format = {44100, kAudioFormatLinearPCM, kAudioFormatFlagsNativeFloatPacked, 4, 1, 4,
                                          1, 32, 0};
    AudioQueueRef queue;
    AudioQueueNewInput(&format, TDInput, NULL, NULL, NULL, 0, &queue);
    AudioQueueBufferRef buffer;
    AudioQueueAllocateBuffer(queue, 4096, &buffer);
    AudioQueueStart(queue, NULL);
    AudioQueueStop(queue, true);
    AudioQueueDispose(queue, true);

    ExtAudioFileRef file;
    ExtAudioFileOpenURL((__bridge CFURLRef)[NSURL fileURLWithPath:@"/tmp/a.caf"], &file);
    ExtAudioFileSetProperty(file, kExtAudioFileProperty_ClientDataFormat, sizeof(format), &format);
    ExtAudioFileDispose(file);
    SystemSoundID sound;
    AudioServicesCreateSystemSoundID((__bridge CFURLRef)[NSURL fileURLWithPath:@"/tmp/a.aiff"], &sound);
    AudioServicesPlaySystemSound(sound);

    MIDIClientRef client;
    MIDIClientCreate(CFSTR("client"), TDNotify, NULL, &client);
    MIDIPortRef port;
    MIDIInputPortCreate(client, CFSTR("in"), TDRead, NULL, &port);
    for (ItemCount index = 0; index < MIDIGetNumberOfSources(); index++) {
        MIDIEndpointRef source = MIDIGetSource(index);
        CFStringRef displayName = NULL;
        MIDIObjectGetStringProperty(source, kMIDIPropertyDisplayName, &displayName);
        SInt32 offline = 0;
        MIDIObjectGetIntegerProperty(source, kMIDIPropertyOffline, &offline);
        MIDIPortConnectSource(port, source, NULL);
    }
    Byte bytes[3] = {0x90, 60, 127};
    MIDIPacketList list;
    MIDIPacket *packet = MIDIPacketListInit(&list);
    MIDIPacketListAdd(&list, sizeof(list), packet, 0, sizeof(bytes), bytes);
    MIDIEndpointRef source;
    MIDISourceCreate(client, CFSTR("out"), &source);
    MIDIReceived(source, &list);
}
)"},
        {"RemoteIOUnitsWithRenderCallbacksOnIOS", onIOS(), R"(
#import <AVFoundation/AVFoundation.h>
#import <AudioToolbox/AudioToolbox.h>

static OSStatus TDRender(void *refCon, AudioUnitRenderActionFlags *flags, const AudioTimeStamp *timeStamp,
                         UInt32 bus, UInt32 frames, AudioBufferList *data) {
    for (UInt32 index = 0; index < data->mNumberBuffers; index++) {
        memset(data->mBuffers[index].mData, 0, data->mBuffers[index].mDataByteSize);
    }
    *flags |= kAudioUnitRenderAction_OutputIsSilence;
    return noErr;
}

AudioUnit TDStartOutput(void) {
    AudioComponentDescription description = {kAudioUnitType_Output, kAudioUnitSubType_RemoteIO,
                                             kAudioUnitManufacturer_Apple, 0, 0};
    AudioUnit unit = NULL;
    AudioComponentInstanceNew(AudioComponentFindNext(NULL, &description), &unit);
    UInt32 enable = 1;
    AudioUnitSetProperty(unit, kAudioOutputUnitProperty_EnableIO, kAudioUnitScope_Output, 0, &enable, sizeof(enable));
    AURenderCallbackStruct callback = {TDRender, NULL};
    AudioUnitSetProperty(unit, kAudioUnitProperty_SetRenderCallback, kAudioUnitScope_Input, 0, &callback,
                         sizeof(callback));
    AudioStreamBasicDescription format = {0};
    UInt32 size = sizeof(format);
    AudioUnitGetProperty(unit, kAudioUnitProperty_StreamFormat, kAudioUnitScope_Output, 0, &format, &size);
    AudioUnitInitialize(unit);
    AudioOutputUnitStart(unit);
    AudioServicesPlaySystemSound(kSystemSoundID_Vibrate);
    return unit;
}
)"},
        {"AudioSessionOfEarlierReleasesAndVoiceProcessingUnitsOnIOS", onIOS(), R"(
#import <Foundation/Foundation.h>
#import <AudioToolbox/AudioToolbox.h>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
static void TDInterrupted(void *client, UInt32 state) {
    if (state == kAudioSessionEndInterruption) {
        UInt32 mix = 1;
        AudioSessionSetProperty(kAudioSessionProperty_OverrideCategoryMixWithOthers, sizeof(mix), &mix);
    }
}

static void TDRouteChanged(void *client, AudioSessionPropertyID property, UInt32 size, NSDictionary *change) {
    int reason = [[change objectForKey:(__bridge id)kAudioSession_RouteChangeKey_Reason] intValue];
    if (reason == kAudioSessionRouteChangeReason_NoSuitableRouteForCategory) {
        NSLog(@"no route");
    }
}

BOOL TDSetUpSession(BOOL speaker) {
    if (AudioSessionInitialize(CFRunLoopGetMain(), kCFRunLoopDefaultMode, TDInterrupted, NULL) != kAudioSessionNoError) {
        return NO;
    }
    AudioSessionAddPropertyListener(kAudioSessionProperty_AudioRouteChange,
                                    (AudioSessionPropertyListener)TDRouteChanged, NULL);
    UInt32 available = 0;
    UInt32 size = sizeof(available);
    AudioSessionGetProperty(kAudioSessionProperty_AudioInputAvailable, &size, &available);
    UInt32 category = available ? kAudioSessionCategory_PlayAndRecord : kAudioSessionCategory_MediaPlayback;
    AudioSessionSetProperty(kAudioSessionProperty_AudioCategory, sizeof(category), &category);
    UInt32 value = speaker;
    AudioSessionSetProperty(kAudioSessionProperty_OverrideCategoryDefaultToSpeaker, sizeof(value), &value);
    Float64 rate = 48000.0;
    AudioSessionSetProperty(kAudioSessionProperty_PreferredHardwareSampleRate, sizeof(rate), &rate);
    CFDictionaryRef route = NULL;
    size = sizeof(route);
    AudioSessionGetProperty(kAudioSessionProperty_AudioRouteDescription, &size, &route);
    NSArray *inputs = [(__bridge NSDictionary *)route objectForKey:(__bridge id)kAudioSession_AudioRouteKey_Inputs];
    NSString *type = [inputs.firstObject objectForKey:(__bridge id)kAudioSession_AudioRouteKey_Type];
    return AudioSessionSetActive(true) == kAudioSessionNoError && type != nil;
}
#pragma clang diagnostic pop

OSStatus TDConfigureVoiceProcessing(AudioUnit unit, BOOL bypass, BOOL gainControl) {
    UInt32 value = bypass;
    OSStatus status = AudioUnitSetProperty(unit, kAUVoiceIOProperty_BypassVoiceProcessing, kAudioUnitScope_Global, 0,
                                           &value, sizeof(value));
    value = gainControl;
    status = status ?: AudioUnitSetProperty(unit, kAUVoiceIOProperty_VoiceProcessingEnableAGC, kAudioUnitScope_Global,
                                            0, &value, sizeof(value));
    value = 0;
    return status ?: AudioUnitSetProperty(unit, kAUVoiceIOProperty_MuteOutput, kAudioUnitScope_Global, 0, &value,
                                          sizeof(value));
}
)"},
        {"NetworkConfigurationThroughTheDynamicStoreAndPreferences", onMac(), R"(
#import <Foundation/Foundation.h>
#import <SystemConfiguration/SystemConfiguration.h>
static void TDChanged(SCDynamicStoreRef store, CFArrayRef keys, void *info) { NSLog(@"%@", keys); }
void TDWatch(void) {
    SCDynamicStoreContext context = {0, NULL, NULL, NULL, NULL};
    SCDynamicStoreRef store = SCDynamicStoreCreate(kCFAllocatorDefault, CFSTR("watcher"), TDChanged, &context);
    CFStringRef key = SCDynamicStoreKeyCreateNetworkGlobalEntity(NULL, CFSTR("State:"), CFSTR("IPv4"));
    SCDynamicStoreSetNotificationKeys(store, (__bridge CFArrayRef)@[ (__bridge NSString *)key ], NULL);
    SCDynamicStoreSetDispatchQueue(store, dispatch_get_main_queue());
    NSDictionary *values = CFBridgingRelease(SCDynamicStoreCopyMultiple(store, NULL, (__bridge CFArrayRef)@[ @".*" ]));
    uid_t uid;
    NSString *user = CFBridgingRelease(SCDynamicStoreCopyConsoleUser(store, &uid, NULL));
    NSString *host = CFBridgingRelease(SCDynamicStoreCopyLocalHostName(store));
    NSDictionary *dhcp = CFBridgingRelease(SCDynamicStoreCopyDHCPInfo(store, NULL));
    SCPreferencesRef preferences = SCPreferencesCreate(NULL, CFSTR("sets"), NULL);
    NSArray *sets = CFBridgingRelease(SCNetworkSetCopyAll(preferences));
    for (id set in sets) {
        NSLog(@"%@ %@", SCNetworkSetGetName((__bridge SCNetworkSetRef)set), SCNetworkSetGetSetID((__bridge SCNetworkSetRef)set));
    }
    NSLog(@"%@ %@ %@ %@ %s", values, user, host, dhcp, SCErrorString(SCError()));
    CFRelease(key);
    CFRelease(preferences);
    CFRelease(store);
}
)"},
        {"USBKeysOfSerialPortsAndEveryIOKitResultDescribed", onMac(), R"(
#import <Foundation/Foundation.h>
#include <IOKit/IOKitLib.h>
#import <IOKit/usb/USBSpec.h>

NSString *TDDescribe(IOReturn result) {
    NSDictionary<NSNumber *, NSString *> *texts = @{
        @kIOReturnStillOpen : @"device is still open",
        @kIOReturnRLDError : @"rld failure",
        @kIOReturnDMAError : @"DMA failure",
        @kIOReturnBusy : @"device is busy",
        @kIOReturnNoChannels : @"no DMA channels left",
        @kIOReturnNoSpace : @"no space for data",
        @kIOReturnPortExists : @"port already exists",
        @kIOReturnCannotWire : @"cannot wire down physical memory",
        @kIOReturnNoInterrupt : @"no interrupt attached",
        @kIOReturnNoFrames : @"no DMA frames enqueued",
        @kIOReturnMessageTooLarge : @"message too large",
        @kIOReturnNotPermitted : @"not permitted",
    };
    switch (result) {
    case kIOReturnNoChannels:
    case kIOReturnNoSpace:
    case kIOReturnPortExists:
    case kIOReturnCannotWire:
    case kIOReturnNoInterrupt:
    case kIOReturnNoFrames:
    case kIOReturnMessageTooLarge:
    case kIOReturnNotPermitted:
        return texts[@(result)];
    default:
        return @"other";
    }
}

BOOL TDIsUSBDevice(NSDictionary *properties) {
    return properties[(__bridge NSString *)CFSTR(kUSBVendorID)] && properties[(__bridge NSString *)CFSTR(kUSBProductID)];
}
)"},
        {"SubmodulesOfDarwinZlibAndSQLiteAuthorizers", onMac(true), R"(
@import Foundation;
@import Darwin.POSIX.netinet.in;
@import Darwin.POSIX.netdb;
@import Darwin.POSIX.sys.types._sa_family_t;
@import Darwin.sys.sysctl;
@import Darwin.sysexits;
@import zlib;
@import SQLite3;
#import <ScriptingBridge/ScriptingBridge.h>

static int TDAuthorize(void *context, int action, const char *first, const char *second, const char *database,
                       const char *trigger) {
    return action == SQLITE_CREATE_INDEX || action == SQLITE_DROP_TABLE ? SQLITE_DENY : SQLITE_OK;
}

int TDMain(sqlite3 *db, SBElementArray<NSString *> *names) {
    sa_family_t family = AF_INET;
    struct sockaddr_in address = {.sin_family = family, .sin_port = htons(80)};
    struct hostent *host = gethostbyname("localhost");
    int request[2] = {CTL_HW, HW_NCPU};
    int processors = 0;
    size_t size = sizeof(processors);
    sysctl(request, 2, &processors, &size, NULL, 0);
    uLong checksum = crc32(0L, Z_NULL, 0);
    sqlite3_set_authorizer(db, TDAuthorize, NULL);
    NSString *first = [names objectWithName:@"first"];
    NSLog(@"%d %p %d %lu %@", address.sin_port, host, processors, checksum, first.uppercaseString);
    return host ? EX_OK : EX_NOHOST;
}
)"},
        {"SubmodulesOfTheRuntimeAndTheIOKit", onMac(true), R"(
@import Foundation;
@import ObjectiveC.runtime;
@import ObjectiveC.message;
@import IOKit.hid;
@import IOKit.ps;
@import IOKit.pwr_mgt;
@import IOKit.storage;
@import CoreAudio;
@import AudioUnit;
@import CoreMIDI;
@import SystemConfiguration.SCDynamicStoreCopyDHCPInfo;

void TDInspect(id object) {
    NSLog(@"%s", class_getName(object_getClass(object)));
    IOHIDManagerRef manager = IOHIDManagerCreate(kCFAllocatorDefault, kIOHIDOptionsTypeNone);
    CFRelease(manager);
    CFTypeRef info = IOPSCopyPowerSourcesInfo();
    CFRelease(info);
    NSLog(@"%s %s", kIOMediaClass, kIODVDMediaClass);
    IOPMAssertionID assertion;
    IOPMAssertionCreateWithName(kIOPMAssertionTypeNoDisplaySleep, kIOPMAssertionLevelOn, CFSTR("work"), &assertion);
    AudioObjectPropertyAddress address = {kAudioHardwarePropertyDevices, kAudioObjectPropertyScopeGlobal,
                                          kAudioObjectPropertyElementMaster};
    UInt32 size = 0;
    AudioObjectGetPropertyDataSize(kAudioObjectSystemObject, &address, 0, NULL, &size);
    NSDictionary *dhcp = CFBridgingRelease(SCDynamicStoreCopyDHCPInfo(NULL, NULL));
    NSLog(@"%u %lu %@", size, (unsigned long)MIDIGetNumberOfDevices(), dhcp);
}
)"},
        // Decoding streamed video with Video Toolbox on every platform that has it, and as a module.
        {"VideoToolboxDecodesStreamedFramesOnIOS", onIOS(), kVideoDecodingSnippet},
        {"VideoToolboxDecodesStreamedFramesOnTVOS",
         {"AppleTVOS", "arm64-apple-tvos12.0", "objective-c", true, false, {}},
         kVideoDecodingSnippet},
        {"VideoToolboxDecodesStreamedFramesOnMacOS", onMac(), kVideoDecodingSnippet},
        {"VideoToolboxDecodesStreamedFramesAsModules", onMac(true), kVideoDecodingSnippet},
        // The audio format services of a streaming player, on both platforms.
        {"AudioFormatServicesOfAStreamingPlayerOnIOS", onIOS(), kStreamingPlayerFormatSnippet},
        {"AudioFormatServicesOfAStreamingPlayerOnMacOS", onMac(), kStreamingPlayerFormatSnippet},
        // The music player's sequences of a MIDI library, on both platforms.
        {"MusicSequencesOfAMIDILibraryOnMacOS", onMac(), kMIDISequenceSnippet},
        {"MusicSequencesOfAMIDILibraryOnIOS", onIOS(), kMIDISequenceSnippet},
        // What another streaming player (FreeStreamer) does beside: its cache files found through Core Foundation's
        // resource properties of file URLs, and the levels of its spectrum analyser in decibels through vForce and
        // vDSP.
        {"CacheFilesAndSpectrumLevelsOfAStreamingPlayer", onIOS(), R"(
#import <Foundation/Foundation.h>
#import <Accelerate/Accelerate.h>

static SInt64 TDCachedLength(CFURLRef cached, CFURLRef metaData) {
    CFURLRef path = CFURLCreateFilePathURL(kCFAllocatorDefault, cached, NULL);
    SInt64 length = 0;
    if (path && CFURLResourceIsReachable(path, NULL) && CFURLResourceIsReachable(metaData, NULL)) {
        CFNumberRef size = NULL;
        CFErrorRef error = NULL;
        if (CFURLCopyResourcePropertyForKey(path, kCFURLFileSizeKey, &size, &error) && size) {
            CFNumberGetValue(size, kCFNumberSInt64Type, &length);
            CFRelease(size);
        }
    }
    if (path) CFRelease(path);
    return length;
}

static void TDDecibels(float *magnitudes, int count) {
    vvlog10f(magnitudes, magnitudes, &count);
    const float multiplier = 10.0f, increment = 0.0f;
    vDSP_vsmsa(magnitudes, 1, &multiplier, &increment, magnitudes, 1, (vDSP_Length)count);
}

void TDUseCacheAndLevels(CFURLRef cached, CFURLRef metaData, float *magnitudes) {
    TDDecibels(magnitudes, 256);
    NSLog(@"%lld", (long long)TDCachedLength(cached, metaData));
}
)"},
    };
    // The reference refers to the static, so it stays valid after the call returns, and both lists
    // are read only through it.
    return cases;
}

// Empty fixture whose only role is to give the graphics cases a suite of their own. TEST_P needs a
// class deriving from TestWithParam<MediaCase>, and GetParam() in the test body returns the
// MediaCase of the current instance.
class SDKStandInGraphicsTest : public ::testing::TestWithParam<MediaCase> {};

// A separate fixture for the audio, media and device cases. Their results and --gtest_filter
// patterns are grouped apart from the graphics ones, while the test body is the same check.
class SDKStandInAudioAndDeviceTest : public ::testing::TestWithParam<MediaCase> {};

// The whole case is passed, not just its code, so expectCleanParse has both the settings to parse
// with and the name to report. A failure message therefore shows the case name through the
// operator<< above.
TEST_P(SDKStandInGraphicsTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }
// Same body as the graphics test; only the suite and its parameter list differ, so every audio and
// device case is held to the same check.
TEST_P(SDKStandInAudioAndDeviceTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Names each instance after its case. A run then reports, for example,
// Families/SDKStandInGraphicsTest.ParsesWithoutErrorsOrWarnings/GLKitMathematicsOfAGameEngineOnIOS
// rather than a numeric suffix such as /0. gtest validates these names: an empty name, a repeated
// name, or a character other than a letter, digit or underscore makes the instantiation fail.
std::string mediaCaseName(const ::testing::TestParamInfo<MediaCase> &info) { return info.param.name; }

// Registers one test per graphics case under the prefix Families. The standalone TEST cases
// further down reuse the name SDKStandInGraphicsTest without the prefix. They are therefore
// reported in a suite called SDKStandInGraphicsTest, next to Families/SDKStandInGraphicsTest
// rather than inside it.
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInGraphicsTest, ::testing::ValuesIn(graphicsCases()), mediaCaseName);
// The same for the audio and device list. An example name is
// Families/SDKStandInAudioAndDeviceTest.ParsesWithoutErrorsOrWarnings/VideoToolboxDecodesStreamedFramesOnTVOS.
// The filter *AudioAndDevice*VideoToolbox* selects exactly the four decoding cases.
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInAudioAndDeviceTest, ::testing::ValuesIn(audioAndDeviceCases()),
                         mediaCaseName);

// A file that defines GL_GLEXT_LEGACY asks gl.h for the OpenGL 2.1 interface alone, without the extensions.
TEST(SDKStandInGraphicsTest, LegacyOpenGLHeaderLeavesTheExtensionsOutWhenAsked) {
    // Defines GL_GLEXT_LEGACY before including gl.h, then uses one EXT function and one EXT
    // constant. The parse is expected to fail, with those two names as the only problems. The test
    // thus fails both when the extensions are still declared (no problems) and when the macro
    // removes more than the extensions, for instance GLuint (more problems).
    const std::string code =
        "#define GL_GLEXT_LEGACY 1\n#include <OpenGL/gl.h>\n"
        "void TDBind(GLuint framebuffer) { glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer); }\n";
    // Parsed as Objective-C with the default macOS settings: x86_64, 10.13, no modules. code is
    // declared before unit, so it is destroyed after it, and the pointer handed over stays valid
    // for unit's whole life.
    ParsedUnit unit(snippetPath("objective-c"), onMac(), &code);
    // Collected once into a const copy, so the count check and both index checks look at the same
    // list.
    const std::vector<std::string> problems = unit.problems();
    // ASSERT rather than EXPECT: when the count is not exactly 2, the test stops here, before
    // problems[0] and problems[1] are read past the end of a shorter vector. The 2u literal keeps
    // the comparison unsigned like size(). PrintToString lists every problem on failure.
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    // find returns npos when the text is absent, so EXPECT_NE against npos requires the first
    // problem to quote the function's name. The function's problem is expected first; in the
    // snippet the callee comes before its argument, so this matches problems listed in source
    // order.
    EXPECT_NE(problems[0].find("'glBindFramebufferEXT'"), std::string::npos) << problems[0];
    // The second problem must name the constant, which the legacy header is expected to leave
    // undeclared along with the function. The surrounding quotes make the match exact, so a longer
    // identifier that merely contains GL_FRAMEBUFFER_EXT would not satisfy it.
    EXPECT_NE(problems[1].find("'GL_FRAMEBUFFER_EXT'"), std::string::npos) << problems[1];
}

// watchOS has SpriteKit's scenes but not its view (only named by the scene's headers), nor touches to locate in a node:
// a watch file that uses them fails.
TEST(SDKStandInGraphicsTest, SpriteKitOnWatchOSHasNoViewNorTouches) {
    // Two things a watchOS file cannot do: send presentScene: to an SKView, and ask a UITouch for
    // its location in a node. Each sits in its own function, so the two failures are independent
    // of each other and of any scene being built.
    const std::string code = "#import <SpriteKit/SpriteKit.h>\n"
                             "void TDShow(SKView *view, SKScene *scene) { [view presentScene:scene]; }\n"
                             "CGPoint TDLocate(UITouch *touch, SKNode *node) { return [touch locationInNode:node]; }\n";
    // The same watchOS 5.0 settings as SpriteKitWatchFaceOnWatchOS, written out because no helper
    // covers watchOS. That case shows the same SpriteKit header parses cleanly when the view and
    // touches are left out, so the problems here come from these two lines.
    ParsedUnit unit(snippetPath("objective-c"), {"WatchOS", "arm64-apple-watchos5.0", "objective-c", true, false, {}},
                    &code);
    // The problems are joined into one printed string so each expected message can be found
    // anywhere in it. Its position and the number of other problems these lines cause do not
    // matter; unlike the OpenGL test, no count is asserted.
    const std::string problems = ::testing::PrintToString(unit.problems());
    // The message says the receiver's class is only forward-declared: the name SKView is known,
    // but its interface is not, so the message send fails. A plain unknown-type error for SKView
    // would not match this text.
    EXPECT_NE(problems.find("receiver type 'SKView' for instance message is a forward declaration"), std::string::npos)
        << problems;
    // UITouch must be unknown as a type name on watchOS. Both checks use EXPECT, so a failure of
    // one still runs and reports the other.
    EXPECT_NE(problems.find("unknown type name 'UITouch'"), std::string::npos) << problems;
}

} // namespace
