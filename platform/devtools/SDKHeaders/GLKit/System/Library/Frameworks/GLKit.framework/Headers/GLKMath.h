/* GLKMath.h: GLKit's vector and matrix mathematics, which apps and game engines use without GLKit's views. */
#ifndef __GLK_MATH_H
#define __GLK_MATH_H

#include <GLKit/GLKMathTypes.h>
#include <GLKit/GLKVector2.h>
#include <GLKit/GLKVector3.h>
#include <GLKit/GLKVector4.h>
#include <GLKit/GLKMatrix3.h>
#include <GLKit/GLKMatrix4.h>
#include <GLKit/GLKMathUtils.h>

#endif /* __GLK_MATH_H */
