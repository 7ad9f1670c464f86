/* pwr_mgt/IOPMKeys.h: the keys of power management settings and the power sources they apply to. */
#ifndef _IOKIT_PWR_MGT_IOPMKEYS_H
#define _IOKIT_PWR_MGT_IOPMKEYS_H

/* The power sources that settings are kept for, and that IOPSGetProvidingPowerSourceType() names. */
#define kIOPMACPowerKey "AC Power"
#define kIOPMBatteryPowerKey "Battery Power"
#define kIOPMUPSPowerKey "UPS Power"

/* Settings of a power source. */
#define kIOPMDisplaySleepKey "Display Sleep Timer"
#define kIOPMDiskSleepKey "Disk Sleep Timer"
#define kIOPMSystemSleepKey "System Sleep Timer"
#define kIOPMWakeOnLANKey "Wake On LAN"
#define kIOPMWakeOnRingKey "Wake On Modem Ring"
#define kIOPMRestartOnPowerLossKey "Automatic Restart On Power Loss"
#define kIOPMWakeOnACChangeKey "Wake On AC Change"
#define kIOPMSleepOnPowerButtonKey "Sleep On Power Button"
#define kIOPMWakeOnClamshellKey "Wake On Clamshell Open"
#define kIOPMReduceBrightnessKey "ReduceBrightness"
#define kIOPMDisplaySleepUsesDimKey "Display Sleep Uses Dim"
#define kIOPMMobileMotionModuleKey "Mobile Motion Module"
#define kIOHibernateModeKey "Hibernate Mode"
#define kIOHibernateFileKey "Hibernate File"

#endif /* _IOKIT_PWR_MGT_IOPMKEYS_H */
