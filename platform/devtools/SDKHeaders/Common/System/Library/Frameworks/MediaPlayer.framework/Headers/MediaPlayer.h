/* MediaPlayer.h: the user's media library and the permission to read it (iOS), media items' properties and artwork,
 * the system's now-playing information and the remote commands (media keys, Control Center) that drive playback, and
 * the movie player of iOS before AVKit. */
#import <MediaPlayer/MediaPlayerDefines.h>
#import <MediaPlayer/MPMediaLibrary.h>
#import <MediaPlayer/MPMediaEntity.h>
#import <MediaPlayer/MPMediaItem.h>
#import <MediaPlayer/MPMediaItemCollection.h>
#import <MediaPlayer/MPMediaQuery.h>
#import <MediaPlayer/MPNowPlayingInfoCenter.h>
#import <MediaPlayer/MPRemoteControlTypes.h>
#import <MediaPlayer/MPRemoteCommand.h>
#import <MediaPlayer/MPRemoteCommandEvent.h>
#import <MediaPlayer/MPRemoteCommandCenter.h>
#import <MediaPlayer/MPMediaPlayback.h>
#import <MediaPlayer/MPMoviePlayerController.h>
#import <MediaPlayer/MPMoviePlayerViewController.h>
