/* GLKEffectPropertyTransform.h: the model-view and projection matrices of an effect, and the normal matrix derived
 * from them. */
#import <GLKit/GLKEffectProperty.h>
#include <GLKit/GLKMath.h>

NS_ASSUME_NONNULL_BEGIN

GLK_DEPRECATED
@interface GLKEffectPropertyTransform : GLKEffectProperty
@property (nonatomic, assign) GLKMatrix4 modelviewMatrix;
@property (nonatomic, assign) GLKMatrix4 projectionMatrix;
@property (nonatomic, readonly) GLKMatrix3 normalMatrix;
@end

NS_ASSUME_NONNULL_END
