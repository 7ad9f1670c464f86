/* sys/ttycom.h: the terminal control requests and the window size of a terminal. */
#ifndef _SYS_TTYCOM_H_
#define _SYS_TTYCOM_H_
#pragma once

#include <sys/ioccom.h>

/* Filled in by TIOCGWINSZ and read by TIOCSWINSZ below. ws_row and ws_col count character cells,
   and ws_xpixel and ws_ypixel give the width and height in pixels. */
struct winsize {
    unsigned short ws_row;
    unsigned short ws_col;
    unsigned short ws_xpixel;
    unsigned short ws_ypixel;
};

/* Each request packs the group letter 't' and a number. For _IOR and _IOW it also packs the size
   of the argument type, so changing that type changes the request's value. _IOR requests copy data
   out to the caller and _IOW requests copy it in. */
#define TIOCMODG _IOR('t', 3, int)
#define TIOCMODS _IOW('t', 4, int)
#define TIOCEXCL _IO('t', 13)
#define TIOCNXCL _IO('t', 14)
#define TIOCFLUSH _IOW('t', 16, int)
#define TIOCGETA _IOR('t', 19, struct termios)
#define TIOCSETA _IOW('t', 20, struct termios)
#define TIOCSETAW _IOW('t', 21, struct termios)
#define TIOCSETAF _IOW('t', 22, struct termios)
#define TIOCGETD _IOR('t', 26, int)
#define TIOCSETD _IOW('t', 27, int)
#define TIOCSBRK _IO('t', 123)
#define TIOCCBRK _IO('t', 122)
#define TIOCSDTR _IO('t', 121)
#define TIOCCDTR _IO('t', 120)
#define TIOCGPGRP _IOR('t', 119, int)
#define TIOCSPGRP _IOW('t', 118, int)
#define TIOCOUTQ _IOR('t', 115, int)
#define TIOCSTI _IOW('t', 114, char)
#define TIOCNOTTY _IO('t', 113)
#define TIOCPKT _IOW('t', 112, int)
#define TIOCSTOP _IO('t', 111)
#define TIOCSTART _IO('t', 110)
#define TIOCMSET _IOW('t', 109, int)
#define TIOCMBIS _IOW('t', 108, int)
#define TIOCMBIC _IOW('t', 107, int)
#define TIOCMGET _IOR('t', 106, int)
#define TIOCGWINSZ _IOR('t', 104, struct winsize)
#define TIOCSWINSZ _IOW('t', 103, struct winsize)
#define TIOCSCTTY _IO('t', 97)
#define TIOCPTYGRANT _IO('t', 84)
/* Built with _IOC directly, using IOC_OUT and a size of 128, so the caller's buffer must hold 128
   bytes to receive the name. */
#define TIOCPTYGNAME _IOC(IOC_OUT, 't', 83, 128)
#define TIOCPTYUNLK _IO('t', 82)
/* Modem-line bits for TIOCMGET, TIOCMSET, TIOCMBIS and TIOCMBIC, written in octal with one bit
   each. TIOCM_CD and TIOCM_RI are second names for the same bits. */
#define TIOCM_LE 0001
#define TIOCM_DTR 0002
#define TIOCM_RTS 0004
#define TIOCM_ST 0010
#define TIOCM_SR 0020
#define TIOCM_CTS 0040
#define TIOCM_CAR 0100
#define TIOCM_CD TIOCM_CAR
#define TIOCM_RNG 0200
#define TIOCM_RI TIOCM_RNG
#define TIOCM_DSR 0400
/* These two use group 'T' rather than 't' and take an unsigned long argument. */
#define IOSSIOSPEED _IOW('T', 2, unsigned long)
#define IOSSDATALAT _IOW('T', 0, unsigned long)

#endif /* _SYS_TTYCOM_H_ */
