/* CFArray.h: ordered collections of values, immutable and mutable (bridged to NSArray and NSMutableArray). */
#ifndef __COREFOUNDATION_CFARRAY__
#define __COREFOUNDATION_CFARRAY__

#include <CoreFoundation/CFBase.h>

/* Inside this region, ARC and the analyzer treat functions named Create or Copy as returning an
   object the caller must release, and Get functions as transferring no ownership. */
CF_IMPLICIT_BRIDGING_ENABLED
CF_EXTERN_C_BEGIN
CF_ASSUME_NONNULL_BEGIN

typedef const void *_Nonnull (*CFArrayRetainCallBack)(CFAllocatorRef _Nullable allocator, const void *value);
typedef void (*CFArrayReleaseCallBack)(CFAllocatorRef _Nullable allocator, const void *value);
typedef CFStringRef _Nullable (*CFArrayCopyDescriptionCallBack)(const void *value);
typedef Boolean (*CFArrayEqualCallBack)(const void *value1, const void *value2);
/* How the array treats its values: retain when one is added, release when it is removed or the
   array is freed, and equal for searches. A NULL field stores and compares values as raw pointers. */
typedef struct {
    /* Must be 0. */
    CFIndex version;
    CFArrayRetainCallBack _Nullable retain;
    CFArrayReleaseCallBack _Nullable release;
    CFArrayCopyDescriptionCallBack _Nullable copyDescription;
    CFArrayEqualCallBack _Nullable equal;
} CFArrayCallBacks;

/* Callbacks for arrays of Core Foundation objects. */
CF_EXPORT const CFArrayCallBacks kCFTypeArrayCallBacks;

/* Called once per value in the range, in index order, with the caller's context passed through
   unchanged. */
typedef void (*CFArrayApplierFunction)(const void *value, void *_Nullable context);

typedef const struct CF_BRIDGED_TYPE(NSArray) __CFArray *CFArrayRef;
typedef struct CF_BRIDGED_MUTABLE_TYPE(NSMutableArray) __CFArray *CFMutableArrayRef;

CF_EXPORT CFTypeID CFArrayGetTypeID(void);
/* Copies numValues pointers from values into an immutable array that the caller owns and frees
   with CFRelease. */
CF_EXPORT CFArrayRef CFArrayCreate(CFAllocatorRef _Nullable allocator, const void *_Nullable *_Nullable values,
                                   CFIndex numValues, const CFArrayCallBacks *_Nullable callBacks);
CF_EXPORT CFArrayRef CFArrayCreateCopy(CFAllocatorRef _Nullable allocator, CFArrayRef theArray);
/* capacity is the most values the array may hold, 0 meaning no limit. */
CF_EXPORT CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef _Nullable allocator, CFIndex capacity,
                                                 const CFArrayCallBacks *_Nullable callBacks);
CF_EXPORT CFMutableArrayRef CFArrayCreateMutableCopy(CFAllocatorRef _Nullable allocator, CFIndex capacity,
                                                     CFArrayRef theArray);
CF_EXPORT CFIndex CFArrayGetCount(CFArrayRef theArray);
/* The range must lie within the array: CFRangeMake(0, CFArrayGetCount(a)) covers all of it. */
CF_EXPORT CFIndex CFArrayGetCountOfValue(CFArrayRef theArray, CFRange range, const void *_Nullable value);
CF_EXPORT Boolean CFArrayContainsValue(CFArrayRef theArray, CFRange range, const void *_Nullable value);
CF_EXPORT const void *_Nullable CFArrayGetValueAtIndex(CFArrayRef theArray, CFIndex idx);
CF_EXPORT void CFArrayGetValues(CFArrayRef theArray, CFRange range, const void *_Nullable *_Nullable values);
CF_EXPORT void CFArrayApplyFunction(CFArrayRef theArray, CFRange range, CFArrayApplierFunction CF_NOESCAPE applier,
                                    void *_Nullable context);
/* Returns kCFNotFound (-1) when the value is not in the range. */
CF_EXPORT CFIndex CFArrayGetFirstIndexOfValue(CFArrayRef theArray, CFRange range, const void *_Nullable value);
CF_EXPORT CFIndex CFArrayGetLastIndexOfValue(CFArrayRef theArray, CFRange range, const void *_Nullable value);
CF_EXPORT void CFArrayAppendValue(CFMutableArrayRef theArray, const void *_Nullable value);
CF_EXPORT void CFArrayInsertValueAtIndex(CFMutableArrayRef theArray, CFIndex idx, const void *_Nullable value);
CF_EXPORT void CFArraySetValueAtIndex(CFMutableArrayRef theArray, CFIndex idx, const void *_Nullable value);
/* Later values shift down one index. */
CF_EXPORT void CFArrayRemoveValueAtIndex(CFMutableArrayRef theArray, CFIndex idx);
CF_EXPORT void CFArrayRemoveAllValues(CFMutableArrayRef theArray);
CF_EXPORT void CFArrayAppendArray(CFMutableArrayRef theArray, CFArrayRef otherArray, CFRange otherRange);
/* Swaps the range for newCount values: a range of length 0 inserts, and newCount 0 deletes. */
CF_EXPORT void CFArrayReplaceValues(CFMutableArrayRef theArray, CFRange range,
                                   const void *_Nullable *_Nullable newValues, CFIndex newCount);
CF_EXPORT void CFArrayExchangeValuesAtIndices(CFMutableArrayRef theArray, CFIndex idx1, CFIndex idx2);
/* range must already be sorted by comparator. Returns the index of a match, or where value would
   be inserted, which can be one past the range's end. */
CF_EXPORT CFIndex CFArrayBSearchValues(CFArrayRef theArray, CFRange range, const void *_Nullable value,
                                       CFComparatorFunction comparator, void *_Nullable context);
/* Sorts in place; comparator gets context as its third argument. */
CF_EXPORT void CFArraySortValues(CFMutableArrayRef theArray, CFRange range, CFComparatorFunction comparator,
                                 void *_Nullable context);

CF_ASSUME_NONNULL_END
CF_EXTERN_C_END
CF_IMPLICIT_BRIDGING_DISABLED

#endif /* __COREFOUNDATION_CFARRAY__ */
