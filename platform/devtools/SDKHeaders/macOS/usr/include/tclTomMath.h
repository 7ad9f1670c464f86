/*
 * tclTomMath.h: the arbitrary-precision integers of Tcl's values (the bignums of LibTomMath that Tcl carries), and
 * the calls that convert them to and from Tcl values.
 */
#ifndef BN_TCL_H
#define BN_TCL_H

#include <tcl.h>

#ifdef __cplusplus
extern "C" {
#endif

/* With DIGIT_BIT 28, each digit keeps its value in the low 28 of the 32 bits an unsigned int has
   on macOS. */
typedef unsigned int mp_digit;
/* mp_word holds the product of two digits: 28 + 28 = 56 bits fit within its 64. */
typedef unsigned long long mp_word;

/* dp holds alloc digits, least significant first, of which the first used are significant; sign is
   MP_ZPOS or MP_NEG. */
typedef struct mp_int {
    int used;
    int alloc;
    int sign;
    mp_digit *dp;
} mp_int;

#define MP_ZPOS 0
#define MP_NEG 1
#define MP_LT -1
#define MP_EQ 0
#define MP_GT 1
/* Status codes of the int-returning arithmetic and conversion calls: MP_MEM when an allocation
   fails, MP_VAL for an invalid argument. */
#define MP_OKAY 0
#define MP_MEM -2
#define MP_VAL -3
#define MP_YES 1
#define MP_NO 0
#define DIGIT_BIT 28

int mp_init(mp_int *a);
void mp_clear(mp_int *a);
int mp_copy(const mp_int *a, mp_int *b);
int mp_cmp(const mp_int *a, const mp_int *b);
int mp_add(const mp_int *a, const mp_int *b, mp_int *c);
int mp_sub(const mp_int *a, const mp_int *b, mp_int *c);
int mp_mul(const mp_int *a, const mp_int *b, mp_int *c);
/* mp_div stores the quotient in c and the remainder in d. */
int mp_div(const mp_int *a, const mp_int *b, mp_int *c, mp_int *d);
int mp_toradix_n(const mp_int *a, char *str, int radix, int maxlen);
int mp_read_radix(mp_int *a, const char *str, int radix);
int mp_radix_size(const mp_int *a, int radix, int *size);

Tcl_Obj *Tcl_NewBignumObj(mp_int *value);
Tcl_Obj *Tcl_DbNewBignumObj(mp_int *value, const char *file, int line);
void Tcl_SetBignumObj(Tcl_Obj *obj, mp_int *value);
int Tcl_GetBignumFromObj(Tcl_Interp *interp, Tcl_Obj *obj, mp_int *value);
int Tcl_TakeBignumFromObj(Tcl_Interp *interp, Tcl_Obj *obj, mp_int *value);
int Tcl_InitBignumFromDouble(Tcl_Interp *interp, double initval, mp_int *toInit);

#ifdef __cplusplus
}
#endif

#endif /* BN_TCL_H */
