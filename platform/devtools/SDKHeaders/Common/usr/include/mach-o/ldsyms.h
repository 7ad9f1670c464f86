/* mach-o/ldsyms.h: the symbols the static linker defines for the Mach-O header of the image it links, by the kind of
 * image, so that code can find its own image's header (and, through it, its sections). */
#ifndef _MACH_O_LDSYMS_H_
#define _MACH_O_LDSYMS_H_
#pragma once

#include <sys/cdefs.h>
#include <mach-o/loader.h>

/* The names of those symbols as the linker and dlsym see them. */
#define MH_EXECUTE_SYM "__mh_execute_header"
#define _MH_EXECUTE_SYM "__mh_execute_header"
#define MH_BUNDLE_SYM "__mh_bundle_header"
#define _MH_BUNDLE_SYM "__mh_bundle_header"
#define MH_DYLIB_SYM "__mh_dylib_header"
#define _MH_DYLIB_SYM "__mh_dylib_header"
#define MH_DYLINKER_SYM "__mh_dylinker_header"
#define _MH_DYLINKER_SYM "__mh_dylinker_header"

__BEGIN_DECLS
#ifndef __LP64__
extern const struct mach_header _mh_execute_header;
extern const struct mach_header _mh_bundle_header;
extern const struct mach_header _mh_dylib_header;
extern const struct mach_header _mh_dylinker_header;
#else
extern const struct mach_header_64 _mh_execute_header;
extern const struct mach_header_64 _mh_bundle_header;
extern const struct mach_header_64 _mh_dylib_header;
extern const struct mach_header_64 _mh_dylinker_header;
#endif
__END_DECLS

#endif /* _MACH_O_LDSYMS_H_ */
