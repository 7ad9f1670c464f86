/* NSAccessibilityElement.h: a ready-made accessibility element for parts of a view that are no views of their own
   (the tabs of a tab bar, the cells of a custom grid), placed in its parent's coordinates. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSAccessibilityConstants.h>
#import <AppKit/NSAccessibilityProtocols.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.10))
@interface NSAccessibilityElement : NSObject <NSAccessibility>
+ (id)accessibilityElementWithRole:(NSAccessibilityRole)role
                             frame:(NSRect)frame
                             label:(nullable NSString *)label
                            parent:(nullable id)parent;
- (void)accessibilityAddChildElement:(NSAccessibilityElement *)childElement;
@property NSRect accessibilityFrameInParentSpace;
@end

NS_ASSUME_NONNULL_END
