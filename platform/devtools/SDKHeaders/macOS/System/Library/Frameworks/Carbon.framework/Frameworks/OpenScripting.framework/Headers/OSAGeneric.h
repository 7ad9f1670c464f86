/* OSAGeneric.h: the generic scripting component, which hands each script to the component of its own language. */
#ifndef __OSAGENERIC__
#define __OSAGENERIC__

#include <OpenScripting/OSA.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The version this generic component reports, stored in the BCD style with the major number in the
   high byte. */
enum { kGenericComponentVersion = 0x0100 };
/* Component selectors for the two calls that read and set which language the generic component
   uses by default. */
enum { kGSSSelectGetDefaultScriptingComponent = 0x1001, kGSSSelectSetDefaultScriptingComponent = 0x1002 };

/* A scripting component's subtype, the four-character code that picks its language. */
typedef OSType ScriptingComponentSelector;
/* An OSAID issued by the generic component, which maps it to an ID of the component that really
   holds the script. */
typedef OSAID GenericID;

extern OSAError OSAGetDefaultScriptingComponent(ComponentInstance genericScriptingComponent,
                                                ScriptingComponentSelector *scriptingSubType);
extern OSAError OSASetDefaultScriptingComponent(ComponentInstance genericScriptingComponent,
                                                ScriptingComponentSelector scriptingSubType);
/* Returns the instance of the language component named by scriptingSubType, so calls can go to it
   directly. */
extern OSAError OSAGetScriptingComponent(ComponentInstance genericScriptingComponent,
                                         ScriptingComponentSelector scriptingSubType,
                                         ComponentInstance *scriptingInstance);
/* Reads stored script data and reports the subtype of the component that stored it. */
extern OSAError OSAGetScriptingComponentFromStored(ComponentInstance genericScriptingComponent,
                                                   const AEDesc *scriptData,
                                                   ScriptingComponentSelector *scriptingSubType);

#ifdef __cplusplus
}
#endif

#endif /* __OSAGENERIC__ */
