/* Components.h: the Component Manager of the Carbon core: finding, opening and closing components (the scripting
   components of the Open Scripting Architecture among them) by their type, subtype and manufacturer. */
#ifndef __COMPONENTS__
#define __COMPONENTS__

#include <MacTypes.h>
#include <CoreServices/MacMemory.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Zero in a ComponentDescription field leaves that field unconstrained when searching; a
   description of all zeros matches every registered component. */
enum {
    kAnyComponentType = 0,
    kAnyComponentSubType = 0,
    kAnyComponentManufacturer = 0,
    kAnyComponentFlagsMask = 0,
};

/* componentFlagsMask picks which bits of componentFlags must match; with a mask of zero the flags
   are ignored. */
typedef struct ComponentDescription {
    OSType componentType;
    OSType componentSubType;
    OSType componentManufacturer;
    UInt32 componentFlags;
    UInt32 componentFlagsMask;
} ComponentDescription;

typedef struct ComponentRecord {
    long data[1];
} ComponentRecord;
typedef ComponentRecord *Component;

typedef struct ComponentInstanceRecord {
    long data[1];
} ComponentInstanceRecord;
typedef ComponentInstanceRecord *ComponentInstance;

typedef SInt32 ComponentResult;

/* Pass NULL to start and the previous result to continue; the loop ends when NULL comes back. */
extern Component FindNextComponent(Component aComponent, ComponentDescription *looking);
extern long CountComponents(ComponentDescription *looking);
extern OSErr GetComponentInfo(Component aComponent, ComponentDescription *cd, Handle componentName,
                              Handle componentInfo, Handle componentIcon);
/* OpenComponent returns the instance directly, while OpenAComponent returns an error code and
   writes the instance through ci; each opened instance is closed with CloseComponent. */
extern ComponentInstance OpenComponent(Component aComponent);
extern OSErr OpenAComponent(Component aComponent, ComponentInstance *ci);
extern ComponentInstance OpenDefaultComponent(OSType componentType, OSType componentSubType);
extern OSErr OpenADefaultComponent(OSType componentType, OSType componentSubType, ComponentInstance *ci);
extern OSErr CloseComponent(ComponentInstance aComponentInstance);
extern OSErr GetComponentInstanceError(ComponentInstance aComponentInstance);

#ifdef __cplusplus
}
#endif

#endif /* __COMPONENTS__ */
