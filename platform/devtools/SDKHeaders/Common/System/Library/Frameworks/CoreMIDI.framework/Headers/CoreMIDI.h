/* CoreMIDI.h: the MIDI services of the system: clients, ports, devices, entities, endpoints and packets. */
#include <CoreMIDI/MIDIServices.h>
