/*
 * SecAsn1Coder.h: the ASN.1 coder: decodes DER or BER into C structures and encodes them into DER, as templates
 * describe, with all the memory it allocates freed when the coder is released.
 */
#ifndef _SEC_ASN1_CODER_H_
#define _SEC_ASN1_CODER_H_

#include <CoreFoundation/CFBase.h>
#include <Security/SecAsn1Templates.h>
#include <Security/SecAsn1Types.h>
#include <Security/SecBase.h>
#include <stdbool.h>
#include <sys/_types/_stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct SecAsn1Coder *SecAsn1CoderRef;

OSStatus SecAsn1CoderCreate(SecAsn1CoderRef *coder) API_AVAILABLE(macos(10.4));
OSStatus SecAsn1CoderRelease(SecAsn1CoderRef coder) API_AVAILABLE(macos(10.4));

OSStatus SecAsn1Decode(SecAsn1CoderRef coder, const void *src, size_t len, const SecAsn1Template *templates,
                       void *dest) API_AVAILABLE(macos(10.4));
OSStatus SecAsn1DecodeData(SecAsn1CoderRef coder, const SecAsn1Item *src, const SecAsn1Template *templ, void *dest)
    API_AVAILABLE(macos(10.4));
OSStatus SecAsn1EncodeItem(SecAsn1CoderRef coder, const void *src, const SecAsn1Template *templates,
                           SecAsn1Item *dest) API_AVAILABLE(macos(10.4));

/* Memory that lives as long as the coder. */
void *SecAsn1Malloc(SecAsn1CoderRef coder, size_t len) API_AVAILABLE(macos(10.4));
OSStatus SecAsn1AllocItem(SecAsn1CoderRef coder, SecAsn1Item *item, size_t len) API_AVAILABLE(macos(10.4));
OSStatus SecAsn1AllocCopy(SecAsn1CoderRef coder, const void *src, size_t len, SecAsn1Item *dest)
    API_AVAILABLE(macos(10.4));
OSStatus SecAsn1AllocCopyItem(SecAsn1CoderRef coder, const SecAsn1Item *src, SecAsn1Item *dest)
    API_AVAILABLE(macos(10.4));

bool SecAsn1OidCompare(const SecAsn1Oid *oid1, const SecAsn1Oid *oid2) API_AVAILABLE(macos(10.4));

#ifdef __cplusplus
}
#endif

#endif /* _SEC_ASN1_CODER_H_ */
