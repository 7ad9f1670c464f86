/* vDSP.h: digital signal processing on vectors: arithmetic, reductions, conversions, windows and Fourier transforms. */
#ifndef __VDSP__
#define __VDSP__

#include <sys/_types/_stdint.h>
#include <os/availability.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Element counts: N is how many elements a call processes, not how many slots it spans; with a
   stride of 2 and N of 4 the call touches slots 0, 2, 4 and 6. */
typedef unsigned long vDSP_Length;
/* Strides are counted in elements, not bytes, and are signed, so a negative stride walks an array
   backward from the pointer given. */
typedef long vDSP_Stride;
typedef struct DSPComplex { float real; float imag; } DSPComplex;
/* Element k is realp[k] + i·imagp[k]; the struct holds only the two pointers, so the caller
   supplies both arrays and keeps them alive for the call. */
typedef struct DSPSplitComplex { float *realp; float *imagp; } DSPSplitComplex;
typedef struct DSPDoubleComplex { double real; double imag; } DSPDoubleComplex;
typedef struct DSPDoubleSplitComplex { double *realp; double *imagp; } DSPDoubleSplitComplex;
/* Opaque handle made by vDSP_create_fftsetup, passed to each single-precision FFT and released
   with vDSP_destroy_fftsetup; FFTSetupD plays the same role for the double calls. */
typedef struct OpaqueFFTSetup *FFTSetup;
typedef struct OpaqueFFTSetupD *FFTSetupD;
typedef int FFTDirection;
typedef int FFTRadix;
/* vDSP transforms are unnormalized, so a forward then inverse transform returns the input scaled,
   not the input itself. */
enum { kFFTDirection_Forward = +1, kFFTDirection_Inverse = -1 };
/* Radix codes, not radix values: kFFTRadix5 is 2, so passing the literal 2 asks for radix 5. */
enum { kFFTRadix2 = 0, kFFTRadix3 = 1, kFFTRadix5 = 2 };
/* HALF_WINDOW is a separate bit, so vDSP_HANN_NORM | vDSP_HALF_WINDOW = 3 asks for the first half
   of a normalized Hann window. */
enum { vDSP_HALF_WINDOW = 1, vDSP_HANN_DENORM = 0, vDSP_HANN_NORM = 2 };

/* The names of these types and constants before they took their DSP and kFFT prefixes, which older code still uses. */
#if !defined(USE_NON_APPLE_STANDARD_DATATYPES) || USE_NON_APPLE_STANDARD_DATATYPES
enum { FFT_FORWARD = kFFTDirection_Forward, FFT_INVERSE = kFFTDirection_Inverse };
enum { FFT_RADIX2 = kFFTRadix2, FFT_RADIX3 = kFFTRadix3, FFT_RADIX5 = kFFTRadix5 };
/* Plain typedefs, so COMPLEX and DSPComplex are one type and either can be passed where the other
   is declared. */
typedef DSPComplex COMPLEX;
typedef DSPSplitComplex COMPLEX_SPLIT;
typedef DSPDoubleComplex DOUBLE_COMPLEX;
typedef DSPDoubleSplitComplex DOUBLE_COMPLEX_SPLIT;
#endif

/* Builds tables for transforms up to 2^Log2n points; one setup serves every call whose Log2N is at
   most Log2n, so Log2n = 12 covers 4096 points and smaller. Returns NULL when it can't allocate. */
FFTSetup vDSP_create_fftsetup(vDSP_Length Log2n, FFTRadix Radix) API_AVAILABLE(macos(10.2), ios(4.0));
/* The handle must not be used after this call. */
void vDSP_destroy_fftsetup(FFTSetup Setup) API_AVAILABLE(macos(10.2), ios(4.0));
FFTSetupD vDSP_create_fftsetupD(vDSP_Length Log2n, FFTRadix Radix) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_destroy_fftsetupD(FFTSetupD Setup) API_AVAILABLE(macos(10.2), ios(4.0));
/* In-place real FFT: 2^Log2N real samples are packed as 2^(Log2N-1) split pairs, even samples in
   realp and odd in imagp, usually by vDSP_ctoz; the forward result holds the zero-frequency term
   in realp[0] and the Nyquist term in imagp[0]. */
void vDSP_fft_zrip(FFTSetup Setup, const DSPSplitComplex *C, vDSP_Stride IC, vDSP_Length Log2N, FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));
/* In-place complex FFT of 2^Log2N split elements spaced IC apart; the result overwrites C. */
void vDSP_fft_zip(FFTSetup Setup, const DSPSplitComplex *C, vDSP_Stride IC, vDSP_Length Log2N, FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));
/* Viewing 1024 real floats as 512 DSPComplex and calling this with N = 512 gives the packed input
   vDSP_fft_zrip expects for Log2N = 10. */
void vDSP_ctoz(const DSPComplex *C, vDSP_Stride IC, const DSPSplitComplex *Z, vDSP_Stride IZ, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* After an inverse vDSP_fft_zrip this restores the real samples to their order. */
void vDSP_ztoc(const DSPSplitComplex *Z, vDSP_Stride IZ, DSPComplex *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* Squared magnitude real² + imag²: 3 + 4i gives 25; no square root, so it's cheaper than
   vDSP_zvabs, which gives 5. */
void vDSP_zvmags(const DSPSplitComplex *A, vDSP_Stride IA, float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_zvabs(const DSPSplitComplex *A, vDSP_Stride IA, float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));

/* Each vector has its own stride; in vDSP_vdiv the first vector is the divisor, so C[n] = B[n] /
   A[n]. */
#define __VDSP_BINARY(name, type) \
    void name(const type *A, vDSP_Stride IA, const type *B, vDSP_Stride IB, type *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* B points to one value used for every element, hence no stride: vDSP_vsadd with *B = 2 turns 1, 3
   into 3, 5. */
#define __VDSP_SCALAR(name, type) \
    void name(const type *A, vDSP_Stride IA, const type *B, type *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* The whole strided vector yields one value in *C, hence no output stride. For 3, -4: vDSP_meamgv
   gives 3.5, vDSP_measqv 12.5 and vDSP_rmsqv its square root, about 3.54. */
#define __VDSP_REDUCE(name, type) \
    void name(const type *A, vDSP_Stride IA, type *C, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
#define __VDSP_UNARY(name, type) \
    void name(const type *A, vDSP_Stride IA, type *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));

__VDSP_BINARY(vDSP_vadd, float)
__VDSP_BINARY(vDSP_vaddD, double)
__VDSP_BINARY(vDSP_vmul, float)
__VDSP_BINARY(vDSP_vmulD, double)
__VDSP_BINARY(vDSP_vdiv, float)
__VDSP_BINARY(vDSP_vdivD, double)
__VDSP_SCALAR(vDSP_vsmul, float)
__VDSP_SCALAR(vDSP_vsmulD, double)
__VDSP_SCALAR(vDSP_vsadd, float)
__VDSP_SCALAR(vDSP_vsaddD, double)
__VDSP_SCALAR(vDSP_vsdiv, float)
__VDSP_SCALAR(vDSP_vsdivD, double)
__VDSP_REDUCE(vDSP_sve, float)
__VDSP_REDUCE(vDSP_sveD, double)
__VDSP_REDUCE(vDSP_meanv, float)
__VDSP_REDUCE(vDSP_meanvD, double)
__VDSP_REDUCE(vDSP_maxv, float)
__VDSP_REDUCE(vDSP_maxvD, double)
__VDSP_REDUCE(vDSP_minv, float)
__VDSP_REDUCE(vDSP_minvD, double)
__VDSP_REDUCE(vDSP_maxmgv, float)
__VDSP_REDUCE(vDSP_maxmgvD, double)
__VDSP_REDUCE(vDSP_meamgv, float)
__VDSP_REDUCE(vDSP_meamgvD, double)
__VDSP_REDUCE(vDSP_rmsqv, float)
__VDSP_REDUCE(vDSP_measqv, float)
__VDSP_UNARY(vDSP_vabs, float)
__VDSP_UNARY(vDSP_vabsD, double)
__VDSP_UNARY(vDSP_vneg, float)
__VDSP_UNARY(vDSP_vsq, float)

#undef __VDSP_BINARY
#undef __VDSP_SCALAR
#undef __VDSP_REDUCE
#undef __VDSP_UNARY

void vDSP_vclr(float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vfill(const float *A, float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* C[n] = *A + n·*B: *A = 1, *B = 0.5, N = 4 gives 1, 1.5, 2, 2.5. */
void vDSP_vramp(const float *A, const float *B, float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vrampD(const double *A, const double *B, double *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* O[n] = I[n]·(*Start + n·*Step); Start isn't const because the next ramp value is written back,
   so consecutive calls continue one unbroken ramp. */
void vDSP_vrampmul(const float *__I, vDSP_Stride IS, float *Start, const float *Step, float *O, vDSP_Stride OS,
                   vDSP_Length N) API_AVAILABLE(macos(10.5), ios(4.0));
/* Two channels scaled by one shared ramp, with one stride IS for both inputs and OS for both
   outputs. */
void vDSP_vrampmul2(const float *I0, const float *I1, vDSP_Stride IS, float *Start, const float *Step, float *O0,
                    float *O1, vDSP_Stride OS, vDSP_Length N) API_AVAILABLE(macos(10.5), ios(4.0));
/* As vDSP_vrampmul, but adds the scaled input to O instead of replacing it. */
void vDSP_vrampmuladd(const float *__I, vDSP_Stride IS, float *Start, const float *Step, float *O, vDSP_Stride OS,
                      vDSP_Length N) API_AVAILABLE(macos(10.5), ios(4.0));
void vDSP_vrampmuladd2(const float *I0, const float *I1, vDSP_Stride IS, float *Start, const float *Step,
                       float *O0, float *O1, vDSP_Stride OS, vDSP_Length N) API_AVAILABLE(macos(10.5), ios(4.0));
/* Largest |A[n]| goes to *C and its position to *__I; vDSP_maxvi and vDSP_minvi do the same for
   the signed maximum and minimum. */
void vDSP_maxmgvi(const float *A, vDSP_Stride IA, float *C, vDSP_Length *__I, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_maxvi(const float *A, vDSP_Stride IA, float *C, vDSP_Length *__I, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_minvi(const float *A, vDSP_Stride IA, float *C, vDSP_Length *__I, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vspdp(const float *A, vDSP_Stride IA, double *C, vDSP_Stride IC, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
/* Narrowing to float drops precision and overflows past float's range. */
void vDSP_vdpsp(const double *A, vDSP_Stride IA, float *C, vDSP_Stride IC, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
/* Scalar multiply and add: D = A * B + C, with C a vector (vsma) or a scalar (vsmsa). */
void vDSP_vsma(const float *A, vDSP_Stride IA, const float *B, const float *C, vDSP_Stride IC, float *D, vDSP_Stride ID,
               vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vsmaD(const double *A, vDSP_Stride IA, const double *B, const double *C, vDSP_Stride IC, double *D,
                vDSP_Stride ID, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vsmsa(const float *A, vDSP_Stride IA, const float *B, const float *C, float *D, vDSP_Stride ID, vDSP_Length N)
    API_AVAILABLE(macos(10.5), ios(4.0));
void vDSP_vsmsaD(const double *A, vDSP_Stride IA, const double *B, const double *C, double *D, vDSP_Stride ID,
                 vDSP_Length N) API_AVAILABLE(macos(10.5), ios(4.0));
/* Clamps each element to [*B, *C]: with -1 and 1, 1.5 becomes 1 and -3 becomes -1. */
void vDSP_vclip(const float *A, vDSP_Stride IA, const float *B, const float *C, float *D, vDSP_Stride ID, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* 1, 2, 3 with 4, 5, 6 gives 32 in *C. */
void vDSP_dotpr(const float *A, vDSP_Stride IA, const float *B, vDSP_Stride IB, float *C, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* C = 10·log10(A / *B) when F is 0 (power) and 20·log10(A / *B) when F is 1 (amplitude): A = 100,
   *B = 1 gives 20 or 40 dB. */
void vDSP_vdbcon(const float *A, vDSP_Stride IA, const float *B, float *C, vDSP_Stride IC, vDSP_Length N, unsigned int F) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vflt16(const short *A, vDSP_Stride IA, float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* Truncates toward zero: 2.9 gives 2 and -2.9 gives -2. */
void vDSP_vfix16(const float *A, vDSP_Stride IA, short *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* Above 2^24 a float's significand can't hold every int, so 16777217 comes out as 16777216. */
void vDSP_vflt32(const int *A, vDSP_Stride IA, float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* Writes N coefficients into C; with vDSP_HALF_WINDOW in Flag only the first (N+1)/2 are written,
   4 of 8. */
void vDSP_hann_window(float *C, vDSP_Length N, int Flag) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_hamm_window(float *C, vDSP_Length N, int Flag) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_blkman_window(float *C, vDSP_Length N, int Flag) API_AVAILABLE(macos(10.2), ios(4.0));
/* Row-major: A is M×P, B is P×N and C is M×N, so M = 2, P = 3, N = 4 reads 6 and 12 floats and
   writes 8. */
void vDSP_mmul(const float *A, vDSP_Stride IA, const float *B, vDSP_Stride IB, float *C, vDSP_Stride IC, vDSP_Length M, vDSP_Length N, vDSP_Length P) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vrvrs(float *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_vrvrsD(double *C, vDSP_Stride IC, vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_ctozD(const DSPDoubleComplex *C, vDSP_Stride IC, const DSPDoubleSplitComplex *Z, vDSP_Stride IZ,
                vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_ztocD(const DSPDoubleSplitComplex *Z, vDSP_Stride IZ, DSPDoubleComplex *C, vDSP_Stride IC, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_zvmagsD(const DSPDoubleSplitComplex *A, vDSP_Stride IA, double *C, vDSP_Stride IC, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_fft_zripD(FFTSetupD Setup, const DSPDoubleSplitComplex *C, vDSP_Stride IC, vDSP_Length Log2N,
                    FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));

/* The split-complex family: element-wise products and copies of split-complex vectors, and fast Fourier transforms out
   of place (zop: complex, zrop: real packed as split complex) and in place (zip), in single and double precision. */
void vDSP_zvmul(const DSPSplitComplex *A, vDSP_Stride IA, const DSPSplitComplex *B, vDSP_Stride IB,
                const DSPSplitComplex *C, vDSP_Stride IC, vDSP_Length N, int Conjugate)
    API_AVAILABLE(macos(10.2), ios(4.0));
/* Conjugate = 1 multiplies A by B element-wise; -1 uses the conjugate of A, as for correlation. */
void vDSP_zvmulD(const DSPDoubleSplitComplex *A, vDSP_Stride IA, const DSPDoubleSplitComplex *B, vDSP_Stride IB,
                 const DSPDoubleSplitComplex *C, vDSP_Stride IC, vDSP_Length N, int Conjugate)
    API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_zvmov(const DSPSplitComplex *A, vDSP_Stride IA, const DSPSplitComplex *C, vDSP_Stride IC, vDSP_Length N)
    API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_zvmovD(const DSPDoubleSplitComplex *A, vDSP_Stride IA, const DSPDoubleSplitComplex *C, vDSP_Stride IC,
                 vDSP_Length N) API_AVAILABLE(macos(10.2), ios(4.0));
/* A is read and C receives the transform, so the input survives. */
void vDSP_fft_zop(FFTSetup Setup, const DSPSplitComplex *A, vDSP_Stride IA, const DSPSplitComplex *C,
                  vDSP_Stride IC, vDSP_Length Log2N, FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_fft_zopD(FFTSetupD Setup, const DSPDoubleSplitComplex *A, vDSP_Stride IA, const DSPDoubleSplitComplex *C,
                   vDSP_Stride IC, vDSP_Length Log2N, FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));
/* Same packed real layout as vDSP_fft_zrip, but written to C. */
void vDSP_fft_zrop(FFTSetup Setup, const DSPSplitComplex *A, vDSP_Stride IA, const DSPSplitComplex *C,
                   vDSP_Stride IC, vDSP_Length Log2N, FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_fft_zropD(FFTSetupD Setup, const DSPDoubleSplitComplex *A, vDSP_Stride IA, const DSPDoubleSplitComplex *C,
                    vDSP_Stride IC, vDSP_Length Log2N, FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));
void vDSP_fft_zipD(FFTSetupD Setup, const DSPDoubleSplitComplex *C, vDSP_Stride IC, vDSP_Length Log2N,
                   FFTDirection Direction) API_AVAILABLE(macos(10.2), ios(4.0));

/* Discrete Fourier transforms of any supported length (complex or real input, single or double precision). */
typedef struct vDSP_DFT_SetupStruct *vDSP_DFT_Setup;
typedef struct vDSP_DFT_SetupStructD *vDSP_DFT_SetupD;
/* Each DFT setup is made for one direction and keeps it. */
typedef enum { vDSP_DFT_FORWARD = +1, vDSP_DFT_INVERSE = -1 } vDSP_DFT_Direction;
/* Previous, if not null, is an existing setup whose tables can be shared; returns null when Length
   isn't supported. */
vDSP_DFT_Setup vDSP_DFT_zop_CreateSetup(vDSP_DFT_Setup Previous, vDSP_Length Length, vDSP_DFT_Direction Direction)
    API_AVAILABLE(macos(10.7), ios(4.0));
/* In vDSP_DFT_Execute the even samples go in Ir and the odd in Ii, so Length real points take
   Length/2 of each. */
vDSP_DFT_Setup vDSP_DFT_zrop_CreateSetup(vDSP_DFT_Setup Previous, vDSP_Length Length, vDSP_DFT_Direction Direction)
    API_AVAILABLE(macos(10.7), ios(4.0));
vDSP_DFT_SetupD vDSP_DFT_zop_CreateSetupD(vDSP_DFT_SetupD Previous, vDSP_Length Length, vDSP_DFT_Direction Direction)
    API_AVAILABLE(macos(10.9), ios(7.0));
vDSP_DFT_SetupD vDSP_DFT_zrop_CreateSetupD(vDSP_DFT_SetupD Previous, vDSP_Length Length,
                                           vDSP_DFT_Direction Direction) API_AVAILABLE(macos(10.9), ios(7.0));
void vDSP_DFT_DestroySetup(vDSP_DFT_Setup Setup) API_AVAILABLE(macos(10.7), ios(4.0));
void vDSP_DFT_DestroySetupD(vDSP_DFT_SetupD Setup) API_AVAILABLE(macos(10.9), ios(7.0));
/* Length and direction come from the setup, not from arguments; data enters and leaves as separate
   real and imaginary arrays. */
void vDSP_DFT_Execute(const struct vDSP_DFT_SetupStruct *Setup, const float *Ir, const float *Ii, float *Or,
                      float *Oi) API_AVAILABLE(macos(10.7), ios(5.0));
void vDSP_DFT_ExecuteD(const struct vDSP_DFT_SetupStructD *Setup, const double *Ir, const double *Ii, double *Or,
                       double *Oi) API_AVAILABLE(macos(10.9), ios(7.0));

/* Cascades of biquadratic filter sections, for one channel or several. */
typedef struct vDSP_biquad_SetupStruct *vDSP_biquad_Setup;
typedef struct vDSP_biquad_SetupStructD *vDSP_biquad_SetupD;
typedef struct vDSP_biquadm_SetupStruct *vDSP_biquadm_Setup;
typedef struct vDSP_biquadm_SetupStructD *vDSP_biquadm_SetupD;
/* Five coefficients per section, in the order b0, b1, b2, a1, a2: M = 2 sections take 10 doubles. */
vDSP_biquad_Setup vDSP_biquad_CreateSetup(const double *Coefficients, vDSP_Length M)
    API_AVAILABLE(macos(10.9), ios(6.0));
vDSP_biquad_SetupD vDSP_biquad_CreateSetupD(const double *Coefficients, vDSP_Length M)
    API_AVAILABLE(macos(10.9), ios(6.0));
void vDSP_biquad_DestroySetup(vDSP_biquad_Setup setup) API_AVAILABLE(macos(10.9), ios(6.0));
void vDSP_biquad_DestroySetupD(vDSP_biquad_SetupD setup) API_AVAILABLE(macos(10.9), ios(6.0));
/* Delay holds 2·M + 2 values of state carried between calls, 6 for M = 2; zeroing it restarts the
   filter. */
void vDSP_biquad(const struct vDSP_biquad_SetupStruct *Setup, float *Delay, const float *X, vDSP_Stride IX,
                 float *Y, vDSP_Stride IY, vDSP_Length N) API_AVAILABLE(macos(10.9), ios(6.0));
void vDSP_biquadD(const struct vDSP_biquad_SetupStructD *Setup, double *Delay, const double *X, vDSP_Stride IX,
                  double *Y, vDSP_Stride IY, vDSP_Length N) API_AVAILABLE(macos(10.9), ios(6.0));
/* M sections on each of N channels, from 5·M·N coefficients. */
vDSP_biquadm_Setup vDSP_biquadm_CreateSetup(const double *Coefficients, vDSP_Length M, vDSP_Length N)
    API_AVAILABLE(macos(10.9), ios(6.0));
vDSP_biquadm_SetupD vDSP_biquadm_CreateSetupD(const double *Coefficients, vDSP_Length M, vDSP_Length N)
    API_AVAILABLE(macos(10.9), ios(6.0));
void vDSP_biquadm_DestroySetup(vDSP_biquadm_Setup setup) API_AVAILABLE(macos(10.9), ios(6.0));
void vDSP_biquadm_DestroySetupD(vDSP_biquadm_SetupD setup) API_AVAILABLE(macos(10.9), ios(6.0));
void vDSP_biquadm_CopyState(vDSP_biquadm_Setup dest, const struct vDSP_biquadm_SetupStruct *src)
    API_AVAILABLE(macos(10.9), ios(6.0));
/* Zeroes the state so the next vDSP_biquadm call starts from silence. */
void vDSP_biquadm_ResetState(vDSP_biquadm_Setup setup) API_AVAILABLE(macos(10.9), ios(6.0));
/* Replaces five coefficients per section for nsec sections from start_sec on nchn channels from
   start_chn: nsec = 1, nchn = 2 takes 10 values. */
void vDSP_biquadm_SetCoefficientsDouble(vDSP_biquadm_Setup setup, const double *coeffs, vDSP_Length start_sec,
                                        vDSP_Length start_chn, vDSP_Length nsec, vDSP_Length nchn)
    API_AVAILABLE(macos(10.9), ios(7.0));
void vDSP_biquadm_SetCoefficientsSingle(vDSP_biquadm_Setup setup, const float *coeffs, vDSP_Length start_sec,
                                        vDSP_Length start_chn, vDSP_Length nsec, vDSP_Length nchn)
    API_AVAILABLE(macos(10.9), ios(7.0));
/* The coefficients move toward targets while rendering, interp_rate setting the pace and
   interp_threshold how close counts as arrived, instead of jumping at once. */
void vDSP_biquadm_SetTargetsDouble(vDSP_biquadm_Setup setup, const double *targets, float interp_rate,
                                   float interp_threshold, vDSP_Length start_sec, vDSP_Length start_chn,
                                   vDSP_Length nsec, vDSP_Length nchn) API_AVAILABLE(macos(10.9), ios(7.0));
/* X and Y hold one pointer per channel; N is the frame count per channel. */
void vDSP_biquadm(vDSP_biquadm_Setup Setup, const float **X, vDSP_Stride IX,
                  float **Y, vDSP_Stride IY, vDSP_Length N) API_AVAILABLE(macos(10.9), ios(6.0));
void vDSP_biquadmD(vDSP_biquadm_SetupD Setup, const double **X, vDSP_Stride IX,
                   double **Y, vDSP_Stride IY, vDSP_Length N) API_AVAILABLE(macos(10.9), ios(6.0));

#ifdef __cplusplus
}
#endif

#endif /* __VDSP__ */
