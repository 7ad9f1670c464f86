/* clapack.h: LAPACK's linear algebra routines with their Fortran calling convention (every argument by pointer):
   factorisations, inverses, linear systems, least squares, eigenvalues and singular values, in single and double
   precision. */
#ifndef __CLAPACK_H
#define __CLAPACK_H

#include <os/availability.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__LP64__)
/* The integer stays 32 bits wide on every target: int under LP64, long where long is 32 bits. */
typedef int __CLPK_integer;
typedef int __CLPK_logical;
#else
typedef long int __CLPK_integer;
typedef long int __CLPK_logical;
#endif
typedef float __CLPK_real;
typedef double __CLPK_doublereal;
/* A pointer to a routine that returns a logical. ftnlen is the integer type used for Fortran
   string lengths. */
typedef __CLPK_logical (*__CLPK_L_fp)(void);
typedef __CLPK_integer __CLPK_ftnlen;
/* Real and imaginary parts in that order, matching the Fortran complex layout. */
typedef struct { __CLPK_real r, i; } __CLPK_complex;
typedef struct { __CLPK_doublereal r, i; } __CLPK_doublecomplex;

/* Marks every routine below as deprecated in favour of the ILP64 interface named in the message. */
#define __CLAPACK_DEPRECATED API_DEPRECATED("the LAPACK interface of ILP64 Accelerate", macos(10.2, 13.3), ios(4.0, 16.4), watchos(1.0, 9.4), tvos(4.0, 16.4))

/* Every argument is a pointer, scalars included, and matrices are column major. getrf replaces a
   with its LU factors and writes pivot rows, numbered from 1, to ipiv. info is 0 on success, −i
   for a bad i-th argument and +i when U(i,i) is exactly zero. */
int sgetrf_(__CLPK_integer *m, __CLPK_integer *n, __CLPK_real *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dgetrf_(__CLPK_integer *m, __CLPK_integer *n, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* Requires a and ipiv exactly as getrf left them for the same matrix. Passing lwork = −1 only
   writes the optimal workspace size into work[0]. */
int sgetri_(__CLPK_integer *n, __CLPK_real *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_real *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dgetri_(__CLPK_integer *n, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_doublereal *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* Solves using getrf's factors. trans points to a one-character flag such as 'N', 'T' or 'C', and
   b holds nrhs right-hand sides that are overwritten by the solutions. */
int sgetrs_(char *trans, __CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_real *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_real *b, __CLPK_integer *ldb, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dgetrs_(char *trans, __CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_doublereal *b, __CLPK_integer *ldb, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* gesv runs getrf and then getrs in one call, overwriting both a and b. */
int sgesv_(__CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_real *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_real *b, __CLPK_integer *ldb, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dgesv_(__CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_integer *ipiv, __CLPK_doublereal *b, __CLPK_integer *ldb, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* Cholesky factorisation of a symmetric positive definite matrix. uplo, 'U' or 'L', says which
   triangle is read and written; info > 0 means the matrix is not positive definite. */
int spotrf_(char *uplo, __CLPK_integer *n, __CLPK_real *a, __CLPK_integer *lda, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dpotrf_(char *uplo, __CLPK_integer *n, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* posv runs potrf and then solves, overwriting a with the factor and b with the solutions. */
int sposv_(char *uplo, __CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_real *a, __CLPK_integer *lda, __CLPK_real *b, __CLPK_integer *ldb, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dposv_(char *uplo, __CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_doublereal *b, __CLPK_integer *ldb, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* Least-squares or minimum-norm solution, where b needs max(m, n) rows. For example, with m=5 and
   n=3, the first 3 rows of b return the solution. lwork = −1 queries the workspace size. */
int sgels_(char *trans, __CLPK_integer *m, __CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_real *a, __CLPK_integer *lda, __CLPK_real *b, __CLPK_integer *ldb, __CLPK_real *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dgels_(char *trans, __CLPK_integer *m, __CLPK_integer *n, __CLPK_integer *nrhs, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_doublereal *b, __CLPK_integer *ldb, __CLPK_doublereal *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* jobz 'N' computes eigenvalues only, into w in ascending order. 'V' also overwrites a with the
   eigenvectors. */
int ssyev_(char *jobz, char *uplo, __CLPK_integer *n, __CLPK_real *a, __CLPK_integer *lda, __CLPK_real *w, __CLPK_real *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dsyev_(char *jobz, char *uplo, __CLPK_integer *n, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_doublereal *w, __CLPK_doublereal *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* Complex eigenvalues come in conjugate pairs split across wr and wi. vl and vr are filled only
   when jobvl or jobvr is 'V'. */
int sgeev_(char *jobvl, char *jobvr, __CLPK_integer *n, __CLPK_real *a, __CLPK_integer *lda, __CLPK_real *wr, __CLPK_real *wi, __CLPK_real *vl, __CLPK_integer *ldvl, __CLPK_real *vr, __CLPK_integer *ldvr, __CLPK_real *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dgeev_(char *jobvl, char *jobvr, __CLPK_integer *n, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_doublereal *wr, __CLPK_doublereal *wi, __CLPK_doublereal *vl, __CLPK_integer *ldvl, __CLPK_doublereal *vr, __CLPK_integer *ldvr, __CLPK_doublereal *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
/* s receives the singular values in descending order. jobu and jobvt choose how much of U and of V
   transposed is computed ('A', 'S', 'O' or 'N'). */
int sgesvd_(char *jobu, char *jobvt, __CLPK_integer *m, __CLPK_integer *n, __CLPK_real *a, __CLPK_integer *lda, __CLPK_real *s, __CLPK_real *u, __CLPK_integer *ldu, __CLPK_real *vt, __CLPK_integer *ldvt, __CLPK_real *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;
int dgesvd_(char *jobu, char *jobvt, __CLPK_integer *m, __CLPK_integer *n, __CLPK_doublereal *a, __CLPK_integer *lda, __CLPK_doublereal *s, __CLPK_doublereal *u, __CLPK_integer *ldu, __CLPK_doublereal *vt, __CLPK_integer *ldvt, __CLPK_doublereal *work, __CLPK_integer *lwork, __CLPK_integer *info) __CLAPACK_DEPRECATED;

#ifdef __cplusplus
}
#endif

#endif /* __CLAPACK_H */
