/* HostTime.h: the host's clock in ticks and nanoseconds. */
#ifndef CoreAudio_HostTime_h
#define CoreAudio_HostTime_h

#include <CoreAudio/CoreAudioTypes.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Reads the host clock in ticks; dividing a tick difference by AudioGetHostClockFrequency gives
   seconds, e.g. 48,000,000 ticks at 24,000,000 per second is 2 s. */
extern UInt64 AudioGetCurrentHostTime(void) API_AVAILABLE(macos(10.0));
extern Float64 AudioGetHostClockFrequency(void) API_AVAILABLE(macos(10.0));
extern UInt32 AudioGetHostClockMinimumTimeDelta(void) API_AVAILABLE(macos(10.0));
/* Converts ticks to nanoseconds; the function below converts back. */
extern UInt64 AudioConvertHostTimeToNanos(UInt64 inHostTime) API_AVAILABLE(macos(10.0));
extern UInt64 AudioConvertNanosToHostTime(UInt64 inNanos) API_AVAILABLE(macos(10.0));

#if defined(__cplusplus)
}
#endif

#endif /* CoreAudio_HostTime_h */
