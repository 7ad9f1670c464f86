/* CoreAudioKit.h: the user interface of audio units: the generic view of a unit's parameters, the view controllers of
 * version 3 units, and the persistent data of custom views. */
#import <CoreAudioKit/AUCustomViewPersistentData.h>
#import <CoreAudioKit/AUGenericView.h>
#import <CoreAudioKit/AUViewController.h>
