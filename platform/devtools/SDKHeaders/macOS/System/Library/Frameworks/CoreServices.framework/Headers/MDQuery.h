/*
 * MDQuery.h: Spotlight queries: searching the metadata index with a query string, gathering and live-updating
 * results, sorting and grouping them, within search scopes.
 */
#ifndef __MDQUERY__
#define __MDQUERY__

#include <CoreFoundation/CoreFoundation.h>
#include <CoreServices/MDItem.h>
#include <dispatch/dispatch.h>

/* Gives every declaration up to CF_EXTERN_C_END C linkage under C++. CF_IMPLICIT_BRIDGING_ENABLED
   makes ARC infer ownership of returned CF objects from the Create, Copy and Get naming rules
   until the matching DISABLED line. */
CF_EXTERN_C_BEGIN
CF_IMPLICIT_BRIDGING_ENABLED

#define __MDQUERY_AVAILABLE(version) API_AVAILABLE(macos(version)) API_UNAVAILABLE(ios)

typedef struct __MDQuery *MDQueryRef;

/* Values 1, 4 and 8 are separate bits, so options are OR-ed together into the CFOptionFlags
   argument of MDQueryExecute; for example kMDQuerySynchronous | kMDQueryWantsUpdates gives 5. */
enum {
    kMDQuerySynchronous = 1,
    kMDQueryWantsUpdates = 4,
    kMDQueryAllowFSTranslation = 8
};
typedef CFOptionFlags MDQueryOptionFlags;

enum {
    /* Bit 0, value 1; the per-attribute sort-option setter and getter pass such flags as a
       uint32_t for the attribute named by fieldName. */
    kMDQueryReverseSortOrderFlag = (1 << 0)
};
typedef CFOptionFlags MDQuerySortOptionFlags;

/* Three pairs of size_t limits, a count and a millisecond value for each of the phases the field
   prefixes name. The getter and setter pass the whole struct by value, so to change one field read
   it with MDQueryGetBatchingParameters, edit the copy and hand the whole copy back. */
typedef struct {
    size_t first_max_num;
    size_t first_max_ms;
    size_t progress_max_num;
    size_t progress_max_ms;
    size_t update_max_num;
    size_t update_max_ms;
} MDQueryBatchingParams;

/* Returns a const void * that stands for item among the results; context is the pointer given to
   MDQuerySetCreateResultFunction, whose CFArrayCallBacks supply retain and release callbacks for
   such pointers. */
typedef const void *(*MDQueryCreateResultFunction)(MDQueryRef query, MDItemRef item, void *context);
typedef const void *(*MDQueryCreateValueFunction)(MDQueryRef query, CFStringRef attrName, CFTypeRef attrValue,
                                                  void *context);
/* Receives the sorting-attribute values of two results as two arrays and returns
   kCFCompareLessThan (-1), kCFCompareEqualTo (0) or kCFCompareGreaterThan (1). */
typedef CFComparisonResult (*MDQuerySortComparatorFunction)(const CFTypeRef attrs1[], const CFTypeRef attrs2[],
                                                            void *context);

CFTypeID MDQueryGetTypeID(void) __MDQUERY_AVAILABLE(10.4);
/* By Core Foundation naming, Create and Copy functions return references the caller owns and must
   CFRelease, while Get functions return ones the caller does not own. */
MDQueryRef MDQueryCreate(CFAllocatorRef allocator, CFStringRef queryString, CFArrayRef valueListAttrs,
                         CFArrayRef sortingAttrs) __MDQUERY_AVAILABLE(10.4);
MDQueryRef MDQueryCreateSubset(CFAllocatorRef allocator, MDQueryRef query, CFStringRef queryString,
                               CFArrayRef valueListAttrs, CFArrayRef sortingAttrs) __MDQUERY_AVAILABLE(10.4);
MDQueryRef MDQueryCreateForItems(CFAllocatorRef allocator, CFStringRef queryString, CFArrayRef valueListAttrs,
                                 CFArrayRef sortingAttrs, CFArrayRef items) __MDQUERY_AVAILABLE(10.7);
CFStringRef MDQueryCopyQueryString(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
CFArrayRef MDQueryCopyValueListAttributes(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
CFArrayRef MDQueryCopySortingAttributes(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
MDQueryBatchingParams MDQueryGetBatchingParameters(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
void MDQuerySetBatchingParameters(MDQueryRef query, MDQueryBatchingParams params) __MDQUERY_AVAILABLE(10.4);
void MDQuerySetCreateResultFunction(MDQueryRef query, MDQueryCreateResultFunction func, void *context,
                                    const CFArrayCallBacks *cb) __MDQUERY_AVAILABLE(10.4);
void MDQuerySetCreateValueFunction(MDQueryRef query, MDQueryCreateValueFunction func, void *context,
                                   const CFArrayCallBacks *cb) __MDQUERY_AVAILABLE(10.4);
void MDQuerySetDispatchQueue(MDQueryRef query, dispatch_queue_t queue) __MDQUERY_AVAILABLE(10.6);
Boolean MDQueryExecute(MDQueryRef query, CFOptionFlags optionFlags) __MDQUERY_AVAILABLE(10.4);
void MDQueryStop(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
void MDQueryDisableUpdates(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
void MDQueryEnableUpdates(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
Boolean MDQueryIsGatheringComplete(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
CFIndex MDQueryGetResultCount(MDQueryRef query) __MDQUERY_AVAILABLE(10.4);
/* The returned pointer has the type produced by MDQueryCreateResultFunction, and
   MDQueryGetIndexOfResult maps such a pointer back to its CFIndex; as a Get call it transfers no
   ownership. */
const void *MDQueryGetResultAtIndex(MDQueryRef query, CFIndex idx) __MDQUERY_AVAILABLE(10.4);
CFIndex MDQueryGetIndexOfResult(MDQueryRef query, const void *result) __MDQUERY_AVAILABLE(10.4);
void *MDQueryGetAttributeValueOfResultAtIndex(MDQueryRef query, CFStringRef name, CFIndex idx)
    __MDQUERY_AVAILABLE(10.4);
CFArrayRef MDQueryCopyValuesOfAttribute(MDQueryRef query, CFStringRef name) __MDQUERY_AVAILABLE(10.4);
CFIndex MDQueryGetCountOfResultsWithAttributeValue(MDQueryRef query, CFStringRef name, CFTypeRef value)
    __MDQUERY_AVAILABLE(10.4);
Boolean MDQuerySetSortOrder(MDQueryRef query, CFArrayRef sortingAttrs) __MDQUERY_AVAILABLE(10.7);
Boolean MDQuerySetSortOptionFlagsForAttribute(MDQueryRef query, CFStringRef fieldName, uint32_t flags)
    __MDQUERY_AVAILABLE(10.7);
uint32_t MDQueryGetSortOptionFlagsForAttribute(MDQueryRef query, CFStringRef fieldName) __MDQUERY_AVAILABLE(10.7);
void MDQuerySetSortComparator(MDQueryRef query, MDQuerySortComparatorFunction comparator, void *context)
    __MDQUERY_AVAILABLE(10.4);
/* The block form needs no context parameter because a block captures whatever state it uses. */
void MDQuerySetSortComparatorBlock(MDQueryRef query,
                                   CFComparisonResult (^comparator)(const CFTypeRef attrs1[],
                                                                    const CFTypeRef attrs2[]))
    __MDQUERY_AVAILABLE(10.6);
void MDQuerySetSearchScope(MDQueryRef query, CFArrayRef scopeDirectories, OptionBits scopeOptions)
    __MDQUERY_AVAILABLE(10.4);
void MDQuerySetMaxCount(MDQueryRef query, CFIndex size) __MDQUERY_AVAILABLE(10.5);

/* Compare notifications and keys against these symbols, not against literal text. */
extern const CFStringRef kMDQueryProgressNotification __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryDidFinishNotification __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryDidUpdateNotification __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryUpdateAddedItems __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryUpdateChangedItems __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryUpdateRemovedItems __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryResultContentRelevance __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryScopeHome __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryScopeComputer __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryScopeNetwork __MDQUERY_AVAILABLE(10.4);
extern const CFStringRef kMDQueryScopeAllIndexed __MDQUERY_AVAILABLE(10.6);
extern const CFStringRef kMDQueryScopeComputerIndexed __MDQUERY_AVAILABLE(10.6);
extern const CFStringRef kMDQueryScopeNetworkIndexed __MDQUERY_AVAILABLE(10.6);

CF_IMPLICIT_BRIDGING_DISABLED
CF_EXTERN_C_END

#endif /* __MDQUERY__ */
