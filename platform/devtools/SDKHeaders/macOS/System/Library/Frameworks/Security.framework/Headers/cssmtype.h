/*
 * cssmtype.h: the types and flags of the Common Data Security Architecture that the older key, identity, certificate
 * and import calls of the keychain still take: data blobs, certificate types and encodings, key usages and key
 * attributes, handles, keys, credentials and the attributes of cryptographic contexts.
 */
#ifndef _CSSMTYPE_H_
#define _CSSMTYPE_H_

#include <Security/cssmconfig.h>

/* Length is the only bound on the bytes at Data, and the struct records no owner, so who frees
   Data depends on the call that filled it. */
typedef struct cssm_data {
    CSSM_SIZE Length;
    uint8 *Data;
} CSSM_DATA, *CSSM_DATA_PTR;

/* An OID is just its encoded bytes, so two OIDs are equal when their Lengths match and then their
   bytes match. */
typedef CSSM_DATA CSSM_OID, *CSSM_OID_PTR;

/* Certificate types are not a dense range: 7 is skipped and the values jump from 0x0C to 0x7FFE. */
typedef uint32 CSSM_CERT_TYPE, *CSSM_CERT_TYPE_PTR;
enum {
    CSSM_CERT_UNKNOWN = 0x00,
    CSSM_CERT_X_509v1 = 0x01,
    CSSM_CERT_X_509v2 = 0x02,
    CSSM_CERT_X_509v3 = 0x03,
    CSSM_CERT_PGP = 0x04,
    CSSM_CERT_SPKI = 0x05,
    CSSM_CERT_SDSIv1 = 0x06,
    CSSM_CERT_Intel = 0x08,
    CSSM_CERT_X_509_ATTRIBUTE = 0x09,
    CSSM_CERT_X9_ATTRIBUTE = 0x0A,
    CSSM_CERT_TUPLE = 0x0B,
    CSSM_CERT_ACL_ENTRY = 0x0C,
    /* MULTIPLE and LAST take the two top values of the 15-bit range, 0x7FFE and 0x7FFF. */
    CSSM_CERT_MULTIPLE = 0x7FFE,
    CSSM_CERT_LAST = 0x7FFF
};

typedef uint32 CSSM_CERT_ENCODING, *CSSM_CERT_ENCODING_PTR;
enum {
    /* The encodings run from 0 to 6, with MULTIPLE and LAST again at 0x7FFE and 0x7FFF. */
    CSSM_CERT_ENCODING_UNKNOWN = 0x00,
    CSSM_CERT_ENCODING_CUSTOM = 0x01,
    CSSM_CERT_ENCODING_BER = 0x02,
    CSSM_CERT_ENCODING_DER = 0x03,
    CSSM_CERT_ENCODING_NDR = 0x04,
    CSSM_CERT_ENCODING_SEXPR = 0x05,
    CSSM_CERT_ENCODING_PGP = 0x06,
    CSSM_CERT_ENCODING_MULTIPLE = 0x7FFE,
    CSSM_CERT_ENCODING_LAST = 0x7FFF
};

/* The result is signed 32-bit; CSSM_OK is 0, and any other value is an error code. */
typedef sint32 CSSM_RETURN;
enum { CSSM_OK = 0 };

/* Module handles are pointer-sized, while CSSM_CC_HANDLE is always 64-bit, so on a 32-bit build a
   context handle does not fit in a CSSM_HANDLE. */
typedef CSSM_INTPTR CSSM_HANDLE, *CSSM_HANDLE_PTR;
typedef uint64 CSSM_LONG_HANDLE, *CSSM_LONG_HANDLE_PTR;
typedef CSSM_HANDLE CSSM_MODULE_HANDLE, *CSSM_MODULE_HANDLE_PTR;
typedef CSSM_LONG_HANDLE CSSM_CC_HANDLE;
typedef CSSM_MODULE_HANDLE CSSM_CSP_HANDLE;
typedef CSSM_MODULE_HANDLE CSSM_TP_HANDLE;
typedef CSSM_MODULE_HANDLE CSSM_CL_HANDLE;
typedef CSSM_MODULE_HANDLE CSSM_DL_HANDLE;
typedef CSSM_MODULE_HANDLE CSSM_AC_HANDLE;

/* The buffer holds a fixed 68 bytes, so a string longer than 67 characters leaves no room for a
   terminating NUL. */
typedef char CSSM_STRING[68];

/* The 4-2-2-8 layout totals 16 bytes. */
typedef struct cssm_guid {
    uint32 Data1;
    uint16 Data2;
    uint16 Data3;
    uint8 Data4[8];
} CSSM_GUID, *CSSM_GUID_PTR;

/* Eight bytes split 4/2/2 into year, month and day, with no room for a terminator in any field. */
typedef struct cssm_date {
    uint8 Year[4];
    uint8 Month[2];
    uint8 Day[2];
} CSSM_DATE, *CSSM_DATE_PTR;

/* The IDs are not contiguous (8, 14, 17, 42, 43), and AES at 0x80000001 has the high bit set. */
typedef uint32 CSSM_ALGORITHMS;
enum {
    CSSM_ALGID_NONE = 0,
    CSSM_ALGID_CUSTOM = 1,
    CSSM_ALGID_SHA1 = 8,
    CSSM_ALGID_DES = 14,
    CSSM_ALGID_3DES_3KEY_EDE = 17,
    CSSM_ALGID_RSA = 42,
    CSSM_ALGID_DSA = 43,
    CSSM_ALGID_AES = 0x80000001
};

/* The modes leave gaps at 8, 9 and 11 through 20. */
typedef uint32 CSSM_ENCRYPT_MODE;
enum {
    CSSM_ALGMODE_NONE = 0,
    CSSM_ALGMODE_CUSTOM = 1,
    CSSM_ALGMODE_ECB = 2,
    CSSM_ALGMODE_ECBPad = 3,
    CSSM_ALGMODE_CBC = 4,
    CSSM_ALGMODE_CBC_IV8 = 5,
    CSSM_ALGMODE_CBCPadIV8 = 6,
    CSSM_ALGMODE_CFB = 7,
    CSSM_ALGMODE_OFB = 10,
    CSSM_ALGMODE_PUBLIC_KEY = 21,
    CSSM_ALGMODE_PRIVATE_KEY = 22
};

typedef uint32 CSSM_PADDING;
enum {
    CSSM_PADDING_NONE = 0,
    CSSM_PADDING_CUSTOM = 1,
    CSSM_PADDING_ZERO = 2,
    CSSM_PADDING_ONE = 3,
    CSSM_PADDING_ALTERNATE = 4,
    CSSM_PADDING_FF = 5,
    CSSM_PADDING_PKCS5 = 6,
    CSSM_PADDING_PKCS7 = 7,
    CSSM_PADDING_CIPHERSTEALING = 8,
    CSSM_PADDING_RANDOM = 9,
    CSSM_PADDING_PKCS1 = 10
};

typedef uint32 CSSM_HEADERVERSION;
typedef uint32 CSSM_KEYBLOB_TYPE;
typedef uint32 CSSM_KEYBLOB_FORMAT;
typedef uint32 CSSM_KEYCLASS;
enum {
    CSSM_KEYCLASS_PUBLIC_KEY = 0,
    CSSM_KEYCLASS_PRIVATE_KEY = 1,
    CSSM_KEYCLASS_SESSION_KEY = 2
};

/* Key uses are OR-combined masks: nine single bits from 0x1 to 0x100, plus ANY as the top bit
   0x80000000; for example, ENCRYPT | DECRYPT = 0x3. */
typedef uint32_t CSSM_KEYUSE;
typedef uint32_t CSSM_KEYATTR_FLAGS;

enum {
    CSSM_KEYUSE_ANY = 0x80000000,
    CSSM_KEYUSE_ENCRYPT = 0x00000001,
    CSSM_KEYUSE_DECRYPT = 0x00000002,
    CSSM_KEYUSE_SIGN = 0x00000004,
    CSSM_KEYUSE_VERIFY = 0x00000008,
    CSSM_KEYUSE_SIGN_RECOVER = 0x00000010,
    CSSM_KEYUSE_VERIFY_RECOVER = 0x00000020,
    CSSM_KEYUSE_WRAP = 0x00000040,
    CSSM_KEYUSE_UNWRAP = 0x00000080,
    CSSM_KEYUSE_DERIVE = 0x00000100
};

/* One word holds two groups: RETURN_ values in the top nibble choose how a key comes back, and the
   low bits 0x1 to 0x40 are key properties; for example, RETURN_REF | PERMANENT | EXTRACTABLE =
   0x20000021. */
enum {
    /* RETURN_DEFAULT is 0, so leaving the return bits clear selects it. */
    CSSM_KEYATTR_RETURN_DEFAULT = 0x00000000,
    CSSM_KEYATTR_RETURN_DATA = 0x10000000,
    CSSM_KEYATTR_RETURN_REF = 0x20000000,
    CSSM_KEYATTR_RETURN_NONE = 0x40000000,
    CSSM_KEYATTR_PERMANENT = 0x00000001,
    CSSM_KEYATTR_PRIVATE = 0x00000002,
    CSSM_KEYATTR_MODIFIABLE = 0x00000004,
    CSSM_KEYATTR_SENSITIVE = 0x00000008,
    CSSM_KEYATTR_ALWAYS_SENSITIVE = 0x00000010,
    CSSM_KEYATTR_EXTRACTABLE = 0x00000020,
    CSSM_KEYATTR_NEVER_EXTRACTABLE = 0x00000040
};

/* Describes the key bytes in CSSM_KEY.KeyData: how the blob is laid out, its algorithm and class,
   its size, the attribute and usage masks above, its dates and, for a wrapped key, the wrapping
   algorithm and mode. */
typedef struct cssm_keyheader {
    CSSM_HEADERVERSION HeaderVersion;
    CSSM_GUID CspId;
    CSSM_KEYBLOB_TYPE BlobType;
    CSSM_KEYBLOB_FORMAT Format;
    CSSM_ALGORITHMS AlgorithmId;
    CSSM_KEYCLASS KeyClass;
    /* The size is counted in bits, not bytes, so a 32-byte key gives 256. */
    uint32 LogicalKeySizeInBits;
    CSSM_KEYATTR_FLAGS KeyAttr;
    CSSM_KEYUSE KeyUsage;
    CSSM_DATE StartDate;
    CSSM_DATE EndDate;
    CSSM_ALGORITHMS WrapAlgorithmId;
    CSSM_ENCRYPT_MODE WrapMode;
    uint32 Reserved;
} CSSM_KEYHEADER, *CSSM_KEYHEADER_PTR;

/* How KeyData is read depends on the header's BlobType and Format. */
typedef struct cssm_key {
    CSSM_KEYHEADER KeyHeader;
    CSSM_DATA KeyData;
} CSSM_KEY, *CSSM_KEY_PTR;

typedef CSSM_KEY CSSM_WRAP_KEY, *CSSM_WRAP_KEY_PTR;

typedef uint32 CSSM_CERTGROUP_TYPE;
/* NumCerts counts the certificates held through whichever GroupList member is in use; through
   CertList, that is an array of NumCerts CSSM_DATA blobs. */
typedef struct cssm_certgroup {
    CSSM_CERT_TYPE CertType;
    CSSM_CERT_ENCODING CertEncoding;
    uint32 NumCerts;
    union {
        CSSM_DATA_PTR CertList;
        void *EncodedCertList;
        void *ParsedCertList;
        void *PairCertList;
    } GroupList;
    CSSM_CERTGROUP_TYPE CertGroupType;
    void *Reserved;
} CSSM_CERTGROUP, *CSSM_CERTGROUP_PTR;

typedef struct cssm_base_certs {
    CSSM_TP_HANDLE TPHandle;
    CSSM_CL_HANDLE CLHandle;
    CSSM_CERTGROUP Certs;
} CSSM_BASE_CERTS, *CSSM_BASE_CERTS_PTR;

typedef struct cssm_list_element *CSSM_LIST_ELEMENT_PTR;
typedef uint32 CSSM_LIST_TYPE;
/* Only pointers to list elements appear here; the list is reached through Head and Tail. */
typedef struct cssm_list {
    CSSM_LIST_TYPE ListType;
    CSSM_LIST_ELEMENT_PTR Head;
    CSSM_LIST_ELEMENT_PTR Tail;
} CSSM_LIST, *CSSM_LIST_PTR;

typedef struct cssm_sample {
    CSSM_LIST TypedSample;
    const CSSM_GUID *Verifier;
} CSSM_SAMPLE, *CSSM_SAMPLE_PTR;

/* NumberOfSamples counts the entries at Samples. */
typedef struct cssm_samplegroup {
    uint32 NumberOfSamples;
    const CSSM_SAMPLE *Samples;
} CSSM_SAMPLEGROUP, *CSSM_SAMPLEGROUP_PTR;

/* The callback gets the challenge list and fills Response; CallerCtx is the opaque value carried
   in the credentials' CallerCtx field. */
typedef CSSM_RETURN (*CSSM_CHALLENGE_CALLBACK)(const CSSM_LIST *Challenge, CSSM_SAMPLEGROUP_PTR Response,
                                               void *CallerCtx, const void *MemFuncs);

/* EntryTag is a CSSM_STRING, so it holds at most 67 characters plus a terminator. */
typedef struct cssm_access_credentials {
    CSSM_STRING EntryTag;
    CSSM_BASE_CERTS BaseCerts;
    CSSM_SAMPLEGROUP Samples;
    CSSM_CHALLENGE_CALLBACK Callback;
    void *CallerCtx;
} CSSM_ACCESS_CREDENTIALS, *CSSM_ACCESS_CREDENTIALS_PTR;

/* The attributes of a cryptographic context: the type says how its value is held. */
typedef uint32 CSSM_ATTRIBUTE_TYPE;
/* Each attribute type ORs a storage class in the top nibble with an index; for example, KEY =
   0x40000000 | 1 = 0x40000001 and PADDING = 0x10000000 | 11 = 0x1000000B, so masking with
   0xF0000000 tells how the value is held. */
enum {
    CSSM_ATTRIBUTE_DATA_NONE = 0x00000000,
    CSSM_ATTRIBUTE_DATA_UINT32 = 0x10000000,
    CSSM_ATTRIBUTE_DATA_CSSM_DATA = 0x20000000,
    CSSM_ATTRIBUTE_DATA_KEY = 0x40000000,
    /* ATTRIBUTE_NONE and DATA_NONE are both 0, since values in one enum may repeat. */
    CSSM_ATTRIBUTE_NONE = 0,
    CSSM_ATTRIBUTE_KEY = CSSM_ATTRIBUTE_DATA_KEY | 1,
    CSSM_ATTRIBUTE_INIT_VECTOR = CSSM_ATTRIBUTE_DATA_CSSM_DATA | 5,
    CSSM_ATTRIBUTE_PADDING = CSSM_ATTRIBUTE_DATA_UINT32 | 11,
    CSSM_ATTRIBUTE_MODE = CSSM_ATTRIBUTE_DATA_UINT32 | 12,
    CSSM_ATTRIBUTE_KEY_LENGTH = CSSM_ATTRIBUTE_DATA_UINT32 | 18
};

/* The storage class in AttributeType says which union member to read: a UINT32 class uses Uint32
   (or Padding, which is the same uint32), a CSSM_DATA class uses Data, and a KEY class uses Key. */
typedef struct cssm_context_attribute {
    CSSM_ATTRIBUTE_TYPE AttributeType;
    uint32 AttributeLength;
    union cssm_context_attribute_value {
        char *String;
        uint32 Uint32;
        CSSM_ACCESS_CREDENTIALS_PTR AccessCredentials;
        CSSM_KEY_PTR Key;
        CSSM_DATA_PTR Data;
        CSSM_PADDING Padding;
        CSSM_DATE_PTR Date;
    } Attribute;
} CSSM_CONTEXT_ATTRIBUTE, *CSSM_CONTEXT_ATTRIBUTE_PTR;

#endif /* _CSSMTYPE_H_ */
