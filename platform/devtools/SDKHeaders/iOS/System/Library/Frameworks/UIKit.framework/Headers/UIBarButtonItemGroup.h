/* UIBarButtonItemGroup.h: a group of bar button items that the shortcuts bar above the keyboard shows, or shows as one
 * representative item when room is short. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIBarButtonItem.h>

NS_ASSUME_NONNULL_BEGIN

UIKIT_EXTERN API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface UIBarButtonItemGroup : NSObject <NSCoding>
- (instancetype)initWithBarButtonItems:(NSArray<UIBarButtonItem *> *)barButtonItems
                    representativeItem:(nullable UIBarButtonItem *)representativeItem NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
@property (nonatomic, readwrite, copy) NSArray<UIBarButtonItem *> *barButtonItems;
@property (nonatomic, readwrite, strong, nullable) UIBarButtonItem *representativeItem;
@property (nonatomic, readonly, assign, getter=isDisplayingRepresentativeItem) BOOL displayingRepresentativeItem;
@end

@interface UIBarButtonItem (UIBarButtonItemGroup)
@property (nonatomic, readonly, weak, nullable)
    UIBarButtonItemGroup *buttonGroup API_AVAILABLE(ios(9.0)) API_UNAVAILABLE(tvos, watchos);
@end

NS_ASSUME_NONNULL_END
