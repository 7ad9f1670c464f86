/* AudioUnitCarbonView.h: the Carbon views of audio units, components of their own type; the views themselves were
 * never available to 64-bit code, so only the component type and the generic view's subtype remain. */
#ifndef AudioUnit_AudioUnitCarbonView_h
#define AudioUnit_AudioUnitCarbonView_h

#include <AudioUnit/AudioUnit.h>

enum {
    kAudioUnitCarbonViewComponentType = 'auvw',
    kAUCarbonViewSubType_Generic = 'gnrc'
};

#endif /* AudioUnit_AudioUnitCarbonView_h */
