/*
 * dns_sd.h: DNS Service Discovery (Bonjour) in C: registering, browsing for and resolving services, querying records,
 * mapping ports through a NAT gateway, and building TXT records. Every operation is a DNSServiceRef whose replies
 * come to a callback when the client processes the result on the socket or on a dispatch queue.
 */
#ifndef _DNS_SD_H
#define _DNS_SD_H 1

#include <sys/_types/_stdint.h>
#include <sys/_types/_stddef.h>
#include <dispatch/dispatch.h>

/* One integer for #if tests, so code can check at compile time which interface this header offers. */
#define _DNS_SD_H_VERSION 1790000
#define DNSSD_API
/* Buffer sizes in bytes: a service name fits in 64, and a full domain name, such as
   DNSServiceConstructFullName builds, in 1009. */
#define kDNSServiceMaxServiceName 64
#define kDNSServiceMaxDomainName 1009
/* 0 means any interface; the special indexes count down from the top of uint32_t: LocalOnly
   0xFFFFFFFF, Unicast 0xFFFFFFFE, P2P 0xFFFFFFFD, BLE 0xFFFFFFFC. */
#define kDNSServiceInterfaceIndexAny 0
/* LocalOnly keeps a registration or query on this machine. */
#define kDNSServiceInterfaceIndexLocalOnly ((uint32_t)-1)
#define kDNSServiceInterfaceIndexUnicast ((uint32_t)-2)
#define kDNSServiceInterfaceIndexP2P ((uint32_t)-3)
#define kDNSServiceInterfaceIndexBLE ((uint32_t)-4)
/* Property name for DNSServiceGetProperty; the result is a uint32_t, so size starts as
   sizeof(uint32_t). */
#define kDNSServiceProperty_DaemonVersion "DaemonVersion"

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque handles; a DNSRecordRef belongs to the DNSServiceRef it was made with and goes away with
   it. */
typedef struct _DNSServiceRef_t *DNSServiceRef;
typedef struct _DNSRecordRef_t *DNSRecordRef;

/* Flags are a bit set; the error type is signed because the codes below are negative. */
typedef uint32_t DNSServiceFlags;
typedef uint32_t DNSServiceProtocol;
typedef int32_t DNSServiceErrorType;

enum {
    /* Set in a reply when more replies are already queued, so a client can hold off updating its
       display until one arrives with it clear. */
    kDNSServiceFlagsMoreComing = 0x1,
    /* 0x1 is reused and its meaning depends on the call it goes to or comes from, as with Force
       and KnownUnique at 0x800 and the two names at 0x80000000. */
    kDNSServiceFlagsQueueRequest = 0x1,
    kDNSServiceFlagsAutoTrigger = 0x1,
    /* In browse, query and enumerate replies, set when a result appears and clear when it goes
       away. */
    kDNSServiceFlagsAdd = 0x2,
    /* In domain enumeration replies, marks the default domain. */
    kDNSServiceFlagsDefault = 0x4,
    /* A name conflict at registration goes to the callback as an error instead of the name being
       changed automatically. */
    kDNSServiceFlagsNoAutoRename = 0x8,
    /* DNSServiceRegisterRecord needs one of these: Shared lets several hosts hold the record,
       Unique claims it alone. */
    kDNSServiceFlagsShared = 0x10,
    kDNSServiceFlagsUnique = 0x20,
    /* Choose which list DNSServiceEnumerateDomains returns. */
    kDNSServiceFlagsBrowseDomains = 0x40,
    kDNSServiceFlagsRegistrationDomains = 0x80,
    kDNSServiceFlagsLongLivedQuery = 0x100,
    kDNSServiceFlagsAllowRemoteQuery = 0x200,
    kDNSServiceFlagsForceMulticast = 0x400,
    kDNSServiceFlagsForce = 0x800,
    kDNSServiceFlagsKnownUnique = 0x800,
    /* Also delivers the CNAME steps and negative answers met on the way to the final answer. */
    kDNSServiceFlagsReturnIntermediates = 0x1000,
    /* With a ref from DNSServiceCreateConnection copied into *sdRef, the new operation uses that
       connection instead of its own; deallocating the main ref ends them together. */
    kDNSServiceFlagsShareConnection = 0x4000,
    /* Leaves out addresses the host has no usable route to. */
    kDNSServiceFlagsSuppressUnusable = 0x8000,
    /* After a time without an answer the callback receives kDNSServiceErr_Timeout. */
    kDNSServiceFlagsTimeout = 0x10000,
    /* With kDNSServiceInterfaceIndexAny, peer-to-peer interfaces are skipped unless this or
       IncludeAWDL is set. */
    kDNSServiceFlagsIncludeP2P = 0x20000,
    kDNSServiceFlagsWakeOnResolve = 0x40000,
    kDNSServiceFlagsBackgroundTrafficClass = 0x80000,
    kDNSServiceFlagsIncludeAWDL = 0x100000,
    kDNSServiceFlagsValidate = 0x200000,
    /* These result flags carry the Validate bit plus one low bit, and 0x10 is also Shared, so test
       with (flags & kDNSServiceFlagsSecure) == kDNSServiceFlagsSecure; e.g. Insecure 0x200020 &
       Secure 0x200010 is 0x200000, non-zero yet not equal. */
    kDNSServiceFlagsSecure = 0x200010,
    kDNSServiceFlagsInsecure = 0x200020,
    kDNSServiceFlagsBogus = 0x200040,
    kDNSServiceFlagsIndeterminate = 0x200080,
    kDNSServiceFlagsUnicastResponse = 0x400000,
    kDNSServiceFlagsValidateOptional = 0x800000,
    kDNSServiceFlagsWakeOnlyService = 0x1000000,
    kDNSServiceFlagsThresholdOne = 0x2000000,
    kDNSServiceFlagsThresholdFinder = 0x4000000,
    /* ThresholdReached reuses ThresholdOne's bit as a reply flag. */
    kDNSServiceFlagsThresholdReached = kDNSServiceFlagsThresholdOne,
    /* Set in replies served from the cache rather than from the network. */
    kDNSServiceFlagAnsweredFromCache = 0x40000000,
    /* Passed in, asks for expired cached answers too; set in a reply, marks that answer as
       expired. */
    kDNSServiceFlagsAllowExpiredAnswers = 0x80000000,
    kDNSServiceFlagsExpiredAnswer = 0x80000000
};

enum {
    /* DNSServiceGetAddrInfo takes IPv4, IPv6 or both ORed, 0 leaving the choice to the daemon;
       DNSServiceNATPortMappingCreate takes UDP or TCP. */
    kDNSServiceProtocol_IPv4 = 0x01,
    kDNSServiceProtocol_IPv6 = 0x02,
    kDNSServiceProtocol_UDP = 0x10,
    kDNSServiceProtocol_TCP = 0x20
};

enum {
    /* The Internet class, the rrclass normally passed to DNSServiceQueryRecord. */
    kDNSServiceClass_IN = 1
};

enum {
    /* Standard DNS resource record type codes, passed as rrtype. */
    kDNSServiceType_A = 1,
    kDNSServiceType_NS = 2,
    kDNSServiceType_CNAME = 5,
    kDNSServiceType_SOA = 6,
    kDNSServiceType_NULL = 10,
    kDNSServiceType_PTR = 12,
    kDNSServiceType_HINFO = 13,
    kDNSServiceType_MX = 15,
    kDNSServiceType_TXT = 16,
    kDNSServiceType_AAAA = 28,
    kDNSServiceType_SRV = 33,
    kDNSServiceType_NAPTR = 35,
    kDNSServiceType_OPT = 41,
    kDNSServiceType_DS = 43,
    kDNSServiceType_RRSIG = 46,
    kDNSServiceType_NSEC = 47,
    kDNSServiceType_DNSKEY = 48,
    kDNSServiceType_SVCB = 64,
    kDNSServiceType_HTTPS = 65,
    /* ANY asks for records of every type the name has. */
    kDNSServiceType_ANY = 255
};

enum {
    /* Operations return these and callbacks receive them as errorCode; they run from -65537 down
       to -65571 with -65546 left out. */
    kDNSServiceErr_NoError = 0,
    kDNSServiceErr_Unknown = -65537,
    kDNSServiceErr_NoSuchName = -65538,
    kDNSServiceErr_NoMemory = -65539,
    kDNSServiceErr_BadParam = -65540,
    kDNSServiceErr_BadReference = -65541,
    kDNSServiceErr_BadState = -65542,
    kDNSServiceErr_BadFlags = -65543,
    kDNSServiceErr_Unsupported = -65544,
    kDNSServiceErr_NotInitialized = -65545,
    kDNSServiceErr_AlreadyRegistered = -65547,
    kDNSServiceErr_NameConflict = -65548,
    kDNSServiceErr_Invalid = -65549,
    kDNSServiceErr_Firewall = -65550,
    kDNSServiceErr_Incompatible = -65551,
    kDNSServiceErr_BadInterfaceIndex = -65552,
    kDNSServiceErr_Refused = -65553,
    kDNSServiceErr_NoSuchRecord = -65554,
    kDNSServiceErr_NoAuth = -65555,
    kDNSServiceErr_NoSuchKey = -65556,
    kDNSServiceErr_NATTraversal = -65557,
    kDNSServiceErr_DoubleNAT = -65558,
    kDNSServiceErr_BadTime = -65559,
    kDNSServiceErr_BadSig = -65560,
    kDNSServiceErr_BadKey = -65561,
    kDNSServiceErr_Transient = -65562,
    /* The daemon could not be reached. */
    kDNSServiceErr_ServiceNotRunning = -65563,
    kDNSServiceErr_NATPortMappingUnsupported = -65564,
    kDNSServiceErr_NATPortMappingDisabled = -65565,
    kDNSServiceErr_NoRouter = -65566,
    kDNSServiceErr_PollingMode = -65567,
    kDNSServiceErr_Timeout = -65568,
    /* The connection to the daemon broke; deallocate the ref and start the operation again. */
    kDNSServiceErr_DefunctConnection = -65569,
    kDNSServiceErr_PolicyDenied = -65570,
    kDNSServiceErr_NotPermitted = -65571
};

/* size is in and out: the buffer's size going in, the bytes written coming back. */
DNSServiceErrorType DNSSD_API DNSServiceGetProperty(const char *property, void *result, uint32_t *size);

/* A socket to watch with select, poll or kqueue; when it turns readable, DNSServiceProcessResult
   delivers the replies. Not used once a dispatch queue is set. */
int DNSSD_API DNSServiceRefSockFD(DNSServiceRef sdRef);
/* Reads waiting replies and calls the operation's callback; it blocks while no reply has arrived. */
DNSServiceErrorType DNSSD_API DNSServiceProcessResult(DNSServiceRef sdRef);
/* Ends the operation and frees the ref, after which no callbacks come; freeing a shared
   connection's main ref also ends the operations sharing it. With a dispatch queue set, call it on
   that queue. */
void DNSSD_API DNSServiceRefDeallocate(DNSServiceRef sdRef);
/* Callbacks then run on queue, replacing the socket loop above. */
DNSServiceErrorType DNSSD_API DNSServiceSetDispatchQueue(DNSServiceRef service, dispatch_queue_t queue);

typedef void(DNSSD_API *DNSServiceDomainEnumReply)(DNSServiceRef sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                                   DNSServiceErrorType errorCode, const char *replyDomain,
                                                   void *context);
/* flags pick browse or registration domains; each reply brings one domain with kDNSServiceFlagsAdd
   set or clear. */
DNSServiceErrorType DNSSD_API DNSServiceEnumerateDomains(DNSServiceRef *sdRef, DNSServiceFlags flags,
                                                         uint32_t interfaceIndex, DNSServiceDomainEnumReply callBack,
                                                         void *context);

typedef void(DNSSD_API *DNSServiceRegisterReply)(DNSServiceRef sdRef, DNSServiceFlags flags,
                                                 DNSServiceErrorType errorCode, const char *name,
                                                 const char *regtype, const char *domain, void *context);
/* name null or empty uses the computer's name; domain and host null use defaults; port is in
   network byte order; txtLen 0 with txtRecord null gives an empty TXT record. */
DNSServiceErrorType DNSSD_API DNSServiceRegister(DNSServiceRef *sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                                 const char *name, const char *regtype, const char *domain,
                                                 const char *host, uint16_t port, uint16_t txtLen,
                                                 const void *txtRecord, DNSServiceRegisterReply callBack,
                                                 void *context);
/* The RecordRef is freed by DNSServiceRemoveRecord or when sdRef is deallocated. */
DNSServiceErrorType DNSSD_API DNSServiceAddRecord(DNSServiceRef sdRef, DNSRecordRef *RecordRef, DNSServiceFlags flags,
                                                  uint16_t rrtype, uint16_t rdlen, const void *rdata, uint32_t ttl);
/* A null RecordRef updates the registration's own TXT record. */
DNSServiceErrorType DNSSD_API DNSServiceUpdateRecord(DNSServiceRef sdRef, DNSRecordRef RecordRef,
                                                     DNSServiceFlags flags, uint16_t rdlen, const void *rdata,
                                                     uint32_t ttl);
DNSServiceErrorType DNSSD_API DNSServiceRemoveRecord(DNSServiceRef sdRef, DNSRecordRef RecordRef,
                                                     DNSServiceFlags flags);

typedef void(DNSSD_API *DNSServiceBrowseReply)(DNSServiceRef sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                               DNSServiceErrorType errorCode, const char *serviceName,
                                               const char *regtype, const char *replyDomain, void *context);
/* regtype is a service type such as "_http._tcp"; each reply names one instance, added or removed
   per kDNSServiceFlagsAdd. */
DNSServiceErrorType DNSSD_API DNSServiceBrowse(DNSServiceRef *sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                               const char *regtype, const char *domain,
                                               DNSServiceBrowseReply callBack, void *context);

/* port is in network byte order; txtRecord and txtLen feed the TXTRecord functions below. */
typedef void(DNSSD_API *DNSServiceResolveReply)(DNSServiceRef sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                                DNSServiceErrorType errorCode, const char *fullname,
                                                const char *hosttarget, uint16_t port, uint16_t txtLen,
                                                const unsigned char *txtRecord, void *context);
/* Pass name, regtype and domain as a browse reply gave them; the operation keeps running, so
   deallocate the ref once the answer is in. */
DNSServiceErrorType DNSSD_API DNSServiceResolve(DNSServiceRef *sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                                const char *name, const char *regtype, const char *domain,
                                                DNSServiceResolveReply callBack, void *context);

/* rdata holds rdlen bytes of record data in DNS wire format. */
typedef void(DNSSD_API *DNSServiceQueryRecordReply)(DNSServiceRef sdRef, DNSServiceFlags flags,
                                                    uint32_t interfaceIndex, DNSServiceErrorType errorCode,
                                                    const char *fullname, uint16_t rrtype, uint16_t rrclass,
                                                    uint16_t rdlen, const void *rdata, uint32_t ttl, void *context);
DNSServiceErrorType DNSSD_API DNSServiceQueryRecord(DNSServiceRef *sdRef, DNSServiceFlags flags,
                                                    uint32_t interfaceIndex, const char *fullname, uint16_t rrtype,
                                                    uint16_t rrclass, DNSServiceQueryRecordReply callBack,
                                                    void *context);

/* Forward-declared so the header needs no socket headers; address points at a sockaddr_in or
   sockaddr_in6. */
struct sockaddr;
typedef void(DNSSD_API *DNSServiceGetAddrInfoReply)(DNSServiceRef sdRef, DNSServiceFlags flags,
                                                    uint32_t interfaceIndex, DNSServiceErrorType errorCode,
                                                    const char *hostname, const struct sockaddr *address,
                                                    uint32_t ttl, void *context);
DNSServiceErrorType DNSSD_API DNSServiceGetAddrInfo(DNSServiceRef *sdRef, DNSServiceFlags flags,
                                                    uint32_t interfaceIndex, DNSServiceProtocol protocol,
                                                    const char *hostname, DNSServiceGetAddrInfoReply callBack,
                                                    void *context);

/* Opens a connection that later operations share through kDNSServiceFlagsShareConnection and that
   DNSServiceRegisterRecord requires. */
DNSServiceErrorType DNSSD_API DNSServiceCreateConnection(DNSServiceRef *sdRef);
typedef void(DNSSD_API *DNSServiceRegisterRecordReply)(DNSServiceRef sdRef, DNSRecordRef RecordRef,
                                                       DNSServiceFlags flags, DNSServiceErrorType errorCode,
                                                       void *context);
/* sdRef must come from DNSServiceCreateConnection, and flags must include Shared or Unique. */
DNSServiceErrorType DNSSD_API DNSServiceRegisterRecord(DNSServiceRef sdRef, DNSRecordRef *RecordRef,
                                                       DNSServiceFlags flags, uint32_t interfaceIndex,
                                                       const char *fullname, uint16_t rrtype, uint16_t rrclass,
                                                       uint16_t rdlen, const void *rdata, uint32_t ttl,
                                                       DNSServiceRegisterRecordReply callBack, void *context);
/* Asks the daemon to check a record the client suspects is stale and drop it if it is no longer
   answered. */
DNSServiceErrorType DNSSD_API DNSServiceReconfirmRecord(DNSServiceFlags flags, uint32_t interfaceIndex,
                                                        const char *fullname, uint16_t rrtype, uint16_t rrclass,
                                                        uint16_t rdlen, const void *rdata);

/* externalAddress and the ports are in network byte order. */
typedef void(DNSSD_API *DNSServiceNATPortMappingReply)(DNSServiceRef sdRef, DNSServiceFlags flags,
                                                       uint32_t interfaceIndex, DNSServiceErrorType errorCode,
                                                       uint32_t externalAddress, DNSServiceProtocol protocol,
                                                       uint16_t internalPort, uint16_t externalPort, uint32_t ttl,
                                                       void *context);
/* protocol 0 with both ports 0 just asks for the external address. */
DNSServiceErrorType DNSSD_API DNSServiceNATPortMappingCreate(DNSServiceRef *sdRef, DNSServiceFlags flags,
                                                             uint32_t interfaceIndex, DNSServiceProtocol protocol,
                                                             uint16_t internalPort, uint16_t externalPort,
                                                             uint32_t ttl, DNSServiceNATPortMappingReply callBack,
                                                             void *context);

/* fullName must hold kDNSServiceMaxDomainName bytes; dots and backslashes in service are escaped
   in the result. */
DNSServiceErrorType DNSSD_API DNSServiceConstructFullName(char *const fullName, const char *const service,
                                                          const char *const regtype, const char *const domain);

/* TXT records: a buffer of length-prefixed "key=value" strings. */
typedef union _TXTRecordRef_t {
    char PrivateData[16];
    /* The pointer member makes the union pointer-aligned; the 16 bytes are the library's private
       state. */
    char *ForceNaturalAlignment;
} TXTRecordRef;

/* With a null buffer the library allocates as needed, otherwise it writes into buffer up to
   bufferLen bytes; TXTRecordDeallocate frees only what the library allocated. */
void DNSSD_API TXTRecordCreate(TXTRecordRef *txtRecord, uint16_t bufferLen, void *buffer);
void DNSSD_API TXTRecordDeallocate(TXTRecordRef *txtRecord);
/* A null value stores the key alone, while valueSize 0 with a non-null value stores "key="; an
   item holds at most 255 bytes because its length prefix is one byte. A full caller-supplied
   buffer gives kDNSServiceErr_NoMemory. */
DNSServiceErrorType DNSSD_API TXTRecordSetValue(TXTRecordRef *txtRecord, const char *key, uint8_t valueSize,
                                                const void *value);
DNSServiceErrorType DNSSD_API TXTRecordRemoveValue(TXTRecordRef *txtRecord, const char *key);
/* Length and bytes to pass to DNSServiceRegister as txtLen and txtRecord. */
uint16_t DNSSD_API TXTRecordGetLength(const TXTRecordRef *txtRecord);
const void *DNSSD_API TXTRecordGetBytesPtr(const TXTRecordRef *txtRecord);
/* Returns non-zero when key is present; keys compare case-insensitively. */
int DNSSD_API TXTRecordContainsKey(uint16_t txtLen, const void *txtRecord, const char *key);
/* Returns null when key is missing or has no value; the value is not NUL-terminated, so read
   valueLen bytes. */
const void *DNSSD_API TXTRecordGetValuePtr(uint16_t txtLen, const void *txtRecord, const char *key,
                                           uint8_t *valueLen);
uint16_t DNSSD_API TXTRecordGetCount(uint16_t txtLen, const void *txtRecord);
/* itemIndex runs from 0 to TXTRecordGetCount - 1; the key is copied as a C string into a buffer of
   keyBufLen bytes, and 256 bytes hold any key. */
DNSServiceErrorType DNSSD_API TXTRecordGetItemAtIndex(uint16_t txtLen, const void *txtRecord, uint16_t itemIndex,
                                                      uint16_t keyBufLen, char *key, uint8_t *valueLen,
                                                      const void **value);

#ifdef __cplusplus
}
#endif

#endif /* _DNS_SD_H */
