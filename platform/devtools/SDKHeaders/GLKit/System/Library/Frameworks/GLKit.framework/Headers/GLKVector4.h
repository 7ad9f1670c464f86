/* GLKVector4.h: four-component vectors (colours and homogeneous points): made, added, subtracted, scaled, normalised,
 * their dot products, lengths and interpolations. */
#ifndef __GLK_VECTOR_4_H
#define __GLK_VECTOR_4_H

#include <GLKit/GLKMathTypes.h>
#include <GLKit/GLKVector3.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fills x, y, z and w, which r, g, b, a, s, t, p, q and v[0..3] read as well. */
GLK_INLINE GLKVector4 GLKVector4Make(float x, float y, float z, float w) { GLKVector4 v = {{x, y, z, w}}; return v; }
GLK_INLINE GLKVector4 GLKVector4MakeWithArray(float values[4]) {
    GLKVector4 v = {{values[0], values[1], values[2], values[3]}};
    return v;
}
/* GLKMatrix4MultiplyVector3 passes w 0, so translation is ignored, and the ...WithTranslation and
   ...AndProjectVector3 variants pass w 1. */
GLK_INLINE GLKVector4 GLKVector4MakeWithVector3(GLKVector3 vector, float w) {
    return GLKVector4Make(vector.x, vector.y, vector.z, w);
}
GLK_INLINE GLKVector4 GLKVector4Negate(GLKVector4 vector) {
    return GLKVector4Make(-vector.x, -vector.y, -vector.z, -vector.w);
}
GLK_INLINE GLKVector4 GLKVector4Add(GLKVector4 left, GLKVector4 right) {
    return GLKVector4Make(left.x + right.x, left.y + right.y, left.z + right.z, left.w + right.w);
}
GLK_INLINE GLKVector4 GLKVector4Subtract(GLKVector4 left, GLKVector4 right) {
    return GLKVector4Make(left.x - right.x, left.y - right.y, left.z - right.z, left.w - right.w);
}
/* Component-wise, w included. */
GLK_INLINE GLKVector4 GLKVector4Multiply(GLKVector4 left, GLKVector4 right) {
    return GLKVector4Make(left.x * right.x, left.y * right.y, left.z * right.z, left.w * right.w);
}
GLK_INLINE GLKVector4 GLKVector4MultiplyScalar(GLKVector4 vector, float value) {
    return GLKVector4Make(vector.x * value, vector.y * value, vector.z * value, vector.w * value);
}
/* w takes part, so (1,2,2,4) has a squared length of 25 and a length of 5. */
GLK_INLINE float GLKVector4DotProduct(GLKVector4 left, GLKVector4 right) {
    return left.x * right.x + left.y * right.y + left.z * right.z + left.w * right.w;
}
GLK_INLINE float GLKVector4Length(GLKVector4 vector) { return sqrtf(GLKVector4DotProduct(vector, vector)); }
/* Scales w along with x, y and z, so a point with w 1 does not keep w 1; a zero vector gives NaN
   in every component. */
GLK_INLINE GLKVector4 GLKVector4Normalize(GLKVector4 vector) {
    return GLKVector4MultiplyScalar(vector, 1.0f / GLKVector4Length(vector));
}
/* All four components, w included, are interpolated; t is not clamped. */
GLK_INLINE GLKVector4 GLKVector4Lerp(GLKVector4 start, GLKVector4 end, float t) {
    return GLKVector4Make(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t,
                          start.z + (end.z - start.z) * t, start.w + (end.w - start.w) * t);
}
/* Exact float comparison on all four components; any NaN makes it false. */
GLK_INLINE bool GLKVector4AllEqualToVector4(GLKVector4 left, GLKVector4 right) {
    return left.x == right.x && left.y == right.y && left.z == right.z && left.w == right.w;
}

#ifdef __cplusplus
}
#endif

#endif /* __GLK_VECTOR_4_H */
