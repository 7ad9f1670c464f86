/* UIKey.h: a key of a hardware keyboard as a press reports it: the characters it types, with and without its
 * modifiers, the modifiers held, and its HID usage code. */
#import <Foundation/Foundation.h>
#import <UIKit/UICommand.h>
#import <UIKit/UIKeyConstants.h>
#import <UIKit/UIKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(13.4), tvos(13.4)) API_UNAVAILABLE(watchos)
@interface UIKey : NSObject <NSCopying, NSCoding>
@property (nonatomic, readonly) NSString *characters;
@property (nonatomic, readonly) NSString *charactersIgnoringModifiers;
@property (nonatomic, readonly) UIKeyModifierFlags modifierFlags;
@property (nonatomic, readonly) UIKeyboardHIDUsage keyCode;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;
@end

NS_ASSUME_NONNULL_END
