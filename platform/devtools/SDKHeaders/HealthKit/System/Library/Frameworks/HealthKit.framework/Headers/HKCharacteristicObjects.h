/* HKCharacteristicObjects.h: the objects that carry the user's characteristics read from the health store. */
#import <HealthKit/HKDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKBiologicalSexObject : NSObject <NSCopying, NSSecureCoding>
@property (readonly) HKBiologicalSex biologicalSex;
/* Each object wraps one value from HKDefines.h, where NotSet is 0. Conforming to NSCopying and
   NSSecureCoding lets the object be copied and archived. */
@end

API_AVAILABLE(ios(8.0), watchos(2.0), macos(13.0))
@interface HKBloodTypeObject : NSObject <NSCopying, NSSecureCoding>
@property (readonly) HKBloodType bloodType;
/* The bloodType raw values run from 0 for NotSet through 8 for ONegative. */
@end

API_AVAILABLE(ios(9.0), watchos(2.0), macos(13.0))
@interface HKFitzpatrickSkinTypeObject : NSObject <NSCopying, NSSecureCoding>
@property (readonly) HKFitzpatrickSkinType skinType;
/* Requires iOS 9, later than the sex and blood type objects. The skinType raw value equals the
   type number, for example 3 for type III. */
@end

API_AVAILABLE(ios(10.0), watchos(3.0), macos(13.0))
@interface HKWheelchairUseObject : NSObject <NSCopying, NSSecureCoding>
@property (readonly) HKWheelchairUse wheelchairUse;
/* Requires iOS 10 and watchOS 3. The wheelchairUse value is 2 for Yes, so do not treat it as a
   BOOL. */
@end

NS_ASSUME_NONNULL_END
