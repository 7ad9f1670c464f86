/* hid/IOHIDLibObsolete.h: the HID device interfaces of the plug-in API before HID managers: devices, their queues of
   element events and their output transactions, reached through IOCreatePlugInInterfaceForService. */
#ifndef _IOKIT_HID_IOHIDLIBOBSOLETE_H_
#define _IOKIT_HID_IOHIDLIBOBSOLETE_H_

#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>
#include <IOKit/IOReturn.h>
#include <IOKit/IOCFPlugIn.h>
#include <IOKit/hid/IOHIDKeys.h>

/* FA12FA38-6F1A-11D4-BA0C-0005028F18D5 */
#define kIOHIDDeviceUserClientTypeID                                                                                 \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0xFA, 0x12, 0xFA, 0x38, 0x6F, 0x1A, 0x11, 0xD4, 0xBA, 0x0C, 0x00, 0x05,     \
                                   0x02, 0x8F, 0x18, 0xD5)
/* 13AA9C44-6F1B-11D4-907C-0005028F18D5 */
#define kIOHIDDeviceFactoryID                                                                                        \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x13, 0xAA, 0x9C, 0x44, 0x6F, 0x1B, 0x11, 0xD4, 0x90, 0x7C, 0x00, 0x05,     \
                                   0x02, 0x8F, 0x18, 0xD5)
/* 78BD420C-6F14-11D4-9474-0005028F18D5 */
#define kIOHIDDeviceInterfaceID                                                                                      \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x78, 0xBD, 0x42, 0x0C, 0x6F, 0x14, 0x11, 0xD4, 0x94, 0x74, 0x00, 0x05,     \
                                   0x02, 0x8F, 0x18, 0xD5)
/* 7D0B510E-16D5-11D7-9E9B-000393992E38 */
#define kIOHIDDeviceInterfaceID121                                                                                   \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x7D, 0x0B, 0x51, 0x0E, 0x16, 0xD5, 0x11, 0xD7, 0x9E, 0x9B, 0x00, 0x03,     \
                                   0x93, 0x99, 0x2E, 0x38)
/* B70ABF31-16D5-11D7-AB35-000393992E38 */
#define kIOHIDDeviceInterfaceID122                                                                                   \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0xB7, 0x0A, 0xBF, 0x31, 0x16, 0xD5, 0x11, 0xD7, 0xAB, 0x35, 0x00, 0x03,     \
                                   0x93, 0x99, 0x2E, 0x38)
/* 8138629E-6F14-11D4-970E-0005028F18D5 */
#define kIOHIDQueueInterfaceID                                                                                       \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x81, 0x38, 0x62, 0x9E, 0x6F, 0x14, 0x11, 0xD4, 0x97, 0x0E, 0x00, 0x05,     \
                                   0x02, 0x8F, 0x18, 0xD5)
/* 80CDCC00-755D-11D4-8E0F-0005028F18D5 */
#define kIOHIDOutputTransactionInterfaceID                                                                           \
    CFUUIDGetConstantUUIDWithBytes(NULL, 0x80, 0xCD, 0xCC, 0x00, 0x75, 0x5D, 0x11, 0xD4, 0x8E, 0x0F, 0x00, 0x05,     \
                                   0x02, 0x8F, 0x18, 0xD5)

/* target and refcon are the two caller values given at registration and are passed back unchanged;
   sender is the interface that made the call. */
typedef void (*IOHIDCallbackFunction)(void *target, IOReturn result, void *refcon, void *sender);
/* Adds the cookie of the element whose value was set or queried. */
typedef void (*IOHIDElementCallbackFunction)(void *target, IOReturn result, void *refcon, void *sender,
                                             IOHIDElementCookie elementCookie);
/* bufferSize is the number of report bytes now in the caller's buffer. */
typedef void (*IOHIDReportCallbackFunction)(void *target, IOReturn result, void *refcon, void *sender,
                                            uint32_t bufferSize);

/* One value of an element: read from a device, queued, or to be written. */
struct IOHIDEventStruct {
    /* The kind of element this value belongs to. */
    IOHIDElementType type;
    IOHIDElementCookie elementCookie;
    /* Holds values that fit in 32 bits; wider data comes through longValue, with longValueSize
       bytes. */
    int32_t value;
    /* The time of the value, in absolute time units. */
    AbsoluteTime timestamp;
    uint32_t longValueSize;
    void *longValue;
};
typedef struct IOHIDEventStruct IOHIDEventStruct;

/* Declared ahead so the allocQueue and allocOutputTransaction entries can return these interfaces
   before their structs are defined. */
typedef struct IOHIDQueueInterface IOHIDQueueInterface;
typedef struct IOHIDOutputTransactionInterface IOHIDOutputTransactionInterface;

/* Base block of device functions, expanded into each device interface below, so its order fixes
   the table layout. The create calls make the run loop source or port that the get calls return
   afterwards. allocQueue and allocOutputTransaction return the COM shape, a pointer to a pointer
   to a function table, called through (*p)->. */
#define IOHIDDEVICEINTERFACE_FUNCS_100                                                                               \
    IOReturn (*createAsyncEventSource)(void *self, CFRunLoopSourceRef *source);                                       \
    CFRunLoopSourceRef (*getAsyncEventSource)(void *self);                                                            \
    IOReturn (*createAsyncPort)(void *self, mach_port_t *port);                                                       \
    mach_port_t (*getAsyncPort)(void *self);                                                                          \
    IOReturn (*open)(void *self, uint32_t flags);                                                                     \
    IOReturn (*close)(void *self);                                                                                    \
    IOReturn (*setRemovalCallback)(void *self, IOHIDCallbackFunction removalCallback, void *removalTarget,           \
                                   void *removalRefcon);                                                              \
    IOReturn (*getElementValue)(void *self, IOHIDElementCookie elementCookie, IOHIDEventStruct *valueEvent);         \
    IOReturn (*setElementValue)(void *self, IOHIDElementCookie elementCookie, IOHIDEventStruct *valueEvent,          \
                                uint32_t timeoutMS, IOHIDElementCallbackFunction callback, void *callbackTarget,      \
                                void *callbackRefcon);                                                                \
    IOReturn (*queryElementValue)(void *self, IOHIDElementCookie elementCookie, IOHIDEventStruct *valueEvent,        \
                                  uint32_t timeoutMS, IOHIDElementCallbackFunction callback, void *callbackTarget,    \
                                  void *callbackRefcon);                                                              \
    IOReturn (*startAllQueues)(void *self);                                                                           \
    IOReturn (*stopAllQueues)(void *self);                                                                            \
    IOHIDQueueInterface **(*allocQueue)(void *self);                                                                  \
    IOHIDOutputTransactionInterface **(*allocOutputTransaction)(void *self)

/* setReport takes the buffer size by value, while getReport takes it by pointer so it can return
   how many bytes arrived. timeoutMS is in milliseconds. */
#define IOHIDDEVICEINTERFACE_FUNCS_121                                                                               \
    IOReturn (*setReport)(void *self, IOHIDReportType reportType, uint32_t reportID, void *reportBuffer,             \
                          uint32_t reportBufferSize, uint32_t timeoutMS, IOHIDReportCallbackFunction callback,        \
                          void *callbackTarget, void *callbackRefcon);                                                \
    IOReturn (*getReport)(void *self, IOHIDReportType reportType, uint32_t reportID, void *reportBuffer,             \
                          uint32_t *reportBufferSize, uint32_t timeoutMS, IOHIDReportCallbackFunction callback,       \
                          void *callbackTarget, void *callbackRefcon)

/* The buffer given to the interrupt report handler must stay valid while the handler is set. */
#define IOHIDDEVICEINTERFACE_FUNCS_122                                                                               \
    IOReturn (*copyMatchingElements)(void *self, CFDictionaryRef matchingDict, CFArrayRef *elements);               \
    IOReturn (*setInterruptReportHandlerCallback)(void *self, void *reportBuffer, uint32_t reportBufferSize,         \
                                                  IOHIDReportCallbackFunction callback, void *callbackTarget,         \
                                                  void *callbackRefcon)

/* Queue table: create takes flags and a depth for how many events the queue holds, elements are
   added by cookie, and getNextEvent fills one IOHIDEventStruct. */
#define IOHIDQUEUEINTERFACE_FUNCS_100                                                                                \
    IOReturn (*createAsyncEventSource)(void *self, CFRunLoopSourceRef *source);                                       \
    CFRunLoopSourceRef (*getAsyncEventSource)(void *self);                                                            \
    IOReturn (*createAsyncPort)(void *self, mach_port_t *port);                                                       \
    mach_port_t (*getAsyncPort)(void *self);                                                                          \
    IOReturn (*create)(void *self, uint32_t flags, uint32_t depth);                                                   \
    IOReturn (*dispose)(void *self);                                                                                  \
    IOReturn (*addElement)(void *self, IOHIDElementCookie elementCookie, uint32_t flags);                             \
    IOReturn (*removeElement)(void *self, IOHIDElementCookie elementCookie);                                          \
    Boolean (*hasElement)(void *self, IOHIDElementCookie elementCookie);                                              \
    IOReturn (*start)(void *self);                                                                                    \
    IOReturn (*stop)(void *self);                                                                                     \
    IOReturn (*getNextEvent)(void *self, IOHIDEventStruct *event, AbsoluteTime maxTime, uint32_t timeoutMS);          \
    IOReturn (*setEventCallout)(void *self, IOHIDCallbackFunction callback, void *callbackTarget,                     \
                                void *callbackRefcon);                                                                \
    IOReturn (*getEventCallout)(void *self, IOHIDCallbackFunction *outCallback, void **outCallbackTarget,             \
                                void **outCallbackRefcon)

/* Values and defaults are set per element cookie, and commit takes a timeout in milliseconds along
   with a completion callback. */
#define IOHIDOUTPUTTRANSACTIONINTERFACE_FUNCS_100                                                                    \
    IOReturn (*createAsyncEventSource)(void *self, CFRunLoopSourceRef *source);                                       \
    CFRunLoopSourceRef (*getAsyncEventSource)(void *self);                                                            \
    IOReturn (*createAsyncPort)(void *self, mach_port_t *port);                                                       \
    mach_port_t (*getAsyncPort)(void *self);                                                                          \
    IOReturn (*create)(void *self);                                                                                   \
    IOReturn (*dispose)(void *self);                                                                                  \
    IOReturn (*addElement)(void *self, IOHIDElementCookie elementCookie);                                             \
    IOReturn (*removeElement)(void *self, IOHIDElementCookie elementCookie);                                          \
    Boolean (*hasElement)(void *self, IOHIDElementCookie elementCookie);                                              \
    IOReturn (*setElementDefault)(void *self, IOHIDElementCookie elementCookie, IOHIDEventStruct *valueEvent);       \
    IOReturn (*getElementDefault)(void *self, IOHIDElementCookie elementCookie, IOHIDEventStruct *outValueEvent);    \
    IOReturn (*setElementValue)(void *self, IOHIDElementCookie elementCookie, IOHIDEventStruct *valueEvent);         \
    IOReturn (*getElementValue)(void *self, IOHIDElementCookie elementCookie, IOHIDEventStruct *outValueEvent);      \
    IOReturn (*commit)(void *self, uint32_t timeoutMS, IOHIDCallbackFunction callback, void *callbackTarget,         \
                       void *callbackRefcon);                                                                         \
    IOReturn (*clear)(void *self)

/* Each later device interface repeats the earlier blocks in the same order before adding its own,
   so a pointer to a 121 or 122 table also works where the base layout is expected. */
typedef struct IOHIDDeviceInterface {
    /* The IUnknown entries come first, so QueryInterface can reach the 121 and 122 tables from
       this one. */
    IUNKNOWN_C_GUTS;
    IOHIDDEVICEINTERFACE_FUNCS_100;
} IOHIDDeviceInterface;

/* Adds the report calls after the base block; requested with kIOHIDDeviceInterfaceID121. */
typedef struct IOHIDDeviceInterface121 {
    IUNKNOWN_C_GUTS;
    IOHIDDEVICEINTERFACE_FUNCS_100;
    IOHIDDEVICEINTERFACE_FUNCS_121;
} IOHIDDeviceInterface121;

/* Adds the 122 block on top; requested with kIOHIDDeviceInterfaceID122. */
typedef struct IOHIDDeviceInterface122 {
    IUNKNOWN_C_GUTS;
    IOHIDDEVICEINTERFACE_FUNCS_100;
    IOHIDDEVICEINTERFACE_FUNCS_121;
    IOHIDDEVICEINTERFACE_FUNCS_122;
} IOHIDDeviceInterface122;

/* Obtained through the device's allocQueue entry. */
struct IOHIDQueueInterface {
    IUNKNOWN_C_GUTS;
    IOHIDQUEUEINTERFACE_FUNCS_100;
};

/* Obtained through the device's allocOutputTransaction entry. */
struct IOHIDOutputTransactionInterface {
    IUNKNOWN_C_GUTS;
    IOHIDOUTPUTTRANSACTIONINTERFACE_FUNCS_100;
};

#endif /* _IOKIT_HID_IOHIDLIBOBSOLETE_H_ */
