/* CLKComplicationDescriptor.h: the description of one complication an app offers, with its families. */
#import <Foundation/Foundation.h>
#import <ClockKit/CLKDefines.h>

/* Every pointer declared up to the matching end marker is nonnull unless marked nullable, so
   identifier, displayName and supportedFamilies must never be nil. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(watchos(7.0)) API_UNAVAILABLE(ios)
@interface CLKComplicationDescriptor : NSObject <NSCopying, NSSecureCoding>

@property (nonatomic, readonly) NSString *identifier;
@property (nonatomic, readonly) NSString *displayName;
/* The families are NSNumber-wrapped CLKComplicationFamily values, because an NSArray holds only
   objects; CLKAllComplicationFamilies gives the full list. */
@property (nonatomic, readonly) NSArray<NSNumber *> *supportedFamilies;
/* No initialiser takes both userInfo and userActivity, so a descriptor built through them carries
   at most one of the two. */
@property (nonatomic, readonly, nullable) NSDictionary *userInfo;
@property (nonatomic, readonly, nullable) NSUserActivity *userActivity;

- (instancetype)initWithIdentifier:(NSString *)identifier
                       displayName:(NSString *)displayName
                 supportedFamilies:(NSArray<NSNumber *> *)supportedFamilies;
- (instancetype)initWithIdentifier:(NSString *)identifier
                       displayName:(NSString *)displayName
                 supportedFamilies:(NSArray<NSNumber *> *)supportedFamilies
                          userInfo:(NSDictionary *)userInfo;
- (instancetype)initWithIdentifier:(NSString *)identifier
                       displayName:(NSString *)displayName
                 supportedFamilies:(NSArray<NSNumber *> *)supportedFamilies
                      userActivity:(NSUserActivity *)userActivity;
- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;

@end

NS_ASSUME_NONNULL_END
