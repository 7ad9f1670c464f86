/* ConditionalMacros.h: the compiler conventions of the Apple frameworks' older C interfaces: the pascal keyword
   (nothing on every current compiler) and the ways callbacks and external functions are declared. */
#ifndef __CONDITIONALMACROS__
#define __CONDITIONALMACROS__

#include <TargetConditionals.h>

#ifndef pascal
#define pascal
#endif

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

#define TYPE_EXTENDED 0
#define TYPE_LONGDOUBLE_IS_DOUBLE 0
#define TYPE_LONGLONG 1
#define TYPE_BOOL 1

#endif /* __CONDITIONALMACROS__ */
