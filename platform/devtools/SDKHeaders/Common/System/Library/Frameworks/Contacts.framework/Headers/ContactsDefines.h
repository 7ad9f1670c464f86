/* ContactsDefines.h: how the Contacts framework declares its exported constants. */
#import <Foundation/Foundation.h>

#ifdef __cplusplus
#define CONTACTS_EXTERN extern "C" __attribute__((visibility("default")))
#else
#define CONTACTS_EXTERN extern __attribute__((visibility("default")))
#endif
