/* cblas.h: the C interface of BLAS, the basic linear algebra subprograms: vector and matrix products and updates. */
#ifndef CBLAS_H
#define CBLAS_H

#include <os/availability.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The values sit in distinct tens, from 101 to 142, so no two enums share a value. An argument
   passed in the wrong place then holds an out-of-range value rather than a valid one. */
enum CBLAS_ORDER { CblasRowMajor = 101, CblasColMajor = 102 };
enum CBLAS_TRANSPOSE { CblasNoTrans = 111, CblasTrans = 112, CblasConjTrans = 113, AtlasConj = 114 };
enum CBLAS_UPLO { CblasUpper = 121, CblasLower = 122 };
enum CBLAS_DIAG { CblasNonUnit = 131, CblasUnit = 132 };
enum CBLAS_SIDE { CblasLeft = 141, CblasRight = 142 };
typedef enum CBLAS_ORDER CBLAS_ORDER;
typedef enum CBLAS_TRANSPOSE CBLAS_TRANSPOSE;
typedef enum CBLAS_UPLO CBLAS_UPLO;
typedef enum CBLAS_DIAG CBLAS_DIAG;
typedef enum CBLAS_SIDE CBLAS_SIDE;
/* CBLAS_LAYOUT is a second name for the same order enum. */
typedef CBLAS_ORDER CBLAS_LAYOUT;

/* Each vector routine reads N elements, stepping incX (or incY) between them. For example, N=3
   with incX=2 reads X[0], X[2] and X[4]. */
float cblas_sdot(const int N, const float *X, const int incX, const float *Y, const int incY);
double cblas_ddot(const int N, const double *X, const int incX, const double *Y, const int incY);
/* nrm2 gives the Euclidean length. */
float cblas_snrm2(const int N, const float *X, const int incX);
double cblas_dnrm2(const int N, const double *X, const int incX);
/* asum gives the sum of the absolute values. */
float cblas_sasum(const int N, const float *X, const int incX);
double cblas_dasum(const int N, const double *X, const int incX);
/* Returns the zero-based position, counted in steps of incX, of the element with the largest
   absolute value. */
int cblas_isamax(const int N, const float *X, const int incX);
int cblas_idamax(const int N, const double *X, const int incX);
void cblas_scopy(const int N, const float *X, const int incX, float *Y, const int incY);
void cblas_dcopy(const int N, const double *X, const int incX, double *Y, const int incY);
/* axpy computes Y = alpha·X + Y, updating Y in place. */
void cblas_saxpy(const int N, const float alpha, const float *X, const int incX, float *Y, const int incY);
void cblas_daxpy(const int N, const double alpha, const double *X, const int incX, double *Y, const int incY);
/* scal computes X = alpha·X in place. */
void cblas_sscal(const int N, const float alpha, float *X, const int incX);
void cblas_dscal(const int N, const double alpha, double *X, const int incX);
/* Computes Y = alpha·op(A)·X + beta·Y, where A is M by N. lda is the stride between rows for
   row-major order or between columns for column-major order, so it is at least N or M
   respectively. */
void cblas_sgemv(const enum CBLAS_ORDER Order, const enum CBLAS_TRANSPOSE TransA, const int M, const int N, const float alpha, const float *A, const int lda, const float *X, const int incX, const float beta, float *Y, const int incY);
void cblas_dgemv(const enum CBLAS_ORDER Order, const enum CBLAS_TRANSPOSE TransA, const int M, const int N, const double alpha, const double *A, const int lda, const double *X, const int incX, const double beta, double *Y, const int incY);
/* Computes C = alpha·op(A)·op(B) + beta·C, where C is M by N and K is the shared inner dimension.
   For example, in row-major order with no transposes and M=2, N=3, K=4: A is 2×4 with lda ≥ 4, B
   is 4×3 with ldb ≥ 3, and C is 2×3 with ldc ≥ 3. */
void cblas_sgemm(const enum CBLAS_ORDER Order, const enum CBLAS_TRANSPOSE TransA, const enum CBLAS_TRANSPOSE TransB, const int M, const int N, const int K, const float alpha, const float *A, const int lda, const float *B, const int ldb, const float beta, float *C, const int ldc);
void cblas_dgemm(const enum CBLAS_ORDER Order, const enum CBLAS_TRANSPOSE TransA, const enum CBLAS_TRANSPOSE TransB, const int M, const int N, const int K, const double alpha, const double *A, const int lda, const double *B, const int ldb, const double beta, double *C, const int ldc);

#ifdef __cplusplus
}
#endif

#endif /* CBLAS_H */
