/* UIAccessibilityAdditions.h: the accessibility of picker view components and of scroll views' positions, given by
 * their delegates. */
#import <Foundation/Foundation.h>
#import <UIKit/UIKitDefines.h>
#import <UIKit/UIPickerView.h>
#import <UIKit/UIScrollView.h>

/* Inside this region, only members marked nullable may return nil. A delegate asked for user input
   labels for a component that has none must return an empty array, while the label, hint and
   scroll status methods may return nil. Every method is optional, so a delegate implements only
   the ones it needs. */
NS_ASSUME_NONNULL_BEGIN

API_UNAVAILABLE(tvos)
@protocol UIPickerViewAccessibilityDelegate <UIPickerViewDelegate>
@optional
- (nullable NSString *)pickerView:(UIPickerView *)pickerView accessibilityLabelForComponent:(NSInteger)component;
- (nullable NSString *)pickerView:(UIPickerView *)pickerView accessibilityHintForComponent:(NSInteger)component;
- (NSArray<NSString *> *)pickerView:(UIPickerView *)pickerView
    accessibilityUserInputLabelsForComponent:(NSInteger)component API_AVAILABLE(ios(13.0));
- (nullable NSAttributedString *)pickerView:(UIPickerView *)pickerView
    accessibilityAttributedLabelForComponent:(NSInteger)component API_AVAILABLE(ios(11.0));
- (nullable NSAttributedString *)pickerView:(UIPickerView *)pickerView
    accessibilityAttributedHintForComponent:(NSInteger)component API_AVAILABLE(ios(11.0));
@end

@protocol UIScrollViewAccessibilityDelegate <UIScrollViewDelegate>
@optional
- (nullable NSString *)accessibilityScrollStatusForScrollView:(UIScrollView *)scrollView;
- (nullable NSAttributedString *)accessibilityAttributedScrollStatusForScrollView:(UIScrollView *)scrollView
    API_AVAILABLE(ios(11.0));
@end

NS_ASSUME_NONNULL_END
