/* SceneKit.h: the whole SceneKit framework: scene graphs of nodes, geometry, materials, cameras and lights, rendered
   by views and renderers. */
#ifndef SCENEKIT_H
#define SCENEKIT_H

#import <SceneKit/SceneKitAvailability.h>
#import <SceneKit/SceneKitTypes.h>
#import <SceneKit/SCNBoundingVolume.h>
#import <SceneKit/SCNTransaction.h>
#import <SceneKit/SCNScene.h>
#import <SceneKit/SCNNode.h>
#import <SceneKit/SCNGeometry.h>
#import <SceneKit/SCNParametricGeometry.h>
#import <SceneKit/SCNMaterial.h>
#import <SceneKit/SCNMaterialProperty.h>
#import <SceneKit/SCNCamera.h>
#import <SceneKit/SCNLight.h>
#import <SceneKit/SCNAction.h>
#import <SceneKit/SCNHitTest.h>
#import <SceneKit/SCNSceneRenderer.h>
#if !TARGET_OS_WATCH
#import <SceneKit/SCNView.h>
#import <SceneKit/ModelIO.h>
#endif

#endif /* SCENEKIT_H */
