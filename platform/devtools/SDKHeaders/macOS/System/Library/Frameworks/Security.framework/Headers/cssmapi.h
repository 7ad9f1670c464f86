/*
 * cssmapi.h: the calls of the Common Data Security Architecture that make cryptographic contexts and encrypt and
 * decrypt with them. All are deprecated in favour of SecKey and SecTransform.
 */
#ifndef _CSSMAPI_H_
#define _CSSMAPI_H_

#include <os/availability.h>
#include <Security/cssmtype.h>

/* Marks the calls below as introduced in macOS 10.0 and deprecated as of 10.7. */
#define CSSM_API_DEPRECATED API_DEPRECATED("use SecKey or SecTransform", macos(10.0, 10.7))

/* On success, *NewContextHandle receives the new context and CSSM_OK (0) is returned; the handle
   is later released with CSSM_DeleteContext. */
CSSM_RETURN CSSMAPI CSSM_CSP_CreateSymmetricContext(CSSM_CSP_HANDLE CSPHandle, CSSM_ALGORITHMS AlgorithmID,
                                                    CSSM_ENCRYPT_MODE Mode,
                                                    const CSSM_ACCESS_CREDENTIALS *AccessCred, const CSSM_KEY *Key,
                                                    const CSSM_DATA *InitVector, CSSM_PADDING Padding,
                                                    void *Reserved, CSSM_CC_HANDLE *NewContextHandle)
    CSSM_API_DEPRECATED;
/* Unlike the symmetric form, this form takes no mode or init vector, only key and padding. */
CSSM_RETURN CSSMAPI CSSM_CSP_CreateAsymmetricContext(CSSM_CSP_HANDLE CSPHandle, CSSM_ALGORITHMS AlgorithmID,
                                                     const CSSM_ACCESS_CREDENTIALS *AccessCred, const CSSM_KEY *Key,
                                                     CSSM_PADDING Padding, CSSM_CC_HANDLE *NewContextHandle)
    CSSM_API_DEPRECATED;
/* ContextAttributes points at NumberOfAttributes entries, each with a typed value as laid out in
   CSSM_CONTEXT_ATTRIBUTE. */
CSSM_RETURN CSSMAPI CSSM_UpdateContextAttributes(CSSM_CC_HANDLE CCHandle, uint32 NumberOfAttributes,
                                                 const CSSM_CONTEXT_ATTRIBUTE *ContextAttributes)
    CSSM_API_DEPRECATED;
CSSM_RETURN CSSMAPI CSSM_DeleteContext(CSSM_CC_HANDLE CCHandle) CSSM_API_DEPRECATED;

/* Input and output are lists of ClearBufCount and CipherBufCount buffers; *bytesEncrypted receives
   the byte total, and RemData takes the remaining output. */
CSSM_RETURN CSSMAPI CSSM_EncryptData(CSSM_CC_HANDLE CCHandle, const CSSM_DATA *ClearBufs, uint32 ClearBufCount,
                                     CSSM_DATA_PTR CipherBufs, uint32 CipherBufCount, CSSM_SIZE *bytesEncrypted,
                                     CSSM_DATA_PTR RemData) CSSM_API_DEPRECATED;
/* The mirror image of CSSM_EncryptData, with the cipher and clear buffers swapped. */
CSSM_RETURN CSSMAPI CSSM_DecryptData(CSSM_CC_HANDLE CCHandle, const CSSM_DATA *CipherBufs, uint32 CipherBufCount,
                                     CSSM_DATA_PTR ClearBufs, uint32 ClearBufCount, CSSM_SIZE *bytesDecrypted,
                                     CSSM_DATA_PTR RemData) CSSM_API_DEPRECATED;

#endif /* _CSSMAPI_H_ */
