/* SCNMaterial.h: materials: how a geometry's surface looks: its lighting model and visual properties. */
#import <SceneKit/SCNMaterialProperty.h>

NS_ASSUME_NONNULL_BEGIN

typedef NSString *SCNLightingModel NS_STRING_ENUM;
/* Lighting models are NSString constants; lightingModelName is a copy property of that type, so
   assign one of these five; PhysicallyBased needs macOS 10.12 / iOS 10. */
SCN_EXTERN SCNLightingModel const SCNLightingModelPhong;
SCN_EXTERN SCNLightingModel const SCNLightingModelBlinn;
SCN_EXTERN SCNLightingModel const SCNLightingModelLambert;
SCN_EXTERN SCNLightingModel const SCNLightingModelConstant;
SCN_EXTERN SCNLightingModel const SCNLightingModelPhysicallyBased API_AVAILABLE(macos(10.12), ios(10.0));

typedef NS_ENUM(NSInteger, SCNCullMode) {
    /* Back is 0, so a zeroed cullMode reads as Back. */
    SCNCullModeBack = 0,
    SCNCullModeFront = 1
} API_AVAILABLE(macos(10.9), ios(8.0));

typedef NS_ENUM(NSInteger, SCNTransparencyMode) {
    /* AOne is 0 and Default is defined as AOne, so both names have the value 0 and a switch
       statement cannot list them as separate cases. */
    SCNTransparencyModeAOne = 0,
    SCNTransparencyModeRGBZero = 1,
    SCNTransparencyModeSingleLayer = 2,
    SCNTransparencyModeDualLayer = 3,
    SCNTransparencyModeDefault = SCNTransparencyModeAOne
} API_AVAILABLE(macos(10.9), ios(8.0));

typedef NS_ENUM(NSInteger, SCNBlendMode) {
    /* Values are explicit, 0 to 6, with Alpha 0; the enum needs macOS 10.11 / iOS 9. */
    SCNBlendModeAlpha = 0,
    SCNBlendModeAdd = 1,
    SCNBlendModeSubtract = 2,
    SCNBlendModeMultiply = 3,
    SCNBlendModeScreen = 4,
    SCNBlendModeReplace = 5,
    SCNBlendModeMax = 6
} API_AVAILABLE(macos(10.11), ios(9.0));

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNMaterial : NSObject <NSCopying, NSSecureCoding>
+ (instancetype)material;
@property (nonatomic, copy, nullable) NSString *name;
/* Each visual property is a readonly object owned by the material: appearance changes by setting
   that object's contents or other fields, never by assigning a new property object. */
@property (nonatomic, readonly) SCNMaterialProperty *diffuse;
@property (nonatomic, readonly) SCNMaterialProperty *ambient;
@property (nonatomic, readonly) SCNMaterialProperty *specular;
@property (nonatomic, readonly) SCNMaterialProperty *emission;
@property (nonatomic, readonly) SCNMaterialProperty *transparent;
@property (nonatomic, readonly) SCNMaterialProperty *reflective;
@property (nonatomic, readonly) SCNMaterialProperty *multiply;
@property (nonatomic, readonly) SCNMaterialProperty *normal;
/* metalness and roughness need macOS 10.12 / iOS 10, later than the class. */
@property (nonatomic, readonly) SCNMaterialProperty *metalness API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic, readonly) SCNMaterialProperty *roughness API_AVAILABLE(macos(10.12), ios(10.0));
@property (nonatomic) CGFloat shininess;
@property (nonatomic) CGFloat transparency;
@property (nonatomic, copy) SCNLightingModel lightingModelName;
/* Custom getters: read these as material.isLitPerPixel and material.isDoubleSided, though the
   setters keep the plain names. */
@property (nonatomic, getter=isLitPerPixel) BOOL litPerPixel;
@property (nonatomic, getter=isDoubleSided) BOOL doubleSided;
@property (nonatomic) SCNCullMode cullMode;
@property (nonatomic) SCNTransparencyMode transparencyMode;
@property (nonatomic) BOOL locksAmbientWithDiffuse;
/* Depth writes and depth reads are two separate BOOLs, so either can be turned off without the
   other. */
@property (nonatomic) BOOL writesToDepthBuffer;
@property (nonatomic) BOOL readsFromDepthBuffer;
@property (nonatomic) SCNBlendMode blendMode API_AVAILABLE(macos(10.11), ios(9.0));
@end

NS_ASSUME_NONNULL_END
