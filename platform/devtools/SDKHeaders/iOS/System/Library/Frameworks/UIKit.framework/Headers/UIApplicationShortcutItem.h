/* UIApplicationShortcutItem.h: Home Screen quick actions: the items an app offers from its icon and their icons. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

/* Every pointer declared between here and NS_ASSUME_NONNULL_END is nonnull unless marked nullable,
   which is why, among the properties, only localizedSubtitle, icon, userInfo and
   targetContentIdentifier carry that keyword. */
NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIApplicationShortcutIconType) {
    /* Values are implicit and count up from zero in declaration order: Compose is 0, Share is 6,
       Prohibit is 7 and Update is 28, giving 29 icon types. The seven from Compose to Share date
       from iOS 9.0 and the 22 after them from iOS 9.1, so inserting a member anywhere but the end
       would shift every later value. */
    UIApplicationShortcutIconTypeCompose,
    UIApplicationShortcutIconTypePlay,
    UIApplicationShortcutIconTypePause,
    UIApplicationShortcutIconTypeAdd,
    UIApplicationShortcutIconTypeLocation,
    UIApplicationShortcutIconTypeSearch,
    UIApplicationShortcutIconTypeShare,
    UIApplicationShortcutIconTypeProhibit API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeContact API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeHome API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeMarkLocation API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeFavorite API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeLove API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeCloud API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeInvitation API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeConfirmation API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeMail API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeMessage API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeDate API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeTime API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeCapturePhoto API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeCaptureVideo API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeTask API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeTaskCompleted API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeAlarm API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeBookmark API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeShuffle API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeAudio API_AVAILABLE(ios(9.1)),
    UIApplicationShortcutIconTypeUpdate API_AVAILABLE(ios(9.1))
} API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos);

/* An icon comes from one of three class factories: a system icon type, a template image name, or,
   from iOS 13, a system image name. NSCopying lets it be held by the copy icon properties of the
   shortcut items below. */
API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface UIApplicationShortcutIcon : NSObject <NSCopying>
+ (instancetype)iconWithType:(UIApplicationShortcutIconType)type;
+ (instancetype)iconWithTemplateImageName:(NSString *)templateImageName;
+ (instancetype)iconWithSystemImageName:(NSString *)systemImageName API_AVAILABLE(ios(13.0));
@end

API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface UIApplicationShortcutItem : NSObject <NSCopying, NSMutableCopying>
- (instancetype)initWithType:(NSString *)type
              localizedTitle:(NSString *)localizedTitle
           localizedSubtitle:(nullable NSString *)localizedSubtitle
                        icon:(nullable UIApplicationShortcutIcon *)icon
                    userInfo:(nullable NSDictionary<NSString *, id<NSSecureCoding>> *)userInfo NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithType:(NSString *)type localizedTitle:(NSString *)localizedTitle;
/* type and localizedTitle are the two nonnull values that both initializers require, and the
   shorter initializer takes nothing else. */
@property (nonatomic, copy, readonly) NSString *type;
@property (nonatomic, copy, readonly) NSString *localizedTitle;
@property (nullable, nonatomic, copy, readonly) NSString *localizedSubtitle;
@property (nullable, nonatomic, copy, readonly) UIApplicationShortcutIcon *icon;
/* Keys are strings and each value conforms to NSSecureCoding, so the whole dictionary can be
   encoded with secure coding. */
@property (nullable, nonatomic, copy, readonly) NSDictionary<NSString *, id<NSSecureCoding>> *userInfo;
/* Held strong rather than copy and typed plain id. Neither initializer takes it, so code sets it
   through the writable redeclaration in UIMutableApplicationShortcutItem. */
@property (nullable, nonatomic, strong, readonly) id targetContentIdentifier API_AVAILABLE(ios(13.0));
@end

API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface UIMutableApplicationShortcutItem : UIApplicationShortcutItem
@property (nonatomic, copy) NSString *type;
/* The subclass redeclares each readonly property of UIApplicationShortcutItem as readwrite,
   keeping the same copy or strong attribute. The base class conforms to NSMutableCopying, the
   conventional way to get a writable item from an existing one. */
@property (nonatomic, copy) NSString *localizedTitle;
@property (nullable, nonatomic, copy) NSString *localizedSubtitle;
@property (nullable, nonatomic, copy) UIApplicationShortcutIcon *icon;
@property (nullable, nonatomic, copy) NSDictionary<NSString *, id<NSSecureCoding>> *userInfo;
@property (nullable, nonatomic, strong) id targetContentIdentifier API_AVAILABLE(ios(13.0));
@end

NS_ASSUME_NONNULL_END
