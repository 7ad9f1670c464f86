/* CGEventSource.h: sources of Quartz events, and the state of keys and buttons they report (macOS only). */
#ifndef CGEVENTSOURCE_H_
#define CGEVENTSOURCE_H_

#include <CoreGraphics/CGEventTypes.h>
#include <CoreGraphics/CGRemoteOperation.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_ASSUME_NONNULL_BEGIN

CG_EXTERN CFTypeID CGEventSourceGetTypeID(void);
/* The caller owns the returned source under the Create rule; the state ID chooses which key and
   button state it shares, kCGEventSourceStatePrivate giving it its own. */
CG_EXTERN CGEventSourceRef _Nullable CGEventSourceCreate(CGEventSourceStateID stateID);
CG_EXTERN int64_t CGEventSourceGetUserData(CGEventSourceRef _Nullable source);
CG_EXTERN void CGEventSourceSetUserData(CGEventSourceRef _Nullable source, int64_t userData);
CG_EXTERN CGEventSourceStateID CGEventSourceGetSourceStateID(CGEventSourceRef _Nullable source);
/* These queries take a state ID, not a source, so they report the combined or HID system state
   directly. */
CG_EXTERN bool CGEventSourceButtonState(CGEventSourceStateID stateID, CGMouseButton button);
CG_EXTERN bool CGEventSourceKeyState(CGEventSourceStateID stateID, CGKeyCode key);
CG_EXTERN CGEventFlags CGEventSourceFlagsState(CGEventSourceStateID stateID);
/* eventType may be kCGAnyInputEventType to ask about input of any kind. */
CG_EXTERN CFTimeInterval CGEventSourceSecondsSinceLastEventType(CGEventSourceStateID stateID, CGEventType eventType);
CG_EXTERN uint32_t CGEventSourceCounterForEventType(CGEventSourceStateID stateID, CGEventType eventType);
CG_EXTERN CGEventSourceKeyboardType CGEventSourceGetKeyboardType(CGEventSourceRef _Nullable source);
CG_EXTERN void CGEventSourceSetKeyboardType(CGEventSourceRef _Nullable source,
                                            CGEventSourceKeyboardType keyboardType);
/* Relates line units to pixels for scroll events created from this source with
   kCGScrollEventUnitLine. */
CG_EXTERN double CGEventSourceGetPixelsPerLine(CGEventSourceRef _Nullable source);
CG_EXTERN void CGEventSourceSetPixelsPerLine(CGEventSourceRef _Nullable source, double pixelsPerLine);
/* The interval is in seconds; the filter mask chooses which local events still pass during each
   CGEventSuppressionState. */
CG_EXTERN void CGEventSourceSetLocalEventsSuppressionInterval(CGEventSourceRef _Nullable source, double seconds);
CG_EXTERN CFTimeInterval CGEventSourceGetLocalEventsSuppressionInterval(CGEventSourceRef _Nullable source);
CG_EXTERN void CGEventSourceSetLocalEventsFilterDuringSuppressionState(CGEventSourceRef _Nullable source,
                                                                       CGEventFilterMask filter,
                                                                       CGEventSuppressionState state);
CG_EXTERN CGEventFilterMask CGEventSourceGetLocalEventsFilterDuringSuppressionState(CGEventSourceRef _Nullable source,
                                                                                    CGEventSuppressionState state);

/* Both regions close here, before the include guard ends. */
CF_ASSUME_NONNULL_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* CGEVENTSOURCE_H_ */
