/* NSDatePicker.h: a control that shows and edits a date, as text with a stepper or as a clock and calendar. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSControl.h>
#import <AppKit/NSDatePickerCell.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSDatePicker : NSControl
@property NSDatePickerStyle datePickerStyle;
@property (getter=isBezeled) BOOL bezeled;
@property (getter=isBordered) BOOL bordered;
@property BOOL drawsBackground;
@property (copy) NSColor *backgroundColor;
@property (copy) NSColor *textColor;
@property NSDatePickerMode datePickerMode;
@property NSDatePickerElementFlags datePickerElements;
@property (nullable, copy) NSCalendar *calendar;
@property (nullable, copy) NSLocale *locale;
@property (nullable, copy) NSTimeZone *timeZone;
@property (copy) NSDate *dateValue;
@property NSTimeInterval timeInterval;
@property (nullable, copy) NSDate *minDate;
@property (nullable, copy) NSDate *maxDate;
@property BOOL presentsCalendarOverlay API_AVAILABLE(macos(10.15.4));
@property (nullable, weak) id<NSDatePickerCellDelegate> delegate;
@end

NS_ASSUME_NONNULL_END
