/* Accelerate.h: vectorised computation: vImage's image processing, vDSP's signal processing, vForce's elementary
   functions over arrays, and BLAS and LAPACK's linear algebra. */
#ifndef __ACCELERATE__
#define __ACCELERATE__

#include <Accelerate/vImage.h>
#include <Accelerate/vDSP.h>
#include <Accelerate/vForce.h>
#include <Accelerate/cblas.h>
#include <Accelerate/clapack.h>

#endif /* __ACCELERATE__ */
