/* NSSound.h: sounds loaded from files, data or by name, played, paused and looped. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>
#import <AppKit/NSPasteboard.h>

/* The delegate protocol is forward-declared so the delegate property can name it before the
   protocol's body appears near the end of the file. */
@protocol NSSoundDelegate;

NS_ASSUME_NONNULL_BEGIN

typedef NSString *NSSoundName NS_SWIFT_BRIDGED_TYPEDEF;
/* Both sound names and playback device identifiers are plain NSString typedefs. */
typedef NSString *NSSoundPlaybackDeviceIdentifier NS_SWIFT_BRIDGED_TYPEDEF;

/* APPKIT_EXTERN marks this pasteboard type as a constant defined outside this header. */
APPKIT_EXTERN NSPasteboardType const NSSoundPboardType;

@interface NSSound : NSObject <NSCopying, NSSecureCoding, NSPasteboardReading, NSPasteboardWriting>
+ (nullable NSSound *)soundNamed:(NSSoundName)name;
- (nullable instancetype)initWithContentsOfURL:(NSURL *)url byReference:(BOOL)byRef;
- (nullable instancetype)initWithContentsOfFile:(NSString *)path byReference:(BOOL)byRef;
- (nullable instancetype)initWithData:(NSData *)data;
- (BOOL)setName:(nullable NSSoundName)string;
/* The name is readonly here and changes only through setName:, which returns a BOOL. The change
   can therefore report failure. */
@property (nullable, readonly, copy) NSSoundName name;
+ (BOOL)canInitWithPasteboard:(NSPasteboard *)pasteboard;
@property (class, readonly, copy) NSArray<NSString *> *soundUnfilteredTypes API_AVAILABLE(macos(10.5));
- (nullable instancetype)initWithPasteboard:(NSPasteboard *)pasteboard;
- (void)writeToPasteboard:(NSPasteboard *)pasteboard;
- (BOOL)play;
- (BOOL)pause;
- (BOOL)resume;
- (BOOL)stop;
/* Whether a sound is playing is readonly and reads as isPlaying. play, pause, resume and stop each
   return a BOOL. */
@property (readonly, getter=isPlaying) BOOL playing;
/* The delegate is weak, so the sound does not keep it alive. */
@property (nullable, weak) id<NSSoundDelegate> delegate;
@property (readonly) NSTimeInterval duration API_AVAILABLE(macos(10.5));
/* Volume is a float, while duration and currentTime are NSTimeInterval. Only duration is readonly. */
@property float volume API_AVAILABLE(macos(10.5));
@property NSTimeInterval currentTime API_AVAILABLE(macos(10.5));
@property BOOL loops API_AVAILABLE(macos(10.5));
@property (nullable, copy) NSSoundPlaybackDeviceIdentifier playbackDeviceIdentifier API_AVAILABLE(macos(10.5));
@end

@interface NSSound (NSDeprecated)
+ (NSArray *)soundUnfilteredFileTypes API_DEPRECATED("Use soundUnfilteredTypes instead", macos(10.0, 10.5));
+ (NSArray *)soundUnfilteredPasteboardTypes API_DEPRECATED("Use soundUnfilteredTypes instead", macos(10.0, 10.5));
/* Both class methods in this category are deprecated in favour of the soundUnfilteredTypes class
   property. */
@end

@protocol NSSoundDelegate <NSObject>
@optional
- (void)sound:(NSSound *)sound didFinishPlaying:(BOOL)flag;
@end

@interface NSBundle (NSBundleSoundExtensions)
- (nullable NSString *)pathForSoundResource:(NSSoundName)name;
/* The category adds a sound lookup to NSBundle. It returns a nullable path for a sound name. */
@end

NS_ASSUME_NONNULL_END
