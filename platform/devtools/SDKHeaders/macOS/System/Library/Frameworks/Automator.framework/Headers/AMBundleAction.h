/* AMBundleAction.h: an action that a bundle of its own loads, with the view that sets its parameters. */
#import <Cocoa/Cocoa.h>
#import <Automator/AMAction.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.4))
@interface AMBundleAction : AMAction <NSCoding, NSCopying>
- (void)awakeFromBundle;
@property (readonly) BOOL hasView;
@property (nullable, strong) NSView *view;
@property (readonly, strong) NSBundle *bundle;
@property (nullable, strong) NSMutableDictionary<NSString *, id> *parameters;
@end

NS_ASSUME_NONNULL_END
