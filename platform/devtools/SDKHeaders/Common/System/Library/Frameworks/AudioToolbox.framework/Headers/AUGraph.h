/* AUGraph.h: graphs of connected audio units (superseded by AVAudioEngine). */
#ifndef AudioToolbox_AUGraph_h
#define AudioToolbox_AUGraph_h

#include <AudioToolbox/AudioUnit.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Pointers in this region are nonnull unless marked otherwise, as in AUComponent.h. */
CF_ASSUME_NONNULL_BEGIN

#define AUGRAPH_DEPRECATED(macos_from, ios_from)                                                                       \
    API_DEPRECATED("AUGraph is deprecated in favor of AVAudioEngine", macos(macos_from, API_TO_BE_DEPRECATED),        \
                   ios(ios_from, API_TO_BE_DEPRECATED))

typedef struct OpaqueAUGraph *AUGraph;
/* An AUNode is a signed 32-bit handle that is only meaningful within the graph that returned it.
   Use AUGraphNodeInfo to get the node's AudioUnit. */
typedef SInt32 AUNode;

/* -10863 is also kAudioUnitErr_CannotDoInCurrentContext, so both headers report that condition
   with one value. */
CF_ENUM(OSStatus) {
    kAUGraphErr_NodeNotFound = -10860,
    kAUGraphErr_InvalidConnection = -10861,
    kAUGraphErr_OutputNodeErr = -10862,
    kAUGraphErr_CannotDoInCurrentContext = -10863,
    kAUGraphErr_InvalidAudioUnit = -10864
};

/* A connection into a node of the graph: from another node's output, or from a render callback. */
typedef struct AudioUnitNodeConnection {
    /* These fields connect output bus sourceOutputNumber of sourceNode to input bus
       destInputNumber of destNode. */
    AUNode sourceNode;
    UInt32 sourceOutputNumber;
    AUNode destNode;
    UInt32 destInputNumber;
} AudioUnitNodeConnection;
typedef AudioUnitNodeConnection AUNodeConnection;

/* This feeds a node's input bus from the callback in cback instead of from another node's output. */
typedef struct AUNodeRenderCallback {
    AUNode destNode;
    AudioUnitElement destInputNumber;
    AURenderCallbackStruct cback;
} AUNodeRenderCallback;

/* The nodeInteractionType values select which member of the AUNodeInteraction union is valid. */
CF_ENUM(UInt32) {
    kAUNodeInteraction_Connection = 1,
    kAUNodeInteraction_InputCallback = 2
};

/* Read connection only when the type is 1, and inputCallback only when it is 2. The other member
   overlaps the same storage and holds no valid data. */
typedef struct AUNodeInteraction {
    UInt32 nodeInteractionType;
    union {
        AUNodeConnection connection;
        AUNodeRenderCallback inputCallback;
    } nodeInteraction;
} AUNodeInteraction;

/* A graph is normally built in this order: create, add nodes, open, connect, initialize, start. It
   is torn down by stop, uninitialize, close, dispose. */
extern OSStatus NewAUGraph(AUGraph __nullable *__nonnull outGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus DisposeAUGraph(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphAddNode(AUGraph inGraph, const AudioComponentDescription *inDescription, AUNode *outNode)
    AUGRAPH_DEPRECATED(10.5, 2.0);
extern OSStatus AUGraphRemoveNode(AUGraph inGraph, AUNode inNode) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphGetNodeCount(AUGraph inGraph, UInt32 *outNumberOfNodes) AUGRAPH_DEPRECATED(10.0, 2.0);
/* inIndex runs from 0 to the count from AUGraphGetNodeCount minus one. */
extern OSStatus AUGraphGetIndNode(AUGraph inGraph, UInt32 inIndex, AUNode *outNode) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphNodeInfo(AUGraph inGraph, AUNode inNode,
                                AudioComponentDescription *__nullable outDescription,
                                AudioUnit __nullable *__nullable outAudioUnit) AUGRAPH_DEPRECATED(10.5, 2.0);
/* Once the graph is initialized, connection and callback edits are queued and take effect at the
   next AUGraphUpdate. */
extern OSStatus AUGraphConnectNodeInput(AUGraph inGraph, AUNode inSourceNode, UInt32 inSourceOutputNumber,
                                        AUNode inDestNode, UInt32 inDestInputNumber) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphSetNodeInputCallback(AUGraph inGraph, AUNode inDestNode, UInt32 inDestInputNumber,
                                            const AURenderCallbackStruct *inInputCallback)
    AUGRAPH_DEPRECATED(10.5, 2.0);
extern OSStatus AUGraphDisconnectNodeInput(AUGraph inGraph, AUNode inDestNode, UInt32 inDestInputNumber)
    AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphGetNumberOfInteractions(AUGraph inGraph, UInt32 *outNumInteractions)
    AUGRAPH_DEPRECATED(10.5, 2.0);
/* inInteractionIndex ranges over the count from AUGraphGetNumberOfInteractions. */
extern OSStatus AUGraphGetInteractionInfo(AUGraph inGraph, UInt32 inInteractionIndex,
                                          AUNodeInteraction *outInteraction) AUGRAPH_DEPRECATED(10.5, 2.0);
extern OSStatus AUGraphCountNodeInteractions(AUGraph inGraph, AUNode inNode, UInt32 *outNumInteractions)
    AUGRAPH_DEPRECATED(10.5, 2.0);
/* ioNumInteractions goes in as the capacity of outInteractions and comes back as the number
   filled. Use AUGraphCountNodeInteractions to size the array first. */
extern OSStatus AUGraphGetNodeInteractions(AUGraph inGraph, AUNode inNode, UInt32 *ioNumInteractions,
                                           AUNodeInteraction *outInteractions) AUGRAPH_DEPRECATED(10.5, 2.0);
extern OSStatus AUGraphClearConnections(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
/* AUGraphUpdate applies pending connection changes. The result flag pointer may be NULL. */
extern OSStatus AUGraphUpdate(AUGraph inGraph, Boolean *__nullable outIsUpdated) AUGRAPH_DEPRECATED(10.0, 2.0);
/* Opening the graph creates the audio units for its nodes. AUGraphNodeInfo can return an AudioUnit
   only after this. */
extern OSStatus AUGraphOpen(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphClose(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphInitialize(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphUninitialize(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphStart(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphStop(AUGraph inGraph) AUGRAPH_DEPRECATED(10.0, 2.0);
/* These three queries report the state set by the open, initialize and start calls above. */
extern OSStatus AUGraphIsOpen(AUGraph inGraph, Boolean *outIsOpen) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphIsInitialized(AUGraph inGraph, Boolean *outIsInitialized) AUGRAPH_DEPRECATED(10.0, 2.0);
extern OSStatus AUGraphIsRunning(AUGraph inGraph, Boolean *outIsRunning) AUGRAPH_DEPRECATED(10.0, 2.0);

CF_ASSUME_NONNULL_END

#if defined(__cplusplus)
}
#endif

#endif /* AudioToolbox_AUGraph_h */
