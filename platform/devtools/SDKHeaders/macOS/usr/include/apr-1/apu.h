/* apu.h: the declaration macros of the Apache Portable Runtime's utility library as macOS ships it. */
#ifndef APU_H
#define APU_H

#define APU_DECLARE(type) type
#define APU_DECLARE_NONSTD(type) type
#define APU_DECLARE_DATA

#endif /* APU_H */
