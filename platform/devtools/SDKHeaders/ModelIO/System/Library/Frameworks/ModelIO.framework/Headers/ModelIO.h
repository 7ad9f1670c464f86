/* ModelIO.h: 3D assets read from files (USDZ, OBJ...) and the objects of their hierarchy. */
#import <ModelIO/MDLTypes.h>
#import <ModelIO/MDLObject.h>
#import <ModelIO/MDLAsset.h>
