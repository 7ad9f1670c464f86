/* pwr_mgt/IOPM.h: power management's shared definitions: power state flags, the root domain's class and
 * messages, and the keys of the CPU power limits and thermal warnings that IOPMLib.h reports. */
#ifndef _IOKIT_IOPM_H
#define _IOKIT_IOPM_H

#include <IOKit/IOTypes.h>
#include <IOKit/IOMessage.h>
#include <IOKit/IOReturn.h>

typedef unsigned long IOPMPowerFlags;
enum {
    kIOPMPowerOn = 0x00000002,
    kIOPMDeviceUsable = 0x00008000,
    kIOPMLowPower = 0x00010000,
    kIOPMPreventIdleSleep = 0x00000040,
    kIOPMSleepCapability = 0x00000004,
    kIOPMRestartCapability = 0x00000080,
    kIOPMSleep = 0x00000001,
    kIOPMRestart = 0x00000080,
    kIOPMInitialDeviceState = 0x00000100,
    kIOPMRootDomainState = 0x00000200
};

#define kIOPMRootDomainClass "IOPMrootDomain"

/* The keys of the dictionary IOPMCopyCPUPowerStatus() returns. */
#define kIOPMGraphicsPowerLimitsKey "Graphics_Power_Limits"
#define kIOPMGraphicsPowerLimitPerformanceKey "Graphics_Performance"
#define kIOPMCPUPowerLimitsKey "CPU_Power_Limits"
#define kIOPMCPUPowerLimitProcessorSpeedKey "CPU_Speed_Limit"
#define kIOPMCPUPowerLimitProcessorCountKey "CPU_Available_CPUs"
#define kIOPMCPUPowerLimitSchedulerTimeKey "CPU_Scheduler_Limit"

/* The thermal warning level that IOPMGetThermalWarningLevel() reports. */
#define kIOPMThermalLevelWarningKey "Thermal_Level_Warning"
enum {
    kIOPMThermalLevelNormal = 0,
    kIOPMThermalLevelDanger = 5,
    kIOPMThermalLevelCritical = 10,
    kIOPMThermalLevelWarning = 100,
    kIOPMThermalLevelTrap = 110,
    kIOPMThermalLevelUnknown = 255
};

#endif /* _IOKIT_IOPM_H */
