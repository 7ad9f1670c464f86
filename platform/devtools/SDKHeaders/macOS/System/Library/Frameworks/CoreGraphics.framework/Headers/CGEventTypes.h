/* CGEventTypes.h: the types of Quartz events: event kinds, flags, fields, masks, taps and their locations. */
#ifndef CGEVENTTYPES_H_
#define CGEVENTTYPES_H_

#include <CoreGraphics/CGBase.h>
#include <CoreGraphics/CGGeometry.h>
#include <CoreFoundation/CFMachPort.h>
/* The event flags are those of the low-level event system, whose masks (device-dependent ones too) come along. */
#include <IOKit/hidsystem/IOLLEvent.h>

/* Events and sources are bridged Core Foundation objects, while the tap proxy is an unbridged
   pointer, used only as the argument to CGEventTapPostEvent. */
typedef struct CF_BRIDGED_TYPE(id) __CGEvent *CGEventRef;
typedef struct CF_BRIDGED_TYPE(id) __CGEventSource *CGEventSourceRef;
typedef struct __CGEventTapProxy *CGEventTapProxy;
typedef uint32_t CGButtonCount;
typedef uint16_t CGCharCode;
typedef uint16_t CGKeyCode;
/* Both 64-bit; the mask has one bit per event type value from 0 to 63. */
typedef uint64_t CGEventTimestamp;
typedef uint64_t CGEventMask;
typedef uint32_t CGEventSourceKeyboardType;

/* Only three buttons are named; further buttons go by number through kCGMouseEventButtonNumber. */
typedef CF_ENUM(uint32_t, CGMouseButton) {
    kCGMouseButtonLeft = 0,
    kCGMouseButtonRight = 1,
    kCGMouseButtonCenter = 2
};

/* Selects whether CGEventCreateScrollWheelEvent deltas count pixels or lines. */
typedef CF_ENUM(uint32_t, CGScrollEventUnit) {
    kCGScrollEventUnitPixel = 0,
    kCGScrollEventUnitLine = 1
};

/* Options combine with | and are tested with &; e.g. Shift with Command is kCGEventFlagMaskShift |
   kCGEventFlagMaskCommand, and (flags & kCGEventFlagMaskCommand) != 0 tests for Command alone. */
typedef CF_OPTIONS(uint64_t, CGEventFlags) {
    kCGEventFlagMaskAlphaShift = NX_ALPHASHIFTMASK,
    kCGEventFlagMaskShift = NX_SHIFTMASK,
    kCGEventFlagMaskControl = NX_CONTROLMASK,
    kCGEventFlagMaskAlternate = NX_ALTERNATEMASK,
    kCGEventFlagMaskCommand = NX_COMMANDMASK,
    kCGEventFlagMaskHelp = NX_HELPMASK,
    kCGEventFlagMaskSecondaryFn = NX_SECONDARYFNMASK,
    kCGEventFlagMaskNumericPad = NX_NUMERICPADMASK,
    kCGEventFlagMaskNonCoalesced = NX_NONCOALSESCEDMASK
};

/* The phases of a scroll gesture on a trackpad (kCGScrollWheelEventScrollPhase), of the momentum scrolling after it
   (kCGScrollWheelEventMomentumPhase), and of other gestures. */
typedef CF_ENUM(uint32_t, CGScrollPhase) {
    /* Phases are single bits, so a mask can hold several; MayBegin is bit 7, 128. */
    kCGScrollPhaseBegan = 1,
    kCGScrollPhaseChanged = 2,
    kCGScrollPhaseEnded = 4,
    kCGScrollPhaseCancelled = 8,
    kCGScrollPhaseMayBegin = 128
};

/* Momentum phases are a plain sequence from 0 to 3, not bits, and 0 means the event has no
   momentum. */
typedef CF_ENUM(uint32_t, CGMomentumScrollPhase) {
    kCGMomentumScrollPhaseNone = 0,
    kCGMomentumScrollPhaseBegin = 1,
    kCGMomentumScrollPhaseContinue = 2,
    kCGMomentumScrollPhaseEnd = 3
};

/* Same bit values as CGScrollPhase, plus None at 0. */
typedef CF_ENUM(uint32_t, CGGesturePhase) {
    kCGGesturePhaseNone = 0,
    kCGGesturePhaseBegan = 1,
    kCGGesturePhaseChanged = 2,
    kCGGesturePhaseEnded = 4,
    kCGGesturePhaseCancelled = 8,
    kCGGesturePhaseMayBegin = 128
};

/* Gaps such as 8, 9 and 13 to 21 are values this enum leaves unnamed; the last two, far above 63,
   have no bit in a CGEventMask and are given to a tap's callback. */
typedef CF_ENUM(uint32_t, CGEventType) {
    kCGEventNull = 0,
    kCGEventLeftMouseDown = 1,
    kCGEventLeftMouseUp = 2,
    kCGEventRightMouseDown = 3,
    kCGEventRightMouseUp = 4,
    kCGEventMouseMoved = 5,
    kCGEventLeftMouseDragged = 6,
    kCGEventRightMouseDragged = 7,
    kCGEventKeyDown = 10,
    kCGEventKeyUp = 11,
    kCGEventFlagsChanged = 12,
    kCGEventScrollWheel = 22,
    kCGEventTabletPointer = 23,
    kCGEventTabletProximity = 24,
    kCGEventOtherMouseDown = 25,
    kCGEventOtherMouseUp = 26,
    kCGEventOtherMouseDragged = 27,
    kCGEventTapDisabledByTimeout = 0xFFFFFFFE,
    kCGEventTapDisabledByUserInput = 0xFFFFFFFF
};

/* The numbers identify fields for the Get and Set field functions of CGEvent.h and are grouped by
   kind, not numeric order, e.g. kCGScrollWheelEventInstantMouser is 14 and sits after 123. */
typedef CF_ENUM(uint32_t, CGEventField) {
    kCGMouseEventNumber = 0,
    kCGMouseEventClickState = 1,
    kCGMouseEventPressure = 2,
    kCGMouseEventButtonNumber = 3,
    kCGMouseEventDeltaX = 4,
    kCGMouseEventDeltaY = 5,
    kCGMouseEventInstantMouser = 6,
    kCGMouseEventSubtype = 7,
    kCGKeyboardEventAutorepeat = 8,
    kCGKeyboardEventKeycode = 9,
    kCGKeyboardEventKeyboardType = 10,
    kCGScrollWheelEventDeltaAxis1 = 11,
    kCGScrollWheelEventDeltaAxis2 = 12,
    kCGScrollWheelEventDeltaAxis3 = 13,
    kCGScrollWheelEventFixedPtDeltaAxis1 = 93,
    kCGScrollWheelEventFixedPtDeltaAxis2 = 94,
    kCGScrollWheelEventFixedPtDeltaAxis3 = 95,
    kCGScrollWheelEventPointDeltaAxis1 = 96,
    kCGScrollWheelEventPointDeltaAxis2 = 97,
    kCGScrollWheelEventPointDeltaAxis3 = 98,
    kCGScrollWheelEventScrollPhase = 99,
    kCGScrollWheelEventScrollCount = 100,
    kCGScrollWheelEventMomentumPhase = 123,
    kCGScrollWheelEventInstantMouser = 14,
    kCGScrollWheelEventIsContinuous = 88,
    kCGTabletEventPointX = 15,
    kCGTabletEventPointY = 16,
    kCGTabletEventPointZ = 17,
    kCGTabletEventPointButtons = 18,
    kCGTabletEventPointPressure = 19,
    kCGTabletEventTiltX = 20,
    kCGTabletEventTiltY = 21,
    kCGTabletEventRotation = 22,
    kCGTabletEventTangentialPressure = 23,
    kCGTabletEventDeviceID = 24,
    kCGTabletEventVendor1 = 25,
    kCGTabletEventVendor2 = 26,
    kCGTabletEventVendor3 = 27,
    kCGTabletProximityEventVendorID = 28,
    kCGTabletProximityEventTabletID = 29,
    kCGTabletProximityEventPointerID = 30,
    kCGTabletProximityEventDeviceID = 31,
    kCGTabletProximityEventSystemTabletID = 32,
    kCGTabletProximityEventVendorPointerType = 33,
    kCGTabletProximityEventVendorPointerSerialNumber = 34,
    kCGTabletProximityEventVendorUniqueID = 35,
    kCGTabletProximityEventCapabilityMask = 36,
    kCGTabletProximityEventPointerType = 37,
    kCGTabletProximityEventEnterProximity = 38,
    kCGEventTargetProcessSerialNumber = 39,
    kCGEventTargetUnixProcessID = 40,
    kCGEventSourceUnixProcessID = 41,
    kCGEventSourceUserData = 42,
    kCGEventSourceUserID = 43,
    kCGEventSourceGroupID = 44,
    kCGEventSourceStateID = 45,
    kCGMouseEventWindowUnderMousePointer = 91,
    kCGMouseEventWindowUnderMousePointerThatCanHandleThisEvent = 92,
    kCGEventUnacceleratedPointerMovementX = 170,
    kCGEventUnacceleratedPointerMovementY = 171
};

/* kCGMouseEventSubtype holds one of these, telling whether a mouse event also carries tablet point
   or proximity data. */
typedef CF_ENUM(uint32_t, CGEventMouseSubtype) {
    kCGEventMouseSubtypeDefault = 0,
    kCGEventMouseSubtypeTabletPoint = 1,
    kCGEventMouseSubtypeTabletProximity = 2
};

/* Implicit numbering gives kCGHIDEventTap 0, kCGSessionEventTap 1 and kCGAnnotatedSessionEventTap
   2. */
typedef CF_ENUM(uint32_t, CGEventTapLocation) {
    kCGHIDEventTap = 0,
    kCGSessionEventTap,
    kCGAnnotatedSessionEventTap
};

/* Head insertion puts a tap before the existing taps at its location, and tail appending puts it
   after them. */
typedef CF_ENUM(uint32_t, CGEventTapPlacement) {
    kCGHeadInsertEventTap = 0,
    kCGTailAppendEventTap
};

/* A listen-only tap observes events but cannot change or drop them; a default tap can. */
typedef CF_ENUM(uint32_t, CGEventTapOptions) {
    kCGEventTapOptionDefault = 0x00000000,
    kCGEventTapOptionListenOnly = 0x00000001
};

/* Signed, since the private state is -1. */
typedef CF_ENUM(int32_t, CGEventSourceStateID) {
    kCGEventSourceStatePrivate = -1,
    kCGEventSourceStateCombinedSessionState = 0,
    kCGEventSourceStateHIDSystemState = 1
};

/* E.g. CGEventMaskBit(kCGEventKeyDown) is 1 << 10, 1024, and OR-ing it with
   CGEventMaskBit(kCGEventKeyUp), 2048, gives 3072 for key presses and releases. */
#define CGEventMaskBit(eventType) ((CGEventMask)1 << (eventType))
/* All 64 bits set. */
#define kCGEventMaskForAllEvents (~(CGEventMask)0)
/* ~0 cast to the 32-bit type is 0xFFFFFFFF, the same value as kCGEventTapDisabledByUserInput. */
#define kCGAnyInputEventType ((CGEventType)(~0))
#define kCGNotifyEventTapAdded "com.apple.coregraphics.eventTapAdded"
#define kCGNotifyEventTapRemoved "com.apple.coregraphics.eventTapRemoved"

/* The callback may return NULL, as its _Nullable return type allows; the proxy and event it
   receives are never NULL. */
typedef CGEventRef _Nullable (*CGEventTapCallBack)(CGEventTapProxy _Nonnull proxy, CGEventType type, CGEventRef _Nonnull event,
                                                   void *_Nullable userInfo);

/* One tap's description, as CGGetEventTapList fills it in. */
typedef struct __CGEventTapInformation {
    uint32_t eventTapID;
    CGEventTapLocation tapPoint;
    CGEventTapOptions options;
    CGEventMask eventsOfInterest;
    pid_t tappingProcess;
    pid_t processBeingTapped;
    bool enabled;
    float minUsecLatency;
    float avgUsecLatency;
    float maxUsecLatency;
} CGEventTapInformation;

#endif /* CGEVENTTYPES_H_ */
