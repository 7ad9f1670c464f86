/* QD.h: what remains of QuickDraw: its opaque types. */
#ifndef __QD__
#define __QD__

#include <QD/QuickdrawTypes.h>

#endif /* __QD__ */
