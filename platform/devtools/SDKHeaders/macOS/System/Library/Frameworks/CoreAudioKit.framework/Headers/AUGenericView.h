/* AUGenericView.h: the view Core Audio Kit builds of an audio unit's parameters and properties. */
#import <Cocoa/Cocoa.h>
#include <AudioUnit/AudioUnit.h>
#import <CoreAudioKit/AUCustomViewPersistentData.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(UInt32, AUGenericViewDisplayFlags) {
    AUViewTitleDisplayFlag = 1 << 0,
    AUViewPropertiesDisplayFlag = 1 << 1,
    AUViewParametersDisplayFlag = 1 << 2
};

@interface AUGenericView : NSView <AUCustomViewPersistentData>
@property (nonatomic, readonly) AudioUnit audioUnit;
@property (nonatomic) BOOL showsExpertParameters;
- (AUGenericView *)initWithAudioUnit:(AudioUnit)au;
- (AUGenericView *)initWithAudioUnit:(AudioUnit)inAudioUnit displayFlags:(AUGenericViewDisplayFlags)inFlags;
@end

NS_ASSUME_NONNULL_END
