/* pwr_mgt/IOPMLib.h: power management: assertions that keep the system or display awake, sleep notifications. */
#ifndef _IOKIT_PWR_MGT_IOPMLIB_H
#define _IOKIT_PWR_MGT_IOPMLIB_H

#include <CoreFoundation/CoreFoundation.h>
#include <IOKit/IOKitLib.h>
#include <IOKit/pwr_mgt/IOPMLibDefs.h>
#include <IOKit/pwr_mgt/IOPMKeys.h>
#include <IOKit/pwr_mgt/IOPM.h>
#include <IOKit/IOMessage.h>

/* Names one assertion. The create functions fill it in, and Release, Retain, CopyProperties and
   SetProperty take it back. */
typedef uint32_t IOPMAssertionID;
/* Only two levels are defined: Off (0) and On (255). */
typedef uint32_t IOPMAssertionLevel;
enum {
    kIOPMAssertionLevelOff = 0,
    kIOPMAssertionLevelOn = 255
};
/* An ID variable can start at this value before a create call fills it in, so it can be told apart
   from a live assertion. */
#define kIOPMNullAssertionID 0

#define kIOPMAssertionTypePreventUserIdleSystemSleep CFSTR("PreventUserIdleSystemSleep")
#define kIOPMAssertionTypePreventUserIdleDisplaySleep CFSTR("PreventUserIdleDisplaySleep")
#define kIOPMAssertionTypePreventSystemSleep CFSTR("PreventSystemSleep")
/* An older assertion type name, kept beside the PreventUserIdle types above. */
#define kIOPMAssertionTypeNoIdleSleep CFSTR("NoIdleSleepAssertion")
#define kIOPMAssertionTypeNoDisplaySleep CFSTR("NoDisplaySleepAssertion")
/* These two aliases expand to the same CFSTR constants as the kIOPMAssertionType names, so either
   spelling names the same assertion type. */
#define kIOPMAssertPreventUserIdleSystemSleep kIOPMAssertionTypePreventUserIdleSystemSleep
#define kIOPMAssertPreventUserIdleDisplaySleep kIOPMAssertionTypePreventUserIdleDisplaySleep
/* Keys of the assertion property dictionary that IOPMAssertionCreateWithProperties reads and
   IOPMAssertionCopyProperties returns. TimeoutSeconds gives a time limit, and AssertLevel takes
   one of the two levels above. */
#define kIOPMAssertionNameKey CFSTR("AssertName")
#define kIOPMAssertionDetailsKey CFSTR("Details")
#define kIOPMAssertionTimeoutKey CFSTR("TimeoutSeconds")
#define kIOPMAssertionLevelKey CFSTR("AssertLevel")
#define kIOPMAssertionTypeKey CFSTR("AssertType")


/* Gives the declarations up to __END_DECLS C linkage when the header is included from C++. */
__BEGIN_DECLS
IOReturn IOPMAssertionCreateWithName(CFStringRef AssertionType, IOPMAssertionLevel AssertionLevel,
                                     CFStringRef AssertionName, IOPMAssertionID *AssertionID);
IOReturn IOPMAssertionCreateWithDescription(CFStringRef AssertionType, CFStringRef Name, CFStringRef Details,
                                            CFStringRef HumanReadableReason, CFStringRef LocalizationBundlePath,
                                            CFTimeInterval Timeout, CFStringRef TimeoutAction,
                                            IOPMAssertionID *AssertionID);
/* Builds an assertion from a dictionary keyed by the kIOPMAssertion...Key strings. The ID comes
   back through the out pointer. */
IOReturn IOPMAssertionCreateWithProperties(CFDictionaryRef AssertionProperties, IOPMAssertionID *AssertionID);
IOReturn IOPMAssertionDeclareUserActivity(CFStringRef AssertionName, IOPMUserActiveType userType,
                                          IOPMAssertionID *AssertionID);
/* Drops one reference, so each create and each IOPMAssertionRetain needs its own release. */
IOReturn IOPMAssertionRelease(IOPMAssertionID AssertionID);
void IOPMAssertionRetain(IOPMAssertionID theAssertion);
/* A Copy function by the CoreFoundation naming rule, so the caller releases the returned
   dictionary. */
CFDictionaryRef IOPMAssertionCopyProperties(IOPMAssertionID theAssertion);
IOReturn IOPMAssertionSetProperty(IOPMAssertionID theAssertion, CFStringRef theProperty, CFTypeRef theValue);
IOReturn IOPMCopyAssertionsStatus(CFDictionaryRef *AssertionsStatus);
IOReturn IOPMCopyAssertionsByProcess(CFDictionaryRef *AssertionsByPID);
/* Connects to the root domain and delivers system power messages to the callback through the
   notification port returned in thePortRef. The notifier returned here is what
   IODeregisterForSystemPower takes. */
io_connect_t IORegisterForSystemPower(void *refcon, IONotificationPortRef *thePortRef,
                                      IOServiceInterestCallback callback, io_object_t *notifier);
IOReturn IODeregisterForSystemPower(io_object_t *notifier);
/* Answers a sleep message. The connection is the one IORegisterForSystemPower returned, and
   notificationID is the message argument the callback received. */
IOReturn IOAllowPowerChange(io_connect_t kernelPort, intptr_t notificationID);
IOReturn IOCancelPowerChange(io_connect_t kernelPort, intptr_t notificationID);
IOReturn IOPMSleepSystem(io_connect_t fb);
io_connect_t IOPMFindPowerManagement(mach_port_t main_device_port);
IOReturn IOPMSchedulePowerEvent(CFDateRef time_to_wake, CFStringRef my_id, CFStringRef type);
CFArrayRef IOPMCopyScheduledPowerEvents(void);
IOReturn IOPMCopyBatteryInfo(mach_port_t masterPort, CFArrayRef *info);
/* The current CPU power limits, keyed by the kIOPMCPUPowerLimit keys of IOPM.h; the caller releases it. */
IOReturn IOPMCopyCPUPowerStatus(CFDictionaryRef *cpuPowerStatus);
/* The thermal warning level (kIOPMThermalLevel...) as last posted. */
IOReturn IOPMGetThermalWarningLevel(uint32_t *thermalLevel);
__END_DECLS

#endif /* _IOKIT_PWR_MGT_IOPMLIB_H */
