/* SpriteKit.h: two-dimensional scenes of nodes (sprites, shapes, labels, emitters, tile maps, lights, fields, video,
 * audio, cameras, SceneKit content), the actions they run, their physics, constraints, textures and shaders, the
 * transitions between scenes, and the view that shows them (but on watchOS). */
#import <SpriteKit/SpriteKitBase.h>

#import <SpriteKit/SKNode.h>
#import <SpriteKit/SKWarpGeometry.h>
#import <SpriteKit/SKEffectNode.h>
#import <SpriteKit/SKScene.h>
#import <SpriteKit/SKSpriteNode.h>
#import <SpriteKit/SKShapeNode.h>
#import <SpriteKit/SKLabelNode.h>
#import <SpriteKit/SKEmitterNode.h>
#import <SpriteKit/SKCropNode.h>
#import <SpriteKit/SKLightNode.h>
#import <SpriteKit/SKRegion.h>
#import <SpriteKit/SKFieldNode.h>
#import <SpriteKit/SKReferenceNode.h>
#import <SpriteKit/SKVideoNode.h>
#import <SpriteKit/SKAudioNode.h>
#import <SpriteKit/SKCameraNode.h>
#import <SpriteKit/SKTileDefinition.h>
#import <SpriteKit/SKTileSet.h>
#import <SpriteKit/SKTileMapNode.h>
#import <SpriteKit/SK3DNode.h>
#import <SpriteKit/SKTransformNode.h>
#import <SpriteKit/SKAction.h>
#import <SpriteKit/SKTexture.h>
#import <SpriteKit/SKMutableTexture.h>
#import <SpriteKit/SKTextureAtlas.h>
#import <SpriteKit/SKTransition.h>
#import <SpriteKit/SKView.h>
#import <SpriteKit/SKPhysicsBody.h>
#import <SpriteKit/SKPhysicsJoint.h>
#import <SpriteKit/SKPhysicsContact.h>
#import <SpriteKit/SKPhysicsWorld.h>
#import <SpriteKit/SKConstraint.h>
#import <SpriteKit/SKReachConstraints.h>
#import <SpriteKit/SKKeyframeSequence.h>
#import <SpriteKit/SKUniform.h>
#import <SpriteKit/SKAttribute.h>
#import <SpriteKit/SKShader.h>
