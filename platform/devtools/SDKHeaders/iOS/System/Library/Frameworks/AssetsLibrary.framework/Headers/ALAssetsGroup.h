/* ALAssetsGroup.h: a group of assets (an album, an event, the saved photos) and the enumeration of its assets. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <AssetsLibrary/ALAssetsLibrary.h>

/* These forward declarations suffice because assets and filters appear here only as pointer types. */
@class ALAsset, ALAssetsFilter;

NS_ASSUME_NONNULL_BEGIN

typedef void (^ALAssetsGroupEnumerationResultsBlock)(ALAsset *_Nullable result, NSUInteger index,
                                                     BOOL *stop) AL_DEPRECATED_LIBRARY;

/* These are keys for valueForProperty:, whose result is nullable, so a lookup may give nil. */
extern NSString *const ALAssetsGroupPropertyName AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetsGroupPropertyType AL_DEPRECATED_LIBRARY;
extern NSString *const ALAssetsGroupPropertyPersistentID AL_DEPRECATED_LIBRARY;
/* This key is available only from iOS 5, later than the other keys, so guard its use on earlier
   systems. */
extern NSString *const ALAssetsGroupPropertyURL API_DEPRECATED("", ios(5.0, 9.0));

/* The enumerate methods hand their block a nullable asset, an index and a stop flag; writing YES
   through stop ends the enumeration early, by the usual Foundation convention. */
AL_DEPRECATED_LIBRARY
@interface ALAssetsGroup : NSObject
- (nullable id)valueForProperty:(NSString *)property;
- (CGImageRef)posterImage;
- (void)setAssetsFilter:(ALAssetsFilter *)filter;
- (NSInteger)numberOfAssets;
- (void)enumerateAssetsUsingBlock:(ALAssetsGroupEnumerationResultsBlock)enumerationBlock;
- (void)enumerateAssetsWithOptions:(NSEnumerationOptions)options
                        usingBlock:(ALAssetsGroupEnumerationResultsBlock)enumerationBlock;
- (void)enumerateAssetsAtIndexes:(NSIndexSet *)indexSet
                         options:(NSEnumerationOptions)options
                      usingBlock:(ALAssetsGroupEnumerationResultsBlock)enumerationBlock;
/* The property is read through isEditable; addAsset: reports its outcome through its BOOL return. */
@property (nonatomic, readonly, getter=isEditable) BOOL editable API_DEPRECATED("", ios(5.0, 9.0));
- (BOOL)addAsset:(ALAsset *)asset API_DEPRECATED("", ios(5.0, 9.0));
@end

NS_ASSUME_NONNULL_END
