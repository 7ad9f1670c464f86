/* SCNLight.h: lights attached to nodes: ambient, omnidirectional, directional and spot lights, and their shadows. */
#import <SceneKit/SceneKitTypes.h>

/* Every pointer below not marked nullable is nonnull; only name may be nil. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *SCNLightType NS_STRING_ENUM;
/* Light types are NSString constants and type is a copy property of that string type, so assign
   one of these; IES and Probe need macOS 10.12 / iOS 10. */
SCN_EXTERN SCNLightType const SCNLightTypeAmbient;
SCN_EXTERN SCNLightType const SCNLightTypeOmni;
SCN_EXTERN SCNLightType const SCNLightTypeDirectional;
SCN_EXTERN SCNLightType const SCNLightTypeSpot;
SCN_EXTERN SCNLightType const SCNLightTypeIES API_AVAILABLE(macos(10.12), ios(10.0));
SCN_EXTERN SCNLightType const SCNLightTypeProbe API_AVAILABLE(macos(10.12), ios(10.0));

typedef NS_ENUM(NSInteger, SCNShadowMode) {
    /* Values are explicit, 0 to 2, with Forward as 0, so a zeroed shadowMode reads as Forward. */
    SCNShadowModeForward = 0,
    SCNShadowModeDeferred = 1,
    SCNShadowModeModulated = 2
} API_AVAILABLE(macos(10.10), ios(8.0));

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNLight : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)light;
@property (nonatomic, copy) SCNLightType type;
/* Typed id, so the compiler accepts any object here; shadowColor below is typed the same way and
   gets no type check either. */
@property (nonatomic, retain) id color;
/* temperature and intensity need macOS 10.12 / iOS 10, later than SCNLight itself. */
@property (nonatomic) CGFloat temperature API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic) CGFloat intensity API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic, copy, nullable) NSString *name;
@property (nonatomic) BOOL castsShadow;
@property (nonatomic, retain) id shadowColor;
@property (nonatomic) CGFloat shadowRadius;
@property (nonatomic) SCNShadowMode shadowMode;
@property (nonatomic) CGFloat attenuationStartDistance;
@property (nonatomic) CGFloat attenuationEndDistance;
@property (nonatomic) CGFloat spotInnerAngle;
@property (nonatomic) CGFloat spotOuterAngle;
/* Same NSUInteger mask type as SCNNode.categoryBitMask and SCNCamera.categoryBitMask, so the three
   take bit patterns from one shared set. */
@property (nonatomic) NSUInteger categoryBitMask;
@end

NS_ASSUME_NONNULL_END
