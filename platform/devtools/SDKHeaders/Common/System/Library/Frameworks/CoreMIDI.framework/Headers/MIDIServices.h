/* MIDIServices.h: MIDI clients and ports, the devices, entities and endpoints of the MIDI setup, their properties,
   notifications, and sending and receiving packet lists. */
#ifndef __MIDIServices_h__
#define __MIDIServices_h__

#include <CoreFoundation/CoreFoundation.h>
#include <MacTypes.h>
#include <os/availability.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* In this region unmarked pointers are nonnull: out parameters such as outClient and outPort must
   point at storage, and only the parameters marked __nullable may be NULL. */
CF_ASSUME_NONNULL_BEGIN

#define MIDI_AVAILABLE API_AVAILABLE(macos(10.0), ios(4.2))

CF_ENUM(OSStatus) {
    /* The codes run in steps of one from -10830 to -10845, sixteen values, so a status is one of
       these exactly when it lies in that range. */
    kMIDIInvalidClient = -10830,
    kMIDIInvalidPort = -10831,
    kMIDIWrongEndpointType = -10832,
    kMIDINoConnection = -10833,
    kMIDIUnknownEndpoint = -10834,
    kMIDIUnknownProperty = -10835,
    kMIDIWrongPropertyType = -10836,
    kMIDINoCurrentSetup = -10837,
    kMIDIMessageSendErr = -10838,
    kMIDIServerStartErr = -10839,
    kMIDISetupFormatErr = -10840,
    kMIDIWrongThread = -10841,
    kMIDIObjectNotFound = -10842,
    kMIDIIDNotUnique = -10843,
    kMIDINotPermitted = -10844,
    kMIDIUnknownError = -10845
};

/* Every reference kind is the same UInt32, so the compiler cannot tell a port from an endpoint or
   a device, and passing the wrong kind compiles without a warning. */
typedef UInt32 MIDIObjectRef;
typedef MIDIObjectRef MIDIClientRef;
typedef MIDIObjectRef MIDIPortRef;
typedef MIDIObjectRef MIDIDeviceRef;
typedef MIDIObjectRef MIDIEntityRef;
typedef MIDIObjectRef MIDIEndpointRef;
typedef UInt64 MIDITimeStamp;
/* Signed 32-bit; 0 is reserved as kMIDIInvalidUniqueID below. */
typedef SInt32 MIDIUniqueID;

typedef CF_ENUM(SInt32, MIDIObjectType) {
    /* External kinds are the plain kind with bit 0x10 set: ExternalSource is 0x10 | 2 = 0x12, and
       clearing that bit gives back Source (2). Other is -1, whose bits are all set, so a mask test
       alone would call it external; check for Other first. */
    kMIDIObjectType_Other = -1,
    kMIDIObjectType_Device = 0,
    kMIDIObjectType_Entity = 1,
    kMIDIObjectType_Source = 2,
    kMIDIObjectType_Destination = 3,
    kMIDIObjectType_ExternalDevice = 0x10 | kMIDIObjectType_Device,
    kMIDIObjectType_ExternalEntity = 0x10 | kMIDIObjectType_Entity,
    kMIDIObjectType_ExternalSource = 0x10 | kMIDIObjectType_Source,
    kMIDIObjectType_ExternalDestination = 0x10 | kMIDIObjectType_Destination
};

static const MIDIObjectType kMIDIObjectType_ExternalMask = (MIDIObjectType)0x10;
static const MIDIUniqueID kMIDIInvalidUniqueID = 0;

#pragma pack(push, 4)
/* Packed to 4-byte alignment: timeStamp sits at offset 0, length at 8 and data at 10, and sizeof
   is 266 rounded up to 268. */
struct MIDIPacket {
    MIDITimeStamp timeStamp;
    /* Number of data bytes in use; the next packet begins after these bytes, not after the whole
       256-byte array. */
    UInt16 length;
    Byte data[256];
};
typedef struct MIDIPacket MIDIPacket;

/* Variable-size: numPackets is followed at offset 4 by packets laid end to end, each only as long
   as its data, so they must be walked numPackets times with MIDIPacketNext rather than indexed as
   packet[i]. */
struct MIDIPacketList {
    UInt32 numPackets;
    MIDIPacket packet[1];
};
typedef struct MIDIPacketList MIDIPacketList;
#pragma pack(pop)

typedef CF_ENUM(SInt32, MIDINotificationMessageID) {
    kMIDIMsgSetupChanged = 1,
    kMIDIMsgObjectAdded = 2,
    kMIDIMsgObjectRemoved = 3,
    kMIDIMsgPropertyChanged = 4,
    kMIDIMsgThruConnectionsChanged = 5,
    kMIDIMsgSerialPortOwnerChanged = 6,
    kMIDIMsgIOError = 7
};

/* Common header: the notification structs below start with the same two fields, so a handler reads
   messageID here and then casts the pointer to the struct that message carries. */
struct MIDINotification {
    MIDINotificationMessageID messageID;
    UInt32 messageSize;
};
typedef struct MIDINotification MIDINotification;

struct MIDIObjectAddRemoveNotification {
    MIDINotificationMessageID messageID;
    UInt32 messageSize;
    MIDIObjectRef parent;
    MIDIObjectType parentType;
    MIDIObjectRef child;
    MIDIObjectType childType;
};
typedef struct MIDIObjectAddRemoveNotification MIDIObjectAddRemoveNotification;

struct MIDIObjectPropertyChangeNotification {
    MIDINotificationMessageID messageID;
    UInt32 messageSize;
    MIDIObjectRef object;
    MIDIObjectType objectType;
    /* Names the changed property; compare it with the kMIDIProperty keys below by string equality,
       such as CFEqual. */
    CFStringRef propertyName;
};
typedef struct MIDIObjectPropertyChangeNotification MIDIObjectPropertyChangeNotification;

/* refCon hands back the notifyRefCon given to MIDIClientCreate, letting one C function serve
   several clients; the block form has no refCon because the block captures its own context. */
typedef void (*MIDINotifyProc)(const MIDINotification *message, void *__nullable refCon);
typedef void (^MIDINotifyBlock)(const MIDINotification *message);
/* readProcRefCon is the refCon given when the port was created and srcConnRefCon the connRefCon
   given to MIDIPortConnectSource, so one read proc can tell which port and which source a packet
   list came from. */
typedef void (*MIDIReadProc)(const MIDIPacketList *pktlist, void *__nullable readProcRefCon,
                             void *__nullable srcConnRefCon);
typedef void (^MIDIReadBlock)(const MIDIPacketList *pktlist, void *__nullable srcConnRefCon);

extern const CFStringRef kMIDIPropertyName MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyManufacturer MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyModel MIDI_AVAILABLE;
/* Holds an object's MIDIUniqueID, which MIDIObjectGetIntegerProperty can read since both are
   SInt32; MIDIObjectFindByUniqueID maps the value back to the object. */
extern const CFStringRef kMIDIPropertyUniqueID MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyDeviceID MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyReceiveChannels MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyTransmitChannels MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyMaxSysExSpeed MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyAdvanceScheduleTimeMuSec MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyIsEmbeddedEntity MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyIsBroadcast MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertySingleRealtimeEntity MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyConnectionUniqueID MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyOffline MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyPrivate MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyDriverOwner MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyImage MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyDriverVersion MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertySupportsGeneralMIDI MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertySupportsMMC MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyCanRoute MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyReceivesClock MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyReceivesNotes MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyTransmitsClock MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyTransmitsNotes MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyIsSampler MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyIsEffectUnit MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyIsDrumMachine MIDI_AVAILABLE;
extern const CFStringRef kMIDIPropertyIsMixer MIDI_AVAILABLE;
/* Available from macOS 10.4, later than the macOS 10.0 the other keys get through MIDI_AVAILABLE. */
extern const CFStringRef kMIDIPropertyDisplayName API_AVAILABLE(macos(10.4), ios(4.2));

/* A client comes first: ports, virtual sources and virtual destinations are all created from a
   MIDIClientRef, and the new reference is written through outClient. */
extern OSStatus MIDIClientCreate(CFStringRef name, MIDINotifyProc __nullable notifyProc,
                                 void *__nullable notifyRefCon, MIDIClientRef *outClient) MIDI_AVAILABLE;
extern OSStatus MIDIClientCreateWithBlock(CFStringRef name, MIDIClientRef *outClient,
                                          MIDINotifyBlock __nullable notifyBlock)
    API_AVAILABLE(macos(10.11), ios(9.0));
extern OSStatus MIDIClientDispose(MIDIClientRef client) MIDI_AVAILABLE;
extern OSStatus MIDIInputPortCreate(MIDIClientRef client, CFStringRef portName, MIDIReadProc readProc,
                                    void *__nullable refCon, MIDIPortRef *outPort)
    API_DEPRECATED("Use MIDIInputPortCreateWithProtocol", macos(10.0, API_TO_BE_DEPRECATED),
                   ios(4.2, API_TO_BE_DEPRECATED));
extern OSStatus MIDIInputPortCreateWithBlock(MIDIClientRef client, CFStringRef portName, MIDIPortRef *outPort,
                                             MIDIReadBlock readBlock)
    API_DEPRECATED("Use MIDIInputPortCreateWithProtocol", macos(10.11, API_TO_BE_DEPRECATED),
                   ios(9.0, API_TO_BE_DEPRECATED));
extern OSStatus MIDIOutputPortCreate(MIDIClientRef client, CFStringRef portName, MIDIPortRef *outPort)
    MIDI_AVAILABLE;
extern OSStatus MIDIPortDispose(MIDIPortRef port) MIDI_AVAILABLE;
/* connRefCon comes back as srcConnRefCon in the read proc for data from this source;
   MIDIPortDisconnectSource undoes the connection. */
extern OSStatus MIDIPortConnectSource(MIDIPortRef port, MIDIEndpointRef source, void *__nullable connRefCon)
    MIDI_AVAILABLE;
extern OSStatus MIDIPortDisconnectSource(MIDIPortRef port, MIDIEndpointRef source) MIDI_AVAILABLE;

/* Devices, entities and endpoints are enumerated by a count and an index from 0 to count - 1,
   which MIDIGetDevice and the other getters take. */
extern ItemCount MIDIGetNumberOfDevices(void) MIDI_AVAILABLE;
extern MIDIDeviceRef MIDIGetDevice(ItemCount deviceIndex0) MIDI_AVAILABLE;
extern ItemCount MIDIDeviceGetNumberOfEntities(MIDIDeviceRef device) MIDI_AVAILABLE;
extern MIDIEntityRef MIDIDeviceGetEntity(MIDIDeviceRef device, ItemCount entityIndex0) MIDI_AVAILABLE;
extern ItemCount MIDIEntityGetNumberOfSources(MIDIEntityRef entity) MIDI_AVAILABLE;
extern MIDIEndpointRef MIDIEntityGetSource(MIDIEntityRef entity, ItemCount sourceIndex0) MIDI_AVAILABLE;
extern ItemCount MIDIEntityGetNumberOfDestinations(MIDIEntityRef entity) MIDI_AVAILABLE;
extern MIDIEndpointRef MIDIEntityGetDestination(MIDIEntityRef entity, ItemCount destIndex0) MIDI_AVAILABLE;
/* Walks upward from an entity to its device, as MIDIEndpointGetEntity does from an endpoint to its
   entity; both report through an OSStatus. */
extern OSStatus MIDIEntityGetDevice(MIDIEntityRef inEntity, MIDIDeviceRef *__nullable outDevice) MIDI_AVAILABLE;
extern ItemCount MIDIGetNumberOfSources(void) MIDI_AVAILABLE;
extern MIDIEndpointRef MIDIGetSource(ItemCount sourceIndex0) MIDI_AVAILABLE;
extern ItemCount MIDIGetNumberOfDestinations(void) MIDI_AVAILABLE;
extern MIDIEndpointRef MIDIGetDestination(ItemCount destIndex0) MIDI_AVAILABLE;
extern OSStatus MIDIEndpointGetEntity(MIDIEndpointRef inEndpoint, MIDIEntityRef *__nullable outEntity)
    MIDI_AVAILABLE;
extern OSStatus MIDIDestinationCreate(MIDIClientRef client, CFStringRef name, MIDIReadProc readProc,
                                      void *__nullable refCon, MIDIEndpointRef *outDest)
    API_DEPRECATED("Use MIDIDestinationCreateWithProtocol", macos(10.0, API_TO_BE_DEPRECATED),
                   ios(4.2, API_TO_BE_DEPRECATED));
extern OSStatus MIDIDestinationCreateWithBlock(MIDIClientRef client, CFStringRef name, MIDIEndpointRef *outDest,
                                               MIDIReadBlock readBlock)
    API_DEPRECATED("Use MIDIDestinationCreateWithProtocol", macos(10.11, API_TO_BE_DEPRECATED),
                   ios(9.0, API_TO_BE_DEPRECATED));
/* Creates a virtual source owned by the client; the client pushes its data out with MIDIReceived,
   whereas MIDISend goes through an output port to a destination. */
extern OSStatus MIDISourceCreate(MIDIClientRef client, CFStringRef name, MIDIEndpointRef *outSrc) MIDI_AVAILABLE;
extern OSStatus MIDIEndpointDispose(MIDIEndpointRef endpt) MIDI_AVAILABLE;

extern OSStatus MIDIObjectGetIntegerProperty(MIDIObjectRef obj, CFStringRef propertyID, SInt32 *outValue)
    MIDI_AVAILABLE;
extern OSStatus MIDIObjectSetIntegerProperty(MIDIObjectRef obj, CFStringRef propertyID, SInt32 value)
    MIDI_AVAILABLE;
extern OSStatus MIDIObjectGetStringProperty(MIDIObjectRef obj, CFStringRef propertyID,
                                            CFStringRef __nullable *__nonnull str) MIDI_AVAILABLE;
extern OSStatus MIDIObjectSetStringProperty(MIDIObjectRef obj, CFStringRef propertyID, CFStringRef str)
    MIDI_AVAILABLE;
extern OSStatus MIDIObjectGetDataProperty(MIDIObjectRef obj, CFStringRef propertyID,
                                          CFDataRef __nullable *__nonnull outData) MIDI_AVAILABLE;
extern OSStatus MIDIObjectSetDataProperty(MIDIObjectRef obj, CFStringRef propertyID, CFDataRef data)
    MIDI_AVAILABLE;
extern OSStatus MIDIObjectGetDictionaryProperty(MIDIObjectRef obj, CFStringRef propertyID,
                                                CFDictionaryRef __nullable *__nonnull outDict) MIDI_AVAILABLE;
extern OSStatus MIDIObjectGetProperties(MIDIObjectRef obj, CFPropertyListRef __nullable *__nonnull outProperties,
                                        Boolean deep) MIDI_AVAILABLE;
extern OSStatus MIDIObjectRemoveProperty(MIDIObjectRef obj, CFStringRef propertyID) MIDI_AVAILABLE;
/* Both out pointers are nullable, so a caller may ask for only the object or only its type;
   kMIDIInvalidUniqueID (0) is the reserved invalid value. */
extern OSStatus MIDIObjectFindByUniqueID(MIDIUniqueID inUniqueID, MIDIObjectRef *__nullable outObject,
                                         MIDIObjectType *__nullable outObjectType) MIDI_AVAILABLE;

extern OSStatus MIDISend(MIDIPortRef port, MIDIEndpointRef dest, const MIDIPacketList *pktlist)
    API_DEPRECATED("Use MIDISendEventList", macos(10.0, API_TO_BE_DEPRECATED), ios(4.2, API_TO_BE_DEPRECATED));
extern OSStatus MIDIReceived(MIDIEndpointRef src, const MIDIPacketList *pktlist)
    API_DEPRECATED("Use MIDIReceivedEventList", macos(10.0, API_TO_BE_DEPRECATED), ios(4.2, API_TO_BE_DEPRECATED));
extern OSStatus MIDIFlushOutput(MIDIEndpointRef dest) MIDI_AVAILABLE;
extern OSStatus MIDIRestart(void) MIDI_AVAILABLE;

#if defined(__arm__) || defined(__arm64__)
/* On ARM, rounds the address just past the last data byte up to a multiple of 4: data at 0x100A
   with length 3 ends at 0x100D, and (0x100D + 3) & ~3 is 0x1010; length 2 ends at 0x100C, already
   aligned. The argument is evaluated twice, so pass no expression with side effects. */
#define MIDIPacketNext(pkt) ((MIDIPacket *)(((uintptr_t)(&(pkt)->data[(pkt)->length]) + 3) & ~3))
#else
/* Elsewhere the next packet starts directly after the last data byte, with no padding. */
#define MIDIPacketNext(pkt) ((MIDIPacket *)&(pkt)->data[(pkt)->length])
#endif

/* Returns the first packet slot; pass it as curPacket to the first MIDIPacketListAdd, and each
   result as curPacket to the next call. */
extern MIDIPacket *MIDIPacketListInit(MIDIPacketList *pktlist)
    API_DEPRECATED("Use MIDIEventListInit", macos(10.0, API_TO_BE_DEPRECATED), ios(4.2, API_TO_BE_DEPRECATED));
/* listSize is the byte size of the whole buffer behind pktlist; a NULL result means the data did
   not fit, so stop adding and send the list built so far. */
extern MIDIPacket *__nullable MIDIPacketListAdd(MIDIPacketList *pktlist, ByteCount listSize, MIDIPacket *curPacket,
                                                MIDITimeStamp time, ByteCount nData, const Byte *data)
    API_DEPRECATED("Use MIDIEventListAdd", macos(10.0, API_TO_BE_DEPRECATED), ios(4.2, API_TO_BE_DEPRECATED));

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* __MIDIServices_h__ */
