/* CWChannel.h: a Wi-Fi channel: its number, width and band. */
#import <Foundation/Foundation.h>
#import <CoreWLAN/CoreWLANTypes.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.7))
@interface CWChannel : NSObject <NSCopying, NSSecureCoding>
@property (readonly) NSInteger channelNumber;
@property (readonly) CWChannelWidth channelWidth;
@property (readonly) CWChannelBand channelBand;
- (BOOL)isEqualToChannel:(CWChannel *)channel;
@end

NS_ASSUME_NONNULL_END
