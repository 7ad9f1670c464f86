/* CIFilter.h: image filters by name: their input and output keys, attributes and categories, filters registered
   under a name of their own, and on macOS the kernels a filter applies. */
#import <CoreImage/CoreImageDefines.h>
#import <CoreImage/CIImage.h>
#import <CoreImage/CIFilterConstructor.h>

/* Known only by name; only the kernel-apply category at the end needs it. */
@class CIKernel;

NS_ASSUME_NONNULL_BEGIN

CORE_IMAGE_EXPORT NSString *const kCIAttributeFilterName;
/* These are keys of the attributes dictionary. kCIAttributeFilterCategories holds category names
   like those below, which filterNamesInCategory and filterNamesInCategories accept, and either of
   them also takes nil. */
CORE_IMAGE_EXPORT NSString *const kCIAttributeFilterDisplayName;
CORE_IMAGE_EXPORT NSString *const kCIAttributeFilterCategories;
CORE_IMAGE_EXPORT NSString *const kCIAttributeClass;
CORE_IMAGE_EXPORT NSString *const kCIAttributeType;
CORE_IMAGE_EXPORT NSString *const kCIAttributeMin;
CORE_IMAGE_EXPORT NSString *const kCIAttributeMax;
CORE_IMAGE_EXPORT NSString *const kCIAttributeDefault;
CORE_IMAGE_EXPORT NSString *const kCICategoryDistortionEffect;
CORE_IMAGE_EXPORT NSString *const kCICategoryGeometryAdjustment;
CORE_IMAGE_EXPORT NSString *const kCICategoryCompositeOperation;
CORE_IMAGE_EXPORT NSString *const kCICategoryColorAdjustment;
CORE_IMAGE_EXPORT NSString *const kCICategoryColorEffect;
CORE_IMAGE_EXPORT NSString *const kCICategoryBlur;
CORE_IMAGE_EXPORT NSString *const kCICategorySharpen;
CORE_IMAGE_EXPORT NSString *const kCICategoryGenerator;
CORE_IMAGE_EXPORT NSString *const kCICategoryStillImage;
CORE_IMAGE_EXPORT NSString *const kCICategoryBuiltIn;

/* kCIOutputImageKey names the outputImage result. The input keys that follow set a filter's
   inputs, either by key-value coding or in the parameter dictionaries of
   filterWithName:withInputParameters: and imageByApplyingFilter:withInputParameters:. Their iOS
   availability ranges from 5.0 to 11.0, so check each against the oldest system you target. */
CORE_IMAGE_EXPORT NSString *const kCIOutputImageKey API_AVAILABLE(macos(10.5), ios(5.0));
CORE_IMAGE_EXPORT NSString *const kCIInputBackgroundImageKey API_AVAILABLE(macos(10.5), ios(5.0));
CORE_IMAGE_EXPORT NSString *const kCIInputImageKey API_AVAILABLE(macos(10.5), ios(5.0));
CORE_IMAGE_EXPORT NSString *const kCIInputDepthImageKey API_AVAILABLE(macos(10.13), ios(11.0));
CORE_IMAGE_EXPORT NSString *const kCIInputTimeKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputTransformKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputScaleKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputAspectRatioKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputCenterKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputRadiusKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputAngleKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputRefractionKey API_AVAILABLE(macos(10.5), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCIInputWidthKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputSharpnessKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputIntensityKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputEVKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputSaturationKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputColorKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputBrightnessKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputContrastKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputBiasKey API_AVAILABLE(macos(10.5), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCIInputWeightsKey API_AVAILABLE(macos(10.5), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCIInputGradientImageKey API_AVAILABLE(macos(10.5), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCIInputMaskImageKey API_AVAILABLE(macos(10.5), ios(7.0));
CORE_IMAGE_EXPORT NSString *const kCIInputShadingImageKey API_AVAILABLE(macos(10.5), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCIInputTargetImageKey API_AVAILABLE(macos(10.5), ios(9.0));
CORE_IMAGE_EXPORT NSString *const kCIInputExtentKey API_AVAILABLE(macos(10.5), ios(7.0));
/* Available earlier on iOS than on macOS, unlike the keys above. */
CORE_IMAGE_EXPORT NSString *const kCIInputVersionKey API_AVAILABLE(macos(10.11), ios(6.0));

/* The factories return nil when no filter matches the name. The variadic one takes key0, then its
   value, then further key and value pairs, and ends with nil. NS_REQUIRES_NIL_TERMINATION makes
   the compiler warn when that nil is missing, and a nil value in the middle ends the list early.
   outputImage is nullable, so check it before rendering. */
API_AVAILABLE(macos(10.4), ios(5.0))
@interface CIFilter : NSObject <NSSecureCoding, NSCopying>
@property (readonly, nonatomic, nullable) CIImage *outputImage API_AVAILABLE(macos(10.10), ios(5.0));
/* Declared copy, so a mutable string passed in is copied and later changes to it leave the
   filter's name as it was set. */
@property (nonatomic, copy) NSString *name;
/* macOS only: any reference to it in iOS or tvOS code fails to compile, so fence it with a
   platform check. */
@property (getter=isEnabled) BOOL enabled API_AVAILABLE(macos(10.5)) API_UNAVAILABLE(ios, tvos);
/* These give the keys this filter instance accepts and produces, matching the key constants above. */
@property (nonatomic, readonly) NSArray<NSString *> *inputKeys;
@property (nonatomic, readonly) NSArray<NSString *> *outputKeys;
- (void)setDefaults;
/* Keyed by the kCIAttribute constants. Per-input entries can carry minimum, maximum and default
   values, which are the bounds to respect when setting inputs. */
@property (nonatomic, readonly) NSDictionary<NSString *, id> *attributes;
+ (nullable CIFilter *)filterWithName:(NSString *)name;
+ (nullable CIFilter *)filterWithName:(NSString *)name keysAndValues:(nullable id)key0, ... NS_REQUIRES_NIL_TERMINATION;
+ (nullable CIFilter *)filterWithName:(NSString *)name
                  withInputParameters:(nullable NSDictionary<NSString *, id> *)params API_AVAILABLE(macos(10.10), ios(8.0));
+ (NSArray<NSString *> *)filterNamesInCategory:(nullable NSString *)category;
+ (NSArray<NSString *> *)filterNamesInCategories:(nullable NSArray<NSString *> *)categories;
@end

@interface CIFilter (CIFilterRegistry)
+ (void)registerFilterName:(NSString *)name
               constructor:(id<CIFilterConstructor>)anObject
           classAttributes:(NSDictionary<NSString *, id> *)attributes API_AVAILABLE(macos(10.4), ios(9.0));
@end

/* The options of a kernel applied by a filter: the extent and definition of its result, and its colour space. */
CORE_IMAGE_EXPORT NSString *const kCIApplyOptionExtent API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, tvos);
/* These keys fill the options dictionary of apply:arguments:options:. Like that category they are
   unavailable on iOS and tvOS, so shared code must fence both together. */
CORE_IMAGE_EXPORT NSString *const kCIApplyOptionDefinition API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, tvos);
CORE_IMAGE_EXPORT NSString *const kCIApplyOptionUserInfo API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, tvos);
CORE_IMAGE_EXPORT NSString *const kCIApplyOptionColorSpace API_AVAILABLE(macos(10.4)) API_UNAVAILABLE(ios, tvos);

/* Both forms run a kernel with the given arguments. The variadic one ends its argument list at the
   first nil, so a nil argument cuts the list short. */
@interface CIFilter (CIFilterKernelApply)
- (nullable CIImage *)apply:(CIKernel *)k
                  arguments:(nullable NSArray *)args
                    options:(nullable NSDictionary<NSString *, id> *)dict API_AVAILABLE(macos(10.4))
                        API_UNAVAILABLE(ios, tvos);
- (nullable CIImage *)apply:(CIKernel *)k, ... NS_REQUIRES_NIL_TERMINATION API_AVAILABLE(macos(10.4))
    API_UNAVAILABLE(ios, tvos);
@end

NS_ASSUME_NONNULL_END
