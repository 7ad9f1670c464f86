/* SCNGeometry.h: geometry: vertex sources and primitive elements, with the materials that render them. */
#import <SceneKit/SceneKitTypes.h>
#import <SceneKit/SCNBoundingVolume.h>

/* Forward declarations let SCNGeometry name these three classes before their interfaces below;
   SCNMaterial's interface is not imported here, so code that uses its members must import
   SCNMaterial.h itself. */
@class SCNMaterial, SCNGeometrySource, SCNGeometryElement;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, SCNGeometryPrimitiveType) {
    /* Every value is written out, 0 to 4, so stored numbers keep their meaning; Polygon (4) exists
       only from macOS 10.12 / iOS 10, later than the rest, and older targets must not pass it. */
    SCNGeometryPrimitiveTypeTriangles = 0,
    SCNGeometryPrimitiveTypeTriangleStrip = 1,
    SCNGeometryPrimitiveTypeLine = 2,
    SCNGeometryPrimitiveTypePoint = 3,
    SCNGeometryPrimitiveTypePolygon API_AVAILABLE(macos(10.12), ios(10.0)) = 4
} API_AVAILABLE(macos(10.8), ios(8.0));

/* The semantic type is a plain NSString, so the compiler accepts any string where one is expected;
   pass the four constants below rather than text typed by hand. */
typedef NSString *SCNGeometrySourceSemantic NS_STRING_ENUM;

SCN_EXTERN SCNGeometrySourceSemantic const SCNGeometrySourceSemanticVertex;
SCN_EXTERN SCNGeometrySourceSemantic const SCNGeometrySourceSemanticNormal;
SCN_EXTERN SCNGeometrySourceSemantic const SCNGeometrySourceSemanticColor;
SCN_EXTERN SCNGeometrySourceSemantic const SCNGeometrySourceSemanticTexcoord;

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNGeometry : NSObject <NSCopying, NSSecureCoding, SCNBoundingVolume>
+ (instancetype)geometry;
+ (instancetype)geometryWithSources:(NSArray<SCNGeometrySource *> *)sources elements:(nullable NSArray<SCNGeometryElement *> *)elements;
@property (nonatomic, copy, nullable) NSString *name;
/* Declared copy: assigning a mutable array stores a snapshot, so later edits to that array never
   reach the geometry; change the list in place with insertMaterial:atIndex: and
   removeMaterialAtIndex:. */
@property (nonatomic, copy) NSArray<SCNMaterial *> *materials;
/* Unlike materials this is retained, not copied, and may be nil, so reading it needs a nil check. */
@property (nonatomic, retain, nullable) SCNMaterial *firstMaterial;
- (void)insertMaterial:(SCNMaterial *)material atIndex:(NSUInteger)index;
- (void)removeMaterialAtIndex:(NSUInteger)index;
- (nullable SCNMaterial *)materialWithName:(NSString *)name;
/* Readonly, like the elements below: sources and elements come in through
   geometryWithSources:elements: and have no setter afterwards. */
@property (nonatomic, readonly) NSArray<SCNGeometrySource *> *geometrySources;
@property (nonatomic, readonly) NSArray<SCNGeometryElement *> *geometryElements;
@property (nonatomic, readonly) NSInteger geometryElementCount;
- (NSArray<SCNGeometrySource *> *)geometrySourcesForSemantic:(SCNGeometrySourceSemantic)semantic;
- (SCNGeometryElement *)geometryElementAtIndex:(NSInteger)elementIndex;
/* NSUInteger, so 0 is the lowest level and assigning -1 wraps around to the largest unsigned value
   instead of failing. */
@property (nonatomic) NSUInteger subdivisionLevel;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNGeometrySource : NSObject <NSSecureCoding>
+ (instancetype)geometrySourceWithData:(NSData *)data semantic:(SCNGeometrySourceSemantic)semantic vectorCount:(NSInteger)vectorCount floatComponents:(BOOL)floatComponents componentsPerVector:(NSInteger)componentsPerVector bytesPerComponent:(NSInteger)bytesPerComponent dataOffset:(NSInteger)offset dataStride:(NSInteger)stride;
+ (instancetype)geometrySourceWithVertices:(const SCNVector3 *)vertices count:(NSInteger)count;
+ (instancetype)geometrySourceWithNormals:(const SCNVector3 *)normals count:(NSInteger)count;
+ (instancetype)geometrySourceWithTextureCoordinates:(const CGPoint *)texcoord count:(NSInteger)count;
@property (nonatomic, readonly) NSData *data;
@property (nonatomic, readonly) SCNGeometrySourceSemantic semantic;
@property (nonatomic, readonly) NSInteger vectorCount;
@property (nonatomic, readonly) BOOL floatComponents;
@property (nonatomic, readonly) NSInteger componentsPerVector;
/* These fields describe how vectors sit in data: for float positions interleaved with float
   normals, componentsPerVector is 3, bytesPerComponent 4 and dataStride 24, with dataOffset 0 for
   the vertex source and 12 for the normal source. */
@property (nonatomic, readonly) NSInteger bytesPerComponent;
@property (nonatomic, readonly) NSInteger dataOffset;
/* Vector i starts at byte dataOffset + i * dataStride; in the example above, normal 2 starts at 12
   + 2 * 24 = 60, and the data must hold at least vectorCount strides. */
@property (nonatomic, readonly) NSInteger dataStride;
@end

API_AVAILABLE(macos(10.8), ios(8.0))
@interface SCNGeometryElement : NSObject <NSSecureCoding>
+ (instancetype)geometryElementWithData:(nullable NSData *)data primitiveType:(SCNGeometryPrimitiveType)primitiveType primitiveCount:(NSInteger)primitiveCount bytesPerIndex:(NSInteger)bytesPerIndex;
@property (nonatomic, readonly) NSData *data;
@property (nonatomic, readonly) SCNGeometryPrimitiveType primitiveType;
/* primitiveCount counts primitives, not indices: for Triangles each takes three indices, so 2
   triangles with a bytesPerIndex of 2 need 2 * 3 * 2 = 12 bytes of data. */
@property (nonatomic, readonly) NSInteger primitiveCount;
@property (nonatomic, readonly) NSInteger bytesPerIndex;
/* Settable, unlike the fields above, and needs macOS 10.13 / iOS 11, later than the class itself. */
@property (nonatomic) CGFloat pointSize API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
