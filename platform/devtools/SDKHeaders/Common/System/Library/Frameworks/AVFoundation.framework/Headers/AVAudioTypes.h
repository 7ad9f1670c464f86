/* AVAudioTypes.h: the counts, positions and completion handlers of AVFoundation's audio classes, and the points,
 * vectors and orientations of its 3D mixing. */
#import <Foundation/Foundation.h>
#import <CoreAudioTypes/CoreAudioTypes.h>

/* Positions are signed 64-bit, so they can pass 2^32 frames and can go negative. Counts of frames,
   packets and channels are unsigned 32-bit. */
typedef int64_t AVAudioFramePosition;
typedef uint32_t AVAudioFrameCount;
typedef uint32_t AVAudioPacketCount;
typedef uint32_t AVAudioChannelCount;
typedef void (^AVAudioNodeCompletionHandler)(void);
/* Index of one of a node's input or output buses. */
typedef NSUInteger AVAudioNodeBus;

typedef struct AVAudio3DPoint {
    float x;
    float y;
    float z;
} AVAudio3DPoint;

NS_INLINE AVAudio3DPoint AVAudioMake3DPoint(float x, float y, float z) {
    AVAudio3DPoint p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

/* A vector has the same layout as a point, so the two types are interchangeable and their make
   functions differ only in name. */
typedef AVAudio3DPoint AVAudio3DVector;

NS_INLINE AVAudio3DVector AVAudioMake3DVector(float x, float y, float z) {
    AVAudio3DVector v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

/* An orientation given by two direction vectors: the facing direction and the up direction. */
typedef struct AVAudio3DVectorOrientation {
    AVAudio3DVector forward;
    AVAudio3DVector up;
} AVAudio3DVectorOrientation;

NS_INLINE AVAudio3DVectorOrientation AVAudioMake3DVectorOrientation(AVAudio3DVector forward, AVAudio3DVector up) {
    AVAudio3DVectorOrientation o;
    o.forward = forward;
    o.up = up;
    return o;
}

/* An orientation given as three rotation angles instead of the two vectors above. */
typedef struct AVAudio3DAngularOrientation {
    float yaw;
    float pitch;
    float roll;
} AVAudio3DAngularOrientation;

NS_INLINE AVAudio3DAngularOrientation AVAudioMake3DAngularOrientation(float yaw, float pitch, float roll) {
    AVAudio3DAngularOrientation o;
    o.yaw = yaw;
    o.pitch = pitch;
    o.roll = roll;
    return o;
}
