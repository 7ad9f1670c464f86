/* GLKMatrix3.h: 3x3 matrices in column-major order: made, multiplied and applied to vectors. */
#ifndef __GLK_MATRIX_3_H
#define __GLK_MATRIX_3_H

#include <GLKit/GLKMathTypes.h>
#include <GLKit/GLKVector3.h>

#ifdef __cplusplus
extern "C" {
#endif

GLK_EXTERN const GLKMatrix3 GLKMatrix3Identity;

GLK_INLINE GLKMatrix3 GLKMatrix3Make(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                                     float m21, float m22) {
    /* The outer braces open the union and the inner ones its first member, the anonymous struct,
       so the nine arguments fill m00 to m22 in memory order, one column at a time. */
    GLKMatrix3 m = {{m00, m01, m02, m10, m11, m12, m20, m21, m22}};
    return m;
}
GLK_INLINE GLKMatrix3 GLKMatrix3MakeWithArray(float values[9]) {
    GLKMatrix3 m;
    /* Copies in array order, so values[0..2] becomes the first column, not the first row. */
    for (int i = 0; i < 9; i++) m.m[i] = values[i];
    return m;
}
GLK_INLINE GLKMatrix3 GLKMatrix3MakeScale(float sx, float sy, float sz) {
    return GLKMatrix3Make(sx, 0, 0, 0, sy, 0, 0, 0, sz);
}
/* Swaps the two digits of every name: the new m01 is the old m10, and the diagonal stays put. */
GLK_INLINE GLKMatrix3 GLKMatrix3Transpose(GLKMatrix3 matrix) {
    return GLKMatrix3Make(matrix.m00, matrix.m10, matrix.m20, matrix.m01, matrix.m11, matrix.m21, matrix.m02,
                          matrix.m12, matrix.m22);
}
GLK_INLINE GLKMatrix3 GLKMatrix3Multiply(GLKMatrix3 left, GLKMatrix3 right) {
    GLKMatrix3 m;
    for (int column = 0; column < 3; column++) {
        for (int row = 0; row < 3; row++) {
            /* Entry (row, column) is the dot product of row `row` of left with column `column` of
               right; acting on a column vector, the product applies right first and left second. */
            m.m[column * 3 + row] = left.m[row] * right.m[column * 3] + left.m[3 + row] * right.m[column * 3 + 1] +
                                    left.m[6 + row] * right.m[column * 3 + 2];
        }
    }
    return m;
}
/* Treats vector as a column vector: each output component walks one row, taking m[row], m[row+3]
   and m[row+6]. */
GLK_INLINE GLKVector3 GLKMatrix3MultiplyVector3(GLKMatrix3 matrix, GLKVector3 vector) {
    return GLKVector3Make(matrix.m[0] * vector.x + matrix.m[3] * vector.y + matrix.m[6] * vector.z,
                          matrix.m[1] * vector.x + matrix.m[4] * vector.y + matrix.m[7] * vector.z,
                          matrix.m[2] * vector.x + matrix.m[5] * vector.y + matrix.m[8] * vector.z);
}
GLK_EXTERN GLKMatrix3 GLKMatrix3Invert(GLKMatrix3 matrix, bool *isInvertible);

#ifdef __cplusplus
}
#endif

#endif /* __GLK_MATRIX_3_H */
