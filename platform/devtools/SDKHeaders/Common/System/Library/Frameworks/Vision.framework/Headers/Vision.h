/* Vision.h: image analysis: requests (text recognition among them), the handlers that perform them on an image,
 * and the observations they produce. */
#import <Vision/VNTypes.h>
#import <Vision/VNObservation.h>
#import <Vision/VNRequest.h>
#import <Vision/VNRecognizeTextRequest.h>
#import <Vision/VNRequestHandler.h>
