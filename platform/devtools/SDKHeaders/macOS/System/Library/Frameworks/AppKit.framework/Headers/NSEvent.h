/* NSEvent.h: input events: mouse, keyboard, scroll, gesture and application events, their masks and modifier flags,
   and event monitors. The names of the types and masks before macOS 10.12 are kept for the code that still uses them. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSTouch.h>

/* Forward declarations suffice because these classes appear only as pointer types in the
   interface. */
@class NSWindow, NSGraphicsContext, NSTrackingArea, NSView;

/* From here to NS_ASSUME_NONNULL_END every pointer not marked nullable is nonnull, so
   keyEventWithType needs non-nil characters strings and touchesForView: a non-nil view, while
   window, characters and each factory result may be nil and must be checked. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSEventType) {
    /* Raw values are fixed and not contiguous: 1 to 17 run in order, Rotate, BeginGesture and
       EndGesture take 18 to 20 although declared later, and 21, 28, 35 and 36 are unused. Each
       value doubles as a bit position in NSEventMask, so a new type must stay below 64; the
       largest here is 38. */
    NSEventTypeLeftMouseDown = 1,
    NSEventTypeLeftMouseUp = 2,
    NSEventTypeRightMouseDown = 3,
    NSEventTypeRightMouseUp = 4,
    NSEventTypeMouseMoved = 5,
    NSEventTypeLeftMouseDragged = 6,
    NSEventTypeRightMouseDragged = 7,
    NSEventTypeMouseEntered = 8,
    NSEventTypeMouseExited = 9,
    NSEventTypeKeyDown = 10,
    NSEventTypeKeyUp = 11,
    NSEventTypeFlagsChanged = 12,
    NSEventTypeAppKitDefined = 13,
    NSEventTypeSystemDefined = 14,
    NSEventTypeApplicationDefined = 15,
    NSEventTypePeriodic = 16,
    NSEventTypeCursorUpdate = 17,
    NSEventTypeScrollWheel = 22,
    NSEventTypeTabletPoint = 23,
    NSEventTypeTabletProximity = 24,
    NSEventTypeOtherMouseDown = 25,
    NSEventTypeOtherMouseUp = 26,
    NSEventTypeOtherMouseDragged = 27,
    NSEventTypeGesture API_AVAILABLE(macos(10.5)) = 29,
    NSEventTypeMagnify API_AVAILABLE(macos(10.5)) = 30,
    NSEventTypeSwipe API_AVAILABLE(macos(10.5)) = 31,
    NSEventTypeRotate API_AVAILABLE(macos(10.5)) = 18,
    NSEventTypeBeginGesture API_AVAILABLE(macos(10.5)) = 19,
    NSEventTypeEndGesture API_AVAILABLE(macos(10.5)) = 20,
    NSEventTypeSmartMagnify API_AVAILABLE(macos(10.8)) = 32,
    NSEventTypeQuickLook API_AVAILABLE(macos(10.8)) = 33,
    NSEventTypePressure API_AVAILABLE(macos(10.10.3)) = 34,
    NSEventTypeDirectTouch API_AVAILABLE(macos(10.10)) = 37,
    NSEventTypeChangeMode API_AVAILABLE(macos(10.15)) = 38,
};

/* From here to NSTabletProximity each deprecated name is a static const equal to its NSEventType
   replacement, so old and new names compare equal; the attribute only makes the compiler warn when
   the deployment target is 10.12 or later. */
static const NSEventType NSLeftMouseDown API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeLeftMouseDown", macos(10.0, 10.12)) = NSEventTypeLeftMouseDown;
static const NSEventType NSLeftMouseUp API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeLeftMouseUp", macos(10.0, 10.12)) = NSEventTypeLeftMouseUp;
static const NSEventType NSRightMouseDown API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeRightMouseDown", macos(10.0, 10.12)) = NSEventTypeRightMouseDown;
static const NSEventType NSRightMouseUp API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeRightMouseUp", macos(10.0, 10.12)) = NSEventTypeRightMouseUp;
static const NSEventType NSMouseMoved API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeMouseMoved", macos(10.0, 10.12)) = NSEventTypeMouseMoved;
static const NSEventType NSLeftMouseDragged API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeLeftMouseDragged", macos(10.0, 10.12)) = NSEventTypeLeftMouseDragged;
static const NSEventType NSRightMouseDragged API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeRightMouseDragged", macos(10.0, 10.12)) = NSEventTypeRightMouseDragged;
static const NSEventType NSMouseEntered API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeMouseEntered", macos(10.0, 10.12)) = NSEventTypeMouseEntered;
static const NSEventType NSMouseExited API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeMouseExited", macos(10.0, 10.12)) = NSEventTypeMouseExited;
static const NSEventType NSKeyDown API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeKeyDown", macos(10.0, 10.12)) = NSEventTypeKeyDown;
static const NSEventType NSKeyUp API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeKeyUp", macos(10.0, 10.12)) = NSEventTypeKeyUp;
static const NSEventType NSFlagsChanged API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeFlagsChanged", macos(10.0, 10.12)) = NSEventTypeFlagsChanged;
static const NSEventType NSAppKitDefined API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeAppKitDefined", macos(10.0, 10.12)) = NSEventTypeAppKitDefined;
static const NSEventType NSSystemDefined API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeSystemDefined", macos(10.0, 10.12)) = NSEventTypeSystemDefined;
static const NSEventType NSApplicationDefined API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeApplicationDefined", macos(10.0, 10.12)) = NSEventTypeApplicationDefined;
static const NSEventType NSPeriodic API_DEPRECATED_WITH_REPLACEMENT("NSEventTypePeriodic", macos(10.0, 10.12)) = NSEventTypePeriodic;
static const NSEventType NSCursorUpdate API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeCursorUpdate", macos(10.0, 10.12)) = NSEventTypeCursorUpdate;
/* NSScrollWheel is 22, not 18, because the aliases keep the raw values of their replacements
   rather than counting on from the line above. */
static const NSEventType NSScrollWheel API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeScrollWheel", macos(10.0, 10.12)) = NSEventTypeScrollWheel;
static const NSEventType NSOtherMouseDown API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeOtherMouseDown", macos(10.0, 10.12)) = NSEventTypeOtherMouseDown;
static const NSEventType NSOtherMouseUp API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeOtherMouseUp", macos(10.0, 10.12)) = NSEventTypeOtherMouseUp;
static const NSEventType NSOtherMouseDragged API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeOtherMouseDragged", macos(10.0, 10.12)) = NSEventTypeOtherMouseDragged;
/* No deprecated alias exists for Gesture or any later type; those have only their NSEventType
   names. */
static const NSEventType NSTabletPoint API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeTabletPoint", macos(10.0, 10.12)) = NSEventTypeTabletPoint;
static const NSEventType NSTabletProximity API_DEPRECATED_WITH_REPLACEMENT("NSEventTypeTabletProximity", macos(10.0, 10.12)) = NSEventTypeTabletProximity;

/* Each mask is 1ULL shifted left by its type's raw value, giving one bit per type in a 64-bit
   unsigned long long. Masks combine with | to select several types at once, and
   NSEventMaskFromType gives the same bit for a type only known at run time. */
typedef NS_OPTIONS(unsigned long long, NSEventMask) {
    /* Example: LeftMouseDown is type 1, so its mask is 1 << 1 = 2; KeyDown is 10, giving 1024;
       LeftMouseDown | KeyDown is 1026. Bit 0 belongs to no type. NSEventMaskAny is NSUIntegerMax,
       which on a 64-bit build sets every bit, including those of the unused type values. */
    NSEventMaskLeftMouseDown = 1ULL << NSEventTypeLeftMouseDown,
    NSEventMaskLeftMouseUp = 1ULL << NSEventTypeLeftMouseUp,
    NSEventMaskRightMouseDown = 1ULL << NSEventTypeRightMouseDown,
    NSEventMaskRightMouseUp = 1ULL << NSEventTypeRightMouseUp,
    NSEventMaskMouseMoved = 1ULL << NSEventTypeMouseMoved,
    NSEventMaskLeftMouseDragged = 1ULL << NSEventTypeLeftMouseDragged,
    NSEventMaskRightMouseDragged = 1ULL << NSEventTypeRightMouseDragged,
    NSEventMaskMouseEntered = 1ULL << NSEventTypeMouseEntered,
    NSEventMaskMouseExited = 1ULL << NSEventTypeMouseExited,
    NSEventMaskKeyDown = 1ULL << NSEventTypeKeyDown,
    NSEventMaskKeyUp = 1ULL << NSEventTypeKeyUp,
    NSEventMaskFlagsChanged = 1ULL << NSEventTypeFlagsChanged,
    NSEventMaskAppKitDefined = 1ULL << NSEventTypeAppKitDefined,
    NSEventMaskSystemDefined = 1ULL << NSEventTypeSystemDefined,
    NSEventMaskApplicationDefined = 1ULL << NSEventTypeApplicationDefined,
    NSEventMaskPeriodic = 1ULL << NSEventTypePeriodic,
    NSEventMaskCursorUpdate = 1ULL << NSEventTypeCursorUpdate,
    NSEventMaskScrollWheel = 1ULL << NSEventTypeScrollWheel,
    NSEventMaskTabletPoint = 1ULL << NSEventTypeTabletPoint,
    NSEventMaskTabletProximity = 1ULL << NSEventTypeTabletProximity,
    NSEventMaskOtherMouseDown = 1ULL << NSEventTypeOtherMouseDown,
    NSEventMaskOtherMouseUp = 1ULL << NSEventTypeOtherMouseUp,
    NSEventMaskOtherMouseDragged = 1ULL << NSEventTypeOtherMouseDragged,
    NSEventMaskGesture API_AVAILABLE(macos(10.5)) = 1ULL << NSEventTypeGesture,
    NSEventMaskMagnify API_AVAILABLE(macos(10.5)) = 1ULL << NSEventTypeMagnify,
    NSEventMaskSwipe API_AVAILABLE(macos(10.5)) = 1ULL << NSEventTypeSwipe,
    NSEventMaskRotate API_AVAILABLE(macos(10.5)) = 1ULL << NSEventTypeRotate,
    NSEventMaskBeginGesture API_AVAILABLE(macos(10.5)) = 1ULL << NSEventTypeBeginGesture,
    NSEventMaskEndGesture API_AVAILABLE(macos(10.5)) = 1ULL << NSEventTypeEndGesture,
    NSEventMaskSmartMagnify API_AVAILABLE(macos(10.8)) = 1ULL << NSEventTypeSmartMagnify,
    NSEventMaskPressure API_AVAILABLE(macos(10.10.3)) = 1ULL << NSEventTypePressure,
    NSEventMaskDirectTouch API_AVAILABLE(macos(10.12.2)) = 1ULL << NSEventTypeDirectTouch,
    NSEventMaskChangeMode API_AVAILABLE(macos(10.15)) = 1ULL << NSEventTypeChangeMode,
    NSEventMaskAny = NSUIntegerMax,
};

/* Deprecated mask names, each set equal to its NSEventMask replacement, so a mask built from old
   names has exactly the same bits as one built from new names. */
static const NSEventMask NSLeftMouseDownMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskLeftMouseDown", macos(10.0, 10.12)) = NSEventMaskLeftMouseDown;
static const NSEventMask NSLeftMouseUpMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskLeftMouseUp", macos(10.0, 10.12)) = NSEventMaskLeftMouseUp;
static const NSEventMask NSRightMouseDownMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskRightMouseDown", macos(10.0, 10.12)) = NSEventMaskRightMouseDown;
static const NSEventMask NSRightMouseUpMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskRightMouseUp", macos(10.0, 10.12)) = NSEventMaskRightMouseUp;
static const NSEventMask NSMouseMovedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskMouseMoved", macos(10.0, 10.12)) = NSEventMaskMouseMoved;
static const NSEventMask NSLeftMouseDraggedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskLeftMouseDragged", macos(10.0, 10.12)) = NSEventMaskLeftMouseDragged;
static const NSEventMask NSRightMouseDraggedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskRightMouseDragged", macos(10.0, 10.12)) = NSEventMaskRightMouseDragged;
static const NSEventMask NSMouseEnteredMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskMouseEntered", macos(10.0, 10.12)) = NSEventMaskMouseEntered;
static const NSEventMask NSMouseExitedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskMouseExited", macos(10.0, 10.12)) = NSEventMaskMouseExited;
static const NSEventMask NSKeyDownMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskKeyDown", macos(10.0, 10.12)) = NSEventMaskKeyDown;
static const NSEventMask NSKeyUpMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskKeyUp", macos(10.0, 10.12)) = NSEventMaskKeyUp;
static const NSEventMask NSFlagsChangedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskFlagsChanged", macos(10.0, 10.12)) = NSEventMaskFlagsChanged;
static const NSEventMask NSAppKitDefinedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskAppKitDefined", macos(10.0, 10.12)) = NSEventMaskAppKitDefined;
static const NSEventMask NSSystemDefinedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskSystemDefined", macos(10.0, 10.12)) = NSEventMaskSystemDefined;
static const NSEventMask NSApplicationDefinedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskApplicationDefined", macos(10.0, 10.12)) = NSEventMaskApplicationDefined;
static const NSEventMask NSPeriodicMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskPeriodic", macos(10.0, 10.12)) = NSEventMaskPeriodic;
static const NSEventMask NSCursorUpdateMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskCursorUpdate", macos(10.0, 10.12)) = NSEventMaskCursorUpdate;
static const NSEventMask NSScrollWheelMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskScrollWheel", macos(10.0, 10.12)) = NSEventMaskScrollWheel;
static const NSEventMask NSOtherMouseDownMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskOtherMouseDown", macos(10.0, 10.12)) = NSEventMaskOtherMouseDown;
static const NSEventMask NSOtherMouseUpMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskOtherMouseUp", macos(10.0, 10.12)) = NSEventMaskOtherMouseUp;
static const NSEventMask NSOtherMouseDraggedMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskOtherMouseDragged", macos(10.0, 10.12)) = NSEventMaskOtherMouseDragged;
static const NSEventMask NSTabletPointMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskTabletPoint", macos(10.0, 10.12)) = NSEventMaskTabletPoint;
static const NSEventMask NSTabletProximityMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskTabletProximity", macos(10.0, 10.12)) = NSEventMaskTabletProximity;
/* NSAnyEventMask is set straight to NSUIntegerMax instead of to NSEventMaskAny; both have the same
   value. */
static const NSEventMask NSAnyEventMask API_DEPRECATED_WITH_REPLACEMENT("NSEventMaskAny", macos(10.0, 10.12)) = NSUIntegerMax;

/* Builds the mask bit for a type held in a variable: NSEventMaskFromType(NSEventTypeScrollWheel)
   is 1ULL << 22 = 4194304, equal to NSEventMaskScrollWheel. Shifting a 64-bit value by 64 or more
   is undefined in C, so the type must be below 64, as each declared type is. */
NS_INLINE NSEventMask NSEventMaskFromType(NSEventType type) { return (1ULL << type); }

/* Modifier flags take bits 16 to 23 of an NSUInteger, one bit per key, so a single value can hold
   several: Shift and Command together are (1 << 17) | (1 << 20) = 0x20000 | 0x100000 = 0x120000. */
typedef NS_OPTIONS(NSUInteger, NSEventModifierFlags) {
    /* The last value, 0xffff0000, covers bits 16 to 31; ANDing modifierFlags with it clears bits 0
       to 15, so after masking, a test such as (flags & mask) == NSEventModifierFlagCommand checks
       for Command alone without any low bits in the way. */
    NSEventModifierFlagCapsLock = 1 << 16,
    NSEventModifierFlagShift = 1 << 17,
    NSEventModifierFlagControl = 1 << 18,
    NSEventModifierFlagOption = 1 << 19,
    NSEventModifierFlagCommand = 1 << 20,
    NSEventModifierFlagNumericPad = 1 << 21,
    NSEventModifierFlagHelp = 1 << 22,
    NSEventModifierFlagFunction = 1 << 23,
    NSEventModifierFlagDeviceIndependentFlagsMask = 0xffff0000UL
};

/* Deprecated modifier names equal to their replacements; two names change meaningfully,
   NSAlphaShiftKeyMask becoming CapsLock and NSAlternateKeyMask becoming Option, so the old names
   cannot be found by simple renaming. */
static const NSEventModifierFlags NSAlphaShiftKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagCapsLock", macos(10.0, 10.12)) = NSEventModifierFlagCapsLock;
static const NSEventModifierFlags NSShiftKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagShift", macos(10.0, 10.12)) = NSEventModifierFlagShift;
static const NSEventModifierFlags NSControlKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagControl", macos(10.0, 10.12)) = NSEventModifierFlagControl;
static const NSEventModifierFlags NSAlternateKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagOption", macos(10.0, 10.12)) = NSEventModifierFlagOption;
static const NSEventModifierFlags NSCommandKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagCommand", macos(10.0, 10.12)) = NSEventModifierFlagCommand;
static const NSEventModifierFlags NSNumericPadKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagNumericPad", macos(10.0, 10.12)) = NSEventModifierFlagNumericPad;
static const NSEventModifierFlags NSHelpKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagHelp", macos(10.0, 10.12)) = NSEventModifierFlagHelp;
static const NSEventModifierFlags NSFunctionKeyMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagFunction", macos(10.0, 10.12)) = NSEventModifierFlagFunction;
static const NSEventModifierFlags NSDeviceIndependentModifierFlagsMask API_DEPRECATED_WITH_REPLACEMENT("NSEventModifierFlagDeviceIndependentFlagsMask", macos(10.0, 10.12)) = NSEventModifierFlagDeviceIndependentFlagsMask;

/* Device types are plain numbered values 0 to 3, not bits, so compare pointingDeviceType with ==
   rather than &. */
typedef NS_ENUM(NSUInteger, NSPointingDeviceType) {
    NSPointingDeviceTypeUnknown = 0,
    NSPointingDeviceTypePen = 1,
    NSPointingDeviceTypeCursor = 2,
    NSPointingDeviceTypeEraser = 3
};

/* Deprecated names for the device types, each equal to its replacement. */
static const NSPointingDeviceType NSUnknownPointingDevice API_DEPRECATED_WITH_REPLACEMENT("NSPointingDeviceTypeUnknown", macos(10.0, 10.12)) = NSPointingDeviceTypeUnknown;
static const NSPointingDeviceType NSPenPointingDevice API_DEPRECATED_WITH_REPLACEMENT("NSPointingDeviceTypePen", macos(10.0, 10.12)) = NSPointingDeviceTypePen;
static const NSPointingDeviceType NSCursorPointingDevice API_DEPRECATED_WITH_REPLACEMENT("NSPointingDeviceTypeCursor", macos(10.0, 10.12)) = NSPointingDeviceTypeCursor;
static const NSPointingDeviceType NSEraserPointingDevice API_DEPRECATED_WITH_REPLACEMENT("NSPointingDeviceTypeEraser", macos(10.0, 10.12)) = NSPointingDeviceTypeEraser;

/* Button mask values are separate bits 1, 2 and 4, so buttonMask can report several at once: tip
   and upper side pressed together give 1 | 4 = 5. */
typedef NS_OPTIONS(NSUInteger, NSEventButtonMask) {
    NSEventButtonMaskPenTip = 1,
    NSEventButtonMaskPenLowerSide = 2,
    NSEventButtonMaskPenUpperSide = 4
};

/* Deprecated names for the pen button bits, each equal to its replacement, so they combine with |
   the same way. */
static const NSEventButtonMask NSPenTipMask API_DEPRECATED_WITH_REPLACEMENT("NSEventButtonMaskPenTip", macos(10.0, 10.12)) = NSEventButtonMaskPenTip;
static const NSEventButtonMask NSPenLowerSideMask API_DEPRECATED_WITH_REPLACEMENT("NSEventButtonMaskPenLowerSide", macos(10.0, 10.12)) = NSEventButtonMaskPenLowerSide;
static const NSEventButtonMask NSPenUpperSideMask API_DEPRECATED_WITH_REPLACEMENT("NSEventButtonMaskPenUpperSide", macos(10.0, 10.12)) = NSEventButtonMaskPenUpperSide;

/* Phases are single bits, so one value can be a set of phases for a test: (phase &
   (NSEventPhaseEnded | NSEventPhaseCancelled)) is non-zero when either is present, the mask being
   8 | 16 = 24. NSEventPhaseNone is 0 and so never passes an & test; compare it with == instead. */
typedef NS_OPTIONS(NSUInteger, NSEventPhase) {
    NSEventPhaseNone = 0,
    NSEventPhaseBegan = 0x1 << 0,
    NSEventPhaseStationary = 0x1 << 1,
    NSEventPhaseChanged = 0x1 << 2,
    NSEventPhaseEnded = 0x1 << 3,
    NSEventPhaseCancelled = 0x1 << 4,
    NSEventPhaseMayBegin = 0x1 << 5,
} API_AVAILABLE(macos(10.7));

/* Plain enum with implicit values: None is 0, Horizontal 1, Vertical 2. */
typedef NS_ENUM(NSInteger, NSEventGestureAxis) {
    NSEventGestureAxisNone = 0,
    NSEventGestureAxisHorizontal,
    NSEventGestureAxisVertical
} API_AVAILABLE(macos(10.7));

/* Options are bits 1 and 2, passed ORed together as the options argument of
   trackSwipeEventWithOptions; 0 passes neither. */
typedef NS_OPTIONS(NSUInteger, NSEventSwipeTrackingOptions) {
    NSEventSwipeTrackingLockDirection = 0x1 << 0,
    NSEventSwipeTrackingClampGestureAmount = 0x1 << 1
} API_AVAILABLE(macos(10.7));

/* Several values repeat: 0 is WindowExposed and MouseEvent, 1 is ApplicationActivated, PowerOff
   and TabletPoint, 2 is ApplicationDeactivated and TabletProximity. A raw subtype therefore does
   not single out one name, and a C switch cannot list two names of the same value as separate
   cases. */
typedef NS_ENUM(NSInteger, NSEventSubtype) {
    NSEventSubtypeWindowExposed = 0,
    NSEventSubtypeApplicationActivated = 1,
    NSEventSubtypeApplicationDeactivated = 2,
    NSEventSubtypeWindowMoved = 4,
    NSEventSubtypeScreenChanged = 8,
    NSEventSubtypePowerOff = 1,
    NSEventSubtypeMouseEvent = 0,
    NSEventSubtypeTabletPoint = 1,
    NSEventSubtypeTabletProximity = 2,
    NSEventSubtypeTouch API_AVAILABLE(macos(10.6)) = 3
};

/* Deprecated subtype names equal to their replacements; NSTouchEventSubtype's range starts at
   10.6, matching the availability of NSEventSubtypeTouch. */
static const NSEventSubtype NSWindowExposedEventType API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeWindowExposed", macos(10.0, 10.12)) = NSEventSubtypeWindowExposed;
static const NSEventSubtype NSApplicationActivatedEventType API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeApplicationActivated", macos(10.0, 10.12)) = NSEventSubtypeApplicationActivated;
static const NSEventSubtype NSApplicationDeactivatedEventType API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeApplicationDeactivated", macos(10.0, 10.12)) = NSEventSubtypeApplicationDeactivated;
static const NSEventSubtype NSWindowMovedEventType API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeWindowMoved", macos(10.0, 10.12)) = NSEventSubtypeWindowMoved;
static const NSEventSubtype NSScreenChangedEventType API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeScreenChanged", macos(10.0, 10.12)) = NSEventSubtypeScreenChanged;
static const NSEventSubtype NSMouseEventSubtype API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeMouseEvent", macos(10.0, 10.12)) = NSEventSubtypeMouseEvent;
static const NSEventSubtype NSTabletPointEventSubtype API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeTabletPoint", macos(10.0, 10.12)) = NSEventSubtypeTabletPoint;
static const NSEventSubtype NSTabletProximityEventSubtype API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeTabletProximity", macos(10.0, 10.12)) = NSEventSubtypeTabletProximity;
static const NSEventSubtype NSTouchEventSubtype API_DEPRECATED_WITH_REPLACEMENT("NSEventSubtypeTouch", macos(10.6, 10.12)) = NSEventSubtypeTouch;

/* Signed NSInteger so that Unknown can be -1; the value 4 is unused, so the values do not form a
   dense range and cannot index an array directly. */
typedef NS_ENUM(NSInteger, NSPressureBehavior) {
    NSPressureBehaviorUnknown = -1,
    NSPressureBehaviorPrimaryDefault = 0,
    NSPressureBehaviorPrimaryClick = 1,
    NSPressureBehaviorPrimaryGeneric = 2,
    NSPressureBehaviorPrimaryAccelerator = 3,
    NSPressureBehaviorPrimaryDeepClick = 5,
    NSPressureBehaviorPrimaryDeepDrag = 6
} API_AVAILABLE(macos(10.10.3));

/* Conforms to NSCopying and NSCoding, so events can be copied and archived. Every instance
   property is readonly; the only settable member is the class property mouseCoalescingEnabled. */
@interface NSEvent : NSObject <NSCopying, NSCoding>
@property (readonly) NSEventType type;
/* Read from this event; the class property of the same name further down is read from NSEvent
   itself with no event. Both are NSEventModifierFlags, so the bit tests above apply to either. */
@property (readonly) NSEventModifierFlags modifierFlags;
/* NSTimeInterval, so in seconds; the gap between two timestamps can be compared directly with the
   class doubleClickInterval, which uses the same unit. */
@property (readonly) NSTimeInterval timestamp;
/* weak, so it reads nil once that window is deallocated; windowNumber is a separate NSInteger
   beside it. */
@property (nullable, readonly, weak) NSWindow *window;
@property (readonly) NSInteger windowNumber;
/* Deprecated with an empty message and nullable, so it may be nil even on builds where it is still
   available. */
@property (nullable, readonly, strong) NSGraphicsContext *context API_DEPRECATED("", macos(10.0, 10.12));
@property (readonly) NSInteger clickCount;
@property (readonly) NSInteger buttonNumber;
@property (readonly) NSInteger eventNumber;
/* float rather than CGFloat, as are rotation and tangentialPressure, so assigning them to CGFloat
   variables converts implicitly. */
@property (readonly) float pressure;
@property (readonly) NSPoint locationInWindow;
@property (readonly) CGFloat deltaX;
@property (readonly) CGFloat deltaY;
@property (readonly) CGFloat deltaZ;
/* Check this flag before reading scrollingDeltaX and scrollingDeltaY, since it tells which kind of
   delta those two hold; deltaX, deltaY and deltaZ above are separate properties. */
@property (readonly) BOOL hasPreciseScrollingDeltas API_AVAILABLE(macos(10.7));
@property (readonly) CGFloat scrollingDeltaX API_AVAILABLE(macos(10.7));
@property (readonly) CGFloat scrollingDeltaY API_AVAILABLE(macos(10.7));
/* Same NSEventPhase bitmask as phase, so the & tests described above apply to both. */
@property (readonly) NSEventPhase momentumPhase API_AVAILABLE(macos(10.7));
/* The property name and getter differ: dot syntax uses event.directionInvertedFromDevice, message
   syntax [event isDirectionInvertedFromDevice]. */
@property (readonly, getter=isDirectionInvertedFromDevice) BOOL directionInvertedFromDevice API_AVAILABLE(macos(10.7));
/* Nullable copies; the function-key values at the end of the file arrive in these strings as
   unichar values. */
@property (nullable, readonly, copy) NSString *characters;
@property (nullable, readonly, copy) NSString *charactersIgnoringModifiers;
- (nullable NSString *)charactersByApplyingModifiers:(NSEventModifierFlags)modifiers API_AVAILABLE(macos(10.15));
/* Property named ARepeat with getter isARepeat, so message syntax is [event isARepeat]. */
@property (getter=isARepeat, readonly) BOOL ARepeat;
/* A hardware key number as an unsigned short, kept apart from the character strings above. */
@property (readonly) unsigned short keyCode;
@property (readonly) NSInteger trackingNumber;
/* NS_RETURNS_INNER_POINTER marks the pointer as pointing into the event, so under ARC the compiler
   keeps the event alive only for the statement that reads it; hold a strong reference to the event
   for as long as the pointer is used. */
@property (nullable, readonly) void *userData NS_RETURNS_INNER_POINTER;
@property (nullable, readonly, strong) NSTrackingArea *trackingArea API_AVAILABLE(macos(10.5));
@property (readonly) short subtype;
@property (readonly) NSInteger data1;
@property (readonly) NSInteger data2;
/* Also an inner pointer, so the same lifetime rule applies; eventWithEventRef: builds an NSEvent
   from such a value and may return nil. */
@property (nullable, readonly) const void *eventRef NS_RETURNS_INNER_POINTER API_AVAILABLE(macos(10.5));
+ (nullable NSEvent *)eventWithEventRef:(const void *)eventRef API_AVAILABLE(macos(10.5));
/* Nullable CGEventRef; eventWithCGEvent: goes the other way and returns a nullable NSEvent, so
   both directions need a nil check. */
@property (nullable, readonly) CGEventRef CGEvent API_AVAILABLE(macos(10.5));
+ (nullable NSEvent *)eventWithCGEvent:(CGEventRef)cgEvent API_AVAILABLE(macos(10.5));
/* CGFloat, while rotation on the next line is float. */
@property (readonly) CGFloat magnification API_AVAILABLE(macos(10.5));
@property (readonly) float rotation API_AVAILABLE(macos(10.5));
@property (readonly) NSEventPhase phase API_AVAILABLE(macos(10.7));
/* Compare with == against the NSPointingDeviceType values, which are not bits. */
@property (readonly) NSPointingDeviceType pointingDeviceType;
@property (readonly) NSUInteger deviceID;
/* The only settable member of NSEvent, and a class property, so it is set on NSEvent itself rather
   than on an event. */
@property (class, getter=isMouseCoalescingEnabled) BOOL mouseCoalescingEnabled;
/* Class properties from here to keyRepeatInterval are read without an event object. */
@property (class, readonly) NSPoint mouseLocation;
@property (class, readonly) NSEventModifierFlags modifierFlags API_AVAILABLE(macos(10.6));
@property (class, readonly) NSUInteger pressedMouseButtons API_AVAILABLE(macos(10.6));
/* NSTimeInterval in seconds, like the two key-repeat values after it. */
@property (class, readonly) NSTimeInterval doubleClickInterval API_AVAILABLE(macos(10.6));
@property (class, readonly) NSTimeInterval keyRepeatDelay API_AVAILABLE(macos(10.6));
/* The four factory methods that follow each return a nullable NSEvent, so a nil result must be
   checked before it is used. */
@property (class, readonly) NSTimeInterval keyRepeatInterval API_AVAILABLE(macos(10.6));
+ (nullable NSEvent *)keyEventWithType:(NSEventType)type
                              location:(NSPoint)location
                         modifierFlags:(NSEventModifierFlags)flags
                             timestamp:(NSTimeInterval)time
                          windowNumber:(NSInteger)wNum
                               context:(nullable NSGraphicsContext *)unusedPassNil
                            characters:(NSString *)keys
           charactersIgnoringModifiers:(NSString *)ukeys
                             isARepeat:(BOOL)flag
                               keyCode:(unsigned short)code;
+ (nullable NSEvent *)mouseEventWithType:(NSEventType)type
                                location:(NSPoint)location
                           modifierFlags:(NSEventModifierFlags)flags
                               timestamp:(NSTimeInterval)time
                            windowNumber:(NSInteger)wNum
                                 context:(nullable NSGraphicsContext *)unusedPassNil
                             eventNumber:(NSInteger)eNum
                              clickCount:(NSInteger)cNum
                                pressure:(float)pressure;
+ (nullable NSEvent *)otherEventWithType:(NSEventType)type
                                location:(NSPoint)location
                           modifierFlags:(NSEventModifierFlags)flags
                               timestamp:(NSTimeInterval)time
                            windowNumber:(NSInteger)wNum
                                 context:(nullable NSGraphicsContext *)unusedPassNil
                                 subtype:(short)subtype
                                   data1:(NSInteger)d1
                                   data2:(NSInteger)d2;
+ (nullable NSEvent *)enterExitEventWithType:(NSEventType)type
                                     location:(NSPoint)location
                                modifierFlags:(NSEventModifierFlags)flags
                                    timestamp:(NSTimeInterval)time
                                 windowNumber:(NSInteger)wNum
                                      context:(nullable NSGraphicsContext *)unusedPassNil
                                  eventNumber:(NSInteger)eNum
                               trackingNumber:(NSInteger)tNum
                                     userData:(nullable void *)data;

/* Tablet points and proximity. */
@property (readonly) NSInteger absoluteX;
/* absoluteX, absoluteY and absoluteZ are NSInteger, unlike the NSPoint of locationInWindow, so
   mixing them needs a conversion. */
@property (readonly) NSInteger absoluteY;
@property (readonly) NSInteger absoluteZ;
/* Holds the NSEventButtonMask bits 1, 2 and 4, so test each button with &. */
@property (readonly) NSEventButtonMask buttonMask;
/* A pair of values packed into an NSPoint. */
@property (readonly) NSPoint tilt;
@property (readonly) float tangentialPressure;
/* Plain id with no element type, nonnull under the region above. */
@property (readonly) id vendorDefined;
@property (readonly) NSUInteger vendorID;
@property (readonly) NSUInteger tabletID;
@property (readonly) NSUInteger pointingDeviceID;
@property (readonly) NSUInteger systemTabletID;
@property (readonly) NSUInteger vendorPointingDeviceType;
@property (readonly) NSUInteger pointingDeviceSerialNumber;
/* unsigned long long, so 64 bits on every build, unlike the NSUInteger identifiers around it. */
@property (readonly) unsigned long long uniqueID;
@property (readonly) NSUInteger capabilityMask;
/* The property name itself begins with is, so dot syntax is event.isEnteringProximity. */
@property (readonly) BOOL isEnteringProximity;

/* Touches, pressure and swipes. */
- (NSSet<NSTouch *> *)touchesMatchingPhase:(NSTouchPhase)phase inView:(nullable NSView *)view
    API_AVAILABLE(macos(10.6));
- (NSSet<NSTouch *> *)allTouches API_AVAILABLE(macos(10.12.2));
- (NSSet<NSTouch *> *)touchesForView:(NSView *)view API_AVAILABLE(macos(10.12.2));
- (nullable NSArray<NSTouch *> *)coalescedTouchesForTouch:(NSTouch *)touch API_AVAILABLE(macos(10.12.2));
/* NSInteger stage with a CGFloat stageTransition beside it; both need macOS 10.10.3. */
@property (readonly) NSInteger stage API_AVAILABLE(macos(10.10.3));
@property (readonly) CGFloat stageTransition API_AVAILABLE(macos(10.10.3));
/* An NSEventMask, so test it with the mask bits above, for example associatedEventsMask &
   NSEventMaskPressure. */
@property (readonly) NSEventMask associatedEventsMask API_AVAILABLE(macos(10.10.3));
/* Compare with the NSPressureBehavior values, which include -1 and skip 4. */
@property (readonly) NSPressureBehavior pressureBehavior API_AVAILABLE(macos(10.11));
/* Class property read from NSEvent; the swipe method below takes a handler whose BOOL *stop can be
   set to YES to end tracking. */
@property (class, readonly, getter=isSwipeTrackingFromScrollEventsEnabled) BOOL swipeTrackingFromScrollEventsEnabled
    API_AVAILABLE(macos(10.7));
- (void)trackSwipeEventWithOptions:(NSEventSwipeTrackingOptions)options
          dampenAmountThresholdMin:(CGFloat)minDampenThreshold
                               max:(CGFloat)maxDampenThreshold
                      usingHandler:(void (^)(CGFloat gestureAmount, NSEventPhase phase, BOOL isComplete,
                                             BOOL *stop))trackingHandler API_AVAILABLE(macos(10.7));

+ (void)startPeriodicEventsAfterDelay:(NSTimeInterval)delay withPeriod:(NSTimeInterval)period;
+ (void)stopPeriodicEvents;
#if defined(__BLOCKS__)
+ (nullable id)addGlobalMonitorForEventsMatchingMask:(NSEventMask)mask
                                             handler:(void (^)(NSEvent *event))block API_AVAILABLE(macos(10.6));
+ (nullable id)addLocalMonitorForEventsMatchingMask:(NSEventMask)mask
                                            handler:(NSEvent *_Nullable (^)(NSEvent *event))block
    API_AVAILABLE(macos(10.6));
+ (void)removeMonitor:(id)eventMonitor API_AVAILABLE(macos(10.6));
#endif
/* The monitor methods above are declared only when the compiler defines __BLOCKS__. The local
   handler returns an NSEvent or nil, the global one returns nothing; each add call returns a
   nullable token that must be kept and later passed to removeMonitor:. */
@end

enum {
    /* Anonymous enum of int constants, consecutive from 0xF700 in the Unicode Private Use Area, so
       they never coincide with an assigned character; compare a unichar from characters against
       them. The four arrows take 0xF700 to 0xF703, and Fn for n from 1 to 35 is 0xF703 + n, so F12
       = 0xF703 + 12 = 0xF70F. */
    NSUpArrowFunctionKey = 0xF700,
    NSDownArrowFunctionKey = 0xF701,
    NSLeftArrowFunctionKey = 0xF702,
    NSRightArrowFunctionKey = 0xF703,
    NSF1FunctionKey = 0xF704,
    NSF2FunctionKey = 0xF705,
    NSF3FunctionKey = 0xF706,
    NSF4FunctionKey = 0xF707,
    NSF5FunctionKey = 0xF708,
    NSF6FunctionKey = 0xF709,
    NSF7FunctionKey = 0xF70A,
    NSF8FunctionKey = 0xF70B,
    NSF9FunctionKey = 0xF70C,
    NSF10FunctionKey = 0xF70D,
    NSF11FunctionKey = 0xF70E,
    NSF12FunctionKey = 0xF70F,
    NSF13FunctionKey = 0xF710,
    NSF14FunctionKey = 0xF711,
    NSF15FunctionKey = 0xF712,
    NSF16FunctionKey = 0xF713,
    NSF17FunctionKey = 0xF714,
    NSF18FunctionKey = 0xF715,
    NSF19FunctionKey = 0xF716,
    NSF20FunctionKey = 0xF717,
    NSF21FunctionKey = 0xF718,
    NSF22FunctionKey = 0xF719,
    NSF23FunctionKey = 0xF71A,
    NSF24FunctionKey = 0xF71B,
    NSF25FunctionKey = 0xF71C,
    NSF26FunctionKey = 0xF71D,
    NSF27FunctionKey = 0xF71E,
    NSF28FunctionKey = 0xF71F,
    NSF29FunctionKey = 0xF720,
    NSF30FunctionKey = 0xF721,
    NSF31FunctionKey = 0xF722,
    NSF32FunctionKey = 0xF723,
    NSF33FunctionKey = 0xF724,
    NSF34FunctionKey = 0xF725,
    NSF35FunctionKey = 0xF726,
    /* After F35 at 0xF726 the editing and navigation keys continue the same run from 0xF727 to
       0xF747 with no gaps, so a range test 0xF700 <= c && c <= 0xF747 matches every key declared
       here. */
    NSInsertFunctionKey = 0xF727,
    NSDeleteFunctionKey = 0xF728,
    NSHomeFunctionKey = 0xF729,
    NSBeginFunctionKey = 0xF72A,
    NSEndFunctionKey = 0xF72B,
    NSPageUpFunctionKey = 0xF72C,
    NSPageDownFunctionKey = 0xF72D,
    NSPrintScreenFunctionKey = 0xF72E,
    NSScrollLockFunctionKey = 0xF72F,
    NSPauseFunctionKey = 0xF730,
    NSSysReqFunctionKey = 0xF731,
    NSBreakFunctionKey = 0xF732,
    NSResetFunctionKey = 0xF733,
    NSStopFunctionKey = 0xF734,
    NSMenuFunctionKey = 0xF735,
    NSUserFunctionKey = 0xF736,
    NSSystemFunctionKey = 0xF737,
    NSPrintFunctionKey = 0xF738,
    NSClearLineFunctionKey = 0xF739,
    NSClearDisplayFunctionKey = 0xF73A,
    NSInsertLineFunctionKey = 0xF73B,
    NSDeleteLineFunctionKey = 0xF73C,
    NSInsertCharFunctionKey = 0xF73D,
    NSDeleteCharFunctionKey = 0xF73E,
    NSPrevFunctionKey = 0xF73F,
    NSNextFunctionKey = 0xF740,
    NSSelectFunctionKey = 0xF741,
    NSExecuteFunctionKey = 0xF742,
    NSUndoFunctionKey = 0xF743,
    NSRedoFunctionKey = 0xF744,
    NSFindFunctionKey = 0xF745,
    NSHelpFunctionKey = 0xF746,
    NSModeSwitchFunctionKey = 0xF747
};

/* Ends the nonnull region opened at the top of the file. */
NS_ASSUME_NONNULL_END
