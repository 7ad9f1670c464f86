/* SCNParametricGeometry.h: geometry built from parameters: planes, boxes, pyramids, cones, cylinders, spheres, tubes,
   capsules, tori, floors, extruded text and extruded Bézier paths. */
#import <SceneKit/SCNGeometry.h>

/* Every pointer not marked nullable is nonnull; the text string, font and the paths are the
   nullable ones. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNPlane : SCNGeometry
+ (instancetype)planeWithWidth:(CGFloat)width height:(CGFloat)height;
/* Each class here subclasses SCNGeometry, keeping its materials and sources; factory arguments
   reappear as settable properties, so planeWithWidth:2 height:1 leaves width 2 and height 1,
   changeable later. */
@property (nonatomic) CGFloat width;
@property (nonatomic) CGFloat height;
/* Segment counts are NSInteger, a signed type, and stay separate from the width and height they
   divide. */
@property (nonatomic) NSInteger widthSegmentCount;
@property (nonatomic) NSInteger heightSegmentCount;
@property (nonatomic) CGFloat cornerRadius;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNBox : SCNGeometry
+ (instancetype)boxWithWidth:(CGFloat)width height:(CGFloat)height length:(CGFloat)length chamferRadius:(CGFloat)chamferRadius;
@property (nonatomic) CGFloat width;
@property (nonatomic) CGFloat height;
@property (nonatomic) CGFloat length;
/* chamferRadius sits beside the box's three dimensions and is passed as the factory's fourth
   argument. */
@property (nonatomic) CGFloat chamferRadius;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNPyramid : SCNGeometry
+ (instancetype)pyramidWithWidth:(CGFloat)width height:(CGFloat)height length:(CGFloat)length;
@property (nonatomic) CGFloat width;
@property (nonatomic) CGFloat height;
@property (nonatomic) CGFloat length;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNCylinder : SCNGeometry
+ (instancetype)cylinderWithRadius:(CGFloat)radius height:(CGFloat)height;
@property (nonatomic) CGFloat radius;
@property (nonatomic) CGFloat height;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNCone : SCNGeometry
+ (instancetype)coneWithTopRadius:(CGFloat)topRadius bottomRadius:(CGFloat)bottomRadius height:(CGFloat)height;
@property (nonatomic) CGFloat topRadius;
@property (nonatomic) CGFloat bottomRadius;
@property (nonatomic) CGFloat height;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNSphere : SCNGeometry
+ (instancetype)sphereWithRadius:(CGFloat)radius;
@property (nonatomic) CGFloat radius;
/* Custom getter: read as sphere.isGeodesic; segmentCount is a separate NSInteger. */
@property (nonatomic, getter=isGeodesic) BOOL geodesic;
@property (nonatomic) NSInteger segmentCount;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNTube : SCNGeometry
+ (instancetype)tubeWithInnerRadius:(CGFloat)innerRadius outerRadius:(CGFloat)outerRadius height:(CGFloat)height;
/* Both radii are independent CGFloats, set by the factory and settable afterwards. */
@property (nonatomic) CGFloat innerRadius;
@property (nonatomic) CGFloat outerRadius;
@property (nonatomic) CGFloat height;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNCapsule : SCNGeometry
+ (instancetype)capsuleWithCapRadius:(CGFloat)capRadius height:(CGFloat)height;
/* capRadius and height are the two arguments of capsuleWithCapRadius:height:. */
@property (nonatomic) CGFloat capRadius;
@property (nonatomic) CGFloat height;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNTorus : SCNGeometry
+ (instancetype)torusWithRingRadius:(CGFloat)ringRadius pipeRadius:(CGFloat)pipeRadius;
/* ringRadius and pipeRadius are the two arguments of torusWithRingRadius:pipeRadius:. */
@property (nonatomic) CGFloat ringRadius;
@property (nonatomic) CGFloat pipeRadius;
@end

API_AVAILABLE(macos(10.9), ios(8.0))
@interface SCNFloor : SCNGeometry
+ (instancetype)floor;
/* The floor factory takes no arguments; every size and reflection value is set through these
   properties afterwards. */
@property (nonatomic) CGFloat reflectivity;
@property (nonatomic) CGFloat reflectionFalloffStart;
@property (nonatomic) CGFloat reflectionFalloffEnd;
/* width and length need macOS 10.11 / iOS 9, while SCNFloor itself exists from macOS 10.9. */
@property (nonatomic) CGFloat width API_AVAILABLE(macos(10.11), ios(9.0));
@property (nonatomic) CGFloat length API_AVAILABLE(macos(10.11), ios(9.0));
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNText : SCNGeometry
+ (instancetype)textWithString:(nullable id)string extrusionDepth:(CGFloat)extrusionDepth;
/* Extrusion depth is the second factory argument and stays settable. */
@property (nonatomic) CGFloat extrusionDepth;
/* An NSString or an NSAttributedString. */
@property (nonatomic, copy, nullable) id string;
#if TARGET_OS_OSX
/* null_resettable: the setter accepts nil but the getter never returns nil; macOS uses NSFont,
   other platforms except watchOS UIFont, and watchOS declares no font property. */
@property (nonatomic, retain, null_resettable) NSFont *font;
#elif !TARGET_OS_WATCH
@property (nonatomic, retain, null_resettable) UIFont *font;
#endif
/* Custom getter: read as text.isWrapped; containerFrame is a CGRect next to it. */
@property (nonatomic, getter=isWrapped) BOOL wrapped;
@property (nonatomic) CGRect containerFrame;
/* Both modes are plain copied NSStrings, not a typed string enum, so the compiler accepts any text
   here. */
@property (nonatomic, copy) NSString *truncationMode;
@property (nonatomic, copy) NSString *alignmentMode;
@property (nonatomic) CGFloat chamferRadius;
#if TARGET_OS_OSX
/* Same split as font: NSBezierPath on macOS, UIBezierPath elsewhere, and on watchOS there is no
   chamferProfile at all. */
@property (nonatomic, copy, nullable) NSBezierPath *chamferProfile;
#elif !TARGET_OS_WATCH
@property (nonatomic, copy, nullable) UIBezierPath *chamferProfile;
#endif
@property (nonatomic) CGFloat flatness;
@end

typedef NS_ENUM(NSInteger, SCNChamferMode) {
    /* No values are written, so Both is 0, Front 1 and Back 2. */
    SCNChamferModeBoth,
    SCNChamferModeFront,
    SCNChamferModeBack
} API_AVAILABLE(macos(10.9), ios(8.0));

/* Needs macOS 10.9 / iOS 8; on watchOS neither branch applies, so SCNShape there has no factory or
   path, only extrusionDepth, chamferMode and chamferRadius. */
API_AVAILABLE(macos(10.9), ios(8.0))
@interface SCNShape : SCNGeometry
#if TARGET_OS_OSX
+ (instancetype)shapeWithPath:(nullable NSBezierPath *)path extrusionDepth:(CGFloat)extrusionDepth;
/* path and chamferProfile are copied on assignment and may be nil. */
@property (nonatomic, copy, nullable) NSBezierPath *path;
@property (nonatomic, copy, nullable) NSBezierPath *chamferProfile;
#elif !TARGET_OS_WATCH
+ (instancetype)shapeWithPath:(nullable UIBezierPath *)path extrusionDepth:(CGFloat)extrusionDepth;
@property (nonatomic, copy, nullable) UIBezierPath *path;
@property (nonatomic, copy, nullable) UIBezierPath *chamferProfile;
#endif
@property (nonatomic) CGFloat extrusionDepth;
@property (nonatomic) SCNChamferMode chamferMode;
@property (nonatomic) CGFloat chamferRadius;
@end

NS_ASSUME_NONNULL_END
