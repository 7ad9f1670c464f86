/* NSWindowTabGroup.h: the windows that share one window's tab bar, and the one of them that is selected. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSWindow.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.13))
@interface NSWindowTabGroup : NSObject
@property (readonly, copy) NSWindowTabbingIdentifier identifier;
@property (readonly, copy) NSArray<NSWindow *> *windows;
@property (getter=isOverviewVisible) BOOL overviewVisible;
@property (readonly, getter=isTabBarVisible) BOOL tabBarVisible;
@property (nullable, weak) NSWindow *selectedWindow;
- (void)addWindow:(NSWindow *)window;
- (void)insertWindow:(NSWindow *)window atIndex:(NSInteger)index;
- (void)removeWindow:(NSWindow *)window;
@end

NS_ASSUME_NONNULL_END
