/*
 * SecAsn1Templates.h: the coder's ready-made templates: one for each universal type, and for a pointer to it, a
 * sequence of it and a set of it; the skipping template; and those of algorithm identifiers and public key
 * information.
 */
#ifndef _SEC_ASN1_TEMPLATES_H_
#define _SEC_ASN1_TEMPLATES_H_

#include <Security/SecAsn1Types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Each template is an extern const array of SecAsn1Template steps declared without a bound, so
   sizeof cannot give its length. It is passed by name as the templates argument of SecAsn1Decode
   or SecAsn1EncodeItem. This first list has 19 entries. */
extern const SecAsn1Template kSecAsn1AnyTemplate[] API_AVAILABLE(macos(10.4));
/* API_AVAILABLE marks the first macOS release that has the symbol; when deploying to an earlier
   release, the compiler warns on any use that is not guarded by an availability check. */
extern const SecAsn1Template kSecAsn1BitStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1BMPStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1BooleanTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1EnumeratedTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1GeneralizedTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1IA5StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1IntegerTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1UnsignedIntegerTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1NullTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1ObjectIDTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1OctetStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PrintableStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1T61StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1UniversalStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1UTCTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1UTF8StringTemplate[] API_AVAILABLE(macos(10.4));
/* No ready-made template is declared for the other universal tags in SecAsn1Types.h: object
   descriptor, real, embedded PDV, and the numeric, videotex, graphic and general strings. A caller
   that needs one of them builds its own SecAsn1Template array. */
extern const SecAsn1Template kSecAsn1VisibleStringTemplate[] API_AVAILABLE(macos(10.4));
/* SecAsn1Types.h defines SEC_ASN1_TELETEX_STRING as SEC_ASN1_T61_STRING, so this name and the T61
   one refer to the same tag number, 0x14. */
extern const SecAsn1Template kSecAsn1TeletexStringTemplate[] API_AVAILABLE(macos(10.4));

/* The pointer family follows the first list in the same order but has 17 entries. It has no
   variant for UnsignedInteger or Teletex; the T61 entry carries the same tag number as Teletex. */
extern const SecAsn1Template kSecAsn1PointerToAnyTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToBitStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToBMPStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToBooleanTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToEnumeratedTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToGeneralizedTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToIA5StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToIntegerTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToNullTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToObjectIDTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToOctetStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToPrintableStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToT61StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToUniversalStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToUTCTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToUTF8StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1PointerToVisibleStringTemplate[] API_AVAILABLE(macos(10.4));

/* The sequence-of family covers the same 17 types as the pointer family, with the same two
   omissions. */
extern const SecAsn1Template kSecAsn1SequenceOfAnyTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfBitStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfBMPStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfBooleanTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfEnumeratedTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfGeneralizedTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfIA5StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfIntegerTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfNullTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfObjectIDTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfOctetStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfPrintableStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfT61StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfUniversalStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfUTCTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfUTF8StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SequenceOfVisibleStringTemplate[] API_AVAILABLE(macos(10.4));

/* The set-of family covers the same 17 types again, with no UnsignedInteger or Teletex entry. */
extern const SecAsn1Template kSecAsn1SetOfAnyTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfBitStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfBMPStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfBooleanTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfEnumeratedTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfGeneralizedTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfIA5StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfIntegerTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfNullTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfObjectIDTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfOctetStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfPrintableStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfT61StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfUniversalStringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfUTCTimeTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfUTF8StringTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SetOfVisibleStringTemplate[] API_AVAILABLE(macos(10.4));

/* Skips one value when decoding. */
extern const SecAsn1Template kSecAsn1SkipTemplate[] API_AVAILABLE(macos(10.4));

/* These two pair by name with SecAsn1AlgId and SecAsn1PubKeyInfo, the X.509 structures typedef'd
   in SecAsn1Types.h. */
extern const SecAsn1Template kSecAsn1AlgorithmIDTemplate[] API_AVAILABLE(macos(10.4));
extern const SecAsn1Template kSecAsn1SubjectPublicKeyInfoTemplate[] API_AVAILABLE(macos(10.4));

#ifdef __cplusplus
}
#endif

#endif /* _SEC_ASN1_TEMPLATES_H_ */
