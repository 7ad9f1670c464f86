/* SCNMaterialProperty.h: one visual property of a material: its contents (a color, an image, a layer...), intensity,
   texture transform, wrapping and filtering. */
#import <SceneKit/SceneKitTypes.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SCNFilterMode) {
    /* None is 0, so a zeroed filter field reads as None. */
    SCNFilterModeNone = 0,
    SCNFilterModeNearest = 1,
    SCNFilterModeLinear = 2
} API_AVAILABLE(macos(10.9), ios(8.0));

typedef NS_ENUM(NSInteger, SCNWrapMode) {
    /* Values start at 1: a zeroed wrapS or wrapT matches no case of this enum. */
    SCNWrapModeClamp = 1,
    SCNWrapModeRepeat = 2,
    SCNWrapModeClampToBorder = 3,
    SCNWrapModeMirror = 4
} API_AVAILABLE(macos(10.9), ios(8.0));

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNMaterialProperty : NSObject <NSSecureCoding>
+ (instancetype)materialPropertyWithContents:(id)contents API_AVAILABLE(macos(10.9), ios(8.0));
/* Typed id, retained and nullable, so any object or nil is accepted with no compiler type check. */
@property (nonatomic, retain, nullable) id contents;
@property (nonatomic) CGFloat intensity;
@property (nonatomic) SCNFilterMode minificationFilter;
@property (nonatomic) SCNFilterMode magnificationFilter;
@property (nonatomic) SCNFilterMode mipFilter;
@property (nonatomic) SCNMatrix4 contentsTransform;
@property (nonatomic) SCNWrapMode wrapS;
@property (nonatomic) SCNWrapMode wrapT;
/* A plain NSInteger channel, the same type that SCNHitTestResult's
   textureCoordinatesWithMappingChannel: takes. */
@property (nonatomic) NSInteger mappingChannel;
@property (nonatomic) CGFloat maxAnisotropy;
@end

NS_ASSUME_NONNULL_END
