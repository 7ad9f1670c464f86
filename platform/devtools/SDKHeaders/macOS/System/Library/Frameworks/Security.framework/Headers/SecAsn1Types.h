/*
 * SecAsn1Types.h: the items, object identifiers and templates of the ASN.1 coder, and the tags, methods, classes and
 * modifiers that a template's kind combines.
 */
#ifndef _SEC_ASN1_TYPES_H_
#define _SEC_ASN1_TYPES_H_

#include <CoreFoundation/CFBase.h>
#include <Security/cssmtype.h>
#include <Security/x509defs.h>

/* On macOS the coder's items are the CSSM data blobs and its algorithm identifiers the X.509 ones. */
typedef CSSM_DATA SecAsn1Item;
typedef CSSM_OID SecAsn1Oid;
typedef CSSM_X509_ALGORITHM_IDENTIFIER SecAsn1AlgId;
typedef CSSM_X509_SUBJECT_PUBLIC_KEY_INFO SecAsn1PubKeyInfo;

/* One step of a template: what to code (kind), where in the C structure (offset), the template of a nested value
   or a chooser (sub), and the size of a value that is pointed to or repeated (size). */
typedef struct SecAsn1Template_struct {
    uint32_t kind;
    uint32_t offset;
    const void *sub;
    uint32_t size;
} SecAsn1Template;

/* The tag numbers of the universal class. */
#define SEC_ASN1_TAG_MASK 0xff
#define SEC_ASN1_TAGNUM_MASK 0x1f
#define SEC_ASN1_BOOLEAN 0x01
#define SEC_ASN1_INTEGER 0x02
#define SEC_ASN1_BIT_STRING 0x03
#define SEC_ASN1_OCTET_STRING 0x04
#define SEC_ASN1_NULL 0x05
#define SEC_ASN1_OBJECT_ID 0x06
#define SEC_ASN1_OBJECT_DESCRIPTOR 0x07
#define SEC_ASN1_REAL 0x09
#define SEC_ASN1_ENUMERATED 0x0a
#define SEC_ASN1_EMBEDDED_PDV 0x0b
#define SEC_ASN1_UTF8_STRING 0x0c
#define SEC_ASN1_SEQUENCE 0x10
#define SEC_ASN1_SET 0x11
#define SEC_ASN1_NUMERIC_STRING 0x12
#define SEC_ASN1_PRINTABLE_STRING 0x13
#define SEC_ASN1_T61_STRING 0x14
#define SEC_ASN1_VIDEOTEX_STRING 0x15
#define SEC_ASN1_IA5_STRING 0x16
#define SEC_ASN1_UTC_TIME 0x17
#define SEC_ASN1_GENERALIZED_TIME 0x18
#define SEC_ASN1_GRAPHIC_STRING 0x19
#define SEC_ASN1_VISIBLE_STRING 0x1a
#define SEC_ASN1_GENERAL_STRING 0x1b
#define SEC_ASN1_UNIVERSAL_STRING 0x1c
#define SEC_ASN1_BMP_STRING 0x1e
#define SEC_ASN1_HIGH_TAG_NUMBER 0x1f
#define SEC_ASN1_TELETEX_STRING SEC_ASN1_T61_STRING

/* Primitive or constructed encoding. */
#define SEC_ASN1_METHOD_MASK 0x20
#define SEC_ASN1_PRIMITIVE 0x00
#define SEC_ASN1_CONSTRUCTED 0x20

/* The tag's class. */
#define SEC_ASN1_CLASS_MASK 0xc0
#define SEC_ASN1_UNIVERSAL 0x00
#define SEC_ASN1_APPLICATION 0x40
#define SEC_ASN1_CONTEXT_SPECIFIC 0x80
#define SEC_ASN1_PRIVATE 0xc0

/* Modifiers of a template's kind. */
#define SEC_ASN1_OPTIONAL 0x00100
#define SEC_ASN1_EXPLICIT 0x00200
#define SEC_ASN1_ANY 0x00400
#define SEC_ASN1_INLINE 0x00800
#define SEC_ASN1_POINTER 0x01000
#define SEC_ASN1_GROUP 0x02000
#define SEC_ASN1_DYNAMIC 0x04000
#define SEC_ASN1_SKIP 0x08000
#define SEC_ASN1_INNER 0x10000
#define SEC_ASN1_SAVE 0x20000
#define SEC_ASN1_SKIP_REST 0x80000
#define SEC_ASN1_CHOICE 0x100000
#define SEC_ASN1_SIGNED_INT 0x800000

#define SEC_ASN1_SEQUENCE_OF (SEC_ASN1_GROUP | SEC_ASN1_SEQUENCE)
#define SEC_ASN1_SET_OF (SEC_ASN1_GROUP | SEC_ASN1_SET)
#define SEC_ASN1_ANY_CONTENTS (SEC_ASN1_ANY | SEC_ASN1_INNER)

/* Chooses the template of a dynamic value from the value being coded. */
typedef const SecAsn1Template *SecAsn1TemplateChooser(void *arg, Boolean enc, const char *buf, size_t len,
                                                       void *dest);
typedef SecAsn1TemplateChooser *SecAsn1TemplateChooserPtr;

#endif /* _SEC_ASN1_TYPES_H_ */
