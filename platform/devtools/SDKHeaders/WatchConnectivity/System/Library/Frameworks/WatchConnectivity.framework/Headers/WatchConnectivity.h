/* WatchConnectivity.h: the session between an iPhone app and its watch app: live messages, the latest application
 * context, queued user info and files, and the errors of their transfers. */
#import <WatchConnectivity/WCDefines.h>
#import <WatchConnectivity/WCError.h>
#import <WatchConnectivity/WCSession.h>
#import <WatchConnectivity/WCSessionFile.h>
#import <WatchConnectivity/WCSessionUserInfoTransfer.h>
