/* XCUIElementAttributes.h: what UI tests read of an element: identifier, frame, value, title, label, type, state. */
#import <Foundation/Foundation.h>
#import <CoreGraphics/CoreGraphics.h>
#import <XCTest/XCTestDefines.h>
#import <XCTest/XCUIElementTypes.h>

NS_ASSUME_NONNULL_BEGIN

@protocol XCUIElementAttributes
@property (readonly) NSString *identifier;
/* The rectangle is in screen points, the same space as XCUICoordinate's screenPoint. */
@property (readonly) CGRect frame;
/* Typed id and nullable. Its class depends on the kind of element, so check it with isKindOfClass:
   before treating it as a string or a number. */
@property (readonly, nullable) id value;
@property (readonly, copy) NSString *title;
@property (readonly) NSString *label;
@property (readonly) XCUIElementType elementType;
@property (readonly, getter=isEnabled) BOOL enabled;
@property (readonly) XCUIUserInterfaceSizeClass horizontalSizeClass;
@property (readonly) XCUIUserInterfaceSizeClass verticalSizeClass;
@property (readonly, nullable) NSString *placeholderValue;
@property (readonly, getter=isSelected) BOOL selected;
#if TARGET_OS_TV
/* Declared only for tvOS, so any code that reads it needs the same #if. */
@property (readonly) BOOL hasFocus;
#endif
@end

NS_ASSUME_NONNULL_END
