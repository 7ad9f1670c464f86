/* GLKEffectProperty.h: the base class of the groups of values an effect feeds to its shaders. */
#import <Foundation/Foundation.h>
#include <GLKit/GLKitBase.h>

GLK_DEPRECATED
@interface GLKEffectProperty : NSObject
@end
