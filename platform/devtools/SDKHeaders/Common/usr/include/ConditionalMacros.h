/*
 * ConditionalMacros.h: the compile-time conditions of the classic Mac OS interfaces: which API the code is built for
 * (Carbon on Mac OS X), the compiler conventions of the older C interfaces (the pascal keyword, nothing on every
 * current compiler; how functions and callbacks are declared), and which pragmas the compiler takes.
 */
#ifndef __CONDITIONALMACROS__
#define __CONDITIONALMACROS__
#pragma once

#include <TargetConditionals.h>

#ifndef pascal
#define pascal
#endif

#define PRAGMA_IMPORT 0
#define PRAGMA_STRUCT_ALIGN 0
#define PRAGMA_ONCE 0
#define PRAGMA_STRUCT_PACK 1
#define PRAGMA_STRUCT_PACKPUSH 1
#define PRAGMA_ENUM_PACK 0
#define PRAGMA_ENUM_ALWAYSINT 0
#define PRAGMA_ENUM_OPTIONS 0

#define FOUR_CHAR_CODE(x) (x)

#define TYPE_EXTENDED 0
#define TYPE_LONGDOUBLE_IS_DOUBLE 0
#define TYPE_LONGLONG 1
#define TYPE_BOOL 1

#define FUNCTION_PASCAL 0
#define FUNCTION_DECLSPEC 0
#define FUNCTION_WIN32CC 0

#define EXTERN_API(_type) extern _type
#define EXTERN_API_C(_type) extern _type
#define EXTERN_API_STDCALL(_type) extern _type
#define EXTERN_API_C_STDCALL(_type) extern _type
#define DEFINE_API(_type) _type
#define DEFINE_API_C(_type) _type
#define DEFINE_API_STDCALL(_type) _type
#define DEFINE_API_C_STDCALL(_type) _type
#define CALLBACK_API(_type, _name) _type (*_name)
#define CALLBACK_API_C(_type, _name) _type (*_name)
#define CALLBACK_API_STDCALL(_type, _name) _type (*_name)
#define CALLBACK_API_C_STDCALL(_type, _name) _type (*_name)

/* The interfaces are those of Carbon on Mac OS X, never of Mac OS 8. */
#define TARGET_API_MAC_OS8 0
#define TARGET_API_MAC_CARBON 1
#define TARGET_API_MAC_OSX 1
#define TARGET_CARBON 1

#define OLDROUTINENAMES 0

#endif /* __CONDITIONALMACROS__ */
