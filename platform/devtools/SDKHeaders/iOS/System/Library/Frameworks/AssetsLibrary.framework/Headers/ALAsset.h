/* ALAsset.h: one photo or video of the assets library, its properties and representations. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AssetsLibrary/ALAssetsLibrary.h>

/* A forward declaration is enough here because representations are only returned as pointers. */
@class ALAssetRepresentation;

NS_ASSUME_NONNULL_BEGIN

extern NSString *const ALErrorInvalidProperty AL_DEPRECATED_LIBRARY;

/* These are keys for valueForProperty:, whose result is nullable, so a lookup for any of them may
   give nil. */
extern NSString *const ALAssetPropertyType AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetPropertyLocation AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetPropertyDuration AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetPropertyOrientation AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetPropertyDate AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetPropertyRepresentations AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetPropertyURLs AL_DEPRECATED_LIBRARY;
/* Unlike its neighbours, this key carries its own availability, from iOS 6 rather than the
   library-wide iOS 4 of AL_DEPRECATED_LIBRARY. */
extern NSString *const ALAssetPropertyAssetURL API_DEPRECATED("", ios(6.0, 9.0));

/* These are type constants, exported like the property keys above; compare them with isEqual:. */
extern NSString *const ALAssetTypePhoto AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetTypeVideo AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetTypeUnknown AL_DEPRECATED_LIBRARY;

/* AL_DEPRECATED_LIBRARY is defined in ALAssetsLibrary.h, so that import has to come before this
   declaration. */
AL_DEPRECATED_LIBRARY
@interface ALAsset : NSObject
- (nullable id)valueForProperty:(NSString *)property;
- (nullable ALAssetRepresentation *)defaultRepresentation;
- (nullable ALAssetRepresentation *)representationForUTI:(NSString *)representationUTI;
- (nullable CGImageRef)thumbnail;
- (nullable CGImageRef)aspectRatioThumbnail API_DEPRECATED("", ios(5.0, 9.0));
- (void)writeModifiedImageDataToSavedPhotosAlbum:(NSData *)imageData
                                        metadata:(nullable NSDictionary *)metadata
                                 completionBlock:(nullable ALAssetsLibraryWriteImageCompletionBlock)completionBlock
    API_DEPRECATED("", ios(5.0, 9.0));
- (void)writeModifiedVideoAtPathToSavedPhotosAlbum:(NSURL *)videoPathURL
                                   completionBlock:(nullable ALAssetsLibraryWriteVideoCompletionBlock)completionBlock
    API_DEPRECATED("", ios(5.0, 9.0));
/* The property is nullable, so reading it can give nil and callers must check before use. */
@property (nonatomic, readonly, nullable) ALAsset *originalAsset API_DEPRECATED("", ios(5.0, 9.0));
/* getter=isEditable renames the read accessor, so callers write asset.isEditable or [asset
   isEditable], while the property itself stays named editable. */
@property (nonatomic, readonly, getter=isEditable) BOOL editable API_DEPRECATED("", ios(5.0, 9.0));
- (void)setImageData:(NSData *)imageData
            metadata:(nullable NSDictionary *)metadata
     completionBlock:(nullable ALAssetsLibraryWriteImageCompletionBlock)completionBlock
    API_DEPRECATED("", ios(5.0, 9.0));
- (void)setVideoAtPath:(NSURL *)videoPathURL
       completionBlock:(nullable ALAssetsLibraryWriteVideoCompletionBlock)completionBlock
    API_DEPRECATED("", ios(5.0, 9.0));
/* Outside the audited region only the explicit nullable marks apply, so every other pointer in
   this interface is nonnull. */
@end

NS_ASSUME_NONNULL_END
