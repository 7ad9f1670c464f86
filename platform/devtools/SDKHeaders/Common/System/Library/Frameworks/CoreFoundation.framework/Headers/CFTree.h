/* CFTree.h: trees of values, each node holding a context (a value with its retain and release callbacks). */
#ifndef __COREFOUNDATION_CFTREE__
#define __COREFOUNDATION_CFTREE__

#include <CoreFoundation/CFBase.h>

CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef const void *_Nonnull (*CFTreeRetainCallBack)(const void *info);
typedef void (*CFTreeReleaseCallBack)(const void *info);
typedef CFStringRef _Nonnull (*CFTreeCopyDescriptionCallBack)(const void *info);
/* version must be 0. info is the node's value, and the tree keeps it alive through the retain and
   release callbacks; NULL callbacks leave it unmanaged. */
typedef struct {
    CFIndex version;
    void *info;
    CFTreeRetainCallBack _Nullable retain;
    CFTreeReleaseCallBack _Nullable release;
    CFTreeCopyDescriptionCallBack _Nullable copyDescription;
} CFTreeContext;

typedef void (*CFTreeApplierFunction)(const void *value, void *context);

typedef struct CF_BRIDGED_TYPE(id) __CFTree *CFTreeRef;

CF_EXPORT CFTypeID CFTreeGetTypeID(void);
/* The context fields are copied into the new node, so the caller's struct can be temporary. */
CF_EXPORT CFTreeRef CFTreeCreate(CFAllocatorRef _Nullable allocator, const CFTreeContext *context);
CF_EXPORT CFTreeRef _Nullable CFTreeGetParent(CFTreeRef tree);
CF_EXPORT CFTreeRef _Nullable CFTreeGetNextSibling(CFTreeRef tree);
CF_EXPORT CFTreeRef _Nullable CFTreeGetFirstChild(CFTreeRef tree);
CF_EXPORT void CFTreeGetContext(CFTreeRef tree, CFTreeContext *context);
CF_EXPORT CFIndex CFTreeGetChildCount(CFTreeRef tree);
/* idx must lie in 0 to CFTreeGetChildCount minus 1. */
CF_EXPORT CFTreeRef CFTreeGetChildAtIndex(CFTreeRef tree, CFIndex idx);
/* children must have room for CFTreeGetChildCount entries; they are written in sibling order. */
CF_EXPORT void CFTreeGetChildren(CFTreeRef tree, CFTreeRef _Nonnull *_Nonnull children);
CF_EXPORT void CFTreeApplyFunctionToChildren(CFTreeRef tree, CFTreeApplierFunction CF_NOESCAPE applier,
                                             void *_Nullable context);
CF_EXPORT CFTreeRef CFTreeFindRoot(CFTreeRef tree);
CF_EXPORT void CFTreeSetContext(CFTreeRef tree, const CFTreeContext *context);
/* newChild must not already have a parent, and the tree keeps a reference to it. */
CF_EXPORT void CFTreePrependChild(CFTreeRef tree, CFTreeRef newChild);
CF_EXPORT void CFTreeAppendChild(CFTreeRef tree, CFTreeRef newChild);
CF_EXPORT void CFTreeInsertSibling(CFTreeRef tree, CFTreeRef newSibling);
/* Detaches tree from its parent, which gives up its reference; the node is freed if the caller
   holds no other reference. */
CF_EXPORT void CFTreeRemove(CFTreeRef tree);
CF_EXPORT void CFTreeRemoveAllChildren(CFTreeRef tree);
CF_EXPORT void CFTreeSortChildren(CFTreeRef tree, CFComparatorFunction comparator, void *_Nullable context);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFTREE__ */
