/* GLKVector3.h: three-component vectors: made, added, subtracted, scaled, normalised, their dot and cross products,
 * lengths and interpolations. */
#ifndef __GLK_VECTOR_3_H
#define __GLK_VECTOR_3_H

#include <GLKit/GLKMathTypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Fills x, y and z, which r, g, b, s, t, p and v[0..2] read as well. */
GLK_INLINE GLKVector3 GLKVector3Make(float x, float y, float z) { GLKVector3 v = {{x, y, z}}; return v; }
GLK_INLINE GLKVector3 GLKVector3MakeWithArray(float values[3]) {
    GLKVector3 v = {{values[0], values[1], values[2]}};
    return v;
}
GLK_INLINE GLKVector3 GLKVector3Negate(GLKVector3 vector) { return GLKVector3Make(-vector.x, -vector.y, -vector.z); }
GLK_INLINE GLKVector3 GLKVector3Add(GLKVector3 left, GLKVector3 right) {
    return GLKVector3Make(left.x + right.x, left.y + right.y, left.z + right.z);
}
GLK_INLINE GLKVector3 GLKVector3Subtract(GLKVector3 left, GLKVector3 right) {
    return GLKVector3Make(left.x - right.x, left.y - right.y, left.z - right.z);
}
GLK_INLINE GLKVector3 GLKVector3MultiplyScalar(GLKVector3 vector, float value) {
    return GLKVector3Make(vector.x * value, vector.y * value, vector.z * value);
}
GLK_INLINE float GLKVector3DotProduct(GLKVector3 left, GLKVector3 right) {
    return left.x * right.x + left.y * right.y + left.z * right.z;
}
/* Right-handed: (1,0,0) cross (0,1,0) is (0,0,1); swapping the arguments negates the result. */
GLK_INLINE GLKVector3 GLKVector3CrossProduct(GLKVector3 left, GLKVector3 right) {
    return GLKVector3Make(left.y * right.z - left.z * right.y, left.z * right.x - left.x * right.z,
                          left.x * right.y - left.y * right.x);
}
/* Built on the dot product with itself, so (1,2,2) has length 3. */
GLK_INLINE float GLKVector3Length(GLKVector3 vector) { return sqrtf(GLKVector3DotProduct(vector, vector)); }
/* A zero vector gives NaN in every component, since the scale is 1/0. */
GLK_INLINE GLKVector3 GLKVector3Normalize(GLKVector3 vector) {
    return GLKVector3MultiplyScalar(vector, 1.0f / GLKVector3Length(vector));
}
GLK_INLINE float GLKVector3Distance(GLKVector3 start, GLKVector3 end) {
    return GLKVector3Length(GLKVector3Subtract(end, start));
}
/* t is not clamped; values outside 0 to 1 extrapolate past start or end. */
GLK_INLINE GLKVector3 GLKVector3Lerp(GLKVector3 start, GLKVector3 end, float t) {
    return GLKVector3Make(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t,
                          start.z + (end.z - start.z) * t);
}
/* Exact float comparison with no tolerance; any NaN component makes it false. */
GLK_INLINE bool GLKVector3AllEqualToVector3(GLKVector3 left, GLKVector3 right) {
    return left.x == right.x && left.y == right.y && left.z == right.z;
}

#ifdef __cplusplus
}
#endif

#endif /* __GLK_VECTOR_3_H */
