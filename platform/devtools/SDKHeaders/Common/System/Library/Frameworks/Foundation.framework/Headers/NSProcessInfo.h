/* NSProcessInfo.h: the running process: arguments, environment, identity, the host and its processors. */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>
#import <Foundation/NSNotification.h>

@class NSArray<ObjectType>, NSString, NSDictionary<KeyType, ObjectType>;

NS_ASSUME_NONNULL_BEGIN

typedef struct {
    /* Versions compare field by field, major first, which is how -isOperatingSystemAtLeastVersion:
       judges: {10, 15, 0} is at least {10, 14, 6} because 15 > 14, whatever the patch numbers. */
    NSInteger majorVersion;
    NSInteger minorVersion;
    NSInteger patchVersion;
} NSOperatingSystemVersion;

/* Bit masks for -beginActivityWithOptions:reason:, which answers a token to pass to -endActivity:
   when the work is done. Tracing the composites: 1ULL << 20 is 0x100000, already inside
   0x00FFFFFF, so NSActivityUserInitiated is 0x00FFFFFF and includes the termination bits 14 and
   15; clearing bit 20 gives 0x00EFFFFF for the AllowingIdleSystemSleep form; NSActivityBackground,
   0xFF, is a subset of both. */
typedef NS_OPTIONS(uint64_t, NSActivityOptions) {
    /* Bit 40 lies outside every composite, and NSActivityLatencyCritical occupies bits 32 to 39,
       so neither is implied by NSActivityUserInitiated and each must be ORed in by itself. */
    NSActivityIdleDisplaySleepDisabled = (1ULL << 40),
    NSActivityIdleSystemSleepDisabled = (1ULL << 20),
    NSActivitySuddenTerminationDisabled = (1ULL << 14),
    NSActivityAutomaticTerminationDisabled = (1ULL << 15),
    NSActivityUserInitiated = (0x00FFFFFFULL | NSActivityIdleSystemSleepDisabled),
    NSActivityUserInitiatedAllowingIdleSystemSleep = (NSActivityUserInitiated & ~NSActivityIdleSystemSleepDisabled),
    NSActivityBackground = 0x000000FFULL,
    NSActivityLatencyCritical = 0xFF00000000ULL,
} API_AVAILABLE(macos(10.9), ios(7.0));

/* Values rise with severity from 0 to 3, so a test such as state >=
   NSProcessInfoThermalStateSerious catches the two worst states; changes are posted as
   NSProcessInfoThermalStateDidChangeNotification. */
typedef NS_ENUM(NSInteger, NSProcessInfoThermalState) {
    NSProcessInfoThermalStateNominal,
    NSProcessInfoThermalStateFair,
    NSProcessInfoThermalStateSerious,
    NSProcessInfoThermalStateCritical
} API_AVAILABLE(macos(10.10.3), ios(11.0));

/* What the older -operatingSystem answered (always NSMACHOperatingSystem on Apple's systems). */
enum {
    /* Only the first name has an explicit value, so the rest count up from 1:
       NSMACHOperatingSystem is 5. */
    NSWindowsNTOperatingSystem = 1,
    NSWindows95OperatingSystem,
    NSSolarisOperatingSystem,
    NSHPUXOperatingSystem,
    NSMACHOperatingSystem,
    NSSunOSOperatingSystem,
    NSOSF1OperatingSystem
};

/* One shared object per process comes from +processInfo; its properties describe the process that
   is running. */
@interface NSProcessInfo : NSObject

@property (class, readonly, strong) NSProcessInfo *processInfo;

@property (readonly, copy) NSDictionary<NSString *, NSString *> *environment;
/* Element 0 is the path the program was started with; the user's arguments follow it. */
@property (readonly, copy) NSArray<NSString *> *arguments;
@property (readonly, copy) NSString *hostName;
@property (copy) NSString *processName;
@property (readonly) int processIdentifier;
/* Each read answers a new string different from earlier ones, usable as a unique name. */
@property (readonly, copy) NSString *globallyUniqueString;
@property (readonly, copy) NSString *operatingSystemVersionString;
- (NSUInteger)operatingSystem API_DEPRECATED("-operatingSystem always returns NSMACHOperatingSystem, use "
                                             "-operatingSystemVersion or -isOperatingSystemAtLeastVersion: instead",
                                             macos(10.0, 10.10), ios(2.0, 8.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
- (NSString *)operatingSystemName API_DEPRECATED("-operatingSystemName always returns NSMACHOperatingSystem, use "
                                                 "-operatingSystemVersionString instead",
                                                 macos(10.0, 10.10), ios(2.0, 8.0), watchos(2.0, 2.0), tvos(9.0, 9.0));
@property (readonly) NSOperatingSystemVersion operatingSystemVersion API_AVAILABLE(macos(10.10), ios(8.0));
@property (readonly) NSUInteger processorCount API_AVAILABLE(macos(10.5), ios(2.0));
/* Can be lower than processorCount when some processors are not available for use. */
@property (readonly) NSUInteger activeProcessorCount API_AVAILABLE(macos(10.5), ios(2.0));
/* Installed memory, in bytes. */
@property (readonly) unsigned long long physicalMemory API_AVAILABLE(macos(10.5), ios(2.0));
- (BOOL)isOperatingSystemAtLeastVersion:(NSOperatingSystemVersion)version API_AVAILABLE(macos(10.10), ios(8.0));
/* Seconds since the machine was booted. */
@property (readonly) NSTimeInterval systemUptime API_AVAILABLE(macos(10.6), ios(4.0));
@property (readonly) NSProcessInfoThermalState thermalState API_AVAILABLE(macos(10.10.3), ios(11.0));
/* Changes are announced through NSProcessInfoPowerStateDidChangeNotification. */
@property (readonly, getter=isLowPowerModeEnabled) BOOL lowPowerModeEnabled API_AVAILABLE(macos(12.0), ios(9.0));
@property (readonly, getter=isMacCatalystApp) BOOL macCatalystApp API_AVAILABLE(macos(10.15), ios(13.0));
@property (readonly, getter=isiOSAppOnMac) BOOL iOSAppOnMac API_AVAILABLE(macos(11.0), ios(14.0));

- (id<NSObject>)beginActivityWithOptions:(NSActivityOptions)options
                                  reason:(NSString *)reason API_AVAILABLE(macos(10.9), ios(7.0));
- (void)endActivity:(id<NSObject>)activity API_AVAILABLE(macos(10.9), ios(7.0));
#if defined(__BLOCKS__)
- (void)performActivityWithOptions:(NSActivityOptions)options
                            reason:(NSString *)reason
                        usingBlock:(void (^)(void))block API_AVAILABLE(macos(10.9), ios(7.0));
#endif

/* Sudden and automatic termination of a desktop application that has nothing to save. */
- (void)disableSuddenTermination API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, watchos, tvos);
- (void)enableSuddenTermination API_AVAILABLE(macos(10.6)) API_UNAVAILABLE(ios, watchos, tvos);
- (void)disableAutomaticTermination:(NSString *)reason API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos);
- (void)enableAutomaticTermination:(NSString *)reason API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos);
/* The disable and enable calls for sudden and automatic termination are counted: each disable
   needs a matching enable before the process may again be ended that way, so two disables and one
   enable still leave it disabled. */
@property BOOL automaticTerminationSupportEnabled API_AVAILABLE(macos(10.7)) API_UNAVAILABLE(ios, watchos, tvos);
@end

FOUNDATION_EXPORT NSNotificationName const NSProcessInfoThermalStateDidChangeNotification
    API_AVAILABLE(macos(10.10.3), ios(11.0));
FOUNDATION_EXPORT NSNotificationName const NSProcessInfoPowerStateDidChangeNotification
    API_AVAILABLE(macos(12.0), ios(9.0));

NS_ASSUME_NONNULL_END
