/* QLBase.h: the linkage and availability macros of Quick Look. */
#ifndef __QUICKLOOK_QLBASE__
#define __QUICKLOOK_QLBASE__

#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
/* Under C++ the exports are wrapped in extern "C" so they link to the library's unmangled C
   symbols. */
#define QL_EXTERN_C_BEGIN extern "C" {
#define QL_EXTERN_C_END }
#define QL_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define QL_EXTERN_C_BEGIN
#define QL_EXTERN_C_END
#define QL_EXPORT extern __attribute__((visibility("default")))
#endif
/* Forces inlining and makes each copy static, local to the including file. */
#define QL_INLINE static __inline__ __attribute__((always_inline))
#define QL_PRIVATE_EXPORT __attribute__((visibility("hidden")))
#define QL_DEPRECATED_ATTRIBUTE __attribute__((deprecated))

#endif /* __QUICKLOOK_QLBASE__ */
