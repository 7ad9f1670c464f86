/*
 * Security.h: certificates, identities, keys, trust evaluation, the keychain, import and export, random bytes,
 * shared web credentials and SSL; on macOS also authorization, the older keychain calls, the ASN.1 coder and code
 * signing.
 */
#include <Security/SecBase.h>
#include <Security/SecAccessControl.h>
#include <Security/SecCertificate.h>
#include <Security/SecIdentity.h>
#include <Security/SecImportExport.h>
#include <Security/SecItem.h>
#include <Security/SecKey.h>
#include <Security/SecPolicy.h>
#include <Security/SecRandom.h>
#include <Security/SecSharedCredential.h>
#include <Security/SecTrust.h>
#include <Security/SecProtocolTypes.h>
#include <Security/CipherSuite.h>
#include <Security/SecureTransport.h>
#if TARGET_OS_OSX
#include <Security/Authorization.h>
#include <Security/AuthorizationDB.h>
#include <Security/AuthorizationTags.h>
#include <Security/AuthSession.h>
#include <Security/CSCommon.h>
#include <Security/CodeSigning.h>
#include <Security/SecAccess.h>
#include <Security/SecCode.h>
#include <Security/SecKeychain.h>
#include <Security/SecKeychainItem.h>
#include <Security/SecKeychainSearch.h>
#include <Security/SecIdentitySearch.h>
#include <Security/cssmtype.h>
#include <Security/cssmerr.h>
#include <Security/cssmapi.h>
#include <Security/cssmapple.h>
#include <Security/x509defs.h>
#include <Security/SecAsn1Types.h>
#include <Security/SecAsn1Templates.h>
#include <Security/SecAsn1Coder.h>
#include <Security/SecRequirement.h>
#include <Security/SecStaticCode.h>
#include <Security/SecTrustedApplication.h>
#include <Security/SecTrustSettings.h>
#include <Security/SecTask.h>
#include <Security/SecTransform.h>
#include <Security/SecDigestTransform.h>
#include <Security/SecSignVerifyTransform.h>
#include <Security/SecEncryptTransform.h>
#include <Security/SecEncodeTransform.h>
#include <Security/SecDecodeTransform.h>
#include <Security/SecReadTransform.h>
#include <Security/CMSDecoder.h>
#endif
