/* objc/objc-class.h: the historical header of the run-time's class functions, now in <objc/runtime.h>. */
#include <objc/runtime.h>
#include <objc/message.h>
