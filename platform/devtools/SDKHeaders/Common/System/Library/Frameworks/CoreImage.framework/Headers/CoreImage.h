/* CoreImage.h: image processing with filters and kernels over lazily evaluated images, rendered by contexts, and the
   detection of faces, rectangles, QR codes and text. */
#ifndef COREIMAGE_H
#define COREIMAGE_H

#import <CoreImage/CoreImageDefines.h>
#import <CoreImage/CIVector.h>
#import <CoreImage/CIColor.h>
#import <CoreImage/CIImage.h>
#import <CoreImage/CIContext.h>
#import <CoreImage/CIFilter.h>
#import <CoreImage/CIFilterConstructor.h>
#import <CoreImage/CIKernel.h>
#import <CoreImage/CISampler.h>
#import <CoreImage/CIDetector.h>
#import <CoreImage/CIFeature.h>

#endif /* COREIMAGE_H */
