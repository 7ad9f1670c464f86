/* UnicodeUtilities.h: translating virtual key codes into Unicode text with a keyboard layout, and comparing Unicode
   text by the collation rules of the current locale or of none. */
#ifndef __UNICODEUTILITIES__
#define __UNICODEUTILITIES__

#include <MacTypes.h>
#include <CoreFoundation/CFBase.h>

/* Declared without a body, so callers only hold pointers to a layout, as UCKeyTranslate takes. */
typedef struct UCKeyboardLayout UCKeyboardLayout;

/* One of these values goes in UCKeyTranslate's keyAction argument. */
enum {
    kUCKeyActionDown = 0,
    kUCKeyActionUp = 1,
    kUCKeyActionAutoKey = 2,
    kUCKeyActionDisplay = 3
};

enum {
    /* Bit is the bit position; Mask is the value 1 << 0 = 1 that is OR-ed into
       keyTranslateOptions. */
    kUCKeyTranslateNoDeadKeysBit = 0,
    kUCKeyTranslateNoDeadKeysMask = 1UL << kUCKeyTranslateNoDeadKeysBit
};

typedef UInt32 UCCollateOptions;

enum {
    kUCCollateComposeInsensitiveMask = 1UL << 1,
    kUCCollateWidthInsensitiveMask = 1UL << 2,
    kUCCollateCaseInsensitiveMask = 1UL << 3,
    kUCCollateDiacritInsensitiveMask = 1UL << 4,
    kUCCollatePunctuationSignificantMask = 1UL << 15,
    kUCCollateDigitsOverrideMask = 1UL << 16,
    kUCCollateDigitsAsNumberMask = 1UL << 17
};

/* Equals 2 | 4 = 6; adding case and diacritic insensitivity gives 6 | 8 | 16 = 30. */
enum {
    kUCCollateStandardOptions = kUCCollateComposeInsensitiveMask | kUCCollateWidthInsensitiveMask
};

/* Text lengths count UniChar units, not bytes, and the result comes back through the equivalent
   and order pointers. */
CF_EXTERN_C_BEGIN
OSStatus UCCompareTextDefault(UCCollateOptions options, const UniChar *text1Ptr, UniCharCount text1Length,
                              const UniChar *text2Ptr, UniCharCount text2Length, Boolean *equivalent, SInt32 *order);
OSStatus UCCompareTextNoLocale(UCCollateOptions options, const UniChar *text1Ptr, UniCharCount text1Length,
                               const UniChar *text2Ptr, UniCharCount text2Length, Boolean *equivalent, SInt32 *order);
/* deadKeyState is a non-const pointer, so the call can read and update it, and the caller keeps
   one variable across successive key events. unicodeString must hold maxStringLength UniChars, and
   actualStringLength reports how many were written. */
OSStatus UCKeyTranslate(const UCKeyboardLayout *keyLayoutPtr, UInt16 virtualKeyCode, UInt16 keyAction,
                        UInt32 modifierKeyState, UInt32 keyboardType, OptionBits keyTranslateOptions,
                        UInt32 *deadKeyState, UniCharCount maxStringLength, UniCharCount *actualStringLength,
                        UniChar unicodeString[]);
CF_EXTERN_C_END

#endif /* __UNICODEUTILITIES__ */
