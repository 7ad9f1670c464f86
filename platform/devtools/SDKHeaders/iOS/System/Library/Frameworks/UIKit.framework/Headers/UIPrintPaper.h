/* UIPrintPaper.h: a paper size of a printer and the area of it that the printer can print on. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <UIKit/UIKitDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(ios(4.2)) API_UNAVAILABLE(tvos)
@interface UIPrintPaper : NSObject
+ (UIPrintPaper *)bestPaperForPageSize:(CGSize)contentSize withPapersFromArray:(NSArray<UIPrintPaper *> *)paperList;
@property (readonly) CGSize paperSize;
@property (readonly) CGRect printableRect;
@end

@interface UIPrintPaper (Deprecated_Nonfunctional)
- (CGRect)printRect API_DEPRECATED("Use printableRect", ios(4.2, 4.2)) API_UNAVAILABLE(tvos);
@end

NS_ASSUME_NONNULL_END
