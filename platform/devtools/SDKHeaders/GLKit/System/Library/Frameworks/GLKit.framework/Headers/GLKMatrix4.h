/* GLKMatrix4.h: 4x4 matrices in column-major order: the identity, translations, scales, rotations, orthographic and
 * perspective projections, products, inverses, and their application to vectors and points. */
#ifndef __GLK_MATRIX_4_H
#define __GLK_MATRIX_4_H

#include <GLKit/GLKMathTypes.h>
#include <GLKit/GLKVector3.h>
#include <GLKit/GLKVector4.h>
#include <GLKit/GLKMatrix3.h>

#ifdef __cplusplus
extern "C" {
#endif

GLK_EXTERN const GLKMatrix4 GLKMatrix4Identity;

GLK_INLINE GLKMatrix4 GLKMatrix4Make(float m00, float m01, float m02, float m03, float m10, float m11, float m12,
                                     float m13, float m20, float m21, float m22, float m23, float m30, float m31,
                                     float m32, float m33) {
    /* Arguments fill memory in order, so every four of them make one column; m30, m31 and m32 are
       m[12..14]. */
    GLKMatrix4 m = {{m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33}};
    return m;
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakeWithArray(float values[16]) {
    GLKMatrix4 m;
    for (int i = 0; i < 16; i++) m.m[i] = values[i];
    return m;
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakeTranslation(float tx, float ty, float tz) {
    /* tx, ty and tz sit in the fourth column, which only moves a vector whose w is 1; a vector
       with w 0 passes through unchanged. */
    return GLKMatrix4Make(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, tx, ty, tz, 1);
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakeScale(float sx, float sy, float sz) {
    return GLKMatrix4Make(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1);
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakeRotation(float radians, float x, float y, float z) {
    /* The axis is normalised first, so (0,0,2) and (0,0,1) give the same matrix; a zero axis makes
       length 0 and every component NaN. Example: pi/2 about (0,0,2) gives c 0, s 1, p 1, and the
       first column becomes (0,1,0), sending the x axis to y. */
    const float length = sqrtf(x * x + y * y + z * z);
    x /= length;
    y /= length;
    z /= length;
    const float c = cosf(radians), s = sinf(radians), p = 1.0f - c;
    return GLKMatrix4Make(c + p * x * x, p * x * y + z * s, p * x * z - y * s, 0, p * x * y - z * s, c + p * y * y,
                          p * y * z + x * s, 0, p * x * z + y * s, p * y * z - x * s, c + p * z * z, 0, 0, 0, 0, 1);
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakeXRotation(float radians) {
    const float c = cosf(radians), s = sinf(radians);
    /* Column 1 is (0,c,s), so the y axis turns towards z for positive angles. */
    return GLKMatrix4Make(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakeYRotation(float radians) {
    const float c = cosf(radians), s = sinf(radians);
    /* Column 0 is (c,0,-s), so the x axis turns towards -z for positive angles. */
    return GLKMatrix4Make(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakeZRotation(float radians) {
    const float c = cosf(radians), s = sinf(radians);
    return GLKMatrix4Make(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}
/* Maps left..right and bottom..top onto -1..1, and z = -nearZ to -1 and z = -farZ to +1; left 0,
   right 4 gives scale 0.5 and offset -1, so x 0 becomes -1 and x 4 becomes 1. Equal bounds divide
   by zero. */
GLK_INLINE GLKMatrix4 GLKMatrix4MakeOrtho(float left, float right, float bottom, float top, float nearZ, float farZ) {
    return GLKMatrix4Make(2 / (right - left), 0, 0, 0, 0, 2 / (top - bottom), 0, 0, 0, 0, -2 / (farZ - nearZ), 0,
                          -(right + left) / (right - left), -(top + bottom) / (top - bottom),
                          -(farZ + nearZ) / (farZ - nearZ), 1);
}
GLK_INLINE GLKMatrix4 GLKMatrix4MakePerspective(float fovyRadians, float aspect, float nearZ, float farZ) {
    /* A fovy of pi/2 gives cotan 1. The -1 in column 2 makes the output w equal -z, so after
       division by w, z = -nearZ lands on -1 and z = -farZ on +1; with near 1 and far 3, a point at
       z -1 gives z' -1 and w 1. */
    const float cotan = 1.0f / tanf(fovyRadians / 2.0f);
    return GLKMatrix4Make(cotan / aspect, 0, 0, 0, 0, cotan, 0, 0, 0, 0, (farZ + nearZ) / (nearZ - farZ), -1, 0, 0,
                          (2 * farZ * nearZ) / (nearZ - farZ), 0);
}
GLK_INLINE GLKMatrix4 GLKMatrix4Transpose(GLKMatrix4 matrix) {
    GLKMatrix4 m;
    for (int column = 0; column < 4; column++) {
        for (int row = 0; row < 4; row++) m.m[column * 4 + row] = matrix.m[row * 4 + column];
    }
    return m;
}
GLK_INLINE GLKMatrix4 GLKMatrix4Multiply(GLKMatrix4 left, GLKMatrix4 right) {
    GLKMatrix4 m;
    for (int column = 0; column < 4; column++) {
        for (int row = 0; row < 4; row++) {
            /* Same layout rule as the 3x3 product, with the sum over four terms: result[c*4+r]
               sums left[k*4+r] * right[c*4+k] for k from 0 to 3. */
            m.m[column * 4 + row] = left.m[row] * right.m[column * 4] + left.m[4 + row] * right.m[column * 4 + 1] +
                                    left.m[8 + row] * right.m[column * 4 + 2] +
                                    left.m[12 + row] * right.m[column * 4 + 3];
        }
    }
    return m;
}
GLK_INLINE GLKMatrix4 GLKMatrix4Translate(GLKMatrix4 matrix, float tx, float ty, float tz) {
    /* Multiplies on the right, so the translation acts before the existing matrix: with matrix a
       scale of 2, Translate by (1,0,0) sends the origin to (1,0,0) and then to (2,0,0). */
    return GLKMatrix4Multiply(matrix, GLKMatrix4MakeTranslation(tx, ty, tz));
}
GLK_INLINE GLKMatrix4 GLKMatrix4Scale(GLKMatrix4 matrix, float sx, float sy, float sz) {
    return GLKMatrix4Multiply(matrix, GLKMatrix4MakeScale(sx, sy, sz));
}
GLK_INLINE GLKMatrix4 GLKMatrix4Rotate(GLKMatrix4 matrix, float radians, float x, float y, float z) {
    return GLKMatrix4Multiply(matrix, GLKMatrix4MakeRotation(radians, x, y, z));
}
GLK_INLINE GLKMatrix4 GLKMatrix4RotateWithVector3(GLKMatrix4 matrix, float radians, GLKVector3 axisVector) {
    return GLKMatrix4Rotate(matrix, radians, axisVector.x, axisVector.y, axisVector.z);
}
GLK_INLINE GLKMatrix4 GLKMatrix4RotateX(GLKMatrix4 matrix, float radians) {
    return GLKMatrix4Multiply(matrix, GLKMatrix4MakeXRotation(radians));
}
GLK_INLINE GLKMatrix4 GLKMatrix4RotateY(GLKMatrix4 matrix, float radians) {
    return GLKMatrix4Multiply(matrix, GLKMatrix4MakeYRotation(radians));
}
GLK_INLINE GLKMatrix4 GLKMatrix4RotateZ(GLKMatrix4 matrix, float radians) {
    return GLKMatrix4Multiply(matrix, GLKMatrix4MakeZRotation(radians));
}
GLK_INLINE GLKVector4 GLKMatrix4MultiplyVector4(GLKMatrix4 matrix, GLKVector4 vector) {
    /* Column-vector product; m[12..15], the fourth column, is weighted by vector.w. */
    return GLKVector4Make(
        matrix.m[0] * vector.x + matrix.m[4] * vector.y + matrix.m[8] * vector.z + matrix.m[12] * vector.w,
        matrix.m[1] * vector.x + matrix.m[5] * vector.y + matrix.m[9] * vector.z + matrix.m[13] * vector.w,
        matrix.m[2] * vector.x + matrix.m[6] * vector.y + matrix.m[10] * vector.z + matrix.m[14] * vector.w,
        matrix.m[3] * vector.x + matrix.m[7] * vector.y + matrix.m[11] * vector.z + matrix.m[15] * vector.w);
}
GLK_INLINE GLKVector3 GLKMatrix4MultiplyVector3(GLKMatrix4 matrix, GLKVector3 vector) {
    /* w 0 drops the translation column, which suits directions and normals. */
    const GLKVector4 v = GLKMatrix4MultiplyVector4(matrix, GLKVector4MakeWithVector3(vector, 0.0f));
    return GLKVector3Make(v.x, v.y, v.z);
}
GLK_INLINE GLKVector3 GLKMatrix4MultiplyVector3WithTranslation(GLKMatrix4 matrix, GLKVector3 vector) {
    /* w 1 applies the translation; the resulting w is thrown away without any division. */
    const GLKVector4 v = GLKMatrix4MultiplyVector4(matrix, GLKVector4MakeWithVector3(vector, 1.0f));
    return GLKVector3Make(v.x, v.y, v.z);
}
GLK_INLINE GLKVector3 GLKMatrix4MultiplyAndProjectVector3(GLKMatrix4 matrix, GLKVector3 vector) {
    const GLKVector4 v = GLKMatrix4MultiplyVector4(matrix, GLKVector4MakeWithVector3(vector, 1.0f));
    /* Divides by the resulting w, which completes a perspective projection; when w comes out 0 the
       components are infinite or NaN. */
    return GLKVector3MultiplyScalar(GLKVector3Make(v.x, v.y, v.z), 1.0f / v.w);
}
GLK_INLINE GLKMatrix3 GLKMatrix4GetMatrix3(GLKMatrix4 matrix) {
    /* Keeps indices 0 to 2, 4 to 6 and 8 to 10, dropping the fourth row and the fourth column with
       its translation. */
    return GLKMatrix3Make(matrix.m[0], matrix.m[1], matrix.m[2], matrix.m[4], matrix.m[5], matrix.m[6], matrix.m[8],
                          matrix.m[9], matrix.m[10]);
}
GLK_EXTERN GLKMatrix4 GLKMatrix4Invert(GLKMatrix4 matrix, bool *isInvertible);
GLK_EXTERN GLKMatrix4 GLKMatrix4InvertAndTranspose(GLKMatrix4 matrix, bool *isInvertible);

#ifdef __cplusplus
}
#endif

#endif /* __GLK_MATRIX_4_H */
