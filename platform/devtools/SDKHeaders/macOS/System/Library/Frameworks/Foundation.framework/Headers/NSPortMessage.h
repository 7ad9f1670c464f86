/* NSPortMessage.h: the low-level messages that ports send: components, a message identifier and reply port. */
#import <Foundation/NSObject.h>

@class NSPort, NSDate, NSArray, NSMutableArray;

NS_ASSUME_NONNULL_BEGIN

@interface NSPortMessage : NSObject
- (instancetype)initWithSendPort:(nullable NSPort *)sendPort
                     receivePort:(nullable NSPort *)replyPort
                      components:(nullable NSArray *)components NS_DESIGNATED_INITIALIZER;
@property (nullable, readonly, copy) NSArray *components;
@property (nullable, readonly, retain) NSPort *receivePort;
@property (nullable, readonly, retain) NSPort *sendPort;
- (BOOL)sendBeforeDate:(NSDate *)date;
@property uint32_t msgid;
@end

NS_ASSUME_NONNULL_END
