/* GLKVector2.h: two-component vectors: made, added, subtracted, scaled, negated, normalised, measured, compared and
 * interpolated. */
#ifndef __GLK_VECTOR_2_H
#define __GLK_VECTOR_2_H

#include <GLKit/GLKMathTypes.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The inner braces fill the first anonymous struct, so s, t and v[0..1] read the same two floats. */
GLK_INLINE GLKVector2 GLKVector2Make(float x, float y) { GLKVector2 v = {{x, y}}; return v; }
GLK_INLINE GLKVector2 GLKVector2MakeWithArray(float values[2]) { GLKVector2 v = {{values[0], values[1]}}; return v; }
GLK_INLINE GLKVector2 GLKVector2Negate(GLKVector2 vector) { return GLKVector2Make(-vector.x, -vector.y); }
GLK_INLINE GLKVector2 GLKVector2Add(GLKVector2 left, GLKVector2 right) {
    return GLKVector2Make(left.x + right.x, left.y + right.y);
}
GLK_INLINE GLKVector2 GLKVector2Subtract(GLKVector2 left, GLKVector2 right) {
    return GLKVector2Make(left.x - right.x, left.y - right.y);
}
/* Component-wise, not a dot product: (2,3) times (4,5) is (8,15). */
GLK_INLINE GLKVector2 GLKVector2Multiply(GLKVector2 left, GLKVector2 right) {
    return GLKVector2Make(left.x * right.x, left.y * right.y);
}
/* Component-wise; a zero in right gives an infinite or NaN component under IEEE floats. */
GLK_INLINE GLKVector2 GLKVector2Divide(GLKVector2 left, GLKVector2 right) {
    return GLKVector2Make(left.x / right.x, left.y / right.y);
}
GLK_INLINE GLKVector2 GLKVector2AddScalar(GLKVector2 vector, float value) {
    return GLKVector2Make(vector.x + value, vector.y + value);
}
GLK_INLINE GLKVector2 GLKVector2SubtractScalar(GLKVector2 vector, float value) {
    return GLKVector2Make(vector.x - value, vector.y - value);
}
GLK_INLINE GLKVector2 GLKVector2MultiplyScalar(GLKVector2 vector, float value) {
    return GLKVector2Make(vector.x * value, vector.y * value);
}
GLK_INLINE GLKVector2 GLKVector2DivideScalar(GLKVector2 vector, float value) {
    return GLKVector2Make(vector.x / value, vector.y / value);
}
/* fmaxf and fminf return the other operand when one is NaN, so a NaN component is not carried
   through. */
GLK_INLINE GLKVector2 GLKVector2Maximum(GLKVector2 left, GLKVector2 right) {
    return GLKVector2Make(fmaxf(left.x, right.x), fmaxf(left.y, right.y));
}
GLK_INLINE GLKVector2 GLKVector2Minimum(GLKVector2 left, GLKVector2 right) {
    return GLKVector2Make(fminf(left.x, right.x), fminf(left.y, right.y));
}
/* Exact float comparison: 0 equals -0, any NaN component makes the result false, and no tolerance
   is applied. */
GLK_INLINE bool GLKVector2AllEqualToVector2(GLKVector2 left, GLKVector2 right) {
    return left.x == right.x && left.y == right.y;
}
GLK_INLINE float GLKVector2DotProduct(GLKVector2 left, GLKVector2 right) { return left.x * right.x + left.y * right.y; }
GLK_INLINE float GLKVector2Length(GLKVector2 vector) { return sqrtf(vector.x * vector.x + vector.y * vector.y); }
/* A zero vector has length 0, so the scale is infinite and the result is NaN in every component. */
GLK_INLINE GLKVector2 GLKVector2Normalize(GLKVector2 vector) {
    return GLKVector2MultiplyScalar(vector, 1.0f / GLKVector2Length(vector));
}
/* Argument order does not change the result, because the length of end - start equals that of
   start - end. */
GLK_INLINE float GLKVector2Distance(GLKVector2 start, GLKVector2 end) {
    return GLKVector2Length(GLKVector2Subtract(end, start));
}
/* t is not clamped: start (0,0), end (4,2) and t 0.5 give (2,1), while t 2 extrapolates to (8,4). */
GLK_INLINE GLKVector2 GLKVector2Lerp(GLKVector2 start, GLKVector2 end, float t) {
    return GLKVector2Make(start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t);
}
/* Scales projection by dot(vector, projection) / dot(projection, projection): (3,4) onto (2,0)
   gives 6 / 4 = 1.5 and so (3,0). A zero projection divides 0 by 0 and gives NaN. */
GLK_INLINE GLKVector2 GLKVector2Project(GLKVector2 vector, GLKVector2 projection) {
    return GLKVector2MultiplyScalar(projection, GLKVector2DotProduct(vector, projection) /
                                                    GLKVector2DotProduct(projection, projection));
}

#ifdef __cplusplus
}
#endif

#endif /* __GLK_VECTOR_2_H */
