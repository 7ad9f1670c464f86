/*
 * NEFilterProvider.h: the providers of a content filter: the filter data provider that judges each new flow and
 * its data, the verdicts it gives, the settings and rules it applies, and the filter's configuration.
 */
#import <Foundation/Foundation.h>
#import <NetworkExtension/NEFilterFlow.h>
#import <NetworkExtension/NENetworkRule.h>
#import <NetworkExtension/NEProvider.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSInteger, NEFilterAction) {
    /* Invalid takes the value 0, so an unset action is never read as Allow. */
    NEFilterActionInvalid = 0,
    NEFilterActionAllow = 1,
    NEFilterActionDrop = 2,
    NEFilterActionRemediate = 3,
    NEFilterActionFilterData = 4,
} API_AVAILABLE(macos(10.15), ios(11.0)) API_UNAVAILABLE(watchos, tvos);

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterVerdict : NSObject <NSSecureCoding, NSCopying>
@property BOOL shouldReport API_AVAILABLE(macos(10.15), ios(11.0));
/* shouldReport asks the system to report the flow together with this verdict. */
@end

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterNewFlowVerdict : NEFilterVerdict
+ (NEFilterNewFlowVerdict *)needRulesVerdict API_UNAVAILABLE(macos);
+ (NEFilterNewFlowVerdict *)allowVerdict;
+ (NEFilterNewFlowVerdict *)dropVerdict;
+ (NEFilterNewFlowVerdict *)pauseVerdict API_AVAILABLE(macos(10.15), ios(13.0));
+ (NEFilterNewFlowVerdict *)filterDataVerdictWithFilterInbound:(BOOL)filterInbound
                                                  peekInboundBytes:(NSUInteger)peekInboundBytes
                                                    filterOutbound:(BOOL)filterOutbound
                                                 peekOutboundBytes:(NSUInteger)peekOutboundBytes;
/* Verdicts returned by handleNewFlow:. pauseVerdict holds the flow until resumeFlow:withVerdict:
   is called. The filterData verdict asks for data callbacks per direction; for example,
   filterOutbound YES with peekOutboundBytes 1024 delivers up to 1024 outbound bytes to
   handleOutboundDataFromFlow: before another verdict is needed. */
@end

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterDataVerdict : NEFilterVerdict
+ (NEFilterDataVerdict *)allowVerdict;
+ (NEFilterDataVerdict *)dropVerdict;
+ (NEFilterDataVerdict *)pauseVerdict API_AVAILABLE(macos(10.15), ios(13.0));
+ (NEFilterDataVerdict *)dataVerdictWithPassBytes:(NSUInteger)passBytes peekBytes:(NSUInteger)peekBytes;
/* passBytes lets that many bytes through, and peekBytes asks to see that many more after them; for
   example, after a read at offset 0, pass 100 and peek 512 releases bytes 0 to 99 and then shows
   up to 512 bytes starting at offset 100. */
@end

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterRemediationVerdict : NEFilterVerdict
+ (NEFilterRemediationVerdict *)allowVerdict;
+ (NEFilterRemediationVerdict *)dropVerdict;
/* Verdicts returned by handleRemediationForFlow:, which is unavailable on macOS. */
@end

API_AVAILABLE(macos(10.15), ios(14.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterRule : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithNetworkRule:(NENetworkRule *)networkRule action:(NEFilterAction)action;
/* Pairs a match condition with the action applied to traffic that the condition matches. */
@property (readonly, copy) NENetworkRule *networkRule;
@property (readonly) NEFilterAction action;
@end

API_AVAILABLE(macos(10.15), ios(14.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterSettings : NSObject <NSSecureCoding, NSCopying>
- (instancetype)initWithRules:(NSArray<NEFilterRule *> *)rules defaultAction:(NEFilterAction)defaultAction;
/* Copied array of rules; defaultAction applies to traffic that no rule matches. */
@property (readonly, copy) NSArray<NEFilterRule *> *rules;
@property (readonly) NEFilterAction defaultAction;
@end

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterProvider : NEProvider
- (void)startFilterWithCompletionHandler:(void (^)(NSError *_Nullable error))completionHandler;
- (void)stopFilterWithReason:(NEProviderStopReason)reason completionHandler:(void (^)(void))completionHandler;
/* Typed as id; it carries the NEFilterProviderConfiguration that NEFilterManager saved. */
@property (readonly) id filterConfiguration;
@end

API_AVAILABLE(macos(10.15), ios(9.0)) API_UNAVAILABLE(watchos, tvos)
@interface NEFilterDataProvider : NEFilterProvider
- (NEFilterNewFlowVerdict *)handleNewFlow:(NEFilterFlow *)flow;
- (NEFilterDataVerdict *)handleInboundDataFromFlow:(NEFilterFlow *)flow
                              readBytesStartOffset:(NSUInteger)offset
                                         readBytes:(NSData *)readBytes;
- (NEFilterDataVerdict *)handleOutboundDataFromFlow:(NEFilterFlow *)flow
                               readBytesStartOffset:(NSUInteger)offset
                                          readBytes:(NSData *)readBytes;
- (NEFilterDataVerdict *)handleInboundDataCompleteForFlow:(NEFilterFlow *)flow;
- (NEFilterDataVerdict *)handleOutboundDataCompleteForFlow:(NEFilterFlow *)flow;
- (NEFilterRemediationVerdict *)handleRemediationForFlow:(NEFilterFlow *)flow API_UNAVAILABLE(macos);
- (void)handleRulesChanged API_UNAVAILABLE(macos);
- (void)applySettings:(nullable NEFilterSettings *)settings
    completionHandler:(void (^)(NSError *_Nullable error))completionHandler API_AVAILABLE(macos(10.15), ios(14.0));
- (void)resumeFlow:(NEFilterFlow *)flow withVerdict:(NEFilterVerdict *)verdict API_AVAILABLE(macos(10.15), ios(13.0));
/* Per flow, handleNewFlow: runs first; only a filterData verdict leads to the data callbacks, with
   offsets growing from 0, followed by the DataComplete callback when a direction ends; a pause
   verdict from any of them lasts until resumeFlow:withVerdict: is given a verdict of the matching
   kind. */
@end

NS_ASSUME_NONNULL_END
