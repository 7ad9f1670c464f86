/* GLKMathTypes.h: GLKit's vectors, matrices and quaternions, unions of named components and arrays of floats. */
#ifndef __GLK_MATH_TYPES_H
#define __GLK_MATH_TYPES_H

#include <stdbool.h>
#include <math.h>

#ifndef GLK_INLINE
/* Kept when already defined, for instance by GLKitBase.h; static inline gives each including file
   its own copy of every function body, so no duplicate symbols reach the linker. */
#define GLK_INLINE static __inline__
#endif
#ifndef GLK_EXTERN
#ifdef __cplusplus
/* C linkage keeps the names unmangled for C++ callers, and default visibility exports them even
   under hidden-by-default builds. */
#define GLK_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define GLK_EXTERN extern __attribute__((visibility("default")))
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* All members overlay the same floats; in the mCR names the first digit is the column and the
   second the row, so m[1] is m01 (column 0, row 1) and m2[c][r] is m[c*2+r]. */
union _GLKMatrix2 {
    struct {
        float m00, m01;
        float m10, m11;
    };
    float m2[2][2];
    float m[4];
};
typedef union _GLKMatrix2 GLKMatrix2;

union _GLKMatrix3 {
    struct {
        float m00, m01, m02;
        float m10, m11, m12;
        float m20, m21, m22;
    };
    float m[9];
};
typedef union _GLKMatrix3 GLKMatrix3;

union _GLKMatrix4 {
    struct {
        float m00, m01, m02, m03;
        float m10, m11, m12, m13;
        float m20, m21, m22, m23;
        float m30, m31, m32, m33;
    };
    float m[16];
} __attribute__((aligned(16)));
typedef union _GLKMatrix4 GLKMatrix4;

union _GLKVector2 {
    struct { float x, y; };
    struct { float s, t; };
    float v[2];
} __attribute__((aligned(8)));
typedef union _GLKVector2 GLKVector2;

union _GLKVector3 {
    struct { float x, y, z; };
    struct { float r, g, b; };
    struct { float s, t, p; };
    float v[3];
};
typedef union _GLKVector3 GLKVector3;

union _GLKVector4 {
    struct { float x, y, z, w; };
    struct { float r, g, b, a; };
    struct { float s, t, p, q; };
    float v[4];
} __attribute__((aligned(16)));
typedef union _GLKVector4 GLKVector4;

union _GLKQuaternion {
    /* v covers x, y and z at offsets 0 to 11, since GLKVector3 is 12 bytes with no alignment
       attribute, so s shares offset 12 with w and q[3]. */
    struct { GLKVector3 v; float s; };
    struct { float x, y, z, w; };
    float q[4];
} __attribute__((aligned(16)));
typedef union _GLKQuaternion GLKQuaternion;

#ifdef __cplusplus
}
#endif

#endif /* __GLK_MATH_TYPES_H */
