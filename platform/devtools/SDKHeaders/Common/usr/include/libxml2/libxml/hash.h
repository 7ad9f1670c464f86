/* libxml/hash.h: libxml2's hash tables of entries keyed by up to three strings. */
#ifndef __XML_HASH_H__
#define __XML_HASH_H__

#include <libxml/xmlversion.h>
#include <libxml/tree.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _xmlHashTable xmlHashTable;
typedef xmlHashTable *xmlHashTablePtr;

/* xmlHashFree, xmlHashRemoveEntry and xmlHashUpdateEntry call the deallocator on a payload as they
   drop it. Passing NULL leaves each payload to its owner. */
typedef void (*xmlHashDeallocator)(void *payload, const xmlChar *name);
typedef void (*xmlHashScanner)(void *payload, void *data, const xmlChar *name);

XMLPUBFUN xmlHashTablePtr XMLCALL xmlHashCreate(int size);
XMLPUBFUN xmlHashTablePtr XMLCALL xmlHashCreateDict(int size, xmlDictPtr dict);
XMLPUBFUN void XMLCALL xmlHashFree(xmlHashTablePtr table, xmlHashDeallocator f);
/* Fails, returning -1, when the name is already in the table, and the table is left unchanged.
   xmlHashUpdateEntry instead replaces the old payload, passing it to f first. */
XMLPUBFUN int XMLCALL xmlHashAddEntry(xmlHashTablePtr table, const xmlChar *name, void *userdata);
XMLPUBFUN int XMLCALL xmlHashUpdateEntry(xmlHashTablePtr table, const xmlChar *name, void *userdata,
                                         xmlHashDeallocator f);
XMLPUBFUN int XMLCALL xmlHashRemoveEntry(xmlHashTablePtr table, const xmlChar *name, xmlHashDeallocator f);
XMLPUBFUN void *XMLCALL xmlHashLookup(xmlHashTablePtr table, const xmlChar *name);
XMLPUBFUN int XMLCALL xmlHashSize(xmlHashTablePtr table);
XMLPUBFUN void XMLCALL xmlHashScan(xmlHashTablePtr table, xmlHashScanner f, void *data);

#ifdef __cplusplus
}
#endif

#endif /* __XML_HASH_H__ */
