/* NSPathControl.h: a control that shows a file system path or URL as components, its items, cells and delegate. */
#import <AppKit/NSControl.h>
#import <AppKit/NSActionCell.h>
#import <AppKit/NSTextFieldCell.h>
#import <AppKit/NSDragging.h>
#import <AppKit/NSSavePanel.h>

@class NSColor, NSImage, NSMenu, NSOpenPanel, NSPathComponentCell, NSPasteboard, NSAttributedString;
@protocol NSPathControlDelegate, NSPathCellDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NSPathStyle) {
    /* The raw values are implicit: 0, 1 and 2. The deprecated middle value keeps its slot, and
       removing it would renumber the pop-up style from 2 to 1 and change any stored value. */
    NSPathStyleStandard,
    NSPathStyleNavigationBar API_DEPRECATED("", macos(10.5, 10.7)),
    NSPathStylePopUp,
};

/* API_AVAILABLE applies to the interface that follows. Items are the newer model of the control's
   path, set through pathItems, while NSPathCell exposes component cells instead. */
API_AVAILABLE(macos(10.10))
@interface NSPathControlItem : NSObject
@property (copy) NSString *title;
@property (copy) NSAttributedString *attributedTitle;
@property (nullable, strong) NSImage *image;
/* An item's URL is read-only and nullable, unlike its copied title and attributed title, so
   callers can rename an item but cannot repoint it. */
@property (nullable, readonly) NSURL *URL;
@end

API_AVAILABLE(macos(10.5))
@interface NSPathComponentCell : NSTextFieldCell
@property (nullable, strong) NSImage *image;
/* A component cell's URL is settable and copied, so changing the caller's NSURL object afterward
   does not reach the cell. */
@property (nullable, copy) NSURL *URL;
@end

API_AVAILABLE(macos(10.5))
@interface NSPathCell : NSActionCell <NSOpenSavePanelDelegate>
@property NSPathStyle pathStyle;
/* The cell's URL is copied. setObjectValue: accepts any NSCopying object or nil, so the path can
   be set without going through this property. */
@property (nullable, copy) NSURL *URL;
- (void)setObjectValue:(nullable id<NSCopying>)obj;
@property (nullable, copy) NSArray<NSString *> *allowedTypes;
/* The delegate is weak, so the cell does not keep it alive and the reference becomes nil once the
   delegate is freed. */
@property (nullable, weak) id<NSPathCellDelegate> delegate;
/* This class-side property chooses the class of the component cells. Together with __kindof on the
   array below, it lets subclasses store their own cell subclass without casts. */
@property (class, readonly) Class pathComponentCellClass;
@property (copy) NSArray<__kindof NSPathComponentCell *> *pathComponentCells;
- (NSRect)rectOfPathComponentCell:(NSPathComponentCell *)cell withFrame:(NSRect)frame inView:(NSView *)view;
- (nullable NSPathComponentCell *)pathComponentCellAtPoint:(NSPoint)point withFrame:(NSRect)frame inView:(NSView *)view;
/* The clicked component cell is nil whenever no component was clicked, so action handlers must
   check it. */
@property (nullable, readonly, strong) NSPathComponentCell *clickedPathComponentCell;
- (void)mouseEntered:(NSEvent *)event withFrame:(NSRect)frame inView:(NSView *)view;
- (void)mouseExited:(NSEvent *)event withFrame:(NSRect)frame inView:(NSView *)view;
/* The double-click selector is nullable, and with no selector set nothing extra is sent on a
   double click. */
@property (nullable) SEL doubleAction;
@property (nullable, copy) NSColor *backgroundColor;
@property (nullable, copy) NSString *placeholderString;
@property (nullable, copy) NSAttributedString *placeholderAttributedString;
@end

@protocol NSPathCellDelegate <NSObject>
@optional
- (void)pathCell:(NSPathCell *)pathCell willDisplayOpenPanel:(NSOpenPanel *)openPanel;
- (void)pathCell:(NSPathCell *)pathCell willPopUpMenu:(NSMenu *)menu;
@end

API_AVAILABLE(macos(10.5))
@interface NSPathControl : NSControl
@property (getter=isEditable) BOOL editable API_AVAILABLE(macos(10.10));
/* The control repeats the cell's allowed types, placeholders, URL, style and colour. Its clicked
   item and path items use the newer NSPathControlItem type rather than component cells. */
@property (nullable, copy) NSArray<NSString *> *allowedTypes API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSString *placeholderString API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSAttributedString *placeholderAttributedString API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSURL *URL;
@property (nullable) SEL doubleAction;
@property NSPathStyle pathStyle;
@property (nullable, readonly) NSPathControlItem *clickedPathItem API_AVAILABLE(macos(10.10));
/* Path items are copied in and out, so changing the returned array does not change the control. A
   new array must be assigned. */
@property (copy) NSArray<NSPathControlItem *> *pathItems API_AVAILABLE(macos(10.10));
@property (nullable, copy) NSColor *backgroundColor;
/* The control's delegate is weak and uses its own protocol, separate from the cell's delegate
   protocol, although both have open-panel and pop-up-menu callbacks. */
@property (nullable, weak) id<NSPathControlDelegate> delegate;
- (void)setDraggingSourceOperationMask:(NSDragOperation)mask forLocal:(BOOL)isLocal;
@property (nullable, strong) NSMenu *menu;
/* The cell is typed __kindof NSPathCell, so a subclass cell can be assigned or read back without a
   cast. */
@property (nullable, strong) __kindof NSPathCell *cell;
@end

@protocol NSPathControlDelegate <NSObject>
@optional
- (BOOL)pathControl:(NSPathControl *)pathControl shouldDragItem:(NSPathControlItem *)pathItem withPasteboard:(NSPasteboard *)pasteboard API_AVAILABLE(macos(10.10));
- (NSDragOperation)pathControl:(NSPathControl *)pathControl validateDrop:(id<NSDraggingInfo>)info;
- (BOOL)pathControl:(NSPathControl *)pathControl acceptDrop:(id<NSDraggingInfo>)info;
- (void)pathControl:(NSPathControl *)pathControl willDisplayOpenPanel:(NSOpenPanel *)openPanel;
- (void)pathControl:(NSPathControl *)pathControl willPopUpMenu:(NSMenu *)menu;
@end

NS_ASSUME_NONNULL_END
