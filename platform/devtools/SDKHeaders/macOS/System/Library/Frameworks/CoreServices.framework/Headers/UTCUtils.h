/* UTCUtils.h: the date and time values of the File Manager: UTC and local times with fractions of a second. */
#ifndef __UTCUTILS__
#define __UTCUTILS__

#include <MacTypes.h>
#include <CoreFoundation/CFDate.h>

#pragma pack(push, 2)
struct UTCDateTime {
    UInt16 highSeconds;
    UInt32 lowSeconds;
    UInt16 fraction;
};
typedef struct UTCDateTime UTCDateTime;
typedef UTCDateTime *UTCDateTimePtr;
typedef UTCDateTimePtr *UTCDateTimeHandle;

/* Same layout as UTCDateTime but a distinct type, so the compiler rejects passing one where the
   other is expected unless it is cast. */
struct LocalDateTime {
    UInt16 highSeconds;
    UInt32 lowSeconds;
    UInt16 fraction;
};
typedef struct LocalDateTime LocalDateTime;
typedef LocalDateTime *LocalDateTimePtr;
#pragma pack(pop)

#ifdef __cplusplus
extern "C" {
#endif
OSStatus ConvertLocalTimeToUTC(UInt32 localSeconds, UInt32 *utcSeconds);
OSStatus ConvertUTCToLocalTime(UInt32 utcSeconds, UInt32 *localSeconds);
OSStatus ConvertUTCToLocalDateTime(const UTCDateTime *utcDateTime, LocalDateTime *localDateTime);
OSStatus ConvertLocalToUTCDateTime(const LocalDateTime *localDateTime, UTCDateTime *utcDateTime);
OSStatus UCConvertUTCDateTimeToCFAbsoluteTime(const UTCDateTime *iUTCDate, CFAbsoluteTime *oCFTime);
/* UInt32 holds whole seconds only, while CFAbsoluteTime is a double that can carry a fraction of a
   second. */
OSStatus UCConvertSecondsToCFAbsoluteTime(UInt32 iSeconds, CFAbsoluteTime *oCFTime);
OSStatus UCConvertCFAbsoluteTimeToUTCDateTime(CFAbsoluteTime iCFTime, UTCDateTime *oUTCDate);
OSStatus UCConvertCFAbsoluteTimeToSeconds(CFAbsoluteTime iCFTime, UInt32 *oSeconds);
#ifdef __cplusplus
}
#endif

#endif /* __UTCUTILS__ */
