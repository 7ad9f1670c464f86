/* XCUIKeyboardKeys.h: the keys and modifier keys UI tests type with. */
#import <Foundation/Foundation.h>
#import <XCTest/XCTestDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, XCUIKeyModifierFlags) {
    /* Each option is a single bit, and options combine with |: Command | Shift is 16 | 2 = 18, and
       None, being 0, means no modifier. AlphaShift and Alternate reuse the bits of CapsLock and
       Option, so a switch that names both members of such a pair has duplicate case values and
       will not compile. */
    XCUIKeyModifierNone = 0,
    XCUIKeyModifierCapsLock = (1UL << 0),
    XCUIKeyModifierShift = (1UL << 1),
    XCUIKeyModifierControl = (1UL << 2),
    XCUIKeyModifierOption = (1UL << 3),
    XCUIKeyModifierCommand = (1UL << 4),
    XCUIKeyModifierFunction = (1UL << 5),
    XCUIKeyModifierAlphaShift = XCUIKeyModifierCapsLock,
    XCUIKeyModifierAlternate = XCUIKeyModifierOption,
};

/* An NSString typed as an extensible enum, so typeKey:modifierFlags: also accepts plain strings,
   such as a single character, as well as the constants declared below. */
typedef NSString *XCUIKeyboardKey NS_TYPED_EXTENSIBLE_ENUM;

/* These are exported constants whose string contents the framework defines; pass the constant
   rather than writing the string by hand. */
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyDelete;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyReturn;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyEnter;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyTab;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeySpace;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyEscape;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyUpArrow;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyDownArrow;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyLeftArrow;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyRightArrow;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF1;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF2;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF3;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF4;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF5;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF6;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF7;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF8;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF9;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF10;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF11;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF12;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF13;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF14;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF15;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF16;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF17;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF18;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyF19;
/* ForwardDelete removes the character after the insertion point, while Delete above removes the
   character before it. */
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyForwardDelete;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyHome;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyEnd;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyPageUp;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyPageDown;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyClear;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyHelp;
/* The modifier keys from here on can be typed as keys in their own right. To hold a modifier while
   another key is typed, pass the matching XCUIKeyModifierFlags bit instead. */
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyCapsLock;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyShift;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyControl;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyOption;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyCommand;
/* The Right variants name the modifier keys on the right side of the keyboard, distinct from the
   left-side keys above. */
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyRightShift;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyRightControl;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyRightOption;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeyRightCommand;
XCT_EXPORT XCUIKeyboardKey const XCUIKeyboardKeySecondaryFn;

NS_ASSUME_NONNULL_END
