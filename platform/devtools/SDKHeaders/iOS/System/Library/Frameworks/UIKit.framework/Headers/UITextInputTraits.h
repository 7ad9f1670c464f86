/* UITextInputTraits.h: the keyboard and input behaviour of text input views. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

/* From here to NS_ASSUME_NONNULL_END at the bottom of the file, every object pointer is treated as
   nonnull unless it is marked otherwise. That is why textContentType and passwordRules carry
   explicit null_unspecified and nullable marks. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UITextAutocapitalizationType) {
    /* No case has an explicit value, so the cases count up from 0: None is 0, Words 1, Sentences 2
       and AllCharacters 3. Inserting a case in the middle would shift the raw value of every case
       after it. */
    UITextAutocapitalizationTypeNone,
    UITextAutocapitalizationTypeWords,
    UITextAutocapitalizationTypeSentences,
    UITextAutocapitalizationTypeAllCharacters,
};

/* Default, No and Yes are 0, 1 and 2, so this is a three-state setting rather than a BOOL: Default
   is neither No nor Yes. The spell-checking, smart-quotes, smart-dashes and smart-insert-delete
   types below repeat the same three-state shape with the same numbers. */
typedef NS_ENUM(NSInteger, UITextAutocorrectionType) {
    UITextAutocorrectionTypeDefault,
    UITextAutocorrectionTypeNo,
    UITextAutocorrectionTypeYes,
};

typedef NS_ENUM(NSInteger, UIKeyboardType) {
    /* UIKeyboardTypeAlphabet is declared last but takes no new number. It equals ASCIICapable,
       which is 1, so a switch over this type cannot hold separate case labels for both, because C
       rejects duplicate case values. */
    UIKeyboardTypeDefault,
    UIKeyboardTypeASCIICapable,
    UIKeyboardTypeNumbersAndPunctuation,
    UIKeyboardTypeURL,
    UIKeyboardTypeNumberPad,
    UIKeyboardTypePhonePad,
    UIKeyboardTypeNamePhonePad,
    UIKeyboardTypeEmailAddress,
    UIKeyboardTypeDecimalPad API_AVAILABLE(ios(4.1)),
    UIKeyboardTypeTwitter API_AVAILABLE(ios(5.0)),
    UIKeyboardTypeWebSearch API_AVAILABLE(ios(7.0)),
    UIKeyboardTypeASCIICapableNumberPad API_AVAILABLE(ios(10.0)),
    UIKeyboardTypeAlphabet = UIKeyboardTypeASCIICapable,
};

typedef NS_ENUM(NSInteger, UIReturnKeyType) {
    /* The twelve cases run from Default at 0 to Continue at 11. Only Continue carries a later
       availability mark than the rest, so code that targets older systems must guard its use. */
    UIReturnKeyDefault,
    UIReturnKeyGo,
    UIReturnKeyGoogle,
    UIReturnKeyJoin,
    UIReturnKeyNext,
    UIReturnKeyRoute,
    UIReturnKeySearch,
    UIReturnKeySend,
    UIReturnKeyYahoo,
    UIReturnKeyDone,
    UIReturnKeyEmergencyCall,
    UIReturnKeyContinue API_AVAILABLE(ios(9.0)),
};

typedef NS_ENUM(NSInteger, UITextSpellCheckingType) {
    UITextSpellCheckingTypeDefault,
    UITextSpellCheckingTypeNo,
    UITextSpellCheckingTypeYes,
} API_AVAILABLE(ios(5.0));

typedef NS_ENUM(NSInteger, UITextSmartQuotesType) {
    UITextSmartQuotesTypeDefault,
    UITextSmartQuotesTypeNo,
    UITextSmartQuotesTypeYes,
} API_AVAILABLE(ios(11.0));

typedef NS_ENUM(NSInteger, UITextSmartDashesType) {
    UITextSmartDashesTypeDefault,
    UITextSmartDashesTypeNo,
    UITextSmartDashesTypeYes,
} API_AVAILABLE(ios(11.0));

typedef NS_ENUM(NSInteger, UITextSmartInsertDeleteType) {
    UITextSmartInsertDeleteTypeDefault,
    UITextSmartInsertDeleteTypeNo,
    UITextSmartInsertDeleteTypeYes,
} API_AVAILABLE(ios(11.0));

typedef NS_ENUM(NSInteger, UIKeyboardAppearance) {
    /* Alert is an alias of Dark and shares its value 1, in the same way Alphabet aliases a
       keyboard type. Light is 2. */
    UIKeyboardAppearanceDefault,
    UIKeyboardAppearanceDark API_AVAILABLE(ios(7.0)),
    UIKeyboardAppearanceLight API_AVAILABLE(ios(7.0)),
    UIKeyboardAppearanceAlert = UIKeyboardAppearanceDark,
};

/* UITextContentType is only an NSString pointer; NS_TYPED_ENUM groups the string constants below
   into one named type. Their string values are defined in the UIKit binary rather than in this
   header, so callers use the constants and never write their own literals. */
typedef NSString *UITextContentType NS_TYPED_ENUM;
UIKIT_EXTERN UITextContentType const UITextContentTypeName API_AVAILABLE(ios(10.0));
UIKIT_EXTERN UITextContentType const UITextContentTypeEmailAddress API_AVAILABLE(ios(10.0));
UIKIT_EXTERN UITextContentType const UITextContentTypeTelephoneNumber API_AVAILABLE(ios(10.0));
UIKIT_EXTERN UITextContentType const UITextContentTypeURL API_AVAILABLE(ios(10.0));
UIKIT_EXTERN UITextContentType const UITextContentTypeUsername API_AVAILABLE(ios(11.0));
UIKIT_EXTERN UITextContentType const UITextContentTypePassword API_AVAILABLE(ios(11.0));
UIKIT_EXTERN UITextContentType const UITextContentTypeNewPassword API_AVAILABLE(ios(12.0));
UIKIT_EXTERN UITextContentType const UITextContentTypeOneTimeCode API_AVAILABLE(ios(12.0));

/* The rules a generated password must follow, in the descriptor syntax of password managers
 * ("required: lower; required: digit; minlength: 8;"). */
UIKIT_EXTERN_CLASS API_AVAILABLE(ios(12.0)) API_UNAVAILABLE(watchos)
@interface UITextInputPasswordRules : NSObject <NSSecureCoding, NSCopying>
@property (nonatomic, readonly) NSString *passwordRulesDescriptor;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
+ (instancetype)passwordRulesWithDescriptor:(NSString *)passwordRulesDescriptor;
/* Because init and new are NS_UNAVAILABLE, the class method that takes a descriptor is the only
   declared way to build an instance. The descriptor cannot be changed afterwards, because its
   property is readonly. */
@end

@protocol UITextInputTraits <NSObject>
@optional
@property (nonatomic) UITextAutocapitalizationType autocapitalizationType;
/* Every trait in this protocol is @optional. A caller holding only an id<UITextInputTraits> should
   therefore check respondsToSelector: before sending one, because sending an optional message that
   the object does not implement raises an unrecognized-selector exception. */
@property (nonatomic) UITextAutocorrectionType autocorrectionType;
@property (nonatomic) UITextSpellCheckingType spellCheckingType API_AVAILABLE(ios(5.0));
@property (nonatomic) UITextSmartQuotesType smartQuotesType API_AVAILABLE(ios(11.0));
@property (nonatomic) UITextSmartDashesType smartDashesType API_AVAILABLE(ios(11.0));
@property (nonatomic) UITextSmartInsertDeleteType smartInsertDeleteType API_AVAILABLE(ios(11.0));
@property (nonatomic) UIKeyboardType keyboardType;
@property (nonatomic) UIKeyboardAppearance keyboardAppearance;
@property (nonatomic) UIReturnKeyType returnKeyType;
@property (nonatomic) BOOL enablesReturnKeyAutomatically;
/* The getter is renamed, so the value is read with isSecureTextEntry, while the setter keeps the
   name setSecureTextEntry:. */
@property (nonatomic, getter=isSecureTextEntry) BOOL secureTextEntry;
/* null_unspecified leaves the nullability of this one property open, unlike the nonnull default
   that applies around it. */
@property (null_unspecified, nonatomic, copy) UITextContentType textContentType API_AVAILABLE(ios(10.0));
/* nullable makes nil a valid value here. The copy attribute pairs with the NSCopying conformance
   that UITextInputPasswordRules declares above. */
@property (nullable, nonatomic, copy) UITextInputPasswordRules *passwordRules API_AVAILABLE(ios(12.0));
@end

NS_ASSUME_NONNULL_END
