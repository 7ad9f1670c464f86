/* MPRemoteControlTypes.h: the shuffle and repeat modes remote commands change. */
#import <MediaPlayer/MediaPlayerDefines.h>

typedef NS_ENUM(NSInteger, MPShuffleType) {
    MPShuffleTypeOff,
    MPShuffleTypeItems,
    MPShuffleTypeCollections
} API_AVAILABLE(ios(3.0), macos(10.12.2));

typedef NS_ENUM(NSInteger, MPRepeatType) {
    MPRepeatTypeOff,
    MPRepeatTypeOne,
    MPRepeatTypeAll
} API_AVAILABLE(ios(3.0), macos(10.12.2));
