/* AudioHardwareBase.h: the objects of the audio hardware model: their identifiers, property addresses, classes,
   errors and the properties every object, device and stream has. */
#ifndef CoreAudio_AudioHardwareBase_h
#define CoreAudio_AudioHardwareBase_h

#include <CoreAudio/CoreAudioTypes.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pairs with CF_ASSUME_NONNULL_END at the foot of the header. Any pointer declared between the two
   is taken as nonnull unless it is marked __nullable. This header declares no pointers, so the
   pair only keeps it in step with its siblings. */
CF_ASSUME_NONNULL_BEGIN

typedef UInt32 AudioObjectID;
/* AudioObjectID, AudioClassID and the three address types below are all plain UInt32 aliases. The
   compiler therefore lets a class ID pass where a selector or scope is expected, so only the names
   keep the kinds apart. */
typedef UInt32 AudioClassID;
typedef UInt32 AudioObjectPropertySelector;
typedef UInt32 AudioObjectPropertyScope;
typedef UInt32 AudioObjectPropertyElement;

/* Names one property of one object. The selector says which property, the scope which side of the
   object (global, input, output or play-through), and the element which channel or sub-element. An
   element of 0 names the main element. */
struct AudioObjectPropertyAddress {
    AudioObjectPropertySelector mSelector;
    AudioObjectPropertyScope mScope;
    /* kAudioObjectPropertyElementMain is 0. The element wildcard is 0xFFFFFFFF, which lies outside
       any small element number. */
    AudioObjectPropertyElement mElement;
};
typedef struct AudioObjectPropertyAddress AudioObjectPropertyAddress;

/* kAudioHardwareNoError is the only zero status. Each other code is a four-character
   multi-character literal packed into an OSStatus, so every failure is nonzero and none collides
   with success. */
CF_ENUM(OSStatus) {
    kAudioHardwareNoError = 0,
    kAudioHardwareNotRunningError = 'stop',
    kAudioHardwareUnspecifiedError = 'what',
    kAudioHardwareUnknownPropertyError = 'who?',
    kAudioHardwareBadPropertySizeError = '!siz',
    kAudioHardwareIllegalOperationError = 'nope',
    kAudioHardwareBadObjectError = '!obj',
    kAudioHardwareBadDeviceError = '!dev',
    kAudioHardwareBadStreamError = '!str',
    kAudioHardwareUnsupportedOperationError = 'unop',
    kAudioHardwareNotReadyError = 'nrdy',
    kAudioDeviceUnsupportedFormatError = '!dat',
    kAudioDevicePermissionsError = '!hog'
};

/* Zero is reserved as the ID that names no object. A lookup that yields 0 has found nothing, and
   kAudioObjectPlugInObject below starts at 1. */
CF_ENUM(AudioObjectID) {
    kAudioObjectUnknown = 0
};

/* The main-element constants sit in the scope enum but are element values; this works only because
   both types are UInt32. Main and the deprecated Master are both 0, so code comparing against
   either matches the same element. */
CF_ENUM(AudioObjectPropertyScope) {
    kAudioObjectPropertyScopeGlobal = 'glob',
    kAudioObjectPropertyScopeInput = 'inpt',
    kAudioObjectPropertyScopeOutput = 'outp',
    kAudioObjectPropertyScopePlayThrough = 'ptru',
    kAudioObjectPropertyElementMain API_AVAILABLE(macos(12.0)) = 0,
    kAudioObjectPropertyElementMaster API_DEPRECATED_WITH_REPLACEMENT("kAudioObjectPropertyElementMain",
                                                                      macos(10.0, 12.0)) = 0
};

/* The selector, scope and class wildcards all use the same four-character code. An address built
   from them matches every selector and scope. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioObjectPropertySelectorWildcard = '****'
};

CF_ENUM(AudioObjectPropertyScope) {
    kAudioObjectPropertyScopeWildcard = '****'
};

/* The element wildcard is all bits set rather than a character code. It therefore cannot be
   mistaken for element 0 (main) or for a small channel number. */
CF_ENUM(AudioObjectPropertyElement) {
    kAudioObjectPropertyElementWildcard = 0xFFFFFFFF
};

/* kAudioObjectClassIDWildcard reuses the code of the selector and scope wildcards, so a single
   value matches in all three fields. */
CF_ENUM(AudioClassID) {
    kAudioObjectClassID = 'aobj',
    kAudioObjectClassIDWildcard = '****',
    kAudioDeviceClassID = 'adev',
    kAudioStreamClassID = 'astr',
    kAudioSystemObjectClassID = 'asys'
};

/* These selectors apply to objects of every class. The name-like selectors (Name, ModelName,
   Manufacturer, ElementName) are the ones the deprecated header's CFString device selectors alias. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioObjectPropertyBaseClass = 'bcls',
    kAudioObjectPropertyClass = 'clas',
    kAudioObjectPropertyOwner = 'stdv',
    kAudioObjectPropertyName = 'lnam',
    kAudioObjectPropertyModelName = 'lmod',
    kAudioObjectPropertyManufacturer = 'lmak',
    kAudioObjectPropertyElementName = 'lchn',
    kAudioObjectPropertyOwnedObjects = 'ownd',
    kAudioObjectPropertyIdentify = 'iden',
    kAudioObjectPropertySerialNumber = 'snum',
    kAudioObjectPropertyFirmwareVersion = 'fwvn'
};

/* Unknown is 0 rather than a code. 'hdmi' and 'dprt' reappear as stream terminal types, and 'tran'
   is the selector that returns one of these values. */
CF_ENUM(UInt32) {
    kAudioDeviceTransportTypeUnknown = 0,
    kAudioDeviceTransportTypeBuiltIn = 'bltn',
    kAudioDeviceTransportTypeAggregate = 'grup',
    kAudioDeviceTransportTypeAutoAggregate = 'fgrp',
    kAudioDeviceTransportTypeVirtual = 'virt',
    kAudioDeviceTransportTypePCI = 'pci ',
    kAudioDeviceTransportTypeUSB = 'usb ',
    kAudioDeviceTransportTypeFireWire = '1394',
    kAudioDeviceTransportTypeBluetooth = 'blue',
    kAudioDeviceTransportTypeBluetoothLE = 'blea',
    kAudioDeviceTransportTypeHDMI = 'hdmi',
    kAudioDeviceTransportTypeDisplayPort = 'dprt',
    kAudioDeviceTransportTypeAirPlay = 'airp',
    kAudioDeviceTransportTypeAVB = 'eavb',
    kAudioDeviceTransportTypeThunderbolt = 'thun'
};

/* kAudioDevicePropertyLatency is reused as the stream latency selector below. The same selector
   value therefore means a device's latency or a stream's, depending on which object is asked. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioDevicePropertyConfigurationApplication = 'capp',
    kAudioDevicePropertyDeviceUID = 'uid ',
    kAudioDevicePropertyModelUID = 'muid',
    kAudioDevicePropertyTransportType = 'tran',
    kAudioDevicePropertyRelatedDevices = 'akin',
    kAudioDevicePropertyClockDomain = 'clkd',
    kAudioDevicePropertyDeviceIsAlive = 'livn',
    kAudioDevicePropertyDeviceIsRunning = 'goin',
    kAudioDevicePropertyDeviceCanBeDefaultDevice = 'dflt',
    kAudioDevicePropertyDeviceCanBeDefaultSystemDevice = 'sflt',
    kAudioDevicePropertyLatency = 'ltnc',
    kAudioDevicePropertyStreams = 'stm#',
    kAudioDevicePropertySafetyOffset = 'saft',
    kAudioDevicePropertyNominalSampleRate = 'nsrt',
    kAudioDevicePropertyAvailableNominalSampleRates = 'nsr#',
    kAudioDevicePropertyIcon = 'icon',
    kAudioDevicePropertyIsHidden = 'hidn',
    kAudioDevicePropertyPreferredChannelsForStereo = 'dch2',
    kAudioDevicePropertyPreferredChannelLayout = 'srnd'
};

/* StreamPropertyLatency is defined as the device latency selector itself, not as a new code.
   VirtualFormat ('sfmt') has the same value as the deprecated kAudioDevicePropertyStreamFormat. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioStreamPropertyIsActive = 'sact',
    kAudioStreamPropertyDirection = 'sdir',
    kAudioStreamPropertyTerminalType = 'term',
    kAudioStreamPropertyStartingChannel = 'schn',
    kAudioStreamPropertyLatency = kAudioDevicePropertyLatency,
    kAudioStreamPropertyVirtualFormat = 'sfmt',
    kAudioStreamPropertyAvailableVirtualFormats = 'sfma',
    kAudioStreamPropertyPhysicalFormat = 'pft ',
    kAudioStreamPropertyAvailablePhysicalFormats = 'pfta'
};

/* This is the fixed ID of the plug-in object, the first number after kAudioObjectUnknown. */
CF_ENUM(AudioObjectID) {
    kAudioObjectPlugInObject = 1
};

/* A format a stream supports, with the range of sample rates it supports it at. */
struct AudioStreamRangedDescription {
    /* This is the format the stream supports. */
    AudioStreamBasicDescription mFormat;
    /* These are the lowest and highest sample rates at which mFormat is supported. A stream with
       one fixed rate has the minimum equal to the maximum. */
    AudioValueRange mSampleRateRange;
};
typedef struct AudioStreamRangedDescription AudioStreamRangedDescription;

/* These classes extend the base classes of the earlier enum. The control classes share the control
   selectors at the foot of the header, and their scope and element properties place each control
   on its owner. */
CF_ENUM(AudioClassID) {
    kAudioPlugInClassID = 'aplg',
    kAudioTransportManagerClassID = 'trpm',
    kAudioBoxClassID = 'abox',
    kAudioClockDeviceClassID = 'aclk',
    kAudioControlClassID = 'actl',
    kAudioSliderControlClassID = 'sldr',
    kAudioLevelControlClassID = 'levl',
    kAudioVolumeControlClassID = 'vlme',
    kAudioLFEVolumeControlClassID = 'subv',
    kAudioBooleanControlClassID = 'togl',
    kAudioMuteControlClassID = 'mute',
    kAudioSoloControlClassID = 'solo',
    kAudioJackControlClassID = 'jack',
    kAudioLFEMuteControlClassID = 'subm',
    kAudioPhantomPowerControlClassID = 'phan',
    kAudioPhaseInvertControlClassID = 'phsi',
    kAudioClipLightControlClassID = 'clip',
    kAudioTalkbackControlClassID = 'talb',
    kAudioListenbackControlClassID = 'lsnb',
    kAudioSelectorControlClassID = 'slct',
    kAudioDataSourceControlClassID = 'dsrc',
    kAudioDataDestinationControlClassID = 'dest',
    kAudioClockSourceControlClassID = 'clck',
    kAudioLineLevelControlClassID = 'nlvl',
    kAudioHighPassFilterControlClassID = 'hipf',
    kAudioStereoPanControlClassID = 'span'
};

/* ElementCategoryName and ElementNumberName are the CFString targets of the deprecated
   channel-name selectors. ControlList is marked available only from macOS 10.12. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioObjectPropertyElementCategoryName = 'lccn',
    kAudioObjectPropertyElementNumberName = 'lcnn',
    kAudioObjectPropertyControlList API_AVAILABLE(macos(10.12)) = 'ctrl'
};

/* Each list selector has a matching Translate selector, one per object kind: device, box and clock
   device. Each Translate selector maps a UID to an object of that kind. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioPlugInPropertyBundleID = 'piid',
    kAudioPlugInPropertyDeviceList = 'dev#',
    kAudioPlugInPropertyTranslateUIDToDevice = 'uidd',
    kAudioPlugInPropertyBoxList = 'box#',
    kAudioPlugInPropertyTranslateUIDToBox = 'uidb',
    kAudioPlugInPropertyClockDeviceList = 'clk#',
    kAudioPlugInPropertyTranslateUIDToClockDevice = 'uidc'
};

/* A box: the hardware that holds devices (an interface with audio, video or MIDI), which a host acquires. */
CF_ENUM(AudioObjectPropertySelector) {
    /* TransportType uses the same 'tran' code as the device and clock-device transport selectors,
       and it returns one of the transport type values above. */
    kAudioBoxPropertyBoxUID = 'buid',
    kAudioBoxPropertyTransportType = 'tran',
    kAudioBoxPropertyHasAudio = 'bhau',
    kAudioBoxPropertyHasVideo = 'bhvi',
    kAudioBoxPropertyHasMIDI = 'bhmi',
    kAudioBoxPropertyIsProtected = 'bpro',
    kAudioBoxPropertyAcquired = 'bxon',
    kAudioBoxPropertyAcquisitionFailed = 'bxof',
    kAudioBoxPropertyDeviceList = 'bdv#',
    kAudioBoxPropertyClockDeviceList = 'bcl#'
};

/* A clock device: a clock source without streams, which an aggregate device can follow. */
CF_ENUM(AudioObjectPropertySelector) {
    /* Only DeviceUID ('cuid') differs from the device selector of the same role. The transport,
       clock domain, alive, running, latency, control list and sample rate selectors repeat the
       device codes, so the object being asked decides which meaning applies. */
    kAudioClockDevicePropertyDeviceUID = 'cuid',
    kAudioClockDevicePropertyTransportType = 'tran',
    kAudioClockDevicePropertyClockDomain = 'clkd',
    kAudioClockDevicePropertyDeviceIsAlive = 'livn',
    kAudioClockDevicePropertyDeviceIsRunning = 'goin',
    kAudioClockDevicePropertyLatency = 'ltnc',
    kAudioClockDevicePropertyControlList = 'ctrl',
    kAudioClockDevicePropertyNominalSampleRate = 'nsrt',
    kAudioClockDevicePropertyAvailableNominalSampleRates = 'nsr#'
};

CF_ENUM(AudioObjectPropertySelector) {
    /* ZeroTimeStampPeriod relates to the plug-in's GetZeroTimeStamp: it gives the frame spacing of
       the zero time stamps. ClockAlgorithm takes one of the AudioDeviceClockAlgorithmSelector
       values below. */
    kAudioDevicePropertyZeroTimeStampPeriod = 'ring',
    kAudioDevicePropertyClockAlgorithm = 'clok',
    kAudioDevicePropertyClockIsStable = 'cstb'
};

/* How the Host smooths the time stamps a device reports. */
typedef CF_ENUM(UInt32, AudioDeviceClockAlgorithmSelector) {
    /* Unlike the anonymous enums in this header, this one is a named type, so a variable can be
       declared as AudioDeviceClockAlgorithmSelector. */
    kAudioDeviceClockAlgorithmRaw = 'raww',
    kAudioDeviceClockAlgorithmSimpleIIR = 'iirf',
    kAudioDeviceClockAlgorithm12PtMovingWindowAverage = 'mavg'
};

/* Unknown is 0. 'hdmi' and 'dprt' are the same codes used as device transport types, so the value
   alone does not say which property it came from. */
CF_ENUM(UInt32) {
    kAudioStreamTerminalTypeUnknown = 0,
    kAudioStreamTerminalTypeLine = 'line',
    kAudioStreamTerminalTypeDigitalAudioInterface = 'spdf',
    kAudioStreamTerminalTypeSpeaker = 'spkr',
    kAudioStreamTerminalTypeHeadphones = 'hdph',
    kAudioStreamTerminalTypeLFESpeaker = 'lfes',
    kAudioStreamTerminalTypeReceiverSpeaker = 'rspk',
    kAudioStreamTerminalTypeMicrophone = 'micr',
    kAudioStreamTerminalTypeHeadsetMicrophone = 'hmic',
    kAudioStreamTerminalTypeReceiverMicrophone = 'rmic',
    kAudioStreamTerminalTypeTTY = 'tty_',
    kAudioStreamTerminalTypeHDMI = 'hdmi',
    kAudioStreamTerminalTypeDisplayPort = 'dprt'
};

/* The first two selectors give the scope and element on the owning object that a control acts on.
   The convert selectors turn a scalar into decibels and back using the control's own curve. */
CF_ENUM(AudioObjectPropertySelector) {
    kAudioControlPropertyScope = 'cscp',
    kAudioControlPropertyElement = 'celm',
    kAudioSliderControlPropertyValue = 'sdrv',
    kAudioSliderControlPropertyRange = 'sdrr',
    kAudioLevelControlPropertyScalarValue = 'lcsv',
    kAudioLevelControlPropertyDecibelValue = 'lcdv',
    kAudioLevelControlPropertyDecibelRange = 'lcdr',
    kAudioLevelControlPropertyConvertScalarToDecibels = 'lcsd',
    kAudioLevelControlPropertyConvertDecibelsToScalar = 'lcds',
    kAudioBooleanControlPropertyValue = 'bcvl',
    kAudioSelectorControlPropertyCurrentItem = 'scci',
    kAudioSelectorControlPropertyAvailableItems = 'scai',
    kAudioSelectorControlPropertyItemName = 'scin',
    kAudioSelectorControlPropertyItemKind = 'clkk',
    kAudioStereoPanControlPropertyValue = 'spcv',
    kAudioStereoPanControlPropertyPanningChannels = 'spcc'
};

/* Closes the nonnull region opened at the top of the header. */
CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* CoreAudio_AudioHardwareBase_h */
