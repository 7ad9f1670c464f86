/* GCExtern.h: how the framework exports its constants, for C and C++ alike. */
#ifndef GAMECONTROLLER_EXTERN
#ifdef __cplusplus
#define GAMECONTROLLER_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define GAMECONTROLLER_EXTERN extern __attribute__((visibility("default")))
#endif
#endif

#ifndef GAMECONTROLLER_EXPORT
#define GAMECONTROLLER_EXPORT __attribute__((visibility("default")))
#endif
