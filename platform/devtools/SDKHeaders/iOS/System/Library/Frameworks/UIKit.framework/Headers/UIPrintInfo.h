/* UIPrintInfo.h: the settings of a print job: its name, printer, kind of output, orientation and duplex mode. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, UIPrintInfoOutputType) {
    /* With no explicit values the cases count up from zero: General 0, Photo 1, Grayscale 2, and
       PhotoGrayscale 3, which needs iOS 7. */
    UIPrintInfoOutputGeneral,
    UIPrintInfoOutputPhoto,
    UIPrintInfoOutputGrayscale,
    UIPrintInfoOutputPhotoGrayscale API_AVAILABLE(ios(7.0)),
} API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIPrintInfoOrientation) {
    UIPrintInfoOrientationPortrait,
    UIPrintInfoOrientationLandscape,
} API_UNAVAILABLE(tvos);

typedef NS_ENUM(NSInteger, UIPrintInfoDuplex) {
    /* None is 0, so a zero value means one-sided printing. LongEdge 1 and ShortEdge 2 choose the
       edge the sheet turns over on. */
    UIPrintInfoDuplexNone,
    UIPrintInfoDuplexLongEdge,
    UIPrintInfoDuplexShortEdge,
} API_UNAVAILABLE(tvos);

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UIPrintInfo : NSObject <NSCopying, NSCoding>
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
+ (UIPrintInfo *)printInfo;
+ (UIPrintInfo *)printInfoWithDictionary:(nullable NSDictionary *)dictionary;
- (NSDictionary *)dictionaryRepresentation;
/* printerID is nullable, while jobName falls under the nonnull region and is declared never nil.
   Both are copied on assignment. */
@property (nullable, nonatomic, copy) NSString *printerID;
@property (nonatomic, copy) NSString *jobName;
@property (nonatomic) UIPrintInfoOutputType outputType;
@property (nonatomic) UIPrintInfoOrientation orientation;
@property (nonatomic) UIPrintInfoDuplex duplex;
@end

NS_ASSUME_NONNULL_END
