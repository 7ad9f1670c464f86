/* CLKTextProvider.h: the text of a complication template, shortened to fit where it is shown. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKit.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKTextProvider : NSObject <NSCopying>

+ (CLKTextProvider *)textProviderWithFormat:(NSString *)format, ... NS_FORMAT_FUNCTION(1, 2);

@property (nonatomic, retain, nullable) UIColor *tintColor;
/* Retained rather than copied, so an NSMutableString passed here stays shared with the caller and
   later edits to it show through. */
@property (nonatomic, retain, nullable) NSString *accessibilityLabel API_AVAILABLE(watchos(3.0));

@end

API_AVAILABLE(watchos(2.0)) API_UNAVAILABLE(ios)
@interface CLKSimpleTextProvider : CLKTextProvider

- (instancetype)initWithText:(NSString *)text API_AVAILABLE(watchos(6.0));
- (instancetype)initWithText:(NSString *)text shortText:(nullable NSString *)shortText API_AVAILABLE(watchos(6.0));
+ (instancetype)textProviderWithText:(NSString *)text;
+ (instancetype)textProviderWithText:(NSString *)text shortText:(nullable NSString *)shortText;

/* The initialisers arrive in watchOS 6.0; the factory methods with the same arguments carry no
   later availability and serve earlier systems. */
@property (nonatomic, copy) NSString *text;
/* The shorter form used where text does not fit; nil when there is none. */
@property (nonatomic, copy, nullable) NSString *shortText;

@end

NS_ASSUME_NONNULL_END
