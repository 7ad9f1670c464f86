/* CAValueFunction.h: functions that property animations apply to their interpolated values (rotations, scales). */
#import <QuartzCore/CABase.h>
#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *CAValueFunctionName NS_TYPED_ENUM;

/* The animation's interpolated number or array is passed through the named function to make a
   CATransform3D; an unknown name gives nil. */
API_AVAILABLE(macos(10.6), ios(3.0))
@interface CAValueFunction : NSObject <NSSecureCoding>
+ (nullable instancetype)functionWithName:(CAValueFunctionName)name;
@property (readonly) CAValueFunctionName name;
@end

CA_EXTERN CAValueFunctionName const kCAValueFunctionRotateX API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionRotateY API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionRotateZ API_AVAILABLE(macos(10.6), ios(3.0));
/* Scale and Translate take three numbers, x, y and z; the single-axis forms take one. */
CA_EXTERN CAValueFunctionName const kCAValueFunctionScale API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionScaleX API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionScaleY API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionScaleZ API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionTranslate API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionTranslateX API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionTranslateY API_AVAILABLE(macos(10.6), ios(3.0));
CA_EXTERN CAValueFunctionName const kCAValueFunctionTranslateZ API_AVAILABLE(macos(10.6), ios(3.0));

NS_ASSUME_NONNULL_END
