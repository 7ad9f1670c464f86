/* network/IONetworkLib.h: a user program's connection to a network interface's user client, through which it reads,
   writes and resets the interface's data objects (its statistics above all) and the controller's packet filters. */
#ifndef _IONETWORKLIB_H
#define _IONETWORKLIB_H

#include <IOKit/IOKitLib.h>
#include <IOKit/network/IONetworkInterface.h>
#include <IOKit/network/IONetworkMedium.h>

typedef UInt32 IONDHandle;

enum {
    kIONetworkSupportedPacketFilters = 0x0001
};

#ifdef __cplusplus
extern "C" {
#endif

IOReturn IONetworkOpen(io_object_t obj, io_connect_t *con);
IOReturn IONetworkClose(io_connect_t con);
IOReturn IONetworkWriteData(io_connect_t conObj, IONDHandle dataHandle, UInt8 *srcBuf, UInt32 inSize);
IOReturn IONetworkReadData(io_connect_t conObj, IONDHandle dataHandle, UInt8 *destBuf, UInt32 *inOutSizeP);
IOReturn IONetworkResetData(io_connect_t conObject, IONDHandle dataHandle);
IOReturn IONetworkGetDataCapacity(io_connect_t conObject, IONDHandle dataHandle, UInt32 *capacityP);
IOReturn IONetworkGetDataHandle(io_connect_t conObject, const char *dataName, IONDHandle *dataHandleP);
IOReturn IONetworkSetPacketFiltersMask(io_connect_t connect, const io_name_t filterGroup, UInt32 filtersMask,
                                       IOOptionBits options);
IOReturn IONetworkGetPacketFiltersMask(io_connect_t connect, const io_name_t filterGroup, UInt32 *filtersMask,
                                       IOOptionBits options);

#ifdef __cplusplus
}
#endif

#endif /* !_IONETWORKLIB_H */
