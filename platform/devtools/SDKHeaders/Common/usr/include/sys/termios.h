/* sys/termios.h: the terminal attributes structure and its flags. */
#ifndef _SYS_TERMIOS_H_
#define _SYS_TERMIOS_H_
#pragma once

#include <sys/cdefs.h>
#include <sys/types.h>

typedef unsigned long tcflag_t;
typedef unsigned char cc_t;
typedef unsigned long speed_t;

/* These are indices into c_cc. Index 7 is unused, and NCCS (20) is the array length, so VSTATUS
   (18) fits and index 19 is spare. Storing _POSIX_VDISABLE in an entry turns that character's
   function off. */
#define VEOF 0
#define VEOL 1
#define VEOL2 2
#define VERASE 3
#define VWERASE 4
#define VKILL 5
#define VREPRINT 6
#define VINTR 8
#define VQUIT 9
#define VSUSP 10
#define VDSUSP 11
#define VSTART 12
#define VSTOP 13
#define VLNEXT 14
#define VDISCARD 15
/* VMIN and VTIME take effect only with ICANON clear. A read then waits for VMIN bytes, with VTIME
   as a timer in tenths of a second. */
#define VMIN 16
#define VTIME 17
#define VSTATUS 18
#define NCCS 20
#define _POSIX_VDISABLE 0xff

/* These are c_iflag bits for input processing, such as parity checking, carriage-return mapping
   and software flow control. */
#define IGNBRK 0x00000001
#define BRKINT 0x00000002
#define IGNPAR 0x00000004
#define PARMRK 0x00000008
#define INPCK 0x00000010
#define ISTRIP 0x00000020
#define INLCR 0x00000040
#define IGNCR 0x00000080
#define ICRNL 0x00000100
#define IXON 0x00000200
#define IXOFF 0x00000400
#define IXANY 0x00000800
#define IMAXBEL 0x00002000
#define IUTF8 0x00004000

/* These are c_oflag bits. The mappings after OPOST apply only while OPOST is set. */
#define OPOST 0x00000001
#define ONLCR 0x00000002
#define OXTABS 0x00000004
#define ONOEOT 0x00000008
#define OCRNL 0x00000010
#define ONOCR 0x00000020
#define ONLRET 0x00000040

/* These are c_cflag bits. CSIZE masks a two-bit field in which CS5 to CS8 are values, not separate
   bits. To set 8 bits, clear the field first: (c_cflag & ~CSIZE) | CS8. */
#define CIGNORE 0x00000001
#define CSIZE 0x00000300
#define CS5 0x00000000
#define CS6 0x00000100
#define CS7 0x00000200
#define CS8 0x00000300
#define CSTOPB 0x00000400
#define CREAD 0x00000800
#define PARENB 0x00001000
#define PARODD 0x00002000
#define HUPCL 0x00004000
#define CLOCAL 0x00008000
#define CCTS_OFLOW 0x00010000
#define CRTS_IFLOW 0x00020000
/* CRTSCTS sets both hardware flow bits. MDMBUF has the same value as CCAR_OFLOW, so the two are
   one flag. */
#define CRTSCTS (CCTS_OFLOW | CRTS_IFLOW)
#define CDTR_IFLOW 0x00040000
#define CDSR_OFLOW 0x00080000
#define CCAR_OFLOW 0x00100000
#define MDMBUF 0x00100000

/* These are c_lflag bits. ICANON selects line-by-line input, and ISIG turns the interrupt, quit
   and suspend characters into signals. */
#define ECHOKE 0x00000001
#define ECHOE 0x00000002
#define ECHOK 0x00000004
#define ECHO 0x00000008
#define ECHONL 0x00000010
#define ECHOPRT 0x00000020
#define ECHOCTL 0x00000040
#define ISIG 0x00000080
#define ICANON 0x00000100
#define ALTWERASE 0x00000200
#define IEXTEN 0x00000400
#define EXTPROC 0x00000800
#define TOSTOP 0x00400000
#define FLUSHO 0x00800000
#define NOKERNINFO 0x02000000
#define PENDIN 0x20000000
#define NOFLSH 0x80000000

/* The four flag words use the bits defined above. c_cc holds the special characters indexed by the
   V* constants. The speeds are kept as plain numbers. */
struct termios {
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_cc[NCCS];
    speed_t c_ispeed;
    speed_t c_ospeed;
};

/* These are the actions of tcsetattr: apply now, after output drains, or after output drains with
   pending input discarded. TCSASOFT is a separate bit that may be or-ed onto any of the three. */
#define TCSANOW 0
#define TCSADRAIN 1
#define TCSAFLUSH 2
#define TCSASOFT 0x10

/* Each speed constant equals its baud rate, so B9600 is 9600 and cfsetspeed accepts the plain
   number as well. EXTA and EXTB are aliases of 19200 and 38400. */
#define B0 0
#define B50 50
#define B75 75
#define B110 110
#define B134 134
#define B150 150
#define B200 200
#define B300 300
#define B600 600
#define B1200 1200
#define B1800 1800
#define B2400 2400
#define B4800 4800
#define B9600 9600
#define B19200 19200
#define B38400 38400
#define B7200 7200
#define B14400 14400
#define B28800 28800
#define B57600 57600
#define B76800 76800
#define B115200 115200
#define B230400 230400
#define EXTA 19200
#define EXTB 38400

/* TCIOFLUSH is TCIFLUSH | TCOFLUSH (1 | 2 = 3). TCOOFF to TCION are the separate actions of
   tcflow. */
#define TCIFLUSH 1
#define TCOFLUSH 2
#define TCIOFLUSH 3
#define TCOOFF 1
#define TCOON 2
#define TCIOFF 3
#define TCION 4

__BEGIN_DECLS
speed_t cfgetispeed(const struct termios *attributes);
speed_t cfgetospeed(const struct termios *attributes);
int cfsetispeed(struct termios *attributes, speed_t speed);
int cfsetospeed(struct termios *attributes, speed_t speed);
int tcgetattr(int fd, struct termios *attributes);
int tcsetattr(int fd, int actions, const struct termios *attributes);
int tcdrain(int fd);
int tcflow(int fd, int action);
int tcflush(int fd, int queue);
int tcsendbreak(int fd, int duration);
/* cfmakeraw changes only the structure. The terminal changes only after a following tcsetattr. */
void cfmakeraw(struct termios *attributes);
int cfsetspeed(struct termios *attributes, speed_t speed);
pid_t tcgetsid(int fd);
__END_DECLS

/* The terminal control requests and the window size come with the terminal interface, as on Darwin. */
#include <sys/ttycom.h>

#endif /* _SYS_TERMIOS_H_ */
